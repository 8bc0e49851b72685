/*
 * Converts between UTF-8, code points, UTF-16 and numbers. Reading goes through `NextCodePoint`
 * and writing through `AppendCodePoint`, which both put `kReplacement` in place of what is not
 * valid, so the conversions built on them do not fail on malformed text. `Utf16Substring` goes to
 * UTF-16 and back to cut by units. The number parsers share one template, and the throwing forms
 * wrap it.
 */
#include "host/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/core/Error.h"

namespace motte::inline host {

namespace Text {
namespace {

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // "a,,b" split at "," gives "a", "" and "b". An empty separator must skip the loop, since it
  // would be found at 0 without end; `Replace` with an empty `from` therefore returns the text
  // unchanged.
  for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr std::u32string_view kSingles = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (codePoint >= '\t' && codePoint <= '\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
         kSingles.find(codePoint) != std::u32string_view::npos;
}

std::string_view Trim(std::string_view text) {
  // Both start at the end, so a text of nothing but white space gives an empty view. For "  a b "
  // the scan leaves `begin` at 2 and `end` at 5, and the inner blank stays.
  size_t begin = text.size();
  size_t end = text.size();
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    if (IsWhiteSpace(NextCodePoint(text, position))) continue;
    begin = std::min(begin, start);
    end = position;
  }
  return text.substr(begin, end - begin);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  // Bytes of longer UTF-8 sequences are outside A to Z and stay as they are.
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  return bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

std::string WithByteOrderMark(std::string_view text) { return std::string(kByteOrderMark).append(text); }

// `position` must be below the text's size. On malformed input it moves by the one lead byte only,
// so the next call looks at the following byte afresh.
char32_t NextCodePoint(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;

  // The leading ones of the lead byte tell the length: 0xE2 has three, so two bytes follow. A
  // stray continuation byte has one and gives 0, which is refused below.
  const size_t followers = std::countl_one(lead) - 1;
  if (followers < 1 || followers > 3 || followers > text.size() - position) return kReplacement;
  // Keeps the lead's payload bits. E2 82 AC starts with 2, then becomes 0x82 and finally 0x20AC.
  char32_t codePoint = lead & (0x3F >> followers);
  for (const char follower : text.substr(position, followers)) {
    if ((follower & 0xC0) != 0x80) return kReplacement;
    codePoint = codePoint << 6 | (follower & 0x3F);
  }
  // Indexed by `followers`, this refuses overlong forms: C0 80 decodes to 0, which is below 0x80.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[followers] || codePoint > 0x10FFFF || IsSurrogate(codePoint)) return kReplacement;
  position += followers;
  return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) return text.push_back(static_cast<char>(codePoint));
  if (codePoint > 0x10FFFF || IsSurrogate(codePoint)) codePoint = kReplacement;

  int followers = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  // The cast keeps the low byte, so the shifted 0xFF80 leaves the mark 0xC0, 0xE0 or 0xF0 for 1, 2
  // or 3 followers. For 0x20AC the lead is 0xE0 | 2 = 0xE2.
  text.push_back(static_cast<char>(0xFF80 >> followers | codePoint >> 6 * followers));
  while (followers-- > 0) text.push_back(static_cast<char>(0x80 | (codePoint >> 6 * followers & 0x3F)));
}

std::string FromBytes(std::string_view bytes) {
  std::string text;
  // Only a first estimate: a malformed byte grows to the three bytes of `kReplacement`.
  text.reserve(bytes.size());
  for (size_t position = 0; position < bytes.size();) AppendCodePoint(text, NextCodePoint(bytes, position));
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (size_t position = 0; position < text.size();) {
    const char32_t codePoint = NextCodePoint(text, position);
    if (codePoint < 0x10000) {
      units.push_back(static_cast<char16_t>(codePoint));
    } else {
      // 0x1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, as 0x10000 has none
      // of the lowest ten bits set.
      units.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t index = 0; index < units.size(); ++index) {
    char32_t codePoint = units[index];
    // A surrogate without its partner is left alone here, and `AppendCodePoint` replaces it.
    if ((codePoint & 0xFC00) == 0xD800 && index + 1 < units.size() && (units[index + 1] & 0xFC00) == 0xDC00) {
      codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (units[++index] & 0x3FF));
    }
    AppendCodePoint(text, codePoint);
  }
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t position = 0; position < text.size();) length += NextCodePoint(text, position) < 0x10000 ? 1 : 2;
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  const std::u16string units = ToUtf16(text);
  // The sum is taken in 64 bits, so two large ints cannot overflow and slip past the check.
  if (start < 0 || length < 0 || int64_t{start} + length > std::ssize(units)) {
    throw Error(fmt::format("{} characters from {} leave a text of {}", length, start, units.size()));
  }
  // A cut through the middle of a surrogate pair leaves a lone half, which comes out as
  // `kReplacement`.
  return FromUtf16(std::u16string_view(units).substr(start, length));
}

}  // namespace Text

namespace NumberText {
namespace {

std::string General(double number, int digits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Negative zero takes this way too and loses its sign.
  if (number == 0) return "0";
  char buffer[32];
  // Limiting the digits hides the widening of a float: 0.1F is about 0.100000001 as a double, but
  // 7 digits give "0.1".
  char* end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, digits).ptr;
  std::replace(buffer, end, 'e', 'E');
  return {buffer, end};
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // In a text of blanks only, nothing is found and `min` cuts the whole text away. On the next
  // line npos + 1 wraps to 0, so the text stays empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  if constexpr (std::floating_point<T>) {
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
  }

  // from_chars takes no "+", but would take "inf" and "nan".
  const size_t first = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  // Also refuses a second sign: "+-5" would otherwise lose its plus and be read as -5.
  if (first == text.size() || (text[first] != '.' && (text[first] < '0' || text[first] > '9'))) return std::nullopt;
  if (text.starts_with('+')) text.remove_prefix(1);

  T number{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: "12px" is refused, and so is "1.5" as an integer, where
  // reading stops at the point.
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

template <class T>
T ParseOrThrow(std::string_view text, std::string_view kind) {
  const std::optional<T> number = Parse<T>(text);
  if (!number) throw Error(fmt::format("'{}' is no {}", text, kind));
  return *number;
}

}  // namespace

std::string Of(float number) { return General(number, 7); }
std::string Of(double number) { return General(number, 15); }

std::optional<int32_t> ParseInt32(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

int32_t ToInt32(std::string_view text) { return ParseOrThrow<int32_t>(text, "32-bit integer"); }
int64_t ToInt64(std::string_view text) { return ParseOrThrow<int64_t>(text, "64-bit integer"); }
double ToDouble(std::string_view text) { return ParseOrThrow<double>(text, "number"); }

}  // namespace NumberText

}  // namespace motte::inline host
