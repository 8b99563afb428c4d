// The sliding check in the base and the position of the resultant with
// overturning, from the case records of the bearing check. Sliding results
// are safeties under slidingAsSafety (failed below 1) and utilisations under
// slidingAsUtilisation (failed above 1); the eccentricity class is 1 within the
// first kern (b/6), 2 within the second (b/3), 3 beyond.
#include <cmath>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_legend.h"
#include "bearing/records/bearing_records.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "report/bearing_report.h"
#include "report/bearing_report_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "verdicts/check_verdicts.h"
#include "wall/records/run_indices.h"

namespace {

using namespace bearingline;

const BearingCaseRecord& bearingSlidingReportRec(int k) { return BearingCases.record[k]; }

bool bearingSlidingReportVariablePartPresent() {
  const FoundationLoadRecord& F = FoundationLoad;
  return F.variableH * F.variableH + F.variableV * F.variableV > 0.0f;
}

bool bearingSlidingReportHoldsCase(int k) { return bearingSlidingReportRec(k).combinationCount > 0; }

// Value at column col in F10.2, a brace before it.
void braceValueLine(int text, int col, float value, int width) {
  startWithRecord(text);
  putF(col, 10, 2, value);
  putChar(col - 1, '{');
  emit(width);
}

// Value at col in F10.2, failed above 1.
void bearingSlidingReportUtilisationLine(int text, int col, float value, int markAt, int width, int& failedFlag) {
  startWithRecord(text);
  putF(col, 10, 2, value);
  if (utilisationFails(value)) markFailed(markAt, failedFlag);
  emit(width);
}

// A safety in F5.2 (">100.00" from 100 on), failed below 1.
void bearingSlidingReportSafetyLine(int text, int col, float value, int markAt, int width, int& failedFlag) {
  startWithRecord(text);
  putSafety(col, value);
  if (safetyFails(value)) markFailed(markAt, failedFlag);
  emit(width);
}

// The earth resistance in front that the sliding check counted, along the
// base (kN/m): its characteristic value (resistanceA 3 and 4) or its design
// value (resistanceB, the characteristic one divided by its partial factor
// resistanceFactor), the value the utilisation sets beside the friction.
float earthAlongBase(const BearingCaseRecord& r, bool withVertical, bool design) {
  const float a = r.alpha;
  const float H = design ? r.resistanceB[1] : r.resistanceA[3];
  const float V = design ? r.resistanceB[2] : r.resistanceA[4];
  return withVertical ? H * std::cos(a) - V * std::sin(a) : H * std::cos(a);
}

// Value at column col in F10.2, no brace: a characteristic value or a factor.
void plainValueLine(int text, int col, float value, int width) {
  startWithRecord(text);
  putF(col, 10, 2, value);
  emit(width);
}

// The earth resistance in front as the sliding check counts it, so that a
// reader can follow it from the soil to the check: the characteristic
// resistance along the base, its partial factor (gamma_R of the earth
// resistance, DIN 1054 / EN 1997-1) and the design value, the first over
// the second (kN/m; values at column col, lines `width` wide).
void earthResistanceLines(float characteristic, float factor, float design, int col, int width) {
  plainValueLine(kTextSlidingEarthCharacteristic, col, characteristic, width);
  plainValueLine(kTextSlidingEarthFactor, col, factor, width);
  braceValueLine(kTextSlidingEarthResistance, col, design, width);
}

// The same along the base of case `r` (earthAlongBase).
void earthResistanceLines(const BearingCaseRecord& r, bool withVertical, int col, int width) {
  earthResistanceLines(earthAlongBase(r, withVertical, false), r.resistanceFactor, earthAlongBase(r, withVertical, true),
                       col, width);
}

// Record 3 when its sliding resistance was computed, else record 1.
int secondCombinationIndex() { return bearingSlidingReportRec(3).S1 != 0.0f ? 3 : 1; }

// The two lines of a base without sliding load: its sliding ratios are the
// check's markers, not results.
void noSlidingLoadLines() {
  writeRecordLine(kTextNoSlidingLoad);
  writeRecordLine(kTextTangentialNotPositive);
}

// An inclined base whose front edge lies higher (basePlaneChecks): sliding
// of case `r` in the horizontal plane through the lower edge, with
// `forces` its resistance, the earth resistance (characteristic, its
// factor, design) and the driving force (kN/m), and the utilisation (M1,
// resistanceA[3], resistanceFactor, resistanceB[1], M3, M2 of the case
// record). The case without the variable loads shows its utilisations
// alone, as in the base. The plane carries its horizontal force whether or
// not the force along the base points to the air side: it has its lines
// wherever it is checked (lowerEdgePlaneChecked).
void writeLowerEdgePlane(const BearingCaseRecord& r, bool forces, int& failedFlag) {
  if (!lowerEdgePlaneChecked(r)) return;
  writeEmptyParagraph();
  writeRecordLine(kTextSlidingLowerEdgePlane);
  if (forces) {
    braceValueLine(kTextSlidingResistance, 35, r.M1, 44);
    earthResistanceLines(r.resistanceA[3], r.resistanceFactor, r.resistanceB[1], 35, 44);
    braceValueLine(kTextSlidingDrivingForce, 35, r.M3, 44);
  }
  bearingSlidingReportUtilisationLine(kTextSlidingUtilisationPlain, 35, r.M2, 46, 50, failedFlag);
}

// The sliding utilisations of the case without the variable loads (record
// 3), under a caption, where the load on the base has a variable part: with
// kDesignResistance the utilisation (and on an inclined base under
// basePlaneChecks the one in the plane through its lower edge, a check of
// that case as of the other), with kTwoUtilisations both: the second
// combination of every method with utilisations carries the permanent loads
// alone. Nothing for the other methods.
void writeUtilisationsWithoutVariable(int& caseIndex, int& failedFlag) {
  const BearingMethodTraits& method = chosenBearingMethod();
  const bool two = method.sliding == SlidingCheck::kTwoUtilisations;
  if (!bearingSlidingReportVariablePartPresent()) return;
  if (!two && method.sliding != SlidingCheck::kDesignResistance) return;
  caseIndex = secondCombinationIndex();
  writeEmptyParagraph();
  writeCaption(kTextWithoutVariableLoads);
  if (!baseSlidingLoaded(bearingSlidingReportRec(caseIndex))) {
    noSlidingLoadLines();
    writeLowerEdgePlane(bearingSlidingReportRec(caseIndex), false, failedFlag);
  } else if (!two) {
    bearingSlidingReportUtilisationLine(kTextSlidingUtilisationPlain, 35, bearingSlidingReportRec(caseIndex).S2, 46, 50, failedFlag);
    writeLowerEdgePlane(bearingSlidingReportRec(caseIndex), false, failedFlag);
  } else {
    bearingSlidingReportUtilisationLine(kTextSlidingUtilisation, 45, bearingSlidingReportRec(caseIndex).S2, 56, 60, failedFlag);
    bearingSlidingReportUtilisationLine(kTextSlidingUtilisationTwoThirds, 45, bearingSlidingReportRec(caseIndex).S4, 56, 60, failedFlag);
  }
  caseIndex = 1;
}

void writeSlidingPart(int& caseIndex, int& failedFlag) {
  const BearingMethodTraits& method = chosenBearingMethod();
  const BearingCaseRecord& r = bearingSlidingReportRec(1);
  if (!baseSlidingLoaded(r)) {
    noSlidingLoadLines();
    writeLowerEdgePlane(r, true, failedFlag);
    // The base may carry a sliding load without the variable loads all the
    // same: that case is a result of its own.
    if (method.slidingAsUtilisation) writeUtilisationsWithoutVariable(caseIndex, failedFlag);
  } else if (method.sliding == SlidingCheck::kGlobalSafety) {
    bearingSlidingReportSafetyLine(kTextSlidingSafety, 20, r.S2, 26, 30, failedFlag);
  } else if (method.sliding == SlidingCheck::kTwoSafeties) {
    bearingSlidingReportSafetyLine(kTextSlidingSafetyFirst, 30, r.S2, 40, 40, failedFlag);
    bearingSlidingReportSafetyLine(kTextSlidingSafetySecond, 30, r.S4, 40, 40, failedFlag);
  } else if (method.sliding == SlidingCheck::kDesignResistance) {
    if (r.S1 < 0.0f) {
      writeRecordLine(kTextSlidingResistanceNegative);
    } else {
      braceValueLine(kTextSlidingResistance, 35, r.S1, 44);
      earthResistanceLines(r, !method.basePlaneChecks, 35, 44);
      braceValueLine(kTextSlidingDrivingForce, 35, r.S7, 44);
      bearingSlidingReportUtilisationLine(kTextSlidingUtilisationPlain, 35, r.S2, 46, 50, failedFlag);
    }
    writeLowerEdgePlane(r, true, failedFlag);
    writeUtilisationsWithoutVariable(caseIndex, failedFlag);
  } else if (method.sliding == SlidingCheck::kTwoUtilisations) {
    if (r.S1 < 0.0f) {
      writeRecordLine(kTextSlidingResistanceNegative);
    } else {
      braceValueLine(kTextSlidingDrivingForce, 45, r.S7, 54);
      earthResistanceLines(r, true, 45, 54);
      writeEmptyParagraph();
      braceValueLine(kTextSlidingResistance, 45, r.S1, 54);
      bearingSlidingReportUtilisationLine(kTextSlidingUtilisation, 45, r.S2, 55, 55, failedFlag);
      writeEmptyParagraph();
      braceValueLine(kTextSlidingResistance, 45, r.S3, 54);
      bearingSlidingReportUtilisationLine(kTextSlidingUtilisationTwoThirds, 45, r.S4, 56, 60, failedFlag);
      writeUtilisationsWithoutVariable(caseIndex, failedFlag);
    }
  }

  writeEmptyParagraph();
  if (RunIndices.variantFlag == 1 && method.slidingAsSafety && bearingSlidingReportHoldsCase(3)) {
    caseIndex = 3;
    writeCaption(kTextWithoutVariableLoads);
    if (!baseSlidingLoaded(bearingSlidingReportRec(3))) {
      noSlidingLoadLines();
    } else if (method.sliding == SlidingCheck::kGlobalSafety) {
      bearingSlidingReportSafetyLine(kTextSlidingSafety, 20, bearingSlidingReportRec(3).S2, 56, 60, failedFlag);
    } else {
      bearingSlidingReportSafetyLine(kTextSlidingSafetyFirst, 30, bearingSlidingReportRec(3).S2, 56, 60, failedFlag);
      bearingSlidingReportSafetyLine(kTextSlidingSafetySecond, 30, bearingSlidingReportRec(3).S4, 56, 60, failedFlag);
    }
    writeEmptyParagraph();
    caseIndex = 1;
  }
}

// Eccentricity class as an integer (1 to 3).
int eccentricityClass(const BearingCaseRecord& r) { return static_cast<int>(r.eccentricityClass); }

// "e (m)" with the eccentricity and its class text (earth side for a
// negative eccentricity). A class beyond the limit is failed on either side.
void eccentricityLine(const BearingCaseRecord& r, bool failed, int extraWidth) {
  const int k = eccentricityClass(r) + (r.eccentricity < 0.0f ? 3 : 0);
  startWithRecord(kTextEccentricity);
  putF(7, 6, 3, r.eccentricity);
  const int n = putRecord(20, kTextEccentricity + k);
  if (failed) markFailed(21 + n);
  emit(21 + n + extraWidth);
}

// ownEccentricityLines: the eccentricity in F6.3 at 32 and its class text from 40.
void nineClassLine(int text, const BearingCaseRecord& r, bool failed) {
  startWithRecord(text);
  putF(32, 6, 3, r.eccentricity);
  putChar(38, ',');
  const int n = putRecord(40, kTextNinePermanentClass + eccentricityClass(r));
  if (failed) markFailed(40 + n);
  emit(40 + n);
}

// ownEccentricityLines, design situation 3: the note on a utilisation above 1 with a
// positive eccentricity.
void situationThreeNote() {
  const int n = startWithRecord(kTextSituationThreeOverused);
  markFailed(n + 1);
  emit(n + 1);
}

// Design situation 3 replaces the kern limits by the bearing utilisation.
bool situationThreeExceeded(const BearingCaseRecord& r) {
  return CalcOptions.designSituation == 3 && nineUtilisationExceeded(bearingResultValue(r, CalcOptions.bearingMethod));
}

// The kern limits hold on both sides of the base, whatever the sign of the
// eccentricity: all loads fail outside the second kern width in design
// situations 1 and 2; the permanent loads outside the first in situation 1
// and outside the second in situation 2; a single combination outside the
// first in situations 1 and 2 (nineKernClassFails). The results page and the
// summary test the same.
void writeMethodNineLines() {
  const int s = CalcOptions.designSituation;
  const BearingCaseRecord& r1 = bearingSlidingReportRec(1);
  const BearingCaseRecord& r3 = bearingSlidingReportRec(3);
  const int k1 = eccentricityClass(r1), k3 = eccentricityClass(r3);
  if (BearingCheck.combinationCount == 2) {
    nineClassLine(kTextEccentricityAllLoads, r1, s <= 2 && nineKernClassFails(NineEccentricityCase::kAllLoads, k1, s));
    if (situationThreeExceeded(r1)) situationThreeNote();
    if (r3.eccentricityClass >= 1.0f) {
      const bool classFailed = (s == 1 || s == 2) && nineKernClassFails(NineEccentricityCase::kPermanentLoads, k3, s);
      nineClassLine(kTextEccentricityPermanent, r3, classFailed);
      if (classFailed || situationThreeExceeded(r3)) situationThreeNote();
    }
  } else if (BearingCheck.combinationCount == 1) {
    nineClassLine(kTextEccentricityPermanent, r1,
                  s <= 2 && nineKernClassFails(NineEccentricityCase::kSingleCombination, k1, s));
    if (situationThreeExceeded(r1)) situationThreeNote();
  }
}

void writeOverturningPart() {
  const BearingMethodTraits& method = chosenBearingMethod();
  const BearingCaseRecord& r = bearingSlidingReportRec(1);
  if (method.designActionsOnBase) {
    // The combination that decides the eccentricity, as the summary and the
    // results line weigh it (eccentricityVerdict); a load without a variable
    // part has its one combination.
    const FoundationLoadRecord& F = FoundationLoad;
    const float variable = std::sqrt(F.variableH * F.variableH + F.variableV * F.variableV);
    const int combination = eccentricityVerdict().deciding.withoutVariable ? 2 : 1;
    writeRecordLine(variable > 0.001f ? kTextGoverningVariableBase + combination
                                      : kTextGoverningPermanentBase + r.eccentricityCombination);
    writeEmptyParagraph();
  }
  if (method.eccentricityClasses) eccentricityLine(r, eccentricityOutsideLimit(1), 4);
  if (method.ownEccentricityLines) writeMethodNineLines();
  writeEmptyParagraph();

  if (method.basePlaneChecks) {
    if (!(r.finalCharY > FoundationBase.leftY)) {
      writeRecordLine(kTextResultantInsideEdge);
      writeRecordLine(kTextMomentCheckFirst);
      writeRecordLine(kTextMomentCheckSecond);
    } else {
      braceValueLine(kTextOverturningMoment, 35, r.M5, 44);
      braceValueLine(kTextStabilisingMoment, 35, r.M6, 44);
      startWithRecord(kTextUtilisation);
      putF(35, 10, 2, r.M4);
      if (utilisationFails(r.M4)) markFailed(46);
      emit(50);
    }
    writeEmptyParagraph();
  }

  if (RunIndices.variantFlag <= 1 && bearingSlidingReportHoldsCase(3) && !method.ownEccentricityLines) {
    writeCaption(kTextWithoutVariableLoads);
    eccentricityLine(bearingSlidingReportRec(3), eccentricityOutsideLimit(3), 0);
    writeEmptyParagraph();
  }
}

}  // namespace

void writeSlidingOverturningReport(const int& slidingSwitch, const int& overturningSwitch, int& caseIndex,
                                   const char& slidingLetter, const char& overturningLetter, int& failedFlag) {
  caseIndex = 1;
  if (slidingSwitch == 1) {
    RegistryFolders.pendingValueKind = slidingLetter;
    writeSectionHeading(kTextSlidingSection, 1);
    writeSlidingPart(caseIndex, failedFlag);
  }
  if (overturningSwitch == 1) {
    RegistryFolders.pendingValueKind = overturningLetter;
    writeSectionHeading(kTextOverturningSection, 1);
    writeOverturningPart();
  }
  caseIndex = 1;
}
