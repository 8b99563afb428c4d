// The report of a batch run as the reader sees its text: lines of UTF-8,
// without pictures and without the document's tables, so that tests can
// find a value by its label and compare reports line by line. Shared by the
// tests of batch runs.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"

namespace reporttext {

namespace detail {

// Whether the group opening at `at` ('{') is one whose text the reader does
// not see: a picture, a shape, an ignorable destination ("{\*..."), the
// font, colour and style tables, the document's information, head and foot.
inline bool unseenGroup(const std::string& rtf, size_t at) {
  static const char* const kUnseen[] = {"\\*",      "\\pict",   "\\shp",   "\\nonshppict", "\\fonttbl", "\\colortbl",
                                        "\\stylesheet", "\\info", "\\header", "\\footer"};
  for (const char* word : kUnseen) {
    const std::string w(word);
    if (rtf.compare(at + 1, w.size(), w) != 0) continue;
    const size_t end = at + 1 + w.size();
    // A whole control word: "\\pict" is not "\\pictw".
    if (w == "\\*" || end >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[end]))) return true;
  }
  return false;
}

}  // namespace detail

// The lines of `rtf`: "\par" and "\line" end a line, "\'hh" is a byte of
// Windows-1252, every other control word is left out, and so is every group
// the reader does not see (detail::unseenGroup). A heading carries the
// hidden anchor "[HEADnnn]" before its text: its line starts with "# "
// instead. Trailing blanks are cut.
inline std::vector<std::string> lines(const std::string& rtf) {
  std::vector<std::string> out(1);
  std::string bytes;  // the current line in Windows-1252
  auto endLine = [&] {
    out.back() = cp1252::toUtf8(bytes);
    while (!out.back().empty() && out.back().back() == ' ') out.back().pop_back();
    bytes.clear();
    out.emplace_back();
  };
  int depth = 0, skipFrom = -1;
  size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      if (skipFrom < 0 && detail::unseenGroup(rtf, i)) skipFrom = depth;
      ++i;
    } else if (c == '}') {
      if (skipFrom == depth) skipFrom = -1;
      --depth;
      ++i;
    } else if (skipFrom >= 0) {
      ++i;
    } else if (c == '\\' && i + 3 < rtf.size() && rtf[i + 1] == '\'') {
      bytes += static_cast<char>(std::strtol(rtf.substr(i + 2, 2).c_str(), nullptr, 16));
      i += 4;
    } else if (c == '\\' && i + 1 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
      size_t j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string word = rtf.substr(i + 1, j - i - 1);
      if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) ++j;
      while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
      if (j < rtf.size() && rtf[j] == ' ') ++j;
      if (word == "par" || word == "line") endLine();
      i = j;
    } else if (c == '\\' && i + 1 < rtf.size()) {
      bytes += rtf[i + 1];  // an escaped brace or backslash
      i += 2;
    } else {
      if (c != '\r' && c != '\n') bytes += c;
      ++i;
    }
  }
  endLine();
  out.pop_back();
  // "[HEADnnn]" starts a heading's line.
  for (std::string& line : out) {
    const size_t at = line.find("[HEAD");
    const size_t close = at == std::string::npos ? at : line.find(']', at);
    if (close != std::string::npos) line = "# " + line.substr(close + 1);
  }
  return out;
}

// The lines of `text` (a summary, a listing), without their line ends.
inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Whether `s` starts with `start`.
inline bool startsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

// The words of a line, split at white space.
inline std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// A number as the report and the summary print it ("2.21", "2,21", with the
// comma or the bracket that closes it: "0,905,", "1.42)"); NaN when the word
// is no number.
inline double number(std::string t) {
  while (!t.empty() && (t.back() == ',' || t.back() == ')')) t.pop_back();
  std::replace(t.begin(), t.end(), ',', '.');
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  return !t.empty() && end && *end == '\0' ? v : NAN;
}

}  // namespace reporttext
