// The method tables may tell the methods apart by number.
inline bool isFourOrSeven(int method) { return method == 4 || method == 7; }
