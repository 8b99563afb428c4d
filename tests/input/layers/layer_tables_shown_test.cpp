// The soil-layer tables shown again from the records through the hook the
// input pages fill at start-up (input/layers/layer_tables_shown.h): while
// the layer pages wait for their first use their page copies take the
// boundaries (rows past a boundary's points emptied, pages past the layer
// count left alone); once the pages are built the copies are theirs and
// stay; either way the x-position list, the table rows and the layer view
// follow.
#include "input/layers/layer_tables_shown.h"

#include <gtest/gtest.h>

#include <string>

#include "input/task_widgets.h"
#include "kit/gui/boxes.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"
#include "support/zero_records.h"
#include "views/input_views.h"

namespace {

int rebuildMode = -1, refreshKind = -1;
void rebuildHook(int mode) { rebuildMode = mode; }
void refreshHook(int kind) { refreshKind = kind; }

class LayerTablesShown : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    zeroAllRecordsForTest();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv";
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    ASSERT_GE(SoilLayers.layerCount, 2);
    ASSERT_LT(SoilLayers.layerCount, kLayerCapacity);
    // The input pages' routines as the program installs them; recorders
    // for the two entries the input library fills with its editing core
    // and the layer editing.
    installInputHooks();
    rebuildMode = refreshKind = -1;
    taskUiHooks.rebuildXkList = &rebuildHook;
    taskUiHooks.refreshInputTableRows = &refreshHook;
    ProgramControl.currentView = 0;
    // Page copies that show something else than the boundaries, on every
    // page and in every row.
    for (int i = 1; i <= kLayerCapacity; ++i)
      for (int row = 1; row <= kPolylinePoints; ++row) {
        SoilLayers.layerPageX(i, row) = 100.0f + static_cast<float>(row);
        SoilLayers.layerPageY(i, row) = -7.0f;
      }
  }
  void TearDown() override {
    taskUiHooks = TaskUiHooks{};
    gui::setBoxHandler({});
  }
  static void show() {
    ASSERT_NE(taskUiHooks.showBoundariesInLayerTables, nullptr);
    callHook(&TaskUiHooks::showBoundariesInLayerTables);
  }
  void expectFollowers() {
    EXPECT_EQ(rebuildMode, 0);
    EXPECT_EQ(refreshKind, 3);
    EXPECT_EQ(ProgramControl.currentView, kLayerView);
  }
};

}  // namespace

TEST_F(LayerTablesShown, PagesWaitingForFirstUseTakeTheBoundariesIntoTheirCopies) {
  WindowSettings.layerPagesOnFirstUse = 1;
  WindowSettings.layerPagesBuilt = 0;
  const int n = SoilLayers.layerCount;
  show();
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE("layer " + std::to_string(i));
    const int m = SoilLayers.boundaryPointCount[i];
    for (int row = 1; row <= kPolylinePoints; ++row) {
      EXPECT_EQ(SoilLayers.layerPageX(i, row), row <= m ? SoilLayers.boundaryX(i, row) : 0.0f) << row;
      EXPECT_EQ(SoilLayers.layerPageY(i, row), row <= m ? SoilLayers.boundaryY(i, row) : 0.0f) << row;
    }
  }
  // The page past the last layer keeps what was typed on it.
  EXPECT_EQ(SoilLayers.layerPageX(n + 1, 1), 101.0f);
  EXPECT_EQ(SoilLayers.layerPageY(n + 1, 1), -7.0f);
  expectFollowers();
}

TEST_F(LayerTablesShown, BuiltPagesOrPagesBuiltAtOnceKeepTheirCopies) {
  struct Case {
    int onFirstUse, built;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{0, 1}}) {
    SCOPED_TRACE("first use " + std::to_string(c.onFirstUse) + ", built " + std::to_string(c.built));
    WindowSettings.layerPagesOnFirstUse = c.onFirstUse;
    WindowSettings.layerPagesBuilt = c.built;
    rebuildMode = refreshKind = -1;
    ProgramControl.currentView = 0;
    show();
    EXPECT_EQ(SoilLayers.layerPageX(1, 1), 101.0f);
    EXPECT_EQ(SoilLayers.layerPageY(1, 1), -7.0f);
    expectFollowers();
  }
}
