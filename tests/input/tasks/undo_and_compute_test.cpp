// test-timeout: 900
// The undo command from the toolbar on the pages (a single change, a group
// of changes, an empty buffer), undo on the results page appending no batch
// line, and "Aufgabe berechnen" from the menu on a sample task: "Rechnen"
// in front, the progress at 100, the results page drawn.
#include "input/tasks/task_commands_fixture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "input/tracking/undo_buffer.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/graphics/recording.h"
#include "model/taskfile/task_file.h"
#include "report/calculation_run.h"
#include "support/task_fixture.h"

namespace tasktest {
namespace {

float entryValue(int entry) { return gui::enqValueSetting(entry); }

// The undo button of ToolBar 4 reports its select callback.

class UndoAndCompute : public TaskCommands {
 protected:
  // A sample task copied into the test's folder and opened from the menu.
  std::string openSample(const std::string& name) {
    const std::string dir = folder("rechnen");
    fs::copy_file(example(name), dir + "/" + name, fs::copy_options::overwrite_existing);
    openFromMenu(dir + "/" + name);
    EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/" + name);
    return dir;
  }
};

TEST_F(UndoAndCompute, UndoTakesBackSingleChangesAndGroups) {
  openSample("beispiel.lmv");
  ASSERT_EQ(UndoBuffer.entryCount, 0);
  gui::WidgetInfo undoButton;
  gui::enqWidgetInfo(CallbackWidgetIds.undoIcon, undoButton);
  EXPECT_EQ(undoButton.status, 0);

  // A single change of the general text.
  typeLine(4, "eine Zeile");
  ASSERT_EQ(TaskTexts.generalLines[4].str(), "eine Zeile");
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_TRUE(TaskTexts.generalLines[4].isBlank());

  // A value of the wall page: the record follows the entry back.
  const float width = WallElements.foundationWidth;
  gui::setWidgetStatus(WidgetIds.wallPage, 2);
  typeInto(CallbackWidgetIds.foundationWidthEntry, "3,5");
  EXPECT_FLOAT_EQ(WallElements.foundationWidth, 3.5f);
  post(CallbackWidgetIds.undoEntry);
  EXPECT_FLOAT_EQ(WallElements.foundationWidth, width);
  EXPECT_FLOAT_EQ(entryValue(CallbackWidgetIds.foundationWidthEntry), width);

  // A group: every entry of it comes back at once, older entries stay.
  typeLine(5, "bleibt");
  const int before = UndoBuffer.entryCount;
  beginUndoGroup();
  pushUndoEntry(CallbackWidgetIds.generalTextTable, kUndoTextCell, 1, 6, 0, "alt 6");
  pushUndoEntry(CallbackWidgetIds.generalTextTable, kUndoTextCell, 1, 7, 0, "alt 7");
  endUndoGroup();
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(UndoBuffer.entryCount, before);
  EXPECT_EQ(TaskTexts.generalLines[6].str(), "alt 6");
  EXPECT_EQ(TaskTexts.generalLines[7].str(), "alt 7");
  EXPECT_EQ(TaskTexts.generalLines[5].str(), "bleibt");

  // Down to an empty buffer: the button greys out, a further undo changes
  // nothing and still reads the pages.
  for (int guard = 0; guard < 200 && UndoBuffer.entryCount > 0; ++guard)
    post(CallbackWidgetIds.undoIcon + kSelectOffset);
  gui::enqWidgetInfo(CallbackWidgetIds.undoIcon, undoButton);
  EXPECT_EQ(undoButton.status, 0);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_TRUE(TaskTexts.generalLines[5].isBlank());
}

TEST_F(UndoAndCompute, ComputeFromTheMenuDrawsTheResultsAndUndoThereAppendsNothing) {
  const std::string dir = openSample("beispiel.lmv");
  const std::string task = bytes(dir + "/beispiel.lmv");
  const auto previous = fs::current_path();
  fs::current_path(dir);  // a batch line would land here
  UiState.stepOption = 1;
  gui::setToggleSwitch(CallbackWidgetIds.pauseAfterGraphicsToggle, 1);
  post(CallbackWidgetIds.pauseAfterGraphicsToggle);
  EXPECT_EQ(UiState.stepOption, 1);
  gui::setToggleSwitch(CallbackWidgetIds.pauseAfterGraphicsToggle, 0);
  post(CallbackWidgetIds.pauseAfterGraphicsToggle);
  EXPECT_EQ(UiState.stepOption, 2);

  post(CallbackWidgetIds.computeTaskEntry);
  EXPECT_EQ(ProgramControl.programState != kStateError, true);
  EXPECT_EQ(gui::enqProgressValue(PageWidgetIds.progressBar), 100);
  EXPECT_EQ(UiState.stepOption, 2);
  EXPECT_EQ(gui::enqToggleSwitch(CallbackWidgetIds.pauseAfterGraphicsToggle), 0);
  gui::WidgetInfo start;
  gui::enqWidgetInfo(CallbackWidgetIds.startButton, start);
  EXPECT_EQ(start.text, "Start Berechnung");
  EXPECT_EQ(gui::enqStatusBarText(WidgetIds.statusBar, 1), "Bereit");
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(firstDifference(bytes(dir + "/beispiel.lmv"), task), -1);  // unchanged input is not saved
  EXPECT_TRUE(fs::exists(dir + "/beispiel.rtf"));
  shelltest::saveScreenshot(WidgetIds.masterWindow, "tasks_compute_results");

  // A redraw of the shown results (undo redraws the current view) appends
  // no results line.
  const bool lineBefore = fs::exists(dir + "/lmvaerge.dat");
  const std::string lines = lineBefore ? bytes(dir + "/lmvaerge.dat") : "";
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(fs::exists(dir + "/lmvaerge.dat"), lineBefore);
  if (lineBefore) {
    EXPECT_EQ(firstDifference(bytes(dir + "/lmvaerge.dat"), lines), -1);
  }
  fs::current_path(previous);
}

namespace {

// The texts of the results page that the calculation `compute` draws at its
// end: what the recording of the graphics kit holds from the page's first
// heading on.
template <class Compute>
std::vector<std::string> resultsPageTexts(Compute compute) {
  const std::vector<std::string> texts = drawnTexts(compute);
  const auto heading = std::find(texts.rbegin(), texts.rend(), std::string("ERGEBNISSE (Gesamtmauer)"));
  if (heading == texts.rend()) return {};
  return std::vector<std::string>(std::prev(heading.base()), texts.end());
}

// What follows each text `label` of the page: the value drawn after it, or
// the next label or heading (nothing at the page's end) when the page shows
// no value there.
std::vector<std::string> textsAfter(const std::vector<std::string>& texts, const std::string& label) {
  std::vector<std::string> after;
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == label) after.push_back(i + 1 < texts.size() ? texts[i + 1] : std::string());
  return after;
}

bool isValue(const std::string& text) { return text.find(',') != std::string::npos; }

}  // namespace

// The results page says what the report and the summary say, calculated
// from the menu on sample tasks written into the test's folder:
// - bearing methods 8 and 2 on the sample, whose joints have no overturning
//   moment (the report: "kein kippendes Moment in der Fuge", the summary
//   "-"): the overturning label of each joint stands without a value (it
//   showed a utilisation of 0,00 under method 8 and a safety of 99,90 under
//   method 2), the sliding values with theirs;
// - a variable surface load of 100 kN/m2 that pushes the resultant beyond
//   the base (message 3522): the checks of the base stand with their labels
//   and "nicht berechnet" (the page drew no line for them), the joints above
//   the foundation keep their sliding and overturning values;
// - a load on the wall that pulls both joints towards the earth side: the
//   joints were not examined, their labels say "nicht berechnet" (the page
//   showed a sliding safety of 0,00 and an overturning of 99,90).
TEST_F(UndoAndCompute, TheResultsPageShowsWhatTheReportSays) {
  enum class Load { kNone, kBeyondBase, kTowardsEarth };
  struct Case {
    const char* name;
    int method;
    Load load;
    const char* slidingLabel;
    const char* overturningLabel;
    bool slidingValues, overturningValues;
  } cases[] = {
      {"verfahren8", 8, Load::kNone, "Gleitsicherheit Ausnutzungsgrad My", "Kippsicherheit Ausnutzungsgrad My", true,
       false},
      {"verfahren2", 2, Load::kNone, "Gleitsicherheit Eta", "Kippsicherheit Eta", true, false},
      {"resultierende", 4, Load::kBeyondBase, "Gleitsicherheit Eta", "Kippsicherheit Eta", true, true},
      {"zurerde", 4, Load::kTowardsEarth, "Gleitsicherheit Eta", "Kippsicherheit Eta", false, false},
  };
  const std::string notComputed = "nicht berechnet";
  const auto previous = fs::current_path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = folder(c.name);
    fs::current_path(dir);  // the batch line of the run would land here
    TaskPaths.taskPath = cp1252::fromUtf8(example("beispiel.lmv"));
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    CalcOptions.bearingMethod = c.method;
    if (c.load == Load::kBeyondBase) fixture::setLoadBeyondBase();
    if (c.load == Load::kTowardsEarth) {
      // 8 kN/m towards the earth side above both joints; no earth
      // resistance, so that the base still pushes towards the air side.
      CalcOptions.earthResistance = 1;
      CalcOptions.wallLoadsOn = kYes;
      LoadTables.wallLoadCount = 1;
      LoadTables.wallLoadX[1] = 9.8f;
      LoadTables.wallLoadY[1] = 10.6f;
      LoadTables.wallLoadForce(1, kLoadH) = -8.0f;
      LoadTables.wallLoadForce(1, kLoadV) = 0.0f;
      LoadTables.wallLoadFlag[1] = 2;
    }
    const std::string task = dir + "/aufgabe.lmv";
    TaskPaths.taskPath = cp1252::fromUtf8(task);
    ASSERT_TRUE(writeTaskFile());
    openFromMenu(task);
    ASSERT_EQ(TaskPaths.taskPath.str(), task);
    const std::vector<std::string> texts = resultsPageTexts([] { post(CallbackWidgetIds.computeTaskEntry); });
    ASSERT_EQ(MessageLog.resultsWritten, 1);
    ASSERT_FALSE(texts.empty());
    const auto sliding = textsAfter(texts, c.slidingLabel);
    const auto overturning = textsAfter(texts, c.overturningLabel);
    ASSERT_EQ(sliding.size(), 2u);
    ASSERT_EQ(overturning.size(), 2u);
    for (int joint = 0; joint < 2; ++joint) {
      EXPECT_EQ(isValue(sliding[joint]), c.slidingValues) << sliding[joint];
      EXPECT_EQ(isValue(overturning[joint]), c.overturningValues) << overturning[joint];
      if (c.load == Load::kTowardsEarth) {
        EXPECT_EQ(sliding[joint], notComputed);
        EXPECT_EQ(overturning[joint], notComputed);
      } else {
        EXPECT_NE(overturning[joint], notComputed);
      }
    }
    // The checks of the base: their values, or under message 3522 their
    // labels with "nicht berechnet"; base sliding, which needs the base's
    // forces only, has its value there too.
    const char* bearing = c.method <= 3 ? "Grundbruch (Sicherheit)" : "Grundbruch (Ausnutzung)";
    const char* baseSliding = c.method <= 4 ? "Gleiten (Sicherheit)" : "Gleiten (Ausnutzung)";
    for (const char* label : {bearing, baseSliding, "Setzung"}) {
      SCOPED_TRACE(label);
      const auto after = textsAfter(texts, label);
      EXPECT_EQ(after.size(), 1u);
      if (after.size() != 1u) continue;
      if (c.load == Load::kBeyondBase && std::string(label) != baseSliding)
        EXPECT_EQ(after[0], notComputed);
      else
        EXPECT_NE(after[0], notComputed);
    }
    const auto overturningBase = textsAfter(texts, "Lage der Resultierenden und Kippen");
    if (c.load == Load::kBeyondBase) {
      EXPECT_EQ(overturningBase, std::vector<std::string>{notComputed});
    } else {
      EXPECT_TRUE(overturningBase.empty());
    }
  }
  fs::current_path(previous);
}

TEST_F(UndoAndCompute, ComputeWithoutATaskAndTheBrowserCancelledDoesNothing) {
  gui::WidgetInfo before;
  gui::enqWidgetInfo(WidgetIds.masterWindow, before);
  boxes.clear();
  post(CallbackWidgetIds.computeTaskIcon);
  ASSERT_EQ(browsers.size(), 1u);
  EXPECT_EQ(browsers[0].title, "Aufgabe berechnen");
  EXPECT_TRUE(boxes.empty());
  gui::WidgetInfo after;
  gui::enqWidgetInfo(WidgetIds.masterWindow, after);
  EXPECT_EQ(after.text, before.text);
  EXPECT_TRUE(TaskPaths.taskPath.isBlank());
}

TEST_F(UndoAndCompute, AnUnreadableTaskForTheComputeCommandLeavesNoPath) {
  const std::string dir = folder("unlesbar");
  testenv::writeFile(dir + "/x.lmv", "kaputt");
  choices.push_back({dir, "x.lmv"});
  post(CallbackWidgetIds.computeTaskIcon);
  EXPECT_TRUE(TaskPaths.taskPath.isBlank());
  EXPECT_EQ(bytes(dir + "/x.lmv"), "kaputt");
}

}  // namespace
}  // namespace tasktest
