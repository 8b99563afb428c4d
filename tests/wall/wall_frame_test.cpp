// The wall check's frame (wall/wall_frame.h): what a scope moves in and
// back, the shared coordinates it lists, and the compiler setting its
// rounding residuals rely on.
#include "wall/wall_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "draw/world_window.h"
#include "model/geometry/segment_tables.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "resistance_test_env.h"
#include "support/frame_coverage.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wall_frame.h"
#include "wall/wall_check_sequence.h"
#include "wall_check_env.h"

namespace {

constexpr double kOx = 500.25, kOy = 300.5;  // the reference point of the unit cases (m)

float frameX(float x) { return static_cast<float>(x - kOx); }
float fromFrameX(float x) { return static_cast<float>(x + kOx); }
// An entered coordinate in the frame: to the nearest millimetre from the
// reference point, whatever float rounding the site value carries.
float enteredX(float x) { return static_cast<float>(std::round((x - kOx) * 1000.0) / 1000.0); }
float enteredY(float y) { return static_cast<float>(std::round((y - kOy) * 1000.0) / 1000.0); }

class WallFrameUnit : public walltest::ResistanceTest {
 protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    walltest::zero(EarthPressureResults);
    walltest::zero(WallFrame);
    WallElements.referenceX = static_cast<float>(kOx);
    WallElements.referenceY = static_cast<float>(kOy);
    WorldWindow.axisOriginX = 3.0;
    WorldWindow.axisOriginY = 4.0;
  }
};

// A value the check leaves alone goes back bit for bit, one it writes is
// moved back by the reference point; a counted table moves its rows in use,
// and rows the check takes into use come back moved; the axes label site
// coordinates meanwhile; a frame opened inside another does nothing.
TEST_F(WallFrameUnit, MovesInAndBackWhatTheCheckLeftOrWrote) {
  SoilLayers.groundLineX[1] = 510.3f;
  SoilLayers.groundLineY[1] = 311.7f;
  ResultSets.profileX[1] = 520.7f;
  EarthPressureSetRecord& e = EarthPressureResults.set[2];
  e.stepCount = 2;
  e.stepX[1] = 505.1f;
  e.stepX[2] = 506.3f;
  e.stepX[3] = 777.0f;  // beyond the rows in use: neither read nor moved
  {
    const WallFrameScope frame;
    EXPECT_EQ(WallFrame.active, 1);
    EXPECT_EQ(WallElements.referenceX, 0.0f);
    EXPECT_EQ(WallElements.referenceY, 0.0f);
    EXPECT_EQ(SoilLayers.groundLineX[1], enteredX(510.3f));
    EXPECT_EQ(SoilLayers.groundLineY[1], enteredY(311.7f));
    EXPECT_EQ(SoilLayers.groundLineX[1], 10.05f) << "an entered point not on its millimetre";
    EXPECT_EQ(ResultSets.profileX[1], frameX(520.7f));
    EXPECT_EQ(e.stepX[2], frameX(506.3f));
    EXPECT_EQ(e.stepX[3], 777.0f);
    EXPECT_EQ(WorldWindow.axisOriginX, kOx);
    EXPECT_EQ(WorldWindow.axisOriginY, kOy);
    EXPECT_EQ(siteX(1.5f), fromFrameX(1.5f));
    {
      const WallFrameScope nested;
      EXPECT_EQ(SoilLayers.groundLineX[1], enteredX(510.3f)) << "a nested frame moved the records again";
    }
    EXPECT_EQ(WallFrame.active, 1) << "a nested frame closed the frame";
    // The check writes a point and takes a third step into use.
    ResultSets.profileX[2] = 1.37f;
    e.stepCount = 3;
    e.stepX[3] = 2.11f;
  }
  EXPECT_EQ(WallFrame.active, 0);
  EXPECT_EQ(WallElements.referenceX, static_cast<float>(kOx));
  EXPECT_EQ(SoilLayers.groundLineX[1], 510.3f);
  EXPECT_EQ(SoilLayers.groundLineY[1], 311.7f);
  EXPECT_EQ(ResultSets.profileX[1], 520.7f);
  EXPECT_EQ(ResultSets.profileX[2], fromFrameX(1.37f));
  EXPECT_EQ(e.stepX[1], 505.1f);
  EXPECT_EQ(e.stepX[3], fromFrameX(2.11f));
  EXPECT_EQ(WorldWindow.axisOriginX, 3.0);
  EXPECT_EQ(WorldWindow.axisOriginY, 4.0);
  EXPECT_EQ(siteX(1.5f), 1.5f);
}

// The foundation-joint resultant travels with what its point lost to
// rounding: untouched, it comes back bit for bit; written in the frame, it
// comes back as the exact site point.
TEST_F(WallFrameUnit, BaseResultantKeepsItsRounding) {
  SetResultsRecord& kept = RunResults.set[1];
  SetResultsRecord& written = RunResults.set[2];
  kept.baseResultantX = 509.123f;
  kept.baseResultantRoundingX = 1.5e-5f;
  {
    const WallFrameScope frame;
    const double inFrame = static_cast<double>(kept.baseResultantX) + kept.baseResultantRoundingX;
    EXPECT_NEAR(inFrame, static_cast<double>(509.123f) + 1.5e-5f - kOx, 1e-9);
    written.baseResultantX = 0.25f;
    written.baseResultantRoundingX = 2.0e-6f;
  }
  EXPECT_EQ(kept.baseResultantX, 509.123f);
  EXPECT_EQ(kept.baseResultantRoundingX, 1.5e-5f);
  const double site = static_cast<double>(written.baseResultantX) + written.baseResultantRoundingX;
  EXPECT_NEAR(site, 0.25 + static_cast<double>(2.0e-6f) + kOx, 1e-9);
}

// The segment tables the check builds in the frame are built anew from the
// site points when it ends: the height of a boundary at a site x is the same
// before and after (the intercepts stayed those of the frame).
TEST_F(WallFrameUnit, SegmentTablesAreSiteTablesAfterTheFrame) {
  fixture::setBoundary(0, {{490.0f, 300.0f}, {520.0f, 315.0f}});
  computeLayerBoundarySegments();
  const float before = boundaryLineHeight(0, 2, 505.0f);
  {
    const WallFrameScope frame;
    computeLayerBoundarySegments();
    EXPECT_NEAR(boundaryLineHeight(0, 2, frameX(505.0f)), before - kOy, 1e-4);
  }
  EXPECT_EQ(boundaryLineHeight(0, 2, 505.0f), before);
}

// Every run the frame lists lies inside a record, no two overlap, and all of
// them fit the frame's record (else no frame would open at all).
TEST(WallFrameRuns, FitTheRecordAndDoNotOverlap) {
  std::vector<CoordinateRun> runs(kWallFrameSpanCapacity);
  const int n = listWallFrameRuns(runs.data(), kWallFrameSpanCapacity);
  ASSERT_GT(n, 0);
  ASSERT_LE(n, kWallFrameSpanCapacity);
  long values = 0;
  std::set<const float*> seen;
  for (int k = 0; k < n; ++k) {
    values += runs[k].count;
    for (int i = 0; i < runs[k].count; ++i) EXPECT_TRUE(seen.insert(runs[k].at + i).second) << "run " << k;
  }
  EXPECT_LE(values, kWallFrameValueCapacity);
}

// ---------------------------------------------------------------------------
// The shared coordinates against the frame's list. The check runs on site
// coordinates (a frame already marked open: the check's own scopes do
// nothing) at the task's own place and moved far; every float of a record
// the check shares with others that moved with the task must be one the
// frame moves. A coordinate missing from the list would be left in the
// frame's coordinates after the check (the earth-pressure resultant's
// "Angriffspunkt" printed as "-0,13 0,23" instead of "9,87 10,23").

// The records the wall check writes and others read, as the frame's
// registry holds them: the task's first.
constexpr size_t kTaskRecords = 6;
std::vector<framecoverage::Record> sharedRecords() { return framecoverage::recordsOf(wallFramePhase()); }

// The frame's runs, and the coordinates of those records it does not move
// as runs: each set's foundation-joint resultant, which it moves with what
// the point lost to rounding, and those that stay in the frame on purpose
// (each pass of the check and every other reader writes them before
// reading them: the run outline, the front face of the resistance; or
// nothing reads them: the point of LoadResultant).
std::set<const void*> listedByTheFrame() {
  std::set<const void*> out;
  for (RunLister lister : {wallFramePhase().listRuns, wallFramePhase().listOtherwise}) {
    std::vector<CoordinateRun> runs(kWallFrameSpanCapacity);
    const int n = lister(runs.data(), kWallFrameSpanCapacity);
    for (int k = 0; k < n && k < kWallFrameSpanCapacity; ++k)
      for (int i = 0; i < runs[k].count; ++i) out.insert(runs[k].at + i);
  }
  return out;
}

std::vector<std::vector<unsigned char>> snapshot() { return framecoverage::snapshot(sharedRecords()); }

class WallFrameCoverage : public walltest::WallCheckEndToEnd {
 protected:
  void TearDown() override {
    WallFrame.active = 0;
    WallCheckEndToEnd::TearDown();
  }

  // The shared records after the check of `name` moved by (dx, dy), worked on
  // site coordinates.
  std::vector<std::vector<unsigned char>> checkedAt(const std::string& name, float dx, float dy) {
    read(name);
    fixture::shiftTask(dx, dy);
    buildWallOutline();
    zeroResults();
    WallFrame.active = kFrameHeldOnSite;
    WallFrame.originX = WallFrame.originY = 0.0;
    EXPECT_EQ(runWallCheckSequence(), 6);
    WallFrame.active = 0;
    return snapshot();
  }

  // The records the check writes, back to zero bytes (the task's records
  // stay as read).
  static void zeroResults() {
    const std::vector<framecoverage::Record> records = sharedRecords();
    for (size_t r = kTaskRecords; r < records.size(); ++r) std::memset(records[r].at, 0, records[r].bytes);
  }
};

TEST_F(WallFrameCoverage, EverySharedCoordinateThatMovesIsOneTheFrameMoves) {
  constexpr float dx = 950.5f, dy = 500.25f;
  const std::set<const void*> listed = listedByTheFrame();
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(name);
    const auto here = checkedAt(name, 0.0f, 0.0f);
    const auto there = checkedAt(name, dx, dy);
    const std::vector<framecoverage::Record> records = sharedRecords();
    const framecoverage::Moved moved = framecoverage::movedFloats(records, here, there, dx, dy, [&](const void* at) {
      return listed.count(at) != 0;
    });
    EXPECT_GT(moved.moving, 100) << "the task did not move";
    EXPECT_EQ(moved.unlisted, 0) << "coordinates that move with the task but are not in the frame's list:"
                                 << moved.firstUnlisted;
  }
}

// ---------------------------------------------------------------------------
// The frame's rounding residuals (x - (double)(float)x, the part of a double
// point its float keeps not) come out of code of this shape. GCC 12's
// straight-line vectoriser takes two of them side by side for 0; the build
// keeps it off (-fno-tree-slp-vectorize, CMakeLists.txt). Compiled with the
// flags of every other file, this routine fails when the flag is gone.

__attribute__((noinline)) void roundingResiduals(const double* x, float* point, float* residual) {
  const float a = static_cast<float>(x[0]);
  const float b = static_cast<float>(x[1]);
  point[0] = a;
  point[1] = b;
  residual[0] = static_cast<float>(x[0] - static_cast<double>(a));
  residual[1] = static_cast<float>(x[1] - static_cast<double>(b));
}

TEST(WallFrameBuild, TwoRoundingResidualsSideBySideAreNotZero) {
  volatile double source[2] = {950.623456789, 500.987654321};
  const double x[2] = {source[0], source[1]};
  float point[2] = {0.0f, 0.0f}, residual[2] = {0.0f, 0.0f};
  roundingResiduals(x, point, residual);
  for (int i = 0; i < 2; ++i) {
    const double expected = x[i] - static_cast<double>(static_cast<float>(x[i]));
    ASSERT_NE(expected, 0.0);
    EXPECT_EQ(residual[i], static_cast<float>(expected)) << "the compiler dropped the rounding residual " << i;
  }
}

}  // namespace
