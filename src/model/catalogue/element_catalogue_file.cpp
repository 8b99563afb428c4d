#include "model/catalogue/element_catalogue_file.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
#include <system_error>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/boxes.h"
#include "kit/settings/folders.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/settings/program_root.h"

namespace {

constexpr const char* kCatalogueName = "lmvael.dat";
constexpr const char* kEntryFormat = "(A35,1X,F5.2,1X,F6.2,F6.2,F7.1,F6.1)";

// One line of the file without its line end (LF or CR LF); false at the end.
bool nextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

CatalogueFileRecord CatalogueFile;

std::string elementCataloguePath() { return folders::machineDataDir() + kCatalogueName; }

std::string defaultElementCataloguePath() { return programRootFile(kCatalogueName); }

bool installDefaultElementCatalogue() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = elementCataloguePath();
  if (fs::exists(target, ec)) return true;
  // Only a regular file is read: a pipe under its name would block the copy.
  std::string bytes;
  if (!datafile::readWhole(defaultElementCataloguePath(), bytes, kCatalogueMaxBytes)) return false;
  // Written beside the target and renamed, whole or not at all: neither a
  // half-written catalogue under the real name nor the file beside it stays
  // (a full disk left an empty "lmvael.dat.new").
  return datafile::replaceWhole(target.string(), bytes);
}

namespace {

// Why the catalogue cannot be read (Windows-1252): the file in the data
// folder and what stands there instead (nothing, a folder, a data folder
// that is a file, a file this user may not read, one too large).
std::string cannotOpenText(datafile::Check cause) {
  const std::string path = elementCataloguePath();
  std::string text = "Die Datei " + cp1252::fromUtf8(path) + " " + datafile::causeText(cause, path) + ".";
  if (cause == datafile::Check::kTooLarge)
    text = "Die Datei " + cp1252::fromUtf8(path) + W(" kann nicht gelesen werden: sie ist zu groß für einen Elementkatalog.");
  // Nothing in the data folder, and the shipped catalogue was not copied there.
  const std::string shipped = defaultElementCataloguePath();
  if (text == "Die Datei " + cp1252::fromUtf8(path) + " ist nicht vorhanden.")
    text = datafile::inspect(shipped, kCatalogueMaxBytes) == datafile::Check::kRegular
               ? text + W(" Der Katalog des Programms ") + cp1252::fromUtf8(shipped) +
                     W(" kann nicht dorthin kopiert werden.")
               : W("Die Datei lmvael.dat wurde im Programmpfad nicht gefunden (") + cp1252::fromUtf8(shipped) + " " +
                     datafile::causeText(datafile::inspect(shipped, kCatalogueMaxBytes), shipped) + ").";
  return text + W(" Die Elementliste bleibt leer.");
}

// The catalogue cannot be read: the element list is empty, as for a file
// refused, and the box says why, once while the cause stays. The state word
// stays as it was: a task carries its element and computes without the
// catalogue.
void cannotOpen(datafile::Check cause) {
  CatalogueFileRecord& c = CatalogueFile;
  c.damagedLine = 0;
  c.damage = kCatalogueNotRead;
  c.unreadCause = static_cast<int>(cause);
  c.statedCount = 0;
  c.countLine.blank();
  c.entriesFound = 0;
  c.firstIgnoredLine = 0;
  c.lastIgnoredLine = 0;
  WallModel.catalogueCount = 0;
  MessageLog.inputModified = 0;
  const std::string text = cannotOpenText(cause);
  const std::string_view kept = std::string_view(text).substr(0, kCatalogueNoticeKept);
  if (!(c.shownNotice == kept)) {
    c.shownNotice = kept;
    gui::displayErrorBox(W(datafile::kOpenFailedTitle), text);
  }
  callHook(&TaskUiHooks::refreshElementChoiceList);
}

// One entry as its line gives it.
struct Entry {
  FixedText<kCatalogueNameUsed> name;
  float values[5];
};

// The reading cannot take the file at `line`: it is refused.
void refuse(int line, int damage) {
  CatalogueFile.damagedLine = line;
  CatalogueFile.damage = damage;
}

bool blankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Reads up to `wanted` entries into `entries`, entry i from line i + 1; a
// file that ends early ends the reading with the entries read so far. A line
// a field cannot take refuses the file; false then.
bool readEntries(std::istream& in, int wanted, std::vector<Entry>& entries) {
  std::string line;
  for (int i = 1; i <= wanted; ++i) {
    if (!nextLine(in, line)) break;
    Entry e;
    e.name.blank();
    float (&v)[5] = e.values;
    v[0] = v[1] = v[2] = v[3] = v[4] = 0.0f;
    // A blank field reads as 0, and so does a field a short line lacks (the
    // last line without its line end too); a field that holds no number
    // refuses the file.
    if (ftn::read(line, kEntryFormat, {e.name, v[0], v[1], v[2], v[3], v[4]}) != ftn::kOk) {
      refuse(i + 1, kCatalogueLineUnreadable);
      return false;
    }
    entries.push_back(e);
  }
  return true;
}

// The lines with content after line `last`, which the reading leaves out.
void noteIgnoredLines(std::istream& in, int last) {
  std::string line;
  for (int number = last + 1; nextLine(in, line); ++number) {
    if (blankLine(line)) continue;
    if (CatalogueFile.firstIgnoredLine == 0) CatalogueFile.firstIgnoredLine = number;
    CatalogueFile.lastIgnoredLine = number;
  }
}

// Reads the file's bytes into `entries` as far as the count of line 1 goes;
// false when the file is refused.
bool readCatalogueBytes(const std::string& bytes, std::vector<Entry>& entries) {
  std::istringstream in(bytes);
  std::string line;
  if (!nextLine(in, line)) {
    refuse(1, kCatalogueEmpty);
    return false;
  }
  const size_t start = line.find_first_not_of(' ');
  CatalogueFile.countLine = start == std::string::npos ? std::string_view{} : std::string_view(line).substr(start);
  int count = 0;
  // A blank count reads as 0: an empty list.
  if (ftn::read(line, "(I3)", {count}) != ftn::kOk) {
    refuse(1, kCatalogueLineUnreadable);
    return false;
  }
  CatalogueFile.statedCount = count;
  const int wanted = std::clamp(count, 0, kCatalogueCapacity);
  if (!readEntries(in, wanted, entries)) return false;
  noteIgnoredLines(in, 1 + static_cast<int>(entries.size()));
  return true;
}

// Shows the refusal (error box) or the notice (information box) of the last
// reading, once while the file stays as it is: the readings before every
// task find the same text and stay silent. A run through "-c" tells both
// too (on standard error): it computes without the catalogue, but a file
// cut short or miscounted is the user's to mend. Reads and writes
// CatalogueFile.
void tellReading() {
  const bool refused = CatalogueFile.damagedLine != 0;
  const std::string text = refused ? catalogueDamageText() : catalogueNoticeText();
  CatalogueFileRecord& c = CatalogueFile;
  if (text.empty()) {
    c.shownNotice.blank();
    return;
  }
  const std::string_view kept = std::string_view(text).substr(0, kCatalogueNoticeKept);
  if (c.shownNotice == kept) return;
  c.shownNotice = kept;
  if (refused)
    gui::displayErrorBox("Fehler in Datei", text);
  else
    gui::displayInfoBox("Hinweis zum Elementkatalog", text);
}

}  // namespace

void readElementCatalogue() {
  installDefaultElementCatalogue();
  std::string bytes;
  datafile::Check cause = datafile::Check::kRegular;
  if (!datafile::readWhole(elementCataloguePath(), bytes, kCatalogueMaxBytes, &cause)) {
    cannotOpen(cause);
    return;
  }
  CatalogueFileRecord& c = CatalogueFile;
  c.damagedLine = 0;
  c.damage = kCatalogueClean;
  c.unreadCause = 0;
  c.statedCount = 0;
  c.countLine.blank();
  c.entriesFound = 0;
  c.firstIgnoredLine = 0;
  c.lastIgnoredLine = 0;
  std::vector<Entry> entries;
  if (readCatalogueBytes(bytes, entries)) {
    // Entry i takes line i + 1; the values of entries beyond the count stay.
    const int n = static_cast<int>(entries.size());
    for (int i = 1; i <= n; ++i) {
      const Entry& e = entries[static_cast<size_t>(i - 1)];
      ElementCatalogueNames.names[i].setSub(1, kCatalogueNameUsed, e.name.view());
      ElementCatalogue.elementCount[i] = e.values[0];
      ElementCatalogue.elementWidth[i] = e.values[1];
      ElementCatalogue.elementHeight[i] = e.values[2];
      ElementCatalogue.elementWeight[i] = e.values[3];
      ElementCatalogue.elementVoidVolume[i] = e.values[4];
    }
    c.entriesFound = n;
  }
  WallModel.catalogueCount = c.entriesFound;
  tellReading();
  callHook(&TaskUiHooks::refreshElementChoiceList);
}

bool catalogueMayBeWritten() {
  const CatalogueFileRecord& c = CatalogueFile;
  // A catalogue that is not there may be written; what stands under its
  // name and could not be read is left alone.
  if (c.damage == kCatalogueNotRead) return c.unreadCause == static_cast<int>(datafile::Check::kMissing);
  return c.damagedLine == 0 && c.firstIgnoredLine == 0 && c.entriesFound == std::clamp(c.statedCount, 0, kCatalogueCapacity) &&
         c.statedCount <= kCatalogueCapacity;
}

namespace {

// The count of line 1 as the file holds it: a count wider than its field
// ("9999") reads as its first three columns.
std::string statedCount() {
  const CatalogueFileRecord& c = CatalogueFile;
  return c.countLine.trimmedLength() > 0 ? c.countLine.str() : std::to_string(c.statedCount);
}

// "Zeile 10" or "Zeilen 10 bis 12".
std::string ignoredLines() {
  const CatalogueFileRecord& c = CatalogueFile;
  if (c.firstIgnoredLine == c.lastIgnoredLine) return "Zeile " + std::to_string(c.firstIgnoredLine);
  return "Zeilen " + std::to_string(c.firstIgnoredLine) + " bis " + std::to_string(c.lastIgnoredLine);
}

}  // namespace

std::string catalogueDamageText() {
  const CatalogueFileRecord& c = CatalogueFile;
  const std::string file = "Die Datei " + elementCataloguePath();
  const std::string line = std::to_string(c.damagedLine);
  const std::string kept = W(" Die Elementliste bleibt leer; die Datei wird nicht verändert.");
  switch (c.damage) {
    case kCatalogueClean: return {};
    case kCatalogueNotRead: return cannotOpenText(static_cast<datafile::Check>(c.unreadCause));
    case kCatalogueEmpty: return file + " ist leer: in Zeile 1 fehlt die Anzahl der Elemente." + kept;
    default:
      if (c.damagedLine == 1)
        return file + " kann in Zeile 1 nicht gelesen werden: die Anzahl der Elemente \"" + statedCount() +
               "\" ist keine Zahl." + kept;
      return file + " kann in Zeile " + line + W(" nicht gelesen werden: ein Wert des Elements ist keine Zahl.") + kept;
  }
}

std::string catalogueNoticeText() {
  const CatalogueFileRecord& c = CatalogueFile;
  if (c.damagedLine != 0 || c.damage == kCatalogueNotRead || catalogueMayBeWritten()) return {};
  std::string text = "Die Datei " + elementCataloguePath() + ":";
  const int found = c.entriesFound;
  if (c.statedCount <= 0) {
    text += " Zeile 1 nennt die Anzahl " + statedCount() + ", die Elementliste ist leer.";
  } else if (c.statedCount > kCatalogueCapacity && found == kCatalogueCapacity) {
    text += " Zeile 1 nennt die Anzahl " + statedCount() + W("; der Elementkatalog fasst höchstens ") +
            std::to_string(kCatalogueCapacity) + " Elemente, gelesen sind die ersten " +
            std::to_string(kCatalogueCapacity) + ".";
  } else if (found < std::min(c.statedCount, kCatalogueCapacity)) {
    text += " Zeile 1 nennt die Anzahl " + statedCount() + W(", die Datei enthält aber nur ") +
            std::to_string(found) + (found == 1 ? " Element; es ist gelesen." : " Elemente; sie sind gelesen.");
  }
  if (c.firstIgnoredLine != 0) {
    const bool one = c.firstIgnoredLine == c.lastIgnoredLine;
    text += " " + ignoredLines() + (found > 0 ? " nach den " + std::to_string(found) + " gelesenen Elementen" : "") +
            (one ? " ist" : " sind") + " nicht gelesen (Zeile 1 nennt die Anzahl der Elemente).";
  }
  return text + W(" Die Datei wird nicht verändert; Änderungen am Elementkatalog werden nicht gespeichert, bis "
                  "sie berichtigt ist.");
}

std::string catalogueReadingText() {
  const CatalogueFileRecord& c = CatalogueFile;
  const std::string notWritten = "; wird nicht gespeichert.";
  if (c.damage == kCatalogueNotRead)
    return std::string("lmvael.dat nicht lesbar, Elementliste leer") + (catalogueMayBeWritten() ? "." : notWritten);
  if (c.damagedLine != 0)
    return "lmvael.dat nicht gelesen (Zeile " + std::to_string(c.damagedLine) + "), Elementliste leer" + notWritten;
  std::string text = "lmvael.dat: " + std::to_string(c.entriesFound) +
                     (c.entriesFound == 1 ? " Element gelesen" : " Elemente gelesen");
  if (c.statedCount <= 0 || c.statedCount > kCatalogueCapacity ||
      c.entriesFound < std::min(c.statedCount, kCatalogueCapacity))
    text += " (Zeile 1: " + statedCount() + ")";
  if (c.firstIgnoredLine != 0) text += ", " + ignoredLines() + " nicht";
  return catalogueMayBeWritten() ? text + "." : text + notWritten;
}
