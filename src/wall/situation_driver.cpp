#include "wall/situation_driver.h"

#include <algorithm>
#include <cmath>

#include "draw/drawing_steps.h"
#include "draw/world_window.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/intersections.h"
#include "model/geometry/segment_tables.h"
#include "model/messages/finite_results.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/shell_state.h"
#include "model/records/wall.h"
#include "wall/beyond_wedge_loads.h"
#include "wall/earth_pressure.h"
#include "wall/front_resistance.h"
#include "wall/groundwater.h"
#include "wall/joint_tables.h"
#include "wall/line_rows_spread.h"
#include "wall/load_share_tally.h"
#include "wall/steep_ground_loads.h"
#include "wall/minimum_pressure_loads.h"
#include "wall/pressure_messages.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/kept_task_outline.h"
#include "wall/records/resultant_results.h"
#include "wall/records/run_indices.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/trial_wedge_floor.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"
#include "wall/records/whole_wall_loads.h"
#include "wall/resultants.h"
#include "wall/run_drawing.h"
#include "wall/row_joint_thrust.h"
#include "wall/run_input.h"
#include "wall/self_weight.h"
#include "wall/step_soil.h"
#include "wall/surcharge_loads.h"
#include "wall/trial_wedge_floor.h"
#include "wall/wall_frame.h"

namespace {

constexpr int kSituationDriverNoEarthResistance = 1;

bool failed() { return ProgramControl.programState == kStateError; }

void draw(int a, int b, int c) {
  const int window = kCalcViewWindow, option = 0;
  if (CalcOptions.showCalculation == 1) selectGraphicsWindow(window, option);
  drawCalculationState(a, b, c);
}

struct Pauser {
  int control;
  void operator()() const { finishDrawingStep(UiState.stepOption, control); }
};

void keepTaskOutline() {
  KeptTaskOutlineRecord& kept = KeptTaskOutline;
  kept.pointCount = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  kept.firstWallPoint = WallModel.firstWallPoint;
  kept.lastWallPoint = WallModel.lastWallPoint;
  for (int i = 1; i <= kept.pointCount; ++i) {
    kept.x[i] = GroundPoints.outlineX[i];
    kept.y[i] = GroundPoints.outlineY[i];
  }
}

void restoreTaskOutline() {
  const KeptTaskOutlineRecord& kept = KeptTaskOutline;
  for (int i = 1; i <= kept.pointCount; ++i) {
    GroundPoints.outlineX[i] = kept.x[i];
    GroundPoints.outlineY[i] = kept.y[i];
    JointWorkArrays.runX[i] = kept.x[i];
    JointWorkArrays.runY[i] = kept.y[i];
  }
  WallModel.outlineCount = kept.pointCount;
  WallModel.firstWallPoint = kept.firstWallPoint;
  WallModel.lastWallPoint = kept.lastWallPoint;
  RunIndices.runPointCount = kept.pointCount;
  RunIndices.runFirstFoundation = kept.firstWallPoint;
  RunIndices.runLastFoundation = kept.lastWallPoint;
}

// Situations 2 and 3 of walls of types 1 and 2: the foundation is left out
// (situation 3 also the lowest element row), points f - d + 1 .. l + d - 1
// dropped with d = 2 or 4.
void reduceOutline(int situation) {
  const KeptTaskOutlineRecord& kept = KeptTaskOutline;
  const int d = situation == 2 ? 2 : 4;
  const int n = kept.pointCount, f = kept.firstWallPoint, l = kept.lastWallPoint;
  int count = 0;
  for (int i = 1; i <= f - d && i <= n; ++i) {
    ++count;
    GroundPoints.outlineX[count] = kept.x[i];
    GroundPoints.outlineY[count] = kept.y[i];
  }
  for (int i = l + d; i <= n; ++i) {
    ++count;
    GroundPoints.outlineX[count] = kept.x[i];
    GroundPoints.outlineY[count] = kept.y[i];
  }
  JointWorkArraysRecord& J = JointWorkArrays;
  for (int i = 1; i <= count; ++i) {
    J.runX[i] = GroundPoints.outlineX[i];
    J.runY[i] = GroundPoints.outlineY[i];
  }
  WallModel.outlineCount = count;
  WallModel.firstWallPoint = f - d;
  WallModel.lastWallPoint = f - d + 1;
  RunIndices.runPointCount = count;
  RunIndices.runFirstFoundation = f - d;
  RunIndices.runLastFoundation = f - d + 1;
}

// Removes a run-outline point that repeats the one before it exactly.
void removeDuplicatePoints() {
  RunIndicesRecord& I = RunIndices;
  JointWorkArraysRecord& J = JointWorkArrays;
  bool again = true;
  while (again) {
    again = false;
    const int n = std::clamp(I.runPointCount, 0, kOutlineCopyCapacity - 1);
    for (int i = 2; i <= n; ++i) {
      if (!(J.runX[i] == J.runX[i - 1] && J.runY[i] == J.runY[i - 1])) continue;
      for (int k = i; k <= n; ++k) {  // the closing slot n + 1 moves down too
        J.runX[k] = J.runX[k + 1];
        J.runY[k] = J.runY[k + 1];
      }
      I.runPointCount = n - 1;
      if (I.runFirstFoundation > i) --I.runFirstFoundation;
      if (I.runLastFoundation > i) --I.runLastFoundation;
      again = true;
      break;
    }
  }
}

// Every pass begins with empty force sums and work slots.
void clearPassState(int& K, int& L) {
  SegmentTables = SegmentTablesRecord{};
  clearWallForceSums();
  StepSoilLoads.set[std::clamp(ResultSets.currentSet, 1, kResultSetCount)].stepLoadCount = 0;
  clearLoadSlots();
  TrialWedgeFloor = TrialWedgeFloorRecord{};
  BaseJointWork.firstPassFlag = 0;
  BaseJointWork.waterReachesWall = 0;
  BaseJointWork.highestPointIndex = 0;
  K = 0;
  L = 0;
  if (CalcOptions.lineLoadsOn == kNo) RunIndices.lineLoadCount = 0;
  if (CalcOptions.surfaceLoadsOn == kNo) RunIndices.stripLoadCount = 0;
}

void storeFigureOutline() {
  const KeptTaskOutlineRecord& kept = KeptTaskOutline;
  ResultSetsRecord& R = ResultSets;
  for (int i = 1; i <= kept.pointCount; ++i) {
    R.figureOutlineX[i] = kept.x[i];
    R.figureOutlineY[i] = kept.y[i];
  }
  R.figureOutlineCount = kept.pointCount;
  R.figureOutlineFirst = kept.firstWallPoint;
  R.figureOutlineLast = kept.lastWallPoint;
}

void storeFigureRunOutline() {
  RunIndicesRecord& I = RunIndices;
  const int n = std::clamp(I.runPointCount, 0, kOutlineCopyCapacity);
  for (int i = 1; i <= n; ++i) {
    JointDiagramWork.figureX[i] = JointWorkArrays.runX[i];
    JointDiagramWork.figureY[i] = JointWorkArrays.runY[i];
    JointDiagramWork.figurePointKind[i] = I.pointKind[i];
    JointDiagramWork.figureWallFriction[i] = WallForceSums.pointWallFriction[i];
  }
  I.figurePointCount = I.runPointCount;
  I.figureFirstFoundation = I.runFirstFoundation;
  I.figureLastFoundation = I.runLastFoundation;
}

// The slip surface that the earth resistance of result set s just built, kept
// with that set for the earth-pressure figures.
void keepSlipSurface(int s) {
  const ResultSetsRecord& R = ResultSets;
  ResistanceSlipSurfaceRecord& kept = ResultSets.resistanceSlipSurface[std::clamp(s, 1, kResultSetCount)];
  kept = ResistanceSlipSurfaceRecord{};
  kept.count = std::clamp(R.profileCount, 0, kFaceProfileCapacity);
  kept.status = R.faceStatus;
  for (int j = 1; j <= kept.count; ++j) {
    kept.x[j] = R.profileX[j];
    kept.y[j] = R.profileY[j];
  }
}

// The soil in front of the wall. The face cells of ResultSets are shared with
// the bearing-capacity check, so they are restored afterwards; the wall check
// keeps the profile for itself, the latest one and one for each result set
// that gets a resistance.
bool frontResistance(int situation, const Pauser& pause) {
  const int target = situation == 2 ? 3 : ResultSets.currentSet;
  if (CalcOptions.earthResistance == kSituationDriverNoEarthResistance) {
    RunResults.set[std::clamp(target, 1, kResultSetCount)].resistanceForceH = 0.0f;
    RunResults.set[std::clamp(target, 1, kResultSetCount)].resistanceForceV = 0.0f;
    ResultSets.resistanceSlipSurface[std::clamp(target, 1, kResultSetCount)] = ResistanceSlipSurfaceRecord{};
    return true;
  }
  ResultSetsRecord& R = ResultSets;
  const int keptCount = std::clamp(R.profileCount, 0, kFaceProfileCapacity);
  const int keptStatus = R.faceStatus;
  Arr<float, 0, kFaceProfileCapacity> keptX{}, keptY{};
  for (int j = 0; j <= keptCount; ++j) {
    keptX[j] = R.profileX[j];
    keptY[j] = R.profileY[j];
  }
  draw(1, kViewEarthResistance, 2);
  const int own = R.currentSet;
  R.currentSet = target;
  computeFrontEarthResistance();
  const bool ok = !failed();
  if (ok) drawEarthResistanceArrow();
  R.currentSet = own;
  const int n = std::clamp(R.profileCount, 0, kFaceProfileCapacity);
  for (int j = 0; j <= n; ++j) {
    R.wallProfileX[j] = R.profileX[j];
    R.wallProfileY[j] = R.profileY[j];
  }
  R.wallProfileCount = n;
  keepSlipSurface(target);
  R.profileCount = keptCount;
  R.faceStatus = keptStatus;
  for (int j = 1; j <= keptCount; ++j) {
    R.profileX[j] = keptX[j];
    R.profileY[j] = keptY[j];
  }
  if (!ok) return false;
  pause();
  return true;
}

// The height of the outline between the first and the last wall point at x
// (segments k, k + 1 with X(k) >= x >= X(k + 1)); false when none holds x.
bool baseHeightAt(float x, float& y) {
  const int f = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  const int l = std::clamp(WallModel.lastWallPoint, 1, kOutlineCapacity);
  for (int k = f; k < l; ++k) {
    const float xa = GroundPoints.outlineX[k], xb = GroundPoints.outlineX[k + 1];
    if (!(xa >= x && x >= xb)) continue;
    const float ya = GroundPoints.outlineY[k], yb = GroundPoints.outlineY[k + 1];
    y = xa == xb ? ya : ya + (yb - ya) / (xb - xa) * (x - xa);
    return true;
  }
  return false;
}

// The inclination of the base line from the first to the last wall point
// (radians), positive where the base rises towards the toe.
float baseInclination() {
  const int f = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  const int l = std::clamp(WallModel.lastWallPoint, 1, kOutlineCapacity);
  const float x1 = GroundPoints.outlineX[f], y1 = GroundPoints.outlineY[f];
  const float x2 = GroundPoints.outlineX[l], y2 = GroundPoints.outlineY[l];
  return std::atan((y2 - y1) / (x1 - x2));
}

}  // namespace

void adjustIterationFactor(const int& setIndex, int& mobilisationRepeat) {
  const int s = std::clamp(std::abs(setIndex), 1, kResultSetCount);
  const SetResultsRecord& rec = RunResults.set[s];
  const float factor = PartialFactors.wallResistanceFactor != 0.0f ? PartialFactors.wallResistanceFactor : 1.0f;
  const float x = rec.resistanceForceX, y = rec.resistanceForceY;
  const float h = rec.resistanceForceH / factor;
  const float v = rec.resistanceForceV / factor;
  mobilisationRepeat = 0;
  if (CalcOptions.earthResistance == kSituationDriverNoEarthResistance || h == 0.0f) return;
  WallForceSumsRecord& S = WallForceSums;
  const float d = S.sumH - h;
  const int cs = ResultSets.currentSet;
  // The resistance is a reaction to the force along the base towards the air
  // side (T = H cos a - V sin a; on a level base the horizontal force): it
  // takes at most that force and never pushes, so its share falls in
  // proportion where it is larger, and to nothing where T does not point to
  // the air side. The comparison is the bearing check's.
  // A base of no width (no outline yet) counts as level.
  const float inclination = baseInclination();
  const float alpha = std::isfinite(inclination) ? inclination : 0.0f;
  const float t = S.sumH * std::cos(alpha) - S.sumV * std::sin(alpha);
  const float r = h * std::cos(alpha) + v * std::sin(alpha);
  const float excess = t - r;
  if (excess < 0.0f && std::fabs(excess) > 0.001f && cs <= 2) {
    const float run = t > 0.0f ? CalcParameters.earthResistanceFactorRun / (r / t) - 0.005f : 0.0f;
    CalcParameters.earthResistanceFactorRun = std::max(run, 0.0f);
    EarthPressureWork.setResistanceFactor[std::clamp(cs, 1, kResultSetCount)] = CalcParameters.earthResistanceFactorRun;
    mobilisationRepeat = 1;
  }
  S.sumH = d;
  S.sumHy -= static_cast<double>(y) * h;
  S.sumVx -= static_cast<double>(x) * v;
  S.sumV -= v;
}

void summariseSituation(int& gapFlag) {
  const int cs = std::clamp(ResultSets.currentSet, 1, kResultSetCount);
  SetResultsRecord& set = RunResults.set[cs];
  const float H = set.baseResultantH, V = set.baseResultantV;
  LoadResultant.loadResultantX = set.baseResultantX;
  LoadResultant.loadResultantY = set.baseResultantY;
  LoadResultant.loadResultantH = H;
  LoadResultant.loadResultantV = V;
  const int f = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  const int l = std::clamp(WallModel.lastWallPoint, 1, kOutlineCapacity);
  const float x1 = GroundPoints.outlineX[f], y1 = GroundPoints.outlineY[f];
  const float x2 = GroundPoints.outlineX[l], y2 = GroundPoints.outlineY[l];
  // The base and the resultant's point measured from the base's first point
  // (with what the set's point lost to rounding): the lever to the edges
  // and the effective width depend only on the wall, not on where it lies.
  Arr<float, 1, kOutlineCapacity> baseX{}, baseY{};
  for (int k = f; k <= l; ++k) {
    baseX[k] = static_cast<float>(static_cast<double>(GroundPoints.outlineX[k]) - x1);
    baseY[k] = static_cast<float>(static_cast<double>(GroundPoints.outlineY[k]) - y1);
  }
  float xr = static_cast<float>(static_cast<double>(set.baseResultantX) - x1 + set.baseResultantRoundingX);
  float yr = static_cast<float>(static_cast<double>(set.baseResultantY) - y1 + set.baseResultantRoundingY);
  // The point of action moves along the resultant's line onto the wall's outline.
  if (H != 0.0f && moveOntoPolylineAlt(xr, yr, V / H, f, l, polyline(baseX, baseY), xr, yr)) {
    LoadResultant.loadResultantX = static_cast<float>(static_cast<double>(x1) + xr);
    LoadResultant.loadResultantY = static_cast<float>(static_cast<double>(y1) + yr);
  }
  const float ex = baseX[l], ey = baseY[l];  // the base's last point
  const float d1 = std::sqrt(xr * xr + yr * yr);
  const float d2 = std::sqrt((xr - ex) * (xr - ex) + (yr - ey) * (yr - ey));
  const float effective = 2.0f * std::min(d1, d2);
  const float b = std::sqrt(ex * ex + ey * ey);
  const float xm = ex / 2.0f;
  const float e = (b - effective) / 2.0f;
  const float s = xr > xm ? -1.0f : 1.0f;
  const float alpha = baseInclination();
  const float beta = std::atan(H / V);
  const float R = std::sqrt(H * H + V * V);
  const float N = R * std::cos(beta - alpha);
  const float T = R * std::sin(beta - alpha);
  const float pm = V / effective;

  float xA = x2, yA = y2, sA = 0.0f, tA = 0.0f;
  float xB = x1, yB = y1, sB = 0.0f, tB = 0.0f;
  if (b / 6.0f > e) {
    const float k = 6.0f * s * e / b;
    sA = (1.0f + k) * N / b;
    tA = (1.0f + k) * T / b;
    sB = (1.0f - k) * N / b;
    tB = (1.0f - k) * T / b;
    gapFlag = 0;
  } else {
    const float c = 3.0f * (b / 2.0f - e);
    const float smax = 2.0f * N / c;
    const float tmax = 2.0f * T / c;
    if (xm > xr) {
      sA = smax;
      tA = tmax;
      xB = x2 + c;
      if (!baseHeightAt(xB, yB)) yB = y2;
    } else {
      sB = smax;
      tB = tmax;
      xA = x1 - c;
      if (!baseHeightAt(xA, yA)) yA = y1;
    }
    gapFlag = 1;
  }
  float hA = tA, vA = sA, hB = tB, vB = sB;
  if (alpha != 0.0f) {
    const float mA = std::sqrt(sA * sA + tA * tA);
    const float mB = std::sqrt(sB * sB + tB * tB);
    hA = mA * std::sin(beta);
    vA = mA * std::cos(beta);
    hB = mB * std::sin(beta);
    vB = mB * std::cos(beta);
  }
  auto& p = set.basePressure;
  p[1] = xA;
  p[2] = yA;
  p[3] = hA;
  p[4] = vA;
  p[5] = sA;
  p[6] = xB;
  p[7] = yB;
  p[8] = hB;
  p[9] = vB;
  p[10] = sB;
  p[11] = pm;
}

namespace {

// What the steps of one situation's check share.
struct SituationRun {
  int situation = 1;
  int type = 0;                // WallModel.wallType
  bool wallBackSteps = false;  // the situation walks the wall back (earth pressure, joints)
  Pauser pause{0};
  // The pass's two warning counters of the earth pressure; the soil on the
  // steps counts into the first.
  int warnings1 = 0, warnings2 = 0;
};

// Situations 2 and 3 of a retaining or Lomavera wall check a joint above
// the foundation: their outline leaves the foundation out.
bool checksJointAboveFoundation(const SituationRun& r) {
  return (r.type == kWallTypeRetaining || r.type == kWallTypeLomavera) && (r.situation == 2 || r.situation == 3);
}

// The result set of the situation and variant (ResultSets.currentSet) and
// the variant flag of the run (RunIndices): set 2p - 1 for variant 0
// (permanent loads only), 2p for variant 1.
void selectResultSet(int situation, int variant) {
  if (variant == 0) {
    RunIndices.variantFlag = 2;
    ResultSets.currentSet = 2 * situation - 1;
  } else if (variant == 1) {
    RunIndices.variantFlag = 1;
    ResultSets.currentSet = 2 * situation;
  }
}

// A pass starts from the task data, on the outline of the situation
// (the figures keep the task outline), with the ground-model segments, the
// factored loads and the wall's weight.
void startPass(SituationRun& r) {
  CalcOptions.showCalculation = 1;
  prepareSituationInput();
  clearPassState(r.warnings1, r.warnings2);
  storeFigureOutline();
  if (checksJointAboveFoundation(r)) reduceOutline(r.situation);
  removeDuplicatePoints();
  computeLayerBoundarySegments();
  computeWaterLineSegments();
  applyLoadFactors();
  draw(1, kViewOutline, 2);
  computeWallWeight(r.situation);
}

// Whether the water stands below both ends of the foundation (the run
// outline's first and last foundation points): then it does not reach the
// wall (BaseJointWork.waterReachesWall 2).
void noteWaterBelowFoundation() {
  const int f = std::clamp(RunIndices.runFirstFoundation, 1, kOutlineCopyCapacity);
  const int l = std::clamp(RunIndices.runLastFoundation, 1, kOutlineCopyCapacity);
  float yA = 0.0f, yB = 0.0f;
  int sf = 0, sl = 0;
  float wf = 0.0f, wl = 0.0f;
  evaluateWaterLinesAt(JointWorkArrays.runX[f], wf, yB, sf);
  evaluateWaterLinesAt(JointWorkArrays.runX[l], wl, yA, sl);
  const bool foundF = wf < 1e8f, foundL = wl < 1e8f;
  if (foundF && foundL && JointWorkArrays.runY[f] > wf && JointWorkArrays.runY[l] > wl)
    BaseJointWork.waterReachesWall = 2;
}

// Joint tables, groundwater crossings and the soil on the wall steps
// (computed with the show-calculation switch off), each while nothing failed.
void prepareWallBack(SituationRun& r) {
  prepareJointTables();
  if (!failed()) insertGroundwaterIntersections();
  if (!failed()) {
    noteWaterBelowFoundation();
    CalcOptions.showCalculation = 0;
    computeStepSoilLoads(r.warnings1);
    CalcOptions.showCalculation = 1;
  }
}

// Whether the pass spreads its line and strip loads with the wedges of a
// first earth-pressure pass: when it has a load, not for table rows that
// are 0 in this variant (a variable load without the variable loads, a load
// of 0), which would leave the second pass other angles to start from.
bool loadsSpreadByWedges() {
  return RunIndices.lineLoadCount + RunIndices.stripLoadCount != 0 && CalcParameters.activeShare != 0.0f;
}

// The second earth-pressure pass. Where steps whose wedges end at the wall
// under a row took no share of a load whose range covers them, the pass
// runs again from the records as they stood before it, each such load
// spread over the steps of its range that take surface loads
// (load_share_tally.h); in situation 1 the whole wall's diagram keeps the
// spread ordinates, which the joints above the foundation take as they
// are. Tallied only where the pass spreads its loads itself.
// Then the run's horizontal earth pressure is held against the largest
// planar trial wedge through its lowest point of the wall back
// (trial_wedge_floor.h): where it falls short, the pass runs once more
// from the same start with every step force raised by one factor, so that
// its resultant reaches the wedge's. The factor keeps the diagram's shape
// and its point of application: the wedge gives a force but no
// distribution, and a load the steps lost acts lower on the wall than
// the load's own pressure would (it lies far behind), so raising the
// diagram as it stands puts the raised force no lower than the load's
// pressure would, on the safe side for overturning; the joint resultants,
// the force sums, the step tables and the diagrams all come from the
// raised steps.
void secondPassAndItsFloor(SituationRun& r) {
  const bool tally = loadsSpreadByWedges() && WedgeWork.loadsOfWholeWall == 0;
  TrialWedgeFloor.thrustRaise = 0.0f;
  const SecondPassStartPtr start = keepSecondPassStart(r.warnings1, r.warnings2);
  computeEarthPressure(r.situation, r.warnings1, r.warnings2);
  if (failed()) return;
  LoadShareFactors factors{};
  bool steepRaise = false;
  if (tally) {
    factors = loadShareFactors();
    raiseLoadsOnSteepGround(factors);
    steepRaise = raisedOnSteepGround(factors);
    raiseLoadsBeyondWedges(factors);
  }
  if (r.situation == 1) noteWholeWallRaise(steepRaise);
  if (tally && factors.any) {
    restoreSecondPassStart(*start, r.warnings1, r.warnings2);
    applyLoadShareFactors(factors);
    if (r.situation == 1) keepWholeWallLoads();
    computeEarthPressure(r.situation, r.warnings1, r.warnings2);
    if (failed()) return;
  }
  // A noise barrier is held to the wedge too: the soil behind it reaches
  // the foundation's top, and a load close behind the foundation is carried
  // by that soil as behind a retaining wall (a line load of 60 kN/m 0.2 m
  // behind the noise barrier made of beispiel's wall, phi 30: 25.50 kN/m
  // against a wedge of 37.27). Its panels stand above the ground: a joint's
  // run has no back in the soil and no wedge.
  const float raise = trialWedgeRaise();
  if (!(raise > 0.0f)) return;
  restoreSecondPassStart(*start, r.warnings1, r.warnings2);
  if (tally && factors.any) {
    applyLoadShareFactors(factors);
    if (r.situation == 1) keepWholeWallLoads();
  }
  TrialWedgeFloor.thrustRaise = raise;
  computeEarthPressure(r.situation, r.warnings1, r.warnings2);
  TrialWedgeFloor.thrustRaise = 0.0f;
}

// The second pass with its floor, and the warning 3508 where a load whose
// line reached the wall above its top was taken by no trial wedge.
void secondEarthPressurePass(SituationRun& r) {
  secondPassAndItsFloor(r);
  // A load whose line reached the wall above its top was applied in part
  // by the steps; the trial wedge through the run's point takes it whole
  // where one was found. Elsewhere the warning says so.
  if (!failed() && TrialWedgeFloor.loadAboveTop == 1 && !(TrialWedgeFloor.wedgeAngle > 0.0f))
    reportMessage(kMsgLoadSpreadAboveTop);
}

// Earth pressure on the wall back: the line loads of the run, the first
// pass where loads need it, the second pass and the resultant forces, each
// with its drawing and pause. The whole wall keeps its loads' ranges and
// ordinates; a joint above the foundation takes them (the pressure a load
// puts on the wall back above a joint does not depend on where the wall is
// cut for the check), but for a load the whole wall raised to the plane
// from the heel through it on steep ground (wholeWallRaisedOnSteepGround):
// that raise belongs to the heel's wedge, and the joint spreads and raises
// its loads itself. Line loads whose ranges overlap spread together
// (spreadOverlappingLinesTogether) before the diagram is kept or taken.
// False when one of them failed.
bool earthPressureOnWallBack(SituationRun& r) {
  if (r.situation == 1) forgetWholeWallLoads();
  BaseJointWork.firstPassFlag = 1;
  applyLineLoads();
  if (failed()) return false;
  draw(3, kViewEarthPressure, 2);
  if (loadsSpreadByWedges()) {
    computeEarthPressure(r.situation, r.warnings1, r.warnings2);
    if (failed()) {
      r.pause();
      return false;
    }
    reduceLoadOrdinates();
    spreadOverlappingLinesTogether();
    if (CalcParameters.minimumEarthPressureOn == kYes) setMinimumPressureShares();
    if (r.situation == 1) keepWholeWallLoads();
    if (checksJointAboveFoundation(r) && !wholeWallRaisedOnSteepGround()) takeWholeWallLoads();
  }
  BaseJointWork.firstPassFlag = 0;
  draw(3, kViewOutline, 1);
  secondEarthPressurePass(r);
  if (ProgramControl.programState != kStateWedgeWarning) r.pause();
  if (failed()) return false;
  draw(3, kViewOutline, 1);
  computeResultantForces(CalcParameters.earthPressureStripWidth);
  r.pause();
  return !failed();
}

// Water pressure on the wall, left out of the sets without variable loads
// when the water factor exceeds the permanent one (PartialFactors), and on a
// noise barrier outside situation 1. The groundwater switch is put back
// afterwards. False when it failed.
bool waterPressureOnWall(const SituationRun& r) {
  const int cs = ResultSets.currentSet;
  const bool waterLeftOut =
      PartialFactors.brgWaterFactor > PartialFactors.brgPermanentFactor && (cs == 1 || cs == 3 || cs == 5);
  if (!(!waterLeftOut && CalcOptions.groundwaterOn == kYes && (r.type != kWallTypeNoise || r.situation == 1)))
    return true;
  const int switchBefore = CalcOptions.groundwaterOn;
  draw(3, kViewWaterPressure, 2);
  computeWaterPressure(r.situation);
  CalcOptions.groundwaterOn = switchBefore;
  if (failed()) return false;
  r.pause();
  return true;
}

// One pass of the situation's stages, from the task data to the point loads
// and wind on the wall. False when a stage failed (the state word is 1).
bool runPass(SituationRun& r) {
  startPass(r);
  if (!failed() && r.wallBackSteps) prepareWallBack(r);
  // A pause to look at the drawing (not after warnings).
  if (ProgramControl.programState != kStateWarnings) r.pause();
  if (failed()) return false;
  // The earth resistance in front of the wall.
  if ((r.situation == 1 || r.situation == 2) && !frontResistance(r.situation, r.pause)) return false;
  // The outline as the run uses it, for the figures.
  storeFigureRunOutline();
  if (r.wallBackSteps && !earthPressureOnWallBack(r)) return false;
  if (!waterPressureOnWall(r)) return false;
  addWallPointAndWindLoads(r.situation);
  return true;
}

// Situation 1: the earth resistance may have to be reduced
// (adjustIterationFactor). True while the pass is to be run again; at the
// bound of repeats kMsgMobilisationBound with the factor reached.
bool repeatForMobilisation(int& repeats) {
  int repeat = 0;
  adjustIterationFactor(ResultSets.currentSet, repeat);
  if (repeat != 1) return false;
  if (++repeats < kMobilisationRepeatLimit) return true;
  reportMessageIntReal(kMsgMobilisationBound, repeats, CalcParameters.earthResistanceFactorRun);
  return false;
}

// The foundation joint: its resultant, and in situation 1 the base
// pressures (RunResults of the current set). Neither may leave a value that
// is not a number (a base of width 0 divides by 0): kFiniteWallBase.
void checkFoundationJoint(const SituationRun& r) {
  // The loads on the wall in the resultant, for the report to list.
  SetResultsRecord& own = RunResults.set[std::clamp(ResultSets.currentSet, 1, kResultSetCount)];
  own.groundLoadsOnWallV = WallForceSums.groundLoadsOnWallV;
  own.wallPointLoadH = WallForceSums.pointLoadsH;
  own.wallPointLoadV = WallForceSums.pointLoadsV;
  own.windLoadH = WallForceSums.windLoadsH;
  draw(3, kViewBaseResultant, 0);
  computeBaseResultant(r.situation);
  const SetResultsRecord& set = RunResults.set[std::clamp(ResultSets.currentSet, 1, kResultSetCount)];
  const float joint[] = {set.baseResultantX, set.baseResultantY, set.baseResultantH, set.baseResultantV};
  if (!failed() && LMV_REQUIRE_FINITE(joint, 4, kFiniteWallBase, "resultant of the foundation joint")) {
    r.pause();
    if (r.situation == 1) {
      int gap = 0;
      summariseSituation(gap);
      LMV_REQUIRE_FINITE(set.basePressure.data(), 11, kFiniteWallBase, "base pressures");
    }
  }
}

}  // namespace

void checkWallForSituation(const int& situation, const int& variant, const int& pauseControl) {
  // The check works relative to the wall's reference point (wall/wall_frame.h).
  const WallFrameScope frame;
  selectResultSet(situation, variant);
  SituationRun run;
  run.situation = situation;
  run.type = WallModel.wallType;
  run.wallBackSteps = run.type == kWallTypeRetaining || run.type == kWallTypeLomavera || situation == 1;
  run.pause = Pauser{pauseControl};
  keepTaskOutline();
  // Situations 2 and 3 check the joints above the foundation and above the
  // lowest row. A wall without element rows (a new task before its rows are
  // entered) has no such joint, a wall of one row none above that row: the
  // reduced outline would keep no wall back, and the forces of an empty
  // outline are no result (0/0). The set stays empty and the call ends.
  if (checksJointAboveFoundation(run)) {
    const int d = situation == 2 ? 2 : 4;
    if (KeptTaskOutline.firstWallPoint - d < 2) return;
  }
  // Nor has a noise barrier of one row a panel above its lowest row, or one
  // without rows a panel at all: nothing rests on that joint (its resultant
  // was 0/0, and error 4632 refused the run).
  if (run.type == kWallTypeNoise && situation >= 2 && WallModel.elementRowCount < situation - 1) return;

  // Each pass of situation 1 mobilises the earth resistance from the task's
  // factor: the pass with the variable loads must not start from the factor
  // that the pass without them lowered (its set would then differ from the
  // same loads computed as permanent ones). Situation 2 goes on with the
  // factor situation 1 ended with.
  if (situation == 1) CalcParameters.earthResistanceFactorRun = CalcParameters.earthResistanceFactor;

  int repeats = 0;
  bool ok = runPass(run);
  while (ok && situation == 1 && repeatForMobilisation(repeats)) ok = runPass(run);
  if (ok) checkFoundationJoint(run);
  // The joint between rows 1 and 2 is the base of situation 3: its
  // resultant is the point of the lower runs' line of thrust there.
  if (ok && situation == 3 && checksJointAboveFoundation(run) && !failed()) takeRowJointIntoThrustLines(variant);
  // The task outline back as the call found it.
  restoreTaskOutline();
}
