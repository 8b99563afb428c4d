// What the stages of the automatic search of slip-circle centres share
// (slope/centre_search.h describes the search): the state of a pass and
// its walk, the starts kept, the region of centres, and the evaluation of
// a centre through the pass's memo. Defined in slope/centre_search.cpp;
// the graded grids (slope/graded_grids.cpp) use them besides. Only the
// search's own files include this header. Coordinates and steps in m.
#pragma once

#include <algorithm>

#include "model/records/records.h"
#include "slope/centre_search.h"

namespace centresearch {

// The factor of a centre that gives no circle of the search (and of none
// found yet).
constexpr float kNone = 1e11f;

// Whether the factor a is lower than b by more than kSearchBetterMargin of
// b (kNone is never lower than anything).
inline bool safer(float a, float b) {
  return a < kNone && static_cast<double>(a) < static_cast<double>(b) * (1.0 - kSearchBetterMargin);
}

// The wall's outline points in use and their coordinates (GroundPoints).
inline int outlineCount() { return std::clamp(WallModel.outlineCount, 0, kOutlineCapacity); }
inline float X(int i) { return GroundPoints.outlineX[i]; }
inline float Y(int i) { return GroundPoints.outlineY[i]; }

// A centre of the coarse grid that a walk starts from, with the spacing of
// its grid (the rows of situation 2 have grids of their own widths).
struct Seed {
  float eta = kNone;
  float x = 0.0f, y = 0.0f;
  int row = 0;
  float sx = 0.0f, sy = 0.0f;
};

// The lowest kFineValleys ends of a pass's walks of which no two lie
// within kFineValleyApart of each other on one row: the valleys the
// search closes with a fine look (slope/fine_finish.h).
constexpr int kFineValleys = 4;
struct WalkEnds {
  Seed kept[kFineValleys];
};

// One pass of the search (for a row in situation 2) and the walk under way.
struct Search {
  int situation;
  int row = 0;  // element row of situation 2
  float xb = 0.0f, yb = 0.0f;  // base centre
  float u = 0.0f, w = 0.0f;    // step vector
  float best = kNone;
  float bestX = 0.0f, bestY = 0.0f;
  float finest = 0.0f;         // the walk ends when no step of this length or more improves
  int filled = 0;  // trail entries holding a centre
  int part = 0;    // the part of the search whose circles are counted (slope/search_counts.h)
  WalkEnds ends;   // the best distinct ends of the pass's walks (slope/fine_finish.h)
};

constexpr int kSeeds = 3;
constexpr int kMostSeeds = std::max(kSeeds, kCloseMinima);

// The starts kept: the lowest n of those offered (kSeeds, or
// kCloseMinima for the close grids' minima).
struct Seeds {
  int n = kSeeds;
  Seed kept[kMostSeeds];
};

// The region of centres the coarse grid covers, taken from the wall and
// the ground about it (not from how far the lines are drawn), with H the
// height of regionHeight: in situation 1 from 2 H + 2 m in front of the
// wall's top back corner (outline point 1) to H + 1 m behind it, and from H
// below its level to 2 H + 4 m above it, a band that holds the least
// circles of walls of every height and of the slopes above and below them
// (the task's grid takes centres below the wall's top too; the circles
// through a joint keep their centres above it); in situation 2 the centres
// within 1.5 row widths of the joint point, over the same heights.
struct Region {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  int nx = 0, ny = 0;
};

// The region of the pass (of its row in situation 2).
Region regionOf(const Search& s);

// The height the search's region is scaled by (m): the wall's height, or
// more where the ground line the circles reach rises further above the
// wall's top or falls further below it in front.
float regionHeight();

// The entry of the pass's memo (SlipCircleWork.searchMemo...) that holds
// the centre (x, y) of the row, 0 when none does.
int memoEntry(const Search& s, float x, float y);

// Evaluates the circle about (x, y) (evaluateSlipCircle, counted under
// s.part in slope/search_counts.h), or takes its factor from the memo; eta
// is its safety factor, kNone when the centre gives no circle, the
// evaluation left the circle out or its iteration did not converge. False
// when the search has to end on the error state.
bool evaluateAt(const Search& s, float x, float y, float& eta);

// One walk from `c` with the first step `step` down to a step of `finest`
// (0: kFinestStep, or the task's spacing of centres when that is finer);
// the walk's end in `c`, offered to s.ends. False on the error state.
bool walkFrom(Search& s, Seed& c, float step, float finest = 0.0f);

// Offers a walk's end to s.ends (slope/fine_finish.h).
void offerWalkEnd(Search& s, const Seed& c);

// Offers a grid centre to the starts kept: the lowest kSeeds, of which no
// two are neighbours on the grid of one row.
void offerSeed(Seeds& seeds, const Seed& c);

}  // namespace centresearch
