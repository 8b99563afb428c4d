/*
 * Keeps each situation's least-safe slope circle for the report, with its factor turned into the
 * printed safety. Clears all kept results when a calculation starts, and answers whether the joint
 * circles were left out.
 */
#include "slope/records/slope_results.h"

#include <cstring>

#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "slope/records/slip_circle_work.h"
#include "wall/records/run_indices.h"

SlopeResultsRecord SlopeResults;

namespace {

// The preset of the pass minimum: no circle recorded yet.
constexpr float kNoCircle = 1e11f;

}  // namespace

// Zeroing every byte also sets every kept mark and every leftOutBy entry to 0.
void clearSlopeResults() { std::memset(static_cast<void*>(&SlopeResults), 0, sizeof SlopeResults); }

void keepSlopeSituationResult(const int& situation) {
  if (situation < 1 || situation > kSlopeSituationCount) return;
  const SlipCircleWorkRecord& w = SlipCircleWork;
  SlopeResults.skippedBodies[situation] = w.skippedBodyCount;
  // The negated test also returns on a NaN etaMin; etaMin still at the 1e11 preset means no circle
  // was recorded.
  if (!(w.etaMin < kNoCircle)) return;
  // The stored minimum is clamped to 1e-4 .. 100, so its reciprocal is finite.
  const float printed = chosenSlopeMethod().partialFactors ? 1.0f / w.etaMin : w.etaMin;
  SlipMinimumRecord& m = SlopeResults.slipMinimum[situation];
  m.centreX = w.etaMinCentreX;
  m.centreY = w.etaMinCentreY;
  m.radius = w.etaMinRadius;
  m.safety = printed;
  m.resistingForce = w.etaMinResistingForce;
  m.drivingForce = w.etaMinDrivingForce;
  m.endCode = w.etaMinEndCode;
  SlopeResults.notConverged[situation] = w.etaMinNotConverged == 1 ? 1 : 0;
  SlopeResults.kept[situation] = 1;
  // This copy comes after m is filled, so both slots hold the same circle.
  if (RunIndices.variantFlag == 2) {
    SlopeResults.slipMinimumWithoutVariable[situation] = m;
    SlopeResults.notConvergedWithoutVariable[situation] = SlopeResults.notConverged[situation];
    SlopeResults.keptWithoutVariable[situation] = 1;
  }
  // A later pass of the same situation overwrites this value.
  if (situation == 1)
    SlopeResults.slopeResult = printed;
  else
    SlopeResults.slopeResultJoint = printed;
}

// Both must hold: the slope check is on, and situation 2 has a nonzero message.
bool jointCirclesLeftOut() { return CalcOptions.slopeCheckOn == kYes && SlopeResults.leftOutBy[2] != 0; }

int jointCirclesLeftOutBy() { return SlopeResults.leftOutBy[2]; }
