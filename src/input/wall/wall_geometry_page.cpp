#include "input/wall/wall_geometry_page.h"

#include <algorithm>

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/page_states/widget_states.h"
#include "input/rows/active_cell.h"
#include "input/rows/row_shading.h"
#include "input/rows/table_rows.h"
#include "input/tracking/tracked_readers.h"
#include "input/wall/catalogue_file.h"
#include "input/wall/element_rows.h"
#include "input/wall/page_reading.h"
#include "input/wall/value_refusal.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/widgets.h"
#include "model/geometry/clamped_int.h"
#include "model/outline/wall_outline.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kWallGeometryPageTrack = 1;
constexpr int kWallGeometryPageChoiceMode = 1;
constexpr int kEditingOn = 1;
constexpr int kWallGeometryPageElementRowShading = 9;
constexpr int kInclinationShading = 10;

// Codes of updateInputWidgetStates.
constexpr int kStatesWallPage = 1;
constexpr int kWallGeometryPageStatesElementSystems = 2;

// Element values of the five editable entries: code k (1 count, 2 B, 3 H,
// 4 G, 5 V) is catalogue column k + 1.
constexpr int kElementValueCount = 5;

// Friction codes of updateElementRowsForElement.
constexpr int kOuterFrictionCode = 6;
constexpr int kInnerFrictionCode = 7;

using C = CallbackWidgetIdsRecord;

int wallGeometryPageSelectedElement() {
  const int e = WallModel.selectedElement;
  return e >= 1 && e <= std::min(WallModel.catalogueCount, kCatalogueCapacity) ? e : 0;
}

// A value entry read with tracking; true when the stored value changed.
bool readChanged(int C::*entry, float& value) {
  const float before = value;
  readValueTracked(CallbackWidgetIds.*entry, value, kWallGeometryPageTrack);
  return value != before;
}

// The five entries of the selected element (editing on): a changed value
// rewrites the element rows that held the old one and is stored; a value
// that does not fit the catalogue file, and a count of 0 or less (which
// would also give the wall's element rows that count), are refused and the
// entry shows the old value again.
void readElementEntries() {
  const int e = wallGeometryPageSelectedElement();
  if (e == 0) return;
  bool changed = false;
  for (int k = 1; k <= kElementValueCount; ++k) {
    const int entry = PageWidgetIds.extraWallEntries[k];
    const int column = k + 1;
    const float old = catalogueValue(e, column);
    const float typed = gui::enqValueSetting(entry);
    if (typed != old && !catalogueValueFits(column, typed)) {
      showRefusedValueBox(kMsgCatalogueValueTooWide, e, column);
      gui::setValueSetting(entry, old);
    } else if (column == kCatalogueCountColumn && refuseCatalogueCount(entry, e, typed, old)) {
      gui::setValueSetting(entry, old);
    }
    float value = old;
    readValueTracked(entry, value, kWallGeometryPageTrack);
    if (value == old) continue;
    changed = true;
    updateElementRowsForElement(k, value, old);
    setCatalogueValue(e, column, value);
    if (k == kElementValueCount && value > 0.0f) updateInputWidgetStates(kWallGeometryPageStatesElementSystems);
  }
  if (changed && UndoBuffer.undoRunning != 1) {
    for (int column = kCatalogueCountColumn; column <= kCatalogueVoidColumn; ++column)
      setRealCellTracked(CallbackWidgetIds.catalogueTable, column, e, catalogueValue(e, column));
  }
  if (changed) buildWallOutline();
  writeElementCatalogue();
}

// "Anzahl Elementreihen ": from a positive count the rows are extended by
// repeating the last row or cut; from 0 they are generated from the
// selected element. While undo re-reads the pages the rows are not written:
// the table already shows the rows undo put back, and the element-row
// reader takes them.
void readElementRowCount() {
  const int c = WallModel.elementRowCount;
  float value = static_cast<float>(c);
  readValueTracked(CallbackWidgetIds.elementRowCountEntry, value, kWallGeometryPageTrack);
  if (value == static_cast<float>(c)) return;
  const int n = clampedInt(value, 0, kElementRowCapacity, c);
  if (n == c) return;
  const int table = CallbackWidgetIds.elementRowTable;
  const bool undoing = UndoBuffer.undoRunning == 1;
  if (c > 0) {
    if (n > c && !undoing) {
      for (int i = c + 1; i <= n; ++i)
        for (int k = 1; k <= kElementRowValues; ++k) {
          WallElements.elementRows(i, k) = WallElements.elementRows(c, k);
          setRealCellTracked(table, k, i, WallElements.elementRows(i, k));
        }
    } else if (n < c) {
      // The cut rows are cleared with undo entries in this reading's group,
      // so that one undo brings them back.
      for (int i = n + 1; i <= c; ++i)
        for (int k = 1; k <= kElementRowValues; ++k) {
          WallElements.elementRows(i, k) = 0.0f;
          clearRealCellTracked(table, k, i);
        }
    }
    WallModel.elementRowCount = n;
    refreshInputTableRows(kWallGeometryPageElementRowShading);
    gui::drawWidget(table);
    buildWallOutline();
  } else {
    WallModel.elementRowCount = n;
    if (n >= 1 && !undoing) generateElementRows(n);
    refreshInputTableRows(kWallGeometryPageElementRowShading);
    gui::drawWidget(table);
    redrawWallView(0, ProgramControl.currentSubSelection);
  }
}

// The inclination sections run to the last row that holds a value: a
// section typed with elevation 0 is a section (the input check names it),
// and no angle the table shows stays out of the task.
bool readInclinationSections() {
  bool changed = false;
  const int table = CallbackWidgetIds.wallInclinationTable;
  const int before = WallModel.inclinationSectionCount;
  WallModel.inclinationSectionCount = 0;
  // The rows the list held or holds are read (see load_tables.cpp).
  const int filled = lastFilledRow(table, 1, 2, kInclinationSectionCapacity);
  for (int i = 1; i <= std::min(std::max(filled, before), kInclinationSectionCapacity); ++i) {
    const float elevation = WallElements.sectionElevation[i];
    const float angle = WallElements.sectionAngle[i];
    readRealCellTracked(table, 1, i, WallElements.sectionElevation[i], kWallGeometryPageTrack);
    readRealCellTracked(table, 2, i, WallElements.sectionAngle[i], kWallGeometryPageTrack);
    if (WallElements.sectionElevation[i] != elevation || WallElements.sectionAngle[i] != angle) changed = true;
    if (i <= filled && (WallElements.sectionElevation[i] != 0.0f || WallElements.sectionAngle[i] != 0.0f))
      WallModel.inclinationSectionCount = i;
  }
  // Rows behind the list hold nothing a later reading could compare with.
  for (int i = WallModel.inclinationSectionCount + 1; i <= kInclinationSectionCapacity; ++i)
    WallElements.sectionElevation[i] = WallElements.sectionAngle[i] = 0.0f;
  return changed;
}

// Help of one widget: key, sketch and its highlight; redraw 'A' clears both
// selections, 'B' marks the active inclination section, 0 draws nothing.
struct WallGeometryPageWidgetHelp {
  int C::*widget;
  const char* key;
  int sketch;
  int detail;
  char redraw;
};

constexpr WallGeometryPageWidgetHelp kHelp[] = {
    {&C::elementSystemCombo, "[HELP Elemtyp]", 45, 0, 0},
    {&C::editElementSystemsToggle, "[HELP Elemtyp]", 18, 0, 0},
    {&C::wallPointXEntry, "[HELP Koo]", 2, 1, 'A'},
    {&C::wallPointYEntry, "[HELP Koo]", 2, 2, 'A'},
    {&C::elementRowCountEntry, "[HELP WandH]", 3, 1, 'A'},
    {&C::inclinationSideCombo, "[HELP WandH]", 3, 3, 'B'},
    {&C::foundationWidthEntry, "[HELP Fundament]", 4, 1, 'A'},
    {&C::foundationHeightEntry, "[HELP Fundament]", 4, 2, 'A'},
    {&C::foundationTopSlopeEntry, "[HELP Fundament1]", 11, 1, 'A'},
    {&C::foundationBaseSlopeEntry, "[HELP Fundament1]", 11, 2, 'A'},
    {&C::elementOffsetEntry, "[HELP Fundament1]", 4, 3, 'A'},
    {&C::doubleRowCountEntry, "[HELP Doppel]", 15, 1, 'A'},
    {&C::innerFrictionEntry, "[HELP Reibbei]", 17, 1, 0},
    {&C::outerFrictionEntry, "[HELP Reibbei]", 17, 2, 0},
    {&C::fillUnitWeightEntry, "[HELP Verfuell]", 19, 1, 0},
    {&C::fillBuoyantWeightEntry, "[HELP Verfuell]", 19, 2, 0},
    {&C::foundationUnitWeightEntry, "[HELP Fundament2]", 5, 2, 0},
};

void redraw(char kind) {
  if (kind == 'A') redrawWallView(0, 0);
  if (kind == 'B') redrawWallView(0, ProgramControl.activeRow);
}

// "Kote einfügen" / "Kote löschen": the row operation records its own undo
// entries; the page is read again without any.
void changeInclinationRows(bool insert) {
  const int table = CallbackWidgetIds.wallInclinationTable;
  if (insert)
    insertTableRow(table, kInclinationSectionCapacity, WallModel.inclinationSectionCount, 2, nullptr, 0);
  else
    deleteTableRow(table, kInclinationSectionCapacity, WallModel.inclinationSectionCount, 2, nullptr, 0);
  refreshInputTableRows(kInclinationShading);
  UndoBuffer.recordingSuspended = 1;
  readWallGeometryPage();
  UndoBuffer.recordingSuspended = 0;
  redraw('B');
}

}  // namespace

void readWallGeometryPage() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const bool group = openReaderGroup();

  int before = WallModel.wallType;
  readListTracked(c.wallTypeCombo, WallModel.wallType, kWallGeometryPageTrack);
  if (WallModel.wallType != before) updateInputWidgetStates(kStatesWallPage);

  before = WallModel.selectedElement;
  // A list without the task's element (a catalogue read empty, or shorter
  // than the element's number) selects nothing: the task keeps the element
  // its file carries.
  if (gui::enqListSelection(c.elementSystemCombo) >= 1)
    readListTracked(c.elementSystemCombo, WallModel.selectedElement, kWallGeometryPageTrack);
  if (WallModel.selectedElement != before) updateInputWidgetStates(kWallGeometryPageStatesElementSystems);

  before = WallModel.elementSystemEdit;
  readToggleTracked(c.editElementSystemsToggle, WallModel.elementSystemEdit, kWallGeometryPageChoiceMode, kWallGeometryPageTrack);
  if (WallModel.elementSystemEdit != before) updateInputWidgetStates(kWallGeometryPageStatesElementSystems);

  if (WallModel.elementSystemEdit == kEditingOn) readElementEntries();

  bool outline = readChanged(&C::wallPointXEntry, WallElements.referenceX);
  outline = readChanged(&C::wallPointYEntry, WallElements.referenceY) || outline;
  if (outline) buildWallOutline();

  readElementRowCount();

  before = WallModel.inclinationFace;
  readListTracked(c.inclinationSideCombo, WallModel.inclinationFace, kWallGeometryPageTrack);
  outline = WallModel.inclinationFace != before;
  const int sectionsBefore = WallModel.inclinationSectionCount;
  outline = readInclinationSections() || outline;
  if (WallModel.inclinationSectionCount != sectionsBefore) refreshInputTableRows(kInclinationShading);
  outline = readChanged(&C::foundationWidthEntry, WallElements.foundationWidth) || outline;
  outline = readChanged(&C::foundationHeightEntry, WallElements.foundationHeight) || outline;
  outline = readChanged(&C::foundationTopSlopeEntry, WallElements.foundationTopInclination) || outline;
  outline = readChanged(&C::foundationBaseSlopeEntry, WallElements.foundationBaseInclination) || outline;
  if (outline) buildWallOutline();

  readChanged(&C::elementOffsetEntry, WallElements.elementOffset);
  const float doubleShown = static_cast<float>(WallModel.doubleElementRows);
  float doubleRows = doubleShown;
  readValueTracked(c.doubleRowCountEntry, doubleRows, kWallGeometryPageTrack);
  if (doubleRows != doubleShown)
    WallModel.doubleElementRows = clampedInt(doubleRows, 0, 1000, WallModel.doubleElementRows);

  float old = WallElements.innerFriction;
  if (readChanged(&C::innerFrictionEntry, WallElements.innerFriction))
    updateElementRowsForElement(kInnerFrictionCode, WallElements.innerFriction, old);
  old = WallElements.outerFriction;
  if (readChanged(&C::outerFrictionEntry, WallElements.outerFriction))
    updateElementRowsForElement(kOuterFrictionCode, WallElements.outerFriction, old);

  readChanged(&C::fillUnitWeightEntry, WallElements.fillUnitWeight);
  readChanged(&C::fillBuoyantWeightEntry, WallElements.fillUnitWeightBuoyant);
  readChanged(&C::foundationUnitWeightEntry, WallModel.foundationUnitWeight);

  closeReaderGroup(group);
}

void onWallGeometryEvent(int widget, int /*kind*/) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  ProgramControl.activeWidget = widget;
  readWallGeometryPage();
  if (widget == c.wallInclinationTable) trackActiveCell();

  if (widget == c.wallTypeCombo) {
    showHelpText("[HELP Mauertyp]");
    showHelpSketch(46, WallModel.wallType);
    return;
  }
  for (int k = 1; k <= kElementValueCount; ++k) {
    if (widget != PageWidgetIds.extraWallEntries[k]) continue;
    showHelpText("[HELP Elemprop]");
    showHelpSketch(18, k + 1);
    return;
  }
  if (widget == c.wallInclinationTable) {
    showHelpText("[HELP WandNei]");
    if (ProgramControl.activeColumn == 1) showHelpSketch(3, 4);
    if (ProgramControl.activeColumn == 2) showHelpSketch(3, 2);
    redraw('B');
    return;
  }
  if (widget == c.insertInclinationButton || widget == c.deleteInclinationButton) {
    changeInclinationRows(widget == c.insertInclinationButton);
    return;
  }
  for (const WallGeometryPageWidgetHelp& h : kHelp) {
    if (widget != c.*h.widget) continue;
    showHelpText(h.key);
    showHelpSketch(h.sketch, h.detail);
    redraw(h.redraw);
    return;
  }
}
