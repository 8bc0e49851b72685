#pragma once

#include <GLES3/gl3.h>

#include "BareGl.h"
#include "host/anim/SkinningBake.h"
#include "host/render/Camera.h"
#include "host/render/FramePainter.h"
#include "host/render/Screen.h"
#include "host/scene/SceneObject.h"
#include "siege/skinning/BakedFigure.h"

// The field of 2,000 GPU-skinned soldiers that the skinning and battle benchmarks draw, and its bare GL baseline.
namespace motte::bench {

inline constexpr int kWidth = 1280, kHeight = 720;
/// The soldiers stand in `kRows` rows of `kColumns`, `kSpacing` apart, in front of the camera.
inline constexpr int kColumns = 50, kRows = 40, kSoldiers = kColumns * kRows;
inline constexpr float kSpacing = 1.2F;
inline constexpr float kStep = 1.0F / 30;

using test::BakedFigure;

inline const BakedFigure& Figure() {
  static const auto* const figure = new BakedFigure();
  return *figure;
}

/// Where soldier i stands, and which clip and how far into it it starts, so that neighbours differ.
inline Vector3 PlaceOf(int i) {
  const float x = (static_cast<float>(i % kColumns) - kColumns / 2.0F) * kSpacing;
  const float z = static_cast<float>(i / kColumns) * kSpacing + 4;
  return {x, 0, z};
}
inline const char* ClipOf(int i) { return i % 3 == 0 ? "stand" : "run"; }
inline float StartOf(int i) { return static_cast<float>(i % 17) / 17; }

/// The main camera of the field, above and behind it, drawing off screen.
inline Handle<Camera> FieldCamera() {
  Screen::SetDisplaySize(kWidth, kHeight);
  FramePainter::instance().present = [](RenderTexture*) {};
  const Handle<SceneObject> eye = SceneObject::Create("Camera");
  eye->tag = "MainCamera";
  const Handle<Camera> camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->nearClip = 0.3F;
  camera->farClip = 200;
  eye->transform().SetPosition({0, 30, -26});
  eye->transform().LookAt({0, 0, 24});
  return camera;
}

/// The camera both frames look through: above and behind the field, down onto it, with every soldier in view.
inline Matrix4 ViewProjection(const Camera& camera) { return camera.viewProjection(); }

/// The same figure 2,000 times with nothing but GL: the skinning of the built-in shader, the same bone texture, each
/// soldier's place and frame as per-instance attributes, and one `glDrawElementsInstanced`. Its clock and frames are
/// kept as the players keep theirs, and the frames are sent again each frame.
class BareSoldiers {
 public:
  explicit BareSoldiers(const Camera& camera) : _viewProjection(ViewProjection(camera)) {
    const SkinningBake& bake = *Figure().bake;
    const Mesh& mesh = *bake.mesh;
    _framebuffer = bare::OffscreenTarget(kWidth, kHeight, /*withDepth=*/true);
    _program = Program();

    glGenTextures(1, &_bones);
    glBindTexture(GL_TEXTURE_2D, _bones);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, bake.textureWidth, bake.textureHeight, 0, GL_RGBA, GL_HALF_FLOAT,
                 bake.textureRawData.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    bare::Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.triangles());
    _indexCount = static_cast<GLsizei>(mesh.triangles().size());
    bare::UploadAttribute(0, mesh.vertices());
    std::vector<Vector2> uvs = mesh.uvs();
    uvs.resize(mesh.vertices().size());
    bare::UploadAttribute(1, uvs);
    std::vector<Vector3> normals = mesh.normals();
    normals.resize(mesh.vertices().size(), {0, 1, 0});
    bare::UploadAttribute(3, normals);
    std::vector<int> indices;
    std::vector<float> weights;
    for (const BoneWeight& each : mesh.boneWeights()) {
      indices.insert(indices.end(), each.boneIndex.begin(), each.boneIndex.end());
      weights.insert(weights.end(), each.weight.begin(), each.weight.end());
    }
    bare::Upload(GL_ARRAY_BUFFER, indices);
    glEnableVertexAttribArray(6);
    glVertexAttribIPointer(6, 4, GL_INT, 0, nullptr);
    bare::Upload(GL_ARRAY_BUFFER, weights);
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    // Per instance: its model matrix in four columns, then its frame.
    std::vector<Matrix4> models;
    for (int i = 0; i < kSoldiers; ++i) models.push_back(Matrix4::Compose(PlaceOf(i), {}, {1, 1, 1}));
    bare::Upload(GL_ARRAY_BUFFER, models);
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(8 + column);
      glVertexAttribPointer(8 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                            reinterpret_cast<const void*>(column * sizeof(Vector4)));
      glVertexAttribDivisor(8 + column, 1);
    }
    _frames.resize(kSoldiers);
    _frameBuffer = bare::Upload(GL_ARRAY_BUFFER, _frames);
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(12, 1);

    for (int i = 0; i < kSoldiers; ++i) {
      const SkinningClip* clip = bake.FindClip(ClipOf(i));
      _clips.push_back(clip);
      _times.push_back(StartOf(i) * clip->length);
    }
  }

  void Frame() {
    const SkinningBake& bake = *Figure().bake;
    for (int i = 0; i < kSoldiers; ++i) {
      const SkinningClip& clip = *_clips[static_cast<size_t>(i)];
      float& time = _times[static_cast<size_t>(i)];
      time += kStep;
      const int count = static_cast<int>(clip.length * static_cast<float>(clip.fps));
      const int frame = static_cast<int>(time * static_cast<float>(clip.fps)) % count;
      _frames[static_cast<size_t>(i)] = {static_cast<float>(frame), static_cast<float>(clip.pixelSegmentation), 0, 0};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(_program);
    glUniformMatrix4fv(glGetUniformLocation(_program, "uViewProjection"), 1, GL_FALSE, _viewProjection.m);
    glUniform4f(glGetUniformLocation(_program, "uTextureSize"), static_cast<float>(bake.textureWidth),
                static_cast<float>(bake.textureHeight), static_cast<float>(bake.totalBonesNum() * 3), 0);
    glUniform1i(glGetUniformLocation(_program, "uBones"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _bones);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _frameBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bare::BytesOf(_frames), _frames.data());
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, kSoldiers);
    glFinish();
  }

 private:
  /// The skinning of the built-in shader, and its light, with the frame and the place taken per instance.
  static GLuint Program() {
    return bare::LinkProgram(R"(#version 300 es
      precision highp float;
      layout(location = 0) in vec3 aPosition; layout(location = 1) in vec2 aUv; layout(location = 3) in vec3 aNormal;
      layout(location = 6) in ivec4 aBoneIndices; layout(location = 7) in vec4 aBoneWeights;
      layout(location = 8) in mat4 aModel; layout(location = 12) in vec4 aFrame;
      uniform mat4 uViewProjection; uniform vec4 uTextureSize; uniform highp sampler2D uBones;
      out vec2 vUv; out float vLight;
      vec4 Pixel(int pixel) {
        int width = int(uTextureSize.x);
        return texelFetch(uBones, ivec2(pixel % width, pixel / width), 0);
      }
      mat4 Bone(int start, int bone) {
        int pixel = start + bone * 3;
        vec4 row0 = Pixel(pixel), row1 = Pixel(pixel + 1), row2 = Pixel(pixel + 2);
        return mat4(row0.x, row1.x, row2.x, 0.0, row0.y, row1.y, row2.y, 0.0, row0.z, row1.z, row2.z, 0.0,
                    row0.w, row1.w, row2.w, 1.0);
      }
      void main() {
        int start = int(aFrame.y) + int(aFrame.x) * int(uTextureSize.z);
        mat4 skin = Bone(start, aBoneIndices.x) * aBoneWeights.x + Bone(start, aBoneIndices.y) * aBoneWeights.y +
                    Bone(start, aBoneIndices.z) * aBoneWeights.z + Bone(start, aBoneIndices.w) * aBoneWeights.w;
        vUv = aUv;
        vec3 normal = normalize(mat3(aModel) * (mat3(skin) * aNormal));
        vLight = mix(0.45, 1.0, max(dot(normal, normalize(vec3(-0.3, 0.8, -0.5))), 0.0));
        gl_Position = uViewProjection * (aModel * (skin * vec4(aPosition, 1.0)));
      })",
                             R"(#version 300 es
      precision highp float;
      in vec2 vUv; in float vLight; out vec4 result;
      void main() { result = vec4(vec3(vLight), 1.0); })");
  }

  Matrix4 _viewProjection;
  GLuint _program = 0, _framebuffer = 0, _vertexArray = 0, _bones = 0, _frameBuffer = 0;
  GLsizei _indexCount = 0;
  std::vector<Vector4> _frames;
  std::vector<const SkinningClip*> _clips;
  std::vector<float> _times;
};

}  // namespace motte::bench
