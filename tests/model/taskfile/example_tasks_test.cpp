// The sample tasks in examples/, the engine's sample tasks in tests/data/samples/
// and the seed corpus of the task-file fuzz target are made here, so they are
// valid by construction. The test fails when a committed file no longer
// matches what the program writes; run it with LMV_UPDATE_EXAMPLES=1 to write
// them anew.
//
// The engine's samples keep the ground line of a new task, which passes below
// the top of their walls; the pinned results of the engine, the report and the
// figures are worked on them. The examples a user runs have the same walls with
// the ground line through the top of the wall back, so the input check passes
// and "lomavera <task>-c" calculates them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/gui/boxes.h"
#include "model/catalogue/element_catalogue_file.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "support/test_env.h"

namespace {

struct Example {
  const char* name;
  void (*build)();
  void (*runnable)();
};

void simpleWall() { fixtures::simpleWall(5, 1); }

// What a calculation or the input pages would otherwise change in the task: the ground line
// through the top of the wall back (or the input check refuses the task);
// the repairs of the check (the single wall inclination is the angle of the
// last inclination section, no zero friction angle, the variable-loads
// switch off without any load). A run of these leaves the task as it was
// saved.
void asChecked() {
  fixtures::groundLineThroughWallTop();
  WallElementsRecord& e = WallElements;
  e.wallInclination = e.sectionAngle[WallModel.inclinationSectionCount];
  for (int i = 1; i <= SoilLayers.layerCount; ++i)
    for (int k : {kSoilPhi, kSoilDela, kSoilDel0})
      if (SoilLayers.parameters(i, k) == 0.0f) SoilLayers.parameters(i, k) = 0.0001f;
  const LoadTablesRecord& l = LoadTables;
  if (l.lineLoadCount + l.surfaceLoadCount + l.wallLoadCount + l.windLoadCount == 0)
    CalcOptions.variableLoadsOn = kNo;
  // What the pages store when the task is read back from them: the wall-force
  // listing is off without wall and wind loads, and a summary or colour switch
  // never set reads as its toggle shows it, off.
  if (l.wallLoadCount + l.windLoadCount == 0) OutputOptions.reportSwitch[6] = kOmit;
  for (int k : {58, 59, 60})
    if (OutputOptions.reportSwitch[k] == 0) OutputOptions.reportSwitch[k] = kOmit;
}
void runnableSimpleWall() {
  simpleWall();
  asChecked();
}
void runnableLayeredWall() {
  fixtures::layeredWallWithLoads();
  asChecked();
}

const Example kExamples[] = {
    {"beispiel.lmv", simpleWall, runnableSimpleWall},  // a simple wall in dry sand
    {"schichten-grundwasser-lasten.lmv", fixtures::layeredWallWithLoads,
     runnableLayeredWall},  // layered soil, groundwater, loads
};

bool updating() {
  const char* v = std::getenv("LMV_UPDATE_EXAMPLES");
  return v && *v && std::string(v) != "0";
}

class ExampleTasksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    zeroAllRecordsForTest();
    std::filesystem::remove(elementCataloguePath());
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  }
  void TearDown() override { gui::setBoxHandler({}); }
};

std::string written(const Example& e, bool runnable = false) {
  zeroAllRecordsForTest();
  if (runnable)
    e.runnable();
  else
    e.build();
  const std::string p = testenv::tempPath(e.name);
  TaskPaths.taskPath = p;
  EXPECT_TRUE(writeTaskFile());
  return testenv::readFile(p);
}

}  // namespace

TEST_F(ExampleTasksTest, CommittedExamplesAreWhatTheProgramWritesAndReadBack) {
  for (const bool runnable : {false, true}) {
    for (const Example& e : kExamples) {
      SCOPED_TRACE(e.name);
      SCOPED_TRACE(runnable ? "examples" : "engine samples");
      const std::string bytes = written(e, runnable);
      const std::string committed =
          testenv::sourceDir() + (runnable ? "examples/" : "tests/data/samples/") + e.name;
      if (updating()) {
        ASSERT_TRUE(testenv::writeFile(committed, bytes));
      }
      EXPECT_EQ(testenv::readFile(committed), bytes) << "run this test with LMV_UPDATE_EXAMPLES=1";
      TaskPaths.taskPath = committed;
      readTaskFile();
      EXPECT_EQ(ProgramControl.programState, kStateOk);
      EXPECT_GE(WallModel.elementRowCount, 5);
      // The examples' ground line runs through the top of the wall back; the
      // engine samples' passes more than 0.2 m below it (the wall stands out
      // of the ground), on the segment that climbs onto the wall.
      const float x = GroundPoints.outlineX[1], top = GroundPoints.outlineY[1];
      if (runnable) {
        EXPECT_FLOAT_EQ(SoilLayers.boundaryX(0, 3), x);
        EXPECT_FLOAT_EQ(SoilLayers.boundaryY(0, 3), top);
      } else {
        const float x2 = SoilLayers.boundaryX(0, 2), y2 = SoilLayers.boundaryY(0, 2);
        const float x3 = SoilLayers.boundaryX(0, 3), y3 = SoilLayers.boundaryY(0, 3);
        ASSERT_TRUE(x2 <= x && x <= x3);
        EXPECT_GT(top - (y2 + (y3 - y2) * (x - x2) / (x3 - x2)), 0.2f);
      }
    }
  }
}

TEST_F(ExampleTasksTest, SeedCorpusOfTheFuzzTarget) {
  // Whole files, a file of part A only, and cuts inside part A and part B.
  std::vector<std::pair<std::string, std::string>> seeds;
  for (const Example& e : kExamples) {
    const std::string bytes = written(e);
    const std::vector<std::string> rec = fixtures::splitRecords(bytes);
    const int partB = 3 + WallModel.elementRowCount + 4 +
                      (CalcOptions.surfaceLoadsOn == kYes ? LoadTables.surfaceLoadCount : 0) + 2 +
                      WallModel.inclinationSectionCount;
    const std::string stem = std::string(e.name).substr(0, std::string(e.name).size() - 4);
    seeds.emplace_back(stem + "-ganz", bytes);
    seeds.emplace_back(stem + "-teil-a",
                       fixtures::joinRecords(std::vector<std::string>(rec.begin(), rec.end() - partB)));
    seeds.emplace_back(stem + "-mitte", bytes.substr(0, bytes.size() / 2));
  }
  const std::string dir = testenv::sourceDir() + "tests/fuzz/corpus/task_file/";
  for (const auto& [name, bytes] : seeds) {
    if (updating()) {
      ASSERT_TRUE(testenv::writeFile(dir + name, bytes));
    }
    EXPECT_EQ(testenv::readFile(dir + name), bytes) << name << ": run this test with LMV_UPDATE_EXAMPLES=1";
  }
}
