#include "slope/centre_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "draw/drawing_steps.h"
#include "draw/pen.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/centre_search_parts.h"
#include "slope/circle_evaluation.h"
#include "slope/circle_rules.h"
#include "slope/circle_work.h"
#include "slope/corner_lines.h"
#include "slope/fine_finish.h"
#include "slope/graded_grids.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/search_counts.h"
#include "slope/slope_messages.h"
#include "slope/slope_phase.h"
#include "slope/slope_phase_view.h"

using namespace centresearch;

namespace {

bool failed() { return ProgramControl.programState > 0; }

float rowValue(int row, int column) {
  if (row < 1 || row > kElementRowCapacity) return 0.0f;
  return WallElements.elementRows(row, column);
}

void offset(const Search& s, int direction, float& dx, float& dy) {
  const float u = s.u, w = s.w;
  switch (direction) {
    case 2: dx = u; dy = w; break;
    case 3: dx = u - w; dy = u + w; break;
    case 4: dx = -w; dy = u; break;
    case 5: dx = -(u + w); dy = u - w; break;
    case 6: dx = -u; dy = -w; break;
    case 7: dx = w - u; dy = -(u + w); break;
    case 8: dx = w; dy = -u; break;
    case 9: dx = u + w; dy = w - u; break;
    default: dx = 0.0f; dy = 0.0f; break;
  }
}

// The trail of the walk, for the view, which draws it as the walk ends (a
// revisited centre takes its factor from the memo and cannot lower the
// walk's best, so the walk needs no trail of its own). After
// kSearchTrailUsed entries it goes on at entry 2.
void enterTrail(Search& s, float x, float y) {
  W.searchTrailCount = W.searchTrailCount + 1;
  if (W.searchTrailCount > kSearchTrailUsed) W.searchTrailCount = 2;
  W.searchTrailX(W.searchTrailCount) = x;
  W.searchTrailY(W.searchTrailCount) = y;
  W.searchTrailBase(W.searchTrailCount) = 0;
  s.filled = std::max(s.filled, W.searchTrailCount);
}

// The walk's trail in the view as the walk ends: a dot at each centre it
// visited, a larger ring about each centre it moved its base to (in the
// window only: a batch run draws nothing). Each is one drawing call: a
// calculation draws thousands of them.
constexpr int kTrailDotChords = 4;    // a dot of one pixel's radius
constexpr int kTrailRingChords = 24;  // a ring of five pixels' radius
void drawTrail(const Search& s) {
  if (!gfx::outputTaken()) return;
  const float pixel = mapPixelToWorldX(1) - WorldWindow.xmin;
  const int n = std::min(s.filled, kSearchTrailUsed);
  for (int i = 1; i <= n; ++i) {
    const float x = W.searchTrailX(i);
    const float y = W.searchTrailY(i);
    if (x < WorldWindow.xmin || x > WorldWindow.xmax || y < WorldWindow.ymin || y > WorldWindow.ymax) continue;
    drawRing(x, y, pixel, kTrailDotChords, slopeColour(8));
    if (W.searchTrailBase(i) == 1) drawRing(x, y, 5.0f * pixel, kTrailRingChords, slopeColour(8));
  }
  gfx::flushGraphics();
}

// The walk's base moved to its best centre: the trail entries of that
// centre are marked as a former base in searchTrailBase (the coordinates
// stay as they are, whatever their sign); the best centre is marked in the
// view when the marking switch is on.
void markBest(const Search& s) {
  const int n = std::min(s.filled, kSearchTrailUsed);
  for (int i = 1; i <= n; ++i)
    if (W.searchTrailX(i) == s.bestX && W.searchTrailY(i) == s.bestY) W.searchTrailBase(i) = 1;
  if (CalcOptions.switch18 == 1) {
    const float pixel = mapPixelToWorldX(1) - WorldWindow.xmin;
    drawCircle(s.bestX, s.bestY, 5.0f * pixel, slopeColour(8), slopeColour(8), 0);
  }
}

// The circle about (x, y) as the search takes it: its radius (to the
// farthest outline point in situation 1, to the row's joint point in
// situation 2) in circleRadius, the joint point in SlopeSituationResults.
// False when the centre gives no circle of the search.
bool placeCircle(const Search& s, float x, float y) {
  W.circleCentreX = x;
  W.circleCentreY = y;
  if (outlineCount() < 1) return false;
  if (s.situation == 1) {
    // Every circle the task's grid would take about the centre, the small
    // ones too: they govern low walls of wide elements.
    W.circleRadius = wholeWallRadius(x, y);
    return W.circleRadius > 0.0f;
  }
  const int p = jointPointOfRow(s.row);
  if (p == 0) return false;
  SlopeSituationResults.jointPointX = X(p);
  SlopeSituationResults.jointPointY = Y(p);
  const float dx = X(p) - x;
  const float dy = Y(p) - y;
  W.circleRadius = std::sqrt(dx * dx + dy * dy);
  return jointCircleAdmissible(s.row, x, y, X(p), Y(p));
}

// The bits of a coordinate as the memo compares it (0 and -0 are one
// centre, as == takes them).
std::uint64_t keyBits(float v) { return v == 0.0f ? 0u : std::bit_cast<std::uint32_t>(v); }

// The first slot of the memo's hash table to probe for the centre (x, y) of
// the row.
int memoSlot(const Search& s, float x, float y) {
  std::uint64_t h = (keyBits(x) << 32 | keyBits(y)) * 0x9E3779B97F4A7C15u;
  h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.row)) * 0xC2B2AE3D27D4EB4Fu;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9u;
  return static_cast<int>(h >> 40) & (kSearchMemoSlots - 1);
}

// The slot of the memo's hash table that holds the centre (x, y) of the row,
// or the empty slot where it would go. Only the very same centre counts: one
// a bit apart has a circle of its own. The table is never full (twice the
// entries' capacity).
int memoProbe(const Search& s, float x, float y) {
  int slot = memoSlot(s, x, y);
  for (;;) {
    const int k = W.searchMemoSlot(slot);
    if (k < 1 || k > kSearchMemoCapacity) return slot;
    if (W.searchMemoX(k) == x && W.searchMemoY(k) == y && W.searchMemoRow(k) == s.row) return slot;
    slot = (slot + 1) & (kSearchMemoSlots - 1);
  }
}

}  // namespace

// The entry of the pass's memo that holds the centre (x, y) of the row, 0
// when none does.
int centresearch::memoEntry(const Search& s, float x, float y) {
  const int k = W.searchMemoSlot(memoProbe(s, x, y));
  return k >= 1 && k <= kSearchMemoCapacity ? k : 0;
}

namespace {

// Keeps the factor of the centre (x, y) of the row in the memo, unless it is
// full.
void enterMemo(const Search& s, float x, float y, float eta) {
  if (W.searchMemoCount < 0 || W.searchMemoCount >= kSearchMemoCapacity) return;
  const int slot = memoProbe(s, x, y);
  if (W.searchMemoSlot(slot) != 0) return;
  const int k = ++W.searchMemoCount;
  W.searchMemoRow(k) = s.row;
  W.searchMemoX(k) = x;
  W.searchMemoY(k) = y;
  W.searchMemoEta(k) = eta;
  W.searchMemoSlot(slot) = k;
}

}  // namespace

// Evaluates the circle about (x, y); eta is its safety factor, kNone when
// the centre gives no circle, the evaluation left the circle out or its
// iteration did not converge. A
// centre evaluated before in the pass is not evaluated again (it would
// give the same circle and factor). False when the search has to end on
// the error state.
bool centresearch::evaluateAt(const Search& s, float x, float y, float& eta) {
  eta = kNone;
  if (const int k = memoEntry(s, x, y); k > 0) {
    eta = W.searchMemoEta(k);
    return true;
  }
  if (!placeCircle(s, x, y)) return true;
  W.circleEta = kNone;
  const float before = W.etaMin;
  evaluateSlipCircle(s.situation, 2, kSearchCircle, 2);
  if (failed()) return false;
  countSearchCircle(s.part, before);
  // A circle whose iteration did not settle keeps its last ratio, which is
  // no safety: the walks do not follow it (it stays listed and warned).
  if (W.circleEta < kNone && W.circleNotConverged == 0) eta = W.circleEta;
  enterMemo(s, x, y, eta);
  return true;
}

namespace {

// One candidate of the walk; false when the search has to end on the error
// state. improved is set when the candidate lowered the best value of the
// start.
bool tryCandidate(Search& s, float x, float y, bool& improved) {
  enterTrail(s, x, y);
  float eta = kNone;
  if (!evaluateAt(s, x, y, eta)) return false;
  if (safer(eta, s.best)) {
    s.best = eta;
    s.bestX = x;
    s.bestY = y;
    improved = true;
  }
  return true;
}

enum class StartEnd { kFinished, kError, kBounded };

// The walk from the base of a start: each sweep evaluates the eight
// neighbours one step away and moves to the best; when none is better the
// step is halved, until a step shorter than `finest` brings nothing.
StartEnd runStart(Search& s) {
  for (int sweep = 1; sweep <= kSearchSweepLimit; ++sweep) {
    bool improved = false;
    for (int d = 2; d <= 9; ++d) {
      float dx = 0.0f, dy = 0.0f;
      offset(s, d, dx, dy);
      if (!tryCandidate(s, s.xb + dx, s.yb + dy, improved)) return StartEnd::kError;
    }
    if (!improved) {
      const float step = std::sqrt(s.u * s.u + s.w * s.w);
      if (step * 0.5f < s.finest) return StartEnd::kFinished;
      s.u = s.u * 0.5f;
      s.w = s.w * 0.5f;
    }
    markBest(s);
    s.xb = s.bestX;
    s.yb = s.bestY;
  }
  reportMessage(kMsgSearchStepLimit);
  if (ProgramControl.programState > 0) return StartEnd::kError;
  return StartEnd::kBounded;
}

constexpr int kWalkRestarts = 4;
constexpr int kPolishCentres = 9;
constexpr int kCoarseGridSide = std::max(kCoarseRows, kCoarseJointRows);

// A pair of neighbouring centres of a coarse grid across which the factor
// jumps (kCliffRatio or more) or of which one gives no circle (an edge):
// `low` on the low side, (hx, hy) the centre on the high side (`high` kNone
// at an edge).
struct Cliff {
  Seed low;
  float hx = 0.0f, hy = 0.0f, high = kNone;
};

// The kCliffPairs cliffs of the pass with the lowest low sides.
struct Cliffs {
  Cliff kept[kCliffPairs];
};

// Offers the neighbours a and b of a grid as a cliff to `cliffs` when the
// factor of one is kCliffRatio times that of the other or more, to `edges`
// when one of them gives no circle; each keeps the `pairs` with the lowest
// low sides.
void offerCliff(Cliffs& cliffs, Cliffs& edges, const Seed& a, const Seed& b, int pairs = kCliffPairs) {
  if (!(a.eta < kNone) && !(b.eta < kNone)) return;
  const Seed& lo = a.eta <= b.eta ? a : b;
  const Seed& hi = a.eta <= b.eta ? b : a;
  if (hi.eta < kCliffRatio * lo.eta) return;
  Cliffs& kept = hi.eta < kNone ? cliffs : edges;
  int slot = 0;
  for (int i = 1; i < pairs; ++i)
    if (kept.kept[i].low.eta > kept.kept[slot].low.eta) slot = i;
  if (!(lo.eta < kept.kept[slot].low.eta)) return;
  kept.kept[slot] = Cliff{lo, hi.x, hi.y, hi.eta};
}

}  // namespace

// Offers a grid centre to the starts kept: the lowest kSeeds, of which no
// two are neighbours on the grid of one row (a neighbour of a kept start
// lies in the same valley and replaces it only when lower).
void centresearch::offerSeed(Seeds& seeds, const Seed& c) {
  if (!(c.eta < kNone)) return;
  const int n = std::clamp(seeds.n, 1, kMostSeeds);
  int slot = -1;
  for (int i = 0; i < n && slot < 0; ++i) {
    const Seed& k = seeds.kept[i];
    if (k.eta < kNone && k.row == c.row && std::fabs(k.x - c.x) <= 1.01f * std::max(c.sx, k.sx) &&
        std::fabs(k.y - c.y) <= 1.01f * std::max(c.sy, k.sy))
      slot = safer(c.eta, k.eta) ? i : n;
  }
  if (slot == n) return;
  if (slot < 0) {
    slot = 0;
    for (int i = 1; i < n; ++i)
      if (safer(seeds.kept[slot].eta, seeds.kept[i].eta)) slot = i;
    if (!safer(c.eta, seeds.kept[slot].eta)) return;
  }
  seeds.kept[slot] = c;
}

namespace {

// The height and depth of the ground line between x0 and x1 (m): the
// highest and the lowest of its points there and of its heights at both
// ends (the line taken level beyond its ends). False when the line has no
// point.
bool groundSpan(double x0, double x1, double& low, double& high) {
  const int n = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  if (n < 1) return false;
  auto at = [&](double x) {
    if (x <= SoilLayers.boundaryX(0, 1)) return static_cast<double>(SoilLayers.boundaryY(0, 1));
    for (int j = 2; j <= n; ++j) {
      const double xa = SoilLayers.boundaryX(0, j - 1), xb = SoilLayers.boundaryX(0, j);
      if (x > xb) continue;
      const double ya = SoilLayers.boundaryY(0, j - 1), yb = SoilLayers.boundaryY(0, j);
      return xb - xa > 0.0 ? ya + (yb - ya) * (x - xa) / (xb - xa) : yb;
    }
    return static_cast<double>(SoilLayers.boundaryY(0, n));
  };
  low = std::min(at(x0), at(x1));
  high = std::max(at(x0), at(x1));
  for (int j = 1; j <= n; ++j) {
    const double x = SoilLayers.boundaryX(0, j);
    if (x < x0 || x > x1) continue;
    low = std::min(low, static_cast<double>(SoilLayers.boundaryY(0, j)));
    high = std::max(high, static_cast<double>(SoilLayers.boundaryY(0, j)));
  }
  return true;
}

}  // namespace

// The height the search's region is scaled by (m): the wall's height, or
// more where the ground line the circles reach rises further above the
// wall's top behind it (outline point 1) or falls further below it in
// front. A circle of the region reaches about 3 H + 5 m from point 1 (the
// region's width and the circle about its farthest centres); the ground
// within that reach of the wall's own height gives a first H, the ground
// within the reach of that H the second and last. Two steps and no more:
// a slope that rises to the end of the line would otherwise take the
// region to where the line happens to end.
float centresearch::regionHeight() {
  const float h = std::max(WallElements.wallHeight, 1.0f);
  const double x1 = X(1), y1 = Y(1);
  double H = h;
  for (int step = 1; step <= kRegionReachSteps; ++step) {
    const double reach = 3.0 * H + 5.0;
    double low = 0.0, high = 0.0, frontLow = 0.0, frontHigh = 0.0;
    if (!groundSpan(x1, x1 + reach, low, high) || !groundSpan(x1 - reach, x1, frontLow, frontHigh)) break;
    H = std::max({static_cast<double>(h), high - y1, y1 - frontLow});
  }
  return static_cast<float>(H);
}

// The region of the pass (of its row in situation 2); Region (slope/
// centre_search_parts.h) says what it covers.
Region centresearch::regionOf(const Search& s) {
  Region g;
  const float h = regionHeight();
  g.y0 = s.situation == 1 ? Y(1) - h : Y(1);
  g.y1 = Y(1) + 2.0f * h + 4.0f;
  g.ny = s.situation == 1 ? kCoarseRows : kCoarseJointRows;
  if (s.situation == 1) {
    g.x0 = X(1) - 2.0f * h - 2.0f;
    g.x1 = X(1) + h + 1.0f;
    g.nx = kCoarseRows;
  } else {
    const int p = jointPointOfRow(s.row);
    // The joint's circles end at 1.5 row widths from P and at the height of
    // outline point 1 (jointCircleAdmissible); an edge of the grid on such a
    // bound would take or lose its centres by the last bit of a coordinate,
    // and so with the task's position: the grid keeps kSamePoint inside.
    const float reach = 1.5f * rowValue(s.row, kRowWidth) / 100.0f - ties::kSamePoint;
    g.x0 = X(p) - reach;
    g.x1 = X(p) + reach;
    g.y0 = Y(1) + ties::kSamePoint;
    g.nx = kCoarseJointColumns;
  }
  return g;
}

namespace {

// The coarse grid of one region; false on the error state. Every centre is
// offered to `seeds`, every other centre (the grid at twice the spacing) to
// `sparse`: the lowest centres of a grid depend on where its centres happen
// to fall, and the walks from the lowest centres of both spacings reach
// valleys that one of them alone misses. The grid's lowest centre in
// `lowest`.
bool coarseGrid(Search& s, Seeds& seeds, Seeds& sparse, Cliffs& cliffs, Cliffs& edges, Seed& lowest) {
  const Region g = regionOf(s);
  Seed below[kCoarseGridSide];  // the centres of the column before, by row
  const float sx = (g.x1 - g.x0) / static_cast<float>(g.nx - 1);
  const float sy = (g.y1 - g.y0) / static_cast<float>(g.ny - 1);
  for (int i = 0; i < g.nx; ++i) {
    for (int j = 0; j < g.ny; ++j) {
      Seed c;
      c.row = s.row;
      c.x = g.x0 + static_cast<float>(i) * sx;
      c.y = g.y0 + static_cast<float>(j) * sy;
      c.sx = sx;
      c.sy = sy;
      if (!evaluateAt(s, c.x, c.y, c.eta)) return false;
      offerSeed(seeds, c);
      if (safer(c.eta, lowest.eta)) lowest = c;
      if (i > 0) offerCliff(cliffs, edges, below[j], c);
      if (j > 0) offerCliff(cliffs, edges, below[j - 1], c);
      below[j] = c;
      if (i % 2 != 0 || j % 2 != 0) continue;
      c.sx = 2.0f * sx;
      c.sy = 2.0f * sy;
      offerSeed(sparse, c);
    }
  }
  return true;
}

// The ring about a region: a grid of kRingRows x kRingRows centres over the
// region widened by half its width and height on every side (twice its
// size about its middle), without the centres inside the region, which its
// own grid covers. The least circle of a low wall can reach deep into the
// soil below it, its centre beyond the region the wall and its ground
// give: a wall 1 m high on level ground had its least circle (radius 7 m,
// 6 m below the ground in front) about a centre 6.5 m in front of the
// wall; a joint's least circle of a wall 1 m high had its centre 7.5 m
// above the wall's top, 1.5 m above the region (in situation 2 only the
// centres above the region give circles of the joint: jointCircleAdmissible
// leaves out the others before any evaluation). Its centres are offered to
// `ring`, whose lowest start walks of their own; its neighbours across a
// jump or an edge to `edges` (kRingCliffPairs of them). False on the error
// state.
static_assert(kRingRows >= 5 && (kRingRows - 1) % 4 == 0, "the ring's inner half ends on its centres");

bool ringGrid(Search& s, Seeds& ring, Cliffs& edges) {
  const Region g = regionOf(s);
  const float w = g.x1 - g.x0, h = g.y1 - g.y0;
  const float x0 = g.x0 - 0.5f * w, y0 = g.y0 - 0.5f * h;
  const float sx = 2.0f * w / static_cast<float>(kRingRows - 1);
  const float sy = 2.0f * h / static_cast<float>(kRingRows - 1);
  const int inner0 = (kRingRows - 1) / 4, inner1 = kRingRows - 1 - inner0;
  auto inner = [&](int i, int j) { return i >= inner0 && i <= inner1 && j >= inner0 && j <= inner1; };
  Seed before[kRingRows];  // the centres of the column before, by row
  for (int i = 0; i < kRingRows; ++i) {
    for (int j = 0; j < kRingRows; ++j) {
      if (inner(i, j)) continue;
      Seed c;
      c.row = s.row;
      c.x = x0 + static_cast<float>(i) * sx;
      c.y = y0 + static_cast<float>(j) * sy;
      c.sx = sx;
      c.sy = sy;
      if (!evaluateAt(s, c.x, c.y, c.eta)) return false;
      offerSeed(ring, c);
      if (i > 0 && !inner(i - 1, j)) offerCliff(edges, edges, before[j], c, kRingCliffPairs);
      if (j > 0 && !inner(i, j - 1)) offerCliff(edges, edges, before[j - 1], c, kRingCliffPairs);
      before[j] = c;
    }
  }
  return true;
}

// The safety changes by steps where a slice more or less fits the body, so
// that dents lie a few centimetres apart: a grid of 2 m + 1 centres a side,
// `share` of the best centre's grid spacing apart, about it, and a walk from
// the lowest of them with half that grid's step; `best` becomes the walk's
// end when that is lower. False on the error state.
bool polishGrid(Search& s, Seed& best, int m, float share) {
  const float dx = best.sx * share;
  const float dy = best.sy * share;
  Seed low = best;
  for (int i = -m; i <= m; ++i) {
    for (int j = -m; j <= m; ++j) {
      Seed c = best;
      c.x = best.x + static_cast<float>(i) * dx;
      c.y = best.y + static_cast<float>(j) * dy;
      if (!evaluateAt(s, c.x, c.y, c.eta)) return false;
      if (safer(c.eta, low.eta)) low = c;
    }
  }
  if (!safer(low.eta, best.eta)) return true;
  if (!walkFrom(s, low, 0.5f * std::min(dx, dy))) return false;
  if (safer(low.eta, best.eta)) best = low;
  return true;
}

// The closing grids about the best centre: kPolishCentres a side over half
// a grid spacing on either side; with `wide` (the graded grids' walks) then
// 2 kWidePolishHalf + 1 a side at a quarter of the spacing about the better
// end: the factor about a wall's corner is a saw of such steps whose low
// teeth run along a valley a few spacings long, and a walk stops on the
// first low tooth it meets (the layered example: 1.371 where the valley's
// lowest tooth 0.4 m away gives 1.363). False on the error state.
bool polish(Search& s, Seed best, bool wide) {
  constexpr int m = kPolishCentres / 2;
  if (!polishGrid(s, best, m, 0.5f / static_cast<float>(m))) return false;
  return !wide || polishGrid(s, best, kWidePolishHalf, 0.25f);
}

}  // namespace

// One walk from `c` with the first step `step` down to a step of `finest`
// (0: kFinestStep, or the task's spacing of centres when that is finer);
// the walk's end in `c`, offered to s.ends. False on the error state.
bool centresearch::walkFrom(Search& s, Seed& c, float step, float finest) {
  const float L = CalcParameters.centreSpacing;
  W.searchTrailCount = 0;
  s.filled = 0;
  s.row = c.row;
  s.xb = s.bestX = c.x;
  s.yb = s.bestY = c.y;
  s.best = c.eta;
  s.u = step;
  s.w = 0.0f;
  s.finest = finest > 0.0f ? finest : L > 0.0f ? std::min(L, kFinestStep) : kFinestStep;
  enterTrail(s, c.x, c.y);
  W.searchTrailBase(W.searchTrailCount) = 1;  // the start is the walk's first base
  const StartEnd end = runStart(s);
  drawTrail(s);
  if (end == StartEnd::kError) return false;
  c.eta = s.best;
  c.x = s.bestX;
  c.y = s.bestY;
  offerWalkEnd(s, c);
  return true;
}

namespace {

// The walks from the starts kept, each with an empty trail and a first step
// of half its grid's spacing, down to steps of kFinestStep, or of the
// task's spacing of centres when that is finer. The end of the best walk
// starts walks of a quarter of its spacing again while they find a lower
// circle (at most kWalkRestarts): a walk on a lattice of its own gets out
// of a dent that stopped the one before. With `onlyLowest` (the starts of
// the ring) the restarts and the closing grid follow only when the best
// walk ends at the pass minimum so far: a valley above the least circle
// found needs no finer look. Starts above `above` are left out; `wide`
// closes with polish's wide grid. False on the error state.
bool refineSeeds(Search& s, const Seeds& seeds, bool onlyLowest = false, float above = kNone, bool wide = false) {
  Seed best;
  for (int i = 0; i < std::clamp(seeds.n, 1, kMostSeeds); ++i) {
    Seed c = seeds.kept[i];
    if (!(c.eta < kNone) || c.eta > above) continue;
    if (!walkFrom(s, c, 0.5f * std::min(c.sx, c.sy))) return false;
    if (safer(c.eta, best.eta)) best = c;
  }
  if (onlyLowest && safer(W.etaMin, best.eta)) return true;
  for (int restart = 1; restart <= kWalkRestarts && best.eta < kNone; ++restart) {
    Seed c = best;
    if (!walkFrom(s, c, 0.25f * std::min(c.sx, c.sy))) return false;
    if (!safer(c.eta, best.eta)) break;
    best = c;
  }
  return best.eta < kNone ? polish(s, best, wide) : true;
}

// The starts of the ring, refined (refineSeeds with `onlyLowest`) when
// they lie no higher than kRingStartShare times the lowest start of the
// region's grids (taken before their walks): where the region's grid is
// lower still, the valleys beyond it are left alone. False on the error
// state.
bool refineRing(Search& s, const Seeds& ring, const Seeds& sparse, const Seeds& seeds) {
  float lowest = kNone;
  for (const Seeds* set : {&sparse, &seeds})
    for (const Seed& c : set->kept) lowest = std::min(lowest, c.eta);
  if (!(lowest < kNone)) return refineSeeds(s, ring, true);
  return refineSeeds(s, ring, true, kRingStartShare * lowest);
}

// The cliffs kept: each pair is halved kCliffHalvings times towards the
// jump, keeping the half whose low end stays on the low side (a factor
// below the geometric mean of both sides); the low ends are the centres
// nearest the edge. Where the factor jumps where a circle starts or stops
// reaching something (the ground beyond a corner, a layer, a wedge), its
// least values lie along the edge of the jump on the low side, in a strip
// narrower than any grid's spacing (wall 268 of the plausible walls: a
// strip about 5 cm wide beside a jump from 1.5 to 5, its factors 0.2 to
// 0.4 below the grid centres on either side). An edge, a pair whose high
// side gives no circle, is halved alike (any factor is below the mean of a
// factor and none): the least circles often run along the edge of the
// centres that give one, the longest circles that still end on the ground
// line or the deepest whose centre is not under the ground (wall 343: the
// circles that leave the ground line at its end 1.5 m behind the wall, in
// a strip slanting across the walks' directions, 2.028 where the walks
// ended at 2.083; wall 369: centres just above the ground 7 m in front of
// the wall, at the lower corner of the ring, 3.533 where the search ended at
// 3.663 beside the wall). The lowest low ends within kRingStartShare of the
// pass minimum start walks (refineSeeds with `onlyLowest`). False on the
// error state.
bool refineCliffs(Search& s, const Cliffs& cliffs) {
  Seeds edges;
  for (Cliff c : cliffs.kept) {
    if (!(c.low.eta < kNone)) continue;
    s.row = c.low.row;
    const float split = std::sqrt(c.low.eta * c.high);
    for (int k = 1; k <= kCliffHalvings; ++k) {
      Seed m = c.low;
      m.x = 0.5f * (c.low.x + c.hx);
      m.y = 0.5f * (c.low.y + c.hy);
      if (!evaluateAt(s, m.x, m.y, m.eta)) return false;
      if (m.eta < split) {
        c.low = m;
      } else {
        c.hx = m.x;
        c.hy = m.y;
      }
    }
    c.low.sx = c.low.sy = 2.0f * std::max(std::fabs(c.hx - c.low.x), std::fabs(c.hy - c.low.y));
    offerSeed(edges, c.low);
  }
  return refineSeeds(s, edges, true, kRingStartShare * W.etaMin);
}

// Both sets of starts, each refined on its own: the pass minimum is the
// least circle of all, and never above what either set reaches alone.
bool refineBoth(Search& s, const Seeds& sparse, const Seeds& seeds) {
  return refineSeeds(s, sparse) && refineSeeds(s, seeds);
}

// Whether the ground line rises anywhere: a point more than 1 mm above an
// earlier one.
bool groundRises() {
  const int n = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  if (n < 2) return false;
  double low = SoilLayers.boundaryY(0, 1);
  for (int j = 2; j <= n; ++j) {
    const double y = SoilLayers.boundaryY(0, j);
    if (y - low > 0.001) return true;
    low = std::min(low, y);
  }
  return false;
}

// The walks after the graded grids' own: from the coarse grid's lowest and
// sparse centres, from the ring's, then the halvings towards the jumps of
// the factor and the edges of the centres without a circle (the coarse
// grid's, then the ring's). Each part counts under its own name. False
// when a step raised an error (the pass ends).
bool walkFromCoarseAndRing(Search& s, Seeds& seeds, Seeds& sparse, Seeds& ring, Cliffs& cliffs, Cliffs& edges,
                           Cliffs& ringEdges) {
  s.part = kPartCoarseWalks;
  if (!refineBoth(s, sparse, seeds)) return false;
  s.part = kPartRingWalks;
  if (!refineRing(s, ring, sparse, seeds)) return false;
  s.part = kPartCliffs;
  if (!refineCliffs(s, cliffs)) return false;
  s.part = kPartEdges;
  if (!refineCliffs(s, edges)) return false;
  s.part = kPartRingEdges;
  return refineCliffs(s, ringEdges);
}

// The lines of centres through the valleys of the pass minimum's circles
// through corners of the ground line (slope/corner_lines.h), and the walks
// from their lowest centres within kRingStartShare of the pass minimum
// (refineSeeds with `onlyLowest`). False on the error state.
bool walkCornerLines(Search& s) {
  s.part = kPartCornerLines;
  Seeds starts;
  return cornerLineStarts(s, starts) && refineSeeds(s, starts, true, kRingStartShare * W.etaMin);
}

void searchSituation1(Search& s, int button) {
  if (!groundRises()) {
    raiseSlopeError(kMsgNoRisingGround);
    return;
  }
  Seeds seeds, sparse, ring, minima;
  minima.n = kCloseMinima;
  Cliffs cliffs, edges, ringEdges;
  Seed lowest;
  if (outlineCount() >= 1) {
    s.part = kPartCloseGrids;
    if (!closeGrids(s, minima)) return;
    s.part = kPartCloseWalks;
    if (!refineSeeds(s, minima, false, kNone, true)) return;
    s.part = kPartCoarseGrid;
    if (!coarseGrid(s, seeds, sparse, cliffs, edges, lowest)) return;
    s.part = kPartRing;
    if (!ringGrid(s, ring, ringEdges)) return;
    if (!walkFromCoarseAndRing(s, seeds, sparse, ring, cliffs, edges, ringEdges)) return;
    if (!walkCornerLines(s)) return;
    s.part = kPartFineFinish;
    if (!finishFine(s)) return;
  }
  if (!(W.etaMin < kNone)) {
    raiseSlopeError(kMsgNoGoverningCircle);
    return;
  }
  finishDrawingStep(UiState.stepOption, button);
}

void searchSituation2(Search& s, int button) {
  const int N = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  Seeds seeds, sparse, ring, minima;
  minima.n = kCloseMinima;
  Cliffs cliffs, edges, ringEdges;
  for (int k = firstJointCircleRow(); k <= N; ++k) {
    if (jointPointOfRow(k) == 0) continue;
    selectGraphicsWindow(kCalcViewWindow, 0);
    W.evaluationCount = 0;
    W.labelColumn = 10;
    W.labelRow = 25;
    s.row = k;
    s.part = kPartCloseGrids;
    if (!closeGrids(s, minima) || !closeEdge(s, minima)) return;
  }
  s.part = kPartCloseWalks;
  if (!refineSeeds(s, minima, false, kNone, true)) return;
  for (int k = firstJointCircleRow(); k <= N; ++k) {
    if (jointPointOfRow(k) == 0) continue;
    s.row = k;
    s.part = kPartCoarseGrid;
    Seed lowest;
    if (!coarseGrid(s, seeds, sparse, cliffs, edges, lowest)) return;
    s.part = kPartRing;
    if (!ringGrid(s, ring, ringEdges)) return;
  }
  if (!walkFromCoarseAndRing(s, seeds, sparse, ring, cliffs, edges, ringEdges)) return;
  if (!walkCornerLines(s)) return;
  s.part = kPartFineFinish;
  if (!finishFine(s)) return;
  finishDrawingStep(UiState.stepOption, button);
  // Nothing evaluated in the whole pass: no minimum to report on; the
  // joint circles are left out.
  if (!(W.etaMin < kNone)) endPassWithoutCircle(s.situation, kMsgNoGoverningCircle);
}

}  // namespace

void searchSlipCircleAutomatic(const int& situation, const int& button) {
  W.searchTrailCount = 0;
  W.searchMemoCount = 0;
  W.searchMemoSlot.fill(0);
  W.labelColumn = 10;
  W.labelRow = 25;
  setSlopeViewWindow(kAutomaticSearchView);
  clearSearchCounts();
  Search s;
  s.situation = situation;
  if (situation == 1)
    searchSituation1(s, button);
  else if (situation == 2)
    searchSituation2(s, button);
  printSearchCounts(situation);
}
