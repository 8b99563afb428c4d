// Message numbers of the soil on the wall steps, the earth pressure on the
// wall back and its loads.
#pragma once

// Soil on the wall steps.
constexpr int kMsgStepBodyWaterOnce = 3501;        // a soil body crosses the groundwater line only once
constexpr int kMsgStepBoundarySteep = 3502;        // warning: a boundary reaches phi (phi - 0.25 degree used)
constexpr int kMsgStepBoundaryFalls = 3503;        // a boundary falls more steeply than phi
constexpr int kMsgStepBodyNoCrossing = 3504;       // the wall-back crossing of a boundary is missing (top)
constexpr int kMsgStepBodyNoLowerCrossing = 3505;  // the same below the exit
constexpr int kMsgStepBodyNoWater = 3506;          // no groundwater segment covers a soil body's centroid
constexpr int kMsgSingleBackTooSteep = 4592;       // a one-segment wall back inclined more than phi

// Loads behind the wall.
constexpr int kMsgLoadOffGround = 3507;         // a load behind the wall lies beyond the ground line
constexpr int kMsgLoadSpreadAboveTop = 3508;    // warning: the load line reaches the wall above its top
constexpr int kMsgSpreadMissesBoundary = 3515;  // an at-rest spread line does not cross its boundary
constexpr int kMsgSpreadBeyondWall = 3516;      // its boundary crossing lies behind the start or the wall

// Trial wedges.
constexpr int kMsgWedgeBoundarySteep = 3509;  // warning: a layer boundary steeper than phi
constexpr int kMsgBoundaryShort = 3510;       // a boundary does not cover the step's x
constexpr int kMsgWaterLineShort = 3511;      // no groundwater level at the step's x (line too short)
constexpr int kMsgAngleReachesPhi = 3512;     // warning: wall or boundary inclination reaches phi
constexpr int kMsgFailurePlaneSteep = 3513;   // failure-plane angle minus wall angle above pi/2
constexpr int kMsgNoSurfaceExit = 3514;       // the failure line does not reach the ground surface

// Joint resultants.
constexpr int kMsgLineLoadOverNoWall = 5549;
constexpr int kMsgStripLoadOverNoWall = 5550;

// The errors of a full list of these steps (wall_messages.h), each raised
// with the list's capacity.
constexpr int kMsgEnvelopeFull = 3595;      // failure-line envelope
constexpr int kMsgStepsFull = 3596;         // recorded wall-back steps (earth-pressure strips)
constexpr int kMsgBodyPolygonFull = 3597;   // points of a soil-body polygon
constexpr int kMsgStepLoadsFull = 3598;     // weighed soil-body parts on the wall steps
constexpr int kMsgFailureLineFull = 3599;   // points of a failure line

// The state word after warning 3509 of the first earth-pressure pass.
constexpr int kStateWedgeWarning = 2;
