// The joint resultant at the foot of a wall-back step: everything that acts
// on the wall above the joint, combined force by force into one line of
// action, and where that line crosses the joint.
#include "wall/joint_resultants.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/combine_segments.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/intersections.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/load_tables.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"
#include "wall/layer_values.h"
#include "wall/pressure_messages.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"
#include "wall/self_weight.h"
#include "wall/wall_messages.h"

namespace {

constexpr float kJointResultantsWaterUnitWeight = 10.0f;
constexpr int kThrustColour = 4;
constexpr float kNoWater = -1e10f;
// The least joint force the strip table shows (two decimals), kN/m.
constexpr float kLeastShownJointForce = 0.005f;


// A running resultant: its components H and V and one point its line of
// action passes through.
struct Resultant {
  float x = 0.0f, y = 0.0f, H = 0.0f, V = 0.0f;

  // Adds the force (fh, fv) acting through (px, py): the new point is the
  // crossing of the two lines (mode 0), or the combined line at height y
  // (mode 2).
  void add(float px, float py, float fh, float fv, int mode = 0, float atY = 0.0f) {
    float nx = 0.0f, ny = atY, dX = 0.0f, dY = 0.0f;
    combineSegmentsIntoLine(x, y, H, V, px, py, fh, fv, mode, nx, ny, dX, dY);
    x = nx;
    y = ny;
    H = dX;
    V = dY;
  }
};

int taskPointCount() { return std::clamp(WallModel.outlineCount, 1, kOutlineCapacity); }
float gx(int k) { return GroundPoints.outlineX[k]; }
float gy(int k) { return GroundPoints.outlineY[k]; }

// The crossing of the horizontal line at level y with task outline segment
// (k, k + 1); the outline is closed by point N + 1.
bool horizontalCrossing(int k, float y, float& xs) {
  float x0 = 0.0f, ys = 0.0f;
  int flag = 0;
  const float m = 0.0f;
  intersectLineWithSegmentAlt(x0, y, m, gx(k), gy(k), gx(k + 1), gy(k + 1), xs, ys, flag);
  return flag == 1;
}

// Highest level of the task outline above x, over every outline segment
// that spans x whichever way it runs (the ring is closed by point N + 1).
// `found` says whether any segment spans x, since 0 is a valid level.
bool outlineTopAt(float x, float& height) {
  const int n = taskPointCount();
  bool found = false;
  for (int k = 2; k <= n + 1; ++k) {
    const float xa = gx(k - 1), xb = gx(k);
    if (!((xa <= x && x <= xb) || (xb <= x && x <= xa))) continue;
    const float y = xa == xb ? std::max(gy(k - 1), gy(k)) : gy(k - 1) + (gy(k) - gy(k - 1)) / (xb - xa) * (x - xa);
    if (!found || y > height) height = y;
    found = true;
  }
  return found;
}

// Height of the groundwater table at x from the last segment that holds it.
bool waterTableAt(float x, float& level) {
  const int n = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints);
  bool found = false;
  for (int k = 2; k <= n; ++k) {
    const float xa = WaterLines.gwX[k - 1], xb = WaterLines.gwX[k];
    if (!(xa <= x && x <= xb)) continue;
    level = xa == xb ? WaterLines.gwY[k] : WaterLines.gwY[k - 1] + (WaterLines.gwY[k] - WaterLines.gwY[k - 1]) / (xb - xa) * (x - xa);
    found = true;
  }
  return found;
}

// Water on one face piece from the previous face point to (x, y); the sign
// is +1 for the back face (pressing towards the front) and -1 for the front.
void addFaceWater(float px, float py, float x, float y, int crossing, float sign, float& carriedLevel,
                  Arr<float, 1, 4>& sums) {
  const float xm = (px + x) / 2.0f;
  const float ym = (py + y) / 2.0f;
  const EarthPressureWorkRecord& E = EarthPressureWork;
  float w = carriedLevel;
  const bool haveCrossing = E.crossingCount >= crossing;
  // Between the face's crossing with the water line and the wall the water
  // stands at the crossing's level: behind the back face's crossing (at or
  // left of it) and before the front face's (at or right of it), as the
  // water on the outline takes it; beyond that the water line's own level.
  const bool beyondCrossing = sign > 0.0f ? E.crossingX[crossing] < xm : xm < E.crossingX[crossing];
  if (!haveCrossing || beyondCrossing) {
    float level = 0.0f;
    if (waterTableAt(xm, level)) w = level;
  } else {
    w = E.crossingY[crossing];
  }
  carriedLevel = w;
  if (!(ym < w)) return;
  const float ddx = x - px, ddy = y - py;
  const float l = std::sqrt(ddx * ddx + ddy * ddy);
  const float P = (w - ym) * kJointResultantsWaterUnitWeight * l;
  const float phiF = ddy != 0.0f ? std::atan(ddx / ddy) : 0.0f;
  const float H = sign * P * std::cos(phiF);
  const float V = ddy != 0.0f ? -sign * P * std::sin(phiF) : 0.0f;
  sums[1] += xm * V;
  sums[2] += ym * H;
  sums[3] += H;
  sums[4] += V;
}

// The water resultant of one face into R, when it has a horizontal part.
void addWaterResultant(Resultant& R, const Arr<float, 1, 4>& sums, float fallbackX) {
  if (!(std::fabs(sums[3]) >= 0.00001f)) return;
  const float x = sums[4] != 0.0f ? sums[1] / sums[4] : fallbackX;
  const float y = sums[2] / sums[3];
  R.add(x, y, sums[3], sums[4]);
}

// The joint of a step: its back and front points (m), where horizontals at
// the step's middle level, moved off it by dy / 500 (back) and dy / 1000
// (front), cross the task outline; its middle and its level.
struct Joint {
  float yb = 0.0f, yf = 0.0f;  // levels of the back and front points
  float xb = 0.0f, xf = 0.0f;  // 0 where the horizontal meets no outline segment
  bool haveBack = false, haveFront = false;
  float mid = 0.0f;  // middle between back and front point
  float z = 0.0f;    // level of the joint (the front point's)
};

// A new pass starts with both water face points (WedgeWork) at point 1 of
// the task outline: the carried earth-pressure point and water levels start
// afresh.
void startPassIfNew() {
  WedgeWorkRecord& w = WedgeWork;
  if (w.backWaterX == gx(1) && w.backWaterY == gy(1) && w.frontWaterX == gx(1) && w.frontWaterY == gy(1)) {
    w.carriedEarthX = 0.0f;
    w.carriedEarthY = 0.0f;
    w.carriedBackLevel = kNoWater;
    w.carriedFrontLevel = kNoWater;
  }
}

// The joint of the step at level y with height dy (m; dy < 0 going down),
// both points kept below the outline's highest point.
Joint findJoint(float y, float dy) {
  const int N = taskPointCount();
  Joint j;
  float ymax = 0.0f;
  for (int k = 1; k <= N; ++k) ymax = std::max(ymax, gy(k));
  j.yb = y + dy / 2.0f - dy / 500.0f;
  if (j.yb > ymax) j.yb = ymax - std::fabs(dy / 500.0f);
  j.yf = y + dy / 2.0f - dy / 1000.0f;
  if (j.yf > ymax) j.yf = ymax - std::fabs(dy / 1000.0f);
  for (int k = 1; k <= N && !j.haveBack; ++k) j.haveBack = horizontalCrossing(k, j.yb, j.xb);
  for (int k = N; k >= 1 && !j.haveFront; --k) j.haveFront = horizontalCrossing(k, j.yf, j.xf);
  if (!j.haveBack) j.xb = 0.0f;
  if (!j.haveFront) j.xf = 0.0f;
  j.mid = (j.xb + j.xf) / 2.0f;
  j.z = j.yf;
  return j;
}

// The wall above the joint at level z in the situation (computeJointGeometry):
// its weight and the horizontal part of its overhanging slices start the
// resultant; the part of an overhanging dry-stacked wall carried along the
// beds (when the base's failure plane leaves room for it, ResultSets) and
// the foundation's weight (at its centroid's x, taken at the joint level) join it.
Resultant wallAboveJoint(int situation, float z) {
  const WedgeWorkRecord& w = WedgeWork;
  const RunIndicesRecord& I = RunIndices;
  const JointWorkArraysRecord& J = JointWorkArrays;
  JointGeometry g{};
  computeJointGeometry(situation, z, g);
  Resultant R;
  R.x = g.verticalLeverX;
  R.y = g.overhangLeverY;
  R.H = g.overhangHorizontal;
  R.V = g.verticalWeight;
  if (WallModel.wallType == kWallTypeLomavera &&
      ResultSets.baseFailurePlaneAngle <= GeometryConstants.pi / 2.0f - w.meanInclination && g.overhangAlongBed != 0.0f)
    R.add(g.alongBedLeverX, g.alongBedLeverY, 0.0f, g.overhangAlongBed * w.meanInclinationSin);
  if (g.foundationWeight > 0.0f) {
    const int f = std::clamp(I.runFirstFoundation, 1, kOutlineCopyCapacity);
    R.add(g.foundationLeverX, J.runY[f], 0.0f, g.foundationWeight, 2, z);
  }
  return R;
}

// The earth pressure of the steps so far (WallForceSums), through the point
// of its moment sums; the point is carried in WedgeWork while a sum is 0.
void addEarthPressure(Resultant& R) {
  WedgeWorkRecord& w = WedgeWork;
  const WallForceSumsRecord& S = WallForceSums;
  if (S.earthSumV != 0.0f) w.carriedEarthX = static_cast<float>(S.earthSumXV / S.earthSumV);
  if (S.earthSumH != 0.0f) w.carriedEarthY = static_cast<float>(S.earthSumYH / S.earthSumH);
  R.add(w.carriedEarthX, w.carriedEarthY, S.earthSumH, S.earthSumV);
}

// x of the wall's front: the task outline's last wall point (m).
float wallFrontX() { return gx(std::clamp(WallModel.lastWallPoint, 1, kOutlineCapacity)); }

// Line loads of the run (JointWorkArrays) standing on the wall, for the
// steps at or below the ground height at the load. A load that the variant
// leaves out has the run value 0 and adds nothing. A load over no outline
// segment is kMsgLineLoadOverNoWall and the error state; false then.
bool addLineLoadsOnWall(Resultant& R, float y) {
  const JointWorkArraysRecord& J = JointWorkArrays;
  const float backTopX = J.runX[1];
  const float frontX = wallFrontX();
  const int count = std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity);
  for (int j = 1; j <= count; ++j) {
    const float xj = J.runLineX[j];
    const float pj = J.runLineLoad[j];
    if (pj == 0.0f || !(frontX <= xj && xj <= backTopX)) continue;
    float top = 0.0f;
    if (!outlineTopAt(xj, top)) {
      raiseWallError(kMsgLineLoadOverNoWall);
      return false;
    }
    if (y <= top) R.add(xj, top, 0.0f, pj);
  }
  return true;
}

// Strip loads of the run standing on the wall: their width on the wall times
// the mean ordinate over that width (kN/m), at its middle. A load over no
// outline segment is kMsgStripLoadOverNoWall and the error state; false then.
bool addStripLoadsOnWall(Resultant& R, float y) {
  const JointWorkArraysRecord& J = JointWorkArrays;
  const float frontX = wallFrontX();
  const int count = std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity);
  for (int j = 1; j <= count; ++j) {
    const float xa = J.runStripX(j, 1), xe = J.runStripX(j, 2);
    const float qa = J.runStripLoad(j, 1), qe = J.runStripLoad(j, 2);
    if ((qa == 0.0f && qe == 0.0f) || !(xe <= gx(1) && xe >= frontX)) continue;
    const float xs = std::max(xa, frontX);
    const float xm = (xs + xe) / 2.0f;
    float top = 0.0f;
    if (!outlineTopAt(xm, top)) {
      raiseWallError(kMsgStripLoadOverNoWall);
      return false;
    }
    const float qs = xe != xa ? qa + (qe - qa) / (xe - xa) * (xs - xa) : qa;
    const float mean = (qs + qe) / 2.0f;
    if (y <= top) R.add(xm, top, 0.0f, (xe - xs) * mean);
  }
  return true;
}

// Soil resting on the wall steps above level y, as the result set's list
// (StepSoilLoads) holds it.
void addStepSoil(Resultant& R, int set, float y) {
  const StepSoilLoadListRecord& soil = StepSoilLoads.set[set];
  const int soilCount = std::clamp(soil.stepLoadCount, 0, kStepLoadCapacity);
  for (int k = 1; k <= soilCount; ++k)
    if (y <= soil.stepLoadY[k]) R.add(soil.stepLoadX[k], soil.stepLoadY[k], 0.0f, soil.stepLoadForce[k]);
}

// Point loads on the wall above level y (LoadTables, their run values in
// JointWorkArrays), a variable one not in the variant without them.
void addWallPointLoads(Resultant& R, float y) {
  const RunIndicesRecord& I = RunIndices;
  const int count = std::clamp(I.wallLoadCount, 0, std::min(kRunWallLoadCapacity, kWallLoadCapacity));
  for (int j = 1; j <= count; ++j) {
    if (I.variantFlag == 2 && LoadTables.wallLoadFlag[j] == kVariableLoad) continue;
    if (y <= LoadTables.wallLoadY[j])
      R.add(LoadTables.wallLoadX[j], LoadTables.wallLoadY[j], JointWorkArrays.runWallLoads(j, 1),
            JointWorkArrays.runWallLoads(j, 2));
  }
}

// Situation 1 only: the resistance of the soil in front of the foundation,
// as frontResistance stored it for this result set (RunResults), against the
// wall; its vertical part only with the switch of CalcParameters.
void addFrontResistance(Resultant& R, int situation, int set, float y) {
  const SetResultsRecord& own = RunResults.set[set];
  if (CalcOptions.earthResistance > 1 && situation == 1 && y <= own.resistanceForceY && own.resistanceForceH != 0.0f)
    R.add(own.resistanceForceX, own.resistanceForceY, -own.resistanceForceH,
          CalcParameters.verticalEarthResistanceOn == kYes ? -own.resistanceForceV : 0.0f);
}

// Water on both faces above the joint: each face's piece down to the joint
// joins its sums in WedgeWork, each face's sums join the resultant, and the
// joint's points become the faces' points for the next step.
void addFaceWaterAboveJoint(Resultant& R, const Joint& j) {
  WedgeWorkRecord& w = WedgeWork;
  if (j.haveBack) addFaceWater(w.backWaterX, w.backWaterY, j.xb, j.yb, 1, 1.0f, w.carriedBackLevel, w.backWaterSums);
  if (j.haveFront)
    addFaceWater(w.frontWaterX, w.frontWaterY, j.xf, j.yf, 2, -1.0f, w.carriedFrontLevel, w.frontWaterSums);
  addWaterResultant(R, w.backWaterSums, j.xb);
  addWaterResultant(R, w.frontWaterSums, j.xf);
  if (j.haveBack) {
    w.backWaterX = j.xb;
    w.backWaterY = j.yb;
  }
  if (j.haveFront) {
    w.frontWaterX = j.xf;
    w.frontWaterY = j.yf;
  }
}

// The water under the joint at `level` (m) from its back point xb to its
// front point xf: the pressure 10 kN/m3 times the depth below the water
// line at each end, straight between them, and zero beyond the point where
// the water line crosses the joint, as the wall check's water on the
// outline takes it for the joint it cuts (groundwater.h). It presses the
// wall above upwards through the centroid of its diagram: a vertical force
// of minus its area (kN/m). Nothing where an end lies beyond the water
// lines (the water on the outline refuses that case) or the water does not
// reach the wall.
void addWaterUnderJoint(Resultant& R, const Joint& j, float level) {
  if (!j.haveBack || !j.haveFront || BaseJointWork.waterReachesWall == 2) return;
  float xa = j.xb, xe = j.xf;
  float wa = 0.0f, we = 0.0f, unused = 0.0f;
  int sa = 0, se = 0;
  evaluateWaterLinesAt(xa, wa, unused, sa);
  evaluateWaterLinesAt(xe, we, unused, se);
  if (sa == 1 || sa == 12 || se == 1 || se == 12) return;
  float pa = kJointResultantsWaterUnitWeight * (wa - level);
  float pe = kJointResultantsWaterUnitWeight * (we - level);
  if (!(pa > 0.0f) && !(pe > 0.0f)) return;
  // A joint wet at one end only: its dry part ends where the water line
  // crosses the joint's level.
  if (!(pa > 0.0f) || !(pe > 0.0f)) {
    float xs = 0.0f, ys = 0.0f;
    int flag = 0;
    int a1 = 1, b1 = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints), a2 = 1, b2 = 2;
    Arr<float, 1, 2> cx{}, cy{};
    cx[1] = xa;
    cx[2] = xe;
    cy[1] = cy[2] = level;
    intersectPolylines(a1, b1, polyline(WaterLines.gwX, WaterLines.gwY), a2, b2, polyline(cx, cy), xs, ys, flag);
    if (flag != 1) xs = xa + (xe - xa) * pa / (pa - pe);  // the crossing of the straight pressure line
    if (pa > 0.0f) {
      xe = xs;
      pe = 0.0f;
    } else {
      xa = xs;
      pa = 0.0f;
    }
  }
  const float width = std::fabs(xe - xa);
  const float U = width * (pa + pe) / 2.0f;
  if (!(U > 0.0f)) return;
  const float xc = xa + (xe - xa) * (pa + 2.0f * pe) / (3.0f * (pa + pe));
  R.add(xc, level, 0.0f, -U);
}

// Where the resultant crosses the joint at the step's middle level
// (WedgeWork.resultantJointX), with its components.
void storeJointCrossing(const Resultant& R, float y, float dy) {
  WedgeWorkRecord& w = WedgeWork;
  const float level = y + dy / 2.0f;
  if (std::fabs(R.H) > 0.00001f && R.V != 0.0f)
    w.resultantJointX = R.x + (level - R.y) / (R.V / R.H);
  else
    w.resultantJointX = R.x;
  w.jointResultantH = R.H;
  w.jointResultantV = R.V;
}

// The joint values with the recorded step (EarthPressureResults of the set):
// forces kN/m, the moment about the joint's middle kNm/m, levels and
// widths m.
void storeJointValues(const Resultant& R, const Joint& j, int set, int stepIndex) {
  const WedgeWorkRecord& w = WedgeWork;
  EarthPressureSetRecord& rec = EarthPressureResults.set[set];
  rec.jointH[stepIndex] = R.H;
  rec.jointV[stepIndex] = R.V;
  rec.jointMoment[stepIndex] = R.V * (j.mid - w.resultantJointX);
  rec.jointResultantX[stepIndex] = w.resultantJointX;
  rec.jointLevel[stepIndex] = j.z;
  rec.jointMidX[stepIndex] = j.mid;
  rec.jointWidth[stepIndex] = std::fabs(j.xf - j.xb);
}

// The line of thrust from WedgeWork's previous thrust point to the joint's
// crossing, which becomes the next one.
void drawThrustLine(float z) {
  WedgeWorkRecord& w = WedgeWork;
  drawRunLine(w.thrustX, w.thrustY, w.resultantJointX, z, kThrustColour);
  flushRunDrawing();
  w.thrustX = w.resultantJointX;
  w.thrustY = z;
}

}  // namespace

void computeJointResultant(const int& situation, const float& x, const float& y, const float& dx, const float& dy,
                           const int& stepIndex) {
  (void)x;  // the joint lies below the step's middle; its x comes from the outline
  (void)dx;
  const int set = std::clamp(ResultSets.currentSet, 1, kResultSetCount);
  startPassIfNew();
  const Joint joint = findJoint(y, dy);
  Resultant R = wallAboveJoint(situation, joint.z);
  addEarthPressure(R);
  if (CalcOptions.lineLoadsOn == kYes && !addLineLoadsOnWall(R, y)) return;
  if (CalcOptions.surfaceLoadsOn == kYes && !addStripLoadsOnWall(R, y)) return;
  addStepSoil(R, set, y);
  if (CalcOptions.wallLoadsOn != kNo) addWallPointLoads(R, y);
  addFrontResistance(R, situation, set, y);
  if (CalcOptions.groundwaterOn != kNo) {
    addFaceWaterAboveJoint(R, joint);
    addWaterUnderJoint(R, joint, y + dy / 2.0f);
  }
  storeJointCrossing(R, y, dy);
  if (stepIndex <= 0 || stepIndex > kStepCapacity) return;
  storeJointValues(R, joint, set, stepIndex);
  drawThrustLine(joint.z);
}

bool thrustLineCrossesJoint(int set, int step) {
  if (set < 1 || set > kResultSetCount || step < 1 || step > kStepCapacity) return false;
  const EarthPressureSetRecord& E = EarthPressureResults.set[set];
  return std::fabs(E.jointV[step]) >= kLeastShownJointForce && std::isfinite(E.jointResultantX[step]);
}
