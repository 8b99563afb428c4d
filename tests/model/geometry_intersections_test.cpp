// Intersections, the combined line of two forces, the plane through three
// points and the interpolation helper of the ground-model geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/geometry/combine_segments.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"

namespace {

// The geometry functions write kNoIntersection into any coordinate they do not find, so the tables
// below compare against this alias exactly rather than with a tolerance.
constexpr float kNone = kNoIntersection;

// One row of the line-against-segment table: the line through (x0, y0) with slope m, the segment
// from (X1, Y1) to (X2, Y2), and alt choosing the Alt family over the plain one.
struct SegmentCase {
  const char* what;
  bool alt;
  float x0, y0, m;
  float X1, Y1, X2, Y2;
  // The expected result code; the cases use 1 for a hit, 0 for no hit and 2 for exactly equal
  // slopes.
  int flag;
  float xs, ys;      // expected point (checked with tol unless NaN)
  // An absolute allowance for both coordinates; 0 demands the exact float, as where ys is taken
  // straight from Y1 for a horizontal segment.
  float tol;
};

TEST(IntersectLineWithSegment, TableOfCases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Worked row "general crossing": y = -0.5x + 1 meets the segment (0,0)-(4,2), that is y = x/2,
  // where -0.5x + 1 = 0.5x, so x = 1 and y = 0.5. In the miss row, y = x meets x = 3 at (3, 3),
  // below the segment's y range 4 to 5, so the flag is 0 but the point is still written.
  const SegmentCase cases[] = {
      {"horizontal line through a vertical segment", false, 0, 0, 0, 1, -1, 1, 1, 1, 1, 0, 0},
      {"same, Alt family", true, 0, 0, 0, 1, -1, 1, 1, 1, 1, 0, 0},
      {"exactly the same slope: flag 2, xs = x0", false, 0, 0, 0, 2, 1, 3, 1, 2, 0, kNone, 0},
      {"nearly parallel: flag 0, no point", false, 0, 0, 0, 2, 1, 3, 1.00005f, 0, kNone, kNone, 0},
      {"degenerate segment: flag 0, no point", false, 0, 0, 1, 1, 1, 1, 1.00005f, 0, kNone, kNone, 0},
      {"ordinary line through a vertical segment", false, 0, 0, 1, 3, 0, 3, 5, 1, 3, 3, 1e-6f},
      {"ordinary line misses a vertical segment, point kept", false, 0, 0, 1, 3, 4, 3, 5, 0, 3, 3, 1e-6f},
      {"horizontal line at the upper end of the segment's y range", false, 7, 1, 0, 0, 0, 2, 1, 1, 2, 1, 0},
      {"horizontal line at the lower end", false, 7, 0, 0, 0, 0, 2, 1, 1, 0, 0, 0},
      {"horizontal line just above the range: no tolerance", false, 7, 1.0001f, 0, 0, 0, 2, 1, 0, nan, nan, 0},
      {"horizontal segment: ys is Y1 exactly", false, 0, 0, 1, 0, 2, 5, 2, 1, 2, 2, 0},
      {"slope 1.5707963 is vertical in the plain family", false, 2, 0, kVerticalSlopeMark, 0, 0, 4, 4, 1, 2, 2, 0},
      {"slope 1.5707963 is an ordinary line for Alt (hit beyond the segment)", true, 2, 0, kVerticalSlopeMark, 0,
       0, 4, 4, 0, 5.5039f, 5.5039f, 1e-3f},
      {"slope 1e6 is vertical for Alt", true, 2, 0, 1e6f, 0, 0, 4, 4, 1, 2, 2, 0},
      // the general formula in single precision: near (2, 2), not exactly
      {"a steep negative slope is not vertical for Alt", true, 2, 0, -1e6f, 0, 0, 4, 4, 1, 2, 2, 0.05f},
      {"vertical line within 0.001 beyond the end: hit", false, 1.0004f, 5, kVerticalSlopeMark, 0, 0, 1, 0, 1,
       1.0004f, 0, 0},
      {"vertical line 0.0006 beyond the end: no hit", false, 1.0006f, 5, kVerticalSlopeMark, 0, 0, 1, 0, 0,
       1.0006f, 0, 0},
      {"general crossing", false, 0, 1, -0.5f, 0, 0, 4, 2, 1, 1, 0.5f, 1e-6f},
  };
  for (const auto& c : cases) {
    // The outputs start at values no case expects, so a case whose call leaves an output unwritten
    // fails instead of passing on a leftover.
    float xs = -123, ys = -123;
    int flag = -1;
    if (c.alt)
      intersectLineWithSegmentAlt(c.x0, c.y0, c.m, c.X1, c.Y1, c.X2, c.Y2, xs, ys, flag);
    else
      intersectLineWithSegment(c.x0, c.y0, c.m, c.X1, c.Y1, c.X2, c.Y2, xs, ys, flag);
    EXPECT_EQ(flag, c.flag) << c.what;
    // A NaN in the expectation means the coordinate is not checked; only the flag is pinned there.
    if (!std::isnan(c.xs)) {
      EXPECT_NEAR(xs, c.xs, c.tol) << c.what;
    }
    if (!std::isnan(c.ys)) {
      EXPECT_NEAR(ys, c.ys, c.tol) << c.what;
    }
  }
}

TEST(IntersectLineWithSegment, PlainFamilyComputesASlopeOf1e6AsAnOrdinaryLine) {
  float xs = 0, ys = 0;
  int flag = -1;
  // With m = 1e6 the plain family runs the general formula and lands near x = 2 but not on it; Alt
  // takes the same slope as vertical and returns x0 exactly.
  intersectLineWithSegment(2, 0, 1e6f, 0, 0, 4, 4, xs, ys, flag);
  EXPECT_NE(xs, 2.0f);  // not taken as x0: the general formula ran
  intersectLineWithSegmentAlt(2, 0, 1e6f, 0, 0, 4, 4, xs, ys, flag);
  EXPECT_EQ(xs, 2.0f);
  EXPECT_EQ(ys, 2.0f);
}

// (0,0) (1,1) (2,0) (3,1)
const float kZigX[] = {0, 1, 2, 3};
// The zigzag rises and falls between y = 0 and 1, so a level line at y = 0.5 crosses all three
// segments and the walk direction decides which hit comes back.
const float kZigY[] = {0, 1, 0, 1};

TEST(IntersectLineWithPolyline, WalksFromAToBAndReturnsTheHitSegment) {
  const PolylineRef P = polyline(kZigX, kZigY, 4);
  float xs, ys;
  int flag, a = 1, b = 4;
  // Walking from point 1, segment (0,0)-(1,1) is tried first and hit at x = 0.5; a and b come back
  // narrowed to that segment, 1 and 2.
  intersectLineWithPolyline(0, 0.5f, 0, a, b, P, xs, ys, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_FLOAT_EQ(xs, 0.5f);
  EXPECT_FLOAT_EQ(ys, 0.5f);

  // The segment comes back in walk order, as 4 and 3, with the hit on (2,0)-(3,1) at x = 2.5.
  a = 4, b = 1;  // backwards: the last segment is tried first
  intersectLineWithPolyline(0, 0.5f, 0, a, b, P, xs, ys, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 3);
  EXPECT_FLOAT_EQ(xs, 2.5f);

  a = 1, b = 4;  // steep line: vertical only for Alt
  // Alt takes this line as x = 1.5: segment 1-2 spans x 0 to 1 and misses, segment 2-3 from (1,1)
  // to (2,0) gives y = 0.5.
  intersectLineWithPolylineAlt(1.5f, -7, 1e6f, a, b, P, xs, ys, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  EXPECT_FLOAT_EQ(xs, 1.5f);
  EXPECT_FLOAT_EQ(ys, 0.5f);
}

TEST(IntersectLineWithPolyline, NoHitLeavesIndicesAndGivesNoPoint) {
  const PolylineRef P = polyline(kZigX, kZigY, 4);
  struct Case {
    int a, b;
    float y0;
  } cases[] = {{1, 4, 5.0f}, {2, 2, 0.5f}, {0, 3, 0.5f}, {1, 5, 0.5f}};
  for (const auto& c : cases) {
    float xs = 0, ys = 0;
    int flag = -1, a = c.a, b = c.b;
    intersectLineWithPolyline(0, c.y0, 0, a, b, P, xs, ys, flag);
    EXPECT_EQ(flag, 0) << c.a << " " << c.b;
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(xs, kNone);
    EXPECT_EQ(ys, kNone);
  }
}

// The point moves along its line onto the polyline when the line meets it,
// and stays where it was otherwise; the walk is the Alt family's (a slope of
// 1e6 is vertical), from a towards b.
TEST(MoveOntoPolylineAlt, MovesOnlyOnAHit) {
  const PolylineRef P = polyline(kZigX, kZigY, 4);
  struct Case {
    const char* what;
    float x, y, m;
    int a, b;
    bool hit;
    float xe, ye;
  } cases[] = {
      {"level line, first segment from point 1", 0.0f, 0.5f, 0.0f, 1, 4, true, 0.5f, 0.5f},
      {"level line, walked backwards: last segment", 0.0f, 0.5f, 0.0f, 4, 1, true, 2.5f, 0.5f},
      {"steep line taken as vertical", 1.5f, -7.0f, 1e6f, 1, 4, true, 1.5f, 0.5f},
      {"line above the polyline: the point stays", 9.0f, 5.0f, 0.0f, 1, 4, false, 9.0f, 5.0f},
      {"a = b: no walk, the point stays", 0.0f, 0.5f, 0.0f, 2, 2, false, 0.0f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float x = c.x, y = c.y;
    // x and y are passed both as the start and as the output, so a hit overwrites them in place
    // and a miss must leave the start values.
    EXPECT_EQ(moveOntoPolylineAlt(x, y, c.m, c.a, c.b, P, x, y), c.hit);
    EXPECT_FLOAT_EQ(x, c.xe);
    EXPECT_FLOAT_EQ(y, c.ye);
  }
  // Into other variables: the start point is not touched.
  float x0 = 0.0f, y0 = 0.5f, xs = -1.0f, ys = -1.0f;
  // With separate outputs a hit writes only xs and ys; x0 keeps its value.
  EXPECT_TRUE(moveOntoPolylineAlt(x0, y0, 0.0f, 1, 4, P, xs, ys));
  EXPECT_EQ(x0, 0.0f);
  EXPECT_FLOAT_EQ(xs, 0.5f);
  EXPECT_FLOAT_EQ(ys, 0.5f);
}

TEST(IntersectPolylines, RejectsHitsBeyondTheSegmentAndSearchesOn) {
  // Polyline 2 is one segment on the line y = x - 2, from x = 3 to 4. Its line
  // meets polyline 1 at (1, -1) and (2, 0) first, both beyond the segment.
  const float x1[] = {0, 2, 2, 4};
  const float y1[] = {-1, -1, 5, 1};
  const float x2[] = {3, 4};
  const float y2[] = {1, 2};
  // Polyline 1 is walked from 1 to 4; the hits of y = x - 2 on segments 1-2 and 2-3 lie outside
  // polyline 2's x range 3 to 4 and are refused. Segment 3-4, from (2,5) to (4,1), is y = -2x + 9;
  // setting it equal to x - 2 gives 3x = 11, so (11/3, 5/3).
  int a1 = 1, b1 = 4, a2 = 1, b2 = 2, flag = -1;
  float xs, ys;
  intersectPolylines(a1, b1, polyline(x1, y1, 4), a2, b2, polyline(x2, y2, 2), xs, ys, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(a1, 3);
  EXPECT_EQ(b1, 4);
  EXPECT_EQ(a2, 1);
  EXPECT_EQ(b2, 2);
  EXPECT_NEAR(xs, 11.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(ys, 5.0f / 3.0f, 1e-5f);
}

TEST(IntersectPolylines, OnSegmentToleranceIsTighterThanTheSegmentTest) {
  const float x2[] = {0, 1};
  const float y2[] = {0, 0};
  struct Case {
    float x;
    int flag;
  } cases[] = {{1.0003f, 0}, {1.00003f, 1}};
  for (const auto& c : cases) {
    const float x1[] = {c.x, c.x};
    const float y1[] = {-1, 1};
    int a1 = 1, b1 = 2, a2 = 1, b2 = 2, flag = -1;
    float xs, ys;
    intersectPolylines(a1, b1, polyline(x1, y1, 2), a2, b2, polyline(x2, y2, 2), xs, ys, flag);
    EXPECT_EQ(flag, c.flag) << c.x;
    if (c.flag == 0) {
      EXPECT_EQ(xs, kNone);
    }
  }
}

TEST(IntersectPolylines, ExactlyVerticalSegmentOfPolyline2FoundOnlyByAlt) {
  // Segment of polyline 2 from (1, 1) down to (1, -1): slope 2 / 0 = +infinity.
  const float x1[] = {0, 4};
  const float y1[] = {0, 0};
  const float x2[] = {1, 1};
  const float y2[] = {1, -1};
  // Polyline 2's segment has no x extent, so its slope is infinite; the plain family finds
  // nothing, while Alt treats it as vertical and meets y = 0 at exactly (1, 0).
  int a1 = 1, b1 = 2, a2 = 1, b2 = 2, flag = -1;
  float xs, ys;
  intersectPolylines(a1, b1, polyline(x1, y1, 2), a2, b2, polyline(x2, y2, 2), xs, ys, flag);
  EXPECT_EQ(flag, 0);
  a1 = 1, b1 = 2, a2 = 1, b2 = 2;
  intersectPolylinesAlt(a1, b1, polyline(x1, y1, 2), a2, b2, polyline(x2, y2, 2), xs, ys, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(xs, 1.0f);
  EXPECT_EQ(ys, 0.0f);
}

TEST(IntersectPolylines, SkipsShortSegmentsAndWalksPolyline2Backwards) {
  const float x1[] = {0, 10};
  const float y1[] = {1, 1};
  // Walked from point 4 to 1: segment 4-3 misses, 3-2 is shorter than 1e-4,
  // 2-1 crosses y = 1 at x = 0.5.
  const float x2[] = {0, 1, 1.00001f, 5};
  const float y2[] = {0, 2, 2, 2.5f};
  // Walking polyline 2 from 4 to 1, segment 2-1 from (1,2) to (0,0) is y = 2x and meets y = 1 at x
  // = 0.5; a2 and b2 come back in walk order as 2 and 1.
  int a1 = 1, b1 = 2, a2 = 4, b2 = 1, flag = -1;
  float xs, ys;
  intersectPolylines(a1, b1, polyline(x1, y1, 2), a2, b2, polyline(x2, y2, 4), xs, ys, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(a2, 2);
  EXPECT_EQ(b2, 1);
  EXPECT_NEAR(xs, 0.5f, 1e-6f);
}

// Each force is a point and a direction (DX, DY); x and y go in with the mode and come out with
// the combined direction.
struct CombineCase {
  const char* what;
  float Xa, Ya, DXa, DYa, Xb, Yb, DXb, DYb;
  int mode;
  float xIn, yIn;
  float x, y, DX, DY;
};

TEST(CombineSegmentsIntoLine, TableOfCases) {
  // Mode 0 crossing: y = x and y = 2 - x meet at (1, 1), and the direction is the sum (0, 2). Both
  // the horizontal pair and the vertical pair are weighted by size: (1·1 + 2·2) / 3 = 5/3 and (1·1
  // + 3·3) / 4 = 2.5. In mode 1 with a vertical, the line through (1, 1) along (1, 3) gives y = 7
  // at the given x = 3.
  const CombineCase cases[] = {
      {"two crossing forces, mode 0: their intersection", 0, 0, 1, 1, 2, 0, -1, 1, 0, 0, 0, 1, 1, 0, 2},
      {"two horizontal segments pointing right, mode 2", 0, 1, 1, 0, 0, 2, 2, 0, 2, 0, 1.5f, -9990000, 1.5f, 3, 0},
      {"pointing left, mode 2", 0, 1, -1, 0, 0, 2, -2, 0, 2, 0, 1.5f, 9990000, 1.5f, -3, 0},
      {"horizontal pair, mode 0: weighted height", 0, 1, 1, 0, 0, 2, 2, 0, 0, 0, 0, 0, 5.0f / 3.0f, 3, 0},
      {"a degenerate: b as it is, mode ignored", 5, 5, 0, 0, 1, 2, 3, 4, 1, 7, 7, 1, 2, 3, 4},
      {"b degenerate: a as it is", 1, 2, 3, 4, 9, 9, 0, 0, 1, 7, 7, 1, 2, 3, 4},
      {"a vertical, b not: on b's line at Xa; mode 1", 1, 0, 0, 2, 0, 0, 1, 1, 1, 3, 0, 3, 7, 1, 3},
      {"both exactly vertical: weighted x, DX 0", 1, 0, 0, 1, 3, 0, 0, 3, 0, 0, 0, 2.5f, 0, 0, 4},
      {"equal slopes: weighted intercept", 0, 0, 1, 1, 0, 2, 2, 2, 0, 0, 0, 0, 4.0f / 3.0f, 3, 3},
      {"mode 1 on a vertical combined line: no height", 1, 0, 0, 1, 3, 0, 0, 3, 1, 2, 0, 2, kNone, 0, 4},
      {"mode 2 on a general line", 0, 0, 1, 1, 2, 0, -1, 1, 2, 0, 3, 1, 3, 0, 2},
  };
  for (const auto& c : cases) {
    // The direction starts at -1 so an unwritten output shows; it is compared exactly, while x and
    // y get 1e-5.
    float x = c.xIn, y = c.yIn, DX = -1, DY = -1;
    combineSegmentsIntoLine(c.Xa, c.Ya, c.DXa, c.DYa, c.Xb, c.Yb, c.DXb, c.DYb, c.mode, x, y, DX, DY);
    EXPECT_NEAR(x, c.x, 1e-5f) << c.what;
    EXPECT_NEAR(y, c.y, 1e-5f) << c.what;
    EXPECT_EQ(DX, c.DX) << c.what;
    EXPECT_EQ(DY, c.DY) << c.what;
  }
}

TEST(InterpolatePlaneZ, PlaneThroughThreePoints) {
  float z = 0;
  // The points (0,0,0), (1,0,1) and (0,1,2) lie on z = x + 2y, so the query (1, 1) gives 3.
  interpolatePlaneZ(0, 0, 0, 1, 0, 1, 0, 1, 2, 1, 1, z);  // z = x + 2y
  EXPECT_FLOAT_EQ(z, 3.0f);
  // The three points lie on one line in plan, so the plane has no unique slope and the result is
  // non-finite rather than an error.
  interpolatePlaneZ(0, 0, 0, 1, 1, 1, 2, 2, 2, 1, 0, z);  // collinear in plan: no stop, non-finite
  EXPECT_FALSE(std::isfinite(z));
}

TEST(InterpolateLinear, ValueOnTheLineAndTheEqualAbscissaMark) {
  // Interpolating between (0, 1) and (2, 3) at x = 0.5 gives 1 + 2 · 0.5 / 2 = 1.5.
  EXPECT_FLOAT_EQ(interpolateLinear(1.0f, 3.0f, 0.0f, 2.0f, 0.5f), 1.5f);
  // Equal abscissas return a fixed value instead of dividing by zero; it is compared exactly.
  EXPECT_EQ(interpolateLinear(1.0f, 3.0f, 2.0f, 2.0f, 0.5f), -99999997952.0f);
  EXPECT_EQ(interpolateLinear(0.0f, 0.0f, 0.0f, 0.0f, 0.0f), kNoInterpolation);
}

}  // namespace
