// Heights, layers, the point against the ground line, segment tables and the
// load query of the ground model, over a small layered task.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/geometry/ground_model.h"
#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "support/task_fixture.h"

namespace {

using fixture::setBoundary;

class GroundModel : public ::testing::Test {
 protected:
  void SetUp() override {
    SoilLayers = SoilLayersRecord{};
    WaterLines = WaterLinesRecord{};
    SegmentTables = SegmentTablesRecord{};
    LoadTables = LoadTablesRecord{};
    CalcOptions = CalcOptionsRecord{};
    // Ground line with a vertex at x = 5; layer 1 down to y = 8 over the whole
    // width; layer 2 down to y = 5, its bottom reaching only to x = 6.
    setBoundary(0, "(0 10, 5 10, 10 12)");
    setBoundary(1, "(0 8, 10 8)");
    setBoundary(2, "(0 5, 6 5)");
    SoilLayers.layerCount = 2;
  }
};

TEST_F(GroundModel, HeightsOfTheGroundLineAndTheBoundaries) {
  struct Case {
    int boundary;
    float x;
    int status;
    float y;
  } cases[] = {
      {0, 0.0f, 0, 10.0f},   // first point's x is inside
      {0, 5.0f, 0, 10.0f},   // shared vertex: the vertex height
      {0, 7.5f, 0, 11.0f},
      {0, 10.0f, 0, 12.0f},  // last point's x is inside
      {0, -0.01f, 1, kNoIntersection},
      {0, 10.01f, 1, kNoIntersection},
      {2, 7.0f, 1, kNoIntersection},
      {3, 1.0f, 1, kNoIntersection},   // no points
      {21, 1.0f, 1, kNoIntersection},  // no such boundary
      {-1, 1.0f, 1, kNoIntersection},
  };
  for (const auto& c : cases) {
    float y = -5.0f;  // a value from an earlier call must not survive
    int status = -1;
    if (c.boundary == 0)
      evaluateGroundLineAt(c.x, y, status);
    else
      evaluateLayerBoundaryAt(c.boundary, c.x, y, status);
    EXPECT_EQ(status, c.status) << c.boundary << " at " << c.x;
    EXPECT_FLOAT_EQ(y, c.y) << c.boundary << " at " << c.x;
  }
  setBoundary(3, {{1, 1}});  // one point: nothing covers
  float y = 0;
  int status = 0;
  evaluateLayerBoundaryAt(3, 1.0f, y, status);
  EXPECT_EQ(status, 1);
}

// The height the loads take (groundHeightAt): the first segment that holds
// x, from its left end; a vertical segment gives its right end's height,
// also where it is the line's first (the drawn load arrows and the slip
// circles' centres took -1e11 there from a copy of their own).
TEST_F(GroundModel, HeightAsTheLoadsTakeIt) {
  struct Case {
    const char* what;
    const char* line;
    float x;
    bool found;
    float y;
  } cases[] = {
      {"first point", "(0 10, 5 10, 10 12)", 0.0f, true, 10.0f},
      {"shared vertex", "(0 10, 5 10, 10 12)", 5.0f, true, 10.0f},
      {"inside a rising segment", "(0 10, 5 10, 10 12)", 7.5f, true, 11.0f},
      {"last point", "(0 10, 5 10, 10 12)", 10.0f, true, 12.0f},
      {"left of the line", "(0 10, 5 10, 10 12)", -0.01f, false, -5.0f},
      {"right of the line", "(0 10, 5 10, 10 12)", 10.01f, false, -5.0f},
      {"a vertical first segment", "(2 10, 2 13, 8 13)", 2.0f, true, 13.0f},
      {"a step after a segment: the segment before it", "(0 10, 4 10, 4 12, 8 12)", 4.0f, true, 10.0f},
  };
  for (const auto& c : cases) {
    setBoundary(0, c.line);
    float y = -5.0f;
    EXPECT_EQ(groundHeightAt(c.x, y), c.found) << c.what;
    EXPECT_FLOAT_EQ(y, c.y) << c.what;
  }
  setBoundary(0, {{1, 1}});  // one point: nothing holds x
  float y = -5.0f;
  EXPECT_FALSE(groundHeightAt(1.0f, y));
}

// On any line, inside its x range, the height the loads take and the one
// the other phases ask (evaluateGroundLineAt) differ by a rounding of the
// interpolation at most: the same segment, from its other end. Seeded lines
// of 2 to 30 points at a site some hundred metres from the datum.
TEST_F(GroundModel, HeightsFromEitherEndOfTheSegmentAgree) {
  uint64_t state = 104;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>((state >> 33) % 100000) / 100000.0f;
  };
  for (int line = 0; line < 200; ++line) {
    const int n = 2 + static_cast<int>(next() * 29.0f);
    float x = 300.0f + 50.0f * next();
    for (int k = 1; k <= n; ++k) {
      SoilLayers.boundaryX(0, k) = x;
      SoilLayers.boundaryY(0, k) = 120.0f + 8.0f * next();
      x += 0.05f + 4.0f * next();
    }
    SoilLayers.boundaryPointCount[0] = n;
    const float first = SoilLayers.boundaryX(0, 1), last = SoilLayers.boundaryX(0, n);
    for (int probe = 0; probe < 20; ++probe) {
      const float at = std::min(last, first + (last - first) * next());
      float left = 0.0f, right = 0.0f;
      int status = 1;
      ASSERT_TRUE(groundHeightAt(at, left)) << line << " at " << at;
      evaluateGroundLineAt(at, right, status);
      ASSERT_EQ(status, 0);
      EXPECT_NEAR(left, right, 2e-5f * std::fabs(right)) << line << " at " << at;
    }
  }
}

TEST_F(GroundModel, LayerAtPoint) {
  struct Case {
    const char* what;
    float x, y;
    int layer, status;
  } cases[] = {
      {"above the ground line: layer 1", 2, 11, 1, 0},
      {"inside layer 1", 2, 9, 1, 0},
      {"on the bottom of upper layer 1: layer 2", 2, 8, 2, 0},
      {"on the bottom of the lowest layer: that layer", 2, 5, 2, 0},
      {"below the lowest boundary", 2, 4.999f, 0, 2},
      {"left of the ground line", -0.01f, 9, 0, 1},
      {"right of the ground line", 10.01f, 9, 0, 1},
      {"at the first point's x", 0, 9, 1, 0},
      {"at the last point's x", 10, 9, 1, 0},
      {"at the ground line's vertex", 5, 9, 1, 0},
  };
  for (const auto& c : cases) {
    int layer = -7, status = -7;
    findLayerAtPoint(c.x, c.y, layer, status);
    EXPECT_EQ(layer, c.layer) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
}

TEST_F(GroundModel, LayerAtPointIgnoresBoundariesThatDoNotReachX) {
  int layer = 0, status = 0;
  findLayerAtPoint(2, 6, layer, status);  // boundary 2 known at x = 2 (height 5)
  EXPECT_EQ(layer, 2);
  // At x = 8 boundary 2 does not exist: its height at x = 2 must not decide.
  findLayerAtPoint(8, 6, layer, status);
  EXPECT_EQ(layer, 0);
  EXPECT_EQ(status, 2);
  findLayerAtPoint(8, 9, layer, status);
  EXPECT_EQ(layer, 1);
  EXPECT_EQ(status, 0);
}

TEST_F(GroundModel, LayerAtPointWithoutLayers) {
  SoilLayers.layerCount = 0;
  int layer = -1, status = -1;
  findLayerAtPoint(2, 9, layer, status);
  EXPECT_EQ(layer, 0);
  EXPECT_EQ(status, 2);
  SoilLayers.boundaryPointCount[0] = 0;  // no ground line at all
  findLayerAtPoint(2, 9, layer, status);
  EXPECT_EQ(status, 1);
}

TEST_F(GroundModel, LayerAtVertexOfALowerBoundaryTakesTheVertexHeight) {
  setBoundary(2, {{0, 4}, {3, 6}, {6, 4}});
  int layer = 0, status = 0;
  findLayerAtPoint(3, 6, layer, status);  // exactly on the lowest bottom at its vertex
  EXPECT_EQ(layer, 2);
  EXPECT_EQ(status, 0);
  findLayerAtPoint(3, 5.999f, layer, status);
  EXPECT_EQ(status, 2);
}

TEST_F(GroundModel, PointAgainstTheGroundLine) {
  struct Case {
    float x, y;
    int result;
  } cases[] = {
      {2, 10, 1}, {2, 10.00005f, 1}, {2, 9.99995f, 1}, {2, 10.001f, 0}, {2, 9.999f, 2},
      {7.5f, 11, 1}, {7.5f, 10.5f, 2}, {-1, 0, 0}, {11, 0, 0},
  };
  for (const auto& c : cases) {
    int result = -1;
    classifyPointAgainstGroundLine(c.x, c.y, result);
    EXPECT_EQ(result, c.result) << c.x << ", " << c.y;
  }
  SoilLayers.boundaryPointCount[0] = 1;
  int result = -1;
  classifyPointAgainstGroundLine(0, 0, result);
  EXPECT_EQ(result, 0);
}

// A point against a line whose first segment is vertical: the height there
// is the segment's right end (the classification took a NaN height and
// called every point above the line).
TEST_F(GroundModel, PointAgainstAVerticalFirstSegment) {
  setBoundary(0, "(2 10, 2 13, 8 13)");
  int result = -1;
  classifyPointAgainstGroundLine(2.0f, 12.0f, result);
  EXPECT_EQ(result, 2);
  classifyPointAgainstGroundLine(2.0f, 13.0f, result);
  EXPECT_EQ(result, 1);
  classifyPointAgainstGroundLine(2.0f, 14.0f, result);
  EXPECT_EQ(result, 0);
}

TEST_F(GroundModel, WaterLineHeightsAndStatus) {
  fixture::setWater("(0 9, 10 9)");
  float yA = 0, yB = 0;
  int status = -1;
  evaluateWaterLinesAt(3, yA, yB, status);  // line B empty
  EXPECT_EQ(status, 0);
  EXPECT_EQ(yA, 9.0f);
  EXPECT_EQ(yB, kNoIntersection);
  evaluateWaterLinesAt(11, yA, yB, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(yA, kNoIntersection);

  WaterLines.workingCounts[kWaterLineB] = 2;
  WaterLines.workingX[1] = 0, WaterLines.workingY[1] = 7;
  WaterLines.workingX[2] = 4, WaterLines.workingY[2] = 7;
  struct Case {
    float x;
    int status;
    float yA, yB;
  } cases[] = {
      {2, 0, 9, 7}, {6, 2, 9, kNoIntersection}, {11, 12, kNoIntersection, kNoIntersection}, {4, 0, 9, 7}};
  for (const auto& c : cases) {
    evaluateWaterLinesAt(c.x, yA, yB, status);
    EXPECT_EQ(status, c.status) << c.x;
    EXPECT_EQ(yA, c.yA) << c.x;
    EXPECT_EQ(yB, c.yB) << c.x;
  }
  WaterLines.workingCounts[kWaterLineB] = 1;  // one point covers nothing
  evaluateWaterLinesAt(2, yA, yB, status);
  EXPECT_EQ(status, 2);
}

TEST_F(GroundModel, SegmentTables) {
  setBoundary(3, {{1, 1}});  // one point: skipped
  SoilLayers.layerCount = 3;
  SegmentTables.boundarySlope(3, 2) = -42.0f;
  computeLayerBoundarySegments();
  EXPECT_FLOAT_EQ(SegmentTables.boundarySlope(0, 2), 0.0f);
  EXPECT_FLOAT_EQ(SegmentTables.boundaryIntercept(0, 2), 10.0f);
  EXPECT_FLOAT_EQ(SegmentTables.boundarySlope(0, 3), 0.4f);
  EXPECT_FLOAT_EQ(SegmentTables.boundaryIntercept(0, 3), 8.0f);
  EXPECT_FLOAT_EQ(SegmentTables.boundaryIntercept(2, 2), 5.0f);
  EXPECT_EQ(SegmentTables.boundarySlope(0, 1), 0.0f);  // entry 1 is never written
  EXPECT_EQ(SegmentTables.boundarySlope(3, 2), -42.0f);

  fixture::setWater("(0 9, 4 9, 8 11)");
  CalcOptions.groundwaterOn = kNo;
  computeWaterLineSegments();
  EXPECT_EQ(SegmentTables.waterSlope[3], 0.0f);
  CalcOptions.groundwaterOn = kYes;
  computeWaterLineSegments();
  EXPECT_FLOAT_EQ(SegmentTables.waterSlope[3], 0.5f);
  EXPECT_FLOAT_EQ(SegmentTables.waterIntercept[3], 7.0f);
  EXPECT_FLOAT_EQ(SegmentTables.waterIntercept[2], 9.0f);

  setBoundary(4, {{2, 0}, {2, 5}});  // vertical segment: a non-finite slope, no stop
  SoilLayers.layerCount = 4;
  computeLayerBoundarySegments();
  EXPECT_FALSE(std::isfinite(SegmentTables.boundarySlope(4, 2)));
}

TEST_F(GroundModel, FlaggedLoadsWithinTheCountsOnly) {
  for (int k = 1; k <= kWallLoadCapacity; ++k) LoadTables.wallLoadFlag[k] = kPermanentLoad;
  LoadTables.lineLoadCount = 2;
  LoadTables.lineLoadFlag[1] = kPermanentLoad;
  LoadTables.lineLoadFlag[2] = kPermanentLoad;
  LoadTables.lineLoadFlag[3] = kVariableLoad;  // beyond the count
  int result = -1;
  hasFlaggedLoads(result);
  EXPECT_EQ(result, 0);
  LoadTables.wallLoadCount = 5;
  LoadTables.wallLoadFlag[5] = kVariableLoad;
  hasFlaggedLoads(result);
  EXPECT_EQ(result, 1);
  LoadTables.wallLoadCount = 0;
  LoadTables.surfaceLoadCount = 1;
  LoadTables.surfaceLoadFlag[1] = kVariableLoad;
  hasFlaggedLoads(result);
  EXPECT_EQ(result, 1);
  doNothingWithCode(5);
}

}  // namespace
