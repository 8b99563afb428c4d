// How much of a step's load pressure comes from line loads, and the most
// surcharge factor a line load may take in a step of the second pass.
#pragma once

// The share (0 to 1) of the mean load pressure over the step from yTop
// down to yBottom (m) that the line loads' ranges bring (each range over
// the height it shares with the step, as loadPressureOver takes it); 0
// where the step carries no load. Reads WedgeWork (the lines' and strips'
// ranges and ordinates) and RunIndices; writes nothing.
float lineShareOfStepLoad(float yTop, float yBottom);

// The largest surcharge factor (m of ground per m of step height, times
// K1) by which a step takes the pressure of a line load's range: a line
// load is a point on the ground, and its range carries P times the wedge
// slope over its height (reduceLoadOrdinates), so that a step holding the
// whole load at this factor takes K2 P, what a wedge holding the load
// gets of it (Coulomb). The step's own factor measures the length of
// ground its planes cut; a point load lying in that strip is not more of a
// load for the strip being longer. 1 / WedgeWork.wedgeSlope (a large
// number where the slope is not positive). Reads WedgeWork.
float lineLoadFactorCap();
