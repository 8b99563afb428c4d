// The end of one pass of the bearing-capacity check: the bearing resistance
// from the factors of the pass, the governing ratio (a global safety under
// globalSafety, resistance over design load under partialFactors; smaller is
// more critical), the sliding checks of the base with the earth resistance in
// front of the foundation (passiveReductionInSliding; none when the task's
// earth-resistance choice in CalcOptions is "keiner", whatever the factor
// of CalcParameters), and the eccentricity of the
// resultant on the base with its class. Results in BearingCheck
// (bearing/bearing_driver_work.h); the failure body, soil and factors are
// read from BearingWork.
//
// Sources: the three-term bearing pressure sigma = c Nc + q0 Nd + gamma b' Nb
// with its correction factors, in the row's BearingPressureForm
// (kWithBaseInclination: DIN 4017:2006-03, section 7.2.1;
// kWithoutBaseInclination: without base-inclination factors;
// kWeightTermFirst: EN 1997-1:2004, Annex D, D.4, expression (D.2);
// kCohesionThroughFriction: ONORM B 4435-2 writes the cohesion term through
// c / tan phi). The resistance is
// R = sigma A', the design resistance Rd = R / gammaRv. Sliding: friction on
// the base, tan deltaS over the load inclination, with the partial factors of
// DIN 1054 / EN 1997-1:2004, 6.5.3 (sliding) for the partial-factor methods.
// Eccentricity classes: the kern widths b/6 and b/3 (EN 1997-1:2004, 6.5.4,
// takes b/3 as the limit beyond which special care is needed).
// Units: lengths m, forces kN/m, pressures kN/m2, angles radians (the task's
// base friction angle deltaS is kept in degrees), ratios dimensionless.
#pragma once

// Messages.
constexpr int kMsgBoundaryShortOfBase = 1019;  // a layer boundary does not span the base's right end
constexpr int kMsgNoLayerUnderBase = 1020;     // no layer boundary at or below the base
constexpr int kMsgResistanceNotFinite = 1091;  // the resistance has no finite value (phi 0, c / tan phi form)

// One pass: resistance, governing ratio, sliding, eccentricity. Errors set the
// program state word to 1 (messages 1019, 1020, 1091 and those of the factor
// routines). The argument is not used.
void computeBearingResistance(const int& pass);

// The bearing pressure sigma (kN/m2) of the method from the averaged soil,
// the surcharge, b' and the factors in BearingWork (no inclination or failure
// tests): the sum of the cohesion, surcharge and self-weight terms.
float bearingPressureOfMethod(int method);

// Signed eccentricity (m) of a resultant at x on the base from the effective
// width: e = B/2 - b'/2, negative when x lies right of the base centre; and
// its class: 1 up to B/6, 2 up to B/3, 3 beyond. All arguments in m.
void classifyEccentricity(const float& baseLeftX, const float& baseRightX, const float& effectiveWidth,
                          const float& resultantX, float& eccentricity, float& eccentricityClass);
