// The counts of the automatic search of slip-circle centres by part: what
// each part evaluated and what it gained, so that a campaign over many walls
// shows whether a part pays for its circles. Kept in SlipCircleWork
// (searchPartCircles, searchPartLowered, searchPartGain), emptied when a
// pass begins, printed on standard error at the pass's end when
// LMV_DIAGNOSTICS is set (not empty, not "0"); nothing the user sees.
#pragma once

// The parts, in the order the search runs them.
constexpr int kPartCloseGrids = 1;   // the graded grids about the wall's corners or the joint point
constexpr int kPartCloseWalks = 2;   // the walks from their best distinct local minima
constexpr int kPartCoarseGrid = 3;   // the coarse grid over the region
constexpr int kPartRing = 4;         // the ring about the region
constexpr int kPartCoarseWalks = 5;  // the walks from the coarse grids' starts
constexpr int kPartRingWalks = 6;    // the walks from the ring's starts
constexpr int kPartCliffs = 7;       // the halvings towards jumps of the factor and their walks
constexpr int kPartEdges = 8;        // the halvings towards the edge of the centres without a circle
constexpr int kPartRingEdges = 9;    // the same for the ring
constexpr int kPartCornerLines = 10;  // the lines through corners of the ground line and their walks
constexpr int kPartFineFinish = 11;   // the fine walks and grids about the best valleys

// Empties the counts (a pass begins).
void clearSearchCounts();

// Counts one circle evaluated by `part`; `before` is the pass minimum
// (SlipCircleWork.etaMin) before its evaluation.
void countSearchCircle(int part, float before);

// The counts of the pass of `situation` on standard error, one line per
// part, when LMV_DIAGNOSTICS is set.
void printSearchCounts(int situation);
