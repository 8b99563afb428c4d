// One soil split into layers is the same problem as the unsplit soil. The
// layered example through the program's batch path ("lomavera <task>-c"),
// once as it is and once with its top layer (a sand from the ground line
// down to about 7.5 m) split into 3 and into 19 layers of that sand, the new
// boundaries at equal fractions between the ground line and the layer's
// bottom. Such boundaries follow the slope of the ground in front of the wall
// (up to 58 degrees) and cross the heel of the foundation; the failure planes
// of the earth pressure and the cut lines of the soil on the heel used to
// take their angles from them, which moved the horizontal force of result
// set 1 from 11.41 to 13.35 kN/m (17 %). What remains is the finer
// discretisation of the wall back where the new boundaries cross it (a step
// ends at every crossing, the soil on the heel is weighed in two parts):
// horizontal forces agree to 2 % (2.5 % in the joints above the foundation,
// which take the loads as the whole wall spreads them), vertical forces to
// 1 %, the bearing utilisation to 4 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Height of boundary b of `s` at x (linear between its points).
float heightAt(const SoilLayersRecord& s, int b, float x) {
  for (int k = 2; k <= s.boundaryPointCount[b]; ++k)
    if (x <= s.boundaryX(b, k)) {
      const float x0 = s.boundaryX(b, k - 1), x1 = s.boundaryX(b, k);
      return s.boundaryY(b, k - 1) + (s.boundaryY(b, k) - s.boundaryY(b, k - 1)) * (x - x0) / (x1 - x0);
    }
  return s.boundaryY(b, s.boundaryPointCount[b]);
}

// Splits layer 1 into n layers of its soil: boundary j at the fraction j/n
// from the ground line down to the layer's bottom, at the points of both.
void splitTopLayer(int n) {
  const SoilLayersRecord old = SoilLayers;
  SoilLayersRecord& s = SoilLayers;
  std::vector<float> xs;
  for (int b : {0, 1})
    for (int k = 1; k <= old.boundaryPointCount[b]; ++k) xs.push_back(old.boundaryX(b, k));
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  for (int b = old.layerCount; b >= 1; --b) {
    const int to = b + n - 1;
    s.boundaryPointCount[to] = old.boundaryPointCount[b];
    for (int k = 1; k <= old.boundaryPointCount[b]; ++k) {
      s.boundaryX(to, k) = old.boundaryX(b, k);
      s.boundaryY(to, k) = old.boundaryY(b, k);
    }
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(to, c) = old.parameters(b, c);
    s.layerName[to] = old.layerName[b];
  }
  for (int j = 1; j < n; ++j) {
    s.boundaryPointCount[j] = static_cast<int>(xs.size());
    for (size_t k = 0; k < xs.size(); ++k) {
      const float top = heightAt(old, 0, xs[k]), bottom = heightAt(old, 1, xs[k]);
      s.boundaryX(j, static_cast<int>(k) + 1) = xs[k];
      s.boundaryY(j, static_cast<int>(k) + 1) = top - (top - bottom) * static_cast<float>(j) / static_cast<float>(n);
    }
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(j, c) = old.parameters(1, c);
    s.layerName[j] = old.layerName[1];
  }
  s.layerCount = old.layerCount + n - 1;
}

struct RunResult {
  float H[7] = {}, V[7] = {};
  float bearing = 0.0f;
};

// The example with its top layer split into n layers (1: as it is),
// calculated in batch; H and V of the six result sets and the bearing
// utilisation from the summary the run prints.
RunResult calculateSplit(int n) {
  RunResult result;
  const fs::path folder = programrun::freshFolder("schichten" + std::to_string(n));
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/schichten-grundwasser-lasten.lmv");
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(SoilLayers.layerCount, 2);
  if (n > 1) splitTopLayer(n);
  const std::string task = (folder / "geteilt.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    int set = 0, situation = 0, variant = 0;
    float h = 0.0f, v = 0.0f;
    if (fields >> set >> situation >> variant >> h >> v && set >= 1 && set <= 6) {
      result.H[set] = h;
      result.V[set] = v;
    }
    const std::string bearing = "Ausnutzung ";
    if (line.rfind("Grundbruch", 0) == 0 && line.find(bearing) != std::string::npos)
      result.bearing = std::stof(line.substr(line.find(bearing) + bearing.size()));
  }
  return result;
}

}  // namespace

TEST(LayerSplit, OneSoilInThreeOrNineteenLayersGivesTheUnsplitForces) {
  const RunResult unsplit = calculateSplit(1);
  // The example's own figures (the results line golden pins them too).
  EXPECT_NEAR(unsplit.H[1], 12.41f, 0.005f);
  EXPECT_NEAR(unsplit.V[1], 111.19f, 0.005f);
  for (const int n : {3, 19}) {
    SCOPED_TRACE(n);
    const RunResult split = calculateSplit(n);
    for (int set = 1; set <= 6; ++set) {
      SCOPED_TRACE(set);
      // The joints above the foundation (sets 3 to 6) take the loads as the
      // whole wall spreads them: a load's range ends where a wedge from near
      // the heel passes it, and 19 boundaries crossing the heel move that
      // end a little (set 5: 9.21 -> 9.42 kN/m, 2.3 %).
      const float share = set >= 3 ? 0.025f : 0.02f;
      EXPECT_NEAR(split.H[set], unsplit.H[set], share * unsplit.H[set] + 0.01f);
      EXPECT_NEAR(split.V[set], unsplit.V[set], 0.01f * unsplit.V[set]);
    }
    EXPECT_NEAR(split.bearing, unsplit.bearing, 0.04f * unsplit.bearing);
  }
}
