#include "model/catalogue/element_catalogue_file.h"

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

void damaged(int line) {
  CatalogueFile.damagedLine = line;
  gui::displayErrorBox("Fehler in Datei", "Die Datei " + elementCataloguePath() + " kann in Zeile " +
                                              std::to_string(line) +
                                              W(" nicht gelesen werden; sie wird nicht verändert."));
  ProgramControl.programState = kStateError;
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
  std::istringstream in(bytes);

  std::string line;
  int count = 0;
  if (nextLine(in, line) && ftn::read(line, "(I3)", {count}) != ftn::kOk) {
    count = 0;
    damaged(1);
  }
  // The catalogue holds 100 entries; a larger count reads the first 100.
  if (count < 0) count = 0;
  if (count > kCatalogueCapacity) count = kCatalogueCapacity;

  int read = 0;
  for (int i = 1; i <= count; ++i) {
    if (!nextLine(in, line)) break;  // the file ends early: the entries read so far
    FixedText<kCatalogueNameUsed> name;
    name.blank();
    float n = 0.0f, b = 0.0f, h = 0.0f, g = 0.0f, v = 0.0f;
    // A blank field reads as 0; a field that holds no number ends the reading.
    if (ftn::read(line, kEntryFormat, {name, n, b, h, g, v}) != ftn::kOk) {
      damaged(i + 1);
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
  WallModel.catalogueCount = read;
  callHook(&TaskUiHooks::refreshElementChoiceList);
}
