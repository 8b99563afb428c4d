// The trial-wedge referee of the earth-pressure tests (app/trial_wedge_referee.h)
// held to Coulomb's closed forms: one soil with and without cohesion, a back
// leaning into the soil, a surcharge and groundwater; and a plane across two
// layers to the hand calculation with the shear parameters averaged along it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/trial_wedge_referee.h"

namespace {

constexpr double kDegree = 3.14159265358979 / 180.0;

// One soil behind a vertical back of height H on level ground.
trialwedge::Site levelSite(double H, const trialwedge::Soil& soil) {
  trialwedge::Site s;
  s.ground = {{-5.0, H}, {0.0, H}, {40.0, H}};
  s.bottoms = {{{-5.0, -20.0}, {40.0, -20.0}}};
  s.soils = {soil};
  return s;
}

// Coulomb's coefficient of a vertical back and level ground (wall friction
// delta), the textbook's closed form.
double coulombKa(double phiDeg, double deltaDeg) {
  const double phi = phiDeg * kDegree, delta = deltaDeg * kDegree;
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
  return std::cos(phi) * std::cos(phi) / (std::cos(delta) * (1.0 + root) * (1.0 + root));
}

struct CoulombCase {
  double phi, delta, c;
};

class TrialWedgeReferee : public testing::TestWithParam<CoulombCase> {};

// Eh = (gamma H^2 / 2 Ka - 2 c H sqrt(Ka)) cos(delta) for delta 0 with
// cohesion (Rankine's, which the critical wedge gives), without cohesion for
// every delta.
TEST_P(TrialWedgeReferee, GivesCoulombsThrustForOneSoil) {
  const CoulombCase k = GetParam();
  const double H = 4.0, gamma = 19.0;
  const trialwedge::Site s = levelSite(H, {gamma, 10.0, k.c, k.phi, k.delta});
  const double Ka = coulombKa(k.phi, k.delta);
  const double hand = (0.5 * gamma * H * H * Ka - 2.0 * k.c * H * std::sqrt(Ka)) * std::cos(k.delta * kDegree);
  const double wedge = trialwedge::wedgeThrust(s, {{0.0, H}, {0.0, 0.0}});
  EXPECT_NEAR(wedge, hand, 0.003 * hand);
}

INSTANTIATE_TEST_SUITE_P(Soils, TrialWedgeReferee,
                         testing::Values(CoulombCase{30.0, 0.0, 0.0}, CoulombCase{30.0, 20.0, 0.0},
                                         CoulombCase{22.5, 15.0, 0.0}, CoulombCase{35.0, 23.3, 0.0},
                                         CoulombCase{25.0, 0.0, 5.0}, CoulombCase{32.5, 0.0, 2.0}));

// A back inclined by alpha from the vertical (positive: its top leaning
// into the soil) on level ground, one soil without cohesion: Coulomb's
// coefficient for the vertical height H (a back leaning out of the soil
// carries the soil above it, and the wedges lean on the vertical through
// the heel: alpha 0),
//   Ka = cos^2(phi + alpha) / (cos^2 alpha cos(delta - alpha)
//        (1 + sqrt(sin(phi + delta) sin(phi) / (cos(delta - alpha) cos(alpha))))^2),
// E = gamma H^2 Ka / 2 at delta to the back's normal: Eh = E cos(delta - alpha).
TEST(TrialWedgeRefereeBack, GivesCoulombsThrustOnAnInclinedBack) {
  const double H = 4.0, gamma = 19.0;
  for (const double alphaDeg : {-10.0, 5.0, 12.0}) {
    for (const double phiDeg : {28.5, 37.0}) {
      SCOPED_TRACE(testing::Message() << "alpha " << alphaDeg << ", phi " << phiDeg);
      const double deltaDeg = phiDeg * 2.0 / 3.0;
      const double a = std::max(0.0, alphaDeg) * kDegree, phi = phiDeg * kDegree, d = deltaDeg * kDegree;
      const double root = std::sqrt(std::sin(phi + d) * std::sin(phi) / (std::cos(d - a) * std::cos(a)));
      const double Ka = std::cos(phi + a) * std::cos(phi + a) /
                        (std::cos(a) * std::cos(a) * std::cos(d - a) * (1.0 + root) * (1.0 + root));
      const double hand = 0.5 * gamma * H * H * Ka * std::cos(d - a);
      const double top = H * std::tan(a);
      trialwedge::Site s = levelSite(H, {gamma, 10.0, 0.0, phiDeg, deltaDeg});
      s.ground = {{-5.0, H}, {top, H}, {40.0, H}};
      EXPECT_NEAR(trialwedge::wedgeThrust(s, {{top, H}, {0.0, 0.0}}), hand, 0.003 * hand);
    }
  }
}

// A surcharge q on level ground adds q H Ka cos(delta); buoyant soil below
// the water (level with the heel's half height) weighs gamma' there.
TEST(TrialWedgeRefereeLoads, SurchargeAndWaterAsCoulombsWedge) {
  const double H = 4.0, q = 20.0;
  trialwedge::Site s = levelSite(H, {19.0, 10.0, 0.0, 30.0, 20.0});
  s.strips = {{0.0, 40.0, q, q}};
  const double Ka = coulombKa(30.0, 20.0), cd = std::cos(20.0 * kDegree);
  EXPECT_NEAR(trialwedge::wedgeThrust(s, {{0.0, H}, {0.0, 0.0}}), (0.5 * 19.0 * H * H + q * H) * Ka * cd,
              0.003 * (0.5 * 19.0 * H * H + q * H) * Ka * cd);
  s.strips.clear();
  s.water = {{-5.0, 2.0}, {40.0, 2.0}};
  // Every plane's wedge is a triangle from the heel whose part below the
  // water is the triangle of its lower 2 m, so its weight is that of a soil
  // of (gamma (H^2 - 2^2) + gamma' 2^2) / H^2 and Coulomb's angle holds.
  const double gammaMean = (19.0 * (H * H - 4.0) + 10.0 * 4.0) / (H * H);
  const double hand = 0.5 * gammaMean * H * H * Ka * cd;
  EXPECT_NEAR(trialwedge::wedgeThrust(s, {{0.0, H}, {0.0, 0.0}}), hand, 0.003 * hand);
}

// A friction layer (phi 35, c 0) over a cohesive one (phi 20, c 10 kN/m2)
// behind a vertical back 4 m high, the boundary at half its height, delta
// 0, gamma 20: the plane at 60 degrees through the heel crosses the
// boundary at half its length, so by hand tan(phi_m) = (tan 35 + tan 20) / 2
// and C = 10 L / 2, and the wedge's horizontal thrust is
//   E = W tan(theta - phi_m) - C cos(phi_m) / cos(theta - phi_m),
// W = gamma H^2 / (2 tan theta). The referee's best plane is no lower, and
// well above the plane leaning at the upper layer's phi with the lower
// layer's cohesion raised to match (a friction layer must not lend its phi
// to the cohesive part of the plane: a line load near the wall on such
// ground was half lost that way).
TEST(TrialWedgeRefereeLayers, AveragesTheShearParametersAlongThePlane) {
  const double H = 4.0, gamma = 20.0;
  trialwedge::Site s;
  s.ground = {{-5.0, H}, {0.0, H}, {40.0, H}};
  s.bottoms = {{{-5.0, 2.0}, {40.0, 2.0}}, {{-5.0, -20.0}, {40.0, -20.0}}};
  s.soils = {{gamma, 10.0, 0.0, 35.0, 0.0}, {gamma, 10.0, 10.0, 20.0, 0.0}};
  const trialwedge::Polyline back = {{0.0, H}, {0.0, 0.0}};
  const trialwedge::Polyline hull = trialwedge::wedgeBack(s, back);
  const double theta = 60.0 * kDegree;
  const double phiM = std::atan(0.5 * (std::tan(35.0 * kDegree) + std::tan(20.0 * kDegree)));
  const double L = H / std::sin(theta), C = 10.0 * 0.5 * L, W = 0.5 * gamma * H * H / std::tan(theta);
  const double hand = W * std::tan(theta - phiM) - C * std::cos(phiM) / std::cos(theta - phiM);
  EXPECT_NEAR(trialwedge::wedgeThrustAt(s, hull, theta, 2000), hand, 0.002 * hand);
  EXPECT_GE(trialwedge::wedgeThrust(s, back), hand);
  const double phiUpper = 35.0 * kDegree, raisedC = 10.0 * 0.5 * L * std::tan(phiUpper) / std::tan(20.0 * kDegree);
  const double leaning = W * std::tan(theta - phiUpper) - raisedC * std::cos(phiUpper) / std::cos(theta - phiUpper);
  EXPECT_GT(hand, leaning + 10.0);
}

}  // namespace
