// Soil that sits on the wall: where a row of elements reaches further into
// the slope than the row above it, the earth on that ledge rides with the
// wall. A cut line from the ledge's outer end up through the layers bounds
// that body; its weight counts in the vertical sums and is listed in the
// result set, and from then on the run outline follows the cut line instead
// of the stepped back, with wall friction equal to phi along it. At the heel,
// the failure-plane angle tells whether the heel point moves up.
// Source: the cut lines follow Rankine's active slip-plane angle under
// inclined ground (45 degrees + phi/2 for level ground; classical
// earth-pressure theory, no clause of a design code). Units: lengths m,
// angles radians, weights kN/m, areas m2/m.
#pragma once

// stepWarningCount belongs to the caller, who zeroes it per run: warning 3502
// is only raised while it is still 0, and each case adds to it. The errors
// (3501, 3503 to 3506, 4592, a list out of room) put the state word to 1, the
// heel warning puts it to -1. Each soil body found is appended to the current
// result set's list; the situation driver clears that list (stepLoadCount)
// before every pass.
void computeStepSoilLoads(int& stepWarningCount);

// Area and centroid of the closed polygon in the first scratch polyline of
// EarthPressureWork (points 1..count, the last repeating the first): exactly
// repeated consecutive points are removed first (count is written back);
// area is signed (positive counter-clockwise); with area 0 xc and yc stay.
void computePolygonAreaCentroid(int& count, float& area, float& xc, float& yc);

// Soil-load centroids above the ground line are moved down onto it.
void clampStepLoadsToGround();
