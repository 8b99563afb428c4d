// Reading the slip-circle scratch file back for the report and its figures.
// The file is written by the slope phases of the run (layout in
// slope/scratch_file.h): per situation (1 the whole wall, 2 the joint on the
// foundation, walls of type 1 and 2 only) list A without the variable loads
// when the run had that variant, list B, then the slice table.
//
// Every read checks the file's end and the records' framing: a short or
// damaged file sets SlipCircleReadBack.damaged, records message 7140 (a
// warning, the report goes on) and makes the routine answer false. Nothing
// is read when CalcOptions.slopeCheckOn is not 1 (the run wrote no file).
#pragma once

#include "slope/scratch_file.h"

// Message of a scratch file that ends early or holds a damaged record.
constexpr int kSlipCircleReadBackMessage = 7140;

// Positions of reloadSlipCircleData.
constexpr int kBeforeListBOfWall = 0;       // before list B of situation 1
constexpr int kBeforeSlicesOfWall = 1;      // before the slice table of situation 1
constexpr int kBeforeListBOfJoint = 2;      // before list B of situation 2
constexpr int kBeforeSlicesOfJoint = 3;     // before the slice table of situation 2

// True when the run wrote list A for each situation: a load is flagged
// variable and CalcOptions.variableLoadsOn is 1.
bool slipCircleListAPresent();

// Rewinds the file and reads forward to `mode` (0 to 3), leaving the records
// passed over in SlipCircleReadBack (list A's and list B's least-safe
// circles with their slip-body ends, the slice table). False when the check
// is off, the file is not open or a read failed (message 7140).
bool reloadSlipCircleData(const int& mode);

// A reader of list B of the situation (1 or 2) that has just read its end
// record keeps the place, so that a later reloadSlipCircleData passes over
// the list from there instead of reading its circles again.
void noteListBEnd(int situation);

// Reads the rest of a list after its end record: the least-safe circle and
// its slip-body ends (message 7140 on failure).
bool readSlipCircleListEnd(SlipCircleFileRecord& minimum, SlipBodyEndBlock& ends);

// The slice table at the current position into SlipCircleReadBack.slices.
bool readSlipCircleSlices();

// Marks the read-back as failed: SlipCircleReadBack.damaged and message 7140.
void noteSlipCircleFileDamaged();
