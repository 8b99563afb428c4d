// The earth pressure of the sample wall tests/data/samples/beispiel.lmv, run
// as the calculation runs its wall checks: five rows set back 10 degrees, so
// that each row overhangs the row below it at the back, under a slope of 65
// degrees (steeper than phi 30) in sand with c 5 kN/m2. The cohesion holds
// the soil: the ordinary trial wedge is far below the minimum earth pressure,
// which is then all of the thrust. (The task is refused by the input check
// of a batch run, its ground line not beginning at the crown, so it is run
// here as the report tests run it.)
#include <gtest/gtest.h>

#include <string>

#include "app/trial_wedge_referee.h"
#include "wall/wall_check_sequence.h"
#include "wall_check_env.h"

namespace {

class OverhangSamplePressure : public walltest::WallCheckEndToEnd {};

struct SampleThrust {
  double wall = 0.0, joint = 0.0, rowJoint = 0.0;  // H (kN/m): heel, foundation joint, rows 1/2
};

SampleThrust sampleThrustAt(float width) {
  CalcParameters.earthPressureStripWidth = width;
  SampleThrust t;
  if (runWallCheckSequence(0, nullptr) != 6) return t;
  t.wall = ResultantResults.set[1].backResultantH;
  t.joint = ResultantResults.set[3].backResultantH;
  t.rowJoint = ResultantResults.set[5].backResultantH;
  return t;
}

// The planar wedge of the minimum earth pressure (every layer at phi 40
// degrees without cohesion, DIN 4085) through the end of `back`.
double minimumPressureWedge(const trialwedge::Polyline& back) {
  trialwedge::Site site = trialwedge::siteOfRecords(true);
  for (trialwedge::Soil& s : site.soils) {
    s.phi = 40.0;
    s.c = 0.0;
  }
  return trialwedge::wedgeThrust(site, back);
}

// H at the strip widths 0.1 (the task's), 0.05 and 0.025 m within 3 % of
// 0.0125 m, and never below 93 % of the minimum earth pressure's wedge.
// The segment under the crown row's overhang took the minimum earth
// pressure's column only up to the ground above its steps unless one of
// them had ended on the row's underside, which the task's width missed:
// whole wall 17.59 kN/m at 0.1 m against 19.05 / 19.08 / 19.10 at 0.05 /
// 0.025 / 0.0125 m, the joint on the foundation 9.36 against 10.75 / 10.76
// / 10.76, rows 1/2 5.98 against 7.37. The minimum pressure's wedges give
// 19.62 and 11.39: the old figures lay 10 and 18 % below them. What the
// steps converge to stays 3 and 6 % below those planar wedges (the steps
// take the column above each point, the wedge the whole slope).
TEST_F(OverhangSamplePressure, ConvergesAndReachesTheMinimumPressureWedge) {
  read("beispiel.lmv");
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  const double wallWedge = trialwedge::wedgeThrust(site, trialwedge::heelBack());
  const double jointWedge = trialwedge::wedgeThrust(site, trialwedge::foundationJointBack());
  const double wallMinimum = minimumPressureWedge(trialwedge::heelBack());
  const double jointMinimum = minimumPressureWedge(trialwedge::foundationJointBack());
  ASSERT_GT(wallMinimum, wallWedge);  // the cohesion holds the soil
  ASSERT_GT(jointMinimum, jointWedge);

  read("beispiel.lmv");
  const SampleThrust fine = sampleThrustAt(0.0125f);
  ASSERT_GT(fine.wall, 0.0);
  for (const float width : {0.1f, 0.05f, 0.025f}) {
    SCOPED_TRACE("strip width " + std::to_string(width));
    read("beispiel.lmv");
    const SampleThrust t = sampleThrustAt(width);
    EXPECT_NEAR(t.wall, fine.wall, 0.03 * fine.wall);
    EXPECT_NEAR(t.joint, fine.joint, 0.03 * fine.joint);
    EXPECT_NEAR(t.rowJoint, fine.rowJoint, 0.03 * fine.rowJoint);
    EXPECT_GE(t.wall, 0.93 * wallMinimum) << "minimum pressure's wedge " << wallMinimum;
    EXPECT_GE(t.joint, 0.93 * jointMinimum) << "minimum pressure's wedge " << jointMinimum;
  }
}

}  // namespace
