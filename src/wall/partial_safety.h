// Fills PartialFactors (model/records/partial_factors.h) from the built-in
// tables of the design codes. All factors are dimensionless multipliers
// (actions) or divisors (resistances, shear parameters).
// Sources, as the tables in partial_safety.cpp hold them per design situation
// 1..3 (permanent, transient, accidental):
//  - DIN 1054:2005-01, tables of partial factors for actions and resistances
//    (gammaG 1.35, gammaQ 1.50, bearing resistance 1.40, sliding 1.10 in
//    situation 1) and for the shear parameters of slope stability;
//  - EN 1997-1:2004 (Eurocode 7) with the German national choices (DIN 1054)
//    for class 4, and the Austrian ones for class 3 (the method names cite
//    ON B 4435-2 and ON B 1997-1-2), whose slope factors also depend on the
//    consequence class CC 1..3;
//  - ON B 4435-2 for class 1, which factors only the shear parameters.
// Table numbers are not quoted here.
#pragma once

// Check kinds and modes of setPartialSafetyFactors.
constexpr int kFactorReset = 0;    // kind 0: reset of the working factors
constexpr int kFactorBearing = 2;  // kind 2: bearing capacity
constexpr int kFactorSlope = 3;    // kind 3: slope stability
constexpr int kFactorModeCode = 0;     // code values into the user factors
constexpr int kFactorModeWorking = 1;  // working factors from the user factors

// kFactorReset with kFactorModeWorking: every factor the wall and bearing
//   checks work with is set back to 1.0; what the user entered,
//   currentLoadFactor and the slope's working factors are left alone.
// kFactorBearing: mode 0 copies the code's values for (codeClass, situation)
//   into the nine bearing factors the user sees; mode 1 derives the working
//   factors from those, as codeClass allows.
// kFactorSlope: likewise for the slope factors, with subCase choosing the
//   consequence class where codeClass is 3.
// Other combinations do nothing. Bearing code class (BearingCode): 0 global
// safety factor, 1 ON B 4435-2, 2 DIN 1054:2005, 3 EC 7 Austria, 4 EC 7
// Germany. A method's class is its traits' code
// (model/methods/bearing_methods.h). The slope code class is the slope
// method row's factorSet (model/methods/slope_methods.h).
void setPartialSafetyFactors(const int& checkKind, const int& mode, const int& codeClass = 0,
                             const int& situation = 0, const int& subCase = 0);
