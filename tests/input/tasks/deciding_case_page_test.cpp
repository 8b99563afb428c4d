// test-timeout: 300
// The results page of a calculation from the menu shows the case that
// decides each check, as the results line of the same calculation does: the
// sample wall under bearing method 8 on element rows of friction 0.25 with a
// variable load of 5 kN/m on the wall top towards the earth side slides in
// both joints without the load (utilisations above 1), while with it the
// joint on the foundation passes and the joint between the rows is pressed
// towards the earth side. The page showed the passing utilisation and
// "nicht berechnet"; now it shows the values of the results line of the
// same calculation (composeBatchResultsLine, as a batch run writes it) with
// the note "(ohne veränderliche Lasten)".
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/results_line.h"
#include "input/tasks/task_commands_fixture.h"
#include "model/records/program_control.h"
#include "model/taskfile/task_file.h"
#include "report/calculation_run.h"
#include "support/office_render.h"
#include "views/batch_results.h"

namespace tasktest {
namespace {

namespace fs = std::filesystem;

// The sample task with a variable horizontal load on the wall (kN/m, below
// 0 towards the earth side) at (x, y), written to `folder` (UTF-8 path);
// `method8` takes bearing method 8 and element rows of friction 0.25.
std::string sampleWithWallLoad(const std::string& folder, float h = -5.0f, float x = 9.8f, float y = 11.9f,
                               bool method8 = true) {
  TaskPaths.taskPath = cp1252::fromUtf8(example("beispiel.lmv"));
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  if (method8) {
    CalcOptions.bearingMethod = 8;
    WallElements.elementRows(1, kRowFriction) = 0.25f;
    WallElements.elementRows(2, kRowFriction) = 0.25f;
  }
  CalcOptions.wallLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX[1] = x;
  LoadTables.wallLoadY[1] = y;
  LoadTables.wallLoadForce(1, kLoadH) = h;
  LoadTables.wallLoadForce(1, kLoadV) = 0.0f;
  LoadTables.wallLoadFlag[1] = kVariableLoad;
  const std::string task = folder + "/wandlast.lmv";
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  return task;
}

// A page value ("   1,42   ") as a number; NaN when it is none.
double number(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  std::replace(t.begin(), t.end(), ',', '.');
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  return !t.empty() && end && *end == '\0' ? v : NAN;
}

// The fixture with one more step: opens `task` from the menu and runs
// `compute` with `dir` as the working folder (every box answered "no"),
// giving what it returns.
struct DecidingCasePage : TaskCommands {
  template <class Compute>
  auto openAndRun(const std::string& dir, const std::string& task, Compute compute) {
    boxAnswers = {gui::kAnswerNo};
    openFromMenu(task);
    boxAnswers.clear();
    const auto previous = fs::current_path();
    fs::current_path(dir);
    boxAnswers = {gui::kAnswerNo};
    auto result = compute();
    boxAnswers.clear();
    fs::current_path(previous);
    return result;
  }
  // The texts the calculation of `task` drew.
  std::vector<std::string> openAndCompute(const std::string& dir, const std::string& task) {
    return openAndRun(dir, task, [] { return drawnTexts([] { post(CallbackWidgetIds.computeTaskEntry); }); });
  }
};

TEST_F(DecidingCasePage, TheResultsPageShowsTheDecidingCaseOfTheResultsLine) {
  const std::string dir = folder("entscheidend-seite");
  const std::string task = sampleWithWallLoad(dir);
  const std::vector<std::string> texts = openAndCompute(dir, task);
  ASSERT_EQ(TaskPaths.taskPath.str(), task);
  ASSERT_EQ(CalculationRun.endState, kRunComplete);
  ASSERT_EQ(MessageLog.resultsWritten, 1);
  qt(WidgetIds.masterWindow)
      ->grab()
      .save(QString::fromStdString(office::testOutputDir() + "entscheidender_fall_ergebnisseite.png"));
  // The results line a batch run of this calculation writes.
  const std::string line = composeBatchResultsLine();
  ASSERT_FALSE(line.empty()) << "no results line";

  // The page as drawn last: from its last heading of the whole wall on.
  const auto heading = std::find(texts.rbegin(), texts.rend(), std::string("ERGEBNISSE (Gesamtmauer)"));
  ASSERT_NE(heading, texts.rend());
  const std::vector<std::string> page(heading.base() - 1, texts.end());
  // The texts after each sliding label of the joints, in page order.
  std::vector<size_t> sliding;
  for (size_t i = 0; i + 1 < page.size(); ++i)
    if (page[i] == "Gleitsicherheit Ausnutzungsgrad My") sliding.push_back(i);
  ASSERT_EQ(sliding.size(), 2u);
  const std::string note = W("(ohne veränderliche Lasten)");
  const int fields[2] = {7, 10};
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    const double shown = number(page[sliding[j] + 1]);
    const double inLine = number(resultsline::field(line, fields[j]));
    EXPECT_GT(inLine, 1.0) << line;
    EXPECT_NEAR(shown, inLine, 0.0051) << page[sliding[j] + 1] << "\n" << line;
    ASSERT_LT(sliding[j] + 2, page.size());
    EXPECT_EQ(page[sliding[j] + 2], note);
  }
  for (const std::string& t : page) EXPECT_NE(t, "nicht berechnet");
  // The bearing and base values stand as the line gives them (fields 2
  // and 3, with two decimals on the page).
  const auto after = [&](const std::string& label) {
    for (size_t i = 0; i + 1 < page.size(); ++i)
      if (page[i].rfind(label, 0) == 0) return number(page[i + 1]);
    return static_cast<double>(NAN);
  };
  EXPECT_NEAR(after("Grundbruch"), number(resultsline::field(line, 2)), 0.0051) << line;
}

// With an 8 kN/m variable load towards the earth side on the sample wall,
// its earth resistance in front set to "keiner", the case without the load
// decides base sliding (safety 1.01 against more with the load, whose push
// towards the earth side lowers the force along the base) and the sliding
// of both joints: three notes, each a line of its own. They pushed the
// page's last line, the overturning of the joint of rows 1-2, half below
// the frame, and the page cannot scroll: every text of the page now stands
// whole within the frame. (With the sample's resistance in front each case
// counts the resistance its own loads mobilise, which takes nearly the
// whole force along the base in both: base sliding is then decided by the
// case with the load and shows two values, and the page has two notes.)
constexpr int kDecidingPageNoFrontResistance = 1;  // "keiner"

TEST_F(DecidingCasePage, EveryLineOfThePageStandsWithinTheFrameWhateverTheNotes) {
  const std::string dir = folder("entscheidend-zeilen");
  const std::string task = sampleWithWallLoad(dir, -8.0f, 9.7f, 12.0f, false);
  CalcOptions.earthResistance = kDecidingPageNoFrontResistance;
  ASSERT_TRUE(writeTaskFile());
  const gfx::Recording drawn = openAndRun(dir, task, [] {
    gfx::startRecording();
    gfx::clearRecording();
    post(CallbackWidgetIds.computeTaskEntry);
    gfx::Recording r = gfx::recording();
    gfx::stopRecording();
    return r;
  });
  ASSERT_EQ(MessageLog.resultsWritten, 1);
  qt(WidgetIds.masterWindow)
      ->grab()
      .save(QString::fromStdString(office::testOutputDir() + "entscheidender_fall_drei_hinweise.png"));
  // The page as drawn last, from its heading on.
  size_t first = drawn.primitives.size();
  for (size_t i = 0; i < drawn.primitives.size(); ++i)
    if (drawn.primitives[i].kind == gfx::PrimKind::Text && drawn.primitives[i].text == "ERGEBNISSE (Gesamtmauer)")
      first = i;
  ASSERT_LT(first, drawn.primitives.size());
  const std::string note = W("(ohne ver�nderliche Lasten)");
  int notes = 0;
  std::string last;
  float lowest = 1e30f;
  for (size_t i = first; i < drawn.primitives.size(); ++i) {
    const gfx::Primitive& t = drawn.primitives[i];
    if (t.kind != gfx::PrimKind::Text || t.points.empty()) continue;
    if (t.text == note) ++notes;
    if (t.points[0].y < lowest) {
      lowest = t.points[0].y;
      last = t.text;
    }
    // The frame's device rows run from its height at the top to 0 at the
    // bottom; a text's anchor is its baseline.
    EXPECT_GE(t.points[0].y - 0.25f * t.charHeight, 0.0f) << "below the frame: " << t.text;
  }
  EXPECT_GE(notes, 3);
  EXPECT_EQ(last, "Kippsicherheit Eta");
  // Base sliding shows the one value of the case without the load: no
  // "(zwei Werte)" beside it.
  for (size_t i = first; i < drawn.primitives.size(); ++i)
    EXPECT_NE(drawn.primitives[i].text, "(zwei Werte)");
}

// A slip circle factor at the combination's cap is a bound: with a cohesion
// that puts every circle of the sample wall at the cap, the page shows
// ">99.99" for both slope lines, never the rounded cap "100.00" as a value.
TEST_F(DecidingCasePage, ASlopeFactorAtTheCapStandsAsABound) {
  const std::string dir = folder("kappe-seite");
  TaskPaths.taskPath = cp1252::fromUtf8(example("beispiel.lmv"));
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  for (int l = 1; l <= SoilLayers.layerCount; ++l) SoilLayers.parameters(l, kSoilC) = 5000.0f;
  const std::string task = dir + "/kappe.lmv";
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  ASSERT_TRUE(writeTaskFile());
  const std::vector<std::string> texts = openAndCompute(dir, task);
  ASSERT_EQ(MessageLog.resultsWritten, 1);
  const auto heading = std::find(texts.rbegin(), texts.rend(), std::string("ERGEBNISSE (Gesamtmauer)"));
  ASSERT_NE(heading, texts.rend());
  int bounds = 0;
  for (auto t = heading.base() - 1; t != texts.end(); ++t) {
    std::string v = *t;
    v.erase(std::remove(v.begin(), v.end(), ' '), v.end());
    if (v == ">99.99" || v == ">99,99") ++bounds;
    EXPECT_NE(v, "100.00");
    EXPECT_NE(v, "100,00");
  }
  EXPECT_EQ(bounds, 2);  // the whole wall and the joint
}

}  // namespace
}  // namespace tasktest
