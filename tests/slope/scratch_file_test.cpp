// The slip-circle scratch file: the running minima and the clamp of the
// writer, the byte layout of the records, the read-back of a whole phase, a
// name of its own per instance, and the failed open.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "kit/gui/boxes.h"
#include "kit/settings/folders.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/scratch_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace {

using fixture::zero;

class ScratchFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    zero(SlipCircleWork);
    zero(SlopeSituationResults);
    ProgramControl.unitTable.outputMode = kOutputRecording;
    ShownMessages.displayOn = 1;
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    CalcOptions.showCalculation = 1;
    SlipCircleWork.recordCircles = 1;
    SlipCircleWork.etaMin = 1e11f;
    SlopeSituationResults.wallCircleEta = 1e11f;
  }
  void TearDown() override {
    closeSlipCircleScratchFile();
    gui::setBoxHandler({});
  }
  static void circle(float x, float y, float r, float eta, float res, float drv, int left, int right) {
    SlipCircleWork.circleCentreX = x;
    SlipCircleWork.circleCentreY = y;
    SlipCircleWork.circleRadius = r;
    SlipCircleWork.circleEta = eta;
    SlipCircleWork.resistingMomentSum = res;
    SlipCircleWork.drivingMomentSum = drv;
    SlipCircleWork.leftEndKind = left;
    SlipCircleWork.rightEndKind = right;
  }
  static std::string bytes() {
    EXPECT_TRUE(slipCircleScratchFile().flush());
    return testenv::readFile(slipCircleScratchFilePath());
  }
};

uint32_t le32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
float f32(const std::string& s, size_t at) {
  const uint32_t u = le32(s, at);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

TEST_F(ScratchFileTest, ClampsKeepsTheStrictMinimaAndRecordsOnlyWhenAsked) {
  ASSERT_TRUE(openSlipCircleScratchFile());
  struct Case {
    float eta;
    float kept;
  };
  // 250 is written and kept as 100, 0 as 1e-4.
  for (const Case c : {Case{250.0f, 100.0f}, Case{0.0f, 1e-4f}, Case{1.5f, 1.5f}}) {
    circle(1, 2, 4, c.eta, 8, 4, 0, 0);
    writeSlipCircleRecord(1, 1, 1);
    EXPECT_FLOAT_EQ(SlipCircleWork.circleEta, c.kept);
  }
  EXPECT_FLOAT_EQ(SlipCircleWork.etaMin, 1e-4f);

  // Of two circles with the same factor the earlier stays the minimum.
  SlipCircleWork.etaMin = 1e11f;
  circle(3, 4, 5, 1.2f, 10, 5, 2, 2);
  writeSlipCircleRecord(1, 1, 1);
  circle(6, 7, 8, 1.2f, 10, 5, 0, 0);
  writeSlipCircleRecord(1, 1, 1);
  EXPECT_FLOAT_EQ(SlipCircleWork.etaMinCentreX, 3.0f);
  EXPECT_EQ(SlipCircleWork.etaMinEndCode, 22);
  EXPECT_FLOAT_EQ(SlipCircleWork.etaMinResistingForce, 2.0f);
  EXPECT_FLOAT_EQ(SlipCircleWork.etaMinDrivingForce, 1.0f);
  // The situation-2 minimum is kept in situation 2 only.
  EXPECT_FLOAT_EQ(SlopeSituationResults.wallCircleEta, 1e11f);
  circle(6, 7, 8, 0.9f, 9, 10, 2, 0);
  writeSlipCircleRecord(2, 3, 1);
  EXPECT_FLOAT_EQ(SlopeSituationResults.wallCircleEta, 0.9f);
  EXPECT_EQ(SlopeSituationResults.wallCircleEndCode, 20);
  EXPECT_EQ(SlopeSituationResults.circleFound, 1);

  // Nothing is written while recordCircles or the recording flag is 0, but
  // the minimum is still kept.
  const size_t before = bytes().size();
  SlipCircleWork.recordCircles = 0;
  circle(1, 1, 1, 0.5f, 1, 1, 0, 0);
  writeSlipCircleRecord(1, 1, 1);
  SlipCircleWork.recordCircles = 1;
  CalcOptions.showCalculation = 0;
  writeSlipCircleRecord(1, 1, 1);
  EXPECT_EQ(bytes().size(), before);
  EXPECT_FLOAT_EQ(SlipCircleWork.etaMin, 0.5f);
  EXPECT_EQ(before, 6u * (4 + 36 + 4));
}

// Both minima carry the non-convergence mark of the circle they are taken
// from. A circle whose iteration did not converge holds only its last ratio:
// it is the minimum while no circle has converged (and marks it), a
// converged circle replaces it whatever its factor, and it never replaces a
// converged minimum, however low its ratio (a search walked towards such
// ratios and reported "Iteration nicht konvergiert" where a grid over the
// same task found a converged circle).
TEST_F(ScratchFileTest, AConvergedCircleIsTheMinimumBeforeAnyThatDidNotConverge) {
  struct Step {
    float eta;
    int notConverged;
    int markedAfter;
    float minimumAfter;
  };
  const Step steps[] = {{3.0f, 1, 1, 3.0f}, {2.5f, 1, 1, 2.5f}, {2.8f, 1, 1, 2.5f}, {4.0f, 0, 0, 4.0f},
                        {1.3f, 0, 0, 1.3f}, {0.8f, 1, 0, 1.3f}, {0.9f, 0, 0, 0.9f}, {0.9f, 0, 0, 0.9f}};
  for (int situation : {1, 2}) {
    SetUp();
    for (const Step& st : steps) {
      circle(1, 2, 3, st.eta, 4, 5, 0, 0);
      SlipCircleWork.circleNotConverged = st.notConverged;
      writeSlipCircleRecord(situation, 1, 1);
      EXPECT_EQ(SlipCircleWork.etaMinNotConverged, st.markedAfter) << situation << " " << st.eta;
      EXPECT_FLOAT_EQ(SlipCircleWork.etaMin, st.minimumAfter) << situation << " " << st.eta;
      if (situation == 2) {
        EXPECT_EQ(SlopeSituationResults.wallCircleNotConverged, st.markedAfter) << st.eta;
        EXPECT_FLOAT_EQ(SlopeSituationResults.wallCircleEta, st.minimumAfter) << st.eta;
      }
    }
  }
}

// Every circle record carries its circle's non-convergence mark, and the
// minimum record the mark of the pass's least circle: the report's list
// orders by it (the circles without a safety after the converged ones).
TEST_F(ScratchFileTest, CircleRecordsCarryTheNonConvergenceMark) {
  ASSERT_TRUE(openSlipCircleScratchFile());
  const struct {
    float eta;
    int notConverged;
  } written[] = {{0.6f, 1}, {1.4f, 0}, {0.3f, 1}};
  for (const auto& c : written) {
    circle(10, 20, 5, c.eta, 50, 25, 0, 0);
    SlipCircleWork.circleNotConverged = c.notConverged;
    writeSlipCircleRecord(1, 1, 1);
  }
  writeSlipCircleListEnd();
  writeSlipCircleMinimumRecord(1);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  SlipCircleFileRecord r{};
  for (const auto& c : written) {
    ASSERT_TRUE(readSlipCircleFileRecord(r));
    EXPECT_FLOAT_EQ(r.eta, c.eta);
    EXPECT_EQ(r.notConverged, c.notConverged) << c.eta;
  }
  ASSERT_TRUE(readSlipCircleFileRecord(r));
  EXPECT_EQ(r.tag, 0);
  EXPECT_EQ(r.notConverged, 0);
  // The least circle is the converged one, whatever the others' ratios.
  ASSERT_TRUE(readSlipCircleFileRecord(r));
  EXPECT_EQ(r.tag, 11);
  EXPECT_FLOAT_EQ(r.eta, 1.4f);
  EXPECT_EQ(r.notConverged, 0);
}

// A pass whose circles all failed to converge: its minimum record is marked.
TEST_F(ScratchFileTest, TheMinimumRecordOfAPassWithoutAConvergedCircleIsMarked) {
  ASSERT_TRUE(openSlipCircleScratchFile());
  circle(10, 20, 5, 2.0f, 50, 25, 0, 0);
  SlipCircleWork.circleNotConverged = 1;
  writeSlipCircleRecord(1, 1, 1);
  writeSlipCircleListEnd();
  writeSlipCircleMinimumRecord(1);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  SlipCircleFileRecord r{};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(readSlipCircleFileRecord(r));
  EXPECT_EQ(r.tag, 11);
  EXPECT_EQ(r.notConverged, 1);
}

// The golden layout of one phase with one pass: two circles, the end of the
// list, the minimum, the end block with a left wedge, the slice table.
TEST_F(ScratchFileTest, OnePhaseHasTheGoldenLayoutAndReadsBack) {
  ASSERT_TRUE(openSlipCircleScratchFile());
  circle(10, 20, 5, 1.75f, 50, 25, 0, 0);
  writeSlipCircleRecord(1, 1, 1);
  circle(11, 21, 6, 1.25f, 60, 48, 2, 0);
  writeSlipCircleRecord(1, 1, 1);
  writeSlipCircleListEnd();
  writeSlipCircleMinimumRecord(1);
  SlipCircleWorkRecord& w = SlipCircleWork;
  w.bodyLeftX = 6.5f;
  w.bodyRightX = 15.5f;
  w.leftWedgeCount = 2;
  w.leftWedgeA(1) = 6.5f;
  w.leftWedgeB(1) = 18.0f;
  w.leftWedgeA(2) = 5.0f;
  w.leftWedgeB(2) = 19.0f;
  writeSlipBodyEndBlock();
  w.sliceCount = 2;
  w.sliceWidth = 0.5f;
  for (int i = 1; i <= 4; ++i) {
    w.endWaterForces(i) = static_cast<float>(i);
    w.endWedgeForces(i) = static_cast<float>(10 * i);
  }
  for (int j = 1; j <= 2; ++j) {
    w.sliceWeight(j) = 100.0f * j;
    w.sliceFreeWaterWeight(j) = 1.0f * j;
    w.sliceBaseWaterForce(j) = 2.0f * j;
    w.sliceBaseAngle(j) = -0.1f * j;
    w.sliceHorizontalLoad(j) = 3.0f * j;
    w.sliceSurcharge(j) = 4.0f * j;
    w.sliceCentreX(j) = 10.0f + j;
    w.sliceCosAlpha(j) = 0.5f;
    w.sliceLever(j) = 6.0f;
  }
  writeSliceTable();

  const std::string s = bytes();
  // Record lengths in order: 4 circle records, the body range, the end kinds,
  // the wedge count, 2 wedge points, then the slice table.
  const int lengths[] = {36, 36, 36, 36, 8, 8, 4, 8, 8, 8, 8, 16, 16, 36, 36, 24};
  size_t at = 0;
  for (int len : lengths) {
    ASSERT_LE(at + 8 + len, s.size());
    EXPECT_EQ(le32(s, at), static_cast<uint32_t>(len));
    EXPECT_EQ(le32(s, at + 4 + len), static_cast<uint32_t>(len));
    at += 8 + len;
  }
  EXPECT_EQ(at, s.size());
  // First circle: tag 1, centre, radius, eta, 50/5 and 25/5, end code 0.
  EXPECT_EQ(le32(s, 4), 1u);
  EXPECT_FLOAT_EQ(f32(s, 8), 10.0f);
  EXPECT_FLOAT_EQ(f32(s, 20), 1.75f);
  EXPECT_FLOAT_EQ(f32(s, 24), 10.0f);
  EXPECT_FLOAT_EQ(f32(s, 28), 5.0f);
  // Both circles converged.
  EXPECT_EQ(le32(s, 36), 0u);
  EXPECT_EQ(le32(s, 44 + 36), 0u);
  // The end-of-list record is all zero bytes.
  EXPECT_EQ(s.substr(2 * 44 + 4, 36), std::string(36, '\0'));
  // The minimum record: tag 11, the second circle, end code 20, converged.
  EXPECT_EQ(le32(s, 3 * 44 + 4), 11u);
  EXPECT_EQ(le32(s, 3 * 44 + 32), 20u);
  EXPECT_EQ(le32(s, 3 * 44 + 36), 0u);

  ASSERT_TRUE(rewindSlipCircleScratchFile());
  SlipCircleFileRecord r{};
  int circles = 0;
  while (readSlipCircleFileRecord(r) && r.tag != 0) ++circles;
  EXPECT_EQ(circles, 2);
  ASSERT_TRUE(readSlipCircleFileRecord(r));
  EXPECT_EQ(r.tag, 11);
  EXPECT_FLOAT_EQ(r.eta, 1.25f);
  EXPECT_FLOAT_EQ(r.resistingForce, 10.0f);
  EXPECT_FLOAT_EQ(r.drivingForce, 8.0f);
  SlipBodyEndBlock b{};
  ASSERT_TRUE(readSlipBodyEndBlock(b));
  EXPECT_FLOAT_EQ(b.bodyRightX, 15.5f);
  EXPECT_EQ(b.leftCount, 2);
  EXPECT_FLOAT_EQ(b.leftY(2), 19.0f);
  EXPECT_EQ(b.rightCount, 0);
  SliceTable t{};
  ASSERT_TRUE(readSliceTable(t));
  EXPECT_EQ(t.sliceCount, 2);
  EXPECT_FLOAT_EQ(t.sliceWidth, 0.5f);
  EXPECT_FLOAT_EQ(t.endWedgeForces(4), 40.0f);
  EXPECT_FLOAT_EQ(t.slice(2, 1), 200.0f);
  EXPECT_FLOAT_EQ(t.slice(2, 3), 0.0f);
  EXPECT_FLOAT_EQ(t.slice(2, 8), 12.0f);
  EXPECT_FLOAT_EQ(t.slice(2, 9), 21.0f - 3.0f);  // yc - cos * lever
  EXPECT_FLOAT_EQ(t.summary(3), 6.0f);
  EXPECT_FALSE(readSlipCircleFileRecord(r));  // the file ends here
}

TEST_F(ScratchFileTest, EachInstanceHasItsOwnFileInTheDataFolderRemovedAtClose) {
  ASSERT_TRUE(openSlipCircleScratchFile());
  const std::string path = slipCircleScratchFilePath();
  EXPECT_EQ(path.rfind(folders::machineDataDir(), 0), 0u);
  EXPECT_NE(path.find("lmva-"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(path));
  // A second run of the same instance starts the file empty again.
  circle(1, 2, 3, 1.0f, 1, 1, 0, 0);
  writeSlipCircleRecord(1, 1, 1);
  ASSERT_TRUE(openSlipCircleScratchFile());
  EXPECT_EQ(slipCircleScratchFilePath(), path);
  EXPECT_EQ(bytes().size(), 0u);
  closeSlipCircleScratchFile();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(slipCircleScratchFileIsOpen());
}

TEST_F(ScratchFileTest, AFolderThatCannotHoldTheFileIsAClearError) {
  const std::string old = std::getenv("LOMAVERA_DATA_DIR") ? std::getenv("LOMAVERA_DATA_DIR") : "";
  // A plain file where the folder should be: nothing can be created in it.
  const std::string blocker = testenv::tempPath("not-a-folder");
  ASSERT_TRUE(testenv::writeFile(blocker, "x"));
  setenv("LOMAVERA_DATA_DIR", blocker.c_str(), 1);
  EXPECT_FALSE(openSlipCircleScratchFile());
  setenv("LOMAVERA_DATA_DIR", old.c_str(), 1);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(MessageLog.messageNumbers(1), kScratchFileMessage);
  EXPECT_FALSE(slipCircleScratchFileIsOpen());
  // Writing without an open file writes nothing and does not crash.
  writeSlipCircleListEnd();
  SlipCircleFileRecord r{};
  EXPECT_FALSE(rewindSlipCircleScratchFile());
  EXPECT_FALSE(readSlipCircleFileRecord(r));
}

}  // namespace
