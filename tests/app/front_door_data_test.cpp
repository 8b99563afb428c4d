// The files around a batch run ("lomavera <task>-c") that hold a user's data
// or the program's own: a catalogue whose count does not match its lines, a
// results file that is another file under a second name, a report the user
// protected, the scratch files a killed run left behind, a text database
// overwritten with other bytes. A run names the file and what is wrong with
// it, changes none of these files, and a later run tidies up after a killed
// one without touching the files of a run that still lives.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/program_run.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::calculate;
using programrun::contains;
using programrun::freshFolder;
using programrun::ProgramRun;
using programrun::RunOptions;
using programrun::sampleTaskIn;
using programrun::scratchFiles;
using programrun::shippedCatalogue;

// Sets the time of last change of `path` an hour back.
void makeOld(const fs::path& path) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Runs `task` through "-c" and kills it outright (SIGKILL) while its scratch
// files are in the data folder; a run that ended on its own between the look
// and the kill is started again. The names it left, each made an hour old.
std::vector<std::string> scratchOfAKilledRun(const std::string& task, const fs::path& folder) {
  const fs::path data = folder / "daten";
  std::vector<std::string> left;
  for (int attempt = 1; attempt <= 5 && left.empty(); ++attempt) {
    QProcess p;
    programrun::startProgram(p, task + "-c", folder);
    EXPECT_TRUE(p.waitForStarted());
    bool seen = false;
    for (int i = 0; i < 6000 && !seen && p.state() != QProcess::NotRunning; ++i) {
      seen = !scratchFiles(data).empty();
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(seen) << "the run ended before it made a scratch file";
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    EXPECT_TRUE(p.waitForFinished(30000));
    left = scratchFiles(data);
  }
  for (const std::string& name : left) makeOld(data / name);
  return left;
}

}  // namespace

// A batch run never stops for the element catalogue: the task carries its
// element. Whatever line 1 gives (a count of 0 or below, a count above 100,
// a count the entry lines do not match, lines after the counted entries),
// the run computes the sample as with the shipped catalogue (exit 0, the
// same results line) and leaves the catalogue byte for byte as it found it.
// Standard error names the file and what was not read as the window's notice
// does: a catalogue cut short (also in the middle of its last entry, whose
// fields it lacks read as blanks) or counting more entries than it holds,
// lines after the counted entries; one that cannot be read (empty) is named
// with its line. Only a catalogue read whole says nothing. (A round before
// refused every one of these with exit 1, and a count of 0 had failed with
// errors 5500 to 5503: the page reading took the task's element away from
// an empty list. Then a batch run said nothing of a catalogue cut in half or
// counting 9 entries for its 8 lines, which the window tells.)
TEST(FrontDoorData, CatalogueWhoseCountDoesNotMatchItsLinesIsNamedAndKept) {
  const std::string shipped = shippedCatalogue();
  ASSERT_EQ(shipped.substr(0, 4), "  8\n");
  const std::string entries = shipped.substr(4);
  // The entries of line 2 to 6 (five of the eight).
  size_t fiveEnd = 4;
  for (int k = 0; k < 5; ++k) fiveEnd = shipped.find('\n', fiveEnd) + 1;
  const std::string appended = shipped + "Eigenes Element                      1.00  50.00 40.00  800.0  60.0\n";
  const programrun::CatalogueRun reference = programrun::calculateWithCatalogue("catalogue-shipped", shipped);
  ASSERT_TRUE(reference.written);
  ASSERT_EQ(reference.run.exitCode, 0) << reference.run.err;
  const std::string line = testenv::readFile((reference.folder / "lmvaerge.dat").string());
  ASSERT_EQ(line.size(), 111u);
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;  // named on standard error; nullptr: nothing said
  } cases[] = {
      {"one-line-appended", appended, "Zeile 10 nach den 8 gelesenen Elementen ist nicht gelesen"},
      {"count-0", "  0\n" + entries, "Zeilen 2 bis 9 sind nicht gelesen"},
      {"count-0-crlf", "  0\r\n", nullptr},
      {"count-negative", " -5\n" + entries, "Zeile 1 nennt die Anzahl -5, die Elementliste ist leer"},
      {"count-101", "101\n" + entries, "Zeile 1 nennt die Anzahl 101, die Datei enthält aber nur 8 Elemente"},
      {"count-9", "  9\n" + entries, "Zeile 1 nennt die Anzahl 9, die Datei enthält aber nur 8 Elemente"},
      {"count-9999", "9999\n" + entries, "Zeile 1 nennt die Anzahl 9999"},
      {"blank-count", "   \n" + entries, "Zeile 1 nennt die Anzahl 0, die Elementliste ist leer"},
      {"entries-missing", shipped.substr(0, fiveEnd), "Zeile 1 nennt die Anzahl 8, die Datei enthält aber nur 5"},
      {"entries-beyond-the-count", "  5\n" + entries, "Zeilen 7 bis 9 nach den 5 gelesenen Elementen"},
      {"empty", "", "Zeile 1"},
      // Cut in the middle of its fifth entry: the last entry without its
      // line end, shorter than an entry, reads as filled with blanks (it was
      // refused, "Zeile 6" on standard error, and the list stayed empty).
      {"cut-in-half", shipped.substr(0, 300), "Zeile 1 nennt die Anzahl 8, die Datei enthält aber nur 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const programrun::CatalogueRun run =
        programrun::calculateWithCatalogue(std::string("catalogue-") + c.name, c.bytes);
    ASSERT_TRUE(run.written);
    const std::string& catalogue = run.catalogue;
    const ProgramRun& r = run.run;
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(testenv::readFile(catalogue), c.bytes) << "the catalogue was rewritten";
    EXPECT_EQ(testenv::readFile((run.folder / "lmvaerge.dat").string()), line);
    if (c.line == nullptr) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_TRUE(contains(r.err, catalogue)) << r.err;
      EXPECT_TRUE(contains(r.err, c.line)) << r.err;
      // Said once, not again at the reading before the task.
      EXPECT_EQ(r.err.find(catalogue), r.err.rfind(catalogue)) << r.err;
    }
  }
}

// "lmvaerge.dat" in the working folder that is the task (a symbolic or a
// hard link), the report or the catalogue under a second name: the run
// refuses to append its line there, says so naming the file, and fails; the
// file stays as it was. Through a link to the task the line and a line end
// were appended to the task (5,560 bytes grew to 5,672) with exit 0.
TEST(FrontDoorData, ResultsFileThatIsAnotherFileOfTheRunIsRefused) {
  struct Case {
    const char* name;
    const char* target;  // relative to the task's folder
    bool symbolic;
  } cases[] = {
      {"task-symlink", "beispiel.lmv", true},
      {"task-hardlink", "beispiel.lmv", false},
      {"report-symlink", "beispiel.rtf", true},
      // The previous report under a second name: the run replaces the report
      // under a new inode, and the second name still leads to the old one
      // (the line was appended to the previous report's bytes, exit 0).
      {"report-hardlink", "beispiel.rtf", false},
      {"catalogue-symlink", "daten/lmvael.dat", true},
      {"catalogue-hardlink", "daten/lmvael.dat", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("results-") + c.name);
    const std::string task = sampleTaskIn(folder);
    ASSERT_TRUE(testenv::writeFile((folder / "daten" / "lmvael.dat").string(), shippedCatalogue()));
    ASSERT_TRUE(testenv::writeFile((folder / "beispiel.rtf").string(), "{\\rtf1 der vorige Bericht}\r\n"));
    const fs::path target = folder / c.target;
    const std::string before = testenv::readFile(target.string());
    const std::string taskBefore = testenv::readFile(task);
    if (c.symbolic)
      fs::create_symlink(c.target, folder / "lmvaerge.dat");
    else
      fs::create_hard_link(target, folder / "lmvaerge.dat");
    const ProgramRun r = calculate(task, folder);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_TRUE(contains(r.out, "Fehler 4646 ")) << r.out;
    EXPECT_TRUE(contains(r.out, "lmvaerge.dat")) << r.out;
    EXPECT_EQ(testenv::readFile(task), taskBefore) << "the line was appended to the task";
    const std::string after = testenv::readFile(target.string());
    if (std::string(c.target) != "beispiel.rtf") {
      EXPECT_EQ(after, before) << "the line was appended to " << c.target;
    } else {
      // The run's own report replaced the previous one; it ends the document.
      ASSERT_GE(after.size(), 3u);
      EXPECT_EQ(after.substr(after.size() - 3), "}\r\n") << "the line was appended to the report";
    }
    EXPECT_EQ(fs::is_symlink(folder / "lmvaerge.dat"), c.symbolic);
    if (!c.symbolic) {
      EXPECT_EQ(testenv::readFile((folder / "lmvaerge.dat").string()), before);
    }
  }
}

// The message catalogue (90/HskError.txt in the program root) emptied, cut
// in half, cut just after the header of warning 21, or without the entry of
// warning 21: the layered example, whose bearing check fails, cannot say
// "Warnung 21". The run names the catalogue and fails; it ended with exit 0
// and its results line, without the warning on standard output.
TEST(FrontDoorData, DamagedMessageCatalogueFailsTheRunWithItsName) {
  const std::string shipped = testenv::readFile((testenv::dataDir() + "90/HskError.txt"));
  const size_t entry21 = shipped.find("\n[0021]");
  ASSERT_NE(entry21, std::string::npos);
  const size_t afterHeader21 = shipped.find('\n', entry21 + 1) + 1;
  const size_t entry22 = shipped.find("\n[", afterHeader21);
  ASSERT_NE(entry22, std::string::npos);
  struct Case {
    const char* name;
    std::string bytes;
    const char* said;
  } cases[] = {
      {"emptied", "", "ist leer"},
      {"cut-in-half", shipped.substr(0, shipped.size() / 2), "mitten in einem Eintrag"},
      {"cut-after-header-21", shipped.substr(0, afterHeader21), "Unbekannte Fehlernummer. (00"},
      {"entry-21-missing", shipped.substr(0, entry21) + shipped.substr(entry22), "keinen Eintrag mit dieser Nummer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("message-catalogue-") + c.name);
    fs::create_directories(folder / "daten");
    const fs::path task = folder / "schichten.lmv";
    fs::copy_file(testenv::sourceDir() + "examples/schichten-grundwasser-lasten.lmv", task);
    RunOptions options;
    const fs::path catalogue = programrun::programCopy(folder, options, testenv::dataDir()) / "90" / "HskError.txt";
    ASSERT_TRUE(testenv::writeFile(catalogue.string(), c.bytes));
    const ProgramRun r = calculate(task.string(), folder, options);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_TRUE(contains(r.err, catalogue.string())) << r.err;
    EXPECT_TRUE(contains(r.err, c.said)) << r.err;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
  }
}

// A report the user protected (no write permission bit, mode 444) in a
// folder the run may write is left as it is, and the run says so and fails.
// It was replaced without a word (the rename needs the folder's permission
// only). Judged by the mode, so the rule holds for the owner and root too.
TEST(FrontDoorData, WriteProtectedReportIsLeftAlone) {
  const fs::path folder = freshFolder("report-protected");
  const std::string task = sampleTaskIn(folder);
  const fs::path report = folder / "beispiel.rtf";
  const std::string previous = "{\\rtf1 der geschützte Bericht}\r\n";
  ASSERT_TRUE(testenv::writeFile(report.string(), previous));
  ASSERT_EQ(::chmod(report.c_str(), 0444), 0);
  const ProgramRun r = calculate(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_EQ(testenv::readFile(report.string()), previous);
  struct stat st {};
  ASSERT_EQ(::stat(report.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_TRUE(contains(r.err, report.string())) << r.err;
  EXPECT_TRUE(contains(r.err, "schreibgesch")) << r.err;
  EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
  EXPECT_FALSE(fs::exists(folder / "beispiel.rtf.neu"));
  // Writable again, the report is written.
  ASSERT_EQ(::chmod(report.c_str(), 0644), 0);
  const ProgramRun again = calculate(task, folder);
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(testenv::readFile(report.string()), previous);
}

// A run killed outright (SIGKILL) cannot remove its scratch files from the
// data folder; the next run removes them (they stayed for ever). The files
// of a run that still lives stay: one held locked, as a live run holds its
// own, and one made a moment ago, which its run may not have locked yet;
// so does a file of another name.
TEST(FrontDoorData, ScratchFilesOfAKilledRunAreRemovedByTheNextRun) {
  const fs::path folder = freshFolder("killed");
  const std::string task = sampleTaskIn(folder);
  const fs::path data = folder / "daten";
  // Killed while its scratch files are there.
  const std::vector<std::string> left = scratchOfAKilledRun(task, folder);
  ASSERT_FALSE(left.empty());

  // A live run's scratch file: locked by this process, and old.
  const fs::path live = data / "lmva-11111111.tmp";
  const int liveFd = ::open(live.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(liveFd, 0);
  ASSERT_EQ(::flock(liveFd, LOCK_EX | LOCK_NB), 0);
  makeOld(live);
  // A viewer copy of a live run with its picture, locked and old.
  const fs::path liveViewer = data / "LMVA-11111111.rtf";
  const int viewerFd = ::open(liveViewer.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(viewerFd, 0);
  ASSERT_EQ(::flock(viewerFd, LOCK_EX | LOCK_NB), 0);
  makeOld(liveViewer);
  ASSERT_TRUE(testenv::writeFile((data / "LMVA-11111111.wmf").string(), "Bild"));
  makeOld(data / "LMVA-11111111.wmf");
  // Made a moment ago, not locked yet.
  ASSERT_TRUE(testenv::writeFile((data / "lmva-22222222.tmp").string(), ""));
  // Not a scratch file's name.
  ASSERT_TRUE(testenv::writeFile((data / "lmva-notes.tmp").string(), "meins"));
  makeOld(data / "lmva-notes.tmp");
  // The picture of a viewer copy that is gone.
  ASSERT_TRUE(testenv::writeFile((data / "LMVAb-33333333.wmf").string(), "Bild"));
  // A viewer copy and its picture that nobody holds.
  for (const char* name : {"LMVA-44444444.rtf", "LMVA-44444444.wmf"}) {
    ASSERT_TRUE(testenv::writeFile((data / name).string(), "{\\rtf1}"));
    makeOld(data / name);
  }

  const ProgramRun r = calculate(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(data / name)) << name << " of the killed run";
  for (const char* gone : {"LMVAb-33333333.wmf", "LMVA-44444444.rtf", "LMVA-44444444.wmf"})
    EXPECT_FALSE(fs::exists(data / gone)) << gone;
  for (const char* kept : {"lmva-11111111.tmp", "LMVA-11111111.rtf", "LMVA-11111111.wmf", "lmva-22222222.tmp",
                           "lmva-notes.tmp"})
    EXPECT_TRUE(fs::exists(data / kept)) << kept;
  ::close(liveFd);
  ::close(viewerFd);
}

// The next run tidies up after a killed one whatever it then does: one that
// cannot read its task (an empty file, a file that is no task) removes the
// slip-circle file and the viewer copy of the killed run as a run that
// calculates does. (The slip-circle files "lmva-*.tmp" were removed only by
// a run that got past the input check and opened its own, the viewer copies
// only by one that wrote a report: a series of runs of refused tasks left
// them for good.)
TEST(FrontDoorData, ScratchFilesOfAKilledRunGoWhateverTheNextRunDoes) {
  struct Case {
    const char* name;
    std::string taskBytes;  // the next run's task
  } cases[] = {
      {"task-empty", ""},
      {"task-not-a-task", "keine Aufgabe\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("killed-then-") + c.name);
    const std::string task = sampleTaskIn(folder);
    const fs::path data = folder / "daten";
    const std::vector<std::string> left = scratchOfAKilledRun(task, folder);
    ASSERT_FALSE(left.empty());
    // The killed run's own slip-circle file, made before its report began.
    bool slipCircles = false;
    for (const std::string& name : left) slipCircles = slipCircles || name.rfind("lmva-", 0) == 0;
    if (!slipCircles) {
      ASSERT_TRUE(testenv::writeFile((data / "lmva-0badf00d.tmp").string(), ""));
      makeOld(data / "lmva-0badf00d.tmp");
    }
    const std::string next = (folder / "naechste.lmv").string();
    ASSERT_TRUE(testenv::writeFile(next, c.taskBytes));
    const ProgramRun r = calculate(next, folder);
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0) << r.out << r.err;
    const std::vector<std::string> after = scratchFiles(data);
    EXPECT_TRUE(after.empty()) << after.front();
  }
}

// A text database replaced by random bytes of its size: the records the
// report uses hold no text, so the run names the file and fails instead of
// writing them into the report (it ended with exit 0 and no word).
TEST(FrontDoorData, TextDatabaseOfRandomBytesEndsTheRunWithItsName) {
  const fs::path folder = freshFolder("texts-random");
  const std::string task = sampleTaskIn(folder);
  RunOptions options;
  const fs::path texts = programrun::programCopy(folder, options, testenv::dataDir()) / "90" / "hsktexte.rnd";
  const auto size = fs::file_size(texts);
  std::mt19937 random(52);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  ASSERT_TRUE(testenv::writeFile(texts.string(), bytes));
  const ProgramRun r = calculate(task, folder, options);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_TRUE(contains(r.err, "hsktexte.rnd ist besch")) << r.err;
  EXPECT_TRUE(contains(r.err, "keinen Text")) << r.err;
  EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
}
