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

// The sample task with the wall load, written to `folder` (UTF-8 path).
std::string sampleWithWallLoad(const std::string& folder) {
  TaskPaths.taskPath = cp1252::fromUtf8(example("beispiel.lmv"));
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = 8;
  CalcOptions.wallLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  WallElements.elementRows(1, kRowFriction) = 0.25f;
  WallElements.elementRows(2, kRowFriction) = 0.25f;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX[1] = 9.8f;
  LoadTables.wallLoadY[1] = 11.9f;
  LoadTables.wallLoadForce(1, kLoadH) = -5.0f;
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

using DecidingCasePage = TaskCommands;

TEST_F(DecidingCasePage, TheResultsPageShowsTheDecidingCaseOfTheResultsLine) {
  const std::string dir = folder("entscheidend-seite");
  const std::string task = sampleWithWallLoad(dir);
  boxAnswers = {gui::kAnswerNo};
  openFromMenu(task);
  boxAnswers.clear();
  ASSERT_EQ(TaskPaths.taskPath.str(), task);
  const auto previous = fs::current_path();
  fs::current_path(dir);
  boxAnswers = {gui::kAnswerNo};
  const std::vector<std::string> texts = drawnTexts([] { post(CallbackWidgetIds.computeTaskEntry); });
  boxAnswers.clear();
  fs::current_path(previous);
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

}  // namespace
}  // namespace tasktest
