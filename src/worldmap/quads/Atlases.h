#pragma once

#include <string_view>

#include "host/core/Handle.h"
#include "host/render/Material.h"

namespace motte::inline host {
class SceneObject;
}  // namespace motte::inline host

namespace motte {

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
/// The description kept under the material's name in `WorldMapBaseQuad.configTable`; when there is none yet, `text`
/// parsed and kept there. Throws `Error` for a description that cannot be read.
Ref<TexturePackConfig> SharedConfig(const Material& material, std::string_view text);

}  // namespace motte
