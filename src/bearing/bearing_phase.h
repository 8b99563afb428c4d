// The bearing phase of the calculation run: for design situation 1 the
// bearing-capacity check of the foundation (methods 1 to 8, or method 9),
// with its input prepared and the option words put back afterwards; for
// design situations 2 and 3 the overturning and sliding checks of the joint
// over element row 1 (result sets 3 and 4) and over row 2 (sets 5 and 6)
// from the resultants that the wall checks kept for those sets.
#pragma once

#include "kit/base/offset_array.h"

// Joint-check values of design situations 2 and 3, each per variant (1
// without the variable loads: sets 3 and 5; 2 with them: sets 4 and 6).
struct ElementJointChecksRecord {
  // Group A.
  Arr2<float, 2, 3, 1, 2> restoringMoment;   // b N, kNm/m
  Arr2<float, 2, 3, 1, 2> overturningMoment; // z T, kNm/m
  Arr2<float, 2, 3, 1, 2> overturningRatio;  // restoring / overturning
  Arr2<float, 2, 3, 1, 2> slidingRatio;
  // Group B (methods 5 to 9).
  Arr2<float, 2, 3, 1, 2> slidingResistance;  // design sliding resistance t
  Arr2<float, 2, 3, 1, 2> drivingForce;       // design driving force Td
  // 1 where the overturning values of the set were computed in this run.
  Arr2<int, 2, 3, 1, 2> overturningComputed;
};

extern ElementJointChecksRecord ElementJointChecks;

// Clears the joint-check values (a run shows no value of an earlier run).
void clearElementJointChecks();

// The phase of design situation 1, 2 or 3; button is handed on to the step
// pause of the check. Errors are left in the program state word.
void runBearingCapacityPhase(const int& situation, const int& button);

// Overturning and sliding of the element-row joint of result set 3..6 from
// FoundationLoad fields 1 to 4 (the set's resultant). Another set changes
// nothing.
void checkElementRowJoint(const int& set);
