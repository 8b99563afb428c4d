// Circles whose Bishop iteration does not settle must not let the printed
// minimum rise. Generated wall 100 (tests/support/plausible_walls.h) on a
// grid of 3 x 3 centres about the toe of its foundation joint, with its
// surface and line loads single and doubled: under the doubled loads the
// least circles through the joint stopped settling (the damped trials swing
// about the root where the right side of Bishop's equation falls steeply,
// near the F at which the base at the toe stops being pressed), were marked
// "nicht konvergiert" and left out of the minimum, so that "<task>-c"
// printed the joint safer under the doubled loads (0.149) than under the
// single ones (0.113), with warning 4627. They get their root by bracketing
// now and count (0.034 and 0.037; since every element-row joint carries its
// normal force, the grid's circles carry the friction of the wall above
// their joint: 1.508 and 1.624).
//
// The relation for any wall: no circle of a run is left out of the minimum
// for not converging (no warning 4627, no list row "nicht konvergiert").
// A campaign over
// generated walls with their loads single and doubled runs by hand:
//   LMV_CAMPAIGN_FIRST=1 LMV_CAMPAIGN_COUNT=200 build/bin/app_tests
//     --gtest_filter='BishopRoots.Campaign*'
// (LMV_CAMPAIGN_OUT names a file that gets one line per wall and load
// factor; LMV_CAMPAIGN_KEEP a folder that gets a copy of each wall's
// folder with its tasks.)
// test-timeout: 600
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/program_run.h"
#include "app/report_text.h"
#include "app/slope_task_fixture.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

constexpr char kNotConverged[] = "nicht konvergiert";
constexpr char kWarning4627[] = "Warnung 4627";

// The surface loads (both ends) and line loads of the task in the records
// times `factor`.
void scaleLoads(float factor) {
  LoadTablesRecord& l = LoadTables;
  for (int k = 1; k <= l.surfaceLoadCount; ++k) {
    l.surfaceLoadValue(k, kLoadStart) = l.surfaceLoadValue(k, kLoadStart) * factor;
    l.surfaceLoadValue(k, kLoadEnd) = l.surfaceLoadValue(k, kLoadEnd) * factor;
  }
  for (int k = 1; k <= l.lineLoadCount; ++k) l.lineLoadValue(k) = l.lineLoadValue(k) * factor;
}

int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The wall of `seed` with its loads times `factor` (and `prepare` run on
// the task's records), calculated in `folder` with every circle listed.
template <class Prepare>
slopetask::SlopeRun runWall(uint64_t seed, float factor, const fs::path& folder, Prepare prepare) {
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  EXPECT_FALSE(task.empty());
  const std::string name = "wand-" + std::to_string(seed) + (factor == 1.0f ? "" : "-x2");
  movedtask::readTask(task);
  scaleLoads(factor);
  prepare();
  movedtask::writeTask(folder, name);
  programrun::RunOptions options;
  const std::string settings = (folder / "Tornvik.conf").string();
  EXPECT_TRUE(testenv::writeFile(settings, "[software]\ntornvik\\gleitkreisliste=alle\n"));
  options.env.push_back({"LOMAVERA_SETTINGS", settings});
  return slopetask::runTask(folder, name, 600000, options);
}

// What every run keeps: no circle left out for not converging.
void expectEveryCircleSolved(const slopetask::SlopeRun& run, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(run.out.find(kWarning4627), std::string::npos) << run.out;
  EXPECT_EQ(countOf(run.report, kNotConverged), 0);
}

// The outside check's grid of 3 x 3 centres about the toe of the wall's
// foundation joint, the same circles in both runs: every circle settles or
// gets its root by bracketing, with the loads single and doubled. (Which of
// the two is safer is no law: the loads behind the wall drive the joint's
// circles harder, but they also press the joints, whose friction the
// circles carry.)
TEST(BishopRoots, EveryCircleOfWall100IsSolvedWithItsLoadsSingleAndDoubled) {
  const fs::path folder = slopetask::folderFor("bishop-wurzeln-100");
  auto grid = [] { slopetask::setGrid(3, 17.45f, 9.20f, 17.65f, 9.40f); };
  const slopetask::SlopeRun single = runWall(100, 1.0f, folder, grid);
  const slopetask::SlopeRun doubled = runWall(100, 2.0f, folder, grid);
  ASSERT_TRUE(single.joint && doubled.joint) << single.out << doubled.out;
  expectEveryCircleSolved(single, "loads x1");
  expectEveryCircleSolved(doubled, "loads x2");
  if (single.wall && doubled.wall) {
    EXPECT_LE(doubled.wall->safety, single.wall->safety) << single.out << "\n" << doubled.out;
  }
  fs::remove_all(folder);
}

// Generated walls `first` .. `first + count - 1` (LMV_CAMPAIGN_FIRST and
// LMV_CAMPAIGN_COUNT; by default 105 to 114, among them 111, the one wall
// of seeds 1 to 200 whose circles did not all settle: 46 circles marked
// with its loads single, 119 doubled), each with its loads single and
// doubled: no circle of a run is left out for not converging.
TEST(BishopRoots, CampaignOfGeneratedWallsSingleAndDoubledLoads) {
  const char* firstText = std::getenv("LMV_CAMPAIGN_FIRST");
  const char* countText = std::getenv("LMV_CAMPAIGN_COUNT");
  const uint64_t first = firstText ? std::strtoull(firstText, nullptr, 10) : 105;
  const uint64_t count = countText ? std::strtoull(countText, nullptr, 10) : 10;
  int marked = 0, warned = 0, runs = 0;
  for (uint64_t seed = first; seed < first + count; ++seed) {
    for (const float factor : {1.0f, 2.0f}) {
      const std::string label = "wand-" + std::to_string(seed) + " x" + std::to_string(static_cast<int>(factor));
      SCOPED_TRACE(label);
      const fs::path folder = slopetask::folderFor("bishop-kampagne-" + std::to_string(seed));
      const slopetask::SlopeRun run = runWall(seed, factor, folder, [] {});
      if (const char* keep = std::getenv("LMV_CAMPAIGN_KEEP"))
        fs::copy(folder, fs::path(keep) / ("wand-" + std::to_string(seed)),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      fs::remove_all(folder);
      if (!(run.wall || run.joint)) continue;  // no slope result
      ++runs;
      const int rows = countOf(run.report, kNotConverged);
      marked += rows;
      warned += run.out.find(kWarning4627) != std::string::npos ? 1 : 0;
      expectEveryCircleSolved(run, label);
      if (const char* out = std::getenv("LMV_CAMPAIGN_OUT"))
        std::ofstream(out, std::ios::app) << label << " not-converged rows " << rows << " warned "
                                          << (run.out.find(kWarning4627) != std::string::npos) << '\n';
    }
  }
  std::cout << "[campaign] runs with a slope result " << runs << ", rows marked not converged " << marked
            << ", runs with warning 4627 " << warned << '\n';
  EXPECT_GT(runs, 0);
}

}  // namespace
