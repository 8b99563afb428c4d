// Records of the text database that the report writes, named after what
// they say, grouped by the part of the report that writes them. The words
// themselves stand in data/texts/hsktexte.txt. A record written as a table
// head or label must fit the columns its writer places values at; a
// "Base" record is never written itself: the writer adds a choice to it
// (the choice's range is stated with it).
#pragma once

// Chapters, general sections and captions shared by several sections.
constexpr int kTextInputChapter = 2;            // "Eingabedaten"
constexpr int kTextErrorsChapter = 4;           // the recorded errors
constexpr int kTextWarningsChapter = 5;         // the recorded warnings
constexpr int kTextGeneralSection = 6;          // the 25 general-text lines
constexpr int kTextDrawingCaption = 7;          // a figure without a print scale
constexpr int kTextScalePrefix = 8;             // "M 1:", the scale follows
constexpr int kTextInputSummaryChapter = 34;    // the graphics pages
constexpr int kTextResultsSummaryChapter = 35;
constexpr int kTextSystemWithLayersSection = 36;  // on the graphics pages
constexpr int kTextGeneralTextSection = 37;       // on the graphics pages
constexpr int kTextWithoutVariableLoads = 1608;   // caption of a repetition without them
constexpr int kTextFirstStandardNote = 20;      // four lines on characteristic and design values
constexpr int kTextLastStandardNote = 23;

// Input listing: wall, elements and foundation.
constexpr int kTextWallSection = 2002;
constexpr int kTextWallTypeBase = 2003;         // + wall type 1..3
constexpr int kTextWallHeight = 2010;
constexpr int kTextElementSystem = 2012;
constexpr int kTextElementsPerMetre = 2013;
constexpr int kTextElementWidth = 2014;
constexpr int kTextElementHeight = 2015;
constexpr int kTextElementWeight = 2016;
constexpr int kTextElementVoids = 2017;
constexpr int kTextFillUnitWeight = 2018;
constexpr int kTextFillBuoyantWeight = 2019;
constexpr int kTextWallReferencePoint = 2020;
constexpr int kTextElementOffset = 2021;
constexpr int kTextFoundationWidth = 2022;
constexpr int kTextFoundationHeight = 2023;
constexpr int kTextFoundationUnitWeight = 2024;
constexpr int kTextFoundationFrictionAngle = 2025;
constexpr int kTextRowFrictionHeading = 2026;
constexpr int kTextInnerFriction = 2027;
constexpr int kTextOuterFriction = 2028;
constexpr int kTextFoundationTopInclination = 2029;
constexpr int kTextWallFigureSubsection = 2030;
constexpr int kTextWallBuildUp = 2035;
constexpr int kTextElementRows = 2059;
constexpr int kTextElementRowsHead = 2060;      // column heads of the element-row table
constexpr int kTextElementRowCount = 2062;
constexpr int kTextInclinationBase = 2065;      // + inclined face 0..2: base, back or front
constexpr int kTextWallSummarySection = 2068;   // on the graphics pages
constexpr int kTextInclinationSections = 2077;
constexpr int kTextInclinationSectionsHead = 2078;  // column heads of the section table
constexpr int kTextFoundationData = 1190;

// Input listing: soil layers, groundwater and loads.
constexpr int kTextPointColumnsHead = 13;       // column heads of the groundwater table
constexpr int kTextLoadKindBase = 13;           // + 1 variable, + 2 permanent
constexpr int kTextSystemSketchSection = 16;
constexpr int kTextLayersSection = 24;
constexpr int kTextBoundaryPointsHeading = 25;
constexpr int kTextSoilParametersHeading = 26;
constexpr int kTextGroundwaterHeading = 27;
constexpr int kTextLoadsSection = 28;
constexpr int kTextSoilParametersHead = 1521;   // column heads of the soil table
constexpr int kTextLineLoads = 1525;
constexpr int kTextLineLoadsHead = 1526;
constexpr int kTextSurfaceLoads = 1528;
constexpr int kTextWallLoadsSection = 1531;
constexpr int kTextWallForces = 1532;
constexpr int kTextWallForcesHead = 1533;
constexpr int kTextSurfaceLoadsHead = 1706;
constexpr int kTextTrapezoidLoads = 2032;
constexpr int kTextTrapezoidLoadsHead = 2033;

// Input listing: calculation parameters.
constexpr int kTextParametersSection = 1544;
constexpr int kTextParametersSummarySection = 3190;  // on the graphics pages
constexpr int kTextEarthPressureHeading = 1545;
constexpr int kTextStripWidth = 1546;
constexpr int kTextFailurePlaneFactor = 1547;
constexpr int kTextActiveShare = 1548;
constexpr int kTextAtRestShare = 1549;
constexpr int kTextMinimumPressureOn = 1550;
constexpr int kTextMinimumPressureOff = 1551;
constexpr int kTextEarthResistanceBase = 1552;  // + earth resistance 0..3: the heading and its choice
constexpr int kTextEarthResistanceFactor = 1560;
constexpr int kTextEarthResistanceReduction = 1569;
constexpr int kTextBearingAndSlidingHeading = 1576;
constexpr int kTextVariableLoadsHeading = 1578;
constexpr int kTextVariableLoadsChoice = 1579;
constexpr int kTextYes = 1580;
constexpr int kTextNo = 1581;
constexpr int kTextWithAndWithoutVariable = 1582;  // under "ja": every check with and without them
constexpr int kTextVariableLeftOut = 1583;         // under "nein": the checks that leave them out
constexpr int kTextEarthPressureStandardBase = 1673;  // + standard 1..2
constexpr int kTextEarthPressureAfter = 2063;
constexpr int kTextEarthPressureStandardShortBase = 6521;  // + standard 1..2
constexpr int kTextSlopeHeading = 4001;
constexpr int kTextSlopeDin4084 = 3205;
constexpr int kTextSlopeAfter = 3215;
constexpr int kTextSlopeEc7 = 3680;
constexpr int kTextSlopeEc7Partial = 3681;
constexpr int kTextEndWedgesBase = 4005;        // + end wedges 0..4: heading and choice
constexpr int kTextCentresBase = 4016;          // + centre definition 0..2: heading and choice
constexpr int kTextCentreGrid = 4020;
constexpr int kTextGridLowerLeft = 4021;
constexpr int kTextGridUpperRight = 4022;
constexpr int kTextGridDivisionsX = 4023;
constexpr int kTextGridDivisionsY = 4024;
constexpr int kTextCentreSpacing = 4025;
constexpr int kTextConsequenceClassBase = 4027;  // + consequence class 1..3
constexpr int kTextSlopeMethodBase = 4032;       // heading of the slope method; its name: the method row's
constexpr int kTextSettlementHeading = 5001;
constexpr int kTextSlopePermanentActions = 3219;   // the slope's partial factors
constexpr int kTextSlopeVariableActions = 3220;
constexpr int kTextSlopeFrictionResistance = 3221;
constexpr int kTextSlopeCohesionResistance = 3222;
constexpr int kTextSlopeInternalForceResistance = 3223;
constexpr int kTextSlopeAnchorResistance = 3224;

// Input listing and results: the bearing method and its partial factors.
constexpr int kTextPartialConceptBase = 1005;   // + bearing output word 0..2
constexpr int kTextBearingSentenceStart = 1008;  // the sentence's head; the method's basis: the method row's
constexpr int kTextBearingSentencePlane = 1020;  // the sentence's end: the plane case
constexpr int kTextBasisOenorm4435Partial = 1012;  // the basis of the sentence: ON B 4435-2 with partial factors
constexpr int kTextBasisEc7Din1054 = 1022;         // the basis of the sentence: EC 7 with DIN 1054
constexpr int kTextPartialFactorsAre = 1021;
constexpr int kTextPartialFactors = 1026;
constexpr int kTextActionResistanceFactors = 1027;
constexpr int kTextPermanentActions = 1028;
constexpr int kTextVariableActions = 1029;
constexpr int kTextResistanceFactor = 1030;
constexpr int kTextFrictionFactor = 1031;
constexpr int kTextCohesionFactor = 1032;
constexpr int kTextUnitWeightFactor = 1033;
constexpr int kTextSlidingFactor = 1171;
constexpr int kTextWaterFactor = 8046;
constexpr int kTextEc7Austria = 1177;
constexpr int kTextEc7Germany = 1178;
constexpr int kTextNationalSituationBase = 1178;  // + design situation 1..3 ("NV 2, BS 1" ..)
constexpr int kTextEc7AustriaNational = 1196;
constexpr int kTextGeoSituationBase = 1221;     // + design situation 1..3 ("GEO-2, BS-P" ..)
constexpr int kTextBaseFrictionAngle = 1516;
constexpr int kTextDin1054Check = 3200;
constexpr int kTextLoadCaseBase = 3201;         // the label, + load case 1..3 its name
constexpr int kTextEc7Factors = 3206;
constexpr int kTextEc7Din1054Factors = 3207;

// Results: the bearing capacity of the foundation.
constexpr int kTextBearingSection = 1093;
constexpr int kTextEarthResistanceInFront = 1070;
constexpr int kTextEarthResistancePoint = 1071;
constexpr int kTextEarthResistanceForces = 1072;
constexpr int kTextResultantWithResistance = 1077;
constexpr int kTextBaseResultantTitle = 1080;
constexpr int kTextBaseResultantForces = 1082;
constexpr int kTextBaseLoadHeading = 1638;
constexpr int kTextSurchargeBesideBase = 1284;
constexpr int kTextAustrianFactorsFirst = 1150;  // two lines naming the factors' source
constexpr int kTextAustrianFactorsSecond = 1151;
constexpr int kTextFactorsOenorm4432 = 1200;    // headings of the method's factors
constexpr int kTextFactorsDin4017 = 1201;
constexpr int kTextFactorsPregl = 1202;
constexpr int kTextFactorsOenorm4435 = 1203;
constexpr int kTextFactorsDin4017Of2006 = 1204;
constexpr int kTextFactorsOenorm1997 = 1205;
constexpr int kTextFactorColumnsOenorm = 1152;  // column heads of the factor rows, by method
constexpr int kTextFactorColumnsDin4017 = 1153;
constexpr int kTextFactorColumnsDin1054 = 1154;
constexpr int kTextFactorColumnsDin4017Of2006 = 1155;
constexpr int kTextTangentialForce = 1091;
constexpr int kTextNormalForce = 1092;
constexpr int kTextShapeFactors = 1160;
constexpr int kTextLoadInclinationFactors = 1161;
constexpr int kTextGroundInclinationFactors = 1162;
constexpr int kTextBaseInclinationFactors = 1163;
constexpr int kTextInterpolatedFactors = 1164;
constexpr int kTextAveragedSoilFirst = 1165;    // two lines: the soil was averaged
constexpr int kTextAveragedSoilSecond = 1166;
constexpr int kTextAveragedUnitWeight = 1084;
constexpr int kTextAveragedCohesion = 1085;
constexpr int kTextAveragedPhi = 1086;
constexpr int kTextDesignCohesion = 1087;       // designValuesBraced: design values in braces
constexpr int kTextDesignPhi = 1088;
constexpr int kTextInclinedBase = 1090;
constexpr int kTextBearingPressure = 1094;
constexpr int kTextDesignBearingPressure = 1095;
constexpr int kTextCharacteristicResistance = 1096;
constexpr int kTextBearingResistance = 1097;
constexpr int kTextBearingUtilisation = 1107;
constexpr int kTextFailureBodyLength = 1108;
constexpr int kTextFailureBodyDepth = 1109;
constexpr int kTextBearingSafety = 1110;
constexpr int kTextBearingAction = 1192;
constexpr int kTextSecondBodySafety = 1216;
constexpr int kTextSecondBodyUtilisation = 1217;
constexpr int kTextSoilHeading = 1210;
constexpr int kTextInclinedBaseHeading = 1211;
constexpr int kTextResistanceHeading = 1212;
constexpr int kTextFailureBodyHeading = 1191;
constexpr int kTextFailureBodyTitle = 1168;     // title of the failure-body picture
constexpr int kTextFailureBodySummary = 1685;

// Results: sliding and overturning in the base and in the joints.
constexpr int kTextSlidingSection = 1117;
constexpr int kTextSlidingSafety = 1118;
constexpr int kTextSlidingResistance = 1121;
constexpr int kTextSlidingEarthResistance = 1122;
constexpr int kTextSlidingEarthCharacteristic = 1194;  // the characteristic resistance in front, kN/m
constexpr int kTextSlidingEarthFactor = 1195;          // the partial factor it is divided by
constexpr int kTextSlidingDrivingForce = 1123;
constexpr int kTextSlidingUtilisationPlain = 1124;
constexpr int kTextSlidingLowerEdgePlane = 1125;
constexpr int kTextSlidingSafetyFirst = 1185;   // 1185 + i: the first or the second
constexpr int kTextSlidingSafetySecond = 1186;
constexpr int kTextSlidingUtilisation = 1187;
constexpr int kTextSlidingUtilisationTwoThirds = 1188;
constexpr int kTextSlidingResistanceNegative = 1193;
constexpr int kTextNoSlidingLoad = 1220;
constexpr int kTextTangentialNotPositive = 1221;
constexpr int kTextJointSlidingUtilisation = 2058;
constexpr int kTextOverturningSection = 1126;
constexpr int kTextGoverningVariableBase = 1126;   // + combination 1..2, with variable loads
constexpr int kTextGoverningPermanentBase = 1129;  // + combination 1..2, without them
constexpr int kTextEccentricity = 1133;         // "e (m)"; + class 1..3, + 3 on the earth side
constexpr int kTextNinePermanentClass = 1260;   // + class 1..3, ownEccentricityLines
constexpr int kTextEccentricityAllLoads = 1267;
constexpr int kTextEccentricityPermanent = 1268;
constexpr int kTextSituationThreeOverused = 1291;
constexpr int kTextUtilisation = 1169;
constexpr int kTextOverturningSafety = 1215;
constexpr int kTextOverturningUtilisation = 2064;
constexpr int kTextOverturningMoment = 1225;
constexpr int kTextStabilisingMoment = 1226;
constexpr int kTextResultantInsideEdge = 1227;
constexpr int kTextMomentCheckFirst = 1228;     // two lines: the moment check does not apply
constexpr int kTextMomentCheckSecond = 1229;
constexpr int kTextJointOverturningFirst = 2055;
constexpr int kTextJointOverturningSecond = 2056;
constexpr int kTextNoOverturningMoment = 2057;
// A check of the base that the resultant beyond the base left out, under the
// check's heading: message 3522 of the wall check, or one of the bearing
// check (the resultant with the earth resistance behind the end of the base,
// 4058; before its start, 4057; not through the base at all, 1046; the
// ground in front below the base's front corner, 4069).
constexpr int kTextBaseCheckNotComputed = 2181;
constexpr int kTextBaseCheckNotComputedBehind = 2192;
constexpr int kTextBaseCheckNotComputedBefore = 2195;
constexpr int kTextBaseCheckNotComputedMissed = 2196;
constexpr int kTextBaseCheckNotComputedGroundBelow = 2197;
// The bearing check alone, left out for want of a failure body: the first
// text followed by the number of the warning that said why and ")."; the
// second when no warning did.
constexpr int kTextBearingNotComputed = 2193;
constexpr int kTextBearingNotComputedPlain = 2194;
// A joint whose force points to the earth side, which the joint checks do
// not examine: two lines in place of its sliding and overturning, the first
// naming the horizontal force (H < 0) or the force along the inclined joint
// (T < 0).
constexpr int kTextJointNotExamined = 2189;
constexpr int kTextJointNotExaminedSecond = 2190;
constexpr int kTextJointAlongNotExamined = 2191;

// Results: the wall, its earth and water pressure and its resultants.
constexpr int kTextWallChapter = 2036;
constexpr int kTextFoundationJointChapter = 2037;
constexpr int kTextRowJointChapter = 2038;
constexpr int kTextOwnWeightSection = 2039;
constexpr int kTextAreaWeightHeading = 2040;
constexpr int kTextSoilOnWallHeading = 2041;
constexpr int kTextWallArea = 1594;
constexpr int kTextWallWeight = 1595;
constexpr int kTextWallWeightDry = 2076;        // with groundwater: the weight without buoyancy
constexpr int kTextSoilOnWallArea = 1597;
constexpr int kTextSoilOnWallWeight = 1598;
constexpr int kTextEarthPressureSection = 1600;
constexpr int kTextPressurePerStrip = 1601;
constexpr int kTextPressurePerStripHead = 1602;    // three lines
constexpr int kTextPressurePerStripLegend = 2186;  // three lines: the inclined pressure, the kern class
constexpr int kPressurePerStripLegendLines = 3;
constexpr int kTextNoThrustLine = 2198;          // "keine": the joint carries no vertical force
constexpr int kTextNoThrustLineLegend = 2199;    // the legend line that says so
constexpr int kTextPressureDistribution = 2046;
constexpr int kTextPressureResultant = 1605;
constexpr int kTextResultantPoint = 1606;
constexpr int kTextResultantForces = 1607;
constexpr int kTextResistanceResultant = 1609;
constexpr int kTextNoResistanceFirst = 1610;    // two lines: no earth resistance in front
constexpr int kTextNoResistanceSecond = 1611;
constexpr int kTextWedgeEnds = 1613;
constexpr int kTextWedgeAtWallTop = 1614;
constexpr int kTextWedgeEnd = 1615;
constexpr int kTextResistancePerStrip = 1711;
constexpr int kTextResistancePerStripHead = 1712;
constexpr int kTextResistanceFactorUsed = 1637;
constexpr int kTextExtraHorizontalForce = 2052;
constexpr int kTextTotalHorizontalForce = 2053;
constexpr int kTextJointWeight = 2054;
constexpr int kTextGroundLoadsOnWall = 2079;  // line and surface loads standing on the wall
constexpr int kTextPointLoadsOnWall = 2080;   // point loads on the wall, H and V
constexpr int kTextOverhangHorizontal = 2081;  // horizontal part of the weight of overhanging elements
constexpr int kTextWindOnWall = 2082;          // wind on a noise barrier, H
constexpr int kTextWaterPressureSection = 2042;
constexpr int kTextWaterForces = 2043;
constexpr int kTextWaterForcesHead = 1620;
constexpr int kTextWaterPressure = 2047;
constexpr int kTextBaseResultantSection = 2044;
constexpr int kTextResultantValues = 2045;
constexpr int kTextResultantFigure = 2048;
constexpr int kTextLineOfActionFirst = 1626;    // two lines: the resultant misses the joint
constexpr int kTextLineOfActionSecond = 1627;

// Results: base pressure and settlement.
constexpr int kTextBasePressureSection = 2049;
constexpr int kTextBasePressureValues = 1586;
constexpr int kTextBasePressureFigure = 2050;
constexpr int kTextEdgePressures = 1630;
constexpr int kTextEdgePressuresHead = 1631;
constexpr int kTextEdgeBase = 1632;             // + edge 0..1
constexpr int kTextBasePressureLabel = 1634;
constexpr int kTextJointStabilitySection = 2051;
constexpr int kTextSettlementSection = 5002;
constexpr int kTextSettlementFirstEdge = 5003;
constexpr int kTextSettlementSecondEdge = 5004;
constexpr int kTextMeanSettlement = 5005;
constexpr int kTextSettlementTilt = 5006;
constexpr int kTextEdgeSettlements = 5007;
constexpr int kTextEdgeSettlementsHead = 5008;
constexpr int kTextEqualSettlements = 5009;
constexpr int kTextTiltTowardsAir = 5010;
constexpr int kTextTiltTowardsEarth = 5011;

// Results: slip circles.
constexpr int kTextSlipCirclesSection = 4002;
constexpr int kTextSlipCircleList = 4230;
constexpr int kTextSlipCircleListPartial = 4231;
constexpr int kTextCircleListHead = 4053;        // column heads with the safety
constexpr int kTextCircleListHeadPartial = 4054;  // column heads with its inverse
constexpr int kTextGoverningCircleHead = 4069;         // heads of its centre, radius and safety
constexpr int kTextGoverningCircleHeadPartial = 4070;  // the same with the utilisation
constexpr int kTextGoverningCircle = 4071;
constexpr int kTextEndForces = 4072;
constexpr int kTextEndWedges = 4075;
constexpr int kTextEndWedgesHead = 4080;
constexpr int kTextSlicesHeading = 4232;
constexpr int kTextSlicesHeadingBraced = 4233;
constexpr int kTextSlicesHead = 4078;
constexpr int kTextCircleMinimum = 4057;        // first column of the least-safe circle's line
constexpr int kTextWithoutVariableShort = 535;  // "ohne vL", the least-safe circle of list A
constexpr int kTextCircleListOrder = 4235;     // the list's order, under "alle"
constexpr int kTextCirclesEvaluated = 4236;   // label of the count of circles evaluated
constexpr int kTextCirclesLeftOut = 4237;     // label of the count not listed
constexpr int kTextCirclesLeftOutNote = 4238; // how to list every circle
constexpr int kTextBodiesSkipped = 4239;      // after the count of circles without a failure mechanism
constexpr int kTextCapNoteUtilisation = 4240; // what a utilisation at the cap of the combination says
constexpr int kTextCapNoteSafety = 4241;      // what a safety at the cap says
constexpr int kTextLeftEndForce = 4073;
constexpr int kTextRightEndForce = 4074;
constexpr int kTextLeftEndWedge = 4076;
constexpr int kTextRightEndWedge = 4077;

// The results summary.
constexpr int kTextWallSummary = 2070;
constexpr int kTextFoundationJointSummary = 2071;
constexpr int kTextRowJointSummary = 2072;
constexpr int kTextLoadCaseOverview = 1680;
constexpr int kTextJointResultantValues = 2073;
constexpr int kTextJointsStability = 2074;
constexpr int kTextBearingAndSlopeSummary = 7219;
constexpr int kTextSlopeOnlySummary = 4003;
constexpr int kTextSlipCircleListSummary = 4234;
constexpr int kTextSettlementSummary = 4619;

// Boxes of a report file that cannot be written (report_streams.cpp): the
// pieces around the file's name and the system's cause.
constexpr int kTextCannotFinishWriting = 7320;  // after the file's name, before the cause
constexpr int kTextDiskFull = 7321;
constexpr int kTextDiskTookNoData = 7322;       // a failed write without an error number
constexpr int kTextPreviousReportKept = 7323;   // the last sentence of a failed write or rename
constexpr int kTextNotAPlainFile = 7324;        // before the kind of what stands there
constexpr int kTextCannotBeOpened = 7325;
constexpr int kTextCreatedAgainAndAgain = 7326;
constexpr int kTextTheWordFile = 7327;          // before the report's name
constexpr int kTextIsTheTaskItself = 7328;      // then how it leads to the task
constexpr int kTextSymbolicLinkToTask = 7329;
constexpr int kTextHardLinkToTask = 7330;
constexpr int kTextNotOverwritten = 7331;       // after the task's name
constexpr int kTextWriteProtected = 7332;
constexpr int kTextLiftWriteProtection = 7333;
constexpr int kTextCannotBeWritten = 7334;      // before the cause
constexpr int kTextWrittenByAnotherRun = 7335;  // two records, then the name of the new version
constexpr int kTextHoldsNewVersion = 7336;
constexpr int kTextWaitAndComputeAgain = 7337;
constexpr int kTextCannotReplace = 7338;        // before the cause
constexpr int kTextNoTaskOpen = 7339;
constexpr int kTextDataFolderTakesNoFile = 7340;
// The status line after a calculation whose viewer found no room beside the
// results page and the system view.
constexpr int kTextReportInViewer = 7384;
constexpr int kTextViewerWouldCoverResults = 7385;
