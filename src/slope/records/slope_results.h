// The slope results a calculation keeps for the results page, the batch
// results line, the report and its figures: for each situation that has slip
// circles (1 the whole wall, 2 the circles through the element-row joints)
// the least-safe circle of the situation's final list, the one the scratch
// file holds as the minimum record of its last pass.
//
// The safety is kept as the report prints it: the global safety factor F for
// a slope method with globalSafety, the utilisation 1/F for the partial-factor methods. Lengths
// in m, values A and B (resisting and driving moment sum over the radius) in
// kN/m.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kSlopeSituationCount = 2;

struct SlipMinimumRecord {
  float centreX, centreY, radius;
  float safety;          // as printed: F (globalSafety) or 1/F
  float resistingForce;  // value A
  float drivingForce;    // value B
  int endCode;           // 10 * left end kind + right end kind
};

struct SlopeResultsRecord {
  float slopeResult;       // printed safety of situation 1 (the whole wall)
  float slopeResultJoint;  // printed safety of situation 2 (the foundation joint)
  Arr<SlipMinimumRecord, 1, kSlopeSituationCount> slipMinimum;
  // 1 when the circle's Bishop iteration did not converge: its safety is no
  // result and is shown as "n.konv.".
  Arr<int, 1, kSlopeSituationCount> notConverged;
  // 1 once the slope phase of the situation kept a circle in this calculation.
  Arr<int, 1, kSlopeSituationCount> kept;
  // Circles of the situation's last pass skipped as no failure mechanism
  // (nothing drives the body, or Bishop's equation has no root but F = 0).
  Arr<int, 1, kSlopeSituationCount> skippedBodies;
  // The message (5551 no circle computed, 4517 no governing circle) that
  // left the circles of the situation out, 0 when none did: only the
  // circles through the joints (situation 2) are left out so, with warning
  // 4633; the run keeps every other result and ends with exit status 3.
  Arr<int, 1, kSlopeSituationCount> leftOutBy;
  // The least-safe circle of the pass with the permanent loads alone (the
  // report's row "ohne vL"), its non-convergence mark, and 1 once that pass
  // kept a circle. Where the run has no variable loads it is the one pass,
  // the same circle as slipMinimum.
  Arr<SlipMinimumRecord, 1, kSlopeSituationCount> slipMinimumWithoutVariable;
  Arr<int, 1, kSlopeSituationCount> notConvergedWithoutVariable;
  Arr<int, 1, kSlopeSituationCount> keptWithoutVariable;
};

extern SlopeResultsRecord SlopeResults;

// Clears every kept result (no situation kept): the start of a calculation.
void clearSlopeResults();

// Keeps the least-safe circle of the pass that just ended (the etaMin circle
// of SlipCircleWork with its non-convergence mark) as the result of the
// situation (1 or 2; other situations keep nothing), the safety as printed
// under CalcParameters.slopeMethod; the pass with the permanent loads alone
// (RunIndices.variantFlag 2) keeps it as the case without the variable
// loads too. Called at the end of every pass, so that
// after the phase the final list's circle stands. A pass that found no circle
// (etaMin still at its preset) keeps nothing but its count of skipped
// bodies.
void keepSlopeSituationResult(const int& situation);

// True when the circles through the joints were selected (the slope check
// on, a wall type with joint circles) and left out (leftOutBy[2]); the
// message that left them out.
bool jointCirclesLeftOut();
int jointCirclesLeftOutBy();
