/*
 * Checks what initTaskDefaults sets, field by field, for a base reset (mode 0) and for a new task
 * (mode 1). Each test first fills the records with marker values through fillWithOldValues and
 * then runs the defaults, so a field that still holds a marker afterwards was left alone. The
 * fixture points the program root at the built data and removes the element catalogue, so the
 * default catalogue is installed and read again. The UI hooks are swapped for counters that record
 * which widget loads and footer-window removals the defaults trigger. Further tests cover help
 * paths from the settings, the colour scheme read by resetTaskData, and pi being set back.
 */
#include "model/defaults/task_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "kit/gui/boxes.h"
#include "kit/settings/folders.h"
#include "kit/settings/registry.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "support/zero_records.h"

namespace {

// Counts of loadTaskIntoWidgets calls: index 0 counts calls with mode 0, index 1 counts calls with
// any other mode.
int g_widgetLoads[2];
// Counts calls of removeFooterLinesWindow; SetUp sets it back to 0 for every test.
int g_footerWindowRemoved;

class TaskDefaultsTest : public ::testing::Test {
 protected:
  // The records are zeroed before each test, and the catalogue file is removed so that reading it
  // installs the default (8 entries, as expectWallBaseValues expects). The box handler returns the
  // default answer, so no box waits for a user.
  void SetUp() override {
    setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
    zeroAllRecordsForTest();
    std::filesystem::remove(elementCataloguePath());
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    g_widgetLoads[0] = g_widgetLoads[1] = 0;
    g_footerWindowRemoved = 0;
    // Any mode other than 0 is counted in the second slot, so a new task's extra widget load shows
    // as g_widgetLoads[1].
    taskUiHooks.loadTaskIntoWidgets = [](int mode) { ++g_widgetLoads[mode == 0 ? 0 : 1]; };
    taskUiHooks.removeFooterLinesWindow = [] { ++g_footerWindowRemoved; };
  }
  // Resetting the hooks to a default-constructed TaskUiHooks keeps later tests from calling
  // lambdas that touch these globals.
  void TearDown() override {
    taskUiHooks = TaskUiHooks{};
    gui::setBoxHandler({});
  }
};

// Every field of the task gets a value that no default has, so that a field
// the defaults leave alone shows it afterwards.
constexpr float kOld = -7.5f;
// Integer marker for switches and counts, chosen so that no default produces it.
constexpr int kOldInt = 77;

// Sets every record the defaults could touch to a marker or to a small nonzero count. A reset to 0
// then differs from a field that was kept.
void fillWithOldValues() {
  TaskTexts.projectName = "Altes Projekt";
  for (int i = 1; i <= kGeneralLineCount; ++i) TaskTexts.generalLines[i] = "alt";
  FooterLines.lines[1] = "Fusszeile";
  UiState.footerLineCount = 1;
  // Aggregate in member order. The ninth value is 3, not the marker, and expectWallBaseValues
  // expects elementRowCount 3 as kept together with the filled rows.
  WallModel = {kOldInt, kOldInt, kOldInt, kOldInt, kOldInt, kOldInt, kOldInt, kOldInt, 3, kOldInt, kOldInt, kOld, kOld, kOldInt};
  // The reference point gets real numbers instead of the marker, so section 1's elevation, derived
  // from referenceY, can be checked as 6.
  WallElements.referenceX = 4.0f;
  WallElements.referenceY = 6.0f;
  WallElements.wallHeight = kOld;
  WallElements.wallInclination = kOld;
  WallElements.foundationWidth = kOld;
  WallElements.foundationHeight = kOld;
  WallElements.foundationTopInclination = kOld;
  WallElements.foundationBaseInclination = kOld;
  WallElements.elementOffset = kOld;
  WallElements.innerFriction = kOld;
  WallElements.outerFriction = kOld;
  WallElements.fillUnitWeight = kOld;
  WallElements.fillUnitWeightBuoyant = kOld;
  WallElements.elementRows.fill(kOld);
  WallElements.sectionElevation.fill(kOld);
  WallElements.sectionAngle.fill(kOld);
  SoilLayers.groundLineX.fill(kOld);
  SoilLayers.boundaryX.fill(kOld);
  SoilLayers.parameters.fill(kOld);
  SoilLayers.layerPageX.fill(kOld);
  // Nonzero counts (9, 5, 3) make their reset to 0 visible in expectSoilAndLoadBaseValues.
  SoilLayers.groundLinePointCount = 9;
  SoilLayers.layerCount = 9;
  SoilLayers.boundaryPointCount.fill(9);
  // Index 0 is filled too, so finding "GOK" there afterwards proves the defaults set it.
  for (int i = 0; i <= kLayerCapacity; ++i) SoilLayers.layerName[i] = "Ton";
  WaterLines.gwPointCount = 5;
  WaterLines.gwX.fill(kOld);
  WaterLines.workingCounts.fill(5);
  LoadTables.lineLoadCount = 3;
  LoadTables.lineLoadFlag.fill(kVariableLoad);
  LoadTables.surfaceLoadCount = 3;
  LoadTables.surfaceLoadValue.fill(kOld);
  LoadTables.wallLoadCount = 3;
  LoadTables.windLoadCount = 3;
  // Every switch word is set by number first; the named switches below are then set again
  // explicitly.
  for (int n = 1; n <= kCalcOptionsWords; ++n) calcOptionsWord(n) = kOldInt;
  CalcOptions.designSituation = kOldInt;
  CalcOptions.reservedSwitch = kOldInt;
  CalcOptions.slopeLoadCase = kOldInt;
  CalcOptions.consequenceClass = kOldInt;
  CalcOptions.slopeDesignSituation = kOldInt;
  CalcOptions.variableLoadsOn = kOldInt;
  CalcOptions.showCalculation = kOldInt;
  // The two empty braces leave their array members value-initialised; gridCornerX is filled with
  // the marker on the next line.
  CalcParameters = {kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOldInt, kOldInt, kOldInt, {}, {}, kOld, kOld, kOldInt, kOldInt, kOldInt,
                    kOld, kOld};
  CalcParameters.gridCornerX.fill(kOld);
  OutputOptions.reportSwitch.fill(kOldInt);
  OutputOptions.reservedWord = kOldInt;
  OutputOptions.figureFullSize.fill(kOldInt);
  OutputOptions.figureScale.fill(kOldInt);
  PartialFactors.brgFrictionFactor = kOld;
  PartialFactors.brgCohesionFactor = kOld;
  PartialFactors.brgPermanentFactor = kOld;
  // A pi of 3 makes it visible when the defaults restore the constant.
  GeometryConstants.pi = 3.0f;
  // A result set number and a stored result, both of which a base reset clears; rowJointCount 2 is
  // expected to survive.
  ResultSets.currentSet = 4;
  RunResults.set[2].baseResultantV = kOld;
  ResultSets.rowJointCount = 2;
  // These fields are reset only by the new-task part, so mode 0 must leave them as they are here.
  MessageLog.inputModified = 1;
  ReportHeadings.headingCount = 5;
  UiState.editPointCount = 5;
  UiState.selectedEditPoint = 5;
  WindowSettings.colourScheme = 1;
}

// The program constants, the colours and the texts: the project name and
// the footer kept, the general lines blank.
void expectProgramAndTextBaseValues() {
  // Compares the exact bit pattern, because EXPECT_FLOAT_EQ would also accept neighbouring floats.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GeometryConstants.pi), 0x40490FDAu);
  EXPECT_EQ(WindowSettings.variableFlagDisplayMode, 1);
  EXPECT_EQ(ProgramControl.unitTable.colourOutput, 1);
  EXPECT_EQ(ProductFiles.productCode, "LMVA");
  EXPECT_EQ(ProgramControl.drawingColours.colour[2], 15);
  EXPECT_EQ(ProgramControl.drawingColours.colour[10], 16);
  EXPECT_EQ(ClipboardLines.lines[200].at(1), '\0');
  EXPECT_EQ(ClipboardLines.lines[200].at(2), ' ');
  EXPECT_TRUE(HelpState.lastHelpKey.isBlank());

  // TaskTexts: project name kept, general lines blank; footer kept.
  EXPECT_EQ(TaskTexts.projectName, "Altes Projekt");
  EXPECT_TRUE(TaskTexts.generalLines[25].isBlank());
  EXPECT_EQ(FooterLines.lines[1], "Fusszeile");
  EXPECT_EQ(UiState.footerLineCount, 1);
}

// The wall: the outline and the sections anew, the element rows kept.
void expectWallBaseValues() {
  // WallModel.
  EXPECT_EQ(WallModel.outlineCount, 0);
  EXPECT_EQ(WallModel.firstWallPoint, 2);
  EXPECT_EQ(WallModel.lastWallPoint, 3);
  EXPECT_EQ(WallModel.wallType, kOldInt);           // kept
  EXPECT_EQ(WallModel.doubleElementRows, kOldInt);  // kept
  EXPECT_EQ(WallModel.elementSystemEdit, 2);
  EXPECT_EQ(WallModel.selectedElement, 1);
  // This count comes from reading the catalogue, not from the fill value. SetUp removed the file,
  // so the default with 8 entries is installed and read.
  EXPECT_EQ(WallModel.catalogueCount, 8);         // derived: the default catalogue
  EXPECT_EQ(WallModel.elementRowCount, 3);        // kept, with the rows
  EXPECT_EQ(WallElements.elementRows(3, kRowHeight), kOld);
  EXPECT_EQ(WallModel.inclinationFace, kOldInt);  // kept
  EXPECT_EQ(WallModel.inclinationSectionCount, 1);
  EXPECT_FLOAT_EQ(WallModel.foundationUnitWeight, 25.0f);
  EXPECT_FLOAT_EQ(WallModel.baseFrictionAngle, 30.0f);
  EXPECT_EQ(WallModel.firstOverhangRow, kOldInt);  // kept: a working field of the wall check

  // WallElements: everything kept but the sections; section 1 from the reference y.
  EXPECT_FLOAT_EQ(WallElements.referenceY, 6.0f);
  EXPECT_FLOAT_EQ(WallElements.wallHeight, kOld);
  EXPECT_FLOAT_EQ(WallElements.foundationTopInclination, kOld);
  // Section 1 takes its elevation from referenceY (6 from the fill); the other sections are 0.
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[1], 6.0f);
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[5], 0.0f);
  EXPECT_FLOAT_EQ(WallElements.sectionAngle[1], 0.0f);
}

// The soil layers, the groundwater and the loads: none.
void expectSoilAndLoadBaseValues() {
  // SoilLayers and WaterLines.
  EXPECT_EQ(SoilLayers.layerName[0], "GOK");
  EXPECT_TRUE(SoilLayers.layerName[20].isBlank());
  EXPECT_EQ(SoilLayers.groundLinePointCount, 0);
  EXPECT_EQ(SoilLayers.layerCount, 0);
  // Index 0 of the boundary point counts is left out of the reset and keeps the fill value 9,
  // while index 20 becomes 0.
  EXPECT_EQ(SoilLayers.boundaryPointCount[0], 9);  // NPTS(0) is not among the base values
  EXPECT_EQ(SoilLayers.boundaryPointCount[20], 0);
  EXPECT_FLOAT_EQ(SoilLayers.groundLineX[30], 0.0f);
  EXPECT_FLOAT_EQ(SoilLayers.boundaryX(0, 30), 0.0f);
  EXPECT_FLOAT_EQ(SoilLayers.parameters(20, 7), 0.0f);
  EXPECT_FLOAT_EQ(SoilLayers.layerPageX(20, 30), 0.0f);
  EXPECT_EQ(WaterLines.gwPointCount, 0);
  EXPECT_EQ(WaterLines.workingCounts[3], 0);
  EXPECT_FLOAT_EQ(WaterLines.gwX[1], 0.0f);

  // LoadTables.
  EXPECT_EQ(LoadTables.lineLoadCount, 0);
  EXPECT_EQ(LoadTables.surfaceLoadCount, 0);
  EXPECT_EQ(LoadTables.wallLoadCount, 0);
  EXPECT_EQ(LoadTables.windLoadCount, 0);
  EXPECT_EQ(LoadTables.lineLoadFlag[20], kPermanentLoad);
  EXPECT_FLOAT_EQ(LoadTables.surfaceLoadValue(50, 2), 0.0f);
}

// The calculation switches: the base column, kept where it says so.
void expectCalcOptionBaseValues() {
  // CalcOptions: base column, kept where the column says so.
  const struct {
    // The table copies each value when it is built, after initTaskDefaults ran, so the loop below
    // sees the state left by the defaults.
    int value;
    int expected;
    const char* name;
  } options[] = {
      {CalcOptions.designSituation, 1, "designSituation"},
      {CalcOptions.reservedSwitch, 1, "reservedSwitch"},
      {CalcOptions.slopeLoadCase, kOldInt, "slopeLoadCase"},
      {CalcOptions.consequenceClass, kOldInt, "consequenceClass"},
      {CalcOptions.slopeDesignSituation, kOldInt, "slopeDesignSituation"},
      {CalcOptions.calculationType, 7, "calculationType"},
      {CalcOptions.variableLoadsOn, 1, "variableLoadsOn"},
      {CalcOptions.showCalculation, 2, "showCalculation"},
      {CalcOptions.groundwaterOn, 2, "groundwaterOn"},
      {CalcOptions.earthPressureStandard, kOldInt, "earthPressureStandard"},
      {CalcOptions.lineLoadsOn, 2, "lineLoadsOn"},
      {CalcOptions.surfaceLoadsOn, 2, "surfaceLoadsOn"},
      {CalcOptions.switch5, kOldInt, "switch5"},
      {CalcOptions.bearingMethod, 4, "bearingMethod"},
      {CalcOptions.centreDefinition, 2, "centreDefinition"},
      {CalcOptions.wallLoadsOn, 2, "wallLoadsOn"},
      {CalcOptions.windLoadsOn, 2, "windLoadsOn"},
      {CalcOptions.switch10, 1, "switch10"},
      {CalcOptions.bearingCheckOn, 1, "bearingCheckOn"},
      {CalcOptions.slidingCheckOn, 1, "slidingCheckOn"},
      {CalcOptions.overturningCheckOn, 1, "overturningCheckOn"},
      {CalcOptions.slopeCheckOn, 1, "slopeCheckOn"},
      {CalcOptions.settlementCheckOn, 1, "settlementCheckOn"},
      {CalcOptions.switch16, kOldInt, "switch16"},
      {CalcOptions.switch17, 2, "switch17"},
      {CalcOptions.switch18, 2, "switch18"},
      {CalcOptions.switch19, 1, "switch19"},
      {CalcOptions.earthResistance, 1, "earthResistance"},
  };
  // The name is streamed into the failure message, because the loop itself gives no other way to
  // tell which switch failed.
  for (const auto& o : options) EXPECT_EQ(o.value, o.expected) << o.name;
}

// The calculation parameters and the partial factors.
void expectCalcParameterBaseValues() {
  // CalcParameters.
  const CalcParametersRecord& p = CalcParameters;
  EXPECT_FLOAT_EQ(p.earthPressureStripWidth, 4.0f);
  EXPECT_FLOAT_EQ(p.failurePlaneFactor, 1.0f);
  EXPECT_FLOAT_EQ(p.activeShare, 100.0f);
  EXPECT_FLOAT_EQ(p.atRestShare, 0.0f);
  EXPECT_FLOAT_EQ(p.horizontalSliceWidth, 0.5f);
  EXPECT_FLOAT_EQ(p.earthResistanceFactor, 1.0f);
  // Values the base reset does not touch keep the marker. These include the reduction factor, the
  // grid and the run values below.
  EXPECT_FLOAT_EQ(p.passiveReductionFactor, kOld);
  EXPECT_EQ(p.verticalEarthResistanceOn, 2);
  EXPECT_EQ(p.slopeMethod, 1);
  EXPECT_EQ(p.minimumEarthPressureOn, 1);
  EXPECT_FLOAT_EQ(p.gridCornerX[3], kOld);
  EXPECT_FLOAT_EQ(p.centreSpacing, kOld);
  EXPECT_FLOAT_EQ(p.verticalSliceWidth, 0.25f);
  EXPECT_EQ(p.gridDivisionsX, kOldInt);
  EXPECT_EQ(p.endWedges, 1);
  EXPECT_FLOAT_EQ(p.earthResistanceFactorRun, kOld);  // kept: run values, set by the calculation
  EXPECT_FLOAT_EQ(p.resistanceFactorInEffect, kOld);
  EXPECT_FLOAT_EQ(PartialFactors.brgFrictionFactor, 1.3f);
  EXPECT_FLOAT_EQ(PartialFactors.brgCohesionFactor, 1.3f);
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, kOld);
}

// The output switches; the results of another task gone; the new-task
// part not run.
void expectOutputAndRunBaseValues() {
  // OutputOptions.
  for (int i = 1; i <= 60; ++i) {
    // Switches 1–18, 21–27 and 40 become 1, and 19 and 20 become 2; every other switch up to 60
    // keeps the marker, for example switch 30 stays 77.
    int expected = kOldInt;
    if ((i >= 1 && i <= 18) || (i >= 21 && i <= 27) || i == 40) expected = 1;
    if (i == 19 || i == 20) expected = 2;
    EXPECT_EQ(OutputOptions.reportSwitch[i], expected) << "OUT(" << i << ")";
  }
  EXPECT_EQ(OutputOptions.reservedWord, kOldInt);
  EXPECT_EQ(OutputOptions.figureFullSize[12], 2);
  EXPECT_EQ(OutputOptions.figureScale[12], 0);

  // Results of another task are gone; the outline's joint points stay.
  EXPECT_EQ(ResultSets.currentSet, 0);
  // The results of another task are cleared to 0, while the outline's joint count of 2 is kept.
  EXPECT_FLOAT_EQ(RunResults.set[2].baseResultantV, 0.0f);
  EXPECT_EQ(ResultSets.rowJointCount, 2);

  // The new-task part did not run.
  EXPECT_EQ(MessageLog.inputModified, 1);
  EXPECT_EQ(ReportHeadings.headingCount, 5);
  // Mode 0 loads the widgets once with mode 0 and removes the footer lines window once.
  EXPECT_EQ(g_widgetLoads[0], 1);
  EXPECT_EQ(g_widgetLoads[1], 0);
  EXPECT_EQ(g_footerWindowRemoved, 1);
}

}  // namespace

// The checks are split into helpers by record group; all of them read the state left by a single
// initTaskDefaults(0).
TEST_F(TaskDefaultsTest, BaseValuesFieldByField) {
  fillWithOldValues();
  initTaskDefaults(0);
  expectProgramAndTextBaseValues();
  expectWallBaseValues();
  expectSoilAndLoadBaseValues();
  expectCalcOptionBaseValues();
  expectCalcParameterBaseValues();
  expectOutputAndRunBaseValues();
}

TEST_F(TaskDefaultsTest, NewTaskValuesFieldByField) {
  fillWithOldValues();
  // These four fields are zeroed as at program start, so the new task derives the inclination side
  // and the element rows itself.
  WallModel.elementRowCount = 0;  // as at program start
  WallModel.inclinationFace = 0;
  WallElements.foundationTopInclination = 0.0f;
  WallElements.foundationBaseInclination = 0.0f;
  initTaskDefaults(1);

  EXPECT_EQ(WallModel.wallType, 2);
  EXPECT_EQ(WallModel.doubleElementRows, 0);
  EXPECT_EQ(WallModel.selectedElement, 1);
  // The new task places the reference point at (10, 10), and section 1's elevation follows
  // referenceY.
  EXPECT_FLOAT_EQ(WallElements.referenceX, 10.0f);
  EXPECT_FLOAT_EQ(WallElements.referenceY, 10.0f);
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[1], 10.0f);
  EXPECT_FLOAT_EQ(WallElements.wallInclination, 20.0f);
  EXPECT_FLOAT_EQ(WallElements.foundationWidth, 100.0f);
  EXPECT_FLOAT_EQ(WallElements.foundationHeight, 50.0f);
  EXPECT_FLOAT_EQ(WallElements.elementOffset, 50.0f);
  EXPECT_FLOAT_EQ(WallElements.innerFriction, 0.65f);
  EXPECT_FLOAT_EQ(WallElements.outerFriction, 0.65f);
  EXPECT_FLOAT_EQ(WallElements.fillUnitWeight, 20.0f);
  EXPECT_FLOAT_EQ(WallElements.fillUnitWeightBuoyant, 10.0f);

  // Ground line, one layer "Sand" with its bottom boundary.
  EXPECT_EQ(SoilLayers.groundLinePointCount, 4);
  // Four ground line points in order: flat at y = 10 up to x = 9.3, then up to y = 13 at x =
  // 10.72, and flat again to x = 15.
  const float gx[] = {0.0f, 9.3f, 10.72f, 15.0f}, gy[] = {10.0f, 10.0f, 13.0f, 13.0f};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(SoilLayers.groundLineX[i], gx[i - 1]);
    EXPECT_FLOAT_EQ(SoilLayers.groundLineY[i], gy[i - 1]);
  }
  EXPECT_EQ(SoilLayers.layerCount, 1);
  EXPECT_EQ(SoilLayers.layerName[1], "Sand");
  EXPECT_EQ(SoilLayers.boundaryPointCount[1], 2);
  EXPECT_FLOAT_EQ(SoilLayers.boundaryX(1, 2), 15.0f);
  EXPECT_FLOAT_EQ(SoilLayers.boundaryY(1, 2), 0.0f);
  // The seven parameters of layer 1, index 1 to 7, in the order the defaults store them.
  const float sand[] = {20.0f, 10.0f, 5.0f, 30.0f, 20.0f, 20.0f, 10000.0f};
  for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(SoilLayers.parameters(1, k), sand[k - 1]);

  // Switches of the new-task column.
  EXPECT_EQ(CalcOptions.windLoadsOn, 1);
  EXPECT_EQ(CalcOptions.switch16, 1);
  EXPECT_EQ(CalcOptions.earthResistance, 2);
  EXPECT_EQ(CalcOptions.bearingMethod, 4);
  EXPECT_EQ(CalcOptions.earthPressureStandard, kOldInt);  // kept
  EXPECT_EQ(CalcOptions.switch5, kOldInt);                // kept
  EXPECT_EQ(CalcOptions.slopeLoadCase, kOldInt);          // kept
  // Parameters: strip width a quarter of catalogue entry 1's height (40 cm).
  EXPECT_FLOAT_EQ(CalcParameters.earthPressureStripWidth, 0.25f * 40.0f / 100.0f);
  EXPECT_FLOAT_EQ(CalcParameters.earthResistanceFactor, 0.5f);
  EXPECT_FLOAT_EQ(CalcParameters.verticalSliceWidth, 0.5f);
  EXPECT_FLOAT_EQ(CalcParameters.passiveReductionFactor, kOld);  // kept
  // A new task turns report switches 1–53 on; switch 54 keeps the marker.
  for (int i = 1; i <= 53; ++i) EXPECT_EQ(OutputOptions.reportSwitch[i], 1) << i;
  EXPECT_EQ(OutputOptions.reportSwitch[54], kOldInt);

  // As a read of its file: the inclination side "hinten" and the rows of
  // catalogue entry 1 (40 cm high) for the 3 m wall, 0.5 + 3 / 0.4 = 8 rows;
  // the foundation 1 m wide from x = 9 to 10 at y = 9.5 below them.
  EXPECT_EQ(WallModel.inclinationFace, kInclinationBack);
  EXPECT_EQ(WallModel.elementRowCount, 8);
  EXPECT_GT(WallModel.outlineCount, 4);
  // Both minimums start at 1e9, so any outline point lowers them; the result is the outline's
  // lowest y and leftmost x.
  float lowest = 1e9f, left = 1e9f;
  for (int i = 1; i <= WallModel.outlineCount; ++i) {
    lowest = std::min(lowest, GroundPoints.outlineY[i]);
    left = std::min(left, GroundPoints.outlineX[i]);
  }
  EXPECT_FLOAT_EQ(lowest, 9.5f);
  EXPECT_FLOAT_EQ(left, 9.0f);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(ReportHeadings.headingCount, 0);
  EXPECT_EQ(UiState.editPointCount, 0);
  EXPECT_EQ(UiState.selectedEditPoint, 0);
  // A new task loads the widgets twice, once with mode 0 and once with a nonzero mode.
  EXPECT_EQ(g_widgetLoads[0], 1);
  EXPECT_EQ(g_widgetLoads[1], 1);
  // Kept by a new task too.
  EXPECT_EQ(TaskTexts.projectName, "Altes Projekt");
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, kOld);
}

// The help paths are the help folder from the settings joined with "/lmva.rtf" and "/lmva.stg".
// The help state's sketch file follows the same path.
TEST_F(TaskDefaultsTest, HelpPathsFollowTheHelpFolder) {
  gfx::createRegistryValue(0, "software\\Tornvik", "helpRoot", "/opt/hilfe");
  initTaskDefaults(0);
  EXPECT_EQ(ProductFiles.helpTextPath, "/opt/hilfe/lmva.rtf");
  EXPECT_EQ(ProductFiles.helpSketchPath, "/opt/hilfe/lmva.stg");
  EXPECT_EQ(HelpState.sketchFile, "/opt/hilfe/lmva.stg");
  // Writing an empty helpRoot value makes the next initTaskDefaults fall back to the installed
  // program data.
  gfx::createRegistryValue(0, "software\\Tornvik", "helpRoot", "");
  initTaskDefaults(0);
  // A blank help folder is "Hilf" of the installed program data.
  EXPECT_EQ(ProductFiles.helpTextPath, folders::installedProgramRoot() + "Hilf/lmva.rtf");
  EXPECT_EQ(ProductFiles.helpSketchPath, folders::installedProgramRoot() + "Hilf/lmva.stg");
}

TEST_F(TaskDefaultsTest, ColourSchemeFromTheSettingOnlyForZeroOrOne) {
  const struct {
    const char* value;  // nullptr: no value
    int before;
    int after;
  } cases[] = {{"1", 0, 1}, {"0", 1, 0}, {"x", 1, 1}, {"10", 0, 1}, {nullptr, 1, 1}, {nullptr, 0, 0}};
  for (const auto& c : cases) {
    const std::string settings = gfx::registryFilePath();
    // The settings file is removed for every case, so a case without a value cannot see a value
    // left by an earlier case.
    std::filesystem::remove(settings);
    if (c.value) gfx::createRegistryValue(0, "software\\Tornvik", "Farben", c.value);
    WindowSettings.colourScheme = c.before;
    // This test calls resetTaskData, not initTaskDefaults, and checks only the colour scheme it
    // leaves.
    resetTaskData();
    EXPECT_EQ(WindowSettings.colourScheme, c.after) << (c.value ? c.value : "(none)");
  }
}

TEST_F(TaskDefaultsTest, PiIsSetBackAfterTheBearingCheckChangedIt) {
  // Starts from a bit pattern different from the one the defaults store. The EXPECT_NE then proves
  // pi was replaced exactly, which EXPECT_FLOAT_EQ alone could not show, because it tolerates a
  // few units in the last place.
  GeometryConstants.pi = std::bit_cast<float>(std::uint32_t{0x40490FDBu});
  initTaskDefaults(0);
  EXPECT_FLOAT_EQ(GeometryConstants.pi, 3.1415925f);
  EXPECT_NE(GeometryConstants.pi, std::bit_cast<float>(std::uint32_t{0x40490FDBu}));
}
