/*
 * Maps a phase number to its phase: 1 wall check, 2 bearing check, 3 slope, any other number the
 * task phase.
 */
#include "slope/frame_registry.h"

#include "bearing/bearing_frame.h"
#include "slope/slope_frame.h"
#include "wall/wall_frame.h"

const FramePhase& framePhase(int k) {
  switch (k) {
    case 1:
      return wallFramePhase();
    case 2:
      return bearingFramePhase();
    case 3:
      return slopeFramePhase();
    default:
      return taskFramePhase();
  }
}
