#include "report/listing_line.h"

#include <algorithm>
#include <string>

#include "kit/base/fortran_format.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"
#include "report/calculation_run.h"
#include "report/report_writer.h"

namespace listing {

namespace {

FixedText<80>& listingLineLine() { return InstallFolders.reportLine; }

// The text into the line from column col; a control byte of a user's text
// (a layer name) becomes a blank, so that the columns stay and no byte of it
// is taken for a mark of the line.
void putSpan(int col, std::string_view text, bool blankAfter) {
  FixedText<80>& l = listingLineLine();
  if (col < 1 || col > l.length) return;
  const int last = std::min<int>(l.length, col + static_cast<int>(text.size()) - 1);
  for (int c = col; c <= last; ++c) {
    const char ch = text[static_cast<size_t>(c - col)];
    l.at(c) = static_cast<unsigned char>(ch) < 32 ? ' ' : ch;
  }
  if (blankAfter)
    for (int c = std::max(last + 1, col); c <= l.length; ++c) l.at(c) = ' ';
}

// A number into the line as putSpan puts a text; one that came out as
// asterisks (too wide for its field) is counted for the run.
void putNumber(int col, const std::string& field, bool blankAfter) {
  countFieldTooWide(field);
  putSpan(col, field, blankAfter);
}

}  // namespace

void clearLine() { listingLineLine().blank(); }

void putRecord(int col, int n) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(n, text, length);
  putSpan(col, text.trimmed(), false);
}

void putText(int col, std::string_view text) { putSpan(col, text, false); }

void putF(int col, int w, int d, float value) { putNumber(col, ftn::writeF(value, w, d), true); }
void putI(int col, int w, int value) { putNumber(col, ftn::writeI(value, w), true); }
void putE(int col, int w, int d, float value) { putNumber(col, ftn::writeE(value, w, d), true); }
void putFieldF(int col, int w, int d, float value) { putNumber(col, ftn::writeF(value, w, d), false); }

void putFieldI(int col, int w, int value) { putNumber(col, ftn::writeI(value, w), false); }

void emit(int n) { writeBodyLine(listingLineLine(), n); }

std::string recordText(int n) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(n, text, length);
  return std::string(text.trimmed());
}

void writeRecordAlone(int n) {
  const std::string text = recordText(n);
  writeBodyLine(text.c_str(), static_cast<int>(text.size()));
}

void writeRecordPair(int first, int second, int blanks) {
  const std::string text = recordText(first) + std::string(static_cast<size_t>(blanks), ' ') + recordText(second);
  writeBodyLine(text.c_str(), static_cast<int>(text.size()));
}

void writeRecordWithF(int n, int col, int w, int d, float value, int used) {
  clearLine();
  putRecord(1, n);
  putF(col, w, d, value);
  emit(used);
}

}  // namespace listing
