// The automatic search of slip circles against a referee made of grids of
// the task's own (the same circle rules, only more centres), through
// "lomavera <task>-c", on the walls where it once stopped short, on the
// walls of issue 85 and on the generated walls the other tests run: the
// least circle the search reports is not safer than the least of the
// referee by more than 0.5 %, for the whole wall (field 5) and for the
// circles through the joints (field 9). It holds the former region test's
// cases too (the search against the wide grid (a) alone: the referee's
// least is never above that grid's, so a pass here is a pass there). The referee: (a) a grid of 41 x 41
// centres over the search's region of the whole wall widened to twice its
// width and height about its middle (clipped to the ground line: within
// its ends, its lower corners above it); (b) centres 0.1 m apart over the
// part of that region within two wall heights of the foundation's front
// and of the wall's top back corner, in strips of 1 m clipped to the ground
// at their own ends; (c) grids of 21 x 21 centres 5 cm apart about the five
// best centres of (b) more than 0.5 m apart, of the whole wall and of the
// joints. (a) alone has a step wider than the valleys of small circles near
// the toe and the wall's top corner. The safety is compared as the factor
// F; a method with partial factors prints the utilisation 1/F.
//
// The search's region of the whole wall, as the search takes it: with H the
// wall's height (1 m at least), or the rise of the ground line above the
// wall's top behind it, or its fall below that top in front, where larger,
// within 3 H + 5 m of the wall's top back corner (two steps: H from the
// wall's height, then from that H), centres from 2 H + 2 m in front of that
// corner to H + 1 m behind it and from H below its level to 2 H + 4 m above
// it.
//
// Each wall is a test of its own: a search and some twenty to forty runs of
// the referee's grids, 10 to 40 seconds a wall in the plain build on an
// idle machine (a wall of 12 rows, whose squares of (b) are 19 m wide,
// longer). A campaign over a range of seeds runs by hand:
//   LMV_CAMPAIGN_FIRST=1 LMV_CAMPAIGN_COUNT=200 build/bin/app_tests
//     --gtest_filter='Ci/SlopeSearchGridCampaignSeeds.*'
// (LMV_CAMPAIGN_OUT names a file that gets one line per wall with both
// figures of both fields; LMV_CAMPAIGN_KEEP a folder that gets a copy of
// each wall's folder with its tasks; LMV_CAMPAIGN_STRIPS, a number above 1,
// compares against the least of the wide grid cut into that many strips
// side by side, each clipped to the ground at its own ends, which reach
// down to the ground in front where the one grid stops at the height of the
// ground at its far ends.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/slope_task_fixture.h"
#include "model/records/records.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using slopetask::Circle;
using slopetask::readPrepared;
using Calc = slopetask::SlopeRun;

// The task in the records written as `name` into `folder` and calculated.
Calc calculateSlopeSearchGridCampaign(const fs::path& folder, const std::string& name) {
  return slopetask::calculate(folder, name, slopetask::kWideRunLimitMs);
}

// A least circle as the campaign notes it: the factor, the centre and the radius.
std::string figure(const std::optional<Circle>& c) {
  if (!c) return "-";
  std::ostringstream s;
  s << c->safety << " (" << c->x << "/" << c->y << " r " << c->r << ")";
  return s.str();
}

// Strips of the wide grid for the relation in strips.
constexpr int kStrips = 8;

// The least circle of two, the one with the lower factor (either may be
// missing).
std::optional<Circle> lesser(const std::optional<Circle>& a, const std::optional<Circle>& b) {
  if (!a) return b;
  if (!b) return a;
  return b->safety < a->safety ? b : a;
}

// Columns of a strip of the close grids (1 m at 0.1 m spacing), their
// spacing (m), and the fine grids about the best centres: how many, and
// how far apart their centres lie at least (m: the grids do not overlap).
constexpr int kCloseColumns = 10;
constexpr double kCloseStep = 0.1;
constexpr int kFineGrids = 5;
constexpr double kFineApart = 0.5;

// The least circles of the runs of a referee, each run's least circles
// kept (the fine grids lie about the best of them).
struct Referee {
  Calc least;
  std::vector<Circle> walls, joints;
  void take(const Calc& part) {
    least.wall = lesser(least.wall, part.wall);
    least.joint = lesser(least.joint, part.joint);
    least.out += part.out;
    if (part.wall) walls.push_back(*part.wall);
    if (part.joint) joints.push_back(*part.joint);
  }
};

// Up to kFineGrids of `found`, the least first, each more than kFineApart
// from those taken before.
std::vector<Circle> bestApart(std::vector<Circle> found) {
  std::sort(found.begin(), found.end(), [](const Circle& a, const Circle& b) { return a.safety < b.safety; });
  std::vector<Circle> out;
  for (const Circle& c : found) {
    bool apart = true;
    for (const Circle& d : out) apart = apart && std::hypot(c.x - d.x, c.y - d.y) > kFineApart;
    if (apart) out.push_back(c);
    if (out.size() == static_cast<size_t>(kFineGrids)) break;
  }
  return out;
}

// The referee's grids of the task `source` (read again for each run;
// `prepare` changes the records after reading), each a grid of the task's
// own (the same circle rules, only more centres): (a) 41 x 41 centres over
// twice the search's region (or, with `strips` above 1, that grid cut into
// strips, each clipped to the ground at its own ends); (b) centres 0.1 m
// apart over the squares of two wall heights about the foundation's front
// and the wall's top back corner within that region, in strips of 1 m
// clipped to the ground at their own ends; (c) 21 x 21 centres 5 cm apart
// about the five best centres of (b) that lie more than 0.5 m apart, of
// the whole wall and of the joints each.
template <class Prepare>
Calc refereeOf(const fs::path& source, const fs::path& folder, Prepare prepare, int strips, std::string& parts) {
  Referee all;
  Calc wide;
  for (int k = 0; k < strips; ++k) {
    Calc part;
    if (strips == 1) {
      part = slopetask::wideGridRun(source, folder, prepare);
    } else {
      readPrepared(source, prepare);
      if (!slopetask::setWideGridStrip(k, strips)) continue;
      part = calculateSlopeSearchGridCampaign(folder, "raster-" + std::to_string(k));
    }
    wide.wall = lesser(wide.wall, part.wall);
    wide.joint = lesser(wide.joint, part.joint);
    all.take(part);
  }
  readPrepared(source, prepare);
  Referee close;
  for (const slopetask::Box& b : slopetask::closeSquares()) {
    for (int k = 0, n = slopetask::closeStripCount(b, kCloseColumns, kCloseStep); k < n; ++k) {
      readPrepared(source, prepare);
      if (!slopetask::setCloseGridStrip(b, k, kCloseColumns, kCloseStep)) continue;
      close.take(calculateSlopeSearchGridCampaign(folder, "nah-" + std::to_string(k)));
    }
  }
  all.take(close.least);
  Calc fine;
  for (const std::vector<Circle>* found : {&close.walls, &close.joints}) {
    for (const Circle& c : bestApart(*found)) {
      readPrepared(source, prepare);
      if (!slopetask::setFineGridAbout(c.x, c.y)) continue;
      const Calc part = calculateSlopeSearchGridCampaign(folder, "fein");
      fine.wall = lesser(fine.wall, part.wall);
      fine.joint = lesser(fine.joint, part.joint);
      all.take(part);
    }
  }
  parts = " a " + figure(wide.wall) + " / " + figure(wide.joint) + " b " + figure(close.least.wall) + " / " +
          figure(close.least.joint) + " c " + figure(fine.wall) + " / " + figure(fine.joint);
  return all.least;
}

// The relation on the task `source` (read again for each run; `prepare`
// changes the records after reading) against the referee's grids
// (refereeOf; `strips` cuts its wide grid; slopetask::expectSearchNotAboveReferee).
// False when the search gives no circle (a task the input check refuses,
// the slope check off): nothing to compare.
template <class Prepare>
bool expectSearchNotAboveWideGrid(const fs::path& source, const std::string& name, Prepare prepare,
                                  int strips = 1) {
  SCOPED_TRACE(name);
  std::string parts;
  const auto referee = [&](const fs::path& folder) { return refereeOf(source, folder, prepare, strips, parts); };
  const auto note = [&](const fs::path& folder, const Calc& searched, const Calc& grid) {
    if (const char* keep = std::getenv("LMV_CAMPAIGN_KEEP"))
      fs::copy(folder, fs::path(keep) / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (const char* out = std::getenv("LMV_CAMPAIGN_OUT"))
      std::ofstream(out, std::ios::app) << name << " wall " << figure(searched.wall) << " grid " << figure(grid.wall)
                                        << " joint " << figure(searched.joint) << " grid " << figure(grid.joint)
                                        << parts << '\n';
  };
  return slopetask::expectSearchNotAboveReferee(source, "raster-" + name, prepare, referee, note);
}

// The generated wall of `seed` against the wide grid (in `strips` strips).
bool expectOfSeed(uint64_t seed, int strips = 1) {
  const std::string task = slopetask::plausibleTaskIn(seed, "raster-erzeugt-" + std::to_string(seed));
  return !task.empty() && expectSearchNotAboveWideGrid(task, "wand-" + std::to_string(seed), [] {}, strips);
}

const std::string beispiel() { return slopetask::beispielPath(); }

const std::string layered() { return testenv::sourceDir() + "examples/schichten-grundwasser-lasten.lmv"; }

}  // namespace

// One row 0.40 m high under a slope, slope method 3: an outside check on an
// earlier build found the whole wall's utilisation 0.099 where the grid
// finds 0.104, and the joint circle's 0.125 where the grid finds 0.418
// about (14.59, 19.31). The build this test came with already printed
// 0.109 and 0.419 (the grid 0.104 and 0.415).
TEST(SlopeSearchGridCampaign, GeneratedWall148) { EXPECT_TRUE(expectOfSeed(148)); }

// The whole wall: 2.786 searched, 2.558 on the grid about a centre 0.28 m in
// front of the search's region.
TEST(SlopeSearchGridCampaign, GeneratedWall27) { EXPECT_TRUE(expectOfSeed(27)); }

// The whole wall of a wall 1 m high: 3.73 searched, 2.947 on the grid about
// a centre 6.5 m in front of the wall (4 m in front of the search's
// region), the circle 6 m deep below the foundation.
TEST(SlopeSearchGridCampaign, GeneratedWall71) { EXPECT_TRUE(expectOfSeed(71)); }

// The joint circle: 2.297 searched at the corner of its region, 2.225 on the
// grid about a centre 1.5 m above the region (7.5 m above the top of a wall
// 1 m high).
TEST(SlopeSearchGridCampaign, GeneratedWall115) { EXPECT_TRUE(expectOfSeed(115)); }

// The whole wall of a wall 0.6 m high on a foundation 2.2 m wide: 1.754
// searched, 1.608 on the grid about a centre (radius 2.43) in a strip about
// 5 cm wide along a jump of the factor from about 1.5 to 5 inside the
// region, which no centre of the coarse grid and no walk reached.
TEST(SlopeSearchGridCampaign, GeneratedWall268) { EXPECT_TRUE(expectOfSeed(268)); }

// The joint circle: 0.778 searched, 0.763 on the grid (found with the same
// halving towards the jumps of the factor).
TEST(SlopeSearchGridCampaign, GeneratedWall385) { EXPECT_TRUE(expectOfSeed(385)); }

// The whole wall: 2.083 searched, 2.053 on the grid about a centre inside
// the search's region. The least circles run out of the ground line right
// at its end 1.5 m behind the wall; the centres of longer circles give no
// circle, and the least lie in a strip along that edge, narrower than the
// coarse grid's spacing and slanting across the directions of the walks.
TEST(SlopeSearchGridCampaign, GeneratedWall343) { EXPECT_TRUE(expectOfSeed(343)); }

// The whole wall: 0.7267 searched, 0.7179 on the grid (the same kind of edge).
TEST(SlopeSearchGridCampaign, GeneratedWall763) { EXPECT_TRUE(expectOfSeed(763)); }

// The whole wall of a low wall (0.9 m from the foundation's base to the
// top): 3.663 searched beside the wall, 3.546 on the strips of the grid
// about a centre 7 m in front of the wall just above the ground (radius
// 7.1), at the lower corner of twice the region; the centres below the
// ground give no circle, and the factor rises fast above it. The one grid
// over the whole width stops 0.7 m higher (the height of the ground at its
// far end) and finds 3.802.
TEST(SlopeSearchGridCampaign, GeneratedWall369InStrips) { EXPECT_TRUE(expectOfSeed(369, kStrips)); }

// The joint circle: 0.502 searched, 0.496 on the strips about a centre on the
// height of the wall's top, below which no centre gives a circle of the
// joint (the one grid over the whole width starts 0.47 m higher: 0.813).
TEST(SlopeSearchGridCampaign, GeneratedWall2041InStrips) { EXPECT_TRUE(expectOfSeed(2041, kStrips)); }

// A wall of one element row 0.5 m high below a slope rising 7.57 m at about
// 33 degrees, three permanent line loads of 60 kN/m on it: the region from
// the wall's height alone (2 H + 4 m above its top) stopped 5 m below the
// least circle of the whole wall (1.409 searched, 1.361 the least). "hang"
// was the region test's case SlopeSearchRegion.SlopeAboveALowWall (the wide
// grid alone, which this referee includes with the same tolerance).
TEST(SlopeSearchGridCampaign, SlopeAboveALowWall) {
  EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "hang", [] { slopetask::shapeSlopeAboveLowWall(1.0f); }));
  EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "hang-doppelt", [] { slopetask::shapeSlopeAboveLowWall(2.0f); }));
}

// 12 rows of "Hohlblock 60/40" with the ground in front 1.6 m below the
// foundation top. "tief-1" was the region test's case
// SlopeSearchRegion.GroundInFrontFarBelowTheFoundation.
TEST(SlopeSearchGridCampaign, GroundInFrontFarBelowTheFoundation) {
  for (const int method : {1, 4})
    EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "tief-" + std::to_string(method),
                                             [method] {
                                               slopetask::shapeGroundFarBelowFoundation();
                                               CalcParameters.slopeMethod = method;
                                             }));
}

// The kinds of wall where grids found circles in valleys narrower than the
// search's coarse grid. A low wall with the ground in front falling and
// variable line loads behind it (the wall printed 1.354 where a
// grid found 1.100; the places of its loads are not known: this one, the
// loads 1 m and 2.5 m behind the wall, printed 1.335 against the referee's
// 1.362 before, 1.335 now).
TEST(SlopeSearchGridCampaign, LowWallGroundFallingLineLoads) {
  EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "tief-linienlasten", slopetask::shapeLowWallGroundFallingLineLoads));
}

// Six rows under a slope of 45 degrees in soil of phi 22.5, slope method
// 2 (the wall printed the joint circles' utilisation 2.808 where a
// grid found 3.420; this one held before too).
TEST(SlopeSearchGridCampaign, HighWallUnderASteepSlope) {
  EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "steil", slopetask::shapeHighWallUnderSteepSlope));
}

// beispiel with the ground in front lowered: the least circles in a valley
// about 1.5 m in front of the wall's top corner, radius 2.2 to 2.4 m. At
// 9.3 / 9.0 / 8.9 / 8.8 the search printed 1.439 / 1.118 / 1.025 / 0.949
// where the referee finds 1.441 / 1.106 / 1.005 / 0.929 (the last three
// fail before); then 1.426 / 1.106 / 1.004 / 0.928; with the lines through
// the ground line's corners (y 9.0 below) 1.434 / 1.090 / 1.000 / 0.926.
class SlopeSearchGroundInFront : public ::testing::TestWithParam<int> {};

TEST_P(SlopeSearchGroundInFront, NotAboveTheReferee) {
  const float y = static_cast<float>(GetParam()) / 10.0f;
  EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "vorne-" + std::to_string(GetParam()),
                                           [y] { slopetask::shapeBeispielGroundInFrontAt(y); }));
}

INSTANTIATE_TEST_SUITE_P(Beispiel, SlopeSearchGroundInFront, ::testing::Values(93, 90, 89, 88),
                         [](const ::testing::TestParamInfo<int>& i) { return "y" + std::to_string(i.param); });

// beispiel with the ground in front at y 9.0 against a grid of 41 x 41
// centres 1 cm apart about (8.51, 11.32): the least circles pass just
// beside the ground line's corner at the toe (8.9 / 9.0), their centres in
// a valley along the line of the circles through that corner and the base
// corner, narrower than the walks' steps; the grid finds 1.093 (1.090 at
// other offsets) where the search printed 1.106 at 8.61 / 11.09 (the
// referee's own grids of 0.1 m and 5 cm step over the valley and find
// 1.106 too). Now 1.090 at 8.51 / 11.32.
TEST(SlopeSearchGridCampaign, GroundInFrontAt90CentimetreGrid) {
  const auto prepare = [] { slopetask::shapeBeispielGroundInFrontAt(9.0f); };
  const auto referee = [&](const fs::path& folder) {
    slopetask::readPrepared(beispiel(), prepare);
    if (!slopetask::setSpacedGrid(8.31, 11.12, 8.71 + 1e-4, 11.52 + 1e-4, 0.01)) return Calc{};
    return calculateSlopeSearchGridCampaign(folder, "zentimeter");
  };
  const auto note = [](const fs::path& folder, const Calc&, const Calc&) {
    if (const char* keep = std::getenv("LMV_CAMPAIGN_KEEP"))
      fs::copy(folder, fs::path(keep) / "vorne-90-zentimeter",
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  };
  EXPECT_TRUE(slopetask::expectSearchNotAboveReferee(beispiel(), "vorne-90-zentimeter", prepare, referee, note));
}

// Both examples as shipped (the layered one: 1.377 searched, 1.370 on the
// referee, which fails before; then 1.371, now 1.363; beispiel 2.262,
// now 2.242).
TEST(SlopeSearchGridCampaign, Beispiel) { EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "beispiel", [] {})); }

TEST(SlopeSearchGridCampaign, LayeredExample) {
  EXPECT_TRUE(expectSearchNotAboveWideGrid(layered(), "schichten", [] {}));
}

// The layered example against a grid of 81 x 81 centres 1 cm apart over
// the valley of its least circles in front of the wall's top corner
// (8.4 / 12.4 to 9.2 / 13.2). The factor there is a saw of steps a few
// centimetres apart whose lowest teeth run along the valley: the grid
// finds 1.363 at 8.83 / 12.86 (radius 3.59), where the search printed
// 1.371 at 9.13 / 12.52 (its walk stopped on a tooth 0.4 m away; the
// referee's 5 cm grids find 1.366 to 1.370); now 1.363 at 8.83 / 12.87.
TEST(SlopeSearchGridCampaign, LayeredExampleCentimetreGrid) {
  const auto referee = [](const fs::path& folder) {
    slopetask::readPrepared(layered(), [] {});
    if (!slopetask::setSpacedGrid(8.4, 12.4, 9.2 + 1e-4, 13.2 + 1e-4, 0.01)) return Calc{};
    return calculateSlopeSearchGridCampaign(folder, "zentimeter");
  };
  EXPECT_TRUE(slopetask::expectSearchNotAboveReferee(layered(), "schichten-zentimeter", [] {}, referee));
}

// The generated walls of the other tests: the fixed seeds of the plausible
// walls' test and those of the search's relations; 21 (a wall whose joint
// circle the task's grid once found far below the search's) and 5 (a single
// element row) were the region test's SlopeSearchRegion.GeneratedWalls.
// Not 13, 16, 20 and 1688 of the plausible walls: the search gives them no
// slip circle (16 and 1688 the input check refuses, a ground line too short
// in front), so they compared nothing and passed unnoticed. Or
// the range LMV_CAMPAIGN_FIRST, LMV_CAMPAIGN_COUNT (there a seed whose wall
// gives no circle is only noted, since a generated wall may switch the
// slope check off).
std::vector<uint64_t> campaignSeeds() {
  const char* first = std::getenv("LMV_CAMPAIGN_FIRST");
  const char* count = std::getenv("LMV_CAMPAIGN_COUNT");
  if (!first || !*first || !count || !*count)
    return {1, 2, 4, 5, 7, 9, 10, 12, 17, 21, 100, 1339, 1411, 3263};
  std::vector<uint64_t> out;
  const uint64_t f = std::strtoull(first, nullptr, 10);
  for (uint64_t i = 0, n = std::strtoull(count, nullptr, 10); i < n; ++i) out.push_back(f + i);
  return out;
}

class SlopeSearchGridCampaignSeeds : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SlopeSearchGridCampaignSeeds, NotAboveTheWideGrid) {
  const char* strips = std::getenv("LMV_CAMPAIGN_STRIPS");
  const bool compared = expectOfSeed(GetParam(), strips && *strips ? std::max(1, std::atoi(strips)) : 1);
  if (std::getenv("LMV_CAMPAIGN_COUNT") && *std::getenv("LMV_CAMPAIGN_COUNT")) {
    if (!compared) std::printf("seed %llu: no slip circle\n", static_cast<unsigned long long>(GetParam()));
    return;
  }
  EXPECT_TRUE(compared) << GetParam() << ": no slip circle";
}

INSTANTIATE_TEST_SUITE_P(Ci, SlopeSearchGridCampaignSeeds, ::testing::ValuesIn(campaignSeeds()),
                         [](const ::testing::TestParamInfo<uint64_t>& i) { return "seed" + std::to_string(i.param); });
