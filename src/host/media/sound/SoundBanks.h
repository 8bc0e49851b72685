#pragma once

#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "host/media/sound/SoundBank.h"

namespace motte::inline host {

enum class BankResult { Success, FileNotFound, InvalidFile };

/// The sound banks that are loaded. A file that is loaded again replaces what it held before, so a hot update takes
/// effect; of two banks with the same name for something, the later one counts. Main thread only.
class SoundBanks {
 public:
  using Completion = std::function<void(BankResult result)>;

  static SoundBanks& instance() { return Singleton<SoundBanks>(); }
  static std::string_view NameOf(BankResult result);

  SoundBanks();

  /// `path` is on the disk. A failure is logged, and changes nothing.
  BankResult Load(const std::string& path) { return Add(path, Read(path)); }
  /// Reads on another thread. `done` is called on the main thread, in a later frame.
  void LoadInBackground(std::string path, Completion done);
  /// Forgets every bank that has been loaded, as at the start of the process.
  void Clear() { _banks.clear(); }

  /// Null when no bank has it. Valid until the next load ends.
  const SoundEvent* FindEvent(std::string_view name) const { return Find(&SoundBank::events, name); }
  /// The same for a game parameter's initial value.
  const float* FindParameter(std::string_view name) const { return Find(&SoundBank::parameters, name); }

 private:
  struct Reading {
    BankResult result;
    SoundBank bank;
  };
  struct Request {
    std::string path;
    Completion done;
  };

  static Reading Read(const std::string& path);
  BankResult Add(const std::string& path, Reading reading);
  void Serve(const std::stop_token& stop);

  template <class T>
  const T* Find(TextMap<T> SoundBank::* table, std::string_view name) const {
    const T* latest = nullptr;
    for (const auto& [path, bank] : _banks) {
      if (const auto found = (bank.*table).find(name); found != (bank.*table).end()) latest = &found->second;
    }
    return latest;
  }

  OrderedMap<std::string, SoundBank> _banks;
  SyncQueue<Request> _requests;
  int _pendingCount = 0;
  Thread _reader;
};

}  // namespace motte::inline host
