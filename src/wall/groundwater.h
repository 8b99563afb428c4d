// Groundwater on the wall: where the water line cuts the run outline, and the
// hydrostatic pressure on the submerged part of the outline, u = 10 kN/m3 *
// depth below the water line (kN/m2), summed per segment as trapezoids into
// forces (kN/m) and moments (kNm/m). Plain hydrostatics; no standard is
// quoted for it. Coordinates in m.
#pragma once

// Adds the two points where the water line cuts the closed run outline as
// points of kind 21, keeps them in EarthPressureWork and sets
// waterReachesWall of BaseJointWork (1 the water touches the wall, 2 not).
// With any other number of cuts the line's inner points are moved by 1 mm
// (in the task as well) and the search runs once more; if that fails too,
// message 3501 is raised, outline and water line are drawn and the state
// word goes to error.
void insertGroundwaterIntersections();

// The water pressure on the outline below the water as trapezoids: forces
// and moments into WallForceSums, the table of loaded segments into the
// current result set, and the pressure diagram. Messages 3520 (the water line
// does not cover a segment end) and 3519 (no crossing on a partly submerged
// segment) set the error state.
void computeWaterPressure(const int& situation);
