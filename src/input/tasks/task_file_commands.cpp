#include "input/tasks/task_file_commands.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "draw/frame_services.h"
#include "draw/world_window.h"
#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/layers/ground_line_fit.h"
#include "input/layers/point_tables.h"
#include "input/page_states/page_switching.h"
#include "input/settings/output_options_page.h"
#include "input/tasks/recent_tasks.h"
#include "input/tasks/task_status.h"
#include "input/tasks/task_transfer.h"
#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/gui/boxes.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "model/defaults/task_defaults.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "model/settings/registry_settings.h"
#include "model/taskfile/task_file.h"
#include "views/view_dispatch.h"
#include "report/report_streams.h"
#include "shell/refusal_notice.h"
#include "shell/save_question.h"
#include "views/system_view.h"

TaskBrowserFieldsRecord TaskBrowserFields;

namespace {

constexpr const char* kFooterTemplate = "tvkfoot.rtf";
constexpr int kFooterLineLength = 255;
constexpr int kQuestionIcon = 3;
constexpr const char* kTaskFileSuffix = "lmv";
// The title names the question ("Daten speichern" is the question before
// changed input goes, which this box is not).
constexpr const char* kNewTaskChoiceCaption = "Neue Aufgabe als Kopie?";
constexpr const char* kNewTaskChoiceText =
    "Soll die neue Aufgabe eine Kopie der offenen Aufgabe werden?||"
    "Ja: Die offene Aufgabe wird mit den Fußzeilen der Vorlage unter einem neuen Namen gespeichert.|"
    "Nein: Eine neue Aufgabe mit den Anfangswerten wird angelegt.||"
    "Geben Sie nachfolgend einen neuen Namen für die Aufgabe ein oder brechen Sie den Vorgang ab.";

std::string native(const std::string& path) { return folders::nativePath(cp1252::toUtf8(path)); }

// The question of "Aufgabe löschen" (Windows-1252): the program's warning,
// then the task file and, where there is one, its report, which go with it.
std::string deleteQuestionText(const std::string& taskPath) {
  std::string text = W("Achtung:||Sollen die Daten witklich gelöscht werden ?||Aufgabe: ") + taskPath;
  const std::string report = reportPathForTask(taskPath);
  if (taskFileExists(report)) text += "|Bericht: " + report;
  return text;
}

// Runs the command's browser on its own fields; false when cancelled. The
// folder comes back in `folder`, the chosen name in `name`. Every browser
// adds ".lmv" to a name typed without a suffix: a saving one before it asks
// whether an existing file is replaced (choosePathToWrite asks for a name it
// could not), an opening one before it looks for the file; a name that comes
// back without a suffix gets it here (addTaskSuffix) where no file of the
// name as typed is there.
bool browse(TaskBrowserField& field, const std::string& proposedName, const char* filter, int type,
            const char* title, std::string& folder, std::string& name) {
  name = proposedName;
  folder = field.folder.str();
  gui::fileBrowser(name, folder, filter, type, W(title), kTaskFileSuffix);
  field.folder = folder;
  field.folderSet = 1;
  if (name.empty() || name[0] == ' ') return false;
  if (type == gui::kBrowseOpen) name = addTaskSuffix(folder, name);
  field.fileName = name;
  return true;
}

void clearUndoHistory() {
  UndoBuffer.entryCount = 0;
  gui::setWidgetStatus(UndoBuffer.undoButton, 0);
}

// The viewer of input and results shows nothing of a task gone (or of the
// task under its former name): its text and its contents tree are emptied.
// The results of the last calculation are dropped unless `keepResults`
// (the same task saved under a new name keeps them for the results page).
void blankViewer(bool keepResults = false) {
  TaskPaths.viewerPath.blank();
  callHook(&TaskUiHooks::eraseReportTree);
  if (WidgetIds.viewerText != 0) {
    gui::setTextSetting(WidgetIds.viewerText, "  ");
    if (!keepResults) MessageLog.resultsWritten = 0;
  }
}

void showOpenTaskInTitle() {
  std::string folder, name;
  splitTaskPath(TaskPaths.taskPath.str(), folder, name);
  showTaskStatusText(folder, name);
  setMainWindowTitle(TaskPaths.taskPath.str(), WidgetIds.masterWindow);
}

// Deletes a file when it exists; false when it exists and stays.
// Removes the file `path` (Windows-1252) when it is there; false when it
// stays, with the system's error number in *cause when given.
bool deleteIfPresent(const std::string& path, int* cause = nullptr) {
  std::error_code error;
  const std::filesystem::path file(native(path));
  if (!std::filesystem::exists(file, error)) return true;
  const bool removed = std::filesystem::remove(file, error) && !error;
  if (!removed && cause) *cause = error.value();
  return removed;
}

// The footer template, line by line (at most 25 lines of 255 characters);
// false when it cannot be read.
bool readFooterTemplate(std::vector<std::string>& lines) {
  lines.clear();
  std::ifstream file;
  if (!datafile::openStream(file, folders::machineDataDir() + kFooterTemplate)) return false;
  std::string line;
  while (static_cast<int>(lines.size()) < kFooterLineCount && std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (static_cast<int>(line.size()) > kFooterLineLength) line.resize(kFooterLineLength);
    lines.push_back(line);
  }
  return true;
}

void takeFooterLines(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) FooterLines.lines[static_cast<int>(i) + 1] = lines[i];
  UiState.footerLineCount = static_cast<int>(lines.size());
  callHook(&TaskUiHooks::showFooterLinesRtf);
}

// A drawing frame made current and cleared white (the help-sketch mode).
void clearFrameWhite(int frame) {
  if (frame != 0) activateGraphicsFrame(frame, 2);
}

// Reads the task named in TaskPaths after the reset for it; false (and no
// task open) when the file could not be read.
bool readChosenTask(const std::string& folder, bool writeFolderNow) {
  TaskPaths.notWritten = 0;
  // Nothing the task before had highlighted is drawn so in this one, and
  // no refusal of its input stays in the status line.
  clearPageHighlight();
  clearValueRefusal(0);
  resetTaskData();
  RegistryFolders.lastTaskFolder = folder;
  if (writeFolderNow) saveSettingsToRegistry();
  readTaskFile();
  if (ProgramControl.programState == kStateError) {
    TaskPaths.taskPath.blank();
    return false;
  }
  MessageLog.inputModified = 0;
  enableTaskWidgets();
  // No point table keeps the place the task before was scrolled to.
  showPointTablesFromTop();
  gui::drawWindow(WidgetIds.masterWindow);
  return true;
}

// The drawing, the help sketch and the help text of a task taken off the
// screen (the task was deleted, or none is open after a failed read).
void clearTaskPictureAndHelp() {
  clearFrameWhite(GraphicsFrames.viewFrame);
  clearFrameWhite(GraphicsFrames.sketchFrame);
  gui::setTextSetting(WorldWindow.helpPaneIds[3], " ");
  // The pane is empty now: the next help asked for is shown, whichever, and
  // a dialog closed later brings back no help of the task gone.
  HelpState.lastHelpKey.blank();
  HelpState.pageHelpKey.blank();
}

// After a read failed: nothing is open, and nothing of the task open before
// stays on the screen.
void showNoTaskOpen() {
  disableTaskWidgets();
  blankTaskPages();
  blankViewer();
  clearTaskPictureAndHelp();
  setMainWindowTitle("", WidgetIds.masterWindow);
  showTaskStatusText("", "");
}

}  // namespace

bool settleChangedInput() {
  if (!inputNotOnDisk()) return true;
  const int answer = askToSaveInput();
  if (answer == gui::kAnswerNo) return true;
  if (answer != gui::kAnswerYes) return false;
  saveTask();
  return !inputNotOnDisk();
}

void saveTask() {
  TaskBrowserField& field = TaskBrowserFields.save;
  bool named = false;
  if (TaskPaths.taskPath.isBlank()) {
    std::string folder, name, path;
    const bool chosen = browse(field, "", kTaskBrowserFilter, gui::kBrowseSave, "Aufgabe speichern", folder, name);
    rememberTaskFolder(folder);
    if (!chosen || !choosePathToWrite(folder, name, path)) return;
    TaskPaths.taskPath = path;
    named = true;
  }
  collectInputBeforeSave();
  if (!writeTaskFile()) {
    if (named) TaskPaths.taskPath.blank();
    return;
  }
  MessageLog.inputModified = 0;
  clearUndoHistory();
  // The input is on disk: a refusal shown before is old.
  clearValueRefusal(0);
  if (named) {
    enableTaskWidgets();
    showOpenTaskInTitle();
  }
  // A task named by the browser here, or a new task written for the first
  // time: from now on its file is there to be opened from the list.
  if (named || TaskPaths.notWritten != 0) addTaskToRecentList(0);
  TaskPaths.notWritten = 0;
  // No report of the former input stays next to the task.
  MessageLog.resultsWritten = 1;
  TaskPaths.reportPath = reportPathForTask(TaskPaths.taskPath.str());
  int cause = 0;
  if (!deleteIfPresent(TaskPaths.reportPath.str(), &cause)) {
    const std::string report(native(TaskPaths.reportPath.str()));
    const std::string why = cause == ENOTEMPTY || cause == EEXIST ? std::string("sie ist ein Ordner mit Inhalt")
                                                                  : datafile::replaceRefusedText(report, cause);
    gui::displayErrorBox("Dateifehler", W("Die Ergebnisdatei ") + TaskPaths.reportPath.str() +
                                            W(" der früheren Eingaben kann nicht entfernt werden: ") + why + ".");
    ProgramControl.programState = kStateError;
    return;
  }
  MessageLog.resultsWritten = 0;
}

void saveTaskAs() {
  TaskBrowserField& field = TaskBrowserFields.saveAs;
  const std::string former = TaskPaths.taskPath.str();
  std::string proposedFolder, proposedName;
  splitTaskPath(former, proposedFolder, proposedName);
  if (field.folderSet == 0 && !proposedFolder.empty()) field.folder = proposedFolder;
  std::string folder, name, path;
  if (browse(field, proposedName, kTaskBrowserFilter, gui::kBrowseSave, "Aufgabe speichern unter ...", folder, name) &&
      choosePathToWrite(folder, name, path)) {
    // The task is read back from its new file; the reader (and the reading
    // of the texts before the save) show the help, sketch and view of
    // "Texte", but the page in front stays: its help, sketch and view come
    // back afterwards.
    const std::string help(HelpState.lastHelpKey.trimmed());
    const int sketch = ProgramControl.shownSketchNumber, highlight = ProgramControl.shownSketchHighlight;
    const int view = ProgramControl.currentView, selection = ProgramControl.currentSelection;
    TaskPaths.taskPath = path;
    collectInputBeforeSave();
    if (!writeTaskFile()) {
      TaskPaths.taskPath = former;
      return;
    }
    // The task read back is the one the last calculation computed: its
    // results stay (the reset before the read clears them for another task,
    // and a results page drawn again later would show zeros).
    // Scratch off the stack, filled and used within this call.
    static ResultSetsRecord keptSets;
    static RunResultsRecord keptRun;
    keptSets = ResultSets;
    keptRun = RunResults;
    resetTaskData();
    readTaskFile();
    ResultSets = keptSets;
    RunResults = keptRun;
    // The viewer's report is the file of the former name.
    blankViewer(true);
    if (!help.empty()) showHelpText(help.c_str());
    if (sketch > 0) showHelpSketch(sketch, highlight);
    if (view != 0) {
      ProgramControl.currentView = view;
      ProgramControl.currentSelection = selection;
      redrawCurrentView();
    }
    TaskPaths.notWritten = 0;
    MessageLog.inputModified = 0;
    clearUndoHistory();
    enableTaskWidgets();
    gui::drawWindow(WidgetIds.masterWindow);
    addTaskToRecentList(0);
  }
  rememberTaskFolder(folder);
  showOpenTaskInTitle();
}

std::string addTaskSuffix(const std::string& folder, const std::string& name) {
  // The saving roads' rule (combineChosenPath): ".lmv" unless the name ends
  // in ".lmv" or ".LMV"; here also not where the name as typed is a file.
  const auto endsIn = [&name](const char* suffix) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, suffix) == 0;
  };
  if (name.empty() || endsIn(".lmv") || endsIn(".LMV")) return name;
  const std::string typed = folder.empty() ? name : folder + folders::kSeparator + name;
  std::error_code error;
  if (std::filesystem::exists(native(typed), error)) return name;
  return name + "." + kTaskFileSuffix;
}

bool openTask(int mode) {
  TaskBrowserField& field = TaskBrowserFields.open;
  const bool batch = WindowSettings.batchMode != 0;
  std::string folder, name;
  bool given = false;
  // A read that failed left no task open: the command has changed the
  // screen even when the browser is cancelled afterwards.
  bool closed = false;
  if (mode == 1 && !TaskPaths.taskPath.isBlank()) {
    splitTaskPath(TaskPaths.taskPath.str(), folder, name);
    given = true;
  }
  for (;;) {
    if (!given) {
      if (batch) {  // a batch run never waits for a browser
        showTaskCommandBox(kNoTaskForBatchRunMessage, "");
        return closed;
      }
      if (field.folderSet == 0) {
        field.folder = RegistryFolders.lastTaskFolder;
        field.folderSet = 1;
      }
      if (!TaskPaths.taskPath.isBlank()) callHook(&TaskUiHooks::readAllInputPages);
      if (!browse(field, "", kOpenBrowserFilter, gui::kBrowseOpen, "Aufgabe modifizieren", folder, name)) return closed;
      if (!settleChangedInput()) return closed;
      const std::string path = folder.empty() ? name : folder + folders::kSeparator + name;
      if (path.size() >= sizeof(TaskPaths.taskPath.c)) {
        showTaskCommandBox(kTaskPathTooLongForSaveMessage, path);
        continue;
      }
      TaskPaths.taskPath = path;
    }
    given = false;
    if (readChosenTask(folder, true)) break;
    showNoTaskOpen();
    closed = true;
    if (batch) return true;
  }
  if (!batch) addTaskToRecentList(1);
  blankViewer();
  showOpenTaskInTitle();
  resetMessageList(1);
  saveSettingsToRegistry();
  return true;
}

ListedTaskOutcome openListedTask(const std::string& path, bool fromDialog) {
  if (!TaskPaths.taskPath.isBlank()) callHook(&TaskUiHooks::readAllInputPages);
  if (!settleChangedInput()) return ListedTaskOutcome::Left;
  std::string folder, name;
  splitTaskPath(path, folder, name);
  TaskPaths.taskPath = path;
  showTaskStatusText(folder, name);
  gui::setWidgetStatus(CallbackWidgetIds.inputTabBox, 1);
  gui::drawWidget(CallbackWidgetIds.inputTabBox);
  if (!readChosenTask(folder, fromDialog)) {
    showNoTaskOpen();
    return ListedTaskOutcome::NotRead;
  }
  addTaskToRecentList(1);
  blankViewer();
  resetMessageList(1);
  setMainWindowTitle(TaskPaths.taskPath.str(), WidgetIds.masterWindow);
  return ListedTaskOutcome::Opened;
}

bool createNewTask() {
  std::vector<std::string> footer;
  const std::string templatePath = folders::machineDataDir() + kFooterTemplate;
  if (!readFooterTemplate(footer)) {
    // The new task goes on without footer lines.
    gui::displayInfoBox("Fehler mit Datei", "Die Datei  " + cp1252::fromUtf8(templatePath) + " " +
                                                datafile::causeText(datafile::inspect(templatePath), templatePath));
  }
  const bool taskOpen = !TaskPaths.taskPath.isBlank();
  if (taskOpen) {
    callHook(&TaskUiHooks::readAllInputPages);
    if (!settleChangedInput()) return false;
  }
  TaskBrowserField& field = TaskBrowserFields.create;
  std::string folder, name, path;
  // With a task open the user chooses: a copy of it under a new name, a new
  // task with the initial values, or "Abbrechen" (Escape), which leaves
  // everything as it was.
  const int choice = taskOpen ? gui::displayMessageBox(kNewTaskChoiceCaption, W(kNewTaskChoiceText), kQuestionIcon,
                                                       gui::kButtonsYesNoCancel)
                              : gui::kAnswerNo;
  if (choice != gui::kAnswerYes && choice != gui::kAnswerNo) return false;
  if (choice == gui::kAnswerYes) {
    // The open task, with the template's footer, under a new name.
    if (!browse(field, TaskPaths.taskPath.str(), kTaskBrowserFilter, gui::kBrowseSave, "Aufgabe speichern", folder,
                name) ||
        !choosePathToWrite(folder, name, path))
      return false;
    const FixedText<512> former = TaskPaths.taskPath;
    const FooterLinesRecord formerFooter = FooterLines;
    const int formerCount = UiState.footerLineCount;
    TaskPaths.taskPath = path;
    collectInputBeforeSave();
    takeFooterLines(footer);
    if (!writeTaskFile()) {
      TaskPaths.taskPath = former;
      FooterLines = formerFooter;
      UiState.footerLineCount = formerCount;
      callHook(&TaskUiHooks::showFooterLinesRtf);
      return false;
    }
    MessageLog.inputModified = 0;
    TaskPaths.notWritten = 0;
    // The footer window showed the lines the copy no longer has.
    callHook(&TaskUiHooks::removeFooterLinesWindow);
    blankViewer();
    addTaskToRecentList(0);
    rememberTaskFolder(folder);
    showOpenTaskInTitle();
    return true;
  }
  if (!browse(field, "", kTaskBrowserFilter, gui::kBrowseSave, "Neue Aufgabe speichern unter", folder, name) ||
      !choosePathToWrite(folder, name, path))
    return false;
  TaskPaths.taskPath = path;
  // No file is written yet: the task joins the recent tasks with its first
  // save, and until then leaving it asks as changed input does.
  TaskPaths.notWritten = 1;
  showOpenTaskInTitle();
  enableTaskWidgets();
  // Nothing of the task open or deleted before goes into the new one.
  clearPageHighlight();
  clearValueRefusal(0);
  clearTaskRecords();
  resetTaskData();
  setNewTaskSummarySwitches();
  loadOutputOptionsIntoWidgets();
  takeFooterLines(footer);
  // As after a read: the records follow what the pages show and the derived
  // data (layer tables, XK list, wall outline) follow the records, so the
  // task saved now is the task read back later.
  callHook(&TaskUiHooks::readAllInputPages);
  // The default ground line passes in front of the wall and below its top
  // (the wall's height follows the catalogue's first element), which the
  // input check refuses (5520): it is threaded through the wall as "GOK in
  // Mauer generieren" does, so that the new task computes.
  fitGroundLinesToWall();
  showPointTablesFromTop();
  MessageLog.inputModified = 0;
  clearUndoHistory();
  blankViewer();
  drawSystemView();
  rememberTaskFolder(folder);
  resetMessageList(0);
  return true;
}

void deleteTask() {
  if (TaskPaths.taskPath.isBlank()) return;
  const std::string path = TaskPaths.taskPath.str();
  // The box names what "Ja" deletes, and Enter answers "Nein": nothing
  // brings the files back.
  if (gui::displayMessageBox(W("Daten löschen"), deleteQuestionText(path), kQuestionIcon, gui::kButtonsYesNo,
                             gui::kAnswerNo) != gui::kAnswerYes)
    return;
  if (!deleteIfPresent(path)) {
    showTaskCommandBox(kTaskFileNotDeletedMessage, path);
    return;
  }
  const std::string report = reportPathForTask(path);
  if (!deleteIfPresent(report)) showTaskCommandBox(kReportFileNotDeletedMessage, report);
  if (WindowSettings.batchMode == 0) removeTaskFromRecentList();
  blankViewer();
  MessageLog.resultsWritten = 0;
  gui::removeWindow(WidgetIds.viewerWindow);
  TaskPaths.taskPath.blank();
  TaskPaths.notWritten = 0;
  // The user chose to drop the task: nothing of it is left to save.
  MessageLog.inputModified = 0;
  clearUndoHistory();
  clearTaskPictureAndHelp();
  // Nothing of the deleted task stays on its pages: they show what a failed
  // read leaves, the initial values greyed, with no name, text or points.
  resetTaskData();
  MessageLog.inputModified = 0;
  blankTaskPages();
  showTaskStatusText("", "");
  setMainWindowTitle("", WidgetIds.masterWindow);
  resetMessageList(1);
}
