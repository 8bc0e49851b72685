#include "host/core/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include "host/core/Error.h"
#include "host/core/Text.h"

namespace motte::inline host {
namespace {

constexpr uint32_t kMostSteps = 200'000;
constexpr uint32_t kMostKilobytes = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

PCRE2_SPTR BytesOf(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

}  // namespace

struct Pattern::Compiled {
  Owned<pcre2_code> code;
  Owned<pcre2_match_context> limits;
};

Pattern::Pattern(std::string_view expression) {
  int failure = 0;
  PCRE2_SIZE place = 0;
  Compiled compiled{{pcre2_compile(BytesOf(expression), expression.size(),
                                   PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &failure, &place, nullptr),
                     pcre2_code_free},
                    {pcre2_match_context_create(nullptr), pcre2_match_context_free}};
  if (!compiled.code) throw Error(fmt::format("The pattern '{}' is malformed at {}", expression, place));
  pcre2_set_match_limit(compiled.limits.get(), kMostSteps);
  pcre2_set_heap_limit(compiled.limits.get(), kMostKilobytes);
  // Where compiling to machine code is not possible, the interpreter serves.
  pcre2_jit_compile(compiled.code.get(), PCRE2_JIT_COMPLETE);
  _compiled = std::make_shared<Compiled>(std::move(compiled));
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, size_t from) const {
  const pcre2_code* code = _compiled->code.get();
  const Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
  if (pcre2_match(code, BytesOf(text), text.size(), from, 0, data.get(), _compiled->limits.get()) <= 0)
    return std::nullopt;

  const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
  Match match{bounds[0], bounds[1], {}};
  for (uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group, bounds += 2) {
    match.groups.push_back(bounds[0] == PCRE2_UNSET ? std::string_view()
                                                    : text.substr(bounds[0], bounds[1] - bounds[0]));
  }
  return match;
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text, size_t most) const {
  std::vector<Match> matches;
  for (size_t from = 0; matches.size() < most;) {
    std::optional<Match> match = Find(text, from);
    if (!match) break;
    from = match->end;
    const bool isEmpty = match->start == match->end;
    matches.push_back(std::move(*match));
    if (isEmpty && from == text.size()) break;
    if (isEmpty) Text::NextCodePoint(text, from);
  }
  return matches;
}

}  // namespace motte::inline host
