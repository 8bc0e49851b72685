#pragma once

#include "ui/windows/Windows.h"

namespace motte {

class UILabel;

/// A confirmation window with no behaviour of its own.
class GameConfirmWindows : public Windows {
 public:
  Handle<UILabel> winTitle;
  Handle<UILabel> content;
  Handle<SceneObject> btnOk;
  Handle<SceneObject> btnCancen;
};

}  // namespace motte
