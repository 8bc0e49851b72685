#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/Handle.h"
#include "host/core/Hashtable.h"
#include "host/render/Material.h"
#include "host/scene/Clock.h"

namespace motte::inline host {
class SceneObject;
}  // namespace motte::inline host

namespace motte {

class Frame;
class TexturePackConfig;
class TexturePackMaterial;

// What the map's quads share about atlases.

/// The template's atlas. Throws `Error` when it carries none.
const TexturePackMaterial& AtlasOf(const Handle<SceneObject>& prefab);
/// A new material on the shader; none without a shader, or when none can be made of it.
Ref<Material> MaterialOn(const Ref<Shader>& shader);
/// A private copy of the atlas material, under the same name so that the shared description is found; none when no
/// material can be made.
Ref<Material> OwnAtlasMaterial(const TexturePackMaterial& atlas);
/// The description kept under the material's name in `cache`; when there is none yet, `text` parsed and kept there.
/// Throws `Error` for a description that cannot be read.
Ref<TexturePackConfig> SharedConfig(Hashtable& cache, const Material& material, std::string_view text);

/// The centre of the frame's untrimmed sprite, in whole pixels from its top-left corner.
Vector2 CentreOf(const Frame& frame);
/// Cuts the frame's quad out of its atlas: vertex 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right, in world
/// units around `pivot` (pixels from the untrimmed sprite's top-left corner, y downwards), texture coordinates with v
/// upwards. The trimmed rectangle sits where it lay in the untrimmed sprite. Mirrored, the quad flips about the pivot's
/// vertical line and vertex 0 stays top-left.
void CutFrame(const Frame& frame, const TexturePackConfig& atlas, Vector2 pivot, bool mirrored, int pixelsPerUnit,
              std::vector<Vector3>& vertices, std::vector<Vector2>& uvs);

/// Starts the frame animation of a sprite quad over: its first name, waiting one period of `FPS`.
template <class Quad>
void RestartAnimation(Quad& quad) {
  quad.isAnimation = quad.SpriteNames.size() > 1;
  quad.waitTime = 0;
  quad.frameIndex = 0;
  quad.currFrameName = quad.SpriteNames.front();
  quad.TextureConfig = nullptr;
  quad.frameTime = 1.0F / static_cast<float>(quad.FPS);
}

/// Lets a sprite quad's animation run for this frame's scaled time. True when the time of the next name has come and
/// `currFrameName` holds it; at the end of a clip that does not loop, false, and the last name stays shown.
template <class Quad>
bool AdvanceAnimation(Quad& quad) {
  if (!quad.isAnimation) return false;
  quad.waitTime += Clock::deltaTime();
  if (quad.waitTime < quad.frameTime) return false;
  // Scripts may have set the index anywhere, and emptied the names.
  if (quad.frameIndex < 0 || std::cmp_greater_equal(quad.frameIndex, quad.SpriteNames.size())) {
    quad.frameIndex = 0;
    if (!quad.IsLoop || quad.SpriteNames.empty()) {
      quad.isAnimation = false;
      return false;
    }
  }
  quad.currFrameName = quad.SpriteNames[quad.frameIndex];
  ++quad.frameIndex;
  quad.waitTime = 0;
  return true;
}

}  // namespace motte
