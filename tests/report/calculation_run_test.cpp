// test-timeout: 600
// The calculation run in the test process, with the viewer, its contents tree
// and a calculation frame of its own (the start button's identifier 0, so no
// drawing pauses): the samples complete and leave the task as saved, the
// edge cases of the run as a table, the listed fields after a groundwater
// crossing retry, "Test der Eingabedaten" on a clean task, and screenshots of
// the viewer after a run and of the batch page of "-C" in
// <build>/test-output/.
#include <QApplication>
#include <QImage>
#include <QTreeWidget>
#include <filesystem>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bearing/bearing_phase.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/frames.h"
#include "kit/gui/registry.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/messages/messages.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "model/outline/wall_outline.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "report/calculation_run.h"
#include "report/outside_programs.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"
#include "slope/records/slope_results.h"
#include "slope/scratch_file.h"
#include "support/office_render.h"
#include "support/task_fixture.h"
#include "views/system_view.h"
#include "wall/records/resultant_results.h"
#include "wall/wall_check_sequence.h"

namespace fs = std::filesystem;

namespace {

using reporttest::ReportTest;

const std::vector<int> kAllProgress = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};

// Calls of the viewer placement (the viewer shown), with the editor flag at
// each box (a box stands inside the run).
int viewerPlaced = 0;
std::vector<int> editorFlagAtBox;

class CalculationRunTest : public ReportTest {
 public:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    ReportTest::SetUp();
    gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes.push_back(r);
      editorFlagAtBox.push_back(UiState.editorOpen);
      return gui::defaultAnswer(r);
    });
    fs::remove(elementCataloguePath());
    installDefaultElementCatalogue();
    gui::closeMenu();
    gui::flushCallbackQueue();
    gfx::openGino();
    gfx::oglWin();
    master = gui::createMasterWindow(0, 0, 1100, 760, "Eingabedaten und Ergebnisse");
    tree = gui::createTreeViewBox(master, 0, 0, 260, 740);
    viewer = gui::createTextEntry(master, 265, 0, 830, 740, "", 0, gui::kEntryRichText + gui::kEntryDisplayOnly, "");
    page = gui::createMasterWindow(0, 0, 1020, 720, "Rechnen");
    frame = gui::createGraphicsFrame(page, 10, 10, 1000, 700);
    PageWidgetIds.progressBar = gui::createProgressBar(page, 10, 712, 200, 8);
    gui::drawWindow(page);
    ProgramControl.viewFrameId = frame;
    ProgramControl.unitTable.calcFrameId = frame;
    GraphicsFrames.calcFrame = frame;
    installViewHooks();
    installReportHooks();
    viewerPlaced = 0;
    editorFlagAtBox.clear();
    taskUiHooks.placeInputResultsViewer = [](int) { ++viewerPlaced; };
    previousFolder = fs::current_path();
    folder = testenv::tempPath("lauf");
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);  // the batch line lands here
  }
  void TearDown() override {
    fs::current_path(previousFolder);
    taskUiHooks.placeInputResultsViewer = nullptr;
    closeSlipCircleScratchFile();
    PageWidgetIds.progressBar = 0;
    gfx::closeGino();
    gui::flushCallbackQueue();
    gui::closeMenu();
    ReportTest::TearDown();
  }

  // A task read as the program reads it, its path then in the temporary
  // folder (the report goes next to it). `from` is "examples/" or the
  // engine samples' "tests/data/samples/".
  void readTask(const std::string& from, const std::string& file) {
    zeroAllRecordsForTest();
    ProductFiles.productCode = "LMVA";
    TaskPaths.taskPath = testenv::sourceDir() + from + file;
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    TaskPaths.taskPath = (folder / file).string();
    ProgramControl.unitTable.calcFrameId = frame;
    ProgramControl.viewFrameId = frame;
    PageWidgetIds.progressBar = gui::createProgressBar(page, 10, 712, 200, 8);
  }

  // The calculate command: a new run of the messages, then the run.
  void calculate() {
    resetShownMessages(1);
    runCalculation(0, master, viewer, tree);
  }

  std::vector<int> progress() const {
    return {CalculationRun.progressValues, CalculationRun.progressValues + CalculationRun.progressCount};
  }

  std::string savedTask(const std::string& name) {
    const FixedText<512> path = TaskPaths.taskPath;
    TaskPaths.taskPath = testenv::tempPath(name);
    EXPECT_TRUE(writeTaskFile());
    TaskPaths.taskPath = path;
    return testenv::readFile(testenv::tempPath(name));
  }

  void screenshot(int window, const std::string& name) {
    gui::manage(window);
    QApplication::processEvents();
    const QImage shot = gui::detail::widgetOf(window)->grab().toImage();
    const std::string path = office::testOutputDir() + name;
    ASSERT_TRUE(shot.save(QString::fromStdString(path)));
    std::printf("screenshot: %s\n", path.c_str());
  }

  std::vector<gui::BoxRequest>& shownBoxes() { return boxes; }

  // The records a wall check changes, to start the next trial afresh.
  struct TaskAsRead {
    WaterLinesRecord water;
    WallModelRecord wall;
    GroundPointsRecord outline;
  };
  TaskAsRead keep() const { return {WaterLines, WallModel, GroundPoints}; }
  void restore(const TaskAsRead& t) {
    WaterLines = t.water;
    WallModel = t.wall;
    GroundPoints = t.outline;
  }

  int master = 0, tree = 0, viewer = 0, page = 0, frame = 0;
  fs::path previousFolder, folder;
};

// Both examples calculate completely, through every progress step, with the
// report closed and the scratch file gone; the task file written before and
// after the run is the same, byte for byte.
TEST_F(CalculationRunTest, SamplesCompleteAndLeaveTheTaskAsSaved) {
  for (const char* file : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(file);
    readTask("examples/", file);
    const std::string before = savedTask("vorher.lmv");
    calculate();
    EXPECT_EQ(CalculationRun.endState, kRunComplete);
    EXPECT_EQ(MessageLog.resultsWritten, 1);
    EXPECT_EQ(progress(), kAllProgress);
    EXPECT_EQ(gui::enqProgressValue(PageWidgetIds.progressBar), 100);
    EXPECT_FALSE(reportStreamsOpen());
    EXPECT_FALSE(slipCircleScratchFileIsOpen());
    EXPECT_EQ(ProgramControl.unitTable.outputMode, kOutputInteractive);
    EXPECT_EQ(viewerPlaced, 1);
    // The warnings of the phases come as information boxes (the phases run
    // interactively); no error box.
    for (const auto& b : boxes) EXPECT_NE(b.kind, gui::BoxKind::Error) << b.caption << ": " << b.text;
    const std::vector<std::string> report = reporttest::lines(cp1252::toUtf8(TaskPaths.reportPath.trimmed()));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "}");
    const std::string after = savedTask("nachher.lmv");
    size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
    EXPECT_EQ(at, before.size()) << "task file differs from byte " << at << " of " << before.size();
    EXPECT_EQ(after.size(), before.size());
    viewerPlaced = 0;
    if (std::string(file) == "beispiel.lmv") {
      static_cast<QTreeWidget*>(gui::detail::widgetOf(tree))->expandAll();
      screenshot(master, "calculation_run_viewer-beispiel.png");
    }
  }
}

// The edge cases of the run, each on a copy of an example.
TEST_F(CalculationRunTest, EdgeCases) {
  struct Case {
    const char* name;
    const char* from;
    const char* file;
    std::function<void()> change;
    std::function<void(CalculationRunTest&)> check;
  };
  const std::string engineSamples = "tests/data/samples/";
  const Case cases[] = {
      {"warnings alone do not stop the run", "examples/", "beispiel.lmv", [] {},
       [](CalculationRunTest& t) {
         EXPECT_LT(MessageLog.messageNumbers[1], 0);  // warning 22 of the check comes first
         EXPECT_EQ(CalculationRun.endState, kRunComplete);
         EXPECT_EQ(t.progress(), kAllProgress);
       }},
      {"slope method 4 is back after the run", "examples/", "beispiel.lmv",
       [] { CalcParameters.slopeMethod = 4; },
       [](CalculationRunTest&) {
         EXPECT_EQ(CalculationRun.endState, kRunComplete);
         EXPECT_EQ(CalcParameters.slopeMethod, 4);
         EXPECT_EQ(SlopeResults.kept[1], 1);
       }},
      {"slope method 3 passes unchanged", "examples/", "beispiel.lmv", [] { CalcParameters.slopeMethod = 3; },
       [](CalculationRunTest&) { EXPECT_EQ(CalcParameters.slopeMethod, 3); }},
      {"a noise barrier: no slope phase of situation 2, its progress set all the same", "examples/", "beispiel.lmv",
       [] {
         // The barrier's slab stands on the foundation at the reference
         // point, the ground is level: the automatic search of slip circles
         // has no slope to start from (error 4516), so the check is off.
         WallModel.wallType = kWallTypeNoise;
         buildWallOutline();
         fixtures::groundLineThroughWallTop();
         CalcOptions.slopeCheckOn = kNo;
       },
       [](CalculationRunTest& t) {
         EXPECT_EQ(CalculationRun.endState, kRunComplete);
         EXPECT_EQ(t.progress(), kAllProgress);
         EXPECT_NE(SlopeResults.kept[2], 1);
       }},
      {"a horizontal load towards the earth: the bearing phases of situations 2 and 3 are skipped", "examples/",
       "schichten-grundwasser-lasten.lmv",
       [] {
         LoadTables.wallLoadForce(1, 1) = -400.0f;
         LoadTables.wallLoadFlag[1] = kPermanentLoad;
       },
       [](CalculationRunTest& t) {
         EXPECT_EQ(t.progress(), kAllProgress);  // 30 and 45 set all the same
         EXPECT_LT(LoadResultant.loadResultantH, 0.0f);
         EXPECT_EQ(ElementJointChecks.slidingRatio(3, 2), 0.0f);
       }},
      {"slope on, every foundation check off", "examples/", "beispiel.lmv",
       [] {
         CalcOptions.bearingCheckOn = CalcOptions.slidingCheckOn = CalcOptions.overturningCheckOn = kNo;
         CalcOptions.settlementCheckOn = kNo;
       },
       [](CalculationRunTest&) {
         EXPECT_EQ(CalculationRun.endState, kRunComplete);
         EXPECT_EQ(MessageLog.resultsWritten, 1);
         EXPECT_EQ(SlopeResults.kept[1], 1);
       }},
      {"-C completes: batch page and line, no viewer", "examples/", "beispiel.lmv",
       [] { WindowSettings.batchMode = 2; },
       [](CalculationRunTest&) {
         EXPECT_EQ(CalculationRun.endState, kRunComplete);
         EXPECT_EQ(viewerPlaced, 0);
         EXPECT_EQ(ProgramControl.currentView, 9);
         EXPECT_EQ(testenv::readFile("lmvaerge.dat").size(), 111u);
         EXPECT_EQ(ProgramControl.programState, kStateOk);
       }},
      {"-c on a screen completes: viewer, batch page and line", "examples/", "beispiel.lmv",
       [] {
         WindowSettings.batchMode = 1;
         gui::setWindowsOnScreen(1);
       },
       [](CalculationRunTest&) {
         EXPECT_EQ(viewerPlaced, 1);
         EXPECT_EQ(ProgramControl.currentView, 9);
         EXPECT_EQ(testenv::readFile("lmvaerge.dat").size(), 111u);
         EXPECT_EQ(WindowSettings.batchMode, 1);
       }},
      // Offscreen no one sees the viewer or the drawings: the run shows no
      // viewer and keeps the screen off until it ends.
      {"-c without a screen completes: batch page and line, no viewer", "examples/", "beispiel.lmv",
       [] {
         WindowSettings.batchMode = 1;
         gfx::startRecording();
       },
       [](CalculationRunTest&) {
         gfx::stopRecording();
         EXPECT_EQ(CalculationRun.endState, kRunComplete);
         EXPECT_EQ(viewerPlaced, 0);
         EXPECT_EQ(ProgramControl.currentView, 9);
         EXPECT_EQ(testenv::readFile("lmvaerge.dat").size(), 111u);
         EXPECT_EQ(ProgramControl.programState, kStateOk);
         EXPECT_FALSE(gfx::screenOff());
         // The results page was drawn for the recording tap, not for the screen.
         EXPECT_FALSE(gfx::recording().primitives.empty());
       }},
      {"a refused batch run: no line, the viewer and the interactive results page", engineSamples.c_str(),
       "beispiel.lmv", [] { WindowSettings.batchMode = 1; },
       [](CalculationRunTest& t) {
         EXPECT_EQ(CalculationRun.endState, kRunInputRefused);
         EXPECT_EQ(WindowSettings.batchMode, 0);
         EXPECT_EQ(viewerPlaced, 1);
         EXPECT_EQ(ProgramControl.currentView, 13);
         EXPECT_FALSE(fs::exists("lmvaerge.dat"));
         EXPECT_EQ(MessageLog.resultsWritten, 0);
         EXPECT_EQ(ProgramControl.programState, kStateError);  // the exit status of "-c"
         EXPECT_TRUE(t.progress().empty());
         EXPECT_FALSE(slipCircleScratchFileIsOpen());
         ASSERT_EQ(t.shownBoxes().size(), 1u);
         EXPECT_EQ(t.shownBoxes()[0].caption, W("Fehler in den Daten"));
       }},
      {"the graphics editor open: closed during the run, open again after it", engineSamples.c_str(),
       "beispiel.lmv", [] { UiState.editorOpen = 1; },
       [](CalculationRunTest&) {
         EXPECT_EQ(UiState.editorOpen, 1);
         ASSERT_EQ(editorFlagAtBox.size(), 1u);
         EXPECT_EQ(editorFlagAtBox[0], 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    readTask(c.from, c.file);
    fs::remove("lmvaerge.dat");
    c.change();
    boxes.clear();
    editorFlagAtBox.clear();
    viewerPlaced = 0;
    calculate();
    EXPECT_EQ(ProgramControl.unitTable.outputMode, kOutputInteractive);
    EXPECT_FALSE(reportStreamsOpen());
    c.check(*this);
    WindowSettings.batchMode = 0;
    UiState.editorOpen = 0;
    gui::setWindowsOnScreen(-1);
  }
}

// A groundwater line through a corner of the wall's back face: the wall check
// moves the line's inner points by 1 mm and tries again. The run puts the
// line back, with the other fields it changes while it works.
TEST_F(CalculationRunTest, FieldsAfterACrossingRetryAreAsSaved) {
  readTask("examples/", "schichten-grundwasser-lasten.lmv");
  // A level groundwater line through a corner of the wall's back face: the
  // corner is met on both of its segments, the count of crossings is odd.
  const TaskAsRead task = keep();
  int corner = 0;
  for (int i = 2; i <= 2 * WallModel.elementRowCount && corner == 0; ++i) {
    restore(task);
    const float x = GroundPoints.outlineX[i], y = GroundPoints.outlineY[i];
    fixture::setWater({{0.0f, y}, {x, y}, {15.0f, y}});
    const auto placed = WaterLines.gwX;
    runWallCheckSequence();
    if (WaterLines.gwX[2] != placed[2]) corner = i;
  }
  ASSERT_GT(corner, 0) << "no corner of the back face gives a crossing retry";
  restore(task);
  fixture::setWater({{0.0f, GroundPoints.outlineY[corner]},
                     {GroundPoints.outlineX[corner], GroundPoints.outlineY[corner]},
                     {15.0f, GroundPoints.outlineY[corner]}});
  const auto gwX = WaterLines.gwX;

  const std::string before = savedTask("vorher.lmv");
  ProgramControl.currentSelection = 3;
  WorldWindow.xmin = 1.0f, WorldWindow.xmax = 2.0f, WorldWindow.ymin = 3.0f, WorldWindow.ymax = 4.0f;
  const PartialFactorsRecord factors = PartialFactors;
  const int overhang = WallModel.firstOverhangRow;
  const float resistance = CalcParameters.earthResistanceFactorRun;
  const int showCalculation = CalcOptions.showCalculation;
  OutputOptions.reportSwitch[40] = kOmit;
  calculate();
  for (int k = 1; k <= WaterLines.gwPointCount; ++k) EXPECT_EQ(WaterLines.gwX[k], gwX[k]) << k;
  EXPECT_EQ(WallModel.firstOverhangRow, overhang);
  EXPECT_EQ(ProgramControl.currentSelection, 3);
  EXPECT_EQ(WorldWindow.xmin, 1.0f);
  EXPECT_EQ(WorldWindow.ymax, 4.0f);
  EXPECT_EQ(std::memcmp(&PartialFactors, &factors, sizeof factors), 0);
  EXPECT_EQ(CalcParameters.earthResistanceFactorRun, resistance);
  EXPECT_EQ(CalcOptions.showCalculation, showCalculation);
  EXPECT_EQ(OutputOptions.reportSwitch[40], kOmit);
  OutputOptions.reportSwitch[40] = kPrint;
  EXPECT_EQ(savedTask("nachher.lmv"), before);
}

// "Test der Eingabedaten" on a task without errors: the listing without
// message chapters, the viewer shown; the listing replaced the report file,
// so no results are marked as written.
TEST_F(CalculationRunTest, InputTestOfACleanTaskListsWithoutMessageChapters) {
  readTask("examples/", "beispiel.lmv");
  CalcOptions.bearingMethod = 8;  // no warning of an older method
  CalcParameters.slopeMethod = 3;
  MessageLog.resultsWritten = 1;
  testInputData(master, viewer, tree);
  EXPECT_EQ(MessageLog.messageCount, 0);
  EXPECT_EQ(MessageLog.resultsWritten, 0);
  EXPECT_EQ(viewerPlaced, 1);
  EXPECT_FALSE(reportStreamsOpen());
  EXPECT_EQ(ProgramControl.unitTable.outputMode, kOutputInteractive);
  const std::string report = testenv::readFile(cp1252::toUtf8(TaskPaths.reportPath.trimmed()));
  EXPECT_EQ(report.find("Hinweise und Warnungen"), std::string::npos);
  EXPECT_EQ(report.find("Fehler"), std::string::npos);
  EXPECT_NE(report.find("Eingabedaten"), std::string::npos);
  screenshot(master, "calculation_run_input_test-beispiel.png");

  // The engine sample with its wall out of the ground: the error chapter first.
  readTask("tests/data/samples/", "beispiel.lmv");
  testInputData(master, viewer, tree);
  EXPECT_GT(MessageLog.messageCount, 0);
  EXPECT_NE(testenv::readFile(cp1252::toUtf8(TaskPaths.reportPath.trimmed())).find("Wandkrone"), std::string::npos);
}

// A calculation writes its report and marks it; "Test der Eingabedaten"
// afterwards overwrites the file with the input listing, so the mark goes:
// "drucken" then refuses with its box instead of printing the listing as a
// results report. A listing that cannot open the file (here: the report path
// is a folder) leaves the file and the mark as they were.
TEST_F(CalculationRunTest, InputTestAfterACalculationLeavesNoResultsMarked) {
  readTask("examples/", "beispiel.lmv");
  calculate();
  ASSERT_EQ(CalculationRun.endState, kRunComplete);
  ASSERT_EQ(MessageLog.resultsWritten, 1);
  const std::string report = cp1252::toUtf8(TaskPaths.reportPath.trimmed());
  ASSERT_NE(testenv::readFile(report).find("Ergebnisse Gesamtmauer"), std::string::npos);

  boxes.clear();
  testInputData(master, viewer, tree);
  EXPECT_EQ(MessageLog.resultsWritten, 0);
  EXPECT_EQ(testenv::readFile(report).find("Ergebnisse Gesamtmauer"), std::string::npos);
  EXPECT_NE(testenv::readFile(report).find("Eingabedaten"), std::string::npos);
  boxes.clear();
  printResultReport("", ".lmv", ".LMV");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Fehler beim Word-Aufruf");

  // The report file cannot be opened: the mark stays as it was.
  MessageLog.resultsWritten = 1;
  fs::remove(report);
  fs::create_directories(report);
  boxes.clear();
  testInputData(master, viewer, tree);
  EXPECT_EQ(MessageLog.resultsWritten, 1);
  EXPECT_FALSE(boxes.empty());
  fs::remove_all(report);
}

// What "-C" leaves on the calculation page: the batch page of the layered
// example.
TEST_F(CalculationRunTest, BatchPageOfUpperCaseC) {
  readTask("examples/", "schichten-grundwasser-lasten.lmv");
  WindowSettings.batchMode = 2;
  calculate();
  WindowSettings.batchMode = 0;
  ASSERT_EQ(CalculationRun.endState, kRunComplete);
  EXPECT_EQ(CalculationRun.batchLineWritten, 1);
  screenshot(page, "calculation_run_batch_page-schichten.png");
}

}  // namespace
