// Asking the traits, and other comparisons near the word "method", pass.
inline void harmless(int method, int k, int bodies) {
  if (chosenBearingMethod().partialFactors) k = 1;
  if (bearingMethodTraits(method).code == BearingCode::kEc7Germany) k = 2;
  switch (chosenBearingMethod().sliding) {
    default: break;
  }
  if (method == kResistancePassive) k = 3;
  if (k <= kMethodFourPair) k = 4;
  if (++bodies <= kMethod9PassLimit) k = 5;
  const int number = CalcOptions.bearingMethod;
  // Whether a number has a row at all, and numbers of other things.
  if (chosenBearingMethod().number == 0) k = 6;
  if (method.number != 0) k = 7;
  if (font.number == number) k = 8;
  if (page.number > bodies) k = 9;
}
