// What each slope method (CalcParameters.slopeMethod, the method list of the
// slope page) stands for: one row per method in slope_methods.cpp. Code that
// behaves differently by method asks its row by the trait's name and never
// compares the method's number.
//
// While the slope phase runs, the stored method is held under its number in
// the phase (numberInPhase; report/calculation_run sets and restores it): the
// method's own number, or for method 4 a phase code of its own. A phase code
// lies below zero, where no position of the method list (which numbers the
// methods from 1) can ever fall, and reads the same row as the method's
// number. A number outside the table reads the row "no method": every trait
// false or empty.
//
// The traits and where they matter:
//   listEntry           the method's entry in the method list of the checks
//                       page, which is built from the rows in their order
//                       (slopeMethodListEntries)
//   methodNameRecord    text record naming the method in the input listing,
//                       after the heading kTextSlopeMethodBase
//   factorSet           the slope factor set of setPartialSafetyFactors
//                       (wall/partial_safety), 0 for "no method"
//   globalSafety        the slip circle's result is a global safety eta
//                       (passes at 1 or more), every partial factor 1: slope
//                       phase, figures, results page, report, results line
//   partialFactors      the result is a utilisation 1 / eta (passes at 1 or
//                       less); the partial factors are entered, listed and
//                       read back with the task
//   loadCaseList        the factors follow a load case ("Lastfallklasse",
//                       CalcOptions.slopeLoadCase)
//   designSituationList the factors follow a design situation
//                       (CalcOptions.slopeDesignSituation)
//   consequenceClass    and a consequence class ("CC 1".."CC 3")
//   annex               the national annex of EN 1997-1 the method follows,
//                       which names its design situations
//   current             the method is one of the current codes; a task with an
//                       older method is warned about (input check)
//   closedFormEndWedges the earth pressure coefficient of the end wedges in
//                       closed form (not from the slip plane)
//   tensionAngleFromForce a tension element's angle from its own force
//                       (atan(-V / H)), not from its distance to the centre
//   unfavourableBySums  the permanent action counts as unfavourable by the
//                       sums of the last pass (EC 7 Austria)
//   valuesUnmarked      the report leaves the slope's values unmarked by the
//                       value kinds (k) and (d) (report/report_writer)
//   situationNamesRecord first of the text records naming the design
//                       situations (0 for none)
//   factorHelp, situationHelp help keys of the factor and situation widgets
#pragma once

enum class SlopeAnnex { kNone, kAustria, kGermany };

// The phase code of method 4 ("Teils., EC 7 (D)"), the code 7 of the slope
// phase, kept below zero (see above).
constexpr int kSlopePhaseCodeEc7Germany = -7;

struct SlopeMethodTraits {
  int number = 0;          // 1..4, 0 for "no method"
  int numberInPhase = 0;   // the number while the slope phase runs: number, or a code below 0
  const char* listEntry = "";
  int methodNameRecord = 0;
  int factorSet = 0;
  bool globalSafety = false;
  bool partialFactors = false;
  bool loadCaseList = false;
  bool designSituationList = false;
  bool consequenceClass = false;
  SlopeAnnex annex = SlopeAnnex::kNone;
  bool current = false;
  bool closedFormEndWedges = false;
  bool tensionAngleFromForce = false;
  bool unfavourableBySums = false;
  bool valuesUnmarked = false;
  int situationNamesRecord = 0;
  const char* factorHelp = nullptr;
  const char* situationHelp = nullptr;
};

// The row of slope method `method` (its stored number or its number in the
// slope phase); the row "no method" for any other number.
const SlopeMethodTraits& slopeMethodTraits(int method);
// How many methods the table holds; they are numbered 1 to this count, in
// the order of the method list.
int slopeMethodCount();
// The row of the task's method, CalcParameters.slopeMethod.
const SlopeMethodTraits& chosenSlopeMethod();
// The entries of the method list, "a|b|..." in the order of the method
// numbers (entry n is method n).
const char* slopeMethodListEntries();
