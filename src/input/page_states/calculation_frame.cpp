/*
 * Clears the calculation picture frame, but only once it exists: a frame id of 0 leaves it alone.
 */
#include "input/page_states/calculation_frame.h"

#include "kit/gui/frames.h"
#include "model/records/shell_state.h"

void clearCalculationPicture() {
  if (GraphicsFrames.calcFrame != 0) gui::clearGraphicsFrame(GraphicsFrames.calcFrame);
}
