#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Methods = std::set<int>;

// The methods 0..11 whose row has the trait.
template <typename Trait>
Methods bearingWith(Trait has) {
  Methods m;
  for (int n = 0; n <= 11; ++n)
    if (has(bearingMethodTraits(n))) m.insert(n);
  return m;
}

template <typename Trait>
Methods slopeWith(Trait has) {
  Methods m;
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, kSlopePhaseCodeEc7Germany})
    if (has(slopeMethodTraits(n))) m.insert(n);
  return m;
}

}  // namespace

// The groups of bearing methods that the code told apart by number before it
// asked the table, each as the list the code compared with: the table gives
// every trait to the same methods, so no result changes.
TEST(BearingMethodTraits, EachTraitHoldsForTheMethodsTheCodeNamedBefore) {
  using T = const BearingMethodTraits&;
  struct Case {
    const char* trait;
    Methods got, expected;
  };
  const Case cases[] = {
      {"globalSafety", bearingWith([](T t) { return t.globalSafety; }), {1, 2, 3}},
      {"partialFactors", bearingWith([](T t) { return t.partialFactors; }), {4, 5, 6, 7, 8, 9}},
      {"designSoilStrength", bearingWith([](T t) { return t.designSoilStrength; }), {4, 7}},
      {"designActionsOnBase", bearingWith([](T t) { return t.designActionsOnBase; }), {5, 6, 8}},
      {"factorsOnActions", bearingWith([](T t) { return t.factorsOnActions; }), {5, 6, 7, 8, 9}},
      {"nationalPartialCode", bearingWith([](T t) { return t.nationalPartialCode; }), {4, 5, 6}},
      {"eurocode7", bearingWith([](T t) { return t.eurocode7; }), {7, 8, 9}},
      {"current", bearingWith([](T t) { return t.current; }), {8, 9}},
      {"frictionFromSoilBelowBase", bearingWith([](T t) { return t.frictionFromSoilBelowBase; }), {4, 7, 9}},
      {"baseFrictionEntry", bearingWith([](T t) { return t.baseFrictionEntry; }), {1, 2, 3, 5, 6, 8}},
      {"slidingAsUtilisation", bearingWith([](T t) { return t.slidingAsUtilisation; }), {5, 6, 7, 8, 9}},
      {"slidingAsSafety", bearingWith([](T t) { return t.slidingAsSafety; }), {1, 2, 3, 4}},
      {"passiveReductionInSliding", bearingWith([](T t) { return t.passiveReductionInSliding; }), {5, 6, 7, 8, 9}},
      {"secondSlidingLabel", bearingWith([](T t) { return t.secondSlidingLabel; }), {4, 7}},
      {"overturningAsUtilisation", bearingWith([](T t) { return t.overturningAsUtilisation; }), {8}},
      {"utilisationOfResultant", bearingWith([](T t) { return t.utilisationOfResultant; }), {4}},
      {"designValuesBraced", bearingWith([](T t) { return t.designValuesBraced; }), {4}},
      {"negativeLoadInclinationRow", bearingWith([](T t) { return t.negativeLoadInclinationRow; }), {4, 6, 7, 8, 9}},
      {"negativeBaseInclinationRow", bearingWith([](T t) { return t.negativeBaseInclinationRow; }), {4, 7, 8, 9}},
      {"baseTakenLevel", bearingWith([](T t) { return t.baseTakenLevel; }), {1}},
      {"cohesionInLoadInclination", bearingWith([](T t) { return t.cohesionInLoadInclination; }), {1, 2, 3, 5}},
      {"wedgeTipFromTheta", bearingWith([](T t) { return t.wedgeTipFromTheta; }), {1, 2}},
      {"plainSpiralExit", bearingWith([](T t) { return t.plainSpiralExit; }), {1, 2, 5}},
      {"phiAveragedAsTangent", bearingWith([](T t) { return t.phiAveragedAsTangent; }), {2, 5}},
      {"phiWeightedByNormalForce", bearingWith([](T t) { return t.phiWeightedByNormalForce; }), {4, 7}},
      {"finePhiTolerance", bearingWith([](T t) { return t.finePhiTolerance; }), {4, 7, 8, 9}},
      {"phiLimitOnLevelGround", bearingWith([](T t) { return t.phiLimitOnLevelGround; }), {2, 5, 6}},
      {"groundSteeperThanPhiAllowed", bearingWith([](T t) { return t.groundSteeperThanPhiAllowed; }), {6, 8}},
      {"depthLimitTwiceWidth", bearingWith([](T t) { return t.depthLimitTwiceWidth; }), {6, 8}},
      {"anglesWithinFactorTables", bearingWith([](T t) { return t.anglesWithinFactorTables; }), {3}},
      {"substituteSlope", bearingWith([](T t) { return t.substituteSlope; }), {4, 6, 7, 8}},
      {"groundBesideBaseChecked", bearingWith([](T t) { return t.groundBesideBaseChecked; }), {4, 6, 7, 8, 9}},
      {"levelGroundVariant", bearingWith([](T t) { return t.levelGroundVariant; }), {6}},
      {"limitingTerrainInclination", bearingWith([](T t) { return t.limitingTerrainInclination; }), {9}},
      {"ownEccentricityLines", bearingWith([](T t) { return t.ownEccentricityLines; }), {9}},
      {"deepGroundNoted", bearingWith([](T t) { return t.deepGroundNoted; }), {5, 6, 8}},
      {"dropInFrontNoted", bearingWith([](T t) { return t.dropInFrontNoted; }), {4, 7}},
      {"secondCombinationWithoutVariable",
       bearingWith([](T t) { return t.secondCombinationWithoutVariable; }), {1, 2, 3, 4, 7}},
      {"eccentricityClasses", bearingWith([](T t) { return t.eccentricityClasses; }), {1, 2, 3, 4, 5, 6, 7, 8}},
      {"basePlaneChecks", bearingWith([](T t) { return t.basePlaneChecks; }), {8}},
      {"eccentricityOfCharacteristicLoad",
       bearingWith([](T t) { return t.eccentricityOfCharacteristicLoad; }), {7, 8, 9}},
      {"shearFactorPair", bearingWith([](T t) { return t.shearFactorPair; }), {4}},
      {"DIN 4017:1979 factors", bearingWith([](T t) { return t.factors == BearingFactorForm::kDin4017v1979; }),
       {2, 5}},
      {"ON B 4435-2 factors", bearingWith([](T t) { return t.factors == BearingFactorForm::kOnB4435; }), {4, 7}},
      {"DIN 4017:2006 factors", bearingWith([](T t) { return t.factors == BearingFactorForm::kDin4017v2006; }),
       {6, 8}},
      {"two sliding values", bearingWith([](T t) {
         return t.sliding == SlidingCheck::kTwoSafeties || t.sliding == SlidingCheck::kTwoUtilisations;
       }),
       {4, 7, 9}},
      {"EC 7 Austria", bearingWith([](T t) { return t.code == BearingCode::kEc7Austria; }), {7, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.trait;
}

// The factor set of each method as the partial factors read it, and the
// texts of the report: numbers outside 1..9 have neither.
TEST(BearingMethodTraits, FactorSetsAndReportTexts) {
  const int sets[] = {-1, 0, 0, 0, 1, 2, 2, 3, 4, 3, -1, -1};
  const int names[] = {0, 1009, 1010, 1011, 1012, 1013, 1014, 1012, 1022, 1017, 0, 0};
  const int headings[] = {0, 1200, 1201, 1202, 1203, 1201, 1204, 1203, 1204, 1205, 0, 0};
  const int heads[] = {0, 1152, 1153, 1152, 1154, 1155, 1155, 1152, 1155, 1152, 0, 0};
  for (int n = 0; n <= 11; ++n) {
    const BearingMethodTraits& t = bearingMethodTraits(n);
    EXPECT_EQ(t.factorSet, sets[n]) << n;
    if (n >= 1 && n <= 9) {
      EXPECT_EQ(static_cast<int>(t.code), t.factorSet) << n;
    }
    EXPECT_EQ(t.methodNameRecord, names[n]) << n;
    EXPECT_EQ(t.methodHeadingRecord, headings[n]) << n;
    EXPECT_EQ(t.columnHeadsRecord, heads[n]) << n;
    EXPECT_EQ(t.number, n >= 1 && n <= 9 ? n : 0) << n;
  }
}

// Every number a position of the method list can take, today's nine and any
// later one, answers to its own row or to none: the factor set of a code is
// then the row's, and no other code shadows it. The two unoffered codes lie
// below zero, where no position falls.
TEST(BearingMethodTraits, EveryListPositionAnswersOnlyToItsOwnRow) {
  int rows = 0;
  while (bearingMethodTraits(rows + 1).number == rows + 1) ++rows;
  EXPECT_EQ(rows, 9);
  EXPECT_EQ(bearingMethodCount(), rows) << "the count the tests' loops run to";
  for (int n = 1; n <= 999; ++n) {
    const BearingMethodTraits& row = bearingMethodTraits(n);
    EXPECT_EQ(row.number, n <= rows ? n : 0) << n;
    EXPECT_EQ(bearingFactorSetOfCode(n), row.factorSet) << n;
  }
  EXPECT_EQ(bearingFactorSetOfCode(0), -1);
  EXPECT_LT(kUnofferedBearingCode1, 0);
  EXPECT_LT(kUnofferedBearingCode2, 0);
  EXPECT_EQ(bearingMethodTraits(kUnofferedBearingCode1).number, 0);
  EXPECT_EQ(bearingMethodTraits(kUnofferedBearingCode2).number, 0);
  EXPECT_EQ(bearingFactorSetOfCode(kUnofferedBearingCode1), 5);
  EXPECT_EQ(bearingFactorSetOfCode(kUnofferedBearingCode2), 6);
}

// The slope methods; method 4 runs in the slope phase under a phase code of
// its own and reads the same row there. No phase code is a number a position
// of the list can take.
TEST(SlopeMethodTraits, EachTraitHoldsForTheMethodsTheCodeNamedBefore) {
  using T = const SlopeMethodTraits&;
  EXPECT_EQ(slopeWith([](T t) { return t.globalSafety; }), (Methods{1}));
  EXPECT_EQ(slopeWith([](T t) { return t.partialFactors; }), (Methods{2, 3, 4, kSlopePhaseCodeEc7Germany}));
  EXPECT_EQ(slopeWith([](T t) { return t.loadCaseList; }), (Methods{2}));
  EXPECT_EQ(slopeWith([](T t) { return t.designSituationList; }), (Methods{3, 4, kSlopePhaseCodeEc7Germany}));
  EXPECT_EQ(slopeWith([](T t) { return t.consequenceClass; }), (Methods{3}));
  EXPECT_EQ(slopeWith([](T t) { return t.current; }), (Methods{3, 4, kSlopePhaseCodeEc7Germany}));
  EXPECT_EQ(slopeWith([](T t) { return t.closedFormEndWedges; }), (Methods{2, 4, kSlopePhaseCodeEc7Germany}));
  EXPECT_EQ(slopeWith([](T t) { return t.tensionAngleFromForce; }), (Methods{3, 4, kSlopePhaseCodeEc7Germany}));
  EXPECT_EQ(slopeWith([](T t) { return t.unfavourableBySums; }), (Methods{3}));
  EXPECT_EQ(slopeWith([](T t) { return t.valuesUnmarked; }), (Methods{1, 4, kSlopePhaseCodeEc7Germany}));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(slopeMethodTraits(n).factorSet, n);
  EXPECT_EQ(slopeMethodTraits(4).numberInPhase, kSlopePhaseCodeEc7Germany);
  EXPECT_EQ(&slopeMethodTraits(kSlopePhaseCodeEc7Germany), &slopeMethodTraits(4));
  EXPECT_EQ(slopeMethodTraits(0).number, 0);
  EXPECT_EQ(slopeMethodTraits(5).number, 0);
  for (int n = 1; n <= 999; ++n) {
    const SlopeMethodTraits& row = slopeMethodTraits(n);
    EXPECT_EQ(row.number, n <= 4 ? n : 0) << n;
    EXPECT_TRUE(row.numberInPhase == n || row.numberInPhase < 0 || row.number == 0) << n;
    EXPECT_EQ(&slopeMethodTraits(row.numberInPhase), &row) << n;
  }
}

// The method lists of the checks page come from the rows: entry n is the
// listEntry of method n, and the lists read as the page has always shown them.
// The slope method's name in the input listing is its row's text record.
TEST(MethodLists, JoinedFromTheRowsInNumberOrder) {
  EXPECT_STREQ(bearingMethodListEntries(),
               "Global, ON B 4432|Global, DIN 4017(1979)|Global, Pregl|Teils., ON B 4435-2|"
               "Teils., DIN 4017(1979), 1054(2005)|Teils., DIN 4017(2006), 1054(2005)|Teils., EC 7 (A, ON B 4435-2)|"
               "Teils., EC 7 (D, DIN 1054:2021.04)|Teils., EC 7 (A, ON B 1997-1-2)");
  EXPECT_STREQ(slopeMethodListEntries(),
               "global, klass. Methode (Bishop)|Teils., DIN 4084, 1054(2005)|Teils., EC 7 (A)|Teils., EC 7 (D)");
  std::string joined;
  for (int n = 1; n <= bearingMethodCount(); ++n)
    joined += std::string(n > 1 ? "|" : "") + bearingMethodTraits(n).listEntry;
  EXPECT_EQ(joined, bearingMethodListEntries());
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(slopeMethodTraits(n).methodNameRecord, 4032 + n) << n;
  EXPECT_EQ(slopeMethodTraits(0).methodNameRecord, 0);
}
