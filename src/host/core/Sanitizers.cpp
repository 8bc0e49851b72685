// What the sanitizers leave unreported in libraries that are not built with them. Every program of a sanitizer build
// links these lists.

// Races whose threads meet through locks that the thread sanitizer cannot see into.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  // The HTTP library of the stand-in servers guards its function statics out of sight; OpenAL, opening a device, even
  // one that mixes in memory, tries the sound server's client library.
  return "race:libcpp-httplib.so\nrace:libpulsecommon\nrace:libpulse.so\n";
}
#endif

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  // A window's first opening starts the desktop's message bus client, whose library is never shut down.
  return "leak:libdbus-1.so\n";
}
#endif
