// The page "Texte" (project name, 25 lines of general text) and the three
// inner pages of "Mauer": wall type, element system and cross-section; the
// element rows; the element catalogue.
#include "kit/gui/tables.h"
#include "model/records/widget_ids.h"
#include "shell/input_forms/form_builder.h"
#include "shell/input_forms/form_ids.h"
#include "shell/input_forms/input_forms.h"

namespace {

using namespace forms;

// buildTextsPage fills a panel that already exists, so no panel size is set here. The one-column
// text table (width 422) has 25 rows, matching its "25 Zeilen" caption, and the insert and delete
// buttons lie below it at y 390. The heading is listed after the buttons but placed at y 3.
const FormWidget kTexts[] = {
    pushButton(&C.insertTextLineButton, 80, 390, 180, 30, "Zeile davor einfügen", 'e',
               "Zeile vor aktueller Zeile einfügen", kPlain),
    pushButton(&C.deleteTextLineButton, 370, 390, 180, 30, "aktuelle Zeile löschen", 'l', "aktuelle Zeile löschen",
               kPlain),
    label(220, 10, 60, 25, "Projekt ", &Wd.projectNameLabel),
    // The whole name the task file holds (80), so that a longer name read
    // from a file is not cut at the next save.
    textEntry(&C.projectNameEntry, 280, 10, 270, 25, 80, "Bezeichnung für das Projekt"),
    heading(10, 3, 210, 25, "Allgemeine Beschreibung ", &Wd.textsHeading),
    table(Kind::TextTable, &C.generalTextTable, 80, 40, 470, 340, 1, 25, 25,
          "25 Zeilen beliebiger Text je 66 Zeichen", {422}, ""),
};

// Upper panel of the general wall page (610 × 115). The wall-type and element-system selection sit
// on the left. On the right are five label/display pairs stored at indices 1 to 5 of
// elementDataLabels and elementDataDisplays; index 0 is unused. The element-system combo gets an
// empty item string here, unlike the wall-type combo with its three fixed items. The toggle at x
// 580 has no caption, and the label to its left names it.
const FormWidget kWallData[] = {
    label(20, 30, 110, 25, "Mauertyp "),
    label(20, 55, 100, 25, "Elementsystem "),
    combo(&C.wallTypeCombo, 150, 30, 140, 100, "Stützwand|Lomavera|Lärmschutzwand", "Auswahl des Mauertypes"),
    combo(&C.elementSystemCombo, 20, 80, 270, 100, "", "Auswahl des Elementtypes aus den vordefinierten Elementen"),
    label(320, 3, 200, 25, "Elementsysteme bearbeiten "),
    toggle(&C.editElementSystemsToggle, 580, 3, 20, 25, "", 0, "Elementsysteme bearbeiten", kPlain),
    heading(10, 3, 190, 25, "Allgemeine Mauerdaten "),
    label(320, 30, 70, 25, "El.Anzahl ", &Wd.elementDataLabels[1]),
    valueDisplay(390, 30, 60, 25, 2, &Wd.elementDataDisplays[1]),
    label(320, 55, 70, 25, "Breite(cm) ", &Wd.elementDataLabels[2]),
    valueDisplay(390, 55, 60, 25, 2, &Wd.elementDataDisplays[2]),
    label(320, 80, 70, 25, "Höhe(cm) ", &Wd.elementDataLabels[3]),
    valueDisplay(390, 80, 60, 25, 2, &Wd.elementDataDisplays[3]),
    label(460, 30, 80, 25, "Gewicht(kg) ", &Wd.elementDataLabels[4]),
    valueDisplay(540, 30, 60, 25, 1, &Wd.elementDataDisplays[4]),
    label(460, 55, 80, 25, "V.volum.(l) ", &Wd.elementDataLabels[5]),
    valueDisplay(540, 55, 60, 25, 1, &Wd.elementDataDisplays[5]),
};

// Lower panel (610 × 280). Point 1 is entered as two 50-wide entries side by side, x at 200 and y
// at 250 (200 + 50), though the x entry is listed near the end. The two numbers ending each
// entry's argument list, before any trailing value, bound it, e.g. row count 0 to 100 and top
// foundation slope −60 to 60. Four of these entries pass a trailing value that the others leave at
// its default: unit weight 24, friction 0.65 (inner and outer), fill weight 20 and buoyant weight
// 10.
const FormWidget kCrossSection[] = {
    heading(10, 3, 150, 25, "Mauerquerschnitt "),
    label(20, 40, 140, 25, "Koordinaten Punkt 1 x, y (m) "),
    valueEntry(&C.wallPointYEntry, 250, 40, 50, 25, "y-Koordinate des Mauerpunktes auf der GOK erdseitig", 2, 0,
               1000),
    label(20, 70, 190, 25, "Anzahl Elementreihen "),
    valueEntry(&C.elementRowCountEntry, 250, 70, 50, 25, "Anzahl der Elementreihen oberhalb des Fudamentes", 0, 0,
               100),
    combo(&C.inclinationSideCombo, 235, 100, 65, 100, "hinten|vorne",
          "Wandneigung gilt für die Hinterseite oder Vorderseite der Wand"),
    label(20, 100, 150, 25, "Wandneigung ", &Wd.inclinationLabel),
    label(330, 50, 210, 25, "Fundament Breite (cm) "),
    valueEntry(&C.foundationWidthEntry, 555, 50, 50, 25, "Breite des Fundamentes im Querschnitt", 2, 0, 10000),
    label(395, 75, 140, 25, "Höhe (cm) "),
    valueEntry(&C.foundationHeightEntry, 555, 75, 50, 25, "Höhe des Fundamentes im Querschnitt", 2, 0, 10000),
    label(330, 20, 175, 25, "Fundamentneig. oben, unten (°) ", &Wd.foundationSlopeLabel),
    valueEntry(&C.foundationTopSlopeEntry, 505, 20, 50, 25, "Neigung des Fundamentes an der Oberseite", 2, -60, 60),
    valueEntry(&C.foundationBaseSlopeEntry, 555, 20, 50, 25, "Fundamnetneigung der Sohle", 2, 0, 0),
    label(330, 100, 210, 25, "Fundament Wichte (kN/m3) "),
    valueEntry(&C.foundationUnitWeightEntry, 545, 100, 60, 25, "Wichte Gamma des Fundamentes", 2, 0, 10000, 24),
    label(330, 125, 210, 25, "Abstand Elemente-Fundament (cm) "),
    valueEntry(&C.elementOffsetEntry, 545, 125, 60, 25, "Abstand des Elementmittelpunktes vom rechten Fundamentrand",
               2, 0, 10000),
    label(330, 150, 210, 20, "Reibbeiwert innerer "),
    valueEntry(&C.innerFrictionEntry, 545, 150, 60, 25, "innerer Reibbeiwert zwischen Elementreihen", 2, 0, 10000,
               0.65f),
    label(390, 175, 100, 25, "äußerer "),
    valueEntry(&C.outerFrictionEntry, 545, 175, 60, 25, "äußerer Reibbeiwert zwischen Elementreihe und Fundament", 2,
               0, 10000, 0.65f),
    label(330, 200, 210, 25, "Verfüllmaterial Wichte (kN/m3) ", &Wd.fillWeightLabel),
    valueEntry(&C.fillUnitWeightEntry, 545, 200, 60, 25, "Wichte Gamma des Verfüllmaterials für Elementhohlraum", 2,
               0, 10000, 20),
    label(390, 225, 150, 25, "unter Auftrieb (kN/m3) ", &Wd.fillBuoyantLabel),
    valueEntry(&C.fillBuoyantWeightEntry, 545, 225, 60, 25,
               "Wichte Gamma unter Auftrieb des Verfüllmaterials für Elementhohlraum", 2, 0, 10000, 10),
    label(330, 250, 200, 25, "Anzahl Doppelelementreihen ", &Wd.doubleRowLabel),
    valueEntry(&C.doubleRowCountEntry, 565, 250, 40, 25, "Anzahl der doppelten Elementreihen vom Fundament an", 0, 0,
               1000),
    table(Kind::ValueTable, &C.wallInclinationTable, 140, 130, 160, 140, 2, 5, 25, "ab Kote (m)|Neigung (°)",
          {63, 69}, "Kote, ab der angegebene Wandneigung gilt"),
    valueEntry(&C.wallPointXEntry, 200, 40, 50, 25, "x-Koordinate des Mauerpunktes auf der GOK erdseitig", 2, 0,
               1000),
    pushButton(&C.insertInclinationButton, 10, 210, 120, 25, "Kote einfügen", 0, "Kote nach aktueller Kote einfügen",
               kSelect),
    pushButton(&C.deleteInclinationButton, 10, 240, 120, 25, "Kote löschen", 0, "aktuelle Kote löschen", kSelect),
};

// The element-row table has six columns and 100 rows. The "Anfangswerte" button is listed last but
// placed left of the insert and delete buttons (x 200 against 330 and 470), with 'A' and no help
// text.
const FormWidget kElementRows[] = {
    heading(10, 3, 160, 25, "Einzelelemente "),
    pushButton(&C.insertElementRowButton, 330, 10, 130, 25, "Element einfügen",
               'e', "Element vor der aktuellen Zeile einfügen", kSelect),
    pushButton(&C.deleteElementRowButton, 470, 10, 130, 25, "Element löschen", 'l', "Aktuelles Element löschen",
               kSelect),
    table(Kind::ValueTable, &C.elementRowTable, 10, 40, 590, 350, 6, 100, 30,
          "El.Anz.|Breite|Höhe|Gewicht|V.vol.|Reib.bwt.", {83, 89, 91, 89, 90, 91},
          "Definition der einzelnene Elemente"),
    pushButton(&C.initialValuesButton, 200, 10, 120, 25, "Anfangswerte", 'A', "", kSelect),
};

// The catalogue table has the same size as the element-row table, six columns and 100 rows. Its
// first column "Bezeichnung" is 280 wide, and the loop in buildWallPages changes that column's
// cells.
const FormWidget kCatalogue[] = {
    heading(10, 3, 230, 25, "Elementsysteme "),
    table(Kind::ValueTable, &C.catalogueTable, 10, 60, 590, 290, 6, 100, 30,
          "Bezeichnung|Anzahl|B (cm)|H (cm)|G (kg)|V (l)", {280, 48, 49, 51, 52, 50}, ""),
    pushButton(&C.insertCatalogueRowButton, 330, 20, 130, 25, "Element einfügen", 'e',
               "Element vor aktuellem Element einfügen", kSelect),
    pushButton(&C.deleteCatalogueRowButton, 470, 20, 130, 25, "Element löschen", 'l', "aktuelles Element löschen",
               kSelect),
    // What the reading of the catalogue file read; the layout keeps it under
    // the table.
    label(10, 360, 590, 25, "", &PageWidgetIds.catalogueReadingLabel),
};

}  // namespace

// The texts panel must already exist in PageWidgetIds; only its widgets are added here.
void buildTextsPage() { buildPanel(PageWidgetIds.textsPanel, kTexts); }

void buildWallPages() {
  // The general wall page stacks two panels: y 10 to 125 for the wall data and y 130 to 410 for
  // the cross-section.
  Wd.wallDataPanel = createPanel(Wd.generalWallPage, 10, 10, 610, 115);
  buildPanel(Wd.wallDataPanel, kWallData);
  Wd.crossSectionPanel = createPanel(Wd.generalWallPage, 10, 130, 610, 280);
  buildPanel(Wd.crossSectionPanel, kCrossSection);

  // The element-row and catalogue panels are stored in PageWidgetIds rather than WidgetIds, and
  // each fills its page at 610 × 400.
  PageWidgetIds.elementRowsPanel = createPanel(Wd.elementRowsPage, 10, 10, 610, 400);
  buildPanel(PageWidgetIds.elementRowsPanel, kElementRows);

  PageWidgetIds.elementSystemsPanel = createPanel(Wd.elementSystemsPage, 10, 10, 610, 400);
  buildPanel(PageWidgetIds.elementSystemsPanel, kCatalogue);
  // The name column of the catalogue takes texts.
  for (int row = 1; row <= 100; ++row) {
    gui::CellAttribs a;
    // Reading the current attributes first keeps every other attribute of the cell, so only
    // textCell changes when they are written back.
    gui::enqCellAttribs(C.catalogueTable, 1, row, a);
    a.textCell = 1;
    gui::setCellAttribs(C.catalogueTable, 1, row, a);
  }
}
