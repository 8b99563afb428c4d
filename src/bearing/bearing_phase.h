// The bearing phase of a calculation run. Design situation 1 checks the
// foundation: the input is prepared from the wall checks, the driver of the
// method runs (the method with limitingTerrainInclination has its own), and
// the option words are put back.
// Design situations 2 and 3 check the joints between element rows instead:
// the joint above row 1 (result sets 3 and 4) and above row 2 (sets 5 and 6)
// against overturning (restoring over overturning moment about the joint's
// front edge) and sliding (friction resistance over driving force, with the
// partial factors of the method under partialFactors), from the resultants the
// wall checks kept. Both joint checks are rigid-body statics with the joint's
// friction coefficient; only the partial factors come from the method's
// standard (DIN 1054, EN 1997-1 with its national annex, ONORM B 4435-2).
// Both look at the air side: a joint whose horizontal force points to the
// earth side, or whose force along the (inclined) joint does, is not
// examined (it is pressed against the soil behind the wall), which every
// output says instead of showing a value.
// Forces kN/m, moments kNm/m, ratios dimensionless.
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
  // Group B (the codes with factorsOnActions).
  Arr2<float, 2, 3, 1, 2> slidingResistance;  // design sliding resistance t
  Arr2<float, 2, 3, 1, 2> drivingForce;       // design driving force Td
  // 1 where the overturning values of the set were computed in this run.
  Arr2<int, 2, 3, 1, 2> overturningComputed;
  // Not 0 where the set's joint was not examined because its force points
  // to the earth side: kJointPushedTowardsEarth (H < 0, or H not a number)
  // or kJointSlidesTowardsEarth (H >= 0, but the force along the inclined
  // joint, T, points to the earth side). All its values above are then 0
  // and are no result.
  Arr2<int, 2, 3, 1, 2> towardsEarth;
  // 1 where the force along the set's joint (or the design driving force)
  // vanishes: slidingRatio then holds only the marker 99.9, which is no
  // result; 0 where it holds the joint's ratio.
  Arr2<int, 2, 3, 1, 2> noSlidingLoad;
};

extern ElementJointChecksRecord ElementJointChecks;

// The variants of ElementJointChecks (the second index).
constexpr int kJointWithoutVariableLoads = 1;
constexpr int kJointWithVariableLoads = 2;

// What ElementJointChecks.towardsEarth holds for a joint not examined.
constexpr int kJointPushedTowardsEarth = 1;
constexpr int kJointSlidesTowardsEarth = 2;

// An overturning ratio of this or more stands for a joint without an
// overturning moment worth the name.
constexpr float kUnboundedOverturning = 99.9f;

// True when an overturning ratio is a result: above 0 and below
// kUnboundedOverturning (not a number is none). Every output asks this
// before it shows a joint's overturning.
bool jointOverturningFound(float ratio);

// Clears the joint-check values (a run shows no value of an earlier run).
void clearElementJointChecks();

// The phase of design situation 1, 2 or 3; button is handed on to the step
// pause of the check. Errors are left in the program state word.
void runBearingCapacityPhase(const int& situation, const int& button);

// Overturning and sliding of the element-row joint of result set 3..6 from
// FoundationLoad fields 1 to 4 (the set's resultant). A resultant whose
// horizontal force is not 0 or more, or whose force along the joint points
// to the earth side (T below -1e-5 kN/m), leaves the values 0 and sets
// towardsEarth. The design driving force of a set with the variable loads
// is gamma_G times the force along the joint of the wall check's pass of
// the design actions where it ran (DesignActionPass), else gamma_G R +
// gamma_Q (R - R_permanent) along the joint. Another set changes nothing.
void checkElementRowJoint(const int& set);
