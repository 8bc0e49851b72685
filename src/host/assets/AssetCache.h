#pragma once

#include <functional>

#include "host/assets/AssetFile.h"
#include "host/core/OrderedMap.h"

namespace motte::inline host {

/// Gives the objects of the file at `path`, which the file `from` refers to. Giving none leaves the reference empty.
using AssetResolver = std::function<Values(const AssetFile& from, std::string_view path)>;

/// Decodes files, and keeps their objects so that everyone who asks gets the same. Main thread only.
class AssetCache {
 public:
  explicit AssetCache(AssetResolver resolver) : _resolver(std::move(resolver)) {}

  /// The file's objects, the main one first: a texture and then its sprites. Throws `Error` for a bad file.
  Values Load(const AssetFile& file);
  /// Forgets the assets that nobody else holds, and tells whether there were any. Templates stay: who holds a handle
  /// to one cannot be known.
  bool ReleaseUnused();
  /// Hands over everything that was loaded, and forgets it.
  Values TakeAll();

  /// Unloads the assets and destroys the templates.
  static void Destroy(const Values& objects);

 private:
  struct Entry {
    bool isUnused() const;

    Values objects;
    /// The owners that the objects have while only this cache, and each other, hold them.
    int restingOwners = 0;
    bool isLoading = true;
  };

  AssetResolver _resolver;
  OrderedMap<std::string, Entry> _entries;
};

}  // namespace motte::inline host
