// The line of thrust: at the foot of each wall-back step, all forces on the
// part of the wall above that level (its own weight and the foundation's,
// the earth pressure of the steps walked so far, loads resting on the wall,
// the soil on its steps, point loads on it, the earth resistance in front,
// the water on both faces and the water under the joint) are summed, and
// the point where their resultant cuts the horizontal joint there is found.
// Called from the step loop of the second earth-pressure pass. Plain statics
// (sum of forces and moments), no standard. Units: coordinates m, forces
// kN/m, moments kNm/m.
#pragma once

// Step point (x, y) and its extent dx, dy (m; dy < 0 going down) in design
// situation 1..3. Writes resultantJointX, jointResultantH and jointResultantV
// of WedgeWork and carries the water sums and face points of WedgeWork on to
// the next step. stepIndex > 0: the step was recorded under that index in
// the current result set; the joint values are stored with it and the line
// of thrust is drawn from WedgeWork's previous thrust point. A load standing
// on the wall over no outline segment raises message 5549 or 5550 and sets
// the error state.
void computeJointResultant(const int& situation, const float& x, const float& y, const float& dx, const float& dy,
                           const int& stepIndex);

// Whether the line of thrust crosses the joint of recorded step `step` of
// result set `set` (EarthPressureResults): the joint carries a vertical
// force the tables show (|V| of at least 0.005 kN/m) and the crossing is a
// finite point. Without vertical force the resultant runs level, and the
// stored x (a moment divided by next to nothing) is no point of the wall.
// Reads EarthPressureResults alone; false for a set or step out of range.
bool thrustLineCrossesJoint(int set, int step);
