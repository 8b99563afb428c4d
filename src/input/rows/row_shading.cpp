#include "input/rows/row_shading.h"

void refreshInputTableRows(int) {}
void shadeTableRows(int, int, int, int, int) {}
void setCellWhite(int, int, int) {}
void setCellGrey(int, int, int) {}
