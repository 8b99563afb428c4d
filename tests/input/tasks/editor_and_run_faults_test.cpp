// test-timeout: 300
// The window after the graphics editor and after a calculation, through the
// program's real start-up and real events: after every way of leaving the
// editor (OK, "abbrechen" or the close box or Escape, each answered "Ja" or
// "Nein") the page changes that follow bring their own view of the task in
// memory and their own help; a calculation and "Test der Eingabedaten"
// leave every field of the task as typed; after a font-size change the
// results picture on "Rechnen" is drawn for the frame as it now is; the
// page "Lasten" of a task without loads shows its own view; the editor's
// point fields show nothing of a task opened before; the element-row table
// refuses widths outside the input check's range with its message.
// Screenshots: <build>/test-output/fenster4_*.png.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include "draw/world_window.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "model/records/run_results.h"
#include "model/taskfile/task_file.h"
#include "report/calculation_run.h"
#include "support/office_render.h"
#include "views/input_views.h"
#include "views/results_page.h"
#include "views/view_dispatch.h"

namespace tasktest {
namespace {

QMainWindow* mainWindow() { return qobject_cast<QMainWindow*>(qt(WidgetIds.masterWindow)); }

QImage frameImage(int frame) {
  QWidget* w = qt(frame);
  return w ? w->grab().toImage() : QImage();
}

// The notice across the status bar, or its message (UTF-8; "" for none).
std::string statusNotice() {
  QStatusBar* bar = mainWindow()->statusBar();
  if (!bar->currentMessage().isEmpty()) return bar->currentMessage().toStdString();
  for (QLabel* label : bar->findChildren<QLabel*>())
    if (label->isVisible() && label->text().contains(QStringLiteral("nicht übernommen")))
      return label->text().toStdString();
  return {};
}

// The main window as it stands, into <build>/test-output/fenster4_<name>.png.
void screenshot(const std::string& name) {
  mainWindow()->grab().save(QString::fromStdString(office::testOutputDir() + "fenster4_" + name + ".png"));
}

// The help pane's text (UTF-8).
std::string help() { return cp1252::toUtf8(gui::enqTextSetting(WorldWindow.helpPaneIds[3])); }

// The main window's view as the task in memory draws it: the current view
// drawn afresh into the main window's frame (also while the editor is open,
// which draws into a frame of its own).
QImage mainViewDrawnAfresh() {
  const int open = UiState.editorOpen, locked = WindowSettings.worldWindowLocked;
  const float zoom = ViewScale.zoomFactor;
  UiState.editorOpen = 0;
  WindowSettings.worldWindowLocked = 0;
  ViewScale.zoomFactor = 1.0f;
  redrawCurrentView();
  drain();
  UiState.editorOpen = open;
  WindowSettings.worldWindowLocked = locked;
  ViewScale.zoomFactor = zoom;
  return frameImage(GraphicsFrames.viewFrame);
}

class EditorAndRunFaults : public TaskCommands {
 protected:
  void SetUp() override {
    TaskCommands::SetUp();
    dir_ = folder("fenster4");
    mainWindow()->show();
    mainWindow()->resize(1280, 900);
    drain();
  }
  std::string copyOf(const std::string& sample) {
    fs::copy_file(example(sample), dir_ + "/" + sample, fs::copy_options::overwrite_existing);
    return dir_ + "/" + sample;
  }
  void open(const std::string& sample) {
    boxAnswers = {gui::kAnswerNo};  // a changed task before is not saved
    openFromMenu(copyOf(sample));
    boxAnswers.clear();
    ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/" + sample);
  }
  // A calculation from the menu, its results line in the test's folder.
  void calculate() {
    const auto previous = fs::current_path();
    fs::current_path(dir_);
    boxAnswers = {gui::kAnswerNo};
    post(CallbackWidgetIds.computeTaskEntry);
    boxAnswers.clear();
    fs::current_path(previous);
  }
  std::string dir_;
};

enum class Way { ok, cancelButton, closeBox, escape };
struct Leaving {
  const char* name;
  Way way;
  int answer;  // the answer to "Änderungen löschen" (none for OK)
};

void leaveEditor(const Leaving& l) {
  QWidget* editor = qt(WidgetIds.graphicsEditorWindow);
  boxes.clear();
  boxAnswers = {l.answer};
  switch (l.way) {
    case Way::ok: post(CallbackWidgetIds.editorOkButton + kSelectOffset); break;
    case Way::cancelButton: post(CallbackWidgetIds.editorCancelButton + kSelectOffset); break;
    case Way::closeBox:
      editor->close();
      drain();
      break;
    case Way::escape:
      QTest::keyClick(editor, Qt::Key_Escape);
      drain();
      break;
  }
  boxAnswers.clear();
}

// A main page brought to the front by its tab: the view of that page in
// the main window, drawn from the task in memory, and its help.
struct PageVisit {
  int (*widget)();
  int view;
  const char* helpWord;
};
const PageVisit kVisits[] = {
    {[] { return CallbackWidgetIds.foundationWidthEntry; }, kWallView, "Mauertyp"},
    {[] { return CallbackWidgetIds.groundLineTable; }, kLayerView, "GOK"},
    {[] { return CallbackWidgetIds.lineLoadTable; }, kGroundLoadsView, "Linienlast"},
    {[] { return CallbackWidgetIds.foundationWidthEntry; }, kWallView, "Mauertyp"},
};

// The pages turned after the editor was left (or went back into): each
// brings its own view and help.
void expectPagesFollowed(const char* leaving, int shot) {
  int page = 0;
  for (const PageVisit& v : kVisits) {
    ASSERT_TRUE(showPageOf(v.widget()));
    if (shot > 0) screenshot("editor" + std::to_string(shot) + "_seite" + std::to_string(++page));
    EXPECT_EQ(ProgramControl.currentView, v.view) << leaving;
    EXPECT_NE(help().find(v.helpWord), std::string::npos) << leaving << ": " << help();
    const QImage shown = frameImage(GraphicsFrames.viewFrame);
    EXPECT_TRUE(shown == mainViewDrawnAfresh())
        << leaving << ": the view does not show the page's view of the task (view " << v.view << ")";
  }
}

// Every way of leaving the editor after a drag, each answer to its question,
// followed by page changes in the main window. "Nein" keeps the editor open
// in front: the main window's view follows the pages turned all the same,
// and so it does after "OK" then.
TEST_F(EditorAndRunFaults, AfterEveryWayOfLeavingTheEditorTheViewFollowsThePages) {
  const Leaving leavings[] = {
      {"OK", Way::ok, gui::kAnswerYes},
      {"abbrechen, Ja", Way::cancelButton, gui::kAnswerYes},
      {"abbrechen, Nein", Way::cancelButton, gui::kAnswerNo},
      {"Schließfeld, Ja", Way::closeBox, gui::kAnswerYes},
      {"Schließfeld, Nein", Way::closeBox, gui::kAnswerNo},
      {"Escape, Ja", Way::escape, gui::kAnswerYes},
      {"Escape, Nein", Way::escape, gui::kAnswerNo},
  };
  int shot = 0;
  for (const Leaving& l : leavings) {
    ++shot;
    open("schichten-grundwasser-lasten.lmv");
    dragLastGroundPoint();
    if (HasFatalFailure()) return;
    const float dragged = SoilLayers.groundLineY[SoilLayers.groundLinePointCount];
    leaveEditor(l);
    if (l.way != Way::ok) {
      ASSERT_EQ(boxes.size(), 1u) << l.name;
      EXPECT_EQ(boxes[0].caption, "Änderungen löschen") << l.name;
    }
    const bool stays = l.way != Way::ok && l.answer == gui::kAnswerNo;
    EXPECT_EQ(UiState.editorOpen, stays ? 1 : 0) << l.name;
    if (!stays) {
      EXPECT_EQ(help().find("Graphik bearbeiten"), std::string::npos) << l.name << ": " << help();
      const QImage shown = frameImage(GraphicsFrames.viewFrame);
      EXPECT_TRUE(shown == mainViewDrawnAfresh()) << l.name;
    }
    expectPagesFollowed(l.name, shot);
    if (stays) {
      // Back in the editor; "OK" leaves it with the drag kept.
      EXPECT_EQ(SoilLayers.groundLineY[SoilLayers.groundLinePointCount], dragged) << l.name;
      post(CallbackWidgetIds.editorOkButton + kSelectOffset);
      EXPECT_EQ(UiState.editorOpen, 0) << l.name;
      expectPagesFollowed((std::string(l.name) + ", then OK").c_str(), 0);
    }
  }
}

// "Aufgabe berechnen" and "Test der Eingabedaten" on both examples, with a
// base friction angle of 0 typed (the check makes it 0.001 for the run):
// every field of the task is as it was typed (the check set the single
// wall inclination from the last section, 20 to 0 on the first example),
// so that a later save writes what the user typed.
TEST_F(EditorAndRunFaults, ACalculationLeavesEveryFieldOfTheTaskAsTyped) {
  for (const char* sample : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    open(sample);
    ASSERT_TRUE(showPageOf(CallbackWidgetIds.baseFrictionEntry));
    typeIntoEntry(CallbackWidgetIds.baseFrictionEntry, "0");
    ASSERT_EQ(WallModel.baseFrictionAngle, 0.0f) << sample;
    const taskimage::Image typed = taskimage::current();
    post(CallbackWidgetIds.testInputIcon + kSelectOffset);
    auto d = taskimage::differences(typed, taskimage::current());
    EXPECT_TRUE(d.empty()) << sample << ", Test der Eingabedaten:\n" << taskimage::describe(d);
    calculate();
    EXPECT_EQ(CalculationRun.endState, kRunComplete) << sample;
    d = taskimage::differences(typed, taskimage::current());
    EXPECT_TRUE(d.empty()) << sample << ", Berechnung:\n" << taskimage::describe(d);
  }
}

// A font-size change ("A+" and the dialog "Schriftgröße") with the results
// on "Rechnen": the results picture is drawn again for the frame as it is
// then, not kept at its old size.
TEST_F(EditorAndRunFaults, TheResultsPictureFollowsAFontSizeChange) {
  open("beispiel.lmv");
  calculate();
  ASSERT_EQ(CalculationRun.endState, kRunComplete);
  ASSERT_EQ(ProgramControl.currentView, kResultsView);
  drain();
  for (int icon : {CallbackWidgetIds.fontLargerIcon, CallbackWidgetIds.fontLargerIcon, CallbackWidgetIds.fontSmallerIcon}) {
    post(icon + kSelectOffset);
    drain();
    const QImage shown = frameImage(GraphicsFrames.calcFrame);
    drawResultsPage();
    drain();
    EXPECT_TRUE(shown == frameImage(GraphicsFrames.calcFrame)) << "the results picture kept its old size";
    screenshot("schriftgroesse" + std::to_string(UiState.widgetFontSize));
  }
}

// "Aufgabe speichern unter" after a calculation reads the task back from its
// new file; a font-size change then draws the results page again, with the
// results of the calculation (the base pressure was 0,00: the read had
// cleared the results records).
TEST_F(EditorAndRunFaults, TheResultsAfterSaveAsAreThoseOfTheCalculation) {
  open("beispiel.lmv");
  calculate();
  ASSERT_EQ(CalculationRun.endState, kRunComplete);
  drain();
  const float pressure = RunResults.set[2].basePressure[11];
  ASSERT_GT(pressure, 1.0f);
  choices.push_back({dir_, "unter"});
  post(CallbackWidgetIds.saveTaskAsIcon);
  drain();
  ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/unter.lmv");
  EXPECT_EQ(RunResults.set[2].basePressure[11], pressure);
  post(CallbackWidgetIds.fontLargerIcon + kSelectOffset);
  drain();
  EXPECT_EQ(RunResults.set[2].basePressure[11], pressure);
  screenshot("nach-speichern-unter");
}

// A task without loads: the page "Lasten" shows its own view (the wall and
// the ground without loads), not the view of the page before.
TEST_F(EditorAndRunFaults, TheLoadsPageOfATaskWithoutLoadsShowsItsOwnView) {
  const std::string path = copyOf("schichten-grundwasser-lasten.lmv");
  TaskPaths.taskPath = path.c_str();
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.surfaceLoadsOn = kNo;
  CalcOptions.wallLoadsOn = kNo;
  CalcOptions.windLoadsOn = kNo;
  ASSERT_TRUE(writeTaskFile());
  TaskPaths.taskPath.blank();
  openFromMenu(path);
  ASSERT_EQ(TaskPaths.taskPath.str(), path);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  const QImage layers = frameImage(GraphicsFrames.viewFrame);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.lineLoadTable));
  EXPECT_EQ(ProgramControl.currentView, kGroundLoadsView);
  const QImage loads = frameImage(GraphicsFrames.viewFrame);
  EXPECT_FALSE(loads == layers) << "the page \"Lasten\" shows the view of \"Schichten\"";
  EXPECT_TRUE(loads == mainViewDrawnAfresh());
}

// A point chosen in the editor on the layered example (15,00 / 10,35 is its
// last ground point), then the first example opened and the editor opened
// on its wall: the point fields show nothing of the task before.
TEST_F(EditorAndRunFaults, TheEditorsPointFieldsShowNothingOfTheTaskOpenedBefore) {
  open("schichten-grundwasser-lasten.lmv");
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  post(CallbackWidgetIds.graphicsEditorIcon + kSelectOffset);
  ASSERT_EQ(UiState.editorOpen, 1);
  const int n = SoilLayers.groundLinePointCount;
  const float x = SoilLayers.groundLineX[n], y = SoilLayers.groundLineY[n];
  editorFrameEvent(kSelectOffset, gui::kMousePress, x, y);
  editorFrameEvent(0, gui::kMouseRelease, x, y);
  ASSERT_GT(UiState.selectedEditPoint, 0);
  ASSERT_EQ(gui::enqValueSetting(CallbackWidgetIds.editorValueEntries[1]), x);
  post(CallbackWidgetIds.editorOkButton + kSelectOffset);

  open("beispiel.lmv");
  for (int widget : {CallbackWidgetIds.groundLineTable, CallbackWidgetIds.foundationWidthEntry}) {
    ASSERT_TRUE(showPageOf(widget));
    post(CallbackWidgetIds.graphicsEditorIcon + kSelectOffset);
    ASSERT_EQ(UiState.editorOpen, 1);
    EXPECT_EQ(UiState.selectedEditPoint, 0);
    for (int k = 1; k <= 4; ++k) {
      auto* entry = qobject_cast<QLineEdit*>(qt(CallbackWidgetIds.editorValueEntries[k]));
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->text().toStdString(), "") << "field " << k << " shows a point though none is chosen";
    }
    post(CallbackWidgetIds.editorOkButton + kSelectOffset);
  }
}

// Widths of an element row outside the input check's range (B above 0, at
// most 999,99 cm as the catalogue file holds): the cell shows the old
// width again, the task keeps it, and the status line gives the check's
// message; a width within the range is taken. The refusal is said in a box
// (one for each value refused), as the other fields that refuse say it:
// the status line alone is where nobody looks while typing into a table.
TEST_F(EditorAndRunFaults, TheElementRowTableRefusesWidthsOutsideTheCheckedRange) {
  open("beispiel.lmv");
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.elementRowTable));
  ASSERT_GE(WallModel.elementRowCount, 2);
  const float width = WallElements.elementRows(2, kRowWidth);
  struct Case {
    const char* typed;
    const char* message;
  };
  for (const Case& c : {Case{"-50", "Elementbreite B muss größer als 0"}, Case{"0", "Elementbreite B muss größer als 0"},
                        Case{"99999999", "Elementdatei fassen kann"}, Case{"1000", "Elementdatei fassen kann"}}) {
    boxes.clear();
    typeIntoTableCell(CallbackWidgetIds.elementRowTable, 2, kRowWidth, c.typed);
    EXPECT_EQ(WallElements.elementRows(2, kRowWidth), width) << c.typed;
    EXPECT_EQ(cellValueOf(CallbackWidgetIds.elementRowTable, kRowWidth, 2), width) << c.typed;
    const std::string shown = statusNotice();
    EXPECT_NE(shown.find(c.message), std::string::npos) << c.typed << ": " << shown;
    ASSERT_EQ(boxes.size(), 1u) << c.typed;
    EXPECT_EQ(boxes[0].caption, "Eingabefehler");
    EXPECT_NE(boxes[0].text.find(c.message), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("Elementreihe 2, Breite"), std::string::npos) << boxes[0].text;
  }
  boxes.clear();
  typeIntoTableCell(CallbackWidgetIds.elementRowTable, 2, kRowWidth, "45");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(WallElements.elementRows(2, kRowWidth), 45.0f);
}

}  // namespace
}  // namespace tasktest
