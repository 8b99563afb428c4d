// test-timeout: 300
// The questions whose "Ja" destroys data ("Aufgabe löschen", "Aufgabe
// ersetzen?", the graphics editor's "abbrechen") name what goes and have
// "Nein" as their default button, so that one Enter destroys nothing;
// through the program's real start-up, and once with the real box.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/user_actions.h"

namespace tasktest {
namespace {

class DestroyingQuestions : public TaskCommands {
 protected:
  void SetUp() override {
    TaskCommands::SetUp();
    dir_ = folder("fragen");
    task_ = dir_ + "/wand.lmv";
    fs::copy_file(example("beispiel.lmv"), task_, fs::copy_options::overwrite_existing);
    openFromMenu(task_);
    ASSERT_EQ(TaskPaths.taskPath.str(), task_);
    testenv::writeFile(dir_ + "/wand.rtf", "{\\rtf1 Bericht}");
  }
  std::string dir_, task_;
};

// The recorded questions: each names its files and defaults to "Nein".
TEST_F(DestroyingQuestions, DeleteAndReplaceNameTheFileAndDefaultToNo) {
  boxes.clear();
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.deleteTaskIcon);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Daten löschen");
  EXPECT_EQ(boxes[0].text, "Achtung:||Sollen die Daten witklich gelöscht werden ?||Aufgabe: " + task_ +
                               "|Bericht: " + dir_ + "/wand.rtf");
  EXPECT_EQ(boxes[0].buttons, gui::kButtonsYesNo);
  EXPECT_EQ(boxes[0].enterAnswer, gui::kAnswerNo);
  EXPECT_TRUE(fs::exists(task_));

  // Without a report the box names the task alone.
  fs::remove(dir_ + "/wand.rtf");
  boxes.clear();
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.deleteTaskIcon);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Achtung:||Sollen die Daten witklich gelöscht werden ?||Aufgabe: " + task_);

  // "Aufgabe speichern unter" a name without ".lmv" whose file exists.
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir_ + "/andere.lmv");
  boxes.clear();
  boxAnswers = {gui::kAnswerNo};
  choices.push_back({dir_, "andere"});
  post(CallbackWidgetIds.saveTaskAsEntry);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Aufgabe ersetzen?");
  EXPECT_NE(boxes[0].text.find(dir_ + "/andere.lmv"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].enterAnswer, gui::kAnswerNo);
  EXPECT_EQ(TaskPaths.taskPath.str(), task_);
}

// The real box of "Aufgabe löschen" answered with Enter alone: the task and
// its report stay, the task stays open. Before, "Ja" was the default button
// and one Enter deleted both.
TEST_F(DestroyingQuestions, EnterOnTheRealDeleteQuestionDeletesNothing) {
  const std::string taskBytes = bytes(task_);
  gui::setBoxHandler({});
  gui::setBatchMode(false);
  QString seenText;
  QStringList seenButtons;
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, &seenText, &seenButtons] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll->stop();
    poll->deleteLater();
    seenText = box->text();
    for (QAbstractButton* b : box->buttons()) seenButtons << b->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll->start();
  // A guard: no box waits longer than 5 s.
  QTimer::singleShot(5000, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  post(CallbackWidgetIds.deleteTaskIcon);
  gui::setBatchMode(true);
  seenButtons.sort();
  EXPECT_EQ(seenButtons, QStringList({"Ja", "Nein"}));
  EXPECT_TRUE(seenText.contains(QString::fromStdString(task_))) << seenText.toStdString();
  EXPECT_EQ(bytes(task_), taskBytes);
  EXPECT_TRUE(fs::exists(dir_ + "/wand.rtf"));
  EXPECT_EQ(TaskPaths.taskPath.str(), task_);
}

}  // namespace
}  // namespace tasktest
