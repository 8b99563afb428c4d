// Common set-up of the slip-circle tests: every record back to its start
// state, the pi cell of the task defaults, the program's own message
// catalogue, a run in progress (no boxes) drawing onto the recording device,
// helpers that build a task geometry, and a test-only driver that chains the
// kernel steps for one circle the way the circle evaluation does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/gui/boxes.h"
#include "model/geometry/segment_tables.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "support/zero_records.h"
#include "slope/bishop.h"
#include "slope/end_wedges.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/records/tension_input.h"
#include "slope/slice_grid.h"
#include "slope/slice_loads.h"
#include "slope/slice_soil.h"
#include "slope/slip_body.h"
#include "support/task_fixture.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/run_indices.h"

namespace slopetest {

using fixture::zero;

using Points = fixture::Points;

class SlopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    zero(SlipCircleWork);
    zero(SlopeSituationResults);
    zero(TensionInput);
    zero(PartialFactors);
    zero(RunIndices);
    zero(JointWorkArrays);
    zero(ResultSets);
    zero(ResistanceFace);
    zero(SegmentTables);
    GeometryConstants.pi = 3.1415925f;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    ShownMessages.displayOn = 1;
    ProgramControl.frameWidth = 800;
    ProgramControl.frameHeight = 600;
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    gfx::openRecordingDevice(800.0f, 600.0f);
    CalcOptions.groundwaterOn = kNo;
    CalcOptions.lineLoadsOn = kNo;
    CalcOptions.surfaceLoadsOn = kNo;
    CalcOptions.wallLoadsOn = kNo;
    CalcOptions.windLoadsOn = kNo;
    CalcOptions.variableLoadsOn = kYes;
    CalcOptions.centreDefinition = kSlipCentresGrid;
    CalcOptions.earthPressureStandard = 1;
    CalcParameters.slopeMethod = 1;
    CalcParameters.endWedges = 1;
    CalcParameters.verticalSliceWidth = 1.0f;
    RunIndices.variantFlag = 1;
  }
  void TearDown() override { gui::setBoxHandler({}); }

  static void setBoundary(int b, Points pts) { fixture::setBoundary(b, pts); }
  static void setGround(Points pts) { fixture::setGround(pts); }
  // Layer L with its bottom boundary and Gam, Gamb, C, Phi (degrees).
  static void setLayer(int L, Points bottom, float gam, float gamb, float c, float phi) {
    fixture::setLayer(L, bottom, {gam, gamb, c, phi});
  }
  static void setWater(Points pts) { fixture::setWater(pts); }
  static void prepare() {
    computeLayerBoundarySegments();
    computeWaterLineSegments();
  }
  static void setCircle(float xc, float yc, float r) {
    SlipCircleWork.circleCentreX = xc;
    SlipCircleWork.circleCentreY = yc;
    SlipCircleWork.circleRadius = r;
  }

  // True when message `number` was recorded in this run (either sign).
  static bool recorded(int number) {
    const int n = MessageLog.messageCount < 100 ? MessageLog.messageCount : 100;
    for (int k = 1; k <= n; ++k)
      if (MessageLog.messageNumbers(k) == number || MessageLog.messageNumbers(k) == -number) return true;
    return false;
  }

  // One circle through the kernel steps: reset, classification, ends and end
  // wedges, slices, soil, loads, the permanent case and every loaded action.
  // Returns the classification result; the safety factor of the permanent
  // case is in SlipCircleWork.permanentEta.
  static int evaluateCircle(float xc, float yc, float r) {
    SlipCircleWorkRecord& w = SlipCircleWork;
    w.sliceWidth = 0.0f;
    w.endWaterForces.fill(0.0f);
    w.endWedgeForces.fill(0.0f);
    w.bodyLeftX = w.bodyRightX = 0.0f;
    w.leftWedgeCount = w.rightWedgeCount = 0;
    w.leftEndKind = w.rightEndKind = 0;
    copyWallLoadForces();
    setCircle(xc, yc, r);
    resetSlipCircleResults();
    int result = 0;
    classifySlipCircle(0, 3, result);
    if (result != 2 && result != 4) return result;
    const int ends = CalcParameters.endWedges;
    if (ends == 2 || ends == 4) {
      findSlipBodyLeftEnd(3);
      if (w.leftEndKind == 2) {
        computeLeftEndWedge(0, 3);
        resetSlipCircleResults();
      }
      if (ProgramControl.programState > 0) return -1;
    }
    if (ends == 3 || ends == 4) {
      findSlipBodyRightEnd(2, 3);
      if (w.rightEndKind == 2) {
        computeRightEndWedge(3);
        resetSlipCircleResults();
      }
      if (ProgramControl.programState > 0) return -1;
    }
    buildSliceGrid();
    if (ProgramControl.programState > 0) return -1;
    computeLayerHeightsAtSlices();
    if (ProgramControl.programState > 0) return -1;
    computeWaterLevelsAtSlices();
    if (ProgramControl.programState > 0) return -1;
    computeSliceBaseGeometry();
    computeFreeWaterOnSlices();
    computeSliceBaseSoil();
    if (ProgramControl.programState > 0) return -1;
    distributeStripLoadsOnSlices(0);
    if (CalcOptions.variableLoadsOn != kNo) {
      computeSliceForcesForAction(0);
      iterateSafetyFactor(1, 0, 3);
      for (int a = 1; a <= kActionCapacity; ++a) {
        bool loaded = false;
        for (int j = 1; j <= kSliceCapacity && !loaded; ++j) loaded = w.actionSliceLoad(j, a) != 0.0f;
        if (!loaded) continue;
        computeSliceForcesForAction(a);
        iterateSafetyFactor(2, a, 0);
      }
    }
    return result;
  }
};

}  // namespace slopetest
