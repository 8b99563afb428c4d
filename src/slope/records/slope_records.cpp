// The global records of the slope check.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "slope/records/slip_circle_scratch.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/records/tension_input.h"

SlipCircleScratchRecord SlipCircleScratch;
SlipCircleWorkRecord SlipCircleWork;
SlopeSituationResultsRecord SlopeSituationResults;
TensionInputRecord TensionInput;

void resetSlipCircleResults() {
  SlipCircleWorkRecord& w = SlipCircleWork;
  w.waterUnitWeight = 10.0f;
  // Only the slices a circle since the last reset could write hold values
  // (sliceRowsInUse; the current count too, which the slices' writers keep
  // to until the next grid), not all 150 of eleven arrays for every circle.
  const int slices = std::clamp(std::max(w.sliceRowsInUse, w.sliceCount), 0, kSliceCapacity);
  // A float 0 is all zero bytes: memset stores them a vector at a time,
  // where the loop of std::fill stored one float per instruction.
  const std::size_t bytes = sizeof(float) * static_cast<std::size_t>(slices);
  auto clearSlices = [bytes](float* first) { std::memset(first, 0, bytes); };
  clearSlices(w.sliceWeight.data());
  clearSlices(w.sliceFreeWaterWeight.data());
  clearSlices(w.sliceBaseWaterForce.data());
  clearSlices(w.sliceCohesion.data());
  clearSlices(w.sliceFrictionAngle.data());
  clearSlices(w.sliceReserved.data());
  clearSlices(w.sliceSurcharge.data());
  clearSlices(w.sliceSurchargeMoment.data());
  clearSlices(w.sliceHorizontalLoad.data());
  clearSlices(w.sliceHorizontalMoment.data());
  clearSlices(w.sliceWaterLevel.v);  // line 1: the first kSliceCapacity values
  w.sliceRowsInUse = std::clamp(w.sliceCount, 0, kSliceCapacity);
  // Only the rows and the actions a load distribution wrote can hold values
  // (every write marks its action): a circle without loads clears nothing.
  // The marks are looked at in blocks of 16 whose OR the compiler takes a
  // vector at a time: a block without a mark (most of them; every block on
  // a circle without loads) costs a few instructions instead of 16 tests.
  // Looking at each of the 130 marks of every circle cost some 10 M
  // instructions of a batch run of the layered example.
  const int rows = w.actionRowsInUse < kSliceCapacity ? w.actionRowsInUse : kSliceCapacity;
  const int* written = w.actionWritten.data();
  constexpr int kBlock = 16;
  for (int first = 0; first < kActionCapacity; first += kBlock) {
    int any = 0;
    if (first + kBlock <= kActionCapacity) {
      for (int k = 0; k < kBlock; ++k) any |= written[first + k];
    } else {
      for (int k = first; k < kActionCapacity; ++k) any |= written[k];
    }
    if (any == 0) continue;
    const int end = first + kBlock < kActionCapacity ? first + kBlock : kActionCapacity;
    for (int k = first; k < end; ++k) {
      if (written[k] == 0) continue;
      const int a = k + 1;
      for (int j = 1; j <= rows; ++j) {
        w.actionSliceLoad(j, a) = 0.0f;
        w.actionSliceHorizontal(j, a) = 0.0f;
      }
    }
  }
  w.actionRowsInUse = 0;
  w.actionWritten.fill(0);
  w.unfavourableAction.fill(0);
  w.circleNotConverged = 0;
}
