/*
 * Derives the values that the results page shows from the bearing case records, the settlement
 * sums, the element-joint checks and the slope results, and formats them into fixed-width fields.
 * The chosen bearing and slope methods decide whether a value appears as a safety or as its
 * reciprocal utilisation, and how the two base sliding values combine. A value that is not finite
 * becomes a field of asterisks, so an unbounded utilisation shows as asterisks rather than a
 * number.
 */
#include "views/results_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_phase.h"
#include "bearing/records/bearing_records.h"
#include "kit/base/fortran_format.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "model/records/wall.h"
#include "slope/records/settlement_results.h"
#include "slope/records/slope_results.h"
#include "slope/settlement.h"

namespace {

int method() { return CalcOptions.bearingMethod; }

}  // namespace

// Writes the value with `decimals` decimals in kResultValueWidth characters, then pads it with
// blanks to kResultFieldWidth so that consecutive fields line up; infinity or NaN fills the value
// width with asterisks.
std::string resultField(float value, int decimals) {
  std::string field = std::isfinite(value) ? ftn::writeF(value, kResultValueWidth, decimals)
                                           : std::string(kResultValueWidth, '*');
  field.resize(kResultFieldWidth, ' ');
  return field;
}

// Padded like a value field, so the columns after a non-converged circle stay in place.
std::string notConvergedField() {
  std::string field = kNotConvergedText;
  field.resize(kResultFieldWidth, ' ');
  return field;
}

// Case records 1 and 3 give the shown and the permanent bearing value, each read as the chosen
// bearing method defines it.
float shownBearingValue() { return bearingResultValue(BearingCases.record[1], method()); }
float shownPermanentBearingValue() { return bearingResultValue(BearingCases.record[3], method()); }
bool bearingAsUtilisation() { return chosenBearingMethod().partialFactors; }

float baseSlidingValue() { return BearingCases.record[1].S2; }
float baseSlidingSecondValue() { return BearingCases.record[1].S4; }
bool baseCarriesSlidingLoad() { return baseSlidingLoaded(BearingCases.record[1]); }

// With two safeties the smaller governs; with utilisations the larger governs, and where the
// base's left end lies above its right end and the method checks base planes, M2 joins them.
// Example: S2 0.8, S4 0.9 and M2 0.95 give 0.95. Every other sliding check uses S2 alone.
float governingBaseSliding() {
  const BearingCaseRecord& r = BearingCases.record[1];
  const BearingMethodTraits& m = chosenBearingMethod();
  switch (m.sliding) {
    case SlidingCheck::kTwoSafeties:
      return std::min(r.S2, r.S4);
    case SlidingCheck::kDesignResistance:
    case SlidingCheck::kTwoUtilisations: {
      // A negative S1 yields infinity, which the page shows as asterisks for a check not shown to
      // hold.
      if (r.S1 < 0.0f) return std::numeric_limits<float>::infinity();
      float u = m.sliding == SlidingCheck::kTwoUtilisations ? std::max(r.S2, r.S4) : r.S2;
      if (m.basePlaneChecks && FoundationBase.leftY > FoundationBase.rightY) u = std::max(u, r.M2);
      return u;
    }
    default:
      return r.S2;
  }
}

void shownSettlement(float& left, float& right) {
  // The variant with the variable loads stands only where the phase
  // computed it; otherwise its cells hold nothing of this calculation.
  const int v = shownSettlementVariant();
  left = SettlementResults.settlementSums(v, kSettlementTotalEdge1);
  right = SettlementResults.settlementSums(v, kSettlementTotalEdge2);
}

// A joint counts as examined only where its towards-earth entry is 0.
bool jointExamined(int joint) { return ElementJointChecks.towardsEarth(joint, kJointWithVariableLoads) == 0; }

float jointSlidingSafety(int joint) { return ElementJointChecks.slidingRatio(joint, kJointWithVariableLoads); }

float shownJointSliding(int joint) {
  // A joint without sliding load holds the marker 99.9, no value.
  if (ElementJointChecks.noSlidingLoad(joint, kJointWithVariableLoads) == 1) return 0.0f;
  const float safety = jointSlidingSafety(joint);
  // When sliding is shown as a safety, the ratio is returned as it stands.
  if (!chosenBearingMethod().slidingAsUtilisation) return safety;
  // With neither sliding resistance nor driving force there is nothing to compare, so the value is
  // 0 rather than the reciprocal of a meaningless ratio.
  const bool unloaded = ElementJointChecks.slidingResistance(joint, kJointWithVariableLoads) == 0.0f &&
                        ElementJointChecks.drivingForce(joint, kJointWithVariableLoads) == 0.0f;
  if (unloaded) return 0.0f;
  // A safety of 0 gives an unbounded utilisation: infinity, shown as
  // asterisks in the failure colour.
  return safety == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / safety;
}

// Differs from shownJointSliding only when sliding is shown as a safety: the line then gets the
// raw ratio, even where the joint carries no sliding load.
float jointSlidingInLine(int joint) {
  if (!chosenBearingMethod().slidingAsUtilisation) return jointSlidingSafety(joint);
  return shownJointSliding(joint);
}

bool jointOverturningExists(int joint) {
  const float v = ElementJointChecks.overturningRatio(joint, kJointWithVariableLoads);
  return jointOverturningFound(v);
}

// The page form keeps a ratio that jointOverturningFound rejects. As a utilisation the reciprocal
// is shown, so 2.0 becomes 0.5, and a ratio of 0 stays 0 instead of dividing by zero.
float shownJointOverturningOnPage(int joint) {
  const float v = ElementJointChecks.overturningRatio(joint, kJointWithVariableLoads);
  if (chosenBearingMethod().overturningAsUtilisation) return v != 0.0f ? 1.0f / v : 0.0f;
  return v;
}

float shownJointOverturningInLine(int joint) {
  float v = ElementJointChecks.overturningRatio(joint, kJointWithVariableLoads);
  // The line form shows 0 for a joint where no overturning ratio was found.
  if (!jointOverturningFound(v)) v = 0.0f;
  if (chosenBearingMethod().overturningAsUtilisation) return v != 0.0f ? 1.0f / v : 0.0f;
  return v;
}

bool slopeResultKept(int situation) {
  // A situation outside 1..kSlopeSituationCount counts as not kept, so `kept` is never indexed out
  // of range.
  return situation >= 1 && situation <= kSlopeSituationCount && SlopeResults.kept[situation] == 1;
}

bool slopeResultNotConverged(int situation) {
  return slopeResultKept(situation) && SlopeResults.notConverged[situation] == 1;
}

float shownSlopeResult(int situation) {
  // Situation 1 reads the wall's slope result; any other situation reads the joint's.
  return situation == 1 ? SlopeResults.slopeResult : SlopeResults.slopeResultJoint;
}

// Slope results are shown as safeties only when the chosen slope method works without partial
// factors.
bool slopeAsSafety() { return !chosenSlopeMethod().partialFactors; }
