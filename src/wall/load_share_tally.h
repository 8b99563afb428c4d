// What the steps of an earth-pressure pass took of each line and strip
// load, and the second pass run again where steps under a row took none.
//
// A step whose wedges end at the wall under a row that steps back into the
// soil takes no surface load (its wedge lies below the row), yet a load's
// range on the wall back may cover it: the load's ordinate, spread over the
// whole range, then lost that step's share. How much was lost jumped as
// the step's wedge turned from the row's corner to the ground with phi or
// as the range's end moved into such a step, and a larger phi raised the
// earth pressure (generated wall 317, c 0, its line load alone:
// 12.28 -> 14.52 kN/m for phi + 0.05 -> 0.10). The second pass tallies each
// load over its steps; where some was lost the pass runs again from where
// it began, each such load spread over the steps of its range that take it,
// so that every load brings its whole share.
#pragma once

#include <memory>

#include "kit/base/offset_array.h"
#include "wall/records/joint_work_arrays.h"

// Strip j's ordinate (kN/m2) at the level y (m) within its range: linear
// from its top ordinate at the range's top to its bottom ordinate at the
// range's bottom (a range of some height). Reads WedgeWork.
float stripOrdinateAt(int j, float y);

// Clears the tally of WedgeWork (start of a second pass).
void clearLoadShareTally();

// Adds the step from yTop down to yBottom (m) to the tally of every load
// whose range it shares: the ordinate (a load that counts in the minimum
// earth pressure alone: its pressure there) over the shared height (kN/m) to
// lineLoadWalked / stripLoadWalked, times `live` (the share of the step's
// height whose wedges reach the ground, 0 to 1) to lineLoadTaken /
// stripLoadTaken of WedgeWork; and the step's load part `loadThrust` (kN/m,
// the loads' share of its wedge force) to lineLoadThrust / stripLoadThrust,
// shared among the loads by their ordinates over the shared height; and
// `unitThrust` (kN/m, what a load pressure of 1 kN/m2 over the step would
// bring) to unitPressureThrust.
void tallyLoadShare(float yTop, float yBottom, float live, float loadThrust, float unitThrust);

// Each load's factor that spreads over the steps of its range that take it
// what the pass spread over the whole range: walked over taken, 1 where
// nothing was lost (to a millionth) or where no step took the load. And
// each load's factor on its ordinates alone (not on its pressure in the
// minimum earth pressure) that raises the thrust it brings to that of its
// own trial wedge (steep_ground_loads.h); 1 for every other.
struct LoadShareFactors {
  Arr<float, 1, kRunLineLoadCapacity> line;
  Arr<float, 1, kRunStripCapacity> strip;
  Arr<float, 1, kRunLineLoadCapacity> lineThrust;
  Arr<float, 1, kRunStripCapacity> stripThrust;
  // A load that brought no thrust at all gets instead a pressure (kN/m2)
  // over the whole wall back, from its top (run point 1) to the heel (run
  // point runFirstFoundation); 0 for every other.
  Arr<float, 1, kRunLineLoadCapacity> lineOverWallBack;
  Arr<float, 1, kRunStripCapacity> stripOverWallBack;
  bool any = false;  // a factor other than 1, or a pressure over the wall back
};

// The factors from WedgeWork's tally (after a second pass).
LoadShareFactors loadShareFactors();

// Multiplies the line loads' ordinates, the strip loads' top and bottom
// ordinates and the pressures of the loads that count in the minimum earth
// pressure alone (WedgeWork) by the factors; the ordinates by the thrust
// factors too, each load's share in the minimum earth pressure
// (lineMinimumShare, stripMinimumShare) divided by them, so that its
// pressure there stays. A load with a pressure over the wall back takes
// that range and pressure; its pressure in the minimum earth pressure alone
// keeps its sum over the new range, and its own pressure does not enter
// the minimum earth pressure (its share 0).
void applyLoadShareFactors(const LoadShareFactors& f);

// What a second earth-pressure pass changes, kept where it begins so that
// it can be run again from there: the run records it writes, the message
// records, the state word and the caller's warning counts.
struct SecondPassStart;
struct SecondPassStartDeleter {
  void operator()(SecondPassStart* p) const;
};
using SecondPassStartPtr = std::unique_ptr<SecondPassStart, SecondPassStartDeleter>;
SecondPassStartPtr keepSecondPassStart(int warningCount1, int warningCount2);
void restoreSecondPassStart(const SecondPassStart& k, int& warningCount1, int& warningCount2);
