/*
 * Distributes the loads of the switched-on load lists onto the slices of the current slip circle
 * and sums the driving moment about the circle centre. Permanent loads add into the per-slice
 * surcharge, horizontal load and their moments, while each variable load writes its own action row
 * and sets actionWritten, and actionRowsInUse records how many slice rows may hold values.
 * copyWallLoadForces has to run before distributeStripLoadsOnSlices, whose wall-load branch reads
 * the copied forces from the work record. computeSliceForcesForAction reads the slice base sine
 * and lever, so the slice geometry must already exist, and actionCarriesLoad inspects only what
 * the distribution wrote.
 */
#include "slope/slice_loads.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/interpolate_linear.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/tension_input.h"
#include "slope/slope_factors.h"
#include "slope/slice_grid.h"
#include "slope/slope_messages.h"
#include "wall/records/run_indices.h"

namespace {

// Keeps a table count inside 0..capacity so a negative or oversized count cannot index past the
// arrays, e.g. clampCount(-3, 50) is 0 and clampCount(70, 50) is 50.
int clampCount(int n, int capacity) { return n < 0 ? 0 : (n > capacity ? capacity : n); }

// The factor set-up of the loads: in the variant without the variable loads
// the factor on variable actions is 0.
void loadFactorSetUp() {
  slopeFactorSetUp();
  // Applied after the set-up so the 0 holds for every variable factor read until the next set-up
  // call.
  if (RunIndices.variantFlag == 2) PartialFactors.slopeVariableFactorRun = 0.0f;
}

// Vertical load of a trapezoidal surface load (xa..xe, pa..pe) on [L, R].
float surfaceLoadOnWindow(float xa, float xe, float pa, float pe, float L, float R) {
  // Four overlap cases: the load lies wholly inside the window, starts inside and runs past R,
  // covers the whole window, or ends inside it. A load wholly left or right of the window gives 0.
  // Example: xa=0, xe=4, pa=10, pe=30 on [1, 3] covers the window, so pL=15, pR=25 and the result
  // is 2*(15+25)/2 = 40.
  if (xa >= L && xe <= R) return (xe - xa) * (pa + pe) / 2.0f;
  if (L <= xa && xa <= R && R < xe) return (R - xa) * (pa + interpolateLinear(pa, pe, xa, xe, R)) / 2.0f;
  if (xa < L && xe >= R) {
    // The load diagram over the window itself.
    const float pL = interpolateLinear(pa, pe, xa, xe, L);
    const float pR = interpolateLinear(pa, pe, xa, xe, R);
    return (R - L) * (pL + pR) / 2.0f;
  }
  if (xa < L && L <= xe && xe < R) return (xe - L) * (pe + interpolateLinear(pa, pe, xa, xe, L)) / 2.0f;
  return 0.0f;
}

void addLoad(int j, int action, float gm) {
  // Action 0 is permanent: the force and its moment (slice centre offset from the circle centre
  // times force) accumulate over all loads. A variable action's slice value is overwritten rather
  // than summed, since one action is one load row, and the action is flagged for
  // actionCarriesLoad.
  if (action == 0) {
    W.sliceSurcharge(j) = W.sliceSurcharge(j) + gm;
    W.sliceSurchargeMoment(j) = W.sliceSurchargeMoment(j) + (W.sliceCentreX(j) - W.circleCentreX) * gm;
  } else {
    W.actionSliceLoad(j, action) = gm;
    W.actionWritten(action) = 1;
  }
}

}  // namespace

void copyWallLoadForces() {
  if (CalcOptions.wallLoadsOn != kYes) return;
  const int n = clampCount(LoadTables.wallLoadCount, kWallLoadCopyCapacity);
  for (int k = 1; k <= n; ++k) {
    W.wallLoadForce(k, kLoadH) = LoadTables.wallLoadForce(k, kLoadH);
    W.wallLoadForce(k, kLoadV) = LoadTables.wallLoadForce(k, kLoadV);
  }
}

// Walks the outline from lastWallPoint (point 1 when that is out of range) and returns x on the
// first non-horizontal edge whose y span holds y. Horizontal edges are skipped because they have
// no single x for a height. An empty outline gives 0.
float trapezoidLoadFaceX(float y) {
  const int count = clampCount(WallModel.outlineCount, kOutlineCapacity);
  if (count < 1) return 0.0f;
  int first = WallModel.lastWallPoint;
  if (first < 1 || first > count) first = 1;
  for (int k = first + 1; k <= count; ++k) {
    const float ya = GroundPoints.outlineY(k - 1);
    const float yb = GroundPoints.outlineY(k);
    if (ya == yb) continue;
    if ((ya <= y && y <= yb) || (yb <= y && y <= ya))
      return interpolateLinear(GroundPoints.outlineX(k - 1), GroundPoints.outlineX(k), ya, yb, y);
  }
  return GroundPoints.outlineX(count);
}

void distributeStripLoadsOnSlices(const int&) {
  const int n = W.sliceCount;
  const float b = W.sliceWidth;
  const float xM = W.circleCentreX;
  const float yM = W.circleCentreY;
  const LoadTablesRecord& T = LoadTables;
  // The per-action rows this distribution may write.
  W.actionRowsInUse = std::max(W.actionRowsInUse, clampCount(n, kSliceCapacity));

  // Surface loads.
  if (CalcOptions.surfaceLoadsOn == kYes) {
    const int rows = clampCount(T.surfaceLoadCount, kSurfaceLoadCapacity);
    for (int k = 1; k <= rows; ++k) {
      const float pa = T.surfaceLoadValue(k, kLoadStart);
      const float pe = T.surfaceLoadValue(k, kLoadEnd);
      if (pa == 0.0f && pe == 0.0f) continue;
      const float xa = T.surfaceLoadX(k, kLoadStart);
      const float xe = T.surfaceLoadX(k, kLoadEnd);
      const bool variable = T.surfaceLoadFlag(k) == kVariableLoad;
      loadFactorSetUp();  // the same factors for every slice of the row
      for (int j = 1; j <= n; ++j) {
        const float g = variable ? slopeVariableFactor() : slopePermanentFactor();
        // Each slice takes the load lying over its window of one slice width about its centre.
        const float L = W.sliceCentreX(j) - b / 2.0f;
        const float R = W.sliceCentreX(j) + b / 2.0f;
        const float m = surfaceLoadOnWindow(xa, xe, pa, pe, L, R);
        addLoad(j, variable ? k + kFirstSurfaceLoadAction - 1 : 0, g * m);
      }
    }
  }
  // Line loads.
  if (CalcOptions.lineLoadsOn == kYes) {
    const int rows = clampCount(T.lineLoadCount, kLineLoadCapacity);
    for (int k = 1; k <= rows; ++k) {
      const float P = T.lineLoadValue(k);
      if (P == 0.0f) continue;
      const float x = T.lineLoadX(k);
      const bool variable = T.lineLoadFlag(k) == kVariableLoad;
      loadFactorSetUp();
      const float g = variable ? slopeVariableFactor() : slopePermanentFactor();
      // A line load goes wholly to one slice; one on a shared edge goes to the slice right of it,
      // and one outside the body (j = 0) is dropped.
      const int j = sliceHoldingX(x, SliceEdge::kLeftClosed);
      if (j >= 1) addLoad(j, variable ? k : 0, g * P);
    }
  }
  // Loads on the wall: rows 1..20 have action numbers.
  if (CalcOptions.wallLoadsOn == kYes) {
    loadFactorSetUp();
    int rows = clampCount(T.wallLoadCount, kWallLoadCopyCapacity);
    const int actionRows = kFirstTrapezoidAction - kFirstWallLoadAction - 20;  // 20
    // Rows beyond the action block are reported and left undistributed.
    if (rows > actionRows) {
      reportMessage(kMsgTooManyWallLoads);
      rows = actionRows;
    }
    for (int k = 1; k <= rows; ++k) {
      if (TensionInput.wallLoadExcluded(k) == 1) continue;
      const bool variable = T.wallLoadFlag(k) == kVariableLoad;
      const float g = variable ? slopeVariableFactor() : slopePermanentFactor();
      const int action = k + kFirstWallLoadAction - 1;
      const float xw = T.wallLoadX(k);
      const float yw = T.wallLoadY(k);
      const float H = W.wallLoadForce(k, kLoadH);
      const float V = W.wallLoadForce(k, kLoadV);
      const int j = sliceHoldingX(xw, SliceEdge::kRightClosed);
      if (j >= 1) {
        if (!variable) {
          W.sliceHorizontalLoad(j) = W.sliceHorizontalLoad(j) + g * H;
          // The horizontal force acts at the load's height yw, giving the arm yM - yw, while the
          // vertical force uses the load's own x, not the slice centre.
          W.sliceHorizontalMoment(j) = W.sliceHorizontalMoment(j) + g * H * (yM - yw);
          W.sliceSurcharge(j) = W.sliceSurcharge(j) + g * V;
          W.sliceSurchargeMoment(j) = W.sliceSurchargeMoment(j) + g * V * (xw - xM);
        } else {
          W.actionSliceHorizontal(j, action) = g * H;
          W.actionSliceLoad(j, action) = g * V;
          W.actionWritten(action) = 1;
        }
      }
    }
  }
  // Trapezoidal loads on the wall: every row is a variable action acting on
  // the wall face at the height of its resultant.
  if (CalcOptions.windLoadsOn == kYes) {
    loadFactorSetUp();
    const int rows = clampCount(T.windLoadCount, kWindLoadCapacity);
    for (int k = 1; k <= rows; ++k) {
      const float yo = T.windTopY(k);
      const float yu = T.windBottomY(k);
      const float Ho = T.windTopPressure(k);
      const float Hu = T.windBottomPressure(k);
      // The skip also keeps the resultant height below from dividing by zero.
      if (Ho + Hu == 0.0f) continue;  // no resultant and no height of it
      const float g = slopeVariableFactor();
      const int action = k + kFirstTrapezoidAction - 1;
      const float H = (Ho + Hu) / 2.0f * (yo - yu);
      // Height of the trapezoid's resultant: yu=0, yo=3, Ho=0, Hu=6 gives H = 3*3 = 9 and yc = 0 +
      // 1*6/6 = 1, a third of the way up.
      const float yc = yu + (yo - yu) / 3.0f * (2.0f * Ho + Hu) / (Ho + Hu);
      const float xc = trapezoidLoadFaceX(yc);
      const int j = sliceHoldingX(xc, SliceEdge::kRightClosed);
      if (j >= 1) {
        W.actionSliceHorizontal(j, action) = g * H;
        // The vertical slot of a trapezoidal action holds the height yc, not a force, and
        // actionMoment reads it back as the lever height.
        W.actionSliceLoad(j, action) = yc;
        W.actionWritten(action) = 1;
      }
    }
  }
}

namespace {

// Line and surface actions act vertically through sin alpha times the lever, wall actions add
// their horizontal part at the row's own height, and trapezoidal actions use the height stored in
// the vertical slot; other numbers give 0.
float actionMoment(int j, int a, float yM) {
  if (a >= 1 && a < kFirstWallLoadAction)
    return W.actionSliceLoad(j, a) * W.sliceSinAlpha(j) * W.sliceLever(j);
  if (a >= kFirstWallLoadAction && a <= 90)
    return W.actionSliceLoad(j, a) * W.sliceSinAlpha(j) * W.sliceLever(j) +
           W.actionSliceHorizontal(j, a) * (yM - LoadTables.wallLoadY(a - kFirstWallLoadAction + 1));
  if (a >= kFirstTrapezoidAction && a <= kActionCapacity)
    return W.actionSliceHorizontal(j, a) * (yM - W.actionSliceLoad(j, a));
  return 0.0f;
}

}  // namespace

void computeSliceForcesForAction(const int& action) {
  const float yM = W.circleCentreY;
  // The actions marked unfavourable, in ascending order, found once.
  int marked[kActionCapacity];
  int markedCount = 0;
  // The list is filled only for the case -1, so the per-slice loop does not rescan all actions.
  if (action == -1)
    for (int a = 1; a <= kActionCapacity; ++a)
      if (W.unfavourableAction(a) == 1) marked[markedCount++] = a;
  // Starts from the end-face water thrusts, each thrust times its lever, the right one positive
  // and the left one negative.
  float M = W.endWaterForces(kRightWaterThrust) * W.endWaterForces(kRightWaterLever) -
            W.endWaterForces(kLeftWaterThrust) * W.endWaterForces(kLeftWaterLever);
  for (int j = 1; j <= W.sliceCount; ++j) {
    // Weight plus free water act through sin alpha times the lever, and the summed permanent
    // moments join them, so action 0 is the permanent case alone.
    M = M + (W.sliceFreeWaterWeight(j) + W.sliceWeight(j)) * W.sliceSinAlpha(j) * W.sliceLever(j) +
        W.sliceSurchargeMoment(j) + W.sliceHorizontalMoment(j);
    if (action > 0) {
      M = M + actionMoment(j, action, yM);
    } else if (action == -1) {
      for (int i = 0; i < markedCount; ++i) M = M + actionMoment(j, marked[i], yM);
    }
  }
  W.drivingMomentSum = M;
}

bool actionCarriesLoad(int action) {
  // An action number out of range, or one never written since the last clearing, carries nothing
  // without scanning any rows.
  if (action < 1 || action > kActionCapacity || W.actionWritten(action) != 1) return false;
  const int rows = std::clamp(W.actionRowsInUse, 0, kSliceCapacity);
  for (int j = 1; j <= rows; ++j)
    if (W.actionSliceLoad(j, action) != 0.0f) return true;
  return false;
}
