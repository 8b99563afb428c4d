// A strip load beyond the wedge of the minimum earth pressure against the
// same load as ten and as twenty line loads at the middles of its parts,
// through "lomavera <task>-c".
//
// The wall: beispiel cut to two element rows (tworowwall), in a cohesive
// soil whose own active earth pressure is small, so that the minimum earth
// pressure decides; the strip stands beyond the soil's own wedges and
// beyond the wedge of 40 degrees the minimum earth pressure's loads are
// measured by. That wedge held each line load beyond it by the plane
// through the load alone and a strip's part beyond it by none: the strip
// brought nothing to the minimum earth pressure, the line loads each their
// own plane's share: phi 30, c 10, 40 kN/m2 from 1.2 to 2.2 m behind the
// top gave H 4.02 kN/m as a strip, 5.69 as ten and 5.66 as twenty line
// loads (3.59 without the load); phi 27.5, c 15, 30 kN/m2 from 1.5 to
// 3.0 m: 3.62, as without it, against 3.98. Held together by one plane the
// strip, ten and twenty line loads agree within 5 % (4.80, 5.01, 4.90 and
// 3.80, 3.89, 3.85), and the strip adds to the thrust of the wall without
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "app/two_row_wall.h"
#include "app/wedge_runs.h"
#include "model/records/records.h"
#include "support/task_fixture.h"

namespace fs = std::filesystem;

namespace minimumstrip {

struct MinimumCase {
  const char* name;
  float phi, c;       // degrees, kN/m2
  float from, to, q;  // the strip: m behind the top, kN/m2
};

// The wall of `c` with the strip cut into `pieces` line loads (0: the strip
// itself; -1: no load).
void loadedWall(const MinimumCase& c, int pieces) {
  tworowwall::build(0.0f, 0.0f, c.phi, c.c);
  CalcParameters.minimumEarthPressureOn = kYes;
  const float x = GroundPoints.outlineX[1] + c.from, width = c.to - c.from;
  if (pieces > 0)
    for (int k = 1; k <= pieces; ++k)
      fixture::setLineLoad(k, x + (static_cast<float>(k) - 0.5f) * width / static_cast<float>(pieces),
                           c.q * width / static_cast<float>(pieces), kPermanentLoad);
  else if (pieces == 0)
    fixture::setSurfaceLoad(1, x, x + width, c.q, c.q, kPermanentLoad);
  CalcOptions.lineLoadsOn = pieces > 0 ? kYes : kNo;
  CalcOptions.surfaceLoadsOn = pieces == 0 ? kYes : kNo;
}

wedgeruns::Printed runLoaded(const fs::path& folder, const MinimumCase& c, int pieces) {
  loadedWall(c, pieces);
  return wedgeruns::calculate(folder, std::string(c.name) + "-" + std::to_string(pieces + 1));
}

const MinimumCase kCases[] = {
    {"dicht", 30.0f, 10.0f, 1.2f, 2.2f, 40.0f},
    {"weit", 27.5f, 15.0f, 1.5f, 3.0f, 30.0f},
};

TEST(MinimumPressureStrip, BeyondTheWedgeGivesWhatTheSameLoadAsLineLoadsGives) {
  const fs::path folder = programrun::freshFolder("mindestdruck-streifen");
  for (const MinimumCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const wedgeruns::Printed none = runLoaded(folder, c, -1);
    const wedgeruns::Printed strip = runLoaded(folder, c, 0);
    const wedgeruns::Printed ten = runLoaded(folder, c, 10);
    const wedgeruns::Printed twenty = runLoaded(folder, c, 20);
    for (const wedgeruns::Printed* p : {&none, &strip, &ten, &twenty}) {
      ASSERT_TRUE(p->computed()) << p->out;
      ASSERT_TRUE(std::isfinite(p->wallH) && std::isfinite(p->jointH)) << p->out;
    }
    std::printf("%s: wall none %.2f strip %.2f ten %.2f twenty %.2f; joint %.2f %.2f %.2f %.2f\n", c.name, none.wallH,
                strip.wallH, ten.wallH, twenty.wallH, none.jointH, strip.jointH, ten.jointH, twenty.jointH);
    EXPECT_GT(strip.wallH, none.wallH + 0.05) << "the strip adds to the minimum earth pressure";
    for (const wedgeruns::Printed* p : {&ten, &twenty}) {
      EXPECT_NEAR(strip.wallH, p->wallH, 0.05 * std::max(strip.wallH, p->wallH) + 0.01) << p->name;
      EXPECT_NEAR(strip.jointH, p->jointH, 0.05 * std::max(strip.jointH, p->jointH) + 0.01) << p->name;
    }
  }
}

}  // namespace minimumstrip
