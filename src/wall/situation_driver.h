// The wall check of one design situation (1 BS-P, 2 BS-T, 3 BS-A) and load
// variant (0 without, 1 with the variable loads): every step of the check in
// a fixed order on working copies of the task data, with a drawing and the
// optional pause after each step, the repeat of situation 1 while the earth
// resistance in front of the wall has to be reduced, and the base-pressure
// summary of situation 1. The task outline is put back on every way out.
#pragma once

// Warning: the repeat of situation 1 ended at its bound, with the factor reached.
constexpr int kMsgMobilisationBound = 3525;
constexpr int kMobilisationRepeatLimit = 50;

// Writes result set 2p - 1 (variant 0) or 2p (variant 1). pauseControl is
// handed to every finishDrawingStep. Failures leave the state word of
// ProgramControl at 1.
void checkWallForSituation(const int& situation, const int& variant, const int& pauseControl);

// The mobilisation check of set |setIndex|: the front resistance joins the
// force sums; when it exceeds the horizontal sum in situation 1, the run's
// earth-resistance factor is lowered and mobilisationRepeat is 1 (the pass
// must run again), else 0.
void adjustIterationFactor(const int& setIndex, int& mobilisationRepeat);

// The base-pressure summary of the current set: the foundation-load values
// for the bearing check, and the stresses at both ends of the contact zone
// (gapFlag 0 full contact, 1 a gaping joint).
void summariseSituation(int& gapFlag);
