// The page "GOK, GW" of "Schichten" (ground-line and groundwater-line point
// tables) and the two inner pages of "Lasten" (line and surface loads on the
// ground line, point and wind loads on the wall).
#include "draw/world_window.h"
#include "model/records/widget_ids.h"
#include "shell/input_forms/form_builder.h"
#include "shell/input_forms/form_ids.h"
#include "shell/input_forms/input_forms.h"

namespace {

using namespace forms;

// These two help texts are shared by the point buttons of both polygon tables.
constexpr const char* kInsertPointHelp = "Neuen Punkt vor aktuellem Punkt einfügen";
constexpr const char* kDeletePointHelp = "aktuellen Punkt löschen";

// Ground-line panel (300 × 400): the generate button sits at y 30, so the table starts at y 70 and
// its 280 height ends at 350, leaving y 365 to 390 for the insert and delete buttons. In every
// table call the column count (here 2), the "|"-separated captions and the width list have one
// entry per column.
const FormWidget kGroundLine[] = {
    heading(20, 3, 210, 20, "Polygon der GOK "),
    table(Kind::ValueTable, &C.groundLineTable, 10, 70, 280, 280, 2, 30, 25, "x (m)|y (m)", {115, 111},
          "Definition der GOK"),
    pushButton(&C.insertGroundPointButton, 10, 365, 130, 25, "Pkt. davor einf.", 'e', kInsertPointHelp, kPlain),
    pushButton(&C.deleteGroundPointButton, 160, 365, 130, 25, "Punkt löschen", 'l', kDeletePointHelp, kPlain),
    pushButton(&C.fitGroundLineButton, 10, 30, 280, 25, "GOK in Mauer generieren",
               0, "Verlauf der GOK in der Mauer generieren", kPlainSelect),
};

// The water-line panel has no generate button, so its table starts at y 30 and is 320 high, ending
// at 350 like the ground-line table. Its buttons pass 'f' and 'n' where the ground-line panel
// passes 'e' and 'l', keeping the letters distinct on the page both panels share.
const FormWidget kWaterLine[] = {
    heading(20, 3, 250, 25, "Polygon Grundwasserlinie "),
    table(Kind::ValueTable, &C.waterLineTable, 10, 30, 280, 320, 2, 30, 25, "x (m)|y (m)", {112, 114},
          "Definition der GW-Linie"),
    pushButton(&C.insertWaterPointButton, 10, 365, 130, 25, "Pkt. davor einf.", 'f', kInsertPointHelp, kPlain),
    pushButton(&C.deleteWaterPointButton, 160, 365, 130, 25, "Punkt löschen", 'n', kDeletePointHelp, kPlain),
};

// Each load panel: heading, table, "Last einfügen", "Last löschen" (select
// callbacks only).
const FormWidget kLineLoads[] = {
    heading(10, 3, 210, 25, "Linienlasten an der GOK "),
    table(Kind::ValueTable, &C.lineLoadTable, 10, 30, 350, 160, 3, 20, 30, "x (m)|Last (kN/m)|veränd. Last",
          {91, 103, 98}, "Definition der Linienlasten"),
    pushButton(&C.insertLineLoadButton, 480, 30, 120, 25, "Last einfügen", 'e',
               "Linienlast vor der aktuellen Last einfügen", kSelect),
    pushButton(&C.deleteLineLoadButton, 480, 70, 120, 25, "Last löschen", 'l', "aktuelle Linienlast löschen",
               kSelect),
};

// The surface-load panel is only 190 high, so its buttons sit at y 3 beside the heading instead of
// stacked at the right; the five-column table runs from y 30 to 180.
const FormWidget kSurfaceLoads[] = {
    heading(10, 3, 210, 25, "Flächenlasten an der GOK "),
    table(Kind::ValueTable, &C.surfaceLoadTable, 20, 30, 580, 150, 5, 50, 30,
          "x-Anf.(m)|x-Ende(m)|Last-A(kN/m2)|Last-E(kN/m2)|veränd. Last", {93, 102, 109, 108, 115},
          "Definition der Flächenlasten"),
    pushButton(&C.insertSurfaceLoadButton, 350, 3, 120, 25, "Last einfügen", 'f',
               "Flächenlast vor aktueller Last einfügen", kSelect),
    pushButton(&C.deleteSurfaceLoadButton, 480, 3, 120, 25, "Last löschen", 'n', "aktuelle Last löschen", kSelect),
};

// Point and wind loads share the wall-loads page, so they again split the letters 'e'/'l' and
// 'f'/'n' between their two panels.
const FormWidget kPointLoads[] = {
    heading(10, 3, 210, 25, "Einzellasten an der Mauer "),
    table(Kind::ValueTable, &C.wallPointLoadTable, 10, 30, 450, 160, 5, 20, 30,
          "x (m)|y (m)| H (kN/m)|V (kN/m)|veränd. Last", {70, 69, 84, 85, 83}, "Definition der Einzellasten"),
    pushButton(&C.insertPointLoadButton, 480, 30, 120, 25, "Last einfügen", 'e',
               "Mauerlast vor der aktuellen Last einfügen", kSelect),
    pushButton(&C.deletePointLoadButton, 480, 70, 120, 25, "Last löschen", 'l', "aktuelle Mauerlast löschen",
               kSelect),
};

// This is the only heading in this file that stores its id, in Wd.windLoadHeading.
const FormWidget kWindLoads[] = {
    heading(10, 3, 210, 25, "Windlasten an der Mauer ", &Wd.windLoadHeading),
    table(Kind::ValueTable, &C.windLoadTable, 10, 30, 370, 150, 4, 20, 30, "yo (m)|yu (m)|Ho (kN/m2)|Hu (kN/m2)",
          {71, 70, 83, 85}, "Definition der Windlasten"),
    pushButton(&C.insertWindLoadButton, 480, 30, 120, 25, "Last einfügen", 'f',
               "Trapezlast vor der aktuellen Last einfügen", kSelect),
    pushButton(&C.deleteWindLoadButton, 480, 70, 120, 25, "Last löschen", 'n', "aktuelle Trapezlast löschen",
               kSelect),
};

}  // namespace

void buildGroundWaterPage() {
  // The target page is read from WorldWindow.helpPaneIds[1], so that record must be filled before
  // this runs.
  const int page = WorldWindow.helpPaneIds[1];
  // The two 300-wide panels sit side by side, one from x 10 to 310 and the other from x 320 to
  // 620.
  Wd.groundLinePanel = createPanel(page, 10, 10, 300, 400);
  buildPanel(Wd.groundLinePanel, kGroundLine);
  Wd.groundWaterPanel = createPanel(page, 320, 10, 300, 400);
  buildPanel(Wd.groundWaterPanel, kWaterLine);
}

void buildLoadPages() {
  // Both load pages must already exist. Each gets two 610-wide panels stacked at y 10 (200 high,
  // to 210) and y 220 (190 high, to 410).
  Wd.lineLoadPanel = createPanel(Wd.groundLoadsPage, 10, 10, 610, 200);
  buildPanel(Wd.lineLoadPanel, kLineLoads);
  Wd.surfaceLoadPanel = createPanel(Wd.groundLoadsPage, 10, 220, 610, 190);
  buildPanel(Wd.surfaceLoadPanel, kSurfaceLoads);
  Wd.pointLoadPanel = createPanel(Wd.wallLoadsPage, 10, 10, 610, 200);
  buildPanel(Wd.pointLoadPanel, kPointLoads);
  Wd.windLoadPanel = createPanel(Wd.wallLoadsPage, 10, 220, 610, 190);
  buildPanel(Wd.windLoadPanel, kWindLoads);
}
