// test-timeout: 300
// A whole report as the program writes it: the installed head and foot
// templates, chapters, sections, a failed-check line, two picture pairs, a
// full-page picture and both message chapters. LibreOffice must turn it into
// PDF pages (rendered to <build>/test-output/report_page-N.png for a person to
// look at), and the viewer copy loads into the report viewer with every
// anchor found, where a click on a tree entry shows its heading at the top
// (<build>/screenshots/report_viewer.png).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/drawing_steps.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/rich_text.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/messages/messages.h"
#include "report/finish_report.h"
#include "report/report_head.h"
#include "report/report_pictures.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"
#include "support/office_render.h"

namespace {

using reporttest::ReportTest;

// A figure drawn over the frame of the picture: border, a wall on its
// footing, the ground, a hatched soil body and labels with umlauts.
void drawFigure(int variant) {
  const float w = static_cast<float>(ProgramControl.frameWidth);
  const float h = static_cast<float>(ProgramControl.frameHeight);
  gfx::defineRGB(30, 0.78f, 0.67f, 0.47f);
  gfx::defineRGB(31, 0.1f, 0.5f, 0.1f);
  gfx::defineRGB(32, 0.0f, 0.0f, 0.7f);
  gfx::setLineColour(30);
  gfx::moveTo2D(0.30f * w, 0.15f * h);
  const float wx[] = {0.45f * w, 0.42f * w, 0.36f * w}, wy[] = {0.15f * h, 0.75f * h, 0.75f * h};
  gfx::fillPolygonTo2D(wx, wy, 3, 0);
  gfx::setLineColour(31);
  gfx::moveTo2D(0.45f * w, 0.15f * h);
  const float sx[] = {0.95f * w, 0.95f * w, 0.43f * w}, sy[] = {0.15f * h, 0.7f * h, 0.7f * h};
  gfx::fillPolygonTo2D(sx, sy, 3, 1 + variant % 3);
  gfx::setLineColour(32);
  gfx::setLineWidth(0.004f * w);
  gfx::moveTo2D(0.05f * w, 0.3f * h);
  gfx::drawLineTo2D(0.36f * w, 0.3f * h);
  gfx::moveTo2D(0.42f * w, 0.75f * h);
  gfx::drawLineTo2D(0.95f * w, 0.75f * h);
  gfx::setLineColour(1);
  gfx::setCharSize(0.012f * w, 0.035f * w);
  // Text angles are the device's: across a full page the labels turn too.
  gfx::setStrAngle(UiState.fullPage > 0 ? 90.0f : 0.0f);
  gfx::moveTo2D(0.05f * w, 0.85f * h);
  gfx::displayStr(W("Bild ") + std::to_string(variant) + W(": Stützwand, Geländeoberkante, Böschung"));
}

class ReportDocument : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gui::closeMenu();
    gui::flushCallbackQueue();
    master = gui::createMasterWindow(0, 0, 1100, 760, "Eingabedaten und Ergebnisse");
    tree = gui::createTreeViewBox(master, 0, 0, 260, 740);
    viewer = gui::createTextEntry(master, 265, 0, 830, 740, "", 0, gui::kEntryRichText + gui::kEntryDisplayOnly, "");
    gfx::openGino();
  }
  void TearDown() override {
    gfx::closeGino();
    gui::flushCallbackQueue();
    gui::closeMenu();
    ReportTest::TearDown();
  }

  // One figure twice, small for the viewer copy and large for the report.
  void figurePair(int heading, int variant, bool fullPage) {
    writeSubsectionHeading(heading);
    UiState.smallPicture = 1;
    ProgramControl.unitTable.colourOutput = 1;
    openFigureWmf(23, kSmallPicture);
    drawFigure(variant);
    finishDrawingStep(0, 0);
    embedPictureInReport(0, kSmallPicture);
    UiState.smallPicture = 0;
    UiState.fullPage = fullPage ? 1 : 0;
    openFigureWmf(23, kLargePicture);
    drawFigure(variant);
    finishDrawingStep(0, 0);
    embedPictureInReport(0, kLargePicture);
    UiState.fullPage = 0;
    writeEmptyParagraph();
    writeEmptyParagraph();
  }

  void writeSyntheticReport() {
    TaskPaths.taskPath = cp1252::fromUtf8(testenv::tempPath("Stützwand Nord.lmv"));
    TaskTexts.projectName = W("Stützmauer Hang {Süd} \\ Abschnitt 2.5");
    for (int i = 1; i <= 25; ++i) TaskTexts.generalLines[i].blank();
    TaskTexts.generalLines[1] = W("Winkelstützmauer aus Betonfertigteilen, Trockenmauerwerk");
    TaskTexts.generalLines[2] = W("Gelände hinter der Wand 1:2 geneigt {Bestand}");
    TaskTexts.generalLines[4] = "Pfad C:\\Projekte\\Nord";
    CalcOptions.bearingMethod = 6;
    CalcParameters.slopeMethod = 4;
    setReportViewer(viewer, tree);
    ASSERT_TRUE(openReportStreams());
    ASSERT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", std::string(TaskTexts.projectName.trimmed())));

    writeChapterHeading(2);
    writeStandardNotes();
    writeTextBlock(6, TaskTexts.generalLines);
    writeSectionHeading(24, 1);
    writeTextsWithRule(13, 1);
    for (int i = 1; i <= 4; ++i) {
      FixedText<80>& line = InstallFolders.reportLine;
      line.blank();
      line = "   " + std::to_string(i) + "      " + std::to_string(i * 2) + ".250     -" + std::to_string(i) + ".50";
      writeBodyLine(line, 40);
    }
    figurePair(2030, 1, false);

    writeChapterHeading(7);
    char letter = ' ';
    setValueKindSuffix('d', letter);
    writeSectionHeading(1117, 1);
    FixedText<80>& line = InstallFolders.reportLine;
    line = "Ausnutzung Gleiten {mu}       1.24";
    markFailedCheckLine(line, 36);
    writeBodyLine(line, 40);
    line = W("Summe der Kräfte {V} =      412.50 kN/m");
    writeBodyLine(line, 50);
    figurePair(1191, 2, false);
    figurePair(16, 3, true);

    MessageLog.messageCount = 0;
    const int msgs[][2] = {{-21, 0}, {2, 3}, {-2, 4}, {2, 3}};
    for (const auto& m : msgs) {
      const int i = ++MessageLog.messageCount;
      MessageLog.messageNumbers[i] = m[0];
      MessageLog.messageInts[i] = m[1];
      MessageLog.messageValueKinds[i] = kMessageInt;
    }
    finishReport(viewer, 5, 4);
    closeReportStreams();
  }

  int master = 0, tree = 0, viewer = 0;
};

TEST_F(ReportDocument, LibreOfficeRendersTheReportAndTheViewerFindsEveryHeading) {
  writeSyntheticReport();
  ASSERT_EQ(ProgramControl.programState, kStateError);  // an error was written
  EXPECT_TRUE(boxes.empty());
  const std::string reportPath = cp1252::toUtf8(TaskPaths.reportPath.trimmed());
  EXPECT_EQ(reportPath, testenv::tempPath("Stützwand Nord.rtf"));
  const std::string rtf = testenv::readFile(reportPath);
  for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 128u);
  // Balanced groups: the document ends with its last brace.
  int depth = 0, minDepth = 1;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++depth;
    if (rtf[i] == '}') --depth;
    if (i + 3 < rtf.size()) minDepth = std::min(minDepth, depth);
  }
  EXPECT_EQ(depth, 0);
  EXPECT_GE(minDepth, 1);

  // Every anchor is found in the viewer, in order.
  const int count = ReportHeadings.headingCount;
  EXPECT_EQ(count, 10);
  for (int k = 1; k <= count; ++k) {
    EXPECT_GE(ReportHeadings.anchorPositions[k], 0) << k;
    if (k > 1) {
      EXPECT_GT(ReportHeadings.anchorPositions[k], ReportHeadings.anchorPositions[k - 1]) << k;
    }
  }

  // A click on the tree entry of the results chapter shows it at the top.
  gui::manage(master);
  QApplication::processEvents();
  auto* qtree = static_cast<QTreeWidget*>(gui::detail::widgetOf(tree));
  ASSERT_NE(qtree, nullptr);
  ASSERT_EQ(qtree->topLevelItemCount(), 4);  // input, results, warnings, errors
  gui::flushCallbackQueue();
  Q_EMIT qtree->itemClicked(qtree->topLevelItem(1), 0);
  const int value = gui::action();
  int k = 0;
  for (int i = 1; i <= count; ++i)
    if (ReportHeadings.treeEntryIds[i] == value) k = i;
  ASSERT_EQ(k, 5);  // after the input chapter, its two sections and one subsection
  showReportHeading(viewer, k);
  QApplication::processEvents();
  auto* edit = static_cast<QTextEdit*>(gui::detail::widgetOf(viewer));
  EXPECT_EQ(edit->cursorForPosition(QPoint(4, 4)).block().position(), ReportHeadings.anchorPositions[k]);
  const std::string shown = gui::enqTextSetting(viewer);
  EXPECT_NE(shown.find(W("Schichtgrenze Nr. 3")), std::string::npos);
  EXPECT_NE(shown.find(W("Winkelstützmauer")), std::string::npos);
  EXPECT_EQ(shown.find("[HEAD"), std::string::npos);
  qtree->expandAll();
  const QImage shot = gui::detail::widgetOf(master)->grab().toImage();
  const std::string shotDir = std::filesystem::path(testenv::dataDir()).parent_path().parent_path().parent_path().string();
  std::filesystem::create_directories(shotDir + "/screenshots");
  ASSERT_TRUE(shot.save(QString::fromStdString(shotDir + "/screenshots/report_viewer.png")));
  std::printf("screenshot: %s/screenshots/report_viewer.png\n", shotDir.c_str());

  // LibreOffice reads the report file.
  const std::string missing = office::missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const std::string dir = testenv::tempPath("pdf");
  std::string pdf, log;
  ASSERT_TRUE(office::convertRtfToPdf(reportPath, dir, pdf, log)) << log;
  const std::vector<std::string> pages = office::renderPdfPages(pdf, dir + "/page", 70);
  ASSERT_GE(pages.size(), 3u);  // the full-page picture takes a page of its own
  const std::string out = office::testOutputDir();
  for (const auto& f : std::filesystem::directory_iterator(out))
    if (f.path().filename().string().rfind("report_page-", 0) == 0) std::filesystem::remove(f.path());
  int wallFill = 0, highlight = 0, headingBlue = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    QImage page(QString::fromStdString(pages[i]));
    ASSERT_FALSE(page.isNull());
    const std::string name = out + "report_page-" + std::to_string(i + 1) + ".png";
    page.save(QString::fromStdString(name));
    std::printf("report page: %s\n", name.c_str());
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QColor c(page.pixel(x, y));
        if (std::abs(c.red() - 199) < 20 && std::abs(c.green() - 171) < 20 && std::abs(c.blue() - 120) < 20) ++wallFill;
        if (c.red() > 150 && c.green() < 60 && c.blue() < 60) ++highlight;
        if (c.blue() > 110 && c.red() < 60 && c.green() < 60) ++headingBlue;
      }
  }
  EXPECT_GT(wallFill, 2000) << "the pictures are missing";
  EXPECT_GT(highlight, 20) << "the failed-check line is not highlighted";
  EXPECT_GT(headingBlue, 200) << "the headings are not in their colour";
}

}  // namespace
