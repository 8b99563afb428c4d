// Rich-text entries: the report's viewer copy loaded from a file its writer
// still holds open, the heading anchors found and scrolled to the top, no
// anchor on the screen, texts set and enquired, user edits, and a screenshot
// of the loaded report for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <sys/resource.h>
#include <filesystem>
#include <fstream>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/rich_text.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/rtf_sample.h"
#include "support/test_env.h"

namespace {

class RichText : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::closeMenu();
    gui::flushCallbackQueue();
    master = gui::createMasterWindow(0, 0, 1020, 760, "Eingabedaten und Ergebnisse");
  }
  void TearDown() override {
    gui::flushCallbackQueue();
    gui::closeMenu();
  }
  QTextEdit* edit(int id) { return static_cast<QTextEdit*>(gui::detail::widgetOf(id)); }
  // The document position of the first character on the top line shown.
  int topPosition(int id) {
    QTextEdit* e = edit(id);
    return e->cursorForPosition(QPoint(4, 4)).block().position();
  }
  int master = 0;
};

// The viewer copy of a report: three chapters, pictures in the first two.
std::string viewerCopy() { return rtfsample::report(3, 40, 2); }

TEST_F(RichText, ViewerCopyLoadsWhileItsWriterHoldsItOpen) {
  const int viewer = gui::createTextEntry(master, 240, 30, 760, 680, "", 500000,
                                          gui::kEntryRichText + gui::kEntryDisplayOnly, "");
  ASSERT_GT(viewer, 0);
  const std::string path = testenv::tempPath("viewer.rtf");
  std::ofstream writer(path, std::ios::binary);
  writer << viewerCopy();
  writer.flush();  // still open, as the report streams are when the copy is loaded
  ASSERT_TRUE(gui::getTextFromFile(viewer, path));
  const std::string shown = gui::enqTextSetting(viewer);
  EXPECT_NE(shown.find(cp1252::fromUtf8("Kohäsion")), std::string::npos);
  EXPECT_NE(shown.find("2 Nachweise Bemessungssituation 1"), std::string::npos);
  EXPECT_EQ(shown.find("HEAD"), std::string::npos);  // the anchors are hidden
  EXPECT_EQ(shown.find("Kopfzeile"), std::string::npos);  // the page header is not shown
  EXPECT_FALSE(gui::getTextFromFile(viewer, testenv::tempPath("missing.rtf")));
  EXPECT_EQ(gui::enqTextSetting(viewer), shown);  // a failed load keeps the text
}

// Loading a report asks for memory in proportion to the file, not to the
// largest file a viewer takes (256 MB): a buffer of the limit made every
// report shown in a sanitized run map and mark some 32 MB of shadow memory,
// tens of thousands of page faults per load. Counted on a second load of the
// same small file, after the first has set up what the document keeps.
TEST_F(RichText, AReportLoadsWithoutABufferOfTheLargestFileSize) {
  const int viewer = gui::createTextEntry(master, 240, 30, 760, 680, "", 500000,
                                          gui::kEntryRichText + gui::kEntryDisplayOnly, "");
  ASSERT_GT(viewer, 0);
  const std::string path = testenv::tempPath("small.rtf");
  ASSERT_TRUE(testenv::writeFile(path, rtfsample::report(1, 5, 0)));
  ASSERT_TRUE(gui::getTextFromFile(viewer, path));
  rusage before{};
  rusage after{};
  getrusage(RUSAGE_SELF, &before);
  ASSERT_TRUE(gui::getTextFromFile(viewer, path));
  getrusage(RUSAGE_SELF, &after);
  const long faults = after.ru_minflt - before.ru_minflt;
  EXPECT_LT(faults, 3000) << "page faults of one load of a " << std::filesystem::file_size(path) << "-byte report";
}

TEST_F(RichText, AnchorIsFoundAndItsLineBecomesTheTopLine) {
  const int viewer = gui::createTextEntry(master, 240, 30, 760, 680, "", 500000,
                                          gui::kEntryRichText + gui::kEntryDisplayOnly, "");
  const std::string path = testenv::tempPath("anchors.rtf");
  ASSERT_TRUE(testenv::writeFile(path, viewerCopy()));
  ASSERT_TRUE(gui::getTextFromFile(viewer, path));
  gui::manage(master);
  QApplication::processEvents();

  int anchors[4] = {};
  for (int k = 1; k <= 3; ++k) {
    char name[16];  // room for any int, as the compiler cannot bound k at -O1
    std::snprintf(name, sizeof name, "HEAD%03d", k);
    anchors[k] = gui::findText(viewer, name);
    ASSERT_NE(anchors[k], gui::kTextNotFound) << name;
  }
  EXPECT_LT(anchors[1], anchors[2]);
  EXPECT_LT(anchors[2], anchors[3]);
  EXPECT_EQ(gui::findText(viewer, "HEAD004"), gui::kTextNotFound);
  EXPECT_EQ(gui::findText(viewer, "head002"), gui::kTextNotFound);
  EXPECT_EQ(gui::findText(viewer, "head002", 0, false), anchors[2]);
  // Searching on from past an anchor finds the next one; shown text is found too.
  EXPECT_EQ(gui::findText(viewer, "[HEAD", anchors[2] + 1), anchors[3]);
  const int title = gui::findText(viewer, "2 Nachweise");
  EXPECT_EQ(title, anchors[2]);  // the anchor stands where its heading starts
  EXPECT_EQ(gui::findText(viewer, "Nachweise", title), title + 2);
  EXPECT_EQ(gui::findText(viewer, "Nachweise", title + 3), gui::findText(viewer, "3 Nachweise") + 2);

  // The end, then the anchor: the heading's line is the top line.
  gui::setSelectedTextRange(viewer, gui::kTextEnd, gui::kTextEnd);
  QScrollBar* bar = edit(viewer)->verticalScrollBar();
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  gui::setSelectedTextRange(viewer, anchors[2], anchors[2]);
  EXPECT_EQ(topPosition(viewer), anchors[2]);
  int start = -1, end = -1;
  gui::enqSelectedTextRange(viewer, start, end);
  EXPECT_EQ(start, anchors[2]);
  EXPECT_EQ(end, anchors[2]);

  // A tree click on the first heading: reload, end, anchor.
  ASSERT_TRUE(gui::getTextFromFile(viewer, path));
  gui::setSelectedTextRange(viewer, gui::kTextEnd, gui::kTextEnd);
  gui::setSelectedTextRange(viewer, anchors[1], anchors[1]);
  EXPECT_EQ(topPosition(viewer), anchors[1]);  // the empty paragraph before the first heading is scrolled past
  EXPECT_GT(bar->value(), 0);

  // Out of range: negative is the start, past the end is the end.
  gui::setSelectedTextRange(viewer, -5, -5);
  gui::enqSelectedTextRange(viewer, start, end);
  EXPECT_EQ(start, 0);
}

TEST_F(RichText, AnchorScrolledToWhileTheViewerWindowIsHiddenIsTopWhenShown) {
  gui::manage(master);
  const int window = gui::createWindow(37, 111, 1022, 694, "Eingabedaten und Ergebnisse");
  const int viewer = gui::createTextEntry(window, 240, 30, 760, 640, "", 500000,
                                          gui::kEntryRichText + gui::kEntryDisplayOnly, "");
  const std::string path = testenv::tempPath("hidden.rtf");
  ASSERT_TRUE(testenv::writeFile(path, viewerCopy()));
  ASSERT_TRUE(gui::getTextFromFile(viewer, path));
  const int anchor = gui::findText(viewer, "HEAD002");
  gui::setSelectedTextRange(viewer, gui::kTextEnd, gui::kTextEnd);
  gui::setSelectedTextRange(viewer, anchor, anchor);
  gui::drawWindow(window);
  QApplication::processEvents();
  EXPECT_EQ(topPosition(viewer), anchor);
}

TEST_F(RichText, ScreenshotShowsTheReportWithPicturesAndNoAnchors) {
  const int viewer = gui::createTextEntry(master, 240, 30, 760, 680, "", 500000,
                                          gui::kEntryRichText + gui::kEntryDisplayOnly, "");
  const std::string path = testenv::tempPath("shot.rtf");
  ASSERT_TRUE(testenv::writeFile(path, rtfsample::report(3, 12, 2)));
  ASSERT_TRUE(gui::getTextFromFile(viewer, path));
  gui::manage(master);
  QApplication::processEvents();
  const int anchor = gui::findText(viewer, "HEAD002");
  gui::setSelectedTextRange(viewer, gui::kTextEnd, gui::kTextEnd);
  gui::setSelectedTextRange(viewer, anchor, anchor);
  QApplication::processEvents();
  const QImage shot = edit(viewer)->grab().toImage();

  // The page shows the picture's wall fill colour and the highlight colour.
  bool wallFill = false, highlight = false;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c(shot.pixel(x, y));
      wallFill = wallFill || c == QColor(200, 170, 120);
      highlight = highlight || (c.red() > 150 && c.green() < 60 && c.blue() < 60);
    }
  EXPECT_TRUE(wallFill);
  EXPECT_TRUE(highlight);

#ifdef LMV_DATA_DIR
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
#else
  const std::filesystem::path buildDir = std::filesystem::current_path();
#endif
  const std::filesystem::path out = buildDir / "screenshots" / "rich_text_viewer.png";
  std::filesystem::create_directories(out.parent_path());
  ASSERT_TRUE(shot.save(QString::fromStdString(out.string())));
  std::printf("screenshot: %s\n", out.string().c_str());
}

TEST_F(RichText, TextSettingTakesRtfOrPlainText) {
  // The footer window's initial text, with "|" as line breaks.
  const std::string initial =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3079{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 MS Sans "
      "Serif;}}|\\viewkind4\\uc1\\pard\\f0\\fs14\\par|}| ";
  const int footer = gui::createTextEntry(master, 10, 10, 540, 440, initial, 32767, gui::kEntryRichText, "");
  gui::WidgetInfo info;
  gui::enqWidgetInfo(footer, info);
  EXPECT_EQ(info.kind, gui::kKindTextEntry);
  EXPECT_EQ(gui::enqTextSetting(footer), "");
  gui::setTextSetting(footer, cp1252::fromUtf8("{\\rtf1\\ansi Fu\\'dfzeile {\\v[HEAD001]}eins\\par zwei}"));
  EXPECT_EQ(gui::enqTextSetting(footer), cp1252::fromUtf8("Fußzeile eins\nzwei"));
  EXPECT_EQ(gui::findText(footer, "HEAD001"), 9);
  gui::setTextSetting(footer, "  ");  // plain text: two blanks
  EXPECT_EQ(gui::enqTextSetting(footer), "  ");
  EXPECT_EQ(gui::findText(footer, "HEAD001"), gui::kTextNotFound);
  // Calls on widgets that are no rich-text entries do nothing.
  const int line = gui::createTextEntry(master, 10, 460, 200, 25, "x", 10, gui::kEntryEdit, "");
  EXPECT_FALSE(gui::getTextFromFile(line, testenv::tempPath("none.rtf")));
  EXPECT_EQ(gui::findText(line, "x"), gui::kTextNotFound);
  gui::setSelectedTextRange(line, 0, 1);
  EXPECT_EQ(gui::findText(12345, "x"), gui::kTextNotFound);
}

TEST_F(RichText, UserEditMovesTheAnchorsAndReportsOnce) {
  const int entry = gui::createTextEntry(master, 10, 10, 540, 300, "", 0, gui::kEntryRichText, "");
  const int other = gui::createTextEntry(master, 10, 400, 200, 25, "x", 10, gui::kEntryEdit, "");
  gui::defineCallback(entry, 77);
  gui::setTextSetting(entry, "{\\rtf1 Anfang\\par {\\v[HEAD001]}Kapitel\\par}");
  EXPECT_EQ(gui::findText(entry, "HEAD001"), 7);
  gui::manage(master);
  QApplication::processEvents();
  QTextEdit* e = edit(entry);
  e->setFocus();
  QTextCursor c(e->document());
  e->setTextCursor(c);
  QTest::keyClicks(e, "Neu ");
  EXPECT_EQ(gui::findText(entry, "HEAD001"), 11);  // the anchor moved with its heading
  EXPECT_EQ(gui::findText(entry, "Kapitel"), 11);
  gui::flushCallbackQueue();
  gui::detail::widgetOf(other)->setFocus();
  QApplication::processEvents();
  int plain = 0;
  while (gui::pendingActions() > 0)
    if (gui::action() == 77) ++plain;
  EXPECT_EQ(plain, 1);
}

}  // namespace
