// Joint tables of the wall back: the per-point tables of the run outline,
// with the crossings of the layer boundaries inserted so that every segment
// of the wall back lies in one soil layer; and the small geometric routines
// that the steps along the wall back share. Coordinates in m, angles in
// radians.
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

// Inclination atan(dy/dx) in radians of the boundary segment that spans x
// (closed on the left, an x within 0.5 mm before a boundary point taken as
// on it; where several do, the last one); 0 if none does.
void boundaryInclinationAt(const int& boundary, const float& x, float& angle);

// Scanning boundaries from the bottom one up to 1: the first one that the
// run-outline point lies at or above (less 1e-4) where a segment covers its
// x; 0 when none.
void findLowestBoundaryBelow(const int& point, int& boundary);

// Failure-plane angle theta (radians, against the horizontal) of the active
// Coulomb wedge for a wall back inclined by alpha under ground inclined by
// beta, with friction angle phi and wall friction delta (all radians; delta
// is cut back to phi if larger). Source: the closed Coulomb solution for the
// critical slip plane as DIN 4085 gives it for active earth pressure on plane
// slip surfaces (edition not named; equation number not quoted).
void computeFailurePlaneAngle(const float& phi, float& delta, const float& beta, const float& alpha, float& theta);
