/*
 * Builds a GL program from one shader pass and feeds its uniforms at each use. The constructor
 * joins preludes, defines and shader code into GLSL ES 3.00 source, compiles and links both
 * stages, then has ListUniforms record where every active uniform gets its value. Use walks that
 * list; Supply picks a value from the draw's inputs and binds a texture or hands numbers to Send,
 * which skips what the device already has. That cache holds only while nothing else sets this
 * program's uniforms.
 */
#include "host/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/render/SceneLightmaps.h"
#include "host/render/Shader.h"
#include "host/render/gl/InstanceData.h"

namespace motte::inline host {
namespace {

// GLSL ES 3.00 wants the version directive on the very first line, so this text must stay ahead of
// all other code in both stages.
constexpr std::string_view kPrelude = R"(#version 300 es
precision highp float;
precision highp int;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uModelViewProjection;
uniform vec4 uViewport;
)";

// The locations are those of `Mesh::Stream`.
constexpr std::string_view kVertexPrelude = R"(#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aTangent;
layout(location = 6) in ivec4 aBoneIndices;
layout(location = 7) in vec4 aBoneWeights;
)";

// Shared code can declare a varying once: the macro turns it into an output in the vertex stage
// and an input here.
constexpr std::string_view kFragmentPrelude = R"(#define varying in
layout(location = 0) out vec4 fragColor;
)";

// The two suffixes are treated differently: _MainTex_TexelSize is worked out from the texture
// _MainTex, while _MainTex_ST is looked up as a value under its full name.
constexpr std::string_view kTexelSizeSuffix = "_TexelSize", kScaleOffsetSuffix = "_ST";

/// The log of a stage or a program that has failed the given step.
std::optional<std::string> FailureOf(GLuint id, GLenum step, decltype(&glGetShaderiv) query,
                                     decltype(&glGetShaderInfoLog) readLog) {
  // Starting from GL_FALSE means that a query which writes nothing counts as a failure.
  GLint succeeded = GL_FALSE;
  query(id, step, &succeeded);
  if (succeeded == GL_TRUE) return std::nullopt;
  char log[2048] = "";
  readLog(id, sizeof(log), nullptr, log);
  return std::string(Text::Trim(log));
}

// Compiles one stage and attaches it to the program. GL keeps a deleted shader alive while it is
// attached, so the compile status and log can still be read after the deletion.
void AttachStage(GLuint program, GLenum kind, const std::string& code) {
  const GLuint stage = glCreateShader(kind);
  const char* text = code.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  // It now goes with the program.
  glDeleteShader(stage);
  if (auto failure = FailureOf(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog)) throw Error(*failure);
}

/// Null when the property is absent, or of another kind.
template <class T>
const T* ValueOf(ShaderProperty property, const Program::Inputs& inputs) {
  // The draw's block wins over the material, and the material over the globals. The search ends at
  // the first set that has the property: if its value is of another kind, the result is null and
  // the later sets are not tried.
  const ShaderValues::Content* content = inputs.block ? inputs.block->Find(property) : nullptr;
  if (!content) content = inputs.material.Find(property);
  if (!content) content = Shader::globals().Find(property);
  return std::get_if<T>(content);
}

Texture& TextureOf(ShaderProperty property, const Program::Inputs& inputs) {
  const auto* texture = ValueOf<Ref<Texture>>(property, inputs);
  // A property that is absent or null reads as white, which leaves a colour multiplied by it
  // unchanged; a destroyed texture shows the placeholder instead.
  if (!texture || !*texture) return *Texture::White();
  return (*texture)->isDestroyed() ? *Texture::Placeholder() : **texture;
}

const Ref<Texture>& Black() {
  static const Ref<Texture> black = New<Texture>(Image(1, 1, Pixel::Of(kBlack)));
  return black;
}

bool IsDirectional(const LightmapData& entry) {
  return SceneLightmaps::lightmapsMode() == LightmapsMode::CombinedDirectional && entry.lightmapDir &&
         !entry.lightmapDir->isDestroyed();
}

/// Where instanced draws read what their instances differ in: both stages find an instance's texels through
/// `motteInstanceTexel`, and the names of its model matrix and instanced properties stand for them.
std::string InstancingPrelude(const std::vector<InstancedProperty>& instanced, int instanceTexels) {
  // Instance data lies texel after texel, wrapped into rows of kWidth. With 6 texels per instance,
  // slot 4 of instance 3 is texel 3 * 6 + 4 = 22. The model matrix takes slots 0 to 3. The macros
  // must come after kPrelude, or they would rewrite its declarations of uModel and
  // uModelViewProjection.
  std::string code = fmt::format(R"(#define INSTANCING 1
uniform highp sampler2D uInstanceData;
vec4 motteInstanceTexel(int slot) {{
  int texel = MOTTE_INSTANCE * {} + slot;
  return texelFetch(uInstanceData, ivec2(texel % {}, texel / {}), 0);
}}
#define motteInstanceMatrix(slot) mat4(motteInstanceTexel(slot), motteInstanceTexel(slot + 1), \
                                       motteInstanceTexel(slot + 2), motteInstanceTexel(slot + 3))
#define uModel motteInstanceMatrix(0)
#define uModelViewProjection (uViewProjection * uModel)
)",
                                 instanceTexels, InstanceData::kWidth, InstanceData::kWidth);
  for (const InstancedProperty& property : instanced) {
    constexpr std::pair<std::string_view, std::string_view> kReads[] = {
        {"float", ".x"}, {"vec2", ".xy"}, {"vec3", ".xyz"}, {"vec4", ""}};
    if (property.type == "mat4") {
      code += fmt::format("#define {} motteInstanceMatrix({})\n", property.name, property.firstTexel);
      continue;
    }
    // Each property starts on a texel of its own, so a smaller type just reads the first
    // components: a vec2 at texel 4 becomes (motteInstanceTexel(4).xy).
    const auto* read = std::ranges::find(kReads, property.type, &std::pair<std::string_view, std::string_view>::first);
    code += fmt::format("#define {} (motteInstanceTexel({}){})\n", property.name, property.firstTexel, read->second);
  }
  return code;
}

/// The shared code without the declarations of what instances differ in.
std::string WithoutUniforms(std::string code, const std::vector<InstancedProperty>& instanced) {
  for (const InstancedProperty& property : instanced) {
    // The property's name is a macro by now, so a declaration left in place would expand into a
    // function call and fail to compile.
    if (const auto declared = FindUniform(code, property.name)) code.erase(declared->offset, declared->length);
  }
  return code;
}

}  // namespace

// When a stage or the link fails, the throw leaves the constructor, but _gl is already built and
// its destructor still runs.
Program::Program(const ShaderPass& pass, std::string_view defines, const std::vector<InstancedProperty>* instanced,
                 int instanceTexels)
    : _gl(GlName::Create(GlName::Kind::Program)), _state(pass.state) {
  if (!instanced) {
    const auto codeOf = [&](std::string_view prelude, std::string_view body) {
      // The line directive restarts the count, so the compiler's messages give lines within the
      // pass's shared code and not within the preludes.
      return fmt::format("{}{}{}#line 1\n{}{}", kPrelude, prelude, defines, pass.shared, body);
    };
    AttachStage(_gl.id(), GL_VERTEX_SHADER, codeOf(kVertexPrelude, pass.vertex));
    AttachStage(_gl.id(), GL_FRAGMENT_SHADER, codeOf(kFragmentPrelude, pass.fragment));
  } else {
    // The vertex stage hands its instance on to the fragment stage, around the shader's own `main`.
    const std::string instancing = InstancingPrelude(*instanced, instanceTexels),
                      shared = WithoutUniforms(pass.shared, *instanced);
    // gl_InstanceID exists only in the vertex stage, so the index travels in vInstance, which must
    // be flat because it is an integer. The shader's main is renamed by macro, and the undef lets
    // the real main be written after it.
    AttachStage(_gl.id(), GL_VERTEX_SHADER,
                fmt::format("{}{}{}flat out int vInstance;\n#define MOTTE_INSTANCE gl_InstanceID\n{}#define main "
                            "motteVertexMain\n#line 1\n{}{}\n#undef main\nvoid main() {{ vInstance = gl_InstanceID; "
                            "motteVertexMain(); }}\n",
                            kPrelude, kVertexPrelude, defines, instancing, shared, pass.vertex));
    AttachStage(_gl.id(), GL_FRAGMENT_SHADER,
                fmt::format("{}{}{}flat in int vInstance;\n#define MOTTE_INSTANCE vInstance\n{}#line 1\n{}{}", kPrelude,
                            kFragmentPrelude, defines, instancing, shared, pass.fragment));
  }
  glLinkProgram(_gl.id());
  if (auto failure = FailureOf(_gl.id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) throw Error(*failure);
  ListUniforms();
}

void Program::ListUniforms() {
  using Source = Uniform::Source;
  constexpr std::pair<std::string_view, Source> kGiven[] = {{"uModel", Source::Model},
                                                            {"uViewProjection", Source::ViewProjection},
                                                            {"uModelViewProjection", Source::ModelViewProjection},
                                                            {"uViewport", Source::Viewport},
                                                            {"_Lightmap", Source::Lightmap},
                                                            {"_LightmapST", Source::LightmapScaleOffset},
                                                            {"_LightmapDir", Source::LightmapDir},
                                                            {"_LightmapDirectional", Source::LightmapDirectional},
                                                            {"_ShadowMask", Source::ShadowMask},
                                                            {"uInstanceData", Source::Instances}};
  // glUniform1i below acts on the program in use, so this one has to be current first.
  glUseProgram(_gl.id());
  GLint count = 0, textureUnits = 0;
  glGetProgramiv(_gl.id(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char spelling[256] = "";
    GLint arraySize = 0;
    GLenum type = 0;
    glGetActiveUniform(_gl.id(), index, sizeof(spelling), nullptr, &arraySize, &type, spelling);
    const GLint location = glGetUniformLocation(_gl.id(), spelling);

    std::string_view name = spelling;
    Source source = Source::Property;
    for (const auto& [givenName, givenSource] : kGiven) {
      if (name == givenName) source = givenSource;
    }
    // This test comes after the table and overrides it. The suffix is cut off so that the property
    // names the texture itself.
    if (name.ends_with(kTexelSizeSuffix)) {
      source = Source::TexelSize;
      name.remove_suffix(kTexelSizeSuffix.size());
    } else if (name.ends_with(kScaleOffsetSuffix) && type == GL_FLOAT_VEC4) {
      source = Source::ScaleOffset;
    }
    _uniforms.push_back({source, name, type, location, textureUnits});
    // Every sampler gets its own unit, once, in the order of listing. Later uses only bind
    // textures to those units and never set the sampler uniforms again.
    if (type == GL_SAMPLER_2D) glUniform1i(location, textureUnits++);
  }
}

void Program::Use(const Inputs& inputs) {
  glUseProgram(_gl.id());
  for (Uniform& uniform : _uniforms) Supply(uniform, inputs);
}

void Program::Supply(Uniform& uniform, const Inputs& inputs) {
  switch (uniform.source) {
    case Uniform::Source::Model:
      return Send(uniform, inputs.model);
    case Uniform::Source::ViewProjection:
      return Send(uniform, inputs.viewProjection);
    case Uniform::Source::ModelViewProjection:
      return Send(uniform, inputs.viewProjection * inputs.model);
    case Uniform::Source::Viewport:
      return Send(uniform, inputs.viewport);
    case Uniform::Source::TexelSize: {
      const Texture& texture = TextureOf(uniform.property, inputs);
      const auto width = static_cast<float>(texture.width()), height = static_cast<float>(texture.height());
      // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
      return Send(uniform, Vector4{1 / width, 1 / height, width, height});
    }
    case Uniform::Source::Lightmap:
      // Without a light map, or with a uniform that is no sampler, the break leads to the general
      // lookup below the switch.
      if (!inputs.lightmap || uniform.type != GL_SAMPLER_2D) break;
      return BindMap(uniform, inputs.lightmap->lightmapColor.get(), *Texture::Placeholder());
    case Uniform::Source::LightmapScaleOffset:
      if (!inputs.lightmap) break;
      return Send(uniform, inputs.lightmapScaleOffset);
    case Uniform::Source::LightmapDir:
      if (!inputs.lightmap || uniform.type != GL_SAMPLER_2D) break;
      return BindMap(uniform, inputs.lightmap->lightmapDir.get(), *Texture::White());
    case Uniform::Source::LightmapDirectional:
      if (!inputs.lightmap) break;
      return Send(uniform, Vector4{IsDirectional(*inputs.lightmap) ? 1.0F : 0.0F, 0, 0, 0});
    case Uniform::Source::ShadowMask:
      if (!inputs.lightmap || uniform.type != GL_SAMPLER_2D) break;
      // Without a mask the map holds all the light, so no mixed light gets through.
      return BindMap(uniform, inputs.lightmap->shadowMask.get(), *Black());
    case Uniform::Source::Instances:
      if (!inputs.instances) return;
      glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
      return inputs.instances->Bind();
    case Uniform::Source::ScaleOffset: {
      const auto* given = ValueOf<Vector4>(uniform.property, inputs);
      // Scale 1 and offset 0 leave texture coordinates as they are; zeros would collapse them all
      // to one point.
      return Send(uniform, given ? *given : Vector4{1, 1, 0, 0});
    }
    case Uniform::Source::Property:
      break;
  }
  if (uniform.type == GL_SAMPLER_2D) {
    glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
    TextureOf(uniform.property, inputs).Bind();
  } else if (uniform.type == GL_FLOAT_MAT4) {
    const auto* matrix = ValueOf<Matrix4>(uniform.property, inputs);
    Send(uniform, matrix ? *matrix : Matrix4{{}});
  } else {
    // Scalars and smaller vectors are looked up as a Vector4 too, and Send passes on the
    // components that the type needs. A missing value is sent as zeros, so an earlier draw's value
    // does not linger.
    const auto* vector = ValueOf<Vector4>(uniform.property, inputs);
    Send(uniform, vector ? *vector : Vector4{});
  }
}

// Changes the active texture unit and leaves it changed. A null map gets the fallback, a destroyed
// one the placeholder.
void Program::BindMap(const Uniform& uniform, Texture* texture, Texture& fallback) {
  glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
  if (!texture) return fallback.Bind();
  (texture->isDestroyed() ? *Texture::Placeholder() : *texture).Bind();
}

void Program::Send(Uniform& uniform, Vector4 value) {
  // The exchange stores the new value and compares the old one in one step. The cache starts at
  // zero, as GL uniforms do after linking, so a first value of zero needs no call.
  if (std::exchange(uniform.vector, value) == value) return;
  switch (uniform.type) {
    case GL_FLOAT:
    case GL_BOOL:
      return glUniform1f(uniform.location, value.x);
    case GL_INT:
      // Integer uniforms are kept as floats until here: 2.9 is sent as 3, where a cast would give
      // 2.
      return glUniform1i(uniform.location, RoundToInt(value.x));
    case GL_FLOAT_VEC2:
      return glUniform2f(uniform.location, value.x, value.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(uniform.location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
    default:
      return;
  }
}

void Program::Send(Uniform& uniform, const Matrix4& value) {
  // GL_FALSE means no transposing: GL reads m column by column.
  if (std::exchange(uniform.matrix, value) != value) glUniformMatrix4fv(uniform.location, 1, GL_FALSE, value.m);
}

}  // namespace motte::inline host
