// Opening a task as the program does it, with the views in place: after the
// read the system view is drawn (on the recording device of the graphics kit,
// the screen stand-in of the tests). Used by the task-file fuzz target and by
// the replay of its corpus in the views tests.
#pragma once

#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "model/records/program_control.h"
#include "views/system_view.h"

namespace fuzzharness {

// The view hooks installed and a screen of 800 x 600 device units.
inline void prepareDrawing() {
  installViewHooks();
  gfx::openRecordingDevice(800.0f, 600.0f);
  initGraphicsStyle();
  ProgramControl.frameWidth = 800;
  ProgramControl.frameHeight = 600;
}

}  // namespace fuzzharness
