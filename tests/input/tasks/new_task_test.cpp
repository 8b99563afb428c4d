// test-timeout: 300
// "Aufgabe neu" through the program's real start-up and its commands: the new
// task holds the values of a new task as the task model defines them (the
// four-point ground line, layer "Sand" with its bottom, the reference point,
// the switches) the moment it is made, it is the same task whether the
// program has just started, a task was deleted or a task was open, and it
// computes. With a task open the box asks whether the new task is a copy.
#include "input/tasks/task_commands_fixture.h"

#include <cstring>
#include <vector>

#include "model/records/partial_factors.h"
#include "report/calculation_run.h"
#include "report/input_check_messages.h"

namespace tasktest {
namespace {

struct Pt {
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

// The values the task model gives a new task (its new-task column), in the
// records and, for the ground line, in its table; taken before anything is
// saved or read back.
void expectNewTaskValues() {
  const Pt ground[] = {{0, 10}, {9.3f, 10}, {10.72f, 13}, {15, 13}};
  const SoilLayersRecord& s = SoilLayers;
  ASSERT_EQ(s.groundLinePointCount, 4);
  ASSERT_EQ(s.boundaryPointCount[0], 4);
  for (int j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(s.groundLineX[j], ground[j - 1].x);
    EXPECT_EQ(s.groundLineY[j], ground[j - 1].y);
    EXPECT_EQ(s.boundaryX(0, j), ground[j - 1].x);
    EXPECT_EQ(s.boundaryY(0, j), ground[j - 1].y);
    EXPECT_EQ(cellValue(CallbackWidgetIds.groundLineTable, 1, j), ground[j - 1].x);
    EXPECT_EQ(cellValue(CallbackWidgetIds.groundLineTable, 2, j), ground[j - 1].y);
  }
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
  EXPECT_EQ(boxes.back().buttons, gui::kButtonsYesNo);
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

// The new task has its ground line, so a calculation does not stop for a
// missing one; its ground line meets the wall only once "GOK in Mauer
// generieren" has fitted it, and then the task computes, complete and
// without an error.
TEST_F(NewTask, ANewTaskComputesOnceItsGroundLineIsFitted) {
  const std::string dir = folder("rechnen");
  newTask(dir, "wand");
  post(CallbackWidgetIds.computeTaskEntry);
  for (int i = 1; i <= std::min(MessageLog.messageCount, kMessageCapacity); ++i)
    EXPECT_FALSE(MessageLog.messageNumbers[i] == kMsgBoundaryPoints && MessageLog.messageInts[i] == 0);

  gui::setWidgetStatus(WidgetIds.layersPage, 2);
  drain();
  post(CallbackWidgetIds.fitGroundLineButton);
  boxes.clear();
  post(CallbackWidgetIds.computeTaskEntry);
  EXPECT_EQ(CalculationRun.endState, kRunComplete);
  for (const Box& b : boxes) EXPECT_EQ(b.caption.find("Fehler"), std::string::npos) << b.caption << ": " << b.text;
  for (int i = 1; i <= std::min(MessageLog.messageCount, kMessageCapacity); ++i)
    EXPECT_LT(MessageLog.messageNumbers[i], 0) << MessageLog.messageNumbers[i];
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
  EXPECT_EQ(boxes[1].buttons, gui::kButtonsYesNo);
  EXPECT_NE(boxes[1].text.find("Kopie der offenen Aufgabe"), std::string::npos) << boxes[1].text;
  EXPECT_EQ(bytes(dir + "/original.lmv"), original);
  ASSERT_TRUE(fs::exists(dir + "/kopie.lmv"));
  EXPECT_NE(bytes(dir + "/kopie.lmv").find(W("geändert")), std::string::npos);
  EXPECT_EQ(TaskTexts.generalLines[1].str(), W("geändert"));
}

}  // namespace
}  // namespace tasktest
