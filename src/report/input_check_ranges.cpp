// Physical ranges of the stored input. The tests of the pages refuse values
// of the wrong sign; a finite value far beyond anything a wall of precast
// elements meets (a million elements per metre, a void volume of millions of
// litres, a friction angle of 1e-45 degrees) would pass them and give results
// without meaning. Each test raises its message once per check. A comparison
// written as !(value <= limit) refuses a value that is not a number as well.
#include <algorithm>

#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/input_rules/element_value_ranges.h"
#include "model/input_rules/soil_value_ranges.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"

namespace {

// Angles: the least value the check's repairs of an exact 0 leave (a smaller
// positive one has no usable tangent), and the steepest friction of a soil
// or a foundation base.
constexpr float kLeastBaseFrictionAngle = 0.001f;  // degrees
constexpr float kLeastSoilAngle = 0.0001f;         // degrees
constexpr float kSteepestFrictionAngle = 60.0f;    // degrees
constexpr float kSteepestFoundation = 60.0f;       // degrees, top and base of the foundation
constexpr float kLeastUnitWeight = 0.001f;         // kN/m3 and kN/m2 (Es), as repaired

// The largest values are physical bounds; where one of them is a bound the
// report's columns print too, it says so. A value within its bound that
// leads to a number too wide for a column of the report (a cohesion of
// 10000 kN/m2, a load of 100000 kN/m, a point 10 km below the origin) is
// told by warning 4644 and ends a batch run with status 4.
// No soil, fill or concrete weighs more than 50 kN/m3 (the bearing check's
// mean unit weight prints five columns), and no slice, strip or centre
// spacing is 100 m wide (the listing prints six columns).
constexpr float kHeaviestUnitWeight = kHeaviestSoilUnitWeight;  // kN/m3: fill, foundation, soil
constexpr float kLargestFoundation = 5000.0f;      // cm: width, height, element offset
constexpr float kLargestCoordinate = 10000.0f;     // m: outline, lines, loads, grid
constexpr float kLargestLoad = 1.0e5f;             // kN/m, kN/m2
constexpr float kLargestShare = 100.0f;            // per cent
constexpr int kMostGridDivisions = 999;            // three digits, as the listing prints them
constexpr float kMostStripsPerElement = 1000.0f;   // element height / strip width, as the page shows it
constexpr float kLeastElementHeight = 0.02f;      // m, as the element tests take it (5502)
constexpr float kWidestSlice = 100.0f;            // m: slope slices, settlement strips, centre spacing
constexpr float kLargestFailurePlaneFactor = 10.0f;  // the calculation page's largest entry
// The factors on the earth resistance in front of the foundation, as the
// checks page takes them: the wall check's factor at most 10, the reduction
// of the passive resistance in sliding a share of at most 1.
constexpr float kLargestResistanceFactor = 10.0f;
constexpr float kLargestPassiveReduction = 1.0f;
// Partial safety factors as the checks page takes them: two decimals, at most 1000.
constexpr float kLeastPartialFactor = 0.01f;
constexpr float kLargestPartialFactor = 1000.0f;

bool within(float value, float least, float most) { return value >= least && value <= most; }
bool coordinate(float value) { return within(value, -kLargestCoordinate, kLargestCoordinate); }

// One element's count per metre n, width b and height h (cm), weight g (kg)
// and void volume v (litres) against the catalogue's fields (beyond) and the
// element's gross volume (voids); for the selected catalogue entry and for
// every element row of the wall, which keeps its own copy of these values.
struct ElementFaults {
  bool beyond = false, voids = false;
};

void checkElementValues(ElementFaults& f, float n, float b, float h, float g, float v) {
  if (elementValueBeyondMost(kRowElementCount, n) != 0 || elementValueBeyondMost(kRowWidth, b) != 0 ||
      elementValueBeyondMost(kRowHeight, h) != 0 || elementValueBeyondMost(kRowWeight, g) != 0 ||
      elementValueBeyondMost(kRowVoidVolume, v) != 0)
    f.beyond = true;
  // Gross volume of one element in litres: B x H x (100 / n) cm3 / 1000;
  // only for an element the tests of the page let pass (an element too low
  // has its own message).
  if (n > 0.0f && b > 0.0f && h >= 2.0f && v > 0.0f && !(10.0f * n * v < b * h)) f.voids = true;
}

void checkElementRanges(bool raise) {
  const int e = WallModel.selectedElement;
  if (e < 1 || e > kCatalogueCapacity) return;  // refused by the element tests
  const ElementCatalogueRecord& c = ElementCatalogue;
  ElementFaults f;
  checkElementValues(f, c.elementCount[e], c.elementWidth[e], c.elementHeight[e], c.elementWeight[e],
                     c.elementVoidVolume[e]);
  const int rows = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  for (int r = 1; r <= rows; ++r) {
    auto row = [r](int k) { return WallElements.elementRows(r, k); };
    checkElementValues(f, row(kRowElementCount), row(kRowWidth), row(kRowHeight), row(kRowWeight),
                       row(kRowVoidVolume));
  }
  if (f.beyond) raiseMessage(raise, kMsgElementBeyondCatalogue);
  if (f.voids) raiseMessage(raise, kMsgElementVoidsAboveGross);
}

void checkWallRanges(bool raise) {
  const WallElementsRecord& w = WallElements;
  const float angle = WallModel.baseFrictionAngle;
  // 0 is repaired to the least value before; a negative angle has its own message.
  if (!(angle < 0.0f) && !within(angle, kLeastBaseFrictionAngle, kSteepestFrictionAngle))
    raiseMessage(raise, kMsgBaseFrictionRange);
  if (!(w.fillUnitWeight <= kHeaviestUnitWeight) || !(w.fillUnitWeightBuoyant <= kHeaviestUnitWeight) ||
      !(WallModel.foundationUnitWeight <= kHeaviestUnitWeight))
    raiseMessage(raise, kMsgUnitWeightRange);
  if (!(w.foundationWidth <= kLargestFoundation) || !(w.foundationHeight <= kLargestFoundation) ||
      !within(w.elementOffset, -kLargestFoundation, kLargestFoundation))
    raiseMessage(raise, kMsgFoundationRange);
  if (!within(w.foundationTopInclination, -kSteepestFoundation, kSteepestFoundation) ||
      !within(w.foundationBaseInclination, -kSteepestFoundation, kSteepestFoundation))
    raiseMessage(raise, kMsgFoundationInclinationRange);
  auto beyond = [](float coefficient) { return elementValueBeyondMost(kRowFriction, coefficient) != 0; };
  bool friction = beyond(w.innerFriction) || beyond(w.outerFriction);
  for (int r = 1; r <= std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity); ++r)
    friction = friction || beyond(w.elementRows(r, kRowFriction));
  if (friction) raiseMessage(raise, kMsgFrictionCoefficientRange);
  const int k = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  bool outside = !coordinate(w.referenceX) || !coordinate(w.referenceY);
  for (int i = 1; i <= k; ++i)
    outside = outside || !coordinate(GroundPoints.outlineX[i]) || !coordinate(GroundPoints.outlineY[i]);
  if (outside) raiseMessage(raise, kMsgCoordinateRange);
  // The inclination sections' elevations are site levels as the outline's.
  bool section = false;
  for (int i = 1; i <= std::clamp(WallModel.inclinationSectionCount, 0, kInclinationSectionCapacity); ++i)
    section = section || !coordinate(w.sectionElevation[i]);
  if (section) raiseMessage(raise, kMsgSectionElevationRange);
}

void checkLayerRanges(bool raise) {
  const int layers = checkedLayerCount();
  bool outside = false;
  if (CalcOptions.groundwaterOn == kYes) {
    const int g = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints);
    for (int j = 1; j <= g; ++j) outside = outside || !coordinate(WaterLines.gwX[j]) || !coordinate(WaterLines.gwY[j]);
  }
  if (outside) raiseMessage(raise, kMsgCoordinateRange);
  for (int i = 1; i <= layers; ++i) {
    auto p = [i](int k) { return SoilLayers.parameters(i, k); };
    // Negative values have their messages; a positive one must be usable.
    auto positive = [](float value, float least, float most) { return value < 0.0f || within(value, least, most); };
    // The largest values are those the layer pages take (soil_value_ranges.h).
    auto most = [](int k) { return soilValueMost(k); };
    if (!positive(p(kSoilGam), kLeastUnitWeight, most(kSoilGam)) ||
        !positive(p(kSoilGamb), kLeastUnitWeight, most(kSoilGamb)) ||
        !positive(p(kSoilEs), kLeastUnitWeight, most(kSoilEs)))
      raiseMessage(raise, kMsgSoilWeightRange);
    if (!positive(p(kSoilPhi), kLeastSoilAngle, most(kSoilPhi)) ||
        !positive(p(kSoilDela), kLeastSoilAngle, most(kSoilDela)) ||
        !positive(p(kSoilDel0), kLeastSoilAngle, most(kSoilDel0)) || !(p(kSoilC) <= most(kSoilC)))
      raiseMessage(raise, kMsgSoilStrengthRange);
  }
}

void checkLoadRanges(bool raise) {
  const LoadTablesRecord& L = LoadTables;
  const CalcOptionsRecord& o = CalcOptions;
  bool large = false, outside = false;
  if (o.lineLoadsOn == kYes)
    for (int i = 1; i <= std::clamp(L.lineLoadCount, 0, kLineLoadCapacity); ++i) {
      large = large || !(L.lineLoadValue[i] <= kLargestLoad);
      outside = outside || !coordinate(L.lineLoadX[i]);
    }
  if (o.surfaceLoadsOn == kYes)
    for (int i = 1; i <= std::clamp(L.surfaceLoadCount, 0, kSurfaceLoadCapacity); ++i) {
      large = large || !(L.surfaceLoadValue(i, 1) <= kLargestLoad) || !(L.surfaceLoadValue(i, 2) <= kLargestLoad);
      outside = outside || !coordinate(L.surfaceLoadX(i, 1)) || !coordinate(L.surfaceLoadX(i, 2));
    }
  if (o.wallLoadsOn == kYes)
    for (int i = 1; i <= std::clamp(L.wallLoadCount, 0, kWallLoadCapacity); ++i) {
      large = large || !within(L.wallLoadForce(i, 1), -kLargestLoad, kLargestLoad) ||
              !within(L.wallLoadForce(i, 2), -kLargestLoad, kLargestLoad);
      outside = outside || !coordinate(L.wallLoadX[i]) || !coordinate(L.wallLoadY[i]);
    }
  if (o.windLoadsOn == kYes)
    for (int i = 1; i <= std::clamp(L.windLoadCount, 0, kWindLoadCapacity); ++i) {
      large = large || !within(L.windTopPressure[i], -kLargestLoad, kLargestLoad) ||
              !within(L.windBottomPressure[i], -kLargestLoad, kLargestLoad);
      outside = outside || !coordinate(L.windTopY[i]) || !coordinate(L.windBottomY[i]);
    }
  if (large) raiseMessage(raise, kMsgLoadRange);
  if (outside) raiseMessage(raise, kMsgCoordinateRange);
}

// The user's partial safety factors of the bearing-capacity and slope
// checks. A factor divides a resistance or multiplies an action: a negative
// one, or one too small for the page to show, turns the check into
// nonsense (a factor of -20000 on the unit weight gave a bearing resistance
// of 0 and a utilisation of -63430). The reader replaces an exact 0 by 1.
bool partialFactorsWithinRange() {
  for (const auto factor : kUserPartialFactors)
    if (!within(PartialFactors.*factor, kLeastPartialFactor, kLargestPartialFactor)) return false;
  return true;
}

void checkCalcRanges(bool raise) {
  const CalcParametersRecord& P = CalcParameters;
  if (!partialFactorsWithinRange()) raiseMessage(raise, kMsgPartialFactorRange);
  if (!(P.activeShare <= kLargestShare) || !(P.atRestShare <= kLargestShare)) raiseMessage(raise, kMsgShareRange);
  // The page shows the strip width as the element height's divisor.
  const int e = WallModel.selectedElement;
  const float height = e >= 1 && e <= kCatalogueCapacity ? ElementCatalogue.elementHeight[e] / 100.0f : 0.0f;
  if (P.earthPressureStripWidth > 0.0f && height > 0.0f && !(height / P.earthPressureStripWidth <= kMostStripsPerElement))
    raiseMessage(raise, kMsgStripWidthRange);
  // The page divides the element's height into at least one strip: a wider
  // strip (1e30 m) skips the pressure of whole elements. An element lower
  // than 2 cm has its own message (5502).
  if (height >= kLeastElementHeight && !(P.earthPressureStripWidth <= height))
    raiseMessage(raise, kMsgStripWiderThanElement);
  // The factor on the failure plane's angle: 0.75 to 1.25 is usual (warning
  // 5533 outside), the page takes at most 10.
  if (!(P.failurePlaneFactor <= kLargestFailurePlaneFactor))
    raiseMessage(raise, kMsgFailurePlaneFactorLarge);
  if (CalcOptions.slopeCheckOn == kYes) {
    if (!(P.verticalSliceWidth <= kWidestSlice))
      raiseMessage(raise, kMsgSliceWidthLarge);
    // The spacing ends the automatic search's walk (0: the finest step).
    if (CalcOptions.centreDefinition != kSlipCentresGrid && !within(P.centreSpacing, 0.0f, kWidestSlice))
      raiseMessage(raise, kMsgCentreSpacingRange);
  }
  if (CalcOptions.earthResistance > 1 && !within(P.earthResistanceFactor, 0.0f, kLargestResistanceFactor))
    raiseMessage(raise, kMsgResistanceFactorRange);
  if (!within(P.passiveReductionFactor, 0.0f, kLargestPassiveReduction)) raiseMessage(raise, kMsgPassiveReductionRange);
  if (CalcOptions.settlementCheckOn == kYes && !(P.horizontalSliceWidth <= kWidestSlice))
    raiseMessage(raise, kMsgSettlementStripLarge);
  if (CalcOptions.slopeCheckOn == kYes && CalcOptions.centreDefinition == kSlipCentresGrid) {
    if (P.gridDivisionsX > kMostGridDivisions || P.gridDivisionsY > kMostGridDivisions)
      raiseMessage(raise, kMsgGridDivisionsRange);
    bool outside = false;
    for (int k = 1; k <= 4; ++k) outside = outside || !coordinate(P.gridCornerX[k]) || !coordinate(P.gridCornerY[k]);
    if (outside) raiseMessage(raise, kMsgCoordinateRange);
  }
}

}  // namespace

void checkBoundaryPointRanges(bool raise) {
  const int layers = checkedLayerCount();
  bool outside = false;
  for (int i = 0; i <= std::max(layers, 0); ++i) {
    const int m = checkedPointCount(i);
    for (int j = 1; j <= m; ++j)
      outside = outside || !coordinate(SoilLayers.boundaryX(i, j)) || !coordinate(SoilLayers.boundaryY(i, j));
  }
  if (outside) raiseMessage(raise, kMsgCoordinateRange);
}

void checkInputRanges(bool wall, bool layers, bool loads, bool calc) {
  checkElementRanges(wall);
  checkWallRanges(wall);
  checkLayerRanges(layers);
  checkLoadRanges(loads);
  checkCalcRanges(calc);
}
