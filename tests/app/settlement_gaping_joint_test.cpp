// test-timeout: 300
// The settlement under a gaping base joint (the resultant beyond the second
// kern width, the base pressure a triangle over part of the base): the edge
// beyond the pressed width takes the triangular load's stress from the line
// through the two edges' values, which ran on below 0 and lifted that edge
// (generated wall 7518: edge 2 -0.0023 m, field 6 1.06 cm; a wall of the
// issue's campaign had field 6 -8.49 cm with edge 2 -0.1797 m). A downward
// load adds no tension: the line ends at 0 there, and no edge of a pressed
// base rises. Through "lomavera <task>-c". The wall's loads are taken at
// 0.8 of the generator's: with its loads whole the resultant has left the
// base since the loads' shares lost over the steps under its rows were
// given back (no settlement is computed there).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "model/records/task_paths.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

bool containsSettlementGapingJoint(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number after `label` in `text`; NaN when there is none.
double numberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return NAN;
  return std::strtod(text.c_str() + at + label.size(), nullptr);
}

}  // namespace

TEST(SettlementGapingJoint, NoEdgeOfAPressedBaseRises) {
  const uint64_t seed = 7518;
  const fs::path folder = programrun::freshFolder("setzung-klaffend");
  fs::create_directories(folder / "daten");
  plausible::makePlausibleWall(seed);
  fixture::scaleLineAndSurfaceLoads(0.8f);
  const std::string task = (folder / "wand-7518.lmv").string();
  TaskPaths.taskPath = task.c_str();
  ASSERT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::calculate(task, folder);
  ASSERT_TRUE(r.finished);
  // Status 3: the load's inclination (H 89.98, V 140.47 kN/m) passes the
  // soil's friction angle of 32 degrees, and no failure body of the bearing
  // check can be formed; the settlement is computed all the same.
  ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.out << r.err;
  // The joint gapes: the resultant lies beyond the second kern width (e
  // 0.976 m at this strip width and 0.974 m at 0.05 m and finer before each
  // part of a step parted at a row's corner tallied its loads over its own
  // height; 0.955 m before the earth pressure reached the trial wedge; 0.986 m
  // before its line loads whose ranges overlap spread together).
  ASSERT_TRUE(containsSettlementGapingJoint(r.out, "Kippen Sohle: Exzentrizität 0.974 m, außerhalb der zweiten Kernweite")) << r.out;
  const double edge1 = numberAfter(r.out, "Setzung: Rand 1 ");
  const double edge2 = numberAfter(r.out, " m, Rand 2 ");
  ASSERT_FALSE(std::isnan(edge1) || std::isnan(edge2)) << r.out;
  EXPECT_GE(edge1, 0.0) << r.out;
  EXPECT_GE(edge2, 0.0) << r.out;
  // The pressed edge settles the more.
  EXPECT_GE(edge1, edge2) << r.out;
  // Field 6: the mean of the edges in cm.
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_GE(line.size(), 60u) << line;
  const double field6 = std::strtod(line.substr(50, 10).c_str(), nullptr);
  EXPECT_NEAR(field6, (edge1 + edge2) / 2.0 * 100.0, 0.0101) << line;
  EXPECT_GE(field6, 0.0) << line;
  fs::remove_all(folder);
}
