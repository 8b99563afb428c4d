#include "slope/slip_circle_reload.h"

#include <cmath>

#include "model/geometry/ground_model.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "slope/records/slip_circle_read_back.h"

namespace {

SlipCircleReadBackRecord& R = SlipCircleReadBack;

// Tags of the circle records (see the layout in scratch_file.h).
constexpr int kEndOfList = 0;
constexpr int kLastSearchSet = 6;
constexpr int kFirstMinimumTag = 10;
constexpr int kLastMinimumTag = 16;

bool finiteCircle(const SlipCircleFileRecord& r) {
  return std::isfinite(r.centreX) && std::isfinite(r.centreY) && std::isfinite(r.radius) && std::isfinite(r.eta) &&
         std::isfinite(r.resistingForce) && std::isfinite(r.drivingForce);
}

}  // namespace

void noteSlipCircleFileDamaged() {
  R.damaged = 1;
  reportMessage(kSlipCircleReadBackMessage);
}

bool slipCircleListAPresent() {
  int flagged = 0;
  hasFlaggedLoads(flagged);
  return flagged == 1 && CalcOptions.variableLoadsOn == kYes;
}

bool readSlipCircleListEnd(SlipCircleFileRecord& minimum, SlipBodyEndBlock& ends) {
  if (!readSlipCircleFileRecord(minimum) || minimum.tag < kFirstMinimumTag || minimum.tag > kLastMinimumTag ||
      !finiteCircle(minimum) || !readSlipBodyEndBlock(ends)) {
    noteSlipCircleFileDamaged();
    return false;
  }
  return true;
}

bool skipSlipCircleList(SlipCircleFileRecord& minimum, SlipBodyEndBlock& ends) {
  SlipCircleFileRecord r{};
  for (;;) {
    if (!readSlipCircleFileRecord(r) || r.tag < kEndOfList || r.tag > kLastSearchSet) {
      noteSlipCircleFileDamaged();
      return false;
    }
    if (r.tag == kEndOfList) break;
  }
  return readSlipCircleListEnd(minimum, ends);
}

bool readSlipCircleSlices() {
  if (!readSliceTable(R.slices)) {
    noteSlipCircleFileDamaged();
    return false;
  }
  return true;
}

bool reloadSlipCircleData(const int& mode) {
  if (CalcOptions.slopeCheckOn != kYes) return false;
  R.damaged = 0;
  R.listAPresent = slipCircleListAPresent() ? 1 : 0;
  if (!rewindSlipCircleScratchFile()) {
    noteSlipCircleFileDamaged();
    return false;
  }
  const int target = mode >= kBeforeListBOfJoint ? 2 : 1;
  const bool stopBeforeListB = mode == kBeforeListBOfWall || mode == kBeforeListBOfJoint;
  for (int situation = 1; situation <= target; ++situation) {
    if (R.listAPresent == 1 && !skipSlipCircleList(R.listAMinimum, R.listAEnds)) return false;
    if (situation == target && stopBeforeListB) return true;
    if (!skipSlipCircleList(R.listBMinimum, R.ends)) return false;
    if (situation == target) return true;
    if (!readSlipCircleSlices()) return false;
  }
  return true;
}
