// Kit-internal: the Windows metafile picture device.
#pragma once

#include <memory>
#include <string>

#include "kit/graphics/device.h"

namespace gfx {

class PictureDevice : public Device {
 public:
  virtual void setPath(const std::string& path) = 0;
  virtual const std::string& path() const = 0;
  // Writes the picture to its path; false when there is no path or the file
  // cannot be written.
  virtual bool write() = 0;
};

std::unique_ptr<PictureDevice> makeWmfDevice(float resolution, float width, float height);

}  // namespace gfx
