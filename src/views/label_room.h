// Room for the labels of the figures: the world size of a text, whether a
// text box would cover a soil-layer boundary or the wall outline, and the
// band at the foot of a figure that the labels of its x axis take.
#pragma once

// World width and height of `chars` characters of size class `sizeClass`
// written horizontally in the current window (screen frame or picture).
void textBoxInWorld(int sizeClass, int chars, float& width, float& height);

// True when the box x0..x1, y0..y1 (world, m) meets a segment of a layer
// boundary (SoilLayers, boundaries 0 to layerCount) or of the wall outline
// (GroundPoints, WallModel.outlineCount points, closed).
bool boxMeetsDrawnLines(float x0, float y0, float x1, float y1);

// The height up to which the x axis of drawAxes (ticks, then the labels
// written upwards, kTextSmall) fills the foot of the current world window.
float axisLabelBandTop();

// A height for a text box of the given size at x (its lower left corner)
// between `low` and `high` that covers no boundary and no outline segment:
// `preferred` when it is clear, else the nearest clear height below it, else
// above it, in steps of half the box height; `preferred` when none is clear.
float clearLabelHeight(float x, float preferred, float low, float high, float width, float height);
