// test-timeout: 300
// Faults the edit sequences (edit_sequences_test.cpp) found, each through the
// program's real start-up and real events on an example task: an edit or a
// page turn that changed what the user did not touch, or that undo could not
// take back.
#include <cmath>
#include <string>

#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "kit/base/cp1252.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "model/methods/slope_methods.h"
#include "model/records/editing_state.h"
#include "model/methods/slope_methods.h"
#include "model/records/load_tables.h"
#include "model/records/partial_factors.h"
#include "input/settings/calculation_settings_page.h"

namespace tasktest {
namespace {

class EditFaults : public TaskCommands {
 protected:
  void openExample(const std::string& name) {
    const std::string dir = folder("fehler");
    fs::copy_file(example(name), dir + "/" + name, fs::copy_options::overwrite_existing);
    openFromMenu(dir + "/" + name);
    ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/" + name);
  }

  // The task in memory is `image`, every field the task file stores.
  static void expectTask(const taskimage::Image& image) {
    const auto d = taskimage::differences(image, taskimage::current());
    EXPECT_TRUE(d.empty()) << taskimage::describe(d);
  }

  // "Aufgabe speichern", then the task opened again from its file.
  void saveAndReopen() {
    post(CallbackWidgetIds.saveTaskIcon);
    openFromMenu(TaskPaths.taskPath.str());
  }

  // Types a line load (x 5, value 10) into the row after the line loads on
  // their page; `row` is that row.
  static void typeLineLoadAfterTheList(int& row) {
    const int table = CallbackWidgetIds.lineLoadTable;
    ASSERT_TRUE(showPageOf(table));
    row = LoadTables.lineLoadCount + 1;
    ASSERT_LE(row, kLineLoadChoiceRows);
    typeIntoTableCell(table, row, 1, "5");
    typeIntoTableCell(table, row, 2, "10");
  }

  // On a list of `rows` rows kept in `count`: the second row below the list
  // (grey) takes no typing, the row right below it takes `next` and the
  // list grows by that row.
  static void expectOnlyTheNextRowTakesTyping(int table, int rows, const int& count, const char* grey,
                                              const char* next) {
    ASSERT_TRUE(showPageOf(table));
    typeIntoTableCell(table, rows + 2, 1, grey);
    typeIntoTableCell(table, rows + 1, 1, next);
    EXPECT_EQ(count, rows + 1);
    EXPECT_EQ(cellValueOf(table, 1, rows + 2), 0.0f);
  }
};

// A line typed into the general text is in the task when Return ends the
// typing (not only when the user moves to another line), so that the next
// undo takes that line back and not the edit before it.
TEST_F(EditFaults, ALineOfTheGeneralTextCountsAtReturnAndUndoTakesItBack) {
  openExample("beispiel.lmv");
  const int table = CallbackWidgetIds.generalTextTable;
  ASSERT_TRUE(showPageOf(table));
  const std::string line3 = TaskTexts.generalLines[3].str();
  typeIntoTableCell(table, 3, 1, "die dritte Zeile");
  typeIntoTableCell(table, 4, 1, "eine neue Zeile");
  EXPECT_EQ(TaskTexts.generalLines[4].trimmed(), "eine neue Zeile");
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_TRUE(TaskTexts.generalLines[4].isBlank()) << TaskTexts.generalLines[4].str();
  EXPECT_EQ(TaskTexts.generalLines[3].trimmed(), "die dritte Zeile");
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(TaskTexts.generalLines[3].str(), line3);
}

// The page cuts a line typed longer than it takes; a longer line that came
// with the task file (the layered example's first line has 68 characters)
// stays as it is when another line is typed.
TEST_F(EditFaults, ALongLineFromTheFileStaysWholeWhenAnotherLineIsTyped) {
  openExample("schichten-grundwasser-lasten.lmv");
  const std::string first(TaskTexts.generalLines[1].trimmed());
  ASSERT_GT(first.size(), static_cast<size_t>(kGeneralLineEditable));
  const int table = CallbackWidgetIds.generalTextTable;
  ASSERT_TRUE(showPageOf(table));
  boxes.clear();
  typeIntoTableCell(table, 5, 1, "eine Zeile");
  EXPECT_EQ(TaskTexts.generalLines[1].trimmed(), first);
  EXPECT_EQ(TaskTexts.generalLines[5].trimmed(), "eine Zeile");
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  // A line typed too long is cut, with the box.
  const std::string tooLong(70, 'x');
  typeIntoTableCell(table, 6, 1, tooLong);
  EXPECT_EQ(TaskTexts.generalLines[6].trimmed(), tooLong.substr(0, kGeneralLineEditable));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Eingabefehler");
  EXPECT_EQ(TaskTexts.generalLines[1].trimmed(), first);
}

// Turning the pages checks the input and says what is wrong; it changes
// nothing of the task. Before, the check of the page left made its repairs
// for a calculation in the task: a unit weight typed as 0 became 0.001
// (and undo then gave back neither), the single wall inclination took the
// last section's angle, the variable-load switch went off.
TEST_F(EditFaults, TurningThePagesChangesNothingOfTheTask) {
  openExample("schichten-grundwasser-lasten.lmv");
  const taskimage::Image opened = taskimage::current();
  const float unitWeight = SoilLayers.parameters(1, kSoilGam);
  ASSERT_NE(unitWeight, 0.0f);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.wallInclinationTable));
  typeIntoTableCell(CallbackWidgetIds.wallInclinationTable, 1, 2, "7,5");
  ASSERT_EQ(WallElements.sectionAngle[1], 7.5f);
  ASSERT_TRUE(showPageOf(PageWidgetIds.layerPropertyEntries(1, 1)));
  typeInto(PageWidgetIds.layerPropertyEntries(1, 1), "0");
  ASSERT_EQ(SoilLayers.parameters(1, kSoilGam), 0.0f);
  const taskimage::Image before = taskimage::current();
  const int entries = UndoBuffer.entryCount;
  const int pages[] = {CallbackWidgetIds.generalTextTable, CallbackWidgetIds.groundLineTable,
                       CallbackWidgetIds.lineLoadTable,    CallbackWidgetIds.windLoadTable,
                       CallbackWidgetIds.stripDivisorEntry, CallbackWidgetIds.wallDataToggle,
                       CallbackWidgetIds.layerNameTable,   CallbackWidgetIds.elementRowTable,
                       PageWidgetIds.layerPolygonTables[2]};
  for (int widget : pages) {
    ASSERT_TRUE(showPageOf(widget));
    const auto d = taskimage::differences(before, taskimage::current());
    ASSERT_TRUE(d.empty()) << taskimage::describe(d);
  }
  EXPECT_EQ(UndoBuffer.entryCount, entries);
  // Undo takes the unit weight back exactly, then the inclination.
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilGam), unitWeight);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  expectTask(opened);
}

// Undo gives back what the task held, not what the page showed of it: the
// layered example's second layer has a wall friction angle of 0.0001 degrees
// (shown as 0,00); deleting the layer and undoing it gives it back exactly.
TEST_F(EditFaults, UndoGivesBackAValueThePageShowsRounded) {
  openExample("schichten-grundwasser-lasten.lmv");
  ASSERT_EQ(SoilLayers.layerCount, 2);
  ASSERT_EQ(SoilLayers.parameters(2, kSoilDel0), 0.0001f);
  const taskimage::Image before = taskimage::current();
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.layerNameTable));
  selectRow(CallbackWidgetIds.layerNameTable, 2);
  clickButton(CallbackWidgetIds.deleteLayerButton);
  ASSERT_EQ(SoilLayers.layerCount, 1);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  expectTask(before);
}

// A force typed into a point load at x = 0, y = 0 is a load: it is in the
// task as the table shows it. Before, the row did not count, every reading
// of the page recorded an undo entry for it, and the next undo took back
// such an entry instead of the switch clicked just before.
TEST_F(EditFaults, AForceTypedAtTheOriginIsALoadAndUndoTakesBackTheLastEdit) {
  openExample("beispiel.lmv");
  ASSERT_EQ(LoadTables.wallLoadCount, 0);
  const int table = CallbackWidgetIds.wallPointLoadTable;
  ASSERT_TRUE(showPageOf(table));
  typeIntoTableCell(table, 1, 3, "22,74");
  EXPECT_EQ(LoadTables.wallLoadCount, 1);
  EXPECT_FLOAT_EQ(LoadTables.wallLoadForce(1, kLoadH), 22.74f);
  EXPECT_EQ(CalcOptions.wallLoadsOn, kYes);
  const int overturning = CalcOptions.overturningCheckOn;
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.overturningCheckToggle));
  clickButton(CallbackWidgetIds.overturningCheckToggle);
  ASSERT_NE(CalcOptions.overturningCheckOn, overturning);
  ASSERT_TRUE(showPageOf(table));
  typeIntoTableCell(table, 3, 3, "5");  // a grey spare row: nothing
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(CalcOptions.overturningCheckOn, overturning);
  EXPECT_FLOAT_EQ(LoadTables.wallLoadForce(1, kLoadH), 22.74f);
}

// The grey spare rows of the element rows and of the inclination sections
// take no typing (as those of the load tables), and an element row refuses
// a text. Before, a value typed into a grey spare row stood there unseen and
// became a row once the rows above it were filled, and "abc" was taken as
// an element count of 0, which ended the rows there.
TEST_F(EditFaults, SpareRowsOfTheWallTablesTakeNoTypingAndElementRowsTakeNumbersOnly) {
  openExample("beispiel.lmv");
  const int elements = CallbackWidgetIds.elementRowTable;
  const int rows = WallModel.elementRowCount;
  ASSERT_GE(rows, 2);
  ASSERT_NO_FATAL_FAILURE(expectOnlyTheNextRowTakesTyping(elements, rows, WallModel.elementRowCount, "7", "1"));
  const float width = WallElements.elementRows(2, kRowWidth);
  typeIntoTableCell(elements, 2, kRowWidth, "abc");
  EXPECT_EQ(WallElements.elementRows(2, kRowWidth), width);
  EXPECT_EQ(WallModel.elementRowCount, rows + 1);

  const int sections = CallbackWidgetIds.wallInclinationTable;
  const int n = WallModel.inclinationSectionCount;
  ASSERT_LE(n, 3);
  ASSERT_NO_FATAL_FAILURE(expectOnlyTheNextRowTakesTyping(sections, n, WallModel.inclinationSectionCount, "30", "20"));
}

// A layer started by the first point on its page takes the name and soil
// values its page shows, and "Listen" shows them; a row of "Listen" without
// a layer takes no typing. Before, the layer kept a blank name and zeros
// until some later reading of a layer page took the page's values in
// without the user doing anything there, and a name typed into a grey row
// of "Listen" showed up as the name of the next layer made.
TEST_F(EditFaults, ALayerStartedOnItsPageTakesWhatThePageShows) {
  openExample("beispiel.lmv");
  ASSERT_EQ(SoilLayers.layerCount, 1);
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const int names = CallbackWidgetIds.layerNameTable;
  ASSERT_TRUE(showPageOf(names));
  typeIntoTableCell(names, 2, 1, "Kies");
  EXPECT_TRUE(cellTextOf(names, 1, 2).empty()) << cellTextOf(names, 1, 2);
  ASSERT_TRUE(showPageOf(p.layerNameEntries[2]));
  typeInto(p.layerNameEntries[2], "Ton");
  typeInto(p.layerPropertyEntries(2, kSoilGam), "19,5");
  EXPECT_EQ(SoilLayers.layerCount, 1);
  typeIntoTableCell(p.layerPolygonTables[2], 1, 1, "4");
  ASSERT_EQ(SoilLayers.layerCount, 2);
  EXPECT_EQ(SoilLayers.layerName[2].trimmed(), "Ton");
  EXPECT_EQ(SoilLayers.parameters(2, kSoilGam), 19.5f);
  EXPECT_EQ(cellTextOf(names, 1, 2), "Ton");
  EXPECT_EQ(cellValueOf(CallbackWidgetIds.layerPropertyTable, kSoilGam, 2), 19.5f);
  // One undo takes the layer back, with its name and values.
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(SoilLayers.boundaryPointCount[2], 0);
  EXPECT_EQ(SoilLayers.layerCount, 1);
}

// A value typed into the row after the element rows and undone leaves the
// rows as they were. Before, the reading compared the row after that one
// with what the records held there from the new task made at start-up, and
// undo put that old row back: 5 rows became 7.
TEST_F(EditFaults, UndoOfARowAddedToTheElementRowsBringsNoOldRowBack) {
  openExample("beispiel.lmv");
  const int elements = CallbackWidgetIds.elementRowTable;
  const int rows = WallModel.elementRowCount;
  const taskimage::Image before = taskimage::current();
  ASSERT_TRUE(showPageOf(elements));
  typeIntoTableCell(elements, rows + 1, kRowWeight, "14,33");
  EXPECT_EQ(WallModel.elementRowCount, rows + 1);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(WallModel.elementRowCount, rows);
  EXPECT_EQ(cellValueOf(elements, 1, rows + 2), 0.0f);
  expectTask(before);
}

// A section deleted and then typed anew in its row: undo takes the typing
// back and leaves no section. Before, the deleted section's values stayed
// in the records behind the list, the reading compared the typed row with
// them, and undo brought the deleted section back.
TEST_F(EditFaults, UndoOfASectionTypedAfterADeletionBringsNoDeletedSectionBack) {
  openExample("beispiel.lmv");
  const int sections = CallbackWidgetIds.wallInclinationTable;
  ASSERT_EQ(WallModel.inclinationSectionCount, 1);
  ASSERT_TRUE(showPageOf(sections));
  selectRow(sections, 1);
  clickButton(CallbackWidgetIds.deleteInclinationButton);
  ASSERT_EQ(WallModel.inclinationSectionCount, 0);
  const taskimage::Image deleted = taskimage::current();
  typeIntoTableCell(sections, 1, 2, "16,67");
  EXPECT_EQ(WallModel.inclinationSectionCount, 1);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(WallModel.inclinationSectionCount, 0);
  expectTask(deleted);
}

// The last variable load deleted switches the variant with the variable
// loads off at once, and one undo brings both back. Before, the checks page
// switched it off only at its next reading (some later edit there, or the
// save), without an undo entry.
TEST_F(EditFaults, TheLastVariableLoadGoneSwitchesTheVariantOffUndoably) {
  openExample("beispiel.lmv");
  const int table = CallbackWidgetIds.lineLoadTable;
  int row = 0;
  ASSERT_NO_FATAL_FAILURE(typeLineLoadAfterTheList(row));
  ASSERT_EQ(LoadTables.lineLoadCount, row);
  // Every other load permanent, this one variable.
  for (int r = 1; r < row; ++r)
    if (LoadTables.lineLoadFlag[r] == kVariableLoad) clickButton(PageWidgetIds.lineLoadChoiceCells[r]);
  for (int r = 1; r <= LoadTables.surfaceLoadCount && r <= kSurfaceLoadChoiceRows; ++r)
    ASSERT_NE(LoadTables.surfaceLoadFlag[r], kVariableLoad);
  for (int r = 1; r <= LoadTables.wallLoadCount && r <= kWallLoadChoiceRows; ++r)
    ASSERT_NE(LoadTables.wallLoadFlag[r], kVariableLoad);
  ASSERT_EQ(LoadTables.windLoadCount, 0);
  clickButton(PageWidgetIds.lineLoadChoiceCells[row]);
  ASSERT_EQ(LoadTables.lineLoadFlag[row], kVariableLoad);
  ASSERT_EQ(CalcOptions.variableLoadsOn, kYes);
  selectRow(table, row);
  clickButton(CallbackWidgetIds.deleteLineLoadButton);
  ASSERT_EQ(LoadTables.lineLoadCount, row - 1);
  EXPECT_EQ(CalcOptions.variableLoadsOn, kNo);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(LoadTables.lineLoadCount, row);
  EXPECT_EQ(LoadTables.lineLoadFlag[row], kVariableLoad);
  EXPECT_EQ(CalcOptions.variableLoadsOn, kYes);
}

// A partial factor the task file cannot keep at 0 (it reads a 0 as 1) takes
// no 0: the save and reopen give the task that was typed.
TEST_F(EditFaults, APartialFactorTakesNoZeroTheFileWouldReadAsOne) {
  openExample("beispiel.lmv");
  const int entry = PageWidgetIds.bearingFactorEntries[3];  // permanent actions
  ASSERT_TRUE(showPageOf(entry));
  const float before = PartialFactors.brgPermanentFactor;
  typeInto(entry, "0");
  EXPECT_EQ(PartialFactors.brgPermanentFactor, before);
  EXPECT_EQ(gui::enqValueSetting(entry), before);
  const taskimage::Image typed = taskimage::current();
  saveAndReopen();
  expectTask(typed);
}

// A strip divisor typed with decimals counts as the whole number the entry
// shows: the width stored is the one shown, and the save and reopen give it
// back. Before, 7,16 stood as 7 on the page, the task held the width for
// 7.16, and the reopened task the width for 7.
TEST_F(EditFaults, AStripDivisorTypedWithDecimalsIsTheWholeNumberShown) {
  openExample("beispiel.lmv");
  const int entry = CallbackWidgetIds.stripDivisorEntry;
  ASSERT_TRUE(showPageOf(entry));
  typeInto(entry, "7,16");
  EXPECT_EQ(gui::enqValueSetting(entry), 7.0f);
  EXPECT_EQ(CalcParameters.earthPressureStripWidth, selectedElementHeight() / 100.0f / 7.0f);
  const taskimage::Image typed = taskimage::current();
  saveAndReopen();
  expectTask(typed);
}

// Undo of a click on "vertikal" gives the switch back. Before, the widget
// states of the checks page, refreshed while undo read the pages, set the
// switch from the record before the page was read, so the click stayed.
TEST_F(EditFaults, UndoOfTheVerticalEarthResistanceSwitchGivesItBack) {
  openExample("schichten-grundwasser-lasten.lmv");  // with line loads, whose reading refreshes the states
  ASSERT_GE(LoadTables.lineLoadCount, 1);
  const int toggle = CallbackWidgetIds.verticalResistanceToggle;
  ASSERT_TRUE(showPageOf(toggle));
  ASSERT_TRUE(usable(toggle));
  const int before = CalcParameters.verticalEarthResistanceOn;
  clickButton(toggle);
  ASSERT_NE(CalcParameters.verticalEarthResistanceOn, before);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.surfaceLoadTable));
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(CalcParameters.verticalEarthResistanceOn, before);
}

// A load typed into a row whose variable load was emptied out of the list
// is permanent (its switch, out of sight, said "ja" before).
TEST_F(EditFaults, ALoadTypedWhereAVariableLoadWasEmptiedIsPermanent) {
  openExample("beispiel.lmv");
  const int table = CallbackWidgetIds.lineLoadTable;
  int row = 0;
  ASSERT_NO_FATAL_FAILURE(typeLineLoadAfterTheList(row));
  clickButton(PageWidgetIds.lineLoadChoiceCells[row]);
  ASSERT_EQ(LoadTables.lineLoadFlag[row], kVariableLoad);
  typeIntoTableCell(table, row, 1, "");
  typeIntoTableCell(table, row, 2, "");
  ASSERT_EQ(LoadTables.lineLoadCount, row - 1);
  typeIntoTableCell(table, row, 1, "7");
  ASSERT_EQ(LoadTables.lineLoadCount, row);
  EXPECT_EQ(LoadTables.lineLoadFlag[row], kPermanentLoad);
}

// After "Kote löschen" the row below the sections' next one takes no typing.
TEST_F(EditFaults, AfterASectionIsDeletedTheSpareRowsTakeNoTyping) {
  openExample("beispiel.lmv");
  const int table = CallbackWidgetIds.wallInclinationTable;
  ASSERT_EQ(WallModel.inclinationSectionCount, 1);
  ASSERT_TRUE(showPageOf(table));
  typeIntoTableCell(table, 2, 1, "12");
  ASSERT_EQ(WallModel.inclinationSectionCount, 2);
  selectRow(table, 1);
  clickButton(CallbackWidgetIds.deleteInclinationButton);
  ASSERT_EQ(WallModel.inclinationSectionCount, 1);
  typeIntoTableCell(table, 3, 2, "9");
  EXPECT_EQ(WallModel.inclinationSectionCount, 1);
  EXPECT_EQ(cellValueOf(table, 2, 3), 0.0f);
}

// An active share typed as 0 (kept as 0.001 %) is no change at every later
// reading of the page: a click on another switch is one undo step.
TEST_F(EditFaults, AnActiveShareOfZeroRecordsNoChangeAtEveryReading) {
  openExample("beispiel.lmv");
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.activePressureEntry));
  typeInto(CallbackWidgetIds.activePressureEntry, "0");
  ASSERT_EQ(CalcParameters.activeShare, 0.001f);
  const int entries = UndoBuffer.entryCount;
  const int toggle = CallbackWidgetIds.minimumPressureToggle;
  const int before = CalcParameters.minimumEarthPressureOn;
  clickButton(toggle);
  ASSERT_NE(CalcParameters.minimumEarthPressureOn, before);
  EXPECT_EQ(UndoBuffer.entryCount, entries + 1);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(CalcParameters.minimumEarthPressureOn, before);
  EXPECT_EQ(CalcParameters.activeShare, 0.001f);
}

// Undo of a deleted variable load gives the task back as it was, with the
// variant with the variable loads off if the user had switched it off.
// Before, the reading during undo saw a load turn variable and switched
// the variant on.
TEST_F(EditFaults, UndoOfADeletedVariableLoadLeavesTheVariantAsTheUserSetIt) {
  openExample("beispiel.lmv");
  const int table = CallbackWidgetIds.lineLoadTable;
  int row = 0;
  ASSERT_NO_FATAL_FAILURE(typeLineLoadAfterTheList(row));
  typeIntoTableCell(table, row + 1, 1, "8");
  typeIntoTableCell(table, row + 1, 2, "12");
  clickButton(PageWidgetIds.lineLoadChoiceCells[row]);
  ASSERT_EQ(CalcOptions.variableLoadsOn, kYes);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.variableLoadsToggle));
  clickButton(CallbackWidgetIds.variableLoadsToggle);
  ASSERT_EQ(CalcOptions.variableLoadsOn, kNo);
  const taskimage::Image before = taskimage::current();
  ASSERT_TRUE(showPageOf(table));
  selectRow(table, row);
  clickButton(CallbackWidgetIds.deleteLineLoadButton);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  expectTask(before);
}

// The same for a point load on the wall whose switch is clicked back to
// "nein": the variant goes off with an undo entry, and undo brings both
// back. Before, the checks page's states switched it off first, unrecorded.
TEST_F(EditFaults, AWallLoadMadePermanentSwitchesTheVariantOffUndoably) {
  openExample("beispiel.lmv");
  const int table = CallbackWidgetIds.wallPointLoadTable;
  ASSERT_TRUE(showPageOf(table));
  for (int r = 1; r <= LoadTables.lineLoadCount; ++r) ASSERT_NE(LoadTables.lineLoadFlag[r], kVariableLoad);
  for (int r = 1; r <= LoadTables.surfaceLoadCount; ++r) ASSERT_NE(LoadTables.surfaceLoadFlag[r], kVariableLoad);
  ASSERT_EQ(LoadTables.windLoadCount, 0);
  const int row = LoadTables.wallLoadCount + 1;
  ASSERT_LE(row, kWallLoadChoiceRows);
  for (int r = 1; r < row; ++r)
    if (LoadTables.wallLoadFlag[r] == kVariableLoad) clickButton(PageWidgetIds.wallLoadChoiceCells[r]);
  typeIntoTableCell(table, row, 1, "1");
  typeIntoTableCell(table, row, 3, "5");
  clickButton(PageWidgetIds.wallLoadChoiceCells[row]);
  ASSERT_EQ(LoadTables.wallLoadFlag[row], kVariableLoad);
  ASSERT_EQ(CalcOptions.variableLoadsOn, kYes);
  clickButton(PageWidgetIds.wallLoadChoiceCells[row]);
  EXPECT_EQ(CalcOptions.variableLoadsOn, kNo);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(LoadTables.wallLoadFlag[row], kVariableLoad);
  EXPECT_EQ(CalcOptions.variableLoadsOn, kYes);
}

// The same with a permanent line load in the task: undo gives the variant
// back on. Before, undo read the line loads first, and the checks page's
// states, refreshed after them while the wall load read so far was still
// permanent, switched the variant off over the switch undo had put back.
TEST_F(EditFaults, UndoOfAWallLoadMadePermanentBesideALineLoadGivesTheVariantBack) {
  openExample("beispiel.lmv");
  ASSERT_EQ(LoadTables.lineLoadCount, 0);
  ASSERT_EQ(LoadTables.wallLoadCount, 0);
  ASSERT_EQ(LoadTables.surfaceLoadCount, 0);
  ASSERT_EQ(LoadTables.windLoadCount, 0);
  const int lines = CallbackWidgetIds.lineLoadTable;
  ASSERT_TRUE(showPageOf(lines));
  typeIntoTableCell(lines, 1, 1, "3");
  typeIntoTableCell(lines, 1, 2, "10");
  ASSERT_EQ(LoadTables.lineLoadCount, 1);
  ASSERT_EQ(LoadTables.lineLoadFlag[1], kPermanentLoad);
  const int table = CallbackWidgetIds.wallPointLoadTable;
  ASSERT_TRUE(showPageOf(table));
  typeIntoTableCell(table, 1, 1, "1");
  typeIntoTableCell(table, 1, 3, "5");
  clickButton(PageWidgetIds.wallLoadChoiceCells[1]);
  ASSERT_EQ(LoadTables.wallLoadFlag[1], kVariableLoad);
  ASSERT_EQ(CalcOptions.variableLoadsOn, kYes);
  const taskimage::Image before = taskimage::current();
  clickButton(PageWidgetIds.wallLoadChoiceCells[1]);
  ASSERT_EQ(CalcOptions.variableLoadsOn, kNo);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  const auto d = taskimage::differences(before, taskimage::current());
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);
  EXPECT_EQ(gui::enqToggleSwitch(CallbackWidgetIds.variableLoadsToggle), 1);
}

// Undo of a change of the slope method, which loaded the new method's
// partial factors, gives the factors back too. Before, the factors of a
// method without them were not read, and stayed as the undone change had
// loaded them (1.4 and 1.1 instead of 1).
TEST_F(EditFaults, UndoOfASlopeMethodChangeGivesItsFactorsBack) {
  openExample("beispiel.lmv");
  const int combo = CallbackWidgetIds.slopeMethodCombo;
  ASSERT_TRUE(showPageOf(combo));
  ASSERT_TRUE(usable(combo));
  const taskimage::Image before = taskimage::current();
  const int method = CalcParameters.slopeMethod;
  stepList(combo, true);
  ASSERT_NE(CalcParameters.slopeMethod, method);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  expectTask(before);
}

// Each class list the chosen slope method uses shows an entry, the task's.
void expectClassesOfTheMethodShown() {
  const SlopeMethodTraits& m = chosenSlopeMethod();
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const struct {
    bool used;
    int list, word;
  } classes[] = {{m.loadCaseList, c.slopeLoadCaseCombo, CalcOptions.slopeLoadCase},
                 {m.consequenceClass, c.consequenceClassCombo, CalcOptions.consequenceClass},
                 {m.designSituationList, c.slopeSituationCombo, CalcOptions.slopeDesignSituation}};
  for (const auto& k : classes) {
    if (!k.used) continue;
    EXPECT_GE(k.word, 1) << "method " << m.number;
    EXPECT_LE(k.word, 3) << "method " << m.number;
    EXPECT_EQ(gui::enqListSelection(k.list), k.word) << "method " << m.number;
  }
}

// Each slope method chosen in turn, on a new task and on both examples, and
// each choice undone: the task is back byte for byte. Before, the method
// with the load-case list read that list when it was chosen although the
// page had never shown the task's load case in it (the task's 0 became
// entry 1, and likewise the consequence class); undo put the method back,
// but the method it gave back reads no such list, so the task kept the
// class the user never chose.
TEST_F(EditFaults, UndoOfEachSlopeMethodChoiceGivesTheSlopeClassesBack) {
  for (const char* name : {"", "beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(*name ? name : "Aufgabe neu");
    if (*name) {
      openExample(name);
    } else {
      choices.push_back({folder("neu"), "neu.lmv"});
      post(CallbackWidgetIds.newTaskEntry);
    }
    const int combo = CallbackWidgetIds.slopeMethodCombo;
    ASSERT_TRUE(showPageOf(combo));
    if (!usable(combo)) clickButton(CallbackWidgetIds.slopeCheckToggle);
    ASSERT_TRUE(usable(combo));
    for (bool down : {true, false}) {
      const taskimage::Image before = taskimage::current();
      int chosen = 0;
      for (int k = 0; k < 3; ++k) {
        const int shown = CalcParameters.slopeMethod;
        stepList(combo, down);
        if (CalcParameters.slopeMethod == shown) break;  // the list's end
        ++chosen;
        expectClassesOfTheMethodShown();
      }
      for (int k = 0; k < chosen; ++k) post(CallbackWidgetIds.undoIcon + kSelectOffset);
      expectTask(before);
    }
  }
}

// A run with the German annex (slope method 4) leaves the task as it was:
// the slope phase copies the design situation into the load-case word for
// its own factor set-up, and the task's load case comes back afterwards.
// Before, the run left the design situation in the task's load case, and a
// save after the run wrote a class the user never chose.
TEST_F(EditFaults, ARunWithTheGermanAnnexLeavesTheLoadCaseOfTheTask) {
  openExample("beispiel.lmv");
  const int combo = CallbackWidgetIds.slopeMethodCombo;
  ASSERT_TRUE(showPageOf(combo));
  if (!usable(combo)) clickButton(CallbackWidgetIds.slopeCheckToggle);
  ASSERT_TRUE(usable(combo));
  for (int k = 0; k < 3; ++k) stepList(combo, true);
  ASSERT_EQ(CalcParameters.slopeMethod, 4);
  const int situation = CallbackWidgetIds.slopeSituationCombo;
  for (int k = 0; k < 2 && CalcOptions.slopeDesignSituation == CalcOptions.slopeLoadCase; ++k)
    stepList(situation, CalcOptions.slopeDesignSituation < 3);
  ASSERT_NE(CalcOptions.slopeDesignSituation, CalcOptions.slopeLoadCase);
  post(CallbackWidgetIds.saveTaskIcon);
  const taskimage::Image before = taskimage::current();
  post(CallbackWidgetIds.computeTaskEntry);
  ASSERT_NE(ProgramControl.programState, kStateError);
  expectTask(before);
}

// With the inclination at the front ("Neigung gilt: vorne") the wall height
// follows the element rows as it does with the inclination at the back: it
// is the rows' rise, whatever was edited or drawn before. Before, the outline
// left the height alone at the front: a row changed there kept the old
// height, a switch to the back and its undo left the height of the changed
// rows, and a save and a reopen gave yet another one (the file reader takes
// it from the outline's first point).
TEST_F(EditFaults, AtTheFrontTheWallHeightFollowsTheRowsThroughUndoAndReopen) {
  openExample("beispiel.lmv");
  const int combo = CallbackWidgetIds.inclinationSideCombo;
  const int rows = CallbackWidgetIds.elementRowTable;
  ASSERT_EQ(WallModel.inclinationFace, kInclinationBack);
  ASSERT_TRUE(showPageOf(combo));
  stepList(combo, true);
  ASSERT_EQ(WallModel.inclinationFace, kInclinationFront);
  const taskimage::Image atFront = taskimage::current();
  const float height = WallElements.wallHeight;

  // The top row 20 cm higher: the wall rises by 0.2 m along the normal of
  // the foundation top, 0.2 cos(alpha) m upright.
  const int top = WallModel.elementRowCount;
  ASSERT_GE(top, 1);
  const float h = WallElements.elementRows(top, kRowHeight);
  ASSERT_TRUE(showPageOf(rows));
  typeIntoTableCell(rows, top, kRowHeight, std::to_string(static_cast<int>(h) + 20));
  ASSERT_EQ(WallElements.elementRows(top, kRowHeight), h + 20.0f);
  const float alpha = WallElements.foundationTopInclination / 180.0f * GeometryConstants.pi;
  EXPECT_NEAR(WallElements.wallHeight - height, 0.2f * std::cos(alpha), 1e-4f);
  const taskimage::Image edited = taskimage::current();

  // To the back and undone: the task as it was after the row's edit.
  ASSERT_TRUE(showPageOf(combo));
  stepList(combo, false);
  ASSERT_EQ(WallModel.inclinationFace, kInclinationBack);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  auto d = taskimage::differences(edited, taskimage::current());
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);
  // The row's edit undone: the task as it was at the front.
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  d = taskimage::differences(atFront, taskimage::current());
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);

  // The row changed again, saved and opened again: the same height.
  ASSERT_TRUE(showPageOf(rows));
  typeIntoTableCell(rows, top, kRowHeight, std::to_string(static_cast<int>(h) + 20));
  const taskimage::Image saved = taskimage::current();
  post(CallbackWidgetIds.saveTaskIcon);
  openFromMenu(TaskPaths.taskPath.str());
  d = taskimage::differences(saved, taskimage::current());
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);
}

// A task whose only layer was deleted is saved as it stands, and the reopen
// gives it back: the ground line with every point it has (five here, one
// typed onto the example's four), no layer. Before, the read of a file
// without layers left the ground line's point count at the four points of
// the new-task values, so the reopened task had lost the fifth point, and a
// ground line of fewer than four points came back with points that were no
// longer in it.
TEST_F(EditFaults, ATaskWithoutLayersIsReadBackAsItWasSaved) {
  openExample("beispiel.lmv");
  ASSERT_EQ(SoilLayers.layerCount, 1);
  const int ground = CallbackWidgetIds.groundLineTable;
  const int n = SoilLayers.groundLinePointCount;
  ASSERT_EQ(n, 4);
  ASSERT_TRUE(showPageOf(ground));
  const float lastX = SoilLayers.groundLineX[n];
  const float lastY = SoilLayers.groundLineY[n];
  typeIntoTableCell(ground, n + 1, 1, std::to_string(static_cast<int>(lastX) + 5));
  typeIntoTableCell(ground, n + 1, 2, std::to_string(static_cast<int>(lastY)));
  ASSERT_EQ(SoilLayers.groundLinePointCount, n + 1);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.layerNameTable));
  selectRow(CallbackWidgetIds.layerNameTable, 1);
  clickButton(CallbackWidgetIds.deleteLayerButton);
  ASSERT_EQ(SoilLayers.layerCount, 0);
  const taskimage::Image saved = taskimage::current();
  boxes.clear();
  post(CallbackWidgetIds.saveTaskIcon);
  ASSERT_EQ(MessageLog.inputModified, 0);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  const std::string path = TaskPaths.taskPath.str();
  openFromMenu(path);
  ASSERT_EQ(TaskPaths.taskPath.str(), path);
  EXPECT_EQ(SoilLayers.groundLinePointCount, n + 1);
  EXPECT_EQ(SoilLayers.boundaryPointCount[0], n + 1);
  EXPECT_EQ(SoilLayers.layerCount, 0);
  auto d = taskimage::differences(saved, taskimage::current());
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);

  // Two points of the ground line deleted: the reopen gives three, not the
  // four of a new task with the last one left over.
  ASSERT_TRUE(showPageOf(ground));
  for (int k = 0; k < 2; ++k) {
    selectRow(ground, 1);
    clickButton(CallbackWidgetIds.deleteGroundPointButton);
  }
  ASSERT_EQ(SoilLayers.groundLinePointCount, n - 1);
  const taskimage::Image shorter = taskimage::current();
  post(CallbackWidgetIds.saveTaskIcon);
  ASSERT_EQ(MessageLog.inputModified, 0);
  openFromMenu(path);
  EXPECT_EQ(SoilLayers.groundLinePointCount, n - 1);
  d = taskimage::differences(shorter, taskimage::current());
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);
}

// Undo of a change of the slope method gives back the load-case class of a
// task whose method has no class list (a new task holds none there). The
// new method's list shows the first class, which the task takes; before,
// undo put the list back, but the old method's class was not read again
// (nor shown: the list kept what an earlier task had left in it), so the
// task kept class 1.
TEST_F(EditFaults, UndoOfASlopeMethodChangeGivesTheLoadCaseClassBack) {
  const std::string dir = folder("neu");
  choices.push_back({dir, "neu.lmv"});
  post(CallbackWidgetIds.newTaskEntry);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/neu.lmv");
  ASSERT_EQ(CalcOptions.slopeLoadCase, 0);
  ASSERT_FALSE(slopeMethodTraits(CalcParameters.slopeMethod).loadCaseList);
  const int combo = CallbackWidgetIds.slopeMethodCombo;
  ASSERT_TRUE(showPageOf(combo));
  ASSERT_TRUE(usable(combo));
  const taskimage::Image before = taskimage::current();
  stepList(combo, true);
  ASSERT_TRUE(slopeMethodTraits(CalcParameters.slopeMethod).loadCaseList);
  EXPECT_EQ(CalcOptions.slopeLoadCase, 1);
  EXPECT_EQ(gui::enqListSelection(CallbackWidgetIds.slopeLoadCaseCombo), 1);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  const auto d = taskimage::differences(before, taskimage::current());
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);
}

// A task whose element rows the user deleted: the last deletion says in the
// status line that a task saved without rows gets rows when it is opened,
// and saved and opened again it has them, made from the selected element as
// the task file's row count of 0 asks: as many rows of the element's height
// as fill the wall height saved (4 m when it is 0.1 m or less, as a wall
// without rows has), each row the element's count, B, H, G, V,
// the outer friction coefficient in row 1 and the inner one above it. The
// rest of the task is as saved. (A round before read such a file without
// rows, which files of other tools and older tasks do not expect.)
TEST_F(EditFaults, ATaskSavedWithoutElementRowsGetsRowsFromItsElementWhenOpened) {
  openExample("schichten-grundwasser-lasten.lmv");
  const int table = CallbackWidgetIds.elementRowTable;
  const int entry = CallbackWidgetIds.elementRowCountEntry;
  ASSERT_GE(WallModel.elementRowCount, 1);
  ASSERT_TRUE(showPageOf(table));
  while (WallModel.elementRowCount > 0) {
    const int rows = WallModel.elementRowCount;
    selectRow(table, 1);
    clickButton(CallbackWidgetIds.deleteElementRowButton);
    ASSERT_EQ(WallModel.elementRowCount, rows - 1);
    const std::string notice = cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar));
    const bool told = notice.find("ohne Elementreihen gespeichert wird, erhält beim Öffnen Elementreihen aus dem "
                                  "gewählten Element") != std::string::npos;
    EXPECT_EQ(told, rows == 1) << notice;
  }
  EXPECT_EQ(gui::enqValueSetting(entry), 0.0f);
  const taskimage::Image typed = taskimage::current();
  // What the rows are made of: the element and the wall as saved.
  const int e = WallModel.selectedElement;
  ASSERT_GE(e, 1);
  const float element[5] = {ElementCatalogue.elementCount[e], ElementCatalogue.elementWidth[e],
                            ElementCatalogue.elementHeight[e], ElementCatalogue.elementWeight[e],
                            ElementCatalogue.elementVoidVolume[e]};
  const double pi = 3.14159265358979;
  const double alpha = WallElements.foundationTopInclination * pi / 180.0;
  const double beta = WallElements.wallInclination * pi / 180.0;
  const double h = element[2] / 100.0 * (std::cos(alpha) - std::tan(beta - alpha) * std::sin(alpha));
  // The wall without rows has no height: the rows fill 4 m.
  const double height = WallElements.wallHeight > 0.1f ? WallElements.wallHeight : 4.0;
  const int expectedRows = static_cast<int>(0.5 + height / h);
  ASSERT_GE(expectedRows, 1);
  const float outer = WallElements.outerFriction, inner = WallElements.innerFriction;

  post(CallbackWidgetIds.saveTaskIcon);
  ASSERT_EQ(MessageLog.inputModified, 0);
  openFromMenu(TaskPaths.taskPath.str());
  ASSERT_EQ(WallModel.elementRowCount, expectedRows);
  EXPECT_EQ(gui::enqValueSetting(entry), static_cast<float>(expectedRows));
  for (int r = 1; r <= expectedRows; ++r) {
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(WallElements.elementRows(r, k), element[k - 1]) << "row " << r << " value " << k;
      EXPECT_EQ(cellValueOf(table, k, r), element[k - 1]) << "row " << r << " value " << k;
    }
    EXPECT_EQ(WallElements.elementRows(r, kRowFriction), r == 1 ? outer : inner) << "row " << r;
  }
  // The rows, and the wall they build: nothing else changed.
  auto d = taskimage::differences(typed, taskimage::current());
  std::erase_if(d, [](const taskimage::Difference& x) {
    return x.group == "Elementreihen" || x.group == "Umriss" || x.group == "Mauerhoehe";
  });
  EXPECT_TRUE(d.empty()) << taskimage::describe(d);
}

}  // namespace
}  // namespace tasktest
