// The report switches and the picture options of the report figures.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kReportSwitches = 60;
constexpr int kReportFigures = 12;

// Values of a report switch (19 and 47 take 1 "alle", 2 "Eta-min", 3 "keine").
constexpr int kPrint = 1;
constexpr int kOmit = 2;

// Figures j of figureFullSize(j) and figureScale(j), with their switches.
constexpr int kFigureWall = 1;             // OUT(31)
constexpr int kFigureGeometry = 2;         // OUT(10)
constexpr int kFigureEarthPressure = 3;    // OUT(22)
constexpr int kFigureWaterPressure = 4;    // OUT(23)
constexpr int kFigureResultant = 5;        // OUT(24)
constexpr int kFigureBasePressure = 6;     // OUT(25)
constexpr int kFigureFailureBodies = 7;    // OUT(26)
constexpr int kFigureSlipCircle = 8;       // OUT(27)
constexpr int kFigureJointEarthPressure = 9;   // OUT(49)
constexpr int kFigureJointWaterPressure = 10;  // OUT(50)
constexpr int kFigureJointResultant = 11;      // OUT(51)
constexpr int kFigureJointSlipCircle = 12;     // OUT(52)

struct OutputOptionsRecord {
  Arr<int, 1, kReportSwitches> reportSwitch;  // OUT(1..60): kPrint or kOmit
  int reservedWord;                           // stored, read by nothing but the task file
  // Outline count and base point indices, as the task file last carried them.
  int outlineCount;
  int firstWallPoint;
  int lastWallPoint;
  Arr<int, 1, kReportFigures> figureFullSize;  // "groß": 1 large, 2 normal
  Arr<int, 1, kReportFigures> figureScale;     // "Maßstab für große Graphik": N of 1:N
};

extern OutputOptionsRecord OutputOptions;
