/*
 * Every box goes through show, which records the window in front as the box's owner and counts
 * each error box before anything else. It then hands the box to the installed handler, or else,
 * outside batch mode, to the interactive display. With neither, it writes the box to standard
 * error and returns its default answer. The three handler slots are function-local statics, so
 * they exist on first use, even before any setter runs. exitProgram runs the exit handler first
 * and then always reaches std::exit unless that handler leaves by throwing.
 */
#include "kit/gui/boxes.h"
#include "kit/gui/box_count.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "kit/base/cp1252.h"
#include "kit/gui/windows.h"

namespace gui {
namespace {
BoxHandler& handlerSlot() {
  static BoxHandler h;
  return h;
}
BoxHandler& displaySlot() {
  static BoxHandler h;
  return h;
}
ExitHandler& exitSlot() {
  static ExitHandler h;
  return h;
}
bool g_batch = false;
int g_errorBoxes = 0;

// The names are the German kind labels written before the caption on standard error; the empty
// string is only reached for a value outside the enum.
const char* kindName(BoxKind k) {
  switch (k) {
    case BoxKind::Error: return "Fehler";
    case BoxKind::Info: return "Information";
    case BoxKind::Message: return "Meldung";
  }
  return "";
}

int show(BoxRequest request) {
  request.owner = windowInFront();
  // Counted ahead of the handlers, so a box that a test handler answers still raises
  // errorBoxesShown.
  if (request.kind == BoxKind::Error) ++g_errorBoxes;
  if (handlerSlot()) return handlerSlot()(request);
  if (!g_batch && displaySlot()) return displaySlot()(request);
  // The caption and text are converted from Windows-1252 to UTF-8 before printing, and each "|"
  // becomes a newline, so "a||b" prints an empty line between a and b.
  std::string text = request.text;
  for (char& ch : text)
    if (ch == '|') ch = '\n';
  std::fprintf(stderr, "[%s] %s\n%s\n", kindName(request.kind), cp1252::toUtf8(request.caption).c_str(),
               cp1252::toUtf8(text).c_str());
  return defaultAnswer(request);
}
}  // namespace

int defaultAnswer(const BoxRequest& request) {
  // Only a yes/no question answers No, with or without cancel; for example kind Message with
  // buttons 4 gives 7, while an Error box gives 4.
  if (request.kind == BoxKind::Message && (request.buttons == kButtonsYesNo || request.buttons == kButtonsYesNoCancel))
    return kAnswerNo;
  return kAnswerOk;
}

BoxHandler setBoxHandler(BoxHandler handler) {
  BoxHandler old = std::move(handlerSlot());
  handlerSlot() = std::move(handler);
  return old;
}

void setInteractiveBoxDisplay(BoxHandler display) { displaySlot() = std::move(display); }

void setBatchMode(bool on) { g_batch = on; }
bool batchMode() { return g_batch; }

int errorBoxesShown() { return g_errorBoxes; }

void displayErrorBox(std::string_view caption, std::string_view text) {
  show({BoxKind::Error, std::string(caption), std::string(text), 0, 0});
}
void displayInfoBox(std::string_view caption, std::string_view text) {
  show({BoxKind::Info, std::string(caption), std::string(text), 0, 0});
}
int displayMessageBox(std::string_view caption, std::string_view text, int icon, int buttons) {
  return show({BoxKind::Message, std::string(caption), std::string(text), icon, buttons});
}
int displayMessageBox(std::string_view caption, std::string_view text, int icon, int buttons, int enterAnswer) {
  BoxRequest request{BoxKind::Message, std::string(caption), std::string(text), icon, buttons};
  request.enterAnswer = enterAnswer;
  return show(request);
}

ExitHandler setExitHandler(ExitHandler handler) {
  ExitHandler old = std::move(exitSlot());
  exitSlot() = std::move(handler);
  return old;
}

void exitProgram(int code) {
  if (exitSlot()) exitSlot()(code);  // a test handler throws to unwind
  std::exit(code);
}

}  // namespace gui
