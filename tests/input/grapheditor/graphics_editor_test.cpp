// test-timeout: 600
// The graphics editor driven as a user drives it: the program started with a
// sample task, the editor opened from its toolbar icon, presses, moves and
// releases posted to its frame at the pixels of the points, its icons, combos
// and buttons clicked through their callbacks, boxes answered by a handler.
#include "input/grapheditor/editor_program.h"

#include <QAbstractButton>
#include <cmath>
#include <sstream>
#include <vector>

#include "input/tasks/task_image.h"
#include "model/records/task_coordinates.h"
#include "views/batch_results.h"

namespace {

using namespace editor_test;

class GraphicsEditor : public EditorProgram {
 protected:
  // The task computed through the compute command (not saved before), and
  // the results line of the run.
  static std::string computedResultsLine() {
    nextAnswer() = gui::kAnswerNo;
    plain(CallbackWidgetIds.computeTaskEntry);
    EXPECT_NE(ProgramControl.programState, kStateError);
    return composeBatchResultsLine();
  }
  // The parallel shift by (dx, dy), typed into its dialog and confirmed.
  static void shiftThroughDialog(float dx, float dy) {
    gui::setValueSetting(CallbackWidgetIds.parallelShiftX0Entry, dx);
    gui::setValueSetting(CallbackWidgetIds.parallelShiftY0Entry, dy);
    select(CallbackWidgetIds.parallelShiftOkButton);
  }
};

constexpr float kTol = 1e-4f;

TEST(GridSnap, RoundsHalfAStepUpThenCutsTowardsZero) {
  EditPoints.gridStep = 0.001f;
  struct Case {
    float in, out;
  } cases[] = {{0.0017f, 0.002f}, {-0.0017f, -0.001f}, {-0.0014f, 0.0f}, {1.2344f, 1.234f}, {-2.5f, -2.499f}};
  for (const Case& c : cases) EXPECT_NEAR(snapToGrid(c.in), c.out, 1e-6f) << c.in;
  EditPoints.gridStep = 0.5f;
  EXPECT_FLOAT_EQ(snapToGrid(1.3f), 1.5f);
  EXPECT_FLOAT_EQ(snapToGrid(-1.3f), -1.0f);
}


// The coordinates a drag to (x, y) ends on, as the editor reads them and
// the tables show them (a finer grid is cut to the shown decimals).
void expectedDrop(float x, float y, float& ex, float& ey) {
  int px = 0, py = 0;
  worldToPointer(x, y, px, py);
  pointerToWorld(px, py, ex, ey);
  ex = valueAsShown(snapToGrid(ex));
  ey = valueAsShown(snapToGrid(ey));
}

struct ViewCase {
  const char* name;
  int view, selection, point;
  float dx, dy;
  // The record's coordinates of the point, and the table cells (or entries)
  // that show them.
  float (*recordX)();
  float (*recordY)();
  float (*shownX)();
  float (*shownY)();
};

float cellOf(int table, int column, int row) {
  float v = 0;
  std::string t;
  gui::enqCellSetting(table, column, row, v, t);
  return v;
}

const ViewCase kViewCases[] = {
    {"wall reference point", 2, 0, 1, 0.4f, 0.3f, [] { return WallElements.referenceX; },
     [] { return WallElements.referenceY; }, [] { return gui::enqValueSetting(CallbackWidgetIds.wallPointXEntry); },
     [] { return gui::enqValueSetting(CallbackWidgetIds.wallPointYEntry); }},
    {"ground line", 3, 0, 2, 0.35f, -0.45f, [] { return SoilLayers.boundaryX(0, 2); },
     [] { return SoilLayers.boundaryY(0, 2); }, [] { return cellOf(CallbackWidgetIds.groundLineTable, 1, 2); },
     [] { return cellOf(CallbackWidgetIds.groundLineTable, 2, 2); }},
    {"layer bottom 1", 3, 1, 2, 0.3f, -0.3f, [] { return SoilLayers.boundaryX(1, 2); },
     [] { return SoilLayers.boundaryY(1, 2); }, [] { return cellOf(PageWidgetIds.layerPolygonTables[1], 1, 2); },
     [] { return cellOf(PageWidgetIds.layerPolygonTables[1], 2, 2); }},
    {"groundwater", 7, 0, 2, 0.3f, 0.25f, [] { return WaterLines.gwX[2]; }, [] { return WaterLines.gwY[2]; },
     [] { return cellOf(CallbackWidgetIds.waterLineTable, 1, 2); },
     [] { return cellOf(CallbackWidgetIds.waterLineTable, 2, 2); }},
    {"groundwater in the lists", 10, -1, 2, -0.3f, 0.2f, [] { return WaterLines.gwX[2]; },
     [] { return WaterLines.gwY[2]; }, [] { return cellOf(CallbackWidgetIds.waterLineTable, 1, 2); },
     [] { return cellOf(CallbackWidgetIds.waterLineTable, 2, 2); }},
    {"surface load start", 5, 0, 2, 0.3f, 0.0f, [] { return LoadTables.surfaceLoadX(1, kLoadStart); }, nullptr,
     [] { return cellOf(CallbackWidgetIds.surfaceLoadTable, 1, 1); }, nullptr},
    {"point load on the wall", 6, 0, 1, -0.2f, 0.3f, [] { return LoadTables.wallLoadX[1]; },
     [] { return LoadTables.wallLoadY[1]; }, [] { return cellOf(CallbackWidgetIds.wallPointLoadTable, 1, 1); },
     [] { return cellOf(CallbackWidgetIds.wallPointLoadTable, 2, 1); }},
    {"centre grid corner 1", 4, 0, 1, 0.5f, 0.5f, [] { return CalcParameters.gridCornerX[1]; },
     [] { return CalcParameters.gridCornerY[1]; }, [] { return gui::enqValueSetting(CallbackWidgetIds.gridLeftXEntry); },
     [] { return gui::enqValueSetting(CallbackWidgetIds.gridBottomYEntry); }},
};

TEST_F(GraphicsEditor, DragInEveryViewMovesRecordAndTableSnappedAndOneUndoPutsItBack) {
  start("schichten-grundwasser-lasten.lmv");
  CalcOptions.centreDefinition = kSlipCentresGrid;
  gui::setListEntry(CallbackWidgetIds.centreDefinitionCombo, gui::kListSelect, kSlipCentresGrid, "");
  EditPoints.gridStep = 0.01f;
  // The end points of a line ask whether to take the ground line's end x: no.
  nextAnswer() = gui::kAnswerNo;
  for (const ViewCase& c : kViewCases) {
    SCOPED_TRACE(c.name);
    if (c.view == 10) {
      // The lists through the page combo, then "GW", the last sub-page entry.
      openEditor(3, 0);
      gui::setListEntry(CallbackWidgetIds.editorCombos[1], gui::kListSelect, 6, "");
      select(CallbackWidgetIds.editorCombos[1]);
      ASSERT_EQ(ProgramControl.currentView, 10);
      const int combo = CallbackWidgetIds.editorCombos[2];
      ASSERT_EQ(gui::enqListEntry(combo, gui::enqListCount(combo)), "GW");
      gui::setListEntry(combo, gui::kListSelect, gui::enqListCount(combo), "");
      select(combo);
      ASSERT_EQ(ProgramControl.currentSelection, -1);
    } else {
      openEditor(c.view, c.selection);
    }
    ASSERT_GE(UiState.editPointCount, c.point);
    const float x0 = EditPoints.pointX[c.point], y0 = EditPoints.pointY[c.point];
    const float rx = c.recordX(), ry = c.recordY ? c.recordY() : 0.0f;
    EXPECT_NEAR(rx, x0, kTol);
    float ex = 0, ey = 0;
    expectedDrop(x0 + c.dx, y0 + c.dy, ex, ey);
    const int entries = UndoBuffer.entryCount;
    drag(x0, y0, x0 + c.dx, y0 + c.dy);
    EXPECT_EQ(UiState.selectedEditPoint, c.point);
    EXPECT_NEAR(c.recordX(), ex, kTol);
    EXPECT_NEAR(c.shownX(), ex, 0.006f);
    if (c.recordY) {
      EXPECT_NEAR(c.recordY(), ey, kTol);
      EXPECT_NEAR(c.shownY(), ey, 0.006f);
    }
    EXPECT_GT(UndoBuffer.entryCount, entries);
    EXPECT_EQ(MessageLog.inputModified, 1);
    EXPECT_NEAR(gui::enqValueSetting(CallbackWidgetIds.editorValueEntries[1]), ex, 0.006f);
    if (c.view == 3 && c.selection == 0) screenshot(WidgetIds.graphicsEditorWindow, "grapheditor_picked_point.png");
    // One undo from the editor's icon takes the whole move back.
    select(CallbackWidgetIds.editorUndoIcon);
    EXPECT_NEAR(c.recordX(), rx, 0.006f);
    if (c.recordY) {
        EXPECT_NEAR(c.recordY(), ry, 0.006f);
    }
    EXPECT_NEAR(c.shownX(), rx, 0.006f);
    select(CallbackWidgetIds.editorOkButton);
    EXPECT_EQ(UiState.editorOpen, 0);
  }
}

TEST_F(GraphicsEditor, ClickSelectsAndShowsWithoutChangingAnything) {
  start("schichten-grundwasser-lasten.lmv");
  openEditor(3, 0);
  const float x = EditPoints.pointX[2], y = EditPoints.pointY[2];
  click(x, y);
  EXPECT_EQ(UiState.selectedEditPoint, 2);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_NEAR(gui::enqValueSetting(CallbackWidgetIds.editorValueEntries[1]), x, 0.006f);
  EXPECT_NEAR(gui::enqValueSetting(CallbackWidgetIds.editorValueEntries[2]), y, 0.006f);
}

TEST_F(GraphicsEditor, InsertAndDeleteOnALineAndAFullLineRefuses) {
  start("schichten-grundwasser-lasten.lmv");
  openEditor(7);
  const int m = WaterLines.gwPointCount;
  ASSERT_GE(m, 2);
  const float x1 = EditPoints.pointX[1], y1 = EditPoints.pointY[1];
  const float x2 = EditPoints.pointX[2], y2 = EditPoints.pointY[2];
  // Insert: mark point 1, the insert icon, a release where the new point goes.
  click(x1, y1);
  select(CallbackWidgetIds.editorPointAddIcon);
  const float nx = (x1 + x2) / 2, ny = (y1 + y2) / 2 - 0.2f;
  float ex = 0, ey = 0;
  expectedDrop(nx, ny, ex, ey);
  click(nx, ny);
  ASSERT_EQ(WaterLines.gwPointCount, m + 1);
  EXPECT_NEAR(WaterLines.gwX[2], ex, kTol);
  EXPECT_NEAR(WaterLines.gwY[2], ey, kTol);
  EXPECT_NEAR(cell(CallbackWidgetIds.waterLineTable, 1, 2), ex, 0.006f);
  EXPECT_NEAR(WaterLines.gwX[3], x2, kTol);
  EXPECT_EQ(UiState.editPointCount, m + 1);
  // Delete it again: it is still selected.
  EXPECT_EQ(UiState.selectedEditPoint, 2);
  select(CallbackWidgetIds.editorPointRemoveIcon);
  ASSERT_EQ(WaterLines.gwPointCount, m);
  EXPECT_NEAR(WaterLines.gwX[2], x2, kTol);
  EXPECT_NEAR(cell(CallbackWidgetIds.waterLineTable, 1, 2), x2, 0.006f);
  // The first point cannot be deleted.
  click(x1, y1);
  boxes().clear();
  select(CallbackWidgetIds.editorPointRemoveIcon);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Der Anfangspunkt oder der Endpunkt kann nicht gelöscht werden !");
  EXPECT_EQ(WaterLines.gwPointCount, m);
  // A line of 30 points refuses an insertion with a box and stays at 30.
  select(CallbackWidgetIds.editorOkButton);
  WaterLines.gwPointCount = kWaterPoints;
  for (int i = 1; i <= kWaterPoints; ++i) {
    WaterLines.gwX[i] = x1 + (x2 - x1) * static_cast<float>(i - 1) / 29.0f;
    WaterLines.gwY[i] = y1;
  }
  openEditor(7);
  click(EditPoints.pointX[15], EditPoints.pointY[15]);
  ASSERT_EQ(UiState.selectedEditPoint, 15);
  boxes().clear();
  select(CallbackWidgetIds.editorPointAddIcon);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("30 Punkte"), std::string::npos);
  click(EditPoints.pointX[15] + 0.01f, EditPoints.pointY[15] - 0.3f);
  EXPECT_EQ(WaterLines.gwPointCount, kWaterPoints);
  // Insert and delete are not provided for the wall.
  select(CallbackWidgetIds.editorOkButton);
  openEditor(2);
  boxes().clear();
  select(CallbackWidgetIds.editorPointAddIcon);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Einen Punkt einfügen oder löschen ist hier nicht vorgesehen.");
}

TEST_F(GraphicsEditor, ZoomInOutFitAndAPanLocksTheWindow) {
  start("schichten-grundwasser-lasten.lmv");
  openEditor(3, 0);
  const float w0 = EditorMapping.xmax - EditorMapping.xmin;
  select(CallbackWidgetIds.editorZoomInIcon);
  EXPECT_FLOAT_EQ(ViewScale.zoomFactor, 2.0f);
  EXPECT_EQ(WindowSettings.worldWindowLocked, 1);
  EXPECT_NEAR(EditorMapping.xmax - EditorMapping.xmin, w0 / 2, w0 * 0.01f);
  // Zooming out halves the factor; the window at factor 1 is the one shown
  // last, so the steps add up.
  select(CallbackWidgetIds.editorZoomOutIcon);
  EXPECT_FLOAT_EQ(ViewScale.zoomFactor, 1.0f);
  const float w1 = EditorMapping.xmax - EditorMapping.xmin;
  select(CallbackWidgetIds.editorZoomOutIcon);
  EXPECT_FLOAT_EQ(ViewScale.zoomFactor, 0.5f);
  EXPECT_NEAR(EditorMapping.xmax - EditorMapping.xmin, w1 * 2, w1 * 0.02f);
  select(CallbackWidgetIds.editorZoomResetIcon);
  EXPECT_FLOAT_EQ(ViewScale.zoomFactor, 1.0f);
  EXPECT_NEAR(EditorMapping.xmax - EditorMapping.xmin, w0, w0 * 0.01f);
  // A press beside every point and a release 100 pixels further pans.
  const float xmin = EditorMapping.xmin;
  const int px = 20, py = 20;
  frameEvent(kSelectOffset, gui::kMousePress, px, py);
  frameEvent(0, gui::kMouseRelease, px + 100, py);
  EXPECT_EQ(WindowSettings.worldWindowLocked, 1);
  EXPECT_NEAR(EditorMapping.xmin, xmin - 100.0f / EditorMapping.scale, 0.01f);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
}

TEST_F(GraphicsEditor, DiscardYesRestoresTheTaskLoadsIncludedAndKeepsEarlierUndo) {
  start("schichten-grundwasser-lasten.lmv");
  LoadTablesRecord& L = LoadTables;
  ASSERT_EQ(L.lineLoadCount, 1);
  const float value = L.surfaceLoadValue(1, kLoadStart);
  // Edit point 2 is the start of surface load 1. A move in an earlier
  // editing is the history from before.
  openEditor(5);
  const float x = EditPoints.pointX[2], y = EditPoints.pointY[2];
  drag(x, y, x + 0.3f, y);
  const float earlierX = L.surfaceLoadX(1, kLoadStart);
  ASSERT_NE(earlierX, x);
  select(CallbackWidgetIds.editorOkButton);
  const int history = UndoBuffer.entryCount;
  ASSERT_GT(history, 0);
  // In a new editing: move the start again and change its load value.
  openEditor(5);
  const float x2 = EditPoints.pointX[2], y2 = EditPoints.pointY[2];
  EXPECT_NEAR(x2, earlierX, kTol);
  drag(x2, y2, x2 + 0.3f, y2);
  ASSERT_EQ(UiState.selectedEditPoint, 2);
  EXPECT_NE(L.surfaceLoadX(1, kLoadStart), earlierX);
  gui::setValueSetting(CallbackWidgetIds.editorValueEntries[3], value + 7.0f);
  plain(CallbackWidgetIds.editorValueEntries[3]);
  EXPECT_NEAR(L.surfaceLoadValue(1, kLoadStart), value + 7.0f, kTol);
  EXPECT_NEAR(cell(CallbackWidgetIds.surfaceLoadTable, 3, 1), value + 7.0f, 0.006f);
  // "No" keeps the editor working.
  nextAnswer() = gui::kAnswerNo;
  select(CallbackWidgetIds.editorCancelButton);
  EXPECT_EQ(UiState.editorOpen, 1);
  EXPECT_TRUE(gui::detail::widgetOf(WidgetIds.graphicsEditorWindow)->isVisible());
  EXPECT_NEAR(L.surfaceLoadValue(1, kLoadStart), value + 7.0f, kTol);
  click(EditPoints.pointX[2], EditPoints.pointY[2]);
  EXPECT_EQ(UiState.selectedEditPoint, 2);
  // "Yes" takes back what changed since the opening, the load value too.
  nextAnswer() = gui::kAnswerYes;
  select(CallbackWidgetIds.editorCancelButton);
  EXPECT_EQ(UiState.editorOpen, 0);
  EXPECT_FALSE(gui::detail::widgetOf(WidgetIds.graphicsEditorWindow)->isVisible());
  EXPECT_NEAR(L.surfaceLoadX(1, kLoadStart), earlierX, kTol);
  EXPECT_NEAR(cell(CallbackWidgetIds.surfaceLoadTable, 1, 1), earlierX, 0.006f);
  EXPECT_NEAR(L.surfaceLoadValue(1, kLoadStart), value, kTol);
  EXPECT_NEAR(cell(CallbackWidgetIds.surfaceLoadTable, 3, 1), value, 0.006f);
  EXPECT_EQ(UndoBuffer.entryCount, history);
  // The earlier move is still undoable from the main window.
  select(CallbackWidgetIds.undoIcon);
  EXPECT_NEAR(L.surfaceLoadX(1, kLoadStart), x, 0.006f);
}

TEST_F(GraphicsEditor, ReopenedEditorShowsTheDragLive) {
  start("schichten-grundwasser-lasten.lmv");
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    openEditor(3, 0);
    const float x = EditPoints.pointX[2], y = EditPoints.pointY[2];
    QWidget* frame = gui::detail::widgetOf(GraphicsFrames.editorFrame);
    ASSERT_NE(frame, nullptr);
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(pixelX(x), pixelY(y)));
    runPending();
    ASSERT_EQ(UiState.pointDragged, 1);
    // The frame reports moves: the entries follow the pointer before the release.
    const QPoint to(pixelX(x + 0.5f), pixelY(y));
    QMouseEvent moved(QEvent::MouseMove, QPointF(to), frame->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(frame, &moved);
    runPending();
    float ex = 0, ey = 0;
    expectedDrop(x + 0.5f, y, ex, ey);
    EXPECT_NEAR(gui::enqValueSetting(CallbackWidgetIds.editorValueEntries[1]), ex, 0.02f);
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(pixelX(x), pixelY(y)));
    runPending();
    select(CallbackWidgetIds.editorOkButton);
  }
}

TEST_F(GraphicsEditor, ParallelShiftKeepsEveryPointLoadInItsRow) {
  start("schichten-grundwasser-lasten.lmv");
  LoadTablesRecord& L = LoadTables;
  ASSERT_GE(L.wallLoadCount, 1);
  // Three point loads, the middle one variable ("veränd. Last" ja, flag 1):
  // the flag says nothing of the place, and every load moves with the model.
  L.wallLoadCount = 3;
  for (int i = 1; i <= 3; ++i) {
    L.wallLoadX[i] = 0.1f * static_cast<float>(i);
    L.wallLoadY[i] = 1.0f + static_cast<float>(i);
    L.wallLoadFlag[i] = i == 2 ? 1 : 2;
    gui::setCellValue(CallbackWidgetIds.wallPointLoadTable, 1, i, L.wallLoadX[i]);
    gui::setCellValue(CallbackWidgetIds.wallPointLoadTable, 2, i, L.wallLoadY[i]);
  }
  const float gx = SoilLayers.boundaryX(0, 1), corner2 = CalcParameters.gridCornerX[2];
  const float wallX = WallElements.referenceX;
  shiftThroughDialog(1.5f, -0.5f);
  EXPECT_NEAR(WallElements.referenceX, wallX + 1.5f, kTol);
  EXPECT_NEAR(SoilLayers.boundaryX(0, 1), gx + 1.5f, kTol);
  // The corners of the centre grid that no entry shows move with the rest.
  EXPECT_EQ(CalcParameters.gridCornerX[2], corner2 + 1.5f);
  const float expectX[] = {1.6f, 1.7f, 1.8f}, expectY[] = {1.5f, 2.5f, 3.5f};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(L.wallLoadX[i], expectX[i - 1], kTol);
    EXPECT_NEAR(L.wallLoadY[i], expectY[i - 1], kTol);
    EXPECT_NEAR(cell(CallbackWidgetIds.wallPointLoadTable, 1, i), expectX[i - 1], 0.006f);
    EXPECT_NEAR(cell(CallbackWidgetIds.wallPointLoadTable, 2, i), expectY[i - 1], 0.006f);
  }
  // One undo takes the whole shift back.
  select(CallbackWidgetIds.undoIcon);
  EXPECT_NEAR(WallElements.referenceX, wallX, 0.006f);
  EXPECT_NEAR(cell(CallbackWidgetIds.wallPointLoadTable, 1, 1), 0.1f, 0.006f);
}

// The fields of a results line that hold a value.
std::vector<float> resultValues(const std::string& line) {
  std::vector<float> values;
  for (size_t at = 0; at + 7 <= line.size(); at += 10) {
    std::istringstream field(line.substr(at, 7));
    float v = 0;
    if (field >> v) values.push_back(v);
  }
  return values;
}

// Moving the whole model moves every load with it: the results stay as they
// were (here the sample with its point load marked variable; within 1 % for
// the float rounding of the moved coordinates).
TEST_F(GraphicsEditor, ParallelShiftLeavesTheResultsOfTheSampleAsTheyWere) {
  start("schichten-grundwasser-lasten.lmv");
  ASSERT_GE(LoadTables.wallLoadCount, 1);
  const std::vector<float> before = resultValues(computedResultsLine());
  ASSERT_GE(before.size(), 3u);
  shiftThroughDialog(2.0f, 0.0f);
  const std::vector<float> after = resultValues(computedResultsLine());
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 0.01f * std::fabs(before[i]) + 0.002f) << i;
}

// Every coordinate of the task as entered (the rows in use of the task's
// list of coordinates), with the shift along its axis.
struct TaskCoordinate {
  float value, shift;
};
std::vector<TaskCoordinate> enteredCoordinates(float dx, float dy) {
  CoordinateRun runs[kTaskCoordinateRunCapacity];
  const int n = listTaskCoordinates(runs, kTaskCoordinateRunCapacity);
  EXPECT_LE(n, kTaskCoordinateRunCapacity);
  std::vector<TaskCoordinate> out;
  for (int k = 0; k < n; ++k) {
    if (runs[k].derived) continue;
    for (int i = 0; i < valuesInUse(runs[k]); ++i) out.push_back({runs[k].at[i], runs[k].axis == kAxisX ? dx : dy});
  }
  return out;
}

// The parallel shift moves the task as a whole: every coordinate of it
// (the wall's inclination sections and all four corners of the centre grid
// among them) by the shift, to the float the sum rounds to; the moved task
// computes to the same results line; one undo gives back the task as it
// was, to the last bit of every value the task file holds.
TEST_F(GraphicsEditor, ParallelShiftMovesEveryCoordinateOfTheTaskAndUndoGivesItBack) {
  start("schichten-grundwasser-lasten.lmv");
  ASSERT_EQ(CalcOptions.groundwaterOn, 1);
  const std::string unshifted = computedResultsLine();
  const taskimage::Image image = taskimage::current();
  ASSERT_GE(WallModel.inclinationSectionCount, 1);
  ASSERT_GT(WallElements.sectionElevation[1], 0.0f);

  const float dx = 120.0f, dy = 36.0f;
  const std::vector<TaskCoordinate> before = enteredCoordinates(dx, dy);
  shiftThroughDialog(dx, dy);
  const std::vector<TaskCoordinate> after = enteredCoordinates(dx, dy);
  ASSERT_EQ(after.size(), before.size());
  int moved = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const float expected = before[i].value + before[i].shift;
    EXPECT_EQ(after[i].value, expected) << "coordinate " << i << " was " << before[i].value;
    moved += after[i].value == expected ? 1 : 0;
  }
  EXPECT_EQ(moved, static_cast<int>(before.size()));

  EXPECT_EQ(computedResultsLine(), unshifted);

  select(CallbackWidgetIds.undoIcon);
  const auto differences = taskimage::differences(image, taskimage::current());
  EXPECT_TRUE(differences.empty()) << taskimage::describe(differences);
}

// After a parallel shift the pictures show the moved task: the main
// window's view without the editor, and an open editor's world window and
// edit points, so that a point dragged in the editor is written where the
// task now is (the editor kept the picture of the task before the shift, and
// a drag wrote a coordinate of the old place into the moved task).
TEST_F(GraphicsEditor, ParallelShiftRedrawsTheViewsOnTheMovedTask) {
  start("schichten-grundwasser-lasten.lmv");
  const float dx = 100.0f, dy = 20.0f;
  shiftThroughDialog(dx, dy);
  const float x1 = SoilLayers.boundaryX(0, 1), y1 = SoilLayers.boundaryY(0, 1);
  EXPECT_LE(WorldWindow.xmin, x1) << "the main window's view still shows the task where it was";
  EXPECT_GE(WorldWindow.xmax, x1);
  EXPECT_LE(WorldWindow.ymin, y1);

  openEditor(3, 0);
  shiftThroughDialog(-dx, -dy);
  ASSERT_EQ(UiState.editorOpen, 1);
  const float x2 = SoilLayers.boundaryX(0, 2), y2 = SoilLayers.boundaryY(0, 2);
  EXPECT_NEAR(EditPoints.pointX[2], x2, kTol) << "the editor's points are those of the task before the shift";
  EXPECT_NEAR(EditPoints.pointY[2], y2, kTol);
  EXPECT_LE(WorldWindow.xmin, x2);
  EXPECT_GE(WorldWindow.xmax, x2);
  boxes().clear();
  float ex = 0, ey = 0;
  expectedDrop(x2, y2 + 0.6f, ex, ey);
  drag(x2, y2, x2, y2 + 0.6f);
  ASSERT_EQ(UiState.selectedEditPoint, 2);
  EXPECT_EQ(SoilLayers.boundaryX(0, 2), x2);
  EXPECT_NEAR(SoilLayers.boundaryY(0, 2), ey, kTol);
}

}  // namespace

namespace {

// A drag straight up or down keeps the point's x to the last digit, and one
// to the side keeps its y: the pixel under the pointer alone would move the
// other coordinate by a fraction of a pixel, on a fine grid by millimetres,
// and an end point of the ground line moved off its x asks whether the
// layers should follow.
TEST_F(GraphicsEditor, DragAlongOneAxisKeepsTheOtherCoordinateExactly) {
  start("schichten-grundwasser-lasten.lmv");
  EditPoints.gridStep = 0.001f;
  openEditor(3, 0);
  const int last = UiState.editPointCount;
  ASSERT_GE(last, 3);
  struct Case {
    int point;
    float dx, dy;
  } cases[] = {{1, 0.0f, -0.75f}, {2, 0.0f, 0.6f}, {last, 0.0f, 0.45f}, {2, 0.9f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    boxes().clear();
    const float x0 = SoilLayers.boundaryX(0, c.point), y0 = SoilLayers.boundaryY(0, c.point);
    ASSERT_NEAR(EditPoints.pointX[c.point], x0, kTol);
    float ex = 0, ey = 0;
    expectedDrop(x0 + c.dx, y0 + c.dy, ex, ey);
    drag(x0, y0, x0 + c.dx, y0 + c.dy);
    ASSERT_EQ(UiState.selectedEditPoint, c.point);
    if (c.dx == 0.0f) {
      EXPECT_EQ(SoilLayers.boundaryX(0, c.point), x0);
      EXPECT_NEAR(SoilLayers.boundaryY(0, c.point), ey, kTol);
      // on the grid
      EXPECT_NEAR(SoilLayers.boundaryY(0, c.point) * 1000.0f, std::round(ey * 1000.0f), 0.01f);
    } else {
      EXPECT_EQ(SoilLayers.boundaryY(0, c.point), y0);
      EXPECT_NEAR(SoilLayers.boundaryX(0, c.point), ex, kTol);
    }
    EXPECT_EQ(gui::enqValueSetting(CallbackWidgetIds.editorValueEntries[1]), SoilLayers.boundaryX(0, c.point));
    // The moved coordinate is stored as the table shows it: typing the
    // cell's text gives the same float.
    const int column = c.dx == 0.0f ? 2 : 1;
    const float stored = c.dx == 0.0f ? SoilLayers.boundaryY(0, c.point) : SoilLayers.boundaryX(0, c.point);
    float typed = 0;
    std::string text;
    gui::enqCellSetting(CallbackWidgetIds.groundLineTable, column, c.point, typed, text);
    ASSERT_TRUE(gui::parseValue(text, typed)) << text;
    EXPECT_EQ(stored, typed) << text;
    for (const Box& b : boxes()) EXPECT_EQ(b.text.find("Anfangspunkt oder der Endpunkt"), std::string::npos) << b.text;
  }
  select(CallbackWidgetIds.editorOkButton);
}

}  // namespace

namespace {

// Two pictures alike to the rounding of a premultiplied alpha.
bool alike(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.alpha() - q.alpha()) > 3) return false;
      if (p.alpha() > 40 && (std::abs(p.red() - q.red()) > 6 || std::abs(p.green() - q.green()) > 6 ||
                             std::abs(p.blue() - q.blue()) > 6))
        return false;
    }
  return true;
}

// The editor's eight toolbar icons show the pictograms drawn for them in the
// program's data (scripts/draw-icons), not the kit's lettered stand-in, and
// no two of them look alike (insert and delete, zoom in and out above all).
TEST_F(GraphicsEditor, ToolbarIconsShowTheirOwnPictures) {
  start(nullptr);
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const struct {
    int widget;
    const char* picture;
  } icons[] = {{c.editorUndoIcon, "undo"},     {c.editorPointAddIcon, "pktp"}, {c.editorPointRemoveIcon, "pktm"},
               {c.editorZoomInIcon, "lupp"},   {c.editorZoomOutIcon, "lupm"},  {c.editorZoomResetIcon, "org0"},
               {c.editorAllPointsIcon, "bepu"}, {c.editorGridIcon, "rast"}};
  std::vector<QImage> shown;
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.picture);
    auto* button = qobject_cast<QAbstractButton*>(gui::detail::widgetOf(icon.widget));
    ASSERT_NE(button, nullptr);
    const QString file = QString::fromStdString(std::string(LMV_DATA_DIR) + "/icons/" + icon.picture + ".png");
    const QImage drawn(file);
    ASSERT_FALSE(drawn.isNull()) << file.toStdString();
    const QImage image = button->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(alike(image, drawn.convertToFormat(QImage::Format_ARGB32)));
    for (const QImage& other : shown) EXPECT_FALSE(alike(image, other));
    shown.push_back(image);
  }
  screenshot(WidgetIds.graphicsEditorWindow, "grapheditor_toolbar.png");
}

}  // namespace
