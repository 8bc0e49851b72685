/*
 * Splits the text of an animation event at its underscores and sends it to the `EventManager`,
 * either for the component's own object or with an empty instance for all handlers.
 */
#include "ui/components/AnimationEventDispath.h"

#include "host/core/List.h"
#include "host/core/Text.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"

namespace motte {
namespace {

void Dispatch(std::string_view eventMsg, const Value& instance) {
  const std::vector<std::string> pieces = Text::Split(eventMsg, "_");
  // The pieces travel as one list argument, so "HIT" alone still sends a list, an empty one.
  const auto rest = New<List<std::string>>(std::vector(pieces.begin() + 1, pieces.end()));
  EventManager::instance().SendEvent(pieces.front(), instance, {rest});
}

}  // namespace

void AnimationEventDispath::AnimatorEvent(std::string_view eventMsg) const { Dispatch(eventMsg, &sceneObject()); }

void AnimationEventDispath::AnimatorEventGlobal(std::string_view eventMsg) const { Dispatch(eventMsg, {}); }

}  // namespace motte
