#include "kit/base/fixed_text.h"

#include <cstdio>
#include <cstdlib>

int getTrimmedLength(const char* text, int declaredLength) {
  for (int i = declaredLength; i >= 1; --i) {
    const char ch = text[i - 1];
    if (ch != ' ' && ch != '\0') return i;
  }
  return 0;
}

bool equalPadded(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  if (a.compare(0, common, b.substr(0, common)) != 0) return false;
  const std::string_view rest = a.size() > common ? a.substr(common) : b.substr(common);
  for (char ch : rest)
    if (ch != ' ') return false;
  return true;
}

void assignPadded(char* dst, int n, std::string_view src) {
  if (n <= 0) return;
  const int m = static_cast<int>(std::min<size_t>(src.size(), static_cast<size_t>(n)));
  // memmove: the source may overlap the field (a part of it assigned to
  // itself); an empty view may have no data at all
  if (m > 0) std::memmove(dst, src.data(), static_cast<size_t>(m));
  if (m < n) std::memset(dst + m, ' ', static_cast<size_t>(n - m));
}

void lmvIndexFailure(const char* file, int line, long index, long lo, long hi) {
  std::fprintf(stderr, "%s:%d: index %ld outside %ld..%ld\n", file, line, index, lo, hi);
  std::abort();
}
