// Bearing-capacity factors Nd, Nc, Nb and the correction factors of the nine
// bearing methods:
//   1 "Global, ON B 4432"                    table (oenorm.bwt)        computeFactorsOnB4432
//   2 "Global, DIN 4017(1979)"               closed form A             computeFactorsDin4017v1979
//   3 "Global, Pregl"                        Pregl tables              none
//   4 "Teils., ON B 4435-2"                  closed form B             computeFactorsOnB4435
//   5 "Teils., DIN 40171979), 1054(2005)"    closed form A             computeFactorsDin4017v1979
//   6 "Teils., DIN 4017(2006), 1054(2005)"   closed form A             computeFactorsDin4017v2006
//   7 "Teils., EC 7 (A, ON B 4435-2)"        closed form B             computeFactorsOnB4435
//   8 "Teils., EC 7 (D, DIN 1054:2021.04)"   closed form A             computeFactorsDin4017v2006
//   9 "Teils., EC 7 (A, ON B 1997-1-2)"      closed form B             computeFactorsOnB19971
// The two closed forms (Prandtl / Reissner, DIN 4017 and ONORM B 4435-2) differ
// only in how Nd is written: A as tan^2(45 + phi/2) e^(pi tan phi), B as
// (1 + sin phi) / (1 - sin phi) e^(pi tan phi). Nb = (Nd - 1) tan phi and
// Nc = (Nd - 1) / tan phi follow from Nd in both. For a soil practically without
// friction (phi <= 1e-5 rad) the limits Nd = 1, Nb = 0 and Nc = 5 (methods 2
// and 5) or 5.14 (the other closed forms) stand in for the quotients.
//
// Inputs and results are fields of BearingWork, angles in radians. A routine
// that fails reports its message and leaves the state word of ProgramControl
// at 1.
#pragma once

// A factor that cannot be computed (a value without a finite result).
constexpr int kMsgFactorNotFinite = 1081;

void computeBearingCapacityFactors();

void computeFactorsOnB4432();
void computeFactorsDin4017v1979();
void computeFactorsOnB4435();
void computeFactorsDin4017v2006();
void computeFactorsOnB19971();

// The correction routine of a bearing method (nothing for method 3).
void computeCorrectionFactorsOfMethod(int method);
