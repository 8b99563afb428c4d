// Rich-text entries (kit/gui/rich_text.h).
#include "kit/gui/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "kit/base/data_file.h"
#include "kit/gui/actions.h"
#include "kit/gui/backend_ops.h"
#include "kit/gui/control_events.h"
#include "kit/gui/entry_backends.h"
#include "kit/gui/registry.h"
#include "kit/gui/rich_text_entry.h"

namespace gui {
namespace detail {
namespace {
// The most characters an entry shows when its maker set no limit, and the
// largest file it loads.
constexpr int kDefaultMaxChars = 4000000;
constexpr qint64 kMaxFileBytes = 256LL << 20;
}  // namespace

RichTextEntry::RichTextEntry(int maxChars) : maxChars_(maxChars > 0 ? maxChars : kDefaultMaxChars) {
  setAcceptRichText(false);  // what the user pastes arrives as plain text
  setLineWrapMode(QTextEdit::WidgetWidth);
}

void RichTextEntry::load(std::string_view text) {
  auto* doc = new rtf::Document(this);  // the entry deletes its previous document
  rtf::Limits limits;
  limits.maxChars = maxChars_;
  rtf::Result result;
  rtf::read(text, *doc, result, limits);
  doc->setModified(false);
  setDocument(doc);
  hidden_ = std::move(result.hidden);
  searchValid_ = false;
  QObject::connect(doc, &QTextDocument::contentsChange, this,
                   [this](int position, int removed, int added) { shiftHidden(position, removed, added); });
}

void RichTextEntry::shiftHidden(int position, int removed, int added) {
  searchValid_ = false;
  for (rtf::HiddenRun& run : hidden_) {
    if (run.position <= position) continue;
    if (run.position < position + removed) run.position = position + added;  // its place was removed
    else run.position += added - removed;
  }
}

const QString& RichTextEntry::searchText() {
  if (searchValid_) return search_;
  QString shown = document()->toRawText();
  for (QChar& c : shown)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
  qsizetype extra = 0;
  for (const rtf::HiddenRun& run : hidden_) extra += run.text.size();
  search_.clear();
  search_.reserve(shown.size() + extra);
  qsizetype taken = 0;
  for (const rtf::HiddenRun& run : hidden_) {
    const qsizetype at = std::clamp<qsizetype>(run.position, taken, shown.size());
    search_ += QStringView(shown).mid(taken, at - taken);
    search_ += run.text;
    taken = at;
  }
  search_ += QStringView(shown).mid(taken);
  searchValid_ = true;
  return search_;
}

int RichTextEntry::searchIndex(int position) const {
  int index = position;
  for (const rtf::HiddenRun& run : hidden_) {
    if (run.position >= position) break;
    index += static_cast<int>(run.text.size());
  }
  return index;
}

int RichTextEntry::documentPosition(int index) const {
  int before = 0;  // hidden characters before the run looked at
  for (const rtf::HiddenRun& run : hidden_) {
    const int start = run.position + before;
    if (index < start) break;
    if (index < start + run.text.size()) return run.position;
    before += static_cast<int>(run.text.size());
  }
  return index - before;
}

int RichTextEntry::length() const { return std::max(0, document()->characterCount() - 1); }

void RichTextEntry::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  if (isReadOnly() || !document()->isModified()) return;
  document()->setModified(false);
  report(idOf(this), &Entry::callback, kEventPlain);
}

std::string richPlainText(std::string_view text, int maxChars) {
  rtf::Document doc;
  rtf::Limits limits;
  limits.maxChars = maxChars > 0 ? maxChars : kDefaultMaxChars;
  rtf::Result result;
  rtf::read(text, doc, result, limits);
  return fromQ(doc.toPlainText());
}

namespace {
// A rich-text entry on the screen: the routines act on its document.
class ToolkitRichText : public ToolkitOps<RichTextBackend> {
 public:
  explicit ToolkitRichText(RichTextEntry* entry) : ToolkitOps(entry), entry_(entry) {}
  bool loadFile(const std::string& path) override {
    if (!entry_) return false;
    // Opened for reading only: the writer may still hold the file open.
    if (datafile::inspect(path) != datafile::Check::kRegular) return false;  // a pipe would block the read
    QFile file(toQ(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    // As many bytes as the file holds, up to the limit: a read of the
    // limit itself would first allocate a buffer of the whole limit for
    // every file (under AddressSanitizer that buffer is mapped and marked
    // byte by byte, some 0.2 s of CPU per report shown).
    const QByteArray bytes = file.read(std::clamp<qint64>(file.size(), 0, kMaxFileBytes));
    if (file.error() != QFileDevice::NoError) return false;
    entry_->load(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    return true;
  }
  int search(const std::string& text, int from, bool matchCase) override {
    if (!entry_ || text.empty()) return kTextNotFound;
    const QString& all = entry_->searchText();
    const int start = entry_->searchIndex(std::clamp(from, 0, entry_->length()));
    const qsizetype hit = all.indexOf(toQ(text), start, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (hit < 0) return kTextNotFound;
    return entry_->documentPosition(static_cast<int>(hit));
  }
  void select(int start, int end) override;
  void selection(int& start, int& end) const override {
    if (!entry_) return;
    start = entry_->textCursor().selectionStart();
    end = entry_->textCursor().selectionEnd();
  }

 private:
  QPointer<RichTextEntry> entry_;
};

void ToolkitRichText::select(int start, int end) {
  if (!entry_) return;
  QTextDocument* doc = entry_->document();
  const int last = entry_->length();
  start = std::clamp(start, 0, last);
  end = std::clamp(end, 0, last);
  QTextCursor cursor(doc);
  cursor.setPosition(end);
  cursor.setPosition(start, QTextCursor::KeepAnchor);
  entry_->setTextCursor(cursor);

  // Lay the whole text out, so that the scroll range reaches its end, then
  // bring the line of `start` into view: to the top when it lies above the
  // lines shown, to the bottom when below.
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  layout->blockBoundingRect(doc->lastBlock());
  const QTextBlock block = doc->findBlock(start);
  if (!block.isValid() || !block.layout()) return;
  const QRectF box = layout->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineForTextPosition(start - block.position());
  const double top = box.top() + (line.isValid() ? line.y() : 0.0);
  const double height = line.isValid() ? line.height() : box.height();
  QScrollBar* bar = entry_->verticalScrollBar();
  const int shownHeight = entry_->viewport()->height();
  if (bar->maximum() < static_cast<int>(layout->documentSize().height()) - shownHeight)
    bar->setRange(0, static_cast<int>(layout->documentSize().height()) - shownHeight);
  if (start == last) bar->setValue(bar->maximum());
  else if (top < bar->value()) bar->setValue(static_cast<int>(top));
  else if (top + height > bar->value() + shownHeight) bar->setValue(static_cast<int>(top + height) - shownHeight);
}

// A plain rich-text entry keeps only the plain text it shows (its text
// setting); what these routines do is the screen's business, and they act
// as on a widget that is no rich-text entry.
class PlainRichText : public PlainOps<RichTextBackend> {
 public:
  explicit PlainRichText(Plain* plain) : PlainOps(plain, Kind::TextEntry) {}
  // A batch run loads no file into an entry: the report is not shown.
  bool loadFile(const std::string&) override { return false; }
  // No document with hidden text to search.
  int search(const std::string&, int, bool) override { return kTextNotFound; }
  // A selection and the scrolling that brings it into view only show.
  void select(int, int) override {}
  void selection(int&, int&) const override {}
};
}  // namespace

std::shared_ptr<Backend> makeToolkitRichText(RichTextEntry* entry) { return std::make_shared<ToolkitRichText>(entry); }
std::shared_ptr<Backend> makePlainRichText(Plain* plain) { return std::make_shared<PlainRichText>(plain); }

}  // namespace detail

bool getTextFromFile(int widget, const std::string& path) {
  auto* b = detail::backendOf<detail::RichTextBackend>(widget);
  return b && b->loadFile(path);
}

int findText(int widget, const std::string& text, int from, bool matchCase) {
  auto* b = detail::backendOf<detail::RichTextBackend>(widget);
  return b ? b->search(text, from, matchCase) : kTextNotFound;
}

void setSelectedTextRange(int widget, int start, int end) {
  if (auto* b = detail::backendOf<detail::RichTextBackend>(widget)) b->select(start, end);
}

void enqSelectedTextRange(int widget, int& start, int& end) {
  start = end = 0;
  if (auto* b = detail::backendOf<detail::RichTextBackend>(widget)) b->selection(start, end);
}

}  // namespace gui
