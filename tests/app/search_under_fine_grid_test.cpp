// test-timeout: 600
// The automatic search of slip-circle centres is never less safe than a
// fine grid of the task's own about its region by more than the printed
// rounding (0.0005): the factor falls in teeth a few millimetres apart,
// narrower than the walks' last step of 1 cm, and the search closes about
// its best valleys with finer steps. Each case: the task through
// "lomavera <task>-c" with the automatic search, then the same task with a
// grid of centres (the task's own grid fields) through "-c"; the printed
// value of the line is compared. Before the close: beispiel's whole wall
// printed 2.262 where a 1 cm grid about the same centre finds 2.261 and a
// 1 mm grid 2.260. Each pass with the variable loads closes also about the
// least circle of the pass without them (the generated wall's case).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

struct FineGridCase {
  const char* name;
  const char* task;  // below the source tree
  const char* line;  // the summary line's head
  int n;             // centres a side of the referee grid
  float x1, y1, x3, y3;
};

// The printed value of the summary line `head` ("Böschungsbruch
// Gesamtmauer"), and whether it is a utilisation; false when the line has
// no value.
bool fineGridPrinted(const std::string& out, const std::string& head, double& value, bool& utilisation) {
  const std::string at = head + ": ";
  const auto p = out.find(at);
  if (p == std::string::npos) return false;
  const std::string rest = out.substr(p + at.size(), 40);
  for (const char* word : {"Sicherheit ", "Ausnutzung "}) {
    if (rest.rfind(word, 0) != 0) continue;
    utilisation = std::string(word) == "Ausnutzung ";
    value = std::stod(rest.substr(std::string(word).size()));
    return true;
  }
  return false;
}

// The task of `c` in `folder`, with the referee grid when `grid`; its path.
std::string fineGridTask(const FineGridCase& c, const fs::path& folder, bool grid) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + c.task);
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk) << c.task;
  if (grid) {
    CalcOptions.centreDefinition = kSlipCentresGrid;
    CalcParameters.gridDivisionsX = c.n - 2;
    CalcParameters.gridDivisionsY = c.n - 2;
    CalcParameters.gridCornerX[1] = c.x1, CalcParameters.gridCornerY[1] = c.y1;
    CalcParameters.gridCornerX[2] = c.x3, CalcParameters.gridCornerY[2] = c.y1;
    CalcParameters.gridCornerX[3] = c.x3, CalcParameters.gridCornerY[3] = c.y3;
    CalcParameters.gridCornerX[4] = c.x1, CalcParameters.gridCornerY[4] = c.y3;
  }
  const std::string path = (folder / (grid ? "grid.lmv" : "search.lmv")).string();
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  EXPECT_TRUE(writeTaskFile()) << path;
  return path;
}

// The referees: grids about the search's own centre and about the valley
// next to it, at 1 cm and 1 mm.
const FineGridCase kFineGridCases[] = {
    {"beispiel whole wall, 1 cm", "examples/beispiel.lmv", "Böschungsbruch Gesamtmauer", 13, 9.00f, 11.58f, 9.12f, 11.70f},
    {"beispiel whole wall, 1 mm", "examples/beispiel.lmv", "Böschungsbruch Gesamtmauer", 121, 9.00f, 11.58f, 9.12f,
     11.70f},
    // A generated wall (slope method 4, variable loads): the pass with the
    // variable loads ended its walks in another valley (U 1.277) and the
    // printed 1.289 came from the pass without them, where a 5 mm grid about
    // that centre finds 1.295 in the case with them.
    {"generated wall with variable loads, whole wall, 5 mm", "tests/data/samples/generierte-wand-zwei-faelle.lmv",
     "Böschungsbruch Gesamtmauer", 41, 12.32f, 9.22f, 12.52f, 9.42f},
};

}  // namespace

TEST(SearchUnderFineGrid, NoFineGridFindsALessSafeCircleThanTheSearchPrints) {
  for (const FineGridCase& c : kFineGridCases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = programrun::freshFolder("search-fine-grid");
    fs::create_directories(folder / "daten");
    double value[2] = {0.0, 0.0};
    bool utilisation[2] = {false, false};
    for (int grid = 0; grid <= 1; ++grid) {
      const std::string task = fineGridTask(c, folder, grid == 1);
      const programrun::ProgramRun r = programrun::calculate(task, folder);
      ASSERT_TRUE(r.finished);
      ASSERT_TRUE(fineGridPrinted(r.out, c.line, value[grid], utilisation[grid])) << r.out;
    }
    ASSERT_EQ(utilisation[0], utilisation[1]);
    // A utilisation is the less safe the higher it is.
    if (utilisation[0])
      EXPECT_GE(value[0], value[1] - 0.0005) << "search " << value[0] << ", grid " << value[1];
    else
      EXPECT_LE(value[0], value[1] + 0.0005) << "search " << value[0] << ", grid " << value[1];
  }
}
