// Results of the resultants of a wall-check pass: per result set the
// wall-back earth-pressure resultant, whether the foundation-joint resultant
// meets the base, and the front earth resistance as it was kept; the
// foundation-joint resultant of the last pass, whose forces the next pass of
// the wall check reads; the base polyline of the last foundation-joint
// evaluation; and the check switches that a resultant
// beyond the base turned off for the run. The wall frame moves the points
// and levels of ResultantResults (wall/wall_frame.cpp lists them).
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"
#include "wall/records/resistance_face.h"

struct ResultantSetRecord {
  // The wall-back earth pressure: point of application (m), components (kN/m).
  float backResultantX;
  float backResultantY;
  float backResultantH;
  float backResultantV;
  int baseResultantInside;      // 1 the foundation-joint resultant meets the base, 0 it lies beyond
  float resistanceFactorUsed;   // the run's earth-resistance factor in force at the time the resistance was worked out
  Arr<float, 1, kResistanceStrips> resistanceDiagramLevel;
  Arr<float, 1, kResistanceStrips> resistanceDiagramH;
  Arr<float, 1, kResistanceStrips> resistanceDiagramV;
};

struct ResultantResultsRecord {
  Arr<ResultantSetRecord, 1, kResultSetCount> set;
};

// The foundation-joint resultant of the last pass: its point on the base (m)
// and its components (kN/m). Only the wall check reads it (H and V, in the
// step-soil pass); its point stays in the wall frame's coordinates, and no
// one reads it (the bearing check takes the resultant from RunResults).
struct LoadResultantRecord {
  float loadResultantX;
  float loadResultantY;
  float loadResultantH;
  float loadResultantV;
};

// The run outline from the first to the last foundation point (m, in the
// wall's frame), the base the foundation-joint resultant is put on.
struct BaseLineWorkRecord {
  int count;
  Arr<float, 1, kOutlineCopyCapacity> x;
  Arr<float, 1, kOutlineCopyCapacity> y;
};

// The user's check switches of CalcOptions while a resultant beyond the base
// holds them off for the rest of a calculation.
struct SwitchedOffChecksRecord {
  int saved;  // 1 while the values below wait to be put back
  int turnedOff;  // 1 from message 3522, 4058, 4057 or 1046 until the next wall check sequence begins
  int message;    // the message that turned them off: 3522 (wall check), 4058, 4057 or 1046 (bearing check)
  int bearingCheckOn;
  int slidingCheckOn;
  int overturningCheckOn;
  int settlementCheckOn;
  // 1 when the bearing-capacity check alone could not be computed (no
  // failure body could be built, so no resistance exists), from the bearing
  // check until the next wall check sequence begins; the warning that said
  // why the body could not be built (0 when none did).
  int bearingLeftOut;
  int bearingLeftOutMessage;
  // 1 while message 3522 holds the other checks of the base off and base
  // sliding, switched on by the task, is computed all the same: sliding
  // needs neither the resultant inside the base nor a failure body, only
  // the base's forces. 0 once any other message turns the checks off.
  int slidingKept;
};

extern ResultantResultsRecord ResultantResults;
extern LoadResultantRecord LoadResultant;
extern BaseLineWorkRecord BaseLineWork;
extern SwitchedOffChecksRecord SwitchedOffChecks;
