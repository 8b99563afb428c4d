/*
 * Fills and edits the task records for tests. Point lists come either as points or as text "(x y,
 * x y, ...)", which points parses; either way a shared template copies them into the 1-based
 * tables of the layer boundaries, ground line, groundwater line or wall outline after a capacity
 * check. Setters for soils and loads write single entries and switch the matching calculation
 * option on. The later functions edit a task in place: they drop variable loads, insert or split
 * layers, and trim or extend every line through forEachTaskLine. Bad input throws
 * std::invalid_argument.
 */
#include "support/task_fixture.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/records/task_coordinates.h"

namespace fixture {

namespace {

// The message quotes the whole text being parsed; noreturn lets callers go on as if the check had
// passed.
[[noreturn]] void fail(std::string_view text, const char* why) {
  throw std::invalid_argument(std::string("task fixture \"") + std::string(text) + "\": " + why);
}

// Only space, tab and newline are skipped; a carriage return stops the parse.
void skipBlanks(const std::string& s, size_t& pos) {
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n')) ++pos;
}

// strtof reads from pos and stops at the first character that cannot belong to the number, so
// "(1.5 2)" at pos 1 gives 1.5 and moves pos 3 on; overflow and underflow (ERANGE) are rejected
// like no number at all.
float readNumber(std::string_view text, const std::string& s, size_t& pos) {
  skipBlanks(s, pos);
  const char* start = s.c_str() + pos;
  char* end = nullptr;
  errno = 0;
  const float v = std::strtof(start, &end);
  if (end == start || errno == ERANGE) fail(text, "a number is expected");
  pos += static_cast<size_t>(end - start);
  return v;
}

void expect(std::string_view text, const std::string& s, size_t& pos, char c) {
  skipBlanks(s, pos);
  if (pos >= s.size() || s[pos] != c) fail(text, "the text is not \"(x y, x y, ...)\"");
  ++pos;
}

void checkCount(size_t count, int capacity, const char* what) {
  if (count > static_cast<size_t>(capacity))
    throw std::invalid_argument(std::string("task fixture: too many points for ") + what);
}

}  // namespace

// "()" gives no points. "(1 2,)" fails because a number must follow the comma, and "(1 2 3)" fails
// because after a pair only ',' or ')' may come.
std::vector<Point> points(std::string_view text) {
  const std::string s(text);
  size_t pos = 0;
  std::vector<Point> out;
  expect(text, s, pos, '(');
  skipBlanks(s, pos);
  if (pos < s.size() && s[pos] == ')') {
    ++pos;
  } else {
    for (;;) {
      const float x = readNumber(text, s, pos);
      const float y = readNumber(text, s, pos);
      out.emplace_back(x, y);
      skipBlanks(s, pos);
      if (pos < s.size() && s[pos] == ',') {
        ++pos;
        continue;
      }
      expect(text, s, pos, ')');
      break;
    }
  }
  skipBlanks(s, pos);
  // Anything but blanks after ')' is an error, so two lists in one text are rejected.
  if (pos != s.size()) fail(text, "text after the closing bracket");
  return out;
}

namespace {

// Hands point k (from 1) to put(k, x, y) for every point; returns the count.
template <class Range, class Put>
int copyPoints(const Range& pts, int capacity, const char* what, Put put) {
  // The count is checked before any point is written, so too many points leave the table as it
  // was.
  checkCount(pts.size(), capacity, what);
  int k = 0;
  // k starts at 1 to match the 1-based tables; the returned count becomes the table's point count.
  for (const auto& [x, y] : pts) put(++k, x, y);
  return k;
}

template <class Range>
void boundary(int b, const Range& pts) {
  // Boundary 0 is the ground surface of the layer table (setGround); it is separate from the
  // groundLineX/Y table.
  SoilLayers.boundaryPointCount(b) = copyPoints(pts, kPolylinePoints, "a layer boundary", [b](int k, float x, float y) {
    SoilLayers.boundaryX(b, k) = x;
    SoilLayers.boundaryY(b, k) = y;
  });
}

template <class Range>
void groundLine(const Range& pts) {
  SoilLayers.groundLinePointCount = copyPoints(pts, kPolylinePoints, "the ground line", [](int k, float x, float y) {
    SoilLayers.groundLineX[k] = x;
    SoilLayers.groundLineY[k] = y;
  });
}

template <class Range>
void layer(int L, const Range& bottom, const Soil& soil) {
  boundary(L, bottom);
  // The layer count only grows, so setting a layer above the last one does not drop the layers
  // below.
  if (SoilLayers.layerCount < L) SoilLayers.layerCount = L;
  setSoil(L, soil);
}

template <class Range>
void water(const Range& pts) {
  WaterLines.gwPointCount = copyPoints(pts, kWaterPoints, "the groundwater line", [](int k, float x, float y) {
    WaterLines.gwX(k) = x;
    WaterLines.gwY(k) = y;
  });
  // Setting a groundwater line switches groundwater on, even for an empty list.
  CalcOptions.groundwaterOn = kYes;
}

template <class Range>
void outline(const Range& pts, int firstWallPoint, int lastWallPoint) {
  WallModel.outlineCount = copyPoints(pts, kOutlineCapacity, "the wall outline", [](int k, float x, float y) {
    GroundPoints.outlineX[k] = x;
    GroundPoints.outlineY[k] = y;
  });
  // The wall point indices are stored as given, without a check against the outline's count.
  WallModel.firstWallPoint = firstWallPoint;
  WallModel.lastWallPoint = lastWallPoint;
}

}  // namespace

void setBoundary(int b, Points pts) { boundary(b, pts); }
void setBoundary(int b, std::string_view text) { boundary(b, points(text)); }

// Only boundary 0 is written, not the ground-line table; makeNoiseBarrier sets both.
void setGround(Points pts) { boundary(0, pts); }
void setGround(std::string_view text) { boundary(0, points(text)); }

void setGroundLine(Points pts) { groundLine(pts); }
void setGroundLine(std::string_view text) { groundLine(points(text)); }

// Only unit weight, buoyant unit weight, cohesion and friction angle are set; the other soil
// parameters of layer L keep their values (setTwoSoilsWithGroundwater sets dela and Es itself).
void setSoil(int L, const Soil& soil) {
  SoilLayers.parameters(L, kSoilGam) = soil.gam;
  SoilLayers.parameters(L, kSoilGamb) = soil.gamb;
  SoilLayers.parameters(L, kSoilC) = soil.c;
  SoilLayers.parameters(L, kSoilPhi) = soil.phi;
}

void setLayer(int L, Points bottom, const Soil& soil) { layer(L, bottom, soil); }
void setLayer(int L, std::string_view bottom, const Soil& soil) { layer(L, points(bottom), soil); }

void setWater(Points pts) { water(pts); }
void setWater(const std::vector<Point>& pts) { water(pts); }
void setWater(std::string_view text) { water(points(text)); }

void setOutline(Points pts, int firstWallPoint, int lastWallPoint) { outline(pts, firstWallPoint, lastWallPoint); }
void setOutline(std::string_view text, int firstWallPoint, int lastWallPoint) {
  outline(points(text), firstWallPoint, lastWallPoint);
}

// The count is raised to k but never lowered, so setting load 3 first counts loads 1 and 2 with
// whatever they hold.
void setSurfaceLoad(int k, float xa, float xe, float pa, float pe, int flag) {
  if (k < 1 || k > kSurfaceLoadCapacity) throw std::invalid_argument("task fixture: no such surface load");
  LoadTablesRecord& l = LoadTables;
  CalcOptions.surfaceLoadsOn = kYes;
  if (l.surfaceLoadCount < k) l.surfaceLoadCount = k;
  l.surfaceLoadX(k, kLoadStart) = xa;
  l.surfaceLoadX(k, kLoadEnd) = xe;
  l.surfaceLoadValue(k, kLoadStart) = pa;
  l.surfaceLoadValue(k, kLoadEnd) = pe;
  l.surfaceLoadFlag(k) = flag;
}

// Replaces all surface loads with one load from x 10.2 to 15.0 at 100 on both ends.
void setLoadBeyondBase() {
  CalcOptions.surfaceLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  LoadTables.surfaceLoadCount = 1;
  LoadTables.surfaceLoadX(1, 1) = 10.2f;
  LoadTables.surfaceLoadX(1, 2) = 15.0f;
  LoadTables.surfaceLoadValue(1, 1) = 100.0f;
  LoadTables.surfaceLoadValue(1, 2) = 100.0f;
  LoadTables.surfaceLoadFlag[1] = 1;
}

void setLineLoad(int k, float x, float p, int flag) {
  if (k < 1 || k > kLineLoadCapacity) throw std::invalid_argument("task fixture: no such line load");
  LoadTablesRecord& l = LoadTables;
  CalcOptions.lineLoadsOn = kYes;
  if (l.lineLoadCount < k) l.lineLoadCount = k;
  l.lineLoadX(k) = x;
  l.lineLoadValue(k) = p;
  l.lineLoadFlag(k) = flag;
}

// Layer 1's soil and the ground line are left as they stand; the water line lies just above
// boundary 1 at 8.8.
void setTwoSoilsWithGroundwater() {
  setBoundary(1, "(0 8.8, 15 8.8)");
  setLayer(2, "(0 0, 15 0)", {19.0f, 9.5f, 10.0f, 25.0f});
  SoilLayers.parameters(2, kSoilDela) = 16.7f;
  SoilLayers.parameters(2, kSoilEs) = 6000.0f;
  setWater("(0 9.0, 15 9.1)");
  setSurfaceLoad(1, 11.0f, 15.0f, 5.0f, 5.0f, kPermanentLoad);
  setSurfaceLoad(2, 13.0f, 15.0f, 10.0f, 10.0f, kVariableLoad);
  setLineLoad(1, 12.5f, 20.0f, kVariableLoad);
  CalcOptions.variableLoadsOn = kYes;
}

// Needs a ground boundary of at least two points. After the outline is built, its point 1 must lie
// strictly between the boundary's ends; the ground line and boundary 0 are then both replaced by
// three level points at that point's height.
void makeNoiseBarrier() {
  const SoilLayersRecord& s = SoilLayers;
  const int n = s.boundaryPointCount[0];
  if (n < 2) throw std::invalid_argument("task fixture: no ground line");
  const float first = s.boundaryX(0, 1), last = s.boundaryX(0, n);
  WallModel.wallType = kWallTypeNoise;
  buildWallOutline();
  const float x = GroundPoints.outlineX[1], y = GroundPoints.outlineY[1];
  if (!(first < x && x < last)) throw std::invalid_argument("task fixture: the wall is not on the ground line");
  const Points level = {{first, y}, {x, y}, {last, y}};
  setGroundLine(level);
  setGround(level);
}

// Corners run 1 bottom-left, 2 bottom-right, 3 top-right, 4 top-left; both directions get the same
// number of divisions.
void setCentreGrid(int divisions, float left, float bottom, float right, float top) {
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridDivisionsX = divisions;
  CalcParameters.gridDivisionsY = divisions;
  CalcParameters.gridCornerX[1] = left, CalcParameters.gridCornerY[1] = bottom;
  CalcParameters.gridCornerX[2] = right, CalcParameters.gridCornerY[2] = bottom;
  CalcParameters.gridCornerX[3] = right, CalcParameters.gridCornerY[3] = top;
  CalcParameters.gridCornerX[4] = left, CalcParameters.gridCornerY[4] = top;
}

void makeNoiseBarrierWithCentreGrid() {
  makeNoiseBarrier();
  CalcOptions.slopeCheckOn = kYes;
  setCentreGrid(9, 8.0f, 11.5f, 11.0f, 14.0f);
}

void setWindLoad(int k, float top, float bottom, float pTop, float pBottom) {
  if (k < 1 || k > kWindLoadCapacity) throw std::invalid_argument("task fixture: no such wind load");
  LoadTablesRecord& l = LoadTables;
  CalcOptions.windLoadsOn = kYes;
  if (l.windLoadCount < k) l.windLoadCount = k;
  l.windTopY[k] = top;
  l.windBottomY[k] = bottom;
  l.windTopPressure[k] = pTop;
  l.windBottomPressure[k] = pBottom;
}

// Compacts each table in place, keeping the order of what remains: since n never exceeds k, no
// unread entry is overwritten. With flags permanent, variable, permanent, entries 1 and 3 become 1
// and 2 and the count 2. Entries past the new count keep their old values. Wind loads are all
// dropped whatever their flags, and only the wind switch is changed.
void removeVariableLoads() {
  LoadTablesRecord& t = LoadTables;
  int n = 0;
  for (int k = 1; k <= t.lineLoadCount; ++k) {
    if (t.lineLoadFlag[k] == kVariableLoad) continue;
    ++n;
    t.lineLoadX[n] = t.lineLoadX[k];
    t.lineLoadValue[n] = t.lineLoadValue[k];
    t.lineLoadFlag[n] = t.lineLoadFlag[k];
  }
  t.lineLoadCount = n;
  n = 0;
  for (int k = 1; k <= t.surfaceLoadCount; ++k) {
    if (t.surfaceLoadFlag[k] == kVariableLoad) continue;
    ++n;
    for (int e = kLoadStart; e <= kLoadEnd; ++e) {
      t.surfaceLoadX(n, e) = t.surfaceLoadX(k, e);
      t.surfaceLoadValue(n, e) = t.surfaceLoadValue(k, e);
    }
    t.surfaceLoadFlag[n] = t.surfaceLoadFlag[k];
  }
  t.surfaceLoadCount = n;
  n = 0;
  for (int k = 1; k <= t.wallLoadCount; ++k) {
    if (t.wallLoadFlag[k] == kVariableLoad) continue;
    ++n;
    t.wallLoadX[n] = t.wallLoadX[k];
    t.wallLoadY[n] = t.wallLoadY[k];
    t.wallLoadForce(n, kLoadH) = t.wallLoadForce(k, kLoadH);
    t.wallLoadForce(n, kLoadV) = t.wallLoadForce(k, kLoadV);
    t.wallLoadFlag[n] = t.wallLoadFlag[k];
  }
  t.wallLoadCount = n;
  t.windLoadCount = 0;
  CalcOptions.windLoadsOn = kNo;
}

// Copies layers L..n one place down, from the bottom up, so none is overwritten before it is
// copied; layerCount is left unchanged and slot L keeps a copy of its old data.
void moveLayersDown(int L) {
  SoilLayersRecord& s = SoilLayers;
  const int n = s.layerCount;
  if (L < 1 || n >= kLayerCapacity) throw std::invalid_argument("task fixture: no room for another layer");
  for (int b = n; b >= L; --b) {
    s.boundaryPointCount[b + 1] = s.boundaryPointCount[b];
    for (int k = 1; k <= s.boundaryPointCount[b]; ++k) {
      s.boundaryX(b + 1, k) = s.boundaryX(b, k);
      s.boundaryY(b + 1, k) = s.boundaryY(b, k);
    }
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(b + 1, c) = s.parameters(b, c);
    s.layerName[b + 1] = s.layerName[b];
  }
}

// The level y must lie strictly below every point of layer L's top (boundary L-1) and strictly
// above every point of its bottom (boundary L).
void splitLayerAt(int L, float y) {
  SoilLayersRecord& s = SoilLayers;
  const int n = s.layerCount;
  if (L < 1 || L > n || n >= kLayerCapacity) throw std::invalid_argument("task fixture: no layer to split");
  for (int k = 1; k <= s.boundaryPointCount[L - 1]; ++k)
    if (!(s.boundaryY(L - 1, k) > y)) throw std::invalid_argument("task fixture: the level is not below the layer's top");
  for (int k = 1; k <= s.boundaryPointCount[L]; ++k)
    if (!(s.boundaryY(L, k) < y)) throw std::invalid_argument("task fixture: the level is not above the layer's bottom");
  // After the shift, layer L+1 holds L's old bottom, soil and name, so both halves carry the same
  // soil. Splitting layer 2 of 2 moves boundary 2 to 3 and makes a level boundary 2 at y.
  moveLayersDown(L);
  // The new boundary spans the ground boundary's first to last x, so boundary 0 must be set.
  const float x0 = s.boundaryX(0, 1), x1 = s.boundaryX(0, s.boundaryPointCount[0]);
  boundary(L, std::vector<Point>{{x0, y}, {x1, y}});
  s.layerCount = n + 1;
}

void shiftTask(float dx, float dy) { moveTaskCoordinates(dx, dy); }

namespace {

// The last of `n` points (x, y) moved dx further on the slope of the last
// segment.
template <class X, class Y>
void extendLast(X&& x, Y&& y, int n, float dx) {
  // A line of fewer than two points is left alone; a vertical last segment (run 0) is extended
  // level. From (10 5) and (12 6), dx 3 moves the last point to (15 7.5).
  if (n < 2) return;
  const double run = static_cast<double>(x(n)) - x(n - 1);
  const double slope = run != 0.0 ? (static_cast<double>(y(n)) - y(n - 1)) / run : 0.0;
  x(n) = static_cast<float>(x(n) + static_cast<double>(dx));
  y(n) = static_cast<float>(y(n) + slope * dx);
}

// The line of n points x(k), y(k) begun at x0 (beginLinesAt); n becomes
// its new count.
template <class X, class Y>
void beginAt(X&& x, Y&& y, int& n, float x0) {
  // Only a line crossing x0 strictly inside its ends changes. The walk relies on x rising and ends
  // because x(n) > x0. With x 0, 5, 10 and x0 7: last is 2, share 0.4, one point is dropped, and
  // the line becomes x0 with the interpolated y, then 10 (n 2).
  if (n < 2 || !(x(1) < x0) || !(x(n) > x0)) return;
  int last = 1;  // the last point at or left of x0
  while (x(last + 1) <= x0) ++last;
  const double share = (static_cast<double>(x0) - x(last)) / (static_cast<double>(x(last + 1)) - x(last));
  const float y0 = static_cast<float>(y(last) + share * (static_cast<double>(y(last + 1)) - y(last)));
  const int dropped = last - 1;  // points 1 .. last go, x0 takes point 1
  for (int k = last + 1; k <= n; ++k) {
    x(k - dropped) = x(k);
    y(k - dropped) = y(k);
  }
  n -= dropped;
  x(1) = x0;
  y(1) = y0;
}

// op(x, y, n) on each of the task's lines: the ground line's table, every
// layer boundary (boundary 0 the ground line again) and the groundwater
// line, x(k) and y(k) their points, n their count.
template <class Op>
void forEachTaskLine(Op&& op) {
  // The groundwater line is passed even with groundwater off; a count below two leaves it
  // untouched in both operations.
  SoilLayersRecord& s = SoilLayers;
  op([&](int k) -> float& { return s.groundLineX[k]; }, [&](int k) -> float& { return s.groundLineY[k]; },
     s.groundLinePointCount);
  for (int b = 0; b <= s.layerCount; ++b)
    op([&](int k) -> float& { return s.boundaryX(b, k); }, [&](int k) -> float& { return s.boundaryY(b, k); },
       s.boundaryPointCount[b]);
  WaterLinesRecord& w = WaterLines;
  op([&](int k) -> float& { return w.gwX[k]; }, [&](int k) -> float& { return w.gwY[k]; }, w.gwPointCount);
}

}  // namespace

void beginLinesAt(float x0) {
  forEachTaskLine([x0](auto&& x, auto&& y, int& n) { beginAt(x, y, n, x0); });
}

void drawLinesFurther(float dx) {
  forEachTaskLine([dx](auto&& x, auto&& y, int& n) { extendLast(x, y, n, dx); });
}

// Only line and surface loads are scaled; wall and wind loads keep their values.
void scaleLineAndSurfaceLoads(float factor) {
  LoadTablesRecord& l = LoadTables;
  for (int k = 1; k <= l.lineLoadCount; ++k) l.lineLoadValue[k] *= factor;
  for (int k = 1; k <= l.surfaceLoadCount; ++k)
    l.surfaceLoadValue(k, kLoadStart) *= factor, l.surfaceLoadValue(k, kLoadEnd) *= factor;
}

}  // namespace fixture
