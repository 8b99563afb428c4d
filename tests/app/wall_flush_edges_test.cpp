// An element that stands flush with an edge of the foundation: the element
// offset ("Abstand Elemente-Fundament", the centre of the panel or of the
// first row from the foundation's earth-side edge) half the element's width
// (flush on the earth side) or the foundation's width less that (flush on
// the air side). The program builds the wall's outline itself; the user
// types no outline point. A noise barrier whose panel stood flush on the
// earth side was refused with error 5518 ("the last outline point is the
// first one"): the panel's earth-side bottom corner, the outline's last
// point, was the foundation's earth-side top corner, its first.
//
// Through "lomavera <task>-c", on the sample wall made each wall kind of the
// table (its ground line moved with the wall top where the offset moves it),
// for each edge: the task computes (status 0 or 3, no error), and its results equal
// those of the same wall with the offset a hundredth of a millimetre larger
// and smaller, within the stated tolerance: a hundredth of a millimetre
// moves the wall's weight by that much, so every value of the results line
// may differ by the rounding of its last printed digit and 0.2 per cent at
// most. Both neighbours compute alike (the same status).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/example_task.h"
#include "app/program_run.h"
#include "app/results_line.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// The element offset's step to the neighbours (cm): a hundredth of a
// millimetre.
constexpr float kNeighbourStep = 0.001f;
// Relative part of the tolerance between neighbours.
constexpr double kRelativeTolerance = 0.002;

enum class FlushEdge { earth, air };

struct FlushCase {
  const char* name;
  std::function<void()> makeWall;  // on the sample task as read
  bool panel;                      // a noise barrier's panel: the catalogue element's width
  FlushEdge edge;
};

void flushNoiseBarrier(int face) {
  WallModel.inclinationFace = face;
  fixture::makeNoiseBarrier();
  // Level ground through the outline's first point gives the automatic
  // search no slope: a grid of centres above it.
  const float x = GroundPoints.outlineX[1], y = GroundPoints.outlineY[1];
  CalcOptions.slopeCheckOn = kYes;
  fixture::setCentreGrid(6, x - 3.0f, y + 1.0f, x + 3.0f, y + 6.0f);
}

void flushRowWall(int type, int face) {
  WallModel.wallType = type;
  WallModel.inclinationFace = face;
  WallModel.doubleElementRows = 0;
}

// The ground line (its table and boundary 0) passes through the wall's top
// on the earth side, the outline's first point: its point at (x, y), where
// the top stood before the offset moved it, goes to the top's new place.
void moveGroundPointToWallTop(float x, float y) {
  SoilLayersRecord& s = SoilLayers;
  const float nx = GroundPoints.outlineX[1], ny = GroundPoints.outlineY[1];
  for (int k = 1; k <= s.groundLinePointCount; ++k)
    if (std::fabs(s.groundLineX[k] - x) < 0.005f && std::fabs(s.groundLineY[k] - y) < 0.005f)
      s.groundLineX[k] = nx, s.groundLineY[k] = ny;
  for (int k = 1; k <= s.boundaryPointCount[0]; ++k)
    if (std::fabs(s.boundaryX(0, k) - x) < 0.005f && std::fabs(s.boundaryY(0, k) - y) < 0.005f)
      s.boundaryX(0, k) = nx, s.boundaryY(0, k) = ny;
}

// Width (cm) of the element that may stand flush: the panel, or the first
// row.
float flushWidth(bool panel) {
  if (panel) return ElementCatalogue.elementWidth[WallModel.selectedElement];
  return WallElements.elementRows(1, kRowWidth);
}

float flushOffset(const FlushCase& c) {
  const float b = flushWidth(c.panel);
  return c.edge == FlushEdge::earth ? b / 2.0f : WallElements.foundationWidth - b / 2.0f;
}

struct FlushRun {
  programrun::ProgramRun run;
  std::string line;
};

FlushRun calculateWithOffset(const fs::path& folder, const FlushCase& c, float offsetDelta, const std::string& name) {
  FlushRun o;
  const std::string task = exampletask::changedExample(folder, "beispiel", name + ".lmv", [&] {
    c.makeWall();
    buildWallOutline();
    const float x = GroundPoints.outlineX[1], y = GroundPoints.outlineY[1];
    WallElements.elementOffset = flushOffset(c) + offsetDelta;
    buildWallOutline();
    moveGroundPointToWallTop(x, y);
  });
  o.run = programrun::calculate(task, folder);
  const fs::path results = folder / "lmvaerge.dat";
  o.line = testenv::readFile(results.string());
  fs::remove(results);
  return o;
}

// Decimal places of a printed number ("0.534" 3, "65" 0).
int printedDecimals(const std::string& s) {
  const size_t dot = s.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(s.size() - dot - 1);
}

bool printedNumber(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

// The results lines of the flush wall and a neighbour, field by field.
void expectLinesNear(const std::string& flush, const std::string& neighbour, const std::string& which) {
  for (int f = 1; f <= 11; ++f) {
    const std::string a = resultsline::field(flush, f), b = resultsline::field(neighbour, f);
    double x = 0.0, y = 0.0;
    if (!printedNumber(a, x) || !printedNumber(b, y)) {
      EXPECT_EQ(a, b) << which << ", field " << f;
      continue;
    }
    const double unit = std::pow(10.0, -std::max(printedDecimals(a), printedDecimals(b)));
    const double tolerance = 1.5 * unit + kRelativeTolerance * std::max(std::fabs(x), std::fabs(y));
    EXPECT_NEAR(x, y, tolerance) << which << ", field " << f << "\n" << flush << "\n" << neighbour;
  }
}

bool mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<FlushCase> flushCases() {
  return {
      {"noise barrier, panel flush on the earth side", [] { flushNoiseBarrier(kInclinationBack); }, true,
       FlushEdge::earth},
      {"noise barrier, panel flush on the air side", [] { flushNoiseBarrier(kInclinationBack); }, true, FlushEdge::air},
      {"noise barrier of rows, front face, earth side", [] { flushNoiseBarrier(kInclinationFront); }, false,
       FlushEdge::earth},
      {"noise barrier of rows, front face, air side", [] { flushNoiseBarrier(kInclinationFront); }, false,
       FlushEdge::air},
      {"retaining wall, back face, earth side", [] { flushRowWall(kWallTypeRetaining, kInclinationBack); }, false,
       FlushEdge::earth},
      {"retaining wall, back face, air side", [] { flushRowWall(kWallTypeRetaining, kInclinationBack); }, false,
       FlushEdge::air},
      {"retaining wall, front face, earth side", [] { flushRowWall(kWallTypeRetaining, kInclinationFront); }, false,
       FlushEdge::earth},
      {"retaining wall, front face, air side", [] { flushRowWall(kWallTypeRetaining, kInclinationFront); }, false,
       FlushEdge::air},
      {"Lomavera wall, back face, earth side", [] { flushRowWall(kWallTypeLomavera, kInclinationBack); }, false,
       FlushEdge::earth},
      {"Lomavera wall, back face, air side", [] { flushRowWall(kWallTypeLomavera, kInclinationBack); }, false,
       FlushEdge::air},
      {"Lomavera wall, front face, earth side", [] { flushRowWall(kWallTypeLomavera, kInclinationFront); }, false,
       FlushEdge::earth},
      {"Lomavera wall, front face, air side", [] { flushRowWall(kWallTypeLomavera, kInclinationFront); }, false,
       FlushEdge::air},
  };
}

// The flush wall of case `c` and its two neighbours, in `folder`.
void checkFlushCase(const fs::path& folder, const FlushCase& c) {
  const FlushRun flush = calculateWithOffset(folder, c, 0.0f, "buendig");
  ASSERT_TRUE(flush.run.finished);
  EXPECT_TRUE(flush.run.exitCode == 0 || flush.run.exitCode == 3) << flush.run.out << flush.run.err;
  EXPECT_FALSE(mentions(flush.run.out, "Fehler ")) << flush.run.out;
  EXPECT_FALSE(mentions(flush.run.out, "5518")) << flush.run.out;
  ASSERT_GE(flush.line.size(), 110u) << flush.run.out << flush.run.err;
  for (const float delta : {kNeighbourStep, -kNeighbourStep}) {
    const std::string which = delta > 0.0f ? "offset + 0.001 cm" : "offset - 0.001 cm";
    const FlushRun near = calculateWithOffset(folder, c, delta, "nachbar");
    ASSERT_TRUE(near.run.finished);
    EXPECT_EQ(near.run.exitCode, flush.run.exitCode) << which << "\n" << near.run.out << near.run.err;
    expectLinesNear(flush.line, near.line, which);
  }
}

}  // namespace

TEST(FlushElementEdges, ComputeAndMatchTheirNeighbours) {
  const fs::path folder = programrun::freshFolder("buendig");
  fs::create_directories(folder / "daten");
  for (const FlushCase& c : flushCases()) {
    SCOPED_TRACE(c.name);
    checkFlushCase(folder, c);
  }
  fs::remove_all(folder);
}
