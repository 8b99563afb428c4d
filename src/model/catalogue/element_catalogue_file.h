// The element catalogue "lmvael.dat" in the machine data folder: the element
// types from which walls are built, shared by all tasks.
//
// File: formatted text, one record per line (Windows-1252):
//   line 1        (I3)                                   number of element types m
//   line 2..m+1   (A35,1X,F5.2,1X,F6.2,F6.2,F7.1,F6.1)   name, count per metre ("Anzahl"),
//                                                        width B (cm), height H (cm),
//                                                        weight G (kg), void volume V (litres)
#pragma once

#include <string>

#include "kit/base/fixed_text.h"

// Path of the catalogue in the machine data folder.
std::string elementCataloguePath();

// Path of the default catalogue that ships with the program (under the
// program root).
std::string defaultElementCataloguePath();

// Copies the default catalogue into the machine data folder when the folder
// has none, so that a new installation has a catalogue. Returns true when the
// catalogue is there afterwards. An existing catalogue is never touched.
bool installDefaultElementCatalogue();

// How a catalogue file that did not read cleanly is damaged.
constexpr int kCatalogueClean = 0;
constexpr int kCatalogueLineUnreadable = 1;  // a line a field cannot take (damagedLine)
constexpr int kCatalogueEmpty = 2;           // no first line: no count at all
constexpr int kCatalogueNoEntry = 3;         // line 1 gives a count below 1
constexpr int kCatalogueBeyondCapacity = 4;  // line 1 gives more entries than the catalogue holds
constexpr int kCatalogueTooFewLines = 5;     // the file ends before the entries line 1 gives
constexpr int kCatalogueExtraLines = 6;      // more entry lines than line 1 gives (damagedLine the first)
constexpr int kCatalogueEntryCut = 7;        // the last entry ends without its line end, short (damagedLine)
constexpr int kCatalogueNoCount = 8;         // line 1 is blank

// What the last reading of the catalogue file found.
struct CatalogueFileRecord {
  int damagedLine;   // the line of lmvael.dat that did not read; 0 when the file read cleanly
  int damage;        // kCatalogue... above
  int statedCount;   // the count of line 1 as read (its field is 3 columns wide)
  FixedText<16> countLine;  // line 1 as the file holds it, without leading blanks (quoted in the text)
  int entriesFound;  // the entry lines the file holds after line 1 (up to the capacity)
  int writesOff;     // 1: the catalogue is never written (a run through "-c")
};
extern CatalogueFileRecord CatalogueFile;

// The damage of the last reading, for a box (Windows-1252): "Die Datei
// <path> ..." naming the line and what is wrong there, ending with the
// note that the file is left as it is. Empty when the file read cleanly.
std::string catalogueDamageText();

// The largest catalogue file read: 100 entries of 67 characters and their
// line ends take less than 8 KB; a file beyond this bound is refused unread.
constexpr unsigned kCatalogueMaxBytes = 256u * 1024u;

// Loads the catalogue into ElementCatalogue and ElementCatalogueNames, sets the
// catalogue count of WallModel and refreshes the wall page's element list.
// Entry i takes line i + 1; a short line reads as blanks (a blank field is
// 0). If the file will not open, the user sees the error box "Fehler beim
// Öffnen der Datei", the state word becomes 1, the input-modified flag 0, and
// nothing else changes; so does a file that is no regular file or is larger
// than kCatalogueMaxBytes (the box says which).
// A catalogue is damaged when a line does not read cleanly (a value with a
// decimal comma, a count that is not a number, a byte-order mark, any other
// byte a field cannot take), when the file is empty or line 1 blank, when
// line 1 gives a count below 1 or above the capacity of 100, when the entry
// lines are fewer or more than the count (blank lines after the entries do
// not count), or when the
// last entry is cut off (no line end and shorter than an entry's 67
// characters). Then the entries read before the damage are kept, the box
// "Fehler in Datei" names the file, the line and the damage
// (catalogueDamageText), the state word becomes 1 and
// CatalogueFile.damagedLine keeps the line, so that the catalogue is never
// written back from what was read (writeElementCatalogue refuses).
void readElementCatalogue();
