// Message numbers that the preparation steps of the wall check raise.
#pragma once

constexpr int kMsgBoundaryCrossesWallTwice = 3500;  // a layer boundary crosses the wall back twice
constexpr int kMsgGroundwaterCrossings = 3501;      // the groundwater line does not cross the outline twice
constexpr int kMsgWaterThroughCorner = 5555;        // ... because it passes the earth-side top corner of the foundation (x)
constexpr int kMsgWaterNoCrossing = 3519;           // a partly submerged segment without a crossing
constexpr int kMsgWaterMissesSegmentEnd = 3520;     // the groundwater line does not cover a segment end
constexpr int kMsgBoundaryRisesSteeply = 3524;      // a boundary rises behind the wall more steeply than phi
constexpr int kMsgOverhangInDoubleRow = 5548;       // the overhang begins in a double element row

// A working list of the wall check is full: each list has an error of its
// own, 3590 plus the list's number (3591 to 3600), whose text names the
// list and what fills it; raised with reportMessageInt and the list's
// capacity as the value. The run stops (error). The lists of these steps:
constexpr int kMsgWallCapacity = 3590;  // the number before the first list's
constexpr int kMsgSurfacePiecesFull = 3591;   // surface-load pieces of a run
constexpr int kMsgRunOutlineFull = 3592;      // run-outline points
constexpr int kMsgCrossingsFull = 3593;       // groundwater crossings
constexpr int kMsgWaterSegmentsFull = 3594;   // segments loaded by groundwater
constexpr int kMsgLastWallListFull = 3600;

// True for the error of a full working list of the wall check (3591 to 3600).
constexpr bool isWallListFull(int number) { return number > kMsgWallCapacity && number <= kMsgLastWallListFull; }

// The exit of a routine of the wall check that cannot go on: raises message
// `number` (reportMessage: shown, recorded in MessageLog) and sets the state
// word ProgramControl.programState to kStateError, in that order; the caller
// then returns. Writes nothing else.
void raiseWallError(int number);
