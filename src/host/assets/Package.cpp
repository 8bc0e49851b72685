/*
 * Turns a package's info file into a `Package` and back, and makes one package the current one for
 * the process. `Open` parses and decodes the whole file before it touches the shared state behind
 * `Roots`, `Settings` and `LayerMask`, so a file that fails to decode leaves them as they were.
 * `Encode` writes the shape that `Decode` reads.
 */
#include "host/assets/Package.h"

#include <fmt/format.h>

#include <filesystem>

#include "host/assets/BuiltinResources.h"
#include "host/assets/Document.h"
#include "host/core/Settings.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"
#include "host/scene/LayerMask.h"

namespace motte::inline host {
namespace {

std::string Absolute(const std::string& folder) {
  std::string path = std::filesystem::path(Files::FullPath(folder)).lexically_normal();
  // `lexically_normal` keeps a final slash: "/games/out/../app/" becomes "/games/app/" and loses
  // its last character here. The size test keeps the root "/" whole.
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

std::string SettingText(const Value& value) {
  // Settings are held as text, so objects and none, which have no plain text form, are refused
  // before the conversion.
  if (value.object() || value.isNone()) throw Error("Expected a text, a number, true or false");
  return value.If<bool>() ? Document::Write(value) : value.ToString();
}

}  // namespace

Package Package::Open(const std::string& folder) {
  const std::string infoPath = Path::Join(folder, kInfoFile);
  if (folder.empty() || !Files::IsFile(infoPath)) {
    throw Error(fmt::format("{} is not a package: it has no {}. `motte pack GAME OUT` makes one in OUT/app", folder,
                            kInfoFile));
  }
  Package package = Document::Within(infoPath, [&] { return Decode(*Document::Parse(Files::Read(infoPath))); });

  Roots::package = Absolute(folder);
  for (const auto& [key, value] : package.settings) Settings::Set(key, value);
  LayerMask::Forget();
  for (const auto& [name, layer] : package.layers) LayerMask::Declare(layer, name);
  BuiltinResources::KeepShaders();
  return package;
}

std::string Package::storageFolder() { return Path::Join(Roots::package, kStorageFolder); }

Package Package::Decode(const Hashtable& info) {
  Package package{Document::RequiredText(info, "name"), Document::RequiredText(info, "version")};
  // A name with a separator, such as "studio/game", would mean nested folders, so both kinds of
  // slash are refused on every platform.
  if (!Path::IsPlainRelative(package.name) || package.name.find_first_of("/\\") != std::string::npos) {
    throw Error(fmt::format("name: \"{}\" cannot be the name of a folder", package.name));
  }
  Document::IfGiven(info, "settings", [&](const Value& settings) {
    for (const auto& setting : Document::TableOf(settings)) {
      const std::string& key = setting.first.AsText();
      package.settings[key] = Document::Within(key, [&] { return SettingText(setting.second); });
    }
  });
  Document::IfGiven(info, "layers", [&](const Value& layers) {
    std::vector<std::pair<std::string, int>> named;
    for (const auto& [name, layer] : Document::TableOf(layers)) {
      named.emplace_back(name.AsText(), Document::Within(name.AsText(), [&] { return layer.AsInt32(); }));
    }
    // The check needs the whole set of names and numbers at once, so they are gathered first and
    // reach `package.layers` only after it.
    LayerMask::Check(named);
    for (const auto& [name, layer] : named) package.layers[name] = layer;
  });
  return package;
}

std::string Package::Encode() const {
  const auto texts = New<Hashtable>();
  for (const auto& [key, value] : settings) texts->Set(key, value);
  const auto info = Hashtable::Of({{"name", name}, {"version", version}, {"settings", texts}});
  // Without layers the key is left out, which `Decode` takes as an empty map; "settings" is
  // written even when empty.
  if (!layers.empty()) {
    const auto numbers = New<Hashtable>();
    for (const auto& [key, value] : layers) numbers->Set(key, value);
    info->Set("layers", numbers);
  }
  return Document::Write(info) + '\n';
}

}  // namespace motte::inline host
