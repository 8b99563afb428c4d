// Set-up of the tests of the circle evaluation, the slope phase and the
// centre searches: the slip-circle test set-up with the calculation frame of a
// run, message recording on, the scratch file open, and two reference slopes.
#pragma once

#include <algorithm>
#include <cmath>

#include "draw/world_window.h"
#include "slope/circle_evaluation.h"
#include "slope/centre_search.h"
#include "slope/scratch_file.h"
#include "slope/slope_phase.h"
#include "slope/slope_phase_view.h"
#include "support/test_env.h"
#include "slope_test_env.h"

namespace searchtest {

class SearchTest : public slopetest::SlopeTest {
 protected:
  void SetUp() override {
    SlopeTest::SetUp();
    ShownMessages.displayOn = 1;
    ProgramControl.deviceWidth = 1600;
    ProgramControl.deviceHeight = 1200;
    CalcOptions.slopeCheckOn = kYes;
    CalcOptions.variableLoadsOn = kYes;
    UiState.stepOption = 2;
    // As the phase leaves them for a search pass.
    SlipCircleWork.etaMin = 1e11f;
    SlopeSituationResults.wallCircleEta = 1e11f;
    ASSERT_TRUE(openSlipCircleScratchFile());
  }
  void TearDown() override {
    closeSlipCircleScratchFile();
    SlopeTest::TearDown();
  }

  // The outline: only the given points (no wall); the first and last wall
  // point are point `wall`.
  static void setOutline(fixture::Points pts, int wall) { fixture::setOutline(pts, wall, wall); }

  // ACADS referee problem 1(a): a homogeneous 2:1 slope 10 m high, c' = 3
  // kN/m2, phi' = 19.6 degrees, gamma = 20 kN/m3; toe (30, 25), crest (50, 35).
  // The outline is the toe alone, so every circle of the searches passes
  // through the toe.
  static void acadsSlope() {
    setGround({{20.0f, 25.0f}, {30.0f, 25.0f}, {50.0f, 35.0f}, {70.0f, 35.0f}});
    setLayer(1, {{20.0f, 0.0f}, {70.0f, 0.0f}}, 20.0f, 10.0f, 3.0f, 19.6f);
    setOutline({{30.0f, 25.0f}}, 1);
    prepare();
    CalcParameters.verticalSliceWidth = 0.5f;
  }
  static void acadsGrid(int n, int m) {
    CalcOptions.centreDefinition = kSlipCentresGrid;
    CalcParameters.gridCornerX[1] = 30.0f;
    CalcParameters.gridCornerY[1] = 40.0f;
    CalcParameters.gridCornerX[3] = 50.0f;
    CalcParameters.gridCornerY[3] = 60.0f;
    CalcParameters.gridDivisionsX = n;
    CalcParameters.gridDivisionsY = m;
  }

  // A vertical cut 6 m high in clay (phi = 0, c = 20, gamma = 20); the outline
  // is its toe.
  static constexpr float kCutHeight = 6.0f;
  static constexpr float kCutCohesion = 20.0f;
  static constexpr float kCutGamma = 20.0f;
  static void verticalCut() {
    setGround({{-30.0f, 0.0f}, {0.0f, 0.0f}, {0.001f, kCutHeight}, {40.0f, kCutHeight}});
    setLayer(1, {{-30.0f, -40.0f}, {40.0f, -40.0f}}, kCutGamma, 10.0f, kCutCohesion, 0.0f);
    setOutline({{0.0f, 0.0f}}, 1);
    prepare();
    CalcParameters.verticalSliceWidth = 0.1f;
  }

  // Circle records of the scratch file from its start up to the first end of
  // a list.
  static int circlesOfFirstList() {
    EXPECT_TRUE(rewindSlipCircleScratchFile());
    SlipCircleFileRecord r{};
    int n = 0;
    while (readSlipCircleFileRecord(r) && r.tag != 0) ++n;
    return n;
  }
};

}  // namespace searchtest
