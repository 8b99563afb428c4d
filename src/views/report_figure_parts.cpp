/*
 * Shared drawing steps of the report figures: axes and a caption fitted to the current world
 * window, loads drawn only as the calculation options enable them, and a force arrow whose length
 * the caller fixes while the force gives only its direction.
 */
#include "views/report_figure_parts.h"

#include <cmath>

#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "model/records/records.h"
#include "views/load_arrows.h"
#include "views/view_frame.h"

int slotColour(int k) { return viewColour(k); }

void drawFigureOwnAxes(int topDivisor, int captionRecord) {
  const float wx1 = WorldWindow.xmin, wx2 = WorldWindow.xmax, wy1 = WorldWindow.ymin, wy2 = WorldWindow.ymax;
  const float dx = (wx2 - wx1) / 80.0f;
  float dy = (wy2 - wy1) / 40.0f;
  const int colour = slotColour(3);
  float x1 = wx1, x2 = wx2, y1 = wy1, y2 = wy2;
  drawAxes(kXAxis, x1, x2, y1, y2, dx, dy, colour);
  // The vertical axis stops 1/topDivisor of the height below the top; with 3 and a window 30 high
  // it ends 10 below the top.
  x1 = wx1, x2 = wx2, y1 = wy1, y2 = wy2 - (wy2 - wy1) / static_cast<float>(topDivisor);
  dy = (wy2 - wy1) / 40.0f;
  drawAxes(kYAxis, x1, x2, y1, y2, dx, dy, colour);
  drawTextRecordAt(0, 0, wx1 + dx / 2.0f, wy1 + (wy2 - wy1) / 40.0f, kTextAtWorldPoint, captionRecord, colour,
                   kTextNormal, kTextHorizontal);
}

void drawFigureLoads(int groundThird, int wallThird) {
  const int colour = slotColour(7);
  if (CalcOptions.lineLoadsOn == kYes || CalcOptions.surfaceLoadsOn == kYes) drawLoads(kGroundLoads, colour, groundThird);
  if (CalcOptions.wallLoadsOn == kYes || CalcOptions.windLoadsOn == kYes) drawLoads(kWallLoads, colour, wallThird);
}

void drawFigureForceArrow(float sx, float sy, float h, float v, float la, int colour, float& ex, float& ey) {
  ex = sx, ey = sy;
  const float r = std::sqrt(h * h + v * v);
  // The negated test also returns for a NaN length, leaving (ex, ey) at the point of action.
  if (!(r > 0.0f)) return;
  ex = sx + h * la / r;
  ey = sy + v * la / r;
  const float dx = ex - sx, dy = ey - sy;
  movePenTo(sx, sy);
  drawLineTo(ex, ey, colour);
  // Each head stroke starts a tenth of the shaft along it and a twentieth across it, on either
  // side.
  movePenTo(sx + dx / 10.0f - dy / 20.0f, sy + dy / 10.0f + dx / 20.0f);
  drawLineTo(sx, sy, colour);
  drawLineTo(sx + dx / 10.0f + dy / 20.0f, sy + dy / 10.0f - dx / 20.0f, colour);
}
