// The earth-resistance face: the foot point that a caller writes, the results
// of the last computeEarthResistance call and the polyline of the foundation's
// front face below the ground line. One record for the whole run; every call,
// whichever check makes it, overwrites it. The slip-surface profile itself and
// the face status are kept with the result sets (ResultSets.profileX,
// profileY, profileCount, faceStatus). The wall frame moves the face points,
// the point of application and the strip levels (wall/wall_frame.cpp lists
// them). No other part reads what the wall check leaves here: the bearing
// and slope checks set the foot point themselves and read the results of
// their own call (the bearing driver also writes result set 2's resistance
// into it), and the report and the figures read the result sets.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kResistanceStrips = 20;
constexpr int kFrontFaceCapacity = 20;

// Values of ResultSets.faceStatus.
constexpr int kFaceNone = 0;    // the foot point is not below the ground line, or phi above 60 degrees
constexpr int kFaceFailed = 1;  // the profile left the ground model or a message stopped it
constexpr int kFaceValid = 2;

struct ResistanceFaceRecord {
  float faceX1;  // the face's bottom point (m); the calling check sets it
  float faceY1;
  float faceX2;  // a second face point, 0 where written; no calculation reads it (the frame leaves it)
  float faceY2;
  float resistanceH;      // kN/m
  float resistanceV;      // kN/m
  float resistanceX;      // x of the point of application (always faceX1)
  float resistanceLevel;  // y of the point of application
  // Per strip of the face: horizontal and vertical ordinate (kN/m2) and level (m).
  Arr<float, 1, kResistanceStrips> diagramH;
  Arr<float, 1, kResistanceStrips> diagramV;
  Arr<float, 1, kResistanceStrips> diagramLevel;
  // The foundation's front face below the ground line (m), rebuilt by every
  // integration and read only by it (the report and the figures build their
  // own, views/front_face.h); left in the wall frame's coordinates.
  Arr<float, 1, kFrontFaceCapacity> frontFaceX;
  Arr<float, 1, kFrontFaceCapacity> frontFaceY;
  int frontFaceCount;
};

extern ResistanceFaceRecord ResistanceFace;
