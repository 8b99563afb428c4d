// The safety factor of a slip circle for one load case: the permanent loads
// (action 0) or the permanent loads with one variable action (1..130). The
// factor is that of Bishop's simplified method of slices (A. W. Bishop, "The
// use of the slip circle in the stability analysis of slopes", Geotechnique
// 5 (1955), 7-17), the slice method DIN 4084:2009-01, section 9.2.1, uses
// for circular slip lines: the resisting moment of the slice bases, each
// divided by m = cos a + sin a tan phi / F, over the driving moment about the
// centre. F appears on both sides, so it is found by a damped fixed-point
// iteration. The factor stands only where every slice base is pressed (m >
// 0) and is not the trivial root F = 0: a root below kTrivialRootLimit or
// with a base in tension, and trials that do not settle (they swing about a
// root where the right side falls steeply, near the F at which a base's m
// reaches 0), are replaced by the largest root with every base pressed,
// found by bracketing (slope/bishop_root.h); a case without one is no
// failure mechanism. Tension elements (wall loads, reinforcement strips) enter the
// moment balance as DIN 4084 treats forces in tension members (section 7.2).
// An end wedge acts as a horizontal force at its level: the earth
// resistance of the left wedge in the resisting moment, the earth pressure
// of the right wedge (the active side, up the slope) in the driving moment.
// With a partial-factor slope method the same ratio is formed with design
// values and shown as its inverse, the utilisation. The permanent case is the
// reference: an action whose case comes out less safe is marked
// unfavourable. Units: m, kN/m, kNm/m, radians; F dimensionless.
#pragma once

// Passes after which the iteration counts as not converged.
constexpr int kBishopPassLimit = 250;

// Runs the iteration for the driving moment that computeSliceForcesForAction
// left in drivingMomentSum. circleEta, resistingMomentSum, drivingMomentSum
// receive the result (action 0 also permanentEta and its sums, the
// reference of unfavourableAction, which the combination reads). A case
// with no root with every base pressed (no failure mechanism), or whose
// ratio is 0, gets 100 and zero sums, and never marks an action; a
// permanent case without such a root is the reference 100 with zero sums.
// Only a right side that is not a number leaves no result: 100 and zero
// sums (the search's value), the circle marked (markSlipCircleNotConverged,
// warning 4627). A
// label colour above 0 writes the label of the circle (radius and factor, or
// utilisation for the partial-factor methods) into the view, when
// SlipCircleWork.circleUndrawn is 0 (the label's place moves on in any case).
void iterateSafetyFactor(const int& situation, const int& action, const int& labelColour);

// Marks the circle under evaluation as not converged (circleNotConverged)
// and raises warning 4627 (the message log keeps a warning once per run).
void markSlipCircleNotConverged();
