// The page "Elementsysteme" of "Mauer": the shared element catalogue as a
// table (name, count, B, H, G, V), with rows inserted and deleted.
#pragma once

// Callback of the catalogue table; kind is not used. Tracks the active
// cell, reads the table and shows the help of the column.
void onCatalogueTableEvent(int widget, int kind);

// Reads the table into ElementCatalogue, ElementCatalogueNames and
// WallModel.catalogueCount, as one undo group. The catalogue runs to the
// last row that shows a name or a value: a field of 0 or a blank name ends
// no list (a row typed without a count is an entry; the input check names
// such an element when a task uses it), and only wholly empty rows follow
// the last entry. A name keeps its first 35 characters. A value that does
// not fit its field of the catalogue file is refused with message 7200, a
// count of 0 or less with the reason in the status line
// (refuseCatalogueCount); the cell shows the old value again. The rows
// below the list and the next one are grey and take no typing. A changed
// value writes the catalogue file, updates the element states, brings the
// page to the front and rebuilds the outline. Only a value changed in the
// table writes the file: a changed name alone, or a count that differs
// because the table was filled from records it cannot show (a file whose
// last entries are blank lines, read back on opening a task), writes
// nothing.
void readCatalogueTable();

// "Element einfügen": a copy of the active element goes in before it (an
// active row below the last element appends a copy of the last element);
// 100 elements refuse with the box "Eingabefehler". "Element löschen":
// removes the active element (below the last: the last one; an empty
// catalogue stays). Both rewrite the table without undo entries, set the
// modified flag and write the catalogue file; the task's selected element
// (WallModel.selectedElement) follows its row, so the task keeps its element.
void insertCatalogueRow();
void deleteCatalogueRow();
