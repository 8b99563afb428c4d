// Every bearing-capacity method and every slope method on both examples,
// through "lomavera <task>-c" as a user runs it: the exit status, the
// results line, and the size and SHA-256 of the summary and of the report
// (input listing, results, pictures' references) stay byte for byte. This
// is the guard for work that reorganises how the code tells the methods
// apart: such work changes no result.
//
// Each task is an example with one choice changed (the bearing method 1..9,
// or the slope check switched on with slope method 1..4), written as the
// program writes tasks. The example's own choice (beispiel: bearing method
// 4) must give the results line of golden/lmvaerge-beispiel.txt, whose
// figures the batch tests check by hand.
//
// The goldens (golden/methods-bearing.txt, golden/methods-slope.txt) are
// regenerated with LMV_UPDATE_GOLDEN=1, and only with the reason in the
// commit message.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/example_task.h"
#include "app/golden_files.h"
#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

using exampletask::changedExample;

namespace {

using programrun::freshFolder;
using programrun::ProgramRun;

const char* const kExamples[] = {"beispiel", "schichten-grundwasser-lasten"};

using appgolden::expectGolden;
using appgolden::goldenPath;
using appgolden::withoutFolder;

std::string hashOf(const std::string& bytes) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
  return std::to_string(bytes.size()) + " " + hash.toHex().toStdString();
}

// One block of the golden: the run's exit status, its results line (or
// "-" without one), and the size and hash of summary and report.
std::string runRecord(const std::string& label, const std::string& task, const fs::path& folder) {
  // The toolkit's runtime folder unset; the folder it falls back to lies in
  // the temporary folder, here `folder`/tmp.
  programrun::RunOptions options;
  options.unset = {"XDG_RUNTIME_DIR"};
  fs::create_directories(folder / "tmp");
  options.env = {{"TMPDIR", (folder / "tmp").string()}};
  const ProgramRun r = programrun::runProgram(fs::path(task).filename().string() + "-c", folder, 240000, options);
  EXPECT_TRUE(r.finished) << label;
  const fs::path results = folder / "lmvaerge.dat";
  std::string line = fs::exists(results) ? testenv::readFile(results.string()) : "-\n";
  fs::remove(results);
  const fs::path report = fs::path(task).replace_extension(".rtf");
  const std::string reportHash = fs::exists(report) ? hashOf(withoutFolder(testenv::readFile(report.string()), folder)) : "-";
  return label + ": exit " + std::to_string(r.exitCode) + "\n  line    " + line + "  summary " +
         hashOf(withoutFolder(r.out, folder)) + "\n  report  " + reportHash + "\n";
}

}  // namespace

TEST(MethodGolden, EveryBearingMethodOnBothExamplesStaysByteForByte) {
  std::string golden;
  for (const char* stem : kExamples) {
    for (int method = 1; method <= bearingMethodCount(); ++method) {
      const std::string label = std::string(stem) + " bearing " + std::to_string(method);
      SCOPED_TRACE(label);
      const fs::path folder = freshFolder("bearing-" + std::string(stem) + "-" + std::to_string(method));
      const std::string task =
          changedExample(folder, stem, "v" + std::to_string(method) + ".lmv", [method] { CalcOptions.bearingMethod = method; });
      const std::string record = runRecord(label, task, folder);
      golden += record;
      // The example's own method gives the results line the batch tests
      // check by hand.
      if (std::string(stem) == "beispiel" && method == 4) {
        EXPECT_NE(record.find("  line    " + testenv::readFile(goldenPath("lmvaerge-beispiel.txt"))), std::string::npos)
            << record;
      }
    }
  }
  expectGolden("methods-bearing.txt", golden);
}

TEST(MethodGolden, EverySlopeMethodOnBothExamplesStaysByteForByte) {
  std::string golden;
  for (const char* stem : kExamples) {
    for (int method = 1; method <= 4; ++method) {
      const std::string label = std::string(stem) + " slope " + std::to_string(method);
      SCOPED_TRACE(label);
      const fs::path folder = freshFolder("slope-" + std::string(stem) + "-" + std::to_string(method));
      const std::string task = changedExample(folder, stem, "b" + std::to_string(method) + ".lmv", [method] {
        CalcOptions.slopeCheckOn = kYes;
        CalcParameters.slopeMethod = method;
      });
      golden += runRecord(label, task, folder);
    }
  }
  expectGolden("methods-slope.txt", golden);
}
