#include "wall/self_weight.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/angle_units.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/element_catalogue.h"
#include "model/records/geometry_constants.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "wall/foundation_body.h"
#include "wall/layer_values.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"
#include "wall/wall_messages.h"

namespace {

float rowValue(int row, int column) { return WallElements.elementRows(row, column); }

// Weight (kN/m) and area (m2/m) of one slice of row r (1/100 of its height).
float sliceWeight(int r) {
  const float n = rowValue(r, kRowElementCount);
  return n * (rowValue(r, kRowWeight) / 100.0f / 100.0f +
              rowValue(r, kRowVoidVolume) / 100.0f / 1000.0f * WallElements.fillUnitWeight);
}

void clearResults(JointGeometry& out) { out = JointGeometry{}; }

// The step (m, along the bed, towards the earth) from the centre line of row
// r to that of row r + 1 (r below the top row), as the outline draws the
// rows (model/outline/wall_outline.cpp); ND is the number of double rows,
// sigma +1 with the back as inclination face, -1 with the front, a0 the
// foundation top's inclination (rad). Reads WallElements.elementRows (cm)
// and rowSectionAngle (rad); writes nothing.
// Back face: the rows line up on the earth side, row r + 1 set back by row
// r's own height times tan(theta - a0); a double row reaches one width
// further to the earth than the single row above it.
// Front face: the rows line up on the air side, row r + 1 set back by its
// own height times tan(theta - a0) over row r; a double row reaches two
// widths from the air side, so its centre lies one width in, a single row's
// half a width.
float rowCentreStep(int r, int ND, float sigma, float a0) {
  const float b = rowValue(r, kRowWidth), bNext = rowValue(r + 1, kRowWidth);
  if (sigma < 0.0f) {
    const float hNext = rowValue(r + 1, kRowHeight) / 100.0f;
    const float setBack = hNext * std::tan(WallElements.rowSectionAngle[r + 1] - a0);
    if (r < ND) return setBack + (bNext - b) / 100.0f;
    if (r == ND) return setBack + (bNext / 200.0f - b / 100.0f);
    return setBack + sigma * (b - bNext) / 200.0f;
  }
  const float setBack = rowValue(r, kRowHeight) / 100.0f * std::tan(WallElements.rowSectionAngle[r] - a0);
  if (r < ND) return setBack;  // double row on double row: the same earth side
  if (r == ND) return setBack + -sigma * bNext / 200.0f;
  return setBack + sigma * (b - bNext) / 200.0f;
}

// Foundation part at or above the cut level (situation 1 only): the body
// the outline draws (foundation_body.h), its weight at its centroid. An
// outline without the four foundation corners keeps the nominal rectangle of
// width and height at the middle of the base.
void addFoundation(int situation, float cutLevel, JointGeometry& out, float& area) {
  out.foundationWeight = 0.0f;
  out.foundationLeverX = 0.0f;
  if (situation != 1) return;
  const int i1 = RunIndices.runFirstFoundation;
  if (i1 < 2 || i1 > kOutlineCopyCapacity) return;
  if (!(cutLevel < JointWorkArrays.runY[i1 - 1])) return;
  const FoundationBody body = outlineFoundationAbove(cutLevel);
  float bodyArea = body.area;
  out.foundationLeverX = body.centroidX;
  if (!body.drawn) {
    const int i2 = std::clamp(RunIndices.runLastFoundation, 1, kOutlineCopyCapacity);
    const float y1 = JointWorkArrays.runY[i1];
    const float hfFull = WallElements.foundationHeight / 100.0f;
    float hf = hfFull;
    if (cutLevel > kWholeWall && cutLevel > y1 && y1 + hfFull > cutLevel) hf = y1 + hfFull - cutLevel;
    bodyArea = hf * WallElements.foundationWidth / 100.0f;
    out.foundationLeverX = (JointWorkArrays.runX[i1] + JointWorkArrays.runX[i2]) / 2.0f;
  }
  out.foundationWeight = WallModel.foundationUnitWeight * bodyArea;
  area += bodyArea;
}

void noiseWallGeometry(int situation, float cutLevel, JointGeometry& out) {
  const int e = std::clamp(WallModel.selectedElement, 1, kCatalogueCapacity);
  const int rows = std::max(0, std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity) - (situation == 3 ? 1 : 0));
  const float n = ElementCatalogue.elementCount[e];
  const float rowWeight =
      n * (ElementCatalogue.elementWeight[e] / 100.0f +
           ElementCatalogue.elementVoidVolume[e] * WallElements.fillUnitWeight / 1000.0f);
  const float rowArea = ElementCatalogue.elementHeight[e] / 100.0f * (ElementCatalogue.elementWidth[e] / 100.0f);
  float weight = 0.0f;
  float area = 0.0f;
  for (int r = 1; r <= rows; ++r) {
    weight += rowWeight;
    area += rowArea;
  }
  out.verticalWeight = weight;
  out.verticalLeverX = WallElements.referenceX - WallElements.elementOffset / 100.0f;
  addFoundation(situation, cutLevel, out, area);
  out.totalWeight = weight + out.foundationWeight;
  out.wallArea = area;
}

}  // namespace

void computeJointGeometry(const int& situation, const float& cutLevel, JointGeometry& out) {
  clearResults(out);
  if (WallModel.wallType == kWallTypeNoise) {
    noiseWallGeometry(situation, cutLevel, out);
    return;
  }
  const bool lomavera = WallModel.wallType == kWallTypeLomavera;
  const int NR = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  const int ND = std::clamp(WallModel.doubleElementRows, 0, kElementRowCapacity);
  const float a0 = degreesToRadians(WallElements.foundationTopInclination);
  const float nx = std::sin(a0), ny = std::cos(a0);   // wall axis
  const float ux = std::cos(a0), uy = -std::sin(a0);  // bed direction
  const float sigma = WallModel.inclinationFace == kInclinationBack    ? 1.0f
                      : WallModel.inclinationFace == kInclinationFront ? -1.0f
                                                                       : 0.0f;
  const float e = WallElements.elementOffset;
  const int i1 = std::clamp(RunIndices.runFirstFoundation, 1, kOutlineCopyCapacity);
  const float x1 = JointWorkArrays.runX[i1];
  const float y1 = JointWorkArrays.runY[i1];

  float area = 0.0f;
  if (situation == 3 && NR < 2) return;  // all results 0
  if (NR < 1) {
    addFoundation(situation, cutLevel, out, area);
    out.totalWeight = out.foundationWeight;
    out.wallArea = area;
    return;
  }

  // Start point on the centre line of the first row, and the x limit of the overhang test.
  int r0 = 1;
  float px = 0.0f, py = 0.0f, xLimit = x1;
  const float b1 = rowValue(1, kRowWidth);
  if (situation == 3) {
    r0 = 2;
    const float b2 = rowValue(2, kRowWidth);
    const float shift = ND > 1 ? b2 / 100.0f : b2 / 200.0f;
    px = x1 - shift * ux;
    py = y1 - shift * uy;
    xLimit = std::min(x1, x1 + b2 / 100.0f * ny);
  } else if (situation == 2) {
    const float shift = ND > 0 ? b1 / 100.0f : b1 / 200.0f;
    px = x1 - shift * ux;
    py = y1 - shift * uy;
    const float c = ND > 0 ? b1 / 100.0f : 0.0f;
    xLimit = std::min(x1, x1 + c * ny);
  } else {
    px = WallElements.referenceX - e / 100.0f * ux;
    py = WallElements.referenceY - e / 100.0f * uy;
    if (ND > 0) {
      px = px + b1 / 200.0f * ux;
      py = py + b1 / 200.0f * uy;
    }
    const float c = ND > 0 ? b1 / 100.0f : 0.0f;
    xLimit = std::min(x1, x1 + (b1 / 200.0f - e / 100.0f + c) * ny);
  }

  // A slice whose top lies within kSliceOnCut below the cut level lies on
  // it and counts (the joint level and the slices' tops are sums of their
  // own, rounded differently at every elevation).
  constexpr float kSliceOnCut = ties::kSameHeight;  // m, well below a slice's height
  // Sums of the slices. The slices are walked from the start point (x0, y0)
  // by their offsets (ox, oy) from it, and the moments are taken about it in
  // double: a walk of some hundred steps on absolute coordinates, or sums of
  // absolute coordinates times weights, would round the lever arms by
  // millimetres on a site some hundred metres from the datum.
  const float x0 = px, y0 = py;
  const float limit = xLimit - x0;
  const bool cut = cutLevel > kWholeWall;
  const float cutOffset = cutLevel - y0;
  float ox = 0.0f, oy = 0.0f;
  float weight = 0.0f, vertical = 0.0f, horizontal = 0.0f, alongBed = 0.0f, alongSin2 = 0.0f;
  double verticalMoment = 0.0, horizontalMoment = 0.0, alongSin2X = 0.0, alongYLever = 0.0;
  bool overhanging = false;

  for (int r = r0; r <= NR; ++r) {
    const float hm = rowValue(r, kRowHeight) / 100.0f;
    const float h = hm / 100.0f;
    float w = sliceWeight(r);
    float a = rowValue(r, kRowWidth) / 100.0f * h;
    if (r <= ND) {
      w = w * 2.0f;
      a = a * 2.0f;
    }
    const float theta = WallElements.rowSectionAngle[r];
    const float s = std::sin(theta), c = std::cos(theta);
    const float c2 = c * c, s2 = s * s, sc = s * c;
    for (int k = 1; k <= 100; ++k) {
      ox = ox + h * nx;
      oy = oy + h * ny;
      if (lomavera && !overhanging && ox > limit) {
        overhanging = true;
        WallModel.firstOverhangRow = r;
        if (r <= ND) {
          raiseWallError(kMsgOverhangInDoubleRow);
          return;
        }
      }
      if (cut && oy < cutOffset - kSliceOnCut) continue;
      weight += w;
      area += a;
      if (!overhanging) {
        vertical += w;
        verticalMoment += static_cast<double>(ox) * w;
      } else {
        vertical += w * c2;
        verticalMoment += static_cast<double>(ox) * (w * c2);
        horizontal += w * sc;
        horizontalMoment += static_cast<double>(oy) * (w * sc);
        alongBed += w * s;
        alongSin2 += w * s2;
        alongSin2X += static_cast<double>(ox) * (w * s2);
        alongYLever += static_cast<double>(oy) * (w * sc);
      }
    }
    const float shift = r < NR ? rowCentreStep(r, ND, sigma, a0) : hm * std::tan(theta - a0);
    ox = ox + shift * ux;
    oy = oy + shift * uy;
  }

  addFoundation(situation, cutLevel, out, area);
  out.verticalWeight = vertical;
  out.verticalLeverX = vertical != 0.0f ? static_cast<float>(x0 + verticalMoment / vertical) : 0.0f;
  if (lomavera) {
    out.overhangHorizontal = horizontal;
    out.overhangLeverY = horizontal != 0.0f ? static_cast<float>(y0 + horizontalMoment / horizontal) : 0.0f;
    out.overhangAlongBed = alongBed;
    if (alongBed != 0.0f) {
      out.alongBedLeverX = static_cast<float>(x0 + alongSin2X / alongSin2);
      out.alongBedLeverY = static_cast<float>(-y0 + alongYLever / -horizontal);
    }
  }
  out.totalWeight = weight + out.foundationWeight;
  out.wallArea = area;
}

float meanWallInclination() {
  const int n = std::clamp(WallModel.inclinationSectionCount, 1, kInclinationSectionCapacity);
  if (n == 1) return degreesToRadians(WallElements.sectionAngle[1]);
  float weighted = 0.0f, heights = 0.0f;
  for (int k = 1; k <= n; ++k) {
    const float top = k < n ? WallElements.sectionElevation[k + 1] : GroundPoints.outlineY[1];
    const float hk = top - WallElements.sectionElevation[k];
    weighted += WallElements.sectionAngle[k] * hk;
    heights += hk;
  }
  return heights != 0.0f ? degreesToRadians(weighted / heights) : degreesToRadians(WallElements.sectionAngle[1]);
}

namespace {

// Which layer holds point Q at the foot of a type-2 wall: the first one whose
// bottom boundary passes at or below Q. Below every layer: the lowest one;
// no layers at all: 0.
int layerAtBasePoint(float qx, float qy) {
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int i = 1; i <= layers; ++i) {
    const int count = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
    for (int k = 2; k <= count; ++k) {
      const float xa = SoilLayers.boundaryX(i, k - 1), xb = SoilLayers.boundaryX(i, k);
      if (!(xa <= qx && qx <= xb)) continue;
      const float y = interpolateLinear(SoilLayers.boundaryY(i, k - 1), SoilLayers.boundaryY(i, k), xa, xb, qx);
      if (y <= qy) return i;
    }
  }
  return layers;
}

}  // namespace

void computeWallWeight(const int& situation) {
  const float pi = GeometryConstants.pi;
  const int NR = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  const int ND = std::clamp(WallModel.doubleElementRows, 0, kElementRowCapacity);
  const float a0 = degreesToRadians(WallElements.foundationTopInclination);
  const float betaM = meanWallInclination();

  // Rise of every row along the vertical (the top row without its set-back).
  auto rise = [&](int r) {
    const float hm = rowValue(r, kRowHeight) / 100.0f;
    if (r == NR) return hm * std::cos(a0);
    return hm * std::cos(a0) - hm * std::tan(WallElements.rowSectionAngle[r] - a0) * std::sin(a0);
  };

  JointGeometry g;
  computeJointGeometry(situation, kWholeWall, g);
  if (ProgramControl.programState == kStateError) return;

  WallForceSumsRecord& S = WallForceSums;
  SetResultsRecord& set = RunResults.set[ResultSets.currentSet];
  S.sumH += g.overhangHorizontal;
  S.sumHy += static_cast<double>(g.overhangLeverY) * g.overhangHorizontal;
  set.overhangHorizontalForce = g.overhangHorizontal;
  S.sumV += g.verticalWeight;
  S.sumVx += static_cast<double>(g.verticalLeverX) * g.verticalWeight;

  // The whole foundation, as heavy as the body its outline draws, at its
  // centroid.
  if (situation == 1) {
    S.sumV += g.foundationWeight;
    S.sumVx += g.foundationWeight * static_cast<double>(g.foundationLeverX);
  }

  if (WallModel.wallType == kWallTypeLomavera) {
    const int j = WallModel.firstOverhangRow;
    float span = 0.0f;
    if (j < 1 || NR < 1) {
      ResultSets.overhangPressure = 0.0f;
    } else {
      span = rise(NR);
      for (int k = std::max(j, 1); k <= NR - 1; ++k) span += rise(k);
      ResultSets.overhangPressure = span != 0.0f ? g.overhangAlongBed * std::cos(betaM) / span : 0.0f;
    }

    // Failure-plane angle at the wall base (vertical wall back, level ground).
    const float ux = std::cos(a0), uy = -std::sin(a0);
    const float e = WallElements.elementOffset;
    const float b1 = rowValue(1, kRowWidth);
    float qx = WallElements.referenceX + (b1 / 200.0f - e / 100.0f) * ux;
    float qy = WallElements.referenceY + (b1 / 200.0f - e / 100.0f) * uy;
    if (ND > 0) {
      qx = qx + b1 / 200.0f * ux;
      qy = qy + b1 / 200.0f * uy;
    }
    const int L = layerAtBasePoint(qx, qy);
    float thetaA = pi / 4.0f;
    if (L >= 1) {
      const float phi = layers::phi(L - 1);
      const float t = std::tan(phi);
      if (t > 0.0f) {
        const float c = t + 1.0f / t;
        const float d = std::tan(layers::deltaA(L - 1));
        thetaA = phi + std::atan((std::sqrt(t * c * (d / t + 1.0f)) - t) / (1.0f + c * d));
      }
    }
    ResultSets.baseFailurePlaneAngle = thetaA * CalcParameters.failurePlaneFactor;

    const float sinB = std::sin(betaM);
    if (ResultSets.baseFailurePlaneAngle > pi / 2.0f - betaM) {
      const float divisor = span * std::tan(betaM);
      ResultSets.overhangPressureSteep = divisor != 0.0f ? g.overhangAlongBed * sinB / divisor : 0.0f;
    } else {
      ResultSets.overhangPressureSteep = 0.0f;
      S.sumV += g.overhangAlongBed * sinB;
      S.sumVx += static_cast<double>(g.alongBedLeverX) * (g.overhangAlongBed * sinB);
    }
  } else {
    ResultSets.overhangPressure = 0.0f;
    ResultSets.overhangPressureSteep = 0.0f;
  }

  if (situation == 1 || situation == 2) {
    set.wallWeightTotal = g.totalWeight;
    set.wallAreaTotal = g.wallArea;
    if (S.sumV > 0.0f) {
      const int i1 = std::clamp(RunIndices.runFirstFoundation, 1, kOutlineCopyCapacity);
      const int i2 = std::clamp(RunIndices.runLastFoundation, 1, kOutlineCopyCapacity);
      set.weightResultantX = static_cast<float>(S.sumVx / S.sumV);
      set.weightResultantY = interpolateLinear(JointWorkArrays.runY[i1], JointWorkArrays.runY[i2],
                                               JointWorkArrays.runX[i1], JointWorkArrays.runX[i2],
                                               set.weightResultantX);
    }
  }
}
