/*
 * Measures what a screen of 2,000 sprites of one atlas costs the UI. Two figures count draw calls
 * and uploads over one frame at rest; the third times moving all the sprites against a loop that
 * draws the same quads in plain GL. Both sides of that comparison take their positions from
 * PlaceOf, so they cover the same pixels for the same frame number.
 */
#include <GLES3/gl3.h>

#include "BareGl.h"
#include "Ratio.h"
#include "host/render/Drawing.h"
#include "host/scene/FrameLoop.h"
#include "support/UIScene.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte::bench {
namespace {

constexpr int kSprites = 2000, kColumns = 40, kSide = 16;
constexpr int kWidth = 640, kHeight = 1136;

/// The centre of a sprite, in pixels from the middle of the screen.
Vector2 PlaceOf(int index, int frame) {
  // Integer division gives rows of 40, 50 in all. Sprite 0 at frame 0 is at (-320, -400), and
  // sprite 1999, in row 49 and column 39, is at (304, 384). The frame moves the whole grid right
  // by 0 to 7 pixels, then back.
  const int row = index / kColumns;
  return {static_cast<float>((index % kColumns - kColumns / 2) * kSide + frame % 8),
          static_cast<float>((row - kSprites / kColumns / 2) * kSide)};
}

Image Picture() { return {kSide, kSide, Pixel{200, 120, 40, 200}}; }

struct SpriteField {
  SpriteField() {
    const auto piece = New<UISpriteData>();
    piece->name = "piece";
    piece->width = piece->height = kSide;
    const auto atlas = New<UIAtlas>();
    atlas->SetTexture(New<Texture>(Picture()));
    atlas->SetSpriteList({piece});
    for (int i = 0; i < kSprites; ++i) {
      const auto sprite = scene.Add<UISprite>(PlaceOf(i, 0));
      sprite->SetAtlas(atlas);
      sprite->SetSpriteName("piece");
      sprite->MakePixelPerfect();
      sprites.emplace_back(sprite->transform());
    }
    // The first frame is drawn here, so that what is measured later starts from a scene that has
    // already been shown once.
    Draw();
  }

  static void Draw() {
    FrameLoop::Step(1.0 / 30);
    Drawing::DrawFrameNow();
  }
  void Move(int frame) const {
    for (int i = 0; i < kSprites; ++i) {
      const Vector2 place = PlaceOf(i, frame);
      sprites[i]->SetLocalPosition({place.x, place.y, 0});
    }
  }

  test::UIScene scene{kWidth, kHeight};
  std::vector<Handle<Transform>> sprites;
};

/// The same quads with nothing but GL, in the host's context.
class BareField {
 public:
  BareField() {
    // Builds the UI scene first, because the GL calls below need the host's context to exist.
    Singleton<SpriteField>();
    _program = bare::SpriteProgram();

    _framebuffer = bare::OffscreenTarget(kWidth, kHeight, /*withDepth=*/false);

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, Picture().data());
    // The default minifying filter wants mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }

    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (int first = 0; first < kSprites * 4; first += 4) {
      uvs.insert(uvs.end(), kCorners.begin(), kCorners.end());
      // Two triangles share a diagonal: the second sprite, with first = 4, gives 4, 5, 6 and 6, 7,
      // 4.
      indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    glGenVertexArrays(1, &_vertexArray);
    // Bound before the uploads, since a vertex array records the index buffer and attributes set
    // while it is bound. Draw then needs one bind to get them back.
    glBindVertexArray(_vertexArray);
    bare::Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    _positionBuffer = bare::UploadAttribute(0, _positions);
    bare::UploadAttribute(1, uvs);
    bare::UploadAttribute(2, std::vector<Color>(uvs.size(), kWhite));
  }

  void Draw(int frame) {
    for (int i = 0; i < kSprites * 4; ++i) {
      // Four vertices a sprite: vertex 5 is corner 1 of sprite 1. Taking half from a corner and
      // scaling by 16 puts it 8 pixels either side of the centre.
      const Vector2 point = PlaceOf(i / 4, frame) + (kCorners[i % 4] - Vector2{0.5F, 0.5F}) * kSide;
      _positions[i] = point * Vector2{2.0F / kWidth, 2.0F / kHeight};
    }
    // All the state is set anew in each frame, as the context is shared with the host, whose own
    // frames run between the rounds of this one.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _positionBuffer);
    glBufferData(GL_ARRAY_BUFFER, bare::BytesOf(_positions), _positions.data(), GL_DYNAMIC_DRAW);
    glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_INT, nullptr);
    // Waits for the drawing to end, so that the time includes more than the queueing of commands.
    glFinish();
  }

 private:
  static constexpr std::array<Vector2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

  GLuint _program = 0, _framebuffer = 0, _texture = 0, _vertexArray = 0, _positionBuffer = 0;
  std::vector<Vector2> _positions = std::vector<Vector2>(size_t{kSprites} * 4);
};

/// How much a count rises in one frame in which nothing changes.
double RiseAtRest(int64_t (*count)()) {
  // A new field for each count. Its constructor has drawn one frame, so the difference covers the
  // second alone.
  const SpriteField field;
  const int64_t before = count();
  SpriteField::Draw();
  return static_cast<double>(count() - before);
}

const Ratio kDrawCalls("draw calls for 2,000 sprites of one atlas", 1,
                       [] { return RiseAtRest([] { return Drawing::counts().drawCalls; }); });

const Ratio kRestingUploads("uploads in a UI frame in which nothing changed", 0, [] {
  return RiseAtRest([] { return Drawing::counts().meshUploads + Drawing::counts().textureUploads; });
});

const Ratio kMoving(
    "moving 2,000 sprites / a bare GL loop", 1.5,
    [](benchmark::State& state) {
      const SpriteField& field = Singleton<SpriteField>();
      int frame = 0;
      for ([[maybe_unused]] auto each : state) {
        // Successive numbers differ modulo 8, so each step within a run changes every sprite's x.
        field.Move(++frame);
        SpriteField::Draw();
      }
    },
    [](benchmark::State& state) {
      BareField& field = Singleton<BareField>();
      int frame = 0;
      for ([[maybe_unused]] auto each : state) field.Draw(++frame);
    });

}  // namespace
}  // namespace motte::bench
