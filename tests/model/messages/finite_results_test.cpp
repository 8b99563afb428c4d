// The guard for results that are not numbers: finite values pass untouched;
// a NaN or an infinity anywhere records message 4632 with the kind of result
// and leaves the error state, so the caller stops.
#include "model/messages/finite_results.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "kit/gui/boxes.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "support/zero_records.h"

namespace {

class FiniteResults : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    ProgramControl.unitTable.outputMode = kOutputRecording;
    resetShownMessages();
    resetMessageLog();
  }
  void TearDown() override { gui::setBoxHandler({}); }
};

TEST_F(FiniteResults, NonNumbersAnywhereAreAnError) {
  const float finite[] = {0.0f, -1.5f, 1e30f, std::numeric_limits<float>::denorm_min()};
  EXPECT_TRUE(LMV_REQUIRE_FINITE(finite, 4, kFiniteWallBase, "finite"));
  EXPECT_EQ(MessageLog.messageCount, 0);
  EXPECT_EQ(ProgramControl.programState, kStateOk);

  const float bad[][3] = {{1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()},
                          {std::numeric_limits<float>::infinity(), 2.0f, 3.0f},
                          {1.0f, -std::numeric_limits<float>::infinity(), 3.0f}};
  int kind = kFiniteWallBase;
  for (const auto& values : bad) {
    resetShownMessages();
    resetMessageLog();
    EXPECT_FALSE(LMV_REQUIRE_FINITE(values, 3, kind, "bad"));
    ASSERT_EQ(MessageLog.messageCount, 1);
    EXPECT_EQ(MessageLog.messageNumbers(1), kNonFiniteResultMessage);  // an error
    EXPECT_EQ(MessageLog.messageInts(1), kind);
    EXPECT_EQ(ProgramControl.programState, kStateError);
    ++kind;
  }
  // Only the values counted are looked at.
  resetMessageLog();
  EXPECT_TRUE(LMV_REQUIRE_FINITE(bad[0], 2, kFiniteSettlement, "first two"));
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

// The place in the program where a value was not finite goes to standard
// error only for a developer who asks for it (LMV_DIAGNOSTICS); a user sees
// message 4632 alone. (Every checked build, the shipped one too, named
// "src/wall/situation_driver.cpp:558: ..." on standard error.)
TEST_F(FiniteResults, TheSourcePlaceIsNamedOnlyWhenAsked) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN()};
  struct Case {
    const char* value;  // of LMV_DIAGNOSTICS; nullptr: not set
    bool named;
  } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
    if (c.value == nullptr)
      unsetenv(kDiagnosticsVariable);
    else
      setenv(kDiagnosticsVariable, c.value, 1);
    resetShownMessages();
    resetMessageLog();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LMV_REQUIRE_FINITE(bad, 1, kFiniteWallBase, "a value"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("finite_results_test.cpp:") != std::string::npos, c.named) << err;
    EXPECT_EQ(MessageLog.messageNumbers(1), kNonFiniteResultMessage);
  }
  unsetenv(kDiagnosticsVariable);
}

TEST_F(FiniteResults, CatalogueHoldsTheMessageAsAnError) {
  MessageEntry entry;
  ASSERT_EQ(readMessageCatalogueEntry(messageCataloguePath(), kNonFiniteResultMessage, entry), CatalogueLookup::Found);
  EXPECT_EQ(entry.kind, MessageKind::Error);
}

}  // namespace
