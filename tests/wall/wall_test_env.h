// Common set-up of the wall-check tests: every record back to its start
// state, the pi cell as the task defaults set it, a small message catalogue
// of our own for the numbers these steps raise, and a run in progress (no
// boxes; messages are recorded).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/gui/boxes.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "support/zero_records.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"

namespace walltest {

using fixture::zero;

// The run outline and the task outline from a list of points, with the first
// and last foundation point; the run-point kinds stay as they are.
inline void setRunOutline(fixture::Points points, int first, int last) {
  fixture::setOutline(points, first, last);
  int i = 0;
  for (const auto& [x, y] : points) {
    ++i;
    JointWorkArrays.runX[i] = x;
    JointWorkArrays.runY[i] = y;
  }
  RunIndices.runPointCount = i;
  RunIndices.runFirstFoundation = first;
  RunIndices.runLastFoundation = last;
}

// Boundary j of the soil layers, the layer count raised to j.
inline void setBoundaryAndCount(int j, fixture::Points points) {
  fixture::setBoundary(j, points);
  if (j > SoilLayers.layerCount) SoilLayers.layerCount = j;
}

// The entries of the message catalogue for the working lists of the wall
// check that are full (errors 3591 to 3600, each with the capacity).
inline std::string capacityMessages() {
  std::string entries;
  for (int number = 3591; number <= 3600; ++number)
    entries += "[" + std::to_string(number) + "]\nFehler\nKapazitaet\nmehr als $(I4)\n";
  return entries;
}

inline const std::string kCatalogue = std::string("[3500]\nFehler\nSchichtgrenze\nText\n"
                                                  "[3501]\nFehler\nGrundwasser\nText\n"
                                                  "[3519]\nFehler\nWasserdruck\nText\n"
                                                  "[3520]\nFehler\nWasserlinie\nText\n"
                                                  "[3524]\nWarnung\nSchichtgrenze steil\nText\n"
                                                  "[5548]\nFehler\nUeberhang\nText\n") +
                                      capacityMessages() + "[9999]\n";

// A program root of the test's own, `name`/ in its temporary folder, whose
// message catalogue (90/HskError.txt) is `catalogue`; InstallFolders.progRoot
// names it.
inline void useMessageCatalogue(const std::string& name, const std::string& catalogue) {
  const std::string root = testenv::tempPath(name + "/");
  std::filesystem::create_directories(root + "90");
  ASSERT_TRUE(testenv::writeFile(root + "90/HskError.txt", catalogue));
  InstallFolders.progRoot = root;
}

class WallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    zero(PartialFactors);
    zero(ResultSets);
    zero(RunResults);
    zero(RunIndices);
    zero(WallForceSums);
    zero(JointWorkArrays);
    zero(JointDiagramWork);
    zero(EarthPressureWork);
    zero(BaseJointWork);
    GeometryConstants.pi = 3.1415925f;
    ASSERT_NO_FATAL_FAILURE(useMessageCatalogue("wallroot", kCatalogue));
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  }
  void TearDown() override { gui::setBoxHandler({}); }

  // True when message `number` was recorded in this run (either sign).
  static bool recorded(int number) {
    const int n = MessageLog.messageCount < 100 ? MessageLog.messageCount : 100;
    for (int k = 1; k <= n; ++k)
      if (MessageLog.messageNumbers(k) == number || MessageLog.messageNumbers(k) == -number) return true;
    return false;
  }
};

}  // namespace walltest
