#include "verdicts/check_verdicts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_phase.h"
#include "bearing/records/bearing_records.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "model/geometry/ground_model.h"
#include "model/records/wall.h"
#include "slope/circle_evaluation.h"
#include "slope/records/settlement_results.h"
#include "slope/records/slope_results.h"
#include "slope/settlement.h"

namespace {

int method() { return CalcOptions.bearingMethod; }

const BearingCaseRecord& rec(int k) { return BearingCases.record[k]; }

// A case record holds a pass of this run.
bool holdsCase(int k) { return rec(k).combinationCount > 0; }

// The load on the base has a variable part (FoundationLoad fields 9 to 12).
bool variablePartPresent() {
  const FoundationLoadRecord& F = FoundationLoad;
  return F.variableH * F.variableH + F.variableV * F.variableV > 0.0f;
}

// The report's sections of the base repeat the case without the variable
// loads (its variant flag 1): the switch on, no noise barrier.
bool baseCaseRepeated() {
  return CalcOptions.variableLoadsOn == kYes && WallModel.wallType != kWallTypeNoise;
}

// A case record of the combination without the variable loads (the second
// of two).
bool recordWithoutVariable(const BearingCaseRecord& r) { return r.combinationCount == 2 && r.combinationIndex == 2; }

// Two values of a check that differ by no more than this share of the
// larger are one: the two cases of a variable load that does not reach the
// check differ only by the order of their single-precision sums.
constexpr float kSameValueShare = 1e-5f;

// The least safe of the two: the smaller safety (`safety`) or the larger
// utilisation; a case without a value gives way; a tie keeps `with`.
DecidingValue leastSafe(bool safety, const DecidingValue& with, const DecidingValue& without) {
  if (!without.exists) return with;
  if (!with.exists) return without;
  if (std::isfinite(with.value) && std::isfinite(without.value) &&
      std::fabs(without.value - with.value) <= kSameValueShare * std::max(std::fabs(with.value), std::fabs(without.value)))
    return with;
  const bool worse = safety ? without.value < with.value : without.value > with.value;
  return worse ? without : with;
}

// Sliding of a base case as one value (see governingBaseSliding); the base
// plane of an inclined base only where the report prints it (`plane`: for
// both cases of the base, which the sliding section prints alike).
// A base that carries no force along it may still carry one in that plane:
// then the plane's utilisation alone is the value.
float baseSlidingOf(const BearingCaseRecord& r, bool plane) {
  const BearingMethodTraits& m = chosenBearingMethod();
  switch (m.sliding) {
    case SlidingCheck::kTwoSafeties:
      return std::min(r.S2, r.S4);
    case SlidingCheck::kDesignResistance:
    case SlidingCheck::kTwoUtilisations: {
      const bool along = baseSlidingLoaded(r);
      const bool inPlane = plane && lowerEdgePlaneChecked(r);
      if (!along && inPlane) return r.M2;
      if (r.S1 < 0.0f) return std::numeric_limits<float>::infinity();
      float u = m.sliding == SlidingCheck::kTwoUtilisations ? std::max(r.S2, r.S4) : r.S2;
      if (inPlane) u = std::max(u, r.M2);
      return u;
    }
    default:
      return r.S2;
  }
}

// Record 3 when the sliding section prints it as the case without the
// variable loads: under the utilisations wherever the load on the base has
// a variable part and that case's sliding was computed, whatever the
// method's second combination is called in its bearing lines (its loads
// are the permanent ones alone in every method).
bool baseSlidingWithoutListed() {
  const BearingMethodTraits& m = chosenBearingMethod();
  if (m.slidingAsSafety) return baseCaseRepeated() && holdsCase(3);
  if (m.sliding == SlidingCheck::kDesignResistance || m.sliding == SlidingCheck::kTwoUtilisations)
    return variablePartPresent() && rec(3).S1 != 0.0f;
  return false;
}

// An eccentricity over its kern limit (1 on the limit): |e| over b/3
// (`secondKern`) or b/6, the base width b being 2 |e| + b'.
float kernUtilisation(const BearingCaseRecord& r, bool secondKern) {
  const float a = std::fabs(r.eccentricity);
  const float b = 2.0f * a + r.effectiveWidth;
  if (!(b > 0.0f)) return 0.0f;
  return a / (b / (secondKern ? 3.0f : 6.0f));
}

// The bearing utilisation of a case above the tolerance of design
// situation 3 (the report's line "BS 3: Ausnutzung über 1,0").
bool situationThreeExceeded(const BearingCaseRecord& r) {
  return nineUtilisationExceeded(bearingResultValue(r, method()));
}

// The action of a bearing case that its resistance is set against: the
// design resultant, or its normal force.
float bearingAction(const BearingCaseRecord& r) {
  const BearingMethodTraits& m = chosenBearingMethod();
  return m.utilisationOfResultant ? std::sqrt(r.finalDesignT * r.finalDesignT + r.finalDesignN * r.finalDesignN)
                                  : r.finalDesignN;
}

// A joint's sliding safety in `variant`; false where the variant has none
// (not examined, no sliding load, or under slidingAsUtilisation a design
// resistance and driving force of 0).
bool jointSlidingSafetyIn(int joint, int variant, float& safety) {
  const ElementJointChecksRecord& J = ElementJointChecks;
  if (J.towardsEarth(joint, variant) != 0 || J.noSlidingLoad(joint, variant) == 1) return false;
  if (chosenBearingMethod().slidingAsUtilisation && J.slidingResistance(joint, variant) == 0.0f &&
      J.drivingForce(joint, variant) == 0.0f)
    return false;
  safety = J.slidingRatio(joint, variant);
  return true;
}

DecidingValue jointSlidingCase(int joint, int variant) {
  DecidingValue d;
  float safety = 0.0f;
  if (!jointSlidingSafetyIn(joint, variant, safety)) return d;
  d.exists = true;
  d.withoutVariable = variant == kJointWithoutVariableLoads;
  if (!chosenBearingMethod().slidingAsUtilisation)
    d.value = safety;
  else
    d.value = safety == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / safety;
  return d;
}

DecidingValue jointOverturningCase(int joint, int variant) {
  DecidingValue d;
  const float v = ElementJointChecks.overturningRatio(joint, variant);
  if (ElementJointChecks.towardsEarth(joint, variant) != 0 || !jointOverturningFound(v)) return d;
  d.exists = true;
  d.withoutVariable = variant == kJointWithoutVariableLoads;
  d.value = chosenBearingMethod().overturningAsUtilisation ? 1.0f / v : v;
  return d;
}

}  // namespace

float shownBearingValue() { return bearingResultValue(BearingCases.record[1], method()); }
float shownPermanentBearingValue() { return bearingResultValue(BearingCases.record[3], method()); }
bool bearingAsUtilisation() { return chosenBearingMethod().partialFactors; }

float baseSlidingValue() { return BearingCases.record[1].S2; }
float baseSlidingSecondValue() { return BearingCases.record[1].S4; }
namespace {

// True when the governing case's base carries a sliding load
// (baseSlidingLoaded): only then is there a sliding value to show; without
// one every output shows the check without a value.
bool baseCarriesSlidingLoad() { return baseSlidingLoaded(BearingCases.record[1]); }

}  // namespace

float governingBaseSliding() { return baseSlidingOf(rec(1), true); }

bool lowerEdgePlaneChecked(const BearingCaseRecord& r) {
  if (!chosenBearingMethod().basePlaneChecks || !(FoundationBase.leftY > FoundationBase.rightY)) return false;
  return baseSlidingLoaded(r) || r.M3 >= kVanishingBaseTangential;
}

namespace {

// True when the report repeats the wall and joint results without the
// variable loads (the switch on, a load flagged variable, no noise barrier):
// the sets of the case without them are a case of their own.
bool withoutVariableCaseListed() {
  int flagged = 0;
  hasFlaggedLoads(flagged);
  return baseCaseRepeated() && flagged == 1;
}

}  // namespace

std::string decidingCaseNote(const DecidingValue& d) {
  if (!d.exists || (!d.withoutVariable && !d.secondBody)) return {};
  if (!d.secondBody) return "(ohne veränderliche Lasten)";
  return d.withoutVariable ? "(zweiter Bruchkörper, ohne veränderliche Lasten)" : "(zweiter Bruchkörper)";
}

bool secondBodyShown() {
  const BearingCaseRecord& r = rec(1);
  const BearingCaseRecord& second = rec(2);
  return r.bearingValue - second.bearingValue > 0.005f && second.bearingValue > 0.0f && second.variant == 4;
}

float secondBodyValue() {
  const BearingMethodTraits& m = chosenBearingMethod();
  const BearingCaseRecord& second = rec(2);
  if (!m.partialFactors) return second.bearingValue;
  float Rd = second.designResistance;
  if (m.bearingValue == BearingValueForm::kDesignNormalInclined) Rd = Rd * std::cos(second.loadInclination);
  return bearingAction(second) / Rd;
}

DecidingValue decidingBearing() {
  const BearingMethodTraits& m = chosenBearingMethod();
  DecidingValue with;
  with.exists = rec(1).storedFlag == 1;
  with.value = shownBearingValue();
  with.withoutVariable = recordWithoutVariable(rec(1));
  // The second failure body is a result of the same check: the report
  // prints and marks it, so the least safe of the bodies stands for the
  // case (record 2 may come from either combination under the methods that
  // keep the least safe of both).
  if (with.exists && secondBodyShown()) {
    DecidingValue second;
    second.value = secondBodyValue();
    second.exists = std::isfinite(second.value);
    second.withoutVariable = recordWithoutVariable(rec(2));
    second.secondBody = true;
    with = leastSafe(m.globalSafety, with, second);
  }
  DecidingValue without;
  const BearingCaseRecord& r3 = rec(3);
  if (m.factorsOnActions && variablePartPresent() && holdsCase(3)) {
    // As the bearing section prints it: the design action over the design
    // resistance, formed as for the case with the variable loads.
    without.value = bearingResultValue(r3, method());
    without.exists = std::isfinite(without.value) && r3.designResistance > 0.0f;
  } else if (!m.factorsOnActions && baseCaseRepeated() && holdsCase(3)) {
    without.value = bearingResultValue(r3, method());
    without.exists = std::isfinite(without.value) && (m.globalSafety || r3.designResistance > 0.0f);
  }
  without.withoutVariable = true;
  return leastSafe(m.globalSafety, with, without);
}

DecidingValue decidingBaseSliding() {
  DecidingValue with;
  with.exists = baseCarriesSlidingLoad() || lowerEdgePlaneChecked(rec(1));
  with.value = governingBaseSliding();
  with.withoutVariable = recordWithoutVariable(rec(1));
  DecidingValue without;
  if (baseSlidingWithoutListed() && (baseSlidingLoaded(rec(3)) || lowerEdgePlaneChecked(rec(3)))) {
    without.exists = true;
    without.value = baseSlidingOf(rec(3), true);
    without.withoutVariable = true;
  }
  return leastSafe(chosenBearingMethod().slidingAsSafety, with, without);
}

namespace {

// The case with the variable loads holds the permanent loads alone where
// the run has none or none of them reaches the base (a line load beyond the
// wall's earth pressure wedge): set 2 equals set 1, the variable part of the
// foundation load (FoundationLoad.variableH/V, kN/m) is nothing but rounding.
bool allLoadsArePermanent() {
  if (CalcOptions.variableLoadsOn == kNo) return true;
  const FoundationLoadRecord& F = FoundationLoad;
  const double variable = std::hypot(static_cast<double>(F.variableH), static_cast<double>(F.variableV));
  const double permanent = std::hypot(static_cast<double>(F.permanentH), static_cast<double>(F.permanentV));
  // A foundation load of nothing at all was not built (no bearing phase ran):
  // the switch alone tells.
  if (permanent == 0.0 && variable == 0.0) return false;
  return variable <= kSameValueShare * permanent;
}

}  // namespace

bool eccentricityOutsideLimit(int k) {
  const BearingCaseRecord& r = rec(k);
  const int cls = static_cast<int>(r.eccentricityClass);
  if (!chosenBearingMethod().ownEccentricityLines) {
    // The permanent loads alone: record 3, or record 1 where no variable
    // load reaches the base.
    const bool permanent = k == 3 || allLoadsArePermanent();
    return permanent ? cls >= 2 : cls >= 3;
  }
  const int situation = CalcOptions.designSituation;
  if (situation == 3) return situationThreeExceeded(r);
  if (k == 3) return situation == 1 ? cls > 1 : cls > 2;
  // All loads of two combinations; a single combination is the permanent
  // loads.
  return rec(1).combinationCount == 2 ? cls > 2 : cls > 1;
}

bool nineKernClassFails(NineEccentricityCase c, int kernClass, int situation) {
  if (situation == 3) return false;
  switch (c) {
    case NineEccentricityCase::kAllLoads:
      return kernClass > 2;
    case NineEccentricityCase::kPermanentLoads:
      return kernClass > (situation == 2 ? 2 : 1);
    case NineEccentricityCase::kSingleCombination:
      return kernClass > 1;
  }
  return false;
}

bool nineUtilisationExceeded(float utilisation) { return utilisation > kNineUtilisationTolerance; }

EccentricityVerdict eccentricityVerdict() {
  const BearingMethodTraits& m = chosenBearingMethod();
  const BearingCaseRecord& r1 = rec(1);
  const BearingCaseRecord& r3 = rec(3);
  EccentricityVerdict v;
  DecidingValue with{true, r1.eccentricity, recordWithoutVariable(r1)};
  DecidingValue without{false, r3.eccentricity, true};
  bool withSecondKern = !allLoadsArePermanent();
  bool withoutSecondKern = false;
  if (m.ownEccentricityLines) {
    // All loads against the second kern width, the permanent loads against
    // the first in design situation 1 and the second otherwise; a single
    // combination is the permanent loads.
    const int situation = CalcOptions.designSituation;
    withSecondKern = r1.combinationCount == 2 || situation == 3;
    without.exists = r1.combinationCount == 2 && r3.eccentricityClass >= 1.0f;
    withoutSecondKern = situation != 1;
  } else {
    without.exists = baseCaseRepeated() && holdsCase(3);
  }
  bool takeWithout = false;
  if (without.exists) {
    // A case outside its limit decides over one within; of two on the same
    // side of their limits the one nearer to it.
    const bool f1 = eccentricityOutsideLimit(1), f3 = eccentricityOutsideLimit(3);
    const float u1 = kernUtilisation(r1, withSecondKern), u3 = kernUtilisation(r3, withoutSecondKern);
    takeWithout = f1 != f3 ? f3 : u3 > u1 * (1.0f + kSameValueShare);
  }
  v.record = takeWithout ? 3 : 1;
  v.deciding = takeWithout ? without : with;
  v.failed = eccentricityOutsideLimit(v.record);
  const BearingCaseRecord& r = rec(v.record);
  const int cls = static_cast<int>(r.eccentricityClass);
  v.classText = m.ownEccentricityLines ? kKernClassTexts + cls
                                       : kEccentricityClassTexts + cls + (r.eccentricity < 0.0f ? 3 : 0);
  return v;
}

DecidingValue decidingEccentricity() { return eccentricityVerdict().deciding; }

DecidingValue decidingJointSliding(int joint) {
  const DecidingValue with = jointSlidingCase(joint, kJointWithVariableLoads);
  if (!withoutVariableCaseListed()) return with;
  return leastSafe(!chosenBearingMethod().slidingAsUtilisation, with,
                   jointSlidingCase(joint, kJointWithoutVariableLoads));
}

DecidingValue decidingJointOverturning(int joint) {
  const DecidingValue with = jointOverturningCase(joint, kJointWithVariableLoads);
  if (!withoutVariableCaseListed()) return with;
  return leastSafe(!chosenBearingMethod().overturningAsUtilisation, with,
                   jointOverturningCase(joint, kJointWithoutVariableLoads));
}

namespace {

// The joint's sliding safety itself (a shown value fails when it is below 1
// and is not shown as 0).
float jointSlidingSafety(int joint) { return ElementJointChecks.slidingRatio(joint, kJointWithVariableLoads); }

// Sliding of a joint as the results line writes it (fields 7 and 10): the
// safety itself where the method gives one, so 99.9 for a joint without
// sliding load (no joint fails on it); with slidingAsUtilisation as
// shownJointSliding (0 without sliding load).
float jointSlidingInLine(int joint) {
  if (!chosenBearingMethod().slidingAsUtilisation) return jointSlidingSafety(joint);
  return shownJointSliding(joint);
}

}  // namespace

float jointSlidingField(int joint) {
  const DecidingValue d = decidingJointSliding(joint);
  if (d.exists) return d.value;
  return jointExamined(joint) ? jointSlidingInLine(joint) : 0.0f;
}

float jointOverturningField(int joint) {
  const DecidingValue d = decidingJointOverturning(joint);
  return d.exists ? d.value : 0.0f;
}

void shownSettlement(float& left, float& right) {
  // The variant with the variable loads stands only where the phase
  // computed it; otherwise its cells hold nothing of this calculation.
  const int v = shownSettlementVariant();
  left = SettlementResults.settlementSums(v, kSettlementTotalEdge1);
  right = SettlementResults.settlementSums(v, kSettlementTotalEdge2);
}

bool jointExamined(int joint) { return ElementJointChecks.towardsEarth(joint, kJointWithVariableLoads) == 0; }

float shownJointSliding(int joint) {
  // A joint without sliding load holds the marker 99.9, no value.
  if (ElementJointChecks.noSlidingLoad(joint, kJointWithVariableLoads) == 1) return 0.0f;
  const float safety = jointSlidingSafety(joint);
  if (!chosenBearingMethod().slidingAsUtilisation) return safety;
  const bool unloaded = ElementJointChecks.slidingResistance(joint, kJointWithVariableLoads) == 0.0f &&
                        ElementJointChecks.drivingForce(joint, kJointWithVariableLoads) == 0.0f;
  if (unloaded) return 0.0f;
  // A safety of 0 gives an unbounded utilisation: infinity, shown as
  // asterisks in the failure colour.
  return safety == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / safety;
}


bool slopeResultKept(int situation) {
  return situation >= 1 && situation <= kSlopeSituationCount && SlopeResults.kept[situation] == 1;
}

SlopeVerdict slopeVerdict(int situation) {
  SlopeVerdict v;
  if (!slopeResultKept(situation)) return v;
  const SlopeResultsRecord& S = SlopeResults;
  v.circle = &S.slipMinimum[situation];
  v.notConverged = S.notConverged[situation] == 1;
  v.deciding.exists = true;
  v.deciding.value = situation == 1 ? S.slopeResult : S.slopeResultJoint;
  if (S.keptWithoutVariable[situation] != 1 || v.notConverged) return v;
  DecidingValue without;
  without.exists = true;
  without.value = S.slipMinimumWithoutVariable[situation].safety;
  without.withoutVariable = true;
  if (S.notConvergedWithoutVariable[situation] == 1) {
    v.deciding = without;
    v.circle = &S.slipMinimumWithoutVariable[situation];
    v.notConverged = true;
    return v;
  }
  v.deciding = leastSafe(slopeAsSafety(), v.deciding, without);
  if (v.deciding.withoutVariable) v.circle = &S.slipMinimumWithoutVariable[situation];
  return v;
}

bool slopeResultNotConverged(int situation) { return slopeVerdict(situation).notConverged; }

float shownSlopeResult(int situation) {
  const SlopeVerdict v = slopeVerdict(situation);
  if (v.deciding.exists) return v.deciding.value;
  return situation == 1 ? SlopeResults.slopeResult : SlopeResults.slopeResultJoint;
}

bool slopeAsSafety() { return !chosenSlopeMethod().partialFactors; }

bool slopeResultCapped(int situation) {
  if (!slopeResultKept(situation) || slopeResultNotConverged(situation)) return false;
  const float shown = shownSlopeResult(situation);
  const float factor = slopeAsSafety() ? shown : (shown > 0.0f ? 1.0f / shown : 0.0f);
  // The utilisation is the cap's inverse in float: allow its rounding.
  return factor >= kSafetyCap * (1.0f - 1e-5f);
}

bool checkValueFails(CheckValueKind kind, float value) {
  if (!std::isfinite(value)) return true;
  return kind == CheckValueKind::kSafety ? value < 1.0f : value > 1.0f;
}
bool safetyFails(float value) { return checkValueFails(CheckValueKind::kSafety, value); }
bool utilisationFails(float value) { return checkValueFails(CheckValueKind::kUtilisation, value); }
