// A small program window built with the GUI kit (menu, toolbar, status bar,
// tab box, panel with entries, graphics frame), driven by posted actions and
// clicks, and written as a PNG into the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frames.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "support/test_env.h"

namespace {

// Offset added to a widget's handle to form its select callback value; the select action of widget
// w is w + 50000, so it differs from every plain callback value while handles stay below 50000.
constexpr int kWindowSelectEventBase = 50000;

// Integer handles returned by the kit's create calls, kept so the tests can compare the values
// that action() returns against them.
struct TestWindow {
  int master, status, menuBar, fileTitle, fileMenu, newTask, compute, quit, tools, bere, save, tabs, textsPage,
      calcPage, panel, heading, name, height, decimals, method, toggle, startButton, progress, framePanel, frame;
};

// Creates each parent before its children. Every plain callback value is the widget's own handle
// and every select value is handle plus kWindowSelectEventBase; the master window gets no callback
// here.
TestWindow build() {
  TestWindow t{};
  t.master = gui::createMasterWindow(48, 158, 1022, 643, W("Tornvik Lomavera"));
  gui::setWindowIcon(t.master, "almv");
  t.status = gui::createStatusBar(t.master, {300, 800, 1000});
  gui::setStatusBarText(t.status, 1, "Bereit");
  t.menuBar = gui::createMenuBar(t.master);
  t.fileTitle = gui::createMenuEntry(t.menuBar, "Datei", 68, "");
  t.fileMenu = gui::createPulldownMenu(t.fileTitle);
  t.newTask = gui::createMenuEntry(t.fileMenu, "Aufgabe neu", 110, "Neue Aufgabe anlegen");
  t.compute = gui::createMenuEntry(t.fileMenu, "Aufgabe berechnen", 114, "Aufgabe berechnen");
  gui::createMenuSeparator(t.fileMenu);
  t.quit = gui::createMenuEntry(t.fileMenu, "Beenden", 66, "Programm beenden");
  // The three menu entries report their own handles, so action() equal to t.quit means the quit
  // entry.
  for (int e : {t.newTask, t.compute, t.quit}) gui::defineCallback(e, e);
  t.tools = gui::createToolBar(t.master, "ToolBar 1");
  t.bere = gui::createToolBarButton(t.tools, "bere", "Aufgabe berechnen");
  t.save = gui::createToolBarButton(t.tools, "save", "Aufgabe speichern");
  gui::defineCallback(t.bere, t.bere);
  // The save button has only a select callback, which the first test posts by value.
  gui::defineSelectCallback(t.save, t.save + kWindowSelectEventBase);

  const int mainPanel = gui::createPanel(t.master, 0, 0, 1022, 600, "");
  t.tabs = gui::createTabBox(mainPanel, 10, 0, 650, 480);
  gui::defineCallback(t.tabs, t.tabs);
  t.textsPage = gui::createPanel(t.tabs, 40, 50, 175, 125, "Texte", "Beschreibende Texte zur Aufgabe");
  t.calcPage = gui::createPanel(t.tabs, 40, 10, 175, 125, "Rechnen", "Berechnung der aktuellen Aufgabe");
  t.panel = gui::createPanel(t.textsPage, 10, 10, 620, 420, "");
  t.heading = gui::createLabel(t.panel, 20, 3, 390, 25, W("Allgemeine Angaben zur Stützwand"), true);
  gui::createLabel(t.panel, 20, 40, 150, 22, "Projekt ");
  t.name = gui::createTextEntry(t.panel, 180, 40, 400, 22, " ", 80, gui::kEntryEdit, "Projektname");
  gui::createLabel(t.panel, 20, 70, 150, 22, W("Wandhöhe (m) "));
  t.height = gui::createValueEntry(t.panel, 180, 70, 80, 22, 3.5f, 2, gui::kEntryEdit, 0, 0, W("Höhe"));
  gui::createLabel(t.panel, 20, 100, 150, 22, "Winkel (Grad) ");
  t.decimals = gui::createValueEntry(t.panel, 180, 100, 80, 22, 10.0f, 1, gui::kEntryEdit, -60, 60, "Winkel");
  gui::createLabel(t.panel, 20, 130, 150, 22, "Verfahren ");
  t.method = gui::createComboBox(t.panel, 180, 130, 250, 100, "Grundbruchverfahren");
  for (const char* m : {"DIN 4017:1979", "DIN 4017:2006", "EAU"}) gui::setListEntry(t.method, gui::kListAppend, 0, m);
  // Selects entry 1 of the three methods appended just before it.
  gui::setListEntry(t.method, gui::kListSelect, 1, "");
  t.toggle = gui::createToggleButton(t.panel, 180, 160, 250, 22, "nach Graphiken unterbrechen", 0, "");
  // Each of these four entries gets both kinds of callback, so one user action on them can queue
  // two values.
  for (int w : {t.name, t.height, t.decimals, t.method}) {
    gui::defineCallback(w, w);
    gui::defineSelectCallback(w, w + kWindowSelectEventBase);
  }
  gui::defineCallback(t.toggle, t.toggle);
  t.startButton = gui::createPushButton(t.calcPage, 10, 10, 200, 25, W("Berechnung läuft..."), 0, "");
  gui::defineCallback(t.startButton, t.startButton);
  t.progress = gui::createProgressBar(t.calcPage, 220, 10, 300, 25);

  t.framePanel = gui::createPanel(mainPanel, 670, 20, 340, 290, "");
  gui::createLabel(t.framePanel, 20, 3, 220, 25, "Aktuelle Geometrie ", true);
  t.frame = gui::createGraphicsFrame(t.framePanel, 10, 30, 320, 250);
  gui::defineCallback(t.frame, t.frame);
  gui::defineSelectCallback(t.frame, t.frame + kWindowSelectEventBase);
  return t;
}

// Stands in for the graphics kit: a few shapes into the frame's image.
void drawSomething(int frame) {
  // ASSERT_NE ends this void helper early if the frame has no image, and the painter is then never
  // made.
  QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  // Clearing first keeps shapes from an earlier call out of the picture.
  gui::clearGraphicsFrame(frame);
  QPainter p(image);
  p.setPen(QPen(Qt::darkBlue, 2));
  p.setBrush(QColor(200, 170, 120));
  // The fill colour of this trapezoid is what the screenshot test checks at frame point (80, 200).
  // At y = 200 the left edge is at x ≈ 42.5 and the right edge at ≈ 117.5, so x = 80 lies inside.
  p.drawPolygon(QPolygon({QPoint(40, 220), QPoint(120, 220), QPoint(100, 60), QPoint(60, 60)}));
  p.setPen(Qt::darkGreen);
  p.drawLine(0, 120, 320, 110);
  p.setPen(Qt::black);
  p.drawText(150, 40, QString::fromUtf8("Stützwand Ø 1,85 m"));
  // Painting is finished before the repaint request, so the frame shows the complete picture.
  p.end();
  gui::requestFrameRepaint(frame, false);
}

class GuiWindow : public ::testing::Test {
 protected:
  // Clearing the menu and the queue keeps actions left by an earlier test out of this test's
  // action() results.
  void SetUp() override {
    gui::closeMenu();
    gui::flushCallbackQueue();
  }
  void TearDown() override {
    gui::flushCallbackQueue();
    gui::closeMenu();
  }
};

TEST_F(GuiWindow, BuildsAndIsDrivenByActions) {
  const TestWindow t = build();
  EXPECT_EQ(t.master, 1);
  gui::drawWindow(t.master);
  QWidget* window = gui::detail::widgetOf(t.master);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Flushing after the window is exposed drops whatever showing it queued, so only the values
  // posted below are read.
  gui::flushCallbackQueue();

  // Posted values come back in order; the master window has no callback yet,
  // so posting it gives nothing.
  gui::postCallback(t.master);
  // Posting the master gives nothing because it has no callback yet, so the first value read is
  // t.compute.
  gui::postCallback(t.compute);
  gui::postAction(t.save + kWindowSelectEventBase);
  EXPECT_EQ(gui::action(), t.compute);
  EXPECT_EQ(gui::action(), t.save + kWindowSelectEventBase);

  gui::defineCallback(t.master, 100000);
  // The second argument comes back as the indicator in enqActionState() after action() returns
  // 100000.
  gui::postCallback(t.master, 1);
  gui::postCallback(t.compute);
  EXPECT_EQ(gui::action(), 100000);
  EXPECT_EQ(gui::enqActionState().indicator, 1);
  EXPECT_EQ(gui::action(), t.compute);

  // The user: picks the calculation page, presses the start button, picks a
  // method, clicks into the frame.
  gui::setWidgetStatus(t.calcPage, 2);
  QApplication::processEvents();
  QTest::mouseClick(gui::detail::widgetOf(t.startButton), Qt::LeftButton);
  EXPECT_EQ(gui::action(), t.startButton);
  gui::setWidgetStatus(t.textsPage, 2);
  QApplication::processEvents();
  // One click on the frame yields two values: the select value first, carrying x = 100, then the
  // plain callback.
  QTest::mouseClick(gui::detail::widgetOf(t.frame), Qt::LeftButton, {}, QPoint(100, 120));
  EXPECT_EQ(gui::action(), t.frame + kWindowSelectEventBase);
  EXPECT_EQ(gui::enqActionState().x, 100);
  EXPECT_EQ(gui::action(), t.frame);
  // Triggering the entry's QAction directly stands in for choosing Beenden from the opened menu.
  gui::detail::find(t.quit)->action->trigger();
  EXPECT_EQ(gui::action(), t.quit);
  // Every queued value has been read; a leftover would mean one user action posted more than
  // expected.
  EXPECT_EQ(gui::pendingActions(), 0);
}

TEST_F(GuiWindow, ScreenshotForAPerson) {
  const TestWindow t = build();
  // The master gets a callback here too, as in the first test.
  gui::defineCallback(t.master, 100000);
  gui::drawWindow(t.master);
  QWidget* window = gui::detail::widgetOf(t.master);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  gui::setTextSetting(t.name, W("Stützmauer Bahnhofstraße"));
  gui::setProgressValue(t.progress, 40);
  gui::setToggleSwitch(t.toggle, 1);
  drawSomething(t.frame);
  QApplication::processEvents();

  // The grab has the master's creation size, 1022 by 643.
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(shot.width(), 1022);
  EXPECT_EQ(shot.height(), 643);
  // The frame's picture is on the screenshot: the wall's fill colour shows.
  const QPoint frameTopLeft = gui::detail::widgetOf(t.frame)->mapTo(window, QPoint(0, 0));
  EXPECT_EQ(QColor(shot.pixel(frameTopLeft + QPoint(80, 200))), QColor(200, 170, 120));

  // The build folder: the program data folder is <build>/share/lomavera.
#ifdef LMV_DATA_DIR
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
#else
  // Without the data folder define, the picture goes under the current working folder.
  const std::filesystem::path buildDir = std::filesystem::current_path();
#endif
  const std::filesystem::path out = buildDir / "screenshots" / "gui_window.png";
  // Creates the screenshots folder so that save() does not fail on a missing path.
  std::filesystem::create_directories(out.parent_path());
  ASSERT_TRUE(shot.save(QString::fromStdString(out.string())));
  // A file over 1000 bytes shows that a picture was written, not an empty file.
  EXPECT_GT(std::filesystem::file_size(out), 1000u);
  // Prints the path so that a person can find the picture.
  std::printf("screenshot: %s\n", out.string().c_str());
}

}  // namespace
