/*
 * Lists every coordinate of the bearing records that the wall frame shifts, as runs that each give
 * a pointer, a value count, an axis and an optional row counter. listBearingFrameRuns appends them
 * in a fixed order: base and load, then BearingWork, then BearingCheck, then case records 1 to 4.
 * It returns how many runs it listed, and that count can exceed the room given, so the caller must
 * compare it with its capacity. kBearingRecords and kBearingPhase join the records to this run
 * list.
 */
#include "bearing/bearing_frame.h"

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_phase.h"
#include "bearing/records/bearing_records.h"

// The field tables of the records (bearing/records/record_fields.cpp).
extern const FieldLayout kLayoutOfFoundationBaseRecord;
extern const FieldLayout kLayoutOfFoundationLoadRecord;
extern const FieldLayout kLayoutOfLoadSegmentsRecord;
extern const FieldLayout kLayoutOfBearingWorkRecord;
extern const FieldLayout kLayoutOfBearingCheckWorkRecord;
extern const FieldLayout kLayoutOfBearingCaseRecords;
extern const FieldLayout kLayoutOfElementJointChecksRecord;

namespace {

// The runs as they are listed, through the phases' one writer; more than
// the caller's room gives none.
struct FrameRunList : CoordinateRunList {
  // One value, moved while `rows` (when given) is 1.
  void one(float& v, int axis, const int* rows = nullptr) { add({&v, 1, axis, rows, 1, false}); }
  // A table of `count` values: whole, or its first *rows values, or (with
  // perRow its count) whole while *rows is 1.
  void table(float* v, int count, int axis, const int* rows = nullptr, int perRow = 1) {
    add({v, count, axis, rows, perRow, false});
  }
  void pair(float& x, float& y, const int* rows = nullptr) {
    one(x, kAxisX, rows);
    one(y, kAxisY, rows);
  }
  // Both coordinate tables of a ground copy take g.count as their row count, so only the points in
  // use move out of kFailureGroundCapacity.
  void ground(GroundCopy& g) {
    table(g.x.data(), kFailureGroundCapacity, kAxisX, &g.count);
    table(g.y.data(), kFailureGroundCapacity, kAxisY, &g.count);
  }
};

void listBaseAndLoad(FrameRunList& l) {
  FoundationBaseRecord& B = FoundationBase;
  l.pair(B.leftX, B.leftY);
  l.pair(B.rightX, B.rightY);
  FoundationLoadRecord& L = FoundationLoad;
  l.pair(L.resultantX, L.resultantY);
  l.pair(L.permanentX, L.permanentY);
  l.pair(L.variableX, L.variableY);
  LoadSegmentsRecord& S = LoadSegments;
  // The segment tables take their row count from FoundationLoad.segmentCount, not from
  // LoadSegments, and their starts and ends move along x only.
  l.table(S.xStart.data(), kLoadSegmentCapacity, kAxisX, &L.segmentCount);
  l.table(S.xEnd.data(), kLoadSegmentCapacity, kAxisX, &L.segmentCount);
}

void listWork(FrameRunList& l) {
  BearingWorkRecord& W = BearingWork;
  l.pair(W.baseLeftX, W.baseLeftY);
  l.pair(W.baseRightX, W.baseRightY);
  l.pair(W.loadX, W.loadY);
  // These two carry only an x, so they move along the x axis alone; groundLevelAtBase1 below moves
  // along y alone.
  l.one(W.resultantXR, kAxisX);
  l.one(W.resultantXS, kAxisX);
  l.pair(W.xA, W.yA);
  l.pair(W.xB, W.yB);
  l.one(W.groundLevelAtBase1, kAxisY);
  l.ground(W.failureGround);
  l.ground(W.savedGroundLine);
  l.ground(W.savedFailureGround);
  l.ground(W.substituteGround);
  l.one(W.dropX, kAxisX);
  l.one(W.exitNeededX, kAxisX);
  l.pair(W.xW, W.yW);
  l.table(W.spiralX.data(), kSpiralPointCapacity, kAxisX, &W.spiralCount);
  l.table(W.spiralY.data(), kSpiralPointCapacity, kAxisY, &W.spiralCount);
  l.pair(W.xP, W.yP);
  // The two triangle tables move whole, four values each, with no row counter.
  l.table(W.triangleX.data(), 4, kAxisX);
  l.table(W.triangleY.data(), 4, kAxisY);
  l.pair(W.pictureLeft, W.pictureBottom);
}

void listCheckWork(FrameRunList& l) {
  BearingCheckWorkRecord& K = BearingCheck;
  // The four base forces are each one point, listed as an x run and a y run.
  for (BaseForce* f : {&K.characteristic, &K.design, &K.finalCharacteristic, &K.finalDesign}) l.pair(f->x, f->y);
  l.pair(K.earthX, K.earthY);
  l.pair(K.takenEarthX, K.takenEarthY);
  l.one(K.groundAtLeftX, kAxisY);
  l.pair(K.savedLeftX, K.savedLeftY);
  l.pair(K.savedRightX, K.savedRightY);
  // Elements 1 and 2 of resistanceA form one point, x then y.
  l.pair(K.resistanceA[1], K.resistanceA[2]);
}

// A stored case record: its points, the effective base and the body.
void listCase(FrameRunList& l, BearingCaseRecord& r) {
  // The stored flag serves as the row count of every single value below, so a record that is not
  // stored keeps its coordinates; the body tables use bodyCount instead.
  const int* stored = &r.storedFlag;
  l.pair(r.earthX, r.earthY, stored);
  l.pair(r.takenEarthX, r.takenEarthY, stored);
  l.pair(r.resistanceA[1], r.resistanceA[2], stored);
  l.pair(r.finalCharX, r.finalCharY, stored);
  l.pair(r.finalDesignX, r.finalDesignY, stored);
  l.pair(r.baseLeftX, r.baseLeftY, stored);
  l.pair(r.baseRightX, r.baseRightY, stored);
  l.pair(r.xW, r.yW, stored);
  l.pair(r.xP, r.yP, stored);
  l.table(r.bodyX.data(), kSpiralPointCapacity, kAxisX, &r.bodyCount);
  l.table(r.bodyY.data(), kSpiralPointCapacity, kAxisY, &r.bodyCount);
  l.ground(r.failureGround);
  l.ground(r.substituteGround);
}

}  // namespace

int listBearingFrameRuns(CoordinateRun* runs, int capacity) {
  // The list starts empty over the caller's array, and l.n counts every run added, including those
  // past capacity.
  FrameRunList l{{runs, capacity}};
  listBaseAndLoad(l);
  listWork(l);
  listCheckWork(l);
  // Records 5 and 6 keep a stored flag at most (the largest eccentricity of
  // slot 5 goes into record 1).
  for (int k = 1; k <= 4; ++k) listCase(l, BearingCases.record[k]);
  // A result above capacity means that only the first capacity runs were written.
  return l.n;
}

namespace {

// Each entry joins a record's name, its storage and its field layout; ElementJointChecks stands
// here although none of its runs is listed above.
const FrameRecord kBearingRecords[] = {
    {"FoundationBase", &FoundationBase, &kLayoutOfFoundationBaseRecord},
    {"FoundationLoad", &FoundationLoad, &kLayoutOfFoundationLoadRecord},
    {"LoadSegments", &LoadSegments, &kLayoutOfLoadSegmentsRecord},
    {"BearingWork", &BearingWork, &kLayoutOfBearingWorkRecord},
    {"BearingCheck", &BearingCheck, &kLayoutOfBearingCheckWorkRecord},
    {"BearingCases", &BearingCases, &kLayoutOfBearingCaseRecords},
    {"ElementJointChecks", &ElementJointChecks, &kLayoutOfElementJointChecksRecord},
};

const FramePhase kBearingPhase{"bearing", kBearingRecords, static_cast<int>(std::size(kBearingRecords)),
                               &listBearingFrameRuns, nullptr};

}  // namespace

const FramePhase& bearingFramePhase() { return kBearingPhase; }
