#include "input/help_text.h"

#include <cstdio>
#include <string>
#include <vector>

#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/base/file_cause.h"
#include "kit/base/data_file.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/records/records.h"

namespace {

constexpr int kHelpLineLength = 512;

// The help file's lines as the reader takes them: at most 512 characters,
// trailing blanks (and a carriage return) dropped.
bool readHelpLines(const char* path, std::vector<std::string>& lines) {
  std::FILE* file = datafile::openRead(cp1252::toUtf8(path));
  if (!file) return false;
  std::string line;
  int c;
  auto finish = [&] {
    if (static_cast<int>(line.size()) > kHelpLineLength) line.resize(kHelpLineLength);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\0')) line.pop_back();
    lines.push_back(line);
    line.clear();
  };
  bool pending = false;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '\n') {
      finish();
      pending = false;
    } else {
      line.push_back(static_cast<char>(c));
      pending = true;
    }
  }
  if (pending) finish();
  std::fclose(file);
  return true;
}

// The buffer of header and section; what goes beyond its capacity is cut.
struct SectionBuffer {
  std::string text;
  void append(const std::string& s, size_t from = 0, size_t count = std::string::npos) {
    if (from >= s.size()) return;
    const size_t n = std::min(count, s.size() - from);
    const size_t room = kHelpTextCapacity - text.size();
    text.append(s, from, std::min(n, room));
  }
};

// The key that starts at the first "[" of lines[i], collected up to its "]"
// (on this line or the next), with every "/word " left out. On return `last`
// is the line where the key ended; false when no key could be collected.
bool collectKey(const std::vector<std::string>& lines, size_t i, std::string& key, size_t& last) {
  const size_t open = lines[i].find('[');
  if (open == std::string::npos) return false;
  key.clear();
  bool skipping = false;
  size_t row = i;
  size_t pos = open;
  for (int rowsUsed = 0; rowsUsed < 2; ++rowsUsed) {
    const std::string& l = lines[row];
    for (; pos < l.size(); ++pos) {
      const char c = l[pos];
      if (skipping) {
        if (c == ' ') skipping = false;
        continue;
      }
      if (c == '/') {
        skipping = true;
        continue;
      }
      key.push_back(c);
      if (c == ']') {
        last = row;
        return true;
      }
    }
    // the key runs on at the start of the next line, which must close it
    if (rowsUsed == 1 || row + 1 >= lines.size() || lines[row + 1].find(']') == std::string::npos) break;
    ++row;
    pos = 0;
  }
  return false;
}

// The position of the first "[" of s that has a "{" before it, and that "{"
// (the last one before it); npos when there is none.
size_t keyBrace(const std::string& s, size_t& brace) {
  for (size_t p = s.find('['); p != std::string::npos; p = s.find('[', p + 1)) {
    const size_t b = p == 0 ? std::string::npos : s.rfind('{', p - 1);
    if (b != std::string::npos) {
      brace = b;
      return p;
    }
  }
  return std::string::npos;
}

bool sameKey(const std::string& a, const char* b) {
  std::string x = a, y = b;
  while (!x.empty() && x.back() == ' ') x.pop_back();
  while (!y.empty() && y.back() == ' ') y.pop_back();
  return x == y;
}

// Header and section of key from the file's lines; false when the key is not
// in them.
bool buildSection(const std::vector<std::string>& lines, const char* key, SectionBuffer& out) {
  // The header runs up to the "{" that opens the first key.
  size_t row = 0;
  bool headerEnded = false;
  for (; row < lines.size() && !headerEnded; ++row) {
    const std::string& l = lines[row];
    for (size_t h = l.find("[H"); h != std::string::npos; h = l.find("[H", h + 1)) {
      const size_t inLine = h == 0 ? std::string::npos : l.rfind('{', h - 1);
      if (inLine != std::string::npos) {
        out.append(l, 0, inLine);
        headerEnded = true;
        break;
      }
      const size_t inBuffer = out.text.rfind('{');
      if (inBuffer != std::string::npos) {
        out.text.resize(inBuffer);
        headerEnded = true;
        break;
      }
    }
    if (!headerEnded) out.append(l);
  }
  if (!headerEnded) return false;
  --row;  // the search starts on the line that ended the header

  // Search: only the first "[" of a line counts.
  size_t keyEnd = 0;
  bool found = false;
  for (; row < lines.size(); ++row) {
    std::string candidate;
    size_t last = row;
    if (!collectKey(lines, row, candidate, last)) continue;
    if (sameKey(candidate, key)) {
      keyEnd = last;
      found = true;
      break;
    }
    row = last;
  }
  if (!found) return false;

  // The section starts at the "{" that opens its key.
  const std::string& current = lines[keyEnd];
  size_t brace = 0;
  if (keyBrace(current, brace) != std::string::npos) {
    out.append(current, brace);
  } else {
    if (keyEnd > 0) {
      const std::string& previous = lines[keyEnd - 1];
      const size_t b = previous.rfind('{');
      if (b != std::string::npos) out.append(previous, b);
    }
    out.append(current);
  }

  // The body runs up to the next line holding a "["; the "{" that opens the
  // next key stays, unclosed.
  for (size_t r = keyEnd + 1; r < lines.size(); ++r) {
    const std::string& l = lines[r];
    const size_t open = l.find('[');
    if (open == std::string::npos) {
      out.append(l);
      continue;
    }
    out.append(l, 0, open + 1);
    const size_t b = out.text.rfind('{');
    if (b != std::string::npos) out.text.resize(b + 1);
    break;
  }
  return true;
}

}  // namespace

bool readHelpSection(const char* path, const char* key, std::string& text, bool* fileOpened) {
  text.clear();
  std::vector<std::string> lines;
  const bool opened = readHelpLines(path, lines);
  if (fileOpened) *fileOpened = opened;
  if (!opened) return false;
  SectionBuffer section;
  if (!buildSection(lines, key, section)) return false;
  text = section.text;
  return true;
}

namespace {

void showHelpSection(const char* key) {
  if (sameKey(std::string(HelpState.lastHelpKey.trimmed()), key)) return;
  HelpState.lastHelpKey = key;
  if (gfx::screenOff() && gui::plainWidgets()) return;  // no pane anyone sees
  const std::string path(ProductFiles.helpTextPath.trimmed());
  std::string text;
  bool opened = false;
  if (!readHelpSection(path.c_str(), key, text, &opened)) {
    if (!opened)
      gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                           W("Die Hilfedatei ist nicht vorhanden oder wird gerade verwendet."));
    return;
  }
  gui::setTextSetting(WorldWindow.helpPaneIds[3], text);
}

}  // namespace

void showHelpText(const char* key) {
  HelpState.pageHelpKey = key;
  showHelpSection(key);
}

void showDialogHelpText(const char* key, int window) {
  HelpState.dialogHelpWindow = window;
  showHelpSection(key);
}

void restorePageHelpText() {
  const int window = HelpState.dialogHelpWindow;
  if (window == 0 || gui::windowOnShow(window)) return;
  HelpState.dialogHelpWindow = 0;
  const std::string page(HelpState.pageHelpKey.trimmed());
  if (!page.empty()) {
    showHelpSection(page.c_str());
    return;
  }
  gui::setTextSetting(WorldWindow.helpPaneIds[3], " ");
  HelpState.lastHelpKey.blank();
}
