// The slip-circle sections of the report: the list of circles of a check
// situation read back from the scratch file with the least-safe circle and
// its figure, and the governing circle with its end forces and slices
// (Bishop's method of slices). Safeties are shown as the global safety F for
// a slope method with globalSafety and as the utilisation 1/F for the partial-factor methods;
// forces kN/m, lengths m, base angles in degrees. The list's two sums are the
// driving and the resisting moment about the centre divided by the radius
// (kN/m, as the scratch file keeps them), headed "MT/r" and "MR/r"; the
// governing circle's line stands under heads of its centre, radius and
// safety.
//
// A short or damaged scratch file ends the section with message 7140 (its
// text in the report, the warning in the messages chapter); the rest of the
// report is written.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/base/fortran_format.h"
#include "model/messages/messages.h"
#include "model/methods/slope_methods.h"
#include "model/records/geometry_constants.h"
#include "model/records/records.h"
#include "report/bearing_report_line.h"
#include "report/circle_list_order.h"
#include "report/finish_report.h"
#include "report/listing_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "report/results_report.h"
#include "report/results_report_line.h"
#include "slope/records/slip_circle_read_back.h"
#include "slope/circle_evaluation.h"
#include "slope/records/slope_results.h"
#include "slope/slip_circle_reload.h"
#include "verdicts/check_verdicts.h"
#include "views/report_figures.h"
#include "views/stability_figures.h"
#include "wall/records/joint_work_arrays.h"

namespace {

using namespace bearingline;
using resultsline::on;
using resultsline::out;

constexpr int kFirstMinimumTag = 10;
// Warning 4633 (slope/slope_messages.h): the circles through the joints
// left out.
constexpr int kMsgJointCirclesLeftOutReport = 4633;
// Warning 4634: a noise barrier, whose joints have no circles.
constexpr int kMsgNoiseWallJointCirclesReport = 4634;
constexpr int kCircleCountColumn = 30;  // the counts after their labels
constexpr const char* kNotConverged = "nicht konvergiert";

const SlopeMethodTraits& method() { return chosenSlopeMethod(); }
bool slopeOn() { return CalcOptions.slopeCheckOn == kYes; }
int listChoice(int p) { return out(p == 1 ? kSwitchSlipCircleList : kSwitchJointSlipCircleList); }
bool listWanted(int p) { return listChoice(p) == kCircleListAll || listChoice(p) == kCircleListMinimum; }

char endMark(int flag, char closed) { return flag == 2 ? closed : (flag == 1 ? '-' : ' '); }

float shownSafety(float eta) { return method().partialFactors && eta != 0.0f ? 1.0f / eta : eta; }

bool failedSafety(float shown) { return method().globalSafety ? safetyFails(shown) : utilisationFails(shown); }

// A factor at kSafetyCap is where the combination stops, not the circle's
// safety: the safety is at least the cap, the utilisation at most its
// inverse. Such a value gets '>' (or '<') in the blank column before it
// (">99,999", "<0,010"), and a line under the list says what it means.
bool cappedFactor(float eta) { return eta >= kSafetyCap; }

// The mark of a capped factor, just before the value putSafetyValue put at
// `col` (a capped value fits F6.3).
void putCapMark(int col, float shown) {
  const std::string v = ftn::writeF(shown, 6, 3);
  const size_t lead = std::min(v.find_first_not_of(' '), v.size());
  putChar(col + static_cast<int>(lead) - 1, method().partialFactors ? '<' : '>');
}

// A safety or utilisation at `col`: F6.3 where it fits, else in as many
// columns as its three decimals take (a utilisation of 10000 is printed
// "10000,000", never asterisks: the results line then holds asterisks and
// warning 4641 sends the reader here). The columns used.
int putSafetyValue(int col, float value) {
  constexpr int kWidth = 6;
  constexpr int kWidest = 16;
  int width = kWidth;
  while (width < kWidest && ftn::writeF(value, width, 3).find('*') != std::string::npos) ++width;
  if (width == kWidest) {
    listing::putE(col, kWidest, 6, value);
    return kWidest;
  }
  putF(col, width, 3, value);
  return width;
}

// One circle line: text (0 none), the centre, the moments, radius, safety
// and end marker. Every line names its centre: the list stands in the order
// of the circles' safety, where a line is read on its own.
void writeCircleLine(const SlipCircleFileRecord& r, int text, bool notConverged) {
  const bool braces = method().partialFactors;
  if (text > 0)
    startWithRecord(text);
  else
    listing::clearLine();
  putF(9, 8, 2, r.centreX);
  putF(17, 8, 2, r.centreY);
  if (braces) putChar(26, '{');
  listing::putE(27, 10, 4, r.drivingForce);
  listing::putE(39, 10, 4, std::max(0.0f, r.resistingForce));
  if (braces) putChar(49, '}');
  putF(50, 7, 2, r.radius);
  const int left = r.endCode / 10, right = r.endCode % 10;
  if (notConverged) {
    listing::putText(58, kNotConverged);
    putChar(76, endMark(left, 'P'));
    putChar(77, endMark(right, 'A'));
    emit(77);
    return;
  }
  const float shown = shownSafety(r.eta);
  const int end = 58 + putSafetyValue(58, shown);
  if (cappedFactor(r.eta)) putCapMark(58, shown);
  putChar(end + 1, endMark(left, 'P'));
  putChar(end + 2, endMark(right, 'A'));
  if (failedSafety(shown)) markFailed(end + 3);
  emit(end + 3);
}

// The section ends early: the message's text where the list stood.
void writeReadBackFailure() {
  writeEmptyParagraph();
  writeMessageTextToReport(kSlipCircleReadBackMessage, 0, 0, 0.0f);
  writeEmptyParagraph();
}

// The end polylines of the least-safe circle into the figure's work arrays
// (point 0 the end of the slip body on its side).
void keepEndPolylines(const SlipBodyEndBlock& b) {
  JointWorkArraysRecord& J = JointWorkArrays;
  J.figureEndPolylineX(1, 0) = b.bodyLeftX, J.figureEndPolylineY(1, 0) = b.leftCount > 0 ? b.leftY[1] : 0.0f;
  J.figureEndPolylineX(2, 0) = b.bodyRightX, J.figureEndPolylineY(2, 0) = b.rightCount > 0 ? b.rightY[1] : 0.0f;
  for (int i = 1; i <= kFigureEndPolylinePoints; ++i) {
    J.figureEndPolylineX(1, i) = i <= b.leftCount ? b.leftX[i] : 0.0f;
    J.figureEndPolylineY(1, i) = i <= b.leftCount ? b.leftY[i] : 0.0f;
    J.figureEndPolylineX(2, i) = i <= b.rightCount ? b.rightX[i] : 0.0f;
    J.figureEndPolylineY(2, i) = i <= b.rightCount ? b.rightY[i] : 0.0f;
  }
}

// Under "alle", before the list's heads: the order of the list and how many
// circles the search evaluated (each circle once), and how many of them the
// list leaves out (the setting "Gleitkreisliste" shows more, or every one).
void writeCircleCounts() {
  const CircleListRecord& L = CircleList;
  writeRecordLine(kTextCircleListOrder);
  startWithRecord(kTextCirclesEvaluated);
  putI(kCircleCountColumn, 7, L.evaluated);
  emit(kCircleCountColumn + 6);
  const int left = L.evaluated - L.kept;
  if (left <= 0) return;
  startWithRecord(kTextCirclesLeftOut);
  putI(kCircleCountColumn, 7, left);
  emit(kCircleCountColumn + 6);
  writeRecordLine(kTextCirclesLeftOutNote);
}

// Reads list B of the situation from the current position: under "alle"
// its most critical circles (report/circle_list_order.h), else only its
// count; its end kept for a later read.
bool collectListB(int p) {
  const bool all = listChoice(p) == kCircleListAll;
  if (!collectCircleList(all ? slipCircleRowsWanted() : 0)) return false;
  noteListBEnd(p);
  return true;
}

// The circles collectListB kept, the least-safe circle (under "alle" and
// "Eta-min") and its slip-body ends, read after the list's end record.
bool writeCircleList(int p) {
  SlipCircleReadBackRecord& R = SlipCircleReadBack;
  const CircleListRecord& L = CircleList;
  for (int i = 1; i <= L.kept; ++i) writeCircleLine(L.entry(i).circle, 0, L.entry(i).circle.notConverged == 1);
  if (!readSlipCircleListEnd(R.listBMinimum, R.ends)) return false;
  if (R.listBMinimum.tag > kFirstMinimumTag && listWanted(p))
    writeCircleLine(R.listBMinimum, kTextCircleMinimum, SlopeResults.notConverged[p] == 1);
  keepEndPolylines(R.ends);
  return true;
}

// The count of circles the situation's last pass skipped as no failure
// mechanism (SlopeResults.skippedBodies), one line under the list: nothing
// drives them, their only root is F = 0, or every root they have would put
// a slice base in tension ("Zug").
void writeSkippedBodies(int p) {
  const int n = SlopeResults.skippedBodies[p];
  if (n <= 0) return;
  const std::string count = std::to_string(n);
  listing::clearLine();
  listing::putI(1, static_cast<int>(count.size()), n);
  const std::string text = listing::recordText(kTextBodiesSkipped);
  listing::putText(static_cast<int>(count.size()) + 1, text);
  listing::emit(std::min(80, static_cast<int>(count.size() + text.size())));
}

// Under a list that marks a factor at the cap: what the mark says.
void writeCapNote(int p) {
  const CircleListRecord& L = CircleList;
  const SlipCircleFileRecord& m = SlipCircleReadBack.listBMinimum;
  bool marked = m.tag > kFirstMinimumTag && SlopeResults.notConverged[p] != 1 && cappedFactor(m.eta);
  for (int i = 1; i <= L.kept && !marked; ++i)
    marked = L.entry(i).circle.notConverged != 1 && cappedFactor(L.entry(i).circle.eta);
  if (!marked) return;
  listing::clearLine();
  const std::string text = listing::recordText(method().partialFactors ? kTextCapNoteUtilisation : kTextCapNoteSafety);
  listing::putText(1, text);
  listing::emit(static_cast<int>(text.size()));
}

void drawSlipCircleFigureWall() { drawStabilityFigure(1, kStabilitySlipCircle); }
void drawSlipCircleFigureJoint() { drawStabilityFigure(2, kStabilitySlipCircle); }

}  // namespace

void writeSlipCircleSection(const int& p) {
  if (!slopeOn() || p < 1 || p > 2) return;
  // The circles through the joints left out: why, where they would stand.
  if (p == 2 && jointCirclesLeftOut()) {
    writeSectionHeading(kTextSlipCirclesSection, 1);
    writeEmptyParagraph();
    if (jointCirclesLeftOutBy() == kMsgNoiseWallJointCirclesReport)
      writeMessageTextToReport(kMsgNoiseWallJointCirclesReport, kMessageNoValue, 0, 0.0f);
    else
      writeMessageTextToReport(kMsgJointCirclesLeftOutReport, kMessageInt, jointCirclesLeftOutBy(), 0.0f);
    writeEmptyParagraph();
    return;
  }
  const bool figure = (p == 1 && on(kSwitchSlipCircleFigure)) || (p == 2 && on(kSwitchJointSlipCircleFigure));
  if (listWanted(p) || figure) writeSectionHeading(kTextSlipCirclesSection, 1);
  if (listWanted(p)) writeSubsectionHeading(kTextSlipCircleListSummary);
  const int position = p == 1 ? kBeforeListBOfWall : kBeforeListBOfJoint;
  if (!reloadSlipCircleData(position) || !collectListB(p)) {
    writeReadBackFailure();
    return;
  }
  // What the list shows and leaves out stands before its rows.
  if (listChoice(p) == kCircleListAll) {
    writeCircleCounts();
    writeEmptyParagraph();
  }
  if (listWanted(p)) writeTextsWithRule(method().globalSafety ? kTextCircleListHead : kTextCircleListHeadPartial, 1);
  if (!writeCircleList(p)) {
    writeReadBackFailure();
    return;
  }
  if (listWanted(p)) {
    writeSkippedBodies(p);
    writeCapNote(p);
    writeEmptyParagraph();
  }
  const SlipCircleReadBackRecord& R = SlipCircleReadBack;
  if (R.listAPresent == 1 && listWanted(p)) {
    writeCaption(kTextWithoutVariableLoads);
    // List A is the pass with the permanent loads alone, under every method.
    writeCircleLine(R.listAMinimum, kTextWithoutVariableShort, R.listAMinimum.notConverged == 1);
    writeEmptyParagraph();
  }
  if (!figure) return;
  const int bearingOn = CalcOptions.bearingCheckOn;
  if (p == 2) CalcOptions.bearingCheckOn = kNo;
  writeSubsectionHeading(method().globalSafety ? kTextSlipCircleList : kTextSlipCircleListPartial);
  if (p == 1)
    resultsline::writeResultFigure(&drawSlipCircleFigureWall, kFigureSlipCircle);
  else
    resultsline::writeResultFigure(&drawSlipCircleFigureJoint, kFigureJointSlipCircle);
  CalcOptions.bearingCheckOn = bearingOn;
}

void writeMinimumSlipCircleSection(const int& p) {
  if (!slopeOn() || p < 1 || p > 2 || (p == 2 && jointCirclesLeftOut())) return;
  const bool wanted = on(kSwitchSliceValues);
  const bool braces = method().partialFactors;
  if (wanted) {
    char cell = ' ';
    setValueKindSuffix(braces ? 'd' : 'k', cell);
    writeSubsectionHeading(braces ? kTextSlicesHeadingBraced : kTextSlicesHeading);
  }
  const SlipCircleReadBackRecord& R = SlipCircleReadBack;
  const bool read = reloadSlipCircleData(p == 1 ? kBeforeSlicesOfWall : kBeforeSlicesOfJoint) && readSlipCircleSlices();
  if (!wanted) return;
  if (!read) {
    writeReadBackFailure();
    return;
  }
  const SliceTable& T = R.slices;
  writeRecordLine(method().globalSafety ? kTextGoverningCircleHead : kTextGoverningCircleHeadPartial);
  startWithRecord(kTextGoverningCircle);
  putF(20, 7, 2, T.centreX);
  putF(28, 7, 2, T.centreY);
  putF(36, 7, 2, T.summary(kSliceSummaryRadius));
  if (SlopeResults.notConverged[p] == 1) {
    listing::putText(57, kNotConverged);
    emit(73);
  } else {
    const int width = putSafetyValue(57, SlopeResults.slipMinimum[p].safety);
    if (cappedFactor(T.summary(kSliceSummarySafety))) putCapMark(57, SlopeResults.slipMinimum[p].safety);
    emit(56 + width);
  }
  writeEmptyParagraph();
  const auto braceValues = [braces](int text, float a, float b) {
    startWithRecord(text);
    if (braces) putChar(35, '{');
    putF(36, 9, 2, a);
    if (braces) putChar(49, '}');
    putF(50, 8, 2, b);
    emit(57);
  };
  const float f1 = T.endWaterForces(1), z1 = T.endWaterForces(2), f2 = T.endWaterForces(3), z2 = T.endWaterForces(4);
  if (f1 != 0.0f || f2 != 0.0f) {
    writeRecordLine(kTextEndForces);
    braceValues(kTextLeftEndForce, f1, T.centreY - z1);
    braceValues(kTextRightEndForce, f2, T.centreY - z2);
    writeEmptyParagraph();
  }
  if (R.ends.leftCount != 0 || R.ends.rightCount != 0) {
    writeRecordLine(kTextEndWedges);
    // Only the wedges the body has: a wedge not built has no force nor
    // level to print.
    if (R.ends.leftCount != 0) braceValues(kTextLeftEndWedge, std::fabs(T.endWedgeForces(2)), T.endWedgeForces(1));
    if (R.ends.rightCount != 0) braceValues(kTextRightEndWedge, std::fabs(T.endWedgeForces(4)), T.endWedgeForces(3));
    writeEmptyParagraph();
  }
  writeTextsWithRule(kTextSlicesHead, 2);
  const float pi = GeometryConstants.pi;
  const int n = std::clamp(T.sliceCount, 0, kScratchSliceCapacity);
  bool lateral = false;
  for (int i = 1; i <= n; ++i) {
    listing::clearLine();
    putI(1, 3, i);
    putF(5, 8, 2, T.slice(i, 8));
    putF(14, 8, 2, T.slice(i, 9));
    if (braces) putChar(23, '{');
    listing::putE(24, 9, 3, T.slice(i, 1));
    listing::putE(35, 9, 3, T.slice(i, 2));
    listing::putE(46, 9, 3, T.slice(i, 4));
    if (braces) putChar(56, '}');
    putF(57, 6, 2, T.slice(i, 5) * 180.0f / pi);
    emit(62);
    lateral = lateral || T.slice(i, 6) != 0.0f || T.slice(i, 7) != 0.0f;
  }
  writeEmptyParagraph();
  if (!lateral) return;
  writeTextsWithRule(kTextEndWedgesHead, 2);
  for (int i = 1; i <= n; ++i) {
    if (T.slice(i, 6) == 0.0f && T.slice(i, 7) == 0.0f) continue;
    listing::clearLine();
    putI(1, 3, i);
    if (braces) putChar(6, '{');
    listing::putE(7, 9, 3, T.slice(i, 6));
    listing::putE(19, 9, 3, T.slice(i, 7));
    emit(28);
  }
  writeEmptyParagraph();
}
