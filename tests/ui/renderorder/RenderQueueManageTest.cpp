/*
 * Draws meshes and skeletons that are no widgets among the widgets of a panel and checks the
 * render queues they get. An effect's depth is sorted in with the widgets' depths, and the
 * resulting queue goes to a copy of its material, so the shared material stays at 3000. Frames
 * have to run between a change and its check, because the queues are handed out while the panels
 * update. The same frames also bring clipping, reserved queues for the next panel and the release
 * of copies.
 */
#include "host/render/MeshRenderer.h"
#include "support/Pixels.h"
#include "support/UIScene.h"
#include "ui/renderorder/SkeletonRenderQueueMgr.h"
#include "ui/renderorder/SkeletonRenderer.h"
#include "ui/renderorder/SkinnedSpriteMesh.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::test {
namespace {

class RenderQueueManageTest : public Test, public UIScene {
 protected:
  RenderQueueManageTest() { shared->SetMainTexture(SolidTexture(kBlue)); }

  /// A blue square that is no widget.
  Handle<MeshRenderer> AddMesh(float side, Handle<Component> parent = {}) {
    // The mesh goes to a MeshHolder on the same object as the renderer, with the quad centred on
    // the object's origin.
    const auto holder = Add<MeshHolder>({}, parent);
    holder->mesh()->SetQuad({-side / 2, -side / 2, side, side});
    const auto renderer = holder->sceneObject().AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    return renderer;
  }
  Handle<RenderQueueManage> AddEffect(int depth, float side = 10, Handle<Component> parent = {}) {
    const auto effect = AddMesh(side, parent)->sceneObject().AddComponent<RenderQueueManage>();
    effect->SetDepth(depth);
    return effect;
  }
  static int QueueOf(const Component& effect) {
    // This reads the material now on the renderer, which is the effect's own copy once frames have
    // run.
    return effect.GetComponent<Renderer>()->sharedMaterial()->renderQueue();
  }

  Ref<Material> shared = Material::Create("Unlit/Transparent");
};

TEST_F(RenderQueueManageTest, AMeshIsDrawnBetweenTwoWidgets) {
  AddBox(kRed, {0, 0, 120, 120}, 0);
  AddBox(kGreen, {0, 0, 40, 40}, 10);
  AddBox(kWhite, {0, 0, 10, 10}, 20);
  const auto effect = AddEffect(5, 80);
  const Image image = DrawFrame();
  // Around the centre at 100, red reaches from 40 to 160, blue from 60 to 140 and green from 80 to
  // 120. The three points thus lie where red is alone, where blue covers red and where green
  // covers blue.
  EXPECT_THAT(image.at(50, 100), IsColor(kRed));
  EXPECT_THAT(image.at(70, 100), IsColor(kBlue));
  EXPECT_THAT(image.at(90, 100), IsColor(kGreen));
  // The effect at depth 5 parts the boxes into the one at 0 and the two above it. Without the
  // effect they fit into one draw call again, as the count after its destruction shows.
  EXPECT_EQ(panel->drawCallCount(), 2);
  EXPECT_EQ(effect->drawCallID, 1);
  EXPECT_EQ(shared->renderQueue(), 3000);

  // A handle does not keep the copy alive, so it can tell that the copy went with its effect.
  const Handle<Material> copy = effect->GetComponent<Renderer>()->sharedMaterial();
  effect->sceneObject().Destroy();
  RunFrames(2);
  EXPECT_EQ(panel->drawCallCount(), 1);
  EXPECT_FALSE(copy);
}

TEST_F(RenderQueueManageTest, QueuesRiseWithDepthAndPanelsReserveThem) {
  AddBox(kRed, {0, 0, 10, 10}, -5)->SetAlpha(0);
  AddBox(kRed, {0, 0, 10, 10}, 0);
  AddBox(kRed, {0, 0, 10, 10}, 10);
  const std::array effects{AddEffect(99), AddEffect(7), AddEffect(5), AddEffect(5), AddEffect(-1)};
  const auto next = Add<UIPanel>();
  RunFrames();
  std::vector<int> queues;
  for (const auto& effect : effects) queues.push_back(QueueOf(*effect));
  // The box at -5 is transparent and takes no queue. In order of depth: -1 gets 3000, the box at 0
  // has 3001, 5 gets 3002 for both effects, 7 gets 3003, the box at 10 has 3004 and 99 gets 3005.
  EXPECT_THAT(queues, ElementsAre(3005, 3003, 3002, 3002, 3000));
  // The next panel starts seven queues after this one, clear of the six in use.
  EXPECT_EQ(next->startingRenderQueue, 3007);

  panel->startingRenderQueue = 3500;
  // With StartAt the panel still reserves its seven queues, whereas Explicit reserves one, however
  // much the panel contains.
  for (const auto& [mode, after] :
       {std::pair(UIPanel::RenderQueue::StartAt, 3507), {UIPanel::RenderQueue::Explicit, 3501}}) {
    panel->renderQueue = mode;
    RunFrames();
    EXPECT_EQ(next->startingRenderQueue, after);
  }
}

TEST_F(RenderQueueManageTest, TheTwoInnermostPanelsClip) {
  const auto outermost = AddClip({0, 0, 10, 10});
  const auto inner = AddClip({40, 30, 60, 60}, AddClip({0, 0, 100, 100}, outermost));
  const auto effect = AddEffect(0, 400, inner);
  // The middle clip spans 50 to 150 both ways, the inner one 110 to 170 across and 100 to 160 up,
  // which leaves 40 by 50 pixels. The outermost spans only 95 to 105 and would leave nothing if it
  // counted.
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{110, 100, 40, 50}));

  effect->sceneObject().DestroyNow();
  // An effect added while the camera lacks its tag is not clipped, so its 400 pixels fill the
  // picture.
  camera->sceneObject().tag = "Untagged";
  AddEffect(0, 400, inner);
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{0, 0, 200, 200}));
}

TEST_F(RenderQueueManageTest, ASkinnedSpriteGetsCopiesAndItsOwnOrder) {
  AddBox(kRed, {0, 0, 10, 10}, 0);
  const auto renderer = AddMesh(10);
  renderer->sceneObject().AddComponent<SkinnedSpriteMesh>()->sharedMaterials = {shared};
  const auto effect = renderer->sceneObject().AddComponent<RenderQueueManage>();
  effect->SetDepth(4);
  effect->SetUGUISortingOrder(10);
  RunFrames();
  // The box takes 3000 and the effect 3001. The sorting order is the given 10 plus the depth of 4.
  EXPECT_EQ(QueueOf(*effect), 3001);
  EXPECT_EQ(shared->renderQueue(), 3000);
  EXPECT_EQ(renderer->sortingOrder, 14);
}

TEST_F(RenderQueueManageTest, ASkeletonKeepsItsCopiesUntilTheirNumberChanges) {
  AddBox(kRed, {0, 0, 10, 10}, -1);
  const auto renderer = AddMesh(10);
  const auto skeleton = renderer->sceneObject().AddComponent<SkeletonRenderer>();
  skeleton->materials = {shared};
  const auto manager = renderer->sceneObject().AddComponent<SkeletonRenderQueueMgr>();
  RunFrames();
  const Handle<Material> copy = renderer->sharedMaterial();
  EXPECT_EQ(copy->renderQueue(), 3001);

  // Another material in the same number leaves the copy in place.
  skeleton->materials = {shared->Copy()};
  RunFrames();
  EXPECT_EQ(renderer->sharedMaterial().get(), copy.get());
  skeleton->materials.push_back(shared);
  RunFrames();
  // With two materials the copies are assigned anew, and the existing one follows the material it
  // was made from, which is now second.
  EXPECT_EQ(renderer->sharedMaterials().at(1).get(), copy.get());

  manager->DestroyNow();
  RunFrames();
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace motte::test
