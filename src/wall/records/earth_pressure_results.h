// Results of the earth pressure on the wall back per result set: the table of
// wall-back steps with their forces and the joint resultant at the foot of
// each step, the wedge reach and the failure-line envelope for the figures.
// The wall frame moves the points and levels (the step table's rows in use,
// the wedge points, the envelope; wall/wall_frame.cpp lists them): a new
// coordinate field goes there too.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

constexpr int kStepCapacity = 999;
constexpr int kEnvelopeOutCapacity = 150;

struct EarthPressureSetRecord {
  int stepCount;
  // Per step: step point (m), increments (m), force (kN/m) and its angle
  // above the horizontal (radians), positive towards the wall front.
  Arr<float, 1, kStepCapacity> stepX;
  Arr<float, 1, kStepCapacity> stepY;
  Arr<float, 1, kStepCapacity> stepDx;
  Arr<float, 1, kStepCapacity> stepDy;
  Arr<float, 1, kStepCapacity> stepForce;
  Arr<float, 1, kStepCapacity> stepForceAngle;
  // The resultant in the joint at the foot of the step: H, V (kN/m), moment
  // about the joint middle (kNm/m), its crossing with the joint, the joint
  // level, middle and width (m).
  Arr<float, 1, kStepCapacity> jointH;
  Arr<float, 1, kStepCapacity> jointV;
  Arr<float, 1, kStepCapacity> jointMoment;
  Arr<float, 1, kStepCapacity> jointResultantX;
  Arr<float, 1, kStepCapacity> jointLevel;
  Arr<float, 1, kStepCapacity> jointMidX;
  Arr<float, 1, kStepCapacity> jointWidth;
  // Situations 1 and 2: the top of the wall back and the farthest point of
  // the wedges, and the envelope of the failure lines (or the at-rest spread
  // line when the at-rest share outweighs the active one).
  float wedgeTopX;
  float wedgeTopY;
  float wedgeFarX;
  float wedgeFarY;
  int envelopeOutCount;
  Arr<float, 1, kEnvelopeOutCapacity> envelopeOutX;
  Arr<float, 1, kEnvelopeOutCapacity> envelopeOutY;
  // Dry-stacked wall: earth pressure taken off by the overhang (kN/m).
  float overhangReduction;
};

struct EarthPressureResultsRecord {
  Arr<EarthPressureSetRecord, 1, kResultSetCount> set;
};

extern EarthPressureResultsRecord EarthPressureResults;

// Clears the step tables and the soil-load lists of all six result sets (a
// calculation or a new task starts without the results of the last one).
void clearPressureResults();
