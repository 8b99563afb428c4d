#include "model/catalogue/element_catalogue_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "kit/base/cp1252.h"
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
bool nextLine(std::ifstream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

std::string elementCataloguePath() { return folders::machineDataDir() + kCatalogueName; }

std::string defaultElementCataloguePath() { return programRootFile(kCatalogueName); }

bool installDefaultElementCatalogue() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = elementCataloguePath();
  if (fs::exists(target, ec)) return true;
  const fs::path source = defaultElementCataloguePath();
  if (!fs::exists(source, ec)) return false;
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

void readElementCatalogue() {
  installDefaultElementCatalogue();
  std::ifstream in(elementCataloguePath(), std::ios::binary);
  if (!in) {
    gui::displayErrorBox(W("Fehler beim Datei öffenen"), W("Die Datei lmvael.dat wurde im Programmpfad nicht gefunden."));
    ProgramControl.programState = kStateError;
    MessageLog.inputModified = 0;
    return;
  }

  std::string line;
  int count = 0;
  if (nextLine(in, line)) {
    if (ftn::read(line, "(I3)", {count}) != ftn::kOk) count = 0;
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
    // A field that does not hold a number reads as 0, like a blank one.
    ftn::read(line, kEntryFormat, {name, n, b, h, g, v});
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
