#include "wall/layer_values.h"

#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/records/calc_options.h"

void drawRunLine(float x1, float y1, float x2, float y2, int c) {
  if (CalcOptions.showCalculation != 1) return;
  movePenTo(x1, y1);
  drawLineTo(x2, y2, c);
}

void flushRunDrawing() {
  if (CalcOptions.showCalculation == 1) gfx::flushGraphics();
}
