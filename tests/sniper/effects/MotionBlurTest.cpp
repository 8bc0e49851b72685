/*
 * Renders a moving white quad through a camera with MotionBlur and reads pixels back to see how
 * much of the earlier images remains. Each render blends the new image with an accumulation
 * texture, so the expected values depend on how many times Render was called before. The texture
 * is dropped on disabling and follows the size of the target.
 */
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"
#include "sniper/effects/MotionBlur.h"
#include "support/Pixels.h"

namespace motte::test {
namespace {

/// A white quad of 8 by 8 pixels on black, before a camera of 32 by 32 with motion blur.
class MotionBlurTest : public Test {
 protected:
  // One unit is one pixel and the origin is the middle of the image. At x = -8 the quad covers
  // columns 4 to 12, at x = 8 columns 20 to 28, so columns 8 and 24 sample its two places.
  MotionBlurTest() {
    camera->backgroundColor = {0, 0, 0, 1};
    camera->targetTexture = New<RenderTexture>(32, 32);
    auto white = New<Material>(Shader::Find("Unlit/Color"));
    quad = AddQuad(white, {-8, 0, 0}, {-4, -4, 8, 8});
    blur = camera->sceneObject().AddComponent<MotionBlur>();
  }
  /// The red of the pixels where the quad stood first and where it stands now.
  std::pair<int, int> Render() const {
    camera->Render();
    const Image image = camera->targetTexture->ReadPixels();
    return {image.at(8, 16).r, image.at(24, 16).r};
  }

  Handle<Camera> camera = MakePixelCamera(32, 32);
  Handle<MeshRenderer> quad;
  Handle<MotionBlur> blur;
};

TEST_F(MotionBlurTest, WhatMovesLeavesATrailThatFadesByTheBlurAmount) {
  ASSERT_TRUE(blur->material());
  EXPECT_EQ(blur->material()->shader(), Shader::Find("Hidden/MotionBlur"));
  EXPECT_EQ(Render(), std::make_pair(255, 0)) << "the first image starts the trail";
  quad->transform().SetPosition({8, 0, 0});
  auto [old, now] = Render();
  // With a blur amount of 0.5, half the trail and half the new image remain: 255 * 0.5 is about
  // 128 at both places.
  EXPECT_NEAR(old, 128, 3);
  EXPECT_NEAR(now, 128, 3);
  EXPECT_EQ(blur->material()->GetFloat("_BlurAmount"), 0.5F);
  std::tie(old, now) = Render();
  // The old place halves again, 128 to 64. The new one gets 128 * 0.5 + 255 * 0.5, about 191.
  EXPECT_NEAR(old, 64, 3);
  EXPECT_NEAR(now, 191, 3);

  blur->blurAmount = 0;
  EXPECT_EQ(Render(), std::make_pair(0, 255)) << "no trail";
  blur->blurAmount = 0.75F;
  quad->transform().SetPosition({-8, 0, 0});
  std::tie(old, now) = Render();
  // The trail now weighs 0.75 and the image 0.25: the old place gets 255 * 0.25, about 64, and the
  // place just left keeps 255 * 0.75, about 191.
  EXPECT_NEAR(old, 64, 3);
  EXPECT_NEAR(now, 191, 3);
}

TEST_F(MotionBlurTest, TheTrailIsDroppedWhenDisabledOrResized) {
  Render();
  ASSERT_TRUE(blur->accumulationTexture);
  blur->SetEnabled(false);
  EXPECT_FALSE(blur->accumulationTexture);
  quad->transform().SetPosition({8, 0, 0});
  EXPECT_EQ(Render(), std::make_pair(0, 255));
  blur->SetEnabled(true);
  // Had the trail outlived the disabling, the quad's first place would still show here.
  EXPECT_EQ(Render(), std::make_pair(0, 255)) << "a new trail starts from the image";

  camera->targetTexture = New<RenderTexture>(16, 16);
  camera->Render();
  EXPECT_EQ(blur->accumulationTexture->width(), 16);
}

TEST_F(MotionBlurTest, WithoutAShaderTheImagePassesUnchanged) {
  EXPECT_EQ(blur->motionBlurShader, Shader::Find("Hidden/MotionBlur")) << "the built-in one by default";
  EXPECT_FALSE(blur->CheckShaderAndCreateMaterial(nullptr));
  blur->motionBlurShader = nullptr;
  EXPECT_FALSE(blur->material());
  Render();
  quad->transform().SetPosition({8, 0, 0});
  // A blend would give about 128 at both places, so these values show that no trail was mixed in.
  EXPECT_EQ(Render(), std::make_pair(0, 255));
}

}  // namespace
}  // namespace motte::test
