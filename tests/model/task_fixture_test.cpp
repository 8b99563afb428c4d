// The short task geometries of the tests: a text reads as the same floats as
// the literals, lands in the records with its point counts, and a text that
// is not a point list or holds more points than a table is refused.
#include "support/task_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/records/records.h"
#include "support/zero_records.h"

namespace {

// Parsed values are compared to float literals exactly, so each number must read as the same
// single-precision value the compiler gives it; blanks around parentheses and commas and exponent
// notation are accepted, and "()" is an empty list, not an error.
TEST(TaskFixture, TextReadsAsTheLiterals) {
  const auto pts = fixture::points(" ( 0 10, 9.3 10,10.72 13 , -0.001 -1.5e1 ) ");
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[1].first, 9.3f);
  EXPECT_EQ(pts[2].first, 10.72f);
  EXPECT_EQ(pts[3].first, -0.001f);
  EXPECT_EQ(pts[3].second, -15.0f);
  EXPECT_TRUE(fixture::points("()").empty());
}

TEST(TaskFixture, RecordsGetPointsCountsAndSoil) {
  zeroAllRecordsForTest();
  // Points land from index 1: the third point of this text, 10.72, is boundaryX(0, 3), and
  // setGround fills boundary 0 and its point count.
  fixture::setGround("(0 10, 9.3 10, 10.72 13, 15 13)");
  fixture::setGroundLine("(0 10, 15 13)");
  // The four soil values go in the order Gam, Gamb, C, Phi, as the checks show: C of layer 2 is 5,
  // Phi of layer 1 is 32.5; layer 2 comes first, so the count is already 2 when layer 1 is set.
  fixture::setLayer(2, "(0 0, 15 0)", {20.0f, 10.0f, 5.0f, 30.0f});
  fixture::setLayer(1, {{0.0f, 5.0f}, {15.0f, 5.0f}}, {19.0f, 9.0f, 0.0f, 32.5f});
  fixture::setWater("(0 8.5, 15 9)");
  // The two numbers become the first and last wall points of the three-point outline.
  fixture::setOutline("(3 2, 3 0, 1 0)", 2, 3);
  EXPECT_EQ(SoilLayers.boundaryPointCount[0], 4);
  EXPECT_EQ(SoilLayers.boundaryX(0, 3), 10.72f);
  EXPECT_EQ(SoilLayers.boundaryY(0, 4), 13.0f);
  EXPECT_EQ(SoilLayers.groundLinePointCount, 2);
  EXPECT_EQ(SoilLayers.groundLineY[2], 13.0f);
  EXPECT_EQ(SoilLayers.layerCount, 2);  // raised to the highest layer, never lowered
  EXPECT_EQ(SoilLayers.boundaryPointCount[1], 2);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilPhi), 32.5f);
  EXPECT_EQ(SoilLayers.parameters(2, kSoilC), 5.0f);
  EXPECT_EQ(SoilLayers.parameters(2, kSoilEs), 0.0f);  // only Gam, Gamb, C, Phi are written
  EXPECT_EQ(WaterLines.gwPointCount, 2);
  EXPECT_EQ(WaterLines.gwY[1], 8.5f);
  EXPECT_EQ(CalcOptions.groundwaterOn, kYes);
  EXPECT_EQ(WallModel.outlineCount, 3);
  EXPECT_EQ(WallModel.firstWallPoint, 2);
  EXPECT_EQ(WallModel.lastWallPoint, 3);
  EXPECT_EQ(GroundPoints.outlineX[3], 1.0f);
}

// Row 2 is set before row 1 to show the count follows the highest row, not the number of calls;
// rows are counted from 1, so row 0 and a row past the capacity throw.
TEST(TaskFixture, LoadsAreSwitchedOnAndCountedUpToTheHighestRow) {
  zeroAllRecordsForTest();
  fixture::setSurfaceLoad(2, 10.8f, 12.0f, 5.0f, 15.0f, kPermanentLoad);
  fixture::setSurfaceLoad(1, 11.0f, 15.0f, 10.0f, 10.0f, kVariableLoad);
  fixture::setLineLoad(1, 12.0f, 25.0f, kVariableLoad);
  EXPECT_EQ(CalcOptions.surfaceLoadsOn, kYes);
  EXPECT_EQ(LoadTables.surfaceLoadCount, 2);
  EXPECT_EQ(LoadTables.surfaceLoadX(2, kLoadEnd), 12.0f);
  EXPECT_EQ(LoadTables.surfaceLoadValue(2, kLoadEnd), 15.0f);
  EXPECT_EQ(LoadTables.surfaceLoadFlag(1), kVariableLoad);
  EXPECT_EQ(CalcOptions.lineLoadsOn, kYes);
  EXPECT_EQ(LoadTables.lineLoadCount, 1);
  EXPECT_EQ(LoadTables.lineLoadValue(1), 25.0f);
  EXPECT_THROW(fixture::setLineLoad(kLineLoadCapacity + 1, 0.0f, 1.0f, kPermanentLoad), std::invalid_argument);
  EXPECT_THROW(fixture::setSurfaceLoad(0, 0.0f, 1.0f, 1.0f, 1.0f, kPermanentLoad), std::invalid_argument);
}

TEST(TaskFixture, MalformedTextAndTooManyPointsAreRefused) {
  for (const char* bad : {"", "0 10, 5 10", "(0 10, 5)", "(0 10 5 10)", "(0 10,)", "(0 x)", "(0 10) 5"})
    EXPECT_THROW(fixture::points(bad), std::invalid_argument) << '"' << bad << '"';
  std::string many = "(0 0";
  // Points 0 to kPolylinePoints make one more than a table holds.
  for (int k = 1; k <= kPolylinePoints; ++k) many += ", " + std::to_string(k) + " 0";
  many += ")";
  zeroAllRecordsForTest();
  EXPECT_THROW(fixture::setGround(many), std::invalid_argument);
  EXPECT_EQ(SoilLayers.boundaryPointCount[0], 0);  // nothing written
}

}  // namespace
