// Flags and values of the foundation joint in the current run.
#pragma once

struct BaseJointWorkRecord {
  int firstPassFlag;      // 1 during the first earth-pressure pass
  int waterReachesWall;   // 1 the groundwater reaches the structure, 2 it does not
  int highestPointIndex;  // run-outline index of the highest point
};

extern BaseJointWorkRecord BaseJointWork;
