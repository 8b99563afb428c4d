// "GOK in Mauer generieren": threads the ground line through the wall. The
// ground in front of the wall meets the front face at an entry point, runs
// up through the wall (one point per inclination section, midway between
// the faces) and leaves it at the top of the earth-side face; the ground
// points under the wall are dropped. Reads GroundPoints and WallModel /
// WallElements (outline, foundation, element rows, inclination sections),
// writes the ground line, its table, the boundaries lowered onto it where
// they lay above it (enforceLayerBoundaryOrder) and their tables. One undo
// group.
#pragma once

// Changes nothing and says why when the ground line lacks a point left or
// right of the wall (error box "Fehler bei GOK-Punkten"), when the ground in
// front meets no segment of the front face (message 7210), or when the
// fitted line would need more than 30 points (message 7211).
void fitGroundLinesToWall();

// Drops every inner point of boundary b that lies within 0.001 m in y of the
// straight line through its neighbours, testing again from point 2 after
// each removal.
void dropStraightBoundaryPoints(int b);
