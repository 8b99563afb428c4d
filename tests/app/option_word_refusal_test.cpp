// A task file whose stored option words hold a value no program writes,
// through "lomavera <task>-c": the fifth calculation switch (the output
// word of the bearing check's report, 0 to 2) names one of three report
// texts, and a value beyond them read a text the database does not hold,
// so the run ended with "Die Datei ... hsktexte.rnd ist beschädigt ... Bitte
// das Programm neu installieren" although the text database is intact. The
// task file is refused instead, naming the file, the record and the field;
// the text database is not blamed. The values the program gives the word
// compute.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// The sample task with the fifth switch at `value`, written to `folder`.
std::string sampleWithSwitchFive(const fs::path& folder, int value) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.switch5 = value;
  const std::string task = (folder / "schalter.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  return task;
}

}  // namespace

TEST(OptionWordRefusal, AnOutOfRangeWordNamesTheTaskAndTheField) {
  for (const int value : {8000, 10000, 65535, 3, -1}) {
    SCOPED_TRACE(value);
    const fs::path folder = programrun::freshFolder("schalter-" + std::to_string(value));
    const std::string task = sampleWithSwitchFive(folder, value);
    const std::string before = testenv::readFile(task);
    const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 120000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    const std::string said = r.out + r.err;
    EXPECT_EQ(said.find("hsktexte"), std::string::npos) << said;
    EXPECT_EQ(said.find("neu installieren"), std::string::npos) << said;
    EXPECT_NE(r.err.find(task), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Schalter 5"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(std::to_string(value)), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
    EXPECT_EQ(testenv::readFile(task), before);
  }
}

TEST(OptionWordRefusal, TheWordsTheProgramWritesCompute) {
  for (const int value : {0, 1, 2}) {
    SCOPED_TRACE(value);
    const fs::path folder = programrun::freshFolder("schalter-gut-" + std::to_string(value));
    const std::string task = sampleWithSwitchFive(folder, value);
    const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 120000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  }
}
