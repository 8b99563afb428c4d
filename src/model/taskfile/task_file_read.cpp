// Reading the task file.
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/base/record_file.h"
#include "kit/gui/boxes.h"
#include "model/defaults/task_defaults.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/outline/wall_outline.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/settings/registry_settings.h"
#include "model/taskfile/stored_word_ranges.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_file_layout.h"

namespace {

// A record that is missing, cut short, framed wrongly or holds a count
// outside its capacity. Thrown inside this file only.
struct Unreadable {};

// A stored real number that is NaN or infinite. No task the program writes
// holds one, and a calculation on it would report results that are not
// numbers, so it refuses the whole file, even inside the optional part B
// whose missing records are otherwise completed from defaults.
struct NotFinite {};

// A stored selector or switch outside the values the program gives it
// (model/taskfile/stored_word_ranges.h): no task the program writes holds
// one, and the calculation would take it for another choice or read a text
// the database does not hold. The file is refused, naming the record, the
// field (UTF-8) and its values. Thrown inside this file only.
struct StoredWordOutOfRange {
  int record;
  std::string field;
  int value;
  int low;
  int high;
};

// The records a read can change, kept so that a refused file leaves the task
// as it was before the read.
struct TaskSnapshot {
  TaskTextsRecord texts;
  FooterLinesRecord footer;
  int footerCount;
  WallModelRecord wallModel;
  GroundPointsRecord ground;
  WallElementsRecord wall;
  ElementCatalogueRecord catalogue;
  ElementCatalogueNamesRecord catalogueNames;
  SoilLayersRecord soil;
  WaterLinesRecord water;
  LoadTablesRecord loads;
  CalcOptionsRecord options;
  CalcParametersRecord parameters;
  OutputOptionsRecord output;
  GeometryConstantsRecord geometry;
  PartialFactorsRecord factors;

  void take() {
    texts = TaskTexts, footer = FooterLines, footerCount = UiState.footerLineCount;
    wallModel = WallModel, ground = GroundPoints, wall = WallElements;
    catalogue = ElementCatalogue, catalogueNames = ElementCatalogueNames;
    soil = SoilLayers, water = WaterLines, loads = LoadTables;
    options = CalcOptions, parameters = CalcParameters, output = OutputOptions;
    geometry = GeometryConstants, factors = PartialFactors;
  }
  void restore() const {
    TaskTexts = texts, FooterLines = footer, UiState.footerLineCount = footerCount;
    WallModel = wallModel, GroundPoints = ground, WallElements = wall;
    ElementCatalogue = catalogue, ElementCatalogueNames = catalogueNames;
    SoilLayers = soil, WaterLines = water, LoadTables = loads;
    CalcOptions = options, CalcParameters = parameters, OutputOptions = output;
    GeometryConstants = geometry, PartialFactors = factors;
  }
};

class TaskFileReader {
 public:
  explicit TaskFileReader(recfile::RecordFile& f) : f_(f) {}

  // The next record; anything but a whole record is unreadable.
  TaskFileReader& next() {
    ++records_;
    if (f_.readRecord() != recfile::kRecordRead) throw Unreadable{};
    return *this;
  }
  // The number of the record read last (or that failed), counted from 1.
  int recordNumber() const { return records_; }
  // The file ended before the reading did.
  bool endReached() const { return f_.endReached(); }
  int i4() {
    int32_t v = 0;
    if (!f_.getInt(v)) throw Unreadable{};
    return v;
  }
  float r4() {
    float v = 0.0f;
    if (!f_.getFloat(v)) throw Unreadable{};
    if (!std::isfinite(v)) throw NotFinite{};
    return v;
  }
  void text(char* dst, int n) {
    if (!f_.getText(dst, n)) throw Unreadable{};
  }
  // A count from the file, refused when outside 0..capacity.
  int count(int capacity) {
    const int n = i4();
    if (n < 0 || n > capacity) throw Unreadable{};
    return n;
  }
  int nextInt() { return next().i4(); }
  float nextFloat() { return next().r4(); }

 private:
  recfile::RecordFile& f_;
  int records_ = 0;
};

float oneIfZero(float v) { return v == 0.0f ? 1.0f : v; }

// The field of `range` named as the refusal names it: its name, then its
// group; `number` (when not 0) after the name, or after the group for a
// field of a numbered row (a load).
std::string storedFieldName(const taskfile::StoredWordRange& range, int number, bool numberAfterGroup) {
  const std::string n = number != 0 ? " " + std::to_string(number) : std::string();
  return std::string(range.field) + (numberAfterGroup ? "" : n) + " " + range.group + (numberAfterGroup ? n : "");
}

// `value`, read last by `r`, or the refusal of the file when it lies outside
// `range`.
int storedWord(const TaskFileReader& r, int value, const taskfile::StoredWordRange& range, int number = 0,
               bool numberAfterGroup = false) {
  if (!taskfile::withinStoredRange(value, range))
    throw StoredWordOutOfRange{r.recordNumber(), storedFieldName(range, number, numberAfterGroup), value, range.low,
                               range.high};
  return value;
}

// The record of wall type and selected element (an element 0 is taken as 1;
// the element indexes the catalogue, so it must name an entry).
void readWallType(TaskFileReader& r) {
  r.next();
  WallModel.wallType = storedWord(r, r.i4(), taskfile::wallTypeRange());
  int e = r.i4();
  if (e == 0) e = 1;
  if (e < 1 || e > kCatalogueCapacity) throw Unreadable{};
  WallModel.selectedElement = e;
}

// The records of the selected element and the wall: its name, size,
// foundation, friction and fill.
void readWallRecords(TaskFileReader& r) {
  const int e = WallModel.selectedElement;
  char name[kCatalogueNameUsed];
  r.next().text(name, kCatalogueNameUsed);
  ElementCatalogueNames.names[e].setSub(1, kCatalogueNameUsed, std::string_view(name, kCatalogueNameUsed));
  r.next();
  ElementCatalogue.elementCount[e] = r.r4();
  ElementCatalogue.elementWidth[e] = r.r4();
  ElementCatalogue.elementHeight[e] = r.r4();
  ElementCatalogue.elementWeight[e] = r.r4();
  ElementCatalogue.elementVoidVolume[e] = r.r4();
  WallElementsRecord& w = WallElements;
  r.next();
  w.referenceX = r.r4();
  w.referenceY = r.r4();
  r.next();
  w.wallHeight = r.r4();
  w.wallInclination = r.r4();
  w.foundationWidth = r.r4();
  w.foundationHeight = r.r4();
  w.elementOffset = r.r4();
  r.next();
  w.innerFriction = r.r4();
  w.outerFriction = r.r4();
  r.next();
  w.fillUnitWeight = r.r4();
  w.fillUnitWeightBuoyant = r.r4();
}

// The footer lines into FooterLines and UiState.footerLineCount; more than
// the 25 kept are read and dropped. A negative count is unreadable.
void readFooterLines(TaskFileReader& r) {
  int footer = r.nextInt();
  if (footer < 0) throw Unreadable{};
  for (int i = 1; i <= footer; ++i) {
    r.next();
    if (i <= kFooterLineCount) r.text(FooterLines.lines[i].c, 255);
  }
  UiState.footerLineCount = footer > kFooterLineCount ? kFooterLineCount : footer;
  callHook(&TaskUiHooks::showFooterLinesRtf);
}

// The project name and the general text lines into TaskTexts.
void readProjectTexts(TaskFileReader& r) {
  r.next().text(TaskTexts.projectName.c, 80);
  for (int i = 1; i <= kGeneralLineCount; ++i) r.next().text(TaskTexts.generalLines[i].c, 80);
}

// The ground line into SoilLayers, both as the ground line and as boundary
// 0 (with its point count whether or not layers follow: a task without
// layers has its ground line too). Coordinates in m.
void readGroundLine(TaskFileReader& r) {
  const int m = r.next().count(kPolylinePoints);
  SoilLayers.groundLinePointCount = m;
  SoilLayers.boundaryPointCount[0] = m;
  for (int i = 1; i <= m; ++i) {
    r.next();
    SoilLayers.groundLineX[i] = r.r4();
    SoilLayers.groundLineY[i] = r.r4();
    SoilLayers.boundaryX(0, i) = SoilLayers.groundLineX[i];
    SoilLayers.boundaryY(0, i) = SoilLayers.groundLineY[i];
  }
}

// The groundwater line into WaterLines. Coordinates in m.
void readWaterLine(TaskFileReader& r) {
  const int g = r.next().count(kWaterPoints);
  WaterLines.gwPointCount = g;
  for (int i = 1; i <= g; ++i) {
    r.next();
    WaterLines.gwX[i] = r.r4();
    WaterLines.gwY[i] = r.r4();
  }
}

// The foundation's unit weight (kN/m³) and base friction angle (degrees) of
// WallModel, and the outline (m) with its wall points (WallModel,
// OutputOptions, GroundPoints and a copy in GeometryConstants); returns the
// outline's point count.
int readFoundationAndOutline(TaskFileReader& r) {
  r.next();
  WallModel.foundationUnitWeight = r.r4();
  WallModel.baseFrictionAngle = r.r4();
  r.next();
  const int k = r.count(kOutlineCapacity);
  WallModel.outlineCount = k;
  WallModel.firstWallPoint = r.i4();
  WallModel.lastWallPoint = r.i4();
  OutputOptions.outlineCount = k;
  OutputOptions.firstWallPoint = WallModel.firstWallPoint;
  OutputOptions.lastWallPoint = WallModel.lastWallPoint;
  for (int i = 1; i <= k; ++i) {
    r.next();
    GroundPoints.outlineX[i] = r.r4();
    GroundPoints.outlineY[i] = r.r4();
    GeometryConstants.outlineX[i] = GroundPoints.outlineX[i];
    GeometryConstants.outlineY[i] = GroundPoints.outlineY[i];
  }
  return k;
}

// Wall type, element and wall (WallModel, the catalogue entry, WallElements);
// the wall height (m) follows point 1 of the outline of `outlinePoints`
// points (not for a noise barrier) for the rows an old file lacks, until the
// outline built at the end of the read sets it from the rows.
void readWall(TaskFileReader& r, int outlinePoints) {
  readWallType(r);
  WallModel.doubleElementRows = r.nextInt();
  storedWord(r, WallModel.doubleElementRows, taskfile::doubleRowsRange());
  readWallRecords(r);
  if (WallModel.wallType != kWallTypeNoise && outlinePoints >= 1)
    WallElements.wallHeight = GroundPoints.outlineY[1] - WallElements.referenceY;
}

// The layers into SoilLayers: names, boundaries, soil parameters (boundary 0
// is the ground line, read before). More layers than the capacity are
// unreadable.
void readLayers(TaskFileReader& r) {
  const int layers = r.nextInt();
  if (layers > kLayerCapacity) throw Unreadable{};
  SoilLayers.layerCount = layers > 0 ? layers : 0;  // 0 or less: no layers
  if (layers > 0) {
    for (int i = 1; i <= layers; ++i) r.next().text(SoilLayers.layerName[i].c, 80);
    for (int i = 1; i <= layers; ++i) {
      const int p = r.next().count(kPolylinePoints);
      SoilLayers.boundaryPointCount[i] = p;
      for (int j = 1; j <= p; ++j) {
        r.next();
        SoilLayers.boundaryX(i, j) = r.r4();
        SoilLayers.boundaryY(i, j) = r.r4();
      }
    }
    for (int i = 1; i <= layers; ++i) {
      r.next();
      for (int c = 1; c <= kSoilParameters; ++c) SoilLayers.parameters(i, c) = r.r4();
    }
  }
}

// The load lists of LoadTables that CalcOptions switches on; a list that is
// off is left empty. Positions in m, line and wall loads in kN/m, surface
// loads and wind pressures in kN/m².
void readLoadLists(TaskFileReader& r) {
  const CalcOptionsRecord& o = CalcOptions;
  LoadTablesRecord& l = LoadTables;
  l.lineLoadCount = 0;
  if (o.lineLoadsOn == kYes) {
    const int n = r.next().count(kLineLoadCapacity);
    for (int i = 1; i <= n; ++i) {
      r.next();
      l.lineLoadX[i] = r.r4();
      l.lineLoadValue[i] = r.r4();
      l.lineLoadFlag[i] = storedWord(r, r.i4(), taskfile::loadFlagRange("der Linienlast"), i, true);
    }
    l.lineLoadCount = n;
  }
  l.surfaceLoadCount = 0;
  if (o.surfaceLoadsOn == kYes) {
    const int n = r.next().count(kSurfaceLoadCapacity);
    for (int i = 1; i <= n; ++i) {
      r.next();
      l.surfaceLoadX(i, kLoadStart) = r.r4();
      l.surfaceLoadX(i, kLoadEnd) = r.r4();
      l.surfaceLoadValue(i, kLoadStart) = r.r4();
      l.surfaceLoadFlag[i] = storedWord(r, r.i4(), taskfile::loadFlagRange("der Flächenlast"), i, true);
    }
    l.surfaceLoadCount = n;
  }
  l.wallLoadCount = 0;
  if (o.wallLoadsOn == kYes) {
    const int n = r.next().count(kWallLoadCapacity);
    for (int i = 1; i <= n; ++i) {
      r.next();
      l.wallLoadX[i] = r.r4();
      l.wallLoadY[i] = r.r4();
      l.wallLoadForce(i, kLoadH) = r.r4();
      l.wallLoadForce(i, kLoadV) = r.r4();
      l.wallLoadFlag[i] = r.nextInt();
      storedWord(r, l.wallLoadFlag[i], taskfile::loadFlagRange("der Last auf der Wand"), i, true);
    }
    l.wallLoadCount = n;
  }
  l.windLoadCount = 0;
  if (o.windLoadsOn == kYes) {
    const int n = r.next().count(kWindLoadCapacity);
    for (int i = 1; i <= n; ++i) {
      r.next();
      l.windTopY[i] = r.r4();
      l.windBottomY[i] = r.r4();
      l.windTopPressure[i] = r.r4();
      l.windBottomPressure[i] = r.r4();
    }
    l.windLoadCount = n;
  }
}

// Calculation parameters (CalcParameters: strip and slice widths, the slip
// circle grid, shares, spacing, resistance factor), the report switches and
// the reserved word of OutputOptions, and the variable-loads switch.
void readCalcParameters(TaskFileReader& r) {
  CalcParametersRecord& p = CalcParameters;
  r.next();
  p.earthPressureStripWidth = r.r4();
  p.verticalSliceWidth = r.r4();
  p.horizontalSliceWidth = r.r4();
  p.failurePlaneFactor = r.nextFloat();
  for (int i = 1; i <= 4; ++i) {
    r.next();
    p.gridCornerX[i] = r.r4();
    p.gridCornerY[i] = r.r4();
  }
  r.next();
  p.gridDivisionsX = r.i4();
  p.gridDivisionsY = r.i4();
  for (int i = 1; i <= kReportSwitches; ++i) {
    OutputOptions.reportSwitch[i] = r.nextInt();
    storedWord(r, OutputOptions.reportSwitch[i], taskfile::reportSwitchRange(i), i);
  }
  r.next();
  p.activeShare = r.r4();
  p.atRestShare = r.r4();
  p.minimumEarthPressureOn = r.nextInt();
  storedWord(r, p.minimumEarthPressureOn, taskfile::minimumEarthPressureRange());
  OutputOptions.reservedWord = r.nextInt();
  p.endWedges = r.nextInt();
  storedWord(r, p.endWedges, taskfile::endWedgesRange());
  CalcOptions.variableLoadsOn = r.nextInt();
  storedWord(r, CalcOptions.variableLoadsOn, taskfile::variableLoadsRange());
  p.centreSpacing = r.nextFloat();
  p.earthResistanceFactor = r.nextFloat();
  p.verticalEarthResistanceOn = r.nextInt();
  storedWord(r, p.verticalEarthResistanceOn, taskfile::verticalEarthResistanceRange());
}

// Design situation and switches (CalcOptions), the partial factors of the
// bearing and slope checks (PartialFactors, a stored 0 read as 1), the slope
// method (CalcParameters) and the figure words of OutputOptions.
void readFactorsAndFigures(TaskFileReader& r) {
  CalcOptionsRecord& o = CalcOptions;
  PartialFactorsRecord& f = PartialFactors;
  o.designSituation = r.nextInt();
  storedWord(r, o.designSituation, taskfile::bearingSituationRange());
  r.next();
  f.brgActionFactor = oneIfZero(r.r4());
  f.brgUnitWeightFactor = oneIfZero(r.r4());
  f.brgFrictionFactor = oneIfZero(r.r4());
  f.brgCohesionFactor = oneIfZero(r.r4());
  r.next();
  f.brgPermanentFactor = oneIfZero(r.r4());
  f.brgVariableFactor = oneIfZero(r.r4());
  f.brgResistanceFactor = oneIfZero(r.r4());
  o.reservedSwitch = r.nextInt();
  r.next();
  CalcParameters.slopeMethod = storedWord(r, r.i4(), taskfile::slopeMethodRange());
  o.slopeLoadCase = storedWord(r, r.i4(), taskfile::slopeLoadCaseRange());
  r.next();
  f.slopePermanentFactor = oneIfZero(r.r4());
  f.slopeVariableFactor = oneIfZero(r.r4());
  f.slopeFrictionFactor = oneIfZero(r.r4());
  f.slopeCohesionFactor = oneIfZero(r.r4());
  f.slopeInternalForceFactor = oneIfZero(r.r4());
  f.slopeAnchorFactor = oneIfZero(r.r4());
  // The full-page words choose; the scale words are numbers (1:N).
  Arr<int, 1, kReportFigures>& large = OutputOptions.figureFullSize;
  r.next();
  for (int j = 1; j <= 7; ++j) large[j] = storedWord(r, r.i4(), taskfile::figureFullSizeRange(), j);
  r.next();
  for (int j = 8; j <= 12; ++j) large[j] = storedWord(r, r.i4(), taskfile::figureFullSizeRange(), j);
  Arr<int, 1, kReportFigures>& scale = OutputOptions.figureScale;
  r.next();
  for (int j = 1; j <= 7; ++j) scale[j] = r.i4();
  r.next();
  for (int j = 8; j <= 12; ++j) scale[j] = r.i4();
}

// Part A, the records every task file holds, in file order: texts, ground,
// water, outline, wall, layers, switches, loads, parameters and factors.
// Throws Unreadable on a missing, short or wrongly framed record or a count
// outside its capacity, NotFinite on a stored real that is not a number.
void readPartA(TaskFileReader& r) {
  readFooterLines(r);
  readProjectTexts(r);
  readGroundLine(r);
  readWaterLine(r);
  const int outlinePoints = readFoundationAndOutline(r);
  readWall(r, outlinePoints);
  readLayers(r);
  // The twenty switches; a 0 becomes its default.
  for (int n = 1; n <= kCalcOptionsWords; ++n) {
    calcOptionsWord(n) = r.nextInt();
    storedWord(r, calcOptionsWord(n), taskfile::calcSwitchRange(n));
  }
  taskfile::settleZeroSwitches();
  readLoadLists(r);
  readCalcParameters(r);
  // The wall records once more, read over the first copy.
  readWallType(r);
  readWallRecords(r);
  readFactorsAndFigures(r);
}

// Part B, the records later versions appended, in the order they were added;
// returns the step of the default chain to take (0: the file is complete).
int readPartB(TaskFileReader& r) {
  int chainFrom = 1;
  try {
    const float sliding = r.nextFloat();
    PartialFactors.brgSlidingFactor = oneIfZero(sliding);
    WallElements.foundationTopInclination = r.nextFloat();
    if (WallModel.wallType == kWallTypeNoise) WallElements.foundationTopInclination = 0.0f;
    const int rows = r.next().count(kElementRowCapacity);
    for (int i = 1; i <= rows; ++i) {
      r.next();
      for (int k = 1; k <= kElementRowValues; ++k) WallElements.elementRows(i, k) = r.r4();
    }
    WallModel.elementRowCount = rows;
    chainFrom = 3;
    WallElements.foundationBaseInclination = r.nextFloat();
    chainFrom = 4;
    WallModel.inclinationFace = r.nextInt();
    storedWord(r, WallModel.inclinationFace, taskfile::inclinationFaceRange());
    chainFrom = 5;
    CalcParameters.passiveReductionFactor = r.nextFloat();
    chainFrom = 6;
    r.next();
    CalcOptions.slopeDesignSituation = storedWord(r, r.i4(), taskfile::slopeSituationRange());
    CalcOptions.consequenceClass = storedWord(r, r.i4(), taskfile::consequenceClassRange());
    chainFrom = 7;
    if (CalcOptions.surfaceLoadsOn == kYes) {
      for (int i = 1; i <= LoadTables.surfaceLoadCount; ++i)
        LoadTables.surfaceLoadValue(i, kLoadEnd) = r.nextFloat();
    }
    chainFrom = 8;
    r.next();
    PartialFactors.brgWaterFactor = r.r4();
    PartialFactors.slopeWaterFactor = r.r4();
    chainFrom = 9;
    const int sections = r.next().count(kInclinationSectionCapacity);
    for (int i = 1; i <= sections; ++i) {
      r.next();
      WallElements.sectionElevation[i] = r.r4();
      WallElements.sectionAngle[i] = r.r4();
    }
    WallModel.inclinationSectionCount = sections;
    chainFrom = 0;
  } catch (const Unreadable&) {
    // Rows that were not all read are not used: the rows are generated.
    if (chainFrom == 1) WallModel.elementRowCount = 0;
  }
  return chainFrom;
}

// The box of a task file that is not read: it names the file and `cause`
// (Windows-1252); the state word becomes 1.
void refuseFile(const std::string& cause) {
  gui::displayErrorBox(W(datafile::kOpenFailedTitle), "Die Datei " + TaskPaths.taskPath.str() + " " + cause);
  ProgramControl.programState = kStateError;
}

// Why a task file that opened could not be read: empty, ending inside the
// task (a save cut short), or of another build than a task's records.
std::string unreadableCause(const TaskFileReader& r, bool notFinite) {
  const std::string head = W("ist keine lesbare Aufgabendatei: ");
  const std::string record = std::to_string(r.recordNumber());
  if (notFinite) return head + "Datensatz " + record + W(" enthält einen Wert, der keine Zahl ist.");
  struct stat st {};
  const long long size = ::stat(taskFileNativePath().c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
  if (size == 0) return head + "sie ist leer (0 Bytes).";
  if (r.endReached())
    return head + "sie ist zu kurz und endet nach " + std::to_string(size) + " Bytes in Datensatz " + record +
           W(", mitten in der Aufgabe (unvollständig gespeichert oder abgeschnitten).");
  return head + "ihr Inhalt hat nicht den Aufbau einer Aufgabe (Datensatz " + record + ").";
}

}  // namespace

void readTaskFile() {
  ProgramControl.programState = kStateOk;
  WallModel.elementRowCount = 0;
  const int baseOnly = 0;
  initTaskDefaults(baseOnly);
  // The top inclination of the foundation is not among the base values; a
  // file without it must not inherit the one of the task open before.
  WallElements.foundationTopInclination = 0.0f;

  recfile::RecordFile file;
  if (!file.openRead(taskFileNativePath())) {
    // Say what stands there instead: nothing, a folder, a pipe, a device, a
    // loop of links, a file this user may not read.
    const std::string native = taskFileNativePath();
    const datafile::Check cause = datafile::inspect(native, std::numeric_limits<std::uintmax_t>::max());
    std::string text = datafile::causeText(cause, native) + ".";
    if (text == "ist nicht vorhanden.") text += "||Geben Sie den Dateinamen nochmals an.";
    refuseFile(text);
    return;
  }
  // Scratch off the stack (the records are large): taken here, put back
  // within this call when the file is refused.
  static TaskSnapshot before;
  before.take();
  TaskFileReader r(file);
  auto refuseUnreadable = [&file, &r](bool notFinite) {
    const std::string cause = unreadableCause(r, notFinite);
    file.close();
    before.restore();
    refuseFile(cause);
  };
  int chainFrom = 0;
  try {
    readPartA(r);
    chainFrom = readPartB(r);
  } catch (const Unreadable&) {
    refuseUnreadable(false);
    return;
  } catch (const NotFinite&) {
    refuseUnreadable(true);
    return;
  } catch (const StoredWordOutOfRange& o) {
    file.close();
    before.restore();
    refuseFile(W("ist keine lesbare Aufgabendatei: Datensatz ") + std::to_string(o.record) + W(", Feld ") +
               W(o.field) + W(", hat den Wert ") + std::to_string(o.value) + W("; zulässig sind ") +
               std::to_string(o.low) + W(" bis ") + std::to_string(o.high) + ".");
    return;
  }
  if (chainFrom != 0) taskfile::applyDefaultChain(chainFrom);
  taskfile::completeAfterPartB();
  file.close();

  callHook(&TaskUiHooks::fillDesignSituationCombo, 2, 1);
  callHook(&TaskUiHooks::deriveProjectNameFromPath, TaskTexts.projectName.c, 80);
  callHook(&TaskUiHooks::loadTaskIntoWidgets, 1);
  callHook(&TaskUiHooks::readAllInputPages);
  buildWallOutline();
  MessageLog.inputModified = 0;
  saveSettingsToRegistry();
  callHook(&TaskUiHooks::drawSystemView);
  callHook(&TaskUiHooks::showHelpText, "[HELP AllgemText]");
  callHook(&TaskUiHooks::showHelpSketch, 45, 0);
  UndoBuffer.entryCount = 0;
  UndoBuffer.grouping = 0;
  UndoBuffer.groupCounter = 0;
  UndoBuffer.entryGroup.fill(0);
  callHook(&TaskUiHooks::disableUndoCommand);
  ProgramControl.programState = kStateOk;
}
