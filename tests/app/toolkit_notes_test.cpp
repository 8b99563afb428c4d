// A calculation asked for on the command line, run without a display (no
// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, and no runtime folder, so that
// the toolkit has notes to give: the runtime folder it falls back to, what
// its offscreen platform cannot do): its standard error carries the
// program's own messages only, for "-c", which ends after the calculation,
// and for "-C", which stays open with its windows (it is ended here once its
// results line is written and its windows had time to be shown).
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/program_run.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// The options of a run on a machine without a display; the runtime folder
// the toolkit falls back to lies in the temporary folder, here `folder`/tmp.
programrun::RunOptions withoutDisplay(const fs::path& folder) {
  programrun::RunOptions options;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"};
  fs::create_directories(folder / "tmp");
  options.env = {{"TMPDIR", (folder / "tmp").string()}};
  return options;
}

// Starts "beispiel.lmv<flag>" in `folder`, waits until its results line is
// in lmvaerge.dat (at most two minutes) and one second longer, ends the
// program if it still runs and gives back its standard error.
std::string standardErrorOf(const std::string& flag, const fs::path& folder, bool& lineWritten) {
  fs::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", folder / "beispiel.lmv");
  QProcess p;
  programrun::startProgram(p, "beispiel.lmv" + flag, folder, withoutDisplay(folder));
  const fs::path line = folder / "lmvaerge.dat";
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!(fs::exists(line) && fs::file_size(line) > 0) && std::chrono::steady_clock::now() < until &&
         p.state() != QProcess::NotRunning)
    p.waitForFinished(100);
  lineWritten = fs::exists(line) && fs::file_size(line) > 0;
  if (!p.waitForFinished(1000)) {
    p.kill();
    p.waitForFinished();
  }
  return p.readAllStandardError().toStdString();
}

}  // namespace

TEST(ToolkitNotes, ACalculationWithoutADisplayWritesOnlyTheProgramsOwnMessages) {
  for (const char* flag : {"-c", "-C"}) {
    SCOPED_TRACE(flag);
    const fs::path folder = programrun::freshFolder(std::string("ohne-anzeige") + (flag[1] == 'c' ? "-c" : "-gross-c"));
    bool lineWritten = false;
    const std::string err = standardErrorOf(flag, folder, lineWritten);
    EXPECT_TRUE(lineWritten);
    EXPECT_EQ(err, "");
  }
}
