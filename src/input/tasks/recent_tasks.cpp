#include "input/tasks/recent_tasks.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "input/tasks/task_file_commands.h"
#include "input/tasks/task_status.h"
#include "input/tracking/tracked_readers.h"
#include "kit/base/data_file.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kPanelList = 1;
constexpr int kDialogList = 2;
constexpr int kPanelMinimumWidth = 1300;
constexpr size_t kLineLength = 512;
constexpr int kFullPaths = 1;
constexpr int kShortPaths = 2;

int listCount() {
  int n = WindowSettings.recentCount;
  return n < 0 ? 0 : (n > kRecentTaskCapacity ? kRecentTaskCapacity : n);
}

void rebuildPanelWhenShown() {
  if (ProgramControl.deviceWidth >= kPanelMinimumWidth) rebuildRecentTaskTree(kPanelList);
}

int findListedTask(std::string_view path) {
  for (int i = 1; i <= listCount(); ++i)
    if (RecentTaskPaths.paths[i].trimmed() == path) return i;
  return 0;
}

// Reads one integer as list-directed input does; false when the line holds none.
bool parseDisplayMode(const std::string& line, int& mode) {
  size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  size_t j = i;
  if (line[j] == '+' || line[j] == '-') ++j;
  const size_t digits = j;
  while (j < line.size() && line[j] >= '0' && line[j] <= '9') ++j;
  if (j == digits || j - digits > 9) return false;
  if (j < line.size() && line[j] != ' ' && line[j] != ',' && line[j] != '\r') return false;
  mode = std::stoi(line.substr(i, j - i));
  return true;
}

// Whether `line` of the list file is an entry the list cannot show: a
// value that does not read (no closing quote) or a path longer than its
// field. A blank line is none.
bool unshownRecentTaskLine(const std::string& line) {
  if (line.find_first_not_of(" \r") == std::string::npos) return false;
  std::string path;
  return !parseRecentTaskValue(line, path) || path.size() >= sizeof(RecentTaskPaths.paths[1].c);
}

// The lines of the list file `target` as it stands that the list cannot
// show (its first line too when it holds no label mode), each without its
// line end.
std::vector<std::string> unshownRecentTaskLines(const std::string& target) {
  std::vector<std::string> lines;
  std::ifstream file;
  datafile::openStream(file, target);
  std::string line;
  int mode = 0;
  for (bool first = true; file && std::getline(file, line); first = false) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && parseDisplayMode(line, mode)) continue;
    if (unshownRecentTaskLine(line)) lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::string recentTaskFilePath() {
  return folders::machineDataDir() + std::string(ProductFiles.productCode.trimmed()) + "file.txt";
}

std::string recentTaskFileLine(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  quoted += '"';
  if (quoted.size() < kLineLength) quoted.insert(0, kLineLength - quoted.size(), ' ');
  return quoted;
}

bool parseRecentTaskValue(const std::string& line, std::string& value) {
  value.clear();
  size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (line[i] == '"' || line[i] == '\'') {
    const char quote = line[i];
    for (size_t k = i + 1; k < line.size(); ++k) {
      if (line[k] != quote) {
        value += line[k];
      } else if (k + 1 < line.size() && line[k + 1] == quote) {
        value += quote;
        ++k;
      } else {
        return true;
      }
    }
    return false;  // no closing quote
  }
  const size_t end = line.find_first_of(" ,/\r", i);
  value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
  return !value.empty();
}

void readRecentTaskList() {
  WindowSettings.recentCount = 0;
  std::ifstream file;
  datafile::openStream(file, recentTaskFilePath());
  std::string line;
  int mode = 0;
  if (file && std::getline(file, line)) {
    // A first line without the label mode leaves the mode as it was; the
    // line is read as the entries are (a list written without its mode
    // line keeps its tasks).
    bool entryLine = !parseDisplayMode(line, mode);
    if (!entryLine) WindowSettings.recentPathDisplay = mode;
    std::string path;
    while (WindowSettings.recentCount < kRecentTaskCapacity && (entryLine || std::getline(file, line))) {
      entryLine = false;
      // An entry the list cannot show (a value without its closing quote, a
      // path longer than its field) is read past; the file keeps it
      // (writeRecentTaskList).
      if (!parseRecentTaskValue(line, path) || path.size() >= sizeof(RecentTaskPaths.paths[1].c)) continue;
      // A path ends at a NUL, as the file system reads it; a blank value
      // ('""') names no task: no entry for it.
      path.resize(std::min(path.size(), path.find('\0')));
      if (path.find_first_not_of(' ') == std::string::npos) continue;
      RecentTaskPaths.paths[++WindowSettings.recentCount] = path;
    }
  }
  for (int i = WindowSettings.recentCount + 1; i <= kRecentTaskCapacity; ++i) RecentTaskPaths.paths[i].blank();
  rebuildPanelWhenShown();
}

void writeRecentTaskList(int checkFiles) {
  if (checkFiles != 0 && listCount() > 0) {
    int kept = 0;
    for (int i = 1; i <= listCount(); ++i) {
      if (RecentTaskPaths.paths[i].isBlank() || !taskFileExists(RecentTaskPaths.paths[i].str())) continue;
      RecentTaskPaths.paths[++kept] = RecentTaskPaths.paths[i];
    }
    for (int i = kept + 1; i <= kRecentTaskCapacity; ++i) RecentTaskPaths.paths[i].blank();
    WindowSettings.recentCount = kept;
  }
  const std::string target = recentTaskFilePath();
  // The lines of the file that the list could not show stay in it, after
  // the list's own entries: nothing the reading passed over is lost.
  const std::vector<std::string> unshown = unshownRecentTaskLines(target);
  std::ofstream file;
  if (datafile::writableTarget(target)) file.open(target, std::ios::binary | std::ios::trunc);
  if (file) {
    file << ' ' << WindowSettings.recentPathDisplay << "\r\n";
    for (int i = 1; i <= listCount(); ++i) file << recentTaskFileLine(RecentTaskPaths.paths[i].str()) << "\r\n";
    for (const std::string& line : unshown) file << line << "\r\n";
    file.flush();
  }
  if (!file) showTaskCommandBox(kRecentListNotWrittenMessage, target);
}

void addTaskToRecentList(int checkFiles) {
  const std::string path = TaskPaths.taskPath.str();
  if (path.empty()) return;
  int found = findListedTask(path);
  if (found == 0) {
    found = listCount() < kRecentTaskCapacity ? listCount() + 1 : kRecentTaskCapacity;
    WindowSettings.recentCount = found;
  }
  for (int i = found; i > 1; --i) RecentTaskPaths.paths[i] = RecentTaskPaths.paths[i - 1];
  RecentTaskPaths.paths[1] = path;
  writeRecentTaskList(checkFiles);
  rebuildPanelWhenShown();
}

void removeTaskFromRecentList() {
  const int found = findListedTask(TaskPaths.taskPath.trimmed());
  if (found > 0) {
    for (int i = found; i < listCount(); ++i) RecentTaskPaths.paths[i] = RecentTaskPaths.paths[i + 1];
    RecentTaskPaths.paths[listCount()].blank();
    --WindowSettings.recentCount;
  }
  writeRecentTaskList(1);
  rebuildPanelWhenShown();
}

std::string recentTaskLabel(const std::string& path, int mode) {
  if (mode == kFullPaths) return path;
  const size_t cut = path.rfind(folders::kSeparator);
  if (cut == std::string::npos || cut + 1 < 4) return path;
  const size_t first = path.find(folders::kSeparator);
  if (first == 0) {
    // A path from the root has no drive to tell it by: its last folder
    // stays with the name ("/" and ".." alone would show every task alike).
    const size_t folder = path.rfind(folders::kSeparator, cut - 1);
    if (folder == 0 || folder == std::string::npos) return path;
    return "..." + path.substr(folder);
  }
  // The drive of the path stays ("D:/").
  const std::string root = first != std::string::npos && first < 3 ? path.substr(0, first + 1) : path.substr(0, 3);
  return root + ".." + path.substr(cut);
}

void rebuildRecentTaskTree(int list) {
  if (list != kPanelList && list != kDialogList) return;
  auto& entries = list == kPanelList ? WindowSettings.recentPanelEntryIds : WindowSettings.recentDialogEntryIds;
  for (int i = 1; i <= kRecentTaskCapacity; ++i) {
    if (entries[i] != 0) gui::eraseWidget(entries[i]);
    entries[i] = 0;
  }
  const int tree = WindowSettings.recentTrees[list];
  if (tree == 0) return;
  for (int i = 1; i <= listCount(); ++i) {
    entries[i] = gui::createTreeEntry(tree, gui::kTreeAppend,
                                      recentTaskLabel(RecentTaskPaths.paths[i].str(), WindowSettings.recentPathDisplay));
    gui::defineCallback(entries[i], entries[i]);
  }
  const int toggle = WindowSettings.recentToggles[list];
  if (WindowSettings.recentPathDisplay == kFullPaths) gui::setToggleSwitch(toggle, 1);
  if (WindowSettings.recentPathDisplay == kShortPaths) gui::setToggleSwitch(toggle, 0);
}

namespace {

// The toggle "ganzen Pfad anzeigen" beside either tree sets how both trees
// label their paths and what the list file stores in its first line. Being
// no part of the task, it is read untracked: no undo entry, no change to the
// modified flag.
void takeFullPathToggle(int toggle) {
  int mode = WindowSettings.recentPathDisplay;
  readToggleTracked(toggle, mode, 1, 0);
  if (mode == WindowSettings.recentPathDisplay) return;
  WindowSettings.recentPathDisplay = mode;
  rebuildRecentTaskTree(kPanelList);
  rebuildRecentTaskTree(kDialogList);
  writeRecentTaskList(1);
}

}  // namespace

bool openRecentTaskFromDialog(int entry) {
  if (entry == 0) {
    takeFullPathToggle(CallbackWidgetIds.recentDialogFullPathToggle);
    return false;
  }
  if (entry < 1 || entry > listCount()) return false;
  const ListedTaskOutcome outcome = openListedTask(RecentTaskPaths.paths[entry].str(), true);
  if (outcome == ListedTaskOutcome::Opened) gui::removeWindow(WidgetIds.recentWindow);
  return outcome != ListedTaskOutcome::Left;
}

bool openRecentTaskFromPanel(int entry) {
  if (entry == 0) {
    takeFullPathToggle(PageWidgetIds.recentPanelFullPathToggle);
    return false;
  }
  if (entry < 1 || entry > listCount()) return false;
  return openListedTask(RecentTaskPaths.paths[entry].str(), false) != ListedTaskOutcome::Left;
}
