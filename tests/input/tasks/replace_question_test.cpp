// test-timeout: 300
// Every command that names a task file asks before it writes over a file of
// the name it writes: the saving browsers give the kit ".lmv" to add to a
// name typed without a suffix (so that the browser's own question is about
// that name), and where the program adds ".lmv" itself to the name a browser
// returned, it asks. "Nein" leaves the file there byte for byte and the task
// open as it was; "Ja" writes.
#include "input/tasks/task_commands_fixture.h"

namespace tasktest {
namespace {

constexpr const char* kReplaceCaption = "Aufgabe ersetzen?";

// One road that names a task file: the command, the box answers before the
// browser (the new task's question), the browser's title.
struct Road {
  const char* what;
  int command;                // a field of CallbackWidgetIds, read when the road runs
  std::deque<int> firstAnswers;
  const char* browserTitle;
  bool saveAfterwards;        // "Aufgabe speichern" follows (the new task's "Nein" road)
};

class ReplaceQuestion : public TaskCommands {
 protected:
  void SetUp() override {
    TaskCommands::SetUp();
    dir_ = folder("ersetzen");
    fs::copy_file(example("beispiel.lmv"), dir_ + "/offen.lmv", fs::copy_options::overwrite_existing);
    openFromMenu(dir_ + "/offen.lmv");
    ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/offen.lmv");
    open_ = bytes(dir_ + "/offen.lmv");
  }

  // Runs `road` with the browser answered `typed`, the replace question
  // answered `answer`; the boxes asked on the way are in `boxes`.
  void run(const Road& road, const std::string& typed, int answer) {
    boxes.clear();
    browsers.clear();
    boxAnswers = road.firstAnswers;
    boxAnswers.push_back(answer);
    choices.push_back({dir_, typed});
    post(road.command);
    if (road.saveAfterwards) post(CallbackWidgetIds.saveTaskEntry);
  }

  std::vector<Road> roads() const {
    const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
    return {
        {"Aufgabe speichern unter", c.saveTaskAsEntry, {}, "Aufgabe speichern unter ...", false},
        {"Aufgabe neu, Nein, speichern", c.newTaskEntry, {gui::kAnswerNo}, "Neue Aufgabe speichern unter", true},
        {"Aufgabe neu, Ja (Kopie)", c.newTaskEntry, {gui::kAnswerYes}, "Aufgabe speichern", false},
    };
  }

  std::string dir_, open_;
};

std::vector<std::string> replaceQuestions() {
  std::vector<std::string> texts;
  for (const Box& b : boxes)
    if (b.caption == kReplaceCaption) texts.push_back(b.text);
  return texts;
}

// A name typed without ".lmv" while the file with ".lmv" exists (another
// computed task): each road asks about the file it would write; "Nein"
// leaves it byte for byte and the open task open, unchanged on its disk.
TEST_F(ReplaceQuestion, EachRoadAsksBeforeWritingOverAnExistingTaskAndNoLeavesItAsItWas) {
  const std::string other = example("schichten-grundwasser-lasten.lmv");
  for (const Road& road : roads()) {
    SCOPED_TRACE(road.what);
    const std::string target = dir_ + "/wand1.lmv";
    fs::copy_file(other, target, fs::copy_options::overwrite_existing);
    const std::string before = bytes(target);

    run(road, "wand1", gui::kAnswerNo);
    ASSERT_FALSE(browsers.empty());
    EXPECT_EQ(browsers.back().title, road.browserTitle);
    // The browser adds the suffix itself where it can, and asks then.
    EXPECT_EQ(browsers.back().suffix, "lmv");
    const std::vector<std::string> asked = replaceQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(target), std::string::npos) << asked[0];
    EXPECT_EQ(boxes.back().buttons, gui::kButtonsYesNo);
    EXPECT_EQ(firstDifference(bytes(target), before), -1);
    EXPECT_EQ(TaskPaths.taskPath.str(), dir_ + "/offen.lmv");
    EXPECT_EQ(firstDifference(bytes(dir_ + "/offen.lmv"), open_), -1);

    // "Ja": the task is written there and is the task open from now on.
    run(road, "wand1", gui::kAnswerYes);
    EXPECT_EQ(replaceQuestions().size(), 1u);
    EXPECT_EQ(TaskPaths.taskPath.str(), target);
    EXPECT_NE(firstDifference(bytes(target), before), -1);
    // Back to the first task for the next road.
    openFromMenu(dir_ + "/offen.lmv");
    ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/offen.lmv");
  }
}

// No question where there is nothing to lose or the browser asked already:
// a name without ".lmv" that is free, and a name with ".lmv" (the browser
// asked about it as it came back). A free name with a dot of its own gets
// ".lmv" and is asked about only when that file exists.
TEST_F(ReplaceQuestion, NoQuestionForAFreeNameOrANameTheBrowserAskedAbout) {
  const Road saveAs = roads()[0];
  run(saveAs, "frei", gui::kAnswerNo);
  EXPECT_TRUE(replaceQuestions().empty());
  EXPECT_EQ(TaskPaths.taskPath.str(), dir_ + "/frei.lmv");
  EXPECT_TRUE(fs::exists(dir_ + "/frei.lmv"));

  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir_ + "/mit.lmv", fs::copy_options::overwrite_existing);
  run(saveAs, "mit.lmv", gui::kAnswerNo);
  EXPECT_TRUE(replaceQuestions().empty());
  EXPECT_EQ(TaskPaths.taskPath.str(), dir_ + "/mit.lmv");

  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir_ + "/wand.v2.lmv",
                fs::copy_options::overwrite_existing);
  const std::string before = bytes(dir_ + "/wand.v2.lmv");
  run(saveAs, "wand.v2", gui::kAnswerNo);
  ASSERT_EQ(replaceQuestions().size(), 1u);
  EXPECT_EQ(firstDifference(bytes(dir_ + "/wand.v2.lmv"), before), -1);
  EXPECT_EQ(TaskPaths.taskPath.str(), dir_ + "/mit.lmv");
}

}  // namespace
}  // namespace tasktest
