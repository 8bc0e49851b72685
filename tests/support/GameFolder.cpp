/*
 * Writes the files of a small game into a temporary folder, packs them in this process and can
 * open the result as the running package.
 */
#include "support/GameFolder.h"

#include <fmt/format.h>

#include "host/assets/Package.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/render/Image.h"
#include "pack/Packer.h"

namespace motte::test {

GameFolder::GameFolder(const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) Write(name, bytes);
}

void GameFolder::Write(std::string_view path, std::string_view bytes) const {
  FileWriter file(Path::Join(this->path(), path));
  file.Write(bytes);
  file.Commit(FileWriter::Flush::Later);
}

void GameFolder::Remove(std::string_view path) const { Files::Remove(Path::Join(this->path(), path)); }

void GameFolder::PackInto(const std::string& out) const {
  // Written at every pack, so a changed `version` or `config` takes effect. The comma goes in only
  // with a `config`, since JSON allows none before the closing brace.
  Write("game.json",
        fmt::format(R"({{"name": "demo", "version": "{}"{}{}}})", version, config.empty() ? "" : ", ", config));
  PackGame(path(), out);
}

void GameFolder::PackAndOpen() const {
  Pack();
  Package::Open(app());
}

std::string PngOf(int width, int height, unsigned color) {
  // The cast keeps the low eight bits: 0x336699 gives 0x33, 0x66 and 0x99.
  const auto channel = [&](unsigned shift) { return static_cast<uint8_t>(color >> shift); };
  return Image(width, height, {channel(16), channel(8), channel(0), 255}).EncodePng();
}

}  // namespace motte::test
