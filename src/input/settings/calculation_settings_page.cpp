#include "input/settings/calculation_settings_page.h"

#include <cmath>
#include <limits>

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/page_states/widget_states.h"
#include "input/settings/design_situation_lists.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "model/geometry/clamped_int.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "model/records/editing_state.h"
#include "model/records/element_catalogue.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/wall.h"
#include "model/records/widget_ids.h"
#include "views/input_views.h"

namespace {

using C = CallbackWidgetIdsRecord;

constexpr int kCalculationSettingsPageTrack = 1;
constexpr int kCalculationSettingsPageChoiceMode = 1;
constexpr int kStatesChecks = 3;
constexpr int kStatesOutput = 4;
constexpr int kEarthResistanceNone = 1;  // "keiner"

constexpr int kSlopeClassCount = 3;    // entries of each slope class list
constexpr float kSmallestActiveShare = 0.001f;  // %, stands for an entered 0

int calculationSettingsPageId(int C::* field) { return CallbackWidgetIds.*field; }

// While undo re-reads the page the widgets already show what the task is
// to get back: the program's own changes (the standard's factors, the
// cleared earth-resistance coefficient) would overwrite what undo restored.
bool ownChangesAllowed() { return UndoBuffer.undoRunning != 1; }

// A toggle read in choice mode; true when the stored word changed.
bool readChoice(int C::* toggle, int& word) {
  const int before = word;
  readToggleTracked(calculationSettingsPageId(toggle), word, kCalculationSettingsPageChoiceMode, kCalculationSettingsPageTrack);
  return word != before;
}

// A list read into a local; true when it differs from the stored choice,
// which the caller stores.
bool readChoiceList(int C::* list, int stored, int& read) {
  read = stored;
  readListTracked(calculationSettingsPageId(list), read, kCalculationSettingsPageTrack);
  return read != stored;
}

// An integer field shown in a value entry: read as a real, integer part kept.
// An entry that still shows the stored value leaves the field as it is (a
// large integer comes back from a real rounded, 2^31 - 1 as 2^31); a typed
// value beyond the int range is kept at the range's end.
void readIntegerEntry(int C::* entry, int& field) {
  const float shown = static_cast<float>(field);
  float value = shown;
  readValueTracked(calculationSettingsPageId(entry), value, kCalculationSettingsPageTrack);
  if (value == shown) return;
  field = clampedInt(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), field);
}

void readEarthPressure() {
  CalcOptionsRecord& o = CalcOptions;
  CalcParametersRecord& p = CalcParameters;
  readListTracked(calculationSettingsPageId(&C::earthPressureStandardCombo), o.earthPressureStandard, kCalculationSettingsPageTrack);

  const float height = selectedElementHeight();
  // The width is kept; the entry shows it as the whole divisor of the element
  // height (stripDivisorShown), and the divisor is compared with that: a
  // width that is no whole part of the height stays as long as the entry is
  // not changed (the entry takes whole numbers only, as it has no decimals).
  const int entry = calculationSettingsPageId(&C::stripDivisorEntry);
  const float shown = stripDivisorShown(p.earthPressureStripWidth, height);
  float divisor = shown;
  readValueTracked(entry, divisor, kCalculationSettingsPageTrack);
  if (divisor == shown) {
    // unchanged
  } else if (divisor != 0.0f && height != 0.0f)
    p.earthPressureStripWidth = height / 100.0f / divisor;
  else  // the width stays: the entry shows its divisor again, as for a refused value
    gui::setValueSetting(entry, shown);

  // An active share of 0 is kept as 0.001 %; the entry that shows 0 for it
  // is no change (each reading would record one otherwise).
  float share = p.activeShare;
  if (share == kSmallestActiveShare && gui::enqValueSetting(calculationSettingsPageId(&C::activePressureEntry)) == 0.0f) share = 0.0f;
  readValueTracked(calculationSettingsPageId(&C::activePressureEntry), share, kCalculationSettingsPageTrack);
  p.activeShare = share == 0.0f ? kSmallestActiveShare : share;
  readValueTracked(calculationSettingsPageId(&C::atRestPressureEntry), p.atRestShare, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::slipPlaneFactorEntry), p.failurePlaneFactor, kCalculationSettingsPageTrack);
  readToggleTracked(calculationSettingsPageId(&C::minimumPressureToggle), p.minimumEarthPressureOn, kCalculationSettingsPageChoiceMode, kCalculationSettingsPageTrack);

  // "keiner" chosen sets the coefficient to 0, in the same undo step (not
  // at some later reading of the page, unasked).
  int resistance = 0;
  readChoiceList(&C::earthResistanceCombo, o.earthResistance, resistance);
  if (resistance == kEarthResistanceNone && o.earthResistance != kEarthResistanceNone && ownChangesAllowed()) {
    p.earthResistanceFactor = 0.0f;
    setValueTracked(calculationSettingsPageId(&C::passiveEarthFactorEntry), 0.0f);
  }
  o.earthResistance = resistance;
  readValueTracked(calculationSettingsPageId(&C::passiveEarthFactorEntry), p.earthResistanceFactor, kCalculationSettingsPageTrack);
  readToggleTracked(calculationSettingsPageId(&C::verticalResistanceToggle), p.verticalEarthResistanceOn, kCalculationSettingsPageChoiceMode, kCalculationSettingsPageTrack);
}

void readBearingFactors() {
  PartialFactorsRecord& f = PartialFactors;
  const auto& entry = PageWidgetIds.bearingFactorEntries;
  readValueTracked(entry[1], f.brgFrictionFactor, kCalculationSettingsPageTrack);
  readValueTracked(entry[2], f.brgCohesionFactor, kCalculationSettingsPageTrack);
  readValueTracked(entry[3], f.brgPermanentFactor, kCalculationSettingsPageTrack);
  readValueTracked(entry[4], f.brgVariableFactor, kCalculationSettingsPageTrack);
  readValueTracked(entry[5], f.brgWaterFactor, kCalculationSettingsPageTrack);
  readValueTracked(entry[6], f.brgResistanceFactor, kCalculationSettingsPageTrack);
  readValueTracked(WidgetIds.slidingFactorEntry, f.brgSlidingFactor, kCalculationSettingsPageTrack);
  if (!chosenBearingMethod().shearFactorPair) {
    f.brgUnitWeightFactor = 1.0f;
    f.brgFrictionFactor = 1.0f;
    f.brgCohesionFactor = 1.0f;
    // The hidden entries follow, or every later pass would read their old
    // values as a change (an undo entry and the modified flag each time).
    setValueTracked(entry[1], 1.0f);
    setValueTracked(entry[2], 1.0f);
  }
}

void readFoundationChecks() {
  CalcOptionsRecord& o = CalcOptions;
  if (readChoice(&C::bearingCheckToggle, o.bearingCheckOn)) updateInputWidgetStates(kStatesOutput);
  readChoice(&C::slidingCheckToggle, o.slidingCheckOn);
  readValueTracked(calculationSettingsPageId(&C::passiveReductionEntry), CalcParameters.passiveReductionFactor, kCalculationSettingsPageTrack);

  int chosen = 0;
  if (readChoiceList(&C::bearingMethodCombo, o.bearingMethod, chosen)) {
    o.bearingMethod = chosen;
    updateInputWidgetStates(kStatesChecks);
    if (ownChangesAllowed()) fillDesignSituationCombo(kSituationBearing, kSituationLoadFactors);
  }
  readValueTracked(calculationSettingsPageId(&C::baseFrictionEntry), WallModel.baseFrictionAngle, kCalculationSettingsPageTrack);
  readChoice(&C::overturningCheckToggle, o.overturningCheckOn);

  if (readChoiceList(&C::bearingSituationCombo, o.designSituation, chosen)) {
    o.designSituation = chosen;
    if (ownChangesAllowed()) fillDesignSituationCombo(kSituationBearing, kSituationLoadFactors);
  }
  readBearingFactors();
}

void readSlipCircles() {
  CalcOptionsRecord& o = CalcOptions;
  CalcParametersRecord& p = CalcParameters;
  if (readChoice(&C::slopeCheckToggle, o.slopeCheckOn)) updateInputWidgetStates(kStatesOutput);
  readValueTracked(calculationSettingsPageId(&C::sliceWidthEntry), p.verticalSliceWidth, kCalculationSettingsPageTrack);
  readListTracked(calculationSettingsPageId(&C::endWedgesCombo), p.endWedges, kCalculationSettingsPageTrack);
  readListTracked(calculationSettingsPageId(&C::centreDefinitionCombo), o.centreDefinition, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::centreSpacingEntry), p.centreSpacing, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::gridLeftXEntry), p.gridCornerX[1], kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::gridBottomYEntry), p.gridCornerY[1], kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::gridRightXEntry), p.gridCornerX[3], kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::gridTopYEntry), p.gridCornerY[3], kCalculationSettingsPageTrack);
  readIntegerEntry(&C::gridDivisionsXEntry, p.gridDivisionsX);
  readIntegerEntry(&C::gridDivisionsYEntry, p.gridDivisionsY);
}

// A slope class or situation list read into its word; true when it changed.
bool readSlopeClassList(int C::* list, int& field) {
  int chosen = 0;
  if (!readChoiceList(list, field, chosen)) return false;
  field = chosen;
  return true;
}

// A class list the newly chosen method uses shows its first entry while the
// task's word is none of its entries (a new task holds 0): the method comes
// with a class, which the reading that follows records in the method's undo
// step.
void showFirstClassIfNone(int C::* list, int word, bool used) {
  if (used && (word < 1 || word > kSlopeClassCount)) gui::setListEntry(calculationSettingsPageId(list), gui::kListSelect, 1, "");
}

void readSlopeMethod() {
  CalcOptionsRecord& o = CalcOptions;
  CalcParametersRecord& p = CalcParameters;
  int chosen = 0;
  const bool methodChanged = readChoiceList(&C::slopeMethodCombo, p.slopeMethod, chosen);
  p.slopeMethod = chosen;
  const SlopeMethodTraits& method = slopeMethodTraits(p.slopeMethod);
  if (methodChanged && ownChangesAllowed()) {
    showFirstClassIfNone(&C::slopeLoadCaseCombo, o.slopeLoadCase, method.loadCaseList);
    showFirstClassIfNone(&C::consequenceClassCombo, o.consequenceClass, method.consequenceClass);
    showFirstClassIfNone(&C::slopeSituationCombo, o.slopeDesignSituation, method.designSituationList);
  }
  // The three class lists are read for every method, as they are filled for
  // every method: each holds the task's own word also while hidden (0 shows
  // as no entry). A list read only for the methods that show it would be
  // read first when such a method is chosen, with an entry the task never
  // had, and an undo of that choice would leave the entry in the task.
  bool classChanged = readSlopeClassList(&C::slopeLoadCaseCombo, o.slopeLoadCase) && method.loadCaseList;
  classChanged |= readSlopeClassList(&C::consequenceClassCombo, o.consequenceClass) && method.consequenceClass;
  classChanged |= readSlopeClassList(&C::slopeSituationCombo, o.slopeDesignSituation) && method.designSituationList;
  // A new method with partial factors, or a new class of the method, loads
  // the factors of the method and its classes.
  if (((methodChanged && method.partialFactors) || classChanged) && ownChangesAllowed())
    fillDesignSituationCombo(kSituationSlope, kSituationLoadFactors);
  // The factors are read for every method: their entries hold the task's
  // own also while hidden, so that undo of a method change (which loaded
  // the new method's factors) gives the factors back with the method.
  PartialFactorsRecord& f = PartialFactors;
  readValueTracked(calculationSettingsPageId(&C::slopePermanentFactorEntry), f.slopePermanentFactor, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::slopeVariableFactorEntry), f.slopeVariableFactor, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::slopeWaterFactorEntry), f.slopeWaterFactor, kCalculationSettingsPageTrack);
  f.slopeWaterFactor2 = f.slopeWaterFactor;
  readValueTracked(calculationSettingsPageId(&C::slopeFrictionFactorEntry), f.slopeFrictionFactor, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::slopeCohesionFactorEntry), f.slopeCohesionFactor, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::slopeShearFactorEntry), f.slopeInternalForceFactor, kCalculationSettingsPageTrack);
  readValueTracked(calculationSettingsPageId(&C::slopeAnchorFactorEntry), f.slopeAnchorFactor, kCalculationSettingsPageTrack);
}

// ---- help and follow-up steps of one widget -----------------------------

enum class Then { nothing, bearingFactors, slopeFactors, redraw };

// A help key chosen by a method; nullptr shows none.
const char* bearingFactorHelp() { return chosenBearingMethod().factorHelp; }
const char* slopeSituationHelp() { return chosenSlopeMethod().situationHelp; }
const char* slopeFactorHelp() { return chosenSlopeMethod().factorHelp; }
int minimumPressureDetail() { return CalcParameters.minimumEarthPressureOn; }
int earthResistanceDetail() { return CalcOptions.earthResistance == kEarthResistanceNone ? 1 : 2; }
int centreDefinitionDetail() { return CalcOptions.centreDefinition; }
int slopeMethodDetail() { return CalcParameters.slopeMethod; }

constexpr int kNoSketch = 0;

struct CalculationSettingsPageWidgetHelp {
  int C::* widget;
  const char* key;              // nullptr: keyOf decides, or no help
  const char* (*keyOf)();
  int sketch;                   // kNoSketch: none
  int detail;
  int (*detailOf)();
  Then then;
};

constexpr CalculationSettingsPageWidgetHelp help(int C::* w, const char* key, int sketch, int detail, Then then = Then::nothing) {
  return {w, key, nullptr, sketch, detail, nullptr, then};
}
constexpr CalculationSettingsPageWidgetHelp helpBy(int C::* w, const char* key, int sketch, int (*detailOf)()) {
  return {w, key, nullptr, sketch, 0, detailOf, Then::nothing};
}
constexpr CalculationSettingsPageWidgetHelp helpOf(int C::* w, const char* (*keyOf)(), int sketch, int detail) {
  return {w, nullptr, keyOf, sketch, detail, nullptr, Then::nothing};
}

const CalculationSettingsPageWidgetHelp kWidgetHelp[] = {
    help(&C::earthPressureStandardCombo, "[HELP Ber1]", 45, 0),
    help(&C::stripDivisorEntry, "[HELP Ber1]", 25, 1),
    help(&C::activePressureEntry, "[HELP Ber1]", 47, 1),
    help(&C::atRestPressureEntry, "[HELP Ber1]", 47, 2),
    help(&C::slipPlaneFactorEntry, "[HELP Ber2]", 25, 2),
    helpBy(&C::minimumPressureToggle, "[HELP Ber2]", 26, &minimumPressureDetail),
    helpBy(&C::earthResistanceCombo, "[HELP Ber3]", 27, &earthResistanceDetail),
    help(&C::passiveEarthFactorEntry, "[HELP Ber3]", 27, 0),
    help(&C::verticalResistanceToggle, "[HELP Ber3]", 28, 3),
    help(&C::bearingCheckToggle, "[HELP Wolb]", 38, 1),
    help(&C::slidingCheckToggle, "[HELP Wolb]", 39, 1),
    help(&C::passiveReductionEntry, "[HELP Wolb]", 39, 1),
    help(&C::bearingMethodCombo, "[HELP Wolb2]", 38, 0),
    help(&C::baseFrictionEntry, "[HELP Wolb3]", 5, 1),
    help(&C::overturningCheckToggle, "[HELP Wolb3]", 40, 1),
    help(&C::bearingSituationCombo, "[HELP Lastf]", 45, 1, Then::bearingFactors),
    help(&C::bearingStartValuesButton, nullptr, kNoSketch, 0, Then::bearingFactors),
    help(&C::slopeCheckToggle, "[HELP Pirk]", 32, 1, Then::redraw),
    help(&C::sliceWidthEntry, "[HELP Pirk]", 33, 1),
    help(&C::endWedgesCombo, "[HELP Pirk]", 33, 2),
    helpBy(&C::centreDefinitionCombo, "[HELP Pirk2]", 34, &centreDefinitionDetail),
    help(&C::centreSpacingEntry, "[HELP Pirk4]", 37, 1),
    help(&C::gridLeftXEntry, "[HELP Pirk3]", 35, 1, Then::redraw),
    help(&C::gridBottomYEntry, "[HELP Pirk3]", 35, 2, Then::redraw),
    help(&C::gridRightXEntry, "[HELP Pirk3]", 35, 3, Then::redraw),
    help(&C::gridTopYEntry, "[HELP Pirk3]", 35, 4, Then::redraw),
    help(&C::gridDivisionsXEntry, "[HELP Pirk3]", 36, 1, Then::redraw),
    help(&C::gridDivisionsYEntry, "[HELP Pirk3]", 36, 2, Then::redraw),
    helpBy(&C::slopeMethodCombo, "[HELP PirkVor]", 52, &slopeMethodDetail),
    help(&C::slopeLoadCaseCombo, "[HELP PirkLF]", 45, 2, Then::slopeFactors),
    help(&C::slopeStartValuesButton, nullptr, kNoSketch, 0, Then::slopeFactors),
    help(&C::consequenceClassCombo, "[HELP PirkEC7A]", 45, 2),
    helpOf(&C::slopeSituationCombo, &slopeSituationHelp, 45, 2),
    helpOf(&C::slopePermanentFactorEntry, &slopeFactorHelp, 45, 1),
    helpOf(&C::slopeVariableFactorEntry, &slopeFactorHelp, 45, 1),
    helpOf(&C::slopeWaterFactorEntry, &slopeFactorHelp, 45, 1),
    helpOf(&C::slopeFrictionFactorEntry, &slopeFactorHelp, 45, 1),
    helpOf(&C::slopeCohesionFactorEntry, &slopeFactorHelp, 45, 1),
    helpOf(&C::slopeShearFactorEntry, &slopeFactorHelp, 45, 1),
    helpOf(&C::slopeAnchorFactorEntry, &slopeFactorHelp, 45, 1),
    help(&C::settlementCheckToggle, "[HELP Dulk]", 41, 1),
    help(&C::settlementStripEntry, "[HELP Dulk]", 42, 1),
    help(&C::variableLoadsToggle, "[HELP jnVerk]", 45, 0, Then::redraw),
};

// The help of the seven bearing factor entries, which live outside
// CallbackWidgetIds.
CalculationSettingsPageWidgetHelp bearingFactorEntryHelp(int widget) {
  const auto& entry = PageWidgetIds.bearingFactorEntries;
  if (widget == entry[1] || widget == entry[2]) return {nullptr, "[HELP Wolb10]", nullptr, 45, 1, nullptr, Then::nothing};
  return {nullptr, nullptr, &bearingFactorHelp, 45, 1, nullptr, Then::nothing};
}

bool isBearingFactorEntry(int widget) {
  if (widget == 0) return false;
  for (int k = 1; k <= kBearingFactorEntryCount; ++k)
    if (widget == PageWidgetIds.bearingFactorEntries[k]) return true;
  return widget == WidgetIds.slidingFactorEntry;
}

void showWidgetHelp(const CalculationSettingsPageWidgetHelp& h) {
  const char* key = h.key ? h.key : (h.keyOf ? h.keyOf() : nullptr);
  if (key) showHelpText(key);
  if (h.sketch != kNoSketch) showHelpSketch(h.sketch, h.detailOf ? h.detailOf() : h.detail);
  switch (h.then) {
    case Then::bearingFactors:
    case Then::slopeFactors:
      beginUndoGroup();
      fillDesignSituationCombo(h.then == Then::bearingFactors ? kSituationBearing : kSituationSlope,
                               kSituationLoadFactors);
      endUndoGroup();
      break;
    case Then::redraw:
      drawChecksView();
      gfx::flushGraphics();
      break;
    case Then::nothing: break;
  }
}

}  // namespace

float selectedElementHeight() {
  const int e = WallModel.selectedElement;
  if (e < 1 || e > kCatalogueCapacity) return 0.0f;
  return ElementCatalogue.elementHeight[e];
}

float stripDivisorShown(float width, float elementHeight) {
  if (width == 0.0f || elementHeight == 0.0f) return 0.0f;
  // A width far too small for the element (1e-45 m) shows the entry's limit.
  return static_cast<float>(clampedInt(elementHeight / 100.0f / width + 0.5f, -kStripDivisorLimit,
                                       kStripDivisorLimit, 0));
}

void readCalculationSettingsPage() {
  beginUndoGroup();
  readEarthPressure();
  readFoundationChecks();
  readSlipCircles();
  readSlopeMethod();
  CalcOptionsRecord& o = CalcOptions;
  if (readChoice(&C::settlementCheckToggle, o.settlementCheckOn)) updateInputWidgetStates(kStatesOutput);
  readValueTracked(calculationSettingsPageId(&C::settlementStripEntry), CalcParameters.horizontalSliceWidth, kCalculationSettingsPageTrack);
  readChoice(&C::variableLoadsToggle, o.variableLoadsOn);
  endUndoGroup();
  updateInputWidgetStates(kStatesChecks);
}

void onCalculationSettingsEvent(int widget, int) {
  ProgramControl.activeWidget = widget;
  readCalculationSettingsPage();
  if (isBearingFactorEntry(widget)) {
    showWidgetHelp(bearingFactorEntryHelp(widget));
    return;
  }
  for (const CalculationSettingsPageWidgetHelp& h : kWidgetHelp)
    if (widget != 0 && calculationSettingsPageId(h.widget) == widget) {
      showWidgetHelp(h);
      return;
    }
}
