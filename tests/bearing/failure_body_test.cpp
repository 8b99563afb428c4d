// The failure body: the Prandtl geometry of a level, centrally loaded strip,
// the effective base and the failure ground line, the soil counted in the
// small triangles, the iteration of the averaged friction angle on two layers,
// the guards against values without a result, and the pictures.
#include "bearing/failure_body.h"

#include <QImage>
#include <cmath>
#include <filesystem>

#include "bearing/bearing_pictures.h"
#include "bearing/effective_base.h"
#include "bearing/failure_soil.h"
#include "bearing/method9.h"
#include "bearing_test_env.h"
#include "draw/world_window.h"
#include "failure_body_model.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "model/methods/bearing_methods.h"
#include "model/records/shell_state.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frames.h"
#include "kit/gui/windows.h"

namespace {

using bearingtest::BearingTest;

class FailureBodyTest : public BearingTest {
 protected:
  void SetUp() override {
    BearingTest::SetUp();
    ProgramControl.drawingColours.colour[3] = 14;
    ProgramControl.drawingColours.colour[6] = 15;
  }
  float deg(float r) const { return r / GeometryConstants.pi * 180.0f; }
};

// Level, centrally loaded strip, phi = 30 degrees, b' = 2 m: the active wedge
// has 60 degrees at both base ends, the passive wedge 30 degrees, the spiral
// opens by 90 degrees and the body reaches 2 e^(pi/2 tan 30) cos 30 / cos 60
// = 8.579 m from A.
TEST_F(FailureBodyTest, PrandtlBodyOfALevelCentralStrip) {
  bearingtest::buildBearingModel(6, false);
  CheckGroundLine ground{};
  computeEffectiveBase();
  buildFailureGroundLine(ground);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(BearingWork.xA, 1.0f);
  EXPECT_EQ(BearingWork.xB, 3.0f);
  EXPECT_EQ(BearingWork.effectiveWidth, 2.0f);
  ASSERT_EQ(BearingWork.failureGround.count, 2);
  EXPECT_EQ(BearingWork.failureGround.x[2], 1.0f);
  EXPECT_NEAR(BearingWork.failureGround.y[1], -0.001f, 1e-7f);

  BearingWork.phi = 30.0f / 180.0f * GeometryConstants.pi;
  computeLoadInclination(2);
  computeWedgeAngle();
  EXPECT_NEAR(deg(BearingWork.theta), 60.0f, 1e-4f);
  float psi = 0, theta1 = 0, theta2 = 0;
  int restart = 1;
  buildActiveWedge(psi, theta1, theta2);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(deg(theta1), 60.0f, 1e-4f);
  EXPECT_NEAR(deg(theta2), 60.0f, 1e-4f);
  EXPECT_NEAR(deg(psi), 30.0f, 1e-4f);
  EXPECT_NEAR(BearingWork.xW, 2.0f, 1e-5f);
  EXPECT_NEAR(BearingWork.yW, -0.001f - std::sqrt(3.0f), 1e-5f);
  buildLogSpiralZone(psi, theta1, theta2, restart);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(restart, 0);
  EXPECT_NEAR(deg(BearingWork.spiralOpening), 90.0f, 1e-3f);
  EXPECT_NEAR(BearingWork.exitLength, 8.579f, 0.001f);
  EXPECT_NEAR(BearingWork.xP, 1.0f - 8.579f, 0.001f);
  EXPECT_EQ(BearingWork.beta, 0.0f);
  // Spiral: W, eight steps of 10 degrees and the end at 90 degrees.
  EXPECT_EQ(BearingWork.spiralCount, 10);
  const float r0 = 2.0f;
  const float rEnd = r0 * std::exp(GeometryConstants.pi / 2.0f * std::tan(GeometryConstants.pi / 6.0f));
  const int m = BearingWork.spiralCount;
  EXPECT_NEAR(std::hypot(BearingWork.spiralX[m] - 1.0f, BearingWork.spiralY[m] + 0.001f), rEnd, 1e-3f);
  buildPassiveWedge();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_GT(BearingWork.bodyDepth, std::sqrt(3.0f));
}

// Method 9 with the resultant 0.1 m from the rear end: b' = 0.2 m, A at
// x = 2.8, 1.8 m right of the base's left end where the plane of the
// terrain inclination (here level) begins. With phi = 30 degrees the body
// reaches Lp = b' e^(pi/2 tan 30) cos 30 / (2 cos^2 60) = 0.8579 m from A
// (Prandtl), short of that plane: it comes out on the base plane, Lp left
// of A, whatever exit an earlier body of the search left behind (the
// search's start at the base's left end, or a body's exit 7 m in front).
TEST_F(FailureBodyTest, MethodNineBodyShortOfTheTerrainExitsOnTheBasePlane) {
  const float phi = 30.0f / 180.0f * GeometryConstants.pi;
  const float Lp = 0.2f * std::exp(GeometryConstants.pi / 2.0f * std::tan(phi)) * std::cos(phi) /
                   (2.0f * std::pow(std::cos(GeometryConstants.pi / 4.0f + phi / 2.0f), 2.0f));
  for (const float staleExit : {1.0f, -7.0f}) {
    SCOPED_TRACE(staleExit);
    bearingtest::buildBearingModel(9, false);
    BearingWorkRecord& W = BearingWork;
    W.variant = 1;
    W.resultantXR = W.resultantXS = 2.9f;
    computeEffectiveBase();
    ASSERT_NEAR(W.xA, 2.8f, 1e-5f);
    W.substituteSlopeAngle = 0.0f;
    buildBetaMaxGroundLine();
    W.xP = staleExit;
    W.yP = 5.0f;
    W.phi = phi;
    computeLoadInclination(2);
    computeWedgeAngle();
    float psi = 0, theta1 = 0, theta2 = 0;
    int restart = 1;
    buildActiveWedge(psi, theta1, theta2);
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    buildLogSpiralZone(psi, theta1, theta2, restart);
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_NEAR(W.exitLength, Lp, 1e-4f);
    EXPECT_NEAR(W.xP, 2.8f - Lp, 1e-4f);
    EXPECT_NEAR(W.yP, -0.001f, 1e-6f);
    EXPECT_NEAR(std::hypot(W.xA - W.xP, W.yA - W.yP), W.exitLength, 1e-5f);
    EXPECT_EQ(W.beta, 0.0f);
    EXPECT_NEAR(deg(W.spiralOpening), 90.0f, 1e-3f);
  }
}

TEST_F(FailureBodyTest, EffectiveBaseFollowsTheResultant) {
  bearingtest::buildBearingModel(6, false);
  // Right of the centre: anchored at base end 2, b' = 2 (3 - 2.4).
  BearingWork.resultantXR = BearingWork.resultantXS = 2.4f;
  computeEffectiveBase();
  EXPECT_EQ(BearingWork.xB, 3.0f);
  EXPECT_NEAR(BearingWork.xA, 1.8f, 1e-6f);
  EXPECT_NEAR(BearingWork.effectiveWidth, 1.2f, 1e-6f);
  // Left of the centre: anchored at base end 1.
  BearingWork.resultantXR = BearingWork.resultantXS = 1.7f;
  computeEffectiveBase();
  EXPECT_EQ(BearingWork.xA, 1.0f);
  EXPECT_NEAR(BearingWork.xB, 2.4f, 1e-6f);
  EXPECT_EQ(FoundationBase.baseLength, 1.0f);
  EXPECT_EQ(BearingWork.effectiveArea, BearingWork.effectiveWidth);
  // Method 1 on an inclined base: both ends at the lower height.
  CalcOptions.bearingMethod = 1;
  FoundationBase.leftY = -0.5f;
  computeEffectiveBase();
  EXPECT_EQ(BearingWork.yA, BearingWork.yB);
  EXPECT_EQ(BearingWork.yA, -0.5f);
  // The rear end outside the ground line.
  FoundationBase.rightX = 50.0f;
  computeEffectiveBase();
  EXPECT_TRUE(recorded(1038));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

// Triangle (0, 0), (2, 0), (0, -2): its rows of small triangles are bands of
// 0.04 m, so a boundary at y = -1 and a water level at y = -0.48 fall between
// rows and split the area exactly.
TEST_F(FailureBodyTest, SmallTrianglesSplitTheAreaByLayerAndWater) {
  bearingtest::buildBearingModel(6, false);
  SoilLayers.layerCount = 2;
  bearingtest::setBoundary(1, {{-40.0f, -1.0f}, {40.0f, -1.0f}});
  bearingtest::setBoundary(2, {{-40.0f, -30.0f}, {40.0f, -30.0f}});
  auto measure = [] {
    for (int i = 1; i <= 2; ++i)
      BearingWork.areaAboveWater[i] = BearingWork.areaBelowWater[i] = BearingWork.slipLength[i] = 0.0f;
    const float X[] = {0.0f, 2.0f, 0.0f, 0.0f}, Y[] = {0.0f, 0.0f, -2.0f, 0.0f};
    for (int k = 1; k <= 4; ++k) BearingWork.triangleX[k] = X[k - 1], BearingWork.triangleY[k] = Y[k - 1];
    computeWedgeTriangleAreas();
  };
  // Without groundwater nothing is submerged, also below y = 0.
  measure();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const BearingWorkRecord& W = BearingWork;
  EXPECT_NEAR(W.areaAboveWater[1] + W.areaAboveWater[2], 2.0f, 1e-4f);
  EXPECT_NEAR(W.areaAboveWater[1], 1.5f, 1e-4f);
  EXPECT_EQ(W.areaBelowWater[1] + W.areaBelowWater[2], 0.0f);
  EXPECT_NEAR(W.slipLength[1], 2.0f, 1e-5f);  // side T1-T2 lies in layer 1
  EXPECT_EQ(W.slipLength[2], 0.0f);            // layer 2 only inside: no slip line

  fixture::setWater("(-40 -0.48, 40 -0.48)");
  measure();
  EXPECT_NEAR(W.areaAboveWater[1], 0.8448f, 1e-4f);
  EXPECT_NEAR(W.areaBelowWater[1], 0.6552f, 1e-4f);
  EXPECT_NEAR(W.areaBelowWater[2], 0.5f, 1e-4f);
  EXPECT_EQ(W.areaAboveWater[2], 0.0f);

  // A water line that does not reach the body is an error.
  WaterLines.gwX[1] = 1.0f;
  measure();
  EXPECT_TRUE(recorded(1016));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

// The wedge's small triangles look up each line's segment from the one the
// last centroid lay in: they count as each small triangle counted alone
// (splitTriangleByLayers, which scans every line from its first point), to
// the bit, on lines of many points that rise, that step back or stand
// vertical, with and without groundwater.
TEST_F(FailureBodyTest, WedgeCountsItsSmallTrianglesAsEachCountedAlone) {
  struct Case {
    const char* name;
    std::string_view boundary;
    std::string_view water;  // empty: no groundwater
    float X[3], Y[3];        // the wedge triangle T1, T2, T3 (rows of 50 along T1-T2)
  };
  const Case cases[] = {
      {"rising", "(-40 -1, 0.3 -0.9, 0.52 -1.3, 0.76 -0.6, 1.1 -0.8, 1.5 -1.2, 1.62 -0.7, 40 -1)",
       "(-40 -0.5, 0.4 -0.3, 0.44 -0.9, 1.2 -1.1, 40 -0.4)", {0.0f, 2.0f, 0.1f}, {0.0f, -0.1f, -2.0f}},
      {"vertical step", "(-40 -1, 0.3 -0.9, 0.7 -1.3, 0.7 -0.6, 1.1 -0.8, 40 -1)", "", {0.0f, 2.0f, 0.1f},
       {0.0f, -0.1f, -2.0f}},
      {"step back", "(-40 -1, 0.6 -0.7, 0.5 -1.2, 1.3 -1.4, 40 -1)", "(-40 -0.5, 0.8 -0.2, 0.8 -1.0, 40 -0.9)",
       {0.0f, 2.0f, 0.1f}, {0.0f, -0.1f, -2.0f}},
      // Rows that run leftwards come from the right into the stretch the
      // stepped-back line covers twice, where the scan takes the left part.
      {"step back, rows leftwards", "(-40 -1, 0.6 -0.7, 0.5 -1.2, 1.3 -1.4, 40 -1)",
       "(-40 -0.5, 0.8 -0.2, 0.7 -1.0, 40 -0.9)", {2.0f, 0.0f, 1.9f}, {-0.1f, 0.0f, -2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bearingtest::buildBearingModel(6, false);
    SoilLayers.layerCount = 2;
    bearingtest::setBoundary(1, c.boundary);
    bearingtest::setBoundary(2, {{-40.0f, -30.0f}, {40.0f, -30.0f}});
    if (!c.water.empty()) {
      fixture::setWater(c.water);
    } else {
      CalcOptions.groundwaterOn = kNo;
    }
    auto clearTables = [] {
      for (int i = 1; i <= 2; ++i)
        BearingWork.areaAboveWater[i] = BearingWork.areaBelowWater[i] = BearingWork.slipLength[i] = 0.0f;
    };
    const float* X = c.X;
    const float* Y = c.Y;
    for (int k = 1; k <= 3; ++k) BearingWork.triangleX[k] = X[k - 1], BearingWork.triangleY[k] = Y[k - 1];
    clearTables();
    computeWedgeTriangleAreas();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    const BearingWorkRecord wedge = BearingWork;

    // The same small triangles one by one, rows of 50 along T1-T2.
    clearTables();
    const float area = wedge.areaAboveWater[1] + wedge.areaBelowWater[1] + wedge.areaAboveWater[2] +
                       wedge.areaBelowWater[2];
    ASSERT_GT(area, 1.5f);
    // Heron's formula for the wedge triangle, each small one a 2,500th.
    const float a = std::sqrt((X[1] - X[0]) * (X[1] - X[0]) + (Y[1] - Y[0]) * (Y[1] - Y[0]));
    const float b = std::sqrt((X[2] - X[1]) * (X[2] - X[1]) + (Y[2] - Y[1]) * (Y[2] - Y[1]));
    const float cc = std::sqrt((X[0] - X[2]) * (X[0] - X[2]) + (Y[0] - Y[2]) * (Y[0] - Y[2]));
    const float half = (a + b + cc) / 2.0f;
    const float small = std::sqrt(half * (half - a) * (half - b) * (half - cc)) / 2500.0f;
    const float s1x = (X[1] - X[0]) / 50.0f, s1y = (Y[1] - Y[0]) / 50.0f;
    const float s2x = (X[2] - X[0]) / 50.0f, s2y = (Y[2] - Y[0]) / 50.0f;
    const float edge = std::sqrt(s1x * s1x + s1y * s1y);
    for (int j = 0; j < 50; ++j) {
      const float fj = static_cast<float>(j), fj1 = static_cast<float>(j + 1);
      for (int k = 1; k <= 50 - j; ++k) {
        const float fk = static_cast<float>(k), fk1 = static_cast<float>(k - 1);
        const float ux[] = {X[0] + fj * s2x + fk1 * s1x, X[0] + fj * s2x + fk * s1x, X[0] + fj1 * s2x + fk1 * s1x};
        const float uy[] = {Y[0] + fj * s2y + fk1 * s1y, Y[0] + fj * s2y + fk * s1y, Y[0] + fj1 * s2y + fk1 * s1y};
        splitTriangleByLayers(ux, uy, small, j == 0 ? edge : 0.0f);
        if (k < 50 - j) {
          const float dx[] = {X[0] + fj * s2x + fk * s1x, X[0] + fj1 * s2x + fk1 * s1x, X[0] + fj1 * s2x + fk * s1x};
          const float dy[] = {Y[0] + fj * s2y + fk * s1y, Y[0] + fj1 * s2y + fk1 * s1y, Y[0] + fj1 * s2y + fk * s1y};
          splitTriangleByLayers(dx, dy, small, 0.0f);
        }
      }
    }
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(BearingWork.areaAboveWater[i], wedge.areaAboveWater[i]) << "layer " << i;
      EXPECT_EQ(BearingWork.areaBelowWater[i], wedge.areaBelowWater[i]) << "layer " << i;
      EXPECT_EQ(BearingWork.slipLength[i], wedge.slipLength[i]) << "layer " << i;
    }
    // Both layers and, with groundwater, both sides of it hold area.
    EXPECT_GT(wedge.areaAboveWater[1] + wedge.areaBelowWater[1], 0.3f);
    EXPECT_GT(wedge.areaAboveWater[2] + wedge.areaBelowWater[2], 0.1f);
    if (!c.water.empty()) {
      EXPECT_GT(wedge.areaBelowWater[1], 0.05f);
    }
  }
}

TEST_F(FailureBodyTest, AveragedSoilOfOneLayerIsItsOwn) {
  for (int method : {1, 2, 3, 4, 6, 8, 9}) {
    SCOPED_TRACE(method);
    clearMessages();
    bearingtest::buildBearingModel(method, false);
    BearingWork.areaAboveWater[1] = 3.0f;
    BearingWork.slipLength[1] = 4.0f;
    BearingWork.normalWeight[1] = 50.0f;
    BearingWork.phi = 0.4f;
    averageSoilParameters();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_EQ(BearingWork.gamma, 18.0f);
    EXPECT_EQ(BearingWork.previousPhi, 0.4f);
    EXPECT_NEAR(BearingWork.phi, 30.0f / 180.0f * GeometryConstants.pi, 1e-6f);
  }
  // A body without soil has no average: an error, not a NaN.
  clearMessages();
  BearingWork.areaAboveWater[1] = 0.0f;
  BearingWork.slipLength[1] = 0.0f;
  averageSoilParameters();
  EXPECT_TRUE(recorded(1082));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

TEST_F(FailureBodyTest, AveragedFrictionConvergesOnTwoLayers) {
  for (int method : {6, 2, 4}) {
    SCOPED_TRACE(method);
    clearMessages();
    bearingtest::buildBearingModel(method, true);
    computeEffectiveBase();
    CheckGroundLine ground{};
    buildFailureGroundLine(ground);
    iterateFailureBody();
    ASSERT_LE(ProgramControl.programState, kStateOk);
    const float phi = deg(BearingWork.phi);
    EXPECT_GT(phi, 30.0f);
    EXPECT_LT(phi, 35.0f);
    EXPECT_GT(BearingWork.gamma, 18.0f);
    EXPECT_LT(BearingWork.gamma, 20.0f);
    // One more pass with the final angle gives nearly the same average.
    const float built = BearingWork.phi;
    buildFailureBodyOnce();
    ProgramControl.programState = kStateOk;
    computeSurchargeBesideBase();
    averageSoilParameters();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_NEAR(deg(BearingWork.phi), deg(built), 0.03f * deg(built));
    // The surcharge beside the base: 0.001 m of soil over the body's width.
    EXPECT_NEAR(BearingWork.surchargeQ0, 18.0f * 0.001f, 1e-4f);
  }
}

// The active wedge reads the ground inclination beta before the spiral sets
// it for the pass. Under every method the body of one task is the same to
// the bit whether the call begins after a fresh start or after a pass that
// left beta at 0.3 rad (a variant or combination before on falling ground):
// each call starts on level ground. Before the call cleared beta, the first
// pass took the leftover and the iteration of phi could stop elsewhere.
TEST_F(FailureBodyTest, TheBodyDoesNotDependOnThePassBefore) {
  struct Body {
    float phi, gamma, xP, yP, opening;
  };
  const auto build = [](int method, float leftBeta) {
    clearMessages();
    bearingtest::buildBearingModel(method, true);
    BearingWork.beta = leftBeta;
    computeEffectiveBase();
    CheckGroundLine ground{};
    buildFailureGroundLine(ground);
    iterateFailureBody();
    return Body{BearingWork.phi, BearingWork.gamma, BearingWork.xP, BearingWork.yP, BearingWork.spiralOpening};
  };
  for (int method = 1; bearingMethodTraits(method).number == method; ++method) {
    SCOPED_TRACE(method);
    const Body fresh = build(method, 0.0f);
    const int state = ProgramControl.programState;
    const Body after = build(method, 0.3f);
    EXPECT_EQ(ProgramControl.programState, state);
    EXPECT_EQ(after.phi, fresh.phi);
    EXPECT_EQ(after.gamma, fresh.gamma);
    EXPECT_EQ(after.xP, fresh.xP);
    EXPECT_EQ(after.yP, fresh.yP);
    EXPECT_EQ(after.opening, fresh.opening);
  }
}

TEST_F(FailureBodyTest, LoadInclinationAndWedgeGuards) {
  bearingtest::buildBearingModel(6, false);
  computeEffectiveBase();
  BearingWork.phi = 30.0f / 180.0f * GeometryConstants.pi;
  // A load inclined backwards by more than phi: no wedge (no asin outside -1..1).
  BearingWork.governingH = -300.0f;
  BearingWork.governingV = 100.0f;
  computeLoadInclination(2);
  computeWedgeAngle();
  ProgramControl.programState = kStateOk;
  float psi = 0, t1 = 0, t2 = 0;
  buildActiveWedge(psi, t1, t2);
  EXPECT_TRUE(recorded(1082));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(CalcOptions.bearingCheckOn, kNo);
  EXPECT_TRUE(std::isfinite(BearingWork.xW));
  // No load at all has no direction.
  clearMessages();
  BearingWork.governingH = 0.0f;
  BearingWork.governingV = 0.0f;
  computeLoadInclination(2);
  EXPECT_TRUE(recorded(1082));
  // Methods 1, 2, 3, 5 refuse a load leaning towards the soil behind.
  clearMessages();
  CalcOptions.bearingMethod = 2;
  BearingWork.governingH = -10.0f;
  BearingWork.governingV = 100.0f;
  computeLoadInclination(2);
  EXPECT_TRUE(recorded(1035));
  // deltaC above phi.
  clearMessages();
  BearingWork.governingH = 100.0f;
  BearingWork.governingV = 100.0f;
  computeLoadInclination(2);
  computeWedgeAngle();
  EXPECT_TRUE(recorded(1045));
  // The apex outside the picture.
  clearMessages();
  CalcOptions.bearingMethod = 6;
  BearingWork.governingH = 0.0f;
  BearingWork.governingV = 300.0f;
  BearingWork.pictureBottom = -1.0f;
  computeLoadInclination(2);
  computeWedgeAngle();
  buildActiveWedge(psi, t1, t2);
  EXPECT_TRUE(recorded(1022));
}

TEST_F(FailureBodyTest, GroundPointsAreInsertedAndAFullTableIsRefused) {
  bearingtest::buildBearingModel(6, false);
  CheckGroundLine line{};
  line.count = 4;
  const float X[] = {-40, -10, 0, 40}, Y[] = {0, 0, -1, -1};
  for (int k = 1; k <= 4; ++k) line.x[k] = X[k - 1], line.y[k] = Y[k - 1];
  insertGroundPoint(kInsertIntoPolyline, line, -20.0f, 0.0f, 1.0f, 0.5f);
  ASSERT_EQ(line.count, 4);  // -40, -20, 1, 40: the points between went
  EXPECT_EQ(line.x[2], -20.0f);
  EXPECT_EQ(line.x[3], 1.0f);
  EXPECT_EQ(line.y[3], 0.5f);
  // P1 on an existing x: only its height changes, P2 is not inserted.
  insertGroundPoint(kInsertIntoPolyline, line, -20.0f, 2.0f, 5.0f, 0.5f);
  EXPECT_EQ(line.count, 4);
  EXPECT_EQ(line.y[2], 2.0f);
  // The ground-line table holds 30 points: a full table stays as it was.
  for (int k = 1; k <= kPolylinePoints; ++k) {
    SoilLayers.boundaryX(0, k) = -40.0f + 80.0f * static_cast<float>(k - 1) / 29.0f;
    SoilLayers.boundaryY(0, k) = 0.0f;
  }
  SoilLayers.boundaryPointCount[0] = kPolylinePoints;
  const SoilLayersRecord before = SoilLayers;
  insertGroundPoint(kInsertIntoGroundTable, line, -39.0f, 1.0f, -38.5f, 1.0f);
  EXPECT_TRUE(recorded(1056));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(std::memcmp(&before, &SoilLayers, sizeof before), 0);
}

TEST_F(FailureBodyTest, LayerAtAPointBelongsToTheLayerAbove) {
  bearingtest::buildBearingModel(6, true);
  int layer = 0;
  findBearingLayerAtPoint(0.0f, -1.5f, layer);  // on boundary 1: not strictly below it
  EXPECT_EQ(layer, 1);
  findBearingLayerAtPoint(0.0f, -1.6f, layer);
  EXPECT_EQ(layer, 2);
  // Below the lowest boundary there are no soil values: an error.
  findBearingLayerAtPoint(0.0f, -31.0f, layer);
  EXPECT_TRUE(recorded(1018));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

// The picture of a full body on the recording device: the three parts in
// colour 14 (drawing colour 14 is palette entry 15), and the same picture on
// a real frame saved for a person to look at.
TEST_F(FailureBodyTest, PictureShowsTheThreePartsOfTheBody) {
  installDataFile("hsktexte.rnd");
  auto drawBody = [] {
    bearingtest::buildBearingModel(6, true);
    ProgramControl.drawingColours.colour = {0, 15, 14, 10, 9, 15, 13, 14, 15, 16};
    ProgramControl.deviceWidth = 1600;
    ProgramControl.deviceHeight = 1200;
    BearingWork.pictureLeft = 0.0f;
    BearingWork.pictureBottom = 0.0f;
    drawBearingSystemPicture(0);
    computeEffectiveBase();
    CheckGroundLine ground{};
    buildFailureGroundLine(ground);
    iterateFailureBody();
  };
  // On a real frame (offscreen), with every primitive recorded as well.
  gui::closeMenu();
  gfx::openGino();
  gfx::oglWin();
  const int window = gui::createMasterWindow(0, 0, 820, 620, "Grundbruch");
  const int frame = gui::createGraphicsFrame(window, 10, 10, 800, 600);
  gui::drawWindow(window);
  ProgramControl.unitTable.calcFrameId = frame;
  ProgramControl.unitTable.outputMode = kOutputInteractive;
  initGraphicsStyle();
  gfx::clearRecording();
  gfx::startRecording();
  drawBody();
  gfx::flushGraphics();
  gfx::stopRecording();
  ASSERT_LE(ProgramControl.programState, kStateOk);
  EXPECT_LT(BearingWork.pictureLeft, -8.0f);  // the bounds the picture set
  EXPECT_EQ(ProgramControl.frameWidth, 800);

  // Lines of the body in drawing colour 14 (palette entry 15): B-W-A, the
  // spiral from W through its points to A, P-A; the passive wedge's outline
  // in colour 15 as well.
  int bodyLines = 0, outline = 0;
  for (const auto& p : gfx::recording().primitives) {
    if (p.kind != gfx::PrimKind::Line && p.kind != gfx::PrimKind::Polyline) continue;
    if (p.colour == 15) ++bodyLines;
    if (p.colour == 16) ++outline;
  }
  EXPECT_GE(bodyLines, 2 + BearingWork.spiralCount + 2);
  EXPECT_GE(outline, 3);

  const QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  const std::filesystem::path build = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(build / "screenshots");
  EXPECT_TRUE(image->save(QString::fromStdString((build / "screenshots" / "bearing_failure_body.png").string())));
  gui::closeMenu();
}

}  // namespace
