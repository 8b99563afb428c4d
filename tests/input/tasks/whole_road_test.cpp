// test-timeout: 600
// The whole road of a new user, in the started program with its real
// routines and real events: "Aufgabe neu", a simple wall typed into the
// pages, computed from the menu, saved, opened again and computed again, and
// the saved file calculated by the program itself with "-c". The three
// results lines and the three summaries of the main values agree, the first
// run reports no error, and the file holds only what the pages show. The
// new task as given, untouched, computes the same in the window and in batch.
#include "app/program_run.h"
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/user_actions.h"

#include <QAbstractButton>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

#include "model/records/load_tables.h"
#include "report/batch_summary.h"
#include "views/batch_results.h"

namespace tasktest {
namespace {

// The program itself on the command line "<task>-c" in `folder`.
programrun::ProgramRun calculateInChild(const std::string& task, const fs::path& folder) {
  return programrun::runProgram(task + "-c", folder, 240000);
}

std::string lastLine(const std::string& text) {
  std::string s = text;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  const size_t n = s.rfind('\n');
  return n == std::string::npos ? s : s.substr(n + 1);
}

void typeGroundLine() {
  // The new task's line has more points than the user's four: "Punkt
  // löschen" on row 5 until four are left.
  auto* table = qobject_cast<QTableWidget*>(qt(CallbackWidgetIds.groundLineTable));
  ASSERT_NE(table, nullptr);
  for (int guard = 0; guard < kPolylinePoints && SoilLayers.groundLinePointCount > 4; ++guard) {
    table->setCurrentCell(4, 0);
    post(CallbackWidgetIds.deleteGroundPointButton);
  }
  ASSERT_EQ(SoilLayers.groundLinePointCount, 4);
  // In front of the wall on the foundation, behind it at the wall's top.
  const char* points[4][2] = {{"0", "10"}, {"9,2", "10"}, {"9,8", "12"}, {"18", "12"}};
  for (int r = 1; r <= 4; ++r) {
    editCell(CallbackWidgetIds.groundLineTable, 1, r, points[r - 1][0]);
    editCell(CallbackWidgetIds.groundLineTable, 2, r, points[r - 1][1]);
  }
}

// Only what the pages showed and the user typed: one layer, one line load,
// the four ground points, the wall's element rows.
void expectOnlyWhatWasTyped(int elementRows) {
  EXPECT_EQ(SoilLayers.groundLinePointCount, 4);
  EXPECT_FLOAT_EQ(SoilLayers.groundLineX[4], 18.0f);
  EXPECT_EQ(SoilLayers.layerCount, 1);
  EXPECT_EQ(SoilLayers.layerName[1].trimmed(), "Kies");
  EXPECT_FLOAT_EQ(SoilLayers.parameters(1, 4), 32.5f);
  EXPECT_FLOAT_EQ(SoilLayers.boundaryX(1, 2), 18.0f);
  EXPECT_EQ(LoadTables.lineLoadCount, 1);
  EXPECT_FLOAT_EQ(LoadTables.lineLoadX[1], 14.0f);
  EXPECT_FLOAT_EQ(LoadTables.lineLoadValue[1], 10.0f);
  EXPECT_EQ(LoadTables.surfaceLoadCount, 0);
  EXPECT_EQ(LoadTables.wallLoadCount, 0);
  EXPECT_EQ(LoadTables.windLoadCount, 0);
  EXPECT_EQ(WallModel.elementRowCount, elementRows);
  EXPECT_FLOAT_EQ(WallElements.elementRows(1, kRowFriction), 0.6f);
}

TEST_F(TaskCommands, NewWallTypedComputedSavedReopenedAndRunInBatchGivesTheSameResults) {
  const std::string dir = folder("ganzer-weg");
  const fs::path previous = fs::current_path();
  fs::current_path(dir);  // where a results line of the window would land

  choices.push_back({dir, "wand"});
  post(CallbackWidgetIds.newTaskEntry);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/wand.lmv");
  // The wall: five element rows made by "Anfangswerte setzen", then the
  // friction of the lowest one.
  typeInto(CallbackWidgetIds.elementRowCountEntry, "5");
  QTest::mouseClick(qobject_cast<QAbstractButton*>(qt(CallbackWidgetIds.initialValuesButton)), Qt::LeftButton);
  drain();
  const int elementRows = WallModel.elementRowCount;
  ASSERT_EQ(elementRows, 5);
  editCell(CallbackWidgetIds.elementRowTable, kRowFriction, 1, "0,6");
  typeGroundLine();
  // One layer: its name, its friction angle and its lower boundary.
  typeInto(PageWidgetIds.layerNameEntries[1], "Kies");
  typeInto(PageWidgetIds.layerPropertyEntries(1, 4), "32,5");
  editCell(PageWidgetIds.layerPolygonTables[1], 1, 1, "0");
  editCell(PageWidgetIds.layerPolygonTables[1], 2, 1, "0");
  editCell(PageWidgetIds.layerPolygonTables[1], 1, 2, "18");
  editCell(PageWidgetIds.layerPolygonTables[1], 2, 2, "0");
  // One line load.
  editCell(CallbackWidgetIds.lineLoadTable, 1, 1, "14");
  editCell(CallbackWidgetIds.lineLoadTable, 2, 1, "10");
  expectOnlyWhatWasTyped(elementRows);

  boxes.clear();
  boxAnswers = {gui::kAnswerNo};  // "Daten speichern" before the run: not yet
  post(CallbackWidgetIds.computeTaskEntry);
  for (const Box& b : boxes) EXPECT_EQ(b.caption.find("Fehler"), std::string::npos) << b.caption << ": " << b.text;
  for (int i = 1; i <= std::min(MessageLog.messageCount, kMessageCapacity); ++i)
    EXPECT_LT(MessageLog.messageNumbers[i], 0) << "error " << MessageLog.messageNumbers[i] << " value "
                                               << MessageLog.messageInts[i];
  ASSERT_NE(ProgramControl.programState, kStateError);
  const std::string first = composeBatchResultsLine();
  const std::string firstSummary = summaryOfLastRun();
  EXPECT_EQ(firstSummary.find("Fehler"), std::string::npos) << firstSummary;
  shelltest::saveScreenshot(WidgetIds.masterWindow, "whole_road_first_run");

  post(CallbackWidgetIds.saveTaskIcon);
  ASSERT_EQ(MessageLog.inputModified, 0);
  openFromMenu(dir + "/wand.lmv");
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/wand.lmv");
  expectOnlyWhatWasTyped(elementRows);
  post(CallbackWidgetIds.computeTaskEntry);
  ASSERT_NE(ProgramControl.programState, kStateError);
  const std::string second = composeBatchResultsLine();
  const std::string secondSummary = summaryOfLastRun();
  fs::current_path(previous);

  const fs::path batchFolder = folder("ganzer-weg-batch");
  const programrun::ProgramRun batch = calculateInChild(dir + "/wand.lmv", batchFolder);
  ASSERT_EQ(batch.exitCode, 0) << batch.out;
  const std::string third = lastLine(bytes((batchFolder / kBatchResultsFile).string()));

  // The run computed what the summary shows: joint resultants, bearing, slope
  // and settlement.
  EXPECT_NE(firstSummary.find("Grundbruch"), std::string::npos) << firstSummary;
  EXPECT_NE(firstSummary.find("Setzung"), std::string::npos) << firstSummary;
  EXPECT_EQ(first.size(), static_cast<size_t>(kBatchLineLength));
  EXPECT_EQ(first, second);
  EXPECT_EQ(second, third);
  EXPECT_EQ(firstSummary, secondSummary);
  EXPECT_EQ(secondSummary, batch.out);
}

// The new task as "Aufgabe neu" gives it, after a fresh start and after
// "Aufgabe löschen", computed from the menu without a word typed, then saved
// and calculated by the program itself with "-c": the window's run reports no
// error, the batch run ends with a status that says it calculated (0, or 3
// or 4 for a value it could not give; not 1, the refusal) and both write the
// same results line and summary.
TEST_F(TaskCommands, ANewTaskAsGivenComputesTheSameInTheWindowAndInBatch) {
  const fs::path previous = fs::current_path();
  for (const bool afterDeletion : {false, true}) {
    const std::string name = afterDeletion ? "nach-loeschen" : "frisch";
    SCOPED_TRACE(name);
    const std::string dir = folder("neue-aufgabe-" + name);
    fs::current_path(dir);  // where a results line of the window would land
    if (afterDeletion) {
      fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/alt.lmv",
                    fs::copy_options::overwrite_existing);
      openFromMenu(dir + "/alt.lmv");
      ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/alt.lmv");
      boxAnswers = {gui::kAnswerYes};
      post(CallbackWidgetIds.deleteTaskEntry);
      ASSERT_TRUE(TaskPaths.taskPath.isBlank());
    }
    choices.push_back({dir, "neu"});
    post(CallbackWidgetIds.newTaskEntry);
    ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/neu.lmv");
    shelltest::saveScreenshot(WidgetIds.masterWindow, "new_task_as_given_" + name);

    boxes.clear();
    post(CallbackWidgetIds.computeTaskEntry);
    for (const Box& b : boxes) EXPECT_EQ(b.caption.find("Fehler"), std::string::npos) << b.caption << ": " << b.text;
    for (int i = 1; i <= std::min(MessageLog.messageCount, kMessageCapacity); ++i)
      EXPECT_LT(MessageLog.messageNumbers[i], 0) << "error " << MessageLog.messageNumbers[i];
    ASSERT_NE(ProgramControl.programState, kStateError);
    ASSERT_EQ(CalculationRun.endState, kRunComplete);
    const std::string window = composeBatchResultsLine();
    const std::string windowSummary = summaryOfLastRun();
    EXPECT_NE(windowSummary.find("Grundbruch"), std::string::npos) << windowSummary;

    post(CallbackWidgetIds.saveTaskIcon);
    ASSERT_EQ(MessageLog.inputModified, 0);
    ASSERT_TRUE(fs::exists(dir + "/neu.lmv"));
    fs::current_path(previous);
    const fs::path batchFolder = folder("neue-aufgabe-" + name + "-batch");
    const programrun::ProgramRun batch = calculateInChild(dir + "/neu.lmv", batchFolder);
    ASSERT_TRUE(batch.exitCode == 0 || batch.exitCode == 3 || batch.exitCode == 4)
        << batch.exitCode << "\n" << batch.out << batch.err;
    const std::string line = lastLine(bytes((batchFolder / kBatchResultsFile).string()));
    EXPECT_EQ(window.size(), static_cast<size_t>(kBatchLineLength));
    EXPECT_EQ(window, line);
    EXPECT_EQ(windowSummary, batch.out);
  }
  fs::current_path(previous);
}


// The first example with the inclination at the front ("Neigung gilt:
// vorne") and its top row made 20 cm higher in the window computes the same
// in the window, after a save and a reopen, and in batch: the wall height
// the slip-circle search starts from is the rows' own in all three (the
// edit faults test AtTheFrontTheWallHeightFollowsTheRowsThroughUndoAndReopen
// checks the height itself).
TEST_F(TaskCommands, AWallAtTheFrontChangedInTheWindowComputesTheSameAfterAReopenAndInBatch) {
  const fs::path previous = fs::current_path();
  const std::string dir = folder("vorne");
  fs::copy_file(example("beispiel.lmv"), dir + "/vorne.lmv", fs::copy_options::overwrite_existing);
  fs::current_path(dir);  // where the window's results lines land
  openFromMenu(dir + "/vorne.lmv");
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/vorne.lmv");
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.inclinationSideCombo));
  stepList(CallbackWidgetIds.inclinationSideCombo, true);
  ASSERT_EQ(WallModel.inclinationFace, kInclinationFront);
  const int top = WallModel.elementRowCount;
  ASSERT_GE(top, 1);
  const int h = static_cast<int>(WallElements.elementRows(top, kRowHeight));
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.elementRowTable));
  typeIntoTableCell(CallbackWidgetIds.elementRowTable, top, kRowHeight, std::to_string(h + 20));
  ASSERT_EQ(WallElements.elementRows(top, kRowHeight), static_cast<float>(h + 20));
  // The ground behind the wall follows its top (outline point 1), which the
  // input check wants on the ground line: the example's points 3 and 4.
  ASSERT_EQ(SoilLayers.groundLinePointCount, 4);
  ASSERT_FLOAT_EQ(SoilLayers.groundLineX[3], 10.08f);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  auto decimal = [](float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    for (char* c = text; *c != '\0'; ++c)
      if (*c == '.') *c = ',';
    return std::string(text);
  };
  const float x1 = GroundPoints.outlineX[1], y1 = GroundPoints.outlineY[1];
  typeIntoTableCell(CallbackWidgetIds.groundLineTable, 3, 1, decimal(x1));
  typeIntoTableCell(CallbackWidgetIds.groundLineTable, 3, 2, decimal(y1));
  typeIntoTableCell(CallbackWidgetIds.groundLineTable, 4, 2, decimal(y1));
  ASSERT_EQ(SoilLayers.groundLineY[4], y1);

  // The results line and the summary of each of the three runs.
  std::string runs[3][2];
  boxAnswers = {gui::kAnswerNo};  // "Daten speichern" before the run: not yet
  for (int k = 0; k < 2; ++k) {
    if (k == 1) {
      post(CallbackWidgetIds.saveTaskIcon);
      ASSERT_EQ(MessageLog.inputModified, 0);
      openFromMenu(dir + "/vorne.lmv");
    }
    post(CallbackWidgetIds.computeTaskEntry);
    ASSERT_EQ(CalculationRun.endState, kRunComplete) << k;
    runs[k][0] = composeBatchResultsLine();
    runs[k][1] = summaryOfLastRun();
  }
  fs::current_path(previous);
  const fs::path batchFolder = folder("vorne-batch");
  const programrun::ProgramRun batch = calculateInChild(dir + "/vorne.lmv", batchFolder);
  ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
  runs[2][0] = lastLine(bytes((batchFolder / kBatchResultsFile).string()));
  runs[2][1] = batch.out;
  for (int k = 1; k < 3; ++k) {
    EXPECT_EQ(runs[0][0], runs[k][0]) << k;
    EXPECT_EQ(runs[0][1], runs[k][1]) << k;
  }
}

}  // namespace
}  // namespace tasktest
