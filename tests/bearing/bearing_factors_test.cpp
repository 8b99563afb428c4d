// Bearing-capacity factors: the closed forms against the published values,
// the correction factors of DIN 4017 against hand formulas, the table methods
// with synthetic tables (interpolation of linear data is exact) and with the
// generated factor files of the program.
#include "bearing/bearing_factors.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bearing/factor_tables.h"
#include "bearing_test_env.h"
#include "kit/base/fortran_format.h"

namespace {

using bearingtest::BearingTest;

class BearingFactorsTest : public BearingTest {
 protected:
  void setCase(int method, float phiDeg, float deltaDeg = 0.0f, float alphaDeg = 0.0f, float betaDeg = 0.0f,
               float c = 0.0f) {
    CalcOptions.bearingMethod = method;
    BearingWork.phi = rad(phiDeg);
    BearingWork.delta = rad(deltaDeg);
    BearingWork.alpha = rad(alphaDeg);
    BearingWork.beta = rad(betaDeg);
    BearingWork.c = c;
    BearingWork.ib = BearingWork.ic = BearingWork.id = 1.0f;
    BearingWork.gb = BearingWork.gc = BearingWork.gd = 1.0f;
    BearingWork.ab = BearingWork.ac = BearingWork.ad = 1.0f;
  }
};

// Level, centrally loaded strip, phi = 30 degrees: EN 1997-1 Annex D gives
// Nq = 18.40, Nc = 30.14, N_gamma = 20.09 (Nb = N_gamma / 2 = 10.05).
TEST_F(BearingFactorsTest, ClosedFormsMatchAnnexDAtThirtyDegrees) {
  for (int method : {2, 4, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(method);
    setCase(method, 30.0f);
    computeBearingCapacityFactors();
    EXPECT_NEAR(BearingWork.Nd, 18.40f, 0.005f);
    EXPECT_NEAR(BearingWork.Nc, 30.14f, 0.005f);
    EXPECT_NEAR(BearingWork.Nb, 10.05f, 0.005f);
    EXPECT_EQ(BearingWork.cornerNd.at(1, 1, 1, 1), BearingWork.Nd);
    EXPECT_EQ(BearingWork.sb, 1.0f);
    EXPECT_EQ(ProgramControl.programState, kStateOk);
  }
}

TEST_F(BearingFactorsTest, VanishingFrictionGivesTheCohesiveLimits) {
  struct Case {
    int method;
    float nc;
  };
  for (Case k : {Case{2, 5.0f}, Case{5, 5.0f}, Case{4, 5.14f}, Case{7, 5.14f}, Case{9, 5.14f}, Case{6, 5.14f},
                 Case{8, 5.14f}}) {
    SCOPED_TRACE(k.method);
    setCase(k.method, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f);
    computeBearingCapacityFactors();
    EXPECT_EQ(BearingWork.Nc, k.nc);
    EXPECT_EQ(BearingWork.Nd, 1.0f);
    EXPECT_EQ(BearingWork.Nb, 0.0f);
    EXPECT_EQ(ProgramControl.programState, kStateOk);
  }
}

TEST_F(BearingFactorsTest, DesignFrictionAngleIsTakenAndGivenBack) {
  PartialFactors.brgFrictionFactorRun = 1.25f;
  PartialFactors.brgCohesionFactorRun = 1.25f;
  setCase(4, 30.0f, 0.0f, 0.0f, 0.0f, 10.0f);
  const float phiIn = BearingWork.phi;
  computeBearingCapacityFactors();
  const double phid = std::atan(std::tan(30.0 / 180.0 * M_PI) / 1.25);
  const double nd = (1 + std::sin(phid)) / (1 - std::sin(phid)) * std::exp(M_PI * std::tan(phid));
  EXPECT_NEAR(BearingWork.Nd, nd, 1e-3 * nd);
  EXPECT_NEAR(BearingWork.phi, phiIn, 1e-6f);
  EXPECT_NEAR(BearingWork.c, 10.0f, 1e-5f);
}

// DIN 4017 (2006), strip: phi = 30, delta = 10, beta = 10, alpha = 5 degrees.
TEST_F(BearingFactorsTest, Din4017FactorsOfAStatedCase) {
  setCase(6, 30.0f, 10.0f, 5.0f, 10.0f);
  computeBearingCapacityFactors();
  computeFactorsDin4017v2006();
  const double tp = std::tan(30.0 / 180.0 * M_PI);
  const double nd = 18.4011;
  const double td = std::tan(10.0 / 180.0 * M_PI);
  const double id = (1 - td) * (1 - td);
  EXPECT_NEAR(BearingWork.id, id, 1e-4);
  EXPECT_NEAR(BearingWork.ib, std::pow(1 - td, 3), 1e-4);
  EXPECT_NEAR(BearingWork.ic, (id * nd - 1) / (nd - 1), 1e-4);
  EXPECT_NEAR(BearingWork.gb, std::pow(1 - 0.5 * td, 6), 1e-4);
  EXPECT_NEAR(BearingWork.gd, std::pow(1 - td, 1.9), 1e-4);
  EXPECT_NEAR(BearingWork.gc, (nd * std::exp(-0.0349 * 10 * tp) - 1) / (nd - 1), 1e-4);
  EXPECT_NEAR(BearingWork.ad, std::exp(-0.045 * 5 * tp), 1e-5);
  EXPECT_EQ(BearingWork.ab, BearingWork.ad);
  EXPECT_EQ(BearingWork.ac, BearingWork.ad);
  // A load inclined the other way uses the cosine forms.
  setCase(6, 30.0f, -10.0f);
  computeBearingCapacityFactors();
  computeFactorsDin4017v2006();
  EXPECT_NEAR(BearingWork.id, std::cos(-10.0 / 180 * M_PI) * std::pow(1 + 0.0244 * 10, 0.04 * 30 + 0.03), 1e-4);
  EXPECT_NEAR(BearingWork.ib, std::cos(-10.0 / 180 * M_PI) * std::pow(1 + 0.04 * 10, 0.028 * 30 + 0.64), 1e-4);
}

TEST_F(BearingFactorsTest, Din4017v1979AndOnB4435Factors) {
  setCase(2, 30.0f, 10.0f);
  computeBearingCapacityFactors();
  computeFactorsDin4017v1979();
  const double td = std::tan(10.0 / 180.0 * M_PI);
  EXPECT_NEAR(BearingWork.ib, std::pow(1 - td, 3), 1e-5);
  EXPECT_NEAR(BearingWork.id, std::pow(1 - 0.7 * td, 3), 1e-5);
  // ON B 4435-2 on level ground with a vertical load: every factor 1.
  setCase(4, 30.0f);
  computeBearingCapacityFactors();
  computeFactorsOnB4435();
  for (float f : {BearingWork.ib, BearingWork.ic, BearingWork.id, BearingWork.gb, BearingWork.gc, BearingWork.gd,
                  BearingWork.ab, BearingWork.ac, BearingWork.ad})
    EXPECT_EQ(f, 1.0f);
}

TEST_F(BearingFactorsTest, CohesiveSoilWithTooLargeHorizontalLoadIsAnError) {
  // Methods 2 and 5: r = H / A' / c above 1.
  setCase(2, 0.0f, 0.0f, 0.0f, 0.0f, 10.0f);
  BearingWork.governingH = 25.0f;
  BearingWork.effectiveArea = 2.0f;
  computeBearingCapacityFactors();
  computeFactorsDin4017v1979();
  EXPECT_TRUE(recorded(1013));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(BearingWork.ic, 1.0f);
  // No cohesion either: message 1014, factors unchanged, no error state.
  clearMessages();
  setCase(5, 0.0f);
  computeFactorsDin4017v1979();
  EXPECT_TRUE(recorded(1014));
  EXPECT_NE(ProgramControl.programState, kStateError);
  // Methods 6 and 8: a tangential load above A' c has no ic (the square root
  // of a negative number) and is reported the same way instead of a NaN.
  clearMessages();
  setCase(8, 0.0f, 0.0f, 0.0f, 0.0f, 10.0f);
  BearingWork.tangentialTk = 30.0f;
  BearingWork.effectiveArea = 2.0f;
  computeBearingCapacityFactors();
  computeFactorsDin4017v2006();
  EXPECT_TRUE(recorded(1013));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  // Below the limit: ic = 0.5 + 0.5 sqrt(1 - Tk / (A' c)).
  clearMessages();
  BearingWork.tangentialTk = 10.0f;
  computeFactorsDin4017v2006();
  EXPECT_NEAR(BearingWork.ic, 0.5f + 0.5f * std::sqrt(0.5f), 1e-6f);
  // Method 9 without friction takes the same cohesive factor instead of 0 / 0.
  setCase(9, 0.0f, 0.0f, 0.0f, 0.0f, 10.0f);
  computeBearingCapacityFactors();
  computeFactorsOnB19971();
  EXPECT_NEAR(BearingWork.ic, 0.5f + 0.5f * std::sqrt(0.5f), 1e-6f);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

TEST_F(BearingFactorsTest, InterpolateFactorValueKeepsItsAssociation) {
  EXPECT_EQ(interpolateFactorValue(2.5f, 2.0f, 3.0f, 10.0f, 20.0f), 15.0f);
  EXPECT_EQ(interpolateFactorValue(4.0f, 2.0f, 3.0f, 10.0f, 20.0f), 30.0f);
  const float x = 0.3f, x1 = 0.1f, x2 = 0.7f, y1 = 1.3f, y2 = 5.9f;
  EXPECT_EQ(interpolateFactorValue(x, x1, x2, y1, y2), (y2 - y1) / (x2 - x1) * (x - x1) + y1);
}

// ---- method 1: the factor table ------------------------------------------

// Linear factor values over (phi, delta) in degrees.
float lin(int f, float phi, float delta) {
  switch (f) {
    case 0: return 1.0f + 2.0f * phi + 3.0f * delta;  // Nc
    case 1: return 10.0f + phi - delta;               // Nd
    default: return 0.5f * phi + 0.25f * delta;       // Nb
  }
}

std::string syntheticTable() {
  std::string lines;
  int n = 0;
  for (int p = 0; p <= 40; p += 10)
    for (int d = 0; d <= p && d <= 20; d += 10) {
      lines += ftn::format("(5F7.1)", {float(p), float(d), lin(0, p, d), lin(1, p, d), lin(2, p, d)}) + "\r\n";
      ++n;
    }
  return ftn::format("(I5)", {n}) + "\r\n" + lines;
}

TEST_F(BearingFactorsTest, TableInterpolationOfLinearDataIsExact) {
  writeRootFile("oenorm.bwt", syntheticTable());
  struct Case {
    float phi, delta;
  };
  // Inside a full cell (bilinear), and in a cell whose corner (low phi, high
  // delta) is missing (the plane through the other three).
  for (Case k : {Case{23.0f, 7.0f}, Case{13.0f, 11.0f}, Case{38.0f, 19.0f}}) {
    SCOPED_TRACE(k.phi);
    setCase(1, k.phi, k.delta);
    computeBearingCapacityFactors();
    EXPECT_NEAR(BearingWork.Nc, lin(0, k.phi, k.delta), 2e-4f * lin(0, k.phi, k.delta));
    EXPECT_NEAR(BearingWork.Nd, lin(1, k.phi, k.delta), 2e-4f * lin(1, k.phi, k.delta));
    EXPECT_NEAR(BearingWork.Nb, lin(2, k.phi, k.delta), 2e-4f * lin(2, k.phi, k.delta));
    EXPECT_EQ(ProgramControl.programState, kStateOk);
  }
  EXPECT_NEAR(BearingWork.phiClass[1], 30.0f, 1e-4f);
  EXPECT_NEAR(BearingWork.phiClass[2], 40.0f, 1e-4f);
  EXPECT_NEAR(BearingWork.deltaClass[1], 10.0f, 1e-4f);
  EXPECT_NEAR(BearingWork.deltaClass[2], 20.0f, 1e-4f);
}

TEST_F(BearingFactorsTest, TableAngleIsRaisedAndAboveTheTableTakesTheLowCorner) {
  writeRootFile("oenorm.bwt", syntheticTable());
  setCase(1, 20.0f, 5.0f);
  const float phi = BearingWork.phi;
  computeBearingCapacityFactors();
  EXPECT_EQ(BearingWork.phi, phi + 1e-6f);
  EXPECT_NEAR(BearingWork.phiClass[1], 20.0f, 1e-4f);
  EXPECT_NEAR(BearingWork.phiClass[2], 30.0f, 1e-4f);
  // Above every table angle: HL and HH are missing, message 1043, LL's values.
  setCase(1, 45.0f, 5.0f);
  computeBearingCapacityFactors();
  EXPECT_TRUE(recorded(1043));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_NEAR(BearingWork.Nc, lin(0, 40, 0), 1e-3f);
  EXPECT_NEAR(BearingWork.Nd, lin(1, 40, 0), 1e-3f);
}

TEST_F(BearingFactorsTest, DamagedTableFilesAreReportedWithoutReadingPastThem) {
  for (const std::string& text : {std::string("  141\r\n"), std::string("    3\r\n   10.0    0.0    8.3    2.5    0.3\r\n"),
                                  std::string("    1\r\n   1x.0    0.0    8.3    2.5    0.3\r\n"), std::string()}) {
    clearMessages();
    writeRootFile("oenorm.bwt", text);
    setCase(1, 20.0f);
    computeBearingCapacityFactors();
    EXPECT_TRUE(recorded(1080));
    EXPECT_EQ(ProgramControl.programState, kStateError);
  }
  clearMessages();
  setCase(3, 20.0f);
  computeBearingCapacityFactors();  // no Pregl files in our root
  EXPECT_TRUE(recorded(1080));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

TEST_F(BearingFactorsTest, GeneratedTableGivesThePublishedValues) {
  installDataFile("oenorm.bwt");
  setCase(1, 30.0f);
  computeBearingCapacityFactors();
  EXPECT_NEAR(BearingWork.Nd, 18.40f, 0.01f);
  EXPECT_NEAR(BearingWork.Nc, 30.14f, 0.01f);
  EXPECT_NEAR(BearingWork.Nb, 10.05f, 0.01f);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

// ---- method 3: the Pregl files ----------------------------------------------

// Linear values over (alpha, beta, delta, phi) in degrees: 2 Nb, Nd, Nc.
float preglValue(int f, float a, float b, float d, float p) {
  switch (f) {
    case 0: return 2.0f * (1.0f + 0.1f * p + 0.1f * d);
    case 1: return 10.0f + p + 0.5f * d - 0.2f * a - 0.3f * b;
    default: return 20.0f + 2.0f * p - 0.1f * a;
  }
}

void appendRecord(std::string& out, float a, float b, float c) {
  char rec[48] = {};
  std::memcpy(rec, &a, 4);
  std::memcpy(rec + 4, &b, 4);
  std::memcpy(rec + 8, &c, 4);
  out.append(rec, 48);
}

// Every group complete (9 load inclinations), or, with `triangular`, only the
// load inclinations up to phi followed by an end record.
void syntheticPregl(std::string& index, std::string& records, bool triangular) {
  int next = 1;
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) {
      index += ftn::format("(I10)", {next}) + "\r\n";
      const int groups = static_cast<int>((40.5f - 5 * b + 2.5f) / 2.5f);
      for (int g = 0; g < groups; ++g) {
        const float p = 5.0f * b + 2.5f * g;
        int written = 0;
        for (int d = 0; d <= 40 && (!triangular || d <= p); d += 5, ++written, ++next)
          appendRecord(records, preglValue(0, 5 * a, 5 * b, d, p), preglValue(1, 5 * a, 5 * b, d, p),
                       preglValue(2, 5 * a, 5 * b, d, p));
        if (written < 9) {
          appendRecord(records, 0, 0, 0);
          ++next;
        }
      }
    }
}

TEST_F(BearingFactorsTest, PreglInterpolationOfLinearDataIsExact) {
  std::string index, records;
  syntheticPregl(index, records, false);
  writeRootFile("trbwt.seq", index);
  writeRootFile("trbwt.rnd", records);
  struct Case {
    float phi, delta, alpha, beta;
  };
  for (Case k : {Case{31, 13, 12, 7}, Case{31, 0, 0, 0}, Case{36, 8, 0, 12}, Case{33, 4, 3, 0}, Case{36, 0, 0, 32}}) {
    SCOPED_TRACE(k.phi + k.alpha + k.beta);
    clearMessages();
    setCase(3, k.phi, k.delta, k.alpha, k.beta);
    computeBearingCapacityFactors();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_NEAR(BearingWork.Nb, preglValue(0, k.alpha, k.beta, k.delta, k.phi) / 2, 1e-3f);
    EXPECT_NEAR(BearingWork.Nd, preglValue(1, k.alpha, k.beta, k.delta, k.phi), 1e-3f);
    EXPECT_NEAR(BearingWork.Nc, preglValue(2, k.alpha, k.beta, k.delta, k.phi), 1e-3f);
  }
  // beta = 32 degrees: the classes 30 and 35 become 25 and 30.
  EXPECT_EQ(BearingWork.betaClass[1], 25.0f);
  EXPECT_EQ(BearingWork.betaClass[2], 30.0f);
}

TEST_F(BearingFactorsTest, PreglClassesAndTheirLimits) {
  std::string index, records;
  syntheticPregl(index, records, true);
  writeRootFile("trbwt.seq", index);
  writeRootFile("trbwt.rnd", records);
  int a = 0, b = 0, d = 0;
  struct Case {
    float phi, lo, hi;
  };
  for (Case k : {Case{31, 30, 32.5f}, Case{32, 32.5f, 35}, Case{39, 37.5f, 40}}) {
    setCase(3, k.phi);
    readPreglFactorTables(a, b, d);
    EXPECT_EQ(BearingWork.phiClass[1], k.lo);
    EXPECT_EQ(BearingWork.phiClass[2], k.hi);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d, 1);
  }
  EXPECT_EQ(BearingWork.tablesRead, 1);
  // alpha = -3 degrees truncates to the classes 0 and 5.
  setCase(3, 30.0f, 0.0f, -3.0f);
  readPreglFactorTables(a, b, d);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(BearingWork.alphaClass[1], 0.0f);
  EXPECT_EQ(BearingWork.alphaClass[2], 5.0f);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  // alpha = -7 and beta = 37 degrees have no index cell.
  for (Case k : {Case{-7, 0, 0}, Case{0, 37, 0}}) {
    clearMessages();
    setCase(3, 38.0f, 0.0f, k.phi, k.lo);
    readPreglFactorTables(a, b, d);
    EXPECT_TRUE(recorded(1015));
    EXPECT_EQ(ProgramControl.programState, kStateError);
  }
  // phi = 8, delta = 7: the group of 7.5 degrees ends after the classes 0 and
  // 5; the corner of 10 degrees load inclination at 7.5 degrees is empty, so
  // the factor runs from corner (0, 7.5) to corner (10, 10).
  clearMessages();
  setCase(3, 8.0f, 7.0f);
  computeBearingCapacityFactors();
  EXPECT_EQ(BearingWork.cornerNd.at(1, 1, 2, 1), 0.0f);
  EXPECT_EQ(BearingWork.cornerNd.at(1, 1, 2, 2), preglValue(1, 0, 0, 10, 10));
  const float expected =
      interpolateFactorValue(8.0f, 7.5f, 10.0f, preglValue(1, 0, 0, 5, 7.5f), preglValue(1, 0, 0, 10, 10));
  EXPECT_NEAR(BearingWork.Nd, expected, 1e-4f);
}

TEST_F(BearingFactorsTest, GeneratedPreglFilesGiveThePublishedValues) {
  installDataFile("trbwt.seq");
  installDataFile("trbwt.rnd");
  setCase(3, 30.0f);
  computeBearingCapacityFactors();
  EXPECT_NEAR(BearingWork.Nd, 18.40f, 0.01f);
  EXPECT_NEAR(BearingWork.Nc, 30.14f, 0.01f);
  EXPECT_NEAR(BearingWork.Nb, 10.05f, 0.01f);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

}  // namespace

namespace {

// ON B 4435-2 (methods 4 and 7) works with the design friction angle, which
// the resistance step puts into the work record before it calls the factor
// routine: the routine takes it as it stands and applies gammaPhi no second
// time. Inclined base, sloping ground and a load inclined the other way, so
// that every factor that depends on phi shows it.
TEST_F(BearingFactorsTest, OnB4435FactorsTakeTheDesignFrictionAngleOnce) {
  PartialFactors.brgFrictionFactorRun = 1.3f;
  PartialFactors.brgCohesionFactorRun = 1.3f;
  setCase(4, 30.0f, -5.0f, 10.0f, 10.0f, 5.0f);
  const double phid = std::atan(std::tan(30.0 / 180.0 * M_PI) / 1.3);  // 23.95 degrees
  BearingWork.phi = static_cast<float>(phid);                            // as the resistance step leaves it
  computeFactorsOnB4435();
  const double d = -5.0 / 180.0 * M_PI, a = 10.0 / 180.0 * M_PI, b = 10.0 / 180.0 * M_PI;
  EXPECT_NEAR(BearingWork.ib, std::pow(1 - 2.27 * d, 1.63 * phid + 0.64), 1e-5);
  EXPECT_NEAR(BearingWork.id, std::pow(1 - 1.4 * d, 2.3 * phid + 0.03), 1e-5);
  EXPECT_NEAR(BearingWork.gc, std::exp(-2 * b * std::tan(phid)), 1e-5);                 // 0.858
  EXPECT_NEAR(BearingWork.ab, std::pow(1 + 0.52 * a, 1.5 - 7.9 * phid), 1e-5);          // 0.747
  EXPECT_NEAR(BearingWork.ad, std::exp(-2 * a * std::tan(phid)) / std::cos(a), 1e-5);   // 0.871
  EXPECT_EQ(BearingWork.ac, BearingWork.ad);
  EXPECT_EQ(BearingWork.phi, static_cast<float>(phid));  // the work value is not changed
}

}  // namespace
