#include "slope/slope_frame.h"

#include <iterator>

#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_results.h"
#include "slope/records/slope_situation_results.h"

// The field tables of the records (slope/records/record_fields.cpp).
extern const FieldLayout kLayoutOfSlopeResultsRecord;
extern const FieldLayout kLayoutOfSlopeSituationResultsRecord;
extern const FieldLayout kLayoutOfSlipCircleWorkRecord;

namespace {

// Coordinates of SlipCircleWork the phase's frame leaves in the frame: work
// tables each search or circle evaluation writes before it reads them, and
// nothing after the phase reads (the search trail, which the view draws in
// the frame as each walk ends and each walk empties before use; the
// centres of the search's memo and the earlier pass's least circle; the
// levels of the end wedges' forces; the boundary and water levels at the
// slices).
int listSlopeRunsKeptInFrame(CoordinateRun* runs, int capacity) {
    const CoordinateRun kept[] = {
      {W.searchTrailX.data(), decltype(W.searchTrailX)::count, kAxisX, nullptr, 1, false},
      {W.searchTrailY.data(), decltype(W.searchTrailY)::count, kAxisY, nullptr, 1, false},
      {W.searchMemoX.data(), decltype(W.searchMemoX)::count, kAxisX, nullptr, 1, false},
      {W.searchMemoY.data(), decltype(W.searchMemoY)::count, kAxisY, nullptr, 1, false},
      {&W.searchOtherCaseX, 1, kAxisX, nullptr, 1, false},
      {&W.searchOtherCaseY, 1, kAxisY, nullptr, 1, false},
      {&W.endWedgeForces[kLeftWedgeLevel], 1, kAxisY, nullptr, 1, false},
      {&W.endWedgeForces[kRightWedgeLevel], 1, kAxisY, nullptr, 1, false},
      {W.sliceLayerHeight.v, decltype(W.sliceLayerHeight)::n1 * decltype(W.sliceLayerHeight)::n2, kAxisY, nullptr, 1,
       false},
      {W.sliceWaterLevel.v, decltype(W.sliceWaterLevel)::n1 * decltype(W.sliceWaterLevel)::n2, kAxisY, nullptr, 1,
       false},
  };
  const int n = static_cast<int>(std::size(kept));
  for (int k = 0; k < n && k < capacity; ++k) runs[k] = kept[k];
  return n;
}

const FrameRecord kSlopeRecords[] = {
    {"SlopeResults", &SlopeResults, &kLayoutOfSlopeResultsRecord},
    {"SlopeSituationResults", &SlopeSituationResults, &kLayoutOfSlopeSituationResultsRecord},
    {"SlipCircleWork", &SlipCircleWork, &kLayoutOfSlipCircleWorkRecord},
};

const FramePhase kSlopePhase{"slope", kSlopeRecords, static_cast<int>(std::size(kSlopeRecords)), &listSlopeFrameRuns,
                             &listSlopeRunsKeptInFrame};

}  // namespace

const FramePhase& slopeFramePhase() { return kSlopePhase; }
