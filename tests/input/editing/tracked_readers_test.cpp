// The tracked readers and the undo entries they leave, on the real widgets of
// the started program: exact old values of value cells, toggles in choice
// mode, texts never set, suspended recording, and the two buffers running
// full.
// test-timeout: 120
#include <cmath>

#include "input/editing/editing_fixture.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"

namespace {

using editing_test::boxes;
using editing_test::EditingProgram;

class TrackedReaders : public EditingProgram {
 protected:
  void SetUp() override {
    EditingProgram::SetUp();
    UndoBuffer.entryCount = 0;
    MessageLog.inputModified = 0;
  }
  // The wall-inclination table shows two decimals.
  static int realTable() { return CallbackWidgetIds.wallInclinationTable; }
};

// A value the cell shows rounded is the task's value all the same: a cell
// that gives back another value (also the rounded one) is a change, and its
// entry holds the task's old value exactly, so that undo gives it back bit
// for bit.
TEST_F(TrackedReaders, RealCellsRecordTheExactOldValue) {
  const int t = realTable();
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 2, 4, a);
  ASSERT_EQ(a.decimals, 2);
  struct Case {
    const char* name;
    float taskValue;
    float cellValue;   // what the cell holds when it is read
    bool recorded;
    float oldInEntry;  // tolerance 0: the task's float itself
  };
  const Case kCases[] = {
      {"1.2345 shown as 1,23, untouched", 1.2345f, 1.2345f, false, 0},
      {"1.2345 shown as 1,23, kit gives 1.23", 1.2345f, 1.23f, true, 1.2345f},
      {"1.2345, user gives 1.24", 1.2345f, 1.24f, true, 1.2345f},
      {"-1.125, kit gives -1.13", -1.125f, -1.13f, true, -1.125f},
      {"0.0001 shown as 0,00, cleared", 0.0001f, 0.0f, true, 0.0001f},
      {"2.5 untouched", 2.5f, 2.5f, false, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    UndoBuffer.entryCount = 0;
    MessageLog.inputModified = 0;
    gui::setCellValue(t, 2, 4, c.cellValue);
    float value = c.taskValue;
    readRealCellTracked(t, 2, 4, value, 1);
    EXPECT_EQ(value, c.cellValue);  // the task takes the kit's value as it is
    EXPECT_EQ(UndoBuffer.entryCount, c.recorded ? 1 : 0);
    EXPECT_EQ(MessageLog.inputModified, c.recorded ? 1 : 0);
    if (c.recorded) {
      EXPECT_EQ(UndoBuffer.entryKind[1], kUndoRealCell);
      EXPECT_EQ(UndoBuffer.oldValue[1], c.oldInEntry);
      EXPECT_EQ(UndoBuffer.cellCode[1], 4 * 10000 + 2);
      EXPECT_EQ(UndoBuffer.entryWidget[1], t);
    }
  }
}

TEST_F(TrackedReaders, TypedValueRecordsTheShownOldValueAndReplayPutsItBack) {
  const int t = realTable();
  ASSERT_NE(UndoBuffer.undoButton, 0);
  disableUndoCommand();
  gui::WidgetInfo undo;
  gui::enqWidgetInfo(UndoBuffer.undoButton, undo);
  EXPECT_EQ(undo.status, 0);
  gui::setCellValue(t, 1, 2, 1.2345f);
  float value = 1.2345f;
  readRealCellTracked(t, 1, 2, value, 1);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(cellText(t, 1, 2), "1,23");

  typeIntoCell(t, 1, 2, "1,24");
  ASSERT_FLOAT_EQ(cellValue(t, 1, 2), 1.24f);
  readRealCellTracked(t, 1, 2, value, 1);
  EXPECT_FLOAT_EQ(value, 1.24f);
  ASSERT_EQ(UndoBuffer.entryCount, 1);
  EXPECT_EQ(UndoBuffer.oldValue[1], 1.2345f);
  EXPECT_EQ(MessageLog.inputModified, 1);
  gui::enqWidgetInfo(UndoBuffer.undoButton, undo);
  EXPECT_EQ(undo.status, 1);  // the first entry enables the undo command

  restoreUndoEntry(1);
  EXPECT_EQ(cellText(t, 1, 2), "1,23");
  EXPECT_EQ(cellValue(t, 1, 2), 1.2345f);
  EXPECT_EQ(UndoBuffer.entryKind[1], 0);  // undone
  readRealCellTracked(t, 1, 2, value, 0);
  EXPECT_EQ(value, 1.2345f);
}

TEST_F(TrackedReaders, ValueEntriesRecordTheExactOldValueToo) {
  const int e = CallbackWidgetIds.innerFrictionEntry;  // two decimals
  gui::setValueSetting(e, 0.654f);
  float value = 0.654f;
  readValueTracked(e, value, 1);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  gui::setValueSetting(e, 0.65f);
  readValueTracked(e, value, 1);  // 0.654 shows as 0,65, but 0.65 is another value
  ASSERT_EQ(UndoBuffer.entryCount, 1);
  EXPECT_EQ(UndoBuffer.oldValue[1], 0.654f);
  EXPECT_EQ(value, 0.65f);
  gui::setValueSetting(e, 0.7f);
  readValueTracked(e, value, 1);
  ASSERT_EQ(UndoBuffer.entryCount, 2);
  EXPECT_EQ(UndoBuffer.entryKind[2], kUndoValueEntry);
  EXPECT_EQ(UndoBuffer.oldValue[2], 0.65f);
  restoreUndoEntry(2);
  EXPECT_EQ(gui::enqValueSetting(e), 0.65f);
  restoreUndoEntry(1);
  EXPECT_EQ(gui::enqValueSetting(e), 0.654f);
}

TEST_F(TrackedReaders, ToggleInChoiceModeKeepsOneOrTwoAndReplaySwitchesOnOnlyForOne) {
  const int toggle = CallbackWidgetIds.editElementSystemsToggle;
  QWidget* w = gui::detail::widgetOf(toggle);
  ASSERT_NE(w, nullptr);
  w->window()->show();
  gui::setToggleSwitch(toggle, 0);
  int choice = 2;
  readToggleTracked(toggle, choice, 1, 1);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(UndoBuffer.entryCount, 0);

  QTest::mouseClick(w, Qt::LeftButton);  // the user switches it on
  gui::flushCallbackQueue();
  ASSERT_EQ(gui::enqToggleSwitch(toggle), 1);
  readToggleTracked(toggle, choice, 1, 1);
  EXPECT_EQ(choice, 1);
  ASSERT_EQ(UndoBuffer.entryCount, 1);
  EXPECT_EQ(UndoBuffer.entryKind[1], kUndoToggle);
  EXPECT_EQ(UndoBuffer.oldValue[1], 2.0f);

  gui::setToggleSwitch(toggle, 0);
  readToggleTracked(toggle, choice, 1, 1);
  EXPECT_EQ(choice, 2);
  ASSERT_EQ(UndoBuffer.entryCount, 2);
  EXPECT_EQ(UndoBuffer.oldValue[2], 1.0f);

  restoreUndoEntry(2);  // old 1: on
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 1);
  restoreUndoEntry(1);  // old 2: off
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 0);

  // refreshToggleStatus: selectable, and an "on" toggle stays on (status 2).
  gui::setWidgetStatus(toggle, 0);
  refreshToggleStatus(toggle, 0);  // any other apply does nothing
  gui::WidgetInfo info;
  gui::enqWidgetInfo(toggle, info);
  EXPECT_EQ(info.status, 0);
  refreshToggleStatus(toggle, 1);
  gui::enqWidgetInfo(toggle, info);
  EXPECT_EQ(info.status, 1);
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 0);
  gui::setToggleSwitch(toggle, 1);
  refreshToggleStatus(toggle, 1);
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 1);
  gui::setToggleSwitch(toggle, 0);

  // Outside choice mode the variable is the state itself.
  int state = 0;
  gui::setToggleSwitch(toggle, 1);
  readToggleTracked(toggle, state, 0, 1);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(UndoBuffer.oldValue[3], 0.0f);
}

TEST_F(TrackedReaders, TrackZeroOnlyCopies) {
  const int t = realTable();
  gui::setCellValue(t, 2, 1, 7.5f);
  float value = 1.0f;
  readRealCellTracked(t, 2, 1, value, 0);
  int whole = 3;
  readIntegerCellTracked(t, 2, 1, whole, 2);
  int selection = 0;
  readListTracked(CallbackWidgetIds.wallTypeCombo, selection, 0);
  EXPECT_EQ(value, 7.5f);
  EXPECT_EQ(whole, 7);
  EXPECT_EQ(selection, gui::enqListSelection(CallbackWidgetIds.wallTypeCombo));
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(MessageLog.inputModified, 0);
}

TEST_F(TrackedReaders, SuspendedOrUndoingSetsTheFlagWithoutEntry) {
  const int combo = CallbackWidgetIds.wallTypeCombo;
  for (int* word : {&UndoBuffer.recordingSuspended, &UndoBuffer.undoRunning}) {
    MessageLog.inputModified = 0;
    *word = 1;
    gui::setListEntry(combo, gui::kListSelect, 3, "");
    int selection = 1;
    readListTracked(combo, selection, 1);
    *word = 0;
    EXPECT_EQ(selection, 3);
    EXPECT_EQ(MessageLog.inputModified, 1);
    EXPECT_EQ(UndoBuffer.entryCount, 0);
  }
}

TEST_F(TrackedReaders, NeverSetTextFieldReadFromEmptyEntryRecordsNothing) {
  FixedText<80> never;
  never.clear();  // all NUL, as a record field at program start
  const int entry = CallbackWidgetIds.projectNameEntry;
  gui::setTextSetting(entry, "");
  readTextFieldTracked(entry, never, 1);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_TRUE(never.isBlank());
  EXPECT_EQ(never.c[0], ' ');

  // A text cell likewise.
  FixedText<80> line;
  line.clear();
  gui::setCellText(CallbackWidgetIds.generalTextTable, 1, 3, "");
  readTextCellTracked(CallbackWidgetIds.generalTextTable, 1, 3, line, 1);
  EXPECT_EQ(UndoBuffer.entryCount, 0);

  // A real change keeps the old text, NULs as blanks, in the ring.
  gui::setTextSetting(entry, W("Stützwand Nord"));
  readTextFieldTracked(entry, never, 1);
  ASSERT_EQ(UndoBuffer.entryCount, 1);
  EXPECT_EQ(UndoBuffer.entryKind[1], kUndoTextField);
  EXPECT_EQ(never.str(), W("Stützwand Nord"));
  const int slot = static_cast<int>(UndoBuffer.oldValue[1]);
  EXPECT_TRUE(UndoBuffer.oldText[slot].isBlank());
  gui::setTextSetting(entry, "Sued");
  readTextFieldTracked(entry, never, 1);
  restoreUndoEntry(2);
  EXPECT_EQ(cp1252::toUtf8(gui::enqTextSetting(entry)), "Stützwand Nord");
}

TEST_F(TrackedReaders, FullEntryListShowsTheBoxAndRestartsAtEntryOne) {
  for (int i = 1; i <= kUndoEntryCapacity; ++i) pushUndoEntry(1, kUndoValueEntry, 0, 0, static_cast<float>(i));
  EXPECT_EQ(UndoBuffer.entryCount, kUndoEntryCapacity);
  EXPECT_TRUE(boxes().empty());
  pushUndoEntry(77, kUndoValueEntry, 0, 0, -5.0f);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Undo-Buffer");
  EXPECT_EQ(boxes()[0].text, "Der Undo-Buffer ist voll und wird zurück gesetzt.");
  EXPECT_EQ(UndoBuffer.entryCount, 1);
  EXPECT_EQ(UndoBuffer.entryWidget[1], 77);
  EXPECT_EQ(UndoBuffer.oldValue[1], -5.0f);
}

TEST_F(TrackedReaders, FullTextRingDropsTheEntriesOfTheReusedSlot) {
  const int t = CallbackWidgetIds.generalTextTable;
  for (int i = 1; i <= kUndoTextCapacity; ++i)
    pushUndoEntry(t, kUndoTextCell, 1, 1 + i % 25, 0.0f, "Zeile " + std::to_string(i));
  ASSERT_EQ(UndoBuffer.textCount, kUndoTextCapacity);
  ASSERT_EQ(static_cast<int>(UndoBuffer.oldValue[1]), 1);
  EXPECT_TRUE(boxes().empty());
  pushUndoEntry(t, kUndoTextField, 0, 0, 0.0f, "neu");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Undo-Buffer");
  EXPECT_EQ(UndoBuffer.textCount, 1);
  EXPECT_EQ(UndoBuffer.entryCount, kUndoTextCapacity + 1);  // the entry list is not touched
  EXPECT_EQ(UndoBuffer.entryKind[1], 0);                    // pointed at slot 1: dropped
  EXPECT_EQ(UndoBuffer.entryKind[2], kUndoTextCell);        // slot 2 still its own
  EXPECT_EQ(UndoBuffer.entryKind[kUndoTextCapacity + 1], kUndoTextField);
  EXPECT_EQ(UndoBuffer.oldText[1].str(), "neu");
  EXPECT_EQ(UndoBuffer.oldText[2].str(), "Zeile 2");
}

TEST_F(TrackedReaders, GroupsNumberTheirEntriesAndDoNotNest) {
  pushUndoEntry(1, kUndoList, 0, 0, 1.0f);
  beginUndoGroup();
  pushUndoEntry(1, kUndoList, 0, 0, 2.0f);
  beginUndoGroup();  // a second begin starts the next group
  pushUndoEntry(1, kUndoList, 0, 0, 3.0f);
  endUndoGroup();
  pushUndoEntry(1, kUndoList, 0, 0, 4.0f);
  const int g = UndoBuffer.groupCounter;
  EXPECT_EQ(UndoBuffer.entryGroup[1], 0);
  EXPECT_EQ(UndoBuffer.entryGroup[2], g - 1);
  EXPECT_EQ(UndoBuffer.entryGroup[3], g);
  EXPECT_EQ(UndoBuffer.entryGroup[4], 0);
  // Layer kinds set the modified flag themselves.
  MessageLog.inputModified = 0;
  pushUndoEntry(3, kUndoLayerPage, 0, 0, 0.0f);
  EXPECT_EQ(MessageLog.inputModified, 1);
  EXPECT_EQ(UndoBuffer.entryWidget[5], 3);
}

TEST_F(TrackedReaders, SetRealCellTrackedAndSyncValueAndCellAreUndoable) {
  const int t = realTable();
  gui::setCellValue(t, 2, 5, 3.0f);
  setRealCellTracked(t, 2, 5, 4.5f);
  EXPECT_EQ(cellValue(t, 2, 5), 4.5f);
  ASSERT_EQ(UndoBuffer.entryCount, 1);
  EXPECT_EQ(UndoBuffer.oldValue[1], 3.0f);

  const int e = CallbackWidgetIds.wallPointXEntry;
  gui::setValueSetting(e, 2.25f);
  float x = 1.0f;
  syncValueAndCell(e, x, t, 5, 2);  // row 5, column 2
  EXPECT_EQ(x, 2.25f);
  EXPECT_EQ(cellValue(t, 2, 5), 2.25f);
  EXPECT_EQ(UndoBuffer.entryCount, 3);  // the entry and the cell
  EXPECT_EQ(UndoBuffer.oldValue[3], 4.5f);

  clearRealCellTracked(t, 2, 5);
  EXPECT_EQ(cellText(t, 2, 5), "");
  ASSERT_EQ(UndoBuffer.entryCount, 4);
  EXPECT_EQ(UndoBuffer.oldValue[4], 2.25f);
  restoreUndoEntry(4);
  EXPECT_EQ(cellValue(t, 2, 5), 2.25f);
  clearRealCellTracked(t, 1, 5);  // an empty cell stays so: no entry
  EXPECT_EQ(UndoBuffer.entryCount, 4);
}

TEST_F(TrackedReaders, ListsAndIntegerCellsRecordTheirOldContentForReplay) {
  const int combo = CallbackWidgetIds.wallTypeCombo;
  gui::setListEntry(combo, gui::kListSelect, 1, "");
  int selection = 1;
  gui::setListEntry(combo, gui::kListSelect, 3, "");
  readListTracked(combo, selection, 1);
  EXPECT_EQ(selection, 3);
  ASSERT_EQ(UndoBuffer.entryCount, 1);
  EXPECT_EQ(UndoBuffer.entryKind[1], kUndoList);
  EXPECT_EQ(UndoBuffer.oldValue[1], 1.0f);
  restoreUndoEntry(1);
  EXPECT_EQ(gui::enqListSelection(combo), 1);

  // A count in a cell: truncated toward zero, the old integer kept as a real.
  const int t = CallbackWidgetIds.wallInclinationTable;
  gui::setCellValue(t, 1, 3, -2.7f);
  int whole = 4;
  readIntegerCellTracked(t, 1, 3, whole, 1);
  EXPECT_EQ(whole, -2);
  ASSERT_EQ(UndoBuffer.entryCount, 2);
  EXPECT_EQ(UndoBuffer.entryKind[2], kUndoIntegerCell);
  EXPECT_EQ(UndoBuffer.oldValue[2], 4.0f);
  EXPECT_EQ(UndoBuffer.cellCode[2], 3 * 10000 + 1);
  restoreUndoEntry(2);
  EXPECT_EQ(cellValue(t, 1, 3), 4.0f);
  // -2.2 truncates to -2 as well: no change.
  gui::setCellValue(t, 1, 3, -2.2f);
  readIntegerCellTracked(t, 1, 3, whole, 1);
  EXPECT_EQ(UndoBuffer.entryCount, 2);
}

}  // namespace
