// Message numbers of the input-data check. Which of them are errors and
// which warnings stands in the message catalogue.
#pragma once

// The element values' ranges, which the window's tables share with the check
// (5500..5504 of the element chosen, 5515 a row's friction, 5570 and 5575
// beyond the largest values).
#include "model/input_rules/input_rule_messages.h"

// Wall.
constexpr int kMsgInclinationUndefined = 5560;   // wall type 2 without side or with a section at 0 or below
constexpr int kMsgSectionAngleNegative = 5506;
constexpr int kMsgSectionAngleAbove60 = 5507;
constexpr int kMsgSectionOrder = 5559;           // section elevations not rising
constexpr int kMsgFoundationWidth = 5508;        // below 10 cm
constexpr int kMsgFoundationHeight = 5509;       // below 5 cm
constexpr int kMsgFoundationTopInclination = 5553;  // negative
constexpr int kMsgElementOffset = 5510;          // offset wider than the foundation
constexpr int kMsgFillUnitWeight = 5511;         // a fill unit weight negative
constexpr int kMsgFillBuoyantAbove = 5512;       // buoyant fill heavier than the dry fill
constexpr int kMsgFoundationUnitWeight = 5513;   // negative
constexpr int kMsgBaseFrictionAngle = 5514;      // negative
constexpr int kMsgTopInclinationAboveWall = 5554;  // foundation top steeper than the wall
constexpr int kMsgOutlineCount = 5516;           // fewer than 3 or more than 1000 outline points
constexpr int kMsgOutlineNegative = 5517;        // an outline coordinate below 0
constexpr int kMsgOutlineClosed = 5518;          // the last outline point repeats the first
constexpr int kMsgWallPointOrder = 5519;         // first wall point not before the last

// Ground line, soil layers and groundwater.
constexpr int kMsgOutlineOffGround = 5520;       // outline point 1 not on the ground line
constexpr int kMsgLayerCount = 1;                // fewer than 1 or more than 20 layers
constexpr int kMsgBoundaryPoints = 2;            // (boundary) fewer than 2 or more than 30 points
constexpr int kMsgBoundaryEnds = 3;              // (boundary) ends not at the ground line's x
constexpr int kMsgBoundaryOrder = 4;             // (boundary) x not rising
constexpr int kMsgBoundaryCrossing = 5558;       // (boundary, x) lay above the boundary over it; lifted
constexpr int kMsgBoundaryAboveAtLeft = 6;       // (boundary) above the one over it at the left end
constexpr int kMsgLowestBoundaryAboveBase = 5521;  // lowest boundary above the foundation base
constexpr int kMsgUnitWeightOrModulus = 5522;    // "Gam", "Gamb" or "Es" negative
constexpr int kMsgStrengthNegative = 5523;       // "C", "Phi", "Dela" or "Del0" negative
constexpr int kMsgWallFrictionAbovePhi = 5524;   // "Dela" or "Del0" above "Phi"
constexpr int kMsgNoStiffness = 5556;            // (layer) "Es" 0 with the settlement check on
constexpr int kMsgWaterPoints = 9;               // fewer than 2 or more than 30 groundwater points
constexpr int kMsgWaterEnds = 10;                // groundwater line ends not at the ground line's x
constexpr int kMsgWaterOrder = 11;               // groundwater x not rising
constexpr int kMsgWaterBelowLowest = 12;         // groundwater below the lowest boundary
constexpr int kMsgWaterCrossesWall = 5552;       // more than two crossings with the wall outline
constexpr int kMsgWaterThroughFoundationCorner = 5555;  // the line meets the outline at the earth-side top corner of the foundation (x)

// Loads.
constexpr int kMsgLineLoadCount = 4019;
constexpr int kMsgLineLoadOffGround = 4020;      // (load)
constexpr int kMsgLineLoadNegative = 4021;       // (load)
constexpr int kMsgLineLoadNoFlag = 4060;         // (load)
constexpr int kMsgSurfaceLoadCount = 4022;
constexpr int kMsgSurfaceLoadOffGround = 4023;   // (load)
constexpr int kMsgSurfaceLoadOrder = 4024;       // (load) start not left of the end
constexpr int kMsgSurfaceLoadNegative = 4025;    // (load)
constexpr int kMsgSurfaceLoadNoFlag = 4061;      // (load)
constexpr int kMsgLineAtSurfaceStart = 4075;     // a line load within 2 cm of a surface-load start
constexpr int kMsgWallLoadCount = 5526;
constexpr int kMsgWallLoadOutside = 5529;        // (load)
constexpr int kMsgWallLoadNoFlag = 4062;         // (load)
constexpr int kMsgWindLoadCount = 5527;
constexpr int kMsgWindLoadOutside = 5528;        // above the wall top or below the foundation top
constexpr int kMsgWindLoadOrder = 5530;          // lower edge above the upper
constexpr int kMsgVariableLoadsOff = 5547;       // variable loads there, but the variant is off

// Calculation parameters.
constexpr int kMsgStripWidth = 5531;
constexpr int kMsgFailurePlaneFactor = 5532;     // 0 or less
constexpr int kMsgFailurePlaneFactorRange = 5533;  // outside 0.75 .. 1.25
constexpr int kMsgShareNegative = 5534;
constexpr int kMsgSharesZero = 5535;
constexpr int kMsgMinimumPressureUnset = 5536;   // a layer with cohesion, minimum earth pressure not chosen
constexpr int kMsgResistanceFactorHigh = 5537;   // DIN 4085 resistance factor above 0.5 under DIN 1054:2005
constexpr int kMsgNoBearingMethod = 5538;
constexpr int kMsgOverturningNeedsBearing = 1079;
constexpr int kMsgNoEndWedges = 5539;
constexpr int kMsgSliceWidth = 5540;
constexpr int kMsgNoCentreDefinition = 5541;
constexpr int kMsgGridBeyondGround = 5542;
constexpr int kMsgGridCornerOrder = 5543;
constexpr int kMsgGridCornerBelowGround = 5544;
constexpr int kMsgGridDivisions = 5545;
constexpr int kMsgSettlementStrip = 5546;
constexpr int kMsgOlderMethod = 22;              // neither the bearing nor the slope method is a current one
constexpr int kMsgOlderBearingMethod = 23;       // the bearing method alone is not a current one
constexpr int kMsgOlderSlopeMethod = 24;         // the slope method alone is not a current one

// Physical ranges of the stored values (input_check_ranges.cpp).
constexpr int kMsgElementVoidsAboveGross = 5571;   // void volume not below the element's gross volume
constexpr int kMsgBaseFrictionRange = 5572;        // base friction angle outside 0.001 .. 60 degrees
constexpr int kMsgUnitWeightRange = 5573;          // a fill or foundation unit weight above 100 kN/m3
constexpr int kMsgFoundationRange = 5574;          // foundation width, height or offset beyond 50 m
constexpr int kMsgCoordinateRange = 5576;          // a point or load more than 10 km from the origin
constexpr int kMsgSoilWeightRange = 5577;          // "Gam", "Gamb" or "Es" positive but unusable or absurd
constexpr int kMsgSoilStrengthRange = 5578;        // "Phi", "Dela", "Del0" or "C" positive but unusable or absurd
constexpr int kMsgLoadRange = 5579;                // a load beyond 100,000 kN/m or kN/m2
constexpr int kMsgShareRange = 5580;               // an earth-pressure share above 100 %
constexpr int kMsgGridDivisionsRange = 5581;       // more than 999 grid divisions
constexpr int kMsgStripWidthRange = 5582;          // earth-pressure strips thinner than 1/1000 of the element
constexpr int kMsgFoundationInclinationRange = 5583;  // a foundation inclination steeper than 60 degrees
constexpr int kMsgPartialFactorRange = 5584;          // a partial safety factor outside 0.01 .. 1000
constexpr int kMsgStripWiderThanElement = 5585;       // an earth-pressure strip wider than the element's height
constexpr int kMsgSectionElevationRange = 5586;       // an inclination section more than 10 km from the origin
constexpr int kMsgCentreSpacingRange = 5587;          // the slip-circle centre spacing outside 0 .. 1000 m
constexpr int kMsgFailurePlaneFactorLarge = 5588;     // the failure-plane factor above 10
constexpr int kMsgSliceWidthLarge = 5589;             // the slope's vertical slices wider than 1000 m
constexpr int kMsgSettlementStripLarge = 5590;        // the settlement's horizontal strips wider than 1000 m
constexpr int kMsgResistanceFactorRange = 5591;       // the factor on the earth resistance in front outside 0 .. 10
constexpr int kMsgPassiveReductionRange = 5592;       // the reduction of the passive resistance in sliding outside 0 .. 1
