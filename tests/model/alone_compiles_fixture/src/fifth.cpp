// Fixture of the check that every file compiles alone (first.cpp says what
// the fixture holds): the first file of its batch, which uses a constant the
// batch defines before it.
#include "heights.h"

float fifthRowHeight() { return heightOfRow(5) + kBatchLeadGap; }
