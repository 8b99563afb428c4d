// The automatic search of slip circles against a fine grid over a region
// twice its own, through "lomavera <task>-c": the least circle the search
// reports is not safer than the least of a grid of 41 x 41 centres over the
// region of the search's coarse grid widened to twice its width and height
// about its middle (clipped to the ground line: within its ends, its lower
// corners not below it), by more than 0.5 %, for the whole wall (field
// 5) and for the circles through the joints (field 9). A search that stops
// short of where the least circles lie (the slope above a low wall, the
// ground in front far below the foundation) fails it. The campaign
// (slope_search_grid_campaign_test.cpp) runs these walls too, against a
// referee that adds close and fine grids to this one; here the wide grid
// stands alone.
//
// The search's region, as the search takes it: with H the wall's height (1
// m at least), or the rise of the ground line above the wall's top behind
// it, or its fall below that top in front, where larger, within 3 H + 5 m
// of the wall's top back corner (two steps: H from the wall's height, then
// from that H), centres from 2 H + 2 m in front of that corner to H + 1 m
// behind it and from H below its level to 2 H + 4 m above it.
//
// The campaign over many generated walls runs by hand:
//   LMV_REGION_FIRST=1 LMV_REGION_COUNT=200 build/bin/app_tests
//     --gtest_filter='SlopeSearchRegion.GeneratedWalls'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/slope_task_fixture.h"

namespace fs = std::filesystem;

namespace {

// The relation on the task `source` (its records are read again for each
// run; `prepare` changes them after reading) against the wide grid alone
// (slopetask::wideGridRun). False when the search gives no circle: nothing
// to compare.
template <class Prepare>
bool expectSearchNotAboveWideGrid(const fs::path& source, const std::string& name, Prepare prepare) {
  SCOPED_TRACE(name);
  return slopetask::expectSearchNotAboveReferee(source, "bereich-" + name, prepare, [&](const fs::path& folder) {
    return slopetask::wideGridRun(source, folder, prepare);
  });
}

bool expectOfSeed(uint64_t seed) {
  const std::string task = slopetask::plausibleTaskIn(seed, "bereich-erzeugt");
  return !task.empty() && expectSearchNotAboveWideGrid(task, "wand-" + std::to_string(seed), [] {});
}

const std::string beispiel() { return slopetask::beispielPath(); }

}  // namespace

// The generated walls of the other relations of the search: a wall whose
// joint circle the task's grid once found far below the search's (21), and
// one of a single element row (5).
TEST(SlopeSearchRegion, GeneratedWalls) {
  uint64_t first = 0, count = 0;
  if (const char* f = std::getenv("LMV_REGION_FIRST")) first = std::strtoull(f, nullptr, 10);
  if (const char* c = std::getenv("LMV_REGION_COUNT")) count = std::strtoull(c, nullptr, 10);
  if (count > 0) {
    for (uint64_t s = first; s < first + count; ++s) expectOfSeed(s);
    return;
  }
  for (const uint64_t seed : {21u, 5u}) EXPECT_TRUE(expectOfSeed(seed)) << seed << ": no slip circle";
}

// A wall of one element row 0.5 m high below a slope rising 7.57 m at about
// 33 degrees, three permanent line loads of 60 kN/m on it: the region from
// the wall's height alone (2 H + 4 m above its top) stopped 5 m below the
// least circle of the whole wall (1.409 searched, 1.361 the least).
TEST(SlopeSearchRegion, SlopeAboveALowWall) {
  EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "hang", [] { slopetask::shapeSlopeAboveLowWall(); }));
}

// 12 rows of "Hohlblock 60/40" with the ground in front 1.6 m below the
// foundation top.
TEST(SlopeSearchRegion, GroundInFrontFarBelowTheFoundation) {
  EXPECT_TRUE(expectSearchNotAboveWideGrid(beispiel(), "tief", [] { slopetask::shapeGroundFarBelowFoundation(); }));
}
