// Keyboard routing of the GUI kit with real key events (QTest): a button's
// accelerator letter wins over the menu title with the same mnemonic while
// the button is shown; the menu takes the letter where no button shown
// carries it; Alt alone and F10 reach the menus; the widget face fits the
// forms' label widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"

namespace {

constexpr int kInsertValue = 101;
constexpr int kStartValue = 102;
constexpr int kSecondInsertValue = 103;

class GuiKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::closeMenu();
    gui::initializeMenu();
    master_ = gui::createMasterWindow(0, 0, 700, 400, "T");
    const int bar = gui::createMenuBar(master_);
    for (const char* title : {"Datei", "Bearbeiten", "Einstellungen"}) {
      const int entry = gui::createMenuEntry(bar, title, title[0], "");
      const int menu = gui::createPulldownMenu(entry);
      gui::createMenuEntry(menu, std::string(title) + " 1", 0, "");
      menus_.push_back(entry);
    }
    const int box = gui::createTabBox(master_, 10, 10, 650, 300);
    textsPage_ = gui::createPanel(box, 0, 0, 640, 280, "Texte", "");
    runPage_ = gui::createPanel(box, 0, 0, 640, 280, "Rechnen", "");
    insert_ = gui::createPushButton(textsPage_, 20, 20, 150, 25, W("Zeile einfügen"), 'e', "");
    start_ = gui::createPushButton(runPage_, 20, 20, 150, 25, "Start Berechnung", 'B', "");
    gui::defineCallback(insert_, kInsertValue);
    gui::defineCallback(start_, kStartValue);
    window_ = gui::detail::widgetOf(master_);
    ASSERT_NE(window_, nullptr);
    gui::drawWindow(master_);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  }
  void TearDown() override {
    closePopup();
    gui::flushCallbackQueue();
    gui::closeMenu();
  }

  // Presses Alt + letter and gives the button's press animation its time;
  // returns the callback values it caused.
  std::vector<int> altKey(Qt::Key key) {
    gui::flushCallbackQueue();
    QTest::keyClick(window_, key, Qt::AltModifier);
    QTest::qWait(250);
    std::vector<int> values;
    while (gui::pendingActions() > 0) values.push_back(gui::action());
    return values;
  }

  static QString popupTitle() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu->title() : QString();
  }
  static void closePopup() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      QApplication::processEvents();
    }
  }

  int master_ = 0, textsPage_ = 0, runPage_ = 0, insert_ = 0, start_ = 0;
  std::vector<int> menus_;
  QWidget* window_ = nullptr;
};

TEST_F(GuiKeyboard, TheButtonShownWinsOverTheMenuWithTheSameLetter) {
  gui::setWidgetStatus(textsPage_, 2);
  EXPECT_EQ(altKey(Qt::Key_E), std::vector<int>{kInsertValue});
  EXPECT_TRUE(popupTitle().isEmpty());
  gui::setWidgetStatus(runPage_, 2);
  EXPECT_EQ(altKey(Qt::Key_B), std::vector<int>{kStartValue});
  EXPECT_TRUE(popupTitle().isEmpty());
}

TEST_F(GuiKeyboard, TypingAfterAnAcceleratorKeepsEveryLetter) {
  const int entry = gui::createTextEntry(textsPage_, 200, 20, 150, 25, "", 80, gui::kEntryEdit, "");
  gui::setWidgetStatus(textsPage_, 2);
  EXPECT_EQ(altKey(Qt::Key_E), std::vector<int>{kInsertValue});
  QWidget* edit = gui::detail::widgetOf(entry);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QTest::keyClicks(edit, "ee");
  EXPECT_EQ(gui::enqTextSetting(entry), "ee");
}

TEST_F(GuiKeyboard, WithoutAButtonShownTheMenuTakesItsLetter) {
  gui::setWidgetStatus(runPage_, 2);  // the e button is on the hidden page
  EXPECT_TRUE(altKey(Qt::Key_E).empty());
  EXPECT_EQ(popupTitle(), "&Einstellungen");
  closePopup();
  gui::setWidgetStatus(textsPage_, 2);
  EXPECT_TRUE(altKey(Qt::Key_D).empty());
  EXPECT_EQ(popupTitle(), "&Datei");
}

TEST_F(GuiKeyboard, TwoButtonsShownWithOneLetterPressNeither) {
  const int second = gui::createPushButton(textsPage_, 20, 60, 150, 25, W("Last einfügen"), 'e', "");
  gui::defineCallback(second, kSecondInsertValue);
  gui::setWidgetStatus(textsPage_, 2);
  EXPECT_TRUE(altKey(Qt::Key_E).empty());
}

TEST_F(GuiKeyboard, AltAloneAndF10ReachTheMenus) {
  auto* bar = static_cast<QMainWindow*>(window_)->menuBar();
  QTest::keyPress(window_, Qt::Key_Alt);
  QTest::keyRelease(window_, Qt::Key_Alt);
  QTest::qWait(50);
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction()->text(), "&Datei");
  QTest::keyClick(window_, Qt::Key_Escape);
  QTest::qWait(50);
  QTest::keyClick(window_, Qt::Key_F10);
  QTest::qWait(50);
  EXPECT_EQ(popupTitle(), "&Datei");
}

TEST_F(GuiKeyboard, TheWidgetFaceFitsTheFormsLabelWidths) {
  // Labels of the wall page with the widths the forms give them: the kit's
  // face must show them whole (the system's wider default face cut them).
  struct Label {
    const char* text;
    int width;
  };
  const Label kLabels[] = {
      {"Fundamentneig. oben, unten (°) ", 175},
      {"Abstand Elemente-Fundament (cm) ", 210},
      {"Verfüllmaterial Wichte (kN/m3)", 210},
  };
  const QFont font = QApplication::font();
  EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
  EXPECT_EQ(font.pointSize(), 8);
  const QFontMetrics metrics(font);
  for (const Label& l : kLabels) {
    SCOPED_TRACE(l.text);
    EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(l.text)), l.width);
  }
  // A widget made after the kit started takes the face.
  const int label = gui::createLabel(textsPage_, 20, 100, 175, 25, "x");
  EXPECT_EQ(QFontInfo(gui::detail::widgetOf(label)->font()).family(), "Liberation Sans");
}

}  // namespace
