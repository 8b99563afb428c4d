// The counts of the soil-layer tables as the input check and the window read
// them: a count typed or read beyond its record's size is taken at the size,
// so that no loop over the boundaries leaves the tables (SoilLayers).
#pragma once

// The layer count within the record size, -1 for a negative count (then no
// boundary is tested or shown, not even the ground line).
int checkedLayerCount();

// The point count of boundary i (0 the ground line) within the record size:
// 0..30, and 0 for a boundary outside 0..20.
int checkedPointCount(int boundary);
