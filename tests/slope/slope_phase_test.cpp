// The slope phase with the grid search: the ACADS referee slope and a
// vertical cut against their published values, the scratch file of a whole
// phase read back, the centres of the grid, the passes with and without the
// variable loads, the view window and the failures.
#include <vector>

#include "search_test_env.h"
#include "model/geometry/ground_model.h"
#include "model/taskfile/task_file.h"
#include "slope/records/slope_results.h"
#include "wall/records/run_indices.h"

namespace {

using searchtest::SearchTest;

struct Pass {
  std::vector<SlipCircleFileRecord> circles;
  SlipCircleFileRecord minimum{};
  SlipBodyEndBlock ends{};
};

// Reads one pass of the file at its current position.
bool readPass(Pass& p) {
  SlipCircleFileRecord r{};
  for (;;) {
    if (!readSlipCircleFileRecord(r)) return false;
    if (r.tag == 0) break;
    p.circles.push_back(r);
  }
  return readSlipCircleFileRecord(p.minimum) && readSlipBodyEndBlock(p.ends);
}

// ACADS 1(a): published referee factor 1.00, commercial Bishop 0.987 on its
// critical circle. The grid of 21 x 21 centres keeps only toe circles (the
// radius reaches the toe); their least factor lies within 2 % of 0.987. The
// whole phase leaves one pass, its minimum, its end block and the slice table
// of the final circle in the scratch file.
TEST_F(SearchTest, AcadsSlopeGridFindsTheBishopFactorAndLeavesTheFileLayout) {
  acadsSlope();
  acadsGrid(19, 19);
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  const SlipCircleWorkRecord& w = SlipCircleWork;
  // Found: 0.98552 at (30, 53), r = 28.
  EXPECT_NEAR(w.etaMin, 0.987f, 0.02f * 0.987f);
  EXPECT_NEAR(w.etaMin, 1.00f, 0.03f);

  ASSERT_TRUE(rewindSlipCircleScratchFile());
  Pass p;
  ASSERT_TRUE(readPass(p));
  EXPECT_GT(p.circles.size(), 300u);
  EXPECT_LE(p.circles.size(), 441u);
  float least = 1e11f;
  for (const SlipCircleFileRecord& r : p.circles) {
    EXPECT_EQ(r.tag, 1);
    EXPECT_GE(r.eta, 1e-4f);
    EXPECT_LE(r.eta, 100.0f);
    least = std::min(least, r.eta);
  }
  EXPECT_EQ(p.minimum.tag, 11);
  EXPECT_FLOAT_EQ(p.minimum.eta, least);
  EXPECT_FLOAT_EQ(p.minimum.centreX, w.etaMinCentreX);
  EXPECT_FLOAT_EQ(p.minimum.radius, w.etaMinRadius);
  EXPECT_EQ(p.minimum.endCode, 0);
  EXPECT_EQ(p.ends.leftEndKind, 0);
  EXPECT_LT(p.ends.bodyLeftX, 30.5f);
  EXPECT_GT(p.ends.bodyRightX, 50.0f);
  SliceTable t{};
  ASSERT_TRUE(readSliceTable(t));
  EXPECT_GT(t.sliceCount, 10);
  EXPECT_FLOAT_EQ(t.centreX, w.etaMinCentreX);
  EXPECT_FLOAT_EQ(t.summary(3), w.etaMinRadius);
  EXPECT_NEAR(t.summary(4), least, 1e-5f);
  // The slices lie side by side over the body, their bases on the circle.
  EXPECT_NEAR(t.slice(1, 8) - t.sliceWidth / 2.0f, p.ends.bodyLeftX, 1e-3f);
  for (int j = 1; j <= t.sliceCount; ++j) {
    const float dx = t.slice(j, 8) - t.centreX;
    const float dy = t.slice(j, 9) - t.centreY;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), t.summary(3), 1e-3f);
    EXPECT_FLOAT_EQ(t.slice(j, 3), 0.0f);
  }
  SlipCircleFileRecord r{};
  EXPECT_FALSE(readSlipCircleFileRecord(r));  // nothing else in the file
}

// A vertical cut in clay: Taylor's stability number gives F = 3.83 c / (gamma
// H) = 0.638 as the lower bound of every circle. The circles of the grid pass
// through the toe, and a circle through the toe whose centre lies in front of
// the cut also takes in soil in front of the toe, so the family stays above
// the bound: found 0.757 at (0, 6), r = 6 (19 % above).
TEST_F(SearchTest, VerticalCutStaysAboveTaylorsLowerBound) {
  verticalCut();
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridCornerX[1] = -2.0f;
  CalcParameters.gridCornerY[1] = 6.0f;
  CalcParameters.gridCornerX[3] = 6.0f;
  CalcParameters.gridCornerY[3] = 14.0f;
  CalcParameters.gridDivisionsX = 15;
  CalcParameters.gridDivisionsY = 15;
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  const float taylor = 3.83f * kCutCohesion / (kCutGamma * kCutHeight);
  EXPECT_GE(SlipCircleWork.etaMin, 0.99f * taylor);
  EXPECT_LE(SlipCircleWork.etaMin, 1.25f * taylor);
}

// n = m = 0 gives the four corners, n = 1, m = 0 six centres; a centre on the
// only outline point considered has radius 0 and is skipped.
TEST_F(SearchTest, GridCentresIncludeEdgesAndCornersAndSkipRadiusZero) {
  acadsSlope();
  struct Case {
    int n, m;
    float x1, y1, x3, y3;
    unsigned circles;
  };
  const Case cases[] = {
      {0, 0, 30.0f, 50.0f, 36.0f, 56.0f, 4u},
      {1, 0, 30.0f, 50.0f, 36.0f, 56.0f, 6u},
      {0, 0, 30.0f, 25.0f, 30.0f, 55.0f, 2u},  // two corners on the toe itself
  };
  for (const Case& c : cases) {
    openSlipCircleScratchFile();
    ProgramControl.programState = 0;
    acadsGrid(c.n, c.m);
    CalcParameters.gridCornerX[1] = c.x1;
    CalcParameters.gridCornerY[1] = c.y1;
    CalcParameters.gridCornerX[3] = c.x3;
    CalcParameters.gridCornerY[3] = c.y3;
    runSlopeStabilityPhase(1, 0);
    ASSERT_LE(ProgramControl.programState, 0);
    EXPECT_EQ(static_cast<unsigned>(circlesOfFirstList()), c.circles) << c.n << " " << c.m;
  }
}

// With a variable load and the switch on, two passes: sets 1 and 2, minima
// 11 and 12, and the final circle is the minimum of pass 2.
TEST_F(SearchTest, VariableLoadsAddASecondPassWhoseMinimumIsFinal) {
  acadsSlope();
  acadsGrid(3, 3);
  fixture::setSurfaceLoad(1, 52.0f, 60.0f, 20.0f, 20.0f, kVariableLoad);
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  Pass p1, p2;
  ASSERT_TRUE(readPass(p1));
  ASSERT_TRUE(readPass(p2));
  EXPECT_EQ(p1.circles.front().tag, 1);
  EXPECT_EQ(p2.circles.front().tag, 2);
  EXPECT_EQ(p1.minimum.tag, 11);
  EXPECT_EQ(p2.minimum.tag, 12);
  // The load behind the crest lowers the safety.
  EXPECT_LT(p2.minimum.eta, p1.minimum.eta);
  SliceTable t{};
  ASSERT_TRUE(readSliceTable(t));
  EXPECT_FLOAT_EQ(t.centreX, p2.minimum.centreX);
  EXPECT_FLOAT_EQ(t.centreY, p2.minimum.centreY);

  // With the switch off one pass only.
  openSlipCircleScratchFile();
  CalcOptions.variableLoadsOn = kNo;
  runSlopeStabilityPhase(1, 0);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  Pass q1, q2;
  ASSERT_TRUE(readPass(q1));
  EXPECT_FALSE(readPass(q2));  // the slice table follows, not a second list
}

TEST_F(SearchTest, FailuresOfThePhase) {
  acadsSlope();
  struct Case {
    const char* name;
    void (*setUp)();
    int message;
  };
  const Case cases[] = {
      {"negative count of inner lines", [] { CalcParameters.gridDivisionsX = -2; }, 5551},
      // Every centre below the ground: circles are dropped, no minimum.
      {"no minimum",
       [] {
         CalcParameters.gridCornerY[1] = 5.0f;
         CalcParameters.gridCornerY[3] = 10.0f;
       },
       4517},

      {"scratch file not open", [] { closeSlipCircleScratchFile(); }, 4630},
  };
  for (const Case& c : cases) {
    SetUp();
    acadsSlope();
    acadsGrid(2, 2);
    c.setUp();
    runSlopeStabilityPhase(c.message == 5551 && WallModel.elementRowCount == 1 ? 2 : 1, 0);
    EXPECT_EQ(ProgramControl.programState, kStateError) << c.name;
    EXPECT_TRUE(recorded(c.message)) << c.name;
    closeSlipCircleScratchFile();
  }
}

// A grid whose centres give no circle through a joint leaves the joint
// circles out: warning 4633 with the cause 5551, no kept circle of
// situation 2, and the state word back at 0, so that the run goes on with
// every other result (it ended on error 5551 and lost them all).
TEST_F(SearchTest, GridWithoutJointCircleLeavesTheJointCirclesOut) {
  acadsSlope();
  acadsGrid(2, 2);
  // Centres below the wall's top: none gives a circle through a joint.
  CalcParameters.gridCornerY[1] = GroundPoints.outlineY[1] - 3.0f;
  CalcParameters.gridCornerY[3] = GroundPoints.outlineY[1] - 1.0f;
  runSlopeStabilityPhase(2, 0);
  EXPECT_LE(ProgramControl.programState, 0);
  EXPECT_TRUE(recorded(4633));
  EXPECT_FALSE(recorded(5551));
  EXPECT_EQ(SlopeResults.leftOutBy[2], 5551);
  EXPECT_EQ(SlopeResults.kept[2], 0);
  closeSlipCircleScratchFile();
}

TEST_F(SearchTest, SlopeCheckOffDoesNothing) {
  acadsSlope();
  acadsGrid(2, 2);
  CalcOptions.slopeCheckOn = kNo;
  runSlopeStabilityPhase(1, 0);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(slipCircleScratchFile().flush(), true);
  EXPECT_EQ(testenv::readFile(slipCircleScratchFilePath()).size(), 0u);
}

// The view is widened to the left and downwards: by 1/16 and 1/8 when the
// frame takes more than three quarters of the device, else by 1/8 and 1/4
// (exactly three quarters counts as small).
TEST_F(SearchTest, ViewWindowMarginsFollowTheFrameShare) {
  struct Case {
    int frameWidth, frameHeight;
    float xmin, ymin;
  };
  ProgramControl.deviceWidth = 1600;
  ProgramControl.deviceHeight = 1200;
  for (const Case c : {Case{1200, 900, 20.0f - 50.0f / 8.0f, -35.0f / 4.0f},
                       Case{1201, 900, 20.0f - 50.0f / 16.0f, -35.0f / 8.0f},
                       Case{800, 901, 20.0f - 50.0f / 16.0f, -35.0f / 8.0f}}) {
    ProgramControl.frameWidth = c.frameWidth;
    ProgramControl.frameHeight = c.frameHeight;
    float xmin = 20.0f, xmax = 70.0f, ymin = 0.0f, ymax = 35.0f;
    widenSlopeView(xmin, xmax, ymin, ymax);
    EXPECT_FLOAT_EQ(xmin, c.xmin) << c.frameWidth;
    EXPECT_FLOAT_EQ(ymin, c.ymin) << c.frameWidth;
    EXPECT_FLOAT_EQ(xmax, 70.0f);
    EXPECT_FLOAT_EQ(ymax, 35.0f);
  }
  // The phase's window: the ground model widened (the test frame is small).
  acadsSlope();
  ViewScale.zoomFactor = 1.0f;  // as the graphics style sets it
  setSlopeViewWindow(kGridSearchView);
  EXPECT_FLOAT_EQ(ViewScale.savedXmin, 20.0f - 50.0f / 8.0f);
  EXPECT_FLOAT_EQ(ViewScale.savedYmin, -35.0f / 4.0f);
}

}  // namespace

namespace {

// Situation 2: circles through the joint points of element rows 2 and 3
// (outline points 5 and 6 here, in the soil below the slope face), centres no further than
// 1.5 row widths to the side of the joint; result set 3, minimum 13, and the
// situation-2 minimum kept beside the pass minimum.
TEST_F(SearchTest, SituationTwoPassesCirclesThroughTheRowJoints) {
  acadsSlope();
  setOutline({{20.0f, 25.0f}, {25.0f, 25.0f}, {30.0f, 25.0f}, {35.0f, 27.5f}, {40.0f, 28.0f}, {44.0f, 30.0f},
              {70.0f, 35.0f}},
             7);
  WallModel.elementRowCount = 3;
  for (int k = 1; k <= 3; ++k) WallElements.elementRows(k, kRowWidth) = 100.0f;
  acadsGrid(6, 6);
  CalcParameters.gridCornerX[1] = 39.0f;
  CalcParameters.gridCornerY[1] = 33.0f;
  CalcParameters.gridCornerX[3] = 46.0f;
  CalcParameters.gridCornerY[3] = 47.0f;
  runSlopeStabilityPhase(2, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  Pass p;
  ASSERT_TRUE(readPass(p));
  ASSERT_FALSE(p.circles.empty());
  for (const SlipCircleFileRecord& r : p.circles) {
    EXPECT_EQ(r.tag, 3);
    // Every circle passes through one of the two joints.
    const float d5 = std::hypot(r.centreX - 40.0f, r.centreY - 28.0f);
    const float d6 = std::hypot(r.centreX - 44.0f, r.centreY - 30.0f);
    EXPECT_TRUE(std::fabs(d5 - r.radius) < 1e-3f || std::fabs(d6 - r.radius) < 1e-3f);
    EXPECT_TRUE(std::fabs(r.centreX - 40.0f) <= 1.5f || std::fabs(r.centreX - 44.0f) <= 1.5f);
  }
  EXPECT_EQ(p.minimum.tag, 13);
  EXPECT_FLOAT_EQ(SlopeSituationResults.wallCircleEta, p.minimum.eta);
}

}  // namespace

namespace {

// The layered sample task (two layers, groundwater, loads flagged variable)
// with the automatic search, situations 1 and 2 one after the other as a run
// calls them: each phase leaves two passes and its slice table, and the
// file ends after the second phase.
TEST_F(SearchTest, SampleTaskRunLeavesBothPhasesInTheFile) {
  TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv";
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  ProgramControl.deviceWidth = 1600;
  ProgramControl.deviceHeight = 1200;
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  CalcOptions.centreDefinition = kSlipCentresSearch;
  int flagged = 0;
  hasFlaggedLoads(flagged);
  ASSERT_EQ(flagged, 1);
  ASSERT_TRUE(openSlipCircleScratchFile());
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  const float situation1 = SlipCircleWork.etaMin;
  runSlopeStabilityPhase(2, 0);
  ASSERT_LE(ProgramControl.programState, 0);

  ASSERT_TRUE(rewindSlipCircleScratchFile());
  for (int p = 1; p <= 2; ++p) {
    Pass a, b;
    ASSERT_TRUE(readPass(a)) << p;
    ASSERT_TRUE(readPass(b)) << p;
    EXPECT_EQ(a.minimum.tag, 10 + 2 * p - 1);
    EXPECT_EQ(b.minimum.tag, 10 + 2 * p);
    for (const SlipCircleFileRecord& r : a.circles) EXPECT_EQ(r.tag, 2 * p - 1);
    for (const SlipCircleFileRecord& r : b.circles) EXPECT_EQ(r.tag, 2 * p);
    SliceTable t{};
    ASSERT_TRUE(readSliceTable(t)) << p;
    EXPECT_FLOAT_EQ(t.centreX, b.minimum.centreX);
    if (p == 1) {
      EXPECT_FLOAT_EQ(b.minimum.eta, situation1);
    }
  }
  SlipCircleFileRecord r{};
  EXPECT_FALSE(readSlipCircleFileRecord(r));
}

}  // namespace

namespace {

int timesRecorded(int number) {
  const int n = std::min(MessageLog.messageCount, kMessageCapacity);
  int count = 0;
  for (int k = 1; k <= n; ++k)
    if (MessageLog.messageNumbers(k) == number || MessageLog.messageNumbers(k) == -number) ++count;
  return count;
}

}  // namespace

// A soil whose cohesion is not a number lets no circle converge: every
// circle keeps the search's value, the pass minimum carries the mark, and the
// warning stands once in the log, so that a grid of 441 such circles neither
// fills the message log nor stops the run.
TEST_F(SearchTest, MinimumOfCirclesThatDoNotConvergeIsMarked) {
  acadsSlope();
  SoilLayers.parameters(1, kSoilC) = std::nanf("");
  acadsGrid(19, 19);
  runSlopeStabilityPhase(1, 0);
  ASSERT_EQ(ProgramControl.programState, kStateWarnings);
  const SlipCircleWorkRecord& w = SlipCircleWork;
  EXPECT_EQ(w.etaMinNotConverged, 1);
  EXPECT_GE(w.etaMin, 99.0f);
  EXPECT_EQ(timesRecorded(4627), 1);

  // A converging phase afterwards clears the mark and gives no warning.
  SetUp();
  acadsSlope();
  acadsGrid(4, 4);
  SlipCircleWork.etaMinNotConverged = 1;
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  EXPECT_EQ(SlipCircleWork.etaMinNotConverged, 0);
  EXPECT_LT(SlipCircleWork.etaMin, 1.5f);
  EXPECT_FALSE(recorded(4627));
}
