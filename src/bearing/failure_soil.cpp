/*
 * Finds the soil values the failure body stands on and the load beside the base. Each wedge
 * triangle is cut into 2,500 small triangles (computeWedgeTriangleAreas, addSmallTriangle). Each
 * small triangle is put into a layer by where its centroid sits against the layer boundaries and
 * the groundwater line. Its area, its share of the slip line and, under one method, its normal
 * weight are added per layer in BearingWork. averageSoilParameters then turns those sums into the
 * mean gamma, c and phi. computeSurchargeBesideBase and averageSoilAlongBase sample the soil on
 * their own lines, through the same boundary tables.
 */
#include "bearing/failure_soil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bearing/bearing_messages.h"
#include "bearing/records/bearing_records.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/segment_tables.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"

namespace {

// With 50 steps along two sides, the rows hold 2(50 - j) - 1 small triangles for j = 0..49, which
// makes 2,500 in all, each 1/2500 of the wedge triangle.
constexpr int kDivisions = 50;
// With the groundwater off, the water height stays minus infinity, so `yc < water` never holds and
// every area counts as above water.
constexpr float kNoWater = -std::numeric_limits<float>::infinity();

bool groundwaterOn() { return CalcOptions.groundwaterOn == kYes; }

// Height of boundary i at x on its first segment that holds x.
bool boundaryHeight(int i, float x, float& h) {
  // Boundary points are numbered from 1; a count outside 0..kPolylinePoints is clamped, so a count
  // of 0 or 1 finds no segment and returns false.
  const int n = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
  for (int k = 2; k <= n; ++k) {
    const float xa = SoilLayers.boundaryX(i, k - 1), xb = SoilLayers.boundaryX(i, k);
    if (xa <= x && x <= xb) {
      h = interpolateLinear(SoilLayers.boundaryY(i, k - 1), SoilLayers.boundaryY(i, k), xa, xb, x);
      return true;
    }
  }
  return false;
}

// Height of the groundwater line at x on its first segment that holds x.
bool waterHeight(float x, float& h) {
  const int n = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints);
  for (int k = 2; k <= n; ++k) {
    const float xa = WaterLines.gwX[k - 1], xb = WaterLines.gwX[k];
    if (xa <= x && x <= xb) {
      h = interpolateLinear(WaterLines.gwY[k - 1], WaterLines.gwY[k], xa, xb, x);
      return true;
    }
  }
  return false;
}

// Layers are numbered 1..count, and boundary 0 is the ground line, so the boundary loops run from
// 0 to this count.
int failureSoilLayerCount() { return std::clamp(SoilLayers.layerCount, 0, kLayerCapacity); }

// The segment each line (the boundaries 0..count, the groundwater line) last
// held a centroid in, for the 2,500 small triangles of one wedge triangle,
// whose centroids move a little from one to the next. Only a line whose
// points go strictly rightwards uses it: there the segment k holds x as the
// first one when x_k-1 < x <= x_k (or x_1 <= x <= x_2), so a hit gives the
// segment, and thus the height, the scan from the left gives.
struct TriangleSegmentHints {
  // Segment number k last found for boundary i, or 0 before any hit, which makes the next lookup
  // scan.
  int boundarySegment[kLayerCapacity + 1];
  bool boundaryRising[kLayerCapacity + 1];
  int waterSegment;
  bool waterRising;
};

// A line with 0 or 1 point counts as rising; it has no segment, so its hint is never used.
bool pointsRise(const float* x, int n) {
  for (int k = 1; k < n; ++k)
    if (!(x[k - 1] < x[k])) return false;
  return true;
}

// Must run before a run of lookups, because the hints start at segment 0 and each line's rising
// flag is taken from the current tables.
void prepareSegmentHints(TriangleSegmentHints& hints) {
  for (int i = 0; i <= failureSoilLayerCount(); ++i) {
    const int n = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
    float x[kPolylinePoints];
    for (int k = 1; k <= n; ++k) x[k - 1] = SoilLayers.boundaryX(i, k);
    hints.boundaryRising[i] = pointsRise(x, n);
    hints.boundarySegment[i] = 0;
  }
  const int n = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints);
  float x[kWaterPoints];
  for (int k = 1; k <= n; ++k) x[k - 1] = WaterLines.gwX[k];
  hints.waterRising = pointsRise(x, n);
  hints.waterSegment = 0;
}

// Whether segment k (from point k-1 to k) is the first that holds x.
inline bool firstHolder(int k, int n, float xa, float xb, float x) {
  // On rising points, x equal to xa is also held by segment k-1 (its xb), so a later segment is
  // only first when xa < x. Example: points 0, 2, 5 and x = 2 give segment 2, and a hint of 3
  // falls back to the scan.
  return k >= 2 && k <= n && (xa < x || (k == 2 && xa <= x)) && x <= xb;
}

// boundaryHeight, through the hint where it holds x.
bool hintedBoundaryHeight(int i, float x, float& h, TriangleSegmentHints& hints) {
  const int n = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
  const int hinted = hints.boundarySegment[i];
  // The hint is tried only on a rising line. On any other line the scan from the left decides, so
  // the height never differs from boundaryHeight.
  if (hints.boundaryRising[i] && hinted >= 2 && hinted <= n) {
    const float xa = SoilLayers.boundaryX(i, hinted - 1), xb = SoilLayers.boundaryX(i, hinted);
    if (firstHolder(hinted, n, xa, xb, x)) {
      h = interpolateLinear(SoilLayers.boundaryY(i, hinted - 1), SoilLayers.boundaryY(i, hinted), xa, xb, x);
      return true;
    }
  }
  for (int k = 2; k <= n; ++k) {
    const float xa = SoilLayers.boundaryX(i, k - 1), xb = SoilLayers.boundaryX(i, k);
    if (xa <= x && x <= xb) {
      h = interpolateLinear(SoilLayers.boundaryY(i, k - 1), SoilLayers.boundaryY(i, k), xa, xb, x);
      // The scan stores its hit so the next centroid, close by, tries this segment first.
      hints.boundarySegment[i] = k;
      return true;
    }
  }
  return false;
}

// waterHeight, through the hint where it holds x.
bool hintedWaterHeight(float x, float& h, TriangleSegmentHints& hints) {
  const int n = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints);
  const int hinted = hints.waterSegment;
  if (hints.waterRising && hinted >= 2 && hinted <= n) {
    const float xa = WaterLines.gwX[hinted - 1], xb = WaterLines.gwX[hinted];
    if (firstHolder(hinted, n, xa, xb, x)) {
      h = interpolateLinear(WaterLines.gwY[hinted - 1], WaterLines.gwY[hinted], xa, xb, x);
      return true;
    }
  }
  for (int k = 2; k <= n; ++k) {
    const float xa = WaterLines.gwX[k - 1], xb = WaterLines.gwX[k];
    if (xa <= x && x <= xb) {
      h = interpolateLinear(WaterLines.gwY[k - 1], WaterLines.gwY[k], xa, xb, x);
      // As for the boundaries, the found segment becomes the hint for the next centroid.
      hints.waterSegment = k;
      return true;
    }
  }
  return false;
}

void addSmallTriangle(const float* x, const float* y, const float& area, const float& edgeLength,
                      TriangleSegmentHints& hints);

float failureSoilGroundAt(float x, int& status) {
  float y = 0;
  evaluateGroundLineAt(x, y, status);
  return y;
}

}  // namespace

void splitTriangleByLayers(const float* x, const float* y, const float& area, const float& edgeLength) {
  TriangleSegmentHints hints;
  prepareSegmentHints(hints);
  addSmallTriangle(x, y, area, edgeLength, hints);
}

namespace {

// splitTriangleByLayers with the lines' segments looked up through `hints`.
void addSmallTriangle(const float* x, const float* y, const float& area, const float& edgeLength,
                      TriangleSegmentHints& hints) {
  // The centroid alone decides the layer and the water side of the whole small triangle.
  const float xc = (x[0] + x[1] + x[2]) / 3.0f;
  const float yc = (y[0] + y[1] + y[2]) / 3.0f;
  float water = kNoWater;
  // With the groundwater on, a water line that does not reach the centroid stops the build with an
  // error, not a guessed height.
  if (groundwaterOn() && !hintedWaterHeight(xc, water, hints)) return raiseBearingError(kMsgWaterShortOfBody);

  const int count = failureSoilLayerCount();
  int layer = -1;
  // The first boundary, counted from the ground line down, that lies below the centroid names the
  // layer. If that is boundary 0, the centroid is above the ground.
  for (int i = 0; i <= count; ++i) {
    float h = 0;
    if (!hintedBoundaryHeight(i, xc, h, hints)) return raiseBearingError(kMsgBoundaryShortOfBody);
    if (h < yc) {
      layer = i;
      break;
    }
  }
  if (layer < 0) return raiseBearingError(kMsgBodyBelowLowestBoundary);
  if (layer == 0) return;  // above the ground line

  BearingWorkRecord& W = BearingWork;
  if (yc < water)
    W.areaBelowWater[layer] += area;
  else
    W.areaAboveWater[layer] += area;
  // edgeLength is nonzero only for the first row, whose edges cover side 1-2 of the wedge
  // triangle, so the sum per layer is that side's length inside the layer.
  W.slipLength[layer] += edgeLength;

  // Only a triangle on the slip line (edgeLength) asks for the method.
  if (edgeLength > 0.0001f && chosenBearingMethod().phiWeightedByNormalForce) {
    const float xe = (x[0] + x[1]) / 2.0f;
    const float ye = (y[0] + y[1]) / 2.0f;
    const float ex = x[1] - x[0];
    const float ey = y[1] - y[0];
    // K is the edge's angle to the horizontal, folded into 0..pi/2, and a vertical edge takes pi/2
    // directly. cos2 then takes a horizontal edge fully (1) and a vertical one as about 0.
    const float K = ex == 0.0f ? GeometryConstants.pi / 2.0f : std::fabs(std::atan(ey / ex));
    const float cos2 = std::cos(K) * std::cos(K);
    const float L = FoundationBase.baseLength;
    // Under the effective base A-B the vertical stress is the base pressure
    // governingV/effectiveArea plus the soil between the base line and the edge midpoint.
    if (W.xA <= xe && xe <= W.xB) {
      const float Q = interpolateLinear(W.yA, W.yB, W.xA, W.xB, xe);
      W.normalWeight[layer] += (W.governingV / W.effectiveArea + W.gamma * (Q - ye)) * cos2 * edgeLength * L;
    } else if (xe < FoundationBase.leftX) {
      int status = 0;
      const float zg = failureSoilGroundAt(xe, status);
      if (status == 0) W.normalWeight[layer] += W.gamma * (zg - ye) * cos2 * edgeLength * L;
    }
  }
}

}  // namespace

void computeWedgeTriangleAreas() {
  const BearingWorkRecord& W = BearingWork;
  const float x1 = W.triangleX[1], y1 = W.triangleY[1];
  const float x2 = W.triangleX[2], y2 = W.triangleY[2];
  const float x3 = W.triangleX[3], y3 = W.triangleY[3];
  // The side lengths feed Heron's formula.
  const float a = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  const float b = std::sqrt((x3 - x2) * (x3 - x2) + (y3 - y2) * (y3 - y2));
  const float c = std::sqrt((x1 - x3) * (x1 - x3) + (y1 - y3) * (y1 - y3));
  const float s = (a + b + c) / 2.0f;
  // A flat triangle may round to a product just below 0: its area is 0.
  const float product = s * (s - a) * (s - b) * (s - c);
  const float area = product > 0.0f ? std::sqrt(product) : 0.0f;
  // Each small triangle gets an equal share. Example: a wedge triangle of 10 m2 gives 0.004 m2
  // each.
  const float small = area / 2500.0f;
  // s1 steps along side 1-2 (the slip line) and s2 along side 1-3, each a fiftieth of the side.
  const float s1x = (x2 - x1) / 50.0f, s1y = (y2 - y1) / 50.0f;
  const float s2x = (x3 - x1) / 50.0f, s2y = (y3 - y1) / 50.0f;
  const float edge = std::sqrt(s1x * s1x + s1y * s1y);

  TriangleSegmentHints hints;
  // One set of hints serves all 2,500 centroids, so neighbours reuse the segment found for the one
  // before.
  prepareSegmentHints(hints);
  float tx[3], ty[3];
  for (int j = 0; j < kDivisions; ++j) {
    const float fj = static_cast<float>(j);
    const float fj1 = static_cast<float>(j + 1);
    // Only row 0 lies on side 1-2, so only its upward triangles carry a slip-line edge.
    const float rowEdge = j == 0 ? edge : 0.0f;
    for (int k = 1; k <= kDivisions - j; ++k) {
      const float fk = static_cast<float>(k);
      const float fk1 = static_cast<float>(k - 1);
      // Upward triangle at grid points (j, k-1), (j, k), (j+1, k-1). Its first two points form the
      // edge along s1 that edgeLength measures.
      tx[0] = x1 + fj * s2x + fk1 * s1x;
      ty[0] = y1 + fj * s2y + fk1 * s1y;
      tx[1] = x1 + fj * s2x + fk * s1x;
      ty[1] = y1 + fj * s2y + fk * s1y;
      tx[2] = x1 + fj1 * s2x + fk1 * s1x;
      ty[2] = y1 + fj1 * s2y + fk1 * s1y;
      addSmallTriangle(tx, ty, small, rowEdge, hints);
      // A raised error ends the split at once, leaving the per-layer sums partly filled.
      if (ProgramControl.programState > 0) return;
      // The downward triangle (j, k), (j+1, k-1), (j+1, k) fills the gap between two upward ones.
      // The last position of a row has none.
      if (k < kDivisions - j) {
        tx[0] = x1 + fj * s2x + fk * s1x;
        ty[0] = y1 + fj * s2y + fk * s1y;
        tx[1] = x1 + fj1 * s2x + fk1 * s1x;
        ty[1] = y1 + fj1 * s2y + fk1 * s1y;
        tx[2] = x1 + fj1 * s2x + fk * s1x;
        ty[2] = y1 + fj1 * s2y + fk * s1y;
        addSmallTriangle(tx, ty, small, 0.0f, hints);
        if (ProgramControl.programState > 0) return;
      }
    }
  }
}

void computeSurchargeBesideBase() {
  BearingWorkRecord& W = BearingWork;
  computeLayerBoundarySegments();
  int status = 0;
  // The ground height above P is needed for the starting value of q, so a P off the ground line is
  // an error.
  const float groundP = failureSoilGroundAt(W.xP, status);
  if (status != 0) return raiseBearingError(kMsgExitBeyondGround);
  const float x1 = FoundationBase.leftX, y1 = FoundationBase.leftY;
  // The surcharge lies between the exit point P and the left base end E. A width of zero, a
  // negative width or NaN clears all three results.
  const float width = x1 - W.xP;
  if (!(width > 0.0f)) {
    // The exit point does not lie before the base: nothing beside it.
    W.surchargeQ0 = 0.0f;
    W.surchargeSoil = 0.0f;
    W.surchargeDepth = 0.0f;
    return;
  }
  // The width is cut into 20 strips, and each is sampled at its centre. Example: a width of 4 m
  // gives w = 0.2 m, with centres at xP + 0.1, xP + 0.3, and so on.
  const float w = width / 20.0f;
  auto centre = [&](int s) { return W.xP + w / 2.0f + static_cast<float>(s - 1) * w; };
  auto heightPE = [&](float x) { return interpolateLinear(W.yP, y1, W.xP, x1, x); };

  // q is the least height of the ground above the line P-E over P and the strip centres, clamped
  // at 0. Under variants 1 and 2 the ground lowered by q becomes the lower limit.
  float q = groundP - W.yP;
  for (int s = 1; s <= 20; ++s) {
    const float xc = centre(s);
    const float g = failureSoilGroundAt(xc, status);
    if (status == 0) q = std::min(q, g - heightPE(xc));
  }
  if (q < 0.0f) q = 0.0f;

  const BearingMethodTraits& method = chosenBearingMethod();
  const int count = failureSoilLayerCount();
  float S = 0.0f, Sa = 0.0f;
  for (int s = 1; s <= 20; ++s) {
    const float xc = centre(s);
    float m = 0.0f;
    // m is the lower limit of the soil counted in the strip: the line P-A, the lowered ground
    // under variants 1 and 2, or else the line P-E.
    if (method.limitingTerrainInclination)
      m = interpolateLinear(W.yP, W.yA, W.xP, W.xA, xc);
    else if (W.variant == 1 || W.variant == 2)
      m = failureSoilGroundAt(xc, status) - q;
    else
      m = heightPE(xc);
    float Cw = kNoWater;
    // With the groundwater on but no water height at the centre, Cw is 0 rather than minus
    // infinity.
    if (groundwaterOn()) {
      Cw = 0.0f;
      float h = 0.0f;
      if (WaterLines.gwPointCount >= 2 && waterHeight(xc, h)) Cw = h;
    }
    float o = 0.0f;
    // o is the top of the slice still to count. Each boundary below it, cut off at m, closes one
    // slice of layer u, and once a slice reaches m no later boundary adds any.
    for (int u = 0; u <= count; ++u) {
      float Bu = 0.0f;
      if (!boundaryHeight(u, xc, Bu)) return raiseBearingError(kMsgBoundaryShortOfSurcharge);
      // With this method only soil up to 2 * effectiveWidth above m counts: the top is lowered to
      // that height and nothing above it is weighed.
      if (method.depthLimitTwiceWidth && Bu - m > 2.0f * W.effectiveWidth) {
        Bu = m + 2.0f * W.effectiveWidth;
        o = Bu;
      } else if (u == 0) {
        o = Bu;
      } else if (m < o) {
        Bu = std::max(Bu, m);
        const float gam = SoilLayers.parameters(u, kSoilGam);
        const float gamb = SoilLayers.parameters(u, kSoilGamb);
        // Water below the slice weighs it all with gam, water inside it splits it at Cw, and water
        // above it weighs it all with gamb.
        if (Cw < o && Cw < Bu) {
          S += gam * (o - Bu) * w;
        } else if (Cw >= Bu && Cw <= o) {
          S += gam * (o - Cw) * w + gamb * (Cw - Bu) * w;
        } else {
          S += gamb * (o - Bu) * w;
        }
        Sa += (o - Bu) * w;
        o = Bu;
      }
    }
  }
  const float soil = S;
  if (CalcOptions.lineLoadsOn != kNo) {
    const int n = std::clamp(FoundationLoad.segmentCount, 0, kLoadSegmentCapacity);
    for (int k = 1; k <= n; ++k) {
      const float xs = LoadSegments.xStart[k], xe = LoadSegments.xEnd[k];
      // Only the part of each load segment that lies between P and the base end counts. It is
      // integrated by the trapezoid rule on the linear load intercept + slope * x.
      if ((xs < W.xP && xe < W.xP) || (xs > x1 && xe > x1)) continue;
      const float a = std::max(xs, W.xP);
      const float b = std::min(xe, x1);
      const float qa = LoadSegments.intercept[k] + LoadSegments.slope[k] * a;
      const float qb = LoadSegments.intercept[k] + LoadSegments.slope[k] * b;
      S += (qa + qb) / 2.0f * (b - a);
    }
  }
  // Dividing by the width gives means per metre: the total load q0 with line loads, the soil part
  // alone, and the mean counted soil depth.
  W.surchargeQ0 = S / width;
  W.surchargeSoil = soil / width;
  W.surchargeDepth = Sa / width;
}

void averageSoilParameters() {
  BearingWorkRecord& W = BearingWork;
  const BearingMethodTraits& method = chosenBearingMethod();
  const float pi = GeometryConstants.pi;
  float gammaSum = 0, areaSum = 0, cSum = 0, lengthSum = 0, phiSum = 0, weightSum = 0;
  // Each layer weighs in by its sums from the small triangles: gam and gamb by area above and
  // below water, and c and phi by slip length. Layer phi is in degrees and is changed to radians
  // here.
  for (int i = 1; i <= failureSoilLayerCount(); ++i) {
    const float Aa = W.areaAboveWater[i], Ab = W.areaBelowWater[i], l = W.slipLength[i], N = W.normalWeight[i];
    const float phiLayer = SoilLayers.parameters(i, kSoilPhi) / 180.0f * pi;
    gammaSum += SoilLayers.parameters(i, kSoilGam) * Aa + SoilLayers.parameters(i, kSoilGamb) * Ab;
    areaSum += Aa + Ab;
    cSum += SoilLayers.parameters(i, kSoilC) * l;
    lengthSum += l;
    if (method.phiAveragedAsTangent) {
      // Tangent mean example: 30 deg over 2 m and 20 deg over 1 m of slip line give atan((0.577*2
      // + 0.364)/3) = 26.8 deg, against 26.7 deg for the plain mean in the last branch.
      phiSum += std::tan(phiLayer) * l;
    } else if (method.phiWeightedByNormalForce) {
      phiSum += std::tan(phiLayer) * N * l;
      weightSum += N * l;
    } else {
      phiSum += phiLayer * l;
    }
  }
  const bool weighted = method.phiWeightedByNormalForce;
  // A body with no area, no slip length or, under normal-force weighting, no weight leaves the
  // means undefined, and that raises an error.
  if (!(areaSum > 0.0f) || !(lengthSum > 0.0f) || (weighted && weightSum == 0.0f))
    return raiseBearingError(kMsgBodyUndetermined);
  W.gamma = gammaSum / areaSum;
  W.c = cSum / lengthSum;
  // The old phi is kept for iterateFailureBody, which compares the two to decide whether the body
  // has settled.
  W.previousPhi = W.phi;
  if (method.phiAveragedAsTangent)
    W.phi = std::atan(phiSum / lengthSum);
  else if (weighted)
    W.phi = std::atan(phiSum / weightSum);
  else
    W.phi = phiSum / lengthSum;

  const float deg = W.phi / pi * 180.0f;
  if (method.anglesWithinFactorTables && deg > 40.0f) return raiseBearingError(kMsgPreglMeanPhiAbove40);
  // This limit holds only for a level base and level ground, that is, when both alpha and beta are
  // exactly 0.
  if (method.phiLimitOnLevelGround && deg > 42.5f && W.alpha == 0.0f && W.beta == 0.0f)
    return raiseBearingError(kMsgDinMeanPhiAbove42);
  if (std::fabs(W.beta) > W.phi && !method.groundSteeperThanPhiAllowed)
    return raiseBearingError(kMsgTerrainSteeperThanMeanPhi);
}

void averageSoilAlongBase(const float& x1, const float& y1, const float& x2, const float& y2, float& cohesion,
                          float& frictionAngle) {
  // The line is sampled at the midpoints of 100 equal pieces, each weighed by its length l.
  const float dx = (x2 - x1) / 100.0f;
  const float dy = (y2 - y1) / 100.0f;
  const float l = std::sqrt(dx * dx + dy * dy);
  const float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  float cSum = 0.0f, phiSum = 0.0f;
  for (int k = 1; k <= 100; ++k) {
    const float f = static_cast<float>(k) - 0.5f;
    int layer = 0, status = 0;
    findLayerAtPoint(x1 + f * dx, y1 + f * dy, layer, status);
    // A sample point in no counted layer adds nothing but still counts in the length, so it lowers
    // both means as if c and phi were 0 there.
    if (layer < 1 || layer > failureSoilLayerCount()) continue;
    cSum += l * SoilLayers.parameters(layer, kSoilC);
    phiSum += l * SoilLayers.parameters(layer, kSoilPhi);
  }
  cohesion = length > 0.0f ? cSum / length : 0.0f;
  // Unlike averageSoilParameters, phi stays in the layer table's degrees here. A line of zero
  // length gives 0 for both values.
  frictionAngle = length > 0.0f ? phiSum / length : 0.0f;
}
