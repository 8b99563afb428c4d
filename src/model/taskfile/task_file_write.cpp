// Writing the task file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "kit/base/cp1252.h"
#include "kit/base/record_file.h"
#include "kit/gui/boxes.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"

namespace {

int clampCount(int n, int capacity) { return n < 0 ? 0 : (n > capacity ? capacity : n); }

// The selected catalogue entry as an index that is safe to use.
int selectedEntry() {
  const int e = WallModel.selectedElement;
  return (e >= 1 && e <= kCatalogueCapacity) ? e : 1;
}

// A10: wall type and selected element.
void putWallType(recfile::RecordFile& f) {
  f.beginRecord();
  f.putInt(WallModel.wallType);
  f.putInt(WallModel.selectedElement);
  f.endRecord();
}

// A12 to A17: the selected element and the wall (written twice, with A10).
void putWallRecords(recfile::RecordFile& f) {
  const int e = selectedEntry();
  f.beginRecord();
  f.putText(ElementCatalogueNames.names[e].sub(1, kCatalogueNameUsed));
  f.endRecord();
  f.beginRecord();
  f.putFloat(ElementCatalogue.elementCount[e]);
  f.putFloat(ElementCatalogue.elementWidth[e]);
  f.putFloat(ElementCatalogue.elementHeight[e]);
  f.putFloat(ElementCatalogue.elementWeight[e]);
  f.putFloat(ElementCatalogue.elementVoidVolume[e]);
  f.endRecord();
  const WallElementsRecord& w = WallElements;
  f.beginRecord();
  f.putFloat(w.referenceX);
  f.putFloat(w.referenceY);
  f.endRecord();
  f.beginRecord();
  f.putFloat(w.wallHeight);
  f.putFloat(w.wallInclination);
  f.putFloat(w.foundationWidth);
  f.putFloat(w.foundationHeight);
  f.putFloat(w.elementOffset);
  f.endRecord();
  f.beginRecord();
  f.putFloat(w.innerFriction);
  f.putFloat(w.outerFriction);
  f.endRecord();
  f.beginRecord();
  f.putFloat(w.fillUnitWeight);
  f.putFloat(w.fillUnitWeightBuoyant);
  f.endRecord();
}

void putInt(recfile::RecordFile& f, int v) {
  f.beginRecord();
  f.putInt(v);
  f.endRecord();
}

void putFloat(recfile::RecordFile& f, float v) {
  f.beginRecord();
  f.putFloat(v);
  f.endRecord();
}

void putPoints(recfile::RecordFile& f, int count, const float* x, const float* y) {
  putInt(f, count);
  for (int i = 0; i < count; ++i) {
    f.beginRecord();
    f.putFloat(x[i]);
    f.putFloat(y[i]);
    f.endRecord();
  }
}

void putPartA(recfile::RecordFile& f) {
  // A1-A4: footer, project name, general text.
  const int footer = clampCount(UiState.footerLineCount, kFooterLineCount);
  putInt(f, footer);
  for (int i = 1; i <= footer; ++i) {
    f.beginRecord();
    f.putText(FooterLines.lines[i]);
    f.endRecord();
  }
  f.beginRecord();
  f.putText(TaskTexts.projectName);
  f.endRecord();
  for (int i = 1; i <= kGeneralLineCount; ++i) {
    f.beginRecord();
    f.putText(TaskTexts.generalLines[i]);
    f.endRecord();
  }
  // A5-A6: ground line and groundwater line.
  putPoints(f, clampCount(SoilLayers.groundLinePointCount, kPolylinePoints), SoilLayers.groundLineX.data(),
            SoilLayers.groundLineY.data());
  putPoints(f, clampCount(WaterLines.gwPointCount, kWaterPoints), WaterLines.gwX.data(), WaterLines.gwY.data());
  // A7-A9: foundation values and the outline.
  f.beginRecord();
  f.putFloat(WallModel.foundationUnitWeight);
  f.putFloat(WallModel.baseFrictionAngle);
  f.endRecord();
  const int k = clampCount(WallModel.outlineCount, kOutlineCapacity);
  f.beginRecord();
  f.putInt(k);
  f.putInt(WallModel.firstWallPoint);
  f.putInt(WallModel.lastWallPoint);
  f.endRecord();
  OutputOptions.outlineCount = k;
  OutputOptions.firstWallPoint = WallModel.firstWallPoint;
  OutputOptions.lastWallPoint = WallModel.lastWallPoint;
  for (int i = 1; i <= k; ++i) {
    f.beginRecord();
    f.putFloat(GroundPoints.outlineX[i]);
    f.putFloat(GroundPoints.outlineY[i]);
    f.endRecord();
    GeometryConstants.outlineX[i] = GroundPoints.outlineX[i];
    GeometryConstants.outlineY[i] = GroundPoints.outlineY[i];
  }
  // A10-A17.
  putWallType(f);
  putInt(f, WallModel.doubleElementRows);
  putWallRecords(f);
  // A18-A21: layers.
  const int layers = clampCount(SoilLayers.layerCount, kLayerCapacity);
  putInt(f, layers);
  for (int i = 1; i <= layers; ++i) {
    f.beginRecord();
    f.putText(SoilLayers.layerName[i]);
    f.endRecord();
  }
  for (int i = 1; i <= layers; ++i) {
    const int p = clampCount(SoilLayers.boundaryPointCount[i], kPolylinePoints);
    putInt(f, p);
    for (int j = 1; j <= p; ++j) {
      f.beginRecord();
      f.putFloat(SoilLayers.boundaryX(i, j));
      f.putFloat(SoilLayers.boundaryY(i, j));
      f.endRecord();
    }
  }
  for (int i = 1; i <= layers; ++i) {
    f.beginRecord();
    for (int k2 = 1; k2 <= kSoilParameters; ++k2) f.putFloat(SoilLayers.parameters(i, k2));
    f.endRecord();
  }
  // A22: the twenty switches; then the same replacements as the reader.
  for (int n = 1; n <= kCalcOptionsWords; ++n) putInt(f, calcOptionsWord(n));
  if (CalcOptions.switch17 == 0) CalcOptions.switch17 = 2;
  if (CalcOptions.switch18 == 0) CalcOptions.switch18 = 2;
  if (CalcOptions.switch19 == 0) CalcOptions.switch19 = 1;
  if (CalcOptions.earthResistance == 0) CalcOptions.earthResistance = 1;
  // A23-A26: the load lists that are switched on.
  const LoadTablesRecord& l = LoadTables;
  if (CalcOptions.lineLoadsOn == kYes) {
    const int n = clampCount(l.lineLoadCount, kLineLoadCapacity);
    putInt(f, n);
    for (int i = 1; i <= n; ++i) {
      f.beginRecord();
      f.putFloat(l.lineLoadX[i]);
      f.putFloat(l.lineLoadValue[i]);
      f.putInt(l.lineLoadFlag[i]);
      f.endRecord();
    }
  }
  if (CalcOptions.surfaceLoadsOn == kYes) {
    const int n = clampCount(l.surfaceLoadCount, kSurfaceLoadCapacity);
    putInt(f, n);
    for (int i = 1; i <= n; ++i) {
      f.beginRecord();
      f.putFloat(l.surfaceLoadX(i, kLoadStart));
      f.putFloat(l.surfaceLoadX(i, kLoadEnd));
      f.putFloat(l.surfaceLoadValue(i, kLoadStart));
      f.putInt(l.surfaceLoadFlag[i]);
      f.endRecord();
    }
  }
  if (CalcOptions.wallLoadsOn == kYes) {
    const int n = clampCount(l.wallLoadCount, kWallLoadCapacity);
    putInt(f, n);
    for (int i = 1; i <= n; ++i) {
      f.beginRecord();
      f.putFloat(l.wallLoadX[i]);
      f.putFloat(l.wallLoadY[i]);
      f.putFloat(l.wallLoadForce(i, kLoadH));
      f.putFloat(l.wallLoadForce(i, kLoadV));
      f.endRecord();
      putInt(f, l.wallLoadFlag[i]);
    }
  }
  if (CalcOptions.windLoadsOn == kYes) {
    const int n = clampCount(l.windLoadCount, kWindLoadCapacity);
    putInt(f, n);
    for (int i = 1; i <= n; ++i) {
      f.beginRecord();
      f.putFloat(l.windTopY[i]);
      f.putFloat(l.windBottomY[i]);
      f.putFloat(l.windTopPressure[i]);
      f.putFloat(l.windBottomPressure[i]);
      f.endRecord();
    }
  }
  // A27-A39: parameters and report switches.
  const CalcParametersRecord& p = CalcParameters;
  f.beginRecord();
  f.putFloat(p.earthPressureStripWidth);
  f.putFloat(p.verticalSliceWidth);
  f.putFloat(p.horizontalSliceWidth);
  f.endRecord();
  putFloat(f, p.failurePlaneFactor);
  for (int i = 1; i <= 4; ++i) {
    f.beginRecord();
    f.putFloat(p.gridCornerX[i]);
    f.putFloat(p.gridCornerY[i]);
    f.endRecord();
  }
  f.beginRecord();
  f.putInt(p.gridDivisionsX);
  f.putInt(p.gridDivisionsY);
  f.endRecord();
  for (int i = 1; i <= kReportSwitches; ++i) putInt(f, OutputOptions.reportSwitch[i]);
  f.beginRecord();
  f.putFloat(p.activeShare);
  f.putFloat(p.atRestShare);
  f.endRecord();
  putInt(f, p.minimumEarthPressureOn);
  putInt(f, OutputOptions.reservedWord);
  putInt(f, p.endWedges);
  putInt(f, CalcOptions.variableLoadsOn);
  putFloat(f, p.centreSpacing);
  putFloat(f, p.earthResistanceFactor);
  putInt(f, p.verticalEarthResistanceOn);
  // A40: the wall records once more.
  putWallType(f);
  putWallRecords(f);
  // A41-A50: design situation, partial factors, switches, figure words.
  const PartialFactorsRecord& pf = PartialFactors;
  putInt(f, CalcOptions.designSituation);
  f.beginRecord();
  f.putFloat(pf.brgActionFactor);
  f.putFloat(pf.brgUnitWeightFactor);
  f.putFloat(pf.brgFrictionFactor);
  f.putFloat(pf.brgCohesionFactor);
  f.endRecord();
  f.beginRecord();
  f.putFloat(pf.brgPermanentFactor);
  f.putFloat(pf.brgVariableFactor);
  f.putFloat(pf.brgResistanceFactor);
  f.endRecord();
  putInt(f, CalcOptions.reservedSwitch);
  f.beginRecord();
  f.putInt(p.slopeMethod);
  f.putInt(CalcOptions.slopeLoadCase);
  f.endRecord();
  f.beginRecord();
  f.putFloat(pf.slopePermanentFactor);
  f.putFloat(pf.slopeVariableFactor);
  f.putFloat(pf.slopeFrictionFactor);
  f.putFloat(pf.slopeCohesionFactor);
  f.putFloat(pf.slopeInternalForceFactor);
  f.putFloat(pf.slopeAnchorFactor);
  f.endRecord();
  for (int group = 0; group < 2; ++group) {
    const Arr<int, 1, kReportFigures>& words = group == 0 ? OutputOptions.figureFullSize : OutputOptions.figureScale;
    f.beginRecord();
    for (int j = 1; j <= 7; ++j) f.putInt(words[j]);
    f.endRecord();
    f.beginRecord();
    for (int j = 8; j <= 12; ++j) f.putInt(words[j]);
    f.endRecord();
  }
}

void putPartB(recfile::RecordFile& f) {
  const PartialFactorsRecord& pf = PartialFactors;
  putFloat(f, pf.brgSlidingFactor);                        // B1
  putFloat(f, WallElements.foundationTopInclination);      // B2
  const int rows = clampCount(WallModel.elementRowCount, kElementRowCapacity);
  putInt(f, rows);                                         // B3
  for (int i = 1; i <= rows; ++i) {                        // B4
    f.beginRecord();
    for (int k = 1; k <= kElementRowValues; ++k) f.putFloat(WallElements.elementRows(i, k));
    f.endRecord();
  }
  putFloat(f, WallElements.foundationBaseInclination);     // B5
  putInt(f, WallModel.inclinationFace);                    // B6
  putFloat(f, CalcParameters.passiveReductionFactor);      // B7
  f.beginRecord();                                         // B8
  f.putInt(CalcOptions.slopeDesignSituation);
  f.putInt(CalcOptions.consequenceClass);
  f.endRecord();
  if (CalcOptions.surfaceLoadsOn == kYes) {                // B9
    const int n = clampCount(LoadTables.surfaceLoadCount, kSurfaceLoadCapacity);
    for (int i = 1; i <= n; ++i) putFloat(f, LoadTables.surfaceLoadValue(i, kLoadEnd));
  }
  f.beginRecord();                                         // B10
  f.putFloat(pf.brgWaterFactor);
  f.putFloat(pf.slopeWaterFactor);
  f.endRecord();
  const int sections = clampCount(WallModel.inclinationSectionCount, kInclinationSectionCapacity);
  putInt(f, sections);                                     // B11
  for (int i = 1; i <= sections; ++i) {                    // B12
    f.beginRecord();
    f.putFloat(WallElements.sectionElevation[i]);
    f.putFloat(WallElements.sectionAngle[i]);
    f.endRecord();
  }
}

void reportWriteFailure() {
  // "Die Datei", two blanks, the path up to its last non-blank character and
  // the reason, in a text of 512 characters.
  FixedText<512> text;
  text = std::string("Die Datei  ") + std::string(TaskPaths.taskPath.trimmed()) +
         W(" kann nicht geöffnet werden oder nicht beschrieben werden");
  gui::displayInfoBox("Fehler mit Datei", text.trimmed());
  ProgramControl.programState = kStateError;
}

}  // namespace

bool writeTaskFile() {
  namespace fs = std::filesystem;
  const std::string target = taskFileNativePath();
  const std::string partial = target + ".tmp~";
  bool ok = false;
  {
    recfile::RecordFile f;
    if (!target.empty() && f.create(partial)) {
      putPartA(f);
      putPartB(f);
      ok = !f.writeFailed();
      ok = f.close() && ok;
    }
  }
  std::error_code ec;
  if (ok) {
    fs::rename(partial, target, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(partial, ec);
    reportWriteFailure();
  }
  return ok;
}
