// Outside programs (kit/gui/sys_command.h).
#include "kit/gui/sys_command.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/gui/registry.h"

namespace gui {
namespace {

// Starts outside programs detached and finds the desktop's default program for a file extension by
// the XDG rules. getFileAssociation drives the lookup: mimeTypesOf turns the extension into type
// names, mimeappsLists orders the list files, readKey looks up each type in them, firstUsableEntry
// walks the listed desktop ids, and commandOfDesktopId reads each entry's Exec line, which
// commandOfExec turns into a command holding "%1". splitCommandLine and replaceInArguments then
// turn such a command into a program and arguments without a shell. executeSysCommand and
// setSysCommandLauncher share the one launcher held in a function-local static.
SysCommandLauncher& launcherSlot() {
  static SysCommandLauncher launcher;
  return launcher;
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments) {
  // An empty program is refused before QProcess is asked; each argument is converted separately,
  // so it stays one argument.
  if (program.empty()) return false;
  QStringList args;
  for (const std::string& a : arguments) args << detail::toQ(a);
  return QProcess::startDetached(detail::toQ(program), args);
}

// ---- the desktop's default programs (XDG) ----

std::string sysCommandEnv(const char* name) {
  // An unset variable and an empty one both give "", so every caller treats them alike.
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::vector<std::string> splitPaths(const std::string& list) {
  std::vector<std::string> dirs;
  size_t start = 0;
  // Empty pieces are dropped: "a::b:" gives {"a", "b"}. At the end, start equals the size, substr
  // gives "", and the find of npos ends the loop.
  while (start <= list.size()) {
    const size_t colon = list.find(':', start);
    const std::string dir = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!dir.empty()) dirs.push_back(dir);
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return dirs;
}

std::string homeSubdir(const char* variable, const char* fallback) {
  std::string dir = sysCommandEnv(variable);
  // Falls back to $HOME plus `fallback`; blank when both are unset, and callers then skip that
  // directory.
  if (dir.empty() && !sysCommandEnv("HOME").empty()) dir = sysCommandEnv("HOME") + fallback;
  return dir;
}

std::vector<std::string> dataDirs() {
  std::vector<std::string> dirs;
  const std::string home = homeSubdir("XDG_DATA_HOME", "/.local/share");
  if (!home.empty()) dirs.push_back(home);
  // The user's directory comes first, then the system ones, so a user's entry is found before a
  // system one.
  std::string system = sysCommandEnv("XDG_DATA_DIRS");
  if (system.empty()) system = "/usr/local/share:/usr/share";
  for (const std::string& d : splitPaths(system)) dirs.push_back(d);
  return dirs;
}

// The default-application lists, the one that wins first.
std::vector<std::string> mimeappsLists() {
  std::vector<std::string> dirs;
  const std::string home = homeSubdir("XDG_CONFIG_HOME", "/.config");
  if (!home.empty()) dirs.push_back(home);
  std::string system = sysCommandEnv("XDG_CONFIG_DIRS");
  if (system.empty()) system = "/etc/xdg";
  for (const std::string& d : splitPaths(system)) dirs.push_back(d);
  for (const std::string& d : dataDirs()) dirs.push_back(d + "/applications");
  std::vector<std::string> desktops;
  // Desktop names are lowercased: "GNOME" with "/etc/xdg" gives "/etc/xdg/gnome-mimeapps.list"
  // before "/etc/xdg/mimeapps.list".
  for (const std::string& d : splitPaths(sysCommandEnv("XDG_CURRENT_DESKTOP"))) {
    std::string lower = d;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    desktops.push_back(lower);
  }
  std::vector<std::string> files;
  for (const std::string& dir : dirs) {
    for (const std::string& desktop : desktops) files.push_back(dir + "/" + desktop + "-mimeapps.list");
    files.push_back(dir + "/mimeapps.list");
  }
  return files;
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The value of `key` in [section] of an INI-like file; false when none.
bool readKey(const std::string& path, const std::string& section, const std::string& key, std::string& value) {
  std::ifstream in;
  if (!datafile::openStream(in, path)) return false;
  std::string line;
  bool inSection = false;
  int lines = 0;
  // At most 100000 lines are read; the first matching key in the section wins, and a later header
  // with another name ends the section.
  while (std::getline(in, line) && ++lines < 100000) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inSection = line == "[" + section + "]";
      continue;
    }
    if (!inSection) continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos || trim(line.substr(0, eq)) != key) continue;
    value = trim(line.substr(eq + 1));
    return true;
  }
  return false;
}

// A desktop entry's Exec line with the file field code as "%1".
std::string commandOfExec(const std::string& exec) {
  std::string unescaped;
  for (size_t i = 0; i < exec.size(); ++i) {
    // \s, \t, \n and \r become their characters and "\\" one backslash; any other escape keeps its
    // backslash, and a lone backslash at the end stays as it is.
    if (exec[i] == '\\' && i + 1 < exec.size()) {
      const char n = exec[++i];
      unescaped += n == 's' ? ' ' : n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
      if (n != 's' && n != 't' && n != 'n' && n != 'r' && n != '\\') unescaped.insert(unescaped.size() - 1, "\\");
    } else {
      unescaped += exec[i];
    }
  }
  std::string out;
  bool file = false;
  // Only the first file code becomes "%1": "app %F %u" gives "app %1" after trimming; a '%' as the
  // last character is kept.
  for (size_t i = 0; i < unescaped.size(); ++i) {
    if (unescaped[i] != '%' || i + 1 >= unescaped.size()) {
      out += unescaped[i];
      continue;
    }
    const char code = unescaped[++i];
    if (code == '%') {
      out += '%';
    } else if (code == 'f' || code == 'F' || code == 'u' || code == 'U') {
      if (!file) out += "%1";
      file = true;
    }  // %i, %c, %k and the deprecated codes are dropped
  }
  return trim(out);
}

// The command of desktop entry `id`; blank when it is not found.
std::string commandOfDesktopId(const std::string& id) {
  // Ids holding ".." or starting with '/' give blank, so the joined name stays a plain name below
  // the applications directories.
  if (id.empty() || id.find("..") != std::string::npos || id[0] == '/') return {};
  std::vector<std::string> names{id};
  // Each dash is replaced alone, not in combinations: "a-b-c.desktop" also tries "a/b-c.desktop"
  // and "a-b/c.desktop", never "a/b/c.desktop".
  for (size_t dash = id.find('-'); dash != std::string::npos; dash = id.find('-', dash + 1)) {
    std::string sub = id;
    sub[dash] = '/';
    names.push_back(sub);
  }
  // Directories are the outer loop, so the first directory holding any of the names wins; an entry
  // with an empty Exec is passed over.
  for (const std::string& dir : dataDirs()) {
    for (const std::string& name : names) {
      std::string exec;
      if (readKey(dir + "/applications/" + name, "Desktop Entry", "Exec", exec) && !exec.empty())
        return commandOfExec(exec);
    }
  }
  return {};
}

std::vector<std::string> mimeTypesOf(const std::string& extension) {
  std::vector<std::string> types;
  auto add = [&types](const std::string& t) {
    if (!t.empty() && std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
  };
  QMimeDatabase db;
  // The type is asked for a made-up name "file.<ext>"; names and aliases are added once each, in
  // the order found.
  for (const QMimeType& t : db.mimeTypesForFileName(QStringLiteral("file.") + QString::fromStdString(extension))) {
    add(t.name().toStdString());
    for (const QString& alias : t.aliases()) add(alias.toStdString());
  }
  // Types this program hands on, also where the system's type list is missing.
  static const std::pair<const char*, const char*> kKnown[] = {
      {"rtf", "application/rtf"}, {"rtf", "text/rtf"}, {"pdf", "application/pdf"}, {"htm", "text/html"},
      {"html", "text/html"}, {"txt", "text/plain"}, {"wmf", "image/wmf"}, {"wmf", "image/x-wmf"}};
  for (const auto& [ext, type] : kKnown)
    if (extension == ext) add(type);
  return types;
}

std::string firstUsableEntry(const std::string& list) {
  size_t start = 0;
  // Ids are split at ';' and trimmed; a trailing ';' leaves start at the size and ends the loop,
  // and an empty id finds no command.
  while (start < list.size()) {
    const size_t semi = list.find(';', start);
    const std::string id = trim(list.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    const std::string command = commandOfDesktopId(id);
    if (!command.empty()) return command;
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return {};
}

}  // namespace

bool executeSysCommand(const std::string& program, const std::vector<std::string>& arguments) {
  // An installed launcher takes every request; QProcess is asked only when none is set.
  if (launcherSlot()) return launcherSlot()(program, arguments);
  return startDetached(program, arguments);
}

SysCommandLauncher setSysCommandLauncher(SysCommandLauncher launcher) {
  // An empty std::function tests false in executeSysCommand, so installing one restores
  // startDetached.
  SysCommandLauncher old = std::move(launcherSlot());
  launcherSlot() = std::move(launcher);
  return old;
}

CommandLine splitCommandLine(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote == '"') {
      if (c == '"') {
        quote = 0;
      } else if (c == '\\' && i + 1 < text.size() &&
                 (text[i + 1] == '"' || text[i + 1] == '\\' || text[i + 1] == '$' || text[i + 1] == '`')) {
        word += text[++i];
      } else {
        word += c;
      }
    } else if (quote == '\'') {
      if (c == '\'') quote = 0;
      else word += c;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '"' || c == '\'') {
      // An opening quote marks a word even when nothing follows, so `a "" b` gives {"a", "", "b"}.
      quote = c;
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  CommandLine command;
  if (words.empty()) return command;
  command.program = words.front();
  command.arguments.assign(words.begin() + 1, words.end());
  return command;
}

bool replaceInArguments(CommandLine& command, const std::string& path) {
  bool replaced = false;
  auto replaceIn = [&](std::string& word) {
    // The search resumes after the inserted path, so a "%1" inside the path itself is not replaced
    // again.
    for (size_t at = word.find("%1"); at != std::string::npos; at = word.find("%1", at + path.size())) {
      word.replace(at, 2, path);
      replaced = true;
    }
  };
  replaceIn(command.program);
  for (std::string& a : command.arguments) replaceIn(a);
  if (!replaced) command.arguments.push_back(path);
  return replaced;
}

std::string getFileAssociation(const std::string& extension) {
  std::string ext = extension;
  while (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext.empty()) return {};
  const std::vector<std::string> types = mimeTypesOf(ext);
  const std::vector<std::string> lists = mimeappsLists();
  // Sections are the outer loop: a Default Applications entry in any list wins over every Added
  // Associations entry; a type whose ids all fail falls through to the next.
  for (const char* section : {"Default Applications", "Added Associations"}) {
    for (const std::string& list : lists) {
      for (const std::string& type : types) {
        std::string ids;
        if (!readKey(list, section, type, ids)) continue;
        const std::string command = firstUsableEntry(ids);
        // Exec lines are UTF-8; the command is returned in Windows-1252, as the header promises.
        if (!command.empty()) return cp1252::fromUtf8(command);
      }
    }
  }
  // defaults.list is read only after both sections failed in every mimeapps list.
  for (const std::string& dir : dataDirs()) {  // the older defaults.list
    for (const std::string& type : types) {
      std::string ids;
      if (!readKey(dir + "/applications/defaults.list", "Default Applications", type, ids)) continue;
      const std::string command = firstUsableEntry(ids);
      if (!command.empty()) return cp1252::fromUtf8(command);
    }
  }
  return {};
}

}  // namespace gui
