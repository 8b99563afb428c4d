/*
 * Shows, hides or greys input widgets according to the wall type and the element-system switch,
 * and writes the selected catalogue element into the entries when editing. updateInputWidgetStates
 * takes a mode: 0 applies every group, and 1 to 4 apply the wall page, the element systems, the
 * check page or the output page alone. The wind-load table is set on every call. When editing
 * element systems with a selected element, the element's values are written as tracked sets. If
 * that changed anything, the element-row table is rewritten inside one undo group.
 */
#include "input/page_states/widget_states.h"

#include <initializer_list>

#include "input/settings_widget_states.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/widgets.h"
#include "model/records/editing_state.h"
#include "model/records/element_catalogue.h"
#include "model/records/message_records.h"
#include "model/records/wall.h"
#include "model/records/widget_ids.h"

namespace {

// Status words passed to gui::setWidgetStatus.
constexpr int kWidgetStatesHidden = -1;
constexpr int kWidgetStatesGreyed = 0;
constexpr int kWidgetStatesShown = 1;
// Values of WallModel.elementSystemEdit compared in applyElementSystemStates.
constexpr int kSwitchOn = 1;
constexpr int kSwitchOff = 2;

void widgetStatesSetStatus(std::initializer_list<int> widgets, int status) {
  for (int w : widgets) gui::setWidgetStatus(w, status);
}

// The inclination widgets, the foundation inclinations, the double rows and
// the element-row page by the wall type.
void applyWallPageStates() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const int type = WallModel.wallType;
  const std::initializer_list<int> inclination = {w.inclinationLabel, c.wallInclinationTable,
                                                  c.insertInclinationButton, c.deleteInclinationButton,
                                                  c.inclinationSideCombo};
  // Each known wall type sets the group explicitly; a type other than these three leaves the
  // widgets as they were.
  if (type == kWallTypeLomavera) widgetStatesSetStatus(inclination, kWidgetStatesShown);
  if (type == kWallTypeRetaining || type == kWallTypeNoise) widgetStatesSetStatus(inclination, kWidgetStatesHidden);
  const std::initializer_list<int> foundation = {w.foundationSlopeLabel, c.foundationTopSlopeEntry,
                                                 c.foundationBaseSlopeEntry, w.doubleRowLabel,
                                                 c.doubleRowCountEntry};
  if (type == kWallTypeRetaining || type == kWallTypeLomavera) widgetStatesSetStatus(foundation, kWidgetStatesShown);
  if (type == kWallTypeNoise) widgetStatesSetStatus(foundation, kWidgetStatesHidden);
  if (type == kWallTypeNoise) gui::setWidgetStatus(w.elementRowsPage, kWidgetStatesHidden);
  if (type == kWallTypeRetaining || type == kWallTypeLomavera) gui::setWidgetStatus(w.elementRowsPage, kWidgetStatesShown);
  // The general wall page is shown whatever the type.
  gui::setWidgetStatus(w.generalWallPage, kWidgetStatesShown);
}

// The wind-load table belongs to noise barriers only.
void applyWindLoadStates() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int status = WallModel.wallType == kWallTypeNoise ? kWidgetStatesShown : kWidgetStatesHidden;
  widgetStatesSetStatus({WidgetIds.windLoadHeading, c.windLoadTable, c.insertWindLoadButton, c.deleteWindLoadButton}, status);
}

bool elementSelected() {
  // Catalogue indices are 1-based: 0 or anything above kCatalogueCapacity means no element, and
  // elementValue is only called after this check.
  const int e = WallModel.selectedElement;
  return e >= 1 && e <= kCatalogueCapacity;
}

// Count, B, H, G and V of the selected catalogue element.
float elementValue(int k) {
  const int e = WallModel.selectedElement;
  const ElementCatalogueRecord& cat = ElementCatalogue;
  switch (k) {
    // k 1 to 4 pick count, width, height and weight; any other k, used here with 5, gives the void
    // volume.
    case 1: return cat.elementCount[e];
    case 2: return cat.elementWidth[e];
    case 3: return cat.elementHeight[e];
    case 4: return cat.elementWeight[e];
    default: return cat.elementVoidVolume[e];
  }
}

void setElementEntries(const Arr<int, 1, kExtraWallEntryCount>& entries) {
  // Entry k gets catalogue value k through setValueTracked, which also marks
  // MessageLog.inputModified when the entry changes.
  for (int k = 1; k <= kExtraWallEntryCount; ++k) setValueTracked(entries[k], elementValue(k));
}

// Every element row becomes the selected element, with the outer friction
// coefficient on the foundation and the inner one above; the table follows
// as tracked sets.
void rewriteElementRows() {
  const int table = CallbackWidgetIds.elementRowTable;
  // The count is capped at kElementRowCapacity; a count of 0 rewrites nothing.
  const int rows = WallModel.elementRowCount < kElementRowCapacity ? WallModel.elementRowCount : kElementRowCapacity;
  for (int r = 1; r <= rows; ++r) {
    for (int k = 1; k <= kExtraWallEntryCount; ++k) WallElements.elementRows(r, k) = elementValue(k);
    // Row 1 is the foundation row and takes the outer friction; every higher row takes the inner
    // one.
    WallElements.elementRows(r, kRowFriction) = r == 1 ? WallElements.outerFriction : WallElements.innerFriction;
  }
  // The model rows are all filled first, then every cell of the table is set from them.
  for (int r = 1; r <= rows; ++r)
    for (int k = 1; k <= kElementRowValues; ++k) setRealCellTracked(table, k, r, WallElements.elementRows(r, k));
}

void applyElementSystemStates() {
  const WidgetIdsRecord& w = WidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const int editing = WallModel.elementSystemEdit;
  if (editing == kSwitchOff) {
    for (int k = 1; k <= kExtraWallEntryCount; ++k) {
      gui::setWidgetStatus(w.elementDataDisplays[k], kWidgetStatesShown);
      gui::setWidgetStatus(p.extraWallEntries[k], kWidgetStatesHidden);
    }
    // With editing off, the catalogue values go to the display widgets instead of the entries.
    if (elementSelected()) setElementEntries(w.elementDataDisplays);
    gui::setWidgetStatus(w.elementSystemsPage, kWidgetStatesGreyed);
    gui::setWidgetStatus(w.generalWallPage, kWidgetStatesShown);
  } else if (editing == kSwitchOn) {
    for (int k = 1; k <= kExtraWallEntryCount; ++k) gui::setWidgetStatus(p.extraWallEntries[k], kWidgetStatesShown);
    if (elementSelected()) {
      // The flag is zeroed so that a change made by setElementEntries can be seen afterwards.
      const int remembered = MessageLog.inputModified;
      MessageLog.inputModified = 0;
      // One undo group for the element change, unless the caller has one open.
      const bool ownGroup = UndoBuffer.grouping != 1;
      if (ownGroup) beginUndoGroup();
      setElementEntries(p.extraWallEntries);
      // The element rows are overwritten only when an entry actually changed and at least one row
      // exists.
      if (MessageLog.inputModified == 1 && WallModel.elementRowCount >= 1) {
        rewriteElementRows();
        gui::drawWidget(CallbackWidgetIds.elementRowTable);
      }
      if (ownGroup) endUndoGroup();
      // When nothing changed, the earlier modified state is restored; a change leaves the flag at
      // 1.
      if (MessageLog.inputModified == 0) MessageLog.inputModified = remembered;
    }
    for (int k = 1; k <= kExtraWallEntryCount; ++k) gui::setWidgetStatus(w.elementDataDisplays[k], kWidgetStatesHidden);
    gui::setWidgetStatus(w.elementSystemsPage, kWidgetStatesShown);
    gui::setWidgetStatus(w.generalWallPage, kWidgetStatesShown);
  }
  if (elementSelected()) {
    // A void volume of exactly 0 hides the fill-weight entries; any other value shows them.
    const int status = elementValue(5) == 0.0f ? kWidgetStatesHidden : kWidgetStatesShown;
    widgetStatesSetStatus({w.fillWeightLabel, CallbackWidgetIds.fillUnitWeightEntry, w.fillBuoyantLabel,
               CallbackWidgetIds.fillBuoyantWeightEntry},
              status);
  }
}

}  // namespace

void updateInputWidgetStates(int mode) {
  if (mode == 0 || mode == 1) applyWallPageStates();
  // Wind-load widgets follow the wall type in every mode, including modes that apply nothing else.
  applyWindLoadStates();
  if (mode == 0 || mode == 2) applyElementSystemStates();
  if (mode == 0 || mode == 3) applyCheckPageStates();
  if (mode == 0 || mode == 4) applyOutputPageStates();
}
