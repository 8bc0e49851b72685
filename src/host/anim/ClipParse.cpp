/*
 * Builds an `AnimationClip` from JSON text. `Parse` reads the settings of the whole clip, then
 * passes each curve to `ReadCurve` and each event to `ReadEvent`, and adds the results in list
 * order. A curve's keys are flattened into a list of times and a list of numbers, or of sprites,
 * which are found through `resolve`. The first wrong entry throws, with its number in front of the
 * message.
 */
#include <fmt/format.h>

#include "host/anim/AnimationClip.h"
#include "host/anim/JsonFields.h"
#include "host/render/Sprite.h"

// The `.anim` form of a clip (docs/game-folder.md).
namespace motte::inline host {
namespace {

using Json = nlohmann::json;
using Kind = CurveBinding::Kind;

constexpr std::pair<std::string_view, Kind> kProperties[] = {
    {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale},       {"active", Kind::Active},
    {"field", Kind::Field},       {"sprite", Kind::Sprite},     {"material", Kind::Material},
};
constexpr std::pair<std::string_view, Interpolation> kInterpolations[] = {
    {"linear", Interpolation::Linear}, {"step", Interpolation::Step}, {"cubic", Interpolation::CubicSpline}};
constexpr std::pair<std::string_view, WrapMode> kWrapModes[] = {{"Default", WrapMode::Default},
                                                                {"Once", WrapMode::Once},
                                                                {"Loop", WrapMode::Loop},
                                                                {"PingPong", WrapMode::PingPong},
                                                                {"ClampForever", WrapMode::ClampForever}};

/// A key's value: a number, a list of numbers, or three Euler angles for a rotation.
void AppendValue(const Json& given, Kind kind, std::vector<float>& values) {
  // Lets the keys of "active" or of a bool field be written as true and false. `PoseMixer` reads
  // them back as true above 0.5.
  if (given.is_boolean()) return values.push_back(given.get<bool>() ? 1.0F : 0.0F);
  if (given.is_number()) return values.push_back(JsonFields::Number(given));
  if (!given.is_array()) throw Error("A key's value is a number or a list of numbers");
  std::vector<float> numbers;
  for (const Json& each : given) numbers.push_back(JsonFields::Number(each));
  // Three numbers become the four of a quaternion, so that they take the same room as a rotation
  // key given as x, y, z, w.
  if (kind == Kind::Rotation && numbers.size() == 3) {
    const Quaternion q = Quaternion::Euler({numbers[0], numbers[1], numbers[2]});
    numbers = {q.x, q.y, q.z, q.w};
  }
  // A colour given without alpha is made opaque: [1, 0.5, 0] is stored as 1, 0.5, 0, 1.
  // `PoseMixer` writes a material channel as a colour only when its width is 4.
  if (kind == Kind::Material && numbers.size() == 3) numbers.push_back(1);
  values.insert(values.end(), numbers.begin(), numbers.end());
}

ClipCurve ReadCurve(const Json& table, const std::function<Value(std::string_view)>& resolve) {
  JsonFields::CheckKeys(table, {"path", "property", "component", "member", "interpolation", "keys"});
  CurveBinding binding;
  binding.path = JsonFields::Text(table, "path", "");
  binding.kind = JsonFields::Choice(table, "property", kProperties, Kind::Position);
  // "component" is required for a field only, "member" for a field or a material property. For
  // other kinds both stay unset, even when the table gives them.
  if (binding.kind == Kind::Field) binding.component = JsonFields::Text(table, "component");
  if (binding.kind == Kind::Field || binding.kind == Kind::Material) binding.member = JsonFields::Text(table, "member");
  // On and off have nothing between them, so "active" steps unless the table says otherwise.
  const Interpolation interpolation =
      JsonFields::Choice(table, "interpolation", kInterpolations,
                         binding.kind == Kind::Active ? Interpolation::Step : Interpolation::Linear);
  const Json* keys = JsonFields::Find(table, "keys");
  if (!keys) throw Error("\"keys\" is missing");

  std::vector<float> times, values;
  std::vector<Ref<Sprite>> sprites;
  // How many values follow the time in a key: a linear or step key has 2 entries, such as [0.5,
  // 3], and a cubic key has 4.
  const size_t parts = interpolation == Interpolation::CubicSpline ? 3 : 1;
  for (const Json& key : JsonFields::ListOf(*keys, "keys")) {
    if (!key.is_array() || key.size() != parts + 1) {
      throw Error(parts == 1 ? "A key is [time, value]" : "A cubic key is [time, in-tangent, value, out-tangent]");
    }
    times.push_back(JsonFields::Number(key[0]));
    // A sprite key holds a path instead of numbers. `sprites` grows in step with `times`, one
    // entry a key, and `values` stays empty.
    if (binding.kind == Kind::Sprite) {
      const std::string path = JsonFields::TextOf(key[1], "sprite");
      Ref<Sprite> sprite = resolve(path).As<Sprite>();
      if (!sprite) throw Error(fmt::format("\"{}\" is not a sprite", path));
      sprites.push_back(std::move(sprite));
      continue;
    }
    // The parts are laid end to end in the order of the key. A cubic curve of single numbers with
    // two keys gives 2 times and 6 values: in-tangent, value, out-tangent, twice.
    for (size_t part = 1; part <= parts; ++part) AppendValue(key[part], binding.kind, values);
  }
  if (binding.kind == Kind::Sprite) return {std::move(binding), std::move(times), std::move(sprites)};
  return {std::move(binding), interpolation, std::move(times), std::move(values)};
}

// Only "function" is required; the parameters left out are 0 or an empty text.
AnimationEvent ReadEvent(const Json& table) {
  JsonFields::CheckKeys(table, {"time", "function", "string", "int", "float"});
  AnimationEvent event;
  event.time = JsonFields::Number(table, "time", 0);
  event.functionName = JsonFields::Text(table, "function");
  event.stringParameter = JsonFields::Text(table, "string", "");
  // The cast drops a fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  event.intParameter = static_cast<int>(JsonFields::Number(table, "int", 0));
  event.floatParameter = JsonFields::Number(table, "float", 0);
  return event;
}

}  // namespace

Ref<AnimationClip> AnimationClip::Parse(std::string_view json, const std::function<Value(std::string_view)>& resolve) {
  const Json document = JsonFields::Parse(json);
  JsonFields::CheckKeys(document, {"length", "frameRate", "wrapMode", "curves", "events"});
  auto clip = New<AnimationClip>();
  clip->frameRate = JsonFields::Number(document, "frameRate", 30);
  clip->wrapMode = JsonFields::Choice(document, "wrapMode", kWrapModes, WrapMode::Default);
  // A negative length becomes 0. Without "length" nothing is set here, and the clip keeps the
  // length it works out or starts with.
  if (const Json* length = JsonFields::Find(document, "length"))
    clip->SetLength(std::max(JsonFields::Number(*length), 0.0F));
  if (const Json* curves = JsonFields::Find(document, "curves")) {
    int number = 0;
    for (const Json& each : JsonFields::ListOf(*curves, "curves")) {
      // The number goes up before the curve is read, so counting starts at 1 and a message reads:
      // curve 2: "keys" is missing.
      JsonFields::Within(fmt::format("curve {}", ++number), [&] { clip->AddCurve(ReadCurve(each, resolve)); });
    }
  }
  if (const Json* events = JsonFields::Find(document, "events")) {
    int number = 0;
    for (const Json& each : JsonFields::ListOf(*events, "events")) {
      JsonFields::Within(fmt::format("event {}", ++number), [&] { clip->AddEvent(ReadEvent(each)); });
    }
  }
  return clip;
}

}  // namespace motte::inline host
