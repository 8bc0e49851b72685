#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Asset.h"
#include "host/core/Maths.h"
#include "host/core/Ref.h"

namespace motte::inline host {

/// What a cut-scene does to the objects under its player over time, in seconds from its start. Each track names its
/// object by its path under the player's object; the empty path is that object itself. Read from the `.cutscene` form
/// (docs/game-folder.md).
class CutSceneAsset final : public Asset {
 public:
  /// The object is active inside the spans and inactive outside them.
  struct Span {
    float start, end;
  };
  /// A local pose; what a key leaves out stays as the object has it.
  struct Pose {
    float time;
    std::optional<Vector3> position, scale;
    std::optional<Quaternion> rotation;
  };
  /// A clip of the object's `Animation`, posed from its start for `length` seconds (by default the clip's own).
  struct Clip {
    float start;
    std::string name;
    float length;
  };
  /// A sound event posted on the object once the time passes it.
  struct Cue {
    float time;
    std::string event;
  };
  struct Track {
    std::string target;
    std::vector<Span> active;
    std::vector<Pose> poses;
    std::vector<Clip> clips;
    std::vector<Cue> sounds;
  };

  /// Throws `Error` that says where the text is wrong.
  static Ref<CutSceneAsset> Parse(std::string_view text);

  std::vector<Track> tracks;
  /// Seconds; when the form gives none, the end of its last span, pose, clip or cue.
  float duration = 0;
};

}  // namespace motte::inline host
