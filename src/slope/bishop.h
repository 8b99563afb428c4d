// The safety factor of a slip circle after Bishop for one load case: the
// permanent loads (action 0) or the permanent loads with one variable action
// (1..130). The ratio of the resisting to the driving moment about the centre
// is found by a damped fixed-point iteration on the trial factor. The
// permanent case is the reference: an action whose case comes out less safe
// is marked unfavourable.
#pragma once

// Passes after which the iteration counts as not converged.
constexpr int kBishopPassLimit = 250;

// Runs the iteration for the driving moment that computeSliceForcesForAction
// left in drivingMomentSum. circleEta, resistingMomentSum, drivingMomentSum
// receive the result; a case that does not converge gets 100 and zero sums
// (the search's value) and is marked (markSlipCircleNotConverged). A
// label colour above 0 writes the label of the circle (radius and factor, or
// utilisation for the partial-factor methods) into the view.
void iterateSafetyFactor(const int& situation, const int& action, const int& labelColour);

// Marks the circle under evaluation as not converged (circleNotConverged)
// and raises warning 4627 (the message log keeps a warning once per run).
void markSlipCircleNotConverged();
