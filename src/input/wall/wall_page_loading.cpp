/*
 * Fills the widgets of the three wall pages from WallModel, WallElements and the catalogue
 * records, without reading anything back. Each count from the records (inclination sections,
 * element rows, catalogue entries) is clamped to its table's capacity before it drives a loop, so
 * a stored count outside that range writes no row past the table's end. Each table is cleared over
 * its whole capacity before its used rows are written, so rows left over from an earlier task
 * disappear.
 */
#include "input/wall/wall_page_loading.h"

#include <algorithm>
#include <string>

#include "input/wall/catalogue_file.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

// Clears every cell of rows 1..rows and columns 1..columns; tables are addressed from 1, as
// column, then row.
void wallPageLoadingClearTable(int table, int columns, int rows) {
  for (int r = 1; r <= rows; ++r)
    for (int k = 1; k <= columns; ++k) gui::clearArrayCell(table, k, r);
}

void setValue(int entry, float value) { gui::setValueSetting(entry, value); }

}  // namespace

void loadWallPagesIntoWidgets() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WallElementsRecord& E = WallElements;
  gui::setListEntry(c.wallTypeCombo, gui::kListSelect, WallModel.wallType, "");
  gui::setListEntry(c.elementSystemCombo, gui::kListSelect, WallModel.selectedElement, "");
  setValue(c.wallPointXEntry, E.referenceX);
  setValue(c.wallPointYEntry, E.referenceY);
  setValue(c.elementRowCountEntry, static_cast<float>(WallModel.elementRowCount));
  gui::setListEntry(c.inclinationSideCombo, gui::kListSelect, WallModel.inclinationFace, "");
  wallPageLoadingClearTable(c.wallInclinationTable, 2, kInclinationSectionCapacity);
  // A negative count gives 0 and writes no row; a count above the capacity writes only up to it.
  const int sections = std::clamp(WallModel.inclinationSectionCount, 0, kInclinationSectionCapacity);
  for (int i = 1; i <= sections; ++i) {
    gui::setCellValue(c.wallInclinationTable, 1, i, E.sectionElevation[i]);
    gui::setCellValue(c.wallInclinationTable, 2, i, E.sectionAngle[i]);
  }
  setValue(c.foundationWidthEntry, E.foundationWidth);
  setValue(c.foundationHeightEntry, E.foundationHeight);
  setValue(c.foundationTopSlopeEntry, E.foundationTopInclination);
  setValue(c.foundationBaseSlopeEntry, E.foundationBaseInclination);
  setValue(c.elementOffsetEntry, E.elementOffset);
  setValue(c.doubleRowCountEntry, static_cast<float>(WallModel.doubleElementRows));
  setValue(c.innerFrictionEntry, E.innerFriction);
  setValue(c.outerFrictionEntry, E.outerFriction);
  setValue(c.fillUnitWeightEntry, E.fillUnitWeight);
  setValue(c.fillBuoyantWeightEntry, E.fillUnitWeightBuoyant);
  setValue(c.foundationUnitWeightEntry, WallModel.foundationUnitWeight);

  // The same clamped count bounds both the selected element's entries and the catalogue table
  // below.
  const int catalogue = std::clamp(WallModel.catalogueCount, 0, kCatalogueCapacity);
  const int e = WallModel.selectedElement;
  // If no element is selected, or the choice lies beyond the catalogue, the five entries keep
  // whatever they showed before. Otherwise entry k shows catalogue column k + 1: entry 1 shows
  // column 2 and entry 5 shows column 6.
  if (e >= 1 && e <= catalogue)
    for (int k = 1; k <= 5; ++k) setValue(PageWidgetIds.extraWallEntries[k], catalogueValue(e, k + 1));

  // Clears all kElementRowValues columns over the full row capacity, not only the rows in use.
  wallPageLoadingClearTable(c.elementRowTable, kElementRowValues, kElementRowCapacity);
  const int rows = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  for (int i = 1; i <= rows; ++i)
    for (int k = 1; k <= kElementRowValues; ++k) gui::setCellValue(c.elementRowTable, k, i, E.elementRows(i, k));

  wallPageLoadingClearTable(c.catalogueTable, 6, kCatalogueCapacity);
  for (int i = 1; i <= catalogue; ++i) {
    // The name cell takes the name with its surrounding blanks trimmed; the value columns use the
    // same catalogueValue accessor as the five entries above.
    gui::setCellText(c.catalogueTable, kCatalogueNameColumn, i, std::string(ElementCatalogueNames.names[i].trimmed()));
    for (int k = kCatalogueCountColumn; k <= kCatalogueVoidColumn; ++k)
      gui::setCellValue(c.catalogueTable, k, i, catalogueValue(i, k));
  }
}
