// Kit-internal: the interfaces of value entries (entries.h) and rich-text
// entries (rich_text.h), each with a toolkit and a plain backend (backend.h)
// made by createValueEntry and createTextEntry.
#pragma once

#include <memory>
#include <string>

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

// A rich-text entry: what the routines of rich_text.h do on it.
class RichTextBackend : public Backend {
 public:
  // Loads a file (getTextFromFile); false when it cannot be read.
  virtual bool loadFile(const std::string& path) = 0;
  // findText: kTextNotFound when `text` does not occur at or after `from`.
  virtual int search(const std::string& text, int from, bool matchCase) = 0;
  // setSelectedTextRange and enqSelectedTextRange.
  virtual void select(int start, int end) = 0;
  virtual void selection(int& start, int& end) const = 0;
};

class RichTextEntry;
std::shared_ptr<Backend> makeToolkitRichText(RichTextEntry* entry);
std::shared_ptr<Backend> makePlainRichText(Plain* plain);

}  // namespace gui::detail
