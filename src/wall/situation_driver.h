// Runs the wall check for design situation 1, 2 or 3 (BS-P, BS-T, BS-A) and
// one load variant (0: permanent loads only, 1: variable loads added). It works on copies
// of the task data and goes through the stages in a fixed order, drawing and
// optionally pausing after each. In situation 1 the pass is run again as long
// as the soil in front would push back harder than the wall pushes on it
// (the resistance factor is lowered each time), and it ends with the base
// pressures. Whatever happens, the task outline is restored before it returns.
// Base pressure: linear distribution over the base, sigma = N/b (1 +- 6e/b)
// while e <= b/6, otherwise a triangle of length 3 (b/2 - e) with peak
// 2N / (3 (b/2 - e)) (gaping joint); plain statics, no design code.
// Units: forces kN/m, stresses kN/m2, lengths m, angles radians.
#pragma once

// Warning: the repeat of situation 1 ended at its bound, with the factor reached.
constexpr int kMsgMobilisationBound = 3525;
constexpr int kMobilisationRepeatLimit = 50;

// Writes result set 2p - 1 (variant 0) or 2p (variant 1). In situation 1
// both variants start from the task's earth-resistance factor
// (CalcParameters.earthResistanceFactorRun set from earthResistanceFactor).
// pauseControl is handed to every finishDrawingStep. Failures leave the state word of
// ProgramControl at 1. Situation 3 of a retaining or dry-stacked wall ends
// by giving its joint's resultant to the steps of situations 1 and 2 that
// end at that joint (takeRowJointIntoThrustLines, wall/row_joint_thrust.h).
void checkWallForSituation(const int& situation, const int& variant, const int& pauseControl);

// Set |setIndex|: subtracts the resistance in front of the wall from the
// force sums (WallForceSums, kN/m and kNm/m). If in situation 1 (sets 1 and 2)
// the resistance's component along the base came out larger than the force
// along the base it has to balance (H cos a - V sin a, a the base's rise
// towards the toe, as the bearing check takes it), the run's
// earth-resistance factor (CalcParameters) is cut in proportion, to 0 where
// that force does not point to the air side, and mobilisationRepeat is set to
// 1, asking for the pass to be repeated; otherwise it is 0.
void adjustIterationFactor(const int& setIndex, int& mobilisationRepeat);

// Base pressures of the current set: the foundation load handed to the
// bearing check and the normal and shear stresses (kN/m2) at both ends of the
// loaded part of the base (gapFlag 0 the whole base bears, 1 the joint gapes).
void summariseSituation(int& gapFlag);
