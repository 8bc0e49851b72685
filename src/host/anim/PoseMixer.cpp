#include "host/anim/PoseMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/core/Convert.h"
#include "host/core/Describe.h"
#include "host/core/Log.h"
#include "host/render/LogOnce.h"
#include "host/render/Renderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

using Kind = CurveBinding::Kind;

/// What a channel moves. A frame reads it for every key that it writes, so it is kept to one cache line.
struct PoseMixer::Channel {
  Kind kind;
  int width;
  Transform* transform = nullptr;
  Handle<Transform> alive;
  Handle<Component> component;
  const Member* member = nullptr;
  std::optional<ShaderProperty> property;
};

/// A channel's share of a pose that blends clips.
struct PoseMixer::Mix {
  /// The sum of the weighted values, and of the weights.
  float sum[4]{};
  float weight = 0;
  /// For what cannot be blended: the value of the heaviest clip.
  float heaviest = -1;
  const ClipCurve* source = nullptr;
};

namespace {

const Type* ComponentType(std::string_view name) {
  const Type* type = Types::instance().Find(name);
  return type && type->IsA(*Types::instance().Find(typeid(Component))) ? type : nullptr;
}

Handle<Component> FindComponent(const SceneObject& object, const Type& type) {
  for (const Handle<Component>& each : object.components()) {
    if (Types::instance().Of(*each).IsA(type)) return each;
  }
  return {};
}

/// The value for a member of that shape, from a channel's numbers.
Value MemberValue(const Shape& shape, const float* v) {
  using Form = Shape::Form;
  switch (shape.form) {
    case Form::Bool:
      return v[0] > 0.5F;
    case Form::Int32:
    case Form::Enum:
      return static_cast<int32_t>(std::lround(v[0]));
    case Form::Int64:
      return static_cast<int64_t>(std::llround(v[0]));
    case Form::Double:
      return static_cast<double>(v[0]);
    case Form::Maths:
      if (*shape.native == typeid(Color)) return Color{v[0], v[1], v[2], v[3]};
      if (*shape.native == typeid(Vector4)) return Vector4{v[0], v[1], v[2], v[3]};
      if (*shape.native == typeid(Vector3)) return Vector3{v[0], v[1], v[2]};
      if (*shape.native == typeid(Vector2)) return Vector2{v[0], v[1]};
      return {};
    default:
      return v[0];
  }
}

}  // namespace

PoseMixer::PoseMixer(SceneObject& root) : _root(&root) {}
PoseMixer::~PoseMixer() = default;

int PoseMixer::Bind(const Ref<AnimationClip>& clip) {
  for (size_t i = 0; i < _clips.size(); ++i) {
    if (_clips[i].clip == clip) return static_cast<int>(i);
  }
  Bound bound{clip, {}, std::vector<size_t>(clip->curves().size())};
  for (const ClipCurve& curve : clip->curves()) bound.channels.push_back(ChannelFor(curve));
  _clips.push_back(std::move(bound));
  return static_cast<int>(_clips.size()) - 1;
}

void PoseMixer::Rebind() {
  std::vector<Bound> clips = std::move(_clips);
  _clips.clear();
  _channels.clear();
  _mixes.clear();
  _touched.clear();
  for (const Bound& each : clips) Bind(each.clip);
}

int PoseMixer::ChannelFor(const ClipCurve& curve) {
  if (!_root) return -1;
  const CurveBinding& binding = curve.binding();
  const Handle<Transform> target = _root->transform().Find(binding.path);
  if (!target) return -1;

  Channel channel{.kind = binding.kind, .width = curve.width(), .transform = target.get(), .alive = target};
  SceneObject& object = target->sceneObject();
  switch (binding.kind) {
    case Kind::Field: {
      const Type* type = ComponentType(binding.component);
      channel.component = type ? FindComponent(object, *type) : Handle<Component>();
      channel.member = type ? type->Find(binding.member) : nullptr;
      if (!channel.component || !channel.member || !channel.member->setter) {
        LogContentErrorOnce("A clip animates " + binding.component + "." + binding.member + " of \"" + binding.path +
                            "\", which it does not have");
        return -1;
      }
      break;
    }
    case Kind::Sprite:
      channel.component = object.GetComponent<SpriteRenderer>();
      if (!channel.component) return -1;
      break;
    case Kind::Material:
      channel.component = object.GetComponent<Renderer>();
      channel.property = ShaderProperty(binding.member);
      if (!channel.component) return -1;
      break;
    default:
      break;
  }
  // Two clips that move the same thing share its channel.
  for (size_t i = 0; i < _channels.size(); ++i) {
    const Channel& other = _channels[i];
    if (other.transform == channel.transform && other.kind == channel.kind && other.member == channel.member &&
        other.component.get() == channel.component.get() && other.property == channel.property) {
      return static_cast<int>(i);
    }
  }
  _channels.push_back(channel);
  _mixes.emplace_back();
  return static_cast<int>(_channels.size()) - 1;
}

void PoseMixer::Begin() {
  for (int index : _touched) _mixes[static_cast<size_t>(index)] = {};
  _touched.clear();
}

void PoseMixer::Add(int clip, float seconds, float weight) {
  if (weight <= 0) return;
  Bound& bound = _clips[static_cast<size_t>(clip)];
  const std::vector<ClipCurve>& curves = bound.clip->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const int index = bound.channels[i];
    if (index < 0) continue;
    const Channel& channel = _channels[static_cast<size_t>(index)];
    Mix& mix = _mixes[static_cast<size_t>(index)];
    float value[4];
    curves[i].Evaluate(seconds, value, &bound.hints[i]);
    if (mix.weight == 0 && mix.heaviest < 0) _touched.push_back(index);

    const bool isDiscrete = channel.kind == Kind::Active || channel.kind == Kind::Sprite;
    if (isDiscrete) {
      if (weight > mix.heaviest) {
        mix.heaviest = weight;
        mix.sum[0] = value[0];
        mix.source = &curves[i];
      }
      continue;
    }
    mix.source = &curves[i];
    // Quaternions q and -q are one turn: add each on the side of what is there.
    float sign = 1;
    if (channel.kind == Kind::Rotation && mix.weight > 0) {
      const float dot = mix.sum[0] * value[0] + mix.sum[1] * value[1] + mix.sum[2] * value[2] + mix.sum[3] * value[3];
      if (dot < 0) sign = -1;
    }
    for (int c = 0; c < channel.width; ++c) mix.sum[c] += value[c] * weight * sign;
    mix.weight += weight;
    mix.heaviest = std::max(mix.heaviest, 0.0F);
  }
}

void PoseMixer::Apply() {
  for (int index : _touched) Write(static_cast<size_t>(index));
}

void PoseMixer::Pose(int clip, float seconds) {
  Begin();
  Bound& bound = _clips[static_cast<size_t>(clip)];
  const std::vector<ClipCurve>& curves = bound.clip->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    const int index = bound.channels[i];
    if (index < 0) continue;
    float value[4];
    curves[i].Evaluate(seconds, value, &bound.hints[i]);
    Write(_channels[static_cast<size_t>(index)], value, curves[i]);
  }
}

void PoseMixer::Write(size_t index) {
  Channel& channel = _channels[index];
  const Mix& mix = _mixes[index];
  const bool isDiscrete = channel.kind == Kind::Active || channel.kind == Kind::Sprite;
  if (isDiscrete) return Write(channel, mix.sum, *mix.source);
  float v[4];
  for (int c = 0; c < 4; ++c) v[c] = mix.weight <= 0 ? mix.sum[c] : mix.sum[c] / mix.weight;
  if (channel.kind == Kind::Rotation) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    // A blend of opposite turns has no direction: keep the one there is.
    if (length < 1e-6F) return;
    for (float& each : v) each /= length;
  }
  Write(channel, v, *mix.source);
}

void PoseMixer::Write(Channel& channel, const float* v, const ClipCurve& source) {
  if (!channel.alive) return;
  Transform& transform = *channel.transform;
  switch (channel.kind) {
    case Kind::Position:
      return transform.SetLocalPosition({v[0], v[1], v[2]});
    case Kind::Scale:
      return transform.SetLocalScale({v[0], v[1], v[2]});
    case Kind::Rotation:
      return transform.SetLocalRotation({v[0], v[1], v[2], v[3]});
    case Kind::Active:
      return transform.sceneObject().SetActive(v[0] > 0.5F);
    case Kind::Sprite: {
      auto* renderer = static_cast<SpriteRenderer*>(channel.component.get());
      if (!renderer) return;
      const auto& sprites = source.sprites();
      renderer->sprite = sprites[std::min(static_cast<size_t>(v[0]), sprites.size() - 1)];
      return;
    }
    case Kind::Material: {
      auto* renderer = static_cast<Renderer*>(channel.component.get());
      if (!renderer) return;
      if (channel.width == 4) return renderer->propertyBlock().SetColor(*channel.property, {v[0], v[1], v[2], v[3]});
      return renderer->propertyBlock().SetFloat(*channel.property, v[0]);
    }
    case Kind::Field: {
      if (!channel.component) return;
      Value self = channel.component;
      LogFailureOf([&] { channel.member->Set(self, MemberValue(channel.member->shape(), v)); });
      return;
    }
  }
}

namespace {

/// The method's argument, of the kind its first overload with one parameter takes.
Value EventArgument(const Member& method, const AnimationEvent& event) {
  const Signature* takesOne = method.OverloadFor(1);
  if (!takesOne) return {};
  const Shape& shape = *takesOne->parameters[0];
  switch (shape.form) {
    case Shape::Form::Text:
      return event.stringParameter;
    case Shape::Form::Int32:
    case Shape::Form::Int64:
    case Shape::Form::Enum:
      return event.intParameter;
    case Shape::Form::Float:
    case Shape::Form::Double:
      return event.floatParameter;
    case Shape::Form::Struct:
      return ToValue(event);
    default:
      return event.stringParameter;
  }
}

void Deliver(SceneObject& target, const AnimationEvent& event) {
  bool isHeard = false;
  for (const Handle<Component>& component : target.components()) {
    if (!component || !component->isActiveAndEnabled()) continue;
    const Member* method = Types::instance().Of(*component).Find(event.functionName);
    if (!method || method->overloads.empty()) continue;
    isHeard = component->ReceiveMessage(event.functionName, EventArgument(*method, event)) || isHeard;
  }
  if (!isHeard) {
    LogContentErrorOnce("An animation event calls " + event.functionName + ", which no component of \"" + target.name +
                        "\" has");
  }
}

/// Fires the events in [from, to) of one round, and those at its end too when `isEnd`.
void FireWithin(SceneObject& target, const AnimationClip& clip, float from, float to, bool isEnd) {
  for (const AnimationEvent& event : clip.events()) {
    if (event.time >= to && !(isEnd && event.time == to)) break;
    if (event.time >= from) Deliver(target, event);
  }
}

}  // namespace

void FireClipEvents(SceneObject& target, const AnimationClip& clip, WrapMode mode, float from, float to) {
  if (clip.events().empty() || to <= from) return;
  const float length = clip.length();
  const Handle<SceneObject> alive = &target;
  if (mode != WrapMode::Loop || length <= 0) {
    if (from > length) return;
    FireWithin(target, clip, from, std::min(to, length), to >= length);
    return;
  }
  // Each round that the time passes, a long frame at most a few of them.
  constexpr int kMaxRounds = 4;
  const double firstRound = std::floor(static_cast<double>(from) / length);
  const double lastRound = std::min(std::floor(static_cast<double>(to) / length), firstRound + kMaxRounds);
  for (double round = firstRound; round <= lastRound && alive; ++round) {
    const auto start = static_cast<float>(round * length);
    const float a = std::max(from - start, 0.0F);
    const float b = std::min(to - start, length);
    if (b > a) FireWithin(target, clip, a, b, b >= length);
  }
}

}  // namespace motte::inline host
