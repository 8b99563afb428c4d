// The slip-circle scratch file: every circle the slope phases evaluate, the
// least-safe circle of every search pass with its slip-body ends, and the
// slice table of the final circle of each phase. The calculation run opens it
// before the phases; the report reads it back from its start.
//
// File: "lmva-<token>.tmp" in the machine data folder. The token is drawn once
// per program instance and the name reserved by exclusive creation, so two
// instances never write into one file. The file is removed when the run
// closes it.
//
// Layout (length-framed records, kit/base/record_file.h: 4-byte little-endian
// length, payload, the same length again; I4 a 32-bit little-endian integer,
// R4 a 32-bit IEEE float; no header, record types follow from their position):
//
//   circle record (9 fields, 36 bytes):
//     I4 tag: k (result set 1..6) for a searched circle, 10 + k for the
//        pass's least-safe circle, 0 ends a list
//     R4 centre x, R4 centre y, R4 radius (m)
//     R4 safety factor, clamped to 1e-4 .. 100
//     R4 resisting moment sum / radius, R4 driving moment sum / radius (kN/m)
//     I4 end code 10 * left end kind + right end kind (2 = closed by a wedge)
//     I4 1 when the circle's Bishop iteration did not converge (the factor
//        is then its last ratio, no safety), else 0
//
//   per slope phase (situation 1, then situation 2 when it runs):
//     for pass 1 (without the variable loads, k = 2p - 1) and, when the task
//     has a load flagged variable and the variable-loads switch is on, pass 2
//     (with them, k = 2p):
//       circle records with tag k, one per circle whose evaluation ended
//       end-of-list record: a circle record with all nine fields 0
//       minimum record: tag 10 + k and the pass minimum (a pass without any
//         circle below 1e11 keeps the circle of the previous pass)
//       end block of the minimum circle:
//         (R4 body left x, R4 body right x)
//         (I4 left end kind, I4 right end kind)
//         left end kind 2 only: (I4 n), then n records (R4 x, R4 y)
//         right end kind 2 only: (I4 n), then n records (R4 x, R4 y)
//     slice table of the final circle, which is the last pass's minimum:
//       (I4 slice count n, R4 slice width)
//       (R4 centre x, R4 centre y)
//       (R4 left water thrust, R4 its lever, R4 right water thrust, R4 its lever)
//       (R4 left wedge level, R4 left wedge force, R4 right level, R4 right force)
//       n records of 9 x R4: weight, free-water weight, reserved (0), base
//         water force, base angle (rad), horizontal load, surcharge, centre x,
//         height of the slice base
//       summary (6 x R4): centre x, centre y, radius, safety factor, resisting
//         moment sum, driving moment sum (not divided by the radius)
//
// Nothing else is written to the file.
#pragma once

#include <string>

#include "kit/base/record_file.h"
#include "kit/base/offset_array.h"

// Message of a scratch file that cannot be created or written.
constexpr int kScratchFileMessage = 4630;

// ---- the calculation run -----------------------------------------------------

// Closes the file of an earlier run and creates the scratch file empty for
// this run. A file that cannot be created: message 4630, error state, false.
bool openSlipCircleScratchFile();
// Closes the scratch file and removes it.
void closeSlipCircleScratchFile();
// Removes the scratch files that runs which ended without removing them
// (killed outright) left in the machine data folder: no run holds them
// locked and they were last changed ten seconds ago or more
// (scratchfiles::removeStale). A live run's file stays. Returns the number
// removed.
int removeEndedRunsSlipCircleFiles();
bool slipCircleScratchFileIsOpen();
// True when a write to the scratch file of this run failed (a full disk).
bool slipCircleScratchFileWriteFailed();
// The path of this instance's scratch file.
std::string slipCircleScratchFilePath();

// ---- the report ---------------------------------------------------------------

// Flushes the written records and positions the file at its first record
// for reading. False when the file is not open.
bool rewindSlipCircleScratchFile();
// The open file, for readers that walk it record by record.
recfile::RecordFile& slipCircleScratchFile();

struct SlipCircleFileRecord {
  int tag;
  float centreX, centreY, radius;
  float eta;
  float resistingForce, drivingForce;
  int endCode;
  int notConverged;  // 1: the iteration did not converge, eta is no safety
};

constexpr int kScratchWedgeCapacity = 20;
struct SlipBodyEndBlock {
  float bodyLeftX, bodyRightX;
  int leftEndKind, rightEndKind;
  int leftCount, rightCount;
  Arr<float, 1, kScratchWedgeCapacity> leftX, leftY, rightX, rightY;
};

constexpr int kScratchSliceCapacity = 150;
constexpr int kSliceTableValues = 9;
struct SliceTable {
  int sliceCount;
  float sliceWidth;
  float centreX, centreY;
  Arr<float, 1, 4> endWaterForces;
  Arr<float, 1, 4> endWedgeForces;
  Arr2<float, 1, kScratchSliceCapacity, 1, kSliceTableValues> slice;
  Arr<float, 1, 6> summary;  // centre x, y, radius, safety, resisting sum, driving sum
};
// The radius's and the safety factor's places in SliceTable::summary.
constexpr int kSliceSummaryRadius = 3;
constexpr int kSliceSummarySafety = 4;

// Readers of one record or block at the current position; false on a read
// error, the end of the file, a short record or a count beyond capacity.
bool readSlipCircleFileRecord(SlipCircleFileRecord& r);
bool readSlipBodyEndBlock(SlipBodyEndBlock& b);
bool readSliceTable(SliceTable& t);

// ---- the slope phase -------------------------------------------------------------

// Clamps circleEta to 1e-4..100, keeps the pass minimum and, in situation 2,
// the situation-2 minimum (each with the circle's non-convergence mark; a
// circle that did not converge is the minimum only while none converged),
// and writes the circle record with tag k when the
// recording flag and recordCircles are 1 (then circleFound = 1).
void writeSlipCircleRecord(const int& situation, const int& k, const int& mode);
// The end-of-list record (all fields 0).
void writeSlipCircleListEnd();
// The minimum record of the pass: tag 10 + k and the etaMin circle with its
// non-convergence mark.
void writeSlipCircleMinimumRecord(const int& k);
// The end block of the circle just evaluated.
void writeSlipBodyEndBlock();
// The slice table of the circle just evaluated.
void writeSliceTable();
