/*
 * Builds bundle names and resource paths from the constants in the header, and derives the content
 * folders from the host's roots.
 */
#include "resources/paths/PathData.h"

#include <fmt/format.h>

#include "host/assets/Package.h"
#include "host/core/Text.h"
#include "host/files/Roots.h"
#include "resources/paths/TypeAB.h"

namespace motte {

std::string PathData::GetBundleName(std::string_view mainfestPath) {
  const size_t cut = mainfestPath.find('_');
  std::string name(mainfestPath.substr(0, cut));
  // Without "_" the whole path was taken, extension included, so it is added only after a cut.
  if (cut != std::string_view::npos && Text::Contains(mainfestPath, kBundleExtension)) name += kBundleExtension;
  return name;
}

std::string PathData::Rooted(std::string_view path) {
  return TypeAB::RePlace(path.starts_with('/') ? std::string(path) : fmt::format("{}/{}", URL_RESOURCES, path));
}

std::string PathData::Prefixed(std::string_view path) {
  return Text::Contains(path, URL_RESOURCES) ? TypeAB::RePlace(path) : Rooted(path);
}

std::string PathData::InBundleFolder(std::string_view fileName) {
  return fmt::format("{}/{}", URL_UNCOMPRESS_ASSET, fileName);
}

std::string PathData::dataFolder() { return Roots::package; }

// "D:/game/Assets" gives "D:/game".
std::string PathData::projectFolder() { return Text::Replace(dataFolder(), "/Assets", ""); }

std::string PathData::builtinStorage() { return Package::storageFolder(); }

}  // namespace motte
