// The figures of the wall result sections: water pressure on the wall, the
// resultant in the foundation joint and the base pressure.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "draw/numeric_helpers.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "draw/frame_services.h"
#include "kit/base/fortran_format.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "views/input_polylines.h"
#include "views/pressure_diagrams.h"
#include "views/report_figure_frame.h"
#include "views/report_figure_parts.h"
#include "views/report_figures.h"
#include "views/wall_drawing.h"

namespace {

constexpr int kReportResultFiguresCaptionMetres = 7;    // caption of the pressure figures
constexpr int kCaptionAxes = 7;     // "Berechnungssystem": these figures show results, not the input
constexpr int kReportResultFiguresUnitPressure = 17;    // kN/m2
constexpr int kReportResultFiguresUnitForce = 18;       // kN/m
constexpr int kWaterPressureLabel = 3374;
constexpr int kResultantLabel = 1628;
constexpr int kBasePressureLabel = 1635;

int situationSet(int p, int variant) { return std::clamp(2 * p - 1 + variant, 1, kResultSetCount); }

// d: the height of the wall's earth side from outline point 1 down to the
// first wall point.
float wallDepth() {
  const int f = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  return GroundPoints.outlineY[1] - GroundPoints.outlineY[f];
}

// Result-figure frame: title, plain layer boundaries, own axes.
void frameResultFigure(int type, int topDivisor, int caption) {
  drawViewFrameAndSoilLayers(type, slotColour(2), slotColour(4), slotColour(3));
  drawFigureOwnAxes(topDivisor, caption);
}

}  // namespace

void drawSituationResultsFigure(const int& p) {
  frameResultFigure(kFrameWaterPressure, 5, kReportResultFiguresCaptionMetres);
  drawWall(slotColour(3), p == 1 ? 3 : 0);
  drawGwLines(slotColour(5));
  drawFigureLoads(0, slotColour(4));
  const int s = situationSet(p, 0);
  ResultSets.currentSet = s;
  const float L = wallDepth() / 2.0f;
  const int colour = slotColour(5);
  const float m = drawWaterPressureDiagram(s, L, colour);
  if (!(m > 0.0f)) return;
  drawScaleBar(70, 50, m, L, kReportResultFiguresUnitPressure, kWaterPressureLabel, colour);
}

void drawFoundationJointFigure(const int& p) {
  frameResultFigure(kFrameBaseResultant, 5, kCaptionAxes);
  drawWall(slotColour(3), 0);
  drawGwLines(slotColour(5));
  drawFigureLoads(0, slotColour(4));
  const float d = wallDepth();
  const float la = (WallModel.wallType == kWallTypeNoise ? WallElements.wallHeight + d : d) / 1.5f;
  const int set = situationSet(p, 1);
  const SetResultsRecord& R = RunResults.set[set];
  showSetBaseResultant(set);
  const int colour = slotColour(8);
  float ex = 0.0f, ey = 0.0f;
  drawFigureForceArrow(R.baseResultantX, R.baseResultantY, R.baseResultantH, R.baseResultantV, la, colour, ex, ey);

  // "H/V" without blanks, a NUL behind it; nothing for a resultant that a
  // failed check left without a value.
  if (!std::isfinite(R.baseResultantH) || !std::isfinite(R.baseResultantV)) return;
  char text[80];
  std::memset(text, ' ', sizeof text);
  const std::string hv = ftn::writeF(R.baseResultantH, 10, 2) + "/" + ftn::writeF(R.baseResultantV, 10, 2);
  std::memcpy(text, hv.data(), hv.size());
  text[hv.size()] = '\0';
  removeBlanks(text, static_cast<int>(sizeof text), static_cast<int>(sizeof text));
  const float dx = (WorldWindow.xmax - WorldWindow.xmin) / 80.0f;
  drawTextAt(0, 0, ex + dx / 2.0f, ey, kTextAtWorldPoint, text, static_cast<int>(sizeof text), colour, kTextNormal,
             kTextHorizontal);
  const float r = std::sqrt(R.baseResultantH * R.baseResultantH + R.baseResultantV * R.baseResultantV);
  drawScaleBar(70, 50, r, la, kReportResultFiguresUnitForce, kResultantLabel, colour);
}

void drawBasePressureFigure() {
  frameResultFigure(kFrameBasePressure, 5, kCaptionAxes);
  drawWall(slotColour(3), 3);
  drawFigureLoads(0, slotColour(4));
  const float L = wallDepth() / 2.0f;
  const int colour = slotColour(9);
  const float m = drawBasePressureDiagram(L, colour, 0);
  if (m == 0.0f) return;
  drawScaleBar(70, 50, m, L, kReportResultFiguresUnitPressure, kBasePressureLabel, colour);
}
