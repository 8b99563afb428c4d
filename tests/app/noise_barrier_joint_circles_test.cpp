// test-timeout: 300
// A noise barrier ("Lärmschutzwand") has no slip circles through the joints
// of its element rows. With the slope check on, field 9 of the results line
// stays blank, and the run says why: warning 4634 in the summary,
// "Böschungsbruch Fuge Fundament: -", the catalogue's text in the report's
// joint chapter ("nicht berechnet"). A check the wall type does not have is
// no selected check that could not be computed: the run ends with status 0
// and, as every run of status 0, writes nothing on standard error. (Before,
// the line's field 9 was blank with no word anywhere; then the run ended
// with status 3, as if a check had been left out.) Through
// "lomavera <task>-c" on the sample turned into a noise barrier on level
// ground.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::contains;

}  // namespace

TEST(NoiseBarrier, JointCirclesLeftOutSayWhy) {
  const fs::path folder = programrun::freshFolder("laermschutzwand");
  fs::create_directories(folder / "daten");
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  fixture::makeNoiseBarrier();  // on level ground through its crown
  CalcOptions.slopeCheckOn = kYes;
  // Level ground gives the automatic search no slope: a grid of centres
  // over the wall.
  const float x = GroundPoints.outlineX[1], y = GroundPoints.outlineY[1];
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridCornerX[1] = x - 3.0f;
  CalcParameters.gridCornerY[1] = y + 1.0f;
  CalcParameters.gridCornerX[3] = x + 3.0f;
  CalcParameters.gridCornerY[3] = y + 6.0f;
  CalcParameters.gridDivisionsX = 4;
  CalcParameters.gridDivisionsY = 4;
  const std::string task = (folder / "laerm.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  ASSERT_TRUE(writeTaskFile());

  const programrun::ProgramRun r = programrun::calculate(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(contains(r.out, "Warnung 4634 ")) << r.out;
  EXPECT_TRUE(contains(r.out, "Böschungsbruch Fuge Fundament: -\n")) << r.out;
  EXPECT_EQ(r.err, "") << r.err;
  // The whole wall's circles stand.
  EXPECT_TRUE(contains(r.out, "Böschungsbruch Gesamtmauer: ")) << r.out;
  EXPECT_FALSE(contains(r.out, "Böschungsbruch Gesamtmauer: -")) << r.out;
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_GE(line.size(), 110u) << line;
  EXPECT_EQ(line.substr(80, 10), std::string(10, ' ')) << line;
  EXPECT_NE(line.substr(40, 10), std::string(10, ' ')) << line;
  // The joint chapter of the report names the cause.
  const std::vector<std::string> report =
      reporttext::lines(testenv::readFile((folder / "laerm.rtf").string()));
  bool said = false;
  for (const std::string& l : report) said = said || contains(l, "Eine Lärmschutzwand hat keine Gleitkreise");
  EXPECT_TRUE(said);
  bool notComputed = false;
  for (const std::string& l : report) notComputed = notComputed || contains(l, "nicht berechnet");
  EXPECT_TRUE(notComputed);
  fs::remove_all(folder);
}
