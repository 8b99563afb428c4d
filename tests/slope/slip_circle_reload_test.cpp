// Reading the scratch file back: a list read before is passed over from
// its end as the first read found it (the circles are not read again), and
// that place holds only for the file as it was: a new run's file is read
// anew.
#include <gtest/gtest.h>

#include "search_test_env.h"
#include "slope/records/slip_circle_read_back.h"
#include "slope/slip_circle_reload.h"

namespace {

using searchtest::SearchTest;

struct ListEnd {
  SlipCircleFileRecord minimum;
  float bodyLeftX, bodyRightX;
};

ListEnd readListEnd() {
  EXPECT_TRUE(reloadSlipCircleData(kBeforeSlicesOfWall));
  const SlipCircleReadBackRecord& R = SlipCircleReadBack;
  return {R.listBMinimum, R.ends.bodyLeftX, R.ends.bodyRightX};
}

void expectSame(const ListEnd& a, const ListEnd& b) {
  EXPECT_EQ(a.minimum.tag, b.minimum.tag);
  EXPECT_EQ(a.minimum.centreX, b.minimum.centreX);
  EXPECT_EQ(a.minimum.centreY, b.minimum.centreY);
  EXPECT_EQ(a.minimum.radius, b.minimum.radius);
  EXPECT_EQ(a.minimum.eta, b.minimum.eta);
  EXPECT_EQ(a.bodyLeftX, b.bodyLeftX);
  EXPECT_EQ(a.bodyRightX, b.bodyRightX);
}

TEST_F(SearchTest, AListReadBeforeIsPassedOverFromItsEnd) {
  acadsSlope();
  acadsGrid(9, 9);
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  const ListEnd first = readListEnd();  // record by record
  ASSERT_EQ(SlipCircleReadBack.listEndKnown(1, 2), 1);
  EXPECT_EQ(first.minimum.eta, SlipCircleWork.etaMin);
  const ListEnd again = readListEnd();  // from the list's end
  expectSame(first, again);
  ASSERT_TRUE(readSlipCircleSlices());
  EXPECT_EQ(SlipCircleReadBack.slices.centreX, first.minimum.centreX);
  EXPECT_EQ(SlipCircleReadBack.damaged, 0);

  // A new run writes a new file (a stronger soil on a coarser grid:
  // another least circle, another count of circles): the place of the old
  // list's end no longer holds.
  ASSERT_TRUE(openSlipCircleScratchFile());
  SlipCircleWork.etaMin = 1e11f;
  setLayer(1, {{20.0f, 0.0f}, {70.0f, 0.0f}}, 20.0f, 10.0f, 10.0f, 19.6f);
  prepare();
  acadsGrid(4, 4);
  runSlopeStabilityPhase(1, 0);
  ASSERT_LE(ProgramControl.programState, 0);
  const ListEnd other = readListEnd();
  EXPECT_EQ(other.minimum.eta, SlipCircleWork.etaMin);
  EXPECT_NE(other.minimum.eta, first.minimum.eta);
  EXPECT_EQ(SlipCircleReadBack.damaged, 0);
}

}  // namespace
