#pragma once

#include <utility>

namespace motte::inline host {

/// Owns one OpenGL object, or none. Any thread may drop it; the object is deleted before the next drawing.
class GlName {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  /// Needs the context.
  static GlName Create(Kind kind);
  static void DeleteDropped();

  GlName() = default;
  GlName(GlName&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
  GlName& operator=(GlName other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
  }
  ~GlName();

  explicit operator bool() const { return _id != 0; }
  unsigned id() const { return _id; }

 private:
  Kind _kind = Kind::Buffer;
  unsigned _id = 0;
};

}  // namespace motte::inline host
