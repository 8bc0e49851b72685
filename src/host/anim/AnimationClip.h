#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/core/Asset.h"
#include "host/core/Maths.h"
#include "host/core/Ref.h"
#include "host/core/Value.h"

namespace motte::inline host {

class SceneObject;
class Sprite;

/// What a clip does past its ends. `Default` takes the player's.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// Between two keys a curve moves on a line (rotations on the sphere), holds the first key, or follows the Hermite
/// curve of the keys' tangents.
enum class Interpolation { Linear, Step, CubicSpline };

/// What a curve moves, relative to the object that is animated.
struct CurveBinding {
  enum class Kind {
    Position,  ///< The local position: three numbers.
    Rotation,  ///< The local rotation: a quaternion, x y z w.
    Scale,     ///< The local scale: three numbers.
    Active,    ///< Whether the object is active: one number, active when it is above 0.5.
    Field,     ///< A described member of a component: one number, or four for a colour or a vector.
    Sprite,    ///< The sprite of the object's `SpriteRenderer`: the keys pick from the curve's sprites.
    Material,  ///< A shader value in the property block of the object's renderer: one number, or four for a colour.
  };

  /// The names down from the animated object, "Hips/Spine/Head"; empty for that object itself.
  std::string path;
  Kind kind = Kind::Position;
  /// Of a `Field`: the component's class, by full or short name.
  std::string component;
  /// Of a `Field`: the member; of a `Material`: the shader property.
  std::string member;

  bool operator==(const CurveBinding&) const = default;
};

/// One channel of a clip: keys at rising times, each of `width()` numbers.
class ClipCurve {
 public:
  /// Throws `Error` for times that do not rise, or values that do not fit the times (a cubic key holds an in-tangent,
  /// the value and an out-tangent, each `width` numbers).
  ClipCurve(CurveBinding binding, Interpolation interpolation, std::vector<float> times, std::vector<float> values);
  /// A sprite curve: key i shows `sprites[i]`, and holds until the next key.
  ClipCurve(CurveBinding binding, std::vector<float> times, std::vector<Ref<Sprite>> sprites);

  const CurveBinding& binding() const { return _binding; }
  Interpolation interpolation() const { return _interpolation; }
  /// Numbers a key: 4 for a rotation or a colour, 3 for a position or a scale, 1 otherwise.
  int width() const { return _width; }
  const std::vector<float>& times() const { return _times; }
  const std::vector<float>& values() const { return _values; }
  const std::vector<Ref<Sprite>>& sprites() const { return _sprites; }
  float endTime() const { return _times.empty() ? 0 : _times.back(); }

  /// Writes `width()` numbers: the curve at `seconds`, held at its first and last keys. A rotation comes out
  /// normalised, or all zero at an all-zero key and between it and its neighbours: there the object keeps its turn.
  /// `hint` is where the last search ended, to start the next one nearby; it may be null.
  void Evaluate(float seconds, float* out, size_t* hint = nullptr) const;
  /// The last key at or before `seconds`, or 0.
  size_t KeyAt(float seconds, size_t* hint = nullptr) const;

 private:
  CurveBinding _binding;
  Interpolation _interpolation;
  int _width;
  std::vector<float> _times;
  std::vector<float> _values;
  std::vector<Ref<Sprite>> _sprites;
};

/// A call that a clip makes to the components of the animated object when its time passes `time`: the described
/// method `functionName`, with the one of the three values that the method takes (an `AnimationEvent` itself too).
struct AnimationEvent {
  /// Seconds into the clip.
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

/// Curves and events that move a tree of objects over time. Clips come from glTF models and `.anim` files.
class AnimationClip final : public Asset {
 public:
  /// Reads the `.anim` form (docs/game-folder.md). `resolve` turns a path such as "UI/Walk.png#walk_2" into the asset.
  /// Throws `Error` that says what is wrong.
  static Ref<AnimationClip> Parse(std::string_view json, const std::function<Value(std::string_view path)>& resolve);

  /// In seconds: the last key or event, or what was set.
  float length() const;
  void SetLength(float seconds) { _length = seconds; }
  /// Keys a second that the clip was made at; it only informs.
  float frameRate = 30;
  WrapMode wrapMode = WrapMode::Default;

  const std::vector<ClipCurve>& curves() const { return _curves; }
  /// A curve with the binding of one it has replaces that one.
  void AddCurve(ClipCurve curve);

  /// In the order of their times; events at one time keep the order they were added in.
  const std::vector<AnimationEvent>& events() const { return _events; }
  void AddEvent(const AnimationEvent& event);

  /// Poses the tree under `root` as the clip stands at `seconds`, held at the ends, without any player.
  void SampleAnimation(SceneObject& root, float seconds) const;

 private:
  std::vector<ClipCurve> _curves;
  std::vector<AnimationEvent> _events;
  std::optional<float> _length;
};

/// The time within a clip of `length` seconds that `seconds` of playing reach, for a wrap mode other than `Default`.
float WrapTime(WrapMode mode, float seconds, float length);

}  // namespace motte::inline host
