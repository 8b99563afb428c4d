// test-timeout: 300
// The recent-task list as the window's start-up reads it and as a task
// opened from the panel writes it back. An entry of 600 characters between
// two tasks ended the reading, and the list was written back without the
// entries after it; a list whose first line lost its label mode was read
// as empty and written back with the one task opened next. Now an entry the
// list cannot show is read past and stays in the file, after the list's own
// entries, and a first line without the mode is read as an entry line:
// nothing the file held is lost when it is written back.
#include "input/tasks/task_commands_fixture.h"

#include "kit/settings/folders.h"

namespace tasktest {
namespace {

// Two saved tasks (copies of the sample) in a folder of their own.
struct RecentTwoTasks {
  std::string a, b;
};
RecentTwoTasks recentTwoTasks(const std::string& name) {
  const std::string dir = folder(name);
  RecentTwoTasks t{dir + "/erste.lmv", dir + "/zweite.lmv"};
  for (const std::string& p : {t.a, t.b}) fs::copy_file(example("beispiel.lmv"), p, fs::copy_options::overwrite_existing);
  return t;
}

// The list's file as start-up will read it (the product code that names it
// is set at start-up).
std::string recentListBeforeStartUp() { return folders::machineDataDir() + "LMVAfile.txt"; }

// The file's lines without their line ends.
std::vector<std::string> recentFileLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string text = bytes(path), line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

bool recentHoldsLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

const std::string kRecentLongEntryLine = "\"/aufgaben/" + std::string(600, 'x') + ".lmv\"";
const std::string kRecentOpenQuoteLine = "   \"/aufgaben/ohne Ende.lmv";

class RecentListWithLongEntry : public TaskCommands {
 protected:
  void beforeStartUp() override {
    tasks = recentTwoTasks("zuletzt-lang");
    testenv::writeFile(recentListBeforeStartUp(), " 2\r\n" + recentTaskFileLine(tasks.a) + "\r\n" + kRecentLongEntryLine + "\r\n" +
                                                 recentTaskFileLine(tasks.b) + "\r\n" + kRecentOpenQuoteLine + "\r\n");
  }
  RecentTwoTasks tasks;
};

TEST_F(RecentListWithLongEntry, IsReadPastAndKeptWhenTheListIsWrittenBack) {
  ASSERT_EQ(WindowSettings.recentCount, 2);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), tasks.a);
  EXPECT_EQ(RecentTaskPaths.paths[2].str(), tasks.b);
  // The second task opened from the panel: the list is written back.
  ASSERT_NE(WindowSettings.recentPanelEntryIds[2], 0);
  post(WindowSettings.recentPanelEntryIds[2]);
  EXPECT_EQ(TaskPaths.taskPath.str(), tasks.b);
  const std::vector<std::string> lines = recentFileLines(recentTaskFilePath());
  EXPECT_TRUE(recentHoldsLine(lines, recentTaskFileLine(tasks.b)));
  EXPECT_TRUE(recentHoldsLine(lines, recentTaskFileLine(tasks.a)));
  EXPECT_TRUE(recentHoldsLine(lines, kRecentLongEntryLine));
  EXPECT_TRUE(recentHoldsLine(lines, kRecentOpenQuoteLine));
  EXPECT_EQ(lines.size(), 5u);
  // Read again, as the next start-up reads it: the same two tasks, newest first.
  readRecentTaskList();
  ASSERT_EQ(WindowSettings.recentCount, 2);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), tasks.b);
  EXPECT_EQ(RecentTaskPaths.paths[2].str(), tasks.a);
}

class RecentListWithoutModeLine : public TaskCommands {
 protected:
  void beforeStartUp() override {
    tasks = recentTwoTasks("zuletzt-ohne-modus");
    testenv::writeFile(recentListBeforeStartUp(),
                       kRecentOpenQuoteLine + "\r\n" + recentTaskFileLine(tasks.a) + "\r\n" + recentTaskFileLine(tasks.b) + "\r\n");
  }
  RecentTwoTasks tasks;
};

TEST_F(RecentListWithoutModeLine, IsNotEmptiedWhenTheListIsWrittenBack) {
  ASSERT_EQ(WindowSettings.recentCount, 2);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), tasks.a);
  post(WindowSettings.recentPanelEntryIds[2]);
  EXPECT_EQ(TaskPaths.taskPath.str(), tasks.b);
  const std::vector<std::string> lines = recentFileLines(recentTaskFilePath());
  ASSERT_GE(lines.size(), 1u);
  EXPECT_TRUE(recentHoldsLine(lines, recentTaskFileLine(tasks.a)));
  EXPECT_TRUE(recentHoldsLine(lines, recentTaskFileLine(tasks.b)));
  EXPECT_TRUE(recentHoldsLine(lines, kRecentOpenQuoteLine));
  EXPECT_EQ(lines.size(), 4u);  // the label mode, both tasks, the damaged line
}

}  // namespace
}  // namespace tasktest
