#pragma once

#include <map>

#include "host/core/Callback.h"
#include "host/scene/Component.h"
#include "siege/motion/MotionData.h"
#include "siege/motion/ShaderPropertyType.h"

namespace motte {

/// Moves a few named shader properties of a model to new values over time, after an optional delay, and reports each
/// new value to its owner, which applies it: to a material, a property block, or whatever the name means to it. The
/// owner supplies the start values and calls `UpdateMotion` every frame.
///
/// A float is a float value, a colour a colour; a colour moves channel by channel. A motion that starts from a value
/// of another kind tells only its end.
class ShaderMotionControl : public Component {
 public:
  using ChangeHandler = Callback<void(ShaderPropertyType type, int propertyId, const std::string& name, Value value)>;
  using ValueQuery = Callback<Value(ShaderPropertyType type, int propertyId, const std::string& name)>;

  /// Moves property `propertyIndex` from its current value to `targetValue` in `needTime` seconds, starting
  /// `delayTime` seconds from now; a later request for the property replaces this one. With neither time nor delay it
  /// takes the value at once. Ignored for a property without a value.
  void StartMotion(int propertyIndex, Value targetValue, float needTime, float delayTime);
  /// Advances the motions to the present and reports what changed.
  void UpdateMotion();

  /// The properties by index, and the type of each, as they stand when the component first runs.
  std::vector<std::string> shaderMotionProtertys;
  std::vector<ShaderPropertyType> shaderMotionProtertyTypes;
  /// Motions run on unscaled time.
  bool isUnscaleTime = false;
  ChangeHandler onProtertyChange;
  /// Gives the start value of each property when the component first runs. Without it no property has a value.
  ValueQuery onGetProtertyValue;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// A listed property as it was when the component first ran.
  struct Property {
    ShaderPropertyType type;
    int id;
    std::string name;
  };

  float clock() const;
  const Property& propertyAt(int index) const { return _properties[static_cast<size_t>(index)]; }
  void Report(int index, const Value& value);

  std::vector<Property> _properties;
  std::map<int, Value> _curProtertyValue;
  std::map<int, MotionData> _targetProtertyValue;
  std::vector<int> _deleteMotions;
};

}  // namespace motte
