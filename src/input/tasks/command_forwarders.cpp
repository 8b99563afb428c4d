#include "input/tasks/command_forwarders.h"

#include "input/grapheditor/graphics_editor.h"
#include "input/page_states/page_switching.h"
#include "input/tasks/compute_command.h"
#include "input/tasks/recent_tasks.h"
#include "input/tasks/task_file_commands.h"
#include "input/tasks/task_transfer.h"
#include "input/tasks/text_commands.h"
#include "input/tasks/undo_command.h"
#include "kit/gui/widgets.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"

namespace {
constexpr int kFrontStatus = 2;
// The page "Texte" in front after a task command. With a task open it shows
// that page's help, sketch and view; with none (deleted, or a failed open)
// the pane and frames stay as the command cleared them.
void showTextsPage() {
  gui::setWidgetStatus(CallbackWidgetIds.textsPage, kFrontStatus);
  // No page of this task has been entered: the next page change checks
  // nothing (it checked the page left before the command, with a box the
  // user did not ask for, and brought that page forward over the one
  // clicked).
  WindowSettings.currentMainTab = 0;
  if (!TaskPaths.taskPath.isBlank()) showEnteredPage(CallbackWidgetIds.textsPage);
}
}  // namespace

// A command that was not carried out (cancelled) leaves the page in front.
// The commands that replace the task leave the graphics editor first.
void onNewTask() {
  leaveGraphicsEditor();
  if (createNewTask()) showTextsPage();
}

void onOpenTask(int mode) {
  leaveGraphicsEditor();
  if (openTask(mode))
    showTextsPage();
  else if (TaskPaths.taskPath.isBlank())
    WindowSettings.currentMainTab = 0;  // a failed open closed the task
}

void onSaveTask() {
  const FixedText<80> name = TaskTexts.projectName;
  saveTask();
  TaskTexts.projectName = name;
}

void onSaveTaskAs() { saveTaskAs(); }

void onDeleteTask() {
  leaveGraphicsEditor();
  deleteTask();
  showTextsPage();
  if (TaskPaths.taskPath.isBlank()) disableTaskWidgets();
}

void onComputeTask() { computeTask(); }

void onEmptyMenuEntry() {}

void onOpenRecentTaskFromDialog(int entry) {
  leaveGraphicsEditor();
  if (openRecentTaskFromDialog(entry)) showTextsPage();
}

void onOpenRecentTaskFromPanel(int entry) {
  if (entry > 0) leaveGraphicsEditor();  // entry 0 is the switch of the full paths
  if (openRecentTaskFromPanel(entry)) showTextsPage();
}

void installTaskCommands() {
  InputHandlerTable& h = inputHandlers;
  h.onNewTask = &onNewTask;
  h.onOpenTask = &onOpenTask;
  h.onSaveTask = &onSaveTask;
  h.onSaveTaskAs = &onSaveTaskAs;
  h.onDeleteTask = &onDeleteTask;
  h.onComputeTask = &onComputeTask;
  h.onEmptyMenuEntry = &onEmptyMenuEntry;
  h.onOpenRecentTaskFromDialog = &onOpenRecentTaskFromDialog;
  h.onOpenRecentTaskFromPanel = &onOpenRecentTaskFromPanel;
  h.undoLastChange = &undoLastChange;
  h.onEditGeneralText = &editGeneralText;
  h.onEditProjectText = &editProjectText;
  h.readPauseAfterGraphicsToggle = &readPauseAfterGraphicsToggle;
  h.readRecentTaskList = &readRecentTaskList;
  h.rebuildRecentTaskTree = &rebuildRecentTaskTree;
  // Start-up greys the task widgets until a task is opened or made;
  // deleting the open task greys them again (onDeleteTask).
  h.disableTaskWidgets = &disableTaskWidgets;
  // The whole task between the records and the pages, composed of the
  // pages' own loaders and readers.
  taskUiHooks.loadTaskIntoWidgets = &loadWholeTaskIntoWidgets;
  taskUiHooks.readAllInputPages = &readEveryInputPage;
  taskUiHooks.showFooterLinesRtf = &showFooterLinesInWindow;
}
