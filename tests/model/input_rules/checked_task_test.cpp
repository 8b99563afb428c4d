// The task records the input check repairs, kept and put back whole
// (model/input_rules/checked_task.h): whatever a check or a run wrote into
// them, putting back gives the kept bytes again, and the window is asked to
// show the layer tables again exactly when the boundaries under them
// changed (the hook showBoundariesInLayerTables), never otherwise.
#include "model/input_rules/checked_task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"
#include "support/zero_records.h"

namespace {

int layerTablesShown = 0;
void countLayerTablesShown() { ++layerTablesShown; }

template <class R>
bool sameBytes(const R& a, const R& b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

template <class R>
void scramble(R& record) {
  std::memset(static_cast<void*>(&record), 0x5A, sizeof(R));
}

bool allAsKept(const CheckedTaskCopy& kept) {
  return sameBytes(WallModel, kept.model) && sameBytes(WallElements, kept.elements) &&
         sameBytes(GroundPoints, kept.outline) && sameBytes(SoilLayers, kept.soil) && sameBytes(WaterLines, kept.water) &&
         sameBytes(LoadTables, kept.loads) && sameBytes(CalcOptions, kept.options) &&
         sameBytes(CalcParameters, kept.parameters);
}

class CheckedTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv";
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    layerTablesShown = 0;
    taskUiHooks.showBoundariesInLayerTables = &countLayerTablesShown;
  }
  void TearDown() override { taskUiHooks = TaskUiHooks{}; }
};

}  // namespace

// Every byte of the eight records, as a repair or a run may have left them.
TEST_F(CheckedTaskTest, PutBackGivesEveryKeptRecordBackWhole) {
  CheckedTaskCopy kept;
  keepCheckedTask(kept);
  scramble(WallModel), scramble(WallElements), scramble(GroundPoints), scramble(SoilLayers);
  scramble(WaterLines), scramble(LoadTables), scramble(CalcOptions), scramble(CalcParameters);
  putBackCheckedTask(kept);
  EXPECT_TRUE(allAsKept(kept));
  EXPECT_EQ(layerTablesShown, 1);
}

TEST_F(CheckedTaskTest, TheLayerTablesAreShownAgainOnlyWhenTheBoundariesChanged) {
  struct Change {
    const char* name;
    std::function<void()> apply;
    int shown;
  };
  const Change changes[] = {
      {"nothing", [] {}, 0},
      {"a soil parameter", [] { SoilLayers.parameters(1, 1) += 1.0f; }, 0},
      {"a layer name", [] { SoilLayers.layerName[1] = "Kies"; }, 0},
      {"the ground line's own table", [] { SoilLayers.groundLineY[1] += 1.0f; }, 0},
      {"the wall and the loads", [] { WallElements.wallInclination += 1.0f, LoadTables = LoadTablesRecord{}; }, 0},
      {"a boundary point lifted", [] { SoilLayers.boundaryY(2, 2) += 0.5f; }, 1},
      {"a boundary point moved along", [] { SoilLayers.boundaryX(1, 2) += 0.01f; }, 1},
      {"a point count", [] { SoilLayers.boundaryPointCount[1] += 1; }, 1},
      {"the layer count", [] { SoilLayers.layerCount -= 1; }, 1},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    CheckedTaskCopy kept;
    keepCheckedTask(kept);
    layerTablesShown = 0;
    c.apply();
    putBackCheckedTask(kept);
    EXPECT_TRUE(allAsKept(kept));
    EXPECT_EQ(layerTablesShown, c.shown);
  }
}

// Without a window (the hook empty: a batch tool, the model's own use) the
// records come back all the same.
TEST_F(CheckedTaskTest, WithoutTheWindowsHookTheRecordsComeBackAlike) {
  taskUiHooks = TaskUiHooks{};
  CheckedTaskCopy kept;
  keepCheckedTask(kept);
  scramble(SoilLayers), scramble(CalcParameters);
  putBackCheckedTask(kept);
  EXPECT_TRUE(allAsKept(kept));
}
