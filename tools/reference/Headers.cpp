#include "Headers.h"

#include <fmt/format.h>

#include "host/core/Pattern.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"

namespace motte {
namespace {

/// Captures the comment lines, for a pattern that goes on with the start of a line.
constexpr std::string_view kComment = R"((?m)((?:^ */// ?.*\n)*)^)";

std::vector<std::string> LinesOf(std::string_view comment) {
  static const Pattern line("/// ?(.*)");
  std::vector<std::string> lines;
  for (const Pattern::Match& match : line.FindAll(comment)) lines.emplace_back(match.groups[1]);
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
  const auto match =
      Pattern(fmt::format(R"({}(?:class|struct) {}\b[^;]*\{{)", kComment, type.shortName())).Find(TextOf(type));
  return match ? LinesOf(match->groups[1]) : std::vector<std::string>();
}

Headers::Declaration Headers::Find(const Member& member, std::optional<size_t> parameterCount) const {
  if (member.name == Type::kIndexer) return {};
  const std::string_view name = member.name == Type::kConstructor ? member.owner->shortName() : member.name;
  const std::string_view text = TextOf(*member.owner);
  const Pattern declaration(fmt::format(R"({}  (?:\w[^=;{{\n]* )?{}(?:\(|[ ;,{{]))", kComment, name));
  for (const Pattern::Match& match : declaration.FindAll(text)) {
    if (!parameterCount) return {LinesOf(match.groups[1]), {}};
    std::vector<std::string> parameters = ParameterNames(text.substr(match.end));
    if (text[match.end - 1] == '(' && parameters.size() == parameterCount) {
      return {LinesOf(match.groups[1]), std::move(parameters)};
    }
  }
  return {};
}

}  // namespace motte
