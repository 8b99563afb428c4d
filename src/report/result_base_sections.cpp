// Base pressure under the foundation, settlement of its edges with the tilt
// (settlements in cm, the tilt read as 1 : n), and the sliding and
// overturning checks of the two element-row joints.
#include <algorithm>
#include <cmath>

#include "bearing/bearing_phase.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "report/bearing_report_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "report/results_report.h"
#include "report/results_report_line.h"
#include "slope/records/settlement_results.h"
#include "slope/settlement.h"
#include "verdicts/check_verdicts.h"
#include "views/report_figures.h"
#include "wall/resultants.h"

namespace {

using namespace bearingline;
using resultsline::on;

// The base pressures of result set s at both foundation edges and their
// mean; a resultant that misses the base has none: the lines say so.
void writeBasePressureLines(int s) {
  const SetResultsRecord& R = RunResults.set[s];
  writeRecordLine(kTextEdgePressures);
  if (!baseResultantMeetsBase(s)) {
    writeRecordLine(kTextLineOfActionFirst);
    writeRecordLine(kTextLineOfActionSecond);
    writeEmptyParagraph();
    return;
  }
  writeRecordLine(kTextEdgePressuresHead);
  for (int edge = 0; edge <= 1; ++edge) {
    const int b = 5 * edge;
    startWithRecord(kTextEdgeBase + edge);
    putF(18, 8, 2, R.basePressure[b + 1]);
    putF(27, 8, 2, R.basePressure[b + 2]);
    putF(37, 9, 2, R.basePressure[b + 3]);
    putF(47, 9, 2, R.basePressure[b + 4]);
    putF(57, 9, 2, R.basePressure[b + 5]);
    emit(65);
  }
  writeEmptyParagraph();
  startWithRecord(kTextBasePressureLabel), putF(57, 9, 2, R.basePressure[11]), emit(65);
  writeEmptyParagraph();
}

// The settlement lines of entry v of SettlementResults (cm): both edges with
// their parts, the mean and the tilt. Where no tilt line is written (equal
// settlements or a base of no width), a repetition says that the settlements
// are equal instead.
void writeSettlementBlock(int v, bool repetition) {
  const auto& S = SettlementResults.settlementSums;
  const float s1 = S(v, 1) * 100.0f, s2 = S(v, 2) * 100.0f;
  const int first = WallModel.firstWallPoint, last = WallModel.lastWallPoint;
  const float width = GroundPoints.outlineX[first] - GroundPoints.outlineX[last];
  writeRecordLine(kTextEdgeSettlements);
  writeRecordLine(kTextEdgeSettlementsHead);
  startWithRecord(kTextSettlementFirstEdge);
  putF(30, 8, 2, s1), putF(41, 8, 2, S(v, 3) * 100.0f), putF(53, 8, 2, S(v, 5) * 100.0f);
  emit(60);
  startWithRecord(kTextSettlementSecondEdge);
  putF(30, 8, 2, s2), putF(41, 8, 2, S(v, 4) * 100.0f), putF(53, 8, 2, S(v, 6) * 100.0f);
  emit(60);
  startWithRecord(kTextMeanSettlement), putF(30, 8, 2, (s1 + s2) / 2.0f), emit(37);
  if (!resultsline::writeSettlementTiltLine(s1, s2, width) && repetition) {
    writeRecordLine(kTextEqualSettlements);
  }
}

float jointValue(const Arr2<float, 2, 3, 1, 2>& a, int p, int variant) { return a(p, variant); }

void writeJointSlidingLine(int p, int variant, bool alternative) {
  const ElementJointChecksRecord& J = ElementJointChecks;
  const bool safety = !chosenBearingMethod().slidingAsUtilisation;
  const float s = jointValue(J.slidingRatio, p, variant);
  // Without sliding load the ratio is the check's marker, no result.
  if (J.noSlidingLoad(p, variant) != 1) {
    startWithRecord(safety ? kTextSlidingSafety : kTextJointSlidingUtilisation);
    putF(28, 9, 2, safety ? s : 1.0f / s);
    if (safetyFails(s)) markFailed(39);
    emit(39);
  } else if (alternative) {
    writeRecordLine(kTextNoSlidingLoad);
    writeRecordLine(kTextTangentialNotPositive);
  }
}

void writeJointOverturningLines(int p, int variant, bool parts) {
  const ElementJointChecksRecord& J = ElementJointChecks;
  const float e = jointValue(J.overturningRatio, p, variant);
  if (!jointOverturningFound(e)) {
    writeRecordLine(kTextNoOverturningMoment);
    return;
  }
  if (parts) {
    startWithRecord(kTextJointOverturningFirst), putF(28, 9, 2, jointValue(J.restoringMoment, p, variant)), emit(36);
    startWithRecord(kTextJointOverturningSecond), putF(28, 9, 2, jointValue(J.overturningMoment, p, variant)), emit(36);
  }
  const bool utilisation = chosenBearingMethod().overturningAsUtilisation;
  const float shown = utilisation ? 1.0f / e : e;
  startWithRecord(utilisation ? kTextOverturningUtilisation : kTextOverturningSafety);
  putF(28, 9, 2, shown);
  if (utilisation ? utilisationFails(shown) : safetyFails(shown)) markFailed(37);
  emit(37);
}

// The lines of the joint of situation p in one variant: with the variable
// loads the design sliding resistance and driving force (sliding as a
// utilisation; both 0 where the joint carries no sliding load) and the
// moments; without them the repetition of the checks alone. A variant whose
// joint was pressed towards the earth side was not examined: the lines say
// so instead.
void writeJointVariant(int p, int variant) {
  if (ElementJointChecks.towardsEarth(p, variant) != 0) {
    resultsline::writeJointNotExamined(ElementJointChecks.towardsEarth(p, variant));
    return;
  }
  const bool sliding = CalcOptions.slidingCheckOn == kYes, overturning = CalcOptions.overturningCheckOn == kYes;
  const bool full = variant == kJointWithVariableLoads;
  const ElementJointChecksRecord& J = ElementJointChecks;
  float c = 0.0f, d = 0.0f;
  if (chosenBearingMethod().slidingAsUtilisation) {
    c = J.slidingResistance(p, variant);
    d = J.drivingForce(p, variant);
    if (full) {
      // A head stands only with its value: a joint without sliding load
      // has neither line.
      if (c != 0.0f) startWithRecord(kTextSlidingResistance), putChar(27, '{'), putF(28, 9, 2, c), emit(38);
      if (d != 0.0f) startWithRecord(kTextSlidingDrivingForce), putChar(27, '{'), putF(28, 9, 2, d), emit(38);
    }
  }
  if (sliding) writeJointSlidingLine(p, variant, full);
  if (overturning) writeJointOverturningLines(p, variant, full);
}

}  // namespace

void writeBasePressureSection() {
  if (!on(kSwitchComputedResults) || !(on(kSwitchBasePressure) || on(kSwitchBasePressureFigure))) return;
  resultsline::kindLetter();
  writeSectionHeading(kTextBasePressureSection, 1);
  if (on(kSwitchBasePressure)) {
    writeSubsectionHeading(kTextBasePressureValues);
    writeBasePressureLines(2);
    if (resultsline::repeatWithoutVariableLoads()) {
      writeCaption(kTextWithoutVariableLoads);
      writeBasePressureLines(1);
    }
  }
  if (!on(kSwitchBasePressureFigure)) return;
  // The figure draws the pressure of the set with the variable loads; where
  // its resultant misses the base there is none to draw, and the lines say
  // why (also when the values are not printed).
  if (!baseResultantMeetsBase(2)) {
    if (!on(kSwitchBasePressure)) writeBasePressureLines(2);
    return;
  }
  writeSubsectionHeading(kTextBasePressureFigure);
  resultsline::writeResultFigure(&drawBasePressureFigure, kFigureBasePressure);
}

void writeSettlementSection() {
  if (!on(kSwitchSettlement)) return;
  if (baseCheckLeftOut(CalcOptions.settlementCheckOn)) {
    resultsline::writeLeftOutBaseCheck(kTextSettlementSection, false);
    return;
  }
  if (CalcOptions.settlementCheckOn != kYes) return;
  resultsline::kindLetter();
  writeSectionHeading(kTextSettlementSection, 1);
  // The entry with the variable loads stands only where the settlement phase
  // computed it.
  const int shown = shownSettlementVariant();
  writeSettlementBlock(shown, false);
  writeEmptyParagraph();
  if (shown != kSettlementWithVariableLoads) return;
  writeCaption(kTextWithoutVariableLoads);
  writeSettlementBlock(kSettlementWithoutVariableLoads, true);
  writeEmptyParagraph();
}

bool jointChecksWritten(const int& p) {
  if (!((p == 2 && on(kSwitchJointStability)) || (p == 3 && on(kSwitchUpperJointStability)))) return false;
  return CalcOptions.slidingCheckOn == kYes || CalcOptions.overturningCheckOn == kYes;
}

void writeBearingCapacitySection(const int& p) {
  if (!jointChecksWritten(p)) return;
  writeSectionHeading(kTextJointStabilitySection, 1);
  writeJointVariant(p, kJointWithVariableLoads);
  if (resultsline::repeatWithoutVariableLoads()) {
    writeCaption(kTextWithoutVariableLoads);
    writeJointVariant(p, kJointWithoutVariableLoads);
  }
  writeEmptyParagraph();
}
