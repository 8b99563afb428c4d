// Widget states of the checks page and the output-option pages.
#include "input/settings_widget_states.h"

#include <initializer_list>

#include "input/settings/output_items.h"
#include "input/tracking/tracked_readers.h"
#include "kit/gui/controls.h"
#include "kit/gui/widgets.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "model/records/editing_state.h"
#include "model/records/load_tables.h"
#include "model/records/output_options.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"
#include "model/records/widget_ids.h"

namespace {

// These are the status values passed to gui::setWidgetStatus. kApply is the mode that selectable
// passes to refreshToggleStatus.
constexpr int kHidden = -1;
constexpr int kGreyed = 0;
constexpr int kShown = 1;
constexpr int kApply = 1;

// Gives the same status to every widget in the list, in order.
void setStatus(std::initializer_list<int> widgets, int status) {
  for (int w : widgets) gui::setWidgetStatus(w, status);
}
void selectable(int toggle) { refreshToggleStatus(toggle, kApply); }

// ---- "Nachweise" ---------------------------------------------------------

void earthResistanceStates() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const int coefficient[] = {w.passiveEarthFactorLabel, c.passiveEarthFactorEntry};
  const int vertical[] = {w.verticalResistanceLabel, c.verticalResistanceToggle};
  // With earthResistance 1, both the coefficient pair and the vertical-resistance pair are hidden.
  // Otherwise the coefficient pair is shown, and the vertical pair appears only when the factor is
  // nonzero; for example, a factor of 0.0f hides both the label and the toggle.
  if (CalcOptions.earthResistance == 1) {
    setStatus({coefficient[0], coefficient[1], vertical[0], vertical[1]}, kHidden);
    return;
  }
  setStatus({coefficient[0], coefficient[1]}, kShown);
  if (CalcParameters.earthResistanceFactor == 0.0f) {
    setStatus({vertical[0], vertical[1]}, kHidden);
    return;
  }
  // The toggle keeps its own state while hidden; it is not set from the
  // record here, which would take back what undo has just put into it
  // before the page is read.
  gui::setWidgetStatus(w.verticalResistanceLabel, kShown);
  selectable(c.verticalResistanceToggle);
}

void baseFrictionHidden() {
  setStatus({WidgetIds.baseFrictionLabel, CallbackWidgetIds.baseFrictionEntry}, kHidden);
}

// The bearing factor panel: the shear-parameter pair (shearFactorPair) or
// the five factors on actions, water and resistances (the other
// partial-factor methods).
void bearingFactorStates() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const auto& label = w.bearingFactorLabels;
  const auto& entry = PageWidgetIds.bearingFactorEntries;
  const BearingMethodTraits& method = chosenBearingMethod();
  // The factor panel counts as active when either the bearing check or the sliding check is on.
  const bool checkOn = CalcOptions.bearingCheckOn == kYes || CalcOptions.slidingCheckOn == kYes;
  const std::initializer_list<int> frame = {w.bearingFactorsHeading, w.bearingSituationLabel,
                                            c.bearingSituationCombo, c.bearingStartValuesButton};
  const std::initializer_list<int> pair = {label[1], label[2], entry[1], entry[2]};
  const std::initializer_list<int> five = {label[3], label[4], label[5], label[6], label[7],
                                           entry[3], entry[4], entry[5], entry[6], w.slidingFactorEntry};
  const bool global = method.globalSafety;
  // A global-safety method with both checks off returns here without touching any status, so the
  // widgets keep whatever status they had before.
  if (global && !checkOn) return;
  // The cases are tested in order, so a method that has both shearFactorPair and factorsOnActions
  // gets the pair layout.
  if (method.shearFactorPair && checkOn) {
    setStatus(frame, kShown);
    setStatus(pair, kShown);
    setStatus(five, kHidden);
    baseFrictionHidden();
    return;
  }
  if (method.factorsOnActions && checkOn) {
    setStatus(frame, kShown);
    setStatus(five, kShown);
    setStatus(pair, kHidden);
    return;
  }
  // A method numbered 0 that falls through leaves the frame, the pair and the five unchanged; any
  // other method hides all three.
  if (method.number != 0) {
    setStatus(frame, kHidden);
    setStatus(pair, kHidden);
    setStatus(five, kHidden);
  }
  // A shear-pair method hides the base friction widgets even when both checks are off.
  if (method.shearFactorPair) baseFrictionHidden();
}

void foundationCheckStates() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const CalcOptionsRecord& o = CalcOptions;
  // When all three foundation checks are kNo, the method combo and the base friction widgets are
  // hidden; otherwise they are shown.
  const bool none = o.bearingCheckOn == kNo && o.slidingCheckOn == kNo && o.overturningCheckOn == kNo;
  setStatus({w.bearingMethodLabel, c.bearingMethodCombo, w.baseFrictionLabel, c.baseFrictionEntry},
            none ? kHidden : kShown);
  const BearingMethodTraits& method = chosenBearingMethod();
  const bool reduction = method.passiveReductionInSliding && o.slidingCheckOn == kYes;
  setStatus({w.passiveReductionLabel, c.passiveReductionEntry}, reduction ? kShown : kHidden);
  bearingFactorStates();
  // This runs after the status set above and after bearingFactorStates, so hiding the base
  // friction widgets here wins over the earlier kShown.
  if (o.slidingCheckOn == kNo || method.frictionFromSoilBelowBase) baseFrictionHidden();
}

// The slope panels: the slip-circle search, then the method's classes and factors.
void slopeStates() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const auto& slip = WidgetIds.slipCircleLabels;
  const auto& factor = WidgetIds.slopeFactorLabels;
  const std::initializer_list<int> spacing = {slip[4], c.centreSpacingEntry};
  const std::initializer_list<int> grid = {slip[5], slip[6], slip[7], slip[8], slip[9], slip[10],
                                           c.gridLeftXEntry, c.gridBottomYEntry, c.gridRightXEntry,
                                           c.gridTopYEntry, c.gridDivisionsXEntry, c.gridDivisionsYEntry};
  const std::initializer_list<int> search = {slip[1], slip[2], slip[3], c.sliceWidthEntry, c.endWedgesCombo,
                                             c.centreDefinitionCombo, factor[1], c.slopeMethodCombo};
  // factor[11] "Lastfallklasse ", [10] "Bemessungssituation ", [2] "Schadensfolgeklasse ".
  const std::initializer_list<int> loadCase = {factor[11], c.slopeLoadCaseCombo};
  const std::initializer_list<int> situation = {factor[10], c.slopeSituationCombo};
  const std::initializer_list<int> consequence = {factor[2], c.consequenceClassCombo};
  const std::initializer_list<int> factors = {
      factor[3], factor[4], factor[5], factor[6], factor[7], factor[8], factor[9], factor[12],
      c.slopeStartValuesButton, c.slopePermanentFactorEntry, c.slopeVariableFactorEntry, c.slopeWaterFactorEntry,
      c.slopeFrictionFactorEntry, c.slopeCohesionFactorEntry, c.slopeShearFactorEntry, c.slopeAnchorFactorEntry};

  // Every group first follows the slope check. When the check is off, all of them are hidden and
  // nothing below runs.
  const int status = CalcOptions.slopeCheckOn == kYes ? kShown : kHidden;
  for (auto group : {spacing, grid, search, loadCase, situation, consequence, factors}) setStatus(group, status);
  if (CalcOptions.slopeCheckOn != kYes) return;

  // Any other centreDefinition value leaves both the spacing group and the grid group shown, as
  // set above.
  if (CalcOptions.centreDefinition == kSlipCentresGrid) {
    setStatus(spacing, kHidden);
    setStatus(grid, kShown);
  } else if (CalcOptions.centreDefinition == kSlipCentresSearch) {
    setStatus(spacing, kShown);
    setStatus(grid, kHidden);
  }

  // The method with a loadCaseList shows its water factor with its label: an
  // entry without a label cannot be read.
  const SlopeMethodTraits& method = chosenSlopeMethod();
  // These traits are tested in order, so the first one that matches decides. A method with none of
  // them keeps every group shown from the first pass.
  if (method.globalSafety) {
    for (auto group : {loadCase, situation, consequence, factors}) setStatus(group, kHidden);
  } else if (method.loadCaseList) {
    setStatus(loadCase, kShown);
    setStatus(factors, kShown);
    setStatus(situation, kHidden);
    setStatus(consequence, kHidden);
  } else if (method.consequenceClass) {
    setStatus(loadCase, kHidden);
    for (auto group : {situation, consequence, factors}) setStatus(group, kShown);
  } else if (method.designSituationList) {
    setStatus(loadCase, kHidden);
    setStatus(consequence, kHidden);
    setStatus(situation, kShown);
    setStatus(factors, kShown);
  }
}

void variableLoadStates() {
  const int toggle = CallbackWidgetIds.variableLoadsToggle;
  // The heading is shown and the toggle made selectable, but the toggle's value is left as it is.
  if (loadRowsMarkVariable()) {
    gui::setWidgetStatus(WidgetIds.variableLoadsHeading, kShown);
    selectable(toggle);
    return;
  }
  // With no variable load rows, the heading and the toggle are greyed.
  gui::setWidgetStatus(WidgetIds.variableLoadsHeading, kGreyed);
  // While undo reads the pages, a load table read before the one whose
  // variable load undo gives back leaves rows without one: the switch
  // already shows what the task gets back and stays (the states refreshed
  // after the last table follow it).
  if (UndoBuffer.undoRunning != 1) {
    CalcOptions.variableLoadsOn = kNo;
    gui::setToggleSwitch(toggle, 0);
  }
  gui::setWidgetStatus(toggle, kGreyed);
}

// ---- "Ausgabeumf." -------------------------------------------------------

int sw(int k) { return OutputOptions.reportSwitch[k]; }

// A switch greyed (keeping its value) or made selectable.
void switchUsable(int k, bool usable) {
  const int toggle = outputSwitchWidget(k);
  if (usable)
    selectable(toggle);
  else
    gui::setWidgetStatus(toggle, kGreyed);
}

// Figure j's "groß" toggle made selectable, its "M 1: " and scale shown; or
// all three hidden.
void figureWidgets(int figure, bool shown) {
  const int large = figureLargeToggle(figure);
  const int scaleWidgets[] = {WidgetIds.figureScaleLabels[figure], figureScaleEntry(figure)};
  if (shown) {
    selectable(large);
    setStatus({scaleWidgets[0], scaleWidgets[1]}, kShown);
  } else {
    setStatus({large, scaleWidgets[0], scaleWidgets[1]}, kHidden);
  }
}

// For example, lineLoadsOn set to kYes with zero rows gives false, and so does any count with a
// switch word of kNo.
bool hasRows(int switchWord, int count) { return switchWord != kNo && count > 0; }

void outputTaskStates() {
  const CalcOptionsRecord& o = CalcOptions;
  // Groundwater counts here when it is not kNo and at least one point exists.
  const bool water = o.groundwaterOn != kNo && WaterLines.gwPointCount > 0;
  for (int k : {4, 14, 44, 23, 50}) switchUsable(k, water);
  figureWidgets(kFigureWaterPressure, water);
  figureWidgets(kFigureJointWaterPressure, water);

  const LoadTablesRecord& l = LoadTables;
  switchUsable(5, hasRows(o.lineLoadsOn, l.lineLoadCount) || hasRows(o.surfaceLoadsOn, l.surfaceLoadCount));
  switchUsable(6, hasRows(o.wallLoadsOn, l.wallLoadCount) || hasRows(o.windLoadsOn, l.windLoadCount));

  const bool bearing = o.bearingCheckOn != kNo;
  for (int k : {17, 18, 26}) switchUsable(k, bearing);
  figureWidgets(kFigureFailureBodies, bearing);

  const bool slope = o.slopeCheckOn != kNo;
  const int lists[] = {outputSwitchWidget(19), outputSwitchWidget(47)};
  // When the slope check is off, the two slip-circle lists are greyed rather than hidden, so their
  // selection stays visible.
  setStatus({lists[0], lists[1]}, slope ? kShown : kGreyed);
  for (int k : {20, 27, 48, 52, 53}) switchUsable(k, slope);
  figureWidgets(kFigureSlipCircle, slope);
  figureWidgets(kFigureJointSlipCircle, slope);

  switchUsable(21, o.settlementCheckOn != kNo);
}

// Each figure's size widgets by its switch; a figure of a part the task
// lacks counts as off.
void figureSizeStates() {
  const CalcOptionsRecord& o = CalcOptions;
  // In this test, water counts as missing only when there are fewer than two points and
  // groundwaterOn is not kYes. For example, one point with groundwaterOn kYes leaves the water
  // figures able to be on.
  const bool waterOff = WaterLines.gwPointCount < 2 && o.groundwaterOn != kYes;
  for (const OutputItem& item : outputItems()) {
    const int j = item.figure;
    if (j == 0) continue;
    bool on = sw(item.out) == kPrint;
    if (j == kFigureWaterPressure || j == kFigureJointWaterPressure) on = on && !waterOff;
    if (j == kFigureFailureBodies) on = on && o.bearingCheckOn == kYes;
    if (j == kFigureSlipCircle || j == kFigureJointSlipCircle) on = on && o.slopeCheckOn == kYes;
    const int large = figureLargeToggle(j);
    if (on)
      selectable(large);
    else
      gui::setWidgetStatus(large, kHidden);
    // The scale label and entry appear only for a figure that is on and whose stored size is 1,
    // the full-size value.
    const bool scale = on && OutputOptions.figureFullSize[j] == 1;
    setStatus({WidgetIds.figureScaleLabels[j], figureScaleEntry(j)}, scale ? kShown : kHidden);
  }
}

void wallTypeStates() {
  // Only the noise-wall type changes anything here. It hides the joint slip-circle list, switches
  // 48 and 52, and all three size widgets of the joint slip-circle figure.
  if (WallModel.wallType != kWallTypeNoise) return;
  const int j = kFigureJointSlipCircle;
  setStatus({outputSwitchWidget(47), outputSwitchWidget(48), outputSwitchWidget(52), figureLargeToggle(j),
             WidgetIds.figureScaleLabels[j], figureScaleEntry(j)},
            kHidden);
}

}  // namespace

// Variable loads count when a wind load exists or a ground or wall load row
// is marked variable.
bool loadRowsMarkVariable() {
  const LoadTablesRecord& l = LoadTables;
  if (l.windLoadCount >= 1) return true;
  // Each loop stops at both the row count and the capacity, so a count above capacity cannot index
  // past the flags. Rows are numbered from 1.
  for (int i = 1; i <= l.lineLoadCount && i <= kLineLoadCapacity; ++i)
    if (l.lineLoadFlag[i] == kVariableLoad) return true;
  for (int i = 1; i <= l.surfaceLoadCount && i <= kSurfaceLoadCapacity; ++i)
    if (l.surfaceLoadFlag[i] == kVariableLoad) return true;
  for (int i = 1; i <= l.wallLoadCount && i <= kWallLoadCapacity; ++i)
    if (l.wallLoadFlag[i] == kVariableLoad) return true;
  return false;
}

// variableLoadStates runs last and may write CalcOptions.variableLoadsOn. The other steps only set
// widget status.
void applyCheckPageStates() {
  earthResistanceStates();
  foundationCheckStates();
  slopeStates();
  const int status = CalcOptions.settlementCheckOn == kYes ? kShown : kHidden;
  setStatus({WidgetIds.settlementStripLabel, CallbackWidgetIds.settlementStripEntry}, status);
  variableLoadStates();
}

// wallTypeStates runs after the other two, so the widgets it hides stay hidden even if the earlier
// steps showed or greyed them.
void applyOutputPageStates() {
  outputTaskStates();
  figureSizeStates();
  wallTypeStates();
}
