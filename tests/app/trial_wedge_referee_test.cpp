// The trial-wedge referee of the earth-pressure tests (app/trial_wedge_referee.h)
// held to Coulomb's closed forms: one soil with and without cohesion, a back
// leaning into the soil, a surcharge and groundwater.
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

}  // namespace
