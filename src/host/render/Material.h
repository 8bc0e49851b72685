#pragma once

#include "host/render/Shader.h"

namespace motte::inline host {

/// A shader with values for it. Without a shader it draws magenta.
class Material final : public Asset, public ShaderValues {
 public:
  /// Queues up to this one are opaque: they are drawn first, from front to back.
  static constexpr int kLastOpaqueQueue = 2500;

  explicit Material(Ref<Shader> shader = {});
  /// With `Shader::Get(shaderName)`.
  static Ref<Material> Create(std::string_view shaderName);
  Ref<Material> Copy() const;
  /// Takes the values, keywords and render queue of `other`, but not its shader or name.
  void CopyPropertiesFrom(const Material& other);

  const Ref<Shader>& shader() const { return _shader; }
  void SetShader(Ref<Shader> shader);
  int passCount() const { return _shader ? _shader->passCount() : 1; }

  /// Lower queues are drawn first.
  int renderQueue() const;
  /// A negative one stands for the shader's.
  void SetRenderQueue(int queue);
  /// Moves on when its shader or its render queue changes, and differs between materials.
  uint64_t stateVersion() const { return _stateVersion; }

  bool HasProperty(ShaderProperty property) const { return Find(property) != nullptr; }
  Ref<Texture> mainTexture() const { return GetTexture(ShaderProperty::MainTexture()); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture(ShaderProperty::MainTexture(), std::move(texture)); }
  Color color() const { return GetColor(ShaderProperty::MainColor()); }
  void SetMainColor(Color color) { SetColor(ShaderProperty::MainColor(), color); }

  /// How a texture is laid over the texture coordinates of the shaders that honour its `scaleOffset` property, as the
  /// built-in ones do for "_MainTex" ("_MainTex_ST"): each coordinate is scaled, then offset. Changing them changes one
  /// value, never a mesh. Scale (1, 1) and offset (0, 0) where they are not set.
  Vector2 GetTextureOffset(ShaderProperty texture) const;
  void SetTextureOffset(ShaderProperty texture, Vector2 offset);
  Vector2 GetTextureScale(ShaderProperty texture) const;
  void SetTextureScale(ShaderProperty texture, Vector2 scale);
  Vector2 mainTextureOffset() const { return GetTextureOffset(ShaderProperty::MainTexture()); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(ShaderProperty::MainTexture(), offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(ShaderProperty::MainTexture()); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale(ShaderProperty::MainTexture(), scale); }

  /// Throws `Error` for a keyword that is no identifier.
  void SetKeyword(std::string_view keyword, bool enabled);
  bool IsKeywordEnabled(std::string_view keyword) const;
  /// The keywords as lines of shader code.
  const std::string& defines() const { return _defines; }

 private:
  void OnUnload() override;
  Vector4 ScaleOffsetOf(ShaderProperty texture) const;

  Ref<Shader> _shader;
  int _renderQueue = -1;
  std::string _defines;
  uint64_t _stateVersion = 0;
};

}  // namespace motte::inline host
