// Working record of the slope check: the circle being evaluated with its
// slip body, slices and results, the least safe circle found so far in the
// search pass, and the state of the search. What belongs to one circle is
// cleared for each new one (resetSlipCircleResults and the evaluation's own
// clearing); the pass minimum, the trail of visited centres and the counters
// live as long as the pass.
// Units: m; kN/m for forces and kNm/m for moments per metre of wall; radians.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"

constexpr int kSliceCapacity = 150;
constexpr int kActionCapacity = 130;
constexpr int kCrossingCapacity = 10;
constexpr int kWedgePointCapacity = 20;
constexpr int kWallCrossingCapacity = 50;
constexpr int kSearchTrailCapacity = 150;
constexpr int kSearchMemoCapacity = 8192;
// Slots of the memo's hash table: a power of two, twice the entries, so
// that a probe ends after a few slots.
constexpr int kSearchMemoSlots = 16384;
// Parts of the automatic search whose circles are counted
// (slope/search_counts.h).
constexpr int kSearchPartCount = 11;
constexpr int kWallLoadCopyCapacity = 100;

// Action numbers of the variable loads.
constexpr int kFirstLineLoadAction = 1;      // line load k -> action k
constexpr int kFirstSurfaceLoadAction = 21;  // surface load k -> action k + 20
constexpr int kFirstWallLoadAction = 71;     // wall load k -> action k + 70
constexpr int kLastVerticalAction = 110;
constexpr int kFirstTrapezoidAction = 111;   // trapezoid load k -> action k + 110

// Indices of endWedgeForces.
constexpr int kLeftWedgeLevel = 1;
constexpr int kLeftWedgeForce = 2;
constexpr int kRightWedgeLevel = 3;
constexpr int kRightWedgeForce = 4;
// Indices of endWaterForces.
constexpr int kLeftWaterThrust = 1;
constexpr int kLeftWaterLever = 2;
constexpr int kRightWaterThrust = 3;
constexpr int kRightWaterLever = 4;

struct SlipCircleWorkRecord {
  // The circle under evaluation.
  float circleCentreX;
  float circleCentreY;
  float circleRadius;
  // Safety factor of the last iteration (the combination value after the
  // combination step) and the Bishop sums of that iteration.
  float circleEta;
  float resistingMomentSum;
  float drivingMomentSum;
  // 1 when the last Bishop iteration ran out of passes: its factor 100 is no
  // result and the circle must not be shown as safe.
  int circleNotConverged;
  // 1 when the body of the circle is no failure mechanism (nothing drives
  // it, or Bishop's equation has no root but F = 0): the circle is skipped,
  // not recorded and never the minimum.
  int circleNoMechanism;
  // The permanent case (action 0).
  float permanentEta;
  float permanentResistingSum;
  float permanentDrivingSum;
  Arr<int, 1, kActionCapacity> unfavourableAction;  // 1 = the action lowered the safety

  // The pass minimum: smallest safety factor recorded so far, with its circle.
  float etaMin;
  float etaMinCentreX;
  float etaMinCentreY;
  float etaMinRadius;
  float etaMinResistingForce;
  float etaMinDrivingForce;
  int etaMinEndCode;
  // 1 when the circle of etaMin did not converge (circleNotConverged of its
  // evaluation): its factor is no result and must not be reported as one.
  int etaMinNotConverged;
  // The element-row joint point a circle of situation 2 passes through
  // (SlopeSituationResults.jointPointX/Y when it became the minimum): the
  // minimum is evaluated again through its own joint, not the last row's.
  float etaMinJointX;
  float etaMinJointY;

  // 1 while the view leaves out the arc and the label of the circle under
  // evaluation: the automatic search's circles, whose thousands would cost
  // the window more than their evaluation; the view draws those of a
  // circle that lowers the pass minimum, and a dot at every centre.
  int circleUndrawn;
  int recordCircles;    // 1 = circle records go to the scratch file
  int evaluationCount;  // evaluations since the pass began
  int skippedBodyCount;  // circles of the pass skipped as no failure mechanism
  int labelColumn;      // where the view's next label goes (text grid)
  int labelRow;
  // The centres the last walk of the automatic search visited (in the slope
  // phase's frame), for the view: searchTrailBase(i) is 1 at the walk's
  // start and where the walk moved its base to the centre (a larger mark),
  // else 0.
  int searchTrailCount;
  Arr<float, 1, kSearchTrailCapacity> searchTrailX;
  Arr<float, 1, kSearchTrailCapacity> searchTrailY;
  Arr<int, 1, kSearchTrailCapacity> searchTrailBase;
  // The centres the automatic search evaluated in its pass (in the slope
  // phase's frame), with the joint row of the circle (0 for the whole wall)
  // and the factor found: a walk that comes to a centre another walk or the
  // grid evaluated takes the factor from here. Emptied when a pass begins;
  // centres beyond the capacity are evaluated each time. searchMemoSlot is
  // the hash table over the entries (open addressing, linear probing): the
  // entry number of a slot, 0 for an empty slot.
  int searchMemoCount;
  Arr<int, 0, kSearchMemoSlots - 1> searchMemoSlot;
  Arr<int, 1, kSearchMemoCapacity> searchMemoRow;
  Arr<float, 1, kSearchMemoCapacity> searchMemoX;
  Arr<float, 1, kSearchMemoCapacity> searchMemoY;
  Arr<float, 1, kSearchMemoCapacity> searchMemoEta;
  // The least circle's centre of the search's earlier pass over the same
  // field (the pass without the variable loads, for the pass with them), in
  // the phase's frame, with its joint row (0 for the whole wall): the later
  // pass closes about it too, since a valley one case's walks found can
  // hold the other case's least circle as well (slope/fine_finish.h).
  // searchOtherCaseRow is -1 when there is none: set so before the phase's
  // first pass, written by each pass's close.
  int searchOtherCaseRow;
  float searchOtherCaseX;
  float searchOtherCaseY;
  // What each part of the automatic search did in its pass
  // (slope/search_counts.h): the circles it evaluated (not those it took
  // from the memo), how often one of them lowered the pass minimum, and by
  // how much in all (the first minimum of the pass counts no gain).
  // Emptied when a pass begins.
  Arr<int, 1, kSearchPartCount> searchPartCircles;
  Arr<int, 1, kSearchPartCount> searchPartLowered;
  Arr<float, 1, kSearchPartCount> searchPartGain;

  // The slip body: x range on the ground line, crossings with one boundary.
  float bodyLeftX;
  float bodyRightX;
  int circleCrossingCount;
  Arr<float, 1, kCrossingCapacity> circleCrossingX;
  Arr<float, 1, kCrossingCapacity> circleCrossingY;
  // End kinds: 0 the body ends with the circle, 1 the right wedge line was
  // abandoned, 2 a wedge closes that end.
  int leftEndKind;
  int rightEndKind;
  int leftWedgeCount;
  int rightWedgeCount;
  Arr<float, 1, kWedgePointCapacity> leftWedgeA;  // x
  Arr<float, 1, kWedgePointCapacity> leftWedgeB;  // y
  Arr<float, 1, kWedgePointCapacity> rightWedgeA;
  Arr<float, 1, kWedgePointCapacity> rightWedgeB;
  Arr<float, 1, 4> endWedgeForces;  // left level, left force, right level, right force
  Arr<float, 1, 4> endWaterForces;  // left thrust, left lever, right thrust, right lever

  // Slices.
  int sliceCount;
  // Slices 1..sliceRowsInUse of the per-slice values a circle adds up
  // (weights, water forces and levels of line 1, base soil, loads and their
  // moments) may hold values; the rest are zero. Raised wherever sliceCount
  // is set (buildSliceGrid); every writer of those values keeps to slices
  // 1..sliceCount, so resetSlipCircleResults clears only these rows.
  int sliceRowsInUse;
  float sliceWidth;
  float sliceStartX;  // left edge of slice 1 (the body's left end or its wedge foot)
  Arr<float, 1, kSliceCapacity> sliceCentreX;
  Arr<float, 1, kSliceCapacity> sliceBaseAngle;
  Arr<float, 1, kSliceCapacity> sliceSinAlpha;
  Arr<float, 1, kSliceCapacity> sliceCosAlpha;
  Arr<float, 1, kSliceCapacity> sliceLever;
  Arr<float, 1, kSliceCapacity> sliceBaseAngleCopy;
  Arr2<float, 0, kLayerCapacity, 1, kSliceCapacity> sliceLayerHeight;  // (boundary, slice)
  Arr2<float, 1, 2, 1, kSliceCapacity> sliceWaterLevel;                // (line, slice); line 1 in use
  Arr2<float, 1, 2, 1, kSliceCapacity> sliceWaterSlope;
  Arr<float, 1, kSliceCapacity> sliceWeight;
  Arr<float, 1, kSliceCapacity> sliceFreeWaterWeight;
  Arr<float, 1, kSliceCapacity> sliceBaseWaterForce;
  Arr<float, 1, kSliceCapacity> sliceCohesion;
  Arr<float, 1, kSliceCapacity> sliceFrictionAngle;
  Arr<float, 1, kSliceCapacity> sliceReserved;  // always 0
  Arr<float, 1, kSliceCapacity> sliceSurcharge;
  Arr<float, 1, kSliceCapacity> sliceSurchargeMoment;
  Arr<float, 1, kSliceCapacity> sliceHorizontalLoad;
  Arr<float, 1, kSliceCapacity> sliceHorizontalMoment;
  // Per slice and action: vertical force (actions 1..110) or the height of the
  // horizontal force (111..130); horizontal force (71..90, 111..130).
  Arr2<float, 1, kSliceCapacity, 1, kActionCapacity> actionSliceLoad;
  Arr2<float, 1, kSliceCapacity, 1, kActionCapacity> actionSliceHorizontal;
  // Slice rows 1..actionRowsInUse of the two per-action arrays may hold
  // values (the rest is zero); actionWritten(a) is 1 when the load
  // distribution wrote a value of action a since the arrays were cleared.
  // Both let a circle clear and scan only what its loads touched.
  int actionRowsInUse;
  Arr<int, 1, kActionCapacity> actionWritten;

  // Work list of the current slice: heights where its centre line crosses the
  // wall outline.
  int wallCrossingCount;
  Arr<float, 1, kWallCrossingCapacity> wallCrossingY;

  // Horizontal and vertical force of every wall-load row (kN/m), copied when
  // the wall-load list is on and has rows: (row, kLoadH / kLoadV).
  Arr2<float, 1, kWallLoadCopyCapacity, 1, 2> wallLoadForce;

  // Unit weight of water (kN/m3), set to 10 for every circle.
  float waterUnitWeight;
};

extern SlipCircleWorkRecord SlipCircleWork;

// Gets the work record ready for a new circle: water unit weight 10 kN/m3,
// all per-slice values zero (slice weights and water forces, the loads with
// their moments, the water levels, the unused column), the per-action
// arrays and unfavourable marks zero as well; of the per-action arrays only
// the rows up to actionRowsInUse of the actions marked in actionWritten can
// hold values, so only those are cleared; of the per-slice values only the
// slices up to sliceRowsInUse (or sliceCount) can. Base cohesion and friction are
// cleared too, so that a slice whose base lies above the ground line cannot
// inherit strength from an earlier circle, and so is the non-convergence mark.
void resetSlipCircleResults();
