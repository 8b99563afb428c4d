#include "wall/row_joint_thrust.h"

#include <algorithm>
#include <cmath>

#include "model/records/calc_options.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "wall/records/earth_pressure_results.h"

namespace {

// How far (m) a step's foot may lie from the row joint and still end there:
// far below a strip's height, above what the steps' sums round.
constexpr float kRowJointFootTolerance = 0.002f;

// The least vertical force (kN/m) whose crossing with the joint is a point.
constexpr float kRowJointLeastV = 0.005f;

// A force (H, V) through a point, as the joint tables hold it: its crossing
// x with the level y.
struct JointForce {
  double H = 0.0, V = 0.0, x = 0.0;
};

// The force f through (x, level) joined by (h, v) through (px, py): the
// sum, and where its line crosses `level` (moments about the origin).
JointForce joinForce(const JointForce& f, double level, double px, double py, double h, double v) {
  const double moment = f.x * f.V - level * f.H + px * v - py * h;
  JointForce sum;
  sum.H = f.H + h;
  sum.V = f.V + v;
  sum.x = sum.V != 0.0 ? (moment + level * sum.H) / sum.V : f.x;
  return sum;
}

// Situation 1's step i of set s counted the resistance in front at its
// joint (the rule of the line of thrust): that resistance as a force on
// the wall into f.
JointForce withFrontResistance(const JointForce& f, int s, int i, double level) {
  const SetResultsRecord& own = RunResults.set[s];
  const EarthPressureSetRecord& E = EarthPressureResults.set[s];
  if (!(CalcOptions.earthResistance > 1 && E.stepY[i] <= own.resistanceForceY && own.resistanceForceH != 0.0f))
    return f;
  const double v = CalcParameters.verticalEarthResistanceOn == kYes ? -own.resistanceForceV : 0.0;
  return joinForce(f, level, own.resistanceForceX, own.resistanceForceY, -own.resistanceForceH, v);
}

// Every step of set s whose foot lies at `level` takes the force f.
void takeIntoSet(int s, int situation, const JointForce& joint, double level) {
  EarthPressureSetRecord& E = EarthPressureResults.set[s];
  const int n = std::clamp(E.stepCount, 0, kStepCapacity);
  for (int i = 1; i <= n; ++i) {
    if (E.stepDy[i] == 0.0f) continue;
    const double foot = static_cast<double>(E.stepY[i]) + E.stepDy[i] / 2.0;
    if (!(std::fabs(foot - level) <= kRowJointFootTolerance)) continue;
    const JointForce f = situation == 1 ? withFrontResistance(joint, s, i, level) : joint;
    if (!(std::fabs(f.V) >= kRowJointLeastV) || !std::isfinite(f.x) || !std::isfinite(f.H)) continue;
    E.jointH[i] = static_cast<float>(f.H);
    E.jointV[i] = static_cast<float>(f.V);
    E.jointResultantX[i] = static_cast<float>(f.x);
    E.jointMoment[i] = static_cast<float>(f.V * (E.jointMidX[i] - f.x));
  }
}

}  // namespace

void takeRowJointIntoThrustLines(int variant) {
  const int own = resultSetNumber(3, variant);
  const SetResultsRecord& r = RunResults.set[own];
  JointForce joint;
  joint.H = r.baseResultantH;
  joint.V = r.baseResultantV;
  joint.x = r.baseResultantX;
  const double level = r.baseResultantY;
  if (!std::isfinite(joint.H) || !std::isfinite(joint.V) || !std::isfinite(joint.x) || !std::isfinite(level)) return;
  if (!(std::fabs(joint.V) >= kRowJointLeastV)) return;
  for (int situation = 1; situation <= 2; ++situation)
    takeIntoSet(resultSetNumber(situation, variant), situation, joint, level);
}
