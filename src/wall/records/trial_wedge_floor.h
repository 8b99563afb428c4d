// The floor of a run's earth pressure: the largest planar trial wedge
// through the run's lowest point of the wall back, and the factor by which
// the second earth-pressure pass raised its step forces to reach it
// (wall/trial_wedge_floor.h). The situation driver clears it where a pass
// starts and sets the raise for the one pass it runs again; the earth
// pressure reads the raise in every step.
#pragma once

struct TrialWedgeFloorRecord {
  // Added to 1, the factor on every step force of the pass (0: none).
  float thrustRaise;
  // The wedge's horizontal thrust (kN/m, with the run's active and at-rest
  // shares) and its plane's angle above the horizontal (radians); 0 where
  // no plane made a wedge.
  float wedgeThrust;
  float wedgeAngle;
  // The run's own horizontal earth pressure before the raise (kN/m).
  float ownThrust;
  // 1 where a load line of the run reached the wall above its top (the
  // load's range on the wall back begins above it): the warning that the
  // load is not applied in full waits for the floor, which takes it.
  int loadAboveTop;
};

extern TrialWedgeFloorRecord TrialWedgeFloor;
