// Evaluation of one slip circle (the one in circleCentreX, circleCentreY,
// circleRadius of SlipCircleWork; m): the slip-circle view, the slip body
// with its end wedges, the slices, the Bishop safety factor (slope/bishop.h:
// Bishop 1955, DIN 4084:2009-01, 9.2.1) of the permanent loads and of every
// loaded variable action, the factor of the combination of all unfavourable
// actions, the circle record of the scratch file and, when a minimum is
// evaluated again, its end block or its slice table.
#pragma once

// Modes of evaluateSlipCircle: a goes to the classification and the action
// iterations; b = 1 a search circle, 0 the minimum of a pass, 2 the final
// circle (view title and scratch-file block); c goes to the right end and
// the left end wedge.
constexpr int kSearchCircle = 1;
constexpr int kPassMinimum = 0;
constexpr int kFinalCircle = 2;

void evaluateSlipCircle(const int& situation, const int& modeA, const int& modeB, const int& modeC);

// Bishop's factor with every action that lowered the safety applied at once
// (action index -1): resisting over driving moment (the left end wedge's
// earth resistance resisting, the right wedge's earth pressure driving, as
// in slope/bishop.h), found by a damped
// iteration of at most 50 trials; a circle of situation 2 through an
// element-row joint adds the joint's friction from the joint normal force of
// the pass's load variant (ResultSets.rowJointNormalForce, RunIndices.
// variantFlag). The factor is kept in circleEta (at most 99.999) and
// written as the circle's label into the view (when SlipCircleWork.
// circleUndrawn is 0; the label's place moves on in any case).
// A root at which some slice base has a denominator m (slipBaseDenominator)
// that is not positive needs a base in tension: no result; the iteration is
// run again from the cap. Where the trials do not settle (they swing about
// the root where the right side falls steeply with F, near the F at which a
// base's m reaches 0), or both runs end on the trivial root or on one with a
// base in tension, the same equation is solved by bracketing for its
// largest root with every base pressed (slope/bishop_root.h). A body with
// no driving moment (kLeastDrivingForce) or without such a root above
// kTrivialRootLimit is no failure mechanism: circleNoMechanism = 1,
// circleEta 1e11, no label, and the evaluation leaves the circle out of the
// list and the minimum. Only a right side that is not a number leaves no
// result: the last ratio is kept for the search and the circle is marked as
// not converged (markSlipCircleNotConverged, warning 4627).
// Defined with its steps (the slices' numerators, the moments of the end
// wedges and of the joint, the iteration, the bracketing, the label) in
// slope/action_combination.cpp (with slipBaseDenominator).
void evaluateActionCombination(const int& situation, const int& action, const int& colour);

// Bishop's denominator of a slice base, m = cos alpha + sin alpha tan phi
// / F (alpha the base's inclination, positive where the base rises towards
// the driving side; tan phi of the design friction angle; F the trial
// factor). The base's normal force is its numerator over m: it presses the
// base only while m > 0. Dimensionless.
float slipBaseDenominator(float sinAlpha, float cosAlpha, float tanPhi, float F);

// The label of the circle under evaluation in the view: the lever of its
// first slice and its factor (circleEta), at the label place of
// SlipCircleWork, in the colour slot `colour`.
void drawCircleLabel(const int& colour);

// Iteration limit of the combination.
constexpr int kCombinationTrialLimit = 50;
// The largest factor the combination gives (a safety beyond it is shown as
// it).
constexpr float kSafetyCap = 99.999f;
// A driving moment over the radius (kN/m) at or below which the body
// counts as driven by nothing: such a circle is no failure mechanism and is
// skipped (circleNoMechanism; counted in skippedBodyCount).
constexpr float kLeastDrivingForce = 1e-3f;
// A factor below this ends on the trivial root F = 0 of Bishop's equation
// (the iteration's own tolerance, 1e-4, is reached by a ratio that falls
// towards 0); the larger root is sought (from the cap, then by bracketing),
// and a body that has none is skipped as no failure mechanism. The
// iteration of one load case (slope/bishop.h) keeps the same limit.
constexpr float kTrivialRootLimit = 1e-3f;
