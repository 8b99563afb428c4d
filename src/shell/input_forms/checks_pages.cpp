// The three inner pages of "Nachweise": earth pressure and variable loads;
// the foundation checks with the bearing-capacity method and situation; the
// slip-circle search, the slope method with its classes and partial factors,
// and the settlement calculation. The bearing partial-factor entries are
// added to their panel later at start-up, with the soil-layer pages. The
// method lists are built from the method rows (model/methods).
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/widget_ids.h"
#include "shell/input_forms/form_builder.h"
#include "shell/input_forms/form_ids.h"
#include "shell/input_forms/input_forms.h"

namespace {

// A partial safety factor of 0 is none: the task file reads it as 1, so the
// entries of the factors it keeps so take no 0.
constexpr float kLeastFactor = 0.01f;

using namespace forms;

// Creation order of the earth-pressure panel. After the help text, valueEntry takes decimals,
// lower, upper and start value, so the strip divisor takes whole numbers 0 to 1000 and starts at
// 5. The active share starts at 100 % and the at-rest share at 0. Labels given a Wd field keep
// their identifier; the rest are created and forgotten. Combos use the default plain and select
// callbacks.
const FormWidget kEarthPressure[] = {
    heading(10, 3, 280, 20, "Erddruck-/Erdwiderstandsberechnung "),
    label(20, 30, 160, 25, "Vorschrift "),
    combo(&C.earthPressureStandardCombo, 190, 30, 110, 100, "ON B 4434|DIN 4085", ""),
    label(20, 55, 100, 25, "Streifenbreite 1/ "),
    valueEntry(&C.stripDivisorEntry, 130, 55, 30, 25, "Streifenbreite für Erddruckberechnung", 0, 0, 1000, 5),
    label(20, 80, 180, 25, "Aktiver Erddr.,Erdruhedr.(%) "),
    valueEntry(&C.activePressureEntry, 200, 80, 50, 25, "Prozentanteil des aktiven Erddruckes", 1, 0, 1000, 100),
    valueEntry(&C.atRestPressureEntry, 250, 81, 50, 25, "Prozentanteil des Erdruhedruckes", 1, 0, 1000),
    label(20, 108, 150, 25, "Beiwert Winkel Theta "),
    valueEntry(&C.slipPlaneFactorEntry, 250, 108, 50, 25, "Beiwert für Gleitflächenwinkel", 1, 0, 10, 1),
    label(20, 135, 150, 25, "Mindesterddruck "),
    toggle(&C.minimumPressureToggle, 250, 135, 40, 25, "", 1, "Wahl, ob Mindesterddruck angesetzt wird",
           kPlainSelect),
    label(20, 162, 90, 20, "Erdwiderstand "),
    combo(&C.earthResistanceCombo, 180, 160, 120, 100, "keiner|passiver Erddr.|Erdruhedruck",
          "Wahl des Erdwiderstandes"),
    label(20, 189, 160, 20, "Beiwert für Erdwiderstand ", &Wd.passiveEarthFactorLabel),
    valueEntry(&C.passiveEarthFactorEntry, 250, 189, 50, 25, "Beiwert für Erdwiderstand", 2, 0, 10, 1),
    [] {
      // label has no help parameter, so this lambda sets it afterwards; create shows a label's
      // help only when it is non-empty. At x 160 it follows the 30-wide divisor entry at 130, so
      // the entry reads between "Streifenbreite 1/" and this text, even though this label is
      // created last.
      FormWidget f = label(160, 55, 140, 25, "der Elementhöhe ");
      f.help = "Streifenbreite im Bezug auf die Elementhöhe";
      return f;
    }(),
    label(20, 215, 220, 25, "Vertikalkomp. Erdwiderstand ", &Wd.verticalResistanceLabel),
    toggle(&C.verticalResistanceToggle, 250, 215, 40, 25, "", 0,
           "Wahl, ob Vertikalkomponente des Erdwiderstands angesetzt wird", kPlainSelect),
};

// The heading's identifier is kept in Wd, and the toggle starts on.
const FormWidget kVariableLoads[] = {
    heading(10, 10, 240, 20, "veränd. Lasten berücksichtigen ", &Wd.variableLoadsHeading),
    toggle(&C.variableLoadsToggle, 280, 10, 20, 25, "", 1, "Entscheidung, ob Verkehrslasten berücksichtigt werden",
           kPlainSelect),
};

// bearingMethodListEntries() is called when this array is initialised, so the method list is fixed
// before buildChecksPages runs; it must return entries in the "a|b" form combo expects. The
// friction-angle entry has lower and upper both 0, so it has no limits and starts at 0. The
// reduction-factor row at y 90 is created last, though it sits between the sliding and overturning
// rows.
const FormWidget kBearingChecks[] = {
    heading(10, 3, 270, 20, "Grundbruch-, Gleit-, Kippsicherheit "),
    label(20, 30, 180, 25, "Grundbruchberechnung "),
    toggle(&C.bearingCheckToggle, 260, 30, 20, 25, "", 1, "Entscheidung, ob Grundbruchsicherheit berechnet wird",
           kPlainSelect),
    label(20, 60, 160, 25, "Gleitsicherheit "),
    toggle(&C.slidingCheckToggle, 260, 60, 20, 25, "", 1, "Entscheidung, ob Gleitsicherheit berechnet wird",
           kPlainSelect),
    label(20, 120, 130, 25, "Kippsicherheit "),
    toggle(&C.overturningCheckToggle, 260, 120, 20, 25, "", 1, "Entscheidung, ob Kippsicherheit berechnet wird",
           kPlainSelect),
    label(20, 150, 60, 25, "Nachweis ", &Wd.bearingMethodLabel),
    combo(&C.bearingMethodCombo, 85, 150, 200, 200, bearingMethodListEntries(),
          "Wahl des Verfahrens/ der Tragfähigkeitsbeiwerte/ der Vorschrift"),
    label(20, 180, 170, 25, "Sohlreibungswinkel (°) ", &Wd.baseFrictionLabel),
    valueEntry(&C.baseFrictionEntry, 220, 180, 60, 25, "Sohlreibungswinkel in Grad", 2, 0, 0),
    label(40, 90, 180, 25, "Beiwert Erdwiderstand ", &Wd.passiveReductionLabel),
    valueEntry(&C.passiveReductionEntry, 220, 90, 60, 25, "Beiwert für die Abmiderung des passivern Erdwiderstands",
               2, 0, 1, 0.5f),
};

// The start-values button registers select only, so it reaches the main loop as its identifier +
// 50000; the heading and the situation label are kept in Wd.
const FormWidget kBearingFactors[] = {
    heading(10, 3, 280, 20, "Teilsicherheitsbeiwerte Grundbruch ", &Wd.bearingFactorsHeading),
    label(20, 70, 120, 25, "Lastfallklasse ", &Wd.bearingSituationLabel),
    combo(&C.bearingSituationCombo, 150, 70, 125, 100, "Regelfall|Ausnahmefall|Sonderlastfall",
          "Wahl der Lastfallklasse"),
    pushButton(&C.bearingStartValuesButton, 110, 30, 170, 25, "Anfangswerte setzen", 0,
               "Anfangswerte der Telsicheheitsbeiwerte für gewählte Lastfallklasse", kSelect),
};

// Shortens the table below. The table writes indices 1 to 10, so Wd.slipCircleLabels needs at
// least 11 elements, and index 0 is not written here.
auto& slip = Wd.slipCircleLabels;

// Slice width and centre spacing take 3 decimals from 0 to 1000 and start at 0.25. The grid
// corners start at 0. The divisions are whole numbers from 0 to 999 and start at 1. Points 1 and 3
// are the lower-left and upper-right corners of the centre grid.
const FormWidget kSlipCircles[] = {
    heading(10, 3, 170, 20, "Böschungsbruch "),
    toggle(&C.slopeCheckToggle, 270, 3, 25, 25, "", 1, "Entscheidung, ob Böschungsbruch berechnet wird",
           kPlainSelect),
    label(20, 27, 150, 25, "Streifenbreite (m) ", &slip[1]),
    valueEntry(&C.sliceWidthEntry, 240, 27, 50, 25, "vertikale Streifenbreite", 3, 0, 1000, 0.25f),
    label(20, 54, 150, 25, "Gleitkreisbogen ", &slip[2]),
    combo(&C.endWedgesCombo, 170, 54, 120, 100, "keine Keile|passiver Keil|aktiver Keil|beide Keile",
          "Wahl der Erdkeile"),
    label(20, 81, 150, 25, "Kreismittelpunkte ", &slip[3]),
    combo(&C.centreDefinitionCombo, 170, 81, 120, 100, "Rechteckraster|automat. Suche",
          "Wahl der Mittelpunktdefinition"),
    label(20, 108, 200, 25, "Abstand d. Kreismittelpunkte (m) ", &slip[4]),
    valueEntry(&C.centreSpacingEntry, 240, 108, 50, 25, "Abstand der Kreismittelpunkte zueinander", 3, 0, 1000,
               0.25f),
    label(20, 135, 190, 25, "Rechteckraster                 x (m) ", &slip[5]),
    label(240, 135, 50, 25, "y (m) ", &slip[6]),
    label(60, 162, 70, 25, "Punkt 1 ", &slip[7]),
    valueEntry(&C.gridLeftXEntry, 140, 162, 70, 25, "x-Koordinate des linken unteren Punktes", 3, 0, 1000),
    valueEntry(&C.gridBottomYEntry, 220, 162, 70, 25, "y-Koordinate des linken unteren Punktes", 3, 0, 1000),
    label(60, 189, 70, 20, "Punkt 3 ", &slip[8]),
    valueEntry(&C.gridRightXEntry, 140, 189, 70, 25, "x-Koordinate des rechten oberen Punktes", 3, 0, 1000),
    valueEntry(&C.gridTopYEntry, 220, 189, 70, 25, "y-Koordinate des rechten oberen Punktes", 3, 0, 1000),
    label(20, 215, 140, 25, "Teilungen horizontal ", &slip[9]),
    valueEntry(&C.gridDivisionsXEntry, 160, 215, 30, 25, "Unterteilung horizontal", 0, 0, 999, 1),
    label(200, 215, 60, 25, "vertikal ", &slip[10]),
    valueEntry(&C.gridDivisionsYEntry, 260, 215, 30, 25, "Unterteilung vertikal", 0, 0, 999, 1),
};

// As with slip, the table writes indices 1 to 12, so Wd.slopeFactorLabels needs at least 13
// elements.
auto& factor = Wd.slopeFactorLabels;

// Labels come first, then combos, then the button and entries. Rows lie 30 apart from y 140 to
// 320, each entry at x 240 beside its label; the water row at y 200 is created after the friction
// rows' neighbours above it. The labels at factor[10] and factor[11] share x 20, y 50, and the
// situation and load-case combos share that row; all four are created here. Every factor entry
// except water has lower limit kLeastFactor, so with 2 decimals its smallest value is 0.01; water
// accepts 0.
const FormWidget kSlopeFactors[] = {
    heading(10, 3, 170, 20, "Böschungsbruch ", &Wd.slopeFactorsHeading),
    label(20, 23, 70, 25, "Vorschrift ", &factor[1]),
    label(20, 80, 180, 25, "Schadensfolgeklasse ", &factor[2]),
    label(20, 110, 160, 25, "Teilsicherheitsbeiwerte ", &factor[3]),
    label(30, 140, 190, 25, "ständige Einwirkungen ", &factor[4]),
    label(30, 170, 190, 25, "ungünstig veränderl. Einwirk. ", &factor[5]),
    label(30, 230, 190, 25, "Reibungswinkel ", &factor[6]),
    label(30, 260, 190, 25, "Kohäsion ", &factor[7]),
    label(30, 290, 190, 25, "Schubwiderstände ", &factor[8]),
    label(30, 320, 190, 25, "Ankerkräfte ", &factor[9]),
    label(20, 50, 150, 25, "Bemessungssituation ", &factor[10]),
    label(20, 50, 110, 25, "Lastfallklasse ", &factor[11]),
    label(30, 200, 200, 25, "Wasser, Wasserdruck ", &factor[12]),
    combo(&C.slopeMethodCombo, 110, 23, 180, 100, slopeMethodListEntries(), "Auswahl des Berechnungsverfahren"),
    combo(&C.slopeSituationCombo, 185, 50, 105, 100, "NV 3, BS 1|NV 3, BS 2|NV 3, BS 3", ""),
    combo(&C.consequenceClassCombo, 225, 80, 65, 100, "CC 1|CC 2|CC 3", ""),
    combo(&C.slopeLoadCaseCombo, 165, 50, 125, 100, "GZ 1C, LF1|GZ 1C, LF2|GZ 1C, LF3", "Auswahl der Lastfallklasse"),
    pushButton(&C.slopeStartValuesButton, 200, 110, 90, 25, "Anf.werte", 'a', "Anfangswerte für Teilsicherheitsbeiwerte",
               kSelect),
    valueEntry(&C.slopePermanentFactorEntry, 240, 140, 50, 25, "Teilsicherheitsbeiwert für ständige Einwirkungen", 2,
               kLeastFactor, 1000, 1),
    valueEntry(&C.slopeVariableFactorEntry, 240, 170, 50, 25,
               "Teilsicherheitsbeiwert für ungünstig veränderliche Einwirkungen", 2, kLeastFactor, 1000, 1),
    valueEntry(&C.slopeWaterFactorEntry, 240, 200, 50, 25, "Teilsicherheitsbeiwert für Wasser bzw. Wasserdruck", 2, 0,
               1000, 1),
    valueEntry(&C.slopeFrictionFactorEntry, 240, 230, 50, 25,
               "Teilsicherheitsbeiwert für Widerstand durch Reibungswinkel", 2, kLeastFactor, 1000, 1),
    valueEntry(&C.slopeCohesionFactorEntry, 240, 260, 50, 25, "Teilsicherheitsbeiwert für Widerstand durch Kohäsion",
               2, kLeastFactor, 1000, 1),
    valueEntry(&C.slopeShearFactorEntry, 240, 290, 50, 25,
               "Teilsicherheitsbeiwert für Widerstand durch zusätzliche Schnittkräfte", 2, kLeastFactor, 1000, 1),
    valueEntry(&C.slopeAnchorFactorEntry, 240, 320, 50, 25, "Teilsicherheitsbeiwert für Widerstand durch Ankerkräfte",
               2, kLeastFactor, 1000, 1),
};

// Strip width takes 3 decimals from 0 to 1000 and starts at 0.5; the toggle starts on.
const FormWidget kSettlement[] = {
    heading(10, 3, 240, 20, "Setzungen "),
    toggle(&C.settlementCheckToggle, 270, 3, 20, 25, "", 1, "Entscheidung, ob Setzungen berechnet werden",
           kPlainSelect),
    label(20, 30, 150, 25, "Streifenbreite (m) ", &Wd.settlementStripLabel),
    valueEntry(&C.settlementStripEntry, 240, 30, 50, 25, "horizontale Streifenbreite", 3, 0, 1000, 0.5f),
};

}  // namespace

// C.checksTabBox must exist before this runs, since every page is created in it. Each panel is
// created before buildPanel fills it, because the table's widgets take it as their parent.
void buildChecksPages() {
  const int tabs = C.checksTabBox;
  // Pages are created in tab order; their x and y and createPage's 175 x 125 are nominal, as the
  // kit gives a page the box's size.
  Wd.earthPressurePage = createPage(tabs, 0, 0, "Erddruck/veränd. Lasten", "Daten für Erddruck und Winddruck");
  Wd.earthPressurePanel = createPanel(Wd.earthPressurePage, 10, 10, 310, 250);
  buildPanel(Wd.earthPressurePanel, kEarthPressure);
  // Placed 10 pixels below the earth-pressure panel, which ends at y 10 + 250 = 260.
  Wd.variableLoadsPanel = createPanel(Wd.earthPressurePage, 10, 270, 310, 40);
  buildPanel(Wd.variableLoadsPanel, kVariableLoads);

  Wd.bearingPage = createPage(tabs, 350, 10, "Grundbruch", "Daten zum Grundbruch, Gleit- und Kippsicherheit");
  // Built with a title that names only the panel; it stays a plain frame.
  Wd.bearingChecksPanel = createPanel(Wd.bearingPage, 10, 10, 300, 230);
  buildPanel(Wd.bearingChecksPanel, kBearingChecks);
  // Beside the checks panel: 10 + 300 ends at 310, leaving a 10-pixel gap before x 320.
  Wd.bearingFactorsPanel = createPanel(Wd.bearingPage, 320, 10, 300, 260);
  buildPanel(Wd.bearingFactorsPanel, kBearingFactors);

  Wd.slopePage = createPage(tabs, 120, 10, "Böschungsbruch/Setzungen", "Daten zum Böschungsbruch und zu den Setzungen");
  Wd.slipCirclePanel = createPanel(Wd.slopePage, 10, 10, 300, 245);
  buildPanel(Wd.slipCirclePanel, kSlipCircles);
  Wd.slopeFactorsPanel = createPanel(Wd.slopePage, 320, 10, 300, 360);
  buildPanel(Wd.slopeFactorsPanel, kSlopeFactors);
  // Below the slip-circle panel, which ends at 10 + 245 = 255; the factors panel to its right runs
  // down to 10 + 360 = 370.
  Wd.settlementPanel = createPanel(Wd.slopePage, 10, 260, 300, 60);
  buildPanel(Wd.settlementPanel, kSettlement);
}
