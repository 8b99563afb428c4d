// Set-up of the results-page tests: the layered sample task read, a real
// calculation frame (offscreen) with the recording tap on, the boxes
// recorded, and the current folder moved to a folder of the test's own, where
// the batch results file lands.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/gui/boxes.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frames.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/defaults/task_defaults.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "slope/records/settlement_results.h"
#include "slope/records/slope_results.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "views/system_view.h"
#include "wall/records/resultant_results.h"

namespace resultstest {

// <build>/screenshots/<name>.
inline std::string screenshotPath(const std::string& name) {
  const std::filesystem::path build = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(build / "screenshots");
  return (build / "screenshots" / name).string();
}

// Results of a completed calculation, bearing method 2, every check on; the
// variable loads off, so the settlement without them is shown.
inline void typicalResults() {
  CalcOptionsRecord& o = CalcOptions;
  o.bearingCheckOn = o.slidingCheckOn = o.overturningCheckOn = o.slopeCheckOn = o.settlementCheckOn = kYes;
  o.bearingMethod = 2;
  o.variableLoadsOn = kNo;
  o.designSituation = 1;
  CalcParameters.slopeMethod = 1;
  WallModel.wallType = kWallTypeLomavera;
  RunResults.set[2].basePressure[11] = 123.25f;
  ResultantResults.set[2].baseResultantInside = 1;
  BearingCaseRecord& r = BearingCases.record[1];
  r.bearingValue = 2.5f;
  r.finalDesignT = 30.0f;
  r.finalDesignN = 40.0f;
  r.designResistance = 100.0f;
  r.S2 = 1.75f;
  r.S4 = 1.25f;
  r.eccentricity = 0.125f;
  r.eccentricityClass = 1.0f;
  SlopeResults.kept[1] = SlopeResults.kept[2] = 1;
  SlopeResults.slopeResult = 1.338f;
  SlopeResults.slopeResultJoint = 0.874f;
  // (0.012 + 0.018) / 2 m = 1.50 cm.
  SettlementResults.settlementSums(2, kSettlementTotalEdge1) = 0.012f;
  SettlementResults.settlementSums(2, kSettlementTotalEdge2) = 0.018f;
  SettlementResults.settlementSums(1, kSettlementTotalEdge1) = 0.02f;
  SettlementResults.settlementSums(1, kSettlementTotalEdge2) = 0.04f;
  ElementJointChecksRecord& j = ElementJointChecks;
  j.slidingRatio(2, 2) = 1.5f;
  j.overturningRatio(2, 2) = 2.25f;
  j.slidingResistance(2, 2) = 45.0f;
  j.drivingForce(2, 2) = 30.0f;
  j.slidingRatio(3, 2) = 3.0f;
  j.overturningRatio(3, 2) = 4.5f;
  j.slidingResistance(3, 2) = 30.0f;
  j.drivingForce(3, 2) = 10.0f;
  // The values without the variable loads are not the line's.
  j.slidingRatio(2, 1) = j.overturningRatio(2, 1) = j.slidingRatio(3, 1) = j.overturningRatio(3, 1) = 7.0f;
  // Both joints were examined (their forces point to the air side).
  j.towardsEarth(2, 1) = j.towardsEarth(2, 2) = j.towardsEarth(3, 1) = j.towardsEarth(3, 2) = 0;
  MessageLog.resultsWritten = 1;
}

class ResultsViewTest : public ::testing::Test {
 protected:
  int frame = 0;
  std::vector<gui::BoxRequest> boxes;
  std::filesystem::path previousFolder;
  std::filesystem::path folder;

  void SetUp() override {
    fixtures::useBuiltProgramData();
    gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes.push_back(r);
      return gui::defaultAnswer(r);
    });
    zeroAllRecordsForTest();
    fixture::zero(BearingCases);
    fixture::zero(ElementJointChecks);
    fixture::zero(SettlementResults);
    fixture::zero(SlopeResults);
    WorldWindow = WorldWindowRecord{};
    ViewScale = ViewScaleRecord{};
    std::filesystem::remove(elementCataloguePath());
    installDefaultElementCatalogue();
    resetTaskData();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv";
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);

    gui::closeMenu();
    gfx::openGino();
    gfx::oglWin();
    const int window = gui::createMasterWindow(0, 0, 1020, 720, "Rechnen");
    frame = gui::createGraphicsFrame(window, 10, 10, 1000, 700);
    gui::drawWindow(window);
    ProgramControl.viewFrameId = frame;
    ProgramControl.unitTable.calcFrameId = frame;
    GraphicsFrames.calcFrame = frame;
    ProgramControl.deviceWidth = 1600;
    ProgramControl.deviceHeight = 1200;
    initGraphicsStyle();
    installViewHooks();
    gfx::startRecording();
    gfx::clearRecording();

    previousFolder = std::filesystem::current_path();
    folder = std::filesystem::path(testenv::tempPath("results-" + std::string(
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name())));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
  }
  void TearDown() override {
    std::filesystem::current_path(previousFolder);
    std::filesystem::remove_all(folder);
    gfx::stopRecording();
    gui::closeMenu();
    gui::setBoxHandler({});
  }

  void saveScreenshot(const std::string& name) {
    const QImage* image = gui::graphicsFrameImage(frame);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->save(QString::fromStdString(screenshotPath(name))));
  }

  // The texts drawn since the recording was last cleared, with their colours.
  struct DrawnText {
    std::string text;
    gfx::Rgb rgb;
  };
  static std::vector<DrawnText> texts() {
    std::vector<DrawnText> out;
    for (const auto& p : gfx::recording().primitives)
      if (p.kind == gfx::PrimKind::Text) out.push_back({p.text, p.rgb});
    return out;
  }
  // The colour a text in drawing colour c is drawn in on the screen.
  static gfx::Rgb rgbOf(int c) {
    const PaletteRgb f = paletteColour(drawingColourEntry(c));
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(v * 255.0f)); };
    return {byte(f.r), byte(f.g), byte(f.b)};
  }
  // The first drawn text that starts with `start`; nullptr when none.
  static const DrawnText* findText(const std::vector<DrawnText>& all, const std::string& start) {
    for (const DrawnText& t : all)
      if (t.text.rfind(start, 0) == 0) return &t;
    return nullptr;
  }

  static std::string resultsFile() { return testenv::readFile(kResultsFileName); }
  static constexpr const char* kResultsFileName = "lmvaerge.dat";
};

}  // namespace resultstest
