#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "BareGl.h"
#include "Ratio.h"
#include "host/render/Drawing.h"
#include "host/render/FramePainter.h"
#include "host/render/Screen.h"
#include "host/render/gl/Gpu.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "worldmap/quads/QuadSprite.h"
#include "worldmap/quads/QuadTile.h"
#include "worldmap/quads/TexturePackMaterial.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
/// Tiles along each side of the diamond grid, and the animated quads on it: units on the ground, birds above.
constexpr int kSide = 100, kUnits = 700, kBirds = 300;
constexpr int kAtlasSide = 256, kFrames = 4;
constexpr float kStep = 1.0F / 30;
/// How far a unit stands in front of the tiles of its row, as the sample's map places its buildings.
constexpr float kInFront = 0.01F;

/// The frames of an atlas: `kFrames` images of `width` by `height` pixels in a row from the top left, each a diamond
/// or a disc of its own colour.
struct AtlasArt {
  const char* name;
  int width, height;
  bool isDiamond;
  int renderQueue;
};

Image AtlasPicture(const AtlasArt& art) {
  Image picture(kAtlasSide, kAtlasSide, Pixel{0, 0, 0, 0});
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int y = 0; y < art.height; ++y) {
      for (int x = 0; x < art.width; ++x) {
        const float across = std::abs((static_cast<float>(x) + 0.5F) / static_cast<float>(art.width) * 2 - 1);
        const float down = std::abs((static_cast<float>(y) + 0.5F) / static_cast<float>(art.height) * 2 - 1);
        const bool inside = art.isDiamond ? across + down <= 1 : across * across + down * down <= 1;
        const auto shade = [&](int step) { return static_cast<uint8_t>(64 + (frame * step + x + y) % 192); };
        picture.at(frame * art.width + x, kAtlasSide - 1 - y) =
            inside ? Pixel{shade(37), shade(71), shade(113), 255} : Pixel{0, 0, 0, 0};
      }
    }
  }
  return picture;
}

std::string AtlasDescription(const AtlasArt& art) {
  std::string frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    frames += fmt::format(
        R"({}"{}{}": {{"frame": {{"x": {}, "y": 0, "w": {}, "h": {}}}, "rotated": false, "trimmed": false,
           "spriteSourceSize": {{"x": 0, "y": 0, "w": {}, "h": {}}}, "sourceSize": {{"w": {}, "h": {}}}}})",
        frame == 0 ? "" : ",", art.name, frame, frame * art.width, art.width, art.height, art.width, art.height,
        art.width, art.height);
  }
  return fmt::format(R"({{"frames": {{{}}}, "meta": {{"size": {{"w": {}, "h": {}}}}}}})", frames, kAtlasSide,
                     kAtlasSide);
}

/// One generator of random numbers for both frames, so that they place the same things.
struct Sequence {
  float Next() {
    seed = seed * 16807 % 2147483647;
    return static_cast<float>(seed) / 2147483647.0F;
  }
  uint64_t seed = 4242;
};

/// What both frames draw, and where it lies on the screen.
struct Geometry {
  /// Of each atlas, in the order drawn.
  std::vector<Vector2> places, uvs;
  std::vector<Color> colors;
  std::vector<int> indices;
  std::array<size_t, 3> firstIndex{}, indexCount{};
};

/// A shader that does per pixel what the bare loop's does: the texture times the vertex colour, depth tested, and no
/// colour of the material or clipping by panels.
Ref<Shader> FlatAtlasShader() {
  return Shader::Parse("Bench/FlatAtlas", R"(
@queue 3000
@blend alpha
@cull off
@depth test
uniform sampler2D _MainTex;
varying vec2 vUv;
varying vec4 vColor;
@vertex
@include PlainVertex.glsl
@fragment
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
)");
}

/// A map frame of Motte's: 10,000 tiles of one atlas, and 1,000 quads of two more that animate.
class MapFrame {
 public:
  /// With `groundQueue` below the quads' queue, the tiles are drawn as a layer under everything else; with the same
  /// queue, the units stand among the tiles in depth order. The atlases draw with "Unlit/Transparent", or with
  /// `shader`.
  explicit MapFrame(int groundQueue, const Ref<Shader>& shader = nullptr) {
    Screen::SetDisplaySize(kWidth, kHeight);
    // Every frame is drawn, as into a window.
    FramePainter::instance().present = [](RenderTexture*) {};
    _camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    _camera->orthographic = true;
    _camera->orthographicSize = 57;
    _camera->nearClip = 0.1F;
    _camera->farClip = 200;
    _camera->transform().SetPosition({0, kSide / 2.0F - 0.5F, -50});

    const AtlasArt arts[] = {
        {"tile", 64, 32, true, groundQueue}, {"unit", 32, 32, false, 3000}, {"bird", 16, 16, false, 3000}};
    for (const AtlasArt& art : arts) {
      const auto prefab = SceneObject::Create(fmt::format("{} atlas", art.name));
      const auto pack = prefab->AddComponent<TexturePackMaterial>();
      pack->material = shader ? New<Material>(shader) : Material::Create("Unlit/Transparent");
      pack->material->name = art.name;
      pack->material->SetMainTexture(New<Texture>(AtlasPicture(art)));
      pack->material->SetRenderQueue(art.renderQueue);
      pack->textureJsonConfig = AtlasDescription(art);
      _atlases.push_back(prefab);
      _pictures.push_back(AtlasPicture(art));
    }

    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        const float x = static_cast<float>(column - row), y = static_cast<float>(column + row) * 0.5F;
        const auto tile = SceneObject::Create("Tile")->AddComponent<QuadTile>();
        // As the map's controller places them.
        tile->transform().SetPosition({x, y, (-0.000001F * x) + (0.1F * y)});
        tile->TexturePackPrefab = _atlases[0];
        tile->TileResName = fmt::format("tile{}", (column * 7 + row * 3) % kFrames);
        tile->ReInit();
        _objects[0].emplace_back(tile->sceneObject());
      }
    }
    Sequence random;
    for (int i = 0; i < kUnits + kBirds; ++i) {
      const bool isBird = i >= kUnits;
      const int column = static_cast<int>(random.Next() * kSide), row = static_cast<int>(random.Next() * kSide);
      const float x = static_cast<float>(column - row), y = static_cast<float>(column + row) * 0.5F;
      const auto quad = SceneObject::Create(isBird ? "Bird" : "Unit")->AddComponent<QuadSprite>();
      quad->transform().SetPosition({x, y + (isBird ? 3.0F : 0.0F), isBird ? -5.0F : 0.1F * y - kInFront});
      quad->TexturePackPrefab = _atlases[isBird ? 2 : 1];
      quad->PixelsPreUnit = 32;
      quad->IsCenterSourceOrigin = true;
      const char* name = isBird ? "bird" : "unit";
      for (int frame = 0; frame < kFrames; ++frame) quad->SpriteNames.push_back(fmt::format("{}{}", name, frame));
      quad->currFrameName = quad->SpriteNames.front();
      quad->ReInit();
      // The quads do not all change in the same frame.
      quad->waitTime = static_cast<float>(i % 3) * kStep;
      _objects[isBird ? 2 : 1].emplace_back(quad->sceneObject());
    }
    Frame();
  }
  ~MapFrame() { WorldMapUpdateManager::RemoveAll(); }

  void Frame(bool animates = true) {
    FrameLoop::Step(kStep);
    if (animates) WorldMapUpdateManager::Update();
    Gpu::Finish();
  }

  /// The vertices of every tile and quad as they stand, in clip space, atlas by atlas in the order that they are drawn.
  Geometry Vertices() const {
    Geometry geometry;
    const Matrix4 viewProjection = _camera->viewProjection();
    for (size_t atlas = 0; atlas < 3; ++atlas) {
      geometry.firstIndex[atlas] = geometry.indices.size();
      for (const Handle<SceneObject>& object : _objects[atlas]) {
        const Mesh& mesh = *object->GetComponent<MeshHolder>()->sharedMesh;
        const Matrix4 toClip = viewProjection * object->transform().localToWorld();
        const int first = static_cast<int>(geometry.places.size());
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
          const Vector4 point = toClip * Vector4{mesh.vertices()[i].x, mesh.vertices()[i].y, mesh.vertices()[i].z, 1};
          geometry.places.push_back({point.x / point.w, point.y / point.w});
          geometry.uvs.push_back(mesh.uvs()[i]);
          geometry.colors.push_back(mesh.colors().size() > i ? mesh.colors()[i] : kWhite);
        }
        for (const int index : mesh.triangles()) geometry.indices.push_back(first + index);
      }
      geometry.indexCount[atlas] = geometry.indices.size() - geometry.firstIndex[atlas];
    }
    return geometry;
  }
  const std::vector<Image>& pictures() const { return _pictures; }

 private:
  Handle<Camera> _camera;
  std::vector<Handle<SceneObject>> _atlases;
  std::vector<Image> _pictures;
  std::array<std::vector<Handle<SceneObject>>, 3> _objects;
};

/// The same vertices from one buffer with nothing but GL, three textures and three draws, into a target of the same
/// size with a depth buffer that is tested as the map's shader tests it. The quads change frames as the map's do, and
/// their texture coordinates are sent again.
class BareMapFrame {
 public:
  explicit BareMapFrame(const MapFrame& map) : _geometry(map.Vertices()) {
    _program = bare::SpriteProgram();
    _framebuffer = bare::OffscreenTarget(kWidth, kHeight, /*withDepth=*/true);

    for (size_t atlas = 0; atlas < 3; ++atlas) {
      glGenTextures(1, &_textures[atlas]);
      glBindTexture(GL_TEXTURE_2D, _textures[atlas]);
      const Image& picture = map.pictures()[atlas];
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    bare::Upload(GL_ELEMENT_ARRAY_BUFFER, _geometry.indices);
    bare::UploadAttribute(0, _geometry.places);
    _uvBuffer = bare::UploadAttribute(1, _geometry.uvs);
    bare::UploadAttribute(2, _geometry.colors);

    const size_t quads = kUnits + kBirds;
    _firstQuadVertex = _geometry.places.size() - quads * 4;
    for (size_t i = 0; i < quads; ++i) _waits.push_back(static_cast<float>(i % 3) * kStep);
    _frames.resize(quads, 0);
  }

  void Frame() {
    // Each quad moves on to its next frame, the next along the row of its atlas.
    bool changed = false;
    for (size_t i = 0; i < _waits.size(); ++i) {
      _waits[i] += kStep;
      if (_waits[i] < 0.1F) continue;
      _waits[i] = 0;
      const int next = (_frames[i] + 1) % kFrames;
      const float width = i < kUnits ? 32.0F / kAtlasSide : 16.0F / kAtlasSide;
      for (size_t corner = 0; corner < 4; ++corner) {
        _geometry.uvs[_firstQuadVertex + i * 4 + corner].x += width * static_cast<float>(next - _frames[i]);
      }
      _frames[i] = next;
      changed = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    if (changed) {
      glBindBuffer(GL_ARRAY_BUFFER, _uvBuffer);
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(_firstQuadVertex * sizeof(Vector2)),
                      static_cast<GLsizeiptr>((_geometry.uvs.size() - _firstQuadVertex) * sizeof(Vector2)),
                      &_geometry.uvs[_firstQuadVertex]);
    }
    for (size_t atlas = 0; atlas < 3; ++atlas) {
      glBindTexture(GL_TEXTURE_2D, _textures[atlas]);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_geometry.indexCount[atlas]), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(_geometry.firstIndex[atlas] * sizeof(int)));
    }
    glFinish();
  }

 private:
  Geometry _geometry;
  GLuint _program = 0, _framebuffer = 0, _vertexArray = 0, _uvBuffer = 0;
  std::array<GLuint, 3> _textures{};
  size_t _firstQuadVertex = 0;
  std::vector<float> _waits;
  std::vector<int> _frames;
};

constexpr int kGroundQueue = 2990, kQuadQueue = 3000;

/// Made once in the figure's process, and left to the process's end.
MapFrame& TheMap(bool isFlat) {
  static auto* const map = new MapFrame(kGroundQueue, isFlat ? FlatAtlasShader() : nullptr);
  return *map;
}

Ratio MapOverBare(std::string title, bool isFlat) {
  return Ratio(
      std::move(title), 1.5,
      [isFlat](benchmark::State& state) {
        MapFrame& map = TheMap(isFlat);
        for ([[maybe_unused]] auto each : state) map.Frame();
      },
      [isFlat](benchmark::State& state) {
        static auto* const bare = new BareMapFrame(TheMap(isFlat));
        for ([[maybe_unused]] auto each : state) bare->Frame();
      });
}

const Ratio kMapFrame = MapOverBare(
    "a map frame of 10,000 tiles and 1,000 animated quads on three atlases / the same vertices in bare GL", false);
// What the painter costs apart from the pixels.
const Ratio kFlatMapFrame = MapOverBare(
    "the same map frame, its shader doing per pixel what the bare loop's does / the same vertices in bare GL", true);

/// What one frame of the map sends, by a count of `Drawing::Counts`.
double CountInFrame(int groundQueue, bool animates, int64_t Drawing::Counts::* count) {
  MapFrame map(groundQueue);
  map.Frame(animates);
  const int64_t before = Drawing::counts().*count;
  map.Frame(animates);
  return static_cast<double>(Drawing::counts().*count - before);
}

const Ratio kMapDrawCalls("draw calls of that map frame, one material and state to each atlas", 3,
                          [] { return CountInFrame(kGroundQueue, true, &Drawing::Counts::drawCalls); });
const Ratio kMapAtRest("buffers sent in a map frame in which nothing moves or animates", 0,
                       [] { return CountInFrame(kGroundQueue, false, &Drawing::Counts::bufferUploads); });
const Ratio kMapInterleaved("draw calls with the tiles in the quads' queue, the units among them in depth order",
                            11'000, [] { return CountInFrame(kQuadQueue, true, &Drawing::Counts::drawCalls); });

}  // namespace
}  // namespace motte::bench
