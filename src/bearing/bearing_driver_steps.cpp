#include "bearing/bearing_driver_steps.h"

#include <algorithm>
#include <cmath>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_pictures.h"
#include "bearing/bearing_messages.h"
#include "bearing/bearing_resistance.h"
#include "bearing/failure_body.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "draw/drawing_steps.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/segment_tables.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "wall/design_action_pass.h"
#include "wall/partial_safety.h"
#include "wall/records/resistance_face.h"
#include "wall/resultants.h"

namespace {

float groundAt(float x, bool& found) {
  float y = 0.0f;
  int status = 0;
  evaluateGroundLineAt(x, y, status);
  found = status == 0;
  return y;
}

void components(BaseForce& f, float alpha) {
  const float R = std::sqrt(f.H * f.H + f.V * f.V);
  const float incl = std::atan(f.H / f.V);
  f.T = R * std::sin(incl - alpha);
  f.N = R * std::cos(incl - alpha);
}

// Two forces on the base combined into one: a point of the combined line of
// action on the base and the summed components.
void combineOnBase(float xa, float ya, float Ha, float Va, float xb, float yb, float Hb, float Vb, BaseForce& out) {
  float x = 0.0f, y = 0.0f, H = 0.0f, V = 0.0f;
  combineSegmentsIntoLine(xa, ya, Ha, Va, xb, yb, Hb, Vb, 0, x, y, H, V);
  float xs = x, ys = y;
  if (H == 0.0f) {
    ys = baseHeightAt(x);
  } else {
    placeOnBaseLine(x, y, H, V, xs, ys);
    ys = baseHeightAt(xs);
  }
  out.x = xs;
  out.y = ys;
  out.H = H;
  out.V = V;
}

}  // namespace

float baseHeightAt(float x) {
  const FoundationBaseRecord& B = FoundationBase;
  return interpolateLinear(B.leftY, B.rightY, B.leftX, B.rightX, x);
}

bool placeOnBaseLine(float x, float y, float H, float V, float& xb, float& yb) {
  const FoundationBaseRecord& B = FoundationBase;
  if (H == 0.0f) {
    xb = x;
    yb = baseHeightAt(x);
    return B.leftX <= x && x <= B.rightX;
  }
  float xs = 0.0f, ys = 0.0f;
  int flag = 0;
  intersectLineWithSegmentAlt(x, y, V / H, B.leftX, B.leftY, B.rightX, B.rightY, xs, ys, flag);
  xb = xs;
  yb = ys;
  return flag == 1;
}

bool startBearingCheck(int factorSet, BearingCheckKeep& keep) {
  BearingWorkRecord& W = BearingWork;
  BearingCheckWorkRecord& K = BearingCheck;
  FoundationBaseRecord& B = FoundationBase;
  FoundationLoadRecord& L = FoundationLoad;
  keep.started = false;

  // A check starts from nothing: no result of an earlier run survives.
  clearBearingCheckWork();
  clearBearingCaseRecords();
  W.slopeFlag = 0;
  W.substituteGroundOn = 0;

  // A foundation whose front corner stands far above the ground in front
  // rests on no soil there: where lowering its front end onto the ground
  // would tilt the base by more than 45 degrees (the ground there lies
  // below the base by more than the base is wide), no check of the base
  // can be made (warning 4069, as where the outline in front never meets
  // the ground; the phase leaves them out). A base so turned is a face: it
  // carried the whole resultant along itself (a sliding safety of 0, a
  // driving force above the resultant) where a method stopped before its
  // failure ground line found the corner, and under every method where the
  // ground met the outline higher up, through the foundation. A ground a
  // little below the corner still tilts the base as before. Found before
  // anything is changed.
  bool frontFound = false;
  const float frontGround = groundAt(B.leftX, frontFound);
  if (frontFound && B.leftY - frontGround > B.rightX - B.leftX) {
    reportMessage(kMsgFrontMissesGround);
    K.missedBaseMessage = kMsgFrontMissesGround;
    return false;
  }

  // Base ends not below the ground are lowered to 0.001 under it.
  bool found = false;
  const float gl = groundAt(B.leftX, found);
  if (found && !(gl > B.leftY)) B.leftY = gl - 0.001f;
  const float gr = groundAt(B.rightX, found);
  if (found && !(gr > B.rightY)) B.rightY = gr - 0.001f;
  K.savedLeftX = B.leftX;
  K.savedLeftY = B.leftY;
  K.savedRightX = B.rightX;
  K.savedRightY = B.rightY;

  // The load starts as the permanent resultant; the ground line is kept so
  // that the variants can alter it and every way out can put it back.
  L.resultantX = L.permanentX;
  L.resultantY = L.permanentY;
  L.resultantH = L.permanentH;
  L.resultantV = L.permanentV;
  L.resultantRoundingX = 0.0f;
  L.resultantRoundingY = 0.0f;
  saveGroundLine();

  // Partial factors of the method, then the unit weights of every layer
  // divided by the factor on soil weight (kept for the put-back).
  setPartialSafetyFactors(kFactorBearing, kFactorModeWorking, factorSet, CalcOptions.designSituation, 0);
  const PartialFactorsRecord& F = PartialFactors;
  keep.layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int i = 1; i <= keep.layers; ++i) {
    keep.gam[i] = SoilLayers.parameters(i, kSoilGam);
    keep.gamb[i] = SoilLayers.parameters(i, kSoilGamb);
    SoilLayers.parameters(i, kSoilGam) = keep.gam[i] / F.brgUnitWeightFactorRun;
    SoilLayers.parameters(i, kSoilGamb) = keep.gamb[i] / F.brgUnitWeightFactorRun;
  }

  // The ground model and the load lines for this check.
  initBearingRun();
  computeLayerBoundarySegments();
  computeWaterLineSegments();
  computeLoadSegmentLines();

  // The unfactored resultants stay for the characteristic combination; then
  // the base inclination and the number of combinations.
  keep.permanentX = L.resultantX;
  keep.permanentY = L.resultantY;
  keep.permanentH = L.resultantH;
  keep.permanentV = L.resultantV;
  keep.variableX = L.variableX;
  keep.variableY = L.variableY;
  keep.variableH = L.variableH;
  keep.variableV = L.variableV;
  keep.started = true;
  W.alpha = foundationBaseAlpha();
  K.combinationCount = (L.variableH != 0.0f || L.variableV != 0.0f) ? 2 : 1;

  // The design loads: permanent and variable parts with their partial factors.
  const float fG = F.brgActionFactorRun * F.brgPermanentFactorRun;
  const float fQ = F.brgActionFactorRun * F.brgVariableFactorRun;
  L.resultantH = L.resultantH * fG;
  L.resultantV = L.resultantV * fG;
  L.variableH = L.variableH * fQ;
  L.variableV = L.variableV * fQ;

  // Characteristic combined resultant.
  const float py = baseHeightAt(keep.permanentX);
  float vx = keep.variableX, vy = keep.variableY;
  if (keep.variableV != 0.0f) vy = baseHeightAt(vx);
  combineOnBase(keep.permanentX, py, keep.permanentH, keep.permanentV, vx, vy, keep.variableH, keep.variableV,
                K.characteristic);

  // Design combined resultant: the characteristic point, factored sums.
  BaseForce factored{};
  combineOnBase(keep.permanentX, py, L.resultantH, L.resultantV, vx, vy, L.variableH, L.variableV, factored);
  K.design = factored;
  K.design.x = K.characteristic.x;
  K.design.y = K.characteristic.y;
  // Where the wall check ran the pass of the design actions, the design
  // effect is gamma_G times its resultant (with the resistance in front it
  // mobilised added back, as the characteristic parts above): the largest
  // thrust over the wedges of gamma_G T_G + gamma_Q T_Q, which the sum of the
  // two parts above is not (wall/records/design_action_pass.h).
  const DesignActionSetRecord& d = designActionsOf(1);
  if (K.combinationCount == 2 && d.ownPass == 1) {
    K.design.H = (d.baseResultantH + d.resistanceForceH) * fG;
    K.design.V = (d.baseResultantV + d.resistanceForceV) * fG;
  }
  // A permanent horizontal share that acts favourably takes the factor 1,
  // not gamma_G (EN 1990 6.4.3, DIN 1054: gamma_G,inf = 1.0), as in base
  // sliding: with cohesion the wedge that governs under the design loads
  // may carry a negative permanent thrust, which gamma_G times the pass's
  // resultant multiplies, so that raising gamma_G lowered H. The design H
  // is the larger of the above and that of the pass with the permanent
  // loads at 1 and the variable ones at gamma_Q (its resistance in front
  // added back, as above): the largest over the wedges of
  // max(gamma_G T_G, T_G) + gamma_Q T_Q.
  if (K.combinationCount == 2 && d.favourablePass == 1)
    K.design.H = std::max(K.design.H, d.favourableH + d.favourableResistanceH);

  // The inclination of the resultant; both resultants split into their parts
  // along and normal to the base.
  K.resultantInclination = std::atan(K.characteristic.H / K.characteristic.V);
  components(K.characteristic, W.alpha);
  components(K.design, W.alpha);
  return true;
}

bool storeResistanceOnlyCombination() {
  const bool resistanceOnly = CalcOptions.bearingCheckOn == kNo &&
                              (CalcOptions.slidingCheckOn == kYes || CalcOptions.overturningCheckOn == kYes);
  if (resistanceOnly) {
    computeBearingResistance(0);
    storeBearingCaseResult(BearingCheck.combinationCode);
  }
  return resistanceOnly;
}

void drawFailureBodyPass(int k, int m, int button) {
  drawBearingSystemPicture(0);
  drawActiveWedge(kColourFailureBody, kColourFailureBody);
  drawLogSpiralZone(kColourFailureBody);
  drawPassiveWedge(kColourFailureBody);
  drawBearingResultLegend(k, m);
  gfx::flushGraphics();
  finishDrawingStep(UiState.stepOption, button);
}

bool prepareCombination(int c, const BearingCheckKeep& keep) {
  BearingWorkRecord& W = BearingWork;
  BearingCheckWorkRecord& K = BearingCheck;
  const FoundationLoadRecord& L = FoundationLoad;
  const FoundationBaseRecord& B = FoundationBase;
  W.combination = c;
  K.combinationCode = c == 1 ? 1 : 3;
  if (c == 1) {
    // The characteristic and design resultants again; y from the base line.
    K.characteristic.y = baseHeightAt(K.characteristic.x);
    K.design.y = K.characteristic.y;
  } else {
    // The permanent force alone, on the base at the permanent x.
    const float x = keep.permanentX;
    const float y = baseHeightAt(x);
    const float H = keep.permanentH;
    const float V = keep.permanentV;
    K.characteristic = BaseForce{x, y, H, V, 0.0f, 0.0f};
    K.design = BaseForce{x, y, L.resultantH, L.resultantV, 0.0f, 0.0f};
    K.resultantInclination = std::atan(H / V);
    components(K.characteristic, W.alpha);
    components(K.design, W.alpha);
  }

  combineResultantWithEarthResistance();
  if (ProgramControl.programState > 0 || K.missedBaseMessage != 0) return false;
  const BaseForce& g = chosenBearingMethod().designActionsOnBase ? K.finalDesign : K.finalCharacteristic;
  W.governingH = g.H;
  W.governingV = g.V;
  W.resultantXR = K.finalCharacteristic.x;
  W.resultantXS = K.finalDesign.x;
  W.loadX = K.finalDesign.x;
  W.loadY = K.finalDesign.y;

  // Base sliding alone, the wall check's resultant having left the base
  // (3522): sliding needs the base's forces, not their resultant on the
  // base, so a resultant off either end ends nothing here. The friction then
  // acts over the whole base, which stands as the effective base (its
  // right end finds the soil under the base).
  if (baseSlidingAloneBeyondBase() && (K.finalCharacteristic.x > B.rightX || K.finalCharacteristic.x < B.leftX ||
                                       K.finalDesign.x > B.rightX || K.finalDesign.x < B.leftX)) {
    W.resultantXR = W.resultantXS = (B.leftX + B.rightX) / 2.0f;
    return true;
  }
  // A resultant off the base leaves the checks of the base out, whichever
  // end it misses (the phase turns them off): a warning, no error.
  if (K.finalCharacteristic.x > B.rightX) {
    reportMessage(kMsgResultantBehindBase);
    K.outsideBaseFlag = -1;
    K.missedBaseMessage = kMsgResultantBehindBase;
    return false;
  }
  if (K.finalCharacteristic.x < B.leftX) {
    reportMessage(kMsgResultantBeforeBase);
    K.outsideBaseFlag = 1;
    K.missedBaseMessage = kMsgResultantBeforeBase;
    return false;
  }
  return true;
}

void putBackBearingCheck(const BearingCheckKeep& keep) {
  BearingCheckWorkRecord& K = BearingCheck;
  FoundationBase.leftX = K.savedLeftX;
  FoundationBase.leftY = K.savedLeftY;
  FoundationBase.rightX = K.savedRightX;
  FoundationBase.rightY = K.savedRightY;
  restoreGroundLine();
  if (!keep.started) return;
  for (int i = 1; i <= keep.layers; ++i) {
    SoilLayers.parameters(i, kSoilGam) = keep.gam[i];
    SoilLayers.parameters(i, kSoilGamb) = keep.gamb[i];
  }
  FoundationLoad.variableX = keep.variableX;
  FoundationLoad.variableH = keep.variableH;
  FoundationLoad.variableV = keep.variableV;
}

void iterateFailureBodyWithSignal(bool& aboveGround) {
  const int before = ProgramControl.programState;
  ProgramControl.programState = kStateOk;
  iterateFailureBody();
  const int after = ProgramControl.programState;
  aboveGround = false;
  if (after > 0) return;
  // The passive wedge is left out when the line from P to A runs above the
  // ground; the body routines mark it with -1, which also means "warnings".
  // The same test here gives the signal its own flag.
  const BearingWorkRecord& W = BearingWork;
  for (int k = 0; k <= 20; ++k) {
    const float x = W.xP + static_cast<float>(k) * (W.xA - W.xP) / 20.0f;
    if (x > W.xA) break;
    float g = 0.0f;
    int status = 0;
    evaluateGroundLineAt(x, g, status);
    if (status != 0) continue;
    if (interpolateLinear(W.yP, W.yA, W.xP, W.xA, x) > g + 0.005f) {
      aboveGround = true;
      break;
    }
  }
  if (before == kStateWarnings || (after == kStateWarnings && !aboveGround))
    ProgramControl.programState = kStateWarnings;
  else
    ProgramControl.programState = before;
}
