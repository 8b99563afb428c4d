// test-timeout: 300
// After a task command the help pane shows the help of the page in front,
// through the program's real start-up and real clicks: "Aufgabe neu" brings
// the page "Texte" forward with its own help, not the help of the page it
// was started from, also after "Aufgabe löschen" emptied the pane.
#include "input/tasks/user_actions.h"

#include "draw/world_window.h"

namespace tasktest {
namespace {

std::string paneText() { return gui::enqTextSetting(WorldWindow.helpPaneIds[3]); }

// The pane shows a help section when its text starts with the
// section's title (the pane gives its text without the formatting).
bool paneShows(const char* title) { return paneText().rfind(W(title), 0) == 0; }

TEST_F(TaskCommands, AfterANewTaskTheHelpIsThatOfThePageInFront) {
  const std::string dir = folder("hilfe-neu");
  fs::copy_file(example("beispiel.lmv"), dir + "/aufgabe.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/aufgabe.lmv");
  const char* texts = "Allgemeine Texte";        // [HELP AllgemText]
  const char* ground = "Geländeoberkante (GOK)";  // [HELP GOK]

  // On the ground-line page its help shows; "Aufgabe neu" (no copy) puts
  // "Texte" in front, with its help.
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  EXPECT_TRUE(paneShows(ground)) << paneText();
  choices.push_back({dir, "neu"});
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.newTaskEntry);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/neu.lmv");
  auto* box = qobject_cast<QTabWidget*>(qt(CallbackWidgetIds.inputTabBox));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentWidget(), qt(CallbackWidgetIds.textsPage));
  EXPECT_TRUE(paneShows(texts)) << paneText();

  // The task deleted (the pane emptied), then a new one: "Texte" shows its
  // help again.
  boxAnswers = {gui::kAnswerYes};
  post(CallbackWidgetIds.deleteTaskEntry);
  ASSERT_TRUE(TaskPaths.taskPath.isBlank());
  EXPECT_FALSE(paneShows(texts)) << paneText();
  choices.push_back({dir, "danach"});
  post(CallbackWidgetIds.newTaskEntry);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/danach.lmv");
  EXPECT_TRUE(paneShows(texts)) << paneText();
  // And the ground-line page its own.
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  EXPECT_TRUE(paneShows(ground)) << paneText();
}

// "speichern unter" reads the task back from its new file and keeps the page
// in front: the pane keeps that page's help, the sketch and the view stay
// that page's (they showed those of "Texte").
TEST_F(TaskCommands, AfterSaveAsTheHelpIsThatOfThePageInFront) {
  const std::string dir = folder("hilfe-unter");
  fs::copy_file(example("beispiel.lmv"), dir + "/aufgabe.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/aufgabe.lmv");
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  ASSERT_TRUE(paneShows("Geländeoberkante (GOK)")) << paneText();
  const int sketch = ProgramControl.shownSketchNumber, view = ProgramControl.currentView;
  choices.push_back({dir, "kopie.lmv"});
  post(CallbackWidgetIds.saveTaskAsEntry);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/kopie.lmv");
  auto* box = qobject_cast<QTabWidget*>(qt(CallbackWidgetIds.inputTabBox));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentWidget(), qt(WidgetIds.layersPage));
  EXPECT_TRUE(paneShows("Geländeoberkante (GOK)")) << paneText();
  // The sketch and the view of the page too, not those of "Texte".
  EXPECT_EQ(ProgramControl.shownSketchNumber, sketch);
  EXPECT_EQ(ProgramControl.currentView, view);
}

}  // namespace
}  // namespace tasktest
