/*
 * Stretches one texture over another with a quad given in clip space, draws overlay meshes given
 * in screen points, and passes other requests on to the frame painter and the device. Both kinds
 * of drawing open the device and set the target before they draw.
 */
#include "host/render/Drawing.h"

#include "host/render/FramePainter.h"
#include "host/render/Screen.h"

namespace motte::inline host {
namespace {

/// What `CopyImage` draws with.
struct ImageCopier {
  ImageCopier() { wholeTarget.SetQuad({-1, -1, 2, 2}); }

  Mesh wholeTarget;
  Material plain{Shader::Get("Unlit/Texture")};
  ShaderValues source;
};

constexpr Matrix4 kIdentity;

}  // namespace

void Drawing::CopyImage(Texture& source, RenderTexture& destination, const Material* material, int pass) {
  FramePainter::instance().CatchUpOn(source);
  Gpu::Open();
  if (&source == &destination) {
    // A texture cannot be read while it is drawn into.
    const auto copy = RenderTexture::GetTemporary(source.width(), source.height());
    CopyImage(source, *copy);
    // The source now differs from the destination, so the recursion ends here.
    CopyImage(*copy, destination, material, pass);
    return RenderTexture::ReleaseTemporary(copy);
  }
  auto& copier = Singleton<ImageCopier>();
  copier.source.SetTexture(ShaderProperty::MainTexture(), &source);
  Gpu::SetTarget(&destination, PixelArea::Of(destination), false);
  Gpu::Draw(copier.wholeTarget, 0, material ? *material : copier.plain, &copier.source, {kIdentity, kIdentity, false},
            material ? pass : -1);
  // The copier outlives this call, so the source is taken out of it again.
  copier.source.Clear();
}

Signal<>& Drawing::overlay() { return FramePainter::instance().overlay; }

void Drawing::DrawOverlay(Mesh& mesh, const Material& material) {
  Gpu::Open();
  // Maps pixels to clip space: on a width of 800, x = 400 becomes 400 * 2 / 800 - 1 = 0, the
  // centre.
  const Vector3 scale{2.0F / static_cast<float>(Screen::width()), 2.0F / static_cast<float>(Screen::height()), 1};
  FramePainter::instance().TargetScreen(false);
  Gpu::Draw(mesh, 0, material, nullptr, {kIdentity, Matrix4::Compose({-1, -1, 0}, {}, scale), false});
}

void Drawing::DrawFrameNow() {
  FramePainter::instance().DrawFrameNow();
  Gpu::Finish();
}

void Drawing::CatchUp() { FramePainter::instance().CatchUp(); }

const Drawing::Counts& Drawing::counts() { return Gpu::counts; }

}  // namespace motte::inline host
