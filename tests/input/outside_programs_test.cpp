// The report commands that start an outside program, through the program's
// real start-up and main loop: the toolbar button "word", "Eingaben/
// Ergebnisse drucken", "Kopfzeilen" and "Fußzeilen" reach the recording
// launcher with the program and the argument list the settings and the
// desktop's association give; the report path of a task named with blanks,
// quotes, ";" and "$" arrives as one argument; printing before any
// calculation and a program that does not start give their boxes.
// test-timeout: 120
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "input/program_routines.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/menus.h"
#include "kit/gui/sys_command.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "kit/settings/registry.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "report/outside_programs.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "support/test_env.h"
#include "views/system_view.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

struct Launch {
  std::string program;
  Args arguments;
};

struct Box {
  std::string caption;  // UTF-8
  std::string text;     // UTF-8
};

// A task name with what a shell would take apart: blanks, quotes, ";", "$".
const char* const kHostileStem = "Mauer 1 \"Sued\"; $HOME `id` 'x'";

class OutsidePrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testenv::tempDir()) / "outside";
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "config");
    fs::create_directories(folder_ / "data" / "applications");
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
      const char* old = std::getenv(v);
      saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
    }
    // No association unless a test writes one; the system's type list stays.
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (folder_ / "etc").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", "/usr/share", 1);

    ASSERT_TRUE(installProgram());
    previousBox_ = gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes_.push_back({cp1252::toUtf8(r.caption), cp1252::toUtf8(r.text)});
      return gui::kAnswerNo;
    });
    previousLauncher_ = gui::setSysCommandLauncher([this](const std::string& p, const Args& a) {
      launches_.push_back({p, a});
      return launchAnswer_;
    });
    setSetting("RtfCommand", "0");
    setSetting("RtfOpen", "");
    setSetting("RtfPrnt", "");
    CallbackWidgetIds = CallbackWidgetIdsRecord{};
    WidgetIds = WidgetIdsRecord{};
    PageWidgetIds = PageWidgetIdsRecord{};
  }

  void TearDown() override {
    gui::flushCallbackQueue();
    gui::setSysCommandLauncher(previousLauncher_);
    gui::setBoxHandler(previousBox_);
    gui::setFileBrowserHandler({});
    gui::closeMenu();
    inputHandlers = InputHandlerTable{};
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

  static void setSetting(const char* name, const std::string& value) {
    ASSERT_EQ(gfx::createRegistryValue(0, "software\\Tornvik", name, value), 0);
  }

  // Starts the program as a user would, with `argument` on the command line,
  // and runs the passes of start-up (the command line, the layout).
  void startProgram(const std::string& argument) {
    startUpMainProgram(argument);
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    runMainLoopPass();
    runMainLoopPass();
    // A first start sizes the window to the screen: its layout pass too.
    for (int guard = 0; guard < 10 && gui::pendingActions() > 0; ++guard) runMainLoopPass();
    boxes_.clear();
    launches_.clear();
  }

  // A copy of the first sample task under the hostile name; the program
  // opened on it. Returns the report path the commands must name.
  std::string openHostileTask() {
    const fs::path task = folder_ / (std::string(kHostileStem) + ".lmv");
    fs::copy_file(fs::path(testenv::sourceDir()) / "examples" / "beispiel.lmv", task,
                  fs::copy_options::overwrite_existing);
    startProgram(task.string());
    EXPECT_EQ(std::string(TaskPaths.taskPath.trimmed()), task.string());
    return (folder_ / (std::string(kHostileStem) + ".rtf")).string();
  }

  void post(int value) {
    ASSERT_NE(value, 0);
    gui::postCallbackWithState(value, gui::ActionState{});
    runMainLoopPass();
  }
  void showReport() { post(CallbackWidgetIds.wordIcon + kSelectOffset); }
  void printReport() { post(CallbackWidgetIds.printResultsEntry); }

  void writeAssociation(const std::string& exec) {
    ASSERT_TRUE(testenv::writeFile((folder_ / "data" / "applications" / "textprogramm.desktop").string(),
                                   "[Desktop Entry]\nType=Application\nName=Text\nExec=" + exec + "\n"));
    ASSERT_TRUE(testenv::writeFile((folder_ / "config" / "mimeapps.list").string(),
                                   "[Default Applications]\napplication/rtf=textprogramm.desktop;\n"
                                   "text/rtf=textprogramm.desktop;\n"));
  }

  fs::path folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  gui::BoxHandler previousBox_;
  gui::SysCommandLauncher previousLauncher_;
  std::vector<Box> boxes_;
  std::vector<Launch> launches_;
  bool launchAnswer_ = true;
};

TEST_F(OutsidePrograms, PrintingOrShowingBeforeAnyCalculationShowsTheErrorBox) {
  openHostileTask();
  ASSERT_EQ(MessageLog.resultsWritten, 0);
  printReport();
  showReport();
  post(CallbackWidgetIds.printResultsIcon + kSelectOffset);
  ASSERT_EQ(boxes_.size(), 3u);
  for (const Box& b : boxes_) {
    EXPECT_EQ(b.caption, "Fehler beim Word-Aufruf");
    EXPECT_NE(b.text.find("Die gewünschte Datei ist nicht verfügbar."), std::string::npos);
  }
  EXPECT_TRUE(launches_.empty());
}

TEST_F(OutsidePrograms, TheRealStartHandsTheProgramItsArgumentsUnchanged) {
  // A stub program that writes each argument followed by NUL; no shell
  // stands between the program and it, so nothing in the path is expanded.
  const std::string out = (folder_ / "stub-args.bin").string();
  const std::string stub = (folder_ / "stub.sh").string();
  ASSERT_TRUE(testenv::writeFile(stub, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + out +
                                           ".part\"\nmv \"" + out + ".part\" \"" + out + "\"\n"));
  ::chmod(stub.c_str(), 0755);
  setSetting("RtfCommand", "1");
  setSetting("RtfOpen", stub + " --read %1");
  const std::string report = openHostileTask();
  MessageLog.resultsWritten = 1;
  gui::setSysCommandLauncher({});
  showReport();
  std::string bytes;
  for (int i = 0; i < 200 && bytes.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    bytes = testenv::readFile(out);
  }
  EXPECT_EQ(bytes, std::string("--read") + '\0' + report + '\0');
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(OutsidePrograms, PrintingWithNoOpenTaskDoesNothing) {
  startProgram("");
  printReport();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(launches_.empty());
}

TEST_F(OutsidePrograms, TheUsersCommandsGetTheHostileReportPathAsOneArgument) {
  setSetting("RtfCommand", "1");
  setSetting("RtfOpen", "myviewer --read %1 --end");
  setSetting("RtfPrnt", "lp -d \"Drucker im Buero\"");
  const std::string report = openHostileTask();
  MessageLog.resultsWritten = 1;  // as after a calculation that wrote the report
  showReport();
  printReport();
  ASSERT_EQ(launches_.size(), 2u);
  EXPECT_EQ(launches_[0].program, "myviewer");
  EXPECT_EQ(launches_[0].arguments, (Args{"--read", report, "--end"}));
  EXPECT_EQ(launches_[1].program, "lp");
  EXPECT_EQ(launches_[1].arguments, (Args{"-d", "Drucker im Buero", report}));
  EXPECT_EQ(std::string(RegistryFolders.rtfOpenCommand.trimmed()), "myviewer --read %1 --end");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(OutsidePrograms, TheDesktopsOfficeWriterOpensAndPrints) {
  writeAssociation("libreoffice --writer %U");
  const std::string report = openHostileTask();
  MessageLog.resultsWritten = 1;
  showReport();
  printReport();
  ASSERT_EQ(launches_.size(), 2u);
  EXPECT_EQ(launches_[0].program, "libreoffice");
  EXPECT_EQ(launches_[0].arguments, (Args{"--writer", report}));
  EXPECT_EQ(launches_[1].program, "libreoffice");
  EXPECT_EQ(launches_[1].arguments, (Args{"--writer", "-p", report}));
}

TEST_F(OutsidePrograms, WithoutAssociationTheDesktopOpenerShowsAndPrintingAsksForAProgram) {
  const std::string report = openHostileTask();
  MessageLog.resultsWritten = 1;
  showReport();
  ASSERT_EQ(launches_.size(), 1u);
  EXPECT_EQ(launches_[0].program, "xdg-open");
  EXPECT_EQ(launches_[0].arguments, Args{report});
  printReport();
  EXPECT_EQ(launches_.size(), 1u);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, "Drucken");
  EXPECT_NE(boxes_[0].text.find("Rtf-Dateien Aufruf"), std::string::npos);
}

TEST_F(OutsidePrograms, AProgramThatDoesNotStartIsNamedInAnErrorBox) {
  writeAssociation("/opt/kein-programm/textprogramm %f");
  openHostileTask();
  MessageLog.resultsWritten = 1;
  launchAnswer_ = false;
  showReport();
  ASSERT_EQ(launches_.size(), 1u);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, "Fehler beim Programmaufruf");
  EXPECT_NE(boxes_[0].text.find("/opt/kein-programm/textprogramm"), std::string::npos);
}

TEST_F(OutsidePrograms, HeadAndFootTemplatesOpenForEditing) {
  writeAssociation("lowriter %U");
  startProgram("");
  post(CallbackWidgetIds.headerLinesEntry);
  post(CallbackWidgetIds.footerLinesIcon + kSelectOffset);
  ASSERT_EQ(launches_.size(), 2u);
  const std::string head = folders::machineDataDir() + "tvkhead.rtf";
  const std::string foot = folders::machineDataDir() + "tvkfoot.rtf";
  EXPECT_EQ(launches_[0].program, "lowriter");
  EXPECT_EQ(launches_[0].arguments, Args{head});
  EXPECT_EQ(launches_[1].arguments, Args{foot});
  // The user edits a real file, installed from the program's data if missing.
  EXPECT_TRUE(fs::is_regular_file(head));
  EXPECT_TRUE(fs::is_regular_file(foot));
}

TEST_F(OutsidePrograms, ShowingWithNoOpenTaskAsksForOne) {
  fs::copy_file(fs::path(testenv::sourceDir()) / "examples" / "beispiel.lmv", folder_ / "Stuetzmauer.lmv");
  startProgram("");
  std::vector<std::string> titles;
  gui::setFileBrowserHandler([&](gui::FileBrowserRequest& r) {
    titles.push_back(cp1252::toUtf8(r.title));
    EXPECT_EQ(r.filter, "*.lmv|Lomavera|*.*|Alle Dateien");
    r.fileName = titles.size() == 1 ? "" : "Stuetzmauer";  // cancel, then a name without extension
    r.folder = folder_.string();
  });
  showReport();
  EXPECT_TRUE(TaskPaths.taskPath.isBlank());
  EXPECT_TRUE(boxes_.empty());
  showReport();
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1], "Angaben und Ergebnisse anzeigen");
  EXPECT_EQ(std::string(TaskPaths.taskPath.trimmed()), (folder_ / "Stuetzmauer.lmv").string());
  // The task is read, but no report of it was written in this run.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, "Fehler beim Word-Aufruf");
  EXPECT_TRUE(launches_.empty());
}

}  // namespace
