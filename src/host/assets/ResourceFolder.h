#pragma once

#include <functional>
#include <optional>

#include "host/assets/AssetFile.h"

namespace motte::inline host {

/// A folder of resources laid over the files of builtin/. Any thread may use it.
class ResourceFolder {
 public:
  using Filter = std::function<bool(std::string_view path)>;

  /// The folder need not exist.
  explicit ResourceFolder(std::string folder) : _folder(std::move(folder)) {}

  /// The file with that path, with or without its extension, that the filter lets through.
  std::optional<AssetFile> Find(std::string_view path, const Filter& filter) const;
  /// The first file, in whatever sub-folder, that the filter lets through.
  std::optional<AssetFile> FindAnywhere(const Filter& filter) const;

 private:
  std::optional<AssetFile> First(const std::vector<std::string>& ownPaths, const Filter& filter) const;
  std::optional<Bytes> Read(const std::string& path) const;

  std::string _folder;
};

}  // namespace motte::inline host
