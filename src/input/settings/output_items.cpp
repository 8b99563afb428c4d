#include "input/settings/output_items.h"

#include "model/records/output_options.h"

namespace {

using C = CallbackWidgetIdsRecord;

constexpr const char* kInputData = "[HELP Ausg1]";
constexpr const char* kInputFigures = "[HELP Ausg2]";
constexpr const char* kResults = "[HELP Ausg3]";
constexpr const char* kResultFigures = "[HELP Ausg4]";
constexpr const char* kColours = "[HELP Ausg5]";
constexpr const char* kJointResults = "[HELP Ausg6]";
constexpr const char* kJointFigures = "[HELP Ausg7]";
constexpr const char* kUpperJoint = "[HELP Ausg8]";
constexpr const char* kSummaries = "[HELP Ausg9]";

constexpr OutputItem kItems[] = {
    {1, &C::wallDataToggle, false, 0, kInputData},
    {2, &C::layerDataToggle, false, 0, kInputData},
    {4, &C::waterLineDataToggle, false, 0, kInputData},
    {5, &C::surfaceLoadDataToggle, false, 0, kInputData},
    {6, &C::wallForceDataToggle, false, 0, kInputData},
    {7, &C::checkDataToggle, false, 0, kInputData},
    {31, &C::wallSectionFigureToggle, false, kFigureWall, kInputFigures},
    {10, &C::profileFigureToggle, false, kFigureGeometry, kInputFigures},
    {11, &C::areaWeightToggle, false, 0, kResults},
    {12, &C::stripPressureToggle, false, 0, kResults},
    {13, &C::resultantPressureToggle, false, 0, kResults},
    {14, &C::waterPressureToggle, false, 0, kResults},
    {15, &C::resultantForceToggle, false, 0, kResults},
    {16, &C::basePressureToggle, false, 0, kResults},
    {21, &C::settlementResultToggle, false, 0, kResults},
    {18, &C::stabilityResultToggle, false, 0, kResults},
    {17, &C::bearingFactorsToggle, false, 0, kResults},
    {19, &C::slipCircleListCombo, true, 0, kResults},
    {20, &C::sliceValuesToggle, false, 0, kResults},
    {22, &C::pressureFigureToggle, false, kFigureEarthPressure, kResultFigures},
    {23, &C::waterFigureToggle, false, kFigureWaterPressure, kResultFigures},
    {24, &C::forceFigureToggle, false, kFigureResultant, kResultFigures},
    {25, &C::basePressureFigureToggle, false, kFigureBasePressure, kResultFigures},
    {26, &C::failureBodyFigureToggle, false, kFigureFailureBodies, kResultFigures},
    {27, &C::slipCircleFigureToggle, false, kFigureSlipCircle, kResultFigures},
    {41, &C::jointAreaWeightToggle, false, 0, kJointResults},
    {42, &C::jointStripPressureToggle, false, 0, kJointResults},
    {43, &C::jointResultantPressureToggle, false, 0, kJointResults},
    {44, &C::jointWaterPressureToggle, false, 0, kJointResults},
    {45, &C::jointForceToggle, false, 0, kJointResults},
    {46, &C::jointStabilityToggle, false, 0, kJointResults},
    {47, &C::jointSlipCircleListCombo, true, 0, kJointResults},
    {48, &C::jointSliceValuesToggle, false, 0, kJointResults},
    {49, &C::jointPressureFigureToggle, false, kFigureJointEarthPressure, kJointFigures},
    {50, &C::jointWaterFigureToggle, false, kFigureJointWaterPressure, kJointFigures},
    {51, &C::jointForceFigureToggle, false, kFigureJointResultant, kJointFigures},
    {52, &C::jointSlipCircleFigureToggle, false, kFigureJointSlipCircle, kJointFigures},
    {53, &C::upperJointStabilityToggle, false, 0, kUpperJoint},
    {58, &C::inputSummaryToggle, false, 0, kSummaries},
    {59, &C::resultsSummaryToggle, false, 0, kSummaries},
    {60, &C::colourFiguresToggle, false, 0, kColours},
};

// "groß" toggle and scale entry of figures 1..12.
constexpr int C::* kLargeToggles[kReportFigures] = {
    &C::wallSectionLargeToggle,    &C::profileLargeToggle,      &C::pressureLargeToggle,
    &C::waterLargeToggle,          &C::forceLargeToggle,        &C::basePressureLargeToggle,
    &C::failureBodyLargeToggle,    &C::slipCircleLargeToggle,   &C::jointPressureLargeToggle,
    &C::jointWaterLargeToggle,     &C::jointForceLargeToggle,   &C::jointSlipCircleLargeToggle,
};
constexpr int C::* kScaleEntries[kReportFigures] = {
    &C::wallSectionScaleEntry,   &C::profileScaleEntry,     &C::pressureScaleEntry,
    &C::waterScaleEntry,         &C::forceScaleEntry,       &C::basePressureScaleEntry,
    &C::failureBodyScaleEntry,   &C::slipCircleScaleEntry,  &C::jointPressureScaleEntry,
    &C::jointWaterScaleEntry,    &C::jointForceScaleEntry,  &C::jointSlipCircleScaleEntry,
};

bool isFigure(int figure) { return figure >= 1 && figure <= kReportFigures; }

}  // namespace

std::span<const OutputItem> outputItems() { return kItems; }

const OutputItem* outputItemOf(int k) {
  for (const OutputItem& item : kItems)
    if (item.out == k) return &item;
  return nullptr;
}

int outputItemWidget(const OutputItem& item) { return CallbackWidgetIds.*item.widget; }

int outputSwitchWidget(int k) {
  const OutputItem* item = outputItemOf(k);
  return item ? outputItemWidget(*item) : 0;
}

int figureLargeToggle(int figure) { return isFigure(figure) ? CallbackWidgetIds.*kLargeToggles[figure - 1] : 0; }
int figureScaleEntry(int figure) { return isFigure(figure) ? CallbackWidgetIds.*kScaleEntries[figure - 1] : 0; }
