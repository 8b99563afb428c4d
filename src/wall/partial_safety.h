// Filling PartialFactors (model/records/partial_factors.h) from the code tables.
#pragma once

// Check kinds and modes of setPartialSafetyFactors.
constexpr int kFactorReset = 0;    // kind 0: reset of the working factors
constexpr int kFactorBearing = 2;  // kind 2: bearing capacity
constexpr int kFactorSlope = 3;    // kind 3: slope stability
constexpr int kFactorModeCode = 0;     // code values into the user factors
constexpr int kFactorModeWorking = 1;  // working factors from the user factors

// checkKind 0, mode 1: the six wall working factors and the eight bearing
//   working factors become 1.0 (user factors, currentLoadFactor and the slope
//   working factors stay).
// checkKind 2, mode 0: the nine bearing user factors take the code values of
//   (codeClass, situation); mode 1: the bearing working factors follow from the
//   user factors by codeClass.
// checkKind 3, mode 0: the slope user factors take the code values of
//   (codeClass, situation, subCase); mode 1: the slope working factors follow
//   from the user factors by codeClass.
// Any other combination changes nothing. Bearing code class: 0 global (methods
// 1-3), 1 ON B 4435-2 (method 4), 2 DIN 1054:2005 (methods 5, 6), 3 EC 7
// Austria (methods 7, 9), 4 EC 7 Germany (method 8); bearingFactorSet
// (bearing/foundation_load.h) gives a method's class. Slope code class = the
// slope method (1-4); its sub-case is the consequence class for class 3.
void setPartialSafetyFactors(const int& checkKind, const int& mode, const int& codeClass = 0,
                             const int& situation = 0, const int& subCase = 0);
