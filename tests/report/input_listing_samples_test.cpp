// test-timeout: 600
// The input listing of both sample tasks as "Test der Eingabedaten" writes it
// (mode 3, with the graphics pages): the report body from the first heading
// on is pinned in tests/report/golden/listing-<sample>.rtf with the picture
// data left out (the figures have golden recordings of their own); regenerate
// with LMV_UPDATE_GOLDEN=1 and say why in the commit message. The viewer copy
// loads with every anchor found and a tree entry per heading; LibreOffice
// converts the report, whose pages go to
// <build>/test-output/input_listing-<sample>-N.png for a person to look at.
#include <QApplication>
#include <QImage>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/rich_text.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/messages/messages.h"
#include "report/input_check.h"
#include "report/input_listing.h"
#include "report/report_writer.h"
#include "report/listing_test_env.h"
#include "report/report_test_env.h"
#include "support/office_render.h"

namespace {

using reporttest::ReportTest;

struct Sample {
  const char* file;
  const char* name;
};
const Sample kSamples[] = {{"beispiel.lmv", "beispiel"}, {"schichten-grundwasser-lasten.lmv", "schichten"}};

// The report body from the first heading's anchor on, the hexadecimal lines
// of every picture replaced by their count.
std::string goldenBody(const std::vector<std::string>& lines) {
  std::string out;
  bool body = false, picture = false;
  int hexLines = 0;
  for (const std::string& l : lines) {
    if (!body && l.find("[HEAD001]") == std::string::npos) continue;
    body = true;
    if (picture) {
      if (l.rfind("}}", 0) != 0) {
        ++hexLines;
        continue;
      }
      out += "(picture data: " + std::string(hexLines > 0 ? "present" : "missing") + ")\n";
      picture = false;
    }
    out += l + "\n";
    if (l == "\\wmetafile8") picture = true, hexLines = 0;
  }
  return out;
}

class InputListingSamples : public ReportTest {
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

  // "Test der Eingabedaten": the check records its messages, the listing
  // puts them first.
  void testInputData() {
    ProgramControl.programState = kStateOk;
    resetShownMessages(1);
    MessageLog.messageCount = 0;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    checkInputData(kCheckWholeTask, 0);
    writeInputListing(kListingWithMessages, viewer, tree);
  }

  int master = 0, tree = 0, viewer = 0;
};

TEST_F(InputListingSamples, GoldenBodyViewerAnchorsAndLibreOfficePages) {
  const std::string batch = testenv::tempPath("pdf-beide");
  std::filesystem::create_directories(batch);
  std::vector<std::string> reports;
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.name);
    eraseReportTree();  // the entries of the sample before; reading a sample forgets them
    listingtest::readSample(s.file, std::string(s.name) + ".lmv");
    OutputOptions.reportSwitch[58] = kPrint;
    testInputData();
    ASSERT_TRUE(boxes.empty()) << boxes[0].caption;
    ASSERT_FALSE(reportStreamsOpen());
    const std::string reportPath = cp1252::toUtf8(TaskPaths.reportPath.trimmed());
    EXPECT_EQ(reportPath, testenv::tempPath(std::string(s.name) + ".rtf"));
    const std::vector<std::string> report = reporttest::lines(reportPath);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "}");

    const std::string golden = testenv::sourceDir() + "tests/report/golden/listing-" + s.name + ".rtf";
    const std::string body = goldenBody(report);
    if (testenv::updatingGoldens()) {
      ASSERT_TRUE(testenv::writeFile(golden, body));
    } else {
      const std::string actual = office::testOutputDir() + "listing-" + s.name + ".rtf";
      testenv::writeFile(actual, body);
      EXPECT_TRUE(testenv::readFile(golden) == body) << "listing differs: diff " << golden << " " << actual;
    }

    // Every heading has its tree entry and its anchor in the viewer, in order.
    const int count = ReportHeadings.headingCount;
    EXPECT_GT(count, 15);
    for (int k = 1; k <= count; ++k) {
      EXPECT_GE(ReportHeadings.anchorPositions[k], 0) << k;
      if (k > 1) {
        EXPECT_GT(ReportHeadings.anchorPositions[k], ReportHeadings.anchorPositions[k - 1]) << k;
      }
    }
    auto* qtree = static_cast<QTreeWidget*>(gui::detail::widgetOf(tree));
    ASSERT_NE(qtree, nullptr);
    int chapters = 0;
    for (const std::string& l : report) chapters += l.rfind("{\\keepn\\b\\f1\\fs28\\uldb\\cf2", 0) == 0;
    // Input data, the two message chapters of the check (one per kind), graphics pages.
    EXPECT_GE(chapters, 2);
    EXPECT_EQ(qtree->topLevelItemCount(), chapters);
    // The sections of the input data hang under its chapter, not under the
    // message chapters written between.
    ASSERT_GT(qtree->topLevelItemCount(), 0);
    EXPECT_GE(qtree->topLevelItem(0)->childCount(), 5);  // general text, wall, layers, parameters, system

    // What the user sees: the viewer with its contents tree.
    gui::manage(master);
    qtree->expandAll();
    QApplication::processEvents();
    const QImage shot = gui::detail::widgetOf(master)->grab().toImage();
    const std::string shotName = office::testOutputDir() + "input_listing_viewer-" + s.name + ".png";
    ASSERT_TRUE(shot.save(QString::fromStdString(shotName)));
    std::printf("screenshot: %s\n", shotName.c_str());

    // A copy of each listing, read by LibreOffice after the last.
    const std::string copy = batch + "/" + s.name + ".rtf";
    std::filesystem::copy_file(reportPath, copy, std::filesystem::copy_options::overwrite_existing);
    reports.push_back(copy);
  }

  const std::string missing = office::missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  // Both listings at one start of the office.
  std::vector<std::string> pdfs;
  std::string log;
  ASSERT_TRUE(office::convertRtfsToPdf(reports, batch, pdfs, log)) << log;
  for (size_t k = 0; k < pdfs.size(); ++k) {
    const Sample& s = kSamples[k];
    SCOPED_TRACE(s.name);
    const std::string dir = testenv::tempPath(std::string("pdf-") + s.name);
    std::filesystem::create_directories(dir);
    const std::vector<std::string> pages = office::renderPdfPages(pdfs[k], dir + "/page", 70);
    ASSERT_GE(pages.size(), 4u);
    const std::string out = office::testOutputDir();
    const std::string prefix = std::string("input_listing-") + s.name + "-";
    for (const auto& f : std::filesystem::directory_iterator(out))
      if (f.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(f.path());
    long ink = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
      QImage page(QString::fromStdString(pages[i]));
      ASSERT_FALSE(page.isNull());
      const std::string name = out + prefix + std::to_string(i + 1) + ".png";
      page.save(QString::fromStdString(name));
      std::printf("report page: %s\n", name.c_str());
      const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
          if (qGray(row[x]) < 200) ++ink;
      }
    }
    EXPECT_GT(ink, 50000) << "text or pictures are missing";
  }
}

}  // namespace
