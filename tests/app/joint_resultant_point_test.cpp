// test-timeout: 600
// The resultant in the joint on the foundation, through "lomavera
// <task>-c": the point the report and the summary print for the joint
// (set 4, with the variable loads) is the last point of the line of thrust
// that the report's table "Erddruck je Streifen" of that joint prints,
// within 5 mm (the table prints centimetres). The walls are generated walls
// with a level joint, their loads times 1, 1.5, 2 and 3, dry and with
// groundwater that reaches the wall: the water on both faces and under the
// joint belongs to the forces on the wall above it, in the printed
// resultant and in the table alike. Seeds 32, 61, 84, 107, 136 and 300 once
// printed a point up to 0.28 m from the table's (the water under the joint
// missing in the table, and the water on the front face taken at the water
// line's level behind its crossing with the face instead of the
// crossing's); 93 and 250 are five rows of 150/50 blocks, dry and wet.
// Besides, the wall kind of the report that found it: five rows of 150/50
// blocks of both types, faces and three inclinations under a variable load
// of 20 kN/m2 times 1 to 3, dry and with water above the joint.
//
// The joint between element rows 1 and 2 likewise (set 6 of the summary,
// the row joint's own check): its point is the point of the same table at
// the foot of row 2. The table once walked that level as the joint on the
// foundation sees it, over the soil resting on row 1 behind row 2 and with
// the overhang of a dry-stacked wall measured from row 1's back edge, and
// printed points up to 1.2 m from the joint's (seed 276: 12.74 against
// 12.685, seed 28: 17.92 against 16.74; by hand, the weight of rows 2 to 4
// and their own thrust cross the joint at 12.687); seeds 22, 28, 136, 276
// and 300 showed it, besides the five-row walls leaning back.
//
// An inclined joint is left out: the table cuts the wall horizontally at
// the joint's back point, the printed resultant acts on the inclined joint,
// and the two bodies differ by the wedge between them.
//
// LMV_JOINT_POINT_FIRST and LMV_JOINT_POINT_COUNT run a range of seeds
// instead of the fixed ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_outcome.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "model/catalogue/element_rows_fill.h"
#include "model/outline/wall_outline.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::number;
using reporttext::startsWith;
using reporttext::tokens;

// How far (m) a printed point may lie from the table's: half a centimetre
// of the table's rounding and a millimetre of the point's.
constexpr double kPointTolerance = 0.0051 + 0.001;

// Every load of the task (line, surface, wall and wind loads) times f.
void scaleJointPointLoads(float f) {
  LoadTablesRecord& t = LoadTables;
  for (int k = 1; k <= t.lineLoadCount; ++k) t.lineLoadValue[k] *= f;
  for (int k = 1; k <= t.surfaceLoadCount; ++k)
    for (int e = 1; e <= 2; ++e) t.surfaceLoadValue(k, e) *= f;
  for (int k = 1; k <= t.wallLoadCount; ++k)
    for (int e = 1; e <= 2; ++e) t.wallLoadForce(k, e) *= f;
  for (int k = 1; k <= t.windLoadCount; ++k) {
    t.windTopPressure[k] *= f;
    t.windBottomPressure[k] *= f;
  }
}

// The summary's row of result set s: H, V, x, y; empty when it has none.
std::vector<double> summarySet(const BatchOutcome& r, int s) {
  for (const std::string& l : r.summary) {
    const std::vector<std::string> t = tokens(l);
    if (t.size() < 7 || number(t[0]) != s) continue;
    std::vector<double> v;
    for (size_t i = 3; i < 7; ++i) v.push_back(number(t[i]));
    return v;
  }
  return {};
}

// A row of the table "Erddruck je Streifen": y of the strip, the forces
// H and V in the joint at its foot and x of the line of thrust (NaN where
// the joint has none).
struct TableRow {
  double y = NAN, H = NAN, V = NAN, x = NAN;
};

// The table "Erddruck je Streifen" of the chapter whose heading begins
// with `chapter` (by default the joint on the foundation's).
std::vector<TableRow> jointTable(const BatchOutcome& r, const char* chapter = "# Ergebnisse Fuge Fundament") {
  std::vector<TableRow> rows;
  bool joint = false, table = false, rule = false;
  for (const std::string& l : r.report) {
    if (startsWith(l, chapter)) joint = true;
    if (!joint) continue;
    if (!table) {
      table = startsWith(l, "# Erddruck je Streifen");
      continue;
    }
    if (!rule) {
      rule = startsWith(l, "-----");
      continue;
    }
    const std::vector<std::string> t = tokens(l);
    if (t.empty()) break;
    TableRow row;
    row.y = number(t[1]);
    if (t.size() >= 6) {
      row.H = number(t[4]);
      row.V = number(t[5]);
    }
    if (t.size() >= 9) row.x = number(t[6]);
    rows.push_back(row);
  }
  return rows;
}

// The row of `table` whose strip ends at `level` (m): the last whose
// middle lies above the level, half the strip above it (the strip height
// taken from the row before, the tables' centimetres allowed for); null
// when no strip ends there.
const TableRow* rowEndingAt(const std::vector<TableRow>& table, double level) {
  for (size_t i = table.size(); i-- > 1;) {
    if (!(table[i].y > level)) continue;
    const double half = (table[i - 1].y - table[i].y) / 2.0;
    return std::fabs(table[i].y - level - half) <= 0.011 ? &table[i] : nullptr;
  }
  return nullptr;
}

// The joint between rows 1 and 2 (set 6 of the summary) against the point
// of the joint on the foundation's table where row 2 ends; counts it when
// both are there.
void compareRowJoint(const BatchOutcome& r, int& compared) {
  const std::vector<double> set6 = summarySet(r, 6);
  if (set6.size() != 4) return;
  const std::vector<TableRow> table = jointTable(r);
  const TableRow* row = rowEndingAt(table, set6[3]);
  if (!row || !std::isfinite(row->x)) return;
  EXPECT_NEAR(set6[2], row->x, kPointTolerance) << "the joint between rows 1 and 2 (y " << set6[3] << ")";
  EXPECT_NEAR(set6[0], row->H, 0.0051 + 0.001) << "H in the joint between rows 1 and 2";
  EXPECT_NEAR(set6[1], row->V, 0.0051 + 0.001) << "V in the joint between rows 1 and 2";
  ++compared;
}

// The point the report prints in "Werte der Resultierenden" of the joint on
// the foundation (the first: the case with the variable loads).
double reportJointPointX(const BatchOutcome& r) {
  bool joint = false, values = false;
  for (const std::string& l : r.report) {
    if (startsWith(l, "# Ergebnisse Fuge Fundament")) joint = true;
    if (joint && startsWith(l, "# Werte der Resultierenden")) values = true;
    if (values && startsWith(l, "Angriffspunkt")) {
      const std::vector<std::string> t = tokens(l);
      return t.size() >= 2 ? number(t[t.size() - 2]) : NAN;
    }
  }
  return NAN;
}

// The catalogue entry whose name begins with `name` (0: none).
int jointPointCatalogueEntry(const std::string& name) {
  for (int i = 1; i <= WallModel.catalogueCount; ++i)
    if (startsWith(cp1252::toUtf8(ElementCatalogueNames.names[i].trimmed()), name)) return i;
  return 0;
}

// A wall of five rows of 150/50 blocks on a foundation 2.10 m wide (its
// top at 10 m, the reference point at x 29), inclined `inclination`
// degrees, the ground level in front, up the wall back and rising `rise` m
// over 4 m behind it, a variable surface load of `q` kN/m2 from 0.5 m
// behind the crown on; one soil, dry or with water `water` m below the
// joint behind the wall (0: none).
void fiveRowWall(int type, int face, float inclination, float rise, float q, float water) {
  plausible::makePlausibleWall(3);  // the program's defaults and a soil
  const int element = jointPointCatalogueEntry("Hohlblock 150/50");
  ASSERT_GT(element, 0);
  fillElementRowsFromCatalogue(element, 5);
  WallModel.elementRowCount = 5;
  WallModel.selectedElement = element;
  WallModel.doubleElementRows = 0;
  WallModel.wallType = type;
  WallModel.inclinationFace = face;
  WallElementsRecord& we = WallElements;
  we.foundationWidth = 210.0f;
  we.foundationHeight = 50.0f;
  we.elementOffset = 120.0f;
  we.foundationTopInclination = 0.0f;
  we.foundationBaseInclination = 0.0f;
  we.referenceX = 29.0f;
  we.referenceY = 10.0f;
  WallModel.inclinationSectionCount = 1;
  we.sectionElevation[1] = we.referenceY;
  we.sectionAngle[1] = inclination;
  we.wallInclination = inclination;
  buildWallOutline();
  const GroundPointsRecord& g = GroundPoints;
  const int air = WallModel.lastWallPoint + 1;
  const float xa = g.outlineX[air], ya = g.outlineY[air];
  const float xt = g.outlineX[1], yt = g.outlineY[1];
  fixture::setGround({{xa - 10.0f, ya}, {xa, ya}, {xt, yt}, {xt + 4.0f, yt + rise}, {xt + 20.0f, yt + rise}});
  SoilLayersRecord& s = SoilLayers;
  s.groundLinePointCount = s.boundaryPointCount[0];
  for (int j = 1; j <= s.groundLinePointCount; ++j) {
    s.groundLineX[j] = s.boundaryX(0, j);
    s.groundLineY[j] = s.boundaryY(0, j);
  }
  s.layerCount = 1;
  s.boundaryPointCount[1] = 2;
  s.boundaryX(1, 1) = xa - 10.0f;
  s.boundaryX(1, 2) = xt + 20.0f;
  s.boundaryY(1, 1) = s.boundaryY(1, 2) = ya - 8.5f;
  WaterLines.gwPointCount = 0;
  CalcOptions.groundwaterOn = kNo;
  if (water > 0.0f) fixture::setWater({{xa - 10.0f, ya - 0.2f}, {xt + 20.0f, 10.0f + water}});
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
  LoadTables.wallLoadCount = 0;
  LoadTables.windLoadCount = 0;
  fixture::setSurfaceLoad(1, xt + 0.5f, xt + 15.0f, q, q, kVariableLoad);
}

std::vector<uint64_t> jointPointSeeds() {
  const char* first = std::getenv("LMV_JOINT_POINT_FIRST");
  const char* count = std::getenv("LMV_JOINT_POINT_COUNT");
  if (!first || !*first || !count || !*count) return {22, 28, 32, 61, 84, 93, 107, 136, 250, 276, 300};
  std::vector<uint64_t> out;
  const uint64_t f = std::strtoull(first, nullptr, 10);
  for (uint64_t i = 0, n = std::strtoull(count, nullptr, 10); i < n; ++i) out.push_back(f + i);
  return out;
}

}  // namespace

TEST(JointResultantPoint, PrintedPointOnTheTablesLineOfThrust) {
  const fs::path folder = programrun::freshFolder("fugenpunkt");
  fs::create_directories(folder / "daten");
  int compared = 0, rowsCompared = 0;
  for (const uint64_t seed : jointPointSeeds()) {
    for (const float factor : {1.0f, 1.5f, 2.0f, 3.0f}) {
      const std::string what = "seed " + std::to_string(seed) + " loads x" + std::to_string(factor) + ": " +
                               plausible::describePlausibleWall(seed);
      SCOPED_TRACE(what);
      plausible::makePlausibleWall(seed);
      if (WallModel.elementRowCount < 1 || WallElements.foundationTopInclination != 0.0f) break;
      scaleJointPointLoads(factor);
      CalcOptions.variableLoadsOn = kYes;
      CalcOptions.slopeCheckOn = kNo;
      CalcOptions.settlementCheckOn = kNo;
      OutputOptions.reportSwitch[kSwitchStripPressure] = kPrint;
      OutputOptions.reportSwitch[kSwitchJointStripPressure] = kPrint;
      OutputOptions.reportSwitch[kSwitchJointResultant] = kPrint;
      OutputOptions.reportSwitch[kSwitchComputedResults] = kPrint;
      const BatchOutcome r = batchoutcome::calculateWrittenTask(folder, "wand", 300000);
      if (r.status != 0 && r.status != 3 && r.status != 4) continue;
      SCOPED_TRACE(r.out + r.err);
      compareRowJoint(r, rowsCompared);
      const std::vector<double> set4 = summarySet(r, 4);
      const std::vector<TableRow> table = jointTable(r);
      if (set4.size() != 4 || table.empty() || !std::isfinite(table.back().x)) continue;
      // The summary and the report print the same point.
      const double printed = reportJointPointX(r);
      EXPECT_NEAR(printed, set4[2], 0.0011);
      EXPECT_NEAR(set4[2], table.back().x, kPointTolerance) << "the joint on the foundation (y " << set4[3] << ")";
      ++compared;
    }
  }
  // The kind of wall: five rows of 150/50 blocks with a variable
  // load behind them, dry and with water, each load times 1 to 3.
  for (const int type : {kWallTypeRetaining, kWallTypeLomavera})
    for (const int face : {kInclinationBack, kInclinationFront})
      for (const float inclination : {0.0f, 6.0f, 12.0f})
        for (const float water : {0.0f, 1.2f})
          for (const float factor : {1.0f, 1.5f, 2.0f, 3.0f}) {
            const std::string what = "five rows, type " + std::to_string(type) + " face " + std::to_string(face) +
                                     " inclination " + std::to_string(inclination) + " water " +
                                     std::to_string(water) + " load x" + std::to_string(factor);
            SCOPED_TRACE(what);
            fiveRowWall(type, face, inclination, 1.0f, 20.0f * factor, water);
            CalcOptions.variableLoadsOn = kYes;
            CalcOptions.slopeCheckOn = kNo;
            CalcOptions.settlementCheckOn = kNo;
            OutputOptions.reportSwitch[kSwitchStripPressure] = kPrint;
            OutputOptions.reportSwitch[kSwitchJointStripPressure] = kPrint;
            OutputOptions.reportSwitch[kSwitchJointResultant] = kPrint;
            OutputOptions.reportSwitch[kSwitchComputedResults] = kPrint;
            const BatchOutcome r = batchoutcome::calculateWrittenTask(folder, "fuenf", 300000);
            if (r.status != 0 && r.status != 3 && r.status != 4) continue;
            SCOPED_TRACE(r.out + r.err);
            compareRowJoint(r, rowsCompared);
            const std::vector<double> set4 = summarySet(r, 4);
            const std::vector<TableRow> table = jointTable(r);
            if (set4.size() != 4 || table.empty() || !std::isfinite(table.back().x)) continue;
            EXPECT_NEAR(set4[2], table.back().x, kPointTolerance);
            ++compared;
          }
  EXPECT_GT(compared, 0);
  EXPECT_GT(rowsCompared, 0);
  std::printf("%d joints on the foundation and %d between rows 1 and 2 compared\n", compared, rowsCompared);
  fs::remove_all(folder);
}

