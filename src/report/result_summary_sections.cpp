// The results summary: what governs in each of the three check situations,
// condensed and printed whatever the single sections' switches say:
// resultants, one figure of all diagrams of the whole wall, the failure
// bodies, sliding and overturning of the base (safeties under
// slidingAsSafety, utilisations under slidingAsUtilisation) and of the joints, and the settlement.
// Sliding and the eccentricity of the base and the joints' sliding and
// overturning show the case that decides each check (verdicts/check_verdicts.h),
// as the summary of a batch run and the results line do, with the line
// "(ohne veränderliche Lasten)" where the case without them decides; the
// single sections keep both cases.
#include <algorithm>
#include <cmath>
#include <string>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "kit/base/cp1252.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "report/bearing_report_line.h"
#include "report/listing_figures.h"
#include "report/listing_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "report/results_report.h"
#include "report/results_report_line.h"
#include "slope/records/settlement_results.h"
#include "slope/records/slope_results.h"
#include "slope/settlement.h"
#include "verdicts/check_verdicts.h"
#include "views/stability_figures.h"
#include "wall/records/resultant_results.h"
#include "wall/resultants.h"

namespace {

using namespace bearingline;

const BearingMethodTraits& resultSummarySectionsMethod() { return chosenBearingMethod(); }
const BearingCaseRecord& governingCase() { return BearingCases.record[1]; }
const BearingCaseRecord& permanentCase() { return BearingCases.record[3]; }

// A text record marked failed just after its text and written one wider.
void writeMarkedRecordLine(int n) {
  const int l = startWithRecord(n);
  markFailed(l + 1);
  emit(l + 1);
}

// Sliding safety F5.2 at col, or ">100.00" from 100 on (an unbounded
// safety is 100; F5.2 holds no more than 99.99), as the results chapter.
void putSlidingSafety(int col, float value) {
  if (value >= 100.0f)
    listing::putText(col, ">100.00");
  else
    putF(col, 5, 2, value);
}

// The line under a value that the case without the variable loads decides,
// in the words of the batch summary; nothing where the other case decides.
void writeDecidingCaseNote(const DecidingValue& d) {
  const std::string words = decidingCaseNote(d);
  if (words.empty()) return;
  const std::string note = cp1252::fromUtf8(words);
  listing::clearLine();
  listing::putText(1, note);
  listing::emit(static_cast<int>(note.size()));
}

// Sliding of case `c` in the horizontal plane through the lower edge of an
// inclined base: its caption and utilisation (M2), marked failed above 1.
void writeLowerEdgePlaneSummary(const BearingCaseRecord& c) {
  writeRecordLine(kTextSlidingLowerEdgePlane);
  startWithRecord(kTextSlidingUtilisationPlain), putF(35, 10, 2, c.M2);
  if (utilisationFails(c.M2)) markFailed(46);
  emit(50);
}

// Sliding in the base of the case that decides it (decidingBaseSliding):
// the values of record 1, or of record 3 where the case without the
// variable loads decides (then without the base-plane line, which the
// sliding section prints for record 1 only). Reads BearingCases records 1
// and 3.
void writeBaseSliding() {
  writeSubsectionHeading(resultSummarySectionsMethod().slidingSummaryHeadRecord);
  const DecidingValue deciding = decidingBaseSliding();
  const bool without = deciding.exists && deciding.withoutVariable;
  const BearingCaseRecord& c = without ? permanentCase() : governingCase();
  if (!baseSlidingLoaded(c)) {
    writeRecordLine(kTextNoSlidingLoad);
    writeRecordLine(kTextTangentialNotPositive);
    // The plane through the lower edge of an inclined base may carry a
    // horizontal force all the same: its check is the value.
    if (lowerEdgePlaneChecked(c)) {
      writeLowerEdgePlaneSummary(c);
      writeDecidingCaseNote(deciding);
    }
    writeEmptyParagraph();
    return;
  }
  const BearingMethodTraits& m = resultSummarySectionsMethod();
  if (!m.partialFactors) {
    startWithRecord(kTextSlidingSafety), putSlidingSafety(20, c.S2);
    if (safetyFails(c.S2)) markFailed(26);
    emit(30);
  } else if (m.sliding == SlidingCheck::kTwoSafeties) {
    const float values[2] = {c.S2, c.S4};
    for (int i = 0; i < 2; ++i) {
      startWithRecord(kTextSlidingSafetyFirst + i), putSlidingSafety(30, values[i]);
      if (safetyFails(values[i])) markFailed(40);
      emit(40);
    }
  } else if (c.S1 < 0.0f) {
    // The sliding lines give way to a text.
    writeRecordLine(kTextSlidingResistanceNegative);
  } else if (m.sliding == SlidingCheck::kDesignResistance) {
    startWithRecord(kTextSlidingUtilisationPlain), putF(35, 10, 2, c.S2);
    if (utilisationFails(c.S2)) markFailed(46);
    emit(50);
    // An inclined base whose front edge lies higher: sliding is also checked
    // in the horizontal plane through the lower edge.
    if (m.basePlaneChecks && c.baseLeftY > c.baseRightY) writeLowerEdgePlaneSummary(c);
  } else {
    startWithRecord(kTextSlidingUtilisation), putF(45, 10, 2, c.S2);
    if (utilisationFails(c.S2)) markFailed(55);
    emit(55);
    startWithRecord(kTextSlidingUtilisationTwoThirds), putF(45, 10, 2, c.S4);
    if (utilisationFails(c.S4)) markFailed(56);
    emit(60);
  }
  writeDecidingCaseNote(deciding);
  writeEmptyParagraph();
}

// The eccentricity line of eccentricityClasses: its class text is
// kTextEccentricity + k (earth-side classes 4 to 6). The case is the one
// that decides the check (eccentricityVerdict): record 1, or record 3 (the
// permanent loads, failed outside the first kern width) with the note
// line; marked failed outside its kern limit on either side, as on the
// results page and in the bearing section (eccentricityOutsideLimit).
void writeEccentricityLine() {
  const EccentricityVerdict v = eccentricityVerdict();
  const BearingCaseRecord& c = BearingCases.record[v.record];
  startWithRecord(kTextEccentricity);
  putF(7, 6, 3, c.eccentricity);
  const int l = putRecord(20, v.classText);
  if (v.failed) markFailed(l + 21);
  emit(l + 25);
  writeDecidingCaseNote(v.deciding);
}

// ownEccentricityLines: a line of text record `text` with eccentricity e and the class
// kTextNinePermanentClass + k; failed when `failed`.
void writeNineEccentricityLine(int text, float e, int k, bool failed) {
  startWithRecord(text);
  putF(32, 6, 3, e);
  putChar(38, ',');
  const int l = putRecord(40, kTextNinePermanentClass + k);
  if (failed) markFailed(l + 40);
  emit(l + 40);
}

void writeBaseOverturning() {
  writeSubsectionHeading(resultSummarySectionsMethod().overturningSummaryHeadRecord);
  const BearingCaseRecord& c = governingCase();
  const BearingCaseRecord& q = permanentCase();
  const int situation = CalcOptions.designSituation;
  if (!resultSummarySectionsMethod().ownEccentricityLines) {
    writeEccentricityLine();
    if (resultSummarySectionsMethod().overturningAsUtilisation) {
      // The moments about the front edge are formed only where the back edge
      // of the base lies higher; otherwise the resultant cannot tip the wall
      // over that edge and the texts say so.
      if (c.baseLeftY >= c.baseRightY) {
        for (int text : {kTextResultantInsideEdge, kTextMomentCheckFirst, kTextMomentCheckSecond})
          writeRecordLine(text);
      } else {
        startWithRecord(kTextUtilisation), putF(35, 10, 2, c.M4);
        if (utilisationFails(c.M4)) markFailed(46);
        emit(50);
      }
    }
  } else {
    const int k = static_cast<int>(c.eccentricityClass);
    const bool persistent = situation == 1 || situation == 2;
    const bool overUsed = situation == 3 && c.bearingValue > 0.0f && nineUtilisationExceeded(1.0f / c.bearingValue);
    if (q.eccentricityClass != 0.0f) {
      writeNineEccentricityLine(kTextEccentricityAllLoads, c.eccentricity, k,
                                persistent && nineKernClassFails(NineEccentricityCase::kAllLoads, k, situation));
      if (overUsed) writeMarkedRecordLine(kTextSituationThreeOverused);
      // The permanent loads: outside the first kern width fails in design
      // situation 1, outside the second in situation 2.
      const int k2 = static_cast<int>(q.eccentricityClass);
      if (k2 >= 1) {
        writeNineEccentricityLine(
            kTextEccentricityPermanent, q.eccentricity, k2,
            persistent && nineKernClassFails(NineEccentricityCase::kPermanentLoads, k2, situation));
        if (situation == 3 && q.bearingValue > 0.0f && nineUtilisationExceeded(1.0f / q.bearingValue))
          writeMarkedRecordLine(kTextSituationThreeOverused);
      }
    } else {
      writeNineEccentricityLine(
          kTextEccentricityPermanent, c.eccentricity, k,
          (persistent && nineKernClassFails(NineEccentricityCase::kSingleCombination, k, situation)) || overUsed);
    }
  }
  writeEmptyParagraph();
}

void drawFailureBodyWall() { drawStabilityFigure(1, kStabilityFailureBody); }
void drawFailureBodyJoint() { drawStabilityFigure(2, kStabilityFailureBody); }

}  // namespace

void writeAppendixJointTable(const int& p) {
  if (p < 1 || p > 3) return;
  ResultSets.currentSet = 2 * p - 1;
  const ResultantSetRecord& R = ResultantResults.set[2 * p];
  writeSubsectionHeading(kTextPressureResultant);
  showSetBackResultant(2 * p);
  resultsline::writePairLine(kTextResultantPoint, R.backResultantX, R.backResultantY, 40, 50, 8, 2, 57);
  resultsline::writePairLine(kTextResultantForces, R.backResultantH, R.backResultantV, 40, 50, 8, 2, 57);
  writeEmptyParagraph();
}

void writeAppendixFigure() {
  writeSubsectionHeading(kTextLoadCaseOverview);
  writeListingFigure(&drawAppendixFigure, kFigureWithoutOptions, 1);
}

void writeAppendixFoundationJointSection(const int& p) {
  if (p < 1 || p > 2) return;
  writeSubsectionHeading(p == 1 ? kTextResultantValues : kTextJointResultantValues);
  const SetResultsRecord& R = RunResults.set[2 * p];
  showSetBaseResultant(2 * p);
  resultsline::writePairLine(kTextResultantPoint, R.baseResultantX, R.baseResultantY, 35, 50, 10, 3, 59);
  resultsline::writePairLine(kTextResultantForces, R.baseResultantH, R.baseResultantV, 35, 50, 10, 2, 59);
  if (ResultantResults.set[2 * p].baseResultantInside == 0) {
    writeMarkedRecordLine(kTextLineOfActionFirst);
    writeMarkedRecordLine(kTextLineOfActionSecond);
  }
  writeEmptyParagraph();
}

void writeAppendixFailureBodyFigure(const int& p) {
  // A bearing capacity that the resultant beyond the base left out has no
  // failure body: the line that says so stands where the figure would.
  if (p == 1 && bearingCheckLeftOut()) resultsline::writeLeftOutBaseCheck(kTextBearingSection, true);
  // The circles through the joints left out have no figure (the slip-circle
  // section says why).
  if (p == 2 && jointCirclesLeftOut()) return;
  const bool bearing = bearingCheckComputed(), slope = CalcOptions.slopeCheckOn == kYes;
  if (!bearing && !slope) return;
  const int bearingOn = CalcOptions.bearingCheckOn;
  if (p > 1 || !bearing) CalcOptions.bearingCheckOn = kNo;
  const bool bearingNow = CalcOptions.bearingCheckOn == kYes;
  if (p == 1) {
    if (bearingNow && !slope) writeSubsectionHeading(kTextFailureBodySummary);
    if (bearingNow && slope) writeSubsectionHeading(kTextBearingAndSlopeSummary);
    if (!bearingNow && slope) writeSubsectionHeading(kTextSlopeOnlySummary);
  } else if (slope) {
    writeSubsectionHeading(kTextSlipCircleListSummary);
  }
  writeListingFigure(p == 1 ? &drawFailureBodyWall : &drawFailureBodyJoint, kFigureWithoutOptions, 1);
  CalcOptions.bearingCheckOn = bearingOn;
}

void writeAppendixBearingCapacityDetails() {
  const CalcOptionsRecord& C = CalcOptions;
  if (baseSlidingLeftOut(C.slidingCheckOn)) resultsline::writeLeftOutBaseCheck(resultSummarySectionsMethod().slidingSummaryHeadRecord, true);
  if (baseCheckLeftOut(C.overturningCheckOn))
    resultsline::writeLeftOutBaseCheck(resultSummarySectionsMethod().overturningSummaryHeadRecord, true);
  if (baseSlidingComputed(C.slidingCheckOn)) writeBaseSliding();
  if (baseCheckComputed(C.overturningCheckOn)) writeBaseOverturning();
}

void writeAppendixSettlementDetails() {
  if (baseCheckLeftOut(CalcOptions.settlementCheckOn)) {
    resultsline::writeLeftOutBaseCheck(kTextSettlementSummary, true);
    return;
  }
  if (CalcOptions.settlementCheckOn != kYes) return;
  resultsline::kindLetter();
  writeSubsectionHeading(kTextSettlementSummary);
  const int v = shownSettlementVariant();
  const auto& S = SettlementResults.settlementSums;
  const float s1 = S(v, kSettlementTotalEdge1) * 100.0f, s2 = S(v, kSettlementTotalEdge2) * 100.0f;
  const float width = GroundPoints.outlineX[WallModel.firstWallPoint] - GroundPoints.outlineX[WallModel.lastWallPoint];
  startWithRecord(kTextSettlementFirstEdge), putF(30, 8, 2, s1), emit(37);
  startWithRecord(kTextSettlementSecondEdge), putF(30, 8, 2, s2), emit(37);
  startWithRecord(kTextMeanSettlement), putF(30, 8, 2, (s1 + s2) / 2.0f), emit(37);
  resultsline::writeSettlementTiltLine(s1, s2, width);
  writeEmptyParagraph();
}

bool appendixJointChecksWritten() {
  return CalcOptions.slidingCheckOn == kYes || CalcOptions.overturningCheckOn == kYes;
}

// Sliding and overturning of joint p (2: on the foundation, 3: between the
// element rows) of the case that decides each (decidingJointSliding,
// decidingJointOverturning) with the note line where the case without the
// variable loads decides; a check that neither case gives a value keeps the
// texts of the case with them (no sliding load, no overturning moment). A
// joint that neither case examined says why. Reads ElementJointChecks,
// CalcOptions and the loads' flags.
void writeAppendixBearingCapacitySection(const int& p) {
  if (p < 2 || p > 3 || !appendixJointChecksWritten()) return;
  const bool sliding = CalcOptions.slidingCheckOn == kYes, overturning = CalcOptions.overturningCheckOn == kYes;
  writeSubsectionHeading(kTextJointsStability);
  const ElementJointChecksRecord& J = ElementJointChecks;
  const DecidingValue slidingCase = decidingJointSliding(p);
  const DecidingValue overturningCase = decidingJointOverturning(p);
  // A joint pressed towards the earth side with the variable loads was not
  // examined with them: no value, unless the case without them has one.
  if (J.towardsEarth(p, kJointWithVariableLoads) != 0 && !(sliding && slidingCase.exists) &&
      !(overturning && overturningCase.exists)) {
    resultsline::writeJointNotExamined(J.towardsEarth(p, kJointWithVariableLoads));
    writeEmptyParagraph();
    return;
  }
  const bool utilisationSliding = resultSummarySectionsMethod().slidingAsUtilisation;
  if (sliding && slidingCase.exists) {
    const float shown = slidingCase.value;
    startWithRecord(!utilisationSliding ? kTextSlidingSafety : kTextJointSlidingUtilisation), putF(28, 9, 2, shown);
    if (utilisationSliding ? utilisationFails(shown) : safetyFails(shown)) markFailed(39);
    emit(39);
    writeDecidingCaseNote(slidingCase);
  } else if (sliding) {
    const float c = J.slidingRatio(p, kJointWithVariableLoads);
    // Without sliding load the ratio is the check's marker, no result.
    if (J.noSlidingLoad(p, kJointWithVariableLoads) != 1 && J.towardsEarth(p, kJointWithVariableLoads) == 0) {
      startWithRecord(!utilisationSliding ? kTextSlidingSafety : kTextJointSlidingUtilisation),
          putF(28, 9, 2, !utilisationSliding ? c : 1.0f / c);
      if (safetyFails(c)) markFailed(39);
      emit(39);
    } else {
      writeRecordLine(kTextNoSlidingLoad);
      writeRecordLine(kTextTangentialNotPositive);
    }
  }
  if (overturning && overturningCase.exists) {
    const bool utilisation = resultSummarySectionsMethod().overturningAsUtilisation;
    const float shown = overturningCase.value;
    startWithRecord(utilisation ? kTextOverturningUtilisation : kTextOverturningSafety), putF(28, 9, 2, shown);
    if (utilisation ? utilisationFails(shown) : safetyFails(shown)) markFailed(37);
    emit(37);
    writeDecidingCaseNote(overturningCase);
  } else if (overturning) {
    writeRecordLine(kTextNoOverturningMoment);
  }
  writeEmptyParagraph();
}
