// test-timeout: 300
// The bearing check in the wall's frame (bearing/bearing_frame.h): the runs
// of the bearing records fit the frame beside the wall's, and every
// coordinate of a bearing record that moves with the task is one the frame
// moves. The sample tasks are checked, wall checks and bearing phase as a
// calculation runs them, on site coordinates (a frame already marked open:
// the checks' own scopes do nothing) where they lie and moved far; a float
// of the bearing records that moved by the shift and is not listed would be
// left in the frame's coordinates after the check (the point of the earth
// resistance in front printed some hundred metres from the wall).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_frame.h"
#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "kit/gui/boxes.h"
#include "model/defaults/task_defaults.h"
#include "model/methods/bearing_methods.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "support/frame_coverage.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "support/zero_bearing_records.h"
#include "support/zero_records.h"
#include "wall/records/resultant_results.h"
#include "wall/records/wall_frame.h"
#include "wall/wall_check_sequence.h"
#include "wall/wall_frame.h"

namespace {

// Every run of a frame opened for the bearing check: the wall's and the
// bearing records'.
std::vector<CoordinateRun> bearingFrameRuns() {
  std::vector<CoordinateRun> runs(kWallFrameSpanCapacity + kBearingFrameRuns);
  const int wall = listWallFrameRuns(runs.data(), kWallFrameSpanCapacity);
  const int bearing = listBearingFrameRuns(runs.data() + wall, kBearingFrameRuns);
  EXPECT_GT(wall, 0);
  EXPECT_GT(bearing, 0);
  runs.resize(static_cast<size_t>(wall + bearing));
  return runs;
}

// The runs lie inside their records, no two overlap, and together they fit
// the frame's record: a frame opened with them opens (one that does not fit
// opens none, and the check would run on site coordinates unnoticed).
TEST(BearingFrameRuns, FitTheFrameBesideTheWallsRuns) {
  const std::vector<CoordinateRun> runs = bearingFrameRuns();
  ASSERT_LE(runs.size(), static_cast<size_t>(kWallFrameSpanCapacity));
  long values = 0;
  std::set<const float*> seen;
  for (size_t k = 0; k < runs.size(); ++k) {
    values += runs[k].count;
    for (int i = 0; i < runs[k].count; ++i) EXPECT_TRUE(seen.insert(runs[k].at + i).second) << "run " << k;
  }
  EXPECT_LE(values, kWallFrameValueCapacity);

  std::vector<CoordinateRun> own(kBearingFrameRuns);
  const int n = listBearingFrameRuns(own.data(), kBearingFrameRuns);
  WallFrame.active = 0;
  {
    const WallFrameScope frame(own.data(), n);
    EXPECT_EQ(WallFrame.active, 1) << "the frame with the bearing records' runs did not open";
  }
  EXPECT_EQ(WallFrame.active, 0);
}

// A stored case record's point goes into the frame and back; a record not
// stored is left alone (its zeros are no point), one stored in the frame
// comes back moved.
TEST(BearingFrameRuns, MovesTheStoredCaseRecordsOnly) {
  zeroAllRecordsForTest();
  clearBearingCaseRecords();
  WallFrame.active = 0;
  WallElements.referenceX = 500.25f;
  WallElements.referenceY = 300.5f;
  BearingCaseRecord& kept = BearingCases.record[1];
  BearingCaseRecord& later = BearingCases.record[2];
  kept.storedFlag = 1;
  kept.finalCharX = 509.5f;
  std::vector<CoordinateRun> runs(kBearingFrameRuns);
  const int n = listBearingFrameRuns(runs.data(), kBearingFrameRuns);
  {
    const WallFrameScope frame(runs.data(), n);
    EXPECT_EQ(kept.finalCharX, 9.25f);
    EXPECT_EQ(later.finalCharX, 0.0f) << "a case record not stored was moved";
    later.storedFlag = 1;
    later.finalCharX = 1.5f;
    later.bodyCount = 1;
    later.bodyX[1] = -2.0f;
  }
  EXPECT_EQ(kept.finalCharX, 509.5f);
  EXPECT_EQ(later.finalCharX, 501.75f);
  EXPECT_EQ(later.bodyX[1], 498.25f);
  EXPECT_EQ(BearingCases.record[3].finalCharX, 0.0f);
}

// ---------------------------------------------------------------------------
// The bearing records against the frame's list.

std::vector<framecoverage::Record> bearingRecords() { return framecoverage::recordsOf(bearingFramePhase()); }

using framecoverage::Snapshot;

Snapshot snapshot() { return framecoverage::snapshot(bearingRecords()); }

// The values the frame moves back as the records stand now (the rows in
// use of a counted run).
std::set<const void*> listedByTheFrame() {
  std::set<const void*> out;
  for (const CoordinateRun& r : bearingFrameRuns())
    for (int i = 0; i < valuesInUse(r); ++i) out.insert(r.at + i);
  return out;
}

// The bearing phase after the wall checks of a situation, as the calculation
// run calls it.
void bearingPhaseOfSituation(int situation, int pause) {
  if (CalcOptions.bearingCheckOn == 1 && (situation == 1 || LoadResultant.loadResultantH >= 0.0f))
    runBearingCapacityPhase(situation, pause);
}

class BearingFrameCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  }
  void TearDown() override {
    WallFrame.active = 0;
    gui::setBoxHandler({});
  }

  // The bearing records after the checks of sample `name` with bearing
  // method `method`, moved by (dx, dy), worked on site coordinates; the
  // values the frame lists in `listed`.
  static Snapshot checkedAt(const std::string& name, int method, float dx, float dy, std::set<const void*>& listed) {
    zeroAllRecordsForTest();
    zeroBearingRecordsForTest();
    clearBearingCaseRecords();
    clearBearingCheckWork();
    clearElementJointChecks();
    InstallFolders.progRoot = "";
    resetTaskData();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/" + name;
    readTaskFile();
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    fixture::shiftTask(dx, dy);
    buildWallOutline();
    CalcOptions.bearingMethod = method;
    int code = method, situation = 1;
    applyDesignSituationFactors(code, situation);
    WallFrame.active = kFrameHeldOnSite;
    WallFrame.originX = WallFrame.originY = 0.0;
    EXPECT_EQ(runWallCheckSequence(0, &bearingPhaseOfSituation), 6);
    WallFrame.active = 0;
    listed = listedByTheFrame();
    return snapshot();
  }
};

TEST_F(BearingFrameCoverage, EveryBearingCoordinateThatMovesIsOneTheFrameMoves) {
  constexpr float dx = 731.37f, dy = 412.9f;
  const std::vector<framecoverage::Record> records = bearingRecords();
  int moving = 0;
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv", "erdwiderstand-linkes-ende.lmv"}) {
    for (int method = 1; method <= bearingMethodCount(); ++method) {
      SCOPED_TRACE(testing::Message() << name << ", method " << method);
      std::set<const void*> listedHere, listed;
      const Snapshot here = checkedAt(name, method, 0.0f, 0.0f, listedHere);
      const Snapshot there = checkedAt(name, method, dx, dy, listed);
      const framecoverage::Moved moved = framecoverage::movedFloats(
          records, here, there, dx, dy, [&listed](const void* at) { return listed.count(at) != 0; });
      moving += moved.moving;
      EXPECT_EQ(moved.unlisted, 0) << "bearing coordinates that move with the task but are not in the frame's list:"
                                   << moved.firstUnlisted;
    }
  }
  EXPECT_GT(moving, 1000) << "the task did not move";
}

}  // namespace
