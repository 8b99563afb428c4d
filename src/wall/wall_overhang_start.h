// Whether the wall back above a segment's upper end overhangs the soil
// behind it, so that a failure line started just below that end meets the
// wall above it (the underside of a row that projects over the row below).
#pragma once

// Segment i of the run outline begins at point i - 1. True where the leg of
// the wall back above that point (to the nearest point above it that is not
// the same point) runs towards the soil (greater x) and rises less steeply
// than a failure line aimed at theta (radians above the horizontal): every
// line at theta from a start close enough below the point then ends on that
// leg. False at the top of the back. Reads JointWorkArrays runX / runY; no
// message, no state word. Units: radians, m.
bool wallOverhangsSegmentStart(int i, float theta);
