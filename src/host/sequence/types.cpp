/*
 * Makes cut-scenes known to the rest of the host: `.cutscene` files get a decoder that parses
 * their bytes into one named asset, and both classes are described to `Types` with the members
 * that can be reached by name.
 */
#include "host/assets/AssetKind.h"
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "host/sequence/CutScene.h"
#include "host/sequence/CutSceneAsset.h"

namespace motte::inline host {

void DescribeHostSequence(Types& types) {
  AssetKind::Add({".cutscene", AssetKind::Nature::Document, [](const Decoding& decoding) -> Values {
                    // `Parse` throws on malformed text and nothing here catches it, so the error
                    // goes on to whoever runs the decoder.
                    const Ref<CutSceneAsset> scene = CutSceneAsset::Parse(decoding.file.bytes);
                    scene->name = decoding.name();
                    return {scene};
                  }});
  types.Class<CutSceneAsset, Asset>("Host.CutSceneAsset").Field("duration", &CutSceneAsset::duration);
  types.Class<CutScene, Component>("Host.CutScene")
      .Method("Play", &CutScene::Play)
      .Method("Resume", &CutScene::Resume)
      .Method("Pause", &CutScene::Pause)
      .Method("Stop", &CutScene::Stop)
      .Method("Evaluate", &CutScene::Evaluate)
      .Property("isPlaying", &CutScene::isPlaying)
      .Property("time", &CutScene::time)
      .Property("duration", &CutScene::duration)
      .Property("remainingTime", &CutScene::remainingTime)
      .Field("asset", &CutScene::asset, kScriptStored)
      .Field("playOnAwake", &CutScene::playOnAwake, kScriptStored);
}

}  // namespace motte::inline host
