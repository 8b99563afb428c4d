// The dimensions of the wall figure in the report.
#pragma once

// Into the current world window of the wall figure: dimension lines of the
// wall height, the foundation height and width, the top row's width, the
// widths at the foundation (and for wall type 2 between the rows' faces; with
// double element rows their height), angle marks of the inclination sections
// (wall type 2), of the foundation's top and base inclination and of the
// ground slope in front of the wall, and the soil-layer names beside the
// wall. Numbers in metres with three decimals and " (m)". A mark whose
// points the outline does not have is left out.
// The wall height dimensioned is, for wall types 1 and 2, outline point 1
// over the reference point, for wall type 3 WallElements.wallHeight; no
// record is written.
void drawWallDimensions(const int& dimensionColour, const int& nameColour);
