// Messages of a batch run ("lomavera <task>-c") that say what the user must
// look at, not where to start looking: a text database that is a folder or a
// named pipe is called so (it was "nicht gefunden", as if missing), and a
// working list of the wall check that is full names the list and its
// capacity (error 3590 named "Liste 6" and left the user to find list 6 in a
// legend of ten).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/example_task.h"
#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"
#include "support/zero_records.h"

namespace fs = std::filesystem;

namespace {

using programrun::calculate;
using programrun::contains;
using programrun::freshFolder;
using programrun::ProgramRun;

}  // namespace

TEST(MessageNames, TextDatabaseThatIsNoFileIsCalledWhatItIs) {
  struct Case {
    const char* name;
    bool folder;       // a folder in its place, else a named pipe
    const char* says;  // on standard error
  } cases[] = {
      {"ordner", true, "ist keine gewöhnliche Datei, sondern ein Ordner"},
      {"pipe", false, "ist keine gewöhnliche Datei, sondern eine benannte Pipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("texte-") + c.name);
    const std::string task = programrun::sampleTaskIn(folder);
    programrun::RunOptions options;
    const fs::path texts = programrun::programCopy(folder, options) / "90" / "hsktexte.rnd";
    fs::remove(texts);
    if (c.folder)
      fs::create_directories(texts);
    else
      ASSERT_EQ(::mkfifo(texts.c_str(), 0644), 0);
    const ProgramRun r = calculate(task, folder, options);
    ASSERT_TRUE(r.finished) << "the run waited on the pipe";
    EXPECT_NE(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(contains(r.err, texts.string() + " " + c.says)) << r.err;
    EXPECT_FALSE(contains(r.err, "nicht gefunden")) << r.err;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
  }
}

// Earth-pressure strips of 1 mm on the sample's wall of about 2.4 m need
// more strips than the wall check's list holds: the run stops at this limit
// of the program and says which list is full, how many it holds and what
// the user can change.
TEST(MessageNames, FullWorkingListNamesTheListAndItsCapacity) {
  zeroAllRecordsForTest();
  const fs::path folder = freshFolder("streifen");
  const std::string task = (folder / "aufgabe.lmv").string();
  ASSERT_NO_FATAL_FAILURE(exampletask::readExample("beispiel"));
  CalcParameters.earthPressureStripWidth = 0.001f;
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  ASSERT_TRUE(writeTaskFile());
  zeroAllRecordsForTest();
  fs::create_directories(folder / "daten");
  const ProgramRun r = calculate(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  const std::string said = r.out + r.err;
  EXPECT_TRUE(contains(said, "3596")) << said;
  EXPECT_TRUE(contains(said, "mehr als 999 Streifen")) << said;
  EXPECT_TRUE(contains(said, "Streifenbreite")) << said;
  EXPECT_FALSE(contains(said, "Liste 6")) << said;
  EXPECT_TRUE(contains(said, "Grenze des Programms")) << said;
}
