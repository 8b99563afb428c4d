#include "wall/step_soil.h"

#include <algorithm>
#include <cmath>

#include "draw/numeric_helpers.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/wall.h"
#include "wall/joint_tables.h"
#include "wall/layer_values.h"
#include "wall/pressure_messages.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resultant_results.h"
#include "wall/records/run_indices.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"
#include "wall/wall_messages.h"

namespace {

constexpr float kStepSoilNone = kNoIntersection;
constexpr int kCutPointCapacity = 20;  // kinks of one soil body

bool stepSoilValid(float v) { return v < 1e8f; }
float pi() { return GeometryConstants.pi; }

// A full working list: its error with its capacity, and the error state.
void capacityFull(int message, int capacity) {
  reportMessageInt(message, capacity);
  ProgramControl.programState = kStateError;
}

auto& X() { return JointWorkArrays.runX; }
auto& Y() { return JointWorkArrays.runY; }

// Rankine failure-plane angle and the limit angle of a cut line in layer L
// for the boundary inclination beta and a cut line from x; false (message
// 3503) when the boundary falls more steeply than phi.
bool limitAngle(int L, float beta, float x, float& c, float& limit) {
  const float phi = layers::phi(L);
  float thetaR = 0.0f;
  if (beta == 0.0f) {
    thetaR = (phi + pi() / 2.0f) / 2.0f;
  } else {
    if (std::fabs(beta) > phi) {
      raiseWallError(kMsgStepBoundaryFalls);
      return false;
    }
    const float omega = std::acos(std::sin(beta) / std::sin(phi));
    const float t = (beta + omega + phi) / 2.0f;
    thetaR = t < 0.0f ? t + pi() / 2.0f : t;
  }
  c = pi() / 2.0f - thetaR;
  float phiMin = pi() / 2.0f;
  // A layer without thickness between the wall top and the point holds no
  // soil the cut line could pass.
  for (int k = 0; k <= L; ++k)
    if (k == L || !layers::emptyOver(k, X()[1], x)) phiMin = std::min(phiMin, layers::phi(k));
  const float e = pi() / 360.0f;
  const float a = pi() / 2.0f - phiMin > c - e + phiMin ? -(pi() / 2.0f + e - phiMin) : -(phi + c);
  const float b = c + phiMin >= pi() / 2.0f ? -(pi() / 2.0f - e) : a;
  const float ps = JointWorkArrays.activeShare, pe = JointWorkArrays.atRestShare;
  limit = (b * ps + (pi() / 7200.0f - pi() / 2.0f) * pe) / (ps + pe);
  return true;
}

// Inclination of the upper boundary of layer L at x (segment x(k-1) < x <= x(k)).
float boundaryInclinationOver(int L, float x) {
  if (x < X()[1]) return 0.0f;
  const int n = layers::boundaryPoints(L);
  for (int k = 2; k <= n; ++k) {
    const float xa = SoilLayers.boundaryX(L, k - 1), xb = SoilLayers.boundaryX(L, k);
    if (xa < x && x <= xb) return std::atan((SoilLayers.boundaryY(L, k) - SoilLayers.boundaryY(L, k - 1)) / (xb - xa));
  }
  return 0.0f;
}

// A segment that rises or falls by no more than a tie (ties::level) is
// level: the points of the run outline carry the rounding of
// single-precision sums, a hair up at one elevation and a hair down at
// another, and that hair must not turn a step's top (+90 degrees from the
// vertical, soil rests on it) into the underside of an overhang (-90
// degrees).

// The angle of the segment (x1, y1)-(x2, y2) from the vertical (rad): 0 for
// a vertical segment, +pi/2 for a level one, otherwise between.
float angleFromVertical(float x1, float y1, float x2, float y2) {
  if (x2 == x1) return 0.0f;
  if (ties::level(y2 - y1)) return pi() / 2.0f;
  const float g = std::atan((y2 - y1) / (x2 - x1));
  return g <= 0.0f ? g + pi() / 2.0f : g - pi() / 2.0f;
}

// The polygon of a soil-body part in WedgeWork.
bool addBodyPoint(float x, float y) {
  WedgeWorkRecord& w = WedgeWork;
  if (w.bodyCount >= kBodyPolygonCapacity - 1) {
    capacityFull(kMsgBodyPolygonFull, kBodyPolygonCapacity);
    return false;
  }
  ++w.bodyCount;
  w.bodyX[w.bodyCount] = x;
  w.bodyY[w.bodyCount] = y;
  return true;
}

// Area and centroid of points 1..n of (px, py) through the first scratch polyline.
bool polygonAreaCentroid(const float* px, const float* py, int n, float& area, float& xc, float& yc) {
  EarthPressureWorkRecord& e = EarthPressureWork;
  if (n + 1 > kScratchLineCapacity) {
    capacityFull(kMsgBodyPolygonFull, kBodyPolygonCapacity);
    return false;
  }
  for (int k = 1; k <= n; ++k) {
    e.scratch1X[k] = px[k - 1];
    e.scratch1Y[k] = py[k - 1];
  }
  e.scratch1X[n + 1] = px[0];
  e.scratch1Y[n + 1] = py[0];
  int count = n + 1;
  computePolygonAreaCentroid(count, area, xc, yc);
  return true;
}

// Groundwater height at x from the first table segment that holds it.
bool waterHeightAt(float x, float& h) {
  for (int k = 2; k <= layers::waterPoints(); ++k) {
    const float xa = WaterLines.gwX[k - 1], xb = WaterLines.gwX[k];
    if (xa <= x && x <= xb) {
      h = xa == xb ? WaterLines.gwY[k] : interpolateLinear(WaterLines.gwY[k - 1], WaterLines.gwY[k], xa, xb, x);
      return true;
    }
  }
  return false;
}

// Crossing of the segments (a, b) and (c, d), ends included.
bool segmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, float& x, float& y) {
  const float rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy;
  const float den = rx * sy - ry * sx;
  if (den == 0.0f) return false;
  const float t = ((cx - ax) * sy - (cy - ay) * sx) / den;
  const float u = ((cx - ax) * ry - (cy - ay) * rx) / den;
  if (t < -1e-6f || t > 1.0f + 1e-6f || u < -1e-6f || u > 1.0f + 1e-6f) return false;
  x = ax + t * rx;
  y = ay + t * ry;
  return true;
}

// A water line this close to a corner of a soil body, in height (m), passes
// through that corner.
constexpr float kWaterCornerTolerance = ties::kOnCorner;

bool recordStepLoad(float xc, float yc, float V, float A) {
  StepSoilLoadListRecord& list = StepSoilLoads.set[ResultSets.currentSet];
  if (list.stepLoadCount >= kStepLoadCapacity) {
    capacityFull(kMsgStepLoadsFull, kStepLoadCapacity);
    return false;
  }
  const int k = ++list.stepLoadCount;
  list.stepLoadX[k] = xc;
  list.stepLoadY[k] = yc;
  list.stepLoadForce[k] = V;
  list.stepLoadArea[k] = A;
  WallForceSums.sumV += V;
  WallForceSums.sumVx += static_cast<double>(xc) * V;
  return true;
}

// Weighs one polygon part with unit weight g.
bool weighPart(const float* px, const float* py, int n, float g) {
  float area = 0.0f, xc = 0.0f, yc = 0.0f;
  if (!polygonAreaCentroid(px, py, n, area, xc, yc)) return false;
  if (area == 0.0f) return true;
  return recordStepLoad(xc, yc, -g * area * PartialFactors.wallSoilWeightFactor, area);
}

// Weighs the body polygon of layer L: above the groundwater with "Gam",
// below it with "Gamb", split along the groundwater line where it crosses.
bool weighBody(int L) {
  const WedgeWorkRecord& w = WedgeWork;
  const int n = w.bodyCount;
  if (n < 3) return true;
  const float g = layers::gamma(L), gb = layers::gammaBuoyant(L);
  const float* bx = &w.bodyX[1];
  const float* by = &w.bodyY[1];
  if (CalcOptions.groundwaterOn != kYes) return weighPart(bx, by, n, g);

  // Crossings of the closed polygon with the groundwater line.
  float cx[2] = {0, 0}, cy[2] = {0, 0};
  int edge[2] = {0, 0};
  int found = 0;
  for (int e = 1; e <= n && found < 2; ++e) {
    const int f = e == n ? 1 : e + 1;
    for (int k = 2; k <= layers::waterPoints() && found < 2; ++k) {
      float x = 0.0f, y = 0.0f;
      if (!segmentsCross(bx[e - 1], by[e - 1], bx[f - 1], by[f - 1], WaterLines.gwX[k - 1], WaterLines.gwY[k - 1],
                         WaterLines.gwX[k], WaterLines.gwY[k], x, y))
        continue;
      if (found == 1 && ties::samePoint(x, y, cx[0], cy[0])) continue;
      cx[found] = x;
      cy[found] = y;
      edge[found] = e;
      ++found;
    }
  }
  // A water line that crosses the body through one of its corners (the
  // groundwater crossing of the wall outline, say, which is a corner of the
  // bodies beside it) may come out a hair beside both edges that meet
  // there, once rounded: with one crossing found, the corner nearest to the
  // line within kWaterCornerTolerance (in height) is the second.
  if (found == 1) {
    int nearest = 0;
    float least = kWaterCornerTolerance;
    for (int v = 1; v <= n; ++v) {
      float h = 0.0f;
      if (!waterHeightAt(bx[v - 1], h)) continue;
      if (ties::samePoint(bx[v - 1], by[v - 1], cx[0], cy[0])) continue;
      const float d = std::fabs(by[v - 1] - h);
      if (d <= least) {
        least = d;
        nearest = v;
      }
    }
    if (nearest > 0) {
      cx[1] = bx[nearest - 1];
      cy[1] = by[nearest - 1];
      edge[1] = nearest == 1 ? n : nearest - 1;
      found = 2;
    }
  }
  // A closed body that meets the water line only in one of its corners
  // touches it there (the water line through the foundation's top corner,
  // say): the body lies on one side and is weighed whole, as one that does
  // not meet it. One crossing inside an edge is a water line that ends in
  // the body.
  bool touch = false;
  for (int e = 1; found == 1 && e <= n; ++e)
    touch = touch || ties::samePoint(bx[e - 1], by[e - 1], cx[0], cy[0]);
  if (found == 0 || touch) {
    float area = 0.0f, xc = 0.0f, yc = 0.0f;
    if (!polygonAreaCentroid(bx, by, n, area, xc, yc)) return false;
    float h = 0.0f;
    if (!waterHeightAt(xc, h)) {
      raiseWallError(kMsgStepBodyNoWater);
      return false;
    }
    if (area == 0.0f) return true;
    const float unit = yc > h ? g : gb;
    return recordStepLoad(xc, yc, -unit * area * PartialFactors.wallSoilWeightFactor, area);
  }
  if (found == 1) {
    raiseWallError(kMsgStepBodyWaterOnce);
    return false;
  }
  // Two parts: along the polygon from crossing 1 to crossing 2 and back
  // along the groundwater line, and the rest.
  float ax[kBodyPolygonCapacity + kWaterPoints + 4], ay[kBodyPolygonCapacity + kWaterPoints + 4];
  for (int part = 0; part < 2; ++part) {
    const int from = part == 0 ? 0 : 1, to = 1 - from;
    int m = 0;
    ax[m] = cx[from];
    ay[m++] = cy[from];
    for (int v = edge[from] % n + 1, guard = 0; guard < n; v = v % n + 1, ++guard) {
      ax[m] = bx[v - 1];
      ay[m++] = by[v - 1];
      if (v == edge[to]) break;
    }
    ax[m] = cx[to];
    ay[m++] = cy[to];
    // Groundwater points strictly between the crossings, from crossing `to` back to `from`.
    const float lo = std::min(cx[0], cx[1]), hi = std::max(cx[0], cx[1]);
    const bool down = cx[to] > cx[from];
    for (int i = 1; i <= layers::waterPoints(); ++i) {
      const int k = down ? layers::waterPoints() + 1 - i : i;
      if (WaterLines.gwX[k] > lo && WaterLines.gwX[k] < hi) {
        ax[m] = WaterLines.gwX[k];
        ay[m++] = WaterLines.gwY[k];
      }
    }
    float area = 0.0f, xc = 0.0f, yc = 0.0f;
    if (!polygonAreaCentroid(ax, ay, m, area, xc, yc)) return false;
    if (area == 0.0f) continue;
    float h = 0.0f;
    const bool above = waterHeightAt(xc, h) ? yc > h : part == 0;
    if (!recordStepLoad(xc, yc, -(above ? g : gb) * area * PartialFactors.wallSoilWeightFactor, area)) return false;
  }
  return true;
}

// The nearest point of kind `kind` going up from index `from` (exclusive); 0 when none.
int crossingAbove(int from, int kind) {
  for (int i = from - 1; i >= 1; --i)
    if (RunIndices.pointKind[i] == kind) return i;
  return 0;
}

// Points of boundary j with x between lo and hi (exclusive), in increasing
// or decreasing x order, into the body polygon.
bool addBoundaryPoints(int j, float lo, float hi, bool increasing) {
  const int n = layers::boundaryPoints(j);
  for (int i = 1; i <= n; ++i) {
    const int k = increasing ? i : n + 1 - i;
    const float x = SoilLayers.boundaryX(j, k);
    if (x > lo && x < hi && !addBodyPoint(x, SoilLayers.boundaryY(j, k))) return false;
  }
  return true;
}

struct CutPoint {
  float x, y;
  int layer;
};

// The soil body at one step end while it is built, layer by layer from the
// step end upwards. Coordinates in m.
struct BodyTrace {
  int iP = 0;                       // the step end in the run outline
  int walkPrev = 0;                 // the point before the step
  float xP = 0.0f, yP = 0.0f;       // the step end
  int L = 0;                        // the layer the cut line runs in
  float xs = 0.0f, ys = 0.0f;       // where the cut line starts in that layer
  bool fromP = true;                // the current part starts at the step end
  bool kinkMade = false;
  bool weighed = false;             // a part was weighed
  bool complete = false;
  bool hasTop = false;              // the cut line meets the wall back above the step
  float topX = kStepSoilNone, topY = kStepSoilNone;
  int topLow = 0;                   // the outline point below that meeting
  int topLayer = 0;                 // the layer of the meeting
  CutPoint cuts[kCutPointCapacity];
  int cutCount = 0;
  int partCutStart = 0;             // first cut point of the current part
};

// Top: where the cut line from (xs, ys) with slope m meets the wall back
// above the step (the run outline from walkPrev up); sets hasTop and the
// meeting in `t`.
void findTop(BodyTrace& t, float m) {
  t.hasTop = false;
  int a = t.walkPrev, b = 1, flag = 0;
  float xt = 0.0f, yt = 0.0f;
  if (a > 1) intersectLineWithPolylineAlt(t.xs, t.ys, m, a, b, layers::runOutline(), xt, yt, flag);
  if (flag == 1 && yt >= t.ys) {
    t.hasTop = true;
    t.topX = xt;
    t.topY = yt;
    t.topLow = std::max(a, b);
    t.topLayer = t.L;
  }
}

// Exit of the cut line (slope m) through the upper boundary of layer L:
// searched from the boundary's end first, from its start when that finds
// nothing ahead; (kStepSoilNone, kStepSoilNone) when the line leaves the layer nowhere.
void findLayerExit(const BodyTrace& t, float m, float& xe, float& ye) {
  const int L = t.L;
  const int n = layers::boundaryPoints(L);
  int a = n, b = 1, flag = 0;
  float x = 0.0f, y = 0.0f;
  intersectLineWithPolylineAlt(t.xs, t.ys, m, a, b, layers::boundary(L), x, y, flag);
  if (flag == 1 && (x <= t.xs || y >= t.ys)) {
    xe = x;
    ye = y;
  } else {
    a = 1;
    b = n;
    intersectLineWithPolylineAlt(t.xs, t.ys, m, a, b, layers::boundary(L), x, y, flag);
    if (flag == 1) {
      xe = x;
      ye = y;
    }
  }
}

// Kink where a boundary point of layer L lies between the exit (xe, ye) and
// the start: the cut line gets a cut point there, starts again from it, and
// the layer at that point becomes the current one. True when a kink was
// made (the layer is tried again).
bool kinkAtBoundaryPoint(BodyTrace& t, float xe, float ye, float m) {
  if (t.hasTop || !stepSoilValid(xe) || !(ye > t.ys + 0.001f) || t.cutCount >= kCutPointCapacity) return false;
  const int L = t.L;
  const int n = layers::boundaryPoints(L);
  for (int k = 1; k <= n; ++k) {
    const float xk = SoilLayers.boundaryX(L, k), yk = SoilLayers.boundaryY(L, k);
    if (!(xe < xk && xk <= t.xs)) continue;
    if (ties::samePoint(xk, yk, GroundPoints.outlineX[1], GroundPoints.outlineY[1]))
      return false;
    float xn = kStepSoilNone;
    if (!ties::samePosition(xk, t.xs) || t.kinkMade)
      xn = xk;
    else if (xe <= t.xs - 0.001f)
      xn = t.xs - 0.001f;
    // A boundary point at the start itself (the kink just made) breaks
    // nothing: taking it again would insert the same point over and over.
    if (stepSoilValid(xn) && xn != t.xs && !ties::samePosition(xn, xe)) {
      const float yn = t.ys + m * (xn - t.xs);
      t.cuts[t.cutCount++] = CutPoint{xn, yn, L};
      t.kinkMade = true;
      t.xs = xn;
      t.ys = yn;
      int layer = 0, status = 0;
      findLayerAtPoint(t.xs, t.ys, layer, status);
      if (status == 0 && layer >= 1) t.L = layer - 1;
      return true;
    }
    return false;
  }
  return false;
}

// The polygon of this layer's part into WedgeWork: the exit (or the top),
// the cut points back to the start, then the wall back (run outline) up to
// the layer's boundary or to the top; weighed with the layer's unit weights.
// Sets complete when the body ends here, otherwise starts the next part at
// the exit one layer up. False on an error (messages
// kMsgStepBodyNoLowerCrossing, kMsgStepBodyNoCrossing, a full list, those of
// weighBody; error state).
bool addLayerPart(BodyTrace& t, float xe, float ye) {
  WedgeWorkRecord& w = WedgeWork;
  const int L = t.L;
  w.bodyCount = 0;
  const bool exitBelowTop = stepSoilValid(xe) && (!t.hasTop || ye < t.topY);
  if (!exitBelowTop && !t.hasTop) {
    t.complete = true;  // the cut line meets neither the wall nor the boundary
    return true;
  }
  const float cornerX = exitBelowTop ? xe : t.topX, cornerY = exitBelowTop ? ye : t.topY;
  if (!addBodyPoint(cornerX, cornerY)) return false;
  for (int k = t.cutCount - 1; k >= t.partCutStart; --k)
    if (!addBodyPoint(t.cuts[k].x, t.cuts[k].y)) return false;
  if (!addBodyPoint(t.fromP ? t.xP : t.xs, t.fromP ? t.yP : t.ys)) return false;
  int upFrom = t.iP;  // the outline is followed upwards from here
  if (!t.fromP) {
    const int crossing = crossingAbove(t.iP, L + 1);
    if (crossing == 0) {
      raiseWallError(exitBelowTop ? kMsgStepBodyNoLowerCrossing : kMsgStepBodyNoCrossing);
      return false;
    }
    if (!addBoundaryPoints(L + 1, X()[crossing], w.layerExitX[L + 1], false)) return false;
    if (!addBodyPoint(X()[crossing], Y()[crossing])) return false;
    upFrom = crossing;
  }
  if (exitBelowTop) {
    const int crossing = crossingAbove(upFrom, L);
    const int last = crossing > 0 ? crossing : 1;
    for (int i = upFrom - 1; i >= last; --i)
      if (!addBodyPoint(X()[i], Y()[i])) return false;
    if (!addBoundaryPoints(L, X()[last], xe, true)) return false;
  } else {
    for (int i = upFrom - 1; i >= t.topLow; --i)
      if (!addBodyPoint(X()[i], Y()[i])) return false;
    w.layerExitX[L] = kStepSoilNone;  // the body ends at the top, not at the exit
    w.layerExitY[L] = kStepSoilNone;
    t.complete = true;
  }
  if (!weighBody(L)) return false;
  t.weighed = true;
  if (t.complete) return true;
  t.xs = xe;
  t.ys = ye;
  t.fromP = false;
  t.partCutStart = t.cutCount;
  --t.L;
  return true;
}

// The body's parts, layer by layer from the step end up, into StepSoilLoads
// (weighBody); the exits of the layers in WedgeWork. Returns 1 when a part
// was weighed, 0 when no body stands at this step (the cut line is not
// steeper than the wall back), -1 on an error.
int weighBodyParts(BodyTrace& t, float stepFromVertical, int& stepWarningCount) {
  while (!t.complete && t.L >= 0) {
    const int L = t.L;
    const float phi = layers::phi(L);
    // Inside one soil the cut line takes the inclination of the soil's upper boundary.
    float beta = boundaryInclinationOver(layers::topOfSoil(L), t.xs);
    if (beta >= phi) {
      if (stepWarningCount == 0) reportMessage(kMsgStepBoundarySteep);
      beta = phi - pi() / 720.0f;
      ++stepWarningCount;
    }
    float c = 0.0f, limit = 0.0f;
    if (!limitAngle(L, beta, t.xs, c, limit)) return -1;
    if (!t.weighed && std::fabs(phi + c) < pi() / 2.0f - stepFromVertical + 0.0001f) return 0;
    const float m = std::tan(limit);
    findTop(t, m);
    float xe = kStepSoilNone, ye = kStepSoilNone;
    findLayerExit(t, m, xe, ye);
    WedgeWork.layerExitX[L] = xe;
    WedgeWork.layerExitY[L] = ye;
    if (kinkAtBoundaryPoint(t, xe, ye, m)) continue;
    if (!addLayerPart(t, xe, ye)) return -1;
  }
  return t.weighed ? 1 : 0;
}

// The points that replace the wall back above the step: top, the exits from
// layer 0 down with the kinks of each layer; each with its kind, wall
// friction (radians) and failure-line-top mark. anchor is the last outline
// point kept before them.
struct CutLine {
  float x[kLayerCapacity + kCutPointCapacity + 2], y[kLayerCapacity + kCutPointCapacity + 2];
  int kind[kLayerCapacity + kCutPointCapacity + 2];
  float friction[kLayerCapacity + kCutPointCapacity + 2];
  int top[kLayerCapacity + kCutPointCapacity + 2];
  int added = 0;
  int anchor = 1;
  void add(float px, float py, int k, float f, int t) {
    x[added] = px;
    y[added] = py;
    kind[added] = k;
    friction[added] = f;
    top[added++] = t;
  }
};

// The cut line of a weighed body from `t` and the layer exits in WedgeWork.
// A top at outline point 1 marks that point (RunIndices, WallForceSums)
// instead of adding one.
void collectCutLine(const BodyTrace& t, CutLine& cut) {
  const WedgeWorkRecord& w = WedgeWork;
  if (t.hasTop) {
    if (std::fabs(t.topX - X()[1]) < 0.01f && std::fabs(t.topY - Y()[1]) < 0.01f) {
      RunIndices.pointKind[1] = kPointOrdinary;
      RunIndices.pointFailureLineTop[1] = 1;
      WallForceSums.pointWallFriction[1] = layers::phi(t.topLayer);
    } else {
      cut.anchor = std::max(1, t.topLow - 1);
      cut.add(t.topX, t.topY, kPointOrdinary, layers::phi(t.topLayer), 1);
    }
  }
  for (int layer = 0; layer <= kLayerCapacity; ++layer) {
    if (stepSoilValid(w.layerExitX[layer])) cut.add(w.layerExitX[layer], w.layerExitY[layer], layer, layers::phi(layer), 0);
    for (int k = t.cutCount - 1; k >= 0; --k) {
      if (t.cuts[k].layer != layer) continue;
      cut.add(t.cuts[k].x, t.cuts[k].y, kPointOrdinary, layers::phi(layer), 0);
    }
  }
}

// Point `from` of the run outline, with its kind, failure-line-top mark and
// wall friction, copied to point `to`.
void copyRunPoint(int from, int to) {
  X()[to] = X()[from];
  Y()[to] = Y()[from];
  RunIndices.pointKind[to] = RunIndices.pointKind[from];
  RunIndices.pointFailureLineTop[to] = RunIndices.pointFailureLineTop[from];
  WallForceSums.pointWallFriction[to] = WallForceSums.pointWallFriction[from];
}

// The cut line takes the place of the outline points between anchor and the
// step end iP in the run outline (JointWorkArrays, RunIndices,
// WallForceSums). Returns the new index of the step end, -1 when the outline
// would overflow (capacity message, error state).
int insertCutLine(int iP, const CutLine& cut) {
  const int n = RunIndices.runPointCount;
  const int newCount = cut.anchor + cut.added + (n - iP + 1);
  if (newCount + 1 > kOutlineCopyCapacity) {
    capacityFull(kMsgRunOutlineFull, kOutlineCapacity);
    return -1;
  }
  const int shift = cut.anchor + cut.added + 1 - iP;  // new index of P minus the old one
  if (shift > 0) {
    for (int i = n + 1; i >= iP; --i) copyRunPoint(i, i + shift);
  } else if (shift < 0) {
    for (int i = iP; i <= n + 1; ++i) copyRunPoint(i, i + shift);
  }
  for (int k = 0; k < cut.added; ++k) {
    const int i = cut.anchor + 1 + k;
    X()[i] = cut.x[k];
    Y()[i] = cut.y[k];
    RunIndices.pointKind[i] = cut.kind[k];
    RunIndices.pointFailureLineTop[i] = cut.top[k];
    WallForceSums.pointWallFriction[i] = cut.friction[k];
  }
  RunIndices.runPointCount = n + shift;
  RunIndices.runFirstFoundation += shift;
  RunIndices.runLastFoundation += shift;
  // The segment from the last cut point down to P lies in P's layer.
  if (cut.added > 0) WallForceSums.pointWallFriction[iP + shift - 1] = cut.friction[cut.added - 1];
  return iP + shift;
}

// One soil body at the step end iP; walkPrev the point before the step,
// stepFromVertical the step's angle from the vertical (radians). Its weight
// goes to StepSoilLoads, and the wall back above the step becomes its cut
// line in the run outline. Returns the new index of the step end (iP when
// nothing was built), -1 on error.
int buildBody(int iP, int walkPrev, float stepFromVertical, int& stepWarningCount) {
  WedgeWorkRecord& w = WedgeWork;
  for (int L = 0; L <= kLayerCapacity; ++L) {
    w.layerExitX[L] = kStepSoilNone;
    w.layerExitY[L] = kStepSoilNone;
  }
  BodyTrace t;
  t.iP = iP;
  t.walkPrev = walkPrev;
  t.xP = X()[iP];
  t.yP = Y()[iP];
  countLayerCrossingsBefore(iP, t.L);
  t.L = std::clamp(t.L, 0, layers::count());
  t.xs = t.xP;
  t.ys = t.yP;
  t.topLayer = t.L;
  const int weighed = weighBodyParts(t, stepFromVertical, stepWarningCount);
  if (weighed < 0) return -1;
  if (weighed == 0) return iP;
  CutLine cut;
  collectCutLine(t, cut);
  return insertCutLine(iP, cut);
}

// The heel: the first foundation point moves up while the failure plane of
// pure active pressure is steeper than the wall back there.
void checkHeel(int& stepWarningCount) {
  for (;;) {
    const int F = RunIndices.runFirstFoundation;
    if (F < 2) return;
    int L = 0;
    countLayerCrossingsBefore(F, L);
    L = std::clamp(L, 0, layers::count());
    const float phi = layers::phi(L);
    float beta = 0.0f;
    if (!(X()[1] > X()[F])) boundaryInclinationAt(layers::topOfSoil(L), X()[F], beta);
    const float alpha = angleFromVertical(X()[F - 1], Y()[F - 1], X()[F], Y()[F]);
    float delta = WallForceSums.pointWallFriction[F - 1];
    const float wallAngle = alpha < -phi ? 0.0f : alpha;
    const float r = alpha < -phi ? alpha : 0.0f;
    if (beta > phi) {
      if (stepWarningCount == 0) {
        reportMessage(kMsgStepBoundarySteep);
        ++stepWarningCount;
      }
      beta = phi - pi() / 720.0f;
      if (ProgramControl.programState != kStateError) ProgramControl.programState = kStateWarnings;
    }
    float theta = 0.0f;
    computeFailurePlaneAngle(phi, delta, beta, wallAngle, theta);
    theta *= CalcParameters.failurePlaneFactor;
    if (JointWorkArrays.atRestShare == 0.0f && r != 0.0f && theta > pi() / 2.0f + r && F > 2) {
      --RunIndices.runFirstFoundation;
      continue;
    }
    return;
  }
}

void drawWallBack(int colour) {
  for (int i = 2; i <= RunIndices.runFirstFoundation; ++i) drawRunLine(X()[i - 1], Y()[i - 1], X()[i], Y()[i], colour);
  flushRunDrawing();
}

}  // namespace

void computeStepSoilLoads(int& stepWarningCount) {
  WallForceSums.pointWallFriction[1] = layers::deltaA(0);
  const float piValue = pi();
  if (RunIndices.runFirstFoundation == 2) {
    int L = 0;
    countLayerCrossingsBefore(2, L);
    const float angle = std::fabs(std::atan((X()[1] - X()[2]) / (Y()[1] - Y()[2]))) * 180.0f / piValue;
    if (angle > SoilLayers.parameters(layers::soilLayer(L), kSoilPhi)) raiseWallError(kMsgSingleBackTooSteep);
    clampStepLoadsToGround();
    drawWallBack(3);
    return;
  }

  int previous = 1;
  for (int p = 2; p <= RunIndices.runFirstFoundation; ++p) {
    const int F = RunIndices.runFirstFoundation;
    while (p + 1 <= F && ties::samePoint(X()[p + 1], Y()[p + 1], X()[p], Y()[p])) ++p;
    if (WallForceSums.pointWallFriction[p] == -1.0f)
      WallForceSums.pointWallFriction[p] = WallForceSums.pointWallFriction[previous];
    int L = 0;
    countLayerCrossingsBefore(p, L);
    L = std::clamp(L, 0, layers::count());
    float beta = 0.0f;
    if (!(X()[p] < X()[1])) boundaryInclinationAt(layers::topOfSoil(L), X()[p], beta);
    const float phi = layers::phi(L);
    if (beta > phi) beta = phi - piValue / 720.0f;
    const float dx = X()[previous] - X()[p], dy = Y()[previous] - Y()[p];
    float alpha = 0.0f;
    if (std::fabs(dx) < 1e-5f)
      alpha = std::fabs(dy) >= 1e-5f ? -piValue / 2.0f : 0.0f;
    else
      alpha = std::atan(dy / dx);
    float c = 0.0f, limit = 0.0f;
    if (!limitAngle(L, beta, X()[p], c, limit)) return;
    const bool possible = alpha > limit || (alpha == 0.0f && X()[p] > X()[previous]);
    if (!possible) {
      previous = p;
      continue;
    }
    // A segment that runs to the left or down is the underside of a row that
    // overhangs the soil: nothing rests on it, also not on the last segment
    // before the heel (the underside of a double row beyond the foundation,
    // or of the row above the joint where situations 2 and 3 end the wall
    // back). A body built there would be the wall itself, with a negative
    // weight.
    if (X()[previous] >= X()[p]) {
      previous = p;
      continue;
    }
    const float fromVertical = angleFromVertical(X()[previous], Y()[previous], X()[p], Y()[p]);
    int at = p;
    if (p + 1 < F) {
      if (WallForceSums.pointWallFriction[p] >= fromVertical) {
        previous = p;
        continue;
      }
      while (at + 1 <= F && X()[at + 1] > X()[at]) {
        int j = 0;
        findLowestBoundaryBelow(at + 1, j);
        j = std::clamp(j, 1, std::max(1, layers::count()));
        const float fall = -std::atan((Y()[at + 1] - Y()[at]) / (X()[at + 1] - X()[at]));
        if (!(fall < layers::deltaA(j - 1))) break;
        ++at;
      }
    }
    const int newIndex = buildBody(at, previous, fromVertical, stepWarningCount);
    if (newIndex < 0) return;
    p = newIndex;
    previous = p;
  }
  checkHeel(stepWarningCount);
  // With the resultant-point switch off (switch 10 = 2) the horizontal and
  // vertical sums take the forces of the load resultant as it stands (the
  // foundation-joint resultant of the last pass); the moment sums stay.
  if (CalcOptions.switch10 == kNo) {
    WallForceSums.sumH = LoadResultant.loadResultantH;
    WallForceSums.sumV = LoadResultant.loadResultantV;
  }
  clampStepLoadsToGround();
  drawWallBack(ProgramControl.drawingColours.colour[8]);
}

void computePolygonAreaCentroid(int& count, float& area, float& xc, float& yc) {
  EarthPressureWorkRecord& e = EarthPressureWork;
  count = std::clamp(count, 0, kScratchLineCapacity);
  for (bool removed = true; removed;) {
    removed = false;
    for (int k = 1; k < count; ++k) {
      if (e.scratch1X[k] == e.scratch1X[k + 1] && e.scratch1Y[k] == e.scratch1Y[k + 1]) {
        for (int j = k + 1; j < count; ++j) {
          e.scratch1X[j] = e.scratch1X[j + 1];
          e.scratch1Y[j] = e.scratch1Y[j + 1];
        }
        --count;
        removed = true;
        break;
      }
    }
  }
  // Fan of triangles from the first point; the moments are taken about that
  // point in double (coordinates multiplied), so that area and centroid do
  // not depend on where the polygon lies.
  const double x1 = e.scratch1X[1], y1 = e.scratch1Y[1];
  double sum = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 2; i <= count - 2; ++i) {
    const double ax = e.scratch1X[i] - x1, ay = e.scratch1Y[i] - y1;
    const double bx = e.scratch1X[i + 1] - x1, by = e.scratch1Y[i + 1] - y1;
    const double a = (ax * by - bx * ay) / 2.0;
    sum += a;
    sx += a * (ax + bx) / 3.0;
    sy += a * (ay + by) / 3.0;
  }
  area = static_cast<float>(sum);
  if (area == 0.0f) return;
  xc = static_cast<float>(x1 + sx / sum);
  yc = static_cast<float>(y1 + sy / sum);
}

void clampStepLoadsToGround() {
  StepSoilLoadListRecord& list = StepSoilLoads.set[ResultSets.currentSet];
  const int last = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  for (int n = 1; n <= std::clamp(list.stepLoadCount, 0, kStepLoadCapacity); ++n) {
    for (int k = 2; k <= last; ++k) {
      const float xa = GroundPoints.outlineX[k - 1], xb = GroundPoints.outlineX[k];
      const float x = list.stepLoadX[n];
      if (!((xa <= x && x <= xb) || (xb <= x && x <= xa))) continue;
      if (list.stepLoadY[n] > GroundPoints.outlineY[k] && xa != xb)
        list.stepLoadY[n] = interpolateLinear(GroundPoints.outlineY[k - 1], GroundPoints.outlineY[k], xa, xb, x);
      break;
    }
  }
}
