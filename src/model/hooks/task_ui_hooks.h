// What the task model asks of the later subsystems (the views, the input pages,
// the application shell, the drawing toolkit and the calculation run): filling
// widgets, drawing the system, starting the run. The model library comes first
// in the link order and cannot call them directly; each subsystem puts its
// routines into these hooks when it starts (its install routine). A hook that
// nobody set does nothing, which is what batch runs and the model's own tests
// get.
#pragma once

struct TaskUiHooks {
  // Input pages.
  void (*refreshElementChoiceList)() = nullptr;                 // the wall page's element list from ElementCatalogueNames
  void (*applyFontToAllWidgets)(int sizeChange) = nullptr;        // font of UiState and WidgetFont to every widget
  void (*loadTaskIntoWidgets)(int mode) = nullptr;              // 0 from the defaults, 1 a read or new task
  void (*readAllInputPages)() = nullptr;                        // widgets back into the records
  void (*fillDesignSituationCombo)(int kind, int fromTask) = nullptr;
  void (*showFooterLinesRtf)() = nullptr;                       // the footer window's text from FooterLines
  void (*showHelpText)(const char* key) = nullptr;              // a "[HELP ...]" section in the help pane
  void (*showHelpSketch)(int number, int variant) = nullptr;
  void (*rebuildXkList)(int mode) = nullptr;                    // the x-position list of the page "Listen"
  void (*refreshInputTableRows)(int kind) = nullptr;            // used rows of the input tables (3 the layer polygons)
  // The layer tables shown again from the boundaries in SoilLayers, after a
  // check repaired them or put the typed ones back
  // (input/layers/layer_tables_shown.h).
  void (*showBoundariesInLayerTables)() = nullptr;
  // Drawing toolkit.
  void (*initGraphicsStyle)() = nullptr;                        // palette and drawing style
  // Views.
  void (*drawSystemView)() = nullptr;
  // Application shell.
  void (*deriveProjectNameFromPath)(char* name, int length) = nullptr;
  void (*eraseReportTree)() = nullptr;                          // the report tree's entries 1..count
  void (*removeFooterLinesWindow)() = nullptr;                  // hides the "Fußzeilen" window
  void (*disableUndoCommand)() = nullptr;
  void (*placeInputResultsViewer)(int viewerWindow) = nullptr;  // the viewer on the screen, laid out
  // Calculation run: the "Start Berechnung" button, the viewer window, its
  // rich-text entry and contents tree (0 for a widget that does not exist).
  void (*runCalculation)(int startButton, int viewerWindow, int viewerText, int viewerTree) = nullptr;
};

extern TaskUiHooks taskUiHooks;

// Calls a hook when it is set: callHook(&TaskUiHooks::drawSystemView).
template <class Fn, class... Args>
void callHook(Fn TaskUiHooks::*hook, Args... args) {
  if (taskUiHooks.*hook) (taskUiHooks.*hook)(args...);
}
