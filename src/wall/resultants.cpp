/*
 * Sums the forces of a wall-check pass, finds where their resultant cuts the foundation joint, and
 * keeps the state of the foundation checks that a resultant off the base switches off.
 * computeResultantForces and addWallPointAndWindLoads only add to WallForceSums (H, V and the
 * moments V·x and H·y about the frame's origin), which is not cleared here. computeBaseResultant
 * then divides those moments by the forces and meets the line of action with the base.
 * SwitchedOffChecks holds the saved user switches and the cause that the query functions read
 * after the calculation.
 */
#include "wall/resultants.h"

#include <algorithm>
#include <cmath>

#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/intersections.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/element_catalogue.h"
#include "model/records/geometry_constants.h"
#include "model/records/load_tables.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/wall.h"
#include "wall/design_action_pass.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resultant_results.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"

namespace {

int resultantsDrawingColour(int k) { return ProgramControl.drawingColours.colour[k]; }
// Clamped to 1..kResultSetCount so that the per-set records below are always indexed within their
// arrays.
int resultantsCurrentSet() { return std::clamp(ResultSets.currentSet, 1, kResultSetCount); }
bool drawing() { return CalcOptions.showCalculation == 1; }
int runCount() { return std::clamp(RunIndices.runPointCount, 0, kOutlineCopyCapacity); }
int runIndex(int i) { return std::clamp(i, 1, kOutlineCopyCapacity); }

// Height of the selected catalogue element (m).
float elementHeight() {
  const int e = std::clamp(WallModel.selectedElement, 1, kCatalogueCapacity);
  return ElementCatalogue.elementHeight[e] / 100.0f;
}

// Draws a shaft 5 units long from the tip along (H, V), plus two barbs 0.4 long at ±pi/12 about
// theta. Theta is the angle of (H, V) when V > 0 and of (−H, −V) when V < 0; when V = 0 it is 0 or
// pi by the sign of H. Example: H 3 and V 4 give R 5, a shaft to tip + (3, 4), and theta = pi/2 −
// atan(0.75) ≈ 0.927 rad.
void drawArrow(float tipX, float tipY, float H, float V, int c) {
  if (!drawing()) return;
  const float R = std::sqrt(H * H + V * V);
  // A zero force has no direction, and returning here keeps 5·H/R from dividing by zero.
  if (R == 0.0f) return;
  movePenTo(tipX, tipY);
  drawLineTo(tipX + 5.0f * H / R, tipY + 5.0f * V / R, c);
  const float theta = V != 0.0f ? GeometryConstants.pi / 2.0f - std::atan(H / V) : (H > 0.0f ? 0.0f : GeometryConstants.pi);
  const float spread = GeometryConstants.pi / 12.0f;
  for (float a : {theta + spread, theta - spread}) {
    movePenTo(tipX, tipY);
    drawLineTo(tipX + 0.4f * std::cos(a), tipY + 0.4f * std::sin(a), c);
  }
  gfx::flushGraphics();
}

}  // namespace

void computeResultantForces(const float& scale) {
  RunIndicesRecord& I = RunIndices;
  JointWorkArraysRecord& J = JointWorkArrays;
  WallForceSumsRecord& S = WallForceSums;
  const int cs = resultantsCurrentSet();

  // Situation 1: back to the outline kept for the figures.
  if (cs == 1 || cs == 2) {
    I.runPointCount = std::clamp(I.figurePointCount, 0, kOutlineCopyCapacity);
    I.runFirstFoundation = I.figureFirstFoundation;
    I.runLastFoundation = I.figureLastFoundation;
    for (int i = 1; i <= I.runPointCount; ++i) {
      J.runX[i] = JointDiagramWork.figureX[i];
      J.runY[i] = JointDiagramWork.figureY[i];
    }
  }
  // This is at least 1 even when the run has no points, so J.runX[first] and the polyline range
  // 1..first are valid indices.
  const int first = std::clamp(I.runFirstFoundation, 1, std::max(1, runCount()));
  if (drawing()) {
    movePenTo(J.runX[1], J.runY[1]);
    for (int i = 2; i <= first; ++i) drawLineTo(J.runX[i], J.runY[i], resultantsDrawingColour(3));
  }

  const EarthPressureSetRecord& steps = EarthPressureResults.set[cs];
  const int n = std::clamp(steps.stepCount, 0, kStepCapacity);
  float fmax = 0.0f;
  for (int i = 1; i <= n; ++i) fmax = std::max(fmax, steps.stepForce[i]);
  // D scales the strips so that the largest step force maps to 3·scale; with no positive force D
  // is 0 and every strip is drawn flat. Example: fmax 20 kN/m and scale 0.1 give D 0.015.
  const float D = fmax != 0.0f ? 3.0f * scale / fmax : 0.0f;

  // The local sums hold this set's earth pressure alone and become its wall-back resultant, while
  // S also carries whatever the pass summed before.
  float sH = 0.0f, sV = 0.0f;
  double sVx = 0.0, sHy = 0.0;  // moments about the frame's origin
  for (int i = 1; i <= n; ++i) {
    const float x = steps.stepX[i], y = steps.stepY[i];
    const float dx = steps.stepDx[i], dy = steps.stepDy[i];
    const float F = steps.stepForce[i], w = steps.stepForceAngle[i];
    // F 10 kN/m at w 0.2 rad gives H 9.80 and V 1.99.
    const float H = F * std::cos(w);
    const float V = F * std::sin(w);
    S.sumH += H;
    S.sumV += V;
    S.sumVx += static_cast<double>(x) * V;
    S.sumHy += static_cast<double>(y) * H;
    sH += H;
    sV += V;
    sVx += static_cast<double>(x) * V;
    sHy += static_cast<double>(y) * H;
    if (drawing()) {
      const float psi = std::atan(dx / std::fabs(dy));
      const float len = std::sqrt(dx * dx + dy * dy);
      // The strip is offset along the force's direction w by k, which grows with F·D and shrinks
      // with the step length and with cos(w − psi); a zero-length step gets no width. Example: D
      // 0.015, F 20, a vertical step of length 2 (psi 0) and w 0 give k 0.15.
      const float k = len != 0.0f ? F * D / (std::cos(w - psi) * len) : 0.0f;
      const float ux = std::cos(w) * k, uy = std::sin(w) * k;
      const float px = x - dx / 2.0f, py = y - dy / 2.0f;
      const int c = resultantsDrawingColour(9);
      movePenTo(px, py);
      drawLineTo(px + ux, py + uy, c);
      drawLineTo(px + ux + dx, py + uy + dy, c);
      drawLineTo(px + dx, py + dy, c);
      drawLineTo(px, py, c);
    }
  }
  if (drawing()) gfx::flushGraphics();

  ResultantSetRecord& own = ResultantResults.set[cs];
  // Only with switch10 on is the point found; otherwise backResultantX/Y keep what they held,
  // while H and V below are written in every case.
  if (CalcOptions.switch10 == kYes) {
    float x0 = GroundPoints.outlineX[1], y0 = GroundPoints.outlineY[1];
    if (sH != 0.0f || sV != 0.0f) {
      // Each coordinate is a moment over its force, falling back to outline point 1 when that
      // force is zero. For example, ΣV 4 with ΣV·x 10 gives x0 2.5.
      x0 = sV != 0.0f ? static_cast<float>(sVx / sV) : GroundPoints.outlineX[1];
      y0 = sH != 0.0f ? static_cast<float>(sHy / sH) : GroundPoints.outlineY[1];
      // The point and slope sV/sH go with the run polyline's points 1..first (the wall back), and
      // the result is written back into x0, y0.
      moveOntoPolylineAlt(x0, y0, sV / sH, 1, first, polyline(J.runX, J.runY), x0, y0);
    }
    own.backResultantX = x0;
    own.backResultantY = y0;
  }
  own.backResultantH = sH;
  own.backResultantV = sV;
}

void addWallPointAndWindLoads(const int& situation) {
  WallForceSumsRecord& S = WallForceSums;
  const RunIndicesRecord& I = RunIndices;
  const JointWorkArraysRecord& J = JointWorkArrays;
  const LoadTablesRecord& T = LoadTables;
  const float variableWeight = variableLoadWeightOfPass();

  if (CalcOptions.wallLoadsOn != kNo) {
    // Loads outside the outline's x range are skipped. With no outline points, xmin stays above
    // xmax and every load is skipped.
    float xmin = 1e11f, xmax = -1e11f;
    const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
    for (int k = 1; k <= n; ++k) {
      xmin = std::min(xmin, GroundPoints.outlineX[k]);
      xmax = std::max(xmax, GroundPoints.outlineX[k]);
    }
    const int count = std::clamp(I.wallLoadCount, 0, std::min(kRunWallLoadCapacity, kWallLoadCapacity));
    for (int j = 1; j <= count; ++j) {
      const float x = T.wallLoadX[j], y = T.wallLoadY[j];
      if (!(xmin <= x && x <= xmax)) continue;
      if (T.wallLoadFlag[j] == kVariableLoad && I.variantFlag == 2) continue;
      // A variable load carries the pass's weight of the variable loads (1
      // but in the pass of the design actions), as the loads behind the wall.
      const float f = T.wallLoadFlag[j] == kVariableLoad ? variableWeight : 1.0f;
      // Column 1 is H and column 2 is V. Their moments use the load's table position, with the
      // same convention as the earth pressure, so the sums combine.
      const float H = J.runWallLoads(j, 1) * f, V = J.runWallLoads(j, 2) * f;
      S.sumVx += static_cast<double>(x) * V;
      S.sumV += V;
      S.sumH += H;
      S.sumHy += static_cast<double>(y) * H;
      S.pointLoadsH += H;
      S.pointLoadsV += V;
    }
  }

  if (windLoadsPresent() && CalcOptions.variableLoadsOn != kNo && WallModel.wallType == kWallTypeNoise &&
      I.variantFlag != 2) {
    // The top of the lowest element row: outline point 1's elevation plus the selected element's
    // height.
    const float yc = GroundPoints.outlineY[1] + elementHeight();
    const int count = std::clamp(I.windLoadCount, 0, std::min(kRunWindCapacity, kWindLoadCapacity));
    for (int j = 1; j <= count; ++j) {
      const float yo = T.windTopY[j];
      float yu = T.windBottomY[j];
      const float po = J.runWindUpper[j];
      float pu = J.runWindLower[j];
      // Situation 3 drops a band lying wholly below yc and cuts a band that straddles yc at yc,
      // interpolating the lower pressure. Example: yo 3, yu 1, po 2, pu 1 and yc 2 give pu 1.5 and
      // yu 2.
      if (situation == 3) {
        if (yc > yo && yc > yu) continue;
        if (yu < yc && yc <= yo) {
          pu = yo != yu ? po + (pu - po) / (yu - yo) * (yc - yo) : po;
          yu = yc;
        }
      }
      const float dy = yo - yu;
      // The pressure trapezoid is split into a rectangle of the smaller pressure acting at
      // mid-height and a triangle acting a third of the band from its larger end. Example: yo 3,
      // yu 2, po 2, pu 1.5 and weight 1 give 1.5 at 2.5 and 0.25 at 2.667. Wind adds no V.
      const float A = std::min(po, pu) * dy * variableWeight;
      S.sumH += A;
      S.sumHy += A * ((static_cast<double>(yo) + static_cast<double>(yu)) / 2.0);
      S.windLoadsH += A;
      if (po != pu) {
        const float Tr = std::fabs(po - pu) * dy / 2.0f * variableWeight;
        S.sumH += Tr;
        S.windLoadsH += Tr;
        S.sumHy += Tr * (po > pu ? static_cast<double>(yo) - dy / 3.0 : static_cast<double>(yu) + dy / 3.0);
      }
    }
  }
}

void computeBaseResultant(const int& situation) {
  WallForceSumsRecord& S = WallForceSums;
  const RunIndicesRecord& I = RunIndices;
  const JointWorkArraysRecord& J = JointWorkArrays;
  const int first = runIndex(I.runFirstFoundation);
  const int last = runIndex(I.runLastFoundation);
  const float x0 = static_cast<float>(S.sumVx / S.sumV);
  float y0 = 0.0f;
  // A zero H becomes 1e-8 so that the slope V/H stays finite, and the height is then taken at the
  // first foundation point.
  if (S.sumH == 0.0f) {
    S.sumH = 1e-8f;
    y0 = J.runY[first];
  } else {
    y0 = static_cast<float>(S.sumHy / S.sumH);
  }

  // The base polyline, from the first to the last foundation point.
  BaseLineWorkRecord& B = BaseLineWork;
  B.count = 0;
  for (int i = first; i <= last && B.count < kOutlineCopyCapacity; ++i) {
    ++B.count;
    B.x[B.count] = J.runX[i];
    B.y[B.count] = J.runY[i];
  }
  int a = 1, b = B.count;
  float xs = kNoIntersection, ys = kNoIntersection;
  int flag = 0;
  // The line of action's slope is a ratio of forces, so it is met with the
  // Alt routines: the plain ones take any slope within 1e-4 of their
  // vertical mark (1.5707963) as a vertical line, and a joint whose V/H came
  // out at 1.57074 had its resultant put straight below the sums' point.
  const float m = S.sumV / S.sumH;
  if (B.count >= 2) intersectLineWithPolylineAlt(x0, y0, m, a, b, polyline(B.x, B.y), xs, ys, flag);

  const float xFirst = J.runX[first], yFirst = J.runY[first];
  const float xLast = J.runX[last], yLast = J.runY[last];
  if (flag != 1) {
    // No crossing with the base itself: the crossing with the straight line
    // through the base's ends, so that a point beyond the base is a real
    // point (the summary and the report read it).
    int f2 = 0;
    intersectLineWithSegmentAlt(x0, y0, m, xFirst, yFirst, xLast, yLast, xs, ys, f2);
    // A coordinate of size 1e8 or more, or NaN, counts as no crossing, and the sums' point on the
    // line of action is kept.
    if (!(std::fabs(xs) < 1e8f && std::fabs(ys) < 1e8f)) {
      xs = x0;
      ys = y0;
    }
  }
  float px = xs, py = ys;
  bool inside = true;
  if (situation == 1) {
    // Inside requires a crossing with the base polyline whose x lies between xLast and xFirst,
    // with xLast taken as the lower bound.
    inside = flag == 1 && xLast <= xs && xs <= xFirst;
  } else {
    // Situations 2 and 3 slide the point along the line of action to level yr: px = xs + (yr −
    // ys)·H/V. Example: xs 2, ys 0, yr 0.5, H 10 and V 40 give px 2.125. Here inside stays true.
    float yr = yFirst;
    if (WallModel.wallType == kWallTypeNoise) {
      yr = J.runY[1];
      if (situation == 3) yr += elementHeight();
    }
    px = xs + (yr - ys) * S.sumH / S.sumV;
    py = yr;
  }
  drawArrow(px, py, S.sumH, S.sumV, resultantsDrawingColour(7));

  LoadResultant.loadResultantX = px;
  LoadResultant.loadResultantY = py;
  LoadResultant.loadResultantH = S.sumH;
  LoadResultant.loadResultantV = S.sumV;
  const int cs = resultantsCurrentSet();
  SetResultsRecord& set = RunResults.set[cs];
  set.baseResultantX = px;
  set.baseResultantY = py;
  set.baseResultantH = S.sumH;
  set.baseResultantV = S.sumV;
  // Worked in the wall frame, the point is exact as it stands.
  set.baseResultantRoundingX = 0.0f;
  set.baseResultantRoundingY = 0.0f;
  ResultantResults.set[cs].baseResultantInside = inside ? 1 : 0;

  if (situation == 1 && !inside) {
    reportMessage(kMsgResultantBeyondBase);
    turnOffFoundationChecks(kMsgResultantBeyondBase);
  }
}

void turnOffFoundationChecks(int message) {
  SwitchedOffChecksRecord& K = SwitchedOffChecks;
  // Only the first message is kept.
  if (K.turnedOff != 1) K.message = message;
  K.turnedOff = 1;
  // The switches are saved once, so a second call cannot store the kNo values written below over
  // the user's switches.
  if (K.saved != 1) {
    K.saved = 1;
    K.bearingCheckOn = CalcOptions.bearingCheckOn;
    K.slidingCheckOn = CalcOptions.slidingCheckOn;
    K.overturningCheckOn = CalcOptions.overturningCheckOn;
    K.settlementCheckOn = CalcOptions.settlementCheckOn;
  }
  CalcOptions.bearingCheckOn = kNo;
  CalcOptions.slidingCheckOn = kNo;
  CalcOptions.overturningCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  // A resultant beyond the base in the wall check leaves base sliding on:
  // it is computed from the base's forces. The other messages come from a
  // bearing check that could not put the load on the base at all.
  K.slidingKept = message == kMsgResultantBeyondBase && K.message == kMsgResultantBeyondBase &&
                          K.slidingCheckOn == kYes
                      ? 1
                      : 0;
  // slidingKept is 1 only when this message and the first are both kMsgResultantBeyondBase and the
  // saved sliding switch was kYes.
  if (K.slidingKept == 1) CalcOptions.slidingCheckOn = kYes;
}

bool foundationChecksTurnedOff() { return SwitchedOffChecks.turnedOff == 1; }

int foundationChecksTurnedOffBy() { return foundationChecksTurnedOff() ? SwitchedOffChecks.message : 0; }

bool baseCheckComputed(int taskSwitch) { return taskSwitch == kYes && !foundationChecksTurnedOff(); }

bool baseCheckLeftOut(int taskSwitch) { return taskSwitch == kYes && foundationChecksTurnedOff(); }

bool baseSlidingComputed(int taskSwitch) {
  return taskSwitch == kYes && (!foundationChecksTurnedOff() || SwitchedOffChecks.slidingKept == 1);
}

bool baseSlidingLeftOut(int taskSwitch) { return taskSwitch == kYes && !baseSlidingComputed(taskSwitch); }

bool baseSlidingAloneBeyondBase() { return SwitchedOffChecks.slidingKept == 1; }

void leaveOutBearingCheck(int message) {
  SwitchedOffChecksRecord& K = SwitchedOffChecks;
  if (K.bearingLeftOut != 1) K.bearingLeftOutMessage = message;
  K.bearingLeftOut = 1;
}

// This holds only while the whole group is not turned off, so the two causes never report
// together.
bool bearingCheckLeftOutAlone() { return !foundationChecksTurnedOff() && SwitchedOffChecks.bearingLeftOut == 1; }

int bearingCheckLeftOutBy() { return bearingCheckLeftOutAlone() ? SwitchedOffChecks.bearingLeftOutMessage : 0; }

bool bearingCheckLeftOut() {
  return CalcOptions.bearingCheckOn == kYes && (foundationChecksTurnedOff() || bearingCheckLeftOutAlone());
}

bool bearingCheckComputed() { return CalcOptions.bearingCheckOn == kYes && !bearingCheckLeftOut(); }

bool baseResultantMeetsBase(int set) { return ResultantResults.set[set].baseResultantInside != 0; }

void restoreSwitchedOffChecks() {
  SwitchedOffChecksRecord& K = SwitchedOffChecks;
  // Clearing saved lets a later turn-off save again. turnedOff is left set, so the queries still
  // report the turn-off after the restore.
  if (K.saved != 1) return;
  CalcOptions.bearingCheckOn = K.bearingCheckOn;
  CalcOptions.slidingCheckOn = K.slidingCheckOn;
  CalcOptions.overturningCheckOn = K.overturningCheckOn;
  CalcOptions.settlementCheckOn = K.settlementCheckOn;
  K.saved = 0;
}

void showSetBackResultant(int set) {
  if (set < 1 || set > kResultSetCount) return;
  // Only H and V are copied; the moment sums stay as they were.
  WallForceSums.sumH = ResultantResults.set[set].backResultantH;
  WallForceSums.sumV = ResultantResults.set[set].backResultantV;
}
