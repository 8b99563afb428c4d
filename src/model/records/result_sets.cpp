#include "model/records/result_sets.h"

#include <cstring>

#include "model/records/run_results.h"

ResultSetsRecord ResultSets;
RunResultsRecord RunResults;

void resetResultSets() {
  // The records are plain aggregates of ints and floats: all-zero bytes are
  // their start values. The joint points survive the clearing.
  const auto jointX = ResultSets.rowJointX;
  const auto jointY = ResultSets.rowJointY;
  const int jointCount = ResultSets.rowJointCount;
  std::memset(static_cast<void*>(&ResultSets), 0, sizeof ResultSets);
  ResultSets.rowJointX = jointX;
  ResultSets.rowJointY = jointY;
  ResultSets.rowJointCount = jointCount;
  std::memset(static_cast<void*>(&RunResults), 0, sizeof RunResults);
}
