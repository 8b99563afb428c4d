// Building one line of the bearing report sections in the report writer's
// line buffer (InstallFolders.reportLine, 80 columns, column 1 first): text
// records, numbers in fixed Fortran fields (kit/base/fortran_format.h; a
// value too wide, or not finite, fills its field with asterisks), colour
// braces and failure marks, then the line to writeBodyLine with its width.
#pragma once

namespace bearingline {

// Text record n from column 1, the rest of the line blank; its trimmed
// length (leading blanks count).
int startWithRecord(int n);
// Text record n into columns col..80 (blank after its text); its trimmed length.
int putRecord(int col, int n);
// Trimmed length of text record n.
int recordLength(int n);
// The value right-aligned in columns col..col+w-1 with d decimals, blank
// from there to column 80.
void putF(int col, int w, int d, float value);
// A safety as putF with F5.2, but ">100.00" from col when the value is 100
// or more: a safety that large is no longer a figure an engineer weighs.
void putSafety(int col, float value);
// A ratio (a utilisation V / R) as putF with F5.2; a figure too wide for
// five columns in F10.2 ending where they end (col - 5 .. col + 4): the
// columns before col are blank in every line that prints one.
void putRatio(int col, float value);
void putI(int col, int w, int value);
void putChar(int col, char c);
// markFailedCheckLine at column p; failedFlag becomes 1.
void markFailed(int p, int& failedFlag);
// markFailedCheckLine without a flag to set.
void markFailed(int p);
// Writes the first n columns as a body line.
void emit(int n);
// A line of text record n alone, its trimmed length wide.
void writeRecordLine(int n);

}  // namespace bearingline
