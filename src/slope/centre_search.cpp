#include "slope/centre_search.h"

#include <algorithm>
#include <cmath>

#include "draw/drawing_steps.h"
#include "draw/pen.h"
#include "draw/world_window.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/circle_evaluation.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/slope_messages.h"
#include "slope/slope_phase_view.h"

namespace {

SlipCircleWorkRecord& W = SlipCircleWork;
constexpr float kNone = 1e11f;

bool failed() { return ProgramControl.programState > 0; }

int outlineCount() { return std::clamp(WallModel.outlineCount, 0, kOutlineCapacity); }
float X(int i) { return GroundPoints.outlineX[i]; }
float Y(int i) { return GroundPoints.outlineY[i]; }

float rowValue(int row, int column) {
  if (row < 1 || row > kElementRowCapacity) return 0.0f;
  return WallElements.elementRows(row, column);
}
float rowAngle(int row) {
  if (row < 1 || row > kElementRowCapacity) return 0.0f;
  return WallElements.rowSectionAngle[row];
}

struct Search {
  int situation;
  int row = 0;  // element row of situation 2
  float xb = 0.0f, yb = 0.0f;  // base centre
  float u = 0.0f, w = 0.0f;    // step vector
  float best = kNone;
  float bestX = 0.0f, bestY = 0.0f;
  int halved = 0;
  int lifts = 0;
  int filled = 0;  // trail entries holding a centre
};

void normaliseStep(Search& s, float a, float b) {
  const float L = CalcParameters.centreSpacing;
  if (L != 0.0f) {
    const float len = std::sqrt(a * a + b * b);
    s.u = len > 0.0f ? a * L / len : 0.0f;
    s.w = len > 0.0f ? b * L / len : 0.0f;
  } else {
    s.u = a / 10.0f;
    s.w = b / 10.0f;
  }
  s.best = kNone;
  s.halved = 0;
}

void offset(const Search& s, int direction, float& dx, float& dy) {
  const float u = s.u, w = s.w;
  switch (direction) {
    case 2: dx = u; dy = w; break;
    case 3: dx = u - w; dy = u + w; break;
    case 4: dx = -w; dy = u; break;
    case 5: dx = -(u + w); dy = u - w; break;
    case 6: dx = -u; dy = -w; break;
    case 7: dx = w - u; dy = -(u + w); break;
    case 8: dx = w; dy = -u; break;
    case 9: dx = u + w; dy = w - u; break;
    default: dx = 0.0f; dy = 0.0f; break;
  }
}

bool inTrail(const Search& s, float x, float y) {
  const int n = std::min(s.filled, kSearchTrailUsed);
  for (int i = 1; i <= n; ++i)
    if (std::fabs(std::fabs(W.searchTrailX(i)) - x) <= 0.001f && std::fabs(std::fabs(W.searchTrailY(i)) - y) <= 0.001f)
      return true;
  return false;
}

void enterTrail(Search& s, float x, float y) {
  W.searchTrailCount = W.searchTrailCount + 1;
  if (W.searchTrailCount > kSearchTrailUsed) W.searchTrailCount = 2;
  W.searchTrailX(W.searchTrailCount) = x;
  W.searchTrailY(W.searchTrailCount) = y;
  s.filled = std::max(s.filled, W.searchTrailCount);
}

// Trail entries at the best x are stored negated (former bases); the best
// centre is marked in the view when the marking switch is on.
void markBest(const Search& s) {
  const int n = std::min(s.filled, kSearchTrailUsed);
  for (int i = 1; i <= n; ++i)
    if (W.searchTrailX(i) == s.bestX) W.searchTrailX(i) = -W.searchTrailX(i);
  if (CalcOptions.switch18 == 1) {
    const float pixel = mapPixelToWorldX(1) - WorldWindow.xmin;
    drawCircle(s.bestX, s.bestY, 5.0f * pixel, slopeColour(8), slopeColour(8), 0);
  }
}

// Radius that takes the circle about (x, y) past every point of the current
// wall outline: the distance to the farthest one.
float outlineRadius(float x, float y) {
  float r = 0.0f;
  const int n = outlineCount();
  for (int i = 1; i <= n; ++i) {
    const float dx = X(i) - x;
    const float dy = Y(i) - y;
    r = std::max(r, std::sqrt(dx * dx + dy * dy));
  }
  return r;
}

// One candidate; false when the search has to end on the error state.
// improved is set when the candidate lowered the best value of the start.
bool tryCandidate(Search& s, float x, float y, bool& improved) {
  W.circleCentreY = y;
  if (inTrail(s, x, y) || (outlineCount() >= 1 && Y(1) > y)) {
    W.circleCentreX = x;
    return true;
  }
  enterTrail(s, x, y);
  float radius = 0.0f;
  float rmin = 0.0f;
  if (s.situation == 1) {
    W.circleCentreX = x;
    radius = outlineRadius(x, y);
    rmin = 2.0f * rowValue(1, kRowWidth) / 100.0f;
  } else {
    const int k = s.row;
    const int N = WallModel.elementRowCount;
    int p = 2 * k + 1;
    if (k == N || p == WallModel.firstWallPoint) p = 2 * k;
    if (p < 1 || p > outlineCount()) return true;
    float xc = x;
    if (WallModel.doubleElementRows > N - k && WallModel.doubleElementRows > 0)
      xc = xc + rowValue(k, kRowWidth) / 100.0f;
    W.circleCentreX = xc;
    SlopeSituationResults.jointPointX = X(p);
    SlopeSituationResults.jointPointY = Y(p);
    const float dx = X(p) - xc;
    const float dy = Y(p) - y;
    radius = std::sqrt(dx * dx + dy * dy);
    rmin = 2.0f * rowValue(k, kRowWidth) / 100.0f;
  }
  // A circle without radius has no slip body.
  if (radius >= rmin && radius > 0.0f) {
    W.circleRadius = radius;
    evaluateSlipCircle(s.situation, 2, kSearchCircle, 2);
    if (failed()) return false;
    if (W.etaMin < s.best) {
      s.best = W.etaMin;
      s.bestX = x;
      s.bestY = y;
      s.lifts = 0;
      improved = true;
    }
  }
  return true;
}

enum class StartEnd { kFinished, kError, kBounded };

// Sweeps from the base of a start until it is finished.
StartEnd runStart(Search& s) {
  const float F = WallElements.wallHeight;
  for (int sweep = 1; sweep <= kSearchSweepLimit; ++sweep) {
    bool improved = false;
    const int directions = s.situation == 1 ? 9 : 1;
    float lastY = s.yb;
    for (int d = 1; d <= directions; ++d) {
      float dx = 0.0f, dy = 0.0f;
      offset(s, d, dx, dy);
      lastY = s.yb + dy;
      if (!tryCandidate(s, s.xb + dx, s.yb + dy, improved)) return StartEnd::kError;
    }
    if (improved) {
      markBest(s);
      s.xb = s.bestX;
      s.yb = s.bestY;
      continue;
    }
    if (s.situation == 2 && outlineCount() >= 1 && lastY <= Y(1) + 5.0f * F) {
      s.lifts = s.lifts + 1;
      const int e = WallModel.selectedElement;
      const bool valid = e >= 1 && e <= kCatalogueCapacity;
      const float catW = valid ? ElementCatalogue.elementWidth[e] : 0.0f;
      const float catH = valid ? ElementCatalogue.elementHeight[e] : 0.0f;
      const float y = lastY + F / 5.0f;
      const float x = X(1) - catW / 200.0f - std::tan(rowAngle(s.row)) * static_cast<float>(s.row) * catH / 100.0f;
      if (s.lifts <= 10) {
        s.xb = x;
        s.yb = y;
        continue;
      }
      W.circleCentreX = x;
      W.circleCentreY = y;
    }
    if (s.halved == 0 && s.best < kNone) {
      s.u = s.u * 0.5f;
      s.w = s.w * 0.5f;
      s.halved = 1;
      markBest(s);
      s.xb = s.bestX;
      s.yb = s.bestY;
      continue;
    }
    return StartEnd::kFinished;
  }
  reportMessage(kMsgSearchStepLimit);
  if (ProgramControl.programState > 0) return StartEnd::kError;
  return StartEnd::kBounded;
}

// The height of the ground line at the offset u from its first point, as
// a height over that point (m, in double): the last segment whose x range
// holds the point answers; a point outside keeps the previous value. The
// chords are compared on offsets, so that rounding of absolute coordinates
// some hundred metres from the datum does not choose between chords of
// the same slope.
void groundRiseAt(double u, double& h) {
  const int n = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  if (n < 1) return;
  const double x0 = SoilLayers.boundaryX(0, 1);
  const double y0 = SoilLayers.boundaryY(0, 1);
  for (int j = 2; j <= n; ++j) {
    const double ua = SoilLayers.boundaryX(0, j - 1) - x0;
    const double ub = SoilLayers.boundaryX(0, j) - x0;
    if (ua <= u && u <= ub) {
      const double ha = SoilLayers.boundaryY(0, j - 1) - y0;
      const double hb = SoilLayers.boundaryY(0, j) - y0;
      h = ub != ua ? ha + (hb - ha) / (ub - ua) * (u - ua) : hb;
    }
  }
}

struct Chord {
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
  float D = 0.0f;
};

// The steepest rising chord of half the ground line's length; false when
// none rises. Of chords of the same slope (within 1e-4, 0.1 mm in a metre:
// the ground line of a task some hundred metres from the datum keeps a few
// hundredths of a millimetre) the first counts.
bool steepestChord(Chord& c) {
  const int n = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  if (n < 2) return false;
  const float xs = SoilLayers.boundaryX(0, 1);
  const float ys = SoilLayers.boundaryY(0, 1);
  const float xe = SoilLayers.boundaryX(0, n);
  c.D = xe - xs;
  if (!(c.D > 0.0f)) return false;
  const float half = c.D / 2.0f;
  const float shift = c.D / 50.0f;
  const int starts = static_cast<int>((half - shift) / shift);
  double bestSlope = 0.0;
  double h1 = 0.0, h2 = 0.0;
  bool found = false;
  for (int i = 1; i <= starts; ++i) {
    const double u = static_cast<double>(i) * shift;
    groundRiseAt(u, h1);
    groundRiseAt(u + half, h2);
    const double slope = (h2 - h1) / half;
    if (slope > bestSlope + 1e-4) {
      bestSlope = slope;
      c.x1 = static_cast<float>(xs + u);
      c.y1 = static_cast<float>(ys + h1);
      c.x2 = static_cast<float>(xs + u + half);
      c.y2 = static_cast<float>(ys + h2);
      found = true;
    }
  }
  return found;
}

// First centre of a start: the right-angle corner of the isosceles triangle
// standing on the chord, on the side up and to the left of it; half the
// chord becomes the raw step.
void startFromChord(Search& s, const Chord& c) {
  const float mx = (c.x1 + c.x2) / 2.0f;
  const float my = (c.y1 + c.y2) / 2.0f;
  s.xb = mx - (my - c.y1);
  s.yb = my + (mx - c.x1);
  normaliseStep(s, mx - c.x1, my - c.y1);
}

void searchSituation1(Search& s, int button) {
  Chord c;
  if (!steepestChord(c)) {
    raiseSlopeError(kMsgNoRisingGround);
    return;
  }
  const int n = outlineCount();
  const int first = std::clamp(WallModel.firstWallPoint, 1, std::max(n, 1));
  const int last = std::clamp(WallModel.lastWallPoint, 1, std::max(n, 1));
  const float xw = n >= 1 ? (X(first) + X(last)) / 2.0f : 0.0f;
  const float y0 = n >= 1 ? Y(1) : 0.0f;
  const float d = c.D / 8.0f;
  for (int attempt = 0;; ++attempt) {
    startFromChord(s, c);
    const StartEnd end = runStart(s);
    if (end == StartEnd::kError) return;
    if (s.best < kNone) {
      finishDrawingStep(UiState.stepOption, button);
      return;
    }
    if (attempt == 0) {
      c.x1 = (c.x1 + xw - d) / 2.0f;
      c.x2 = (c.x2 + xw + d) / 2.0f;
      c.y1 = (c.y1 + y0) / 2.0f;
      c.y2 = (c.y2 + y0) / 2.0f;
    } else if (attempt == 1) {
      c.x1 = xw - d;
      c.y1 = y0;
      c.x2 = xw + d;
      c.y2 = y0;
    } else {
      raiseSlopeError(kMsgNoGoverningCircle);
      return;
    }
  }
}

void searchSituation2(Search& s, int button) {
  const int N = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  const float F = WallElements.wallHeight;
  for (int k = 2; k <= N; ++k) {
    W.searchTrailCount = 0;
    s.filled = 0;
    W.evaluationCount = 0;
    selectGraphicsWindow(kCalcViewWindow, 0);
    W.labelColumn = 10;
    W.labelRow = 25;
    SlopeSituationResults.wallCircleEta = kNone;
    SlopeSituationResults.wallCircleNotConverged = 0;
    s.row = k;
    s.lifts = 0;
    float x = outlineCount() >= 1 ? X(1) : 0.0f;
    x = x - rowValue(1, kRowWidth) / 200.0f;
    for (int j = 1; j <= k; ++j) x = x - std::tan(rowAngle(j)) * rowValue(j, kRowHeight) / 100.0f;
    s.xb = x;
    s.yb = (outlineCount() >= 1 ? Y(1) : 0.0f) + F / 10.0f;
    s.u = s.w = 0.0f;
    s.best = kNone;
    s.halved = 0;
    if (runStart(s) == StartEnd::kError) return;
    finishDrawingStep(UiState.stepOption, button);
  }
  // Nothing evaluated in the whole pass: no minimum to report on. (A last row
  // without a circle after earlier rows with circles keeps their minimum.)
  if (W.etaMin >= kNone) raiseSlopeError(kMsgNoGoverningCircle);
}

}  // namespace

void searchSlipCircleAutomatic(const int& situation, const int& button) {
  W.searchTrailCount = 0;
  W.labelColumn = 10;
  W.labelRow = 25;
  setSlopeViewWindow(kAutomaticSearchView);
  Search s;
  s.situation = situation;
  if (situation == 1)
    searchSituation1(s, button);
  else if (situation == 2)
    searchSituation2(s, button);
}
