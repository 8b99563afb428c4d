// The order of the report's list of slip circles: the most critical circle
// first (the least safety factor, so the largest utilisation under the
// partial-factor methods), circles of one factor in the order the search
// wrote them. A circle whose Bishop iteration did not converge holds only
// its last ratio, no safety: such circles follow every converged one (in
// the order of their ratios), as the pass's least-safe circle is a
// converged one whenever one converged.
#pragma once

#include "report/records/circle_list.h"

// A coordinate or radius (m, |v| at most kListedLimit) as the list prints it
// (two decimals, writeCircleLine's F format), in hundredths: 12.345f
// prints "12.35" (the float lies above 12.345) and gives 1235, -0.004f
// gives 0. Computed, not printed: the list compares three of them for
// every circle the search evaluated.
constexpr float kListedLimit = 1e6f;
int listedHundredths(float v);

// Whether circle a stands before circle b in the report's list.
bool moreCritical(const CircleListEntry& a, const CircleListEntry& b);

// Reads the circle records of a list at the scratch file's current position
// up to its end record and keeps the `rows` most critical circles (up to
// kCircleListCapacity) in CircleList, ordered. A circle the search
// evaluated more than once (centre and radius within ties::kSamePoint: the
// search came back to it a hair off), and circles whose centre and radius
// print alike in the list (two decimals: the reader cannot tell their rows
// apart), count once, with the more critical
// evaluation at the place of its first (CircleTable; beyond
// kCircleTableLimit circles a list's further ones go in unchecked);
// CircleList.evaluated counts the circles. The least-safe circle after the
// end record is not read. Cost: 27 table probes a record, one heap step
// for each circle that enters the kept ones. False on a short or damaged
// file (message 7140 through noteSlipCircleFileDamaged).
bool collectCircleList(int rows);

// Warning: the setting "Gleitkreisliste" holds neither "alle" nor a count of
// 1 or more; the lists show the default.
constexpr int kMsgSlipCircleRowsRefused = 7260;

// The count of circles a list shows under the setting "Gleitkreisliste"
// (ReportSettings.slipCircleRows): the default, every circle (up to
// kCircleListCapacity), or the count. A refused value gives the default and
// warning 7260 (once a run, as every message).
int slipCircleRowsWanted();
