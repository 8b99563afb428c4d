// The frame the wall check works in: coordinates measured from the wall's
// reference point, so that its results do not depend on where the task
// lies (see wall/wall_frame.h).
#pragma once

struct WallFrameRecord {
  int active;      // 1 while a wall check works relative to the wall
  double originX;  // the site point the frame is measured from (m)
  double originY;
};

extern WallFrameRecord WallFrame;
