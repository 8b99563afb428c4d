// Results of a calculation that outlive the run: the shared cells of the six
// result sets and the element-row joint points of the wall outline.
//
// Result sets: design situation p (1 BS-P, 2 BS-T, 3 BS-A) without the
// variable loads is set 2p - 1, with them set 2p (1..6). The per-set records
// live in RunResults (model/records/run_results.h). Further checks add their
// own shared cells to this record. The wall check's frame moves its
// coordinates (the joint points, the levels, the profiles and outlines of
// the figures, the resistance slip surfaces; wall/wall_frame.cpp lists them):
// a new coordinate field the wall check writes goes into that list.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/wall.h"

constexpr int kResultSetCount = 6;
// Points of an outline copy: the outline's capacity and the closing copy of point 1.
constexpr int kOutlineCopyCapacity = kOutlineCapacity + 1;
constexpr int kElementRowJointCapacity = 100;
constexpr int kFaceProfileCapacity = 200;  // face profile entries 0..200

// The result set of design situation p and load variant q (0 without, 1 with
// the variable loads).
constexpr int resultSetNumber(int situation, int variant) { return 2 * situation - 1 + (variant == 1 ? 1 : 0); }

// The load variant (0 without, 1 with the variable loads) of a run's variant
// flag (RunIndices.variantFlag: 2 without, 1 with them).
constexpr int loadVariantOfFlag(int variantFlag) { return variantFlag == 1 ? 1 : 0; }

// A slip surface of the earth resistance: the profile from the foot point of
// the face up to the ground line (m, points 1..count) and the face status it
// ended with (0 none, 1 failed, 2 valid: only a valid one is drawn).
struct ResistanceSlipSurfaceRecord {
  Arr<float, 1, kFaceProfileCapacity> x;
  Arr<float, 1, kFaceProfileCapacity> y;
  int count;
  int status;
};

struct ResultSetsRecord {
  int currentSet;  // 1..6, the set being computed

  // Element-row joint points on the earth-side face, from the top down
  // (point n is the joint between row 1 and the foundation); written by the
  // wall outline builder.
  Arr<float, 1, kElementRowJointCapacity> rowJointX;
  Arr<float, 1, kElementRowJointCapacity> rowJointY;
  int rowJointCount;
  // Design situation 2: normal force (kN/m) and level (m) per element-row
  // joint, (load variant, joint): variant 0 without, 1 with the variable
  // loads, each written by the wall check of its own variant (sets 3 and
  // 4), so that the slope pass of a variant reads the joint force of that
  // variant. A joint no segment of the variant ends at keeps 0.
  Arr2<float, 0, 1, 1, kElementRowJointCapacity> rowJointNormalForce;
  Arr2<float, 0, 1, 1, kElementRowJointCapacity> rowJointLevel;

  // The earth-resistance face, shared with the other checks.
  Arr<float, 0, kFaceProfileCapacity> profileX;
  Arr<float, 0, kFaceProfileCapacity> profileY;
  int profileCount;
  int faceStatus;
  // The face profile as the wall check last saw it, kept apart from the
  // shared one above (m).
  Arr<float, 0, kFaceProfileCapacity> wallProfileX;
  Arr<float, 0, kFaceProfileCapacity> wallProfileY;
  int wallProfileCount;
  // Per result set, the slip surface of the earth resistance in front of the
  // foundation as the wall check left it where it wrote that set's front
  // resistance (situation 2 writes set 3 only); the earth-pressure figures
  // draw it.
  Arr<ResistanceSlipSurfaceRecord, 1, kResultSetCount> resistanceSlipSurface;

  // The task outline as it stood when the last wall-check pass began (m).
  Arr<float, 1, kOutlineCopyCapacity> figureOutlineX;
  Arr<float, 1, kOutlineCopyCapacity> figureOutlineY;
  int figureOutlineCount;
  int figureOutlineFirst;
  int figureOutlineLast;

  // Self-weight of a wall of type 2, shared by all sets.
  float overhangPressure;       // along-bed weight of the overhang over its height (kN/m2)
  float overhangPressureSteep;  // the same where the failure plane is steeper than the wall
  float baseFailurePlaneAngle;  // failure-plane angle at the wall base (radians)
};

extern ResultSetsRecord ResultSets;

// Clears the results of the last calculation: every cell of ResultSets except
// the element-row joint points (they belong to the outline), and every per-set
// record of RunResults. The task defaults call it, so that a new or newly read
// task shows no results of another task; a calculation calls it at its start.
void resetResultSets();
