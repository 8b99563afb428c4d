// The text database: captions, headings and labels of the drawings and the
// report, fetched by number from "90/hsktexte.rnd" under the program root.
// The file holds records of 320 bytes without a header; record N (from 1)
// begins at byte (N - 1) * 320 and its text is its first 80 bytes.
#pragma once

#include "kit/base/fixed_text.h"

constexpr int kTextRecordBytes = 320;
constexpr int kTextRecordLength = 80;

// Reads record recordNumber into text and its used length into length. The
// file is opened read-only for every call (no cache).
//  - The file cannot be opened: error box "Fehler beim Datei öffenen", the
//    state word of ProgramControl becomes 1, text and length stay as they were.
//  - A record number below 1, or a record that the file does not hold in full:
//    text blank and length 0, no box, the state word unchanged.
void readTextRecord(int recordNumber, FixedText<kTextRecordLength>& text, int& length);

// The text of a record on its own (blank when it cannot be read); for callers
// that only want the used text.
std::string textRecord(int recordNumber);
