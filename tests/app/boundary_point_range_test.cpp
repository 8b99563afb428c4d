// test-timeout: 300
// A point of a layer boundary far from the origin: its x beyond 10 km was
// refused (error 5576) as every other line's points are, its y was not: the
// layer tests lifted a point above the boundary over it onto that boundary
// (5558) before the ranges were checked, so a y of 10,000.01 m computed with
// status 0 and changed results (306.01 3.30 1.37 -> 225.58 1.60 1.48), and a
// y of 1e30 ended on another error (3503). The boundaries' points are
// range-checked before the layer tests repair them. Through
// "lomavera <task>-c" on the layered example (boundary 1, its second point).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/example_task.h"
#include "app/program_run.h"
#include "model/records/records.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

TEST(BoundaryPointRange, AFarPointOfALayerBoundaryIsRefused) {
  struct Case {
    const char* name;
    int boundary;
    bool y;
    float value;
  };
  const Case cases[] = {
      {"y-oben", 1, true, 10000.01f}, {"y-1e30", 1, true, 1e30f},    {"y-3e38", 1, true, 3e38f},
      {"y-unten", 2, true, -1e30f},   {"x-weit", 1, false, 10000.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = programrun::freshFolder(std::string("schichtgrenze-") + c.name);
    fs::create_directories(folder / "daten");
    const std::string task = exampletask::changedExample(folder, "schichten-grundwasser-lasten", "grenze.lmv", [&c] {
      (c.y ? SoilLayers.boundaryY(c.boundary, 2) : SoilLayers.boundaryX(c.boundary, 2)) = c.value;
    });
    const programrun::ProgramRun r = programrun::calculate(task, folder);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_TRUE(programrun::contains(r.out, "Fehler 5576 ")) << r.out;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
    fs::remove_all(folder);
  }
}

TEST(BoundaryPointRange, APointAtTheBoundOfTheRangeComputes) {
  // The lowest boundary's point 10 km below the origin is far, but within
  // the range: the task computes.
  const fs::path folder = programrun::freshFolder("schichtgrenze-am-rand");
  fs::create_directories(folder / "daten");
  const std::string task = exampletask::changedExample(folder, "schichten-grundwasser-lasten", "grenze.lmv", [] {
    SoilLayers.boundaryY(2, 2) = -10000.0f;
  });
  const programrun::ProgramRun r = programrun::calculate(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_FALSE(programrun::contains(r.out, "Fehler 5576 ")) << r.out;
  fs::remove_all(folder);
}
