// Windows-1252 text, as the records and files hold it, and UTF-8, as the
// sources, Qt and the terminal use it. Conversion happens only at the GUI and
// report boundary and for literals written in the sources.
#pragma once

#include <string>
#include <string_view>

namespace cp1252 {

// Windows-1252 bytes to UTF-8. The five bytes without a character in
// Windows-1252 become the C1 control of the same number, so nothing is lost.
std::string toUtf8(std::string_view text);

// UTF-8 to Windows-1252. A character Windows-1252 cannot hold becomes '?';
// malformed UTF-8 bytes are taken as Windows-1252 bytes as they stand.
std::string fromUtf8(std::string_view utf8);

// Unicode code point of one Windows-1252 byte, and the byte of a code point
// (-1 when Windows-1252 has none).
char32_t toUnicode(unsigned char byte);
int fromUnicode(char32_t cp);

}  // namespace cp1252

// A German literal from the UTF-8 sources as Windows-1252 bytes:
// W("Stützwand") holds the 9 bytes the records store.
inline std::string W(std::string_view utf8) { return cp1252::fromUtf8(utf8); }
