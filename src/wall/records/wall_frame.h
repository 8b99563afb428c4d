// The frame the wall check works in: coordinates measured from the wall's
// reference point, so that its results do not depend on where the task
// lies (see wall/wall_frame.h).
#pragma once

#include "model/records/result_sets.h"

// The runs of coordinates one frame moves, and their values in use.
constexpr int kWallFrameSpanCapacity = 512;
constexpr int kWallFrameValueCapacity = 48000;

// WallFrameRecord::active: no frame; a frame open; the checks held on site
// coordinates (the frame coverage tests: every scope does nothing).
constexpr int kFrameClosed = 0;
constexpr int kFrameOpen = 1;
constexpr int kFrameHeldOnSite = 2;

struct WallFrameRecord {
  int active;      // kFrameOpen while a wall check works relative to the wall
  double originX;  // the site point the frame is measured from (m)
  double originY;
  // The values of each run in use when the frame was entered, and all of
  // them run after run: as they were (site) and as the frame gave them
  // (entry), in m.
  int entryCount[kWallFrameSpanCapacity];
  float site[kWallFrameValueCapacity];
  float entry[kWallFrameValueCapacity];
  // Each set's base resultant (x, y and what they lost to rounding), as it
  // was and as the frame gave it.
  float baseSite[4 * kResultSetCount];
  float baseEntry[4 * kResultSetCount];
};

extern WallFrameRecord WallFrame;
