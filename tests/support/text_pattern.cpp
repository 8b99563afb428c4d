// The one place of the tests that instantiates std::regex (text_pattern.h).
#include "support/text_pattern.h"

#include <regex>

namespace textpattern {

struct Pattern::Compiled {
  std::regex expression;
};

namespace {

Match groupsOf(const std::smatch& m) {
  // Copies every sub-match in order, so [0] is the whole match and a group that took no part gives
  // "", since an unmatched std::sub_match yields an empty string.
  Match groups;
  groups.reserve(m.size());
  for (const auto& sub : m) groups.push_back(sub.str());
  return groups;
}

}  // namespace

// The expression is compiled once here; an invalid expression throws std::regex_error out of this
// constructor.
Pattern::Pattern(const std::string& expression) : compiled_(new Compiled{std::regex(expression)}) {}

// Defined here and not in the header because std::unique_ptr's deleter needs Compiled to be a
// complete type.
Pattern::~Pattern() = default;

bool Pattern::matchesWhole(const std::string& text) const {
  return std::regex_match(text, compiled_->expression);
}

bool Pattern::matchesWhole(const std::string& text, Match& groups) const {
  std::smatch m;
  if (!std::regex_match(text, m, compiled_->expression)) return false;
  groups = groupsOf(m);
  return true;
}

bool Pattern::foundIn(const std::string& text) const {
  return std::regex_search(text, compiled_->expression);
}

bool Pattern::foundIn(const std::string& text, Match& groups) const {
  std::smatch m;
  if (!std::regex_search(text, m, compiled_->expression)) return false;
  groups = groupsOf(m);
  return true;
}

std::vector<Match> Pattern::allIn(const std::string& text) const {
  // An empty vector when the text holds no match.
  std::vector<Match> all;
  for (std::sregex_iterator m(text.begin(), text.end(), compiled_->expression), end; m != end; ++m)
    all.push_back(groupsOf(*m));
  return all;
}

}  // namespace textpattern
