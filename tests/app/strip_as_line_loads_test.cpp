// A strip load against the same load as ten line loads at the middles of
// its tenths, through "lomavera <task>-c": the whole wall's earth pressure
// of the two agrees within 5 %, and the whole wall's and the foundation
// joint's are each at least 0.97 times the planar trial wedge through its
// point (the referee of app/trial_wedge_referee.h, which shares no code
// with the program).
//
// The wall: beispiel cut to two element rows on a foundation 0.6 m high, in
// one dry sand (19 kN/m3, c 0, delta_a 15), the strip partly within and
// partly beyond the soil's own wedges. Each line load beyond the wedges was
// held by the plane through itself alone and the thrusts added up, while
// one plane holds the whole strip: on level ground (phi 30, 40 kN/m2 from
// 0.6 to 1.6 m behind the top) the ten line loads gave H 19.61 kN/m where
// the strip gave 14.53 and the trial wedges through the heel hold 15.16 and
// 14.53; under ground rising at 15 degrees for 3 m (phi 32.5, 30 kN/m2 from
// 0.8 to 2.0 m) 17.19 against 13.98, the wedges 14.45 and 13.98. The two
// wedges differ by the tenths themselves (a plane just behind a line load
// holds the whole tenth). The joint on the foundation takes its share of
// the whole wall's diagram, in which a strip spreads its load over one
// range and each line load over its own: there the two still differ
// (4.48 against 5.78 kN/m on level ground), both above their wedges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/example_task.h"
#include "app/program_run.h"
#include "app/two_row_wall.h"
#include "app/trial_wedge_referee.h"
#include "app/wedge_runs.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "support/task_fixture.h"

namespace fs = std::filesystem;

namespace stripaslines {

struct StripCase {
  const char* name;
  float slope, rise;  // the ground behind the top: degrees, over m horizontally
  float phi;          // degrees
  float from, to, q;  // the strip: m behind the top, kN/m2
};

// The two-row wall of `c` without loads (slope stability and settlement
// left out: they do not act on the earth pressure).
void twoRowWall(const StripCase& c) { tworowwall::build(c.slope, c.rise, c.phi, 0.0f, 14.0f); }

// The wall with the strip, or with the same load as ten line loads.
void loadedWall(const StripCase& c, bool tenLines) {
  twoRowWall(c);
  const float x = GroundPoints.outlineX[1] + c.from, width = c.to - c.from;
  if (tenLines)
    for (int k = 1; k <= 10; ++k)
      fixture::setLineLoad(k, x + (static_cast<float>(k) - 0.5f) * width / 10.0f, c.q * width / 10.0f,
                           kPermanentLoad);
  else
    fixture::setSurfaceLoad(1, x, x + width, c.q, c.q, kPermanentLoad);
  CalcOptions.lineLoadsOn = tenLines ? kYes : kNo;
  CalcOptions.surfaceLoadsOn = tenLines ? kNo : kYes;
}

struct LoadedRun {
  wedgeruns::Printed printed;
  double wallWedge = 0.0, jointWedge = 0.0;
};

LoadedRun runLoaded(const fs::path& folder, const StripCase& c, bool tenLines) {
  LoadedRun r;
  loadedWall(c, tenLines);
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  r.wallWedge = trialwedge::wedgeThrust(site, trialwedge::heelBack());
  r.jointWedge = trialwedge::wedgeThrust(site, trialwedge::foundationJointBack());
  r.printed = wedgeruns::calculate(folder, std::string(c.name) + (tenLines ? "-linien" : "-streifen"));
  return r;
}

const StripCase kCases[] = {
    {"eben", 0.0f, 0.0f, 30.0f, 0.6f, 1.6f, 40.0f},
    {"steigend", 15.0f, 3.0f, 32.5f, 0.8f, 2.0f, 30.0f},
};

TEST(StripAsLineLoads, GivesTheThrustOfTheSameLoadAsTenLineLoads) {
  const fs::path folder = programrun::freshFolder("streifen-als-linien");
  for (const StripCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const LoadedRun strip = runLoaded(folder, c, false);
    const LoadedRun lines = runLoaded(folder, c, true);
    ASSERT_TRUE(strip.printed.computed()) << strip.printed.out;
    ASSERT_TRUE(lines.printed.computed()) << lines.printed.out;
    const double sw = strip.printed.wallH, lw = lines.printed.wallH;
    const double sj = strip.printed.jointH, lj = lines.printed.jointH;
    ASSERT_TRUE(std::isfinite(sw) && std::isfinite(lw) && std::isfinite(sj) && std::isfinite(lj));
    EXPECT_NEAR(sw, lw, 0.05 * std::max(sw, lw) + 0.01) << "the whole wall: strip against ten line loads";
    EXPECT_GE(sw, 0.97 * strip.wallWedge) << "the strip's trial wedge through the heel";
    EXPECT_GE(lw, 0.97 * lines.wallWedge) << "the line loads' trial wedge through the heel";
    EXPECT_GE(sj, 0.97 * strip.jointWedge) << "the strip's trial wedge through the joint";
    EXPECT_GE(lj, 0.97 * lines.jointWedge) << "the line loads' trial wedge through the joint";
    std::printf("%s: wall strip %.2f lines %.2f (wedges %.2f, %.2f); joint strip %.2f lines %.2f (wedges %.2f, %.2f)\n",
                c.name, sw, lw, strip.wallWedge, lines.wallWedge, sj, lj, strip.jointWedge, lines.jointWedge);
  }
}

}  // namespace stripaslines
