// File browser box (kit/gui/file_browser.h).
#include "kit/gui/file_browser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "kit/gui/boxes.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"

namespace gui {
namespace {
// The handler lives in a function-local static and starts empty; while it is empty, fileBrowser
// cancels in batch mode or without an application and otherwise shows the Qt dialog.
FileBrowserHandler& fileBrowserHandlerSlot() {
  static FileBrowserHandler h;
  return h;
}

// Strips trailing spaces and NUL characters, so a padded name or folder holding nothing else
// becomes empty and counts as blank.
std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

// Runs a non-native Qt dialog over the master window, starting at the folder joined with the
// proposed name. On cancel, or when nothing is selected, it clears fileName and leaves folder
// unchanged. Otherwise it splits the choice into the bare file name and its absolute folder with
// native separators.
void showQtBrowser(FileBrowserRequest& r) {
  QString filter = detail::toQ(qtFilter(r.filter));
  const QString start = QDir(detail::toQ(r.folder)).filePath(detail::toQ(r.fileName));
  QFileDialog dialog(detail::widgetOf(kMasterWindow), detail::toQ(r.title), start, filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(r.type == kBrowseSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(r.type == kBrowseSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog adds the suffix to a name typed without one before it asks
  // whether an existing file is replaced: it asks about the name it returns.
  if (!r.defaultSuffix.empty()) dialog.setDefaultSuffix(detail::toQ(r.defaultSuffix));
  if (!r.fileName.empty()) dialog.selectFile(detail::toQ(r.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    r.fileName.clear();
    return;
  }
  const QFileInfo chosen(dialog.selectedFiles().front());
  r.fileName = detail::fromQ(chosen.fileName());
  r.folder = detail::fromQ(QDir::toNativeSeparators(chosen.absolutePath()));
}
}  // namespace

FileBrowserHandler setFileBrowserHandler(FileBrowserHandler handler) {
  FileBrowserHandler old = std::move(fileBrowserHandlerSlot());
  fileBrowserHandlerSlot() = std::move(handler);
  return old;
}

// The input alternates patterns and labels at each "|". A pair with blank patterns is skipped, ";"
// and "," become spaces, and a missing label reuses the patterns. Example:
// "*.lmv;*.bak|Lomavera|*.txt" gives "Lomavera (*.lmv *.bak);;*.txt (*.txt)".
std::string qtFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : filter) {
    if (c == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  // The text after the last "|" is always pushed, so an empty filter yields one empty part and an
  // empty result.
  parts.push_back(cur);
  std::string out;
  for (size_t i = 0; i < parts.size(); i += 2) {
    std::string patterns = trimRight(parts[i]);
    if (patterns.empty()) continue;
    for (char& c : patterns)
      if (c == ';' || c == ',') c = ' ';
    const std::string label = i + 1 < parts.size() ? trimRight(parts[i + 1]) : patterns;
    if (!out.empty()) out += ";;";
    out += label + " (" + patterns + ")";
  }
  return out;
}

void fileBrowser(std::string& fileName, std::string& folder, const std::string& filter, int type,
                 const std::string& title, const std::string& defaultSuffix) {
  FileBrowserRequest r;
  r.fileName = trimRight(fileName);
  r.folder = trimRight(folder);
  r.filter = filter;
  r.type = type;
  r.title = title;
  r.defaultSuffix = defaultSuffix;
  // An installed handler wins even in batch mode, so tests can answer the browser there.
  if (fileBrowserHandlerSlot()) {
    fileBrowserHandlerSlot()(r);
  } else if (batchMode() || !detail::haveApplication()) {
    r.fileName.clear();  // nobody to ask: cancelled
  } else {
    showQtBrowser(r);
  }
  // A name that is blank after trimming counts as cancelled: only fileName is cleared and the
  // caller's folder is kept.
  if (trimRight(r.fileName).empty()) {
    fileName.clear();
    return;
  }
  fileName = r.fileName;
  folder = r.folder;
}

}  // namespace gui
