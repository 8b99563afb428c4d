// Body-text markup of the report: colour groups from braces, the highlight of
// failed checks, and RTF escapes for everything that is text.
#include <cstdio>
#include <cstring>

#include "report/report_writer.h"

namespace {

// One character as RTF text: backslashes and braces escaped, bytes above 127
// as \'hh (RTF is 7-bit), a tab as \tab; every other byte below 32 (NUL, a
// line end, ...) is a blank, so that nothing a user typed reaches the file
// raw. The highlight marks of markFailedCheckLine stay for applyHighlight
// when `keepMarks` (a line the program composed).
void appendLiteral(std::string& out, char c, bool keepMarks) {
  const unsigned char b = static_cast<unsigned char>(c);
  if (keepMarks && (c == kHighlightStart || c == kHighlightEnd)) {
    out += c;
  } else if (c == '\t') {
    out += "\\tab ";
  } else if (b < 32) {
    out += ' ';
  } else if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += c;
  } else if (b > 127) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\'%02x", b);
    out += hex;
  } else {
    out += c;
  }
}

// The first byte 1 becomes a blank and the text is prefixed with the
// highlight group, which the first byte 2 (or the end of the line) closes.
// Further marks become blanks, so the groups always balance.
std::string applyHighlight(const std::string& text) {
  const size_t start = text.find(kHighlightStart);
  std::string out;
  if (start == std::string::npos) {
    out = text;
    for (char& c : out)
      if (c == kHighlightEnd) c = ' ';
    return out;
  }
  out = "{\\cf6 ";
  bool closed = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kHighlightStart) {
      out += ' ';
    } else if (c == kHighlightEnd) {
      out += closed ? ' ' : '}';
      closed = true;
    } else {
      out += c;
    }
  }
  if (!closed) out += '}';
  return out;
}

}  // namespace

std::string rtfLiteral(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) appendLiteral(out, c, false);
  return out;
}

// Colour groups: a '{' from position 3 on opens colour 2 (written as a blank
// and the group), a '}' closes the innermost open one; braces that open or
// close no group are text. Groups still open at the end are closed.
std::string applyRtfMarkup(char* text, const int& n) {
  const int used = n < 0 ? 0 : (n > kBodyLineCapacity ? kBodyLineCapacity : n);
  std::string out;
  out.reserve(used + 16);
  int open = 0;
  for (int i = 1; i <= used; ++i) {
    const char c = text[i - 1];
    if (c == '{' && i >= 3) {
      out += " {\\cf2 ";
      ++open;
    } else if (c == '}' && open > 0) {
      out += " }";
      --open;
    } else {
      appendLiteral(out, c, true);
    }
  }
  out.append(static_cast<size_t>(open), '}');
  out = applyHighlight(out);
  const size_t keep = out.size() < static_cast<size_t>(kBodyLineCapacity) ? out.size() : kBodyLineCapacity;
  std::memcpy(text, out.data(), keep);
  if (keep < static_cast<size_t>(kBodyLineCapacity)) std::memset(text + keep, ' ', kBodyLineCapacity - keep);
  return out;
}

// The user's own text as a body text: no colour groups and no highlight (a
// byte of the marks is a control byte the user typed).
std::string literalBodyText(const char* text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) appendLiteral(out, text[i], false);
  return out;
}
