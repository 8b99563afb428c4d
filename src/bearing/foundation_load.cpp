/*
 * Prepares the bearing check's foundation base, its load and the ground-load strips in front of it
 * from the wall outline, result sets 1 and 2 and the load tables. It also swaps the option words
 * of CalcOptions for the check's own and puts them back later. prepareFoundationLoad with
 * kPrepareFoundationLoad saves the words and sets a valid flag; kRestoreFoundationOptions copies
 * them back only while that flag is 1, then clears it. The remaining functions serve a bearing
 * run: copying a set's resultant, initialising BearingWork, saving and restoring boundary 0 of
 * SoilLayers, and the base inclination.
 */
#include "bearing/foundation_load.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bearing/bearing_messages.h"
#include "bearing/records/bearing_records.h"
#include "model/geometry/combine_segments.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/segment_tables.h"
#include "model/messages/messages.h"
#include "model/outline/outline_offsets.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "wall/partial_safety.h"
#include "wall/records/wall_force_sums.h"

namespace {

// The option words from the groundwater switch to the end of CalcOptions.
constexpr size_t kOptionWordsOffset = offsetof(CalcOptionsRecord, groundwaterOn);
// The span runs from groundwaterOn to the end of CalcOptionsRecord; the assert stops the build if
// it grows past 32 ints.
constexpr size_t kOptionWordsBytes = sizeof(CalcOptionsRecord) - kOptionWordsOffset;
static_assert(kOptionWordsBytes <= sizeof(int) * 32, "the save area holds every option word");

// Start of the saved span inside CalcOptions; both memcpy calls pair it with kOptionWordsBytes.
char* optionWords() { return reinterpret_cast<char*>(&CalcOptions) + kOptionWordsOffset; }

// The point where the line of action through (x, y) with components (H, V)
// meets the base line: along the line when H is not 0, else straight down
// at x.
void placeOnBase(float x, float y, float H, float V, float& xb, float& yb) {
  const FoundationBaseRecord& B = FoundationBase;
  // With H of 0 the line is vertical and V / H has no value, so the base height at x is
  // interpolated between the two base ends instead.
  if (H != 0.0f) {
    const float slope = V / H;
    float xs = 0, ys = 0;
    int flag = 0;
    intersectLineWithSegmentAlt(x, y, slope, B.leftX, B.leftY, B.rightX, B.rightY, xs, ys, flag);
    xb = xs;
    yb = ys;
  } else {
    xb = x;
    yb = interpolateLinear(B.leftY, B.rightY, B.leftX, B.rightX, x);
  }
}

void buildLoadSegments() {
  const FoundationBaseRecord& B = FoundationBase;
  LoadSegmentsRecord& S = LoadSegments;
  int n = 0;
  // The count is clamped to the table's capacity. The tables are indexed from 1, and loads beyond
  // kLoadSegmentCapacity segments are dropped.
  const int lines = std::clamp(LoadTables.lineLoadCount, 0, kLineLoadCapacity);
  for (int i = 1; i <= lines && n < kLoadSegmentCapacity; ++i) {
    if (LoadTables.lineLoadFlag[i] != kPermanentLoad) continue;
    const float x = LoadTables.lineLoadX[i];
    // Only loads left of the base's left end count; the negated test also skips a NaN x.
    if (!(x < B.leftX)) continue;
    // The line load is smeared over a strip of half width d, at most 0.01 m and never past the
    // base end. For example, 10 kN/m at leftX - 0.5 gives a 0.02 m strip of 500 kN/m2. At leftX -
    // 0.004 it gives d = 0.004 and 1250 kN/m2, the strip ending exactly at leftX.
    const float d = std::min(B.leftX - x, 0.01f);
    const float q = LoadTables.lineLoadValue[i] / (2.0f * d);
    ++n;
    S.xStart[n] = x - d;
    S.xEnd[n] = x + d;
    S.qStart[n] = q;
    S.qEnd[n] = q;
  }
  const int surfaces = std::clamp(LoadTables.surfaceLoadCount, 0, kSurfaceLoadCapacity);
  for (int i = 1; i <= surfaces && n < kLoadSegmentCapacity; ++i) {
    if (LoadTables.surfaceLoadFlag[i] != kPermanentLoad) continue;
    const float xa = LoadTables.surfaceLoadX(i, kLoadStart);
    if (!(xa < B.leftX)) continue;
    ++n;
    S.xStart[n] = xa;
    // The strip is cut at the base's left end.
    S.xEnd[n] = std::min(B.leftX, LoadTables.surfaceLoadX(i, kLoadEnd));
    S.qStart[n] = LoadTables.surfaceLoadValue(i, kLoadStart);
    S.qEnd[n] = LoadTables.surfaceLoadValue(i, kLoadEnd);
  }
  // Only the count is written, so entries above n keep whatever they held.
  FoundationLoad.segmentCount = n;
}

}  // namespace

void prepareFoundationLoad(const int& code) {
  // A restore without a valid save changes nothing, and clearing the flag makes a second restore a
  // no-op.
  if (code == kRestoreFoundationOptions) {
    if (BearingWork.savedOptionsValid == 1) {
      std::memcpy(optionWords(), BearingWork.savedOptionWords.data(), kOptionWordsBytes);
      BearingWork.savedOptionsValid = 0;
    }
    return;
  }
  if (code != kPrepareFoundationLoad) return;

  FoundationBaseRecord& B = FoundationBase;
  const int first = WallModel.firstWallPoint;
  const int last = WallModel.lastWallPoint;
  // The wall point indices are checked before they index GroundPoints. On this error no options
  // are saved or changed.
  if (first < 1 || first > kOutlineCapacity || last < 1 || last > kOutlineCapacity) {
    raiseBearingError(kMsgBaseNotInOutline);
    return;
  }
  // The base's left end is the last wall point and its right end the first.
  B.leftX = GroundPoints.outlineX[last];
  B.leftY = GroundPoints.outlineY[last];
  B.rightX = GroundPoints.outlineX[first];
  B.rightY = GroundPoints.outlineY[first];

  const SetResultsRecord& s1 = RunResults.set[1];
  const SetResultsRecord& s2 = RunResults.set[2];
  // Starting height of the combined line, set before each combination along with x = 0.
  const float meanY = (B.leftY + B.rightY) / 2.0f;

  // The permanent resultant with the earth resistance in front of the foundation.
  float x = 0, y = meanY, H = 0, V = 0;
  combineSegmentsIntoLine(s1.baseResultantX, s1.baseResultantY, s1.baseResultantH, s1.baseResultantV,
                          s1.resistanceForceX, s1.resistanceForceY, s1.resistanceForceH, s1.resistanceForceV, 2, x,
                          y, H, V);
  placeOnBase(x, y, H, V, FoundationLoad.permanentX, FoundationLoad.permanentY);
  FoundationLoad.permanentH = H;
  FoundationLoad.permanentV = V;

  // The variable part: set 2's resultant less set 1's, each with its own
  // earth resistance added back (each pass mobilises the resistance it
  // needs, so the two may differ; the check adds the resistance in front of
  // the foundation itself).
  const float x1 = x, y1 = y, h1 = -H, v1 = -V;
  float x2 = 0, y2 = meanY, H2 = 0, V2 = 0;
  combineSegmentsIntoLine(s2.baseResultantX, s2.baseResultantY, s2.baseResultantH, s2.baseResultantV,
                          s2.resistanceForceX, s2.resistanceForceY, s2.resistanceForceH, s2.resistanceForceV, 2, x2,
                          y2, H2, V2);
  // x and y are reset before the variable part is combined into them.
  x = 0;
  y = meanY;
  combineSegmentsIntoLine(x2, y2, H2, V2, x1, y1, h1, v1, 2, x, y, H, V);
  if (V == 0.0f && H != 0.0f) {
    // A horizontal variable part (wind on a noise barrier, a horizontal
    // variable load on the wall) never meets the base: it keeps a point of
    // its line of action, whose height the combination with the permanent
    // part needs (the check places a variable part without a vertical
    // component at that point as it stands).
    combineSegmentsIntoLine(x2, y2, H2, V2, x1, y1, h1, v1, 0, x, y, H, V);
    FoundationLoad.variableX = x;
    FoundationLoad.variableY = y;
  } else {
    placeOnBase(x, y, H, V, FoundationLoad.variableX, FoundationLoad.variableY);
  }
  FoundationLoad.variableH = H;
  FoundationLoad.variableV = V;

  buildLoadSegments();

  // The words are saved before the check's own options overwrite them; a later
  // kRestoreFoundationOptions returns them bit for bit.
  std::memcpy(BearingWork.savedOptionWords.data(), optionWords(), kOptionWordsBytes);
  BearingWork.savedOptionsValid = 1;
  // Line loads are switched on only when buildLoadSegments produced at least one strip.
  CalcOptions.lineLoadsOn = FoundationLoad.segmentCount >= 1 ? kYes : kNo;
  CalcOptions.surfaceLoadsOn = kYes;
  CalcOptions.switch5 = kYes;
  CalcOptions.bearingCheckOn = kYes;
  BearingWork.baseFrictionAngle = WallModel.baseFrictionAngle;
}

int bearingFactorSet(int code) { return bearingFactorSetOfCode(code); }

void applyDesignSituationFactors(const int& code, const int& situation) {
  const int set = bearingFactorSet(code);
  if (set < 0) return;
  setPartialSafetyFactors(kFactorBearing, kFactorModeCode, set, situation, 0);
}

// Whatever the method, the index is 1.
void getGoverningCaseIndex(int& index) { index = 1; }

void initBearingRun() {
  FixedText<80>& name = SoilLayers.layerName[0];
  // The name is written character by character and ends with a terminating zero.
  name.c[0] = 'G';
  name.c[1] = 'O';
  name.c[2] = 'K';
  name.c[3] = '\0';
  GeometryConstants.pi = 3.1415927f;

  BearingWorkRecord& W = BearingWork;
  W.baseLeftX = FoundationBase.leftX;
  W.baseLeftY = FoundationBase.leftY;
  W.baseRightX = FoundationBase.rightX;
  W.baseRightY = FoundationBase.rightY;
  // Only the BearingWork copy is levelled; for example, ends at 2.0 and 1.6 both become 1.6, and
  // FoundationBase keeps its heights.
  if (chosenBearingMethod().baseTakenLevel) {
    const float lower = std::min(W.baseLeftY, W.baseRightY);
    W.baseLeftY = lower;
    W.baseRightY = lower;
  }
  W.governingH = FoundationLoad.resultantH;
  W.governingV = FoundationLoad.resultantV;
  W.ib = W.ic = W.id = 1.0f;
  W.gb = W.gc = W.gd = 1.0f;
  W.ab = W.ac = W.ad = 1.0f;
  W.newEffectiveWidth = 0.0f;
  // The work values and the four class tables start at 0 on every run.
  W.furtherWork.fill(0.0f);
  W.alphaClass.fill(0.0f);
  W.betaClass.fill(0.0f);
  W.deltaClass.fill(0.0f);
  W.phiClass.fill(0.0f);
  W.method = CalcOptions.bearingMethod;
}

void saveGroundLine() {
  GroundCopy& g = BearingWork.savedGroundLine;
  // The count is clamped, but all kPolylinePoints points are copied whatever the count.
  g.count = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  for (int k = 1; k <= kPolylinePoints; ++k) {
    g.x[k] = SoilLayers.boundaryX(0, k);
    g.y[k] = SoilLayers.boundaryY(0, k);
  }
}

void restoreGroundLine() {
  const GroundCopy& g = BearingWork.savedGroundLine;
  // Only the first n points are written back, then the segment tables are rebuilt so the geometry
  // follows the restored line.
  const int n = std::clamp(g.count, 0, kPolylinePoints);
  SoilLayers.boundaryPointCount[0] = n;
  for (int k = 1; k <= n; ++k) {
    SoilLayers.boundaryX(0, k) = g.x[k];
    SoilLayers.boundaryY(0, k) = g.y[k];
  }
  computeLayerBoundarySegments();
}

void copySetResultant(int set) {
  // Set numbers outside 1..kResultSetCount leave FoundationLoad unchanged.
  if (set < 1 || set > kResultSetCount) return;
  const SetResultsRecord& s = RunResults.set[set];
  FoundationLoad.resultantX = s.baseResultantX;
  FoundationLoad.resultantY = s.baseResultantY;
  FoundationLoad.resultantH = s.baseResultantH;
  FoundationLoad.resultantV = s.baseResultantV;
  FoundationLoad.resultantRoundingX = s.baseResultantRoundingX;
  FoundationLoad.resultantRoundingY = s.baseResultantRoundingY;
}

void showSetBaseResultant(int set) {
  if (set < 1 || set > kResultSetCount) return;
  copySetResultant(set);
  // The sums are read from the set directly, the same values that copySetResultant copied.
  WallForceSums.sumH = RunResults.set[set].baseResultantH;
  WallForceSums.sumV = RunResults.set[set].baseResultantV;
}

float foundationBaseAlpha() {
  const FoundationBaseRecord& B = FoundationBase;
  const int first = WallModel.firstWallPoint, last = WallModel.lastWallPoint;
  const OutlineOffsetsRecord& O = OutlineOffsets;
  // Without usable offsets, the angle comes from the stored base ends.
  if (first < 1 || last < 1 || first > O.pointCount || last > O.pointCount)
    return std::atan((B.leftY - B.rightY) / (B.rightX - B.leftX));
  // What each end was lowered by (0 where it was not), against its point.
  const double lowerLeft = static_cast<double>(B.leftY) - GroundPoints.outlineY[last];
  const double lowerRight = static_cast<double>(B.rightY) - GroundPoints.outlineY[first];
  // The height difference is taken from the offset heights plus each end's lowering, left minus
  // right, so the angle is positive where the left end is higher.
  const double dy = (static_cast<double>(O.y[last]) + lowerLeft) - (static_cast<double>(O.y[first]) + lowerRight);
  const double dx = static_cast<double>(O.x[first]) - O.x[last];
  return std::atan(static_cast<float>(dy) / static_cast<float>(dx));
}
