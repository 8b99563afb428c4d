// The input tab box with its eight pages and the inner tab boxes, and the
// pages "Listen" (layer tables) and "Rechnen" (calculation frame, start
// button, pause toggle, progress bar). The forms of the other pages are
// added by their own builders.
#include <string>

#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/tables.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "shell/main_loop.h"
#include "shell/main_window_parts.h"

namespace {

// Row height of every cell that mainWindowPagesSetCellSize sizes on this page.
constexpr int kPageRowHeight = 22;

// A page of a tab box (the kit gives it the box's size; 175 x 125 is the
// nominal size of every page).
int mainWindowPagesCreatePage(int tabBox, int x, int y, const char* title, const char* help) {
  return gui::createPanel(tabBox, x, y, 175, 125, W(title), W(help));
}

// A panel that fills the page. The page's controls are placed in it rather than on the page
// itself.
int createContentPanel(int page) { return gui::createPanel(page, 10, 10, 630, 440, ""); }

// The inner tab box reports with a plain callback whose value is its own identifier.
int createInnerTabBox(int page) {
  const int box = gui::createTabBox(page, 10, 10, 630, 440);
  gui::defineCallback(box, box);
  return box;
}

// A table's plain, select and change callbacks.
void registerTableCallbacks(int table) {
  gui::defineCallback(table, table);
  gui::defineSelectCallback(table, table + kSelectOffset);
  gui::defineChangeCallback(table, table + kChangeOffset);
}

// Starts from the attributes of cell (1,1) and changes only the width and the height, so every
// other attribute of the target cell becomes the same as cell (1,1)'s.
void mainWindowPagesSetCellSize(int table, int column, int row, int width, int height) {
  gui::CellAttribs a;
  gui::enqCellAttribs(table, 1, 1, a);
  a.width = width;
  a.height = height;
  gui::setCellAttribs(table, column, row, a);
}

// Builds the "Listen" page: the layer names, the layer properties, the polygon table and the
// insert and delete buttons.
void buildListsPage() {
  PageWidgetIds.listsPage = mainWindowPagesCreatePage(CallbackWidgetIds.inputTabBox, 40, 10, "Listen",
                                       "Daten zu den Schichte in Tabellenform");
  PageWidgetIds.listsPanel = createContentPanel(PageWidgetIds.listsPage);
  WindowSettings.listsMainTab = PageWidgetIds.listsPage;
  const int panel = PageWidgetIds.listsPanel;

  gui::createLabel(panel, 20, 35, 160, 25, "Schichtbezeichnung ");
  int& names = CallbackWidgetIds.layerNameTable;
  names = gui::createTextArray(panel, 20, 60, 160, 190, 1, 20, 25, 25, "Bezeichnung", "*digits",
                               "Bezeichnung der Bodenschichten");
  // Sizes cell (0,0) of the names table to 111 by 22.
  mainWindowPagesSetCellSize(names, 0, 0, 111, kPageRowHeight);
  registerTableCallbacks(names);

  gui::createLabel(panel, 190, 35, 180, 20, "Schichtkennwerte ");
  int& properties = CallbackWidgetIds.layerPropertyTable;
  constexpr int kPropertyColumns = 7;
  constexpr int kPropertyRows = 30;
  properties = gui::createValueArray(panel, 190, 60, 430, 190, kPropertyColumns, kPropertyRows, 25, 25,
                                     "Gam|Gamb|C|Phi|Dela|Del0|Es", "*digits", W("Kennwerte für Bodenschichten"));
  constexpr int kPropertyWidths[kPropertyColumns] = {51, 54, 55, 48, 47, 45, 76};
  for (int c = 1; c <= kPropertyColumns; ++c) mainWindowPagesSetCellSize(properties, c, c, kPropertyWidths[c - 1], kPageRowHeight);
  for (int r = kPropertyColumns + 1; r <= kPropertyRows; ++r)
    mainWindowPagesSetCellSize(properties, kPropertyColumns, r, kPropertyWidths[kPropertyColumns - 1], kPageRowHeight);
  registerTableCallbacks(properties);

  gui::createLabel(panel, 20, 250, 330, 25, "Polygone GOK, Schichtunterkanten ");
  constexpr int kXkColumns = 99;
  std::string heads;
  // The column heads are the numbers 1 to 99 separated by "|", so the first three read "1|2|3".
  for (int c = 1; c <= kXkColumns; ++c) heads += (c > 1 ? "|" : "") + std::to_string(c);
  std::string rows = "x|GW|GOK";
  // The row labels are x, GW and GOK, followed by one number per soil layer; with two layers they
  // read "x|GW|GOK|1|2". The row count, 3 + kSoilLayerPageCount, matches these labels.
  for (int layer = 1; layer <= kSoilLayerPageCount; ++layer) rows += "|" + std::to_string(layer);
  int& xk = CallbackWidgetIds.xkListTable;
  xk = gui::createValueArray(panel, 20, 280, 600, 150, kXkColumns, 3 + kSoilLayerPageCount, 50, 25, heads, rows,
                             "Polygone der GOK, GW, odenschichten");
  mainWindowPagesSetCellSize(xk, 0, 0, 44, kPageRowHeight);
  registerTableCallbacks(xk);

  int& insert = CallbackWidgetIds.insertLayerButton;
  insert = gui::createPushButton(panel, 320, 10, 140, 25, W("Schicht einfügen"), 'e',
                                 W("Bodenschicht vor aktueller Schicht einfügen"));
  // Each layer button registers only a select callback, with the value identifier + 50000.
  gui::defineSelectCallback(insert, insert + kSelectOffset);
  int& remove = CallbackWidgetIds.deleteLayerButton;
  remove = gui::createPushButton(panel, 470, 10, 140, 25, W("Schicht löschen"), 'l',
                                 W("aktuelle Bodenschicht löschen"));
  gui::defineSelectCallback(remove, remove + kSelectOffset);
  createHeading(panel, 20, 3, 220, 25, "Übersicht Schichtdaten ");
}

// Sets GraphicsFrames.calcFrame, which setStartValues later copies into ProgramControl.
void buildCalculationPage() {
  PageWidgetIds.calculationPage = mainWindowPagesCreatePage(CallbackWidgetIds.inputTabBox, 40, 10, "Rechnen",
                                             "Berechnung der aktuellen Aufgabe");
  PageWidgetIds.calculationPanel = createContentPanel(PageWidgetIds.calculationPage);
  const int panel = PageWidgetIds.calculationPanel;

  GraphicsFrames.calcFrame = createCalcFrame(panel);
  gui::setHelpText(GraphicsFrames.calcFrame, "Graphik der Berechnung");
  int& start = CallbackWidgetIds.startButton;
  start = gui::createPushButton(panel, 470, 10, 150, 25, "Start Berechnung", 'B',
                                "Berechnung starten oder fortsetzen");
  // The start button and the pause toggle both report with plain callbacks whose values are their
  // own identifiers.
  gui::defineCallback(start, start);
  createHeading(panel, 20, 3, 170, 20, "Berechnung ");
  int& pause = CallbackWidgetIds.pauseAfterGraphicsToggle;
  pause = gui::createToggleButton(panel, 230, 10, 200, 25, "nach Graphiken unterbrechen", 0,
                                  "Berechnung nach dem Aufbau einer Graphik unterbrechen");
  gui::defineCallback(pause, pause);
  // Progress bar with a range of 0 to 100.
  PageWidgetIds.progressBar = gui::createProgressBar(panel, 609, 11, 10, 379, 0, 100);
}

}  // namespace

// Creates the six main pages, Texte, Mauer, Schichten, Lasten, Nachweise and Ausgabeumf., then the
// pages Listen and Rechnen, all in the input tab box.
void buildInputTabFrame() {
  int& tabs = CallbackWidgetIds.inputTabBox;
  tabs = gui::createTabBox(WidgetIds.mainPanel, 10, 0, 650, 480);
  // The tab box's callback value is its own identifier.
  gui::defineCallback(tabs, tabs);

  CallbackWidgetIds.textsPage = mainWindowPagesCreatePage(tabs, 40, 50, "Texte", "Beschreibende Texte zur Aufgabe");
  PageWidgetIds.textsPanel = createContentPanel(CallbackWidgetIds.textsPage);

  WidgetIds.wallPage = mainWindowPagesCreatePage(tabs, 40, 10, "Mauer", "Daten für mauerquerschnitt und Mauerkennwerte");
  CallbackWidgetIds.wallTabBox = createInnerTabBox(WidgetIds.wallPage);
  WidgetIds.generalWallPage = mainWindowPagesCreatePage(CallbackWidgetIds.wallTabBox, 20, 10, "Allgem/Querschnitt", "");
  WidgetIds.elementRowsPage = mainWindowPagesCreatePage(CallbackWidgetIds.wallTabBox, 220, 0, "Mauerelemente", "");
  WidgetIds.elementSystemsPage = mainWindowPagesCreatePage(CallbackWidgetIds.wallTabBox, 40, 10, "Elementsysteme", "");

  WidgetIds.layersPage =
      mainWindowPagesCreatePage(tabs, 90, 0, "Schichten", "Daten zur GOK, GW-Linie und zu den Bodenschichten");
  CallbackWidgetIds.layersTabBox = createInnerTabBox(WidgetIds.layersPage);
  // This page's identifier is kept in helpPaneIds[1], and setStartValues makes it
  // UiState.lastInputPage.
  WorldWindow.helpPaneIds[1] =
      mainWindowPagesCreatePage(CallbackWidgetIds.layersTabBox, 10, 20, "GOK, GW", "Daten zur GOK und der GW-Linie");

  WidgetIds.loadsPage = mainWindowPagesCreatePage(tabs, 40, 10, "Lasten", "Lasten und Kräfte auf GOK und Mauer");
  CallbackWidgetIds.loadsTabBox = createInnerTabBox(WidgetIds.loadsPage);
  WidgetIds.groundLoadsPage = mainWindowPagesCreatePage(CallbackWidgetIds.loadsTabBox, 20, 30, "Lasten auf GOK", "");
  WidgetIds.wallLoadsPage = mainWindowPagesCreatePage(CallbackWidgetIds.loadsTabBox, 40, 0, "Lasten auf Mauer",
                                       "Daten zu Einzellasten und Trapezlasten");

  CallbackWidgetIds.checksPage = mainWindowPagesCreatePage(tabs, 70, 10, "Nachweise", "Datzen zu den Nachweisen der Berechnung");
  // The only main page with a select callback; its value is the page identifier + 50000.
  gui::defineSelectCallback(CallbackWidgetIds.checksPage, CallbackWidgetIds.checksPage + kSelectOffset);
  CallbackWidgetIds.checksTabBox = createInnerTabBox(CallbackWidgetIds.checksPage);

  WidgetIds.outputPage = mainWindowPagesCreatePage(tabs, 450, 10, "Ausgabeumf.", "Daten zum Ausgabeumfang");
  CallbackWidgetIds.outputTabBox = createInnerTabBox(WidgetIds.outputPage);

  buildListsPage();
  buildCalculationPage();
}
