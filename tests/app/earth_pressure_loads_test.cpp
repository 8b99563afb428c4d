// The earth pressure through "lomavera <task>-c" where the soil beside the
// wall is parted into thin layers of one soil: the layers of a soil are
// passed as one, so the earth pressure is that of the one soil.
// Slope stability and settlement are switched off: they do not act on the
// earth pressure, and they are the runs' longest part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/example_task.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

using exampletask::readExample;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;
using reporttext::tokens;

using reporttext::number;

// What a run left: exit status, standard output, the report's lines.
struct Outcome {
  std::string name;
  int exitCode = -1;
  std::string out;
  Lines report;
};

Outcome calculateEarthPressureLoads(const fs::path& folder, const std::string& name) {
  Outcome r;
  r.name = name;
  const std::string path = (folder / (name + ".lmv")).string();
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  EXPECT_TRUE(writeTaskFile()) << path;
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, 240000);
  EXPECT_TRUE(p.finished) << name;
  r.exitCode = p.finished ? p.exitCode : -1;
  r.out = p.out + p.err;
  r.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  fs::remove(folder / "lmvaerge.dat");
  return r;
}

// H and V of every "# Resultierende des Erddrucks" of the report, in the
// order they stand (each chapter of a check, each result set).
std::vector<std::pair<double, double>> earthPressureResultants(const Outcome& r) {
  std::vector<std::pair<double, double>> out;
  std::string section;
  for (const std::string& l : r.report) {
    if (startsWith(l, "# ")) section = l;
    if (section != "# Resultierende des Erddrucks" || !startsWith(l, "Kraft H, V (kN/m)")) continue;
    const Lines t = tokens(l.substr(std::string("Kraft H, V (kN/m)").size()));
    if (t.size() >= 2) out.push_back({number(t[0]), number(t[1])});
  }
  return out;
}

void leaveOutSlopeAndSettlement() {
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
}

// One unit of the printed figures' last digit, twice: two printed values of
// the same force may differ by it.
constexpr double kPrinted = 0.01;

// The rows of the summary's table of result sets (set, situation, variant,
// H, V, x, y and the base pressures).
Lines setRows(const Outcome& r) {
  Lines rows;
  for (const std::string& l : reporttext::splitLines(r.out)) {
    std::istringstream in(l);
    int set = 0, situation = 0;
    if (in >> set >> situation && set >= 1 && set <= 6) rows.push_back(l);
  }
  return rows;
}

// beispiel's sand parted into 20 layers of itself beside the wall (level
// boundaries from 11.9 m down to 10.1 m, 0.1 m apart, the last at 0): layers
// of one soil are passed as one, so the earth pressure is that of the one
// soil within the steps that end at the boundaries (1 %; H 11.56 against
// 11.50 kN/m on the whole wall) (the case of bench/wall_check_bench's
// BM_WallCheckThinLayers, whose earth pressure took 62.7 million
// instructions where the one soil takes some 3).
TEST(ThinLayers, OfOneSoilBesideTheWallGiveTheResultsOfTheSoil) {
  const fs::path folder = programrun::freshFolder("duenne-schichten");
  readExample("beispiel");
  leaveOutSlopeAndSettlement();
  const Outcome one = calculateEarthPressureLoads(folder, "eine");
  readExample("beispiel");
  leaveOutSlopeAndSettlement();
  SoilLayersRecord& s = SoilLayers;
  ASSERT_EQ(s.layerCount, 1);
  const int n = s.boundaryPointCount[1];
  const float first = s.boundaryX(1, 1), last = s.boundaryX(1, n);
  for (int L = 1; L <= 20; ++L) {
    s.boundaryPointCount[L] = 2;
    s.boundaryX(L, 1) = first;
    s.boundaryX(L, 2) = last;
    s.boundaryY(L, 1) = s.boundaryY(L, 2) = L < 20 ? 12.0f - 0.1f * static_cast<float>(L) : 0.0f;
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(L, c) = s.parameters(1, c);
    s.layerName[L] = s.layerName[1];
  }
  s.layerCount = 20;
  const Outcome thin = calculateEarthPressureLoads(folder, "duenn");
  ASSERT_EQ(one.exitCode, 0) << one.out;
  ASSERT_EQ(thin.exitCode, 0) << thin.out;
  const auto a = earthPressureResultants(one), b = earthPressureResultants(thin);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(b[i].first, a[i].first, 0.01 * a[i].first + kPrinted) << "H of resultant " << i + 1;
    EXPECT_NEAR(b[i].second, a[i].second, 0.02 * a[i].second + kPrinted) << "V of resultant " << i + 1;
  }
  EXPECT_EQ(setRows(thin).size(), 6u);
}

}  // namespace
