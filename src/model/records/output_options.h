// The report switches and the picture options of the report figures.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kReportSwitches = 60;
constexpr int kReportFigures = 12;

// Values of a report switch.
constexpr int kPrint = 1;
constexpr int kOmit = 2;
// Values of the two slip-circle list switches ("alle", "Eta-min", "keine").
constexpr int kCircleListAll = 1;
constexpr int kCircleListMinimum = 2;
constexpr int kCircleListNone = 3;

// Report switches n of reportSwitch(n), named after what they print. The
// "joint" switches are those of the joint between the foundation and the
// first element row; the others those of the whole wall.
// Input data.
constexpr int kSwitchWallData = 1;             // wall, elements, foundation
constexpr int kSwitchLayerData = 2;            // ground line, boundaries, soil layers
constexpr int kSwitchPresetOnly = 3;           // no widget: only the presets set it
constexpr int kSwitchGroundwaterData = 4;
constexpr int kSwitchGroundLoadData = 5;       // line and surface loads on the ground
constexpr int kSwitchWallLoadData = 6;         // forces and trapezoid (wind) loads on the wall
constexpr int kSwitchCheckData = 7;            // "Nachweise"
constexpr int kSwitchCalculationParameters = 9;  // no widget: set by the defaults
constexpr int kSwitchGeometryFigure = 10;
constexpr int kSwitchWallFigure = 31;
// Results of the whole wall.
constexpr int kSwitchAreaWeight = 11;          // area and weight of wall and soil on it
constexpr int kSwitchStripPressure = 12;       // earth pressure per strip
constexpr int kSwitchResultantPressure = 13;   // resultant of the earth pressure
constexpr int kSwitchWaterPressure = 14;
constexpr int kSwitchBaseResultant = 15;       // resultant in the base joint
constexpr int kSwitchBasePressure = 16;
constexpr int kSwitchBearingFactors = 17;      // the bearing method with its factors
constexpr int kSwitchStability = 18;           // bearing, sliding and overturning results
constexpr int kSwitchSlipCircleList = 19;      // a kCircleList value
constexpr int kSwitchSliceValues = 20;         // the governing circle's slices
constexpr int kSwitchSettlement = 21;
constexpr int kSwitchPressureFigure = 22;
constexpr int kSwitchWaterFigure = 23;
constexpr int kSwitchBaseResultantFigure = 24;
constexpr int kSwitchBasePressureFigure = 25;
constexpr int kSwitchFailureBodyFigure = 26;
constexpr int kSwitchSlipCircleFigure = 27;
// Set to print while a calculation writes its report, so that the result
// sections that only a computed run can fill are written.
constexpr int kSwitchComputedResults = 40;
// Results of the joint between the foundation and the first element row.
constexpr int kSwitchJointAreaWeight = 41;
constexpr int kSwitchJointStripPressure = 42;
constexpr int kSwitchJointResultantPressure = 43;
constexpr int kSwitchJointWaterPressure = 44;
constexpr int kSwitchJointResultant = 45;
constexpr int kSwitchJointStability = 46;      // sliding and overturning in the joint
constexpr int kSwitchJointSlipCircleList = 47;  // a kCircleList value
constexpr int kSwitchJointSliceValues = 48;
constexpr int kSwitchJointPressureFigure = 49;
constexpr int kSwitchJointWaterFigure = 50;
constexpr int kSwitchJointResultantFigure = 51;
constexpr int kSwitchJointSlipCircleFigure = 52;
constexpr int kSwitchUpperJointStability = 53;  // joint between element rows 1 and 2
// Summaries and colour.
constexpr int kSwitchInputSummary = 58;        // "Zusammenfassung Angaben", the graphics pages
constexpr int kSwitchResultsSummary = 59;      // "Zusammenfassung Ergebnisse"
constexpr int kSwitchColourFigures = 60;       // figures in colour rather than hatched

// Figures j of figureFullSize(j) and figureScale(j), each with the switch
// that prints it; a figure without size and scale options is figure 0.
constexpr int kFigureWithoutOptions = 0;
constexpr int kFigureWall = 1;                 // kSwitchWallFigure
constexpr int kFigureGeometry = 2;             // kSwitchGeometryFigure
constexpr int kFigureEarthPressure = 3;        // kSwitchPressureFigure
constexpr int kFigureWaterPressure = 4;        // kSwitchWaterFigure
constexpr int kFigureResultant = 5;            // kSwitchBaseResultantFigure
constexpr int kFigureBasePressure = 6;         // kSwitchBasePressureFigure
constexpr int kFigureFailureBodies = 7;        // kSwitchFailureBodyFigure
constexpr int kFigureSlipCircle = 8;           // kSwitchSlipCircleFigure
constexpr int kFigureJointEarthPressure = 9;   // kSwitchJointPressureFigure
constexpr int kFigureJointWaterPressure = 10;  // kSwitchJointWaterFigure
constexpr int kFigureJointResultant = 11;      // kSwitchJointResultantFigure
constexpr int kFigureJointSlipCircle = 12;     // kSwitchJointSlipCircleFigure

struct OutputOptionsRecord {
  Arr<int, 1, kReportSwitches> reportSwitch;  // switches 1..60: kPrint or kOmit (kSwitch names)
  int reservedWord;                           // stored, read by nothing but the task file
  // Outline count and base point indices, as the task file last carried them.
  int outlineCount;
  int firstWallPoint;
  int lastWallPoint;
  Arr<int, 1, kReportFigures> figureFullSize;  // "groß": 1 large, 2 normal
  Arr<int, 1, kReportFigures> figureScale;     // "Maßstab für große Graphik": N of 1:N
};

extern OutputOptionsRecord OutputOptions;
