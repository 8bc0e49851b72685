#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motte {

/// A bundle's row in a version list.
struct GameVersionABVO {
  /// The bundle path, which is the row's key.
  std::string pathName;
  /// The file's name in the bundle folder.
  std::string guidName;
  /// Part of the file's name on the server.
  std::string abHash;
  /// Of the installed file, in upper case.
  std::string md5;
  /// In bytes.
  int size = 0;
  /// Fetched on demand only, never by the hot update.
  bool dynamic = false;
};

/// A loose file's row in a version list.
struct GameVersionNotABVO {
  /// The file's path under a storage root, which is the row's key.
  std::string pathName;
  std::string md5;
  int size = 0;
  bool dynamic = false;
};

/// A version list: the content of "Version.txt". A row that the text gives as null is empty here.
struct Serialization {
  using ABRows = std::vector<std::optional<GameVersionABVO>>;
  using NotABRows = std::vector<std::optional<GameVersionNotABVO>>;

  /// Keys may come in any order, be missing or be unknown. Throws `Error` for a text that is no such list, and for a
  /// list with a path, file name or hash that could lead out of its folder.
  static Serialization FromJson(std::string_view text);
  /// Without white space, and with the keys in the order of the fields.
  std::string ToJson() const;
  // Its pieces: one row, and a list from the texts of its rows, which are joined by commas.
  static std::string RowToJson(const GameVersionABVO& row);
  static std::string RowToJson(const GameVersionNotABVO& row);
  static std::string ListToJson(std::string_view abRows, std::string_view notABRows);

  // The same for an object whose one member `key` holds bundle rows. Without that member there are none.
  static ABRows RowsFromJson(std::string_view text, const char* key);
  static std::string RowsToJson(const ABRows& rows, std::string_view key);

  const ABRows& ToABList() const { return abList; }
  const NotABRows& ToNotABList() const { return notABList; }

  ABRows abList;
  NotABRows notABList;
  /// False for a list read from an object without "abList", which may be any JSON at all.
  bool hasABList = true;
};

}  // namespace motte
