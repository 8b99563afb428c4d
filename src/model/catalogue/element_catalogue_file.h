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
// Installed whole or not at all (written beside and renamed,
// datafile::replaceWhole): a full disk leaves nothing in the folder.
bool installDefaultElementCatalogue();

// How the last reading of the catalogue file ended. The file is read as it
// is meant to be read: line 1 gives the count m, lines 2 to m + 1 the
// entries, what follows is not read. Only a file that cannot be read so is
// refused (nothing of it is used, the element list is empty):
constexpr int kCatalogueClean = 0;           // read (whole, or with a notice: catalogueNoticeText)
constexpr int kCatalogueLineUnreadable = 1;  // a count or a value that is no number (damagedLine)
constexpr int kCatalogueEmpty = 2;           // no first line: no count at all
constexpr int kCatalogueNotRead = 3;         // no file that can be read (unreadCause): missing, a folder, ...

// The longest notice kept to tell whether it was shown already.
constexpr int kCatalogueNoticeKept = 2048;

// What the last reading of the catalogue file found.
struct CatalogueFileRecord {
  int damagedLine;   // the line of lmvael.dat that refused the reading; 0 when the file was read
  int damage;        // kCatalogue... above
  int statedCount;   // the count of line 1 as read (its field is 3 columns wide)
  FixedText<16> countLine;  // line 1 as the file holds it, without leading blanks (quoted in the text)
  int entriesFound;  // the entries read (up to the capacity; 0 when refused)
  int firstIgnoredLine;  // the first line with content after the entries read, not read; 0 when none
  int lastIgnoredLine;   // the last such line
  int unreadCause;   // with kCatalogueNotRead: what stands under the name (a datafile::Check)
  int writesOff;     // 1: the catalogue is never written (a run through "-c")
  // The refusal or notice shown last (its first kCatalogueNoticeKept
  // characters), so that the readings before every task show each once;
  // blank after a reading that had nothing to say.
  FixedText<kCatalogueNoticeKept> shownNotice;
};
extern CatalogueFileRecord CatalogueFile;

// The refusal of the last reading, for a box (Windows-1252): "Die Datei
// <path> ..." naming the line and what is wrong there, ending with the
// note that the file is left as it is. Empty when the file was read.
std::string catalogueDamageText();

// The notice of the last reading (Windows-1252): a file read, but not as a
// whole: a count above the capacity (the first 100 read), fewer entries
// than the count (those read), lines after the entries (named, not read), a
// count of 0 or less with lines after it. Ends with the note that the file
// is left as it is and not written from the program. Empty otherwise.
std::string catalogueNoticeText();

// What the last reading read, in one short line for the catalogue page
// (Windows-1252): the count of entries read, the count of line 1 where it
// differs, the lines not read, or the refused line; and that the file is not
// written while it is so ("wird nicht gespeichert").
std::string catalogueReadingText();

// True when the last reading took the file as it stands (every line an
// entry of its count, or a count of 0 and nothing after it): only such a
// catalogue may be written back from the records; any other would lose
// lines the user can still mend (writeElementCatalogue refuses).
bool catalogueMayBeWritten();

// The largest catalogue file read: 100 entries of 67 characters and their
// line ends take less than 8 KB; a file beyond this bound is refused unread.
constexpr unsigned kCatalogueMaxBytes = 256u * 1024u;

// Loads the catalogue into ElementCatalogue and ElementCatalogueNames, sets the
// catalogue count of WallModel and refreshes the wall page's element list.
// Entry i takes line i + 1; a short line reads as blanks (a blank field is
// 0). If the file will not open (missing, with the program's own copy not
// copied there; a folder, a pipe, a device, a file larger than
// kCatalogueMaxBytes, one this user may not read), the user sees the error
// box "Fehler beim Öffnen der Datei" naming the file and the cause (in a
// batch run on standard error), the element list is empty (catalogue count
// 0), the input-modified flag 0 and the values in memory stay; the state
// word is not set (kCatalogueNotRead; a file that stands there is not
// written, a missing one may be).
// Line 1 gives the count: a count of 0 or less (a blank count is 0) reads
// an empty list and leaves the values in memory as they were; a count above
// the capacity of 100 reads the first 100. The counted entries are read and
// what follows them is not; lines with content there, a count above 100
// and a file that ends before its count are told in one notice
// (catalogueNoticeText, an information box; in a run through "-c" on
// standard error, as a refusal is). A file that cannot be read so (empty, a count or
// a value that is no number, a decimal comma, a byte-order mark, a last
// entry cut off without its line end) is refused: the error box "Fehler in
// Datei" names the file, the line and the damage (catalogueDamageText; in a
// batch run on standard error), the element list is empty (catalogue count
// 0) and the values in memory stay. Neither sets the state word: the
// program starts and computes without the catalogue (a task carries its
// element). Each notice and refusal is shown once, not again at the
// readings before every task while the file stays as it is. A file not read
// whole is never written back (catalogueMayBeWritten).
void readElementCatalogue();
