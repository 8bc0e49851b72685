/*
 * Builds resource records from version-list rows and works out where the file of each lies: under
 * the persistent root, in the app package or on the server. The factories fill a record, and the
 * path functions then derive names from its guid name, hash and the compressed and loose-file
 * flags. realPath settles on one local path and caches it, and isPersistentFile reads that cache,
 * so its answer depends on whether realPath ran before it.
 */
#include "resources/versions/ResVO.h"

#include <fmt/format.h>

#include "host/assets/AssetPack.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/http/HttpRequest.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/install/UnCompressFile.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

/// Escapes the characters of a file name that mean something else in an address.
std::string AsAddressPath(std::string path) {
  // "%" has to come first: a later pass for it would escape the percent signs that the other two
  // put in.
  for (const std::string_view special : {"%", "#", "?"})
    path = Text::Replace(path, special, HttpRequest::Escape(special));
  return path;
}

}  // namespace

Ref<ResVO> ResVO::Of(const GameVersionABVO& row) {
  auto record = New<ResVO>();
  record->SetResData(row.pathName, row.guidName, row.pathName, row.dynamic);
  record->abHashStr = row.abHash;
  record->md5 = row.md5;
  record->size = row.size;
  record->isZip = !UnCompressFile::instance().IsNoCompressFile(row.pathName);
  return record;
}

Ref<ResVO> ResVO::Of(const GameVersionNotABVO& row) {
  // The values are positional, so they must follow the field order of GameVersionABVO; the path
  // doubles as guid name and the MD5 as hash.
  auto record = Of(GameVersionABVO{row.pathName, row.pathName, row.md5, row.md5, row.size, row.dynamic});
  record->isCustomAsset = true;
  return record;
}

std::string ResVO::ServerName(std::string_view guidName, std::string_view abHash, int versionNumber) {
  if (guidName == PathData::MAIN_FEAST_NAME) return fmt::format("{}_{}", guidName, versionNumber);
  return fmt::format("{}_{}{}", Text::Replace(guidName, PathData::kBundleExtension, ""), abHash,
                     PathData::kBundleExtension);
}

std::string ResVO::CompressedPath(std::string_view fileName, std::string_view guidName) {
  const std::string extension = Path::Extension(guidName);
  // An extension under two characters is empty or a lone dot, so there is nothing to swap and
  // ".zip" is appended.
  if (extension.size() < 2) return fmt::format("{}/{}.zip", PathData::URL_COMPRESS_ASSET, fileName);
  return fmt::format("{}/{}", PathData::URL_COMPRESS_ASSET, Text::Replace(fileName, extension, ".zip"));
}

void ResVO::SetResData(std::string n, std::string gn, std::string p, bool isDynamic) {
  name = std::move(n);
  guidName = std::move(gn);
  dynamic = isDynamic;
  // This appends, so a second call on the same record adds a path and keeps the first.
  dependPathLists.push_back(std::move(p));
}

std::string ResVO::realPath() {
  if (_realPathCache.empty()) {
    std::string installed = PersistentFileUtil::GetPersistentFilePath(PathData::InBundleFolder(guidName));
    _realPathCache = isZip || Files::IsFile(installed) ? std::move(installed) : packagedBundlePath();
  }
  return _realPathCache;
}

bool ResVO::isPersistentFile() const {
  // While nothing is cached the first test passes, and the disk alone decides.
  return _realPathCache != packagedBundlePath() && PersistentFileUtil::IsExistFile(installedPath());
}

bool ResVO::isStreamingFile() const {
  if (StreamingFileUtil::IsExistFile(installedPath())) return true;
  // The package's listing leaves out loose files other than sound banks, compressed bundles, and the asset pack.
  if (isCustomAsset || isZip) {
    return Files::IsFile(Path::Join(PathData::builtinStorage(), isCustomAsset ? guidName : pathGuid()));
  }
  // Without a request `Locate` is not reached, and the answer is false.
  return AssetPackManager::request && AssetPackManager::request->Locate(pathGuid());
}

std::string ResVO::wwwPath() const {
  // The 0 goes unused, because the version number counts only for the main name.
  if (guidName != PathData::MAIN_FEAST_NAME) return ServerName(guidName, abHashStr, 0);
  const GameVersion& version = GameVersion::instance();
  const std::string serverTime = version.serverVersionTime();
  return ServerName(guidName, {},
                    GameVersion::vesionForNum(serverTime.empty() ? version.resVersionTime() : serverTime));
}

std::string ResVO::pathGuid() const {
  return isZip ? CompressedPath(guidName, guidName) : PathData::InBundleFolder(guidName);
}

std::string ResVO::installedPath() const { return isCustomAsset ? guidName : PathData::InBundleFolder(guidName); }

std::string ResVO::serverPath() const {
  // This comes before the `isZip` test, so a loose file is fetched under its plain path even when
  // the record is marked compressed.
  if (isCustomAsset) return AsAddressPath(name);
  return isZip ? CompressedPath(wwwPath(), guidName) : PathData::InBundleFolder(wwwPath());
}

std::string ResVO::packagedBundlePath() const {
  return StreamingFileUtil::GetWWWStreamFilePath(PathData::InBundleFolder(guidName));
}

}  // namespace motte
