// Pen, lines, circles, rectangles, filled and hatched polygons, the shaded
// wall outline and the numeric helpers, on the recording device.
#include "draw/pen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draw/numeric_helpers.h"
#include "draw_test_env.h"
#include "model/records/wall.h"
#include "support/task_fixture.h"

using namespace drawtest;
using gfx::PrimKind;

namespace {

// Screen frame 400 x 400, world 0..10 both ways: device = 40 * world.
void screen() { setUpScreen(400, 400, 0, 10, 0, 10); }

}  // namespace

TEST(Pen, LinesMapThroughTheWorldWindowAndMoveThePen) {
  screen();
  movePenTo(1, 1);
  drawLineTo(2, 3, 4);
  ASSERT_EQ(prims().size(), 1u);
  const auto& p = prims()[0];
  EXPECT_EQ(p.kind, PrimKind::Line);
  EXPECT_EQ(p.points[0], (gfx::Point2{40, 40}));
  EXPECT_EQ(p.points[1], (gfx::Point2{80, 120}));
  EXPECT_EQ(p.colour, 5);
  EXPECT_EQ(WorldWindow.penX, 2.0f);
  EXPECT_EQ(WorldWindow.penY, 3.0f);

  drawLineTo(2, 3, 4);  // zero length: still passed on
  EXPECT_EQ(prims().size(), 2u);
}

TEST(Pen, DashedLinesResetTheStyleAndSkipZeroLength) {
  screen();
  movePenTo(1, 1);
  drawDashedLine(1, 1, 1, 0);
  EXPECT_TRUE(prims().empty());
  drawDashedLine(5, 1, 2, 0);
  ASSERT_EQ(prims().size(), 1u);
  EXPECT_EQ(prims()[0].brokenLine, 2);
  EXPECT_EQ(gfx::enqBrokenLine(), 0);
  drawDashedLine(5, 5, 7, 0);  // any other style: solid
  EXPECT_EQ(prims()[1].brokenLine, 0);
  EXPECT_EQ(WorldWindow.penY, 5.0f);
}

TEST(Pen, ReportPicturesStretchTheWindowAndUseTheDarkShades) {
  setUpPicture(1600, 1200, 0, 10, 0, 10, 1);
  movePenTo(0, 0);
  drawLineTo(10, 10, 12);
  ASSERT_EQ(prims().size(), 1u);
  EXPECT_EQ(prims()[0].points[1], (gfx::Point2{1600, 1200}));
  EXPECT_EQ(prims()[0].colour, 5);
}

TEST(Circle, SeventyTwoChordsAndTheBufferHoldsThePoints) {
  screen();
  drawCircle(5, 5, 2, 3, 0, kNoFill);
  const auto lines = primsOf(PrimKind::Line);
  EXPECT_EQ(lines.size(), 72u);
  EXPECT_EQ(prims().size(), 72u);
  EXPECT_NEAR(PolygonBuffer.x[72], 7.0f, 1e-5f);
  EXPECT_NEAR(PolygonBuffer.y[72], 5.0f, 1e-5f);
  EXPECT_NEAR(PolygonBuffer.x[18], 5.0f, 1e-5f);  // 90 degrees
  EXPECT_NEAR(PolygonBuffer.y[18], 7.0f, 1e-5f);
  EXPECT_EQ(lines.front().points[0], (gfx::Point2{280, 200}));  // from (xc + r, yc)
  for (const auto& l : lines) {
    const float r = std::hypot(l.points[1].x - 200, l.points[1].y - 200);
    EXPECT_NEAR(r, 80.0f, 1e-3f);
  }
}

TEST(Circle, FilledCircleAddsAPolygonWithOutline) {
  screen();
  drawCircle(5, 5, 2, 3, 4, kSolidFill);
  const auto polys = primsOf(PrimKind::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].points.size(), 73u);  // the pen (point 1) and points 2..72 and the closing point 1
  EXPECT_EQ(polys[0].fillStyle, 0);
  EXPECT_EQ(polys[0].colour, 5);
  EXPECT_EQ(primsOf(PrimKind::Polyline).size(), 1u);  // outline over the fill
}

TEST(Rectangle, CornersOutlineAndSolidFill) {
  screen();
  drawRectangle(5, 5, 2, 1, 0, 2, kSolidFill);
  EXPECT_EQ(PolygonBuffer.x[1], 7.0f);
  EXPECT_EQ(PolygonBuffer.y[1], 6.0f);
  EXPECT_EQ(PolygonBuffer.x[3], 3.0f);
  EXPECT_EQ(PolygonBuffer.y[3], 4.0f);
  EXPECT_EQ(primsOf(PrimKind::Line).size(), 4u + 1u);  // four sides, then the outline's closing line
  const auto polys = primsOf(PrimKind::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  // On the screen the fill is raised by one device unit, except the first point.
  EXPECT_EQ(polys[0].points[0], (gfx::Point2{280, 240}));
  EXPECT_EQ(polys[0].points[1], (gfx::Point2{120, 241}));
  EXPECT_EQ(polys[0].points[2], (gfx::Point2{120, 161}));
  EXPECT_EQ(polys[0].points[4], (gfx::Point2{280, 240}));  // closing point: not raised
  EXPECT_EQ(WorldWindow.penX, 7.0f);
  EXPECT_EQ(WorldWindow.penY, 6.0f);
}

TEST(HatchedPolygon, HatchStyleBrokenLineAndNoOutlineWhenNegative) {
  screen();
  PolygonBuffer.x[1] = 1, PolygonBuffer.y[1] = 1;
  PolygonBuffer.x[2] = 9, PolygonBuffer.y[2] = 1;
  PolygonBuffer.x[3] = 5, PolygonBuffer.y[3] = 8;
  drawHatchedPolygon(3, -1, 5, 6);
  ASSERT_EQ(prims().size(), 1u);
  const auto& p = prims()[0];
  EXPECT_EQ(p.kind, PrimKind::Polygon);
  EXPECT_EQ(p.fillStyle, 32);
  EXPECT_EQ(p.hatch[0], 6.0f);
  EXPECT_EQ(p.hatch[5], 0.0f);
  EXPECT_EQ(p.brokenLine, 32);
  ASSERT_EQ(p.dash.size(), 2u);
  EXPECT_EQ(p.dash[0], 12.0f);
  EXPECT_EQ(p.dash[1], 6.0f);
  EXPECT_EQ(p.colour, 6);
  EXPECT_EQ(gfx::enqBrokenLine(), 0);
}

TEST(HatchedPolygon, StyleZeroOnlyOutlinesAndReportPicturesAreNotRaised) {
  setUpPicture(100, 100, 0, 10, 0, 10, 1);
  PolygonBuffer.x[1] = 1, PolygonBuffer.y[1] = 1;
  PolygonBuffer.x[2] = 9, PolygonBuffer.y[2] = 1;
  PolygonBuffer.x[3] = 5, PolygonBuffer.y[3] = 8;
  drawHatchedPolygon(3, 0, 5, kNoFill);
  EXPECT_TRUE(primsOf(PrimKind::Polygon).empty());
  EXPECT_EQ(primsOf(PrimKind::Polyline).size(), 1u);
  gfx::clearRecording();
  drawHatchedPolygon(3, -1, 5, kSolidFill);
  const auto polys = primsOf(PrimKind::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].points[1], (gfx::Point2{90, 10}));
}

TEST(PatternedLine, StrokesWithCrossStrokesEveryThird) {
  screen();
  drawPatternedLine(0, 0, 10, 0, 0);
  // h = min(max(0.1, world width of 5 px = 0.125), 1) = 0.125; n = 80 strokes
  // plus three cross strokes after every third one but the last (26 groups).
  EXPECT_EQ(primsOf(PrimKind::Line).size(), 80u + 26u * 3u);
}

// A line far longer than the window (1e30 m, from a damaged task) draws at
// most 100,000 strokes; its stroke count was cast to an int unbounded.
TEST(PatternedLine, AbsurdLengthDrawsABoundedNumberOfStrokes) {
  screen();
  drawPatternedLine(0, 0, 1.0e30f, 0, 0);
  EXPECT_LE(primsOf(PrimKind::Line).size(), 4u * 100000u);
}

TEST(ClipHatchLine, PicksAndNoCut) {
  zeroAllRecordsForTest();
  // A zigzag part 1 (points 1..4) and part 2 (points 5..6).
  fixture::setOutline("(0 0, 2 2, 4 0, 6 2, 8 0, 9 5)", 4, 5);
  float x = 0, y = 0;
  int flag = -1;
  clipHatchLine(1, 1, 1, 1, x, y, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_FLOAT_EQ(x, 1.0f);
  clipHatchLine(1, 1, 2, 2, x, y, flag);
  EXPECT_FLOAT_EQ(x, 5.0f);
  clipHatchLine(1, 2, 1, 1, x, y, flag);
  EXPECT_FLOAT_EQ(x, 8.2f);
  clipHatchLine(3, 1, 1, 1, x, y, flag);  // above the whole part
  EXPECT_EQ(flag, 1);
  clipHatchLine(1, 3, 1, 1, x, y, flag);  // no such part
  EXPECT_EQ(flag, 1);
}

TEST(HatchedPolyline, ShadedWallHasTwoBandsInsideTheOutline) {
  screen();
  // A trapezoid wall: earth side from (6, 8) down to (7, 1), base to (3, 1),
  // air side up to (4, 8).
  const float X[] = {6, 6.5f, 7, 3, 3.5f, 4};
  const float Y[] = {8, 4.5f, 1, 1, 4.5f, 8};
  for (int k = 1; k <= 6; ++k) GroundPoints.outlineX[k] = X[k - 1], GroundPoints.outlineY[k] = Y[k - 1];
  WallModel.outlineCount = 6;
  WallModel.firstWallPoint = 3;
  WallModel.lastWallPoint = 4;
  drawHatchedPolyline(X, Y, 6, 3, 4, 0, -1);
  const auto polys = primsOf(PrimKind::Polygon);
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[0].colour, 91);  // fill colour 90
  EXPECT_EQ(polys[1].colour, 94);  // band w/3 in fill colour 93
  EXPECT_EQ(polys[2].colour, 95);  // band w/6 in fill colour 94
  for (int b = 1; b <= 2; ++b)
    for (const auto& pt : polys[b].points) {
      const float wy = pt.y / 40.0f;
      const float left = 3.0f + (wy - 1.0f) / 7.0f, right = 7.0f - (wy - 1.0f) / 7.0f;
      EXPECT_GE(pt.x / 40.0f, left - 1e-3f);
      EXPECT_LE(pt.x / 40.0f, right + 1e-3f);
    }
  // the filled polygon's closing line, then the outline through 1..6 (from the
  // pen at point 1) and closed
  EXPECT_EQ(primsOf(PrimKind::Line).size(), 1u + 7u);
}

TEST(NumericHelpers, RoundingNormalArcCosAreaSwap) {
  float v = -1.2f;
  roundToStep(v, 1.0f);
  EXPECT_EQ(v, 0.0f);
  v = 1.5f;
  roundToStep(v, 1.0f);
  EXPECT_EQ(v, 2.0f);
  v = 0.37f;
  roundToStep(v, 0.25f);
  EXPECT_FLOAT_EQ(v, 0.25f);
  float nx, ny;
  computeSegmentUnitNormal(0, 0, 2, 0, nx, ny);
  EXPECT_FLOAT_EQ(nx, 0.0f);
  EXPECT_FLOAT_EQ(ny, 1.0f);
  EXPECT_NEAR(computeArcCos(0.5f), 1.0471976f, 1e-6f);
  EXPECT_NEAR(computeArcCos(-0.5f), -1.0471976f, 1e-6f);  // negative, not 2.094
  EXPECT_FLOAT_EQ(computeSignedTriangleArea(0, 1, 0, 0, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(computeSignedTriangleArea(0, 0, 1, 0, 1, 0), -0.5f);
  float a = 1, b = 2;
  swapValues(a, b);
  EXPECT_EQ(a, 2.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(interpolateLinear(1.0f, 2.0f, 3.0f, 3.0f, 0.0f), -1e11f);
}
