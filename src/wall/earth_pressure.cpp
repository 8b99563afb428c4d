#include "wall/earth_pressure.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/angle_units.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/message_records.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/wall.h"
#include "wall/ground_leg_surface.h"
#include "wall/joint_resultants.h"
#include "wall/joint_tables.h"
#include "wall/layer_values.h"
#include "wall/line_load_strip_share.h"
#include "wall/load_share_tally.h"
#include "wall/minimum_pressure_loads.h"
#include "wall/pressure_messages.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/trial_wedge_floor.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"
#include "wall/self_weight.h"
#include "wall/steep_slope_aim.h"
#include "wall/surcharge_loads.h"
#include "wall/wall_messages.h"
#include "wall/wall_overhang_start.h"

namespace {

constexpr float kNone = kNoIntersection;

bool valid(float v) { return v < 1e8f; }
float signOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// State of one pass.
struct Pass {
  int situation = 1;
  bool first = false;
  int* warningCount1 = nullptr;
  int* warningCount2 = nullptr;
  float ps = 1.0f, pe = 0.0f;
  float factor = 1.0f;
  bool minimumOn = false;
  bool waterOn = false;
  float lastBetaPrime = 0.0f;  // beta' last used in a layer, for the next segment
  float segmentTheta = 0.0f;   // the failure-plane angle the wall back's segment began with (setUpSegment)
  bool retryUsed = false;      // one retry of a layer per pass
  int lastSegmentTop = -1;     // top layer of the soil run of the segment set up last (-1 none yet)
  float surfaceFactor = 0.0f;  // K0 of the top layer, as last computed
  float previousLineExit = 0.0f, previousStripExit = 0.0f;
  // The step's point where those exits were seen (first pass), and the
  // segment it lay on (0 none yet).
  float exitSeenX = 0.0f, exitSeenY = 0.0f;
  int exitSeenSegment = 0;
  bool stepRecorded = false;
  float overhangReduction = 0.0f;
  bool wallMetAbove = false;  // Segment::wallMet of the segment walked last
  // A probe of the part of a strip whose lines pass a flattening corner of
  // the top of the layer they start in (shareStripAtLayerCorner): a line
  // aimed at the corner carries the boundary's inclination beyond it up.
  bool betaBeyondCorner = false;
};

// State of the current segment of the wall back.
struct Segment {
  int i = 2;
  int L0 = 0;
  float alpha = 0.0f;  // from the vertical; capped at phi - 0.001 where a layer needs it
  float delta = 0.0f;  // wall friction, lowered to the capped phi met
  float dx = 0.0f, dy = 0.0f, ds = 0.0f, s = 0.0f;
  bool wallMet = false;  // a line of this segment, or a part of a strip's, met the wall, or the wall above overhangs it
  bool endsAtCutLineTop = false;  // its wall back's end is where a cut line meets it
  // The second pass's steps of a piece split off a wall back's segment by a
  // load's points (onGrid): the steps of the whole segment, each gridDx,
  // gridDy, gridDs long (m) from run point gridStart, the piece from
  // gridFirst to gridLast of them (in steps).
  bool onGrid = false;
  int gridStart = 1;
  double gridDx = 0.0, gridDy = 0.0, gridDs = 0.0, gridFirst = 0.0, gridLast = 0.0;
};

// Step::partsForce of a step not parted at a wall corner, or whose parts
// each pull at least nothing.
constexpr float kNoPartsForce = -1.0e30f;

// Step::partedAt of a step not parted at a wall corner.
constexpr float kNotParted = 1.0e30f;

// State of the current step.
struct Step {
  float px = 0.0f, py = 0.0f;
  float q = 0.0f;     // load pressure at the step
  float qMin = 0.0f;  // its share in the minimum earth pressure (kN/m2)
  bool outside = false;
  float W = 0.0f, Q = 0.0f, C = 0.0f, sigmaV = 0.0f, Emin = 0.0f;
  float QLoads = 0.0f;  // the part of Q the line and strip loads bring (kN/m)
  float QUnit = 0.0f;   // what a load pressure of 1 kN/m2 over the step would bring (kN/m)
  float K1 = 0.0f, K2 = 0.0f, Kc = 0.0f, b = 0.0f;
  bool endedAtWall = false;
  // The share of the step's height whose wedges reach the ground and so
  // take surface loads (second pass; parted at a wall corner, the blend).
  float live = 1.0f;
  // Parted at a wall corner with a part whose cohesion outweighs it: the
  // parts' forces, each at least 0 (kN/m; kNoPartsForce otherwise).
  float partsForce = kNoPartsForce;
  // A step whose planes leave the ground on both sides of a corner where
  // steep ground turns flatter (ground_leg_surface.h): the share of its
  // height above the plane through the corner (1: not split), the part of
  // QLoads that share carries (kN/m) and the share of the minimum earth
  // pressure's column over it.
  float cornerShare = 1.0f;
  float QLoadsAbove = 0.0f;
  float minimumAbove = 1.0f;
  // Parted at a wall corner: where the parts meet (in strips from the
  // step's middle, -0.5 its top end) and each part's live share (0 or 1),
  // load part and unit thrust (kN/m, over its own height), for the tally of
  // the loads (tallyStepLoads); partedAt outside the strip otherwise.
  float partedAt = kNotParted;
  // The corner of the top of the layer the step starts in (below the
  // ground) that its line was aimed at (second pass; layerCornerX kNone:
  // not aimed) and the angle the line had before (radians).
  float layerCornerX = kNone, layerCornerY = kNone, layerCornerAngle = 0.0f;
  float upperLive = 1.0f, upperQLoads = 0.0f, upperQUnit = 0.0f;
  float lowerLive = 1.0f, lowerQLoads = 0.0f, lowerQUnit = 0.0f;
};

// How the layer loop of a step ended: PastWall only where it was asked to
// stop once its line can no longer meet the wall (runLayers).
enum class LayerLoop { Done, SkipSegment, Abort, PastWall };

// The run of layers holding the soil of layer L, as the pass found it
// (WedgeWork.soilRunTop, soilRunBottom; keepSoilRuns).
int soilRunTop(int L) { return WedgeWork.soilRunTop[std::clamp(L, 0, kLayerCapacity)]; }
int soilRunBottom(int L) { return WedgeWork.soilRunBottom[std::clamp(L, 0, kLayerCapacity)]; }

void keepSoilRuns() {
  for (int L = 0; L <= kLayerCapacity; ++L) {
    WedgeWork.soilRunTop[L] = layers::topOfSoil(L);
    WedgeWork.soilRunBottom[L] = layers::bottomOfSoil(L);
  }
}

// Whether segment i begins at a point that only marks where a load's range
// on the wall back begins or ends (kinds 201 to 399 and their negatives):
// the wall back goes on straight there.
bool startsAtLoadPoint(int i) {
  const int kind = std::abs(RunIndices.pointKind[i - 1]);
  return kind > 200 && kind < 400;
}

// The end of the wall back's segment that segment i is a piece of: past
// the points that only mark a load's range (startsAtLoadPoint), at most to
// the heel (run point runFirstFoundation).
int wallBackSegmentEnd(int i) {
  const int last = std::min(RunIndices.runFirstFoundation, kOutlineCopyCapacity);
  while (i < last && startsAtLoadPoint(i + 1)) ++i;
  return i;
}

// The start of the wall back's segment that segment i is a piece of: back
// past the points that only mark a load's range.
int wallBackSegmentStart(int i) {
  int a = i - 1;
  while (a >= 2 && startsAtLoadPoint(a + 1)) --a;
  return a;
}

// The steps a segment of length s (m) is walked in: one per strip width
// (CalcParameters.earthPressureStripWidth; one in all where it is 0 or
// less), at most ten times the steps the step list holds: far fewer than
// that are recorded before the list's capacity error ends the pass, and a
// strip width near zero would otherwise walk the segment for hours.
int stepsAlong(float s) {
  const float width = CalcParameters.earthPressureStripWidth;
  const float steps = width > 0.0f ? s / width + 0.5f : 1.0f;
  constexpr int kMostSteps = 10 * kStepCapacity;
  return std::max(1, steps < static_cast<float>(kMostSteps) ? static_cast<int>(steps) : kMostSteps);
}

// The dry-stacked wall's limit line: a step beyond it lies outside the wall.
float dryStackLimitX() {
  const WallElementsRecord& e = WallElements;
  const float a0 = WedgeWork.wallInclination;
  float xw = e.referenceX + (e.elementRows(1, kRowWidth) - e.elementOffset) / 100.0f * std::cos(a0);
  const int nd = std::clamp(WallModel.doubleElementRows, 0, kElementRowCapacity);
  for (int r = 1; r <= nd; ++r) xw += std::tan(e.rowSectionAngle[r] - a0) * e.elementRows(r, kRowHeight) / 100.0f;
  return xw;
}

// The weight of line load j's and strip j's pressure: 1, or with
// `minimum` its share in the minimum earth pressure (WedgeWork
// lineMinimumShare, stripMinimumShare; minimum_pressure_loads.h).
float lineWeight(int j, bool minimum) { return minimum ? WedgeWork.lineMinimumShare[j] : 1.0f; }
float stripWeight(int j, bool minimum) { return minimum ? WedgeWork.stripMinimumShare[j] : 1.0f; }

// Load pressure at the level y from the ranges of the line and strip loads
// (with `minimum` each weighted by its share in the minimum earth pressure,
// and with the pressure of the loads that count in the minimum alone).
float loadPressureAt(float y, bool minimum = false) {
  const WedgeWorkRecord& w = WedgeWork;
  float q = 0.0f;
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j)
    if (w.lineLoadBottom[j] <= y && y <= w.lineLoadTop[j])
      q += w.lineLoadOrdinate[j] * lineWeight(j, minimum) + (minimum ? w.lineMinimumOrdinate[j] : 0.0f);
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    const float top = w.stripLoadTop[j], bottom = w.stripLoadBottom[j];
    if (!(bottom <= y && y <= top)) continue;
    q += (top == bottom ? w.stripTopOrdinate[j] : stripOrdinateAt(j, y)) * stripWeight(j, minimum) +
         (minimum ? w.stripMinimumOrdinate[j] : 0.0f);
  }
  return minimum ? q + minimumPressureOverWallBack() : q;
}

// The mean load pressure (kN/m2) over the step from yTop down to yBottom
// (m) from the ranges of the line and strip loads, as loadPressureAt: each
// range's ordinates integrated over the height it shares with the step, so
// that a range may end within the step.
float loadPressureOver(float yTop, float yBottom, bool minimum = false) {
  const WedgeWorkRecord& w = WedgeWork;
  const float h = yTop - yBottom;
  if (!(h > 0.0f)) return loadPressureAt((yTop + yBottom) / 2.0f, minimum);
  float sum = 0.0f;
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j) {
    const float shared = std::min(yTop, w.lineLoadTop[j]) - std::max(yBottom, w.lineLoadBottom[j]);
    if (shared > 0.0f)
      sum += (w.lineLoadOrdinate[j] * lineWeight(j, minimum) + (minimum ? w.lineMinimumOrdinate[j] : 0.0f)) * shared;
  }
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    const float top = w.stripLoadTop[j], bottom = w.stripLoadBottom[j];
    const float hi = std::min(yTop, top), lo = std::max(yBottom, bottom);
    if (!(hi > lo) || !(top > bottom)) continue;
    sum += (stripOrdinateAt(j, (hi + lo) / 2.0f) * stripWeight(j, minimum) +
            (minimum ? w.stripMinimumOrdinate[j] : 0.0f)) *
           (hi - lo);
  }
  return minimum ? sum / h + minimumPressureOverWallBack() : sum / h;
}

// Whether a load's range (line or strip) begins or ends strictly between
// yBottom and yTop (m).
bool rangeEndWithin(float yTop, float yBottom) {
  const WedgeWorkRecord& w = WedgeWork;
  auto within = [&](float y) { return yBottom < y && y < yTop; };
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j)
    if ((w.lineLoadOrdinate[j] != 0.0f || w.lineMinimumOrdinate[j] != 0.0f) &&
        (within(w.lineLoadTop[j]) || within(w.lineLoadBottom[j])))
      return true;
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j)
    if (within(w.stripLoadTop[j]) || within(w.stripLoadBottom[j])) return true;
  return false;
}

// The load pressure (kN/m2) of the step from yTop down to yBottom (m) of a
// segment walked on its own steps: the pressure at its middle, or, where a
// load's range begins or ends within the step, the mean over the step
// (loadPressureOver), as the steps of a segment parted by a load's point
// take it (walkPieceOnGrid). A range need not end at a point of the wall
// back: a joint takes the whole wall's ranges, and a line load beyond the
// wedges' reach the range of a load at the reach. By the middle a step took
// the whole ordinate of a range that covered a third of it, or none of one
// that covered nearly half, depending on whether another load's point
// parted the segment (generated wall 5, c 0: its strip beside its line load
// lowered the earth pressure, 12.29 -> 11.86 kN/m).
float stepLoadPressure(float yTop, float yBottom, bool minimum = false) {
  if (rangeEndWithin(yTop, yBottom)) return loadPressureOver(yTop, yBottom, minimum);
  return loadPressureAt((yTop + yBottom) / 2.0f, minimum);
}

// The exit candidates of the line through (x0, y0) with slope m in layer L.
struct Candidates {
  float xw = kNone, yw = kNone;  // wall outline above the segment
  float xb = kNone, yb = kNone;  // upper boundary of the layer
  float xg = kNone, yg = kNone;  // groundwater line
  float xe = kNone, ye = kNone;  // envelope
  int envelopeEnd = 0;           // outer end of the envelope segment met
  // The flattening corner of the layer's top the line was aimed at (kNone:
  // none), the line's angle before (radians) and the boundary's
  // inclination beyond the corner (radians).
  float xv = kNone, yv = kNone, naturalAngle = 0.0f, beyond = 0.0f;
};

// Whether a failure line that starts at x or further on can end at the
// wall above segment S: only where a point of the wall back above it (run
// outline points S.i - 1 up to 1) lies beyond x. A line leaves every layer
// towards greater x and takes the wall only beyond its start
// (chooseLayerExit), and a crossing with a wall back wholly behind x lies
// behind x too; the margin covers the rounding of a crossing.
bool wallAboveReaches(const Segment& S, float x) {
  const auto& X = JointWorkArrays.runX;
  const int last = std::min(S.i - 1, kOutlineCopyCapacity);
  for (int k = 1; k <= last; ++k)
    if (X[k] > x - 10.0f * ties::kSamePoint) return true;
  return false;
}

void findCandidates(const Pass& P, const Segment& S, int L, float x0, float y0, float m, Candidates& c) {
  WedgeWorkRecord& w = WedgeWork;
  c = Candidates{};
  float xs = 0.0f, ys = 0.0f;
  int flag = 0;
  // Wall: the outline points i - 1 up to 1; a wall back wholly behind the
  // start offers no exit and is not searched.
  if (S.i - 1 >= 2 && wallAboveReaches(S, x0)) {
    int a = S.i - 1, b = 1;
    intersectLineWithPolylineAlt(x0, y0, m, a, b, layers::runOutline(), xs, ys, flag);
    if (flag == 1) {
      c.xw = xs;
      c.yw = ys;
    }
  }
  // Upper boundary of the layer, from its first point; hits left of the
  // start are passed over.
  const int nb = layers::boundaryPoints(L);
  int a = 1;
  while (a < nb) {
    int b = nb;
    int from = a;
    intersectLineWithPolylineAlt(x0, y0, m, from, b, layers::boundary(L), xs, ys, flag);
    if (flag != 1) break;
    if (ties::samePoint(xs, ys, x0, y0)) {
      c.xb = x0;
      c.yb = y0;
      break;
    }
    if (xs >= x0) {
      c.xb = xs;
      c.yb = ys;
      break;
    }
    a = std::max(from, b);  // go on from the segment after the one hit
  }
  w.layerExitX[L] = c.xb;
  w.layerExitY[L] = c.yb;
  // Groundwater.
  if (P.waterOn && layers::waterPoints() >= 2) {
    int ga = 1, gb = layers::waterPoints();
    intersectLineWithPolylineAlt(x0, y0, m, ga, gb, layers::water(), xs, ys, flag);
    if (flag == 1) {
      c.xg = xs;
      c.yg = ys;
    }
  }
  // Envelope, one segment at a time from its last backwards: the crossing
  // nearest beyond the line's start, over every segment (the first found
  // could be an extension's crossing far up while the real one lay nearer:
  // a fill of phi 35 over phi 25 under 33 degrees spread a line load over
  // 1.76 m of the back instead of 0.26 m, and gave less than 32 degrees); a
  // crossing at or before the start only where none lies beyond it.
  const int ne = std::clamp(RunIndices.envelopeCount, 0, kEnvelopeCapacity);
  if (w.followsEnvelope == 0 && ne > 0) {
    for (int k = ne; k >= 2; --k) {
      intersectLineWithSegmentAlt(x0, y0, m, w.envelopeX[k - 1], w.envelopeY[k - 1], w.envelopeX[k],
                                  w.envelopeY[k], xs, ys, flag);
      if (flag != 1) continue;
      if (c.envelopeEnd == 0 || (xs > x0 && (!(c.xe > x0) || xs < c.xe))) {
        c.xe = xs;
        c.ye = ys;
        c.envelopeEnd = k;
      }
    }
  }
  intersectEnvelopeWithBoundary(L);
  c.xb = w.layerExitX[L];
  c.yb = w.layerExitY[L];
}

// Adds this layer's slice of the wedge to W: slice length times step height
// times unit weight (buoyant below the groundwater line, split where the
// water line crosses the slice), scaled by the wedge factors K1 * K2.
void addWedgeWeight(const Pass& P, const Step& T, int L, float x0, float y0, float xx, float yx, const Candidates& c,
                    float dyAbs, float& W) {
  const float l = std::hypot(xx - x0, yx - y0);
  const float K = T.K2 * T.K1;
  const float g = layers::gamma(L), gb = layers::gammaBuoyant(L);
  if (!P.waterOn || !valid(c.xg)) {
    W += K * g * l * dyAbs;
  } else if (c.xg < x0) {
    W += K * g * l * dyAbs;
  } else if (c.xg > xx) {
    W += K * gb * l * dyAbs;
  } else {
    const float l1 = std::hypot(x0 - c.xg, y0 - c.yg);
    const float l2 = std::hypot(c.xg - xx, c.yg - yx);
    W += (gb * l1 + g * l2) * dyAbs * T.K1 * T.K2;
  }
}

// Vertical stress at the wall from the layer's column (minimum earth
// pressure, kN/m2 into sigmaV); bottomLayer is the layer the failure line
// starts in. The column ends at the layer's upper boundary above the step,
// or at the leg's exit (yx) once a line of the segment has met the wall or
// where the segment ends at a cut line's top. Whether a line had met the
// wall was asked of the step points' own lines alone, so that it depended
// on whether a step point fell into the few centimetres under a row's
// corner whose lines meet the wall: the parts of a strip parted there count
// too now (takeStep, shareStripAtWallCorner), and every width sees the
// corner. Generated wall 243 (rising ground, cohesion): H 73.09 kN/m at a
// strip width of 0.1 m, 80.88 at 0.025 m before, 81.11 / 81.26 after; the
// base H of the pinned sample 2.35 / 4.60 / 6.06 / 6.10 / 6.11 kN/m at 0.2
// ... 0.0125 m before, 6.41 / 5.97 / 6.08 / 6.10 / 6.11 after.
void addColumnStress(const Pass& P, const Segment& S, int L, int bottomLayer, float y0, float yx, float& sigmaV) {
  const WedgeWorkRecord& w = WedgeWork;
  const float bottom = L == bottomLayer ? y0 : w.boundaryLevel[std::min(soilRunBottom(L) + 1, kLayerCapacity)];
  const float top = (S.endsAtCutLineTop || S.wallMet) ? yx : w.boundaryLevel[L];
  const float g = layers::gamma(L), gb = layers::gammaBuoyant(L);
  // Without groundwater the whole column weighs with the unit weight above water.
  if (!P.waterOn) {
    sigmaV += (top - bottom) * g;
    return;
  }
  const float wl = w.waterLevelAtStep;
  if (wl < bottom)
    sigmaV += (top - bottom) * g;
  else if (top < wl)
    sigmaV += (top - bottom) * gb;
  else
    sigmaV += (wl - bottom) * gb + (top - wl) * g;
}

bool addFailureLinePoint(float x, float y) {
  WedgeWorkRecord& w = WedgeWork;
  if (w.failureLineCount >= kFailureLineCapacity) {
    reportMessageInt(kMsgFailureLineFull, kFailureLineCapacity);
    ProgramControl.programState = kStateError;
    return false;
  }
  ++w.failureLineCount;
  w.failureLineX[w.failureLineCount] = x;
  w.failureLineY[w.failureLineCount] = y;
  return true;
}

// What a retry of a layer restores: the start of its failure line and the
// sums of the step as they stood before the layer added to them.
struct LayerStart {
  float x0 = 0.0f, y0 = 0.0f;  // start of the layer's leg (m)
  float W = 0.0f, sigmaV = 0.0f, K1 = 0.0f, b = 0.0f, Q = 0.0f, QLoads = 0.0f, QUnit = 0.0f;
  float cornerShare = 1.0f, QLoadsAbove = 0.0f;
  float surfaceFactor = 0.0f;
  int failureLineCount = 0;
  float boundaryAngle = 0.0f, previousBoundaryAngle = 0.0f;  // of the layer, before its first try
};

// The start of a layer's try as it stands now (WedgeWork's failure-line
// count, the layer L's boundary inclinations).
LayerStart keepLayerStart(const Pass& P, const Step& T, int L, float x0, float y0) {
  LayerStart k;
  k.boundaryAngle = WedgeWork.boundaryAngle[L];
  k.previousBoundaryAngle = WedgeWork.previousBoundaryAngle[L];
  k.x0 = x0;
  k.y0 = y0;
  k.W = T.W;
  k.sigmaV = T.sigmaV;
  k.K1 = T.K1;
  k.b = T.b;
  k.Q = T.Q;
  k.QLoads = T.QLoads;
  k.QUnit = T.QUnit;
  k.cornerShare = T.cornerShare;
  k.QLoadsAbove = T.QLoadsAbove;
  k.surfaceFactor = P.surfaceFactor;
  k.failureLineCount = WedgeWork.failureLineCount;
  return k;
}

// Puts the start kept before the layer's first try back for a retry.
void restoreLayerStart(const LayerStart& k, Pass& P, Step& T, float& x0, float& y0) {
  WedgeWork.failureLineCount = k.failureLineCount;
  x0 = k.x0;
  y0 = k.y0;
  T.W = k.W;
  T.sigmaV = k.sigmaV;
  T.K1 = k.K1;
  T.b = k.b;
  T.Q = k.Q;
  T.QLoads = k.QLoads;
  T.QUnit = k.QUnit;
  T.cornerShare = k.cornerShare;
  T.QLoadsAbove = k.QLoadsAbove;
  P.surfaceFactor = k.surfaceFactor;
}

// How one try of a layer ended.
enum class LayerTry { NextLayer, Retry, EndedAtWall, SkipSegment, Abort };

// How aiming a layer's failure plane ended.
enum class Aim { Aimed, SkipSegment, Abort };

// The failure-plane angle of layer L (WedgeWork.failureAngle, radians, times
// the pass's factor) from its friction angle phi, the wall friction and the
// inclinations of the wall back (S.alpha) and of the layer's upper boundary
// (betaP, capped at phi). An angle that reaches phi is capped just below it
// with kMsgAngleReachesPhi once per pass. A plane steeper than the wall back
// by more than 90 degrees is kMsgFailurePlaneSteep and the error state
// (Abort); a plane of the bottom layer below the wall back's inclination
// leaves the segment (SkipSegment).
Aim aimFailurePlane(Pass& P, Segment& S, int L, int bottom, float& phi, float& betaP) {
  WedgeWorkRecord& w = WedgeWork;
  const float pi = GeometryConstants.pi;
  phi = layers::phi(L);
  betaP = aimedInclination(w.boundaryAngle[L], phi);
  if (std::fabs(S.alpha) >= phi || betaP >= phi) {
    if (*P.warningCount2 == 0) {
      reportMessage(kMsgAngleReachesPhi);
      *P.warningCount2 = 1;
    }
    if (std::fabs(S.alpha) >= phi) S.alpha = (phi - 0.001f) * signOf(S.alpha);
    if (std::fabs(betaP) >= phi) betaP = (phi - 0.001f) * signOf(betaP);
  }
  P.lastBetaPrime = betaP;
  float theta = 0.0f;
  computeFailurePlaneAngle(phi, S.delta, betaP, S.alpha, theta);
  w.failureAngle[L] = theta * P.factor;
  if (w.failureAngle[L] - S.alpha > pi / 2.0f) {
    raiseWallError(kMsgFailurePlaneSteep);
    return Aim::Abort;
  }
  if (-S.alpha > w.failureAngle[L] && L == bottom) return Aim::SkipSegment;
  return Aim::Aimed;
}

// Where the failure line leaves layer L.
enum class LayerExit { kBoundary, kBoundaryKeep, kWall, kNoExit };

// Whether boundary L turns flatter than the inclination the line was aimed
// at (WedgeWork.boundaryAngle, radians) at a point strictly between x0 and
// the line's exit xb (m): that point, the last such before xb, into (xv, yv),
// the inclination at xb into beyond (radians).
bool passesFlatteningCorner(int L, float x0, float xb, float& xv, float& yv, float& beyond) {
  boundaryInclinationAt(L, xb, beyond);
  if (!(beyond < WedgeWork.boundaryAngle[L] - 0.001f)) return false;
  for (int k = layers::boundaryPoints(L); k >= 1; --k) {
    const float xk = SoilLayers.boundaryX(L, k);
    if (xk <= x0 + ties::kSamePoint) return false;
    if (xk < xb - ties::kSamePoint) {
      xv = xk;
      yv = SoilLayers.boundaryY(L, k);
      return true;
    }
  }
  return false;
}

// Whether the envelope of the failure lines ends short of x (m).
bool envelopeShortOf(float x) {
  const int n = RunIndices.envelopeCount;
  return n >= 1 && WedgeWork.envelopeX[n] < x - ties::kSamePoint;
}

// Whether the envelope of the failure lines passes above the point (x, y)
// (m), a corner of a layer boundary below the ground, or ends short of x:
// no line of the steps above has yet reached that corner. False where the
// envelope begins beyond x.
bool envelopeAbove(float x, float y) {
  const WedgeWorkRecord& w = WedgeWork;
  const int n = std::clamp(RunIndices.envelopeCount, 0, kEnvelopeCapacity);
  if (n < 1 || w.envelopeX[n] < x - ties::kSamePoint) return true;
  for (int k = 2; k <= n; ++k) {
    const float xa = w.envelopeX[k - 1], xb = w.envelopeX[k];
    if (!(xa <= x && x <= xb)) continue;
    const float ye = xb > xa ? interpolateLinear(w.envelopeY[k - 1], w.envelopeY[k], xa, xb, x) : w.envelopeY[k - 1];
    return ye > y + ties::kSamePoint;
  }
  return false;
}

// Chooses the nearest exit of the failure line from (x0, y0) among the
// candidates: the layer's upper boundary, the wall outline, the envelope.
// An envelope hit re-aims the line at the envelope point
// (WedgeWork.failureAngle, followsEnvelope) and looks again from the same
// start. A boundary not met clears the layer's exit point in WedgeWork.
// In the first pass a line aimed at the boundary's inclination that passes
// a point where the boundary turns flatter is re-aimed at that point: aimed
// at the flatter part beyond, the line is steeper and leaves before it, so
// the lines of short steps lock on the corner, and the lines below follow
// the envelope through it. The first line past the corner left beyond it
// by up to a step's advance, and the envelope held the lines below there:
// where the exits passed a load and where the soil's wedges reached
// depended on the strip width (generated wall 48 with every phi 2.5
// degrees larger: the exits held at x 2.522 at 0.1 m, 2.475 at 0.05 m, a
// line load at 2.50 took its range down to y -0.08 or -0.77, and the
// joint's thrust was 55.10 kN/m at 0.1 m against 47.53 at 0.05 m and
// below). The first pass places the loads' ranges and the reach. The
// second pass aims the first line that passes such a corner at it as well
// (the envelope still short of the corner): its wedges held the lines below
// up to a step's advance beyond the corner, their angles and the share of a
// load on the ground behind depending on the strip width (generated wall
// 220 under a slope steeper than phi with a strip: the joint on the
// foundation 4.93 kN/m at 0.1 m against 5.13 at 0.025 m and 5.18 at
// 0.0125 m). A corner-aimed line of that pass that would end at the wall
// takes its own angle again: the corner lies behind a wall the line meets.
// On a layer boundary below the ground the envelope does not end there:
// the second pass aims at such a corner while the envelope passes above
// it (envelopeAbove). Judged by the envelope's end, which lies on the
// ground far beyond, the first line of a stiff cohesive layer under a fill
// crossed the layer's top a step's depth past the corner where it turns
// level, and the lines below held at that line's exit in the fill, farther
// out the wider the strip (generated wall 142: H 8.93 / 8.58 / 8.47 kN/m
// at 0.1 / 0.025 / 0.00625 m before, 8.88 / 8.68 / 8.58 now).
LayerExit chooseLayerExit(const Pass& P, const Segment& S, int L, float x0, float y0, Candidates& c) {
  WedgeWorkRecord& w = WedgeWork;
  bool cornerAimed = false, cornerDropped = false;
  float naturalAngle = w.failureAngle[L];
  float cornerX = kNone, cornerY = kNone, cornerBeyond = 0.0f;
  for (;;) {
    findCandidates(P, S, L, x0, y0, std::tan(w.failureAngle[L]), c);
    // The wall where the line starts (a start on a corner of the wall) is
    // no exit.
    float xw = valid(c.xw) && c.xw > x0 && !ties::samePoint(c.xw, c.yw, x0, y0) ? c.xw : kNone;
    float xe = valid(c.xe) && c.xe > x0 && w.followsEnvelope == 0 ? c.xe : kNone;
    float xb = valid(c.xb) && c.xb >= x0 ? c.xb : kNone;
    if (!valid(xb)) {
      w.layerExitX[L] = kNone;
      w.layerExitY[L] = kNone;
      c.xb = c.yb = kNone;
    }
    if (valid(xw) && valid(xe) && std::fabs(xw - xe) < ties::kSamePoint) xe = xw;
    // The line meets the boundary where the boundary meets the wall (a
    // boundary along the underside of an overhang): one point, wherever
    // the rounding of the task's position puts the two a hair apart.
    const bool boundaryOnWall = valid(xb) && valid(xw) && ties::samePoint(c.xb, c.yb, c.xw, c.yw);
    const bool atWall = (boundaryOnWall && xb <= xe) || (valid(xw) && !boundaryOnWall && xw <= xb && xw <= xe);
    if (!P.first && cornerAimed && !cornerDropped && atWall) {
      w.failureAngle[L] = naturalAngle;
      cornerDropped = true;
      continue;
    }
    if (boundaryOnWall && xb <= xe) return LayerExit::kBoundaryKeep;
    if (valid(xb) && !boundaryOnWall && xb < xw && xb <= xe) {
      float xv = 0.0f, yv = 0.0f, beyond = 0.0f;
      if (!cornerAimed && passesFlatteningCorner(L, x0, c.xb, xv, yv, beyond) &&
          (P.first || (L == 0 ? envelopeShortOf(xv) : envelopeAbove(xv, yv)))) {
        naturalAngle = w.failureAngle[L];
        w.failureAngle[L] = std::atan((yv - y0) / (xv - x0));
        cornerAimed = true;
        cornerX = xv;
        cornerY = yv;
        cornerBeyond = beyond;
        continue;
      }
      if (cornerAimed && !cornerDropped) {
        c.xv = cornerX;
        c.yv = cornerY;
        c.naturalAngle = naturalAngle;
        c.beyond = cornerBeyond;
      }
      return LayerExit::kBoundary;
    }
    if (valid(xw) && !boundaryOnWall && xw <= xb && xw <= xe) return LayerExit::kWall;
    if (valid(xe) && xe <= xb && xe <= xw) {
      const int m = c.envelopeEnd;
      w.failureAngle[L] = std::atan((w.envelopeY[m] - y0) / (w.envelopeX[m] - x0));
      w.followsEnvelope = 1;
      continue;
    }
    return LayerExit::kNoExit;
  }
}

// The overhang pressure of a Lomavera wall (kN/m2,
// ResultSets.overhangPressureSteep) on a bottom-layer leg that ends at the
// wall above the segment's height: added to the load part Q (kN/m) and to
// the column stress of the minimum earth pressure.
void addOverhangPressure(const Pass& P, const Segment& S, Step& T, float yx, float dyAbs) {
  const int N = WallModel.outlineCount;
  if (S.i >= 2 && S.i <= N + 1) {
    const float segment = std::hypot(GroundPoints.outlineX[S.i] - GroundPoints.outlineX[S.i - 1],
                                     GroundPoints.outlineY[S.i] - GroundPoints.outlineY[S.i - 1]);
    if (yx - T.py > segment * WedgeWork.wallInclinationCos) {
      T.Q += T.K2 * P.surfaceFactor * dyAbs * ResultSets.overhangPressureSteep;
      T.sigmaV += ResultSets.overhangPressureSteep;
    }
  }
}

// The surcharge factors of the top leg of step T in layer L from (x0, y0)
// (second pass; dyAbs the step's height, m): the factor of the ground the
// step's planes cut (ground_leg_surface.h) into P.surfaceFactor, the one
// its loads take by where their pressure lies within the step into
// loadFactor. A step of one layer whose planes leave the ground on both
// sides of a corner where steep ground turns flatter is split at the plane
// through the corner (T.cornerShare, T.QLoadsAbove; 1 and 0 otherwise);
// minimumLoadAbove the share of the loads' minimum pressure above that
// plane. On steep ground the line loads' part of the pressure takes a
// factor of at most lineLoadFactorCap. Units: m, radians.
void takeGroundLegFactors(Pass& P, Step& T, int L, int bottom, float phi, float betaP, float x0, float y0,
                          float dyAbs, float& loadFactor, float& minimumLoadAbove) {
  const WedgeWorkRecord& w = WedgeWork;
  const LegGround g = groundLegSurface(L, w.failureAngle[L], betaP, T.K1, phi, x0);
  const float yTop = y0 + dyAbs / 2.0f, yBottom = y0 - dyAbs / 2.0f;
  const float heightAbove = legShareAbove(g, yTop, yBottom);
  P.surfaceFactor = legFactorWeighted(g, heightAbove);
  const float mid = std::clamp(g.level, yBottom, yTop);
  float loadAbove = heightAbove;
  if (g.corner && T.q > 0.0f && yTop > mid)
    loadAbove = std::clamp(loadPressureOver(yTop, mid) * (yTop - mid) / (T.q * dyAbs), 0.0f, 1.0f);
  // A line load is a point on the strip of ground the step's planes cut:
  // at most the factor that gives it K2 P (line_load_strip_share.h). On
  // ground steeper than phi the capped slope's factor put several times
  // that on the step (generated wall 13: 14.19 kN/m of a load of 20 where
  // K2 P is 2.9), and there every load is held at least to its trial
  // wedge through the heel afterwards (steep_ground_loads.h). Elsewhere the
  // lines keep the factor that a strip of their load gets.
  LegGround lines = g;
  const float lineShare = g.steep ? lineShareOfStepLoad(yTop, yBottom) : 0.0f;
  lines.aimed = std::min(g.aimed, lineLoadFactorCap());
  lines.beyond = std::min(g.beyond, lineLoadFactorCap());
  const float aimedForLoads = (1.0f - lineShare) * g.aimed + lineShare * lines.aimed;
  loadFactor = (1.0f - lineShare) * legFactorWeighted(g, loadAbove) + lineShare * legFactorWeighted(lines, loadAbove);
  minimumLoadAbove = heightAbove;
  T.cornerShare = 1.0f;
  T.QLoadsAbove = 0.0f;
  if (!(g.corner && L == bottom && heightAbove > 0.0f && heightAbove < 1.0f)) return;
  T.cornerShare = heightAbove;
  T.QLoadsAbove = T.K2 * loadAbove * aimedForLoads * dyAbs * T.q * static_cast<float>(w.wedgeReachesSurface);
  if (P.minimumOn && T.qMin > 0.0f && yTop > mid)
    minimumLoadAbove = std::clamp(loadPressureOver(yTop, mid, true) * (yTop - mid) / (T.qMin * dyAbs), 0.0f, 1.0f);
}

// The wedge forces of layer L's leg from (x0, y0) to (xx, yx) (second pass):
// the wedge factors K1, K2 and the cohesion factor Kc at the bottom layer,
// K1 carried up through the layers above, the surcharge factor at the
// surface; the leg's weight into W, the surface load into Q, the cohesion
// into C (kN/m), the column stress and the minimum earth pressure Emin.
// belowL is the layer the line came from; atGround: the leg is the top one
// (layer 0, or a layer under layers without thickness where it ends);
// angles radians.
void addLayerWedgeForces(Pass& P, const Segment& S, Step& T, int L, int bottom, int belowL, float phi, float betaP,
                         float x0, float y0, float xx, float yx, const Candidates& c, float dyAbs, bool atGround) {
  const WedgeWorkRecord& w = WedgeWork;
  const float th = w.failureAngle[L];
  if (L == bottom) {
    T.K1 = std::cos(th - S.alpha) / std::cos(S.alpha);
    T.K2 = std::sin(th - phi) / std::cos(th - S.delta - S.alpha - phi);
    float betaX = 0.0f;
    boundaryInclinationAt(bottom, x0, betaX);
    T.Kc = 2.0f * std::cos(S.alpha - betaX) * std::cos(phi) /
           ((1.0f + std::sin(S.delta + S.alpha + phi - betaX)) * std::cos(S.alpha));
    T.b = betaP;
  } else {
    T.K1 = T.K1 * std::sin(T.b - th) / std::sin(T.b - w.failureAngle[belowL]);
    T.b = betaP;
  }
  float loadFactor = 0.0f, minimumLoadAbove = 1.0f;
  if (atGround) takeGroundLegFactors(P, T, L, bottom, phi, betaP, x0, y0, dyAbs, loadFactor, minimumLoadAbove);
  addWedgeWeight(P, T, L, x0, y0, xx, yx, c, dyAbs, T.W);
  if (P.minimumOn) addColumnStress(P, S, L, bottom, y0, yx, T.sigmaV);
  if (atGround) {
    T.Q = T.K2 * loadFactor * dyAbs * T.q * static_cast<float>(w.wedgeReachesSurface);
    T.QLoads = T.Q;
    T.QUnit = T.K2 * P.surfaceFactor * dyAbs * static_cast<float>(w.wedgeReachesSurface);
    if (P.minimumOn) T.sigmaV += T.qMin * static_cast<float>(w.wedgeReachesSurface);
  }
  if (WallModel.wallType == kWallTypeLomavera && w.wedgeReachesSurface == 0 && L == bottom &&
      ResultSets.overhangPressureSteep > 0.0f)
    addOverhangPressure(P, S, T, yx, dyAbs);
  if (L == bottom) T.C = T.Kc * layers::cohesion(S.L0) * dyAbs;
  T.Emin = 0.2f * T.sigmaV * dyAbs;
  T.minimumAbove = T.cornerShare;
  if (T.cornerShare > 0.0f && T.cornerShare < 1.0f && T.sigmaV > 0.0f) {
    // The minimum earth pressure's column: the soil's by height, the loads'
    // by where their pressure lies within the step.
    const float loads = atGround ? T.qMin * static_cast<float>(w.wedgeReachesSurface) : 0.0f;
    const float above = (T.sigmaV - loads) * T.cornerShare + loads * minimumLoadAbove;
    T.minimumAbove = std::clamp(above / T.sigmaV, 0.0f, 1.0f);
  }
}

// Notes on the second pass's step T the corner of the top of layer L (the
// layer the step starts in, below the ground) that its line was aimed at
// (Candidates::xv; Step::layerCornerX kNone otherwise). A probe that
// carries the inclination beyond the corner (Pass::betaBeyondCorner) takes
// it into betaP, capped as aimFailurePlane caps a boundary's (radians).
void noteLayerCorner(const Pass& P, Step& T, int L, LayerExit exit, const Candidates& c, float phi, float& betaP) {
  T.layerCornerX = T.layerCornerY = kNone;
  if (P.first || L == 0 || exit != LayerExit::kBoundary || !valid(c.xv)) return;
  T.layerCornerX = c.xv;
  T.layerCornerY = c.yv;
  T.layerCornerAngle = c.naturalAngle;
  if (!P.betaBeyondCorner) return;
  betaP = aimedInclination(c.beyond, phi);
  if (betaP >= phi) betaP = phi - 0.001f;
}

// Whether every layer above layer L has no thickness at x: a line that
// leaves L there stands on the ground.
bool emptyAbove(int L, float x) {
  for (int k = 0; k < L; ++k)
    if (!layers::emptyAt(k, x)) return false;
  return true;
}

// One try of layer L from (x0, y0): aims the failure plane, finds where the
// line leaves the layer and adds the leg to the failure line
// (WedgeWork.failureLineX / Y) and, in the second pass, its forces to T. A
// leg that reaches the layer's top moves (x0, y0) there and keeps the
// highest point (EarthPressureWork). A changed boundary inclination asks
// once per pass for a retry of the layer (Retry; the caller restores the
// start). A line with no exit from the top layer is kMsgNoSurfaceExit and
// the error state (Abort).
LayerTry tryLayer(Pass& P, Segment& S, Step& T, int L, int bottom, int belowL, float& x0, float& y0) {
  WedgeWorkRecord& w = WedgeWork;
  const float dyAbs = std::fabs(S.dy);
  float phi = 0.0f, betaP = 0.0f;
  const Aim aim = aimFailurePlane(P, S, L, bottom, phi, betaP);
  if (aim == Aim::Abort) return LayerTry::Abort;
  if (aim == Aim::SkipSegment) return LayerTry::SkipSegment;

  Candidates c;
  const LayerExit exit = chooseLayerExit(P, S, L, x0, y0, c);
  if (L == bottom) noteLayerCorner(P, T, L, exit, c, phi, betaP);
  if (exit == LayerExit::kNoExit) {
    if (!valid(c.xb) && L == 0) {
      raiseWallError(kMsgNoSurfaceExit);
      return LayerTry::Abort;
    }
    return LayerTry::NextLayer;  // the next layer up, from the same start point
  }
  float xx = c.xb, yx = c.yb;
  if (exit == LayerExit::kBoundary) {
    w.wedgeReachesSurface = 1;
  } else if (exit == LayerExit::kWall) {
    xx = c.xw;
    yx = c.yw;
    w.wedgeReachesSurface = 0;
    setBoundaryAngleFromWall(S.i, L, c.xw);
    S.wallMet = true;
  }
  if (!addFailureLinePoint(xx, yx)) return LayerTry::Abort;
  // Where every layer above has no thickness at the layer's upper boundary,
  // the line's crossing with that boundary is its crossing with theirs, and
  // a leg that leaves the layer there stands on the ground.
  if (valid(c.xb) && emptyAbove(L, c.xb))
    for (int k = 0; k < L; ++k) {
      w.layerExitX[k] = c.xb;
      w.layerExitY[k] = c.yb;
    }
  const bool atGround = L == 0 || (exit == LayerExit::kBoundary && emptyAbove(L, xx));
  if (!P.first) addLayerWedgeForces(P, S, T, L, bottom, belowL, phi, betaP, x0, y0, xx, yx, c, dyAbs, atGround);

  if (w.wedgeReachesSurface == 1) {
    x0 = xx;
    y0 = yx;
    // The step whose wedge reaches farthest is the lowest of those that
    // reach as far (a tie apart): where the exits of the steps lie on one
    // point of the ground (a corner the lines lock on), the first of them
    // to get there was a choice of where the steps fell.
    if (xx > EarthPressureWork.highestPointX - ties::kSamePoint) {
      if (xx > EarthPressureWork.highestPointX) {
        EarthPressureWork.highestPointX = xx;
        EarthPressureWork.highestPointY = yx;
      }
      w.reachStepX = T.px;
      w.reachStepY = T.py;
    }
    boundaryInclinationAt(L, xx, w.boundaryAngle[L]);
  }
  if (std::fabs(w.boundaryAngle[L] - w.previousBoundaryAngle[L]) > 0.001f && !P.retryUsed) {
    w.previousBoundaryAngle[L] = w.boundaryAngle[L];
    P.retryUsed = true;
    return LayerTry::Retry;
  }
  w.previousBoundaryAngle[L] = w.boundaryAngle[L];
  if (w.wedgeReachesSurface == 0) return LayerTry::EndedAtWall;
  return LayerTry::NextLayer;
}

// The failure line of the step from layer L0 up to the ground surface or the
// wall (WedgeWork.failureLine*, failureAngle per layer; in the second pass
// the step's forces in T). Layers of one soil are passed as one. With
// stopPastWall the loop ends (PastWall) before a layer whose start lies
// beyond every point of the wall back above (wallAboveReaches): from there
// on no layer searches the wall (findCandidates) and the starts only move
// on towards greater x, so the line reaches the ground or cannot be run,
// and never ends at the wall.
LayerLoop runLayers(Pass& P, Segment& S, Step& T, bool stopPastWall = false) {
  WedgeWorkRecord& w = WedgeWork;
  float x0 = T.px, y0 = T.py;
  w.failureLineCount = 1;
  w.failureLineX[1] = T.px;
  w.failureLineY[1] = T.py;

  // belowL is the layer the failure line came from.
  const int bottom = soilRunTop(S.L0);
  int L = bottom;
  int belowL = bottom;
  while (L >= 0) {
    if (stopPastWall && !wallAboveReaches(S, x0)) return LayerLoop::PastWall;
    const LayerStart keep = keepLayerStart(P, T, L, x0, y0);
    LayerTry outcome = tryLayer(P, S, T, L, bottom, belowL, x0, y0);
    while (outcome == LayerTry::Retry) {
      restoreLayerStart(keep, P, T, x0, y0);
      outcome = tryLayer(P, S, T, L, bottom, belowL, x0, y0);
    }
    if (outcome == LayerTry::Abort) return LayerLoop::Abort;
    if (outcome == LayerTry::SkipSegment) return LayerLoop::SkipSegment;
    if (outcome == LayerTry::EndedAtWall) {
      T.endedAtWall = true;
      // The wall's inclination the leg met aims this step's retry only: the
      // next step aims from the ground's, as the steps above the row's
      // corner did. Carried on, it aimed the lines of the steps below it
      // more steeply until one reached the ground, so that the zone under a
      // row's corner whose lines meet the wall grew with the number of steps
      // in it (generated wall 163: 0.044 m at a strip width of 0.1 m, 0.062 m
      // at 0.025 m; its joint on the foundation 22.30 against 21.29 kN/m).
      w.boundaryAngle[L] = keep.boundaryAngle;
      w.previousBoundaryAngle[L] = keep.previousBoundaryAngle;
      return LayerLoop::Done;
    }
    // The layers of the run below L share its failure-plane angle.
    for (int k = L + 1; k <= std::min(soilRunBottom(L), kLayerCapacity); ++k) w.failureAngle[k] = w.failureAngle[L];
    belowL = L;
    L = L > 0 ? soilRunTop(L - 1) : -1;
    // Layers without thickness where the line leaves the one below hold no
    // soil for it: it goes on in the next layer up.
    while (L >= 0 && layers::emptyAt(L, x0)) L = L > 0 ? soilRunTop(L - 1) : -1;
  }
  return LayerLoop::Done;
}

// The levels (m) strictly between yBottom and yTop (m) where a line or
// strip load's range begins or ends, from the top down, into `levels`;
// their count. Reads WedgeWork (the loads' ranges and ordinates) and
// RunIndices; writes no record, raises no message.
int loadRangeEndsWithin(float yTop, float yBottom, float (&levels)[2 * (kRunLineLoadCapacity + kRunStripCapacity)]) {
  const WedgeWorkRecord& w = WedgeWork;
  int n = 0;
  auto note = [&](float y) {
    if (yBottom < y && y < yTop) levels[n++] = y;
  };
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j) {
    if (w.lineLoadOrdinate[j] == 0.0f) continue;
    note(w.lineLoadTop[j]);
    note(w.lineLoadBottom[j]);
  }
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    note(w.stripLoadTop[j]);
    note(w.stripLoadBottom[j]);
  }
  std::sort(levels, levels + n, [](float a, float b) { return a > b; });
  return n;
}

// The earth-pressure force E = W + Q - C (kN/m) of the second pass's step T
// of segment S (the wedge's weight, load part and cohesion, Culmann's
// polygon as the step solves it), taken part by part where a load's range
// begins or ends within the step: the soil's forces W and C and the rest
// of Q spread over the step's height, the loads' part QLoads in proportion
// to the load each part carries (loadPressureOver). A part whose cohesion
// holds more than it carries pulls nothing from the wall, as a step of its
// own would not: taken with the whole step, the cohesion of the part
// outside a load's range ate into the load (generated wall 208, cohesion
// 11 kN/m2, a line load of 50 kN/m 0.1 m behind the top: its range of
// 9.5 cm shared the first step of 0.1 m with the soil above it, H 17.13
// kN/m at that width, 18.03 at 0.0125 m). Where no part comes out negative
// the whole step's sum is kept as it was, so the parts never lower it.
// Not clipped at 0 here (the caller does). Reads WedgeWork, RunIndices;
// writes no record, raises no message.
float stepForceOverLoadParts(const Segment& S, const Step& T) {
  const float E = T.W + T.Q - T.C;
  const float half = std::fabs(S.dy) / 2.0f, yTop = T.py + half, yBottom = T.py - half;
  if (!(half > 0.0f) || !(T.QLoads > 0.0f)) return E;
  float levels[2 * (kRunLineLoadCapacity + kRunStripCapacity)];
  const int n = loadRangeEndsWithin(yTop, yBottom, levels);
  if (n == 0) return E;
  // The parts' heights and the load each carries (kN/m2 times m).
  float top = yTop, carried = 0.0f;
  float partTop[2 * (kRunLineLoadCapacity + kRunStripCapacity) + 1];
  for (int k = 0; k <= n; ++k) {
    partTop[k] = top;
    const float bottom = k < n ? levels[k] : yBottom;
    if (top > bottom) carried += loadPressureOver(top, bottom) * (top - bottom);
    top = bottom;
  }
  if (!(carried > 0.0f)) return E;
  const float rest = T.W + (T.Q - T.QLoads) - T.C, height = yTop - yBottom;
  float sum = 0.0f;
  bool negative = false;
  for (int k = 0; k <= n; ++k) {
    const float hi = partTop[k], lo = k < n ? levels[k] : yBottom;
    if (!(hi > lo)) continue;
    const float part = rest * ((hi - lo) / height) + T.QLoads * (loadPressureOver(hi, lo) * (hi - lo) / carried);
    if (part < 0.0f) negative = true;
    sum += std::max(0.0f, part);
  }
  return negative && sum > 0.0f ? sum : E;
}

// The force (kN/m) of a step split at the plane through a corner where
// steep ground turns flatter (Step::cornerShare): the part above and the
// part below, the soil's forces by height and the loads' by QLoadsAbove,
// each at least 0 where one of them is negative, as the parts of a load's
// range are (stepForceOverLoadParts): summed, the cohesion of the part
// whose planes cut little ground ate into the load of the other, which a
// step of its own at a finer strip width keeps. kNoPartsForce for a step
// not split or whose parts are both at least 0. Reads the step only.
float cornerPartsForce(const Step& T) {
  if (!(T.cornerShare > 0.0f && T.cornerShare < 1.0f)) return kNoPartsForce;
  const float rest = T.W + (T.Q - T.QLoads) - T.C;
  const float above = rest * T.cornerShare + T.QLoadsAbove;
  const float below = rest * (1.0f - T.cornerShare) + (T.QLoads - T.QLoadsAbove);
  if (!(above < 0.0f) && !(below < 0.0f)) return kNoPartsForce;
  return std::max(0.0f, above) + std::max(0.0f, below);
}

// The horizontal force (kN/m) of a step split at the plane through a
// corner where steep ground turns flatter (Step::cornerShare), from its
// horizontal wedge force Eh (kN/m) and its minimum earth pressure T.Emin:
// Eh shared between the two parts as their own forces are (each at least
// 0, cornerPartsForce), each part at least its share of the minimum earth
// pressure (Step::minimumAbove), as a step of its own is. Taken over the
// whole step, the minimum swallowed the load the part below took where
// the part above held it at a finer width: generated wall 245, the joint
// on the foundation 4.58 kN/m at 0.1 m against 5.06 at 0.025 m (the
// minimum earth pressure 0.2 times the column stress, as the steps take
// it). Reads the step only.
float cornerPartsWithMinimum(const Step& T, float Eh) {
  const float rest = T.W + (T.Q - T.QLoads) - T.C;
  const float above = std::max(0.0f, rest * T.cornerShare + T.QLoadsAbove);
  const float below = std::max(0.0f, rest * (1.0f - T.cornerShare) + (T.QLoads - T.QLoadsAbove));
  const float sum = above + below;
  const float shareAbove = sum > 0.0f ? above / sum : T.cornerShare;
  return std::max(Eh * shareAbove, T.Emin * T.minimumAbove) +
         std::max(Eh * (1.0f - shareAbove), T.Emin * (1.0f - T.minimumAbove));
}

// The step's force (second pass) into the sums and the step table.
bool addStepForce(Pass& P, const Segment& S, Step& T) {
  WedgeWorkRecord& w = WedgeWork;
  WallForceSumsRecord& sums = WallForceSums;
  float E = std::max(stepForceOverLoadParts(S, T), T.partsForce);
  E = std::max(E, cornerPartsForce(T));
  if (E < 0.0f) E = 0.00001f;
  const float angle = S.delta + S.alpha;
  float Eh = E * std::cos(angle) * P.ps;
  float Ev = E * std::sin(angle) * P.ps;
  if (P.minimumOn && P.ps > 0.0f && T.cornerShare > 0.0f && T.cornerShare < 1.0f) {
    Eh = cornerPartsWithMinimum(T, E * std::cos(angle) * P.ps);
    Ev = std::tan(angle) * Eh;
  } else if (P.minimumOn && P.ps > 0.0f && Eh < T.Emin) {
    Eh = T.Emin;
    Ev = std::tan(angle) * T.Emin;
  }
  float eh = 0.0f, ev = 0.0f;
  computeLoadEarthPressure(S.i, S.L0, T.px, T.py, S.ds, eh, ev);
  Eh += eh * P.pe;
  Ev += ev * P.pe;
  if (P.ps < P.pe) {
    EarthPressureWork.highestPointX = w.savedFarthestX;
    EarthPressureWork.highestPointY = w.savedFarthestY;
  } else if (CalcOptions.showCalculation == 1) {
    const int colour = ProgramControl.drawingColours.colour[9];
    for (int k = 2; k <= w.failureLineCount; ++k)
      drawRunLine(w.failureLineX[k - 1], w.failureLineY[k - 1], w.failureLineX[k], w.failureLineY[k], colour);
    flushRunDrawing();
  }
  if (WallModel.wallType == kWallTypeLomavera && ResultSets.overhangPressure != 0.0f && S.alpha <= 0.0f &&
      T.outside) {
    const float r = std::fabs(S.dy) * ResultSets.overhangPressure;
    const float oldAngle = Eh != 0.0f ? std::atan(Ev / Eh) : 0.0f;
    const float removed = std::min(r, Eh);
    Eh = std::max(0.0f, Eh - r);
    P.overhangReduction += removed;
    Ev = Eh * std::tan(oldAngle);
  }
  // A pass run again to reach the trial wedge through the run's lowest
  // point raises every step force alike (trial_wedge_floor.h).
  const float raise = TrialWedgeFloor.thrustRaise;
  if (raise > 0.0f) {
    Eh *= 1.0f + raise;
    Ev *= 1.0f + raise;
  }
  float F = std::sqrt(Eh * Eh + Ev * Ev);
  float omega = 0.0f;
  if (F == 0.0f || Eh == 0.0f) {
    F = 0.0f;
    omega = 0.0f;
  } else {
    omega = std::atan(Ev / Eh);
  }
  Eh = F * std::cos(omega);
  Ev = F * std::sin(omega);
  sums.earthMomentHY += Eh * static_cast<double>(T.py);
  sums.earthMomentVX += Ev * static_cast<double>(T.px);
  const float Fc = F == 0.0f ? 0.0001f : F;
  const float omegaC = omega == 0.0f ? 0.00005f : omega;
  sums.earthSumXV += static_cast<double>(T.px) * (Fc * std::sin(omegaC));
  sums.earthSumYH += static_cast<double>(T.py) * (Fc * std::cos(omegaC));
  sums.earthSumV += Fc * std::sin(omegaC);
  sums.earthSumH += Fc * std::cos(omegaC);
  if (F == 0.0f) F = 0.0001f;

  int stepIndex = 0;
  if (P.stepRecorded || F >= 0.001f) {
    EarthPressureSetRecord& set = EarthPressureResults.set[ResultSets.currentSet];
    if (set.stepCount >= kStepCapacity) {
      reportMessageInt(kMsgStepsFull, kStepCapacity);
      ProgramControl.programState = kStateError;
      return false;
    }
    stepIndex = ++set.stepCount;
    set.stepX[stepIndex] = T.px;
    set.stepY[stepIndex] = T.py;
    set.stepDx[stepIndex] = S.dx;
    set.stepDy[stepIndex] = S.dy;
    set.stepForce[stepIndex] = F;
    set.stepForceAngle[stepIndex] = omega;
    P.stepRecorded = true;
  }
  computeJointResultant(P.situation, T.px, T.py, S.dx, S.dy, stepIndex);
  return ProgramControl.programState != kStateError;
}

// The envelope: the failure line of the step followed by the old envelope's
// points beyond its last point.
bool updateEnvelope() {
  WedgeWorkRecord& w = WedgeWork;
  const int old = std::clamp(RunIndices.envelopeCount, 0, kEnvelopeCapacity);
  for (int k = 1; k <= old; ++k) {
    w.previousEnvelopeX[k] = w.envelopeX[k];
    w.previousEnvelopeY[k] = w.envelopeY[k];
  }
  w.previousEnvelopeCount = old;
  const int k = w.failureLineCount;
  const float lastX = w.failureLineX[k];
  int n = 0;
  for (int j = 1; j <= k; ++j) {
    if (n >= kEnvelopeCapacity) break;
    ++n;
    w.envelopeX[n] = w.failureLineX[j];
    w.envelopeY[n] = w.failureLineY[j];
  }
  for (int j = 1; j <= old; ++j) {
    if (!(w.previousEnvelopeX[j] > lastX)) continue;
    if (n >= kEnvelopeCapacity) {
      RunIndices.envelopeCount = n;
      reportMessageInt(kMsgEnvelopeFull, kEnvelopeCapacity);
      ProgramControl.programState = kStateError;
      return false;
    }
    ++n;
    w.envelopeX[n] = w.previousEnvelopeX[j];
    w.envelopeY[n] = w.previousEnvelopeY[j];
  }
  RunIndices.envelopeCount = n;
  return true;
}

// The normal force of element-row joint r from the resultant (H, V) above
// it (kN/m), kept with the joint's level for the load variant of the pass.
void keepRowJointForce(int r, float level, float H, float V) {
  const float angle = V != 0.0f ? std::atan(H / V) : GeometryConstants.pi / 2.0f;
  const int variant = loadVariantOfFlag(RunIndices.variantFlag);
  ResultSets.rowJointNormalForce(variant, r) = std::sqrt(H * H + V * V) * std::cos(angle - WedgeWork.wallInclination);
  ResultSets.rowJointLevel(variant, r) = level;
}

// Situation 2: the normal force in every element-row joint at the level of
// the segment's end point.
void storeRowJointForces(int i) {
  const float yi = JointWorkArrays.runY[i];
  const int n = std::clamp(ResultSets.rowJointCount, 0, kElementRowJointCapacity);
  for (int r = 1; r <= n; ++r)
    if (std::fabs(ResultSets.rowJointY[r] - yi) < 0.02f)
      keepRowJointForce(r, yi, WedgeWork.jointResultantH, WedgeWork.jointResultantV);
}

// Situation 2: the joints that lie inside segment i, between its end
// points (where the earth pressure's line spans the corners of element rows
// whose back faces line up). A step from the joint level `upper` (resultant
// Hu, Vu) to `lower` (the resultant now in WedgeWork) has passed every such
// joint between them; its force is interpolated linearly between the two
// steps' resultants, so that it does not depend on where the steps fall.
// Without it such a joint had no force, and a joint circle through it counted
// no friction of the wall above the joint.
void storePassedRowJointForces(int i, float upper, float lower, float Hu, float Vu) {
  const auto& Y = JointWorkArrays.runY;
  const float hi = std::max(upper, lower), lo = std::min(upper, lower);
  if (!(hi > lo)) return;
  const float Hl = WedgeWork.jointResultantH, Vl = WedgeWork.jointResultantV;
  const int n = std::clamp(ResultSets.rowJointCount, 0, kElementRowJointCapacity);
  for (int r = 1; r <= n; ++r) {
    const float y = ResultSets.rowJointY[r];
    if (std::fabs(y - Y[i - 1]) < 0.02f || std::fabs(y - Y[i]) < 0.02f) continue;  // an end point: above
    if (y < std::min(Y[i - 1], Y[i]) || y > std::max(Y[i - 1], Y[i])) continue;
    if (!(lo < y && y <= hi)) continue;
    const float t = (upper - y) / (upper - lower);
    keepRowJointForce(r, y, Hu + t * (Hl - Hu), Vu + t * (Vl - Vu));
  }
}

// The second pass walks a piece of a wall back's segment split by a load's
// points (startsAtLoadPoint) on the steps of the whole segment (S.onGrid,
// gridStart ... gridLast): the steps the task without the load takes, the
// one a point falls in parted there. Walked on steps of its own, the piece
// changed the soil's own wedges near a corner of the wall, by the load's
// points alone (the two-row wall under ground rising at 45 degrees: H 7.31
// above the foundation without a load, 7.20 with a line load of 0.001 kN/m
// 3 m behind its top). A piece whose segment's points do not lie on one
// line (within a tie) keeps steps of its own.
void setUpSegmentGrid(Segment& S) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int a = wallBackSegmentStart(S.i), b = wallBackSegmentEnd(S.i);
  S.onGrid = false;
  if (a == S.i - 1 && b == S.i) return;
  const double ex = static_cast<double>(X[b]) - X[a], ey = static_cast<double>(Y[b]) - Y[a];
  const double length = std::hypot(ex, ey);
  if (!(length >= 0.001)) return;
  for (int k = a + 1; k < b; ++k) {
    const double off = std::fabs((static_cast<double>(X[k]) - X[a]) * ey - (static_cast<double>(Y[k]) - Y[a]) * ex);
    if (off / length >= ties::kSamePoint) return;
  }
  const int n = stepsAlong(static_cast<float>(length));
  auto along = [&](int k) {
    return ((static_cast<double>(X[k]) - X[a]) * ex + (static_cast<double>(Y[k]) - Y[a]) * ey) / (length * length) * n;
  };
  S.onGrid = true;
  S.gridStart = a;
  S.gridDx = ex / n;
  S.gridDy = ey / n;
  S.gridDs = length / n;
  S.gridFirst = S.i - 1 == a ? 0.0 : along(S.i - 1);
  S.gridLast = S.i == b ? static_cast<double>(n) : along(S.i);
}

// The inclination (radians) the next step of a segment whose soil reaches
// the ground aims its failure plane at: the ground's inclination where the
// last step's line left it (WedgeWork.boundaryAngle of the top layer),
// capped at phi as aimFailurePlane caps it. A row's corner carries it on as
// a step within a segment would. Carried as the angle the last step was
// aimed at, the steps under the corner took the slope's inclination where
// the last line above had already left the ground beyond the crest, and
// whether a step above the corner found the crest depended on the strip
// width (generated wall 53, phi + 2.5 degrees, the soil alone: H 28.45
// kN/m at 0.2 and 0.1 m against 28.17 at 0.05 m and below; with its line
// load 29.70, above the 29.49 of the smaller phi). A segment whose soil is
// a lower layer aims at that layer's own top (setUpSegment). Reads
// WedgeWork and the layer values; writes nothing.
float carriedBoundaryAngle() {
  return aimedInclination(WedgeWork.boundaryAngle[0], layers::phi(0));
}

// Segment i: its angle, layer and step length; false when it gets no earth pressure.
bool setUpSegment(Pass& P, Segment& S) {
  WedgeWorkRecord& w = WedgeWork;
  const float pi = GeometryConstants.pi;
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int i = S.i;
  countLayerCrossingsBefore(i, S.L0);
  S.L0 = std::clamp(S.L0, 0, kLayerCapacity);
  if (X[i] == X[i - 1]) {
    S.alpha = 0.0f;
  } else {
    const float t = std::atan((Y[i] - Y[i - 1]) / (X[i] - X[i - 1]));
    S.alpha = t > 0.0f ? t - pi / 2.0f : t + pi / 2.0f;
  }
  if (std::fabs(S.alpha) > 1.0f) return false;
  const float phi0 = layers::phi(S.L0);
  const float alphaC = std::fabs(S.alpha) >= phi0 ? (phi0 - 0.001f) * signOf(S.alpha) : S.alpha;
  float beta = P.lastBetaPrime;
  const int top = soilRunTop(S.L0);
  // The first segment with a length starts from the boundary's inclination
  // at the wall top; a crossing at the top (a layer without thickness there)
  // is a point of no length before it.
  const bool fromTop = ties::samePoint(X[i - 1], Y[i - 1], X[1], Y[1]);
  // A segment whose soil is a lower layer aims at that layer's own top, as
  // every later step of it does: the inclination last aimed at belonged to
  // the ground above, and a slope steeper than the lower layer's phi (capped
  // at 0.95 phi) gave the first step under each row's corner a flat line
  // reaching past the loads, one step down whatever the strip width (a fill
  // of phi 35 0.3 m deep over phi 25 under 30 degrees: the joint 34.89 /
  // 39.65 kN/m at 0.1 / 0.05 m).
  if (i <= 2 || fromTop || top > 0)
    boundaryInclinationAt(top, std::max(X[1], X[i]), beta);
  else if (top == 0 && P.lastSegmentTop == 0 && !startsAtLoadPoint(i))
    beta = carriedBoundaryAngle();
  P.lastSegmentTop = top;
  // A point that marks a load's range splits no wall back: the steps below
  // it carry on with the angle the steps above it left. Set to the angle
  // last aimed at, the soil's own wedges of a task with a load turned from
  // those of the task without it (a line load on ground rising at 45 degrees
  // lowered the earth pressure, whatever its size).
  if (!startsAtLoadPoint(i)) w.boundaryAngle[top] = beta;
  if (beta > phi0) {
    if (P.first && *P.warningCount1 == 0) {
      reportMessage(kMsgWedgeBoundarySteep);
      if (ProgramControl.programState != kStateError) ProgramControl.programState = kStateWedgeWarning;
    }
    ++*P.warningCount1;
    beta = phi0 - pi / 720.0f;
  }
  S.delta = WallForceSums.pointWallFriction[i - 1];
  float theta = 0.0f;
  computeFailurePlaneAngle(phi0, S.delta, beta, alphaC, theta);
  theta *= P.factor;
  // Whether the wall back's segment gets earth pressure is asked once, of its
  // first piece: a piece after a load's point took the inclination the steps
  // above left (beta' capped below phi in aimFailurePlane), not the ground's
  // (capped just below phi above), and under ground steeper than phi its
  // plane came out steeper than the segment allows. The piece was left out
  // where the task without the load walks it, and with it the part of the
  // load's range above the last step of the piece before: generated wall 156
  // (a strip 0.1 m behind the top, on the ground rising from the wall's top
  // to where the back cut from the heel meets it) H 25.30 / 25.34 / 26.37
  // kN/m at 0.1 / 0.05 / 0.025 m before, 26.20 / 26.36 / 26.37 after.
  if (startsAtLoadPoint(i))
    theta = P.segmentTheta;
  else
    P.segmentTheta = theta;
  const float a = S.alpha < -phi0 ? S.alpha : 0.0f;
  if (theta > pi / 2.0f + a && P.pe == 0.0f) return false;
  // The first pass walks the wall back's segment whole, past the points
  // that mark loads' ranges (walkWallBack passes over its other pieces).
  const int end = P.first ? wallBackSegmentEnd(i) : i;
  S.s = std::hypot(X[end] - X[i - 1], Y[end] - Y[i - 1]);
  if (S.s < 0.001f) return false;
  const int n = stepsAlong(S.s);
  S.dx = (X[end] - X[i - 1]) / static_cast<float>(n);
  S.dy = (Y[end] - Y[i - 1]) / static_cast<float>(n);
  S.ds = S.s / static_cast<float>(n);
  // A piece of the wall back split off by a load's point goes on with what
  // the piece above it met, and ends where the wall back's segment does: a
  // load's range, whatever its size, took the minimum earth pressure's
  // column on the wall away from the steps below its point (seed 252: H
  // 12.23 without the loads, 11.86 with them).
  // A segment under a row that overhangs it counts the wall as met from its
  // first step: short steps always put one within the few centimetres under
  // the corner whose line ends on the row's underside, long ones may not,
  // and from that step on the steps' columns reach up to their lines' exits.
  // Left to the steps, the column (and with it the minimum earth pressure
  // of every step below) depended on where the steps fell: generated wall
  // 221 (ground rising steeper than phi, soil alone) gave H 29.09 / 31.78 /
  // 40.54 / 40.64 / 40.64 kN/m at 0.2 / 0.1 / 0.05 / 0.025 / 0.0125 m,
  // where the planar wedge of the minimum earth pressure (phi 40, c 0)
  // through the heel gives 36.24.
  S.wallMet = startsAtLoadPoint(i) ? P.wallMetAbove : wallOverhangsSegmentStart(i, theta);
  S.endsAtCutLineTop = RunIndices.pointFailureLineTop[wallBackSegmentEnd(i)] == 1;
  if (!P.first) setUpSegmentGrid(S);
  return true;
}

// A step's failure line begins at (T.px, T.py): the layer levels there, no
// exits yet, no envelope followed, the step's sums at 0.
void startStepAt(Step& T) {
  WedgeWorkRecord& w = WedgeWork;
  evaluateLayerLevelsAt(std::max(JointWorkArrays.runX[1], T.px), T.py);
  for (int L = 0; L <= kLayerCapacity; ++L) {
    w.layerExitX[L] = kNone;
    w.layerExitY[L] = kNone;
  }
  w.followsEnvelope = 0;
  T.W = T.Q = T.C = T.sigmaV = T.Emin = T.QLoads = T.QUnit = 0.0f;
  T.partsForce = kNoPartsForce;
  T.partedAt = kNotParted;
  T.layerCornerX = T.layerCornerY = kNone;
  T.endedAtWall = false;
}

// The cells of WedgeWork that a step's start and layer loop write
// (startStepAt, runLayers and the routines they call: the levels at the
// step, the exits, angles and failure line of each layer, the reach): a
// probe of the strip puts back these and nothing else. The rest of the
// record (loads, envelope, tally, at-rest spread, 8.7 kB in all) stays as
// it is while a step runs, and copying it whole for each of the some
// twenty probes of a strip was most of the earth pressure's cost. A cell a
// new routine of the loop writes belongs here.
struct StepWedgeCells {
  Arr<float, 0, kLayerCapacity> layerExitX, layerExitY;
  Arr<float, 0, kLayerCapacity> boundaryAngle, previousBoundaryAngle, failureAngle, boundaryLevel;
  float waterLevelAtStep = 0.0f;
  Arr<float, 1, kFailureLineCapacity> failureLineX, failureLineY;
  int failureLineCount = 0;
  int wedgeReachesSurface = 0, followsEnvelope = 0;
  float reachStepX = 0.0f, reachStepY = 0.0f;
};

// What the layer loop of a step changes, kept so that the loop can be run
// again from another point of the same strip.
struct StepState {
  StepWedgeCells wedge;
  float highestX = 0.0f, highestY = 0.0f;
  Pass pass;
  Segment segment;
  int programState = 0;
};

void keepStepState(const Pass& P, const Segment& S, StepState& k) {
  const WedgeWorkRecord& w = WedgeWork;
  StepWedgeCells& c = k.wedge;
  c.layerExitX = w.layerExitX;
  c.layerExitY = w.layerExitY;
  c.boundaryAngle = w.boundaryAngle;
  c.previousBoundaryAngle = w.previousBoundaryAngle;
  c.failureAngle = w.failureAngle;
  c.boundaryLevel = w.boundaryLevel;
  c.waterLevelAtStep = w.waterLevelAtStep;
  c.failureLineX = w.failureLineX;
  c.failureLineY = w.failureLineY;
  c.failureLineCount = w.failureLineCount;
  c.wedgeReachesSurface = w.wedgeReachesSurface;
  c.followsEnvelope = w.followsEnvelope;
  c.reachStepX = w.reachStepX;
  c.reachStepY = w.reachStepY;
  k.highestX = EarthPressureWork.highestPointX;
  k.highestY = EarthPressureWork.highestPointY;
  k.pass = P;
  k.segment = S;
  k.programState = ProgramControl.programState;
}

void restoreStepState(const StepState& k, Pass& P, Segment& S) {
  WedgeWorkRecord& w = WedgeWork;
  const StepWedgeCells& c = k.wedge;
  w.layerExitX = c.layerExitX;
  w.layerExitY = c.layerExitY;
  w.boundaryAngle = c.boundaryAngle;
  w.previousBoundaryAngle = c.previousBoundaryAngle;
  w.failureAngle = c.failureAngle;
  w.boundaryLevel = c.boundaryLevel;
  w.waterLevelAtStep = c.waterLevelAtStep;
  w.failureLineX = c.failureLineX;
  w.failureLineY = c.failureLineY;
  w.failureLineCount = c.failureLineCount;
  w.wedgeReachesSurface = c.wedgeReachesSurface;
  w.followsEnvelope = c.followsEnvelope;
  w.reachStepX = c.reachStepX;
  w.reachStepY = c.reachStepY;
  EarthPressureWork.highestPointX = k.highestX;
  EarthPressureWork.highestPointY = k.highestY;
  P = k.pass;
  S = k.segment;
  ProgramControl.programState = k.programState;
}

// What failureLineEndsAtWall answers when it was asked only whether the
// line ends at the wall and it does not: it reaches the ground (0) or
// cannot be run (-1), which of the two was not looked at.
constexpr int kPastWall = 2;

// The layer loop from the point t strips along the segment from the step
// point (t = -1/2 the strip's upper end, +1/2 its lower end), started from
// the state `before` the step's own loop; the sums in R. 1 when the failure
// line ends at the wall, 0 when it reaches the ground, -1 when the loop
// cannot be run there (the state is then put back to `before`). With
// atWallOnly the loop stops where the line has passed the wall back
// (kPastWall; R then holds no sums), and a line that starts beyond it is
// not run at all. A part of the strip `height` strips high around t takes
// the mean load over it (loadPressureOver); a probe (height 0) the load at
// its point. Taken at the part's middle, a load's range that ended within
// the part gave it all or none of the load as the range's end passed that
// middle (generated wall 71, c 0: its joint above the foundation 13.57 ->
// 16.01 kN/m for phi + 0.35 -> 0.40).
int failureLineEndsAtWall(const StepState& before, float t, Pass& P, Segment& S, const Step& mid, Step& R,
                          bool atWallOnly = false, float height = 0.0f, bool wallMetAbove = false) {
  if (atWallOnly && !wallAboveReaches(S, mid.px + t * S.dx)) return kPastWall;
  restoreStepState(before, P, S);
  if (wallMetAbove) S.wallMet = true;
  R = mid;
  R.px = mid.px + t * S.dx;
  R.py = mid.py + t * S.dy;
  const float half = height * std::fabs(S.dy) / 2.0f;
  if (half > 0.0f) {
    R.q = loadPressureOver(R.py + half, R.py - half);
    R.qMin = P.minimumOn ? loadPressureOver(R.py + half, R.py - half, true) : 0.0f;
  } else {
    R.q = loadPressureAt(R.py);
    R.qMin = P.minimumOn ? loadPressureAt(R.py, true) : 0.0f;
  }
  startStepAt(R);
  const LayerLoop result = runLayers(P, S, R, atWallOnly);
  if (result == LayerLoop::PastWall && ProgramControl.programState != kStateError) return kPastWall;
  if (result != LayerLoop::Done || ProgramControl.programState == kStateError) {
    restoreStepState(before, P, S);
    return -1;
  }
  return R.endedAtWall ? 1 : 0;
}

// The message records as they stood before the probes of a strip, which
// raise nothing: a line from another point of the strip may miss what the
// step's own line meets, and only the step's own line speaks for the step.
struct QuietProbes {
  MessageLogRecord log;
  MessageValuesRecord values;
  ShownMessagesRecord shown;
  int warningCount2 = 0;
};

void beginQuietProbes(const Pass& P, QuietProbes& q) {
  q.log = MessageLog;
  q.values = MessageValues;
  q.shown = ShownMessages;
  q.warningCount2 = *P.warningCount2;
  ShownMessages.displayOn = 0;
}

void endQuietProbes(const Pass& P, const QuietProbes& q) {
  MessageLog = q.log;
  MessageValues = q.values;
  ShownMessages = q.shown;
  *P.warningCount2 = q.warningCount2;
}

// Step T parted into `upper` over the share a of its height and `lower`
// over b (a + b = 1): W, Q, the loads' parts, C, the column stress and the
// minimum earth pressure of T (kN/m, kN/m2) the parts' in proportion to
// their heights.
void blendStepParts(Step& T, const Step& upper, float a, const Step& lower, float b) {
  T.W = a * upper.W + b * lower.W;
  T.Q = a * upper.Q + b * lower.Q;
  T.QLoads = a * upper.QLoads + b * lower.QLoads;
  T.QUnit = a * upper.QUnit + b * lower.QUnit;
  T.C = a * upper.C + b * lower.C;
  T.sigmaV = a * upper.sigmaV + b * lower.sigmaV;
  T.Emin = a * upper.Emin + b * lower.Emin;
}

// T.partsForce (kN/m) where one part's W + Q - C is negative: each part's
// force at least 0, as a step of its own would take it.
void partsForceOf(Step& T, const Step& upper, float a, const Step& lower, float b) {
  const float eUpper = upper.W + upper.Q - upper.C, eLower = lower.W + lower.Q - lower.C;
  if (eUpper < 0.0f || eLower < 0.0f) T.partsForce = a * std::max(0.0f, eUpper) + b * std::max(0.0f, eLower);
}

// A failure line that ends at the wall above its step (under a row that
// projects over the soil) gives the step the small wedge below that row; one
// that passes the row's corner the whole wedge up to the ground. Which of
// the two the step point's line does decides for the whole strip, and it
// turns with every angle that tilts the line. Where the lines from the two
// ends of the strip differ, the strip is parted where the line through the
// corner starts (found by halving, to 1/4096 of the strip), and each part
// takes the forces of the line from its own middle, in proportion to its
// height: the weight W, the load part Q, the cohesion C, the column stress
// and the minimum earth pressure of T (kN/m, kN/m2) are those sums, and
// where a part's W + Q - C is negative, T.partsForce the parts' forces each
// at least 0. The rest of the step (failure line, envelope, angles carried
// on) stays the step point's. Second pass only.
void shareStripAtWallCorner(Pass& P, Segment& S, Step& T, const StepState& before) {
  // No line from the strip can meet the wall: none is parted.
  if (!wallAboveReaches(S, T.px - std::fabs(S.dx) / 2.0f)) return;
  StepState mid;
  keepStepState(P, S, mid);
  const Step midStep = T;
  QuietProbes quiet;
  beginQuietProbes(P, quiet);
  // The ends are looked at two ties inside the strip: a line that starts
  // within a tie of the wall (on a corner of the wall back, or right under
  // the row above) does not see the wall it starts on.
  constexpr int kHalvings = 12;
  const float end = 0.5f - std::min(0.25f, 2.0f * ties::kSamePoint / S.ds);
  // A line that has passed the wall back does not end at the wall: whether
  // it reaches the ground or cannot be run matters only where the line from
  // the other end ends at the wall, and is looked at only there.
  Step top, bottom;
  int atTop = failureLineEndsAtWall(before, -end, P, S, midStep, top, true);
  int atBottom = failureLineEndsAtWall(before, end, P, S, midStep, bottom, true);
  if (atTop == kPastWall && atBottom == 1) atTop = failureLineEndsAtWall(before, -end, P, S, midStep, top);
  if (atBottom == kPastWall && atTop == 1) atBottom = failureLineEndsAtWall(before, end, P, S, midStep, bottom);
  bool parted = atTop >= 0 && atBottom >= 0 && atTop != atBottom && atTop != kPastWall && atBottom != kPastWall;
  float lo = -end, hi = end;  // the line from lo ends as the top's, from hi as the bottom's
  if (parted) {
    if ((midStep.endedAtWall ? 1 : 0) == atTop)
      lo = 0.0f;
    else
      hi = 0.0f;
  }
  for (int k = 1; parted && k < kHalvings; ++k) {
    Step probe;
    const float t = (lo + hi) / 2.0f;
    const int at = failureLineEndsAtWall(before, t, P, S, midStep, probe);
    if (at < 0) parted = false;
    (at == atTop ? lo : hi) = t;
  }
  const float cut = (lo + hi) / 2.0f;
  Step upper, lower;
  parted = parted && failureLineEndsAtWall(before, (cut - 0.5f) / 2.0f, P, S, midStep, upper, false, cut + 0.5f) >= 0;
  // Below lines that met the wall the lower part takes its column as the
  // steps below them do (Segment::wallMet).
  parted = parted && failureLineEndsAtWall(before, (cut + 0.5f) / 2.0f, P, S, midStep, lower, false, 0.5f - cut,
                                           upper.endedAtWall) >= 0;
  restoreStepState(mid, P, S);
  endQuietProbes(P, quiet);
  T = midStep;
  if (!parted) return;
  const float a = cut + 0.5f, b = 0.5f - cut;  // heights of the parts, in strips
  T.live = a * (upper.endedAtWall ? 0.0f : 1.0f) + b * (lower.endedAtWall ? 0.0f : 1.0f);
  blendStepParts(T, upper, a, lower, b);
  T.cornerShare = 1.0f;
  T.QLoadsAbove = 0.0f;
  T.minimumAbove = 1.0f;
  T.partedAt = cut;
  T.upperLive = upper.endedAtWall ? 0.0f : 1.0f;
  T.upperQLoads = a * upper.QLoads;
  T.upperQUnit = a * upper.QUnit;
  T.lowerLive = lower.endedAtWall ? 0.0f : 1.0f;
  T.lowerQLoads = b * lower.QLoads;
  T.lowerQUnit = b * lower.QUnit;
  // A part whose cohesion holds more than it carries pulls nothing from the
  // wall, as a step of its own would not: summed with the other, the
  // cohesion of the part whose lines end under the row ate into the weight
  // of the part whose lines reach the ground, and the first step under each
  // corner took almost nothing where short steps leave that zone to steps of
  // its own (generated wall 205, cohesion 5 kN/m2 under rows set back 2 cm,
  // the soil alone: H 56.19 / 57.27 / 58.31 / 58.42 kN/m at 0.1 / 0.05 /
  // 0.025 / 0.0125 m before, 58.74 / 58.86 / 58.80 / 58.83 after).
  partsForceOf(T, upper, a, lower, b);
}

// The share of strip T, from its upper end, whose failure lines at their
// own angle (Step::layerCornerAngle) from the step's start layer meet its
// top before the corner the step's line was aimed at: 0 to 1. The line
// from the point t strips along the segment passes that corner where
// y0 + t dy + tan(angle) (xv - x0 - t dx) = yv.
float shareBeforeLayerCorner(const Segment& S, const Step& T) {
  const double m = std::tan(static_cast<double>(T.layerCornerAngle));
  const double den = static_cast<double>(S.dy) - m * S.dx;
  if (!(std::fabs(den) > 1e-9)) return 0.0f;
  const double t = (static_cast<double>(T.layerCornerY) - T.py - m * (static_cast<double>(T.layerCornerX) - T.px)) / den;
  return static_cast<float>(std::clamp(t + 0.5, 0.0, 1.0));
}

// A step whose line was aimed at a corner where the top of the layer it
// starts in (below the ground) turns flatter takes the inclination before
// the corner for the whole strip: the steps below carry the inclination
// beyond it, where the lines lock on the corner. Only the upper part of
// the strip, whose lines at their own angle meet the layer's top before
// the corner (shareBeforeLayerCorner), belongs to that inclination; the
// part below takes the line aimed at the corner with the inclination
// beyond it, as a step of its own at a finer width would. Each part takes
// the forces of the line from its own middle in proportion to its height
// (W, Q, C, the column stress and minimum earth pressure of T, kN/m and
// kN/m2), each at least 0 (T.partsForce) where one of them is negative.
// Taken whole, the step under a stiff cohesive layer's top that rises to
// the wall kept the large wedge factor of a line almost along the rising
// top over its whole height, the more the wider the strip (generated wall
// 142, c 18 kN/m2 under a fill with a strip load: the joint on the
// foundation 5.67 / 5.71 / 5.46 / 5.39 / 5.36 kN/m at 0.1 / 0.05 / 0.025 /
// 0.0125 / 0.00625 m before, 5.28 / 5.42 / 5.29 / 5.29 / 5.30 now).
// Second pass; the rest of the step (failure line, envelope, angles
// carried on) stays the step point's.
void shareStripAtLayerCorner(Pass& P, Segment& S, Step& T, const StepState& before) {
  if (!valid(T.layerCornerX) || T.partedAt != kNotParted || T.cornerShare < 1.0f || T.endedAtWall) return;
  const float a = shareBeforeLayerCorner(S, T), b = 1.0f - a;
  StepState mid;
  keepStepState(P, S, mid);
  const Step midStep = T;
  QuietProbes quiet;
  beginQuietProbes(P, quiet);
  Step upper = midStep, lower;
  bool parted = true;
  if (a > 0.0f) parted = failureLineEndsAtWall(before, (a - 1.0f) / 2.0f, P, S, midStep, upper, false, a) == 0;
  StepState beyond = before;
  beyond.pass.betaBeyondCorner = true;
  parted = parted && failureLineEndsAtWall(beyond, a / 2.0f, P, S, midStep, lower, false, b) == 0;
  restoreStepState(mid, P, S);
  endQuietProbes(P, quiet);
  T = midStep;
  if (!parted) return;
  blendStepParts(T, upper, a, lower, b);
  partsForceOf(T, upper, a, lower, b);
}

// The loads step T took, into the tally of the pass (tallyLoadShare): a
// step parted at a wall corner tallies each part over its own height with
// its own live share and load part, as a step of its own would. Tallied as
// the whole strip with the parts' blended live share, a load's range that
// ends in the part whose lines reach the ground counted as partly lost
// there, and the load's ordinate was raised to make up for what it never
// lost (generated wall 115, a line load on level ground, its joint on the
// foundation 3.20 / 3.10 / 3.08 kN/m at 0.1 / 0.05 / 0.025 m before,
// 3.06 / 3.07 / 3.08 now; 3.08 at 0.0125 m either way).
// Heights in m, loads in kN/m.
void tallyStepLoads(const Segment& S, const Step& T) {
  if (T.partedAt == kNotParted) {
    const float half = std::fabs(S.dy) / 2.0f;
    tallyLoadShare(T.py + half, T.py - half, T.live, T.QLoads, T.QUnit);
    return;
  }
  const float yStart = T.py - 0.5f * S.dy, yCut = T.py + T.partedAt * S.dy, yEnd = T.py + 0.5f * S.dy;
  tallyLoadShare(std::max(yStart, yCut), std::min(yStart, yCut), T.upperLive, T.upperQLoads, T.upperQUnit);
  tallyLoadShare(std::max(yCut, yEnd), std::min(yCut, yEnd), T.lowerLive, T.lowerQLoads, T.lowerQUnit);
}

// The level (m) and resultant (kN/m) of the last step's joint, for the
// element-row joints a step passes inside the segment.
struct JointTrail {
  float level = 0.0f, H = 0.0f, V = 0.0f;
};

// How a step of the second pass ended: the segment goes on, ends (its
// failure plane left it: SkipSegment), or the pass must end (error).
enum class StepEnd { Next, EndSegment, Fail };

// The second pass's step T (its middle T.px, T.py and its size S.dx, S.dy,
// S.ds, started by startStepAt): its failure line and forces, parted at a
// wall corner, the loads it took into the tally (tallyLoadShare), its force
// into the sums and the step table, the element-row joints of run segment
// `piece` it passes in situation 2 (from the trail, which moves on to the
// step's lower end), and the envelope.
StepEnd takeStep(Pass& P, Segment& S, Step& T, JointTrail& trail, int piece) {
  StepState before;
  keepStepState(P, S, before);
  const LayerLoop result = runLayers(P, S, T);
  if (result == LayerLoop::Abort) return StepEnd::Fail;
  if (result == LayerLoop::SkipSegment) return StepEnd::EndSegment;
  T.live = T.endedAtWall ? 0.0f : 1.0f;
  shareStripAtWallCorner(P, S, T, before);
  shareStripAtLayerCorner(P, S, T, before);
  // A part of the strip whose line met the wall counts as the step's own
  // line meeting it (Segment::wallMet): the steps below take their columns
  // as below a line that met the wall, wherever the step points fall.
  if (T.live < 1.0f) S.wallMet = true;
  tallyStepLoads(S, T);
  if (!addStepForce(P, S, T)) return StepEnd::Fail;
  if (P.situation == 2) {
    const float level = T.py + S.dy / 2.0f;
    storePassedRowJointForces(piece, trail.level, level, trail.H, trail.V);
    trail = {level, WedgeWork.jointResultantH, WedgeWork.jointResultantV};
  }
  return updateEnvelope() ? StepEnd::Next : StepEnd::Fail;
}

// The second pass over a piece of a wall back's segment on the segment's
// steps (setUpSegmentGrid): the piece takes the whole steps whose middle it
// holds, so that the soil's own steps are those of the segment without the
// load's points; a load's range that ends within a step gives it the mean
// of its pressure over the step (loadPressureOver). The steps' wedges see
// the wall above the segment's start (S.i the segment's first piece while
// they run), as in the task without the load: seen from a load's point
// within the strip, the wall back above it parted the strip at the corner
// of the row above otherwise (the two-row wall under ground rising at 45
// degrees, a line load of 0.001 kN/m 1.92 m behind its top: H above the
// foundation 7.31 without it, 7.29 with it). Points as offsets from the
// segment's start, each rounded once. False when the pass must end
// (error).
bool walkPieceOnGrid(Pass& P, Segment& S) {
  const int piece = S.i;
  const double x0 = JointWorkArrays.runX[S.gridStart], y0 = JointWorkArrays.runY[S.gridStart];
  JointTrail trail{JointWorkArrays.runY[S.i - 1], WedgeWork.jointResultantH, WedgeWork.jointResultantV};
  const bool dryStack = WallModel.wallType == kWallTypeLomavera;
  const float limitX = dryStack ? dryStackLimitX() : 0.0f;
  S.dx = static_cast<float>(S.gridDx);
  S.dy = static_cast<float>(S.gridDy);
  S.ds = static_cast<float>(S.gridDs);
  const float half = std::fabs(S.dy) / 2.0f;
  Step T;
  // From the first step whose middle lies in the piece (k + 0.5 >= gridFirst).
  for (double k = std::ceil(S.gridFirst - 0.5); k + 0.5 < S.gridLast; k += 1.0) {
    T.px = static_cast<float>(x0 + (k + 0.5) * S.gridDx);
    T.py = static_cast<float>(y0 + (k + 0.5) * S.gridDy);
    T.outside = dryStack && limitX < T.px;
    T.q = loadPressureOver(T.py + half, T.py - half);
    T.qMin = P.minimumOn ? loadPressureOver(T.py + half, T.py - half, true) : 0.0f;
    startStepAt(T);
    S.i = S.gridStart + 1;
    const StepEnd end = takeStep(P, S, T, trail, piece);
    S.i = piece;
    if (end == StepEnd::Fail) return false;
    if (end == StepEnd::EndSegment) return true;
  }
  if (P.situation == 2) storeRowJointForces(S.i);
  return true;
}

// Where a point of segment S's line `along` metres from its start goes in
// the run outline: before the first point of the segment (S.i to the
// segment's end) that lies as far along or farther.
int pointIndexAlong(const Segment& S, double along) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int last = wallBackSegmentEnd(S.i);
  const double x0 = X[S.i - 1], y0 = Y[S.i - 1];
  for (int j = S.i; j < last; ++j)
    if (std::hypot(X[j] - x0, Y[j] - y0) >= along) return j;
  return last;
}

// The exit on the ground (m) of the failure line from the wall back `depth`
// m below fromY on segment S, whose step T has just run its own layer loop
// from the state `before` (first pass): run again from there quietly, and
// the state after T's own loop put back. kNone where the line ends at the
// wall or cannot be run.
float exitBelowStart(const StepState& before, Pass& P, Segment& S, const Step& T, float fromY, float depth) {
  StepState after;
  keepStepState(P, S, after);
  QuietProbes quiet;
  beginQuietProbes(P, quiet);
  Step R;
  const int line = failureLineEndsAtWall(before, (fromY - depth - T.py) / S.dy, P, S, T, R);
  const float exitX = line == 0 && ProgramControl.programState != kStateError ? WedgeWork.layerExitX[0] : kNone;
  endQuietProbes(P, quiet);
  restoreStepState(after, P, S);
  return exitX;
}

// The level (y, m) on the wall back between fromY and step T's point where
// the exits of the lines from it pass x (m): 0.01 m below fromY where the
// line from there passes it already, else found by halving to 1 mm (the
// first level found to pass). Where the ground behind the top is steeper
// than phi the first wedges leave it at the crest, or move along the slope
// metres for a centimetre of depth, so that a level made linear between
// the exits at fromY and at the step's point ended a load's range about a
// step below the top whatever the load's place: the share of its minimum
// earth pressure held on the back's top, and a load on the crest whole,
// moved with the strip width (1:1.5 over phi 25, c 5, 30 kN/m 1.0 m behind
// the top: the joint on the foundation 39.69 / 41.47 kN/m at 0.1 / 0.025
// m; on the crest of 38.7 degrees 35.18 / 31.84).
constexpr float kFirstProbeDepth = 0.01f;

float levelPassing(const StepState& before, Pass& P, Segment& S, const Step& T, float fromY, float x) {
  constexpr float least = kFirstProbeDepth, fine = 0.001f;
  auto passes = [&](float depth) {
    const float e = exitBelowStart(before, P, S, T, fromY, depth);
    return e != kNone && x <= e + kExitTie;
  };
  if (passes(least)) return fromY - least;
  float lo = least, hi = fromY - T.py;
  while (hi - lo > fine) {
    const float mid = (lo + hi) / 2.0f;
    (passes(mid) ? hi : lo) = mid;
  }
  return fromY - hi;
}

// For the step that sees the first wedges reach behind the wall back (from
// fromY, the last exits at `previous`): the level where they pass each line
// load and each strip's end that this step's exit passes, in lines[j] /
// strips[j]; kNone for the others, and for all where the step lies within
// 0.01 m of fromY or the segment does not go down.
void findFirstPassLevels(const StepState& before, Pass& P, Segment& S, const Step& T, float fromY, float previous,
                         Arr<float, 1, kRunLineLoadCapacity>& lines, Arr<float, 1, kRunStripCapacity>& strips) {
  const float xs = WedgeWork.layerExitX[0];
  const bool probed = S.dy < 0.0f && fromY - T.py > kFirstProbeDepth && xs != kNone && xs > previous;
  auto level = [&](float x) {
    return probed && previous <= x && x <= xs + kExitTie ? levelPassing(before, P, S, T, fromY, x) : kNone;
  };
  for (int j = 1; j <= kRunLineLoadCapacity; ++j)
    lines[j] = j <= RunIndices.lineLoadCount ? level(JointWorkArrays.runLineX[j]) : kNone;
  for (int j = 1; j <= kRunStripCapacity; ++j)
    strips[j] = j <= RunIndices.stripLoadCount ? level(JointWorkArrays.runStripX(j, 2)) : kNone;
}

// Walks the steps of segment S; false when the pass must end (error).
bool walkSegment(Pass& P, Segment& S) {
  if (!P.first && S.onGrid) return walkPieceOnGrid(P, S);
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  Step T;
  // The steps are walked as offsets from the segment's start, each point
  // rounded once: summed along the wall back in single precision some
  // hundred metres from the datum, the points drifted by a tenth of a
  // millimetre down a wall, and with them the wedges and the levers.
  const double x0 = X[S.i - 1], y0 = Y[S.i - 1];
  double offX = P.first ? 0.0 : -S.dx / 2.0, offY = P.first ? 0.0 : -S.dy / 2.0;
  JointTrail trail{static_cast<float>(y0), WedgeWork.jointResultantH, WedgeWork.jointResultantV};
  const bool dryStack = WallModel.wallType == kWallTypeLomavera;
  const float limitX = dryStack ? dryStackLimitX() : 0.0f;
  float walked = 0.0f;
  for (;;) {
    offX += S.dx;
    offY += S.dy;
    T.px = static_cast<float>(x0 + offX);
    T.py = static_cast<float>(y0 + offY);
    T.outside = dryStack && limitX < T.px;
    const float yTop = T.py + std::fabs(S.dy) / 2.0f, yBottom = T.py - std::fabs(S.dy) / 2.0f;
    T.q = P.first ? 0.0f : stepLoadPressure(yTop, yBottom);
    T.qMin = P.first || !P.minimumOn ? 0.0f : stepLoadPressure(yTop, yBottom, true);
    walked += S.ds;
    if (walked > S.s + 0.0001f) {
      if (!P.first && P.situation == 2) storeRowJointForces(S.i);
      return true;
    }
    startStepAt(T);
    if (!P.first) {
      const StepEnd end = takeStep(P, S, T, trail, S.i);
      if (end == StepEnd::Fail) return false;
      if (end == StepEnd::EndSegment) return true;
      continue;
    }
    // The first pass: the failure line, and the wall back parted where a
    // load's range ends (refineWallBackAtLoads). The walk goes on over the
    // whole segment on its own steps: ended at the new point and begun
    // again from there, it took other steps than the task without the load,
    // and the wedges' reach and every load's range and ordinate came to
    // depend on which other loads parted the wall back (generated wall 17:
    // its strip took a tenth off its line load's ordinate; a larger phi
    // raised the earth pressure).
    //
    // Before the first exit, or where the exits seen last lay at their own
    // step's point (a point of the back on the ground), the wedges of this
    // step are the first to reach behind the wall back.
    const bool firstExits = P.exitSeenSegment == 0;
    const bool firstWedges = firstExits || std::fabs(P.previousLineExit - P.exitSeenX) <= ties::kSamePoint;
    StepState before;
    if (firstWedges) keepStepState(P, S, before);
    const LayerLoop result = runLayers(P, S, T);
    if (result == LayerLoop::Abort) return false;
    if (result == LayerLoop::SkipSegment) return true;
    if (!T.endedAtWall) {
      // Where a load's end was passed is found between the point the last
      // exits were seen at and this one, while both lie on this segment
      // (the first of its steps begins at its start, the last step's point
      // of the segment above).
      const float xStart = JointWorkArrays.runX[S.i - 1], yStart = JointWorkArrays.runY[S.i - 1];
      // Before any exit was seen, the line from the segment's start leaves
      // the ground where it starts, as the one from the top of the back
      // does. Taken from the first step's point, a load standing just behind
      // a top that the first walked segment does not begin at (the back cut
      // from the heel, standing above the wall's top) had its range end a
      // step below the top whatever its distance, and a joint took the part
      // of that range below its own top: generated wall 45, joint on the
      // foundation 32.89 / 21.58 / 1.28 / 0 kN/m of its own at 0.2 / 0.1 /
      // 0.05 / 0.025 m (then raised to its trial wedge, 20.23).
      if (P.exitSeenSegment == 0 && !ties::samePoint(P.exitSeenX, P.exitSeenY, xStart, yStart)) {
        P.exitSeenX = xStart;
        P.exitSeenY = yStart;
        P.previousLineExit = P.previousStripExit = xStart;
      }
      const bool onSegment = P.exitSeenSegment == S.i || ties::samePoint(P.exitSeenX, P.exitSeenY, xStart, yStart);
      const float fromX = onSegment ? P.exitSeenX : T.px, fromY = onSegment ? P.exitSeenY : T.py;
      const int at = pointIndexAlong(S, std::hypot(offX, offY));
      Arr<float, 1, kRunLineLoadCapacity> lineLevels;
      Arr<float, 1, kRunStripCapacity> stripLevels;
      lineLevels.fill(kNone);
      stripLevels.fill(kNone);
      if (firstWedges && onSegment)
        findFirstPassLevels(before, P, S, T, fromY, P.previousLineExit, lineLevels, stripLevels);
      refineWallBackAtLoads(at, T.px, T.py, fromX, fromY, P.previousLineExit, P.previousStripExit, firstExits,
                            lineLevels, stripLevels);
      if (ProgramControl.programState == kStateError) return false;
      P.exitSeenX = T.px;
      P.exitSeenY = T.py;
      P.exitSeenSegment = S.i;
    }
    if (!updateEnvelope()) return false;
  }
}

// End of the pass: strip ordinates cut by the lowest wedge, the wedge slope
// and the figures' data of the current result set.
void finishPass(Pass& P) {
  WedgeWorkRecord& w = WedgeWork;
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int F = RunIndices.runFirstFoundation;
  if (P.first && CalcOptions.surfaceLoadsOn == kYes) {
    const float xs = w.layerExitX[0];
    for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
      const float x0 = JointWorkArrays.runStripX(j, 1), xe = JointWorkArrays.runStripX(j, 2);
      const float xa = (x0 < X[1] && X[1] < xe) ? X[1] + 0.001f : x0;
      const float height = w.stripLoadTop[j] - Y[F];
      if (xa < xs && xs <= xe && height != 0.0f) {
        // The part of the strip the wedges reach, from xa to xs, with the
        // load it carries there: a trapezoid cut by the reach took the load
        // at its far end for the load at the cut (a strip rising from 7 to
        // 14 kN/m2 over 7.4 m, cut 1.7 m from its start, gave its wall 14
        // where it carries 8.6; cut into pieces at another load's ends, the
        // same strip gave less).
        w.stripTopOrdinate[j] = stripLoadAt(j, xa) * (xs - xa) / height;
        w.stripBottomOrdinate[j] = stripLoadAt(j, xs) * (xs - xa) / height;
        // The ordinates hold over the height they were spread on, down to
        // the heel; the range's bottom left at its cleared 0 was the datum,
        // which made the pressure's slope depend on the task's elevation.
        w.stripLoadBottom[j] = Y[F];
      }
    }
  }
  const float reach = EarthPressureWork.highestPointX;
  w.wedgeSlope = reach > X[1] ? (Y[1] - Y[F]) / (reach - X[1]) : 1.0f;
  if (P.first) return;
  if (P.pe > P.ps) {
    EarthPressureWork.highestPointX = w.savedFarthestX;
    EarthPressureWork.highestPointY = w.savedFarthestY;
  }
  EarthPressureSetRecord& set = EarthPressureResults.set[ResultSets.currentSet];
  if (P.situation == 1 || P.situation == 2) {
    set.wedgeTopX = X[1];
    set.wedgeTopY = Y[1];
    set.wedgeFarX = EarthPressureWork.highestPointX;
    set.wedgeFarY = EarthPressureWork.highestPointY;
    const bool envelope = P.pe <= P.ps;
    const int n = std::min(envelope ? RunIndices.envelopeCount : w.loadSpreadCount, kEnvelopeOutCapacity);
    for (int k = 1; k <= n; ++k) {
      set.envelopeOutX[k] = envelope ? w.envelopeX[k] : w.loadSpreadX[k];
      set.envelopeOutY[k] = envelope ? w.envelopeY[k] : w.loadSpreadY[k];
    }
    set.envelopeOutCount = std::max(n, 0);
  }
  set.overhangReduction = P.overhangReduction;
  for (int j = 1; j <= kRunLineLoadCapacity; ++j) w.lineLoadOrdinate[j] = 0.0f;
}

}  // namespace

void computeEarthPressure(const int& situation, int& warningCount1, int& warningCount2) {
  WedgeWorkRecord& w = WedgeWork;
  Pass P;
  P.situation = situation;
  P.first = BaseJointWork.firstPassFlag == 1;
  P.warningCount1 = &warningCount1;
  P.warningCount2 = &warningCount2;
  P.ps = JointWorkArrays.activeShare;
  P.pe = JointWorkArrays.atRestShare;
  P.factor = CalcParameters.failurePlaneFactor;
  P.minimumOn = CalcParameters.minimumEarthPressureOn == kYes;
  P.waterOn = CalcOptions.groundwaterOn == kYes;

  // For the length of this call the slot after the last outline point holds
  // point 1 again, so the outline reads as a closed ring; leave() restores
  // the slot whichever way the routine returns.
  const int N = std::clamp(WallModel.outlineCount, 1, kOutlineCapacity);
  const float keptX = GroundPoints.outlineX[N + 1], keptY = GroundPoints.outlineY[N + 1];
  GroundPoints.outlineX[N + 1] = GroundPoints.outlineX[1];
  GroundPoints.outlineY[N + 1] = GroundPoints.outlineY[1];
  auto leave = [&] {
    GroundPoints.outlineX[N + 1] = keptX;
    GroundPoints.outlineY[N + 1] = keptY;
  };

  // Clear the water sums, the envelope and the angles of every layer, and
  // note the wall inclination and the thrust point before the first segment.
  w.backWaterX = w.frontWaterX = GroundPoints.outlineX[1];
  w.backWaterY = w.frontWaterY = GroundPoints.outlineY[1];
  for (int k = 1; k <= 4; ++k) {
    w.backWaterSums[k] = 0.0f;
    w.frontWaterSums[k] = 0.0f;
  }
  RunIndices.envelopeCount = 0;
  keepSoilRuns();
  // The retry of a layer compares with the angle met before in this call:
  // an angle an earlier call left (the pass before, the other variant)
  // would make this pass's lines depend on what ran before it.
  for (int L = 0; L <= layers::count(); ++L) {
    w.boundaryAngle[L] = 0.0f;
    w.previousBoundaryAngle[L] = 0.0f;
    w.failureAngle[L] = 0.0f;
  }
  EarthPressureWork.highestPointX = EarthPressureWork.highestPointY = 0.0f;
  w.reachStepX = w.reachStepY = 0.0f;
  w.savedFarthestX = w.savedFarthestY = 0.0f;
  w.followsEnvelope = 0;
  w.wallInclination = degreesToRadians(WallElements.foundationTopInclination);
  w.wallInclinationCos = std::cos(w.wallInclination);
  w.meanInclination = meanWallInclination();
  w.meanInclinationSin = std::sin(w.meanInclination);
  w.thrustX = (GroundPoints.outlineX[N] + GroundPoints.outlineX[1]) / 2.0f;
  w.thrustY = GroundPoints.outlineY[1];
  if (!P.first) {
    clearLoadShareTally();
    addLoadsAboveWall();
    EarthPressureResults.set[std::clamp(ResultSets.currentSet, 1, kResultSetCount)].stepCount = 0;
  }
  P.previousLineExit = P.previousStripExit = JointWorkArrays.runX[1];
  P.exitSeenX = JointWorkArrays.runX[1];
  P.exitSeenY = JointWorkArrays.runY[1];

  // Walk the segments of the wall back; runFirstFoundation (the heel) moves
  // on when the first pass inserts points.
  for (int i = 2; i <= RunIndices.runFirstFoundation && i <= kOutlineCapacity; ++i) {
    if (P.first && startsAtLoadPoint(i)) continue;  // walked with its segment's first piece
    Segment S;
    S.i = i;
    if (!setUpSegment(P, S)) {
      if (!startsAtLoadPoint(i)) P.wallMetAbove = false;
      continue;
    }
    if (!walkSegment(P, S)) {
      leave();
      return;
    }
    P.wallMetAbove = S.wallMet;
  }
  finishPass(P);
  leave();
}
