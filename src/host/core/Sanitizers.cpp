// What the thread sanitizer leaves unreported: races inside libraries that are not built with it, whose threads meet
// through locks that it cannot see into. Every program of a thread-sanitizer build links this list.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  // The HTTP library of the stand-in servers guards its function statics out of sight; OpenAL, opening a device, even
  // one that mixes in memory, tries the sound server's client library.
  return "race:libcpp-httplib.so\nrace:libpulsecommon\nrace:libpulse.so\n";
}
#endif
