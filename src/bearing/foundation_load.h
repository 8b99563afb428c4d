// The input of the bearing-capacity check: the foundation base, the design
// load on it and the ground loads in front of the wall as strips, prepared
// from the wall checks' results of design situation 1; the option words the
// check overwrites for its duration, put back afterwards; and the small
// services around a bearing run (partial-factor set per method, per-run
// initialisation, the ground line put back). Lengths in m, forces kN/m,
// ground loads kN/m2; the option words are copied bit for bit.
#pragma once

// Codes of prepareFoundationLoad.
constexpr int kPrepareFoundationLoad = 2;
constexpr int kRestoreFoundationOptions = 12;

// Code 2: FoundationBase, FoundationLoad fields 5 to 13 and LoadSegments from
// result sets 1 and 2 and the load tables; saves the option words of
// CalcOptions from the groundwater switch on and sets the check's own (line
// loads = segments exist, surface loads 1, base-shape word 1, bearing check
// 1); copies the task's base friction angle into BearingWork. Code 12: puts
// the saved option words back, bit for bit. Any other code does nothing.
void prepareFoundationLoad(const int& code);

// The inclination alpha of FoundationBase (radians, positive where the air
// side lies higher): atan((left y - right y) / (right x - left x)). The
// differences are taken from the offsets the outline builder walked
// (OutlineOffsets, at WallModel's first and last wall point) and what the
// check lowered each end by, so that the angle does not depend on how far
// from the datum the wall lies; without those offsets, from the base ends.
float foundationBaseAlpha();

// The resultant of result set `set` (1..6, RunResults) as the load under
// check: FoundationLoad fields 1 to 4 (point on the line of action, H, V;
// m and kN/m). Another set changes nothing.
void copySetResultant(int set);

// The same, and its H and V as the sums H and V of WallForceSums, where the
// force-arrow view reads them: what a figure or the report hands on after
// showing the foundation-joint resultant of a set. Another set changes
// nothing.
void showSetBaseResultant(int set);

// The partial-factor set of setPartialSafetyFactors for a code of the input
// page: a bearing method's is its row's (model/methods/bearing_methods.h),
// the two unoffered codes kUnofferedBearingCode1 and 2 have the sets 5 and 6,
// any other number -1.
int bearingFactorSet(int code);

// The input page's design-situation filler: setPartialSafetyFactors(2, 0,
// set of the code, situation, 0). A code without a set changes nothing.
void applyDesignSituationFactors(const int& code, const int& situation);

// The governing case record: 1 for every bearing method.
void getGoverningCaseIndex(int& index);

// Per-run initialisation of BearingWork (after the partial factors are set):
// "GOK" as the name of boundary 0, the bearing pi (3.1415927) into
// GeometryConstants, the base copy (baseTakenLevel: both ends at the lower height),
// the governing load from FoundationLoad, the correction factors 1, the work
// values and table classes 0, the method.
void initBearingRun();

// Keeps boundary 0 of SoilLayers (count and points) as the saved ground line.
void saveGroundLine();

// Writes the saved ground line back into boundary 0 and rebuilds the segment
// tables. A saved count beyond 30 is taken as 30.
void restoreGroundLine();
