// Shared set-up of the drawing tests: records at their start values, a
// device window of a given size, and the recording device of the graphics kit.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "draw/pen.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "model/records/program_control.h"
#include "model/records/shell_state.h"
#include "support/zero_records.h"

namespace drawtest {

// A screen frame of width x height device units from (0, 0), a world window
// fitted to it, and the recording device in place of the screen.
inline void setUpScreen(float width, float height, float xmin, float xmax, float ymin, float ymax) {
  zeroAllRecordsForTest();
  WorldWindow = WorldWindowRecord{};
  ViewScale = ViewScaleRecord{};
  PolygonBuffer = PolygonBufferRecord{};
  gfx::openRecordingDevice(width, height);
  initGraphicsStyle();
  WorldWindow.deviceX1 = width;
  WorldWindow.deviceY1 = height;
  ProgramControl.frameWidth = static_cast<int>(width);
  ProgramControl.frameHeight = static_cast<int>(height);
  setWorldWindow(xmin, xmax, ymin, ymax);
}

// Report mode: a picture of width x height units onto which the world window
// is stretched.
inline void setUpPicture(float width, float height, float xmin, float xmax, float ymin, float ymax, int colour) {
  setUpScreen(width, height, xmin, xmax, ymin, ymax);
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ProgramControl.unitTable.colourOutput = colour;
  WorldWindow.xmin = xmin, WorldWindow.xmax = xmax, WorldWindow.ymin = ymin, WorldWindow.ymax = ymax;
}

inline const std::vector<gfx::Primitive>& prims() { return gfx::recording().primitives; }

inline std::vector<gfx::Primitive> primsOf(gfx::PrimKind kind) {
  std::vector<gfx::Primitive> out;
  for (const auto& p : prims())
    if (p.kind == kind) out.push_back(p);
  return out;
}

}  // namespace drawtest
