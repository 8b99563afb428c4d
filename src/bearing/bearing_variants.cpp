#include "bearing/bearing_variants.h"

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_steps.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_factors.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_pictures.h"
#include "bearing/bearing_resistance.h"
#include "bearing/failure_body.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "kit/graphics/graphics.h"
#include "model/messages/messages.h"
#include "model/records/records.h"

namespace {

constexpr int kVariantSkipped = -1;
constexpr int kVariantComputed = 0;
constexpr int kVariantFailed = 1;

bool bearingVariantsStateFailed() { return ProgramControl.programState > 0; }

// Whether the task selects the bearing check: its own switch as the user
// set it, which the check keeps while it runs with the switch on.
bool bearingCheckChosen() {
  constexpr int kBearingCheckWord = 11;  // bearingCheckOn among the stored option words
  const BearingWorkRecord& W = BearingWork;
  return W.savedOptionsValid == 0 || W.savedOptionWords[kBearingCheckWord] != kNo;
}

// Whether variant v of the method runs on the failure ground line built for
// it: 1 on the substitute slope of a method with substituteSlope where the
// ground beside the base slopes (its check failing makes the variant fail),
// 2 on level ground after such a slope (levelGroundVariant), 3 always, 4 on
// the true ground where it lies above the left base end.
int chooseVariant(int v, const BearingMethodTraits& method, CheckGroundLine& ground) {
  BearingWorkRecord& W = BearingWork;
  if (v == 1) {
    if (!method.substituteSlope) return kVariantSkipped;
    checkGroundSlopeBesideBase(ground);
    if (bearingVariantsStateFailed()) {
      ProgramControl.programState = kStateOk;
      restoreGroundLine();
      return kVariantFailed;
    }
    return W.slopeFlag != 0 ? kVariantComputed : kVariantSkipped;
  }
  if (v == 2) {
    const bool runs = method.levelGroundVariant && W.slopeFlag == 1;
    if (runs) W.substituteSlopeAngle = 0.0f;
    return runs ? kVariantComputed : kVariantSkipped;
  }
  W.slopeFlag = 0;
  if (v == 4 && !(W.groundLevelAtBase1 - FoundationBase.leftY >= 0.001f)) return kVariantSkipped;
  return kVariantComputed;
}

// A variant skipped after a body that failed with the check switched off
// (state word 1): the combination takes its resistance alone, on the ground
// line of the record the summary shows, stored under its code. True when so.
bool storeResistanceAfterSkip() {
  if (ProgramControl.programState != kStateError || CalcOptions.bearingCheckOn != kNo) return false;
  ProgramControl.programState = kStateOk;
  buildResistanceGroundLine();
  computeBearingResistance(0);
  storeBearingCaseResult(BearingCheck.combinationCode);
  return true;
}

// The pass of a variant that runs: the substitute ground, the failure body,
// the factors and the resistance; a pass that came through goes into the
// case records by the slot rules (slot 4 when no rule keeps it) and is
// drawn. `pass` counts the passes of the combination. False when a step
// failed; the state word is then cleared.
bool computeVariantPass(int c, int v, int methodNumber, int& pass, SlotRuleState& rules, CheckGroundLine& ground,
                        int button) {
  BearingWorkRecord& W = BearingWork;
  const BearingCheckWorkRecord& K = BearingCheck;
  buildSubstituteGroundLine(ground);
  bool failed = bearingVariantsStateFailed();
  if (!failed) {
    iterateFailureBody();
    failed = bearingVariantsStateFailed();
  }
  if (!failed) {
    computeBearingCapacityFactors();
    failed = bearingVariantsStateFailed();
  }
  if (!failed) {
    computeBearingResistance(pass);
    failed = bearingVariantsStateFailed();
  }
  if (!failed) {
    restoreGroundLine();
    ++pass;
    int noted = storeBySlotRules(methodNumber, c, v, K.bearingValue, K.eccentricity, rules);
    if (noted == 0) {
      storeBearingCaseResult(4);
      noted = 4;
    }
    computeFailureBodyDepth();
    if (W.slopeFlag <= 1) drawFailureBodyPass(noted, kLegendDriverPass, button);
  }
  if (failed) ProgramControl.programState = kStateOk;
  restoreGroundLine();
  return !failed;
}

// A combination whose failure bodies came through only in variants that the
// method's slot rules keep elsewhere (the true ground of variant 4 where the
// ground at the base level found no body, say) leaves its own record (1
// with the variable loads, 3 without them) empty, and every output read that
// as a base without sliding load. The base's forces are there, so the
// record gets the pass that needs no body, as a combination without any
// body does: sliding and the eccentricity from the base's own forces, no
// bearing resistance (the phase then leaves the bearing check out with the
// warning that said why). The bearing switch is the task's again after it.
// Reads and writes the bearing work records and BearingCases.
void storeSlidingWithoutBody() {
  BearingCheckWorkRecord& K = BearingCheck;
  if (BearingCases.record[K.combinationCode].storedFlag == 1) return;
  const int bearingSwitch = CalcOptions.bearingCheckOn;
  const int state = ProgramControl.programState;
  CalcOptions.bearingCheckOn = kNo;
  K.sigma = 0.0f;
  K.resistance = 0.0f;
  K.designResistance = 0.0f;
  K.bearingValue = kBearingValuePreset;
  buildResistanceGroundLine();
  computeBearingResistance(0);
  if (ProgramControl.programState <= 0) storeBearingCaseResult(K.combinationCode);
  // An error of that pass gives up this record alone, as a variant's does.
  if (ProgramControl.programState == kStateError) ProgramControl.programState = state;
  CalcOptions.bearingCheckOn = bearingSwitch;
}

}  // namespace

CombinationVariants runFailureBodyVariants(int c, int methodNumber, const BearingMethodTraits& method,
                                           SlotRuleState& rules, CheckGroundLine& ground, int button) {
  BearingWorkRecord& W = BearingWork;
  CombinationVariants out;
  W.slopeFlag = 0;
  rules.firstStored = rules.secondStored = false;
  BearingCases.record[5].bearingValue = 0.0f;
  int pass = 0;
  W.exitMissing = 0;
  W.exitNeededX = 0.0f;
  for (int v = 1; v <= 4; ++v) {
    W.variant = v;
    drawBearingSystemPicture(0);
    gfx::flushGraphics();
    buildFailureGroundLine(ground);
    if (bearingVariantsStateFailed() || BearingCheck.missedBaseMessage != 0) {
      out.stop = true;
      return out;
    }
    out.flags[v] = chooseVariant(v, method, ground);
    if (out.flags[v] == kVariantFailed) continue;
    if (out.flags[v] == kVariantSkipped) {
      if (storeResistanceAfterSkip()) {
        out.resistanceOnly = true;
        return out;
      }
      continue;
    }
    if (!computeVariantPass(c, v, methodNumber, pass, rules, ground, button)) out.flags[v] = kVariantFailed;
  }
  return out;
}

bool weighCombinationVariants(const CombinationVariants& variants) {
  BearingWorkRecord& W = BearingWork;
  // Each variant that failed gets its own message, but one variant that
  // came through is enough for the combination; a failure handled this way
  // leaves the state word clear.
  bool anyComputed = false;
  for (int v = 1; v <= 4; ++v) {
    if (variants.flags[v] == kVariantFailed) reportMessage(kMsgVariantFailed1 + v - 1);
    if (variants.flags[v] == kVariantComputed) anyComputed = true;
  }
  // The ground line is too short in front only when the x the body needs
  // lies left of its first point; a body that misses a long enough line
  // (its circle about A never reaching the ground above a deep base) is
  // no fault of the data.
  const bool lineTooShort =
      W.exitMissing != 0 && W.exitNeededX < SoilLayers.boundaryX(0, 1) && W.shortLineLeftOut == 0;
  if (!anyComputed && bearingCheckChosen() && lineTooShort) {
    // A ground line too short in front is the user's to mend: the phase
    // finds the x it must reach, with bodies built on the line begun
    // further left, and the refusal names it.
    W.groundTooShort = 1;
    ProgramControl.programState = kStateError;
    return true;
  }
  if (!anyComputed) {
    // No body of this method for the wall: the bearing check has no
    // resistance and is left out with the warning that said why (the
    // phase does that once the task's switches are back), while sliding
    // and overturning take the resistance alone, which needs no body. A
    // check the user switched off refuses nothing either. The switch off
    // marks the body as failed for the resistance and the case records,
    // and the combinations after this one take the resistance alone too
    // (storeResistanceOnlyCombination). The earth resistance in front of
    // the base stands on the line of the record the summary shows when a
    // body is built (ground at the base level), not on the one the last
    // variant tried left behind (the true ground of variant 4): the
    // sliding of a wall whose bearing check drops out would otherwise get
    // safer as the load behind it grows.
    ProgramControl.programState = kStateOk;
    CalcOptions.bearingCheckOn = kNo;
    buildResistanceGroundLine();
    computeBearingResistance(0);
    storeBearingCaseResult(BearingCheck.combinationCode);
  } else {
    if (ProgramControl.programState == kStateError) ProgramControl.programState = kStateWarnings;
    storeSlidingWithoutBody();
  }
  return false;
}
