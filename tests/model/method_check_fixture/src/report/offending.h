// Each line below compares a method's number: the check names every one.
inline void offending(int method, int other) {
  if (CalcOptions.bearingMethod >= 5) other = 1;
  if (method == 4 || method == 7) other = 2;
  if (3 < CalcParameters.slopeMethod) other = 3;
  if (method() <= 8) other = 4;
  if (CalcOptions.bearingMethod != kBearingMethodFour) other = 5;
  // A switch on the slope method's number counts, unlike a switch on a trait.
  switch (CalcParameters.slopeMethod) {
    default: break;
  }
  const int m = CalcOptions.bearingMethod;
  if (other == kOverturningUtilisationMethod) other = 6;
  if (chosenBearingMethod().number >= 10) other = 7;
  if (method.number == 8) other = 8;
  // A number field compared with a nonzero literal or a method constant counts for any object;
  // compared with zero or a variable, it passes.
  if (row.number != 4) other = 9;
  if (7 == traits.numberInPhase) other = 10;
  if (t.number == kBearingMethodEight) other = 11;
}
