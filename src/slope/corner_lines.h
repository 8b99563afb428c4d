// The lines of centres through the valleys of circles that pass through a
// corner of the ground line, a stage of the automatic search of slip-circle
// centres (slope/centre_search.h). The least circles often pass through such
// a corner (the toe of a slope, the crest of a bank): their centres lie on
// the line of the centres equally far from the corner and from the point
// that sets the radius (the base corner the whole wall's circle passes
// under, the joint point of a joint's circle). Along that line the factor
// has a valley narrower than the walks' steps and slanting across their
// lattice, and in it the factor falls in teeth a few centimetres apart (a
// slice more or less of the body): a walk stops on the first low tooth
// (beispiel with the ground in front at y 9.0: 1.106 where the valley's
// least, 0.25 m along it, gives 1.090). Plain geometry; no standard
// prescribes it. Coordinates in m.
#pragma once

#include "slope/centre_search_parts.h"

namespace centresearch {

// Centres a side of the pass minimum along each line (2 n + 1 a line), and
// their spacing as a share of the minimum's radius.
constexpr int kCornerLineHalf = 25;
constexpr float kCornerLineStepShare = 0.01f;
// A corner of the ground line is taken when the minimum's circle passes
// within this share of its radius of it.
constexpr float kCornerLineBand = 0.05f;
// The lines run this far (m) on either side of the line of the circles
// through the corner itself, which meet the ground line an odd number of
// times and make no slip body: the valley's least circles pass just beside
// the corner (beispiel with the ground in front at y 9.0: 1.091 at 2 mm,
// 1.094 at 5 mm, 1.099 at 1 cm).
constexpr float kCornerLineOffset = 0.002f;

// The lines of the pass minimum (SlipCircleWork.etaMin, its centre and, in
// situation 2, its joint point): for each corner of the ground line
// (boundary 0 of SoilLayers) within kCornerLineBand of its circle, the
// 2 kCornerLineHalf + 1 centres along the line equally far from that corner
// and from the point that sets the minimum's radius, about the minimum's
// foot on it, on either side of the corner (kCornerLineOffset), evaluated
// (evaluateAt, counted under s.part); the lowest of each line offered to
// `starts` with the line's spacing as its grid's.
// Nothing without a minimum or where no outline point sets its radius.
// False on the error state (ProgramControl.programState).
bool cornerLineStarts(Search& s, Seeds& starts);

}  // namespace centresearch
