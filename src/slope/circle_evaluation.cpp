#include "slope/circle_evaluation.h"

#include <algorithm>
#include <cmath>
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
#include "slope/bishop_root.h"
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

SlipCircleWorkRecord& W = SlipCircleWork;

bool failed() { return ProgramControl.programState > 0; }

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
    if (failed()) return false;
  }
  if (ends == 3 || ends == 4) {
    findSlipBodyRightEnd(modeC, colour);
    if (W.rightEndKind == 2) {
      computeRightEndWedge(colour);
      resetSlipCircleResults();
    }
    if (failed()) return false;
  }
  // The automatic search's centres come from a region of its own, which the
  // user cannot set: its circles without a body are no news to them.
  buildSliceGrid(!(CalcOptions.centreDefinition == kSlipCentresSearch && modeB == kSearchCircle));
  if (failed() || W.sliceCount == 0) return false;  // no body to evaluate: the circle is left out
  computeLayerHeightsAtSlices();
  if (failed()) return false;
  computeWaterLevelsAtSlices();
  if (failed()) return false;
  computeSliceBaseGeometry();
  if (failed()) return false;
  computeFreeWaterOnSlices();
  computeSliceBaseSoil();
  if (failed()) return false;
  distributeStripLoadsOnSlices(0);
  if (failed()) return false;
  if (CalcOptions.variableLoadsOn != kNo) {
    computeSliceForcesForAction(0);
    if (failed()) return false;
    iterateSafetyFactor(situation, 0, colour);
    for (int a = 1; a <= kActionCapacity; ++a) {
      if (!actionCarriesLoad(a)) continue;
      computeSliceForcesForAction(a);
      if (failed()) return false;
      iterateSafetyFactor(modeA, a, 0);
    }
  }
  computeSliceForcesForAction(-1);
  if (failed()) return false;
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

// The element-row joint (1 the top one) whose corner the joint point at
// level yP (m) is, or 0: the joint nearest to it, within half the distance
// to the joints beside it. A joint's two corners differ in height where the
// joint is inclined (an inclined foundation top tilts every joint; a step
// where the rows' widths change lengthens it), so the joint point need not
// lie at the level ResultSets keeps for the joint (rowJointY).
int rowJointOfPoint(float yP) {
  const auto& Y = ResultSets.rowJointY;
  const int joints = std::clamp(ResultSets.rowJointCount, 0, kElementRowJointCapacity);
  int best = 0;
  float bestMiss = 0.0f;
  for (int j = 1; j <= joints; ++j) {
    const float miss = std::fabs(Y[j] - yP);
    if (best == 0 || miss < bestMiss) {
      best = j;
      bestMiss = miss;
    }
  }
  if (best == 0) return 0;
  float gap = 1e30f;
  if (best > 1) gap = std::min(gap, std::fabs(Y[best - 1] - Y[best]));
  if (best < joints) gap = std::min(gap, std::fabs(Y[best + 1] - Y[best]));
  if (joints == 1) gap = 2.0f * WallElements.elementRows(1, kRowHeight) / 100.0f;
  return bestMiss < 0.5f * gap ? best : 0;
}

// The combination's equation solved by bracketing (slope/bishop_root.h):
// F0 from the counted bases (a base steeper than 60 degrees takes the fixed
// denominator and is no part of it), the right side resisting(F) / h.
template <class Resisting>
BishopRootKind solveCombinationByBracketing(int n, const Arr<float, 1, kSliceCapacity>& tanPhi, Resisting& resisting,
                                            float h, float& root) {
  const float steep = GeometryConstants.pi / 3.0f;
  const float F0 = pressedFactorFloor(
      n, [&](int j) { return W.sliceSinAlpha(j) * tanPhi(j); }, [&](int j) { return W.sliceCosAlpha(j); },
      [&](int j) { return !(W.sliceFrictionAngle(j) > steep); }, kTrivialRootLimit);
  return solveBishopByBracketing([&](float x) { return resisting(x) / h; }, F0, kSafetyCap, root);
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
  if (failed()) return;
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
  if (evaluate && !evaluateBody(situation, modeA, modeB, modeC, k, colour) && failed()) return;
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

void evaluateActionCombination(const int& situation, const int&, const int& colour) {
  const float pi = GeometryConstants.pi;
  const float steep = pi / 3.0f;
  const float thetaW = WallElements.wallInclination * pi / 180.0f;
  const int n = std::clamp(W.sliceCount, 0, kSliceCapacity);
  // The factors are the same for every trial.
  slopeFactorSetUp();
  // What does not change between the trials: tan phi and the numerator of
  // every slice (with the vertical forces of the unfavourable actions, added
  // in ascending action order), the end-wedge moment and the joint term of
  // situation 2, and the driving moment.
  int marked[kLastVerticalAction];
  int markedCount = 0;
  for (int q = 1; q <= kLastVerticalAction; ++q)
    if (W.unfavourableAction(q) == 1) marked[markedCount++] = q;
  Arr<float, 1, kSliceCapacity> tanPhi;
  Arr<float, 1, kSliceCapacity> numerator;
  for (int j = 1; j <= n; ++j) {
    const float t = std::tan(W.sliceFrictionAngle(j));
    float N = W.sliceWidth * W.sliceCohesion(j) +
              (W.sliceFreeWaterWeight(j) + W.sliceWeight(j) + W.sliceSurcharge(j) - W.sliceBaseWaterForce(j)) * t;
    for (int i = 0; i < markedCount; ++i) N = N + t * W.actionSliceLoad(j, marked[i]);
    tanPhi(j) = t;
    numerator(j) = N;
  }
  const float yc = W.circleCentreY;
  // The left wedge's earth resistance holds the body, the right wedge's
  // earth pressure drives it.
  const float endMoment =
      (yc - W.endWedgeForces(kLeftWedgeLevel)) * W.endWedgeForces(kLeftWedgeForce) * slopeEndWedgeFactor();
  const float rightWedgeMoment =
      (yc - W.endWedgeForces(kRightWedgeLevel)) * W.endWedgeForces(kRightWedgeForce) * slopeEndWedgeFactor();
  bool jointFound = false;
  float jointMoment = 0.0f;
  if (situation == 2) {
    // The joint force of the pass's own load variant: the pass without the
    // variable loads must not carry them in its joint friction.
    const int variant = loadVariantOfFlag(RunIndices.variantFlag);
    const float yP = SlopeSituationResults.jointPointY;
    const int joints = std::clamp(ResultSets.rowJointCount, 0, kElementRowJointCapacity);
    const int j = rowJointOfPoint(yP);
    if (j > 0 && std::fabs(ResultSets.rowJointLevel(variant, j) - ResultSets.rowJointY[j]) < 0.02f) {
      const float mu = j == joints ? WallElements.outerFriction : WallElements.innerFriction;
      const float alpha1 = n >= 1 ? W.sliceBaseAngle(1) : 0.0f;
      jointMoment = (yc - yP) * ResultSets.rowJointNormalForce(variant, j) / std::cos(-alpha1 - thetaW) * mu;
      jointFound = true;
    }
  }
  float h = W.drivingMomentSum + rightWedgeMoment;
  // A body that nothing drives round the centre does not slip: no circle of
  // the search (its ratio would be 0 over a driving moment of nought).
  if (h <= kLeastDrivingForce * W.circleRadius) {
    W.drivingMomentSum = h;
    W.resistingMomentSum = 0.0f;
    W.circleEta = 1e11f;
    W.circleNoMechanism = 1;
    return;
  }

  // The resisting moment at the trial factor a: the slices' friction over
  // m(a) = cos alpha + sin alpha tan phi / a, the end wedge and the joint.
  auto resisting = [&](float a) {
    float sum = 0.0f;
    for (int j = 1; j <= n; ++j) {
      const float m = W.sliceFrictionAngle(j) > steep ? 1e-5f : W.sliceSinAlpha(j) * tanPhi(j) / a + W.sliceCosAlpha(j);
      sum = sum + numerator(j) / m * W.sliceLever(j);
    }
    float D = endMoment + sum;
    if (jointFound) D = D + jointMoment;
    return D;
  };
  // The damped iteration a := (a + F) / 2 from the first trial `start`.
  auto settle = [&](float start, float& a, float& F) {
    a = 0.0f;
    F = 2.0f * start;
    for (int trial = 1; trial <= kCombinationTrialLimit && std::fabs(a - F) >= 1e-4f; ++trial) {
      a = (a + F) / 2.0f;
      W.circleEta = a;
      W.resistingMomentSum = resisting(a);
      F = W.resistingMomentSum / h;
    }
  };
  // Bishop's factor stands only where every slice base is pressed: the
  // normal force of a base is its numerator over m, so a root at which some
  // m is not positive needs a base in tension (or an infinite force), which
  // dry soil cannot give (a circle leaving the ground steeply at the toe,
  // where sin alpha tan phi / F outweighs cos alpha for a small F). A slice
  // counted with the fixed denominator above 60 degrees is no part of it.
  auto basesPressed = [&](float root) {
    for (int j = 1; j <= n; ++j) {
      if (W.sliceFrictionAngle(j) > steep) continue;
      if (!(slipBaseDenominator(W.sliceSinAlpha(j), W.sliceCosAlpha(j), tanPhi(j), root) > 0.0f)) return false;
    }
    return true;
  };
  float a = 0.0f;
  float F = 0.0f;
  settle(1.5f, a, F);
  // Every body with friction has the root F = 0 of the equation, where the
  // friction the formula counts vanishes (m grows without bound); the
  // iteration that falls on it ends on a ratio below its own tolerance,
  // which is no safety. Bishop's factor is the larger root: the iteration
  // again from above. The same holds for a root at which a base is not
  // pressed (above): the iteration again from above, for a root at which
  // every base is pressed.
  if (std::isfinite(F) && (F < kTrivialRootLimit || !basesPressed(F))) settle(kSafetyCap, a, F);
  W.drivingMomentSum = h;
  // Trials that end apart leave a ratio that is no result. Both beyond the
  // cap are the cap whatever the trial, so they count as settled.
  const bool settled = std::fabs(a - F) < 1e-4f || (a >= kSafetyCap && F >= kSafetyCap);
  if (std::isfinite(F) && settled && F >= kTrivialRootLimit && basesPressed(F)) {
    W.circleEta = std::min(kSafetyCap, F);
  } else {
    // Trials that swing about a root, or end on the trivial root or on one
    // with a base in tension from below and from above: the equation solved
    // by bracketing for its largest root with every base pressed. A body
    // without one is no failure mechanism of the method; a right side that
    // is not a number leaves no result (the last ratio kept for the search,
    // the circle marked).
    float root = kSafetyCap;
    const BishopRootKind kind = solveCombinationByBracketing(n, tanPhi, resisting, h, root);
    if (kind == BishopRootKind::kNone || (kind == BishopRootKind::kRoot && !basesPressed(root))) {
      W.circleEta = 1e11f;
      W.circleNoMechanism = 1;
      return;
    }
    if (kind == BishopRootKind::kNotFinite) {
      W.circleEta = std::min(kSafetyCap, F);
      markSlipCircleNotConverged();
    } else {
      W.circleEta = root;
      W.resistingMomentSum = resisting(root);
    }
  }

  // Label: radius and factor.
  W.labelRow = W.labelRow + 10;
  if (W.labelRow > ProgramControl.frameHeight - 15) {
    W.labelColumn = W.labelColumn + 120;
    W.labelRow = 35;
  }
  if (W.circleUndrawn != 0 || !gfx::outputTaken()) return;
  drawCircleLabel(colour);
  if (situation == 2) gfx::flushGraphics();
}

float slipBaseDenominator(float sinAlpha, float cosAlpha, float tanPhi, float F) {
  return cosAlpha + sinAlpha * tanPhi / F;
}

void drawCircleLabel(const int& colour) {
  std::string text = ftn::writeF(W.sliceLever(1), 6, 2) + "  " + ftn::writeF(W.circleEta, 6, 3);
  char label[16];
  std::memset(label, ' ', sizeof label);
  std::memcpy(label, text.data(), std::min<size_t>(text.size(), 14));
  label[14] = '\0';
  drawTextAt(W.labelColumn, W.labelRow, 0.0f, 0.0f, 1, label, 15, colour, kTextNormal, kTextHorizontal);
}
