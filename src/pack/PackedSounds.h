#pragma once

#include "pack/GameSources.h"

namespace motte {

/// Makes a sound bank of each ".bank" file in the game's Sounds folder, and adds it to the loose files. Throws an
/// `Error` that names the file for a bad one.
void AddSoundBanks(const std::string& gameFolder, GameSources& sources, const PackWork& work);

}  // namespace motte
