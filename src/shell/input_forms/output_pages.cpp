// The two inner pages of "Ausgabeumf.": one toggle per report part and per
// figure of the whole wall, and of the joints between foundation and first
// element row and between element rows 1 and 2, with the short and long
// report presets. Each figure j has a "groß" toggle and a scale 1 : N.
#include "model/records/widget_ids.h"
#include "shell/input_forms/form_builder.h"
#include "shell/input_forms/form_ids.h"
#include "shell/input_forms/input_forms.h"

namespace {

using namespace forms;
// Short alias for the figure scale labels. The two tables use indices 1 to 8 (whole wall) and 9 to
// 12 (joints), one per figure, and never index 0.
auto& scaleLabel = Wd.figureScaleLabels;

// Help texts shared by every figure's "groß" toggle and scale entry.
constexpr const char* kLargeHelp = "Entscheidung, ob Graphik groß dargestellt wird";
constexpr const char* kScaleHelp = "Maßstab für große Graphik";

// A 25-high toggle with plain callbacks. It starts on unless a state is passed; the slice-value
// toggle and every "groß" toggle pass 0.
constexpr FormWidget plainToggle(int* id, int x, int y, int w, const char* caption, const char* help, int state = 1) {
  return toggle(id, x, y, w, 25, caption, state, help, kPlain);
}
// Like plainToggle, but always on at the start and with kPlainSelect callbacks. Only the result
// figures of the whole wall use it; the joint figures use plainToggle.
constexpr FormWidget figureToggle(int* id, int x, int y, int w, const char* caption, const char* help) {
  return toggle(id, x, y, w, 25, caption, 1, help, kPlainSelect);
}
// Fixed 60 wide, captioned "groß" and off at the start. The 30-wide scale label and the entry
// follow to its right, e.g. at x 450, 510 and 540 on the whole-wall page, since 450 + 60 = 510 and
// 510 + 30 = 540.
constexpr FormWidget largeToggle(int* id, int x, int y) { return plainToggle(id, x, y, 60, "groß", kLargeHelp, 0); }
// The N of "1 : N": a 60 × 25 entry bounded by 0 and 1000000, one for each figure that has a
// "groß" toggle.
constexpr FormWidget scaleEntry(int* id, int x, int y) {
  return valueEntry(id, x, y, 60, 25, kScaleHelp, 0, 0, 1000000);
}
// Section titles inside a panel are plain headings with no stored id.
constexpr FormWidget titleLabel(int x, int y, int w, int h, const char* text) { return heading(x, y, w, h, text); }

// Whole-wall panel (610 × 400): the numeric and graphic input data sit in the left column at x 30,
// and the results start at x 240 with a second column at x 450. Array order is not screen order;
// the colour toggle listed last sits at the top right (450, 10). Each figure row is a toggle, its
// "groß" toggle, a "M 1: " label with its scaleLabel index and a scale entry. The entry ends at
// 540 + 60 = 600, inside the panel width.
const FormWidget kWholeWall[] = {
    heading(10, 3, 200, 20, "Umfang der Ausgabe "),
    titleLabel(30, 25, 200, 25, "Eingabedaten numerisch "),
    plainToggle(&C.wallDataToggle, 30, 50, 100, "Stützmauer", "Entscheidung, ob Daten zur Stützmauer ausgegeben werden"),
    plainToggle(&C.layerDataToggle, 30, 75, 200, "Bodenschichten, GOK",
                "Entscheidung, ob Daten zu den Bodenschichten, GOK ausgegeben werden"),
    plainToggle(&C.waterLineDataToggle, 30, 100, 200, "Grundwasserlinie",
                "Entscheidung, ob Daten zur GW-Linie ausgegeben werden"),
    plainToggle(&C.surfaceLoadDataToggle, 30, 125, 210, "Oberflächenlasten",
                "Entscheidung, ob Daten zu den Oberflächenlasten ausgegeben werden"),
    plainToggle(&C.wallForceDataToggle, 30, 150, 210, "Mauerkräfte, Windlasten",
                "Entscheidung, ob Daten zu den Mauerkräften und Windlasten ausgegeben werden"),
    plainToggle(&C.checkDataToggle, 30, 175, 150, "Nachweise", "Entscheidung, ob Daten zu den Nachweisen ausgegeben werden"),
    titleLabel(30, 205, 180, 20, "Eingabedaten graphisch "),
    plainToggle(&C.wallSectionFigureToggle, 30, 230, 170, "Querschnitt der Mauer",
                "Entscheidung, ob Daten zur Graphik der Bemessungshnitte ausgegeben werden"),
    largeToggle(&C.wallSectionLargeToggle, 50, 260),
    label(110, 260, 30, 25, "M 1: ", &scaleLabel[1]),
    scaleEntry(&C.wallSectionScaleEntry, 140, 260),
    plainToggle(&C.profileFigureToggle, 30, 290, 200, "Querschnitt der Geometrie",
                "Entscheidung, ob Daten zur Graphik des Querschnittes der Geometrie ausgegeben werden"),
    largeToggle(&C.profileLargeToggle, 50, 320),
    label(110, 320, 30, 25, "M 1: ", &scaleLabel[2]),
    scaleEntry(&C.profileScaleEntry, 140, 320),
    titleLabel(240, 10, 200, 25, "Ergebnisse numerisch "),
    plainToggle(&C.areaWeightToggle, 240, 35, 190, "Fläche, Mauergewicht",
                "Entscheidung, ob Daten zur Fläche und des Gewichtes der Mauer ausgegeben werden"),
    plainToggle(&C.stripPressureToggle, 240, 60, 200, "Erddruck (Streifen), Stützlinie",
                "Entscheidung, ob Daten zum Erddruck ausgegeben werden"),
    plainToggle(&C.resultantPressureToggle, 450, 60, 140, "Result. Erddruck",
                "Entscheidung, ob Daten zum resultierenden Erddruck ausgegeben werden"),
    plainToggle(&C.waterPressureToggle, 240, 85, 190, "Wasserdruck auf Mauer",
                "Entscheidung, ob Daten zum Wasserdruck ausgegeben werden"),
    plainToggle(&C.resultantForceToggle, 450, 85, 150, "Resultierende Kraft",
                "Entscheidung, ob Daten zur resultierenden Kraft in der Mauersohle ausgegeben werden"),
    plainToggle(&C.basePressureToggle, 240, 110, 130, "Sohldruck", "Entscheidung, ob Daten zum Sohldruck ausgegeben werden"),
    plainToggle(&C.settlementResultToggle, 450, 110, 150, "Setzungen",
                "Entscheidung, ob Daten zu den Setzungen ausgegeben werden"),
    plainToggle(&C.stabilityResultToggle, 240, 135, 190, "Grundbr., Gleit-, Kippsich.",
                "Entscheidung, ob Daten zum Grundbruch, Gleit- und Kippsicherheit ausgegeben werden"),
    plainToggle(&C.bearingFactorsToggle, 450, 135, 150, "Tragfähigkeitsbwt.",
                "Entscheidung, ob Daten zu den Tragfähigkeitsbeiwerten ausgegeben werden"),
    label(240, 160, 80, 25, "Gleitkreise "),
    combo(&C.slipCircleListCombo, 320, 160, 100, 100, "alle|Eta-min|keine",
          "Entscheidung, ob Daten zu den Sicherheiten der Gleitkreise ausgegeben werden"),
    plainToggle(&C.sliceValuesToggle, 450, 160, 150, "Lamellenwerte",
                "Entscheidung, ob Daten zu den Lamellenwerten ausgegeben werden", 0),
    titleLabel(240, 190, 250, 25, "Ergebnisse graphisch "),
    figureToggle(&C.pressureFigureToggle, 240, 220, 200, "Erddruckverteilung",
                 "Entscheidung, ob Graphik der Erddruckverteilung ausgegeben werden"),
    largeToggle(&C.pressureLargeToggle, 450, 220),
    label(510, 220, 30, 25, "M 1: ", &scaleLabel[3]),
    scaleEntry(&C.pressureScaleEntry, 540, 220),
    figureToggle(&C.waterFigureToggle, 240, 250, 200, "Wasserdruckverteilung",
                 "Entscheidung, ob Graphik der Wasserdruckverteilung ausgegeben werden"),
    largeToggle(&C.waterLargeToggle, 450, 250),
    label(510, 250, 30, 25, "M 1: ", &scaleLabel[4]),
    scaleEntry(&C.waterScaleEntry, 540, 250),
    figureToggle(&C.forceFigureToggle, 240, 280, 190, "Resultierende Kraft",
                 "Entscheidung, ob Graphik der resultierenden Kraft ausgegeben werden"),
    largeToggle(&C.forceLargeToggle, 450, 280),
    label(510, 280, 30, 25, "M 1: ", &scaleLabel[5]),
    scaleEntry(&C.forceScaleEntry, 540, 280),
    figureToggle(&C.basePressureFigureToggle, 240, 310, 200, "Sohldruckverteilung",
                 "Entscheidung, ob Graphik der Sohldruckverteilung ausgegeben werden"),
    largeToggle(&C.basePressureLargeToggle, 450, 310),
    label(510, 310, 30, 25, "M 1: ", &scaleLabel[6]),
    scaleEntry(&C.basePressureScaleEntry, 540, 310),
    figureToggle(&C.failureBodyFigureToggle, 240, 340, 190, "Gleitkörper, Grundbruch",
                 "Entscheidung, ob Graphik der Gleitkörper ausgegeben werden"),
    largeToggle(&C.failureBodyLargeToggle, 450, 340),
    label(510, 340, 30, 25, "M 1: ", &scaleLabel[7]),
    scaleEntry(&C.failureBodyScaleEntry, 540, 340),
    figureToggle(&C.slipCircleFigureToggle, 240, 370, 180, "Gleitkreis Eta-min",
                 "Entscheidung, ob Graphik des Gleitkreises mit Eta-min ausgegeben werden"),
    largeToggle(&C.slipCircleLargeToggle, 450, 370),
    label(510, 370, 30, 25, "M 1: ", &scaleLabel[8]),
    scaleEntry(&C.slipCircleScaleEntry, 540, 370),
    plainToggle(&C.colourFiguresToggle, 450, 10, 150, "Farbige Graphiken",
                "Entscheidung, ob Graphiken in Farbe oder nur in Schwarz/Weiss ausgegeben werden"),
};

// Joints panel: the left column holds the numeric toggles of the foundation–row 1 joint, then the
// one stability toggle of the row 1–row 2 joint at y 280. The right column from x 385 holds the
// joint figures, with "groß" toggles at 430, labels at 490 and entries at 520 (430 + 60, 490 +
// 30), using scale labels 9 to 12. The slip-circle label and combo at y 205 are listed last,
// although they lie between the toggles at y 180 and 230.
const FormWidget kJoints[] = {
    heading(10, 3, 200, 20, "Umfang der Ausgabe "),
    titleLabel(20, 25, 230, 25, "Fuge Fundament-Elementreihe 1 "),
    plainToggle(&C.jointAreaWeightToggle, 30, 55, 220, "Fläche, Mauergewicht",
                "Auswahl, ob Fläche und Mauergewicht ausgegeben werden"),
    plainToggle(&C.jointStripPressureToggle, 30, 80, 260, "Erddruck der Streifen",
                "Auswahl, ob Ergebnisse in den Streifen ausgegeben werden"),
    plainToggle(&C.jointResultantPressureToggle, 30, 105, 250, "Resultierender Erddruck",
                "Auswahl, ob resultierender Erddruck ausgegeben werden soll"),
    plainToggle(&C.jointWaterPressureToggle, 30, 130, 250, "Wasserdruck auf Mauer",
                "Auswahl, ob Wasserdruck auf die Mauer ausgegeben werden soll"),
    plainToggle(&C.jointForceToggle, 30, 155, 260, "Resultierende Kraft",
                "Auswahl, ob resultierende Kraft in der Fuge ausgegeben werden soll"),
    plainToggle(&C.jointStabilityToggle, 30, 180, 260, "Gleit- und Kippsicherheit",
                "Auswahl, ob Gleit- und Kippsicherheit ausgegeben werden soll"),
    plainToggle(&C.jointSliceValuesToggle, 30, 230, 250, "Lamellenwerte für Eta-min",
                "Auswahl, ob Lamellenwerte für Eta-min ausgegeben werden"),
    titleLabel(20, 255, 320, 25, "Fuge Elementreihe 1 - Elementreihe 2 "),
    plainToggle(&C.upperJointStabilityToggle, 30, 280, 250, "Gleit- und Kippsicherheit",
                "Auswahl, ob Gleit- und Kippsicherheit ausgegeben wird"),
    titleLabel(375, 65, 230, 25, "Graphiken Fuge Fundament-Elementr. 1 "),
    plainToggle(&C.jointPressureFigureToggle, 385, 95, 210, "Erddruckverteilung",
                "Auswahl, ob Graphik der Erddruckverteilung ausgegeben wird"),
    largeToggle(&C.jointPressureLargeToggle, 430, 120),
    label(490, 120, 30, 25, "M 1: ", &scaleLabel[9]),
    scaleEntry(&C.jointPressureScaleEntry, 520, 120),
    plainToggle(&C.jointWaterFigureToggle, 385, 145, 210, "Wasserdruckverteilung",
                "Auswahl, ob Graphik der Wasserdruckverteilung ausgegeben wird"),
    largeToggle(&C.jointWaterLargeToggle, 430, 170),
    label(490, 170, 30, 25, "M 1: ", &scaleLabel[10]),
    scaleEntry(&C.jointWaterScaleEntry, 520, 170),
    plainToggle(&C.jointForceFigureToggle, 385, 200, 210, "Resultierende Kraft",
                "Auswahl, ob Graphik mit resultierender Kraft ausgegeben wird"),
    largeToggle(&C.jointForceLargeToggle, 430, 225),
    label(490, 225, 30, 25, "M 1: ", &scaleLabel[11]),
    scaleEntry(&C.jointForceScaleEntry, 520, 225),
    plainToggle(&C.jointSlipCircleFigureToggle, 385, 255, 210, "Gleitkreis mit Eta-min",
                "Auswahl, ob Graphik mit dem Gleitkreis mit kleinster Sicherheit ausgegeben wird"),
    largeToggle(&C.jointSlipCircleLargeToggle, 430, 280),
    label(490, 280, 30, 25, "M 1: ", &scaleLabel[12]),
    scaleEntry(&C.jointSlipCircleScaleEntry, 520, 280),
    pushButton(&C.shortPrintButton, 250, 10, 110, 25, "Kurzausdruck", 0, "Einstellungen für kurzen Ausdruck", kPlain),
    pushButton(&C.longPrintButton, 250, 40, 110, 25, "Langausdruck", 0, "Einstellungen für langen Ausdruck", kPlain),
    toggle(&C.inputSummaryToggle, 385, 10, 210, 25, "Zusammenfassung Angaben", 0, "", kPlainSelect),
    toggle(&C.resultsSummaryToggle, 385, 40, 210, 25, "Zusammenfassung Ergebnisse", 0, "", kPlainSelect),
    label(30, 205, 170, 25, "Sicherheiten der Gleitkreise "),
    combo(&C.jointSlipCircleListCombo, 220, 205, 90, 100, "alle|Eta-min|keine",
          "Auswahl des Umfangs der Ausgabe für Gleitkreise"),
};

}  // namespace

void buildOutputPages() {
  // The output tab box must exist before this runs; both pages are created in it.
  const int tabs = C.outputTabBox;
  // Each page gets one 610 × 400 panel, which is created before buildPanel fills it from its
  // table.
  Wd.wholeWallPage = createPage(tabs, 10, 10, "Gesamtmauer", "");
  Wd.wholeWallPanel = createPanel(Wd.wholeWallPage, 10, 8, 610, 400);
  buildPanel(Wd.wholeWallPanel, kWholeWall);
  // This page also carries the Kurzausdruck and Langausdruck buttons and the two summary toggles.
  // The summary toggles start off and have empty help texts. Its panel sits at y 10, where the
  // whole-wall panel sits at y 8.
  Wd.jointsPage = createPage(tabs, 50, 10, "Fugen / Kurz-, Langausdruck", "");
  Wd.jointsPanel = createPanel(Wd.jointsPage, 10, 10, 610, 400);
  buildPanel(Wd.jointsPanel, kJoints);
}
