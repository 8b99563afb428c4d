// The automatic search of slip-circle centres. Its contract: the least
// circle it reports is the least of every circle it evaluated; it evaluates
// every centre of the grids below and walks from their best distinct local
// minima down to a step of 1 cm, so that a valley at least as wide as the
// spacing of the graded grids where it lies (an eighth of the least radius
// there) is entered and refined whichever valley a walk would enter first;
// a valley narrower than that, or beyond twice the region, is found only
// where a later part comes upon it. It takes its region of centres from the
// wall (its height and the place of its top) and from the ground its
// circles reach (a slope rising far above a low wall, ground falling far
// below it in front), so that its circles do not depend on how far the
// ground line and the boundaries are drawn behind the wall beyond that
// reach. In this order (slope/search_counts.h counts each part's circles
// and gains):
//  - Graded grids about the places where the least circles have their
//    least radii: in situation 1 about the foundation's front and the
//    wall's top back corner, in situation 2 about the lower edge of each
//    joint row's region above its joint point. Squares of 17 x 17
//    centres, the first reaching the least radius a circle there can
//    have (leastWholeWallRadius; the joint's depth below the wall's top),
//    each next twice as wide at twice the spacing, its inner half left to
//    the squares before, up to twice the region's height (the top of twice
//    the region in situation 2), within twice the region: the spacing
//    grows with the radius of the circles about the centres, fine near
//    the toe, the foundation's front and the wall's top corner. In
//    situation 2 besides a row of centres along the region's lower edge,
//    a sixteenth of the joint's depth apart: the least joint circles often
//    have their centres on it, and the factor there changes by steps a few
//    centimetres apart.
//  - Walks from the kCloseMinima best distinct local minima of those
//    grids (a centre lower than none of its evaluated neighbours on its
//    lattice; no two kept starts neighbours), each down to a step of 1 cm;
//    the best walk's end walks again on a quarter of its spacing, ends
//    with a polish grid over half its start's spacing and a walk from its
//    lowest centre, then with a grid of 2 kWidePolishHalf + 1 centres a
//    side at a quarter of that spacing (1.75 spacings on either side: the
//    factor is a saw of steps a few centimetres apart whose lowest teeth
//    run along the valley, and a walk stops on the first low tooth) and a
//    walk from that grid's lowest centre.
//  - A coarse grid over the region and a sparse ring about it (a grid over
//    twice its size, its inner half left out), then, from the lowest few
//    grid centres that lie in different valleys (of the grid and of its
//    every other centre), walks towards lower values; the ring's lowest
//    centres walk when they lie near the lowest of the region's grids (the
//    least circle of a low wall can reach deep into the soil below it, its
//    centre beyond the region). (The walks from each joint row's lowest
//    coarse centre of their own are gone: after the graded grids of every
//    row they lowered no minimum on both examples and 17 generated walls.)
//  - Where the factor jumps between neighbours of a coarse grid (a circle
//    that starts or stops reaching a corner, the ground or a wedge), its
//    least values can lie in a strip along the edge of the jump narrower
//    than the grid's spacing: the pairs of such neighbours with the lowest
//    low sides are halved towards the jump, and the lowest of their low
//    ends start walks of their own. So are, apart from them, the pairs of
//    which one centre gives no circle (the edge of the centres whose
//    circles run out of the ground line's end, lie under the ground or
//    below a joint's least height), of the coarse grid and of the ring.
//  - Where the pass minimum's circle passes near a corner of the ground
//    line (the toe of a slope, the crest of a bank), the least circles
//    lie in a valley along the line of the centres whose circles pass
//    through that corner and the point that sets their radius, narrower
//    than the walks' steps and slanting across them, with teeth a few
//    centimetres apart: centres along that line, just beside the corner
//    on either side, and a walk from the lowest (slope/corner_lines.h).
//  - The close (slope/fine_finish.h): about the pass minimum and the
//    distinct ends of the walks next to it, a walk from 5 mm down to 1 mm
//    and a grid of 2 mm about its end: the factor's teeth are narrower
//    than the walks' last step of 1 cm. The pass with the variable loads
//    closes also about the least circle of the pass without them
//    (SlipCircleWork.searchOtherCase...), whose walks may have found a
//    valley its own did not.
// Each sweep of a walk evaluates the eight neighbours of its base, one step
// away in the directions of the step vector turned by multiples of 45
// degrees, and moves to the best; when none is better the step is halved,
// until a step of kFinestStep brings nothing. The pass minimum etaMin is
// the least circle of all of them. A circle whose body has no width is
// skipped without warning 4626: the region is the search's own, not the
// user's.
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
//
// The files: slope/graded_grids.cpp holds the graded grids (the squares
// about the corners and the joints' squares and rows of centres);
// slope/corner_lines.cpp the lines through the corners of the ground line;
// slope/fine_finish.cpp the close about the best valleys;
// slope/centre_search.cpp the memo, the walks, the coarse grid, the ring,
// the halvings towards jumps and edges and the passes of both situations;
// slope/centre_search_parts.h what the two share (the pass's state, the
// starts, the region, evaluateAt).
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
// along the height and across a row's region in situation 2. All odd:
// every other centre of a grid makes a grid of its own, whose lowest
// centres start walks besides. The joints' grid was 25 x 13 (a quarter of
// the circles of a pass of situation 2): after the graded grids about each
// joint it lowered a minimum by 0.0003 at most on both examples and ten
// generated walls, and at 13 x 7 its jumps and edges still lead the
// halvings to the least joint circles of the walls that need them (the
// campaign's walls 385 and 2041).
constexpr int kCoarseRows = 17;
constexpr int kCoarseJointRows = 13;
constexpr int kCoarseJointColumns = 7;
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
// The graded grids about the places where the least radii lie: squares of
// 2 kCloseHalf + 1 centres a side, each twice as wide as the one before, at
// most kCloseLevels of them, the first reaching kCloseLeastHalf (m) at
// least; the walks start from their kCloseMinima best distinct local
// minima.
constexpr int kCloseHalf = 8;
constexpr int kCloseLevels = 6;
constexpr float kCloseLeastHalf = 0.1f;
// The first square of situation 1 reaches this far at least (m): a task
// without a wall (the outline a single point) has no least radius, and the
// walks from minima of squares a few centimetres apart crept over a slope's
// whole valley (on the ACADS slope beyond the memo's capacity).
constexpr float kCloseLeastWallHalf = 0.5f;
constexpr int kCloseMinima = 5;
// Centres on either side of the best end of the graded grids' walks in the
// grid that closes them (a quarter of its start's spacing apart). It was
// 10 (441 circles a pass): without its three outer rings the minima of
// both examples and of five generated walls stay as they were, and the
// grid campaign's walls stay within their referees.
constexpr int kWidePolishHalf = 7;
// The most centres along the lower edge of a joint row's region (a joint
// deeper than the region is wide needs no more).
constexpr int kCloseEdgeCentres = 400;
// The shortest step of a walk (m).
constexpr float kFinestStep = 0.01f;
// A circle counts as safer than another only when its factor is lower by
// more than this share of the other's; of two that differ less the one
// found first stays. The same task listed otherwise (a load in pieces, the
// points in another order) sums its forces in another order, and the
// factors differ in their last bits; on a rough landscape of factors a walk
// that followed such bits would end on another centre.
constexpr float kSearchBetterMargin = 1e-5f;
