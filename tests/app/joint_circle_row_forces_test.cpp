// test-timeout: 300
// A joint circle carries the friction of the wall above its joint, from the
// joint's normal force. The earth pressure's line spans the corners of
// element rows whose back faces line up, so such joints lie between its
// points; their force was kept only at the line's points, and a joint circle
// through any other joint counted no friction of the wall: slivers of soil
// pushed by the end wedge then governed the joints. Through "<task>-c" with
// the automatic search: generated wall 5561 (slope method 1) printed field 9
// at 0.001 and wall 3535 (a utilisation) at 850.048; the layered example's
// joints of rows 2 to 4 had no force (field 9 0.445). A joint circle
// passes one corner of its joint, and the joint's force was looked up at
// that corner's level within 2 cm: on an inclined foundation top the two
// corners of a joint where the rows' widths change differ by more (wall
// 91002: 25 mm), and its circles counted no friction (0.343).
// The relation for any wall: every joint of the wall gets its normal force,
// growing downwards (the wall and the earth pressure above it only add up),
// so a joint circle's value stands within the range an engineer expects of
// the same joint's sliding.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/slope_task_fixture.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"

namespace fs = std::filesystem;

namespace {

struct JointCircleRowForcesCase {
  uint64_t seed;
  bool utilisation;  // the slope method gives a utilisation
  double least;      // the joint's safety is at least this (or the utilisation at most its inverse)
};

TEST(JointCircleRowForces, EveryJointCarriesTheFrictionOfTheWallAboveIt) {
  const JointCircleRowForcesCase cases[] = {
      {5561, false, 0.5},  // 0.001 before
      {3535, true, 0.5},   // utilisation 850.048 before
      {91002, false, 0.5}, // 0.343 before: its joint points lie 25 mm below the joints' kept levels
  };
  for (const JointCircleRowForcesCase& c : cases) {
    SCOPED_TRACE("generated wall " + std::to_string(c.seed));
    const fs::path folder = slopetask::folderFor("fugenkraft-" + std::to_string(c.seed));
    const std::string task = plausible::writePlausibleTask(c.seed, folder.string());
    ASSERT_FALSE(task.empty());
    movedtask::readTask(task);
    CalcOptions.centreDefinition = 2;  // "automat. Suche"
    movedtask::writeTask(folder, "wand");
    const slopetask::SlopeRun r = slopetask::runTask(folder, "wand");
    ASSERT_TRUE(r.exit == 0 || r.exit == 3) << r.out << r.err;
    const std::string f9 = slopetask::field(r.line, 9);
    ASSERT_FALSE(f9.empty()) << r.line;
    const double v = std::stod(f9);
    if (c.utilisation)
      EXPECT_LT(v, 1.0 / c.least) << r.line;
    else
      EXPECT_GT(v, c.least) << r.line;
    ASSERT_TRUE(r.joint.has_value()) << r.out;
  }
}

}  // namespace
