// The data files the program installs into the machine data folder at its
// first start (the element catalogue and the five templates of the report's
// head), through batch runs ("lomavera <task>-c"): each is installed whole or
// not at all, a template that is empty or no text stands as missing (the
// empty one is installed again, one with other bytes is named), and a
// template of the program's own that is empty or no text is never installed
// but named. Before, a full disk at the first start left the five templates
// (and "lmvael.dat.new") with 0 bytes, and every later run wrote its report
// without its head, with exit 0. A template cut in half makes a report
// whose RTF groups do not close, which a word processor refuses to open:
// the run names the file and ends with status 1, or writes a whole report
// (CutTemplate).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::calculate;
using programrun::contains;
using programrun::freshFolder;
using programrun::programRoot;
using programrun::ProgramRun;
using programrun::RunOptions;
using programrun::sampleTaskIn;

const char* const kTemplates[] = {"tvkhdr1.txt", "tvkhead.rtf", "tvkhdr2.txt", "tvkfoot.rtf", "tvkhdr3.txt"};

// The sample task in a fresh folder, ready to have template `file` damaged:
// the program's own copy (`programsOwn`: a copy of the program data, the
// run's program root through `options`) or the data folder's, installed by
// a first run that must succeed.
struct TemplateToDamage {
  fs::path folder;
  std::string task;
  fs::path data;
  fs::path damaged;  // the template to damage
  RunOptions options;
};
void prepareTemplate(const std::string& name, const char* file, bool programsOwn, TemplateToDamage& t) {
  t.folder = freshFolder(name);
  t.task = sampleTaskIn(t.folder);
  t.data = t.folder / "daten";
  t.damaged = t.data / file;
  if (programsOwn) {
    t.damaged = programrun::programCopy(t.folder, t.options) / "templates" / file;
  } else {
    // Installed by a first run.
    ASSERT_EQ(calculate(t.task, t.folder).exitCode, 0);
  }
}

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

// What the head of a report shows: the three fields and the page number.
void expectHead(const std::string& report) {
  for (const char* part : {"Programm: Lomavera V", "Projekt:", "Datei:", "PAGE"})
    EXPECT_TRUE(contains(report, part)) << part << " missing from the report's head";
}

// `size` bytes drawn from a fixed seed, NULs and control bytes among them.
std::string randomBytes(size_t size) {
  std::mt19937 random(88);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

}  // namespace

// A first start on a full disk fails and says so; it leaves in the data
// folder only files whole as the program ships them (here none), so the next
// run with room installs them and its report has its head.
TEST(InstalledData, FullDiskAtTheFirstStartLeavesNothingHalfInstalled) {
  const fs::path folder = freshFolder("erster-start-voll");
  const std::string task = sampleTaskIn(folder);
  const fs::path data = folder / "daten";
  RunOptions full;
  full.fileSizeLimit = 1;
  const ProgramRun first = calculate(task, folder, full);
  ASSERT_TRUE(first.finished);
  EXPECT_NE(first.exitCode, 0) << first.out;
  EXPECT_FALSE(first.err.empty());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(data)) {
    const std::string name = e.path().filename().string();
    const fs::path shipped =
        name == "lmvael.dat" ? programRoot() / name : programRoot() / "templates" / name;
    if (!fs::exists(shipped) || testenv::readFile(e.path().string()) != testenv::readFile(shipped.string()))
      left.push_back(name + " (" + std::to_string(fs::file_size(e.path())) + " bytes)");
  }
  EXPECT_TRUE(left.empty()) << left.size() << " files not as shipped, first " << left.front();

  const ProgramRun next = calculate(task, folder);
  ASSERT_TRUE(next.finished);
  EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
  expectHead(testenv::readFile((folder / "beispiel.rtf").string()));
  for (const char* name : kTemplates)
    EXPECT_EQ(testenv::readFile((data / name).string()),
              testenv::readFile((programRoot() / "templates" / name).string()))
        << name;
}

// A template in the data folder that is empty is installed again; one that
// holds bytes no text holds is the user's file, left as it is and named.
// The program's own template, empty or of such bytes, is not installed: the
// run names it.
TEST(InstalledData, TemplateEmptyOrNoTextIsInstalledAgainOrNamed) {
  struct Case {
    const char* name;
    const char* file;       // the template damaged
    bool programsOwn;       // the program's copy (else the data folder's)
    bool empty;             // emptied, else random bytes of its size
    bool computes;          // exit 0 with the head, else exit 1 naming the file
    const char* says;       // on standard error
  } cases[] = {
      {"kopf-leer", "tvkhead.rtf", false, true, true, nullptr},
      {"prolog-leer", "tvkhdr1.txt", false, true, true, nullptr},
      {"kopf-zufall", "tvkhead.rtf", false, false, false, "ist keine Textdatei"},
      {"fuss-zufall", "tvkfoot.rtf", false, false, false, "ist keine Textdatei"},
      {"programm-kopf-leer", "tvkhead.rtf", true, true, false, "ist leer"},
      {"programm-schluss-zufall", "tvkhdr3.txt", true, false, false, "ist keine Textdatei"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateToDamage t;
    ASSERT_NO_FATAL_FAILURE(prepareTemplate(std::string("vorlage-") + c.name, c.file, c.programsOwn, t));
    const fs::path& folder = t.folder;
    const fs::path& data = t.data;
    const fs::path& damaged = t.damaged;
    const std::string bytes = c.empty ? std::string() : randomBytes(fs::file_size(damaged));
    ASSERT_TRUE(testenv::writeFile(damaged.string(), bytes));
    fs::remove(folder / "beispiel.rtf");
    const ProgramRun r = calculate(t.task, folder, t.options);
    ASSERT_TRUE(r.finished);
    if (c.computes) {
      EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
      expectHead(testenv::readFile((folder / "beispiel.rtf").string()));
      EXPECT_EQ(testenv::readFile(damaged.string()),
                testenv::readFile((programRoot() / "templates" / c.file).string()));
      continue;
    }
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_TRUE(contains(r.err, damaged.string() + " " + c.says)) << r.err;
    EXPECT_FALSE(fs::exists(folder / "beispiel.rtf"));
    // The user's file is left as it was; the program's is not installed.
    EXPECT_EQ(testenv::readFile(damaged.string()), bytes);
    if (c.programsOwn) {
      EXPECT_FALSE(fs::exists(data / c.file));
    }
  }
}

// A template of the report's head or foot cut in half, in the data folder or
// the program's own copy that the first start would install: the run names
// the file (any status but 0), or its report is whole (every RTF group
// closed).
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
    TemplateToDamage t;
    ASSERT_NO_FATAL_FAILURE(prepareTemplate(std::string("vorlage-halb-") + c.name, c.file, c.programsOwn, t));
    const std::string whole = testenv::readFile((programRoot() / "templates" / c.file).string());
    ASSERT_TRUE(testenv::writeFile(t.damaged.string(), whole.substr(0, whole.size() / 2)));
    fs::remove(t.folder / "beispiel.rtf");
    const ProgramRun r = calculate(t.task, t.folder, t.options);
    ASSERT_TRUE(r.finished);
    if (r.exitCode == 0) {
      EXPECT_EQ(openGroupsAtEnd(testenv::readFile((t.folder / "beispiel.rtf").string())), 0)
          << "exit 0 with a report whose groups do not close; nothing named on standard error: " << r.err;
    } else {
      EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    }
  }
}
