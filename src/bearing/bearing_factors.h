// Bearing-capacity factors of every bearing method: Nd for the surcharge
// term, Nc for the cohesion term, Nb for the width term, and the correction
// factors for load inclination (ib, ic, id), ground inclination (gb, gc, gd)
// and base inclination (ab, ac, ad). The shape factors sb, sc, sd stay 1:
// the check always works on a strip of unit length.
//
// Where the numbers come from, by family:
// - Table of ONORM B 4432 (factors kOnB4432Table): Nc, Nd, Nb are interpolated between
//   the records of oenorm.bwt, which already allow for the load inclination;
//   computeFactorsOnB4432 adds the ground-inclination factors.
// - Pregl's tables (kPreglTables): Nb, Nc, Nd are interpolated in trbwt.seq and
//   trbwt.rnd over base, ground and load inclination and friction angle; no
//   correction factors follow.
// - Prandtl-Reissner closed form as DIN 4017 writes it (kDin4017v1979,
//   kDin4017v2006):
//   Nd = tan^2(45 deg + phi/2) e^(pi tan phi).
// - The same closed form as ONORM B 4435-2 and ONORM B 1997-1-2 write it
//   (kOnB4435, kOnB19971), with the tangent squared written through the sine:
//   the same number as the Nq of EN 1997-1:2004, Annex D, D.4.
// Both closed forms give Nc = (Nd - 1) / tan phi and Nb = (Nd - 1) tan phi
// (Nb multiplies gamma b', so it is half the Eurocode's N_gamma). Where the
// friction angle is practically 0 (phi <= 1e-5 rad) the quotients are
// replaced by their limits Nd = 1, Nb = 0 and Nc = 5 (the 1979 form kDin4017v1979) or
// Nc = pi + 2 = 5.14 (the other closed-form methods; the undrained case of
// EN 1997-1:2004, Annex D, D.3).
//
// Every routine reads and writes BearingWork: angles in radians, cohesion in
// kN/m2, forces in kN/m, the effective area A' in m2 per m, the factors
// dimensionless. A routine that fails reports its message and sets the state
// word of ProgramControl to 1.
#pragma once

// A factor that cannot be computed (a value without a finite result).
constexpr int kMsgFactorNotFinite = 1081;

// Nd, Nc, Nb of the current method (and the corner values the report shows),
// shape factors 1. A method with designSoilStrength forms the factors from
// the design values tan phi / gammaPhi and c / gammaC and puts the
// characteristic values back afterwards. Errors: 1043 (the ON B 4432 table lacks a corner record
// around phi and delta; the corners it has are used) and 1044 (it has none of
// them), the errors of the Pregl files (1015, 1080), 1081.
void computeBearingCapacityFactors();

// Factors kOnB4432Table, ONORM B 4432, ground-inclination factors: gd = gb =
// (1 - tan beta)^2 and gc = gd - (1 - gd) / (Nc tan phi); without friction
// the cohesive-soil value 1 - 0.4 tan beta of DIN 4017 stands in for gc.
void computeFactorsOnB4432();
// Factors kDin4017v1979, DIN 4017 Teil 2 (1979), load-inclination factors: ib and
// id are cubes of 1 - k tan delta (k = 1 for the width term, 0.7 for the
// surcharge term), ic follows from id and Nd. Without friction ic comes from
// the ratio of H (kN/m) to A' c (m2/m times kN/m2); message 1013 (error) when
// H exceeds A' c, 1014 when there is no cohesion either (factors unchanged).
void computeFactorsDin4017v1979();
// Factors kOnB4435, ONORM B 4435-2: load-, ground- and base-inclination
// factors as powers of delta, beta and alpha (radians) with exponents that
// depend on the design friction angle; the factors of a rectangular base
// reduce to those of the strip.
void computeFactorsOnB4435();
// Factors kDin4017v2006, DIN 4017:2006-03, section 7.2: the load-inclination
// factors for a load inclined across the strip (powers of 1 - tan delta when
// delta > 0, the forms with cos delta when delta < 0), the ground-inclination
// factors (powers of 1 - tan beta; gc from Nd) and one base-inclination
// factor for all three terms, e^(-0.045 alpha tan phi) with alpha in degrees.
// Without friction the cohesive-soil values; error 1013 as above.
void computeFactorsDin4017v2006();
// Factors kOnB19971, ONORM B 1997-1-2: the load- and ground-inclination factors of the
// DIN 4017:2006 family with the angles in radians, and the base-inclination
// factor e^(-2.58 alpha tan phi) for all three terms. Error 1013 as above.
void computeFactorsOnB19971();

// The correction routine of a bearing method's factor form (nothing for
// Pregl's tables, kPreglTables).
void computeCorrectionFactorsOfMethod(int method);
