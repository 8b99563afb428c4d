// The task's calculation settings into the widgets of the "Nachweise" page.
#include "input/settings/calculation_settings_page.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "model/records/calc_options.h"
#include "model/records/partial_factors.h"
#include "model/records/wall.h"
#include "model/records/widget_ids.h"

namespace {

using C = CallbackWidgetIdsRecord;

// Looks up the widget id in the global CallbackWidgetIds through a member pointer, so each call
// below names the field and the id is read at the moment of the call.
int id(int C::* field) { return CallbackWidgetIds.*field; }

void showValue(int widget, float value) { gui::setValueSetting(widget, value); }
// The member-pointer overload resolves the id and defers to the plain-id one, which the bearing
// factor entries below use directly because their ids live in PageWidgetIds and WidgetIds.
void showValue(int C::* entry, float value) { showValue(id(entry), value); }
// The task's stored word is used unchanged as the entry index to select.
void showChoice(int C::* list, int entry) { gui::setListEntry(id(list), gui::kListSelect, entry, ""); }

// A toggle follows a choice word 1 (on) or 2 (off); any other word leaves it.
void showSwitch(int C::* toggle, int word) {
  // Two separate tests: with any other word neither fires, so the toggle keeps the state it
  // already had.
  if (word == kYes) gui::setToggleSwitch(id(toggle), 1);
  if (word == kNo) gui::setToggleSwitch(id(toggle), 0);
}

}  // namespace

// Writes straight into the widgets, not through the tracked readers, so loading leaves no undo
// entry; the groups follow the page's order: earth pressure, foundation checks, slip circles and
// settlement.
void loadCalculationSettingsIntoWidgets() {
  const CalcOptionsRecord& o = CalcOptions;
  const CalcParametersRecord& p = CalcParameters;
  const PartialFactorsRecord& f = PartialFactors;

  showChoice(&C::earthPressureStandardCombo, o.earthPressureStandard);
  // Shows the divisor, not the stored width: a 300 cm element with a 0.5 m strip gives 300 / 100 /
  // 0.5 = 6.
  showValue(&C::stripDivisorEntry, stripDivisorShown(p.earthPressureStripWidth, selectedElementHeight()));
  // A share entered as 0 is stored as 0.001, so this shows 0.001; the page's reader treats an
  // entry of 0 against that stored value as no change.
  showValue(&C::activePressureEntry, p.activeShare);
  showValue(&C::atRestPressureEntry, p.atRestShare);
  showValue(&C::slipPlaneFactorEntry, p.failurePlaneFactor);
  showSwitch(&C::minimumPressureToggle, p.minimumEarthPressureOn);
  showChoice(&C::earthResistanceCombo, o.earthResistance);
  showValue(&C::passiveEarthFactorEntry, p.earthResistanceFactor);
  showSwitch(&C::verticalResistanceToggle, p.verticalEarthResistanceOn);
  showSwitch(&C::variableLoadsToggle, o.variableLoadsOn);

  showSwitch(&C::bearingCheckToggle, o.bearingCheckOn);
  showSwitch(&C::slidingCheckToggle, o.slidingCheckOn);
  showValue(&C::passiveReductionEntry, p.passiveReductionFactor);
  showSwitch(&C::overturningCheckToggle, o.overturningCheckOn);
  showChoice(&C::bearingMethodCombo, o.bearingMethod);
  // The base friction angle belongs to WallModel, not to CalcParameters, yet the page reads it
  // back into the same field.
  showValue(&C::baseFrictionEntry, WallModel.baseFrictionAngle);
  showChoice(&C::bearingSituationCombo, o.designSituation);
  // Entries 1 to 6 are indexed from 1; the sliding factor has its own id in WidgetIds.
  const auto& entry = PageWidgetIds.bearingFactorEntries;
  showValue(entry[1], f.brgFrictionFactor);
  showValue(entry[2], f.brgCohesionFactor);
  showValue(entry[3], f.brgPermanentFactor);
  showValue(entry[4], f.brgVariableFactor);
  showValue(entry[5], f.brgWaterFactor);
  showValue(entry[6], f.brgResistanceFactor);
  showValue(WidgetIds.slidingFactorEntry, f.brgSlidingFactor);

  showSwitch(&C::slopeCheckToggle, o.slopeCheckOn);
  showValue(&C::sliceWidthEntry, p.verticalSliceWidth);
  showChoice(&C::endWedgesCombo, p.endWedges);
  showChoice(&C::centreDefinitionCombo, o.centreDefinition);
  showValue(&C::centreSpacingEntry, p.centreSpacing);
  showValue(&C::gridLeftXEntry, p.gridCornerX[1]);
  showValue(&C::gridBottomYEntry, p.gridCornerY[1]);
  showValue(&C::gridRightXEntry, p.gridCornerX[3]);
  showValue(&C::gridTopYEntry, p.gridCornerY[3]);
  // Grid divisions are integers in real-valued entries; the reader compares with the same cast, so
  // an unchanged entry leaves the integer alone.
  showValue(&C::gridDivisionsXEntry, static_cast<float>(p.gridDivisionsX));
  showValue(&C::gridDivisionsYEntry, static_cast<float>(p.gridDivisionsY));
  showChoice(&C::slopeMethodCombo, p.slopeMethod);
  // The three class lists show the task's words for every method (the page
  // reads them back for every method); a word outside 1..3 shows no entry.
  showChoice(&C::slopeLoadCaseCombo, o.slopeLoadCase);
  showChoice(&C::slopeSituationCombo, o.slopeDesignSituation);
  showChoice(&C::consequenceClassCombo, o.consequenceClass);
  // The factors are shown (and read back) for every method: the entries
  // hold the task's own, also while a method without them hides them.
  showValue(&C::slopePermanentFactorEntry, f.slopePermanentFactor);
  showValue(&C::slopeVariableFactorEntry, f.slopeVariableFactor);
  showValue(&C::slopeWaterFactorEntry, f.slopeWaterFactor);
  showValue(&C::slopeFrictionFactorEntry, f.slopeFrictionFactor);
  showValue(&C::slopeCohesionFactorEntry, f.slopeCohesionFactor);
  showValue(&C::slopeShearFactorEntry, f.slopeInternalForceFactor);
  showValue(&C::slopeAnchorFactorEntry, f.slopeAnchorFactor);
  showSwitch(&C::settlementCheckToggle, o.settlementCheckOn);
  // The settlement strip entry shows the horizontal slice width.
  showValue(&C::settlementStripEntry, p.horizontalSliceWidth);
}
