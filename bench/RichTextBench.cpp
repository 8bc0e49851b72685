#include "Ratio.h"
#include "host/scene/FrameLoop.h"
#include "support/Frames.h"
#include "support/Heap.h"
#include "support/UIScene.h"
#include "ui/richtext/RichLabel.h"

namespace motte::bench {
namespace {

constexpr int kShort = 20, kFactor = 16;

/// Lays out `total` phrases, `perText` of them at a time, with the cache empty.
Ratio::Benchmark LayOut(std::string phrase, int perText, int total) {
  return [=](benchmark::State& state) {
    static const test::UIScene scene;
    const Handle<RichLabel> label = scene.Add<RichLabel>();
    label->SetWidth(400);
    std::string text;
    for (int i = 0; i < perText; ++i) text += phrase;
    for ([[maybe_unused]] auto iteration : state) {
      for (int done = 0; done < total; done += perText) {
        RichLabelManager::intance().ClearAllCache();
        label->SetText(text, 1);
      }
    }
    label->sceneObject().DestroyNow();
  };
}

Ratio Linearity(const std::string& kind, const std::string& phrase) {
  constexpr int kLong = kShort * kFactor;
  return {"Rich text, " + kind + ": one long text over the same in 16 short ones", 1.5, LayOut(phrase, kLong, kLong),
          LayOut(phrase, kShort, kLong)};
}

const Ratio kPlain = Linearity("plain", "Meet at the gate and bring your troops. 今晚八点集合，进攻洛阳！");
const Ratio kMarkedUp =
    Linearity("marked up", R"([#C1]关羽[#CEND]: meet me [#LINK({"key":"go"})]at the gate[#LEND], 不见不散[#BR])");
const Ratio kHostile = Linearity("hostile", "[#LINK(x)][#LINK(x)][url=[url=          ");

/// Another player's chat text of 60 KB, laid out afresh and drawn in a label of that width. Gives the bytes that the
/// label then keeps.
double ShowChat(int width) {
  static const test::UIScene scene;
  static const std::string text = [] {
    std::string chat;
    for (int i = 0; i < 12'000; ++i) chat += "进攻 a";
    return chat;
  }();
  RichLabelManager::intance().ClearAllCache();
  const size_t before = test::HeapBytesInUse();
  const Handle<RichLabel> label = scene.Add<RichLabel>();
  label->SetWidth(width);
  label->SetText(text, 1);
  test::RunFrames();
  const double kept = static_cast<double>(test::HeapBytesInUse()) - static_cast<double>(before);
  label->sceneObject().DestroyNow();
  test::RunFrames();
  return kept;
}

Ratio::Benchmark Shown(int width) {
  return [width](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) ShowChat(width);
  };
}

constexpr int kNarrow = 1, kUsual = 300;

const Ratio kNarrowTime("Rich text, a 60 KB chat text one pixel wide over the same 300 wide", 1.5, Shown(kNarrow),
                        Shown(kUsual));
const Ratio kNarrowMemory("Rich text, the same: memory kept", 2, [] {
  // The first label also fills the caches of glyphs.
  ShowChat(kUsual);
  const double narrow = ShowChat(kNarrow);
  return narrow / ShowChat(kUsual);
});

}  // namespace
}  // namespace motte::bench
