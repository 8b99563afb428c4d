// The results line a batch run appends to "lmvaerge.dat": eleven fields of
// ten characters. Shared by the tests of batch runs.
#pragma once

#include <string>

namespace resultsline {

// Field f (1..11) of `line`, blanks cut ("" for a blank field or a line too
// short to hold it).
inline std::string field(const std::string& line, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  if (line.size() < at + 10) return {};
  std::string s = line.substr(at, 10);
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace resultsline
