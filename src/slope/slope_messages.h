// Message numbers of the slip-circle and settlement checks that their
// routines raise themselves (those of one routine stand in that routine's
// header). Which of them are errors and which warnings stands in the
// message catalogue.
#pragma once

// Slip body, slices and end wedges.
constexpr int kMsgNoBoundaryUnderLeftEnd = 4500;
constexpr int kMsgNoBoundaryUnderRightEnd = 4504;
constexpr int kMsgRightWedgeOverNoBoundary = 4505;
constexpr int kMsgRightWedgeUnderNoBoundary = 4506;
constexpr int kMsgSliceOutsideBoundary = 4508;
constexpr int kMsgSliceOutsideWater = 4509;
constexpr int kMsgSliceCutsWallOften = 4513;      // more than 50 crossings with the wall
constexpr int kMsgEndWedgeOutsideBoundary = 4579;
constexpr int kMsgEndWedgeOutsideWater = 4580;
constexpr int kMsgEndWedgeStripOutside = 4581;    // a strip outside its sliding line
constexpr int kMsgTensionElementNotInFront = 4604;
constexpr int kMsgCircleCrossingCount = 4624;     // a circle meets the ground neither twice nor four times
constexpr int kMsgSliceWidthNotPositive = 4625;
constexpr int kMsgSlipBodyNoWidth = 4626;
constexpr int kMsgCircleCutsBoundaryOften = 4628;  // more than 10 crossings with one boundary
constexpr int kMsgTooManyWallLoads = 4629;        // only the first 20 count

// Search and evaluation of the circles.
constexpr int kMsgNoRisingGround = 4516;          // the automatic search finds no rising ground
constexpr int kMsgNoGoverningCircle = 4517;
constexpr int kMsgBishopNotConverging = 4627;
constexpr int kMsgSearchStepLimit = 4631;         // the search stopped after its most steps
constexpr int kMsgNoCircleComputed = 5551;
// Warning: the grid's centres or the search give no circle through the
// element-row joints (the cause, 5551 or 4517, as its value); the joint
// circles are left out, every other check stands.
constexpr int kMsgJointCirclesLeftOut = 4633;
// Warning: a noise barrier has no circles through its joints (its panels
// stand free of the soil); left out as by 4633, named by its own text.
constexpr int kMsgJointCirclesNoiseWall = 4634;

// Settlement.
constexpr int kMsgSettlementBoundary = 5000;      // a boundary not under the foundation or with fewer than 2 points
constexpr int kMsgSettlementProfileFull = 5001;   // more than 150 profile points
constexpr int kMsgSettlementNoStiffness = 5002;   // a layer under the foundation without Es above 0

// The exit of a routine of the slip-circle or settlement check that cannot
// go on: raises message `number` (reportMessage: shown, recorded in
// MessageLog) and sets the state word ProgramControl.programState to
// kStateError, in that order; the caller then returns. Writes nothing else.
void raiseSlopeError(int number);
