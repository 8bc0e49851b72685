#pragma once

#include "resources/versions/Serialization.h"

namespace motte {

/// The content of "PackageVersion.txt": the bundles that the first-run extraction has installed.
struct PackageDecompress {
  explicit PackageDecompress(Serialization::ABRows rows) : data(std::move(rows)) {}

  /// Throws `Error` for a text that is no such record.
  static PackageDecompress FromJson(std::string_view text) {
    return PackageDecompress(Serialization::RowsFromJson(text, "data"));
  }
  std::string ToJson() const { return Serialization::RowsToJson(data, "data"); }

  Serialization::ABRows data;
};

}  // namespace motte
