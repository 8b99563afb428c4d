// Line and strip loads beyond the reach of the soil's own wedges: the
// thrust each brings at least that of the plane that holds it.
//
// Such a load takes its share of the load the largest plane from the step
// whose wedge reached farthest holds beyond the reach, as a pressure over
// the range a load at the reach gets (addLoadsBeyondWedges,
// surcharge_loads.h). The pressure was sized for slices whose surface
// widths are the wedges' mean; where the lower steps' planes leave the
// ground on a flatter stretch than the upper ones, their slices are
// narrower at the surface and the steps brought less than that plane
// holds. A steeper slope moved more of the range onto such steps and
// lowered the thrust (generated wall 35, a line load of 60 kN/m beyond a
// slope flatter than phi: the steps brought 14.55 kN/m of the plane's
// 14.17, with the slope 5 degrees steeper 12.98 of 16.85, and H fell from
// 9.30 to 7.07 kN/m). Source: Coulomb's planar wedge (the load times the
// wedge factor of its plane), as the spread itself.
#pragma once

#include "wall/load_share_tally.h"

// After a second earth-pressure pass that tallied its loads (WedgeWork
// lineLoadThrust / stripLoadThrust): each load beyond the reach whose
// thrust, with the factors `f` already holds, falls short of its plane's
// (WedgeWork lineBeyondThrust / stripBeyondThrust) gets the thrust factor
// (lineThrust, stripThrust of f, the larger where one is set already) that
// raises it there, and f.any. A load that brought no thrust is left as it
// is (the trial wedge through the run's point holds it). Reads WedgeWork,
// RunIndices; writes f only. Units: kN/m.
void raiseLoadsBeyondWedges(LoadShareFactors& f);
