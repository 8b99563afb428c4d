// The working copies of one wall-check pass: the outline, the load lists that
// are switched on, the layer angles, and the factored line and surface loads.
// Units: coordinates m, angles radians (converted from the task's degrees),
// line loads kN/m, surface loads kN/m2, earth-pressure shares as fractions.
// The load factors are the wall's working factors in PartialFactors
// (wallPermanentLoadFactor, wallVariableLoadFactor), whose code values
// partial_safety.h traces to their standards.
#pragma once

// Copies the task outline into the run outline, the switched-on load lists
// into the run lists (each count limited to its list's capacity), the layer
// angles in radians and the earth-pressure shares into the run records.
void prepareSituationInput();

// Factored line loads (loads at the same x merged) and surface loads (where
// two overlap, cut into pieces whose common stretch carries both ordinates).
// Variable loads get the factor 0 in the variant without variable loads, and
// the weight of the pass of the design actions in that pass
// (variableLoadWeightOfPass, wall/design_action_pass.h).
// More than 100 surface-load pieces raise the capacity message and set the
// error state; the pieces beyond are dropped.
void applyLoadFactors();
