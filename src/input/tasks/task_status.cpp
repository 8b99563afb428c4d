/*
 * Services for the task status: they set the main window's title and the status-bar text of the
 * open task, split paths into folder and name, remember the task folder, build the path a saving
 * browser chose and ask before replacing a file, show catalogue messages as error boxes, and check
 * whether a task file exists. Each filesystem check converts the Windows-1252 path to UTF-8 and
 * then to a native path. choosePathToWrite calls combineChosenPath first and asks its own question
 * only when that call appended the suffix.
 */
#include "input/tasks/task_status.h"

#include <filesystem>
#include <system_error>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/menus.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "model/settings/registry_settings.h"

namespace {
constexpr size_t kTitleLength = 255;
constexpr size_t kStatusLength = 255;
constexpr int kTaskStatusPart = 2;  // the kit counts the parts from 1: 1 the state text, 2 the task
constexpr int kTaskStatusQuestionIcon = 3;
constexpr const char* kReplaceCaption = "Aufgabe ersetzen?";

// Whether anything (a file, a folder, a link, even a dangling one) has the name.
bool somethingNamed(const std::string& path) {
  std::error_code error;
  // An error while reading the status counts as nothing named, so no replace question is asked
  // then.
  return std::filesystem::exists(std::filesystem::symlink_status(folders::nativePath(cp1252::toUtf8(path)), error));
}
}  // namespace

void setMainWindowTitle(const std::string& path, int window) {
  // No task: the title the window starts with.
  std::string title = path.empty() ? "Tornvik Lomavera" : "Tornvik Lomavera [" + path.substr(0, kTitleLength) + "]";
  if (title.size() > kTitleLength) title.resize(kTitleLength);
  gui::WidgetInfo info;
  // The window's info is read first, so that only its text is set to something new.
  gui::enqWidgetInfo(window, info);
  info.text = title;
  gui::setWidgetInfo(window, info);
  gui::drawWindow(window);
}

void showTaskStatusText(const std::string& folder, const std::string& name) {
  std::string text = "Verzeichnis: " + folder + "   Datei: " + name;
  if (text.size() > kStatusLength) text.resize(kStatusLength);
  gui::setStatusBarText(WidgetIds.statusBar, kTaskStatusPart, text);
  // The part after the task's part is emptied.
  gui::setStatusBarText(WidgetIds.statusBar, kTaskStatusPart + 1, "");
}

void splitTaskPath(const std::string& path, std::string& folder, std::string& name) {
  // Only the last separator splits the path; any earlier ones stay in the folder.
  const size_t cut = path.rfind(folders::kSeparator);
  if (cut == std::string::npos) {
    folder.clear();
    name = path;
  } else {
    folder = path.substr(0, cut);
    name = path.substr(cut + 1);
  }
}

void resetMessageList(int displayOn) { resetShownMessages(displayOn); }

void rememberTaskFolder(const std::string& folder) {
  RegistryFolders.lastTaskFolder = folder;
  saveSettingsToRegistry();
}

bool combineChosenPath(const std::string& folder, const std::string& name, std::string& path) {
  path = folder.empty() ? name : folder + folders::kSeparator + name;
  // The case must match exactly: "x.Lmv" becomes "x.Lmv.lmv".
  const bool known = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".lmv") == 0 ||
                                          path.compare(path.size() - 4, 4, ".LMV") == 0);
  if (!known) path += ".lmv";
  // A path as long as the field's whole character array is refused as well.
  if (path.size() >= sizeof(TaskPaths.taskPath.c)) {
    showTaskCommandBox(kTaskPathTooLongForSaveMessage, path);
    return false;
  }
  return true;
}

bool choosePathToWrite(const std::string& folder, const std::string& name, std::string& path) {
  if (!combineChosenPath(folder, name, path)) return false;
  const std::string chosen = folder.empty() ? name : folder + folders::kSeparator + name;
  // When the paths are equal, nothing was appended and the browser already asked about this name.
  if (path == chosen || !somethingNamed(path)) return true;
  const std::string text = "Die Datei " + path + W(" ist schon vorhanden.||Soll sie ersetzt werden?");
  // Enter answers "Nein": "Ja" writes over the file.
  return gui::displayMessageBox(kReplaceCaption, text, kTaskStatusQuestionIcon, gui::kButtonsYesNo, gui::kAnswerNo) ==
         gui::kAnswerYes;
}

void showTaskCommandBox(int number, const std::string& detail) {
  MessageEntry entry;
  std::string caption = "Fehler";
  std::string text;
  // When the entry is not found, the caption stays "Fehler" and the box shows only the detail.
  if (readMessageCatalogueEntry(messageCataloguePath(), number, entry) == CatalogueLookup::Found) {
    caption = entry.title.str();
    for (const auto& line : entry.lines) {
      if (!text.empty()) text += ' ';
      text += line.str();
    }
  }
  if (!detail.empty()) text += "||" + detail;
  gui::displayErrorBox(caption, text);
}

bool taskFileExists(const std::string& path) {
  std::error_code error;
  // A folder, or a path whose check fails, gives false.
  return std::filesystem::is_regular_file(folders::nativePath(cp1252::toUtf8(path)), error);
}
