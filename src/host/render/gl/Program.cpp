#include "host/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/render/Shader.h"

namespace motte::inline host {
namespace {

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
)";

constexpr std::string_view kFragmentPrelude = R"(#define varying in
layout(location = 0) out vec4 fragColor;
)";

constexpr std::string_view kTexelSizeSuffix = "_TexelSize", kScaleOffsetSuffix = "_ST";

/// The log of a stage or a program that has failed the given step.
std::optional<std::string> FailureOf(GLuint id, GLenum step, decltype(&glGetShaderiv) query,
                                     decltype(&glGetShaderInfoLog) readLog) {
  GLint succeeded = GL_FALSE;
  query(id, step, &succeeded);
  if (succeeded == GL_TRUE) return std::nullopt;
  char log[2048] = "";
  readLog(id, sizeof(log), nullptr, log);
  return std::string(Text::Trim(log));
}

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
  const ShaderValues::Content* content = inputs.block ? inputs.block->Find(property) : nullptr;
  if (!content) content = inputs.material.Find(property);
  if (!content) content = Shader::globals().Find(property);
  return std::get_if<T>(content);
}

Texture& TextureOf(ShaderProperty property, const Program::Inputs& inputs) {
  const auto* texture = ValueOf<Ref<Texture>>(property, inputs);
  if (!texture || !*texture) return *Texture::White();
  return (*texture)->isDestroyed() ? *Texture::Placeholder() : **texture;
}

}  // namespace

Program::Program(const ShaderPass& pass, std::string_view defines)
    : _gl(GlName::Create(GlName::Kind::Program)), _state(pass.state) {
  const auto codeOf = [&](std::string_view prelude, std::string_view body) {
    return fmt::format("{}{}{}#line 1\n{}{}", kPrelude, prelude, defines, pass.shared, body);
  };
  AttachStage(_gl.id(), GL_VERTEX_SHADER, codeOf(kVertexPrelude, pass.vertex));
  AttachStage(_gl.id(), GL_FRAGMENT_SHADER, codeOf(kFragmentPrelude, pass.fragment));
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
                                                            {"_LightmapST", Source::LightmapScaleOffset}};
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
    if (name.ends_with(kTexelSizeSuffix)) {
      source = Source::TexelSize;
      name.remove_suffix(kTexelSizeSuffix.size());
    } else if (name.ends_with(kScaleOffsetSuffix) && type == GL_FLOAT_VEC4) {
      source = Source::ScaleOffset;
    }
    _uniforms.push_back({source, name, type, location, textureUnits});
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
      return Send(uniform, Vector4{1 / width, 1 / height, width, height});
    }
    case Uniform::Source::Lightmap:
      if (!inputs.lightmap || uniform.type != GL_SAMPLER_2D) break;
      glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
      return (inputs.lightmap->isDestroyed() ? *Texture::Placeholder() : *inputs.lightmap).Bind();
    case Uniform::Source::LightmapScaleOffset:
      if (!inputs.lightmap) break;
      return Send(uniform, inputs.lightmapScaleOffset);
    case Uniform::Source::ScaleOffset: {
      const auto* given = ValueOf<Vector4>(uniform.property, inputs);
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
    const auto* vector = ValueOf<Vector4>(uniform.property, inputs);
    Send(uniform, vector ? *vector : Vector4{});
  }
}

void Program::Send(Uniform& uniform, Vector4 value) {
  if (std::exchange(uniform.vector, value) == value) return;
  switch (uniform.type) {
    case GL_FLOAT:
    case GL_BOOL:
      return glUniform1f(uniform.location, value.x);
    case GL_INT:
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
  if (std::exchange(uniform.matrix, value) != value) glUniformMatrix4fv(uniform.location, 1, GL_FALSE, value.m);
}

}  // namespace motte::inline host
