#include "pack/PackedBundles.h"

#include <fmt/format.h>

#include "host/assets/BundleFile.h"
#include "host/assets/BundleManifest.h"
#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Text.h"
#include "resources/paths/TypeAB.h"
#include "resources/versions/ResVO.h"

namespace motte {
namespace {

struct Group {
  std::string bundlePath;
  /// By asset name.
  std::map<std::string, SourceFile*> files;
  /// The paths of the other bundles that its files refer to.
  std::set<std::string> needs;
};

std::string BundlePathOf(std::string_view path) { return TypeAB::GetFileABPath(PathData::Rooted(path)); }

std::vector<Group> GroupFiles(GameSources& sources, const FileReferences& references) {
  std::map<std::string, Group> groups;
  for (SourceFile& file : sources) {
    if (file.area != SourceFile::Area::Bundled) continue;
    file.name = TypeAB::GetFileABName(file.resourcePath());
    const std::string bundlePath = BundlePathOf(file.path);
    const auto [place, isNew] = groups[bundlePath].files.emplace(file.name, &file);
    if (!isNew) {
      throw Error(fmt::format("{}: {} has the same asset name, \"{}\", in the bundle {}", file.origin,
                              place->second->origin, file.name, bundlePath));
    }
  }
  for (const auto& [from, targets] : references) {
    for (const std::string& target : targets) groups[BundlePathOf(from)].needs.insert(BundlePathOf(target));
  }

  std::vector<Group> sorted;
  for (auto& [bundlePath, group] : groups) {
    group.bundlePath = bundlePath;
    group.needs.erase(bundlePath);
    sorted.push_back(std::move(group));
  }
  return sorted;
}

PackedBundle Encode(const BundleFile& file, std::string bundlePath, std::string guidName) {
  PackedBundle bundle{.row = {std::move(bundlePath), std::move(guidName)}, .bytes = file.Encode()};
  bundle.row.size = ListedSize(bundle.row.pathName, bundle.bytes);
  bundle.row.md5 = Md5::Of(bundle.bytes);
  bundle.row.abHash = Text::ToLower(bundle.row.md5);
  return bundle;
}

PackedBundle EncodeGroup(const Group& group) {
  BundleFile file{.name = Text::ToLower(Md5::Of(group.bundlePath))};
  for (const auto& [name, source] : group.files) file.files.push_back(std::move(static_cast<AssetFile&>(*source)));
  return Encode(file, group.bundlePath, file.name + std::string(PathData::kBundleExtension));
}

PackedBundle EncodeManifest(const std::vector<Group>& groups, const std::vector<PackedBundle>& bundles) {
  TextMap<std::string> serverNames;
  for (const auto& [row, bytes] : bundles) serverNames[row.pathName] = ResVO::ServerName(row.guidName, row.abHash, 0);

  BundleManifest manifest;
  for (const Group& group : groups) {
    std::vector<std::string> needs;
    for (const std::string& bundlePath : group.needs) needs.push_back(serverNames[bundlePath]);
    manifest.Add(serverNames[group.bundlePath], std::move(needs));
  }
  const std::string name(PathData::MAIN_FEAST_NAME);
  const AssetFile list{std::string(BundleManifest::kAssetName), std::string(BundleManifest::kPath), manifest.Encode()};
  return Encode({name, {list}}, name, name);
}

}  // namespace

std::vector<PackedBundle> MakeBundles(GameSources& sources, const FileReferences& references, const GameConfig& config,
                                      const PackWork& work) {
  const std::vector<Group> groups = GroupFiles(sources, references);
  std::vector<PackedBundle> bundles(groups.size());
  work.InParallel("Bundling", groups.size(), [&](size_t i) {
    bundles[i] = EncodeGroup(groups[i]);
    bundles[i].row.dynamic = config.onDemand.Covers(groups[i].bundlePath);
  });
  bundles.push_back(EncodeManifest(groups, bundles));
  return bundles;
}

int ListedSize(std::string_view path, std::string_view bytes) {
  if (!std::in_range<int>(bytes.size())) throw Error(fmt::format("{}: It is larger than 2 GiB", path));
  return static_cast<int>(bytes.size());
}

}  // namespace motte
