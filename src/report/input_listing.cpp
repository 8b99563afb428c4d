#include "report/input_listing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/drawing_steps.h"
#include "kit/gui/widgets.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "report/finish_report.h"
#include "report/input_check_messages.h"
#include "report/listing_figures.h"
#include "report/report_head.h"
#include "report/report_pictures.h"
#include "report/report_streams.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "views/report_figures.h"

namespace {

int inputListingOut(int n) { return OutputOptions.reportSwitch[n]; }

// Whether the input chapter is written: any of the data switches (the
// ground-load switch alone does not open it).
bool inputChapterWanted() {
  for (int n : {kSwitchWallData, kSwitchLayerData, kSwitchGroundwaterData, kSwitchWallLoadData, kSwitchCheckData,
                kSwitchGeometryFigure})
    if (inputListingOut(n) == kPrint) return true;
  return false;
}

// The version text of the program-information dialog, or the program's own.
std::string versionText() {
  if (CallbackWidgetIds.versionEntry != 0) {
    const std::string shown = gui::enqTextSetting(CallbackWidgetIds.versionEntry);
    if (shown.size() >= 15) return shown;
  }
  return kProgramVersionText;
}

void writeInputChapter(const int& mode, const int& viewerText) {
  writeChapterHeading(kTextInputChapter);
  if (mode == kListingWithMessages) {
    // The message chapters stand between the chapter heading and its
    // sections; in the contents tree the sections stay under the input data.
    const int inputChapter = ReportHeadings.lastChapterEntry;
    finishReport(viewerText, 5, 4);
    ReportHeadings.lastChapterEntry = inputChapter;
    writeEmptyParagraph();
    writeEmptyParagraph();
  }
  if (chosenBearingMethod().partialFactors || chosenSlopeMethod().partialFactors) writeStandardNotes();
  writeTextBlock(kTextGeneralSection, TaskTexts.generalLines);
  writeWallDataSection();
  if (inputListingOut(kSwitchLayerData) == kPrint || (inputListingOut(kSwitchGroundwaterData) == kPrint && WaterLines.gwPointCount > 0))
    writeSectionHeading(kTextLayersSection, 1);
  writeLayerBoundaryTable(inputListingOut(kSwitchLayerData));
  writeSoilLayerTable(inputListingOut(kSwitchLayerData));
  writeGroundwaterLineTable(CalcOptions.groundwaterOn, inputListingOut(kSwitchGroundwaterData));
  const LoadTablesRecord& L = LoadTables;
  if ((inputListingOut(kSwitchGroundLoadData) == kPrint && (L.lineLoadCount > 0 || L.surfaceLoadCount > 0)) ||
      (inputListingOut(kSwitchWallLoadData) == kPrint && (L.wallLoadCount > 0 || L.windLoadCount > 0))) {
    char pending = ' ';
    setValueKindSuffix('k', pending);
    writeSectionHeading(kTextLoadsSection, 1);
  }
  writeLineAndSurfaceLoadTables(CalcOptions.lineLoadsOn, CalcOptions.surfaceLoadsOn, inputListingOut(kSwitchGroundLoadData));
  writeWallAndTrapezoidLoadTables(CalcOptions.wallLoadsOn, CalcOptions.windLoadsOn, inputListingOut(kSwitchWallLoadData));
  writeCalculationParametersSection();
  writeSystemPictureSection();
}

// Ends both documents with "}" and closes them; false when a write failed
// (both are closed all the same).
bool closeListingStreams() {
  const bool written = writeReportFileLine("}") && writeViewerLine("}") && finishReportStreams();
  abandonReportStreams();
  return written;
}

}  // namespace

void writeListingFigure(void (*draw)(), int figure, int emptyParagraphs) {
  UiState.smallPicture = 1;
  ProgramControl.unitTable.colourOutput = 1;
  openFigureWmf(kFigureHeightCode, kSmallPicture);
  draw();
  finishDrawingStep(0, 0);
  embedPictureInReport(0, kSmallPicture);

  ProgramControl.unitTable.colourOutput = inputListingOut(kSwitchColourFigures);
  UiState.smallPicture = 0;
  const bool large = figure >= 1 && figure <= kReportFigures && OutputOptions.figureFullSize[figure] == 1;
  UiState.fullPage = large ? 1 : 0;
  UiState.printScale = large ? OutputOptions.figureScale[figure] : 0;
  openFigureWmf(kFigureHeightCode, kLargePicture);
  draw();
  UiState.printScale = 0;
  finishDrawingStep(0, 0);
  embedPictureInReport(0, kLargePicture);
  UiState.fullPage = 0;
  ProgramControl.unitTable.colourOutput = 1;
  for (int i = 0; i < emptyParagraphs; ++i) writeEmptyParagraph();
}

void writeInputListing(const int& mode, const int& viewerText, const int& viewerTree) {
  ProgramControl.unitTable.colourOutput = inputListingOut(kSwitchColourFigures);
  if (!openReportStreams()) return;
  // The report file now holds this listing: the results follow it only
  // inside a run; otherwise no results stand in the file any more, and
  // "word" and "drucken" must not take it for a results report.
  MessageLog.resultsWritten = mode == kListingInRun ? 1 : 0;
  SoilLayers.layerName[0] = "GOK";
  setReportViewer(viewerText, viewerTree);
  if (!writeReportHead(versionText(), std::string(TaskTexts.projectName.trimmed()))) {
    abandonReportStreams();
    return;
  }
  const bool chapter = inputChapterWanted();
  if (chapter) writeInputChapter(mode, viewerText);
  // Without an input chapter the recorded messages still head the report:
  // a failed check must not look like a clean listing.
  if (!chapter && mode == kListingWithMessages) finishReport(viewerText, 5, 4);
  if (inputListingOut(kSwitchInputSummary) == kPrint) writeGraphicsPages(chapter ? 1 : 0);
  if (mode != kListingInRun && !closeListingStreams()) return;
  loadReportIntoViewer(viewerText);
}

bool listingFiguresDrawable() {
  const int n = std::min(MessageLog.messageCount, kMessageCapacity);
  for (int i = 1; i <= n; ++i) {
    const int number = MessageLog.messageNumbers[i];
    if (number >= kMsgElementBeyondCatalogue && number <= kMsgPartialFactorRange) return false;
  }
  const int points = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  for (int i = 1; i <= points; ++i)
    if (!std::isfinite(GroundPoints.outlineX[i]) || !std::isfinite(GroundPoints.outlineY[i])) return false;
  return true;
}

void writeSystemPictureSection() {
  if (inputListingOut(kSwitchGeometryFigure) != kPrint || !listingFiguresDrawable()) return;
  writeSectionHeading(kTextSystemSketchSection, 1);
  writeListingFigure(&drawSystemFigure, kFigureGeometry, 2);
}

void writeWallFigurePage() {
  writeSectionHeading(-kTextWallSummarySection, 1);
  writeListingFigure(&drawWallFigure, kFigureWithoutOptions, 1);
}

void writeSystemFigurePage() {
  writeSectionHeading(-kTextSystemWithLayersSection, 1);
  writeListingFigure(&drawGraphicsPageFigure, kFigureWithoutOptions, 0);
}

void writeGraphicsPages(const int& listingWritten) {
  if (listingWritten == 1) writePageBreak();
  writeChapterHeading(kTextInputSummaryChapter);
  writeTextBlock(-kTextGeneralTextSection, TaskTexts.generalLines);
  if (listingFiguresDrawable()) {
    writeWallFigurePage();
    writeSystemFigurePage();
  }
  writeParameterSummaryPage();
  writeEmptyParagraph();
}
