// Kit-internal: the interface of value entries (entries.h), with a toolkit
// and a plain backend (backend.h) made by createValueEntry.
#pragma once

#include "kit/gui/backend.h"

namespace gui::detail {

// A value entry: a number shown with its decimals.
class ValueEntryBackend : public Backend {
 public:
  // Shows `value` (the entry's decimals).
  virtual void setValue(float value) = 0;
  // The value it holds; a toolkit entry with a number typed but not yet
  // confirmed gives that number.
  virtual float value() const = 0;
  // Value 0, nothing shown.
  virtual void clear() = 0;
};

}  // namespace gui::detail
