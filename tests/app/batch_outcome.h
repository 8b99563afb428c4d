// What a batch run of a task left, as the tests of tests/app read it: the
// exit status, standard output and error, the summary's lines, the results
// line and the report's text lines. Shared by the tests that calculate
// tasks of their own making and compare the outputs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/moved_task_files.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "support/test_env.h"

struct BatchOutcome {
  std::string name;  // the task's stem, where a test names its runs
  int status = -1;   // the exit status; -1 when the run crashed or did not end in time
  std::string out, err;
  std::string line;                  // the results line with its end ("" without one)
  std::vector<std::string> summary;  // standard output, line by line
  std::vector<std::string> report;   // the report's text lines (reporttext::lines)
};

namespace batchoutcome {

// The outcome of run `p` in `folder`, whose report is `report`: the results
// line is read from the folder's lmvaerge.dat.
inline BatchOutcome read(const programrun::ProgramRun& p, const std::filesystem::path& folder,
                         const std::filesystem::path& report) {
  BatchOutcome r;
  r.status = p.finished ? p.exitCode : -1;
  r.out = p.out;
  r.err = p.err;
  r.summary = reporttext::splitLines(p.out);
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (std::filesystem::exists(report)) r.report = reporttext::lines(testenv::readFile(report.string()));
  return r;
}

// Writes the records as `folder`/`name`.lmv, calculates the task through
// "-c" within `limitMs` and returns what the run left, its name set. The
// folder's lmvaerge.dat is read into `line` and removed, so that the next
// run in the folder has a line of its own. A task that cannot be written or
// a run that does not end fails the test.
inline BatchOutcome calculateWrittenTask(const std::filesystem::path& folder, const std::string& name,
                                         int limitMs = 240000) {
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, limitMs);
  EXPECT_TRUE(p.finished) << name;
  BatchOutcome r = read(p, folder, folder / (name + ".rtf"));
  r.name = name;
  std::filesystem::remove(folder / "lmvaerge.dat");
  return r;
}

}  // namespace batchoutcome
