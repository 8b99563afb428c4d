#include "wall/groundwater.h"

#include <algorithm>
#include <cmath>

#include "draw/numeric_helpers.h"
#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/outline/wall_outline.h"
#include "model/records/calc_options.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"
#include "wall/run_drawing.h"
#include "wall/run_outline.h"
#include "wall/view_hooks.h"
#include "wall/wall_frame.h"
#include "wall/wall_messages.h"

namespace {

constexpr float kWaterUnitWeight = 10.0f;

int groundwaterDrawingColour(int k) { return ProgramControl.drawingColours.colour[k]; }

int waterCount() { return std::clamp(WaterLines.gwPointCount, 0, kWaterPoints); }

// A crossing at the end of a segment (of the outline or the water line)
// lies within it to a tolerance: rounding may put a crossing at a shared
// end just beyond both segments that meet there (a water line through an
// outline corner, or with a point on the outline). Crossings closer than
// 1 mm are one, so the tolerance stays well below that.
constexpr float kEndTolerance = ties::kOnCorner;  // m
bool within(float v, float a, float b) { return std::min(a, b) <= v && v <= std::max(a, b); }
// Between a and b within the rounding of a computed crossing (m), far below
// the tolerance of coinciding points.
bool strictlyWithin(float v, float a, float b) {
  constexpr float kRounding = 1e-5f;
  return std::min(a, b) - kRounding <= v && v <= std::max(a, b) + kRounding;
}
bool nearPoint(float x, float y, float px, float py) {
  return std::fabs(x - px) <= kEndTolerance && std::fabs(y - py) <= kEndTolerance;
}
// (x, y) on the line through the segment lies on it: between its ends, or
// next to one of them.
bool onSegment(float x, float y, float xa, float ya, float xb, float yb, bool vertical) {
  const bool inside = within(x, xa, xb) && (!vertical || within(y, ya, yb));
  return inside || nearPoint(x, y, xa, ya) || nearPoint(x, y, xb, yb);
}

// Whether a crossing (x, y) of the water line (through (gx, gy) with the
// slope) with run outline segment s, taken only by the tolerance of one of
// its ends, lies beside the segment at a vertex where the line does not
// cross the outline: the outline points before and after that vertex lie
// on the same side of the line, beyond the tolerance (a line passing a
// fraction of a millimetre under the bottom corner of a wall part).
bool touchesVertexOnly(int s, float x, float y, float gx, float gy, float slope) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int n = RunIndices.runPointCount;
  const float xa = X[s], ya = Y[s], xb = X[s + 1], yb = Y[s + 1];
  if (strictlyWithin(x, xa, xb) && strictlyWithin(y, ya, yb)) return false;
  int v = 0;
  if (nearPoint(x, y, xa, ya)) v = s;
  else if (nearPoint(x, y, xb, yb)) v = s + 1;
  else return false;
  // The closed outline: point n + 1 repeats point 1.
  const int before = v - 1 >= 1 ? v - 1 : n;
  const int after = v + 1 <= n ? v + 1 : v + 1 - n;
  const auto side = [&](int k) {
    const float d = Y[k] - (gy + slope * (X[k] - gx));
    return d > kEndTolerance ? 1 : (d < -kEndTolerance ? -1 : 0);
  };
  const int a = side(before), b = side(after);
  return a != 0 && a == b;
}

// One search of the crossings over the outline segments first..(count), for
// every groundwater segment from the last one down. Returns false when the
// run must stop (a list is full).
bool scanPass(int first, bool secondPass) {
  const int gwCount = waterCount();
  float cornerX = 0.0f, cornerY = 0.0f;
  const bool hasCorner = foundationEarthSideTopCorner(cornerX, cornerY);
  for (int g = gwCount - 1; g >= 1; --g) {
    const float gx1 = WaterLines.gwX[g], gy1 = WaterLines.gwY[g];
    const float gx2 = WaterLines.gwX[g + 1], gy2 = WaterLines.gwY[g + 1];
    const float slope = (gy2 - gy1) / (gx2 - gx1);
    // A groundwater segment through the foundation's earth-side top corner
    // (within the tolerance, in height): a flat one passes the other
    // vertices of the foundation's top a fraction of a millimetre above or
    // below, which the tolerance of the segment ends would take for a
    // crossing there. Beside the corner it cuts only what it crosses
    // between the segment's ends, as a steeper line would.
    const bool throughCorner = hasCorner && within(cornerX, gx1 - kEndTolerance, gx2 + kEndTolerance) &&
                               std::fabs(gy1 + slope * (cornerX - gx1) - cornerY) <= kEndTolerance;
    for (int s = first; s <= RunIndices.runPointCount; ++s) {
      const float xa = JointWorkArrays.runX[s], ya = JointWorkArrays.runY[s];
      const float xb = JointWorkArrays.runX[s + 1], yb = JointWorkArrays.runY[s + 1];
      float xs = 0.0f, ys = 0.0f;
      int flag = 0;
      intersectLineWithSegmentAlt(gx1, gy1, slope, xa, ya, xb, yb, xs, ys, flag);
      if (xs >= 1e8f || ys >= 1e8f) continue;  // no point
      if (!onSegment(xs, ys, gx1, gy1, gx2, gy2, false) || !onSegment(xs, ys, xa, ya, xb, yb, xa == xb)) continue;
      if (throughCorner && !nearPoint(xs, ys, cornerX, cornerY) &&
          !(strictlyWithin(xs, xa, xb) && strictlyWithin(ys, ya, yb)))
        continue;
      if (touchesVertexOnly(s, xs, ys, gx1, gy1, slope)) continue;
      bool listed = false;
      for (int c = 1; c <= EarthPressureWork.crossingCount; ++c)
        if (ties::samePoint(EarthPressureWork.crossingX[c], EarthPressureWork.crossingY[c], xs, ys))
          listed = true;
      if (listed) continue;
      if (EarthPressureWork.crossingCount >= kCrossingCapacity) {
        reportMessageInt(kMsgCrossingsFull, kCrossingCapacity);
        ProgramControl.programState = kStateError;
        return false;
      }
      // Insert behind the segment's start; the closing point moves with the rest.
      const int f = RunIndices.runFirstFoundation, l = RunIndices.runLastFoundation;
      if (!insertRunPoint(s + 1, xs, ys, kPointGroundwater, -1.0f, 0, true)) return false;
      if (!secondPass) {
        RunIndices.runFirstFoundation = f;
        RunIndices.runLastFoundation = l;
      }
      const int c = ++EarthPressureWork.crossingCount;
      EarthPressureWork.crossingX[c] = xs;
      EarthPressureWork.crossingY[c] = ys;
      // The scan goes on behind the new point.
    }
  }
  return true;
}

void drawCrossingFailure() {
  drawCalculationState(2, kViewOutline, 0);
  const int n = RunIndices.runPointCount;
  if (n > 0) {
    movePenTo(JointWorkArrays.runX[1], JointWorkArrays.runY[1]);
    for (int i = 2; i <= n; ++i) drawLineTo(JointWorkArrays.runX[i], JointWorkArrays.runY[i], 0);
  }
  const int g = waterCount();
  if (g > 0) {
    movePenTo(WaterLines.gwX[1], WaterLines.gwY[1]);
    for (int k = 2; k <= g; ++k) drawLineTo(WaterLines.gwX[k], WaterLines.gwY[k], 4);
  }
  gfx::flushGraphics();
}

// The task outline (GroundPoints, WallModel) as the work outline of the
// step, in the run outline's cells; situations 2 and 3 of a retaining or
// Lomavera wall leave out the points between the first and the last wall
// point. Returns the number of points.
int useTaskOutline(int situation) {
  auto& X = JointWorkArrays.runX;
  auto& Y = JointWorkArrays.runY;
  const int f = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  const int l = std::clamp(WallModel.lastWallPoint, 1, kOutlineCapacity);
  const int total = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  int count = 0;
  int last = l;
  const bool reduce = (WallModel.wallType == kWallTypeRetaining || WallModel.wallType == kWallTypeLomavera) &&
                      (situation == 2 || situation == 3);
  for (int i = 1; i <= total; ++i) {
    if (reduce && i > f && i < l) continue;
    ++count;
    X[count] = GroundPoints.outlineX[i];
    Y[count] = GroundPoints.outlineY[i];
  }
  if (reduce) last = f + 1;
  RunIndices.runPointCount = count;
  RunIndices.runFirstFoundation = f;
  RunIndices.runLastFoundation = last;
  return count;
}

// A segment of the work outline: its ends (xa, ya) and (xb, yb) with the
// water levels wa and wb there (m).
struct SegmentEnds {
  float xa = 0.0f, ya = 0.0f, xb = 0.0f, yb = 0.0f;
  float wa = 0.0f, wb = 0.0f;
};

// A partly submerged segment k: its crossing with the groundwater line
// replaces the end above the water, in the work outline too. No crossing is
// kMsgWaterNoCrossing and the error state; false then.
bool cutAtWaterCrossing(int k, SegmentEnds& e) {
  auto& X = JointWorkArrays.runX;
  auto& Y = JointWorkArrays.runY;
  const PolylineRef water = polyline(WaterLines.gwX, WaterLines.gwY);
  int a1 = k - 1, b1 = k, a2 = 1, b2 = waterCount();
  float xs = 0.0f, ys = 0.0f;
  int flag = 0;
  intersectPolylines(a1, b1, polyline(X, Y), a2, b2, water, xs, ys, flag);
  if (flag != 1) {
    raiseWallError(kMsgWaterNoCrossing);
    return false;
  }
  if (e.ya > e.wa) {
    e.xa = xs;
    e.ya = ys;
    e.wa = ys;
    X[k - 1] = xs;
    Y[k - 1] = ys;
  } else {
    e.xb = xs;
    e.yb = ys;
    e.wb = ys;
    X[k] = xs;
    Y[k] = ys;
  }
  return true;
}

// Beyond the groundwater crossings of the run (EarthPressureWork) the water
// stands at the crossing's height: before the first foundation point at the
// first crossing's, after the last one at the second's.
void levelBeyondCrossings(int k, SegmentEnds& e) {
  const int F = RunIndices.runFirstFoundation, Lf = RunIndices.runLastFoundation;
  if (k <= F) {
    if (e.xa <= EarthPressureWork.crossingX[1]) e.wa = EarthPressureWork.crossingY[1];
    if (e.xb <= EarthPressureWork.crossingX[1]) e.wb = EarthPressureWork.crossingY[1];
  } else if (k > Lf) {
    if (e.xa >= EarthPressureWork.crossingX[2]) e.wa = EarthPressureWork.crossingY[2];
    if (e.xb >= EarthPressureWork.crossingX[2]) e.wb = EarthPressureWork.crossingY[2];
  }
}

// The water pressure on a segment: a trapezoid of the pressures at its ends
// (kN/m2, unit weight 10 kN/m3), its force (kN/m) normal to the segment
// through the trapezoid's centroid into WallForceSums and as an entry of the
// table, pmax the greatest pressure so far. A full table is
// kMsgWallCapacity and the error state, with the entries so far counted;
// false then.
bool addSegmentWater(const SegmentEnds& e, WaterPressureTableRecord& table, int& entries, float& pmax) {
  WallForceSumsRecord& S = WallForceSums;
  const float xa = e.xa, ya = e.ya, xb = e.xb, yb = e.yb, wa = e.wa, wb = e.wb;
  const float pStart = std::max(0.0f, kWaterUnitWeight * (wa - ya));
  const float pEnd = std::max(0.0f, kWaterUnitWeight * (wb - yb));
  const float dx = xb - xa, dy = yb - ya;
  const float L = std::sqrt(dx * dx + dy * dy);
  if (L == 0.0f) return true;
  const float c = dx / L, s = dy / L;
  const float force = L * (pStart + pEnd) / 2.0f;
  if (force == 0.0f) return true;
  const float forceX = -s * force, forceY = c * force;
  const float t = L * (pStart + 2.0f * pEnd) / (3.0f * (pStart + pEnd));
  const float xAct = xa + c * t, yAct = ya + s * t;
  S.sumH += forceX;
  S.sumHy += forceX * static_cast<double>(yAct);
  S.sumV += forceY;
  S.sumVx += forceY * static_cast<double>(xAct);
  if (entries >= kWaterSegmentCapacity) {
    reportMessageInt(kMsgWaterSegmentsFull, kWaterSegmentCapacity);
    ProgramControl.programState = kStateError;
    table.waterSegmentCount = entries;
    return false;
  }
  ++entries;
  table.xStart[entries] = xa;
  table.yStart[entries] = ya;
  table.xEnd[entries] = xb;
  table.yEnd[entries] = yb;
  table.pStart[entries] = pStart;
  table.pEnd[entries] = pEnd;
  table.xAct[entries] = xAct;
  table.yAct[entries] = yAct;
  table.forceX[entries] = forceX;
  table.forceY[entries] = forceY;
  pmax = std::max(pmax, std::max(pStart, pEnd));
  return true;
}

// The water on segment k of the work outline: the water levels at its ends
// (a dry segment adds nothing), cut at the water line where it is partly
// submerged, levelled beyond the crossings, its force into the sums and the
// table. An end the water lines do not cover is kMsgWaterMissesSegmentEnd
// and the error state; false on every failure.
bool waterOnSegment(int k, WaterPressureTableRecord& table, int& entries, float& pmax) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  SegmentEnds e;
  e.xa = X[k - 1];
  e.ya = Y[k - 1];
  e.xb = X[k];
  e.yb = Y[k];
  float unusedB = 0.0f;
  int statusA = 0, statusB = 0;
  evaluateWaterLinesAt(e.xa, e.wa, unusedB, statusA);
  evaluateWaterLinesAt(e.xb, e.wb, unusedB, statusB);
  if (statusA == 1 || statusA == 12 || statusB == 1 || statusB == 12) {
    raiseWallError(kMsgWaterMissesSegmentEnd);
    return false;
  }
  if (e.ya >= e.wa && e.yb >= e.wb) return true;  // dry
  if (!(e.wa >= e.ya && e.wb >= e.yb) && !cutAtWaterCrossing(k, e)) return false;
  levelBeyondCrossings(k, e);
  return addSegmentWater(e, table, entries, pmax);
}

// The pressure diagram of the table's entries, drawn normal to each segment
// at a scale that makes pmax one unit long, while the show-calculation
// switch is on.
void groundwaterDrawWaterPressureDiagram(const WaterPressureTableRecord& table, int entries, float pmax) {
  const float scale = 1.0f / pmax;
  for (int m = 1; m <= entries; ++m) {
    float nx = 0.0f, ny = 0.0f;
    computeSegmentUnitNormal(table.xStart[m], table.yStart[m], table.xEnd[m], table.yEnd[m], nx, ny);
    if (CalcOptions.showCalculation == 1) {
      const int colour = groundwaterDrawingColour(5);
      movePenTo(table.xStart[m], table.yStart[m]);
      drawLineTo(table.xStart[m] + table.pStart[m] * scale * nx, table.yStart[m] + table.pStart[m] * scale * ny,
                 colour);
      drawLineTo(table.xEnd[m] + table.pEnd[m] * scale * nx, table.yEnd[m] + table.pEnd[m] * scale * ny, colour);
      drawLineTo(table.xEnd[m], table.yEnd[m], colour);
    }
    gfx::flushGraphics();
  }
}

}  // namespace

void insertGroundwaterIntersections() {
  EarthPressureWork.crossingCount = 0;
  EarthPressureWork.crossingX.fill(0.0f);
  EarthPressureWork.crossingY.fill(0.0f);
  BaseJointWork.waterReachesWall = 2;
  if (CalcOptions.groundwaterOn == kNo) return;

  const int n = RunIndices.runPointCount;
  if (n < 1 || n + 1 > kOutlineCopyCapacity) return;
  JointWorkArrays.runX[n + 1] = JointWorkArrays.runX[1];
  JointWorkArrays.runY[n + 1] = JointWorkArrays.runY[1];

  // Highest point: greater height, or equal height further right.
  int top = 0;
  float topX = 0.0f, topY = 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float x = JointWorkArrays.runX[i], y = JointWorkArrays.runY[i];
    if (y > topY || (top > 0 && y == topY && x > topX)) {
      top = i;
      topX = x;
      topY = y;
    }
  }
  EarthPressureWork.highestPointX = topX;
  EarthPressureWork.highestPointY = topY;
  BaseJointWork.highestPointIndex = top;

  if (waterCount() < 2) return;
  BaseJointWork.waterReachesWall = 1;

  bool atCorner = false;
  float cornerX = 0.0f, cornerY = 0.0f;
  const bool hasCorner = foundationEarthSideTopCorner(cornerX, cornerY);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EarthPressureWork.crossingCount = 0;
    if (top > 0 && topY > JointWorkArrays.runY[1] && top > RunIndices.runLastFoundation) {
      if (!scanPass(top, false)) return;
    }
    if (!scanPass(1, true)) return;
    const int found = EarthPressureWork.crossingCount;
    if (found == 2) return;
    for (int c = 1; hasCorner && c <= std::min(found, kCrossingCapacity); ++c)
      atCorner = atCorner || ties::samePoint(EarthPressureWork.crossingX[c], EarthPressureWork.crossingY[c], cornerX, cornerY);
    if (found == 0) {
      BaseJointWork.waterReachesWall = 2;
      return;
    }
    if (attempt == 1) {
      for (int k = 2; k <= waterCount() - 1; ++k) WaterLines.gwX[k] = WaterLines.gwX[k] - 0.001f;
    }
  }
  // A line through the foundation's earth-side top corner touches the
  // outline there: the message names the corner as the cause.
  if (atCorner)
    reportMessageReal(kMsgWaterThroughCorner, siteX(cornerX));
  else
    reportMessage(kMsgGroundwaterCrossings);
  drawCrossingFailure();
  ProgramControl.programState = kStateError;
}

void computeWaterPressure(const int& situation) {
  SetResultsRecord& set = RunResults.set[ResultSets.currentSet];
  set.setWaterReachesWall = BaseJointWork.waterReachesWall;
  if (CalcOptions.groundwaterOn == kNo || BaseJointWork.waterReachesWall == 2) return;

  // Keep the run outline; the task outline is the work outline of this step.
  // Scratch off the stack: put back within this call.
  static Arr<float, 1, kOutlineCopyCapacity> savedX, savedY;
  const int savedCount = RunIndices.runPointCount;
  const int savedFirst = RunIndices.runFirstFoundation;
  const int savedLast = RunIndices.runLastFoundation;
  savedX = JointWorkArrays.runX;
  savedY = JointWorkArrays.runY;
  auto restore = [&] {
    JointWorkArrays.runX = savedX;
    JointWorkArrays.runY = savedY;
    RunIndices.runPointCount = savedCount;
    RunIndices.runFirstFoundation = savedFirst;
    RunIndices.runLastFoundation = savedLast;
  };
  const int count = useTaskOutline(situation);

  WaterPressureTableRecord& table = set.WaterPressureTable;
  table.waterSegmentCount = 0;
  float pmax = 0.0f;
  int entries = 0;
  for (int k = 2; k <= count; ++k) {
    if (!waterOnSegment(k, table, entries, pmax)) {
      restore();
      return;
    }
  }
  table.waterSegmentCount = entries;

  if (wallViewHooks.drawGwLines) wallViewHooks.drawGwLines(groundwaterDrawingColour(5));
  restore();
  if (pmax != 0.0f) groundwaterDrawWaterPressureDiagram(table, entries, pmax);
}
