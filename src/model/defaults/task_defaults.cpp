#include "model/defaults/task_defaults.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/settings/folders.h"
#include "kit/settings/registry.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/outline/wall_outline.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"
#include "model/records/widget_ids.h"
#include "model/settings/program_root.h"
#include "model/settings/registry_settings.h"
#include "model/taskfile/task_file_layout.h"

namespace {

void setHelpPaths() {
  const std::string base = helpRootFolder();
  const std::string sep(1, folders::kSeparator);
  ProductFiles.helpTextPath = base + sep + "lmva.rtf";
  ProductFiles.helpSketchPath = base + sep + "lmva.stg";
  HelpState.sketchFile = ProductFiles.helpSketchPath.sub(1, 80);
}

void clearClipboard() {
  for (int i = 1; i <= kClipboardLineCapacity; ++i) {
    ClipboardLines.lines[i].blank();
    ClipboardLines.lines[i].at(1) = '\0';
  }
}

void setSoilBase() {
  for (int i = 1; i <= kGeneralLineCount; ++i) TaskTexts.generalLines[i].blank();
  SoilLayers.layerName[0] = "GOK";

  SoilLayers.groundLineX.fill(0.0f);
  SoilLayers.groundLineY.fill(0.0f);
  SoilLayers.groundLinePointCount = 0;
  WaterLines.gwPointCount = 0;
  WaterLines.workingCounts.fill(0);
  WaterLines.gwX.fill(0.0f);
  WaterLines.gwY.fill(0.0f);
  WaterLines.workingX.fill(0.0f);
  WaterLines.workingY.fill(0.0f);
  CalcOptions.groundwaterOn = kNo;
  SoilLayers.layerCount = 0;
  for (int i = 1; i <= kLayerCapacity; ++i) {
    SoilLayers.boundaryPointCount[i] = 0;
    SoilLayers.layerName[i].blank();
  }
  SoilLayers.boundaryX.fill(0.0f);
  SoilLayers.boundaryY.fill(0.0f);
  SoilLayers.layerPageX.fill(0.0f);
  SoilLayers.layerPageY.fill(0.0f);
  SoilLayers.parameters.fill(0.0f);
}

void setLoadsBase() {
  LoadTablesRecord& l = LoadTables;
  l.lineLoadCount = 0;
  l.lineLoadX.fill(0.0f);
  l.lineLoadValue.fill(0.0f);
  l.lineLoadFlag.fill(kPermanentLoad);
  CalcOptions.lineLoadsOn = kNo;
  l.surfaceLoadCount = 0;
  l.surfaceLoadX.fill(0.0f);
  l.surfaceLoadValue.fill(0.0f);
  l.surfaceLoadFlag.fill(kPermanentLoad);
  CalcOptions.surfaceLoadsOn = kNo;
  l.windLoadCount = 0;
  l.windTopY.fill(0.0f);
  l.windBottomY.fill(0.0f);
  l.windTopPressure.fill(0.0f);
  l.windBottomPressure.fill(0.0f);
  CalcOptions.windLoadsOn = kNo;
  l.wallLoadCount = 0;
  l.wallLoadX.fill(0.0f);
  l.wallLoadY.fill(0.0f);
  l.wallLoadForce.fill(0.0f);
  l.wallLoadFlag.fill(kPermanentLoad);
  CalcOptions.wallLoadsOn = kNo;
}

void setWallBase() {
  WallModel.outlineCount = 0;
  WallModel.firstWallPoint = 2;
  WallModel.lastWallPoint = 3;
  WallModel.elementSystemEdit = kNo;
  WallModel.selectedElement = 1;
  WallModel.foundationUnitWeight = 25.0f;
  WallModel.baseFrictionAngle = 30.0f;
  WallModel.inclinationSectionCount = 1;
  WallElements.sectionElevation.fill(0.0f);
  WallElements.sectionAngle.fill(0.0f);
}

// The calculation parameters a task starts from and a new task sets again:
// the three that differ between the two come as arguments (strip width in
// m, earth-resistance factor, vertical slice width in m).
void setEarthPressureParameters(float stripWidth, float earthResistanceFactor, float verticalSliceWidth) {
  CalcParametersRecord& p = CalcParameters;
  p.earthPressureStripWidth = stripWidth;
  p.failurePlaneFactor = 1.0f;
  p.activeShare = 100.0f;
  p.atRestShare = 0.0f;
  p.horizontalSliceWidth = 0.5f;
  p.earthResistanceFactor = earthResistanceFactor;
  p.verticalEarthResistanceOn = kNo;
  p.minimumEarthPressureOn = kYes;
  p.verticalSliceWidth = verticalSliceWidth;
}

// The switches a task starts from and a new task sets again: no groundwater,
// line, surface or wall loads, bearing method 4, the slip centres searched,
// every check on. The wind loads, switch 16 and the earth resistance differ
// between the two and are left to the caller.
void setCheckSwitches() {
  CalcOptionsRecord& o = CalcOptions;
  o.reservedSwitch = 1;
  o.groundwaterOn = kNo;
  o.lineLoadsOn = kNo;
  o.surfaceLoadsOn = kNo;
  o.bearingMethod = 4;
  o.centreDefinition = kSlipCentresSearch;
  o.wallLoadsOn = kNo;
  o.switch10 = 1;
  o.bearingCheckOn = kYes;
  o.slidingCheckOn = kYes;
  o.overturningCheckOn = kYes;
  o.slopeCheckOn = kYes;
  o.settlementCheckOn = kYes;
  o.switch17 = 2;
  o.switch18 = 2;
  o.switch19 = 1;
}

void setCalculationBase() {
  setEarthPressureParameters(4.0f, 1.0f, 0.25f);
  CalcParameters.slopeMethod = 1;
  CalcParameters.endWedges = 1;

  CalcOptionsRecord& o = CalcOptions;
  o.designSituation = 1;
  o.calculationType = 7;
  o.variableLoadsOn = kYes;
  o.showCalculation = kNo;
  setCheckSwitches();
  o.windLoadsOn = kNo;
  o.earthResistance = 1;

  PartialFactors.brgFrictionFactor = 1.3f;
  PartialFactors.brgCohesionFactor = 1.3f;
}

void setOutputBase() {
  OutputOptionsRecord& out = OutputOptions;
  for (int i = kSwitchWallData; i <= kSwitchStability; ++i) out.reportSwitch[i] = kPrint;
  out.reportSwitch[kSwitchSlipCircleList] = kCircleListMinimum;  // "Eta-min"
  out.reportSwitch[kSwitchSliceValues] = kOmit;
  for (int i = kSwitchSettlement; i <= kSwitchSlipCircleFigure; ++i) out.reportSwitch[i] = kPrint;
  out.reportSwitch[kSwitchComputedResults] = kPrint;
  out.figureFullSize.fill(2);
  out.figureScale.fill(0);
}

void setNewTaskValues() {
  WallModel.wallType = kWallTypeLomavera;
  WallModel.selectedElement = 1;
  WallModel.doubleElementRows = 0;
  WallModel.foundationUnitWeight = 25.0f;
  WallModel.baseFrictionAngle = 30.0f;

  WallElementsRecord& we = WallElements;
  we.referenceX = 10.0f;
  we.referenceY = 10.0f;
  we.wallHeight = 3.0f;
  we.wallInclination = 20.0f;
  we.foundationWidth = 100.0f;
  we.foundationHeight = 50.0f;
  we.elementOffset = 50.0f;
  we.innerFriction = 0.65f;
  we.outerFriction = 0.65f;
  we.fillUnitWeight = 20.0f;
  we.fillUnitWeightBuoyant = 10.0f;
  we.sectionElevation[1] = we.referenceY;

  SoilLayersRecord& s = SoilLayers;
  const float groundX[] = {0.0f, 9.3f, 10.72f, 15.0f};
  const float groundY[] = {10.0f, 10.0f, 13.0f, 13.0f};
  for (int i = 1; i <= 4; ++i) {
    s.groundLineX[i] = groundX[i - 1];
    s.groundLineY[i] = groundY[i - 1];
  }
  s.groundLinePointCount = 4;
  // Boundary 0 is the ground line, as a read of the task's file makes it:
  // the pages show it and the checks read it from there.
  s.boundaryPointCount[0] = 4;
  for (int i = 1; i <= 4; ++i) {
    s.boundaryX(0, i) = groundX[i - 1];
    s.boundaryY(0, i) = groundY[i - 1];
  }
  s.layerCount = 1;
  s.layerName[1] = "Sand";
  s.boundaryX(1, 1) = 0.0f;
  s.boundaryY(1, 1) = 0.0f;
  s.boundaryX(1, 2) = 15.0f;
  s.boundaryY(1, 2) = 0.0f;
  s.boundaryPointCount[1] = 2;
  const float sand[kSoilParameters] = {20.0f, 10.0f, 5.0f, 30.0f, 20.0f, 20.0f, 10000.0f};
  for (int k = 1; k <= kSoilParameters; ++k) s.parameters(1, k) = sand[k - 1];

  setCheckSwitches();
  CalcOptions.windLoadsOn = kYes;
  CalcOptions.switch16 = 1;
  CalcOptions.earthResistance = 2;
  // The strip a quarter of the first catalogue element's height (cm).
  setEarthPressureParameters(0.25f * ElementCatalogue.elementHeight[1] / 100.0f, 0.5f, 0.5f);

  for (int i = kSwitchWallData; i <= kSwitchUpperJointStability; ++i) OutputOptions.reportSwitch[i] = kPrint;
}

}  // namespace

namespace {

template <class R>
void zeroRecord(R& record) {
  static_assert(std::is_trivially_copyable_v<R> && std::is_standard_layout_v<R>, "a record is plain data");
  std::memset(static_cast<void*>(&record), 0, sizeof(R));
}

}  // namespace

void clearTaskRecords() {
  zeroRecord(TaskTexts);
  zeroRecord(FooterLines);
  UiState.footerLineCount = 0;
  zeroRecord(WallModel);
  zeroRecord(GroundPoints);
  zeroRecord(WallElements);
  zeroRecord(SoilLayers);
  zeroRecord(WaterLines);
  zeroRecord(LoadTables);
  zeroRecord(CalcOptions);
  zeroRecord(CalcParameters);
  zeroRecord(PartialFactors);
  zeroRecord(OutputOptions);
}

void setNewTaskSummarySwitches() {
  OutputOptions.reportSwitch[kSwitchInputSummary] = kOmit;
  OutputOptions.reportSwitch[kSwitchResultsSummary] = kOmit;
  OutputOptions.reportSwitch[kSwitchColourFigures] = kPrint;
}

float defaultPi() { return std::bit_cast<float>(std::uint32_t{0x40490FDAu}); }

void initTaskDefaults(const int& newTask) {
  // Constants of the program.
  WindowSettings.variableFlagDisplayMode = 1;
  GeometryConstants.pi = defaultPi();
  CalcOptions.calculationType = 7;
  ProgramControl.unitTable.colourOutput = 1;
  ProductFiles.productCode = "LMVA";
  // Settings, widget font, help files.
  loadSettingsFromRegistry();
  callHook(&TaskUiHooks::applyFontToAllWidgets, 0);
  setHelpPaths();
  // Clipboard, help key, drawing colours and style.
  clearClipboard();
  HelpState.lastHelpKey.blank();
  const int colours[kDrawingColourCount] = {0, 15, 14, 10, 9, 15, 13, 14, 15, 16};
  for (int i = 1; i <= kDrawingColourCount; ++i) ProgramControl.drawingColours.colour[i] = colours[i - 1];
  callHook(&TaskUiHooks::initGraphicsStyle);
  // Texts, soil, groundwater, loads.
  setSoilBase();
  setLoadsBase();
  // The wall; section 1 starts at the reference point (of the new task).
  setWallBase();
  WallElements.sectionElevation[1] = newTask != 0 ? 10.0f : WallElements.referenceY;
  // Calculation switches and parameters, report switches.
  setCalculationBase();
  setOutputBase();
  // A new or newly read task shows no results of another one.
  resetResultSets();
  // Catalogue and widgets. A run that ends after its calculation with no
  // window on a screen shows no defaults: nothing reads its widgets back
  // before the read of its task fills them.
  readElementCatalogue();
  const bool showDefaults = WindowSettings.layerPagesOnFirstUse != 1;
  if (showDefaults) callHook(&TaskUiHooks::loadTaskIntoWidgets, 0);
  // A new task.
  if (newTask != 0) {
    setNewTaskValues();
    // What the command leaves open gets the values a read of the task's
    // file would give.
    taskfile::settleNewTaskSettings();
    buildWallOutline();
    if (showDefaults) callHook(&TaskUiHooks::loadTaskIntoWidgets, 1);
    callHook(&TaskUiHooks::eraseReportTree);
    ReportHeadings.headingCount = 0;
    MessageLog.inputModified = 0;
    UiState.editPointCount = 0;
    UiState.selectedEditPoint = 0;
  }
  // The footer-lines window goes.
  callHook(&TaskUiHooks::removeFooterLinesWindow);
}

void resetTaskData() {
  const int newTask = 1;
  initTaskDefaults(newTask);
  char value[8];
  for (char& ch : value) ch = ' ';
  if (gfx::enqRegistryValue(settingsKey::kRoot, settingsKey::kKey, "Farben", value, 8) < 0) return;
  if (value[0] == '1') WindowSettings.colourScheme = 1;
  else if (value[0] == '0') WindowSettings.colourScheme = 0;
}

void startCalculation() {
  callHook(&TaskUiHooks::runCalculation, CallbackWidgetIds.startButton, WidgetIds.viewerWindow, WidgetIds.viewerText,
           WidgetIds.viewerTree);
}
