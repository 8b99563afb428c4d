// Widget states of the "Nachweise" page (checks and calculation options) and
// of the "Ausgabeumf." pages (report contents): which entries, lists and
// labels show, hide or grey out by the choices made on them.
#pragma once

// Shows, hides and greys the widgets of "Nachweise" by the earth-pressure,
// bearing, slope and settlement choices currently in the widgets. Reads the
// widgets and the task records (CalcOptions, loads); writes widget
// properties only. Run by updateInputWidgetStates for the checks page and
// for a whole refresh.
void applyCheckPageStates();

// Shows, hides and greys the switches of the "Ausgabeumf." pages by the
// choices currently in the widgets and by what the task holds (groundwater,
// loads, checks chosen, wall type). Reads the widgets and the task records;
// writes widget properties only. Run by updateInputWidgetStates for the
// output pages and for a whole refresh.
void applyOutputPageStates();
