#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BareGl.h"
#include "Ratio.h"
#include "host/core/Error.h"
#include "host/render/Display.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/FrameLoop.h"
#include "support/Script.h"
#include "support/UIScene.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720, kSide = 32;
/// The atlas holds 16 images of kSide, each in a cell twice as wide.
constexpr int kAtlasSide = 256, kCell = 64, kImages = 16;
constexpr double kStep = 1.0 / 60;

/// An X server of the bench's own, so that the figure does not depend on the desktop that it runs on. It ends with the
/// frame loop, after the window, or with the bench's process.
void StartVirtualDesktop() {
  int channel[2];
  if (pipe(channel) != 0) throw Error("Cannot start Xvfb: no pipe");
  const std::string descriptor = std::to_string(channel[1]);
  const pid_t server = fork();
  if (server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(channel[0]);
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(channel[1]);
  std::string display;
  char letter = 0;
  while (read(channel[0], &letter, 1) == 1 && letter != '\n') display += letter;
  close(channel[0]);
  if (server < 0 || display.empty()) throw Error("Cannot start Xvfb, which the windowed frame is drawn on");
  setenv("DISPLAY", (":" + display).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  FrameLoop::Add(FrameLoop::Stage::Shutdown, [server] {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  });
}

/// Sprites that bounce off the edges of the window, in pixels from its top left. Each is where the last frame put it.
struct Flock {
  explicit Flock(int count) {
    uint64_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 16807 % 2147483647;
      return static_cast<float>(seed) / 2147483647.0F;
    };
    for (int i = 0; i < count; ++i) {
      places.push_back({next() * (kWidth - kSide), next() * (kHeight - kSide)});
      const float speed = 50 + next() * 200, angle = next() * 6.2831853F;
      speeds.push_back({speed * std::cos(angle), speed * std::sin(angle)});
    }
  }

  void Move() {
    const auto bounce = [](float& place, float& speed, float most) {
      place += speed * static_cast<float>(kStep);
      if (place < 0 || place > most) {
        place = place < 0 ? -place : 2 * most - place;
        speed = -speed;
      }
    };
    for (size_t i = 0; i < places.size(); ++i) {
      bounce(places[i].x, speeds[i].x, kWidth - kSide);
      bounce(places[i].y, speeds[i].y, kHeight - kSide);
    }
  }

  std::vector<Vector2> places, speeds;
};

/// Discs of 16 colours, with soft edges.
Image AtlasPicture() {
  Image picture(kAtlasSide, kAtlasSide, Pixel{0, 0, 0, 0});
  for (int image = 0; image < kImages; ++image) {
    const int left = image % 4 * kCell, top = image / 4 * kCell;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float reach = std::hypot(static_cast<float>(x) - 15.5F, static_cast<float>(y) - 15.5F);
        const auto alpha = static_cast<uint8_t>(std::clamp((16 - reach) * 255, 0.0F, 255.0F));
        const auto shade = [&](int step) { return static_cast<uint8_t>(64 + (image * step) % 192); };
        picture.at(left + x, kAtlasSide - 1 - top - y) = Pixel{shade(37), shade(71), shade(113), alpha};
      }
    }
  }
  return picture;
}

/// The `index`th sprite of the scene, showing one of the atlas's images in turn.
Handle<UISprite> AddSprite(test::UIScene& scene, const Ref<UIAtlas>& atlas, int index) {
  const auto sprite = scene.Add<UISprite>();
  sprite->SetAtlas(atlas);
  sprite->SetSpriteName(fmt::format("s{}", index % kImages));
  sprite->SetPivot(UIWidget::Pivot::TopLeft);
  sprite->SetDimensions(kSide, kSide);
  return sprite;
}

/// The atlas of the picture's images, named "s0" on.
Ref<UIAtlas> SpriteAtlas(Ref<Texture> picture) {
  const auto atlas = New<UIAtlas>();
  atlas->SetTexture(std::move(picture));
  std::vector<Ref<UISpriteData>> images;
  for (int image = 0; image < kImages; ++image) {
    images.push_back(New<UISpriteData>());
    images.back()->name = fmt::format("s{}", image);
    images.back()->x = image % 4 * kCell;
    images.back()->y = image / 4 * kCell;
    images.back()->width = images.back()->height = kSide;
  }
  atlas->SetSpriteList(images);
  return atlas;
}

/// The window, with UISprites of one atlas under one panel.
class WindowedSprites {
 public:
  explicit WindowedSprites(int count) : _flock(count) {
    StartVirtualDesktop();
    Display::Open({.title = "bench", .width = kWidth, .height = kHeight});
    _scene.emplace(kWidth, kHeight);

    const Ref<UIAtlas> atlas = SpriteAtlas(New<Texture>(AtlasPicture()));
    for (int i = 0; i < count; ++i) {
      const Handle<UISprite> sprite = AddSprite(*_scene, atlas, i);
      _sprites.emplace_back(sprite->transform());
    }
    Frame();
  }

  /// Moves every sprite, and shows the frame in the window.
  void Frame() {
    _flock.Move();
    for (size_t i = 0; i < _sprites.size(); ++i) {
      const Vector2 place = _flock.places[i];
      _sprites[i]->SetLocalPosition({place.x - kWidth / 2.0F, kHeight / 2.0F - place.y, 0});
    }
    FrameLoop::Step(kStep);
  }

  const Flock& flock() const { return _flock; }

 private:
  Flock _flock;
  std::optional<test::UIScene> _scene;
  std::vector<Handle<Transform>> _sprites;
};

/// The same quads in the same window with nothing but GL: one buffer of places a frame, one draw, a swap.
class BareSprites {
 public:
  explicit BareSprites(const WindowedSprites& windowed) : _flock(windowed.flock()) {
    _program = bare::SpriteProgram();

    const Image picture = AtlasPicture();
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    std::vector<Vector2> uvs;
    std::vector<int> indices;
    const size_t count = _flock.places.size();
    for (size_t i = 0; i < count; ++i) {
      const auto image = static_cast<int>(i % kImages);
      const float left = static_cast<float>(image % 4 * kCell) / kAtlasSide;
      const float top = 1 - static_cast<float>(image / 4 * kCell) / kAtlasSide, side = 1.0F * kSide / kAtlasSide;
      uvs.insert(uvs.end(), {{left, top - side}, {left, top}, {left + side, top}, {left + side, top - side}});
      const int first = static_cast<int>(i) * 4;
      indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    bare::Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    _positionBuffer = bare::UploadAttribute(0, std::vector<Vector2>(count * 4));
    bare::UploadAttribute(1, uvs);
    bare::UploadAttribute(2, std::vector<Color>(count * 4, kWhite));
    _positions.resize(count * 4);
  }

  void Frame() {
    _flock.Move();
    const Vector2 scale{2.0F / kWidth, -2.0F / kHeight};
    for (size_t i = 0; i < _flock.places.size(); ++i) {
      const Vector2 corner = _flock.places[i] * scale - Vector2{1, -1}, side = Vector2{kSide, kSide} * scale;
      _positions[i * 4] = {corner.x, corner.y + side.y};
      _positions[i * 4 + 1] = corner;
      _positions[i * 4 + 2] = {corner.x + side.x, corner.y};
      _positions[i * 4 + 3] = corner + side;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _positionBuffer);
    glBufferData(GL_ARRAY_BUFFER, bare::BytesOf(_positions), _positions.data(), GL_DYNAMIC_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_flock.places.size() * 6), GL_UNSIGNED_INT, nullptr);
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
  }

 private:
  Flock _flock;
  GLuint _program = 0, _texture = 0, _vertexArray = 0, _positionBuffer = 0;
  std::vector<Vector2> _positions;
};

/// Motte's windowed frame over the bare one, in the figure's own process and window.
Ratio WindowedFrame(std::string title, int count) {
  struct Frames {
    std::optional<WindowedSprites> windowed;
    std::optional<BareSprites> bare;
  };
  const auto frames = std::make_shared<Frames>();
  const auto windowed = [frames, count]() -> WindowedSprites& {
    if (!frames->windowed) frames->windowed.emplace(count);
    return *frames->windowed;
  };
  return Ratio(
      std::move(title), 1.2,
      [windowed](benchmark::State& state) {
        WindowedSprites& sprites = windowed();
        for ([[maybe_unused]] auto each : state) sprites.Frame();
      },
      [frames, windowed](benchmark::State& state) {
        if (!frames->bare) frames->bare.emplace(windowed());
        for ([[maybe_unused]] auto each : state) frames->bare->Frame();
      });
}

/// The moves of `Flock`, in Lua: each frame the script moves every transform of `sprites`, given in pixels from the
/// window's top left, and puts it where a centred camera with one unit a pixel shows it there.
constexpr std::string_view kMovingScript = R"(
  local width, height, side, step = ...
  local places, speeds, seed = {}, {}, 12345
  local function next()
    seed = seed * 16807 % 2147483647
    return seed / 2147483647
  end
  for i = 1, #sprites do
    places[i] = {next() * (width - side), next() * (height - side)}
    local speed, angle = 50 + next() * 200, next() * 6.2831853
    speeds[i] = {speed * math.cos(angle), speed * math.sin(angle)}
  end
  local function bounce(place, speed, axis, most)
    local at = place[axis] + speed[axis] * step
    if at < 0 or at > most then
      at = at < 0 and -at or 2 * most - at
      speed[axis] = -speed[axis]
    end
    place[axis] = at
  end
  local Vector3 = Host.Vector3
  function move()
    for i = 1, #sprites do
      local place, speed = places[i], speeds[i]
      bounce(place, speed, 1, width - side)
      bounce(place, speed, 2, height - side)
      sprites[i].localPosition = Vector3(place[1] - width / 2, height / 2 - place[2], 0)
    end
  end
)";

/// A sprite shader that does per pixel what the widgets' does: no depth test and no clipping by panels.
Ref<Material> FlatSpriteMaterial() {
  return New<Material>(Shader::Parse("Bench/FlatSprite", R"(
@queue 3000
@blend alpha
@cull off
@depth off
uniform sampler2D _MainTex;
uniform vec4 _SpriteColor;
varying vec2 vUv;
@vertex
void main() { vUv = aUv; gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
@fragment
void main() { fragColor = texture(_MainTex, vUv) * _SpriteColor; }
)"));
}

/// The same moves, from a script, of UISprites under one panel or of world sprites before a camera of their own; one
/// of the two is shown at a time, in the one window of the figure's process. The world sprites draw with the standard
/// "Sprite" shader, or with `material`.
class ScriptedSprites {
 public:
  explicit ScriptedSprites(int count, const Ref<Material>& material) {
    StartVirtualDesktop();
    Display::Open({.title = "bench", .width = kWidth, .height = kHeight});
    _scene.emplace(kWidth, kHeight);
    const Ref<Texture> picture = New<Texture>(AtlasPicture());

    const Ref<UIAtlas> atlas = SpriteAtlas(picture);
    std::vector<Ref<Sprite>> sprites;
    for (int image = 0; image < kImages; ++image) {
      const Rect rect{static_cast<float>(image % 4 * kCell), static_cast<float>(kAtlasSide - image / 4 * kCell - kSide),
                      kSide, kSide};
      sprites.push_back(New<Sprite>(picture, rect, Vector2{0, 1}, 1));
    }

    _world = SceneObject::Create("World");
    const auto camera = SceneObject::Create("World camera")->AddComponent<Camera>();
    camera->transform().SetParent(Handle<Transform>(&_world->transform()));
    camera->orthographic = true;
    camera->orthographicSize = kHeight / 2.0F;
    camera->transform().SetPosition({0, 0, -10});
    camera->clear = CameraClear::Color;

    std::vector<Handle<Transform>> shown, placed;
    for (int i = 0; i < count; ++i) {
      const Handle<UISprite> sprite = AddSprite(*_scene, atlas, i);
      shown.emplace_back(sprite->transform());

      const auto object = SceneObject::Create("Sprite");
      object->transform().SetParent(Handle<Transform>(&_world->transform()));
      const auto renderer = object->AddComponent<SpriteRenderer>();
      renderer->sprite = sprites[i % kImages];
      if (material) renderer->SetSharedMaterial(material);
      placed.emplace_back(object->transform());
    }
    for (const bool isWorld : {false, true}) {
      test::Script& script = _scripts[isWorld ? 1 : 0];
      script.Set("sprites", isWorld ? placed : shown);
      script.state().Compile(kMovingScript, "moving")->CallOrThrow(kWidth, kHeight, kSide, kStep);
      _moves[isWorld ? 1 : 0] = script.state().globals()->GetFunction("move");
    }
  }

  void Show(bool world) {
    _world->SetActive(world);
    _scene->root->sceneObject().SetActive(!world);
    _scene->camera->sceneObject().SetActive(!world);
    _isWorld = world;
  }

  /// Moves every sprite from the script, and shows the frame in the window.
  void Frame() {
    _moves[_isWorld ? 1 : 0]->CallOrThrow();
    FrameLoop::Step(kStep);
  }

 private:
  std::optional<test::UIScene> _scene;
  Handle<SceneObject> _world;
  test::Script _scripts[2];
  Ref<LuaFunction> _moves[2];
  bool _isWorld = false;
};

/// World sprites over UISprites, each moved from a script.
Ratio ScriptedFrame(std::string title, int count, bool isFlat = false) {
  const auto sprites = std::make_shared<std::optional<ScriptedSprites>>();
  const auto run = [sprites, count, isFlat](bool world) {
    return [sprites, count, isFlat, world](benchmark::State& state) {
      if (!*sprites) sprites->emplace(count, isFlat ? FlatSpriteMaterial() : nullptr);
      (*sprites)->Show(world);
      for ([[maybe_unused]] auto each : state) (*sprites)->Frame();
    };
  };
  return Ratio(std::move(title), 1, run(true), run(false));
}

const Ratio kScripted2000 =
    ScriptedFrame("a windowed frame of 2,000 world sprites moved by a script / of as many UISprites", 2000);
const Ratio kScripted10000 =
    ScriptedFrame("a windowed frame of 10,000 world sprites moved by a script / of as many UISprites", 10000);
// What the painter costs apart from the pixels: the world sprites' shader does what the widgets' does.
const Ratio kScriptedFlat2000 = ScriptedFrame(
    "the same at 2,000, the world sprites' shader without depth test or panel clipping / UISprites", 2000, true);
const Ratio kScriptedFlat10000 = ScriptedFrame(
    "the same at 10,000, the world sprites' shader without depth test or panel clipping / UISprites", 10000, true);

const Ratio kWindowed2000 = WindowedFrame("a windowed frame of 2,000 moving sprites / the same in bare GL", 2000);
const Ratio kWindowed10000 = WindowedFrame("a windowed frame of 10,000 moving sprites / the same in bare GL", 10000);

}  // namespace
}  // namespace motte::bench
