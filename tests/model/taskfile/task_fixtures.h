// Tasks and record-level file editing for the task-file tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "model/catalogue/element_rows_fill.h"
#include "model/defaults/task_defaults.h"
#include "model/outline/wall_outline.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "support/task_fixture.h"

namespace fixtures {

// The program data of the build (default catalogue) as the program root.
inline void useBuiltProgramData() { setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1); }

// A new task with `rows` rows of catalogue entry `element`, its outline built.
inline void simpleWall(int rows, int element) {
  resetTaskData();
  TaskTexts.projectName = W("Stützwand Beispiel");
  TaskTexts.generalLines[1] = W("Einfache Wand aus Hohlblöcken in trockenem Sand");
  WallModel.selectedElement = element;
  WallModel.inclinationFace = kInclinationBack;
  WallModel.elementRowCount = rows;
  fillElementRowsFromCatalogue(element, rows);
  WallElements.sectionAngle[1] = 10.0f;
  PartialFactors.brgPermanentFactor = 1.35f;
  PartialFactors.brgVariableFactor = 1.5f;
  PartialFactors.brgResistanceFactor = 1.4f;
  PartialFactors.brgSlidingFactor = 1.1f;
  PartialFactors.brgWaterFactor = 1.35f;
  PartialFactors.brgActionFactor = 1.0f;
  PartialFactors.brgUnitWeightFactor = 1.0f;
  PartialFactors.slopePermanentFactor = 1.0f;
  PartialFactors.slopeVariableFactor = 1.3f;
  PartialFactors.slopeWaterFactor = 1.0f;
  PartialFactors.slopeFrictionFactor = 1.25f;
  PartialFactors.slopeCohesionFactor = 1.25f;
  PartialFactors.slopeInternalForceFactor = 1.0f;
  PartialFactors.slopeAnchorFactor = 1.0f;
  CalcOptions.slopeLoadCase = 1;
  CalcOptions.consequenceClass = 2;
  CalcOptions.slopeDesignSituation = 1;
  CalcOptions.earthPressureStandard = 2;
  CalcOptions.switch5 = 1;
  CalcOptions.windLoadsOn = kNo;
  CalcParameters.passiveReductionFactor = 1.0f;
  CalcParameters.gridCornerX[1] = 4.0f;
  CalcParameters.gridCornerY[1] = 12.0f;
  CalcParameters.gridCornerX[3] = 10.0f;
  CalcParameters.gridCornerY[3] = 18.0f;
  CalcParameters.centreSpacing = 0.5f;
  CalcParameters.gridDivisionsX = 10;
  CalcParameters.gridDivisionsY = 10;
  UiState.footerLineCount = 2;
  FooterLines.lines[1] = W("Ingenieurbüro Muster");
  FooterLines.lines[2] = W("Seite \\chpgn");
  buildWallOutline();
}

// Layered soil with groundwater and loads of every kind.
inline void layeredWallWithLoads() {
  simpleWall(6, 3);
  TaskTexts.projectName = W("Stützwand geschichteter Boden");
  TaskTexts.generalLines[1] = W("Zwei Schichten, Grundwasser, Linien-, Flächen-, Wand- und Windlasten");
  WallModel.doubleElementRows = 1;
  SoilLayersRecord& s = SoilLayers;
  s.layerCount = 2;
  s.layerName[1] = "Sand, mitteldicht";
  s.layerName[2] = W("Schluff, steif");
  fixture::setBoundary(1, "(0 7, 10 7.5, 15 8)");
  fixture::setBoundary(2, "(0 0, 15 0)");
  const float sand[] = {19.0f, 11.0f, 0.0f, 32.5f, 21.7f, 0.0f, 40000.0f};
  const float silt[] = {20.0f, 10.5f, 8.0f, 27.5f, 18.3f, 0.0f, 12000.0f};
  for (int k = 1; k <= 7; ++k) s.parameters(1, k) = sand[k - 1], s.parameters(2, k) = silt[k - 1];
  fixture::setWater("(0 8.5, 15 9)");
  LoadTablesRecord& l = LoadTables;
  fixture::setLineLoad(1, 12.0f, 25.0f, kVariableLoad);
  fixture::setSurfaceLoad(1, 11.0f, 15.0f, 10.0f, 10.0f, kVariableLoad);
  fixture::setSurfaceLoad(2, 10.8f, 12.0f, 5.0f, 15.0f, kPermanentLoad);
  CalcOptions.wallLoadsOn = kYes;
  l.wallLoadCount = 1;
  l.wallLoadX[1] = 9.6f, l.wallLoadY[1] = 12.4f;
  l.wallLoadForce(1, 1) = 2.0f, l.wallLoadForce(1, 2) = 5.0f, l.wallLoadFlag[1] = kVariableLoad;
  CalcOptions.windLoadsOn = kYes;
  l.windLoadCount = 1;
  l.windTopY[1] = 12.4f, l.windBottomY[1] = 10.0f, l.windTopPressure[1] = 0.5f, l.windBottomPressure[1] = 0.5f;
  WallModel.inclinationSectionCount = 2;
  // Inside row 4 (11.2 to 11.6 m): row 5 is the first of section 2. On the
  // joint at 11.2 m row 4 would take section 2, and the overhang would
  // begin in a double row.
  WallElements.sectionElevation[2] = 11.25f;
  WallElements.sectionAngle[2] = 5.0f;
  buildWallOutline();
}

// The ground line of a new task rises onto the wall at its third point and
// runs level behind it. A sample whose wall is not as high as that line
// assumes gets the line laid through the top of its wall back (outline
// point 1), as the input check asks: the third point becomes that point and
// the fourth keeps its x at the same height. Call after the outline is built.
inline void groundLineThroughWallTop() {
  SoilLayersRecord& s = SoilLayers;
  s.groundLineX[3] = GroundPoints.outlineX[1];
  s.groundLineY[3] = GroundPoints.outlineY[1];
  s.groundLineY[4] = GroundPoints.outlineY[1];
  for (int j = 1; j <= s.groundLinePointCount; ++j) {
    s.boundaryX(0, j) = s.groundLineX[j];
    s.boundaryY(0, j) = s.groundLineY[j];
  }
  s.boundaryPointCount[0] = s.groundLinePointCount;
}

// ---- records of a file -------------------------------------------------------

inline std::vector<std::string> splitRecords(const std::string& bytes) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos + 4 <= bytes.size()) {
    int32_t len;
    std::memcpy(&len, bytes.data() + pos, 4);
    out.push_back(bytes.substr(pos + 4, static_cast<size_t>(len)));
    pos += 8 + static_cast<size_t>(len);
  }
  return out;
}

inline std::string joinRecords(const std::vector<std::string>& records) {
  std::string out;
  for (const std::string& r : records) {
    const int32_t len = static_cast<int32_t>(r.size());
    out.append(reinterpret_cast<const char*>(&len), 4);
    out += r;
    out.append(reinterpret_cast<const char*>(&len), 4);
  }
  return out;
}

inline std::string i4(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string r4(float v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

}  // namespace fixtures
