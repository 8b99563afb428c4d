// Two runs' printed outputs compared item by item: two results lines field
// by field, two rows of the summary or the report word by word, two lists
// of printed numbers value by value. The rule that makes a pair alike is the
// caller's (the same text, within one unit of the last printed digit, within
// a share of the value); the loop is this one. A pair that is not alike is
// one failure naming what is compared, the item's number and both items;
// lists of other lengths are one failure naming both lengths (and both
// lists), and nothing of them is compared.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace printedcompare {

using Lines = std::vector<std::string>;

// The fields 1..11 of a results line: ten characters each, blanks cut; a
// field the line does not reach is "", one it reaches in part is that part.
inline Lines resultFields(const std::string& line) {
  Lines out;
  for (size_t at = 0; at < 110; at += 10) {
    std::string s = line.size() > at ? line.substr(at, 10) : std::string();
    const size_t first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
    s.erase(s.find_last_not_of(' ') + 1);
    out.push_back(s);
  }
  return out;
}

// Items 1..n of two lists of `countA` and `countB` items: each pair k
// (0-based) for which `alike(k)` is false is a failure "<what> <k+1>:
// <shown(k)>". Returns the pairs compared (0 when the counts differ).
inline int expectPairsAlike(const std::string& what, size_t countA, size_t countB,
                            const std::function<bool(size_t)>& alike,
                            const std::function<std::string(size_t)>& shown) {
  if (countA != countB) {
    ADD_FAILURE() << what << ": " << countA << " items against " << countB;
    return 0;
  }
  for (size_t k = 0; k < countA; ++k)
    if (!alike(k)) ADD_FAILURE() << what << " " << k + 1 << ": " << shown(k);
  return static_cast<int>(countA);
}

// Two lists of printed items, pair by pair (only the 0-based positions of
// `only` where given; a position beyond the lists is a failure): every pair
// `alike`. A pair that is not is named with both items, then `context` (the
// lines they were taken from, say).
inline void expectItemsAlike(const std::string& what, const Lines& a, const Lines& b,
                             const std::function<bool(const std::string&, const std::string&)>& alike,
                             const std::string& context = "", std::initializer_list<size_t> only = {}) {
  if (a.size() != b.size()) {
    ADD_FAILURE() << what << ": " << a.size() << " items against " << b.size() << "\n"
                  << testing::PrintToString(a) << "\n"
                  << testing::PrintToString(b) << (context.empty() ? "" : "\n") << context;
    return;
  }
  auto compared = [&](size_t k) {
    if (only.size() == 0) return true;
    for (const size_t i : only)
      if (i == k) return true;
    return false;
  };
  for (const size_t i : only)
    if (i >= a.size()) ADD_FAILURE() << what << ": no item " << i + 1 << " of " << a.size() << "\n" << context;
  expectPairsAlike(
      what, a.size(), b.size(), [&](size_t k) { return !compared(k) || alike(a[k], b[k]); },
      [&](size_t k) { return a[k] + " / " + b[k] + (context.empty() ? "" : "\n") + context; });
}

}  // namespace printedcompare
