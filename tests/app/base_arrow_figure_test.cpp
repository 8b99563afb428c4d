// test-timeout: 600
// The stored calculation switch 10 ("Erddruckergebnisse") at 2, its "nein",
// which no input page sets but a task file may hold: the report's system
// figure then draws the arrow of the foundation load from its point on the
// base. After the checks of the joints above the foundation that load is a
// joint's, whose point lies on no segment of the base; the figure set the
// state word without a message, the listing took itself for failed, and the
// run of the layered example ended with status 1 and not a word on
// standard error, no report, no results line. A figure that cannot be drawn
// is left out with a word: warning 4642, and the run computes (status 0, 3
// or 4, with its results line). Through "lomavera <task>-c".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/example_task.h"
#include "app/program_run.h"
#include "model/records/records.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

TEST(BaseArrowFigure, SwitchTenAtNoComputesAndSaysWhatTheFigureLacks) {
  for (const char* stem : {"schichten-grundwasser-lasten", "beispiel"}) {
    SCOPED_TRACE(stem);
    const fs::path folder = programrun::freshFolder(std::string("schalter10-") + stem);
    fs::create_directories(folder / "daten");
    const std::string task =
        exampletask::changedExample(folder, stem, "schalter10.lmv", [] { CalcOptions.switch10 = kNo; });
    const programrun::ProgramRun r = programrun::calculate(task, folder, {}, 300000);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3 || r.exitCode == 4) << r.exitCode << r.out << r.err;
    const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
    EXPECT_EQ(line.size(), 111u) << line;
    EXPECT_TRUE(fs::exists(folder / "schalter10.rtf"));
    if (std::string(stem) == "schichten-grundwasser-lasten") {
      EXPECT_TRUE(programrun::contains(r.out, "Warnung 4642 ")) << r.out;
    }
    fs::remove_all(folder);
  }
}
