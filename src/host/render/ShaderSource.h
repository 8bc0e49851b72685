#pragma once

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

/// What a `.shader` file says.
struct ShaderSource {
  static constexpr int kDefaultQueue = 2000;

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
  std::string error;
};

}  // namespace motte::inline host
