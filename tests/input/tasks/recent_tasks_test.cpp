// test-timeout: 300
// The recent-task list: its file round-trips paths with blanks, umlauts and
// quotes and of up to 510 characters; the panel and the dialog list the
// tasks newest first in full or short form; a click reopens a task; the list
// outlives a restart; an unreadable entry leaves no task open and stays
// where it was; a file that cannot be written is reported.
#include "input/tasks/task_commands_fixture.h"

#include "kit/gui/controls.h"
#include "kit/gui/trees.h"

namespace tasktest {
namespace {

std::string label(int entry) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(entry, info);
  return cp1252::toUtf8(info.text);
}

// A saved task of its own in `dir`.
std::string savedTask(const std::string& dir, const std::string& name) {
  choices.push_back({dir, name});
  post(CallbackWidgetIds.newTaskEntry);
  post(CallbackWidgetIds.saveTaskIcon);
  return TaskPaths.taskPath.str();
}

TEST(RecentTaskFile, LinesAndValuesAsListDirectedTextHasThem) {
  const std::string line = recentTaskFileLine("/a b/x.lmv");
  EXPECT_EQ(line.size(), 512u);
  EXPECT_EQ(line.substr(500), "\"/a b/x.lmv\"");
  struct Case {
    std::string line, value;
    bool ok;
  };
  const Case cases[] = {
      {recentTaskFileLine("C:\\A\\Task.lmv"), "C:\\A\\Task.lmv", true},
      {recentTaskFileLine("/say \"hi\"/t.lmv"), "/say \"hi\"/t.lmv", true},
      {"  C:\\ohne\\Blank.lmv", "C:\\ohne\\Blank.lmv", true},
      {"  C:\\mit Blank.lmv", "C:\\mit", true},      // unquoted: ends at the blank
      {"  \"offen", "", false},                      // no closing quote
      {"      ", "", false},
  };
  for (const Case& c : cases) {
    std::string value;
    EXPECT_EQ(parseRecentTaskValue(c.line, value), c.ok) << c.line;
    if (c.ok) {
        EXPECT_EQ(value, c.value) << c.line;
    }
  }
}

TEST(RecentTaskFile, ShortLabels) {
  EXPECT_EQ(recentTaskLabel("D:/Projekte/Mauer/test.lmv", 2), "D:/../test.lmv");
  EXPECT_EQ(recentTaskLabel("D:/x.lmv", 2), "D:/x.lmv");
  // A path from the root keeps its last folder: tasks in different folders
  // are told apart.
  EXPECT_EQ(recentTaskLabel("/home/anna/x.lmv", 2), ".../anna/x.lmv");
  EXPECT_EQ(recentTaskLabel("/home/ben/x.lmv", 2), ".../ben/x.lmv");
  EXPECT_EQ(recentTaskLabel("/home/x.lmv", 2), "/home/x.lmv");
  EXPECT_EQ(recentTaskLabel("x.lmv", 0), "x.lmv");
  EXPECT_EQ(recentTaskLabel("D:/Projekte/x.lmv", 1), "D:/Projekte/x.lmv");
}

TEST_F(TaskCommands, RecentTasksNewestFirstInPanelAndDialogAndKeptOverARestart) {
  const std::string dir = folder("Prüfung \"A\" mit Blank");
  const std::string a = savedTask(dir, "erste");
  const std::string b = savedTask(dir, "zweite");
  ASSERT_EQ(WindowSettings.recentCount, 2);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), b);
  EXPECT_EQ(RecentTaskPaths.paths[2].str(), a);
  // The panel (the window is 1400 wide) in the short form.
  ASSERT_NE(WindowSettings.recentPanelEntryIds[1], 0);
  EXPECT_EQ(label(WindowSettings.recentPanelEntryIds[1]), ".../" + fs::path(dir).filename().string() + "/zweite.lmv");
  // The dialog from the menu.
  post(CallbackWidgetIds.recentTasksEntry);
  EXPECT_EQ(gui::enqTreeEntryCount(WidgetIds.recentDialogTree), 2);
  // Full paths: the toggle changes the labels of both lists, not the task.
  MessageLog.inputModified = 0;
  gui::setToggleSwitch(CallbackWidgetIds.recentDialogFullPathToggle, 1);
  post(CallbackWidgetIds.recentDialogFullPathToggle);
  EXPECT_EQ(WindowSettings.recentPathDisplay, 1);
  EXPECT_EQ(label(WindowSettings.recentDialogEntryIds[2]), cp1252::toUtf8(a));
  EXPECT_EQ(label(WindowSettings.recentPanelEntryIds[2]), cp1252::toUtf8(a));
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  shelltest::saveScreenshot(WidgetIds.recentWindow, "tasks_recent_dialog");

  // A click on the older entry of the dialog opens it and moves it up.
  post(WindowSettings.recentDialogEntryIds[2]);
  EXPECT_EQ(TaskPaths.taskPath.str(), a);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), a);
  EXPECT_EQ(WindowSettings.recentCount, 2);
  shelltest::saveScreenshot(WidgetIds.masterWindow, "tasks_recent_panel");

  // Over a restart: the file gives the same list and the display mode.
  const std::string file = bytes(recentTaskFilePath());
  RecentTaskPaths = RecentTaskPathsRecord{};
  WindowSettings.recentCount = 0;
  WindowSettings.recentPathDisplay = 0;
  readRecentTaskList();
  EXPECT_EQ(WindowSettings.recentPathDisplay, 1);
  ASSERT_EQ(WindowSettings.recentCount, 2);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), a);
  EXPECT_EQ(RecentTaskPaths.paths[2].str(), b);
  writeRecentTaskList(0);
  EXPECT_EQ(firstDifference(bytes(recentTaskFilePath()), file), -1);
}

TEST_F(TaskCommands, RecentListKeepsAtMostFiftyAndDropsVanishedFiles) {
  WindowSettings.recentCount = 0;
  for (int i = 1; i <= 51; ++i) {
    TaskPaths.taskPath = "/nirgends/t" + std::to_string(i) + ".lmv";
    addTaskToRecentList(0);
  }
  EXPECT_EQ(WindowSettings.recentCount, 50);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), "/nirgends/t51.lmv");
  EXPECT_EQ(RecentTaskPaths.paths[50].str(), "/nirgends/t2.lmv");
  TaskPaths.taskPath = "/nirgends/t30.lmv";
  addTaskToRecentList(0);
  EXPECT_EQ(WindowSettings.recentCount, 50);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), "/nirgends/t30.lmv");
  EXPECT_EQ(RecentTaskPaths.paths[2].str(), "/nirgends/t51.lmv");
  // A long path with an umlaut round-trips; the existence check drops the rest.
  // Folder names stay below the file system's 255 bytes per name.
  const std::string dir = cp1252::fromUtf8(folder(std::string(150, 'l') + "ä/" + std::string(150, 'm')));
  const std::string longPath = dir + "/" + std::string(510 - dir.size() - 1, 'k');
  ASSERT_EQ(longPath.size(), 510u);
  testenv::writeFile(cp1252::toUtf8(longPath), "x");
  TaskPaths.taskPath = longPath;
  addTaskToRecentList(1);
  EXPECT_EQ(WindowSettings.recentCount, 1);
  RecentTaskPaths = RecentTaskPathsRecord{};
  readRecentTaskList();
  ASSERT_EQ(WindowSettings.recentCount, 1);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), longPath);
}

TEST_F(TaskCommands, UnreadableEntryLeavesNoTaskAndStaysWhereItWas) {
  const std::string dir = folder("kaputt");
  const std::string a = savedTask(dir, "gut");
  testenv::writeFile(dir + "/schlecht.lmv", "kein Task");
  TaskPaths.taskPath = dir + "/schlecht.lmv";
  addTaskToRecentList(0);
  TaskPaths.taskPath = a;
  addTaskToRecentList(0);
  ASSERT_EQ(RecentTaskPaths.paths[2].str(), dir + "/schlecht.lmv");
  boxes.clear();
  post(WindowSettings.recentPanelEntryIds[2]);
  EXPECT_FALSE(boxes.empty());
  EXPECT_TRUE(TaskPaths.taskPath.isBlank());
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), a);
  EXPECT_EQ(RecentTaskPaths.paths[2].str(), dir + "/schlecht.lmv");
}

TEST_F(TaskCommands, AListThatCannotBeWrittenIsReported) {
  const std::string file = recentTaskFilePath();
  fs::remove(file);
  fs::create_directories(file + "/belegt");
  boxes.clear();
  TaskPaths.taskPath = "/irgendwo/t.lmv";
  addTaskToRecentList(0);
  fs::remove_all(file);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Aufgaben zuletzt verwendet");
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), "/irgendwo/t.lmv");
}

}  // namespace
}  // namespace tasktest
