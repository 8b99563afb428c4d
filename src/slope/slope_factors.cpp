/*
 * Picks the selectors that the chosen slope method's traits call for from CalcOptions, then fills
 * the slope working factors from that method's factor set.
 */
#include "slope/slope_factors.h"

#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "wall/partial_safety.h"

void slopeFactorSetUp() {
  const SlopeMethodTraits& m = chosenSlopeMethod();
  int selector1 = 0;
  int selector2 = 0;
  if (m.loadCaseList) {
    selector1 = CalcOptions.slopeLoadCase;
  } else if (m.consequenceClass) {
    selector1 = CalcOptions.slopeDesignSituation;
    selector2 = CalcOptions.consequenceClass;
  } else if (m.designSituationList) {
    selector1 = CalcOptions.slopeDesignSituation;
    // The design situation is also copied into the load-case word.
    CalcOptions.slopeLoadCase = selector1;
  }
  setPartialSafetyFactors(kFactorSlope, kFactorModeWorking, m.factorSet, selector1, selector2);
}
