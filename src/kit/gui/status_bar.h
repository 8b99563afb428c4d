// Kit-internal: the interface of a status bar (menus.h), with a toolkit and
// a plain backend (backend.h) made by createStatusBar.
#pragma once

#include <memory>
#include <string>

#include "kit/gui/backend.h"

class QStatusBar;

namespace gui::detail {

// A status bar: its parts' texts and a notice across them.
class StatusBarBackend : public Backend {
 public:
  // Part `part` (counted from 1; another number names none).
  virtual void setPartText(int part, const std::string& text) = 0;
  virtual std::string partText(int part) const = 0;
  // The notice across the bar ("" none); the parts keep their texts.
  virtual void showNotice(const std::string& text) = 0;
  virtual void clearNotice() = 0;
  virtual std::string notice() const = 0;
  // Widens its parts for their texts in the current font (fitStatusBars, zoom.h).
  virtual void fitParts() = 0;
};

std::shared_ptr<Backend> makeToolkitStatusBar(QStatusBar* bar);
std::shared_ptr<Backend> makePlainStatusBar(Plain* plain);

}  // namespace gui::detail
