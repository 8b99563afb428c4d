/*
 * Computes dimensionless earth-resistance coefficients for soil weight, surcharge and cohesion,
 * either passive or at rest, under the two standards named in the header. Each public routine
 * returns at once on an unknown standard and then clamps its angles through limited(). It then
 * picks a formula by method and standard, and an unknown method leaves result unwritten. The
 * at-rest cases of weight and surcharge share atRestCoefficient, and passive cohesion builds on
 * cohesionBase. passivePlaneAngle stands apart and clamps beta itself to exactly ±phi.
 */
#include "wall/earth_resistance_coefficients.h"

#include <cmath>

#include "model/messages/messages.h"

namespace {

// Clamped angles plus sin phi and Kp0, derived once so every formula sees the same capped values.
struct Limited {
  float phi;    // phi, at most 0.7853
  float delta;  // at most phi
  float alpha;  // within +-phi
  float beta;
  float s;      // sin phi
  float kp0;    // (1 + s) / (1 - s)
};

// An angle beyond the bound lands 1e-6 inside it: phi 0.5 and angle 0.6 give 0.499999. With beta
// just under phi, |sin beta / sin phi| stays below 1 in the closed surcharge formula.
float limitTo(float angle, float phi) {
  if (angle > phi) return phi - 1e-6f;
  if (angle < -phi) return -phi + 1e-6f;
  return angle;
}

// phi is capped first, so delta, alpha and beta are limited against the capped value. The cap
// keeps 1 - s positive; at 0.7853, s ≈ 0.7071 and kp0 ≈ 5.83.
Limited limited(float phi, float delta, float alpha, float beta) {
  Limited v{};
  v.phi = std::fmin(phi, 0.7853f);
  v.delta = std::fmin(delta, v.phi);
  v.alpha = limitTo(alpha, v.phi);
  v.beta = limitTo(beta, v.phi);
  v.s = std::sin(v.phi);
  v.kp0 = (1.0f + v.s) / (1.0f - v.s);
  return v;
}

// Earth pressure at rest under inclined ground; standard 2 with the face
// inclination and the wall friction.
float atRestCoefficient(const Limited& v, int standard) {
  const float s = v.s;
  const float sb = std::sin(v.beta);
  const float sb2 = sb * sb;
  const float cb = std::cos(v.beta);
  // G = cos^2 beta (s - s^2) / (s - sin^2 beta); for level ground it is 1 - s,
  // which also holds for a friction angle of 0 (where the quotient is 0/0).
  const float den = s - sb2;
  // At phi 30 degrees on level ground, s = 0.5, so den = 0.5 and g = 0.5.
  const float g = den != 0.0f ? cb * cb * (s - s * s) / den : 1.0f - s;
  if (standard == kStandardOnorm) {
    const float inner = s * (1.0f + sb2) - sb2 * (1.0f + s * s);
    const float root = inner > 0.0f ? std::sqrt(s * (1.0f - s) / inner) : 0.0f;
    return g * (1.0f + sb * root);
  }
  const float tb = std::tan(v.beta);
  // On level ground tb = 0, so the result reduces to g / (1 + i tan delta). At phi 30 degrees, i =
  // sqrt(2) and delta 0 gives 0.5.
  const float i = g > 0.0f ? std::sqrt(1.0f / (tb * tb + 1.0f / g)) : 0.0f;
  return g * (1.0f - std::fabs(std::tan(v.alpha) * tb)) * (1.0f + i * tb) / (1.0f + i * std::tan(v.delta));
}

// (Kp0 - 1) / tan phi; its limit 2 for phi = 0.
float cohesionBase(const Limited& v) {
  const float t = std::tan(v.phi);
  // For phi 0, kp0 is 1, so the fallback 2 * sqrt(kp0) equals the stated limit 2.
  return t != 0.0f ? (v.kp0 - 1.0f) / t : 2.0f * std::sqrt(v.kp0);
}

}  // namespace

void computeWeightCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                              const float& alpha, const float& beta, float& result) {
  if (standard != kStandardOnorm && standard != kStandardDin) return;
  const Limited v = limited(phi, delta, alpha, beta);
  if (method == kResistancePassive) {
    float gb = 1.0f;
    if (v.beta < 0.0f)
      gb = std::pow(1.0f + 0.73f * v.beta, 2.89f);
    else if (v.beta > 0.0f)
      gb = std::pow(1.0f + 0.35f * v.beta, 0.42f + 8.15f * v.phi);
    float ta = 1.0f;
    if (v.alpha < 0.0f) ta = std::pow(1.0f + 0.72f * v.alpha * std::tan(v.phi), 1.03f * v.phi - 3.51f);
    // For a vertical face, level ground and no wall friction, every factor is 1 and the result is
    // kp0, which is 3 at phi 30 degrees.
    result = v.kp0 * std::pow(1.0f + 0.53f * v.delta, 0.26f + 5.96f * v.phi) * gb * ta;
  } else if (method == kResistanceAtRest) {
    result = atRestCoefficient(v, standard);
  }
}

void computeSurchargeCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                                 const float& alpha, const float& beta, float& result) {
  if (standard != kStandardOnorm && standard != kStandardDin) return;
  const Limited v = limited(phi, delta, alpha, beta);
  const float tp = std::tan(v.phi);
  if (method == kResistancePassive) {
    // Equals 1 for a vertical face.
    const float faceFactor = std::exp(-2.0f * v.alpha * tp) / std::cos(v.alpha);
    if (standard == kStandardDin) {
      const float gb = v.beta <= 0.0f ? std::pow(1.0f + 1.16f * v.beta, 1.57f)
                                      : std::pow(1.0f + 3.84f * v.beta, 0.98f * v.phi);
      result = v.kp0 * std::pow(1.0f + 1.33f * v.delta, 0.08f + 2.37f * v.phi) * gb * faceFactor;
      return;
    }
    const float s = v.s;
    const float dd = s != 0.0f ? std::asin(std::sin(v.delta) / s) : 0.0f;
    float ratio = s != 0.0f ? std::sin(v.beta) / s : 0.0f;
    if (std::fabs(ratio) > 1.0f) {
      reportMessage(kMsgGroundSteeperThanPhi);
      // The ratio is held just inside ±1 so asin stays defined after the message.
      ratio = ratio > 0.0f ? 0.99999f : -0.99999f;
    }
    const float db = std::asin(ratio);
    const float cb = std::cos(v.beta);
    const float wallPart = (std::cos(v.delta) + s * std::cos(dd)) / (1.0f + s) * std::exp((dd + v.delta) * tp);
    const float groundPart = (1.0f - s) * cb / (cb - s * std::cos(db)) * std::exp((db + v.beta) * tp);
    // With delta and beta 0, dd and db are 0, and both wallPart and groundPart reduce to 1,
    // leaving kp0 * faceFactor.
    result = v.kp0 * wallPart * groundPart * faceFactor;
  } else if (method == kResistanceAtRest) {
    float k0 = atRestCoefficient(v, standard);
    // The DIN factor is 1 when alpha and beta are both 0.
    if (standard == kStandardDin) k0 = k0 * std::cos(v.alpha) * std::cos(v.beta) / std::cos(v.alpha - v.beta);
    result = k0;
  }
}

void computeCohesionCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                                const float& alpha, const float& beta, float& result) {
  if (standard != kStandardOnorm && standard != kStandardDin) return;
  const Limited v = limited(phi, delta, alpha, beta);
  if (method == kResistancePassive) {
    const float tp = std::tan(v.phi);
    const float gb = v.beta >= 0.0f ? std::exp(2.0f * v.beta * tp)
                                    : std::pow(1.0f + 0.001f * v.beta * tp, 205.4f + 2232.0f * v.phi);
    result = cohesionBase(v) * std::pow(1.0f + 1.33f * v.delta, 0.08f + 2.37f * v.phi) * gb *
             std::exp(-2.0f * v.alpha * tp) / std::cos(v.alpha);
  } else if (method == kResistanceAtRest) {
    // At rest, cohesion contributes nothing.
    result = 0.0f;
  }
}

float passivePlaneAngle(float phi, float beta) {
  if (beta > phi) beta = phi;
  if (beta < -phi) beta = -phi;
  if (phi <= 0.0f) return 0.78539816f;  // the formula is 0/0 here; its limit
  const float t = std::tan(-phi - beta);
  // On level ground, t = -tan phi and the root is sec phi, giving π/4 - phi/2. At 30 degrees:
  // atan(1.732) = 60 degrees, minus 30 gives 30 degrees. beta = -phi gives t = 0 and a result of
  // -phi.
  return -phi + std::atan(std::sqrt(t * (t + 1.0f / std::tan(-phi))) - t);
}
