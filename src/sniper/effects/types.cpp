/*
 * Registers the sniper effect components with the script type system, under the names, fields and
 * methods that scripts use.
 */
#include "host/core/Describe.h"
#include "host/effects/LensFlare.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "sniper/effects/CutSceneItem.h"
#include "sniper/effects/EmitterCtrl.h"
#include "sniper/effects/MotionBlur.h"

namespace motte {

void DescribeSniperEffects(Types& types) {
  types.Class<SniperPostEffectBase, Component>("Vantrel_Core.PostEffectBase")
      .Method("CheckShaderAndCreateMaterial", &SniperPostEffectBase::CheckShaderAndCreateMaterial);
  // Names SniperPostEffectBase as its base, which is described just above. Reading `Material` from
  // a script runs material(), so the read itself can create the material.
  types.Class<MotionBlur, SniperPostEffectBase>("Vantrel_Core.MotionBlur")
      .Field("motionBlurShader", &MotionBlur::motionBlurShader, kStored)
      .Field("blurAmount", &MotionBlur::blurAmount, kScriptStored)
      .Property("Material", &MotionBlur::material);
  types.Class<EmitterCtrl, Component>("Vantrel_Core.EmitterCtrl")
      .Method("SetCamera", &EmitterCtrl::SetCamera)
      .Method("Close", &EmitterCtrl::Close);
  // The default argument lets scripts leave the direction out, which takes the branch without
  // light.
  types.Class<CutSceneItem, Component>("Vantrel_Core.CutSceneItem")
      .Method("InitCutSceneItem", &CutSceneItem::InitCutSceneItem)
      .Defaults(Value());
}

}  // namespace motte
