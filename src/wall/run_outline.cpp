/*
 * Edits the run outline and its per-point tables (kind, failure-line top, wall friction) in step,
 * so that an index always names the same point in all of them. Insertion, duplication and removal
 * shift entries up or down to and including the closing copy of point 1 at runPointCount + 1, then
 * adjust the point count and the two foundation indices. A full outline stops the edit with the
 * capacity message and the error state.
 */
#include "wall/run_outline.h"

#include <cmath>

#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/program_control.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"
#include "wall/wall_messages.h"

namespace {

// Moves point `from` to index `to` with its tables.
void movePoint(int from, int to) {
  JointWorkArrays.runX[to] = JointWorkArrays.runX[from];
  JointWorkArrays.runY[to] = JointWorkArrays.runY[from];
  RunIndices.pointKind[to] = RunIndices.pointKind[from];
  RunIndices.pointFailureLineTop[to] = RunIndices.pointFailureLineTop[from];
  WallForceSums.pointWallFriction[to] = WallForceSums.pointWallFriction[from];
}

// With n points, an added point pushes the closing copy to index n + 2, which must still lie
// within kOutlineCopyCapacity.
bool roomForOneMore() {
  // The closing copy of point 1 needs a place behind the last point.
  if (RunIndices.runPointCount + 2 <= kOutlineCopyCapacity) return true;
  reportMessageInt(kMsgRunOutlineFull, kOutlineCapacity);
  ProgramControl.programState = kStateError;
  return false;
}

}  // namespace

bool insertRunPoint(int at, float x, float y, int kind, float wallFriction, int failureLineTop, bool shiftFoundation) {
  const int n = RunIndices.runPointCount;
  if (at < 1 || at > n + 1) return false;
  if (!roomForOneMore()) return false;
  // Walks downward from the closing copy so that each point is copied up before its own slot is
  // overwritten.
  for (int i = n + 1; i >= at; --i) movePoint(i, i + 1);
  JointWorkArrays.runX[at] = x;
  JointWorkArrays.runY[at] = y;
  RunIndices.pointKind[at] = kind;
  RunIndices.pointFailureLineTop[at] = failureLineTop;
  WallForceSums.pointWallFriction[at] = wallFriction;
  RunIndices.runPointCount = n + 1;
  if (shiftFoundation) {
    if (RunIndices.runFirstFoundation >= at) ++RunIndices.runFirstFoundation;
    if (RunIndices.runLastFoundation >= at) ++RunIndices.runLastFoundation;
  }
  return true;
}

void duplicateOutlinePoint(const int& limit, int& point) {
  // A point beyond the limit, or below 1, is left as it is without a message.
  if (point > limit) return;
  if (point < 1 || !roomForOneMore()) return;
  const int n = RunIndices.runPointCount;
  // After the shift, indices point and point + 1 hold the same point, and point then moves onto
  // the upper of the two.
  for (int i = n + 1; i >= point; --i) movePoint(i, i + 1);
  RunIndices.runPointCount = n + 1;
  ++RunIndices.runFirstFoundation;
  ++RunIndices.runLastFoundation;
  ++point;
}

void removeCoincidentOutlinePoints() {
  auto& X = JointWorkArrays.runX;
  auto& Y = JointWorkArrays.runY;
  auto& kind = RunIndices.pointKind;
  auto& top = RunIndices.pointFailureLineTop;
  auto& friction = WallForceSums.pointWallFriction;

// Each swap rescans from the start, so three or more coinciding crossings end up fully in
// ascending order.
restart:
  const int scanEnd = RunIndices.runPointCount - 1;
  for (int j = 1; j <= scanEnd; ++j) {
    if (!ties::samePoint(X[j], Y[j], X[j + 1], Y[j + 1])) continue;
    const int a = kind[j], b = kind[j + 1];
    if (a == b || a == kPointOrdinary || b == kPointOrdinary) {
      if (a == kPointOrdinary) {
        kind[j] = kind[j + 1];
        friction[j] = friction[j + 1];
        top[j] = top[j + 1];
      } else if (b != kPointOrdinary) {
        return;  // two crossings of one boundary: the clean-up ends
      }
      // Remove point j + 1.
      const int n = RunIndices.runPointCount;
      for (int i = j + 1; i < n; ++i) {
        X[i] = X[i + 1];
        Y[i] = Y[i + 1];
        kind[i] = kind[i + 1];
        top[i] = top[i + 1];
        friction[i] = friction[i + 1];
      }
      X[n] = static_cast<float>(-n);
      Y[n] = static_cast<float>(-n);
      RunIndices.runPointCount = n - 1;
      // The removed point j + 1 lay at or before the first foundation point only when j is below
      // it.
      if (j < RunIndices.runFirstFoundation) {
        --RunIndices.runFirstFoundation;
        --RunIndices.runLastFoundation;
      }
    } else if (b < a) {
      kind[j] = b;
      kind[j + 1] = a;
      const int t = top[j];
      top[j] = top[j + 1];
      top[j + 1] = t;
      friction[j] = friction[j + 1];
      goto restart;
    }
  }
}

void removeRunPoint(int at) {
  const int n = RunIndices.runPointCount;
  // Point 1 cannot be removed.
  if (at < 2 || at > n) return;
  // The loop reaches i = n, so the closing copy moves down to the new closing index.
  for (int i = at; i <= n; ++i) movePoint(i + 1, i);
  RunIndices.runPointCount = n - 1;
  if (RunIndices.runFirstFoundation > at) --RunIndices.runFirstFoundation;
  if (RunIndices.runLastFoundation > at) --RunIndices.runLastFoundation;
}
