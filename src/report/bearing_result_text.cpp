// What the governing bearing case gave, as report text, and the pages with
// the picture of its failure body: the averaged soil, the forces on an
// inclined base, the resistance, and either the utilisation E / R
// (partialFactors, failed above 1) or the global safety (globalSafety, failed
// below 1).
#include <cmath>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_legend.h"
#include "bearing/records/bearing_records.h"
#include "draw/drawing_steps.h"
#include "model/geometry/angle_units.h"
#include "model/methods/bearing_methods.h"
#include "model/records/geometry_constants.h"
#include "model/records/records.h"
#include "report/bearing_report.h"
#include "report/bearing_report_line.h"
#include "report/report_pictures.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "verdicts/check_verdicts.h"
#include "wall/records/run_indices.h"

namespace {

using namespace bearingline;

const BearingCaseRecord& bearingResultTextRec(int k) { return BearingCases.record[k]; }

bool holdsCase(int k) { return bearingResultTextRec(k).combinationCount > 0; }

bool variablePartPresent() {
  const FoundationLoadRecord& F = FoundationLoad;
  return F.variableH * F.variableH + F.variableV * F.variableV > 0.0f;
}

// The action compared with the resistance: the design resultant, or its
// normal force.
float action(const BearingCaseRecord& r, const BearingMethodTraits& method) {
  return method.utilisationOfResultant ? std::sqrt(r.finalDesignT * r.finalDesignT + r.finalDesignN * r.finalDesignN)
                                       : r.finalDesignN;
}

void keepResistances(const BearingCaseRecord& r) {
  BearingCheck.resistance = r.resistance;
  BearingCheck.designResistance = r.designResistance;
}

// Value at 35 in F10.2, width 44, a brace at 34 when asked.
void valueLine(int text, float value, bool brace) {
  startWithRecord(text);
  putF(35, 10, 2, value);
  if (brace) putChar(34, '{');
  emit(44);
}

// A utilisation at 40 in F5.2 (wider to the left when it does not fit),
// failed above 1.
void utilisationLine(int text, float value, int& failedFlag) {
  startWithRecord(text);
  putRatio(40, value);
  if (utilisationFails(value)) markFailed(45, failedFlag);
  emit(45);
}

// A safety at 35 in F10.2, failed below 1.
void safetyLine(int text, float value, int& failedFlag) {
  startWithRecord(text);
  putF(35, 10, 2, value);
  if (safetyFails(value)) markFailed(45, failedFlag);
  emit(45);
}

void writeSoilBlock(const BearingCaseRecord& r, const BearingMethodTraits& method) {
  startWithRecord(kTextAveragedUnitWeight);
  putF(15, 5, 2, r.gamma);
  if (!method.designValuesBraced) {
    putRecord(24, kTextAveragedCohesion);
    putF(34, 7, 2, r.c);
    putRecord(46, kTextAveragedPhi);
  } else {
    // Design values of c and phi.
    putRecord(22, kTextDesignCohesion);
    putChar(33, '{');
    putF(34, 7, 2, r.c);
    putChar(41, '}');
    putRecord(44, kTextDesignPhi);
    putChar(56, '{');
  }
  putF(57, 5, 2, std::fabs(radiansToDegrees(r.phi)));
  emit(61);
  writeEmptyParagraph();
}

void writeInclinedBaseBlock(const BearingCaseRecord& r, const BearingMethodTraits& method, char letterB) {
  writeSubsectionHeading(kTextInclinedBaseHeading);
  int n = startWithRecord(kTextInclinedBase);
  if (letterB != ' ' && letterB != '\0') {
    putChar(n + 2, '(');
    putChar(n + 3, method.factorsOnActions ? 'd' : 'k');
    putChar(n + 4, ')');
    n += 4;
  }
  emit(n);
  const float forces[] = {r.finalDesignT, r.finalDesignN};
  const int texts[] = {kTextTangentialForce, kTextNormalForce};
  for (int i = 0; i < 2; ++i) {
    startWithRecord(texts[i]);
    putF(46, 10, 2, forces[i]);
    if (method.factorsOnActions) putChar(44, '{');
    emit(55);
  }
  writeEmptyParagraph();
}

void writeResistanceBlock(const BearingCaseRecord& r, const BearingMethodTraits& method, int& failedFlag) {
  const bool m4 = method.designValuesBraced;
  valueLine(m4 ? kTextDesignBearingPressure : kTextBearingPressure, r.sigma, m4);
  keepResistances(r);
  valueLine(m4 ? kTextBearingResistance : kTextCharacteristicResistance, r.resistance, m4);
  if (method.factorsOnActions) valueLine(kTextBearingResistance, r.designResistance, true);
  // The second failure body (the ground in front at its true height) where
  // it is less safe than the printed case: a result of the check as any
  // other, weighed by the results line and the summary too.
  const bool secondBody = secondBodyShown();
  if (method.partialFactors) {
    const float V = action(r, method);
    valueLine(kTextBearingAction, V, true);
    writeEmptyParagraph();
    utilisationLine(kTextBearingUtilisation, V / (m4 ? r.resistance : r.designResistance), failedFlag);
    if (secondBody) utilisationLine(kTextSecondBodyUtilisation, secondBodyValue(), failedFlag);
  }
  writeEmptyParagraph();
  valueLine(kTextFailureBodyLength, r.exitLength, false);
  valueLine(kTextFailureBodyDepth, r.bodyDepth, false);
  writeEmptyParagraph();
  if (!method.partialFactors) {
    safetyLine(kTextBearingSafety, r.bearingValue, failedFlag);
    if (secondBody) safetyLine(kTextSecondBodySafety, secondBodyValue(), failedFlag);
    writeEmptyParagraph();
  }
}

// factorsOnActions: the utilisation of the combination without the variable
// loads, formed as that of the case with them (bearingResultValue: the
// design action over the design resistance), so that it is the value of the
// task whose variable loads are deleted.
void writePermanentUtilisation(int& failedFlag) {
  const BearingCaseRecord& r3 = bearingResultTextRec(3);
  keepResistances(r3);
  writeCaption(kTextWithoutVariableLoads);
  utilisationLine(kTextBearingUtilisation, bearingResultValue(r3, CalcOptions.bearingMethod), failedFlag);
  writeEmptyParagraph();
}

// Without factorsOnActions, run with the variable loads: the case without
// them.
void writePermanentCase(const BearingMethodTraits& method, int& failedFlag) {
  const BearingCaseRecord& r3 = bearingResultTextRec(3);
  const bool m4 = method.designValuesBraced;
  writeCaption(kTextWithoutVariableLoads);
  valueLine(m4 ? kTextDesignBearingPressure : kTextBearingPressure, r3.sigma, m4);
  keepResistances(r3);
  valueLine(m4 ? kTextBearingResistance : kTextCharacteristicResistance, r3.resistance, m4);
  if (m4) {
    const float V = action(r3, method);
    valueLine(kTextBearingAction, V, true);
    writeEmptyParagraph();
    utilisationLine(kTextBearingUtilisation, V / r3.designResistance, failedFlag);
  }
  writeEmptyParagraph();
  if (!method.partialFactors) {
    safetyLine(kTextBearingSafety, r3.bearingValue, failedFlag);
    writeEmptyParagraph();
  }
}

// One copy of the failure-body picture: drawn into the picture file of
// `kind` and embedded into its stream.
void drawPictureCopy(int caseIndex, int kind) {
  openFigureWmf(kFigureHeightCode, kind);
  drawBearingReportPicture(caseIndex);
  finishDrawingStep(0, 0);
}

}  // namespace

void writeBearingResultText(const int& caseIndex, const char& letterA, const char& letterB, int& failedFlag) {
  failedFlag = 0;
  if (caseIndex < 1 || caseIndex > kBearingCaseCount) return;
  const BearingCaseRecord& r = bearingResultTextRec(caseIndex);
  const BearingMethodTraits& method = chosenBearingMethod();

  RegistryFolders.pendingValueKind = letterA;
  writeSubsectionHeading(kTextSoilHeading);
  writeSoilBlock(r, method);
  if (r.alpha > 0.0f) writeInclinedBaseBlock(r, method, letterB);

  RegistryFolders.pendingValueKind = letterB;
  writeSubsectionHeading(kTextResistanceHeading);
  writeResistanceBlock(r, method, failedFlag);

  if (method.factorsOnActions && variablePartPresent() && holdsCase(3)) writePermanentUtilisation(failedFlag);
  if (RunIndices.variantFlag == 1 && !method.factorsOnActions && holdsCase(3)) writePermanentCase(method, failedFlag);
}

void writeBearingPicturePages(const int& resultTextFlag, const int& caseIndex, const char& letterA,
                              const char& letterB, const int& pictureFlag, const int& colourOption,
                              const int& fullPageFlag, const int& landscapeFlag, const char& pictureLetter,
                              int& failedFlag) {
  if (resultTextFlag == 1) writeBearingResultText(caseIndex, letterA, letterB, failedFlag);
  if (pictureFlag != 1) return;

  RegistryFolders.pendingValueKind = pictureLetter;
  writeSubsectionHeading(kTextFailureBodyHeading);
  const int savedLayout = UiState.printLayout;
  UiState.printLayout = 1;

  UiState.smallPicture = 1;
  ProgramControl.unitTable.colourOutput = 1;
  drawPictureCopy(caseIndex, kSmallPicture);
  embedPictureInReport(0, kSmallPicture);

  UiState.smallPicture = 0;
  ProgramControl.unitTable.colourOutput = colourOption;
  if (fullPageFlag == 1) {
    UiState.fullPage = 1;
    UiState.landscape = landscapeFlag;
  }
  drawPictureCopy(caseIndex, kLargePicture);
  UiState.landscape = 0;
  embedPictureInReport(0, kLargePicture);
  UiState.fullPage = 0;
  ProgramControl.unitTable.colourOutput = 1;
  UiState.printLayout = savedLayout;
  writeEmptyParagraph();
  writeEmptyParagraph();
}
