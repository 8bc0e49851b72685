#include "Headers.h"

#include <fmt/format.h>

#include <algorithm>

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
    if (path.ends_with(".h")) {
      _texts[Path::Stem(path)] += Files::Read(Path::Join(sourceFolder, path));
      _folders[Path::Stem(path)] = Path::Folder(path);
    } else if (Path::FileName(path) == "types.cpp") {
      _bindings[Path::Folder(path)] += Files::Read(Path::Join(sourceFolder, path));
    }
  }
}

std::string_view Headers::TextOf(std::string_view className) const {
  if (className.empty()) return {};
  const auto found = _texts.find(className);
  return found == _texts.end() ? std::string_view() : found->second;
}

std::optional<Headers::Place> Headers::PlaceOf(const Type& type) const {
  const std::string_view name = type.shortName();
  const Pattern declaration(fmt::format(R"((?m)^( *)(?:class|struct) {}\b[^;]*\{{)", name));
  // A class nested in the class before it in its name, as "Host.LensFlare.Element", or one of its own header.
  const std::vector<std::string> parts = Text::Split(type.name(), ".");
  for (const std::string_view header : {parts.size() > 1 ? std::string_view(parts[parts.size() - 2]) : "", name}) {
    const std::string_view text = TextOf(header);
    if (const auto match = declaration.Find(text)) return Place{text, *match};
  }
  return {};
}

std::string Headers::BodyOf(const Type& type) const {
  const auto place = PlaceOf(type);
  // A namespace of functions, such as `Path`, is a header of its own.
  if (!place) return std::string(TextOf(type.shortName()));
  const size_t indent = place->match.groups[1].size();
  if (indent == 0) return std::string(place->text);
  // A nested class's members, indented as those of a class of its own.
  std::string body;
  size_t depth = 1;
  for (size_t position = place->match.end; depth > 0 && position < place->text.size();) {
    const size_t end = std::min(place->text.find('\n', position), place->text.size());
    const std::string_view line = place->text.substr(position, end - position);
    depth += std::ranges::count(line, '{') - std::ranges::count(line, '}');
    const size_t spaces = std::min(line.find_first_not_of(' '), line.size());
    body.append(line.substr(std::min(indent, spaces))).push_back('\n');
    position = end + 1;
  }
  return body;
}

std::vector<std::string> Headers::CommentOf(const Type& type) const {
  const auto place = PlaceOf(type);
  return place ? CommentAbove(place->text, place->match.start) : std::vector<std::string>();
}

Headers::Declaration Headers::Find(const Member& member, std::optional<size_t> parameterCount) const {
  if (member.name == Type::kIndexer) return {};
  const std::string_view name = member.name == Type::kConstructor ? member.owner->shortName() : member.name;
  // A member of a class, or a function of a namespace.
  const Pattern declaration(
      fmt::format(R"((?m)^(?:  (?:\w[^=;{{\n]* )?{0}(?:\(|[ ;,{{])|(?:\w[^=;{{\n]* )?{0}\())", name));
  // The class's own header, then that of the class whose member the description forwards to.
  const std::string body = BodyOf(*member.owner);
  for (const std::string_view text : {std::string_view(body), TextOf(ForwardedClass(member))}) {
    for (const Pattern::Match& match : declaration.FindAll(text)) {
      if (!parameterCount) return {CommentAbove(text, match.start), {}};
      std::vector<std::string> parameters = ParameterNames(text.substr(match.end));
      if (text[match.end - 1] == '(' && parameters.size() == parameterCount) {
        return {CommentAbove(text, match.start), std::move(parameters)};
      }
    }
  }
  if (!parameterCount || member.name == Type::kConstructor) return {};
  return {{}, BoundParameters(member, *parameterCount)};
}

std::string_view Headers::BindingsOf(const Member& member) const {
  const auto folder = _folders.find(member.owner->shortName());
  const auto found = folder == _folders.end() ? _bindings.end() : _bindings.find(folder->second);
  return found == _bindings.end() ? std::string_view() : std::string_view(found->second);
}

std::string Headers::ForwardedClass(const Member& member) const {
  // An instance member bound elsewhere is most often its base's, already documented there.
  if (!member.isStatic) return {};
  const Pattern binding(fmt::format(R"("{}",\s*&(\w+)::{}\b)", member.name, member.name));
  const auto match = binding.Find(BindingsOf(member));
  return match && match->groups[1] != member.owner->shortName() ? std::string(match->groups[1]) : std::string();
}

std::vector<std::string> Headers::BoundParameters(const Member& member, size_t parameterCount) const {
  const std::string_view text = BindingsOf(member);
  if (text.empty()) return {};

  // The description gives a lambda, or names a function of the same file.
  const Pattern binding(fmt::format(R"("{}",\s*(?:\[[^\]]*\]\s*\(|&(?:\w+::)*(\w+)))", member.name));
  for (const Pattern::Match& match : binding.FindAll(text)) {
    std::optional<size_t> list = match.end;
    if (!match.groups[1].empty()) {
      const auto function = Pattern(fmt::format(R"((?m)^\w[^=;{{\n]* {}\()", match.groups[1])).Find(text);
      list = function ? std::optional(function->end) : std::nullopt;
    }
    if (!list) continue;
    std::vector<std::string> parameters = ParameterNames(text.substr(*list));
    // An instance method's function takes the object first.
    if (!member.isStatic && !parameters.empty()) parameters.erase(parameters.begin());
    if (parameters.size() == parameterCount) return parameters;
  }
  return {};
}

}  // namespace motte
