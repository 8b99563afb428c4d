// The least earth pressure a run may give: the largest planar trial wedge
// through the run's lowest point of the wall back (the heel for the whole
// wall, a joint's back point for a joint's run).
//
// The stepwise wedges of the earth pressure aim each step's slip line by
// the soil alone and spread the loads by rules of their own, so a load the
// soil carries could be lost in part (a strip beyond the soil's own wedges,
// a load on ground steeper than phi). A planar wedge through the point is
// a rigid block sliding on the plane; in one soil a kinematically
// admissible mechanism, so its thrust is a lower bound of the active thrust
// down to that point (Coulomb; Culmann's construction; DIN 4085 names the
// trial wedge for loads, broken ground and layers). The wedge: bounded by
// the wall back's hull on the soil side from the point up to its top (the
// soil on steps of the back rests on the wall), the ground and the plane. Its weight from the layers
// (buoyant unit weight below the groundwater line where the groundwater is
// on; the water pressure is the wall check's own force), the run's line and
// strip loads on the ground between the top and the plane's exit (factored
// as the run has them, the variable ones only in the variant with them).
// Along a plane across layers each piece takes its layer's cohesion over its
// length and the reaction leans at the mean friction angle, tan(phi)
// weighted by the pieces' lengths (DIN 4085's averaged shear parameters for
// a trial wedge in layered soil; a friction layer above lends its phi only
// to its own part of the plane); on the wall the force leans at the least
// wall friction of the run's back segments to the normal of the chord from
// the point to the top.
// Units: m, kN/m3, kN/m2, kN/m, radians.
#pragma once

// The largest horizontal thrust (kN/m, at least 0) over the planes through
// run point runFirstFoundation: every two degrees, refined about the best,
// and the planes leaving the ground just behind each line load and each
// strip edge. Reads the run outline and loads (JointWorkArrays,
// RunIndices), the ground line and the layers (SoilLayers), the
// groundwater line (WaterLines, where CalcOptions switches it on) and the
// wall friction of the back (WallForceSums.pointWallFriction). 0 where
// the ground stands above the top of the back (a noise barrier's panel in
// the soil): such a wedge pushes on more than the run's back. Writes
// wedgeAngle of TrialWedgeFloor; no message, no state word.
float floorWedgeThrust();

// After the run's second earth-pressure pass: the wedge's thrust times the
// run's shares (active plus at-rest, JointWorkArrays) against the run's own
// horizontal earth pressure (WallForceSums.earthSumH, after what an
// overhang of a dry-stacked wall took off: the wedge is the least thrust
// whatever the steps relieve). Returns the raise (the factor on every step
// force less 1) that lifts the own pressure to the wedge's, 0 where it
// falls short by no more than kFloorTolerance or has nothing to raise.
// Writes wedgeThrust, wedgeAngle and ownThrust of TrialWedgeFloor.
float trialWedgeRaise();

// A run whose own earth pressure falls short of the wedge by this share or
// less keeps it (rounding): a run that holds keeps its results to the bit.
constexpr float kFloorTolerance = 0.0001f;
