/*
 * Converts between Windows-1252 and UTF-8 by way of Unicode code points. Going out, toUnicode maps
 * one byte and appendUtf8 encodes the code point. Coming in, fromUtf8 decodes a sequence and
 * fromUnicode maps it back. Only the bytes 0x80..0x9F need the table; every other byte is its own
 * code point.
 */
#include "kit/base/cp1252.h"

namespace cp1252 {
namespace {
// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks 1 to 4 bytes by the code point's range. For example, U+00FC (ü) is below 0x800, so it
// becomes 0xC3 (0xC0 | 3) and then 0xBC (0x80 | 0x3C).
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

char32_t toUnicode(unsigned char byte) {
  // The table is indexed from 0: byte 0x80 reads kHigh[0].
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

// ASCII and 0xA0..0xFF map straight back. Any other code point is found by a linear search of the
// 32 entries, so the C1 controls kept in the table also return to their own byte.
int fromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

std::string toUtf8(std::string_view text) {
  std::string out;
  // The extra quarter is only room for growth, since each byte of 0x80 or above takes 2 or 3 UTF-8
  // bytes.
  out.reserve(text.size() + text.size() / 4);
  for (unsigned char b : text) appendUtf8(out, toUnicode(b));
  return out;
}

std::string fromUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      // A stray continuation byte, or a byte of 0xF8 or above, is copied as it stands.
      out += static_cast<char>(b);  // not UTF-8: keep the byte
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      // A sequence cut off at the end of the text fails here. Only its lead byte is copied, and
      // the bytes after it are examined again on their own.
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      const unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    // A decoded character outside Windows-1252, for example U+4E2D, becomes '?'. The whole
    // sequence is consumed either way.
    const int byte = fromUnicode(cp);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace cp1252
