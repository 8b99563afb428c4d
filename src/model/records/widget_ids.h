// Widget identifiers of the main window, the input pages and the dialogs,
// kept for the whole run. The shell fills them when it builds the windows;
// the input pages, the views and the report read them. A field stays 0 until
// its widget is built (the kit ignores identifier 0).
//
//  - CallbackWidgetIds: widgets whose callback values derive from their
//    identifier (plain id, select id + 50000, move id + 100000, change
//    id + 200000): menu entries, toolbar icons, tab boxes, editable form
//    widgets, tables and dialog controls.
//  - WidgetIds: windows, menus, panels and pages without callbacks, labels.
//  - PageWidgetIds: content panels of the pages, the widgets of the 20
//    soil-layer pages, the per-row variable-load controls, the progress bar.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kSoilLayerPageCount = 20;
constexpr int kLineLoadChoiceRows = 20;
constexpr int kSurfaceLoadChoiceRows = 50;
constexpr int kWallLoadChoiceRows = 20;
constexpr int kBearingFactorEntryCount = 6;  // the seventh ("Gleitwiderstand") is WidgetIds.slidingFactorEntry
constexpr int kExtraWallEntryCount = 5;

struct CallbackWidgetIdsRecord {
  int versionEntry;  // version text of the program-information dialog
  int lastAction;    // callback value of the current pass of the main loop

  // Menu "Datei".
  int newTaskEntry, openTaskEntry, recentTasksEntry, computeTaskEntry, deleteTaskEntry;
  int saveTaskEntry, saveTaskAsEntry, exportTaskEntry, showResultsEntry, printResultsEntry, quitEntry;
  // Menu "Bearbeiten".
  int undoEntry, copyEntry, pasteEntry, deleteEntry, cutEntry, parallelShiftEntry, graphicsEditorEntry,
      testInputEntry;
  // Menu "Einstellungen".
  int rtfCommandEntry, fontSizeEntry, headerLinesEntry, footerLinesEntry;
  // Menu "Hilfe".
  int programHelpEntry, programInfoEntry;

  // ToolBar 1 (the icon "export" has no callback: WidgetIds.exportButton).
  int newTaskIcon, openTaskIcon, recentTasksIcon, computeTaskIcon, saveTaskIcon, saveTaskAsIcon, deleteTaskIcon;
  int inputListingIcon, printResultsIcon, wordIcon;
  // ToolBar 4.
  int undoIcon, copyIcon, pasteIcon, deleteIcon, cutIcon, parallelShiftIcon, testInputIcon, graphicsEditorIcon,
      colourSchemeIcon;
  // ToolBar 5.
  int headerLinesIcon, footerLinesIcon, fontIcon, fontLargerIcon, fontSmallerIcon;
  // ToolBar 7.
  int programHelpIcon, programInfoIcon;

  // Tab boxes and the page panels with callbacks.
  int inputTabBox, wallTabBox, layersTabBox, loadsTabBox, checksTabBox, outputTabBox;
  int textsPage, checksPage;

  // Page "Texte".
  int projectNameEntry, generalTextTable, insertTextLineButton, deleteTextLineButton;
  // Page "Allgem/Querschnitt".
  int wallTypeCombo, elementSystemCombo, wallPointYEntry, elementRowCountEntry, inclinationSideCombo,
      foundationWidthEntry, foundationHeightEntry, foundationTopSlopeEntry, foundationBaseSlopeEntry,
      foundationUnitWeightEntry, elementOffsetEntry, innerFrictionEntry, outerFrictionEntry, fillUnitWeightEntry,
      fillBuoyantWeightEntry, doubleRowCountEntry, wallPointXEntry;
  int editElementSystemsToggle, wallInclinationTable, insertInclinationButton, deleteInclinationButton;
  // Page "Mauerelemente".
  int elementRowTable, insertElementRowButton, deleteElementRowButton, initialValuesButton;
  // Page "Elementsysteme".
  int catalogueTable, insertCatalogueRowButton, deleteCatalogueRowButton;
  // Page "GOK, GW".
  int groundLineTable, waterLineTable, fitGroundLineButton, insertGroundPointButton, deleteGroundPointButton,
      insertWaterPointButton, deleteWaterPointButton;
  // Pages "Lasten auf GOK" and "Lasten auf Mauer".
  int lineLoadTable, surfaceLoadTable, insertLineLoadButton, deleteLineLoadButton, insertSurfaceLoadButton,
      deleteSurfaceLoadButton;
  int wallPointLoadTable, windLoadTable, insertPointLoadButton, deletePointLoadButton, insertWindLoadButton,
      deleteWindLoadButton;
  // Page "Nachweise".
  int earthPressureStandardCombo, stripDivisorEntry, activePressureEntry, atRestPressureEntry, slipPlaneFactorEntry,
      minimumPressureToggle, earthResistanceCombo, passiveEarthFactorEntry, verticalResistanceToggle,
      variableLoadsToggle, bearingCheckToggle, slidingCheckToggle, overturningCheckToggle, bearingMethodCombo,
      baseFrictionEntry, passiveReductionEntry, bearingSituationCombo, slopeCheckToggle, sliceWidthEntry,
      endWedgesCombo, centreDefinitionCombo, centreSpacingEntry, gridLeftXEntry, gridBottomYEntry, gridRightXEntry,
      gridTopYEntry, gridDivisionsXEntry, gridDivisionsYEntry, slopeMethodCombo, slopeSituationCombo,
      consequenceClassCombo, slopeLoadCaseCombo, slopePermanentFactorEntry, slopeVariableFactorEntry,
      slopeWaterFactorEntry, slopeFrictionFactorEntry, slopeCohesionFactorEntry, slopeShearFactorEntry,
      slopeAnchorFactorEntry, settlementCheckToggle, settlementStripEntry;
  int bearingStartValuesButton, slopeStartValuesButton;
  // Page "Ausgabeumf.": plain and select.
  int wallSectionScaleEntry, profileScaleEntry, slipCircleListCombo, pressureFigureToggle, pressureScaleEntry,
      waterFigureToggle, waterScaleEntry, forceFigureToggle, forceScaleEntry, basePressureFigureToggle,
      basePressureScaleEntry, failureBodyFigureToggle, failureBodyScaleEntry, slipCircleFigureToggle,
      slipCircleScaleEntry, jointPressureScaleEntry, jointWaterScaleEntry, jointForceScaleEntry,
      jointSlipCircleScaleEntry, inputSummaryToggle, resultsSummaryToggle, jointSlipCircleListCombo;
  // Page "Ausgabeumf.": plain only.
  int wallDataToggle, layerDataToggle, waterLineDataToggle, surfaceLoadDataToggle, wallForceDataToggle,
      checkDataToggle, wallSectionFigureToggle, wallSectionLargeToggle, profileFigureToggle, profileLargeToggle,
      areaWeightToggle, stripPressureToggle, resultantPressureToggle, waterPressureToggle, resultantForceToggle,
      basePressureToggle, settlementResultToggle, stabilityResultToggle, bearingFactorsToggle, sliceValuesToggle,
      pressureLargeToggle, waterLargeToggle, forceLargeToggle, basePressureLargeToggle, failureBodyLargeToggle,
      slipCircleLargeToggle, colourFiguresToggle, jointAreaWeightToggle, jointStripPressureToggle,
      jointResultantPressureToggle, jointWaterPressureToggle, jointForceToggle, jointStabilityToggle,
      jointSliceValuesToggle, upperJointStabilityToggle, jointPressureFigureToggle, jointPressureLargeToggle,
      jointWaterFigureToggle, jointWaterLargeToggle, jointForceFigureToggle, jointForceLargeToggle,
      jointSlipCircleFigureToggle, jointSlipCircleLargeToggle, shortPrintButton, longPrintButton;
  // Page "Listen".
  int layerNameTable, layerPropertyTable, xkListTable, insertLayerButton, deleteLayerButton;
  // Page "Rechnen".
  int startButton, pauseAfterGraphicsToggle;

  // Dialogs.
  int parallelShiftWindow, parallelShiftX0Entry, parallelShiftY0Entry, parallelShiftOkButton,
      parallelShiftCancelButton;
  int fontSizeCombo, fontSizeCancelButton, fontSizeOkButton;
  int programInfoWindow, programInfoOkButton;
  int fontWindow, fontCombo, fontCancelButton, fontOkButton, fontLargerButton, fontSmallerButton;
  int gridStepWindow, gridStepEntry, gridStepOkButton;
  int recentDialogFullPathToggle;
  // RTF-command dialog.
  int rtfStandardToggle, rtfOpenEntry, rtfPrintEntry, rtfSaveButton, rtfCloseButton;
  // Graphics editor.
  Arr<int, 1, 2> editorCombos;
  Arr<int, 1, 4> editorValueEntries;
  int editorUndoIcon, editorPointAddIcon, editorPointRemoveIcon, editorZoomInIcon, editorZoomOutIcon,
      editorZoomResetIcon, editorAllPointsIcon, editorGridIcon, editorCancelButton, editorOkButton;
};

struct WidgetIdsRecord {
  int masterWindow, statusBar, menuBar, mainPanel;
  int toolBar1, toolBar4, toolBar5, toolBar7;
  int exportButton;  // ToolBar 1 icon "export" (no callback)
  // Pages and inner pages without callbacks.
  int wallPage, layersPage, loadsPage, outputPage;
  int generalWallPage, elementRowsPage, elementSystemsPage, groundWaterPanel, groundLinePanel;
  int groundLoadsPage, wallLoadsPage, lineLoadPanel, surfaceLoadPanel, pointLoadPanel, windLoadPanel;
  Arr<int, 1, kSoilLayerPageCount> layerPages;
  int slidingFactorEntry;  // "Gleitwiderstand" of the bearing partial factors
  int bearingFactorsPanel, wallDataPanel;
  // Panels and inner pages of the input forms.
  int crossSectionPanel;
  int earthPressurePage, earthPressurePanel, variableLoadsPanel, bearingPage, bearingChecksPanel, slopePage,
      slipCirclePanel, slopeFactorsPanel, settlementPanel;
  int wholeWallPage, wholeWallPanel, jointsPage, jointsPanel;
  Arr<int, 1, kSoilLayerPageCount> layerPropertyPanels;
  // Display entries of the chosen catalogue element, in the order "El.Anzahl ",
  // "Breite(cm) ", "Höhe(cm) ", "Gewicht(kg) ", "V.volum.(l) ", and their labels.
  Arr<int, 1, kExtraWallEntryCount> elementDataDisplays;
  Arr<int, 1, kExtraWallEntryCount> elementDataLabels;
  // Labels and headings whose state or text the input routines change.
  int textsHeading, projectNameLabel;
  int inclinationLabel, foundationSlopeLabel, doubleRowLabel, fillWeightLabel, fillBuoyantLabel;
  int windLoadHeading;
  int passiveEarthFactorLabel, verticalResistanceLabel, variableLoadsHeading, bearingMethodLabel,
      baseFrictionLabel, passiveReductionLabel, bearingFactorsHeading, bearingSituationLabel;
  // The bearing partial factors' labels, in the order of their entries:
  // friction angle, cohesion, permanent, variable, water, resistance, sliding.
  Arr<int, 1, kBearingFactorEntryCount + 1> bearingFactorLabels;
  // Labels of the slip-circle panel below its heading, in their order on the
  // page: "Streifenbreite (m) ", "Gleitkreisbogen ", "Kreismittelpunkte ",
  // "Abstand d. Kreismittelpunkte (m) ", "Rechteckraster ... x (m) ", "y (m) ",
  // "Punkt 1 ", "Punkt 3 ", "Teilungen horizontal ", "vertikal ".
  Arr<int, 1, 10> slipCircleLabels;
  // Labels of the slope-factor panel below its heading, in their order on the
  // page: "Vorschrift ", "Schadensfolgeklasse ", "Teilsicherheitsbeiwerte ",
  // "ständige Einwirkungen ", "ungünstig veränderl. Einwirk. ",
  // "Reibungswinkel ", "Kohäsion ", "Schubwiderstände ", "Ankerkräfte ",
  // "Bemessungssituation ", "Lastfallklasse ", "Wasser, Wasserdruck ".
  Arr<int, 1, 12> slopeFactorLabels;
  int slopeFactorsHeading, settlementStripLabel;
  // "M 1: " before the scale entry of report figure j (1..12).
  Arr<int, 1, 12> figureScaleLabels;
  // Windows built at start-up.
  int viewerWindow, viewerTree, viewerText, hiddenGraphicsWindow, fontSizeWindow, footerWindow, footerText,
      recentWindow, recentDialogTree;
  int recentDialogCloseButton;  // "Schließen" of the recent-task dialog (select callback)
  int rtfCommandWindow, rtfOpenLabel, rtfPrintLabel;
  int hiddenGraphicsPanel;  // base panel of the hidden window "Graphik": host of temporary widgets
  int newTaskPromptWindow, newTaskPromptOkButton, newTaskPromptSaveButton;  // built, never shown
  int modifyPromptWindow, modifyPromptOkButton, modifyPromptSaveButton;     // built, never shown
  int fontSampleLabel, fontSampleNumberEntry;  // the font dialog's sample
  int graphicsEditorWindow, editorPanel;
};

struct PageWidgetIdsRecord {
  int textsPanel, elementRowsPanel, elementSystemsPanel;
  int catalogueReadingLabel;  // under the catalogue table: what the reading of the file read
  int listsPage, listsPanel, calculationPage, calculationPanel, progressBar;
  int sketchPanel, viewPanel;
  // The 20 soil-layer pages.
  Arr<int, 1, kSoilLayerPageCount> layerNameEntries;
  Arr2<int, 1, kSoilLayerPageCount, 1, 7> layerPropertyEntries;
  Arr<int, 1, kSoilLayerPageCount> layerPolygonTables;
  Arr<int, 1, kSoilLayerPageCount> layerPolygonPanels;
  Arr<int, 1, kSoilLayerPageCount> insertLayerPointButtons;
  Arr<int, 1, kSoilLayerPageCount> deleteLayerPointButtons;
  Arr<int, 1, kSoilLayerPageCount> copyLayerPolygonButtons;
  Arr<int, 1, kSoilLayerPageCount> layerPageInsertButtons;
  Arr<int, 1, kSoilLayerPageCount> layerPageDeleteButtons;
  Arr<int, 1, kBearingFactorEntryCount> bearingFactorEntries;
  Arr<int, 1, kExtraWallEntryCount> extraWallEntries;
  // Per-row "Verkehrslast wählen" controls of the load tables.
  Arr<int, 1, kLineLoadChoiceRows> lineLoadChoiceCells;
  Arr<int, 1, kSurfaceLoadChoiceRows> surfaceLoadChoiceCells;
  Arr<int, 1, kWallLoadChoiceRows> wallLoadChoiceCells;
  // Recent-task panel of the master window.
  int recentPanel, recentPanelLabel, recentPanelTree, recentPanelFullPathToggle;
};

extern CallbackWidgetIdsRecord CallbackWidgetIds;
extern WidgetIdsRecord WidgetIds;
extern PageWidgetIdsRecord PageWidgetIds;
