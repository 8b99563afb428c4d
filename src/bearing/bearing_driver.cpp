#include "bearing/bearing_driver.h"

#include <algorithm>
#include <cmath>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_steps.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_factors.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_messages.h"
#include "bearing/bearing_pictures.h"
#include "bearing/bearing_resistance.h"
#include "bearing/bearing_variants.h"
#include "bearing/effective_base.h"
#include "bearing/failure_body.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "draw/drawing_steps.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/angle_units.h"
#include "model/geometry/ground_model.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "wall/design_action_pass.h"
#include "wall/partial_safety.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/resultants.h"

namespace {

bool stateFailed() { return ProgramControl.programState > 0; }

// Tangential and normal components of (H, V) relative to the base.
void baseComponents(BaseForce& f, float alpha) {
  const float R = std::sqrt(f.H * f.H + f.V * f.V);
  const float incl = std::atan(f.H / f.V);
  f.T = R * std::sin(incl - alpha);
  f.N = R * std::cos(incl - alpha);
}

// The resultant f combined with the earth resistance reversed; false when the
// combined line misses the base.
bool combineWithEarth(BaseForce& f, float eH, float eV) {
  const BearingCheckWorkRecord& K = BearingCheck;
  const float ev = CalcParameters.verticalEarthResistanceOn == kYes ? eV : 0.0f;
  float x = 0.0f, y = 0.0f, H = 0.0f, V = 0.0f;
  combineSegmentsIntoLine(f.x, f.y, f.H, f.V, K.earthX, K.earthY, -eH, -ev, 0, x, y, H, V);
  float xs = x, ys = y;
  if (!placeOnBaseLine(x, y, H, V, xs, ys)) return false;
  f.x = xs;
  f.y = H == 0.0f ? baseHeightAt(xs) : ys;
  f.H = H;
  f.V = V;
  return true;
}

// The combined resultant misses the base (kMsgEarthResistanceOffBase): a
// warning; the phase leaves the checks of the base out, as for a resultant
// beyond either end of the base, and the run goes on.
void missBase(int message) {
  // Base sliding alone (3522) takes the forces as they are.
  if (baseSlidingAloneBeyondBase()) return;
  reportMessage(message);
  BearingCheck.missedBaseMessage = message;
}

// The resultant of a combination failed the limits of computeLoadInclination,
// whose messages are warnings because inside a variant they give up that
// variant alone. Here no variant has begun and every one would meet the same
// load: the method cannot compute the bearing check for this task. Warning
// kMsgLoadOutsideMethod says so after the warning that named the cause; the
// bearing check is switched off (the phase leaves it out once the task's
// switches are back) and the state word cleared, so that sliding and the
// eccentricity, which need no body, are computed on.
void leaveOutOnLoadOutsideMethod() {
  reportMessage(kMsgLoadOutsideMethod);
  ProgramControl.programState = kStateOk;
  CalcOptions.bearingCheckOn = kNo;
}

// The design value of the earth resistance in front that the design
// resultant may take off the load, before it is mobilised
// (earthDesignH/V). With factorsOnActions (partial factors on the actions)
// it is a resistance: the characteristic value the ground in front gives
// at the task's factor (availableH/V, kN/m) divided by its partial factor
// (DIN 1054, EN 1997-1 6.5.3: R_p,d = R_p,k / gamma_R; gammaRv,
// brgResistanceFactorRun), the value base sliding counts. gamma_G times the
// resistance the wall check mobilised would make it grow with gamma_G,
// ignore its own factor and exceed what the soil in front gives. Elsewhere
// (global safety, partial factors on the soil) it is that reaction itself.
// The reaction, gamma_G times what the wall check mobilised for the
// combination's loads (that of the pass of the design actions in the first
// combination where it ran), is kept in reactionH/V: the characteristic
// resistance takes the share of it that the design force leaves. Reads the
// partial factors, DesignActionPass and BearingCheck (earthH/V), writes
// BearingCheck; no errors.
void designEarthResistance(float availableH, float availableV, float& reactionH, float& reactionV) {
  BearingCheckWorkRecord& K = BearingCheck;
  const float gG = PartialFactors.brgPermanentFactorRun;
  reactionH = K.earthH * gG;
  reactionV = K.earthV * gG;
  const DesignActionSetRecord& d = designActionsOf(1);
  if (BearingWork.combination != 2 && K.combinationCount == 2 && d.ownPass == 1) {
    reactionH = d.resistanceForceH * gG;
    reactionV = d.resistanceForceV * gG;
  }
  K.earthDesignH = reactionH;
  K.earthDesignV = reactionV;
  const float gR = PartialFactors.brgResistanceFactorRun;
  if (chosenBearingMethod().factorsOnActions && gR > 0.0f) {
    K.earthDesignH = availableH / gR;
    K.earthDesignV = availableV / gR;
  }
}

// Lowers the resistance (H, V) so that its force along a base inclined
// alpha (radians) is no more than the tangential force T it meets; none
// where T does not point to the air side. The ratio applied, 1 where the
// whole resistance is taken.
float mobilisedShare(float& H, float& V, float T, float alpha) {
  const float F = H * std::cos(alpha) + V * std::sin(alpha);
  if (!(F > T)) return 1.0f;
  const float s = T > 0.0f ? T / F : 0.0f;
  H *= s;
  V *= s;
  return s;
}

// The earth resistance is a reaction: it takes the design tangential force
// along the base as far as it reaches, never more, and never pushes. Its
// factor lies between 0 and 1; a base whose tangential force does not point
// to the air side (a base rising towards the toe under a steep load)
// mobilises none of it. The design resistance is set against the design
// tangential force; the characteristic one takes the share the design force
// leaves of the reaction (reactionH/V, designEarthResistance). With
// basePlaneChecks the resistance acts horizontally, along the base only.
// Reads and writes BearingCheck (earthH/V, earthDesignH/V); kN/m; no errors.
void mobiliseEarthResistance(float alpha, float reactionH, float reactionV) {
  BearingCheckWorkRecord& K = BearingCheck;
  const float s = mobilisedShare(reactionH, reactionV, K.design.T, alpha);
  K.earthH *= s;
  K.earthV *= s;
  mobilisedShare(K.earthDesignH, K.earthDesignV, K.design.T, alpha);
  if (chosenBearingMethod().basePlaneChecks) {
    K.earthH = K.earthH * std::cos(alpha);
    K.earthDesignH = K.earthDesignH * std::cos(alpha);
    K.earthV = 0.0f;
    K.earthDesignV = 0.0f;
  }
}

}  // namespace

void computeLoadSegmentLines() {
  if (CalcOptions.lineLoadsOn == kNo) return;
  const int n = std::clamp(FoundationLoad.segmentCount, 0, kLoadSegmentCapacity);
  LoadSegmentsRecord& S = LoadSegments;
  for (int k = 1; k <= n; ++k) {
    S.slope[k] = (S.qEnd[k] - S.qStart[k]) / (S.xEnd[k] - S.xStart[k]);
    S.intercept[k] = S.qEnd[k] - S.slope[k] * S.xEnd[k];
  }
}

void combineResultantWithEarthResistance() {
  BearingWorkRecord& W = BearingWork;
  BearingCheckWorkRecord& K = BearingCheck;
  const FoundationBaseRecord& B = FoundationBase;
  const float alpha = W.alpha;

  // Without earth resistance the final resultants are those of the loads.
  K.finalCharacteristic = K.characteristic;
  K.finalDesign = K.design;
  K.designTangentialBeforeEarth = K.design.T;
  // A permanent share along the base that acts favourably (the weight on a
  // base inclined towards the earth, a negative wedge share under cohesion)
  // takes the factor 1, not gamma_G: the driving force is the larger of the
  // design resultant's and that of the pass with the permanent loads at 1.
  float favourable = 0.0f;
  if (W.combination != 2 && K.combinationCount == 2 && favourableForceAlong(1, alpha, true, favourable))
    K.designTangentialBeforeEarth = std::max(K.designTangentialBeforeEarth, favourable);

  // The earth resistance the wall check mobilised for the loads of this
  // combination, at the base's left end: that of the pass with the variable
  // loads (result set 2) for the first combination, that of the pass
  // without them (result set 1) for the second, the permanent loads alone,
  // so that this combination is the task without its variable loads.
  ResistanceFace.faceX1 = B.leftX;
  ResistanceFace.faceY1 = B.leftY;
  const SetResultsRecord& own = RunResults.set[resultSetNumber(1, W.combination == 2 ? 0 : 1)];
  K.earthX = B.leftX;
  K.earthY = own.resistanceForceY;
  K.earthH = own.resistanceForceH;
  K.earthV = own.resistanceForceV;
  ResistanceFace.resistanceX = K.earthX;
  ResistanceFace.resistanceLevel = K.earthY;
  ResistanceFace.resistanceH = K.earthH;
  ResistanceFace.resistanceV = K.earthV;
  // The normal force of the base (the first load resultant) for sliding.
  const int layers = std::max(SoilLayers.layerCount, 1);
  W.phi = degreesToRadians(90.0f / static_cast<float>(layers));
  W.firstH = K.characteristic.H;
  W.firstV = K.characteristic.V;
  computeLoadInclination(1);
  W.phi = 0.0f;
  if (stateFailed()) leaveOutOnLoadOutsideMethod();

  // What the ground in front can give: the wall check's resistance of the
  // combination's set at the task's factor ("Beiwert für Erdwiderstand").
  // Where the wall check lowered the factor to mobilise only what its loads
  // needed, the force is brought back to the task's factor (it is linear in
  // the factor).
  const float usedFactor = ResultantResults.set[resultSetNumber(1, W.combination == 2 ? 0 : 1)].resistanceFactorUsed;
  const float taskFactor = CalcParameters.earthResistanceFactor;
  const float toTaskFactor = usedFactor > 0.0f && taskFactor > usedFactor ? taskFactor / usedFactor : 1.0f;
  const float availableH = K.earthH * toTaskFactor;
  const float availableV = K.earthV * toTaskFactor;
  float reactionH = 0.0f, reactionV = 0.0f;
  designEarthResistance(availableH, availableV, reactionH, reactionV);
  // Along the base where the base-plane checks take the resistance so (the
  // resistance side of the sliding check).
  K.availableEarthH = availableH;
  K.availableEarthV = availableV;
  if (chosenBearingMethod().basePlaneChecks) {
    K.availableEarthH *= std::cos(alpha);
    K.availableEarthV = 0.0f;
  }
  mobiliseEarthResistance(alpha, reactionH, reactionV);

  K.takenEarthDesignH = K.earthDesignH > 0.0f ? K.earthDesignH : 0.0f;
  K.takenEarthDesignV = K.earthDesignH > 0.0f ? K.earthDesignV : 0.0f;
  K.takenEarthX = K.earthX;
  K.takenEarthY = K.earthY;

  // The characteristic resultant with the earth resistance.
  if (K.earthH > 0.0f) {
    BaseForce& f = K.finalCharacteristic;
    f.y = baseHeightAt(f.x);
    if (!combineWithEarth(f, K.earthH, K.earthV)) {
      missBase(kMsgEarthResistanceOffBase);
      return;
    }
    W.governingH = f.H;
    W.governingV = f.V;
    computeLoadInclination(2);
    f.T = W.tangentialComponent[2];
    f.N = W.normalComponent[2];
    if (stateFailed()) leaveOutOnLoadOutsideMethod();
  }
  // The design resultant with the earth resistance: the design load less the
  // design resistance, at the characteristic point (where the line of the
  // characteristic resultant meets the base; the design forces, with the
  // resistance a value of its own, have no line that decides it).
  if (K.earthDesignH > 0.0f) {
    BaseForce& f = K.finalDesign;
    f.H -= K.earthDesignH;
    if (CalcParameters.verticalEarthResistanceOn == kYes) f.V -= K.earthDesignV;
    f.x = K.finalCharacteristic.x;
    f.y = K.finalCharacteristic.y;
    baseComponents(f, alpha);
  }
}

int storeBySlotRules(int method, int c, int v, float g, float e, SlotRuleState& s) {
  int noted = 0;
  auto store = [&](int slot) {
    storeBearingCaseResult(slot);
    if (noted == 0) noted = slot;
  };
  switch (bearingMethodTraits(method).caseSlots) {
    case CaseSlotRule::kGlobal:
      if (c == 1 && v == 3) {
        store(1);
        s.best = g;
      } else if (c == 1 && v == 4 && g < s.best) {
        store(2);
      } else if (c == 2 && v == 3) {
        store(3);
      }
      break;
    case CaseSlotRule::kFirstOfEach:
      if (v == 1 || v == 3) {
        if (c == 1) {
          if (!s.firstStored) store(1);
          s.best = g;
          if (v == 1) s.firstStored = true;
        } else {
          if (!s.secondStored) store(3);
          if (v == 1) s.secondStored = true;
        }
      } else if (v == 4 && c == 1 && g < s.best) {
        store(2);
        s.best = g;
      }
      break;
    case CaseSlotRule::kLowestOverAll:
      if (v == 3) {
        if (g < s.best) {
          store(1);
          s.best = s.best2 = g;
          BearingCases.record[1].notedCombination = c;
        }
        if (c == 2) store(3);
      } else if (v == 4 && g < s.best2) {
        store(2);
        s.best2 = g;
      }
      break;
    case CaseSlotRule::kFirstWithLevel:
      if ((v == 1 || v == 3) && !s.firstStored) {
        store(c == 1 ? 1 : 3);
        s.best = s.best2 = g;
        BearingCases.record[1].notedCombination = c;
        if (v == 1) s.firstStored = true;
        noted = 1;
      } else if ((v == 2 || v == 4) && g < s.best2) {
        store(2);
        s.best2 = g;
      }
      break;
    case CaseSlotRule::kNone:
      break;
  }
  if (c == 1 && e > s.largestEccentricity) {
    s.largestEccentricity = e;
    storeBearingCaseResult(5);
  }
  return noted;
}

// The check: started once (loads factored, resultants on the base), then
// for each load combination its resultants with the earth resistance in
// front, the effective base, and the failure-body variants with what they
// together decide; the governing case drawn and the task's values put back
// at the end.
void runBearingCapacityCheck(const int& button) {
  BearingWorkRecord& W = BearingWork;
  const BearingCheckWorkRecord& K = BearingCheck;
  const int methodNumber = CalcOptions.bearingMethod;
  const BearingMethodTraits& method = bearingMethodTraits(methodNumber);
  BearingCheckKeep keep{};
  SlotRuleState rules;
  CheckGroundLine ground{};

  if (!startBearingCheck(method.factorSet, keep)) return;
  bool stop = false;
  for (int c = 1; c <= K.combinationCount && !stop; ++c) {
    if (!prepareCombination(c, keep)) break;
    if (W.slopeFlag <= 1) drawBearingSystemPicture(0);
    gfx::flushGraphics();
    computeEffectiveBase();
    if (stateFailed()) break;

    // A failure body that could not be built in the combination before, or
    // the check switched off: only the resistance and the sliding of this
    // combination, with the earth resistance in front on the failure ground
    // line of the record the summary shows.
    if (CalcOptions.bearingCheckOn == kNo) buildResistanceGroundLine();
    if (storeResistanceOnlyCombination()) continue;

    const CombinationVariants variants = runFailureBodyVariants(c, methodNumber, method, rules, ground, button);
    stop = variants.stop;
    if (stop || variants.resistanceOnly) continue;
    stop = weighCombinationVariants(variants);
  }

  if (CalcOptions.bearingCheckOn == kYes && !stateFailed()) restoreAndDrawGoverningCase();
  putBackBearingCheck(keep);
}
