// The whole task between the input pages and the task records: read back
// before a save, a save under a new name, a calculation and a new task; and
// the widgets that need an open task switched on and off.
#pragma once

#include <string>

// Project name, general text and every input page into the task records,
// the texts without undo entries; the element-row table is not read (its
// own reader stored it), no derived data are rebuilt.
void collectInputBeforeSave();

// The project name and the general text into TaskTexts, without undo
// entries and without the length check of the page's handler.
void readTaskTexts();

// The widgets that need an open task: menu entries, toolbar buttons, the
// input pages and the widgets of the page "Texte". Disabled they are shown
// greyed (status 0), the undo command with them; enabled selectable (1),
// the undo command as its buffer says.
void enableTaskWidgets();
void disableTaskWidgets();

// The input while a calculation that pauses after its drawings runs
// (status 0) and after it (status 1): every page but "Rechnen" (whose
// button continues the run), the task commands of enableTaskWidgets, the
// menu bar and the toolbars, and the graphics editor's window. A value
// typed during a pause would reach its widget while the pause drops its
// callback: no undo entry, no change noted, lost at "Beenden". Writes no
// record.
void setInputWhileRunWaits(int status);

// The pages while no task is open (a read failed, the task was deleted):
// the project name and the general text blank, every point table empty and
// shown from its first row. Writes no record; the pages stay as
// disableTaskWidgets left them.
void blankTaskPages();

// The whole task into the input pages: the project name and the general
// text, every page (the pages' loaders, input/task_widgets.h), the RTF
// programs of the dialog "Rtf-Datei Aufruf" from the settings, then the
// table shading, the widget states of every page and the active widget
// cleared. Reads nothing back beyond what those last steps do. Installed
// as the task model's hook loadTaskIntoWidgets.
void loadWholeTaskIntoWidgets(int mode);

// Every input page back into the task records in a fixed order (wall page,
// element rows, catalogue, ground line, groundwater, layer pages and
// polygons, loads, settings, output options), then the layer tables, the
// XK list and the wall outline rebuilt and the calculation picture cleared.
// During undo the layer page of the current selection comes to the front.
// Installed as the task model's hook readAllInputPages.
void readEveryInputPage();

// The task's footer lines as one small RTF document in the footer window
// (WidgetIds.footerText): a group per line, the first cut at 112, the
// others at 119 characters; every line in use (up to 25) is shown. With no
// line in use the window keeps its text. Installed as the hook
// showFooterLinesRtf.
void showFooterLinesInWindow();
std::string footerLinesDocument();
