#pragma once

#include "host/core/Callback.h"

namespace motte::inline host {
class SceneObject;
}

namespace motte {

class Windows;

using WindowCallback = Callback<void(Handle<Windows>)>;

/// One operation in the window manager's queue.
struct WindowsOperData {
  enum State { OPEN_STATE = 1, DELAY_CLOSE_STATE, CLOSE_STATE };

  State state;
  std::string key;

  // Of a close.
  bool rightNowKill = false;
  Value closeParam;

  // Of an open.
  Handle<SceneObject> layerType;
  Value openData;
  WindowCallback back;
  Value openParam;
};

}  // namespace motte
