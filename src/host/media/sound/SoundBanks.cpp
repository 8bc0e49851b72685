/*
 * Loads sound banks, either at once or through a reader thread that starts with the first request.
 * That thread only reads and decodes; it posts each result to the main thread, which adds the bank
 * and calls `done`, so the list of banks needs no lock.
 */
#include "host/media/sound/SoundBanks.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/Files.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {

std::string_view SoundBanks::NameOf(BankResult result) {
  // The result is the index, so the names must keep the order of BankResult.
  constexpr std::string_view kNames[] = {"Success", "FileNotFound", "InvalidFile"};
  return kNames[static_cast<size_t>(result)];
}

SoundBanks::SoundBanks() {
  FrameLoop::Add(FrameLoop::Stage::Begin, [this] {
    if (_pendingCount > 0) MainThread::NoteWaiting();
  });
}

void SoundBanks::LoadInBackground(std::string path, Completion done) {
  // Both this and the count down in Serve's posted function run on the main thread, so a plain int
  // will do.
  ++_pendingCount;
  _requests.Push({std::move(path), std::move(done)});
  if (!_reader.isRunning()) _reader.Start("sound banks", [this](const std::stop_token& stop) { Serve(stop); });
}

void SoundBanks::Serve(const std::stop_token& stop) {
  while (std::optional<Request> next = _requests.WaitPop(stop)) {
    Reading read = Read(next->path);
    MainThread::Post([this, request = std::move(*next), reading = std::move(read)]() mutable {
      --_pendingCount;
      request.done(Add(request.path, std::move(reading)));
    });
  }
}

SoundBanks::Reading SoundBanks::Read(const std::string& path) {
  try {
    return {BankResult::Success, SoundBank::Decode(Files::Read(path))};
  } catch (const Error& failure) {
    Log::Error(fmt::format("Cannot load the sound bank {}: {}", path, failure.message()));
    // The disk is asked only after a failure, to tell a missing file from a bad one.
    return {Files::IsFile(path) ? BankResult::InvalidFile : BankResult::FileNotFound};
  }
}

BankResult SoundBanks::Add(const std::string& path, Reading reading) {
  if (reading.result == BankResult::Success) {
    // Removing it first moves a reloaded bank to the end, where Find lets it win over the others.
    _banks.Remove(path);
    _banks.Add(path, std::move(reading.bank));
  }
  return reading.result;
}

}  // namespace motte::inline host
