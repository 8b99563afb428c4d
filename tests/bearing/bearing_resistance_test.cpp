// The resistance of one pass against a hand calculation after DIN 4017 /
// EN 1997-1 Annex D, the sliding ratio against V tan(delta) / H, the
// eccentricity classes, the store into the case records and the legend line.
#include "bearing/bearing_resistance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bearing/bearing_factors.h"
#include "bearing/bearing_legend.h"
#include "bearing/effective_base.h"
#include "bearing/failure_body.h"
#include "bearing_check_env.h"
#include "draw/texts.h"
#include "model/methods/bearing_methods.h"
#include "model/records/shell_state.h"

namespace {

using bearingtest::BearingCheckTest;

// Strip b = 2 m on sand: phi = 30 degrees, c = 0, gamma = 18 kN/m3, depth
// d = 1 m (surcharge q0 = gamma d = 18 kN/m2), central vertical load, base
// and ground level. By hand (DIN 4017:2006 / EN 1997-1 Annex D, all shape,
// inclination, ground and base factors 1):
//   Nd = tan^2(45 + 15) e^(pi tan 30) = 3 * 6.13320 = 18.3996
//   Nb = (Nd - 1) tan 30 = 17.3996 * 0.577350 = 10.0457
//   R = b' (gamma d Nd + gamma b' Nb) = 2 (18 * 1 * 18.3996 + 18 * 2 * 10.0457)
//     = 2 (331.193 + 361.645) = 1385.68 kN/m
// (EN 1997-1: 1/2 gamma B' N_gamma with N_gamma = 2 (Nq - 1) tan phi gives
// the same self-weight term.)
constexpr float kNd = 18.3996f;
constexpr float kNb = 10.0457f;
constexpr float kR = 1385.68f;

void setDinStrip(int method) {
  bearingtest::buildBearingModel(method, false);
  BearingWorkRecord& W = BearingWork;
  W.phi = 30.0f / 180.0f * GeometryConstants.pi;
  W.c = 0.0f;
  W.gamma = 18.0f;
  W.surchargeQ0 = 18.0f;  // gamma * d with d = 1 m
  W.ib = W.ic = W.id = W.gb = W.gc = W.gd = W.ab = W.ac = W.ad = 1.0f;
  computeEffectiveBase();
  BearingCheckWorkRecord& K = BearingCheck;
  K.finalCharacteristic = BaseForce{2.0f, -0.001f, 0.0f, 500.0f, 0.0f, 500.0f};
  K.finalDesign = BaseForce{2.0f, -0.001f, 0.0f, 700.0f, 0.0f, 700.0f};
  K.combinationCount = 1;
  W.combination = 1;
}

TEST_F(BearingCheckTest, DinStripMatchesTheHandCalculation) {
  setDinStrip(6);
  computeBearingCapacityFactors();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(BearingWork.Nd, kNd, 0.002f);
  EXPECT_NEAR(BearingWork.Nb, kNb, 0.002f);
  EXPECT_EQ(BearingWork.effectiveWidth, 2.0f);
  EXPECT_NEAR(bearingPressureOfMethod(6) * 2.0f, kR, 0.3f);

  // The whole pass: R, Rd = R / gammaRv, method 6 bearing value R / Nk.
  PartialFactors.brgResistanceFactorRun = 1.4f;
  computeBearingResistance(0);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const BearingCheckWorkRecord& K = BearingCheck;
  EXPECT_NEAR(K.resistance, kR, 0.3f);
  EXPECT_NEAR(K.designResistance, kR / 1.4f, 0.3f);
  EXPECT_NEAR(K.bearingValue, kR / 500.0f, 0.001f);
  EXPECT_EQ(K.eccentricity, 0.0f);
  EXPECT_EQ(K.eccentricityClass, 1.0f);
  // Vertical load: no sliding ratios for the partial-factor methods.
  EXPECT_EQ(K.slidingRatio[1], 0.0f);
  EXPECT_EQ(K.slidingRatio[2], 0.0f);
  EXPECT_EQ(K.slidingRatio[3], 0.0f);
  // The governing H and V become the components of the resistance.
  EXPECT_NEAR(BearingWork.governingV, kR, 0.3f);
  EXPECT_EQ(BearingWork.governingH, 0.0f);
}

TEST_F(BearingCheckTest, GlobalMethodsDivideByTheCharacteristicLoad) {
  // Method 2 without surcharge: sigma = gamma b' Nb (Nb about 10.047).
  setDinStrip(2);
  BearingWork.surchargeQ0 = 0.0f;
  computeBearingCapacityFactors();
  computeBearingResistance(0);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(BearingCheck.sigma, 18.0f * 2.0f * kNb, 0.1f);
  EXPECT_NEAR(BearingCheck.bearingValue, 18.0f * 2.0f * kNb * 2.0f / 500.0f, 0.001f);
  // Vertical load, global method: sliding ratios 100.
  EXPECT_EQ(BearingCheck.slidingRatio[1], 100.0f);
  EXPECT_EQ(BearingCheck.slidingRatio[2], 100.0f);
}

// Sliding of the base, method 2: eta = tan(delta_s) / tan(delta) = V tan(delta_s) / H.
TEST_F(BearingCheckTest, SlidingRatioIsVTanDeltaOverH) {
  struct Case {
    float deltaS;    // task value, degrees (0: the friction angle under the base)
    float expected;  // V tan(delta_s) / H with V = 500, H = 100
  };
  const Case cases[] = {{0.0f, 500.0f * 0.577350f / 100.0f}, {25.0f, 500.0f * 0.466308f / 100.0f}};
  for (const Case& c : cases) {
    setDinStrip(2);
    BearingWork.baseFrictionAngle = c.deltaS;
    BearingWork.governingH = 100.0f;
    BearingWork.governingV = 500.0f;
    // The characteristic force on the level base as the driver forms it:
    // T = H, N = V.
    BearingCheck.finalCharacteristic.H = 100.0f;
    BearingCheck.finalCharacteristic.T = 100.0f;
    computeBearingCapacityFactors();
    computeBearingResistance(0);
    ASSERT_EQ(ProgramControl.programState, kStateOk) << c.deltaS;
    EXPECT_NEAR(BearingCheck.slidingRatio[1], c.expected, 0.002f) << c.deltaS;
  }
}

// Sliding of the base from the base's own force where the governing load's
// inclination to the base normal gives no force along the base, as the
// driver hands the pass over after a combination without failure body
// (bearing switched off, as after warning 1094): the governing load is the
// characteristic one (the design one under designActionsOnBase), the design
// force's components along and normal to the base as the driver forms them.
// By hand (EN 1997-1 / DIN 1054): T = H cos(alpha) - V sin(alpha), N = V
// cos(alpha) + H sin(alpha) of the design force, alpha the base inclination
// (the left end higher for alpha > 0); the safety is N tan(delta_s) / T,
// with delta_s = 30 degrees (the friction angle under the base), divided by
// 1.2 and 1.8 for the two safeties of method 4; no friction (0) where N does
// not press the base on the ground. A marker (99.9, 100) is never the value
// of a base that the design force pushes along itself.
TEST_F(BearingCheckTest, SlidingOfALoadedBaseComesFromTheBaseForce) {
  struct Row {
    const char* name;
    float alphaDeg;  // base inclination
    float Hk, Vk;    // characteristic load, kN/m
    float Hd, Vd;    // design load, kN/m
    bool afterPass;  // the governing H and V as an earlier pass of the combination leaves them
  };
  const Row rows[] = {
      // The characteristic load leans to the earth side of the base normal
      // (11.3 degrees against a base of 30), the design load to the air side.
      {"earth side by its characteristic load", 30.0f, 100.0f, 500.0f, 400.0f, 500.0f, false},
      // A base plane so steep that the load (21.8 degrees) is 96.8 degrees
      // off its normal: a force along the base, none pressing it.
      {"no normal force", -75.0f, 200.0f, 500.0f, 200.0f, 500.0f, false},
      // The characteristic load normal to a level base, the design one not.
      {"normal characteristic load", 0.0f, 0.0f, 500.0f, 50.0f, 500.0f, false},
      // The plain case: both on the air side, V tan(delta_s) / H.
      {"both on the air side", 0.0f, 100.0f, 500.0f, 100.0f, 500.0f, false},
      // A pass after the first of the combination finds in the governing H
      // and V the previous pass's resistance, inclined by the load's angle
      // to the base normal (11.8 and 6.8 degrees): the base inclination
      // taken off once more left 1.8 degrees (a safety of 18.4 instead of
      // 2.76) and -8.2 degrees (the marker).
      {"after an earlier pass", 10.0f, 200.0f, 500.0f, 200.0f, 500.0f, true},
      {"after an earlier pass, beyond the normal", 15.0f, 200.0f, 500.0f, 200.0f, 500.0f, true},
  };
  const float tanDs = std::tan(30.0f / 180.0f * GeometryConstants.pi);
  for (int method : {2, 3, 4}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "method " << method << ", " << row.name);
      setDinStrip(method);
      const float a = row.alphaDeg / 180.0f * GeometryConstants.pi;
      FoundationBase.leftY = FoundationBase.rightY + 2.0f * std::tan(a);
      computeEffectiveBase();
      const double Td = row.Hd * std::cos(a) - row.Vd * std::sin(a);
      const double Nd = row.Vd * std::cos(a) + row.Hd * std::sin(a);
      const double Tk = row.Hk * std::cos(a) - row.Vk * std::sin(a);
      const double Nk = row.Vk * std::cos(a) + row.Hk * std::sin(a);
      BearingCheckWorkRecord& K = BearingCheck;
      K.finalCharacteristic = BaseForce{2.0f, -0.001f, row.Hk, row.Vk, static_cast<float>(Tk), static_cast<float>(Nk)};
      K.finalDesign = BaseForce{2.0f, -0.001f, row.Hd, row.Vd, static_cast<float>(Td), static_cast<float>(Nd)};
      K.design = K.finalDesign;
      K.designTangentialBeforeEarth = K.design.T;
      // The driver's inclination of the characteristic load (where it lies
      // outside the method's tables, warnings 1036 and 1094 and the bearing
      // check left out), then the governing load of the pass.
      BearingWork.firstH = row.Hk;
      BearingWork.firstV = row.Vk;
      computeLoadInclination(1);
      ProgramControl.programState = kStateOk;
      CalcOptions.bearingCheckOn = kNo;
      const BaseForce& g = chosenBearingMethod().designActionsOnBase ? K.finalDesign : K.finalCharacteristic;
      BearingWork.governingH = g.H;
      BearingWork.governingV = g.V;
      if (row.afterPass) {
        const float resistance = 1500.0f;
        const float dc = std::atan2(row.Hk, row.Vk) - a;
        BearingWork.governingH = resistance * std::sin(dc);
        BearingWork.governingV = resistance * std::cos(dc);
      }
      computeBearingResistance(0);
      ASSERT_EQ(ProgramControl.programState, kStateOk);
      const double eta = Nd > 0.0 ? Nd * tanDs / Td : 0.0;
      if (method == 4) {
        EXPECT_NEAR(K.slidingRatio[1], eta / 1.2, 1e-3 * std::max(1.0, eta));
        EXPECT_NEAR(K.slidingRatio[2], eta / 1.8, 1e-3 * std::max(1.0, eta));
      } else {
        EXPECT_NEAR(K.slidingRatio[1], eta, 1e-3 * std::max(1.0, eta));
      }
      storeBearingCaseResult(1);
      EXPECT_TRUE(baseSlidingLoaded(BearingCases.record[1]));
    }
  }
}

TEST_F(BearingCheckTest, NoLayerUnderTheBaseIsAnError) {
  setDinStrip(2);
  BearingWork.governingH = 100.0f;
  SoilLayers.boundaryY(1, 1) = SoilLayers.boundaryY(1, 2) = 5.0f;  // bottom of layer 1 above the base
  computeBearingCapacityFactors();
  computeBearingResistance(0);
  EXPECT_TRUE(recorded(kMsgNoLayerUnderBase));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

TEST_F(BearingCheckTest, CohesionTermWithoutFrictionHasNoFiniteValue) {
  // Methods 4 and 7 divide the cohesion term by tan(phi): a numbered error,
  // never an infinite resistance; phi and c come back unchanged.
  setDinStrip(7);
  BearingWork.phi = 0.0f;
  BearingWork.c = 20.0f;
  PartialFactors.brgCohesionFactorRun = 1.3f;
  computeBearingCapacityFactors();
  computeBearingResistance(0);
  EXPECT_TRUE(recorded(kMsgResistanceNotFinite));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(BearingWork.phi, 0.0f);
  EXPECT_EQ(BearingWork.c, 20.0f);
}

TEST_F(BearingCheckTest, EccentricityClassesAndSign) {
  struct Case {
    float effectiveWidth, resultantX;
    float e;
    float cls;
  };
  // Base from 1 to 4 (B = 3, B/6 = 0.5, B/3 = 1; centre 2.5).
  const Case cases[] = {
      {3.0f, 2.5f, 0.0f, 1.0f},      // centred
      {2.0f, 2.0f, 0.5f, 1.0f},      // exactly B/6 left of the centre
      {1.998f, 2.0f, 0.501f, 2.0f},  // just beyond
      {1.0f, 3.5f, -1.0f, 2.0f},     // right of the centre: negative, exactly B/3
      {0.5f, 3.7f, -1.25f, 3.0f},    // beyond B/3
  };
  for (const Case& c : cases) {
    float e = 0, cls = 0;
    classifyEccentricity(1.0f, 4.0f, c.effectiveWidth, c.resultantX, e, cls);
    EXPECT_NEAR(e, c.e, 1e-5f) << c.effectiveWidth;
    EXPECT_EQ(cls, c.cls) << c.effectiveWidth;
  }
}

TEST_F(BearingCheckTest, CaseRecordsKeepThePassInTheirOrder) {
  setDinStrip(7);
  BearingWorkRecord& W = BearingWork;
  W.sb = 0.7f;
  W.sc = 0.8f;
  W.sd = 0.9f;
  W.ib = 0.1f, W.ic = 0.2f, W.id = 0.3f;
  W.gb = 0.4f, W.gc = 0.5f, W.gd = 0.6f;
  W.ab = 0.11f, W.ac = 0.12f, W.ad = 0.13f;
  W.c = 13.0f;
  W.spiralCount = 3;
  W.spiralX[3] = -4.0f;
  BearingCheck.bearingValue = 2.5f;
  BearingCheck.eccentricity = 0.1f;
  BearingCheck.eccentricityClass = 1.0f;
  PartialFactors.brgFrictionFactorRun = 1.25f;
  PartialFactors.brgCohesionFactorRun = 1.25f;
  const float phi = W.phi;

  EXPECT_EQ(BearingCases.record[1].bearingValue, kBearingValuePreset);
  storeBearingCaseResult(1);
  const BearingCaseRecord& r = BearingCases.record[1];
  EXPECT_EQ(r.storedFlag, 1);
  EXPECT_EQ(r.bearingValue, 2.5f);
  // Factor groups reversed: F4..F6 = sd, sc, sb; id ic ib, gd gc gb, ad ac ab.
  EXPECT_EQ(r.sd, 0.9f);
  EXPECT_EQ(r.sb, 0.7f);
  EXPECT_EQ(r.id, 0.3f);
  EXPECT_EQ(r.ab, 0.11f);
  EXPECT_EQ(r.bodyCount, 3);
  EXPECT_EQ(r.bodyX[3], -4.0f);
  // Method 7: the record holds the design soil, the work record the characteristic.
  EXPECT_NEAR(r.phi, std::atan(std::tan(phi) / 1.25f), 1e-6f);
  EXPECT_NEAR(r.c, 13.0f / 1.25f, 1e-5f);
  EXPECT_EQ(W.phi, phi);
  EXPECT_EQ(W.c, 13.0f);

  // Slot 5 changes only the eccentricity, its kern class and its
  // combination in record 1: the class stands with the eccentricity, also
  // where record 1 holds no pass of its own.
  EXPECT_EQ(r.eccentricityClass, 1.0f);
  BearingCheck.eccentricity = 0.3f;
  BearingCheck.eccentricityClass = 2.0f;
  BearingCheck.bearingValue = 9.0f;
  W.combination = 1;
  storeBearingCaseResult(5);
  EXPECT_EQ(r.eccentricity, 0.3f);
  EXPECT_EQ(r.eccentricityClass, 2.0f);
  EXPECT_EQ(r.eccentricityCombination, 1);
  EXPECT_EQ(r.bearingValue, 2.5f);
  EXPECT_EQ(BearingCases.record[5].storedFlag, 1);

  // A body that could not be built keeps the failure body of the record.
  CalcOptions.bearingCheckOn = kNo;
  W.spiralCount = 7;
  storeBearingCaseResult(1);
  EXPECT_EQ(r.bodyCount, 3);
  EXPECT_EQ(r.bearingValue, 9.0f);

  // The next check starts from cleared records.
  clearBearingCaseRecords();
  EXPECT_EQ(r.storedFlag, 0);
  EXPECT_EQ(r.bodyCount, 0);
  EXPECT_EQ(r.bearingValue, kBearingValuePreset);
}

TEST_F(BearingCheckTest, LegendLineColourAndPlace) {
  struct Case {
    int method;
    float value;  // bearing value (methods 1-3) or E / Rd
    int k, mode;
    int colour, column, row;
    std::string text;
  };
  const Case cases[] = {
      {2, 0.995f, 1, 0, 15, 10, 35, "1,00"},  {2, 0.994f, 1, 0, 4, 10, 35, "0,99"},
      {6, 1.0049f, 1, 2, 15, 10, 35, "1,00"}, {6, 1.005f, 1, 2, 4, 10, 35, "1,00"},
      {2, 3.0f, 5, 1, 7, 10, 50, "3,00"},     {2, 3.0f, 2, -1, 7, 50, 80, "3,00"},
      // A value too wide for six columns takes the columns after it (the
      // legend ends with it): the figure, as in the report, no asterisks.
      {2, 1234.5f, 1, -3, 15, 50, 80, " 1234,50"}, {6, 2308.16f, 1, 2, 4, 10, 35, " 2308,16"},
  };
  for (const Case& c : cases) {
    CalcOptions.bearingMethod = c.method;
    BearingCaseRecord& r = BearingCases.record[c.k];
    r.bearingValue = c.value;
    r.finalDesignN = c.value;
    r.designResistance = 1.0f;
    FixedText<80> line;
    int colour = 0, column = 0, row = 0;
    composeBearingLegend(c.k, c.mode, line, colour, column, row);
    EXPECT_EQ(colour, c.colour) << c.method << " " << c.value;
    EXPECT_EQ(column, c.column) << c.mode;
    EXPECT_EQ(row, c.row) << c.mode;
    const int length = 80;
    convertDecimalPointToComma(line.c, length);
    const std::string text(line.c, 80);
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
  }
  UiState.printLayout = 1;
  FixedText<80> line;
  int colour = 0, column = 0, row = 0;
  composeBearingLegend(1, 0, line, colour, column, row);
  EXPECT_EQ(column, 20);
}

}  // namespace
