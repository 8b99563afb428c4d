/*
 * Ends a drawing step: in output mode kOutputRecording it hands drawing back to the GUI window and
 * resets colours and style; otherwise it may pause on a button until pressed; waitSeconds sleeps
 * to a whole-second boundary.
 */
#include "draw/drawing_steps.h"

#include <chrono>
#include <thread>

#include "draw/frame_services.h"
#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/widgets.h"
#include "model/records/program_control.h"

namespace {

// Reads the widget's current info first so that only its text changes.
void setCaption(int button, const std::string& text) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(button, info);
  info.text = text;
  gui::setWidgetInfo(button, info);
}

}  // namespace

void finishDrawingStep(const int& step, const int& button) {
  if (ProgramControl.unitTable.outputMode == kOutputRecording) {
    gfx::flushGraphics();
    gfx::guiWin();
    defineStandardColours();
    initGraphicsStyle();
    return;
  }
  // Only step kPauseAfterDrawing with a positive button pauses; anything else returns without
  // flushing.
  if (step != kPauseAfterDrawing || button <= 0) return;
  gfx::flushGraphics();
  setCaption(button, W("Berechnung fortsetzen"));
  gui::waitForAction(button);
  setCaption(button, W("Berechnung läuft..."));
  gui::drawWidget(button);
}

void waitSeconds(const int& n) {
  using Clock = std::chrono::steady_clock;
  const auto now = Clock::now();
  const auto wholeSecond = std::chrono::floor<std::chrono::seconds>(now.time_since_epoch());
  const auto until = Clock::time_point(wholeSecond + std::chrono::seconds(n));
  std::this_thread::sleep_until(until);
}
