// Message numbers that the preparation steps of the wall check raise.
#pragma once

constexpr int kMsgBoundaryCrossesWallTwice = 3500;  // a layer boundary crosses the wall back twice
constexpr int kMsgGroundwaterCrossings = 3501;      // the groundwater line does not cross the outline twice
constexpr int kMsgWaterThroughCorner = 5555;        // ... because it passes the earth-side top corner of the foundation (x)
constexpr int kMsgWaterNoCrossing = 3519;           // a partly submerged segment without a crossing
constexpr int kMsgWaterMissesSegmentEnd = 3520;     // the groundwater line does not cover a segment end
constexpr int kMsgBoundaryRisesSteeply = 3524;      // a boundary rises behind the wall more steeply than phi
constexpr int kMsgOverhangInDoubleRow = 5548;       // the overhang begins in a double element row

// A working list of the wall check is full; raised with reportMessageInt and
// the list's code below. The run stops (error).
constexpr int kMsgWallCapacity = 3590;
constexpr int kCapacitySurfacePieces = 1;  // surface-load pieces of a run (100)
constexpr int kCapacityRunOutline = 2;     // run-outline points (400)
constexpr int kCapacityCrossings = 3;      // groundwater crossings (10)
constexpr int kCapacityWaterSegments = 4;  // segments loaded by groundwater (99)

// The exit of a routine of the wall check that cannot go on: raises message
// `number` (reportMessage: shown, recorded in MessageLog) and sets the state
// word ProgramControl.programState to kStateError, in that order; the caller
// then returns. Writes nothing else.
void raiseWallError(int number);
