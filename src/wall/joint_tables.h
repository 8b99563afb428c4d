// Joint tables of the wall back: the per-point tables of the run outline,
// with the crossings of the layer boundaries inserted so that every segment
// of the wall back lies in one soil layer; and the small geometric routines
// that the steps along the wall back share.
#pragma once

// Sets up pointKind, pointWallFriction and pointFailureLineTop of the run
// outline and inserts the wall-back crossings of the layer boundaries.
// A boundary crossing the wall back twice raises message 3500 and sets the
// error state; a boundary rising behind the wall more steeply than the
// friction angle below it raises warning 3524.
void prepareJointTables();

// The number of points 1 .. point - 1 that cross a layer boundary: the index
// (0 = top) of the layer that holds the point.
void countLayerCrossingsBefore(const int& point, int& layer);

// Inclination atan(dy/dx) of the segment of a boundary with
// x(k-1) <= x < x(k) (the last such segment); 0 when none.
void boundaryInclinationAt(const int& boundary, const float& x, float& angle);

// Scanning boundaries from the bottom one up to 1: the first one that the
// run-outline point lies at or above (less 1e-4) where a segment covers its
// x; 0 when none.
void findLowestBoundaryBelow(const int& point, int& boundary);

// Coulomb failure-plane angle (radians) for the wall-back inclination alpha
// and the terrain inclination beta; delta is lowered to phi when greater.
void computeFailurePlaneAngle(const float& phi, float& delta, const float& beta, const float& alpha, float& theta);
