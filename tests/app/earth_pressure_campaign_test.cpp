// test-timeout: 200
// tests-per-shard: 1
// The earth pressure of generated walls through "lomavera <task>-c" against
// the trial-wedge referee (app/trial_wedge_referee.h) and the relations
// that hold for any task. Each wall of the generator (support/
// plausible_walls.h) is given one of eight shapes of ground, soil and load:
// the ground as generated (level or gently sloping behind the wall), a
// slope flatter and one steeper than the top soil's friction angle (with
// cohesion), a fill of its own above the foundation over the generated
// soils, groundwater, and one line load, strip or surface load 0 to 3 wall
// heights behind the top. The seeds 301 to 348 are given a ninth shape of
// their own: a friction fill 0.5 to 1 m deep over cohesive soil and a line
// load 0.1 to 0.5 m behind the top, where the planes through the heel and
// the joints cross into the soil below. On each:
//  - the printed earth pressure's resultant of the whole wall and of the
//    joint on the foundation is never more than 3 % below the largest
//    planar wedge through the heel or the joint's back point, nor joint
//    1-2's (the summary's H of its set with the variable loads) below the
//    wedge through its back point, for the loads times 0, 1, 1.5, 2 and 3;
//  - those loads never lower a resultant (one printed unit);
//  - a slope 5 degrees steeper never lowers it, every friction angle 2.5
//    degrees larger never raises it, by more than the two runs' planar
//    wedges do (with cohesion along the plane, the longer plane under a
//    steeper slope can hold a load's wedge back: generated wall 195, c 20,
//    17.07 -> 16.88 kN/m in the referee and in print); where the cohesion
//    holds every wedge of both runs, the larger phi may move the minimum
//    earth pressure by 1 % (largerPhiAllowance);
//  - a strip gives what the same load as ten line loads at the centres of
//    its tenths gives (5 %, and as far apart as their wedges are: a plane
//    just behind one of the lines holds its whole tenth, generated wall 182
//    12.74 against 14.01 kN/m);
//  - the earth-pressure strip widths 0.1 and 0.025 m agree within 3 % and
//    give the same verdicts.
// Known failures are listed with the fault they belong to; the test fails
// on a failure not listed and on a listed one that no longer fails (so that
// the list shrinks as the faults are mended). Each test is a shard of its
// own (ctest runs them in parallel), six seeds (229 of the 270 walls
// compute, 1,771 runs; 39 of the 48 shallow fills, 273 runs; a sanitized
// shard took 64 to 153 s with ten walls on a busy machine, whence six);
// slope stability and settlement are left out of the runs (they do not act
// on the earth pressure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "app/trial_wedge_referee.h"
#include "app/wedge_runs.h"
#include "model/records/records.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"

namespace fs = std::filesystem;

namespace {

// The shapes of ground, soil and load a wall is given (seed % 8; the
// shallow fill only on the seeds of its own shards).
enum Shape : int {
  kGeneratedLine = 0,  // the generated ground, a line load
  kGeneratedStrip,     // the generated ground, a strip
  kGeneratedSurface,   // the generated ground, a surface load to the end
  kFlatSlopeLine,      // a slope 7 degrees flatter than phi, a line load
  kSteepSlopeStrip,    // a slope 6 degrees steeper than phi, a strip
  kSteepSlopeLine,     // a slope 6 degrees steeper than phi, a line load
  kFillWaterStrip,     // a fill over the generated soils, water, a strip
  kFillWaterLine,      // the same, a line load
  kShallowFillLine,    // a friction fill 0.5 to 1 m deep over cohesive soil, a line load near the top
};

// clang-format off
const char* const kShapeNames[] = {"gelaende-linie", "gelaende-streifen", "gelaende-flaeche", "flach-linie",
                                   "steil-streifen", "steil-linie", "auffuellung-streifen", "auffuellung-linie",
                                   "flache-auffuellung-linie"};
// clang-format on

// What a wall of the campaign is made of beyond its seed.
struct WallCase {
  uint64_t seed = 0;
  int shape = 0;
  float slopeRise = 0.0f;  // degrees of the slope behind the top (0: the generated ground)
  float loadFactor = 1.0f;
  float phiRise = 0.0f;
  bool tenLines = false;    // the strip as ten line loads
  float stripWidth = 0.1f;  // the earth-pressure strip width, m
  float cohesion = -1.0f;   // kN/m2 in every layer once the shape is made (negative: as made)
};

double wallHeight() { return GroundPoints.outlineY[1] - GroundPoints.outlineY[WallModel.firstWallPoint]; }

float groundAt(float x) {
  const SoilLayersRecord& s = SoilLayers;
  trialwedge::Polyline g;
  for (int j = 1; j <= s.boundaryPointCount[0]; ++j) g.push_back({s.boundaryX(0, j), s.boundaryY(0, j)});
  return static_cast<float>(trialwedge::heightAt(g, x));
}

// The ground, every boundary and the water line reach on to x `end` (their
// last points moved there, level).
void reachTo(float end) {
  SoilLayersRecord& s = SoilLayers;
  for (int L = 0; L <= s.layerCount; ++L) {
    const int n = s.boundaryPointCount[L];
    if (n >= 1 && s.boundaryX(L, n) < end) s.boundaryX(L, n) = end;
  }
  const int n = s.groundLinePointCount;
  if (n >= 1 && s.groundLineX[n] < end) s.groundLineX[n] = end;
  if (WaterLines.gwPointCount >= 1 && WaterLines.gwX(WaterLines.gwPointCount) < end)
    WaterLines.gwX(WaterLines.gwPointCount) = end;
}

// The ground behind the wall top rising at `degrees` for `length` m, then
// level to the end of the line (the points in front and the top kept).
void setSlopeBehindTop(float degrees, float length) {
  const SoilLayersRecord& s = SoilLayers;
  const float xt = GroundPoints.outlineX[1], yt = GroundPoints.outlineY[1];
  const float end = s.boundaryX(0, s.boundaryPointCount[0]);
  std::vector<fixture::Point> pts;
  for (int j = 1; j <= s.boundaryPointCount[0]; ++j)
    if (s.boundaryX(0, j) < xt - 0.001f) pts.push_back({s.boundaryX(0, j), s.boundaryY(0, j)});
  const float rise = length * std::tan(degrees * 3.14159265f / 180.0f);
  pts.push_back({xt, yt});
  pts.push_back({xt + length, yt + rise});
  pts.push_back({end, yt + rise});
  SoilLayersRecord& w = SoilLayers;
  w.groundLinePointCount = w.boundaryPointCount[0] = static_cast<int>(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    const int j = static_cast<int>(i) + 1;
    w.groundLineX[j] = w.boundaryX(0, j) = pts[i].first;
    w.groundLineY[j] = w.boundaryY(0, j) = pts[i].second;
  }
}

// A fill of its own (phi 25 to 35, c 0 to 4 kN/m2) from the ground down to
// half the wall's height over the heel (0.3 m below the ground where that is
// higher), the generated layers below it.
void addFill(uint64_t seed) {
  SoilLayersRecord& s = SoilLayers;
  if (s.layerCount >= kLayerCapacity) return;
  for (int L = s.layerCount; L >= 1; --L) {
    s.boundaryPointCount[L + 1] = s.boundaryPointCount[L];
    for (int j = 1; j <= s.boundaryPointCount[L]; ++j) {
      s.boundaryX(L + 1, j) = s.boundaryX(L, j);
      s.boundaryY(L + 1, j) = s.boundaryY(L, j);
    }
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(L + 1, c) = s.parameters(L, c);
    s.layerName[L + 1] = s.layerName[L];
  }
  ++s.layerCount;
  const float mid = GroundPoints.outlineY[WallModel.firstWallPoint] + 0.5f * static_cast<float>(wallHeight());
  s.boundaryPointCount[1] = s.boundaryPointCount[0];
  for (int j = 1; j <= s.boundaryPointCount[0]; ++j) {
    s.boundaryX(1, j) = s.boundaryX(0, j);
    s.boundaryY(1, j) = std::min(mid, s.boundaryY(0, j) - 0.3f);
  }
  const float phi = 25.0f + static_cast<float>(seed % 5) * 2.5f, c = static_cast<float>(seed % 3) * 2.0f;
  const float delta = std::round(phi * 2.0f / 3.0f * 10.0f) / 10.0f;
  const float p[kSoilParameters] = {19.0f, 10.0f, c, phi, delta, 0.0f, 20000.0f};
  for (int k = 1; k <= kSoilParameters; ++k) s.parameters(1, k) = p[k - 1];
  s.layerName[1] = "Auffuellung";
}

// A friction fill (phi 30 to 35, no cohesion) 0.5, 0.75 or 1.0 m deep
// under the ground, over the generated soils made cohesive (c at least
// 3 kN/m2) and at least 7.5 degrees weaker in friction: where a plane
// crosses into the soil below, the fill's friction must not hold it.
void addShallowFill(uint64_t seed) {
  addFill(seed);
  SoilLayersRecord& s = SoilLayers;
  const float depth = 0.5f + 0.25f * static_cast<float>(seed % 3);
  for (int j = 1; j <= s.boundaryPointCount[0]; ++j) s.boundaryY(1, j) = s.boundaryY(0, j) - depth;
  const float phi = 30.0f + 2.5f * static_cast<float>(seed % 3);
  s.parameters(1, kSoilPhi) = phi;
  s.parameters(1, kSoilC) = 0.0f;
  s.parameters(1, kSoilDela) = std::round(phi * 2.0f / 3.0f * 10.0f) / 10.0f;
  for (int L = 2; L <= s.layerCount; ++L) {
    s.parameters(L, kSoilC) = std::max(s.parameters(L, kSoilC), 3.0f);
    s.parameters(L, kSoilPhi) = std::min(s.parameters(L, kSoilPhi), phi - 7.5f);
    s.parameters(L, kSoilDela) = std::min(s.parameters(L, kSoilDela), s.parameters(L, kSoilPhi) * 2.0f / 3.0f);
    // A generated boundary kept 0.3 m under the fill's.
    for (int j = 1; j <= s.boundaryPointCount[L]; ++j)
      s.boundaryY(L, j) = std::min(s.boundaryY(L, j), groundAt(s.boundaryX(L, j)) - depth - 0.3f);
  }
}

// Groundwater level a third of the wall's height over the heel (no higher
// than 0.3 m below the ground in front of the wall, so that it crosses the
// wall once on each face), kept 0.3 m below the ground behind and 0.5 m
// above the last boundary.
void addWater() {
  const SoilLayersRecord& s = SoilLayers;
  const int last = s.layerCount;
  trialwedge::Polyline bottom;
  for (int j = 1; j <= s.boundaryPointCount[last]; ++j) bottom.push_back({s.boundaryX(last, j), s.boundaryY(last, j)});
  const float xt = GroundPoints.outlineX[1];
  float level = GroundPoints.outlineY[WallModel.firstWallPoint] + static_cast<float>(wallHeight()) / 3.0f;
  for (int j = 1; j <= s.boundaryPointCount[0]; ++j)
    if (s.boundaryX(0, j) < xt) level = std::min(level, s.boundaryY(0, j) - 0.3f);
  std::vector<fixture::Point> w;
  for (int j = 1; j <= s.boundaryPointCount[0]; ++j) {
    const float x = s.boundaryX(0, j);
    const float lo = static_cast<float>(trialwedge::heightAt(bottom, x)) + 0.5f, hi = s.boundaryY(0, j) - 0.3f;
    w.push_back({x, std::max(lo, std::min(level, hi))});
  }
  fixture::setWater(w);
}

// The wall of `c` in the records.
void makeCampaignWall(const WallCase& c) {
  plausible::makePlausibleWall(c.seed);
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  // Bearing capacity and overturning in the base are none of the earth
  // pressure's and refuse some generated walls (a failure body that does
  // not leave the ground, overturning by a code that needs bearing).
  CalcOptions.bearingCheckOn = kNo;
  CalcOptions.overturningCheckOn = kNo;
  const double H = std::max(1.0, wallHeight());
  const float xt = GroundPoints.outlineX[1];
  reachTo(xt + static_cast<float>(6.0 * H) + 10.0f);
  SoilLayersRecord& s = SoilLayers;
  const float phi1 = s.parameters(1, kSoilPhi);
  const int shape = c.shape;
  if (shape == kFlatSlopeLine)
    setSlopeBehindTop(std::max(5.0f, phi1 - 7.0f) + c.slopeRise, static_cast<float>(1.5 * H));
  if (shape == kSteepSlopeStrip || shape == kSteepSlopeLine) {
    setSlopeBehindTop(std::min(45.0f, phi1 + 6.0f) + c.slopeRise, static_cast<float>(0.6 * H));
    s.parameters(1, kSoilC) = std::max(s.parameters(1, kSoilC), 5.0f);
  }
  if (shape == kFillWaterStrip || shape == kFillWaterLine) {
    addFill(c.seed);
    addWater();
  } else if (shape == kShallowFillLine) {
    addShallowFill(c.seed);
    CalcOptions.groundwaterOn = kNo;
  } else if (CalcOptions.groundwaterOn == kYes) {
    // The generated water line kept below the ground as reshaped.
    for (int j = 1; j <= WaterLines.gwPointCount; ++j)
      WaterLines.gwY(j) = std::min(WaterLines.gwY(j), groundAt(WaterLines.gwX(j)) - 0.3f);
  }
  for (int L = 1; L <= s.layerCount; ++L) s.parameters(L, kSoilPhi) += c.phiRise;
  if (c.cohesion >= 0.0f)
    for (int L = 1; L <= s.layerCount; ++L) s.parameters(L, kSoilC) = c.cohesion;
  // One permanent load 0 to 3 wall heights behind the top.
  LoadTablesRecord& T = LoadTables;
  T.lineLoadCount = 0;
  T.surfaceLoadCount = 0;
  const float d = shape == kShallowFillLine
                      ? 0.1f * static_cast<float>(1 + c.seed % 5)
                      : static_cast<float>(3.0 * H * static_cast<double>((c.seed * 37) % 13) / 12.0);
  const float x = std::round((xt + std::max(0.1f, d)) * 100.0f) / 100.0f;
  const float f = c.loadFactor;
  const bool strip = shape == kGeneratedStrip || shape == kSteepSlopeStrip || shape == kFillWaterStrip;
  if (strip) {
    const float width = 0.5f + 0.5f * static_cast<float>(c.seed % 3);
    const float q = (20.0f + 10.0f * static_cast<float>(c.seed % 5)) * f;
    if (c.tenLines)
      for (int k = 1; k <= 10; ++k)
        fixture::setLineLoad(k, x + (k - 0.5f) * width / 10.0f, q * width / 10.0f, kPermanentLoad);
    else
      fixture::setSurfaceLoad(1, x, x + width, q, q, kPermanentLoad);
  } else if (shape == kGeneratedSurface) {
    const float q = (5.0f + 5.0f * static_cast<float>(c.seed % 4)) * f;
    fixture::setSurfaceLoad(1, x, xt + static_cast<float>(6.0 * H) + 9.0f, q, q, kPermanentLoad);
  } else {
    fixture::setLineLoad(1, x, (10.0f + 10.0f * static_cast<float>(c.seed % 6)) * f, kPermanentLoad);
  }
  CalcOptions.lineLoadsOn = T.lineLoadCount > 0 ? kYes : kNo;
  CalcOptions.surfaceLoadsOn = T.surfaceLoadCount > 0 ? kYes : kNo;
  CalcParameters.earthPressureStripWidth = c.stripWidth;
}

// One run of a case: what it printed and, where it is judged by it, the
// referee of its records.
struct CaseResult {
  wedgeruns::Printed printed;
  double wallReferee = 0.0, jointReferee = 0.0;
  // The wedge through the back point of the joint between rows 1 and 2
  // (0: not asked, or a wall of one row).
  double rowJointReferee = 0.0;
  std::set<std::string> failedChecks;  // "Nachweis nicht erfüllt" lines
};

// The referee's wedges are most of a case's cost (compiled at -O0, some
// 0.5 s of the test process's CPU against 0.07 s for the sanitized run of
// the case; tests/CMakeLists.txt compiles this file at -O1): only the load steps
// are compared with them (`withReferee`); the other cases are compared with
// the load steps' runs.
CaseResult runCase(const fs::path& folder, const WallCase& c, const std::string& name, bool withReferee) {
  CaseResult r;
  makeCampaignWall(c);
  if (withReferee) {
    const trialwedge::Site site = trialwedge::siteOfRecords(true);
    r.wallReferee = trialwedge::wedgeThrust(site, trialwedge::heelBack());
    r.jointReferee = trialwedge::wedgeThrust(site, trialwedge::foundationJointBack());
    if (WallModel.elementRowCount >= 2)
      r.rowJointReferee = trialwedge::wedgeThrust(site, trialwedge::rowJointBack());
  }
  r.printed = wedgeruns::calculate(folder, name);
  for (const std::string& l : reporttext::splitLines(r.printed.out))
    if (l.find("Nachweis nicht erf") != std::string::npos) r.failedChecks.insert(l);
  return r;
}

// Case `c` through "-c" with its slope as generated and 5 degrees steeper
// (the campaign's "slope+5"), each run's files named from `tag`, with the
// referee's wedges where `withReferee`: the two runs, the steeper last.
std::vector<CaseResult> steeperSlopeRuns(const fs::path& folder, WallCase c, const std::string& tag,
                                         bool withReferee) {
  std::vector<CaseResult> runs;
  for (const float rise : {0.0f, 5.0f}) {
    c.slopeRise = rise;
    runs.push_back(runCase(folder, c, tag + "-" + std::to_string(runs.size()), withReferee));
  }
  return runs;
}

// A failure of the campaign: wall, case, what, printed and reference value.
struct Failure {
  uint64_t seed;
  std::string kase, what;
  double printed, reference;
  std::string fault;
};

// Failures known and named by their fault: the test checks that each still
// fails, so that the table shrinks when its fault is mended.
struct KnownFailure {
  uint64_t seed;
  const char* kase;
  const char* what;
  double printed, reference;
  const char* fault;
};

// The table (app/earth_pressure_campaign_known.inc): the rows this test
// prints as "KNOWN {...}" for every failure it finds.
const std::vector<KnownFailure> kKnownFailures = {
#include "app/earth_pressure_campaign_known.inc"
};

// One print unit.
constexpr double kUnit = 0.01;

// The faults a failure belongs to. The first two are known and being mended
// elsewhere; the others are findings of this campaign.
constexpr const char* kStripBeyondWedges = "strip beyond the soil's wedges";
constexpr const char* kSteepGroundLoad = "load on ground steeper than phi";
constexpr const char* kSoilBelowWedge = "soil alone below the wedge";
constexpr const char* kLineBelowWedge = "line load below the wedge through it";
constexpr const char* kStripBelowWedge = "strip within the wedges below the wedge";
constexpr const char* kSurfaceBelowWedge = "surface load below the wedge";
constexpr const char* kLoadLowers = "a larger load lowers the thrust";
constexpr const char* kPhiRaises = "a larger phi raises the thrust";
constexpr const char* kSlopeLowers = "a steeper slope lowers the thrust";
constexpr const char* kTenLines = "a strip differs from ten line loads";
constexpr const char* kStripWidth = "the strip width changes the thrust";
constexpr const char* kLayerPlane = "a plane across a friction fill over cohesive soil";
constexpr const char* kRowJointBelowWedge = "joint 1-2 below its own wedge";

bool isStrip(int shape) { return shape == kGeneratedStrip || shape == kSteepSlopeStrip || shape == kFillWaterStrip; }
bool isSteep(int shape) { return shape == kSteepSlopeStrip || shape == kSteepSlopeLine; }

// What a wall's failures are judged by: its shape, whether its soil alone
// (loads x0) fell below the wedge already, whether its strip begins beyond
// the soil's own wedges.
struct WallContext {
  int shape = 0;
  // printed / referee of the soil alone (loads x0); 1 where it held.
  double soilWall = 1.0, soilJoint = 1.0;
  bool stripBeyond = false;
};

// A case below the wedge is the soil's where the soil alone was, and the
// load lost no more of it (printed / referee no more than 0.03 below the
// soil's); else the load's.
const char* refereeFault(const WallContext& w, bool joint, float factor, double ratio) {
  const double soil = joint ? w.soilJoint : w.soilWall;
  if (factor == 0.0f || (soil < 0.97 && ratio >= soil - 0.03)) return kSoilBelowWedge;
  if (isSteep(w.shape)) return kSteepGroundLoad;
  if (isStrip(w.shape)) return w.stripBeyond ? kStripBeyondWedges : kStripBelowWedge;
  return w.shape == kGeneratedSurface ? kSurfaceBelowWedge : kLineBelowWedge;
}

const char* relationFault(const WallContext& w, const char* own) {
  if (isSteep(w.shape)) return kSteepGroundLoad;
  if (isStrip(w.shape) && w.stripBeyond) return kStripBeyondWedges;
  return own;
}

void compareWithReferee(uint64_t seed, const std::string& kase, const WallContext& w, float factor, const CaseResult& r,
                        std::vector<Failure>& out) {
  const wedgeruns::Printed& p = r.printed;
  if (std::isfinite(p.wallH) && p.wallH < 0.97 * r.wallReferee - kUnit)
    out.push_back(
        {seed, kase, "wall<wedge", p.wallH, r.wallReferee, refereeFault(w, false, factor, p.wallH / r.wallReferee)});
  if (std::isfinite(p.jointH) && p.jointH < 0.97 * r.jointReferee - kUnit)
    out.push_back({seed, kase, "joint<wedge", p.jointH, r.jointReferee,
                   refereeFault(w, true, factor, p.jointH / r.jointReferee)});
  // Joint 1-2 by the summary's H of its set with the variable loads.
  const double rowH = p.setH[6];
  if (r.rowJointReferee > 0.0 && std::isfinite(rowH) && rowH < 0.97 * r.rowJointReferee - kUnit)
    out.push_back({seed, kase, "joint 1-2<wedge", rowH, r.rowJointReferee,
                   w.shape == kShallowFillLine ? kLayerPlane : kRowJointBelowWedge});
}

// How far (kN/m) the referee itself lets a relation go: where the planar
// wedges of the two runs of a pair differ the other way, or apart, the
// printed pair may differ by as much. Zero where no referee was asked.
struct Allowance {
  double wall = 0.0, joint = 0.0;
};

void expectNotLower(uint64_t seed, const std::string& kase, const CaseResult& low, const CaseResult& high,
                    const char* fault, std::vector<Failure>& out, Allowance a = {}) {
  if (high.printed.wallH < low.printed.wallH - kUnit - a.wall)
    out.push_back({seed, kase, "wall lower", high.printed.wallH, low.printed.wallH, fault});
  if (high.printed.jointH < low.printed.jointH - kUnit - a.joint)
    out.push_back({seed, kase, "joint lower", high.printed.jointH, low.printed.jointH, fault});
}

void expectWithin(uint64_t seed, const std::string& kase, const CaseResult& a, const CaseResult& b, double share,
                  const char* fault, std::vector<Failure>& out, Allowance r = {}) {
  if (std::fabs(a.printed.wallH - b.printed.wallH) > share * std::max(a.printed.wallH, b.printed.wallH) + kUnit + r.wall)
    out.push_back({seed, kase, "wall apart", a.printed.wallH, b.printed.wallH, fault});
  if (std::fabs(a.printed.jointH - b.printed.jointH) >
      share * std::max(a.printed.jointH, b.printed.jointH) + kUnit + r.joint)
    out.push_back({seed, kase, "joint apart", a.printed.jointH, b.printed.jointH, fault});
}

// The referee's wedges of case `c` (its records made again), into `r`.
void addReferee(const WallCase& c, CaseResult& r) {
  makeCampaignWall(c);
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  r.wallReferee = trialwedge::wedgeThrust(site, trialwedge::heelBack());
  r.jointReferee = trialwedge::wedgeThrust(site, trialwedge::foundationJointBack());
}

// A relation between `own` (the wall as generated, loads x1, with its
// referee) and `r` (case `c`) judged by `judge`; where it fails, the
// referee of `r` is taken and the relation judged again with the allowance
// `allow` makes of the two runs' wedges (the referee's wedges are dear:
// only the failing pairs ask for them).
template <class Judge, class Allow>
void judgeWithReferee(const WallCase& c, const CaseResult& own, CaseResult r, std::vector<Failure>& out,
                      Judge judge, Allow allow) {
  std::vector<Failure> plain;
  judge(r, Allowance{}, plain);
  if (plain.empty()) return;
  addReferee(c, r);
  judge(r, allow(own, r), out);
}

// How far the larger phi's printed pair `x` may rise above `o`'s: as far
// as its planar wedges rise (with cohesion they need not fall with phi),
// and where the cohesion holds every planar wedge of both runs (0 and 0),
// by kMinimumFloorShare of the printed thrust. There no active thrust is
// left to fall with phi: what is printed is the minimum earth pressure,
// whose rule takes no phi (0.2 times the column stress), and phi moves
// only the planes that bound its columns: Rankine's inner plane from a
// ledge's outer end (generated walls 125 and 140, +0.04 and +0.02 kN/m at
// every width, LargerPhiWhereMinimumPressureGovernsIsNoLessSafe), and the
// aim that parts the first step under a row's corner into lines that end
// on the row's underside and lines that reach the ground (wall 69,
// LargerPhiMovesTheBandUnderARowCorner).
constexpr double kMinimumFloorShare = 0.01;

Allowance largerPhiAllowance(const CaseResult& o, const CaseResult& x) {
  Allowance a{std::max(0.0, x.wallReferee - o.wallReferee), std::max(0.0, x.jointReferee - o.jointReferee)};
  if (o.wallReferee < kUnit && x.wallReferee < kUnit) a.wall = kMinimumFloorShare * o.printed.wallH;
  if (o.jointReferee < kUnit && x.jointReferee < kUnit && std::isfinite(o.printed.jointH))
    a.joint = kMinimumFloorShare * o.printed.jointH;
  return a;
}

// The planar wedges (kN/m) of the minimum earth pressure through the heel
// and through the joint's back point of case `c` (its records made again):
// every layer at phi 40 degrees without cohesion, the wedge the loads'
// share of the minimum earth pressure follows (minimum_pressure_loads.h).
// Zero where the task asks for no minimum earth pressure.
Allowance minimumWedges(const WallCase& c) {
  makeCampaignWall(c);
  if (CalcParameters.minimumEarthPressureOn != kYes) return {};
  for (int L = 1; L <= SoilLayers.layerCount; ++L) {
    SoilLayers.parameters(L, kSoilPhi) = 40.0f;
    SoilLayers.parameters(L, kSoilC) = 0.0f;
  }
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  return {trialwedge::wedgeThrust(site, trialwedge::heelBack()),
          trialwedge::wedgeThrust(site, trialwedge::foundationJointBack())};
}

// The planar wedges (kN/m) through the heel and through the joint's back
// point of case `c` with no cohesion in any layer.
Allowance cohesionFreeWedges(const WallCase& c) {
  WallCase dry = c;
  dry.cohesion = 0.0f;
  makeCampaignWall(dry);
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  return {trialwedge::wedgeThrust(site, trialwedge::heelBack()),
          trialwedge::wedgeThrust(site, trialwedge::foundationJointBack())};
}

// How far apart the referee lets a strip and its ten lines go: as far as
// their planar wedges are, and where the minimum earth pressure is asked
// for and its wedge is above the soil's in both runs, as far as those of
// the minimum earth pressure are. Where the cohesion holds the soil's
// wedges their difference says nothing (0 and 0), but the runs give at
// least the minimum earth pressure, whose loads follow the wedge of 40
// degrees, and a plane of it just behind one of the lines holds that
// line's whole tenth as well (generated wall 148's joint: the wedges 0
// and 0, those of the minimum earth pressure 1.69 and 1.99 kN/m, printed
// 0.80 and 0.97; wall 44's joint 0.93 and 1.34, printed 2.66 and 2.96).
// Nor does a pair held by the cohesion lose what the lines' places give:
// the program carries the loads beyond the soil's wedges whatever the
// cohesion, so the pair may go as far apart as the same walls' wedges
// without cohesion do (generated wall 206, c 4 kN/m2: wedges 0 and 0,
// without cohesion 11.94 and 12.42 kN/m; printed 8.48 and 9.01, the load
// adding 4.51 and 5.04 with the cohesion and without it alike).
Allowance tenLinesAllowance(const WallCase& strip, const CaseResult& s, const WallCase& lines, const CaseResult& l) {
  Allowance a{std::fabs(s.wallReferee - l.wallReferee), std::fabs(s.jointReferee - l.jointReferee)};
  const Allowance ms = minimumWedges(strip), ml = minimumWedges(lines);
  if (s.wallReferee < ms.wall && l.wallReferee < ml.wall) a.wall = std::max(a.wall, std::fabs(ms.wall - ml.wall));
  if (s.jointReferee < ms.joint && l.jointReferee < ml.joint)
    a.joint = std::max(a.joint, std::fabs(ms.joint - ml.joint));
  const bool wallHeld = s.wallReferee < kUnit && l.wallReferee < kUnit;
  const bool jointHeld = s.jointReferee < kUnit && l.jointReferee < kUnit;
  if (wallHeld || jointHeld) {
    const Allowance ds = cohesionFreeWedges(strip), dl = cohesionFreeWedges(lines);
    if (wallHeld) a.wall = std::max(a.wall, std::fabs(ds.wall - dl.wall));
    if (jointHeld) a.joint = std::max(a.joint, std::fabs(ds.joint - dl.joint));
  }
  return a;
}

struct Tally {
  int walls = 0, cases = 0;
  double worstWall = 1e9, worstJoint = 1e9;  // least printed / referee
};

std::string factorName(float f) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "x%.1f", static_cast<double>(f));
  return buf;
}

// The loads x0 .. x3 of one wall: against the referee and each other.
// False when a run was not computed (the wall is left out).
bool runLoadSteps(const fs::path& folder, const WallCase& base, WallContext& w, std::vector<CaseResult>& steps,
                  std::vector<Failure>& out, Tally& t) {
  const std::string shape = kShapeNames[base.shape];
  const std::string stem = "w" + std::to_string(base.seed);
  for (const float factor : {0.0f, 1.0f, 1.5f, 2.0f, 3.0f}) {
    WallCase c = base;
    c.loadFactor = factor;
    steps.push_back(runCase(folder, c, stem, true));
    const CaseResult& r = steps.back();
    if (!r.printed.computed() || !std::isfinite(r.printed.wallH)) return false;
    ++t.cases;
    if (factor == 0.0f) {
      if (r.printed.wallH < 0.97 * r.wallReferee - kUnit) w.soilWall = r.printed.wallH / r.wallReferee;
      if (std::isfinite(r.printed.jointH) && r.printed.jointH < 0.97 * r.jointReferee - kUnit)
        w.soilJoint = r.printed.jointH / r.jointReferee;
    }
    if (factor == 1.0f && isStrip(base.shape))
      w.stripBeyond =
          !std::isfinite(r.printed.wedgeEnd) || LoadTables.surfaceLoadX(1, kLoadStart) > r.printed.wedgeEnd - 0.1f;
    compareWithReferee(base.seed, shape + " " + factorName(factor), w, factor, r, out);
    if (r.wallReferee > 1.0) t.worstWall = std::min(t.worstWall, r.printed.wallH / r.wallReferee);
    if (r.jointReferee > 1.0 && std::isfinite(r.printed.jointH))
      t.worstJoint = std::min(t.worstJoint, r.printed.jointH / r.jointReferee);
    if (steps.size() > 1)
      expectNotLower(base.seed, shape + " loads up to " + factorName(factor), steps[steps.size() - 2], r,
                     relationFault(w, kLoadLowers), out);
  }
  return true;
}

// The campaign over the seeds first .. last; failures into `out`.
void runWalls(uint64_t first, uint64_t last, int shapeOf, std::vector<Failure>& out, Tally& t) {
  const fs::path folder = programrun::freshFolder("erddruck-kampagne-" + std::to_string(first));
  for (uint64_t seed = first; seed <= last; ++seed) {
    WallCase base;
    base.seed = seed;
    base.shape = shapeOf >= 0 ? shapeOf : static_cast<int>(seed % 8);
    const std::string shape = kShapeNames[base.shape];
    const std::string stem = "w" + std::to_string(seed);
    WallContext w;
    w.shape = base.shape;
    std::vector<CaseResult> steps;
    if (!runLoadSteps(folder, base, w, steps, out, t)) continue;
    ++t.walls;
    const CaseResult& own = steps[1];
    {
      WallCase c = base;
      c.phiRise = 2.5f;
      const CaseResult r = runCase(folder, c, stem + "-phi", false);
      ++t.cases;
      if (r.printed.computed())
        judgeWithReferee(
            c, own, r, out,
            [&](const CaseResult& x, Allowance a, std::vector<Failure>& o) {
              expectNotLower(seed, shape + " phi+2.5", x, own, relationFault(w, kPhiRaises), o, a);
            },
            largerPhiAllowance);
    }
    if (base.shape == kFlatSlopeLine || isSteep(base.shape)) {
      WallCase c = base;
      c.slopeRise = 5.0f;
      const CaseResult r = runCase(folder, c, stem + "-steiler", false);
      ++t.cases;
      // With cohesion along the longer plane the wedge of a steeper slope
      // can hold less: the printed pair may fall as far as its wedges fall.
      if (r.printed.computed())
        judgeWithReferee(
            c, own, r, out,
            [&](const CaseResult& x, Allowance a, std::vector<Failure>& o) {
              expectNotLower(seed, shape + " slope+5", own, x, relationFault(w, kSlopeLowers), o, a);
            },
            [](const CaseResult& o, const CaseResult& x) {
              return Allowance{std::max(0.0, o.wallReferee - x.wallReferee),
                               std::max(0.0, o.jointReferee - x.jointReferee)};
            });
    }
    if (isStrip(base.shape)) {
      WallCase c = base;
      c.tenLines = true;
      const CaseResult r = runCase(folder, c, stem + "-zehn", false);
      ++t.cases;
      // A plane just behind one of the lines holds its whole tenth: the
      // wedges of the strip and of the lines may differ by more than 5 %,
      // and the printed pair by as much as they do (tenLinesAllowance).
      if (r.printed.computed())
        judgeWithReferee(
            c, own, r, out,
            [&](const CaseResult& x, Allowance a, std::vector<Failure>& o) {
              expectWithin(seed, shape + " ten lines", own, x, 0.05, relationFault(w, kTenLines), o, a);
            },
            [&](const CaseResult& o, const CaseResult& x) { return tenLinesAllowance(base, o, c, x); });
    }
    {
      WallCase c = base;
      c.stripWidth = 0.025f;
      const CaseResult r = runCase(folder, c, stem + "-schmal", false);
      ++t.cases;
      if (r.printed.computed()) {
        const char* fault = relationFault(w, kStripWidth);
        expectWithin(seed, shape + " width 0.025", own, r, 0.03, fault, out);
        if (r.failedChecks != own.failedChecks)
          out.push_back({seed, shape + " width 0.025", "verdicts", 0.0, 0.0, fault});
      }
    }
  }
}

bool sameFailure(const KnownFailure& k, const Failure& f) {
  return k.seed == f.seed && f.kase == k.kase && f.what == k.what;
}

// The walls first .. last: at least `leastWalls` of them computed (the
// count that computes today; the others are refused for their generated
// geometry or water line, messages 5552 and 5554: 229 of the 270 walls), every
// failure listed in the table, every listed one of these walls failing
// still. The failures are printed as the table's rows.
void runShard(uint64_t first, uint64_t last, int leastWalls, int shapeOf = -1) {
  std::vector<Failure> failures;
  Tally t;
  runWalls(first, last, shapeOf, failures, t);
  std::printf("campaign %llu..%llu: %d walls, %d cases, least printed/referee wall %.3f joint %.3f\n",
              static_cast<unsigned long long>(first), static_cast<unsigned long long>(last), t.walls, t.cases,
              t.worstWall, t.worstJoint);
  EXPECT_GE(t.walls, leastWalls);
  for (const Failure& f : failures) {
    std::printf("KNOWN {%llu, \"%s\", \"%s\", %.2f, %.2f, \"%s\"},\n", static_cast<unsigned long long>(f.seed),
                f.kase.c_str(), f.what.c_str(), f.printed, f.reference, f.fault.c_str());
    const bool known = std::any_of(std::begin(kKnownFailures), std::end(kKnownFailures),
                                   [&f](const KnownFailure& k) { return sameFailure(k, f); });
    if (!known)
      ADD_FAILURE() << "seed " << f.seed << ", " << f.kase << ": " << f.what << " " << f.printed << " against "
                    << f.reference << " (" << f.fault << ")";
  }
  for (const KnownFailure& k : kKnownFailures) {
    if (k.seed < first || k.seed > last) continue;
    const bool still =
        std::any_of(failures.begin(), failures.end(), [&k](const Failure& f) { return sameFailure(k, f); });
    EXPECT_TRUE(still) << "a listed failure is mended; take it out of the table: seed " << k.seed << ", " << k.kase
                       << ", " << k.what << " (" << k.fault << ")";
  }
}

// The strip width converges where a load stands just behind the top:
// generated wall 13 (a line load 2 cm behind the top of a steep slope) at
// strip widths 0.2, 0.1, 0.05 and 0.025 m, through "-c". The load's range
// ended at the first step's point, above its top once the steps were
// short, and the load was lost (62.40 kN/m at 0.1 m, 50.01 at 0.025 m, as
// without the load). Generated wall 243 (rising ground, cohesion, its
// minimum earth pressure governing): the steps below a row's corner whose
// lines meet the wall took their columns as below such a line only where a
// step point fell into the few centimetres under the corner (H 73.01 /
// 73.09 / 73.40 / 80.88 kN/m at 0.2 / 0.1 / 0.05 / 0.025 m; the joint 50.04
// / 50.12 / 50.29 / 57.87). Generated wall 163 (rising ground): the
// wall's inclination a line met aimed the steps below it, and the zone
// under a corner grew with the steps in it (joint 22.30 kN/m at 0.1 m,
// 21.29 at 0.025 m). Generated wall 48 (a line load near a ground corner):
// the lines held where the first of them passed the corner (joint 17.60 at
// 0.1 m, 17.01 at 0.025 m). Generated wall 208 (cohesion 11 kN/m2, a line
// load of 50 kN/m 0.1 m behind the top, its range 9.5 cm on the wall back):
// a step that held the range's end took the cohesion of its part outside
// the range off the load (H 17.45 / 17.13 / 17.66 / 17.91 kN/m at 0.2 /
// 0.1 / 0.05 / 0.025 m). Each width's resultants of the whole wall and of
// the joint on the foundation within 3 % of those at 0.025 m, and the same
// checks failed.
TEST(EarthPressureCampaign, StripWidthConverges) {
  const fs::path folder = programrun::freshFolder("erddruck-streifenbreite");
  for (const uint64_t seed : {13u, 48u, 163u, 208u, 243u}) {
    std::vector<CaseResult> runs;
    for (const float width : {0.2f, 0.1f, 0.05f, 0.025f}) {
      WallCase c;
      c.seed = seed;
      c.shape = static_cast<int>(seed % 8);
      c.stripWidth = width;
      runs.push_back(runCase(folder, c, "w" + std::to_string(seed) + "-" + std::to_string(runs.size()), false));
      ASSERT_TRUE(runs.back().printed.computed()) << seed << " " << width;
    }
    const CaseResult& fine = runs.back();
    for (size_t k = 0; k + 1 < runs.size(); ++k) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", width number " + std::to_string(k + 1));
      const wedgeruns::Printed& p = runs[k].printed;
      EXPECT_NEAR(p.wallH, fine.printed.wallH, 0.03 * fine.printed.wallH + kUnit);
      EXPECT_NEAR(p.jointH, fine.printed.jointH, 0.03 * fine.printed.jointH + kUnit);
      EXPECT_EQ(runs[k].failedChecks, fine.failedChecks);
    }
  }
}

// Case `c` through "-c" at each of `widths` (m, the finest last), each
// run's files named from `tag`: each width's resultants of the whole wall
// and of the joint on the foundation within 3 % of the finest width's, the
// same checks failing, and neither more than 3 % below its planar trial
// wedge.
void expectWidthsConverge(const fs::path& folder, WallCase c, std::initializer_list<float> widths,
                          const std::string& tag) {
  std::vector<CaseResult> runs;
  for (const float width : widths) {
    c.stripWidth = width;
    runs.push_back(runCase(folder, c, tag + std::to_string(c.seed) + "-" + std::to_string(runs.size()), true));
    ASSERT_TRUE(runs.back().printed.computed()) << c.seed << " " << width;
  }
  const CaseResult& fine = runs.back();
  for (size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", loads x" + std::to_string(c.loadFactor) + ", width number " +
                 std::to_string(k + 1));
    const wedgeruns::Printed& p = runs[k].printed;
    EXPECT_GE(p.wallH, 0.97 * runs[k].wallReferee - kUnit);
    EXPECT_GE(p.jointH, 0.97 * runs[k].jointReferee - kUnit);
    if (k + 1 == runs.size()) continue;
    EXPECT_NEAR(p.wallH, fine.printed.wallH, 0.03 * fine.printed.wallH + kUnit);
    EXPECT_NEAR(p.jointH, fine.printed.jointH, 0.03 * fine.printed.jointH + kUnit);
    EXPECT_EQ(runs[k].failedChecks, fine.failedChecks);
  }
}

// Case `c` through "-c" at each of `widths` (m) with its own friction
// angles and with every phi 2.5 degrees larger, each run's files named from
// `tag`: the larger phi prints neither the whole wall's resultant nor the
// joint's above what its own gives.
void expectLargerPhiNoHigher(const fs::path& folder, WallCase c, std::initializer_list<float> widths,
                             const std::string& tag) {
  for (const float width : widths) {
    SCOPED_TRACE(tag + ", width " + std::to_string(width));
    c.stripWidth = width;
    c.phiRise = 0.0f;
    const CaseResult own = runCase(folder, c, tag + "-own", false);
    c.phiRise = 2.5f;
    const CaseResult larger = runCase(folder, c, tag + "-phi", false);
    ASSERT_TRUE(own.printed.computed() && larger.printed.computed());
    EXPECT_LE(larger.printed.wallH, own.printed.wallH + kUnit);
    EXPECT_LE(larger.printed.jointH, own.printed.jointH + kUnit);
  }
}

// Generated wall `seed` in its own shape.
WallCase generatedCase(uint64_t seed) {
  WallCase c;
  c.seed = seed;
  c.shape = static_cast<int>(seed % 8);
  return c;
}

// The strip width converges under the corners of overhanging rows in
// cohesive soil: generated walls on level and gently rising ground (a line
// load, strips, a surface load, a fill over groundwater), through "-c" at
// 0.2, 0.1, 0.05 and 0.025 m against 0.0125 m. A step parted under a row's
// corner took the whole cohesion of its height off its force, also that of
// the upper part, whose small wedge ending at the row's underside holds
// more than it carries: the part below lost the more the wider the strip
// (wall 11's joint on the foundation 38.86 kN/m at 0.1 m, 40.26 at 0.05 m
// and below; wall 33's 1.83 against 2.27; wall 14's 4.49 at 0.2 m against
// 5.53).
TEST(EarthPressureCampaign, StripWidthConvergesUnderRowCorners) {
  const fs::path folder = programrun::freshFolder("erddruck-breite-ecken");
  for (const uint64_t seed : {11u, 14u, 33u, 105u, 218u, 242u, 257u})
    expectWidthsConverge(folder, generatedCase(seed), {0.2f, 0.1f, 0.05f, 0.025f, 0.0125f}, "e");
}

// A step parted at a row's corner tallies each load over each part's own
// height: a load's range that ends in the part whose lines reach the ground
// lost nothing there, yet counted as partly lost with the blended share of
// the whole strip, and its ordinate was raised to make up for it, the more
// the longer the step (wall 115, a line load on level ground, its joint on
// the foundation 3.20 / 3.10 at 0.1 / 0.05 m against 3.08 at 0.0125 m).
// Through "-c" at 0.1, 0.05 and 0.025 m against 0.0125 m: the resultants of
// the whole wall and of the joint on the foundation within 3 %, the same
// checks failing, neither more than 3 % below its planar trial wedge.
TEST(EarthPressureCampaign, StripWidthConvergesUnderRowCornersWithLoads) {
  expectWidthsConverge(programrun::freshFolder("erddruck-breite-ecken-lasten"), generatedCase(115),
                       {0.1f, 0.05f, 0.025f, 0.0125f}, "l");
}

// The strip width converges where the ground behind a slope steeper than
// phi turns level: generated wall 220 (a strip on the level ground behind
// the slope, cohesion) through "-c" at 0.2, 0.1, 0.05 and 0.025 m against
// 0.0125 m. The first line of the joint's run that passed the ground's
// corner left the ground up to a step's advance beyond it, and the lines
// below followed it there, flatter the wider the strip, and took less of
// the strip (the joint on the foundation 4.93 kN/m at 0.1 m, 5.13 at
// 0.025 m, 5.18 at 0.0125 m). Each width's resultants of the whole wall and
// of the joint within 3 % of those at 0.0125 m, the same checks failing, and
// neither more than 3 % below its planar trial wedge.
TEST(EarthPressureCampaign, StripWidthConvergesBehindSteepSlopeCorner) {
  expectWidthsConverge(programrun::freshFolder("erddruck-breite-boeschungsecke"), generatedCase(220),
                       {0.2f, 0.1f, 0.05f, 0.025f, 0.0125f}, "k");
}

// The strip width converges where a strip stands over a fill on a stiff
// cohesive lower layer whose top rises towards the wall's back and turns
// level just behind it (generated wall 142, groundwater): the first line of
// the lower layer crossed its top a step's depth past that corner, and the
// lines below held at its exit in the fill, the farther out the wider the
// strip. Through "-c" at 0.1 and 0.05 m the whole wall within 3 % of that
// at 0.025 m (the campaign's bar), and no width's whole wall or joint on
// the foundation more than 3 % below those at 0.00625 m (the safe side).
// Before: H 8.93 / 8.95 / 8.58 / 8.47 kN/m at 0.1 / 0.05 / 0.025 /
// 0.00625 m. Its joint is held to the finest width by
// StripWidthConvergesAtLayerTopCorner.
TEST(EarthPressureCampaign, StripWidthConvergesOverCohesiveLowerLayer) {
  const fs::path folder = programrun::freshFolder("erddruck-breite-unterschicht");
  WallCase c = generatedCase(142);
  std::vector<CaseResult> runs;
  for (const float width : {0.1f, 0.05f, 0.025f, 0.00625f}) {
    c.stripWidth = width;
    runs.push_back(runCase(folder, c, "u142-" + std::to_string(runs.size()), false));
    ASSERT_TRUE(runs.back().printed.computed()) << width;
  }
  const wedgeruns::Printed& bar = runs[2].printed;
  const wedgeruns::Printed& fine = runs.back().printed;
  for (size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE("width number " + std::to_string(k + 1));
    const wedgeruns::Printed& p = runs[k].printed;
    if (k < 2) {
      EXPECT_NEAR(p.wallH, bar.wallH, 0.03 * bar.wallH + kUnit);
    }
    EXPECT_GE(p.wallH, 0.97 * fine.wallH - kUnit);
    EXPECT_GE(p.jointH, 0.97 * fine.jointH - kUnit);
  }
}

// The strip width converges where the step under a stiff cohesive layer's
// top that rises to the wall's back and turns level a little behind it
// takes the first line aimed at that corner (generated wall 142, a strip
// over the fill, groundwater): the whole step kept the large wedge factor
// of a line almost along the rising top, the more the wider the strip.
// Through "-c" at 0.1 ... 0.0125 m each width's whole wall and joint on the
// foundation within 3 % of those at 0.00625 m, and neither below its
// planar trial wedge. Before: the joint 5.67 / 5.71 / 5.46 / 5.39 / 5.36
// kN/m at 0.1 / 0.05 / 0.025 / 0.0125 / 0.00625 m.
TEST(EarthPressureCampaign, StripWidthConvergesAtLayerTopCorner) {
  expectWidthsConverge(programrun::freshFolder("erddruck-breite-schichtecke"), generatedCase(142),
                       {0.1f, 0.05f, 0.025f, 0.0125f, 0.00625f}, "s");
}

// The planar wedge (kN/m) of the minimum earth pressure through the heel:
// the wall of `c` with every layer at phi 40 degrees and no cohesion (the
// conventional minimum earth pressure, about Ka of 40 degrees).
double minimumPressureWedge(const WallCase& c) {
  makeCampaignWall(c);
  for (int L = 1; L <= SoilLayers.layerCount; ++L) {
    SoilLayers.parameters(L, kSoilPhi) = 40.0f;
    SoilLayers.parameters(L, kSoilC) = 0.0f;
  }
  return trialwedge::wedgeThrust(trialwedge::siteOfRecords(true), trialwedge::heelBack());
}

// The minimum earth pressure converges as the strip width falls where rows
// overhang the wall back below them: generated walls under ground rising
// steeper than phi with cohesion, the soil alone (which its cohesion holds:
// the minimum earth pressure is all of it) and with its load, through "-c"
// at 0.1, 0.05 and 0.025 m against 0.0125 m (3 %), the same checks failing. A segment's steps took the column of the minimum earth pressure
// up to their lines' exits only once one of them had ended on the row's
// underside above, which short steps always do and long ones may miss:
// wall 221, the soil alone, 31.78 / 40.54 / 40.64 / 40.64 kN/m, where the
// planar wedge of the minimum earth pressure (phi 40, c 0) through the heel
// gives 36.24; wall 125, 13.36 down to 0.05 m, 20.83 below (the wedge
// 20.76); wall 228's joint 7.44 and 7.51, then 10.32 and 10.38. Where the
// soil alone brings no active thrust, its resultant is no more than 3 %
// below that wedge.
TEST(EarthPressureCampaign, MinimumPressureUnderOverhangsConverges) {
  const fs::path folder = programrun::freshFolder("erddruck-mindestdruck-breite");
  for (const uint64_t seed : {221u, 125u, 228u}) {
    for (const float factor : {0.0f, 1.0f}) {
      std::vector<CaseResult> runs;
      for (const float width : {0.1f, 0.05f, 0.025f, 0.0125f}) {
        WallCase c;
        c.seed = seed;
        c.shape = static_cast<int>(seed % 8);
        c.loadFactor = factor;
        c.stripWidth = width;
        runs.push_back(runCase(folder, c, "m" + std::to_string(seed) + "-" + std::to_string(runs.size()), true));
        ASSERT_TRUE(runs.back().printed.computed()) << seed << " " << width;
      }
      const CaseResult& fine = runs.back();
      WallCase c;
      c.seed = seed;
      c.shape = static_cast<int>(seed % 8);
      c.loadFactor = factor;
      const double minimum = factor == 0.0f && fine.wallReferee < kUnit ? minimumPressureWedge(c) : 0.0;
      for (size_t k = 0; k < runs.size(); ++k) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", loads x" + std::to_string(factor) + ", width number " +
                     std::to_string(k + 1));
        const wedgeruns::Printed& p = runs[k].printed;
        EXPECT_NEAR(p.wallH, fine.printed.wallH, 0.03 * fine.printed.wallH + kUnit);
        EXPECT_NEAR(p.jointH, fine.printed.jointH, 0.03 * fine.printed.jointH + kUnit);
        EXPECT_EQ(runs[k].failedChecks, fine.failedChecks);
        EXPECT_GE(p.wallH, 0.97 * minimum - kUnit);
      }
    }
  }
}

// The joints' result sets of the summary's table (sets 3 to 6): H and V
// (kN/m) by set number; a set not printed is left out.
std::map<int, std::pair<double, double>> jointSets(const std::string& out) {
  std::map<int, std::pair<double, double>> sets;
  for (const std::string& l : reporttext::splitLines(out)) {
    const auto t = reporttext::tokens(l);
    if (t.size() >= 5 && t[0].size() == 1 && t[0][0] >= '3' && t[0][0] <= '6' && t[1].size() == 1)
      sets[t[0][0] - '0'] = {reporttext::number(t[3]), reporttext::number(t[4])};
  }
  return sets;
}

// The joints' checks of the summary ("Fuge ...: Gleiten Sicherheit 1.625"):
// name and kind to the value, a utilisation ("Ausnutzung") negated so that
// a larger value is the safer in either case.
std::map<std::string, double> jointChecks(const std::string& out) {
  std::map<std::string, double> checks;
  for (const std::string& l : reporttext::splitLines(out)) {
    if (!reporttext::startsWith(l, "Fuge ")) continue;
    const size_t colon = l.find(':');
    if (colon == std::string::npos) continue;
    const auto t = reporttext::tokens(l.substr(colon + 1));
    for (size_t i = 1; i + 1 < t.size(); ++i) {
      if (t[i] != "Sicherheit" && t[i] != "Ausnutzung") continue;
      std::string value = t[i + 1];
      if (!value.empty() && value.back() == ',') value.pop_back();
      if (value == "-") continue;
      const double v = reporttext::number(value);
      checks[l.substr(0, colon) + " " + t[i - 1]] = t[i] == "Ausnutzung" ? -v : v;
    }
  }
  return checks;
}

// Where the minimum earth pressure governs (cohesion holds every planar
// wedge of the soil under ground steeper than phi), every friction angle
// 2.5 degrees larger moves the plane that bounds the soil resting on the
// foundation: it follows Rankine's inner slip plane from the ledge's outer
// end, and its lean from the vertical (the failure angle less phi: 3.67 ->
// 3.47 degrees on generated wall 140, 3.27 -> 3.11 on wall 125) shrinks
// with phi. The plane meets the rising ground, or the underside of an
// overhanging row, a few millimetres further back: the soil on the wall
// grows, the pressure on the plane leans at the larger phi, and the columns
// of its minimum earth pressure reach a little higher on the slope (wall
// 140: the plane's top 0.8 cm further back, H 15.22 -> 15.24 kN/m, V 7.40
// -> 8.02, the soil on the wall 20.99 -> 21.16; wall 125: the band under
// the top row's overhang whose columns end on the row's underside shrinks
// from about 2.3 to 1.8 cm, H 21.87 -> 21.91, V 13.80 -> 14.89, at every
// strip width). No soil is counted twice: the plane leans towards the
// wall, so each column stands behind it, outside the soil on the wall. The
// horizontal thrust may thus rise by a few hundredths, but the wall as a
// whole does not become less safe: through "-c", the soil alone and with
// its load, both runs' planar wedges hold nothing, each joint's resultant
// leans no further from the vertical, each joint's check is no less safe
// and the same checks fail.
TEST(EarthPressureCampaign, LargerPhiWhereMinimumPressureGovernsIsNoLessSafe) {
  const fs::path folder = programrun::freshFolder("erddruck-mindestdruck-phi");
  for (const uint64_t seed : {125u, 140u}) {
    for (const float factor : {0.0f, 1.0f}) {
      SCOPED_TRACE("wall " + std::to_string(seed) + ", loads x" + std::to_string(factor));
      std::vector<CaseResult> runs;
      for (const float rise : {0.0f, 2.5f}) {
        WallCase c = generatedCase(seed);
        c.loadFactor = factor;
        c.phiRise = rise;
        runs.push_back(runCase(folder, c, "p" + std::to_string(seed) + "-" + std::to_string(runs.size()), true));
        const CaseResult& r = runs.back();
        ASSERT_TRUE(r.printed.computed()) << rise;
        ASSERT_LT(r.wallReferee, kUnit) << rise;
      }
      const auto setsLow = jointSets(runs[0].printed.out), setsHigh = jointSets(runs[1].printed.out);
      ASSERT_FALSE(setsLow.empty());
      for (const auto& [set, hv] : setsLow) {
        ASSERT_TRUE(setsHigh.count(set)) << set;
        const auto& high = setsHigh.at(set);
        ASSERT_GT(hv.second, 0.0);
        ASSERT_GT(high.second, 0.0);
        EXPECT_LE(high.first / high.second, hv.first / hv.second + 0.001) << "set " << set;
      }
      const auto checksLow = jointChecks(runs[0].printed.out), checksHigh = jointChecks(runs[1].printed.out);
      ASSERT_FALSE(checksLow.empty());
      for (const auto& [name, value] : checksLow) {
        ASSERT_TRUE(checksHigh.count(name)) << name;
        EXPECT_GE(checksHigh.at(name), value - 0.001) << name;
      }
      EXPECT_TRUE(runs[0].failedChecks == runs[1].failedChecks);
    }
  }
}

// Where the minimum earth pressure governs under set-back rows, a larger
// phi moves the band under a row's corner whose columns end on the row's
// underside: generated wall 69 (a line load behind the crest of a slope
// steeper than phi, rows set back 2.8 cm, cohesion holding every planar
// wedge of the joint on the foundation). With its own phi the last line
// above the top row's corner leaves the ground exactly at the crest and
// the first step under the corner is aimed at the level ground beyond
// (band 5.3 cm), with every phi 2.5 degrees larger that line leaves on the
// slope and the step is aimed at it (band 3.4 cm): the joint's thrust 9.40
// -> 9.45 kN/m for the soil alone, 13.88 -> 13.93 with the load, at every
// width. Through "-c" at 0.2 ... 0.025 m: both runs' planar wedges of the
// joint hold nothing, the larger phi raises neither the whole wall's nor
// the joint's thrust by more than the minimum earth pressure's share
// (largerPhiAllowance), and the same checks fail.
TEST(EarthPressureCampaign, LargerPhiMovesTheBandUnderARowCorner) {
  const fs::path folder = programrun::freshFolder("erddruck-band-unter-ecke");
  for (const float factor : {0.0f, 1.0f}) {
    for (const float width : {0.2f, 0.1f, 0.05f, 0.025f}) {
      SCOPED_TRACE("loads x" + std::to_string(factor) + ", width " + std::to_string(width));
      std::vector<CaseResult> runs;
      for (const float rise : {0.0f, 2.5f}) {
        WallCase c = generatedCase(69);
        c.loadFactor = factor;
        c.stripWidth = width;
        c.phiRise = rise;
        runs.push_back(runCase(folder, c, "b69-" + std::to_string(runs.size()), true));
        ASSERT_TRUE(runs.back().printed.computed()) << rise;
        ASSERT_LT(runs.back().jointReferee, kUnit) << rise;
      }
      const Allowance a = largerPhiAllowance(runs[0], runs[1]);
      EXPECT_LE(runs[1].printed.wallH, runs[0].printed.wallH + kUnit + a.wall);
      EXPECT_LE(runs[1].printed.jointH, runs[0].printed.jointH + kUnit + a.joint);
      EXPECT_TRUE(runs[0].failedChecks == runs[1].failedChecks);
    }
  }
}

// A line load just behind the top of a wall back cut from the heel (the cut
// stands above the wall's top under ground rising steeper than phi):
// generated wall 45 through "-c" at 0.1, 0.05 and 0.025 m against 0.0125 m,
// the whole wall and the joint on the foundation within 3 %, the same
// checks failing, and the joint no more than 3 % below its trial wedge.
// The load's range on the whole wall's back ended a step below its top,
// whatever the load's distance, and the joint took the part of it below
// its own top: joint 21.58 / 20.23 / 20.23 / 20.23 kN/m before (its own
// steps 21.58, 1.28, 0 and 0, the rest its trial wedge's floor).
TEST(EarthPressureCampaign, LoadJustBehindACutTopConverges) {
  const fs::path folder = programrun::freshFolder("erddruck-last-am-kopf");
  std::vector<CaseResult> runs;
  for (const float width : {0.1f, 0.05f, 0.025f, 0.0125f}) {
    WallCase c;
    c.seed = 45;
    c.shape = static_cast<int>(c.seed % 8);
    c.stripWidth = width;
    runs.push_back(runCase(folder, c, "k45-" + std::to_string(runs.size()), true));
    ASSERT_TRUE(runs.back().printed.computed()) << width;
  }
  const CaseResult& fine = runs.back();
  for (size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE("width number " + std::to_string(k + 1));
    const wedgeruns::Printed& p = runs[k].printed;
    EXPECT_NEAR(p.wallH, fine.printed.wallH, 0.03 * fine.printed.wallH + kUnit);
    EXPECT_NEAR(p.jointH, fine.printed.jointH, 0.03 * fine.printed.jointH + kUnit);
    EXPECT_EQ(runs[k].failedChecks, fine.failedChecks);
    EXPECT_GE(p.jointH, 0.97 * runs[k].jointReferee - kUnit);
  }
}

// A strip standing on the ground between the wall's top and where the back
// cut from the heel meets the ground above it (generated wall 156: a slope
// steeper than phi with cohesion, the strip 0.1 m behind the top), through
// "-c" at 0.1, 0.05 and 0.025 m against 0.0125 m: the whole wall and the
// joint on the foundation within 3 %, the same checks failing, neither
// below its referee's wedge. The strip's range on the wall back ended a
// step below its top, so that its part on the rising ground's steps moved
// with the width, and the ground's piece after the strip's point was left
// out: H 24.50 / 25.34 / 26.09 / 26.30 kN/m, the joint 17.31 / 18.60 /
// 19.57 / 19.76 before.
TEST(EarthPressureCampaign, StripOnGroundAboveCutTopConverges) {
  WallCase c;
  c.seed = 156;
  c.shape = kSteepSlopeStrip;
  expectWidthsConverge(programrun::freshFolder("erddruck-streifen-ueber-schnitt"), c, {0.1f, 0.05f, 0.025f, 0.0125f},
                       "s");
}

// The rows of a wall set back over cohesive soil: each row's corner parts
// the first step under it, the part whose lines end on the row's underside
// from the part whose lines reach the ground (generated wall 205: rows set
// back 2 cm, a slope steeper than phi, c 5 kN/m2), the soil alone and with
// its line load, through "-c" at 0.1, 0.05 and 0.025 m against 0.0125 m:
// the whole wall and the joint on the foundation within 3 %, the same
// checks failing, neither below its referee's wedge. The part under the row
// took its cohesion off the other part's weight, and the first step under
// each corner took almost nothing: with the load H 60.87 / 61.90 / 63.05 /
// 63.17 kN/m, the joint 34.54 / 35.64 / 36.75 / 36.89 before.
TEST(EarthPressureCampaign, CohesiveSoilUnderSetBackRowsConverges) {
  const fs::path folder = programrun::freshFolder("erddruck-versatz-kohaesion");
  for (const float factor : {0.0f, 1.0f}) {
    WallCase c;
    c.seed = 205;
    c.shape = kSteepSlopeLine;
    c.loadFactor = factor;
    expectWidthsConverge(folder, c, {0.1f, 0.05f, 0.025f, 0.0125f}, factor == 0.0f ? "v" : "w");
  }
}

// The angle the steps carry past a row's corner: generated wall 53 (a
// slope steeper than phi ending at a crest, a line load) with every phi
// 2.5 degrees larger, the soil alone and with its load, through "-c" at
// 0.2, 0.1, 0.05 and 0.025 m against 0.0125 m. The steps under the corner
// were aimed at the slope's inclination the last step above had been aimed
// at, though its line had left the ground beyond the crest: at 0.2 and
// 0.1 m the soil alone 28.45 kN/m (the joint on the foundation 17.27)
// against 28.17 (16.72) at 0.0125 m, and with the load 29.70 at 0.1 m
// where the wall with the smaller phi prints 29.49. Each width within 3 %
// of the finest (expectWidthsConverge), and at each width neither the whole
// wall nor the joint above what the smaller phi gives.
TEST(EarthPressureCampaign, AngleCarriedPastRowCornerConverges) {
  const fs::path folder = programrun::freshFolder("erddruck-ecke-winkel");
  for (const float factor : {0.0f, 1.0f}) {
    WallCase c = generatedCase(53);
    c.loadFactor = factor;
    c.phiRise = 2.5f;
    expectWidthsConverge(folder, c, {0.2f, 0.1f, 0.05f, 0.025f, 0.0125f}, factor == 0.0f ? "a" : "b");
    expectLargerPhiNoHigher(folder, c, {0.2f, 0.1f, 0.05f}, factor == 0.0f ? "p53a" : "p53b");
  }
}

// A step on ground steeper than phi whose planes leave the ground beyond
// the crest takes the ground they cut there: generated wall 245 (a line
// load behind the crest of a short slope of 32 degrees over phi 28.5, c
// 5), through "-c". Aimed at the slope's inclination capped below phi, the
// step got the surcharge factor of an endless slope at that angle, several
// times the ground its planes cut, and took that much of the load: with
// every phi 2.5 degrees larger the wall 13.83 kN/m at 0.1 m against 12.81
// with its own phi (12.21 at 0.025 m), and the joint on the foundation
// 5.69 at 0.1 m against 5.19 at 0.00625 m (now 12.67, 12.81; 5.14, 5.12).
// Each width within 3 % of the finest and the larger phi not above its own
// at 0.1 and 0.025 m.
TEST(EarthPressureCampaign, SteepGroundStepPastTheCrestConverges) {
  const fs::path folder = programrun::freshFolder("erddruck-steil-kamm");
  WallCase c;
  c.seed = 245;
  c.shape = kSteepSlopeLine;
  expectWidthsConverge(folder, c, {0.1f, 0.025f, 0.00625f}, "k");
  expectLargerPhiNoHigher(folder, c, {0.1f, 0.025f}, "k");
}

// A line load on a slope steeper than phi, in the step whose planes cut
// the strip of ground it stands on, takes no more than a wedge holding it
// gives it: generated walls 13 (20 kN/m 0.10 m behind the top of a slope of
// 26.1 degrees over phi 20, c 5) and 253 (0.58 m behind the top of 41.5
// degrees over phi 35.5), through "-c", each as generated and with the
// slope 5 degrees steeper. Aimed at the slope capped below phi, the step
// took the load times the surcharge factor of that endless capped slope,
// several times the ground the load is a point of: wall 13's load added
// 12.9 kN/m on its own slope (a planar wedge holding it at most 9.9) and
// 4.5 on the steeper one, so that the steeper slope printed less, 60.11
// against 63.14 kN/m (joint 51.15 against 54.68); wall 253 32.84 against
// 33.00. At the strip widths 0.1 and 0.025 m the steeper slope lowers
// neither resultant, and each stays at or above its referee's wedge.
TEST(EarthPressureCampaign, SteeperSlopeKeepsALineLoadOnItsStrip) {
  const fs::path folder = programrun::freshFolder("erddruck-steil-linie-streifen");
  for (const uint64_t seed : {13u, 253u})
    for (const float width : {0.1f, 0.025f}) {
      SCOPED_TRACE("wall " + std::to_string(seed) + " width " + std::to_string(width));
      WallCase c;
      c.seed = seed;
      c.shape = kSteepSlopeLine;
      c.stripWidth = width;
      const std::vector<CaseResult> runs = steeperSlopeRuns(folder, c, "s", true);
      for (size_t i = 0; i < runs.size(); ++i) {
        const CaseResult& r = runs[i];
        ASSERT_TRUE(r.printed.computed()) << i;
        EXPECT_GE(r.printed.wallH, 0.97 * r.wallReferee - kUnit) << i;
        EXPECT_GE(r.printed.jointH, 0.97 * r.jointReferee - kUnit) << i;
      }
      EXPECT_GE(runs[1].printed.wallH, runs[0].printed.wallH - kUnit);
      EXPECT_GE(runs[1].printed.jointH, runs[0].printed.jointH - kUnit);
    }
}

// A joint above the foundation on ground steeper than phi takes no more
// than the wedges through its own back point hold, and a steeper slope does
// not lower it: generated wall 5 (a line load of 60 kN/m 0.15 m behind the
// crest of a slope of 26 degrees over phi 20, c 5; the joint on the
// foundation 0.4 m below the top), as generated and with the slope 5
// degrees steeper, through "-c". The whole wall raised the load to the
// plane from the heel through it and spread that over the load's range,
// which lay above the joint, and the joint took it: 46.43 kN/m where its
// largest trial wedge holds 19.83, and 22.65 with the steeper slope (now
// 23.11 and 26.01 against wedges of 19.83 and 22.63). Each joint's
// resultant within 0.97 and 1.25 times its referee's.
TEST(EarthPressureCampaign, SteepGroundJointHoldsItsOwnWedge) {
  const fs::path folder = programrun::freshFolder("erddruck-steil-fuge");
  WallCase c;
  c.seed = 5;
  c.shape = kSteepSlopeLine;
  const std::vector<CaseResult> runs = steeperSlopeRuns(folder, c, "w5", true);
  for (size_t i = 0; i < runs.size(); ++i) {
    const CaseResult& r = runs[i];
    ASSERT_TRUE(r.printed.computed()) << i;
    SCOPED_TRACE(i == 0 ? "slope as generated" : "slope steeper");
    ASSERT_GT(r.jointReferee, 1.0);
    EXPECT_GE(r.printed.jointH, 0.97 * r.jointReferee - kUnit);
    EXPECT_LE(r.printed.jointH, 1.25 * r.jointReferee + kUnit);
  }
  EXPECT_GE(runs[1].printed.jointH, runs[0].printed.jointH - kUnit);
  EXPECT_GE(runs[1].printed.wallH, runs[0].printed.wallH - kUnit);
}

// A joint's thrust of a row of line loads: generated walls 182 (a fill
// with water, a strip of 0.6 m a little behind the top) and 65 (the
// generated ground), the strip as generated and as ten line loads of its
// load at the centres of ten equal parts, through "-c". Each line's
// pressure runs from where a line at phi from it meets the wall back down
// to where a wedge's exit passes it, so the lines piled their pressure high
// on the wall back, and the joint on the foundation, cut from the whole
// wall's diagram, took far more than its own wedge holds (wall 182: 7.60
// kN/m against a wedge of 4.12, the strip 4.06 against 3.04; wall 65: 15.81
// against a wedge of 12.11, the strip 12.00; now 4.42 and 12.25). Each
// joint at least 0.97 times its referee and the lines' joint within 5 % of
// the strip's, or as far apart as their referees are.
TEST(EarthPressureCampaign, TenLinesJointHoldsItsOwnWedge) {
  const fs::path folder = programrun::freshFolder("erddruck-zehn-linien");
  for (const uint64_t seed : {uint64_t{182}, uint64_t{65}}) {
    SCOPED_TRACE("wall " + std::to_string(seed));
    std::vector<CaseResult> runs;
    for (const bool lines : {false, true}) {
      WallCase c;
      c.seed = seed;
      c.shape = static_cast<int>(seed % 8);
      c.tenLines = lines;
      runs.push_back(runCase(folder, c, "w" + std::to_string(seed) + (lines ? "-zehn" : "-streifen"), true));
      const CaseResult& r = runs.back();
      ASSERT_TRUE(r.printed.computed()) << lines;
      ASSERT_GT(r.jointReferee, 0.5);
      EXPECT_GE(r.printed.jointH, 0.97 * r.jointReferee - kUnit) << lines;
    }
    const double apart = std::fabs(runs[1].jointReferee - runs[0].jointReferee);
    EXPECT_NEAR(runs[1].printed.jointH, runs[0].printed.jointH, 0.05 * runs[0].printed.jointH + apart + kUnit);
  }
}

// A strip and the same load as ten line loads where the cohesion holds
// every planar wedge: generated wall 206 (a strip of 30 kN/m2 over 1.5 m
// beginning 0.2 m before the soil's wedges end, a fill with c 4 kN/m2 over
// groundwater), through "-c", with its cohesion and without. The loads
// beyond the soil's wedges are carried whatever the cohesion (4.51 kN/m for
// the strip, 5.04 for the lines, with and without it), and the plane that
// holds the most passes through the sixth line and holds it whole, half a
// tenth more than the strip up to there: the pair stands 8.48 / 9.01 kN/m
// with the cohesion (its wedges 0 and 0) and 14.12 / 14.65 without it (the
// wedges 11.94 / 12.42). Each run at least 0.97 times its referee, and the
// lines within 5 % of the strip, or as far apart as the wedges of the same
// walls without cohesion are.
TEST(EarthPressureCampaign, TenLinesHeldByCohesionKeepTheirPlaces) {
  const fs::path folder = programrun::freshFolder("erddruck-zehn-linien-kohaesion");
  for (const float cohesion : {-1.0f, 0.0f}) {
    SCOPED_TRACE(cohesion < 0.0f ? "cohesion as generated" : "no cohesion");
    std::vector<WallCase> cases;
    std::vector<CaseResult> runs;
    for (const bool lines : {false, true}) {
      WallCase c = generatedCase(206);
      c.tenLines = lines;
      c.cohesion = cohesion;
      cases.push_back(c);
      runs.push_back(runCase(folder, c, std::string(lines ? "zehn" : "streifen") + (cohesion < 0.0f ? "-c" : "-c0"),
                             true));
      const CaseResult& r = runs.back();
      ASSERT_TRUE(r.printed.computed()) << lines;
      EXPECT_GE(r.printed.wallH, 0.97 * r.wallReferee - kUnit) << lines;
      EXPECT_GE(r.printed.jointH, 0.97 * r.jointReferee - kUnit) << lines;
    }
    const Allowance a = tenLinesAllowance(cases[0], runs[0], cases[1], runs[1]);
    const wedgeruns::Printed &strip = runs[0].printed, &lines = runs[1].printed;
    EXPECT_NEAR(lines.wallH, strip.wallH, 0.05 * std::max(lines.wallH, strip.wallH) + a.wall + kUnit);
    EXPECT_NEAR(lines.jointH, strip.jointH, 0.05 * std::max(lines.jointH, strip.jointH) + a.joint + kUnit);
  }
}

// A strip on ground steeper than phi and the same load as ten line loads:
// generated wall 260 (a strip of 20 kN/m2 over 1.5 m at the top of a slope
// of phi + 6 degrees, c 5; the cohesion holds nearly all of the trial
// wedges, the minimum earth pressure governs), through "-c". The lines
// kept each its own range on steep ground while a strip spreads over one:
// the whole wall 14.88 kN/m against the strip's 11.26 and the joint on the
// foundation 11.55 against 8.28. The whole wall's and the joint's
// resultants of the lines within 5 % of the strip's, or as far apart as
// their referees are, and none more than 3 % below its referee.
TEST(EarthPressureCampaign, SteepGroundTenLinesGiveTheStrip) {
  const fs::path folder = programrun::freshFolder("erddruck-steil-zehn-linien");
  std::vector<CaseResult> runs;
  for (const bool lines : {false, true}) {
    WallCase c;
    c.seed = 260;
    c.shape = kSteepSlopeStrip;
    c.tenLines = lines;
    runs.push_back(runCase(folder, c, lines ? "w260-zehn" : "w260-streifen", true));
    const CaseResult& r = runs.back();
    ASSERT_TRUE(r.printed.computed()) << lines;
    EXPECT_GE(r.printed.wallH, 0.97 * r.wallReferee - kUnit) << lines;
    EXPECT_GE(r.printed.jointH, 0.97 * r.jointReferee - kUnit) << lines;
  }
  const wedgeruns::Printed &strip = runs[0].printed, &lines = runs[1].printed;
  const double wallApart = std::fabs(runs[1].wallReferee - runs[0].wallReferee);
  const double jointApart = std::fabs(runs[1].jointReferee - runs[0].jointReferee);
  EXPECT_NEAR(lines.wallH, strip.wallH, 0.05 * std::max(lines.wallH, strip.wallH) + wallApart + kUnit);
  EXPECT_NEAR(lines.jointH, strip.jointH, 0.05 * std::max(lines.jointH, strip.jointH) + jointApart + kUnit);
}

// Generated wall 148 (a strip of 50 kN/m in all just behind the top on a
// slope steeper than phi, with cohesion: the minimum earth pressure
// governs), as generated and with the slope 2.5 and 5 degrees steeper,
// through "-c". The loads' share of the minimum
// earth pressure followed the wedge of 40 degrees under the ground's mean
// inclination, which the steeper slope flattened and widened: the same
// strip spread over a reach of 3.2 m instead of 1.4 m, H 6.99 -> 5.14
// kN/m. A steeper slope never lowers the thrust, and none is below the
// trial wedge through the heel.
TEST(EarthPressureCampaign, SteeperSlopeKeepsTheLoadsMinimumShare) {
  const fs::path folder = programrun::freshFolder("erddruck-steiler-mindestdruck");
  std::vector<CaseResult> runs;
  for (const float rise : {0.0f, 2.5f, 5.0f}) {
    WallCase c;
    c.seed = 148;
    c.shape = kSteepSlopeStrip;
    c.slopeRise = rise;
    runs.push_back(runCase(folder, c, "w148-" + std::to_string(runs.size()), true));
    const CaseResult& r = runs.back();
    ASSERT_TRUE(r.printed.computed()) << rise;
    SCOPED_TRACE("slope + " + std::to_string(rise));
    EXPECT_GE(r.printed.wallH, 0.97 * r.wallReferee - kUnit);
    if (runs.size() > 1) {
      EXPECT_GE(r.printed.wallH, runs[runs.size() - 2].printed.wallH - kUnit);
    }
  }
}

// A line load beyond the reach of the soil's own wedges brings at least
// the thrust of the plane that holds it: generated wall 35 (a line load of
// 60 kN/m on the level top beyond a slope flatter than phi) with the slope
// 5 degrees steeper, through "-c". The load's pressure on the wall back was
// sized for slices as wide at the ground as the wedges' mean, and the
// steeper slope put its range on steps whose planes leave the ground on
// the level top, narrower there: with cohesion 5 kN/m2 the load added
// 10.28 kN/m to the soil's 19.71 where it adds 13.75 to the planar trial
// wedge through the heel (now 13.43); with the cohesion as generated
// (18.5 kN/m2, which holds every planar wedge) the joint on the foundation
// fell from 0.59 to 0.46 kN/m with the steeper slope (now 0.82). What the
// load adds to the whole wall at least 0.97 times what it adds to the
// referee's wedge, and the steeper slope's joint not below the other's.
TEST(EarthPressureCampaign, LoadBeyondWedgesBringsItsPlane) {
  const fs::path folder = programrun::freshFolder("erddruck-last-jenseits");
  WallCase c;
  c.seed = 35;
  c.shape = kFlatSlopeLine;
  c.slopeRise = 5.0f;
  c.cohesion = 5.0f;
  c.loadFactor = 0.0f;
  const CaseResult soil = runCase(folder, c, "w35-boden", true);
  c.loadFactor = 1.0f;
  const CaseResult loaded = runCase(folder, c, "w35-last", true);
  ASSERT_TRUE(soil.printed.computed() && loaded.printed.computed());
  const double wedgeAdds = loaded.wallReferee - soil.wallReferee;
  ASSERT_GT(wedgeAdds, 5.0);
  EXPECT_GE(loaded.printed.wallH - soil.printed.wallH, 0.97 * wedgeAdds - kUnit);
  EXPECT_GE(loaded.printed.wallH, 0.97 * loaded.wallReferee - kUnit);

  WallCase g;
  g.seed = 35;
  g.shape = kFlatSlopeLine;
  const std::vector<CaseResult> runs = steeperSlopeRuns(folder, g, "w35", false);
  for (size_t i = 0; i < runs.size(); ++i) ASSERT_TRUE(runs[i].printed.computed()) << i;
  EXPECT_GE(runs[1].printed.jointH, runs[0].printed.jointH - kUnit);
}

// The loads' share of the minimum earth pressure lies on the wall back
// whole: generated wall 44 (a strip of 60 kN/m2 on a slope 6 degrees
// steeper than phi, cohesion holding every planar wedge through the joint
// on the foundation, so that the minimum earth pressure governs there),
// through "-c". The strip's range on the joint's run reached above the
// wall's top (the joint's back 0.4 m high, the range 0.505 m, 0.462 m with
// phi 2.5 degrees larger) and its share, spread over the whole range, lost
// the part above the top, less of it the larger phi: the joint rose from
// 2.66 to 2.87 kN/m with phi + 2.5 at every strip width (now 3.26 both).
// With phi + 2.5 in every layer neither resultant may rise, with the slope
// 5 degrees steeper neither may fall, at the strip widths 0.1 and 0.025 m,
// and each stays at or above its referee's wedge.
TEST(EarthPressureCampaign, MinimumPressureLoadsStayOnTheWallBack) {
  const fs::path folder = programrun::freshFolder("erddruck-mindest-wandruecken");
  for (const float width : {0.1f, 0.025f}) {
    std::vector<CaseResult> runs;
    for (const float rise : {0.0f, 2.5f}) {
      WallCase c;
      c.seed = 44;
      c.shape = kSteepSlopeStrip;
      c.stripWidth = width;
      c.phiRise = rise;
      runs.push_back(runCase(folder, c, "w44-" + std::to_string(runs.size()), true));
      const CaseResult& r = runs.back();
      ASSERT_TRUE(r.printed.computed()) << width << " " << rise;
      EXPECT_GE(r.printed.wallH, 0.97 * r.wallReferee - kUnit) << width << " " << rise;
      EXPECT_GE(r.printed.jointH, 0.97 * r.jointReferee - kUnit) << width << " " << rise;
    }
    EXPECT_LE(runs[1].printed.wallH, runs[0].printed.wallH + kUnit) << width;
    EXPECT_LE(runs[1].printed.jointH, runs[0].printed.jointH + kUnit) << width;
    // The slope 5 degrees steeper rises at 43.5 degrees, past the 40 of
    // the minimum earth pressure's wedge: the flatter grounds' wedges hold
    // the strip (the joint fell to 2.52 kN/m, the strip's own spread).
    WallCase c;
    c.seed = 44;
    c.shape = kSteepSlopeStrip;
    c.stripWidth = width;
    c.slopeRise = 5.0f;
    const CaseResult steeper = runCase(folder, c, "w44-steiler", true);
    ASSERT_TRUE(steeper.printed.computed()) << width;
    EXPECT_GE(steeper.printed.wallH, runs[0].printed.wallH - kUnit) << width;
    EXPECT_GE(steeper.printed.jointH, runs[0].printed.jointH - kUnit) << width;
    EXPECT_GE(steeper.printed.wallH, 0.97 * steeper.wallReferee - kUnit) << width;
  }
}

TEST(EarthPressureCampaign, Walls1To6) { runShard(1, 6, 6); }
TEST(EarthPressureCampaign, Walls7To12) { runShard(7, 12, 6); }
TEST(EarthPressureCampaign, Walls13To18) { runShard(13, 18, 5); }
TEST(EarthPressureCampaign, Walls19To24) { runShard(19, 24, 4); }
TEST(EarthPressureCampaign, Walls25To30) { runShard(25, 30, 5); }
TEST(EarthPressureCampaign, Walls31To36) { runShard(31, 36, 5); }
TEST(EarthPressureCampaign, Walls37To42) { runShard(37, 42, 4); }
TEST(EarthPressureCampaign, Walls43To48) { runShard(43, 48, 5); }
TEST(EarthPressureCampaign, Walls49To54) { runShard(49, 54, 5); }
TEST(EarthPressureCampaign, Walls55To60) { runShard(55, 60, 6); }
TEST(EarthPressureCampaign, Walls61To66) { runShard(61, 66, 6); }
TEST(EarthPressureCampaign, Walls67To72) { runShard(67, 72, 4); }
TEST(EarthPressureCampaign, Walls73To78) { runShard(73, 78, 6); }
TEST(EarthPressureCampaign, Walls79To84) { runShard(79, 84, 5); }
TEST(EarthPressureCampaign, Walls85To90) { runShard(85, 90, 5); }
TEST(EarthPressureCampaign, Walls91To96) { runShard(91, 96, 4); }
TEST(EarthPressureCampaign, Walls97To102) { runShard(97, 102, 6); }
TEST(EarthPressureCampaign, Walls103To108) { runShard(103, 108, 6); }
TEST(EarthPressureCampaign, Walls109To114) { runShard(109, 114, 5); }
TEST(EarthPressureCampaign, Walls115To120) { runShard(115, 120, 3); }
TEST(EarthPressureCampaign, Walls121To126) { runShard(121, 126, 6); }
TEST(EarthPressureCampaign, Walls127To132) { runShard(127, 132, 5); }
TEST(EarthPressureCampaign, Walls133To138) { runShard(133, 138, 6); }
TEST(EarthPressureCampaign, Walls139To144) { runShard(139, 144, 4); }
TEST(EarthPressureCampaign, Walls145To150) { runShard(145, 150, 5); }
TEST(EarthPressureCampaign, Walls151To156) { runShard(151, 156, 5); }
TEST(EarthPressureCampaign, Walls157To162) { runShard(157, 162, 5); }
TEST(EarthPressureCampaign, Walls163To168) { runShard(163, 168, 6); }
TEST(EarthPressureCampaign, Walls169To174) { runShard(169, 174, 3); }
TEST(EarthPressureCampaign, Walls175To180) { runShard(175, 180, 6); }
TEST(EarthPressureCampaign, Walls181To186) { runShard(181, 186, 4); }
TEST(EarthPressureCampaign, Walls187To192) { runShard(187, 192, 5); }
TEST(EarthPressureCampaign, Walls193To198) { runShard(193, 198, 6); }
TEST(EarthPressureCampaign, Walls199To204) { runShard(199, 204, 5); }
TEST(EarthPressureCampaign, Walls205To210) { runShard(205, 210, 6); }
TEST(EarthPressureCampaign, Walls211To216) { runShard(211, 216, 5); }
TEST(EarthPressureCampaign, Walls217To222) { runShard(217, 222, 5); }
TEST(EarthPressureCampaign, Walls223To228) { runShard(223, 228, 6); }
TEST(EarthPressureCampaign, Walls229To234) { runShard(229, 234, 3); }
TEST(EarthPressureCampaign, Walls235To240) { runShard(235, 240, 5); }
TEST(EarthPressureCampaign, Walls241To246) { runShard(241, 246, 6); }
TEST(EarthPressureCampaign, Walls247To252) { runShard(247, 252, 6); }
TEST(EarthPressureCampaign, Walls253To258) { runShard(253, 258, 5); }
TEST(EarthPressureCampaign, Walls259To264) { runShard(259, 264, 4); }
TEST(EarthPressureCampaign, Walls265To270) { runShard(265, 270, 6); }
// A friction fill 0.5 to 1 m deep over cohesive soil, a line load 0.1 to
// 0.5 m behind the top.
TEST(EarthPressureCampaign, ShallowFillWalls301To306) { runShard(301, 306, 6, kShallowFillLine); }
TEST(EarthPressureCampaign, ShallowFillWalls307To312) { runShard(307, 312, 4, kShallowFillLine); }
TEST(EarthPressureCampaign, ShallowFillWalls313To318) { runShard(313, 318, 2, kShallowFillLine); }
TEST(EarthPressureCampaign, ShallowFillWalls319To324) { runShard(319, 324, 6, kShallowFillLine); }
TEST(EarthPressureCampaign, ShallowFillWalls325To330) { runShard(325, 330, 6, kShallowFillLine); }
TEST(EarthPressureCampaign, ShallowFillWalls331To336) { runShard(331, 336, 6, kShallowFillLine); }
TEST(EarthPressureCampaign, ShallowFillWalls337To342) { runShard(337, 342, 4, kShallowFillLine); }
TEST(EarthPressureCampaign, ShallowFillWalls343To348) { runShard(343, 348, 5, kShallowFillLine); }

}  // namespace


