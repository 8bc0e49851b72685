#pragma once

#include "host/scene/SceneObject.h"

namespace motte {

inline namespace host {
class BoxCollider;
}

/// Makes its widget clickable. A click opens the scripts' common tool tip with a localized title and content, which are
/// looked up once and keep that language.
class LuaToolTips : public Component {
 public:
  void ClickHandler(Handle<SceneObject> clicked);

  /// The module file and the key of each text.
  std::string titleFile, titleKey, contentFile, contentKey;

 protected:
  void OnFirstFrame() override;

 private:
  std::string _titleValue, _contentValue, _targetValue;
  Handle<BoxCollider> _boxCollider;
};

}  // namespace motte
