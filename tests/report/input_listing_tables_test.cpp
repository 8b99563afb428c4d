// The tables of the input listing line by line: each row's fields at their
// columns and formats (worked out by hand from the column layout: Fw.d, Iw,
// E9.3 as "0,300E+05", asterisks when a value overflows its field, decimal
// commas in the report), the groups of the layer-boundary table, the flag
// texts of the load rows, and the switches that leave a table out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/input_listing.h"
#include "report/listing_test_env.h"
#include "report/report_test_env.h"

namespace {

using listingtest::bodyLines;
using listingtest::headingLines;

class ListingTables : public reporttest::ReportTest {
 protected:
  // Global methods: headings carry no value-kind suffix.
  void SetUp() override {
    ReportTest::SetUp();
    CalcOptions.bearingMethod = 1;
    CalcParameters.slopeMethod = 1;
  }
  // Runs a table writer into freshly opened streams; the body lines of the
  // report file come back.
  template <class F>
  std::vector<std::string> written(F write) {
    open();
    write();
    closeAndRead();
    EXPECT_EQ(report, viewer);  // no pictures: the viewer copy says the same
    return bodyLines(report);
  }
  std::vector<std::string> headings() const { return headingLines(report); }
};

TEST_F(ListingTables, SoilParametersAtTheirColumnsWithOverflowAndExponent) {
  SoilLayersRecord& S = SoilLayers;
  S.layerCount = 2;
  const float first[] = {19.5f, 10.25f, 1234567.0f, 32.5f, 21.67f, 0.0f, 30000.0f};
  const float second[] = {-1.5f, 0.004f, 12.345f, 100.0f, 5.0f, 5.0f, 1.5e9f};
  for (int k = 1; k <= kSoilParameters; ++k) S.parameters(1, k) = first[k - 1], S.parameters(2, k) = second[k - 1];
  const std::vector<std::string> lines = written([] { writeSoilLayerTable(kPrint); });
  ASSERT_EQ(lines.size(), 6u);  // three head lines, the rule, two layers
  EXPECT_EQ(lines[4], "   1     19,50   10,25 ********   32,50  21,67    0,00 0,300E+05");
  EXPECT_EQ(lines[5], "   2     -1,50    0,00    12,35  100,00   5,00    5,00 0,150E+10");
  EXPECT_EQ(lines[3].find_first_not_of(' '), 1u);
  EXPECT_EQ(lines[3].size(), 64u);  // the rule under the head columns
  EXPECT_EQ(written([] { writeSoilLayerTable(kOmit); }).size(), 0u);
  EXPECT_TRUE(report.empty());
}

TEST_F(ListingTables, LayerBoundariesThreeSideBySideInGroups) {
  SoilLayersRecord& S = SoilLayers;
  S.layerCount = 4;
  const char* names[] = {"GOK", "Kies", "Sand, mitteldicht und feucht", "Ton", "Fels"};
  const std::vector<std::vector<std::pair<float, float>>> points = {
      {{0, 10}, {15, 10.5f}}, {{0, 8}, {7.5f, 7.25f}, {15, 7}}, {{0, 5}}, {{0, 3}, {15, 2.5f}}, {{12345.6f, -0.5f}}};
  for (int c = 0; c <= 4; ++c) {
    S.layerName[c] = names[c];
    S.boundaryPointCount[c] = static_cast<int>(points[c].size());
    for (size_t j = 0; j < points[c].size(); ++j) {
      S.boundaryX(c, static_cast<int>(j) + 1) = points[c][j].first;
      S.boundaryY(c, static_cast<int>(j) + 1) = points[c][j].second;
    }
  }
  const std::vector<std::string> expected = {
      "GOK                    Kies                   Sand, mitteldicht un",
      "  0     x(m)    y(m)     1     x(m)    y(m)     2     x(m)    y(m)",
      "------------------------------------------------------------------",
      "        0,00   10,00           0,00    8,00           0,00    5,00",
      "       15,00   10,50           7,50    7,25",
      "                              15,00    7,00",
      "Ton                    Fels",
      "  3     x(m)    y(m)     4     x(m)    y(m)",
      "-------------------------------------------",
      "        0,00    3,00        *******   -0,50",
      "       15,00    2,50",
  };
  EXPECT_EQ(written([] { writeLayerBoundaryTable(kPrint); }), expected);
  // Each group ends with an empty paragraph.
  int empty = 0, kept = 0;
  for (const std::string& l : report) {
    empty += l == "{\\f2\\fs22  \\par}";
    kept += l == "{\\f2\\fs22\\keepn  \\par}";
  }
  EXPECT_EQ(empty, 2);  // one per group
  EXPECT_EQ(kept, 1);   // the one before the subsection heading, kept with it
}

TEST_F(ListingTables, BoundaryWithEveryPointFitsItsGroup) {
  SoilLayers.layerCount = 0;
  SoilLayers.layerName[0] = "GOK";
  SoilLayers.boundaryPointCount[0] = kPolylinePoints;
  for (int j = 1; j <= kPolylinePoints; ++j) SoilLayers.boundaryX(0, j) = static_cast<float>(j);
  const std::vector<std::string> lines = written([] { writeLayerBoundaryTable(kPrint); });
  ASSERT_EQ(lines.size(), static_cast<size_t>(kPolylinePoints + 3));
  EXPECT_EQ(lines.back(), "       30,00    0,00");
}

TEST_F(ListingTables, GroundwaterLineOnlyWithWaterOnAndItsSwitch) {
  WaterLines.gwPointCount = 2;
  WaterLines.gwX[1] = 0, WaterLines.gwY[1] = 8.5f;
  WaterLines.gwX[2] = 123456.7f, WaterLines.gwY[2] = -9.25f;
  const std::vector<std::string> lines = written([] { writeGroundwaterLineTable(kYes, kPrint); });
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "   1          0,00        8,50");
  EXPECT_EQ(lines[3], "   2      ********       -9,25");
  EXPECT_TRUE(written([] { writeGroundwaterLineTable(kNo, kPrint); }).empty());
  EXPECT_TRUE(written([] { writeGroundwaterLineTable(kYes, kOmit); }).empty());
}

TEST_F(ListingTables, GroundLoadsWithFlagTextsWrittenInFull) {
  LoadTablesRecord& L = LoadTables;
  L.lineLoadCount = 1;
  L.lineLoadX[1] = 12, L.lineLoadValue[1] = 25, L.lineLoadFlag[1] = kVariableLoad;
  L.surfaceLoadCount = 2;
  L.surfaceLoadX(1, kLoadStart) = 11, L.surfaceLoadX(1, kLoadEnd) = 15;
  L.surfaceLoadValue(1, 1) = 10, L.surfaceLoadValue(1, 2) = 10.5f, L.surfaceLoadFlag[1] = kVariableLoad;
  L.surfaceLoadX(2, kLoadStart) = 10.8f, L.surfaceLoadX(2, kLoadEnd) = 1e6f;
  L.surfaceLoadValue(2, 1) = 5, L.surfaceLoadValue(2, 2) = 15, L.surfaceLoadFlag[2] = 0;
  const std::vector<std::string> lines = written([] { writeLineAndSurfaceLoadTables(kYes, kYes, kPrint); });
  ASSERT_EQ(lines.size(), 9u);  // per table two head lines and a rule
  EXPECT_EQ(lines[3], "        12,00        25,00           veränderlich");
  EXPECT_EQ(lines[7], "          11,00      15,00      10,00      10,50        veränderlich");
  EXPECT_EQ(lines[8], "          10,80   ********       5,00      15,00");  // flag 0: no text
  EXPECT_EQ(headings(), (std::vector<std::string>{"Linienlasten auf dem Gelände", "Flächenlasten auf dem Gelände"}));
  // Each list only when it is on; nothing with the switch off.
  EXPECT_EQ(written([] { writeLineAndSurfaceLoadTables(kNo, kYes, kPrint); }).size(), 5u);
  EXPECT_TRUE(written([] { writeLineAndSurfaceLoadTables(kNo, kNo, kPrint); }).empty());
  EXPECT_TRUE(report.empty());
  EXPECT_TRUE(written([] { writeLineAndSurfaceLoadTables(kYes, kYes, kOmit); }).empty());
}

TEST_F(ListingTables, WallAndWindLoads) {
  LoadTablesRecord& L = LoadTables;
  L.wallLoadCount = 2;
  L.wallLoadX[1] = 9.6f, L.wallLoadY[1] = 12.4f, L.wallLoadFlag[1] = kPermanentLoad;
  L.wallLoadForce(1, kLoadH) = 2, L.wallLoadForce(1, kLoadV) = -5;
  L.wallLoadX[2] = 99999.99f, L.wallLoadFlag[2] = kVariableLoad;
  L.windLoadCount = 1;
  L.windTopY[1] = 12.4f, L.windBottomY[1] = 10, L.windTopPressure[1] = 0.5f, L.windBottomPressure[1] = 0.75f;
  const std::vector<std::string> lines = written([] { writeWallAndTrapezoidLoadTables(kYes, kYes, kPrint); });
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[3], "    9,60     12,40        2,00     -5,00    ständig");
  EXPECT_EQ(lines[4], "99999,99      0,00        0,00      0,00    veränderlich");
  EXPECT_EQ(lines[8], "     12,40        10,00        0,50        0,75");
  EXPECT_EQ(headings(), (std::vector<std::string>{"Lasten auf die Wand", "Einzellasten auf die Wand",
                                                  "Trapezlasten (Wind) auf die Wand"}));
  // The wind table with its list on even without rows; the point loads need rows.
  L.wallLoadCount = 0;
  L.windLoadCount = 0;
  EXPECT_EQ(written([] { writeWallAndTrapezoidLoadTables(kYes, kYes, kPrint); }).size(), 3u);
  EXPECT_EQ(headings(), (std::vector<std::string>{"Lasten auf die Wand", "Trapezlasten (Wind) auf die Wand"}));
  EXPECT_TRUE(written([] { writeWallAndTrapezoidLoadTables(kYes, kYes, kOmit); }).empty());
  EXPECT_TRUE(report.empty());
}

TEST_F(ListingTables, TablesRunToTheListCapacities) {
  LoadTablesRecord& L = LoadTables;
  L.surfaceLoadCount = kSurfaceLoadCapacity;
  L.wallLoadCount = kWallLoadCapacity + 7;  // a damaged count stops at the capacity
  for (int i = 1; i <= kWallLoadCapacity; ++i) L.wallLoadX[i] = static_cast<float>(i);
  EXPECT_EQ(written([] { writeLineAndSurfaceLoadTables(kNo, kYes, kPrint); }).size(),
            static_cast<size_t>(2 + 1 + kSurfaceLoadCapacity));
  const std::vector<std::string> wall = written([] { writeWallAndTrapezoidLoadTables(kYes, kNo, kPrint); });
  ASSERT_EQ(wall.size(), static_cast<size_t>(3 + kWallLoadCapacity));
  EXPECT_EQ(wall.back().substr(0, 8), "  100,00");
}

}  // namespace
