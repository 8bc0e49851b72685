#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Nothing here depends on the locale.
namespace motte::inline host {

namespace Text {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr char32_t kReplacement = 0xFFFD;

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
/// Empty pieces are kept. An empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Cuts Unicode white space off both ends.
std::string_view Trim(std::string_view text);
bool IsWhiteSpace(char32_t codePoint);
/// ASCII letters only.
std::string ToLower(std::string_view text);
/// Cuts one byte order mark off the front.
std::string_view WithoutByteOrderMark(std::string_view bytes);
std::string WithByteOrderMark(std::string_view text);

/// Reads the code point at byte `position` and moves past it. A malformed byte reads as `kReplacement`.
char32_t NextCodePoint(std::string_view text, size_t& position);
/// A surrogate, or a value beyond Unicode, is written as `kReplacement`.
void AppendCodePoint(std::string& text, char32_t codePoint);
/// The bytes as valid UTF-8, each malformed byte replaced.
std::string FromBytes(std::string_view bytes);

std::u16string ToUtf16(std::string_view text);
/// An unpaired surrogate becomes `kReplacement`.
std::string FromUtf16(std::u16string_view units);
/// The length in UTF-16 units, as scripts count.
int Utf16Length(std::string_view text);
/// `start` and `length` are in UTF-16 units. Throws `Error` when they leave the text.
std::string Utf16Substring(std::string_view text, int start, int length);

}  // namespace Text

namespace NumberText {

/// The general form: up to 7 significant digits for a float and 15 for a double, with an exponent ("1E+20", "1E-05")
/// only where the plain form would need more. Also "NaN", "Infinity" and "-Infinity".
std::string Of(float number);
std::string Of(double number);

// White space around the number and a leading sign are allowed. Nothing for any other text, or a number out of range.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Takes a fraction, an exponent, and the three names that `Of` writes.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The same, but they throw `Error`.
int32_t ToInt32(std::string_view text);
int64_t ToInt64(std::string_view text);
double ToDouble(std::string_view text);

}  // namespace NumberText

}  // namespace motte::inline host
