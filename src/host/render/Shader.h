#pragma once

#include <memory>

#include "host/render/ShaderValues.h"

namespace motte::inline host {

class Program;
struct ShaderSource;

/// GLSL ES 3.00 programs with their drawing state, read from a `.shader` file (docs/shaders.md):
///
///     @shader Unlit/Tinted            the name that `Find` knows it by
///     @queue 3000                     default 2000
///     @default _Color 1 1 1 1         one to four numbers
///     @blend alpha                    off (default), alpha, premultiplied, add, multiply
///     @cull off                       back (default), front, off
///     @depth test                     write (default: test and write), test, off
///     @merge off                      on (default): meshes may be drawn merged, in world space; off for a vertex
///                                     stage that needs its object's own space
///     @include PanelClip.glsl         a file of builtin/Shaders, wherever code may stand
///     uniform vec4 _Color;            code here is shared by both stages of every pass
///     varying vec2 vUv;               `out` of the vertex stage, `in` of the fragment stage
///     @vertex
///     void main() { vUv = aUv; gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
///     @fragment
///     void main() { fragColor = _Color; }
///
/// Each `@pass` line starts a pass; state and code before the first one count for all of them. Declared for every
/// shader: `aPosition`, `aUv`, `aColor`, `aNormal`; `uModel`, `uViewProjection`, `uModelViewProjection`; `uViewport`
/// (x, y, width and height in pixels); `fragColor`. A material's keywords are `#define`d.
///
/// A shader that is missing, malformed or does not compile is logged once, by name, and draws magenta.
class Shader final : public Asset {
 public:
  /// From then on `Find` knows it, for as long as it lives. `fileName` names it when it has no `@shader` line. Any
  /// thread may call it.
  static Ref<Shader> Parse(std::string fileName, std::string_view text);
  /// The latest parsed shader of that name, else the one in builtin/Shaders; else empty.
  static Ref<Shader> Find(std::string_view name);
  /// Like `Find`, but a missing shader is logged and a stand-in is given.
  static Ref<Shader> Get(std::string_view name);
  static ShaderValues& globals();

  ~Shader() override;

  /// Whether every pass compiles and links on this device, as it is without keywords. False for a shader that is
  /// missing or malformed, and wherever nothing can be drawn. The first call compiles it.
  bool isSupported();
  int renderQueue() const;
  int passCount() const;
  bool mayMerge() const;
  const ShaderValues& defaults() const;

 private:
  friend class Gpu;

  struct Variant;

  Shader(std::string shaderName, ShaderSource source);

  /// Whether its clipping by panels is compiled in only for the values that clip: PANEL_CLIP is defined when
  /// `_ClipRange0` or `_ClipRange1` is not all zeros.
  bool clipsByPanels() const;
  /// Compiled on first use. Null when the shader is unusable. Throws `Error` for a pass that it lacks.
  /// With `lightmapped`, LIGHTMAP is defined.
  Program* ProgramFor(int pass, std::string_view defines, bool clipped = false, bool lightmapped = false);

  std::unique_ptr<ShaderSource> _source;
  std::vector<Variant> _variants;
  bool _isBroken = false;
};

}  // namespace motte::inline host
