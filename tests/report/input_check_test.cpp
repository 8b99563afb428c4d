// The input-data check on the sample tasks: for each fault, the messages
// raised under every page code (a page's tests report only for code 0 and
// that page, the crossing test only for code 0, the load switch for every
// code), the repairs made, and tables filled to every record capacity.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "input/task_widgets.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/tables.h"
#include "kit/gui/windows.h"
#include "model/geometry/ground_model.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "support/zero_records.h"
#include "model/outline/wall_outline.h"
#include "model/taskfile/task_file.h"
#include "report/input_check.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "views/input_views.h"
#include "views/system_view.h"
#include "wall/wall_check_sequence.h"

namespace {

using Message = std::pair<int, int>;  // number (warnings too positive), integer value (0 without)
using Messages = std::set<Message>;

const int kPageCodes[] = {kCheckWholeTask, kCheckWallPage, kCheckLayerPage, kCheckLoadPage, kCheckCalcPage,
                          kCheckOutputPage};

// Which page codes report a row: its page (and 0), 0 only, or every code.
constexpr int kZeroOnly = -1;
constexpr int kAnyPage = -2;

bool reports(int group, int page) {
  if (group == kAnyPage) return true;
  if (group == kZeroOnly) return page == kCheckWholeTask;
  return page == kCheckWholeTask || page == group;
}

void readExample(const std::string& name) {
  zeroAllRecordsForTest();
  TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/" + name;
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  ProgramControl.unitTable.outputMode = kOutputRecording;
}

// The records the check reads and repairs, kept to start every case from the
// sample task as read.
struct TaskRecords {
  ElementCatalogueRecord catalogue;
  WallModelRecord wallModel;
  GroundPointsRecord outline;
  WallElementsRecord wall;
  SoilLayersRecord layers;
  WaterLinesRecord water;
  LoadTablesRecord loads;
  CalcOptionsRecord options;
  CalcParametersRecord parameters;
};

TaskRecords taken() {
  return {ElementCatalogue, WallModel, GroundPoints, WallElements, SoilLayers, WaterLines, LoadTables,
          CalcOptions,      CalcParameters};
}

void restore(const TaskRecords& r) {
  ElementCatalogue = r.catalogue, WallModel = r.wallModel, GroundPoints = r.outline, WallElements = r.wall;
  SoilLayers = r.layers, WaterLines = r.water, LoadTables = r.loads, CalcOptions = r.options;
  CalcParameters = r.parameters;
}

Messages logged() {
  Messages m;
  for (int k = 1; k <= std::min(MessageLog.messageCount, kMessageCapacity); ++k) {
    const int kind = MessageLog.messageValueKinds[k];
    const bool withInt = kind == kMessageInt || kind == kMessageIntReal;
    m.insert({std::abs(MessageLog.messageNumbers[k]), withInt ? MessageLog.messageInts[k] : 0});
  }
  return m;
}

Messages runCheck(int page) {
  resetShownMessages(1);
  resetMessageLog();
  checkInputData(page, 0);
  return logged();
}

std::string show(const Messages& m) {
  std::string s;
  for (const Message& x : m) s += " " + std::to_string(x.first) + (x.second ? "(" + std::to_string(x.second) + ")" : "");
  return s.empty() ? " none" : s;
}

struct Case {
  const char* name;
  int group;
  std::function<void()> change;
  Messages expected;
  Messages replaced = {};  // messages of the sample the change takes away (where it reports)
};

class InputCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  }
  void TearDown() override {
    gui::setBoxHandler({});
    taskUiHooks = TaskUiHooks{};
  }

  void expectCases(const std::string& example, const std::vector<Case>& cases) {
    readExample(example);
    const TaskRecords sample = taken();
    std::vector<Messages> baseline;
    for (int page : kPageCodes) {
      restore(sample);
      baseline.push_back(runCheck(page));
    }
    for (const Case& c : cases) {
      for (size_t p = 0; p < std::size(kPageCodes); ++p) {
        const int page = kPageCodes[p];
        SCOPED_TRACE(std::string(c.name) + ", page code " + std::to_string(page));
        Messages expected = baseline[p];
        if (reports(c.group, page)) {
          for (const Message& m : c.replaced) expected.erase(m);
          expected.insert(c.expected.begin(), c.expected.end());
        }
        restore(sample);
        c.change();
        const Messages got = runCheck(page);
        EXPECT_EQ(got, expected) << "got" << show(got) << ", expected" << show(expected);
      }
    }
  }
};

const char* const kSimple = "beispiel.lmv";
const char* const kLayered = "schichten-grundwasser-lasten.lmv";

int element() { return WallModel.selectedElement; }

}  // namespace

// Both samples stand on the default ground line, which meets the wall back
// 0.35 m below the wall top: the ground line does not start at the wall top
// (error 5520), and the older bearing and slope methods are warned of (22).
TEST_F(InputCheckTest, SampleTasksWithTheWallTopAboveTheGroundLine) {
  for (const char* example : {kSimple, kLayered}) {
    SCOPED_TRACE(example);
    readExample(example);
    const Messages got = runCheck(kCheckWholeTask);
    EXPECT_EQ(got, (Messages{{22, 0}, {5520, 0}})) << show(got);
    EXPECT_EQ(ProgramControl.programState, kStateError);
  }
}

// The warning of a method that is no longer current names that method: a
// current bearing method with an older slope method is warned of as the
// slope method (24), the reverse as the bearing method (23), both older
// with the warning of both (22); two current methods raise none.
TEST_F(InputCheckTest, TheOlderMethodWarningNamesTheOlderMethod) {
  struct Case {
    int bearing, slope, warning;
  } cases[] = {{4, 1, 22}, {8, 1, 24}, {9, 2, 24}, {4, 3, 23}, {1, 4, 23}, {8, 3, 0}, {9, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bearing) + "/" + std::to_string(c.slope));
    readExample(kSimple);
    CalcOptions.bearingMethod = c.bearing;
    CalcParameters.slopeMethod = c.slope;
    const Messages got = runCheck(kCheckCalcPage);
    int older = 0;
    for (const Message& m : got)
      if (m.first >= 22 && m.first <= 24) {
        EXPECT_EQ(older, 0) << "two warnings of the methods: " << show(got);
        older = m.first;
      }
    EXPECT_EQ(older, c.warning) << show(got);
  }
}

TEST_F(InputCheckTest, WallPageTests) {
  const std::vector<Case> cases = {
      {"no elements per metre", kCheckWallPage, [] { ElementCatalogue.elementCount[element()] = 0; }, {{5500, 0}}},
      {"element width negative", kCheckWallPage, [] { ElementCatalogue.elementWidth[element()] = -1; }, {{5501, 0}}},
      {"element height below 2 cm", kCheckWallPage, [] { ElementCatalogue.elementHeight[element()] = 1.9f; },
       {{5502, 0}}},
      {"element weight 0", kCheckWallPage, [] { ElementCatalogue.elementWeight[element()] = 0; }, {{5503, 0}}},
      {"void volume negative", kCheckWallPage, [] { ElementCatalogue.elementVoidVolume[element()] = -0.1f; },
       {{5504, 0}}},
      {"no element chosen", kCheckWallPage, [] { WallModel.selectedElement = 0; },
       {{5500, 0}, {5501, 0}, {5502, 0}, {5503, 0}}},
      {"wall type 2 without inclination side", kCheckWallPage,
       [] { WallModel.wallType = kWallTypeLomavera, WallModel.inclinationFace = 0; }, {{5560, 0}}},
      // The foundation top (0 degrees) is then steeper than the wall.
      {"section angle negative", kCheckWallPage, [] { WallElements.sectionAngle[1] = -1; },
       {{5506, 0}, {5554, 0}}},
      {"section angle above 60", kCheckWallPage, [] { WallElements.sectionAngle[1] = 60.5f; }, {{5507, 0}}},
      {"section elevations not rising", kCheckWallPage,
       [] {
         WallModel.inclinationSectionCount = 2;
         WallElements.sectionElevation[2] = WallElements.sectionElevation[1];
       },
       {{5559, 0}}},
      {"foundation narrower than 10 cm", kCheckWallPage,
       [] { WallElements.foundationWidth = 9.9f, WallElements.elementOffset = 5; }, {{5508, 0}}},
      {"foundation lower than 5 cm", kCheckWallPage, [] { WallElements.foundationHeight = 4.9f; }, {{5509, 0}}},
      {"foundation top inclination negative", kCheckWallPage, [] { WallElements.foundationTopInclination = -1; },
       {{5553, 0}}},
      {"element offset beyond the foundation", kCheckWallPage,
       [] { WallElements.elementOffset = WallElements.foundationWidth + 1; }, {{5510, 0}}},
      {"fill unit weight negative", kCheckWallPage, [] { WallElements.fillUnitWeightBuoyant = -1; }, {{5511, 0}}},
      {"buoyant fill heavier", kCheckWallPage,
       [] { WallElements.fillUnitWeightBuoyant = WallElements.fillUnitWeight + 1; }, {{5512, 0}}},
      {"foundation unit weight negative", kCheckWallPage, [] { WallModel.foundationUnitWeight = -25; },
       {{5513, 0}}},
      {"base friction angle negative", kCheckWallPage, [] { WallModel.baseFrictionAngle = -30; }, {{5514, 0}}},
      {"inner friction below 0.001", kCheckWallPage, [] { WallElements.innerFriction = 0.0009f; }, {{5515, 0}}},
      {"foundation top steeper than the wall", kCheckWallPage,
       [] { WallElements.foundationTopInclination = WallElements.sectionAngle[1] + 1; }, {{5554, 0}}},
      {"more than 1000 outline points", kCheckWallPage, [] { WallModel.outlineCount = 1001; }, {{5516, 0}}},
      {"outline point below 0", kCheckWallPage,
       [] { GroundPoints.outlineY[WallModel.outlineCount] = -0.01f; }, {{5517, 0}}},
      {"outline closed on itself", kCheckWallPage,
       [] {
         const int n = WallModel.outlineCount;
         GroundPoints.outlineX[n] = GroundPoints.outlineX[1], GroundPoints.outlineY[n] = GroundPoints.outlineY[1];
       },
       {{5518, 0}}},
      {"wall points in the wrong order", kCheckWallPage,
       [] { std::swap(WallModel.firstWallPoint, WallModel.lastWallPoint); }, {{5519, 0}}},
  };
  expectCases(kSimple, cases);
}

TEST_F(InputCheckTest, LayerPageTests) {
  const std::vector<Case> cases = {
      {"no layer", kCheckLayerPage, [] { SoilLayers.layerCount = 0; },
       // The ground line is then the lowest boundary: above the foundation
       // and above the groundwater.
       {{1, 0}, {5521, 0}, {12, 0}}},
      {"boundary of one point", kCheckLayerPage, [] { SoilLayers.boundaryPointCount[2] = 1; },
       {{2, 2}, {3, 2}}},
      {"boundary ends short of the ground line", kCheckLayerPage, [] { SoilLayers.boundaryX(1, 3) = 14.5f; },
       {{3, 1}}},
      {"boundary stepping back twice", kCheckLayerPage,
       [] { fixture::setBoundary(1, "(0 7, 10 7.5, 9 7.6, 8 7.7, 15 8)"); }, {{4, 1}}},
      {"unit weight negative", kCheckLayerPage, [] { SoilLayers.parameters(2, kSoilGamb) = -1; }, {{5522, 0}}},
      {"cohesion negative", kCheckLayerPage, [] { SoilLayers.parameters(1, kSoilC) = -1; }, {{5523, 0}}},
      {"wall friction above phi", kCheckLayerPage, [] { SoilLayers.parameters(2, kSoilDel0) = 28; }, {{5524, 0}}},
      {"no stiffness with the settlement check", kCheckLayerPage,
       [] { SoilLayers.parameters(2, kSoilEs) = 0, CalcOptions.settlementCheckOn = kYes; }, {{5556, 2}}},
      {"groundwater of one point", kCheckLayerPage, [] { WaterLines.gwPointCount = 1; }, {{9, 0}, {10, 0}}},
      {"groundwater ends short", kCheckLayerPage, [] { fixture::setWater("(0 8.5, 14 9)"); }, {{10, 0}}},
      {"groundwater stepping back", kCheckLayerPage, [] { fixture::setWater("(0 8.5, 6 8.7, 5 8.8, 15 9)"); },
       {{11, 0}}},
      {"groundwater below the lowest boundary", kCheckLayerPage, [] { fixture::setWater("(0 8.5, 7 -1, 15 9)"); },
       {{12, 0}}},
      {"groundwater crossing the wall three times", kCheckLayerPage,
       // the base, the back of the foundation, the top of the heel and its end
       [] { fixture::setWater("(0 8.5, 9.5 8.5, 9.7 9.8, 10.5 9.8, 10.6 10.2, 11.5 10.2, 15 9)"); },
       {{5552, 0}}},
      {"groundwater through the foundation", kCheckLayerPage,
       [] { fixture::setWater("(0 8.5, 9.5 8.5, 9.7 9.8, 10.5 9.8, 15 9)"); }, {}},
      // Only the whole-task check looks at crossing boundaries.
      {"lower boundary crossing the upper", kZeroOnly, [] { fixture::setBoundary(2, "(0 0, 7.5 7.5, 15 0)"); },
       {{5558, 2}}},
      {"lower boundary above at the left edge", kZeroOnly,
       [] { fixture::setBoundary(2, "(0 7.2, 5 0, 15 0)"); }, {{5558, 2}}},
  };
  expectCases(kLayered, cases);
  expectCases(kSimple, {{"lowest boundary above the foundation base", kCheckLayerPage,
                         [] { fixture::setBoundary(1, "(0 9.6, 15 9.6)"); }, {{5521, 0}}}});
}

TEST_F(InputCheckTest, LoadPageTests) {
  const std::vector<Case> cases = {
      {"line loads on without a load", kCheckLoadPage, [] { LoadTables.lineLoadCount = 0; }, {{4019, 0}}},
      {"line load off the ground line", kCheckLoadPage, [] { LoadTables.lineLoadX[1] = 15.5f; }, {{4020, 1}}},
      {"line load negative", kCheckLoadPage, [] { LoadTables.lineLoadValue[1] = -1; }, {{4021, 1}}},
      {"line load without its flag", kCheckLoadPage, [] { LoadTables.lineLoadFlag[1] = 0; }, {{4060, 1}}},
      {"21 surface loads", kCheckLoadPage,
       [] {
         for (int k = 3; k <= 21; ++k) fixture::setSurfaceLoad(k, 11.0f, 12.0f, 1.0f, 1.0f, kPermanentLoad);
       },
       {{4022, 0}}},
      {"surface load off the ground line", kCheckLoadPage, [] { LoadTables.surfaceLoadX(2, kLoadEnd) = 15.1f; },
       {{4023, 2}}},
      {"surface load ending before its start", kCheckLoadPage,
       [] { LoadTables.surfaceLoadX(2, kLoadEnd) = LoadTables.surfaceLoadX(2, kLoadStart); }, {{4024, 2}}},
      {"surface load negative", kCheckLoadPage, [] { LoadTables.surfaceLoadValue(2, 2) = -5; }, {{4025, 2}}},
      {"surface load without its flag", kCheckLoadPage, [] { LoadTables.surfaceLoadFlag[2] = 0; }, {{4061, 2}}},
      {"21 loads on the wall", kCheckLoadPage,
       [] {
         LoadTables.wallLoadCount = 21;
         for (int k = 2; k <= 21; ++k)
           LoadTables.wallLoadX[k] = 9.6f, LoadTables.wallLoadY[k] = 12.0f, LoadTables.wallLoadFlag[k] = 2;
       },
       {{5526, 0}}},
      {"load on the wall outside the system", kCheckLoadPage, [] { LoadTables.wallLoadY[1] = 9.4f; }, {{5529, 1}}},
      {"load on the wall without its flag", kCheckLoadPage, [] { LoadTables.wallLoadFlag[1] = 0; }, {{4062, 1}}},
      // Every page code: a line load 1.9 cm from a surface-load start.
      {"line load at a surface-load start", kAnyPage, [] { LoadTables.lineLoadX[1] = 11.019f; }, {{4075, 0}}},
  };
  expectCases(kLayered, cases);
}

// Wind loads are tested on a noise barrier only.
TEST_F(InputCheckTest, WindLoadsOfANoiseBarrier) {
  auto barrier = [] { WallModel.wallType = kWallTypeNoise, LoadTables.windBottomY[1] = 10.1f; };
  const std::vector<Case> cases = {
      {"21 wind loads", kCheckLoadPage,
       [=] {
         barrier();
         LoadTables.windLoadCount = 21;
         for (int k = 2; k <= kWindLoadCapacity; ++k)
           LoadTables.windTopY[k] = LoadTables.windTopY[1], LoadTables.windBottomY[k] = LoadTables.windBottomY[1];
       },
       {{5527, 0}}},
      {"wind load above the top", kCheckLoadPage, [=] { barrier(), LoadTables.windTopY[1] = 12.5f; }, {{5528, 0}}},
      {"wind load below the foundation top", kCheckLoadPage,
       [=] { barrier(), LoadTables.windBottomY[1] = 9.9f; }, {{5528, 0}}},
      {"wind load upside down", kCheckLoadPage,
       [=] { barrier(), LoadTables.windBottomY[1] = 12.0f, LoadTables.windTopY[1] = 11.0f; }, {{5530, 0}}},
  };
  expectCases(kLayered, cases);
  // The sample's wind load starts at the foundation top: the outline, built
  // on offsets from the reference point, puts that top at 10 m exactly (it
  // came out 2e-6 m higher when the rows were summed on absolute
  // coordinates, and 5528 refused the load), so the load lies on the wall.
  readExample(kLayered);
  WallModel.wallType = kWallTypeNoise;
  EXPECT_EQ(runCheck(kCheckLoadPage), Messages{});
  LoadTables.windBottomY[1] = 9.99f;
  EXPECT_EQ(runCheck(kCheckLoadPage), (Messages{{5528, 0}}));
  LoadTables.windBottomY[1] = 10.1f;
  EXPECT_EQ(runCheck(kCheckLoadPage), Messages{});
  // Without a noise barrier the same faults pass.
  readExample(kLayered);
  LoadTables.windBottomY[1] = 12.0f, LoadTables.windTopY[1] = 11.0f;
  EXPECT_EQ(runCheck(kCheckLoadPage), Messages{});
}

TEST_F(InputCheckTest, CalculationPageTests) {
  const std::vector<Case> cases = {
      {"strip width 0", kCheckCalcPage, [] { CalcParameters.earthPressureStripWidth = 0; }, {{5531, 0}}},
      {"failure-plane factor 0", kCheckCalcPage, [] { CalcParameters.failurePlaneFactor = 0; },
       {{5532, 0}, {5533, 0}}},
      {"failure-plane factor 1.3", kCheckCalcPage, [] { CalcParameters.failurePlaneFactor = 1.3f; }, {{5533, 0}}},
      {"active share negative", kCheckCalcPage, [] { CalcParameters.activeShare = -1, CalcParameters.atRestShare = 2; },
       {{5534, 0}}},
      {"both shares 0", kCheckCalcPage, [] { CalcParameters.activeShare = 0, CalcParameters.atRestShare = 0; },
       {{5535, 0}}},
      {"cohesion without the minimum-pressure choice", kCheckCalcPage,
       [] { CalcParameters.minimumEarthPressureOn = 0; }, {{5536, 0}}},
      {"DIN 4085 resistance factor with method 5", kCheckCalcPage,
       [] {
         CalcOptions.earthPressureStandard = 2, CalcParameters.earthResistanceFactor = 0.6f;
         CalcOptions.bearingMethod = 5;
       },
       {{5537, 0}, {22, 0}}},
      {"bearing check without a method", kCheckCalcPage,
       [] { CalcOptions.bearingCheckOn = kYes, CalcOptions.bearingMethod = 0; }, {{5538, 0}, {22, 0}}},
      // A number the list does not offer (a task from elsewhere) names no method either.
      {"bearing check with a method the list does not offer", kCheckCalcPage,
       [] { CalcOptions.bearingCheckOn = kYes, CalcOptions.bearingMethod = 10; }, {{5538, 0}, {22, 0}}},
      {"method 9 overturning without the bearing check", kCheckCalcPage,
       [] {
         CalcOptions.bearingMethod = 9, CalcOptions.overturningCheckOn = kYes, CalcOptions.bearingCheckOn = kNo;
       },
       // A current bearing method: the older method warned of is the slope method.
       {{1079, 0}, {24, 0}}, {{22, 0}}},
      {"slope check without end wedges", kCheckCalcPage,
       [] { CalcOptions.slopeCheckOn = kYes, CalcParameters.endWedges = 0; }, {{5539, 0}}},
      {"slice width 0", kCheckCalcPage, [] { CalcOptions.slopeCheckOn = kYes, CalcParameters.verticalSliceWidth = 0; },
       {{5540, 0}}},
      {"no centre definition", kCheckCalcPage, [] { CalcOptions.slopeCheckOn = kYes, CalcOptions.centreDefinition = 0; },
       {{5541, 0}}},
      {"grid beyond the ground line", kCheckCalcPage,
       [] {
         CalcOptions.slopeCheckOn = kYes, CalcOptions.centreDefinition = kSlipCentresGrid;
         CalcParameters.gridCornerX[3] = 15.5f;
       },
       {{5542, 0}}},
      {"grid corners swapped", kCheckCalcPage,
       [] {
         CalcOptions.slopeCheckOn = kYes, CalcOptions.centreDefinition = kSlipCentresGrid;
         std::swap(CalcParameters.gridCornerY[1], CalcParameters.gridCornerY[3]);
       },
       {{5543, 0}}},
      {"grid corner below the ground", kCheckCalcPage,
       [] {
         CalcOptions.slopeCheckOn = kYes, CalcOptions.centreDefinition = kSlipCentresGrid;
         CalcParameters.gridCornerY[1] = 9.0f;
       },
       {{5544, 0}}},
      {"negative grid divisions", kCheckCalcPage,
       [] {
         CalcOptions.slopeCheckOn = kYes, CalcOptions.centreDefinition = kSlipCentresGrid;
         CalcParameters.gridDivisionsY = -1;
       },
       {{5545, 0}}},
      {"settlement strips of width 0", kCheckCalcPage,
       [] { CalcOptions.settlementCheckOn = kYes, CalcParameters.horizontalSliceWidth = 0; }, {{5546, 0}}},
  };
  expectCases(kLayered, cases);
}

// Two tasks whose wall check stops with 3514 (the failure line does not reach
// the ground surface): what the check reports for them beforehand.
TEST_F(InputCheckTest, TasksWhoseWallCheckFindsNoSurfaceExit) {
  // The wall top 1.4 m above the ground line behind it.
  readExample(kSimple);
  fixture::setGround("(0 10, 9.3 10, 10.72 10.6, 15 10.6)");
  fixture::setGroundLine("(0 10, 9.3 10, 10.72 10.6, 15 10.6)");
  EXPECT_EQ(runCheck(kCheckWholeTask), (Messages{{22, 0}, {5520, 0}}));
  resetShownMessages(1);
  resetMessageLog();
  runWallCheckSequence();
  EXPECT_EQ(logged(), (Messages{{3514, 0}}));

  // A task saved without element rows and opened again: the reader makes
  // its rows from the selected element (the file's row count of 0), and
  // their failure lines miss the ground as above.
  readExample(kSimple);
  WallModel.elementRowCount = 0;
  buildWallOutline();
  TaskPaths.taskPath = testenv::tempPath("ohne-reihen.lmv");
  ASSERT_TRUE(writeTaskFile());
  zeroAllRecordsForTest();
  TaskPaths.taskPath = testenv::tempPath("ohne-reihen.lmv");
  readTaskFile();
  ProgramControl.unitTable.outputMode = kOutputRecording;
  EXPECT_GE(WallModel.elementRowCount, 1);
  EXPECT_EQ(runCheck(kCheckWholeTask), (Messages{{22, 0}, {5520, 0}}));
  resetShownMessages(1);
  resetMessageLog();
  runWallCheckSequence();
  EXPECT_EQ(logged(), (Messages{{3514, 0}, {3524, 0}}));
}

TEST_F(InputCheckTest, RepairsOfZerosEqualXAndGridCorners) {
  for (int page : kPageCodes) {
    SCOPED_TRACE(page);
    readExample(kLayered);
    WallModel.foundationUnitWeight = 0, WallModel.baseFrictionAngle = 0;
    for (int k : {kSoilGam, kSoilGamb, kSoilC, kSoilPhi, kSoilDela, kSoilDel0, kSoilEs}) SoilLayers.parameters(1, k) = 0;
    fixture::setGround("(0 10, 9.3 10, 9.3 11, 10.72 13, 15 13)");
    fixture::setGroundLine("(0 10, 9.3 10, 9.3 11, 10.72 13, 15 13)");
    fixture::setWater("(0 8.5, 7 8.7, 7 8.8, 15 9)");
    CalcOptions.slopeCheckOn = kYes, CalcOptions.centreDefinition = kSlipCentresGrid;
    WallElements.wallInclination = 99;
    CalcOptions.settlementCheckOn = kNo;
    const Messages got = runCheck(page);
    // Repairs without a message of their own.
    for (const Message& m : got) EXPECT_TRUE(m.first == 22 || m.first == 5520) << show(got);
    EXPECT_EQ(WallModel.foundationUnitWeight, 0.001f);
    EXPECT_EQ(WallModel.baseFrictionAngle, 0.001f);
    for (int k : {kSoilGam, kSoilGamb, kSoilEs}) EXPECT_EQ(SoilLayers.parameters(1, k), 0.001f);
    for (int k : {kSoilPhi, kSoilDela, kSoilDel0}) EXPECT_EQ(SoilLayers.parameters(1, k), 0.0001f);
    EXPECT_EQ(SoilLayers.parameters(1, kSoilC), 0.0f);
    EXPECT_EQ(SoilLayers.boundaryX(0, 3), 9.3f + 0.001f);
    EXPECT_EQ(SoilLayers.groundLineX[3], 9.3f + 0.001f) << "the ground line's table follows boundary 0";
    EXPECT_EQ(WaterLines.gwX[3], 7.0f + 0.001f);
    EXPECT_EQ(WallElements.wallInclination, WallElements.sectionAngle[2]);
    const CalcParametersRecord& P = CalcParameters;
    EXPECT_EQ(P.gridCornerX[2], P.gridCornerX[3]);
    EXPECT_EQ(P.gridCornerY[2], P.gridCornerY[1]);
    EXPECT_EQ(P.gridCornerX[4], P.gridCornerX[1]);
    EXPECT_EQ(P.gridCornerY[4], P.gridCornerY[3]);
  }
}

TEST_F(InputCheckTest, VariableLoadSwitchOnEveryPageCode) {
  for (int page : kPageCodes) {
    SCOPED_TRACE(page);
    // Every load permanent: the switch goes off without a message.
    readExample(kLayered);
    const TaskRecords sample = taken();
    LoadTables.lineLoadFlag[1] = kPermanentLoad, LoadTables.surfaceLoadFlag[1] = kPermanentLoad;
    LoadTables.wallLoadFlag[1] = kPermanentLoad, CalcOptions.windLoadsOn = kNo;
    CalcOptions.variableLoadsOn = kYes;
    EXPECT_EQ(runCheck(page).count({5547, 0}), 0u);
    EXPECT_EQ(CalcOptions.variableLoadsOn, kNo);
    // A variable line load with the switch off: warning 5547.
    restore(sample);
    CalcOptions.variableLoadsOn = kNo;
    EXPECT_EQ(runCheck(page).count({5547, 0}), 1u);
    // A switched-on wind list with a row counts as variable, its flags unread.
    restore(sample);
    LoadTables.lineLoadFlag[1] = kPermanentLoad, LoadTables.surfaceLoadFlag[1] = kPermanentLoad;
    LoadTables.wallLoadFlag[1] = kPermanentLoad, CalcOptions.variableLoadsOn = kNo;
    EXPECT_EQ(runCheck(page).count({5547, 0}), 1u);
    // A variable row of a list that is off does not count.
    restore(sample);
    CalcOptions.windLoadsOn = kNo, CalcOptions.lineLoadsOn = kNo, CalcOptions.surfaceLoadsOn = kNo;
    CalcOptions.wallLoadsOn = kNo, CalcOptions.variableLoadsOn = kYes;
    EXPECT_EQ(runCheck(page).count({5547, 0}), 0u);
    EXPECT_EQ(CalcOptions.variableLoadsOn, kNo);
  }
}

TEST_F(InputCheckTest, OutputPageRunsOnlyTheTestsOfEveryPage) {
  readExample(kLayered);
  WallModel.selectedElement = 0, SoilLayers.layerCount = 0, LoadTables.surfaceLoadFlag[1] = 0;
  CalcParameters.earthPressureStripWidth = 0, LoadTables.lineLoadX[1] = 11.01f;
  EXPECT_EQ(runCheck(kCheckOutputPage), (Messages{{4075, 0}}));
}

namespace {
int rebuildMode = -1, refreshKind = -1;
void rebuildHook(int mode) { rebuildMode = mode; }
void refreshHook(int kind) { refreshKind = kind; }
}  // namespace

// Boundary 2 rises to 8.0 at x = 10, half a metre above boundary 1 there:
// only the whole-task check lifts boundary 1's point onto it and rewrites the
// layer tables.
TEST_F(InputCheckTest, CrossingBoundariesAreLiftedBeforeACalculationOnly) {
  for (int page : kPageCodes) {
    SCOPED_TRACE(page);
    readExample(kLayered);
    fixture::setBoundary(2, "(0 0, 9 7.0, 10 8.0, 11 7.0, 15 0)");
    rebuildMode = refreshKind = -1;
    // The views' and the input pages' routines, the layer tables' refresh
    // among them, as the program installs them; then recorders for the
    // x-position list and the table rows.
    installViewHooks();
    installInputHooks();
    taskUiHooks.rebuildXkList = &rebuildHook;
    taskUiHooks.refreshInputTableRows = &refreshHook;
    ProgramControl.currentView = 0;
    const Messages got = runCheck(page);
    if (page != kCheckWholeTask) {
      EXPECT_EQ(got.count({5558, 2}), 0u);
      EXPECT_EQ(SoilLayers.boundaryY(1, 2), 7.5f);
      EXPECT_EQ(rebuildMode, -1);
      EXPECT_EQ(ProgramControl.currentView, 0);
      continue;
    }
    EXPECT_EQ(got, (Messages{{22, 0}, {5520, 0}, {5558, 2}}));
    for (int k = 1; k <= MessageLog.messageCount; ++k)
      if (std::abs(MessageLog.messageNumbers[k]) == 5558) {
        EXPECT_EQ(MessageValues.messageReals[k], 10.0f);
      }
    EXPECT_EQ(SoilLayers.boundaryY(1, 1), 7.0f);
    EXPECT_EQ(SoilLayers.boundaryY(1, 2), 8.0f);
    EXPECT_EQ(SoilLayers.boundaryY(1, 3), 8.0f);
    EXPECT_EQ(rebuildMode, 0);
    EXPECT_EQ(refreshKind, 3);
    EXPECT_EQ(ProgramControl.currentView, kLayerView) << "the layer view is drawn again";
  }
}

// beispiel's sand split by a level boundary at 11 m, a metre above the ground
// in front of the wall: the whole-task check keeps the ground line as typed
// and lowers the boundary onto it where it lay above (its own points and the
// points where it meets the ground get the lower height, the ground's corners
// in between are added).
TEST_F(InputCheckTest, BoundaryAboveTheGroundIsLoweredOntoIt) {
  readExample("beispiel.lmv");
  SoilLayersRecord& s = SoilLayers;
  const SoilLayersRecord typed = s;
  s.boundaryPointCount[2] = typed.boundaryPointCount[1];
  for (int k = 1; k <= typed.boundaryPointCount[1]; ++k) {
    s.boundaryX(2, k) = typed.boundaryX(1, k);
    s.boundaryY(2, k) = typed.boundaryY(1, k);
  }
  for (int c = 1; c <= kSoilParameters; ++c) s.parameters(2, c) = typed.parameters(1, c);
  fixture::setBoundary(1, "(0 11, 15 11)");
  s.layerCount = 2;
  const Messages got = runCheck(kCheckWholeTask);
  EXPECT_EQ(got.count({5558, 1}), 1u);
  ASSERT_EQ(s.boundaryPointCount[0], typed.boundaryPointCount[0]);
  for (int k = 1; k <= typed.boundaryPointCount[0]; ++k) {
    EXPECT_EQ(s.boundaryX(0, k), typed.boundaryX(0, k)) << k;
    EXPECT_EQ(s.boundaryY(0, k), typed.boundaryY(0, k)) << k;
  }
  // Along the whole width boundary 1 is the lower of 11 m and the ground.
  for (float x = 0.0f; x <= 15.0f; x += 0.05f) {
    float ground = 0.0f, one = 0.0f;
    int status = 1;
    evaluateLayerBoundaryAt(0, x, ground, status);
    ASSERT_EQ(status, 0) << x;
    evaluateLayerBoundaryAt(1, x, one, status);
    ASSERT_EQ(status, 0) << x;
    EXPECT_NEAR(one, std::min(ground, 11.0f), 1e-4f) << "x = " << x;
  }
}

// The layer tables of the input page show the lifted points.
TEST_F(InputCheckTest, CrossingRepairRewritesTheLayerTables) {
  readExample(kLayered);
  fixture::setBoundary(2, "(0 0, 9 7.0, 10 8.0, 11 7.0, 15 0)");
  installViewHooks();
  installInputHooks();  // the layer tables' refresh, as the program installs it
  const int master = gui::createMasterWindow(0, 0, 600, 400, "Schichten");
  auto table = [master] {
    return gui::createValueArray(master, 10, 60, 280, 190, 2, 30, 30, 25, "x (m)|y (m)", "*123", "Polygon");
  };
  CallbackWidgetIds.groundLineTable = table();
  for (int i = 1; i <= 2; ++i) PageWidgetIds.layerPolygonTables[i] = table();
  gui::setCellValue(PageWidgetIds.layerPolygonTables[1], 1, 29, 99.0f);  // an old row beyond the points
  runCheck(kCheckWholeTask);
  float value = 0;
  std::string text;
  const int t1 = PageWidgetIds.layerPolygonTables[1];
  ASSERT_TRUE(gui::enqCellSetting(t1, 2, 2, value, text));
  EXPECT_EQ(value, 8.0f);
  ASSERT_TRUE(gui::enqCellSetting(t1, 1, 3, value, text));
  EXPECT_EQ(value, 15.0f);
  ASSERT_TRUE(gui::enqCellSetting(t1, 1, 29, value, text));
  EXPECT_TRUE(text.empty()) << text;
  ASSERT_TRUE(gui::enqCellSetting(CallbackWidgetIds.groundLineTable, 2, 4, value, text));
  EXPECT_EQ(value, 13.0f);
  ASSERT_TRUE(gui::enqCellSetting(PageWidgetIds.layerPolygonTables[2], 2, 3, value, text));
  EXPECT_EQ(value, 8.0f);
  CallbackWidgetIds = CallbackWidgetIdsRecord{};
  PageWidgetIds = PageWidgetIdsRecord{};
  gui::flushCallbackQueue();
  gui::closeMenu();
}

// Every table full to its record size, with a fault in its last row: the
// loops reach every row (the surface-load and wall-load lists hold 50 and 100
// rows, of which the check admits 20).
TEST_F(InputCheckTest, TablesFullToEveryCapacity) {
  readExample(kLayered);
  SoilLayers.layerCount = kLayerCapacity;
  for (int i = 1; i <= kLayerCapacity; ++i) {
    SoilLayers.boundaryPointCount[i] = kPolylinePoints;
    for (int j = 1; j <= kPolylinePoints; ++j) {
      // Inner points shifted per boundary: more than 200 distinct x in all.
      const float shift = j == 1 || j == kPolylinePoints ? 0.0f : 0.001f * static_cast<float>(i);
      SoilLayers.boundaryX(i, j) = 15.0f * static_cast<float>(j - 1) / 29.0f + shift;
      SoilLayers.boundaryY(i, j) = 8.0f - 0.4f * static_cast<float>(i);
    }
    for (int k = 1; k <= kSoilParameters; ++k) SoilLayers.parameters(i, k) = SoilLayers.parameters(2, k);
  }
  std::vector<fixture::Point> water;
  for (int j = 1; j <= kWaterPoints; ++j) water.push_back({15.0f * static_cast<float>(j - 1) / 29.0f, 9.0f});
  fixture::setWater(water);
  const int n = WallModel.outlineCount;
  for (int k = n + 1; k <= kOutlineCapacity; ++k)
    GroundPoints.outlineX[k] = GroundPoints.outlineX[n], GroundPoints.outlineY[k] = GroundPoints.outlineY[n];
  WallModel.outlineCount = kOutlineCapacity;
  for (int k = 1; k <= kLineLoadCapacity; ++k) fixture::setLineLoad(k, 12.0f + 0.1f * k, 5.0f, kPermanentLoad);
  for (int k = 1; k <= kSurfaceLoadCapacity; ++k) fixture::setSurfaceLoad(k, 11.0f, 15.0f, 1.0f, 1.0f, kPermanentLoad);
  LoadTables.wallLoadCount = kWallLoadCapacity;
  for (int k = 1; k <= kWallLoadCapacity; ++k)
    LoadTables.wallLoadX[k] = 9.6f, LoadTables.wallLoadY[k] = 12.0f, LoadTables.wallLoadFlag[k] = kPermanentLoad;
  WallModel.wallType = kWallTypeNoise;
  LoadTables.windLoadCount = kWindLoadCapacity;
  for (int k = 1; k <= kWindLoadCapacity; ++k) LoadTables.windTopY[k] = 12.0f, LoadTables.windBottomY[k] = 10.5f;
  const TaskRecords full = taken();

  const Messages base = {{22, 0}, {5520, 0}, {4022, 0}, {5526, 0}};
  EXPECT_EQ(runCheck(kCheckWholeTask), base);

  restore(full);
  SoilLayers.boundaryX(kLayerCapacity, kPolylinePoints - 1) = 15.5f;  // the last boundary steps back at its end
  GroundPoints.outlineY[kOutlineCapacity] = -1.0f;
  WaterLines.gwY[kWaterPoints] = -1.0f;  // below the lowest boundary
  LoadTables.lineLoadValue[kLineLoadCapacity] = -1.0f;
  LoadTables.surfaceLoadFlag[kSurfaceLoadCapacity] = 0;
  LoadTables.wallLoadFlag[kWallLoadCapacity] = 0;
  LoadTables.windBottomY[kWindLoadCapacity] = 12.2f;
  SoilLayers.parameters(kLayerCapacity, kSoilDela) = 40.0f;
  Messages expected = base;
  expected.insert({{4, kLayerCapacity},
                   {5517, 0},
                   {12, 0},
                   {4021, kLineLoadCapacity},
                   {4061, kSurfaceLoadCapacity},
                   {4062, kWallLoadCapacity},
                   {5530, 0},
                   {5524, 0}});
  const Messages got = runCheck(kCheckWholeTask);
  EXPECT_EQ(got, expected) << show(got);
}

// After a page's check with an error the page comes to the front; the
// whole-task check and a check with warnings only leave the tabs alone.
TEST_F(InputCheckTest, AnErrorBringsThePageToTheFront) {
  const int master = gui::createMasterWindow(0, 0, 600, 400, "Eingabe");
  const int tabs = gui::createTabBox(master, 10, 10, 500, 300);
  const int texts = gui::createPanel(tabs, 10, 20, 480, 260, "Texte");
  const int wall = gui::createPanel(tabs, 10, 20, 480, 260, "Mauer");
  auto* box = static_cast<QTabWidget*>(gui::detail::widgetOf(tabs));
  ASSERT_NE(box, nullptr);
  struct Row {
    int page;
    bool error;
    int front;
  };
  for (const Row& r : {Row{kCheckWallPage, true, 1}, Row{kCheckWallPage, false, 0}, Row{kCheckWholeTask, true, 0}}) {
    SCOPED_TRACE(r.page);
    gui::setWidgetStatus(texts, 2);
    readExample(kSimple);
    if (r.error) ElementCatalogue.elementCount[element()] = 0;
    resetShownMessages(1);
    resetMessageLog();
    checkInputData(r.page, wall);
    EXPECT_EQ(box->currentIndex(), r.front);
  }
  gui::flushCallbackQueue();
  gui::closeMenu();
}
