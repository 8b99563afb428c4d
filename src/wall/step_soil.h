// The soil resting on the steps of the wall back: where an element row stands
// out behind the row above, the soil above that step is cut off by a line
// rising from the step's end through the layers; its weight goes into the
// vertical force sums and the result set, and the wall back above the step
// is replaced in the run outline by the cut line (wall friction = phi there).
// At the heel the failure-plane angle decides whether the heel moves up.
#pragma once

// stepWarningCount: owned by the caller, 0 at the start of each run; warning
// 3502 is raised while it is 0 and every occurrence counts. Errors (3501,
// 3503-3506, 4592, a full list) set the state word to 1; the warning at the
// heel sets it to -1. The soil-body parts are appended to the list of the
// current result set, which the situation driver empties at the start of
// every pass (stepLoadCount = 0).
void computeStepSoilLoads(int& stepWarningCount);

// Area and centroid of the closed polygon in the first scratch polyline of
// EarthPressureWork (points 1..count, the last repeating the first): exactly
// repeated consecutive points are removed first (count is written back);
// area is signed (positive counter-clockwise); with area 0 xc and yc stay.
void computePolygonAreaCentroid(int& count, float& area, float& xc, float& yc);

// Soil-load centroids above the ground line are moved down onto it.
void clampStepLoadsToGround();
