// The automatic search of slip-circle centres: a pattern search that walks
// towards lower values of the pass minimum etaMin. Each sweep evaluates the
// current centre and eight neighbours, one step away in the directions of
// the step vector turned by multiples of 45 degrees, and moves to the best.
// When no neighbour is better the step is halved once; when that does not
// help either, the start is finished.
//
// Situation 1 starts above the steepest chord of the ground line (half the
// ground line long); two restarts from chords moved towards the wall follow
// when a start evaluates no circle. Situation 2 searches once for each
// element row, starting from a centre in front of the wall and moving only
// upwards, a fifth of the wall height at a time. In situation 1 the radius
// reaches the farthest point of the current wall outline; in situation 2 the
// circle goes through the joint point of the row. No standard prescribes the
// search; each circle is judged by Bishop's method (slope/bishop.h).
// Coordinates and steps in m.
#pragma once

// One search pass. Messages 4516 (no rising ground line), 4517 (no circle
// after the restarts) with the error state; 4631 (warning) when a start
// reaches kSearchSweepLimit sweeps and ends with its best centre.
void searchSlipCircleAutomatic(const int& situation, const int& button);

// Sweeps of one start (one element row in situation 2) before the search
// stops with the best centre it has.
constexpr int kSearchSweepLimit = 1000;
// Entries of the trail of visited centres in use; then reused from entry 2.
constexpr int kSearchTrailUsed = 100;
