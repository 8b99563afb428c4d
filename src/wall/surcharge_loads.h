// Line and strip loads on the ground line in the wall check: the loads that
// stand on the wall go into the force sums; every load behind the wall gets
// the level at which it begins to act on the wall back (a new run-outline
// point); between the earth-pressure passes the load ordinates are scaled to
// the reach of the wedges; and per step of the second pass the at-rest earth
// pressure of the soil and of the loads.
// Sources: the at-rest coefficient K0 for inclined ground after DIN 4085
// (code 2, "DIN 4085") or ON B 4434 (code 1), both 1 - sin phi for level
// ground (Jaky); the lateral stress of a strip load on an unyielding wall
// from the elastic half-space (Boussinesq-type solution: sigma = q/pi *
// ((a2 - a1) - (sin 2a2 - sin 2a1)/2), a1 and a2 the angles of the strip's
// edges from the vertical), the way DIN 4085 lets surcharges act at rest.
// Editions and equation numbers are not quoted.
// Units: coordinates and lengths m, angles radians, line loads kN/m, strip
// loads and stresses kN/m2, forces kN/m.
#pragma once

// The heights the loads take of the ground line: groundHeightAt.
#include "model/geometry/ground_model.h"

// Before the first earth-pressure pass. Loads standing on the wall add to
// sumV / sumVx of WallForceSums; for every load behind the wall the load line
// at phi is followed down through the layers to the wall back, where a point
// of kind 200 + j (line load j) or 300 + j (strip j) is inserted and the top
// of the load's range is set. A load beyond the ground line raises 3507 and
// sets the error state (the routine stops); a load line that reaches the wall
// above its top sets TrialWedgeFloor.loadAboveTop (the warning 3508 follows
// where no trial wedge takes the load, situation_driver.cpp), and the load's
// range then begins where the line passes above the top (no point; the wall
// back takes the part of the range below its top).
void applyLineLoads();
// The part of strip load j that stands on the wall (up to the top of the wall
// back, where the part behind it begins; the whole strip when it ends
// there), into the force sums and groundLoadsOnWallV.
void addStripLoadOnWall(const int& j);
// Load j of kind 2 (line) or 3 (strip) beginning behind the wall at x.
void spreadLoadBehindWall(const int& j, const int& kind, const float& x);

// The range on the wall back (top, bottom; m) a load at the reach of the
// soil's own wedges would get (EarthPressureWork highestPoint, first pass):
// from where the load line from the reach meets the wall back (or passes
// above its top) down to the point whose wedge reached farthest
// (WedgeWork.reachStep). False where there is none.
bool rangeOfALoadAtTheReach(float& top, float& bottom);

// The friction angle (radians) of the soil at the heel (run point
// runFirstFoundation).
float heelPhi();
// The wedge factor sin(theta - phi) / cos(theta - phi - delta - alpha) of
// the trial plane at theta (radians above the horizontal) for the friction
// angle phi: delta and alpha (from the vertical, capped below phi as the
// wedges cap it) of the wall back's lowest segment (run points
// runFirstFoundation - 1 to runFirstFoundation), as the steps there take
// them (earth_pressure.cpp, setUpSegment, aimFailurePlane). Coulomb's
// wedge: the load, the reaction on the plane at phi, the wall force at
// delta + alpha. 0 once the plane is no steeper than phi.
float heelWedgeFactor(float theta, float phi);

// Between the two passes: the ordinates of the loads the wedges reach are
// multiplied by wedgeSlope. The load beyond their reach (the line loads
// beyond it, the strips' parts beyond it, and the strips the first pass
// gave no pressure) is taken by the planes beyond the reach together: the
// one that holds the most at its wedge factor, with the loads within the
// reach, gives each load its share, over a strip's own range or, for a
// line load and a strip without one, over the range a load at the reach
// gets; the second pass takes it as a load within the reach.
void reduceLoadOrdinates();

// The whole wall's load diagram (WholeWallLoads) of the pass's load
// variant (RunIndices.variantFlag). Situation 1 forgets it where its pass
// begins to spread the loads, and keeps the ranges and ordinates of
// WedgeWork with the factored loads of the run after reduceLoadOrdinates
// (and again after its second pass spread a load over the steps that take
// it, load_share_tally.h).
void forgetWholeWallLoads();
void keepWholeWallLoads();
// A check of a joint above the foundation, after its own
// reduceLoadOrdinates: the ranges kept from the whole wall replace the
// pass's own, the ordinates scaled to the pass's factored loads (the
// ordinates are proportional to the loads). Its wedges end at the joint and
// may miss a load that the whole wall spreads onto the wall back above the
// joint. The point of the wall back where the pass's first pass ended a
// load's range moves to where the kept range ends (removeRunPoint,
// insertRunPoint), so that no step straddles it; WedgeWork.loadsOfWholeWall
// says that it did. Nothing changes when none was kept or the loads are not
// the same (count, positions).
void takeWholeWallLoads();

// At-rest earth pressure of the step at (x, y) of length ds on segment i in
// layer L0 (0 = top): eh, ev in kN/m from the soil above the step (K0 of the
// mean friction angle along the spread line) and from the loads (elastic
// strip-load formula). 0 when the at-rest share is 0. A spread line that does
// not cross its boundary (3515) or crosses it behind the start or beyond the
// wall (3516) sets the error state; eh and ev are then 0.
void computeLoadEarthPressure(const int& i, const int& L0, const float& x, const float& y, const float& ds, float& eh,
                              float& ev);

// Horizontal stress (kN/m2) at the wall point (x, y) from the line and strip
// loads behind the top of the wall back (earth-pressure codes 1 and 2 only,
// else 0). Sets currentLoadFactor of PartialFactors to 1.0.
void computeSurfaceLoadPressure(const int& option, const float& x, const float& y, float& sigma);

// Coefficient of the earth pressure at rest for the friction angle phi and
// the terrain inclination beta (radians), code 1 "ON B 4434" or 2 "DIN 4085";
// with beta = 0 both give 1 - sin phi. Other codes leave k unchanged.
void computeInclinedPressureCoefficient(const int& code, const float& phi, const float& beta, float& k);

// Vertical stress at (x, y) from the soil up to boundary 0, passing
// boundaries n - 1 down to 0 (unit weight, below the groundwater the buoyant
// one); top = the height of the last boundary found.
void computeOverburdenStress(const int& n, const float& x, const float& y, float& top, float& sigma);

// Adds to sum the horizontal stress (kN/m2) at (x, y) of a line load p
// (kN/m) at xl on the level yr, spread over a strip min(1, 0.9 (xl - xr)) m
// wide; nothing when xr >= xl. formulaType 4 the elastic strip formula,
// 3 the sin^3 form, anything else adds 0.
void addStripLoadPressure(const float& x, const float& y, const float& xr, const float& yr, const float& xl,
                          const float& p, const int& formulaType, const float& factor, float& sum);

// The load-formula option the wall check passes to computeSurfaceLoadPressure.
constexpr int kLoadFormulaDefault = 0;
