// The program's real start-up with every handler the program installs (the
// input pages, the task commands, the report and the calculation run), a
// screen wide enough for the recent-task panel, boxes and file browsers
// answered by the test: each answer is taken from a queue, and every box and
// browser is recorded. Tasks live in the test's own temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "input/tasks/recent_tasks.h"
#include "input/tasks/task_file_commands.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/graphics/recording.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "report/batch_summary.h"
#include "report/calculation_run.h"
#include "report/report_head.h"
#include "report/report_writer.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "shell/shell_window_fixture.h"
#include "support/test_env.h"
#include "views/system_view.h"
#include "input/started_program.h"

namespace tasktest {

namespace fs = std::filesystem;

inline const shelltest::ScreenOfSize kScreen(1400, 1000);

struct Box {
  std::string caption, text;  // UTF-8
  int buttons;
  int enterAnswer = 0;  // the answer of the default button (0: the first)
};

struct Browse {
  std::string title;  // UTF-8
  int type;
  std::string folder;  // the folder the browser was opened in
  std::string suffix;  // the suffix a name typed without one gets
};

// An answer for the next browser: folder and file name, UTF-8 (empty name:
// cancel).
struct Choice {
  std::string folder, name;
};

inline std::vector<Box> boxes;
inline std::deque<int> boxAnswers;  // empty: the box's default answer
inline std::vector<Browse> browsers;
inline std::deque<Choice> choices;  // empty: cancelled

using startedprogram::drain;
using startedprogram::editCell;
using startedprogram::typeInto;

// A callback value as the kit posts it (a widget's plain callback is its
// identifier, its select callback the identifier + kSelectOffset).
inline void post(int value) {
  gui::ActionState s;
  s.value = value;
  gui::postCallbackWithState(value, s);
  drain();
}

inline QWidget* qt(int id) { return gui::detail::widgetOf(id); }

// A line typed into the general text; moving on to the next line reports
// the table's select callback, on which the page reads its lines.
inline void typeLine(int row, const char* text) {
  editCell(CallbackWidgetIds.generalTextTable, 1, row, text);
  auto* t = qobject_cast<QTableWidget*>(qt(CallbackWidgetIds.generalTextTable));
  t->setCurrentCell(row < 25 ? row : row - 2, 0);
  drain();
}

inline std::string folder(const std::string& name) {
  const fs::path f = testenv::tempPath(name);
  fs::create_directories(f);
  return f.string();
}

inline std::string bytes(const std::string& path) { return testenv::readFile(path); }

// The batch summary of the last run, as "-c" prints it.
inline std::string summaryOfLastRun() {
  std::FILE* f = std::tmpfile();
  if (!f) return {};
  printBatchSummary(f);
  std::rewind(f);
  std::string s;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  std::fclose(f);
  return s;
}

// Where two files' bytes first differ: -1 when they are the same (a
// difference in length counts at the shorter one's end).
inline long firstDifference(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

inline std::string example(const std::string& name) { return testenv::sourceDir() + "examples/" + name; }

// The texts the graphics kit draws while `compute` runs.
template <class Compute>
std::vector<std::string> drawnTexts(Compute compute) {
  gfx::startRecording();
  gfx::clearRecording();
  compute();
  std::vector<std::string> texts;
  for (const auto& p : gfx::recording().primitives)
    if (p.kind == gfx::PrimKind::Text) texts.push_back(p.text);
  gfx::stopRecording();
  return texts;
}

class TaskCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installProgram());
    boxes.clear();
    boxAnswers.clear();
    browsers.clear();
    choices.clear();
    previousBox_ = gui::setBoxHandler([](const gui::BoxRequest& r) {
      boxes.push_back({cp1252::toUtf8(r.caption), cp1252::toUtf8(r.text), r.buttons, r.enterAnswer});
      if (boxAnswers.empty()) return gui::defaultAnswer(r);
      const int a = boxAnswers.front();
      boxAnswers.pop_front();
      return a;
    });
    previousBrowser_ = gui::setFileBrowserHandler([](gui::FileBrowserRequest& r) {
      browsers.push_back({cp1252::toUtf8(r.title), r.type, r.folder, r.defaultSuffix});
      if (choices.empty()) {
        r.fileName.clear();
        return;
      }
      r.folder = cp1252::fromUtf8(choices.front().folder);
      r.fileName = cp1252::fromUtf8(choices.front().name);
      choices.pop_front();
    });
    startedprogram::clearStartUpRecords();
    RecentTaskPaths = RecentTaskPathsRecord{};
    TaskBrowserFields = TaskBrowserFieldsRecord{};
    fs::remove(recentTaskFilePath());
    beforeStartUp();
    ProgramControl.programState = kStateOk;
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    drain();
  }
  // What a test puts in place before the program starts (the recent-task
  // list it reads at start-up).
  virtual void beforeStartUp() {}
  void TearDown() override {
    gui::setFileBrowserHandler(previousBrowser_);
    startedprogram::release(previousBox_);
    gui::setWindowsOnScreen(-1);
  }

  // "Aufgabe modifizieren" from the menu, the browser answered with `path`.
  void openFromMenu(const std::string& path) {
    const fs::path p(path);
    choices.push_back({p.parent_path().string(), p.filename().string()});
    post(CallbackWidgetIds.openTaskEntry);
  }

  gui::BoxHandler previousBox_;
  gui::FileBrowserHandler previousBrowser_;
};

}  // namespace tasktest
