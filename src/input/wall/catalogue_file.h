// Writing the shared element catalogue "lmvael.dat" from the catalogue
// records, and the wall page's element list that shows its names. The file
// format is the reader's (model/catalogue/element_catalogue_file.h).
#pragma once

#include <string>

// The table holds no element: a catalogue file without an entry is not written.
constexpr int kMsgCatalogueWithoutEntry = 7205;

// Catalogue columns as the table "Elementsysteme" shows them: 1 the name,
// 2 to 6 count, B, H, G, V.
constexpr int kCatalogueNameColumn = 1;
constexpr int kCatalogueCountColumn = 2;
constexpr int kCatalogueVoidColumn = 6;

// The value of catalogue column 2..6 of element `element`, and setting it.
float catalogueValue(int element, int column);
void setCatalogueValue(int element, int column, float value);

// True when `value` fits the file field of catalogue column 2..6 (F5.2,
// F6.2, F6.2, F7.1, F6.1): at most 99.99, 999.99, 999.99, 99999.9, 9999.9
// after rounding. A value that does not fit would be written as asterisks,
// which no reader takes back.
bool catalogueValueFits(int column, float value);

// One element record of the file (67 characters): the first 35 characters
// of the name (a NUL as a blank), then count, B, H, G, V in their fields.
std::string catalogueFileLine(int element);

// Writes the catalogue file from ElementCatalogue, ElementCatalogueNames and
// WallModel.catalogueCount, then refills the wall page's element list.
// Nothing is written in a run through "-c" (CatalogueFile.writesOff): it
// changes no entry, and the file stays byte for byte as it was. The file is
// never created here. When it is missing or the write fails, the error box
// "Fehler beim Öffnen der Datei" names the catalogue file and ProgramControl's
// state word becomes 1; the file on disk and the element list stay as they
// were, the records keep the user's values and MessageLog.inputModified is
// left alone. The new content goes into a file beside the catalogue and
// replaces it by renaming, so a failed write never leaves half a catalogue;
// it is handed to the disk before the rename. A catalogue that was not read
// as a whole (refused, or lines left out: catalogueMayBeWritten) is never
// written: the box "Fehler in Datei" names it and its lines, and the state
// word becomes 1. A table without an element is not written either (every
// task would be left without a choice): the box of message
// kMsgCatalogueWithoutEntry, state word 1.
// Values that do not fit their fields are refused before
// (catalogueValueFits); should one get here all the same, nothing is written
// and the same box is shown.
void writeElementCatalogue();

// The element list "Elementsystem" of the wall page from the catalogue
// names, with the selected element of WallModel selected again; the line
// under the catalogue table says what the last reading of the file read
// (catalogueReadingText; its notice as the line's help).
void fillElementChoiceList();
