#include "bearing/bearing_resistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_factors.h"
#include "bearing/bearing_messages.h"
#include "bearing/effective_base.h"
#include "bearing/failure_body.h"
#include "bearing/failure_soil.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "model/geometry/angle_units.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/segment_tables.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "wall/design_action_pass.h"
#include "wall/earth_resistance.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/run_indices.h"

namespace {

constexpr int kFailureBodyFailed = 2;   // the bearing-check switch after a body that failed
constexpr int kEarthResistanceOfBase = 4;  // earth-resistance choice for the foundation's front
constexpr int kNoEarthResistance = 1;      // the task's earth-resistance choice "keiner"
constexpr float kNoSlidingLoadSafety = 100.0f;  // the sliding safeties' marker of a base without sliding load

bool bodyValid() { return CalcOptions.bearingCheckOn != kFailureBodyFailed; }

// Friction angle (radians) of the layer under the right end of the base
// line; false after message 1019 or 1020.
bool frictionUnderBase(float xr, float yr, float& phiL) {
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int k = 1; k <= layers; ++k) {
    const int n = std::clamp(SoilLayers.boundaryPointCount[k], 0, kPolylinePoints);
    int j = 0;
    for (int s = 2; s <= n && j == 0; ++s)
      if (SoilLayers.boundaryX(k, s - 1) <= xr && xr <= SoilLayers.boundaryX(k, s)) j = s;
    if (j == 0) {
      raiseBearingError(kMsgBoundaryShortOfBase);
      return false;
    }
    const float h = interpolateLinear(SoilLayers.boundaryY(k, j - 1), SoilLayers.boundaryY(k, j),
                                      SoilLayers.boundaryX(k, j - 1), SoilLayers.boundaryX(k, j), xr);
    if (h <= yr) {
      phiL = degreesToRadians(SoilLayers.parameters(k, kSoilPhi));
      return true;
    }
  }
  raiseBearingError(kMsgNoLayerUnderBase);
  return false;
}

float groundHeight(float x, float fallback) {
  float y = fallback;
  int status = 0;
  evaluateGroundLineAt(x, y, status);
  return status == 0 ? y : fallback;
}

// The earth resistance in front of the foundation with the failure ground
// line as the ground (passiveReductionInSliding). None when the task chose
// no earth resistance ("keiner"), whatever its factor: a factor kept from an
// earlier choice (a task file may hold one) is no resistance the task
// counts. A pass without a failure body (the bearing check left out) takes
// the line of the record the summary shows (buildResistanceGroundLine,
// which its caller builds), never one a later variant left behind.
void earthResistanceInFront() {
  BearingCheckWorkRecord& K = BearingCheck;
  const BearingWorkRecord& W = BearingWork;
  const FoundationBaseRecord& B = FoundationBase;
  ResistanceFace.faceX1 = B.leftX;
  ResistanceFace.faceY1 = B.leftY;
  ResistanceFace.faceX2 = 0.0f;
  ResistanceFace.faceY2 = 0.0f;

  JointWorkArraysRecord& J = JointWorkArrays;
  J.runX[1] = B.rightX;
  J.runY[1] = groundHeight(B.rightX, B.rightY);
  J.runX[2] = B.rightX;
  J.runY[2] = B.rightY;
  J.runX[3] = B.leftX;
  J.runY[3] = B.leftY;
  J.runX[4] = B.leftX;
  J.runY[4] = groundHeight(B.leftX, B.leftY);
  K.groundAtLeftX = J.runY[4];
  RunIndices.runLastFoundation = 3;

  K.earthH = K.earthV = K.earthDesignH = K.earthDesignV = 0.0f;
  if (CalcOptions.earthResistance == kNoEarthResistance) return;
  if (!(CalcParameters.earthResistanceFactor > 0.0f)) return;

  // Boundary 0 becomes the failure ground line for the call; its segment
  // tables follow it, so that the earth resistance sees one ground line.
  // A failure ground line without a segment has no ground in front.
  const int n = std::clamp(W.failureGround.count, 0, kPolylinePoints);
  if (n < 2) return;
  SoilLayers.boundaryPointCount[0] = n;
  for (int k = 1; k <= n; ++k) {
    SoilLayers.boundaryX(0, k) = W.failureGround.x[k];
    SoilLayers.boundaryY(0, k) = W.failureGround.y[k];
  }
  computeLayerBoundarySegments();
  const int savedChoice = CalcOptions.earthResistance;
  const float savedFactor = CalcParameters.resistanceFactorInEffect;
  const int savedCount = RunIndices.runPointCount;
  const int stateBefore = ProgramControl.programState;
  CalcOptions.earthResistance = kEarthResistanceOfBase;
  CalcParameters.resistanceFactorInEffect = CalcParameters.earthResistanceFactor;
  RunIndices.runPointCount = 4;
  const int colour = ProgramControl.drawingColours.colour[3];
  computeEarthResistance(kResistanceModeFace, colour);
  RunIndices.runPointCount = savedCount;
  CalcOptions.earthResistance = savedChoice;
  CalcParameters.resistanceFactorInEffect = savedFactor;
  if (W.savedGroundLine.count > 0) restoreGroundLine();
  // The earth resistance starts from a clear state word; what the run had
  // recorded before stays (an error it raises itself stays as well).
  if (ProgramControl.programState == kStateOk) ProgramControl.programState = stateBefore;

  // A face that gave no result leaves no earth resistance (never the result
  // of an earlier call).
  if (ResultSets.faceStatus != kFaceValid) return;
  K.earthH = ResistanceFace.resistanceH;
  K.earthV = ResistanceFace.resistanceV;
  K.earthX = ResistanceFace.resistanceX;
  K.earthY = ResistanceFace.resistanceLevel;
  const float gammaRv = PartialFactors.brgResistanceFactorRun;
  K.earthDesignH = K.earthH / gammaRv;
  K.earthDesignV = K.earthV / gammaRv;
}

// The sliding safeties' marker of a base whose force along it does not point
// to the air side: no result (baseSlidingLoaded is false, and every output
// says that the base carries no sliding load).
constexpr float kNoSlidingLoadMarker = 99.9f;
// What slidingTangent gives where the base carries a force along it but no
// normal force pressing it on the ground: no friction holds it.
constexpr float kNoFrictionTangent = std::numeric_limits<float>::infinity();

// T / N of a force along the base T and normal to it N (kN/m);
// kNoFrictionTangent where N does not press the base on the ground.
float tangentOfForce(float T, float N) { return N > 0.0f ? T / N : kNoFrictionTangent; }

// The tangent of the load's inclination to the base normal, T / N, that the
// sliding safeties set the friction against (DIN 1054 / EN 1997-1: T <=
// N tan delta_s), from the base's own force: the combination's governing
// force (BearingCheck.finalDesign under designActionsOnBase, else
// finalCharacteristic), whose components along and normal to the base the
// driver formed. Not from the pass's load inclination: a pass after the
// first of a combination finds the governing H and V of BearingWork
// replaced by the components of the previous pass's resistance (along the
// base normal, then turned by the base inclination once more). Where the
// governing force gives no force along the base towards the air side (the
// characteristic load leaning to the earth side; a load normal to the base,
// `normalLoad`) while the design force (the force baseSlidingLoaded judges)
// does, the check is made from that force. kNoFrictionTangent where that
// force's N does not press the base on the ground (tangentOfForce); a value
// below 0 for a base without such a force (the marker follows). Reads
// BearingCheck; no error.
float slidingTangent(const BearingMethodTraits& method, bool normalLoad) {
  const BearingCheckWorkRecord& K = BearingCheck;
  const BaseForce& g = method.designActionsOnBase ? K.finalDesign : K.finalCharacteristic;
  if (!normalLoad && baseTangentialLoaded(g.T, g.N) && g.N > 0.0f) return g.T / g.N;
  const BaseForce& f = K.finalDesign;
  if (!baseTangentialLoaded(f.T, f.N)) return -1.0f;
  return tangentOfForce(f.T, f.N);
}

// A sliding safety: the friction's tangent `friction` over the load's
// `tanSlide` (slidingTangent); 0 where no friction holds the base, the
// marker kNoSlidingLoadMarker where the base carries no sliding load.
float safetyAgainst(float friction, float tanSlide) {
  if (!(tanSlide > 0.0f)) return kNoSlidingLoadMarker;
  return friction / tanSlide;
}

// The design force along the base that a utilisation of sliding sets
// against the friction and the earth resistance in front (EN 1997-1, 6.5.3:
// H_d <= R_d + R_p,d; DIN 1054): the force of the loads before the earth
// resistance, BearingCheck.designTangentialBeforeEarth (kN/m). The
// resistance the wall check mobilised for the loads is the same resistance
// as R_p,d, only sized to them: taking it off the driving force as well
// counted it twice, and the utilisation dropped to nearly nothing just short
// of the resistance taking the whole force. Reads BearingCheck; writes
// nothing; no errors.
float designDrivingForceAlongBase() { return BearingCheck.designTangentialBeforeEarth; }

// The earth resistance in front that a utilisation of sliding counts, once
// and on the resistance side (EN 1997-1, 6.5.3: H_d <= R_d + R_p,d; DIN
// 1054: the design earth resistance is the characteristic one divided by
// its partial factor, here gammaRv, brgResistanceFactorRun): the larger of
// the one computed on the failure ground line (earthResistanceInFront) and
// the one the wall check worked out on the ground in front as it is, at the
// task's factor (availableEarthH/V), each divided by that factor. A method
// that puts the soil beside the foundation as a surcharge q0 has no ground
// in front on its failure ground line, yet the resistance in front of an
// embedded foundation is there and was counted by the wall check. The
// design value the resultant took off the load (takenEarthDesignH/V,
// gamma_G times the resistance mobilised for the loads) is a reaction on
// the side of the actions, no resistance: counted here it made the
// resistance grow with gamma_G and ignore its own factor. Where the wall
// check's one is taken, its characteristic and design forces and its point
// stand as those of the sliding check. Reads and writes BearingCheck; kN/m;
// no errors.
void resistanceInFrontForSliding() {
  BearingCheckWorkRecord& K = BearingCheck;
  const float gammaRe = PartialFactors.brgResistanceFactorRun;
  if (!(gammaRe > 0.0f)) return;
  const float designH = K.availableEarthH / gammaRe;
  if (!(designH > K.earthDesignH)) return;
  K.earthH = K.availableEarthH;
  K.earthV = K.availableEarthV;
  K.earthDesignH = designH;
  K.earthDesignV = K.availableEarthV / gammaRe;
  K.earthX = K.takenEarthX;
  K.earthY = K.takenEarthY;
}

// Sliding ratios of the pass; called for a load inclined to the base normal
// (delta not 0) and for a base whose design force pushes it along itself.
bool slidingChecks(const BearingMethodTraits& method, float& deltaS) {
  BearingCheckWorkRecord& K = BearingCheck;
  BearingWorkRecord& W = BearingWork;
  const PartialFactorsRecord& F = PartialFactors;
  float phiL = 0.0f;
  if (!frictionUnderBase(W.xB, W.yB, phiL)) return false;
  if (method.frictionFromSoilBelowBase) deltaS = 89.0f;
  float ds = deltaS > 0.0f ? degreesToRadians(deltaS) : phiL;
  if (method.frictionFromSoilBelowBase) ds = phiL;
  if (method.designActionsOnBase && W.combination == 2 && K.combinationCount == 2 &&
      K.finalDesign.T == 0.0f)
    ds = phiL;
  if (!bodyValid()) {
    computeLoadInclination(4);
  }
  // Where the earth resistance took the whole force along the base (a hair
  // left either way is rounding), the load it balanced is what the base
  // must hold: a safety takes the force along the base before the
  // resistance and counts the friction alone (on the safe side: the
  // resistance is the reserve). A utilisation always sets the force before
  // the resistance against the friction and the resistance
  // (designDrivingForceAlongBase).
  const bool balanced = resistanceTookWholeForce(K.designTangentialBeforeEarth, K.finalDesign.T, K.finalDesign.N);
  // A load normal to the base (delta 0) has no tangent of its own.
  const float tanSlide = balanced ? tangentOfForce(K.designTangentialBeforeEarth, K.design.N)
                                  : slidingTangent(method, W.delta == 0.0f);
  K.slidingRatio[1] = safetyAgainst(std::tan(ds), tanSlide);
  if (method.sliding == SlidingCheck::kTwoSafeties) {
    const float gPhi = F.brgFrictionFactorRun;
    K.slidingRatio[1] = safetyAgainst(std::tan(ds) / 1.2f / gPhi, tanSlide);
    K.slidingRatio[2] = safetyAgainst(std::tan(ds) / 1.8f / gPhi, tanSlide);
  }
  if (!method.slidingAsUtilisation) return true;

  earthResistanceInFront();
  resistanceInFrontForSliding();
  K.resistanceA[1] = K.earthX;
  K.resistanceA[2] = K.earthY;
  K.resistanceA[3] = K.earthH;
  K.resistanceA[4] = K.earthV;
  K.resistanceB[1] = K.earthDesignH;
  K.resistanceB[2] = K.earthDesignV;

  const float N = W.normalComponent[1];
  const float gammaRh = F.brgSlidingFactorRun;
  const float Tdes = designDrivingForceAlongBase();
  const float ca = std::cos(W.alpha);
  const float sa = std::sin(W.alpha);
  if (method.sliding == SlidingCheck::kDesignResistance) {
    K.frictionResistance[1] = N * std::tan(ds) / gammaRh;
    K.slidingTangential = Tdes;
    const float available = method.basePlaneChecks
                                ? K.frictionResistance[1] + K.earthDesignH * ca
                                : K.frictionResistance[1] + K.earthDesignH * ca - K.earthDesignV * sa;
    K.slidingRatio[1] = Tdes / available;
  }
  if (method.basePlaneChecks && W.alpha > 0.0f) {
    const FoundationBaseRecord& B = FoundationBase;
    const float A = B.rightX - B.leftX;
    float c = 0.0f, phiDeg = 0.0f;
    averageSoilAlongBase(B.leftX, B.leftY, B.rightX, B.rightY, c, phiDeg);
    K.basePlaneResistance = (K.characteristic.V * std::tan(degreesToRadians(phiDeg)) + A * c) / gammaRh;
    K.basePlaneTangential = K.design.H;
    // A favourable permanent share of the horizontal force takes the factor 1.
    float favourable = 0.0f;
    if (W.combination != 2 && K.combinationCount == 2 && favourableForceAlong(1, 0.0f, true, favourable))
      K.basePlaneTangential = std::max(K.basePlaneTangential, favourable);
    K.basePlaneRatio = K.basePlaneTangential / (K.basePlaneResistance + K.earthDesignH);
  }
  if (method.sliding == SlidingCheck::kTwoUtilisations) {
    K.frictionResistance[1] = N * std::tan(ds) / gammaRh;
    K.frictionResistance[2] = N * std::tan(ds / 3.0f * 2.0f) / gammaRh;
    K.frictionResistance[3] = N * std::tan(ds) / gammaRh;
    for (int v = 1; v <= 3; ++v) {
      const float available = K.frictionResistance[v] + K.earthDesignH * ca - K.earthDesignV * sa;
      K.slidingRatio[v] = Tdes / available;
    }
    K.slidingTangential = Tdes;
  }
  return true;
}

}  // namespace

float bearingPressureOfMethod(int method) {
  const BearingWorkRecord& W = BearingWork;
  const float bq = W.gamma * W.effectiveWidth;
  switch (bearingMethodTraits(method).pressure) {
    case BearingPressureForm::kWithoutBaseInclination:
      return W.c * W.Nc * W.sc * W.ic * W.gc + W.surchargeQ0 * W.Nd * W.sd * W.id * W.gd + bq * W.Nb * W.sb * W.ib * W.gb;
    case BearingPressureForm::kWithBaseInclination:
      return W.c * W.Nc * W.sc * W.ic * W.gc * W.ac + W.surchargeQ0 * W.Nd * W.sd * W.id * W.gd * W.ad +
             bq * W.Nb * W.sb * W.ib * W.gb * W.ab;
    case BearingPressureForm::kCohesionThroughFriction:
      return (W.c / std::tan(W.phi)) * (W.Nd * W.ic * W.gc * W.ac - 1.0f / std::cos(W.alpha) / std::cos(W.delta)) *
                 W.sc +
             W.surchargeQ0 * W.Nd * W.sd * W.id * W.gd * W.ad + bq * W.Nb * W.sb * W.ib * W.gb * W.ab;
    case BearingPressureForm::kWeightTermFirst:
      return bq * W.Nb * W.sb * W.ib * W.gb * W.ab + W.surchargeQ0 * W.Nd * W.sd * W.id * W.gd * W.ad +
             W.c * W.Nc * W.sc * W.ic * W.gc * W.ac;
    case BearingPressureForm::kNone:
      break;
  }
  return 0.0f;
}

void classifyEccentricity(const float& baseLeftX, const float& baseRightX, const float& effectiveWidth,
                          const float& resultantX, float& eccentricity, float& eccentricityClass) {
  const float Bx = baseRightX - baseLeftX;
  float e = Bx / 2.0f - effectiveWidth / 2.0f;
  if (resultantX > (baseLeftX + baseRightX) / 2.0f) e = -e;
  const float a = std::fabs(e);
  eccentricityClass = a <= Bx / 6.0f ? 1.0f : (a <= Bx / 3.0f ? 2.0f : 3.0f);
  eccentricity = e;
}

void computeBearingResistance(const int&) {
  BearingWorkRecord& W = BearingWork;
  BearingCheckWorkRecord& K = BearingCheck;
  const PartialFactorsRecord& F = PartialFactors;
  const int methodNumber = CalcOptions.bearingMethod;
  const BearingMethodTraits& method = bearingMethodTraits(methodNumber);
  const bool designSoil = method.designSoilStrength;
  const float gammaRv = F.brgResistanceFactorRun;

  // With designSoilStrength the pass computes with design soil values; the
  // characteristic values come back bit for bit on every way out.
  const float phiK = W.phi;
  const float cK = W.c;
  float& deltaS = W.baseFrictionAngle;
  auto finish = [&] {
    if (!designSoil) return;
    W.phi = phiK;
    W.c = cK;
    deltaS = radiansToDegrees(std::atan(std::tan(degreesToRadians(deltaS)) * F.brgFrictionFactorRun));
  };
  if (designSoil) {
    W.phi = std::atan(std::tan(W.phi) / F.brgFrictionFactorRun);
    W.c = W.c / F.brgCohesionFactorRun;
    deltaS = radiansToDegrees(std::atan(std::tan(degreesToRadians(deltaS)) / F.brgFrictionFactorRun));
  }

  K.sigma = 0.0f;
  if (bodyValid()) {
    computeLoadInclination(2);
    if (ProgramControl.programState == kStateError) return finish();
    const float alpha = W.alpha;
    computeCorrectionFactorsOfMethod(methodNumber);
    if (ProgramControl.programState == kStateError) return finish();
    if (bodyValid()) {
      K.sigma = bearingPressureOfMethod(methodNumber);
      float R = K.sigma * W.effectiveArea;
      float Rd = R / gammaRv;
      if (!std::isfinite(R)) {
        K.resistanceFinite = 0;
        raiseBearingError(kMsgResistanceNotFinite);
        return finish();
      }
      K.resistanceFinite = 1;
      W.governingV = R * std::cos(W.deltaC);
      W.governingH = R * std::sin(W.deltaC);
      const BaseForce& Fk = K.finalCharacteristic;
      switch (method.bearingValue) {
        case BearingValueForm::kAgainstResultant:
          K.bearingValue = R / std::sqrt(Fk.H * Fk.H + Fk.V * Fk.V);
          break;
        case BearingValueForm::kAgainstNormal:
          K.bearingValue = R / Fk.N;
          break;
        case BearingValueForm::kDesignNormalInclined:
          R = R * std::cos(W.deltaC);
          Rd = Rd * std::cos(W.deltaC);
          K.bearingValue = R / gammaRv / K.finalDesign.N;
          break;
        case BearingValueForm::kDesignNormal:
          K.bearingValue = R / gammaRv / K.finalDesign.N;
          break;
      }
      K.resistance = R;
      K.designResistance = Rd;
    }
    W.alpha = alpha;
  }

  // A base loaded along it before the earth resistance is checked for
  // sliding even where the resistance takes the whole force (the load then
  // stands normal to the base, delta 0).
  // A load normal to the base by its report's inclination may still push
  // the base along itself by its design force: that base is checked too.
  // An inclined base under basePlaneChecks is checked in the horizontal
  // plane through its lower edge as well, which carries the horizontal
  // force whatever the force along the base does: every pass computes it,
  // and none shows the plane of the pass before it.
  const bool balanced = resistanceTookWholeForce(K.designTangentialBeforeEarth, K.finalDesign.T, K.finalDesign.N);
  const bool plane = method.basePlaneChecks && W.alpha > 0.0f;
  K.basePlaneResistance = K.basePlaneRatio = K.basePlaneTangential = 0.0f;
  if (W.delta != 0.0f || balanced || plane || baseTangentialLoaded(K.finalDesign.T, K.finalDesign.N)) {
    if (!slidingChecks(method, deltaS)) return finish();
  } else if (method.slidingAsUtilisation) {
    K.slidingRatio[1] = K.slidingRatio[2] = K.slidingRatio[3] = 0.0f;
  } else {
    K.slidingRatio[1] = K.slidingRatio[2] = kNoSlidingLoadSafety;
  }

  if (method.factorsOnActions) {
    FoundationLoad.resultantX = K.finalCharacteristic.x;
    FoundationLoad.resultantRoundingX = 0.0f;
  }
  if (bodyValid()) {
    computeEffectiveBase();
    if (ProgramControl.programState == kStateError) return finish();
  }

  const float xr = method.eccentricityOfCharacteristicLoad ? K.finalCharacteristic.x : K.finalDesign.x;
  classifyEccentricity(FoundationBase.leftX, FoundationBase.rightX, W.xB - W.xA, xr, K.eccentricity,
                       K.eccentricityClass);
  if (method.basePlaneChecks && FoundationBase.rightY > FoundationBase.leftY) {
    const BaseForce& Fk = K.finalCharacteristic;
    K.stabilisingMoment = Fk.V * (Fk.x - FoundationBase.leftX);
    K.overturningMoment = Fk.H * (Fk.y - FoundationBase.leftY);
    K.basePlaneOverturning = K.overturningMoment / K.stabilisingMoment;
  }
  finish();
}
