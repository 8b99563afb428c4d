// The search's close: a fine look about its best valleys, the last stage of
// the automatic search of slip-circle centres (slope/centre_search.h). The
// factor falls in teeth a few millimetres to centimetres apart (a slice
// more or less of the body), narrower than the walks' last step of 1 cm,
// and a walk stops on the first low tooth; a neighbouring valley a walk
// ended in but did not refine can hold a lower circle than the one refined
// (the layered example's joint circles: 1.741 where a 1 cm grid 0.13 m
// away finds 1.737; beispiel's whole wall 2.262 where a 1 mm grid about
// the same centre finds 2.260). Plain geometry; no standard prescribes it.
// Coordinates and steps in m.
#pragma once

#include "slope/centre_search_parts.h"

namespace centresearch {

// Two walk ends of one row closer than this (m) lie in one valley.
constexpr float kFineValleyApart = 0.1f;
// The valleys closed: the pass minimum and the ends within this share
// above it (3 % and a 9 x 9 grid cost the layered example's batch run 95
// million instructions, a sixth, for no better figure on either example).
constexpr float kFineValleyShare = 0.005f;
// The close's walk: its first step (half the walks' last step) and its
// last (m).
constexpr float kFineFirstStep = 0.005f;
constexpr float kFineLastStep = 0.001f;
// The grid about the end of each valley's walk: 2 kFineGridHalf + 1
// centres a side, kFineGridStep apart.
constexpr int kFineGridHalf = 2;
constexpr float kFineGridStep = 0.002f;

// Closes the pass: about the pass minimum (SlipCircleWork.etaMin, its
// centre, its row found in the memo) and about each end in s.ends within
// kFineValleyShare of it, a walk from kFineFirstStep down to kFineLastStep
// and a grid of kFineGridStep about its end, and a walk from that grid's
// lowest centre when it is lower. Then the same about the earlier pass's
// least circle over the field (SlipCircleWork.searchOtherCase..., the pass
// without the variable loads for the pass with them) when it lies outside
// the minimum's valley: each case's walks can miss the valley the other's
// found (a generated wall: U 1.277 in the case with the variable loads
// where the other case's centre gives 1.295 in it). Last it keeps the pass
// minimum's centre there for the next pass. The earlier pass is not closed
// again about the later one's centre: its list, minimum record and kept
// result are written when it ends. Evaluates through evaluateAt (counted
// under s.part); the pass minimum is the least of all. False on the error
// state.
bool finishFine(Search& s);

}  // namespace centresearch
