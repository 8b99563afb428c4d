// test-timeout: 300
// "Aufgabe neu" through the program's real start-up and its commands: the new
// task holds the values of a new task as the task model defines them (the
// four-point ground line, layer "Sand" with its bottom, the reference point,
// the switches) the moment it is made, its ground line fitted to the wall,
// it is the same task whether the program has just started, a task was
// deleted or a task was open, and it computes as it is. With a task open the
// box asks whether the new task is a copy.
#include "input/tasks/task_commands_fixture.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "kit/graphics/recording.h"
#include "model/records/partial_factors.h"
#include "report/calculation_run.h"
#include "report/input_check_messages.h"

namespace tasktest {
namespace {

struct NewTaskPt {
  float x, y;
};

// The records of a task, compared byte for byte. The outline header of
// OutputOptions is what the last file transfer wrote or read, no value of
// the task: left out.
struct TaskRecords {
  TaskTextsRecord texts;
  CalcOptionsRecord options;
  CalcParametersRecord parameters;
  PartialFactorsRecord factors;
  WallModelRecord model;
  WallElementsRecord elements;
  SoilLayersRecord soil;
  WaterLinesRecord water;
  LoadTablesRecord loads;
  OutputOptionsRecord output;
  static TaskRecords now() {
    TaskRecords r{TaskTexts, CalcOptions, CalcParameters, PartialFactors, WallModel, WallElements,
                  SoilLayers, WaterLines, LoadTables, OutputOptions};
    r.output.outlineCount = r.output.firstWallPoint = r.output.lastWallPoint = 0;
    return r;
  }
};

// The 4-byte words in which two copies of a record differ.
template <class R>
std::vector<size_t> differingWords(const R& a, const R& b) {
  std::vector<size_t> words;
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  for (size_t i = 0; i + 4 <= sizeof(R); i += 4)
    if (std::memcmp(pa + i, pb + i, 4) != 0) words.push_back(i / 4);
  return words;
}

void expectSameTask(const TaskRecords& a, const TaskRecords& b) {
  EXPECT_EQ(differingWords(a.texts, b.texts), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.options, b.options), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.parameters, b.parameters), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.factors, b.factors), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.model, b.model), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.elements, b.elements), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.soil, b.soil), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.water, b.water), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.loads, b.loads), std::vector<size_t>{});
  EXPECT_EQ(differingWords(a.output, b.output), std::vector<size_t>{});
}

float cellValue(int table, int column, int row) {
  float v = 0;
  std::string text;
  gui::enqCellSetting(table, column, row, v, text);
  return v;
}

// The new task's ground line: its four points (0, 10), (9.3, 10),
// (10.72, 13), (15, 13) with the two where the fit threads it through the
// wall, worked out by hand for the catalogue's first element (60 x 40 cm):
// - where the ground in front meets the wall, above the foundation (its
//   front top corner, y 10.0, is not below the ground in front, y 10): x =
//   reference x - element offset - a quarter of the element width = 10 -
//   0.50 - 0.15 = 9.35, y = foundation base + foundation height = 9.5 + 0.5;
// - the top of the wall's earth-side face: x = 10 - 0.50 + 0.60 / 2 = 9.8;
//   the 3.0 m wall takes int(3.0 / 0.40 + 0.5) = 8 rows, y = 10 + 8 x 0.40.
constexpr NewTaskPt kFittedGround[] = {{0, 10}, {9.3f, 10}, {9.35f, 10}, {9.8f, 13.2f}, {10.72f, 13}, {15, 13}};
constexpr int kFittedCount = 6;

// The values the task model gives a new task (its new-task column), in the
// records and, for the ground line, in its table; taken before anything is
// saved or read back. The ground line is the new task's fitted to the wall.
void expectNewTaskValues() {
  ASSERT_EQ(ElementCatalogue.elementWidth[1], 60.0f);
  ASSERT_EQ(ElementCatalogue.elementHeight[1], 40.0f);
  const NewTaskPt* ground = kFittedGround;
  const SoilLayersRecord& s = SoilLayers;
  ASSERT_EQ(s.groundLinePointCount, kFittedCount);
  ASSERT_EQ(s.boundaryPointCount[0], kFittedCount);
  for (int j = 1; j <= kFittedCount; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(s.groundLineX[j], ground[j - 1].x, 1e-5f);
    EXPECT_NEAR(s.groundLineY[j], ground[j - 1].y, 1e-5f);
    EXPECT_EQ(s.boundaryX(0, j), s.groundLineX[j]);
    EXPECT_EQ(s.boundaryY(0, j), s.groundLineY[j]);
    EXPECT_EQ(cellValue(CallbackWidgetIds.groundLineTable, 1, j), s.groundLineX[j]);
    EXPECT_EQ(cellValue(CallbackWidgetIds.groundLineTable, 2, j), s.groundLineY[j]);
  }
  // It meets the top of the wall, as the input check asks (5520).
  ASSERT_GE(WallModel.outlineCount, 1);
  EXPECT_NEAR(GroundPoints.outlineX[1], 9.8f, 1e-5f);
  EXPECT_NEAR(GroundPoints.outlineY[1], 13.2f, 1e-5f);
  EXPECT_EQ(s.layerCount, 1);
  EXPECT_EQ(s.layerName[1].trimmed(), "Sand");
  ASSERT_EQ(s.boundaryPointCount[1], 2);
  EXPECT_EQ(s.boundaryX(1, 1), 0.0f);
  EXPECT_EQ(s.boundaryY(1, 1), 0.0f);
  EXPECT_EQ(s.boundaryX(1, 2), 15.0f);
  EXPECT_EQ(s.boundaryY(1, 2), 0.0f);
  const float sand[] = {20, 10, 5, 30, 20, 20, 10000};
  for (int k = 1; k <= kSoilParameters; ++k) EXPECT_EQ(s.parameters(1, k), sand[k - 1]) << k;
  EXPECT_EQ(WaterLines.gwPointCount, 0);

  const WallElementsRecord& e = WallElements;
  EXPECT_EQ(e.referenceX, 10.0f);
  EXPECT_EQ(e.referenceY, 10.0f);
  EXPECT_EQ(e.wallInclination, 20.0f);
  EXPECT_EQ(e.foundationWidth, 100.0f);
  EXPECT_EQ(e.foundationHeight, 50.0f);
  EXPECT_EQ(e.elementOffset, 50.0f);
  EXPECT_EQ(e.innerFriction, 0.65f);
  EXPECT_EQ(e.outerFriction, 0.65f);
  EXPECT_EQ(e.fillUnitWeight, 20.0f);
  EXPECT_EQ(e.fillUnitWeightBuoyant, 10.0f);
  EXPECT_EQ(WallModel.wallType, kWallTypeLomavera);
  EXPECT_EQ(WallModel.selectedElement, 1);
  EXPECT_EQ(WallModel.doubleElementRows, 0);
  EXPECT_EQ(WallModel.foundationUnitWeight, 25.0f);
  EXPECT_EQ(WallModel.baseFrictionAngle, 30.0f);
  EXPECT_TRUE(TaskTexts.projectName.isBlank());

  const CalcOptionsRecord& o = CalcOptions;
  EXPECT_EQ(o.reservedSwitch, 1);
  EXPECT_EQ(o.groundwaterOn, kNo);
  EXPECT_EQ(o.lineLoadsOn, kNo);
  EXPECT_EQ(o.surfaceLoadsOn, kNo);
  EXPECT_EQ(o.wallLoadsOn, kNo);
  // The load lists' switches follow their tables, as every reading of the
  // load pages sets them (the new task's "wind loads on" without a wind
  // load comes out off); the report leaves out the wall and wind load data.
  EXPECT_EQ(o.windLoadsOn, kNo);
  EXPECT_EQ(o.bearingMethod, 4);
  EXPECT_EQ(o.centreDefinition, 2);
  EXPECT_EQ(o.switch10, 1);
  for (int sw : {o.bearingCheckOn, o.slidingCheckOn, o.overturningCheckOn, o.slopeCheckOn, o.settlementCheckOn})
    EXPECT_EQ(sw, kYes);
  EXPECT_EQ(o.switch16, 1);
  EXPECT_EQ(o.switch17, 2);
  EXPECT_EQ(o.switch18, 2);
  EXPECT_EQ(o.switch19, 1);
  EXPECT_EQ(o.earthResistance, 2);

  const CalcParametersRecord& p = CalcParameters;
  EXPECT_FLOAT_EQ(p.earthPressureStripWidth, 0.25f * ElementCatalogue.elementHeight[1] / 100.0f);
  EXPECT_EQ(p.failurePlaneFactor, 1.0f);
  EXPECT_EQ(p.activeShare, 100.0f);
  EXPECT_EQ(p.atRestShare, 0.0f);
  EXPECT_EQ(p.horizontalSliceWidth, 0.5f);
  EXPECT_EQ(p.earthResistanceFactor, 0.5f);
  EXPECT_EQ(p.verticalEarthResistanceOn, kNo);
  EXPECT_EQ(p.minimumEarthPressureOn, kYes);
  EXPECT_EQ(p.verticalSliceWidth, 0.5f);
  for (int i = 1; i <= 53; ++i)
    EXPECT_EQ(OutputOptions.reportSwitch[i], i == kSwitchWallLoadData ? kOmit : kPrint) << i;
  // Kept from the task before by the task model; here as the output page
  // starts: no summaries, figures in colour.
  EXPECT_EQ(OutputOptions.reportSwitch[kSwitchInputSummary], kOmit);
  EXPECT_EQ(OutputOptions.reportSwitch[kSwitchResultsSummary], kOmit);
  EXPECT_EQ(OutputOptions.reportSwitch[kSwitchColourFigures], kPrint);
}

class NewTask : public TaskCommands {
 protected:
  // "Aufgabe neu" with the browser answered `name` in `dir`; `answers` for
  // the boxes on the way.
  void newTask(const std::string& dir, const std::string& name, std::deque<int> answers = {}) {
    boxAnswers = std::move(answers);
    choices.push_back({dir, name});
    post(CallbackWidgetIds.newTaskEntry);
    ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/" + name + ".lmv");
  }
};

// After a fresh start, after "Aufgabe löschen" and with a task open (the box
// answered No), the new task is one and the same, with the values of a new
// task; the open or deleted task leaves nothing in it (its project name, its
// element rows).
TEST_F(NewTask, ANewTaskIsTheSameWhateverCameBefore) {
  const std::string dir = folder("neu");
  newTask(dir, "frisch");
  expectNewTaskValues();
  const TaskRecords fresh = TaskRecords::now();
  ASSERT_GE(WallModel.elementRowCount, 1);

  // A task with its own name and element rows, deleted.
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/alt.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/alt.lmv");
  ASSERT_FALSE(TaskTexts.projectName.isBlank());
  ASSERT_NE(WallModel.elementRowCount, fresh.model.elementRowCount);
  boxAnswers = {gui::kAnswerYes};
  post(CallbackWidgetIds.deleteTaskEntry);
  ASSERT_TRUE(TaskPaths.taskPath.isBlank());
  newTask(dir, "nach-loeschen");
  expectNewTaskValues();
  expectSameTask(TaskRecords::now(), fresh);

  // A task open: the question answered No gives a new task.
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/offen.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/offen.lmv");
  boxes.clear();
  newTask(dir, "neben-offener", {gui::kAnswerNo});
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().buttons, gui::kButtonsYesNoCancel);
  expectNewTaskValues();
  expectSameTask(TaskRecords::now(), fresh);
  EXPECT_EQ(browsers.back().title, "Neue Aufgabe speichern unter");
}

// "Aufgabe neu" without an open task: the new task holds the values of a
// new task before anything is read back, the values the calculation needs
// are set (inclination side, earth-pressure code, partial factors), and its
// saved file read again gives the same task.
TEST_F(NewTask, ANewTaskHoldsTheValuesItsFileGivesWhenRead) {
  const std::string dir = folder("neue-aufgabe");
  newTask(dir, "neu");
  expectNewTaskValues();
  const TaskRecords made = TaskRecords::now();
  EXPECT_NE(WallModel.inclinationFace, 0);
  EXPECT_NE(CalcOptions.earthPressureStandard, 0);
  EXPECT_NE(CalcOptions.earthResistance, 0);
  for (float f : {PartialFactors.brgActionFactor, PartialFactors.brgUnitWeightFactor, PartialFactors.brgPermanentFactor,
                  PartialFactors.brgVariableFactor, PartialFactors.brgResistanceFactor, PartialFactors.brgSlidingFactor})
    EXPECT_GT(f, 0.0f);

  post(CallbackWidgetIds.saveTaskIcon);
  openFromMenu(dir + "/neu.lmv");
  TaskRecords read = TaskRecords::now();
  // A file read names a blank project after the task's folders.
  read.texts.projectName = made.texts.projectName;
  expectSameTask(read, made);
}

// The new task computes as "Aufgabe neu" gives it, from the menu, after a
// fresh start, after "Aufgabe löschen" and beside an open task (the box
// answered No): the run completes without an error box or an error message
// (warnings are results), and the results page shows the wall's values.
// Pressing "GOK in Mauer generieren" on it changes nothing: it is fitted.
TEST_F(NewTask, ANewTaskComputesAsItIs) {
  enum class Before { kFreshStart, kDeletedTask, kOpenTask };
  for (const Before before : {Before::kFreshStart, Before::kDeletedTask, Before::kOpenTask}) {
    const std::string name = before == Before::kFreshStart    ? "frisch"
                             : before == Before::kDeletedTask ? "nach-loeschen"
                                                              : "neben-offener";
    SCOPED_TRACE(name);
    const std::string dir = folder("rechnen-" + name);
    std::deque<int> answers;
    if (before != Before::kFreshStart) {
      fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/alt.lmv",
                    fs::copy_options::overwrite_existing);
      openFromMenu(dir + "/alt.lmv");
      ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/alt.lmv");
      post(CallbackWidgetIds.computeTaskEntry);  // results of the task before
      ASSERT_EQ(MessageLog.resultsWritten, 1);
    }
    if (before == Before::kDeletedTask) {
      boxAnswers = {gui::kAnswerYes};
      post(CallbackWidgetIds.deleteTaskEntry);
      ASSERT_TRUE(TaskPaths.taskPath.isBlank());
    }
    if (before == Before::kOpenTask) answers = {gui::kAnswerNo};
    newTask(dir, "wand", answers);
    ASSERT_EQ(MessageLog.inputModified, 0);

    boxes.clear();
    const std::vector<std::string> texts = drawnTexts([] { post(CallbackWidgetIds.computeTaskEntry); });
    EXPECT_EQ(CalculationRun.endState, kRunComplete);
    EXPECT_NE(ProgramControl.programState, kStateError);
    EXPECT_EQ(MessageLog.resultsWritten, 1);
    for (const Box& b : boxes) EXPECT_EQ(b.caption.find("Fehler"), std::string::npos) << b.caption << ": " << b.text;
    for (int i = 1; i <= std::min(MessageLog.messageCount, kMessageCapacity); ++i)
      EXPECT_LT(MessageLog.messageNumbers[i], 0) << MessageLog.messageNumbers[i];
    // The results page: its heading, and a value after the sliding label of
    // each joint.
    const auto heading = std::find(texts.rbegin(), texts.rend(), std::string("ERGEBNISSE (Gesamtmauer)"));
    ASSERT_NE(heading, texts.rend());
    int slidingValues = 0;
    for (auto it = heading.base(); it != texts.end(); ++it)
      if (*it == "Gleitsicherheit Eta" && std::next(it) != texts.end() &&
          std::next(it)->find(',') != std::string::npos)
        ++slidingValues;
    EXPECT_GE(slidingValues, 1);

    gui::setWidgetStatus(WidgetIds.layersPage, 2);
    drain();
    boxes.clear();
    post(CallbackWidgetIds.fitGroundLineButton);
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(SoilLayers.groundLinePointCount, kFittedCount);
    for (int j = 1; j <= kFittedCount; ++j) {
      EXPECT_NEAR(SoilLayers.groundLineX[j], kFittedGround[j - 1].x, 1e-5f) << j;
      EXPECT_NEAR(SoilLayers.groundLineY[j], kFittedGround[j - 1].y, 1e-5f) << j;
    }
  }
}

// With a task open, the box says what Yes does and a Yes writes the open
// task, with what the user changed, under the new name, which stays open.
TEST_F(NewTask, YesCopiesTheOpenTask) {
  const std::string dir = folder("kopie");
  fs::copy_file(example("beispiel.lmv"), dir + "/original.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/original.lmv");
  typeLine(1, "geändert");
  const std::string original = bytes(dir + "/original.lmv");
  boxes.clear();
  // The first box asks to save the change (No), the second the choice (Yes).
  newTask(dir, "kopie", {gui::kAnswerNo, gui::kAnswerYes});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].buttons, gui::kButtonsYesNoCancel);
  // Its title says what it asks; "Daten speichern" is the first box's.
  EXPECT_EQ(boxes[0].caption, "Daten speichern");
  EXPECT_EQ(boxes[1].caption, "Neue Aufgabe als Kopie?");
  EXPECT_NE(boxes[1].text.find("Kopie der offenen Aufgabe"), std::string::npos) << boxes[1].text;
  EXPECT_EQ(bytes(dir + "/original.lmv"), original);
  ASSERT_TRUE(fs::exists(dir + "/kopie.lmv"));
  EXPECT_NE(bytes(dir + "/kopie.lmv").find(W("geändert")), std::string::npos);
  EXPECT_EQ(TaskTexts.generalLines[1].str(), W("geändert"));
}

}  // namespace
}  // namespace tasktest
