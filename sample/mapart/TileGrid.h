#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace motte::mapart {

/// The world map's terrain as a person writes it:
///
///     # A comment.
///     G grass          a legend line: a letter and the name of its tile's frame
///     W water
///
///     GGWW             then, after an empty line, the rows from the top, one letter a cell, all of one length
///     GWWG
///
/// Cells of one row stand two columns apart, and odd rows are shifted by one: the letter at place i of row y is the
/// cell (2i + y mod 2, y).
struct TileGrid {
  /// Throws std::invalid_argument, naming the line, for a grid that breaks these rules or uses a letter that the
  /// legend lacks.
  static TileGrid Parse(std::string_view text);

  /// The tile configuration, before it is compressed: the width (letters a row) and the height (rows), each two bytes
  /// with the low one first, and then a byte for each cell, row after row: its tile's index in `Tiles()`.
  std::string Encode() const;
  /// {"tiles": [the frame names, by index]}.
  nlohmann::ordered_json Tiles() const;

  std::vector<std::pair<char, std::string>> legend;
  std::vector<std::string> rows;
};

}  // namespace motte::mapart
