/*
 * Compares a crowd of skinned soldiers, stepped and drawn by the engine, with the same crowd in
 * bare GL, and counts what one of the engine's frames sends. SoldierField builds the scene once
 * and warms it up, and the timings and counts then step that field through Frame. The bare side
 * takes its view from the field's camera, so the field is built first on either side.
 */
#include <GLES3/gl3.h>

#include "BareSoldiers.h"
#include "Figure.h"
#include "Ratio.h"
#include "host/anim/SkinningBake.h"
#include "host/assets/AssetKind.h"
#include "host/assets/TextAsset.h"
#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/render/FramePainter.h"
#include "host/render/Screen.h"
#include "host/render/gl/Gpu.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "siege/skinning/BakedFigure.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"

namespace motte::bench {
namespace {

/// Steps the players where the game does, in the frame hooks before drawing.
class SkinningPass : public Component {
  void OnFrame() override { GPUSkinningPlayerMono::StaticUpdate(); }
};

/// 2,000 GPU-skinned soldiers of Motte's, each a `GPUSkinningPlayerMono`, seen by the main camera and drawn by the
/// painter.
class SoldierField {
 public:
  SoldierField() {
    _camera = FieldCamera();
    // A single pass serves the whole field, since StaticUpdate is static and belongs to no one
    // soldier.
    SceneObject::Create("Skinning")->AddComponent<SkinningPass>();

    const BakedFigure& figure = Figure();
    // Shared by all soldiers, as is the mesh from the bake. The figure of one draw call rests on
    // this: a material for each soldier would keep them from sharing a call.
    _material = Material::Create("GPUSkinning/Unlit");
    for (int i = 0; i < kSoldiers; ++i) {
      const Handle<SceneObject> soldier = SceneObject::Create("Soldier");
      soldier->transform().SetPosition(PlaceOf(i));
      const Handle<GPUSkinningPlayerMono> mono = soldier->AddComponent<GPUSkinningPlayerMono>();
      mono->defaultPlayingClipIndex = -1;
      // Init hands over the clips and the mesh, so it comes before the player is used. The start
      // time is set after Play, so that it applies to the clip just chosen.
      mono->Init(figure.anim, figure.bake->mesh, _material, figure.textureRawData);
      mono->Player()->Play(ClipOf(i));
      mono->Player()->SetNormalizedTime(StartOf(i));
    }
    // What is sent only at the start goes out here, before anything is timed or counted.
    Frame();
    Frame();
  }

  void Frame() {
    FrameLoop::Step(kStep);
    // Waits for the GPU, so that an iteration includes the drawing and not just the handing over
    // of commands.
    Gpu::Finish();
  }
  const Camera& camera() const { return *_camera; }

 private:
  Handle<Camera> _camera;
  Ref<Material> _material;
};

// Built on first use and never deleted, so the repeated runs of a benchmark share one field and
// the camera outlives the bare side.
SoldierField& TheField() {
  static auto* const field = new SoldierField();
  return *field;
}

const Ratio kSoldiers2000(
    "players, culling and painting of 2,000 GPU-skinned soldiers / the same model drawn 2,000 times in one instanced "
    "call in bare GL",
    1.5,
    [](benchmark::State& state) {
      SoldierField& field = TheField();
      for ([[maybe_unused]] auto each : state) field.Frame();
    },
    [](benchmark::State& state) {
      static auto* const bare = new BareSoldiers(TheField().camera());
      for ([[maybe_unused]] auto each : state) bare->Frame();
    });

/// What one frame of the field sends, by a count of `Drawing::Counts`.
double CountInFrame(int64_t Drawing::Counts::* count) {
  // Fetched before the first count is read: the call may build the field, and those uploads would
  // otherwise be included.
  SoldierField& field = TheField();
  const int64_t before = Drawing::counts().*count;
  field.Frame();
  return static_cast<double>(Drawing::counts().*count - before);
}

// The target is 0 because playing should change only each soldier's state, not the mesh they
// share.
const Ratio kSoldierMeshUploads("meshes sent in a frame in which 2,000 GPU-skinned soldiers only play", 0,
                                [] { return CountInFrame(&Drawing::Counts::meshUploads); });
const Ratio kSoldierTextureUploads("textures sent in a frame in which 2,000 GPU-skinned soldiers only play", 0,
                                   [] { return CountInFrame(&Drawing::Counts::textureUploads); });
const Ratio kSoldierDrawCalls("draw calls of a frame of 2,000 GPU-skinned soldiers of one material", 1,
                              [] { return CountInFrame(&Drawing::Counts::drawCalls); });

}  // namespace
}  // namespace motte::bench
