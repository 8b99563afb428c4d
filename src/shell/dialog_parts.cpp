/*
 * Wraps the toolkit calls that each secondary window repeats: a window with its base panel,
 * labels, captions, buttons and callback registration. A widget's plain callback value is its own
 * identifier. Its select value is the identifier plus kSelectOffset, so the two events of one
 * widget arrive as different values.
 */
#include "shell/dialog_parts.h"

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/windows.h"
#include "shell/main_loop.h"

int createDialogWindow(int x, int y, int width, int height, const char* title, const char* icon, int& basePanel) {
  const int window = gui::createWindow(x, y, width, height, W(title));
  gui::setWindowIcon(window, icon);
  // The base panel starts at (0, 0) and has the window's own size, so it covers the window and
  // callers place their panels on it.
  basePanel = gui::createPanel(window, 0, 0, width, height, "");
  return window;
}

int createDialogLabel(int parent, int x, int y, int width, int height, const char* text) {
  return gui::createLabel(parent, x, y, width, height, W(text) + " ");
}

int createPanelCaption(int parent, int x, int y, int width, int height, const char* text) {
  // The final true argument sets captions apart from plain labels, which createDialogLabel creates
  // without it.
  const int label = gui::createLabel(parent, x, y, width, height, W(text) + " ", true);
  gui::setTextColour(label, kCaptionColour);
  return label;
}

int createSelectButton(int parent, int x, int y, int width, int height, const char* text, int accelerator,
                       const char* help) {
  const int button = gui::createPushButton(parent, x, y, width, height, W(text), accelerator, W(help));
  registerSelect(button);
  return button;
}

void registerPlain(int widget) {
  // A zero identifier is skipped, so nothing is registered for it.
  if (widget != 0) gui::defineCallback(widget, widget);
}

void registerSelect(int widget) {
  // Adding the offset keeps a select event apart from a plain event of the same widget.
  if (widget != 0) gui::defineSelectCallback(widget, widget + kSelectOffset);
}
