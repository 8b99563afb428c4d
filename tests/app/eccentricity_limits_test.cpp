// test-timeout: 300
// The eccentricity in the base through "lomavera <task>-c": each case is
// measured against its own kern limit (DIN 1054 / EN 1997-1: the permanent
// loads alone within the first kern width, b/6, no gaping joint; all
// characteristic loads within the second, b/3), on either side of the base.
// The summary, the results line and the report name the same deciding case,
// and a case outside its limit is marked failed wherever it is printed: the
// report colours its line, the summary says "Nachweis nicht erfüllt" (the
// words of warning 21) after the case's kern class.
//
// The summary once printed the eccentricity of the case without the
// variable loads with its note and nothing else: the layered example's
// -0.322 m lies outside b/6 (the report marks it failed under "Ohne
// veränderliche Lasten:"), and the summary gave no sign of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "app/results_line.h"
#include "kit/base/cp1252.h"
#include "model/records/output_options.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;

// An eccentricity line of the report ("e (m) -0,322  innerhalb ..."):
// its value, class text and whether it stands in the failure colour.
struct EccentricityLine {
  double e = NAN;
  std::string kern;
  bool marked = false;
};

struct EccentricityLimitsOutcome {
  int status = -1;
  std::string out, line;
  std::string kippen;            // the summary's line "Kippen Sohle: ..."
  std::vector<EccentricityLine> lines;  // the report's "e (m)" lines, in order
  Lines report;                  // the report's text lines
};

double numberEccentricityLimits(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  return !t.empty() && end && *end == '\0' ? v : NAN;
}

// The "e (m)" lines of the RTF report: the text of a line from the label to
// the end of its group, "\'hh" a byte of Windows-1252; a failed line is a
// group in colour 6 that begins with the label.
std::vector<EccentricityLine> eccentricityLines(const std::string& rtf) {
  std::vector<EccentricityLine> found;
  for (const std::string& raw : reporttext::splitLines(rtf)) {
    const size_t at = raw.find("e (m) ");
    if (at == std::string::npos || (at > 0 && raw[at - 1] != ' ')) continue;
    std::string text;
    for (size_t i = at + 6; i < raw.size() && raw[i] != '}'; ++i) {
      if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == '\'') {
        text += static_cast<char>(std::strtol(raw.substr(i + 2, 2).c_str(), nullptr, 16));
        i += 3;
      } else {
        text += raw[i];
      }
    }
    text = cp1252::toUtf8(text);
    const Lines t = reporttext::tokens(text);
    if (t.empty()) continue;
    EccentricityLine l;
    l.marked = at >= 5 && raw.compare(at - 5, 5, "\\cf6 ") == 0;
    l.e = numberEccentricityLimits(t.front());
    const size_t kern = text.find_first_not_of(' ', text.find(t.front()) + t.front().size());
    if (kern != std::string::npos) l.kern = text.substr(kern);
    while (!l.kern.empty() && l.kern.back() == ' ') l.kern.pop_back();
    found.push_back(l);
  }
  return found;
}

EccentricityLimitsOutcome calculateEccentricityLimits(const fs::path& folder, const std::string& name) {
  fs::remove(folder / "lmvaerge.dat");
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, 240000);
  EccentricityLimitsOutcome r;
  r.status = p.exitCode;
  r.out = p.out;
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  for (const std::string& l : reporttext::splitLines(p.out))
    if (startsWith(l, "Kippen Sohle:")) r.kippen = l;
  const std::string rtf = testenv::readFile((folder / (name + ".rtf")).string());
  r.lines = eccentricityLines(rtf);
  r.report = reporttext::lines(rtf);
  return r;
}

// The sample task (bearing method 4, base 1.0 m wide) with loads on the top
// of the wall: a permanent one of `permanentH` kN/m and a variable one of
// `variableH` kN/m (negative towards the earth side), written as
// `folder`/`name`.lmv; with `summaryChapter` the report has its chapter
// "Zusammenfassung Ergebnisse".
void sampleWithTopLoads(const fs::path& folder, const std::string& name, float permanentH, float variableH,
                        bool summaryChapter) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.wallLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  LoadTables.wallLoadCount = 0;
  const float H[2] = {permanentH, variableH};
  for (int i = 0; i < 2; ++i) {
    if (H[i] == 0.0f) continue;
    const int k = ++LoadTables.wallLoadCount;
    LoadTables.wallLoadX[k] = 9.8f;
    LoadTables.wallLoadY[k] = 11.9f;
    LoadTables.wallLoadForce(k, kLoadH) = H[i];
    LoadTables.wallLoadForce(k, kLoadV) = 0.0f;
    LoadTables.wallLoadFlag[k] = i == 0 ? kPermanentLoad : kVariableLoad;
  }
  if (summaryChapter) OutputOptions.reportSwitch[kSwitchResultsSummary] = kPrint;
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  ASSERT_TRUE(writeTaskFile());
}

constexpr char kFailedWords[] = "Nachweis nicht erfüllt";
constexpr char kWithoutNote[] = "(ohne veränderliche Lasten)";

// What the summary's line, the results line and the report's two lines of
// the bearing section (with, then without the variable loads) must say of
// a run: the deciding case's value in field 4 and in the summary, its note,
// its kern class, and the failure words exactly where the report marks the
// deciding case's line.
void expectAgreement(const EccentricityLimitsOutcome& r, bool withoutDecides, bool fails) {
  ASSERT_GE(r.lines.size(), 2u) << r.out;
  const EccentricityLine& with = r.lines[0];
  const EccentricityLine& without = r.lines[1];
  const EccentricityLine& deciding = withoutDecides ? without : with;
  EXPECT_NEAR(numberEccentricityLimits(resultsline::field(r.line, 4)), deciding.e, 0.0005) << r.line;
  const std::string value = r.kippen.substr(std::string("Kippen Sohle: Exzentrizität ").size());
  EXPECT_NEAR(numberEccentricityLimits(reporttext::tokens(value).front()), deciding.e, 0.0005) << r.kippen;
  EXPECT_EQ(r.kippen.find(kWithoutNote) != std::string::npos, withoutDecides) << r.kippen;
  EXPECT_NE(r.kippen.find(", " + deciding.kern), std::string::npos) << r.kippen;
  EXPECT_EQ(deciding.marked, fails);
  EXPECT_EQ(r.kippen.find(kFailedWords) != std::string::npos, fails) << r.kippen;
  if (fails) {
    EXPECT_NE(r.out.find("Warnung 21 "), std::string::npos) << r.out;
  }
}

// The layered example: with all loads -0.273 m, within the second kern
// width (its limit); without the variable loads -0.322 m, outside the first
// (its limit): that case decides and fails, in the report and the summary.
TEST(EccentricityLimits, TheLayeredExampleFailsWithoutTheVariableLoadsEverywhere) {
  const fs::path folder = programrun::freshFolder("kernweite-schichten");
  fs::copy_file(testenv::sourceDir() + "examples/schichten-grundwasser-lasten.lmv",
                folder / "schichten-grundwasser-lasten.lmv");
  const EccentricityLimitsOutcome r = calculateEccentricityLimits(folder, "schichten-grundwasser-lasten");
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_GE(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].kern, "innerhalb der zweiten Kernweite (b/3), erdseitig");
  EXPECT_FALSE(r.lines[0].marked);
  EXPECT_EQ(r.lines[1].kern, "innerhalb der zweiten Kernweite (b/3), erdseitig");
  expectAgreement(r, true, true);
}

// The sample wall with a permanent load on its top pulling towards the
// earth side and a variable one of the same size pushing back: with both
// the resultant stays within the first kern width, without the variable
// one it lies beyond it on the earth side, a gaping joint under the
// permanent loads. Only that case is outside its limit: it decides and
// fails. With the variable load alone both cases stay within b/6: nothing
// fails, and the summary names the class only.
TEST(EccentricityLimits, OnlyThePermanentCaseOutsideTheFirstKernWidthFails) {
  struct Case {
    float permanentH, variableH;
    bool withoutDecides, fails;
  };
  const Case cases[] = {{-4.5f, 4.5f, true, true}, {0.0f, 2.0f, false, false}};
  const fs::path folder = programrun::freshFolder("kernweite-wandlast");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "H " << c.permanentH << " ständig, " << c.variableH << " veränderlich");
    sampleWithTopLoads(folder, "wandlast", c.permanentH, c.variableH, false);
    const EccentricityLimitsOutcome r = calculateEccentricityLimits(folder, "wandlast");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_GE(r.lines.size(), 2u) << r.out;
    EXPECT_EQ(r.lines[0].kern.rfind("innerhalb der ersten Kernweite (b/6)", 0), 0u) << r.lines[0].kern;
    EXPECT_FALSE(r.lines[0].marked);
    if (c.fails) {
      EXPECT_EQ(r.lines[1].kern.rfind("innerhalb der zweiten Kernweite (b/3)", 0), 0u) << r.lines[1].kern;
    }
    expectAgreement(r, c.withoutDecides, c.fails);
  }
}

// The report's chapter "Zusammenfassung Ergebnisse" of that wall shows the
// same case as the summary, marked failed, with the line "(ohne
// veränderliche Lasten)" under it.
TEST(EccentricityLimits, TheReportsSummaryChapterMarksTheSameCase) {
  const fs::path folder = programrun::freshFolder("kernweite-zusammenfassung");
  sampleWithTopLoads(folder, "wandlast", -4.5f, 4.5f, true);
  const EccentricityLimitsOutcome r = calculateEccentricityLimits(folder, "wandlast");
  ASSERT_EQ(r.status, 0) << r.out;
  // The bearing section's two lines and the chapter's one, of the same
  // value as the case without the variable load, marked as that one.
  ASSERT_EQ(r.lines.size(), 3u) << r.out;
  int same = 0;
  for (const EccentricityLine& l : r.lines) {
    if (std::fabs(l.e - r.lines[0].e) > 0.0005 && std::fabs(l.e - r.lines[1].e) > 0.0005) ADD_FAILURE() << l.e;
    if (l.marked) {
      ++same;
      EXPECT_EQ(l.kern.rfind("innerhalb der zweiten Kernweite (b/3)", 0), 0u) << l.kern;
    }
  }
  EXPECT_EQ(same, 2);
  EXPECT_NE(r.kippen.find(kFailedWords), std::string::npos) << r.kippen;
  const auto at = std::find_if(r.report.begin(), r.report.end(),
                               [&](const std::string& l) { return l.find("Zusammenfassung Ergebnisse") != std::string::npos; });
  ASSERT_NE(at, r.report.end());
  const auto line = std::find_if(at, r.report.end(), [](const std::string& l) { return startsWith(l, "e (m) "); });
  ASSERT_NE(line, r.report.end());
  ASSERT_NE(line + 1, r.report.end());
  EXPECT_EQ(*(line + 1), kWithoutNote);
}

// The generated wall of `seed` with the ground line, the layer boundaries
// and the groundwater line drawn on level for 12 m beyond their far ends,
// and its variable line loads moved to the new end of the ground line;
// written as "wand-<seed>.lmv" into `folder`; the task file's path, "" when
// it could not be written. There the plane from the heel through them is
// no steeper than phi: they reach neither the soil's own wedges nor a trial
// wedge through them, and put no pressure on the wall. (Where the generator
// put them, beyond the soil's own wedges but within a wall height or two,
// the trial wedges through them take them now, and the two cases differ.)
std::string writeWithFarVariableLoads(uint64_t seed, const fs::path& folder) {
  plausible::makePlausibleWall(seed);
  constexpr float kLonger = 12.0f;
  for (int L = 0; L <= SoilLayers.layerCount; ++L) {
    const int last = SoilLayers.boundaryPointCount[L]++;
    SoilLayers.boundaryX(L, last + 1) = SoilLayers.boundaryX(L, last) + kLonger;
    SoilLayers.boundaryY(L, last + 1) = SoilLayers.boundaryY(L, last);
  }
  const int g = SoilLayers.groundLinePointCount++;
  SoilLayers.groundLineX[g + 1] = SoilLayers.groundLineX[g] + kLonger;
  SoilLayers.groundLineY[g + 1] = SoilLayers.groundLineY[g];
  if (WaterLines.gwPointCount >= 2) {
    const int last = WaterLines.gwPointCount++;
    WaterLines.gwX[last + 1] = WaterLines.gwX[last] + kLonger;
    WaterLines.gwY[last + 1] = WaterLines.gwY[last];
  }
  const int n = SoilLayers.boundaryPointCount[0];
  for (int j = 1; j <= LoadTables.lineLoadCount; ++j)
    if (LoadTables.lineLoadFlag[j] == kVariableLoad) LoadTables.lineLoadX[j] = SoilLayers.boundaryX(0, n) - 0.05f;
  const std::string path = (folder / ("wand-" + std::to_string(seed) + ".lmv")).string();
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  return writeTaskFile() ? path : std::string();
}

// Generated walls whose only variable loads lie beyond the wall's reach
// (e 0.619 and 0.423 m since each part of a step parted at a row's corner
// tallies its loads over its own height, 0.423 at 0.05 m and finer strips
// before; 0.619 and 0.424 m since every run's earth pressure reaches the planar
// trial wedge through its point and a row of a wall inclined on its front
// weighs where the outline draws it, set back by its own height over the row
// below: wall 155's rows of 40 cm stand on one of 50 cm; 0.483 and 0.421
// since the strips' parts beyond the soil's own
// wedges count: wall 155's permanent strip runs from 17.62 to 24.22 m;
// 0.483 and 0.418 m since a part of a step parted at a row's corner
// takes the mean load over it, 0.483 and 0.421 since a load's share is no
// longer lost on the steps under a row; 0.440 and 0.420 since a load's range ends where the
// wedges' exit passes it; 0.429 and 0.420 since the first earth-pressure pass walks the
// wall back on its own steps; 0.419 and 0.420 while it began again at each
// load's point, and 0.420 and 0.418 while the points of the permanent
// loads' ranges parted the steps of the soil's own wedges):
// the case with the variable loads holds the permanent loads alone, and its
// eccentricity lies outside the first kern width, a gaping joint under the
// permanent loads. Wall 5024 (bearing method 7, base 1.80 m, e 0.420 m
// against b/6 = 0.30 m; the report repeats no case without them) was judged
// against the second kern width as if variable loads acted and passed in
// the report and the summary, where the same forces with the variable
// loads switched off failed. Wall 155 (e 0.421 m in both cases) was named
// "(ohne ver�nderliche Lasten)", as if that case alone failed.
TEST(EccentricityLimits, AVariableLoadThatDoesNotReachTheBaseKeepsThePermanentLimit) {
  const struct {
    uint64_t seed;
    double e;
  } walls[] = {{5024, 0.619}, {155, 0.423}};
  for (const auto& w : walls) {
    SCOPED_TRACE(testing::Message() << "wall " << w.seed);
    const fs::path folder = programrun::freshFolder("kernweite-ferne-last-" + std::to_string(w.seed));
    const std::string task = writeWithFarVariableLoads(w.seed, folder);
    ASSERT_FALSE(task.empty());
    const EccentricityLimitsOutcome r = calculateEccentricityLimits(folder, fs::path(task).stem().string());
    ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out;
    ASSERT_FALSE(r.lines.empty()) << r.out;
    for (const EccentricityLine& l : r.lines) {
      EXPECT_NEAR(l.e, w.e, 0.0005);
      EXPECT_TRUE(l.marked) << l.kern;
    }
    EXPECT_NEAR(numberEccentricityLimits(resultsline::field(r.line, 4)), w.e, 0.0005) << r.line;
    EXPECT_NE(r.kippen.find(kFailedWords), std::string::npos) << r.kippen;
    EXPECT_EQ(r.kippen.find(kWithoutNote), std::string::npos) << r.kippen;
    EXPECT_NE(r.out.find("Warnung 21 "), std::string::npos) << r.out;
  }
}

}  // namespace
