// Line and strip loads on ground steeper than phi: the thrust each brings
// at least that of its own trial wedge.
//
// Where the ground behind the wall is steeper than the soil's friction
// angle, the soil's own wedges are aimed with the ground's inclination
// capped just below phi: their planes lie at about phi and their wedge
// factor is near 0, so a load spread over the steps brought next to
// nothing (the two-row wall in a soil of phi 22.5 under ground rising at
// 45 degrees, a line load of 60 kN/m 1.44 m behind the top: H 21.76 kN/m,
// 20.43 without it, whatever the load's place; the planar trial wedge
// through the heel and the load gives 49.85). Such a load brings at least
// the thrust of the plane from the heel through it (Coulomb's wedge: the
// load times heelWedgeFactor of that plane). Together with the soil's own
// thrust that is no less than any planar trial wedge through the heel
// holds: one flatter than a load's plane holds the load at a wedge factor
// no larger, one steeper does not hold it.
#pragma once

#include "wall/load_share_tally.h"

// After a second earth-pressure pass that tallied its loads (the thrust
// each brought, WedgeWork lineLoadThrust / stripLoadThrust): each line and
// strip load behind the top of the wall back with ground steeper than phi
// between the top and its far end, whose thrust after the factors `f`
// already hold falls short of its trial wedge's, gets the thrust factor
// (lineThrust, stripThrust of f) that raises it there, and f.any. The
// strips and line loads on such ground are held together by the planes
// from the heel through points of their stretch, each every such strip and
// line load up to there; the largest gives each load its share of its
// thrust. A load that brought no
// thrust at all gets a pressure over the whole wall back instead
// (lineOverWallBack, stripOverWallBack of f). Reads the run
// outline, RunIndices, the loads of JointWorkArrays, the ground line and
// the layers. Units: kN/m, m.
void raiseLoadsOnSteepGround(LoadShareFactors& f);

// Whether raiseLoadsOnSteepGround raised a load of the run in `f` (a thrust
// factor other than 1, or a pressure over the whole wall back). Reads
// RunIndices.
bool raisedOnSteepGround(const LoadShareFactors& f);

// The whole wall's note (situation 1, WholeWallLoads of the pass's load
// variant, RunIndices.variantFlag) that its steps' thrust of a load was
// raised on steep ground, and its reading for a joint above the foundation.
// That raise holds the load to the plane from the heel through it, and the
// whole wall's diagram carries it over the load's range, which on steep
// ground lies high on the wall back: a joint taking that diagram took the
// heel's wedge of the load above the joint, far more than any wedge through
// the joint holds (generated wall 5, a line load of 60 kN/m 0.15 m behind
// the crest of a slope of 26 degrees over phi 20: the joint 0.4 m below the
// top 46.43 kN/m where its largest trial wedge holds 19.83; with the slope
// 5 degrees steeper 22.65, as the slope's range put the raise into the top
// step). Such a joint spreads its loads itself and raises them to the
// planes through its own back point.
void noteWholeWallRaise(bool raised);
bool wholeWallRaisedOnSteepGround();
