#include "Headers.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/core/Object.h"
#include "host/core/Pattern.h"
#include "host/core/Shape.h"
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

struct Parameter {
  /// The whole declaration, as "const std::string& name = {}".
  std::string_view text;
  /// Empty when it has none.
  std::string name;
};

/// `list` begins behind the opening parenthesis.
std::vector<Parameter> ParametersOf(std::string_view list) {
  static const Pattern name(R"([\s&*](?:/\*)?([a-z]\w*)(?:\*/)?\s*(?:=[\s\S]*)?$)");
  std::vector<Parameter> parameters;
  for (size_t position = 0, start = 0, depth = 1; depth > 0 && position < list.size(); ++position) {
    const char letter = list[position];
    if (letter == '(' || letter == '<' || letter == '{') ++depth;
    if (letter == ')' || letter == '>' || letter == '}') --depth;
    if ((depth == 0 && position > 0) || (depth == 1 && letter == ',')) {
      const std::string_view text = Text::Trim(list.substr(start, position - start));
      const auto match = name.Find(text);
      parameters.push_back({text, match ? std::string(match->groups[1]) : ""});
      start = position + 1;
    }
  }
  return parameters;
}

/// Whether the C++ declaration of a parameter looks like it takes the shape.
bool Takes(std::string_view declaration, const Shape& shape) {
  static const Pattern integer(R"(\b(?:u?int\w*|long|short|size_t)\b)");
  switch (shape.form) {
    case Shape::Form::Bool:
      return Text::Contains(declaration, "bool");
    case Shape::Form::Int32:
    case Shape::Form::Int64:
      return integer.Find(declaration).has_value();
    case Shape::Form::Float:
    case Shape::Form::Double:
      return Text::Contains(declaration, "float") || Text::Contains(declaration, "double");
    case Shape::Form::Text:
      return Text::Contains(declaration, "string");
    case Shape::Form::Function:
      return Text::Contains(declaration, "Callback") || Text::Contains(declaration, "function");
    default: {
      if (!shape.native) return false;
      const std::string name = NameOf(*shape.native);
      return Text::Contains(declaration, std::string_view(name).substr(name.rfind('.') + 1));
    }
  }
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

Headers::Declaration Headers::Find(const Member& member, std::optional<size_t> parameterCount,
                                   std::span<const Shape* const> shapes) const {
  if (member.name == Type::kIndexer) return {};
  const std::string_view name = member.name == Type::kConstructor ? member.owner->shortName() : member.name;
  // A member of a class, or a function of a namespace.
  const Pattern declaration(
      fmt::format(R"((?m)^(?:  (?:\w[^=;{{\n]* )?{0}(?:\(|[ ;,{{])|(?:\w[^=;{{\n]* )?{0}\())", name));
  // The class's own header, then that of the class whose member the description forwards to. Of the overloads with
  // as many parameters, the one whose parameters' types fit the most of the shapes; the first of those.
  const std::string body = BodyOf(*member.owner);
  std::optional<Declaration> best;
  size_t bestFits = 0;
  for (const std::string_view text : {std::string_view(body), TextOf(ForwardedClass(member))}) {
    for (const Pattern::Match& match : declaration.FindAll(text)) {
      if (!parameterCount) return {CommentAbove(text, match.start), {}};
      const std::vector<Parameter> parameters = ParametersOf(text.substr(match.end));
      if (text[match.end - 1] != '(' || parameters.size() != parameterCount) continue;
      size_t fits = 0;
      for (size_t i = 0; i < shapes.size() && i < parameters.size(); ++i) fits += Takes(parameters[i].text, *shapes[i]);
      std::vector<std::string> comment = CommentAbove(text, match.start);
      if (best && fits <= bestFits) continue;
      // Overloads declared together share the comment above the first.
      if (best && comment.empty()) comment = best->comment;
      best = Declaration{std::move(comment), {}};
      for (const Parameter& parameter : parameters) best->parameters.push_back(parameter.name);
      bestFits = fits;
    }
    if (best) return *best;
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
    std::vector<std::string> parameters;
    for (const Parameter& parameter : ParametersOf(text.substr(*list))) parameters.push_back(parameter.name);
    // An instance method's function takes the object first.
    if (!member.isStatic && !parameters.empty()) parameters.erase(parameters.begin());
    if (parameters.size() == parameterCount) return parameters;
  }
  return {};
}

}  // namespace motte
