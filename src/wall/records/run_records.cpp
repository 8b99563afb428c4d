// The global work records of the wall check.
#include "wall/records/base_joint_work.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/kept_task_outline.h"
#include "wall/records/run_indices.h"
#include "wall/records/trial_wedge_floor.h"
#include "wall/records/wall_force_sums.h"

// One instance of each work record, shared by every step of the wall check.
RunIndicesRecord RunIndices;
WallForceSumsRecord WallForceSums;
JointWorkArraysRecord JointWorkArrays;
JointDiagramWorkRecord JointDiagramWork;
EarthPressureWorkRecord EarthPressureWork;
BaseJointWorkRecord BaseJointWork;
KeptTaskOutlineRecord KeptTaskOutline;
TrialWedgeFloorRecord TrialWedgeFloor;

// Zeroes the earth-pressure sums and the listed load parts here, and the four pass totals through
// clearWallForceTotals.
void clearWallForceSums() {
  // The double sums take 0.0f, which converts exactly to 0.0.
  WallForceSums.earthMomentHY = 0.0f;
  WallForceSums.earthMomentVX = 0.0f;
  WallForceSums.earthSumXV = 0.0f;
  WallForceSums.earthSumYH = 0.0f;
  WallForceSums.earthSumV = 0.0f;
  WallForceSums.earthSumH = 0.0f;
  WallForceSums.groundLoadsOnWallV = 0.0f;
  WallForceSums.pointLoadsH = 0.0f;
  WallForceSums.pointLoadsV = 0.0f;
  WallForceSums.windLoadsH = 0.0f;
  clearWallForceTotals();
}

// Also the tail of clearWallForceSums, so both clears reset these four totals alike; neither clear
// touches pointWallFriction.
void clearWallForceTotals() {
  WallForceSums.sumVx = 0.0f;
  WallForceSums.sumHy = 0.0f;
  WallForceSums.sumV = 0.0f;
  WallForceSums.sumH = 0.0f;
}
