// The calculation parameters of the input listing: the full section of the
// input chapter and the compact page of the graphics pages.
#include <algorithm>
#include <string>

#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "report/bearing_report.h"
#include "report/input_check.h"
#include "report/input_listing.h"
#include "report/listing_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"

namespace {

// The text naming the task's slope method after the heading
// kTextSlopeMethodBase (the method row's); without a method the heading
// stands in its place.
int slopeMethodNameRecord() {
  const SlopeMethodTraits& method = chosenSlopeMethod();
  return method.number != 0 ? method.methodNameRecord : kTextSlopeMethodBase;
}

using namespace listing;

// Used length of a long line on the summary page.
constexpr int kSummaryLineLength = 66;

bool checkOn(int word) { return word == kYes; }

// Earth resistance "keiner" is 1; above it the factor is listed.
void writeEarthResistanceLines() {
  writeRecordPair(kTextEarthResistanceBase, kTextEarthResistanceBase + CalcOptions.earthResistance);
  if (CalcOptions.earthResistance > 1)
    writeRecordWithF(kTextEarthResistanceFactor, 35, 6, 2, CalcParameters.earthResistanceFactor, 40);
  if (checkOn(CalcOptions.slidingCheckOn) && chosenBearingMethod().passiveReductionInSliding) {
    // The field alone: a label longer than its column stays visible after it.
    clearLine();
    putRecord(1, kTextEarthResistanceReduction);
    putFieldF(35, 6, 2, CalcParameters.passiveReductionFactor);
    emit(58);
  }
}

void writeMinimumEarthPressureLine() {
  writeRecordAlone(CalcParameters.minimumEarthPressureOn == kYes ? kTextMinimumPressureOn : kTextMinimumPressureOff);
}

// The switch of the variable loads; with the note, what it does: switched
// on, every check is made with and without them; switched off in a task
// that has them, only slope stability and settlement leave them out (the
// wall, joint and foundation checks keep them).
void writeVariableLoadsBlock(bool withNote) {
  writeSubsectionHeading(kTextVariableLoadsHeading);
  const int answer = CalcOptions.variableLoadsOn == kYes ? kTextYes : kTextNo;
  writeRecordPair(kTextVariableLoadsChoice, answer);
  if (withNote && CalcOptions.variableLoadsOn == kYes) writeRecordAlone(kTextWithAndWithoutVariable);
  if (withNote && CalcOptions.variableLoadsOn != kYes && taskHasVariableLoads()) writeRecordAlone(kTextVariableLeftOut);
  writeEmptyParagraph();
}

// The method and class lines of the slope check; methodTwoText is the title
// of method 2.
void writeSlopeMethodLines(int methodTwoText) {
  const SlopeMethodTraits& method = chosenSlopeMethod();
  if (method.loadCaseList) {
    writeRecordAlone(methodTwoText);
    writeRecordPair(kTextLoadCaseBase, kTextLoadCaseBase + CalcOptions.slopeLoadCase);
  } else if (method.designSituationList) {
    writeRecordPair(kTextSlopeAfter, kTextSlopeEc7Partial);
    if (method.consequenceClass) writeRecordAlone(kTextConsequenceClassBase + CalcOptions.consequenceClass);
    writeRecordAlone(method.situationNamesRecord + CalcOptions.slopeDesignSituation);
  }
}

void writeSlopeFactorLines() {
  const PartialFactorsRecord& P = PartialFactors;
  const struct {
    int text;
    float value;
  } lines[] = {{kTextSlopePermanentActions, P.slopePermanentFactor},
               {kTextSlopeVariableActions, P.slopeVariableFactor},
               {kTextWaterFactor, P.slopeWaterFactor},
               {kTextSlopeFrictionResistance, P.slopeFrictionFactor},
               {kTextSlopeCohesionResistance, P.slopeCohesionFactor},
               {kTextSlopeInternalForceResistance, P.slopeInternalForceFactor},
               {kTextSlopeAnchorResistance, P.slopeAnchorFactor}};
  for (const auto& l : lines) {
    clearLine();
    // The water label is cut to 15 characters, so its value stands with the others.
    putText(1, recordText(l.text).substr(0, l.text == kTextWaterFactor ? 15 : std::string::npos));
    putF(30, 5, 2, l.value);
    emit(35);
  }
  writeEmptyParagraph();
}

void writeCentreGridLines() {
  const CalcParametersRecord& C = CalcParameters;
  writeRecordAlone(kTextCentreGrid);
  clearLine();
  putRecord(4, kTextGridLowerLeft);
  putF(38, 8, 2, C.gridCornerX[1]);
  putF(51, 8, 2, C.gridCornerY[1]);
  emit(58);
  clearLine();
  putRecord(4, kTextGridUpperRight);
  putF(38, 8, 2, C.gridCornerX[3]);
  putF(51, 8, 2, C.gridCornerY[3]);
  emit(58);
  clearLine();
  putRecord(4, kTextGridDivisionsX);
  putI(43, 3, C.gridDivisionsX);
  emit(46);
  clearLine();
  putRecord(4, kTextGridDivisionsY);
  putI(43, 3, C.gridDivisionsY);
  emit(46);
  writeEmptyParagraph();
}

void writeSlopeBlock() {
  const CalcParametersRecord& C = CalcParameters;
  writeSubsectionHeading(kTextSlopeHeading);
  writeRecordPair(kTextSlopeMethodBase, slopeMethodNameRecord());
  writeEmptyParagraph();
  // Method 2 is named in full: its title alone would end in "nach".
  writeSlopeMethodLines(kTextSlopeDin4084);
  if (chosenSlopeMethod().partialFactors) writeSlopeFactorLines();
  writeRecordWithF(kTextStripWidth, 25, 6, 2, C.verticalSliceWidth, 30);
  writeRecordPair(kTextEndWedgesBase, kTextEndWedgesBase + C.endWedges, 3);
  writeRecordPair(kTextCentresBase, kTextCentresBase + CalcOptions.centreDefinition);
  if (CalcOptions.centreDefinition == kSlipCentresGrid) writeCentreGridLines();
  if (CalcOptions.centreDefinition == kSlipCentresSearch) {
    writeRecordWithF(kTextCentreSpacing, 25, 6, 2, C.centreSpacing, 30);
    writeEmptyParagraph();
  }
}

// Appends a text to the method line, writing the line so far first when the
// text would carry it past the summary page's width.
void appendWrapped(std::string& line, const std::string& text) {
  if (!line.empty() && line.size() + text.size() > static_cast<size_t>(kSummaryLineLength)) {
    writeBodyLine(line.c_str(), static_cast<int>(line.size()));
    line.clear();
  }
  // A text that starts a new line starts at its first letter.
  line += line.empty() ? text.substr(std::min(text.find_first_not_of(' '), text.size())) : text;
}

void writeSummaryBearingLines() {
  const BearingMethodTraits& method = chosenBearingMethod();
  const int situation = CalcOptions.designSituation;
  writeCaption(kTextBearingAndSlidingHeading);
  if (method.codeNoteRecord != 0) writeRecordAlone(method.codeNoteRecord);
  if (method.baseFrictionEntry) {
    clearLine();
    const std::string label = recordText(kTextBaseFrictionAngle) + " ";
    putText(1, label);
    putF(static_cast<int>(label.size()) + 1, 6, 2, WallModel.baseFrictionAngle);
    emit(40);
  }
  std::string line = recordText(kTextBearingSentenceStart) + " ";
  // Without a method the sentence's head stands at the name's place.
  const int methodText = method.number != 0 ? method.methodNameRecord : kTextBearingSentenceStart;
  appendWrapped(line, recordText(methodText));
  appendWrapped(line, recordText(kTextBearingSentencePlane));
  writeBodyLine(line.c_str(), static_cast<int>(line.size()));
  if (method.nationalPartialCode) {
    if (method.factorsOnActions) writeRecordAlone(kTextDin1054Check);
    const std::string caseText = recordText(kTextLoadCaseBase + situation).substr(0, 60);
    clearLine();
    putRecord(1, kTextLoadCaseBase);
    putI(17, 3, situation);
    putText(21, caseText);
    emit(20 + static_cast<int>(caseText.size()));
  }
  if (method.eurocode7) {
    writeRecordPair(kTextPartialFactorsAre, kTextSlopeEc7);
    writeRecordPair(kTextPartialFactors, method.situationListRecord + situation);
  }
}

}  // namespace

void writeCalculationParametersSection() {
  if (OutputOptions.reportSwitch[kSwitchCalculationParameters] != kPrint) return;
  const CalcParametersRecord& C = CalcParameters;
  writeSectionHeading(kTextParametersSection, 1);
  if (CalcOptions.switch10 == kYes) {
    writeSubsectionHeading(kTextEarthPressureHeading);
    writeRecordPair(kTextEarthPressureAfter, kTextEarthPressureStandardShortBase + CalcOptions.earthPressureStandard);
    writeRecordWithF(kTextStripWidth, 35, 6, 2, C.earthPressureStripWidth, 40);
    writeRecordWithF(kTextFailurePlaneFactor, 35, 6, 2, C.failurePlaneFactor, 40);
    writeRecordWithF(kTextActiveShare, 35, 6, 2, C.activeShare, 40);
    writeRecordWithF(kTextAtRestShare, 35, 6, 2, C.atRestShare, 40);
    writeMinimumEarthPressureLine();
    writeEarthResistanceLines();
    writeEmptyParagraph();
  }
  if (checkOn(CalcOptions.bearingCheckOn) || checkOn(CalcOptions.slidingCheckOn)) {
    writeSubsectionHeading(kTextBearingAndSlidingHeading);
    writeBearingInputReport(1);
  }
  if (checkOn(CalcOptions.slopeCheckOn)) writeSlopeBlock();
  if (checkOn(CalcOptions.settlementCheckOn)) {
    writeSubsectionHeading(kTextSettlementHeading);
    writeRecordWithF(kTextStripWidth, 25, 6, 2, C.horizontalSliceWidth, 30);
    writeEmptyParagraph();
  }
  writeVariableLoadsBlock(true);
}

void writeParameterSummaryPage() {
  const CalcParametersRecord& C = CalcParameters;
  writeSectionHeading(-kTextParametersSummarySection, 0);
  writeCaption(kTextEarthPressureHeading);
  writeRecordAlone(kTextEarthPressureStandardBase + CalcOptions.earthPressureStandard);
  // Two values a line, built from left to right: each value blanks the line
  // after its field, the next label follows.
  clearLine();
  putRecord(1, kTextStripWidth);
  putF(19, 6, 2, C.earthPressureStripWidth);
  putRecord(30, kTextFailurePlaneFactor);
  putF(61, 6, 2, C.failurePlaneFactor);
  emit(kSummaryLineLength);
  clearLine();
  putRecord(1, kTextActiveShare);
  putF(27, 6, 2, C.activeShare);
  putRecord(36, kTextAtRestShare);
  putF(61, 6, 2, C.atRestShare);
  emit(kSummaryLineLength);
  writeMinimumEarthPressureLine();
  writeEarthResistanceLines();
  if (checkOn(CalcOptions.bearingCheckOn) || checkOn(CalcOptions.slidingCheckOn)) writeSummaryBearingLines();
  if (checkOn(CalcOptions.slopeCheckOn)) {
    writeCaption(kTextSlopeHeading);
    writeRecordPair(kTextSlopeMethodBase, slopeMethodNameRecord());
    writeSlopeMethodLines(kTextSlopeDin4084);
  }
  writeVariableLoadsBlock(false);
}
