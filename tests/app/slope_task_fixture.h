// What the tests of the slip circles through "lomavera <task>-c" share
// (tests/app/slope_circle_rules_test.cpp, slope_search_relations_test.cpp,
// slope_search_grid_campaign_test.cpp):
// the task in the records written and calculated, the least circles read
// from the batch summary, a field of the results line, a grid of centres
// (the wide grid over twice the search's region, whole or in strips), the
// ground line over beispiel's layer, the relation "the search is not safer
// than a grid" (one circle, and a whole task against a referee's runs), the
// generated walls in a folder of their own, and the walls the search once
// stopped short on (the slope above a low wall, the ground in front far
// below the foundation, a low wall with the ground falling in front and line
// loads behind it, a high wall under a steep slope, beispiel with the
// ground in front lowered). A safety is kept as the factor F; a method with
// partial factors prints the utilisation 1/F.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/taskfile/task_file_layout.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace slopetask {

// The least circle of one situation as the summary prints it.
struct Circle {
  double safety = 0.0;  // the factor F
  double x = 0.0, y = 0.0, r = 0.0;
};

// What a run gives: its exit status, the results line, what it printed, its
// report's text (empty when it wrote none) and the two least circles.
struct SlopeRun {
  int exit = -1;
  std::string line, out, err, report;
  std::optional<Circle> wall, joint;
};

// The circle of the summary's line "Böschungsbruch <where>: ..." ("Gesamtmauer",
// "Fuge Fundament"); none when the line is missing or names no circle.
inline std::optional<Circle> circleOf(const std::string& out, const std::string& where) {
  for (const std::string& l : reporttext::splitLines(out)) {
    if (!reporttext::startsWith(l, "Böschungsbruch " + where + ": ")) continue;
    const bool utilisation = l.find("Ausnutzung ") != std::string::npos;
    const size_t v = l.find(utilisation ? "Ausnutzung " : "Sicherheit ");
    const size_t m = l.find("Mittelpunkt "), r = l.find("Radius ");
    if (v == std::string::npos || m == std::string::npos || r == std::string::npos) return std::nullopt;
    Circle c;
    size_t at = v + 11;
    // A factor at the cap is printed as a bound ("Sicherheit mindestens 99.999").
    for (const char* word : {"mindestens ", "höchstens "})
      if (l.compare(at, std::strlen(word), word) == 0) at += std::strlen(word);
    const double value = std::stod(l.substr(at));
    c.safety = utilisation ? 1.0 / value : value;
    c.x = std::stod(l.substr(m + 12));
    c.y = std::stod(l.substr(l.find('/', m) + 1));
    c.r = std::stod(l.substr(r + 7));
    return c;
  }
  return std::nullopt;
}

// The task file `folder`/`name`.lmv calculated in `folder` (with `options`:
// the environment of the run); its results line is read and removed (the
// next run in the folder writes its own).
inline SlopeRun runTask(const std::filesystem::path& folder, const std::string& name,
                   int timeoutMs = programrun::kSampleRunLimitMs, const programrun::RunOptions& options = {}) {
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, timeoutMs, options);
  EXPECT_TRUE(p.finished) << name;
  SlopeRun run;
  run.exit = p.exitCode;
  run.out = p.out;
  run.err = p.err;
  run.wall = circleOf(p.out, "Gesamtmauer");
  run.joint = circleOf(p.out, "Fuge Fundament");
  const std::filesystem::path results = folder / "lmvaerge.dat";
  run.line = testenv::readFile(results.string());
  std::filesystem::remove(results);
  const std::filesystem::path report = folder / (name + ".rtf");
  if (std::filesystem::exists(report))
    for (const std::string& l : reporttext::lines(testenv::readFile(report.string()))) run.report += l + "\n";
  return run;
}

// The task in the records, written as `name` into `folder` and calculated.
inline SlopeRun calculate(const std::filesystem::path& folder, const std::string& name,
                     int timeoutMs = programrun::kSampleRunLimitMs) {
  movedtask::writeTask(folder, name);
  return runTask(folder, name, timeoutMs);
}

// A fresh folder `name` in the temporary folder with its data folder.
inline std::filesystem::path folderFor(const std::string& name) {
  const std::filesystem::path folder = programrun::freshFolder(name);
  std::filesystem::create_directories(folder / "daten");
  return folder;
}

// Field f (1..11) of a results line as printed.
inline std::string field(const std::string& line, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  return line.size() <= at ? std::string() : line.substr(at, 10);
}

inline std::string beispielPath() { return testenv::sourceDir() + "examples/beispiel.lmv"; }

// A grid of n x n centres from (x1, y1) to (x3, y3).
inline void setGrid(int n, float x1, float y1, float x3, float y3) {
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridDivisionsX = n - 2;
  CalcParameters.gridDivisionsY = n - 2;
  CalcParameters.gridCornerX[1] = x1;
  CalcParameters.gridCornerY[1] = y1;
  CalcParameters.gridCornerX[3] = x3;
  CalcParameters.gridCornerY[3] = y3;
}

inline float X(int i) { return GroundPoints.outlineX[i]; }
inline float Y(int i) { return GroundPoints.outlineY[i]; }

// The ground line `pts` with beispiel's one layer beneath it: its bottom
// at y 0 under the whole line (a boundary begins and ends where the ground
// line does).
inline void setGroundOverLayer(fixture::Points pts) {
  fixture::setGroundLine(pts);
  fixture::setGround(pts);
  const float x0 = pts.begin()->first, x1 = (pts.end() - 1)->first;
  fixture::setBoundary(1, {{x0, 0.0f}, {x1, 0.0f}});
}

// `found` is not safer than `grid` by more than 0.5 % (nothing to compare
// when the grid found no circle); `searchOut`, the searched run's output,
// stands in the message when the search found none.
inline void expectNotAbove(const std::optional<Circle>& found, const std::optional<Circle>& grid,
                           const std::string& what, const std::string& searchOut = "") {
  if (!grid) return;
  ASSERT_TRUE(found) << what << ": the grid found a circle, the search none\n" << searchOut;
  EXPECT_LE(found->safety, grid->safety * 1.005)
      << what << ": searched " << found->safety << " at " << found->x << " / " << found->y << " r " << found->r
      << ", grid " << grid->safety << " at " << grid->x << " / " << grid->y << " r " << grid->r;
}

// The ground line's height at x (level beyond its ends).
inline double groundAt(double x) {
  const SoilLayersRecord& s = SoilLayers;
  const int n = s.boundaryPointCount[0];
  if (x <= s.boundaryX(0, 1)) return s.boundaryY(0, 1);
  for (int j = 2; j <= n; ++j) {
    const double xa = s.boundaryX(0, j - 1), xb = s.boundaryX(0, j);
    if (x > xb) continue;
    const double ya = s.boundaryY(0, j - 1), yb = s.boundaryY(0, j);
    return xb > xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : yb;
  }
  return s.boundaryY(0, n);
}

// The lowest and the highest ground between x0 and x1.
inline void groundSpan(double x0, double x1, double& low, double& high) {
  low = std::min(groundAt(x0), groundAt(x1));
  high = std::max(groundAt(x0), groundAt(x1));
  for (int j = 1; j <= SoilLayers.boundaryPointCount[0]; ++j) {
    const double x = SoilLayers.boundaryX(0, j);
    if (x < x0 || x > x1) continue;
    low = std::min(low, static_cast<double>(SoilLayers.boundaryY(0, j)));
    high = std::max(high, static_cast<double>(SoilLayers.boundaryY(0, j)));
  }
}

struct Box {
  double x0, y0, x1, y1;
};

// The automatic search's region of the whole wall of the task in the records:
// scaled by H, the largest of the wall height (at least 1 m) and the
// ground's rise above the wall top behind and its fall below it in front
// within 3H + 5 m, taken in two steps (as the search takes it).
inline Box searchRegion() {
  const double h = std::max(WallElements.wallHeight, 1.0f);
  const double xt = X(1), yt = Y(1);
  double H = h;
  for (int step = 1; step <= 2; ++step) {
    const double reach = 3.0 * H + 5.0;
    double low = 0.0, high = 0.0, frontLow = 0.0, frontHigh = 0.0;
    groundSpan(xt, xt + reach, low, high);
    groundSpan(xt - reach, xt, frontLow, frontHigh);
    H = std::max({h, high - yt, yt - frontLow});
  }
  return {xt - 2.0 * H - 2.0, yt - H, xt + H + 1.0, yt + 2.0 * H + 4.0};
}

// The grid of 41 x 41 centres over twice the search's region, clipped to the
// ground line (the input check refuses a grid beyond the line's ends or
// with a lower corner below it).
inline void setWideGrid() {
  const Box b = searchRegion();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  Box g{b.x0 - w / 2.0, b.y0 - h / 2.0, b.x1 + w / 2.0, b.y1 + h / 2.0};
  const int n = SoilLayers.boundaryPointCount[0];
  g.x0 = std::max(g.x0, SoilLayers.boundaryX(0, 1) + 0.01);
  g.x1 = std::min(g.x1, SoilLayers.boundaryX(0, n) - 0.01);
  g.y0 = std::max({g.y0, groundAt(g.x0) + 0.01, groundAt(g.x1) + 0.01});
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridDivisionsX = 39;
  CalcParameters.gridDivisionsY = 39;
  CalcParameters.gridCornerX[1] = static_cast<float>(g.x0);
  CalcParameters.gridCornerY[1] = static_cast<float>(g.y0);
  CalcParameters.gridCornerX[3] = static_cast<float>(g.x1);
  CalcParameters.gridCornerY[3] = static_cast<float>(g.y1);
}

// A grid of centres `step` apart from (x0, y0) up to x1 and y1 at most
// (the last column and row at or below them); false when it would have
// fewer than two columns or rows (a grid takes two at least).
inline bool setSpacedGrid(double x0, double y0, double x1, double y1, double step) {
  const int nx = static_cast<int>((x1 - x0) / step + 1e-6) + 1;
  const int ny = static_cast<int>((y1 - y0) / step + 1e-6) + 1;
  if (nx < 2 || ny < 2) return false;
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridDivisionsX = nx - 2;
  CalcParameters.gridDivisionsY = ny - 2;
  CalcParameters.gridCornerX[1] = static_cast<float>(x0);
  CalcParameters.gridCornerY[1] = static_cast<float>(y0);
  CalcParameters.gridCornerX[3] = static_cast<float>(x0 + (nx - 1) * step);
  CalcParameters.gridCornerY[3] = static_cast<float>(y0 + (ny - 1) * step);
  return true;
}

// Twice the search's region of the whole wall, clipped to the ground line's
// ends (its lower edge is clipped per grid, at the grid's own ends).
inline Box wideRegion() {
  const Box b = searchRegion();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  const int n = SoilLayers.boundaryPointCount[0];
  return {std::max(b.x0 - w / 2.0, SoilLayers.boundaryX(0, 1) + 0.01), b.y0 - h / 2.0,
          std::min(b.x1 + w / 2.0, SoilLayers.boundaryX(0, n) - 0.01), b.y1 + h / 2.0};
}

// The places the close grids of the referee lie about: the foundation's
// front (its top corner on the air side, the outline point after the
// air-side base corner) and the wall's top back corner (outline point 1),
// each with a square of two wall heights (1 m at least) on either side,
// within twice the search's region.
inline std::vector<Box> closeSquares() {
  const double h2 = 2.0 * std::max(WallElements.wallHeight, 1.0f);
  const Box wide = wideRegion();
  std::vector<Box> out;
  const int front = WallModel.lastWallPoint + 1;
  for (const int p : {front, 1}) {
    if (p < 1 || p > WallModel.outlineCount) continue;
    const Box b{std::max(wide.x0, X(p) - h2), std::max(wide.y0, Y(p) - h2), std::min(wide.x1, X(p) + h2),
                std::min(wide.y1, Y(p) + h2)};
    if (b.x1 > b.x0 && b.y1 > b.y0) out.push_back(b);
  }
  return out;
}

// The strips of `columns` columns `step` apart the square `b` is cut into
// (setCloseGridStrip), and column strip k of them of `columns` columns
// `step` apart (the last strip takes what is left), its lower edge on the
// ground at the strip's own ends and on the lattice of the square; false
// when the strip has no grid (beyond the square, under the ground).
inline int closeStripCount(const Box& b, int columns, double step) {
  const int all = static_cast<int>((b.x1 - b.x0) / step + 1e-6) + 1;
  return std::max(1, (all - 1) / columns);
}

inline bool setCloseGridStrip(const Box& b, int k, int columns, double step) {
  const int all = static_cast<int>((b.x1 - b.x0) / step + 1e-6) + 1;
  const int strips = closeStripCount(b, columns, step);
  if (k >= strips) return false;
  const double xa = b.x0 + k * columns * step;
  const double xb = k == strips - 1 ? b.x0 + (all - 1) * step : xa + columns * step;
  const double ground = std::max(groundAt(xa), groundAt(xb)) + 0.01;
  double ya = b.y0;
  if (ya < ground) ya = b.y0 + std::ceil((ground - b.y0) / step) * step;
  return ya < b.y1 && setSpacedGrid(xa, ya, xb + 1e-4, b.y1, step);
}

// A grid of 21 x 21 centres 5 cm apart about (x, y), its lower edge on the
// ground at its ends where the ground is higher; false when the ground
// leaves it fewer than two rows.
inline bool setFineGridAbout(double x, double y) {
  const double step = 0.05, x0 = x - 10 * step, x1 = x + 10 * step;
  double y0 = y - 10 * step;
  const double ground = std::max(groundAt(x0), groundAt(x1)) + 0.01;
  if (y0 < ground) y0 = y - 10 * step + std::ceil((ground - y0) / step) * step;
  return setSpacedGrid(x0, y0, x1 + 1e-4, y + 10 * step + 1e-4, step);
}

// Strip k (0 .. strips - 1) of the grid over twice the search's region,
// cut side by side into `strips` strips of 41 x 41 centres, each clipped to
// the ground line at its own ends (the input check takes the lower corners
// only): the strips reach down to centres in front of the wall that one grid
// over the whole width, clipped to the ground at its far ends, leaves out.
// False when the ground rises above the strip's top.
inline bool setWideGridStrip(int k, int strips) {
  const Box b = searchRegion();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  const int n = SoilLayers.boundaryPointCount[0];
  const double x0 = std::max(b.x0 - w / 2.0, SoilLayers.boundaryX(0, 1) + 0.01);
  const double x1 = std::min(b.x1 + w / 2.0, SoilLayers.boundaryX(0, n) - 0.01);
  const double xa = x0 + (x1 - x0) * k / strips, xb = x0 + (x1 - x0) * (k + 1) / strips;
  const double y1 = b.y1 + h / 2.0;
  const double ya = std::max({b.y0 - h / 2.0, groundAt(xa) + 0.01, groundAt(xb) + 0.01});
  if (ya >= y1) return false;
  setGrid(41, static_cast<float>(xa), static_cast<float>(ya), static_cast<float>(xb), static_cast<float>(y1));
  return true;
}

// The wall in the records made of `rows` rows of element `element` of the
// catalogue (the rows beyond those it generates copies of its second row),
// single rows, and its outline built.
inline void setElementRows(int element, int rows) {
  WallModel.selectedElement = element;
  WallModel.doubleElementRows = 0;
  taskfile::generateElementRows(element);
  if (rows > WallModel.elementRowCount) {
    ASSERT_GE(WallModel.elementRowCount, 2);
  }
  for (int r = WallModel.elementRowCount + 1; r <= rows; ++r)
    for (int c = kRowElementCount; c <= kRowFriction; ++c)
      WallElements.elementRows(r, c) = WallElements.elementRows(2, c);
  WallModel.elementRowCount = rows;
  buildWallOutline();
}

// The ground line of the wall in the records: in front falling from the
// foundation top to `drop` m below it over 2 m and level for 18 m more,
// behind the wall level with its top for 20 m.
inline void setGroundFallingInFront(float drop) {
  const int air = WallModel.lastWallPoint + 1;
  const float xf = X(air), yf = Y(air) - drop;
  const float xt = X(1), yt = Y(1);
  setGroundOverLayer({{xf - 20.0f, yf}, {xf - 2.0f, yf}, {xf, Y(air)}, {xt, yt}, {xt + 20.0f, yt}});
}

// beispiel (in the records) made a wall of a single element row 0.5 m high,
// the ground in front level with the foundation top, behind the wall level
// for 0.65 m and then rising 7.57 m over 11.47 m (about 33 degrees) to a
// plateau; three permanent line loads of 60 kN/m times `loadFactor` on the
// slope; slope method 1. The slope rises fifteen times the wall's height.
inline void shapeSlopeAboveLowWall(float loadFactor = 1.0f) {
  WallModel.elementRowCount = 1;
  WallElements.elementRows(1, kRowHeight) = 50.0f;
  buildWallOutline();
  const float xf = X(WallModel.lastWallPoint + 1), yf = Y(WallModel.lastWallPoint + 1);
  const float xt = X(1), yt = Y(1);
  const fixture::Points ground = {{xf - 20.0f, yf},          {xf, yf},
                                  {xt, yt},                  {xt + 0.65f, yt},
                                  {xt + 12.12f, yt + 7.57f}, {xt + 40.0f, yt + 7.57f}};
  setGroundOverLayer(ground);
  LoadTables.surfaceLoadCount = 0;
  const float xs[3] = {3.0f, 6.0f, 9.0f};
  for (int k = 1; k <= 3; ++k) fixture::setLineLoad(k, xt + 0.65f + xs[k - 1], 60.0f * loadFactor, kPermanentLoad);
  LoadTables.lineLoadCount = 3;
  CalcParameters.slopeMethod = 1;
}

// beispiel (in the records) made a wall of 12 rows of "Hohlblock 60/40"
// with the ground in front 1.6 m below the foundation top (falling to it
// over 2 m in front of the wall); slope method 1.
inline void shapeGroundFarBelowFoundation() {
  setElementRows(1, 12);
  setGroundFallingInFront(1.6f);
  CalcParameters.slopeMethod = 1;
}

// beispiel (in the records) made a wall of one row of "Hohlblock 150/50"
// with the ground in front falling 1.6 m below the foundation top (over 2 m
// in front of the wall), two variable line loads of 57 and 33 kN/m 1 m and
// 2.5 m behind the wall's top, line and variable loads on; slope method 1.
inline void shapeLowWallGroundFallingLineLoads() {
  setElementRows(6, 1);
  setGroundFallingInFront(1.6f);
  const float xt = X(1);
  LoadTables.surfaceLoadCount = 0;
  fixture::setLineLoad(1, xt + 1.0f, 57.0f, kVariableLoad);
  fixture::setLineLoad(2, xt + 2.5f, 33.0f, kVariableLoad);
  LoadTables.lineLoadCount = 2;
  CalcOptions.lineLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  CalcParameters.slopeMethod = 1;
}

// beispiel (in the records) made a wall of six rows of "Hohlblock 60/40"
// under ground rising behind the wall at 45 degrees for 4 m, in soil of phi
// 22.5 degrees (the slope steeper than phi); slope method 2.
inline void shapeHighWallUnderSteepSlope() {
  setElementRows(1, 6);
  const int air = WallModel.lastWallPoint + 1;
  const float xf = X(air), yf = Y(air);
  const float xt = X(1), yt = Y(1);
  setGroundOverLayer({{xf - 20.0f, yf}, {xf, yf}, {xt, yt}, {xt + 4.0f, yt + 4.0f}, {xt + 30.0f, yt + 4.0f}});
  SoilLayers.parameters(1, kSoilPhi) = 22.5f;
  CalcParameters.slopeMethod = 2;
}

// beispiel (in the records) with the ground in front lowered to `y`: the
// ground line (0, y), (8.9, y), (9.3, 10.0), (10.08, 12.0), (15, 12).
inline void shapeBeispielGroundInFrontAt(float y) {
  setGroundOverLayer({{0.0f, y}, {8.9f, y}, {9.3f, 10.0f}, {10.08f, 12.0f}, {15.0f, 12.0f}});
}

// A run on a grid of many centres over a wide region may take long.
constexpr int kWideRunLimitMs = 600000;

// The task `source` read again into the records and changed by `prepare`.
template <class Prepare>
void readPrepared(const std::filesystem::path& source, Prepare prepare) {
  movedtask::readTask(source);
  prepare();
}

// The wide grid (setWideGrid) on the task `source` (read again, changed by
// `prepare`), calculated as "raster" in `folder`.
template <class Prepare>
SlopeRun wideGridRun(const std::filesystem::path& source, const std::filesystem::path& folder, Prepare prepare) {
  readPrepared(source, prepare);
  setWideGrid();
  return calculate(folder, "raster", kWideRunLimitMs);
}

// The generated wall of `seed` (support/plausible_walls.h) written into a
// fresh folder `name`: its task file, empty (a failed expectation) when
// none was written.
inline std::string plausibleTaskIn(uint64_t seed, const std::string& name) {
  const std::string task = plausible::writePlausibleTask(seed, folderFor(name).string());
  EXPECT_FALSE(task.empty()) << "seed " << seed;
  return task;
}

// What a relation's caller may note of its runs (the folder, the searched
// run, the referee's): nothing.
struct NoNote {
  void operator()(const std::filesystem::path&, const SlopeRun&, const SlopeRun&) const {}
};

// The relation "the search is never above its referee" on the task `source`
// (its records are read again for each run; `prepare` changes them after
// reading), its runs in a fresh folder `folderName`: the least circles of
// the automatic search, for the whole wall and through the joints, are not
// safer than those of `referee(folder)` (the referee's least circles, its
// runs in the same folder) by more than 0.5 % (expectNotAbove); the referee
// finds a circle of the whole wall. `note(folder, searched, referee)` runs
// before the comparison. False when the search gives no circle (a task the
// input check refuses, the slope check off): nothing to compare.
template <class Prepare, class Referee, class Note = NoNote>
bool expectSearchNotAboveReferee(const std::filesystem::path& source, const std::string& folderName,
                                 Prepare prepare, Referee referee, Note note = {}) {
  const std::filesystem::path folder = folderFor(folderName);
  readPrepared(source, prepare);
  CalcOptions.centreDefinition = kSlipCentresSearch;
  const SlopeRun searched = calculate(folder, "gesucht", kWideRunLimitMs);
  if (!(searched.wall || searched.joint)) return false;
  const SlopeRun grid = referee(folder);
  note(folder, searched, grid);
  EXPECT_TRUE(grid.wall) << "the grid computed no circle\n" << grid.out;
  expectNotAbove(searched.wall, grid.wall, "whole wall", searched.out);
  expectNotAbove(searched.joint, grid.joint, "joint", searched.out);
  return true;
}

}  // namespace slopetask
