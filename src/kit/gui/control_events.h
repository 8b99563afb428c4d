// Kit-internal: how widgets hand their events to the callback queue.
#pragma once

#include <QObject>

#include "kit/gui/registry.h"

class QTabWidget;

namespace gui::detail {

// Queues the callback of `id` stored in `field` (nothing when it is 0).
void report(int id, int Entry::*field, int event);

// Reports the select callback of the widget with identifier `id` whenever
// `watched` receives the keyboard focus.
void reportSelectOnFocus(QWidget* watched, int id);

// The parent widget that children of `parent` go into: the client area of
// the master window, a panel, a page, a window.
QWidget* placeIn(int parent, int x, int y, int width, int height, QWidget* child);

// Brings page `index` of a tab box forward without reporting a callback.
void showPageQuietly(QTabWidget* box, int index);
// Greys or enables page `index`; the page in front stays there, and no
// callback is reported.
void setPageEnabledQuietly(QTabWidget* box, int index, bool enabled);

}  // namespace gui::detail
