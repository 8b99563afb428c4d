/*
 * Draws the task's loads into the current world window by kind. drawLoads derives a value s from
 * the window width and hands off to one of three helpers. Each helper first finds the largest load
 * it will draw and turns it into one scale factor f, so that this load fills a fixed share of the
 * window height; every drawn length is then value times f. Colours come from the caller: the
 * variable-load switch can turn them to colour 0, and a selected load is drawn in colour 12.
 * installLoadViewHooks stores the adapter drawLoadsHook in wallViewHooks, so wall drawing can
 * reach drawLoads.
 */
#include "views/load_arrows.h"

#include <algorithm>
#include <cmath>

#include "bearing/records/bearing_records.h"
#include "draw/load_symbols.h"
#include "draw/pen.h"
#include "draw/world_window.h"
#include "model/geometry/ground_model.h"
#include "model/records/records.h"
#include "wall/view_hooks.h"

namespace {

float magnitude(float h, float v) { return std::sqrt(h * h + v * v); }

// Variable loads take the colour after loadColour, or colour 0 when variable loads are switched
// off; every other flag keeps loadColour.
int loadColourOf(int flag, int loadColour) {
  if (flag != kVariableLoad) return loadColour;
  return CalcOptions.variableLoadsOn == kNo ? 0 : loadColour + 1;
}

// The largest strip ordinate is drawn a tenth of the window height long: with H = 20 m and a
// largest q of 50, f = 2/50 = 0.04, so q = 25 becomes 1 m. Nothing is drawn, not even the ground
// line, when line loads are off.
void drawRunLoads(float s, float H, int loadColour, int groundColour) {
  if (CalcOptions.lineLoadsOn == kNo) return;
  const int n = std::clamp(FoundationLoad.segmentCount, 0, kLoadSegmentCapacity);
  float largest = 0.0f;
  for (int k = 1; k <= n; ++k) largest = std::max({largest, LoadSegments.qStart[k], LoadSegments.qEnd[k]});
  const float f = largest > 0.0f ? (H / 10.0f) / largest : 0.0f;
  // Boundary 0 is drawn first as the ground line, so the strips stand on it.
  const int ng = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  if (ng >= 1) {
    movePenTo(SoilLayers.boundaryX(0, 1), SoilLayers.boundaryY(0, 1));
    for (int k = 2; k <= ng; ++k) drawLineTo(SoilLayers.boundaryX(0, k), SoilLayers.boundaryY(0, k), groundColour);
  }
  for (int k = 1; k <= n; ++k) {
    float y1 = 0, y2 = 0;
    // A strip whose start or end finds no ground height is skipped.
    if (!groundHeightAt(LoadSegments.xStart[k], y1) || !groundHeightAt(LoadSegments.xEnd[k], y2)) continue;
    drawDistributedLoad(kLoadWithValues, LoadSegments.xStart[k], y1, LoadSegments.xEnd[k], y2, LoadSegments.qStart[k],
                        LoadSegments.qEnd[k], 0.0f, s, f, loadColour);
  }
}

void drawGroundLoads(float s, float H, int loadColour) {
  const LoadTablesRecord& T = LoadTables;
  const int lines = std::clamp(T.lineLoadCount, 0, kLineLoadCapacity);
  const int surfaces = std::clamp(T.surfaceLoadCount, 0, kSurfaceLoadCapacity);
  const int walls = std::clamp(T.wallLoadCount, 0, kWallLoadCapacity);
  // When wall loads are on, the scale also counts their magnitudes, so a large wall load shortens
  // the ground-load arrows.
  float largest = 0.0f;
  if (CalcOptions.lineLoadsOn == kYes)
    for (int i = 1; i <= lines; ++i) largest = std::max(largest, T.lineLoadValue[i]);
  if (CalcOptions.surfaceLoadsOn == kYes)
    for (int i = 1; i <= surfaces; ++i)
      largest = std::max({largest, T.surfaceLoadValue(i, kLoadStart), T.surfaceLoadValue(i, kLoadEnd)});
  if (CalcOptions.wallLoadsOn == kYes)
    for (int i = 1; i <= walls; ++i)
      largest = std::max(largest, magnitude(T.wallLoadForce(i, kLoadH), T.wallLoadForce(i, kLoadV)));
  // The largest load gets an eighth of the window height: H = 16 m and a largest load of 40 give f
  // = 0.05, so a load of 40 kN/m is 2 m long.
  const float f = largest > 0.0f ? (H * 0.125f) / largest : 0.0f;
  // Line loads match the selection by their index i and surface loads by lineLoadCount + i, so
  // both lists share one numbering.
  const int selected = ProgramControl.currentSelection;

  if (CalcOptions.lineLoadsOn != kNo)
    for (int i = 1; i <= lines; ++i) {
      const float v = T.lineLoadValue[i];
      // Loads under 0.0005 in size count as zero and are skipped.
      if (std::fabs(v) < 0.0005f) continue;
      float y = 0;
      if (!groundHeightAt(T.lineLoadX[i], y)) continue;
      const bool isSelected = i == selected;
      // The selected load is drawn in colour 12 with its values; the others are drawn as arrows
      // only.
      const int c = isSelected ? 12 : loadColourOf(T.lineLoadFlag[i], loadColour);
      drawDistributedLoad(isSelected ? kLoadWithValues : kLoadArrowsOnly, T.lineLoadX[i], y, T.lineLoadX[i], y, v, v,
                          0.0f, s, f, c);
    }
  if (CalcOptions.surfaceLoadsOn != kNo)
    for (int i = 1; i <= surfaces; ++i) {
      const float qa = T.surfaceLoadValue(i, kLoadStart), qe = T.surfaceLoadValue(i, kLoadEnd);
      if (std::fabs(qa) < 0.0005f && std::fabs(qe) < 0.0005f) continue;
      float ya = 0, ye = 0;
      const float xa = T.surfaceLoadX(i, kLoadStart), xe = T.surfaceLoadX(i, kLoadEnd);
      if (!groundHeightAt(xa, ya) || !groundHeightAt(xe, ye)) continue;
      const bool isSelected = T.lineLoadCount + i == selected;
      const int c = isSelected ? 12 : loadColourOf(T.surfaceLoadFlag[i], loadColour);
      drawDistributedLoad(isSelected ? kLoadWithValues : kLoadArrowsOnly, xa, ya, xe, ye, qa, qe, 0.0f, s, f, c);
    }
}

void drawWallLoads(float H, int loadColour) {
  const LoadTablesRecord& T = LoadTables;
  const int walls = std::clamp(T.wallLoadCount, 0, kWallLoadCapacity);
  const int winds = std::clamp(T.windLoadCount, 0, kWindLoadCapacity);
  float largest = 0.0f;
  if (CalcOptions.wallLoadsOn == kYes)
    for (int i = 1; i <= walls; ++i)
      largest = std::max(largest, magnitude(T.wallLoadForce(i, kLoadH), T.wallLoadForce(i, kLoadV)));
  if (CalcOptions.windLoadsOn == kYes)
    for (int i = 1; i <= winds; ++i)
      largest = std::max({largest, std::fabs(T.windTopPressure[i]), std::fabs(T.windBottomPressure[i])});
  // The largest load gets a quarter of the window height: H = 12 m and a largest load of 30 give f
  // = 0.1.
  const float f = largest > 0.0f ? (H * 0.25f) / largest : 0.0f;

  if (CalcOptions.wallLoadsOn == kYes)
    for (int i = 1; i <= walls; ++i) {
      const float px = T.wallLoadX[i], py = T.wallLoadY[i];
      const float tx = px + f * T.wallLoadForce(i, kLoadH), ty = py + f * T.wallLoadForce(i, kLoadV);
      // A load of zero length after scaling draws nothing; this also keeps len below from being
      // zero.
      if (tx == px && ty == py) continue;
      movePenTo(px, py);
      drawLineTo(tx, ty, loadColour);
      // The head strokes leave the load point a tenth of the shaft towards its far end and half
      // that sideways, so the tip sits on (px, py).
      const float dx = (px - tx) / 10.0f, dy = (py - ty) / 10.0f;
      movePenTo(px, py);
      drawLineTo(px - dx - dy / 2.0f, py - dy + dx / 2.0f, loadColour);
      movePenTo(px, py);
      drawLineTo(px - dx + dy / 2.0f, py - dy - dx / 2.0f, loadColour);
      // A bar of 0.25 m across the load, centred on its point.
      const float len = std::sqrt((tx - px) * (tx - px) + (ty - py) * (ty - py));
      const float nx = -(ty - py) / len * 0.125f, ny = (tx - px) / len * 0.125f;
      PolygonBuffer.x[1] = px + nx, PolygonBuffer.y[1] = py + ny;
      PolygonBuffer.x[2] = px - nx, PolygonBuffer.y[2] = py - ny;
      PolygonBuffer.x[3] = px - nx, PolygonBuffer.y[3] = py - ny;
      PolygonBuffer.x[4] = px + nx, PolygonBuffer.y[4] = py + ny;
      drawHatchedPolygon(4, loadColour, loadColour, kSolidFill);
    }
  if (CalcOptions.windLoadsOn == kYes) {
    // Wind acts at the x of the last outline point; the clamp keeps the index at 1 or more even
    // without an outline.
    const int last = std::clamp(WallModel.outlineCount, 1, kOutlineCapacity);
    const float x0 = GroundPoints.outlineX[last];
    const int c = CalcOptions.variableLoadsOn == kNo ? 0 : loadColour;
    // w is 8 pixels in world units, so the chevrons keep their screen size at any zoom.
    const float w = mapPixelToWorldX(8) - mapPixelToWorldX(0);
    for (int i = 1; i <= winds; ++i) {
      const float top = T.windTopY[i], bottom = T.windBottomY[i];
      // The trapezoid runs from the wall out to the top and bottom pressures and back, in colour 0
      // when variable loads are off.
      movePenTo(x0, top);
      drawLineTo(x0 + f * T.windTopPressure[i], top, c);
      drawLineTo(x0 + f * T.windBottomPressure[i], bottom, c);
      drawLineTo(x0, bottom, c);
      // At each end of the trapezoid a chevron opens away from the wall, with its tip on it.
      for (float y : {top, bottom}) {
        movePenTo(x0 + w, y + w / 2.0f);
        drawLineTo(x0, y, c);
        drawLineTo(x0 + w, y - w / 2.0f, c);
      }
    }
  }
}

// Adapts the const-reference parameters of drawLoads to the plain int signature of the hook.
void drawLoadsHook(int kind, int colour, int secondColour) { drawLoads(kind, colour, secondColour); }

}  // namespace

void drawLoads(const int& kind, const int& loadColour, const int& groundColour) {
  const float W = WorldWindow.xmax - WorldWindow.xmin;
  const float H = WorldWindow.ymax - WorldWindow.ymin;
  // Kind kReinforcementLoads takes W/80 and all other kinds take W/60; s goes to
  // drawDistributedLoad together with f.
  const float s = kind == kReinforcementLoads ? W / 80.0f : W / 60.0f;
  switch (kind) {
    case kLoadsOfTheRun:
      drawRunLoads(s, H, loadColour, groundColour);
      break;
    case kGroundLoads:
      drawGroundLoads(s, H, loadColour);
      break;
    case kWallLoads:
      drawWallLoads(H, loadColour);
      break;
    // Any other kind, kReinforcementLoads included, draws nothing.
    default:
      break;
  }
}

void installLoadViewHooks() { wallViewHooks.drawLoads = &drawLoadsHook; }
