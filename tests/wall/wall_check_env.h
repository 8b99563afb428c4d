// The wall check run whole on an example task (tests/data/samples/): the
// records of a resistance test, the program's built data, and every record
// the check writes back to zero bytes, as at the program's start.
#pragma once

#include <string>

#include "example_task_env.h"
#include "model/taskfile/task_fixtures.h"
#include "resistance_test_env.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/resultant_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wall_frame.h"
#include "wall/records/wedge_work.h"

namespace walltest {

class WallCheckEndToEnd : public ResistanceTest {
 protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    fixtures::useBuiltProgramData();
    zero(EarthPressureResults);
    zero(StepSoilLoads);
    zero(WedgeWork);
    zero(ResultantResults);
    zero(LoadResultant);
    zero(SwitchedOffChecks);
    zero(WallFrame);
  }
  void read(const std::string& name) { readExampleTask(name); }
};

}  // namespace walltest
