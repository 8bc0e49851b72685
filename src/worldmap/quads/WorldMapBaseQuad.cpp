/*
 * Loads atlas descriptions from text files, one after another and synchronously, into the table
 * that the quads share.
 */
#include "worldmap/quads/WorldMapBaseQuad.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "resources/loading/AssetManager.h"
#include "worldmap/quads/TexturePackConfig.h"

namespace motte {

void WorldMapBaseQuad::LoadPackConfig(const ListBase& urlList, const ListBase& nameList) {
  // The count comes from `urlList`, so `nameList` needs at least as many entries. A missing file
  // throws, and the atlases added before it stay.
  for (int i = 0; i < urlList.Count(); ++i) {
    const std::string url = urlList.Get(i).ToString();
    const std::optional<std::string> text = AssetManager::LoadTextFileStringSync(url);
    if (!text) throw Error(fmt::format("There is no atlas description at \"{}\"", url));
    configTable->Add(nameList.Get(i), New<TexturePackConfig>(*text));
  }
}

}  // namespace motte
