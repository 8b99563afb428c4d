// The page "Allgem/Querschnitt" and the element rows through the real
// program: typed entries, picked lists, edited cells and buttons reach the
// wall records, rebuild the outline and redraw the wall view; each change is
// taken back by one undo.
// test-timeout: 240
#include <cmath>
#include <vector>

#include "input/wall/catalogue_file.h"
#include "views/input_views.h"
#include "wall_load_fixture.h"

namespace walltest {
namespace {

std::vector<float> outlineXs() {
  std::vector<float> xs;
  for (int i = 1; i <= WallModel.outlineCount; ++i) xs.push_back(GroundPoints.outlineX[i]);
  return xs;
}

std::vector<float> outlineYs() {
  std::vector<float> ys;
  for (int i = 1; i <= WallModel.outlineCount; ++i) ys.push_back(GroundPoints.outlineY[i]);
  return ys;
}

float row(int i, int k) { return WallElements.elementRows(i, k); }

void showGeneralPage() { showPage(WidgetIds.wallPage, WidgetIds.generalWallPage); }

TEST_F(WallLoadPages, EveryEntryChangesItsFieldAndUndoTakesItBack) {
  using C = CallbackWidgetIdsRecord;
  struct Case {
    int C::*entry;
    const char* typed;
    float* field;
    float expected;
    bool shapesWall;  // the outline changes
    bool redraws;     // the wall view is drawn again
  };
  WallElementsRecord& E = WallElements;
  const Case kCases[] = {
      {&C::wallPointXEntry, "3,5", &E.referenceX, 3.5f, true, true},
      {&C::wallPointYEntry, "12", &E.referenceY, 12.0f, true, true},
      {&C::foundationWidthEntry, "250", &E.foundationWidth, 250.0f, true, true},
      {&C::foundationHeightEntry, "45", &E.foundationHeight, 45.0f, true, true},
      {&C::foundationTopSlopeEntry, "5", &E.foundationTopInclination, 5.0f, true, true},
      {&C::foundationBaseSlopeEntry, "4", &E.foundationBaseInclination, 4.0f, true, true},
      {&C::elementOffsetEntry, "33", &E.elementOffset, 33.0f, true, true},
      {&C::fillUnitWeightEntry, "19", &E.fillUnitWeight, 19.0f, false, false},
      {&C::fillBuoyantWeightEntry, "11,5", &E.fillUnitWeightBuoyant, 11.5f, false, false},
      {&C::foundationUnitWeightEntry, "25", &WallModel.foundationUnitWeight, 25.0f, false, false},
  };
  showGeneralPage();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const float before = *c.field;
    const std::vector<float> xs = outlineXs(), ys = outlineYs();
    ProgramControl.currentView = 0;
    typeInto(CallbackWidgetIds.*c.entry, c.typed);
    EXPECT_FLOAT_EQ(*c.field, c.expected);
    EXPECT_EQ(MessageLog.inputModified, 1);
    EXPECT_EQ(outlineXs() != xs || outlineYs() != ys, c.shapesWall);
    EXPECT_EQ(ProgramControl.currentView == kWallView, c.redraws);
    undoLastChange();
    EXPECT_FLOAT_EQ(*c.field, before);
    EXPECT_FLOAT_EQ(gui::enqValueSetting(CallbackWidgetIds.*c.entry), before);
    EXPECT_EQ(outlineXs(), xs);
    EXPECT_EQ(outlineYs(), ys);
  }
}

TEST_F(WallLoadPages, OutlineFollowsTheFoundationAndTheReferencePoint) {
  // Hand check: with a level base the base corners lie the foundation width
  // apart; moving the reference point moves every outline point by as much.
  showGeneralPage();
  typeInto(CallbackWidgetIds.foundationWidthEntry, "250");
  const float width = std::fabs(GroundPoints.outlineX[WallModel.lastWallPoint] -
                                GroundPoints.outlineX[WallModel.firstWallPoint]);
  EXPECT_NEAR(width, 2.50f, 1e-4f);
  const std::vector<float> xs = outlineXs();
  const float dx = 1.25f - WallElements.referenceX;
  typeInto(CallbackWidgetIds.wallPointXEntry, "1,25");
  ASSERT_EQ(outlineXs().size(), xs.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(outlineXs()[i] - xs[i], dx, 1e-4f) << "point " << i + 1;
}

TEST_F(WallLoadPages, ListsAndTheDoubleRowsChangeTheirFields) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  showGeneralPage();
  pick(c.inclinationSideCombo, 2);
  EXPECT_EQ(WallModel.inclinationFace, kInclinationFront);
  undoLastChange();
  EXPECT_EQ(WallModel.inclinationFace, kInclinationBack);

  typeInto(c.doubleRowCountEntry, "2");
  EXPECT_EQ(WallModel.doubleElementRows, 2);
  undoLastChange();
  EXPECT_EQ(WallModel.doubleElementRows, 0);

  pick(c.wallTypeCombo, 3);
  EXPECT_EQ(WallModel.wallType, kWallTypeNoise);
  undoLastChange();
  EXPECT_EQ(WallModel.wallType, kWallTypeLomavera);

  pick(c.elementSystemCombo, 2);
  EXPECT_EQ(WallModel.selectedElement, 2);
  EXPECT_EQ(row(1, kRowWidth), 50.0f);  // another element leaves the rows alone while editing is off
  undoLastChange();
  EXPECT_EQ(WallModel.selectedElement, 1);
}

TEST_F(WallLoadPages, ElementRowCountExtendsCutsAndGeneratesRows) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int table = c.elementRowTable;
  showGeneralPage();
  editCell(table, kRowWeight, 3, "125");  // row 3 differs from rows 1 and 2
  ASSERT_EQ(row(3, kRowWeight), 125.0f);

  // 3 -> 5: rows 4 and 5 repeat row 3.
  typeInto(c.elementRowCountEntry, "5");
  EXPECT_EQ(WallModel.elementRowCount, 5);
  for (int i = 4; i <= 5; ++i)
    for (int k = 1; k <= kElementRowValues; ++k) {
      EXPECT_EQ(row(i, k), row(3, k)) << i << "," << k;
      EXPECT_EQ(cellValue(table, k, i), row(3, k)) << i << "," << k;
    }

  // 5 -> 3: rows 4 and 5 cleared; one undo brings them back.
  typeInto(c.elementRowCountEntry, "3");
  EXPECT_EQ(WallModel.elementRowCount, 3);
  for (int k = 1; k <= kElementRowValues; ++k) {
    EXPECT_EQ(row(4, k), 0.0f);
    EXPECT_EQ(cellText(table, k, 5), "");
  }
  undoLastChange();
  EXPECT_EQ(WallModel.elementRowCount, 5);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.elementRowCountEntry), 5.0f);
  for (int i = 4; i <= 5; ++i)
    for (int k = 1; k <= kElementRowValues; ++k) EXPECT_EQ(row(i, k), row(3, k)) << i << "," << k;

  // 5 -> 0 -> 4: rows generated from the selected element (Block B), the
  // outer coefficient in row 1 and the inner one below.
  pick(c.elementSystemCombo, 2);
  typeInto(c.elementRowCountEntry, "0");
  EXPECT_EQ(WallModel.elementRowCount, 0);
  typeInto(c.elementRowCountEntry, "4");
  ASSERT_EQ(WallModel.elementRowCount, 4);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row(i, kRowElementCount), 1.0f);
    EXPECT_EQ(row(i, kRowWidth), 60.0f);
    EXPECT_EQ(row(i, kRowHeight), 40.0f);
    EXPECT_EQ(row(i, kRowWeight), 150.0f);
    EXPECT_EQ(row(i, kRowVoidVolume), 40.0f);
    EXPECT_EQ(row(i, kRowFriction), i == 1 ? 0.5f : 0.6f);
    EXPECT_EQ(cellValue(table, kRowWidth, i), 60.0f);
  }
  // Four rows of 40 cm: the wall stands 1.60 m above the foundation.
  EXPECT_NEAR(WallElements.wallHeight, 1.60f, 1e-4f);
  undoLastChange();
  EXPECT_EQ(WallModel.elementRowCount, 0);
}

// The element rows run to the last row that holds a value: the rows below
// a row edited stay in the task as the table shows them. A count of no
// elements typed into a row is refused (the input check's range: more than
// 0 per metre): the row keeps its count, and nothing is recorded for undo.
TEST_F(WallLoadPages, ElementRowsRunToTheLastRowWithAValue) {
  const int table = CallbackWidgetIds.elementRowTable;
  showPage(WidgetIds.wallPage, WidgetIds.elementRowsPage);
  const char* row4[6] = {"1", "50", "40", "120", "30", "0,6"};
  for (int k = 1; k <= 6; ++k) editCell(table, k, 4, row4[k - 1]);
  EXPECT_EQ(WallModel.elementRowCount, 4);
  const float count = row(3, kRowElementCount);
  ASSERT_GT(count, 0.0f);
  const int entries = UndoBuffer.entryCount;
  editCell(table, kRowElementCount, 3, "0");
  EXPECT_EQ(WallModel.elementRowCount, 4);
  EXPECT_EQ(row(3, kRowElementCount), count);
  EXPECT_EQ(UndoBuffer.entryCount, entries);
  editCell(table, kRowElementCount, 3, "2");
  EXPECT_EQ(row(3, kRowElementCount), 2.0f);
  EXPECT_EQ(row(4, kRowWidth), 50.0f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(CallbackWidgetIds.elementRowCountEntry), 4.0f);
  readWallGeometryPage();
  EXPECT_EQ(WallModel.elementRowCount, 4);
  undoLastChange();
  EXPECT_EQ(WallModel.elementRowCount, 4);
  EXPECT_EQ(row(3, kRowElementCount), count);
}

TEST_F(WallLoadPages, ElementRowButtonsInsertDeleteAndGenerate) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int table = c.elementRowTable;
  showPage(WidgetIds.wallPage, WidgetIds.elementRowsPage);
  editCell(table, kRowWeight, 2, "130");
  gui::setActiveCell(table, 1, 2);
  click(c.insertElementRowButton);
  EXPECT_EQ(WallModel.elementRowCount, 4);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.elementRowCountEntry), 4.0f);
  EXPECT_EQ(row(2, kRowWeight), 130.0f);
  EXPECT_EQ(row(3, kRowWeight), 130.0f);
  EXPECT_EQ(row(4, kRowWeight), 120.0f);
  undoLastChange();
  EXPECT_EQ(WallModel.elementRowCount, 3);
  EXPECT_EQ(row(3, kRowWeight), 120.0f);

  gui::setActiveCell(table, 1, 2);
  click(c.deleteElementRowButton);
  EXPECT_EQ(WallModel.elementRowCount, 2);
  EXPECT_EQ(row(2, kRowWeight), 120.0f);

  // "Anfangswerte": every row from the selected element again.
  click(c.initialValuesButton);
  EXPECT_EQ(WallModel.elementRowCount, 2);
  EXPECT_EQ(row(2, kRowWeight), 120.0f);
  EXPECT_EQ(row(1, kRowFriction), 0.5f);
}

TEST_F(WallLoadPages, EditedElementChangesTheRowsThatHoldItsOldValue) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int table = c.elementRowTable;
  editCell(table, kRowWidth, 2, "50,01");
  showGeneralPage();
  click(c.editElementSystemsToggle);
  ASSERT_EQ(WallModel.elementSystemEdit, 1);
  const int widthEntry = PageWidgetIds.extraWallEntries[2];
  EXPECT_FLOAT_EQ(gui::enqValueSetting(widthEntry), 50.0f);

  typeInto(widthEntry, "60");
  EXPECT_EQ(ElementCatalogue.elementWidth[1], 60.0f);
  EXPECT_EQ(row(1, kRowWidth), 60.0f);
  EXPECT_EQ(row(2, kRowWidth), 50.01f);  // not exactly 50
  EXPECT_EQ(row(3, kRowWidth), 60.0f);
  EXPECT_EQ(cellValue(c.catalogueTable, 3, 1), 60.0f);
  const std::string file = testenv::readFile(elementCataloguePath());
  EXPECT_NE(file.find("Block A                              1.00  60.00 40.00  120.0  30.0"), std::string::npos)
      << file;

  undoLastChange();
  EXPECT_EQ(ElementCatalogue.elementWidth[1], 50.0f);
  EXPECT_EQ(row(1, kRowWidth), 50.0f);
  EXPECT_EQ(row(2, kRowWidth), 50.01f);
  EXPECT_EQ(row(3, kRowWidth), 50.0f);
  EXPECT_NE(testenv::readFile(elementCataloguePath()).find("Block A                              1.00  50.00"),
            std::string::npos);
}

TEST_F(WallLoadPages, FrictionCoefficientsFollowTheirRules) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int table = c.elementRowTable;
  editCell(table, kRowFriction, 1, "0,3");   // row 1 holds another value than the outer coefficient
  editCell(table, kRowFriction, 3, "0,65");  // row 3 another than the inner one
  showGeneralPage();

  // The outer coefficient always goes into row 1.
  typeInto(c.outerFrictionEntry, "0,55");
  EXPECT_FLOAT_EQ(row(1, kRowFriction), 0.55f);
  EXPECT_FLOAT_EQ(row(2, kRowFriction), 0.6f);

  // The inner one replaces 0.6 in rows 2 and up only.
  typeInto(c.innerFrictionEntry, "0,7");
  EXPECT_FLOAT_EQ(row(1, kRowFriction), 0.55f);
  EXPECT_FLOAT_EQ(row(2, kRowFriction), 0.7f);
  EXPECT_FLOAT_EQ(row(3, kRowFriction), 0.65f);
  undoLastChange();
  EXPECT_FLOAT_EQ(WallElements.innerFriction, 0.6f);
  EXPECT_FLOAT_EQ(row(2, kRowFriction), 0.6f);
  undoLastChange();
  EXPECT_FLOAT_EQ(WallElements.outerFriction, 0.5f);
  EXPECT_FLOAT_EQ(row(1, kRowFriction), 0.3f);
}

// The sections run to the last row that holds a value: an angle the table
// shows is in the task, also below an empty row (a section of zeros there,
// which the input check names).
TEST_F(WallLoadPages, InclinationSectionsRunToTheLastRowWithAValue) {
  const int table = CallbackWidgetIds.wallInclinationTable;
  showGeneralPage();
  editCell(table, 1, 1, "0");
  editCell(table, 1, 2, "2");
  editCell(table, 2, 2, "10");
  EXPECT_EQ(WallModel.inclinationSectionCount, 2);  // row 1 is a section at elevation 0, angle 0
  EXPECT_EQ(WallElements.sectionElevation[1], 0.0f);
  EXPECT_FLOAT_EQ(WallElements.sectionAngle[2], 10.0f);
  const char* elevations[5] = {"1", "2", "3", "4", "5"};
  for (int i = 1; i <= 5; ++i) editCell(table, 1, i, elevations[i - 1]);
  EXPECT_EQ(WallModel.inclinationSectionCount, 5);
  EXPECT_FLOAT_EQ(WallElements.sectionAngle[2], 10.0f);
  undoLastChange();
  EXPECT_EQ(WallModel.inclinationSectionCount, 4);
}

TEST_F(WallLoadPages, ElementRowsKeepTheirValuesThroughTheTable) {
  // Values with more decimals than the table shows come back bit for bit
  // when nobody touched them; an edited cell takes what was typed.
  WallElements.elementRows(2, kRowFriction) = 0.675f;
  WallElements.elementRows(3, kRowWeight) = 120.125f;
  WallElements.elementRows(3, kRowElementCount) = 1.0f / 3.0f;
  loadPages();
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(row(2, kRowFriction), 0.675f);
  EXPECT_EQ(row(3, kRowWeight), 120.125f);
  EXPECT_EQ(row(3, kRowElementCount), 1.0f / 3.0f);
  EXPECT_EQ(cellText(CallbackWidgetIds.elementRowTable, kRowFriction, 2), "0,68");
  editCell(CallbackWidgetIds.elementRowTable, kRowFriction, 2, "0,7");
  EXPECT_FLOAT_EQ(row(2, kRowFriction), 0.7f);
  undoLastChange();
  EXPECT_EQ(row(2, kRowFriction), 0.675f);  // undo gives back the value the task held, bit for bit
}

TEST_F(WallLoadPages, InclinationButtonsInsertAndDeleteSections) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int table = c.wallInclinationTable;
  showGeneralPage();
  editCell(table, 1, 1, "0,5");
  editCell(table, 2, 1, "5");
  editCell(table, 1, 2, "1,5");
  editCell(table, 2, 2, "10");
  ASSERT_EQ(WallModel.inclinationSectionCount, 2);
  clickCell(table, 1, 2);
  EXPECT_EQ(ProgramControl.currentSubSelection, 2);  // the section clicked is marked in the view
  click(c.insertInclinationButton);
  ASSERT_EQ(WallModel.inclinationSectionCount, 3);
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[2], 1.5f);
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[3], 1.5f);
  EXPECT_FLOAT_EQ(WallElements.sectionAngle[3], 10.0f);
  undoLastChange();
  EXPECT_EQ(WallModel.inclinationSectionCount, 2);
  gui::setActiveCell(table, 1, 1);
  click(c.deleteInclinationButton);
  ASSERT_EQ(WallModel.inclinationSectionCount, 1);
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[1], 1.5f);
  EXPECT_FLOAT_EQ(WallElements.sectionAngle[1], 10.0f);
  undoLastChange();
  EXPECT_EQ(WallModel.inclinationSectionCount, 2);
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[1], 0.5f);
}

TEST_F(WallLoadPages, ScreenshotOfTheChangedWall) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  QWidget* window = qt(WidgetIds.masterWindow);
  ASSERT_NE(window, nullptr);
  window->show();
  showGeneralPage();
  typeInto(c.elementRowCountEntry, "6");
  typeInto(c.foundationWidthEntry, "180");
  pick(c.inclinationSideCombo, 1);
  editCell(c.wallInclinationTable, 1, 1, "0,8");
  editCell(c.wallInclinationTable, 2, 1, "8");
  ASSERT_EQ(WallModel.elementRowCount, 6);
  ASSERT_EQ(ProgramControl.currentView, kWallView);
  QApplication::processEvents();
  const QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString((screenshotDir() / "wall_page_edit.png").string())));
}

}  // namespace
}  // namespace walltest
