#pragma once

#include <optional>

#include "host/render/ShaderValues.h"

namespace motte::inline host {

struct PassState {
  enum class Blend { Off, Alpha, Premultiplied, Add, Multiply };
  enum class Cull { Back, Front, Off };
  enum class Depth { Write, Test, Off };

  Blend blend = Blend::Off;
  Cull cull = Cull::Back;
  Depth depth = Depth::Write;

  bool operator==(const PassState&) const = default;
};

struct ShaderPass {
  PassState state;
  /// GLSL: what both stages begin with, and the rest of each.
  std::string shared, vertex, fragment;
};

/// Where code declares a uniform of a plain type, and which.
struct UniformDeclaration {
  std::string type;
  size_t offset, length;
};
/// The first declaration of the uniform in the code, if it is one of a float, a vector or a mat4.
std::optional<UniformDeclaration> FindUniform(std::string_view code, std::string_view name);

/// A uniform that may differ from one instance of an instanced draw to the next.
struct InstancedProperty {
  std::string name;
  /// Its GLSL type: float, vec2, vec3, vec4 or mat4.
  std::string type;
  /// Where its texels start in an instance's, and how many it takes.
  int firstTexel = 0, texelCount = 1;
};

/// What a `.shader` file says.
struct ShaderSource {
  static constexpr int kDefaultQueue = 2000;
  /// An instance's texels begin with the four columns of its model matrix.
  static constexpr int kModelTexels = 4;

  /// Never throws for a malformed text: it then has an `error`, no passes, and what was read before the fault.
  static ShaderSource Parse(std::string_view text);

  std::string name;
  int queue = kDefaultQueue;
  ShaderValues defaults;
  /// Whether small meshes drawn with it may be merged into one in world space.
  bool mayMerge = true;
  /// Whether it includes PanelClip.glsl, whose clipping is compiled in only where a panel clips.
  bool clipsByPanels = false;
  std::vector<ShaderPass> passes;
  /// Named by `@instanced`, in that order; each is declared as a uniform in the code that both stages share.
  std::vector<InstancedProperty> instanced;
  /// The texels of one instance: its model matrix and then its instanced properties.
  int instanceTexels = kModelTexels;
  std::string error;
};

}  // namespace motte::inline host
