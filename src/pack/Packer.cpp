#include "pack/Packer.h"

#include <fmt/format.h>

#include "host/assets/AssetPack.h"
#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/files/Path.h"
#include "pack/PackedArchive.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/compression/LZCompresser.h"
#include "resources/paths/PathData.h"
#include "resources/versions/GameVersion.h"
#include "resources/versions/ResVO.h"

namespace motte {
namespace {

using Area = SourceFile::Area;

// The built-in texts that packing writes.
constexpr std::string_view kVersionList = GameVersion::VERSION_NAME, kVersionTime = GameVersion::VERSION_TIME_NAME,
                           kUncompressedList = "DeCompress.txt", kArchiveTable = "PackageFileInfo.txt";

std::vector<const SourceFile*> FilesOf(const GameSources& sources, Area area) {
  std::vector<const SourceFile*> files;
  for (const SourceFile& file : sources) {
    if (file.area == area) files.push_back(&file);
  }
  return files;
}

void CheckReservedNames(const GameSources& sources) {
  for (const SourceFile* file : FilesOf(sources, Area::Builtin)) {
    for (const std::string_view table : {kVersionList, kVersionTime, kUncompressedList, kArchiveTable}) {
      if (Path::Folder(file->path).empty() && Path::Stem(file->path) == Path::Stem(table)) {
        throw Error(file->origin + ": Packing writes the resource of that name");
      }
    }
  }
}

/// Lays a checked game out in the package and on the server.
class Layout {
 public:
  Layout(const GameConfig& config, const PackOutput& output, const PackWork& work)
      : _config(config), _output(output), _work(work) {}

  void WriteBundles(const std::vector<PackedBundle>& bundles) {
    _work.InParallel("Writing bundles", bundles.size(), [&](size_t i) { WriteBundle(bundles[i]); });

    std::vector<const PackedBundle*> archived;
    OrderedMap<std::string, Bytes> inAssetPack;
    for (const PackedBundle& bundle : bundles) {
      _list.abList.emplace_back(bundle.row);
      const Place place = PlaceOf(bundle.row);
      if (place == Place::Archive) archived.push_back(&bundle);
      if (place == Place::AssetPack) inAssetPack.Add(PathData::InBundleFolder(bundle.row.guidName), bundle.bytes);
    }
    _output.WriteResource(kArchiveTable, WriteArchive(archived, _config.archiveParts, _output, _work));
    if (_config.assetPack) {
      _output.WriteApp(AssetPack::FileName(AssetPackManager::ASSET_PACK), AssetPack::Encode(inAssetPack));
    }
  }

  void WriteLooseFiles(const std::vector<const SourceFile*>& files) {
    _list.notABList.resize(files.size());
    _work.InParallel("Writing loose files", files.size(),
                     [&](size_t i) { _list.notABList[i] = WriteLooseFile(*files[i]); });
  }

  void WriteResources(const std::vector<const SourceFile*>& files) const {
    for (const SourceFile* file : files) {
      _output.WriteResource(file->path, file->bytes);
      if (file->settings.empty()) continue;
      _output.WriteResource(file->path + std::string(AssetFile::kSettingsSuffix), file->settings);
    }
  }

  /// After the bundles and the loose files, which it lists.
  void WriteTables() const {
    const std::string list = _list.ToJson();
    _output.WriteResource(kVersionList, list);
    _output.WriteResource(kVersionTime, _config.package.version);
    _output.WriteResource(kUncompressedList, Text::Join(_config.uncompressed.fragments, ";"));
    _output.WriteApp(Package::kInfoFile, _config.package.Encode());
    _output.WriteServer(fmt::format("{}_{}.txt", Path::Stem(kVersionList), _versionNumber), list);
    _output.WriteServer(kVersionTime, _config.package.version);
  }

 private:
  /// Where the package has a bundle.
  enum class Place { Nowhere, Archive, CompressedFile, PlainFile, AssetPack };

  bool IsCompressed(std::string_view path) const { return !_config.uncompressed.Covers(path); }

  Place PlaceOf(const GameVersionABVO& row) const {
    if (row.dynamic) return Place::Nowhere;
    // The manifest is opened before the archive is installed.
    if (row.pathName != PathData::MAIN_FEAST_NAME && !_config.unarchived.Covers(row.pathName)) return Place::Archive;
    if (IsCompressed(row.pathName)) return Place::CompressedFile;
    return _config.assetPack ? Place::AssetPack : Place::PlainFile;
  }

  void WriteBundle(const PackedBundle& bundle) const {
    const GameVersionABVO& row = bundle.row;
    const bool isCompressed = IsCompressed(row.pathName);
    const Bytes block = isCompressed ? LZCompresser::CompressForByte(bundle.bytes) : Bytes();
    const std::string_view stored = isCompressed ? block : bundle.bytes;
    const auto pathOf = [&](std::string_view name) {
      return isCompressed ? ResVO::CompressedPath(name, row.guidName) : PathData::InBundleFolder(name);
    };

    _output.WriteServer(pathOf(ResVO::ServerName(row.guidName, row.abHash, _versionNumber)), stored);
    const Place place = PlaceOf(row);
    if (place == Place::CompressedFile || place == Place::PlainFile) _output.WriteStorage(pathOf(row.guidName), stored);
  }

  GameVersionNotABVO WriteLooseFile(const SourceFile& file) const {
    const std::string path = file.resourcePath();
    GameVersionNotABVO row{path, Md5::Of(file.bytes), ListedSize(path, file.bytes), _config.onDemand.Covers(path)};
    _output.WriteServer(path, file.bytes);
    if (!row.dynamic) {
      _output.WriteStorage(path, IsCompressed(path) ? LZCompresser::CompressForByte(file.bytes) : file.bytes);
    }
    return row;
  }

  const GameConfig& _config;
  const PackOutput& _output;
  const PackWork& _work;
  const int _versionNumber = GameVersion::vesionForNum(_config.package.version);
  Serialization _list;
};

}  // namespace

PackSummary PackGame(const std::string& game, const std::string& out, PackWork::Progress progress) {
  const PackWork work(std::move(progress));
  const GameConfig config = GameConfig::Read(game);
  GameSources sources = ReadGameSources(game, config, work);
  FileReferences references = CheckContent(game, sources, work);
  if (config.isResources) {
    MakeBundledFilesBuiltIn(sources);
    references.clear();
  }
  CheckReservedNames(sources);
  const std::vector<PackedBundle> bundles = MakeBundles(sources, references, config, work);
  const std::vector<const SourceFile*> looseFiles = FilesOf(sources, Area::Loose);

  const PackOutput output(out);
  Layout layout(config, output, work);
  layout.WriteBundles(bundles);
  layout.WriteLooseFiles(looseFiles);
  layout.WriteResources(FilesOf(sources, Area::Builtin));
  for (const SourceFile* text : FilesOf(sources, Area::Plain)) output.WriteApp(text->path, text->bytes);
  layout.WriteTables();
  output.Commit();
  return {config.package.name, config.package.version, bundles.size() - 1, looseFiles.size()};
}

}  // namespace motte
