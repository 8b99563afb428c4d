// STAND-IN until the joint resultants along the wall back are built: the
// earth-pressure passes call computeJointResultant for every step; this body
// only places the resultant's crossing at the step point and gives it no
// force. Delete this file when joint_resultants.cpp lands.
#include "wall/joint_resultants.h"

#include "wall/records/wedge_work.h"

void computeJointResultant(const int& situation, const float& x, const float& y, const float& dx, const float& dy,
                           const int& stepIndex) {
  (void)situation;
  (void)y;
  (void)dx;
  (void)dy;
  (void)stepIndex;
  WedgeWork.resultantJointX = x;
  WedgeWork.jointResultantH = 0.0f;
  WedgeWork.jointResultantV = 0.0f;
}
