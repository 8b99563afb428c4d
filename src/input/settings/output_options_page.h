// The "Ausgabeumf." pages: the report switches of OutputOptions, the
// "groß" switch and scale of the twelve report figures, and the presets
// "Kurzausdruck" and "Langausdruck". Widgets from the main-window builder
// (shell/input_forms/output_pages.cpp).
#pragma once

// Reads every switch, list, "groß" toggle and scale of the pages into
// OutputOptions through the tracked readers, in one undo group: a toggle
// that is on stores 1, off 2; the two slip-circle lists their entry (1
// "alle", 2 "Eta-min", 3 "keine"); a scale its integer part. "Querschnitt der
// Geometrie" is kSwitchGeometryFigure (CalcOptions.switch10 is not touched). The
// widget states follow (updateInputWidgetStates, mode 4). Reports nothing.
void readOutputOptionsPage();

// Handler of every plain and select callback of the pages: makes `widget`
// the active widget of ProgramControl, reads the pages and shows the help
// text of the widget's group; the buttons "Kurzausdruck" and "Langausdruck"
// then run their preset. kind is not used.
void onOutputOptionsEvent(int widget, int kind);

// The presets, each one undo group: every switch it names is stored and its
// widget set as a tracked set (a greyed toggle included), so that one undo
// takes the whole preset back. Short: report parts and figures off, no slip
// circles, the two summaries on, the geometry figure normal size. Long: the
// reverse, and every figure but the wall section at normal size. The wall
// section's size, the scales and "Farbige Graphiken" stay.
void applyShortReportPreset();
void applyLongReportPreset();

// Puts the task's report switches, "groß" switches, scales and lists into
// the widgets (untracked), for a task just read or created.
void loadOutputOptionsIntoWidgets();
