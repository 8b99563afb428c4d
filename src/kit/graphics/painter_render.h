// Kit-internal: drawing primitives with a QPainter (the screen device, and
// recordings drawn back for comparisons).
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <string_view>

#include "kit/graphics/recording.h"

class QPainter;

namespace gfx {

// Device coordinates (y up) to painter coordinates (y down): the device
// point (x0, y0) lands on the painter's bottom-left corner of a target of
// the given height, sx and sy pixels per device unit.
struct DeviceMap {
  double x0 = 0, y0 = 0, sx = 1, sy = 1, height = 0;
  QPointF map(Point2 p) const { return {(p.x - x0) * sx, height - (p.y - y0) * sy}; }
};

void paintPrimitive(QPainter& painter, const Primitive& p, const DeviceMap& map);

// The recording drawn on white, its drawing limits filling the image.
QImage renderRecording(const Recording& rec, int width, int height);

// The kit's font (Arial, or what the system offers for it) at a pixel size.
QFont kitFont(int weight, int pixelSize);
// Windows-1252 bytes as a QString.
QString fromCp1252(std::string_view bytes);

}  // namespace gfx
