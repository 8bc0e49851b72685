#pragma once

#include "host/render/ShaderSource.h"
#include "host/render/gl/GlName.h"

namespace motte::inline host {

class InstanceData;
class LightmapData;

/// One compiled pass of a shader. It needs the context.
class Program {
 public:
  struct Inputs {
    const Matrix4& model;
    const Matrix4& viewProjection;
    Vector4 viewport;
    const ShaderValues& material;
    /// Goes over the material; may be null.
    const ShaderValues* block;
    /// "_Lightmap", "_LightmapST", "_LightmapDir", "_LightmapDirectional" and "_ShadowMask"; without a map they come
    /// from the values like any other.
    const LightmapData* lightmap = nullptr;
    Vector4 lightmapScaleOffset;
    /// For an instanced draw: what its instances differ in.
    InstanceData* instances = nullptr;
  };

  /// Throws `Error` with the compiler's message. With `instanced`, the program draws instances: each reads its model
  /// matrix and the properties that the shader names as instanced from `InstanceData`, and INSTANCING is defined.
  Program(const ShaderPass& pass, std::string_view defines, const std::vector<InstancedProperty>* instanced = nullptr,
          int instanceTexels = 0);

  const PassState& state() const { return _state; }
  /// Makes it the program in use, with its uniforms set and its textures bound.
  void Use(const Inputs& inputs);

 private:
  struct Uniform {
    enum class Source {
      Property,
      TexelSize,
      ScaleOffset,
      Model,
      ViewProjection,
      ModelViewProjection,
      Viewport,
      Lightmap,
      LightmapScaleOffset,
      LightmapDir,
      LightmapDirectional,
      ShadowMask,
      Instances
    };

    Source source;
    /// For `TexelSize`, the texture's.
    ShaderProperty property;
    unsigned type;
    int location;
    int textureUnit;
    /// What the device has now.
    Vector4 vector;
    Matrix4 matrix{{}};
  };

  void ListUniforms();
  static void Supply(Uniform& uniform, const Inputs& inputs);
  /// Binds one of a light map's textures to the uniform's unit: `fallback` where it has none.
  static void BindMap(const Uniform& uniform, Texture* texture, Texture& fallback);
  static void Send(Uniform& uniform, Vector4 value);
  static void Send(Uniform& uniform, const Matrix4& value);

  GlName _gl;
  PassState _state;
  std::vector<Uniform> _uniforms;
};

}  // namespace motte::inline host
