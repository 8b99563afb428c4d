// test-timeout: 900
// The weight of walls with double rows, through "lomavera <task>-c": every
// element row weighs where the wall's outline draws it. The referee is the
// outline the task's own builder makes: each row's polygon (four outline
// points) gives its centroid by the shoelace formula, the row's elements
// (count, weight, voids filled) its weight, twice that in a double row; the
// foundation's polygon weighs its unit weight times its area. With soils of
// no weight, no loads and no water nothing but the wall's weight acts, so
// the summary's joint on the foundation (set 3) prints the rows' weight and
// the x of their centroid, the base (set 1) those of rows and foundation.
//
// The walls: a wall of our own with two double rows of different widths,
// and one with one double row, each with either inclined face, and the
// generated walls with double rows. With the front as inclination face the
// rows above the last double row were weighed one element width behind
// their drawn place, a double row on a wider one half the difference of
// widths off, and a row set back by the height of the row below it where
// the outline sets it back by its own (seed 28: the rows printed at x
// 17.778 m against 16.971 m drawn; our wall with one double row 19.042
// against 18.463, its rows above row 1 18.219 against 18.216).
// The outline rounds its crown to centimetres and walks the earth side down
// from there: the tolerance grows by that rounding. The base is compared
// where row 1 stands within the foundation's top (the generated double rows
// reach past its heel).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/catalogue/element_rows_fill.h"
#include "model/outline/outline_offsets.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// The summary prints millimetres: half of that, and a millimetre of the
// slices the weight is summed in.
constexpr double kLeverTolerance = 0.0005 + 0.001;  // m
constexpr double kWeightTolerance = 0.006;          // kN/m, the printed hundredths

// A polygon's area (m2) and centroid (m, as offsets) by the shoelace formula.
struct DrawnCentroid {
  double area = 0.0, x = 0.0, y = 0.0;
};

DrawnCentroid polygonCentroid(const std::vector<int>& points) {
  double a = 0.0, cx = 0.0, cy = 0.0;
  for (size_t k = 0; k < points.size(); ++k) {
    const int i = points[k], j = points[(k + 1) % points.size()];
    const double xi = OutlineOffsets.x[i], yi = OutlineOffsets.y[i];
    const double xj = OutlineOffsets.x[j], yj = OutlineOffsets.y[j];
    const double cross = xi * yj - xj * yi;
    a += cross;
    cx += (xi + xj) * cross;
    cy += (yi + yj) * cross;
  }
  DrawnCentroid c;
  c.area = std::fabs(a / 2.0);
  if (a != 0.0) {
    c.x = cx / (3.0 * a);
    c.y = cy / (3.0 * a);
  }
  return c;
}

// The drawn wall's weight and centroid x (site m): the rows alone, and the
// rows with the foundation.
struct DrawnWeight {
  double rows = 0.0, rowsX = NAN;
  double upper = 0.0, upperX = NAN;  // rows 2 to n
  double whole = 0.0, wholeX = NAN;
  // The outline rounds its first point (the crown on the earth side) to
  // centimetres and walks the earth side down from there: the drawn rows
  // are wider or narrower than their elements by this much (m), their
  // centroids off by up to half of it, a joint's earth-side point by all.
  double rounding = 0.0;
  bool onFoundation = false;  // row 1 stands within the foundation's top
};

// From the outline of the records (4n + 4 points: the earth side from the
// top down, the foundation's four corners, the air side from the bottom
// up). Row i: earth top 2(n - i) + 1, earth bottom 2(n - i) + 2, air
// bottom 2n + 3 + 2i, air top 2n + 4 + 2i; the foundation: 2n + 1 to 2n + 4.
DrawnWeight drawnWeight() {
  DrawnWeight d;
  const int n = WallModel.elementRowCount;
  if (OutlineOffsets.pointCount != 4 * n + 4) return d;
  double moment = 0.0, first = 0.0, firstMoment = 0.0;
  for (int i = 1; i <= n; ++i) {
    const DrawnCentroid c = polygonCentroid({2 * n + 3 + 2 * i, 2 * (n - i) + 2, 2 * (n - i) + 1, 2 * n + 4 + 2 * i});
    const auto v = [&](int column) { return static_cast<double>(WallElements.elementRows(i, column)); };
    double w = v(kRowElementCount) * (v(kRowWeight) / 100.0 + v(kRowVoidVolume) / 1000.0 * WallElements.fillUnitWeight);
    if (i <= WallModel.doubleElementRows) w *= 2.0;
    d.rows += w;
    moment += w * c.x;
    if (i == 1) first = w, firstMoment = w * c.x;
  }
  d.rowsX = OutlineOffsets.originX + moment / d.rows;
  d.upper = d.rows - first;
  if (n >= 2) d.upperX = OutlineOffsets.originX + (moment - firstMoment) / d.upper;
  const double a = WallElements.foundationTopInclination * std::numbers::pi / 180.0;
  const auto along = [&](int i) { return OutlineOffsets.x[i] * std::cos(a) - OutlineOffsets.y[i] * std::sin(a); };
  const double topWidth = WallElements.elementRows(n, kRowWidth) / 100.0 * (n <= WallModel.doubleElementRows ? 2 : 1);
  d.rounding = std::fabs(along(1) - along(4 * n + 4) - topWidth);
  d.onFoundation = along(2 * n) <= along(2 * n + 1) + 1e-4 && along(2 * n + 5) >= along(2 * n + 4) - 1e-4;
  const DrawnCentroid f = polygonCentroid({2 * n + 1, 2 * n + 2, 2 * n + 3, 2 * n + 4});
  const double wf = WallModel.foundationUnitWeight * f.area;
  d.whole = d.rows + wf;
  d.wholeX = OutlineOffsets.originX + (moment + wf * f.x) / d.whole;
  return d;
}

// Soils without weight or cohesion, no loads, no water, no slope or
// settlement check: the wall's weight is all that acts on its joints.
void weightOnly() {
  for (int L = 1; L <= SoilLayers.layerCount; ++L) {
    SoilLayers.parameters(L, kSoilGam) = 0.0f;
    SoilLayers.parameters(L, kSoilGamb) = 0.0f;
    SoilLayers.parameters(L, kSoilC) = 0.0f;
  }
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
  LoadTables.wallLoadCount = 0;
  LoadTables.windLoadCount = 0;
  WaterLines.gwPointCount = 0;
  CalcOptions.groundwaterOn = kNo;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  CalcOptions.bearingCheckOn = kNo;
}

int weightCatalogueEntry(const std::string& name) {
  for (int i = 1; i <= WallModel.catalogueCount; ++i)
    if (reporttext::startsWith(cp1252::toUtf8(ElementCatalogueNames.names[i].trimmed()), name)) return i;
  return 0;
}

// Our wall: 100/40 and (with two double rows) 80/40 blocks laid double,
// three rows of 60/40 blocks and a cover stone 60/20 on top, inclined 6
// degrees, on a foundation 2.80 m wide whose earth-side top corner is the
// reference point (x 20, y 10); the ground level in front, up to the crown
// and level behind it.
void ownDoubleRowWall(int doubleRows, int face) {
  plausible::makePlausibleWall(3);  // the program's defaults and a soil
  const char* rows[] = {"Hohlblock 100/40", "Hohlblock 80/40", "Hohlblock 60/40", "Hohlblock 60/40",
                        "Hohlblock 60/40", "Abdeckstein 60/20"};
  for (int r = 1; r <= 6; ++r) {
    const int e = weightCatalogueEntry(r == 2 && doubleRows < 2 ? "Hohlblock 60/40" : rows[r - 1]);
    ASSERT_GT(e, 0) << rows[r - 1];
    fillElementRowFromCatalogue(r, e);
  }
  WallModel.elementRowCount = 6;
  WallModel.selectedElement = weightCatalogueEntry("Hohlblock 60/40");
  WallModel.doubleElementRows = doubleRows;
  WallModel.wallType = kWallTypeRetaining;
  WallModel.inclinationFace = face;
  WallElementsRecord& we = WallElements;
  we.foundationWidth = 280.0f;
  we.foundationHeight = 50.0f;
  we.elementOffset = 170.0f;
  we.foundationTopInclination = 0.0f;
  we.foundationBaseInclination = 0.0f;
  we.referenceX = 20.0f;
  we.referenceY = 10.0f;
  WallModel.inclinationSectionCount = 1;
  we.sectionElevation[1] = we.referenceY;
  we.sectionAngle[1] = 6.0f;
  we.wallInclination = 6.0f;
  buildWallOutline();
  const GroundPointsRecord& g = GroundPoints;
  const int air = WallModel.lastWallPoint + 1;
  const float xa = g.outlineX[air], ya = g.outlineY[air];
  const float xt = g.outlineX[1], yt = g.outlineY[1];
  fixture::setGround({{xa - 30.0f, ya}, {xa, ya}, {xt, yt}, {xt + 30.0f, yt}});
  SoilLayersRecord& s = SoilLayers;
  s.groundLinePointCount = s.boundaryPointCount[0];
  for (int j = 1; j <= s.groundLinePointCount; ++j) {
    s.groundLineX[j] = s.boundaryX(0, j);
    s.groundLineY[j] = s.boundaryY(0, j);
  }
  s.layerCount = 1;
  s.boundaryPointCount[1] = 2;
  s.boundaryX(1, 1) = xa - 30.0f;
  s.boundaryX(1, 2) = xt + 30.0f;
  s.boundaryY(1, 1) = s.boundaryY(1, 2) = ya - 8.5f;
}

struct WeightRun {
  int status = -1;
  std::string out;
  std::vector<std::string> summary;
};

WeightRun calculateWeightOnly(const fs::path& folder, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  EXPECT_TRUE(writeTaskFile()) << name;
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, 300000);
  EXPECT_TRUE(p.finished) << name;
  WeightRun r;
  r.status = p.exitCode;
  r.out = p.out + p.err;
  r.summary = reporttext::splitLines(p.out);
  return r;
}

// The summary's row of result set s: H, V, x, y; empty when it has none.
std::vector<double> weightSummarySet(const WeightRun& r, int s) {
  for (const std::string& l : r.summary) {
    const std::vector<std::string> t = reporttext::tokens(l);
    if (t.size() < 7 || reporttext::number(t[0]) != s) continue;
    std::vector<double> v;
    for (size_t i = 3; i < 7; ++i) v.push_back(reporttext::number(t[i]));
    return v;
  }
  return {};
}

// Calculates the task of the records with the wall's weight alone and
// compares the joint on the foundation and the base with the drawn wall.
// False when the run printed no such sets (or the wall overhangs, which
// tilts its weight out of the vertical).
bool compareWithDrawnWall(const fs::path& folder, const std::string& what, bool required) {
  SCOPED_TRACE(what);
  weightOnly();
  buildWallOutline();
  const DrawnWeight d = drawnWeight();
  EXPECT_TRUE(std::isfinite(d.rowsX)) << "outline of " << OutlineOffsets.pointCount << " points";
  if (!std::isfinite(d.rowsX)) return false;
  const WeightRun r = calculateWeightOnly(folder, "gewicht");
  SCOPED_TRACE(r.out);
  const std::vector<double> joint = weightSummarySet(r, 3);
  const std::vector<double> base = weightSummarySet(r, 1);
  if (joint.size() != 4 || base.size() != 4 || std::fabs(joint[0]) > 0.005) {
    EXPECT_FALSE(required) << "no joint or base printed, or a force across the joint";
    return false;
  }
  const std::vector<double> upper = weightSummarySet(r, 5);
  std::printf("%s:\n  rows %.2f kN/m at x %.4f (printed %.2f at %.3f), with foundation %.2f at x %.4f (printed %.2f at %.3f)",
              what.c_str(), d.rows, d.rowsX, joint[1], joint[2], d.whole, d.wholeX, base[1], base[2]);
  if (upper.size() == 4) std::printf(", rows 2 up %.2f at x %.4f (printed %.2f at %.3f)", d.upper, d.upperX, upper[1], upper[2]);
  std::printf("; crown rounded %.4f m%s\n", d.rounding, d.onFoundation ? "" : ", row 1 beyond the foundation");
  const auto weightTolerance = [](double w) { return kWeightTolerance + 5e-5 * w; };
  EXPECT_NEAR(joint[1], d.rows, weightTolerance(d.rows)) << "the rows' weight";
  const double lever = kLeverTolerance + d.rounding;
  EXPECT_NEAR(joint[2], d.rowsX, lever) << "the rows' centroid";
  EXPECT_NEAR(base[1], d.whole, weightTolerance(d.whole)) << "the wall's weight with its foundation";
  if (d.onFoundation) {
    EXPECT_NEAR(base[2], d.wholeX, lever) << "the wall's centroid with its foundation";
  }
  if (upper.size() == 4 && std::isfinite(d.upperX) && std::fabs(upper[0]) <= 0.005) {
    EXPECT_NEAR(upper[1], d.upper, weightTolerance(d.upper)) << "the weight above row 1";
    EXPECT_NEAR(upper[2], d.upperX, lever) << "the centroid above row 1";
  }
  return true;
}

}  // namespace

TEST(DoubleRowWeight, OwnWallsWeighWhereTheOutlineDrawsTheirRows) {
  const fs::path folder = programrun::freshFolder("doppelreihe");
  fs::create_directories(folder / "daten");
  for (const int doubleRows : {1, 2})
    for (const int face : {kInclinationBack, kInclinationFront}) {
      ownDoubleRowWall(doubleRows, face);
      const std::string what = std::to_string(doubleRows) + " double rows, face " +
                               (face == kInclinationBack ? "back" : "front");
      compareWithDrawnWall(folder, what, true);
    }
  fs::remove_all(folder);
}

TEST(DoubleRowWeight, GeneratedWallsWeighWhereTheOutlineDrawsTheirRows) {
  const fs::path folder = programrun::freshFolder("doppelreihen");
  fs::create_directories(folder / "daten");
  int compared = 0, front = 0;
  // Seed 28 and the first walls with single rows above double ones, up to
  // six of each face.
  std::vector<uint64_t> seeds{28};
  int faces[3] = {0, 0, 0};
  for (uint64_t seed = 1; seed <= 3000 && seeds.size() < 13; ++seed) {
    plausible::makePlausibleWall(seed);
    const int face = WallModel.inclinationFace == kInclinationFront ? 2 : 1;
    if (seed == 28 || WallModel.doubleElementRows < 1 || faces[face] >= 6) continue;
    if (WallModel.elementRowCount <= WallModel.doubleElementRows) continue;
    ++faces[face];
    seeds.push_back(seed);
  }
  for (const uint64_t seed : seeds) {
    plausible::makePlausibleWall(seed);
    if (WallModel.inclinationFace == kInclinationFront) ++front;
    if (compareWithDrawnWall(folder, plausible::describePlausibleWall(seed), false)) ++compared;
  }
  EXPECT_GT(compared, 0);
  EXPECT_GT(front, 0) << "no generated wall with double rows has the front as inclination face";
  std::printf("%d walls with double rows compared (%d with the front face)\n", compared, front);
  fs::remove_all(folder);
}
