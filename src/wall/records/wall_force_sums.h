// Running sums of the current wall-check pass (kN/m, kNm/m) and the per-point
// wall-friction angles of the run outline. The driver zeroes the ten sums at
// the start of every pass; every step that adds a force adds it here. The
// check runs in the wall's frame (wall/wall_frame.h), so the moment sums are
// taken about the wall's reference point, the frame's origin; each product
// is formed in double from the single-precision coordinate, and a
// resultant's point is the quotient of moment and force.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

struct WallForceSumsRecord {
  // Earth-pressure sums of the wall back (second pass).
  double earthMomentHY;  // sum Eh * y (about the frame's origin)
  double earthMomentVX;  // sum Ev * x
  double earthSumXV;     // sum x * Ev
  double earthSumYH;     // sum y * Eh
  float earthSumV;
  float earthSumH;
  // Totals of the pass.
  double sumVx;  // vertical forces times their x (about the frame's origin)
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
};

extern WallForceSumsRecord WallForceSums;

// Sets the ten sums and the listed parts to 0 (the per-point list stays).
void clearWallForceSums();

// Sets the four totals of the pass (sumVx, sumHy, sumV, sumH) to 0; the
// earth-pressure sums stay.
void clearWallForceTotals();
