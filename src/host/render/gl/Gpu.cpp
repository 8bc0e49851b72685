/*
 * Draws meshes and copies areas through one context, and keeps in a single `GpuState` what the
 * device is set to. `Open` or `Adopt` comes first; then `SetTarget` picks the target and viewport,
 * `Clear` readies its depth, and `Draw` picks programs and applies their pass state. `Clear` and
 * `Copy` forget the records that they make untrue, so that the state is set in full the next time.
 * The record of untouched depth lets `StateFor` drop depth tests that could not fail.
 */
#include "host/render/gl/Gpu.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "host/render/gl/HeadlessContext.h"
#include "host/render/gl/Program.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {
namespace {

struct GpuState {
  bool isOpen = false;
  /// Why it will not open.
  std::optional<Error> failure;
  std::optional<HeadlessContext> headless;

  PixelArea viewport;
  /// What the device is set to; nothing when that is not known.
  std::optional<PassState> pass;
  /// The target that is set (null for the window; nothing when that is not known), and the area of its depth that has
  /// been cleared and not written since, if any. A test against a depth that nobody has written passes everywhere, so
  /// it can be left out.
  std::optional<const RenderTexture*> target;
  std::optional<PixelArea> untouchedDepth;
};

GpuState& State() { return Singleton<GpuState>(); }

/// Ending a context unloads the driver, whose one-time allocations would then show as leaks with no names.
void KeepDriverLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        return 0;
      },
      &drivers);
  // `RTLD_NOLOAD` loads nothing new; with `RTLD_NODELETE` it marks a library that is already there
  // to stay. This runs after the walk, so the list of libraries is not touched during it.
  for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void Switch(GLenum feature, bool on) { (on ? glEnable : glDisable)(feature); }

void Apply(const PassState& pass) {
  // Stores the new state and compares the old one. An unknown state equals none, so everything
  // below is set after a clear.
  if (std::exchange(State().pass, pass) == pass) return;

  // In the order of `PassState::Blend`: the factors of the source and the target, for colour and then for alpha.
  constexpr GLenum kFactors[][4] = {{GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
                                    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                                    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                                    {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
                                    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE}};
  // Alpha has factors of its own: in the second row, a source alpha of 0.5 over an opaque target
  // gives 0.5 × 1 + 1 × 0.5 = 1, where the colour's factors would give 0.75. The last two rows
  // keep the target's alpha.
  const auto& factors = kFactors[static_cast<int>(pass.blend)];
  Switch(GL_BLEND, pass.blend != PassState::Blend::Off);
  glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
  Switch(GL_CULL_FACE, pass.cull != PassState::Cull::Off);
  glCullFace(pass.cull == PassState::Cull::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, pass.depth != PassState::Depth::Off);
  glDepthMask(pass.depth == PassState::Depth::Write);
}

bool Contains(const PixelArea& outer, const PixelArea& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

PassState StateFor(PassState pass, const Gpu::Placement& placement) {
  using Cull = PassState::Cull;
  using Depth = PassState::Depth;
  const std::optional<PixelArea>& untouched = State().untouchedDepth;
  // The whole viewport has to lie in the untouched area. A pass that writes is not relaxed,
  // because later draws test against what it leaves.
  const bool testsNothing = pass.depth == Depth::Test && untouched && Contains(*untouched, State().viewport);
  if (!placement.usesDepth || testsNothing) pass.depth = Depth::Off;
  // A mirroring model turns the winding of its triangles round, so the other side has to be
  // culled.
  if (pass.cull != Cull::Off && placement.model.mirrors()) {
    pass.cull = pass.cull == Cull::Back ? Cull::Front : Cull::Back;
  }
  return pass;
}

/// Whether a panel clips what is drawn with these values: a clipping range that is not all zeros.
bool IsClipped(const Material& material, const ShaderValues* block) {
  static const ShaderProperty kRanges[] = {ShaderProperty("_ClipRange0"), ShaderProperty("_ClipRange1")};
  return std::ranges::any_of(kRanges, [&](ShaderProperty range) {
    const ShaderValues::Content* content = block ? block->Find(range) : nullptr;
    // The block goes before the material and the material before the globals. The first that has
    // the value decides, even with zeros: a zero range in the block hides a nonzero one in the
    // material.
    if (!content) content = material.Find(range);
    if (!content) content = Shader::globals().Find(range);
    const auto* vector = content ? std::get_if<Vector4>(content) : nullptr;
    return vector && *vector != Vector4{};
  });
}

}  // namespace

void Gpu::Open() {
  GpuState& state = State();
  // A failure is kept, so later calls throw it again without another try. `Close` sets one as
  // well, so `Open` cannot succeed after it.
  if (state.failure) throw Error(*state.failure);
  if (state.isOpen) return GlName::DeleteDropped();
  try {
    state.headless.emplace();
  } catch (const Error& failure) {
    state.failure = failure;
    throw;
  }
  Adopt();
  FrameLoop::Add(FrameLoop::Stage::Shutdown, Close);
}

void Gpu::Adopt() {
  State().isOpen = true;
  KeepDriverLoaded();
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // Rows are tightly packed: an Alpha texture 3 wide has 3 bytes a row, which the default
  // alignment of 4 would read as 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // What shaders read from a mesh that lacks these.
  glVertexAttrib4f(Mesh::kColors, 1, 1, 1, 1);
  glVertexAttrib3f(Mesh::kNormals, 0, 0, -1);
  glVertexAttrib4f(Mesh::kTangents, 1, 0, 0, 1);
  // Wholly on bone 0.
  glVertexAttribI4i(Mesh::kBones, 0, 0, 0, 0);
  glVertexAttrib4f(Mesh::kBones + 1, 1, 0, 0, 0);
}

void Gpu::Close() {
  State().isOpen = false;
  State().failure = Error("The graphics device has been closed");
  State().headless.reset();
}

bool Gpu::isOpen() { return State().isOpen; }

Error Gpu::Unusable(std::string_view reason) {
  return Error(fmt::format("Nothing can be drawn, because OpenGL ES 3 is not available ({})", reason));
}

void Gpu::SetTarget(RenderTexture* target, PixelArea area, bool withDepth) {
  GpuState& state = State();
  // Another target has a depth of its own, of which nothing is known. After `Copy` the target is
  // unknown and differs from any, so this resets as well.
  if (state.target != target) state.untouchedDepth.reset();
  state.target = target;
  if (target) {
    target->BindAsTarget(withDepth);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  state.viewport = area;
  glViewport(area.x, area.y, area.width, area.height);
}

void Gpu::Clear(PixelArea area, std::optional<Color> color) {
  // The depth mask below changes behind `Apply`'s back, so the next pass must be set in full.
  State().pass.reset();
  State().untouchedDepth = area;
  // `glClear` obeys the depth mask, which the last pass may have turned off, and ignores the
  // viewport, hence the scissor.
  glDepthMask(GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

// `untouchedDepth` stays, as the depth is not written here.
void Gpu::ClearColor(PixelArea area, Color color) {
  State().pass.reset();
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::Draw(Mesh& mesh, int part, const Material& material, const ShaderValues* block, const Placement& placement,
               int pass) {
  if (!mesh.CanDraw(part)) return;
  const PixelArea area = State().viewport;
  const Vector4 viewport{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                         static_cast<float>(area.height)};
  // With -1 and three passes this is 0..2; with no passes `last` is -1 and the loop does not run.
  const int first = pass == -1 ? 0 : pass, last = pass == -1 ? material.passCount() - 1 : pass;
  const Ref<Shader>& shader = material.shader();
  const bool clipped = shader && shader->clipsByPanels() && IsClipped(material, block);
  const bool instanced = placement.instances && placement.instanceCount > 1;
  // The counter is wider than int, so that stepping past `last` cannot overflow.
  for (int64_t each = first; each <= last; ++each) {
    Program* program = shader ? shader->ProgramFor(static_cast<int>(each), material.defines(), clipped,
                                                   placement.lightmap != nullptr, instanced)
                              : nullptr;
    // An instanced draw that cannot be made draws nothing rather than one magenta instance.
    if (!program && instanced) return;
    if (!program) program = Shader::Get("Placeholder")->ProgramFor(0, "");
    if (!program) return;
    program->Use({placement.model, placement.viewProjection, viewport, material, block, placement.lightmap,
                  placement.lightmapScaleOffset, instanced ? placement.instances : nullptr});
    const PassState state = StateFor(program->state(), placement);
    Apply(state);
    // Comes after `StateFor`, and within the loop, so that the next pass already tests against the
    // depth that this one writes.
    if (state.depth == PassState::Depth::Write) State().untouchedDepth.reset();
    mesh.Draw(part, instanced ? placement.instanceCount : 1);
  }
}

void Gpu::Copy(RenderTexture* from, PixelArea fromArea, RenderTexture* to, PixelArea toArea) {
  // It binds targets of its own.
  State().target.reset();
  State().untouchedDepth.reset();
  if (from) from->BindAsTarget(false);
  const GLuint source = from ? from->_framebuffer.id() : 0;
  if (to) {
    to->BindAsTarget(false);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Not from window to window, where the clear would erase the source.
    if (from) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  }
  // Binding `GL_FRAMEBUFFER` sets the read side too, so the source is bound last.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  ++counts.copies;
  glBlitFramebuffer(fromArea.x, fromArea.y, fromArea.x + fromArea.width, fromArea.y + fromArea.height, toArea.x,
                    toArea.y, toArea.x + toArea.width, toArea.y + toArea.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Gpu::CopyDepth(PixelArea area, DepthTexture& to) {
  // The window and an unknown target both come out null, so after `Copy` a `SetTarget` has to come
  // first.
  const RenderTexture* from = State().target.value_or(nullptr);
  if (!from) throw Error("Only the depth of a texture can be copied");
  if (!to._gl) to.Allocate();
  if (!to._framebuffer) {
    to._framebuffer = GlName::Create(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, to._framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, to._gl.id(), 0);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from->_framebuffer.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to._framebuffer.id());
  // OpenGL ES blits depth with `GL_NEAREST` only.
  glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, to.width(), to.height(),
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  ++counts.copies;
  // Puts both sides back, so that `State().target` stays true for the draws that follow.
  glBindFramebuffer(GL_FRAMEBUFFER, from->_framebuffer.id());
}

void Gpu::Finish() { glFinish(); }

}  // namespace motte::inline host
