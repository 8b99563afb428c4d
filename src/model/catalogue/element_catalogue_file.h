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

// Path of the catalogue in the machine data folder.
std::string elementCataloguePath();

// Path of the default catalogue that ships with the program (under the
// program root).
std::string defaultElementCataloguePath();

// Copies the default catalogue into the machine data folder when the folder
// has none, so that a new installation has a catalogue. Returns true when the
// catalogue is there afterwards. An existing catalogue is never touched.
bool installDefaultElementCatalogue();

// What the last reading of the catalogue file found.
struct CatalogueFileRecord {
  int damagedLine;  // the line of lmvael.dat that did not read; 0 when the file read cleanly
};
extern CatalogueFileRecord CatalogueFile;

// The largest catalogue file read: 100 entries of 67 characters and their
// line ends take less than 8 KB; a file beyond this bound is refused unread.
constexpr unsigned kCatalogueMaxBytes = 256u * 1024u;

// Loads the catalogue into ElementCatalogue and ElementCatalogueNames, sets the
// catalogue count of WallModel and refreshes the wall page's element list.
// Entry i takes line i + 1. A count of 0 empties the list and leaves the
// values in memory; at most 100 entries are read; a file that ends early gives
// the entries read so far. If the file will not open, the user sees the error
// box "Fehler beim Öffnen der Datei", the state word becomes 1, the
// input-modified flag 0, and nothing else changes; so does a file that is
// no regular file or is larger than kCatalogueMaxBytes (the box says which).
// A line that does not read cleanly (a value with a decimal comma, a count
// that is not a number, a byte-order mark, any other byte a field cannot
// take) ends the reading: the entries before it are kept, the box "Fehler
// in Datei" names the file and the line, the state word becomes 1 and
// CatalogueFile.damagedLine keeps the line, so that the catalogue is
// never written back from what was read (writeElementCatalogue refuses).
void readElementCatalogue();
