#include "pack/PackOutput.h"

#include <fmt/format.h>

#include "host/assets/Package.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

/// `mark` is a file that every such tree has.
void CheckReplaceable(const std::string& tree, std::string_view mark) {
  if (Files::IsFile(Path::Join(tree, mark))) return;
  if (Files::IsFile(tree) || !Files::ListFilesRecursively(tree).empty()) {
    throw Error(fmt::format("{} is in the way: it was not made by packing, so it is not replaced", tree));
  }
}

}  // namespace

PackOutput::PackOutput(std::string folder) : _folder(std::move(folder)), _staging(Path::Join(_folder, ".packing")) {
  CheckReplaceable(Path::Join(_folder, kAppFolder), Package::kInfoFile);
  CheckReplaceable(Path::Join(_folder, kServerFolder), GameVersion::VERSION_TIME_NAME);
  // A packing that was killed may have left it.
  Files::RemoveFolder(_staging);
}

PackOutput::~PackOutput() {
  LogFailureOf([this] { Files::RemoveFolder(_staging); });
}

void PackOutput::WriteResource(std::string_view path, std::string_view bytes) const {
  WriteApp(Path::Join(Package::kResourcesFolder, path), bytes);
}

void PackOutput::WriteStorage(std::string_view path, std::string_view bytes) const {
  WriteApp(Path::Join(Package::kStorageFolder, path), bytes);
}

void PackOutput::Write(std::string_view tree, std::string_view path, std::string_view bytes) const {
  FileWriter file(fmt::format("{}/{}/{}", _staging, tree, path));
  file.Write(bytes);
  file.Commit(FileWriter::Flush::Later);
}

void PackOutput::Commit() const {
  std::vector<std::pair<std::string, std::string>> moves;
  for (const std::string_view tree : {kAppFolder, kServerFolder}) {
    const std::string place = Path::Join(_folder, tree), staged = Path::Join(_staging, tree);
    if (Files::IsFolder(place)) moves.emplace_back(place, staged + ".old");
    moves.emplace_back(staged, place);
  }

  size_t done = 0;
  try {
    for (; done < moves.size(); ++done) Files::Move(moves[done].first, moves[done].second);
  } catch (const Error&) {
    while (done-- > 0) Files::Move(moves[done].second, moves[done].first);
    throw;
  }
}

}  // namespace motte
