// The file browser box: choose a file to open or a name to save under.
// Like the message boxes it goes through a replaceable handler: tests answer
// it, and in batch mode (without handler) it is cancelled at once.
#pragma once

#include <functional>
#include <string>

namespace gui {

constexpr int kBrowseOpen = 0;
constexpr int kBrowseSave = 1;

struct FileBrowserRequest {
  std::string fileName;  // in: proposed name; out: chosen name (blank = cancelled)
  std::string folder;    // in: starting folder; out: the chosen file's folder
  std::string filter;    // patterns and labels alternating, "|" between: "*.lmv|Lomavera"
  int type = kBrowseOpen;
  std::string title;
  // A saving browser: the suffix (without its dot) the name gets when it is
  // typed without one, so that the question whether an existing file is
  // replaced is asked about the name that comes back; empty: none.
  std::string defaultSuffix;
};

// A handler fills fileName and folder (a blank fileName cancels). Returns the
// previous handler; an empty handler restores the default.
using FileBrowserHandler = std::function<void(FileBrowserRequest&)>;
FileBrowserHandler setFileBrowserHandler(FileBrowserHandler handler);

// Shows the browser. fileName and folder are in- and out-arguments
// (Windows-1252); on return a blank fileName means the user cancelled and
// the folder is left as it was. The folder comes back without a trailing
// separator. defaultSuffix as in FileBrowserRequest.
void fileBrowser(std::string& fileName, std::string& folder, const std::string& filter, int type,
                 const std::string& title, const std::string& defaultSuffix = "");

// The filter as Qt writes it: "Lomavera (*.lmv);;..." (exposed for tests).
std::string qtFilter(const std::string& filter);

}  // namespace gui
