/*
 * Derives the bundle path and asset name of a resource from markers in its path. Backslashes are
 * normalized first, so both spellings give the same bundle.
 */
#include "resources/paths/TypeAB.h"

#include <algorithm>

#include "host/core/Text.h"
#include "host/files/Path.h"

namespace motte {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// Expects "/" as separator. "_F" counts only at the end of a folder or of the path, so
// "My_File/a.png" has no such marker.
bool HasFMarker(std::string_view path) {
  return Text::Contains(path, PathData::AB_F_FLODER_GAME_DATA_PATH) || path.ends_with("_F") ||
         Text::Contains(path, "_F/");
}

}  // namespace

std::string TypeAB::RePlace(std::string_view p) {
  std::string path(p);
  std::ranges::replace(path, '\\', '/');
  return path;
}

std::string TypeAB::GetFileABPath(std::string_view path) {
  const std::string file = RePlace(path);
  const auto [folderMarker, scriptFolder] = aFloder;
  if (const size_t at = file.find(scriptFolder); at != kNowhere) return file.substr(0, at + scriptFolder.size());
  // The last "_A" folder wins: "UI/Main_A/Icons/x.png" has the marker at 7, and the first 7 + 2
  // characters are "UI/Main_A".
  if (const size_t at = file.rfind("_A/"); at != kNowhere) return file.substr(0, at + folderMarker.size());
  // Under an F marker the file name is cut off, so "Cfg_F/sub/a.png" gives "Cfg_F/sub". Without a
  // marker, or without a slash, the whole path stays.
  return file.substr(0, HasFMarker(file) ? file.rfind('/') : kNowhere);
}

std::string TypeAB::GetFileABName(std::string_view path) {
  std::string file = RePlace(path);
  if (isOneFile(file)) return file;
  const std::string extension = Path::Extension(file);
  return extension.empty() ? Path::FileName(file) : Text::Replace(Path::FileName(file), extension, "");
}

bool TypeAB::isOneFile(std::string_view path) { return IndexMax(aFloder, path) < 0 && !HasFMarker(RePlace(path)); }

TypeAB::ETYPTE TypeAB::DirectsType(std::string_view path) {
  // The order must match `ETYPTE`, as the index is cast to it. Positions 2, 8, -1, -1 put the
  // maximum at index 1, which is F; if all are -1, the result is Null.
  const std::array positions{IndexMax(aFloder, path), IndexMax(fFloder, path), IndexMax(bFloder, path),
                             IndexMax(pFloder, path)};
  const auto latest = std::ranges::max_element(positions);
  return *latest < 0 ? ETYPTE::Null : static_cast<ETYPTE>(latest - positions.begin());
}

int TypeAB::IndexMax(std::span<const std::string_view> floader, std::string_view path) {
  const std::string file = RePlace(path);
  int largest = -1;
  for (const std::string_view marker : floader) {
    if (const size_t at = file.find(marker); at != kNowhere) largest = std::max(largest, static_cast<int>(at));
  }
  return largest;
}

}  // namespace motte
