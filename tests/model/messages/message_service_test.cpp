#include "model/messages/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "support/test_env.h"

namespace {

// A small catalogue of our own for the service's rules; the program's real
// catalogue is checked in catalogue_coverage_test.cpp.
const char* const kCatalogue =
    "Lines before the first entry are ignored.\n"
    "[0021]\n"
    "Warnung\n"
    "Nachweis nicht erfuellt\n"
    "Ein Nachweis ist nicht erfuellt.\n"
    "[0100]\n"
    "Fehler\n"
    "Fehlertitel\n"
    "Zeile A\n"
    "\n"
    "B   \n"
    "[0101]\n"
    "Warnung\n"
    "Warntitel\n"
    "Punkt $(I3) liegt falsch\n"
    "[0102]\n"
    "Warnung und Fehler\n"
    "Beides\n"
    "Text\n"
    "[0103]\n"
    "Hinweis\n"
    "Still\n"
    "Text\n"
    "[0104]\n"
    "Fehler\n"
    "Wertfehler\n"
    "Wert $(F6.2) m\n"
    "Punkt $(I3) bei x = $(F5.1)\n"
    "[0105]\n"
    "Warnung\n"
    "Realwarnung\n"
    "Laenge $(F6.2) m\n"
    "[0100]\n"
    "Warnung\n"
    "Zweiter Eintrag derselben Nummer zaehlt nicht\n"
    "[9999]\n";

struct Box {
  gui::BoxKind kind;
  std::string caption;
  std::string text;
};

// What the commands do when they begin a run.
void resetRun(int displayOn) {
  resetShownMessages(displayOn);
  resetMessageLog();
}

class MessageService : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    root_ = testenv::freshTestFolder("msgroot");
    std::filesystem::create_directories(root_ + "90");
    ASSERT_TRUE(testenv::writeFile(root_ + "90/HskError.txt", kCatalogue));
    InstallFolders.progRoot = root_;
    resetRun(1);
    gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes_.push_back({r.kind, r.caption, r.text});
      return gui::defaultAnswer(r);
    });
  }
  void TearDown() override {
    gui::setBoxHandler({});
    testenv::removeTestFolder(root_);
  }

  std::string root_;
  std::vector<Box> boxes_;
};

TEST_F(MessageService, ErrorInInteractiveModeShowsErrorBoxAndRecordsPositive) {
  reportMessage(100);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, gui::BoxKind::Error);
  EXPECT_EQ(boxes_[0].caption, "Fehlertitel");
  // Lines cut to their used length, each closed by "|"; a blank line adds "|".
  EXPECT_EQ(boxes_[0].text, "Zeile A||B|");
  ASSERT_EQ(MessageLog.messageCount, 1);
  EXPECT_EQ(MessageLog.messageNumbers(1), 100);
  EXPECT_EQ(MessageLog.messageValueKinds(1), 0);
  EXPECT_EQ(ProgramControl.programState, 1);
}

TEST_F(MessageService, SameNumberOncePerRunUntilReset) {
  reportMessage(100);
  reportMessage(100);
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(MessageLog.messageCount, 1);
  resetRun(1);
  reportMessage(100);
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(MessageLog.messageCount, 1);
}

TEST_F(MessageService, IntegerEntryPointKeysOnNumberAndValue) {
  reportMessageInt(101, 5);
  reportMessageInt(101, 7);
  reportMessageInt(101, 5);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].text, "Punkt  5    liegt falsch|");
  EXPECT_EQ(boxes_[1].text, "Punkt  7    liegt falsch|");
  // The plain entry point finds the number whatever integer it was met with.
  reportMessage(101);
  EXPECT_EQ(boxes_.size(), 2u);
  ASSERT_EQ(MessageLog.messageCount, 2);
  EXPECT_EQ(MessageLog.messageNumbers(1), -101);
  EXPECT_EQ(MessageLog.messageValueKinds(1), 1);
  EXPECT_EQ(MessageLog.messageInts(2), 7);
  EXPECT_EQ(ShownMessages.shownCount, 2);
  EXPECT_EQ(ShownMessages.shownInts(2), 7);
}

TEST_F(MessageService, WarningInCalculationModeIsRecordedNegativeWithoutBox) {
  ProgramControl.unitTable.outputMode = 2;
  reportMessageInt(101, 3);
  reportMessage(100);
  EXPECT_TRUE(boxes_.empty());
  ASSERT_EQ(MessageLog.messageCount, 2);
  EXPECT_EQ(MessageLog.messageNumbers(1), -101);
  EXPECT_EQ(MessageLog.messageNumbers(2), 100);
  EXPECT_EQ(ProgramControl.programState, 1);
}

TEST_F(MessageService, WarningBoxesAndTheRealEntryPoint) {
  reportMessage(102);  // kind line with both words: a warning
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, gui::BoxKind::Info);
  EXPECT_EQ(MessageLog.messageNumbers(1), -102);
  EXPECT_EQ(ProgramControl.programState, -1);

  reportMessageReal(105, 2.5f);  // a warning through reportMessageReal gets no box
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(MessageLog.messageNumbers(2), -105);
  EXPECT_EQ(MessageLog.messageValueKinds(2), 2);
  EXPECT_FLOAT_EQ(MessageValues.messageReals(2), 2.5f);

  ShownMessages.warningBoxesOff = 1;
  reportMessageInt(101, 1);
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(MessageLog.messageCount, 3);
}

TEST_F(MessageService, NoteIsNeitherShownNorRecorded) {
  reportMessage(103);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(MessageLog.messageCount, 0);
  EXPECT_EQ(ProgramControl.programState, 0);
  EXPECT_EQ(ShownMessages.shownCount, 1);
}

TEST_F(MessageService, DisplayOffOnlyEntersTheShownList) {
  resetRun(0);
  std::filesystem::remove(root_ + "90/HskError.txt");  // not even read
  reportMessage(100);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(MessageLog.messageCount, 0);
  EXPECT_EQ(ShownMessages.shownCount, 1);
  EXPECT_EQ(ShownMessages.shownNumbers(1), 100);
}

TEST_F(MessageService, IntRealAndRealValuesAreRecorded) {
  ProgramControl.unitTable.outputMode = 2;
  reportMessageIntReal(104, 3, 1.25f);
  ASSERT_EQ(MessageLog.messageCount, 1);
  EXPECT_EQ(MessageLog.messageNumbers(1), 104);
  EXPECT_EQ(MessageLog.messageValueKinds(1), 3);
  EXPECT_EQ(MessageLog.messageInts(1), 3);
  EXPECT_FLOAT_EQ(MessageValues.messageReals(1), 1.25f);
  EXPECT_EQ(ShownMessages.shownInts(1), 0);  // only reportMessageInt enters its value
  // The shown list holds the number alone: the plain entry point finds it;
  // reportMessageInt looks for the number with its integer and does not.
  reportMessage(104);
  EXPECT_EQ(MessageLog.messageCount, 1);
  reportMessageInt(104, 0);
  EXPECT_EQ(MessageLog.messageCount, 1);
}

TEST_F(MessageService, IntRealFillsIntegerFirstThenRealInEachLine) {
  reportMessageIntReal(104, 7, 2.5f);
  ASSERT_EQ(boxes_.size(), 1u);
  // Line 1 starts again with the integer (written as F6.2); line 2 takes
  // the integer first and the real second.
  EXPECT_EQ(boxes_[0].text, "Wert  7.00   m|Punkt  7    bei x =  2.5   |");
}

TEST_F(MessageService, HundredAndFirstDistinctNumberBringsTheBoxEachTime) {
  ProgramControl.unitTable.outputMode = 2;
  for (int n = 1000; n < 1100; ++n) reportMessage(n);  // unknown numbers: a box each
  EXPECT_EQ(ShownMessages.shownCount, 100);
  boxes_.clear();
  reportMessage(100);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, "Fehlermeldung, Hinweise");
  EXPECT_EQ(boxes_[0].text, "Es treten mehr als 100 Fehler auf.");
  EXPECT_EQ(MessageLog.messageCount, 1);  // the message itself is still handled
  EXPECT_EQ(ShownMessages.shownCount, 100);
  reportMessage(100);  // not entered, so it comes again
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(MessageLog.messageCount, 2);
  reportMessage(102);
  EXPECT_EQ(boxes_.size(), 3u);
  EXPECT_EQ(boxes_[2].text, "Es treten mehr als 100 Fehler auf.");
}

// The message's kind is unknown without its entry: the state word stops the
// run as an error does, and the box names the catalogue.
TEST_F(MessageService, UnknownNumberGivesBoxOnceAndStopsTheRun) {
  ProgramControl.programState = -1;
  reportMessage(42);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, gui::BoxKind::Error);
  EXPECT_EQ(boxes_[0].caption, "Fehler in Fehlerdatei");
  EXPECT_EQ(boxes_[0].text.rfind("Unbekannte Fehlernummer. (0042) Die Meldungsdatei ", 0), 0u) << boxes_[0].text;
  EXPECT_NE(boxes_[0].text.find("HskError.txt enth\xe4lt keinen Eintrag mit dieser Nummer."), std::string::npos);
  EXPECT_EQ(MessageLog.messageCount, 0);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  reportMessage(42);
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(MessageService, MissingCatalogueStopsTheCalculationButNotTheProgram) {
  std::filesystem::remove(root_ + "90/HskError.txt");
  gui::setExitHandler([](int) { throw std::runtime_error("exit"); });
  ProgramControl.unitTable.outputMode = 2;
  EXPECT_NO_THROW(reportMessage(100));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, gui::BoxKind::Info);
  EXPECT_EQ(boxes_[0].caption, "Fehler mit Datei");
  EXPECT_EQ(boxes_[0].text,
            "Die Datei  " + root_ + "90/HskError.txt kann nicht gelesen werden oder ist nicht vorhanden");
  EXPECT_EQ(ProgramControl.programState, 1);
  EXPECT_EQ(MessageLog.messageCount, 0);
  // Further numbers of the same run stop too, without another box.
  ProgramControl.programState = 0;
  EXPECT_NO_THROW(reportMessage(101));
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(ProgramControl.programState, 1);
  // A new run reports it again.
  resetRun(1);
  reportMessage(102);
  EXPECT_EQ(boxes_.size(), 2u);
  // At start-up the program ends.
  EXPECT_THROW(requireMessageCatalogue(), std::runtime_error);
  EXPECT_EQ(boxes_.size(), 3u);
  gui::setExitHandler({});
}

TEST_F(MessageService, StartUpCheckPassesWithTheCatalogue) { EXPECT_TRUE(requireMessageCatalogue()); }

TEST_F(MessageService, FirstEntryOfANumberCounts) {
  ProgramControl.unitTable.outputMode = 2;
  reportMessage(100);
  EXPECT_EQ(MessageLog.messageNumbers(1), 100);  // the later "[0100]" warning is not used
}

TEST(RecordMessage, StateWordSequence) {
  zeroAllRecordsForTest();
  int state = 0;
  recordMessage(state, -5, 0, 0, 0.0f);
  EXPECT_EQ(state, -1);
  recordMessage(state, -6, 1, 4, 0.0f);
  EXPECT_EQ(state, -1);
  recordMessage(state, 7, 0, 0, 0.0f);
  EXPECT_EQ(state, 1);
  state = 0;  // a caller clears it; a later warning still sees the error of the run
  recordMessage(state, -8, 2, 0, 1.5f);
  EXPECT_EQ(state, 1);
  ASSERT_EQ(MessageLog.messageCount, 4);
  EXPECT_EQ(MessageLog.messageNumbers(4), -8);
  EXPECT_EQ(MessageLog.messageValueKinds(4), 2);
  EXPECT_FLOAT_EQ(MessageValues.messageReals(4), 1.5f);
  EXPECT_EQ(MessageLog.messageInts(2), 4);
}

TEST(RecordMessage, HundredAndFirstIsCountedNotStoredAndSetsError) {
  zeroAllRecordsForTest();
  int state = 0;
  for (int k = 1; k <= 100; ++k) recordMessage(state, -k, 0, 0, 0.0f);
  EXPECT_EQ(state, -1);
  EXPECT_EQ(MessageLog.messageNumbers(100), -100);
  recordMessage(state, -101, 0, 0, 0.0f);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(MessageLog.messageCount, 101);
  EXPECT_EQ(MessageLog.messageNumbers(100), -100);
  state = 0;
  recordMessage(state, -102, 0, 0, 0.0f);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(MessageLog.messageCount, 102);
}

// ---- placeholders ----------------------------------------------------------

std::string fill(const std::string& text, int kind, int i, float r) {
  FixedText<255> line;
  line = text;
  const int used = line.trimmedLength();
  substituteMessagePlaceholders(line, used, kind, i, r);
  return std::string(line.view().substr(0, static_cast<size_t>(used)));
}

TEST(Placeholders, ValueKindsAndOverflow) {
  struct Case {
    const char* text;
    int kind;
    int i;
    float r;
    const char* expected;
  };
  const Case cases[] = {
      {"Wert $(F6.2) m", 2, 0, 1.5f, "Wert  1.50   m"},
      {"a $(I3) b $(F5.1) c", 3, 7, 2.5f, "a  7    b  2.5    c"},
      {"$(I3) und $(I3)", 1, 12, 0.0f, " 12   und  12  "},
      {"$(F5.1) und $(F5.1)", 2, 0, -3.25f, " -3.2   und  -3.2  "},
      // Kind 3: only the first placeholder of a line takes the integer.
      {"$(I2) $(I2) $(I2)", 3, 4, 9.0f, " 4     9     9   "},
      // Too wide for its field: asterisks.
      {"Nr. $(I2) x", 1, 12345, 0.0f, "Nr.  **   x"},
      {"L = $(F5.2) m", 2, 0, 1000.0f, "L =  *****  m"},
      // A real that no integer field can show, or that is not finite: the
      // field's width in asterisks, as a value too wide for it.
      {"Nr. $(I2) x", 2, 0, 1.0e30f, "Nr.  **   x"},
      {"Nr. $(I2) x", 2, 0, -3.0e9f, "Nr.  **   x"},
      {"Nr. $(I2) x", 2, 0, std::numeric_limits<float>::quiet_NaN(), "Nr.  **   x"},
      {"L = $(F5.2) m", 2, 0, std::numeric_limits<float>::quiet_NaN(), "L =  *****  m"},
      {"L = $(F5.2) m", 2, 0, -std::numeric_limits<float>::infinity(), "L =  *****  m"},
      {"Nr. $(I19) x", 2, 0, 1.0e30f, "Nr.  *******"},  // 10 asterisks, cut at the used length
      // A value longer than its placeholder overwrites the text behind it.
      {"$(I1)abcdef", 1, 123456, 0.0f, " *   abcdef"},
      {"x$(I1)abc", 1, 5, 0.0f, "x 5   abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(fill(c.text, c.kind, c.i, c.r), c.expected) << c.text;
}

TEST(Placeholders, LongValueOverwritesFollowingTextAndIsCutAtTheUsedLength) {
  FixedText<255> line;
  line = "n=$(I9)abc";
  substituteMessagePlaceholders(line, 10, 1, 123456789, 0.0f);
  EXPECT_EQ(line.sub(1, 12), "n= 123456789");
  line = "n=$(I9)";
  substituteMessagePlaceholders(line, 7, 1, 123456789, 0.0f);
  // Value characters beyond the used length are written but lie outside it.
  EXPECT_EQ(line.sub(1, 7), "n= 1234");
  EXPECT_EQ(line.sub(8, 12), "56789");
}

TEST(Placeholders, FormatCutAtTheUsedLengthIsNotApplied) {
  // No ")" within the used length: the rest of the line is the format,
  // which cannot be applied.
  EXPECT_EQ(fill("Wert $(F6.2", 2, 0, 1.0f), "Wert  *    ");
}

}  // namespace

// Opening or computing a task starts a new run: a number met before is shown
// and recorded again; the record list and the state word start empty. After
// a new task (display off) numbers are only entered in the shown list.
TEST_F(MessageService, ResetsStartANewRun) {
  ProgramControl.unitTable.outputMode = kOutputRecording;
  reportMessage(100);
  ASSERT_EQ(MessageLog.messageCount, 1);
  ASSERT_EQ(ProgramControl.programState, kStateError);

  resetMessageLog();
  EXPECT_EQ(MessageLog.messageCount, 0);
  EXPECT_EQ(MessageLog.messageNumbers(1), 0);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  reportMessage(100);  // still in the shown list: silent
  EXPECT_EQ(MessageLog.messageCount, 0);

  resetShownMessages(0);
  EXPECT_EQ(ShownMessages.shownCount, 0);
  reportMessage(100);
  EXPECT_EQ(ShownMessages.shownCount, 1);
  EXPECT_EQ(MessageLog.messageCount, 0);

  resetShownMessages();
  EXPECT_EQ(ShownMessages.displayOn, 1);
  EXPECT_EQ(ShownMessages.shownNumbers(1), 0);
  reportMessage(100);
  ASSERT_EQ(MessageLog.messageCount, 1);
  EXPECT_EQ(MessageLog.messageNumbers(1), 100);
}
