/*
 * Reads a terrain grid from text, checks it, and turns it into bytes and a list of tile names.
 * Parse goes through the lines once, legend and then rows, and stops at the first mistake. Encode
 * and Tiles rely on its checks and share the legend's order: a tile's place there is both its byte
 * in the grid and its index in the list.
 */
#include "mapart/TileGrid.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace motte::mapart {
namespace {

// Encode writes each size in two bytes and each tile's index in one, which sets both limits.
constexpr size_t kMostCells = 0xFFFF;
constexpr size_t kMostTiles = 256;

[[noreturn]] void Refuse(int line, std::string_view reason) {
  throw std::invalid_argument(fmt::format("line {} of the grid: {}", line, reason));
}

}  // namespace

TileGrid TileGrid::Parse(std::string_view text) {
  TileGrid grid;
  std::istringstream lines{std::string(text)};
  std::string line;
  bool isLegend = true;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Tested first, so '#' can't be a legend letter.
    if (line.starts_with('#')) continue;
    if (line.empty()) {
      // Empty lines before the first legend entry change nothing; one after it ends the legend for
      // good, and those among the rows are skipped.
      isLegend = grid.legend.empty();
      continue;
    }
    if (isLegend) {
      if (line.size() < 3 || line[1] != ' ') Refuse(number, "a legend line is a letter, a space and a frame name");
      if (std::ranges::any_of(grid.legend, [&](const auto& entry) { return entry.first == line[0]; })) {
        Refuse(number, fmt::format("the letter '{}' is in the legend twice", line[0]));
      }
      if (grid.legend.size() == kMostTiles) Refuse(number, "a legend holds at most 256 tiles");
      grid.legend.emplace_back(line[0], line.substr(2));
      continue;
    }
    if (!grid.rows.empty() && line.size() != grid.rows.front().size()) Refuse(number, "the rows differ in length");
    if (line.size() > kMostCells) Refuse(number, "the row is too long");
    for (const char letter : line) {
      if (std::ranges::none_of(grid.legend, [&](const auto& entry) { return entry.first == letter; })) {
        Refuse(number, fmt::format("the legend has no letter '{}'", letter));
      }
    }
    grid.rows.push_back(line);
    if (grid.rows.size() > kMostCells) Refuse(number, "there are too many rows");
  }
  if (grid.rows.empty()) Refuse(0, "there are no rows");
  return grid;
}

std::string TileGrid::Encode() const {
  std::string bytes;
  for (const size_t size : {rows.front().size(), rows.size()}) {
    // A width of 300 gives the bytes 44 and then 1.
    bytes.push_back(static_cast<char>(size & 0xFF));
    bytes.push_back(static_cast<char>(size >> 8));
  }
  for (const std::string& row : rows) {
    for (const char letter : row) {
      // Parse lets in only letters of the legend, so the search finds one; a grid filled by hand
      // must keep to that too.
      const auto entry = std::ranges::find_if(legend, [&](const auto& each) { return each.first == letter; });
      bytes.push_back(static_cast<char>(entry - legend.begin()));
    }
  }
  return bytes;
}

nlohmann::ordered_json TileGrid::Tiles() const {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (const auto& [letter, name] : legend) names.push_back(name);
  return {{"tiles", names}};
}

}  // namespace motte::mapart
