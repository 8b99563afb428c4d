// The resultant of everything that acts on the wall above the foot of a
// wall-back step (self-weight, foundation, earth pressure of the steps so
// far, loads standing on the wall, soil on the wall steps, point loads on
// the wall, the front earth resistance and the water on both faces), and the
// point where it crosses the joint at the step's foot: the line of thrust.
// Runs inside the step loop of the second earth-pressure pass.
#pragma once

// Step point (x, y) with its increments dx, dy (dy < 0 going down) in design
// situation 1..3. Writes resultantJointX, jointResultantH and jointResultantV
// of WedgeWork and carries the water sums and face points of WedgeWork on to
// the next step. stepIndex > 0: the step was recorded under that index in
// the current result set; the joint values are stored with it and the line
// of thrust is drawn from WedgeWork's previous thrust point. A load standing
// on the wall over no outline segment raises message 5549 or 5550 and sets
// the error state.
void computeJointResultant(const int& situation, const float& x, const float& y, const float& dx, const float& dy,
                           const int& stepIndex);
