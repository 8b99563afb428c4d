// The sample tasks in examples/ and the seed corpus of the task-file fuzz
// target are made here, so they are valid by construction. The test fails when
// a committed file no longer matches what the program writes; run it with
// LMV_UPDATE_EXAMPLES=1 to write them anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/gui/boxes.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/records/zero_records_for_test.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "support/test_env.h"

namespace {

struct Example {
  const char* name;
  void (*build)();
};

void simpleWall() { fixtures::simpleWall(5, 1); }

const Example kExamples[] = {
    {"beispiel.lmv", simpleWall},                                        // a simple wall in dry sand
    {"schichten-grundwasser-lasten.lmv", fixtures::layeredWallWithLoads},  // layered soil, groundwater, loads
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

std::string written(const Example& e) {
  zeroAllRecordsForTest();
  e.build();
  const std::string p = testenv::tempPath(e.name);
  TaskPaths.taskPath = p;
  EXPECT_TRUE(writeTaskFile());
  return testenv::readFile(p);
}

}  // namespace

TEST_F(ExampleTasksTest, CommittedExamplesAreWhatTheProgramWritesAndReadBack) {
  for (const Example& e : kExamples) {
    SCOPED_TRACE(e.name);
    const std::string bytes = written(e);
    const std::string committed = testenv::sourceDir() + "examples/" + e.name;
    if (updating()) {
      ASSERT_TRUE(testenv::writeFile(committed, bytes));
    }
    EXPECT_EQ(testenv::readFile(committed), bytes) << "run this test with LMV_UPDATE_EXAMPLES=1";
    TaskPaths.taskPath = committed;
    readTaskFile();
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_GE(WallModel.elementRowCount, 5);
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
