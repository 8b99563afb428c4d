// Fixture of the check that every file compiles alone (first.cpp says what
// the fixture holds): a file that includes what it uses but takes a constant
// private to first.cpp, which the batch shows it.
#include "heights.h"

float fourthRowHeight() { return heightOfRow(4) + kFirstRowGap; }
