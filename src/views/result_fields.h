// How a value of a check is written into a field of the results page, the
// batch page and the batch results line (the values and verdicts themselves:
// verdicts/check_verdicts.h).
#pragma once

#include <string>

// A field of a results page or of the batch line: seven columns for the
// value, three blanks.
constexpr int kResultFieldWidth = 10;
constexpr int kResultValueWidth = 7;

// The value of a slip circle whose iteration did not converge.
inline constexpr char kNotConvergedText[] = "n.konv.";

// Fixed-point value in seven columns with `decimals` decimals, then three
// blanks (ten characters). A value that does not fit, and one that is not
// finite (an unbounded utilisation), is seven asterisks.
std::string resultField(float value, int decimals);
// "n.konv." and three blanks.
std::string notConvergedField();
