/*
 * Copies one element catalogue entry into wall element rows, adding each row's friction;
 * fillElementRowsFromCatalogue repeats the one-row fill from row 1 upward.
 */
#include "model/catalogue/element_rows_fill.h"

#include <algorithm>

#include "model/records/records.h"

void fillElementRowFromCatalogue(int row, int element) {
  const ElementCatalogueRecord& c = ElementCatalogue;
  // Entries and rows count from 1; any index out of range returns before anything is written.
  if (element < 1 || element > kCatalogueCapacity || row < 1 || row > kElementRowCapacity) return;
  WallElementsRecord& we = WallElements;
  we.elementRows(row, kRowElementCount) = c.elementCount[element];
  we.elementRows(row, kRowWidth) = c.elementWidth[element];
  we.elementRows(row, kRowHeight) = c.elementHeight[element];
  we.elementRows(row, kRowWeight) = c.elementWeight[element];
  we.elementRows(row, kRowVoidVolume) = c.elementVoidVolume[element];
  // Row 1 takes outerFriction, every other row innerFriction.
  we.elementRows(row, kRowFriction) = row == 1 ? we.outerFriction : we.innerFriction;
}

void fillElementRowsFromCatalogue(int element, int rows) {
  // Rows above the capacity are cut off; a count of 0 or less writes nothing.
  const int n = std::min(rows, kElementRowCapacity);
  for (int r = 1; r <= n; ++r) fillElementRowFromCatalogue(r, element);
}
