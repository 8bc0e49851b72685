#include "pack/GameSources.h"

#include <fmt/format.h>

#include "host/assets/AssetKind.h"
#include "host/assets/Document.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/script/LuaState.h"
#include "pack/PackedSounds.h"
#include "resources/paths/PathData.h"
#include "resources/paths/Scrambling.h"

namespace motte {
namespace {

using Area = SourceFile::Area;

bool IsBundledText(const SourceFile& file) {
  return file.area == Area::Bundled && AssetKind::NatureOf(file.path) == AssetKind::Nature::Text;
}

void PrepareText(SourceFile& file, const GameConfig& config) {
  const std::string written = file.resourcePath();
  if (Scrambling::AppliesTo(written)) file.bytes = Scrambling::Apply(std::move(file.bytes), config.scramblingKey);
  file.path = Scrambling::PackedPath(file.path);
}

/// Files that are not packed as they were written. `prepare` runs on any thread; it may change the path and the bytes,
/// and throws `Error` for a bad file. The first kind that matches is taken.
struct SourceKind {
  bool (*matches)(const SourceFile&);
  void (*prepare)(SourceFile&, const GameConfig&);
};
constexpr SourceKind kSourceKinds[] = {
    {IsBundledText, PrepareText},
};

void Prepare(SourceFile& file, const GameConfig& config) {
  const auto* kind = std::ranges::find_if(kSourceKinds, [&](const SourceKind& each) { return each.matches(file); });
  if (kind != std::end(kSourceKinds)) kind->prepare(file, config);
  if (file.area == Area::Loose && file.bytes.empty()) {
    throw Error("It is empty, and an empty download counts as failed");
  }
}

/// Adds the files of an area, not yet read.
void List(const std::string& gameFolder, Area area, GameSources& sources) {
  for (const std::string& path : Files::ListFilesRecursively(Path::Join(gameFolder, SourceFile::FolderOf(area)))) {
    if (path.starts_with('.') || Text::Contains(path, "/.")) continue;
    const std::string origin = Path::Join(SourceFile::FolderOf(area), path);
    if (Text::Contains(path, "\\") || Text::FromBytes(path) != path) {
      throw Error(origin + ": A name must be UTF-8, without \"\\\"");
    }
    if (area != Area::Loose && path.ends_with(AssetFile::kSettingsSuffix)) {
      const std::string owner = origin.substr(0, origin.size() - AssetFile::kSettingsSuffix.size());
      if (!Files::IsFile(Path::Join(gameFolder, owner))) throw Error(fmt::format("{}: {} is missing", origin, owner));
    } else {
      sources.push_back({{.path = path}, area, origin});
    }
  }
}

void Read(const std::string& gameFolder, SourceFile& file) {
  const std::string path = Path::Join(gameFolder, file.origin);
  file.bytes = Files::Read(path);
  file.settings = Files::ReadIfPresent(path + std::string(AssetFile::kSettingsSuffix)).value_or("");
}

void CompileScripts(const GameSources& sources, const PackWork& work) {
  std::vector<const SourceFile*> scripts;
  for (const SourceFile& file : sources) {
    if (file.area == Area::Bundled && file.path.ends_with(".lua")) scripts.push_back(&file);
  }
  const auto state = New<LuaState>();
  work.InTurn("Compiling scripts", scripts.size(), [&](size_t i) {
    Document::Within(scripts[i]->origin, [&] { state->Compile(scripts[i]->bytes, Path::FileName(scripts[i]->path)); });
  });
}

/// Where `AssetManager` reads a text when it reads from the disk.
std::string PlainPathOf(std::string_view path, const GameConfig& config) {
  if (config.isRelease) return Path::Join(Package::kStorageFolder, Text::Replace(path, ".lua", ".txt"));
  return Path::Join(Text::Contains(path, ".lua") ? "Script" : "ResourcesData", path);
}

void AddPlainTexts(GameSources& sources, const GameConfig& config) {
  GameSources texts;
  for (const SourceFile& file : sources) {
    if (!IsBundledText(file)) continue;
    texts.push_back({{.path = PlainPathOf(file.path, config), .bytes = file.bytes}, Area::Plain, file.origin});
  }
  std::ranges::move(texts, std::back_inserter(sources));
}

}  // namespace

std::string_view SourceFile::FolderOf(Area area) {
  if (area == Area::Bundled) return "ResourcesData";
  return area == Area::Loose ? PathData::URL_CUSTOM_ASSET : "Resources";
}

std::string SourceFile::resourcePath() const {
  if (area == Area::Bundled) return PathData::Rooted(path);
  return area == Area::Loose ? Path::Join(FolderOf(area), path) : path;
}

GameSources ReadGameSources(const std::string& gameFolder, const GameConfig& config, const PackWork& work) {
  GameSources sources;
  for (const Area area : {Area::Bundled, Area::Loose, Area::Builtin}) List(gameFolder, area, sources);
  work.InParallel("Reading", sources.size(), [&](size_t i) { Read(gameFolder, sources[i]); });
  CompileScripts(sources, work);
  if (config.isResources || config.isScriptResource) AddPlainTexts(sources, config);
  work.InParallel("Preparing", sources.size(),
                  [&](size_t i) { Document::Within(sources[i].origin, [&] { Prepare(sources[i], config); }); });
  AddSoundBanks(gameFolder, sources, work);
  return sources;
}

void MakeBundledFilesBuiltIn(GameSources& sources) {
  TextMap<const SourceFile*> byPath;
  for (SourceFile& file : sources) {
    if (file.area == Area::Bundled) file.area = Area::Builtin;
    if (file.area != Area::Builtin) continue;
    const auto [place, isNew] = byPath.emplace(file.path, &file);
    if (!isNew) {
      throw Error(fmt::format("{}: {} becomes the same built-in resource", file.origin, place->second->origin));
    }
  }
}

}  // namespace motte
