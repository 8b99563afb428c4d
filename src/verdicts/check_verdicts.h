// The verdicts of a completed calculation: the values its checks show,
// whether a check passes, and which case decides it (with or without the
// variable loads, the second failure body). The results page, the batch page,
// the batch results line and the report print them; none of them decides
// anything of its own. Every routine reads the result records as the
// calculation left them and changes nothing.
//
// Readers: BearingCases records 1 (all loads), 2 (a second failure body) and
// 3 (the permanent loads), FoundationLoad, FoundationBase,
// ElementJointChecks (joint 2: foundation and element row 1; joint 3: element
// rows 1 and 2; the values with the variable loads), SettlementResults,
// SlopeResults, CalcOptions, CalcParameters and WallModel.
#pragma once

#include <string>

struct SlipMinimumRecord;
struct BearingCaseRecord;

// Joints of the joint values (the first index of ElementJointChecks).
constexpr int kFoundationJoint = 2;
constexpr int kRowJoint12 = 3;

// Whether a check fails on its value, the one rule every printer asks (the
// report's failure marks, the summary, the results page). The value is
// dimensionless: a safety (resistance over action) fails below 1.0, a
// utilisation (design action over design resistance) fails above 1.0; 1.0
// itself passes (DIN 1054 / EN 1997-1, E_d <= R_d). A value that is not
// finite (NaN, an infinite utilisation or safety) never passes. Reads and
// writes no record.
enum class CheckValueKind { kSafety, kUtilisation };
bool checkValueFails(CheckValueKind kind, float value);
bool safetyFails(float value);
bool utilisationFails(float value);

// Bearing capacity as a user reads it: the global safety (globalSafety) or
// the utilisation (partialFactors) of the governing case, from
// bearingResultValue.
float shownBearingValue();
// The same for the case of the permanent loads (read by the eccentricity
// lines of ownEccentricityLines).
float shownPermanentBearingValue();
// True when the bearing method gives a utilisation (partialFactors).
bool bearingAsUtilisation();

// Sliding in the base and its second value (record 1, S2 and S4).
float baseSlidingValue();
float baseSlidingSecondValue();
// Sliding in the base as one value, the one that decides the check as the
// report's sliding section prints it from record 1: the smaller safety of
// the two safeties, the larger utilisation of the two utilisations (S2 with
// the full, S4 with two thirds of the base friction angle) and of the
// utilisation in the horizontal plane through the lower edge of an inclined
// base (M2, where the method checks it); an unbounded utilisation (infinity)
// where the report says that the sliding resistance is negative and sliding
// is not verified (S1 < 0). The results line (field 3), the batch page and
// the summary show it; the results page shows both values of the methods
// with two.
float governingBaseSliding();
// True when case `r` of an inclined base whose front edge lies higher has
// its check in the horizontal plane through the lower edge (method with
// basePlaneChecks): beside sliding along the base wherever the base is
// loaded along it, and on its own where the plane carries a horizontal
// force (M3, the design H, at least kVanishingBaseTangential kN/m) while
// the force along the base does not point to the air side. Reads the
// record, FoundationBase and the chosen method.
bool lowerEdgePlaneChecked(const BearingCaseRecord& r);

// The settlement of the left and right foundation edge (m): the variant with
// the variable loads when the settlement phase computed it
// (settlementWithVariableLoads), else the variant without them.
void shownSettlement(float& left, float& right);

// True when the joint was examined: its horizontal force with the variable
// loads, and its force along the joint, point to the air side or are 0. A
// joint pressed towards the earth side (ElementJointChecks.towardsEarth) has no sliding or overturning value:
// the line writes 0.00 in its fields, the summary shows "-", the page the
// labels with "nicht berechnet" and the report says why.
bool jointExamined(int joint);
// Sliding of a joint: the safety itself, or with slidingAsUtilisation its
// reciprocal, a utilisation (infinite for a safety of 0), or 0 when the joint
// carries no sliding load (ElementJointChecks.noSlidingLoad 1: its ratio is
// the marker 99.9).
float shownJointSliding(int joint);

// ---- the case that decides a check ----
//
// The wall checks run every situation without and with the variable loads,
// and the checks of the base and of the joints take both. A favourable
// variable load is not to be counted on: a check fails when either case
// fails, so the results line, the batch page and the summary show the value
// of the case that decides it (the least safe: the smaller safety, the
// larger utilisation, the eccentricity nearer its kern limit), and the
// summary says when that is the case without the variable loads. Only the
// cases the report lists count: the case without them where the report
// repeats it (the switch "veränd. Lasten berücksichtigen" on, a load flagged
// variable, no noise barrier; for the checks of the base where the sliding,
// eccentricity and bearing sections print the case record 3). On a tie the
// case with the variable loads stands. A case that has no value (a joint not
// examined or without sliding load, a base without sliding load) gives way
// to the other one; with none the check has no value ("-").
struct DecidingValue {
  bool exists = false;           // a value to show
  float value = 0.0f;            // as shown: safety, utilisation or e (m)
  bool withoutVariable = false;  // the case without the variable loads decides
  bool secondBody = false;       // the bearing check's second failure body decides
};

// The words after (batch summary) or under (results page, report's summary
// chapter) a value that names the case deciding it, UTF-8: "(ohne
// veränderliche Lasten)", "(zweiter Bruchkörper)" (the words of the report's
// line of that body), both in one bracket, or nothing where the governing
// case with the variable loads decides.
std::string decidingCaseNote(const DecidingValue& d);

// Bearing capacity: the governing case (record 1), the second failure body
// (record 2: the body on the ground in front at its true height, less safe
// than the governing case's, where the report's bearing section prints its
// line "Ausnutzung/Sicherheit zweiter Bruchkörper" and marks it failed as
// any other) and the case without the variable loads (record 3) as the
// report's bearing section prints them; the least safe decides.
DecidingValue decidingBearing();
// The second failure body where the report prints it (secondBodyShown) and
// its value as printed there: the global safety, or the design action over
// the design resistance of that body (turned to its load inclination where
// the method's bearing value is the normal force over the inclined
// resistance). Reads BearingCases records 1 and 2.
bool secondBodyShown();
float secondBodyValue();
// Sliding in the base (field 3): governingBaseSliding against the case
// without the variable loads as the sliding section prints it.
DecidingValue decidingBaseSliding();
// The eccentricity in the base (field 4): the case whose eccentricity lies
// nearer its kern limit (the second kern width, b/3, with all loads; the
// first, b/6, without the variable loads; method rows with
// ownEccentricityLines by the design situation); a case outside its limit
// decides over one within.
DecidingValue decidingEccentricity();

// Text records of the kern classes: "e (m)" + class 1 to 3 (+ 3 on the
// earth side) under eccentricityClasses, + class 0 to 3 under
// ownEccentricityLines.
constexpr int kEccentricityClassTexts = 1133;
constexpr int kKernClassTexts = 1260;

// Method 9 (ownEccentricityLines) marks its eccentricity lines by the kern
// class of the case (0 to 3: inside the core, outside the first kern width
// b/6, outside the second b/3, beyond the base) and the design situation
// (CalcOptions.designSituation, 1 to 3). Reads no record; the callers pass
// the class of BearingCases.record[1] or [3]. Source: DIN 1054 / EN 1997-1,
// no gaping joint under the permanent loads, gaping up to the centre under
// all loads; design situation 3 sets the bearing utilisation against
// kNineUtilisationTolerance instead of the kern limits.
enum class NineEccentricityCase {
  kAllLoads,           // all loads of a run with two combinations
  kPermanentLoads,     // the permanent loads of a run with two combinations
  kSingleCombination,  // the one combination of a run without variable loads
};
// The bearing utilisation (-) above which design situation 3 fails.
constexpr float kNineUtilisationTolerance = 1.005f;
// True when kern class `kernClass` fails for `c` in design situation
// `situation`: all loads outside b/3 in situations 1 and 2; the permanent
// loads outside b/6 in situation 1 and b/3 in situation 2; a single
// combination outside b/6 in situations 1 and 2. False in situation 3 (the
// utilisation decides there); any other situation counts as situation 1.
// A printer that marks the kern classes in some situations only keeps that
// condition beside the call.
bool nineKernClassFails(NineEccentricityCase c, int kernClass, int situation);
// True when a bearing utilisation (-) exceeds kNineUtilisationTolerance
// (design situation 3: the line "BS 3: Ausnutzung über 1,0").
bool nineUtilisationExceeded(float utilisation);

// Whether case record `k` (1: all loads, or the permanent loads where the
// run has no variable ones; 3: without the variable loads) lies outside its
// kern limit, as the report's section of the base marks its line (and its
// line "BS 3: Ausnutzung über 1,0"): under eccentricityClasses all loads
// outside the second kern width (b/3), the permanent loads alone outside
// the first (b/6), on either side of the base (a gaping joint is one
// whichever edge lifts); under ownEccentricityLines by the design
// situation (all loads b/3; the permanent loads b/6 in situation 1, b/3 in
// situation 2, a single combination b/6; situation 3 a bearing utilisation
// above 1.005). DIN 1054 / EN 1997-1: no gaping joint under the permanent
// loads, gaping up to the centre under all characteristic loads.
bool eccentricityOutsideLimit(int k);

// The eccentricity check of the case that decides it: its value and case
// (decidingEccentricity), the text record of its kern class and whether it
// lies outside its limit (eccentricityOutsideLimit). The summary, the
// results page and the report's summary chapter mark that case failed.
struct EccentricityVerdict {
  DecidingValue deciding;
  int record = 1;         // BearingCases record of that case (1 or 3)
  int classText = 0;      // text record of its kern class
  bool failed = false;    // outside its kern limit
};
EccentricityVerdict eccentricityVerdict();
// Sliding of a joint as the summary shows it (a safety, or with
// slidingAsUtilisation a utilisation, unbounded for a safety of 0).
DecidingValue decidingJointSliding(int joint);
// Overturning of a joint as the summary shows it (a safety, or with
// overturningAsUtilisation a utilisation).
DecidingValue decidingJointOverturning(int joint);
// The joint's fields of the results line (7 and 10, 8 and 11): the
// deciding value; without one the line's value of a joint without a result
// (a sliding safety without sliding load 99.90, else 0.00).
float jointSlidingField(int joint);
float jointOverturningField(int joint);

// Slope stability of situation 1 (the whole wall) or 2 (the foundation
// joint): the circle that decides it, of the least-safe circles of the
// passes with and without the variable loads (SlopeResults.slipMinimum and
// slipMinimumWithoutVariable) the less safe, as for every other check: the
// smaller safety F (globalSafety) or the larger utilisation 1/F; on a tie
// the one with the variable loads. A circle whose Bishop iteration did not
// converge has no safety to weigh and decides (it is shown as "n.konv.").
struct SlopeVerdict {
  DecidingValue deciding;                   // the value as printed
  const SlipMinimumRecord* circle = nullptr;  // the deciding circle
  bool notConverged = false;
};
SlopeVerdict slopeVerdict(int situation);

// Slope stability of situation 1 or 2 as the results line, the results
// page and the summary show it: whether the calculation kept a result for
// it, whether the deciding circle did not converge, and the deciding
// safety as printed (slopeVerdict).
bool slopeResultKept(int situation);
bool slopeResultNotConverged(int situation);
float shownSlopeResult(int situation);
// True when the slope method has globalSafety (failed below 1); the
// partial-factor methods give a utilisation, failed above 1.
bool slopeAsSafety();
// True when the kept circle's factor stands at the cap of the combination
// (kSafetyCap, 99.999): the safety is at least the cap, the utilisation at
// most its inverse, and the number is a bound, not the circle's value.
bool slopeResultCapped(int situation);
