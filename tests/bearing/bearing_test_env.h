// Common set-up of the bearing-capacity tests: every record back to its start
// state, the pi cell as the bearing check sets it, a program root of our own
// with a small message catalogue (and, where a test asks for them, factor
// files), and a run in progress (no boxes; messages are recorded).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bearing/records/bearing_records.h"
#include "kit/gui/boxes.h"
#include "model/geometry/segment_tables.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "support/zero_bearing_records.h"
#include "support/zero_records.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace bearingtest {

using fixture::zero;

// Every number the bearing routines raise, as warnings or errors like the
// program's own catalogue.
inline std::string catalogue() {
  std::string s;
  const int warnings[] = {1013, 1014, 1015, 1016, 1017, 1018, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029,
                          1030, 1031, 1032, 1033, 1034, 1035, 1036, 1040, 1041, 1042, 1043, 1044, 1045, 1047,
                          1048, 1050, 1051, 1053, 1054, 1056, 1059, 1064, 1081, 1082};
  for (int n : warnings) s += "[" + std::to_string(n) + "]\nWarnung\nGrundbruch\nText $(F8.2)\n";
  for (int n : {1038, 1080, 1083, 4069}) s += "[" + std::to_string(n) + "]\nFehler\nGrundbruch\nText\n";
  return s + "[9999]\n";
}

class BearingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    zeroBearingRecordsForTest();
    zero(PartialFactors);
    zero(ResultSets);
    zero(RunResults);
    zero(SegmentTables);
    GeometryConstants.pi = 3.1415927f;
    root_ = testenv::freshTestFolder("bearingroot");
    std::filesystem::create_directories(root_ + "90");
    ASSERT_TRUE(testenv::writeFile(root_ + "90/HskError.txt", catalogue()));
    InstallFolders.progRoot = root_;
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    PartialFactors.brgFrictionFactorRun = 1.0f;
    PartialFactors.brgCohesionFactorRun = 1.0f;
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  }
  void TearDown() override {
    gui::setBoxHandler({});
    testenv::removeTestFolder(root_);
  }

  // Copies a data file of the program (data/90/<name>) into our root.
  void installDataFile(const std::string& name) {
    std::filesystem::copy_file(testenv::dataDir() + "90/" + name, root_ + "90/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  void writeRootFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(testenv::writeFile(root_ + "90/" + name, bytes));
  }

  // True when message `number` was recorded in this run (either sign).
  static bool recorded(int number) {
    const int n = MessageLog.messageCount < 100 ? MessageLog.messageCount : 100;
    for (int k = 1; k <= n; ++k)
      if (MessageLog.messageNumbers(k) == number || MessageLog.messageNumbers(k) == -number) return true;
    return false;
  }
  static void clearMessages() {
    zero(MessageLog);
    zero(MessageValues);
    ShownMessages.shownCount = 0;
    ProgramControl.programState = kStateOk;
  }

  static float rad(float degrees) { return degrees / 180.0f * 3.1415927f; }

  std::string root_;
};

}  // namespace bearingtest
