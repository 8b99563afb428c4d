// Kit-internal: geometry that every drawing device shares, so that a broken
// line or a hatch looks the same on the screen, in a picture and when a
// recording is drawn back: dashes as solid pieces, hatch lines inside a
// polygon, clipping to a rectangle.
#pragma once

#include <vector>

#include "kit/graphics/recording.h"

namespace gfx {

struct Segment {
  Point2 a, b;
};

// The drawn pieces of the path (points joined in order) under the dash
// pattern (dash, gap, dash, gap ... in device units); the pattern runs on
// across the corners. An empty pattern gives the path's segments.
std::vector<Segment> dashSegments(const std::vector<Point2>& path, const std::vector<float>& dash);

// The hatch lines inside the closed polygon (even-odd rule). Spacings below
// minSpacing are widened to it; at most maxLines lines per family.
std::vector<Segment> hatchSegments(const std::vector<Point2>& polygon, const HatchValues& hatch,
                                   float minSpacing = 0.5f, int maxLines = 4000);

struct Box {
  float x0, y0, x1, y1;
};

// The part of the segment inside the box; false when none.
bool clipSegment(Segment& s, const Box& box);
// The polygon cut to the box (Sutherland-Hodgman); may become empty.
std::vector<Point2> clipPolygon(const std::vector<Point2>& polygon, const Box& box);

}  // namespace gfx
