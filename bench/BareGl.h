#pragma once

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

// What the bare GL baselines share: the sprite program that draws textured, tinted quads, an offscreen target, and
// uploads.
namespace motte::bench::bare {

/// A bound framebuffer of `width` × `height` colours, and a depth buffer with `withDepth`.
inline GLuint OffscreenTarget(int width, int height, bool withDepth) {
  GLuint framebuffer = 0, color = 0;
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  if (withDepth) {
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  return framebuffer;
}

/// A program of the two stages' sources.
inline GLuint LinkProgram(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, code] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

/// Places in clip space, texture coordinates and colours at locations 0, 1 and 2; the texture is "picture".
inline GLuint SpriteProgram() {
  return LinkProgram(R"(#version 300 es
    layout(location = 0) in vec2 position; layout(location = 1) in vec2 uv; layout(location = 2) in vec4 color;
    out vec2 vUv; out vec4 vColor;
    void main() { vUv = uv; vColor = color; gl_Position = vec4(position, 0.0, 1.0); })",
                     R"(#version 300 es
    precision highp float;
    uniform sampler2D picture; in vec2 vUv; in vec4 vColor; out vec4 result;
    void main() { result = texture(picture, vUv) * vColor; })");
}

template <class T>
GLsizeiptr BytesOf(const std::vector<T>& items) {
  return static_cast<GLsizeiptr>(items.size() * sizeof(T));
}

template <class T>
GLuint Upload(GLenum kind, const std::vector<T>& items) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(kind, buffer);
  glBufferData(kind, BytesOf(items), items.data(), GL_STATIC_DRAW);
  return buffer;
}

/// A buffer of floats, or of vectors of them, for the program's input at `location`.
template <class T>
GLuint UploadAttribute(GLuint location, const std::vector<T>& items) {
  const GLuint buffer = Upload(GL_ARRAY_BUFFER, items);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
  return buffer;
}

}  // namespace motte::bench::bare
