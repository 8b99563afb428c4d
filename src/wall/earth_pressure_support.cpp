// The smaller routines of the earth-pressure passes: levels at a step,
// envelope against a boundary, wall points at the loads, the boundary angle
// taken from the wall, and the line loads standing on the wall.
#include <algorithm>
#include <cmath>

#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/program_control.h"
#include "model/records/wall.h"
#include "wall/earth_pressure.h"
#include "wall/layer_values.h"
#include "wall/pressure_messages.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"
#include "wall/run_outline.h"
#include "wall/wall_messages.h"

namespace {

// Height at x of the polyline (X, Y) of n points: the first segment with
// X(k-1) <= x <= X(k); false when none.
template <class GetX, class GetY>
bool heightAt(int n, GetX X, GetY Y, float x, float& y) {
  for (int k = 2; k <= n; ++k) {
    const float xa = X(k - 1), xb = X(k);
    if (xa <= x && x <= xb) {
      y = xa == xb ? Y(k) : interpolateLinear(Y(k - 1), Y(k), xa, xb, x);
      return true;
    }
  }
  return false;
}

}  // namespace

void evaluateLayerLevelsAt(const float& x, const float& y) {
  (void)y;
  WedgeWorkRecord& w = WedgeWork;
  for (int j = 0; j <= layers::count(); ++j) {
    float h = 0.0f;
    const bool found = heightAt(
        layers::boundaryPoints(j), [j](int k) { return SoilLayers.boundaryX(j, k); },
        [j](int k) { return SoilLayers.boundaryY(j, k); }, x, h);
    if (!found) {
      raiseWallError(kMsgBoundaryShort);
      return;
    }
    w.boundaryLevel[j] = h;
  }
  if (CalcOptions.groundwaterOn == kNo) return;
  float h = 0.0f;
  const bool found = heightAt(
      layers::waterPoints(), [](int k) { return WaterLines.gwX[k]; }, [](int k) { return WaterLines.gwY[k]; }, x, h);
  if (!found) {
    raiseWallError(kMsgWaterLineShort);
    return;
  }
  w.waterLevelAtStep = h;
}

void intersectEnvelopeWithBoundary(const int& layer) {
  WedgeWorkRecord& w = WedgeWork;
  if (w.followsEnvelope != 1) return;
  const int n = std::clamp(RunIndices.envelopeCount, 0, kEnvelopeCapacity);
  const int nb = layers::boundaryPoints(layer);
  if (n < 2 || nb < 2) return;
  int a1 = 1, b1 = n, a2 = 1, b2 = nb, flag = 0;
  float xs = 0.0f, ys = 0.0f;
  intersectPolylinesAlt(a1, b1, polyline(w.envelopeX, w.envelopeY), a2, b2, layers::boundary(layer), xs, ys, flag);
  if (flag != 1) return;
  w.layerExitX[layer] = xs;
  w.layerExitY[layer] = ys;
}

void setBoundaryAngleFromWall(const int& point, const int& layer, const float& x) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  for (int k = std::min(point, kOutlineCopyCapacity); k >= 2; --k) {
    if (X[k] < x && x < X[k - 1]) {
      WedgeWork.boundaryAngle[layer] = std::atan((Y[k - 1] - Y[k]) / (X[k - 1] - X[k]));
      return;
    }
  }
}

void refineWallBackAtLoads(const int& point, const float& x, const float& y, const float& fromX, const float& fromY,
                           float& previousLineExit, float& previousStripExit, bool firstExits,
                           const Arr<float, 1, kRunLineLoadCapacity>& lineLevels,
                           const Arr<float, 1, kRunStripCapacity>& stripLevels) {
  WedgeWorkRecord& w = WedgeWork;
  const int nLine = std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity);
  const int nStrip = std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity);
  if (nLine == 0 && nStrip == 0) return;
  if (BaseJointWork.firstPassFlag != 1) return;  // only the first pass refines
  const float xs = w.layerExitX[0];
  const float heel = JointWorkArrays.runY[RunIndices.runFirstFoundation];
  const float friction = WallForceSums.pointWallFriction[point - 1];
  constexpr float least = 0.01f;

  // Whether the exit passed xl in this step. Exits lock on a corner of the
  // ground, and a load standing on that corner was passed or not as the
  // float rounding of each width's steps fell: an exit that comes within
  // kExitTie of a load passes it, and a load so passed by the previous exit
  // is not passed again. A load at the wall back's own x before any exit
  // was seen is passed by the first one.
  auto candidate = [&](float xl, float previous) {
    if (xs < previous) return xs - kExitTie <= xl && xl < previous - kExitTie;
    const bool passedBefore = firstExits ? xl < previous : xl <= previous + kExitTie;
    return !passedBefore && xl <= xs + kExitTie;
  };
  // The point of the wall back between (fromX, fromY) and the step's point
  // (x, y) where the exit passed xl: at `level` where the first wedges'
  // probes found it for a range that begins above fromY, else linear
  // between the exits seen there (previous) and here (xs).
  auto passedAt = [&](float xl, float previous, float rangeTop, float level, float& px, float& py) {
    float t = xs != previous ? std::clamp((xl - previous) / (xs - previous), 0.0f, 1.0f) : 1.0f;
    if (level != kNoIntersection && rangeTop > fromY && fromY > y)
      t = std::clamp((fromY - level) / (fromY - y), 0.0f, 1.0f);
    px = fromX + t * (x - fromX);
    py = fromY + t * (y - fromY);
  };
  // The run outline's index for a new point at (px, py) of this step: before
  // the points of the step that lie farther along it (a load's range top
  // the step holds), after the others.
  auto indexFor = [&](float px, float py) {
    const auto& X = JointWorkArrays.runX;
    const auto& Y = JointWorkArrays.runY;
    const double ex = static_cast<double>(x) - fromX, ey = static_cast<double>(y) - fromY;
    const double length = std::hypot(ex, ey);
    if (!(length > 0.0)) return point;
    auto along = [&](double ax, double ay) { return ((ax - fromX) * ex + (ay - fromY) * ey) / length; };
    const double at = along(px, py);
    int k = point;
    while (k - 1 >= 2) {
      const double a = along(X[k - 1], Y[k - 1]);
      if (!(a > at + 1e-6 && a <= length + 1e-6)) break;
      --k;
    }
    return k;
  };
  // Ordinate of a load P spread over the range from its top to the new point
  // (a range without height carries none).
  auto ordinate = [](float P, float top, float level) {
    const float height = top - level;
    return height != 0.0f ? P / height : 0.0f;
  };
  // Where a load's range ends below its top: where the exit passed the
  // load, or, where that lies at or above the top, a step's height below
  // it. The exit passes a load that stands just behind the wall back's top
  // before the first step's point, and a range from the top down to that
  // point had no height, or a negative one, once the steps were shorter
  // than the load's distance below the top: the load was lost (a line load
  // 2 cm behind the top of a steep slope: H 62.40 kN/m at a strip width of
  // 0.1 m, 50.01 at 0.025 m, as without the load). The range so ended is 1
  // cm high at every strip width: a step's height below the top, it reached
  // below the lowest point of ground rising behind the top that the back cut
  // from the heel meets above the wall's top, and the part of the load on
  // that ground's steps moved with the width (generated wall 156, a strip
  // 0.1 m behind the top: H 23.09 / 24.50 / 26.09 kN/m at 0.2 / 0.1 / 0.025
  // m); the steps take the load of a range that ends within them by its
  // mean over the step (loadPressureOver), whatever their height.
  auto rangeEnd = [](float top, float level) { return level < top ? level : top - least; };

  // Every load whose end the exit passed within this step ends its range
  // where the exit passed it, lines and strips alike; the first one found
  // puts its point on the wall back. Ended at the step's point, a range moved
  // by whole steps as its load moved (generated wall 1: a line load 2 cm
  // farther off cut 1.3 kN/m from the joint above the foundation, every
  // 8 cm). Taken one a step, the second of two ends passed in one step was
  // never a candidate again (the exit had gone past it) and its load was
  // lost: a strip of 90 to 154 kN/m2 beside a variable strip ending 0.10 m
  // before it gave the case with the variable loads less earth pressure
  // than the case without them.
  bool pointPut = false;
  for (int j = 1; j <= nLine; ++j) {
    w.lineLoadHeel[j] = heel;
    const float xl = JointWorkArrays.runLineX[j];
    // A load on the wall's crown (the top corner of the back included)
    // stands on the wall (applyLineLoads): it has no range on the back.
    if (!(xl > JointWorkArrays.runX[1])) continue;
    if (!candidate(xl, previousLineExit)) continue;
    float px = x, py = y;
    passedAt(xl, previousLineExit, w.lineLoadTop[j], lineLevels[j], px, py);
    if (!pointPut && !insertRunPoint(indexFor(px, py), px, py, -(200 + j), friction, 0)) return;
    pointPut = true;
    const float end = rangeEnd(w.lineLoadTop[j], py);
    w.lineLoadOrdinate[j] = std::max(0.0f, ordinate(JointWorkArrays.runLineLoad[j], w.lineLoadTop[j], end));
    w.lineLoadHeel[j] = end;
    w.lineLoadBottom[j] = end;
  }
  for (int j = 1; j <= nStrip; ++j) {
    w.stripLoadHeel[j] = heel;
    const float xe = JointWorkArrays.runStripX(j, 2);
    if (!candidate(xe, previousStripExit)) continue;
    float px = x, py = y;
    passedAt(xe, previousStripExit, w.stripLoadTop[j], stripLevels[j], px, py);
    if (!pointPut && !insertRunPoint(indexFor(px, py), px, py, -(300 + j), friction, 0)) return;
    pointPut = true;
    // The part behind the wall (stripSpreadWidth) from the load where it
    // begins: a strip that starts on the wall carries there its load at the
    // top of the wall back, not at its start on the wall.
    const float width = w.stripSpreadWidth[j];
    const float qStart = stripLoadAt(j, std::max(JointWorkArrays.runStripX(j, 1), JointWorkArrays.runX[1]));
    const float end = rangeEnd(w.stripLoadTop[j], py);
    w.stripTopOrdinate[j] = ordinate(qStart * width, w.stripLoadTop[j], end);
    w.stripBottomOrdinate[j] = ordinate(JointWorkArrays.runStripLoad(j, 2) * width, w.stripLoadTop[j], end);
    w.stripLoadHeel[j] = end;
    w.stripLoadBottom[j] = end;
  }
  previousLineExit = xs;
  previousStripExit = xs;
}

float stripLoadAt(int j, float x) {
  const float xa = JointWorkArrays.runStripX(j, 1), xe = JointWorkArrays.runStripX(j, 2);
  const float qa = JointWorkArrays.runStripLoad(j, 1);
  return xa == xe ? qa : interpolateLinear(qa, JointWorkArrays.runStripLoad(j, 2), xa, xe, x);
}

void addLoadsAboveWall() {
  if (RunIndices.lineLoadCount <= 0 || CalcOptions.lineLoadsOn != kYes) return;
  const int last = std::clamp(WallModel.lastWallPoint, 1, kOutlineCapacity);
  const float xLast = GroundPoints.outlineX[last];
  const float xTask1 = GroundPoints.outlineX[1];
  const float xRun1 = JointWorkArrays.runX[1];
  for (int j = 1; j <= std::min(RunIndices.lineLoadCount, kRunLineLoadCapacity); ++j) {
    const float xj = JointWorkArrays.runLineX[j], P = JointWorkArrays.runLineLoad[j];
    if (!(xLast <= xj && xj <= xTask1)) continue;
    if (xj >= xTask1 && xj <= xRun1) continue;  // already counted by applyLineLoads
    WallForceSums.sumV += P;
    WallForceSums.sumVx += static_cast<double>(xj) * P;
    WallForceSums.groundLoadsOnWallV += P;
  }
}
