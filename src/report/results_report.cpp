// The results report driver: which result chapters exist, the order of the
// sections, the bearing sections of the whole wall with their value-kind
// letters ("k" characteristic, "d" design values, blank where the method
// gives neither) and the progress of the calculation page.
#include "report/results_report.h"

#include "kit/gui/controls.h"
#include "kit/gui/widgets.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "report/bearing_report.h"
#include "report/finish_report.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "report/results_report_line.h"
#include "slope/records/slope_results.h"
#include "wall/records/run_indices.h"
#include "wall/resultants.h"

namespace {

using resultsline::on;
using resultsline::out;

constexpr int kBearingIterationsQuiet = 1;

void progress(int value) {
  const int bar = PageWidgetIds.progressBar;
  if (bar == 0) return;
  gui::setProgressValue(bar, value);
  gui::drawWidget(bar);
}

// The letter that setValueKindSuffix gives, blanked when `blank`; nothing
// stays pending for the next heading.
char kind(char letter, bool blank) {
  char cell = ' ';
  setValueKindSuffix(letter, cell);
  RegistryFolders.pendingValueKind = ' ';
  return blank ? ' ' : cell;
}

// The checks of the base that a resultant beyond the base left out (message
// 3522): each at its place, under its heading, with the line that says so
// where its section would stand. Base sliding, which needs the base's forces
// only, stands computed under 3522 (its failed lines marked in caseFlag).
void writeLeftOutWallBearingSections(int& governingCase, int& caseFlag) {
  const CalcOptionsRecord& C = CalcOptions;
  if (baseCheckLeftOut(C.bearingCheckOn) &&
      (on(kSwitchBearingFactors) || on(kSwitchStability) || on(kSwitchFailureBodyFigure)))
    resultsline::writeLeftOutBaseCheck(kTextBearingSection, false);
  if (!on(kSwitchStability)) return;
  if (baseSlidingLeftOut(C.slidingCheckOn)) resultsline::writeLeftOutBaseCheck(kTextSlidingSection, false);
  if (baseSlidingComputed(C.slidingCheckOn))
    writeSlidingOverturningReport(out(kSwitchStability), kOmit, governingCase,
                                  kind('k', chosenBearingMethod().partialFactors), kind('k', false), caseFlag);
  if (baseCheckLeftOut(C.overturningCheckOn)) resultsline::writeLeftOutBaseCheck(kTextOverturningSection, false);
}

void writeComputedWallBearingSections(int& governingCase, int& caseFlag);

// The bearing sections of the whole wall. Returns with the variant flag set
// for the sections after it.
void writeWallBearingSections(int& governingCase, int& caseFlag) {
  if (foundationChecksTurnedOff()) {
    writeLeftOutWallBearingSections(governingCase, caseFlag);
    return;
  }
  // A bearing check left out alone (no failure body): its line, then the
  // sections as with the bearing check switched off, sliding and the
  // eccentricity among them.
  const int bearingSwitch = CalcOptions.bearingCheckOn;
  if (bearingCheckLeftOut()) {
    if (on(kSwitchBearingFactors) || on(kSwitchStability) || on(kSwitchFailureBodyFigure))
      resultsline::writeLeftOutBaseCheck(kTextBearingSection, false);
    CalcOptions.bearingCheckOn = kNo;
  }
  writeComputedWallBearingSections(governingCase, caseFlag);
  CalcOptions.bearingCheckOn = bearingSwitch;
}

// The bearing sections of the whole wall as the switches say.
void writeComputedWallBearingSections(int& governingCase, int& caseFlag) {
  const CalcOptionsRecord& C = CalcOptions;
  const BearingMethodTraits& method = chosenBearingMethod();
  const bool bearing = C.bearingCheckOn == kYes;
  const bool anyCheck = bearing || C.slidingCheckOn == kYes || C.overturningCheckOn == kYes;
  if (bearing && (on(kSwitchBearingFactors) || on(kSwitchStability) || on(kSwitchFailureBodyFigure)))
    writeSectionHeading(kTextBearingSection, 1);
  if (anyCheck) writeBearingResultReport(out(kSwitchStability), kind('k', method.factorsOnActions), governingCase);
  if (bearing)
    writeBearingMethodReport(out(kSwitchBearingFactors), governingCase, kind('k', method.designValuesBraced));
  if (bearing) {
    const char textKind = kind('k', method.designValuesBraced);
    const char pictureKind = kind('k', method.partialFactors);
    const char resultKind = kind(method.partialFactors ? 'd' : 'k', false);
    const int savedSwitch = CalcOptions.switch5;
    CalcOptions.switch5 = kBearingIterationsQuiet;
    const bool fullPage = OutputOptions.figureFullSize[kFigureFailureBodies] == 1;
    const int savedScale = UiState.printScale;
    if (fullPage) UiState.printScale = OutputOptions.figureScale[kFigureFailureBodies];
    writeBearingPicturePages(out(kSwitchStability), governingCase, textKind, pictureKind, out(kSwitchFailureBodyFigure),
                             out(kSwitchColourFigures), fullPage ? 1 : 2, fullPage ? 1 : 0, resultKind, caseFlag);
    UiState.printScale = savedScale;
    CalcOptions.switch5 = savedSwitch;
  }
  const int slidingSwitch = C.slidingCheckOn == kNo ? kOmit : out(kSwitchStability);
  const int overturningSwitch = C.overturningCheckOn == kNo ? kOmit : out(kSwitchStability);
  if (C.slidingCheckOn == kYes || C.overturningCheckOn == kYes)
    writeSlidingOverturningReport(slidingSwitch, overturningSwitch, governingCase, kind('k', method.partialFactors),
                                  kind('k', false), caseFlag);
}

}  // namespace

bool resultChaptersWanted() {
  for (int k : {kSwitchAreaWeight,          kSwitchStripPressure,          kSwitchResultantPressure,
                kSwitchWaterPressure,       kSwitchBaseResultant,          kSwitchBasePressure,
                kSwitchBearingFactors,      kSwitchStability,              kSwitchSliceValues,
                kSwitchSettlement,          kSwitchPressureFigure,         kSwitchWaterFigure,
                kSwitchBaseResultantFigure, kSwitchBasePressureFigure,     kSwitchFailureBodyFigure,
                kSwitchSlipCircleFigure,    kSwitchWallFigure,             kSwitchJointAreaWeight,
                kSwitchJointStripPressure,  kSwitchJointResultantPressure, kSwitchJointWaterPressure,
                kSwitchJointResultant,      kSwitchJointStability,         kSwitchJointSliceValues,
                kSwitchJointPressureFigure, kSwitchJointWaterFigure,       kSwitchJointResultantFigure,
                kSwitchJointSlipCircleFigure, kSwitchUpperJointStability})
    if (on(k)) return true;
  return out(kSwitchSlipCircleList) < kCircleListNone || out(kSwitchJointSlipCircleList) < kCircleListNone;
}

void writeResultsReport(const int& viewerText) {
  int resultsWritten = resultChaptersWanted() ? 1 : 0;
  const bool noiseWall = WallModel.wallType == kWallTypeNoise;
  const int savedVariant = RunIndices.variantFlag;
  bool variantChanged = false;
  if (resultsWritten == 1) {
    writePageBreak();
    writeChapterHeading(kTextWallChapter);
    writeSituationHeaderSection(1);
    writeJointResultsSection(1);
    progress(55);
    writeSituationResultsSection(1);
    progress(60);
    writeFoundationJointSection(1);
    progress(65);
    writeBasePressureSection();
    progress(70);

    int governingCase = 0, caseFlag = 0;
    RunIndices.variantFlag = noiseWall ? 2 : CalcOptions.variableLoadsOn;
    variantChanged = true;
    writeWallBearingSections(governingCase, caseFlag);

    progress(75);
    writeSlipCircleSection(1);
    progress(80);
    writeMinimumSlipCircleSection(1);
    writeSettlementSection();

    writeEmptyParagraph();
    writeEmptyParagraph();
    writeChapterHeading(kTextFoundationJointChapter);
    writeSituationHeaderSection(2);
    writeJointResultsSection(2);
    progress(85);
    writeSituationResultsSection(2);
    progress(90);
    writeFoundationJointSection(2);
    progress(95);
    writeBearingCapacitySection(2);
    if (!noiseWall) {
      writeSlipCircleSection(2);
      writeMinimumSlipCircleSection(2);
    } else if (jointCirclesLeftOut()) {
      // A noise barrier's section says why its joints have no circles.
      writeSlipCircleSection(2);
    }
    // The joint between the element rows has only its sliding and
    // overturning: no chapter without them.
    if (jointChecksWritten(3)) {
      writeEmptyParagraph();
      writeEmptyParagraph();
      writeChapterHeading(kTextRowJointChapter);
      writeEmptyParagraph();
    }
    writeBearingCapacitySection(3);
    progress(100);
  }
  if (on(kSwitchResultsSummary)) writeAppendix(resultsWritten);
  loadReportIntoViewer(viewerText);
  if (noiseWall && variantChanged) RunIndices.variantFlag = savedVariant;
}

void writeAppendix(int& resultsWritten) {
  if (resultsWritten == 1) writePageBreak();
  writeChapterHeading(kTextResultsSummaryChapter);
  writeSectionHeading(kTextWallSummary, 1);
  writeAppendixJointTable(1);
  writeAppendixFigure();
  writeAppendixFoundationJointSection(1);
  writeAppendixFailureBodyFigure(1);
  writeAppendixBearingCapacityDetails();
  writeAppendixSettlementDetails();
  writeSectionHeading(kTextFoundationJointSummary, 1);
  writeAppendixJointTable(2);
  writeAppendixFoundationJointSection(2);
  writeAppendixBearingCapacitySection(2);
  if (WallModel.wallType != kWallTypeNoise) writeAppendixFailureBodyFigure(2);
  if (appendixJointChecksWritten()) writeSectionHeading(kTextRowJointSummary, 1);
  writeAppendixBearingCapacitySection(3);
}
