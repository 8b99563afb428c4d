// The message chapters at the end of a report: each recorded message once,
// warnings before errors, the program state from what was written, the
// catalogue text with its values, and a missing catalogue that does not end
// the program.
#include <string>
#include <vector>

#include "model/messages/messages.h"
#include "report/finish_report.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"

namespace {

using reporttest::ReportTest;

class FinishReport : public ReportTest {
 protected:
  void record(int signedNumber, int intValue, int kind = kMessageInt, float real = 0) {
    const int i = ++MessageLog.messageCount;
    MessageLog.messageNumbers[i] = signedNumber;
    MessageLog.messageInts[i] = intValue;
    MessageLog.messageValueKinds[i] = kind;
    MessageValues.messageReals[i] = real;
  }
  // How often `line` stands in the report (the words that keep a block's
  // first lines together left aside: this test reads the messages).
  int count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : report)
      if (reporttest::withoutBlockKeeping(l) == line) ++n;
    return n;
  }
  // Where `line` stands first in the report, read as count() does.
  long at(const std::string& line) const {
    for (size_t i = 0; i < report.size(); ++i)
      if (reporttest::withoutBlockKeeping(report[i]) == line) return static_cast<long>(i);
    return static_cast<long>(report.size());
  }
  static std::string bold(const std::string& title) { return "\\par {\\f2\\fs22 {\\b " + title + "}}"; }
};

TEST_F(FinishReport, EachMessageOnceWithItsValue) {
  record(-2, 1);
  record(-2, 2);
  record(-2, 1);
  open();
  finishReport(0, 5, 4);
  closeAndRead();
  EXPECT_EQ(count(bold("Schichtgrenze")), 2);
  EXPECT_EQ(count("\\par {\\f2\\fs22 Die Schichtgrenze Nr. 1    hat weniger als 2 oder mehr als 30 Punkte.}"), 1);
  EXPECT_EQ(count("\\par {\\f2\\fs22 Die Schichtgrenze Nr. 2    hat weniger als 2 oder mehr als 30 Punkte.}"), 1);
  EXPECT_EQ(MessageLog.messageNumbers[3], 0);
  EXPECT_EQ(MessageLog.messageNumbers[2], -2);
  // Value 1 before value 2, as first raised.
  const long first = at("\\par {\\f2\\fs22 Die Schichtgrenze Nr. 1    hat weniger als 2 oder mehr als 30 Punkte.}");
  const long second = at("\\par {\\f2\\fs22 Die Schichtgrenze Nr. 2    hat weniger als 2 oder mehr als 30 Punkte.}");
  EXPECT_LT(first, second);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(ShownMessages.displayOn, 1);
}

TEST_F(FinishReport, WarningsChapterThenErrorsChapter) {
  record(1026, 0, kMessageReal, 2.5f);
  record(-1026, 0, kMessageReal, 2.5f);
  ProgramControl.programState = kStateWarnings;
  open();
  finishReport(0, 5, 4);
  closeAndRead();
  const auto at = [&](const std::string& line) { return std::find(report.begin(), report.end(), line) - report.begin(); };
  const auto warnings = at("{\\keepn\\b\\f1\\fs28\\uldb\\cf2Hinweise und Warnungen\\par }");
  const auto errors = at("{\\keepn\\b\\f1\\fs28\\uldb\\cf2Fehler\\par }");
  EXPECT_LT(warnings, errors);
  EXPECT_LT(errors, static_cast<long>(report.size()));
  EXPECT_EQ(count("\\par {\\f2\\fs22 Der Bruchk\\'f6rper tritt innerhalb der L\\'e4nge 2,50   m nicht}"), 2);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  // An empty paragraph before each chapter.
  EXPECT_EQ(report[warnings - 2], "{\\f2\\fs22  \\par}");
}

TEST_F(FinishReport, OnlyWarningsLeaveTheStateAtZero) {
  record(-21, 0, kMessageNoValue);
  ProgramControl.programState = kStateWarnings;
  open();
  finishReport(0, 5, 4);
  closeAndRead();
  EXPECT_EQ(count(bold("Nachweis nicht erf\\'fcllt")), 1);
  EXPECT_EQ(count("{\\keepn\\b\\f1\\fs28\\uldb\\cf2Fehler\\par }"), 0);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

TEST_F(FinishReport, NoMessagesWriteNothingAndKeepTheState) {
  ProgramControl.programState = kStateWarnings;
  ShownMessages.displayOn = 0;
  ShownMessages.shownCount = 3;
  open();
  finishReport(0, 5, 4);
  closeAndRead();
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(ProgramControl.programState, kStateWarnings);
  EXPECT_EQ(ShownMessages.displayOn, 1);
  EXPECT_EQ(ShownMessages.shownCount, 0);
}

TEST_F(FinishReport, MissingCatalogueAndMissingNumber) {
  open();
  writeMessageTextToReport(9998, kMessageNoValue, 0, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Fehler in Fehlerdatei");
  EXPECT_EQ(ProgramControl.programState, kStateOk);

  InstallFolders.progRoot = testenv::tempPath("kein-programm/");
  writeMessageTextToReport(21, kMessageNoValue, 0, 0);
  InstallFolders.progRoot.blank();
  closeAndRead();
  EXPECT_TRUE(report.empty());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].caption, "Fehler mit Datei");
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

}  // namespace
