#pragma once

#include "host/assets/AssetCache.h"

namespace motte::inline host {

/// One file on its way to becoming objects.
struct Decoding {
  /// What its main object is called: the file's name without the extension.
  std::string name() const;

  const AssetFile& file;
  const AssetResolver& resolver;
  /// Takes the file's main object before its references are read, so that they may lead back to it.
  std::function<void(const Value&)> announce = [](const Value&) {};
};

/// What the files with certain extensions hold. Loading and packing both go by it.
struct AssetKind {
  enum class Nature {
    Text,      ///< Handed over as it is, and never cached.
    Content,   ///< Refers to nothing, and can be decoded on any thread.
    Document,  ///< May refer to other files.
    Scene,     ///< A document that is decoded anew each time, into dormant roots that the caller takes over.
  };

  static constexpr std::string_view kTemplateExtension = ".prefab", kShaderExtension = ".shader";

  /// Adds a kind. Only at start, as for descriptions: call it from a types.cpp.
  static void Add(AssetKind kind);
  /// Makes the files with that extension, such as ".atlas", JSON objects of the stored members of an `Asset` class.
  static void AddDescribed(std::string_view extension, const std::type_info& assetClass);
  /// A file with an extension that no kind has is a text.
  static const AssetKind& Of(std::string_view path);
  static Nature NatureOf(std::string_view path) { return Of(path).nature; }
  /// Anything but a scene.
  static bool IsAsset(std::string_view path) { return NatureOf(path) != Nature::Scene; }
  /// The file's objects, the main one first. Throws an `Error` that names the file.
  static Values Decode(const Decoding& decoding);

  /// In lower case.
  std::string extension;
  Nature nature;
  std::function<Values(const Decoding&)> decode;
};

}  // namespace motte::inline host
