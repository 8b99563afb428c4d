/*
 * Rebuilds the design-situation list of the bearing or the slope check for the chosen method's
 * code, and loads that standard's partial factors into PartialFactors and their entries.
 * fillDesignSituationCombo picks the check by kind. The bearing path loads factors only when mode
 * is not kSituationListOnly; the slope path always passes mode on to setPartialSafetyFactors.
 * Every entry write is a tracked set, so a caller's open undo group records it. Each list rebuild
 * is also recorded as one tracked change of the list's selection.
 */
#include "input/settings/design_situation_lists.h"

#include "bearing/foundation_load.h"
#include "input/settings/tracked_sets.h"
#include "input/tracking/tracked_readers.h"
#include "kit/gui/controls.h"
#include "kit/gui/widgets.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "model/records/partial_factors.h"
#include "model/records/widget_ids.h"
#include "wall/partial_safety.h"

namespace {

// Track flag passed to the tracked readers; kUntracked reads without recording.
constexpr int kDesignSituationListsTrack = 1;
constexpr int kUntracked = 0;

// A list's label caption and its three entries for one standard.
struct SituationList {
  // Slope lists pass nullptr, so only the entries change and the label caption is left alone.
  const char* caption;  // nullptr: the label keeps its caption
  const char* entries[3];
};

// Entries are appended in order, so a stored word k from 1 to 3 selects the k-th string.
constexpr SituationList kBearingOnB4435 = {"Lastfallklasse ", {"1 (Regelfall)", "2 (Ausnahmefall)", "3 (Sonderlastfall)"}};
constexpr SituationList kBearingDin1054 = {"Lastfallklasse ", {"GZ 1B, LF1", "GZ 1B, LF2", "GZ 1B, LF3"}};
constexpr SituationList kBearingEc7Austria = {"Bemess.situation ", {"NV 2, BS 1", "NV 2, BS 2", "NV 2, BS 3"}};
constexpr SituationList kBearingEc7Germany = {"Bemess.situation ", {"GEO-2, BS-P", "GEO-2, BS-T", "GEO-2, BS-A"}};
constexpr SituationList kSlopeEc7Austria = {nullptr, {"NV 3, BS 1", "NV 3, BS 2", "NV 3, BS 3"}};
constexpr SituationList kSlopeEc7Germany = {nullptr, {"GEO-3, BS-P", "GEO-3, BS-T", "GEO-3, BS-A"}};

// The list of the bearing method's code; nullptr for the global-safety code
// (and for the row "no method"), whose list stays as it is.
const SituationList* bearingList(int method) {
  switch (bearingMethodTraits(method).code) {
    case BearingCode::kOnB4435: return &kBearingOnB4435;
    case BearingCode::kDin1054v2005: return &kBearingDin1054;
    case BearingCode::kEc7Austria: return &kBearingEc7Austria;
    case BearingCode::kEc7Germany: return &kBearingEc7Germany;
    // The global-safety code has no situation list, so its combo keeps its entries.
    case BearingCode::kGlobal: return nullptr;
  }
  // Reached only for a code value none of the cases names.
  return nullptr;
}

// Replaces the list's entries, selects `selected` and renames the label, as
// one tracked set of the list.
void rebuildList(int list, int label, const SituationList& with, int selected) {
  int shown = 0;
  // The untracked read first takes the current selection into shown, so the tracked read at the
  // end starts from the selection before the rebuild.
  readListTracked(list, shown, kUntracked);
  if (with.caption) gui::setTextSetting(label, with.caption);
  gui::setListEntry(list, gui::kListClear, 0, "");
  for (const char* entry : with.entries) gui::setListEntry(list, gui::kListAppend, 0, entry);
  // Selects the stored word, so the rebuilt list shows the task's situation again.
  gui::setListEntry(list, gui::kListSelect, selected, "");
  readListTracked(list, shown, kDesignSituationListsTrack);
}

void fillBearing(int mode) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  if (mode != kSituationListOnly) {
    // Computes the bearing factors for the stored method and situation into PartialFactors; the
    // entries then copy them.
    applyDesignSituationFactors(CalcOptions.bearingMethod, CalcOptions.designSituation);
    const PartialFactorsRecord& f = PartialFactors;
    const auto& entry = PageWidgetIds.bearingFactorEntries;
    setValueTracked(entry[3], f.brgPermanentFactor);
    setValueTracked(entry[4], f.brgVariableFactor);
    setValueTracked(entry[5], f.brgWaterFactor);
    setValueTracked(entry[6], f.brgResistanceFactor);
    setValueTracked(WidgetIds.slidingFactorEntry, f.brgSlidingFactor);
    setValueTracked(entry[1], f.brgFrictionFactor);
    setValueTracked(entry[2], f.brgCohesionFactor);
    // Redraws the panel after all seven entries are set.
    gui::drawWidget(WidgetIds.bearingFactorsPanel);
  }
  // The list is rebuilt in every mode, including kSituationListOnly.
  if (const SituationList* list = bearingList(CalcOptions.bearingMethod))
    rebuildList(c.bearingSituationCombo, WidgetIds.bearingSituationLabel, *list, CalcOptions.designSituation);
}

void fillSlope(int mode) {
  const CalcOptionsRecord& o = CalcOptions;
  const SlopeMethodTraits& method = chosenSlopeMethod();
  int situation = 0;
  int subCase = 0;
  // The design situation overrides the load case when a method has both lists. For example, a
  // method with only loadCaseList and word 2 gives situation 2 and subCase 0.
  if (method.loadCaseList) situation = o.slopeLoadCase;
  if (method.designSituationList) situation = o.slopeDesignSituation;
  if (method.consequenceClass) subCase = o.consequenceClass;
  setPartialSafetyFactors(kFactorSlope, mode, method.factorSet, situation, subCase);

  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PartialFactorsRecord& f = PartialFactors;
  setValueTracked(c.slopePermanentFactorEntry, f.slopePermanentFactor);
  setValueTracked(c.slopeVariableFactorEntry, f.slopeVariableFactor);
  setValueTracked(c.slopeWaterFactorEntry, f.slopeWaterFactor);
  setValueTracked(c.slopeFrictionFactorEntry, f.slopeFrictionFactor);
  setValueTracked(c.slopeCohesionFactorEntry, f.slopeCohesionFactor);
  setValueTracked(c.slopeShearFactorEntry, f.slopeInternalForceFactor);
  setValueTracked(c.slopeAnchorFactorEntry, f.slopeAnchorFactor);
  gui::drawWidget(WidgetIds.slopeFactorsPanel);

  // Only the two annex methods get a slope list; label 0 goes with a nullptr caption, so no label
  // is touched.
  if (method.annex == SlopeAnnex::kAustria)
    rebuildList(c.slopeSituationCombo, 0, kSlopeEc7Austria, o.slopeDesignSituation);
  if (method.annex == SlopeAnnex::kGermany)
    rebuildList(c.slopeSituationCombo, 0, kSlopeEc7Germany, o.slopeDesignSituation);
}

}  // namespace

// Any other kind does nothing.
void fillDesignSituationCombo(int kind, int mode) {
  if (kind == kSituationBearing) fillBearing(mode);
  if (kind == kSituationSlope) fillSlope(mode);
}
