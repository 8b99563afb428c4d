// The automatic search of slip-circle centres: a pattern search that walks
// downhill in the pass minimum etaMin. A sweep tries the base centre and its
// eight neighbours along the step vector turned by multiples of 45 degrees,
// moves to the best of them, halves the step once when none improves, and
// ends the start when the halved step brings no improvement either.
//
// Situation 1 starts above the steepest chord of the ground line (half the
// ground line long); two restarts from chords moved towards the wall follow
// when a start evaluates no circle. Situation 2 runs one search per element
// row from a centre in front of the wall, moving only by lifts of a fifth of
// the wall height. The radius of situation 1 reaches the farthest point of
// the current wall outline; in situation 2 the circle passes through the
// row's joint point.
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
