// The "Nachweise" page: earth pressure and variable loads, the foundation
// checks with their bearing method and partial factors, the slope and the
// settlement checks. Its widgets come from the main-window builder
// (shell/input_forms/checks_pages.cpp) and, for the seven bearing factor
// entries, from buildLayerPages (input/layer_pages.h).
#pragma once

// Reads the whole page into CalcOptions, CalcParameters, WallModel.
// baseFrictionAngle and PartialFactors through the tracked readers, in one
// undo group, so that each changed value leaves one undo entry and marks the
// input modified. Besides storing:
//  - the strip-width entry shows the divisor n of the selected element's
//    height H (cm): the width stored is H / 100 / n; with n or H 0 the stored
//    width stays (a zero width would stop the earth-pressure check) and the
//    entry shows its divisor again;
//  - an active earth-pressure share of 0 % is stored as 0.001 %;
//  - when the earth resistance stored before the read is "keiner", its
//    coefficient becomes 0 (entry included, undoable);
//  - a new bearing method, or bearing situation, loads the standard's bearing
//    factors; a new slope method with partialFactors, or a new slope class
//    or situation, loads the standard's slope factors
//    (fillDesignSituationCombo);
//  - bearing methods without shearFactorPair set the factors on the friction
//    angle, the cohesion and the unit weight of the bearing check to 1.0
//    (the two hidden entries too, as a tracked set);
//  - grid divisions keep the integer part of their entries;
//  - the slope class lists and factors are read only for the slope methods
//    that use them (loadCaseList: the load-case class; consequenceClass: the
//    consequence class and the situation; designSituationList: the
//    situation; partialFactors: the seven factors, water into both water
//    factors).
// While undo re-reads the page (UndoBuffer.undoRunning) none of these own
// changes is made: the widgets show what undo restored. The widget states
// follow (updateInputWidgetStates, mode 3; mode 4 where a check switch
// changed). Reports nothing.
void readCalculationSettingsPage();

// Handler of every plain and select callback of the page: makes `widget`
// the active widget of ProgramControl, reads the page, shows the widget's
// help text and help sketch, and for the situation lists and the two
// "Anfangswerte" buttons loads the standard's factors as one undo group;
// the slope toggle, the grid entries and the variable-loads toggle redraw
// the calculation view. kind is not used.
void onCalculationSettingsEvent(int widget, int kind);

// Puts the task's calculation settings into the page's widgets (untracked),
// for a task just read or created: the strip-width entry shows the divisor
// (0 when the stored width or the element height is 0), the slope classes,
// situation and factors only for the slope methods that use them.
void loadCalculationSettingsIntoWidgets();

// The largest divisor the strip-width entry shows (its limit on the page).
constexpr int kStripDivisorLimit = 1000;

// The divisor the strip-width entry shows for a stored width (m) and an
// element height (cm): H / 100 / w rounded to a whole number, 0 when w or H
// is 0; beyond the entry's limit (either sign) the limit.
float stripDivisorShown(float width, float elementHeight);

// Height (cm) of the catalogue element selected in WallModel; 0 when none.
float selectedElementHeight();
