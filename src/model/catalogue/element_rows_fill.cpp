#include "model/catalogue/element_rows_fill.h"

#include <algorithm>

#include "model/records/records.h"

void fillElementRowsFromCatalogue(int element, int rows) {
  const ElementCatalogueRecord& c = ElementCatalogue;
  if (element < 1 || element > kCatalogueCapacity) return;
  WallElementsRecord& we = WallElements;
  const int n = std::min(rows, kElementRowCapacity);
  for (int r = 1; r <= n; ++r) {
    we.elementRows(r, kRowElementCount) = c.elementCount[element];
    we.elementRows(r, kRowWidth) = c.elementWidth[element];
    we.elementRows(r, kRowHeight) = c.elementHeight[element];
    we.elementRows(r, kRowWeight) = c.elementWeight[element];
    we.elementRows(r, kRowVoidVolume) = c.elementVoidVolume[element];
    we.elementRows(r, kRowFriction) = r == 1 ? we.outerFriction : we.innerFriction;
  }
}
