/*
 * Keeps one bearing result record per case and fills it from the working records of the bearing
 * check after a pass. clearBearingCaseRecords must run first, so that every record starts zeroed
 * and carries the preset bearing value. storeBearingCaseResult then copies the current state of
 * BearingWork and BearingCheck into the record of the given slot, and copyPass does the
 * field-by-field copy. Slot 5 is handled apart and only updates the eccentricity fields of record
 * 1. The three free predicates decide from stored tangential and normal forces whether base
 * sliding was loaded.
 */
#include "bearing/bearing_cases.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "bearing/bearing_driver_work.h"
#include "model/methods/bearing_methods.h"
#include "model/records/calc_options.h"
#include "model/records/partial_factors.h"

BearingCaseRecords BearingCases;

// The memset in clearBearingCaseRecords is only valid for plain data, so a member with a
// constructor would break the build here, not at run time.
static_assert(std::is_trivially_copyable_v<BearingCaseRecords>, "the case records are plain data");

void clearBearingCaseRecords() {
  std::memset(static_cast<void*>(&BearingCases), 0, sizeof BearingCases);
  // Records are used from index 1 up to kBearingCaseCount.
  for (int k = 1; k <= kBearingCaseCount; ++k) {
    BearingCases.record[k].bearingValue = kBearingValuePreset;
    BearingCases.record[k].S1 = 0.0f;
  }
}

namespace {

// Reads the working records as they stand, so it must run after the effective-base step and the
// check of the pass have finished; fields it skips keep their earlier values.
void copyPass(BearingCaseRecord& r) {
  const BearingWorkRecord& W = BearingWork;
  const BearingCheckWorkRecord& K = BearingCheck;

  r.combinationCount = K.combinationCount;
  r.earthH = K.earthH;
  r.earthV = K.earthV;
  r.earthDesignH = K.earthDesignH;
  r.earthDesignV = K.earthDesignV;
  r.takenEarthDesignH = K.takenEarthDesignH;
  r.takenEarthDesignV = K.takenEarthDesignV;
  r.takenEarthX = K.takenEarthX;
  r.takenEarthY = K.takenEarthY;
  r.earthX = K.earthX;
  r.earthY = K.earthY;
  r.resistanceA = K.resistanceA;
  r.resistanceB = K.resistanceB;
  r.resistanceFactor = PartialFactors.brgResistanceFactorRun;
  r.finalCharX = K.finalCharacteristic.x;
  r.finalCharY = K.finalCharacteristic.y;
  r.finalCharH = K.finalCharacteristic.H;
  r.finalCharV = K.finalCharacteristic.V;
  r.finalDesignX = K.finalDesign.x;
  r.finalDesignY = K.finalDesign.y;
  r.finalDesignH = K.finalDesign.H;
  r.finalDesignV = K.finalDesign.V;
  r.finalCharT = K.finalCharacteristic.T;
  r.finalCharN = K.finalCharacteristic.N;
  r.designTangentialBeforeEarth = K.designTangentialBeforeEarth;
  r.dropFlag = W.slopeFlag;
  // The base as the effective-base step left it: the effective base A-B.
  r.baseLeftX = W.xA;
  r.baseLeftY = W.yA;
  r.baseRightX = W.xB;
  r.baseRightY = W.yB;
  r.baseLength = FoundationBase.baseLength;
  r.effectiveWidth = W.effectiveWidth;
  r.effectiveArea = W.effectiveArea;
  r.alpha = W.alpha;
  r.substituteSlopeAngle = W.substituteSlopeAngle;
  r.resultantInclination = K.resultantInclination;
  r.loadInclination = W.delta;
  r.xW = W.xW;
  r.yW = W.yW;

  // The failure body and the failure ground line are kept from an earlier
  // store when the body of this pass could not be built.
  if (CalcOptions.bearingCheckOn != kNo) {
    r.failureGround = W.failureGround;
    r.bodyCount = W.spiralCount;
    r.bodyX = W.spiralX;
    r.bodyY = W.spiralY;
    r.surchargeQ0 = W.surchargeQ0;
  }
  r.xP = W.xP;
  r.yP = W.yP;

  r.averagingFlag = W.layerDifferenceFlag;
  r.gamma = W.gamma;
  r.c = W.c;
  r.phi = W.phi;
  r.Nd = W.Nd;
  r.Nc = W.Nc;
  r.Nb = W.Nb;
  r.sd = W.sd;
  r.sc = W.sc;
  r.sb = W.sb;
  r.id = W.id;
  r.ic = W.ic;
  r.ib = W.ib;
  r.gd = W.gd;
  r.gc = W.gc;
  r.gb = W.gb;
  r.ad = W.ad;
  r.ac = W.ac;
  r.ab = W.ab;
  r.alphaClass = W.alphaClass;
  r.betaClass = W.betaClass;
  r.deltaClass = W.deltaClass;
  r.phiClass = W.phiClass;
  r.cornerNd = W.cornerNd;
  r.cornerNc = W.cornerNc;
  r.cornerNb = W.cornerNb;
  r.exitLength = W.exitLength;
  r.bodyDepth = W.bodyDepth;
  r.surchargeSoil = W.surchargeSoil;
  r.surchargeDepth = W.surchargeDepth;
  r.sigma = K.sigma;
  r.governingH = W.governingH;
  r.governingV = W.governingV;
  r.resistance = K.resistance;
  r.designResistance = K.designResistance;
  r.finalDesignT = K.finalDesign.T;
  r.finalDesignN = K.finalDesign.N;
  r.bearingValue = K.bearingValue;
  // A zero design resistance gives a utilisation of 0 instead of a division by zero; for example,
  // N 300 against a resistance of 600 gives 0.5.
  r.utilisation = K.designResistance != 0.0f ? K.finalDesign.N / K.designResistance : 0.0f;
  r.combinationIndex = W.combination;
  r.variant = W.variant;
  r.S1 = K.frictionResistance[1];
  r.S2 = K.slidingRatio[1];
  r.S3 = K.frictionResistance[2];
  r.S4 = K.slidingRatio[2];
  r.S5 = K.frictionResistance[3];
  r.S6 = K.slidingRatio[3];
  r.eccentricityClass = K.eccentricityClass;
  r.S7 = K.slidingTangential;
  // M4 to M6 are written for any base under this code, but M1 to M3 only when the left base corner
  // lies higher. Other codes leave all M fields as an earlier store or the clear left them.
  if (chosenBearingMethod().code == BearingCode::kEc7Germany) {
    if (FoundationBase.leftY > FoundationBase.rightY) {
      r.M1 = K.basePlaneResistance;
      r.M2 = K.basePlaneRatio;
      r.M3 = K.basePlaneTangential;
    }
    r.M4 = K.basePlaneOverturning;
    r.M5 = K.overturningMoment;
    r.M6 = K.stabilisingMoment;
  }
  r.eccentricity = K.eccentricity;
  r.eccentricityCombination = W.combination;

  // Without this flag, the substitute ground of an earlier store stays in the record.
  if (W.slopeFlag == 1) r.substituteGround = W.substituteGround;
}

}  // namespace

// Slots outside 1 to 5 are ignored without a message.
void storeBearingCaseResult(const int& slot) {
  if (slot < 1 || slot > 5) return;
  BearingCaseRecord& r = BearingCases.record[slot];
  r.storedFlag = 1;
  r.secondFlag = 0;

  if (slot == 5) {
    // The eccentricity with the kern class it was classified in: the class
    // is what the verdict judges, and record 1 may hold no other pass (the
    // variants the slot rules keep there failed).
    BearingCaseRecord& first = BearingCases.record[1];
    first.eccentricity = BearingCheck.eccentricity;
    first.eccentricityClass = BearingCheck.eccentricityClass;
    first.eccentricityCombination = BearingWork.combination;
    return;
  }

  BearingWorkRecord& W = BearingWork;
  // A method with design soil values keeps the averaged soil as design
  // values in the record.
  const bool designSoil = chosenBearingMethod().designSoilStrength;
  // The characteristic soil values are kept so that they can be restored after the copy.
  const float phi = W.phi;
  const float c = W.c;
  if (designSoil) {
    // Angles are in radians. With phi 30° and a factor of 1.25, tan 30° = 0.577 becomes 0.462, so
    // the design angle is about 24.8°.
    W.phi = std::atan(std::tan(phi) / PartialFactors.brgFrictionFactorRun);
    W.c = c / PartialFactors.brgCohesionFactorRun;
  }
  copyPass(r);
  if (designSoil) {
    // Back to the characteristic values the check works with, bit for bit.
    W.phi = phi;
    W.c = c;
  }
}

// Sliding counts as loaded when the final design tangential force is loaded, or when earth
// resistance brought an otherwise loaded force down to nothing.
bool baseSlidingLoaded(const BearingCaseRecord& r) {
  return baseTangentialLoaded(r.finalDesignT, r.finalDesignN) ||
         resistanceTookWholeForce(r.designTangentialBeforeEarth, r.finalDesignT, r.finalDesignN);
}

// Uses the force before earth resistance to test for load and the force after it against the
// vanishing threshold.
bool resistanceTookWholeForce(float before, float after, float N) {
  return baseTangentialLoaded(before, N) && std::fabs(after) < kVanishingBaseTangential;
}

bool baseTangentialLoaded(float T, float N) { return T >= kVanishingBaseTangential && T > 1e-5f * std::fabs(N); }
