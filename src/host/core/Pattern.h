#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motte::inline host {

/// A regular expression in PCRE2's syntax, over UTF-8 with Unicode classes. The work of one call is at most in
/// proportion to the text's length, so it may be run on other players' text: a search that would take longer finds
/// nothing further. Any thread may use it.
class Pattern {
 public:
  struct Match {
    /// In bytes.
    size_t start, end;
    /// Views into the searched text: the whole match, then each group. A group that took no part is empty.
    std::vector<std::string_view> groups;
  };

  /// Throws `Error` for a malformed expression.
  explicit Pattern(std::string_view expression);

  const std::string& expression() const;

  /// The first match at or after byte `from`.
  std::optional<Match> Find(std::string_view text, size_t from = 0) const;
  /// The matches from left to right, at most that many.
  std::vector<Match> FindAll(std::string_view text, size_t most = SIZE_MAX) const;
  /// The replacement is literal.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacementOf) const;

 private:
  struct Compiled;
  class Search;

  std::shared_ptr<const Compiled> _compiled;
};

}  // namespace motte::inline host
