// Callbacks and the action loop. A widget reports an event as one integer
// callback value; action() hands the program the next value, waiting on the
// event loop while none is queued. The values the program registers:
// plain = the widget's identifier, select = id + 50000, move = id + 100000,
// change = id + 200000, keys 900000 + key code, the master window 100000.
// action() returns -1 when the master window is closed.
#pragma once

namespace gui {

constexpr int kActionWindowClosed = -1;

// Indicator values (ActionState::indicator).
constexpr int kIndicatorResized = 1;      // the window was resized
constexpr int kIndicatorCloseRequest = 2;  // a dialog window's close box

// Event kinds (ActionState::event).
constexpr int kEventPosted = 0;
constexpr int kEventPlain = 1;
constexpr int kEventSelect = 2;
constexpr int kEventMove = 3;
constexpr int kEventChange = 4;
constexpr int kEventKey = 5;
constexpr int kEventResize = 6;
constexpr int kEventClose = 7;
constexpr int kMousePress = 8;
constexpr int kMouseMove = 9;
constexpr int kMouseRelease = 10;

// The state of the action that action() returned last. The fourth integer is
// the indicator (1 resized or posted with first action value 1, 2 a dialog
// window's close request).
struct ActionState {
  int value = 0;      // the callback value
  int widget = 0;     // the widget that reported it
  int event = 0;      // kEvent... / kMouse...
  int indicator = 0;  // see above
  int x = 0, y = 0;   // graphics frames: mouse position in pixels, y downwards
  int button = 0;     // graphics frames: 1 left, 2 middle, 3 right
  int page = 0;       // tab boxes: identifier of the page now shown
  int row = 0, column = 0;  // tables: active cell
  int key = 0;        // key callbacks: the key code
};

// Registers the callback values of a widget; 0 removes one. defineCallback on
// a window makes its resize (indicator 1) and, for windows other than the
// master window, its close box (indicator 2) report that value.
void defineCallback(int widget, int value);
void defineSelectCallback(int widget, int value);
void defineMoveCallback(int widget, int value);
void defineChangeCallback(int widget, int value);
// Key callbacks: code 9 is Tab, 1..26 are Ctrl+A..Ctrl+Z.
void defineKeyCallback(int keyCode, int value);

// The next callback value; waits on the event loop while none is queued.
// -1 when the master window was closed, when no application runs, or when no
// window of the kit is shown and nothing is queued (nothing could arrive).
int action();

// The state of the action that action() returned last.
ActionState enqActionState();

// Queues the plain callback of `widget` with the action values a1..a4
// (a1 becomes the indicator, a2/a3 the position, a4 the button). Nothing
// when the widget has no plain callback.
void postCallback(int widget, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0);

// Queues a callback value with its state (the kit's widgets use it; tests
// drive the program with it).
void postAction(int value);
void postCallbackWithState(int value, const ActionState& state);

// Drops every queued callback value.
void flushCallbackQueue();

// Number of queued callback values.
int pendingActions();

// The nested wait of the run pause: runs the action loop until `value`
// arrives and drops every other value meanwhile. A window-close request (-1)
// ends the wait too and stays queued, so the main loop still sees it.
// Returns `value`, or -1 for the close request.
int waitForAction(int value);

}  // namespace gui
