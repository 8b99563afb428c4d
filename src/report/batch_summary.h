// What a batch run ("-c", "-C") prints on standard output besides its report
// and its results line: the task, the joint resultants of the six result
// sets, the governing bearing, slope and settlement results and the recorded
// warnings and errors, for a person who watches a series of runs.
#pragma once

#include <cstdio>

// The summary of the last run into `out` (UTF-8). The results only after a
// complete run (CalculationRun.endState), the messages always. Reads
// TaskPaths, RunResults, BearingCases, SlopeResults, SettlementResults,
// CalcOptions, CalcParameters, MessageLog and MessageValues.
void printBatchSummary(std::FILE* out);
