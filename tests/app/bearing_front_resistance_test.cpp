// test-timeout: 900
// The bearing capacity check's earth resistance in front of the foundation
// and its design actions under the methods with partial factors on the
// actions (5 to 9), through "lomavera <task>-c".
//
// The resistance in front is a resistance: the design resultant in the base
// takes off it at most the characteristic value the ground in front gives
// at the task's factor divided by its partial factor (DIN 1054, EN 1997-1
// 6.5.3: R_p,d = R_p,k / gamma_R), the value base sliding counts. Once the
// check took gamma_G times the resistance the wall check mobilised: the
// sample under method 5 printed "Erdwiderstand H, V (kN/m) 15,348" (1.35 x
// 11.369), a resultant H of 0.18 kN/m and a utilisation of 0.180 where by
// hand 12.99 / 1.4 = 9.28 kN/m leaves 15.52 - 9.28 = 6.24 kN/m and 0.230.
//
// A permanent horizontal share that acts favourably takes the factor 1, not
// gamma_G (EN 1990 6.4.3, DIN 1054: gamma_G,inf = 1.0). With cohesion the
// wedge that governs under the design loads can carry a negative permanent
// thrust; gamma_G times it lowered the design H as gamma_G rose, and the
// bearing utilisation with it (generated wall 9271 under method 6: 0.841 at
// gamma_G 1.35, 0.750 at 1.5525).
//
// Slope stability and settlement are switched off: they do not act on the
// check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using reporttext::startsWith;

// What one run printed of the bearing check.
struct BearingFrontRun {
  int exitCode = -1;
  std::string out;
  double utilisation = NAN;  // summary "Grundbruch (Verfahren n): Ausnutzung"
  double resistanceH = NAN;  // "Erdwiderstand H, V (kN/m)" of the bearing section
  double resultantH = NAN;   // "Resultierende H, V (kN/m)" of the design resultant in the base
  double resultantV = NAN;
  double driving = NAN;      // "Treibende Kraft (kN/m)" of base sliding
};

std::string withoutLeadingBlanks(const std::string& l) {
  const size_t at = l.find_first_not_of(' ');
  return at == std::string::npos ? std::string() : l.substr(at);
}

BearingFrontRun calculateBearingFront(const fs::path& folder, const std::string& name) {
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(p.finished) << name;
  BearingFrontRun r;
  r.exitCode = p.finished ? p.exitCode : -1;
  r.out = p.out + p.err;
  for (const std::string& l : reporttext::splitLines(p.out)) {
    if (!startsWith(l, "Grundbruch (Verfahren")) continue;
    const size_t at = l.find("Ausnutzung ");
    if (at != std::string::npos) r.utilisation = reporttext::number(reporttext::tokens(l.substr(at + 11))[0]);
  }
  const fs::path report = folder / (name + ".rtf");
  for (const std::string& raw : reporttext::lines(testenv::readFile(report.string()))) {
    const std::string l = withoutLeadingBlanks(raw);
    const std::vector<std::string> t = reporttext::tokens(l);
    if (t.size() < 2) continue;
    if (startsWith(l, "Erdwiderstand H, V (kN/m)") && std::isnan(r.resistanceH))
      r.resistanceH = reporttext::number(t[t.size() - 2]);
    if (startsWith(l, "Resultierende H, V (kN/m)") && std::isnan(r.resultantH)) {
      r.resultantH = reporttext::number(t[t.size() - 2]);
      r.resultantV = reporttext::number(t.back());
    }
    if (startsWith(l, "Treibende Kraft (kN/m)") && std::isnan(r.driving)) r.driving = reporttext::number(t.back());
  }
  fs::remove(report);
  fs::remove(folder / "lmvaerge.dat");
  return r;
}

void readBearingFrontSample(int method) {
  movedtask::readTask(testenv::sourceDir() + "examples/beispiel.lmv");
  CalcOptions.bearingMethod = method;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
}

// The bearing utilisation of the sample under method 5 by hand (DIN 4017:
// strip, level base and ground): the design resultant H_d = 15.52 -
// 12.99 / 1.4 kN/m, V_d = 63.77 kN/m on the effective width b' = b - 2e =
// 1.00 - 2 x 0.025 m; phi 30 degrees, c 5 kN/m2, unit weight 20 kN/m3,
// q0 10 kN/m2 beside the base; N_d = e^(pi tan phi) tan^2(45 + phi/2),
// N_b = (N_d - 1) tan phi, N_c = (N_d - 1) / tan phi; load inclination
// factors i_b = (1 - H/V)^3, i_d = (1 - 0.7 H/V)^3, i_c = (i_d N_d - 1) /
// (N_d - 1); R_k = b' (gamma b' N_b i_b + q0 N_d i_d + c N_c i_c), and the
// utilisation V_d / (R_k / 1.4): 0.230 (with gamma_G x 11.37 taken off
// instead, H_d 0.17, the same gives the 0.180 the check printed before).
double sampleBearingUtilisationByHand() {
  const double pi = std::acos(-1.0);
  const double phi = 30.0 * pi / 180.0;
  const double Nd = std::exp(pi * std::tan(phi)) * std::pow(std::tan(pi / 4.0 + phi / 2.0), 2);
  const double Nb = (Nd - 1.0) * std::tan(phi), Nc = (Nd - 1.0) / std::tan(phi);
  const double H = 15.52 - 12.99 / 1.4, V = 63.77;
  const double ib = std::pow(1.0 - H / V, 3), id = std::pow(1.0 - 0.7 * H / V, 3);
  const double ic = (id * Nd - 1.0) / (Nd - 1.0);
  const double b = 1.00 - 2.0 * 0.025;
  const double Rk = b * (20.0 * b * Nb * ib + 10.0 * Nd * id + 5.0 * Nc * ic);
  return V / (Rk / 1.4);
}

// The sample (passive resistance in front, factor 0.5): its characteristic
// resistance at the task's factor is 12.99 kN/m (twice the 6.495 the wall
// check prints at the factor 0.25, where its loads need all of it), the
// design resistance 12.99 / 1.4 = 9.28 kN/m (gamma_R 1.4 of the methods'
// codes). The design force along the base is larger (15.52 kN/m, the base
// sliding's driving force), so the whole design resistance is taken: the
// bearing section prints 9.28 under its design head, and the design
// resultant keeps H_d - 9.28. Under method 5 the bearing utilisation is the
// hand figure above.
constexpr double kSampleDesignResistance = 12.99 / 1.4;
constexpr double kPrintedForce = 0.02;  // twice one unit of the last printed digit

class BearingFrontSample : public testing::TestWithParam<int> {};

TEST_P(BearingFrontSample, TakesTheCharacteristicResistanceOverItsFactor) {
  const int method = GetParam();
  const fs::path folder = programrun::freshFolder("grundbruch-ep-" + std::to_string(method));
  fs::create_directories(folder / "daten");
  readBearingFrontSample(method);
  const BearingFrontRun r = calculateBearingFront(folder, "bsp");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ASSERT_FALSE(std::isnan(r.driving)) << r.out;
  ASSERT_GT(r.driving, kSampleDesignResistance);
  EXPECT_NEAR(r.resistanceH, kSampleDesignResistance, kPrintedForce) << "method " << method;
  EXPECT_NEAR(r.resultantH, r.driving - kSampleDesignResistance, 2.0 * kPrintedForce) << "method " << method;
  if (method == 5) {
    EXPECT_NEAR(r.utilisation, sampleBearingUtilisationByHand(), 0.002);
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, BearingFrontSample, testing::Values(5, 6, 8),
                         [](const testing::TestParamInfo<int>& i) { return "method" + std::to_string(i.param); });

// The resistance the check takes off never exceeds the design resistance:
// the resistance's own factor raised (1.4 -> 1.6) lowers it in proportion,
// and gamma_G raised (1.35 -> 1.5) leaves it where it is.
TEST(BearingFrontResistance, FollowsItsOwnFactorNotGammaG) {
  const fs::path folder = programrun::freshFolder("grundbruch-ep-faktoren");
  fs::create_directories(folder / "daten");
  readBearingFrontSample(5);
  const BearingFrontRun base = calculateBearingFront(folder, "basis");
  readBearingFrontSample(5);
  PartialFactors.brgPermanentFactor = 1.5f;
  const BearingFrontRun gammaG = calculateBearingFront(folder, "gg");
  readBearingFrontSample(5);
  const float gammaR = PartialFactors.brgResistanceFactor;
  ASSERT_NEAR(gammaR, 1.4f, 1e-4f);
  PartialFactors.brgResistanceFactor = 1.6f;
  const BearingFrontRun resistance = calculateBearingFront(folder, "gr");
  EXPECT_NEAR(gammaG.resistanceH, base.resistanceH, kPrintedForce) << gammaG.out;
  EXPECT_NEAR(resistance.resistanceH, base.resistanceH * 1.4 / 1.6, kPrintedForce) << resistance.out;
}

// `seed`'s generated wall under `method` at gamma_G `gammaG`, with a
// cohesion of at least `cohesion` in every layer (0 keeps the wall's own)
// and the earth resistance in front as `resistance` sets it (-1 keeps the
// wall's own), calculated.
BearingFrontRun generatedBearingRun(uint64_t seed, int method, float gammaG, float cohesion, int resistance,
                                    const fs::path& folder) {
  plausible::makePlausibleWall(seed);
  CalcOptions.bearingMethod = method;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  CalcOptions.bearingCheckOn = kYes;
  CalcOptions.slidingCheckOn = kYes;
  if (resistance >= 0) CalcOptions.earthResistance = resistance;
  for (int i = 1; i <= SoilLayers.layerCount; ++i)
    if (SoilLayers.parameters(i, kSoilC) < cohesion) SoilLayers.parameters(i, kSoilC) = cohesion;
  PartialFactors.brgPermanentFactor = gammaG;
  return calculateBearingFront(folder, "w" + std::to_string(seed) + "-" + std::to_string(method));
}

constexpr int kBearingFrontNoResistance = 1;  // the earth-resistance choice "keiner"

// Generated wall 9271 under method 6 (cohesion 16 kN/m2 in the top layer,
// no resistance in front, variable loads behind the wall). The wedge that
// governs under the design loads carries a negative permanent thrust
// (cohesion), so gamma_G times the pass's resultant took a permanent part
// of about -16.8 kN/m into H_d: 57.94 kN/m at gamma_G 1.35 and 54.54 at
// 1.5525, the utilisation 0.841 -> 0.750. With that share at 1 the design
// H is about -16.8 + 1.5 x 53.7 kN/m at any gamma_G above 1 (64.05 since
// a step that holds a load's range end no longer lets the cohesion of its
// part outside the range eat into the load: 63.98 before; 65.70 and 65.75
// at a strip width of 0.0125 m before and after; 66.21 since the part of a
// strip under a row's corner no longer lets its cohesion eat into the part
// below, 66.22 at 0.0125 m), the driving force base
// sliding counts; at 1.35 the load is then inclined more than phi of the
// soil below the base (21 degrees: about 64 / 163 kN/m), no failure
// body forms and the bearing check is left out with its reason, never
// shown as a result.
TEST(BearingDesignActions, TakeAFavourablePermanentHorizontalShareAtOne) {
  const fs::path folder = programrun::freshFolder("grundbruch-gg-9271");
  fs::create_directories(folder / "daten");
  for (const float gammaG : {1.35f, 1.5525f}) {
    SCOPED_TRACE(testing::Message() << "gamma_G " << gammaG);
    const BearingFrontRun r = generatedBearingRun(9271, 6, gammaG, 0.0f, -1, folder);
    ASSERT_FALSE(std::isnan(r.driving)) << r.out;
    EXPECT_NEAR(r.driving, 66.21, 0.05) << r.out;
    if (std::isnan(r.utilisation)) {
      EXPECT_EQ(r.exitCode, 3) << r.out;
      EXPECT_TRUE(std::isnan(r.resultantH)) << r.out;
      continue;
    }
    EXPECT_NEAR(r.resultantH, r.driving, kPrintedForce) << r.out;
  }
}

// Generated wall 9264 under method 5 (resistance in front): the resistance
// the bearing check takes off does not grow with gamma_G (it grew 9.441 ->
// 10.858 kN/m, gamma_G x 6.99, from 1.35 to 1.5525).
TEST(BearingFrontResistance, StaysWhereItIsAsGammaGRises) {
  const fs::path folder = programrun::freshFolder("grundbruch-gg-9264");
  fs::create_directories(folder / "daten");
  const BearingFrontRun low = generatedBearingRun(9264, 5, 1.35f, 0.0f, -1, folder);
  const BearingFrontRun high = generatedBearingRun(9264, 5, 1.5525f, 0.0f, -1, folder);
  ASSERT_FALSE(std::isnan(low.resistanceH)) << low.out;
  EXPECT_GT(low.resistanceH, 0.0);
  EXPECT_NEAR(high.resistanceH, low.resistanceH, kPrintedForce) << high.out;
}

// Generated walls with a cohesion of at least `cohesion` and no resistance
// in front, under every method with partial factors on the actions: gamma_G
// raised from 1.35 to 1.5525 never lowers the design H in the base the
// bearing check prints (the largest over the wedges of max(gamma_G T_G, T_G)
// + gamma_Q T_Q never falls as gamma_G rises). The seeds from 1 on until ten
// walls have given a bearing result at both factors under some method (a
// wall whose resultant leaves the base under its loads gives none).
TEST(BearingDesignHGeneratedWalls, NeverFallsAsGammaGRises) {
  constexpr float kCohesion = 10.0f;
  int walls = 0;
  for (uint64_t seed = 1; seed <= 40 && walls < 10; ++seed) {
    bool compared = false;
    for (int method = 5; method <= 9; ++method) {
      SCOPED_TRACE(testing::Message() << "wall " << seed << ", method " << method);
      const fs::path folder = programrun::freshFolder("grundbruch-h-" + std::to_string(seed) + "-" + std::to_string(method));
      fs::create_directories(folder / "daten");
      const BearingFrontRun low = generatedBearingRun(seed, method, 1.35f, kCohesion, kBearingFrontNoResistance, folder);
      const BearingFrontRun high = generatedBearingRun(seed, method, 1.5525f, kCohesion, kBearingFrontNoResistance, folder);
      if (std::isnan(low.resultantH) || std::isnan(high.resultantH)) continue;
      compared = true;
      EXPECT_GE(high.resultantH, low.resultantH - 0.011) << "gamma_G 1.35:\n" << low.out << "\ngamma_G 1.5525:\n" << high.out;
    }
    if (compared) ++walls;
  }
  EXPECT_EQ(walls, 10);
}

}  // namespace
