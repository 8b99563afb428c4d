// The drawing interface as the recording device sees it: state carried into
// every primitive, the transform, picture units, styles and palette.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"

namespace {

class GraphicsState : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::openGino();
    gfx::openRecordingDevice(1600, 1200);
  }
  void TearDown() override { gfx::closeGino(); }
  const std::vector<gfx::Primitive>& prims() { return gfx::recording().primitives; }
};

TEST_F(GraphicsState, PaletteClampsComponentsAndIgnoresUnknownEntries) {
  gfx::defineRGB(18, 1.5f, -0.2f, 0.5f);
  float r, g, b;
  gfx::enqRGB(18, r, g, b);
  EXPECT_EQ(r, 1.0f);
  EXPECT_EQ(g, 0.0f);
  EXPECT_EQ(b, 0.5f);
  gfx::defineRGB(300, 1, 1, 1);  // beyond the palette: no effect, no crash
  gfx::defineRGB(-1, 1, 1, 1);
  gfx::enqRGB(300, r, g, b);
  EXPECT_EQ(r + g + b, 0.0f);
  // A fresh kit: background white, drawing entries black.
  gfx::enqRGB(0, r, g, b);
  EXPECT_EQ(r + g + b, 3.0f);
}

TEST_F(GraphicsState, LinesCarryColourWidthAndStyleOfTheirMoment) {
  gfx::defineRGB(5, 0.75f, 0, 0);
  gfx::setLineColour(5);
  gfx::setLineWidth(0.01f);
  gfx::moveTo2D(10, 20);
  gfx::drawLineTo2D(110, 20);
  gfx::setBrokenLine(1);
  gfx::drawLineTo2D(110, 120);
  gfx::setBrokenLine(0);
  ASSERT_EQ(prims().size(), 2u);
  const gfx::Primitive& a = prims()[0];
  EXPECT_EQ(a.kind, gfx::PrimKind::Line);
  EXPECT_EQ(a.points[0], (gfx::Point2{10, 20}));
  EXPECT_EQ(a.points[1], (gfx::Point2{110, 20}));
  EXPECT_EQ(a.colour, 5);
  EXPECT_EQ(a.rgb, (gfx::Rgb{191, 0, 0}));
  EXPECT_FLOAT_EQ(a.lineWidth, 0.01f);
  EXPECT_TRUE(a.dash.empty());
  const gfx::Primitive& b = prims()[1];
  EXPECT_EQ(b.brokenLine, 1);
  ASSERT_FALSE(b.dash.empty());
  // Built-in lengths scale with the drawing limits: 1600 / 400 = 4 units.
  EXPECT_FLOAT_EQ(b.dash[0], 16.0f);
  float x, y;
  gfx::enqPenPosition(x, y);
  EXPECT_EQ(x, 110.0f);
  EXPECT_EQ(y, 120.0f);
}

TEST_F(GraphicsState, UserBrokenLineAndHatchStyleAsTheFillRoutineDefinesThem) {
  // Hatch spacing F = 3: broken-line style 32 is {2F, F}; hatch style 32 is
  // style 1 with its first value F and its sixth 0.
  const float F = 3;
  const float lengths[] = {2 * F, F};
  gfx::defineBrokenLineStyle(32, 2, lengths);
  gfx::setBrokenLine(32);
  gfx::HatchValues h;
  gfx::enqHatchStyle(1, h);
  EXPECT_EQ(h[5], 1.0f);  // the built-in style 1 is a cross hatch
  h[0] = F;
  h[5] = 0;
  gfx::defineHatchStyle(32, h);
  gfx::moveTo2D(0, 0);
  const float xs[] = {100, 100, 0}, ys[] = {0, 100, 100};
  gfx::fillPolygonTo2D(xs, ys, 3, 32);
  gfx::setBrokenLine(0);
  ASSERT_EQ(prims().size(), 1u);
  const gfx::Primitive& p = prims()[0];
  EXPECT_EQ(p.kind, gfx::PrimKind::Polygon);
  EXPECT_EQ(p.points.size(), 4u);  // the pen and the three points
  EXPECT_EQ(p.fillStyle, 32);
  // Lengths are pattern units: 1600 / 400 = 4 device units here.
  EXPECT_EQ(p.hatch[0], 4 * F);
  EXPECT_EQ(p.hatch[5], 0.0f);
  EXPECT_EQ(p.dash, (std::vector<float>{24, 12}));
  // Unknown styles fall back safely.
  gfx::enqHatchStyle(99, h);
  EXPECT_EQ(h[5], 1.0f);
  gfx::setBrokenLine(500);
  EXPECT_EQ(gfx::enqBrokenLine(), 0);
}

TEST_F(GraphicsState, RotationThenShiftLaysAFigureAcrossThePage) {
  // The full-page picture: rotate2D(90) then shift2D(0, -2085) maps the
  // landscape figure (x 0..3000, y 0..2085) onto the portrait limits.
  gfx::rotate2D(90.0f);
  gfx::shift2D(0.0f, -2085.0f);
  struct Case {
    float x, y, ex, ey;
  } cases[] = {{0, 0, 2085, 0}, {3000, 0, 2085, 3000}, {0, 2085, 0, 0}, {3000, 2085, 0, 3000}, {100, 85, 2000, 100}};
  for (const Case& c : cases) {
    gfx::moveTo2D(c.x, c.y);
    gfx::drawLineTo2D(c.x, c.y);
    const gfx::Point2 p = prims().back().points[1];
    EXPECT_NEAR(p.x, c.ex, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(p.y, c.ey, 1e-3) << c.x << "," << c.y;
  }
  // Text angles are device angles: the rotation does not turn them.
  gfx::setStrAngle(90);
  gfx::displayStr("A");
  EXPECT_EQ(prims().back().angle, 90.0f);
  // guiWin resets the transform for the next device.
  gfx::guiWin();
  gfx::openRecordingDevice(100, 100);
  gfx::moveTo2D(1, 2);
  gfx::drawLineTo2D(3, 4);
  EXPECT_EQ(prims().back().points[1], (gfx::Point2{3, 4}));
}

TEST_F(GraphicsState, PictureUnitsScaleCoordinatesAndCharacterSizes) {
  gfx::definePictureUnits(2.0f);
  gfx::setCharSize(5, 10);
  gfx::moveTo2D(10, 10);
  gfx::drawLineTo2D(20, 30);
  gfx::displayStr("x");
  EXPECT_EQ(prims()[0].points[1], (gfx::Point2{40, 60}));
  EXPECT_FLOAT_EQ(prims()[1].charHeight, 20.0f);
  gfx::definePictureUnits(-1.0f);  // nonsense: back to 1
  gfx::drawLineTo2D(20, 30);
  EXPECT_EQ(prims()[2].points[1], (gfx::Point2{20, 30}));
}

TEST_F(GraphicsState, PolylineStartsAtThePenAndLeavesItAtTheLastPoint) {
  gfx::moveTo2D(1, 1);
  const float xs[] = {2, 3, 4}, ys[] = {5, 6, 7};
  gfx::drawPolylineTo2D(xs, ys, 3);
  ASSERT_EQ(prims().size(), 1u);
  EXPECT_EQ(prims()[0].points.size(), 4u);
  EXPECT_EQ(prims()[0].points[0], (gfx::Point2{1, 1}));
  float x, y;
  gfx::enqPenPosition(x, y);
  EXPECT_EQ(x, 4.0f);
  EXPECT_EQ(y, 7.0f);
  gfx::drawPolylineTo2D(xs, ys, 0);   // nothing
  gfx::drawPolylineTo2D(nullptr, ys, 3);
  gfx::fillPolygonTo2D(xs, ys, 1, 0);  // a polygon needs three corners
  EXPECT_EQ(prims().size(), 1u);
}

TEST_F(GraphicsState, StringsKeepTheirWholeLengthWithNulShownAsBlank) {
  gfx::setCharFont(101);
  gfx::setFontWeight(0);
  gfx::setCharSize(6, 12);
  gfx::setStrAngle(270);
  gfx::moveTo2D(50, 60);
  const std::string text = W("Größe 1,5") + std::string("\0  ", 3);
  gfx::displayStr(text.data(), static_cast<int>(text.size()));
  ASSERT_EQ(prims().size(), 1u);
  const gfx::Primitive& p = prims()[0];
  EXPECT_EQ(p.kind, gfx::PrimKind::Text);
  EXPECT_EQ(p.text, W("Größe 1,5") + "   ");
  EXPECT_EQ(p.font, 101);
  EXPECT_EQ(p.charWidth, 6.0f);
  EXPECT_EQ(p.charHeight, 12.0f);
  EXPECT_EQ(p.angle, 270.0f);
  EXPECT_EQ(p.points[0], (gfx::Point2{50, 60}));
  float x, y;
  gfx::enqPenPosition(x, y);
  EXPECT_EQ(x, 50.0f);  // the pen stays
}

TEST_F(GraphicsState, NonFiniteCoordinatesAreDroppedNotDrawn) {
  gfx::moveTo2D(0, 0);
  gfx::drawLineTo2D(NAN, 1);
  gfx::drawLineTo2D(INFINITY, 1);
  EXPECT_TRUE(prims().empty());
}

TEST_F(GraphicsState, DrawingLimitsBelongToTheDevice) {
  float x, y;
  gfx::enqDrawingLimits(x, y);
  EXPECT_EQ(x, 1600.0f);
  EXPECT_EQ(y, 1200.0f);
  gfx::setDrawingLimits(400, 276);
  gfx::enqDrawingLimits(x, y);
  EXPECT_EQ(x, 400.0f);
  EXPECT_EQ(y, 276.0f);
  gfx::setDrawingLimits(0, 276);  // refused
  gfx::enqDrawingLimits(x, y);
  EXPECT_EQ(x, 400.0f);
}

TEST_F(GraphicsState, TapRecordsWhatTheScreenGetsEvenWithoutAFrame) {
  gfx::closeDevice();  // the recording device ends: output goes to the screen
  gfx::startRecording();
  gfx::moveTo2D(0, 0);
  gfx::drawLineTo2D(5, 5);
  gfx::flushGraphics();
  gfx::stopRecording();
  gfx::drawLineTo2D(6, 6);
  ASSERT_EQ(prims().size(), 1u);
  EXPECT_EQ(gfx::recording().flushes, 1);
}

}  // namespace
