#include "input/layers/ground_line_fit.h"

#include <cmath>

#include "input/layers/layer_widgets.h"
#include "input/layers/point_tables.h"
#include "input/layers/xk_list.h"
#include "input/rows/row_shading.h"
#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/geometry/interpolate_linear.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "report/input_check.h"

namespace {

constexpr float kStraightTolerance = 0.001f;  // m
constexpr float kSectionStep = 0.005f;        // m, keeps the section points ascending in x
// Room for the assembled line before its length is checked.
constexpr int kAssemblyCapacity = kPolylinePoints + kPolylinePoints + kInclinationSectionCapacity + 2;

float outlineX(int k) { return GroundPoints.outlineX[k]; }
float outlineY(int k) { return GroundPoints.outlineY[k]; }

// A coordinate on the 0.01 m grid: value * 100 + 0.5 truncated. A value too
// large for the integer step (far beyond any wall) is kept as it is.
float roundToCentimetre(float value) {
  const float scaled = value * 100.0f + 0.5f;
  if (!(std::fabs(scaled) < 2.0e9f)) return value;
  return static_cast<float>(static_cast<int>(scaled)) / 100.0f;
}

float elementRowWidth(int row) {
  if (row < 1 || row > kElementRowCapacity) return 0.0f;
  return WallElements.elementRows(row, kRowWidth);
}

// Where the ground in front of the wall (height yF) meets the wall: above
// the foundation when the first front-face point lies at or above it, else
// on the last front-face segment that holds yF. False when none does.
bool findEntryPoint(float yF, float& px, float& py) {
  const int n = WallModel.outlineCount;
  const int f = WallModel.firstWallPoint;
  const int l = WallModel.lastWallPoint;
  if (l + 1 > n) return false;
  if (outlineY(l + 1) >= yF) {
    px = roundToCentimetre(WallElements.referenceX - WallElements.elementOffset / 100.0f -
                           elementRowWidth(1) / 400.0f);
    py = roundToCentimetre(outlineY(f) + WallElements.foundationHeight / 100.0f);
    return true;
  }
  bool found = false;
  if (n >= l + 2) {
    for (int k = 0; k < (n - l) / 2; ++k) {
      const int a = l + 2 + 2 * k;
      const int b = l + 3 + 2 * k;
      if (b > n) break;
      if (yF > outlineY(a) && outlineY(b) >= yF) {
        px = (outlineX(a) + outlineX(b)) / 2.0f + elementRowWidth(k + 1) / 200.0f;
        py = yF;
        found = true;
      }
    }
  }
  return found;
}

// The x of a face at elevation e for section s: the mean x of the last
// outline segment that holds e on the back face (points 1 to F) or the
// front face (points L to N). How a segment holds e depends on whether the
// wall steepens or flattens there. Unchanged when the angles are equal or
// no segment holds e.
void sectionFaceXs(int s, float e, float& backX, float& frontX) {
  const float before = WallElements.sectionAngle[s - 1];
  const float after = WallElements.sectionAngle[s];
  if (before == after) return;
  const bool flattens = before > after;
  for (int k = 1; k <= WallModel.firstWallPoint - 1; ++k) {
    const float y1 = outlineY(k), y2 = outlineY(k + 1);
    const bool holds = flattens ? (y1 > e && e >= y2) : (y1 >= e && e > y2);
    if (holds) backX = (outlineX(k) + outlineX(k + 1)) / 2.0f;
  }
  for (int k = WallModel.lastWallPoint; k <= WallModel.outlineCount - 1; ++k) {
    const float y1 = outlineY(k), y2 = outlineY(k + 1);
    const bool holds = flattens ? (y1 <= e && e < y2) : (y1 < e && e <= y2);
    if (holds) frontX = (outlineX(k) + outlineX(k + 1)) / 2.0f;
  }
}

struct Assembly {
  float x[kAssemblyCapacity];
  float y[kAssemblyCapacity];
  int count = 0;
  void add(float px, float py) {
    if (count < kAssemblyCapacity) {
      x[count] = px;
      y[count] = py;
    }
    ++count;
  }
};

}  // namespace

void dropStraightBoundaryPoints(int b) {
  SoilLayersRecord& s = SoilLayers;
  int& count = s.boundaryPointCount[b];
  for (int j = 2; j <= count - 1;) {
    const float line = interpolateLinear(s.boundaryY(b, j - 1), s.boundaryY(b, j + 1), s.boundaryX(b, j - 1),
                                         s.boundaryX(b, j + 1), s.boundaryX(b, j));
    if (std::fabs(s.boundaryY(b, j) - line) > kStraightTolerance) {
      ++j;
      continue;
    }
    for (int m = j; m <= count - 1; ++m) {
      s.boundaryX(b, m) = s.boundaryX(b, m + 1);
      s.boundaryY(b, m) = s.boundaryY(b, m + 1);
    }
    s.boundaryX(b, count) = s.boundaryY(b, count) = 0.0f;
    --count;
    j = 2;
  }
}

void fitGroundLinesToWall() {
  SoilLayersRecord& s = SoilLayers;
  const int n = s.boundaryPointCount[0];
  const int l = WallModel.lastWallPoint;
  const int outline = WallModel.outlineCount;
  const bool wall = outline >= 2 && outline <= kOutlineCapacity && WallModel.firstWallPoint >= 1 &&
                    WallModel.firstWallPoint <= outline && l >= 1 && l <= outline;
  int jB = 0;
  int jF = 0;
  for (int j = 1; wall && j <= n; ++j) {
    if (jB == 0 && s.boundaryX(0, j) > outlineX(1)) jB = j;
    if (s.boundaryX(0, j) < outlineX(l)) jF = j;
  }
  if (n <= 0 || jB == 0 || jF == 0) {
    gui::displayErrorBox(W("Fehler bei GOK-Punkten"),
                         W("Es muss zumindest links vor der Mauer und rechts nach der Mauer ein GOK-Punkt "
                           "vorhanden sein."));
    return;
  }
  float px = 0.0f, py = 0.0f;
  if (!findEntryPoint(s.boundaryY(0, jF), px, py)) {
    showLayerEditingBox(kMsgFitNoEntryPoint);
    return;
  }

  Assembly line;
  for (int j = 1; j <= jF; ++j) line.add(s.boundaryX(0, j), s.boundaryY(0, j));
  for (int j = jF + 1; j <= jB; ++j)
    if (s.boundaryX(0, j) < px) line.add(s.boundaryX(0, j), s.boundaryY(0, j));
  line.add(px, py);
  const int sections = WallModel.inclinationSectionCount;
  if (sections >= 2) {
    float backX = 0.0f, frontX = 0.0f;
    for (int sec = 2; sec <= sections && sec <= kInclinationSectionCapacity; ++sec) {
      const float e = WallElements.sectionElevation[sec];
      sectionFaceXs(sec, e, backX, frontX);
      float x = (backX + frontX) / 2.0f;
      if (sec >= 3 && line.x[line.count - 1] >= x) x = line.x[line.count - 1] + kSectionStep;
      line.add(x, e);
    }
  }
  line.add(outlineX(1), outlineY(1));
  for (int j = jB; j <= n; ++j) line.add(s.boundaryX(0, j), s.boundaryY(0, j));
  if (line.count > kPolylinePoints) {
    showLayerEditingBox(kMsgFitTooManyPoints);
    return;
  }

  beginUndoGroup();
  s.boundaryPointCount[0] = line.count;
  s.groundLinePointCount = line.count;
  for (int j = 1; j <= kPolylinePoints; ++j) {
    const bool used = j <= line.count;
    s.boundaryX(0, j) = s.groundLineX[j] = used ? line.x[j - 1] : 0.0f;
    s.boundaryY(0, j) = s.groundLineY[j] = used ? line.y[j - 1] : 0.0f;
  }
  // The boundaries put in order under the new line (lowered onto it where
  // they lay above it) before their tables are written.
  enforceLayerBoundaryOrder();
  writePointTableTracked(CallbackWidgetIds.groundLineTable, s.boundaryPointCount[0], &s.boundaryX(0, 1),
                         &s.boundaryY(0, 1), &s.groundLineX[1], &s.groundLineY[1]);
  refreshInputTableRows(4);
  const int layers = s.layerCount < kLayerCapacity ? s.layerCount : kLayerCapacity;
  for (int i = 1; i <= layers; ++i) {
    dropStraightBoundaryPoints(i);
    writePointTableTracked(PageWidgetIds.layerPolygonTables[i], s.boundaryPointCount[i], &s.boundaryX(i, 1),
                           &s.boundaryY(i, 1), &s.layerPageX(i, 1), &s.layerPageY(i, 1));
  }
  refreshInputTableRows(3);
  readGokTableUngrouped();
  readGwTableUngrouped();
  for (int i = 1; i <= layers; ++i) readLayerPolygonUngrouped(PageWidgetIds.layerPolygonTables[i], i);
  rebuildXkList(0);
  endUndoGroup();
}
