// A report picture of one bearing case's failure body. It reuses what the
// calculation page draws, framed instead around wall and base and drawn
// from the stored case record, with the surcharge band beside the base and
// a more critical second body where one was found.
#include <algorithm>
#include <string>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_pictures.h"
#include "bearing/records/bearing_records.h"
#include "bearing/task_guard.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fortran_format.h"
#include "model/geometry/interpolate_linear.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"
#include "report/bearing_report.h"
#include "report/report_texts.h"
#include "views/input_polylines.h"
#include "views/load_arrows.h"

namespace {

// A fixed colour number, not a slot of the drawing colours, so the second body stands apart from
// the governing one.
constexpr int kSecondBodyColour = 8;

// Maps a colour slot to the colour the drawing options set for it.
int col(int slot) { return ProgramControl.drawingColours.colour[slot]; }

void drawSubstituteGround(const BearingCaseRecord& r) {
  // The point count is kept within the table's capacity, and fewer than one point draws nothing.
  // Points are read from index 1.
  const int n = std::clamp(r.substituteGround.count, 0, kFailureGroundCapacity);
  if (n < 1) return;
  // A point right of the base's right end is drawn at the base's midpoint. For example, with leftX
  // 0 and rightX 2, x = 3 is drawn at 1.
  auto shownX = [](float x) {
    const FoundationBaseRecord& B = FoundationBase;
    return x > B.rightX ? (B.leftX + B.rightX) / 2.0f : x;
  };
  movePenTo(shownX(r.substituteGround.x[1]), r.substituteGround.y[1]);
  for (int i = 2; i <= n; ++i) drawDashedLine(shownX(r.substituteGround.x[i]), r.substituteGround.y[i], 1, col(2));
}

}  // namespace

void computeReportSketchExtents(const int& /*kind*/, const int& frameColour, const int& axisColour,
                                const int& /*spareColour*/) {
  const int first = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
  const int last = std::clamp(WallModel.lastWallPoint, 1, kOutlineCapacity);
  const float x1 = GroundPoints.outlineX[last], y1 = GroundPoints.outlineY[last];
  // b is the x distance from the last wall point to the first. The window reaches 5b left of the
  // last point, b right of outline point 1 and 2b below the last point. For example, x1 = 10 and
  // first x = 12 give b = 2 and xmin = 0.
  const float b = GroundPoints.outlineX[first] - x1;
  float xmin = x1 - 5.0f * b;
  float xmax = GroundPoints.outlineX[1] + b;
  float ymin = y1 - 2.0f * b;
  float ymax = GroundPoints.outlineY[1];

  addPictureMargins(xmin, xmax, ymin, ymax, 8.0f, 2.0f);
  fitWorldWindowToPage(xmin, xmax, ymin, ymax);
  const float X1 = xmin, X2 = xmax, Y1 = ymin, Y2 = ymax;
  // One eightieth of the width and one fortieth of the height, used as tick steps and as the
  // label's offset from the lower left corner.
  const float dx = (X2 - X1) / 80.0f;
  const float dy = (Y2 - Y1) / 40.0f;

  const int titleColumn = UiState.printLayout == 1 ? 20 : 10;
  drawTextRecordAt(titleColumn, 20, 0.0f, 0.0f, 0, kTextFailureBodyTitle, frameColour, kTextLarge, kTextHorizontal);

  ProgramControl.currentSelection = -1;
  drawLayerBoundaries(frameColour, frameColour);

  {
    // Local copies keep X1..Y2 unchanged for the y axis and the label, whatever drawAxes does with
    // its arguments.
    float a = X1, c = X2, e = Y1, g = Y2, t = dy;
    drawAxes(kXAxis, a, c, e, g, dx, t, axisColour);
  }
  {
    // The y axis stops a fifth of the height below the top.
    float a = X1, c = X2, e = Y1, g = Y2 - (Y2 - Y1) / 5.0f, t = dy;
    drawAxes(kYAxis, a, c, e, g, dx, t, axisColour);
  }

  char label[kTextRecordLength + 1] = {};
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  if (UiState.printLayout == 1 && UiState.printScale != 0) {
    readTextRecord(kTextScalePrefix, text, length);
    std::string digits = ftn::writeI(UiState.printScale, 10);
    // The scale's digits are left-trimmed and appended after the prefix text, cut off at the
    // record length.
    digits.erase(0, digits.find_first_not_of(' '));
    for (size_t i = 0; i < digits.size() && length < kTextRecordLength; ++i) text.c[length++] = digits[i];
  } else {
    readTextRecord(kTextDrawingCaption, text, length);
  }
  std::copy(text.c, text.c + kTextRecordLength, label);
  drawTextAt(0, 0, X1 + dx, Y1 + dy, kTextAtWorldPoint, label, kTextRecordLength, axisColour, kTextSmall,
             kTextHorizontal);
}

void drawBearingReportPicture(const int& k) {
  // An index outside the case records draws nothing.
  if (k < 1 || k > kBearingCaseCount) return;
  // The ground line, its segment tables and the option words are the
  // task's again when the picture is done.
  BearingTaskGuard guard;
  const BearingCaseRecord& r = BearingCases.record[k];

  computeReportSketchExtents(7, col(2), col(3), col(2));
  // Measured after the window has been fitted; the surcharge band is drawn one two-hundredth of
  // this wide.
  const float windowWidth = WorldWindow.xmax - WorldWindow.xmin;

  if (r.dropFlag == 1) drawSubstituteGround(r);
  if (CalcOptions.groundwaterOn == kYes) drawGwLines(col(5));

  loadCaseIntoWork(r);
  drawBearingSystemSketch(0, 3, col(7), col(3), col(6), col(2));
  if (CalcOptions.lineLoadsOn == kYes) drawLoads(1, col(7), col(2));

  drawActiveWedge(col(3), col(2));
  drawLogSpiralZone(col(2));
  drawPassiveWedge(col(2));
  drawSurchargeBand(col(2), windowWidth / 200.0f);
  drawBearingResultLegend(k, kLegendDriverPass);

  const BearingCaseRecord& second = BearingCases.record[2];
  // The second body is drawn only when its bearingValue is below this record's by more than 0.005,
  // and it has combinations and a positive value. For example, 1.20 against 1.19 draws it. With k
  // = 2 the difference is 0, so nothing is drawn.
  if (r.bearingValue - second.bearingValue > 0.005f && second.combinationCount != 0 && second.bearingValue > 0.0f) {
    // This overwrites the work with record 2, so the work ends holding the second body.
    loadCaseIntoWork(second);
    drawActiveWedge(kSecondBodyColour, kSecondBodyColour);
    drawLogSpiralZone(kSecondBodyColour);
    drawPassiveWedge(kSecondBodyColour);
    drawSurchargeBand(kSecondBodyColour, 0.0f);
    const int secondIndex = 2;
    drawBearingResultLegend(secondIndex, kLegendSecondBody);
  }
}
