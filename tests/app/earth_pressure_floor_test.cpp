// The printed earth pressure never below the planar trial wedge through its
// own point, through "lomavera <task>-c": the whole wall's resultant against
// the wedges through the heel, the joint on the foundation's against those
// through the joint's back point (the trial-wedge referee of the tests,
// app/trial_wedge_referee.h, which shares no code with the program), within
// 3 %. Each case lost a load, in part or whole, before the floor: a strip
// beyond the soil's own wedges, a strip behind a low wall on level ground,
// a line load on ground steeper than phi, a line load near the top of the
// wall. Slope stability and settlement are left out (they do not act on the
// earth pressure).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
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

namespace {

void floorLeaveOutSlopeAndSettlement() {
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
}

void floorBeispielWithoutLoads() {
  exampletask::readExample("beispiel");
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
  floorLeaveOutSlopeAndSettlement();
}

// beispiel with its soil split at y into a friction layer above (phi,
// no cohesion) and a cohesive one below (phi2, c2), each with delta 2/3 of
// its phi, and one line load of p kN/m d m behind the top.
void floorFrictionOverCohesive(float y, float phi, float phi2, float c2, float p, float d) {
  floorBeispielWithoutLoads();
  // A level boundary over the whole ground line (above the ground in front
  // of the wall the upper layer has no thickness).
  fixture::moveLayersDown(1);
  ++SoilLayers.layerCount;
  const int n = SoilLayers.boundaryPointCount[0];
  fixture::setBoundary(1, {{SoilLayers.boundaryX(0, 1), y}, {SoilLayers.boundaryX(0, n), y}});
  const float soils[2][3] = {{phi, 0.0f, phi}, {phi2, c2, phi2}};
  for (int L = 1; L <= 2; ++L) {
    SoilLayers.parameters(L, kSoilPhi) = soils[L - 1][0];
    SoilLayers.parameters(L, kSoilC) = soils[L - 1][1];
    SoilLayers.parameters(L, kSoilDela) = std::round(soils[L - 1][2] * 20.0f / 3.0f) / 10.0f;
  }
  fixture::setLineLoad(1, GroundPoints.outlineX[1] + d, p, kPermanentLoad);
}

// beispiel's wall cut to two element rows on a foundation 0.6 m high (1.4 m
// from the heel to the top, the back vertical), in one soil (phi, c, 19
// kN/m3, delta_a 15): the ground in front level with the foundation's top,
// behind the top rising at `slope` degrees for 1.92 m, then level.
void floorTwoRowWall(float slope, float phi, float c) { tworowwall::build(slope, 1.92f, phi, c); }

struct FloorCase {
  const char* name;
  std::function<void()> build;
};

void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }

class PrintedEarthPressure : public testing::TestWithParam<FloorCase> {};

// Before the floor (printed H against the referee, kN/m): the two-row
// wall under 1:1.5 (phi 25, c 5) with 30 kN/m 1.0 m behind the top, joint
// on the foundation 2.70 against 9.97; the layered sample's joint 32.03
// against 37.46; beispiel with 60 kN/m 0.52 m behind the top 35.91 against
// 44.86, its joint 30.73 against 36.47. beispiel with a strip of 300 kN/m2
// over x 11.9 to 12.1 (31.09 against 22.27) and the level two-row wall with
// 30 kN/m2 1.0 to 2.0 m behind the top (11.91 against 9.59) held already.
// beispiel with a friction layer 1.0 m deep (phi 32.5) over a cohesive
// one (phi 20, c 5) and 30 kN/m 0.25 m behind the top: the joint 19.98
// against 24.56 (the whole wall 28.59 against 29.26), while a plane across
// the layers leant at the upper layer's phi; 0.5 m deep (phi 30 over phi
// 22.5, c 3), 17 kN/m: the joint 14.81 against 15.88, its sliding (1.035)
// printed as met.
TEST_P(PrintedEarthPressure, ReachesTheTrialWedgeThroughItsOwnPoint) {
  const FloorCase c = GetParam();
  const fs::path folder = programrun::freshFolder(std::string("keil-boden-") + c.name);
  c.build();
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  const double wall = trialwedge::wedgeThrust(site, trialwedge::heelBack());
  const double joint = trialwedge::wedgeThrust(site, trialwedge::foundationJointBack());
  const wedgeruns::Printed p = wedgeruns::calculate(folder, c.name);
  std::printf("%s: H %.2f (referee %.2f), joint %.2f (referee %.2f) kN/m\n", c.name, p.wallH, wall, p.jointH, joint);
  ASSERT_TRUE(p.computed()) << p.out;
  ASSERT_TRUE(std::isfinite(p.wallH)) << p.out;
  EXPECT_GE(p.wallH, 0.97 * wall - 0.01) << "whole wall, referee " << wall;
  ASSERT_TRUE(std::isfinite(p.jointH)) << p.out;
  EXPECT_GE(p.jointH, 0.97 * joint - 0.01) << "joint on the foundation, referee " << joint;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedEarthPressure,
    testing::Values(
        FloorCase{"beispiel_streifen_hinter_keilen",
                  [] {
                    floorBeispielWithoutLoads();
                    fixture::setSurfaceLoad(1, 11.9f, 12.1f, 300.0f, 300.0f, kPermanentLoad);
                  }},
        FloorCase{"zweireihig_eben_streifen",
                  [] {
                    floorTwoRowWall(0.0f, 22.5f, 2.0f);
                    const float xt = GroundPoints.outlineX[1];
                    fixture::setSurfaceLoad(1, xt + 1.0f, xt + 2.0f, 30.0f, 30.0f, kPermanentLoad);
                  }},
        FloorCase{"zweireihig_1zu1komma5_linie",
                  [] {
                    floorTwoRowWall(33.69f, 25.0f, 5.0f);
                    fixture::setLineLoad(1, GroundPoints.outlineX[1] + 1.0f, 30.0f, kPermanentLoad);
                  }},
        FloorCase{"schichten_grundwasser_lasten",
                  [] {
                    exampletask::readExample("schichten-grundwasser-lasten");
                    floorLeaveOutSlopeAndSettlement();
                  }},
        FloorCase{"beispiel_linie_nahe_oben",
                  [] {
                    floorBeispielWithoutLoads();
                    fixture::setLineLoad(1, GroundPoints.outlineX[1] + 0.52f, 60.0f, kPermanentLoad);
                  }},
        FloorCase{"reibung_ueber_kohaesion_1m",
                  [] { floorFrictionOverCohesive(11.0f, 32.5f, 20.0f, 5.0f, 30.0f, 0.25f); }},
        FloorCase{"reibung_ueber_kohaesion_halber_meter",
                  [] { floorFrictionOverCohesive(11.5f, 30.0f, 22.5f, 3.0f, 17.0f, 0.25f); }}),
    [](const testing::TestParamInfo<FloorCase>& i) { return std::string(i.param.name); });

// A load on ground steeper than phi, whose load line reaches the wall above
// its top: the steps apply it in part, the trial wedge through the heel
// takes it whole. The warning 3508 ("nicht voll angesetzt") stood in the
// run's messages before; with the load taken it stands no more, and the
// thrust reaches the referee's wedge (3 %).
TEST(PrintedEarthPressure, ALoadTakenByTheWedgeIsNoLongerSaidToBeTakenInPart) {
  const fs::path folder = programrun::freshFolder("keil-boden-warnung");
  floorTwoRowWall(45.0f, 22.5f, 2.0f);
  fixture::setLineLoad(1, GroundPoints.outlineX[1] + 1.44f, 60.0f, kPermanentLoad);
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  const double wall = trialwedge::wedgeThrust(site, trialwedge::heelBack());
  const wedgeruns::Printed p = wedgeruns::calculate(folder, "steil-45-linie");
  ASSERT_TRUE(p.computed()) << p.out;
  EXPECT_GE(p.wallH, 0.97 * wall - 0.01);
  EXPECT_EQ(p.out.find("Warnung 3508"), std::string::npos) << p.out;
}

// A load nearer the wall is in every plane a load farther back is in: on a
// friction layer 1.0 m deep over a cohesive one, 30 kN/m at 0.25 m behind
// the top gives the whole wall and the joint on the foundation at least
// what it gives at 1.0 m (28.59 against 33.25 kN/m, the joint 19.98
// against 22.83, while the planes across the layers leant at the upper
// layer's phi).
TEST(PrintedEarthPressure, ALineLoadNearerTheWallOverACohesiveLayerGivesNoLess) {
  const fs::path folder = programrun::freshFolder("keil-boden-schichten-abstand");
  wedgeruns::Printed at[2];
  const float distances[2] = {0.25f, 1.0f};
  for (int k = 0; k < 2; ++k) {
    floorFrictionOverCohesive(11.0f, 32.5f, 20.0f, 5.0f, 30.0f, distances[k]);
    at[k] = wedgeruns::calculate(folder, "abstand-" + std::to_string(k));
    ASSERT_TRUE(at[k].computed()) << at[k].out;
  }
  EXPECT_GE(at[0].wallH, at[1].wallH - 0.01);
  EXPECT_GE(at[0].jointH, at[1].jointH - 0.01);
}

// A line load typed exactly at the top corner of the wall back stands on
// the wall, as one a centimetre in front of it on the crown: the same
// resultants of the whole wall, of the joint on the foundation and of
// joint 1-2, and the same checks. It stood on the wall and, for the whole
// wall, on the soil at once: the first step of the foundation's back took
// a range of it (beispiel, 20 kN/m: the whole wall's H 20.16 against 11.57
// kN/m, base sliding 2.424 against 127.96, while the joints only carried
// it).
TEST(PrintedEarthPressure, ALineLoadOnTheTopCornerOfTheBackStandsOnTheWall) {
  const fs::path folder = programrun::freshFolder("keil-boden-ecke-oben");
  wedgeruns::Printed at[2];
  const float offsets[2] = {0.0f, -0.01f};
  for (int k = 0; k < 2; ++k) {
    floorBeispielWithoutLoads();
    fixture::setLineLoad(1, GroundPoints.outlineX[1] + offsets[k], 20.0f, kPermanentLoad);
    at[k] = wedgeruns::calculate(folder, "ecke-" + std::to_string(k));
    ASSERT_TRUE(at[k].computed()) << at[k].out;
  }
  // Within 2 %: a centimetre moves the crown load's lever a little.
  const auto near = [](double a, double b) { return std::fabs(a - b) <= 0.02 * std::max(std::fabs(b), 1.0); };
  EXPECT_PRED2(near, at[0].wallH, at[1].wallH);
  EXPECT_PRED2(near, at[0].jointH, at[1].jointH);
  for (int set = 1; set <= 6; ++set) EXPECT_PRED2(near, at[0].setH[set], at[1].setH[set]) << "set " << set;
  for (const auto& [name, value] : at[1].checks) {
    ASSERT_TRUE(at[0].checks.count(name)) << name;
    EXPECT_PRED2(near, at[0].checks.at(name), value) << name;
  }
}

}  // namespace
