// Cutting the slip body of the circle in SlipCircleWork into vertical slices
// for the method of slices (Bishop 1955; DIN 4084:2009-01, section 9.2.1):
// where the circle crosses a layer boundary, the arc of the body, the slices
// themselves, the height of every boundary and of the groundwater at each
// slice's centre line, and the angle and lever arm of each slice's base.
// Lengths in m, angles in radians. A failure names its message and sets the
// state word of ProgramControl to 1.
#pragma once

// Slices between the body ends (the wedge feet where an end wedge closes the
// body): 10 slices when a tenth of the body is not wider than the user slice
// width, else int(width / s + 0.5) slices, at most 150. A slice width of 0 or
// less is an error (message 4625). A body without width (its right end at or
// left of its left end, as a circle of situation 2 whose joint point lies
// beyond the body's right end) has no slices: sliceCount 0 and warning 4626
// (only when `warnWithoutWidth`: the automatic search skips such circles of
// its own region silently); the circle is left out and the search goes on
// with the next one.
void buildSliceGrid(const bool& warnWithoutWidth = true);

// Which side of a slice a point on the boundary of two slices (or on an end
// of the body) belongs to: the slice right of it (left edges closed, as the
// line loads are shared) or the slice left of it (right edges closed, as
// the loads on the wall).
enum class SliceEdge { kLeftClosed, kRightClosed };
// Number of the slice (1..sliceCount) whose window holds x, 0 for none. The
// window is found from x's offset to the left edge of slice 1 in whole slice
// widths, in double; an x within kSliceEdgeTolerance (0.5 mm) of a slice
// edge counts as on the edge, so that a load on the end of the body, or on
// the edge of two slices, is given to the same slice wherever the task lies
// (single precision rounds a slice edge some hundred metres from the datum
// by up to 6e-5 m to either side).
int sliceHoldingX(float x, SliceEdge edge);
// Height of every boundary 0..layer count at every slice centre from the
// first segment that holds it; none: message 4508.
void computeLayerHeightsAtSlices();
// Groundwater level and slope at every slice centre (groundwater on only);
// none: message 4509.
void computeWaterLevelsAtSlices();
// Lever (the radius), sin, cos and angle of every slice base; the angle is
// positive right of the centre.
void computeSliceBaseGeometry();

// Crossings of the circle with boundary b (0..layer count) into the crossing
// list of SlipCircleWork, in the boundary's point order. A crossing above the
// centre height becomes the end of the horizontal diameter. count is the
// number of crossings found; the list keeps the first 10 (more raise warning
// 4628, and a count above 10 is never a usable ground crossing count).
void intersectCircleWithLayerLines(const int& b, int& count);

// The arc of the slip body from bodyLeftX to bodyRightX, and a vertical line
// up to the ground where the ground at the right end lies above the centre.
void drawSlipBodyArc(const int& colour);
