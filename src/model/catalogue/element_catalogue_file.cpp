#include "model/catalogue/element_catalogue_file.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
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
// The characters of an entry line as the program writes it.
constexpr size_t kCatalogueEntryCharacters = 67;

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
  const fs::path source = defaultElementCataloguePath();
  // Only a regular file is copied: a pipe under its name would block the copy.
  if (datafile::inspect(source.string(), kCatalogueMaxBytes) != datafile::Check::kRegular) return false;
  // Copy beside the target and rename, so that a half-written catalogue never
  // stands under the real name.
  fs::path partial = target;
  partial += ".new";
  fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  fs::rename(partial, target, ec);
  if (ec) {
    fs::remove(partial, ec);
    return false;
  }
  return true;
}

namespace {

// The catalogue cannot be read: the box names the file in the data folder
// and what stands there instead (nothing, a folder, a data folder that is a
// file, a file this user may not read, one too large).
void cannotOpen(datafile::Check cause) {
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
  gui::displayErrorBox(W(datafile::kOpenFailedTitle), text);
  ProgramControl.programState = kStateError;
  MessageLog.inputModified = 0;
}

// The reading found the catalogue damaged at `line`: the box names the file,
// the line and the damage; the state word becomes 1.
void damaged(int line, int damage) {
  CatalogueFile.damagedLine = line;
  CatalogueFile.damage = damage;
  gui::displayErrorBox("Fehler in Datei", catalogueDamageText());
  ProgramControl.programState = kStateError;
}

bool blankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Reads up to `wanted` entries, entry i from line i + 1; returns the number
// read. A line a field cannot take, or a last line cut off, ends the reading
// as damaged; a file that ends early ends it with the entries read so far.
int readEntries(std::istream& in, int wanted) {
  std::string line;
  int read = 0;
  for (int i = 1; i <= wanted; ++i) {
    if (!nextLine(in, line)) break;
    // Without its line end and shorter than an entry: the file was cut in it.
    if (in.eof() && line.size() < kCatalogueEntryCharacters) {
      damaged(i + 1, kCatalogueEntryCut);
      break;
    }
    FixedText<kCatalogueNameUsed> name;
    name.blank();
    float n = 0.0f, b = 0.0f, h = 0.0f, g = 0.0f, v = 0.0f;
    // A blank field reads as 0; a field that holds no number ends the reading.
    if (ftn::read(line, kEntryFormat, {name, n, b, h, g, v}) != ftn::kOk) {
      damaged(i + 1, kCatalogueLineUnreadable);
      break;
    }
    ElementCatalogueNames.names[i].setSub(1, kCatalogueNameUsed, name.view());
    ElementCatalogue.elementCount[i] = n;
    ElementCatalogue.elementWidth[i] = b;
    ElementCatalogue.elementHeight[i] = h;
    ElementCatalogue.elementWeight[i] = g;
    ElementCatalogue.elementVoidVolume[i] = v;
    read = i;
  }
  return read;
}

// After `read` entries of the `count` line 1 gives: fewer lines than the
// count, a count beyond the capacity, or a line that is not blank after the
// last entry make the catalogue damaged.
void checkCount(std::istream& in, int count, int read) {
  CatalogueFile.entriesFound = read;
  if (count > kCatalogueCapacity) {
    damaged(1, kCatalogueBeyondCapacity);
    return;
  }
  if (read < count) {
    damaged(1, kCatalogueTooFewLines);
    return;
  }
  std::string line;
  for (int number = count + 2; nextLine(in, line); ++number) {
    if (blankLine(line)) continue;
    damaged(number, kCatalogueExtraLines);
    return;
  }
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
  CatalogueFile.damagedLine = 0;
  CatalogueFile.damage = kCatalogueClean;
  CatalogueFile.statedCount = 0;
  CatalogueFile.countLine.blank();
  CatalogueFile.entriesFound = 0;
  std::istringstream in(bytes);

  std::string line;
  int count = 0;
  int read = 0;
  const bool hasFirstLine = nextLine(in, line);
  if (hasFirstLine) {
    const size_t start = line.find_first_not_of(' ');
    CatalogueFile.countLine = start == std::string::npos ? std::string_view{} : std::string_view(line).substr(start);
  }
  if (!hasFirstLine) {
    damaged(1, kCatalogueEmpty);
  } else if (ftn::read(line, "(I3)", {count}) != ftn::kOk) {
    damaged(1, kCatalogueLineUnreadable);
  } else if (blankLine(line)) {
    damaged(1, kCatalogueNoCount);
  } else if (CatalogueFile.statedCount = count; count < 1) {
    damaged(1, kCatalogueNoEntry);
  } else {
    // The catalogue holds 100 entries; a larger count is damage, after the
    // first 100 are read.
    read = readEntries(in, std::min(count, kCatalogueCapacity));
    if (CatalogueFile.damagedLine == 0) checkCount(in, count, read);
  }
  WallModel.catalogueCount = read;
  callHook(&TaskUiHooks::refreshElementChoiceList);
}

std::string catalogueDamageText() {
  const CatalogueFileRecord& c = CatalogueFile;
  const std::string file = "Die Datei " + elementCataloguePath();
  const std::string line = std::to_string(c.damagedLine);
  // Quoted as line 1 holds it: a count wider than its field ("9999") reads
  // as its first three columns.
  const std::string stated = c.countLine.trimmedLength() > 0 ? c.countLine.str() : std::to_string(c.statedCount);
  const std::string kept = W(" Sie wird nicht verändert.");
  switch (c.damage) {
    case kCatalogueClean: return {};
    case kCatalogueEmpty: return file + " ist leer: in Zeile 1 fehlt die Anzahl der Elemente." + kept;
    case kCatalogueNoCount: return file + " nennt in Zeile 1 keine Anzahl der Elemente (die Zeile ist leer)." + kept;
    case kCatalogueNoEntry:
      return file + " nennt in Zeile 1 die Anzahl " + stated + W(": ein Elementkatalog enthält mindestens ein Element.") +
             kept;
    case kCatalogueBeyondCapacity:
      return file + " nennt in Zeile 1 die Anzahl " + stated + W("; der Elementkatalog fasst höchstens ") +
             std::to_string(kCatalogueCapacity) + " Elemente." + kept;
    case kCatalogueTooFewLines:
      return file + " nennt in Zeile 1 " + stated + W(" Elemente, enthält aber nur ") +
             std::to_string(c.entriesFound) + W(": sie ist nach Zeile ") + std::to_string(c.entriesFound + 1) +
             " abgeschnitten." + kept;
    case kCatalogueExtraLines:
      return file + W(" enthält in Zeile ") + line + " mehr Elemente, als Zeile 1 nennt (" + stated + ")." + kept;
    case kCatalogueEntryCut:
      return file + " endet in Zeile " + line + " mitten in einem Element (die Zeile ist abgeschnitten)." + kept;
    default: return file + " kann in Zeile " + line + W(" nicht gelesen werden; sie wird nicht verändert.");
  }
}
