/*
 * Traces a front face as a rising polyline on the task outline and reads x off it at a given
 * height: buildFrontFace fills a FrontFace whose points 1..count frontFaceXAt then interpolates.
 */
#include "views/front_face.h"

#include <algorithm>

#include "model/geometry/ground_model.h"

namespace {

// Ground height at x, or `fallback` where the ground line does not reach.
float groundHeightOr(float x, float fallback) {
  float y = 0.0f;
  int status = 0;
  evaluateGroundLineAt(x, y, status);
  return status == 0 ? y : fallback;
}

}  // namespace

void buildFrontFace(int p, FrontFace& face) {
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  const int start = WallModel.lastWallPoint + (p == 2 ? 2 : 0);
  face.count = 0;
  if (start < 1 || start > n) return;
  face.x[1] = GroundPoints.outlineX[start], face.y[1] = GroundPoints.outlineY[start];
  face.count = 1;
  float g = groundHeightOr(face.x[1], face.y[1]);
  // Stops one point short of capacity so that the closing ground point still fits; g follows the
  // ground above each accepted point and keeps the last height where the ground line does not
  // reach.
  for (int i = start + 1; i <= n && face.count < kTracedFaceCapacity - 1; ++i) {
    const float x = GroundPoints.outlineX[i], y = GroundPoints.outlineY[i];
    if (y > face.y[face.count] && y < g && x <= face.x[face.count]) {
      ++face.count;
      face.x[face.count] = x, face.y[face.count] = y;
      g = groundHeightOr(x, g);
    }
  }
  ++face.count;
  face.x[face.count] = face.x[face.count - 1];
  face.y[face.count] = g;
}

float frontFaceXAt(const FrontFace& face, float y) {
  for (int i = 2; i <= face.count; ++i) {
    const float ya = face.y[i - 1], yb = face.y[i];
    if (std::min(ya, yb) <= y && y <= std::max(ya, yb)) {
      // A level segment would divide by zero, so its first point's x stands.
      if (ya == yb) return face.x[i - 1];
      return face.x[i - 1] + (face.x[i] - face.x[i - 1]) * (y - ya) / (yb - ya);
    }
  }
  return face.x[face.count];
}
