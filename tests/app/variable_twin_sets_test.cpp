// test-timeout: 600
// A task without variable loads computes each design situation twice, once
// without and once "with" the variable loads; with none there is nothing to
// tell the two passes apart, and their result sets are twins: through
// "lomavera <task>-c" the summary's rows of sets 1 and 2, 3 and 4, 5 and 6
// agree character for character (H, V, x, y and the edge pressures).
//
// Generated walls (tests/support/plausible_walls.h) with their variable
// loads deleted. Wall 51 once gave H 115.94 kN/m for set 2 against 115.59
// kN/m for set 1: the pass "with" the variable loads took over what the
// pass before it had left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"

namespace fs = std::filesystem;

namespace {

using reporttext::splitLines;
using reporttext::tokens;

// The summary's row of result set `set` from the column of the situation
// on; empty when the summary has none.
std::string setTwinRow(const std::string& out, int set) {
  for (const std::string& l : splitLines(out)) {
    const std::vector<std::string> t = tokens(l);
    if (t.size() < 8 || t[0] != std::to_string(set)) continue;
    std::string row;
    for (size_t i = 3; i < t.size(); ++i) row += t[i] + " ";
    return row;
  }
  return "";
}

// Walls of the generator, the seed of the wall that showed the fault first.
const uint64_t kSeeds[] = {51, 1, 2, 3, 5, 8, 11, 22, 24, 30, 41, 52};

TEST(VariableTwinSets, WithoutVariableLoadsBothPassesOfASituationAgree) {
  const fs::path folder = programrun::freshFolder("zwillingssaetze");
  fs::create_directories(folder / "daten");
  int compared = 0;
  for (const uint64_t seed : kSeeds) {
    const std::string description = plausible::makePlausibleWall(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + description);
    fixture::removeVariableLoads();
    const std::string name = "zwilling-" + std::to_string(seed);
    TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
    ASSERT_TRUE(writeTaskFile());
    const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, 240000);
    ASSERT_TRUE(r.finished);
    if (r.exitCode != 0 && r.exitCode != 3) continue;  // a wall the input check refuses
    for (int set : {1, 3, 5}) {
      const std::string without = setTwinRow(r.out, set), with = setTwinRow(r.out, set + 1);
      if (without.empty() && with.empty()) continue;
      EXPECT_EQ(with, without) << "result sets " << set << " and " << set + 1 << "\n" << r.out;
      ++compared;
    }
  }
  EXPECT_GT(compared, 10);
}

}  // namespace
