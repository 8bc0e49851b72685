/*
 * Turns a built-in text into a set of trimmed path fragments and tells whether a path contains one
 * of them.
 */
#include "resources/install/UnCompressFile.h"

#include <algorithm>

#include "host/assets/BuiltinResources.h"
#include "host/core/Text.h"

namespace motte {

void UnCompressFile::InitData() {
  const std::string text = BuiltinResources::LoadText(UN_COMPRESS_FILE_NAME).value_or("");
  _decompressList.clear();
  if (!text.empty()) _decompressList = Text::Split(Text::Replace(Text::Trim(text), "\r\n", ""), ";");

  _decompressResVOs.clear();
  for (const std::string& piece : _decompressList) _decompressResVOs.emplace(Text::Trim(piece));
  // An empty fragment, as from "a;;b", occurs in every path and would make all of them match.
  _decompressResVOs.erase("");
}

bool UnCompressFile::IsNoCompressFile(std::string_view path) const {
  return std::ranges::any_of(_decompressResVOs, [&](const std::string& part) { return Text::Contains(path, part); });
}

}  // namespace motte
