// Help-sketch primitives in device coordinates of the help pane.
#include "draw/sketch.h"

#include <gtest/gtest.h>

#include <string>

#include "draw_test_env.h"

using namespace drawtest;
using gfx::PrimKind;

namespace {

// xmin = ymin = 0, scale 2, margins 0, frame (0, 0) to (400, 300).
void pane() {
  // The world 0..200 by 0..150 has the same shape as the 400 by 300 frame, so the fit gives scale
  // 2 with no margins; the asserts stop a test early if that fit changes.
  setUpScreen(400, 300, 0, 200, 0, 150);
  ASSERT_FLOAT_EQ(WorldWindow.scale, 2.0f);
  ASSERT_EQ(WorldWindow.xMargin, 0.0f);
  ASSERT_EQ(WorldWindow.yMargin, 0.0f);
}

}  // namespace

TEST(Sketch, CoordinatesRunDownwards) {
  pane();
  // Sketch x maps to 2x and y to 300 - 2y: 10 gives 20 and 280.
  EXPECT_FLOAT_EQ(mapSketchToDeviceX(10), 20.0f);
  EXPECT_FLOAT_EQ(mapSketchToDeviceY(10), 280.0f);
  moveSketchPenTo(10, 10);
  drawSketchLineTo(20, 40);
  ASSERT_EQ(prims().size(), 1u);
  EXPECT_EQ(prims()[0].points[0], (gfx::Point2{20, 280}));
  EXPECT_EQ(prims()[0].points[1], (gfx::Point2{40, 220}));
  EXPECT_EQ(WorldWindow.penX, 40.0f);  // the pen in device coordinates
  EXPECT_EQ(WorldWindow.penY, 220.0f);
}

TEST(Sketch, ColourIsEntry20InSteps256) {
  pane();
  setSketchColourRgb(255, 255, 255);
  float r, g, b;
  gfx::enqRGB(20, r, g, b);
  // The channel value is divided by 256, not 255.
  EXPECT_FLOAT_EQ(r, 255.0f / 256.0f);
  EXPECT_FLOAT_EQ(b, 255.0f / 256.0f);
  EXPECT_EQ(gfx::enqLineColour(), 20);
}

TEST(Sketch, DashedLinePiecesOfSixPixels) {
  pane();
  moveSketchPenTo(0, 0);
  // 15 sketch units are 30 device units; pieces of 6 give five, alternately drawn, so pieces 1, 3
  // and 5 appear and the pen ends at 30.
  drawSketchDashedLineTo(15, 0);  // 30 device units: five pieces, three drawn
  EXPECT_EQ(primsOf(PrimKind::Line).size(), 3u);
  EXPECT_NEAR(WorldWindow.penX, 30.0f, 1e-4f);
  gfx::clearRecording();
  moveSketchPenTo(0, 0);
  drawSketchDashedLineTo(2, 0);  // shorter than a piece: one drawn piece
  ASSERT_EQ(primsOf(PrimKind::Line).size(), 1u);
  // The single piece is cut at the end point: 2 sketch units are 4 device units.
  EXPECT_EQ(prims()[0].points[1].x, 4.0f);
}

TEST(Sketch, FilledPolygonIsClosedAndRaisedByOneUnit) {
  pane();
  const float X[] = {10, 20, 15};
  const float Y[] = {10, 10, 20};
  drawSketchPolygon(3, X, Y, 1);
  const auto lines = primsOf(PrimKind::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].points.size(), 4u);
  EXPECT_EQ(lines[0].points.back(), lines[0].points.front());
  const auto fills = primsOf(PrimKind::Polygon);
  ASSERT_EQ(fills.size(), 1u);
  // Point 2, (20, 10), maps to (40, 280) and is raised to 281 in the fill.
  EXPECT_EQ(fills[0].points[1], (gfx::Point2{40, 281}));
  EXPECT_EQ(fills[0].fillStyle, 0);
  // The pen ends back at point 1, at device x 20, since the outline is closed.
  EXPECT_EQ(WorldWindow.penX, 20.0f);
}

TEST(Sketch, TextSizeFollowsThePaneWithinLimits) {
  pane();
  std::string text = "1.5 m";
  drawSketchText(10, 10, text.data(), 5, 1.0f);  // f = 400 * 2 / 320 / 2 = 1.25
  ASSERT_EQ(primsOf(PrimKind::Text).size(), 1u);
  // The decimal point becomes a comma.
  EXPECT_EQ(prims()[0].text, "1,5 m");
  EXPECT_FLOAT_EQ(prims()[0].charHeight, 1.25f);
  EXPECT_FLOAT_EQ(prims()[0].charWidth, 0.625f);
  gfx::clearRecording();
  drawSketchText(10, 10, text.data(), 5, 0.5f);  // f <= 1: left out
  EXPECT_TRUE(prims().empty());
  // Over a wide range of sizes the height stays above 1 and at most 22.
  for (float s : {14.4f, 40.0f, 100.0f, 200.0f, 1000.0f}) {
    gfx::clearRecording();
    drawSketchText(10, 10, text.data(), 5, s);
    ASSERT_EQ(prims().size(), 1u) << s;
    EXPECT_GT(prims()[0].charHeight, 1.0f) << s;
    EXPECT_LE(prims()[0].charHeight, 22.0f) << s;
  }
  gfx::clearRecording();
  drawSketchText(10, 10, text.data(), 5, 14.4f);  // f = 18 stays 18
  EXPECT_FLOAT_EQ(prims()[0].charHeight, 18.0f);
}
