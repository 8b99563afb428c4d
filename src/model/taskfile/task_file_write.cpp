// Writing the task file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "kit/base/cp1252.h"
#include "kit/base/file_cause.h"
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

// One record of the given integers.
template <class... V>
void putInts(recfile::RecordFile& f, const V&... v) {
  f.beginRecord();
  (f.putInt(v), ...);
  f.endRecord();
}

// One record of the given floats.
template <class... V>
void putFloats(recfile::RecordFile& f, const V&... v) {
  f.beginRecord();
  (f.putFloat(v), ...);
  f.endRecord();
}

// One record of a text.
template <class T>
void putText(recfile::RecordFile& f, const T& text) {
  f.beginRecord();
  f.putText(text);
  f.endRecord();
}

// The record of wall type and selected element.
void putWallType(recfile::RecordFile& f) {
  putInts(f, WallModel.wallType, WallModel.selectedElement);
}

// The records of the selected element and the wall (written twice, each time
// after the wall type).
void putWallRecords(recfile::RecordFile& f) {
  const int e = selectedEntry();
  putText(f, ElementCatalogueNames.names[e].sub(1, kCatalogueNameUsed));
  const ElementCatalogueRecord& c = ElementCatalogue;
  putFloats(f, c.elementCount[e], c.elementWidth[e], c.elementHeight[e], c.elementWeight[e], c.elementVoidVolume[e]);
  const WallElementsRecord& w = WallElements;
  putFloats(f, w.referenceX, w.referenceY);
  putFloats(f, w.wallHeight, w.wallInclination, w.foundationWidth, w.foundationHeight, w.elementOffset);
  putFloats(f, w.innerFriction, w.outerFriction);
  putFloats(f, w.fillUnitWeight, w.fillUnitWeightBuoyant);
}

void putPoints(recfile::RecordFile& f, int count, const float* x, const float* y) {
  putInts(f, count);
  for (int i = 0; i < count; ++i) putFloats(f, x[i], y[i]);
}

void putPartA(recfile::RecordFile& f) {
  // Footer, project name, general text.
  const int footer = clampCount(UiState.footerLineCount, kFooterLineCount);
  putInts(f, footer);
  for (int i = 1; i <= footer; ++i) putText(f, FooterLines.lines[i]);
  putText(f, TaskTexts.projectName);
  for (int i = 1; i <= kGeneralLineCount; ++i) putText(f, TaskTexts.generalLines[i]);
  // Ground line and groundwater line.
  putPoints(f, clampCount(SoilLayers.groundLinePointCount, kPolylinePoints), SoilLayers.groundLineX.data(),
            SoilLayers.groundLineY.data());
  putPoints(f, clampCount(WaterLines.gwPointCount, kWaterPoints), WaterLines.gwX.data(), WaterLines.gwY.data());
  // Foundation values and the outline.
  putFloats(f, WallModel.foundationUnitWeight, WallModel.baseFrictionAngle);
  const int k = clampCount(WallModel.outlineCount, kOutlineCapacity);
  putInts(f, k, WallModel.firstWallPoint, WallModel.lastWallPoint);
  OutputOptions.outlineCount = k;
  OutputOptions.firstWallPoint = WallModel.firstWallPoint;
  OutputOptions.lastWallPoint = WallModel.lastWallPoint;
  for (int i = 1; i <= k; ++i) {
    putFloats(f, GroundPoints.outlineX[i], GroundPoints.outlineY[i]);
    GeometryConstants.outlineX[i] = GroundPoints.outlineX[i];
    GeometryConstants.outlineY[i] = GroundPoints.outlineY[i];
  }
  // Wall type, element and wall.
  putWallType(f);
  putInts(f, WallModel.doubleElementRows);
  putWallRecords(f);
  // Layers: names, boundaries, soil parameters.
  const int layers = clampCount(SoilLayers.layerCount, kLayerCapacity);
  putInts(f, layers);
  for (int i = 1; i <= layers; ++i) putText(f, SoilLayers.layerName[i]);
  for (int i = 1; i <= layers; ++i) {
    const int p = clampCount(SoilLayers.boundaryPointCount[i], kPolylinePoints);
    putInts(f, p);
    for (int j = 1; j <= p; ++j) putFloats(f, SoilLayers.boundaryX(i, j), SoilLayers.boundaryY(i, j));
  }
  for (int i = 1; i <= layers; ++i) {
    f.beginRecord();
    for (int k2 = 1; k2 <= kSoilParameters; ++k2) f.putFloat(SoilLayers.parameters(i, k2));
    f.endRecord();
  }
  // The twenty switches; then the same replacements as the reader.
  for (int n = 1; n <= kCalcOptionsWords; ++n) putInts(f, calcOptionsWord(n));
  if (CalcOptions.switch17 == 0) CalcOptions.switch17 = 2;
  if (CalcOptions.switch18 == 0) CalcOptions.switch18 = 2;
  if (CalcOptions.switch19 == 0) CalcOptions.switch19 = 1;
  if (CalcOptions.earthResistance == 0) CalcOptions.earthResistance = 1;
  // The load lists that are switched on.
  const LoadTablesRecord& l = LoadTables;
  if (CalcOptions.lineLoadsOn == kYes) {
    const int n = clampCount(l.lineLoadCount, kLineLoadCapacity);
    putInts(f, n);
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
    putInts(f, n);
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
    putInts(f, n);
    for (int i = 1; i <= n; ++i) {
      putFloats(f, l.wallLoadX[i], l.wallLoadY[i], l.wallLoadForce(i, kLoadH), l.wallLoadForce(i, kLoadV));
      putInts(f, l.wallLoadFlag[i]);
    }
  }
  if (CalcOptions.windLoadsOn == kYes) {
    const int n = clampCount(l.windLoadCount, kWindLoadCapacity);
    putInts(f, n);
    for (int i = 1; i <= n; ++i) {
      putFloats(f, l.windTopY[i], l.windBottomY[i], l.windTopPressure[i], l.windBottomPressure[i]);
    }
  }
  // Calculation parameters and report switches.
  const CalcParametersRecord& p = CalcParameters;
  putFloats(f, p.earthPressureStripWidth, p.verticalSliceWidth, p.horizontalSliceWidth);
  putFloats(f, p.failurePlaneFactor);
  for (int i = 1; i <= 4; ++i) putFloats(f, p.gridCornerX[i], p.gridCornerY[i]);
  putInts(f, p.gridDivisionsX, p.gridDivisionsY);
  for (int i = 1; i <= kReportSwitches; ++i) putInts(f, OutputOptions.reportSwitch[i]);
  putFloats(f, p.activeShare, p.atRestShare);
  putInts(f, p.minimumEarthPressureOn);
  putInts(f, OutputOptions.reservedWord);
  putInts(f, p.endWedges);
  putInts(f, CalcOptions.variableLoadsOn);
  putFloats(f, p.centreSpacing);
  putFloats(f, p.earthResistanceFactor);
  putInts(f, p.verticalEarthResistanceOn);
  // The wall records once more.
  putWallType(f);
  putWallRecords(f);
  // Design situation, partial factors, switches, figure words.
  const PartialFactorsRecord& pf = PartialFactors;
  putInts(f, CalcOptions.designSituation);
  putFloats(f, pf.brgActionFactor, pf.brgUnitWeightFactor, pf.brgFrictionFactor, pf.brgCohesionFactor);
  putFloats(f, pf.brgPermanentFactor, pf.brgVariableFactor, pf.brgResistanceFactor);
  putInts(f, CalcOptions.reservedSwitch);
  putInts(f, p.slopeMethod, CalcOptions.slopeLoadCase);
  putFloats(f, pf.slopePermanentFactor, pf.slopeVariableFactor, pf.slopeFrictionFactor, pf.slopeCohesionFactor,
            pf.slopeInternalForceFactor, pf.slopeAnchorFactor);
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

// Part B, the records later versions appended, in the order they were added.
void putPartB(recfile::RecordFile& f) {
  const PartialFactorsRecord& pf = PartialFactors;
  putFloats(f, pf.brgSlidingFactor);
  putFloats(f, WallElements.foundationTopInclination);
  const int rows = clampCount(WallModel.elementRowCount, kElementRowCapacity);
  putInts(f, rows);
  for (int i = 1; i <= rows; ++i) {
    f.beginRecord();
    for (int k = 1; k <= kElementRowValues; ++k) f.putFloat(WallElements.elementRows(i, k));
    f.endRecord();
  }
  putFloats(f, WallElements.foundationBaseInclination);
  putInts(f, WallModel.inclinationFace);
  putFloats(f, CalcParameters.passiveReductionFactor);
  putInts(f, CalcOptions.slopeDesignSituation, CalcOptions.consequenceClass);
  if (CalcOptions.surfaceLoadsOn == kYes) {
    const int n = clampCount(LoadTables.surfaceLoadCount, kSurfaceLoadCapacity);
    for (int i = 1; i <= n; ++i) putFloats(f, LoadTables.surfaceLoadValue(i, kLoadEnd));
  }
  putFloats(f, pf.brgWaterFactor, pf.slopeWaterFactor);
  const int sections = clampCount(WallModel.inclinationSectionCount, kInclinationSectionCapacity);
  putInts(f, sections);
  for (int i = 1; i <= sections; ++i) {
    putFloats(f, WallElements.sectionElevation[i], WallElements.sectionAngle[i]);
  }
}

// "<path> ist keine gewöhnliche Datei, sondern <kind>" (Windows-1252).
std::string notRegularText(const std::string& path) {
  const std::string kind = datafile::kindText(path);
  return cp1252::fromUtf8(path) + W(" ist keine gewöhnliche Datei, sondern ") +
         (kind.empty() ? std::string("etwas anderes") : kind);
}

// Why the new task file could not be made (open or write of the new
// version `partial`, its error number in `error`; 0 when the name holds no
// regular file or the system named no cause), Windows-1252.
std::string partialRefusedText(const std::string& partial, bool opened, int error) {
  if (opened) {
    return error != 0 ? datafile::systemCauseText(error) : W("die Daten wurden nicht vollständig gespeichert");
  }
  if (error != 0) return datafile::createRefusedText(partial, error);
  return notRegularText(partial);
}

// The box for a save that failed: "Die Datei", two blanks, the path up to its
// last non-blank character, the refusal and `cause` (Windows-1252), under
// the title of every file box. Sets the state word to kStateError; the
// program, the task in memory and the previous file stay as they are.
void reportWriteFailure(const std::string& cause) {
  std::string text = std::string("Die Datei  ") + std::string(TaskPaths.taskPath.trimmed()) +
                     W(" kann nicht geöffnet werden oder nicht beschrieben werden");
  if (!cause.empty()) text += ": " + cause + ".";
  gui::displayInfoBox(W(datafile::kOpenFailedTitle), text);
  ProgramControl.programState = kStateError;
}

}  // namespace

bool writeTaskFile() {
  namespace fs = std::filesystem;
  const std::string target = taskFileNativePath();
  const std::string partial = target + ".tmp~";
  bool ok = false;
  std::string cause;
  // A name that holds a pipe, a device or a socket is not replaced: the new
  // version would be renamed over it (a folder refuses the rename itself,
  // and its box says "ist ein Ordner").
  std::error_code kindError;
  if (!target.empty() && !datafile::writableTarget(target) && !fs::is_directory(target, kindError)) {
    reportWriteFailure(notRegularText(target));
    return false;
  }
  if (!target.empty()) {
    recfile::RecordFile f;
    const bool opened = f.create(partial);
    if (opened) {
      putPartA(f);
      putPartB(f);
      ok = !f.writeFailed();
      ok = f.close() && ok;
    }
    if (!ok) cause = partialRefusedText(partial, opened, f.systemError());
  }
  std::error_code ec;
  if (ok) {
    fs::rename(partial, target, ec);
    ok = !ec;
    if (!ok) cause = datafile::replaceRefusedText(target, ec.value());
  }
  if (!ok) {
    fs::remove(partial, ec);
    reportWriteFailure(cause);
  }
  return ok;
}
