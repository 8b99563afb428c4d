// The surcharge factor of a wedge's leg at the ground: how much ground a
// step's wedge adds per metre of step height, by which the step takes the
// surface pressure over it.
#pragma once

// The top leg of a step's failure line in layer L, at `theta` from the
// horizontal (radians), from (x0, y0) to its exit at x `xExit` (m); K1 its
// wedge factor carried up to the leg (cos(theta - alpha) / cos(alpha) at
// the bottom layer), phi the layer's friction angle, betaP the ground
// inclination it was aimed with (radians, capped below phi as
// aimFailurePlane caps it). Coulomb's surcharge factor under a plane
// ground of inclination b is cos(b) K1 / sin(theta - b) (m of ground,
// horizontal, per m of step height): `aimed` with betaP. On ground steeper
// than phi whose leg leaves it beyond a corner where the ground turns
// flatter (`corner`), the planes of the step through points of the wall
// back below `level` (m) pass under that corner and cut the flatter ground
// there, at the factor `beyond` (its inclination capped alike); those
// above it leave on the slope at `aimed`. Reads WedgeWork.boundaryAngle
// and the layer boundaries; writes nothing.
// `steep`: the leg was aimed with the capped inclination of ground
// steeper than phi (its own boundary's or the one carried down from the
// steps above).
struct LegGround {
  float aimed = 0.0f, beyond = 0.0f, level = 0.0f;
  bool corner = false, steep = false;
};
LegGround groundLegSurface(int L, float theta, float betaP, float K1, float phi, float x0);

// The factor over the step from yTop down to yBottom (m) whose share
// `above` (0 to 1) of what it carries lies above g.level: the two factors
// weighted by that share.
float legFactorWeighted(const LegGround& g, float above);

// The share (0 to 1) of the height from yTop down to yBottom (m) above
// g.level.
float legShareAbove(const LegGround& g, float yTop, float yBottom);
