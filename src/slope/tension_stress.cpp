/*
 * Works out the pull-out resistance of a reinforcement strip from the stress acting on it. The
 * strip's line is sampled at points; at each point the boundary heights are found, and the
 * overburden from the layer weights and the surface strip-load stress are added. Skin friction is
 * then summed by the trapezoid rule with the friction angle at each step's midpoint. The routines
 * read the soil, water and tension input records and share no state; each point recomputes its
 * boundary heights.
 */
#include "slope/tension_stress.h"

#include <cmath>

#include "model/geometry/ground_model.h"
#include "model/records/records.h"
#include "slope/records/tension_input.h"
#include "slope/soil_counts.h"

namespace {

// Height of boundary b at x on the last segment whose closed x range holds x; if no segment does,
// the fallback is returned.
float lastSegmentHeight(int b, float x, float fallback) {
  float h = fallback;
  const int np = boundaryPointsInUse(b);
  for (int j = 2; j <= np; ++j) {
    const float xa = SoilLayers.boundaryX(b, j - 1);
    const float xb = SoilLayers.boundaryX(b, j);
    if (xa <= x && x <= xb && xa != xb)
      h = SoilLayers.boundaryY(b, j - 1) + (SoilLayers.boundaryY(b, j) - SoilLayers.boundaryY(b, j - 1)) / (xb - xa) * (x - xa);
  }
  return h;
}

}  // namespace

// When testFirstPoint is set and the first face point lies above h, its x is returned. Otherwise
// only rising segments with ya ≤ h < yb, from the first face point up to the last one (cut to the
// points in use), can match, and the last match wins.
float reinforcementFaceX(float h, bool testFirstPoint) {
  const int i0 = TensionInput.firstFacePoint;
  const int i1 = TensionInput.lastFacePoint;
  const int np = boundaryPointsInUse(0);
  if (i0 < 1 || i0 > np) return 0.0f;
  if (testFirstPoint && SoilLayers.boundaryY(0, i0) > h) return SoilLayers.boundaryX(0, i0);
  float x = 0.0f;
  const int last = i1 < np ? i1 : np;
  for (int j = i0 + 1; j <= last; ++j) {
    const float ya = SoilLayers.boundaryY(0, j - 1);
    const float yb = SoilLayers.boundaryY(0, j);
    if (ya <= h && h < yb)
      x = SoilLayers.boundaryX(0, j - 1) + (SoilLayers.boundaryX(0, j) - SoilLayers.boundaryX(0, j - 1)) / (yb - ya) * (h - ya);
  }
  return x;
}

void layerBoundaryHeightsAt(const float& x, const float& y, BoundaryHeights& heights) {
  const int n = layersInUse();
  for (int b = 0; b <= n; ++b) heights(b) = 0.0f;
  for (int b = 0; b <= n; ++b) {
    const int np = boundaryPointsInUse(b);
    for (int j = 2; j <= np; ++j) {
      const float xa = SoilLayers.boundaryX(b, j - 1);
      const float xb = SoilLayers.boundaryX(b, j);
      // Segments are open on the left, so an x equal to a boundary's first point finds no segment,
      // and that boundary's height stays 0.
      if (xa < x && x <= xb) {
        const float h = SoilLayers.boundaryY(b, j - 1) +
                        (SoilLayers.boundaryY(b, j) - SoilLayers.boundaryY(b, j - 1)) / (xb - xa) * (x - xa);
        // Raising every height to at least y gives layers lying wholly below the point zero
        // thickness.
        heights(b) = std::fmax(y, h);
        break;
      }
    }
  }
}

void overburdenStressAt(const float& x, const BoundaryHeights& heights, float& sigma) {
  // Without a groundwater level nothing is submerged.
  float w = -1e30f;
  const int np = waterPointsInUse();
  if (CalcOptions.groundwaterOn == kYes && np >= 2) {
    for (int j = 2; j <= np; ++j) {
      const float xa = WaterLines.gwX(j - 1);
      const float xb = WaterLines.gwX(j);
      if (xa <= x && x <= xb && xa != xb)
        w = WaterLines.gwY(j - 1) + (WaterLines.gwY(j) - WaterLines.gwY(j - 1)) / (xb - xa) * (x - xa);
    }
  }
  sigma = 0.0f;
  // Layer i lies between boundary i - 1 (top t) and boundary i (bottom u). For t = 10, u = 4, a
  // water level of 6, gam 19 and gamb 10, the layer adds 4·10 + 2·19 = 78.
  for (int i = layersInUse(); i >= 1; --i) {
    const float t = heights(i - 1);
    const float u = heights(i);
    const float gam = SoilLayers.parameters(i, kSoilGam);
    const float gamb = SoilLayers.parameters(i, kSoilGamb);
    if (w <= u) sigma = sigma + (t - u) * gam;
    else if (w >= t) sigma = sigma + (t - u) * gamb;
    else sigma = sigma + (t - w) * gam + (w - u) * gamb;
  }
}

void stripLoadStressAt(const float& x, const float& y, float& sigma) {
  sigma = 0.0f;
  const int n = TensionInput.pullOutStripCount > kPullOutStripCapacity ? kPullOutStripCapacity
                                                                       : TensionInput.pullOutStripCount;
  if (n <= 0 || CalcOptions.lineLoadsOn != kYes) return;
  const float pi = GeometryConstants.pi;
  for (int k = 1; k <= n; ++k) {
    const float level = TensionInput.stripLevel(k);
    // A strip whose level is positive and below the point is skipped.
    if (level > 0.0f && level < y) continue;
    float g1 = 0.0f, g2 = 0.0f;
    int s1 = 0, s2 = 0;
    evaluateGroundLineAt(TensionInput.stripStartX(k), g1, s1);
    evaluateGroundLineAt(TensionInput.stripEndX(k), g2, s2);
    // b1 and b2 are the angles from the point to the strip's ends on the ground line, measured
    // from the vertical.
    const float b1 = std::atan((TensionInput.stripStartX(k) - x) / (g1 - y));
    const float b2 = std::atan((TensionInput.stripEndX(k) - x) / (g2 - y));
    const float d = b2 - b1;
    const float q = (TensionInput.stripStartLoad(k) + TensionInput.stripEndLoad(k)) / 2.0f;
    sigma = sigma + (d + std::sin(d) * std::cos(b1 + b2)) * q / pi;
  }
}

void frictionAngleAt(const float& x, const float& y, float& phi) {
  phi = 0.0f;
  const int n = layersInUse();
  float b = 0.0f;
  float c = 0.0f;
  for (int i = 1; i <= n; ++i) {
    // b is the top and c the bottom of layer i. Each lookup falls back on the other value, so a
    // boundary that misses x takes the height found last.
    b = lastSegmentHeight(i - 1, x, c);
    c = lastSegmentHeight(i, x, b);
    if (y == b && i == 1) {
      phi = SoilLayers.parameters(1, kSoilPhi);
      return;
    }
    if (y == c && i < n) {
      phi = (SoilLayers.parameters(i, kSoilPhi) + SoilLayers.parameters(i + 1, kSoilPhi)) / 2.0f;
      return;
    }
    if (b > y && y > c) {
      phi = SoilLayers.parameters(i, kSoilPhi);
      return;
    }
  }
  // When no layer matches, or when the matched angle is 0, layer 1's angle is used.
  if (phi == 0.0f && n >= 1) phi = SoilLayers.parameters(1, kSoilPhi);
}

void integrateVerticalStressAlongLine(const int& i, const float& x1, const float& y1, const float& x2,
                                      const float& y2, float& T) {
  T = 0.0f;
  if (i < 1 || i > kReinforcementCapacity) return;
  const float pi = GeometryConstants.pi;
  const float mu = TensionInput.reinforcement(i, kReinMu);
  const float len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  // About four steps per metre, rounded: a length of 2.6 m gives 10 steps. Lines shorter than
  // 0.125 m get no friction.
  const int m = static_cast<int>(4.0f * len + 0.5f);
  if (m > 0) {
    const float dx = (x2 - x1) / static_cast<float>(m);
    const float dy = (y2 - y1) / static_cast<float>(m);
    const float ds = std::sqrt(dx * dx + dy * dy);
    float sigmaPrev = 0.0f;
    for (int k = 0; k <= m; ++k) {
      const float x = x1 + static_cast<float>(k) * dx;
      const float y = y1 + static_cast<float>(k) * dy;
      BoundaryHeights heights{};
      layerBoundaryHeightsAt(x, y, heights);
      float soil = 0.0f, load = 0.0f;
      overburdenStressAt(x, heights, soil);
      stripLoadStressAt(x, y, load);
      const float sigma = soil + load;
      if (k > 0) {
        float phi = 0.0f;
        frictionAngleAt(x - dx / 2.0f, y - dy / 2.0f, phi);
        // Trapezoid of the stresses at both ends of the step, times step length, tan of the
        // midpoint angle (degrees) and the strip's multiplier mu.
        T = T + (sigmaPrev + sigma) / 2.0f * ds * std::tan(phi * pi / 180.0f) * mu;
      }
      sigmaPrev = sigma;
    }
  }
  // A strip that reaches the right edge of the soil model is fully anchored:
  // its face x at level h is the first face point when that lies at or above
  // h, else the x at h on the last ground segment that spans h.
  const int np = boundaryPointsInUse(0);
  if (np < 1) return;
  const float h = TensionInput.reinforcement(i, kReinLevel);
  const int i0 = TensionInput.firstFacePoint;
  float face = 0.0f;
  // Here the first face point counts when it lies at or above h, and the segments are closed at
  // both ends.
  if (i0 >= 1 && i0 <= np && SoilLayers.boundaryY(0, i0) >= h) {
    face = SoilLayers.boundaryX(0, i0);
  } else if (np >= 2) {
    for (int j = 2; j <= np; ++j) {
      const float ya = SoilLayers.boundaryY(0, j - 1);
      const float yb = SoilLayers.boundaryY(0, j);
      if (ya <= h && h <= yb && ya != yb)
        face = SoilLayers.boundaryX(0, j - 1) +
               (SoilLayers.boundaryX(0, j) - SoilLayers.boundaryX(0, j - 1)) / (yb - ya) * (h - ya);
    }
  }
  // Part 1's length is used whichever part is being integrated. If the strip's far end lies within
  // 0.001 of the last ground point's x, T becomes 1e11.
  const float modelRightEdge = SoilLayers.boundaryX(0, np);
  if (std::fabs(face + TensionInput.reinforcement(i, kReinLength1) + TensionInput.reinforcement(i, kReinOffset) -
                modelRightEdge) <= 0.001f)
    T = 1e11f;
}
