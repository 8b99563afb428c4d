// Widget identifiers, properties, texts, status and the simple controls of
// the GUI kit, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>
#include <QLineEdit>
#include <QTest>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frame_widget.h"
#include "kit/gui/frames.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/tables.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"

namespace {

class GuiWidgets : public ::testing::Test {
 protected:
  void SetUp() override { gui::closeMenu(); }
  void TearDown() override { gui::closeMenu(); }
};

TEST_F(GuiWidgets, UnknownIdentifiersEnquireZerosAndSetNothing) {
  for (int id : {0, -5, 1, 77, 100000}) {
    SCOPED_TRACE(id);
    const gui::WidgetProp p = gui::enqWidgetProp(id);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.width, 0);
    EXPECT_EQ(p.height, 0);
    gui::WidgetInfo info;
    info.text = "x";
    info.width = 9;
    gui::enqWidgetInfo(id, info);
    EXPECT_EQ(info.width, 0);
    EXPECT_EQ(info.text, "");
    EXPECT_EQ(info.kind, 0);
    EXPECT_EQ(gui::enqTextSetting(id), "");
    // None of these may crash or create anything.
    gui::setWidgetProp(id, {10, 10, 100, 100, gui::kStateMaximised});
    gui::setWidgetInfo(id, info);
    gui::setWidgetStatus(id, 2);
    gui::drawWidget(id);
    gui::setTextSetting(id, "abc");
    gui::setValueSetting(id, 1.5f);
    EXPECT_EQ(gui::enqValueSetting(id), 0.0f);
    EXPECT_EQ(gui::graphicsFrameImage(id), nullptr);
    gui::clearGraphicsFrame(id);
    gui::requestFrameRepaint(id, true);
  }
  EXPECT_EQ(gui::detail::count(), 0);
}

TEST_F(GuiWidgets, IdentifiersAreSequentialFromTheMasterWindow) {
  const int master = gui::createMasterWindow(48, 158, 1022, 643, W("Tornvik Lomavera"));
  EXPECT_EQ(master, gui::kMasterWindow);
  const int panel = gui::createPanel(master, 0, 0, 1022, 643, "");
  const int label = gui::createLabel(panel, 20, 3, 390, 25, W("Hilfe zur gewählten Eingabe "), true);
  const int entry = gui::createTextEntry(panel, 10, 40, 200, 22, " ", 80, gui::kEntryEdit, "Hilfe");
  EXPECT_EQ(panel, 2);
  EXPECT_EQ(label, 3);
  EXPECT_EQ(entry, 4);
  // A fresh start gives 1 again.
  gui::closeMenu();
  EXPECT_EQ(gui::createMasterWindow(0, 0, 100, 100, "x"), 1);
}

TEST_F(GuiWidgets, PlacementTextStatusAndVisibilityRoundTrip) {
  const int master = gui::createMasterWindow(48, 158, 1022, 643, W("Tornvik Lomavera"));
  const int panel = gui::createPanel(master, 10, 20, 600, 400, W("Aktuelle Geometrie "));
  const int button = gui::createPushButton(panel, 30, 40, 180, 25, W("Berechnung läuft..."), 0, "");

  gui::WidgetInfo info;
  gui::enqWidgetInfo(button, info);
  EXPECT_EQ(info.x, 30);
  EXPECT_EQ(info.y, 40);
  EXPECT_EQ(info.width, 180);
  EXPECT_EQ(info.height, 25);
  EXPECT_EQ(info.text, W("Berechnung läuft..."));
  EXPECT_EQ(info.status, 1);
  EXPECT_TRUE(info.visible);
  EXPECT_EQ(info.kind, static_cast<int>(gui::detail::Kind::PushButton));

  info.text = W("Berechnung fortsetzen");
  gui::setWidgetInfo(button, info);
  gui::WidgetInfo back;
  gui::enqWidgetInfo(button, back);
  EXPECT_EQ(back.text, W("Berechnung fortsetzen"));
  EXPECT_EQ(back.x, 30);

  // Panel title with a trailing blank and an umlaut.
  gui::enqWidgetInfo(panel, info);
  EXPECT_EQ(info.text, W("Aktuelle Geometrie "));

  // Status: 0 greyed, -1 out of view, 1 back.
  gui::setWidgetStatus(button, 0);
  gui::enqWidgetInfo(button, info);
  EXPECT_EQ(info.status, 0);
  EXPECT_TRUE(info.visible);
  gui::setWidgetStatus(button, -1);
  gui::enqWidgetInfo(button, info);
  EXPECT_FALSE(info.visible);
  gui::setWidgetStatus(button, 1);
  gui::enqWidgetInfo(button, info);
  EXPECT_EQ(info.status, 1);
  EXPECT_TRUE(info.visible);
}

TEST_F(GuiWidgets, MasterWindowPropertiesKeepUnsetFields) {
  const int master = gui::createMasterWindow(48, 158, 1022, 643, "T");
  gui::WidgetProp p = gui::enqWidgetProp(master);
  EXPECT_EQ(p.width, 1022);
  EXPECT_EQ(p.height, 643);
  EXPECT_EQ(p.state, gui::kStateNormal);
  gui::WidgetProp change;  // all unset
  change.width = 800;
  gui::setWidgetProp(master, change);
  p = gui::enqWidgetProp(master);
  EXPECT_EQ(p.width, 800);
  EXPECT_EQ(p.height, 643);
  EXPECT_EQ(p.x, 48);
  EXPECT_EQ(p.y, 158);
  change = {};
  change.state = gui::kStateMaximised;
  gui::setWidgetProp(master, change);
  EXPECT_EQ(gui::enqWidgetProp(master).state, gui::kStateMaximised);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(master, info);
  EXPECT_EQ(info.state, gui::kInfoMaximised);  // the enquiry codes differ from the set codes
  change.state = gui::kStateNormal;
  gui::setWidgetProp(master, change);
  EXPECT_EQ(gui::enqWidgetProp(master).state, gui::kStateNormal);
  gui::enqWidgetInfo(master, info);
  EXPECT_EQ(info.state, gui::kInfoNormal);
}

TEST_F(GuiWidgets, ErasedWidgetsAreGoneAndTheirIdentifiersNotReused) {
  EXPECT_EQ(gui::enqHighestWidgetId(), 0);
  const int master = gui::createMasterWindow(0, 0, 300, 200, "T");
  const int panel = gui::createPanel(master, 0, 0, 300, 200, "");
  const int label = gui::createLabel(panel, 0, 0, 100, 20, "a");
  EXPECT_EQ(gui::enqHighestWidgetId(), label);
  gui::eraseWidget(label);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(label, info);
  EXPECT_EQ(info.kind, 0);
  const int next = gui::createLabel(panel, 0, 0, 100, 20, "b");
  EXPECT_EQ(next, label + 1);
  gui::eraseWidget(label);  // twice: nothing happens
  gui::setGuiCursor(2, 1);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  gui::setGuiCursor(2, 0);
  gui::setGuiCursor(2, 0);  // one restore too many is harmless
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Every widget shows the family and size afterwards: inside a window by
// taking the window's font, a bold label keeps its weight, a widget with a
// family of its own gets the new one, and a second window gets it too.
TEST_F(GuiWidgets, FontOfEveryWidgetReachesWidgetsInsideWindowsAndOwnFonts) {
  const int master = gui::createMasterWindow(0, 0, 300, 200, "T");
  const int panel = gui::createPanel(master, 0, 0, 300, 200, "");
  const int plain = gui::createLabel(panel, 0, 0, 100, 20, "a");
  const int bold = gui::createLabel(panel, 0, 30, 100, 20, "b", true);
  const int own = gui::createLabel(panel, 0, 60, 100, 20, "c");
  gui::setWidgetFont(own, "DejaVu Serif", 14);
  const int window = gui::createWindow(0, 0, 200, 100, "D");
  const int inWindow = gui::createLabel(window, 0, 0, 100, 20, "d");
  gui::setFontOfEveryWidget("Liberation Mono", 11);
  for (int id : {master, panel, plain, bold, own, window, inWindow}) {
    SCOPED_TRACE(id);
    const QFont f = gui::detail::widgetOf(id)->font();
    EXPECT_EQ(f.family(), "Liberation Mono");
    EXPECT_EQ(f.pointSize(), 11);
  }
  EXPECT_TRUE(gui::detail::widgetOf(bold)->font().bold());
  EXPECT_FALSE(gui::detail::widgetOf(plain)->font().bold());
  // A widget made afterwards inside the window shows it as well.
  const int later = gui::createLabel(panel, 0, 90, 100, 20, "e");
  EXPECT_EQ(gui::detail::widgetOf(later)->font().family(), "Liberation Mono");
  EXPECT_EQ(gui::detail::widgetOf(later)->font().pointSize(), 11);
}

TEST_F(GuiWidgets, ScreenSizeIsTheOffscreenScreen) {
  int w = -1, h = -1;
  gui::enqScreenSize(w, h);
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
}

TEST_F(GuiWidgets, TabPagesTakeTitlesAndStatusTwoBringsOneForward) {
  const int master = gui::createMasterWindow(0, 0, 700, 500, "T");
  const int box = gui::createTabBox(master, 10, 0, 650, 480);
  const int p1 = gui::createPanel(box, 40, 50, 175, 125, "Texte", "Beschreibende Texte zur Aufgabe");
  const int p2 = gui::createPanel(box, 40, 10, 175, 125, "Mauer", "");
  auto* tabs = static_cast<QTabWidget*>(gui::detail::widgetOf(box));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabToolTip(0), "Beschreibende Texte zur Aufgabe");
  gui::WidgetInfo info;
  gui::enqWidgetInfo(p2, info);
  EXPECT_EQ(info.text, "Mauer");
  info.text = " 1";  // a layer page titled by its number
  gui::setWidgetInfo(p2, info);
  EXPECT_EQ(tabs->tabText(1), " 1");
  gui::setWidgetStatus(p2, 2);
  EXPECT_EQ(tabs->currentIndex(), 1);
  gui::setWidgetStatus(p1, 2);
  EXPECT_EQ(tabs->currentIndex(), 0);
  gui::setWidgetStatus(p2, 0);
  EXPECT_FALSE(tabs->isTabEnabled(1));
}

// A widget on a greyed page, and a page in a greyed box, report their own
// state: writing the information back (a new title or text) leaves them
// usable once the page or box is enabled again.
TEST_F(GuiWidgets, InformationReportsAndRestoresTheWidgetsOwnState) {
  const int master = gui::createMasterWindow(0, 0, 700, 500, "T");
  const int outer = gui::createTabBox(master, 10, 0, 650, 480);
  const int layers = gui::createPanel(outer, 40, 10, 600, 400, "Schichten", "");
  const int inner = gui::createTabBox(layers, 10, 10, 580, 380);
  const int page = gui::createPanel(inner, 40, 10, 500, 300, " 1", "");
  const int toggle = gui::createToggleButton(page, 10, 10, 100, 20, "nein", 0, "");
  gui::setWidgetStatus(layers, 0);
  ASSERT_FALSE(gui::detail::widgetOf(page)->isEnabled());
  for (int id : {page, toggle}) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(id, info);
    EXPECT_EQ(info.status, 1) << id;
    info.text = id == page ? "Sand" : "ja";
    gui::setWidgetInfo(id, info);
  }
  gui::setWidgetStatus(layers, 1);
  EXPECT_TRUE(gui::detail::widgetOf(page)->isEnabled());
  EXPECT_TRUE(static_cast<QTabWidget*>(gui::detail::widgetOf(inner))->isTabEnabled(0));
  EXPECT_TRUE(gui::detail::widgetOf(toggle)->isEnabled());
  // Greyed itself, it says so and stays greyed.
  gui::setWidgetStatus(toggle, 0);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(toggle, info);
  EXPECT_EQ(info.status, 0);
  gui::setWidgetInfo(toggle, info);
  EXPECT_FALSE(gui::detail::widgetOf(toggle)->isEnabled());
}

TEST_F(GuiWidgets, ValueEntriesShowTheirDecimalsWithAComma) {
  struct Case {
    float value;
    int decimals;
    const char* shown;
  } cases[] = {{1.85f, 2, "1,85"}, {12.0f, 0, "12"}, {-0.004f, 2, "0,00"}, {2.25f, 1, "2,2"},
               {-60.0f, 1, "-60,0"}, {1234.5f, 2, "1234,50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(gui::formatValue(c.value, c.decimals), c.shown);
  }
  float v = 0;
  EXPECT_TRUE(gui::parseValue("1,85", v));
  EXPECT_FLOAT_EQ(v, 1.85f);
  EXPECT_TRUE(gui::parseValue(" -2.5 ", v));
  EXPECT_FLOAT_EQ(v, -2.5f);
  EXPECT_FALSE(gui::parseValue("", v));
  EXPECT_FALSE(gui::parseValue("1,2,3", v));
  EXPECT_FALSE(gui::parseValue("abc", v));

  const int master = gui::createMasterWindow(0, 0, 400, 300, "T");
  const int e = gui::createValueEntry(master, 10, 10, 80, 22, 1.234f, 2, gui::kEntryEdit, 0, 0, "");
  auto* edit = qobject_cast<QLineEdit*>(gui::detail::widgetOf(e));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "1,23");
  EXPECT_FLOAT_EQ(gui::enqValueSetting(e), 1.234f);  // the value as given
  gui::WidgetInfo info;
  gui::enqWidgetInfo(e, info);
  EXPECT_EQ(info.kind, gui::kKindValueEntry);
  EXPECT_EQ(info.decimals, 2);
  gui::setValueSetting(e, 7.0f);
  EXPECT_EQ(edit->text(), "7,00");
  gui::clearValueEntry(e);
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(gui::enqValueSetting(e), 0.0f);
  const int t = gui::createTextEntry(master, 10, 40, 80, 22, " ", 80, gui::kEntryEdit, "");
  gui::enqWidgetInfo(t, info);
  EXPECT_EQ(info.kind, gui::kKindTextEntry);
  gui::setTextSetting(t, W("Größe"));
  EXPECT_EQ(gui::enqTextSetting(t), W("Größe"));
}

// An entry without decimals holds a whole number: a value typed with
// decimals is taken as the number the entry shows (19,86 as 20), so that a
// count or divisor holds what is on show and reads back the same each time.
TEST_F(GuiWidgets, AnEntryWithoutDecimalsTakesTheWholeNumberItShows) {
  const int master = gui::createMasterWindow(0, 0, 400, 300, "T");
  const int whole = gui::createValueEntry(master, 10, 10, 80, 22, 5.0f, 0, gui::kEntryEdit, 0, 1000, "");
  const int real = gui::createValueEntry(master, 10, 40, 80, 22, 5.0f, 2, gui::kEntryEdit, 0, 1000, "");
  gui::drawWindow(master);
  struct Case {
    int entry;
    const char* typed;
    const char* shown;
    float value;
  };
  const Case cases[] = {{whole, "19,86", "20", 20.0f}, {whole, "7,16", "7", 7.0f}, {whole, "12", "12", 12.0f},
                        {real, "1,234", "1,23", 1.234f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto* edit = qobject_cast<QLineEdit*>(gui::detail::widgetOf(c.entry));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, c.typed);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), c.shown);
    EXPECT_EQ(gui::enqValueSetting(c.entry), c.value);
  }
  gui::flushCallbackQueue();
}

TEST_F(GuiWidgets, ListEntriesByMode) {
  const int master = gui::createMasterWindow(0, 0, 400, 300, "T");
  for (int box : {gui::createComboBox(master, 10, 10, 200, 100, "Elementsystem"),
                  gui::createListBox(master, 10, 40, 200, 100, "")}) {
    SCOPED_TRACE(box);
    gui::setListEntry(box, gui::kListAppend, 0, "A");
    gui::setListEntry(box, gui::kListAppend, 0, W("Bö"));
    gui::setListEntry(box, gui::kListAppend, 0, "C");
    EXPECT_EQ(gui::enqListCount(box), 3);
    gui::setListEntry(box, gui::kListSelect, 2, "");
    EXPECT_EQ(gui::enqListSelection(box), 2);
    EXPECT_EQ(gui::enqListEntry(box, 2), W("Bö"));
    gui::setListEntry(box, gui::kListInsert, 1, "Z");
    EXPECT_EQ(gui::enqListEntry(box, 1), "Z");
    gui::setListEntry(box, gui::kListDelete, 1, "");
    EXPECT_EQ(gui::enqListEntry(box, 1), "A");
    // Out-of-range requests change nothing.
    gui::setListEntry(box, gui::kListDelete, 9, "");
    gui::setListEntry(box, gui::kListInsert, 9, "Q");
    EXPECT_EQ(gui::enqListCount(box), 3);
    EXPECT_EQ(gui::enqListEntry(box, 9), "");
    gui::setListEntry(box, gui::kListSelect, 0, "");
    EXPECT_EQ(gui::enqListSelection(box), 0);
    gui::setListEntry(box, gui::kListClear, 0, "");
    EXPECT_EQ(gui::enqListCount(box), 0);
  }
}

TEST_F(GuiWidgets, TogglesProgressAndStatusBar) {
  const int master = gui::createMasterWindow(0, 0, 600, 300, "T");
  const int bar = gui::createStatusBar(master, {300, 1800, 1900});
  gui::setStatusBarText(bar, 1, "Bereit");
  gui::setStatusBarText(bar, 3, W("Datei: ä.lmv"));
  gui::setStatusBarText(bar, 4, "nowhere");
  EXPECT_EQ(gui::enqStatusBarText(bar, 1), "Bereit");
  EXPECT_EQ(gui::enqStatusBarText(bar, 2), "");
  EXPECT_EQ(gui::enqStatusBarText(bar, 3), W("Datei: ä.lmv"));

  const int toggle = gui::createToggleButton(master, 10, 10, 100, 20, "", 1, "");
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 1);
  gui::setToggleSwitch(toggle, 0);
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 0);
  gui::setWidgetStatus(toggle, 2);
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 1);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(toggle, info);
  info.text = "nein";
  gui::setWidgetInfo(toggle, info);
  gui::enqWidgetInfo(toggle, info);
  EXPECT_EQ(info.text, "nein");

  const int progress = gui::createProgressBar(master, 10, 40, 300, 20);
  gui::setProgressValue(progress, 55);
  EXPECT_EQ(gui::enqProgressValue(progress), 55);
  gui::setProgressValue(progress, 150);
  EXPECT_EQ(gui::enqProgressValue(progress), 100);
}

TEST_F(GuiWidgets, GraphicsFrameImageFollowsThePixelBounds) {
  const int master = gui::createMasterWindow(0, 0, 600, 400, "T");
  const int frame = gui::createGraphicsFrame(master, 10, 30, 320, 250);
  QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 320);
  EXPECT_EQ(image->height(), 250);
  float x1 = -1, x2 = -1, y1 = -1, y2 = -1;
  gui::enqGraphicsPixelBounds(frame, x1, x2, y1, y2);
  EXPECT_EQ(x1, 0.0f);
  EXPECT_EQ(x2, 320.0f);
  EXPECT_EQ(y1, 0.0f);
  EXPECT_EQ(y2, 250.0f);

  gui::activateGraphicsFrame(frame);
  EXPECT_EQ(gui::activeGraphicsFrame(), frame);
  gui::setGraphicsFrameBounds(frame, 0, 1000, 0, 750);
  ASSERT_TRUE(gui::graphicsFrameBounds(frame, x1, x2, y1, y2));
  EXPECT_EQ(x2, 1000.0f);
  EXPECT_EQ(y2, 750.0f);

  gui::setFrameClearColourSource([] { return qRgb(128, 128, 128); });
  gui::clearGraphicsFrame(frame);
  EXPECT_EQ(image->pixel(5, 5), qRgb(128, 128, 128));
  gui::setFrameClearColourSource({});
  gui::clearGraphicsFrame(frame);
  EXPECT_EQ(image->pixel(5, 5), qRgb(255, 255, 255));

  // A resized frame keeps the same image object, now at the new size.
  gui::WidgetInfo info;
  gui::enqWidgetInfo(frame, info);
  info.width = 400;
  info.height = 200;
  gui::setWidgetInfo(frame, info);
  EXPECT_EQ(gui::graphicsFrameImage(frame), image);
  EXPECT_EQ(image->width(), 400);
  EXPECT_EQ(image->height(), 200);
  gui::enqGraphicsPixelBounds(frame, x1, x2, y1, y2);
  EXPECT_EQ(x2, 400.0f);

  // Not a frame: no image, no activation.
  gui::activateGraphicsFrame(master);
  EXPECT_EQ(gui::activeGraphicsFrame(), frame);
  gui::closeMenu();
  EXPECT_EQ(gui::activeGraphicsFrame(), 0);
}

// A frame holds no image until one is asked for: its bounds and clearings
// make none (a dialog never opened, a batch run with its screen off), and
// the image made later shows the last clearing at the frame's size then.
TEST_F(GuiWidgets, GraphicsFrameImageIsMadeWhenFirstAskedFor) {
  const int master = gui::createMasterWindow(0, 0, 600, 400, "T");
  const int frame = gui::createGraphicsFrame(master, 10, 30, 320, 250);
  auto* widget = static_cast<gui::detail::FrameWidget*>(gui::detail::widgetOf(frame));
  float x1 = -1, x2 = -1, y1 = -1, y2 = -1;
  gui::enqGraphicsPixelBounds(frame, x1, x2, y1, y2);
  EXPECT_EQ(x2, 320.0f);
  EXPECT_EQ(y2, 250.0f);
  ASSERT_TRUE(gui::graphicsFrameBounds(frame, x1, x2, y1, y2));
  EXPECT_EQ(x2, 320.0f);
  EXPECT_EQ(y2, 250.0f);
  gui::setFrameClearColourSource([] { return qRgb(128, 128, 128); });
  gui::clearGraphicsFrame(frame);
  gui::setFrameClearColourSource({});
  gui::WidgetInfo info;
  gui::enqWidgetInfo(frame, info);
  info.width = 400;
  gui::setWidgetInfo(frame, info);
  EXPECT_FALSE(widget->hasImage());
  gui::enqGraphicsPixelBounds(frame, x1, x2, y1, y2);
  EXPECT_EQ(x2, 400.0f);
  EXPECT_FALSE(widget->hasImage());
  QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(widget->hasImage());
  EXPECT_EQ(image->width(), 400);
  EXPECT_EQ(image->height(), 250);
  EXPECT_EQ(image->pixel(5, 5), qRgb(128, 128, 128));
  EXPECT_EQ(image->pixel(399, 249), qRgb(128, 128, 128));
  gui::closeMenu();
}

TEST_F(GuiWidgets, MenuMnemonicsAndSeparators) {
  const int master = gui::createMasterWindow(0, 0, 600, 300, "T");
  const int bar = gui::createMenuBar(master);
  const int title = gui::createMenuEntry(bar, "Datei", 68, "");
  const int menu = gui::createPulldownMenu(title);
  const int e1 = gui::createMenuEntry(menu, "Aufgabe neu", 110, "Neue Aufgabe anlegen");
  const int sep = gui::createMenuSeparator(menu);
  const int e2 = gui::createMenuEntry(menu, "Undo Strg/Z", 0, "");
  EXPECT_GT(sep, e1);
  EXPECT_GT(e2, sep);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(e1, info);
  EXPECT_EQ(info.text, "Aufgabe &neu");
  gui::enqWidgetInfo(title, info);
  EXPECT_EQ(info.text, "&Datei");
  gui::enqWidgetInfo(e2, info);
  EXPECT_EQ(info.text, "Undo Strg/Z");
  gui::setWidgetStatus(e1, 0);
  gui::enqWidgetInfo(e1, info);
  EXPECT_EQ(info.status, 0);
}

}  // namespace

namespace {
TEST_F(GuiWidgets, TreeEntriesCarryTheirOwnIdentifiers) {
  const int master = gui::createMasterWindow(0, 0, 400, 300, "T");
  const int tree = gui::createTreeViewBox(master, 10, 10, 300, 200);
  const int chapter = gui::createTreeEntry(tree, gui::kTreeAppend, W("1 Eingabedaten"));
  const int section = gui::createTreeEntry(chapter, gui::kTreeAppend, W("1.1 Geländeoberfläche"));
  const int first = gui::createTreeEntry(tree, 1, "0 Vorwort");
  EXPECT_EQ(section, chapter + 1);
  EXPECT_EQ(gui::enqTreeEntryCount(tree), 2);
  EXPECT_EQ(gui::enqTreeEntryCount(chapter), 1);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(section, info);
  EXPECT_EQ(info.text, W("1.1 Geländeoberfläche"));
  EXPECT_EQ(info.kind, static_cast<int>(gui::detail::Kind::TreeEntry));
  info.text = "neu";
  gui::setWidgetInfo(section, info);
  gui::enqWidgetInfo(section, info);
  EXPECT_EQ(info.text, "neu");
  // Entries report their own callback when clicked.
  gui::defineCallback(first, first);
  gui::flushCallbackQueue();
  auto* qtree = static_cast<QTreeWidget*>(gui::detail::widgetOf(tree));
  Q_EMIT qtree->itemClicked(qtree->topLevelItem(0), 0);
  EXPECT_EQ(gui::pendingActions(), 1);
  gui::flushCallbackQueue();
  // Erasing a chapter takes its sections with it; the tree stays.
  gui::eraseWidget(chapter);
  EXPECT_EQ(gui::enqTreeEntryCount(tree), 1);
  gui::enqWidgetInfo(section, info);
  EXPECT_EQ(info.kind, 0);
  EXPECT_EQ(gui::createTreeEntry(section, gui::kTreeAppend, "x"), 0);
  EXPECT_NE(gui::detail::widgetOf(tree), nullptr);
}
}  // namespace

// At a widget font larger than the 8 points the forms are laid out for,
// every widget inside a window takes its place and size times the font's
// growth, tables their column widths, row heights and heads too, while the
// program keeps reading and writing the sizes it gave; a dialog grows with
// its contents; a window's contents that no longer fit it scroll; back at 8
// points everything is where it was.
TEST_F(GuiWidgets, WidgetsGrowWithTheFontAndTheProgramKeepsItsSizes) {
  const int master = gui::createMasterWindow(0, 0, 700, 500, "T");
  const int panel = gui::createPanel(master, 10, 20, 300, 200, "");
  const int label = gui::createLabel(panel, 20, 30, 100, 25, "Wichte (kN/m3)");
  const int table = gui::createTextArray(panel, 10, 60, 200, 120, 2, 5, 25, 25, "x|y", "*", "");
  gui::CellAttribs a;
  gui::enqCellAttribs(table, 1, 1, a);
  a.width = 80;
  a.height = 22;
  gui::setCellAttribs(table, 1, 1, a);
  const int dialog = gui::createWindow(0, 0, 200, 100, "D");
  const int inDialog = gui::createLabel(dialog, 10, 10, 150, 25, "Schrittweite (m)");
  QWidget* l = gui::detail::widgetOf(label);
  auto* t = static_cast<QTableWidget*>(gui::detail::widgetOf(table));

  gui::setFontOfEveryWidget("", 16);  // twice 8 points
  EXPECT_EQ(l->geometry(), QRect(40, 60, 200, 50));
  EXPECT_EQ(gui::detail::widgetOf(panel)->geometry(), QRect(20, 40, 600, 400));
  EXPECT_EQ(t->geometry(), QRect(20, 120, 400, 240));
  EXPECT_EQ(t->columnWidth(0), 160);
  EXPECT_EQ(t->rowHeight(0), 44);
  EXPECT_EQ(t->verticalHeader()->width(), 50);
  EXPECT_EQ(gui::detail::widgetOf(inDialog)->geometry(), QRect(20, 20, 300, 50));
  EXPECT_GE(gui::detail::widgetOf(dialog)->width(), std::min(400, gui::detail::widgetOf(dialog)->screen()->availableGeometry().width()));
  // The program sees and sets what it gave.
  gui::WidgetProp p = gui::enqWidgetProp(label);
  EXPECT_EQ(QRect(p.x, p.y, p.width, p.height), QRect(20, 30, 100, 25));
  gui::enqCellAttribs(table, 1, 1, a);
  EXPECT_EQ(a.width, 80);
  EXPECT_EQ(a.height, 22);
  p = gui::WidgetProp{};
  p.width = 120;
  gui::setWidgetProp(label, p);
  EXPECT_EQ(l->width(), 240);
  EXPECT_EQ(gui::enqWidgetProp(label).width, 120);
  // The master window lays its contents out for 1000 x 640 at least (the
  // input pages and a drawing panel of about 300 beside them), shown
  // magnified on a canvas that scrolls in the 700 x 500 window.
  int width = 0, height = 0;
  gui::enqLayoutSize(master, width, height);
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 640);
  QWidget* canvas = gui::detail::widgetOf(panel)->parentWidget();
  EXPECT_GE(canvas->minimumWidth(), 2000);
  // A widget made now is placed magnified as well.
  const int later = gui::createLabel(panel, 0, 0, 50, 10, "x");
  EXPECT_EQ(gui::detail::widgetOf(later)->geometry(), QRect(0, 0, 100, 20));

  gui::setFontOfEveryWidget("", 8);
  EXPECT_EQ(l->geometry(), QRect(20, 30, 120, 25));
  EXPECT_EQ(t->columnWidth(0), 80);
  EXPECT_EQ(t->rowHeight(0), 22);
  EXPECT_EQ(t->verticalHeader()->width(), 25);
  gui::enqLayoutSize(master, width, height);
  EXPECT_LT(width, 1000);  // the window's own client area again
  EXPECT_EQ(canvas->minimumWidth(), 0);
}

// The mouse wheel turned over a choice list that does not have the focus
// (the user scrolls the page) leaves its entry as it is.
TEST_F(GuiWidgets, WheelOverAChoiceListWithoutTheFocusChoosesNothing) {
  const int master = gui::createMasterWindow(0, 0, 400, 300, "T");
  const int combo = gui::createComboBox(master, 10, 10, 150, 100, "");
  gui::setListEntry(combo, gui::kListAppend, 0, "eins");
  gui::setListEntry(combo, gui::kListAppend, 0, "zwei");
  gui::setListEntry(combo, gui::kListSelect, 1, "");
  QWidget* w = gui::detail::widgetOf(combo);
  w->window()->show();
  QApplication::processEvents();
  const QPointF at(5, 5);
  QWheelEvent down(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &down);
  EXPECT_EQ(gui::enqListSelection(combo), 1);
  w->setFocus();
  QApplication::processEvents();
  if (w->hasFocus()) {  // with the focus the wheel chooses, as always
    QWheelEvent again(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &again);
    EXPECT_EQ(gui::enqListSelection(combo), 2);
  }
}
