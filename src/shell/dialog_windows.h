// The program's secondary windows. Start-up builds each of them hidden; from
// then on they are just shown (gui::drawWindow) and hidden again
// (gui::removeWindow), so their widgets remember their values. The
// builders store every identifier in CallbackWidgetIds, WidgetIds or
// PageWidgetIds and register the callback values the main loop compares:
// plain = identifier, select = identifier + 50000; a window's own value (its
// close box, its resize) is its identifier. They need the master window and
// the GUI kit; without an application they build nothing.
#pragma once

// The program's version as the information window and the report head show it.
constexpr const char* kProgramVersionFieldText = "Version 8.26.08, 5.11.2026";

// Every secondary window in the order start-up builds them, except the
// graphics editor and the RTF-command dialog, which start-up builds after
// them (the editor by the input editing, then the palette, then the RTF
// dialog).
void buildStartUpWindows();

// "Neue Aufgabe" and "Aufgabe modifizieren": prompts that are built but never
// shown (the commands do not ask); their identifiers are in WidgetIds.
void buildNewTaskPromptDialog();
void buildModifyTaskPromptDialog();

// "Eingabedaten und Ergebnisse": contents tree (WidgetIds.viewerTree) and
// the report text (WidgetIds.viewerText, display-only rich text of up to
// 500000 characters, starting as an empty report document).
void buildInputResultsViewer();

// "Graphik": never shown; its base panel (WidgetIds.hiddenGraphicsPanel)
// hosts temporary widgets (the font probe, the report's picture embedding).
void buildGraphicsWindow();

// "Parallelverschiebung": x0 and y0 (-10000 to 10000 m), "OK", "abbrechen".
void buildParallelShiftDialog();

// "Schriftgröße": "kleiner" / "größer", "abbrechen", "OK".
void buildFontSizeDialog();

// "Programminformationen Stavikon": the maker's, the program's and the
// toolkit's panels; the version field starts with the first release's text
// until setProgramVersionText.
void buildProgramInfoDialog();

// "Font-Auswahl": installed fonts, larger and smaller, "abbrechen", "OK", and
// a sample text and number.
void buildFontSelectionDialog();

// "Rastergenauigkeit": the grid step (0.001 to 1000 m) and "OK".
void buildGridStepDialog();

// "Fußzeilen": one display-only rich-text entry (WidgetIds.footerText) of up
// to 32767 characters showing the task's footer lines; empty at first.
void buildFooterDialog();
// Hides the "Fußzeilen" window (a new or another task has other footer
// lines); its text stays until the next task is loaded.
void removeFooterLinesWindow();

// "Aufgaben zuletzt verwendet": the full-path toggle and the task tree
// (WidgetIds.recentDialogTree).
void buildRecentTasksDialog();

// "Rtf-Datei Aufruf": the standard-program toggle (on), "speichern",
// "beenden" and the open and print commands (512 characters each); the
// labels and entries start greyed out while the toggle is on.
void buildRtfCommandDialog();

// Puts the program's version into the information window's version field.
void setProgramVersionText();
