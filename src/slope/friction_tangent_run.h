// tan phi along the slices of one circle, computed afresh only where the
// friction angle changes from the slice before: neighbouring slices mostly
// lie in one layer. Gives std::tan of the angle to the bit.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

struct FrictionTangentRun {
  bool started = false;
  float phi = 0.0f;  // rad, the angle of the last slice asked
  float t = 0.0f;    // its tangent

  float of(float angle) {
    if (!started || std::bit_cast<std::uint32_t>(angle) != std::bit_cast<std::uint32_t>(phi)) {
      started = true;
      phi = angle;
      t = std::tan(angle);
    }
    return t;
  }
};
