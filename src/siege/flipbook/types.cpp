/*
 * Registers DynamicBakeMesh under its name in the type registry, so that its methods, fields and
 * properties can be reached by name. A property with a setter is written through that setter, one
 * with a getter alone has no way to be written, and a field is bound straight to its member.
 */
#include "host/core/Describe.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "siege/flipbook/DynamicBakeMesh.h"

namespace motte {

void DescribeSiegeFlipbook(Types& types) {
  using Player = DynamicBakeMesh;
  // The current motion is registered twice over one getter: curMotionName has no setter, while a
  // value written to _curMotionName goes through SetStartMotion.
  types.Class<Player, ThreadMonoBehavior>("DynamicBakeMesh")
      .Method("ChangeMotion", &Player::ChangeMotion)
      .Method("SetMotionSpeed", &Player::SetMotionSpeed)
      .Method("CustomUpdate", &Player::CustomUpdate)
      .StaticMethod("ClearBakeMeshCache", &Player::ClearBakeMeshCache)
      .Field("destoryList", &Player::destoryList, kScriptStored)
      .Property("bakeOneFrameTime", &Player::bakeOneFrameTime, &Player::SetBakeOneFrameTime, kScriptStored)
      .Property("movieSpeedPercent", &Player::movieSpeedPercent, &Player::SetMovieSpeedPercent, kScriptStored)
      .Field("curAnimationName", &Player::curAnimationName, kScriptStored)
      .Property("isIgnoreTimeScale", &Player::isIgnoreTimeScale, &Player::SetIsIgnoreTimeScale, kScriptStored)
      .Property("meshRenderer", &Player::meshRenderer)
      .Property("myMaterial", &Player::myMaterial)
      .Property("myShader", &Player::myShader)
      .Property("curMotionName", &Player::curMotionName)
      .Property("_curMotionName", &Player::curMotionName, &Player::SetStartMotion, kStored)
      .Field("_motionNormalSpeed", &Player::_motionNormalSpeed, kStored)
      .Field("_animationEvent", &Player::_animationEvent, kStored)
      .Field("_bindBoneNode", &Player::_bindBoneNode, kStored);
}

}  // namespace motte
