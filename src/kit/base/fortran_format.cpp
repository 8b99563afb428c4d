/*
 * Turns integers, reals and texts into fixed-column fields and back, and runs whole lines through
 * a parsed format list. Parser flattens the format string into a vector of Items, expanding repeat
 * counts and parenthesised groups. format and read then walk that vector with one column position:
 * X, T and L only move it, a literal is written or skipped, and I, F, E and A each take the next
 * value or target. The single-field writers build the bare text first and leave right-alignment
 * and the asterisk overflow to fit.
 */
#include "kit/base/fortran_format.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace ftn {
namespace {

// At least one asterisk is given even for a free width (w <= 0), so a value that cannot be written
// still shows.
std::string stars(int w) { return std::string(static_cast<size_t>(w > 0 ? w : 1), '*'); }

// Right-aligns text in w columns; asterisks when it does not fit; w <= 0: as is.
std::string fit(const std::string& text, int w) {
  if (w <= 0) return text;
  if (static_cast<int>(text.size()) > w) return stars(w);
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + text;
}

// The first snprintf only measures the text; the string gets one extra byte for the NUL that
// snprintf writes, and resize then drops it.
std::string printfDouble(const char* fmt, int precision, double x) {
  const int n = std::snprintf(nullptr, 0, fmt, precision, x);
  if (n <= 0) return {};
  std::string s(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(s.data(), s.size(), fmt, precision, x);
  s.resize(static_cast<size_t>(n));
  return s;
}

// x with precision digits after the point ("%.*f") or in the mantissa after
// its first digit ("%.*e"): std::to_chars gives what printf gives in the C
// locale (the exact value, rounded to nearest), in a fraction of the time
// (a report of an 81 x 81 grid writes some 65,000 numbers); printf where the
// buffer is too small.
std::string printFixed(int precision, double x) {
  char buffer[96];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, precision);
  if (r.ec == std::errc()) return std::string(buffer, r.ptr);
  return printfDouble("%.*f", precision, x);
}
std::string printScientific(int precision, double x) {
  char buffer[96];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision);
  if (r.ec == std::errc()) return std::string(buffer, r.ptr);
  return printfDouble("%.*e", precision, x);
}

// NaN and infinities, as they are written in any real field.
bool writeSpecial(float value, int w, std::string& out) {
  if (std::isnan(value)) {
    out = fit("NaN", w);
    return true;
  }
  if (std::isinf(value)) {
    const bool neg = value < 0;
    const int room = w - (neg ? 1 : 0);
    // The long word is chosen by the room left after the sign: w = 4 with a negative infinity
    // leaves 3, so "-Inf" is fitted, and w = 3 gets "***" because "-Inf" is wider.
    out = fit(std::string(neg ? "-" : "") + (w <= 0 || room >= 8 ? "Infinity" : "Inf"), w);
    return true;
  }
  return false;
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\0'; }

// The characters of a numeric field without its blanks; the field is cut to w
// columns when w >= 0 (columns missing at the end count as blanks anyway).
std::string compact(std::string_view field, int w) {
  if (w >= 0 && field.size() > static_cast<size_t>(w)) field = field.substr(0, static_cast<size_t>(w));
  std::string s;
  for (char ch : field)
    if (!isBlank(ch)) s += ch;
  return s;
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

// ---- output ---------------------------------------------------------------

std::string writeI(long long value, int w) {
  const bool neg = value < 0;
  // The magnitude is negated as unsigned, so LLONG_MIN gives 9223372036854775808 without the
  // signed overflow that -value would cause.
  const unsigned long long mag =
      neg ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string s = std::to_string(mag);
  if (neg) s.insert(s.begin(), '-');
  return fit(s, w);
}

std::string writeF(float value, int w, int d) {
  std::string special;
  if (writeSpecial(value, w, special)) return special;
  if (d < 0) d = 0;
  // the float's exact value, rounded to nearest by printf
  std::string s = printFixed(d, std::fabs(static_cast<double>(value)));
  // A value that rounds to nothing has only '0' digits: -0.0004 with d = 3 gives "0.000", so neg
  // stays false and no minus is written.
  bool zero = true;
  for (char ch : s)
    if (isDigit(ch) && ch != '0') zero = false;
  const bool neg = std::signbit(value) && !zero;
  if (d == 0) s += '.';
  if (neg) s.insert(s.begin(), '-');
  if (w <= 0) return s;
  // The leading zero goes only when the text is too wide: F4.3 of 0.25 gives "0.250" (5 columns),
  // which becomes ".250".
  if (static_cast<int>(s.size()) > w && d > 0) {
    // drop the optional "0" before the point
    const size_t zeroAt = neg ? 1 : 0;
    if (s.size() > zeroAt + 1 && s[zeroAt] == '0' && s[zeroAt + 1] == '.') s.erase(zeroAt, 1);
  }
  return fit(s, w);
}

std::string writeE(float value, int w, int d, int e) {
  std::string special;
  if (writeSpecial(value, w, special)) return special;
  if (d < 1) return stars(w);
  const double x = std::fabs(static_cast<double>(value));
  std::string digits;
  int exponent = 0;
  if (x == 0.0) {
    digits.assign(static_cast<size_t>(d), '0');
  } else {
    // d - 1 digits after the first digit give d significant digits, which are read as 0.ddd: E7.3
    // of 42 gives "4.20e+01", digits "420" and exponent 1 + 1 = 2, written as ".420E+02".
    const std::string s = printScientific(d - 1, x);  // "D.DDDe+XX"
    const size_t epos = s.find('e');
    for (size_t k = 0; k < epos; ++k)
      if (isDigit(s[k])) digits += s[k];
    exponent = std::atoi(s.c_str() + epos + 1) + 1;
  }
  const int mag = exponent < 0 ? -exponent : exponent;
  std::string expText = exponent < 0 ? "-" : "+";
  // With no exponent width, exponents up to 99 get the letter and two digits, 100 to 999 take the
  // letter's column, and beyond 999 the field is asterisks.
  if (e <= 0) {
    if (mag <= 99) {
      expText = "E" + expText + (mag < 10 ? "0" : "") + std::to_string(mag);
    } else if (mag <= 999) {
      expText += std::to_string(mag);
    } else {
      return stars(w);
    }
  } else {
    const std::string m = std::to_string(mag);
    // With an explicit e, an exponent of more digits than e makes asterisks; a shorter one is
    // zero-padded to e digits.
    if (static_cast<int>(m.size()) > e) return stars(w);
    expText = "E" + expText + std::string(static_cast<size_t>(e) - m.size(), '0') + m;
  }
  const bool neg = std::signbit(value) && x != 0.0;
  std::string body = "." + digits + expText;
  if (neg) body.insert(body.begin(), '-');
  // The "0" before the point is added only when one more column is free: E8.2 of 123 gives
  // ".12E+03" (7 columns), so "0.12E+03" fits, while E7.2 keeps ".12E+03".
  if (w <= 0 || static_cast<int>(body.size()) + 1 <= w) body.insert(neg ? 1 : 0, "0");
  return fit(body, w);
}

std::string writeA(std::string_view text, int w) {
  if (w < 0) return std::string(text);
  // A text as long as the field or longer keeps its first w characters; nothing is right-aligned
  // then.
  if (text.size() >= static_cast<size_t>(w)) return std::string(text.substr(0, static_cast<size_t>(w)));
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + std::string(text);
}

// ---- input ----------------------------------------------------------------

int readI(std::string_view field, int& status, int w) {
  status = kOk;
  const std::string s = compact(field, w);
  if (s.empty()) return 0;
  size_t k = 0;
  bool neg = false;
  // A sign alone, such as "  -  ", reaches the end here and counts as a bad number, not as 0.
  if (s[k] == '+' || s[k] == '-') neg = s[k++] == '-';
  if (k == s.size()) {
    status = kBadNumber;
    return 0;
  }
  long long v = 0;
  // A negative number may reach 2147483648 so that INT_MIN can be read; since each digit is
  // checked at once, v stays below eleven digits and never overflows the long long.
  const long long limit = neg ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; k < s.size(); ++k) {
    if (!isDigit(s[k])) {
      status = kBadNumber;
      return 0;
    }
    v = v * 10 + (s[k] - '0');
    if (v > limit) {
      status = kOverflow;
      return 0;
    }
  }
  // For -2147483648, -v is formed in long long and fits in int, giving INT_MIN.
  return static_cast<int>(neg ? -v : v);
}

float readF(std::string_view field, int d, int& status, int w) {
  status = kOk;
  const std::string s = compact(field, w);
  if (s.empty()) return 0.0f;
  size_t k = 0;
  std::string number;
  if (s[k] == '+' || s[k] == '-') number += s[k++];
  bool point = false;
  int digitCount = 0;
  // The mantissa takes digits and one point; a second point or any other character ends it and is
  // judged as the start of an exponent below.
  for (; k < s.size(); ++k) {
    if (isDigit(s[k])) {
      number += s[k];
      ++digitCount;
    } else if (s[k] == '.' && !point) {
      number += '.';
      point = true;
    } else {
      break;
    }
  }
  if (digitCount == 0) {
    status = kBadNumber;
    return 0.0f;
  }
  long exponent = 0;
  if (k < s.size()) {
    const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(s[k])));
    // A letter E, D or Q is skipped, and a bare sign may also start the exponent ("1.5-3"); any
    // other character after the mantissa is a bad number.
    if (ch == 'E' || ch == 'D' || ch == 'Q') ++k;
    else if (ch != '+' && ch != '-') {
      status = kBadNumber;
      return 0.0f;
    }
    bool expNeg = false;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) expNeg = s[k++] == '-';
    if (k == s.size()) {
      status = kBadNumber;
      return 0.0f;
    }
    for (; k < s.size(); ++k) {
      if (!isDigit(s[k])) {
        status = kBadNumber;
        return 0.0f;
      }
      // Digits beyond a magnitude of 100000 are still checked but no longer added, so the long
      // cannot overflow; strtof then gives an infinity (overflow) or zero.
      if (exponent < 100000) exponent = exponent * 10 + (s[k] - '0');
    }
    if (expNeg) exponent = -exponent;
  }
  // Implied decimals only apply without a written point: "  150" as F5.3 becomes "150e-3", which
  // is 0.15.
  if (!point && d > 0) exponent -= d;
  number += "e" + std::to_string(exponent);
  errno = 0;
  // The assembled decimal string is rounded to float once by strtof; a result beyond the float
  // range comes back as an infinity and is turned into kOverflow.
  const float v = std::strtof(number.c_str(), nullptr);
  if (std::isinf(v)) {
    status = kOverflow;
    return 0.0f;
  }
  return v;
}

void readA(std::string_view field, int w, char* dst, int n) {
  if (n <= 0) return;
  if (w < 0) w = n;
  // the w columns of the field, missing ones as blanks
  std::string cols(field.substr(0, std::min(field.size(), static_cast<size_t>(w))));
  cols.resize(static_cast<size_t>(w), ' ');
  // Example: w = 5, n = 3 and columns "ABCDE" give "CDE"; w = 2 and n = 3 give "AB ".
  if (w >= n) assignPadded(dst, n, std::string_view(cols).substr(static_cast<size_t>(w - n)));
  else assignPadded(dst, n, cols);
}

// ---- format lists -----------------------------------------------------------

namespace {

// One flattened descriptor: w is the field width (-1 for A without one), the columns to skip for
// X, the 1-based column for T, or the columns to move back for L.
struct Item {
  char code = 0;  // I F E A X T L (left tab), ' (literal)
  int w = -1;
  int d = 0;
  int e = 0;
  std::string text;
};

// These limits bound how far a format string can expand through repeat counts and how deep its
// groups can nest.
constexpr int kMaxItems = 4096;
constexpr int kMaxDepth = 16;

class Parser {
 public:
  explicit Parser(std::string_view f) : f_(f) {}

  bool parse(std::vector<Item>& out) {
    skipBlanks();
    bool outer = false;
    if (pos_ < f_.size() && f_[pos_] == '(') {
      // the outer parentheses of the list; a list without them is taken as well
      outer = true;
      ++pos_;
    }
    if (!list(out, 0)) return false;
    skipBlanks();
    if (outer) {
      if (pos_ >= f_.size() || f_[pos_] != ')') return false;
      ++pos_;
      skipBlanks();
    }
    // Anything left after the list, such as an extra ")", makes the whole format fail.
    return pos_ == f_.size();
  }

 private:
  std::string_view f_;
  size_t pos_ = 0;

  void skipBlanks() {
    while (pos_ < f_.size() && f_[pos_] == ' ') ++pos_;
  }
  bool number(int& v) {
    skipBlanks();
    if (pos_ >= f_.size() || !isDigit(f_[pos_])) return false;
    long long x = 0;
    while (pos_ < f_.size() && isDigit(f_[pos_])) {
      x = x * 10 + (f_[pos_++] - '0');
      // Numbers above 100000 are refused, which keeps every width and repeat count in int range
      // and the item-count products small.
      if (x > 100000) return false;
    }
    v = static_cast<int>(x);
    return true;
  }
  char upper() {
    skipBlanks();
    return pos_ < f_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(f_[pos_]))) : '\0';
  }

  // items up to a closing parenthesis or the end
  bool list(std::vector<Item>& out, int depth) {
    if (depth > kMaxDepth) return false;
    skipBlanks();
    // An empty list "()" yields no items rather than an error.
    if (pos_ < f_.size() && f_[pos_] == ')') return true;  // empty list
    for (;;) {
      if (!item(out, depth)) return false;
      if (static_cast<int>(out.size()) > kMaxItems) return false;
      skipBlanks();
      if (pos_ < f_.size() && f_[pos_] == ',') {
        ++pos_;
        continue;
      }
      return true;
    }
  }

  bool item(std::vector<Item>& out, int depth) {
    skipBlanks();
    int repeat = 1;
    // A leading number is a repeat count; for X it becomes the column count ("3X"), and before a
    // quote or T it is refused.
    const bool hasRepeat = pos_ < f_.size() && isDigit(f_[pos_]);
    if (hasRepeat && !number(repeat)) return false;
    const char c = upper();
    if (c == '(') {
      ++pos_;
      std::vector<Item> group;
      if (!list(group, depth + 1)) return false;
      skipBlanks();
      if (pos_ >= f_.size() || f_[pos_] != ')') return false;
      ++pos_;
      // The expanded size is checked in long long before copying: "100(50(I1))" would need 5000
      // items, over kMaxItems, so it fails without building them.
      if (static_cast<long long>(group.size()) * repeat + static_cast<long long>(out.size()) > kMaxItems)
        return false;
      for (int r = 0; r < repeat; ++r) out.insert(out.end(), group.begin(), group.end());
      return true;
    }
    if (c == '\'' || c == '"') {
      if (hasRepeat) return false;
      const char quote = f_[pos_++];
      Item it;
      it.code = '\'';
      for (;;) {
        if (pos_ >= f_.size()) return false;
        if (f_[pos_] == quote) {
          // A doubled quote stands for one quote inside the literal and does not end it.
          if (pos_ + 1 < f_.size() && f_[pos_ + 1] == quote) {
            it.text += quote;
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        it.text += f_[pos_++];
      }
      out.push_back(it);
      return true;
    }
    if (c == '\0') return false;
    ++pos_;
    Item it;
    it.code = c;
    switch (c) {
      case 'X':
        it.w = repeat;
        out.push_back(it);
        return true;
      case 'T': {
        if (hasRepeat) return false;
        const char next = upper();
        // TRn is turned into an X of n columns and TLn into an L; a plain Tn must name a column of
        // at least 1.
        if (next == 'R' || next == 'L') {
          ++pos_;
          it.code = next == 'R' ? 'X' : 'L';
        }
        if (!number(it.w)) return false;
        if (it.code == 'T' && it.w < 1) return false;
        out.push_back(it);
        return true;
      }
      case 'I':
        if (!number(it.w)) return false;
        break;
      case 'F':
      case 'E':
        if (!number(it.w)) return false;
        skipBlanks();
        if (pos_ >= f_.size() || f_[pos_] != '.') return false;
        ++pos_;
        if (!number(it.d)) return false;
        if (c == 'E') {
          if (it.d < 1) return false;
          if (upper() == 'E') {
            ++pos_;
            if (!number(it.e) || it.e < 1) return false;
          }
        }
        break;
      case 'A':
        skipBlanks();
        // Without digits after A, w stays -1: format writes the whole text and read uses the
        // target's length.
        if (pos_ < f_.size() && isDigit(f_[pos_]) && !number(it.w)) return false;
        break;
      default:
        return false;
    }
    // a list longer than kMaxItems is refused before it is built
    if (static_cast<long long>(repeat) + static_cast<long long>(out.size()) > kMaxItems) return false;
    for (int r = 0; r < repeat; ++r) out.push_back(it);
    return true;
  }
};

bool isData(const Item& it) { return it.code == 'I' || it.code == 'F' || it.code == 'E' || it.code == 'A'; }

// The line is padded with blanks up to pos, then the text overwrites columns there, so text
// written after a T or L that moved back replaces what was in those columns.
void putAt(std::string& line, size_t pos, const std::string& text) {
  if (line.size() < pos) line.resize(pos, ' ');
  if (line.size() < pos + text.size()) line.resize(pos + text.size(), ' ');
  line.replace(pos, text.size(), text);
}

}  // namespace

std::string format(std::string_view fmt, std::initializer_list<Value> values, int* status) {
  int dummy = 0;
  // Without a status pointer the results go to a local, so the code below never tests for null.
  int& st = status ? *status : dummy;
  st = kOk;
  std::vector<Item> items;
  if (!Parser(fmt).parse(items)) {
    st = kBadFormat;
    return {};
  }
  std::string line;
  size_t pos = 0;
  auto next = values.begin();
  for (const Item& it : items) {
    // Only a data item needs a value: with "('a=',I3)" and no values the literal is still written
    // and the line is "a=".
    if (isData(it) && next == values.end()) break;
    std::string text;
    switch (it.code) {
      case 'X':
        pos += static_cast<size_t>(it.w);
        if (line.size() < pos) line.resize(pos, ' ');
        continue;
      case 'T':
        pos = static_cast<size_t>(it.w - 1);
        if (line.size() < pos) line.resize(pos, ' ');
        continue;
      case 'L':
        // L stops at the first column instead of going below 0.
        pos = pos > static_cast<size_t>(it.w) ? pos - static_cast<size_t>(it.w) : 0;
        continue;
      case '\'':
        text = it.text;
        break;
      default: {
        const Value& v = *next++;
        bool ok = true;
        if (it.code == 'I') {
          ok = v.kind == Value::kInt;
          if (ok) text = writeI(v.i, it.w);
        } else if (it.code == 'F' || it.code == 'E') {
          ok = v.kind == Value::kReal;
          if (ok) text = it.code == 'F' ? writeF(v.f, it.w, it.d) : writeE(v.f, it.w, it.d, it.e);
        } else {
          ok = v.kind == Value::kText;
          if (ok) text = writeA(v.s, it.w);
        }
        // A value of the wrong kind fills its field with asterisks and writing goes on; only the
        // first error is kept in st.
        if (!ok) {
          text = stars(it.w);
          if (st == kOk) st = kTypeMismatch;
        }
      }
    }
    putAt(line, pos, text);
    pos += text.size();
  }
  // Values left over make kTooManyItems only when no earlier error was recorded.
  if (next != values.end() && st == kOk) st = kTooManyItems;
  return line;
}

int read(std::string_view line, std::string_view fmt, std::initializer_list<Target> targets) {
  std::vector<Item> items;
  if (!Parser(fmt).parse(items)) return kBadFormat;
  size_t pos = 0;
  auto next = targets.begin();
  for (const Item& it : items) {
    if (isData(it) && next == targets.end()) break;
    switch (it.code) {
      case 'X':
        pos += static_cast<size_t>(it.w);
        continue;
      case 'T':
        pos = static_cast<size_t>(it.w - 1);
        continue;
      case 'L':
        pos = pos > static_cast<size_t>(it.w) ? pos - static_cast<size_t>(it.w) : 0;
        continue;
      case '\'':
        // On input a literal skips as many columns as it has characters.
        pos += it.text.size();
        continue;
      default:
        break;
    }
    const Target& t = *next++;
    // An A without width reads as many columns as the text target holds; for a target of another
    // kind w is 0 and the kind check below refuses it.
    const int w = it.code == 'A' && it.w < 0 ? (t.kind == Target::kText ? t.n : 0) : it.w;
    // I, F and E with a width of 0 ("I0") cannot mark out a field, so the format is refused.
    if (w <= 0 && it.code != 'A') return kBadFormat;  // input needs a width
    const std::string_view field =
        pos < line.size() ? line.substr(pos, static_cast<size_t>(w)) : std::string_view();
    pos += static_cast<size_t>(w);
    int st = kOk;
    if (it.code == 'I') {
      if (t.kind != Target::kInt) return kTypeMismatch;
      const int v = readI(field, st, w);
      // Returning at once leaves this target and every later one unchanged.
      if (st != kOk) return st;
      *t.ip = v;
    } else if (it.code == 'F' || it.code == 'E') {
      if (t.kind != Target::kReal) return kTypeMismatch;
      const float v = readF(field, it.d, st, w);
      if (st != kOk) return st;
      *t.fp = v;
    } else {
      if (t.kind != Target::kText) return kTypeMismatch;
      readA(field, w, t.cp, t.n);
    }
  }
  // Targets left over give kTooManyItems, while the ones already read keep their new values.
  return next == targets.end() ? kOk : kTooManyItems;
}

}  // namespace ftn
