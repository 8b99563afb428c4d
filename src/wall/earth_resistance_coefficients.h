// Coefficients of the soil in front of a face: passive earth pressure on
// curved slip surfaces and earth pressure at rest, and the plane angle of the
// passive wedge.
// Source: DIN 4085 (earth pressure calculation; the choice list "DIN 4085"
// names no edition): the empirical fits of its passive earth pressure on
// curved slip surfaces for soil weight (Kpgh), surcharge (Kpph) and cohesion
// (Kpch), built on Kp0 = (1 + sin phi) / (1 - sin phi), and its at-rest
// coefficient K0 for inclined ground (1 - sin phi on level ground). With
// "ON B 4434" the passive surcharge coefficient comes from a closed formula
// (exponential terms in tan phi) instead. Equation numbers are not quoted:
// the coefficient names stand for them.
// All coefficients are dimensionless; angles in radians.
#pragma once

// Methods and standards of the coefficient routines.
constexpr int kResistancePassive = 1;  // curved slip surfaces
constexpr int kResistanceAtRest = 2;
constexpr int kStandardOnorm = 1;  // "ON B 4434": surcharge coefficient from the closed formula
constexpr int kStandardDin = 2;    // "DIN 4085"

constexpr int kMsgGroundSteeperThanPhi = 2012;  // |sin beta / sin phi| > 1 in the closed formula

// Angles in radians: phi the friction angle, delta the wall friction angle,
// alpha the inclination of the face (0 vertical), beta that of the ground
// above. phi is capped at 45 degrees, delta at phi, alpha and beta at +-phi
// before use. An unknown method or standard leaves result untouched.
void computeWeightCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                              const float& alpha, const float& beta, float& result);
void computeSurchargeCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                                 const float& alpha, const float& beta, float& result);
void computeCohesionCoefficient(const int& method, const int& standard, const float& phi, const float& delta,
                                const float& alpha, const float& beta, float& result);

// Angle (radians) of the passive slip plane against the horizontal for a
// vertical face without wall friction under ground inclined by beta (held to
// +-phi): the Coulomb passive plane, 45 degrees - phi/2 for level ground. A
// friction angle of 0 gives 45 degrees.
float passivePlaneAngle(float phi, float beta);
