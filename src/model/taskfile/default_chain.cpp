// The defaults of an older task file (one that ends inside part B) and the
// completion every read file gets.
#include <cmath>

#include "model/catalogue/element_rows_fill.h"
#include "model/geometry/angle_units.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/outline/wall_outline.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/taskfile/task_file_layout.h"

namespace taskfile {
namespace {

// The first step of the chain: the bearing-capacity factors by method m and
// design situation s.
void bearingFactorDefaults() {
  PartialFactorsRecord& f = PartialFactors;
  // A reference into CalcOptions: setting s to 1 below stores design situation 1 there, so the
  // later situation tests in this function see it too.
  int& s = CalcOptions.designSituation;
  const BearingMethodTraits& m = chosenBearingMethod();
  // A method without partial factors works with all four action and resistance factors at 1,
  // whatever the file held.
  if (!m.partialFactors) {
    f.brgActionFactor = 1.0f;
    f.brgUnitWeightFactor = 1.0f;
    f.brgFrictionFactor = 1.0f;
    f.brgCohesionFactor = 1.0f;
  } else if (m.code == BearingCode::kOnB4435) {
    // Only a situation of 0 (none stored) is replaced; a stored situation keeps the factors read
    // from the file.
    if (s == 0) {
      s = 1;
      f.brgActionFactor = 1.0f;
      f.brgUnitWeightFactor = 1.0f;
      f.brgFrictionFactor = 1.3f;
      f.brgCohesionFactor = 1.3f;
    }
  } else if (m.code == BearingCode::kDin1054v2005) {
    if (m.factors == BearingFactorForm::kDin4017v1979 && s == 0) {
      s = 1;
      f.brgActionFactor = 1.0f;
      f.brgUnitWeightFactor = 1.0f;
      f.brgFrictionFactor = 1.25f;
      f.brgCohesionFactor = 1.6f;
    }
    // A sum of 0 is taken as no factors stored; only then are all four set from the table by
    // situation, e.g. s = 2 gives 1.2, 1.3, 1.3 and 1.1.
    const float sum = f.brgPermanentFactor + f.brgVariableFactor + f.brgResistanceFactor + f.brgSlidingFactor;
    if (sum == 0.0f) {
      // A situation of 0 or below becomes 1 and gets the first row; a situation above 3 matches no
      // row and leaves the four factors at 0.
      if (s <= 0) s = 1;
      if (s == 1) {
        f.brgPermanentFactor = 1.35f, f.brgVariableFactor = 1.5f, f.brgResistanceFactor = 1.4f, f.brgSlidingFactor = 1.1f;
      } else if (s == 2) {
        f.brgPermanentFactor = 1.2f, f.brgVariableFactor = 1.3f, f.brgResistanceFactor = 1.3f, f.brgSlidingFactor = 1.1f;
      } else if (s == 3) {
        f.brgPermanentFactor = 1.0f, f.brgVariableFactor = 1.0f, f.brgResistanceFactor = 1.2f, f.brgSlidingFactor = 1.1f;
      }
    }
  } else if (m.eurocode7) {
    f.brgFrictionFactor = 1.0f;
    f.brgCohesionFactor = 1.0f;
  }
}

}  // namespace

void applyDefaultChain(int from) {
  PartialFactorsRecord& f = PartialFactors;
  // Runs each step from `from` through 9 in order, and a `from` below 1 starts at 1. For example,
  // from = 6, after the record of slope situation and consequence class failed, runs steps 6, 7, 8
  // and 9.
  for (int step = from < 1 ? 1 : from; step <= 9; ++step) {
    switch (step) {
      case 1:
        bearingFactorDefaults();
        break;
      case 2:
        if (CalcOptions.reservedSwitch == 0) CalcOptions.reservedSwitch = 1;
        if (chosenSlopeMethod().globalSafety) {
          f.slopePermanentFactor = 1.0f;
          f.slopeVariableFactor = 1.0f;
          f.slopeFrictionFactor = 1.0f;
          f.slopeCohesionFactor = 1.0f;
          f.slopeInternalForceFactor = 1.0f;
          f.slopeAnchorFactor = 1.0f;
        }
        break;
      case 3:
        // The base follows the top inclination, which readTaskFile sets to 0 before reading, so a
        // file without it gets a level base.
        WallElements.foundationBaseInclination = WallElements.foundationTopInclination;
        break;
      case 4:
        WallModel.inclinationFace = kInclinationBack;
        break;
      case 5:
        CalcParameters.passiveReductionFactor = 1.0f;
        break;
      case 6:
        if (CalcOptions.slopeDesignSituation == 0) CalcOptions.slopeDesignSituation = 1;
        if (CalcOptions.consequenceClass == 0) CalcOptions.consequenceClass = 3;
        callHook(&TaskUiHooks::fillDesignSituationCombo, 2, 0);
        callHook(&TaskUiHooks::fillDesignSituationCombo, 3, 0);
        break;
      case 7:
        if (CalcOptions.surfaceLoadsOn == kYes) {
          // Each surface load's end value becomes its start value, giving a uniform load; the
          // capacity bound keeps a larger count from indexing past the table.
          for (int i = 1; i <= LoadTables.surfaceLoadCount && i <= kSurfaceLoadCapacity; ++i)
            LoadTables.surfaceLoadValue(i, kLoadEnd) = LoadTables.surfaceLoadValue(i, kLoadStart);
        }
        break;
      case 8:
        // Follows the permanent factor, which step 1 may have just set.
        f.brgWaterFactor = f.brgPermanentFactor;
        f.slopeWaterFactor = 1.0f;
        f.slopeWaterFactor2 = 1.0f;
        break;
      case 9:
        // A single section from the reference elevation at the wall's inclination.
        WallModel.inclinationSectionCount = 1;
        WallElements.sectionElevation[1] = WallElements.referenceY;
        WallElements.sectionAngle[1] = WallElements.wallInclination;
        break;
    }
  }
}

void generateElementRows(int element) {
  // An element outside the catalogue makes no rows and leaves elementRowCount unchanged.
  if (element < 1 || element > kCatalogueCapacity) return;
  const float alpha = degreesToRadians(WallElements.foundationTopInclination);
  const float beta = degreesToRadians(WallElements.wallInclination);
  const float height = ElementCatalogue.elementHeight[element];
  float h = height / 100.0f;
  // The rise of one row is the catalogue height divided by 100; with a tilted foundation top
  // (alpha) it is scaled by cos(alpha) − tan(beta − alpha)·sin(alpha). For example, height 50 with
  // alpha 0 gives h = 0.5.
  if (alpha != 0.0f) h = height / 100.0f * (std::cos(alpha) - std::tan(beta - alpha) * std::sin(alpha));
  // A catalogue height of 0 (or a tilt that leaves no rise) gives no rows.
  if (!(h > 0.0f) || !std::isfinite(h)) return;
  const float wallHeight = WallElements.wallHeight;
  // Adding 0.5 before truncation rounds to the nearest row. For example, wall height 2.2 and h 0.5
  // give 4.9, so 4 rows; a wall height of 0.1 or less uses 4, giving 8.5, so 8 rows.
  const float rows = wallHeight > 0.1f ? 0.5f + wallHeight / h : 0.5f + 4.0f / h;
  // Less than one row, or a NaN, makes none; for example, h 10 on a 2 m wall gives 0.7.
  if (!(rows >= 1.0f)) return;
  // The outline holds 99 rows; more would be refused by the outline anyway.
  const int n = rows >= static_cast<float>(kOutlineRowLimit) ? kOutlineRowLimit : static_cast<int>(rows);
  WallModel.elementRowCount = n;
  fillElementRowsFromCatalogue(element, n);
}

void settleZeroSwitches() {
  CalcOptionsRecord& o = CalcOptions;
  if (o.earthPressureStandard == 0) o.earthPressureStandard = 1;
  for (int* check : {&o.bearingCheckOn, &o.slidingCheckOn, &o.overturningCheckOn, &o.slopeCheckOn, &o.settlementCheckOn})
    if (*check == 0) *check = 2;
  if (o.switch17 == 0) o.switch17 = 2;
  if (o.switch18 == 0) o.switch18 = 2;
  if (o.switch19 == 0) o.switch19 = 1;
  if (o.earthResistance == 0) o.earthResistance = 1;
}

void settleNewTaskSettings() {
  settleZeroSwitches();
  CalcOptionsRecord& o = CalcOptions;
  if (o.slopeDesignSituation == 0) o.slopeDesignSituation = 1;
  if (o.consequenceClass == 0) o.consequenceClass = 3;

  // A factor left at 0 is 1; the bearing check's water factor follows its
  // permanent one.
  PartialFactorsRecord& f = PartialFactors;
  // For example, a permanent factor of 1.35 gives a water factor of 1.35, and a permanent factor
  // of 0 gives 1.
  if (f.brgWaterFactor == 0.0f) f.brgWaterFactor = f.brgPermanentFactor != 0.0f ? f.brgPermanentFactor : 1.0f;
  for (const auto factor : kUserPartialFactors)
    if (f.*factor == 0.0f) f.*factor = 1.0f;

  if (WallModel.inclinationFace == 0) WallModel.inclinationFace = kInclinationBack;
  if (CalcParameters.passiveReductionFactor == 0.0f) CalcParameters.passiveReductionFactor = 1.0f;
  // What every read file gets; the new task has no rows of its own: they
  // are made from the selected element.
  completeAfterPartB();
}

void completeAfterPartB() {
  for (int j = 1; j <= kReportFigures; ++j)
    if (OutputOptions.figureFullSize[j] == 0) OutputOptions.figureFullSize[j] = 2;
  if (PartialFactors.brgSlidingFactor == 0.0f) PartialFactors.brgSlidingFactor = 1.1f;
  // Rows are made only while the count is still 0, so rows read from part B are kept.
  if (WallModel.elementRowCount == 0) generateElementRows(WallModel.selectedElement);
}

}  // namespace taskfile
