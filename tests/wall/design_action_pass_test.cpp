// The wall check's pass of the design actions runs between the two calls of
// a situation and must leave nothing of its own for the call with the
// variable loads that follows: every record of the wall check's frame (the
// registry's wall phase: the task's records and the wall check's own)
// stands after the pass as before it, byte for byte, and only
// DesignActionPass holds what it found.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/records/frame_registry.h"
#include "model/records/records.h"
#include "wall/design_action_pass.h"
#include "wall/partial_safety.h"
#include "wall/situation_driver.h"
#include "wall/wall_frame.h"
#include "wall_check_env.h"

namespace {

using walltest::WallCheckEndToEnd;

// The bytes of every record of the wall check's frame.
std::vector<std::vector<unsigned char>> wallFrameRecordBytes() {
  const FramePhase& phase = wallFramePhase();
  std::vector<std::vector<unsigned char>> bytes;
  for (int i = 0; i < phase.recordCount; ++i) {
    const FrameRecord& r = phase.records[i];
    const auto* at = static_cast<const unsigned char*>(r.at);
    bytes.emplace_back(at, at + r.layout->bytes);
  }
  return bytes;
}

TEST_F(WallCheckEndToEnd, TheDesignActionPassLeavesTheWallFrameRecordsAsItFoundThem) {
  read("schichten-grundwasser-lasten.lmv");
  CalcOptions.bearingMethod = 6;  // DIN 1054: the variable loads weigh gamma_Q / gamma_G = 1.5 / 1.35
  ASSERT_NE(variableLoadWeight(), 1.0f) << "the sample's method weights its variable loads alike";
  for (int situation = 1; situation <= 3; ++situation) {
    SCOPED_TRACE(situation);
    setPartialSafetyFactors(kFactorReset, kFactorModeWorking);
    ProgramControl.programState = kStateOk;
    checkWallForSituation(situation, 0, 0);
    ASSERT_NE(ProgramControl.programState, kStateError);
    const auto before = wallFrameRecordBytes();
    runDesignActionPass(situation, 0);
    ASSERT_NE(ProgramControl.programState, kStateError);
    EXPECT_EQ(DesignActionPass.situation[situation].ownPass, 1);
    const auto after = wallFrameRecordBytes();
    const FramePhase& phase = wallFramePhase();
    for (int i = 0; i < phase.recordCount; ++i) {
      const FrameRecord& r = phase.records[i];
      const std::vector<unsigned char>& b = before[static_cast<size_t>(i)];
      const std::vector<unsigned char>& a = after[static_cast<size_t>(i)];
      for (size_t k = 0; k < b.size(); ++k) {
        if (a[k] == b[k]) continue;
        ADD_FAILURE() << "the pass changed " << fieldNameAt(r, static_cast<const unsigned char*>(r.at) + k);
        break;
      }
    }
  }
}

}  // namespace
