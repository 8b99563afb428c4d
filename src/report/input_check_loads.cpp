// Tests of the load page (line and surface loads on the ground line, loads
// and wind loads on the wall), the line loads at surface-load starts, and the
// switch of the variant with the variable loads.
#include <algorithm>
#include <cmath>

#include "model/records/records.h"
#include "model/geometry/ties.h"
#include "report/input_check.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"

namespace {

int lineLoads() { return std::clamp(LoadTables.lineLoadCount, 0, kLineLoadCapacity); }
int surfaceLoads() { return std::clamp(LoadTables.surfaceLoadCount, 0, kSurfaceLoadCapacity); }
int wallLoads() { return std::clamp(LoadTables.wallLoadCount, 0, kWallLoadCapacity); }
int windLoads() { return std::clamp(LoadTables.windLoadCount, 0, kWindLoadCapacity); }

// The ground line's first and last x (both 0 without points).
void groundXRange(float& first, float& last) {
  const int m = checkedPointCount(0);
  first = m >= 1 ? SoilLayers.boundaryX(0, 1) : 0.0f;
  last = m >= 1 ? SoilLayers.boundaryX(0, m) : 0.0f;
}

void checkLineLoads(bool raise) {
  const LoadTablesRecord& L = LoadTables;
  if (L.lineLoadCount < 1 || L.lineLoadCount > kLineLoadCapacity) raiseMessage(raise, kMsgLineLoadCount);
  float first = 0.0f, last = 0.0f;
  groundXRange(first, last);
  for (int i = 1; i <= lineLoads(); ++i) {
    if (L.lineLoadX[i] < first || L.lineLoadX[i] > last) raiseMessageInt(raise, kMsgLineLoadOffGround, i);
    if (L.lineLoadValue[i] < 0.0f) raiseMessageInt(raise, kMsgLineLoadNegative, i);
    if (L.lineLoadFlag[i] == 0) raiseMessageInt(raise, kMsgLineLoadNoFlag, i);
  }
}

// The list holds 50 loads; the count above 20 is refused as the input page
// offers 20 rows.
void checkSurfaceLoads(bool raise) {
  const LoadTablesRecord& L = LoadTables;
  if (L.surfaceLoadCount < 1 || L.surfaceLoadCount > 20) raiseMessage(raise, kMsgSurfaceLoadCount);
  float first = 0.0f, last = 0.0f;
  groundXRange(first, last);
  for (int i = 1; i <= surfaceLoads(); ++i) {
    const float xa = L.surfaceLoadX(i, kLoadStart), xe = L.surfaceLoadX(i, kLoadEnd);
    if (xa < first || xe > last) raiseMessageInt(raise, kMsgSurfaceLoadOffGround, i);
    if (xa >= xe) raiseMessageInt(raise, kMsgSurfaceLoadOrder, i);
    if (L.surfaceLoadValue(i, 1) < 0.0f || L.surfaceLoadValue(i, 2) < 0.0f)
      raiseMessageInt(raise, kMsgSurfaceLoadNegative, i);
    if (L.surfaceLoadFlag[i] == 0) raiseMessageInt(raise, kMsgSurfaceLoadNoFlag, i);
  }
}

// A load on the wall lies within the outline's box widened to x = 0 and up
// to y = 0; a load within 1 mm of the box's edge lies on it (a load typed
// on the crown lies a rounding above or below the crown the outline builder
// sums up, depending on the elevation). The list holds 100 loads; more than
// 20 are refused.
void checkWallLoads(bool raise) {
  const LoadTablesRecord& L = LoadTables;
  if (L.wallLoadCount > 20) raiseMessage(raise, kMsgWallLoadCount);
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  if (n >= 1) {
    xmin = xmax = GroundPoints.outlineX[1];
    ymin = ymax = GroundPoints.outlineY[1];
  }
  for (int i = 2; i <= n; ++i) {
    xmin = std::min(xmin, GroundPoints.outlineX[i]);
    xmax = std::max(xmax, GroundPoints.outlineX[i]);
    ymin = std::min(ymin, GroundPoints.outlineY[i]);
    ymax = std::max(ymax, GroundPoints.outlineY[i]);
  }
  xmin = std::min(0.0f, xmin);
  xmax = std::max(0.0f, xmax);
  ymax = std::max(0.0f, ymax);
  for (int i = 1; i <= wallLoads(); ++i) {
    const float x = L.wallLoadX[i], y = L.wallLoadY[i];
    constexpr float kOnEdge = ties::kSamePoint;  // m
    if (x < xmin - kOnEdge || x > xmax + kOnEdge || y < ymin - kOnEdge || y > ymax + kOnEdge)
      raiseMessageInt(raise, kMsgWallLoadOutside, i);
    if (L.wallLoadFlag[i] == 0) raiseMessageInt(raise, kMsgWallLoadNoFlag, i);
  }
}

// Wind loads of a noise barrier: between the foundation top and the top of
// the outline, upper edge above the lower.
void checkWindLoads(bool raise) {
  const LoadTablesRecord& L = LoadTables;
  if (L.windLoadCount > kWindLoadCapacity) raiseMessage(raise, kMsgWindLoadCount);
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  float top = 0.0f;
  for (int i = 1; i <= n; ++i) top = std::max(top, GroundPoints.outlineY[i]);
  const int f = WallModel.firstWallPoint;
  const float foundationTop = (f >= 1 && f <= kOutlineCapacity ? GroundPoints.outlineY[f] : 0.0f) +
                              WallElements.foundationHeight / 100.0f;
  for (int i = 1; i <= windLoads(); ++i) {
    if (L.windTopY[i] > top || L.windBottomY[i] < foundationTop) raiseMessage(raise, kMsgWindLoadOutside);
    if (L.windBottomY[i] > L.windTopY[i]) raiseMessage(raise, kMsgWindLoadOrder);
  }
}

}  // namespace

void checkLoadInput(bool raise) {
  if (CalcOptions.lineLoadsOn == kYes) checkLineLoads(raise);
  if (CalcOptions.surfaceLoadsOn == kYes) checkSurfaceLoads(raise);
  if (CalcOptions.wallLoadsOn == kYes) checkWallLoads(raise);
  if (CalcOptions.windLoadsOn == kYes && WallModel.wallType == kWallTypeNoise) checkWindLoads(raise);
}

void checkLineLoadsAtSurfaceStarts() {
  if (CalcOptions.lineLoadsOn != kYes || CalcOptions.surfaceLoadsOn != kYes) return;
  for (int i = 1; i <= lineLoads(); ++i)
    for (int k = 1; k <= surfaceLoads(); ++k)
      if (std::fabs(LoadTables.lineLoadX[i] - LoadTables.surfaceLoadX(k, kLoadStart)) < 0.02f) {
        reportMessage(kMsgLineAtSurfaceStart);
        return;
      }
}

bool taskHasVariableLoads() {
  const LoadTablesRecord& L = LoadTables;
  bool variable = false;
  if (CalcOptions.lineLoadsOn == kYes)
    for (int i = 1; i <= lineLoads(); ++i) variable = variable || L.lineLoadFlag[i] == kVariableLoad;
  if (CalcOptions.surfaceLoadsOn == kYes)
    for (int i = 1; i <= surfaceLoads(); ++i) variable = variable || L.surfaceLoadFlag[i] == kVariableLoad;
  if (CalcOptions.wallLoadsOn == kYes)
    for (int i = 1; i <= wallLoads(); ++i) variable = variable || L.wallLoadFlag[i] == kVariableLoad;
  // Wind counts as a variable load whatever its rows say.
  if (CalcOptions.windLoadsOn == kYes && L.windLoadCount > 0) variable = true;
  return variable;
}

void checkVariableLoadSwitch() {
  if (!taskHasVariableLoads())
    CalcOptions.variableLoadsOn = kNo;
  else if (CalcOptions.variableLoadsOn == kNo)
    reportMessage(kMsgVariableLoadsOff);
}
