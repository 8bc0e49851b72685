// Writes the rigged test figure and the soldier made of it, with their import settings, into a folder, and, when a
// second folder is given, the human of several parts into it, with its lower meshes under Meshes/Human:
// motte_write_figure FOLDER [HUMAN_FOLDER]
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "Figure.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    fmt::print(stderr, "usage: motte_write_figure FOLDER [HUMAN_FOLDER]\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<std::pair<std::string, std::string>> files{
      {folder + "/Figure.gltf", motte::figure::WriteFigure()},
      {folder + "/Figure.gltf.import", motte::figure::WriteFigureSettings()},
      {folder + "/Soldier.gltf", motte::figure::WriteSoldier()},
      {folder + "/Soldier.gltf.import", motte::figure::WriteSoldierSettings()},
  };
  if (argc == 3) {
    const std::string human = argv[2];
    files.insert(files.end(), {
                                  {human + "/Human.gltf", motte::figure::WriteHuman()},
                                  {human + "/Human.gltf.import", motte::figure::WriteHumanSettings()},
                                  {human + "/Meshes/Human/Low.mesh", motte::figure::WriteHumanMeshes(1)},
                                  {human + "/Meshes/Human/Lowest.mesh", motte::figure::WriteHumanMeshes(2)},
                              });
  }
  for (const auto& [path, text] : files) {
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (failure || !out.flush()) {
      fmt::print(stderr, "cannot write {}\n", path);
      return 1;
    }
  }
  return 0;
}
