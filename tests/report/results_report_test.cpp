// test-timeout: 900
// The results part of the report from real calculations of both sample
// tasks: the task is read, its phases run as the calculation runs them (wall
// checks, bearing capacity, slip circles into the scratch file, settlement),
// then the report head and the results are written. The results body is
// pinned per output choice in tests/report/golden/results-<sample>-<choice>.txt
// (picture data left out; regenerate with LMV_UPDATE_GOLDEN=1 and say why in
// the commit message). The full report (input listing, results, messages)
// of each sample is converted by LibreOffice into
// <build>/test-output/results/<sample>-N.png for a person to look at, beside
// the viewer with its contents tree (viewer-<sample>.png) and the pages of
// the layered sample with its groundwater in the foundation (wasser-N.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProgressBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "kit/base/cp1252.h"
#include "kit/base/fortran_format.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/defaults/task_defaults.h"
#include "model/messages/messages.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "model/records/widget_ids.h"
#include "model/outline/wall_outline.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "report/finish_report.h"
#include "report/input_listing.h"
#include "report/listing_line.h"
#include "report/report_head.h"
#include "report/report_streams.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"
#include "report/results_report.h"
#include "slope/records/slope_results.h"
#include "slope/scratch_file.h"
#include "slope/settlement.h"
#include "slope/slip_circle_reload.h"
#include "slope/slope_phase.h"
#include "slope/records/settlement_results.h"
#include "slope/records/slip_circle_read_back.h"
#include "model/texts/text_database.h"
#include "model/geometry/ground_model.h"
#include "model/records/geometry_constants.h"
#include "support/office_render.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/resultant_results.h"
#include "wall/records/run_indices.h"
#include "wall/wall_check_sequence.h"
#include "support/zero_bearing_records.h"

namespace {

using reporttest::ReportTest;

std::string joinedResultsReport(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The report from the first heading on, without the hexadecimal picture data.
std::vector<std::string> body(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool started = false;
  for (const auto& l : lines) {
    started = started || l.find("[HEAD001]") != std::string::npos;
    if (!started) continue;
    const bool hex = !l.empty() && l.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    if (!hex) out.push_back(l);
  }
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
  return joinedResultsReport(lines).find(text) != std::string::npos;
}

// The phases after the wall checks of a situation, as the calculation runs them.
void runPhases(int situation, int button) {
  if (CalcOptions.bearingCheckOn == kYes && (situation == 1 || LoadResultant.loadResultantH >= 0.0f))
    runBearingCapacityPhase(situation, button);
  ProgramControl.programState = kStateOk;
  const bool slope = CalcOptions.slopeCheckOn == kYes &&
                     (situation == 1 || (situation == 2 && WallModel.wallType != kWallTypeNoise));
  if (slope) {
    const int stored = CalcParameters.slopeMethod;
    CalcParameters.slopeMethod = slopeMethodTraits(stored).number != 0 ? slopeMethodTraits(stored).numberInPhase : stored;
    runSlopeStabilityPhase(situation, button);
    CalcParameters.slopeMethod = stored;
    ProgramControl.programState = kStateOk;
  }
  if (situation == 1 && CalcOptions.settlementCheckOn == kYes) runSettlementPhase();
  ProgramControl.programState = kStateOk;
}

// The output presets of the output page.
void shortPrint() {
  for (int k : {11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 41, 42, 43, 44, 45, 46, 48, 49, 50,
                51, 52, 53})
    OutputOptions.reportSwitch[k] = kOmit;
  OutputOptions.reportSwitch[19] = OutputOptions.reportSwitch[47] = 3;
  OutputOptions.reportSwitch[58] = OutputOptions.reportSwitch[59] = kPrint;
  OutputOptions.figureFullSize[2] = 2;
}
void longPrint() {
  for (int k : {11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 41, 42, 43, 44, 45, 46, 48, 49, 50,
                51, 52, 53})
    OutputOptions.reportSwitch[k] = kPrint;
  OutputOptions.reportSwitch[19] = OutputOptions.reportSwitch[47] = 1;
  OutputOptions.reportSwitch[58] = OutputOptions.reportSwitch[59] = kOmit;
  for (int j = 2; j <= kReportFigures; ++j) OutputOptions.figureFullSize[j] = 2;
}

std::string taskRecordBytesResultsReport() {
  std::string bytes;
  auto add = [&bytes](const auto& r) { bytes.append(reinterpret_cast<const char*>(&r), sizeof r); };
  add(CalcOptions), add(CalcParameters), add(SoilLayers), add(WaterLines), add(WallModel), add(GroundPoints);
  add(LoadTables), add(PartialFactors), add(OutputOptions);
  return bytes;
}

class ResultsReport : public ReportTest {
 protected:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    ReportTest::SetUp();
    gui::closeMenu();
    gui::flushCallbackQueue();
    gfx::openGino();
  }
  void TearDown() override {
    closeSlipCircleScratchFile();
    gfx::closeGino();
    PageWidgetIds.progressBar = 0;
    gui::flushCallbackQueue();
    gui::closeMenu();
    ReportTest::TearDown();
  }

  // The viewer as the program builds it: contents tree and rich text in one
  // window, and the progress bar of the calculation page.
  void makeViewer() {
    master = gui::createMasterWindow(0, 0, 1100, 760, "Eingabedaten und Ergebnisse");
    tree = gui::createTreeViewBox(master, 0, 0, 260, 740);
    viewer = gui::createTextEntry(master, 265, 0, 830, 740, "", 0, gui::kEntryRichText + gui::kEntryDisplayOnly, "");
    PageWidgetIds.progressBar = gui::createProgressBar(master, 0, 745, 200, 12);
  }

  // Records every value the progress bar takes until stopSteps().
  void recordSteps() {
    steps.clear();
    auto* bar = qobject_cast<QProgressBar*>(gui::detail::widgetOf(PageWidgetIds.progressBar));
    ASSERT_NE(bar, nullptr);
    stepConnection = QObject::connect(bar, &QProgressBar::valueChanged, [this](int v) { steps.push_back(v); });
  }
  void stopSteps() { QObject::disconnect(stepConnection); }

  // Every heading written so far has its anchor in the viewer, in order.
  void expectEveryAnchorFound() {
    const int count = std::min(ReportHeadings.headingCount, kReportHeadingCapacity);
    for (int k = 1; k <= count; ++k) {
      EXPECT_GE(ReportHeadings.anchorPositions[k], 0) << headingAnchorText(k);
      if (k > 1) {
        EXPECT_GT(ReportHeadings.anchorPositions[k], ReportHeadings.anchorPositions[k - 1]) << headingAnchorText(k);
      }
    }
  }

  // The task as the program saves it, into the test's folder.
  std::string savedTask(const std::string& name) {
    const FixedText<512> path = TaskPaths.taskPath;
    TaskPaths.taskPath = testenv::tempPath(name);
    EXPECT_TRUE(writeTaskFile());
    TaskPaths.taskPath = path;
    return testenv::readFile(testenv::tempPath(name));
  }

  // A picture of the viewer window into the build folder.
  void screenshot(const std::string& name) {
    gui::manage(master);
    if (auto* qtree = static_cast<QTreeWidget*>(gui::detail::widgetOf(tree))) qtree->expandAll();
    QApplication::processEvents();
    const QImage shot = gui::detail::widgetOf(master)->grab().toImage();
    const std::string path = office::testOutputDir() + "results/" + name + ".png";
    std::filesystem::create_directories(office::testOutputDir() + "results/");
    EXPECT_TRUE(shot.save(QString::fromStdString(path)));
  }

  int master = 0, tree = 0, viewer = 0;
  std::vector<int> steps;
  QMetaObject::Connection stepConnection;

  // Reads the sample and calculates it; the scratch file stays open for the report.
  void calculate(const std::string& sample, void (*adjust)() = nullptr) {
    zeroAllRecordsForTest();
    zeroBearingRecordsForTest();
    InstallFolders.progRoot = "";
    resetTaskData();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/" + sample;
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    if (adjust) adjust();
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    ASSERT_TRUE(openSlipCircleScratchFile());
    clearSlopeResults();
    ASSERT_EQ(runWallCheckSequence(0, &runPhases), 6);
    ProgramControl.programState = kStateOk;
    ProductFiles.productCode = "LMVA";
    TaskPaths.taskPath = testenv::tempPath("aufgabe.lmv");
    RegistryFolders.pendingValueKind = ' ';
  }

  // The head and the results part alone; the report's lines come back.
  std::vector<std::string> writeResults() {
    EXPECT_TRUE(openReportStreams());
    EXPECT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", "Beispiel"));
    writeResultsReport(0);
    closeReportStreams();
    return reporttest::lines(cp1252::toUtf8(TaskPaths.reportPath.trimmed()));
  }

  void expectGolden(const std::vector<std::string>& lines, const std::string& name) {
    const std::string text = joinedResultsReport(body(lines));
    const std::string golden = testenv::sourceDir() + "tests/report/golden/results-" + name + ".txt";
    if (testenv::updatingGoldens()) {
      ASSERT_TRUE(testenv::writeFile(golden, text));
    } else {
      EXPECT_EQ(text, testenv::readFile(golden)) << name << ": regenerate with LMV_UPDATE_GOLDEN=1 when intended";
    }
  }
};

struct Choice {
  const char* name;
  void (*adjust)();
};

const Choice kChoices[] = {
    {"kurz", &shortPrint},
    {"lang", &longPrint},
    {"etamin", [] { longPrint(), OutputOptions.reportSwitch[19] = OutputOptions.reportSwitch[47] = 2; }},
    {"keine", [] { longPrint(), OutputOptions.reportSwitch[19] = OutputOptions.reportSwitch[47] = 3; }},
    {"verfahren2", [] { longPrint(), CalcOptions.bearingMethod = 2; }},
    {"verfahren4", [] { longPrint(), CalcOptions.bearingMethod = 4; }},
    {"verfahren8", [] { longPrint(), CalcOptions.bearingMethod = 8; }},
};

const char* kSamples[][2] = {{"beispiel.lmv", "beispiel"}, {"schichten-grundwasser-lasten.lmv", "schichten"}};

TEST_F(ResultsReport, EveryOutputChoiceOfBothSamplesMatchesItsGolden) {
  for (const auto& sample : kSamples) {
    for (const Choice& choice : kChoices) {
      const std::string name = std::string(sample[1]) + "-" + choice.name;
      SCOPED_TRACE(name);
      calculate(sample[0], choice.adjust);
      if (HasFatalFailure()) return;
      const std::string before = taskRecordBytesResultsReport();
      const std::vector<std::string> lines = writeResults();
      EXPECT_TRUE(taskRecordBytesResultsReport() == before) << "writing the results changed a task record";
      EXPECT_TRUE(boxes.empty());
      expectGolden(lines, name);
      closeSlipCircleScratchFile();
    }
  }
}

// Wall type 3, a panel on the foundation, from the sample with all its
// loads: the joint chapter has no slip circles, the load-variant flag is put
// back after the report.
TEST_F(ResultsReport, WallTypeThreeMatchesItsGolden) {
  calculate("beispiel.lmv", [] {
    longPrint();
    OutputOptions.reportSwitch[59] = kPrint;
    WallModel.wallType = kWallTypeNoise;
    buildWallOutline();  // as the wall page does after the entry
  });
  if (HasFatalFailure()) return;
  const int variant = RunIndices.variantFlag;
  const std::string before = taskRecordBytesResultsReport();
  const std::vector<std::string> lines = writeResults();
  EXPECT_TRUE(taskRecordBytesResultsReport() == before);
  EXPECT_EQ(RunIndices.variantFlag, variant);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(has(lines, "Ergebnisse Fuge Fundament-Elementreihe 1"));
  expectGolden(lines, "beispiel-wandtyp3");

  // Hand check of the golden's base pressures: a flat base 1 m wide, the
  // resultant V = 40.03 kN/m at x = 9.518 m, 0.018 m behind the middle 9.50,
  // inside the kern: sigma = V/b (1 -/+ 6 e/b) = 35.8 and 44.3 kN/m2, and the
  // mean over the effective width V/(b - 2 e) = 41.5 kN/m2 (to 0.1 kN/m2).
  const SetResultsRecord& R = RunResults.set[2];
  const float b = R.basePressure[6] - R.basePressure[1];
  const float e = R.baseResultantX - (R.basePressure[1] + R.basePressure[6]) / 2.0f;
  ASSERT_NEAR(b, 1.0f, 1e-4f);
  ASSERT_LT(std::fabs(e), b / 6.0f);
  EXPECT_NEAR(R.basePressure[4], R.baseResultantV / b * (1.0f - 6.0f * e / b), 0.1f);
  EXPECT_NEAR(R.basePressure[9], R.baseResultantV / b * (1.0f + 6.0f * e / b), 0.1f);
  EXPECT_NEAR(R.basePressure[11], R.baseResultantV / (b - 2.0f * e), 0.1f);
  EXPECT_NEAR(R.basePressure[4], 35.8f, 0.1f);
  EXPECT_NEAR(R.basePressure[9], 44.3f, 0.1f);
}

// A strip whose joint carries no vertical force has no point of the line of
// thrust: the table "Erddruck je Streifen" prints "keine" in "x Stützlinie"
// and a line under the table says why, where the x stored for it (a moment
// divided by next to nothing) came out as asterisks or as a point far off
// the wall. The strip is made so by hand in the sample's computed records
// (no task of the campaign reaches it through a calculation), then written
// through the real results report; the other strips keep their x.
TEST_F(ResultsReport, StripWithoutVerticalForcePrintsNoPointOfTheThrustLine) {
  calculate("beispiel.lmv", [] {
    longPrint();
    OutputOptions.reportSwitch[kSwitchStripPressure] = kPrint;
  });
  if (HasFatalFailure()) return;
  const std::vector<std::string> plain = writeResults();
  EXPECT_FALSE(has(plain, "keine Vertikalkraft"));
  EarthPressureSetRecord& E = EarthPressureResults.set[2];
  int strip = 0;
  for (int i = 1; i <= std::min(E.stepCount, kStepCapacity) && strip == 0; ++i)
    if (E.stepDy[i] != 0.0f) strip = i;
  ASSERT_GT(strip, 0);
  for (const float stored : {1.0e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(stored);
    E.jointV[strip] = 0.0f;
    E.jointResultantX[strip] = stored;
    const std::vector<std::string> lines = writeResults();
    EXPECT_FALSE(has(lines, "***"));
    EXPECT_FALSE(has(lines, "inf"));
    EXPECT_FALSE(has(lines, "nan"));
    EXPECT_TRUE(has(lines, "keine Vertikalkraft")) << joinedResultsReport(lines);
    // The row of the strip: "keine" where its x stood.
    int rows = 0;
    for (const std::string& l : lines)
      if (l.find(" keine") != std::string::npos && l.find("Vertikalkraft") == std::string::npos) ++rows;
    EXPECT_GE(rows, 1) << joinedResultsReport(lines);
  }
}

// The layered sample with its groundwater line raised 1 m, from 9.5 m at
// x = 0 to 10.0 m at x = 15 m: it stands in the foundation and at the foot
// of the wall, below the ground in front. The water section is pinned, and
// checked by hand: on each wetted segment the pressure is gamma_w (h - y) with
// gamma_w = 10 kN/m3 and h the groundwater height at the point (at x = 10.0,
// y = 9.5: 10 (9.5 + 0.5 * 10.0 / 15 - 9.5) = 3.33 kN/m2), and the force is
// the trapezoid's area (to 0.01 kN/m2 and 0.01 kN/m).
TEST_F(ResultsReport, GroundwaterAtTheWallMatchesItsGoldenAndTheHydrostaticLaw) {
  calculate("schichten-grundwasser-lasten.lmv", [] {
    longPrint();
    for (int i = 1; i <= WaterLines.gwPointCount; ++i) WaterLines.gwY[i] += 1.0f;
  });
  if (HasFatalFailure()) return;
  ASSERT_EQ(WaterLines.gwPointCount, 2);
  const float x1 = WaterLines.gwX[1], y1 = WaterLines.gwY[1], x2 = WaterLines.gwX[2], y2 = WaterLines.gwY[2];
  ASSERT_NEAR(y1, 9.5f, 1e-4f);
  ASSERT_NEAR(y2, 10.0f, 1e-4f);
  auto head = [&](float x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  const std::vector<std::string> lines = writeResults();
  EXPECT_TRUE(boxes.empty());
  expectGolden(lines, "schichten-wasser");

  const WaterPressureTableRecord& W = RunResults.set[1].WaterPressureTable;
  ASSERT_GE(W.waterSegmentCount, 3);
  float largest = 0.0f;
  for (int i = 1; i <= W.waterSegmentCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(W.pStart[i], 10.0f * std::max(0.0f, head(W.xStart[i]) - W.yStart[i]), 0.01f);
    EXPECT_NEAR(W.pEnd[i], 10.0f * std::max(0.0f, head(W.xEnd[i]) - W.yEnd[i]), 0.01f);
    const float length = std::hypot(W.xEnd[i] - W.xStart[i], W.yEnd[i] - W.yStart[i]);
    EXPECT_NEAR(std::hypot(W.forceX[i], W.forceY[i]), (W.pStart[i] + W.pEnd[i]) / 2.0f * length, 0.01f);
    largest = std::max({largest, W.pStart[i], W.pEnd[i]});
  }
  EXPECT_GT(largest, 3.0f);

  // The water section's pages for a person to look at.
  if (!office::missingTools().empty()) return;
  const std::string dir = testenv::tempPath("pdf-wasser");
  std::string pdf, log;
  ASSERT_TRUE(office::convertRtfToPdf(cp1252::toUtf8(TaskPaths.reportPath.trimmed()), dir, pdf, log)) << log;
  const std::vector<std::string> pages = office::renderPdfPages(pdf, dir + "/page", 60);
  const std::string out = office::testOutputDir() + "results/";
  std::filesystem::create_directories(out);
  for (size_t i = 0; i < pages.size(); ++i)
    std::filesystem::copy_file(pages[i], out + "wasser-" + std::to_string(i + 1) + ".png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ResultsReport, LeastSafeCircleAgreesWithTheKeptResult) {
  calculate("beispiel.lmv", &longPrint);
  ASSERT_EQ(SlopeResults.kept[1], 1);
  const std::vector<std::string> lines = writeResults();
  std::string field = ftn::writeF(SlopeResults.slipMinimum[1].safety, 6, 3);
  for (char& c : field)
    if (c == '.') c = ',';
  bool found = false;
  for (const auto& l : lines)
    found = found || (l.find("Minimum") != std::string::npos && l.find(field) != std::string::npos);
  EXPECT_TRUE(found) << "no minimum line with the kept safety " << field;
  EXPECT_TRUE(has(lines, "Ma\\'dfgebender Kreis"));
}

TEST_F(ResultsReport, AllResultSwitchesOffGiveNoChapterButTheSummaryStill) {
  calculate("beispiel.lmv", [] {
    shortPrint();
    OutputOptions.reportSwitch[31] = kOmit;
  });
  EXPECT_FALSE(resultChaptersWanted());
  makeViewer();
  gui::setProgressValue(PageWidgetIds.progressBar, 50);  // where the calculation left it
  recordSteps();
  const std::vector<std::string> lines = writeResults();
  stopSteps();
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(gui::enqProgressValue(PageWidgetIds.progressBar), 50);
  EXPECT_FALSE(has(lines, "Ergebnisse Gesamtmauer"));
  EXPECT_FALSE(has(lines, "\\page"));
  EXPECT_TRUE(has(lines, "Zusammenfassung Ergebnisse"));
}

TEST_F(ResultsReport, JointBetweenElementRowsOnlyWithItsSwitch) {
  calculate("beispiel.lmv", [] {
    longPrint();
    OutputOptions.reportSwitch[53] = kOmit;
    OutputOptions.reportSwitch[59] = kPrint;
  });
  const std::vector<std::string> lines = writeResults();
  EXPECT_FALSE(has(lines, "Ergebnisse Fuge Elementreihe 1 - Elementreihe 2"));
  EXPECT_TRUE(has(lines, "Ergebnisse Fuge Fundament-Elementreihe 1"));
  EXPECT_TRUE(has(lines, "Fuge Elementreihe 1 - Elementreihe 2"));  // the summary's section
}

// The joint between the element rows has nothing but its sliding and
// overturning: with both checks switched off there is neither its chapter
// nor its section of the summary (both stood as empty headings).
TEST_F(ResultsReport, NoEmptyChapterOfTheUpperJointWithoutItsChecks) {
  calculate("beispiel.lmv", [] {
    longPrint();
    OutputOptions.reportSwitch[53] = kPrint;
    OutputOptions.reportSwitch[59] = kPrint;
    CalcOptions.slidingCheckOn = kNo;
    CalcOptions.overturningCheckOn = kNo;
  });
  const std::vector<std::string> lines = writeResults();
  EXPECT_TRUE(has(lines, "Ergebnisse Fuge Fundament-Elementreihe 1"));
  EXPECT_TRUE(has(lines, "Zusammenfassung Ergebnisse"));
  EXPECT_FALSE(has(lines, "Elementreihe 1 - Elementreihe 2"));
  EXPECT_FALSE(has(lines, "Gleiten und Kippen"));
}

// Bearing method 8 in the summary: a base inclined to the front adds sliding
// in the horizontal plane through its lower edge; the moments about the
// front edge are shown only where the back edge lies higher, otherwise the
// texts say the check does not apply.
TEST_F(ResultsReport, MethodEightSummaryFollowsTheBaseInclination) {
  for (const float inclination : {0.0f, 8.0f, -8.0f}) {  // degrees
    SCOPED_TRACE(inclination);
    static float wanted;
    wanted = inclination;
    calculate("beispiel.lmv", [] {
      shortPrint();
      CalcOptions.bearingMethod = 8;
      WallElements.foundationBaseInclination = wanted;
      buildWallOutline();  // as the wall page does after the entry
    });
    if (HasFatalFailure()) return;
    const BearingCaseRecord c = BearingCases.record[1];
    const std::vector<std::string> lines = writeResults();
    std::vector<std::string> summary;
    bool in = false;
    for (const auto& l : lines) {
      in = in || l.find("Zusammenfassung Ergebnisse") != std::string::npos;
      if (in) summary.push_back(l);
    }
    ASSERT_FALSE(summary.empty());
    const bool frontHigher = c.baseLeftY > c.baseRightY, backHigher = c.baseRightY > c.baseLeftY;
    EXPECT_EQ(frontHigher || backHigher, inclination != 0.0f);
    EXPECT_EQ(has(summary, "Gleiten in der waagrechten Ebene durch die untere Sohlkante"), frontHigher);
    EXPECT_EQ(has(summary, "Die Resultierende liegt nicht \\'fcber der Sohlkante."), !backHigher);
    EXPECT_EQ(has(summary, "ist hier nicht anwendbar."), !backHigher);
    std::string m4 = ftn::writeF(c.M4, 10, 2);
    for (char& ch : m4)
      if (ch == '.') ch = ',';
    bool overturningLine = false;
    for (const auto& l : summary)
      overturningLine = overturningLine || (l.find("Ausnutzungsgrad") != std::string::npos &&
                                            l.find("V / R") == std::string::npos && l.find(m4) != std::string::npos);
    EXPECT_EQ(overturningLine, backHigher) << m4;
    if (backHigher) {
      EXPECT_TRUE(std::isfinite(c.M4) && c.M4 > 0.0f);
    }
    closeSlipCircleScratchFile();
  }
}

// A report whose earlier chapters already used up most of the headings: the
// results take the anchors up to [HEAD500], the headings after that are
// written without anchor, and the viewer finds every anchor written.
TEST_F(ResultsReport, AnchorsEndAtTheFiveHundredthHeadingAndTheViewerFindsEach) {
  calculate("beispiel.lmv", [] {
    longPrint();
    OutputOptions.reportSwitch[59] = kPrint;
  });
  if (HasFatalFailure()) return;
  makeViewer();
  ASSERT_TRUE(openReportStreams());
  setReportViewer(viewer, tree);
  ASSERT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", "Beispiel"));
  writeChapterHeading(2036);
  for (int i = 0; i < 470; ++i) writeSubsectionHeading(1680);
  ASSERT_EQ(ReportHeadings.headingCount, 471);
  writeResultsReport(viewer);
  closeReportStreams();
  EXPECT_EQ(ReportHeadings.headingCount, kReportHeadingCapacity);
  const std::vector<std::string> lines = reporttest::lines(cp1252::toUtf8(TaskPaths.reportPath.trimmed()));
  EXPECT_TRUE(has(lines, "[HEAD500]"));
  EXPECT_FALSE(has(lines, "[HEAD501]"));
  EXPECT_TRUE(has(lines, "Zusammenfassung Ergebnisse"));  // written after the last anchor
  expectEveryAnchorFound();
  EXPECT_TRUE(boxes.empty());
}

// A scratch file cut short or overwritten in its middle: the slip-circle
// sections end with message 7140, everything after them is still written.
TEST_F(ResultsReport, ShortOrDamagedScratchFileGivesTheMessageAndTheRestOfTheReport) {
  for (int damage = 1; damage <= 2; ++damage) {
    SCOPED_TRACE(damage);
    calculate("beispiel.lmv", [] {
      longPrint();
      OutputOptions.reportSwitch[59] = kPrint;
    });
    ASSERT_TRUE(rewindSlipCircleScratchFile());
    const std::string path = slipCircleScratchFilePath();
    const auto size = std::filesystem::file_size(path);
    if (damage == 1) {
      std::filesystem::resize_file(path, size / 3);
    } else {
      std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(static_cast<std::streamoff>(size / 3));
      const std::string junk(64, '\xA5');
      f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    resetShownMessages(1);
    const std::vector<std::string> lines = writeResults();
    EXPECT_TRUE(has(lines, "Gleitkreise im Bericht"));
    EXPECT_TRUE(has(lines, "Ergebnisse Fuge Fundament-Elementreihe 1"));
    EXPECT_TRUE(has(lines, "Zusammenfassung Ergebnisse"));
    bool recorded = false;
    for (int i = 1; i <= std::min(MessageLog.messageCount, kMessageCapacity); ++i)
      recorded = recorded || MessageLog.messageNumbers[i] == -kSlipCircleReadBackMessage;
    EXPECT_TRUE(recorded);
    closeSlipCircleScratchFile();
  }
}

// The whole report as a calculation writes it: listing, results and the
// messages; LibreOffice reads it, its pages go to the build folder.
TEST_F(ResultsReport, FullReportOfBothSamplesConvertsWithLibreOffice) {
  const std::string missing = office::missingTools();
  const std::string out = office::testOutputDir() + "results/";
  std::filesystem::create_directories(out);
  const std::string batch = testenv::tempPath("pdf-beide");
  std::filesystem::create_directories(batch);
  std::vector<std::string> reports;
  for (const auto& sample : kSamples) {
    SCOPED_TRACE(sample[1]);
    calculate(sample[0], [] {
      longPrint();
      OutputOptions.reportSwitch[59] = kPrint;
    });
    if (HasFatalFailure()) return;
    const std::string before = taskRecordBytesResultsReport();
    makeViewer();
    writeInputListing(kListingInRun, viewer, tree);
    // The listing's wall figure derives the wall height afresh; from here on
    // nothing may change what a save writes.
    const std::string savedBefore = savedTask("vorher.lmv");
    gui::setProgressValue(PageWidgetIds.progressBar, 50);
    recordSteps();
    writeResultsReport(viewer);
    stopSteps();
    EXPECT_EQ(steps, (std::vector<int>{55, 60, 65, 70, 75, 80, 85, 90, 95, 100}));
    finishReport(viewer, 5, 4);
    closeReportStreams();
    EXPECT_TRUE(taskRecordBytesResultsReport() == before);
    const std::string savedAfter = savedTask("nachher.lmv");
    size_t at = 0;
    while (at < savedBefore.size() && at < savedAfter.size() && savedBefore[at] == savedAfter[at]) ++at;
    EXPECT_EQ(at, savedBefore.size()) << "writing the results changed the saved task from byte " << at;
    EXPECT_EQ(savedAfter.size(), savedBefore.size());
    EXPECT_GT(ReportHeadings.headingCount, 40);
    expectEveryAnchorFound();
    screenshot(std::string("viewer-") + sample[1]);
    const std::string reportPath = cp1252::toUtf8(TaskPaths.reportPath.trimmed());
    const std::vector<std::string> lines = reporttest::lines(reportPath);
    EXPECT_TRUE(has(lines, "Ergebnisse Gesamtmauer"));
    for (int k = 1; k <= ReportHeadings.headingCount; ++k) EXPECT_TRUE(has(lines, headingAnchorText(k))) << k;
    closeSlipCircleScratchFile();
    // A copy of each report, read by LibreOffice after the last.
    const std::string copy = batch + "/" + sample[1] + ".rtf";
    std::filesystem::copy_file(reportPath, copy, std::filesystem::copy_options::overwrite_existing);
    reports.push_back(copy);
  }
  if (!missing.empty()) return;
  // Both reports at one start of the office.
  std::vector<std::string> pdfs;
  std::string log;
  ASSERT_TRUE(office::convertRtfsToPdf(reports, batch, pdfs, log)) << log;
  for (size_t k = 0; k < pdfs.size(); ++k) {
    const char* name = kSamples[k][1];
    SCOPED_TRACE(name);
    const std::string dir = testenv::tempPath(std::string("pdf-") + name);
    std::filesystem::create_directories(dir);
    const std::vector<std::string> pages = office::renderPdfPages(pdfs[k], dir + "/page", 60);
    ASSERT_GE(pages.size(), 2u);
    for (size_t i = 0; i < pages.size(); ++i) {
      const std::string page = out + name + "-" + std::to_string(i + 1) + ".png";
      std::filesystem::copy_file(pages[i], page, std::filesystem::copy_options::overwrite_existing);
    }
  }
}

}  // namespace

namespace {

// The text of a body line of the report as the line buffer held it: the
// line's group opening and closing dropped, the RTF escapes of its umlauts
// turned back into one character each (so columns count as in the buffer).
// Empty for a line that is not a plain body line. The words that keep the
// first lines of a block together are no part of the text.
std::string bufferText(const std::string& marked) {
  const std::string line = reporttest::withoutBlockKeeping(marked);
  const std::string open = "{\\f2\\fs22 ";
  size_t from = line.rfind("\\par ", 0) == 0 ? 5 : 0;
  if (line.compare(from, open.size(), open) != 0 || line.back() != '}') return {};
  from += open.size();
  std::string text;
  for (size_t i = from; i + 1 < line.size(); ++i) {
    if (line.compare(i, 2, "\\'") == 0) {
      text.push_back('?');
      i += 3;
    } else {
      text.push_back(line[i]);
    }
  }
  return text;
}

// Index of the first line whose buffer text is the record's text.
size_t lineOfRecord(const std::vector<std::string>& lines, int record, size_t from = 0) {
  const std::string head = listing::recordText(record);
  for (size_t i = from; i < lines.size(); ++i)
    if (bufferText(lines[i]) == head) return i;
  return lines.size();
}

// The number in columns first..first+width-1 (1-based) of a buffer text,
// decimal comma read as a point; NaN when there is none.
float fieldAt(const std::string& text, int first, int width) {
  if (static_cast<int>(text.size()) < first) return std::nanf("");
  std::string field = text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(width));
  for (char& c : field)
    if (c == ',') c = '.';
  try {
    return std::stof(field);
  } catch (...) {
    return std::nanf("");
  }
}

// The head text in columns first..last of a head line, trailing blanks dropped.
std::string headAt(const std::string& head, int first, int last) {
  if (static_cast<int>(head.size()) < first) return {};
  std::string text = head.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// Each column of the slice table and of the settlement block stands under a
// head that names what it prints: the head at the column's first position
// is checked, and every value of the column against the record field it
// prints and against an independent hand rule (the slice base lies on the
// circle, its angle is that of the radius, the water force on the base is
// gamma_w times the head over the base times the slice width, the total
// settlement is the sum of its parts). The layered sample with its
// groundwater raised 1 m, so that the water columns are not all zero.
TEST_F(ResultsReport, SliceTableAndSettlementColumnsPrintWhatTheirHeadsName) {
  calculate("schichten-grundwasser-lasten.lmv", [] {
    longPrint();
    for (int i = 1; i <= WaterLines.gwPointCount; ++i) WaterLines.gwY[i] += 1.0f;
  });
  if (HasFatalFailure()) return;
  ASSERT_EQ(CalcParameters.slopeMethod, 1);  // no colour braces in the slice lines
  std::vector<std::string> lines = writeResults();

  // The slice table of the whole wall, as the report read it.
  ASSERT_TRUE(reloadSlipCircleData(kBeforeSlicesOfWall) && readSlipCircleSlices());
  const SliceTable& T = SlipCircleReadBack.slices;
  const float xc = T.centreX, yc = T.centreY, r = T.summary(3), b = T.sliceWidth;
  ASSERT_GT(T.sliceCount, 5);
  ASSERT_GT(r, 0.0f);
  const size_t head = lineOfRecord(lines, 4078);
  ASSERT_LT(head + 3 + static_cast<size_t>(T.sliceCount), lines.size());
  const std::string names = bufferText(lines[head]), units = bufferText(lines[head + 1]);
  struct Column {
    int first, width, field;
    const char* head;
    const char* second;
  };
  // Each head runs from its column's first position to the blank before the next.
  const Column columns[] = {{5, 8, 8, "x (m)", "Mitte"},           {14, 8, 9, "y (m)", "Sohle"},
                            {24, 9, 1, "G (kN/m)", "Gewicht"},     {35, 9, 2, "W (kN/m)", "Freiwasser"},
                            {46, 9, 4, "U (kN/m)", "Wasserdr."},   {57, 6, 5, "alpha", "(Grad)"}};
  for (size_t k = 0; k < std::size(columns); ++k) {
    const Column& c = columns[k];
    const int last = k + 1 < std::size(columns) ? columns[k + 1].first - 2 : 80;
    EXPECT_EQ(headAt(names, c.first, last), c.head);
    EXPECT_EQ(headAt(units, c.first, last), c.second);
    EXPECT_EQ(names[static_cast<size_t>(c.first - 2)], ' ');
    EXPECT_EQ(units[static_cast<size_t>(c.first - 2)], ' ');
  }
  auto head1 = [](float x, float y1, float x1, float y2, float x2) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  int wetted = 0;
  for (int i = 1; i <= T.sliceCount; ++i) {
    SCOPED_TRACE(i);
    const std::string row = bufferText(lines[head + 2 + static_cast<size_t>(i)]);
    for (const Column& c : columns) {
      const float printed = fieldAt(row, c.first, c.width);
      const float stored = c.field == 5 ? T.slice(i, 5) * 180.0f / GeometryConstants.pi : T.slice(i, c.field);
      // F fields to their last decimal, E9.3 fields to their third digit.
      EXPECT_NEAR(printed, stored, 0.006f + 0.005f * std::fabs(stored)) << c.head << " in: " << row;
    }
    // The base of the slice lies on the circle below its centre, inclined as
    // the radius to it (from the stored x, which the table rounds to 1 cm).
    const float x = T.slice(i, 8);
    EXPECT_NEAR(fieldAt(row, 14, 8), yc - std::sqrt(r * r - (x - xc) * (x - xc)), 0.006f);
    EXPECT_NEAR(fieldAt(row, 57, 6), std::asin((x - xc) / r) * 180.0f / 3.14159265f, 0.006f);
    // The water force on the base: 10 kN/m3 times the groundwater head over it times the width.
    const float hw = head1(x, WaterLines.gwY[1], WaterLines.gwX[1], WaterLines.gwY[2], WaterLines.gwX[2]);
    const float U = fieldAt(row, 46, 9);
    EXPECT_NEAR(U, 10.0f * b * std::max(0.0f, hw - T.slice(i, 9)), 0.01f + 0.01f * U);
    if (U > 0.0f) ++wetted;
    EXPECT_GT(fieldAt(row, 24, 9), 0.0f);  // every slice has a weight
  }
  EXPECT_GT(wetted, 0) << "no slice base below the raised groundwater";

  // The settlement block: total, the part of the vertical pressure and the
  // part of the shear, for both edges.
  int flagged = 0;
  hasFlaggedLoads(flagged);
  const int v = flagged == 1 && CalcOptions.variableLoadsOn == kYes ? 1 : 2;
  const size_t block = lineOfRecord(lines, 5008);
  ASSERT_LT(block + 2, lines.size());
  const std::string settlementHeads = bufferText(lines[block]);
  EXPECT_EQ(headAt(settlementHeads, 30, 39), "gesamt");
  EXPECT_EQ(headAt(settlementHeads, 41, 51), "aus Druck");
  EXPECT_EQ(headAt(settlementHeads, 53, 80), "aus Schub");
  const auto& S = SettlementResults.settlementSums;
  for (int edge = 1; edge <= 2; ++edge) {
    SCOPED_TRACE(edge);
    const std::string row = bufferText(lines[block + static_cast<size_t>(edge)]);
    EXPECT_EQ(row.rfind("Rand " + std::to_string(edge) + " (cm)", 0), 0u) << row;
    const float total = fieldAt(row, 30, 8), pressure = fieldAt(row, 41, 8), shear = fieldAt(row, 53, 8);
    EXPECT_NEAR(total, S(v, edge) * 100.0f, 0.006f);
    EXPECT_NEAR(pressure, S(v, edge + 2) * 100.0f, 0.006f);
    EXPECT_NEAR(shear, S(v, edge + 4) * 100.0f, 0.006f);
    EXPECT_NEAR(total, pressure + shear, 0.011f);
    EXPECT_GT(pressure, 0.0f);
  }
  // The tilt in words: the edge at the larger x (the earth side here) settles
  // more, so the wall leans back; 1 : n with n = width / difference.
  const float s1 = S(v, 1) * 100.0f, s2 = S(v, 2) * 100.0f;
  ASSERT_GT(s2, s1);
  const float width = GroundPoints.outlineX[WallModel.firstWallPoint] - GroundPoints.outlineX[WallModel.lastWallPoint];
  ASSERT_GT(width, 0.0f);
  const std::string tilt = bufferText(lines[block + 4]);
  EXPECT_EQ(tilt, "Schiefstellung 1 : " + std::to_string(static_cast<int>(width / ((s2 - s1) / 100.0f))) +
                      " nach hinten (zur Erdseite)");
}
