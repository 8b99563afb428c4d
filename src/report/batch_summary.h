// What a batch run ("-c", "-C") prints on standard output besides its report
// and its results line: the task, the joint resultants of the six result
// sets, the governing bearing result, sliding in the base, the slope and
// settlement results, sliding and overturning of the joint on the foundation
// and of the joint between element rows 1 and 2, and the recorded warnings
// and errors, for a person who watches a series of runs. A check that is
// switched off has no line; "-" stands where the calculation gives no value.
#pragma once

#include <cstdio>

// The summary of the last run into `out` (UTF-8). The results only after a
// complete run (CalculationRun.endState), the messages always. Reads
// TaskPaths, RunResults, BearingCases, ElementJointChecks, SlopeResults,
// SettlementResults, CalcOptions, CalcParameters, MessageLog and
// MessageValues.
void printBatchSummary(std::FILE* out);
