// What the drawings of a wall-check run ask of the model views: the frame
// with axes and caption, the layer boundaries, the loads on the ground line
// and the groundwater line. The views come later in the link order and put
// their routines into these hooks when they start; a hook that nobody set
// draws nothing (the frame hook still sets the world window).
#pragma once

struct WallViewHooks {
  // Widens the extents at the lower and left sides, sets them as the world
  // window, draws the axes and writes the caption record in the colour.
  void (*drawViewFrameFitted)(float& xMin, float& xMax, float& yMin, float& yMax, int captionRecord,
                              int colour) = nullptr;
  // The same axes and caption in the current world window.
  void (*drawViewFrame)(int captionRecord, int colour) = nullptr;
  void (*drawLayerBoundaries)(int lineColour, int nameColour) = nullptr;
  void (*drawLoads)(int kind, int colour, int secondColour) = nullptr;
  // The groundwater line as a dashed polyline (nothing when groundwater is off).
  void (*drawGwLines)(int colour) = nullptr;
};

extern WallViewHooks wallViewHooks;
