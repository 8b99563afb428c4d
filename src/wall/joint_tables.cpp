#include "wall/joint_tables.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/program_control.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "wall/layer_values.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"
#include "wall/run_outline.h"
#include "wall/wall_messages.h"

namespace {

// How close (m) a point must lie to a boundary point to count as on it.
constexpr float kOnBoundaryPoint = ties::kOnCorner;

int boundaryCount(int j) { return std::clamp(SoilLayers.boundaryPointCount[j], 0, kPolylinePoints); }

// Whether the first crossing (x1, y1) of boundary j on outline segment
// (a1, b1) stands: no other crossing from that segment down the wall back, or
// one that is the same point, an outline point, or the neighbouring
// ground-line point where the boundary runs along the ground line. The search
// starts on the first crossing's own segment, so a boundary that runs on
// through the wall body after it (a ground line rising through a stepped wall
// back) meets the same point again and stands.
bool crossingStands(int j, int a1, int /*b1*/, float x1, float y1) {
  const int F = RunIndices.runFirstFoundation;
  const PolylineRef outline = polyline(JointWorkArrays.runX, JointWorkArrays.runY);
  const PolylineRef boundary = polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, j);
  int c1 = a1, d1 = F, c2 = 1, d2 = boundaryCount(j);
  float x2 = 0.0f, y2 = 0.0f;
  int flag = 0;
  if (c1 != d1) intersectPolylinesAlt(c1, d1, outline, c2, d2, boundary, x2, y2, flag);
  if (flag != 1) return true;
  if (ties::samePoint(x1, y1, x2, y2)) return true;
  for (int k = a1; k <= F; ++k)
    if (ties::samePoint(JointWorkArrays.runX[k], JointWorkArrays.runY[k], x2, y2)) return true;
  const int last = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  for (int k = 1; k <= last && k + 1 <= kOutlineCapacity; ++k) {
    const float xa = GroundPoints.outlineX[k], ya = GroundPoints.outlineY[k];
    const float xb = GroundPoints.outlineX[k + 1], yb = GroundPoints.outlineY[k + 1];
    const bool forward = ties::samePoint(x1, y1, xa, ya) && ties::samePoint(x2, y2, xb, yb);
    const bool backward = ties::samePoint(x1, y1, xb, yb) && ties::samePoint(x2, y2, xa, ya);
    if (forward || backward) return true;
  }
  return false;
}

// Warning 3524 when boundary j rises behind its crossing (xc, yc) more steeply
// than the friction angle of the layer below it; the state word stays. The
// rise is taken to the next boundary point beyond the crossing; a point
// within kOnBoundaryPoint of it is the crossing itself (a crossing at a
// boundary point comes out a hair before or after it, depending on where
// the task lies, and the rise over that hair is any angle).
void checkBoundaryRise(int j, float xc, float yc) {
  if (j >= SoilLayers.layerCount) return;  // the bottom boundary
  const int count = boundaryCount(j);
  for (int k = 1; k <= count; ++k) {
    const float xk = SoilLayers.boundaryX(j, k);
    if (!(xk > xc + kOnBoundaryPoint)) continue;
    const float rise = std::atan((SoilLayers.boundaryY(j, k) - yc) / (xk - xc));
    if (rise > layers::phi(j) && CalcParameters.activeShare > 0.0f) {
      const int state = ProgramControl.programState;
      reportMessage(kMsgBoundaryRisesSteeply);
      ProgramControl.programState = state;
    }
    return;
  }
}

}  // namespace

void prepareJointTables() {
  const int n = RunIndices.runPointCount;
  for (int i = 1; i <= n; ++i) {
    RunIndices.pointKind[i] = kPointOrdinary;
    WallForceSums.pointWallFriction[i] = -1.0f;
    RunIndices.pointFailureLineTop[i] = 0;
  }
  RunIndices.pointKind[1] = kPointFirst;
  WallForceSums.pointWallFriction[1] = layers::deltaA(0);

  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int j = layers; j >= 0; --j) {
    const int F = RunIndices.runFirstFoundation;
    const PolylineRef outline = polyline(JointWorkArrays.runX, JointWorkArrays.runY);
    const PolylineRef boundary = polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, j);
    int a1 = 1, b1 = F, a2 = 1, b2 = boundaryCount(j);
    float xc = 0.0f, yc = 0.0f;
    int flag = 0;
    intersectPolylinesAlt(a1, b1, outline, a2, b2, boundary, xc, yc, flag);
    if (flag != 1) continue;
    if (!crossingStands(j, a1, b1, xc, yc)) {
      raiseWallError(kMsgBoundaryCrossesWallTwice);
      return;
    }
    if (j >= 1) {
      const int at = std::max(a1, b1);  // before the end point of the crossed segment
      if (!insertRunPoint(at, xc, yc, j, -1.0f, 0)) return;
    }
    checkBoundaryRise(j, xc, yc);
    if (j >= 1) removeCoincidentOutlinePoints();
  }

  const int F = RunIndices.runFirstFoundation;
  for (int i = 2; i <= F; ++i) {
    const int kind = RunIndices.pointKind[i];
    if (kind >= 1 && kind <= kLayerCapacity)
      WallForceSums.pointWallFriction[i] = layers::deltaA(kind);
    else if (kind == kPointOrdinary)
      WallForceSums.pointWallFriction[i] = WallForceSums.pointWallFriction[i - 1];
  }
}

void countLayerCrossingsBefore(const int& point, int& layer) {
  layer = 0;
  for (int i = 1; i <= point - 1; ++i) {
    const int kind = RunIndices.pointKind[i];
    if (kind >= 1 && kind <= kLayerCapacity) ++layer;
  }
}

void boundaryInclinationAt(const int& boundary, const float& x, float& angle) {
  angle = 0.0f;
  if (boundary < 0 || boundary > kLayerCapacity) return;
  const int count = boundaryCount(boundary);
  // A point within kOnBoundaryPoint of a boundary point lies on it and takes
  // the segment that begins there: the wall's top and the ground line's
  // kink at it are entered as the same x, yet carry different roundings
  // (the outline's first point is rounded to centimetres, the ground point
  // is moved as typed), a hair apart one way or the other depending on
  // where the task lies.
  const float ahead = x + kOnBoundaryPoint;
  for (int k = 2; k <= count; ++k) {
    const float xa = SoilLayers.boundaryX(boundary, k - 1), xb = SoilLayers.boundaryX(boundary, k);
    if (xa <= ahead && ahead < xb)
      angle = std::atan((SoilLayers.boundaryY(boundary, k) - SoilLayers.boundaryY(boundary, k - 1)) / (xb - xa));
  }
}

void findLowestBoundaryBelow(const int& point, int& boundary) {
  boundary = 0;
  const float x = JointWorkArrays.runX[point], y = JointWorkArrays.runY[point];
  for (int j = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity); j >= 1; --j) {
    const int count = boundaryCount(j);
    for (int k = 2; k <= count; ++k) {
      const float xa = SoilLayers.boundaryX(j, k - 1), xb = SoilLayers.boundaryX(j, k);
      if (!(xa <= x && x <= xb)) continue;
      const float yb = interpolateLinear(SoilLayers.boundaryY(j, k - 1), SoilLayers.boundaryY(j, k), xa, xb, x);
      if (y >= yb - ties::kSameHeight) {
        boundary = j;
        return;
      }
    }
  }
}

void computeFailurePlaneAngle(const float& phi, float& delta, const float& beta, const float& alpha, float& theta) {
  const float pi = GeometryConstants.pi;
  const float phiCap = pi / 3.0f - 0.000555555569f * pi;
  const float p = std::min(phi, phiCap);
  if (delta > p) delta = p;
  float b = beta;
  if (b > p) b = p - 0.000555555569f * pi;
  theta = p + std::atan(1.0f / (std::tan(p - alpha) +
                                std::sqrt(std::sin(p + delta) * std::cos(alpha - b) /
                                          (std::sin(p - b) * std::cos(alpha + delta))) /
                                    std::cos(p - alpha)));
}
