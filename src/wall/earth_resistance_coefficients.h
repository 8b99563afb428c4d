// Earth-resistance coefficients for curved slip surfaces (passive) and for
// earth pressure at rest, after the empirical formulas of DIN 4085, and the
// plane angle of the passive wedge.
#pragma once

// Methods and standards of the coefficient routines.
constexpr int kResistancePassive = 1;  // curved slip surfaces
constexpr int kResistanceAtRest = 2;
constexpr int kStandardOnorm = 1;  // "ON B 4434": surcharge coefficient from the closed formula
constexpr int kStandardDin = 2;    // "DIN 4085"

constexpr int kMsgGroundSteeperThanPhi = 2012;  // |sin beta / sin phi| > 1 in the closed formula

// Angles in radians: phi the friction angle, delta the wall friction angle,
// alpha the inclination of the face (0 vertical), beta that of the ground
// above. Another method or standard leaves the result as it was.
void computeWeightCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                              const float& alpha, const float& beta, float& result);
void computeSurchargeCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                                 const float& alpha, const float& beta, float& result);
void computeCohesionCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                                const float& alpha, const float& beta, float& result);

// Angle of the passive slip plane against the horizontal for a vertical face
// without wall friction under ground inclined by beta (limited to +-phi):
// 45 degrees - phi/2 for level ground. A friction angle of 0 gives 45 degrees.
float passivePlaneAngle(float phi, float beta);
