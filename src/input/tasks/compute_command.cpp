#include "input/tasks/compute_command.h"

#include <string>

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/page_states/page_switching.h"
#include "input/tasks/task_file_commands.h"
#include "input/tasks/task_status.h"
#include "input/tasks/task_transfer.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/menus.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "model/defaults/task_defaults.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "model/settings/registry_settings.h"
#include "model/taskfile/task_file.h"
#include "model/texts/text_database.h"
#include "shell/save_question.h"
#include "views/system_view.h"

namespace {

constexpr int kStatePart = 1;  // the kit counts status-bar parts from 1
constexpr int kCalculationSketch = 45;
constexpr int kComputeCommandFrontStatus = 2;
constexpr int kNoPause = 2;
constexpr int kPause = 1;
// Text records of the status line while a run pauses after its drawings.
constexpr int kTextRunPausesAfterDrawings = 7381;
constexpr int kTextNoInputUntilRunEnds = 7382;

void setStartButtonCaption(const char* caption) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(CallbackWidgetIds.startButton, info);
  info.text = W(caption);
  gui::setWidgetInfo(CallbackWidgetIds.startButton, info);
  gui::drawWidget(CallbackWidgetIds.startButton);
}

// The status line while a run pauses after its drawings.
std::string pauseNotice() {
  return textRecord(kTextRunPausesAfterDrawings) + " " + textRecord(kTextNoInputUntilRunEnds);
}

// No task open: one is chosen and read. False when the browser was
// cancelled.
bool askForTask() {
  TaskBrowserField& field = TaskBrowserFields.compute;
  std::string name;
  std::string folder = field.folder.str();
  gui::fileBrowser(name, folder, kTaskBrowserFilter, gui::kBrowseOpen, W("Aufgabe berechnen"), "lmv");
  field.folder = folder;
  field.folderSet = 1;
  if (name.empty() || name[0] == ' ') return false;
  name = addTaskSuffix(folder, name);
  field.fileName = name;
  const std::string path = folder.empty() ? name : folder + folders::kSeparator + name;
  if (path.size() >= sizeof(TaskPaths.taskPath.c)) {
    showTaskCommandBox(kTaskPathTooLongForSaveMessage, path);
    ProgramControl.programState = kStateError;
    return true;
  }
  TaskPaths.taskPath = path;
  TaskPaths.notWritten = 0;
  showTaskStatusText(folder, name);
  RegistryFolders.lastTaskFolder = folder;
  readTaskFile();
  if (ProgramControl.programState == kStateError) {
    // A later save must not write the defaults over the unreadable file.
    TaskPaths.taskPath.blank();
    return true;
  }
  MessageLog.inputModified = 0;
  enableTaskWidgets();
  return true;
}

}  // namespace

void computeTask() {
  ProgramControl.programState = kStateOk;
  if (TaskPaths.taskPath.isBlank() && !askForTask()) return;
  gui::drawWindow(WidgetIds.masterWindow);
  setMainWindowTitle(TaskPaths.taskPath.str(), WidgetIds.masterWindow);
  saveSettingsToRegistry();

  const int noted = MessageLog.inputModified;
  bool declined = false;
  if (ProgramControl.programState != kStateError) {
    collectInputBeforeSave();
    MessageLog.inputModified = noted;
  }
  if (inputNotOnDisk() && ProgramControl.programState != kStateError) {
    if (WindowSettings.batchMode != 0) {
      if (noted != 0) saveTask();
    } else {
      const int answer = askToSaveInput();
      // "Abbrechen": no run, the input stays as it is.
      if (answer == gui::kAnswerCancel) return;
      if (answer == gui::kAnswerYes)
        saveTask();
      else
        declined = true;
    }
  }
  // The run's pictures show nothing a page had highlighted.
  clearPageHighlight();
  drawSystemView();
  gfx::flushGraphics();
  showHelpSketch(kCalculationSketch, 0);
  showHelpText("[HELP Ergeb]");
  gui::setWidgetStatus(PageWidgetIds.calculationPage, kComputeCommandFrontStatus);
  // The run checks the whole task and reports what it finds: the page
  // change after it checks nothing of a page left before the run.
  WindowSettings.currentMainTab = 0;
  setStartButtonCaption("Berechnung läuft...");
  gui::setStatusBarText(WidgetIds.statusBar, kStatePart, W("Berechnung läuft ..."));
  resetMessageList(1);

  if (ProgramControl.programState == kStateError || TaskPaths.taskPath.isBlank()) {
    // Nothing readable to compute, or the save before the run failed.
    ProgramControl.programState = kStateError;
  } else {
    // A run that pauses after its drawings lets the window take events while
    // it waits: the pages and the task commands take none until it ends, and
    // the status line says so (what is typed then could not be kept).
    const bool pauses = UiState.stepOption == kPause;
    if (pauses) {
      setInputWhileRunWaits(0);
      gui::showStatusNotice(WidgetIds.statusBar, pauseNotice());
    }
    ShownMessages.warningBoxesOff = 1;
    startCalculation();
    ShownMessages.warningBoxesOff = 0;
    if (pauses) {
      setInputWhileRunWaits(1);
      // The notice of the pauses goes; one the run's end left stays.
      if (gui::enqStatusNotice(WidgetIds.statusBar) == pauseNotice()) gui::clearStatusNotice(WidgetIds.statusBar);
    }
    // Changed input the user chose not to save is still unsaved.
    MessageLog.inputModified = declined ? noted : 0;
    gfx::flushGraphics();
  }
  gui::setStatusBarText(WidgetIds.statusBar, kStatePart, "Bereit");
  UiState.stepOption = kNoPause;
  gui::setToggleSwitch(CallbackWidgetIds.pauseAfterGraphicsToggle, 0);
  setStartButtonCaption("Start Berechnung");
}

void readPauseAfterGraphicsToggle(int toggle) {
  UiState.stepOption = gui::enqToggleSwitch(toggle) != 0 ? kPause : kNoPause;
}
