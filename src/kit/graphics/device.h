// Kit-internal: the devices behind the drawing interface and the routing of
// primitives to them.
#pragma once

#include <string>

#include "kit/graphics/recording.h"

namespace gfx {

class Device {
 public:
  virtual ~Device() = default;
  virtual void draw(const Primitive& p) = 0;
  virtual void flush() {}
  // The device's drawing area from (0, 0), in device units.
  virtual void limits(float& x, float& y) const = 0;
  virtual void setLimits(float x, float y) = 0;
  // Whether what is drawn now lands anywhere (a screen without a frame to
  // paint into drops it).
  virtual bool takesOutput() const { return true; }
};

// Sends a primitive to the current device and to the recording tap.
void sendPrimitive(const Primitive& p);
// Sends a primitive to the recording tap only (a frame being cleared).
void tapPrimitive(const Primitive& p);
// The drawing limits of the current device (800 x 600 when there is none).
void currentLimits(float& x, float& y);

}  // namespace gfx
