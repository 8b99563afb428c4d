/*
 * Holds one row of slope-method traits per method and looks a row up by its stored number or by a
 * negative phase code. A compile-time check keeps the rows in number order, and their list entries
 * are joined into the "a|b|..." text of the checks page's method list. chosenSlopeMethod passes
 * the task's CalcParameters.slopeMethod through the same lookup, so a number that matches no row
 * gets the "no method" row.
 */
#include "model/methods/slope_methods.h"

#include <iterator>

#include "model/methods/list_entries.h"
#include "model/records/calc_options.h"

namespace {

// The row returned when no row matches; every field keeps its default.
constexpr SlopeMethodTraits kSlopeMethodsNoMethod = {};

constexpr SlopeMethodTraits kSlopeMethodsMethods[] = {
    {.number = 1,
     .numberInPhase = 1,
     .listEntry = "global, klass. Methode (Bishop)",
     .methodNameRecord = 4033,
     .factorSet = 1,
     .globalSafety = true,
     .valuesUnmarked = true},
    {.number = 2,
     .numberInPhase = 2,
     .listEntry = "Teils., DIN 4084, 1054(2005)",
     .methodNameRecord = 4034,
     .factorSet = 2,
     .partialFactors = true,
     .loadCaseList = true,
     .closedFormEndWedges = true,
     .factorHelp = "[HELP PirkTS]"},
    {.number = 3,
     .numberInPhase = 3,
     .listEntry = "Teils., EC 7 (A)",
     .methodNameRecord = 4035,
     .factorSet = 3,
     .partialFactors = true,
     .designSituationList = true,
     .consequenceClass = true,
     .annex = SlopeAnnex::kAustria,
     .current = true,
     .tensionAngleFromForce = true,
     .unfavourableBySums = true,
     .situationNamesRecord = 1178,
     .factorHelp = "[HELP PirkEC7A]",
     .situationHelp = "[HELP PirkEC7A]"},
    {.number = 4,
     .numberInPhase = kSlopePhaseCodeEc7Germany,
     .listEntry = "Teils., EC 7 (D)",
     .methodNameRecord = 4036,
     .factorSet = 4,
     .partialFactors = true,
     .designSituationList = true,
     .annex = SlopeAnnex::kGermany,
     .current = true,
     .closedFormEndWedges = true,
     .tensionAngleFromForce = true,
     .valuesUnmarked = true,
     .situationNamesRecord = 1221,
     .factorHelp = "[HELP PirkEC7D]",
     .situationHelp = "[HELP PirkEC7D]"},
};

// A row added out of order fails the build, so entry n of the joined list and slopeMethodTraits(n)
// always name the same method.
static_assert(methodsInNumberOrder(kSlopeMethodsMethods), "entry n of the method list is method n");
// The size counts each entry's characters plus one, which covers the '|' separators and the
// closing NUL: entries "ab" and "c" give 3 + 2 = 5, that is "ab|c\0".
constexpr auto kSlopeMethodsListEntries = joinListEntries<listEntriesLength(kSlopeMethodsMethods)>(kSlopeMethodsMethods);

}  // namespace

// Stored numbers are matched first, so 3 gives the EC 7 (A) row. Only a negative argument is then
// compared with numberInPhase.
const SlopeMethodTraits& slopeMethodTraits(int method) {
  for (const SlopeMethodTraits& m : kSlopeMethodsMethods)
    if (m.number == method) return m;
  // A phase code is below zero: no stored number can be one.
  if (method < 0)
    for (const SlopeMethodTraits& m : kSlopeMethodsMethods)
      if (m.numberInPhase == method) return m;
  return kSlopeMethodsNoMethod;
}

// Equals the highest method number, because the static_assert keeps the rows numbered 1..N.
int slopeMethodCount() { return static_cast<int>(std::size(kSlopeMethodsMethods)); }

const SlopeMethodTraits& chosenSlopeMethod() { return slopeMethodTraits(CalcParameters.slopeMethod); }

const char* slopeMethodListEntries() { return kSlopeMethodsListEntries.data(); }
