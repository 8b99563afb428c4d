// The method lists of the checks page, joined at compile time from the method
// rows (bearing_methods.cpp, slope_methods.cpp): "a|b|c", entry n the row of
// method n, so that the list and the rows cannot tell different stories.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// True when the rows stand in the order of their numbers 1, 2, 3, ...
template <class Row, std::size_t N>
constexpr bool methodsInNumberOrder(const Row (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].number != static_cast<int>(i) + 1) return false;
  return true;
}

// Characters of the joined list with its closing NUL.
template <class Row, std::size_t N>
constexpr std::size_t listEntriesLength(const Row (&rows)[N]) {
  std::size_t length = 0;
  for (const Row& row : rows) length += std::string_view(row.listEntry).size() + 1;
  return length;
}

// The rows' listEntry texts joined by '|', NUL-terminated.
template <std::size_t Length, class Row, std::size_t N>
constexpr std::array<char, Length> joinListEntries(const Row (&rows)[N]) {
  std::array<char, Length> joined{};
  std::size_t k = 0;
  for (const Row& row : rows) {
    if (k > 0) joined[k++] = '|';
    for (char c : std::string_view(row.listEntry)) joined[k++] = c;
  }
  joined[k] = '\0';
  return joined;
}
