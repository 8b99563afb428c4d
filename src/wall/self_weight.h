// Self-weight of the wall for one run of the wall check: element rows in
// slices of 1/100 of their height, the fill of the element voids, the
// foundation, lever arms, cross-section area and, for the dry-stacked wall
// ("Lomavera"), the part of an overhanging wall carried along the row beds.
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
  float totalWeight;
  float wallArea;
};

// The wall at or above cutLevel (the whole wall when cutLevel <= 0) in design
// situation 1, 2 or 3 of the run. An overhang that begins in a double element
// row raises message 5548 and sets the error state; the results are then not valid.
void computeJointGeometry(const int& situation, const float& cutLevel, JointGeometry& out);

// The self-weight step of a run: adds the weights to WallForceSums, stores the
// weight results of the current result set and, for a wall of type 2, the
// overhang pressures and the failure-plane angle at the wall base.
void computeWallWeight(const int& situation);

// Mean inclination of the wall's inclination sections in radians: the angle
// of a single section, else the mean weighted by the height each section spans
// (the last one up to the first outline point).
float meanWallInclination();
