/*
 * Keeps, for each line and strip load, how much of its pressure the steps of a pass covered
 * ("walked") and how much the steps whose wedges reach the ground took, and shares each step's
 * load thrust among the loads. It turns that tally into per-load factors and multiplies
 * WedgeWork's ordinates by them. It can also snapshot and restore the records a second pass
 * writes, so that pass can be run again. Call order: clearLoadShareTally, then tallyLoadShare for
 * each step, then loadShareFactors. Because restoreSecondPassStart overwrites all of WedgeWork,
 * factors applied before a restore are lost.
 */
#include "wall/load_share_tally.h"

#include <algorithm>
#include <cmath>

#include "model/records/message_records.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"

namespace {

// Counts are clamped to the arrays' capacity, so loops never index past them; a negative count
// gives no iterations.
int lineLoads() { return std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); }
int stripLoads() { return std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); }

// The factor of one load: what its range spread over the steps walked over
// what the steps that take surface loads took of it. 1 where the two agree
// to a millionth, or where the steps took (next to) nothing: the load then
// has no step to go to.
float shareFactor(float walked, float taken) {
  // Gives 1 when nothing was walked (including NaN) or nothing was taken. Otherwise it is the
  // ratio: walked 10 and taken 8 give 1.25, but taken 9.999995 gives 1, since the gap is within a
  // millionth of walked.
  if (!(walked > 0.0f) || !(taken > 1e-6f * walked)) return 1.0f;
  if (!(walked - taken > 1e-6f * walked)) return 1.0f;
  return walked / taken;
}

}  // namespace

float stripOrdinateAt(int j, float y) {
  const WedgeWorkRecord& w = WedgeWork;
  const float top = w.stripLoadTop[j], bottom = w.stripLoadBottom[j];
  // Linear interpolation from the top ordinate to the bottom one. With top 5 at y 3 and bottom 2
  // at y 1, level 2 gives 5 + (-3 / -2) × (-1) = 3.5.
  return w.stripTopOrdinate[j] + (w.stripBottomOrdinate[j] - w.stripTopOrdinate[j]) / (bottom - top) * (y - top);
}

void clearLoadShareTally() {
  WedgeWorkRecord& w = WedgeWork;
  // Only the tally and thrust sums are cleared; the ordinates and ranges stay as they are.
  w.lineLoadWalked.fill(0.0f);
  w.lineLoadTaken.fill(0.0f);
  w.stripLoadWalked.fill(0.0f);
  w.stripLoadTaken.fill(0.0f);
  w.lineLoadThrust.fill(0.0f);
  w.stripLoadThrust.fill(0.0f);
  w.unitPressureThrust = 0.0f;
}

void tallyLoadShare(float yTop, float yBottom, float live, float loadThrust, float unitThrust) {
  WedgeWorkRecord& w = WedgeWork;
  w.unitPressureThrust += unitThrust;
  // Each load's own pressure over the shared height (kN/m), the minimum
  // earth pressure's apart, and their sum: the shares of loadThrust.
  Arr<float, 1, kRunLineLoadCapacity> lineOwn;
  Arr<float, 1, kRunStripCapacity> stripOwn;
  lineOwn.fill(0.0f);
  stripOwn.fill(0.0f);
  float own = 0.0f;
  for (int j = 1; j <= lineLoads(); ++j) {
    // This is the overlap of the step with the load's range. Step 3..2 with range 2.5..1 gives
    // min(3, 2.5) - max(2, 1) = 0.5 m.
    const float shared = std::min(yTop, w.lineLoadTop[j]) - std::max(yBottom, w.lineLoadBottom[j]);
    // Walked and taken include the minimum earth pressure's ordinate. lineOwn leaves it out, so
    // loadThrust is shared by the loads' own pressure only.
    const float ordinate = w.lineLoadOrdinate[j] + w.lineMinimumOrdinate[j];
    if (!(shared > 0.0f) || ordinate == 0.0f) continue;
    w.lineLoadWalked[j] += ordinate * shared;
    w.lineLoadTaken[j] += live * ordinate * shared;
    lineOwn[j] = w.lineLoadOrdinate[j] * shared;
    own += lineOwn[j];
  }
  for (int j = 1; j <= stripLoads(); ++j) {
    const float top = w.stripLoadTop[j], bottom = w.stripLoadBottom[j];
    const float hi = std::min(yTop, top), lo = std::max(yBottom, bottom);
    if (!(hi > lo) || !(top > bottom)) continue;
    // For a linear ordinate, the value at the middle of the shared span times its height equals
    // the exact area over that span.
    const float ordinate = stripOrdinateAt(j, (hi + lo) / 2.0f);
    const float load = (ordinate + w.stripMinimumOrdinate[j]) * (hi - lo);
    w.stripLoadWalked[j] += load;
    w.stripLoadTaken[j] += live * load;
    stripOwn[j] = ordinate * (hi - lo);
    own += stripOwn[j];
  }
  // Walked and taken are still counted here. Only the thrust sharing is skipped, which also avoids
  // dividing by a zero `own`.
  if (!(own > 0.0f) || !(loadThrust > 0.0f)) return;
  for (int j = 1; j <= lineLoads(); ++j) w.lineLoadThrust[j] += loadThrust * (lineOwn[j] / own);
  for (int j = 1; j <= stripLoads(); ++j) w.stripLoadThrust[j] += loadThrust * (stripOwn[j] / own);
}

LoadShareFactors loadShareFactors() {
  const WedgeWorkRecord& w = WedgeWork;
  LoadShareFactors f;
  // Only the two share factors come from the tally. This function leaves the thrust factors at 1
  // and the wall-back pressures at 0.
  f.line.fill(1.0f);
  f.strip.fill(1.0f);
  f.lineThrust.fill(1.0f);
  f.stripThrust.fill(1.0f);
  f.lineOverWallBack.fill(0.0f);
  f.stripOverWallBack.fill(0.0f);
  for (int j = 1; j <= lineLoads(); ++j) {
    f.line[j] = shareFactor(w.lineLoadWalked[j], w.lineLoadTaken[j]);
    f.any = f.any || f.line[j] != 1.0f;
  }
  for (int j = 1; j <= stripLoads(); ++j) {
    f.strip[j] = shareFactor(w.stripLoadWalked[j], w.stripLoadTaken[j]);
    f.any = f.any || f.strip[j] != 1.0f;
  }
  return f;
}

namespace {

// The range of a load from `top` down to `bottom` (m), with the pressure it
// counts in the minimum earth pressure alone (kN/m2), moved to the whole
// wall back: that pressure keeps its sum over the range.
void moveToWholeWallBack(float& top, float& bottom, float& minimumOrdinate) {
  const float yTop = JointWorkArrays.runY[1];
  const float yHeel = JointWorkArrays.runY[std::clamp(RunIndices.runFirstFoundation, 1, kOutlineCopyCapacity)];
  const float before = top - bottom, after = yTop - yHeel;
  // The minimum ordinate keeps its sum over the range. A range of 0.5 m moved onto a 2 m wall back
  // turns 4 kN/m2 into 1 kN/m2, both giving 2 kN/m.
  minimumOrdinate = before > 0.0f && after > 0.0f ? minimumOrdinate * (before / after) : 0.0f;
  top = yTop;
  bottom = yHeel;
}

}  // namespace

void applyLoadShareFactors(const LoadShareFactors& f) {
  WedgeWorkRecord& w = WedgeWork;
  for (int j = 1; j <= lineLoads(); ++j) {
    // The move to the whole wall back comes first, so the pressure set here is still scaled by the
    // factors in the loops below.
    if (!(f.lineOverWallBack[j] > 0.0f)) continue;
    moveToWholeWallBack(w.lineLoadTop[j], w.lineLoadBottom[j], w.lineMinimumOrdinate[j]);
    w.lineLoadOrdinate[j] = f.lineOverWallBack[j];
    w.lineMinimumShare[j] = 0.0f;
  }
  for (int j = 1; j <= stripLoads(); ++j) {
    if (!(f.stripOverWallBack[j] > 0.0f)) continue;
    moveToWholeWallBack(w.stripLoadTop[j], w.stripLoadBottom[j], w.stripMinimumOrdinate[j]);
    w.stripTopOrdinate[j] = w.stripBottomOrdinate[j] = f.stripOverWallBack[j];
    w.stripMinimumShare[j] = 0.0f;
  }
  for (int j = 1; j <= lineLoads(); ++j) {
    w.lineLoadOrdinate[j] *= f.line[j] * f.lineThrust[j];
    w.lineMinimumOrdinate[j] *= f.line[j];
    // Dividing the share by the thrust factor keeps ordinate × share unchanged. With thrust factor
    // 2, ordinate 3 and share 0.5 become 6 and 0.25, still 1.5.
    w.lineMinimumShare[j] /= f.lineThrust[j];
  }
  for (int j = 1; j <= stripLoads(); ++j) {
    w.stripTopOrdinate[j] *= f.strip[j] * f.stripThrust[j];
    w.stripBottomOrdinate[j] *= f.strip[j] * f.stripThrust[j];
    w.stripMinimumOrdinate[j] *= f.strip[j];
    w.stripMinimumShare[j] /= f.stripThrust[j];
  }
}

// The pass writes the result set it runs for (ResultSets.currentSet) and
// no other: the copy holds that one set.
struct SecondPassStart {
  WedgeWorkRecord wedge;
  EarthPressureWorkRecord earthPressure;
  int set = 1;
  EarthPressureSetRecord results;
  StepSoilLoadsRecord stepSoil;
  WallForceSumsRecord sums;
  RunIndicesRecord indices;
  JointWorkArraysRecord joints;
  ResultSetsRecord resultSets;
  MessageLogRecord log;
  MessageValuesRecord values;
  ShownMessagesRecord shown;
  int programState = 0;
  int warningCount1 = 0, warningCount2 = 0;
};

// The deleter is defined here, where SecondPassStart is complete, so the header can hold a
// unique_ptr to the incomplete type.
void SecondPassStartDeleter::operator()(SecondPassStart* p) const { delete p; }

SecondPassStartPtr keepSecondPassStart(int warningCount1, int warningCount2) {
  SecondPassStartPtr k(new SecondPassStart);
  k->wedge = WedgeWork;
  k->earthPressure = EarthPressureWork;
  // The set index is clamped into range and stored with the copy, so the restore writes back to
  // that same set.
  k->set = std::clamp(ResultSets.currentSet, 1, kResultSetCount);
  k->results = EarthPressureResults.set[k->set];
  k->stepSoil = StepSoilLoads;
  k->sums = WallForceSums;
  k->indices = RunIndices;
  k->joints = JointWorkArrays;
  k->resultSets = ResultSets;
  k->log = MessageLog;
  k->values = MessageValues;
  k->shown = ShownMessages;
  k->programState = ProgramControl.programState;
  k->warningCount1 = warningCount1;
  k->warningCount2 = warningCount2;
  return k;
}

void restoreSecondPassStart(const SecondPassStart& k, int& warningCount1, int& warningCount2) {
  // Every kept record is written back whole, including WedgeWork's tally, ranges and ordinates.
  WedgeWork = k.wedge;
  EarthPressureWork = k.earthPressure;
  EarthPressureResults.set[k.set] = k.results;
  StepSoilLoads = k.stepSoil;
  WallForceSums = k.sums;
  RunIndices = k.indices;
  JointWorkArrays = k.joints;
  ResultSets = k.resultSets;
  MessageLog = k.log;
  MessageValues = k.values;
  ShownMessages = k.shown;
  ProgramControl.programState = k.programState;
  warningCount1 = k.warningCount1;
  warningCount2 = k.warningCount2;
}
