// Kit-internal: the widget behind a rich-text entry. It keeps the hidden text
// of its document (not shown, but found by findText) with the positions where
// it stands, and moves those positions along when the user edits the text.
#pragma once

#include <QTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "kit/rtf/rtf_reader.h"

namespace gui::detail {

class RichTextEntry : public QTextEdit {
 public:
  explicit RichTextEntry(int maxChars);

  // Replaces the document by an RTF document (or plain Windows-1252 text).
  void load(std::string_view text);

  // The shown text and the hidden runs merged, with line ends as '\n', and
  // the conversions between its indices and document positions.
  const QString& searchText();
  int searchIndex(int position) const;
  int documentPosition(int searchIndex) const;

  // Characters of the shown document (without the final paragraph end).
  int length() const;

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void shiftHidden(int position, int removed, int added);

  int maxChars_;
  std::vector<rtf::HiddenRun> hidden_;
  QString search_;
  bool searchValid_ = false;
};

// The plain text (Windows-1252, line ends '\n') an entry of at most
// `maxChars` characters shows of an RTF text or a plain one: what a plain
// rich-text entry holds.
std::string richPlainText(std::string_view text, int maxChars);

}  // namespace gui::detail
