// Fixture of the check that every file compiles alone (first.cpp says what
// the fixture holds): a file that includes what it uses.
#include "heights.h"

float thirdRowHeight() { return heightOfRow(4); }
