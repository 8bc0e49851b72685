#pragma once

#include <atomic>

#include "resources/install/DecompressPackageFileManager.h"

namespace motte {

/// How far one part of the first-run archive has come. Its worker writes it; any thread may read `progress`.
class LzmaProgress {
 public:
  static constexpr int kDecoding = 0, kSplitting = 1;

  int state() const { return _step.load().state; }
  /// Begins that step.
  void SetState(int state) { _step = {state, 0}; }
  /// `inSize` is how much of `totalInSzie` is done.
  void SetProgress(int64_t inSize, int64_t /*outSize*/ = 0) {
    _step = {state(), totalInSzie > 0 ? static_cast<float>(inSize) / static_cast<float>(totalInSzie) : 0};
  }
  void DoFinish() {}

  /// From 0 to 0.7 while the part is decoded, and on to 1 while it is split.
  float progress() const {
    constexpr float kDecodingShare = 0.7F, kSplittingShare = 0.3F;
    const Step step = _step;
    return step.state == kDecoding ? kDecodingShare * step.progress : kDecodingShare + kSplittingShare * step.progress;
  }

  /// The compressed part's bytes while decoding; its bundles while splitting.
  int64_t totalInSzie = 0;
  DecompressPackageBigInfo info;

 private:
  struct alignas(8) Step {
    int state;
    float progress;
  };

  /// One value, so that a reader never pairs one step with the other's fraction.
  std::atomic<Step> _step = Step{kDecoding, 0};
};

}  // namespace motte
