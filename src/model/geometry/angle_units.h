// Degrees to radians and back through the pi cell of GeometryConstants,
// which every conversion of the program reads (the task defaults and the
// bearing-capacity check set it to slightly different floats, so the cell
// is read at each call). Pure; no errors.
#pragma once

#include "model/records/geometry_constants.h"

inline float degreesToRadians(float degrees) { return degrees / 180.0f * GeometryConstants.pi; }
inline float radiansToDegrees(float radians) { return radians / GeometryConstants.pi * 180.0f; }
