#pragma once

namespace motte::inline host {

/// An OpenGL ES 3 context that needs no display. It is current while it lives.
class HeadlessContext {
 public:
  /// Throws `Error` when the system has none to give.
  HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;
  ~HeadlessContext();

 private:
  void* _display;
  void* _context = nullptr;
};

}  // namespace motte::inline host
