#include "input/rows/table_rows.h"

#include "kit/gui/tables.h"

void deleteTableRow(int, int, int&, int, const int*, int) {}
void insertTableRow(int, int, int&, int, const int*, int) {}
void clearArrayCell(int table, int column, int row) { gui::clearArrayCell(table, column, row); }
