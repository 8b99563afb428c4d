// test-timeout: 120
// The bearing check of the sample task tests/data/samples/beispiel.lmv, run the way the
// calculation runs it (task file read, wall checks of the three situations
// with the bearing phase after each), for every bearing method, against a
// hand calculation after DIN 4017 / ON B 4435-2 written out below.
//
// The task: a strip foundation 1.00 m wide, base at y = 9.50, ground in front
// at 10.00 (embedment d = 0.50 m), one sand layer gamma = 20 kN/m3, c = 5
// kN/m2, phi = 30 degrees, no groundwater, no variable loads. The wall checks
// leave on the base Vk = 52.75 kN/m, Hk = 6.06 kN/m at x = 9.451 with the base
// from 8.998 to 9.998 (centre 9.498): e = 0.0474 m, b' = 1 - 2e = 0.905 m.
// (The earth pressure of a strip under a projecting row is shared over the
// strip; before, the top strip of the lowest cut line took the whole wedge
// and the base carried Vk = 53.21, Hk = 5.34 at e = 0.0089. The steps below
// a part of a strip whose line met the wall take their minimum earth
// pressure's column as below a step whose own line met it; before, only the
// step points' lines counted, and the base carried Vk = 52.09, Hk = 4.60 at
// e = 0.0038, where the same rule gave Hk = 6.06 / 6.10 / 6.11 at strip
// widths of 0.05 / 0.025 / 0.0125 m. The part of a strip under a row's
// corner whose line met the wall no longer lets its cohesion eat into the
// part below; before, the base carried Vk = 52.59, Hk = 5.97 at e =
// 0.0471, where the finer widths gave Hk = 6.09 / 6.11 / 6.12.)
// Hk is what the loads leave once the earth resistance in front (factor
// 0.5) took its share: the wall check mobilises the whole of it, Ep,k =
// 12.99 kN/m, so the loads alone give 19.05 kN/m. Where the actions carry
// partial factors and the design load enters the check (methods 5, 6, 8),
// the resistance in front is a resistance: the design resultant takes off
// Ep,k / 1.4 = 9.28 kN/m, H_d = 1.35 x 19.05 - 9.28 = 16.44 kN/m beside
// V_d = 1.35 Vk = 71.21 (tan delta 0.231). (Before, gamma_G x Ep,k was
// taken off and the design inclination was the characteristic one.)
#include <gtest/gtest.h>

#include <cmath>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "kit/gui/boxes.h"
#include "model/defaults/task_defaults.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "support/zero_bearing_records.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "support/test_env.h"
#include "wall/records/resultant_results.h"
#include "wall/wall_check_sequence.h"

namespace {

// The bearing phase after the wall checks of a situation, as the calculation
// run calls it.
void bearingPhaseOfSituation(int situation, int pause) {
  if (CalcOptions.bearingCheckOn == 1 && (situation == 1 || LoadResultant.loadResultantH >= 0.0f))
    runBearingCapacityPhase(situation, pause);
}

// ---- hand calculation (double precision, from the task's numbers) --------
constexpr double kPi = 3.14159265358979;
constexpr double kVk = 52.75, kHk = 6.06;  // characteristic resultant on the base, kN/m
constexpr double kB = 1.0, kE = 0.0474;    // base width and eccentricity, m
constexpr double kBEff = kB - 2.0 * kE;    // b' = 0.905 m
constexpr double kGamma = 20.0, kC = 5.0, kPhiDeg = 30.0, kDepth = 0.5;
constexpr double kQ0 = kGamma * kDepth;  // 10 kN/m2
constexpr double kEpk = 12.99;           // earth resistance in front, characteristic, kN/m
// The design inclination of methods 5, 6 and 8: (1.35 (Hk + Ep,k) - Ep,k / 1.4) / (1.35 Vk).
constexpr double kTanDeltaDesign = (1.35 * (kHk + kEpk) - kEpk / 1.4) / (1.35 * kVk);

struct Hand {
  double R;            // characteristic resistance, kN/m
  double result;       // safety (methods 1-3) or utilisation E / Rd (4-9)
};

// Closed form: Nd = tan^2(45 + phi/2) e^(pi tan phi) (= (1 + sin)/(1 - sin) e^(...)),
// Nb = (Nd - 1) tan phi, Nc = (Nd - 1) / tan phi. At 30 degrees 18.401, 10.046, 30.140.
void closedForm(double phi, double& Nd, double& Nb, double& Nc) {
  Nd = (1.0 + std::sin(phi)) / (1.0 - std::sin(phi)) * std::exp(kPi * std::tan(phi));
  Nb = (Nd - 1.0) * std::tan(phi);
  Nc = (Nd - 1.0) / std::tan(phi);
}

Hand handCalculation(int method) {
  const double phi = kPhiDeg * kPi / 180.0;
  const double tanDelta = kHk / kVk;  // 0.1149, delta = 6.55 degrees
  const double delta = std::atan(tanDelta);
  const double Ek = std::hypot(kHk, kVk);  // 53.10
  double Nd, Nb, Nc;
  closedForm(phi, Nd, Nb, Nc);
  switch (method) {
    case 1:
    case 2:
    case 3:
    case 5: {
      // Method 5 takes the design inclination: tan d = 0.231, id = 0.589,
      // ib = 0.455, ic = 0.566; R = 250.3, E / Rd = 71.21 / 178.8 = 0.398.
      // DIN 4017 (1979): id = (1 - 0.7 tan d)^3 = 0.7776, ib = (1 - tan d)^3 = 0.6934,
      // ic = (id Nd - 1) / (Nd - 1) = 0.7649; sigma = 115.3 + 143.1 + 126.1 = 384.5,
      // R = sigma b' = 348.0. Methods 1 and 3 take their factors from the tables of
      // ON B 4432 and Pregl, which rest on the same solution (compared within 3 %).
      const double t = method == 5 ? kTanDeltaDesign : tanDelta;
      const double id = std::pow(1.0 - 0.7 * t, 3), ib = std::pow(1.0 - t, 3);
      const double ic = (id * Nd - 1.0) / (Nd - 1.0);
      const double R = (kC * Nc * ic + kQ0 * Nd * id + kGamma * kBEff * Nb * ib) * kBEff;
      // Method 5: Ed = 1.35 Vk = 71.21, Rd = R / 1.4.
      if (method == 5) return {R, 1.35 * kVk / (R / 1.4)};
      return {R, R / Ek};  // global safety 6.55
    }
    case 6:
    case 8:
    case 9: {
      // DIN 4017 (2006) and ON B 1997-1-2 (identical on level ground with a level
      // base and delta > 0): id = (1 - tan d)^2 = 0.7834, ib = (1 - tan d)^3 = 0.6934,
      // ic = 0.7710; sigma = 116.2 + 144.2 + 126.1 = 386.5, R = 349.8,
      // Ed = 1.35 Vk = 71.21, Rd = R / 1.4 = 249.9, E / Rd = 0.285 (method 9,
      // the characteristic inclination). Methods 6 and 8 take the design
      // inclination 0.231: id = 0.592, ib = 0.455, ic = 0.568, R = 251.0,
      // E / Rd = 0.397.
      const double t = method == 9 ? tanDelta : kTanDeltaDesign;
      const double id = std::pow(1.0 - t, 2), ib = std::pow(1.0 - t, 3);
      const double ic = (id * Nd - 1.0) / (Nd - 1.0);
      const double R = (kC * Nc * ic + kQ0 * Nd * id + kGamma * kBEff * Nb * ib) * kBEff;
      return {R, 1.35 * kVk / (R / 1.4)};
    }
    case 4:
    case 7: {
      // ON B 4435-2: method 4 with the design soil tan phi_d = tan phi / 1.3 (23.95
      // degrees), c_d = c / 1.3 = 3.846 and no factors on actions or resistance;
      // method 7 (EC 7, DA 2) with the characteristic soil, actions x 1.35 and
      // resistance / 1.4, R taken times cos delta.
      const double g = method == 4 ? 1.3 : 1.0;
      const double phid = std::atan(std::tan(phi) / g), cd = kC / g;
      double Ndd, Nbd, Ncd;
      closedForm(phid, Ndd, Nbd, Ncd);  // method 4: Nd = 9.550, Nb = 3.797
      const double id = std::pow(1.0 - delta, 2), ib = std::pow(1.0 - delta, 3.7), ic = id;  // 0.7843, 0.6380
      // sigma = c_d cot phi_d (Nd ic - 1 / cos d) + q0 Nd id + gamma b' Nb ib
      // method 4: 56.2 + 74.9 + 43.9 = 174.9, R = 158.3, E / Rd = 53.10 / 158.3 = 0.335.
      const double sigma = cd / std::tan(phid) * (Ndd * ic - 1.0 / std::cos(delta)) + kQ0 * Ndd * id +
                           kGamma * kBEff * Nbd * ib;
      const double R = sigma * kBEff;
      if (method == 4) return {R, Ek / R};
      // method 7: sigma = 376.6, R = 340.9, R cos d = 338.7, E / Rd = 71.21 / 241.9 = 0.294.
      const double Rc = R * std::cos(delta);
      return {Rc, 1.35 * kVk / (Rc / 1.4)};
    }
    default:
      return {0.0, 0.0};
  }
}

class ExampleTaskBearing : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  }
  void TearDown() override { gui::setBoxHandler({}); }

  // Reads the sample task, selects the bearing method with its partial factors
  // of design situation 1 (as the input page does) and runs the calculation's
  // wall checks with the bearing phase.
  static void runExample(int method) {
    zeroAllRecordsForTest();
    zeroBearingRecordsForTest();
    InstallFolders.progRoot = "";
    resetTaskData();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/beispiel.lmv";
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    CalcOptions.bearingMethod = method;
    int code = method, situation = 1;
    applyDesignSituationFactors(code, situation);
    ASSERT_EQ(runWallCheckSequence(0, &bearingPhaseOfSituation), 6);
  }
};

TEST_F(ExampleTaskBearing, EveryMethodMatchesTheHandCalculation) {
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    SCOPED_TRACE(method);
    runExample(method);
    const BearingCaseRecord& r = BearingCases.record[1];
    ASSERT_EQ(r.storedFlag, 1);
    // The inputs of the hand calculation, as the check saw them.
    EXPECT_NEAR(r.finalCharV, kVk, 0.1);
    EXPECT_NEAR(r.finalCharH, kHk, 0.05);
    EXPECT_NEAR(std::fabs(r.eccentricity), kE, 0.001);
    EXPECT_NEAR(r.effectiveWidth, kBEff, 0.002);
    EXPECT_NEAR(r.surchargeQ0, kQ0, 0.01);
    EXPECT_NEAR(r.gamma, kGamma, 1e-3);

    const Hand h = handCalculation(method);
    const double tol = (method == 1 || method == 3) ? 0.03 : 0.01;  // tables 3 %, closed forms 1 %
    EXPECT_NEAR(r.resistance, h.R, tol * h.R);
    const float shown = bearingResultValue(r, method);
    EXPECT_NEAR(shown, h.result, tol * h.result);
    if (method <= 3) {
      EXPECT_GT(shown, 1.0f);  // a safety: passes above 1
    } else {
      EXPECT_LT(shown, 1.0f);  // a utilisation: passes below 1
      // The bearing value that the check keeps is a ratio of resistance to load: for
      // methods 4, 7, 8 and 9 the inverse of the utilisation (2.98 for method 4, which
      // is not the utilisation 0.33), for 5 and 6 R / Nk ...
      if (method == 4 || method >= 7) {
        EXPECT_NEAR(shown * r.bearingValue, 1.0f, 1e-4f);
      }
      if (method == 5 || method == 6) {
        EXPECT_NEAR(r.bearingValue, r.resistance / r.finalCharN, 1e-3f);
      }
      // ... and the record's own utilisation field holds Ndes / Rd.
      if (method >= 5) {
        EXPECT_NEAR(r.utilisation, shown, 1e-5f);
      }
    }
  }
}

}  // namespace
