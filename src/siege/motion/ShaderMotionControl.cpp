/*
 * Keeps a current value for each listed property and a table of pending motions towards new ones.
 * The first frame fixes the property list and asks the owner for start values; StartMotion then
 * records a motion or applies it at once, and UpdateMotion blends by elapsed time. Each new value
 * is stored before it is reported to the owner.
 */
#include "siege/motion/ShaderMotionControl.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/render/ShaderValues.h"
#include "host/scene/Clock.h"

namespace motte {
namespace {

/// The value between two at `factor`; none before the end for a start that is not of the property's kind.
std::optional<Value> Blend(ShaderPropertyType type, const Value& from, const Value& to, float factor) {
  // Returns the target itself, so the end is exact and is reached even from a start of another
  // kind.
  if (factor >= 1) return to;
  if (type == ShaderPropertyType::Float) {
    if (from.isNumber()) return Lerp(from.AsFloat(), to.AsFloat(), factor);
  } else if (const Color* start = from.If<Color>()) {
    // The target is dereferenced unchecked: StartMotion has already refused one that is not a
    // colour.
    return Lerp(*start, *to.If<Color>(), factor);
  }
  return std::nullopt;
}

}  // namespace

void ShaderMotionControl::OnFirstFrame() {
  _properties.clear();
  _curProtertyValue.clear();
  _targetProtertyValue.clear();
  if (shaderMotionProtertys.empty() || !onGetProtertyValue) return;
  // A name without a type has no value, so no motion ever moves it.
  const size_t typed = std::min(shaderMotionProtertys.size(), shaderMotionProtertyTypes.size());
  for (size_t i = 0; i < typed; ++i) {
    const std::string& name = shaderMotionProtertys[i];
    const Property& property = _properties.emplace_back(shaderMotionProtertyTypes[i], ShaderProperty(name).id(), name);
    _curProtertyValue[static_cast<int>(i)] = onGetProtertyValue(property.type, property.id, property.name);
  }
}

void ShaderMotionControl::OnDestroy() {
  onProtertyChange = nullptr;
  onGetProtertyValue = nullptr;
}

// Start times are stored on this clock, so changing the time mode while motions are pending would
// compare times of two different clocks.
float ShaderMotionControl::clock() const { return isUnscaleTime ? Clock::unscaledTime() : Clock::time(); }

void ShaderMotionControl::StartMotion(int propertyIndex, Value targetValue, float needTime, float delayTime) {
  const auto current = _curProtertyValue.find(propertyIndex);
  // Having a current value also proves that the index is valid for the unchecked lookup below.
  if (current == _curProtertyValue.end()) return;
  const Property& property = propertyAt(propertyIndex);
  const bool isFloat = property.type == ShaderPropertyType::Float;
  if (isFloat ? !targetValue.isNumber() : !targetValue.If<Color>()) {
    throw Error(fmt::format("Property {} (\"{}\") takes {}, not {}", propertyIndex, property.name,
                            isFloat ? "a number" : "a colour", targetValue.Describe()));
  }
  // Any kind of number is accepted but stored as a float, the kind handed to the owner.
  if (isFloat) targetValue = targetValue.AsFloat();

  if (needTime <= 0 && delayTime <= 0) {
    current->second = targetValue;
    // A pending motion would overwrite the new value in a later update. It is removed before the
    // report, so a motion that the owner starts in reply is kept.
    _targetProtertyValue.erase(propertyIndex);
    Report(propertyIndex, targetValue);
    return;
  }
  // The start value is taken now, not when the delay ends. Asked at 10 with a delay of 2 and 4
  // seconds to go from 0 to 8, the motion begins at 12 and stands at 2 at time 13.
  _targetProtertyValue[propertyIndex] = {current->second, std::move(targetValue), needTime, clock() + delayTime};
}

void ShaderMotionControl::UpdateMotion() {
  if (_targetProtertyValue.empty()) return;
  const float now = clock();
  // Values are gathered first because the owner's handler may call StartMotion, which changes the
  // map being walked.
  std::vector<std::pair<int, Value>> reached;
  for (const auto& [index, motion] : _targetProtertyValue) {
    if (now < motion.motionStartTime) continue;
    const float elapsed = now - motion.motionStartTime;
    const float factor = motion.needTime > 0 ? elapsed / motion.needTime : 1;
    if (auto value = Blend(propertyAt(index).type, motion.srcValue, motion.targetValue, factor)) {
      reached.emplace_back(index, std::move(*value));
    }
    // A needed time of 0 or less also ends here, on the first update after the delay.
    if (elapsed >= motion.needTime) _deleteMotions.push_back(index);
  }
  // Stored before the reports, so a motion started by the owner's handler begins from the new
  // value.
  for (const auto& [index, value] : reached) _curProtertyValue[index] = value;
  for (const int index : _deleteMotions) _targetProtertyValue.erase(index);
  _deleteMotions.clear();
  // The owner may start motions from here: they are kept.
  for (const auto& [index, value] : reached) Report(index, value);
}

void ShaderMotionControl::Report(int index, const Value& value) {
  const Property& property = propertyAt(index);
  onProtertyChange(property.type, property.id, property.name, value);
}

}  // namespace motte
