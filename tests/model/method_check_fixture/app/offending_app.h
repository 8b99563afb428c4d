/* Tells whether the chosen bearing method is number 9 by comparing directly. */
inline bool appOffends() { return CalcOptions.bearingMethod == 9; }
