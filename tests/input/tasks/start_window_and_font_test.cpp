// test-timeout: 300
// What a user meets at the program's start on a screen of 1400 x 1000
// pixels, from settings as they are left on the disk: the widget font of a
// first start and the size chosen with "A+" and "A-" in the next run, also
// when the first run ended before a task was opened; the main window wholly
// on the screen at the start and after a task is opened, and a first start
// without a stored placement taking the screen's available area; every page
// and every dialog at the start font and at the largest font "A+" gives with
// no text cut (screenshots of each in <build>/test-output/startfont_*.png
// and largestfont_*.png).
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <QTabWidget>

#include "draw/world_window.h"
#include "input/tasks/task_commands_fixture.h"
#include "input/text_fit.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/settings/registry.h"
#include "views/results_page.h"

namespace tasktest {
namespace {

void setValue(const char* name, const char* text) {
  ASSERT_EQ(gfx::createRegistryValue(0, "software\\Tornvik", name, text), 0);
}

std::string value(const char* name) {
  char buf[256];
  const int n = gfx::enqRegistryValue(0, "software\\Tornvik", name, buf, 256);
  return n < 0 ? "<missing>" : std::string(buf, static_cast<size_t>(n));
}

// A sample task copied into the test's folder (a calculation writes its
// report beside the task).
std::string copiedExample(const std::string& name) {
  const std::string copy = folder("beispiele") + "/" + name;
  fs::copy_file(example(name), copy, fs::copy_options::overwrite_existing);
  return copy;
}

class StartUp : public TaskCommands {
 protected:
  // The user closes the window of the running program (no task open: no
  // question), and starts the program again on the settings it left.
  void closeAndStartAgain() {
    post(gui::kActionWindowClosed);
    ASSERT_EQ(MainLoopState.stopRequested, 1);
    startAgain();
  }
  // The program started anew on the settings as they are now.
  void startAgain() {
    gui::flushCallbackQueue();
    gui::closeMenu();
    startedprogram::clearStartUpRecords();
    UiState = UiStateRecord{};
    ProgramControl.programState = kStateOk;
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    drain();
  }
  // A fresh settings file: a first start.
  void startWithSettings(const std::vector<std::pair<const char*, const char*>>& values) {
    gui::flushCallbackQueue();
    gui::closeMenu();
    fs::remove(gfx::registryFilePath());
    for (const auto& [name, text] : values) setValue(name, text);
    startAgain();
  }
  std::string openAndCalculate(const char* sample);
  std::string cutsOnEveryPage(const std::string& tag, bool screenshots);
  std::string cutsOnEveryDialog(const std::string& tag, bool screenshots);
  std::string cutsOnEveryPageAndDialog(const std::string& tag);
  std::string cutsAtEverySize(int from, int to, int& sizes);
  static int labelFontSize() {
    QWidget* label = qt(CallbackWidgetIds.projectNameEntry);
    return label ? label->font().pointSize() : -1;
  }
  // The master window with the frame the window system draws, on the screen.
  static void expectOnScreen(const char* when) {
    SCOPED_TRACE(when);
    QWidget* w = qt(WidgetIds.masterWindow);
    ASSERT_NE(w, nullptr);
    const QRect frame = w->frameGeometry();
    EXPECT_GE(frame.left(), 0) << frame.left();
    EXPECT_GE(frame.top(), 0) << frame.top();
    EXPECT_LE(frame.right(), 1399) << frame.right();
    EXPECT_LE(frame.bottom(), 999) << frame.bottom();
  }
};

TEST_F(StartUp, FirstStartFontSizeAndTheSizeChosenWithTheIconsIsKept) {
  startWithSettings({});
  EXPECT_EQ(UiState.widgetFontSize, 8);
  EXPECT_EQ(labelFontSize(), 8);
  post(CallbackWidgetIds.fontLargerIcon + kSelectOffset);
  post(CallbackWidgetIds.fontLargerIcon + kSelectOffset);
  post(CallbackWidgetIds.fontSmallerIcon + kSelectOffset);
  EXPECT_EQ(UiState.widgetFontSize, 9);
  EXPECT_EQ(labelFontSize(), 9);
  // Closed before any task was opened or saved: the next start has it.
  closeAndStartAgain();
  EXPECT_EQ(UiState.widgetFontSize, 9);
  EXPECT_EQ(labelFontSize(), 9);
  EXPECT_EQ(value("FontSize"), " 9");
  // Opening a task reads the settings again: the size stays.
  post(CallbackWidgetIds.fontSmallerIcon + kSelectOffset);
  openFromMenu(copiedExample("beispiel.lmv"));
  ASSERT_FALSE(TaskPaths.taskPath.isBlank());
  EXPECT_EQ(UiState.widgetFontSize, 8);
  EXPECT_EQ(labelFontSize(), 8);
}

TEST_F(StartUp, MainWindowStaysOnTheScreenAtTheStartAndWhenATaskIsOpened) {
  gui::setWindowsOnScreen(1);
  // A normal window as wide as the screen and 80 pixels less high than it,
  // stored at the least position that saving keeps.
  startWithSettings({{"winsize", "        15       100      1400       920"}, {"wintype", "0"}});
  QWidget* w = qt(WidgetIds.masterWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isMaximized());
  expectOnScreen("start");
  openFromMenu(copiedExample("beispiel.lmv"));
  ASSERT_FALSE(TaskPaths.taskPath.isBlank());
  expectOnScreen("task opened");
  EXPECT_EQ(w->frameGeometry().width(), 1400);
  // Saved as it is on the screen, and the next start puts it there again.
  const QRect placed = w->geometry();
  post(CallbackWidgetIds.saveTaskIcon);
  expectOnScreen("task saved");
  startAgain();
  expectOnScreen("started again");
  EXPECT_EQ(qt(WidgetIds.masterWindow)->geometry(), placed);
}

TEST_F(StartUp, FirstStartWithoutAStoredPlacementTakesTheAvailableScreen) {
  gui::setWindowsOnScreen(1);
  startWithSettings({{"wintype", "0"}});
  QWidget* w = qt(WidgetIds.masterWindow);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isMaximized());
  // The whole width; the height the settings leave a window as high as the
  // screen (80 pixels less, at y 60).
  EXPECT_EQ(w->frameGeometry().width(), 1400);
  EXPECT_GE(w->frameGeometry().height(), 1000 - 80);
  expectOnScreen("first start");
  shelltest::saveScreenshot(WidgetIds.masterWindow, "start_first_window_start_font");
}

// Every page of the tab boxes (each page of a page), shown as the user turns
// to it: a screenshot of the main window and the texts cut on it.
void visitPages(QTabWidget* box, const std::string& name, std::string& cuts, bool screenshots = true) {
  for (int i = 0; i < box->count(); ++i) {
    box->setCurrentIndex(i);
    drain();
    QWidget* page = box->widget(i);
    const std::string pageName = name + "_" + std::to_string(i + 1);
    std::vector<QTabWidget*> inner;
    for (QTabWidget* t : page->findChildren<QTabWidget*>())
      if (t->parentWidget() && t->isVisibleTo(page)) {
        // only the boxes directly on this page
        QWidget* up = t->parentWidget();
        while (up != page && !qobject_cast<QTabWidget*>(up)) up = up->parentWidget();
        if (up == page) inner.push_back(t);
      }
    if (!inner.empty()) {
      for (QTabWidget* t : inner) visitPages(t, pageName, cuts, screenshots);
      continue;
    }
    if (screenshots) shelltest::saveScreenshot(WidgetIds.masterWindow, pageName);
    const std::vector<textfit::Cut> found = textfit::cutTexts(qt(WidgetIds.masterWindow));
    if (!found.empty()) cuts += "page" + pageName + " (" + box->tabText(i).toStdString() + "):\n" + textfit::describe(found);
  }
}

// The texts drawn into a frame `width` device units wide: each one wholly in
// the frame, and none running into another of its line. Blanks around a
// text are not part of it.
std::string drawnTextsCut(const gfx::Recording& rec, float width) {
  struct Span {
    std::string text;
    float left, right, y, height;
  };
  std::vector<Span> spans;
  for (const gfx::Primitive& p : rec.primitives) {
    if (p.kind != gfx::PrimKind::Text || p.points.empty()) continue;
    const std::size_t first = p.text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::size_t last = p.text.find_last_not_of(' ');
    const float x = p.points[0].x;
    spans.push_back({cp1252::toUtf8(p.text.substr(first, last - first + 1)),
                     x + gfx::enqStrWidth(std::string_view(p.text).substr(0, first), p.charHeight),
                     x + gfx::enqStrWidth(std::string_view(p.text).substr(0, last + 1), p.charHeight), p.points[0].y,
                     p.charHeight});
  }
  std::string cuts;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const Span& a = spans[i];
    if (a.right > width || a.left < 0.0f)
      cuts += "  \"" + a.text + "\" reaches " + std::to_string(a.right) + " of " + std::to_string(width) + "\n";
    for (std::size_t j = i + 1; j < spans.size(); ++j) {
      const Span& b = spans[j];
      const bool sameLine = std::fabs(a.y - b.y) < 0.7f * std::max(a.height, b.height);
      if (sameLine && a.left < b.right && b.left < a.right)
        cuts += "  \"" + a.text + "\" runs into \"" + b.text + "\"\n";
    }
  }
  return cuts;
}

// The sample task opened and calculated: the texts of the results page
// that run out of its frame or into each other.
std::string StartUp::openAndCalculate(const char* sample) {
  const std::string name = std::string(sample).substr(0, std::string(sample).find_first_of(".-"));
  openFromMenu(copiedExample(sample));
  EXPECT_FALSE(TaskPaths.taskPath.isBlank()) << sample;
  post(CallbackWidgetIds.computeTaskEntry);
  EXPECT_EQ(MessageLog.resultsWritten, 1) << sample;
  // The results page as the calculation left it, drawn once more for the
  // record: its texts in the frame and clear of each other.
  gfx::startRecording();
  drawResultsPage();
  gfx::stopRecording();
  const std::string drawn = drawnTextsCut(gfx::recording(), WorldWindow.deviceX1);
  return drawn.empty() ? "" : name + " results page:\n" + drawn;
}

// Every page of the input tab box turned to: the texts cut on them
// (screenshots named `tag`_...).
std::string StartUp::cutsOnEveryPage(const std::string& tag, bool screenshots) {
  std::string cuts;
  auto* top = qobject_cast<QTabWidget*>(qt(CallbackWidgetIds.inputTabBox));
  if (!top) return "no input tab box";
  visitPages(top, tag, cuts, screenshots);
  return cuts;
}

// Every dialog shown: the texts cut on them (screenshots `tag`_dialog_...).
std::string StartUp::cutsOnEveryDialog(const std::string& tag, bool screenshots) {
  std::string cuts;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const struct {
    const char* name;
    int id;
  } dialogs[] = {
      {"viewer", w.viewerWindow},           {"parallel_shift", c.parallelShiftWindow},
      {"font_size", w.fontSizeWindow},      {"program_info", c.programInfoWindow},
      {"font", c.fontWindow},               {"grid_step", c.gridStepWindow},
      {"footer", w.footerWindow},           {"recent_tasks", w.recentWindow},
      {"rtf_command", w.rtfCommandWindow},  {"graphics_editor", w.graphicsEditorWindow},
      {"new_task_prompt", w.newTaskPromptWindow}, {"modify_task_prompt", w.modifyPromptWindow},
  };
  for (const auto& d : dialogs) {
    EXPECT_NE(d.id, 0) << d.name;
    gui::drawWindow(d.id);
    drain();
    if (screenshots) shelltest::saveScreenshot(d.id, tag + "_dialog_" + d.name);
    const std::vector<textfit::Cut> found = textfit::cutTexts(qt(d.id));
    if (!found.empty()) cuts += std::string("dialog ") + d.name + ":\n" + textfit::describe(found);
    gui::removeWindow(d.id);
  }
  return cuts;
}

// Both sample tasks opened and calculated, every page turned to and every
// dialog shown at the widget font of the moment: the texts cut on them
// (screenshots named `tag`_...).
std::string StartUp::cutsOnEveryPageAndDialog(const std::string& tag) {
  std::string cuts;
  for (const char* sample : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    const std::string name = std::string(sample).substr(0, std::string(sample).find_first_of(".-"));
    cuts += openAndCalculate(sample);
    cuts += cutsOnEveryPage(tag + "_" + name, true);
  }
  return cuts + cutsOnEveryDialog(tag, true);
}

TEST_F(StartUp, EveryPageAndDialogAtTheStartFontShowsItsTextsWhole) {
  startWithSettings({{"winsize", "         0         0      1280       960"}, {"wintype", "0"}});
  ASSERT_EQ(UiState.widgetFontSize, 8);
  EXPECT_EQ(cutsOnEveryPageAndDialog("startfont"), "");
}

// "A+" pressed until the size grows no more: the largest size the icons
// offer, and every text still whole (the forms grow with the font, and a
// window's contents that no longer fit it scroll).
TEST_F(StartUp, EveryPageAndDialogAtTheLargestFontShowsItsTextsWhole) {
  startWithSettings({{"winsize", "         0         0      1280       960"}, {"wintype", "0"}});
  for (int size = 0; size != UiState.widgetFontSize;) {
    size = UiState.widgetFontSize;
    post(CallbackWidgetIds.fontLargerIcon + kSelectOffset);
  }
  ASSERT_GT(UiState.widgetFontSize, 8);
  EXPECT_EQ(labelFontSize(), UiState.widgetFontSize);
  EXPECT_EQ(cutsOnEveryPageAndDialog("largestfont"), "");
}

// The largest font with a task in a deep folder: the status bar's task part
// (folder and file) grew with its text until the window was wider than the
// screen. The window stays on the screen, the part is cut at its share of
// the screen's width and shows its whole text as its tool tip.
TEST_F(StartUp, AtTheLargestFontALongTaskPathKeepsTheWindowOnTheScreen) {
  startWithSettings({{"winsize", "         0         0      1280       960"}, {"wintype", "0"}});
  QWidget* window = qt(WidgetIds.masterWindow);
  window->show();
  drain();
  const std::string deep = folder("Projekte-2026/Stuetzwaende-Gemeinde-Oberndorf-an-der-Melk/"
                                  "Bauabschnitt-Nord-Hangsicherung/Variante-B");
  const std::string task = deep + "/wand-mit-grundwasser-und-lasten.lmv";
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), task, fs::copy_options::overwrite_existing);
  openFromMenu(task);
  ASSERT_EQ(TaskPaths.taskPath.str(), task);
  for (int size = 0; size != UiState.widgetFontSize;) {
    size = UiState.widgetFontSize;
    post(CallbackWidgetIds.fontLargerIcon + kSelectOffset);
  }
  ASSERT_EQ(UiState.widgetFontSize, 32);
  drain();
  EXPECT_LE(window->minimumSizeHint().width(), 1400);
  expectOnScreen("largest font, deep folder");
  QStatusBar* bar = qobject_cast<QMainWindow*>(window)->statusBar();
  bool tipped = false;
  for (QLabel* part : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_LE(part->minimumWidth(), 1400) << part->text().toStdString();
    if (part->text().contains(QStringLiteral("Variante-B"))) tipped = part->toolTip() == part->text();
  }
  EXPECT_TRUE(tipped) << "the cut task part shows no whole text";
  shelltest::saveScreenshot(WidgetIds.masterWindow, "largestfont_deepfolder");
}

// Every size between: from 9 points on the labels lost letters. The second
// sample (layers, groundwater, loads) calculated once, then at each press
// of "A+" from `from` points up to `to` every page and dialog checked (the
// sizes below `from` pressed through); the texts cut, `sizes` the number of
// sizes checked. The sizes are checked in four tests, each from a start of
// its own, so that none runs longer than the sanitized suite allows.
std::string StartUp::cutsAtEverySize(int from, int to, int& sizes) {
  std::string cuts = openAndCalculate("schichten-grundwasser-lasten.lmv");
  sizes = 0;
  for (int size = UiState.widgetFontSize; size < to; size = UiState.widgetFontSize) {
    post(CallbackWidgetIds.fontLargerIcon + kSelectOffset);
    if (UiState.widgetFontSize == size) break;
    if (UiState.widgetFontSize < from) continue;
    ++sizes;
    const std::string tag = "size" + std::to_string(UiState.widgetFontSize);
    const std::string found = cutsOnEveryPage(tag, false) + cutsOnEveryDialog(tag, false);
    if (!found.empty()) cuts += tag + ":\n" + found;
  }
  return cuts;
}

// The sizes in four ranges of six, the last up to the largest size the
// icons offer (32 points); each range checks at least four sizes.
struct SizeRange {
  int from, to;
};

void PrintTo(const SizeRange& r, std::ostream* os) { *os << r.from << "-" << r.to; }

class StartUpSizes : public StartUp, public ::testing::WithParamInterface<SizeRange> {};

TEST_P(StartUpSizes, EverySizeTheIconsOfferShowsTheTextsWhole) {
  startWithSettings({{"winsize", "         0         0      1280       960"}, {"wintype", "0"}});
  int sizes = 0;
  EXPECT_EQ(cutsAtEverySize(GetParam().from, GetParam().to, sizes), "");
  EXPECT_GE(sizes, 4);
}

INSTANTIATE_TEST_SUITE_P(Points, StartUpSizes,
                         ::testing::Values(SizeRange{9, 14}, SizeRange{15, 20}, SizeRange{21, 26},
                                           SizeRange{27, std::numeric_limits<int>::max()}),
                         [](const ::testing::TestParamInfo<SizeRange>& info) {
                           return "from" + std::to_string(info.param.from);
                         });

// The results page in front after a calculation, the font made larger size
// by size up to 12 points: after each change the results stay drawn in the
// page's frame (at 12 points the frame went blank).
TEST_F(StartUp, TheResultsStayDrawnWhenTheFontGrows) {
  startWithSettings({{"winsize", "         0         0      1280       960"}, {"wintype", "0"}});
  qt(WidgetIds.masterWindow)->show();
  drain();
  EXPECT_EQ(openAndCalculate("beispiel.lmv"), "");
  auto* top = qobject_cast<QTabWidget*>(qt(CallbackWidgetIds.inputTabBox));
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->currentWidget(), qt(PageWidgetIds.calculationPage));
  auto blank = [](int frame) {
    const QImage image = qt(frame)->grab().toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        if (image.pixel(x, y) != first) return false;
    return true;
  };
  ASSERT_FALSE(blank(GraphicsFrames.calcFrame));
  const bool viewDrawn = !blank(GraphicsFrames.viewFrame);
  while (UiState.widgetFontSize < 12) {
    const int size = UiState.widgetFontSize;
    post(CallbackWidgetIds.fontLargerIcon + kSelectOffset);
    ASSERT_GT(UiState.widgetFontSize, size);
    drain();
    EXPECT_EQ(top->currentWidget(), qt(PageWidgetIds.calculationPage)) << UiState.widgetFontSize;
    EXPECT_FALSE(blank(GraphicsFrames.calcFrame)) << "the results are gone at " << UiState.widgetFontSize << " points";
    EXPECT_EQ(!blank(GraphicsFrames.viewFrame), viewDrawn)
        << "\"Aktuelle Geometrie\" at " << UiState.widgetFontSize << " points";
  }
  shelltest::saveScreenshot(WidgetIds.masterWindow, "results_font12");
}

}  // namespace
}  // namespace tasktest
