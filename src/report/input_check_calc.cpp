// Tests of the calculation page: earth-pressure parameters, the choice of the
// bearing method, the slip-circle definition and the settlement strips.
#include <algorithm>

#include "model/geometry/ground_model.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"

namespace {

void checkEarthPressureParameters(bool raise) {
  const CalcParametersRecord& P = CalcParameters;
  if (P.earthPressureStripWidth <= 0.0f) raiseMessage(raise, kMsgStripWidth);
  if (P.failurePlaneFactor <= 0.0f) raiseMessage(raise, kMsgFailurePlaneFactor);
  // The factor must lie within 0.75 to 1.25; a factor of 0 or below raises this message as well as
  // the one before.
  if (P.failurePlaneFactor > 1.25f || P.failurePlaneFactor < 0.75f) raiseMessage(raise, kMsgFailurePlaneFactorRange);
  if (P.activeShare < 0.0f || P.atRestShare < 0.0f) raiseMessage(raise, kMsgShareNegative);
  // Both shares at 0 sum to exactly 0 and raise this; a pair like -1 and 1 also sums to 0 and
  // raises both this and the one before.
  if (P.activeShare + P.atRestShare == 0.0f) raiseMessage(raise, kMsgSharesZero);
  const int n = checkedLayerCount();
  // Raised once for each layer with a nonzero cohesion while the minimum earth pressure is off.
  for (int i = 1; i <= n; ++i)
    if (SoilLayers.parameters(i, kSoilC) != 0.0f && P.minimumEarthPressureOn == 0)
      raiseMessage(raise, kMsgMinimumPressureUnset);
}

void checkFoundationChecks(bool raise) {
  const CalcOptionsRecord& O = CalcOptions;
  const BearingMethodTraits& method = chosenBearingMethod();
  if (O.earthPressureStandard == 2 && CalcParameters.earthResistanceFactor > 0.5f &&
      method.code == BearingCode::kDin1054v2005)
    raiseMessage(raise, kMsgResistanceFactorHigh);
  if (O.bearingCheckOn == kYes && method.number == 0) raiseMessage(raise, kMsgNoBearingMethod);
  if (method.ownEccentricityLines && O.overturningCheckOn == kYes && O.bearingCheckOn == kNo)
    raiseMessage(raise, kMsgOverturningNeedsBearing);
}

// The grid of slip-circle centres: corners 2 and 4 follow from corners 1
// (lower left) and 3 (upper right).
void checkCentreGrid(bool raise) {
  CalcParametersRecord& P = CalcParameters;
  // The corners are repaired before the tests: corner 1 at (2, 5) and corner 3 at (8, 9) give
  // corner 2 at (8, 5) and corner 4 at (2, 9). This runs only with the slope check on and the grid
  // as the centre definition.
  P.gridCornerX[2] = P.gridCornerX[3];
  P.gridCornerY[2] = P.gridCornerY[1];
  P.gridCornerX[4] = P.gridCornerX[1];
  P.gridCornerY[4] = P.gridCornerY[3];
  const int m = checkedPointCount(0);
  // The grid must lie between the ground line's first and last point; with no ground point this
  // test is skipped.
  if (m >= 1 && (P.gridCornerX[1] < SoilLayers.boundaryX(0, 1) || P.gridCornerX[3] > SoilLayers.boundaryX(0, m)))
    raiseMessage(raise, kMsgGridBeyondGround);
  if (P.gridCornerX[1] >= P.gridCornerX[3] || P.gridCornerY[1] >= P.gridCornerY[3])
    raiseMessage(raise, kMsgGridCornerOrder);
  for (int k = 1; k <= 4; ++k) {
    int where = 0;
    classifyPointAgainstGroundLine(P.gridCornerX[k], P.gridCornerY[k], where);
    // The loop stops at the first corner classified as 2, so the message is raised at most once.
    if (where == 2) {
      raiseMessage(raise, kMsgGridCornerBelowGround);
      break;
    }
  }
  // Zero divisions pass; only negative counts are refused.
  if (P.gridDivisionsX < 0 || P.gridDivisionsY < 0) raiseMessage(raise, kMsgGridDivisions);
}

void checkSlopeParameters(bool raise) {
  // Without the slope check on, none of the slope tests run, and the grid is not repaired either.
  if (CalcOptions.slopeCheckOn != kYes) return;
  if (CalcParameters.endWedges == 0) raiseMessage(raise, kMsgNoEndWedges);
  if (CalcParameters.verticalSliceWidth <= 0.0f) raiseMessage(raise, kMsgSliceWidth);
  if (CalcOptions.centreDefinition == 0) raiseMessage(raise, kMsgNoCentreDefinition);
  if (CalcOptions.centreDefinition == kSlipCentresGrid) checkCentreGrid(raise);
}

}  // namespace

void checkCalcInput(bool raise) {
  checkEarthPressureParameters(raise);
  checkFoundationChecks(raise);
  checkSlopeParameters(raise);
  if (CalcOptions.settlementCheckOn == kYes && CalcParameters.horizontalSliceWidth <= 0.0f)
    raiseMessage(raise, kMsgSettlementStrip);
  // The warning names the method that is no longer current, so that the
  // user knows which choice to revisit.
  const bool olderBearing = !chosenBearingMethod().current, olderSlope = !chosenSlopeMethod().current;
  // At most one of the three messages is raised.
  if (olderBearing && olderSlope) raiseMessage(raise, kMsgOlderMethod);
  else if (olderBearing) raiseMessage(raise, kMsgOlderBearingMethod);
  else if (olderSlope) raiseMessage(raise, kMsgOlderSlopeMethod);
}
