#include "slope/circle_evaluation.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fortran_format.h"
#include "kit/graphics/graphics.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "slope/bishop.h"
#include "slope/circle_work.h"
#include "slope/end_wedges.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/scratch_file.h"
#include "slope/slice_grid.h"
#include "slope/slice_loads.h"
#include "slope/slice_soil.h"
#include "slope/slip_body.h"
#include "slope/slope_factors.h"
#include "slope/slope_phase_view.h"
#include "wall/records/run_indices.h"

namespace {

bool circleEvaluationFailed() { return ProgramControl.programState > 0; }

// Title records of the view.
constexpr int kTitleSearchCircle = 4043;
constexpr int kTitlePassMinimumGlobal = 4040;
constexpr int kTitlePassMinimumPartial = 4041;
constexpr int kTitleFinalCircle = 4044;
constexpr int kTitleColumns = 4045;
constexpr int kAxisCaption = 200;

int resultSetOfPass(int situation) {
  if (situation < 1 || situation > 3) return 0;
  return RunIndices.variantFlag == 2 ? 2 * situation - 1 : 2 * situation;
}

void clearCircle() {
  W.circleNoMechanism = 0;
  W.sliceWidth = 0.0f;
  W.sliceStartX = 0.0f;
  W.endWaterForces.fill(0.0f);
  W.bodyLeftX = 0.0f;
  W.bodyRightX = 0.0f;
  W.circleCrossingCount = 0;
  W.circleCrossingX.fill(0.0f);
  W.circleCrossingY.fill(0.0f);
  W.leftWedgeCount = 0;
  W.rightWedgeCount = 0;
  W.leftWedgeA.fill(0.0f);
  W.leftWedgeB.fill(0.0f);
  W.rightWedgeA.fill(0.0f);
  W.rightWedgeB.fill(0.0f);
  W.leftEndKind = 0;
  W.rightEndKind = 0;
  W.endWedgeForces(kLeftWedgeForce) = 0.0f;
  W.endWedgeForces(kRightWedgeForce) = 0.0f;
}

void drawView(int modeB) {
  if (!gfx::outputTaken()) {
    // Nothing would be shown: only the state the view leaves behind.
    if (!(modeB == kSearchCircle && W.evaluationCount > 1)) ProgramControl.currentSelection = -1;
    return;
  }
  const int textColour = slopeColour(2);
  if (!(modeB == kSearchCircle && W.evaluationCount > 1)) {
    int title = kTitleFinalCircle;
    if (modeB == kSearchCircle)
      title = kTitleSearchCircle;
    else if (modeB == kPassMinimum)
      title = chosenSlopeMethod().globalSafety ? kTitlePassMinimumGlobal : kTitlePassMinimumPartial;
    drawTextRecordAt(10, 15, 0.0f, 0.0f, 1, title, textColour, kTextNormal, kTextHorizontal);
    drawTextRecordAt(10, 25, 0.0f, 0.0f, 1, kTitleColumns, textColour, kTextNormal, kTextHorizontal);
    ProgramControl.currentSelection = -1;
    slopeDrawLayerBoundaries(slopeColour(1), textColour);
    if (modeB != kSearchCircle) {
      float xmin = WorldWindow.xmin, xmax = WorldWindow.xmax, ymin = WorldWindow.ymin, ymax = WorldWindow.ymax;
      const float L = (xmax - xmin) / 80.0f;
      float T = (ymax - ymin) / 40.0f;
      drawAxes(kXAxis, xmin, xmax, ymin, ymax, L, T, textColour);
      xmin = WorldWindow.xmin;
      xmax = WorldWindow.xmax;
      ymin = WorldWindow.ymin;
      ymax = WorldWindow.ymax - (WorldWindow.ymax - WorldWindow.ymin) / 4.0f;
      T = (WorldWindow.ymax - WorldWindow.ymin) / 40.0f;
      drawAxes(kYAxis, xmin, xmax, ymin, ymax, L, T, textColour);
      drawTextRecordAt(0, 0, WorldWindow.xmin + L, WorldWindow.ymin + T, kTextAtWorldPoint, kAxisCaption, textColour,
                       kTextSmall, kTextHorizontal);
    }
    slopeDrawWall(slopeColour(2), 12);
    if (CalcOptions.groundwaterOn == kYes) slopeDrawGwLines(slopeColour(5));
    if (CalcOptions.lineLoadsOn == kYes || CalcOptions.surfaceLoadsOn == kYes)
      slopeDrawLoads(2, slopeColour(4), slopeColour(6));
    if (CalcOptions.wallLoadsOn == kYes || CalcOptions.windLoadsOn == kYes)
      slopeDrawLoads(-5, slopeColour(4), slopeColour(6));
  }
  if (CalcOptions.centreDefinition == kSlipCentresGrid) slopeDrawBaseResultantAndCentreGrid(slopeColour(3), 2);
  gfx::flushGraphics();
}

// Steps from the end wedges to the record; false when the evaluation ended
// on the error state or the body has no width (nothing recorded).
bool evaluateBody(int situation, int modeA, int modeB, int modeC, int k, int colour) {
  const int ends = CalcParameters.endWedges;
  if (ends == 2 || ends == 4) {
    findSlipBodyLeftEnd(colour);
    if (W.leftEndKind == 2) {
      computeLeftEndWedge(modeC, colour);
      resetSlipCircleResults();
    }
    if (circleEvaluationFailed()) return false;
  }
  if (ends == 3 || ends == 4) {
    findSlipBodyRightEnd(modeC, colour);
    if (W.rightEndKind == 2) {
      computeRightEndWedge(colour);
      resetSlipCircleResults();
    }
    if (circleEvaluationFailed()) return false;
  }
  // The automatic search's centres come from a region of its own, which the
  // user cannot set: its circles without a body are no news to them.
  buildSliceGrid(!(CalcOptions.centreDefinition == kSlipCentresSearch && modeB == kSearchCircle));
  if (circleEvaluationFailed() || W.sliceCount == 0) return false;  // no body to evaluate: the circle is left out
  computeLayerHeightsAtSlices();
  if (circleEvaluationFailed()) return false;
  computeWaterLevelsAtSlices();
  if (circleEvaluationFailed()) return false;
  computeSliceBaseGeometry();
  if (circleEvaluationFailed()) return false;
  computeFreeWaterOnSlices();
  computeSliceBaseSoil();
  if (circleEvaluationFailed()) return false;
  distributeStripLoadsOnSlices(0);
  if (circleEvaluationFailed()) return false;
  if (CalcOptions.variableLoadsOn != kNo) {
    computeSliceForcesForAction(0);
    if (circleEvaluationFailed()) return false;
    iterateSafetyFactor(situation, 0, colour);
    for (int a = 1; a <= kActionCapacity; ++a) {
      // Most actions wrote nothing on this circle: skipped without a call.
      if (W.actionWritten(a) != 1 || !actionCarriesLoad(a)) continue;
      computeSliceForcesForAction(a);
      if (circleEvaluationFailed()) return false;
      iterateSafetyFactor(modeA, a, 0);
    }
  }
  computeSliceForcesForAction(-1);
  if (circleEvaluationFailed()) return false;
  evaluateActionCombination(situation, -1, colour);
  // A body that is no failure mechanism is left out like one without
  // width; the pass counts it.
  if (W.circleNoMechanism == 1) {
    W.skippedBodyCount = W.skippedBodyCount + 1;
    return false;
  }
  writeSlipCircleRecord(situation, k, modeB);
  gfx::flushGraphics();
  return true;
}

// The wall loads shown in the slice table: each row's forces on the slice
// whose window, closed on the right, holds its x (sliceHoldingX). A variable
// load is shown only by a pass with the variable loads: the pass without
// them (the only one while they are switched off) did not apply it.
void addWallLoadsToSliceTable() {
  if (CalcOptions.wallLoadsOn != kYes) return;
  const int rows = std::clamp(LoadTables.wallLoadCount, 0, kWallLoadCopyCapacity);
  const int n = std::clamp(W.sliceCount, 0, kSliceCapacity);
  const bool variableApplied = loadVariantOfFlag(RunIndices.variantFlag) == 1;
  for (int e = 1; e <= rows; ++e) {
    if (LoadTables.wallLoadFlag[e] == kVariableLoad && !variableApplied) continue;
    const int i = sliceHoldingX(LoadTables.wallLoadX[e], SliceEdge::kRightClosed);
    if (i < 1 || i > n) continue;
    W.sliceHorizontalLoad(i) = W.sliceHorizontalLoad(i) + W.wallLoadForce(e, kLoadH);
    W.sliceSurcharge(i) = W.sliceSurcharge(i) + W.wallLoadForce(e, kLoadV);
  }
}

}  // namespace

void evaluateSlipCircle(const int& situation, const int& modeA, const int& modeB, const int& modeC) {
  clearCircle();
  copyWallLoadForces();
  const int k = resultSetOfPass(situation);
  W.circleUndrawn = CalcOptions.centreDefinition == kSlipCentresSearch && modeB == kSearchCircle ? 1 : 0;
  W.evaluationCount = W.evaluationCount + 1;
  drawView(modeB);
  const int colour = slopeColour(7);
  resetSlipCircleResults();
  int result = 0;
  classifySlipCircle(modeA, colour, result);
  if (circleEvaluationFailed()) return;
  // A situation-2 body that ends left of the model is not evaluated; a
  // minimum evaluated again still leaves its block, so that the file keeps
  // the layout its reader expects.
  bool evaluate = result == 2 || result == 4;
  if (situation == 2) {
    if (GroundPoints.outlineX[1] > W.bodyRightX)
      evaluate = false;
    else
      W.bodyLeftX = SlopeSituationResults.jointPointX;
    if (!evaluate && modeB == kSearchCircle) return;
  }
  // The view shows the slip body: from the ground crossing on the left for
  // the whole wall, from the joint point for a joint, to the right end.
  if (evaluate && W.circleUndrawn == 0 && W.bodyLeftX < W.bodyRightX && gfx::outputTaken()) {
    drawSlipBodyArc(colour);
    gfx::flushGraphics();
  }
  // A body without width (warning 4626) is skipped like one that is not
  // evaluated: the minimum still leaves its block, so that the file this
  // run reads back is whole; only an error ends here.
  const float before = W.etaMin;
  if (evaluate && !evaluateBody(situation, modeA, modeB, modeC, k, colour) && circleEvaluationFailed()) return;
  // A circle of the automatic search that lowered the pass minimum: its
  // body and label now.
  if (evaluate && W.circleUndrawn == 1 && W.etaMin < before && gfx::outputTaken()) {
    if (W.bodyLeftX < W.bodyRightX) drawSlipBodyArc(colour);
    drawCircleLabel(colour);
    gfx::flushGraphics();
  }
  if (modeB == kPassMinimum && CalcOptions.showCalculation == 1) writeSlipBodyEndBlock();
  if (modeB == kFinalCircle) {
    addWallLoadsToSliceTable();
    if (CalcOptions.showCalculation == 1) writeSliceTable();
  }
}

void drawCircleLabel(const int& colour) {
  std::string text = ftn::writeF(W.sliceLever(1), 6, 2) + "  " + ftn::writeF(W.circleEta, 6, 3);
  char label[16];
  std::memset(label, ' ', sizeof label);
  std::memcpy(label, text.data(), std::min<size_t>(text.size(), 14));
  label[14] = '\0';
  drawTextAt(W.labelColumn, W.labelRow, 0.0f, 0.0f, 1, label, 15, colour, kTextNormal, kTextHorizontal);
}
