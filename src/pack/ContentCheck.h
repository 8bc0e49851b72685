#pragma once

#include <map>
#include <set>

#include "pack/GameSources.h"

namespace motte {

/// For the path of each bundled file that refers to others, the paths of those that are bundled.
using FileReferences = std::map<std::string, std::set<std::string>>;

/// Decodes every asset and scene as the running game would, and notes what refers to what. Throws an `Error` that names
/// the file for a bad one and for a missing reference. Main thread only.
FileReferences CheckContent(const std::string& gameFolder, const GameSources& sources, const PackWork& work);

}  // namespace motte
