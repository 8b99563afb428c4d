// Load arrows and the wall drawing on the recording device.
#include "views/load_arrows.h"

#include <gtest/gtest.h>

#include "bearing/records/bearing_records.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "model/records/records.h"
#include "support/zero_bearing_records.h"
#include "support/zero_records.h"
#include "views/wall_drawing.h"
#include "wall/view_hooks.h"

namespace {

// Every test calls this first because the records are global. It zeroes them, opens an 800 x 600
// recording device and maps world x -10..10, y -5..10 onto it. Boundary 0 becomes a level ground
// line at y 0 with two points, indexed from 1. The recording is cleared last so that set-up
// drawing is not counted.
void setUpLoadArrows() {
  zeroAllRecordsForTest();
  zeroBearingRecordsForTest();
  WorldWindow = WorldWindowRecord{};
  gfx::openRecordingDevice(800, 600);
  initGraphicsStyle();
  WorldWindow.deviceX1 = 800;
  WorldWindow.deviceY1 = 600;
  setWorldWindow(-10, 10, -5, 10);
  SoilLayers.boundaryPointCount[0] = 2;
  SoilLayers.boundaryX(0, 1) = -10, SoilLayers.boundaryY(0, 1) = 0;
  SoilLayers.boundaryX(0, 2) = 10, SoilLayers.boundaryY(0, 2) = 0;
  gfx::clearRecording();
}

// Counts every primitive recorded since the last clearRecording, of any kind.
size_t drawn() { return gfx::recording().primitives.size(); }

TEST(LoadArrows, RunLoadsNeedTheirSwitchAndLieOnTheGround) {
  setUpLoadArrows();
  FoundationLoad.segmentCount = 1;
  LoadSegments.xStart[1] = 2, LoadSegments.xEnd[1] = 6;
  LoadSegments.qStart[1] = 10, LoadSegments.qEnd[1] = 20;
  CalcOptions.lineLoadsOn = kNo;
  // With the line-load switch off, the run's loads draw nothing, not even the ground line.
  drawLoads(kLoadsOfTheRun, 13, 15);
  EXPECT_EQ(drawn(), 0u);
  CalcOptions.lineLoadsOn = kYes;
  drawLoads(kLoadsOfTheRun, 13, 15);
  const size_t withStrip = drawn();
  // A strip from x 2 to 6 rising from 10 to 20 adds several arrows and an outline to the ground
  // line.
  EXPECT_GT(withStrip, 3u);
  // A strip beyond the ground line is left out; the ground line stays.
  gfx::clearRecording();
  // The strip now ends at x 12, past the ground's last point at x 10.
  LoadSegments.xEnd[1] = 12;
  drawLoads(kLoadsOfTheRun, 13, 15);
  EXPECT_EQ(drawn(), 1u);
  // The hook the bearing picture calls is drawLoads.
  installLoadViewHooks();
  ASSERT_NE(wallViewHooks.drawLoads, nullptr);
}

TEST(LoadArrows, TinyGroundLoadsAreNotDrawn) {
  setUpLoadArrows();
  CalcOptions.lineLoadsOn = kYes;
  LoadTables.lineLoadCount = 1;
  LoadTables.lineLoadX[1] = 1;
  LoadTables.lineLoadValue[1] = 0.0004f;
  // The value 0.0004 must draw nothing, while 10 below must draw something.
  drawLoads(kGroundLoads, 13, 4);
  EXPECT_EQ(drawn(), 0u);
  LoadTables.lineLoadValue[1] = 10;
  drawLoads(kGroundLoads, 13, 4);
  EXPECT_GT(drawn(), 0u);
}

TEST(WallDrawing, NoiseBarrierOfTwoPanelsHasOneJoint) {
  setUpLoadArrows();
  WallModel.wallType = kWallTypeNoise;
  WallModel.outlineCount = 4;
  WallModel.firstWallPoint = 1;
  WallModel.lastWallPoint = 2;
  WallModel.selectedElement = 1;
  ElementCatalogue.elementWidth[1] = 20;
  ElementCatalogue.elementHeight[1] = 100;
  WallElements.wallHeight = 2.0f;
  // The outline is a block 1 m wide and 0.5 m deep under y 0; points 1 and 2 are its top edge.
  const float X[] = {1, 0, 0, 1}, Y[] = {-0.5f, -0.5f, 0, 0};
  for (int k = 1; k <= 4; ++k) GroundPoints.outlineX[k] = X[k - 1], GroundPoints.outlineY[k] = Y[k - 1];
  // Only lines and polylines are counted, so texts and fills do not change the differences.
  auto lines = [] {
    gfx::clearRecording();
    drawWall(3, 0);
    int n = 0;
    for (const auto& p : gfx::recording().primitives)
      if (p.kind == gfx::PrimKind::Line || p.kind == gfx::PrimKind::Polyline) ++n;
    return n;
  };
  const int twoPanels = lines();
  WallElements.wallHeight = 1.4f;  // below one and a half panels: no joint
  const int lowBarrier = lines();
  WallElements.wallHeight = 3.0f;
  const int threePanels = lines();
  // Subtracting the low barrier's count cancels the outline and every fixed line, which leaves
  // only joints.
  EXPECT_EQ(twoPanels - lowBarrier, 1);
  EXPECT_EQ(threePanels - lowBarrier, 2);
}

}  // namespace
