// The calculation parameters of the input listing: the full section of the
// input chapter and the compact page of the graphics pages.
#include <algorithm>
#include <string>

#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "report/bearing_report.h"
#include "report/input_listing.h"
#include "report/listing_line.h"
#include "report/report_writer.h"

namespace {

using namespace listing;

// Used length of a long line on the summary page.
constexpr int kSummaryLineLength = 66;

bool checkOn(int word) { return word == kYes; }

// Earth resistance "keiner" is 1; above it the factor is listed.
void writeEarthResistanceLines() {
  writeRecordPair(1552, 1552 + CalcOptions.earthResistance);
  if (CalcOptions.earthResistance > 1) writeRecordWithF(1560, 35, 6, 2, CalcParameters.earthResistanceFactor, 40);
  if (checkOn(CalcOptions.slidingCheckOn) && chosenBearingMethod().passiveReductionInSliding) {
    // The field alone: a label longer than its column stays visible after it.
    clearLine();
    putRecord(1, 1569);
    putFieldF(35, 6, 2, CalcParameters.passiveReductionFactor);
    emit(58);
  }
}

void writeMinimumEarthPressureLine() {
  writeRecordAlone(CalcParameters.minimumEarthPressureOn == kYes ? 1550 : 1551);
}

void writeVariableLoadsBlock(bool withNote) {
  writeSubsectionHeading(1578);
  const int answer = CalcOptions.variableLoadsOn == kYes ? 1580 : 1581;
  writeRecordPair(1579, answer);
  if (withNote && CalcOptions.variableLoadsOn == kYes) writeRecordAlone(1582);
  writeEmptyParagraph();
}

// The method and class lines of the slope check; methodTwoText is the title
// of method 2.
void writeSlopeMethodLines(int methodTwoText) {
  const SlopeMethodTraits& method = chosenSlopeMethod();
  if (method.loadCaseList) {
    writeRecordAlone(methodTwoText);
    writeRecordPair(3201, 3201 + CalcOptions.slopeLoadCase);
  } else if (method.designSituationList) {
    writeRecordPair(3215, 3681);
    if (method.consequenceClass) writeRecordAlone(4027 + CalcOptions.consequenceClass);
    writeRecordAlone(method.situationNamesRecord + CalcOptions.slopeDesignSituation);
  }
}

void writeSlopeFactorLines() {
  const PartialFactorsRecord& P = PartialFactors;
  const struct {
    int text;
    float value;
  } lines[] = {{3219, P.slopePermanentFactor}, {3220, P.slopeVariableFactor}, {8046, P.slopeWaterFactor},
               {3221, P.slopeFrictionFactor},  {3222, P.slopeCohesionFactor}, {3223, P.slopeInternalForceFactor},
               {3224, P.slopeAnchorFactor}};
  for (const auto& l : lines) {
    clearLine();
    // The water label is cut to 15 characters, so its value stands with the others.
    putText(1, recordText(l.text).substr(0, l.text == 8046 ? 15 : std::string::npos));
    putF(30, 5, 2, l.value);
    emit(35);
  }
  writeEmptyParagraph();
}

void writeCentreGridLines() {
  const CalcParametersRecord& C = CalcParameters;
  writeRecordAlone(4020);
  clearLine();
  putRecord(4, 4021);
  putF(38, 8, 2, C.gridCornerX[1]);
  putF(51, 8, 2, C.gridCornerY[1]);
  emit(58);
  clearLine();
  putRecord(4, 4022);
  putF(38, 8, 2, C.gridCornerX[3]);
  putF(51, 8, 2, C.gridCornerY[3]);
  emit(58);
  clearLine();
  putRecord(4, 4023);
  putI(43, 3, C.gridDivisionsX);
  emit(46);
  clearLine();
  putRecord(4, 4024);
  putI(43, 3, C.gridDivisionsY);
  emit(46);
  writeEmptyParagraph();
}

void writeSlopeBlock() {
  const CalcParametersRecord& C = CalcParameters;
  writeSubsectionHeading(4001);
  writeRecordPair(4032, 4032 + C.slopeMethod);
  writeEmptyParagraph();
  // Method 2 is named in full: its title alone would end in "nach".
  writeSlopeMethodLines(3205);
  if (chosenSlopeMethod().partialFactors) writeSlopeFactorLines();
  writeRecordWithF(1546, 25, 6, 2, C.verticalSliceWidth, 30);
  writeRecordPair(4005, 4005 + C.endWedges, 3);
  writeRecordPair(4016, 4016 + CalcOptions.centreDefinition);
  if (CalcOptions.centreDefinition == kSlipCentresGrid) writeCentreGridLines();
  if (CalcOptions.centreDefinition == kSlipCentresSearch) {
    writeRecordWithF(4025, 25, 6, 2, C.centreSpacing, 30);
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
  writeCaption(1576);
  if (method.codeNoteRecord != 0) writeRecordAlone(method.codeNoteRecord);
  if (method.baseFrictionEntry) {
    clearLine();
    const std::string label = recordText(1516) + " ";
    putText(1, label);
    putF(static_cast<int>(label.size()) + 1, 6, 2, WallModel.baseFrictionAngle);
    emit(40);
  }
  std::string line = recordText(1008) + " ";
  // Without a method the sentence's head stands at the name's place.
  const int methodText = method.number != 0 ? method.methodNameRecord : 1008 + CalcOptions.bearingMethod;
  appendWrapped(line, recordText(methodText));
  appendWrapped(line, recordText(1020));
  writeBodyLine(line.c_str(), static_cast<int>(line.size()));
  if (method.nationalPartialCode) {
    if (method.factorsOnActions) writeRecordAlone(3200);
    const std::string caseText = recordText(3201 + situation).substr(0, 60);
    clearLine();
    putRecord(1, 3201);
    putI(17, 3, situation);
    putText(21, caseText);
    emit(20 + static_cast<int>(caseText.size()));
  }
  if (method.eurocode7) {
    writeRecordPair(1021, 3680);
    writeRecordPair(1026, method.situationListRecord + situation);
  }
}

}  // namespace

void writeCalculationParametersSection() {
  if (OutputOptions.reportSwitch[9] != kPrint) return;
  const CalcParametersRecord& C = CalcParameters;
  writeSectionHeading(1544, 1);
  if (CalcOptions.switch10 == kYes) {
    writeSubsectionHeading(1545);
    writeRecordPair(2063, 6521 + CalcOptions.earthPressureStandard);
    writeRecordWithF(1546, 35, 6, 2, C.earthPressureStripWidth, 40);
    writeRecordWithF(1547, 35, 6, 2, C.failurePlaneFactor, 40);
    writeRecordWithF(1548, 35, 6, 2, C.activeShare, 40);
    writeRecordWithF(1549, 35, 6, 2, C.atRestShare, 40);
    writeMinimumEarthPressureLine();
    writeEarthResistanceLines();
    writeEmptyParagraph();
  }
  if (checkOn(CalcOptions.bearingCheckOn) || checkOn(CalcOptions.slidingCheckOn)) {
    writeSubsectionHeading(1576);
    writeBearingInputReport(1);
  }
  if (checkOn(CalcOptions.slopeCheckOn)) writeSlopeBlock();
  if (checkOn(CalcOptions.settlementCheckOn)) {
    writeSubsectionHeading(5001);
    writeRecordWithF(1546, 25, 6, 2, C.horizontalSliceWidth, 30);
    writeEmptyParagraph();
  }
  writeVariableLoadsBlock(true);
}

void writeParameterSummaryPage() {
  const CalcParametersRecord& C = CalcParameters;
  writeSectionHeading(-3190, 0);
  writeCaption(1545);
  writeRecordAlone(1673 + CalcOptions.earthPressureStandard);
  // Two values a line, built from left to right: each value blanks the line
  // after its field, the next label follows.
  clearLine();
  putRecord(1, 1546);
  putF(19, 6, 2, C.earthPressureStripWidth);
  putRecord(30, 1547);
  putF(61, 6, 2, C.failurePlaneFactor);
  emit(kSummaryLineLength);
  clearLine();
  putRecord(1, 1548);
  putF(27, 6, 2, C.activeShare);
  putRecord(36, 1549);
  putF(61, 6, 2, C.atRestShare);
  emit(kSummaryLineLength);
  writeMinimumEarthPressureLine();
  writeEarthResistanceLines();
  if (checkOn(CalcOptions.bearingCheckOn) || checkOn(CalcOptions.slidingCheckOn)) writeSummaryBearingLines();
  if (checkOn(CalcOptions.slopeCheckOn)) {
    writeCaption(4001);
    writeRecordPair(4032, 4032 + C.slopeMethod);
    writeSlopeMethodLines(3205);
  }
  writeVariableLoadsBlock(false);
}
