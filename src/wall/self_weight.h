// How much the wall weighs in one pass of the wall check, and where: each
// element row is cut into 100 horizontal slices; the elements, the fill in
// their voids and the foundation give weights, lever arms and the cross
// section. For the dry-stacked wall ("Lomavera") the share of an overhanging
// wall that is carried along the row beds is split off as well.
// Plain statics (areas times unit weights); no design code.
// Units: weights kN/m, lever arms and levels m, areas m2/m, angles radians.
#pragma once

// Results of computeJointGeometry (kN/m, m, m2/m).
struct JointGeometry {
  float overhangHorizontal;  // horizontal part of the overhanging slices
  float verticalWeight;
  float verticalLeverX;      // x of the vertical weight
  float overhangLeverY;      // y of the horizontal part
  float overhangAlongBed;    // along-bed part of the overhanging slices
  float alongBedLeverX;
  float alongBedLeverY;
  float foundationWeight;
  float foundationLeverX;    // x of the foundation's weight (its centroid)
  float totalWeight;
  float wallArea;
};

// The cut level that takes the whole wall: below every elevation a task can
// hold (a wall may stand below the datum).
constexpr float kWholeWall = -1e10f;

// The wall at or above cutLevel (the whole wall at kWholeWall) in design
// situation 1, 2 or 3 of the run. An overhang that begins in a double element
// row raises message 5548 and sets the error state; the results are then not valid.
void computeJointGeometry(const int& situation, const float& cutLevel, JointGeometry& out);

// The weight stage of a pass: the weights go into WallForceSums and into the
// current result set; a type-2 wall also gets its overhang pressures (kN/m2)
// and the failure-plane angle (radians) at its base.
void computeWallWeight(const int& situation);

// Mean inclination of the wall's inclination sections in radians: the angle
// of a single section, else the mean weighted by the height each section spans
// (the last one up to the first outline point).
float meanWallInclination();
