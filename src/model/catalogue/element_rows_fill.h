// Element rows of the wall taken from one entry of the element catalogue.
#pragma once

// Sets element rows 1 to `rows` of WallElements.elementRows to catalogue entry
// `element` of ElementCatalogue: count per metre, width (cm), height (cm),
// weight (kg) and void volume (litres) as the catalogue lists them, the
// friction of the lowest row from WallElements.outerFriction and of the
// others from WallElements.innerFriction. Reads ElementCatalogue and the
// two frictions; writes nothing else (the row count and the outline are the
// caller's). Rows beyond the table's capacity are not written; an entry
// outside the catalogue writes nothing.
void fillElementRowsFromCatalogue(int element, int rows);

// Sets element row `row` alone the same way (a wall of several elements).
void fillElementRowFromCatalogue(int row, int element);
