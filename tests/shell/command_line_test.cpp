// The command line: how one argument gives the task path and the batch mode,
// and what the program itself does with it (exit status, the batch summary).
// test-timeout: 300
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "shell/command_line.h"
#include "support/test_env.h"

namespace {

TEST(CommandLine, ArgumentGivesPathAndBatchMode) {
  const std::string longPath(513, 'a');
  struct Case {
    std::string argument;
    std::string path;
    int mode;
    bool tooLong;
  };
  const Case cases[] = {
      {"", "", kInteractive, false},
      {"TASK.lmv", "TASK.lmv", kInteractive, false},
      {"TASK.lmv -c", "TASK.lmv", kBatchAndEnd, false},
      {"TASK.lmv-c", "TASK.lmv", kBatchAndEnd, false},
      {"TASK.lmv -C", "TASK.lmv", kBatchAndStay, false},
      {"TASK.lmv-C", "TASK.lmv", kBatchAndStay, false},
      {"TASK.lmv -c  ", "TASK.lmv", kBatchAndEnd, false},
      {"a b.lmv -c", "a b.lmv", kBatchAndEnd, false},
      {"-c", "", kBatchAndEnd, false},
      {" -c", "", kBatchAndEnd, false},
      {"c", "c", kInteractive, false},
      {"-", "-", kInteractive, false},
      {"TASK.lmv -x", "TASK.lmv -x", kInteractive, false},
      {W("Stützmauer.lmv -c"), W("Stützmauer.lmv"), kBatchAndEnd, false},
      {std::string(512, 'a'), std::string(512, 'a'), kInteractive, false},
      {longPath, "", kInteractive, true},
      {longPath + " -c", "", kBatchAndEnd, true},
  };
  for (const Case& k : cases) {
    const CommandLineRequest r = parseCommandLineArgument(k.argument);
    EXPECT_EQ(r.taskPath, k.path) << "[" << k.argument << "]";
    EXPECT_EQ(r.batchMode, k.mode) << "[" << k.argument << "]";
    EXPECT_EQ(r.pathTooLong, k.tooLong) << "[" << k.argument << "]";
  }
}

// The program of the build tree: <build>/bin/lomavera beside the data folder
// <build>/share/lomavera.
std::string programPath() {
  return (std::filesystem::path(testenv::dataDir()).parent_path().parent_path().parent_path() / "bin" / "lomavera")
      .string();
}

struct ProgramRun {
  int status = -1;
  std::string output;
};

// Runs the program with the arguments (offscreen, the test's settings and
// data folders, in the test's temporary folder), its standard output and
// error collected in a file.
ProgramRun runProgram(const std::vector<std::string>& args) {
  const std::string out = testenv::tempPath("program-output.txt");
  std::vector<char*> argv;
  std::string program = programPath();
  argv.push_back(program.data());
  std::vector<std::string> copies(args);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!freopen(out.c_str(), "w", stdout)) _exit(127);
    dup2(fileno(stdout), fileno(stderr));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The results line lands in the current folder: the test's own.
    if (chdir(testenv::tempDir().c_str()) != 0) _exit(127);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = testenv::readFile(out);
  return run;
}

TEST(CommandLine, ProgramRunsTheTaskOfItsCommandLine) {
  // A copy in the temporary folder: a calculation writes its report next to
  // the task.
  const std::string example = testenv::tempPath("beispiel.lmv");
  std::filesystem::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", example,
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(std::filesystem::exists(example));
  ASSERT_TRUE(std::filesystem::exists(programPath())) << programPath();
  const std::string copy = testenv::tempPath("beispiel kopie.lmv");
  std::filesystem::copy_file(example, copy, std::filesystem::copy_options::overwrite_existing);
  const std::string missing = testenv::tempPath("fehlt.lmv");
  struct Case {
    std::vector<std::string> args;
    int status;
    bool computed;
  };
  const Case cases[] = {
      {{example + " -c"}, 0, true},
      {{example + "-c"}, 0, true},
      {{example, "-c"}, 0, true},
      {{copy + " -c"}, 0, true},
      {{missing + " -c"}, 1, false},
      {{"-c"}, 1, false},
      {{std::string(600, 'a') + ".lmv -c"}, 1, false},
  };
  const std::string lines = testenv::tempPath("lmvaerge.dat");
  std::filesystem::remove(lines);
  int computed = 0;
  for (const Case& k : cases) {
    computed += k.computed ? 1 : 0;
    const ProgramRun run = runProgram(k.args);
    EXPECT_EQ(run.status, k.status) << k.args[0] << "\n" << run.output;
    EXPECT_EQ(run.output.find("Aufgabe: ") != std::string::npos, k.computed) << k.args[0] << "\n" << run.output;
    // A task that is not computed is refused with a message.
    if (!k.computed) {
      EXPECT_NE(run.output.find("Fehler"), std::string::npos) << k.args[0] << "\n" << run.output;
    }
  }
  // One results line per computed task, in the test's folder.
  const std::string written = testenv::readFile(lines);
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), computed);
}

}  // namespace
