// Loads that the soil's own wedges lose, through "lomavera <task>-c": a
// strip beyond the end of the soil's wedges and a load on ground steeper
// than phi. A planar trial wedge through the heel (Coulomb's wedge with the
// load on its surface) is a lower bound of the active thrust: the printed
// earth pressure of the whole wall must reach it (3 %).
//
// The referee below is written from the force polygon of the wedge and
// shares no code with the program: the wedge between the wall back (taken
// as the straight line from the heel to the top of the wall back), the
// ground line and a plane from the heel at theta; its weight, the line
// loads and the parts of strips on its surface; the cohesion along the
// plane; the reaction on the plane at phi and the wall force at delta to the
// back's normal:
//   E = ((G + Q) sin(theta - phi) - c L cos(phi)) / cos(theta - phi - eps),
// eps = delta minus the back's lean over the soil, H = E cos(eps); the
// largest over theta from phi to 89.99 degrees in steps of 0.01.
// Slope stability and settlement are switched off: they do not act on the
// earth pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/batch_outcome.h"
#include "app/example_task.h"
#include "app/program_run.h"
#include "app/two_row_wall.h"
#include "app/wedge_runs.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/outline/wall_outline.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace trialwedgeloads {

using Lines = std::vector<std::string>;

bool calculated(const BatchOutcome& r) { return r.status == 0 || r.status == 3 || r.status == 4; }

// H (kN/m) of every "# Resultierende des Erddrucks" of the report, in the
// order they stand (the whole wall's first).
std::vector<double> resultantsH(const BatchOutcome& r) {
  std::vector<double> out;
  std::string section;
  const std::string head = "Kraft H, V (kN/m)";
  for (const std::string& l : r.report) {
    if (reporttext::startsWith(l, "# ")) section = l;
    if (section != "# Resultierende des Erddrucks" || !reporttext::startsWith(l, head)) continue;
    const Lines t = reporttext::tokens(l.substr(head.size()));
    if (!t.empty()) out.push_back(reporttext::number(t[0]));
  }
  return out;
}

double firstH(const BatchOutcome& r) {
  const std::vector<double> h = resultantsH(r);
  return h.empty() ? std::nan("") : h.front();
}

// ---- The referee: a planar trial wedge through the heel ----------------

struct LineLoad {
  double x, P;  // m, kN/m
};
struct Strip {
  double xa, xe, qa, qe;  // m, kN/m2
};

struct WedgeTask {
  double xHeel = 0, yHeel = 0, xTop = 0, yTop = 0;  // m
  std::vector<std::pair<double, double>> ground;     // the ground line, x rising
  double gamma = 19, phi = 30, c = 0, delta = 0;     // kN/m3, degrees, kN/m2, degrees
  std::vector<LineLoad> lines;
  std::vector<Strip> strips;
};

// The ground's height at x (the first segment that spans it).
double groundAt(const WedgeTask& t, double x) {
  for (size_t k = 1; k < t.ground.size(); ++k) {
    const auto [xa, ya] = t.ground[k - 1];
    const auto [xb, yb] = t.ground[k];
    if (xa <= x && x <= xb) return xb > xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : yb;
  }
  return std::nan("");
}

// The strip's load (kN/m) between a and b.
double stripBetween(const Strip& s, double a, double b) {
  const double lo = std::max(a, s.xa), hi = std::min(b, s.xe);
  if (!(hi > lo)) return 0.0;
  auto q = [&](double x) { return s.xe > s.xa ? s.qa + (s.qe - s.qa) * (x - s.xa) / (s.xe - s.xa) : s.qa; };
  return (q(lo) + q(hi)) / 2.0 * (hi - lo);
}

// H (kN/m) of the wedge through the heel at theta (degrees); 0 where the
// plane finds no ground behind the top or the polygon does not close.
double wedgeH(const WedgeTask& t, double thetaDeg) {
  const double rad = 3.14159265358979 / 180.0;
  const double th = thetaDeg * rad, phi = t.phi * rad;
  const double lean = std::atan2(t.xTop - t.xHeel, t.yTop - t.yHeel);
  const double eps = t.delta * rad - lean;
  const double ct = std::cos(th), st = std::sin(th);
  // The plane's exit: the first crossing with the ground beyond the top.
  double xe = std::nan(""), ye = 0.0;
  size_t kExit = 0;
  for (size_t k = 1; k < t.ground.size() && std::isnan(xe); ++k) {
    const auto [xa, ya] = t.ground[k - 1];
    const auto [xb, yb] = t.ground[k];
    if (xb <= t.xTop) continue;
    // (xh + s ct, yh + s st) = (xa + u (xb - xa), ya + u (yb - ya))
    const double dx = xb - xa, dy = yb - ya;
    const double det = ct * (-dy) + st * dx;
    if (std::fabs(det) < 1e-12) continue;
    const double rx = xa - t.xHeel, ry = ya - t.yHeel;
    const double s = (rx * (-dy) + ry * dx) / det;
    const double u = (ct * ry - st * rx) / det;
    if (u < -1e-9 || u > 1.0 + 1e-9 || s <= 0.0) continue;
    const double x = t.xHeel + s * ct;
    if (x <= t.xTop) continue;
    xe = x;
    ye = t.yHeel + s * st;
    kExit = k;
  }
  if (std::isnan(xe)) return 0.0;
  // The wedge's polygon: heel, exit, the ground back to the top, the top.
  std::vector<std::pair<double, double>> poly = {{t.xHeel, t.yHeel}, {xe, ye}};
  for (size_t k = kExit; k-- > 0;) {
    const auto [x, y] = t.ground[k];
    if (x > t.xTop && x < xe) poly.push_back({x, y});
  }
  poly.push_back({t.xTop, groundAt(t, t.xTop)});
  double area2 = 0.0;
  for (size_t k = 0; k < poly.size(); ++k) {
    const auto& a = poly[k];
    const auto& b = poly[(k + 1) % poly.size()];
    area2 += (a.first - t.xHeel) * (b.second - t.yHeel) - (b.first - t.xHeel) * (a.second - t.yHeel);
  }
  double V = std::fabs(area2) / 2.0 * t.gamma;
  for (const LineLoad& l : t.lines)
    if (l.x > t.xTop && l.x <= xe) V += l.P;
  for (const Strip& s : t.strips) V += stripBetween(s, t.xTop, xe);
  const double L = std::hypot(xe - t.xHeel, ye - t.yHeel);
  const double den = std::cos(th - phi - eps);
  if (!(th > phi) || !(den > 0.0)) return 0.0;
  const double E = (V * std::sin(th - phi) - t.c * L * std::cos(phi)) / den;
  return std::max(0.0, E * std::cos(eps));
}

double trialWedgeH(const WedgeTask& t) {
  double best = 0.0;
  for (int k = static_cast<int>(std::ceil(t.phi * 100.0)) + 1; k < 9000; ++k) best = std::max(best, wedgeH(t, k / 100.0));
  return best;
}

// The referee's task from the records (one soil, the loads of the tables,
// every load switched on): the heel is the wall outline's lowest point
// farthest behind, the top of the wall back outline point 1.
WedgeTask wedgeTaskOfRecords() {
  WedgeTask t;
  const GroundPointsRecord& g = GroundPoints;
  t.xTop = g.outlineX[1];
  t.yTop = g.outlineY[1];
  t.xHeel = t.xTop;
  t.yHeel = t.yTop;
  for (int k = 1; k <= WallModel.lastWallPoint; ++k)
    if (g.outlineY[k] < t.yHeel - 0.001 || (std::fabs(g.outlineY[k] - t.yHeel) <= 0.001 && g.outlineX[k] > t.xHeel)) {
      t.xHeel = g.outlineX[k];
      t.yHeel = g.outlineY[k];
    }
  for (int k = 1; k <= SoilLayers.boundaryPointCount[0]; ++k)
    t.ground.push_back({SoilLayers.boundaryX(0, k), SoilLayers.boundaryY(0, k)});
  t.gamma = SoilLayers.parameters(1, kSoilGam);
  t.phi = SoilLayers.parameters(1, kSoilPhi);
  t.c = SoilLayers.parameters(1, kSoilC);
  t.delta = SoilLayers.parameters(1, kSoilDela);
  for (int j = 1; j <= LoadTables.lineLoadCount; ++j) t.lines.push_back({LoadTables.lineLoadX[j], LoadTables.lineLoadValue[j]});
  for (int j = 1; j <= LoadTables.surfaceLoadCount; ++j)
    t.strips.push_back({LoadTables.surfaceLoadX(j, kLoadStart), LoadTables.surfaceLoadX(j, kLoadEnd),
                        LoadTables.surfaceLoadValue(j, kLoadStart), LoadTables.surfaceLoadValue(j, kLoadEnd)});
  return t;
}

// ---- Tasks ---------------------------------------------------------------

void leaveOutSlopeAndSettlement() {
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
}

// beispiel's wall cut to two element rows on a foundation 0.6 m high, in one
// soil (phi, c, 19 kN/m3, delta_a 15): the ground in front level with the
// foundation's top, behind the wall top rising at `slope` degrees for
// `rise` m (horizontally), then level; no loads.
void twoRowWall(float slope, float rise, float phi, float c) { tworowwall::build(slope, rise, phi, c); }

void beispielWithoutLoads() {
  exampletask::readExample("beispiel");
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
  leaveOutSlopeAndSettlement();
}

// The referee itself against Coulomb's closed form: a smooth vertical back
// 3 m high on level ground, phi 30, 20 kN/m3: Ka = tan^2(30) = 1/3, E = 30.0
// kN/m; with c 10 kN/m2 the cohesion takes 2 c H sqrt(Ka) = 34.64 kN/m off
// the thrust, more than it is (0); a line load of 50 kN/m 0.5 m behind the
// back on the wedge of 60 degrees adds 50 sin 30 / cos 30 = 28.87 there, and
// steeper planes through it give more (the largest at 80.53 degrees: the
// wedge's weight 15.01 kN/m and the load times tan 50.53 = 1.214, 78.95
// kN/m).
TEST(TrialWedgeReferee, GivesCoulombsThrust) {
  WedgeTask t;
  t.xHeel = t.xTop = 100.0;
  t.yHeel = 50.0;
  t.yTop = 53.0;
  t.ground = {{90.0, 53.0}, {130.0, 53.0}};
  t.gamma = 20.0;
  t.phi = 30.0;
  EXPECT_NEAR(trialWedgeH(t), 30.0, 0.01);
  EXPECT_NEAR(wedgeH(t, 60.0), 30.0, 0.01);
  t.c = 10.0;
  EXPECT_NEAR(trialWedgeH(t), 0.0, 1e-9);
  t.c = 0.0;
  t.lines = {{100.5, 50.0}};
  EXPECT_NEAR(wedgeH(t, 60.0), 30.0 + 28.87, 0.01);
  const double th = 80.53, rad = 3.14159265358979 / 180.0;
  const double G = 20.0 * 9.0 / (2.0 * std::tan(th * rad));
  EXPECT_NEAR(trialWedgeH(t), (G + 50.0) * std::tan((th - 30.0) * rad), 0.05);
}

// beispiel, whose soil's own wedges end at x 11.65 m ("Keilende"), with one
// permanent load of 60 kN/m behind them: as a line load at x 12.0 against a
// strip of 300 kN/m2 over x 11.9 to 12.1 (the same load at the same place),
// and as ten line loads of 6 kN/m at the middles of the tenths of x 12.0
// to 13.0 against a strip of 60 kN/m2 over them. A strip beyond the wedges
// was dropped: H 11.50 kN/m, as without a load, where the line load gave
// 32.49 and the ten 26.21. Now the narrow strip gives what its line load
// gives (5 %; 31.09), and every figure reaches the trial wedge through the
// heel (3 %). The wide strip gives no more than its ten line loads: the
// planes beyond the wedges hold both together, the line loads a plane just
// behind each of them holds whole (the ten line loads each held by the
// plane through itself alone gave 26.21, the strip 20.65).
TEST(StripBeyondTheSoilsWedges, ActsAsTheSameLoadAsLineLoads) {
  const fs::path folder = programrun::freshFolder("streifen-hinter-keilen");
  beispielWithoutLoads();
  const BatchOutcome bare = batchoutcome::calculateWrittenTask(folder, "ohne");
  ASSERT_TRUE(calculated(bare)) << bare.out << bare.err;
  struct Pair {
    std::string name;
    std::vector<LineLoad> lines;
    Strip strip;
  };
  std::vector<LineLoad> tenths;
  for (int k = 0; k < 10; ++k) tenths.push_back({12.05 + 0.1 * k, 6.0});
  const std::vector<Pair> pairs = {{"schmal", {{12.0, 60.0}}, {11.9, 12.1, 300.0, 300.0}},
                                   {"breit", tenths, {12.0, 13.0, 60.0, 60.0}}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    beispielWithoutLoads();
    for (size_t k = 0; k < p.lines.size(); ++k)
      fixture::setLineLoad(static_cast<int>(k) + 1, static_cast<float>(p.lines[k].x), static_cast<float>(p.lines[k].P),
                           kPermanentLoad);
    const double wedgeLines = trialWedgeH(wedgeTaskOfRecords());
    const BatchOutcome lines = batchoutcome::calculateWrittenTask(folder, p.name + "-linien");
    beispielWithoutLoads();
    fixture::setSurfaceLoad(1, static_cast<float>(p.strip.xa), static_cast<float>(p.strip.xe),
                            static_cast<float>(p.strip.qa), static_cast<float>(p.strip.qe), kPermanentLoad);
    const double wedgeStrip = trialWedgeH(wedgeTaskOfRecords());
    const BatchOutcome strip = batchoutcome::calculateWrittenTask(folder, p.name + "-streifen");
    ASSERT_TRUE(calculated(lines)) << lines.out << lines.err;
    ASSERT_TRUE(calculated(strip)) << strip.out << strip.err;
    EXPECT_GT(firstH(lines), firstH(bare) + 5.0);
    if (p.lines.size() == 1)
      EXPECT_NEAR(firstH(strip), firstH(lines), 0.05 * firstH(lines)) << "H of the strip against its line load";
    else
      EXPECT_LE(firstH(strip), firstH(lines) + 0.01) << "H of the strip against its line loads";
    EXPECT_GT(firstH(strip), firstH(bare) + 5.0);
    EXPECT_GE(firstH(lines), 0.97 * wedgeLines) << "the line loads' trial wedge";
    EXPECT_GE(firstH(strip), 0.97 * wedgeStrip) << "the strip's trial wedge";
  }
}

// A strip partly beyond the soil's own wedges: beispiel with a strip of 300
// kN/m2 and 0.2 m wide beginning at x 11.54 and 11.64 (the wedges end at
// 11.65), and the two-row wall on level ground (1.4 m from the heel to the
// top) with 30 kN/m2 from 1.0 to 2.0 m behind its top (its wedges end 1.2
// m behind it). The part beyond the wedges was dropped: beispiel's H fell
// from 29.49 to 16.03 kN/m as the strip moved 10 cm (trial wedges 28.64
// and 26.93); the two-row wall gave 8.42 where its trial wedge gives 9.82.
// Now each reaches its trial wedge through the heel (3 %), and the strip
// moved by 10 cm moves beispiel's H by no more than a tenth.
TEST(StripBeyondTheSoilsWedges, PartlyBeyondReachesItsTrialWedge) {
  const fs::path folder = programrun::freshFolder("streifen-teils-hinter-keilen");
  std::vector<double> moved;
  for (const float xa : {11.54f, 11.64f}) {
    beispielWithoutLoads();
    fixture::setSurfaceLoad(1, xa, xa + 0.2f, 300.0f, 300.0f, kPermanentLoad);
    const double wedge = trialWedgeH(wedgeTaskOfRecords());
    const BatchOutcome r = batchoutcome::calculateWrittenTask(folder, "beispiel-" + std::to_string(static_cast<int>(xa * 100.0f + 0.5f)));
    ASSERT_TRUE(calculated(r)) << r.out << r.err;
    EXPECT_GE(firstH(r), 0.97 * wedge) << "strip from x " << xa;
    moved.push_back(firstH(r));
  }
  EXPECT_NEAR(moved[1], moved[0], 0.1 * moved[0]);
  twoRowWall(0.0f, 1.92f, 22.5f, 2.0f);
  const float xt = GroundPoints.outlineX[1];
  fixture::setSurfaceLoad(1, xt + 1.0f, xt + 2.0f, 30.0f, 30.0f, kPermanentLoad);
  const double wedge = trialWedgeH(wedgeTaskOfRecords());
  const BatchOutcome r = batchoutcome::calculateWrittenTask(folder, "zweireihig-eben");
  ASSERT_TRUE(calculated(r)) << r.out << r.err;
  EXPECT_GE(firstH(r), 0.97 * wedge);
}

// The two-row wall (1.4 m from the heel to the top, the wall back vertical)
// under ground rising from its top at `slope` degrees for 1.92 m, then
// level, in one soil (phi, c), with a permanent line load P `at` m behind
// the top, or a permanent surface load q over the whole slope.
struct SteepCase {
  const char* name;
  float slope, phi, c;
  float at, P;  // line load: m behind the top, kN/m (P 0: none)
  float q;      // surface load over the slope, kN/m2 (0: none)
};

void PrintTo(const SteepCase& s, std::ostream* out) { *out << s.name; }

void buildSteepCase(const SteepCase& s) {
  twoRowWall(s.slope, 1.92f, s.phi, s.c);
  const float xt = GroundPoints.outlineX[1];
  if (s.P > 0.0f) fixture::setLineLoad(1, xt + s.at, s.P, kPermanentLoad);
  if (s.q > 0.0f) fixture::setSurfaceLoad(1, xt, xt + 1.92f, s.q, s.q, kPermanentLoad);
}

class LoadOnGroundSteeperThanPhi : public testing::TestWithParam<SteepCase> {};

// The soil's own wedges on ground steeper than phi lie at about phi, and a
// load spread over their steps was applied in part (warning 3508), nearly
// not at all on 45 degrees: before, phi 25, c 5, 1:1.5, 30 kN/m at 1.0 m:
// H 13.56 kN/m against the trial wedge's 19.66; phi 22.5, c 2, 60 kN/m on
// 30 degrees at 1.44 m: 23.50 against 42.67; on 45 degrees at 0.7, 1.44
// and 1.8 m: 21.83, 21.76, 21.75 (20.43 without the load) against 56.97,
// 49.85 and 48.44; 30 kN/m2 over the 45-degree slope: 20.43 against 46.61.
// Now the whole wall's H reaches the trial wedge through the heel and the
// load (3 %).
TEST_P(LoadOnGroundSteeperThanPhi, ReachesTheTrialWedgeThroughTheHeel) {
  const SteepCase s = GetParam();
  const fs::path folder = programrun::freshFolder(std::string("steil-") + s.name);
  buildSteepCase(s);
  const double wedge = trialWedgeH(wedgeTaskOfRecords());
  const BatchOutcome r = batchoutcome::calculateWrittenTask(folder, s.name);
  ASSERT_TRUE(calculated(r)) << r.out << r.err;
  EXPECT_GE(firstH(r), 0.97 * wedge) << r.out << r.err;
}

// On ground steeper than phi a larger phi never raises the whole wall's
// earth pressure, and the strip width of the earth pressure
// ("Streifenbreite") 0.1 and 0.025 m give it within 3 %: the load spread
// over the soil's own wedges, which lie at about phi there, moved with them
// (phi 25, c 5, 1:1.5, 30 kN/m at 1.0 m: H 13.56 kN/m, 14.21 with phi +
// 2.5; 13.56 at 0.1 m, 10.71 at 0.025 m; phi 22.5 on 30 degrees, 60 kN/m at
// 1.44 m: 23.50, 24.48; 23.50 and 17.00). The joints' shares are left out:
// each joint's own trial wedge is another matter.
TEST_P(LoadOnGroundSteeperThanPhi, ALargerPhiNeverRaisesItAndTheStripWidthDoesNotMoveIt) {
  const SteepCase s = GetParam();
  const fs::path folder = programrun::freshFolder(std::string("steil-phi-") + s.name);
  buildSteepCase(s);
  const BatchOutcome own = batchoutcome::calculateWrittenTask(folder, "eigen");
  buildSteepCase(s);
  SoilLayers.parameters(1, kSoilPhi) += 2.5f;
  const BatchOutcome larger = batchoutcome::calculateWrittenTask(folder, "phi-groesser");
  buildSteepCase(s);
  CalcParameters.earthPressureStripWidth = 0.025f;
  const BatchOutcome fine = batchoutcome::calculateWrittenTask(folder, "streifen-fein");
  for (const BatchOutcome* r : {&own, &larger, &fine}) ASSERT_TRUE(calculated(*r)) << r->out << r->err;
  EXPECT_LE(firstH(larger), firstH(own) + 0.01);
  EXPECT_NEAR(firstH(fine), firstH(own), 0.03 * firstH(own));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadOnGroundSteeperThanPhi,
                         testing::Values(SteepCase{"phi25-1zu1komma5-linie", 33.69f, 25.0f, 5.0f, 1.0f, 30.0f, 0.0f},
                                         SteepCase{"phi22-30grad-linie", 30.0f, 22.5f, 2.0f, 1.44f, 60.0f, 0.0f},
                                         SteepCase{"phi22-45grad-linie-070", 45.0f, 22.5f, 2.0f, 0.7f, 60.0f, 0.0f},
                                         SteepCase{"phi22-45grad-linie-144", 45.0f, 22.5f, 2.0f, 1.44f, 60.0f, 0.0f},
                                         SteepCase{"phi22-45grad-linie-180", 45.0f, 22.5f, 2.0f, 1.8f, 60.0f, 0.0f},
                                         SteepCase{"phi22-45grad-flaeche", 45.0f, 22.5f, 2.0f, 0.0f, 0.0f, 30.0f}),
                         [](const testing::TestParamInfo<SteepCase>& i) {
                           std::string n = i.param.name;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

// The same load on a steeper slope never carries less: phi 25, c 5, 30
// kN/m 1.0 m behind the top, the ground rising at 1:2 (26.6 degrees) and at
// 1:1.5 (33.7). Before, the steeper slope gave 13.56 kN/m, the flatter
// 18.80.
TEST(LoadOnGroundSteeperThanPhi, ASteeperSlopeNeverCarriesLess) {
  const fs::path folder = programrun::freshFolder("steiler-hang");
  double before = 0.0;
  for (const float slope : {26.57f, 33.69f}) {
    buildSteepCase({"", slope, 25.0f, 5.0f, 1.0f, 30.0f, 0.0f});
    const BatchOutcome r = batchoutcome::calculateWrittenTask(folder, "hang-" + std::to_string(static_cast<int>(slope * 100.0f)));
    ASSERT_TRUE(calculated(r)) << r.out << r.err;
    EXPECT_GE(firstH(r), before - 0.01) << slope << " degrees";
    before = firstH(r);
  }
}

// beispiel's wall in one soil (phi 25, c 5 kN/m2, 20 kN/m3, delta_a 16.7),
// the ground behind its top rising at `slope` degrees for `rise` m
// (horizontally), then level; a permanent line load of 30 kN/m `at` m behind
// the top (on the crest where at is rise). Its wall loads and wind left out.
struct WidthCase {
  const char* name;
  float slope, rise, at;
};

void PrintTo(const WidthCase& s, std::ostream* out) { *out << s.name; }

void buildWidthCase(const WidthCase& s) {
  beispielWithoutLoads();
  CalcOptions.wallLoadsOn = kNo;
  CalcOptions.windLoadsOn = kNo;
  const float xt = GroundPoints.outlineX[1], yt = GroundPoints.outlineY[1];
  const float crest = yt + s.rise * std::tan(s.slope / 180.0f * 3.14159265f);
  const fixture::Points ground = {{0.0f, 10.0f}, {9.3f, 10.0f}, {xt, yt}, {xt + s.rise, crest}, {60.0f, crest}};
  fixture::setGround(ground);
  fixture::setGroundLine(ground);
  SoilLayers.layerCount = 1;
  fixture::setLayer(1, {{0.0f, 0.0f}, {60.0f, 0.0f}}, {20.0f, 10.0f, 5.0f, 25.0f});
  SoilLayers.parameters(1, kSoilDela) = 16.7f;
  fixture::setLineLoad(1, xt + s.at, 30.0f, kPermanentLoad);
}

class LineLoadOnGroundSteeperThanPhi : public testing::TestWithParam<WidthCase> {};

// The strip widths of the earth pressure ("Streifenbreite") 0.1, 0.05,
// 0.025 and 0.0125 m give the earth pressure of the whole wall and of the
// joint on the foundation within 3 % of each other. On such ground the
// wedges from every depth leave it at the crest, so they take the load from
// the wall back's top on; its range ended half a step below the top, and
// the share of its minimum earth pressure held over the back moved with the
// width (1:1.5, the load 1.0 m behind the top: the joint 39.69 / 40.81 /
// 41.47 / 41.85 kN/m at 0.1 / 0.05 / 0.025 / 0.0125 m). A load on the crest
// itself was taken from the top or only from where the lines leave the
// crest as the float rounding of each width fell (38.7 degrees: the joint
// 35.18 / 32.07 / 31.84 / 31.88 kN/m). Now 41.16 / 41.46 / 41.60 / 41.67
// and 36.15 / 36.36 / 36.46 / 36.51. Each still reaches the whole wall's
// trial wedge through the heel (3 %).
TEST_P(LineLoadOnGroundSteeperThanPhi, TheStripWidthDoesNotMoveIt) {
  const WidthCase s = GetParam();
  const fs::path folder = programrun::freshFolder(std::string("steil-breiten-") + s.name);
  std::vector<wedgeruns::Printed> runs;
  for (const float width : {0.1f, 0.05f, 0.025f, 0.0125f}) {
    buildWidthCase(s);
    CalcParameters.earthPressureStripWidth = width;
    const double wedge = trialWedgeH(wedgeTaskOfRecords());
    runs.push_back(wedgeruns::calculate(folder, "breite-" + std::to_string(static_cast<int>(width * 10000.0f))));
    ASSERT_TRUE(runs.back().computed()) << runs.back().out;
    EXPECT_GE(runs.back().wallH, 0.97 * wedge) << runs.back().name;
  }
  for (const wedgeruns::Printed& a : runs)
    for (const wedgeruns::Printed& b : runs) {
      EXPECT_NEAR(a.wallH, b.wallH, 0.03 * std::max(a.wallH, b.wallH)) << a.name << " against " << b.name;
      EXPECT_NEAR(a.jointH, b.jointH, 0.03 * std::max(a.jointH, b.jointH)) << a.name << " against " << b.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineLoadOnGroundSteeperThanPhi,
                         testing::Values(WidthCase{"1zu1komma5-linie-100", 33.69f, 1.92f, 1.0f},
                                         WidthCase{"1zu1komma5-krone", 33.69f, 1.5f, 1.5f},
                                         WidthCase{"38grad-krone", 38.69f, 1.5f, 1.5f}),
                         [](const testing::TestParamInfo<WidthCase>& i) {
                           std::string n = i.param.name;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

// beispiel's wall under a fill of phi 35 (no cohesion, delta 23.3) down to
// y `fillBottom` over phi 25 with c (delta 16.7), the ground rising at
// `slope` degrees for `rise` m from the top, then level; a permanent line
// load of 30 kN/m 1.0 m behind the top; groundwater level at `water` (none
// where 0). Its wall loads and wind left out.
void buildFillOnSlope(float fillBottom, float c, float slope, float rise, float water) {
  beispielWithoutLoads();
  CalcOptions.wallLoadsOn = kNo;
  CalcOptions.windLoadsOn = kNo;
  const float xt = GroundPoints.outlineX[1], yt = GroundPoints.outlineY[1];
  const float crest = yt + rise * std::tan(slope / 180.0f * 3.14159265f);
  const fixture::Points ground = {{0.0f, 10.0f}, {9.3f, 10.0f}, {xt, yt}, {xt + rise, crest}, {60.0f, crest}};
  fixture::setGround(ground);
  fixture::setGroundLine(ground);
  SoilLayers.layerCount = 2;
  fixture::setLayer(1, {{0.0f, fillBottom}, {60.0f, fillBottom}}, {20.0f, 10.0f, 0.0f, 35.0f});
  SoilLayers.parameters(1, kSoilDela) = 23.3f;
  fixture::setLayer(2, {{0.0f, 0.0f}, {60.0f, 0.0f}}, {20.0f, 10.0f, c, 25.0f});
  SoilLayers.parameters(2, kSoilDela) = 16.7f;
  if (water > 0.0f) {
    fixture::setWater({{0.0f, water}, {60.0f, water}});
  } else {
    CalcOptions.groundwaterOn = kNo;
  }
  fixture::setLineLoad(1, xt + 1.0f, 30.0f, kPermanentLoad);
}

// A slope one degree steeper never gives less (a fill 1 m deep over phi 25,
// c 2, groundwater 0.8 m above the heel): the whole wall, the joint on the
// foundation and joint 1-2 at 33 degrees at least what they are at 32. A
// step's line met the extension of an earlier line's envelope far up and
// took that crossing for the first, its upper leg landed short of the
// load, and the load's range grew from 0.32 to 1.76 m of the back (the
// whole wall 41.36 -> 40.16, the joint 30.28 -> 28.35, joint 1-2 25.19 ->
// 22.24 kN/m).
TEST(LineLoadOverAFillOnASlope, ASlopeOneDegreeSteeperGivesNoLess) {
  const fs::path folder = programrun::freshFolder("auffuellung-boeschung-steiler");
  wedgeruns::Printed at[2];
  for (int k = 0; k < 2; ++k) {
    buildFillOnSlope(11.0f, 2.0f, 32.0f + static_cast<float>(k), 1.5f, 10.3f);
    at[k] = wedgeruns::calculate(folder, "boeschung-" + std::to_string(32 + k));
    ASSERT_TRUE(at[k].computed()) << at[k].out;
  }
  EXPECT_GE(at[1].wallH, at[0].wallH - 0.01);
  EXPECT_GE(at[1].jointH, at[0].jointH - 0.01);
  EXPECT_GE(at[1].setH[5], at[0].setH[5] - 0.01);
}

// The strip widths 0.1 and 0.025 m agree within 3 % under a fill 0.3 m
// deep over phi 25 under a 30-degree slope, steeper than the lower layer's
// phi: the first step of each row's segment in the lower layer aimed at
// the ground's inclination, not at its layer's own top (the joint 34.89 /
// 39.08 kN/m, joint 1-2 27.90 / 32.14).
TEST(LineLoadOverAFillOnASlope, TheStripWidthDoesNotMoveIt) {
  const fs::path folder = programrun::freshFolder("auffuellung-boeschung-breite");
  wedgeruns::Printed at[2];
  const float widths[2] = {0.1f, 0.025f};
  for (int k = 0; k < 2; ++k) {
    buildFillOnSlope(11.7f, 0.0f, 30.0f, 2.5f, 0.0f);
    CalcParameters.earthPressureStripWidth = widths[k];
    at[k] = wedgeruns::calculate(folder, "breite-" + std::to_string(k));
    ASSERT_TRUE(at[k].computed()) << at[k].out;
  }
  const auto within = [](double a, double b) { return std::fabs(a - b) <= 0.03 * std::max(a, b) + 0.01; };
  EXPECT_PRED2(within, at[0].wallH, at[1].wallH);
  EXPECT_PRED2(within, at[0].jointH, at[1].jointH);
  EXPECT_PRED2(within, at[0].setH[5], at[1].setH[5]);
}

}  // namespace trialwedgeloads
