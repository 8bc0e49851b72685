#include "host/render/Display.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "host/files/Files.h"
#include "host/render/FramePainter.h"
#include "host/render/window/DesktopWindow.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {
namespace {

/// Blocks up to this size come from the heap, and up to this much freed memory stays there for the next frame.
constexpr int kLargestHeapBlock = 16 << 20, kKeptFreeMemory = 64 << 20;

std::string TextOfDevice(GLenum fact) {
  const GLubyte* text = Gpu::isOpen() ? glGetString(fact) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "None";
}

}  // namespace

void Display::Open(const Options& options) {
  Screen::SetDisplaySize(options.width, options.height);
  if (options.headless) return;
  if (Gpu::isOpen()) throw Error("The window must be opened once, before anything is drawn");

  // The driver takes megabytes for each frame and frees them once it is shown. Left to itself, the allocator would
  // hand them back to the system every frame, and the next frame would fault them in afresh.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
  auto& window = Singleton<std::optional<DesktopWindow>>();
  window.emplace(options.title);
  Gpu::Adopt();
  FramePainter::instance().present = [&window](RenderTexture* screen) { window->Present(screen); };
  FramePainter::instance().showsScreenAsIs = [&window] { return window->ShowsScreenAsIs(); };
  FrameLoop::Add(FrameLoop::Stage::Events, [&window] {
    if (window) window->TakeEvents();
  });
  // A frame that is not shown yet is shown once the next one's scripts have run, right before the next drawing; the
  // driver draws it meanwhile.
  FramePainter::instance().beforeDrawing = [&window] {
    if (window) window->ShowFrame();
  };
  FrameLoop::Add(FrameLoop::Stage::Shutdown, [&window] {
    FramePainter::instance().present = nullptr;
    FramePainter::instance().showsScreenAsIs = nullptr;
    FramePainter::instance().beforeDrawing = nullptr;
    Gpu::Close();
    window.reset();
  });
}

void Display::SaveFrame(const std::string& path) { Files::Write(path, Screen::ReadPixels().EncodePng()); }

std::string Display::deviceName() { return TextOfDevice(GL_RENDERER); }

std::string Display::deviceVersion() { return TextOfDevice(GL_VERSION); }

}  // namespace motte::inline host
