/*
 * Divides the slip body into vertical slices and fills in each slice's geometry for the current
 * trial circle. buildSliceGrid sets the slice count, width, start and centres, and every later
 * routine loops over sliceCount and sliceCentreX, so it must run first. The layer and water
 * routines interpolate boundary heights and water levels at each centre. computeSliceBaseGeometry
 * derives base angles from the circle, intersectCircleWithLayerLines collects the circle's
 * crossings with one boundary, and drawSlipBodyArc plots the arc. Errors set the program state to
 * kStateError.
 */
#include "slope/slice_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/pen.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/segment_tables.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/slope_messages.h"
#include "slope/soil_counts.h"

namespace {

// Distance from a slice edge within which a point counts as on it, m.
constexpr double kSliceEdgeTolerance = ties::kOnCorner;

// Marks the run as failed; every caller returns right after calling it.
void fail(int) { ProgramControl.programState = kStateError; }

// Compares with the crossings already stored, so a crossing at a vertex shared by two segments is
// kept only once.
bool nearStored(float x, float y) {
  for (int k = 1; k <= W.circleCrossingCount; ++k)
    if (ties::samePoint(W.circleCrossingX(k), W.circleCrossingY(k), x, y)) return true;
  return false;
}

// Appends a crossing; beyond the list's capacity only the count grows.
void storeCrossing(float x, float y, int& found) {
  // found is incremented even when the list is full, so the caller can compare it with
  // kCrossingCapacity to detect crossings that were dropped.
  ++found;
  if (W.circleCrossingCount >= kCrossingCapacity) return;
  ++W.circleCrossingCount;
  W.circleCrossingX(W.circleCrossingCount) = x;
  W.circleCrossingY(W.circleCrossingCount) = y;
}

}  // namespace

void buildSliceGrid(const bool& warnWithoutWidth) {
  float xl = W.bodyLeftX;
  float xr = W.bodyRightX;
  const int ends = CalcParameters.endWedges;
  // When the end kind is 2 and the end wedges include that side (2 or 4 on the left, 3 or 4 on the
  // right), the grid reaches out to the wedge's first point.
  if (W.leftEndKind == 2 && (ends == 2 || ends == 4)) xl = W.leftWedgeA(1);
  if (W.rightEndKind == 2 && (ends == 3 || ends == 4)) xr = W.rightWedgeA(1);
  const float s = CalcParameters.verticalSliceWidth;
  const float w = xr - xl;
  // A non-positive slice width stops the run, whereas a body without width only empties the grid.
  if (!(s > 0.0f)) {
    reportMessage(kMsgSliceWidthNotPositive);
    fail(0);
    return;
  }
  if (!(w > 0.0f)) {
    W.sliceCount = 0;
    if (warnWithoutWidth) reportMessage(kMsgSlipBodyNoWidth);
    return;
  }
  int n;
  float b;
  // There are at least 10 slices. For w 12 and s 2 the slices are 10 of 1.2. For w 50 and s 2,
  // 25.5 truncates to 25 of 2.0. Adding 0.5 rounds to the nearest count, and kSliceCapacity caps
  // it.
  if (w / 10.0f <= s) {
    n = 10;
    b = w / 10.0f;
  } else {
    const float slices = w / s + 0.5f;
    n = slices >= static_cast<float>(kSliceCapacity) ? kSliceCapacity : static_cast<int>(slices);
    b = w / static_cast<float>(n);
  }
  W.sliceCount = n;
  // Grows but never shrinks, so it holds the largest slice count used so far.
  W.sliceRowsInUse = std::max(W.sliceRowsInUse, n);
  W.sliceWidth = b;
  W.sliceStartX = xl;
  // Centres sit at half widths: xl 0 and b 1.2 give 0.6, 1.8, 3.0 and so on.
  for (int i = 1; i <= n; ++i) W.sliceCentreX(i) = xl + (static_cast<float>(i) - 0.5f) * b;
}

// Returns slice numbers 1 to n, or 0 when no slice holds x.
int sliceHoldingX(float x, SliceEdge edge) {
  const int n = W.sliceCount < kSliceCapacity ? W.sliceCount : kSliceCapacity;
  const double b = W.sliceWidth;
  if (n < 1 || !(b > 0.0)) return 0;
  // Slice edges lie at whole values of t: 0 the left end, n the right end.
  const double t = (static_cast<double>(x) - W.sliceStartX) / b;
  if (!(t > -1.0 && t < n + 1.0)) return 0;
  // Example with start 0, b 1.2 and a tolerance below 0.6 m. x 3.6 gives t 3, which is on an edge,
  // so kLeftClosed returns slice 4 and the other edge kind returns slice 3. x 3.0 gives t 2.5,
  // which is off every edge, so floor 2 plus 1 gives slice 3.
  const double edgeT = std::floor(t + 0.5);
  int j;
  if (std::fabs(t - edgeT) * b <= kSliceEdgeTolerance)
    j = static_cast<int>(edgeT) + (edge == SliceEdge::kLeftClosed ? 1 : 0);
  else
    j = static_cast<int>(std::floor(t)) + 1;
  // On the outer edges the edge kind can give 0 or n+1, so an end point may belong to no slice.
  return j >= 1 && j <= n ? j : 0;
}

void computeLayerHeightsAtSlices() {
  const int nLay = layersInUse();
  for (int k = 0; k <= nLay; ++k) {
    const int np = boundaryPointsInUse(k);
    for (int i = 1; i <= W.sliceCount; ++i) {
      const float x = W.sliceCentreX(i);
      bool found = false;
      // The first segment whose x range holds the centre gives the height; a centre outside the
      // boundary reports the message and stops, leaving the rest unset.
      for (int j = 2; j <= np; ++j) {
        if (SoilLayers.boundaryX(k, j - 1) <= x && x <= SoilLayers.boundaryX(k, j)) {
          W.sliceLayerHeight(k, i) = boundaryLineHeight(k, j, x);
          found = true;
          break;
        }
      }
      if (!found) {
        reportMessage(kMsgSliceOutsideBoundary);
        fail(0);
        return;
      }
    }
  }
}

void computeWaterLevelsAtSlices() {
  // Fills row 1 with the slope and level of the first water segment that holds each centre.
  if (CalcOptions.groundwaterOn != kYes) return;
  const int np = waterPointsInUse();
  for (int i = 1; i <= W.sliceCount; ++i) {
    const float x = W.sliceCentreX(i);
    bool found = false;
    for (int j = 2; j <= np; ++j) {
      if (WaterLines.gwX(j - 1) <= x && x <= WaterLines.gwX(j)) {
        W.sliceWaterSlope(1, i) = SegmentTables.waterSlope(j);
        W.sliceWaterLevel(1, i) = waterLineHeight(j, x);
        found = true;
        break;
      }
    }
    if (!found) {
      reportMessage(kMsgSliceOutsideWater);
      fail(0);
      return;
    }
  }
}

void computeSliceBaseGeometry() {
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  const float r = W.circleRadius;
  const float pi = GeometryConstants.pi;
  for (int i = 1; i <= W.sliceCount; ++i) {
    W.sliceLever(i) = r;
    // The sine of the base angle is the centre's horizontal offset over the radius; the lever arm
    // is the radius itself.
    const float s = (W.sliceCentreX(i) - xc) / r;
    W.sliceSinAlpha(i) = s;
    const float dx = xc - W.sliceCentreX(i);
    const float d = r * r - dx * dx;
    // A slice centre beyond the circle's width has no base point and takes the centre height.
    const float yb = d > 0.0f ? yc - std::sqrt(d) : yc;
    const float c = std::sqrt(std::fmax(0.0f, 1.0f - s * s));
    W.sliceCosAlpha(i) = yc - yb >= 0.0f ? c : -c;
    float a;
    // Past |s| 0.999 the root in the denominator approaches 0, so the angle is clamped to plus or
    // minus pi/2. Otherwise this equals asin(s): s 0.5 gives 0.5236 rad.
    if (std::fabs(s) > 0.999f) a = s >= 0.0f ? 0.5f * pi : -0.5f * pi;
    else a = std::atan(s / std::sqrt(1.0f - s * s));
    W.sliceBaseAngle(i) = a;
    W.sliceBaseAngleCopy(i) = a;
  }
}

void intersectCircleWithLayerLines(const int& b, int& count) {
  // The list is emptied on every call, so the crossings always belong to boundary b alone.
  W.circleCrossingX.fill(0.0f);
  W.circleCrossingY.fill(0.0f);
  W.circleCrossingCount = 0;
  count = 0;
  if (b < 0 || b > kLayerCapacity) return;
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  const float r = W.circleRadius;
  const int np = boundaryPointsInUse(b);
  if (np < 2) return;
  const float firstX = SoilLayers.boundaryX(b, 1);
  const float lastX = SoilLayers.boundaryX(b, np);
  for (int j = 2; j <= np; ++j) {
    const float Xa = SoilLayers.boundaryX(b, j - 1);
    const float Ya = SoilLayers.boundaryY(b, j - 1);
    const float Xb = SoilLayers.boundaryX(b, j);
    const float Yb = SoilLayers.boundaryY(b, j);
    const float m = SegmentTables.boundarySlope(b, j);
    // The circle against the segment's line, the line as the segment's first
    // point plus s times its span, in double and relative to the centre:
    // squares of absolute coordinates would cancel to nothing in single
    // precision on a site some hundred metres from the datum. The roots come
    // in the order of x (of y on a steep segment, |slope| 1000 and above).
    const bool steep = !(m < 1000.0f);
    const double ex = static_cast<double>(Xb) - Xa, ey = static_cast<double>(Yb) - Ya;
    const double fx = static_cast<double>(Xa) - xc, fy = static_cast<double>(Ya) - yc;
    const double qa = ex * ex + ey * ey;
    const double qb = fx * ex + fy * ey;
    const double qc = fx * fx + fy * fy - static_cast<double>(r) * r;
    const double disc = qb * qb - qa * qc;
    // A segment of zero length, or a line that misses or only touches the circle, yields no
    // crossing.
    if (!(qa > 0.0 && disc > 0.0)) continue;
    double s1 = (-qb - std::sqrt(disc)) / qa, s2 = (-qb + std::sqrt(disc)) / qa;
    if ((steep ? ey : ex) < 0.0) std::swap(s1, s2);
    const float x1 = static_cast<float>(Xa + s1 * ex), y1 = static_cast<float>(Ya + s1 * ey);
    const float x2 = static_cast<float>(Xa + s2 * ex), y2 = static_cast<float>(Ya + s2 * ey);
    // A steep segment is also tested against its height range: on an exactly
    // vertical segment every root has the segment's x.
    const float yLo = Ya < Yb ? Ya : Yb;
    const float yHi = Ya < Yb ? Yb : Ya;
    auto onSegment = [&](float x, float y) {
      return Xa <= x && x <= Xb && (!steep || (yLo <= y && y <= yHi));
    };
    if (onSegment(x1, y1) && !nearStored(x1, y1)) {
      // A root above the centre lies on the circle's upper half. It is replaced by the circle's
      // leftmost point when the boundary reaches that far; otherwise continue also skips the
      // segment's second root.
      if (y1 > yc) {
        if (firstX <= xc - r) storeCrossing(xc - r, yc, count);
        else continue;
      } else {
        storeCrossing(x1, y1, count);
      }
    }
    if (onSegment(x2, y2) && !nearStored(x2, y2)) {
      if (y2 > yc) {
        // Likewise the rightmost point replaces an upper right root, but only when the boundary
        // extends to xc + r.
        if (lastX >= xc + r) storeCrossing(xc + r, yc, count);
      } else {
        storeCrossing(x2, y2, count);
      }
    }
  }
  // count includes the crossings beyond capacity, so this message marks a list that was cut short.
  if (count > kCrossingCapacity) reportMessage(kMsgCircleCutsBoundaryOften);
}

void drawSlipBodyArc(const int& colour) {
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  const float r = W.circleRadius;
  const float pi = GeometryConstants.pi;
  const float s1 = (W.bodyLeftX - xc) / r;
  const float s2 = (W.bodyRightX - xc) / r;
  // Ends at or past the circle's sides, with 1 - s² under 1e-4, are set to minus or plus pi/2,
  // which avoids dividing by a vanishing root.
  const float a1 = 1.0f - s1 * s1 < 1e-4f ? -0.5f * pi : std::atan(s1 / std::sqrt(1.0f - s1 * s1));
  const float a2 = 1.0f - s2 * s2 < 1e-4f ? 0.5f * pi : std::atan(s2 / std::sqrt(1.0f - s2 * s2));
  movePenTo(W.bodyLeftX, yc - r * std::cos(a1));
  // One chord per 0.05 rad of arc, plus one; the line to the right end closes any remainder.
  const int steps = static_cast<int>((0.05f - a1 + a2) / 0.05f);
  float t = a1;
  for (int k = 1; k <= steps; ++k) {
    drawLineTo(xc + r * std::sin(t), yc - r * std::cos(t), colour);
    t = t + 0.05f;
  }
  const float yEnd = yc - r * std::cos(a2);
  drawLineTo(W.bodyRightX, yEnd, colour);
  // Ground at the right end: the last segment that holds it.
  const int np = boundaryPointsInUse(0);
  bool found = false;
  float yg = 0.0f;
  // The loop does not break, so a later segment overrides an earlier one at a shared vertex.
  for (int j = 2; j <= np; ++j) {
    if (SoilLayers.boundaryX(0, j - 1) <= W.bodyRightX && W.bodyRightX <= SoilLayers.boundaryX(0, j)) {
      yg = interpolateLinear(SoilLayers.boundaryY(0, j - 1), SoilLayers.boundaryY(0, j), SoilLayers.boundaryX(0, j - 1),
                             SoilLayers.boundaryX(0, j), W.bodyRightX);
      found = true;
    }
  }
  // The vertical closing line is drawn only when the ground lies above the centre's height and the
  // interpolation produced a value.
  if (found && yg > yc && yg != kNoInterpolation) {
    movePenTo(W.bodyRightX, yEnd);
    drawLineTo(W.bodyRightX, yg, colour);
  }
}
