// What each bearing method (CalcOptions.bearingMethod, the "Nachweis" list of
// the checks page) stands for, one row per method in bearing_methods.cpp.
// Code that behaves differently by method asks the row by the trait's name
// and never compares the method's number (the test
// model_method_numbers_only_in_tables holds the code to it); a new method, or
// a change to what one method does, is a change to its row (a method's number
// is its position in the checks page's list; docs/conventions.md, "Where a
// change goes"). Each field below says what it means and where it matters.
//
// The table lives in the task model because the partial-factor defaults of a
// read task (taskfile/default_chain) ask it, as do the wall, bearing, slope,
// views, report and input code above. A number outside 1..9 (no method
// chosen, or a task from elsewhere) reads the row "no method": every trait
// false, empty or none, no factor set.
#pragma once

// The bearing-capacity factor routines (bearing/bearing_factors.h).
enum class BearingFactorForm {
  kNone,
  kOnB4432Table,   // ON B 4432, factors read from its table
  kDin4017v1979,   // DIN 4017:1979, closed form (Prandtl / Reissner, tan^2 form)
  kPreglTables,    // Pregl's tables, interpolated
  kOnB4435,        // ON B 4435-2, closed form ((1 + sin) / (1 - sin) form)
  kDin4017v2006,   // DIN 4017:2006, closed form with base-inclination factors
  kOnB19971,       // ON B 1997-1-2, the DIN 4017:2006 factors in radians
};

// The partial-safety code of a method; the value is the factor set of
// setPartialSafetyFactors (wall/partial_safety.h).
enum class BearingCode {
  kGlobal = 0,        // global safety, every partial factor 1
  kOnB4435 = 1,       // ON B 4435-2: factors on the shear parameters by load case
  kDin1054v2005 = 2,  // DIN 1054:2005: factors on actions and on the resistance
  kEc7Austria = 3,    // EN 1997-1 with the Austrian annex
  kEc7Germany = 4,    // EN 1997-1 with DIN 1054:2021-04
};

// How the sliding in the base is formed (bearing/bearing_resistance) and
// reported (report/bearing_sliding_report, result_summary_sections,
// views/results_page).
enum class SlidingCheck {
  kNone,
  kGlobalSafety,        // one safety tan(delta_s) / tan(delta)
  kTwoSafeties,         // ON B 4435-2: two safeties, against 1.2 and 1.8 gamma_phi
  kDesignResistance,    // DIN 1054: utilisation Td / (Rd + earth resistance)
  kTwoUtilisations,     // EC 7 Austria: utilisations with delta_s and 2/3 delta_s
};

// The bearing pressure formula (bearing/bearing_resistance); the order of the
// terms is part of the result and kept as each method has it.
enum class BearingPressureForm {
  kNone,                     // pressure 0
  kWithoutBaseInclination,   // c Nc s i g + q Nd s i g + gamma b Nb s i g
  kWithBaseInclination,      // the same with the base-inclination factors a
  kCohesionThroughFriction,  // the cohesion term as (c / tan phi)(Nd i g a - 1 / (cos alpha cos delta))
  kWeightTermFirst,          // the base-inclination form summed from the weight term
};

// Which value of the pass is the bearing value (bearing/bearing_resistance).
enum class BearingValueForm {
  kDesignNormal,          // Rd / Nd
  kAgainstResultant,      // R / |F_k|
  kAgainstNormal,         // R / N_k
  kDesignNormalInclined,  // R cos(delta_c) / gamma_R / N_d
};

// How the slot records of the bearing cases are filled over the combinations
// and variants (bearing/bearing_driver).
enum class CaseSlotRule {
  kNone,
  kGlobal,            // first variant of each combination, the lowest of variant 4
  kFirstOfEach,       // first stored variant per combination
  kLowestOverAll,     // the lowest over every combination (DIN 1054:2005 with 1979 factors)
  kFirstWithLevel,    // first stored, and the variant with level ground
};

struct BearingMethodTraits {
  // Who the method is.
  int number = 0;                 // 1..9 as the task stores it, 0 for "no method"
  const char* standard = "";      // the standard and edition it follows (no code reads it)
  const char* listEntry = "";     // its entry in the method list of the checks page

  // The safety concept: the factor set, and how results are told.
  BearingCode code = BearingCode::kGlobal;  // partial-safety code (checks page lists, defaults)
  int factorSet = -1;             // its factor set in wall/partial_safety, -1 for "no method"
  BearingFactorForm factors = BearingFactorForm::kNone;  // bearing/bearing_factors
  // The bearing result is a global safety R / E, passing at 1 or more
  // (bearing legend, results page, report, results line, joint sliding).
  bool globalSafety = false;
  // The bearing result is a utilisation E / R, passing at 1 or less; the
  // partial factors of the design situation are in force.
  bool partialFactors = false;
  // phi and c are divided by their partial factors before the bearing
  // factors and the pressure are formed and put back after; the case record
  // keeps the design values (bearing_factors, bearing_resistance, bearing_cases).
  bool designSoilStrength = false;
  // The base load enters the check as design actions, the resistance is
  // divided by its factor, and the earth resistance in front counts against
  // sliding and is noted in the report (DIN 1054).
  bool designActionsOnBase = false;
  // The actions carry partial factors (DIN 1054, EC 7); under ON B 4435-2
  // the factors are on the soil alone. The report marks the design load (d)
  // and lists the design resistance.
  bool factorsOnActions = false;
  // A national partial-factor code of before EC 7 (ON B 4435-2,
  // DIN 1054:2005): the report names its load case. Or EN 1997-1 with a
  // national annex (EC 7): the report names its design situation.
  bool nationalPartialCode = false;
  bool eurocode7 = false;
  // One of the current codes; the input check warns of a task with an older
  // method.
  bool current = false;

  // Sliding in the base (bearing_resistance; report, results page, line).
  // The base friction angle is the friction angle of the soil below the base
  // (the word is held at 89 degrees while the check runs; the entry is hidden).
  bool frictionFromSoilBelowBase = false;
  // The entered base friction angle counts: its entry is shown, the listings
  // print it.
  bool baseFrictionEntry = false;
  SlidingCheck sliding = SlidingCheck::kNone;
  bool slidingAsUtilisation = false;  // sliding told as utilisation (base and joints)
  bool slidingAsSafety = false;       // sliding told as safety (base and joints)
  // The sliding check counts the earth resistance in front, reduced by the
  // entered factor ("Beiwert Erdwiderstand"): the entry is shown and listed.
  bool passiveReductionInSliding = false;
  // The results page labels a second sliding value (the two safeties, or
  // the two utilisations with design soil values).
  bool secondSlidingLabel = false;
  // The overturning of the joints is told as a utilisation (the base-plane
  // check), not as a safety.
  bool overturningAsUtilisation = false;

  // The bearing resistance (bearing_resistance, bearing_driver).
  BearingPressureForm pressure = BearingPressureForm::kNone;
  BearingValueForm bearingValue = BearingValueForm::kDesignNormal;
  CaseSlotRule caseSlots = CaseSlotRule::kNone;
  // The utilisation is formed with the design resultant |Td, Nd|, not its
  // normal force alone (legend, report, results line).
  bool utilisationOfResultant = false;

  // The report's bearing section (report/bearing_*).
  // phi, c, the pressure and the resistance are printed as design values in
  // braces (ON B 4435-2 alone, which factors the soil only).
  bool designValuesBraced = false;
  // The load-inclination row of the factor table also for a negative
  // inclination, the base-inclination row also for a negative one.
  bool negativeLoadInclinationRow = false;
  bool negativeBaseInclinationRow = false;
  // The value kind of the earth resistance in front: ' ' none, 'd' design
  // values, 'k' characteristic values (divided back by the permanent factor).
  char earthResistanceKind = ' ';

  // The foundation base and the failure body (bearing/effective_base,
  // failure_body, failure_soil).
  // The inclined base is taken level at its lower edge.
  bool baseTakenLevel = false;
  // The load inclination takes the cohesion into account
  // (delta_c = atan(H / (V + A c / tan phi))), and a load inclined against
  // the base's slope (delta < 0) stops the check (message 1035).
  bool cohesionInLoadInclination = false;
  // The active wedge's tip from the wedge angle theta (the older closed
  // forms); the others build it from the effective width.
  bool wedgeTipFromTheta = false;
  // The exit length of the log spiral in its plain form
  // 2 r0 e^(theta tan phi) cos(45 - phi/2); the others follow the ground's
  // and the base's inclination.
  bool plainSpiralExit = false;
  // phi of the body averaged as tan phi weighted by slip length
  // (DIN 4017:1979), or weighted by slip length and normal force
  // (ON B 4435-2); otherwise phi itself by slip length.
  bool phiAveragedAsTangent = false;
  bool phiWeightedByNormalForce = false;
  // The averaged phi settles within 0.1 % (instead of 3 %).
  bool finePhiTolerance = false;
  // phi above 42.5 degrees under a level base and ground stops the check.
  bool phiLimitOnLevelGround = false;
  // A ground steeper than phi beside the body is allowed (the DIN 4017:2006
  // rules); the others stop with message 1042.
  bool groundSteeperThanPhiAllowed = false;
  // The body reaches at most 2 b' below the ground (DIN 4017:2006).
  bool depthLimitTwiceWidth = false;
  // The factors are read from tables that end at 35 degrees of base and of
  // ground inclination and at 40 degrees of load inclination and of the
  // averaged phi: an angle beyond them stops the check (Pregl's tables).
  bool anglesWithinFactorTables = false;
  // A sloping ground beside the base is replaced by a substitute slope; the
  // ground beside the base is checked for slopes steeper than its soil's phi.
  bool substituteSlope = false;
  bool groundBesideBaseChecked = false;
  // The variant with the ground level beside the base is run as well.
  bool levelGroundVariant = false;
  // The method's own driver: the ground in front replaced by a plane whose
  // limiting inclination is searched (bearing/method9).
  bool limitingTerrainInclination = false;
  // A ground deeper than four distances of the resultant is noted (message 1047).
  bool deepGroundNoted = false;
  // The falling ground in front is held to the body (ON B 4435-2): a drop
  // that ends above the body's lower limit (the exit point or the body's
  // depth below the base edge) is noted (message 1059), and so is a drop
  // farther from the base than a third of the body's length (message 1053).
  bool dropInFrontNoted = false;
  // In the second combination the variable loads are left out: its picture
  // draws none, the report captions its lines "without variable loads".
  bool secondCombinationWithoutVariable = false;

  // Overturning (report, results page, results line).
  // Told by the eccentricity classes, or by the method's own lines (the
  // eccentricity of the permanent and of all loads in the design situation).
  bool eccentricityClasses = false;
  bool ownEccentricityLines = false;
  // The earth resistance acts horizontally along the base, and an inclined
  // base is also checked for sliding and overturning in the horizontal plane
  // through its lower edge.
  bool basePlaneChecks = false;
  // The eccentricity class at the characteristic resultant (the EC 7
  // methods); the others take the design resultant.
  bool eccentricityOfCharacteristicLoad = false;

  // The report and listing texts of the method (text records).
  int codeNoteRecord = 0;        // the code's own line before the method, 0 for none
  int methodNameRecord = 0;      // its name in the sentence that says what the check follows
  int methodHeadingRecord = 0;   // heading of the method section of the report
  int columnHeadsRecord = 0;     // column heads of its factor table
  int situationListRecord = 0;   // first record of the design-situation names, 0 for none
  // Heads of the results summary over the sliding and the overturning in the
  // base: they name what the lines below them hold (a safety or a
  // utilisation of sliding; the eccentricity, with method 8 the utilisation
  // of the moments).
  int slidingSummaryHeadRecord = 0;
  int overturningSummaryHeadRecord = 0;

  // The checks page (input/settings).
  // The pair of factors on the shear parameters is offered (the others offer
  // the five factors of actions and resistances, or none).
  bool shearFactorPair = false;
  const char* factorHelp = nullptr;  // help key of the factor entries, nullptr for none
};

// The row of bearing method `method`; the row "no method" for a number
// outside 1..bearingMethodCount().
const BearingMethodTraits& bearingMethodTraits(int method);
// How many methods the table holds; they are numbered 1 to this count, in
// the order of the method list.
int bearingMethodCount();
// Two codes that are no method but have factor sets of their own, the sets
// 5 and 6 of wall/partial_safety, which give no factor. They lie below zero:
// the method list numbers its methods by position from 1, so no method, of
// today or added later, can ever answer to them.
constexpr int kUnofferedBearingCode1 = -10;
constexpr int kUnofferedBearingCode2 = -11;

// The factor set of a code: a method's is its row's factorSet, the two
// unoffered codes have theirs, any other number has none (-1).
int bearingFactorSetOfCode(int code);
// The row of the task's method, CalcOptions.bearingMethod.
const BearingMethodTraits& chosenBearingMethod();
// The entries of the method list of the checks page, "a|b|..." in the order
// of the method numbers (entry n is method n), joined from the rows'
// listEntry at compile time.
const char* bearingMethodListEntries();
