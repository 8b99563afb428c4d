// The global records of the slope check.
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
  w.sliceWeight.fill(0.0f);
  w.sliceFreeWaterWeight.fill(0.0f);
  w.sliceBaseWaterForce.fill(0.0f);
  w.sliceCohesion.fill(0.0f);
  w.sliceFrictionAngle.fill(0.0f);
  w.sliceReserved.fill(0.0f);
  w.sliceSurcharge.fill(0.0f);
  w.sliceSurchargeMoment.fill(0.0f);
  w.sliceHorizontalLoad.fill(0.0f);
  w.sliceHorizontalMoment.fill(0.0f);
  w.sliceWaterLevel.fillRows(1, 1, 0.0f);
  // Only the rows and the actions a load distribution wrote can hold values
  // (every write marks its action): a circle without loads clears nothing.
  // The marks are looked at in blocks of 16 whose OR the compiler takes a
  // vector at a time: a block without a mark (most of them; every block on
  // a circle without loads) costs a few instructions instead of 16 tests.
  // Looking at each of the 130 marks of every circle was most of the
  // reset's cost (some 10 M instructions of a batch run of the layered
  // example).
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
