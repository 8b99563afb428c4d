// The automatic centre search: it ends at or below the grid minimum of the
// ACADS slope on the task's current outline (a task never read from a file
// included), does not depend on where the ground line ends, keeps its trail
// bounded, and fails with its messages.
#include <algorithm>
#include <utility>
#include <vector>

#include "search_test_env.h"

namespace {

using searchtest::SearchTest;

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

// The region of centres comes from the wall (here the toe alone) and from
// the slope above it within the circles' reach: the ground line drawn 50 m
// further on its last slope, or begun 30 m further in front, leaves every
// circle of the search as it was. (Searched from the steepest chord of half
// the ground line, the start and the step moved with the line's ends, and
// so did the minimum.) The line begins 30 m in front of the toe: the
// circles of a region as high as the 10 m slope reach 20 m in front.
TEST_F(SearchTest, TheSearchDoesNotDependOnWhereTheGroundLineEnds) {
  struct Result {
    float eta, x, y;
  };
  auto search = [this](float before, float after) {
    SetUp();
    acadsSlope();
    setGround({{0.0f - before, 25.0f}, {30.0f, 25.0f}, {50.0f, 35.0f}, {70.0f + after, 35.0f}});
    setLayer(1, {{0.0f - before, 0.0f}, {70.0f + after, 0.0f}}, 20.0f, 10.0f, 3.0f, 19.6f);
    prepare();
    CalcOptions.centreDefinition = kSlipCentresSearch;
    searchSlipCircleAutomatic(1, 0);
    EXPECT_LE(ProgramControl.programState, 0);
    const Result r{SlipCircleWork.etaMin, SlipCircleWork.etaMinCentreX, SlipCircleWork.etaMinCentreY};
    closeSlipCircleScratchFile();
    return r;
  };
  const Result drawn = search(0.0f, 0.0f);
  for (const Result other : {search(0.0f, 50.0f), search(30.0f, 0.0f)}) {
    EXPECT_EQ(other.eta, drawn.eta);
    EXPECT_EQ(other.x, drawn.x);
    EXPECT_EQ(other.y, drawn.y);
  }
}

// The toe's region lies far below the ACADS minimum, so the walks go far:
// after the 100th entry the trail goes on at entry 2, and no entry beyond
// the 100th is written.
TEST_F(SearchTest, TrailIsReusedFromEntryTwo) {
  acadsSlope();
  CalcOptions.centreDefinition = kSlipCentresSearch;
  searchSlipCircleAutomatic(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  // Every evaluated centre entered the trail: more than it holds.
  EXPECT_GT(SlipCircleWork.evaluationCount, kSearchTrailUsed);
  EXPECT_LE(SlipCircleWork.searchTrailCount, kSearchTrailUsed);
  EXPECT_GE(SlipCircleWork.searchTrailCount, 2);
  EXPECT_EQ(SlipCircleWork.searchTrailX(kSearchTrailUsed + 1), 0.0f);
  EXPECT_NEAR(SlipCircleWork.etaMin, 0.987f, 0.02f * 0.987f);
  EXPECT_FALSE(recorded(4631));
}

// The trail of the last walk keeps the centres as they were visited and
// marks the walk's former bases in a field of its own: on the ACADS slope
// moved 100 m to the left every centre of the search has a negative x (as
// in the frame of a wall, whose centres lie in front of its reference
// point). The mark once negated x and the trail compared absolute values,
// so that a marked centre moved to the right of the slope, no revisit was
// recognised and the view drew the trail where no centre was.
TEST_F(SearchTest, TheTrailKeepsItsCentresAndMarksTheBasesApart) {
  setGround({{-80.0f, 25.0f}, {-70.0f, 25.0f}, {-50.0f, 35.0f}, {-30.0f, 35.0f}});
  setLayer(1, {{-80.0f, 0.0f}, {-30.0f, 0.0f}}, 20.0f, 10.0f, 3.0f, 19.6f);
  setOutline({{-70.0f, 25.0f}}, 1);
  prepare();
  CalcParameters.verticalSliceWidth = 0.5f;
  CalcOptions.centreDefinition = kSlipCentresSearch;
  searchSlipCircleAutomatic(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  EXPECT_NEAR(SlipCircleWork.etaMin, 0.987f, 0.02f * 0.987f);
  const int n = std::min(SlipCircleWork.searchTrailCount, kSearchTrailUsed);
  ASSERT_GE(n, 2);
  int bases = 0;
  for (int i = 1; i <= n; ++i) {
    EXPECT_LT(SlipCircleWork.searchTrailX(i), -40.0f) << i;
    EXPECT_GT(SlipCircleWork.searchTrailX(i), -100.0f) << i;
    EXPECT_GE(SlipCircleWork.searchTrailY(i), 25.0f) << i;
    bases += SlipCircleWork.searchTrailBase(i);
  }
  EXPECT_GT(bases, 0);
}

// The memo of evaluated centres (a hash table over the pass's centres):
// no centre of the pass is evaluated twice, so that the list of circles
// holds every centre once, though the walks and the closing grid come
// back to centres of the coarse grid and of each other; and every centre
// the memo holds with a factor wrote its one record (the memo keeps no
// factor for a circle whose iteration did not converge; such a circle is
// recorded, marked).
//
// How many: the pass evaluates 872 centres (the memo's count); 543 of them
// write a record, 9 bodies are skipped as no failure mechanism (no driving
// moment, or only the trivial root) and 320 centres give no slip body at
// all (85 not above the toe's level, 235 in front of the toe whose circle
// through it makes no body under the ground). Before the region was taken
// from the ground the circles reach, the search evaluated 2,092 centres
// with 1,882 records (97 of them bodies without a driving moment, now
// skipped) and 210 without a body: its region came from the wall's height
// alone (1 m at least on this task without a wall: centres within x 26 to
// 32), and its walks climbed from there to the least circle near (30, 52.6)
// in some 1,800 steps. The region now spans the slope's rise (H 8.5 m:
// centres within x 11 to 39.5, y 16.5 to 46), so the coarse grid starts
// close to that circle and the walks are short. The memo is no part of it:
// it answers a centre met again without evaluating it, then as now. The
// bound asks for enough centres that the walks and the closing grid come
// back to some (a few hundred), well below the 543 of today's region: the
// count itself follows the region and the seeds, not the memo.
TEST_F(SearchTest, NoCentreIsEvaluatedTwiceInAPass) {
  acadsSlope();
  CalcOptions.centreDefinition = kSlipCentresSearch;
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  std::vector<std::pair<float, float>> centres;
  int converged = 0;
  SlipCircleFileRecord r{};
  while (readSlipCircleFileRecord(r) && r.tag != 0) {
    centres.emplace_back(r.centreX, r.centreY);
    if (r.notConverged == 0) ++converged;
  }
  ASSERT_GT(centres.size(), 400u);
  ASSERT_LE(centres.size(), static_cast<size_t>(kSearchMemoCapacity));
  std::sort(centres.begin(), centres.end());
  EXPECT_EQ(std::adjacent_find(centres.begin(), centres.end()), centres.end());
  const SlipCircleWorkRecord& W = SlipCircleWork;
  int withFactor = 0;
  for (int k = 1; k <= W.searchMemoCount; ++k)
    if (W.searchMemoEta(k) < 1e10f) ++withFactor;
  EXPECT_EQ(withFactor, converged);
  EXPECT_GE(W.searchMemoCount, static_cast<int>(centres.size()) + W.skippedBodyCount);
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
      // Without outline points no circle is evaluated: 4517.
      {"no outline", [] { WallModel.outlineCount = 0; }, 1, 4517},
      // Situation 2 without a circle through a joint: the joint circles
      // are left out (warning 4633, the cause 4517 as its value); the
      // state word ends the search, the phase puts it back.
      {"no joint circle", [] { WallModel.outlineCount = 0; }, 2, 4633},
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
