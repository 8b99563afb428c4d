/*
 * Moves the whole task between the input pages and the task records, and switches the widgets that
 * only make sense with an open task. The widget switches share one fixed list from
 * collectTaskWidgets, whose zero slots every loop skips; setInputWhileRunWaits leaves the
 * calculation page out of that list and adds the menu bar, the toolbars and the graphics editor
 * window. Loading fills the texts, the pages and the RTF dialog first, then refreshes table
 * shading, widget states and the active widget. readEveryInputPage runs every page reader before
 * it rebuilds the layer tables, the XK list and the wall outline. The footer lines are put
 * together as one RTF string and shown in the footer window.
 */
#include "input/tasks/task_transfer.h"

#include <string>

#include "input/layers/layer_editing.h"
#include "input/layers/layer_tables.h"
#include "input/layers/xk_list.h"
#include "input/page_states/calculation_frame.h"
#include "input/page_states/widget_states.h"
#include "input/rows/row_shading.h"
#include "input/task_widgets.h"
#include "input/tracking/undo_buffer.h"
#include "input/wall/element_rows.h"
#include "kit/gui/controls.h"
#include "kit/settings/registry.h"
#include "model/outline/wall_outline.h"
#include "model/records/editing_state.h"
#include "model/records/settings_records.h"
#include "model/records/shell_state.h"
#include "model/settings/registry_settings.h"
#include "input/layers/point_tables.h"
#include "input/loads/load_tables.h"
#include "input/settings/calculation_settings_page.h"
#include "input/settings/output_options_page.h"
#include "input/tracking/tracked_readers.h"
#include "input/wall/catalogue_page.h"
#include "input/wall/wall_geometry_page.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

// Size of the fixed list: the initialiser below holds exactly 40 ids, the last three being zero.
constexpr int kTaskWidgetCount = 40;
// A track value other than 1, so the tracked reader copies the text without comparing: no undo
// entry and no modified flag.
constexpr int kTrackingOff = 0;

// The widgets in the order the menu, the toolbars and the pages show them
// ("para" stands on two toolbars and is listed twice, as the program always
// did). The three help-pane headings are labels and stay as they are.
void collectTaskWidgets(int (&ids)[kTaskWidgetCount]) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const int list[kTaskWidgetCount] = {
      c.saveTaskEntry, c.saveTaskAsEntry, c.exportTaskEntry, c.showResultsEntry, c.printResultsEntry,
      c.parallelShiftEntry, c.graphicsEditorEntry, c.testInputEntry,
      c.saveTaskIcon, c.saveTaskAsIcon, c.deleteTaskIcon, c.parallelShiftIcon, w.exportButton, c.inputListingIcon,
      c.wordIcon, c.printResultsIcon, c.copyIcon, c.pasteIcon, c.deleteIcon, c.parallelShiftIcon,
      c.graphicsEditorIcon, c.testInputIcon, c.cutIcon,
      c.textsPage, w.wallPage, w.layersPage, w.loadsPage, c.checksPage, w.outputPage, p.listsPage,
      p.calculationPage,
      w.textsHeading, c.generalTextTable, c.insertTextLineButton, c.deleteTextLineButton, w.projectNameLabel,
      c.projectNameEntry,
      0, 0, 0};
  // Copied element by element because a C array cannot be assigned as a whole.
  for (int i = 0; i < kTaskWidgetCount; ++i) ids[i] = list[i];
}

// Every status is set first and the input tab box is redrawn once at the end.
void setTaskWidgetStatus(int status) {
  int ids[kTaskWidgetCount];
  collectTaskWidgets(ids);
  for (int id : ids)
    if (id != 0) gui::setWidgetStatus(id, status);
  gui::drawWidget(CallbackWidgetIds.inputTabBox);
}

}  // namespace

// Leaves the undo button alone; its status stays as pushUndoEntry and undoLastChange last set it.
void enableTaskWidgets() { setTaskWidgetStatus(1); }

void setInputWhileRunWaits(int status) {
  int ids[kTaskWidgetCount];
  collectTaskWidgets(ids);
  for (int id : ids)
    if (id != 0 && id != PageWidgetIds.calculationPage) gui::setWidgetStatus(id, status);
  // The menus and the toolbars as a whole: the wait drops their commands.
  const WidgetIdsRecord& w = WidgetIds;
  // A bar id of 0 is skipped like the list's empty slots; the graphics editor window below is set
  // without that check.
  for (int bar : {w.menuBar, w.toolBar1, w.toolBar4, w.toolBar5, w.toolBar7})
    if (bar != 0) gui::setWidgetStatus(bar, status);
  gui::setWidgetStatus(w.graphicsEditorWindow, status);
  gui::drawWidget(CallbackWidgetIds.inputTabBox);
}

void disableTaskWidgets() {
  setTaskWidgetStatus(0);
  disableUndoCommand();  // without a task there is nothing to take back
}

void blankTaskPages() {
  gui::setTextSetting(CallbackWidgetIds.projectNameEntry, "");
  // Only the widgets are emptied: TaskTexts keeps its content until something reads the pages
  // back.
  for (int r = 1; r <= kGeneralLineCount; ++r) gui::clearArrayCell(CallbackWidgetIds.generalTextTable, 1, r);
  clearPointTables();
}

// The project name goes through the tracked reader, untracked. The general lines bypass it and are
// read straight from column 1 of the table. A row is written only when enqCellSetting reports
// success, so a failed query keeps that line's old text. The numeric part of the cell is
// discarded.
void readTaskTexts() {
  readTextFieldTracked(CallbackWidgetIds.projectNameEntry, TaskTexts.projectName, kTrackingOff);
  for (int r = 1; r <= kGeneralLineCount; ++r) {
    float number = 0;
    std::string text;
    if (gui::enqCellSetting(CallbackWidgetIds.generalTextTable, 1, r, number, text))
      TaskTexts.generalLines[r] = text;
  }
}

void collectInputBeforeSave() {
  readTaskTexts();
  readWallGeometryPage();
  readCatalogueTable();
  readLayerInputPages();
  readGroundLoadTables();
  readWallLoadTables();
  readCalculationSettingsPage();
  readOutputOptionsPage();
}

namespace {

// Highest table kind that is refreshed; the loop runs from 0 through it inclusive, which makes 21
// calls.
constexpr int kTableKinds = 20;
constexpr int kClearActiveWidget = 9;
constexpr int kFirstFooterWidth = 112;
constexpr int kFooterWidth = 119;

void loadTaskTexts() {
  const int entry = CallbackWidgetIds.projectNameEntry;
  // Each widget first receives 80 blanks and then the record's text; the second write is the one
  // the widget keeps.
  gui::setTextSetting(entry, std::string(80, ' '));
  gui::setTextSetting(entry, TaskTexts.projectName.str());
  const int table = CallbackWidgetIds.generalTextTable;
  for (int r = 1; r <= kGeneralLineCount; ++r) {
    gui::setCellText(table, 1, r, std::string(80, ' '));
    gui::setCellText(table, 1, r, TaskTexts.generalLines[r].str());
  }
}

// "RtfCommand" 0: the desktop's program (toggle on, the two commands greyed);
// 1: the user's commands (toggle off, editable); anything else leaves the
// toggle as it is, and the commands follow it.
void loadRtfProgramsIntoDialog() {
  FixedText<512> command;
  // Blanked first so that, without an RtfCommand setting, the tests below see the blanked buffer
  // rather than leftover content.
  command.blank();
  gfx::enqRegistryValue(settingsKey::kRoot, settingsKey::kKey, "RtfCommand", command.c, 512);
  // The open and print commands are read straight into RegistryFolders, so the records hold them
  // before the dialog shows them.
  gfx::enqRegistryValue(settingsKey::kRoot, settingsKey::kKey, "RtfOpen", RegistryFolders.rtfOpenCommand.c, 512);
  gfx::enqRegistryValue(settingsKey::kRoot, settingsKey::kKey, "RtfPrnt", RegistryFolders.rtfPrintCommand.c, 512);
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const char first = command.c[0];
  if (first == '0') gui::setToggleSwitch(c.rtfStandardToggle, 1);
  if (first == '1') gui::setToggleSwitch(c.rtfStandardToggle, 0);
  gui::setTextSetting(c.rtfOpenEntry, RegistryFolders.rtfOpenCommand.str());
  gui::setTextSetting(c.rtfPrintEntry, RegistryFolders.rtfPrintCommand.str());
  // The commands take typing only while the standard program is not used;
  // without the setting (a first start) the toggle keeps its built state.
  const int status = gui::enqToggleSwitch(c.rtfStandardToggle) == 1 ? 0 : 1;
  for (int widget : {WidgetIds.rtfOpenLabel, WidgetIds.rtfPrintLabel, c.rtfOpenEntry, c.rtfPrintEntry})
    gui::setWidgetStatus(widget, status);
  // The entries are redrawn only when they become editable, that is when the toggle is off.
  if (status == 1) {
    gui::drawWidget(c.rtfOpenEntry);
    gui::drawWidget(c.rtfPrintEntry);
  }
}

}  // namespace

// mode is passed on only to loadTaskIntoWidgets. The shading, widget-state and active-widget steps
// run after every page is filled, so they see the loaded content.
void loadWholeTaskIntoWidgets(int mode) {
  loadTaskTexts();
  loadTaskIntoWidgets(mode);
  loadRtfProgramsIntoDialog();
  for (int kind = 0; kind <= kTableKinds; ++kind) refreshInputTableRows(kind);
  updateInputWidgetStates(0);
  onLayerTableEvent(0, kClearActiveWidget);
}

void readEveryInputPage() {
  readWallGeometryPage();
  readElementRowTable();
  readCatalogueTable();
  readLayerInputPages();
  // undoLastChange sets undoRunning around its call of this hook. Only in that case does the
  // selected layer page get status 2 and table kind 3 get refreshed.
  if (UndoBuffer.undoRunning == 1) {
    const int layer = ProgramControl.currentSelection;
    // The selection is checked against 1..kSoilLayerPageCount before it indexes layerPages, so a
    // selection of 0 or one past the pages changes nothing.
    if (layer > 0 && layer <= kSoilLayerPageCount) gui::setWidgetStatus(WidgetIds.layerPages[layer], 2);
    refreshInputTableRows(3);
  }
  readGroundLoadTables();
  readWallLoadTables();
  readCalculationSettingsPage();
  readOutputOptionsPage();
  // The derived structures are rebuilt only after every page reader has stored its records.
  fillLayerTables(0);
  rebuildXkList(0);
  buildWallOutline();
  clearCalculationPicture();
}

std::string footerLinesDocument() {
  // n is footerLineCount capped at kFooterLineCount; a count of 0 or less gives an empty string.
  const int n = UiState.footerLineCount < kFooterLineCount ? UiState.footerLineCount : kFooterLineCount;
  std::string document;
  for (int k = 1; k <= n; ++k) {
    const int width = k == 1 ? kFirstFooterWidth : kFooterWidth;
    std::string line(FooterLines.lines[k].view().substr(0, width));
    // Example with two lines A and B: "{\rtf1 {A\par } {B\par }}". The first group opens the
    // document, and the closing brace follows only the last line. With one line the result is
    // "{\rtf1 {A\par }}".
    document += (k == 1 ? "{\\rtf1 {" : "{") + line + "\\par }";
    document += k == n ? '}' : ' ';
  }
  return document;
}

void showFooterLinesInWindow() {
  // Returning here keeps the window's text; footerLinesDocument itself would return an empty
  // string.
  if (UiState.footerLineCount <= 0) return;
  gui::setTextSetting(WidgetIds.footerText, footerLinesDocument());
}
