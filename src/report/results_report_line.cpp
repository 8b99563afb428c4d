#include "report/results_report_line.h"

#include "model/geometry/ground_model.h"
#include "model/records/records.h"
#include "report/bearing_report_line.h"
#include "report/listing_figures.h"
#include "report/report_writer.h"
#include "wall/records/run_indices.h"

namespace resultsline {

int out(int n) { return OutputOptions.reportSwitch[n]; }
bool on(int n) { return out(n) == kPrint; }

void kindLetter() {
  char cell = ' ';
  setValueKindSuffix('k', cell);
}

bool repeatWithoutVariableLoads() {
  int flagged = 0;
  hasFlaggedLoads(flagged);
  return RunIndices.variantFlag == 1 && flagged == 1;
}

void writeResultFigure(void (*draw)(), int figure) { writeListingFigure(draw, figure, 2); }

void writePairLine(int text, float a, float b, int colA, int colB, int w, int d, int length) {
  bearingline::startWithRecord(text);
  bearingline::putF(colA, w, d, a);
  bearingline::putF(colB, w, d, b);
  bearingline::emit(length);
}

}  // namespace resultsline
