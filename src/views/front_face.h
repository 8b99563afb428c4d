// The front face in front of the foundation, as the report's earth-pressure
// figure and the earth-resistance table of the results report trace it.
#pragma once

#include "model/records/records.h"

constexpr int kTracedFaceCapacity = kOutlineCapacity + 2;

// Points of a front face, 1..count, from the foot up to the ground.
struct FrontFace {
  int count = 0;
  float x[kTracedFaceCapacity + 1] = {};
  float y[kTracedFaceCapacity + 1] = {};
};

// Traces the face of situation p (1 or 2) on the task outline: from the
// foundation's front foot (for p = 2 the foot of element row 1) up the outline
// points that rise, lie below the ground and not right of the last one, closed
// at the ground height (m). Reads WallModel, GroundPoints and the ground line;
// writes only `face` (count 0 when the foot is no outline point).
void buildFrontFace(int p, FrontFace& face);

// x (m) on the face at height y, in the first face segment whose heights
// enclose y; the top point's x when none does.
float frontFaceXAt(const FrontFace& face, float y);
