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

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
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

struct PointRun {
  int status = -1;
  std::string out;
  Lines summary, report;
};

// Every load of the task (line, surface, wall and wind loads) times f.
void scaleLoads(float f) {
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

PointRun calculate(const fs::path& folder, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  EXPECT_TRUE(writeTaskFile()) << name;
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, 300000);
  EXPECT_TRUE(p.finished) << name;
  PointRun r;
  r.status = p.exitCode;
  r.out = p.out + p.err;
  r.summary = reporttext::splitLines(p.out);
  r.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  return r;
}

// The summary's row of result set s: H, V, x, y; empty when it has none.
std::vector<double> summarySet(const PointRun& r, int s) {
  for (const std::string& l : r.summary) {
    const std::vector<std::string> t = tokens(l);
    if (t.size() < 7 || number(t[0]) != s) continue;
    std::vector<double> v;
    for (size_t i = 3; i < 7; ++i) v.push_back(number(t[i]));
    return v;
  }
  return {};
}

// A row of the table "Erddruck je Streifen": y of the strip and x of the
// line of thrust (NaN where the joint has none).
struct TableRow {
  double y = NAN, x = NAN;
};

// The table of the joint on the foundation: the first after the heading
// of that joint's results.
std::vector<TableRow> jointTable(const PointRun& r) {
  std::vector<TableRow> rows;
  bool joint = false, table = false, rule = false;
  for (const std::string& l : r.report) {
    if (startsWith(l, "# Ergebnisse Fuge Fundament")) joint = true;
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
    if (t.size() >= 9) row.x = number(t[6]);
    rows.push_back(row);
  }
  return rows;
}

// The point the report prints in "Werte der Resultierenden" of the joint on
// the foundation (the first: the case with the variable loads).
double reportJointPointX(const PointRun& r) {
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

std::vector<uint64_t> seeds() {
  const char* first = std::getenv("LMV_JOINT_POINT_FIRST");
  const char* count = std::getenv("LMV_JOINT_POINT_COUNT");
  if (!first || !*first || !count || !*count) return {32, 61, 84, 93, 107, 136, 250, 300};
  std::vector<uint64_t> out;
  const uint64_t f = std::strtoull(first, nullptr, 10);
  for (uint64_t i = 0, n = std::strtoull(count, nullptr, 10); i < n; ++i) out.push_back(f + i);
  return out;
}

}  // namespace

TEST(JointResultantPoint, PrintedPointOnTheTablesLineOfThrust) {
  const fs::path folder = programrun::freshFolder("fugenpunkt");
  fs::create_directories(folder / "daten");
  int compared = 0;
  for (const uint64_t seed : seeds()) {
    for (const float factor : {1.0f, 1.5f, 2.0f, 3.0f}) {
      const std::string what = "seed " + std::to_string(seed) + " loads x" + std::to_string(factor) + ": " +
                               plausible::describePlausibleWall(seed);
      SCOPED_TRACE(what);
      plausible::makePlausibleWall(seed);
      if (WallModel.elementRowCount < 1 || WallElements.foundationTopInclination != 0.0f) break;
      scaleLoads(factor);
      CalcOptions.variableLoadsOn = kYes;
      CalcOptions.slopeCheckOn = kNo;
      CalcOptions.settlementCheckOn = kNo;
      OutputOptions.reportSwitch[kSwitchStripPressure] = kPrint;
      OutputOptions.reportSwitch[kSwitchJointStripPressure] = kPrint;
      OutputOptions.reportSwitch[kSwitchJointResultant] = kPrint;
      OutputOptions.reportSwitch[kSwitchComputedResults] = kPrint;
      const PointRun r = calculate(folder, "wand");
      if (r.status != 0 && r.status != 3 && r.status != 4) continue;
      SCOPED_TRACE(r.out);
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
  EXPECT_GT(compared, 0);
  std::printf("%d joints on the foundation compared\n", compared);
  fs::remove_all(folder);
}
