#include "slope/slip_body.h"

#include <cmath>

#include "draw/pen.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/segment_tables.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/slice_grid.h"
#include "slope/slope_factors.h"
#include "slope/slope_messages.h"
#include "slope/soil_counts.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"

namespace {

// (cot phi + tan x) tan x; phi = 0 with x = 0 is the limit 1.
float slipProduct(float phiD, float x) {
  const float tx = std::tan(x);
  const float tp = std::tan(phiD);
  if (tp == 0.0f && tx == 0.0f) return 1.0f;
  return (1.0f / tp + tx) * tx;
}

float worldPixels(int n) { return mapPixelToWorldX(n + ProgramControl.frameX) - WorldWindow.xmin; }

// True when (x, y) lies above the ground line on some ground segment over x.
bool aboveGround(float x, float y) {
  const int np = boundaryPointsInUse(0);
  for (int i = 2; i <= np; ++i) {
    const float xa = SoilLayers.boundaryX(0, i - 1);
    const float xb = SoilLayers.boundaryX(0, i);
    if (xa <= x && x <= xb) {
      const float g = interpolateLinear(SoilLayers.boundaryY(0, i - 1), SoilLayers.boundaryY(0, i), xa, xb, x);
      if (g < y) return true;
    }
  }
  return false;
}

}  // namespace

float passiveSlipAngle(float phiD, float beta) {
  const float x = phiD + beta;
  return std::atan(std::sqrt(slipProduct(phiD, x)) + std::tan(x)) - phiD;
}

float activeSlipAngle(float phiD, float beta) {
  const float x = phiD - beta;
  return phiD + std::atan(std::sqrt(slipProduct(phiD, x)) - std::tan(x));
}

float designFrictionAngle(int layer) {
  if (layer < 1 || layer > kLayerCapacity) return 0.0f;
  const float phi = SoilLayers.parameters(layer, kSoilPhi) * GeometryConstants.pi / 180.0f;
  return std::atan(std::tan(phi) * slopeFrictionFactor());
}

bool findLayerOfCirclePoint(float x, float y, int& layer, float& slope, float& segmentEndX) {
  const int nLay = layersInUse();
  bool haveHeight = false;
  float h = 0.0f;
  float s = 0.0f;
  float xe = 0.0f;
  for (int b = 0; b <= nLay; ++b) {
    const int np = boundaryPointsInUse(b);
    for (int k = 2; k <= np; ++k) {
      if (SoilLayers.boundaryX(b, k - 1) <= x && x <= SoilLayers.boundaryX(b, k)) {
        s = SegmentTables.boundarySlope(b, k);
        h = boundaryLineHeight(b, k, x);
        xe = SoilLayers.boundaryX(b, k);
        haveHeight = true;
      }
    }
    if (haveHeight && h < y) {
      layer = b;
      return true;
    }
    slope = s;
    segmentEndX = xe;
  }
  layer = 0;
  return false;
}

void classifySlipCircle(const int&, const int& colour, int& result) {
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  // A usable centre lies within the ground line's x range and above it.
  float yg = 0.0f;
  if (boundaryPointsInUse(0) < 2 || !groundHeightAt(xc, yg) || yg > yc) {
    result = 3;
    return;
  }
  // A circle that cuts the bottom of the lowest layer would run through
  // soil the task does not describe.
  int n = 0;
  intersectCircleWithLayerLines(layersInUse(), n);
  if (n >= 1) {
    result = 3;
    return;
  }
  // The circle has to cut the ground line twice (or four times).
  intersectCircleWithLayerLines(0, n);
  if (n != 2 && n != 4) {
    reportMessage(kMsgCircleCrossingCount);
    result = n;
    return;
  }
  // A first ground crossing above the centre is answered as such (result 1).
  if (W.circleCrossingY(1) > yc) {
    result = 1;
    return;
  }
  // A dot at the centre while a search records its circles.
  const bool drawn = gfx::outputTaken();
  if (W.recordCircles == 1 && drawn) {
    // The automatic search's centres are thousands: a square of two
    // pixels each (four strokes, where a circle takes 72).
    if (CalcOptions.centreDefinition == kSlipCentresSearch)
      drawRectangle(xc, yc, worldPixels(1), worldPixels(1), colour, colour, 0);
    else
      drawCircle(xc, yc, worldPixels(2), colour, colour, 1);
  }
  // With four crossings the body is the stretch between the first two,
  // unless those two lie both right of the wall's first point or both left of
  // its last point: then it lies between the third and the fourth.
  int first = 1;
  if (n == 4) {
    const int f = WallModel.firstWallPoint;
    const int l = WallModel.lastWallPoint;
    const int count = WallModel.outlineCount;
    if (f >= 1 && f <= count && l >= 1 && l <= count) {
      const float Xf = GroundPoints.outlineX(f);
      const float Xl = GroundPoints.outlineX(l);
      const float x1 = W.circleCrossingX(1);
      const float x2 = W.circleCrossingX(2);
      if ((x1 > Xf && x2 > Xf) || (Xl > x1 && Xl > x2)) first = 3;
    }
  }
  W.bodyLeftX = W.circleCrossingX(first);
  W.bodyRightX = W.circleCrossingX(first + 1);
  result = n;
}

void findSlipBodyLeftEnd(const int&) {
  slopeFactorSetUp();
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  const float r = W.circleRadius;
  const float pi = GeometryConstants.pi;
  const float dTheta = pi / 360.0f;
  const float thetaA = std::asin(std::fmin(0.9f, (xc - W.bodyLeftX) / r));
  const float thetaB = std::asin(std::fmax(-0.9f, (xc - W.bodyRightX) / r));
  W.leftEndKind = 0;
  // A body without width (its ends not numbers, or a circle of radius 0)
  // has no left end to search: no wedge, and no step count from a
  // non-number.
  const float steps = (thetaA - thetaB) / dTheta;
  if (!(steps >= 1.0f)) return;
  const int n = static_cast<int>(std::fmin(steps, 1e6f));
  const float limit60 = 60.0f * pi / 180.0f;
  float theta = thetaA - dTheta;
  float xE = 0.0f;
  float yE = 0.0f;
  for (int step = 1;; ++step) {
    const float xP = xc - r * std::sin(theta);
    const float yP = yc - r * std::cos(theta);
    int L = 0;
    float s = 0.0f;
    float segEnd = 0.0f;
    if (!findLayerOfCirclePoint(xP, yP, L, s, segEnd)) {
      raiseSlopeError(kMsgNoBoundaryUnderLeftEnd);
      return;
    }
    // A point above the ground line has no soil: no wedge.
    if (L == 0) return;
    const float beta = -std::atan(s);
    const float phiD = designFrictionAngle(L);
    if (phiD > limit60 || std::fabs(beta) > std::fabs(phiD)) return;
    if (theta < 0.0f) {
      if (W.bodyLeftX >= xc) return;
      xE = xc;
      yE = yc - r;
      break;
    }
    if (theta - dTheta > passiveSlipAngle(phiD, beta)) {
      theta = theta - dTheta;
      if (step >= n) return;
      continue;
    }
    xE = xP;
    yE = yP;
    break;
  }
  if (aboveGround(xE, yE)) return;
  W.leftEndKind = 2;
  W.leftWedgeA(1) = xE;
  W.leftWedgeB(1) = yE;
  JointWorkArrays.runX(1) = xE;
  JointWorkArrays.runY(1) = yE;
  RunIndices.runPointCount = 1;
  RunIndices.runLastFoundation = 1;
}
