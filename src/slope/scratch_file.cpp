/*
 * Writes the slip-circle scratch file while the slope phases run, keeps the running safety minima,
 * and reads the records back for the report. SlipCircleScratch holds both the open record file and
 * the reserved path, SlipCircleWork supplies each evaluated circle, and SlopeSituationResults
 * receives the situation-2 minimum. openSlipCircleScratchFile must come before any write; writers
 * whose file is not open write nothing. The report rewinds the file and reads it in the order it
 * was written. closeSlipCircleScratchFile deletes the file and gives up the name.
 */
#include "slope/scratch_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "kit/base/scratch_files.h"
#include "kit/settings/folders.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/records/slip_circle_scratch.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/slope_messages.h"
#include "wall/wall_frame.h"

namespace {

// reserveScratchName draws at most this many random tokens before it gives up.
constexpr int kNameAttempts = 20;
constexpr const char* kScratchPrefix = "lmva-";
constexpr const char* kScratchSuffix = ".tmp";

// Eight zero-padded lowercase hex digits, so 0x2a becomes "0000002a".
std::string tokenText(unsigned v) {
  char b[16];
  std::snprintf(b, sizeof b, "%08x", v);
  return b;
}

recfile::RecordFile& scratch() { return SlipCircleScratch.file; }
// A blank path means no name is held; closeSlipCircleScratchFile blanks it again.
bool scratchNameReserved() { return !SlipCircleScratch.path.isBlank(); }
std::string scratchPath() { return SlipCircleScratch.path.str(); }

// Reserves a file name of this instance: exclusive creation fails when another
// instance holds the name. The file stays locked while this run lives; the
// scratch files of runs that ended without removing theirs (killed) go first.
// A name longer than the record holds is not tried.
bool reserveScratchName() {
  // A name that is already held is kept, so later runs of this instance reuse it.
  if (scratchNameReserved()) return true;
  std::random_device rd;
  std::mt19937 gen(rd());
  const std::string dir = folders::machineDataDir();
  // Files left by killed runs are cleared before a new name is claimed, so they do not pile up in
  // the folder.
  removeEndedRunsSlipCircleFiles();
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    const std::string path = dir + kScratchPrefix + tokenText(static_cast<unsigned>(gen())) + kScratchSuffix;
    // A path too long for the record ends the reservation at once instead of drawing another
    // token.
    if (path.size() > static_cast<size_t>(kScratchPathCapacity)) return false;
    // The claim fails when another instance holds the name; the loop then draws a new token.
    if (scratchfiles::claim(path)) {
      SlipCircleScratch.path = path;
      return true;
    }
  }
  return false;
}

bool scratchFileRecording() {
  // Circles are recorded only when the show-calculation option, the recordCircles flag and an open
  // file all hold.
  return CalcOptions.showCalculation == 1 && SlipCircleWork.recordCircles == 1 && scratch().isOpen();
}

// Each circle is one nine-field record; any notConverged value other than 1 is written as 0.
void putCircle(int tag, float x, float y, float r, float eta, float fRes, float fDrv, int code, int notConverged) {
  scratch().beginRecord();
  scratch().putInt(tag);
  scratch().putFloat(x);
  scratch().putFloat(y);
  scratch().putFloat(r);
  scratch().putFloat(eta);
  scratch().putFloat(fRes);
  scratch().putFloat(fDrv);
  scratch().putInt(code);
  scratch().putInt(notConverged == 1 ? 1 : 0);
  scratch().endRecord();
}

void putPair(float a, float b) {
  scratch().beginRecord();
  scratch().putFloat(a);
  scratch().putFloat(b);
  scratch().endRecord();
}

void putWedgeList(int count, const Arr<float, 1, kWedgePointCapacity>& A, const Arr<float, 1, kWedgePointCapacity>& B) {
  // Clamping keeps the loop inside the arrays and makes the count record match the number of pairs
  // that follow.
  const int n = std::clamp(count, 0, kWedgePointCapacity);
  scratch().beginRecord();
  scratch().putInt(n);
  scratch().endRecord();
  for (int i = 1; i <= n; ++i) putPair(siteX(A(i)), siteY(B(i)));
}

// False when the file is closed, at its end, or on a read error.
bool next() { return scratch().isOpen() && scratch().readRecord() == recfile::kRecordRead; }

bool readPoints(int& count, Arr<float, 1, kScratchWedgeCapacity>& X, Arr<float, 1, kScratchWedgeCapacity>& Y) {
  if (!next() || !scratch().getInt(count)) return false;
  // A negative count or one above capacity is rejected before any pair is read into X and Y.
  if (count < 0 || count > kScratchWedgeCapacity) return false;
  for (int i = 1; i <= count; ++i)
    if (!next() || !scratch().getFloat(X(i)) || !scratch().getFloat(Y(i))) return false;
  return true;
}

}  // namespace

// ---- the calculation run ------------------------------------------------------

bool openSlipCircleScratchFile() {
  // The file of an earlier run is closed before this run's file is created.
  scratch().close();
  // If either the reservation or the creation fails, message 4630 is raised and false returned; a
  // name that was reserved stays reserved.
  if (!reserveScratchName() || !scratch().create(scratchPath())) {
    raiseSlopeError(kScratchFileMessage);
    return false;
  }
  return true;
}

int removeEndedRunsSlipCircleFiles() {
  return scratchfiles::removeStale(folders::machineDataDir(), kScratchPrefix, kScratchSuffix);
}

void closeSlipCircleScratchFile() {
  scratch().close();
  if (scratchNameReserved()) {
    const std::string path = scratchPath();
    std::error_code ec;
    // A failed removal is ignored; the name is still released and the path blanked, so the next
    // open reserves a fresh name.
    std::filesystem::remove(path, ec);
    scratchfiles::release(path);
    SlipCircleScratch.path.blank();
  }
}

bool slipCircleScratchFileIsOpen() { return scratch().isOpen(); }
bool slipCircleScratchFileWriteFailed() { return scratch().writeFailed(); }
std::string slipCircleScratchFilePath() { return scratchPath(); }

// ---- the report ------------------------------------------------------------------

bool rewindSlipCircleScratchFile() { return scratch().isOpen() && scratch().rewind(); }
recfile::RecordFile& slipCircleScratchFile() { return scratch(); }

bool readSlipCircleFileRecord(SlipCircleFileRecord& r) {
  return next() && scratch().getInt(r.tag) && scratch().getFloat(r.centreX) && scratch().getFloat(r.centreY) &&
         scratch().getFloat(r.radius) && scratch().getFloat(r.eta) && scratch().getFloat(r.resistingForce) &&
         scratch().getFloat(r.drivingForce) && scratch().getInt(r.endCode) && scratch().getInt(r.notConverged);
}

bool readSlipBodyEndBlock(SlipBodyEndBlock& b) {
  // Counts start at zero, so a block with no wedge lists reads as zero points.
  b.leftCount = b.rightCount = 0;
  if (!next() || !scratch().getFloat(b.bodyLeftX) || !scratch().getFloat(b.bodyRightX)) return false;
  if (!next() || !scratch().getInt(b.leftEndKind) || !scratch().getInt(b.rightEndKind)) return false;
  // The wedge lists are read only for kind 2, in the same order writeSlipBodyEndBlock writes them.
  if (b.leftEndKind == 2 && !readPoints(b.leftCount, b.leftX, b.leftY)) return false;
  if (b.rightEndKind == 2 && !readPoints(b.rightCount, b.rightX, b.rightY)) return false;
  return true;
}

bool readSliceTable(SliceTable& t) {
  if (!next() || !scratch().getInt(t.sliceCount) || !scratch().getFloat(t.sliceWidth)) return false;
  // The slice count is checked before any slice row is read into the table.
  if (t.sliceCount < 0 || t.sliceCount > kScratchSliceCapacity) return false;
  if (!next() || !scratch().getFloat(t.centreX) || !scratch().getFloat(t.centreY)) return false;
  if (!next()) return false;
  for (int i = 1; i <= 4; ++i)
    if (!scratch().getFloat(t.endWaterForces(i))) return false;
  if (!next()) return false;
  for (int i = 1; i <= 4; ++i)
    if (!scratch().getFloat(t.endWedgeForces(i))) return false;
  for (int j = 1; j <= t.sliceCount; ++j) {
    if (!next()) return false;
    for (int v = 1; v <= kSliceTableValues; ++v)
      if (!scratch().getFloat(t.slice(j, v))) return false;
  }
  if (!next()) return false;
  for (int i = 1; i <= 6; ++i)
    if (!scratch().getFloat(t.summary(i))) return false;
  return true;
}

// ---- the slope phase ------------------------------------------------------------

namespace {

// Whether a circle of factor eta takes the place of the minimum so far: a
// circle whose iteration did not converge holds only its last ratio, no
// safety, so it is the minimum only while no circle has converged (then the
// result says so); a converged circle replaces it whatever the ratios.
bool lowerMinimum(float eta, int notConverged, float minimum, int minimumNotConverged) {
  // A minimum at or above 1e10 counts as not yet set. Example: with a non-converged minimum of
  // 1.3, a converged 1.5 replaces it; with a converged minimum of 1.2, a non-converged 0.9 does
  // not.
  const bool none = !(minimum < 1e10f);
  if (notConverged == 1) return none || (minimumNotConverged == 1 && minimum > eta);
  return none || minimumNotConverged == 1 || minimum > eta;
}

}  // namespace

void writeSlipCircleRecord(const int& situation, const int& k, const int&) {
  SlipCircleWorkRecord& w = SlipCircleWork;
  SlopeSituationResultsRecord& s = SlopeSituationResults;
  // The clamp is stored back into the work record, so 0 becomes 1e-4 and 250 becomes 100 both here
  // and in later reads.
  w.circleEta = std::min(100.0f, std::max(1e-4f, w.circleEta));
  const float fRes = w.resistingMomentSum / w.circleRadius;
  const float fDrv = w.drivingMomentSum / w.circleRadius;
  // Example: left kind 2 and right kind 1 give 21.
  const int code = 10 * w.leftEndKind + w.rightEndKind;
  if (lowerMinimum(w.circleEta, w.circleNotConverged, w.etaMin, w.etaMinNotConverged)) {
    w.etaMin = w.circleEta;
    w.etaMinCentreX = w.circleCentreX;
    w.etaMinCentreY = w.circleCentreY;
    w.etaMinRadius = w.circleRadius;
    w.etaMinResistingForce = fRes;
    w.etaMinDrivingForce = fDrv;
    w.etaMinEndCode = code;
    w.etaMinNotConverged = w.circleNotConverged;
    // The pass minimum also takes the joint point that SlopeSituationResults holds for this
    // circle.
    w.etaMinJointX = s.jointPointX;
    w.etaMinJointY = s.jointPointY;
  }
  // Only situation 2 updates the cross-pass minimum; it uses the same replacement rule.
  if (situation == 2 && lowerMinimum(w.circleEta, w.circleNotConverged, s.wallCircleEta, s.wallCircleNotConverged)) {
    s.wallCircleEta = w.circleEta;
    s.wallCircleCentreX = w.circleCentreX;
    s.wallCircleCentreY = w.circleCentreY;
    s.wallCircleRadius = w.circleRadius;
    s.wallCircleResistingForce = fRes;
    s.wallCircleDrivingForce = fDrv;
    s.wallCircleEndCode = code;
    s.wallCircleNotConverged = w.circleNotConverged;
  }
  if (scratchFileRecording()) {
    putCircle(k, siteX(w.circleCentreX), siteY(w.circleCentreY), w.circleRadius, w.circleEta, fRes, fDrv, code,
              w.circleNotConverged);
    // circleFound is set only when a record was actually written.
    s.circleFound = 1;
  }
}

void writeSlipCircleListEnd() {
  // Tag 0 with all fields zero marks the end of the list.
  if (scratch().isOpen()) putCircle(0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0);
}

void writeSlipCircleMinimumRecord(const int& k) {
  const SlipCircleWorkRecord& w = SlipCircleWork;
  if (scratch().isOpen())
    putCircle(10 + k, siteX(w.etaMinCentreX), siteY(w.etaMinCentreY), w.etaMinRadius, w.etaMin, w.etaMinResistingForce,
              w.etaMinDrivingForce, w.etaMinEndCode, w.etaMinNotConverged);
}

void writeSlipBodyEndBlock() {
  const SlipCircleWorkRecord& w = SlipCircleWork;
  if (!scratch().isOpen()) return;
  // Both body ends are x values, so both go through siteX.
  putPair(siteX(w.bodyLeftX), siteX(w.bodyRightX));
  scratch().beginRecord();
  scratch().putInt(w.leftEndKind);
  scratch().putInt(w.rightEndKind);
  scratch().endRecord();
  if (w.leftEndKind == 2) putWedgeList(w.leftWedgeCount, w.leftWedgeA, w.leftWedgeB);
  if (w.rightEndKind == 2) putWedgeList(w.rightWedgeCount, w.rightWedgeA, w.rightWedgeB);
}

void writeSliceTable() {
  const SlipCircleWorkRecord& w = SlipCircleWork;
  if (!scratch().isOpen()) return;
  // The slice count is clamped so the header count matches the rows written below.
  const int n = std::clamp(w.sliceCount, 0, kSliceCapacity);
  scratch().beginRecord();
  scratch().putInt(n);
  scratch().putFloat(w.sliceWidth);
  scratch().endRecord();
  putPair(siteX(w.circleCentreX), siteY(w.circleCentreY));
  scratch().beginRecord();
  for (int i = 1; i <= 4; ++i) scratch().putFloat(w.endWaterForces(i));
  scratch().endRecord();
  // The levels of the wedges' forces are heights (site values, as every
  // other coordinate of the file); a level of a wedge that was not built
  // stays 0.
  scratch().beginRecord();
  for (int i = 1; i <= 4; ++i) {
    const bool level = i == kLeftWedgeLevel || i == kRightWedgeLevel;
    // Indices up to kLeftWedgeForce belong to the left wedge and the rest to the right, so each is
    // tested against its own end kind.
    const bool built = (i <= kLeftWedgeForce ? w.leftEndKind : w.rightEndKind) == 2;
    scratch().putFloat(level && built ? siteY(w.endWedgeForces(i)) : w.endWedgeForces(i));
  }
  scratch().endRecord();
  for (int i = 1; i <= n; ++i) {
    scratch().beginRecord();
    scratch().putFloat(w.sliceWeight(i));
    scratch().putFloat(w.sliceFreeWaterWeight(i));
    scratch().putFloat(w.sliceReserved(i));
    scratch().putFloat(w.sliceBaseWaterForce(i));
    scratch().putFloat(w.sliceBaseAngle(i));
    scratch().putFloat(w.sliceHorizontalLoad(i));
    scratch().putFloat(w.sliceSurcharge(i));
    scratch().putFloat(siteX(w.sliceCentreX(i)));
    // The slice base height is centreY − cos α · lever. Example: 20 − 0.8 · 10 = 12, before siteY.
    scratch().putFloat(siteY(w.circleCentreY - w.sliceCosAlpha(i) * w.sliceLever(i)));
    scratch().endRecord();
  }
  scratch().beginRecord();
  scratch().putFloat(siteX(w.circleCentreX));
  scratch().putFloat(siteY(w.circleCentreY));
  scratch().putFloat(w.circleRadius);
  scratch().putFloat(w.circleEta);
  // Unlike circle records, the summary holds the moment sums undivided by the radius.
  scratch().putFloat(w.resistingMomentSum);
  scratch().putFloat(w.drivingMomentSum);
  scratch().endRecord();
}
