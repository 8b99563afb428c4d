/*
 * Reads the message catalogue line by line as fields of 255 characters. A header line holds a
 * four-digit number in brackets, and its entry is the kind line, the title line and the text lines
 * after it. A lookup reopens the file and scans from the top to the first matching header.
 * catalogueDamage and listCatalogueNumbers each scan the whole file for its headers.
 */
#include "model/messages/message_catalogue.h"

#include <fstream>
#include <istream>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "model/messages/messages.h"

namespace {

using Line = FixedText<kCatalogueLineLength>;

// One line as a blank-padded field of 255 characters; false at the end.
bool readLine(std::istream& in, Line& line) {
  std::string raw;
  if (!std::getline(in, raw)) return false;
  // Drops a trailing carriage return, so CRLF and LF line ends read alike.
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  line = raw;
  return true;
}

// Columns count from 1: '[' at 1 and ']' at 6, as in "[0021]".
bool isBracketLine(const Line& line) { return line.at(1) == '[' && line.at(6) == ']'; }

// The number of a header line, or -1 when its columns 2..5 are not digits.
int headerNumber(const Line& line) {
  if (!isBracketLine(line)) return -1;
  int n = 0;
  for (int c = 2; c <= 5; ++c) {
    const char ch = line.at(c);
    if (ch < '0' || ch > '9') return -1;
    // Example: "[0021]" gives the digits 0, 0, 2, 1, so 21.
    n = n * 10 + (ch - '0');
  }
  return n;
}

// Only a regular file within the data file bound is read: a named pipe
// under the catalogue's name never blocks the program.
bool openCatalogue(const std::string& path, std::ifstream& in) { return datafile::openStream(in, path); }

}  // namespace

MessageKind messageKindOfLine(const Line& kindLine) {
  if (containsSubstring(kindLine.view(), "Warnung")) return MessageKind::Warning;
  if (containsSubstring(kindLine.view(), "Fehler")) return MessageKind::Error;
  return MessageKind::Note;
}

CatalogueLookup readMessageCatalogueEntry(const std::string& path, int number, MessageEntry& entry) {
  std::ifstream in;
  if (!openCatalogue(path, in)) return CatalogueLookup::Missing;
  entry = MessageEntry{};
  Line line;
  bool found = false;
  while (readLine(in, line)) {
    // A negative number never matches, because a header's number is 0 or more and any other line
    // gives -1.
    if (number >= 0 && headerNumber(line) == number) {
      found = true;
      break;
    }
  }
  if (!found) return CatalogueLookup::NumberNotFound;

  if (!readLine(in, line)) return CatalogueLookup::Damaged;  // the header ends the file
  entry.kind = messageKindOfLine(line);
  if (!readLine(in, line)) return CatalogueLookup::Damaged;
  entry.title = line;
  bool closed = false;
  while (readLine(in, line)) {
    // Any bracket line closes the text, even one whose columns 2..5 are not digits.
    if (isBracketLine(line)) {
      closed = true;
      break;
    }
    // After 2000 text lines the entry counts as found without reaching its closing header.
    if (static_cast<int>(entry.lines.size()) >= kCatalogueMaxTextLines) return CatalogueLookup::Found;
    entry.lines.push_back(line);
  }
  return closed ? CatalogueLookup::Found : CatalogueLookup::Damaged;
}

std::string catalogueDamage(const std::string& path) {
  std::ifstream in;
  if (!openCatalogue(path, in)) return "kann nicht gelesen werden";
  Line line;
  int lineNumber = 0;
  int headers = 0;
  int lastContent = 0;  // the last line that is not blank
  bool lastIsHeader = false;
  while (readLine(in, line)) {
    ++lineNumber;
    // Blank lines are skipped, so empty lines after the last header do not make the file look cut.
    if (line.trimmedLength() == 0) continue;
    lastContent = lineNumber;
    lastIsHeader = headerNumber(line) >= 0;
    if (lastIsHeader) ++headers;
  }
  // A single header cannot be followed by a closing header, so fewer than two means no whole
  // entry. A file holding only "[0021]" gets "enthält keinen Eintrag".
  if (headers < 2)
    return lineNumber == 0 ? "ist leer" : W("enthält keinen Eintrag (keine Kopfzeile wie [0021])");
  // Example: when the last non-blank line, 812, is a text line, the result is "endet in Zeile 812
  // mitten in einem Eintrag ...".
  if (!lastIsHeader)
    return "endet in Zeile " + std::to_string(lastContent) +
           W(" mitten in einem Eintrag (sie ist abgeschnitten: die letzte Zeile muss eine Kopfzeile sein)");
  return {};
}

std::vector<int> listCatalogueNumbers(const std::string& path) {
  std::vector<int> numbers;
  std::ifstream in;
  if (!openCatalogue(path, in)) return numbers;
  Line line;
  while (readLine(in, line)) {
    const int n = headerNumber(line);
    // A number with two headers is listed twice.
    if (n >= 0) numbers.push_back(n);
  }
  return numbers;
}
