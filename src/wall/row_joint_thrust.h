// The joint between element rows 1 and 2 in the line of thrust of the whole
// wall and of the joint on the foundation. Those runs walk the wall back as
// the lower joints see it: over the soil resting on row 1 behind row 2 (a
// back drawn through the soil on the step, whose soil is not part of the
// rows above the joint) and with the overhang of a dry-stacked wall measured
// from row 1's back edge. The step that ends at the row joint therefore
// carried a resultant that no force in that joint is (by hand, generated
// wall 276: weight of rows 2-4 26.60 kN/m at x 12.74, their thrust H 5.04 /
// V 1.07 kN/m: the crossing at 12.687, where the table had 12.74). The
// joint's own check (situation 3) cuts the wall there and finds the forces
// on rows 2 up; its resultant is taken into the tables' step at that level.
// Plain statics (sum of forces and moments); units m, kN/m, kNm/m.
#pragma once

// Called at the end of situation 3's call with `variant` (0 or 1), in the
// wall frame, when that call found its joint's resultant (RunResults of the
// current set, set 5 or 6). Every recorded step of the same variant's sets
// of situations 1 and 2 (EarthPressureResults) whose foot lies at the row
// joint's level (within 2 mm) gets that resultant as its joint values: H,
// V, the crossing x and the moment about the joint's middle. In situation 1
// the earth resistance in front stays in the step's resultant where that
// run counted it there (joint_resultants.h). A resultant that is not
// finite or carries no vertical force is not taken. No messages; the state
// word is not touched.
void takeRowJointIntoThrustLines(int variant);
