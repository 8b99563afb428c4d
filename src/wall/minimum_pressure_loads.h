// The line and strip loads' share of the minimum earth pressure.
//
// The minimum earth pressure of a step is 0.2 times the vertical stress
// over it, and a load's share of that stress is its pressure spread on the
// wall back. That spread stands for the load over the surface width the
// wedges of the soil's own friction angle reach: a uniform surcharge gives
// its own stress whatever that angle, but a line load or a strip gives
// more the steeper those wedges are, so that a larger phi raised the
// minimum earth pressure of a load, and with it the earth pressure
// (generated wall 145, its strip alone: H 105.82 -> 110.32 kN/m with every
// phi 2.5 degrees larger). The minimum earth pressure belongs to a friction
// angle of 40 degrees: each load's share is scaled so that, spread as the
// load is, it adds up to what the Coulomb wedge of 40 degrees on the wall
// as a whole (a plane back from the heel to the top, the ground at its mean
// inclination behind the top) holds of the load.
#pragma once

// The factors of WedgeWork (lineMinimumShare, stripMinimumShare) by which
// each load's pressure on the wall back enters the minimum earth pressure,
// from the loads' ranges and ordinates as reduceLoadOrdinates left them:
// the load the wedge of 40 degrees holds (kN/m; of the wedges under the
// ground rising from level up to its mean inclination the one that holds
// the most of the loads together, each load no less than under the
// ground's own; the loads beyond it together by the one plane from the heel through a point beyond it that
// holds the most, at its wedge factor against that of the wedge,
// heelWedgeFactor, each load beyond sharing what that plane adds by what
// it holds of it), times the wedge's slope (height of the wall back over
// its reach behind the top), over the load's spread (its ordinates over
// its range, kN/m). The part of that share whose range lies off the run's
// wall back (above its top on steep ground) goes over the whole wall back
// as lineMinimumOverBack, stripMinimumOverBack. Ground rising behind the
// top at 40 degrees or more has no wedge of its own: the flatter grounds'
// wedges hold the loads. 1 where no wedge is found (a heel no lower than
// the top). A
// load without a spread (the soil's wedges do not reach it) that the wedge
// holds counts in the minimum alone (lineMinimumOrdinate,
// stripMinimumOrdinate over the range a load at the soil's reach gets; the
// load's range in WedgeWork is set to it). Reads the run outline, the ground line
// (layer 0's upper boundary), the loads of JointWorkArrays and WedgeWork.
void setMinimumPressureShares();

// The pressure (kN/m2) the loads add to the minimum earth pressure over the
// whole wall back of the run for the parts of their ranges off it
// (WedgeWork lineMinimumOverBack, stripMinimumOverBack). Reads WedgeWork,
// RunIndices.
float minimumPressureOverWallBack();
