#include "input/wall/catalogue_file.h"

#include <algorithm>
#include <string>

#include "input/wall/value_refusal.h"
#include "kit/base/cp1252.h"
#include "kit/base/file_cause.h"
#include "kit/base/data_file.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/widgets.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

// Width and decimals of the file fields of catalogue columns 2..6.
struct Field {
  int width;
  int decimals;
};
constexpr Field kFields[5] = {{5, 2}, {6, 2}, {6, 2}, {7, 1}, {6, 1}};

const Field& catalogueFileFieldOf(int column) { return kFields[column - kCatalogueCountColumn]; }

void refuseWrite() {
  gui::displayErrorBox(W(datafile::kOpenFailedTitle), "Die Datei lmvael.dat wird gerade verwendet.");
  ProgramControl.programState = kStateError;
}

// The catalogue on disk was not read as a whole (refused, or lines left
// out): writing it from the records would drop what was not read, so the
// file stays as the user left it until it is mended.
void refuseDamaged() {
  const std::string damage = catalogueDamageText();
  gui::displayErrorBox("Fehler in Datei", damage.empty() ? catalogueNoticeText() : damage);
  ProgramControl.programState = kStateError;
}

}  // namespace

float catalogueValue(int element, int column) {
  switch (column) {
    case 2: return ElementCatalogue.elementCount[element];
    case 3: return ElementCatalogue.elementWidth[element];
    case 4: return ElementCatalogue.elementHeight[element];
    case 5: return ElementCatalogue.elementWeight[element];
    default: return ElementCatalogue.elementVoidVolume[element];
  }
}

void setCatalogueValue(int element, int column, float value) {
  switch (column) {
    case 2: ElementCatalogue.elementCount[element] = value; break;
    case 3: ElementCatalogue.elementWidth[element] = value; break;
    case 4: ElementCatalogue.elementHeight[element] = value; break;
    case 5: ElementCatalogue.elementWeight[element] = value; break;
    default: ElementCatalogue.elementVoidVolume[element] = value; break;
  }
}

bool catalogueValueFits(int column, float value) {
  if (column < kCatalogueCountColumn || column > kCatalogueVoidColumn) return true;
  const Field& f = catalogueFileFieldOf(column);
  return ftn::writeF(value, f.width, f.decimals).find('*') == std::string::npos;
}

std::string catalogueFileLine(int element) {
  std::string name(ElementCatalogueNames.names[element].sub(1, 35));
  for (char& ch : name)
    if (ch == '\0') ch = ' ';
  std::string line = ftn::writeA(name, 35) + " " + ftn::writeF(ElementCatalogue.elementCount[element], 5, 2) + " ";
  for (int column = 3; column <= kCatalogueVoidColumn; ++column) {
    const Field& f = catalogueFileFieldOf(column);
    line += ftn::writeF(catalogueValue(element, column), f.width, f.decimals);
  }
  return line;
}

void writeElementCatalogue() {
  const std::string target = elementCataloguePath();
  // A run through "-c" changes no catalogue entry: whatever the reading
  // back of its pages finds, the file stays as it was.
  if (CatalogueFile.writesOff == 1) return;
  if (!catalogueMayBeWritten()) {
    refuseDamaged();
    return;
  }
  if (datafile::inspect(target, kCatalogueMaxBytes) != datafile::Check::kRegular) {
    refuseWrite();
    return;
  }
  const int count = std::clamp(WallModel.catalogueCount, 0, kCatalogueCapacity);
  // A catalogue without an entry would leave every task without a choice:
  // the file keeps its entries until the table holds one again.
  if (count < 1) {
    showRefusalBox(kMsgCatalogueWithoutEntry, 0, 0, W("Ein Elementkatalog ohne Element wird nicht gespeichert."));
    ProgramControl.programState = kStateError;
    return;
  }
  std::string content = ftn::writeI(count, 3) + "\n";
  for (int i = 1; i <= count; ++i) {
    for (int column = kCatalogueCountColumn; column <= kCatalogueVoidColumn; ++column) {
      if (!catalogueValueFits(column, catalogueValue(i, column))) {
        refuseWrite();
        return;
      }
    }
    content += catalogueFileLine(i) + "\n";
  }
  // Written beside the catalogue, handed to the disk and renamed into place.
  if (!datafile::replaceWhole(target, content)) {
    refuseWrite();
    return;
  }
  fillElementChoiceList();
}

void fillElementChoiceList() {
  const int list = CallbackWidgetIds.elementSystemCombo;
  if (list == 0) return;
  gui::setListEntry(list, gui::kListClear, 0, "");
  const int count = std::clamp(WallModel.catalogueCount, 0, kCatalogueCapacity);
  for (int i = 1; i <= count; ++i)
    gui::setListEntry(list, gui::kListAppend, 0, std::string(ElementCatalogueNames.names[i].trimmed()));
  gui::setListEntry(list, gui::kListSelect, WallModel.selectedElement, "");
  // The catalogue page says what the reading read.
  const int label = PageWidgetIds.catalogueReadingLabel;
  if (label != 0) {
    gui::setTextSetting(label, catalogueReadingText());
    const std::string notice = catalogueDamageText() + catalogueNoticeText();
    gui::setHelpText(label, notice.empty() ? catalogueReadingText() : notice);
  }
}
