/*
 * Sets up EGL without a display or a surface, and undoes it step by step in the destructor, which
 * does not run when the constructor throws.
 */
#include "host/render/gl/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "host/render/gl/Gpu.h"

namespace motte::inline host {

HeadlessContext::HeadlessContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  if (_display == EGL_NO_DISPLAY || eglInitialize(_display, nullptr, nullptr) == EGL_FALSE) {
    throw Gpu::Unusable("EGL has no driver that works without a display");
  }
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // `eglCreateContext` makes a context for the API bound here.
  eglBindAPI(EGL_OPENGL_ES_API);
  _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  if (_context == EGL_NO_CONTEXT || eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_FALSE) {
    // Read first, because `eglTerminate` sets an error code of its own.
    const EGLint code = eglGetError();
    eglTerminate(_display);
    throw Gpu::Unusable(fmt::format("EGL error {:#x}", code));
  }
}

HeadlessContext::~HeadlessContext() {
  // A context that is still current would not be destroyed until it is released.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
  eglTerminate(_display);
  eglReleaseThread();
}

}  // namespace motte::inline host
