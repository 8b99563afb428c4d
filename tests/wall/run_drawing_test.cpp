/*
 * Tests the drawing extents and the drawn calculation state of a wall run. The fixture builds a
 * run outline 1 m wide and 3 m high, with its corners from (10, 13) down to (9, 10), and two
 * straight layer boundaries, the ground line from (0, 13) to (20, 14) and a bottom at y = 5. Each
 * test either asks computeDrawingExtents for the box of one code or records the primitives of
 * drawCalculationState. The negative codes tested give the box of the geometry, alone or widened.
 * The positive codes fit the box to the remembered frame.
 */
#include "wall/run_drawing.h"

#include <gtest/gtest.h>

#include "draw/world_window.h"
#include "kit/graphics/recording.h"
#include "wall/wall_test_env.h"

namespace {

class RunDrawing : public walltest::WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    WallModel.outlineCount = 4;
    WallModel.firstWallPoint = 2;
    const float x[] = {10, 10, 9, 9}, y[] = {13, 10, 10, 13};
    for (int i = 1; i <= 4; ++i) {
      GroundPoints.outlineX[i] = x[i - 1];
      GroundPoints.outlineY[i] = y[i - 1];
      JointWorkArrays.runX[i] = x[i - 1];
      JointWorkArrays.runY[i] = y[i - 1];
    }
    // Point 5 repeats point 1, one place past the run point count of 4.
    JointWorkArrays.runX[5] = 10;
    JointWorkArrays.runY[5] = 13;
    RunIndices.runPointCount = 4;
    // One layer between boundary 0 and boundary 1, so the layer box is x 0 to 20 and y 5 to 14.
    SoilLayers.layerCount = 1;
    SoilLayers.boundaryPointCount[0] = 2;
    SoilLayers.boundaryX(0, 1) = 0;
    SoilLayers.boundaryY(0, 1) = 13;
    SoilLayers.boundaryX(0, 2) = 20;
    SoilLayers.boundaryY(0, 2) = 14;
    SoilLayers.boundaryPointCount[1] = 2;
    SoilLayers.boundaryX(1, 1) = 0;
    SoilLayers.boundaryY(1, 1) = 5;
    SoilLayers.boundaryX(1, 2) = 20;
    SoilLayers.boundaryY(1, 2) = 5;
    // Each drawing colour index maps to itself.
    for (int k = 1; k <= 10; ++k) ProgramControl.drawingColours.colour[k] = k;
  }
  struct Box {
    float xMin, xMax, yMin, yMax;
  };
  static Box extents(int code) {
    Box b{};
    computeDrawingExtents(code, b.xMin, b.xMax, b.yMin, b.yMax);
    return b;
  }
};

TEST_F(RunDrawing, RawExtentsOfTheOutlineAndOfTheLayers) {
  Box b = extents(-12);
  EXPECT_EQ(b.xMin, 9.0f);
  EXPECT_EQ(b.xMax, 10.0f);
  EXPECT_EQ(b.yMin, 10.0f);
  EXPECT_EQ(b.yMax, 13.0f);
  b = extents(-1);
  EXPECT_EQ(b.xMin, 0.0f);
  EXPECT_EQ(b.xMax, 20.0f);
  EXPECT_EQ(b.yMin, 5.0f);
  EXPECT_EQ(b.yMax, 14.0f);
  // The width is 1 m, so xMax is 10 + 1.5 * 1 = 11.5.
  b = extents(-15);  // widened to the right by 1.5 times the width
  EXPECT_EQ(b.xMax, 11.5f);
  b = extents(-13);
  EXPECT_EQ(b.xMax, 20.0f);
  EXPECT_EQ(b.yMin, 5.0f);
  EXPECT_EQ(b.yMax, 14.5f);  // 13 + 0.5 * (13 - 10)
}

// The grid corners widen code -11 only with the slope check on and centres defined by a grid; with
// the check off or a search, the box stays that of the layers.
TEST_F(RunDrawing, CentreGridOnlyForTheGridOfAnActiveSlopeCheck) {
  CalcParameters.gridCornerX[1] = -5;
  CalcParameters.gridCornerX[3] = 30;
  CalcParameters.gridCornerY[3] = 40;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.centreDefinition = kSlipCentresGrid;
  EXPECT_EQ(extents(-11).xMin, 0.0f);
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = kSlipCentresSearch;
  EXPECT_EQ(extents(-11).yMax, 14.0f);
  CalcOptions.centreDefinition = kSlipCentresGrid;
  const Box b = extents(-11);
  EXPECT_EQ(b.xMin, -5.0f);
  EXPECT_EQ(b.xMax, 30.0f);
  EXPECT_EQ(b.yMax, 40.0f);
}

// A zero extent is widened by 1 m to each side. Two points at x = 4 give 3 to 5, and a single
// point gives a 2 m by 2 m box.
TEST_F(RunDrawing, DegenerateExtentsAreWidenedByOneMetre) {
  WallModel.outlineCount = 2;
  GroundPoints.outlineX[1] = GroundPoints.outlineX[2] = 4.0f;
  GroundPoints.outlineY[1] = 1.0f;
  GroundPoints.outlineY[2] = 3.0f;
  Box b = extents(-12);
  EXPECT_EQ(b.xMin, 3.0f);
  EXPECT_EQ(b.xMax, 5.0f);
  WallModel.outlineCount = 1;
  b = extents(-12);
  EXPECT_EQ(b.xMax - b.xMin, 2.0f);
  EXPECT_EQ(b.yMax - b.yMin, 2.0f);
}

// With r = 400 / 800 = 0.5, the layers (w 20, h 9) give r * w = 10 > 9.9, so the box keeps its
// width and the height follows from it.
TEST_F(RunDrawing, FittedWindowLeavesTheSpaceAboveOrBeside) {
  // A frame twice as wide as high (r = 0.5).
  WorldWindow.rememberedDeviceX1 = 800.0f;
  WorldWindow.rememberedDeviceY1 = 400.0f;
  // Wide and flat (layers 20 m wide, 9 m high): r * w = 10 > 1.1 * 9.
  Box b = extents(1);
  EXPECT_FLOAT_EQ(b.xMax, 20.0f + 2.0f);  // W = 20: the extra tenth on the right
  EXPECT_FLOAT_EQ(b.xMin, 20.0f - 20.0f - 2.0f);
  EXPECT_FLOAT_EQ(b.yMin, 5.0f - 1.0f);  // H = 10
  EXPECT_FLOAT_EQ(b.yMax, 4.0f + 12.0f);
  // Tall: the outline alone, 1 m wide and 3 m high: H = 3.3, W = 6.6, centred.
  b = extents(12);
  EXPECT_NEAR(b.xMin, 9.5f - 0.6f * 6.6f, 1e-5f);
  EXPECT_NEAR(b.xMax, 9.5f + 0.6f * 6.6f, 1e-5f);
  EXPECT_NEAR(b.yMin, 10.0f - 0.33f, 1e-5f);
}

// With showCalculation at 2, nothing is drawn and the current selection is reset to -1.
TEST_F(RunDrawing, NothingIsDrawnWhileTheSwitchIsOff) {
  CalcOptions.showCalculation = 2;
  ProgramControl.currentSelection = 5;
  gfx::startRecording();
  drawCalculationState(3, kViewOutline, 2);
  gfx::stopRecording();
  EXPECT_EQ(gfx::recording().primitives.size(), 0u);
  EXPECT_EQ(ProgramControl.currentSelection, -1);
}

TEST_F(RunDrawing, OutlineIsFilledAndTheRunOutlineDrawnOverIt) {
  CalcOptions.showCalculation = 1;
  gfx::startRecording();
  drawCalculationState(1, kViewOutline, 1);
  gfx::stopRecording();
  const auto onlyFill = gfx::recording().primitives;
  int polygons = 0;
  for (const auto& p : onlyFill)
    if (p.kind == gfx::PrimKind::Polygon) ++polygons;
  EXPECT_GE(polygons, 1);

  gfx::startRecording();
  drawCalculationState(3, kViewOutline, 1);
  gfx::stopRecording();
  // State 3 draws the fill of state 1 plus at least three lines.
  EXPECT_GE(gfx::recording().primitives.size(), onlyFill.size() + 3);  // three lines of the run outline
  EXPECT_EQ(calculationViewTitle(kViewEarthPressure), 1590);
  EXPECT_EQ(calculationViewTitle(2), 0);
}

}  // namespace
