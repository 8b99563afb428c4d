// The frame of the master window: the window, its status bar, the menus, the
// full-size main panel, the four toolbars, the help pane and the two
// graphics frames on the right.
#include "shell/main_loop.h"
#include "shell/main_window_parts.h"

#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/frames.h"
#include "kit/gui/menus.h"
#include "kit/gui/windows.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"

namespace {


// One menu entry: caption, mnemonic character code (0 none), help text, and
// the field that keeps its identifier. A null field is a separator.
struct MenuItem {
  const char* caption;
  // Character code of the mnemonic; 0 means the entry has none.
  int mnemonic;
  const char* help;
  // Points into CallbackWidgetIdsRecord at the field that receives the created entry's identifier.
  // When it is null, the row is a separator and its caption and help are not used.
  int CallbackWidgetIdsRecord::*field;
};

using Ids = CallbackWidgetIdsRecord;

// Rows appear in the pulldown in this order. The rows with a null field become separator lines.
const MenuItem kFileMenu[] = {
    {"Aufgabe neu", 'n', "Neue Aufgabe anlegen", &Ids::newTaskEntry},
    {"Aufgabe modifizieren", 'm', "Vorhandene Aufgabe modifizieren", &Ids::openTaskEntry},
    {"Aufgaben zuletzt verwendet", 0, "Aufgaben zuletzt verwendet", &Ids::recentTasksEntry},
    {"Aufgabe berechnen", 'r', "Aufgabe berechnen", &Ids::computeTaskEntry},
    {"Aufgabe löschen", 0, "Aufgabe löschen", &Ids::deleteTaskEntry},
    {nullptr, 0, nullptr, nullptr},
    {"Aufgabe speichern", 's', "Aufgabe speichern", &Ids::saveTaskEntry},
    {"Aufgabe speichern unter ...", 'u', "Aufgabe unter neuem Namen speichern", &Ids::saveTaskAsEntry},
    {nullptr, 0, nullptr, nullptr},
    {"Aufgabe exportieren", 'e', "Aufgabe exportieren", &Ids::exportTaskEntry},
    {nullptr, 0, nullptr, nullptr},
    {"Eingaben/Ergebnisse anzeigen", 'z', "Angaben und Ergebnisse anzeigen", &Ids::showResultsEntry},
    {"Eingaben/Ergebnisse drucken", 'd', "Angaben und Ergebnisse drucken", &Ids::printResultsEntry},
    {nullptr, 0, nullptr, nullptr},
    {"Beenden", 'B', "Programm beenden", &Ids::quitEntry},
};

const MenuItem kEditMenu[] = {
    {"Undo Strg/Z", 0, "Undo der letzten Eingabe", &Ids::undoEntry},
    {"Kopieren Strg/C", 'K', "Markierte Angaben kopieren", &Ids::copyEntry},
    {"Einfügen Strg/V", 'E', "Von der Zwischenablage einfügen", &Ids::pasteEntry},
    {"Löschen", 'L', "Markierungen löschen", &Ids::deleteEntry},
    {"Ausschneiden", 'A', "Markierungen ausschneiden", &Ids::cutEntry},
    {nullptr, 0, nullptr, nullptr},
    {"Paralellverschieben", 'P', "Geometrie parallel verschieben", &Ids::parallelShiftEntry},
    {nullptr, 0, nullptr, nullptr},
    {"Graphik bearbeiten", 'G', "Graphik bearbeiten", &Ids::graphicsEditorEntry},
    {nullptr, 0, nullptr, nullptr},
    {"Test der Eingabedaten", 'T', "Eingabedaten auf Fehler prüfen", &Ids::testInputEntry},
};

const MenuItem kSettingsMenu[] = {
    {"Rtf-Dateien Aufruf", 0, "Aufruf für Rtf-Dateien explizit angeben", &Ids::rtfCommandEntry},
    {"Schriftgröße", 'S', "Schriftgröße ändern", &Ids::fontSizeEntry},
    {"Kopfzeilen", 'K', "Kopfzeilen bearbeiten", &Ids::headerLinesEntry},
    {"Fußzeilen", 'F', "Fusszeilen bearbeiten", &Ids::footerLinesEntry},
};

const MenuItem kHelpMenu[] = {
    {"Hilfe zum Programm", 'P', "Hilfe zum Programm", &Ids::programHelpEntry},
    {"ProgrammInfo", 'I', "Informationen zur Programmversion", &Ids::programInfoEntry},
};

// One pulldown of the menu bar. `count` is the element count of its item array, taken with
// std::size.
struct Menu {
  const char* title;
  int mnemonic;
  const MenuItem* items;
  int count;
};

// The menu bar titles appear in this order. buildMenus also registers the callbacks in this order.
const Menu kMenus[] = {
    {"Datei", 'D', kFileMenu, static_cast<int>(std::size(kFileMenu))},
    {"Bearbeiten", 'B', kEditMenu, static_cast<int>(std::size(kEditMenu))},
    {"Einstellungen", 'E', kSettingsMenu, static_cast<int>(std::size(kSettingsMenu))},
    {"Hilfe", 'H', kHelpMenu, static_cast<int>(std::size(kHelpMenu))},
};

// Toolbar icons: icon name, help text, field, callbacks registered.
constexpr int kPlain = 1;
// Bit flags, combined with |. For example, kSelect | kMove registers both a select callback and a
// move callback.
constexpr int kSelect = 2;
constexpr int kMove = 4;

struct ToolIcon {
  const char* icon;
  const char* help;
  // Number of callbacks to register, given as kPlain, kSelect and kMove bits.
  int CallbackWidgetIdsRecord::*field;  // null: no callback (WidgetIds.exportButton)
  int callbacks;
};

// The only toolbar whose icons use plain callbacks. Its export icon has no field and registers no
// callback.
const ToolIcon kToolBar1[] = {
    {"mstd1001", "Neue Aufgabe anlegen", &Ids::newTaskIcon, kPlain},
    {"mstd1002", "Vorhandene Aufgabe modifizieren", &Ids::openTaskIcon, kPlain},
    {"zulver", "Aufgaben zuletzt verwendet", &Ids::recentTasksIcon, kPlain},
    {"bere", "Aufgabe berechnen", &Ids::computeTaskIcon, kPlain},
    {"save", "Aufgabe speichern", &Ids::saveTaskIcon, kPlain},
    {"saveu", "Aufgabe unter neuem Namen speichern", &Ids::saveTaskAsIcon, kPlain},
    {"fdel", "Aktuelle Aufgabe löschen", &Ids::deleteTaskIcon, kPlain},
    {"export", "Aufgabe exportieren", nullptr, 0},
    {"erge", "Angaben und Ergebnisse anzeigen", &Ids::inputListingIcon, kSelect},
    {"mstd1007", "Angaben und Ergebnisse drucken", &Ids::printResultsIcon, kSelect},
    {"word", "MS Word aufrufen, Angaben und Ergebnisse anzeigen", &Ids::wordIcon, kSelect},
};

// Copy, delete and cut also register move callbacks. These three are the icons whose two-step
// states MainLoopState keeps.
const ToolIcon kToolBar4[] = {
    {"MSML1091", "letze Aktionen rückgängig machen", &Ids::undoIcon, kSelect},
    {"mstd1005", "Markierte Angaben kopieren", &Ids::copyIcon, kSelect | kMove},
    {"mstd1006", "Von der Zwischenablage einfügen", &Ids::pasteIcon, kSelect},
    {"MSML1086", "Markierungen löschen", &Ids::deleteIcon, kSelect | kMove},
    {"mstd1004", "Markierungen ausschneiden", &Ids::cutIcon, kSelect | kMove},
    {"para", "Geometrie parallel verschieben", &Ids::parallelShiftIcon, kSelect},
    {"test", "Eingabedaten auf Fehler prüfen", &Ids::testInputIcon, kSelect},
    {"grab", "Graphik bearbeiten", &Ids::graphicsEditorIcon, kSelect},
    {"schf", "", &Ids::colourSchemeIcon, kSelect},
};

const ToolIcon kToolBar5[] = {
    {"kopf", "Kopfzeilen bearbeiten", &Ids::headerLinesIcon, kSelect},
    {"fuss", "Fußzeilen bearbeiten", &Ids::footerLinesIcon, kSelect},
    {"font", "Font für Masken auswählen", &Ids::fontIcon, kSelect},
    {"fntp", "Schriften in den Masken vergrößern", &Ids::fontLargerIcon, kSelect},
    {"fntm", "Schriften in den Masken verkleinern", &Ids::fontSmallerIcon, kSelect},
};

const ToolIcon kToolBar7[] = {
    {"mstd1008", "Hilfe zum Programm", &Ids::programHelpIcon, kSelect},
    {"MSML1069", "Information zur Versionsnummer", &Ids::programInfoIcon, kSelect},
};

// Each button's callback values come from its identifier: the identifier itself for plain, plus
// 50000 for select, and plus 100000 for move. Example: button 412 with kSelect | kMove sends 50412
// and 100412.
template <size_t N>
int buildToolBar(const char* name, const ToolIcon (&icons)[N]) {
  const int bar = gui::createToolBar(WidgetIds.masterWindow, name);
  for (const ToolIcon& t : icons) {
    const int id = gui::createToolBarButton(bar, t.icon, W(t.help));
    // An icon without a field keeps its identifier in WidgetIds.exportButton and gets no callback.
    if (!t.field) {
      WidgetIds.exportButton = id;
      continue;
    }
    CallbackWidgetIds.*t.field = id;
    if (t.callbacks & kPlain) gui::defineCallback(id, id);
    if (t.callbacks & kSelect) gui::defineSelectCallback(id, id + kSelectOffset);
    if (t.callbacks & kMove) gui::defineMoveCallback(id, id + kMoveOffset);
  }
  return bar;
}

void buildMenus() {
  WidgetIds.menuBar = gui::createMenuBar(WidgetIds.masterWindow);
  for (const Menu& m : kMenus) {
    // Title entries get an empty help text and no callback.
    const int title = gui::createMenuEntry(WidgetIds.menuBar, m.title, m.mnemonic, "");
    const int pulldown = gui::createPulldownMenu(title);
    for (int i = 0; i < m.count; ++i) {
      const MenuItem& e = m.items[i];
      // A row without a field becomes a separator and stores no identifier.
      if (!e.field) {
        gui::createMenuSeparator(pulldown);
        continue;
      }
      CallbackWidgetIds.*e.field = gui::createMenuEntry(pulldown, W(e.caption), e.mnemonic, W(e.help));
    }
  }
  // Every entry gets its plain callback once all menus exist, in menu order.
  for (const Menu& m : kMenus)
    for (int i = 0; i < m.count; ++i)
      if (m.items[i].field) {
        const int id = CallbackWidgetIds.*m.items[i].field;
        gui::defineCallback(id, id);
      }
}

// A graphics frame with the drawing limits of every frame of the program:
// x 0 to 1000, y 0 to 750.
int createDrawingFrame(int parent, int x, int y, int width, int height) {
  const int frame = gui::createGraphicsFrame(parent, x, y, width, height);
  gui::setGraphicsFrameBounds(frame, 0.0f, 1000.0f, 0.0f, 750.0f);
  return frame;
}

}  // namespace

void buildMainWindowFrame() {
  // Same placement as start-up's default values; startUpMainProgram later applies the placement it
  // loaded.
  WidgetIds.masterWindow = gui::createMasterWindow(48, 158, 1022, 643, "Tornvik Lomavera");
  gui::setWindowIcon(WidgetIds.masterWindow, "almv");
  // Field 1 of the status bar reads "Bereit"; fields 2 and 3 start blank.
  WidgetIds.statusBar = gui::createStatusBar(WidgetIds.masterWindow, {300, 1800, 1900});
  gui::setStatusBarText(WidgetIds.statusBar, 1, "Bereit");
  gui::setStatusBarText(WidgetIds.statusBar, 2, "");
  gui::setStatusBarText(WidgetIds.statusBar, 3, "");
  buildMenus();
  // The main panel covers the whole window. The input tab box and the side panels are created
  // inside it, so it must exist before buildInputTabFrame and buildMainWindowSidePanels run.
  WidgetIds.mainPanel = gui::createPanel(WidgetIds.masterWindow, 0, 0, 1022, 643, "");
  WidgetIds.toolBar1 = buildToolBar("ToolBar 1", kToolBar1);
}

int createHeading(int parent, int x, int y, int width, int height, const char* text) {
  return gui::createLabel(parent, x, y, width, height, W(text), true);
}

// Sets helpPaneIds[2], the sketch frame and the view frame. The sketch frame gets a plain callback
// only; the view frame gets plain and select callbacks. Toolbars 4, 5 and 7 are built after the
// panels.
void buildMainWindowSidePanels() {
  // Help pane; start-up adds its text entry once the window is shown.
  WorldWindow.helpPaneIds[2] = gui::createPanel(WidgetIds.mainPanel, 10, 490, 650, 120, "");
  createHeading(WorldWindow.helpPaneIds[2], 20, 3, 390, 25, "Hilfe zur gewählten Eingabe ");

  PageWidgetIds.sketchPanel = gui::createPanel(WidgetIds.mainPanel, 670, 320, 340, 290, "");
  GraphicsFrames.sketchFrame = createDrawingFrame(PageWidgetIds.sketchPanel, 10, 30, 320, 250);
  // The frame's callback value is its own identifier.
  gui::defineCallback(GraphicsFrames.sketchFrame, GraphicsFrames.sketchFrame);
  createHeading(PageWidgetIds.sketchPanel, 20, 3, 300, 25, "Graphische Hilfe zur Eingabe ");

  PageWidgetIds.viewPanel = gui::createPanel(WidgetIds.mainPanel, 670, 20, 340, 290, "");
  GraphicsFrames.viewFrame = createDrawingFrame(PageWidgetIds.viewPanel, 10, 30, 320, 250);
  gui::defineCallback(GraphicsFrames.viewFrame, GraphicsFrames.viewFrame);
  gui::defineSelectCallback(GraphicsFrames.viewFrame, GraphicsFrames.viewFrame + kSelectOffset);
  createHeading(PageWidgetIds.viewPanel, 20, 3, 220, 25, "Aktuelle Geometrie ");

  WidgetIds.toolBar4 = buildToolBar("ToolBar 4", kToolBar4);
  WidgetIds.toolBar5 = buildToolBar("ToolBar 5", kToolBar5);
  WidgetIds.toolBar7 = buildToolBar("ToolBar 7", kToolBar7);
}

// The calculation frame is larger than the sketch and view frames but has the same bounds, so the
// same coordinates map to a larger picture.
int createCalcFrame(int parent) { return createDrawingFrame(parent, 10, 50, 590, 380); }
