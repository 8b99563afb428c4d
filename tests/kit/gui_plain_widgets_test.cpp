// Plain widgets against toolkit widgets: each case below makes widgets and
// works on them through the kit, once with toolkit widgets and once with
// plain ones, and everything the kit then tells of them must be alike
// (tests/support/widget_dump.h). The cases are the places where a widget
// does more than keep what it was given: radio buttons of one parent, the
// selection of list and combo boxes when entries come and go, value entries
// and table cells that show a value rounded, the decimals of a cell changed
// after its value was written, text limits, tab pages, trees and windows.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/frames.h"
#include "kit/gui/menus.h"
#include "kit/gui/rich_text.h"
#include "kit/gui/tables.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "support/test_env.h"
#include "support/widget_dump.h"

namespace {

// A named scenario that runCase plays twice, once with toolkit widgets and once with plain ones,
// so the two dumps can be compared line by line.
struct Case {
  const char* name;
  std::function<void()> work;  // makes its widgets below a master window
  // Only the case that makes its bars before the window is drawn sets this false, so its menu,
  // tool and status bars exist before drawWindow runs.
  bool windowDrawnFirst = true;
};

// closeMenu comes first so each run starts from an empty set of widgets. The plain flag is set
// before the master window is made, because a widget keeps the kind it was made with. The dump is
// taken before closeMenu, which removes every widget and brings the highest id back to 0.
std::vector<std::string> runCase(const Case& c, bool plain) {
  gui::closeMenu();
  gui::setPlainWidgets(plain);
  // The case lambdas give their parent as widget 1, so they rely on this first window made after
  // closeMenu.
  const int window = gui::createMasterWindow(10, 10, 800, 600, "Fenster");
  if (c.windowDrawnFirst) gui::drawWindow(window);
  c.work();
  if (!c.windowDrawnFirst) gui::drawWindow(window);
  // Every widget the kit knows, one text line each; the test compares these lines one by one.
  std::vector<std::string> lines = widgetdump::allWidgets();
  // Reset before closing so the next run, or a later test, does not make plain widgets by chance.
  gui::setPlainWidgets(false);
  gui::closeMenu();
  return lines;
}

const Case kCases[] = {
    {"radio buttons of one parent",
     [] {
       const int panel = gui::createPanel(1, 0, 0, 300, 200, "Wahl");
       const int other = gui::createPanel(1, 300, 0, 300, 200, "");
       const int a = gui::createRadioButton(panel, 5, 5, 80, 20, "a", 1, "");
       const int b = gui::createRadioButton(panel, 5, 30, 80, 20, "b", 0, "");
       // a was made on, and c is made on as well, so two buttons of one parent start on. The calls
       // below then show whether switching one on clears the others and whether the last one on
       // can be switched off; both worlds must agree.
       const int c = gui::createRadioButton(panel, 5, 55, 80, 20, "c", 1, "");  // two on, as made
       // In a different panel, so it is not grouped with a, b and c.
       const int alone = gui::createRadioButton(other, 5, 5, 80, 20, "allein", 1, "");
       gui::setToggleSwitch(b, 1);
       gui::setToggleSwitch(b, 0);  // the only one on stays on?
       gui::setToggleSwitch(c, 0);
       gui::setToggleSwitch(a, 1);
       gui::setToggleSwitch(a, 0);
       gui::setToggleSwitch(alone, 0);  // alone in its parent: goes off
       // The caption holds a mnemonic marker and a literal ampersand, which both worlds must keep
       // alike.
       const int box = gui::createToggleButton(other, 5, 30, 80, 20, W("K&ästchen & mehr"), 0, "");
       gui::setToggleSwitch(box, 1);
       // The switch is changed while the box has status 0, and status 2 is restored afterwards.
       gui::setWidgetStatus(box, 0);
       gui::setToggleSwitch(box, 0);
       gui::setWidgetStatus(box, 2);
     }},
    {"combo and list boxes",
     [] {
       // The same steps are run on a combo box and on a list box. As the case's own notes show,
       // positions count from 1.
       for (const int box : {gui::createComboBox(1, 0, 0, 100, 200, ""), gui::createListBox(1, 0, 0, 100, 200, "")}) {
         gui::setListEntry(box, gui::kListAppend, 0, "eins");
         gui::setListEntry(box, gui::kListAppend, 0, "zwei");
         gui::setListEntry(box, gui::kListAppend, 0, "drei");
         // Trace: eins, zwei, drei with zwei selected. Inserting null at 1 gives null, eins, zwei,
         // drei. Deleting 3 removes the selected zwei, leaving null, eins, drei. The insert at 9
         // changes nothing, and deleting 1 leaves eins, drei.
         gui::setListEntry(box, gui::kListSelect, 2, "");
         gui::setListEntry(box, gui::kListInsert, 1, "null");  // before the selection
         gui::setListEntry(box, gui::kListDelete, 3, "");      // the selected entry
         gui::setListEntry(box, gui::kListInsert, 9, "nie");   // beyond the end: nothing
         gui::setListEntry(box, gui::kListDelete, 1, "");
         gui::setListEntry(box, gui::kListSelect, 1, "");
         gui::setListEntry(box, gui::kListDelete, 1, "");  // the first, selected
         gui::setListEntry(box, gui::kListSelect, 7, "");  // out of range: none
         // After the out-of-range select the box holds drei, and this append makes drei, vier.
         gui::setListEntry(box, gui::kListAppend, 0, "vier");
       }
       // This box is emptied, refilled starting with an insert into an empty list, and then loses
       // its last entry while that entry is selected.
       const int emptied = gui::createComboBox(1, 0, 0, 100, 200, "");
       gui::setListEntry(emptied, gui::kListAppend, 0, "a");
       gui::setListEntry(emptied, gui::kListClear, 0, "");
       gui::setListEntry(emptied, gui::kListInsert, 1, "b");
       gui::setListEntry(emptied, gui::kListAppend, 0, "c");
       gui::setListEntry(emptied, gui::kListSelect, 2, "");
       gui::setListEntry(emptied, gui::kListDelete, 2, "");  // the last, selected
     }},
    {"text and value entries",
     [] {
       // The entry is made with a limit of 8, then given a 24-character text, so both worlds must
       // cut or keep it alike.
       const int name = gui::createTextEntry(1, 0, 0, 100, 20, W("Stützwand am Hang"), 8, gui::kEntryEdit, "");
       gui::setTextSetting(name, "Schluff, tonig und weich");
       const int shown = gui::createTextEntry(1, 0, 30, 100, 20, "nur lesen", 0, gui::kEntryDisplayOnly, "");
       gui::setTextSetting(shown, "anders");
       // A small negative value at two decimals checks how a rounded value is shown.
       const int v = gui::createValueEntry(1, 0, 60, 100, 20, 2.345f, 2, gui::kEntryEdit, 0, 10, "");
       gui::setValueSetting(v, -0.004f);
       // Twelve decimals asks for more digits than a float holds.
       const int w = gui::createValueEntry(1, 0, 90, 100, 20, 1.0f / 3.0f, 12, gui::kEntryEdit, 0, 0, "");
       gui::setTextSetting(w, "7,5");  // text shown, value kept
       const int x = gui::createValueEntry(1, 0, 120, 100, 20, 5, 0, gui::kEntryEdit, 0, 0, "");
       // Clears a value entry that was made with 0 decimals.
       gui::clearValueEntry(x);
       const int label = gui::createLabel(1, 0, 150, 100, 20, W("Höhe [m]"), true);
       gui::setTextSetting(label, "Breite [m]");
       // Reads the value entry's information, then changes its text, status and visibility in one
       // write.
       gui::WidgetInfo info;
       gui::enqWidgetInfo(v, info);
       info.text = "neu";
       info.status = 0;
       info.visible = false;
       gui::setWidgetInfo(v, info);
       gui::setWidgetStatus(name, -1);
       gui::setWidgetStatus(shown, 0);
     }},
    {"table cells",
     [] {
       // The same cell work is done on a value array and on a text array.
       for (const bool values : {true, false}) {
         // The three header names give three columns and there are four rows. Cells are addressed
         // column first, which is why column 4 is outside below.
         const int t = values ? gui::createValueArray(1, 0, 0, 300, 200, 3, 4, 25, 25, "x|y|Name", "*", "")
                              : gui::createTextArray(1, 0, 0, 300, 200, 3, 4, 25, 25, "x|y|Name", "", "");
         gui::setCellValue(t, 1, 1, 1.23456f);
         gui::setCellValue(t, 2, 1, -0.001f);
         gui::setCellText(t, 3, 1, "Kies");
         // A decimal-comma text written into a cell.
         gui::setCellText(t, 1, 2, "4,5");
         gui::clearArrayCell(t, 2, 2);
         gui::CellAttribs a;
         a.decimals = 4;  // shows the value written before again
         a.background = 0xC0C0C0;
         a.editable = 0;
         gui::setCellAttribs(t, 1, 1, a);
         a.decimals = 12;  // beyond the kit's 9
         gui::setCellAttribs(t, 1, 2, a);
         // Cell 3,1 holds the text Kies, and this makes it a text cell with one decimal.
         a.textCell = 1;
         a.decimals = 1;
         gui::setCellAttribs(t, 3, 1, a);
         gui::setCellColours(t, 2, 3, 0xFF0000, 0x00FF00);
         gui::setCellValue(t, 4, 1, 9);  // outside: nothing
         // A 2 by 2 block starting at column 1, row 3, with padded, empty and numeric texts.
         gui::setTextArray(t, 1, 3, 2, 2, {"1,5  ", "abc", "", "2"});
         gui::setActiveCell(t, 2, 3);
         gui::setActiveCell(t, 9, 9);  // outside: stays
       }
       // Columns start at 1, so 0,0 names no single cell. Both worlds must treat it alike after a
       // five-decimal value was written.
       const int all = gui::createValueArray(1, 0, 0, 300, 200, 2, 2, 25, 25, "a|b", "", "");
       gui::setCellValue(all, 2, 2, 3.14159f);
       gui::CellAttribs a;
       a.decimals = 3;
       a.background = 0x00FFFF;
       gui::setCellAttribs(all, 0, 0, a);
     }},
    {"a table shown from its top after its active cell moved down",
     [] {
       // Thirty rows in a 100-pixel-high table leave most rows below the view. Row 25 becomes
       // active before the table is shown from the top.
       const int t = gui::createValueArray(1, 0, 0, 300, 100, 2, 30, 25, 25, "x|y", "*", "");
       gui::setActiveCell(t, 2, 25);
       gui::showTableFromTop(t);
     }},
    {"a toggle shown in a table cell",
     [] {
       const int t = gui::createTextArray(1, 0, 0, 300, 200, 2, 2, 25, 25, "a|b", "", "");
       // The toggle is made under the window and then placed into table cells.
       const int toggle = gui::createToggleButton(1, 0, 0, 20, 20, "", 1, "");
       gui::CellAttribs a;
       a.widget = toggle;
       gui::setCellAttribs(t, 1, 1, a);
       gui::setCellAttribs(t, 2, 2, a);  // moved
       a.widget = 999;                   // no such widget
       gui::setCellAttribs(t, 2, 1, a);
     }},
    {"tab pages, windows, trees and bars",
     [] {
       const int box = gui::createTabBox(1, 0, 0, 400, 300);
       // Zero-sized pages inside a tab box; only the first page carries a help text.
       const int one = gui::createPanel(box, 0, 0, 0, 0, "Geometrie", "Hilfe");
       const int two = gui::createPanel(box, 0, 0, 0, 0, "Schichten");
       const int three = gui::createPanel(box, 0, 0, 0, 0, "Lasten");
       gui::createLabel(two, 5, 5, 50, 20, "auf Seite zwei");
       // Status 2 brings a page to the front, as the keyboard tests show. The order of steps below
       // leaves page two in front.
       gui::setWidgetStatus(three, 2);
       gui::setWidgetStatus(two, 0);
       gui::setWidgetStatus(one, -1);
       gui::setWidgetStatus(two, 2);
       const int dialog = gui::createWindow(50, 50, 300, 200, "Dialog");
       const int base = gui::createPanel(dialog, 0, 0, 300, 200, "");
       // The caption carries a mnemonic marker, and the button is also given the accelerator
       // letter n.
       gui::createPushButton(base, 10, 10, 80, 24, W("Über&nehmen"), 'n', "");
       gui::drawWindow(dialog);
       // This window is drawn and then removed within the same case.
       const int later = gui::createWindow(60, 60, 200, 100, W("später"));
       gui::drawWindow(later);
       gui::removeWindow(later);
       const int tree = gui::createTreeViewBox(1, 0, 0, 200, 300);
       const int a = gui::createTreeEntry(tree, 0, "Aufgabe");
       const int b = gui::createTreeEntry(tree, 1, "vorne");
       const int a1 = gui::createTreeEntry(a, 0, "Teil 1");
       gui::createTreeEntry(a, 1, "Teil 0");
       gui::createTreeEntry(a1, 0, "tief");
       gui::setWidgetStatus(b, 0);
       // The erased entry still has the child tief.
       gui::eraseWidget(a1);
       const int bar = gui::createMenuBar(1);
       const int file = gui::createMenuEntry(bar, "Datei", 'D', "");
       const int menu = gui::createPulldownMenu(file);
       const int open = gui::createMenuEntry(menu, W("Öffnen ..."), 'f', W("Aufgabe öffnen"));
       gui::createMenuSeparator(menu);
       gui::setWidgetStatus(open, 0);
       const int tools = gui::createToolBar(1, "Werkzeuge");
       const int save = gui::createToolBarButton(tools, "save", "Speichern");
       gui::createToolBarButton(tools, "open", "");
       gui::setWidgetStatus(save, -1);
       // The numbers are the right edges of the status bar's parts; the write to part 9 below is
       // out of range.
       const int status = gui::createStatusBar(1, {100, 300, 500});
       gui::setStatusBarText(status, 2, W("Aufgabe geändert"));
       gui::setStatusBarText(status, 9, "nie");
       gui::showStatusNotice(status, W("Eingabe nicht übernommen"));
       // The bar's range is 5 to 50, and the value 70 set next lies above it.
       const int progress = gui::createProgressBar(1, 0, 0, 100, 10, 5, 50);
       gui::setProgressValue(progress, 70);
     }},
    {"bars made before the window is drawn",
     [] {
       const int bar = gui::createMenuBar(1);
       gui::createPulldownMenu(gui::createMenuEntry(bar, "Datei", 'D', ""));
       gui::createToolBar(1, "Werkzeuge");
       const int hidden = gui::createToolBar(1, "versteckt");
       // A tool bar that is hidden before the window is first drawn.
       gui::setWidgetStatus(hidden, -1);
       gui::createStatusBar(1, {100});
       gui::createLabel(1, 0, 0, 50, 20, "Marke");
     },
     false},
    // Every kind's information read and written back unchanged, then
    // changed; placement, drawing, erasing and the status bar's notice.
    {"information written back, widgets erased",
     [] {
       const int box = gui::createTabBox(1, 0, 0, 400, 300);
       const int one = gui::createPanel(box, 0, 0, 0, 0, "eins");
       const int two = gui::createPanel(box, 0, 0, 0, 0, "zwei");
       const int label = gui::createLabel(one, 5, 5, 50, 20, "Marke");
       const int panel = gui::createPanel(1, 0, 310, 200, 100, "Rahmen");
       const int tree = gui::createTreeViewBox(1, 0, 0, 200, 300);
       const int entry = gui::createTreeEntry(tree, 0, "Aufgabe");
       const int gone = gui::createTreeEntry(tree, 0, "weg");
       gui::createTreeEntry(gone, 0, "darunter");
       const int bar = gui::createMenuBar(1);
       const int file = gui::createMenuEntry(bar, "Datei", 'D', "");
       const int menu = gui::createPulldownMenu(file);
       const int open = gui::createMenuEntry(menu, W("Öffnen"), 'f', "");
       const int close = gui::createMenuEntry(menu, W("Schließen"), 'S', "");
       const int tools = gui::createToolBar(1, "Werkzeuge");
       const int save = gui::createToolBarButton(tools, "save", "Speichern");
       const int status = gui::createStatusBar(1, {100, 200});
       const int dialog = gui::createWindow(50, 50, 300, 200, "Dialog");
       // Every kind of widget, the master window 1 included, has its information read and written
       // back unchanged, then is drawn.
       for (int w : {1, box, one, two, label, panel, tree, entry, file, open, tools, save, status, dialog}) {
         gui::WidgetInfo info;
         gui::enqWidgetInfo(w, info);
         gui::setWidgetInfo(w, info);
         gui::drawWidget(w);
       }
       // Reads a widget's information and writes it back with only the text, status and visibility
       // replaced.
       const auto rewrite = [](int w, const char* text, int status, bool visible) {
         gui::WidgetInfo info;
         gui::enqWidgetInfo(w, info);
         info.text = text;
         info.status = status;
         info.visible = visible;
         gui::setWidgetInfo(w, info);
       };
       rewrite(entry, "umbenannt", 0, true);
       rewrite(open, "Laden", 1, false);
       rewrite(two, "Seite", 0, true);
       rewrite(label, "Marke", 1, false);
       rewrite(panel, "Kasten", 0, true);
       rewrite(save, "Sichern", 0, true);
       // Only x and width are set; the other fields keep their defaults.
       gui::WidgetProp prop;
       prop.x = 7;
       prop.width = 70;
       gui::setWidgetProp(panel, prop);
       gui::setWidgetStatus(file, 0);
       // The erased entry still has a child entry.
       gui::eraseWidget(gone);
       gui::eraseWidget(close);
       gui::eraseWidget(label);
       gui::drawWidget(dialog);
       // A notice is shown and cleared before a part's text is set.
       gui::showStatusNotice(status, "Hinweis");
       gui::clearStatusNotice(status);
       gui::setStatusBarText(status, 1, "links");
     }},
    // What a plain widget does not keep (help texts, colours, the focus,
    // emphasis, fonts, a window's icon, pointer tracking, open branches, the
    // current tree entry) changes nothing the kit tells of it, in either
    // world.
    {"what only shows on a screen",
     [] {
       const int toggle = gui::createToggleButton(1, 0, 0, 80, 20, "an", 1, "");
       const int list = gui::createListBox(1, 0, 30, 80, 60, "");
       gui::setListEntry(list, gui::kListAppend, 0, "eins");
       const int value = gui::createValueEntry(1, 0, 100, 60, 20, 2.5f, 2, gui::kEntryEdit, 0, 0, "");
       const int bar = gui::createProgressBar(1, 0, 130, 100, 10, 0, 10);
       const int tree = gui::createTreeViewBox(1, 100, 0, 200, 300);
       const int entry = gui::createTreeEntry(tree, 0, "Aufgabe");
       gui::createTreeEntry(entry, 0, "Teil");
       const int table = gui::createValueArray(1, 300, 0, 200, 100, 2, 2, 25, 25, "a|b", "", "");
       // A rich-text entry given an RTF text at creation.
       const int rich =
           gui::createTextEntry(1, 300, 120, 200, 100, "{\\rtf1 Kopf\\par Text}", 1000, gui::kEntryRichText, "");
       const int frame = gui::createGraphicsFrame(1, 0, 250, 100, 50);
       for (int w : {toggle, list, value, bar, tree, entry, table, rich, frame}) {
         gui::setHelpText(w, "Hilfe");
         gui::setTextColour(w, 0xFF0000);
         gui::setFontAttribs(w, true);
         gui::setWidgetFont(w, "Arial", 11);
         gui::defineMoveCallback(w, 7);
         gui::setActiveWidget(w);
       }
       gui::setWindowIcon(1, "save");
       gui::setTreeEntryExpanded(entry, true);
       gui::selectTreeEntry(entry);
       gui::setTreeEntryExpanded(tree, true);  // the view itself: nothing
       gui::setSelectedTextRange(rich, 1, 3);
       gui::setValueSetting(value, 3.25f);
       gui::clearValueEntry(value);
       gui::setToggleSwitch(list, 1);  // not a toggle: nothing
       gui::setListEntry(toggle, gui::kListAppend, 0, "nie");  // not a list: nothing
     }},
};

// Each case runs first with toolkit widgets, then plain.
TEST(PlainWidgets, TellWhatToolkitWidgetsTell) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> toolkit = runCase(c, false);
    const std::vector<std::string> plain = runCase(c, true);
    // On a size mismatch the whole test ends here and skips the later cases. Checking the sizes
    // first keeps the index in range for both dumps.
    ASSERT_EQ(toolkit.size(), plain.size());
    // Lines are compared as UTF-8, so a mismatch prints its umlauts readably.
    for (size_t i = 0; i < toolkit.size(); ++i) EXPECT_EQ(cp1252::toUtf8(plain[i]), cp1252::toUtf8(toolkit[i]));
  }
}

// A plain rich-text entry keeps the text it shows and nothing else: the
// rich-text routines answer as for a widget that is no rich-text entry, and
// a file loaded into it leaves it as it was.
TEST(PlainWidgets, RichTextEntryKeepsOnlyItsText) {
  const std::string path = testenv::tempPath("kopie.rtf");
  // A file with a hidden anchor HEAD001 between the words Neu and Text.
  std::ofstream(path, std::ios::binary) << "{\\rtf1 Neu {\\v [HEAD001]}Text}";
  gui::closeMenu();
  // Plain is on only while the entry is made; the lines below show that the entry stays plain
  // afterwards.
  gui::setPlainWidgets(true);
  const int window = gui::createMasterWindow(0, 0, 400, 300, "Fenster");
  const int rich = gui::createTextEntry(window, 0, 0, 300, 200, "{\\rtf1 Alt}", 1000, gui::kEntryRichText, "");
  gui::setPlainWidgets(false);
  // Loading into the plain entry fails, and its shown text remains the Alt of its RTF.
  EXPECT_FALSE(gui::getTextFromFile(rich, path));
  EXPECT_EQ(gui::enqTextSetting(rich), "Alt");
  EXPECT_EQ(gui::findText(rich, "Alt"), gui::kTextNotFound);
  // The range is set, but on a plain entry the selection reads back as 0, 0.
  gui::setSelectedTextRange(rich, 1, 2);
  int start = -1, end = -1;
  gui::enqSelectedTextRange(rich, start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  // The same entry on the screen loads the file and finds its hidden anchor.
  const int shown = gui::createTextEntry(window, 0, 0, 300, 200, "", 1000, gui::kEntryRichText, "");
  ASSERT_TRUE(gui::getTextFromFile(shown, path));
  EXPECT_EQ(gui::enqTextSetting(shown), "Neu Text");
  // Neu plus a blank is 4 characters, so the anchor stands at 4, where Text begins.
  EXPECT_EQ(gui::findText(shown, "HEAD001"), 4);
  gui::closeMenu();
}

TEST(PlainWidgets, AreMadeOnlyWhileAskedFor) {
  gui::closeMenu();
  gui::setPlainWidgets(true);
  EXPECT_TRUE(gui::plainWidgets());
  const int window = gui::createMasterWindow(0, 0, 200, 100, "Fenster");
  const int entry = gui::createValueEntry(window, 0, 0, 50, 20, 1.5f, 1, gui::kEntryEdit, 0, 0, "");
  gui::setPlainWidgets(false);
  EXPECT_FALSE(gui::plainWidgets());
  // Made plain, they stay plain: they hold their value and no user reaches them.
  EXPECT_EQ(gui::enqTextSetting(entry), "1,5");
  // Drawing the window that was made plain marks it visible in its information.
  gui::drawWindow(window);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(window, info);
  EXPECT_TRUE(info.visible);
  gui::closeMenu();
  // closeMenu removed every widget, so no id is in use.
  EXPECT_EQ(gui::enqHighestWidgetId(), 0);
}

}  // namespace
