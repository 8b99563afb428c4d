// The report sections of the bearing-capacity check of the foundation: the
// bearing input of the input listing, the load on the base and the method
// with its factors, the averaged soil, resistance and utilisation or safety
// of the governing case with the picture of its failure body, and the
// sliding and overturning checks in the base. They read the case records
// that the bearing check left (bearing/bearing_cases.h; record 1 is the
// governing case, record 2 a second, more critical failure body, record 3
// the combination without the variable loads) and write through the report
// writer's primitives (report_writer.h), line by line in
// InstallFolders.reportLine. No section changes a task record.
//
// Value-kind letters ('k', 'd' or blank) are the letters the results report
// armed with setValueKindSuffix; a section makes its letter pending before
// its heading. Failed checks are marked with markFailedCheckLine (message
// 21 for the report's message list).
//
// Names used elsewhere for the same stored words:
//   the bearing output switch of CalcOptions  = CalcOptions.switch5, the
//       option word after the surface-load switch (while the bearing check
//       runs it holds 1, afterwards the user's word again; the input
//       section titles a nationalPartialCode with kTextPartialConceptBase
//       plus it);
//   the base sliding sign                      = record[1].S1, the design
//       sliding resistance (below 0: the sliding lines give way to
//       kTextSlidingResistanceNegative);
//   the third base sliding value (basePlaneChecks) = record[1].M2, the sliding
//       utilisation in the horizontal plane through the lower base edge;
//   the base overturning value (basePlaneChecks) = record[1].M4, overturning
//       over stabilising moment about the base edge;
//   the two base reference values of basePlaneChecks = FoundationBase.leftY
//       and rightY; the record's comparison value = record[1].finalCharY.
#pragma once

// Bearing input lines of the calculation parameters (after their subsection
// heading): the method's title, the base friction angle (baseFrictionEntry),
// the sentence naming the method, the design situation and, with
// factorsFlag 1, the user partial factors of the method (PartialFactors in
// stored order) and a closing empty paragraph. Reads CalcOptions (method,
// design situation, switch5), WallModel.baseFrictionAngle, PartialFactors.
void writeBearingInputReport(const int& factorsFlag);

// The load on the foundation base of the governing case: the subsection
// kTextBaseLoadHeading (when printFlag is 1, with `letter` pending), the
// passive resistance before the base, the base resultant (its point from
// the characteristic values, its design components, and under the EC 7 code
// of the Austrian annex (BearingCode kEc7Austria) also the characteristic
// ones) and the surcharge q0 beside the base. caseIndex is set to the
// governing record (1), also when the bearing check is switched off and
// nothing is written. Message 7112 (recorded for the report) when a
// negative eccentricity exceeds a quarter of the distance from the base's
// left end to the exit of the failure body.
void writeBearingResultReport(const int& printFlag, const char& letter, int& caseIndex);

// The bearing method of record caseIndex: heading and column heads by
// method, the interpolation corners of the factor tables (the factor forms
// read from tables, kOnB4432Table and kPreglTables) or the angles and
// factors (the closed forms), the interpolated factors of the tables;
// printFlag 1 writes all this. Whatever printFlag, the
// note on averaged soil values when the record averaged over several layers.
// Angles in degrees (GeometryConstants.pi).
void writeBearingMethodReport(const int& printFlag, const int& caseIndex, const char& letter);

// The result text of record caseIndex: averaged soil (letterA pending),
// the forces on an inclined base, the bearing resistance with the
// utilisation (partialFactors) or the safety (globalSafety), the second failure
// body of record 2, and the case without the variable loads from record 3.
// failedFlag is 0 on entry and 1 after any failed line. Leaves the
// characteristic and design resistance it printed last in
// BearingCheck.resistance / designResistance.
void writeBearingResultText(const int& caseIndex, const char& letterA, const char& letterB, int& failedFlag);

// The result text (resultTextFlag 1) and the failure-body picture
// (pictureFlag 1) under kTextFailureBodyHeading with pictureLetter pending: the
// small copy into the viewer in colour, the large copy into the report file
// in colourOption, as a full page when fullPageFlag is 1, lying across the
// page when landscapeFlag is also 1. While the pictures draw,
// UiState.printLayout is 1; afterwards smallPicture, fullPage and landscape
// are 0, the colour output 1 and printLayout what it was.
void writeBearingPicturePages(const int& resultTextFlag, const int& caseIndex, const char& letterA,
                              const char& letterB, const int& pictureFlag, const int& colourOption,
                              const int& fullPageFlag, const int& landscapeFlag, const char& pictureLetter,
                              int& failedFlag);

// The sliding check in the base (kTextSlidingSection, when slidingSwitch is
// 1) and the position of the resultant with overturning
// (kTextOverturningSection, when overturningSwitch is 1), each with its letter pending. caseIndex is 1 on
// return. failedFlag becomes 1 when a sliding line fails (it is not
// cleared here); overturning lines never set it. A sliding safety of 100 or
// more (no horizontal load) prints as ">100.00".
void writeSlidingOverturningReport(const int& slidingSwitch, const int& overturningSwitch, int& caseIndex,
                                   const char& slidingLetter, const char& overturningLetter, int& failedFlag);

// The picture of the failure body of case record k into the open report
// picture: frame, soil layers, groundwater, wall with the design resultant,
// loads, the failure body with its surcharge band and its result line, and
// a more critical second body from record 2 in colour 8. Leaves the
// failure body of the last body drawn in BearingWork; the ground line, its
// segment tables and every option word are as they were.
void drawBearingReportPicture(const int& k);

// Frame of the report sketch (kind 7): five base widths in front of the
// base and two below it, fitted to the page; the title
// kTextFailureBodyTitle, soil layers in the frame colour, axes and the scale
// label (kTextScalePrefix with UiState.printScale when printLayout is 1 and
// a scale is set, else kTextDrawingCaption). The world window
// stays set. The spare colour is not used.
void computeReportSketchExtents(const int& kind, const int& frameColour, const int& axisColour,
                                const int& spareColour);
