#include "slope/slip_circle_reload.h"

#include <cmath>

#include "model/geometry/ground_model.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "slope/records/slip_circle_read_back.h"
#include "slope/scratch_file.h"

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

namespace {

// Reads the circle records of a list up to its end record; false (the file
// noted damaged) at a record that is no circle of a list.
bool readToEndOfList() {
  SlipCircleFileRecord r{};
  for (;;) {
    if (!readSlipCircleFileRecord(r) || r.tag < kEndOfList || r.tag > kLastSearchSet) {
      noteSlipCircleFileDamaged();
      return false;
    }
    if (r.tag == kEndOfList) return true;
  }
}

// The list ends kept hold for the file as it is now: those of an earlier
// file are forgotten.
void checkListEnds() {
  const recfile::RecordFile& f = slipCircleScratchFile();
  if (R.listEndsChanges == f.changes()) return;
  R.listEndKnown.fill(0);
  R.listEndsChanges = f.changes();
}

// Keeps the current position (just after the end record of list `list` of
// the situation) as that list's end.
void keepListEnd(int situation, int list) {
  const long long at = slipCircleScratchFile().tell();
  if (at < 0) return;
  R.listEndAt(situation, list) = at;
  R.listEndKnown(situation, list) = 1;
}

// Passes over list `list` (1 A, 2 B) of the situation at the current
// position: from its known end when an earlier read found it in the file as
// it is, else record by record (and its end kept for the next read). The
// list's least-safe circle into `minimum`, its slip-body ends into `ends`;
// false on a short or damaged file (message 7140).
bool passOverList(int situation, int list, SlipCircleFileRecord& minimum, SlipBodyEndBlock& ends) {
  recfile::RecordFile& f = slipCircleScratchFile();
  checkListEnds();
  if (R.listEndKnown(situation, list) == 1) {
    if (!f.seek(R.listEndAt(situation, list))) {
      noteSlipCircleFileDamaged();
      return false;
    }
    return readSlipCircleListEnd(minimum, ends);
  }
  if (!readToEndOfList()) return false;
  keepListEnd(situation, list);
  return readSlipCircleListEnd(minimum, ends);
}

}  // namespace

void noteListBEnd(int situation) {
  if (situation < 1 || situation > 2 || !slipCircleScratchFileIsOpen()) return;
  checkListEnds();
  keepListEnd(situation, 2);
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
    if (R.listAPresent == 1 && !passOverList(situation, 1, R.listAMinimum, R.listAEnds)) return false;
    if (situation == target && stopBeforeListB) return true;
    if (!passOverList(situation, 2, R.listBMinimum, R.ends)) return false;
    if (situation == target) return true;
    if (!readSlipCircleSlices()) return false;
  }
  return true;
}
