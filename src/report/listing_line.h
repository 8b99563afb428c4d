// Building one body line of the input listing in the report writer's line
// buffer (InstallFolders.reportLine, 80 columns, column 1 first): texts at a
// column, numbers in Fortran fields (kit/base/fortran_format.h: right-aligned,
// asterisks when a value does not fit, E9.3 as "0.123E+05"), then the line to
// writeBodyLine with its used length, which turns decimal points into commas.
#pragma once

#include <string>
#include <string_view>

namespace listing {

// Blanks the whole line.
void clearLine();
// Text record n from column col (leading blanks of the record kept), cut at
// column 80; the rest of the line is left as it is.
void putRecord(int col, int n);
// A text from column col, cut at column 80.
void putText(int col, std::string_view text);
// A field written at column col: the value right-aligned in w columns and
// blanks from the field's end to column 80 (a label that reaches the field
// is cut by it).
void putF(int col, int w, int d, float value);
void putI(int col, int w, int value);
void putE(int col, int w, int d, float value);
// The same field alone: the columns after it stay as they are.
void putFieldF(int col, int w, int d, float value);
void putFieldI(int col, int w, int value);
// Writes the line with the used length n.
void emit(int n);

// Text record n, without trailing blanks.
std::string recordText(int n);
// A line with text record n alone (its trimmed length as used length).
void writeRecordAlone(int n);
// A line of two text records joined by `blanks` blanks.
void writeRecordPair(int first, int second, int blanks = 1);
// A line with a text record and a value field: used length n.
void writeRecordWithF(int n, int col, int w, int d, float value, int used);

}  // namespace listing
