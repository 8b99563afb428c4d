// test-timeout: 300
// Input the disk does not hold is never lost through the window's task
// commands, through the program's real start-up: the question "Daten
// speichern" offers "Abbrechen", which leaves the command undone and the task
// as it is (and the page in front as it was); "Aufgabe neu" with a task
// open can be cancelled; closing the main window keeps the program open with its task
// while the input is not saved (the answer "Abbrechen", a save that fails);
// a new task joins the recent tasks only once its file is written, and
// leaving it before asks first.
#include "input/tasks/task_commands_fixture.h"

#include <QMainWindow>
#include <QTabWidget>

#include "input/tasks/user_actions.h"
#include "kit/gui/menus.h"

namespace tasktest {
namespace {

bool inRecentTasks(const std::string& path) {
  for (int i = 1; i <= WindowSettings.recentCount; ++i)
    if (RecentTaskPaths.paths[i].str() == path) return true;
  return false;
}

bool inRecentTaskFile(const std::string& name) {
  return bytes(recentTaskFilePath()).find(name) != std::string::npos;
}

// The main window closed by its close box, as a user does.
void closeMainWindow() {
  auto* window = qobject_cast<QMainWindow*>(qt(WidgetIds.masterWindow));
  ASSERT_NE(window, nullptr);
  window->close();
  drain();
}

class UnsavedInput : public TaskCommands {
 protected:
  // A copy of an example opened and its first line of the general text
  // changed (not saved).
  void openChanged() {
    dir_ = folder("ungespeichert");
    path_ = dir_ + "/aufgabe.lmv";
    fs::copy_file(example("beispiel.lmv"), path_, fs::copy_options::overwrite_existing);
    fs::copy_file(example("beispiel.lmv"), dir_ + "/andere.lmv", fs::copy_options::overwrite_existing);
    fs::remove(dir_ + "/aufgabe.rtf");
    openFromMenu(path_);
    ASSERT_EQ(TaskPaths.taskPath.str(), path_);
    typeLine(1, "geändert");
    ASSERT_NE(MessageLog.inputModified, 0);
    saved_ = bytes(path_);
    boxes.clear();
    browsers.clear();
  }
  // The question was asked once, with "Abbrechen", and nothing changed.
  void expectAskedAndKept(const char* command) {
    SCOPED_TRACE(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Daten speichern");
    EXPECT_EQ(boxes[0].text, "Die Eingabedaten wurden verändert.||Sollen die Daten zuvor gespeichert werden ?");
    EXPECT_EQ(boxes[0].buttons, gui::kButtonsYesNoCancel);
    EXPECT_EQ(TaskPaths.taskPath.str(), path_);
    EXPECT_NE(MessageLog.inputModified, 0);
    EXPECT_EQ(TaskTexts.generalLines[1].str(), W("geändert"));
    EXPECT_EQ(bytes(path_), saved_);
    EXPECT_FALSE(fs::exists(dir_ + "/aufgabe.rtf"));  // no calculation ran
    EXPECT_FALSE(fs::exists(dir_ + "/neu.lmv"));
    EXPECT_EQ(MainLoopState.stopRequested, 0);
  }
  std::string dir_, path_, saved_;
};

// A command that would leave the changed input, and how the user gives it
// (`dir` is the task's folder).
struct CommandCase {
  const char* command;
  void (*run)(const std::string& dir);
};

// "Aufgabe modifizieren" from the menu, "andere.lmv" chosen in the browser.
void openOtherFromMenu(const std::string& dir) {
  choices.push_back({dir, "andere.lmv"});
  post(CallbackWidgetIds.openTaskEntry);
}

// "Abbrechen" (Escape) on the question of each command that would leave the
// changed input: the command is not carried out.
TEST_F(UnsavedInput, AbbrechenLeavesTheCommandUndone) {
  const CommandCase kCases[] = {
      {"Aufgabe modifizieren", openOtherFromMenu},
      {"Aufgabe neu",
       [](const std::string& dir) {
         choices.push_back({dir, "neu"});
         post(CallbackWidgetIds.newTaskEntry);
       }},
      {"Aufgabe berechnen", [](const std::string&) { post(CallbackWidgetIds.computeTaskEntry); }},
      {"Fenster schließen", [](const std::string&) { closeMainWindow(); }},
  };
  for (const CommandCase& c : kCases) {
    openChanged();
    boxAnswers = {gui::kAnswerCancel};
    c.run(dir_);
    expectAskedAndKept(c.command);
    choices.clear();
  }
}

// The page each tab box of the main window shows in front.
std::vector<int> pagesInFront() {
  std::vector<int> pages;
  for (QTabWidget* box : qt(WidgetIds.masterWindow)->findChildren<QTabWidget*>()) pages.push_back(box->currentIndex());
  return pages;
}

// "Abbrechen" on the question before an open (from the menu, the recent-task
// panel and the recent-task dialog) leaves the page in front as it was: the
// task was not opened, so "Texte" does not come forward.
TEST_F(UnsavedInput, AbbrechenBeforeAnOpenLeavesThePageInFront) {
  const CommandCase kCases[] = {
      {"Aufgabe modifizieren", openOtherFromMenu},
      {"Liste im Fenster", [](const std::string&) { post(WindowSettings.recentPanelEntryIds[2]); }},
      {"Liste im Dialog",
       [](const std::string&) {
         post(CallbackWidgetIds.recentTasksEntry);
         post(WindowSettings.recentDialogEntryIds[2]);
       }},
  };
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(c.command);
    // "andere.lmv" second in the recent tasks, under the changed task.
    dir_ = folder("ungespeichert");
    fs::copy_file(example("beispiel.lmv"), dir_ + "/andere.lmv", fs::copy_options::overwrite_existing);
    openFromMenu(dir_ + "/andere.lmv");
    openChanged();
    ASSERT_EQ(RecentTaskPaths.paths[2].str(), dir_ + "/andere.lmv");
    ASSERT_TRUE(showPageOf(CallbackWidgetIds.waterLineTable));
    const std::vector<int> before = pagesInFront();
    boxAnswers = {gui::kAnswerCancel};
    c.run(dir_);
    expectAskedAndKept(c.command);
    EXPECT_EQ(pagesInFront(), before);
    if (WidgetIds.recentWindow != 0) gui::removeWindow(WidgetIds.recentWindow);
    choices.clear();
  }
}

// "Aufgabe neu" with a task open asks whether to copy it with "Ja", "Nein"
// and "Abbrechen"; "Abbrechen" (Escape) leaves everything as it was: no
// browser, the same task, the same page in front. "Nein" still makes a new
// task.
TEST_F(TaskCommands, ANewTaskCanBeCancelledWithATaskOpen) {
  const std::string dir = folder("neu-abbrechen");
  const std::string path = dir + "/offen.lmv";
  fs::copy_file(example("beispiel.lmv"), path, fs::copy_options::overwrite_existing);
  openFromMenu(path);
  ASSERT_EQ(TaskPaths.taskPath.str(), path);
  const std::string saved = bytes(path);
  const TaskTextsRecord texts = TaskTexts;
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.waterLineTable));
  const std::vector<int> before = pagesInFront();
  boxes.clear();
  browsers.clear();
  boxAnswers = {gui::kAnswerCancel};
  choices.push_back({dir, "neu"});
  post(CallbackWidgetIds.newTaskEntry);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].buttons, gui::kButtonsYesNoCancel);
  EXPECT_NE(boxes[0].text.find("oder brechen Sie den Vorgang ab"), std::string::npos);
  EXPECT_TRUE(browsers.empty());
  EXPECT_EQ(TaskPaths.taskPath.str(), path);
  EXPECT_EQ(TaskTexts.projectName.str(), texts.projectName.str());
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(bytes(path), saved);
  EXPECT_FALSE(fs::exists(dir + "/neu.lmv"));
  EXPECT_EQ(pagesInFront(), before);

  // "Nein": a new task under the name the browser gives.
  boxes.clear();
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.newTaskEntry);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(browsers.size(), 1u);
  EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/neu.lmv");
}

// The reason of a refused entry in the status bar goes with the next
// accepted action on the task: an entry taken, a point or a text line
// inserted or deleted, a save.
TEST_F(TaskCommands, ARefusalNoticeGoesWithTheNextAcceptedAction) {
  const std::string dir = folder("hinweis");
  const std::string path = dir + "/aufgabe.lmv";
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), path, fs::copy_options::overwrite_existing);
  openFromMenu(path);
  ASSERT_GE(WaterLines.gwPointCount, 2);
  struct Case {
    const char* action;
    void (*run)();
  };
  const Case kCases[] = {
      {"Pkt. davor einf.",
       [] {
         selectRow(CallbackWidgetIds.waterLineTable, 2);
         clickButton(CallbackWidgetIds.insertWaterPointButton);
       }},
      {"Pkt. löschen",
       [] {
         selectRow(CallbackWidgetIds.waterLineTable, 2);
         clickButton(CallbackWidgetIds.deleteWaterPointButton);
       }},
      {"Zeile einfügen (Texte)",
       [] {
         ASSERT_TRUE(showPageOf(CallbackWidgetIds.generalTextTable));
         selectRow(CallbackWidgetIds.generalTextTable, 2);
         clickButton(CallbackWidgetIds.insertTextLineButton);
       }},
      {"Zeile löschen (Texte)",
       [] {
         ASSERT_TRUE(showPageOf(CallbackWidgetIds.generalTextTable));
         selectRow(CallbackWidgetIds.generalTextTable, 2);
         clickButton(CallbackWidgetIds.deleteTextLineButton);
       }},
      {"Aufgabe speichern", [] { post(CallbackWidgetIds.saveTaskIcon); }},
      {"Eingabe", [] { typeIntoTableCell(CallbackWidgetIds.waterLineTable, 2, 1, cellTextOf(CallbackWidgetIds.waterLineTable, 1, 2) + "1"); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.action);
    ASSERT_TRUE(showPageOf(CallbackWidgetIds.waterLineTable));
    const int points = WaterLines.gwPointCount;
    typeIntoTableCell(CallbackWidgetIds.waterLineTable, 2, 1, "zehn");
    ASSERT_NE(cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar)).find("nicht übernommen"), std::string::npos);
    ASSERT_EQ(WaterLines.gwPointCount, points);
    c.run();
    EXPECT_EQ(gui::enqStatusNotice(WidgetIds.statusBar), "");
  }
}

// Closing the window with changed input: a save that fails keeps the program
// open with the task; "Nein" or a save that works end it.
TEST_F(UnsavedInput, ClosingKeepsTheProgramOpenUntilTheInputIsSavedOrLetGo) {
  openChanged();
  // Yes, and the save fails: a folder with content stands where the task
  // file goes.
  fs::remove(path_);
  fs::create_directories(path_ + "/belegt");
  boxAnswers = {gui::kAnswerYes};
  closeMainWindow();
  EXPECT_EQ(MainLoopState.stopRequested, 0);
  EXPECT_EQ(TaskPaths.taskPath.str(), path_);
  EXPECT_NE(MessageLog.inputModified, 0);
  EXPECT_EQ(TaskTexts.generalLines[1].str(), W("geändert"));
  ASSERT_GE(boxes.size(), 2u);  // the question and the failed write
  fs::remove_all(path_);
  testenv::writeFile(path_, saved_);

  // Yes, and the save works: the program ends with the input on disk.
  boxes.clear();
  boxAnswers = {gui::kAnswerYes};
  closeMainWindow();
  EXPECT_EQ(MainLoopState.stopRequested, 1);
  EXPECT_NE(bytes(path_).find(W("geändert")), std::string::npos);
}

// "Aufgabe neu" writes no file: the task is not in the recent tasks (list
// and file) until its first save; a new task never written is not left
// without the question (another task opened, the window closed).
TEST_F(UnsavedInput, ANewTaskJoinsTheRecentTasksWithItsFirstSave) {
  const std::string dir = folder("neu-liste");
  choices.push_back({dir, "erste"});
  post(CallbackWidgetIds.newTaskEntry);
  const std::string first = dir + "/erste.lmv";
  ASSERT_EQ(TaskPaths.taskPath.str(), first);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(inRecentTasks(first));
  EXPECT_FALSE(inRecentTaskFile("erste.lmv"));
  post(CallbackWidgetIds.saveTaskIcon);
  EXPECT_TRUE(fs::exists(first));
  EXPECT_TRUE(inRecentTasks(first));
  EXPECT_TRUE(inRecentTaskFile("erste.lmv"));

  // A second new task (the question about a copy answered No), nothing
  // typed: opening another task asks; "Abbrechen" keeps the new one.
  choices.push_back({dir, "zweite"});
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.newTaskEntry);
  const std::string second = dir + "/zweite.lmv";
  ASSERT_EQ(TaskPaths.taskPath.str(), second);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_FALSE(inRecentTasks(second));
  boxes.clear();
  boxAnswers = {gui::kAnswerCancel};
  openFromMenu(first);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Daten speichern");
  EXPECT_NE(boxes[0].text.find("noch nicht gespeichert"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].buttons, gui::kButtonsYesNoCancel);
  EXPECT_EQ(TaskPaths.taskPath.str(), second);

  // Closing the window asks too; "Abbrechen" keeps the program open, "Ja"
  // writes the task, which then stands in the recent tasks.
  boxes.clear();
  boxAnswers = {gui::kAnswerCancel};
  closeMainWindow();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("noch nicht gespeichert"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(MainLoopState.stopRequested, 0);
  EXPECT_FALSE(fs::exists(second));
  boxAnswers = {gui::kAnswerYes};
  closeMainWindow();
  EXPECT_TRUE(fs::exists(second));
  EXPECT_TRUE(inRecentTasks(second));
  EXPECT_EQ(MainLoopState.stopRequested, 1);
}

}  // namespace
}  // namespace tasktest
