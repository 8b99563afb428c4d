// The foundation body of an inclined base, worked by hand: the sample's
// foundation (1.00 m wide, 0.50 m high at the toe) with its base at +10
// degrees is a trapezoid whose heel is 0.50 + tan 10 = 0.676 m deep.
#include "wall/foundation_body.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Earth-side top, earth-side base, air-side base, air-side top (m), moved
// by (dx, dy).
struct Corners {
  float x[4];
  float y[4];
};

Corners trapezoid(float dx, float dy) {
  const float e = std::tan(10.0f / 180.0f * 3.14159265f);
  return {{10.0f + dx, 10.0f + dx, 9.0f + dx, 9.0f + dx}, {10.0f + dy, 9.5f - e + dy, 9.5f + dy, 10.0f + dy}};
}

TEST(FoundationBody, TrapezoidOfAnInclinedBaseByHand) {
  // Area (0.5 + 0.67633) / 2 = 0.58816 m2/m; centroid from the toe
  // B (h_toe + 2 h_heel) / (3 (h_toe + h_heel)) = 1.85265 / 3.52899 = 0.52498 m.
  const Corners c = trapezoid(0.0f, 0.0f);
  const FoundationBody whole = bodyAboveLevel(c.x, c.y, -1e10f);
  EXPECT_NEAR(whole.area, 0.58816f, 2e-5f);
  EXPECT_NEAR(whole.centroidX, 9.52498f, 2e-5f);
  // Cut at 9.75: the rectangle 1.00 x 0.25 above it.
  const FoundationBody top = bodyAboveLevel(c.x, c.y, 9.75f);
  EXPECT_NEAR(top.area, 0.25f, 1e-5f);
  EXPECT_NEAR(top.centroidX, 9.5f, 1e-5f);
  // Cut at 9.40, between the toe (9.50) and the heel (9.32): 0.5 above the
  // toe, and between 9.40 and 9.50 a strip from 0.4329 m (the base reaches
  // 9.40 at x 9.5671) to 1.00 m wide: 0.1 (0.4329 + 1) / 2 = 0.07164.
  const FoundationBody cut = bodyAboveLevel(c.x, c.y, 9.4f);
  EXPECT_NEAR(cut.area, 0.57164f, 3e-5f);
  // A cut above the body leaves nothing.
  EXPECT_EQ(bodyAboveLevel(c.x, c.y, 10.5f).area, 0.0f);
}

TEST(FoundationBody, ALevelBaseIsTheRectangleAtMidWidth) {
  const float x[4] = {10.0f, 10.0f, 9.0f, 9.0f}, y[4] = {10.0f, 9.5f, 9.5f, 10.0f};
  const FoundationBody b = bodyAboveLevel(x, y, -1e10f);
  EXPECT_FLOAT_EQ(b.area, 0.5f);
  EXPECT_FLOAT_EQ(b.centroidX, 9.5f);
}

TEST(FoundationBody, FarFromTheDatumTheSameBody) {
  // Moved 800 m across and 300 m up, the body keeps its area to the last
  // digits and its centroid to what the corners' single precision holds.
  const Corners near = trapezoid(0.0f, 0.0f), far = trapezoid(800.0f, 300.0f);
  for (const float cut : {-1e10f, 9.4f, 9.75f}) {
    const FoundationBody a = bodyAboveLevel(near.x, near.y, cut);
    const FoundationBody b = bodyAboveLevel(far.x, far.y, cut < -1e9f ? cut : cut + 300.0f);
    EXPECT_NEAR(b.area, a.area, 2e-5f) << cut;
    EXPECT_NEAR(b.centroidX - 800.0f, a.centroidX, 1e-4f) << cut;
  }
}

}  // namespace
