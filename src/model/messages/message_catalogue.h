// Reading the message catalogue "90/HskError.txt" (Windows-1252 text).
//
// Lines before the first entry are ignored. An entry is
//   [NNNN]        "[" in column 1, the number in four digits, "]" in column 6
//   kind line     holds "Warnung": a warning; else "Fehler": an error; else a note
//   title line    the box caption
//   text lines    up to the next line with "[" in column 1 and "]" in column 6
// Every entry, the last one too, is followed by such a bracket line. Lines are
// read as fields of 255 characters (longer ones are cut). The first entry with
// the number counts. The message service and the report writer both read it.
#pragma once

#include <string>
#include <vector>

#include "kit/base/fixed_text.h"

constexpr int kCatalogueLineLength = 255;
// Text lines kept per entry; the joined text holds at most 2000 characters.
constexpr int kCatalogueMaxTextLines = 2000;

enum class MessageKind { Error, Warning, Note };
// Damaged: the entry runs to the end of the file without the header line
// that must follow it (the file was cut short).
enum class CatalogueLookup { Found, NumberNotFound, Missing, Damaged };

struct MessageEntry {
  MessageKind kind = MessageKind::Note;
  FixedText<kCatalogueLineLength> title{};
  std::vector<FixedText<kCatalogueLineLength>> lines;
};

// The kind a kind line gives.
MessageKind messageKindOfLine(const FixedText<kCatalogueLineLength>& kindLine);

// Looks number up in the catalogue at path (a native UTF-8 path). Missing: the
// file cannot be opened. An entry cut short by the end of the file keeps what
// it has, but the lookup says Damaged: its kind and text may be incomplete.
CatalogueLookup readMessageCatalogueEntry(const std::string& path, int number, MessageEntry& entry);

// What is wrong with the catalogue as a whole, in Windows-1252 words after
// the file's name ("enthält keinen Eintrag", "endet in Zeile 812 mitten in
// einem Eintrag ..."); empty when it holds an entry and ends with a header
// line, as every catalogue must. Call it on a file that opens.
std::string catalogueDamage(const std::string& path);

// Every number that has a header line in the catalogue, in file order; empty
// when the file cannot be read.
std::vector<int> listCatalogueNumbers(const std::string& path);
