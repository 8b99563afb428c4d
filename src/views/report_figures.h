// The figures of the report's input listing and wall result sections. Each
// draws one whole figure into the current picture (or frame) and is called
// twice per picture, for the small picture of the viewer copy and the large
// one of the report file; nothing is reported. Colours come from the slots
// of ProgramControl.drawingColours.
#pragma once

// The wall with its element rows, the ground loads, the outline-point marker
// and the dimension lines (the outline is built from the element rows first;
// the wall height of wall types 1 and 2 is derived again).
void drawWallFigure();
// The whole system: layers with names, the wall, groundwater, loads and the
// resultant on the base with the grid of slip-circle centres.
void drawSystemFigure();
// The system as drawn for the graphics page, with the legend of the layers.
void drawGraphicsPageFigure();

// Check situation p (1 the whole wall, 2 the joint above the foundation; the
// report draws p = 1 and 2) owns result sets 2p - 1 (without) and 2p (with the
// variable loads).
//
// Earth pressure: the pressure polygon of JointWorkArrays with its base line
// ends, pressure blocks on the wall-back steps of set 2p with the line of
// thrust, the front face in front of the foundation with the earth-resistance
// diagram, its slip surface (ResultSets.resistanceSlipSurface, when valid) and
// resultant of set p + 1, scale bars. The current result set
// becomes 2p - 1; the force sums of WallForceSums hold the resistance.
void drawJointResultsFigure(const int& p);
// Water pressure of set 2p - 1 as trapezoids on the loaded outline segments;
// the current result set becomes 2p - 1.
void drawSituationResultsFigure(const int& p);
// The foundation-joint resultant of set 2p as an arrow with its H/V label; the
// resultant goes into FoundationLoad and the force sums of WallForceSums.
void drawFoundationJointFigure(const int& p);
// The base pressure of set 2 hanging below the base.
void drawBasePressureFigure();
