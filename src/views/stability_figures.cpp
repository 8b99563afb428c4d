// Slip circles after Bishop as the slope phase left them in the scratch file;
// the bearing failure body (DIN 4017) of the governing case record.
#include "views/stability_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_pictures.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "bearing/task_guard.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/segment_tables.h"
#include "model/geometry/interpolate_linear.h"
#include "model/methods/slope_methods.h"
#include "model/records/geometry_constants.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "slope/records/slip_circle_read_back.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_results.h"
#include "slope/slip_circle_reload.h"
#include "views/front_face.h"
#include "views/input_polylines.h"
#include "views/pressure_diagrams.h"
#include "views/report_figure_frame.h"
#include "views/report_figure_parts.h"
#include "views/wall_drawing.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/wall_force_sums.h"
#include "wall/resultants.h"

namespace {

constexpr int kStabilityFiguresCaptionMetres = 7;
constexpr int kStabilityFiguresUnitPressure = 17;
constexpr int kStabilityFiguresUnitForce = 18;
constexpr int kStabilityFiguresPressureLabel = 1616;
constexpr int kStabilityFiguresResultantLabel = 1628;
constexpr int kSecondBodyColour = 8;
// The arc is drawn as chords 0.05 radians apart.
constexpr float kArcStep = 0.05f;
// An end whose |x − xc|/r lies within 0.001 of 1 counts as lying at the circle's side.
constexpr float kEndTolerance = 0.001f;
// The second body is drawn only when its bearing value lies more than 0.005 below the governing
// one.
constexpr float kCriticalMargin = 0.005f;
// Up to this label row the legend sits in its usual place; below it the legend moves to its low
// place.
constexpr int kLegendLastRow = 65;
constexpr int kStabilityFiguresResistanceForceLabel = 1617;
constexpr int kStabilityFiguresWaterPressureLabel = 3374;
constexpr int kStabilityFiguresBasePressureLabel = 1635;
// Captions of the circle's safety or utilisation in the slip-circle figures.
constexpr int kCircleSafetyCaption = 4045;       // the slip-circle figure
constexpr int kCircleUtilisationCaption = 4046;
constexpr int kSummarySafetyCaption = 7220;      // the summary's figure
constexpr int kSummaryUtilisationCaption = 7221;
constexpr int kStabilityFiguresNoEarthResistance = 1;
constexpr int kFrontFaceColour = 5;  // a drawing colour, not a slot
constexpr int kBaseFillColour = 91;  // fill of the base-pressure diagram in colour
constexpr int kBaseFillGrey = 92;    // and in black and white

// True when at some point of the groundwater line the second groundwater
// line lies higher: then the water pressures with the variable loads differ
// and the overview shows those.
bool groundwaterBelowSecondLine() {
  // The count is clamped so that the 1-based arrays are never read past kWaterPoints; a negative
  // count reads nothing.
  const int n = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints);
  for (int i = 1; i <= n; ++i) {
    float yA = 0.0f, yB = 0.0f;
    int status = 0;
    evaluateWaterLinesAt(WaterLines.gwX[i], yA, yB, status);
    // A point counts only where both lines were evaluated (status 0) and the second line has
    // working points.
    if (status == 0 && WaterLines.workingCounts[kWaterLineB] > 0 && WaterLines.gwY[i] < yB) return true;
  }
  return false;
}

// Arc angle of a body end, measured from the downward vertical through the
// centre; false when the end lies beyond the circle's horizontal extent.
bool endAngle(float x, float xc, float r, float atEdge, float& angle) {
  // Example: x 12, xc 10 and r 4 give c 0.5 and an angle atan(0.5/√0.75) ≈ 0.524 rad to the right
  // of the downward vertical.
  const float c = (x - xc) / r;
  // An end at the circle's side snaps to ±atEdge, so the square root never sees a value near or
  // below zero.
  if (std::fabs(std::fabs(c) - 1.0f) < kEndTolerance) {
    angle = c < 0.0f ? -std::fabs(atEdge) : std::fabs(atEdge);
    return true;
  }
  if (std::fabs(c) > 1.0f) return false;
  angle = std::atan(c / std::sqrt(1.0f - c * c));
  return true;
}

// True only where the ground line could be evaluated at x.
bool stabilityFiguresGroundAt(float x, float& y) {
  int status = 0;
  evaluateGroundLineAt(x, y, status);
  return status == 0;
}

// Draws the wedge polyline from point 1 through its 1-based points and draws nothing when that
// side has no points.
void drawEndWedge(const SlipBodyEndBlock& b, bool left, int colour) {
  const int n = left ? b.leftCount : b.rightCount;
  if (n <= 0) return;
  const auto& X = left ? b.leftX : b.rightX;
  const auto& Y = left ? b.leftY : b.rightY;
  movePenTo(X[1], Y[1]);
  for (int i = 2; i <= n; ++i) drawLineTo(X[i], Y[i], colour);
}

// The circle, its body and the label of situation p, read from the file.
void drawCircleAndBody(int p, int kind) {
  SlipCircleWorkRecord& W = SlipCircleWork;
  SlipCircleReadBackRecord& R = SlipCircleReadBack;
  // Read to the end of the situation's list B: its least-safe circle and
  // slip-body ends.
  if (!reloadSlipCircleData(p == 1 ? kBeforeSlicesOfWall : kBeforeSlicesOfJoint)) return;
  const SlipCircleFileRecord& m = R.listBMinimum;
  const float xc = m.centreX, yc = m.centreY, r = m.radius;
  // Under partial factors the reciprocal of eta is shown, so eta 1.25 becomes 0.8; an eta of 0
  // stays 0 instead of dividing by zero.
  const float shown = chosenSlopeMethod().partialFactors && m.eta != 0.0f ? 1.0f / m.eta : m.eta;
  char label[41] = {};
  // The radius goes into 6 characters with 2 decimals and the value into 7 with 3; the zeroed
  // 41-byte buffer covers the 40 characters passed to drawTextAt.
  std::snprintf(label, sizeof label, "%6.2f %7.3f", static_cast<double>(r), static_cast<double>(shown));
  // Rows advance by 10 in the slip-circle figure and by 12 in the summary, starting from the row
  // that drawStabilityFigure sets.
  W.labelRow += kind == kStabilitySlipCircle ? 10 : 12;
  const float none = 0.0f;
  drawTextAt(W.labelColumn, W.labelRow, none, none, 0, label, 40, slotColour(3), kTextNormal, kTextHorizontal);
  // A circle without a positive radius keeps its label but draws no geometry.
  if (!(r > 0.0f)) return;

  const int colour = slotColour(8);
  const float pi = GeometryConstants.pi;
  const float xa = R.ends.bodyLeftX, xb = R.ends.bodyRightX;
  float ta = 0.0f, tb = 0.0f, ya = 0.0f, yb = 0.0f;
  // The arc is drawn only when both ends lie within the circle's horizontal extent and the ground
  // height is found at both.
  const bool arc = endAngle(xa, xc, r, pi / 2.0f, ta) && endAngle(xb, xc, r, pi / 2.0f, tb);
  bool heights = stabilityFiguresGroundAt(xa, ya) && stabilityFiguresGroundAt(xb, yb);
  // In situation 2 the left end sits on the circle's lower arc, y = yc − √(r² − (xa − xc)²),
  // instead of on the ground; max(0) keeps the root defined.
  if (p == 2) ya = yc - std::sqrt(std::max(0.0f, r * r - (xa - xc) * (xa - xc)));
  if (arc && heights) {
    movePenTo(xc, yc);
    drawLineTo(xa, ya, colour);
    // Example: ta −0.5 and tb 0.7 give n = (0.05 + 1.2)/0.05 = 25 points, from −0.5 up to 0.7; the
    // line to (xb, yb) then closes the arc.
    const int n = static_cast<int>((kArcStep - ta + tb) / kArcStep);
    for (int i = 0; i < n; ++i) {
      const float t = ta + static_cast<float>(i) * kArcStep;
      // The angle is measured from the downward vertical, hence sin for x and −cos for y.
      drawLineTo(xc + r * std::sin(t), yc - r * std::cos(t), colour);
    }
    drawLineTo(xb, yb, colour);
    drawLineTo(xc, yc, colour);
  }
  drawEndWedge(R.ends, true, colour);
  drawEndWedge(R.ends, false, colour);
  // The centre dot's radius is the world width of 2 device pixels, so it keeps its size on screen
  // at any zoom.
  const float dot = mapPixelToWorldX(static_cast<int>(WorldWindow.deviceX0) + 2) - WorldWindow.xmin;
  drawCircle(xc, yc, std::fabs(dot), colour, colour, 1);
}

void drawBody(int wedgeColour, int colour) {
  drawActiveWedge(wedgeColour, colour);
  drawLogSpiralZone(colour);
  drawPassiveWedge(colour);
}

}  // namespace

void drawStabilityFigure(const int& p, const int& kind) {
  // Circles belong only to situations 1 and 2, and only when the slope check is on.
  const bool circle = CalcOptions.slopeCheckOn == kYes && (p == 1 || p == 2);
  JointWorkArraysRecord& J = JointWorkArrays;
  // The situation's least-safe circle is put into the work arrays before the frame is drawn; zeros
  // mark that no circle was kept.
  if (circle && SlopeResults.kept[p] == 1) {
    J.figureCircleX = SlopeResults.slipMinimum[p].centreX;
    J.figureCircleY = SlopeResults.slipMinimum[p].centreY;
    J.figureCircleRadius = SlopeResults.slipMinimum[p].radius;
  } else {
    J.figureCircleX = J.figureCircleY = J.figureCircleRadius = 0.0f;
  }
  const int type = kind == kStabilitySlipCircle ? kFrameSlipCircle : kFrameFailureBody;
  drawViewFrameAndSoilLayers(type, slotColour(2), slotColour(4), slotColour(3));
  if (kind == kStabilitySlipCircle) drawFigureOwnAxes(6, kStabilityFiguresCaptionMetres);
  drawWall(slotColour(3), 3);
  if (CalcOptions.groundwaterOn == kYes) drawGwLines(slotColour(5));
  drawFigureLoads(0, slotColour(4));

  // The caption follows the method: safety under a global safety, otherwise utilisation.
  const bool globalSafety = chosenSlopeMethod().globalSafety;
  const float none = 0.0f;
  if (circle) {
    if (kind == kStabilitySlipCircle)
      drawTextRecordAt(10, 30, none, none, 0, globalSafety ? kCircleSafetyCaption : kCircleUtilisationCaption,
                       slotColour(3), kTextNormal, kTextHorizontal);
    else
      drawTextRecordAt(10, 35, none, none, 0, globalSafety ? kSummarySafetyCaption : kSummaryUtilisationCaption,
                       slotColour(3), kTextNormal, kTextHorizontal);
  }
  // Labels start in column 10 of the slip-circle figure or in column 160 of the summary, at row
  // 35; drawCircleAndBody then advances the row.
  SlipCircleWork.labelColumn = kind == kStabilitySlipCircle ? 10 : 160;
  SlipCircleWork.labelRow = 35;
  if (circle) drawCircleAndBody(p, kind);
  // The failure body is drawn only in the summary of situation 1, 15 rows below the circle's
  // label.
  if (p == 1 && kind == kStabilityFailureBody) {
    SlipCircleWork.labelRow += 15;
    drawFailureBodyFigure(SlipCircleWork.labelRow);
  }
}

void drawFailureBodyFigure(int& row) {
  if (!bearingCheckComputed()) return;
  int k = 1;
  getGoverningCaseIndex(k);
  // A governing index outside the case records, or a record that was not stored, draws no body.
  if (k < 1 || k > kBearingCaseCount || BearingCases.record[k].storedFlag != 1) return;
  // The option words (the bearing output switch among them), the ground line
  // and the foundation load are the task's again afterwards.
  BearingTaskGuard guard;
  const FoundationLoadRecord load = FoundationLoad;
  CalcOptions.switch5 = 1;
  const BearingCaseRecord& c = BearingCases.record[k];
  // The sketch is drawn with the governing case's final design resultant; the load is restored
  // right after it.
  FoundationLoad.resultantX = c.finalDesignX;
  FoundationLoad.resultantY = c.finalDesignY;
  FoundationLoad.resultantH = c.finalDesignH;
  FoundationLoad.resultantV = c.finalDesignV;
  loadCaseIntoWork(c);
  drawBearingSystemSketch(0, 3, slotColour(2), slotColour(3), slotColour(6), slotColour(2));
  FoundationLoad = load;
  const float windowWidth = WorldWindow.xmax - WorldWindow.xmin;
  drawBody(slotColour(3), slotColour(2));
  // The surcharge band is 1/200 of the window width thick; the second body's band uses 0.
  drawSurchargeBand(slotColour(2), windowWidth / 200.0f);
  drawBearingResultLegend(k, row <= kLegendLastRow ? kLegendFigure : kLegendFigureLow);

  const BearingCaseRecord& second = BearingCases.record[2];
  // Example: governing 1.50 with a second case at 1.40 draws the second body in colour 8; a second
  // case at 1.498 does not. A second case also needs combinations and a positive value.
  if (c.bearingValue - second.bearingValue > kCriticalMargin && second.combinationCount != 0 &&
      second.bearingValue > 0.0f) {
    loadCaseIntoWork(second);
    drawBody(kSecondBodyColour, kSecondBodyColour);
    drawSurchargeBand(kSecondBodyColour, 0.0f);
    drawBearingResultLegend(2, kLegendFigureSecond);
  }
}

void drawAppendixFigure() {
  // The frame fits its window to the pressure polygon of the work arrays:
  // for this figure that of result set 1, put there only while the frame is
  // built, so the work arrays are the earth-pressure figures' again after it.
  const EarthPressureSetRecord& E1 = EarthPressureResults.set[1];
  const int n = std::clamp(E1.envelopeOutCount, 0, std::min(kEnvelopeOutCapacity, kFigurePolygonCapacity));
  {
    // The static copy keeps this large record off the stack; it is put back within the same call.
    static JointWorkArraysRecord kept;  // scratch off the stack: put back below within this call
    JointWorkArraysRecord& J = JointWorkArrays;
    kept = J;
    J.figurePolygonCount = n;
    // The 1-based envelope points are copied first, followed by the wedge's top point and then its
    // far point.
    for (int i = 1; i <= n; ++i) J.figurePolygonX[i] = E1.envelopeOutX[i], J.figurePolygonY[i] = E1.envelopeOutY[i];
    J.figurePolygonX[n + 1] = E1.wedgeTopX, J.figurePolygonY[n + 1] = E1.wedgeTopY;
    J.figurePolygonX[n + 2] = E1.wedgeFarX, J.figurePolygonY[n + 2] = E1.wedgeFarY;
    drawViewFrameAndSoilLayers(kFrameAppendix, slotColour(2), slotColour(4), slotColour(3));
    J = kept;
  }
  const int outline = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  drawHatchedPolyline(GroundPoints.outlineX.data(), GroundPoints.outlineY.data(), outline, WallModel.firstWallPoint,
                      WallModel.lastWallPoint, slotColour(10), -1);
  if (CalcOptions.groundwaterOn == kYes) drawGwLines(slotColour(5));
  drawFigureLoads(slotColour(4), slotColour(4));

  // The index is clamped so that outlineY is read within its capacity.
  const int first = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  const float d = GroundPoints.outlineY[1] - GroundPoints.outlineY[first];
  // All diagram lengths follow the height d from outline point 1 to the first wall point. Example:
  // d 6 gives L 3, h 0.3 and an arrow length la of 4.
  const float L = d / 2.0f, h = d / 20.0f;
  drawPressurePolygon(E1.envelopeOutX.data(), E1.envelopeOutY.data(), n, E1.wedgeTopX, E1.wedgeTopY, E1.wedgeFarX,
                      E1.wedgeFarY, h, true);
  // m is the pressure scale of the blocks, reused by the resistance diagram; when it is 0, a scale
  // of 1 is used instead.
  const float m = drawPressureBlocks(2, L);

  // Earth resistance in front of the foundation, scaled like the pressure
  // blocks so both diagrams compare at a glance.
  static FrontFace face;  // scratch off the stack, filled and used within this call
  buildFrontFace(1, face);
  // The face counts as standing when it has at least two points, and a two-point face only when
  // its first point lies below its second.
  const bool faceStands = face.count >= 2 && !(face.count == 2 && !(face.y[1] < face.y[2]));
  bool arrow = false;
  float resistance = 0.0f;
  const float la = d / 1.5f;
  if (faceStands) {
    drawFrontFaceLine(face, kFrontFaceColour);
    // The resistance diagram and its slip surface are skipped when the option equals
    // kStabilityFiguresNoEarthResistance.
    if (CalcOptions.earthResistance != kStabilityFiguresNoEarthResistance) {
      drawResistanceDiagram(face, 2, L, m > 0.0f ? m : 1.0f);
      drawResistanceSlipSurface(2);
    }
  }
  const SetResultsRecord& F = RunResults.set[2];
  WallForceSums.sumH = F.resistanceForceH;
  WallForceSums.sumV = F.resistanceForceV;
  // The arrow is drawn only for a positive, finite magnitude: H 30 and V 40 give 50.
  resistance = std::sqrt(F.resistanceForceH * F.resistanceForceH + F.resistanceForceV * F.resistanceForceV);
  if (resistance > 0.0f && std::isfinite(resistance)) {
    float ex = 0.0f, ey = 0.0f;
    drawFigureForceArrow(F.resistanceForceX, F.resistanceForceY, F.resistanceForceH, F.resistanceForceV, la,
                         slotColour(8), ex, ey);
    arrow = true;
  }
  // Each scale bar is drawn only when its diagram or arrow was drawn, stacked at rows 50, 90, 130,
  // 170 and 210.
  if (m > 0.0f) drawScaleBar(50, 50, m, L, kStabilityFiguresUnitPressure, kStabilityFiguresPressureLabel, slotColour(9));
  if (arrow) drawScaleBar(50, 90, resistance, la, kStabilityFiguresUnitForce, kStabilityFiguresResistanceForceLabel, slotColour(8));

  if (CalcOptions.groundwaterOn == kYes) {
    // Water set 2 is shown when variable loads are on and the second groundwater line lies higher
    // at some point.
    const int s = CalcOptions.variableLoadsOn == kYes && groundwaterBelowSecondLine() ? 2 : 1;
    const float w = drawWaterPressureDiagram(s, L, slotColour(5));
    if (w > 0.0f) drawScaleBar(50, 130, w, L, kStabilityFiguresUnitPressure, kStabilityFiguresWaterPressureLabel, slotColour(5));
  }

  // Colour output takes the coloured fill; otherwise the grey fill is used.
  const int fill = ProgramControl.unitTable.colourOutput == 1 ? kBaseFillColour : kBaseFillGrey;
  const float b = drawBasePressureDiagram(L, slotColour(9), fill);
  if (b != 0.0f) drawScaleBar(50, 170, b, L, kStabilityFiguresUnitPressure, kStabilityFiguresBasePressureLabel, slotColour(9));

  const SetResultsRecord& R = RunResults.set[2];
  // FoundationLoad keeps set 2's base resultant after this figure; nothing here puts the previous
  // load back.
  FoundationLoad.resultantX = R.baseResultantX;
  FoundationLoad.resultantY = R.baseResultantY;
  FoundationLoad.resultantH = R.baseResultantH;
  FoundationLoad.resultantV = R.baseResultantV;
  const float force = std::sqrt(FoundationLoad.resultantH * FoundationLoad.resultantH +
                                FoundationLoad.resultantV * FoundationLoad.resultantV);
  if (force > 0.0f && std::isfinite(force)) {
    // The resultant's arrow is a third of the window's height long.
    const float lb = (WorldWindow.ymax - WorldWindow.ymin) / 3.0f;
    float ex = 0.0f, ey = 0.0f;
    drawFigureForceArrow(R.baseResultantX, R.baseResultantY, R.baseResultantH, R.baseResultantV, lb,
                         slotColour(8), ex, ey);
    drawScaleBar(50, 210, force, lb, kStabilityFiguresUnitForce, kStabilityFiguresResultantLabel, slotColour(8));
  }
}
