// Earth-pressure coefficients of the active end wedge of a slip body and its
// per-strip pressure terms. The coefficients are Coulomb's for a plane slip
// surface as DIN 4085 (2011-05 edition) gives them: K for the soil's weight
// (Kagh), Kq for a uniform surcharge (Kaph) and Kc for cohesion (Kach).
// Angles in radians; phi the friction angle, delta the wall friction angle,
// alpha the inclination of the back face, beta that of the ground; the
// coefficients are dimensionless, pressures kN/m2, forces kN/m. The three coefficient
// routines compute only when the switch is 1 and otherwise leave the result
// as it is; before computing they limit the angles: phi' = min(phi, 0.7853),
// delta' = min(delta, phi'), beta' and alpha' kept inside
// (-phi' + 1e-6, phi' - 1e-6) when they reach beyond phi'.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kWedgeStripCount = 20;

// How K is formed: 1 from the angle of the critical slip plane, 2 from the
// closed Coulomb expression.
constexpr int kCoefficientFromSlipPlane = 1;
constexpr int kCoefficientClosedForm = 2;

// Active earth-pressure coefficient K.
void computeCoulombPressureCoefficient(const int& sw, const int& formula, const float& phi, const float& delta,
                                       const float& alpha, const float& beta, float& K);
// Coefficient of surcharges Kq = K cos a' cos b' / cos(a' - b').
void computePressureCoefficientComponents(const int& sw, const int& formula, const float& phi, const float& delta,
                                          const float& alpha, const float& beta, float& Kq);
// Coefficient of the cohesion term (negative; one form for both formulas).
void computeCohesionPressureCoefficient(const int& sw, const int& formula, const float& phi, const float& delta,
                                        const float& alpha, const float& beta, float& Kc);

// Strip arrays of the end wedge, indexed by strip 1..20.
using WedgeStripArray = Arr<float, 1, kWedgeStripCount>;

// Strip i, layer b + 1, heights zLow..zHigh (m): the horizontal earth
// pressure of that piece of soil, sigma * w1 * w2 * K * cos(delta), is added
// to SH(i). sigma is the weight of the piece per unit area (kN/m2), taken
// with the submerged unit weight below the strip's water level yw(i) when
// there is groundwater.
void addLayerSliceEarthPressure(const int& i, const int& b, const float& zLow, const float& zHigh, const float& w1,
                                const float& w2, const int& sw, const int& formula, const float& phi,
                                const float& delta, const float& alpha, const float& beta, const WedgeStripArray& yw,
                                WedgeStripArray& SH);

// Water standing above the ground at strip i, acting like a surcharge of
// 10 kN/m3 times its depth: WH(i) = 10 (yw - H0) w1 w2 Kq cos(delta);
// nothing without groundwater or when yw(i) is not above H0(i).
void computeWaterPressureOnSegment(const int& i, const int& sw, const float& w1, const float& w2,
                                   const WedgeStripArray& H0, const WedgeStripArray& yw, const float& delta,
                                   const float& Kq, WedgeStripArray& WH);
