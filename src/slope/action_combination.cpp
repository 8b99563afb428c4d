// The factor of the combination of all unfavourable actions of one slip
// circle (evaluateActionCombination, declared in slope/circle_evaluation.h)
// and its steps: the slices' numerators, the moments of the end wedges and
// of an element-row joint, the damped iteration, the largest root by
// bracketing where the iteration does not settle, and the circle's label.
#include "slope/circle_evaluation.h"

#include <algorithm>
#include <cmath>

#include "kit/graphics/graphics.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "slope/bishop.h"
#include "slope/bishop_root.h"
#include "slope/circle_work.h"
#include "slope/four_lanes.h"
#include "slope/friction_tangent_run.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/slope_factors.h"
#include "wall/records/run_indices.h"

namespace {

// What stays the same in every trial of one circle's combination: per
// slice tan phi of the design friction angle and the numerator of Bishop's
// formula (kN/m), the moments about the centre of the left end wedge's
// earth resistance and of the joint's friction (kNm/m; the joint's only
// when jointFound), and the driving moment h (kNm/m) the resisting moment
// is divided by. n is the number of slices; a base whose friction angle
// is above `steep` (60 degrees, rad) takes a fixed denominator.
struct CombinationTerms {
  int n = 0;
  float steep = 0.0f;
  Arr<float, 1, kSliceCapacity> tanPhi;
  Arr<float, 1, kSliceCapacity + kFourPad> numerator;
  // Per slice what every trial reads: sin alpha tan phi, cos alpha, the
  // lever (m) and -1 where the base is steeper than `steep` (else 0); the
  // slots up to the next group of four add +0 (slope/four_lanes.h).
  Arr<float, 1, kSliceCapacity + kFourPad> sinTan;
  Arr<float, 1, kSliceCapacity + kFourPad> cosAlpha;
  Arr<float, 1, kSliceCapacity + kFourPad> lever;
  Arr<int, 1, kSliceCapacity + kFourPad> steepLane;
  float endMoment = 0.0f;
  float jointMoment = 0.0f;
  bool jointFound = false;
  float h = 0.0f;
};

// The vertical actions that lower the circle's safety (unfavourableAction
// of SlipCircleWork, set by the iterations of the single actions) in
// ascending order into `marked`; returns how many there are. They act
// together in the combination.
int markUnfavourableActions(int (&marked)[kLastVerticalAction]) {
  int count = 0;
  for (int q = 1; q <= kLastVerticalAction; ++q)
    if (W.unfavourableAction(q) == 1) marked[count++] = q;
  return count;
}

// Bishop's numerator of every slice (Bishop 1955; DIN 4084:2009-01, 9.2.1):
// c b + (G + free water + surcharge - U + the vertical forces of the marked
// actions, added in ascending action order) tan phi, with the slice width
// b (m), the design cohesion c (kN/m2), the slice's weight G, the free
// water on it, its surcharge and the pore water force U on its base and
// the actions' slice loads (kN/m), all from SlipCircleWork; the result and
// tan phi into `t`. Reads sliceCount through t.n.
void computeSliceNumerators(const int* marked, int markedCount, CombinationTerms& t) {
  FrictionTangentRun tangents;
  for (int j = 1; j <= t.n; ++j) {
    const float tp = tangents.of(W.sliceFrictionAngle(j));
    float N = W.sliceWidth * W.sliceCohesion(j) +
              (W.sliceFreeWaterWeight(j) + W.sliceWeight(j) + W.sliceSurcharge(j) - W.sliceBaseWaterForce(j)) * tp;
    for (int i = 0; i < markedCount; ++i) N = N + tp * W.actionSliceLoad(j, marked[i]);
    t.tanPhi(j) = tp;
    t.numerator(j) = N;
  }
}

// The moments of the end wedges about the circle's centre (kNm/m): the
// left wedge's earth resistance holds the body (`resisting`), the right
// wedge's earth pressure drives it (`driving`); each its force
// (endWedgeForces, kN/m) times its lever below the centre (m) times the
// end-wedge factor of the method (slope/slope_factors.h). Reads
// SlipCircleWork.
void computeEndWedgeMoments(float& resisting, float& driving) {
  const float yc = W.circleCentreY;
  resisting = (yc - W.endWedgeForces(kLeftWedgeLevel)) * W.endWedgeForces(kLeftWedgeForce) * slopeEndWedgeFactor();
  driving = (yc - W.endWedgeForces(kRightWedgeLevel)) * W.endWedgeForces(kRightWedgeForce) * slopeEndWedgeFactor();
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

// The resisting moment of the friction in the element-row joint a circle
// of situation 2 passes through (kNm/m): the joint's normal force of the
// pass's own load variant (ResultSets.rowJointNormalForce, kN/m; the pass
// without the variable loads must not carry them in its joint friction,
// RunIndices.variantFlag) over the cosine of the first slice base's angle
// against the wall's inclination, times the joint's friction coefficient
// (the outer one for the foundation joint, else the inner one: Coulomb's
// friction), times its lever below the centre. False (and
// `moment` untouched) when the joint point (SlopeSituationResults) is the
// corner of no joint whose level the load variant keeps within 2 cm.
bool computeJointMoment(int n, float& moment) {
  const float pi = GeometryConstants.pi;
  const float thetaW = WallElements.wallInclination * pi / 180.0f;
  const int variant = loadVariantOfFlag(RunIndices.variantFlag);
  const float yP = SlopeSituationResults.jointPointY;
  const int joints = std::clamp(ResultSets.rowJointCount, 0, kElementRowJointCapacity);
  const int j = rowJointOfPoint(yP);
  if (!(j > 0 && std::fabs(ResultSets.rowJointLevel(variant, j) - ResultSets.rowJointY[j]) < 0.02f)) return false;
  const float mu = j == joints ? WallElements.outerFriction : WallElements.innerFriction;
  const float alpha1 = n >= 1 ? W.sliceBaseAngle(1) : 0.0f;
  moment = (W.circleCentreY - yP) * ResultSets.rowJointNormalForce(variant, j) / std::cos(-alpha1 - thetaW) * mu;
  return true;
}

// What stays the same in every trial of the circle's combination
// (CombinationTerms) from SlipCircleWork, with the factors of the method
// set up (slopeFactorSetUp): the unfavourable actions, the slices'
// numerators, the end wedges' moments, in situation 2 the joint's, and the
// driving moment h, the slices' (drivingMomentSum) and the right wedge's.
CombinationTerms combinationTerms(int situation) {
  CombinationTerms t;
  t.n = std::clamp(W.sliceCount, 0, kSliceCapacity);
  t.steep = GeometryConstants.pi / 3.0f;
  int marked[kLastVerticalAction];
  const int markedCount = markUnfavourableActions(marked);
  computeSliceNumerators(marked, markedCount, t);
  for (int j = 1; j <= t.n; ++j) {
    t.sinTan(j) = W.sliceSinAlpha(j) * t.tanPhi(j);
    t.cosAlpha(j) = W.sliceCosAlpha(j);
    t.lever(j) = W.sliceLever(j);
    t.steepLane(j) = W.sliceFrictionAngle(j) > t.steep ? -1 : 0;
  }
  for (int j = t.n + 1; j <= fourGroupsEnd(t.n); ++j) {
    t.numerator(j) = 0.0f;
    t.sinTan(j) = 0.0f;
    t.cosAlpha(j) = 1.0f;
    t.lever(j) = 0.0f;
    t.steepLane(j) = -1;  // the fixed denominator whatever the trial
  }
  float rightWedgeMoment = 0.0f;
  computeEndWedgeMoments(t.endMoment, rightWedgeMoment);
  if (situation == 2) t.jointFound = computeJointMoment(t.n, t.jointMoment);
  t.h = W.drivingMomentSum + rightWedgeMoment;
  return t;
}

// Bishop's resisting moment at the trial factor a (kNm/m; Bishop 1955,
// DIN 4084:2009-01, 9.2.1): the sum of each slice's numerator over
// m(a) = cos alpha + sin alpha tan phi / a times its lever (sliceLever, m),
// plus the left end wedge's moment and the joint's. A base steeper than 60
// degrees takes the fixed denominator 1e-5. Reads the terms only: four
// slices' terms are formed at once and added one by one in the slices'
// order, the last group padded with +0 (slope/four_lanes.h), the scalar
// loop's sum to the bit.
inline float combinationResistingMoment(const CombinationTerms& t, float a) {
  const float* sinTan = t.sinTan.data();
  const float* cosAlpha = t.cosAlpha.data();
  const float* lever = t.lever.data();
  const float* numerator = t.numerator.data();
  const int* steepLane = t.steepLane.data();
  const FourFloats divisor = splatFour(a);
  const FourFloats floorM = splatFour(1e-5f);
  float sum = 0.0f;
  const int end = fourGroupsEnd(t.n);
  for (int i = 0; i < end; i += 4) {
    const FourFloats open = loadFourFloats(sinTan + i) / divisor + loadFourFloats(cosAlpha + i);
    const FourFloats m = chooseFour(loadFourInts(steepLane + i), floorM, open);
    const FourFloats q = loadFourFloats(numerator + i) / m * loadFourFloats(lever + i);
    sum = sum + q[0];
    sum = sum + q[1];
    sum = sum + q[2];
    sum = sum + q[3];
  }
  float D = t.endMoment + sum;
  if (t.jointFound) D = D + t.jointMoment;
  return D;
}

// The damped iteration a := (a + F) / 2, F = resisting(a) / h, from the
// first trial `start`, at most kCombinationTrialLimit trials, until a and F
// differ by less than 1e-4. Each trial leaves its a in circleEta and its
// resisting moment in resistingMomentSum (SlipCircleWork). Dimensionless.
inline void settleCombination(const CombinationTerms& t, float start, float& a, float& F) {
  a = 0.0f;
  F = 2.0f * start;
  for (int trial = 1; trial <= kCombinationTrialLimit && std::fabs(a - F) >= 1e-4f; ++trial) {
    a = (a + F) / 2.0f;
    W.circleEta = a;
    W.resistingMomentSum = combinationResistingMoment(t, a);
    F = W.resistingMomentSum / t.h;
  }
}

// Bishop's factor stands only where every slice base is pressed: the
// normal force of a base is its numerator over m, so a root at which some
// m is not positive needs a base in tension (or an infinite force), which
// dry soil cannot give (a circle leaving the ground steeply at the toe,
// where sin alpha tan phi / F outweighs cos alpha for a small F). A slice
// counted with the fixed denominator above 60 degrees is no part of it.
// Whether every base is pressed at the factor `root`.
inline bool allBasesPressed(const CombinationTerms& t, float root) {
  const float steep = t.steep;
  for (int j = 1; j <= t.n; ++j) {
    if (W.sliceFrictionAngle(j) > steep) continue;
    if (!(slipBaseDenominator(W.sliceSinAlpha(j), W.sliceCosAlpha(j), t.tanPhi(j), root) > 0.0f)) return false;
  }
  return true;
}

// The combination's equation solved by bracketing (slope/bishop_root.h):
// F0 from the counted bases (a base steeper than 60 degrees takes the fixed
// denominator and is no part of it), the right side resisting(F) / h, the
// largest root up to kSafetyCap in `root`.
BishopRootKind solveCombinationByBracketing(const CombinationTerms& t, float& root) {
  const float steep = t.steep;
  const float F0 = pressedFactorFloor(
      t.n, [&](int j) { return W.sliceSinAlpha(j) * t.tanPhi(j); }, [&](int j) { return W.sliceCosAlpha(j); },
      [&](int j) { return !(W.sliceFrictionAngle(j) > steep); }, kTrivialRootLimit);
  return solveBishopByBracketing([&](float x) { return combinationResistingMoment(t, x) / t.h; }, F0, kSafetyCap,
                                 root);
}

// The circle is no failure mechanism of the method: circleEta 1e11 and
// circleNoMechanism 1 (SlipCircleWork); the evaluation leaves it out.
void markNoMechanism() {
  W.circleEta = 1e11f;
  W.circleNoMechanism = 1;
}

// Bishop's factor of the combination into circleEta, its resisting moment
// into resistingMomentSum and h into drivingMomentSum (SlipCircleWork):
// the damped iteration from 1.5, again from the cap where it fell on the
// trivial root F = 0 (every body with friction has it: the friction the
// formula counts vanishes as m grows without bound) or on a root with a
// base in tension; where neither run settles on a root with every base
// pressed, the largest such root by bracketing. False when there is none:
// the circle is no failure mechanism. A right side that is not a number
// keeps the last ratio (at most the cap) and marks the circle as not
// converged (markSlipCircleNotConverged, warning 4627).
bool recordCombinationFactor(const CombinationTerms& t) {
  float a = 0.0f;
  float F = 0.0f;
  settleCombination(t, 1.5f, a, F);
  if (std::isfinite(F) && (F < kTrivialRootLimit || !allBasesPressed(t, F))) settleCombination(t, kSafetyCap, a, F);
  W.drivingMomentSum = t.h;
  // Trials that end apart leave a ratio that is no result. Both beyond the
  // cap are the cap whatever the trial, so they count as settled.
  const bool settled = std::fabs(a - F) < 1e-4f || (a >= kSafetyCap && F >= kSafetyCap);
  if (std::isfinite(F) && settled && F >= kTrivialRootLimit && allBasesPressed(t, F)) {
    W.circleEta = std::min(kSafetyCap, F);
    return true;
  }
  float root = kSafetyCap;
  const BishopRootKind kind = solveCombinationByBracketing(t, root);
  if (kind == BishopRootKind::kNone || (kind == BishopRootKind::kRoot && !allBasesPressed(t, root))) {
    markNoMechanism();
    return false;
  }
  if (kind == BishopRootKind::kNotFinite) {
    W.circleEta = std::min(kSafetyCap, F);
    markSlipCircleNotConverged();
  } else {
    W.circleEta = root;
    W.resistingMomentSum = combinationResistingMoment(t, root);
  }
  return true;
}

// The label place (labelRow, labelColumn of SlipCircleWork, pixels) moves
// on by a line, to the next column below the frame; the label itself
// (drawCircleLabel) is drawn only for a circle that is drawn, in a window.
// A joint circle's label shows at once.
void advanceCircleLabel(int situation, int colour) {
  W.labelRow = W.labelRow + 10;
  if (W.labelRow > ProgramControl.frameHeight - 15) {
    W.labelColumn = W.labelColumn + 120;
    W.labelRow = 35;
  }
  if (W.circleUndrawn != 0 || !gfx::outputTaken()) return;
  drawCircleLabel(colour);
  if (situation == 2) gfx::flushGraphics();
}

}  // namespace

float slipBaseDenominator(float sinAlpha, float cosAlpha, float tanPhi, float F) {
  return cosAlpha + sinAlpha * tanPhi / F;
}

void evaluateActionCombination(const int& situation, const int&, const int& colour) {
  // The factors are the same for every trial.
  slopeFactorSetUp();
  const CombinationTerms t = combinationTerms(situation);
  // A body that nothing drives round the centre does not slip: no circle of
  // the search (its ratio would be 0 over a driving moment of nought).
  if (t.h <= kLeastDrivingForce * W.circleRadius) {
    W.drivingMomentSum = t.h;
    W.resistingMomentSum = 0.0f;
    markNoMechanism();
    return;
  }
  if (!recordCombinationFactor(t)) return;
  advanceCircleLabel(situation, colour);
}
