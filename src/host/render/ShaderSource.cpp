/*
 * Reads the text of a shader file, line by line, into passes of GLSL with their drawing state.
 * `ShaderSource::Parse` feeds a `ShaderReader`, which obeys lines that start with `@` and appends
 * the others to the section that is current. `Finish` must follow the last line, because complete
 * passes and the layout of instanced properties can be checked only then. Faults are thrown as
 * `Error` inside and end up as text in `ShaderSource::error`.
 */
#include "host/render/ShaderSource.h"

#include <fmt/format.h>

#include <regex>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/files/Builtin.h"

namespace motte::inline host {
namespace {

constexpr size_t kMaxPasses = 16;

/// Cuts the first word off the text.
std::string_view TakeWord(std::string_view& text) {
  // Without a blank the whole text is the word and nothing remains. The text must not begin with a
  // blank, or the word would be empty; trimming the remainder keeps that true for the next call.
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  text = Text::Trim(text.substr(word.size()));
  return word;
}

/// `words` are in the order of the enumeration.
template <class E>
E Choose(std::string_view word, std::initializer_list<std::string_view> words) {
  const auto found = std::ranges::find(words, word);
  if (found == words.end()) throw Error(fmt::format("\"{}\" is none of {}", word, fmt::join(words, ", ")));
  // The position becomes the enumerator: "add" stands at 3 in the list for `@blend`, which is
  // `Blend::Add`. Reordering either side alone would change what files mean.
  return static_cast<E>(found - words.begin());
}

class ShaderReader {
 public:
  explicit ShaderReader(ShaderSource& source) : _source(source) {}

  void ReadLine(std::string_view line, int number) {
    std::string_view rest = Text::Trim(line);
    if (!rest.starts_with('@')) {
      code().append(line) += '\n';
      return;
    }
    const std::string_view directive = TakeWord(rest);
    Obey(directive, rest);
    // So that the compiler's messages name the lines of the file.
    code() += fmt::format("#line {}\n", number + 1);
  }

  void Finish() {
    if (_source.passes.empty()) _source.passes.push_back(std::move(_common));
    for (const ShaderPass& each : _source.passes) {
      // The `#line` that follows each directive already fills a section, so this tells whether
      // `@vertex` and `@fragment` occurred, not whether code stands below them.
      if (each.vertex.empty() || each.fragment.empty()) throw Error("A pass needs both @vertex and @fragment");
    }
    for (const std::string& name : _instanced) LayOut(name);
  }

 private:
  // Looked up afresh on each use, since adding a pass can move the others in memory.
  ShaderPass& pass() { return _source.passes.empty() ? _common : _source.passes.back(); }
  std::string& code() { return pass().*_section; }

  void Obey(std::string_view directive, std::string_view argument) {
    if (directive == "@shader") {
      _source.name = argument;
    } else if (directive == "@queue") {
      _source.queue = NumberText::ToInt32(argument);
    } else if (directive == "@default") {
      ReadDefault(argument);
    } else if (directive == "@blend") {
      pass().state.blend = Choose<PassState::Blend>(argument, {"off", "alpha", "premultiplied", "add", "multiply"});
    } else if (directive == "@cull") {
      pass().state.cull = Choose<PassState::Cull>(argument, {"back", "front", "off"});
    } else if (directive == "@depth") {
      pass().state.depth = Choose<PassState::Depth>(argument, {"write", "test", "off"});
    } else if (directive == "@merge") {
      _source.mayMerge = Choose<int>(argument, {"off", "on"}) == 1;
    } else if (directive == "@instanced") {
      for (std::string_view rest = argument; !rest.empty();) _instanced.emplace_back(TakeWord(rest));
      if (argument.empty()) throw Error("@instanced takes the names of uniforms");
    } else if (directive == "@include") {
      Include(argument);
    } else if (directive == "@pass") {
      StartPass();
    } else if (directive == "@vertex") {
      _section = &ShaderPass::vertex;
    } else if (directive == "@fragment") {
      _section = &ShaderPass::fragment;
    } else {
      throw Error(fmt::format("{} is no directive", directive));
    }
  }

  void ReadDefault(std::string_view argument) {
    const std::string_view property = TakeWord(argument);
    float numbers[4] = {};
    size_t count = 0;
    // Numbers left out stay 0: `_Color 1 0.5` gives (1, 0.5, 0, 0). A fifth number is left in
    // `argument` and refused below.
    for (; !argument.empty() && count < std::size(numbers); ++count) {
      const std::optional<float> number = NumberText::ParseFloat(TakeWord(argument));
      if (!number) throw Error("@default takes numbers");
      numbers[count] = *number;
    }
    if (count == 0 || !argument.empty()) throw Error("@default takes a name and one to four numbers");
    _source.defaults.SetVector(property, {numbers[0], numbers[1], numbers[2], numbers[3]});
  }

  void Include(std::string_view name) {
    const auto file = Builtin::Find(fmt::format("Shaders/{}", name));
    if (!file) throw Error(fmt::format("There is no {} to include", name));
    if (name == "PanelClip.glsl") _source.clipsByPanels = true;
    // Copied as it stands: directives inside an included file are not obeyed.
    code().append(*file) += '\n';
  }

  void StartPass() {
    if (_source.passes.size() == kMaxPasses) throw Error("There are too many passes");
    // A copy, so the pass begins with the common state and code and may then differ. `_common` no
    // longer changes once a pass exists, which gives every pass the same start.
    _source.passes.push_back(_common);
    _section = &ShaderPass::shared;
  }

  /// Gives the instanced property its texels, of the type that every pass declares it with.
  void LayOut(const std::string& name) {
    // A name given twice keeps its first place and takes no second share of texels.
    if (std::ranges::count(_source.instanced, name, &InstancedProperty::name) > 0) return;
    std::optional<std::string> type;
    for (const ShaderPass& each : _source.passes) {
      const std::optional<UniformDeclaration> declared = FindUniform(each.shared, name);
      if (!declared || (type && declared->type != *type)) {
        throw Error(
            fmt::format("The instanced {} is not declared alike in the code of both stages of every pass, as "
                        "a uniform float, vec2, vec3, vec4 or mat4",
                        name));
      }
      type = declared->type;
    }
    const int texels = *type == "mat4" ? 4 : 1;
    // Texels are handed out in order after the 4 of the model matrix: a vec4 named first gets
    // texel 4, a mat4 after it gets 5 to 8, and `instanceTexels` ends at 9.
    _source.instanced.push_back({name, *type, _source.instanceTexels, texels});
    _source.instanceTexels += texels;
  }

  ShaderSource& _source;
  std::vector<std::string> _instanced;
  /// What stands before the first `@pass`.
  ShaderPass _common;
  std::string ShaderPass::* _section = &ShaderPass::shared;
};

}  // namespace

std::optional<UniformDeclaration> FindUniform(std::string_view code, std::string_view name) {
  // Group 1 is the type and group 2 the name, with a precision allowed before the type. Arrays,
  // several names in one declaration and other types such as samplers do not match.
  static const std::regex kDeclaration(
      R"(\buniform\s+(?:(?:lowp|mediump|highp)\s+)?(float|vec2|vec3|vec4|mat4)\s+([A-Za-z_][A-Za-z0-9_]*)\s*;)");
  for (auto match = std::cregex_iterator(code.data(), code.data() + code.size(), kDeclaration);
       match != std::cregex_iterator(); ++match) {
    if ((*match)[2].str() == name) {
      // The range covers the declaration from `uniform` through its semicolon: 20 characters for
      // `uniform vec4 _Color;`.
      return UniformDeclaration{(*match)[1].str(), static_cast<size_t>(match->position()),
                                static_cast<size_t>(match->length())};
    }
  }
  return std::nullopt;
}

ShaderSource ShaderSource::Parse(std::string_view text) {
  text = Text::WithoutByteOrderMark(text);
  ShaderSource source;
  ShaderReader reader(source);
  int number = 0;
  try {
    for (const std::string& line : Text::Split(text, "\n")) reader.ReadLine(line, ++number);
    reader.Finish();
  } catch (const Error& failure) {
    // `number` is the line being read, or the last line when `Finish` found the fault. Dropping
    // the passes is what makes `Shader` treat the source as broken.
    source.error = fmt::format("line {}: {}", number, failure.message());
    source.passes.clear();
  }
  return source;
}

}  // namespace motte::inline host
