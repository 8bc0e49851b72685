#pragma once

#include "host/core/Object.h"
#include "resources/versions/ResText.h"

namespace motte {

/// Keeps the installed version list, in memory and as "Version.txt". The write worker calls it from its own thread.
class ResUpdate : public Object {
 public:
  static ResUpdate& instance() { return Singleton<ResUpdate>(); }

  /// Starts over with an empty list.
  void Init() { _resText.SetData({}); }
  /// Takes the list from a "Version.txt". Throws `Error` for an unusable one.
  void InitPersistentVersionData(std::string_view text) { _resText.SetData(text); }
  void AddResVO(const ResVO& record) { _resText.AddResVO(record); }
  void AddNotABResVO(const ResVO& record) { _resText.AddNotABResVO(record); }

  /// Writes the list now, or has the write worker do it, which only the main thread may ask. False when the write
  /// fails.
  bool SaveVersionFile(bool isRightNow);
  /// Writes that text as "Version.txt". False when it fails.
  bool WriteVersionText(std::string_view text);
  /// Makes the installed list the version model's current one.
  void UpdateCurVersioConfig();

 private:
  ResText _resText;
  /// Held from rendering the list to having written it, so that an older text never replaces a newer one.
  std::recursive_mutex _saveLock;
};

}  // namespace motte
