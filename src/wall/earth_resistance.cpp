// The strip integration of the earth resistance over a valid slip-surface
// profile: 20 stations along the profile, each standing for one strip of the
// ground and one strip of the face.
#include "wall/earth_resistance.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/angle_units.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/ties.h"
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
#include "wall/wall_messages.h"

namespace {

constexpr int kStations = kResistanceStrips;
constexpr float kStripFraction = 0.05f;  // 1/20 of the face per strip
constexpr int kChoiceAtRest = 3;  // earth pressure at rest; 2 and 4 are passive
constexpr float kFaceInclination = 0.0f;  // alpha of the coefficients: the face is vertical

int pointCount(int b) { return std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints); }
float bx(int b, int j) { return SoilLayers.boundaryX(b, j); }
float by(int b, int j) { return SoilLayers.boundaryY(b, j); }
float segmentSlope(int b, int k) { return (by(b, k) - by(b, k - 1)) / (bx(b, k) - bx(b, k - 1)); }
float segmentHeight(int b, int k, float x) {
  const float s = segmentSlope(b, k);
  return s * x + (by(b, k) - s * bx(b, k));
}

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
void earthResistanceBuildFrontFace(float footX, float footY) {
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

// What the steps of the strip integration share: the face, the stations and,
// per station, the levels, coefficients and strip forces that the sums add up.
// Lengths and levels m, forces kN/m, angles radians.
struct StripWork {
  float x1 = 0.0f;   // foot point of the face
  float y1 = 0.0f;
  float yg1 = 0.0f;  // ground height above the foot point
  float h = 0.0f;    // depth of the face (ground height above the foot point)
  float yt = 0.0f;   // the foot point mirrored at the ground level: the slip surface is measured from there
  float dx = 0.0f;   // width of a strip along x
  int n = 0;         // points of the slip-surface profile
  int layers = 0;
  int method = 0;    // kResistancePassive or kResistanceAtRest
  int standard = 0;
  StationValues xs{}, zs{}, water{}, kpph{}, deltaK{};
  StationValues Hw{}, Vw{}, Hc{}, Vc{}, Hq{}, Vq{};
  Arr2<float, 0, kLayerCapacity, 1, kStations> YB{};  // boundary heights at the stations
};

// Reads the foot point (ResistanceFace.faceX1 / faceY1), the profile's point
// count and the ground above the foot point, and spreads the twenty stations
// evenly between the profile's last point and the foot point. False when no
// ground stands above the foot point: the face then carries no load, which is
// written into ResistanceFace at once. Ground within ties::kSameHeight of the
// foot point is ground at its level (the foot on the ground line, a hair
// apart after the frame's shift): its profile has no length, its stations
// no width, and the slip surface under them came out 1e11 m deep, which
// times the hair of a face gave tens of thousands of kN/m.
bool placeStations(StripWork& s) {
  ResistanceFaceRecord& F = ResistanceFace;
  const ResultSetsRecord& R = ResultSets;
  s.x1 = F.faceX1;
  s.y1 = F.faceY1;
  s.n = std::clamp(R.profileCount, 1, kFaceProfileCapacity);
  s.layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);

  s.yg1 = s.y1;
  lastGroundHeight(s.x1, s.yg1);
  s.yt = s.yg1 + (s.yg1 - s.y1);
  s.h = s.yg1 - s.y1;
  if (!(s.h > ties::kSameHeight)) {  // no ground above the foot point at its x: no face to load
    F.resistanceX = s.x1;
    F.resistanceH = 0.0f;
    F.resistanceV = 0.0f;
    F.resistanceLevel = s.y1;
    return false;
  }
  s.dx = (s.x1 - R.profileX[s.n]) / 20.0f;
  for (int k = 1; k <= kStations; ++k) s.xs[k] = R.profileX[s.n] + (static_cast<float>(k) - 0.5f) * s.dx;
  return true;
}

// Heights of the layer boundaries (SoilLayers) at the stations into YB. A
// station outside a boundary's x range is kMsgStationOutsideBoundary and the
// error state; false then.
bool boundaryHeightsAtStations(StripWork& s) {
  for (int b = 0; b <= s.layers; ++b) {
    const int np = pointCount(b);
    int j = 2;
    for (int k = 1; k <= kStations; ++k) {
      while (j <= np && !(bx(b, j - 1) <= s.xs[k] && s.xs[k] <= bx(b, j))) ++j;
      if (j > np) {
        raiseWallError(kMsgStationOutsideBoundary);
        return false;
      }
      s.YB(b, k) = segmentHeight(b, j, s.xs[k]);
    }
  }
  return true;
}

// Groundwater levels (WaterLines) at the stations while groundwater is on. A
// station outside the water line is kMsgStationOutsideWater and the error
// state; false then.
bool waterLevelsAtStations(StripWork& s) {
  if (!groundwaterOn()) return true;
  const WaterLinesRecord& L = WaterLines;
  const int np = std::clamp(L.gwPointCount, 0, kWaterPoints);
  int j = 2;
  for (int k = 1; k <= kStations; ++k) {
    while (j <= np && !(L.gwX[j - 1] <= s.xs[k] && s.xs[k] <= L.gwX[j])) ++j;
    if (j > np) {
      raiseWallError(kMsgStationOutsideWater);
      return false;
    }
    const float sl = (L.gwY[j] - L.gwY[j - 1]) / (L.gwX[j] - L.gwX[j - 1]);
    s.water[k] = sl * s.xs[k] + (L.gwY[j] - sl * L.gwX[j]);
  }
  return true;
}

// Level of the slip surface at each station into zs: the profile
// (ResultSets.profileX / profileY) interpolated at the station, measured
// from the mirrored foot point (yt) by its distance and angle there. A station outside the profile is
// kMsgStationOutsideProfile and the error state; false then.
bool slipSurfaceAtStations(StripWork& s) {
  const ResultSetsRecord& R = ResultSets;
  const float pi = GeometryConstants.pi;
  for (int k = 1; k <= kStations; ++k) {
    bool found = false;
    float ys = 0.0f;
    for (int m = s.n; m >= 2; --m) {
      if (R.profileX[m] <= s.xs[k] && s.xs[k] <= R.profileX[m - 1]) {
        ys = interpolateLinear(R.profileY[m], R.profileY[m - 1], R.profileX[m], R.profileX[m - 1], s.xs[k]);
        found = true;
        break;
      }
    }
    if (!found) {
      raiseWallError(kMsgStationOutsideProfile);
      return false;
    }
    const float d = s.xs[k] - s.x1;
    const float L = std::sqrt(d * d + (ys - s.yt) * (ys - s.yt));
    const float c = L > 0.0f ? d / L : 0.0f;
    float theta = 0.0f;
    if (std::fabs(c) <= 0.9999f)
      theta = std::asin(c);
    else
      theta = c > 0.0f ? pi / 2.0f : -pi / 2.0f;
    s.zs[k] = s.yt - L * std::cos(theta);
  }
  return true;
}

// Soil weight and cohesion per station: the layer that holds the slip
// surface gives the coefficients (DIN 4085 Kpgh / Kpch / Kpph, or K0), its
// soil between slip surface and its upper boundary and every layer above
// add their weight parts to Hw / Vw, the cohesion its part to Hc / Vc. Keeps
// the surcharge coefficient and wall friction angle per station for the
// loads. Reads SoilLayers (phi, delta, c, unit weights, boundary inclination).
void soilAtStations(StripWork& s) {
  float betaStation = 0.0f;  // kept from the station before where no segment holds x
  for (int k = 1; k <= kStations; ++k) {
    if (s.zs[k] >= s.YB(0, k)) continue;
    int b = -1;
    for (int bb = s.layers - 1; bb >= 0; --bb)
      if (s.YB(bb, k) > s.zs[k]) {
        b = bb;
        break;
      }
    if (b < 0) continue;  // no layers
    // A slip-surface point below the lowest boundary counts in the lowest layer.
    const int layer = b + 1;
    const float phi = degreesToRadians(SoilLayers.parameters(layer, kSoilPhi));
    const float delta =
        degreesToRadians(SoilLayers.parameters(layer, s.method == kResistancePassive ? kSoilDela : kSoilDel0));
    inclinationAtStation(b, s.xs[k], betaStation);
    float kpch = 0.0f;
    computeCohesionCoefficient(s.method, s.standard, phi, delta, kFaceInclination, betaStation, kpch);
    computeSurchargeCoefficient(s.method, s.standard, phi, delta, kFaceInclination, betaStation, s.kpph[k]);
    s.deltaK[k] = delta;
    integrateLayerResistance(k, b, s.zs[k], s.YB(b, k), kStripFraction, s.h, s.water, s.method, s.standard, phi,
                             delta, kFaceInclination, betaStation, s.Hw, s.Vw);
    if (s.method == kResistancePassive) {
      const float cohesion = kpch * s.h * kStripFraction * SoilLayers.parameters(layer, kSoilC);
      s.Hc[k] = std::cos(delta) * cohesion;
      s.Vc[k] = std::sin(delta) * cohesion;
    }
    float betaAbove = betaStation;
    for (int l = b; l >= 1; --l) {
      const float phiL = degreesToRadians(SoilLayers.parameters(l, kSoilPhi));
      const float deltaL =
          degreesToRadians(SoilLayers.parameters(l, s.method == kResistancePassive ? kSoilDela : kSoilDel0));
      inclinationAtStation(l - 1, s.xs[k], betaAbove);
      integrateLayerResistance(k, l - 1, s.YB(l, k), s.YB(l - 1, k), kStripFraction, s.h, s.water, s.method,
                               s.standard, phiL, deltaL, kFaceInclination, betaAbove, s.Hw, s.Vw);
    }
  }
}

// Adds a ground load q (kN/m2, or kN/m for a line load) with factor f (0 for
// a variable load, 1 for a permanent one) to the load part Hq / Vq of
// station k, through the station's surcharge coefficient.
void addStationLoad(StripWork& s, int k, float q, float f) {
  if (s.method == kResistancePassive) {
    const float part = q * f * s.kpph[k] * s.h * kStripFraction;
    s.Hq[k] += std::cos(s.deltaK[k]) * part;
    s.Vq[k] += std::sin(s.deltaK[k]) * part;
  } else {
    s.Hq[k] += q * f * s.kpph[k] * kStripFraction;
  }
}

// Ground loads on the strips (LoadTables): permanent loads only, surface and
// line loads each while their switch in CalcOptions is on. A surface load
// counts in every strip it reaches, a line load in the strip that holds it.
void groundLoadsAtStations(StripWork& s) {
  if (CalcOptions.surfaceLoadsOn != kNo) {
    const int count = std::clamp(LoadTables.surfaceLoadCount, 0, kSurfaceLoadCapacity);
    for (int k = 1; k <= kStations; ++k) {
      const float xl = s.xs[k] - s.dx / 2.0f;
      const float xr = s.xs[k] + s.dx / 2.0f;
      for (int j = 1; j <= count; ++j) {
        float q = 0.0f;
        if (!surfaceLoadInStrip(j, xl, xr, q)) continue;
        addStationLoad(s, k, q, LoadTables.surfaceLoadFlag[j] == kVariableLoad ? 0.0f : 1.0f);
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
        const float xl = s.xs[k] - s.dx / 2.0f;
        const float xr = s.xs[k] + s.dx / 2.0f;
        if (xl <= x && x < xr) {
          addStationLoad(s, k, p, LoadTables.lineLoadFlag[j] == kVariableLoad ? 0.0f : 1.0f);
          break;
        }
      }
    }
  }
}

// Adds up the strips into the resistance of the face and its pressure
// diagram (ResistanceFace: resistanceH / V in kN/m, times
// CalcParameters.resistanceFactorInEffect, point of action at the foot
// point's x and the level of the moment sum; ordinates kN/m2). The wedge
// mode puts each strip's level at its station, the face mode evenly up the
// front face built before.
void sumStrips(const StripWork& s, int mode) {
  ResistanceFaceRecord& F = ResistanceFace;
  const float e = CalcParameters.resistanceFactorInEffect;
  const float yF = F.frontFaceY[1];
  const float yL = F.frontFaceY[F.frontFaceCount];
  const float dz = (yL - yF) / 20.0f;
  float sumH = 0.0f, sumV = 0.0f, sumM = 0.0f;
  for (int j = 1; j <= kStations; ++j) {
    const float Hj = s.Hw[j] + s.Hc[j] + s.Hq[j];
    const float Vj = s.Vw[j] + s.Vc[j] + s.Vq[j];
    float zm = 0.0f, zc = 0.0f;
    if (mode == kResistanceModeWedge) {
      zm = (s.YB(0, j) + s.zs[j]) / 2.0f;
      zc = s.zs[j];
    } else {
      zm = yF + (static_cast<float>(j) - 0.5f) * dz;
      zc = yF + static_cast<float>(j - 1) * dz;
    }
    F.diagramLevel[j] = zm;
    F.diagramH[j] = Hj * (20.0f / s.h) * e;
    F.diagramV[j] = Vj * (20.0f / s.h) * e;
    sumH += Hj;
    sumV += Vj;
    sumM += s.Hc[j] * zc + (s.Hw[j] + s.Hq[j]) * zm;
  }
  const float ybar = sumH != 0.0f ? sumM / sumH : 0.0f;
  F.resistanceX = s.x1;
  F.resistanceH = sumH * e;
  F.resistanceV = sumV * e;
  F.resistanceLevel = s.y1 + s.yg1 - ybar;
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
  StripWork s;
  if (!placeStations(s)) return;
  if (!boundaryHeightsAtStations(s)) return;
  if (!waterLevelsAtStations(s)) return;
  if (!slipSurfaceAtStations(s)) return;

  const int choice = CalcOptions.earthResistance;
  s.method = (choice == kChoiceAtRest) ? kResistanceAtRest : kResistancePassive;
  s.standard = CalcOptions.earthPressureStandard;

  soilAtStations(s);
  groundLoadsAtStations(s);
  earthResistanceBuildFrontFace(s.x1, s.y1);
  sumStrips(s, mode);
}

void computeEarthResistance(const int& mode, const int& colour) {
  buildResistanceFaceProfile(mode, colour);
  if (ResultSets.faceStatus == kFaceValid) integrateEarthResistance(mode);
}
