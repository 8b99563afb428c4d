/*
 * Draws the pressure diagrams shared by the report figures from the result records. Each function
 * reads one result set, scales its largest value to the length L given by the caller and draws
 * polylines or a filled quadrilateral with the pen. The returned largest value lets the caller
 * write a scale, or pass it back as a common scale, which drawResistanceDiagram accepts. Colours
 * come from slotColour slots 7 and 9 or from the caller.
 */
#include "views/pressure_diagrams.h"

#include <algorithm>
#include <cmath>

#include "draw/numeric_helpers.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "views/report_figure_parts.h"
#include "wall/joint_resultants.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/resultants.h"

namespace {

// Hatch style of the filled base-pressure diagram.
constexpr int kBaseHatchStyle = 2;

}  // namespace

void drawPressurePolygon(const float* x, const float* y, int count, float x1, float y1, float x2, float y2, float h,
                         bool secondTickUp) {
  const int colour = slotColour(7);
  if (count >= 1) {
    movePenTo(x[0], y[0]);
    for (int i = 1; i < count; ++i) drawLineTo(x[i], y[i], colour);
  }
  movePenTo(x1, y1);
  drawLineTo(x1, y1 + h, colour);
  movePenTo(x2, y2);
  drawLineTo(x2, y2 - h, colour);
  if (secondTickUp) {
    movePenTo(x2, y2);
    drawLineTo(x2, y2 + h, colour);
  }
  // Label 1 stands half a tick left of end 1 and 1.5 ticks above it; label 2 stands 2.3 ticks
  // below end 2.
  char one[] = "1", two[] = "2";
  drawTextAt(0, 0, x1 - h / 2.0f, y1 + 1.5f * h, kTextAtWorldPoint, one, 1, colour, kTextNormal, kTextHorizontal);
  if (x2 >= x1)
    drawTextAt(0, 0, x2, y2 - 2.3f * h, kTextAtWorldPoint, two, 1, colour, kTextNormal, kTextHorizontal);
}

float drawPressureBlocks(int s, float L) {
  const EarthPressureSetRecord& E = EarthPressureResults.set[s];
  const int n = std::clamp(E.stepCount, 0, kStepCapacity);
  auto length = [&E](int i) { return std::sqrt(E.stepDx[i] * E.stepDx[i] + E.stepDy[i] * E.stepDy[i]); };
  // m is the largest mean pressure, force over step length: 30 kN on a 2 m step gives 15 kN/m2.
  float m = 0.0f;
  for (int i = 1; i <= n; ++i)
    if (length(i) > 0.0f) m = std::max(m, E.stepForce[i] / length(i));
  const float largest = m;
  // A zero m becomes 1 so the block depths below never divide by zero; the caller still gets 0.
  if (m == 0.0f) m = 1.0f;
  const int blockColour = slotColour(9), thrustColour = slotColour(7);
  for (int i = 1; i <= n; ++i) {
    const float sl = length(i);
    if (!(sl > 0.0f)) continue;
    // Each block starts half a step before the step point and stands out along the force angle
    // with depth force·L/(length·m): with L = 1.5 and m = 15, the 2 m step carrying 30 kN is 1.5 m
    // deep.
    const float px = E.stepX[i] - E.stepDx[i] / 2.0f, py = E.stepY[i] - E.stepDy[i] / 2.0f;
    const float f = E.stepForce[i] * L / (sl * m);
    const float ex = std::cos(E.stepForceAngle[i]) * f, ey = std::sin(E.stepForceAngle[i]) * f;
    movePenTo(px, py);
    drawLineTo(px + ex, py + ey, blockColour);
    drawLineTo(px + E.stepDx[i] + ex, py + E.stepDy[i] + ey, blockColour);
    drawLineTo(px + E.stepDx[i], py + E.stepDy[i], blockColour);
    drawLineTo(px, py, blockColour);
  }
  // first makes the pen jump to the next crossing instead of drawing to it, both at the start and
  // after each break.
  bool first = true;
  for (int i = 1; i <= n; ++i) {
    if (!(length(i) > 0.0f)) continue;
    // A joint without vertical force breaks the line of thrust.
    if (!thrustLineCrossesJoint(s, i)) {
      first = true;
      continue;
    }
    const float tx = E.jointResultantX[i], ty = E.stepY[i] + E.stepDy[i] / 2.0f;
    if (first)
      movePenTo(tx, ty);
    else
      drawDashedLine(tx, ty, 1, thrustColour);
    first = false;
  }
  return largest;
}

void drawFrontFaceLine(const FrontFace& face, int c) {
  if (face.count < 1) return;
  movePenTo(face.x[1], face.y[1]);
  for (int i = 2; i <= face.count; ++i) drawLineTo(face.x[i], face.y[i], c);
}

float drawResistanceDiagram(const FrontFace& face, int s, float L, float scale) {
  const ResultantSetRecord& R = ResultantResults.set[s];
  const bool vertical = CalcParameters.verticalEarthResistanceOn == kYes;
  float m2 = 0.0f;
  for (int j = 1; j <= kResistanceStrips; ++j) {
    const float h = R.resistanceDiagramH[j], v = R.resistanceDiagramV[j];
    m2 = std::max(m2, vertical ? std::sqrt(h * h + v * v) : std::fabs(h));
  }
  if (!(m2 > 0.0f) || face.count < 1) return 0.0f;
  // A given scale lets several diagrams share one scale; the return value is still this set's own
  // largest ordinate.
  const float m = scale > 0.0f ? scale : m2;
  const float top = face.y[face.count];
  // The face is split into equal strips from its last point down to its first, with strip 1 on
  // top.
  const float hs = (top - face.y[1]) / static_cast<float>(kResistanceStrips);
  const int colour = slotColour(9);
  for (int j = 1; j <= kResistanceStrips; ++j) {
    const float yTop = top - static_cast<float>(j - 1) * hs, yBot = top - static_cast<float>(j) * hs;
    const float xTop = frontFaceXAt(face, yTop), xBot = frontFaceXAt(face, yBot);
    // Strips stand out to the left by eH and move down by the vertical part: with m = 40 and L =
    // 2, an H ordinate of 20 sits 1 m left of the face.
    const float eH = R.resistanceDiagramH[j] / m * L;
    const float eV = vertical ? -(R.resistanceDiagramV[j] / m * L) : 0.0f;
    movePenTo(xTop, yTop);
    drawLineTo(xTop - eH, yTop + eV, colour);
    drawLineTo(xBot - eH, yBot + eV, colour);
    drawLineTo(xBot, yBot, colour);
  }
  return m2;
}

void drawResistanceSlipSurface(int s) {
  const ResistanceSlipSurfaceRecord& S = ResultSets.resistanceSlipSurface[s];
  const int n = std::clamp(S.count, 0, kFaceProfileCapacity);
  // Nothing is drawn unless the profile is marked valid and has at least two points.
  if (S.status != kFaceValid || n < 2) return;
  const int colour = slotColour(7);
  movePenTo(S.x[1], S.y[1]);
  for (int j = 2; j <= n; ++j) drawLineTo(S.x[j], S.y[j], colour);
}

float drawWaterPressureDiagram(int s, float L, int c) {
  const WaterPressureTableRecord& W = RunResults.set[s].WaterPressureTable;
  const int n = std::clamp(W.waterSegmentCount, 0, kWaterSegmentCapacity);
  float m = 0.0f;
  for (int i = 1; i <= n; ++i) m = std::max({m, W.pStart[i], W.pEnd[i]});
  // Only a positive, finite largest pressure gives a diagram; tables that are all zero or negative
  // draw nothing.
  if (!(m > 0.0f) || !std::isfinite(m)) return 0.0f;
  for (int i = 1; i <= n; ++i) {
    // A segment without length has no normal: nothing to draw on it.
    if (W.xStart[i] == W.xEnd[i] && W.yStart[i] == W.yEnd[i]) continue;
    float nx = 0.0f, ny = 0.0f;
    computeSegmentUnitNormal(W.xStart[i], W.yStart[i], W.xEnd[i], W.yEnd[i], nx, ny);
    // Ordinates scale to L at the largest pressure: p = 10 with m = 20 and L = 2 is drawn 1 m off
    // the segment.
    const float a = W.pStart[i] * L / m, b = W.pEnd[i] * L / m;
    movePenTo(W.xStart[i], W.yStart[i]);
    drawLineTo(W.xStart[i] + nx * a, W.yStart[i] + ny * a, c);
    drawLineTo(W.xEnd[i] + nx * b, W.yEnd[i] + ny * b, c);
    drawLineTo(W.xEnd[i], W.yEnd[i], c);
  }
  return m;
}

float drawBasePressureDiagram(float L, int c, int fill) {
  // A resultant that misses the base leaves no base pressure: its cells
  // hold the pressures of a width of nearly nothing.
  if (!baseResultantMeetsBase(2)) return 0.0f;
  const Arr<float, 1, kBasePressureFields>& B = RunResults.set[2].basePressure;
  // Fields 1 to 4 and 6 to 9 are read as x, y, h and v of the two base edges; field 5 is not read
  // here.
  const float x1 = B[1], y1 = B[2], h1 = B[3], v1 = B[4];
  const float x2 = B[6], y2 = B[7], h2 = B[8], v2 = B[9];
  const float m = std::max(v1, v2);
  if (m == 0.0f || !std::isfinite(m) || !std::isfinite(h1 + h2 + x1 + x2 + y1 + y2)) return 0.0f;
  // Each edge point moves back by h·L/m and down by v·L/m: with v1 = 150, v2 = 90 and L = 1.5,
  // edge 1 drops 1.5 m and edge 2 drops 0.9 m.
  const float px[4] = {x1, x1 - h1 * L / m, x2 - h2 * L / m, x2};
  const float py[4] = {y1, y1 - v1 * L / m, y2 - v2 * L / m, y2};
  if (fill != 0) {
    // PolygonBuffer is 1-based, so the four points go into cells 1 to 4.
    for (int i = 0; i < 4; ++i) PolygonBuffer.x[i + 1] = px[i], PolygonBuffer.y[i + 1] = py[i];
    drawHatchedPolygon(4, c, fill, kBaseHatchStyle);
    return m;
  }
  movePenTo(px[0], py[0]);
  for (int i = 1; i < 4; ++i) drawLineTo(px[i], py[i], c);
  return m;
}
