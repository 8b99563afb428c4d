// The windows start-up builds for the input and the results: the two task
// prompts, the input and results viewer, the hidden host window "Graphik",
// the font-size dialog, the footer window and the recent-task dialog; and
// the order in which start-up builds every secondary window.
#include "shell/dialog_windows.h"

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/records/widget_ids.h"
#include "shell/dialog_parts.h"

namespace {

// The empty report document of the viewer and the empty footer document;
// "|" is a line break of the kit's rich-text entry.
constexpr const char* kEmptyReportRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}|"
    "{\\colortbl ;\\red0\\green0\\blue0;}|\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20\\par|}| ";
// Differs from the report document in its language code, its font family flags and the missing
// colour table, and in using \fs14 instead of \fs20 (7 instead of 10 points, since RTF font sizes
// are in half-points).
constexpr const char* kEmptyFooterRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3079{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 MS Sans Serif;}}|"
    "\\viewkind4\\uc1\\pard\\f0\\fs14\\par|}| ";
// Passed to createTextEntry as the most characters the viewer's report entry and the footer entry
// each hold.
constexpr int kViewerTextCapacity = 500000;
constexpr int kFooterTextCapacity = 32767;

// The places of one prompt's widgets.
struct PromptLayout {
  const char* title;
  int x, y;
  // Only the warning label's x, width and height differ between the two prompts; its y stays 30.
  int labelX, labelWidth, labelHeight;
  // Both buttons sit at y 70; with the new-task values the 75-wide OK at 120 ends at 195 and the
  // 130-wide save button at 220 ends at 350, inside the 380-wide window.
  int okX, saveX;
};

// Builds one 380 x 120 prompt: createDialogWindow fills base with the window's base panel, which
// then parents the icon, the warning label in kWarningColour and the two buttons. No callbacks are
// registered, and the warning label's identifier is not kept.
void buildPrompt(const PromptLayout& p, int& window, int& okButton, int& saveButton) {
  int base = 0;
  window = createDialogWindow(p.x, p.y, 380, 120, p.title, "MSML1069", base);
  gui::createIconLabel(base, 10, 10, 50, 50, "MBIG1069");
  const int warning = createDialogLabel(base, p.labelX, 30, p.labelWidth, p.labelHeight,
                                        "Achtung: Vorhandenen Daten wurden modifiziert !");
  gui::setTextColour(warning, kWarningColour);
  okButton = gui::createPushButton(base, p.okX, 70, 75, 25, "OK", 0, "Modifikationen verwerfen");
  saveButton = gui::createPushButton(base, p.saveX, 70, 130, 25, "zuvor speichern", 0, "Modifikationen speichern");
}

}  // namespace

// Builds the windows one after another; setProgramVersionText needs buildProgramInfoDialog to have
// run here first.
void buildStartUpWindows() {
  buildNewTaskPromptDialog();
  buildModifyTaskPromptDialog();
  buildInputResultsViewer();
  buildGraphicsWindow();
  buildParallelShiftDialog();
  buildFontSizeDialog();
  buildProgramInfoDialog();
  buildFontSelectionDialog();
  buildGridStepDialog();
  buildFooterDialog();
  buildRecentTasksDialog();
}

void buildNewTaskPromptDialog() {
  WidgetIdsRecord& w = WidgetIds;
  // The numbers fill PromptLayout in field order: window at 69, 167, label at x 70 and 310 x 20,
  // OK at 120, save at 220.
  buildPrompt({"Neue Aufgabe", 69, 167, 70, 310, 20, 120, 220}, w.newTaskPromptWindow, w.newTaskPromptOkButton,
              w.newTaskPromptSaveButton);
}

void buildModifyTaskPromptDialog() {
  WidgetIdsRecord& w = WidgetIds;
  // The longer title gets a wider, taller label starting further left (60, 350 x 25), and both
  // buttons shift 10 pixels left.
  buildPrompt({"Aufgabe modifizieren", 93, 198, 60, 350, 25, 110, 210}, w.modifyPromptWindow,
              w.modifyPromptOkButton, w.modifyPromptSaveButton);
}

void buildInputResultsViewer() {
  WidgetIdsRecord& w = WidgetIds;
  int base = 0;
  // The tree (x 10, 210 wide) and the report entry (x 240, 760 wide) sit side by side below the
  // two captions at y 0.
  w.viewerWindow = createDialogWindow(37, 111, 1022, 694, "Eingabedaten und Ergebnisse", "erge", base);
  // The caption labels are coloured at once, and their identifiers are not kept.
  gui::setTextColour(createDialogLabel(base, 20, 0, 100, 25, "Abschnitte"), kCaptionColour);
  gui::setTextColour(createDialogLabel(base, 240, 0, 190, 25, "Angaben und Ergebnisse"), kCaptionColour);
  w.viewerTree = gui::createTreeViewBox(base, 10, 30, 210, 680);
  // Display-only, so the report can only be filled by code; it starts as kEmptyReportRtf.
  w.viewerText = gui::createTextEntry(base, 240, 30, 760, 680, kEmptyReportRtf, kViewerTextCapacity,
                                      gui::kEntryRichText + gui::kEntryDisplayOnly, "");
}

void buildGraphicsWindow() {
  // The base panel goes straight into WidgetIds.hiddenGraphicsPanel rather than a local, because
  // other code builds temporary widgets in it; no callbacks are registered.
  WidgetIds.hiddenGraphicsWindow = createDialogWindow(26, 118, 756, 490, "Graphik", "almv", WidgetIds.hiddenGraphicsPanel);
}

void buildFontSizeDialog() {
  CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  int base = 0;
  WidgetIds.fontSizeWindow = createDialogWindow(112, 162, 250, 120, "Schriftgröße", "MSML1037", base);
  // Registering the window itself lets its close box reach the main loop as the window's
  // identifier.
  registerPlain(WidgetIds.fontSizeWindow);
  createDialogLabel(base, 10, 10, 230, 25, "Schriftgröße für Texte der Masken");
  c.fontSizeCombo = gui::createComboBox(base, 80, 40, 100, 100, W("größere oder kleinere Schriftgröße wählen"));
  gui::setListEntry(c.fontSizeCombo, gui::kListAppend, 0, "kleiner");
  gui::setListEntry(c.fontSizeCombo, gui::kListAppend, 0, W("größer"));
  // Index 1 is the first entry, so the combo starts on "kleiner".
  gui::setListEntry(c.fontSizeCombo, gui::kListSelect, 1, "");
  // A selection in the combo reaches the main loop as its identifier + 50000.
  registerSelect(c.fontSizeCombo);
  c.fontSizeCancelButton = createSelectButton(base, 10, 80, 100, 25, "abbrechen", 'a', "Schriftgröße beibehalten");
  c.fontSizeOkButton = createSelectButton(base, 160, 80, 75, 25, "OK", 'O', "Schriftgröße verändern");
}

void buildFooterDialog() {
  int base = 0;
  WidgetIds.footerWindow = createDialogWindow(271, 324, 560, 470, "Fußzeilen", "Gee", base);
  registerPlain(WidgetIds.footerWindow);
  WidgetIds.footerText = gui::createTextEntry(base, 10, 10, 540, 440, kEmptyFooterRtf, kFooterTextCapacity,
                                              gui::kEntryRichText + gui::kEntryDisplayOnly, "");
}

// Only hides the window; the entry and its text remain, so a later drawWindow shows the same lines
// again.
void removeFooterLinesWindow() { gui::removeWindow(WidgetIds.footerWindow); }

void buildRecentTasksDialog() {
  int base = 0;
  WidgetIds.recentWindow = createDialogWindow(50, 220, 700, 600, "Aufgaben zuletzt verwendet", "zulver", base);
  registerPlain(WidgetIds.recentWindow);
  // A reference into CallbackWidgetIds, so the new identifier is stored there and then registered
  // plain through the same name.
  int& toggle = CallbackWidgetIds.recentDialogFullPathToggle;
  toggle = gui::createToggleButton(base, 20, 10, 300, 25, "ganzen Pfad anzeigen", 0,
                                   W("Auswahl, ob der vollständig Pfad zur Aufgabe angezeigt wird"));
  registerPlain(toggle);
  // No callback is registered for the tree here.
  WidgetIds.recentDialogTree = gui::createTreeViewBox(base, 20, 40, 660, 505);
  // A click on an entry opens it; the button (and Escape, and the close box)
  // closes the dialog without opening one.
  WidgetIds.recentDialogCloseButton =
      createSelectButton(base, 580, 555, 100, 25, "Schließen", 's', "Liste schließen, ohne eine Aufgabe zu öffnen");
}

// Works only after buildProgramInfoDialog has created CallbackWidgetIds.versionEntry; before that,
// the field it writes to has not been built.
void setProgramVersionText() { gui::setTextSetting(CallbackWidgetIds.versionEntry, kProgramVersionFieldText); }
