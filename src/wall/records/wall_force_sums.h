// Running sums of the current wall-check pass (kN/m, kNm/m) and the per-point
// wall-friction angles of the run outline. The driver zeroes the ten sums at
// the start of every pass; every step that adds a force adds it here. The
// moment sums are taken about the pass's moment origin (the wall's reference
// point while a pass runs), with each lever formed in double from the single-
// precision coordinate (momentLeverX / momentLeverY): a force's moment then
// depends only on where it acts on the wall, not on where the wall lies. About
// the datum, the lever of a resultant a few hundred metres away came out of
// the quotient of two large sums and moved by a tenth of a millimetre with
// the rounding of the float force sum.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

struct WallForceSumsRecord {
  // Earth-pressure sums of the wall back (second pass).
  double earthMomentHY;  // sum Eh * y (about the moment origin)
  double earthMomentVX;  // sum Ev * x
  double earthSumXV;     // sum x * Ev
  double earthSumYH;     // sum y * Eh
  float earthSumV;
  float earthSumH;
  // Totals of the pass.
  double sumVx;  // vertical forces times their x (about the moment origin)
  double sumHy;  // horizontal forces times their y
  float sumV;   // vertical forces
  float sumH;   // horizontal forces, positive towards the wall front
  // Parts of the totals that the report lists of their own: the line and
  // surface loads standing on the wall, and the point loads on the wall.
  float groundLoadsOnWallV;
  float pointLoadsH;
  float pointLoadsV;
  float windLoadsH;
  // Wall-friction angle (radians) of the wall back from each run-outline
  // point on; -1 not yet set.
  Arr<float, 1, kOutlineCopyCapacity> pointWallFriction;
  // The point the moment sums are taken about (m): set by the driver when a
  // pass begins (setMomentOrigin); (0, 0) in a fresh record, so that sums
  // formed outside a pass are moments about the datum.
  float originX;
  float originY;
};

extern WallForceSumsRecord WallForceSums;

// The levers of a force acting at x or y about the moment origin (m), in
// double: the difference of two single-precision coordinates a few hundred
// metres from the datum is exact, a product with one of them is not.
inline double momentLeverX(float x) { return static_cast<double>(x) - WallForceSums.originX; }
inline double momentLeverY(float y) { return static_cast<double>(y) - WallForceSums.originY; }

// The point of a resultant whose moment sum about the origin is `moment` and
// whose force is `force` (m, single precision as the records hold it).
inline float pointFromMomentX(double moment, double force) {
  return static_cast<float>(WallForceSums.originX + moment / force);
}
inline float pointFromMomentY(double moment, double force) {
  return static_cast<float>(WallForceSums.originY + moment / force);
}

// Takes the moment sums of the passes that follow about (x, y) (m). The sums
// must be empty: call it before the first force is added.
void setMomentOrigin(float x, float y);

// Sets the ten sums and the listed parts to 0 and the moment origin to the
// datum (the per-point list stays).
void clearWallForceSums();

// Sets the four totals of the pass (sumVx, sumHy, sumV, sumH) to 0; the
// earth-pressure sums stay.
void clearWallForceTotals();
