/*
 * Describes every report switch of OutputOptions in one constant table: its widget field, whether
 * that widget is a list, its report figure and its help key. Two parallel arrays give each of the
 * twelve report figures its "groß" toggle field and its scale entry field. All widget ids are
 * stored as member pointers and resolved against the global CallbackWidgetIds record at each call,
 * so the tables never hold ids and stay valid whenever the widgets get their ids. Lookups by
 * switch number or figure number return 0 (or nullptr) for a switch without an item or a figure
 * outside 1..12.
 */
#include "input/settings/output_items.h"

#include "model/records/output_options.h"

namespace {

using C = CallbackWidgetIdsRecord;

// Each help key is shared by a group of items, and by the figure widgets of those items.
constexpr const char* kInputData = "[HELP Ausg1]";
constexpr const char* kInputFigures = "[HELP Ausg2]";
constexpr const char* kResults = "[HELP Ausg3]";
constexpr const char* kResultFigures = "[HELP Ausg4]";
constexpr const char* kColours = "[HELP Ausg5]";
constexpr const char* kJointResults = "[HELP Ausg6]";
constexpr const char* kJointFigures = "[HELP Ausg7]";
constexpr const char* kUpperJoint = "[HELP Ausg8]";
constexpr const char* kSummaries = "[HELP Ausg9]";

// The table order is the order in which the page reader reads the items and in which
// loadOutputOptionsIntoWidgets fills their widgets. Only the two slip-circle entries have list set
// to true. Twelve entries carry a figure other than kFigureWithoutOptions, one per report figure.
// A switch number that is absent here has no widget, and outputItemOf returns nullptr for it.
constexpr OutputItem kItems[] = {
    {kSwitchWallData, &C::wallDataToggle, false, kFigureWithoutOptions, kInputData},
    {kSwitchLayerData, &C::layerDataToggle, false, kFigureWithoutOptions, kInputData},
    {kSwitchGroundwaterData, &C::waterLineDataToggle, false, kFigureWithoutOptions, kInputData},
    {kSwitchGroundLoadData, &C::surfaceLoadDataToggle, false, kFigureWithoutOptions, kInputData},
    {kSwitchWallLoadData, &C::wallForceDataToggle, false, kFigureWithoutOptions, kInputData},
    {kSwitchCheckData, &C::checkDataToggle, false, kFigureWithoutOptions, kInputData},
    {kSwitchWallFigure, &C::wallSectionFigureToggle, false, kFigureWall, kInputFigures},
    {kSwitchGeometryFigure, &C::profileFigureToggle, false, kFigureGeometry, kInputFigures},
    {kSwitchAreaWeight, &C::areaWeightToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchStripPressure, &C::stripPressureToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchResultantPressure, &C::resultantPressureToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchWaterPressure, &C::waterPressureToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchBaseResultant, &C::resultantForceToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchBasePressure, &C::basePressureToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchSettlement, &C::settlementResultToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchStability, &C::stabilityResultToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchBearingFactors, &C::bearingFactorsToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchSlipCircleList, &C::slipCircleListCombo, true, kFigureWithoutOptions, kResults},
    {kSwitchSliceValues, &C::sliceValuesToggle, false, kFigureWithoutOptions, kResults},
    {kSwitchPressureFigure, &C::pressureFigureToggle, false, kFigureEarthPressure, kResultFigures},
    {kSwitchWaterFigure, &C::waterFigureToggle, false, kFigureWaterPressure, kResultFigures},
    {kSwitchBaseResultantFigure, &C::forceFigureToggle, false, kFigureResultant, kResultFigures},
    {kSwitchBasePressureFigure, &C::basePressureFigureToggle, false, kFigureBasePressure, kResultFigures},
    {kSwitchFailureBodyFigure, &C::failureBodyFigureToggle, false, kFigureFailureBodies, kResultFigures},
    {kSwitchSlipCircleFigure, &C::slipCircleFigureToggle, false, kFigureSlipCircle, kResultFigures},
    {kSwitchJointAreaWeight, &C::jointAreaWeightToggle, false, kFigureWithoutOptions, kJointResults},
    {kSwitchJointStripPressure, &C::jointStripPressureToggle, false, kFigureWithoutOptions, kJointResults},
    {kSwitchJointResultantPressure, &C::jointResultantPressureToggle, false, kFigureWithoutOptions, kJointResults},
    {kSwitchJointWaterPressure, &C::jointWaterPressureToggle, false, kFigureWithoutOptions, kJointResults},
    {kSwitchJointResultant, &C::jointForceToggle, false, kFigureWithoutOptions, kJointResults},
    {kSwitchJointStability, &C::jointStabilityToggle, false, kFigureWithoutOptions, kJointResults},
    {kSwitchJointSlipCircleList, &C::jointSlipCircleListCombo, true, kFigureWithoutOptions, kJointResults},
    {kSwitchJointSliceValues, &C::jointSliceValuesToggle, false, kFigureWithoutOptions, kJointResults},
    {kSwitchJointPressureFigure, &C::jointPressureFigureToggle, false, kFigureJointEarthPressure, kJointFigures},
    {kSwitchJointWaterFigure, &C::jointWaterFigureToggle, false, kFigureJointWaterPressure, kJointFigures},
    {kSwitchJointResultantFigure, &C::jointForceFigureToggle, false, kFigureJointResultant, kJointFigures},
    {kSwitchJointSlipCircleFigure, &C::jointSlipCircleFigureToggle, false, kFigureJointSlipCircle, kJointFigures},
    {kSwitchUpperJointStability, &C::upperJointStabilityToggle, false, kFigureWithoutOptions, kUpperJoint},
    {kSwitchInputSummary, &C::inputSummaryToggle, false, kFigureWithoutOptions, kSummaries},
    {kSwitchResultsSummary, &C::resultsSummaryToggle, false, kFigureWithoutOptions, kSummaries},
    {kSwitchColourFigures, &C::colourFiguresToggle, false, kFigureWithoutOptions, kColours},
};

// "groß" toggle and scale entry of figures 1..12.
constexpr int C::* kLargeToggles[kReportFigures] = {
    &C::wallSectionLargeToggle,    &C::profileLargeToggle,      &C::pressureLargeToggle,
    &C::waterLargeToggle,          &C::forceLargeToggle,        &C::basePressureLargeToggle,
    &C::failureBodyLargeToggle,    &C::slipCircleLargeToggle,   &C::jointPressureLargeToggle,
    &C::jointWaterLargeToggle,     &C::jointForceLargeToggle,   &C::jointSlipCircleLargeToggle,
};
// Like kLargeToggles, entry figure-1 belongs to figure `figure`, so both arrays must follow the
// figure numbering 1..12 in the same order.
constexpr int C::* kScaleEntries[kReportFigures] = {
    &C::wallSectionScaleEntry,   &C::profileScaleEntry,     &C::pressureScaleEntry,
    &C::waterScaleEntry,         &C::forceScaleEntry,       &C::basePressureScaleEntry,
    &C::failureBodyScaleEntry,   &C::slipCircleScaleEntry,  &C::jointPressureScaleEntry,
    &C::jointWaterScaleEntry,    &C::jointForceScaleEntry,  &C::jointSlipCircleScaleEntry,
};

// Keeps figure-1 inside the bounds of both arrays. Figure 0 (a switch without a figure) and any
// number above kReportFigures give false.
bool isFigure(int figure) { return figure >= 1 && figure <= kReportFigures; }

}  // namespace

std::span<const OutputItem> outputItems() { return kItems; }

// This is a linear search in table order, and the first item whose out equals k wins.
const OutputItem* outputItemOf(int k) {
  for (const OutputItem& item : kItems)
    if (item.out == k) return &item;
  return nullptr;
}

// The member pointer is applied to the live record, so the id returned is the one the widget holds
// now.
int outputItemWidget(const OutputItem& item) { return CallbackWidgetIds.*item.widget; }

int outputSwitchWidget(int k) {
  const OutputItem* item = outputItemOf(k);
  // A switch without an item yields 0, the same "no widget" value that the figure lookups use.
  return item ? outputItemWidget(*item) : 0;
}

// For figure 3, kLargeToggles[2] is read, which is pressureLargeToggle. For figure 0 or 13, the
// bounds check returns 0 without indexing the array.
int figureLargeToggle(int figure) { return isFigure(figure) ? CallbackWidgetIds.*kLargeToggles[figure - 1] : 0; }
int figureScaleEntry(int figure) { return isFigure(figure) ? CallbackWidgetIds.*kScaleEntries[figure - 1] : 0; }
