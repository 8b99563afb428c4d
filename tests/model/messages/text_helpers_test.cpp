/*
 * Tests two message helpers: containsSubstring, which tries only start positions that leave a
 * character after the word, and markFailedCheckLine, which writes the bytes 1 and 2 into a
 * fixed-width line. The fixture clears every record and writes a message file with entries 21 and
 * 99 into a fresh folder. It points the install root at that folder and captures each box's
 * caption instead of showing it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/gui/boxes.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "support/test_env.h"

namespace {

TEST(ContainsSubstring, TriesPositionsOneToTMinusW) {
  struct Case {
    std::string text;
    std::string word;
    bool expected;
  };
  // With T = 10 and W = 7, "  Warnung " puts the word at 1-based position 3 = T - W, and it is
  // found; one more leading space moves it to 4, and it is missed. A text as long as the word has
  // no position to try.
  const Case cases[] = {
      {"Warnung   ", "Warnung", true},
      {"  Warnung ", "Warnung", true},  // last tried position T - W = 3
      {"   Warnung", "Warnung", false},  // at T - W + 1: not tried
      {"Warnung", "Warnung", false},     // a text no longer than the word
      {"Warn", "Warnung", false},
      {"xFehler und Warnung ", "Fehler", true},
      {"warnung   ", "Warnung", false},  // case matters
      {std::string("Fehler") + std::string(249, ' '), "Fehler", true},
  };
  for (const Case& c : cases) EXPECT_EQ(containsSubstring(c.text, c.word), c.expected) << '"' << c.text << '"';
}

class FailedCheckLine : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    root_ = testenv::freshTestFolder("failroot");
    std::filesystem::create_directories(root_ + "90");
    ASSERT_TRUE(testenv::writeFile(root_ + "90/HskError.txt",
                                   "[0021]\nWarnung\nNachweis\nNicht erfuellt.\n[0099]\nFehler\nF\nT\n[9999]\n"));
    InstallFolders.progRoot = root_;
    ShownMessages.displayOn = 1;
    // Each box arrives here only as its caption and gets the default answer, so no dialog waits
    // for input.
    gui::setBoxHandler([this](const gui::BoxRequest& r) {
      captions_.push_back(r.caption);
      return gui::defaultAnswer(r);
    });
  }
  void TearDown() override {
    // The empty handler drops the lambda, which holds this and would otherwise outlive captions_.
    gui::setBoxHandler({});
    testenv::removeTestFolder(root_);
  }
  std::string root_;
  std::vector<std::string> captions_;
};

TEST_F(FailedCheckLine, MarksTheLineRecords21WithoutBoxAndLeavesStateZero) {
  ProgramControl.unitTable.outputMode = 0;  // interactive
  reportMessage(99);                        // an error earlier in the run
  ASSERT_EQ(ProgramControl.programState, 1);
  // Boxes raised by message 99 are discarded, so the check below sees only those from the marking.
  captions_.clear();

  FixedText<80> line;
  line = "Sicherheit gegen Gleiten";
  markFailedCheckLine(line, 67);
  EXPECT_EQ(line.at(67), '\x01');
  EXPECT_EQ(line.at(68), '\x02');
  EXPECT_EQ(line.at(66), ' ');
  EXPECT_TRUE(captions_.empty());
  ASSERT_EQ(MessageLog.messageCount, 2);
  EXPECT_EQ(MessageLog.messageNumbers(2), -21);
  EXPECT_EQ(ProgramControl.programState, 0);
  EXPECT_EQ(ProgramControl.unitTable.outputMode, 0);

  // A second failed check of the run records nothing more.
  FixedText<80> other;
  other.blank();
  markFailedCheckLine(other, 1);
  EXPECT_EQ(other.at(1), '\x01');
  EXPECT_EQ(other.at(2), '\x02');
  EXPECT_EQ(MessageLog.messageCount, 2);
  EXPECT_EQ(ProgramControl.programState, 0);
}

TEST_F(FailedCheckLine, PositionAtTheEndOfTheLineStaysInside) {
  ProgramControl.unitTable.outputMode = 2;
  FixedText<80> line;
  line.blank();
  markFailedCheckLine(line, 80);  // the byte 2 would lie beyond the line
  EXPECT_EQ(line.at(80), '\x01');
  EXPECT_EQ(line.at(79), ' ');
  EXPECT_EQ(ProgramControl.unitTable.outputMode, 2);
}

}  // namespace
