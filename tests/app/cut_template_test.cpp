// A template of the report's head cut short (in the machine data folder, or
// the program's own copy that the first start would install) makes a report
// whose RTF groups do not close, which a word processor refuses to open. The
// run names the file and ends with status 1; a whole report is the only
// other acceptable outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::calculate;
using programrun::freshFolder;
using programrun::programRoot;
using programrun::ProgramRun;
using programrun::RunOptions;
using programrun::sampleTaskIn;

// Depth of the RTF groups left open at the end (escaped braces skipped);
// -1 when a group closes that was never opened.
int openGroupsAtEnd(const std::string& rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++depth;
    if (rtf[i] == '}' && --depth < 0) return -1;
  }
  return depth;
}

}  // namespace

TEST(CutTemplate, AHalfTemplateIsNamedOrTheReportIsWhole) {
  struct Case {
    const char* name;
    const char* file;
    bool programsOwn;
  } cases[] = {
      {"kopf-halb", "tvkhead.rtf", false},
      {"fuss-halb", "tvkfoot.rtf", false},
      {"programm-kopf-halb", "tvkhead.rtf", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("vorlage-halb-") + c.name);
    const std::string task = sampleTaskIn(folder);
    const fs::path data = folder / "daten";
    RunOptions options;
    fs::path damaged = data / c.file;
    if (c.programsOwn) {
      const fs::path root = folder / "programm";
      fs::copy(programRoot(), root, fs::copy_options::recursive);
      options.env = {{"LOMAVERA_PROGRAM_ROOT", root.string() + "/"}};
      damaged = root / "templates" / c.file;
    } else {
      ASSERT_EQ(calculate(task, folder).exitCode, 0);
    }
    const std::string whole = testenv::readFile((programRoot() / "templates" / c.file).string());
    ASSERT_TRUE(testenv::writeFile(damaged.string(), whole.substr(0, whole.size() / 2)));
    fs::remove(folder / "beispiel.rtf");
    const ProgramRun r = calculate(task, folder, options);
    ASSERT_TRUE(r.finished);
    if (r.exitCode == 0) {
      EXPECT_EQ(openGroupsAtEnd(testenv::readFile((folder / "beispiel.rtf").string())), 0)
          << "exit 0 with a report whose groups do not close; nothing named on standard error: " << r.err;
    } else {
      EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    }
  }
}
