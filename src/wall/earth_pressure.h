// Active earth pressure on the wall back, found with trial wedges that cross
// the soil layers (a Culmann-type wedge search on plane slip lines).
//
// How: the back is split into short steps. Each step point sends a slip line
// upwards; in every layer the line keeps that layer's own failure-plane angle
// and it stops at the ground or where it runs into the wall. The sliver of
// soil between the slip lines of two neighbouring steps, with its surcharge
// and the cohesion along the bottom layer, gives that step's force from the
// wedge equilibrium E = W + Q - C (W the sliver's weight times the wedge
// factors, Q the surcharge share, C the cohesion share). Slip lines of higher
// steps form an envelope which lower lines must not cut. A layer's failure-plane angle
// follows the slope of the boundary above it; adjacent layers holding the
// same soil are passed as one (layers::topOfSoil), so that splitting one
// soil into several layers neither bends nor tilts the slip line and gives
// the same force as the unsplit soil.
//
// Source: DIN 4085 (earth pressure calculation; the choice list names it
// without an edition), active earth pressure on plane slip surfaces with the
// Coulomb failure-plane angle (computeFailurePlaneAngle, scaled by
// CalcParameters.failurePlaneFactor) and the minimum earth pressure with the
// coefficient 0.2 (Emin = 0.2 * sigmaV * step height, where
// CalcParameters.minimumEarthPressureOn asks for it). The wedge search does
// not depend on the earth-pressure standard of CalcOptions; the load shares
// (surcharge_loads.h) do. No equation numbers are quoted here.
// Units: lengths and coordinates m, angles radians, unit weights kN/m3,
// cohesion and surcharge kN/m2, forces kN/m (per metre of wall), moments
// kNm/m.
#pragma once

#include "wall/records/joint_work_arrays.h"

// One pass of the earth pressure in design situation 1..3; firstPassFlag of
// BaseJointWork selects the pass:
//  1  traces the wedges but computes no force: where the top end of a wedge
//     sweeps over a line load or over the edge of a strip load, a point is
//     added to the wall back (the walk goes on over each segment of the wall
//     back on its own steps, past the points that mark loads' ranges, so
//     that no load moves the steps, ranges or reach of another); it sets the
//     load ordinates and records how far the wedges reach
//     (highestPointX of EarthPressureWork, wedgeSlope) and from which point
//     of the wall back (reachStepX, reachStepY of WedgeWork);
//     a line load beyond that reach is left to the trial wedge through it
//     (reduceLoadOrdinates, surcharge_loads.h);
//  0  computes every step's force (with the at-rest share of soil and loads),
//     the earth-pressure sums of WallForceSums, the joint resultant at the
//     foot of each step and the step tables of the current result set.
// warningCount1 and warningCount2 belong to the caller (zeroed per run, the
// same variables for both passes): 3509 is raised in the first pass while the
// first is 0 (every occurrence counts), 3512 while the second is 0. Errors
// set the state word to 1; the task outline is left as it was found.
void computeEarthPressure(const int& situation, int& warningCount1, int& warningCount2);

// The load (kN/m2) run strip j carries at x (m), linear between its two
// ordinates (JointWorkArrays); a strip of no width carries its first.
float stripLoadAt(int j, float x);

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

// First pass, once a slip line is through the top layer: the line loads and
// the edges of strip loads between this wedge's top end and the previous one
// end their ranges on the wall back where the exit passed them, linear
// between (fromX, fromY), where the previous top ends were seen, and the
// step's point (x, y); the first of them puts a wall point there (their
// ordinates, kN/m2, over the range from its top); point is the run outline's
// index the new point takes. previousLineExit / previousStripExit (m) are
// the last top ends seen; the walk goes on over the segment's steps. A
// range whose end so found lies at or above its top (a load whose own
// wedge passes above the wall back's top) ends 0.01 m below its top.
// firstExits marks the step that sees the first exits of the pass (the
// previous exits are then (fromX)'s own). lineLevels / stripLevels hold,
// for the step whose wedges are the first to reach behind the back, where
// they pass each line load and strip end (y, m; kNoIntersection where not
// looked for): a load's range that begins above fromY ends there. An exit
// within kExitTie short of a load counts as past it.
void refineWallBackAtLoads(const int& point, const float& x, const float& y, const float& fromX, const float& fromY,
                           float& previousLineExit, float& previousStripExit, bool firstExits,
                           const Arr<float, 1, kRunLineLoadCapacity>& lineLevels,
                           const Arr<float, 1, kRunStripCapacity>& stripLevels);

// How far (m) an exit may fall short of a load and still count as past it:
// exits that lock on a corner of the ground reach it within float rounding.
constexpr float kExitTie = 1.0e-4f;

// The inclination of the run-outline segment (k, k - 1), k = point .. 2, that
// spans x becomes boundaryAngle(layer); nothing when none does.
void setBoundaryAngleFromWall(const int& point, const int& layer, const float& x);
