/*
 * Keeps one list of enabled players and advances them in order in the pose stage of the frame
 * loop. Each player owns its index into the list, and the list holds a pointer to that index so
 * both can change together.
 */
#include "host/anim/AnimationStep.h"

#include <cstdint>
#include <vector>

#include "host/core/Handle.h"
#include "host/core/Log.h"
#include "host/scene/Component.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {
namespace {

struct Entry {
  Handle<Component> player;
  AnimationStep::Advance advance;
  /// Where the player keeps its place, so that compaction can move it.
  size_t* place;
};

struct Registry {
  Registry() {
    FrameLoop::Add(FrameLoop::Stage::Pose, [this] { Run(); });
  }

  void Run() {
    isRunning = true;
    // Players enabled during the step wait for the next frame.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = entries[i];
      if (entry.player) LogFailureOf([&] { entry.advance(*entry.player); });
    }
    isRunning = false;
    if (hasGaps) Compact();
  }

  // Closes gaps in order: with the middle of three entries blank, the third moves from 2 to 1 and
  // its player's index follows.
  void Compact() {
    size_t kept = 0;
    for (Entry& entry : entries) {
      if (!entry.place) continue;
      *entry.place = kept;
      entries[kept++] = entry;
    }
    entries.resize(kept);
    hasGaps = false;
  }

  std::vector<Entry> entries;
  bool isRunning = false;
  bool hasGaps = false;
};

Registry& registry() {
  // Never deleted, since the frame loop's callback keeps its `this`.
  static auto* const instance = new Registry;
  return *instance;
}

}  // namespace

void AnimationStep::Add(Component& player, Advance advance, size_t& place) {
  if (place != SIZE_MAX) return;
  Registry& players = registry();
  place = players.entries.size();
  players.entries.push_back({&player, advance, &place});
}

void AnimationStep::Remove(size_t& place) {
  Registry& players = registry();
  // `SIZE_MAX` ends here too, so removing twice does nothing.
  if (place >= players.entries.size()) return;
  players.entries[place] = {};
  players.hasGaps = true;
  if (!players.isRunning) players.Compact();
  place = SIZE_MAX;
}

}  // namespace motte::inline host
