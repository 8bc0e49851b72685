/*
 * Turns the JSON text of a cut-scene into a `CutSceneAsset`. `Parse` goes through the tracks,
 * `ReadTrack` reads the lists of one track, and `ListOf` runs each entry inside `Fields::Within`,
 * so that an error carries the place of the entry it came from. Poses and clips end up sorted by
 * time whatever their order in the text, while spans and cues keep theirs. The duration comes
 * last, since without a given one it is worked out from the finished tracks.
 */
#include "host/sequence/CutSceneAsset.h"

#include <fmt/format.h>

#include "host/anim/JsonFields.h"

// The `.cutscene` form (docs/game-folder.md).
namespace motte::inline host {
namespace {

using Json = nlohmann::json;
namespace Fields = JsonFields;

// Throws unless the list has exactly `count` entries, so `VectorOf` can index the result without a
// check.
std::vector<float> NumbersOf(const Json& given, std::string_view key, size_t count) {
  Fields::ListOf(given, key);
  if (given.size() != count) throw Error(fmt::format("\"{}\" takes {} numbers", key, count));
  std::vector<float> numbers;
  for (const Json& each : given) numbers.push_back(Fields::Number(each));
  return numbers;
}

std::optional<Vector3> VectorOf(const Json& table, std::string_view key) {
  const Json* given = Fields::Find(table, key);
  if (!given) return {};
  const std::vector<float> n = NumbersOf(*given, key, 3);
  return Vector3{n[0], n[1], n[2]};
}

/// Three Euler angles in degrees.
std::optional<Quaternion> RotationOf(const Json& table) {
  const std::optional<Vector3> degrees = VectorOf(table, "rotation");
  if (!degrees) return {};
  return Quaternion::Euler(*degrees);
}

/// Reads each entry of the list under `key`, saying which one is wrong.
template <class T, class F>
std::vector<T> ListOf(const Json& track, std::string_view key, F read) {
  std::vector<T> items;
  const Json* given = Fields::Find(track, key);
  // A missing key is no error and gives an empty list.
  if (!given) return items;
  size_t index = 0;
  for (const Json& each : Fields::ListOf(*given, key)) {
    Fields::Within(fmt::format("{} {}", key, index++), [&] { items.push_back(read(each)); });
  }
  return items;
}

// A missing key reads as -1 and fails like a negative time, so the times read through here are
// required; 0 passes.
float Time(const Json& entry, std::string_view key) {
  const float time = Fields::Number(entry, key, -1);
  if (time < 0) throw Error(fmt::format("\"{}\" takes a time of at least 0", key));
  return time;
}

CutSceneAsset::Track ReadTrack(const Json& table) {
  Fields::CheckKeys(table, {"target", "active", "transform", "animation", "sound"});
  CutSceneAsset::Track track{.target = Fields::Text(table, "target", "")};
  track.active = ListOf<CutSceneAsset::Span>(table, "active", [](const Json& span) {
    Fields::CheckKeys(span, {"start", "end"});
    const CutSceneAsset::Span read{Time(span, "start"), Time(span, "end")};
    if (read.end < read.start) throw Error("A span ends before it starts");
    return read;
  });
  track.poses = ListOf<CutSceneAsset::Pose>(table, "transform", [](const Json& key) {
    Fields::CheckKeys(key, {"time", "position", "rotation", "scale"});
    // The values go in by the order of the members, where `scale` comes before `rotation`.
    return CutSceneAsset::Pose{Time(key, "time"), VectorOf(key, "position"), VectorOf(key, "scale"), RotationOf(key)};
  });
  // Stable, so keys with equal times stay in the order of the text.
  std::ranges::stable_sort(track.poses, {}, &CutSceneAsset::Pose::time);
  track.clips = ListOf<CutSceneAsset::Clip>(table, "animation", [](const Json& clip) {
    Fields::CheckKeys(clip, {"start", "clip", "length"});
    // The length may be left out; a negative one then stands for the clip's own, which is not
    // known here.
    return CutSceneAsset::Clip{Time(clip, "start"), Fields::Text(clip, "clip"), Fields::Number(clip, "length", -1)};
  });
  std::ranges::stable_sort(track.clips, {}, &CutSceneAsset::Clip::start);
  track.sounds = ListOf<CutSceneAsset::Cue>(table, "sound", [](const Json& cue) {
    Fields::CheckKeys(cue, {"time", "event"});
    return CutSceneAsset::Cue{Time(cue, "time"), Fields::Text(cue, "event")};
  });
  return track;
}

float LastTime(const std::vector<CutSceneAsset::Track>& tracks) {
  float last = 0;
  for (const CutSceneAsset::Track& track : tracks) {
    for (const auto& span : track.active) last = std::max(last, span.end);
    for (const auto& pose : track.poses) last = std::max(last, pose.time);
    // A clip without a length counts as 0 long: one that starts at 2 ends at 2, but with a length
    // of 1.5 it ends at 3.5.
    for (const auto& clip : track.clips) last = std::max(last, clip.start + std::max(clip.length, 0.0F));
    for (const auto& cue : track.sounds) last = std::max(last, cue.time);
  }
  return last;
}

}  // namespace

Ref<CutSceneAsset> CutSceneAsset::Parse(std::string_view text) {
  const Json document = Fields::Parse(text);
  Fields::CheckKeys(document, {"duration", "tracks"});
  auto scene = New<CutSceneAsset>();
  if (const Json* tracks = Fields::Find(document, "tracks")) {
    size_t index = 0;
    for (const Json& each : Fields::ListOf(*tracks, "tracks")) {
      Fields::Within(fmt::format("track {}", index++), [&] { scene->tracks.push_back(ReadTrack(each)); });
    }
  }
  const float given = Fields::Number(document, "duration", -1);
  // A given 0 stands; only a missing or negative value gives way to the last time in the tracks.
  scene->duration = given >= 0 ? given : LastTime(scene->tracks);
  return scene;
}

}  // namespace motte::inline host
