// Start-up of the program, one pass of the main loop, the command line and
// the ends of the program.
#include <cstdlib>
#include <string>

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "draw/frame_services.h"
#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/application.h"
#include "kit/gui/boxes.h"
#include "kit/gui/box_count.h"
#include "kit/gui/entries.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/defaults/task_defaults.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "report/calculation_run.h"
#include "views/batch_results.h"
#include "shell/command_line.h"
#include "shell/dialog_windows.h"
#include "shell/help_pane.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/main_window.h"
#include "shell/save_question.h"
#include "shell/window_placement.h"
#include "slope/scratch_file.h"

// The single record of the loop. startUpMainProgram resets it to zero values before anything else
// runs, so every icon state starts at kIconIdle and stopRequested and exitCode start at 0.
MainLoopStateRecord MainLoopState;

namespace {

using H = InputHandlerTable;

// Stream slots of the files (only distinct numbers matter).
constexpr int kTaskUnit = 10;
constexpr int kReportUnit = 12;
constexpr int kScratchUnit = 13;
constexpr int kPictureUnit = 14;
constexpr int kViewerUnit = 20;
constexpr int kStartFontSize = 8;  // until the settings say otherwise

// Sets the SSE control flag so that results too small to be normal become zero. On builds without
// SSE it does nothing. It runs before any library or window is started.
void flushDenormalsToZero() {
#if defined(__SSE__) || defined(__x86_64__)
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
#endif
}

// Reads the frame identifiers from GraphicsFrames and the "GOK, GW" page from helpPaneIds[1], so
// it must run after buildMainWindow has filled them. The graphics editor frame is read from
// GraphicsFrames in the same way.
void setStartValues() {
  ProgramControl.taskUnit = kTaskUnit;
  ProgramControl.unitTable.reportUnit = kReportUnit;
  ProgramControl.unitTable.scratchUnit = kScratchUnit;
  ProgramControl.unitTable.pictureUnit = kPictureUnit;
  ProgramControl.unitTable.viewerUnit = kViewerUnit;
  ProgramControl.viewFrameId = GraphicsFrames.viewFrame;
  ProgramControl.sketchFrameId = GraphicsFrames.sketchFrame;
  ProgramControl.unitTable.calcFrameId = GraphicsFrames.calcFrame;
  UiState.editorFrame = GraphicsFrames.editorFrame;
  TaskPaths.taskPath.blank();
  MessageLog.inputModified = 0;
  UiState.widgetFontSize = kStartFontSize;
  UiState.lastInputPage = WorldWindow.helpPaneIds[1];
}

// Called at start-up and again at the start of every pass, so the device size follows any resizing
// of the master window.
void takeMasterWindowSize() {
  const gui::WidgetProp size = gui::enqWidgetProp(WidgetIds.masterWindow);
  ProgramControl.deviceWidth = size.width;
  ProgramControl.deviceHeight = size.height;
}

// Each key's callback value is the base plus the key code, for example Ctrl+C (3) gives 900003.
// runKeyCommands subtracts the base to get the key code back.
void registerKeys() {
  for (int key : {kKeyTab, kKeyCopy, kKeyPaste, kKeyFooter, kKeyUndo})
    gui::defineKeyCallback(key, kKeyValueBase + key);
}

// The keys that reach a command before the command chain.
void runKeyCommands(int value) {
  // A value that is not one of the five key sums reaches the default case, so this switch ignores
  // every other callback value and leaves it to the command chain.
  switch (value - kKeyValueBase) {
    case kKeyTab: callHandler(&H::trackActiveCellFromAction); break;
    // Copy and paste share the extent kept in MainLoopState by reference, so a later paste sees
    // the extent that the last copy left behind.
    case kKeyCopy: callHandler(&H::copyField, MainLoopState.clipboardRows, MainLoopState.clipboardColumns); break;
    case kKeyPaste: callHandler(&H::pasteCells, MainLoopState.clipboardRows, MainLoopState.clipboardColumns); break;
    case kKeyUndo: callHandler(&H::undoLastChange); break;
    // Ctrl+F only redraws the footer window; no handler is involved.
    case kKeyFooter: gui::drawWindow(WidgetIds.footerWindow); break;
    default: break;
  }
}

// A failed run through "-c" names its cause on standard error: when nothing
// did (no error box since `boxesBefore`), the message of a run that ended
// without a word is shown (in batch mode its box goes to standard error).
void nameUnnamedFailure(int boxesBefore) {
  // If the count of error boxes changed since `boxesBefore`, a box has already named the cause,
  // and no second message is added.
  if (gui::errorBoxesShown() != boxesBefore) return;
  ShownMessages.displayOn = 1;
  // Turns the display back on and switches to interactive output mode so that the message is
  // reported. The run's end state is passed as the message's number.
  ProgramControl.unitTable.outputMode = kOutputInteractive;
  reportMessageInt(kMsgRunFailedUnnamed, CalculationRun.endState);
}

// A task counts as open only when a path is set and the program state is not the error state.
bool taskIsOpen() { return !TaskPaths.taskPath.isBlank() && ProgramControl.programState != kStateError; }

}  // namespace

void handleCommandLine() {
  // The task is refused as too long in any of three cases: the parser says so, start-up had to cut
  // the argument, or the absolute path does not fit the fixed buffer of TaskPaths.taskPath.
  const CommandLineRequest request = parseCommandLineArgument(MainLoopState.commandLineArgument.trimmed());
  const std::string path = request.pathTooLong ? std::string() : absoluteTaskPath(request.taskPath);
  const bool tooLong = request.pathTooLong || MainLoopState.commandLineTooLong == 1 ||
                       path.size() > sizeof(TaskPaths.taskPath.c);
  // Both are blanked before anything else, so the argument is handled only once and a refused or
  // failed open leaves no path behind.
  MainLoopState.commandLineArgument.blank();
  TaskPaths.taskPath.blank();
  // The count of error boxes before the open; nameUnnamedFailure compares against it later.
  const int boxesBefore = gui::errorBoxesShown();
  // The batch mode is only overwritten when the argument asked for one, so an interactive argument
  // keeps the mode already set.
  if (request.batchMode != kInteractive) WindowSettings.batchMode = request.batchMode;
  bool opened = false;
  if (tooLong) {
    // Shown, also when the new task made the messages silent.
    ShownMessages.displayOn = 1;
    ShownMessages.shownCount = 0;
    reportMessage(kTaskPathTooLongMessage);
  } else {
    // Mode 1 tells the open handler to use the path now held in TaskPaths instead of a file
    // browser. The state is reset first, so taskIsOpen only sees an error raised by this open.
    TaskPaths.taskPath = path;
    ProgramControl.programState = kStateOk;
    callHandler(&H::onOpenTask, 1);
    opened = taskIsOpen();
  }
  // An interactive argument ends here, with the task opened or the message shown.
  if (request.batchMode == kInteractive) return;
  // A task that could not be read is not computed: the calculate command
  // would ask for one in a file browser.
  bool computed = false;
  if (opened) {
    ProgramControl.programState = kStateOk;
    callHandler(&H::onComputeTask);
    computed = ProgramControl.programState != kStateError;
  }
  // The status is worked out in an order of precedence. A failed open or compute gives
  // kExitFailed. After that, kExitCheckNotComputed and then kExitValueTooWide can only replace
  // kExitCalculated. Example: if checks were not computed and a value was also too wide, the
  // result is kExitCheckNotComputed.
  if (request.batchMode == kBatchAndEnd) {
    int status = opened && computed ? kExitCalculated : kExitFailed;
    if (status == kExitCalculated && CalculationRun.checksNotComputed == 1) status = kExitCheckNotComputed;
    if (status == kExitCalculated && CalculationRun.batchLineWritten == 1 &&
        (!batchFieldsTooWide().empty() || CalculationRun.reportFieldsTooWide > 0))
      status = kExitValueTooWide;
    if (status == kExitFailed) nameUnnamedFailure(boxesBefore);
    // Ends at once, without the save question and without closing the libraries.
    stopProgramAtOnce(status);
  }
}

// Order matters here: the windows are built before setStartValues reads their frame identifiers,
// and the command line is stored last for the loop's first pass.
void startUpMainProgram(const std::string& argument) {
  MainLoopState = MainLoopStateRecord{};
  flushDenormalsToZero();
  // Default placement values. After loadWindowPlacement, these four values set the master window's
  // placement further down.
  int x = 48, y = 158, width = 1022, height = 643;
  loadWindowPlacement(x, y, width, height);
  gfx::openGino();
  gfx::oglWin();
  gui::initializeMenu();
  gui::defineGuiGrid(36, 27);
  gui::setGuiGridMode(0);

  buildMainWindow();
  buildStartUpWindows();
  callHandler(&H::buildGraphicsEditorDialog);
  defineStandardColours();
  buildRtfCommandDialog();
  UndoBuffer.undoButton = CallbackWidgetIds.undoIcon;
  gui::WidgetProp placement;
  placement.x = x;
  placement.y = y;
  placement.width = width;
  placement.height = height;
  gui::setWidgetProp(WidgetIds.masterWindow, placement);
  callHandler(&H::buildLayerPages);
  callHandler(&H::refreshInputTableRows, 0);
  // The two windows get fixed callback values instead of their identifiers.
  gui::defineCallback(WidgetIds.masterWindow, kMasterWindowValue);
  gui::defineCallback(WidgetIds.viewerWindow, kViewerWindowValue);
  setProgramVersionText();
  setStartValues();

  resetTaskData();
  // A positive program state means the task defaults could not be set. The shutdown runs with exit
  // status 1, and the rest of start-up is skipped.
  if (ProgramControl.programState > 0) {
    runShutdownSequence();
    MainLoopState.exitCode = 1;
    return;
  }
  activateGraphicsFrame(GraphicsFrames.sketchFrame, 2);
  callHandler(&H::readRecentTaskList);
  applyWindowType(WidgetIds.masterWindow);
  gui::manage(WidgetIds.masterWindow);
  // The help pane's text entry can only be created here, once the master window is managed.
  WorldWindow.helpPaneIds[3] = createHelpTextEntry(WorldWindow.helpPaneIds[2]);
  registerKeys();
  callHandler(&H::buildLiveLoadChoiceCells);
  callHandler(&H::disableTaskWidgets);

  // An argument longer than the capacity is cut to fit and flagged, so handleCommandLine refuses
  // it as too long instead of opening a shortened path.
  if (argument.size() > kCommandLineCapacity) {
    MainLoopState.commandLineTooLong = 1;
    MainLoopState.commandLineArgument = std::string_view(argument).substr(0, kCommandLineCapacity);
  } else {
    MainLoopState.commandLineArgument = argument;
  }
  // Clears callbacks already queued, then posts a plain event and a resize event for the master
  // window. The loop's first passes therefore lay the window out before any user event.
  gui::flushCallbackQueue();
  gui::postCallback(WidgetIds.masterWindow, 0, 0, 0, 0);
  gui::postCallback(WidgetIds.masterWindow, gui::kIndicatorResized, 0, 0, 0);
  takeMasterWindowSize();
}

// Order of a pass: key commands, then the command chain, then the later steps. If a command ended
// the program, the later steps are skipped.
void runMainLoopPass() {
  const int value = gui::action();
  CallbackWidgetIds.lastAction = value;
  takeMasterWindowSize();
  runKeyCommands(value);
  dispatchCommand(value);
  if (MainLoopState.stopRequested) return;
  runPostActionSteps(value);
}

int runMainProgram(const std::string& argument) {
  startUpMainProgram(argument);
  while (!MainLoopState.stopRequested) runMainLoopPass();
  return MainLoopState.exitCode;
}

// Unlike runShutdownSequence, this does not ask to save and does not close the menu, device or
// graphics library.
void stopProgramAtOnce(int exitCode) {
  closeSlipCircleScratchFile();
  MainLoopState.exitCode = exitCode;
  MainLoopState.stopRequested = 1;
}

void runShutdownSequence() {
  // Input the disk does not hold keeps the program open unless the user
  // lets it go ("Nein") or it is saved: "Abbrechen", a save that failed and
  // a save whose browser was cancelled go back to the window.
  if (inputNotOnDisk()) {
    const int answer = askToSaveInput();
    if (answer == gui::kAnswerCancel) return;
    if (answer == gui::kAnswerYes) {
      callHandler(&H::onSaveTask);
      // A second check after the save: if the input is still not on disk, the save failed or its
      // browser was cancelled, and the window stays open.
      if (inputNotOnDisk()) return;
    }
  }
  // The shutdown order is the scratch file, then the menu, then the graphics device, then the
  // graphics library, and only then the end mark.
  closeSlipCircleScratchFile();
  gui::closeMenu();
  gfx::closeDevice();
  gfx::closeGino();
  MainLoopState.stopRequested = 1;
}
