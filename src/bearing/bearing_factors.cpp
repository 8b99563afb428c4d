/*
 * Works out the bearing-capacity factors Nc, Nd and Nb and the inclination, ground and base
 * correction factors into BearingWork, in the form the method's traits name.
 * computeBearingCapacityFactors takes the factors from closed forms, from the ON B 4432 table or
 * from Pregl's tables, and also leaves them in the corner arrays cornerNc, cornerNd and cornerNb.
 * computeCorrectionFactorsOfMethod then picks one correction routine by method number. Several of
 * those routines read the Nd or Nc the first step left, so it runs after that step. A block with a
 * non-finite value raises kMsgFactorNotFinite.
 */
#include "bearing/bearing_factors.h"

#include <cmath>

#include "bearing/bearing_messages.h"
#include "bearing/factor_tables.h"
#include "bearing/records/bearing_records.h"
#include "model/geometry/angle_units.h"
#include "model/geometry/combine_segments.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"

namespace {

constexpr float kE = 2.71828175f;
// Friction angles (radians) at or below this take the frictionless values or the cohesive-soil
// forms.
constexpr float kSmallPhi = 1e-5f;

// Raises kE to the power y, the exponential the factor formulas use.
float ePow(float y) { return std::pow(kE, y); }
float cube(float x) { return x * x * x; }
// Sixth power as the square of the cube, used for gb.
float sixth(float x) {
  const float c = x * x * x;
  return c * c;
}

bool finite(float v) { return std::isfinite(v); }

// A factor block without a finite value is a numbered error, never a NaN
// handed on to the resistance.
void checkFinite(std::initializer_list<float> values) {
  // Stops at the first non-finite value, so one block raises the error once.
  for (float v : values)
    if (!finite(v)) {
      raiseBearingError(kMsgFactorNotFinite);
      return;
    }
}

// A closed form has one value per factor. It goes into corner (1,1,1,1), the slot the table
// routines use for low phi and low delta, so readers of the corner arrays find it there.
void storeClosedFormCorners() {
  BearingWorkRecord& W = BearingWork;
  W.cornerNb.at(1, 1, 1, 1) = W.Nb;
  W.cornerNc.at(1, 1, 1, 1) = W.Nc;
  W.cornerNd.at(1, 1, 1, 1) = W.Nd;
}

void closedFormA(BearingFactorForm form) {
  BearingWorkRecord& W = BearingWork;
  const float pi = GeometryConstants.pi;
  // The tan phi divisor of Nc is near zero below kSmallPhi, so limit values are used there.
  if (W.phi > kSmallPhi) {
    const float t = std::tan(pi * 0.25f + W.phi * 0.5f);
    const float tp = std::tan(W.phi);
    // Nd = tan²(pi/4 + phi/2) e^(pi tan phi), and Nb and Nc follow from Nd. For phi = 30 degrees:
    // t² = 3, e^1.814 ≈ 6.13, Nd ≈ 18.4, Nb ≈ 10.0, Nc ≈ 30.1.
    W.Nd = t * t * ePow(pi * tp);
    W.Nb = (W.Nd - 1.0f) * tp;
    W.Nc = (W.Nd - 1.0f) / tp;
  } else {
    // The closed forms after 1979 take the limit pi + 2 of Nc at a vanishing friction
    // angle; the formula itself has no value there.
    W.Nc = form == BearingFactorForm::kDin4017v1979 ? 5.0f : 5.14f;
    W.Nd = 1.0f;
    W.Nb = 0.0f;
  }
  storeClosedFormCorners();
}

void closedFormB() {
  BearingWorkRecord& W = BearingWork;
  const float pi = GeometryConstants.pi;
  if (W.phi > kSmallPhi) {
    const float s = std::sin(W.phi);
    const float tp = std::tan(W.phi);
    // (1 + sin phi) / (1 - sin phi) equals tan²(pi/4 + phi/2), so Nd matches closedFormA. The
    // frictionless Nc here is 5.14 for every form.
    W.Nd = (1.0f + s) / (1.0f - s) * ePow(pi * tp);
    W.Nb = (W.Nd - 1.0f) * tp;
    W.Nc = (W.Nd - 1.0f) / tp;
  } else {
    W.Nc = 5.14f;
    W.Nd = 1.0f;
    W.Nb = 0.0f;
  }
  storeClosedFormCorners();
}

// The ON B 4432 table: brackets of phi and delta among the table records, the four
// corner records and the interpolation between them.
void tableLookup() {
  BearingWorkRecord& W = BearingWork;
  // Without a readable table the factors keep their earlier values.
  if (!readBearingFactorTable()) return;
  const BearingFactorTableRecord& T = BearingFactorTable;
  // The brackets start at 0 and 100 and close in: phiLow becomes the largest table phi not above
  // W.phi, phiHigh the smallest not below it, and the same holds for delta.
  float phiLow = 0.0f, phiHigh = 100.0f, deltaLow = 0.0f, deltaHigh = 100.0f;
  for (int r = 0; r < T.count; ++r) {
    const float pt = T.phi[r];
    const float dt = T.delta[r];
    // A table value equal to phi or delta moves the work value up by 1e-6, so that value becomes
    // the low bracket and not both brackets. The moved value stays in BearingWork.
    if (pt == W.phi) W.phi += 1e-6f;
    if (dt == W.delta) W.delta += 1e-6f;
    if (pt <= W.phi && pt >= phiLow) phiLow = pt;
    if (dt <= W.delta && dt >= deltaLow) deltaLow = dt;
    if (pt >= W.phi && pt <= phiHigh) phiHigh = pt;
    if (dt >= W.delta && dt <= deltaHigh) deltaHigh = dt;
  }
  // The brackets are stored in degrees, the table angles being compared with W.phi in radians. The
  // beta and alpha classes are zeroed because this table has no such axes.
  W.phiClass[1] = radiansToDegrees(phiLow);
  W.phiClass[2] = radiansToDegrees(phiHigh);
  W.deltaClass[1] = radiansToDegrees(deltaLow);
  W.deltaClass[2] = radiansToDegrees(deltaHigh);
  W.betaClass[1] = 0.0f;
  W.betaClass[2] = 0.0f;
  W.alphaClass[1] = 0.0f;

  // Corner values per factor: 0 Nc, 1 Nd, 2 Nb; LL, LH, HL, HH.
  float ll[3] = {}, lh[3] = {}, hl[3] = {}, hh[3] = {};
  bool hasLL = false, hasLH = false, hasHL = false, hasHH = false;
  for (int r = 0; r < T.count; ++r) {
    const float pt = T.phi[r];
    const float dt = T.delta[r];
    const float v[3] = {T.nc[r], T.nd[r], T.nb[r]};
    auto take = [&](float* dst, bool& has) {
      for (int f = 0; f < 3; ++f) dst[f] = v[f];
      has = true;
    };
    // Each table record on a bracket corner supplies Nc, Nd and Nb for that corner; a later record
    // on the same corner overwrites an earlier one.
    if (pt == phiLow && dt == deltaLow) take(ll, hasLL);
    if (pt == phiLow && dt == deltaHigh) take(lh, hasLH);
    if (pt == phiHigh && dt == deltaLow) take(hl, hasHL);
    if (pt == phiHigh && dt == deltaHigh) take(hh, hasHH);
  }
  FactorCorners* corners[3] = {&W.cornerNc, &W.cornerNd, &W.cornerNb};
  for (int f = 0; f < 3; ++f) {
    // The third index is the delta level and the fourth the phi level, 1 low and 2 high.
    corners[f]->at(1, 1, 1, 1) = ll[f];
    corners[f]->at(1, 1, 2, 1) = lh[f];
    corners[f]->at(1, 1, 1, 2) = hl[f];
    corners[f]->at(1, 1, 2, 2) = hh[f];
  }

  float result[3] = {};
  for (int f = 0; f < 3; ++f) {
    // When only the low-phi, high-delta corner is absent, the value comes from the plane through
    // the other three corners.
    if (!hasLH && hasLL && hasHL && hasHH) {
      interpolatePlaneZ(phiLow, deltaLow, ll[f], phiHigh, deltaLow, hl[f], phiHigh, deltaHigh, hh[f], W.phi, W.delta,
                        result[f]);
    } else if (hasLL && hasLH && hasHL && hasHH) {
      // When an axis has low equal to high, interpolation runs along the other axis only.
      // Otherwise it is bilinear, first over delta at each phi level, then over phi.
      if (phiLow == phiHigh) {
        result[f] = interpolateFactorValue(W.delta, deltaLow, deltaHigh, ll[f], lh[f]);
      } else if (deltaLow == deltaHigh) {
        result[f] = interpolateFactorValue(W.phi, phiLow, phiHigh, ll[f], hl[f]);
      } else {
        const float f1 = interpolateFactorValue(W.delta, deltaLow, deltaHigh, ll[f], lh[f]);
        const float f2 = interpolateFactorValue(W.delta, deltaLow, deltaHigh, hl[f], hh[f]);
        result[f] = interpolateFactorValue(W.phi, phiLow, phiHigh, f1, f2);
      }
    } else {
      // Any other set of corners raises kMsgOenormFactorsExtrapolated and takes what is there: a
      // lone corner's value, or a line through two corners.
      raiseBearingError(kMsgOenormFactorsExtrapolated);
      if (hasLL && !hasHL && !hasHH) {
        result[f] = ll[f];
      } else if (hasHH && !hasLL && !hasHL) {
        result[f] = hh[f];
      } else if (hasHL && !hasLL && !hasHH) {
        result[f] = hl[f];
      } else if (hasLL && hasHL) {
        result[f] = interpolateFactorValue(W.phi, phiLow, phiHigh, ll[f], hl[f]);
      } else if (hasLL && hasHH) {
        result[f] = interpolateFactorValue(W.phi, phiLow, phiHigh, ll[f], hh[f]);
      } else if (hasHL && hasHH) {
        result[f] = interpolateFactorValue(W.delta, deltaLow, deltaHigh, hl[f], hh[f]);
      } else {
        // No corner of the current table supplied a value: the factor is 0.
        raiseBearingError(kMsgOenormFactorsMissing);
        result[f] = 0.0f;
      }
    }
  }
  W.Nc = result[0];
  W.Nd = result[1];
  W.Nb = result[2];
}

// Pregl's tables: interpolation in the Pregl classes.
void preglInterpolation(int baseCount, int groundCount, int loadCount) {
  // Interpolates the corner arrays in degrees between the class brackets. Phi (and delta when
  // loadCount is 2) comes first for each base class i and ground class j, then beta across j and
  // alpha across i. G, F and K are indexed 1 and 2, so the counts must not exceed 2.
  BearingWorkRecord& W = BearingWork;
  const float phi = radiansToDegrees(W.phi);
  const float delta = radiansToDegrees(W.delta);
  const float alpha = radiansToDegrees(W.alpha);
  const float beta = radiansToDegrees(W.beta);
  FactorCorners* corners[3] = {&W.cornerNb, &W.cornerNc, &W.cornerNd};
  float value[3] = {};
  for (int f = 0; f < 3; ++f) {
    const FactorCorners& X = *corners[f];
    float G[3][3] = {};
    for (int i = 1; i <= baseCount; ++i)
      for (int j = 1; j <= groundCount; ++j) {
        // When all three factors are 0 at the upper delta level with low phi, G runs over phi
        // straight from corner (1,1) to corner (2,2).
        const float upperSum = W.cornerNb.at(i, j, 2, 1) + W.cornerNc.at(i, j, 2, 1) + W.cornerNd.at(i, j, 2, 1);
        if (loadCount == 2 && upperSum == 0.0f) {
          G[i][j] = interpolateFactorValue(phi, W.phiClass[1], W.phiClass[2], X.at(i, j, 1, 1), X.at(i, j, 2, 2));
        } else {
          float F[3] = {};
          for (int k = 1; k <= loadCount; ++k)
            F[k] = interpolateFactorValue(phi, W.phiClass[1], W.phiClass[2], X.at(i, j, k, 1), X.at(i, j, k, 2));
          G[i][j] = loadCount == 1 ? F[1] : interpolateFactorValue(delta, W.deltaClass[1], W.deltaClass[2], F[1], F[2]);
        }
      }
    // Level base and ground take G[1][1]. Beta 0 interpolates over alpha only. Otherwise
    // interpolation runs over beta in each base class, then over alpha unless alpha is 0.
    if (alpha == 0.0f && beta == 0.0f) {
      value[f] = G[1][1];
    } else if (beta == 0.0f) {
      value[f] = interpolateFactorValue(alpha, W.alphaClass[1], W.alphaClass[2], G[1][1], G[2][1]);
    } else {
      float K[3] = {};
      K[1] = interpolateFactorValue(beta, W.betaClass[1], W.betaClass[2], G[1][1], G[1][2]);
      if (alpha != 0.0f) K[2] = interpolateFactorValue(beta, W.betaClass[1], W.betaClass[2], G[2][1], G[2][2]);
      value[f] = alpha == 0.0f ? K[1] : interpolateFactorValue(alpha, W.alphaClass[1], W.alphaClass[2], K[1], K[2]);
    }
  }
  W.Nb = value[0];
  W.Nc = value[1];
  W.Nd = value[2];
}

}  // namespace

void computeBearingCapacityFactors() {
  BearingWorkRecord& W = BearingWork;
  const BearingMethodTraits& method = chosenBearingMethod();
  const float gammaPhi = PartialFactors.brgFrictionFactorRun;
  const float gammaC = PartialFactors.brgCohesionFactorRun;
  const bool design = method.designSoilStrength;
  // Design methods compute the factors from tan phi / gammaPhi and c / gammaC, then put phi and c
  // back at the end. For phi = 30 degrees and gammaPhi = 1.25, tan phi falls from 0.577 to 0.462,
  // a phi of about 24.8 degrees.
  if (design) {
    W.phi = std::atan(std::tan(W.phi) / gammaPhi);
    W.c = W.c / gammaC;
  }
  switch (method.factors) {
    case BearingFactorForm::kOnB4432Table:
      tableLookup();
      break;
    case BearingFactorForm::kDin4017v1979:
    case BearingFactorForm::kDin4017v2006:
      closedFormA(method.factors);
      break;
    case BearingFactorForm::kPreglTables: {
      // tablesRead is reset before each read of Pregl's tables, and an error state from the read
      // ends the routine here.
      W.tablesRead = 0;
      int baseCount = 1, groundCount = 1, loadCount = 1;
      readPreglFactorTables(baseCount, groundCount, loadCount);
      if (ProgramControl.programState == kStateError) return;
      preglInterpolation(baseCount, groundCount, loadCount);
      break;
    }
    case BearingFactorForm::kOnB4435:
    case BearingFactorForm::kOnB19971:
      closedFormB();
      break;
    case BearingFactorForm::kNone:
      break;
  }
  // The shape factors are 1 for every form.
  W.sb = 1.0f;
  W.sc = 1.0f;
  W.sd = 1.0f;
  if (design) {
    W.phi = std::atan(std::tan(W.phi) * gammaPhi);
    W.c = W.c * gammaC;
  }
  checkFinite({W.Nd, W.Nc, W.Nb});
}

void computeFactorsOnB4432() {
  BearingWorkRecord& W = BearingWork;
  // gd = gb = (1 - tan beta)². For beta = 10 degrees, 1 - 0.176 = 0.824 and gd ≈ 0.679.
  const float g = 1.0f - std::tan(W.beta);
  W.gd = g * g;
  W.gb = W.gd;
  const float denominator = W.Nc * std::tan(W.phi);
  if (denominator != 0.0f) {
    // gc = gd - (1 - gd) / (Nc tan phi), using the Nc the factor step left.
    W.gc = W.gd - (1.0f - W.gd) / denominator;
  } else {
    // Without friction the formula has no value; the cohesive-soil factor of
    // DIN 4017 takes its place (1 on level ground).
    W.gc = 1.0f - 0.4f * std::tan(W.beta);
  }
  checkFinite({W.gb, W.gc, W.gd});
}

void computeFactorsDin4017v1979() {
  BearingWorkRecord& W = BearingWork;
  // With friction, ib = (1 - tan delta)³ and id = (1 - 0.7 tan delta)³, and ic follows from id and
  // Nd.
  if (W.phi > kSmallPhi) {
    const float td = std::tan(W.delta);
    W.ib = cube(1.0f - td);
    W.id = cube(1.0f - 0.7f * td);
    W.ic = (W.id * W.Nd - 1.0f) / (W.Nd - 1.0f);
  } else if (W.c != 0.0f) {
    // Here r is the governing H over A' c. For H = 50, A' = 2 and c = 50, r = 0.5 and ic ≈ 0.854.
    const float r = W.governingH / W.effectiveArea / W.c;
    if (r > 1.0f) {
      raiseBearingError(kMsgSmallPhiHorizontalLoad);
      return;
    }
    W.ic = 0.5f + 0.5f * std::sqrt(1.0f - r);
    W.ib = 1.0f;
    W.id = 1.0f;
  } else {
    // With neither friction nor cohesion, a message is reported and the factors keep their earlier
    // values without the finite check.
    reportMessage(kMsgNoFrictionNoCohesion);
    return;
  }
  checkFinite({W.ib, W.ic, W.id});
}

void computeFactorsOnB4435() {
  BearingWorkRecord& W = BearingWork;
  // The formulas take the design friction angle, which the resistance step
  // has already put into the work record (tan phi / gammaPhi) before it calls
  // this routine; dividing once more would apply gammaPhi twice.
  const float phi = W.phi;
  const float d = W.delta;
  // The sign of delta picks the branch. Non-negative delta uses powers of 1 - delta; negative
  // delta uses powers whose exponents grow with phi. All angles enter in radians.
  if (d >= 0.0f) {
    W.ib = std::pow(1.0f - d, 3.7f);
    W.id = std::pow(1.0f - d, 2.0f);
  } else {
    W.ib = std::pow(1.0f - 2.27f * d, 1.63f * phi + 0.64f);
    W.id = std::pow(1.0f - 1.4f * d, 2.3f * phi + 0.03f);
  }
  // For this form ic equals id and ac equals ad.
  W.ic = W.id;
  W.gb = std::pow(1.0f - W.beta, 2.6f);
  W.gd = std::pow(1.0f - W.beta, 2.0f);
  W.gc = ePow(-2.0f * W.beta * std::tan(phi));
  W.ab = std::pow(1.0f + 0.52f * W.alpha, 1.5f - 7.9f * phi);
  W.ad = ePow(-2.0f * W.alpha * std::tan(phi)) / std::cos(W.alpha);
  W.ac = W.ad;
  checkFinite({W.ib, W.id, W.ic, W.gb, W.gd, W.gc, W.ab, W.ad, W.ac});
}

namespace {
// ic at a vanishing friction angle: 0.5 + 0.5 sqrt(1 - Tk / (A' c)); a
// tangential load above A' c cannot be carried (message 1013).
bool cohesiveInclination(float& ic) {
  const BearingWorkRecord& W = BearingWork;
  const float r = W.tangentialTk / (W.effectiveArea * W.c);
  // Written as !(r <= 1), the test also raises the error for a NaN ratio, as from Tk = 0 with A' c
  // = 0. For Tk = 30, A' = 1.5 and c = 40, r = 0.5 and ic ≈ 0.854.
  if (!(r <= 1.0f)) {
    raiseBearingError(kMsgSmallPhiHorizontalLoad);
    return false;
  }
  ic = 0.5f + 0.5f * std::sqrt(1.0f - r);
  return true;
}
}  // namespace

void computeFactorsDin4017v2006() {
  BearingWorkRecord& W = BearingWork;
  const float tp = std::tan(W.phi);
  const bool small = W.phi <= kSmallPhi;
  // Above kSmallPhi, id and ib come from delta (powers of 1 - tan delta when positive,
  // degree-based powers when negative), and ic comes from id and Nd. Cohesive soil at or below
  // kSmallPhi takes id = 1 and ic from cohesiveInclination, which can end the routine.
  if (!small) {
    if (W.delta > 0.0f) {
      const float t = 1.0f - std::tan(W.delta);
      W.id = t * t;
      W.ib = cube(t);
    } else if (W.delta < 0.0f) {
      W.id = std::cos(W.delta) * std::pow(1.0f - 0.0244f * radiansToDegrees(W.delta), 0.04f * radiansToDegrees(W.phi) + 0.03f);
      W.ib = std::cos(W.delta) * std::pow(1.0f - 0.04f * radiansToDegrees(W.delta), 0.028f * radiansToDegrees(W.phi) + 0.64f);
    }
    W.ic = (W.id * W.Nd - 1.0f) / (W.Nd - 1.0f);
  } else if (W.c > 0.0f) {
    W.id = 1.0f;
    if (!cohesiveInclination(W.ic)) return;
  }
  // The ground factors start at 1 and change only for a positive beta. The cohesive form gc = 1 -
  // 0.4 tan beta runs only when phi is exactly 0.
  W.gb = 1.0f;
  W.gc = 1.0f;
  W.gd = 1.0f;
  if (W.beta > 0.0f && !small) {
    W.gb = sixth(1.0f - 0.5f * std::tan(W.beta));
    W.gd = std::pow(1.0f - std::tan(W.beta), 1.9f);
    W.gc = (W.Nd * ePow(-0.0349f * radiansToDegrees(W.beta) * tp) - 1.0f) / (W.Nd - 1.0f);
  } else if (W.beta > 0.0f && W.phi == 0.0f && W.c > 0.0f) {
    W.gb = 1.0f;
    W.gd = 1.0f;
    W.gc = 1.0f - 0.4f * std::tan(W.beta);
  }
  // With friction, one exponential serves all three base factors. For cohesive soil only ac falls,
  // by 0.0068 per degree of alpha.
  if (!small) {
    const float a = ePow(-0.045f * radiansToDegrees(W.alpha) * tp);
    W.ab = a;
    W.ac = a;
    W.ad = a;
  } else if (W.c > 0.0f) {
    W.ab = 1.0f;
    W.ad = 1.0f;
    W.ac = 1.0f - 0.0068f * radiansToDegrees(W.alpha);
  }
  checkFinite({W.ib, W.id, W.ic, W.gb, W.gd, W.gc, W.ab, W.ad, W.ac});
}

void computeFactorsOnB19971() {
  BearingWorkRecord& W = BearingWork;
  const float tp = std::tan(W.phi);
  if (W.delta > 0.0f) {
    const float t = 1.0f - std::tan(W.delta);
    W.id = t * t;
    W.ib = cube(t);
  } else if (W.delta < 0.0f) {
    // Negative delta enters here in radians, unlike the degree form of computeFactorsDin4017v2006.
    W.id = std::cos(W.delta) * std::pow(1.0f - 1.4f * W.delta, 2.29f * W.phi + 0.03f);
    W.ib = std::cos(W.delta) * std::pow(1.0f - 2.29f * W.delta, 1.6f * W.phi + 0.64f);
  }
  // The branch tests Nd - 1 and not phi, because Nd = 1 is where the ic formula divides by zero.
  if (W.Nd - 1.0f != 0.0f) {
    W.ic = (W.id * W.Nd - 1.0f) / (W.Nd - 1.0f);
  } else if (W.c > 0.0f) {
    // Without friction (Nd = 1) the cohesive-soil factor takes the place of
    // the formula, which has no value there.
    if (!cohesiveInclination(W.ic)) return;
  } else {
    W.ic = 1.0f;
  }
  W.gb = 1.0f;
  W.gc = 1.0f;
  W.gd = 1.0f;
  if (W.beta > 0.0f) {
    W.gb = sixth(1.0f - 0.5f * std::tan(W.beta));
    W.gd = std::pow(1.0f - std::tan(W.beta), 1.9f);
    if (W.Nd - 1.0f != 0.0f)
      W.gc = (W.Nd * ePow(-2.0f * W.beta * tp) - 1.0f) / (W.Nd - 1.0f);
    else
      W.gc = 1.0f - 0.4f * std::tan(W.beta);
  }
  // ab, ac and ad share exp(-2.58 alpha tan phi), with alpha in radians, so at alpha = 0 all three
  // are 1.
  const float a = ePow(-2.58f * W.alpha * tp);
  W.ab = a;
  W.ac = a;
  W.ad = a;
  checkFinite({W.ib, W.id, W.ic, W.gb, W.gd, W.gc, W.ab, W.ad, W.ac});
}

// Dispatches on the traits of the method number given, not on the chosen method. Pregl tables and
// kNone compute no correction factors here.
void computeCorrectionFactorsOfMethod(int method) {
  switch (bearingMethodTraits(method).factors) {
    case BearingFactorForm::kOnB4432Table:
      computeFactorsOnB4432();
      break;
    case BearingFactorForm::kDin4017v1979:
      computeFactorsDin4017v1979();
      break;
    case BearingFactorForm::kOnB4435:
      computeFactorsOnB4435();
      break;
    case BearingFactorForm::kDin4017v2006:
      computeFactorsDin4017v2006();
      break;
    case BearingFactorForm::kOnB19971:
      computeFactorsOnB19971();
      break;
    case BearingFactorForm::kPreglTables:
    case BearingFactorForm::kNone:
      break;
  }
}
