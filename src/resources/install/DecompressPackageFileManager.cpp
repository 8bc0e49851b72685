/*
 * Holds the archive's table: which parts it has, and where in which part each bundle lies.
 * `InitFileInfo` reads the table from a built-in JSON text into two maps, one of parts and one of
 * bundles, and the queries filter these maps, so it has to run first. Compressed and decoded parts
 * share one map and are told apart by the stem in their file names. `TableText` writes the same
 * format when a package is made.
 */
#include "resources/install/DecompressPackageFileManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/assets/BuiltinResources.h"
#include "host/assets/Document.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "lib/logging/LogManager.h"
#include "resources/paths/PersistentFileUtil.h"

namespace motte {
namespace {

using Part = DecompressPackageBigInfo;

// The underscore belongs to the marker, so that a name whose stem merely begins with the same
// letters does not match.
std::string DecodedMarker() { return fmt::format("{}_", Part::kDecodedStem); }

}  // namespace

std::string DecompressPackageBigInfo::CompressedName(int index) { return fmt::format("{}_{}", kCompressedStem, index); }

std::string DecompressPackageBigInfo::DecodedName(int index) { return fmt::format("{}_{}", kDecodedStem, index); }

// The keys must match those in `InitFileInfo` letter for letter, "packgeInfo" included. A wrong
// outer key makes the reader throw, but a wrong key within a row goes unnoticed there and yields
// an empty text or 0.
std::string DecompressPackageFileManager::TableText(std::span<const DecompressPackageFileInfo> bundles,
                                                    std::span<const Part> parts) {
  const auto fileInfo = New<Hashtable>(), partInfo = New<Hashtable>();
  for (const DecompressPackageFileInfo& row : bundles) {
    fileInfo->Add(row.fileName, Hashtable::Of({{"startIndex", row.startIndex},
                                               {"length", row.length},
                                               {"md5", row.md5},
                                               {"parentName", row.parentName}}));
  }
  for (const Part& row : parts) {
    partInfo->Add(
        row.fileName,
        Hashtable::Of({{"length", row.length}, {"md5", row.md5}, {"fileName", row.fileName}, {"index", row.index}}));
  }
  return Document::Write(Hashtable::Of({{"fileInfo", fileInfo}, {"packgeInfo", partInfo}}));
}

void DecompressPackageFileManager::InitFileInfo() {
  // A table that has been read is kept. While there are no bundles, each call looks for the text
  // again.
  if (!_data.empty()) return;
  const std::string text = BuiltinResources::LoadText(kTableName).value_or("");
  if (text.empty()) return LogManager::instance().LogNormal("PackageFileInfo 不存在 走散包的流程 ");

  try {
    const auto table = nlohmann::json::parse(text);
    for (const auto& [name, row] : table.at("packgeInfo").items()) {
      _bigFileData[name] = {row.value("fileName", ""), row.value("length", int64_t{0}), row.value("md5", ""),
                            row.value("index", 0)};
    }
    for (const auto& [path, row] : table.at("fileInfo").items()) {
      _data[path] = {path, row.value("startIndex", int64_t{0}), row.value("length", int64_t{0}), row.value("md5", ""),
                     row.value("parentName", "")};
    }
  } catch (const nlohmann::json::exception& failure) {
    // The parts are read before the bundles, so a failure may leave one map full and the other
    // half filled. Emptying both makes the next call read, and fail, again instead of taking a
    // partial table for a complete one.
    _data.clear();
    _bigFileData.clear();
    throw Error(std::string("The package's \"PackageFileInfo\" is damaged: ") + failure.what());
  }
}

const Part* DecompressPackageFileManager::GetPackageRecompressInfos(int index) const {
  for (const auto& [name, part] : _bigFileData) {
    // The index alone does not decide, since a compressed and a decoded part can have the same
    // one. The pointer leads into the map, so it must not be kept across a new reading of the
    // table.
    if (part.index == index && Text::Contains(part.fileName, DecodedMarker())) return &part;
  }
  return nullptr;
}

std::vector<Part> DecompressPackageFileManager::GetPackageStreamingList() const {
  return PartsMarked(Part::kCompressedStem);
}

std::vector<Part> DecompressPackageFileManager::GetPackageRecompressList() const {
  return PartsMarked(DecodedMarker());
}

std::vector<Part> DecompressPackageFileManager::PartsMarked(std::string_view marker) const {
  std::vector<Part> parts;
  for (const auto& [name, part] : _bigFileData) {
    if (Text::Contains(part.fileName, marker)) parts.push_back(part);
  }
  return parts;
}

std::vector<DecompressPackageFileInfo> DecompressPackageFileManager::GetFileInfoByParentFile(
    std::string_view parentFile) const {
  std::vector<DecompressPackageFileInfo> bundles;
  for (const auto& [path, bundle] : _data) {
    if (bundle.parentName == parentFile) bundles.push_back(bundle);
  }
  // Puts the bundles in the order in which they lie in the part, whatever their order in the
  // table.
  std::ranges::sort(bundles, [](const auto& a, const auto& b) { return SortFileStartIndex::Compare(a, b) < 0; });
  return bundles;
}

bool DecompressPackageFileManager::EdiotCheckStremaingAsset(const std::string& path) {
  // Without this, `InitFileInfo` would keep the table read earlier, and the files would be checked
  // against old sums.
  _data.clear();
  _bigFileData.clear();
  InitFileInfo();
  if (_bigFileData.empty()) return false;

  // Stops at the first part that is missing or has another MD5, so the log names just that one.
  return std::ranges::all_of(GetPackageStreamingList(), [&](const Part& part) {
    const std::string file = Path::Join(path, part.fileName);
    if (!Files::IsFile(file)) {
      Log::Info("检测assetpack的资源 发现 有不存在的资源 ,不符合要求 需要重新打包:" + file);
      return false;
    }
    if (PersistentFileUtil::HasMD5(file, part.md5)) return true;
    Log::Info(fmt::format("检测assetpack的资源 发现 资源不符合md5不一致 需要重新打包 currentMD5={},version_MD5={}",
                          PersistentFileUtil::GetFileMD5(file), part.md5));
    return false;
  });
}

// Writes nothing and only logs an error.
void DecompressPackageFileManager::Write() { Log::Error("该方法是ediotr方法"); }

}  // namespace motte
