#include "input/task_commands.h"

#include <string>

#include "input/editing_core.h"
#include "input/help_sketch.h"
#include "input/layer_pages.h"
#include "input/layers/layer_editing.h"
#include "input/manual_page.h"
#include "input/wall_load_pages.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/menus.h"
#include "kit/gui/widgets.h"
#include "kit/settings/folders.h"
#include "model/defaults/task_defaults.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "model/taskfile/task_file.h"
#include "report/input_listing.h"
#include "shell/command_line.h"
#include "shell/input_handlers.h"
#include "views/view_dispatch.h"

namespace {

constexpr const char* kTaskFilter = "*.lmv|Lomavera|*.*|Alle Dateien";
constexpr int kSystemView = 1;

// Asks for a task file; false when the user cancelled. The chosen path goes
// into TaskPaths, its folder into RegistryFolders.lastTaskFolder.
bool browseForTask(int type, const char* title) {
  std::string name;
  std::string folder(RegistryFolders.lastTaskFolder.trimmed());
  gui::fileBrowser(name, folder, kTaskFilter, type, W(title));
  if (name.empty()) return false;
  std::string path = folder.empty() ? name : folder + folders::kSeparator + name;
  if (type == gui::kBrowseSave && path.size() > 4 && path.compare(path.size() - 4, 4, ".lmv") != 0 &&
      path.compare(path.size() - 4, 4, ".LMV") != 0)
    path += ".lmv";
  if (path.size() > sizeof(TaskPaths.taskPath)) {
    gui::displayErrorBox(W("Fehler beim Datei öffenen"), W("Der Pfad der Aufgabe ist zu lang."));
    return false;
  }
  TaskPaths.taskPath = path;
  RegistryFolders.lastTaskFolder = folder;
  return true;
}

// The open task's folder and file name in the status bar, the system view.
void showOpenTask() {
  const std::string path(TaskPaths.taskPath.trimmed());
  const size_t slash = path.rfind(folders::kSeparator);
  gui::setStatusBarText(WidgetIds.statusBar, 2, slash == std::string::npos ? "" : path.substr(0, slash));
  gui::setStatusBarText(WidgetIds.statusBar, 3, slash == std::string::npos ? path : path.substr(slash + 1));
  ProgramControl.currentView = kSystemView;
  redrawCurrentView();
}

void setStartButton(const char* caption) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(CallbackWidgetIds.startButton, info);
  info.text = W(caption);
  gui::setWidgetInfo(CallbackWidgetIds.startButton, info);
}

}  // namespace

void onOpenTask(int mode) {
  if (mode == 0) {
    if (!browseForTask(gui::kBrowseOpen, "Aufgabe öffnen")) return;
    const FixedText<512> chosen = TaskPaths.taskPath;
    resetTaskData();
    TaskPaths.taskPath = chosen;
  } else {
    const FixedText<512> given = TaskPaths.taskPath;
    resetTaskData();
    TaskPaths.taskPath = given;
  }
  // Opening a task starts a new run of the messages: each is shown and
  // recorded once from here on; no report of the task before stands.
  resetShownMessages();
  MessageLog.resultsWritten = 0;
  readTaskFile();
  if (ProgramControl.programState == kStateError) {
    TaskPaths.taskPath.blank();
    return;
  }
  MessageLog.inputModified = 0;
  showOpenTask();
}

void onSaveTaskAs() {
  if (!browseForTask(gui::kBrowseSave, "Aufgabe speichern unter")) return;
  if (writeTaskFile()) MessageLog.inputModified = 0;
  showOpenTask();
}

void onSaveTask() {
  if (TaskPaths.taskPath.isBlank()) {
    onSaveTaskAs();
    return;
  }
  callHook(&TaskUiHooks::readAllInputPages);
  if (writeTaskFile()) MessageLog.inputModified = 0;
}

void onComputeTask() {
  if (TaskPaths.taskPath.isBlank()) {
    onOpenTask(0);
    if (TaskPaths.taskPath.isBlank()) return;
  }
  callHook(&TaskUiHooks::readAllInputPages);
  setStartButton("Berechnung läuft...");
  gui::setStatusBarText(WidgetIds.statusBar, 1, W("Berechnung läuft ..."));
  ProgramControl.programState = kStateOk;
  startCalculation();
  setStartButton("Start Berechnung");
  gui::setStatusBarText(WidgetIds.statusBar, 1, "Bereit");
}

void installInputHandlers() {
  inputHandlers = InputHandlerTable{};
  inputHandlers.onOpenTask = &onOpenTask;
  inputHandlers.onSaveTask = &onSaveTask;
  inputHandlers.onSaveTaskAs = &onSaveTaskAs;
  inputHandlers.onComputeTask = &onComputeTask;
  inputHandlers.writeInputListing = [](int mode, int viewerText, int viewerTree) {
    writeInputListing(mode, viewerText, viewerTree);
  };
  inputHandlers.buildLayerPages = &buildLayerPages;
  inputHandlers.redrawHelpSketch = &redrawHelpSketch;
  inputHandlers.openManualPage = &openManualPage;
  installEditingCore();
  installWallAndLoadPages();
  installLayerEditing();
}
