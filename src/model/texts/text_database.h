// The text database: captions, headings and labels of the drawings and the
// report, fetched by number from "90/hsktexte.rnd" under the program root.
// The file holds records of 320 bytes without a header; record N (from 1)
// begins at byte (N - 1) * 320 and its text is its first 80 bytes.
#pragma once

#include <cstdint>
#include <string>

#include "kit/base/fixed_text.h"

constexpr int kTextRecordBytes = 320;
constexpr int kTextRecordLength = 80;

// The text database as last read: the file's path, its size and time of last
// change then, the number of bytes read, and the text of every record the
// file holds in full (its first 80 bytes, one after the other: a quarter of
// the file). A run looks up about 150 texts; the file is read once and again
// only when another file is meant or it has changed.
struct TextDatabaseMemoryRecord {
  std::string path;  // empty: nothing read
  std::uintmax_t size = 0;
  std::int64_t changed = 0;  // time of last change, ns since 1970
  std::uint64_t fileBytes = 0;
  std::string texts;
  // Look-ups that met a damaged file since the count was last cleared
  // (clearTextDatabaseFaults); the first of them showed the box.
  int damagedLookups = 0;
  // The first record met that holds no text (a control byte, or only NULs),
  // since the file was read; 0 none.
  int nonTextRecord = 0;
};
extern TextDatabaseMemoryRecord TextDatabaseMemory;

// Reads record recordNumber into text and its used length into length, from
// the database in memory (TextDatabaseMemory), which is filled from the file
// on the first call and whenever the file differs from the one read.
//  - The file cannot be opened: error box "Fehler beim Öffnen der Datei"
//    ("Die Datei hsktexte.rnd konnte nicht gefunden werden." when nothing
//    stands under its name, else the path and what stands there: a folder,
//    a named pipe, a file too large or not readable), the state word of
//    ProgramControl becomes 1, text and length stay as they were.
//  - A record number below 1, or a record that the file does not hold in full:
//    text blank and length 0, no box, the state word unchanged.
//  - A record number of 1 or more that the file does not hold in full, a
//    file whose size is no whole number of records, or a record whose text
//    holds a control byte (1 to 31) or only NULs (no text; its number kept
//    in TextDatabaseMemory.nonTextRecord, text blank and length 0) is a
//    damaged database:
//    besides the above, TextDatabaseMemory.damagedLookups counts the look-up,
//    so that a calculation can tell that its report lacks texts and say so
//    (the shipped file holds every record the program asks for).
void readTextRecord(int recordNumber, FixedText<kTextRecordLength>& text, int& length);

// Clears TextDatabaseMemory.damagedLookups (a calculation does, when it
// begins and ends); true when a look-up since the last clearing met a
// damaged file.
bool clearTextDatabaseFaults();

// The text of a record on its own (blank when it cannot be read); for callers
// that only want the used text.
std::string textRecord(int recordNumber);
