// Writes the rigged test figure and the soldier made of it, with their import settings, into a folder:
// motte_write_figure FOLDER
#include <fmt/format.h>

#include <fstream>

#include "Figure.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: motte_write_figure FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::pair<std::string, std::string> files[] = {
      {folder + "/Figure.gltf", motte::figure::WriteFigure()},
      {folder + "/Figure.gltf.import", motte::figure::WriteFigureSettings()},
      {folder + "/Soldier.gltf", motte::figure::WriteSoldier()},
      {folder + "/Soldier.gltf.import", motte::figure::WriteSoldierSettings()},
  };
  for (const auto& [path, text] : files) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
      fmt::print(stderr, "cannot write {}\n", path);
      return 1;
    }
  }
  return 0;
}
