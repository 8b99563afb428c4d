#include "slope/slope_factors.h"

#include "model/records/calc_options.h"
#include "wall/partial_safety.h"

int slopeCodeClass() {
  const int m = CalcParameters.slopeMethod;
  return m == 7 ? 4 : m;
}

void slopeFactorSetUp() {
  const int m = slopeCodeClass();
  int selector1 = 0;
  int selector2 = 0;
  if (m == 2) {
    selector1 = CalcOptions.slopeLoadCase;
  } else if (m == 3) {
    selector1 = CalcOptions.slopeDesignSituation;
    selector2 = CalcOptions.consequenceClass;
  } else if (m == 4) {
    selector1 = CalcOptions.slopeDesignSituation;
    CalcOptions.slopeLoadCase = selector1;
  }
  setPartialSafetyFactors(kFactorSlope, kFactorModeWorking, m, selector1, selector2);
}
