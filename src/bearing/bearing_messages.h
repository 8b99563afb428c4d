// Message numbers of the bearing-capacity check that its routines raise
// themselves (those of one routine stand in that routine's header). Which of
// them are errors and which warnings stands in the message catalogue; most
// give up one failure-body variant and let the others be computed.
#pragma once

// Factor tables and factors.
constexpr int kMsgSmallPhiHorizontalLoad = 1013;  // H / (A' c) > 1 with a very small friction angle
constexpr int kMsgNoFrictionNoCohesion = 1014;    // phi and c practically 0: DIN 4017 factors unchanged
constexpr int kMsgOenormFactorsExtrapolated = 1043;  // outside the ÖNORM B 4432 table: formed from its edge
constexpr int kMsgOenormFactorsMissing = 1044;       // no ÖNORM B 4432 factors for these angles
constexpr int kMsgFactorFileMissing = 1080;       // oenorm.bwt, trbwt.seq or trbwt.rnd missing or damaged

// Soil under the failure body.
constexpr int kMsgWaterShortOfBody = 1016;        // the groundwater line does not reach under the body
constexpr int kMsgBoundaryShortOfBody = 1017;     // a layer boundary does not span the body
constexpr int kMsgBodyBelowLowestBoundary = 1018;
constexpr int kMsgBodyPointInNoLayer = 1032;
constexpr int kMsgBoundaryShortOfSurcharge = 1033;  // a boundary does not span the surcharge beside the base
constexpr int kMsgPreglMeanPhiAbove40 = 1040;
constexpr int kMsgDinMeanPhiAbove42 = 1041;       // DIN 4017 with level base and ground
constexpr int kMsgTerrainSteeperThanMeanPhi = 1042;
constexpr int kMsgZeroPhiInBody = 1050;           // a layer with friction angle 0 in the body
constexpr int kMsgFrontSteeperThanPhi = 1051;     // ground in front steeper than the layer's phi

// Geometry of the failure body.
constexpr int kMsgWedgeTipOutside = 1022;         // the tip of the active wedge lies outside the system
constexpr int kMsgWedgeSidesParallel = 1023;
constexpr int kMsgTerrainSteeperThanPhi = 1024;   // limitingTerrainInclination raises it as kMsgBetaAboveFriction
constexpr int kMsgLoadSteeperThanPhi = 1025;
constexpr int kMsgBodyNoExit = 1026;              // with the length searched (m)
constexpr int kMsgExitBeyondGround = 1027;        // the exit lies left of the ground line
constexpr int kMsgPreglTerrainAbove35 = 1028;
constexpr int kMsgSpiralNotConverging = 1029;     // the opening angle after more than 20 passes
constexpr int kMsgSpiralAngleNegative = 1030;
constexpr int kMsgSpiralTooManyPoints = 1031;
constexpr int kMsgPreglBaseAbove35 = 1034;
constexpr int kMsgLoadAgainstFailure = 1035;      // load inclination below 0
constexpr int kMsgPreglLoadAbove40 = 1036;
constexpr int kMsgBaseEndBeyondGround = 1038;     // the base's right end lies outside the ground line
constexpr int kMsgWedgeAboveFriction = 1045;      // the wedge's inclination above phi
constexpr int kMsgEmbedmentDeep = 1047;           // embedment above four times the resultant's edge distance
constexpr int kMsgTerrainNotPlane = 1048;         // several inclinations: a substitute inclination is used
constexpr int kMsgSubstituteSlopeFar = 1053;      // the drop in front lies beyond a third of the body length
constexpr int kMsgSubstituteSlopeHigh = 1054;     // the substitute slope higher than twice the effective width
constexpr int kMsgGroundLineFull = 1056;          // the ground line would pass 30 points
constexpr int kMsgDropEndsAboveLimit = 1059;      // the falling ground in front ends above the body's limit
constexpr int kMsgNoExitOnRealGround = 1064;
constexpr int kMsgBodyUndetermined = 1082;        // no body with these angles (or no finite value)
constexpr int kMsgBaseNotInOutline = 1083;        // the wall points of the base are missing
constexpr int kMsgFrontMissesGround = 4069;       // the wall in front of the base does not meet the ground line

// The exit of a routine of the bearing-capacity check that cannot go on:
// raises message `number` (reportMessage: shown, recorded in MessageLog) and
// sets the state word ProgramControl.programState to kStateError, in that
// order; the caller then returns. Writes nothing else.
void raiseBearingError(int number);
