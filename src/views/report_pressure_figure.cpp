// The earth-pressure figure of one check situation: the pressure polygon;
// on each step of the wall's back its pressure block, with the line of
// thrust through them; and before the foundation the passive wedge's slip surface with
// the resisting pressure and its resultant.
#include <algorithm>
#include <cmath>

#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "model/geometry/ground_model.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "views/front_face.h"
#include "views/pressure_diagrams.h"
#include "views/report_figure_frame.h"
#include "views/report_figure_parts.h"
#include "views/report_figures.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/records/wall_force_sums.h"

namespace {

// Text and unit record numbers for the caption, the scale-bar units and the scale-bar labels.
constexpr int kCaptionMetres = 7;
constexpr int kUnitPressure = 17;
constexpr int kUnitForce = 18;
constexpr int kPressureLabel = 1616;
constexpr int kResistanceForceLabel = 1617;
constexpr int kResistancePressureLabel = 1715;
// The earthResistance option value for which neither the resistance diagram nor its slip surface
// is drawn.
constexpr int kNoEarthResistance = 1;

// One slot more than the copy capacity, so the closing point fits behind the copied points.
struct Outline {
  float x[kOutlineCopyCapacity + 1];
  float y[kOutlineCopyCapacity + 1];
  int count;
};

// The outline of the last wall-check pass with its point 1 again at the end,
// drawn as the wall figure of the check; the task outline shaded over it.
void drawOutlines() {
  const ResultSetsRecord& R = ResultSets;
  static Outline work;  // scratch off the stack, filled and used within this call
  // At most capacity - 1 points are copied, so the count stays within capacity after the closing
  // point is added; the result arrays are read from index 1 and stored from index 0.
  work.count = std::clamp(R.figureOutlineCount, 0, kOutlineCopyCapacity - 1);
  for (int i = 1; i <= work.count; ++i) work.x[i - 1] = R.figureOutlineX[i], work.y[i - 1] = R.figureOutlineY[i];
  const int colour = slotColour(10);
  if (work.count >= 1) {
    work.x[work.count] = work.x[0], work.y[work.count] = work.y[0];
    ++work.count;
    // The outline up to figureOutlineFirst is drawn as a plain line before the hatched part; a
    // first of 1 draws nothing here.
    const int first = std::clamp(R.figureOutlineFirst, 1, work.count);
    movePenTo(work.x[0], work.y[0]);
    for (int i = 2; i <= first; ++i) drawLineTo(work.x[i - 1], work.y[i - 1], colour);
    drawHatchedPolyline(work.x, work.y, work.count, R.figureOutlineFirst, R.figureOutlineLast, colour, 0);
  }
  // The task outline's count is clamped to the outline capacity, and it is drawn over the check
  // outline in the same colour.
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  drawHatchedPolyline(GroundPoints.outlineX.data(), GroundPoints.outlineY.data(), n, WallModel.firstWallPoint,
                      WallModel.lastWallPoint, colour, -1);
}

}  // namespace

void drawJointResultsFigure(const int& p) {
  drawViewFrameAndSoilLayers(kFrameEarthPressure, slotColour(2), slotColour(4), slotColour(3));
  drawFigureOwnAxes(3, kCaptionMetres);
  // Sets are clamped into 1..kResultSetCount; p = 1 gives sets 1, 2 and 2, and p = 2 gives 3, 4
  // and 3.
  const int without = std::clamp(2 * p - 1, 1, kResultSetCount);
  const int with = std::clamp(2 * p, 1, kResultSetCount);
  const int resistanceSet = std::clamp(p + 1, 1, kResultSetCount);
  ResultSets.currentSet = without;

  drawOutlines();
  drawFigureLoads(0, slotColour(4));
  const int first = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  // d is the height from outline point 1 down to the first wall point; L, half of d, is the length
  // the pressure blocks and the resistance diagram scale to.
  const float d = GroundPoints.outlineY[1] - GroundPoints.outlineY[first];
  const float L = d / 2.0f, h = d / 20.0f;
  const JointWorkArraysRecord& J = JointWorkArrays;
  const int k = std::clamp(J.figurePolygonCount, 0, kFigurePolygonCapacity);
  // The base-line ends are read at k + 1 and k + 2, behind the k polygon points.
  drawPressurePolygon(J.figurePolygonX.data(), J.figurePolygonY.data(), k, J.figurePolygonX[k + 1],
                      J.figurePolygonY[k + 1], J.figurePolygonX[k + 2], J.figurePolygonY[k + 2], h, false);
  const float m = drawPressureBlocks(with, L);

  // The sums are cleared first, so a figure without a standing face leaves all four at zero;
  // below, only sumH and sumV are set.
  WallForceSums.sumVx = WallForceSums.sumHy = WallForceSums.sumV = WallForceSums.sumH = 0.0f;
  static FrontFace face;  // scratch off the stack, filled and used within this call
  buildFrontFace(p, face);
  float m2 = 0.0f;
  bool arrow = false;
  float force = 0.0f, la = 0.0f;
  // A face of exactly two points stands only if its first y is below its second; a face of any
  // other count stands.
  const bool faceStands = !(face.count == 2 && !(face.y[1] < face.y[2]));
  if (face.count >= 2 && faceStands) {
    drawFrontFaceLine(face, slotColour(9));
    if (CalcOptions.earthResistance != kNoEarthResistance) {
      m2 = drawResistanceDiagram(face, resistanceSet, L, 0.0f);
      drawResistanceSlipSurface(resistanceSet);
    }
    const SetResultsRecord& R = RunResults.set[resistanceSet];
    WallForceSums.sumH = R.resistanceForceH;
    WallForceSums.sumV = R.resistanceForceV;
    force = std::sqrt(R.resistanceForceH * R.resistanceForceH + R.resistanceForceV * R.resistanceForceV);
    // A zero resistance force draws no arrow, and later no force scale bar.
    if (force > 0.0f) {
      const int copyFirst = std::clamp(OutputOptions.firstWallPoint, 1, kOutlineCapacity);
      // The arrow is two thirds of the height between point 1 and the first wall point of the
      // GeometryConstants copy, doubled for noise walls: a height of 3 gives 2, or 4.
      la = (GeometryConstants.outlineY[1] - GeometryConstants.outlineY[copyFirst]) / 1.5f;
      if (WallModel.wallType == kWallTypeNoise) la = 2.0f * la;
      float ex = 0.0f, ey = 0.0f;
      drawFigureForceArrow(R.resistanceForceX, R.resistanceForceY, R.resistanceForceH, R.resistanceForceV, la,
                           slotColour(8), ex, ey);
      arrow = true;
    }
  }
  if (m > 0.0f) drawScaleBar(70, 50, m, L, kUnitPressure, kPressureLabel, slotColour(9));
  // Without a standing face there is no resistance diagram and no arrow, so only the pressure bar
  // is drawn.
  if (!faceStands) return;
  // m2 stays 0 when the diagram was not drawn, which also leaves out its bar.
  if (CalcOptions.earthResistance != kNoEarthResistance && m2 > 0.0f)
    drawScaleBar(250, 50, m2, L, kUnitPressure, kResistancePressureLabel, slotColour(9));
  // The force bar scales the force's magnitude to the arrow length la.
  if (arrow) drawScaleBar(70, 85, force, la, kUnitForce, kResistanceForceLabel, slotColour(8));
}
