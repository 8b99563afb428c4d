// The earth-pressure passes of a wall-check pass, with trial wedges for the
// line loads that the soil's own wedges do not reach.
//
// The soil's own wedges (the failure planes of the soil alone) end at some
// distance behind the wall; a line load beyond that end would get no share
// of the pressure, however near the wall and however heavy. A wedge that
// reaches the load holds it: Culmann's trial wedges take every plane
// through the foot of the wall, and the active thrust is the largest of
// them. For a plane flatter than the soil's own the soil alone pushes less
// (the soil's own plane is its largest), the load adds its weight; the
// largest thrust of the planes that hold the load is that of the steepest
// of them, the plane through the load (the thrust of the wedge with the
// load still grows towards the soil's own plane). So for each line load
// beyond the soil's wedges the passes are run a second time with every
// failure-plane angle flattened by one factor (WedgeWork.trialAngleFactor)
// until the wedge from the foot of the wall back just reaches the load;
// that run spreads the loads its wedges reach as the soil's own wedges
// spread theirs, and the run whose earth pressure (the sum of the
// horizontal forces on the wall back) is larger stands.
//
// Source: Culmann's graphical method of trial wedges (plane slip surfaces
// through the foot of the wall, the line load within the wedge it lies on),
// as DIN 4085 applies it to line loads behind the wall.
// Units: forces kN/m, coordinates m.
#pragma once

// The earth-pressure passes of design situation `situation`: where
// `spreadLoads`, the first pass (the loads' ranges), the ordinates scaled to
// the reach of the wedges and, for the whole wall (situation 1) kept or, for
// a joint above the foundation (`jointAboveFoundation`) taken from the whole
// wall (surcharge_loads.h); then the second pass (the forces). Then, for each
// line load of the run whose ordinate is 0 because it lies beyond the reach
// of the wedges (its range's top on the wall back was found), the same with
// the trial wedges through it; the run with the larger earth pressure
// stands, with every record the passes write (the run outline with its
// points, the wedge work, the step tables of the current result set, the
// force sums, the kept load ranges). Trials raise no message and leave the
// message records as they found them. warningCount1 and warningCount2 are
// those of computeEarthPressure. False when a pass of the soil's own wedges
// set the error state (a trial that fails is left out).
bool runEarthPressurePasses(int situation, bool spreadLoads, bool jointAboveFoundation, int& warningCount1,
                            int& warningCount2);
