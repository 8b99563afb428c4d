// The partial factors each bearing method's row promises are the ones its run
// applies, through "lomavera <task>-c" as a user runs it. For every row of the
// method table (today's nine and any row added later) the sample task runs
// twice: once with every partial factor of the bearing checks the user sees
// at 1.5, once with every one at 1.0. A row with partial factors must give a
// different bearing result (its factor set takes the factors into the check);
// a row of global safety must give the same results line (its set applies no
// factor). A row that ran with a factor set other than its own, one that
// gives no factor, would show its factors in the report and leave the result
// untouched: this test fails on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Field f (1..11) of a results line: the value in its first seven columns.
float fieldMethodFactorSets(const std::string& line, int f) { return std::stof(line.substr(static_cast<size_t>(f - 1) * 10, 7)); }

// The results line of the sample under `method` with every bearing factor the
// user sees at `factor`, run in a folder of its own.
std::string factorSetsResultsLine(int method, float factor) {
  const std::string label = "faktoren-" + std::to_string(method) + (factor == 1.0f ? "-eins" : "-anderthalb");
  const fs::path folder = programrun::freshFolder(label);
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = method;
  PartialFactorsRecord& f = PartialFactors;
  for (float* value : {&f.brgFrictionFactor, &f.brgCohesionFactor, &f.brgPermanentFactor, &f.brgVariableFactor,
                       &f.brgResistanceFactor, &f.brgSlidingFactor, &f.brgWaterFactor})
    *value = factor;
  const std::string task = (folder / "faktoren.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
  EXPECT_EQ(r.exitCode, 0) << label << "\n" << r.out << r.err;
  return testenv::readFile((folder / "lmvaerge.dat").string());
}

}  // namespace

TEST(MethodFactorSets, EveryRowsRunAppliesTheFactorsItsRowPromises) {
  int rows = 0;
  while (bearingMethodTraits(rows + 1).number == rows + 1) ++rows;
  ASSERT_GE(rows, 9);
  for (int method = 1; method <= rows; ++method) {
    SCOPED_TRACE(method);
    const BearingMethodTraits& row = bearingMethodTraits(method);
    const std::string plain = factorSetsResultsLine(method, 1.0f);
    const std::string factored = factorSetsResultsLine(method, 1.5f);
    ASSERT_EQ(plain.size(), 111u) << plain;
    ASSERT_EQ(factored.size(), 111u) << factored;
    if (row.partialFactors) {
      // Utilisations: the factors raise the bearing utilisation well beyond
      // the rounding of its field.
      EXPECT_GT(fieldMethodFactorSets(factored, 2), fieldMethodFactorSets(plain, 2) * 1.05f) << plain << factored;
    } else {
      EXPECT_EQ(factored, plain);
    }
  }
}
