#include "host/anim/PoseMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

#include "host/core/Convert.h"
#include "host/core/Describe.h"
#include "host/core/Log.h"
#include "host/core/LogOnce.h"
#include "host/render/Renderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

using Kind = CurveBinding::Kind;

/// What a channel moves. A frame reads it for every key that it writes, so it holds only what a transform's channel
/// needs, and a channel of a component's value keeps the rest in `Target`, at the same index.
struct PoseMixer::Channel {
  Kind kind;
  int width;
  Handle<Transform> transform;
};

/// The component value that a channel moves, if any.
struct PoseMixer::Target {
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

/// A curve's rotation where its key gives none: the object keeps the turn it has.
bool IsNoTurn(const float* q) { return q[0] == 0 && q[1] == 0 && q[2] == 0 && q[3] == 0; }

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

int PoseMixer::ChannelFor(const ClipCurve& curve) {
  if (!_root) return -1;
  const CurveBinding& binding = curve.binding();
  const Handle<Transform> target = _root->transform().Find(binding.path);
  if (!target) return -1;

  const Channel channel{.kind = binding.kind, .width = curve.width(), .transform = target};
  Target moved;
  SceneObject& object = target->sceneObject();
  switch (binding.kind) {
    case Kind::Field: {
      const Type* type = ComponentType(binding.component);
      moved.component = type ? FindComponent(object, *type) : Handle<Component>();
      moved.member = type ? type->Find(binding.member) : nullptr;
      if (!moved.component || !moved.member || !moved.member->setter) {
        LogContentErrorOnce("A clip animates " + binding.component + "." + binding.member + " of \"" + binding.path +
                            "\", which it does not have");
        return -1;
      }
      break;
    }
    case Kind::Sprite:
      moved.component = object.GetComponent<SpriteRenderer>();
      if (!moved.component) return -1;
      break;
    case Kind::Material:
      moved.component = object.GetComponent<Renderer>();
      moved.property = ShaderProperty(binding.member);
      if (!moved.component) return -1;
      break;
    default:
      break;
  }
  // Two clips that move the same thing share its channel.
  for (size_t i = 0; i < _channels.size(); ++i) {
    const Channel& other = _channels[i];
    const Target& otherMoved = _targets[i];
    if (other.transform == channel.transform && other.kind == channel.kind && otherMoved.member == moved.member &&
        otherMoved.component.get() == moved.component.get() && otherMoved.property == moved.property) {
      return static_cast<int>(i);
    }
  }
  _channels.push_back(channel);
  _targets.push_back(moved);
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
    if (channel.kind == Kind::Rotation && IsNoTurn(value)) continue;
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
  for (int index : _touched) WriteBlend(static_cast<size_t>(index));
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
    Write(static_cast<size_t>(index), value, curves[i]);
  }
}

void PoseMixer::WriteBlend(size_t index) {
  const Channel& channel = _channels[index];
  const Mix& mix = _mixes[index];
  const bool isDiscrete = channel.kind == Kind::Active || channel.kind == Kind::Sprite;
  if (isDiscrete) return Write(index, mix.sum, *mix.source);
  float v[4];
  for (int c = 0; c < 4; ++c) v[c] = mix.weight <= 0 ? mix.sum[c] : mix.sum[c] / mix.weight;
  if (channel.kind == Kind::Rotation) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    // A blend of opposite turns has no direction: keep the one there is.
    if (length < 1e-6F) return;
    for (float& each : v) each /= length;
  }
  Write(index, v, *mix.source);
}

void PoseMixer::Write(size_t index, const float* v, const ClipCurve& source) {
  const Channel& channel = _channels[index];
  Transform* const alive = channel.transform.get();
  if (!alive) return;
  Transform& transform = *alive;
  switch (channel.kind) {
    case Kind::Position:
      return transform.SetLocalPosition({v[0], v[1], v[2]});
    case Kind::Scale:
      return transform.SetLocalScale({v[0], v[1], v[2]});
    case Kind::Rotation:
      if (IsNoTurn(v)) return;
      return transform.SetLocalRotation({v[0], v[1], v[2], v[3]});
    case Kind::Active:
      return transform.sceneObject().SetActive(v[0] > 0.5F);
    case Kind::Sprite: {
      auto* renderer = static_cast<SpriteRenderer*>(_targets[index].component.get());
      if (!renderer) return;
      const auto& sprites = source.sprites();
      renderer->sprite = sprites[std::min(static_cast<size_t>(v[0]), sprites.size() - 1)];
      return;
    }
    case Kind::Material: {
      const Target& moved = _targets[index];
      auto* renderer = static_cast<Renderer*>(moved.component.get());
      if (!renderer) return;
      if (channel.width == 4) return renderer->propertyBlock().SetColor(*moved.property, {v[0], v[1], v[2], v[3]});
      return renderer->propertyBlock().SetFloat(*moved.property, v[0]);
    }
    case Kind::Field: {
      const Target& moved = _targets[index];
      if (!moved.component) return;
      Value self = moved.component;
      LogFailureOf([&] { moved.member->Set(self, MemberValue(moved.member->shape(), v)); });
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

/// A moment of playing at which an event fires. `bias` puts it just after (+1) or just before (-1) `seconds`, for an
/// event at an end of a clip that jumps or stops there, so that it falls inside the round that it ends.
struct Moment {
  double seconds;
  int bias;
};

/// Whether the play head passes the moment going from `from` to `to`: it counts where the head starts, not where it
/// stops, so that a moment that the head stops on fires once, as the head leaves it.
bool IsPassed(Moment at, double from, double to) {
  if (to > from) {
    return (from < at.seconds || (from == at.seconds && at.bias >= 0)) &&
           (at.seconds < to || (at.seconds == to && at.bias < 0));
  }
  return (to < at.seconds || (to == at.seconds && at.bias > 0)) &&
         (at.seconds < from || (at.seconds == from && at.bias <= 0));
}

/// Where an event at `time` of a clip of `length` seconds lies in round `round` of playing, or nothing when the round
/// does not reach it. A loop jumps from its end to its start, so its ends lie just inside the round; a ping-pong
/// turns there, so they lie on the turn, each in the round that leaves it.
std::optional<Moment> MomentOf(WrapMode mode, float time, float length, double round) {
  const int bias = time <= 0 ? 1 : (time >= length ? -1 : 0);
  if (mode == WrapMode::Loop) return Moment{round * length + time, bias};
  const bool isBackward = std::fmod(std::abs(round), 2.0) == 1;
  if (isBackward ? time <= 0 : time >= length) return std::nullopt;
  return Moment{isBackward ? (round + 1) * length - time : round * length + time, 0};
}

void FireIfPassed(SceneObject& target, const AnimationEvent& event, std::optional<Moment> at, double from, double to) {
  if (at && IsPassed(*at, from, to)) Deliver(target, event);
}

}  // namespace

void FireClipEvents(SceneObject& target, const AnimationClip& clip, WrapMode mode, float from, float to) {
  const std::vector<AnimationEvent>& events = clip.events();
  if (events.empty() || to == from) return;
  const float length = clip.length();
  const bool isForward = to > from;
  const Handle<SceneObject> alive = &target;
  const auto fire = [&](bool isRising, auto&& momentOf) {
    const auto each = [&](const AnimationEvent& event) {
      if (alive) FireIfPassed(target, event, momentOf(event.time), from, to);
    };
    if (isRising) {
      std::ranges::for_each(events, each);
    } else {
      std::ranges::for_each(events | std::views::reverse, each);
    }
  };

  const bool isCyclic = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0;
  if (!isCyclic) {
    // The clip stands still past its ends: each event lies once on the way, its ends just inside.
    return fire(isForward, [&](float time) {
      return std::optional<Moment>{Moment{time, time <= 0 ? 1 : (time >= length ? -1 : 0)}};
    });
  }
  // Each round that the play head passes, in its order; a long frame fires a few rounds at most. A round more on
  // each side keeps a moment that rounding put across a round's edge.
  constexpr double kMaxRounds = 4;
  const double step = isForward ? 1 : -1;
  const double first = std::floor(static_cast<double>(from) / length) - step;
  const double last = std::floor(static_cast<double>(to) / length) + step;
  for (double round = first, count = 0; round != last + step && count <= kMaxRounds + 2 && alive;
       round += step, ++count) {
    const bool isBackwardRound = mode == WrapMode::PingPong && std::fmod(std::abs(round), 2.0) == 1;
    fire(isForward != isBackwardRound, [&](float time) { return MomentOf(mode, time, length, round); });
  }
}

}  // namespace motte::inline host
