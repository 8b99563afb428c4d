// The graded grids of the automatic search of slip-circle centres (the
// search's first stage, slope/centre_search.h): squares of centres about
// the places where the least circles have their least radii (in situation
// 1 the foundation's front and the wall's top back corner, in situation 2
// the lower edge of each joint row's region above its joint point), their
// spacing growing with the radius of the circles about them, and the row
// of centres along a joint row's lower edge. Their best distinct local
// minima start the walks of the next stage (slope/centre_search.cpp).
// Each centre is evaluated through the pass's memo (evaluateAt, slope/
// centre_search_parts.h) and counted under the search's part in slope/
// search_counts.h. No standard prescribes the grids. Coordinates in m.
#pragma once

#include "slope/centre_search_parts.h"

namespace centresearch {

// The graded grids of a pass (of its row s.row in situation 2), evaluated;
// then their local minima (a centre lower than none of its evaluated
// neighbours on its square's lattice) offered to `minima`, which keeps the
// lowest kCloseMinima apart from each other. Reads the wall's outline
// (GroundPoints), the region (regionOf) and the memo (SlipCircleWork);
// writes the memo and the circles' records through evaluateAt. False on the
// error state (ProgramControl.programState).
bool closeGrids(Search& s, Seeds& minima);

// The lower edge of the joint row s.row's region (kSamePoint above the
// wall's top level): centres a sixteenth of the joint's depth below that
// level apart (the least radius there) across the region, evaluated; the
// centres lower than both neighbours on the edge offered to `minima`.
// Nothing where the row has no joint point or the edge would take fewer
// than 3 or more than kCloseEdgeCentres + 1 centres. False on the error
// state (ProgramControl.programState).
bool closeEdge(Search& s, Seeds& minima);

}  // namespace centresearch
