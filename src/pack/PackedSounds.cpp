#include "pack/PackedSounds.h"

#include <fmt/format.h>

#include "host/assets/Document.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/media/sound/SoundBank.h"
#include "host/media/sound/SoundSetup.h"

namespace motte {
namespace {

constexpr std::string_view kSoundsFolder = "Sounds", kSourceExtension = ".bank";

SourceFile MakeBank(const std::string& folder, const std::string& sourceName) {
  if (Text::Contains(sourceName, "\\") || Text::FromBytes(sourceName) != sourceName) {
    throw Error("A name must be UTF-8, without \"\\\"");
  }
  const auto readClip = [&](const std::string& path) {
    if (!Path::IsPlainRelative(path) || !Files::IsFile(Path::Join(folder, path))) {
      throw Error(fmt::format("There is no such file in {}", kSoundsFolder));
    }
    return Files::Read(Path::Join(folder, path));
  };
  const std::string_view base =
      SoundSetup::kDefaultBasePath.substr(SourceFile::FolderOf(SourceFile::Area::Loose).size() + 1);
  return {{.path = fmt::format("{}/Android/{}{}", base, Path::Stem(sourceName), SoundBank::kExtension),
           .bytes = SoundBank::Encode(Files::Read(Path::Join(folder, sourceName)), readClip)},
          SourceFile::Area::Loose,
          Path::Join(kSoundsFolder, sourceName)};
}

void Insert(SourceFile file, GameSources& sources) {
  const auto orderOf = [](const SourceFile& each) { return std::tie(each.area, each.path); };
  const auto place = std::ranges::lower_bound(sources, orderOf(file), {}, orderOf);
  if (place != sources.end() && orderOf(*place) == orderOf(file)) {
    throw Error(fmt::format("{}: Packing writes that file from {}", place->origin, file.origin));
  }
  sources.insert(place, std::move(file));
}

}  // namespace

void AddSoundBanks(const std::string& gameFolder, GameSources& sources, const PackWork& work) {
  const std::string folder = Path::Join(gameFolder, kSoundsFolder);
  std::vector<std::string> names = Files::ListFiles(folder);
  std::erase_if(names,
                [](const std::string& name) { return name.starts_with('.') || !name.ends_with(kSourceExtension); });

  GameSources banks(names.size());
  work.InParallel("Making sound banks", names.size(), [&](size_t i) {
    banks[i] = Document::Within(Path::Join(kSoundsFolder, names[i]), [&] { return MakeBank(folder, names[i]); });
  });
  for (SourceFile& bank : banks) Insert(std::move(bank), sources);
}

}  // namespace motte
