// Body lines of the report: decimal commas, colour groups from braces, the
// highlight of failed checks, the paragraph openings, small lines, empty
// paragraphs that skip the report file, and user text that must come out as
// typed without changing the document.
#include <string>

#include "kit/base/cp1252.h"
#include "model/messages/messages.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"

namespace {

using reporttest::ReportTest;

class BodyLines : public ReportTest {
 protected:
  // The one line writeBodyLine(text, n) puts into the report file, as a line
  // well into a long block (no words that keep a block's first lines
  // together; BlockKeeping below tests those).
  std::string bodyLine(const std::string& text, int n, int paragraphClosed = 0) {
    UiState.paragraphClosed = paragraphClosed;
    UiState.reportBlockLines = 100;
    UiState.reportKeepOn = 0;
    open();
    writeBodyLine(text.c_str(), n);
    closeAndRead();
    EXPECT_EQ(report, viewer);
    return report.empty() ? std::string() : report.back();
  }
  std::string bodyLine(const std::string& text) { return bodyLine(text, static_cast<int>(text.size())); }
};

TEST_F(BodyLines, MarkupTable) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      // A brace from column 3 opens colour 2 up to its partner.
      {"Summe {12.5} kN", "\\par {\\f2\\fs22 Summe  {\\cf2 12,5 } kN}"},
      // An open group is closed at the end of the line.
      {"Breite  {1.25 m", "\\par {\\f2\\fs22 Breite   {\\cf2 1,25 m}}"},
      // Two open groups both close: the document stays balanced.
      {"a {b {c", "\\par {\\f2\\fs22 a  {\\cf2 b  {\\cf2 c}}}"},
      // Braces in columns 1 and 2, and a '}' with no group open, are text.
      {"{x} und }", "\\par {\\f2\\fs22 \\{x\\} und \\}}"},
      // Commas: between digits, then also before a blank or brace.
      {"x 1.5. y 2. ", "\\par {\\f2\\fs22 x 1,5, y 2.}"},
      {"Ende. 3.0", "\\par {\\f2\\fs22 Ende. 3,0}"},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(bodyLine(c.text), c.line) << c.text;
  }
}

TEST_F(BodyLines, ControlWordsInBodyTextAreText) {
  // A backslash never reaches the document as a control word.
  EXPECT_EQ(bodyLine("Summe {\\b 12.5} kN"), "\\par {\\f2\\fs22 Summe  {\\cf2 \\\\b 12,5 } kN}");
}

TEST_F(BodyLines, OpeningFollowsTheParagraphStateAndSign) {
  EXPECT_EQ(bodyLine("abc", 3, 0), "\\par {\\f2\\fs22 abc}");
  SetUp();
  EXPECT_EQ(bodyLine("abc", -3, 0), "\\par {\\f2\\fs22\\cf6 abc}");
  SetUp();
  EXPECT_EQ(bodyLine("abc", 3, 1), "{\\f2\\fs22 abc}");
  SetUp();
  EXPECT_EQ(bodyLine("abc", -3, 1), "{\\f2\\fs22\\cf6 abc}");
  EXPECT_EQ(UiState.paragraphClosed, 0);
}

TEST_F(BodyLines, FailedCheckMarks) {
  // Marked at column 6 (byte 1 at 6, byte 2 at 7): the start of the line up
  // to the mark in the highlight colour.
  FixedText<80> line;
  line = "Eta = 0.95 < 1.0";
  markFailedCheckLine(line, 17);
  EXPECT_EQ(bodyLine(std::string(line.c, 20), 20), "\\par {\\f2\\fs22 {\\cf6 Eta = 0,95 < 1,0 }}");
  // Byte 1 without byte 2 (the end mark lies beyond the width): the whole line.
  SetUp();
  EXPECT_EQ(bodyLine(std::string(line.c, 17), 17), "\\par {\\f2\\fs22 {\\cf6 Eta = 0,95 < 1,0 }}");
  // A mark inside a line with a colour group keeps both balanced.
  SetUp();
  std::string text = "Wert {1.5} x";
  text[11] = kHighlightStart;
  text += kHighlightEnd;
  text += " Rest";
  EXPECT_EQ(bodyLine(text), "\\par {\\f2\\fs22 {\\cf6 Wert  {\\cf2 1,5 }  } Rest}");
}

TEST_F(BodyLines, SmallLinesKeepTheirPoints) {
  open();
  writeSmallBodyLine("x 1.5 {y}", 9);
  UiState.paragraphClosed = 1;
  writeSmallBodyLine("z", -1);
  closeAndRead();
  ASSERT_EQ(report.size(), 2u);
  // The first line of a block keeps with the next one; the keeping holds.
  EXPECT_EQ(report[0], "\\par \\keepn{\\f2\\fs18 x 1.5  {\\cf2 y }}");
  EXPECT_EQ(report[1], "{\\f2\\fs18\\cf6 z}");
}

TEST_F(BodyLines, EmptyParagraphsAfterAFullPagePictureReachTheViewerOnly) {
  UiState.emptyParagraphSkips = 2;
  open();
  writeEmptyParagraph();
  writeEmptyParagraph();
  writeEmptyParagraph();
  closeAndRead();
  EXPECT_EQ(viewer.size(), 3u);
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0], "{\\f2\\fs22  \\par}");
}

TEST_F(BodyLines, HostileUserTextComesOutAsTyped) {
  // Umlauts and every byte above 127 as \'hh; backslashes, control words and
  // stray braces as characters; nothing can close the document early.
  const std::string typed = W("Mauer }}} \\par\\page {\\rtf1 Öl Straße ") + "\x80\xff";
  UiState.reportBlockLines = 100;  // well into a long block: no keep words
  open();
  writeBodyLine(typed.c_str(), static_cast<int>(typed.size()));
  closeAndRead();
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0],
            "\\par {\\f2\\fs22 Mauer \\}\\}\\} \\\\par\\\\page  {\\cf2 \\\\rtf1 \\'d6l Stra\\'dfe \\'80\\'ff}}");
  for (char c : report[0]) EXPECT_LT(static_cast<unsigned char>(c), 128u);
}

TEST_F(BodyLines, GeneralTextBracesAreText) {
  Arr<FixedText<80>, 1, 25> lines;
  for (int i = 1; i <= 25; ++i) lines[i].blank();
  lines[1] = "Wand {alt} 2.5 m";
  lines[3] = "C:\\Daten";
  open();
  writeTextBlock(0, lines);
  closeAndRead();
  // A short block: kept together, the keeping ended before its empty paragraph.
  ASSERT_EQ(report.size(), 5u);
  EXPECT_EQ(report[0], "\\par \\keepn{\\f2\\fs22 Wand \\{alt\\} 2,5 m}");
  EXPECT_EQ(report[1], "\\par {\\f2\\fs22 }");
  EXPECT_EQ(report[2], "\\par {\\f2\\fs22 C:\\\\Daten}");
  EXPECT_EQ(report[3], "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright");
  EXPECT_EQ(report[4], "{\\f2\\fs22  \\par}");
}

TEST_F(BodyLines, BlankGeneralTextWritesNothingNotEvenItsHeading) {
  Arr<FixedText<80>, 1, 25> lines;
  for (int i = 1; i <= 25; ++i) lines[i].blank();
  MessageLog.reportTree = 0;
  open();
  writeTextBlock(6, lines);
  closeAndRead();
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(ReportHeadings.headingCount, 0);
}

TEST_F(BodyLines, LongLinesAreCutAtTheBufferAndStayWhole) {
  const std::string text(1200, 'x');
  UiState.reportBlockLines = 100;  // well into a long block: no keep words
  open();
  writeBodyLine(text.c_str(), 1200);
  closeAndRead();
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0], "\\par {\\f2\\fs22 " + std::string(kBodyLineCapacity, 'x') + "}");
}

}  // namespace

namespace {

// The first six body lines of a block (the lines between two empty
// paragraphs or headings) stand on one page: the first line sets \keepn, which
// holds for the lines after it until the sixth resets the paragraph; a short
// block ends its keeping before the empty paragraph that closes it, so that
// it is not kept with what follows. Right after a heading the empty
// paragraph is kept as well, and a page break ends the keeping.
TEST_F(BodyLines, TheFirstSixLinesOfABlockStandTogether) {
  const std::string reset = "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright";
  open();
  for (const char* text : {"1", "2", "3", "4", "5", "6", "7", "8"}) writeBodyLine(text, 1);
  writeEmptyParagraph();
  writeBodyLine("a", 1);
  writeBodyLine("b", 1);
  writeEmptyParagraph();
  writeSectionHeading(6, 1);
  writeEmptyParagraph();
  writeBodyLine("c", 1);
  writePageBreak();
  writeBodyLine("d", 1);
  closeAndRead();
  const std::vector<std::string> expected = {
      "\\par \\keepn{\\f2\\fs22 1}",
      "\\par {\\f2\\fs22 2}",
      "\\par {\\f2\\fs22 3}",
      "\\par {\\f2\\fs22 4}",
      "\\par {\\f2\\fs22 5}",
      "\\par " + reset + "{\\f2\\fs22 6}",
      "\\par {\\f2\\fs22 7}",
      "\\par {\\f2\\fs22 8}",
      "{\\f2\\fs22  \\par}",
      "\\par \\keepn{\\f2\\fs22 a}",
      "\\par {\\f2\\fs22 b}",
      reset,
      "{\\f2\\fs22  \\par}",
      "{\\f2\\fs22\\keepn  \\par}",
      "\\keepn{\\b0\\v\\f2\\fs26\\cf11 [HEAD001]}",
      "\\keepn{\\b0\\f1\\ul\\fs24\\cf2 Allgemeine Angaben}\\par",
      reset + "\\keepn",
      "{\\f2\\fs22  \\par}",
      "\\par {\\f2\\fs22 c}",
      "\\par " + reset + "{\\f2\\fs22 \\page }",
      "\\par \\keepn{\\f2\\fs22 d}",
  };
  EXPECT_EQ(report, expected);
  EXPECT_EQ(viewer, expected);
}

}  // namespace
