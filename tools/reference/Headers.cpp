#include "Headers.h"

#include <fmt/format.h>

#include "host/core/Pattern.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"

namespace motte {
namespace {

/// The `///` lines right above the line that begins at `lineStart`. They are walked back line by line: a pattern that
/// took them in would try again at every line of a long comment, and run out of its allowance in a large header.
std::vector<std::string> CommentAbove(std::string_view text, size_t lineStart) {
  std::vector<std::string> lines;
  while (lineStart > 0) {
    const size_t previous = text.rfind('\n', lineStart - 2);
    const size_t start = previous == std::string_view::npos ? 0 : previous + 1;
    const std::string_view line = Text::Trim(text.substr(start, lineStart - 1 - start));
    if (!line.starts_with("///")) break;
    const std::string_view content = line.substr(3);
    lines.emplace(lines.begin(), content.starts_with(' ') ? content.substr(1) : content);
    lineStart = start;
  }
  return lines;
}

/// `list` begins behind the opening parenthesis. A parameter without a name gives the empty text.
std::vector<std::string> ParameterNames(std::string_view list) {
  static const Pattern name(R"([\s&*](?:/\*)?([a-z]\w*)(?:\*/)?\s*(?:=[\s\S]*)?$)");
  std::vector<std::string> names;
  for (size_t position = 0, start = 0, depth = 1; depth > 0 && position < list.size(); ++position) {
    const char letter = list[position];
    if (letter == '(' || letter == '<' || letter == '{') ++depth;
    if (letter == ')' || letter == '>' || letter == '}') --depth;
    if ((depth == 0 && position > 0) || (depth == 1 && letter == ',')) {
      const auto match = name.Find(Text::Trim(list.substr(start, position - start)));
      names.emplace_back(match ? match->groups[1] : "");
      start = position + 1;
    }
  }
  return names;
}

}  // namespace

Headers::Headers(const std::string& sourceFolder) {
  for (const std::string& path : Files::ListFilesRecursively(sourceFolder)) {
    if (path.ends_with(".h")) _texts[Path::Stem(path)] += Files::Read(Path::Join(sourceFolder, path));
  }
}

std::string_view Headers::TextOf(const Type& type) const {
  const auto found = _texts.find(type.shortName());
  return found == _texts.end() ? std::string_view() : found->second;
}

std::vector<std::string> Headers::CommentOf(const Type& type) const {
  const std::string_view text = TextOf(type);
  const auto match = Pattern(fmt::format(R"((?m)^(?:class|struct) {}\b[^;]*\{{)", type.shortName())).Find(text);
  return match ? CommentAbove(text, match->start) : std::vector<std::string>();
}

Headers::Declaration Headers::Find(const Member& member, std::optional<size_t> parameterCount) const {
  if (member.name == Type::kIndexer) return {};
  const std::string_view name = member.name == Type::kConstructor ? member.owner->shortName() : member.name;
  const std::string_view text = TextOf(*member.owner);
  const Pattern declaration(fmt::format(R"((?m)^  (?:\w[^=;{{\n]* )?{}(?:\(|[ ;,{{]))", name));
  for (const Pattern::Match& match : declaration.FindAll(text)) {
    if (!parameterCount) return {CommentAbove(text, match.start), {}};
    std::vector<std::string> parameters = ParameterNames(text.substr(match.end));
    if (text[match.end - 1] == '(' && parameters.size() == parameterCount) {
      return {CommentAbove(text, match.start), std::move(parameters)};
    }
  }
  return {};
}

}  // namespace motte
