/*
 * Loads sound banks from disk and posts events, stops and parameter changes for one shared sound
 * object. Bank names go through `FindBank`, which turns them into a disk path or nothing; event
 * and parameter names need only pass `CanUse`.
 */
#include "resources/media/SoundBankManager.h"

#include <fmt/format.h>

#include "host/core/Text.h"
#include "host/files/Path.h"
#include "host/media/sound/SoundBanks.h"
#include "host/media/sound/SoundSetup.h"
#include "host/media/sound/Sounds.h"
#include "host/scene/SceneObject.h"
#include "lib/logging/LogManager.h"
#include "platform/PlatformManager.h"
#include "resources/loading/AssetManager.h"

namespace motte {
namespace {

constexpr float kGlideSeconds = 1;

/// Empty for a platform without a folder of its own.
std::string_view PlatformFolder() {
  const int loginType = PlatformManager::instance().loginType();
  return loginType == 0 ? "/Android/" : loginType == 1 ? "/iOS/" : "";
}

}  // namespace

void SoundBankManager::LoadBank(const Name& name) const {
  if (const auto path = FindBank(name)) SoundBanks::instance().Load(*path);
}

void SoundBankManager::loadBankAsync(const Name& name) const {
  // The callback just logs the result. When no path is found, nothing is queued and it is not
  // called.
  if (const auto path = FindBank(name)) SoundBanks::instance().LoadInBackground(*path, LoadBankCallBack);
}

void SoundBankManager::LoadBankCallBack(BankResult result) {
  LogManager::instance().LogNormal(fmt::format("加载Bank回调：{}", SoundBanks::NameOf(result)));
}

uint32_t SoundBankManager::playVoice(const Name& voiceEvent) const {
  return CanUse(voiceEvent) ? Sounds::instance().Post(*voiceEvent, *_soundObject) : 0;
}

void SoundBankManager::stopVoice(uint32_t playingID) const {
  // 0 is what `playVoice` returns when nothing started, so its result can be passed on unchecked.
  if (playingID != 0) Sounds::instance().Stop(playingID);
}

void SoundBankManager::SetRTPCValue(const Name& voiceEvent, float value) const {
  if (CanUse(voiceEvent)) Sounds::instance().SetParameter(*voiceEvent, value, *_soundObject, kGlideSeconds);
}

std::optional<std::string> SoundBankManager::FindBank(const Name& name) const {
  const Handle<SoundSetup> setup = CanUse(name) ? _soundObject->GetComponent<SoundSetup>() : nullptr;
  if (!setup) return std::nullopt;
  const std::string_view folder = PlatformFolder();
  // With the base path "Audio", login type 0 and the name "Main", this gives "Audio/Android/Main"
  // plus the bank extension. Without a platform folder a single "/" joins the two.
  const std::string path = Text::Replace(
      fmt::format("{}{}{}{}", setup->basePath, folder.empty() ? "/" : folder, *name, SoundBank::kExtension), "\\", "/");
  // The check runs on the joined path, since both the base path and the name can hold folder
  // parts. The asset list is consulted only for platforms that have a folder.
  if (!Path::StaysInside(path) || (!folder.empty() && !AssetManager::HasAssetsInNotAB(path))) return std::nullopt;
  return AssetManager::LooseFilePath(path);
}

}  // namespace motte
