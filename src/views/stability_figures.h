// The slip-circle and failure-body figures of the report and the summary's
// figure of all diagrams of the whole wall. Like the other report figures
// (views/report_figures.h) each draws one whole figure into the current
// picture and is called twice per picture.
#pragma once

// Kinds of drawStabilityFigure.
constexpr int kStabilitySlipCircle = 1;   // the least-safe slip circle of the situation
constexpr int kStabilityFailureBody = 2;  // the summary's figure: the circle and, for situation 1, the
                                          // bearing failure body

// The least-safe slip circle of situation p (1 the whole wall, 2 the joint on
// the foundation) read back from the slip-circle scratch file
// (reloadSlipCircleData), with its slip body's end wedges, centre and the
// label "radius / safety" (the safety F for a slope method with
// globalSafety, the utilisation 1/F for the others). A body end outside the circle's horizontal extent or
// beyond the ground line draws no arc; a short or damaged scratch file draws
// no circle (message 7140). Sets JointWorkArrays.figureCircle* and the label
// cell SlipCircleWork.labelColumn/labelRow.
void drawStabilityFigure(const int& p, const int& kind);

// The bearing failure body of the governing case (and a second body more
// critical by more than 0.005) below the label row `row`, with its legend.
// Draws nothing unless the bearing check is on and its governing case was
// stored in this run. CalcOptions.switch5, the ground line and the
// foundation load are the task's again afterwards.
void drawFailureBodyFigure(int& row);

// All diagrams of the whole wall in one picture, without axes: the pressure
// polygon of result set 1 (ticks at both ends upwards), the pressure blocks
// of set 2 with the line of thrust, the front face (drawing colour 5) with
// the earth resistance of set 2 on the blocks' scale, its slip surface and
// its resultant, the water pressure (set 2 where the second groundwater line
// lies higher, else set 1), the hatched base pressure and the resultant in
// the base of set 2, each with its scale bar. The bearing-input cells of
// FoundationLoad receive that resultant, the WallForceSums H and V cells the
// resistance resultant; the polygon work arrays are as they were. A diagram
// without a nonzero value is left out.
void drawAppendixFigure();
