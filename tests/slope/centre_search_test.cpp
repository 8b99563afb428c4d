// The automatic centre search: it ends at or below the grid minimum of the
// ACADS slope on the task's current outline (a task never read from a file
// included), starts above the steepest chord with the step it is given, keeps
// its trail bounded, and fails with its messages.
#include "search_test_env.h"

namespace {

using searchtest::SearchTest;

float trailDistance(int i, int j) {
  const float dx = std::fabs(SlipCircleWork.searchTrailX(i)) - std::fabs(SlipCircleWork.searchTrailX(j));
  const float dy = std::fabs(SlipCircleWork.searchTrailY(i)) - std::fabs(SlipCircleWork.searchTrailY(j));
  return std::sqrt(dx * dx + dy * dy);
}

// The grid of 21 x 21 centres finds 0.98552 at (30, 53); the search goes on
// to 0.985235 at (30, 52.375) (a finer grid of 22 x 22 centres: 0.985227 at
// (30, 52.38), within 1e-5 of the search). The task
// here was never read from a file: the outline kept by the file reader is
// empty, and the search works on the current outline.
TEST_F(SearchTest, AutomaticSearchEndsAtTheGridMinimum) {
  acadsSlope();
  acadsGrid(19, 19);
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  const float grid = SlipCircleWork.etaMin;

  SetUp();
  acadsSlope();
  ASSERT_EQ(GeometryConstants.outlineX[1], 0.0f);
  CalcOptions.centreDefinition = kSlipCentresSearch;
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  EXPECT_LE(SlipCircleWork.etaMin, grid);
  EXPECT_NEAR(SlipCircleWork.etaMin, 0.987f, 0.02f * 0.987f);
  // No candidate below the first outline point was visited.
  for (int i = 1; i <= SlipCircleWork.searchTrailCount; ++i)
    EXPECT_GE(std::fabs(SlipCircleWork.searchTrailY(i)), 25.0f);
}

// The steepest chord of the ACADS ground line (x 20..70, half length 25)
// runs from (25, 25) to (50, 35); the start is the apex (32.5, 42.5) and the
// first step half the chord over 10, or exactly L.
TEST_F(SearchTest, StartAboveTheSteepestChordWithTheGivenStep) {
  struct Case {
    float L;
    float step;
  };
  for (const Case c : {Case{0.0f, std::sqrt(12.5f * 12.5f + 5.0f * 5.0f) / 10.0f}, Case{2.0f, 2.0f}}) {
    SetUp();
    acadsSlope();
    CalcOptions.centreDefinition = kSlipCentresSearch;
    CalcParameters.centreSpacing = c.L;
    searchSlipCircleAutomatic(1, 0);
    ASSERT_LE(ProgramControl.programState, 0);
    EXPECT_NEAR(std::fabs(SlipCircleWork.searchTrailX(1)), 32.5f, 1e-4f);
    EXPECT_NEAR(std::fabs(SlipCircleWork.searchTrailY(1)), 42.5f, 1e-4f);
    EXPECT_NEAR(trailDistance(1, 2), c.step, 1e-4f) << c.L;
    closeSlipCircleScratchFile();
  }
}

// A small step walks far: after the 100th entry the trail goes on at entry 2
// and entry 1 keeps the start.
TEST_F(SearchTest, TrailIsReusedFromEntryTwo) {
  acadsSlope();
  CalcOptions.centreDefinition = kSlipCentresSearch;
  CalcParameters.centreSpacing = 0.05f;
  searchSlipCircleAutomatic(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  // Every evaluated centre entered the trail: more than it holds.
  EXPECT_GT(SlipCircleWork.evaluationCount, kSearchTrailUsed);
  EXPECT_LE(SlipCircleWork.searchTrailCount, kSearchTrailUsed);
  EXPECT_GE(SlipCircleWork.searchTrailCount, 2);
  EXPECT_NEAR(std::fabs(SlipCircleWork.searchTrailX(1)), 32.5f, 1e-4f);
  EXPECT_EQ(SlipCircleWork.searchTrailX(kSearchTrailUsed + 1), 0.0f);
  EXPECT_NEAR(SlipCircleWork.etaMin, 0.987f, 0.02f * 0.987f);
  EXPECT_FALSE(recorded(4631));
}

TEST_F(SearchTest, FailuresOfTheSearch) {
  struct Case {
    const char* name;
    void (*setUp)();
    int situation;
    int message;
  };
  const Case cases[] = {
      {"horizontal ground line",
       [] { setGround({{20.0f, 25.0f}, {70.0f, 25.0f}}); },
       1, 4516},
      {"falling ground line",
       [] { setGround({{20.0f, 35.0f}, {70.0f, 25.0f}}); },
       1, 4516},
      // Without outline points every radius is 0: two restarts, then 4517.
      {"no outline", [] { WallModel.outlineCount = 0; }, 1, 4517},
      // Situation 2 with fewer than two element rows evaluates nothing.
      {"single element row", [] { WallModel.elementRowCount = 1; }, 2, 4517},
  };
  for (const Case& c : cases) {
    SetUp();
    acadsSlope();
    CalcOptions.centreDefinition = kSlipCentresSearch;
    c.setUp();
    prepare();
    searchSlipCircleAutomatic(c.situation, 0);
    EXPECT_EQ(ProgramControl.programState, kStateError) << c.name;
    EXPECT_TRUE(recorded(c.message)) << c.name;
    closeSlipCircleScratchFile();
  }
}

}  // namespace
