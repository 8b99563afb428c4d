// What a batch run ("lomavera <task>-c", the program as a child process) says
// when a file it needs cannot be opened, read or written: the message names
// the file and the cause the system gave, never a guess that sends the user
// the wrong way ("kann nicht beschrieben werden. Sie wird möglicherweise
// gerade bearbeitet", "mit einem Textprogramm geöffnet", "im Programmpfad
// nicht gefunden", "keine lesbare Aufgabendatei" for every kind of task
// file). Every case ends with a non-zero status and leaves the task (and a
// previous report) as it was.
//
// Tests run as root in CI: a case that needs permission bits to bind runs
// the program without the capabilities that pass over them, and a read-only
// medium is a read-only bind mount in the run's own mount namespace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::freshFolder;
using programrun::ProgramRun;
using programrun::RunOptions;

constexpr int kRunLimitMs = 120000;

std::string exampleFileMessages(const std::string& name) { return testenv::sourceDir() + "examples/" + name; }

// A folder with a copy of the sample task and an empty data folder.
struct Place {
  fs::path folder;
  fs::path task;  // the task the run is given
  fs::path report() const { return folder / "beispiel.rtf"; }
};

Place placeFor(const std::string& name) {
  Place p;
  p.folder = freshFolder("messages-" + name);
  fs::create_directories(p.folder / "daten");
  p.task = p.folder / "beispiel.lmv";
  fs::copy_file(exampleFileMessages("beispiel.lmv"), p.task);
  return p;
}

ProgramRun calculateFileMessages(const Place& p, const RunOptions& options = {}) {
  return programrun::runProgram(p.task.string() + "-c", p.folder, kRunLimitMs, options);
}

// One case: what is put in the way, how the run is started, and what its
// standard error must hold (the file's name is checked besides).
struct Case {
  const char* name;
  std::function<void(Place&, RunOptions&)> arrange;
  std::vector<std::string> said;
  bool needsPermissionBits = false;
};

// The folder of case `c` with the files it arranges there, and the run's
// options it sets (`options`, which the case starts from the defaults).
Place arrangedPlace(const Case& c, RunOptions& options) {
  Place p = placeFor(c.name);
  options.permissionBitsBind = c.needsPermissionBits;
  c.arrange(p, options);
  return p;
}

// Runs each case in a folder of its own: a non-zero status, the task as it
// was, a previous report as it was, and every text of `said` on standard
// error, none of the guesses.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    Place p = arrangedPlace(c, options);
    std::error_code ec;
    const bool taskThere = fs::is_regular_file(p.task, ec);
    const std::string task = taskThere ? testenv::readFile(p.task.string()) : std::string();
    const std::string report = fs::is_regular_file(p.report(), ec) ? testenv::readFile(p.report().string()) : "";
    const ProgramRun r = calculateFileMessages(p, options);
    ASSERT_TRUE(r.finished);
    ASSERT_NE(r.exitCode, programrun::kSetupRefused) << "the child could not be set up";
    EXPECT_NE(r.exitCode, 0) << r.out;
    for (const std::string& text : c.said) EXPECT_NE(r.err.find(text), std::string::npos) << text << "\n" << r.err;
    // The box's title: a file that cannot be opened, or one that cannot be
    // written to its end or put in its place.
    EXPECT_TRUE(r.err.find("Fehler beim Öffnen der Datei") != std::string::npos ||
                r.err.find("Dateifehler") != std::string::npos)
        << r.err;
    for (const char* guess : {"möglicherweise gerade bearbeitet", "Textprogramm", "Programmpfad", "öffenen"})
      EXPECT_EQ(r.err.find(guess), std::string::npos) << r.err;
    if (taskThere) {
      EXPECT_EQ(testenv::readFile(p.task.string()), task);
    }
    if (!report.empty()) {
      EXPECT_EQ(testenv::readFile(p.report().string()), report);
    }
    fs::permissions(p.folder, fs::perms::owner_all, fs::perm_options::replace);
  }
}

// A good report of an earlier run beside the task.
void earlierReport(Place& p) {
  const ProgramRun good = calculateFileMessages(p);
  ASSERT_EQ(good.exitCode, 0) << good.err;
}

}  // namespace

// Every way a task fails to open says which: what stands under the name
// instead of a regular file, a loop of links, a file without read
// permission, an empty file, one cut short, one that holds no task.
TEST(FileMessages, ATaskThatCannotBeReadSaysWhy) {
  const std::string bytes = testenv::readFile(exampleFileMessages("beispiel.lmv"));
  ASSERT_GT(bytes.size(), 4000u);
  const auto other = [](const char* name, std::function<void(const fs::path&)> make) {
    return [name, make](Place& p, RunOptions&) {
      p.task = p.folder / name;
      make(p.task);
    };
  };
  std::vector<Case> cases = {
      {"folder", other("ordner.lmv", [](const fs::path& t) { fs::create_directory(t); }),
       {"ordner.lmv ist keine gewöhnliche Datei, sondern ein Ordner."}},
      {"pipe", other("pipe.lmv", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0644), 0); }),
       {"pipe.lmv ist keine gewöhnliche Datei, sondern eine benannte Pipe."}},
      {"device", other("geraet.lmv", [](const fs::path& t) { fs::create_symlink("/dev/zero", t); }),
       {"geraet.lmv ist keine gewöhnliche Datei, sondern ein Gerät."}},
      {"loop", other("kreis.lmv", [](const fs::path& t) { fs::create_symlink("kreis.lmv", t); }),
       {"kreis.lmv kann nicht geöffnet werden: zu viele Ebenen von Verweisen"}},
      {"missing", other("fehlt.lmv", [](const fs::path&) {}), {"fehlt.lmv ist nicht vorhanden."}},
      {"empty", other("leer.lmv", [](const fs::path& t) { testenv::writeFile(t.string(), ""); }),
       {"leer.lmv ist keine lesbare Aufgabendatei: sie ist leer"}},
      {"half",
       other("halb.lmv", [&bytes](const fs::path& t) { testenv::writeFile(t.string(), bytes.substr(0, 2000)); }),
       {"halb.lmv ist keine lesbare Aufgabendatei: sie ist zu kurz und endet nach 2000 Bytes"}},
      {"no-task",
       other("text.lmv",
             [](const fs::path& t) { testenv::writeFile(t.string(), std::string(5000, 'x') + "\n"); }),
       {"text.lmv ist keine lesbare Aufgabendatei: ihr Inhalt hat nicht den Aufbau einer Aufgabe"}},
  };
  runCases(cases);
}

// A task the user may not read, and a report that cannot be written in a
// folder without write permission: the run is held to the permission bits
// as any user is, also when the test runs as root.
TEST(FileMessages, PermissionsNameTheFileAndTheFolder) {
  RunOptions probe;
  probe.permissionBitsBind = true;
  const std::string refusal = programrun::setupRefusal(probe);
  if (!refusal.empty()) GTEST_SKIP() << refusal;
  std::vector<Case> cases = {
      {"unreadable-task",
       [](Place& p, RunOptions&) { fs::permissions(p.task, fs::perms::none, fs::perm_options::replace); },
       {"beispiel.lmv kann nicht gelesen werden: keine Berechtigung."},
       true},
      {"read-only-folder",
       [](Place& p, RunOptions&) {
         fs::permissions(p.folder, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
       },
       {"beispiel.rtf mit den Angaben und Ergebnissen kann nicht beschrieben werden: im Ordner ",
        "messages-read-only-folder darf nicht geschrieben werden (keine Berechtigung)."},
       true},
      // A folder with the sticky bit (as /tmp) whose previous report belongs
      // to another user: only that user may replace it.
      {"sticky-folder",
       [](Place& p, RunOptions&) {
         earlierReport(p);
         ASSERT_EQ(::chown(p.report().c_str(), 65534, 65534), 0) << "the test needs root to give a file away";
         ASSERT_EQ(::chown(p.folder.c_str(), 65534, 65534), 0);
         ASSERT_EQ(::chmod(p.folder.c_str(), 01777), 0);
       },
       {"Der Bericht ", "beispiel.rtf kann nicht durch den neuen ersetzt werden: der Ordner ",
        "hat das Sticky-Bit, und die Datei gehört einem anderen Benutzer",
        ". Der vorige Bericht bleibt erhalten."},
       true},
  };
  if (::geteuid() != 0) cases.pop_back();  // only root can give the report to another user
  runCases(cases);
}

// A skip names the step of a read-only bind mount the machine refused, whole
// as it stands on the list of reasons a test may skip for (scripts/check-skips
// compares the whole reason): inside a chroot it is making the mounts
// private, since "/" is no mount point there.
TEST(FileMessages, EveryRefusedMountStepIsANamedSkipReason) {
  std::vector<std::string> listed;
  std::string line;
  std::istringstream in(testenv::readFile(testenv::sourceDir() + "/tests/support/skip-reasons.txt"));
  while (std::getline(in, line)) listed.push_back(line);
  const auto onList = [&](const std::string& reason) {
    return std::find(listed.begin(), listed.end(), reason) != listed.end();
  };
  std::vector<std::string> reasons{programrun::kPermissionOverrideRefusal};
  for (const programrun::BindStep step : {programrun::kNamespaceRefused, programrun::kRootIsNoMountPoint,
                                          programrun::kPrivateRefused, programrun::kBindRefused,
                                          programrun::kReadOnlyRefused})
    reasons.push_back(programrun::bindRefusal(step));
  for (const std::string& reason : reasons) EXPECT_TRUE(onList(reason)) << reason;
  EXPECT_NE(programrun::bindRefusal(programrun::kRootIsNoMountPoint).find("\"/\" is no mount point"),
            std::string::npos);
  EXPECT_TRUE(programrun::bindRefusal(programrun::kBound).empty());
}

// The task on a read-only medium (the run's data folder and working folder
// are elsewhere): its report cannot be written beside it.
TEST(FileMessages, AReadOnlyMediumIsNamed) {
  // The task in a folder of its own, which the run sees read-only.
  const auto onMedium = [](Place& p, RunOptions& o) {
    const fs::path medium = p.folder / "medium";
    fs::create_directory(medium);
    fs::rename(p.task, medium / "beispiel.lmv");
    p.task = medium / "beispiel.lmv";
    o.readOnlyFolder = medium.string();
  };
  Place probe = placeFor("read-only-medium");
  RunOptions options;
  onMedium(probe, options);
  const std::string refusal = programrun::setupRefusal(options);
  if (!refusal.empty()) GTEST_SKIP() << refusal;
  runCases({{"read-only-medium", onMedium,
             {"medium/beispiel.rtf mit den Angaben und Ergebnissen kann nicht beschrieben werden: der Ordner ",
              "medium liegt auf einem schreibgeschützten Datenträger (das Dateisystem ist schreibgeschützt)."}}});
}

// What stands under the report's name: a folder, the task itself through a
// symbolic or a hard link; and the report of the same task held by another
// run at this moment.
TEST(FileMessages, AReportThatCannotTakeItsPlaceSaysWhy) {
  int held = -1;
  std::vector<Case> cases = {
      {"report-folder", [](Place& p, RunOptions&) { fs::create_directory(p.report()); },
       {"beispiel.rtf mit den Angaben und Ergebnissen kann nicht beschrieben werden: sie ist keine gewöhnliche "
        "Datei, sondern ein Ordner."}},
      {"report-symlink", [](Place& p, RunOptions&) { fs::create_symlink("beispiel.lmv", p.report()); },
       {"Die Word-Datei ", "beispiel.rtf ist die Aufgabe selbst (ein symbolischer Verweis auf die Aufgabendatei ",
        "beispiel.lmv) und wird nicht überschrieben."}},
      {"report-hardlink", [](Place& p, RunOptions&) { fs::create_hard_link(p.task, p.report()); },
       {"beispiel.rtf ist die Aufgabe selbst (ein zweiter Name, ein harter Verweis, der Aufgabendatei ",
        "beispiel.lmv) und wird nicht überschrieben."}},
      // Another run holds the new report it writes beside the report; the
      // test holds it as that run does.
      {"held-by-another-run",
       [&held](Place& p, RunOptions&) {
         earlierReport(p);
         const std::string partial = p.report().string() + ".neu";
         held = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
         ASSERT_GE(held, 0);
         ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
       },
       {"beispiel.rtf wird gerade von einem anderen Lauf des Programms mit derselben Aufgabe geschrieben (er "
        "hält ihre neue Fassung ",
        "beispiel.rtf.neu). Bitte warten, bis er endet, und die Aufgabe dann erneut berechnen."}},
  };
  runCases(cases);
  ASSERT_GE(held, 0);
  // The other run's file stays for it.
  EXPECT_TRUE(fs::exists(testenv::tempPath("messages-held-by-another-run/beispiel.rtf.neu")));
  ::close(held);
}

// A previous report the user made immutable (chattr +i) cannot be replaced:
// the message says so instead of a word processor holding it.
TEST(FileMessages, AnImmutableReportIsNamed) {
  Place p = placeFor("immutable-report");
  earlierReport(p);
  const int fd = ::open(p.report().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int flags = 0;
  const bool got = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags |= FS_IMMUTABLE_FL;
  const bool set = got && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  const int cause = errno;
  if (!set) {
    ::close(fd);
    if (cause == EPERM)
      GTEST_SKIP() << "no file can be made immutable here (the test lacks CAP_LINUX_IMMUTABLE)";
    GTEST_SKIP() << "the file system of the test's folder has no immutable attribute (" << std::strerror(cause) << ")";
  }
  const std::string report = testenv::readFile(p.report().string());
  const std::string task = testenv::readFile(p.task.string());
  const ProgramRun r = calculateFileMessages(p);
  flags &= ~FS_IMMUTABLE_FL;
  ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  ::close(fd);
  ASSERT_TRUE(r.finished);
  EXPECT_NE(r.exitCode, 0) << r.out;
  EXPECT_NE(r.err.find("beispiel.rtf kann nicht durch den neuen ersetzt werden: die Datei ist unveränderlich"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("Textprogramm"), std::string::npos) << r.err;
  EXPECT_EQ(testenv::readFile(p.report().string()), report);
  EXPECT_EQ(testenv::readFile(p.task.string()), task);
  EXPECT_FALSE(fs::exists(p.report().string() + ".neu"));
}

// A data folder path that names a regular file: the catalogue in it cannot
// be reached, and the message says that the folder is a file.
TEST(FileMessages, ADataFolderThatIsAFileIsNamed) {
  Place p = placeFor("data-folder-file");
  const fs::path data = p.folder / "daten-datei";
  ASSERT_TRUE(testenv::writeFile(data.string(), "keine Daten\n"));
  RunOptions options;
  options.env.push_back({"LOMAVERA_DATA_DIR", data.string()});
  const std::string task = testenv::readFile(p.task.string());
  const ProgramRun r = calculateFileMessages(p, options);
  ASSERT_TRUE(r.finished);
  EXPECT_NE(r.exitCode, 0) << r.out;
  EXPECT_NE(r.err.find("daten-datei/lmvael.dat kann nicht erreicht werden: " + data.string() +
                       " ist kein Ordner, sondern eine Datei."),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("Programmpfad"), std::string::npos) << r.err;
  EXPECT_EQ(testenv::readFile(data.string()), "keine Daten\n");
  EXPECT_EQ(testenv::readFile(p.task.string()), task);
}

// The results file "lmvaerge.dat" in the working folder that cannot take the
// line: the message names the file and the cause, where all of them said
// "Bitte Schreibrechte und Speicherplatz prüfen". Message 4640 still stands
// on standard output for a script. A results file the user protected (mode
// 444) is refused for every user, root too (root had the line appended); it
// keeps its bytes.
TEST(FileMessages, AResultsFileThatCannotTakeTheLineSaysWhy) {
  const auto results = [](const Place& p) { return p.folder / "lmvaerge.dat"; };
  std::vector<Case> cases = {
      {"results-folder", [&](Place& p, RunOptions&) { fs::create_directory(results(p)); },
       {"lmvaerge.dat angehängt werden: sie ist keine gewöhnliche Datei, sondern ein Ordner."}},
      {"results-pipe", [&](Place& p, RunOptions&) { ASSERT_EQ(::mkfifo(results(p).c_str(), 0644), 0); },
       {"lmvaerge.dat angehängt werden: sie ist keine gewöhnliche Datei, sondern eine benannte Pipe."}},
      {"results-dangling-link",
       [&](Place& p, RunOptions&) { fs::create_symlink("fehlt/lmvaerge.dat", results(p)); },
       {"lmvaerge.dat angehängt werden: sie ist ein Verweis auf fehlt/lmvaerge.dat, das nicht vorhanden ist."}},
      {"results-protected",
       [&](Place& p, RunOptions&) {
         ASSERT_TRUE(testenv::writeFile(results(p).string(), "eine frühere Zeile\n"));
         ASSERT_EQ(::chmod(results(p).c_str(), 0444), 0);
       },
       {"lmvaerge.dat angehängt werden: sie ist schreibgeschützt (sie hat keine Schreibberechtigung)"}},
  };
  RunOptions probe;
  probe.permissionBitsBind = true;
  if (programrun::setupRefusal(probe).empty()) {
    // The working folder read-only; the task and its report in a folder of
    // their own that the run may write.
    cases.push_back({"results-read-only-folder",
                     [](Place& p, RunOptions&) {
                       fs::create_directory(p.folder / "aufgabe");
                       fs::rename(p.task, p.folder / "aufgabe" / "beispiel.lmv");
                       p.task = p.folder / "aufgabe" / "beispiel.lmv";
                       fs::permissions(p.folder, fs::perms::owner_read | fs::perms::owner_exec,
                                       fs::perm_options::replace);
                     },
                     {"lmvaerge.dat angehängt werden: im Ordner ",
                      "darf nicht geschrieben werden (keine Berechtigung)."},
                     true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    Place p = arrangedPlace(c, options);
    const std::string task = testenv::readFile(p.task.string());
    const ProgramRun r = calculateFileMessages(p, options);
    fs::permissions(p.folder, fs::perms::owner_all, fs::perm_options::replace);
    ASSERT_TRUE(r.finished);
    ASSERT_NE(r.exitCode, programrun::kSetupRefused) << "the child could not be set up";
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    for (const std::string& text : c.said) EXPECT_NE(r.err.find(text), std::string::npos) << text << "\n" << r.err;
    EXPECT_NE(r.err.find((p.folder / "lmvaerge.dat").string()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Schreibrechte und Speicherplatz"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Fehler 4640 "), std::string::npos) << r.out;
    EXPECT_EQ(testenv::readFile(p.task.string()), task);
    std::error_code ec;
    if (fs::is_regular_file(results(p), ec)) {
      EXPECT_EQ(testenv::readFile(results(p).string()), "eine frühere Zeile\n");
      struct stat st {};
      ASSERT_EQ(::stat(results(p).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0444u);
    }
  }
}
