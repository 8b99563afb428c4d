// The slip-circle work record (SlipCircleWork) under the short name W that
// the slope library's formulas use. One definition for every file of the
// library, which compile together in unity batches; only the library's own
// .cpp files include this header.
#pragma once

#include "slope/records/slip_circle_work.h"

inline SlipCircleWorkRecord& W = SlipCircleWork;
