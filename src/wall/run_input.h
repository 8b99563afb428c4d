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

// Factored line loads (loads at the same x merged) and surface loads (each
// whole, overlapping ones too; a load of 0 in the variant takes no part).
// Variable loads get the factor 0 in the variant without variable loads, and
// the weight of the pass of the design actions in that pass
// (variableLoadWeightOfPass, wall/design_action_pass.h).
// More surface loads than the run's list holds (100; the task holds 50)
// would raise the capacity message 3591 and set the error state.
void applyLoadFactors();
