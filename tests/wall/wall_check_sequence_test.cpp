// The wall phase of a calculation on a new task: the program's new-task
// values (ground line, reference point, sand layer, wall inclination) with
// the element rows of a wall of about 3 m entered on the wall page, saved
// and opened again as the program does; all six calls run to their end with
// plausible forces, and the base resultants are pinned.
#include "wall/wall_check_sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/catalogue/element_rows_fill.h"
#include "model/defaults/task_defaults.h"
#include "model/outline/wall_outline.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "resistance_test_env.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/resultant_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/situation_driver.h"

namespace {

class NewTaskWallCheck : public walltest::ResistanceTest {
 protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    fixtures::useBuiltProgramData();
  }
  // A new task; seven rows of catalogue entry 1 (0.4 m each, 2.8 m) inclined
  // by the new task's wall inclination towards the soil.
  static void newTaskWithRows() {
    resetTaskData();
    const int e = 1, rows = 7;
    WallModel.inclinationFace = kInclinationBack;
    WallModel.inclinationSectionCount = 1;
    WallElements.sectionAngle[1] = WallElements.wallInclination;
    WallModel.elementRowCount = rows;
    fillElementRowsFromCatalogue(e, rows);
    buildWallOutline();
    TaskPaths.taskPath = testenv::tempPath("neue-aufgabe.lmv");
    ASSERT_TRUE(writeTaskFile());
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
  }
  // Area of the task outline (shoelace), m2.
  static float outlineArea() {
    const int n = WallModel.outlineCount;
    float a = 0.0f;
    for (int k = 1; k <= n; ++k) {
      const int j = k == n ? 1 : k + 1;
      a += GroundPoints.outlineX[k] * GroundPoints.outlineY[j] - GroundPoints.outlineX[j] * GroundPoints.outlineY[k];
    }
    return std::fabs(a) / 2.0f;
  }
};

TEST_F(NewTaskWallCheck, NewTaskComputesAllSixPassesWithPlausibleForces) {
  newTaskWithRows();
  ASSERT_EQ(SoilLayers.layerCount, 1);
  ASSERT_FLOAT_EQ(WallElements.sectionAngle[1], 20.0f);
  const float area = outlineArea();
  EXPECT_EQ(runWallCheckSequence(), 6);
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_FALSE(recorded(3500));

  // Rankine's active pressure of the sand (gamma 20, phi 30: K = 1/3) on
  // the height from the joint of the set up to the ground line at the top of
  // the wall back. The wall leans into the soil by 20 degrees and has wall
  // friction, so Coulomb's horizontal force lies well below Rankine's but of
  // its order.
  const float gamma = 20.0f, K = 1.0f / 3.0f;
  const float groundAtTop = 10.0f + 3.0f * (GroundPoints.outlineX[1] - 9.3f) / 1.42f;
  const float jointLevel[4] = {0.0f, 9.5f, 10.0f, 10.4f};
  for (int s = 1; s <= 6; ++s) {
    SCOPED_TRACE(s);
    const SetResultsRecord& r = RunResults.set[s];
    const int p = (s + 1) / 2;
    EXPECT_GT(r.baseResultantH, 0.0f);
    EXPECT_GT(r.baseResultantV, 0.0f);
    EXPECT_NEAR(r.baseResultantY, jointLevel[p], 1e-3f);
    const float h = groundAtTop - jointLevel[p];
    const float rankine = 0.5f * K * gamma * h * h;
    if (p >= 2) {  // situation 1 also takes the earth resistance in front off
      EXPECT_GT(r.baseResultantH, 0.3f * rankine);
      EXPECT_LT(r.baseResultantH, 1.2f * rankine);
    }
    EXPECT_LT(r.baseResultantH, r.baseResultantV);
    for (int k = 1; k <= StepSoilLoads.set[s].stepLoadCount; ++k) EXPECT_GT(StepSoilLoads.set[s].stepLoadForce[k], 0.0f);
  }
  // The vertical force of situation 1 is of the order of the weight of the
  // wall and its foundation (the outline at about 20 kN/m3); the later
  // situations leave the foundation and then the lowest row out.
  EXPECT_GT(RunResults.set[1].baseResultantV, 0.7f * 20.0f * area);
  EXPECT_LT(RunResults.set[1].baseResultantV, 2.0f * 20.0f * area);
  EXPECT_GT(RunResults.set[1].baseResultantV, RunResults.set[3].baseResultantV);
  EXPECT_GT(RunResults.set[3].baseResultantV, RunResults.set[5].baseResultantV);
}

// The base resultants of the new task, computed by this program; regenerate
// them (LMV_PRINT_GOLDEN=1 prints the table) only with the reason in the
// commit message.
TEST_F(NewTaskWallCheck, NewTaskBaseResultants) {
  newTaskWithRows();
  ASSERT_EQ(runWallCheckSequence(), 6);
  const float golden[6][4] = {
      {9.46158981f, 9.50000000f, 8.67575359f, 60.4989662f},
      {9.46158981f, 9.50000000f, 8.67575359f, 60.4989662f},
      {9.49951363f, 10.0000000f, 13.0639114f, 38.7218094f},
      {9.49951363f, 10.0000000f, 13.0639114f, 38.7218094f},
      {9.68321514f, 10.3999996f, 9.16159630f, 32.7097435f},
      {9.68321514f, 10.3999996f, 9.16159630f, 32.7097435f},
  };
  const bool print = std::getenv("LMV_PRINT_GOLDEN") != nullptr;
  for (int s = 1; s <= 6; ++s) {
    SCOPED_TRACE(s);
    const SetResultsRecord& r = RunResults.set[s];
    if (print)
      std::printf("      {%#.9gf, %#.9gf, %#.9gf, %#.9gf},\n", r.baseResultantX, r.baseResultantY, r.baseResultantH,
                  r.baseResultantV);
    const float* g = golden[s - 1];
    auto near = [](float value, float expected) { return std::fabs(value - expected) <= 1e-4f * (1.0f + std::fabs(expected)); };
    EXPECT_PRED2(near, r.baseResultantX, g[0]);
    EXPECT_PRED2(near, r.baseResultantY, g[1]);
    EXPECT_PRED2(near, r.baseResultantH, g[2]);
    EXPECT_PRED2(near, r.baseResultantV, g[3]);
  }
}

// A second calculation starts without the results of the first: the
// earth-pressure step tables and the soil-load lists are cleared with the
// result sets, so a set that the second calculation does not reach keeps
// nothing of the first.
TEST_F(NewTaskWallCheck, CalculationStartsWithoutTheLastResults) {
  newTaskWithRows();
  ASSERT_EQ(runWallCheckSequence(), 6);
  ASSERT_GT(EarthPressureResults.set[6].stepCount, 0);
  ASSERT_GT(StepSoilLoads.set[1].stepLoadCount, 0);
  const int once = StepSoilLoads.set[1].stepLoadCount;
  ASSERT_EQ(runWallCheckSequence(), 6);
  EXPECT_EQ(StepSoilLoads.set[1].stepLoadCount, once);  // one pass's bodies, not two
  // A calculation that stops in situation 1 leaves sets 3 to 6 empty.
  SoilLayers.parameters(1, kSoilPhi) = 89.0f;
  WallModel.elementRowCount = 0;
  buildWallOutline();
  SoilLayers.boundaryPointCount[0] = 0;
  EXPECT_LT(runWallCheckSequence(), 6);
  for (int s = 3; s <= 6; ++s) {
    EXPECT_EQ(EarthPressureResults.set[s].stepCount, 0);
    EXPECT_EQ(StepSoilLoads.set[s].stepLoadCount, 0);
    EXPECT_EQ(RunResults.set[s].baseResultantV, 0.0f);
    // Nor does the last run's wall-back resultant or earth resistance stay.
    EXPECT_EQ(ResultantResults.set[s].backResultantH, 0.0f);
    EXPECT_EQ(ResultantResults.set[s].resistanceDiagramH[1], 0.0f);
  }
}

}  // namespace

namespace {

// A new task whose element rows were all deleted (a new task comes with the
// rows its element gives, as a read task does): the outline is the
// foundation alone, with the ground line as the calculation reads it from the
// input pages. Situation 1 computes the foundation; situations 2 and 3 have
// no joint above it and leave their sets empty instead of forces of an empty
// outline (0/0).
TEST_F(NewTaskWallCheck, NewTaskWithoutRowsLeavesTheJointSituationsEmpty) {
  resetTaskData();
  ASSERT_GT(WallModel.elementRowCount, 0);
  WallModel.elementRowCount = 0;
  buildWallOutline();
  ASSERT_EQ(WallModel.outlineCount, 4);
  for (int i = 1; i <= SoilLayers.groundLinePointCount; ++i) {
    SoilLayers.boundaryX(0, i) = SoilLayers.groundLineX[i];
    SoilLayers.boundaryY(0, i) = SoilLayers.groundLineY[i];
  }
  SoilLayers.boundaryPointCount[0] = SoilLayers.groundLinePointCount;
  ShownMessages.displayOn = 1;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  EXPECT_EQ(runWallCheckSequence(), 6);
  // The foundation 1 m x 0.5 m at 25 kN/m3 weighs 12.5 kN/m; the soil
  // pressure on its 0.5 m high back adds a little.
  EXPECT_GT(RunResults.set[1].baseResultantV, 12.5f);
  EXPECT_LT(RunResults.set[1].baseResultantV, 20.0f);
  EXPECT_GE(RunResults.set[1].baseResultantH, 0.0f);
  for (int s = 3; s <= 6; ++s) {
    SCOPED_TRACE(s);
    const SetResultsRecord& r = RunResults.set[s];
    EXPECT_FALSE(std::isnan(r.baseResultantX));
    EXPECT_EQ(r.baseResultantH, 0.0f);
    EXPECT_EQ(r.baseResultantV, 0.0f);
  }
  EXPECT_EQ(WallModel.outlineCount, 4);
}

}  // namespace
