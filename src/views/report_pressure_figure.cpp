// The earth-pressure figure of a check situation: the pressure polygon, the
// pressure blocks on the wall-back steps with the line of thrust, and the
// earth resistance in front of the foundation with its slip surface and its
// resultant.
#include <algorithm>
#include <cmath>

#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "model/geometry/ground_model.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "views/front_face.h"
#include "views/report_figure_frame.h"
#include "views/report_figure_parts.h"
#include "views/report_figures.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/records/wall_force_sums.h"

namespace {

constexpr int kCaptionMetres = 7;
constexpr int kUnitPressure = 17;
constexpr int kUnitForce = 18;
constexpr int kPressureLabel = 1616;
constexpr int kResistanceForceLabel = 1617;
constexpr int kResistancePressureLabel = 1715;
constexpr int kNoEarthResistance = 1;

struct Outline {
  float x[kOutlineCopyCapacity + 1];
  float y[kOutlineCopyCapacity + 1];
  int count;
};

// The outline of the last wall-check pass with its point 1 again at the end,
// drawn as the wall figure of the check; the task outline shaded over it.
void drawOutlines() {
  const ResultSetsRecord& R = ResultSets;
  static Outline work;
  work.count = std::clamp(R.figureOutlineCount, 0, kOutlineCopyCapacity - 1);
  for (int i = 1; i <= work.count; ++i) work.x[i - 1] = R.figureOutlineX[i], work.y[i - 1] = R.figureOutlineY[i];
  const int colour = slotColour(10);
  if (work.count >= 1) {
    work.x[work.count] = work.x[0], work.y[work.count] = work.y[0];
    ++work.count;
    const int first = std::clamp(R.figureOutlineFirst, 1, work.count);
    movePenTo(work.x[0], work.y[0]);
    for (int i = 2; i <= first; ++i) drawLineTo(work.x[i - 1], work.y[i - 1], colour);
    drawHatchedPolyline(work.x, work.y, work.count, R.figureOutlineFirst, R.figureOutlineLast, colour, 0);
  }
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  drawHatchedPolyline(GroundPoints.outlineX.data(), GroundPoints.outlineY.data(), n, WallModel.firstWallPoint,
                      WallModel.lastWallPoint, colour, -1);
}

// The pressure polygon with the ends of its base line marked 1 and 2.
void drawPressurePolygon(float h) {
  const JointWorkArraysRecord& J = JointWorkArrays;
  const int k = std::clamp(J.figurePolygonCount, 0, kFigurePolygonCapacity);
  const int colour = slotColour(7);
  if (k >= 1) {
    movePenTo(J.figurePolygonX[1], J.figurePolygonY[1]);
    for (int i = 2; i <= k; ++i) drawLineTo(J.figurePolygonX[i], J.figurePolygonY[i], colour);
  }
  const float x1 = J.figurePolygonX[k + 1], y1 = J.figurePolygonY[k + 1];
  const float x2 = J.figurePolygonX[k + 2], y2 = J.figurePolygonY[k + 2];
  movePenTo(x1, y1);
  drawLineTo(x1, y1 + h, colour);
  movePenTo(x2, y2);
  drawLineTo(x2, y2 - h, colour);
  char one[] = "1", two[] = "2";
  drawTextAt(0, 0, x1 - h / 2.0f, y1 + 1.5f * h, kTextAtWorldPoint, one, 1, colour, kTextNormal, kTextHorizontal);
  if (x2 >= x1)
    drawTextAt(0, 0, x2, y2 - 2.3f * h, kTextAtWorldPoint, two, 1, colour, kTextNormal, kTextHorizontal);
}

// Pressure blocks on the wall-back steps of set s, the largest mean pressure
// drawn L long, and the line of thrust through the steps' upper ends. Returns
// that largest mean pressure (0 without steps).
float drawPressureBlocks(int s, float L) {
  const EarthPressureSetRecord& E = EarthPressureResults.set[s];
  const int n = std::clamp(E.stepCount, 0, kStepCapacity);
  auto length = [&E](int i) { return std::sqrt(E.stepDx[i] * E.stepDx[i] + E.stepDy[i] * E.stepDy[i]); };
  float m = 0.0f;
  for (int i = 1; i <= n; ++i)
    if (length(i) > 0.0f) m = std::max(m, E.stepForce[i] / length(i));
  const float largest = m;
  if (m == 0.0f) m = 1.0f;
  const int blockColour = slotColour(9), thrustColour = slotColour(7);
  for (int i = 1; i <= n; ++i) {
    const float sl = length(i);
    if (!(sl > 0.0f)) continue;
    const float px = E.stepX[i] - E.stepDx[i] / 2.0f, py = E.stepY[i] - E.stepDy[i] / 2.0f;
    const float f = E.stepForce[i] * L / (sl * m);
    const float ex = std::cos(E.stepForceAngle[i]) * f, ey = std::sin(E.stepForceAngle[i]) * f;
    movePenTo(px, py);
    drawLineTo(px + ex, py + ey, blockColour);
    drawLineTo(px + E.stepDx[i] + ex, py + E.stepDy[i] + ey, blockColour);
    drawLineTo(px + E.stepDx[i], py + E.stepDy[i], blockColour);
    drawLineTo(px, py, blockColour);
  }
  bool first = true;
  for (int i = 1; i <= n; ++i) {
    if (!(length(i) > 0.0f)) continue;
    const float tx = E.jointResultantX[i], ty = E.stepY[i] + E.stepDy[i] / 2.0f;
    if (first)
      movePenTo(tx, ty);
    else
      drawDashedLine(tx, ty, 1, thrustColour);
    first = false;
  }
  return largest;
}

// The earth-resistance strips of set s on the face; returns the largest
// ordinate (0 when there is none).
float drawResistanceDiagram(const FrontFace& face, int s, float L) {
  const ResultantSetRecord& R = ResultantResults.set[s];
  const bool vertical = CalcParameters.verticalEarthResistanceOn == kYes;
  float m2 = 0.0f;
  for (int j = 1; j <= kResistanceStrips; ++j) {
    const float h = R.resistanceDiagramH[j], v = R.resistanceDiagramV[j];
    m2 = std::max(m2, vertical ? std::sqrt(h * h + v * v) : std::fabs(h));
  }
  if (!(m2 > 0.0f)) return 0.0f;
  const float top = face.y[face.count];
  const float hs = (top - face.y[1]) / static_cast<float>(kResistanceStrips);
  const int colour = slotColour(9);
  for (int j = 1; j <= kResistanceStrips; ++j) {
    const float yTop = top - static_cast<float>(j - 1) * hs, yBot = top - static_cast<float>(j) * hs;
    const float xTop = frontFaceXAt(face, yTop), xBot = frontFaceXAt(face, yBot);
    const float eH = R.resistanceDiagramH[j] / m2 * L;
    const float eV = vertical ? -(R.resistanceDiagramV[j] / m2 * L) : 0.0f;
    movePenTo(xTop, yTop);
    drawLineTo(xTop - eH, yTop + eV, colour);
    drawLineTo(xBot - eH, yBot + eV, colour);
    drawLineTo(xBot, yBot, colour);
  }
  return m2;
}

// The slip surface of the earth resistance that the wall check kept with set
// s, when it reached the ground line as a valid profile.
void drawSlipSurface(int s) {
  const ResistanceSlipSurfaceRecord& S = ResultSets.resistanceSlipSurface[s];
  const int n = std::clamp(S.count, 0, kFaceProfileCapacity);
  if (S.status != kFaceValid || n < 2) return;
  const int colour = slotColour(7);
  movePenTo(S.x[1], S.y[1]);
  for (int j = 2; j <= n; ++j) drawLineTo(S.x[j], S.y[j], colour);
}

}  // namespace

void drawJointResultsFigure(const int& p) {
  drawViewFrameAndSoilLayers(kFrameEarthPressure, slotColour(2), slotColour(4), slotColour(3));
  drawFigureOwnAxes(3, kCaptionMetres);
  const int without = std::clamp(2 * p - 1, 1, kResultSetCount);
  const int with = std::clamp(2 * p, 1, kResultSetCount);
  const int resistanceSet = std::clamp(p + 1, 1, kResultSetCount);
  ResultSets.currentSet = without;

  drawOutlines();
  drawFigureLoads(0, slotColour(4));
  const int first = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  const float d = GroundPoints.outlineY[1] - GroundPoints.outlineY[first];
  const float L = d / 2.0f, h = d / 20.0f;
  drawPressurePolygon(h);
  const float m = drawPressureBlocks(with, L);

  WallForceSums.sumVx = WallForceSums.sumHy = WallForceSums.sumV = WallForceSums.sumH = 0.0f;
  static FrontFace face;
  buildFrontFace(p, face);
  float m2 = 0.0f;
  bool arrow = false;
  float force = 0.0f, la = 0.0f;
  const bool faceStands = !(face.count == 2 && !(face.y[1] < face.y[2]));
  if (face.count >= 2 && faceStands) {
    movePenTo(face.x[1], face.y[1]);
    for (int i = 2; i <= face.count; ++i) drawLineTo(face.x[i], face.y[i], slotColour(9));
    if (CalcOptions.earthResistance != kNoEarthResistance) {
      m2 = drawResistanceDiagram(face, resistanceSet, L);
      drawSlipSurface(resistanceSet);
    }
    const SetResultsRecord& R = RunResults.set[resistanceSet];
    WallForceSums.sumH = R.resistanceForceH;
    WallForceSums.sumV = R.resistanceForceV;
    force = std::sqrt(R.resistanceForceH * R.resistanceForceH + R.resistanceForceV * R.resistanceForceV);
    if (force > 0.0f) {
      const int copyFirst = std::clamp(OutputOptions.firstWallPoint, 1, kOutlineCapacity);
      la = (GeometryConstants.outlineY[1] - GeometryConstants.outlineY[copyFirst]) / 1.5f;
      if (WallModel.wallType == kWallTypeNoise) la = 2.0f * la;
      float ex = 0.0f, ey = 0.0f;
      drawFigureForceArrow(R.resistanceForceX, R.resistanceForceY, R.resistanceForceH, R.resistanceForceV, la,
                           slotColour(8), ex, ey);
      arrow = true;
    }
  }
  if (m > 0.0f) drawScaleBar(70, 50, m, L, kUnitPressure, kPressureLabel, slotColour(9));
  if (!faceStands) return;
  if (CalcOptions.earthResistance != kNoEarthResistance && m2 > 0.0f)
    drawScaleBar(250, 50, m2, L, kUnitPressure, kResistancePressureLabel, slotColour(9));
  if (arrow) drawScaleBar(70, 85, force, la, kUnitForce, kResistanceForceLabel, slotColour(8));
}
