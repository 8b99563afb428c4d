// Steps the report figures share: their own axes and caption, the loads, the
// force arrow, and the drawing colour of a slot.
#pragma once

// Axes over the world window (the vertical one ending 1/topDivisor of the
// height below the top) and the caption record at the lower left, in slot 3.
void drawFigureOwnAxes(int topDivisor, int captionRecord);
// The loads on the ground line when line or surface loads are on, then the
// loads on the wall when wall or wind loads are on.
void drawFigureLoads(int groundThird, int wallThird);
// An arrow of the force (h, v) drawn la long from its point of action (sx,
// sy), the head at the point; the shaft's end comes back in (ex, ey). Nothing
// is drawn for a force of no length.
void drawFigureForceArrow(float sx, float sy, float h, float v, float la, int colour, float& ex, float& ey);
// Drawing colour of slot k of ProgramControl.
int slotColour(int k);
