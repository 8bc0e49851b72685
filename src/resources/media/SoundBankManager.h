#pragma once

#include <optional>

#include "host/core/Handle.h"

namespace motte::inline host {
class SceneObject;
enum class BankResult;
}  // namespace motte::inline host

namespace motte {

/// The scripts' way to sound. Everything happens on one sound object, and nothing without it. Main thread only.
class SoundBankManager : public Object {
 public:
  /// Absent and empty mean the same.
  using Name = std::optional<std::string>;

  static SoundBankManager& instance() { return Singleton<SoundBankManager>(); }

  /// Its `SoundSetup` tells where the banks are.
  void setSoundObject(Handle<SceneObject> obj) { _soundObject = obj; }
  Handle<SceneObject> soundObject() const { return _soundObject; }

  // Both do nothing unless the bank is a listed loose file that has been copied or downloaded.
  void LoadBank(const Name& name) const;
  void loadBankAsync(const Name& name) const;
  static void LoadBankCallBack(BankResult result);

  /// The playing id; 0 when nothing was started.
  uint32_t playVoice(const Name& voiceEvent) const;
  void stopVoice(uint32_t playingID) const;
  /// The game parameter of that name reaches the value in one second.
  void SetRTPCValue(const Name& voiceEvent, float value) const;

 private:
  /// Where the bank is on the disk.
  std::optional<std::string> FindBank(const Name& name) const;
  bool CanUse(const Name& name) const { return _soundObject && name && !name->empty(); }

  Handle<SceneObject> _soundObject;
};

}  // namespace motte
