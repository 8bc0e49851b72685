// sample_map_art GRID GAME
//
// Draws the world map's sprite sheet and writes it, its description, the atlas template and the pictures of the
// marching lines and the watchtower into GAME's ResourcesData/WorldMap_A; the city's ground, its sheet of figures and
// the resource map's pictures into ResourcesData/City_A; the sniper's scope and target into
// ResourcesData/Scenes/Sniper; and the tile configuration made from the text file GRID into
// ResourcesData/Scenes/WorldMap/config. The same input gives the same bytes.

#include <fmt/format.h>
#include <lz4.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Picture.h"
#include "mapart/Atlas.h"
#include "mapart/City.h"
#include "mapart/Marks.h"
#include "mapart/Sniper.h"
#include "mapart/TileGrid.h"

namespace {

using motte::mapart::Atlas;
using motte::mapart::TileGrid;
namespace fs = std::filesystem;

constexpr int kSheetWidth = 512;

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("{} can't be read", path.string()));
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Under a temporary name first, so that a failure leaves the older file.
void Write(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) throw std::runtime_error(fmt::format("{} can't be written", temporary.string()));
  }
  fs::rename(temporary, path);
}

/// One bare LZ4 block, as the game's resources hold them.
std::string Compress(std::string_view bytes) {
  std::string block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(bytes.size()))), '\0');
  const int size =
      LZ4_compress_default(bytes.data(), block.data(), static_cast<int>(bytes.size()), static_cast<int>(block.size()));
  if (size <= 0) throw std::runtime_error("The tile configuration does not compress");
  block.resize(static_cast<size_t>(size));
  return block;
}

void WriteAtlas(const fs::path& folder) {
  std::vector<motte::mapart::Sprite> sprites = motte::mapart::DrawTiles();
  for (auto& figure : motte::mapart::DrawFigures()) sprites.push_back(std::move(figure));
  const Atlas atlas = Pack(sprites, kSheetWidth, "MapSheet.png");

  const motte::pictures::Picture sheet{atlas.sheet.width(), atlas.sheet.height(), atlas.sheet.Bytes()};
  Write(folder / "MapSheet.png", sheet.EncodePng());
  Write(folder / "MapFrames.json", atlas.description.dump(2) + "\n");
  const nlohmann::ordered_json prefab = {{"name", "MapAtlas"},
                                         {"components",
                                          {{{"class", "TexturePackMaterial"},
                                            {"material", "WorldMap_A/MapSprites.mat"},
                                            {"textureJsonConfig", atlas.description.dump()}}}}};
  Write(folder / "MapAtlas.prefab",
        "// Written by sample_map_art: the template of the map's atlas.\n" + prefab.dump(2) + "\n");
}

void WritePicture(const fs::path& path, const motte::mapart::Canvas& canvas) {
  Write(path, motte::pictures::Picture{canvas.width(), canvas.height(), canvas.Bytes()}.EncodePng());
}

/// What stands beside the sheet: the bands of the marching lines, the army's banner and the watchtower.
void WriteMarks(const fs::path& folder) {
  WritePicture(folder / "MarchBands.png", motte::mapart::DrawMarchBands());
  WritePicture(folder / "Banner.png", motte::mapart::DrawBanner());
  WritePicture(folder / "Tower.png", motte::mapart::DrawTower());
}

/// The import settings of a picture, with a line that says what wrote them and one line for each of its sprites.
std::string ImportSettings(const std::string& comment, const nlohmann::ordered_json& settings) {
  std::string text = "// Written by sample_map_art: " + comment + "\n";
  if (!settings.contains("sprites")) return text + settings.dump() + "\n";
  text += "{\"sprites\": [\n";
  for (const auto& sprite : settings["sprites"]) text += "  " + sprite.dump() + ",\n";
  text.erase(text.size() - 2);
  return text + "\n]}\n";
}

/// The city's ground, the sheet of what stands on it, and the resource map's land and clouds.
void WriteCity(const fs::path& folder) {
  WritePicture(folder / "Ground.png", motte::mapart::DrawCityGround());
  Write(folder / "Ground.png.import",
        ImportSettings(
            "the ground, 32 pixels a unit, about its middle.",
            {{"sprites",
              {{{"name", "Ground"}, {"rect", {0, 0, 1536, 1024}}, {"pivot", {0.5, 0.5}}, {"pixelsPerUnit", 32}}}}}));

  const Atlas atlas = Pack(motte::mapart::DrawCityFigures(), kSheetWidth, "CitySheet.png");
  WritePicture(folder / "CitySheet.png", atlas.sheet);
  nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
  for (const auto& [name, frame] : atlas.description["frames"].items()) {
    const auto& rect = frame["frame"];
    sprites.push_back({{"name", name},
                       {"rect", {rect["x"], rect["y"], rect["w"], rect["h"]}},
                       {"pivot", {0.5, 0.1}},
                       {"pixelsPerUnit", 32}});
  }
  Write(folder / "CitySheet.png.import",
        ImportSettings(
            "the city's figures, 32 pixels a unit, each standing in its shadow, just above the middle of its bottom.",
            {{"sprites", sprites}}));

  WritePicture(folder / "Clouds.png", motte::mapart::DrawClouds());
  Write(folder / "Clouds.png.import",
        ImportSettings("the clouds repeat from side to side.", {{"filter", "Bilinear"}, {"wrap", "Repeat"}}));
  WritePicture(folder / "ResourceLand.png", motte::mapart::DrawResourceLand());
}

/// The sniper's scope and the face of its targets.
void WriteSniper(const fs::path& folder) {
  WritePicture(folder / "UI" / "Scope.png", motte::mapart::DrawScope());
  WritePicture(folder / "TargetFace.png", motte::mapart::DrawTargetFace());
}

void WriteTiles(const fs::path& gridFile, const fs::path& folder) {
  const TileGrid grid = TileGrid::Parse(Read(gridFile));
  Write(folder / "client_slg1.txt", Compress(grid.Encode()));
  Write(folder / "tiles.json", grid.Tiles().dump(2) + "\n");
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 3) throw std::runtime_error("usage: sample_map_art GRID GAME");
  const fs::path resources = fs::path(arguments[2]) / "ResourcesData";
  WriteAtlas(resources / "WorldMap_A");
  WriteMarks(resources / "WorldMap_A");
  WriteCity(resources / "City_A");
  WriteSniper(resources / "Scenes" / "Sniper");
  WriteTiles(arguments[1], resources / "Scenes" / "WorldMap" / "config");
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
