/*
 * Makes a GUI frame the current drawing device, then resets its background and, outside mode 1,
 * its world range. The frame's pixel bounds are copied into WorldWindow's device range and into
 * ProgramControl's frame record before the kit activates the frame. The file also sets three fixed
 * palette entries and compacts blank-padded labels in place.
 */
#include "draw/frame_services.h"

#include <algorithm>

#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/frames.h"
#include "model/records/program_control.h"
#include "model/records/shell_state.h"

void activateGraphicsFrame(const int& frame, const int& mode) {
  float bx1 = 0, bx2 = 0, by1 = 0, by2 = 0;
  gui::enqGraphicsPixelBounds(frame, bx1, bx2, by1, by2);
  const float width = bx2 - bx1;
  const float height = by2 - by1;
  // WorldWindow's device range is filled first because those same fields are what gets passed to
  // gui::setGraphicsFrameBounds below.
  WorldWindow.deviceX0 = bx1;
  WorldWindow.deviceX1 = bx1 + width;
  WorldWindow.deviceY0 = by1;
  WorldWindow.deviceY1 = by1 + height;
  ProgramControl.frameX = static_cast<int>(bx1);
  ProgramControl.frameY = static_cast<int>(by1);
  ProgramControl.frameWidth = static_cast<int>(width);
  ProgramControl.frameHeight = static_cast<int>(height);
  gui::activateGraphicsFrame(frame);
  gui::setGraphicsFrameBounds(frame, WorldWindow.deviceX0, WorldWindow.deviceX1, WorldWindow.deviceY0,
                              WorldWindow.deviceY1);
  if (mode == 1) {
    const float grey = UiState.editorOpen == 1 ? 0.4f : 0.5f;
    gfx::defineRGB(0, grey, grey, grey);
  } else {
    const float grey = mode == 9 ? 0.7f : 1.0f;
    gfx::defineRGB(0, grey, grey, grey);
    WorldWindow.xmin = 0.0f;
    WorldWindow.xmax = 100.0f;
    WorldWindow.ymin = 0.0f;
    // An aspect of 2 gives y 0..50; the zero test keeps the range finite.
    WorldWindow.ymax = WorldWindow.sketchAspect == 0.0f ? 100.0f : 100.0f / WorldWindow.sketchAspect;
  }
  if (!gfx::screenOff() || gfx::outputTaken()) gui::clearGraphicsFrame(frame);
}

void defineStandardColours() {
  gfx::defineRGB(20, 0.74902f, 0.74902f, 0.74902f);
  gfx::defineRGB(22, 0.74902f, 0.74902f, 0.74902f);
  gfx::defineRGB(21, 0.0f, 0.0f, 0.627451f);
}

void removeBlanks(char* text, const int& n, const int& length) {
  const int m = std::min(n, length);
  int out = 0;
  for (int i = 0; i < m; ++i)
    if (text[i] != ' ') text[out++] = text[i];
  // out counts the kept characters: "a b " with n 4 becomes "ab", and positions 2 and 3 are then
  // blanked.
  for (int i = out; i < m; ++i) text[i] = ' ';
}
