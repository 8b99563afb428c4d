// test-timeout: 600
// Sliding in the base where the resultant in the foundation joint leaves the
// base (warning 3522), through "lomavera <task>-c". Sliding needs neither
// the resultant inside the base nor a failure body, only the base's forces:
// it is computed, while bearing capacity, the eccentricity and settlement,
// which need the resultant on the base, stay left out with 3522's reason
// (status 3). Once every check of the base was left out, sliding too: the
// sample with a horizontal load of 150 kN/m on the wall showed "Gleiten
// Sohle: -" and a blank field 3 under every method, though its base carries
// H 152 kN/m against a friction of some 80.
//
// Reference: the friction on the level base by hand from the forces on the
// base that the summary lists (DIN 1054 / EN 1997-1: T <= N tan delta_s),
// without earth resistance in front and without variable loads: a global
// safety tan delta_s V / H (methods 1 to 3), the smaller of the two safeties
// of method 4, with tan delta_s / 1.8 / gamma_phi (1.3), and a utilisation
// gamma_G H / (V tan delta_s / gamma_Gl) under methods 5 to 9 (methods 7
// and 9: the larger of those with delta_s and two thirds of it). The
// sample's soil under the base has phi 30 degrees and no base friction
// angle of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;
using reporttext::tokens;

constexpr double kPiBeyondBase = 3.14159265358979;
// The partial factor on the friction of ÖNORM B 4435-2 in the persistent
// situation, by which method 4 divides its friction besides 1.2 and 1.8.
constexpr double kGammaPhiOnorm = 1.3;

struct BeyondBaseRun {
  int status = -1;
  std::string out, err;
  std::string line;  // the results line
  Lines report;
};

// The sample under bearing method `method`, without earth resistance in
// front and without variable loads, with a permanent horizontal load of
// `H` kN/m (towards the air side) on the wall at (9.8, 10.6), above both
// joints; slope stability off.
void beyondBaseSample(int method, float H) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = method;
  CalcOptions.earthResistance = 1;
  CalcOptions.variableLoadsOn = kNo;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX[1] = 9.8f;
  LoadTables.wallLoadY[1] = 10.6f;
  LoadTables.wallLoadForce(1, kLoadH) = H;
  LoadTables.wallLoadForce(1, kLoadV) = 0.0f;
  LoadTables.wallLoadFlag[1] = 2;
}

// The task in the records written into a fresh folder `name` and calculated.
BeyondBaseRun calculateBeyondBase(const std::string& name) {
  const fs::path folder = programrun::freshFolder(name);
  fs::create_directories(folder / "daten");
  TaskPaths.taskPath = cp1252::fromUtf8((folder / "aufgabe.lmv").string());
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun p = programrun::runProgram("aufgabe.lmv-c", folder, 240000);
  BeyondBaseRun r;
  r.status = p.finished ? p.exitCode : -2;
  r.out = p.out;
  r.err = p.err;
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (fs::exists(folder / "aufgabe.rtf")) r.report = reporttext::lines(testenv::readFile((folder / "aufgabe.rtf").string()));
  fs::remove_all(folder);
  return r;
}

// H and V (kN/m) of result set 1 (situation 1, without the variable loads)
// in the summary's table; NaN when absent.
std::pair<double, double> firstSetForce(const BeyondBaseRun& r) {
  for (const std::string& l : reporttext::splitLines(r.out)) {
    const Lines t = tokens(l);
    if (t.size() >= 5 && t[0] == "1" && t[1] == "1") return {reporttext::number(t[3]), reporttext::number(t[4])};
  }
  return {NAN, NAN};
}

// The summary's line that starts with `head`, "" when none.
std::string summaryLineBeyondBase(const BeyondBaseRun& r, const std::string& head) {
  for (const std::string& l : reporttext::splitLines(r.out))
    if (startsWith(l, head)) return l;
  return {};
}

// Field f (1..11) of the results line, blanks cut.
std::string fieldBeyondBase(const BeyondBaseRun& r, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  if (r.line.size() < at + 10) return {};
  std::string s = r.line.substr(at, 10);
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The sliding value by hand from the set's forces: a safety under methods
// 1 to 4 (method 4 the smaller of its two), a utilisation under 5 to 9.
double handSliding(int method, double H, double V, double deltaS) {
  const double t = std::tan(deltaS * kPiBeyondBase / 180.0);
  if (method <= 3) return t * V / H;
  if (method == 4) return t / 1.8 / kGammaPhiOnorm * V / H;
  const double gammaG = 1.35, gammaGl = 1.1;
  const double full = gammaG * H / (V * t / gammaGl);
  if (method != 7 && method != 9) return full;
  const double twoThirds = std::tan(deltaS * 2.0 / 3.0 * kPiBeyondBase / 180.0);
  return std::max(full, gammaG * H / (V * twoThirds / gammaGl));
}

TEST(BaseSlidingBeyondBase, IsComputedFromTheBaseForcesUnderEveryMethod) {
  for (int method = 1; method <= 9; ++method) {
    SCOPED_TRACE("method " + std::to_string(method));
    beyondBaseSample(method, 150.0f);
    const float deltaS = WallModel.baseFrictionAngle > 0.0f ? WallModel.baseFrictionAngle : 30.0f;
    const BeyondBaseRun r = calculateBeyondBase("jenseits-" + std::to_string(method));
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_NE(r.out.find("Warnung 3522 "), std::string::npos) << r.out;
    const auto [H, V] = firstSetForce(r);
    ASSERT_TRUE(H > 100.0 && V > 0.0) << r.out;
    const double hand = handSliding(method, H, V, deltaS);
    const std::string sliding = summaryLineBeyondBase(r, "Gleiten Sohle:");
    const Lines t = tokens(sliding);
    ASSERT_GE(t.size(), 4u) << r.out;
    // The summary prints three decimals, the table H and V two.
    EXPECT_NEAR(reporttext::number(t[3]), hand, 0.0006 + 0.002 * hand) << sliding << "\n" << r.out;
    EXPECT_NEAR(reporttext::number(fieldBeyondBase(r, 3)), hand, 0.006 + 0.002 * hand) << r.line;
    // The report's sliding section holds the check, the other checks of
    // the base say why they are left out; standard error names what is.
    bool slidingSection = false, slidingValue = false, leftOut = false;
    for (const std::string& l : r.report) {
      if (startsWith(l, "# ")) slidingSection = l == "# Gleiten in der Sohlfuge";
      if (slidingSection && (startsWith(l, "Gleitsicherheit") || startsWith(l, "Ausnutzung Gleiten")))
        slidingValue = true;
      leftOut = leftOut || l.find("(Warnung 3522)") != std::string::npos;
    }
    EXPECT_TRUE(slidingValue);
    EXPECT_TRUE(leftOut);
    EXPECT_NE(r.err.find("(Grundbruch, Kippen, Setzung)"), std::string::npos) << r.err;
    // What still needs the resultant on the base stays left out.
    EXPECT_EQ(summaryLineBeyondBase(r, "Kippen Sohle:"), "Kippen Sohle: -") << r.out;
    EXPECT_EQ(fieldBeyondBase(r, 2), "");
    EXPECT_EQ(fieldBeyondBase(r, 4), "");
  }
}

}  // namespace
