#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "host/core/Maths.h"
#include "host/render/Texture.h"

namespace motte::inline host {

/// The name of a shader's uniform, as a number. Making one looks the name up, so keep those that every frame uses.
class ShaderProperty {
 public:
  ShaderProperty(std::string_view name);
  ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
  ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}
  /// From an earlier `id()`.
  explicit ShaderProperty(int id) : _id(id) {}

  /// "_MainTex"
  static ShaderProperty MainTexture();
  /// "_Color"
  static ShaderProperty MainColor();

  /// As it was made.
  std::string name() const;
  /// The texture's scale and offset, named after it with "_ST" behind: x and y scale its coordinates, z and w are
  /// added to them afterwards. (1, 1, 0, 0) where absent.
  ShaderProperty scaleOffset() const;

  int id() const { return _id; }
  bool operator==(const ShaderProperty&) const = default;

 private:
  int _id;
};

/// Values for a shader's uniforms. A uniform takes its value from the renderer's property block, else from the
/// material, else from the shader's defaults, else from `Shader::globals()`; else it is zero, or a white texture.
/// Floats, vectors and colours are one kind of value. Reading one that is absent gives zeros.
class ShaderValues {
 public:
  using Content = std::variant<Vector4, Matrix4, Ref<Texture>>;

  void SetFloat(ShaderProperty property, float value) { Set(property, Vector4{value, 0, 0, 0}); }
  void SetVector(ShaderProperty property, Vector4 value) { Set(property, value); }
  void SetColor(ShaderProperty property, Color value) { Set(property, Vector4{value.r, value.g, value.b, value.a}); }
  void SetMatrix(ShaderProperty property, const Matrix4& value) { Set(property, value); }
  void SetTexture(ShaderProperty property, Ref<Texture> value) { Set(property, std::move(value)); }
  /// Any kind; none forgets the value.
  void SetContent(ShaderProperty property, std::optional<Content> content) {
    content ? Set(property, std::move(*content)) : Remove(property);
  }

  float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
  Vector4 GetVector(ShaderProperty property) const;
  Color GetColor(ShaderProperty property) const;
  Ref<Texture> GetTexture(ShaderProperty property) const;

  /// Null when it has no such value.
  const Content* Find(ShaderProperty property) const;
  /// Whether both hold the same values of their own, in any order; their defaults aside.
  bool HasSameValues(const ShaderValues& other) const;
  /// Takes over every value of `other`.
  void Merge(const ShaderValues& other);
  void Clear();
  /// Forgets its own value of the property, if it has one.
  void Remove(ShaderProperty property);
  /// Moves on with every change of a value of its own, and differs between sets of values: two readings that are
  /// equal saw the same values. Setting a value that it holds already changes nothing.
  uint64_t version() const { return _version; }

 protected:
  /// What `Find` falls back on.
  const ShaderValues* _defaults = nullptr;

 private:
  void Set(ShaderProperty property, Content content);

  static uint64_t NextVersion();

  std::vector<std::pair<ShaderProperty, Content>> _entries;
  uint64_t _version = NextVersion();
};

/// Values that one renderer puts over those of a shared material.
class PropertyBlock final : public Object, public ShaderValues {};

}  // namespace motte::inline host
