// Outside programs: starting one with an argument list, splitting a
// configured command line, and the desktop's default program for a file
// type. Nothing here goes through a shell: a blank, a quote, ";", "$(...)" or
// "|" in an argument reaches the program as it is. Texts are Windows-1252;
// they reach the program as the system's text (UTF-8).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gui {

// Starts `program` (a path, or a name looked up on PATH) with `arguments`,
// detached: the call returns at once and the program runs on after ours
// ends. True when it started.
bool executeSysCommand(const std::string& program, const std::vector<std::string>& arguments);

// What executeSysCommand hands its requests to. Tests install a launcher
// that records the request (and answers true or false); an empty launcher
// restores the real start. Returns the previous launcher.
using SysCommandLauncher = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;
SysCommandLauncher setSysCommandLauncher(SysCommandLauncher launcher);

// A command line split into program and arguments.
struct CommandLine {
  std::string program;  // empty when the text holds no word
  std::vector<std::string> arguments;
};

// Splits a configured command ("RtfOpen", an association) into words:
// blanks and tabs separate words; "..." and '...' keep blanks inside a word
// and are removed; inside "..." a backslash keeps a following '"', '\', '$'
// or '`'; elsewhere a backslash is an ordinary character (Windows paths). An
// unclosed quote runs to the end of the text. No variable, wildcard or
// command is expanded.
//
// To put a path with blanks into a command with "%1", split first and then
// replace "%1" inside the words (replaceInArguments), so the path stays one
// argument.
CommandLine splitCommandLine(const std::string& text);

// Replaces every "%1" in the program and the arguments by `path`; when no
// word holds "%1", appends `path` as a last argument. True when a "%1" was
// replaced.
bool replaceInArguments(CommandLine& command, const std::string& path);

// The command of the desktop's default program for files ending in
// `extension` ("rtf" or ".rtf"): the file type is taken from the extension,
// its default program from the XDG default-application lists (mimeapps.list
// in $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, $XDG_DATA_HOME/applications,
// $XDG_DATA_DIRS/applications), and the command from that program's desktop
// entry (its Exec line). The file field code (%f, %F, %u, %U) becomes "%1",
// the other field codes are dropped ("%%" becomes "%"). Blank when there is
// no default program; callers then use "xdg-open".
std::string getFileAssociation(const std::string& extension);

}  // namespace gui
