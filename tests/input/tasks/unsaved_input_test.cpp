// test-timeout: 300
// Input the disk does not hold is never lost through the window's task
// commands, through the program's real start-up: the question "Daten
// speichern" offers "Abbrechen", which leaves the command undone and the task
// as it is; closing the main window keeps the program open with its task
// while the input is not saved (the answer "Abbrechen", a save that fails);
// a new task joins the recent tasks only once its file is written, and
// leaving it before asks first.
#include "input/tasks/task_commands_fixture.h"

#include <QMainWindow>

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

// "Abbrechen" (Escape) on the question of each command that would leave the
// changed input: the command is not carried out.
TEST_F(UnsavedInput, AbbrechenLeavesTheCommandUndone) {
  struct Case {
    const char* command;
    void (*run)(const std::string& dir);
  };
  const Case kCases[] = {
      {"Aufgabe modifizieren",
       [](const std::string& dir) {
         choices.push_back({dir, "andere.lmv"});
         post(CallbackWidgetIds.openTaskEntry);
       }},
      {"Aufgabe neu",
       [](const std::string& dir) {
         choices.push_back({dir, "neu"});
         post(CallbackWidgetIds.newTaskEntry);
       }},
      {"Aufgabe berechnen", [](const std::string&) { post(CallbackWidgetIds.computeTaskEntry); }},
      {"Fenster schließen", [](const std::string&) { closeMainWindow(); }},
  };
  for (const Case& c : kCases) {
    openChanged();
    boxAnswers = {gui::kAnswerCancel};
    c.run(dir_);
    expectAskedAndKept(c.command);
    choices.clear();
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
