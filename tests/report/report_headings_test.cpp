// Headings of the report: numbering, hidden anchors, tree entries under the
// right parent, value-kind suffixes, captions and table heads with their rule.
#include <string>

#include "kit/base/cp1252.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/texts/text_database.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"

namespace {

using reporttest::ReportTest;

class Headings : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gui::closeMenu();
    const int master = gui::createMasterWindow(0, 0, 400, 300, "T");
    tree = gui::createTreeViewBox(master, 0, 0, 300, 200);
    MessageLog.reportTree = tree;
  }
  void TearDown() override {
    ReportTest::TearDown();
    gui::closeMenu();
  }
  std::string label(int entry) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(entry, info);
    return info.text;
  }
  int tree = 0;
};

TEST_F(Headings, ChapterSectionSubsectionAndCaptionLines) {
  open();
  writeChapterHeading(2);
  writeSectionHeading(6, 1);
  writeSubsectionHeading(2030);
  writeCaption(16);
  writeBodyLine("x", 1);
  closeAndRead();
  const std::vector<std::string> expected = {
      // Headings and captions, and the empty paragraphs that open them, are
      // kept with the paragraph after them (the anchor opens the paragraph).
      "\\keepn{\\b0\\v\\f2\\fs26\\cf11 [HEAD001]}",
      "{\\keepn\\b\\f1\\fs28\\uldb\\cf2Eingabedaten\\par }",
      // The empty paragraph after a chapter or section heading is kept too.
      "\\pard\\plain\\nowidctlpar\\widctlpar\\adjustright\\keepn",
      "{\\f2\\fs22\\keepn  \\par}",
      "\\keepn{\\b0\\v\\f2\\fs26\\cf11 [HEAD002]}",
      "\\keepn{\\b0\\f1\\ul\\fs24\\cf2 Allgemeine Angaben}\\par",
      "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright\\keepn",
      "{\\f2\\fs22\\keepn  \\par}",
      "\\keepn{\\b0\\v\\f2\\fs22\\cf11 [HEAD003]}",
      "{\\keepn\\f1\\fs24\\cf2 Wand\\par }",
      "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright",
      "{\\f2\\fs22\\keepn  \\par}",
      "{\\keepn\\b0\\fs22\\cf2 Systemskizze\\par }",
      "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright",
      // After a caption the body line opens without a paragraph mark; as
      // the first line of its block it keeps with the next.
      "\\keepn{\\f2\\fs22 x}",
  };
  EXPECT_EQ(report, expected);
  EXPECT_EQ(viewer, expected);
  EXPECT_EQ(ReportHeadings.headingCount, 3);
  EXPECT_EQ(report[0].size(), 36u);  // the keep mark and the hidden anchor group
}

TEST_F(Headings, TreeEntriesHangUnderTheirChapterAndSection) {
  open();
  writeChapterHeading(2);
  writeSectionHeading(24, 1);
  writeSubsectionHeading(25);
  writeSubsectionHeading(-26);  // numbered and anchored, no tree entry
  writeSubsectionHeading(27);
  writeChapterHeading(5);
  closeAndRead();
  EXPECT_EQ(ReportHeadings.headingCount, 6);
  EXPECT_EQ(gui::enqTreeEntryCount(tree), 2);
  const int chapter = ReportHeadings.treeEntryIds[1];
  const int section = ReportHeadings.treeEntryIds[2];
  EXPECT_EQ(label(chapter), "Eingabedaten");
  EXPECT_EQ(gui::enqTreeEntryCount(chapter), 1);
  EXPECT_EQ(gui::enqTreeEntryCount(section), 2);
  EXPECT_EQ(ReportHeadings.treeEntryIds[4], 0);
  EXPECT_EQ(label(ReportHeadings.treeEntryIds[5]), textRecord(27));
  EXPECT_EQ(ReportHeadings.lastChapterEntry, ReportHeadings.treeEntryIds[6]);
  EXPECT_EQ(ReportHeadings.lastSubsectionEntry, ReportHeadings.treeEntryIds[5]);
  // The subsection without entry keeps its anchor; the next one is one higher.
  EXPECT_NE(std::find(report.begin(), report.end(), "\\keepn{\\b0\\v\\f2\\fs22\\cf11 [HEAD004]}"), report.end());
  EXPECT_NE(std::find(report.begin(), report.end(), "\\keepn{\\b0\\v\\f2\\fs22\\cf11 [HEAD005]}"), report.end());

  // A new report erases the old tree through the hook.
  installReportHooks();
  callHook(&TaskUiHooks::eraseReportTree);
  EXPECT_EQ(gui::enqTreeEntryCount(tree), 0);
  EXPECT_EQ(ReportHeadings.headingCount, 0);
  EXPECT_EQ(ReportHeadings.treeEntryIds[1], 0);
}

TEST_F(Headings, SectionStylesAndSuffixes) {
  open();
  RegistryFolders.pendingValueKind = 'k';
  writeSectionHeading(-28, 0);
  writeBodyLine("a", 1);
  RegistryFolders.pendingValueKind = 'd';
  writeSectionHeading(28, -1);
  RegistryFolders.pendingValueKind = 'k';
  writeSubsectionHeading(1191);
  RegistryFolders.pendingValueKind = 'd';
  writeCaption(1608);
  RegistryFolders.pendingValueKind = 'x';
  writeCaption(0);  // the line buffer as it stands: the caption just written
  closeAndRead();
  const std::string loads = rtfLiteral(textRecord(28));
  EXPECT_EQ(report[2], "{\\b0\\f1\\ul\\fs24\\cf2 " + loads + " (k) }");
  // Style 0 leaves the paragraph to the next body line.
  EXPECT_EQ(report[4], "\\par {\\f2\\fs22 a}");
  // The block of "a" ends before the next heading: its keeping stops.
  EXPECT_EQ(report[5], "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright");
  EXPECT_EQ(report[8], "\\keepn{\\b0\\f1\\ul\\fs24\\cf6 " + loads + " (d) }\\par");
  EXPECT_EQ(report[12], "{\\keepn\\f1\\fs24\\cf2 Bruchk\\'f6rper (k)\\par }");
  EXPECT_EQ(report[15], "{\\keepn\\b0\\fs22\\cf2 Ohne ver\\'e4nderliche Lasten: (d)\\par }");
  EXPECT_EQ(report[18], "{\\keepn\\b0\\fs22\\cf2 Ohne ver\\'e4nderliche Lasten: (d)\\par }");
  EXPECT_EQ(RegistryFolders.pendingValueKind, 'x');
}

TEST_F(Headings, ValueKindSuffixIsArmedOnlyForPartialFactorMethods) {
  struct Case {
    int bearing, slope;
    char letter;
    char pending;
  } cases[] = {
      {2, 4, 'k', ' '}, {2, 1, 'd', ' '}, {2, 2, 'k', 'k'}, {2, 3, 'd', 'd'},
      {4, 1, 'k', 'k'}, {9, 4, 'd', 'd'}, {9, 4, 'x', ' '},
  };
  for (const Case& c : cases) {
    RegistryFolders.pendingValueKind = ' ';
    CalcOptions.bearingMethod = c.bearing;
    CalcParameters.slopeMethod = c.slope;
    char out = '?';
    setValueKindSuffix(c.letter, out);
    EXPECT_EQ(RegistryFolders.pendingValueKind, c.pending) << c.bearing << " " << c.slope;
    EXPECT_EQ(out, c.pending);
  }
}

TEST_F(Headings, TableHeadsGetARuleUnderTheirColumns) {
  open();
  writeTextsWithRule(13, 1);  // " Pkt.         x (m)       y (m)"
  writeTextsWithRule(-13, 1);
  closeAndRead();
  const std::string head = textRecord(13);
  const std::string rule = " " + std::string(head.size() - 1, '-');
  ASSERT_EQ(report.size(), 4u);
  // The head opens a block: it keeps with the lines after it.
  EXPECT_EQ(report[0], "\\par \\keepn{\\f2\\fs22 " + head + "}");
  EXPECT_EQ(report[1], "\\par {\\f2\\fs22 " + rule + "}");
  EXPECT_EQ(report[2], "\\par {\\f2\\fs18 " + head + "}");
  EXPECT_EQ(report[3], "\\par {\\f2\\fs18 " + rule + "}");
}

TEST_F(Headings, WithoutATreeHeadingsAreStillWritten) {
  MessageLog.reportTree = 0;
  open();
  writeChapterHeading(4);
  writeSectionHeading(6, 1);
  closeAndRead();
  EXPECT_EQ(report[1], "{\\keepn\\b\\f1\\fs28\\uldb\\cf2Fehler\\par }");
  EXPECT_EQ(ReportHeadings.headingCount, 2);
  EXPECT_EQ(ReportHeadings.treeEntryIds[1], 0);
}

TEST_F(Headings, AnchorTexts) {
  EXPECT_EQ(headingAnchorText(1), "[HEAD001]");
  EXPECT_EQ(headingAnchorText(12), "[HEAD012]");
  EXPECT_EQ(headingAnchorText(500), "[HEAD500]");
}

}  // namespace
