#include "input/rows/text_lines.h"

void deleteTextLine(int, GeneralTextLines&) {}
void insertTextLine(int, GeneralTextLines&) {}
