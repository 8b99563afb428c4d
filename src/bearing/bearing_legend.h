// The line under a bearing-capacity picture that gives the case's result:
// a safety factor for the global methods, a utilisation E / Rd (design load
// over design resistance, both kN/m) for the partial-factor methods, drawn in
// the failure colour when the case fails. Also the redraw of the governing
// case from its record once the check is over.
#pragma once

#include "bearing/bearing_cases.h"
#include "kit/base/fixed_text.h"

// Legend modes.
constexpr int kLegendDriverPass = 0;    // the common driver, after each pass
constexpr int kLegendSecondBody = 1;    // picture of a second failure body
constexpr int kLegendGoverning = 2;     // driver of limitingTerrainInclination; picture of the governing case
constexpr int kLegendFigureSecond = -1; // figure of the results: second body
constexpr int kLegendFigure = -2;       // figure: governing case
constexpr int kLegendFigureLow = -3;    // figure: governing case, lower row

constexpr int kColourFailedCase = 4;
constexpr int kColourSecondBody = 7;
constexpr int kColourFailureBody = 14;

// The figure the result line shows for case record r under a bearing method:
// with globalSafety the global safety, which is the record's bearing value
// (the case fails below 1); otherwise the utilisation E / Rd (the case fails
// above 1), E being the design resultant sqrt(Tdes^2 + Ndes^2) with
// utilisationOfResultant and the design normal force Ndes without it, Rd the
// record's design bearing resistance. The bearing value that the check keeps
// without globalSafety is a ratio of resistance to load (smaller is more
// critical), not this utilisation; whoever shows a result reads it here.
float bearingResultValue(const BearingCaseRecord& r, int method);

// The legend line of case record k in mode m: the text, its colour and its
// cell on the text grid. Without globalSafety it also leaves in BearingCheck
// the characteristic resistance sqrt(H^2 + V^2) / gammaRv of the record's
// governing H and V and the record's design resistance.
void composeBearingLegend(const int& k, const int& m, FixedText<80>& line, int& colour, int& column, int& row);

// Draws the legend line of case record k in mode m.
void drawBearingResultLegend(const int& k, const int& m);

// Redraws the picture of the governing case from its record, with its
// legend; a second, more critical body from record 5 over it.
void restoreAndDrawGoverningCase();
