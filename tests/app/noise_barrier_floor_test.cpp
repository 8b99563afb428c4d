// A noise barrier's earth pressure never below the planar trial wedge
// through the heel of its foundation, through "lomavera <task>-c": the
// soil behind a noise barrier reaches the top of its foundation, so its
// back is retained over the foundation's height, and a load close behind
// it is carried by the same soil as behind a retaining wall (the tests'
// referee, app/trial_wedge_referee.h, which shares no code with the
// program; 3 %). Slope stability and settlement are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/example_task.h"
#include "app/program_run.h"
#include "app/trial_wedge_referee.h"
#include "app/wedge_runs.h"
#include "model/records/records.h"
#include "support/task_fixture.h"

namespace fs = std::filesystem;

namespace {

// beispiel's wall as a noise barrier (level ground through its
// foundation's top), in one soil of phi 30 and the given cohesion, the
// loads of the example taken off.
void noiseBarrierInOneSoil(float c) {
  exampletask::readExample("beispiel");
  fixture::makeNoiseBarrier();
  const SoilLayersRecord& s = SoilLayers;
  const float first = s.boundaryX(0, 1), last = s.boundaryX(0, s.boundaryPointCount[0]);
  const float y = GroundPoints.outlineY[1];
  SoilLayers.layerCount = 1;
  fixture::setLayer(1, {{first, y - 10.0f}, {last, y - 10.0f}}, {19.0f, 10.0f, c, 30.0f});
  CalcOptions.groundwaterOn = kNo;
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
}

struct NoiseFloorCase {
  const char* name;
  std::function<void()> build;
};

void PrintTo(const NoiseFloorCase& c, std::ostream* out) { *out << c.name; }

class NoiseBarrierEarthPressure : public testing::TestWithParam<NoiseFloorCase> {};

TEST_P(NoiseBarrierEarthPressure, ReachesTheTrialWedgeThroughItsHeel) {
  const NoiseFloorCase c = GetParam();
  const fs::path folder = programrun::freshFolder(std::string("laerm-keil-") + c.name);
  c.build();
  const trialwedge::Site site = trialwedge::siteOfRecords(true);
  const double wall = trialwedge::wedgeThrust(site, trialwedge::heelBack());
  const wedgeruns::Printed p = wedgeruns::calculate(folder, c.name);
  std::printf("%s: H %.2f (referee %.2f) kN/m\n", c.name, p.wallH, wall);
  ASSERT_TRUE(p.computed()) << p.out;
  ASSERT_TRUE(std::isfinite(p.wallH)) << p.out;
  EXPECT_GE(p.wallH, 0.97 * wall - 0.01) << "referee " << wall;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoiseBarrierEarthPressure,
    testing::Values(NoiseFloorCase{"linie_nahe",
                                   [] {
                                     noiseBarrierInOneSoil(0.0f);
                                     fixture::setLineLoad(1, GroundPoints.outlineX[1] + 0.2f, 60.0f, kPermanentLoad);
                                   }},
                    NoiseFloorCase{"streifen_nahe",
                                   [] {
                                     noiseBarrierInOneSoil(0.0f);
                                     const float xt = GroundPoints.outlineX[1];
                                     fixture::setSurfaceLoad(1, xt + 0.1f, xt + 0.6f, 100.0f, 100.0f, kPermanentLoad);
                                   }},
                    NoiseFloorCase{"linie_bindig",
                                   [] {
                                     noiseBarrierInOneSoil(2.0f);
                                     fixture::setLineLoad(1, GroundPoints.outlineX[1] + 0.4f, 80.0f, kPermanentLoad);
                                   }}),
    [](const testing::TestParamInfo<NoiseFloorCase>& i) { return std::string(i.param.name); });

}  // namespace
