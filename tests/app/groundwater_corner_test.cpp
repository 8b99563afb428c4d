// test-timeout: 300
// A groundwater line that passes exactly through the earth-side top corner
// of the foundation in the wall outline, started as a user starts
// it ("lomavera <task>-c" in a folder of the test's own) from the sample
// task with groundwater added: level at the corner's height, and rising or
// falling through the corner. The line meets the outline there in a point
// where the foundation's top and the wall's back meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "support/text_pattern.h"

namespace fs = std::filesystem;

namespace {

struct Case {
  const char* name;
  float slope;  // of the water line through the corner (m/m)
};

// The sample task with a groundwater line through the corner at `slope`,
// run: it computes (exit 0 or 3) or is refused with error 5555 naming the
// corner's x, never with 5552 or 3501; it computes exactly when the line
// rises to the earth side.
void runThroughCorner(const Case& c) {
  SCOPED_TRACE(c.name);
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  float xc = 0.0f, yc = 0.0f;
  ASSERT_TRUE(foundationEarthSideTopCorner(xc, yc));
  const float x0 = SoilLayers.groundLineX[1];
  const float x1 = SoilLayers.groundLineX[std::max(SoilLayers.groundLinePointCount, 1)];
  fixture::setWater({{x0, yc + c.slope * (x0 - xc)}, {xc, yc}, {x1, yc + c.slope * (x1 - xc)}});
  CalcOptions.groundwaterOn = kYes;
  const fs::path folder = programrun::freshFolder(std::string("gw-ecke-") + c.name);
  const std::string task = (folder / "aufgabe.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  ASSERT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.out.find("Fehler 3501 "), std::string::npos) << r.out << r.err;
  EXPECT_EQ(r.out.find("Fehler 5552 "), std::string::npos) << r.out << r.err;
  if (r.exitCode == 1) {
    char x[32];
    std::snprintf(x, sizeof x, "%.2f", xc);
    const textpattern::Pattern named(std::string(R"(Fehler 5555 Grundwasser: .*erdseitige obere Ecke des Fundaments \(x = *)") +
                           x + R"( +m\))");
    EXPECT_TRUE(named.foundIn(r.out)) << r.out << r.err;
  } else {
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.out << r.err;
  }
  EXPECT_EQ(c.slope > 0.0f, r.exitCode != 1) << r.out;
}

}  // namespace

// Whatever the line's slope through the corner, the run either computes
// (exit 0 or 3) or is refused with error 5555, which names the corner (its
// x) as the cause; it never says only that the line cuts the wall more
// than twice (5552) or not exactly twice (3501). Level and falling to the
// earth side the line touches the outline at the corner and cuts the wall
// twice elsewhere (a third point counted there); rising, it cuts the
// foundation at the corner and computes.
TEST(GroundwaterThroughFoundationCorner, ComputesOrNamesTheCorner) {
  const Case cases[] = {{"eben", 0.0f}, {"steigend", 0.05f}, {"fallend", -0.05f}};
  for (const Case& c : cases) runThroughCorner(c);
}

// A line that rises or falls only a little through the corner (1 to 2 mm
// per metre) is judged by its direction as a steep one is: rising, it cuts
// the foundation and computes; falling, it touches the corner. Its
// crossings with the foundation's top and back, a fraction of a millimetre
// apart in height, lie some millimetres apart along the flat line; they
// are the one point of the corner and must not count as two cuts.
TEST(GroundwaterThroughFoundationCorner, SlightSlopesAreJudgedByTheirDirection) {
  const Case cases[] = {{"steigend-0.001", 0.001f},
                        {"steigend-0.0015", 0.0015f},
                        {"steigend-0.002", 0.002f},
                        {"fallend-0.001", -0.001f},
                        {"fallend-0.002", -0.002f}};
  for (const Case& c : cases) runThroughCorner(c);
}
