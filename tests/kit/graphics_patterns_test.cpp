// Dashes, hatches and clipping shared by every device.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/graphics/patterns.h"

namespace {

using gfx::Point2;
using gfx::Segment;

float length(const Segment& s) { return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y); }

TEST(DashSegments, PatternRunsOnAcrossCorners) {
  // Dash 4, gap 2 along an L of legs 3 and 9 (total 12): the first dash
  // covers the first leg and one unit of the second; the next dash runs from
  // 6 to 10, that is 3 to 7 on the second leg; 10 to 12 is a gap.
  const std::vector<Point2> path{{0, 0}, {3, 0}, {3, 9}};
  const auto segs = gfx::dashSegments(path, {4, 2});
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_NEAR(length(segs[0]), 3, 1e-5);
  EXPECT_NEAR(segs[1].a.y, 0, 1e-5);
  EXPECT_NEAR(segs[1].b.y, 1, 1e-5);
  EXPECT_NEAR(segs[2].a.y, 3, 1e-5);
  EXPECT_NEAR(segs[2].b.y, 7, 1e-5);
}

TEST(DashSegments, SolidAndDegenerateInput) {
  EXPECT_EQ(gfx::dashSegments({{0, 0}, {1, 1}, {2, 0}}, {}).size(), 2u);
  EXPECT_TRUE(gfx::dashSegments({{0, 0}}, {1, 1}).empty());
  EXPECT_EQ(gfx::dashSegments({{0, 0}, {3, 0}}, {0, 0}).size(), 1u);  // a zero pattern is solid
  // A line of 30 units with dash 3, gap 3: five drawn pieces.
  EXPECT_EQ(gfx::dashSegments({{0, 0}, {30, 0}}, {3, 3}).size(), 5u);
}

TEST(HatchSegments, HorizontalLinesInsideASquareAndNotOutsideAHole) {
  const std::vector<Point2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const gfx::HatchValues horizontal{2, 0, 1, 0, 0, 0};  // y = 1, 3, 5, 7, 9
  const auto segs = gfx::hatchSegments(square, horizontal);
  ASSERT_EQ(segs.size(), 5u);
  for (const Segment& s : segs) {
    EXPECT_NEAR(length(s), 10, 1e-4);
    EXPECT_NEAR(s.a.y, s.b.y, 1e-4);
  }
  // A concave U shape: the line through the notch gives two pieces.
  const std::vector<Point2> u{{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}};
  const auto cut = gfx::hatchSegments(u, {2, 0, 6, 0, 0, 0});  // y = 6 only through the notch... and y = 2, 4, 8
  int atSix = 0;
  for (const Segment& s : cut)
    if (std::fabs(s.a.y - 6) < 1e-4) ++atSix;
  EXPECT_EQ(atSix, 2);
}

TEST(HatchSegments, CrossHatchHasTwoFamiliesAndTinySpacingIsBounded) {
  const std::vector<Point2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const auto one = gfx::hatchSegments(square, {1, 45, 0, 0, 0, 0});
  const auto two = gfx::hatchSegments(square, {1, 45, 0, 0, 135, 1});
  EXPECT_GT(one.size(), 10u);
  EXPECT_NEAR(static_cast<double>(two.size()), 2.0 * one.size(), 2.0);
  // Spacing 1e-6 over a huge polygon must not produce millions of lines.
  const std::vector<Point2> big{{0, 0}, {1e5f, 0}, {1e5f, 1e5f}};
  EXPECT_LE(gfx::hatchSegments(big, {1e-6f, 0, 0, 0, 0, 0}).size(), 4001u);
  EXPECT_TRUE(gfx::hatchSegments({{0, 0}, {1, 1}}, {1, 0, 0, 0, 0, 0}).empty());
}

TEST(Clip, SegmentsAndPolygonsToABox) {
  const gfx::Box box{0, 0, 10, 10};
  Segment s{{-5, 5}, {15, 5}};
  ASSERT_TRUE(gfx::clipSegment(s, box));
  EXPECT_NEAR(s.a.x, 0, 1e-5);
  EXPECT_NEAR(s.b.x, 10, 1e-5);
  Segment out{{-5, -5}, {-1, 20}};
  EXPECT_FALSE(gfx::clipSegment(out, box));
  const auto poly = gfx::clipPolygon({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, box);
  ASSERT_EQ(poly.size(), 4u);
  for (const Point2& p : poly) {
    EXPECT_GE(p.x, -1e-5);
    EXPECT_GE(p.y, -1e-5);
  }
  EXPECT_TRUE(gfx::clipPolygon({{20, 20}, {30, 20}, {30, 30}}, box).empty());
}

}  // namespace
