// The dialogs of the commands and settings: parallel shift, program
// information, font selection, grid step and the programs that open and
// print the report.
#include <string>

#include "kit/base/cp1252.h"
#include "kit/gui/application.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/widgets.h"
#include "model/records/widget_ids.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_windows.h"

namespace {

// Decimals shown by the value entries of these dialogs.
constexpr int kShownDecimals = 3;
// The shift entries accept values from -10000 to 10000.
constexpr float kShiftLimit = 10000.0f;  // m, either way
// The grid-step entry also starts at the smallest step, 0.001.
constexpr float kSmallestGridStep = 0.001f;
constexpr float kLargestGridStep = 1000.0f;
// Character capacity of each command entry of the Rtf dialog.
constexpr int kCommandCapacity = 512;

// The version field's text until setProgramVersionText replaces it.
constexpr const char* kFirstVersionText = "Version 7.00.00, 21.7.2006";

// Builds an x0 or y0 entry at x 90 that starts at 0, limited to ±kShiftLimit, and registers both
// its plain and select values.
int createShiftEntry(int panel, int y, const char* help) {
  const int entry = gui::createValueEntry(panel, 90, y, 100, 25, 0.0f, kShownDecimals, gui::kEntryEdit, -kShiftLimit,
                                          kShiftLimit, W(help));
  registerPlain(entry);
  registerSelect(entry);
  return entry;
}

// One framed panel of the information window: its icon and up to three lines.
struct InfoPanel {
  // Top and height of the panel within the base panel.
  int y, height;
  // Icon name shown at the panel's left.
  const char* icon;
};

// Each info panel is 390 wide at x 10, with its 50×50 icon at (10, 20). Callers place the text
// lines from x 70, to the right of the icon.
int createInfoPanel(int base, const InfoPanel& p) {
  const int panel = gui::createPanel(base, 10, p.y, 390, p.height, "");
  gui::createIconLabel(panel, 10, 20, 50, 50, p.icon);
  return panel;
}

// A 940-wide edit line that starts with one blank, is registered for both values and gets status
// 0.
int createCommandEntry(int base, int y) {
  const int entry = gui::createTextEntry(base, 10, y, 940, 25, " ", kCommandCapacity, gui::kEntryEdit, "");
  registerPlain(entry);
  registerSelect(entry);
  gui::setWidgetStatus(entry, 0);
  return entry;
}

}  // namespace

// Stores the window, both entries and both buttons in CallbackWidgetIds, where
// hideParallelShiftDialog later compares them.
void buildParallelShiftDialog() {
  CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  int base = 0;
  c.parallelShiftWindow = createDialogWindow(82, 138, 280, 160, "Parallelverschiebung", "para", base);
  registerPlain(c.parallelShiftWindow);
  // The labels at x 40 and the entries at x 90 share the rows y 30 and y 60 of this panel.
  const int values = gui::createPanel(base, 10, 10, 260, 100, "");
  createPanelCaption(values, 20, 3, 220, 25, "Werte für Parallelverschiebung");
  createDialogLabel(values, 40, 30, 50, 25, "x0 (m)");
  c.parallelShiftX0Entry = createShiftEntry(values, 30, "x-Wert für Parallelverschiebung");
  createDialogLabel(values, 40, 60, 50, 25, "y0 (m)");
  c.parallelShiftY0Entry = createShiftEntry(values, 60, "y-Wert für Parallelverschiebung");
  // OK sits on the right and abbrechen on the left, in the row at y 120 below the values panel.
  c.parallelShiftOkButton = createSelectButton(base, 190, 120, 75, 25, "OK", 0, "Parallelverschiebung durchführen");
  c.parallelShiftCancelButton = createSelectButton(base, 10, 120, 100, 25, "abbrechen", 0, "keine Parallelverschiebung");
}

// Three panels are stacked at y 10, 120 and 220. The OK button at x 415 lies to the right of the
// last one, which ends at x 400.
void buildProgramInfoDialog() {
  CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  int base = 0;
  c.programInfoWindow = createDialogWindow(109, 122, 500, 330, "Programminformationen Stavikon", "MSML1069", base);
  registerPlain(c.programInfoWindow);

  const int maker = createInfoPanel(base, {10, 100, "tornvik"});
  createDialogLabel(maker, 70, 10, 310, 25, "Standsicherheit von Stützmauern aus Fertigteilen");
  createDialogLabel(maker, 70, 40, 310, 25, "Tornvik");
  createDialogLabel(maker, 70, 70, 270, 25, "Erddruck, Grundbruch, Böschungsbruch");

  const int program = createInfoPanel(base, {120, 90, "lmva"});
  createDialogLabel(program, 70, 10, 310, 25, "Programm Lomavera");
  // The version label's identifier is kept so that setProgramVersionText can replace its text.
  c.versionEntry = createDialogLabel(program, 70, 40, 310, 25, kFirstVersionText);
  c.programInfoOkButton = createSelectButton(base, 415, 295, 75, 25, "OK", 0, "Fenster schließen");

  const int kit = createInfoPanel(base, {220, 100, "Gee"});
  createDialogLabel(kit, 70, 10, 310, 25, "Oberfläche mit GUI-Builder und Software von");
  // This text is built at run time, so it goes to gui::createLabel directly and adds its own
  // trailing blank, because createDialogLabel takes source text.
  const std::string toolkit = "The Qt Company, Qt " + gui::toolkitVersion() + " ";
  gui::createLabel(kit, 70, 40, 250, 25, toolkit);
  // The address label is coloured after it is created, through the identifier that
  // createDialogLabel returns.
  gui::setTextColour(createDialogLabel(kit, 70, 70, 300, 25, "www.qt.io"), kLinkColour);
}

void buildFontSelectionDialog() {
  CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  int base = 0;
  c.fontWindow = createDialogWindow(87, 137, 290, 290, "Font-Auswahl", "font", base);
  registerPlain(c.fontWindow);
  const int selection = gui::createPanel(base, 10, 10, 270, 170, "");
  createPanelCaption(selection, 20, 3, 220, 25, "Auswahl eines Fonts");
  // The combo box registers both its plain and select values.
  c.fontCombo = gui::createFontComboBox(selection, 10, 80, 250, 200, W("Schriftart aus Menü wählen"));
  registerPlain(c.fontCombo);
  registerSelect(c.fontCombo);
  // The two size icons register only their select value.
  c.fontLargerButton = gui::createIcon(selection, 180, 40, 30, 30, "fntp", W("Schriftgröße erhöhen"));
  registerSelect(c.fontLargerButton);
  c.fontSmallerButton = gui::createIcon(selection, 220, 40, 30, 30, "fntm", W("Schriftgröße verkleinern"));
  registerSelect(c.fontSmallerButton);
  c.fontCancelButton = createSelectButton(selection, 10, 120, 110, 25, "abbrechen", 0, "Schriftart beibehalten");
  c.fontOkButton = createSelectButton(selection, 180, 120, 75, 25, "OK", 0, "Schriftart ändern");

  const int sample = gui::createPanel(base, 10, 190, 270, 90, "");
  createPanelCaption(sample, 20, 3, 220, 25, "Gewählter Font");
  // The sample widgets go into WidgetIds, not CallbackWidgetIds, and no callback is registered for
  // them here.
  WidgetIds.fontSampleLabel = createDialogLabel(sample, 20, 40, 130, 25, "Beispieltext");
  WidgetIds.fontSampleNumberEntry =
      gui::createValueEntry(sample, 180, 40, 70, 25, 0.0f, kShownDecimals, gui::kEntryEdit, 0.0f, 1000.0f, "");
}

// This dialog has only an OK button, and its entry registers only its plain value.
void buildGridStepDialog() {
  CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  int base = 0;
  c.gridStepWindow = createDialogWindow(146, 208, 310, 150, "Rastergenauigkeit", "rast", base);
  registerPlain(c.gridStepWindow);
  const int step = gui::createPanel(base, 10, 10, 290, 130, "");
  createPanelCaption(step, 10, 3, 260, 25, "Rastergenauigkeit vorgeben");
  createDialogLabel(step, 50, 50, 110, 25, "Schrittweite (m)");
  // The entry starts at the smallest step and limits input to the range 0.001 to 1000.
  c.gridStepEntry = gui::createValueEntry(step, 170, 50, 100, 25, kSmallestGridStep, kShownDecimals, gui::kEntryEdit,
                                          kSmallestGridStep, kLargestGridStep,
                                          W("Schrittweite für das Raster größer als 0.001"));
  registerPlain(c.gridStepEntry);
  c.gridStepOkButton = createSelectButton(step, 170, 90, 100, 25, "OK", 0, "Schrittweite verwenden");
}

void buildRtfCommandDialog() {
  CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  int base = 0;
  WidgetIds.rtfCommandWindow = createDialogWindow(127, 234, 957, 170, "Rtf-Datei Aufruf", "word", base);
  // This window's identifier goes into WidgetIds, while its toggle, buttons and entries go into
  // CallbackWidgetIds.
  registerPlain(WidgetIds.rtfCommandWindow);
  // The toggle ends before the buttons beside it, so that they stay clickable.
  c.rtfStandardToggle = gui::createToggleButton(base, 10, 10, 440, 25,
                                                "Standard-Aufruf mit installiertem Programm (wie z.B. Word)", 1, "");
  // The toggle registers only its plain value; the two buttons beside it report select values.
  registerPlain(c.rtfStandardToggle);
  c.rtfSaveButton = createSelectButton(base, 460, 10, 100, 25, "speichern", 0, "Einstellungen abspeichern");
  c.rtfCloseButton = createSelectButton(base, 580, 10, 100, 25, "beenden", 0, "Fenster schließen (ohne speichern)");
  WidgetIds.rtfOpenLabel = createDialogLabel(base, 10, 40, 290, 25, "Befehl zum Öffnen der Rtf-Datei");
  // Both labels get status 0, the same status createCommandEntry gives the entry below each one.
  gui::setWidgetStatus(WidgetIds.rtfOpenLabel, 0);
  c.rtfOpenEntry = createCommandEntry(base, 70);
  WidgetIds.rtfPrintLabel = createDialogLabel(base, 10, 100, 290, 25, "Befehl zum Drucken der Rtf-Datei");
  gui::setWidgetStatus(WidgetIds.rtfPrintLabel, 0);
  c.rtfPrintEntry = createCommandEntry(base, 130);
}
