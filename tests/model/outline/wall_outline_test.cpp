#include "model/outline/wall_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "support/zero_records.h"

namespace {

constexpr float kTol = 1e-5f;

float piCell() {
  const unsigned bits = 0x40490FDAu;
  float pi;
  std::memcpy(&pi, &bits, sizeof pi);
  return pi;
}

// A wall of `rows` equal rows (B x H cm) on a 100 x 50 cm foundation, the row
// centre 50 cm from the earth-side edge, reference point (10, 10).
void setWall(int rows, float widthCm, float heightCm, int face, float angleDeg) {
  zeroAllRecordsForTest();
  GeometryConstants.pi = piCell();
  WallModel.wallType = kWallTypeLomavera;
  WallModel.elementRowCount = rows;
  WallModel.inclinationFace = face;
  WallModel.inclinationSectionCount = 1;
  WallElements.referenceX = 10.0f;
  WallElements.referenceY = 10.0f;
  WallElements.foundationWidth = 100.0f;
  WallElements.foundationHeight = 50.0f;
  WallElements.elementOffset = 50.0f;
  WallElements.sectionElevation[1] = 10.0f;
  WallElements.sectionAngle[1] = angleDeg;
  for (int i = 1; i <= rows; ++i) {
    WallElements.elementRows(i, kRowElementCount) = 1.0f;
    WallElements.elementRows(i, kRowWidth) = widthCm;
    WallElements.elementRows(i, kRowHeight) = heightCm;
  }
}

float px(int i) { return GroundPoints.outlineX[i]; }
float py(int i) { return GroundPoints.outlineY[i]; }

// Shoelace area of the outline (positive whatever the orientation).
float outlineArea() {
  const int n = WallModel.outlineCount;
  double a = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    a += static_cast<double>(px(i)) * py(j) - static_cast<double>(px(j)) * py(i);
  }
  return static_cast<float>(std::fabs(a) / 2.0);
}

void expectPoint(int i, float x, float y) {
  EXPECT_NEAR(px(i), x, kTol) << "point " << i;
  EXPECT_NEAR(py(i), y, kTol) << "point " << i;
}

}  // namespace

TEST(WallOutline, UprightStackPointByPoint) {
  setWall(3, 50.0f, 40.0f, kInclinationBack, 0.0f);
  buildWallOutline();
  ASSERT_EQ(WallModel.outlineCount, 16);  // 4n + 4
  EXPECT_EQ(WallModel.firstWallPoint, 8);
  EXPECT_EQ(WallModel.lastWallPoint, 9);
  const float expected[16][2] = {
      {9.75f, 11.2f}, {9.75f, 10.8f}, {9.75f, 10.8f}, {9.75f, 10.4f}, {9.75f, 10.4f}, {9.75f, 10.0f},
      {10.0f, 10.0f}, {10.0f, 9.5f},  {9.0f, 9.5f},   {9.0f, 10.0f},  {9.25f, 10.0f}, {9.25f, 10.4f},
      {9.25f, 10.4f}, {9.25f, 10.8f}, {9.25f, 10.8f}, {9.25f, 11.2f}};
  for (int i = 1; i <= 16; ++i) expectPoint(i, expected[i - 1][0], expected[i - 1][1]);
  // Hand value: three rows 0.5 x 0.4 m and a 1.0 x 0.5 m foundation.
  EXPECT_NEAR(outlineArea(), 1.1f, 1e-5f);
  EXPECT_NEAR(WallElements.wallHeight, 1.2f, kTol);
  ASSERT_EQ(ResultSets.rowJointCount, 3);
  EXPECT_NEAR(ResultSets.rowJointY[1], 10.8f, kTol);  // joint under the top row
  EXPECT_NEAR(ResultSets.rowJointY[2], 10.4f, kTol);
  EXPECT_NEAR(ResultSets.rowJointY[3], 10.0f, kTol);  // row 1 on the foundation
  EXPECT_NEAR(ResultSets.rowJointX[3], 9.75f, kTol);
}

TEST(WallOutline, InclinedBackAndFrontKeepAreaAndLeanTowardsTheEarth) {
  for (int face : {kInclinationBack, kInclinationFront}) {
    SCOPED_TRACE(face);
    setWall(4, 60.0f, 40.0f, face, 10.0f);
    WallElements.wallHeight = 7.0f;
    buildWallOutline();
    ASSERT_EQ(WallModel.outlineCount, 20);
    EXPECT_EQ(WallModel.firstWallPoint, 10);
    EXPECT_EQ(WallModel.lastWallPoint, 11);
    // Point 1 is rounded to centimetres and carries the earth-side face with
    // it; apart from that, shifting rows sideways keeps their area:
    // 4 x 0.6 x 0.4 + 1.0 x 0.5.
    const float tol = face == kInclinationBack ? 0.005f : 1e-5f;
    EXPECT_NEAR(outlineArea(), 1.46f, 0.005f * 1.6f);
    const float dx = std::tan(10.0f / 180.0f * piCell()) * 0.4f;
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[i], 10.0f / 180.0f * piCell());
    const int k1 = 9;  // foundation corners K1..K4
    EXPECT_NEAR(px(k1), 10.0f, tol);
    EXPECT_NEAR(py(k1), 10.0f, tol);
    expectPoint(k1 + 1, px(k1), py(k1) - 0.5f);
    expectPoint(k1 + 2, px(k1) - 1.0f, py(k1) - 0.5f);
    expectPoint(k1 + 3, px(k1) - 1.0f, py(k1));
    if (face == kInclinationBack) {
      // Top of the back: the foot of row 1 at 9.8 plus three set-backs.
      EXPECT_NEAR(px(1), std::trunc(100.0f * (9.8f + 3.0f * dx) + 0.5f) / 100.0f, kTol);
      // K5, the air-side foot of row 1, follows the rounded point 1.
      expectPoint(13, px(k1) - 0.8f, 10.0f);
      EXPECT_NEAR(px(20), px(13) + 3.0f * dx, 1e-4f);
    } else {
      expectPoint(13, 9.2f, 10.0f);  // the first air-side point is the foot of row 1
      EXPECT_NEAR(px(20), 9.2f + 3.0f * dx, 1e-4f);
      EXPECT_NEAR(py(20), 11.6f, kTol);
    }
    EXPECT_NEAR(py(20), 11.6f, kTol);
    // Four rows of 0.4 m on a level foundation, the old height forgotten.
    EXPECT_NEAR(WallElements.wallHeight, 1.6f, kTol);
  }
}

// The wall height by hand for one wall with each inclination face: three
// rows 50 x 40 cm on a foundation top inclined by a = 5 degrees, section 1
// at 10 degrees, section 2 upright from 10.45 m. The running elevation starts
// at 10 + (0.5 - 0.5) sin a = 10.000 m with the back as inclination face and
// at 10 + (0.5 + 0.5) sin a = 10.087 m with the front, so row 2 stands at
// 10.395 m (section 1) or at 10.483 m (section 2). A row of section angle t
// rises r = h (cos a - tan(t - a) sin a): 0.4 cos 10 / cos 5 = 0.395428 m at
// 10 degrees, 0.4 / cos 5 = 0.401528 m upright; the top row counts
// h cos a = 0.398478 m.
//   back:  0.395428 + 0.395428 + 0.398478 = 1.189334 m
//   front: 0.395428 + 0.401528 + 0.398478 = 1.195434 m
// The height an earlier build or drawing left plays no part. Tolerance
// 1e-4 m (single precision is good to about 1e-6 m here).
TEST(WallOutline, WallHeightByHandForEitherInclinationFace) {
  struct Case {
    int face;
    float height;  // m
  };
  const Case cases[] = {{kInclinationBack, 1.189334f}, {kInclinationFront, 1.195434f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.face);
    for (const float left : {0.0f, 7.0f}) {
      setWall(3, 50.0f, 40.0f, k.face, 10.0f);
      WallElements.foundationTopInclination = 5.0f;
      WallModel.inclinationSectionCount = 2;
      WallElements.sectionElevation[2] = 10.45f;
      WallElements.sectionAngle[2] = 0.0f;
      WallElements.wallHeight = left;
      buildWallOutline();
      EXPECT_NEAR(WallElements.wallHeight, k.height, 1e-4f);
      // Row 2 stands in the upright section only with the front.
      EXPECT_EQ(WallElements.rowSectionAngle[2] == 0.0f, k.face == kInclinationFront);
    }
  }
}

TEST(WallOutline, DoubleRowsProjectOneElementOnTheEarthSide) {
  setWall(3, 50.0f, 40.0f, kInclinationBack, 0.0f);
  WallModel.doubleElementRows = 1;
  buildWallOutline();
  ASSERT_EQ(WallModel.outlineCount, 16);
  expectPoint(5, 10.25f, 10.4f);  // step out to the double row
  expectPoint(6, 10.25f, 10.0f);  // its earth-side foot
  expectPoint(7, 10.0f, 10.0f);   // the foundation corner stays the reference point
  // Row 1 is two elements wide: 2 x 0.2 + 2 x 0.2 + 0.5.
  EXPECT_NEAR(outlineArea(), 1.3f, 1e-5f);

  setWall(3, 50.0f, 40.0f, kInclinationFront, 0.0f);
  WallModel.doubleElementRows = 1;
  buildWallOutline();
  EXPECT_NEAR(outlineArea(), 1.3f, 1e-5f);
  expectPoint(1, 9.75f, 11.2f);
}

TEST(WallOutline, SectionChangesWhenTheElevationIsReachedExactly) {
  setWall(3, 50.0f, 50.0f, kInclinationBack, 0.0f);
  WallModel.inclinationSectionCount = 2;
  WallElements.sectionElevation[2] = 10.5f;  // top of row 1
  WallElements.sectionAngle[2] = 20.0f;
  buildWallOutline();
  const float a2 = 20.0f / 180.0f * piCell();
  EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[1], 0.0f);  // row 1 always takes section 1
  EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[2], a2);
  EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[3], a2);

  // A rounding above or below the top of row 1 (within the tolerance of
  // 0.5 mm) is on it: row 2 takes section 2, at any elevation alike.
  for (const float e : {std::nextafter(10.5f, 20.0f), std::nextafter(10.5f, 0.0f), 10.5004f, 10.4996f}) {
    SCOPED_TRACE(e);
    WallElements.sectionElevation[2] = e;
    buildWallOutline();
    EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[2], a2);
  }
  // Clearly above the top of row 1: row 2 stays in section 1.
  WallElements.sectionElevation[2] = 10.501f;
  buildWallOutline();
  EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[2], 0.0f);
  EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[3], a2);

  // The same wall 900 m higher decides alike.
  WallElements.referenceY += 900.0f;
  for (const float e : {910.5f, 910.5004f, 910.4996f}) {
    SCOPED_TRACE(e);
    WallElements.sectionElevation[1] = WallElements.referenceY;
    WallElements.sectionElevation[2] = e;
    buildWallOutline();
    EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[2], a2);
  }
}

// High above the datum the row elevations pass the "no next section"
// sentinel: the rows stay in the last section (the count of sections, not
// the sentinel, ends the search), with one section and with two.
TEST(WallOutline, RowsHighAboveTheDatumStayInTheLastSection) {
  const float a1 = 10.0f / 180.0f * piCell();
  for (int sections : {1, 2}) {
    SCOPED_TRACE(sections);
    setWall(7, 50.0f, 20.0f, kInclinationBack, 10.0f);
    WallElements.referenceY = 20000.0f;
    WallModel.inclinationSectionCount = sections;
    WallElements.sectionElevation[2] = 20000.5f;  // between the bases of rows 3 and 4
    WallElements.sectionAngle[2] = 0.0f;
    for (int k = 3; k <= 5; ++k) WallElements.sectionAngle[k] = 45.0f;  // never reached
    buildWallOutline();
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_GT(WallModel.outlineCount, 0);
    for (int i = 1; i <= 7; ++i) {
      const float expected = sections == 2 && i >= 4 ? 0.0f : a1;
      EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[i], expected) << i;
    }
    for (int k = 1; k <= WallModel.outlineCount; ++k) {
      EXPECT_TRUE(std::isfinite(px(k)) && std::isfinite(py(k))) << k;
      EXPECT_GT(py(k), 19999.0f) << k;
    }
  }
}

TEST(WallOutline, NinetyNineRowsFillTheOutlineAndAHundredthIsRefused) {
  setWall(99, 50.0f, 20.0f, kInclinationBack, 5.0f);
  buildWallOutline();
  EXPECT_EQ(WallModel.outlineCount, 400);
  EXPECT_EQ(ResultSets.rowJointCount, 99);
  EXPECT_EQ(ProgramControl.programState, kStateOk);

  setWall(100, 50.0f, 20.0f, kInclinationBack, 5.0f);
  int boxes = 0;
  gui::setBoxHandler([&boxes](const gui::BoxRequest& r) {
    ++boxes;
    return gui::defaultAnswer(r);
  });
  ShownMessages.displayOn = 1;
  buildWallOutline();
  gui::setBoxHandler({});
  EXPECT_EQ(WallModel.outlineCount, 400);
  EXPECT_EQ(WallModel.elementRowCount, 99);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(boxes, 1);  // the refused row is reported, not dropped silently
  ShownMessages.displayOn = 0;

  setWall(100, 50.0f, 20.0f, kInclinationFront, 5.0f);
  buildWallOutline();
  EXPECT_EQ(WallModel.outlineCount, 400);
}

TEST(WallOutline, WallTypeThreeIsOnePanelOnTheFoundation) {
  for (int rows : {0, 1, 4}) {
    setWall(rows, 30.0f, 100.0f, kInclinationBack, 0.0f);
    WallModel.wallType = kWallTypeNoise;
    WallModel.selectedElement = 2;
    ElementCatalogue.elementWidth[2] = 30.0f;
    ResultSets.rowJointCount = 77;
    buildWallOutline();
    ASSERT_EQ(WallModel.outlineCount, 8);
    EXPECT_EQ(WallModel.firstWallPoint, 2);
    EXPECT_EQ(WallModel.lastWallPoint, 3);
    expectPoint(1, 10.0f, 10.0f);
    expectPoint(3, 9.0f, 9.5f);
    expectPoint(5, 9.35f, 10.0f);
    expectPoint(6, 9.35f, 10.0f + rows * 1.0f);
    expectPoint(7, 9.65f, 10.0f + rows * 1.0f);
    EXPECT_EQ(ResultSets.rowJointCount, 77);  // not rewritten
  }
}

// A panel flush with an edge of the 100 cm foundation (offset half its 30 cm
// width, or the width less that; a hair off within a millimetre, as a float
// sum of centimetres may miss it, or both edges with a panel as wide as the
// foundation) has its bottom corner on the foundation's top corner there: one
// point, never the first point again at the end (the input check refuses
// such an outline as closed on itself), the panel's face over the
// foundation's, and the area that of the foundation and the panel.
TEST(WallOutline, PanelFlushWithTheFoundationSharesItsCorner) {
  struct Case {
    float offset, width;  // cm
    int count;
    float earthX, airX;   // the panel's faces, m
  };
  const Case cases[] = {
      {15.0f, 30.0f, 7, 10.0f, 9.7f},       {15.04f, 30.0f, 7, 10.0f, 9.6996f},
      {14.96f, 30.0f, 7, 10.0f, 9.7004f},     {85.0f, 30.0f, 7, 9.3f, 9.0f},
      {84.97f, 30.0f, 7, 9.3003f, 9.0f},      {50.0f, 100.0f, 6, 10.0f, 9.0f},
      {16.0f, 30.0f, 8, 9.99f, 9.69f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    setWall(2, 30.0f, 100.0f, kInclinationBack, 0.0f);
    WallModel.wallType = kWallTypeNoise;
    WallModel.selectedElement = 2;
    ElementCatalogue.elementWidth[2] = c.width;
    WallElements.elementOffset = c.offset;
    buildWallOutline();
    const int n = WallModel.outlineCount;
    ASSERT_EQ(n, c.count);
    EXPECT_FALSE(px(n) == px(1) && py(n) == py(1));
    for (int i = 2; i <= n; ++i) EXPECT_FALSE(px(i) == px(i - 1) && py(i) == py(i - 1)) << "point " << i;
    EXPECT_EQ(WallModel.firstWallPoint, 2);
    EXPECT_EQ(WallModel.lastWallPoint, 3);
    expectPoint(1, 10.0f, 10.0f);
    expectPoint(4, 9.0f, 10.0f);
    // The panel's top corners, air side first, two rows of 1 m.
    const int airTop = n == 8 || c.offset < 50.0f ? 6 : 5;  // after the air-side bottom corner
    expectPoint(airTop, c.airX, 12.0f);
    expectPoint(airTop + 1, c.earthX, 12.0f);
    // The panel 2 m high; an edge taken to the foundation's moved by 0.4 mm at most.
    EXPECT_NEAR(outlineArea(), 0.5f + 2.0f * (c.earthX - c.airX), 1e-4f);
  }
}

TEST(WallOutline, InclinedFoundationTopWithEqualBaseIsAParallelogram) {
  setWall(2, 50.0f, 40.0f, kInclinationBack, 0.0f);
  WallElements.foundationTopInclination = 5.0f;
  WallElements.foundationBaseInclination = 5.0f;
  buildWallOutline();
  const float a = 5.0f / 180.0f * piCell();
  const int k1 = 2 * 2 + 1;
  // Foundation top and base are both Fw long along u = (-cos a, sin a).
  EXPECT_NEAR(px(k1 + 3) - px(k1), -std::cos(a), 1e-4f);
  EXPECT_NEAR(py(k1 + 3) - py(k1), std::sin(a), 1e-4f);
  EXPECT_NEAR(px(k1 + 2) - px(k1 + 1), -std::cos(a), 1e-4f);
  EXPECT_NEAR(py(k1 + 2) - py(k1 + 1), std::sin(a), 1e-4f);
  EXPECT_NEAR(px(k1), 10.0f, 0.01f);  // the reference point up to the rounding of point 1
  EXPECT_NEAR(outlineArea(), 2 * 0.2f + 0.5f, 5e-3f);  // point 1 is rounded
}

TEST(WallOutline, LevelTopAndInclinedBaseDeepensTheEarthSide) {
  setWall(2, 50.0f, 40.0f, kInclinationBack, 0.0f);
  WallElements.foundationBaseInclination = 10.0f;
  buildWallOutline();
  const float e = std::tan(10.0f / 180.0f * piCell());
  expectPoint(6, 10.0f, 10.0f - 0.5f - e);  // first base point
  expectPoint(7, 9.0f, 9.5f);               // last base point
  expectPoint(8, 9.0f, 10.0f);
}

TEST(WallOutline, WithoutRowsTheFoundationAlone) {
  setWall(0, 50.0f, 40.0f, 0, 0.0f);
  WallElements.wallHeight = 3.0f;
  ResultSets.rowJointCount = 5;
  buildWallOutline();
  ASSERT_EQ(WallModel.outlineCount, 4);
  EXPECT_EQ(WallModel.firstWallPoint, 2);
  EXPECT_EQ(WallModel.lastWallPoint, 3);
  expectPoint(1, 10.0f, 10.0f);
  expectPoint(2, 10.0f, 9.5f);
  expectPoint(3, 9.0f, 9.5f);
  expectPoint(4, 9.0f, 10.0f);
  EXPECT_EQ(ResultSets.rowJointCount, 0);
  EXPECT_FLOAT_EQ(WallElements.wallHeight, 0.0f);
}

// The first point goes to the nearest centimetre on both sides of 0: a
// point below the datum keeps its place as one above it does (truncating
// towards zero took -1.234 to -1.22, 1.4 cm off).
TEST(WallOutline, FirstPointRoundsToTheNearestCentimetreOnBothSidesOfZero) {
  EXPECT_FLOAT_EQ(roundToHundredth(-1.234f), -1.23f);
  EXPECT_FLOAT_EQ(roundToHundredth(-1.236f), -1.24f);
  EXPECT_FLOAT_EQ(roundToHundredth(1.234f), 1.23f);
  EXPECT_FLOAT_EQ(roundToHundredth(1.235f), std::floor(123.5f + 0.5f) / 100.0f);
  EXPECT_FLOAT_EQ(roundToStepHundredth(-1.234f), -1.23f);
  EXPECT_FLOAT_EQ(roundToStepHundredth(-0.004f), 0.0f);
  EXPECT_FLOAT_EQ(roundToStepHundredth(2.346f), 2.35f);
}
