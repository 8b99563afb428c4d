// The slip circles about a centre as the grid and the automatic search of
// centres both take them, so that both look at the same circles: in
// situation 1 (the whole wall) the circle that passes under the wall; in
// situation 2 (the element-row joints as points of slip circles) which
// outline point the circles of an element row pass through, and which
// centres give a circle through it that runs along the joint instead of
// cutting through the element rows below it. Plain geometry of the wall
// outline (GroundPoints, WallModel, WallElements); lengths in m.
#pragma once

// Radius of the circle about (xc, yc) in situation 1: long enough to reach
// every outline point up to the wall's first point (the earth side and the
// base corner there) and the wall's last point (the other base corner); 0
// when the outline has none of them.
float wholeWallRadius(float xc, float yc);

// The least radius a circle of situation 1 can have (m): half the largest
// distance between two of the outline points wholeWallRadius reaches (the
// circle holds both); 0 when the outline has none of them.
float leastWholeWallRadius();

// The outline point the circles of element row k pass through: point
// 2k + 1, point 2k for the last row or when 2k + 1 is the first wall
// point; 0 when the outline has no such point.
int jointPointOfRow(int row);

// The first element row whose joint the circles of situation 2 pass
// through: row 2 (the joint under the top row is left to the joint checks),
// row 1 on a wall of a single row, whose only joint is the one on the
// foundation (without it such a wall had no circle of situation 2 and the
// run ended on error 4517 or 5551, its other results lost).
int firstJointCircleRow();

// Whether the circle about (xc, yc) through the joint point (xP, yP) of
// element row `row` is one of the joint's circles: P strictly below the
// centre and no further right of it than below it, the centre within 1.5
// row widths of P in x and not below the first outline point, and the
// circle not cutting through the elements below the joint
// (jointCircleCutsBelow). No least radius: a small circle that runs along
// the joint is a circle of the joint like any other.
bool jointCircleAdmissible(int row, float xc, float yc, float xP, float yP);

// Whether the lower arc of the circle about (xc, yc) through P, followed
// from P towards the air side, leaves the wall's air-side face (the outline
// from the air-side base corner WallModel.lastWallPoint up to its last
// point) more than the height of element row `row` below the joint: such a
// circle does not run along the joint but through the whole element (or
// foundation) below it, which is no slip surface of a dry-stacked wall. A
// circle that dips a few centimetres below the joint across the wall's
// width (the sag of an arc over a straight joint) is not. Worked in double
// relative to the centre.
bool jointCircleCutsBelow(int row, float xc, float yc, float xP, float yP);
