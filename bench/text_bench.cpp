// The trimmed length is the most called routine of the program.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "kit/base/fixed_text.h"

static void BM_TrimmedLength512(benchmark::State& state) {
  FixedText<512> path;
  path = "/home/ingenieur/Aufgaben/Stuetzmauer Nord/wand.lmv";
  for (auto _ : state) benchmark::DoNotOptimize(path.trimmedLength());
}
BENCHMARK(BM_TrimmedLength512);
