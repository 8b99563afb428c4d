// The loads of the task on the slices of a slip body: permanent loads into
// the per-slice force and moment fields, each variable load as a numbered
// action with its own per-slice values (line load k = action k, surface load
// k = k + 20, wall load k = k + 70, trapezoidal wall load k = k + 110), and
// the driving moment about the circle centre of one load case. Loads in
// kN/m (line loads) and kN/m2 (surface loads) become slice forces in kN/m
// and moments in kNm/m; partial factors on actions as slope_factors.h sets
// them.
#pragma once

// Copies the forces of the wall-load rows into the work record when the
// wall-load list is on and has rows.
void copyWallLoadForces();

// Distributes the loads of the switched-on lists to the slices. In the run
// variant without the variable loads every action carries the factor 0.
void distributeStripLoadsOnSlices(const int& unused);

// Driving moment of a load case into drivingMomentSum: action 0 the permanent
// loads, 1..130 with that action, -1 with every action marked unfavourable.
void computeSliceForcesForAction(const int& action);

// True when action (1..130) has a vertical force (or, 111..130, a height)
// other than 0 on some slice: the actions whose load case the evaluation
// iterates. Looks only at the actions and slice rows the load distribution
// wrote since the arrays were last cleared (actionWritten, actionRowsInUse).
bool actionCarriesLoad(int action);

// Height of the loaded face of a trapezoidal wall load at y: the air-side
// face of the wall outline (from the last wall point up), or the x of the
// last outline point where the face does not reach y.
float trapezoidLoadFaceX(float y);
