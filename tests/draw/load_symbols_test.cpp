// Load arrows with their labels, dimension lines and angle arcs.
#include "draw/load_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "draw_test_env.h"
#include "kit/base/cp1252.h"

using namespace drawtest;
using gfx::PrimKind;

namespace {

// World 0..100 both ways on a 500 x 500 frame: device = 5 * world.
void window() { setUpScreen(500, 500, 0, 100, 0, 100); }

std::string trimmed(std::string t) {
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

std::vector<gfx::Primitive> textPrims() { return primsOf(PrimKind::Text); }

}  // namespace

TEST(DistributedLoad, PointLoadIsOneArrowWithItsValue) {
  window();
  drawDistributedLoad(kLoadWithValues, 50, 20, 50, 20, 8, 8, 0, 2, 1, 3);
  const auto lines = primsOf(PrimKind::Line);
  ASSERT_EQ(lines.size(), 4u);  // shaft and the closed head
  EXPECT_EQ(lines[0].points[0], (gfx::Point2{250, 140}));  // tail at y1 + s * q1 = 28
  EXPECT_EQ(lines[0].points[1], (gfx::Point2{250, 100}));
  EXPECT_EQ(lines[1].points[1], (gfx::Point2{245, 105}));
  const auto t = textPrims();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(trimmed(t[0].text), "8,00");
  EXPECT_EQ(t[0].angle, 90.0f);
  EXPECT_EQ(t[0].points[0], (gfx::Point2{247.5f, 145}));  // (x1 - a/4, y1 + s q1 + a/2)
}

TEST(DistributedLoad, ArrowCountAndSpacing) {
  struct Case {
    float x1, x2;
    std::vector<float> arrows;
  } cases[] = {
      {10, 30, {10, 15, 20, 25, 30}},  // 10 a: five arrows 2.5 a apart
      {10, 16, {10, 16}},              // shorter than 4 a: one at each end
      {10, 17.9f, {10, 17.9f}},
  };
  for (const auto& c : cases) {
    window();
    drawDistributedLoad(kLoadArrowsOnly, c.x1, 20, c.x2, 20, 5, 5, 0, 2, 1, 0);
    const auto lines = primsOf(PrimKind::Line);
    ASSERT_EQ(lines.size(), 4 * c.arrows.size() + 1) << c.x2;
    for (size_t i = 0; i < c.arrows.size(); ++i) EXPECT_NEAR(lines[4 * i].points[1].x, 5 * c.arrows[i], 1e-3f);
    EXPECT_EQ(lines.back().points[0].y, 125.0f);  // the load line at the tails
    EXPECT_TRUE(textPrims().empty());             // kind -1: no labels
  }
}

TEST(DistributedLoad, TrapezoidLabelsStartWithTheNumber) {
  window();
  drawDistributedLoad(kLoadWithValues, 10, 20, 30, 22, 12.5f, 15, 0, 2, 1, 0);
  const auto t = textPrims();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(trimmed(t[0].text), "12,50 (kN/m2)");
  EXPECT_EQ(trimmed(t[1].text), "15,00");
  EXPECT_EQ(t[0].angle, 90.0f);
  EXPECT_EQ(t[1].angle, 90.0f);
  EXPECT_FLOAT_EQ(t[1].points[0].x, 150.0f);
  // The last arrow's ordinate follows the trapezoid: tail at y2 + s q2 = 37.
  const auto lines = primsOf(PrimKind::Line);
  EXPECT_FLOAT_EQ(lines[lines.size() - 5].points[0].y, 185.0f);
}

TEST(DistributedLoad, NarrowSegmentPushesTheEndLabelRight) {
  window();
  drawDistributedLoad(kLoadWithValues, 10, 20, 11, 20, 5, 6, 0, 2, 1, 0);
  const auto t = textPrims();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_FLOAT_EQ(t[1].points[0].x, 60.0f);  // x1 + a = 12
}

TEST(DistributedLoad, EqualValuesOneCentredLabelOrBelowTheStartOrNone) {
  window();
  drawDistributedLoad(kLoadWithValues, 10, 20, 50, 20, 10, 10, 0, 2, 1, 0);
  auto t = textPrims();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(trimmed(t[0].text), "10,00 (kN/m2)");
  EXPECT_EQ(t[0].angle, 0.0f);
  // ((x1 + x2) / 2 - (13 div 2) a, y1 + a / 2 + s q1) = (18, 31)
  EXPECT_EQ(t[0].points[0], (gfx::Point2{90, 155}));

  window();  // the label would leave the window at the top: below the start
  drawDistributedLoad(kLoadWithValues, 10, 20, 50, 20, 90, 90, 0, 2, 1, 0);
  t = textPrims();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].points[0], (gfx::Point2{50, 90}));  // (x1, y1 - ty), ty = 2

  window();  // and the start too close to the right edge: no label
  drawDistributedLoad(kLoadWithValues, 90, 20, 99, 20, 90, 90, 0, 2, 1, 0);
  EXPECT_TRUE(textPrims().empty());
}

TEST(DimensionLine, HorizontalWithTickOnTheLevelAndTextBelow) {
  window();
  char text[41] = "   2.50";
  std::memset(text + 7, ' ', 33);
  drawDimensionLine(1, 20, 30, 60, 10, 30, 4, text, 40);
  EXPECT_EQ(std::string(text, 7), "2.50   ");  // shifted left in the caller's text
  const auto lines = primsOf(PrimKind::Line);
  ASSERT_EQ(lines.size(), 5u);
  const float t = 100.0f / 80.0f;
  EXPECT_FLOAT_EQ(lines[0].points[0].y, 5 * (30 + t));  // y1 = h: a short tick from h + t
  EXPECT_FLOAT_EQ(lines[0].points[1].y, 5 * (30 - t));
  EXPECT_FLOAT_EQ(lines[1].points[0].y, 50.0f);  // from (x2, y2) up to h - t
  EXPECT_FLOAT_EQ(lines[1].points[1].y, 5 * (30 - t));
  EXPECT_FLOAT_EQ(lines[2].points[0].x, 5 * (20 - t));
  EXPECT_FLOAT_EQ(lines[2].points[1].x, 5 * (60 + t));
  const auto tx = textPrims();
  ASSERT_EQ(tx.size(), 1u);
  EXPECT_EQ(trimmed(tx[0].text), "2,50");
  EXPECT_FLOAT_EQ(tx[0].points[0].x, 5 * (40 - 2 * 0.85f * t));
  EXPECT_FLOAT_EQ(tx[0].points[0].y, 5 * (30 - 2 * t));
}

TEST(DimensionLine, BlankTextDrawsLinesOnlyAndVerticalSides) {
  window();
  char blank[10];
  std::memset(blank, ' ', sizeof blank);
  drawDimensionLine(2, 20, 10, 60, 10, 30, 4, blank, 10);
  EXPECT_TRUE(textPrims().empty());
  EXPECT_EQ(primsOf(PrimKind::Line).size(), 5u);

  window();
  char text[] = "3.00";
  drawDimensionLine(3, 70, 40, 70, 10, 60, 4, text, 4);  // points right of the line: side -1
  const auto lines = primsOf(PrimKind::Line);
  const float t = 100.0f / 80.0f;
  EXPECT_FLOAT_EQ(lines[0].points[1].x, 5 * (60 - t));
  EXPECT_FLOAT_EQ(lines[2].points[0].y, 5 * (40 + t));  // dimension line overshoots
  EXPECT_FLOAT_EQ(lines[2].points[1].y, 5 * (10 - t));
  const auto tx = textPrims();
  ASSERT_EQ(tx.size(), 1u);
  EXPECT_FLOAT_EQ(tx[0].points[0].x, 5 * (60 - t));
  EXPECT_EQ(tx[0].angle, 0.0f);
}

TEST(AngleArc, TenAndAHalfDegreesGiveElevenArcPoints) {
  window();
  const float alpha = 10.5f / 180.0f * 3.14159274f;
  drawAngleArc(50, 50, alpha, 1, 1.0f);
  const auto lines = primsOf(PrimKind::Line);
  ASSERT_EQ(lines.size(), 1u + 11u + 1u);  // first leg, arc, second leg
  const float r = 100.0f / 40.0f * 5;
  const auto& last = lines[11].points[1];
  EXPECT_NEAR(std::atan2(last.y - 250, last.x - 250) * 180 / 3.14159265f, 10.0f, 1e-3f);
  EXPECT_NEAR(std::hypot(last.x - 250, last.y - 250), r, 1e-3f);
  const auto t = textPrims();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(trimmed(t[0].text), W(" 10,5 (°)"));  // F5.1, no blanks removed
  EXPECT_EQ(t[0].angle, 0.0f);
}

TEST(AngleArc, NegativeCodeRunsClockwiseAndCodeThreeNegatesAndTurns) {
  window();
  drawAngleArc(50, 50, -0.2f, -3, -1.0f);  // from +y clockwise
  const auto lines = primsOf(PrimKind::Line);
  EXPECT_NEAR(lines[0].points[1].x, 250.0f, 1e-3f);  // first leg straight up
  EXPECT_GT(lines[2].points[1].x, lines[1].points[1].x);  // arc turns towards +x
  const auto t = textPrims();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].angle, 90.0f);
  EXPECT_EQ(trimmed(t[0].text).substr(0, 5), "-11,5");  // -0.2 rad, negated, times -1
}

// An angle far beyond a full turn (a foundation inclination of 1e30 from a
// damaged task) draws at most 3600 arc steps; its step count was cast to an
// int before it was clamped (undefined behaviour, caught by the sanitized
// build). A load whose arrow count overflows draws two arrows.
TEST(AngleArc, AbsurdAnglesDrawABoundedArc) {
  for (float alpha : {1.0e30f, -1.0e30f, 3.0e9f}) {
    for (int code : {1, -1, 3}) {
      window();
      drawAngleArc(50, 50, alpha, code, 1.0f);
      const auto lines = primsOf(PrimKind::Line);
      EXPECT_LE(lines.size(), 1u + 3600u + 1u) << alpha << " " << code;
      EXPECT_GE(lines.size(), 2u) << alpha << " " << code;
    }
  }
}
