/*
 * Compiles an expression once and runs it over texts under a shared allowance of steps. `Replace`
 * collects its matches through `FindAll`, and `Find` and `FindAll` each make a `Search` of their
 * own, so no count carries over between calls. When the allowance runs out the search ends as if
 * nothing more matched: `FindAll` returns what it has, and `Replace` leaves the rest of the text
 * as it was.
 */
#include "host/core/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include "host/core/Error.h"
#include "host/core/Text.h"

namespace motte::inline host {
namespace {

// A step is one item of the expression tried, or one byte moved over.
constexpr size_t kBaseSteps = 20'000, kStepsPerByte = 100;
// PCRE2 takes this limit in kibibytes, so it is 4 MiB.
constexpr uint32_t kMostKilobytes = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty view may have a null data pointer, so a valid one is passed in its place.
PCRE2_SPTR BytesOf(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

}  // namespace

struct Pattern::Compiled {
  std::string expression;
  Owned<pcre2_code> code;
};

/// Searches of one text that share one allowance of steps. PCRE2's own limit starts afresh at every place where a match
/// might begin, so the steps are counted here, in callouts.
class Pattern::Search {
 public:
  Search(const Compiled& compiled, std::string_view text)
      : _code(compiled.code.get()),
        _text(text),
        _data(pcre2_match_data_create_from_pattern(_code, nullptr), pcre2_match_data_free),
        _context(pcre2_match_context_create(nullptr), pcre2_match_context_free) {
    pcre2_set_heap_limit(_context.get(), kMostKilobytes);
    // The context keeps `this` for `Count`, so a `Search` must stay at one address while it is in
    // use.
    pcre2_set_callout(_context.get(), &Count, this);
  }
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  std::optional<Match> From(size_t from) {
    // Running out of steps gives a negative result like any failure, so it ends here as no match.
    if (pcre2_match(_code, BytesOf(_text), _text.size(), from, 0, _data.get(), _context.get()) <= 0) {
      return std::nullopt;
    }

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(_data.get());
    Match match{bounds[0], bounds[1], {}};
    for (uint32_t group = 0; group < pcre2_get_ovector_count(_data.get()); ++group, bounds += 2) {
      // An unset group has no offsets to cut by; `substr` would throw on them.
      match.groups.push_back(bounds[0] == PCRE2_UNSET ? std::string_view()
                                                      : _text.substr(bounds[0], bounds[1] - bounds[0]));
    }
    return match;
  }

 private:
  static int Count(pcre2_callout_block* callout, void* search) {
    Search& self = *static_cast<Search*>(search);
    const auto [low, high] = std::minmax(self._position, callout->current_position);
    // Moving from byte 3 to byte 10, or back, costs 1 + 7 = 8 steps. A text of 50 bytes allows
    // 20,000 + 100 * 50 = 25,000 for all its searches together.
    self._steps += 1 + high - low;
    self._position = callout->current_position;
    return self._steps > kBaseSteps + kStepsPerByte * self._text.size() ? PCRE2_ERROR_MATCHLIMIT : 0;
  }

  const pcre2_code* _code;
  std::string_view _text;
  Owned<pcre2_match_data> _data;
  Owned<pcre2_match_context> _context;
  size_t _position = 0;
  size_t _steps = 0;
};

Pattern::Pattern(std::string_view expression) {
  // `Count` runs only because of PCRE2_AUTO_CALLOUT; without it no step would be counted.
  constexpr uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_AUTO_CALLOUT;
  int failure = 0;
  PCRE2_SIZE place = 0;
  Owned<pcre2_code> code(pcre2_compile(BytesOf(expression), expression.size(), kOptions, &failure, &place, nullptr),
                         pcre2_code_free);
  if (!code) throw Error(fmt::format("The pattern '{}' is malformed at {}", expression, place));
  // Where compiling to machine code is not possible, the interpreter serves.
  pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);
  // Copies of a `Pattern` share this code, which is complete by now and only read afterwards.
  _compiled = std::make_shared<Compiled>(Compiled{std::string(expression), std::move(code)});
}

const std::string& Pattern::expression() const { return _compiled->expression; }

std::optional<Pattern::Match> Pattern::Find(std::string_view text, size_t from) const {
  return Search(*_compiled, text).From(from);
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text, size_t most) const {
  Search search(*_compiled, text);
  std::vector<Match> matches;
  for (size_t from = 0; matches.size() < most;) {
    std::optional<Match> match = search.From(from);
    if (!match) break;
    from = match->end;
    const bool isEmpty = match->start == match->end;
    matches.push_back(std::move(*match));
    // `NextCodePoint` must not be called at the end of the text.
    if (isEmpty && from == text.size()) break;
    // An empty match has to be stepped past or it would be found again forever: "x*" over "ab"
    // matches at 0, 1 and 2.
    if (isEmpty) Text::NextCodePoint(text, from);
  }
  return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [&](const Match&) { return std::string(replacement); });
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const Match&)>& replacementOf) const {
  std::string replaced;
  size_t done = 0;
  for (const Match& match : FindAll(text)) {
    replaced.append(text.substr(done, match.start - done)).append(replacementOf(match));
    done = match.end;
  }
  return replaced.append(text.substr(done));
}

}  // namespace motte::inline host
