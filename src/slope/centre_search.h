// The automatic search of slip-circle centres. It looks over a region of
// centres taken from the wall (its height and the place of its top) and
// from the ground its circles reach (a slope rising far above a low wall,
// ground falling far below it in front), so that the circles it finds do
// not depend on how far the ground line and the boundaries are drawn
// behind the wall beyond that reach: first a coarse grid over the
// region, then, from the lowest few grid centres that lie in different
// valleys (of the grid and of its every other centre), a pattern walk
// towards lower values of the safety factor. Each pass looks besides at a
// sparse ring of centres about the region (a grid over twice its size,
// its inner half left out) and walks from its lowest centres that lie
// near the lowest of the region's grids: the least circle of a low wall
// can reach deep into the soil below it, its centre beyond the region its
// height and ground give. Where the factor jumps between neighbours of a
// coarse grid (a circle that starts or stops reaching a corner, the ground
// or a wedge), its least values can lie in a strip along the edge of the
// jump narrower than the grid's spacing: the pairs of such neighbours with
// the lowest low sides are halved towards the jump, and the lowest of their
// low ends start walks of their own. So are, apart from them, the pairs of
// which one centre gives no circle (the edge of the centres whose circles
// run out of the ground line's end, lie under the ground or below a joint's
// least height: the least circles often lie along it), of the coarse grid
// and of the ring alike. The circles through the joints keep the lowest
// starts of all rows together; besides, the lowest centre of each row's
// grid walks when it lies near the lowest of those starts. Each sweep of a
// walk evaluates the eight neighbours of its base, one step away in the
// directions of the step vector turned by multiples of 45 degrees, and
// moves to the best;
// when none is better the step is halved, until a step of kFinestStep
// brings nothing. The pass minimum etaMin is the least circle of all of
// them. A circle whose body has no width is skipped without warning 4626:
// the region is the search's own, not the user's.
//
// Situation 1: the circle passes under the wall (slope/circle_rules.h), the
// centre may lie below the wall's top. Situation 2: one grid per element
// row, the circles through the joint point of the row as
// slope/circle_rules.h takes them (the grid of centres of the task takes
// them alike: no least radius, only the circles that cut through the
// element below the joint are left out, so that the search is never above
// a grid over its region). A circle whose body is no failure mechanism
// (slope/circle_evaluation.h) counts as none. No standard prescribes the
// search; each circle is judged by Bishop's method (slope/bishop.h).
// Coordinates and steps in m.
#pragma once

// One search pass. Messages 4516 (the ground line rises nowhere) and 4517
// (no circle evaluated) with the error state; 4631 (warning) when a walk
// reaches kSearchSweepLimit sweeps and ends with its best centre.
void searchSlipCircleAutomatic(const int& situation, const int& button);

// Sweeps of one walk before the search stops with the best centre it has.
constexpr int kSearchSweepLimit = 1000;
// Entries of the trail of visited centres in use; then reused from entry 2.
constexpr int kSearchTrailUsed = 100;
// Centres of the coarse grid along each side of the region of situation 1;
// along the height and across a row's region in situation 2 (the circles
// through a joint are small, cheap, and their safety changes faster from
// centre to centre). All odd: every other centre of a grid makes a grid of
// its own, whose lowest centres start walks besides.
constexpr int kCoarseRows = 17;
constexpr int kCoarseJointRows = 25;
constexpr int kCoarseJointColumns = 13;
// Centres along each side of the ring about a pass's region (a grid over
// twice the region, its inner half left to the region's own grid); one
// more than a multiple of 4, so that the inner half's edges fall on the
// ring's centres.
constexpr int kRingRows = 9;
// A start of the ring walks when its factor is at most this share above the
// lowest start of the region's own grids.
constexpr float kRingStartShare = 1.1f;
// Neighbours of a coarse grid whose factors differ by this ratio or more
// lie across a jump of the factor; the kCliffPairs of them with the lowest
// low sides are halved kCliffHalvings times towards the jump, and so are
// the kCliffPairs neighbours with the lowest factors next to a centre
// without a circle (an edge).
constexpr float kCliffRatio = 1.5f;
constexpr int kCliffPairs = 24;
constexpr int kCliffHalvings = 4;
// Pairs of neighbours of the ring about a region across a jump or an edge
// kept alike (halved and walked as the coarse grid's).
constexpr int kRingCliffPairs = 8;
// Steps of the ground's reach that scale the search's region (the
// ground within the reach of the wall, then within the reach of that).
constexpr int kRegionReachSteps = 2;
// The shortest step of a walk (m).
constexpr float kFinestStep = 0.01f;
// A circle counts as safer than another only when its factor is lower by
// more than this share of the other's; of two that differ less the one
// found first stays. The same task listed otherwise (a load in pieces, the
// points in another order) sums its forces in another order, and the
// factors differ in their last bits; on a rough landscape of factors a walk
// that followed such bits would end on another centre.
constexpr float kSearchBetterMargin = 1e-5f;
