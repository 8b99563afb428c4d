/*
 * Coulomb earth pressure coefficients and the pressure increments of a wedge strip. Each
 * coefficient routine limits the angles first and then evaluates one of two forms of K. The
 * formula switch picks either the closed form or the form that goes through the critical
 * slip-plane angle. sw must be 1 for any output to be written; otherwise the caller's value is
 * left as it was. addLayerSliceEarthPressure adds the earth pressure of one layer slice to SH(i),
 * and computeWaterPressureOnSegment sets WH(i) from the water head. Angles are in radians.
 */
#include "slope/wedge_coefficients.h"

#include <cmath>

#include "model/records/calc_options.h"
#include "model/records/soil_layers.h"

namespace {

struct LimitedAngles {
  float phi, delta, alpha, beta;
};

// Pulls a = alpha or beta just inside (-phi, phi); with phi = 0.5 and a = 0.6, the result is
// 0.499999.
float limitInclination(float a, float phi) {
  float r = a > phi ? phi - 1e-6f : a;
  if (r < -phi) r = 1e-6f - phi;
  return r;
}

LimitedAngles limitAngles(float phi, float delta, float alpha, float beta) {
  LimitedAngles a;
  // phi is capped at 0.7853. delta and both inclinations are then limited by the capped phi.
  a.phi = std::fmin(phi, 0.7853f);
  a.delta = std::fmin(delta, a.phi);
  a.beta = limitInclination(beta, a.phi);
  a.alpha = limitInclination(alpha, a.phi);
  return a;
}

float coulombK(int formula, const LimitedAngles& a) {
  const float ca = std::cos(a.alpha);
  if (formula == kCoefficientClosedForm) {
    const float c = std::cos(a.phi - a.alpha);
    const float root = std::sqrt(std::sin(a.phi + a.delta) * std::sin(a.phi - a.beta) /
                                 (std::cos(a.alpha - a.beta) * std::cos(a.delta + a.alpha)));
    const float d = 1.0f + root;
    return c * c / (ca * ca * std::cos(a.delta + a.alpha) * (d * d));
  }
  // From the critical slip-plane angle.
  const float sPb = std::sin(a.phi - a.beta);
  if (sPb == 0.0f) {
    // No slip-plane angle exists (phi' = beta', e.g. phi = 0 under level
    // ground): the closed form is finite there and is taken instead.
    return coulombK(kCoefficientClosedForm, a);
  }
  const float root = std::sqrt(std::sin(a.phi + a.delta) * std::cos(a.alpha - a.beta) /
                               (sPb * std::cos(a.delta + a.alpha)));
  // theta is the critical slip-plane angle, and K follows from the wedge's force balance at that
  // angle.
  const float theta = a.phi + std::atan(1.0f / (std::tan(a.phi - a.alpha) + root / std::cos(a.phi - a.alpha)));
  return std::cos(a.alpha - a.beta) * std::cos(theta - a.alpha) * std::sin(theta - a.phi) /
         (ca * ca * std::sin(theta - a.beta) * std::cos(theta - a.phi - a.delta - a.alpha));
}

}  // namespace

void computeCoulombPressureCoefficient(const int& sw, const int& formula, const float& phi, const float& delta,
                                       const float& alpha, const float& beta, float& K) {
  // No formula check here: any formula other than the closed form takes the slip-plane path.
  if (sw != 1) return;
  K = coulombK(formula, limitAngles(phi, delta, alpha, beta));
}

void computePressureCoefficientComponents(const int& sw, const int& formula, const float& phi, const float& delta,
                                          const float& alpha, const float& beta, float& Kq) {
  if (sw != 1 || (formula != 1 && formula != 2)) return;
  const LimitedAngles a = limitAngles(phi, delta, alpha, beta);
  const float K = coulombK(formula, a);
  // Scales K by cos alpha cos beta / cos(alpha - beta). For alpha = beta = 0, Kq = K.
  Kq = K * std::cos(a.alpha) * std::cos(a.beta) / std::cos(a.alpha - a.beta);
}

void computeCohesionPressureCoefficient(const int& sw, const int& formula, const float& phi, const float& delta,
                                        const float& alpha, const float& beta, float& Kc) {
  if (sw != 1 || (formula != 1 && formula != 2)) return;
  const LimitedAngles a = limitAngles(phi, delta, alpha, beta);
  // For alpha = beta = delta = 0, this is -2 cos phi / (1 + sin phi); with phi = 0.5, Kc ≈ -1.186.
  Kc = -2.0f * std::cos(a.alpha - a.beta) * std::cos(a.phi) /
       (std::cos(a.alpha) * (1.0f + std::sin(a.phi + a.delta - a.beta + a.alpha)));
}

void addLayerSliceEarthPressure(const int& i, const int& b, const float& zLow, const float& zHigh, const float& w1,
                                const float& w2, const int& sw, const int& formula, const float& phi,
                                const float& delta, const float& alpha, const float& beta, const WedgeStripArray& yw,
                                WedgeStripArray& SH) {
  if (zLow == zHigh) return;
  // Boundary b is the top of layer b + 1, whose unit weights are used.
  const int L = b + 1;
  if (L < 1 || L > kLayerCapacity) return;
  const float gam = SoilLayers.parameters(L, kSoilGam);
  const float gamb = SoilLayers.parameters(L, kSoilGamb);
  float sigma;
  if (CalcOptions.groundwaterOn != kYes) {
    sigma = (zHigh - zLow) * gam;
  } else {
    const float w = yw(i);
    // With the water level inside the slice, the part above it weighs gam and the part below
    // weighs gamb. For z 2..5, a level of 3, gam 19 and gamb 10, sigma = 2·19 + 1·10 = 48.
    if (zLow <= w && w <= zHigh) sigma = (zHigh - w) * gam + (w - zLow) * gamb;
    else if (w < zLow) sigma = (zHigh - zLow) * gam;
    else sigma = (zHigh - zLow) * gamb;
  }
  if (sw != 1) return;
  float K = 0.0f;
  computeCoulombPressureCoefficient(sw, formula, phi, delta, alpha, beta, K);
  // sigma is accumulated into SH(i), so repeated calls for several layers add up.
  SH(i) = SH(i) + sigma * w1 * w2 * K * std::cos(delta);
}

void computeWaterPressureOnSegment(const int& i, const int& sw, const float& w1, const float& w2,
                                   const WedgeStripArray& H0, const WedgeStripArray& yw, const float& delta,
                                   const float& Kq, WedgeStripArray& WH) {
  if (CalcOptions.groundwaterOn != kYes || !(yw(i) > H0(i))) return;
  if (sw != 1) return;
  // WH(i) is overwritten, not accumulated: 10 times the head yw(i) - H0(i) times w1 w2 Kq cos
  // delta. A head of 2 gives 20 w1 w2 Kq cos delta.
  WH(i) = 10.0f * (yw(i) - H0(i)) * w1 * w2 * Kq * std::cos(delta);
}
