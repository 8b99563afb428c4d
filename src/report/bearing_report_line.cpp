/*
 * Fills the shared 80-column report line (InstallFolders.reportLine) with text records,
 * Fortran-formatted numbers and marks at 1-based columns, and emit hands its first n columns to
 * writeBodyLine. Every put except putChar blanks the line from the end of its field to column 80.
 * Fields must therefore be put left to right: a later put at a lower column wipes what stood to
 * its right.
 */
#include "report/bearing_report_line.h"

#include <cmath>
#include <string>

#include "kit/base/fortran_format.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"
#include "report/calculation_run.h"
#include "report/report_writer.h"

namespace bearingline {

namespace {

constexpr int kColumns = 80;

char* line() { return InstallFolders.reportLine.c; }

void blankFrom(int col) {
  // Column col maps to index col - 1; a col past 80 blanks nothing.
  for (int i = col; i <= kColumns; ++i) line()[i - 1] = ' ';
}

void putField(int col, const std::string& field) {
  countFieldTooWide(field);
  // Characters that would fall past column 80 are dropped.
  for (size_t i = 0; i < field.size() && col + static_cast<int>(i) <= kColumns; ++i)
    line()[col - 1 + static_cast<int>(i)] = field[i];
}

}  // namespace

int putRecord(int col, int n) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(n, text, length);
  // Blanking first leaves nothing from an earlier put behind the record's text.
  blankFrom(col);
  for (int i = 0; i < length && col + i <= kColumns; ++i) line()[col - 1 + i] = text.c[i];
  return length;
}

int startWithRecord(int n) { return putRecord(1, n); }

int recordLength(int n) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(n, text, length);
  return length;
}

void putF(int col, int w, int d, float value) {
  // A value without a finite figure is never shown: its field is full.
  putField(col, std::isfinite(value) ? ftn::writeF(value, w, d) : std::string(static_cast<size_t>(w), '*'));
  // Blanks after the field, so a field put earlier to the right of it is lost.
  blankFrom(col + w);
}

void putSafety(int col, float value) {
  // Seven characters are reserved because ">100.00" is two columns wider than F5.2.
  if (value >= 100.0f) {
    putField(col, ">100.00");
    blankFrom(col + 7);
    return;
  }
  putF(col, 5, 2, value);
}

void putRatio(int col, float value) {
  // A figure wider than F5.2 grows to the left, ending where it would end.
  const std::string narrow = ftn::writeF(value, 5, 2);
  // An asterisk in the F5.2 text means the value is too wide. For example, 123.45 needs six
  // columns, so it is written as F10.2 in col-5..col+4, ending where F5.2 would end.
  if (!std::isfinite(value) || narrow.find('*') == std::string::npos) {
    putF(col, 5, 2, value);
    return;
  }
  putF(col - 5, 10, 2, value);
}

void putI(int col, int w, int value) {
  putField(col, ftn::writeI(value, w));
  blankFrom(col + w);
}

void putChar(int col, char c) {
  if (col >= 1 && col <= kColumns) line()[col - 1] = c;
}

void markFailed(int p) { markFailedCheckLine(InstallFolders.reportLine, p); }

// The flag is only ever set here, never cleared, so it stays 1 for the caller's whole section.
void markFailed(int p, int& failedFlag) {
  markFailed(p);
  failedFlag = 1;
}

void emit(int n) { writeBodyLine(line(), n, kColumns); }

void writeRecordLine(int n) { emit(startWithRecord(n)); }

}  // namespace bearingline
