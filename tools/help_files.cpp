// Builds the help files of the help folder from their readable sources in
// data/help/.
//
//   lmvhelp rtf <source.txt> <lmva.rtf>
//     Source (UTF-8): "@ key [key ...]" opens a section shown under every key
//     named; its first line is the heading, then paragraphs separated by
//     empty lines; a line "- text" is a list item. "#" lines are comments.
//     Output: an RTF document (Windows-1252 escapes, \uN for other
//     characters) whose sections start with the hidden key "{\v [HELP key]}".
//     The reader joins lines without a separator and ends a section at the
//     next line holding "[", so text lines never hold "[" (written \'5b),
//     never end inside a control word, and continuation lines start with the
//     blank that separated the words.
//   lmvhelp sketches <source.txt> <lmva.stg>
//     Source: "PICT number aspect", then records in free form:
//       RGBC r g b | PENW | GRUP n | LINE dash x y x y ... | POLY fill x y ...
//       RECT x y w h dash fill | CIRC x y w h dash fill
//       PFEI x1 y1 x2 y2 size dash fill | TEXT x y size record text...
//     Output: the fixed columns of the sketch file, point lines (F10.4,1X,F10.4).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"

namespace {

int fail(const std::string& where, const std::string& msg) {
  std::cerr << "lmvhelp: " << where << ": " << msg << "\n";
  return 1;
}

std::vector<std::string> readLines(const char* path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// One UTF-8 code point from s at i (advances i); '?' for a broken sequence.
unsigned nextCodePoint(const std::string& s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  unsigned cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
  if (extra == 0) return '?';
  while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

// Text as RTF: braces and backslashes escaped, "[" and "]" and everything
// beyond ASCII as escapes; "**x**" becomes bold.
std::string escapeRtf(const std::string& text) {
  std::string out;
  bool bold = false;
  char hex[16];
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "**") == 0) {
      out += bold ? "}" : "{\\b ";
      bold = !bold;
      i += 2;
      continue;
    }
    size_t start = i;
    const unsigned cp = nextCodePoint(text, i);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '[' || cp == ']') {
      std::snprintf(hex, sizeof hex, "\\'%02x", cp);
      out += hex;
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      const std::string single = cp1252::fromUtf8(text.substr(start, i - start));
      if (single.size() == 1 && single[0] != '?') {
        std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(single[0]));
        out += hex;
      } else {
        std::snprintf(hex, sizeof hex, "\\u%d?", cp > 32767 ? static_cast<int>(cp) - 65536 : static_cast<int>(cp));
        out += hex;
      }
    }
  }
  if (bold) out += "}";
  return out;
}

// One paragraph: prefix (control words, ending in a blank), the text wrapped
// at blanks into lines of about 100 characters (the blank starts the next
// line), and its end ("\par"). Paragraphs carry their own "\pard" instead
// of a group, so the last one of a section keeps its format although the
// pane's text ends in the next key's open group.
void writeParagraph(std::ostream& o, const std::string& prefix, const std::string& text, const std::string& end) {
  const std::string body = escapeRtf(text) + end;
  std::string line = prefix;
  size_t i = 0;
  while (i < body.size()) {
    size_t next = body.find(' ', i + 1);
    if (next == std::string::npos) next = body.size();
    if (line.size() + (next - i) > 100 && line.size() > prefix.size()) {
      o << line << "\n";
      line.clear();
    }
    line.append(body, i, next - i);
    i = next;
  }
  o << line << "\n";
}

int buildRtf(const char* src, const char* dst) {
  bool ok = false;
  const auto lines = readLines(src, ok);
  if (!ok) return fail(src, "cannot read");
  std::ostringstream o;
  o << "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
       "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green70\\blue140;}\n";
  o << "\\viewkind4\\uc1\\pard\\f0\\fs18\n";
  std::vector<std::string> keys;
  std::vector<std::string> body;  // the section's source lines
  int sections = 0;
  auto flush = [&]() -> int {
    if (keys.empty()) return 0;
    // heading, paragraphs, list items
    std::vector<std::pair<char, std::string>> blocks;  // 'h' heading, 'p' paragraph, 'l' list item
    for (const auto& l : body) {
      if (l.empty()) {
        blocks.push_back({'e', ""});
        continue;
      }
      if (blocks.empty()) {
        blocks.push_back({'h', l});
      } else if (l.size() > 2 && l.compare(0, 2, "- ") == 0) {
        blocks.push_back({'l', l.substr(2)});
      } else if (blocks.back().first == 'p' || blocks.back().first == 'l') {
        blocks.back().second += " " + l;
      } else {
        blocks.push_back({'p', l});
      }
    }
    if (blocks.empty() || blocks[0].first != 'h') return fail(src, "section " + keys[0] + " without a heading");
    for (const auto& key : keys) {
      o << "{\\v [HELP " << key << "]}\n";
      for (const auto& [kind, text] : blocks) {
        if (kind == 'h') writeParagraph(o, "\\pard\\sa80{\\b\\cf2\\fs20 ", text, "}\\par");
        if (kind == 'p') writeParagraph(o, "\\pard\\sa60\\fs18 ", text, "\\par");
        if (kind == 'l') writeParagraph(o, "\\pard\\li240\\fi-160\\sa30\\fs18 \\'95 ", text, "\\par");
      }
      ++sections;
    }
    keys.clear();
    body.clear();
    return 0;
  };
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    if (!l.empty() && l[0] == '#') continue;
    if (!l.empty() && l[0] == '@') {
      if (flush()) return 1;
      std::istringstream words(l.substr(1));
      std::string key;
      while (words >> key) keys.push_back(key);
      if (keys.empty()) return fail(src, "line " + std::to_string(n + 1) + ": a section without a key");
      continue;
    }
    if (keys.empty()) {
      if (!l.empty()) return fail(src, "line " + std::to_string(n + 1) + ": text outside a section");
      continue;
    }
    body.push_back(l);
  }
  if (flush()) return 1;
  o << "}\n";
  std::ofstream out(dst, std::ios::binary | std::ios::trunc);
  out << o.str();
  if (!out) return fail(dst, "cannot write");
  std::cout << "lmvhelp: " << sections << " help sections\n";
  return 0;
}

std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

std::string realField(double v) {
  std::string s = fmt("%10.4f", v);
  return s.size() == 10 ? s : std::string(10, '*');
}

int buildSketches(const char* src, const char* dst) {
  bool ok = false;
  const auto lines = readLines(src, ok);
  if (!ok) return fail(src, "cannot read");
  std::ostringstream o;
  int pictures = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string where = std::string(src) + ":" + std::to_string(n + 1);
    std::string l = lines[n];
    if (l.empty() || l[0] == '#') continue;
    std::istringstream in(l);
    std::string kind;
    in >> kind;
    std::vector<double> v;
    auto numbers = [&](size_t count) {
      v.clear();
      double x;
      while ((count == 0 || v.size() < count) && in >> x) v.push_back(x);
    };
    auto ints = [&](size_t from) {
      std::string s;
      for (size_t k = from; k < v.size(); ++k) s += fmt(" %5.0f", v[k]);
      return s;
    };
    if (kind == "PICT") {
      numbers(2);
      if (v.size() != 2) return fail(where, "PICT number aspect");
      o << "PICT" << fmt(" %5.0f", v[0]) << "\n" << "ASPT " << realField(v[1]) << "\n";
      ++pictures;
    } else if (kind == "RGBC") {
      numbers(3);
      if (v.size() != 3) return fail(where, "RGBC r g b");
      o << "RGBC" << fmt(" %3.0f", v[0]) << fmt(" %3.0f", v[1]) << fmt(" %3.0f", v[2]) << "\n";
    } else if (kind == "PENW") {
      o << "PENW\n";
    } else if (kind == "GRUP") {
      numbers(1);
      if (v.size() != 1) return fail(where, "GRUP n");
      o << "GRUP" << ints(0) << "\n";
    } else if (kind == "LINE" || kind == "POLY") {
      numbers(0);
      if (v.size() < 3 || v.size() % 2 != 1) return fail(where, kind + " flag x y x y ...");
      const size_t points = (v.size() - 1) / 2;
      if (kind == "POLY" && points > 100) return fail(where, "more than 100 points");
      o << kind << fmt(" %5.0f", static_cast<double>(points)) << fmt(" %5.0f", v[0]) << "\n";
      for (size_t k = 0; k < points; ++k) o << realField(v[1 + 2 * k]) << " " << realField(v[2 + 2 * k]) << "\n";
    } else if (kind == "RECT" || kind == "CIRC") {
      numbers(6);
      if (v.size() != 6) return fail(where, kind + " x y w h dash fill");
      o << kind;
      for (int k = 0; k < 4; ++k) o << " " << realField(v[k]);
      o << ints(4) << "\n";
    } else if (kind == "PFEI") {
      numbers(7);
      if (v.size() != 7) return fail(where, "PFEI x1 y1 x2 y2 size dash fill");
      o << kind;
      for (int k = 0; k < 5; ++k) o << " " << realField(v[k]);
      o << ints(5) << "\n";
    } else if (kind == "TEXT") {
      numbers(4);
      if (v.size() != 4) return fail(where, "TEXT x y size record text");
      std::string text;
      std::getline(in, text);
      while (!text.empty() && text[0] == ' ') text.erase(0, 1);
      text = cp1252::fromUtf8(text);
      if (text.size() > 80) return fail(where, "text longer than 80 characters");
      o << kind;
      for (int k = 0; k < 3; ++k) o << " " << realField(v[k]);
      o << "     0     0" << fmt(" %5.0f", v[3]) << "\n" << text << "\n";
    } else {
      return fail(where, "unknown record " + kind);
    }
  }
  std::ofstream out(dst, std::ios::binary | std::ios::trunc);
  out << o.str();
  if (!out) return fail(dst, "cannot write");
  std::cout << "lmvhelp: " << pictures << " sketches\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "rtf") return buildRtf(argv[2], argv[3]);
  if (argc == 4 && std::string(argv[1]) == "sketches") return buildSketches(argv[2], argv[3]);
  std::cerr << "usage: lmvhelp rtf <source.txt> <lmva.rtf> | sketches <source.txt> <lmva.stg>\n";
  return 2;
}
