// Earth pressure on the wall back by trial wedges through the soil layers:
// the wall back is cut into steps; from every step point a failure line rises
// through the layers, each with its own failure-plane angle, until it leaves
// the ground surface or meets the wall outline; the thin wedge between two
// neighbouring failure lines, the loads on it and the cohesion of the bottom
// layer give the step's force. The failure lines of the steps above form an
// envelope that a lower line may not cross. A layer's failure-plane angle
// comes from the inclination of its upper boundary; neighbouring layers of
// the same soil count as one layer (layers::topOfSoil), since a boundary
// inside one soil bounds nothing and its inclination must not bend or tilt
// the failure line (one soil split into layers gives the unsplit result).
#pragma once

// One pass of the earth pressure in design situation 1..3; firstPassFlag of
// BaseJointWork selects the pass:
//  1  walks the wedges without forces, inserts a wall point where a wedge's
//     surface end passes a line load or the end of a strip load and sets the
//     load ordinates, and measures the reach of the wedges (highestPointX of
//     EarthPressureWork, wedgeSlope);
//  0  computes every step's force (with the at-rest share of soil and loads),
//     the earth-pressure sums of WallForceSums, the joint resultant at the
//     foot of each step and the step tables of the current result set.
// warningCount1 and warningCount2 belong to the caller (zeroed per run, the
// same variables for both passes): 3509 is raised in the first pass while the
// first is 0 (every occurrence counts), 3512 while the second is 0. Errors
// set the state word to 1; the task outline is left as it was found.
void computeEarthPressure(const int& situation, int& warningCount1, int& warningCount2);

// Line loads standing on the wall (between the last wall point and point 1
// of the task outline) into sumV / sumVx, except those that the line-load
// step already counted (at and behind point 1).
void addLoadsAboveWall();

// Heights of every layer boundary and of the groundwater line at x into
// boundaryLevel and waterLevelAtStep of WedgeWork (y is not used). A boundary
// not covering x raises 3510, a groundwater line not covering it 3511; both
// set the error state.
void evaluateLayerLevelsAt(const float& x, const float& y);

// While the failure line follows the envelope: its crossing with the upper
// boundary of layer L becomes that layer's exit.
void intersectEnvelopeWithBoundary(const int& layer);

// After a failure line has passed the top layer: inserts a wall point where
// the wedge's surface end passes a line load or a strip end (first pass).
// answer 0 go on, 1 a point was inserted (go on with the next segment), 2 the
// step was halved (redo it).
void refineWallBackAtLoads(const int& point, float& x, float& y, float& dx, float& dy, float& ds,
                           float& previousLineExit, float& previousStripExit, int& answer);

// The inclination of the run-outline segment (k, k - 1), k = point .. 2, that
// spans x becomes boundaryAngle(layer); nothing when none does.
void setBoundaryAngleFromWall(const int& point, const int& layer, const float& x);
