// Line loads that stand close together on the wall back spread their
// pressure together, as a strip of their load would.
#pragma once

// Line loads whose ranges on the wall back overlap spread together, as a
// strip of their load would: each keeps its force (ordinate times its
// range's height) over the range from the highest top to the lowest
// bottom of its group, its minimum earth pressure's ordinate alike.
// Each line's own range runs from where a line at phi from the load meets
// the wall back down to where a wedge's exit passes it, so a row of lines
// close behind the top piles its pressure high on the wall back: summed
// over a uniform row, q ln(tan theta / tan phi) / (tan theta - tan phi)
// near the top where Coulomb gives q / tan theta (about 1.65 times that at
// phi 30, theta 60). The thrust is the same; a joint cut from the whole
// wall's diagram took far more than the wedges through its own back point
// hold (generated wall 182: a strip's load as ten lines, joint 7.60 kN/m
// against a wedge of 4.12, the strip 4.06). Called on every run after its
// load ordinates were reduced, so that the whole wall's diagram and a
// joint's share of it agree. A single line keeps its range; lines behind
// ground steeper than phi spread together as well, before their raise to
// the heel's plane (steep_ground_loads.h) scales each one. Units: m,
// kN/m2. Reads and writes WedgeWork's line ranges and ordinates
// (RunIndices.lineLoadCount lines); no errors.
void spreadOverlappingLinesTogether();
