// Groundwater on the wall: the crossings of the groundwater line with the run
// outline, and the water pressure on every outline segment below the water
// (unit weight of water 10 kN/m3).
#pragma once

// Inserts the points where the groundwater line crosses the closed run
// outline (kind 21), records them in EarthPressureWork and sets
// waterReachesWall of BaseJointWork (1 reached, 2 not). A line that does not
// cross exactly twice is shifted by 1 mm once (its interior points move, in
// the task too) and tried again; failing again raises message 3501, draws
// the outline and the water line and sets the error state.
void insertGroundwaterIntersections();

// The water pressure on the outline below the water as trapezoids: forces
// and moments into WallForceSums, the table of loaded segments into the
// current result set, and the pressure diagram. Messages 3520 (the water line
// does not cover a segment end) and 3519 (no crossing on a partly submerged
// segment) set the error state.
void computeWaterPressure(const int& situation);
