// Widget states of the "Nachweise" page (checks and calculation options) and
// of the "Ausgabeumf." pages (report contents): which entries, lists and
// labels show, grey out or hide by the stored choices. Status -1 hides a
// widget, 0 greys it, 1 shows it; an enabled toggle takes 2 while set and 1
// while clear (refreshToggleStatus). The rules run in a fixed order, and for
// one widget the last rule that touches it wins.
#pragma once

// The "Nachweise" page by CalcOptions, CalcParameters and LoadTables: the
// earth-resistance coefficient and its vertical component; the bearing
// method, base friction angle, passive reduction and the bearing factor
// panel by the checks chosen and the method; the slope panels by the slope
// check, the centre definition and the slope method; the settlement strip
// width; the variable-loads toggle, which without variable or wind loads is
// greyed, switched off and sets CalcOptions.variableLoadsOn to 2 (the only
// record it writes). Run by updateInputWidgetStates in modes 0 and 3.
void applyCheckPageStates();

// The "Ausgabeumf." pages by OutputOptions, CalcOptions, LoadTables,
// WaterLines and WallModel: switches of parts the task lacks (groundwater,
// ground loads, wall loads, bearing, slope, settlement) are greyed, keeping
// their stored value; each figure's "groß" shows with its switch on, its
// "M 1: " and scale with "groß" on too; wall type 3 hides the joint's slip
// circles. Writes widget states only. Run by updateInputWidgetStates in
// modes 0 and 4.
void applyOutputPageStates();

// Whether the load tables hold a variable load, whatever the lists' switches
// say: a wind load, or a ground or wall load row marked variable
// ("veränd. Last" "ja"). (The input check's taskHasVariableLoads counts only
// the lists switched on.)
bool loadRowsMarkVariable();
