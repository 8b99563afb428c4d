// The strip integration of the earth resistance over a valid slip-surface
// profile: 20 stations along the profile, each standing for one strip of the
// ground and one strip of the face.
#include "wall/earth_resistance.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/interpolate_linear.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/load_tables.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/soil_layers.h"
#include "model/records/water_lines.h"
#include "wall/earth_resistance_coefficients.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"

namespace {

constexpr int kStations = kResistanceStrips;
constexpr float kStripFraction = 0.05f;  // 1/20 of the face per strip
constexpr int kChoiceAtRest = 3;  // earth pressure at rest; 2 and 4 are passive

int pointCount(int b) { return std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints); }
float bx(int b, int j) { return SoilLayers.boundaryX(b, j); }
float by(int b, int j) { return SoilLayers.boundaryY(b, j); }
float segmentSlope(int b, int k) { return (by(b, k) - by(b, k - 1)) / (bx(b, k) - bx(b, k - 1)); }
float segmentHeight(int b, int k, float x) {
  const float s = segmentSlope(b, k);
  return s * x + (by(b, k) - s * bx(b, k));
}

float radians(float degrees) { return degrees / 180.0f * GeometryConstants.pi; }

bool groundwaterOn() { return CalcOptions.groundwaterOn != kNo; }

// Inclination of the segment of boundary b with X(m) <= x < X(m + 1); `beta`
// keeps its value when no segment holds x.
void inclinationAtStation(int b, float x, float& beta) {
  const int n = pointCount(b);
  for (int m = 1; m + 1 <= n; ++m)
    if (bx(b, m) <= x && x < bx(b, m + 1)) {
      beta = -std::atan(segmentSlope(b, m + 1));
      return;
    }
}

// Ground height at x from the segments of boundary 0 that contain it (the
// last one wins); `y` keeps its value when none does.
void lastGroundHeight(float x, float& y) {
  const int n = pointCount(0);
  for (int k = 2; k <= n; ++k)
    if (bx(0, k - 1) <= x && x <= bx(0, k)) y = segmentHeight(0, k, x);
}

// Ground height from the first segment that holds x; false when none.
bool firstGroundHeight(float x, float& y) {
  const int n = pointCount(0);
  for (int k = 2; k <= n; ++k)
    if (bx(0, k - 1) <= x && x <= bx(0, k)) {
      y = segmentHeight(0, k, x);
      return true;
    }
  return false;
}

// The foundation's front face below the ground line: from the front corner
// of the run outline up the later outline points that rise, lie below the
// ground and not right of the last point, closed at the ground height.
void buildFrontFace(float footX, float footY) {
  ResistanceFaceRecord& F = ResistanceFace;
  const RunIndicesRecord& I = RunIndices;
  const JointWorkArraysRecord& J = JointWorkArrays;
  const int count = std::clamp(I.runPointCount, 0, kOutlineCopyCapacity);
  const int first = I.runLastFoundation;
  int n = 1;
  if (first >= 1 && first <= count) {
    F.frontFaceX[1] = J.runX[first];
    F.frontFaceY[1] = J.runY[first];
  } else {  // no run outline: the face starts at the foot point
    F.frontFaceX[1] = footX;
    F.frontFaceY[1] = footY;
  }
  float yg = F.frontFaceY[1];
  firstGroundHeight(F.frontFaceX[1], yg);
  for (int i = std::max(first, 0) + 1; i <= count && n < kFrontFaceCapacity - 1; ++i) {
    const float x = J.runX[i];
    const float y = J.runY[i];
    if (y > F.frontFaceY[n] && y < yg && x <= F.frontFaceX[n]) {
      ++n;
      F.frontFaceX[n] = x;
      F.frontFaceY[n] = y;
      firstGroundHeight(x, yg);
    }
  }
  ++n;
  F.frontFaceX[n] = F.frontFaceX[n - 1];
  F.frontFaceY[n] = yg;
  F.frontFaceCount = n;
}

// Intensity of a surface load for the strip [xl, xr]; false when the load
// does not reach into it. The whole intensity counts, whatever the overlap.
bool surfaceLoadInStrip(int j, float xl, float xr, float& q) {
  float xa = LoadTables.surfaceLoadX(j, kLoadStart);
  float xe = LoadTables.surfaceLoadX(j, kLoadEnd);
  float qa = LoadTables.surfaceLoadValue(j, kLoadStart);
  float qe = LoadTables.surfaceLoadValue(j, kLoadEnd);
  if (qa == 0.0f && qe == 0.0f) return false;
  if (xa == xe) return false;  // no width, no intensity
  if (xa > xe) {
    std::swap(xa, xe);
    std::swap(qa, qe);
  }
  float x = 0.0f;
  if ((xa <= xl && xe >= xr) || (xa >= xl && xe <= xr))
    x = (xl + xr) / 2.0f;
  else if (xa < xl && xl < xe && xe < xr)
    x = (xl + xe) / 2.0f;
  else if (xl < xa && xa < xr && xe > xr)
    x = (xa + xr) / 2.0f;
  else
    return false;
  q = interpolateLinear(qa, qe, xa, xe, x);
  return true;
}

}  // namespace

void integrateLayerResistance(const int& k, const int& b, const float& zb, const float& zt, const float& fraction,
                              const float& h, const StationValues& water, const int& method, const int& standard,
                              const float& phi, const float& delta, const float& alpha, const float& beta,
                              StationValues& H, StationValues& V) {
  if (zb == zt) return;
  const float gam = SoilLayers.parameters(b + 1, kSoilGam);
  const float gamb = SoilLayers.parameters(b + 1, kSoilGamb);
  float w = 0.0f;
  if (!groundwaterOn() || zb >= water[k])
    w = (zt - zb) * gam;
  else if (water[k] >= zt)
    w = (zt - zb) * gamb;
  else
    w = (zt - water[k]) * gam + (water[k] - zb) * gamb;
  float K = 0.0f;
  computeWeightCoefficient(method, standard, phi, delta, alpha, beta, K);
  if (method == kResistancePassive) {
    H[k] += std::cos(delta) * w * fraction * h * K;
    V[k] += std::sin(delta) * w * fraction * h * K;
  } else {
    H[k] += w * fraction * h * K;
  }
}

void integrateEarthResistance(const int& mode) {
  ProgramControl.programState = kStateOk;
  ResistanceFaceRecord& F = ResistanceFace;
  const ResultSetsRecord& R = ResultSets;
  const float x1 = F.faceX1;
  const float y1 = F.faceY1;
  const int n = std::clamp(R.profileCount, 1, kFaceProfileCapacity);
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);

  float yg1 = y1;
  lastGroundHeight(x1, yg1);
  const float yt = yg1 + (yg1 - y1);
  const float h = yg1 - y1;
  if (!(h > 0.0f)) {  // no ground above the foot point at its x: no face to load
    F.resistanceX = x1;
    F.resistanceH = 0.0f;
    F.resistanceV = 0.0f;
    F.resistanceLevel = y1;
    return;
  }

  StationValues xs{}, zs{}, water{}, kpph{}, deltaK{};
  StationValues Hw{}, Vw{}, Hc{}, Vc{}, Hq{}, Vq{};
  Arr2<float, 0, kLayerCapacity, 1, kStations> YB{};

  const float dx = (x1 - R.profileX[n]) / 20.0f;
  for (int k = 1; k <= kStations; ++k) xs[k] = R.profileX[n] + (static_cast<float>(k) - 0.5f) * dx;

  // Heights of the boundaries at the stations.
  for (int b = 0; b <= layers; ++b) {
    const int np = pointCount(b);
    int j = 2;
    for (int k = 1; k <= kStations; ++k) {
      while (j <= np && !(bx(b, j - 1) <= xs[k] && xs[k] <= bx(b, j))) ++j;
      if (j > np) {
        reportMessage(kMsgStationOutsideBoundary);
        ProgramControl.programState = kStateError;
        return;
      }
      YB(b, k) = segmentHeight(b, j, xs[k]);
    }
  }
  // Groundwater levels at the stations.
  if (groundwaterOn()) {
    const WaterLinesRecord& L = WaterLines;
    const int np = std::clamp(L.gwPointCount, 0, kWaterPoints);
    int j = 2;
    for (int k = 1; k <= kStations; ++k) {
      while (j <= np && !(L.gwX[j - 1] <= xs[k] && xs[k] <= L.gwX[j])) ++j;
      if (j > np) {
        reportMessage(kMsgStationOutsideWater);
        ProgramControl.programState = kStateError;
        return;
      }
      const float s = (L.gwY[j] - L.gwY[j - 1]) / (L.gwX[j] - L.gwX[j - 1]);
      water[k] = s * xs[k] + (L.gwY[j] - s * L.gwX[j]);
    }
  }
  // The slip surface at the stations.
  const float pi = GeometryConstants.pi;
  for (int k = 1; k <= kStations; ++k) {
    bool found = false;
    float ys = 0.0f;
    for (int m = n; m >= 2; --m) {
      if (R.profileX[m] <= xs[k] && xs[k] <= R.profileX[m - 1]) {
        ys = interpolateLinear(R.profileY[m], R.profileY[m - 1], R.profileX[m], R.profileX[m - 1], xs[k]);
        found = true;
        break;
      }
    }
    if (!found) {
      reportMessage(kMsgStationOutsideProfile);
      ProgramControl.programState = kStateError;
      return;
    }
    const float d = xs[k] - x1;
    const float L = std::sqrt(d * d + (ys - yt) * (ys - yt));
    const float c = L > 0.0f ? d / L : 0.0f;
    float theta = 0.0f;
    if (std::fabs(c) <= 0.9999f)
      theta = std::asin(c);
    else
      theta = c > 0.0f ? pi / 2.0f : -pi / 2.0f;
    zs[k] = yt - L * std::cos(theta);
  }

  const int choice = CalcOptions.earthResistance;
  const int method = (choice == kChoiceAtRest) ? kResistanceAtRest : kResistancePassive;
  const int standard = CalcOptions.earthPressureStandard;
  const float alpha = 0.0f;

  // Soil and cohesion per station.
  float betaStation = 0.0f;
  for (int k = 1; k <= kStations; ++k) {
    if (zs[k] >= YB(0, k)) continue;
    int b = -1;
    for (int bb = layers - 1; bb >= 0; --bb)
      if (YB(bb, k) > zs[k]) {
        b = bb;
        break;
      }
    if (b < 0) continue;  // no layers
    // A slip-surface point below the lowest boundary counts in the lowest layer.
    const int layer = b + 1;
    const float phi = radians(SoilLayers.parameters(layer, kSoilPhi));
    const float delta =
        radians(SoilLayers.parameters(layer, method == kResistancePassive ? kSoilDela : kSoilDel0));
    inclinationAtStation(b, xs[k], betaStation);
    float kpch = 0.0f;
    computeCohesionCoefficient(method, standard, phi, delta, alpha, betaStation, kpch);
    computeSurchargeCoefficient(method, standard, phi, delta, alpha, betaStation, kpph[k]);
    deltaK[k] = delta;
    integrateLayerResistance(k, b, zs[k], YB(b, k), kStripFraction, h, water, method, standard, phi, delta, alpha,
                             betaStation, Hw, Vw);
    if (method == kResistancePassive) {
      const float cohesion = kpch * h * kStripFraction * SoilLayers.parameters(layer, kSoilC);
      Hc[k] = std::cos(delta) * cohesion;
      Vc[k] = std::sin(delta) * cohesion;
    }
    float betaAbove = betaStation;
    for (int l = b; l >= 1; --l) {
      const float phiL = radians(SoilLayers.parameters(l, kSoilPhi));
      const float deltaL = radians(SoilLayers.parameters(l, method == kResistancePassive ? kSoilDela : kSoilDel0));
      inclinationAtStation(l - 1, xs[k], betaAbove);
      integrateLayerResistance(k, l - 1, YB(l, k), YB(l - 1, k), kStripFraction, h, water, method, standard, phiL,
                               deltaL, alpha, betaAbove, Hw, Vw);
    }
  }

  // Ground loads: permanent loads only, each list while its switch is on.
  auto addLoad = [&](int k, float q, float f) {
    if (method == kResistancePassive) {
      const float part = q * f * kpph[k] * h * kStripFraction;
      Hq[k] += std::cos(deltaK[k]) * part;
      Vq[k] += std::sin(deltaK[k]) * part;
    } else {
      Hq[k] += q * f * kpph[k] * kStripFraction;
    }
  };
  if (CalcOptions.surfaceLoadsOn != kNo) {
    const int count = std::clamp(LoadTables.surfaceLoadCount, 0, kSurfaceLoadCapacity);
    for (int k = 1; k <= kStations; ++k) {
      const float xl = xs[k] - dx / 2.0f;
      const float xr = xs[k] + dx / 2.0f;
      for (int j = 1; j <= count; ++j) {
        float q = 0.0f;
        if (!surfaceLoadInStrip(j, xl, xr, q)) continue;
        addLoad(k, q, LoadTables.surfaceLoadFlag[j] == kVariableLoad ? 0.0f : 1.0f);
      }
    }
  }
  if (CalcOptions.lineLoadsOn != kNo) {
    const int count = std::clamp(LoadTables.lineLoadCount, 0, kLineLoadCapacity);
    for (int j = 1; j <= count; ++j) {
      const float p = LoadTables.lineLoadValue[j];
      if (p == 0.0f) continue;
      const float x = LoadTables.lineLoadX[j];
      for (int k = 1; k <= kStations; ++k) {
        const float xl = xs[k] - dx / 2.0f;
        const float xr = xs[k] + dx / 2.0f;
        if (xl <= x && x < xr) {
          addLoad(k, p, LoadTables.lineLoadFlag[j] == kVariableLoad ? 0.0f : 1.0f);
          break;
        }
      }
    }
  }

  buildFrontFace(x1, y1);

  // Strip sums.
  const float e = CalcParameters.resistanceFactorInEffect;
  const float yF = F.frontFaceY[1];
  const float yL = F.frontFaceY[F.frontFaceCount];
  const float dz = (yL - yF) / 20.0f;
  float sumH = 0.0f, sumV = 0.0f, sumM = 0.0f;
  for (int j = 1; j <= kStations; ++j) {
    const float Hj = Hw[j] + Hc[j] + Hq[j];
    const float Vj = Vw[j] + Vc[j] + Vq[j];
    float zm = 0.0f, zc = 0.0f;
    if (mode == kResistanceModeWedge) {
      zm = (YB(0, j) + zs[j]) / 2.0f;
      zc = zs[j];
    } else {
      zm = yF + (static_cast<float>(j) - 0.5f) * dz;
      zc = yF + static_cast<float>(j - 1) * dz;
    }
    F.diagramLevel[j] = zm;
    F.diagramH[j] = Hj * (20.0f / h) * e;
    F.diagramV[j] = Vj * (20.0f / h) * e;
    sumH += Hj;
    sumV += Vj;
    sumM += Hc[j] * zc + (Hw[j] + Hq[j]) * zm;
  }
  const float ybar = sumH != 0.0f ? sumM / sumH : 0.0f;
  F.resistanceX = x1;
  F.resistanceH = sumH * e;
  F.resistanceV = sumV * e;
  F.resistanceLevel = y1 + yg1 - ybar;
}

void computeEarthResistance(const int& mode, const int& colour) {
  buildResistanceFaceProfile(mode, colour);
  if (ResultSets.faceStatus == kFaceValid) integrateEarthResistance(mode);
}
