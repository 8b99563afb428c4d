// The files around a batch run ("lomavera <task>-c"), as an unlucky user or
// an attacker leaves them: a damaged element catalogue, a report name that
// leads to the task, a disk that fills up while the report or the results
// line is written, and named pipes or folders where the program expects its
// files. A run never rewrites a user's file from a bad read, never writes
// through a link onto its task, never leaves a partial results line or half
// a report in place of the previous one, and never waits on a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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
using programrun::shippedCatalogue;

// A run that meets a pipe must end well before this.
constexpr int kPipeLimitMs = 60000;

bool makeFifo(const fs::path& path) {
  fs::remove_all(path);
  return ::mkfifo(path.c_str(), 0644) == 0;
}

// The number of lines of a results file, and whether each is whole (111
// characters with its line end).
bool wholeLines(const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t end = bytes.find('\n', at);
    if (end == std::string::npos || end - at != 110) return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

// A catalogue that cannot be read is named with its line and stays byte for
// byte as it was; before, the entries from the damaged line on were dropped
// from the file (a BOM left "  0"). The run computes all the same: the task
// carries its element.
TEST(FrontDoor, DamagedCatalogueIsReportedWithItsLineAndLeftAsItIs) {
  const std::string shipped = shippedCatalogue();
  ASSERT_FALSE(shipped.empty());
  std::string comma = shipped;
  const size_t third = comma.find("1.00", comma.find("Hohlblock 100/40"));
  ASSERT_NE(third, std::string::npos);
  comma.replace(third, 4, "1,00");
  std::string garbage = shipped;
  const size_t second = garbage.find("Hohlblock 80/40");
  garbage.replace(second + 40, 3, "\x01\xff?");
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;
  } cases[] = {
      {"decimal-comma", comma, "Zeile 4"},
      {"byte-order-mark", "\xEF\xBB\xBF" + shipped, "Zeile 1"},
      {"garbage", garbage, "Zeile 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const programrun::CatalogueRun run =
        programrun::calculateWithCatalogue(std::string("catalogue-") + c.name, c.bytes);
    ASSERT_TRUE(run.written);
    const std::string& catalogue = run.catalogue;
    const ProgramRun& r = run.run;
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(testenv::readFile(catalogue), c.bytes) << "the catalogue was rewritten";
    EXPECT_NE((r.out + r.err).find(c.line), std::string::npos) << r.out << r.err;
    EXPECT_NE((r.out + r.err).find("lmvael.dat"), std::string::npos) << r.err;
  }
}

// A catalogue far beyond any the program writes is refused unread and left
// alone (a 2 GB file was read for a minute and then rewritten as "  0");
// the task, which carries its element, is calculated all the same.
TEST(FrontDoor, OversizedCatalogueIsRefusedAtOnce) {
  const fs::path folder = freshFolder("catalogue-huge");
  const std::string task = sampleTaskIn(folder);
  const fs::path catalogue = folder / "daten" / "lmvael.dat";
  ASSERT_TRUE(testenv::writeFile(catalogue.string(), shippedCatalogue()));
  fs::resize_file(catalogue, 512u * 1024u * 1024u);  // sparse: takes no disk
  const auto start = std::chrono::steady_clock::now();
  const ProgramRun r = calculate(task, folder);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.err.find("zu gro"), std::string::npos) << r.err;
  EXPECT_EQ(fs::file_size(catalogue), 512u * 1024u * 1024u);
  EXPECT_LT(seconds, 60.0);
}

// A catalogue that cannot be read at all stops no batch run either: the
// task carries its element. A folder, a named pipe or a 2 GB file in its
// place, or no catalogue where the program's own copy is missing too: each
// ended the run with exit status 1 and no report. Now standard error names
// the file and the cause, and the run writes its report and results line;
// what stands under the name is left as it was.
TEST(FrontDoor, ACatalogueThatCannotBeReadStopsNoRun) {
  for (const char* kind : {"folder", "pipe", "huge", "missing"}) {
    SCOPED_TRACE(kind);
    const fs::path folder = freshFolder(std::string("catalogue-unread-") + kind);
    const std::string task = sampleTaskIn(folder);
    const fs::path catalogue = folder / "daten" / "lmvael.dat";
    RunOptions options;
    const std::string k = kind;
    if (k == "folder") {
      fs::create_directories(catalogue);
    } else if (k == "pipe") {
      ASSERT_TRUE(makeFifo(catalogue));
    } else if (k == "huge") {
      ASSERT_TRUE(testenv::writeFile(catalogue.string(), shippedCatalogue()));
      fs::resize_file(catalogue, 2048ull * 1024u * 1024u);  // sparse: takes no disk
    } else {
      // The program's data without its catalogue: nothing to copy either.
      fs::remove(programrun::programCopy(folder, options) / "lmvael.dat");
    }
    const ProgramRun r = calculate(task, folder, options, kPipeLimitMs);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("lmvael.dat"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(folder / "beispiel.rtf"));
    EXPECT_EQ(testenv::readFile((folder / "lmvaerge.dat").string()).size(), 111u);
    if (k == "folder") {
      EXPECT_TRUE(fs::is_directory(catalogue));
    } else if (k == "pipe") {
      EXPECT_TRUE(fs::is_fifo(catalogue));
    } else if (k == "huge") {
      EXPECT_EQ(fs::file_size(catalogue), 2048ull * 1024u * 1024u);
    } else {
      EXPECT_FALSE(fs::exists(catalogue));
    }
  }
}

// A report name that leads to the task (a symbolic or a hard link) is
// refused: the task stays as it was, and the run says so and fails.
TEST(FrontDoor, ReportIsNeverWrittenOverTheTask) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    const fs::path folder = freshFolder(symbolic ? "report-symlink" : "report-hardlink");
    const std::string task = sampleTaskIn(folder);
    const std::string before = testenv::readFile(task);
    if (symbolic)
      fs::create_symlink("beispiel.lmv", folder / "beispiel.rtf");
    else
      fs::create_hard_link(task, folder / "beispiel.rtf");
    const ProgramRun r = calculate(task, folder);
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_EQ(testenv::readFile(task), before) << "the task was overwritten by its report";
    EXPECT_NE(r.err.find("beispiel.rtf"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
  }
}

// A disk that fills up while the report is written: the box says so, the run
// fails, and the previous good report stays whole (it was cut to a partial
// file before, with a text about a word processor holding it open).
TEST(FrontDoor, FullDiskKeepsThePreviousReportAndSaysSo) {
  const fs::path folder = freshFolder("report-full-disk");
  const std::string task = sampleTaskIn(folder);
  const ProgramRun good = calculate(task, folder);
  ASSERT_EQ(good.exitCode, 0) << good.err;
  const std::string report = testenv::readFile((folder / "beispiel.rtf").string());
  ASSERT_GT(report.size(), 20000u);
  RunOptions full;
  full.fileSizeLimit = 20000;
  const ProgramRun r = calculate(task, folder, full);
  ASSERT_TRUE(r.finished);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_EQ(testenv::readFile((folder / "beispiel.rtf").string()), report);
  EXPECT_FALSE(fs::exists(folder / "beispiel.rtf.neu"));
  EXPECT_NE(r.err.find("voll"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Textprogramm"), std::string::npos) << r.err;
}

// The results line goes out whole or not at all: a file that can take only
// part of it is cut back to what it held, and the next run's line starts on
// a line of its own.
TEST(FrontDoor, ResultsFileNeverHoldsAPartialLine) {
  const fs::path folder = freshFolder("results-full-disk");
  const std::string task = sampleTaskIn(folder);
  const ProgramRun first = calculate(task, folder);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(line.size(), 111u);
  // Every file of the run but the results file fits under the limit; the
  // results file is filled with whole lines to 40 bytes below it.
  std::uintmax_t largest = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) largest = std::max<std::uintmax_t>(largest, e.file_size());
  const std::uintmax_t limit = 2 * largest + 111 * 100;
  std::string filled;
  while (filled.size() + 111 <= limit - 40) filled += line;
  filled.append(limit - 40 - filled.size(), ' ');
  filled.back() = '\n';
  ASSERT_TRUE(testenv::writeFile((folder / "lmvaerge.dat").string(), filled));
  RunOptions full;
  full.fileSizeLimit = static_cast<rlim_t>(limit);
  const ProgramRun r = calculate(task, folder, full);
  ASSERT_TRUE(r.finished);
  EXPECT_NE(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("4640"), std::string::npos) << r.out << r.err;
  EXPECT_EQ(testenv::readFile((folder / "lmvaerge.dat").string()), filled) << "a partial line was left";

  // With room again the next line is whole.
  ASSERT_TRUE(testenv::writeFile((folder / "lmvaerge.dat").string(), line));
  const ProgramRun again = calculate(task, folder);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const std::string two = testenv::readFile((folder / "lmvaerge.dat").string());
  EXPECT_EQ(two.size(), 222u);
  EXPECT_TRUE(wholeLines(two));
}

// A named pipe or a folder where the program reads or writes one of its files
// is refused at once with the file's message; the run never waits on it.
TEST(FrontDoor, PipesAndFoldersInPlaceOfFilesNeverBlock) {
  const fs::path root = programRoot();
  struct Case {
    const char* name;
    bool folderInstead;  // a folder rather than a named pipe
    const char* inData;  // the file under the data folder, or
    const char* inRoot;  // under a copy of the program root, or
    bool settings;       // the settings file, or
    bool results;        // the results file beside the task
    const char* said;    // what the run says (standard output or error)
    bool computes;       // the run calculates all the same (exit status 0)
  } cases[] = {
      {"results-pipe", false, nullptr, nullptr, false, true, "4640", false},
      {"results-folder", true, nullptr, nullptr, false, true, "4640", false},
      // The task carries its element: the catalogue stops no run.
      {"catalogue-pipe", false, "lmvael.dat", nullptr, false, false, "lmvael.dat", true},
      {"catalogue-folder", true, "lmvael.dat", nullptr, false, false, "lmvael.dat", true},
      {"template-pipe", false, "tvkhead.rtf", nullptr, false, false, "tvkhead.rtf", false},
      {"settings-pipe", false, nullptr, nullptr, true, false, nullptr, false},
      {"messages-pipe", false, nullptr, "90/HskError.txt", false, false, "HskError.txt", false},
      {"texts-pipe", false, nullptr, "90/hsktexte.rnd", false, false, "hsktexte.rnd", false},
      {"factors-pipe", false, nullptr, "90/oenorm.bwt", false, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("pipe-") + c.name);
    const std::string task = sampleTaskIn(folder);
    RunOptions options;
    fs::path target;
    if (c.inData) {
      // The program copies its catalogue and templates into the data folder
      // only when they are missing: a pipe there is what it meets.
      target = folder / "daten" / c.inData;
    } else if (c.inRoot) {
      target = programrun::programCopy(folder, options, root) / c.inRoot;
    } else if (c.settings) {
      target = folder / "Tornvik.conf";
      options.env.push_back({"LOMAVERA_SETTINGS", target.string()});
    } else {
      target = folder / "lmvaerge.dat";
    }
    if (c.folderInstead) {
      fs::remove_all(target);
      fs::create_directories(target);
    } else {
      ASSERT_TRUE(makeFifo(target));
    }
    const ProgramRun r = calculate(task, folder, options, kPipeLimitMs);
    ASSERT_TRUE(r.finished) << "the run waited on " << target;
    EXPECT_GE(r.exitCode, 0) << r.err;
    if (c.said) {
      if (c.computes) {
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
      } else {
        EXPECT_NE(r.exitCode, 0) << r.out;
      }
      EXPECT_NE((r.out + r.err).find(c.said), std::string::npos) << r.out << r.err;
    }
    if (c.folderInstead) {
      EXPECT_TRUE(fs::is_directory(target));
    }
  }
}

// A run ended by a signal (a time limit sends SIGTERM) removes its viewer
// copy and pictures from the data folder and the unfinished report beside
// the task.
TEST(FrontDoor, RunEndedBySignalLeavesNoScratchFiles) {
  const fs::path folder = freshFolder("terminated");
  const std::string task = sampleTaskIn(folder);
  QProcess p;
  programrun::startProgram(p, task + "-c", folder);
  ASSERT_TRUE(p.waitForStarted());
  auto scratch = [&] {
    std::vector<std::string> left = programrun::scratchFiles(folder / "daten");
    if (fs::exists(folder / "beispiel.rtf.neu")) left.push_back("beispiel.rtf.neu");
    return left;
  };
  // Wait for the run's scratch files to appear, then end it.
  bool seen = false;
  for (int i = 0; i < 6000 && !seen && p.state() != QProcess::NotRunning; ++i) {
    seen = !scratch().empty();
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(seen) << "the run ended before it made a scratch file";
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
  const std::vector<std::string> left = scratch();
  EXPECT_TRUE(left.empty()) << left.front();
}

// A command line of more words than the task and its flag -- a stray word,
// or a task name with blanks not put in quotes -- that asks for "-c" is
// refused with its cause on standard error and status 1, and writes
// nothing. Before, "beispiel.lmv extra -c" opened the window (the flag was
// not the second word) and waited for good, and "beispiel.lmv -c extra"
// calculated beispiel and dropped the word without a sign.
TEST(FrontDoor, StrayWordsOnTheCommandLineAreRefused) {
  struct Line {
    std::string first;
    std::vector<std::string> more;
  };
  const std::vector<Line> lines = {{"beispiel.lmv", {"extra", "-c"}},
                                   {"Meine", {"Aufgabe.lmv", "-c"}},
                                   {"beispiel.lmv", {"-c", "extra"}},
                                   {"beispiel.lmv-c", {"extra"}}};
  for (const Line& line : lines) {
    std::string shown = line.first;
    for (const std::string& word : line.more) shown += " " + word;
    SCOPED_TRACE(shown);
    const fs::path folder = freshFolder("befehlszeile");
    const std::string task = sampleTaskIn(folder);
    const std::string before = testenv::readFile(task);
    RunOptions options;
    options.moreArguments = line.more;
    const ProgramRun r = programrun::runProgram(line.first, folder, kPipeLimitMs, options);
    ASSERT_TRUE(r.finished) << "the run waited";
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("Befehlszeile"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
    EXPECT_FALSE(fs::exists(folder / "beispiel.rtf"));
    EXPECT_EQ(testenv::readFile(task), before);
  }
}
