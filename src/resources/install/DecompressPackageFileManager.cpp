#include "resources/install/DecompressPackageFileManager.h"

#include <nlohmann/json.hpp>

#include "host/assets/BuiltinResources.h"
#include "host/core/Error.h"
#include "lib/logging/LogManager.h"

namespace motte {

void DecompressPackageFileManager::InitFileInfo() {
  if (!_data.empty()) return;
  const std::string text = BuiltinResources::LoadText("PackageFileInfo").value_or("");
  if (text.empty()) return LogManager::instance().LogNormal("PackageFileInfo 不存在 走散包的流程 ");

  try {
    const auto table = nlohmann::json::parse(text);
    for (const auto& [name, row] : table.at("packgeInfo").items()) {
      _bigFileData[name] = {row.value("fileName", ""), row.value("length", int64_t{0}), row.value("md5", ""),
                            row.value("index", 0)};
    }
    for (const auto& [path, row] : table.at("fileInfo").items()) {
      _data[path] = {path, row.value("startIndex", int64_t{0}), row.value("length", int64_t{0}), row.value("md5", ""),
                     row.value("parentName", "")};
    }
  } catch (const nlohmann::json::exception& failure) {
    _data.clear();
    _bigFileData.clear();
    throw Error(std::string("The package's \"PackageFileInfo\" is damaged: ") + failure.what());
  }
}

}  // namespace motte
