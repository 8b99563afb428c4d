// The wall data section of the input listing.
#include <algorithm>
#include <string>

#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "report/input_listing.h"
#include "report/listing_figures.h"
#include "report/listing_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "views/report_figures.h"

namespace {

using namespace listing;



// The selected catalogue element, or 0 when the selection names no entry.
int selectedElement() {
  const int s = WallModel.selectedElement;
  const int count = std::min(WallModel.catalogueCount, kCatalogueCapacity);
  // A selection outside 1..count, where count is the catalogue count capped at its capacity, gives
  // 0. Callers read 0 as "no catalogue element".
  return s >= 1 && s <= count ? s : 0;
}

int elementRows() { return std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity); }

// Whether the element rows differ from the selected catalogue element in
// count, B, H, G, V, or (from row 2 on) in the friction against the inner
// friction coefficient. Without rows they do not; without a valid selection
// they do.
bool rowsDifferFromCatalogue() {
  const int rows = elementRows();
  if (rows == 0) return false;
  const int s = selectedElement();
  if (s == 0) return true;
  const ElementCatalogueRecord& E = ElementCatalogue;
  const WallElementsRecord& W = WallElements;
  for (int r = 1; r <= rows; ++r) {
    // The values are compared with exact float inequality, so any difference at all in a row
    // counts.
    if (W.elementRows(r, kRowElementCount) != E.elementCount[s] || W.elementRows(r, kRowWidth) != E.elementWidth[s] ||
        W.elementRows(r, kRowHeight) != E.elementHeight[s] || W.elementRows(r, kRowWeight) != E.elementWeight[s] ||
        W.elementRows(r, kRowVoidVolume) != E.elementVoidVolume[s])
      return true;
    // Row 1's friction is never compared; from row 2 on, each row's friction must equal the inner
    // friction coefficient.
    if (r > 1 && W.elementRows(r, kRowFriction) != W.innerFriction) return true;
  }
  return false;
}

bool someVoidVolumeDiffers() {
  const int s = selectedElement();
  // Without a valid selection the rows are compared against 0, so any non-zero void volume counts
  // as different; without rows the result is false.
  const float v = s > 0 ? ElementCatalogue.elementVoidVolume[s] : 0.0f;
  for (int r = 1; r <= elementRows(); ++r)
    if (WallElements.elementRows(r, kRowVoidVolume) != v) return true;
  return false;
}

void writeInclinationSections() {
  writeSubsectionHeading(kTextInclinationSections);
  writeTextsWithRule(kTextInclinationSectionsHead, 1);
  const int sections = std::clamp(WallModel.inclinationSectionCount, 0, kInclinationSectionCapacity);
  for (int j = 1; j <= sections; ++j) {
    clearLine();
    putI(3, 3, j);
    putF(14, 8, 2, WallElements.sectionElevation[j]);
    putF(27, 8, 2, WallElements.sectionAngle[j]);
    emit(34);
  }
  writeEmptyParagraph();
  // The text record after the section table is the inclination base record offset by the
  // inclination face.
  writeRecordAlone(kTextInclinationBase + WallModel.inclinationFace);
}

void writeCatalogueElement() {
  const int s = selectedElement();
  // This is reached only with a valid selection, since the caller checks selectedElement() > 0.
  // The name is cut to kCatalogueNameUsed characters, and its trailing blanks and NULs are
  // removed.
  std::string name(ElementCatalogueNames.names[s].view().substr(0, kCatalogueNameUsed));
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
  const std::string line = recordText(kTextElementSystem) + "  " + name;
  writeBodyLine(line.c_str(), static_cast<int>(line.size()));
  // Each catalogue value goes in a field on a line with used length 35.
  writeRecordWithF(kTextElementsPerMetre, 30, 6, 2, ElementCatalogue.elementCount[s], 35);
  writeRecordWithF(kTextElementWidth, 30, 6, 2, ElementCatalogue.elementWidth[s], 35);
  writeRecordWithF(kTextElementHeight, 30, 6, 2, ElementCatalogue.elementHeight[s], 35);
  writeRecordWithF(kTextElementWeight, 28, 8, 2, ElementCatalogue.elementWeight[s], 35);
  writeRecordWithF(kTextElementVoids, 28, 8, 2, ElementCatalogue.elementVoidVolume[s], 35);
  writeEmptyParagraph();
}

void writeWallDataBlock(bool rowsDiffer) {
  const WallElementsRecord& W = WallElements;
  writeSubsectionHeading(kTextWallBuildUp);
  // The base record is followed by 3 blanks and then the record offset by the wall type.
  writeRecordPair(kTextWallTypeBase, kTextWallTypeBase + WallModel.wallType, 3);
  clearLine();
  putRecord(1, kTextElementRowCount);
  // The stored row count is printed as it stands, without the clamping used by the row table's
  // loop.
  putI(33, 3, WallModel.elementRowCount);
  emit(35);
  // Types 1 and 2 list the outline's first point over the reference point;
  // the task's wall height (the outline builder's) is left as it is.
  const bool fromOutline = WallModel.wallType == kWallTypeRetaining || WallModel.wallType == kWallTypeLomavera;
  const float height = fromOutline ? GroundPoints.outlineY[1] - W.referenceY : W.wallHeight;
  writeRecordWithF(kTextWallHeight, 30, 6, 2, height, 35);
  writeEmptyParagraph();
  // The inclination section table is written only for the Lomavera wall type; the empty paragraph
  // after it follows for every type.
  if (WallModel.wallType == kWallTypeLomavera) writeInclinationSections();
  writeEmptyParagraph();
  // The catalogue element is listed only when the rows match it and a selection is valid;
  // otherwise the caller writes the row table instead.
  if (!rowsDiffer && selectedElement() > 0) writeCatalogueElement();
  // The fill unit weights are written when any row's void volume differs from the catalogue value,
  // or from 0 without a selection.
  if (someVoidVolumeDiffers()) {
    writeRecordAlone(kTextElementSystem);
    writeRecordWithF(kTextFillUnitWeight, 50, 6, 2, W.fillUnitWeight, 55);
    writeRecordWithF(kTextFillBuoyantWeight, 50, 6, 2, W.fillUnitWeightBuoyant, 55);
    writeEmptyParagraph();
  }
  writeRecordAlone(kTextFoundationData);
  clearLine();
  putRecord(1, kTextWallReferencePoint);
  putF(48, 8, 2, W.referenceX);
  putF(57, 8, 2, W.referenceY);
  emit(64);
  writeRecordWithF(kTextElementOffset, 50, 6, 2, W.elementOffset, 55);
  writeRecordWithF(kTextFoundationWidth, 30, 6, 2, W.foundationWidth, 35);
  writeRecordWithF(kTextFoundationHeight, 30, 6, 2, W.foundationHeight, 35);
  writeRecordWithF(kTextFoundationTopInclination, 30, 6, 2, W.foundationTopInclination, 35);
  writeRecordWithF(kTextInclinationBase, 30, 6, 2, W.foundationBaseInclination, 35);
  writeRecordWithF(kTextFoundationUnitWeight, 30, 6, 2, WallModel.foundationUnitWeight, 35);
  // The base friction angle line appears only when the chosen bearing method takes a base friction
  // entry.
  if (chosenBearingMethod().baseFrictionEntry)
    writeRecordWithF(kTextFoundationFrictionAngle, 30, 6, 2, WallModel.baseFrictionAngle, 35);
  writeEmptyParagraph();
  writeRecordAlone(kTextRowFrictionHeading);
  writeRecordWithF(kTextInnerFriction, 50, 6, 2, W.innerFriction, 55);
  writeRecordWithF(kTextOuterFriction, 50, 6, 2, W.outerFriction, 55);
  writeEmptyParagraph();
}

void writeElementRowTable() {
  // The six row values lie 9 columns apart in F8.2 fields; the last one ends at column 52+8-1 =
  // 59, within the used length of 60.
  static constexpr int kColumns[kElementRowValues] = {7, 16, 25, 34, 43, 52};
  writeSubsectionHeading(kTextElementRows);
  writeTextsWithRule(kTextElementRowsHead, 2);
  for (int r = 1; r <= elementRows(); ++r) {
    clearLine();
    putI(2, 3, r);
    for (int v = 1; v <= kElementRowValues; ++v) putF(kColumns[v - 1], 8, 2, WallElements.elementRows(r, v));
    emit(60);
  }
  writeEmptyParagraph();
}

}  // namespace

void writeWallDataSection() {
  const int data = OutputOptions.reportSwitch[kSwitchWallData];
  const int figure = OutputOptions.reportSwitch[kSwitchWallFigure];
  // The section is written if either switch prints. Its heading comes once, before the data, the
  // figure, or both.
  if (data != kPrint && figure != kPrint) return;
  writeSectionHeading(kTextWallSection, 1);
  // The comparison is made once and used twice: to choose between the catalogue block and the row
  // table, and to decide whether the row table is written.
  const bool differ = rowsDifferFromCatalogue();
  if (data == kPrint) {
    writeWallDataBlock(differ);
    if (differ) writeElementRowTable();
  }
  // The figure also needs listingFiguresDrawable(); when drawing is not possible, the figure
  // subsection is left out entirely.
  if (figure == kPrint && listingFiguresDrawable()) {
    writeSubsectionHeading(kTextWallFigureSubsection);
    writeListingFigure(&drawWallFigure, kFigureWall, 2);
  }
}
