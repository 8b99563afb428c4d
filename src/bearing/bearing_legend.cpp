/*
 * Builds and draws the result line of a bearing case, and redraws the governing case after the
 * check. composeBearingLegend takes the text, writes the figure after it, picks the colour and
 * places the line; drawBearingResultLegend draws that line. The failure thresholds of 0.995 and
 * 1.0049 follow the figure as printed with two decimals, so 0.994 prints 0.99 and fails.
 */
#include "bearing/bearing_legend.h"

#include <cmath>
#include <string>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_pictures.h"
#include "bearing/foundation_load.h"
#include "draw/texts.h"
#include "kit/base/fortran_format.h"
#include "kit/graphics/graphics.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"

namespace {

// Records other than 1 in modes 1 and -1 count as a second body, which takes its own colour and
// sits fifteen rows lower.
bool secondBody(int k, int m) { return k != 1 && (m == 1 || m == -1); }

// The value in six columns with two decimals; a figure too wide for them
// takes the columns after (the legend ends with it), up to twelve.
void putValue(FixedText<80>& line, int column, float value) {
  std::string field = ftn::writeF(value, 6, 2);
  // writeF fills a field that is too narrow with asterisks; the width grows by two up to twelve,
  // so 12345.67 fits at width 8, while a non-finite value keeps six columns.
  for (int w = 8; w <= 12 && std::isfinite(value) && field.find('*') != std::string::npos; w += 2)
    field = ftn::writeF(value, w, 2);
  const int w = static_cast<int>(field.size());
  // Columns count from 1, and characters past column 80 are dropped.
  for (int i = 0; i < w && column + i <= 80; ++i) line.c[column - 1 + i] = field[static_cast<size_t>(i)];
}

void drawBody(int colour) {
  const int c = colour;
  drawActiveWedge(c, c);
  drawLogSpiralZone(c);
  drawPassiveWedge(c);
  gfx::flushGraphics();
}

}  // namespace

float bearingResultValue(const BearingCaseRecord& r, int method) {
  const BearingMethodTraits& m = bearingMethodTraits(method);
  if (m.globalSafety) return r.bearingValue;
  // For example, Tdes 3 and Ndes 4 kN/m give E = 5 with utilisationOfResultant and 4 without; with
  // Rd 10 the figure is 0.5 or 0.4.
  const float E =
      m.utilisationOfResultant ? std::sqrt(r.finalDesignT * r.finalDesignT + r.finalDesignN * r.finalDesignN)
                               : r.finalDesignN;
  return E / r.designResistance;
}

void composeBearingLegend(const int& k, const int& m, FixedText<80>& line, int& colour, int& column, int& row) {
  const BearingCaseRecord& r = BearingCases.record[k];
  const int number = CalcOptions.bearingMethod;
  const bool globalSafety = bearingMethodTraits(number).globalSafety;
  colour = ProgramControl.drawingColours.colour[2];
  if (secondBody(k, m)) colour = kColourSecondBody;
  line = "";
  int n = 0;
  if (globalSafety) {
    // n returns the text length, so the figure starts two columns after the text.
    readTextRecord(m < 0 ? 7222 : 1110, line, n);
    putValue(line, n + 2, r.bearingValue);
    if (r.bearingValue < 0.995f) colour = kColourFailedCase;
  } else {
    BearingCheck.resistance =
        std::sqrt(r.governingH * r.governingH + r.governingV * r.governingV) / PartialFactors.brgResistanceFactorRun;
    BearingCheck.designResistance = r.designResistance;
    readTextRecord(m < 0 ? 7223 : 1169, line, n);
    const float u = bearingResultValue(r, number);
    putValue(line, n + 2, u);
    if (u > 1.0049f) colour = kColourFailedCase;
  }
  // Picture modes put the line at row 35 and column 20 (print layout 1) or 10; figure modes put it
  // at row 65 and column 50, and mode -3 at row 80.
  column = UiState.printLayout == 1 ? 20 : 10;
  row = 35;
  if (m < 0) {
    row = 65;
    column = 50;
  }
  if (m == -3) row = 80;
  if (secondBody(k, m)) row += 15;
}

void drawBearingResultLegend(const int& k, const int& m) {
  if (k < 1 || k > kBearingCaseCount) return;
  FixedText<80> line;
  int colour = 0, column = 0, row = 0;
  composeBearingLegend(k, m, line, colour, column, row);
  const float none = 0.0f;
  drawTextAt(column, row, none, none, 1, line.c, 80, colour, kTextNormal, 1);
}

void restoreAndDrawGoverningCase() {
  ProgramControl.currentView = 6;
  int k = 1;
  getGoverningCaseIndex(k);
  const BearingCaseRecord& r = BearingCases.record[k];
  loadCaseIntoWork(r);
  drawBearingSystemPicture(0);
  gfx::flushGraphics();
  drawBody(kColourFailureBody);
  drawBearingResultLegend(k, kLegendGoverning);

  const BearingCaseRecord& second = BearingCases.record[5];
  // Record 5 is drawn over the governing case only when it is lower by more than 0.005; with a
  // governing 1.50, a record 5 of 1.40 is drawn and 1.497 is not.
  if (r.bearingValue - second.bearingValue > 0.005f && second.combinationCount != 0 && second.bearingValue > 0.0f) {
    loadCaseIntoWork(second);
    drawBody(kColourSecondBody);
    drawBearingResultLegend(5, kLegendSecondBody);
  }
  gfx::flushGraphics();
}
