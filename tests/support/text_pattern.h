// Regular expressions for the tests' reading of texts (reports, program
// output, help files, sources). std::regex is instantiated here alone, once:
// a test file that used it directly compiled its templates again, about
// eight seconds of CPU per file in the sanitized build.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace textpattern {

// One match: [0] the whole matched text, [k] the text of the k-th group
// ("" where that group took no part).
using Match = std::vector<std::string>;

// A compiled expression (ECMAScript syntax, as std::regex by default). Build
// one once (a function-local static) where it is used in a loop.
class Pattern {
 public:
  explicit Pattern(const std::string& expression);
  ~Pattern();
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  // The whole text matches (std::regex_match); groups gets the match.
  bool matchesWhole(const std::string& text) const;
  bool matchesWhole(const std::string& text, Match& groups) const;
  // Some part of the text matches (std::regex_search); groups gets the first.
  bool foundIn(const std::string& text) const;
  bool foundIn(const std::string& text, Match& groups) const;
  // Every match in the text, left to right, as std::sregex_iterator walks.
  std::vector<Match> allIn(const std::string& text) const;

 private:
  struct Compiled;
  std::unique_ptr<const Compiled> compiled_;
};

}  // namespace textpattern
