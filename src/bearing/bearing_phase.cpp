#include "bearing/bearing_phase.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_frame.h"
#include "bearing/bearing_legend.h"
#include "bearing/foundation_load.h"
#include "bearing/method9.h"
#include "bearing/records/bearing_records.h"
#include "bearing/task_guard.h"
#include "kit/base/check.h"
#include "model/geometry/angle_units.h"
#include "model/geometry/intersections.h"
#include "model/messages/finite_results.h"
#include "model/methods/bearing_methods.h"
#include "model/records/element_catalogue.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "wall/design_action_pass.h"
#include "wall/partial_safety.h"
#include "wall/resultants.h"
#include "wall/wall_frame.h"

ElementJointChecksRecord ElementJointChecks;

namespace {

// A tangential force (kN/m) smaller than this in size counts as none.
constexpr float kVanishingTangentialForce = 1e-5f;

void resetFactors() { setPartialSafetyFactors(kFactorReset, kFactorModeWorking, 0, 0, 0); }

void bearingFactors() {
  setPartialSafetyFactors(kFactorBearing, kFactorModeWorking, chosenBearingMethod().factorSet,
                          CalcOptions.designSituation, 0);
}

// True when the governing case holds a bearing resistance: a failure body
// was built for it. Without one (every body of the search failed) the case
// holds only the sliding and the eccentricity, which need no body.
bool governingCaseHasResistance() {
  const BearingCaseRecord& r = BearingCases.record[1];
  return r.storedFlag == 1 && r.resistance > 0.0f;
}

// The last warning of the bearing check, raised after the message log held
// `before` entries, that says why a failure body could not be built (the
// check's own messages, 1000 to 1099, without the lines that only name a
// variant that failed or a load outside the method, which follow the one
// that named the cause); 0 when none did.
int lastFailureBodyWarning(int before) {
  const int n = std::min(MessageLog.messageCount, kMessageCapacity);
  for (int i = n; i > before && i >= 1; --i) {
    const int number = -MessageLog.messageNumbers[i];
    const bool variantLine = number >= kMsgVariantFailed1 && number < kMsgVariantFailed1 + 4;
    const int loadLine = kMsgLoadOutsideMethod;
    if (number >= 1000 && number < 1100 && !variantLine && number != loadLine) return number;
  }
  return 0;
}

// The governing case is what the summary, the results page and the report
// show: none of its shown values may be a non-number.
void requireFiniteGoverningCase() {
  const BearingCaseRecord& r = BearingCases.record[1];
  if (r.storedFlag != 1) return;
  if (!governingCaseHasResistance()) {
    const float shown[] = {r.finalDesignN, r.finalDesignT, r.eccentricity};
    LMV_REQUIRE_FINITE(shown, 3, kFiniteBearing, "governing bearing case without resistance");
    return;
  }
  // With the bearing check switched off its value is shown nowhere (and
  // has no body behind it when none could be built).
  const float bearing = CalcOptions.bearingCheckOn == kYes ? bearingResultValue(r, CalcOptions.bearingMethod) : 0.0f;
  const float shown[] = {bearing, r.effectiveWidth, r.finalDesignN, r.finalDesignT};
  LMV_REQUIRE_FINITE(shown, 4, kFiniteBearing, "governing bearing case");
}

// The checks of the base over the task as it stands, with the guard that
// puts the ground line, the soil parameters and the option words back; true
// when the bearing check, chosen, lost its failure body in a combination
// (and switched itself off). A ground line too short in front for the
// failure body stops the run (state word 1, BearingWork.groundTooShort 1)
// without a message: the calculation run finds the x the line must reach
// and names it (error kMsgGroundTooShortForBody).
// The checks run in the wall's frame (bearing/bearing_frame.h): the base,
// the loads on it and the failure body are worked from the wall's reference
// point, and the records the checks leave hold site coordinates again when
// the frame ends (after the guard has put the task's values back).
bool runBaseChecks(const int& button) {
  BearingWork.groundTooShort = 0;
  const bool bearingChosen = CalcOptions.bearingCheckOn == kYes;
  CoordinateRun runs[kBearingFrameRuns];
  const int n = listBearingFrameRuns(runs, kBearingFrameRuns);
  LMV_CHECK(n <= kBearingFrameRuns, "the bearing records' runs do not fit their list");
  const WallFrameScope frame(runs, std::min(n, kBearingFrameRuns));
  BearingTaskGuard guard;
  bool bodyMissing = false;
  prepareFoundationLoad(kPrepareFoundationLoad);
  if (ProgramControl.programState <= 0) {
    if (!chosenBearingMethod().limitingTerrainInclination)
      runBearingCapacityCheck(button);
    else
      runBearingCapacityCheckBetaMax(button);
    bodyMissing = bearingChosen && CalcOptions.bearingCheckOn == kNo;
  }
  resetFactors();
  prepareFoundationLoad(kRestoreFoundationOptions);
  return bodyMissing;
}

}  // namespace

void clearElementJointChecks() {
  std::memset(static_cast<void*>(&ElementJointChecks), 0, sizeof ElementJointChecks);
}

void runBearingCapacityPhase(const int& situation, const int& button) {
  bearingFactors();
  if (situation == 1) {
    // A new run: no case record and no joint value of an earlier run stays.
    clearBearingCaseRecords();
    clearBearingCheckWork();
    clearElementJointChecks();
    const int messagesBefore = MessageLog.messageCount;
    // A combination without a failure body switches the bearing check off
    // for the rest of the check; one is enough to leave the check out.
    bool bodyMissing = false;
    if (CalcOptions.bearingCheckOn == kYes || CalcOptions.slidingCheckOn == kYes ||
        CalcOptions.overturningCheckOn == kYes) {
      // The ground line, its name, the soil parameters and the option words
      // come back bit for bit however the check ends.
      bodyMissing = runBaseChecks(button);
      requireFiniteGoverningCase();
    }
    // A resultant behind the end of the base (4058), before its start (4057)
    // or, with the earth resistance, through neither (1046), and a base
    // whose front corner stands above the ground in front (4069) leave no
    // bearing, sliding or overturning value, and no settlement either: the
    // checks of the base are left out as under 3522 (once the guard has put
    // the option words back, which would switch them on again).
    if (BearingCheck.missedBaseMessage != 0) turnOffFoundationChecks(BearingCheck.missedBaseMessage);
    // A check that ran to its end without a failure body in a combination
    // has no bearing resistance there: the bearing check alone is left out,
    // with the warning that said why; sliding and the eccentricity stand.
    else if (CalcOptions.bearingCheckOn == kYes && ProgramControl.programState <= 0 &&
             (bodyMissing || !governingCaseHasResistance()))
      leaveOutBearingCheck(lastFailureBodyWarning(messagesBefore));
  } else if (situation == 2) {
    copySetResultant(3);
    checkElementRowJoint(3);
    copySetResultant(4);
    checkElementRowJoint(4);
  } else if (situation == 3) {
    resetFactors();
    bearingFactors();
    copySetResultant(5);
    checkElementRowJoint(5);
    copySetResultant(6);
    checkElementRowJoint(6);
  }
  resetFactors();
}

bool jointOverturningFound(float ratio) { return ratio > 0.0f && ratio < kUnboundedOverturning; }

namespace {

// The values of one joint check (situation 2 or 3, variant 1 or 2) back to
// "not examined": ElementJointChecks.
void clearElementRowJoint(int situation, int variant) {
  ElementJointChecksRecord& J = ElementJointChecks;
  J.restoringMoment(situation, variant) = 0.0f;
  J.overturningMoment(situation, variant) = 0.0f;
  J.overturningRatio(situation, variant) = 0.0f;
  J.slidingRatio(situation, variant) = 0.0f;
  J.slidingResistance(situation, variant) = 0.0f;
  J.drivingForce(situation, variant) = 0.0f;
  J.overturningComputed(situation, variant) = 0;
  J.noSlidingLoad(situation, variant) = 0;
}

// The design force along the joint of set 3 to 6 (kN/m) under the methods
// with partial factors (PartialFactors, the pass of the design actions of
// the situation, RunResults): the permanent loads' gamma_G times T without
// the variable loads; with them gamma_G times the force along the joint of
// the design actions' own pass where it ran (the variable loads weighted
// gamma_Q / gamma_G), else gamma_G and gamma_Q on the permanent and the
// variable part of the resultant R, along the joint at the angle a. With
// the variable loads, a permanent share along the joint that acts
// favourably takes the factor 1, not gamma_G (EN 1990): the force of the
// pass with the permanent loads at 1 where it is the larger. T, R: kN/m;
// a, beta: radians.
float jointDesignDrivingForce(int set, int situation, int variant, float T, float R, float a, float beta) {
  const PartialFactorsRecord& F = PartialFactors;
  const DesignActionSetRecord& d = designActionsOf(situation);
  if (variant == 1) return F.brgPermanentFactorRun * T;
  float Td = 0.0f;
  if (d.ownPass == 1) {
    const float Rw = std::sqrt(d.baseResultantH * d.baseResultantH + d.baseResultantV * d.baseResultantV);
    const float aw = d.baseResultantV == 0.0f ? GeometryConstants.pi / 2.0f : std::atan(d.baseResultantH / d.baseResultantV) - beta;
    Td = F.brgPermanentFactorRun * Rw * std::sin(aw);
  } else {
    const SetResultsRecord& p = RunResults.set[set - 1];
    const float Rp = std::sqrt(p.baseResultantH * p.baseResultantH + p.baseResultantV * p.baseResultantV);
    Td = std::fabs(F.brgPermanentFactorRun * Rp + F.brgVariableFactorRun * (R - Rp)) * std::sin(a);
  }
  float favourable = 0.0f;
  if (favourableForceAlong(situation, beta, false, favourable)) Td = std::max(Td, favourable);
  return Td;
}

}  // namespace

void checkElementRowJoint(const int& set) {
  if (set < 3 || set > 6) return;
  const int situation = set <= 4 ? 2 : 3;
  const int variant = (set == 3 || set == 5) ? 1 : 2;
  ElementJointChecksRecord& J = ElementJointChecks;
  clearElementRowJoint(situation, variant);
  // The checks look at the air side only: a joint pressed towards the earth
  // side (or a force that is no number) is not examined, each set on its
  // own, so that a variable load pulling towards the earth leaves the check
  // without it standing.
  const bool towardsEarth = !(FoundationLoad.resultantH >= 0.0f);
  J.towardsEarth(situation, variant) = towardsEarth ? kJointPushedTowardsEarth : 0;
  if (towardsEarth) return;

  // Inputs (cm to m, degrees to radians).
  const WallElementsRecord& E = WallElements;
  const float xr = E.referenceX, yr = E.referenceY;
  const float omega = degreesToRadians(E.wallInclination);
  const float beta = degreesToRadians(E.foundationTopInclination);
  const float d = E.elementOffset / 100.0f;
  const float w1 = E.elementRows(1, kRowWidth) / 100.0f, h1 = E.elementRows(1, kRowHeight) / 100.0f;
  const float w2 = E.elementRows(2, kRowWidth) / 100.0f, h2 = E.elementRows(2, kRowHeight) / 100.0f;
  const float mu = set <= 4 ? E.elementRows(1, kRowFriction) : E.elementRows(2, kRowFriction);
  const float w = set <= 4 ? w1 : w2;
  const float h = set <= 4 ? h1 : h2;
  const int nd = WallModel.doubleElementRows;
  const float cb = std::cos(beta), sb = std::sin(beta);

  // Joint point P and the front-face segment over it, measured from the
  // wall's reference point (xr, yr), as is the resultant's point below: the
  // lever about the front edge must not depend on where the wall lies.
  float px = 0.0f, py = 0.0f;
  if (set <= 4) {
    px = -d * cb;
    py = d * sb;
    if (nd > 0) {
      px += w1 / 2.0f * cb;
      py -= w1 / 2.0f * sb;
    }
  } else {
    const float x0 = -d * cb;
    const float s = std::sin(omega - beta);
    px = x0 + h1 * sb + (w1 / 2.0f + h1 * s) * cb - (w2 / 2.0f) * cb;
    py = h1 * cb + (w2 / 2.0f) * sb + (d - w1 / 2.0f - h1 * s) * sb;
    if (nd > 1) {
      px += w2 / 2.0f * cb;
      py -= w2 / 2.0f * sb;
    }
  }
  const float qx = px + h * sb, qy = py + h * cb;

  // The resultant's point from the reference point, with what its
  // coordinates lost to rounding.
  const FoundationLoadRecord& L = FoundationLoad;
  const float x = static_cast<float>(static_cast<double>(L.resultantX) - xr + L.resultantRoundingX);
  const float y = static_cast<float>(static_cast<double>(L.resultantY) - yr + L.resultantRoundingY);
  const float H = FoundationLoad.resultantH, V = FoundationLoad.resultantV;
  const float R = std::sqrt(H * H + V * V);
  const float a = V == 0.0f ? GeometryConstants.pi / 2.0f : std::atan(H / V) - beta;
  const float N = R * std::cos(a);
  const float T = R * std::sin(a);
  // On a joint inclined by beta a small H can leave the force along the
  // joint pointing to the earth side (atan(H / V) < beta): the upper part
  // would slide uphill towards the soil, not towards the air side, and its
  // moment about the front edge holds the wall rather than tipping it. Such
  // a joint is not examined either (the global-safety quotient mu N / T
  // came out negative and was shown as failed). A T that vanishes stays a
  // joint without sliding load (ratio 99.9 below).
  if (T < -kVanishingTangentialForce) {
    J.towardsEarth(situation, variant) = kJointSlidesTowardsEarth;
    return;
  }

  // Overturning about the front edge of the joint. A force along the joint
  // that vanishes tips nothing: the wall check stores an H of exactly 0 as
  // 1e-8, whose nearly vertical line met the face line some 1e5 m or more
  // away, and that lever times the vanishing force gave an overturning
  // moment (a ratio of 4.32 on a noise barrier with leaning rows, 0.00 with
  // upright ones). Such a joint has none, as for sliding.
  if (x < px && H != 0.0f && !(std::fabs(T) < kVanishingTangentialForce)) {
    float xs = 0.0f, ys = 0.0f;
    int flag = 0;
    intersectLineWithSegmentAlt(x, y, V / H, px, py, qx, qy, xs, ys, flag);
    if (flag != 2 && ys < kNoIntersection && xs < kNoIntersection) {
      float b = 0.0f, z = 0.0f;
      if (WallModel.wallType == kWallTypeNoise) {
        const int e = WallModel.selectedElement;
        const bool inCatalogue = e >= 1 && e <= kCatalogueCapacity;
        b = inCatalogue ? ElementCatalogue.elementWidth[e] / 200.0f : 0.0f;
        z = ys;
        if (set >= 5 && inCatalogue) z -= ElementCatalogue.elementHeight[e] / 100.0f;
      } else {
        b = w / 2.0f;
        if (nd > 0) b *= 2.0f;
        z = (ys - py) / cb;
      }
      J.restoringMoment(situation, variant) = b * N;
      J.overturningMoment(situation, variant) = z * T;
      J.overturningRatio(situation, variant) = b * N / (z * T);
      J.overturningComputed(situation, variant) = 1;
    }
  }

  // Sliding in the joint.
  const BearingMethodTraits& method = chosenBearingMethod();
  const PartialFactorsRecord& F = PartialFactors;
  const float Td = method.partialFactors ? jointDesignDrivingForce(set, situation, variant, T, R, a, beta) : 0.0f;
  float ratio = 99.9f;
  bool loaded = false;
  if (!method.partialFactors) {
    loaded = !(std::fabs(T) < 1e-5f);
    if (loaded) ratio = mu * N / T;
  } else if (method.code == BearingCode::kOnB4435) {
    loaded = !(T < 1e-5f);
    if (loaded) ratio = (mu / F.brgFrictionFactorRun) * N / T;
  } else {
    // The codes with factorsOnActions form the same ratio of the design resistance t to the
    // design driving force Td and keep both: the report, the results page
    // and the results line show the utilisation Td / t, and a joint whose
    // two values are 0 carries no sliding load. A driving force of 0 (or
    // one too small to divide by) gives the ratio 99.9, as no tangential
    // force does.
    float t = N * mu / F.brgSlidingFactorRun;
    if (T < 1e-5f) {
      t = 0.0f;
    } else if (!(Td < 1e-5f)) {
      ratio = t / Td;
      loaded = true;
    }
    J.slidingResistance(situation, variant) = t;
    J.drivingForce(situation, variant) = Td;
  }
  J.slidingRatio(situation, variant) = ratio;
  J.noSlidingLoad(situation, variant) = loaded ? 0 : 1;
}
