#pragma once

#include <string>
#include <string_view>

namespace motte {

/// The two trees of a packing. They are written beside their final places, which only `Commit` touches. Any thread may
/// write.
class PackOutput {
 public:
  static constexpr std::string_view kAppFolder = "app", kServerFolder = "server";

  /// Throws `Error` when a folder that would be replaced does not come from a packing.
  explicit PackOutput(std::string folder);
  PackOutput(const PackOutput&) = delete;
  PackOutput& operator=(const PackOutput&) = delete;
  ~PackOutput();

  void WriteApp(std::string_view path, std::string_view bytes) const { Write(kAppFolder, path, bytes); }
  /// A built-in resource.
  void WriteResource(std::string_view path, std::string_view bytes) const;
  /// A file of built-in storage.
  void WriteStorage(std::string_view path, std::string_view bytes) const;
  void WriteServer(std::string_view path, std::string_view bytes) const { Write(kServerFolder, path, bytes); }

  /// Puts both trees in place, or neither.
  void Commit() const;

 private:
  void Write(std::string_view tree, std::string_view path, std::string_view bytes) const;

  std::string _folder;
  std::string _staging;
};

}  // namespace motte
