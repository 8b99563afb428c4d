#include "wall/groundwater.h"

#include <algorithm>
#include <cmath>

#include "draw/numeric_helpers.h"
#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/messages/messages.h"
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
#include "wall/wall_messages.h"

namespace {

constexpr float kWaterUnitWeight = 10.0f;

int drawingColour(int k) { return ProgramControl.drawingColours.colour[k]; }

int waterCount() { return std::clamp(WaterLines.gwPointCount, 0, kWaterPoints); }

bool within(float v, float a, float b) { return std::min(a, b) <= v && v <= std::max(a, b); }

void fail(int message) {
  reportMessage(message);
  ProgramControl.programState = kStateError;
}

// One search of the crossings over the outline segments first..(count), for
// every groundwater segment from the last one down. Returns false when the
// run must stop (a list is full).
bool scanPass(int first, bool secondPass) {
  const int gwCount = waterCount();
  for (int g = gwCount - 1; g >= 1; --g) {
    const float gx1 = WaterLines.gwX[g], gy1 = WaterLines.gwY[g];
    const float gx2 = WaterLines.gwX[g + 1], gy2 = WaterLines.gwY[g + 1];
    const float slope = (gy2 - gy1) / (gx2 - gx1);
    for (int s = first; s <= RunIndices.runPointCount; ++s) {
      const float xa = JointWorkArrays.runX[s], ya = JointWorkArrays.runY[s];
      const float xb = JointWorkArrays.runX[s + 1], yb = JointWorkArrays.runY[s + 1];
      float xs = 0.0f, ys = 0.0f;
      int flag = 0;
      intersectLineWithSegmentAlt(gx1, gy1, slope, xa, ya, xb, yb, xs, ys, flag);
      if (xs >= 1e8f || ys >= 1e8f) continue;  // no point
      if (!within(xs, gx1, gx2) || !within(xs, xa, xb)) continue;
      if (xa == xb && !within(ys, ya, yb)) continue;
      bool listed = false;
      for (int c = 1; c <= EarthPressureWork.crossingCount; ++c)
        if (std::fabs(EarthPressureWork.crossingX[c] - xs) < 0.001f &&
            std::fabs(EarthPressureWork.crossingY[c] - ys) < 0.001f)
          listed = true;
      if (listed) continue;
      if (EarthPressureWork.crossingCount >= kCrossingCapacity) {
        reportMessageInt(kMsgWallCapacity, kCapacityCrossings);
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

  for (int attempt = 1; attempt <= 2; ++attempt) {
    EarthPressureWork.crossingCount = 0;
    if (top > 0 && topY > JointWorkArrays.runY[1] && top > RunIndices.runLastFoundation) {
      if (!scanPass(top, false)) return;
    }
    if (!scanPass(1, true)) return;
    const int found = EarthPressureWork.crossingCount;
    if (found == 2) return;
    if (found == 0) {
      BaseJointWork.waterReachesWall = 2;
      return;
    }
    if (attempt == 1) {
      for (int k = 2; k <= waterCount() - 1; ++k) WaterLines.gwX[k] = WaterLines.gwX[k] - 0.001f;
    }
  }
  reportMessage(kMsgGroundwaterCrossings);
  drawCrossingFailure();
  ProgramControl.programState = kStateError;
}

void computeWaterPressure(const int& situation) {
  SetResultsRecord& set = RunResults.set[ResultSets.currentSet];
  set.setWaterReachesWall = BaseJointWork.waterReachesWall;
  if (CalcOptions.groundwaterOn == kNo || BaseJointWork.waterReachesWall == 2) return;

  // Keep the run outline; the task outline is the work outline of this step.
  static Arr<float, 1, kOutlineCopyCapacity> savedX, savedY;  // kept out of the stack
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

  WaterPressureTableRecord& table = set.WaterPressureTable;
  table.waterSegmentCount = 0;
  WallForceSumsRecord& S = WallForceSums;
  const PolylineRef water = polyline(WaterLines.gwX, WaterLines.gwY);
  float pmax = 0.0f;
  int entries = 0;

  for (int k = 2; k <= count; ++k) {
    float xa = X[k - 1], ya = Y[k - 1], xb = X[k], yb = Y[k];
    float wa = 0.0f, wb = 0.0f, unusedB = 0.0f;
    int statusA = 0, statusB = 0;
    evaluateWaterLinesAt(xa, wa, unusedB, statusA);
    evaluateWaterLinesAt(xb, wb, unusedB, statusB);
    if (statusA == 1 || statusA == 12 || statusB == 1 || statusB == 12) {
      fail(kMsgWaterMissesSegmentEnd);
      restore();
      return;
    }
    if (ya >= wa && yb >= wb) continue;  // dry
    if (!(wa >= ya && wb >= yb)) {
      // Partly submerged: the crossing replaces the end above the water.
      int a1 = k - 1, b1 = k, a2 = 1, b2 = waterCount();
      float xs = 0.0f, ys = 0.0f;
      int flag = 0;
      intersectPolylines(a1, b1, polyline(X, Y), a2, b2, water, xs, ys, flag);
      if (flag != 1) {
        fail(kMsgWaterNoCrossing);
        restore();
        return;
      }
      if (ya > wa) {
        xa = xs;
        ya = ys;
        wa = ys;
        X[k - 1] = xs;
        Y[k - 1] = ys;
      } else {
        xb = xs;
        yb = ys;
        wb = ys;
        X[k] = xs;
        Y[k] = ys;
      }
    }
    // Beyond the crossings the water stands at the crossing's height.
    const int F = RunIndices.runFirstFoundation, Lf = RunIndices.runLastFoundation;
    if (k <= F) {
      if (xa <= EarthPressureWork.crossingX[1]) wa = EarthPressureWork.crossingY[1];
      if (xb <= EarthPressureWork.crossingX[1]) wb = EarthPressureWork.crossingY[1];
    } else if (k > Lf) {
      if (xa >= EarthPressureWork.crossingX[2]) wa = EarthPressureWork.crossingY[2];
      if (xb >= EarthPressureWork.crossingX[2]) wb = EarthPressureWork.crossingY[2];
    }
    const float pStart = std::max(0.0f, kWaterUnitWeight * (wa - ya));
    const float pEnd = std::max(0.0f, kWaterUnitWeight * (wb - yb));
    const float dx = xb - xa, dy = yb - ya;
    const float L = std::sqrt(dx * dx + dy * dy);
    if (L == 0.0f) continue;
    const float c = dx / L, s = dy / L;
    const float force = L * (pStart + pEnd) / 2.0f;
    if (force == 0.0f) continue;
    const float forceX = -s * force, forceY = c * force;
    const float t = L * (pStart + 2.0f * pEnd) / (3.0f * (pStart + pEnd));
    const float xAct = xa + c * t, yAct = ya + s * t;
    S.sumH += forceX;
    S.sumHy += forceX * yAct;
    S.sumV += forceY;
    S.sumVx += forceY * xAct;
    if (entries >= kWaterSegmentCapacity) {
      reportMessageInt(kMsgWallCapacity, kCapacityWaterSegments);
      ProgramControl.programState = kStateError;
      table.waterSegmentCount = entries;
      restore();
      return;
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
  }
  table.waterSegmentCount = entries;

  if (wallViewHooks.drawGwLines) wallViewHooks.drawGwLines(drawingColour(5));
  restore();

  if (pmax != 0.0f) {
    const float scale = 1.0f / pmax;
    for (int m = 1; m <= entries; ++m) {
      float nx = 0.0f, ny = 0.0f;
      computeSegmentUnitNormal(table.xStart[m], table.yStart[m], table.xEnd[m], table.yEnd[m], nx, ny);
      if (CalcOptions.showCalculation == 1) {
        const int colour = drawingColour(5);
        movePenTo(table.xStart[m], table.yStart[m]);
        drawLineTo(table.xStart[m] + table.pStart[m] * scale * nx, table.yStart[m] + table.pStart[m] * scale * ny,
                   colour);
        drawLineTo(table.xEnd[m] + table.pEnd[m] * scale * nx, table.yEnd[m] + table.pEnd[m] * scale * ny, colour);
        drawLineTo(table.xEnd[m], table.yEnd[m], colour);
      }
      gfx::flushGraphics();
    }
  }
}
