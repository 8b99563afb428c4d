// test-timeout: 900
// Values at the bounds of the input check: a value the check accepts never
// prints asterisks in the report of a run that ends with status 0. Before,
// a vertical or horizontal slice width and a centre spacing of 1000 m, a
// wind load of 100,000 kN/m2 with its y at -10,000 m, a cohesion of 10,000
// kN/m2 and a unit weight of 100 kN/m3 passed the check and the report
// printed "******" for them (or for what they gave: the earth resistance per
// strip, the bearing check's mean unit weight) with status 0 and no word.
// The slice widths, the centre spacing (100 m) and the unit weights (50
// kN/m3) have physical bounds the listing's columns print; a value within
// its bound that gives a number too wide for its column of the report (a
// load of 100,000 kN/m, a point 10 km below the origin, a cohesion of
// 10,000 kN/m2) ends with status 4 and warning 4644 (3 when a check was left
// out as well). One step beyond its bound a value is refused by the message
// that names its field. Through "lomavera <task>-c" on the layered example
// (slope and settlement checks on, the automatic search, a load of every
// kind).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/example_task.h"
#include "app/program_run.h"
#include "model/records/records.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

struct BoundCase {
  const char* name;
  int message;  // the refusal one step beyond
  std::function<void(float step)> set;  // the value at its bound, moved beyond it by `step`
};

}  // namespace

TEST(ValueBoundsReport, AtItsBoundAValuePrintsBeyondItItIsRefused) {
  const BoundCase cases[] = {
      {"lamellenbreite", 5589, [](float s) { CalcParameters.verticalSliceWidth = 100.0f + s; }},
      {"setzungsstreifen", 5590, [](float s) { CalcParameters.horizontalSliceWidth = 100.0f + s; }},
      {"mittelpunktabstand", 5587, [](float s) { CalcParameters.centreSpacing = 100.0f + s; }},
      {"wind", 5579,
       [](float s) {
         LoadTables.windTopPressure[1] = 100000.0f + 100.0f * s;
         LoadTables.windBottomY[1] = -10000.0f;
       }},
      {"wind-unten", 5576, [](float s) { LoadTables.windBottomY[1] = -10000.0f - 10.0f * s; }},
      {"kohaesion", 5578, [](float s) { SoilLayers.parameters(1, kSoilC) = 10000.0f + 10.0f * s; }},
      {"wichte-schicht", 5577, [](float s) { SoilLayers.parameters(1, kSoilGam) = 50.0f + s; }},
      {"wichte-verfuellung", 5573, [](float s) { WallElements.fillUnitWeight = 50.0f + s; }},
      {"wichte-fundament", 5573, [](float s) { WallModel.foundationUnitWeight = 50.0f + s; }},
      {"flaechenlast", 5579, [](float s) { LoadTables.surfaceLoadValue(1, 1) = 100000.0f + 100.0f * s; }},
      {"linienlast", 5579, [](float s) { LoadTables.lineLoadValue[1] = 100000.0f + 100.0f * s; }},
      {"wandlast", 5579, [](float s) { LoadTables.wallLoadForce(1, kLoadH) = -100000.0f - 100.0f * s; }},
  };
  for (const BoundCase& c : cases) {
    for (const float step : {0.0f, 0.01f}) {
      SCOPED_TRACE(std::string(c.name) + (step == 0.0f ? " am Rand" : " dahinter"));
      const fs::path folder = programrun::freshFolder(std::string("rand-") + c.name + (step == 0.0f ? "" : "-x"));
      fs::create_directories(folder / "daten");
      const std::string task = exampletask::changedExample(folder, "schichten-grundwasser-lasten", "rand.lmv",
                                                           [&c, step] { c.set(step); });
      const programrun::ProgramRun r = programrun::calculate(task, folder, {}, 300000);
      ASSERT_TRUE(r.finished);
      const std::string refusal = "Fehler " + std::to_string(c.message) + " ";
      if (step != 0.0f) {
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_TRUE(programrun::contains(r.out, refusal)) << r.out;
      } else {
        EXPECT_FALSE(programrun::contains(r.out, refusal)) << r.out;
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3 || r.exitCode == 4) << r.exitCode << r.out << r.err;
        const std::string report = testenv::readFile((folder / "rand.rtf").string());
        EXPECT_FALSE(report.empty());
        // A number the report cannot print in its column (a moment of the
        // strips under a load at its bound) is said: status 4, warning 4644.
        const size_t stars = report.find("***");
        if (stars != std::string::npos) {
          // (Status 3 when a check was left out as well: it goes first.)
          EXPECT_TRUE(r.exitCode == 4 || r.exitCode == 3) << report.substr(stars > 300 ? stars - 300 : 0, 400);
          EXPECT_TRUE(programrun::contains(r.out, "Warnung 4644 ")) << r.out;
        }
        if (r.exitCode == 4 && !programrun::contains(r.out, "Warnung 4641 ")) {
          EXPECT_TRUE(programrun::contains(r.out, "Warnung 4644 ")) << r.out;
        }
      }
      fs::remove_all(folder);
    }
  }
}
