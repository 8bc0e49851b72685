/*
 * Registers the atlas manager and its loading sign under the names by which scripts reach them,
 * each bound to the C++ member that does the work.
 */
#include "host/core/Describe.h"
#include "ui/atlases/WebLoadingUI.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {

void DescribeUiAtlases(Types& types) {
  // `Defaults(false)` belongs to the Recovery entry before it and repeats the C++ default of
  // `dispose`, which a member pointer does not carry; change the two together.
  types.Class<WebUIAtlasManager>("GameFrameWork.WebUIAtlasManager")
      .StaticProperty("instance", &WebUIAtlasManager::instance)
      .Method("checkLoad", &WebUIAtlasManager::checkLoad)
      .Method("SetObject", &WebUIAtlasManager::SetObject)
      .Method("GetRes", &WebUIAtlasManager::GetRes)
      .Method("CheckUnLoad", &WebUIAtlasManager::CheckUnLoad)
      .Method("AddSprite", &WebUIAtlasManager::AddSprite)
      .Method("RemoveSprite", &WebUIAtlasManager::RemoveSprite)
      .Method("CheckSprite", &WebUIAtlasManager::CheckSprite)
      .Method("GetUI", &WebUIAtlasManager::GetUI)
      .Method("Recovery", &WebUIAtlasManager::Recovery)
      .Defaults(false)
      .Method("AddCloneTest", &WebUIAtlasManager::AddCloneTest)
      .Method("AddToCheck", &WebUIAtlasManager::AddToCheck)
      .Method("RemoveLoopCheck", &WebUIAtlasManager::RemoveLoopCheck)
      .Method("LoopCheck", &WebUIAtlasManager::LoopCheck)
      .Method("DestroyAll", &WebUIAtlasManager::DestroyAll);

  // `state` is written through SetState, while `uiWidth` has a getter only. Of the fields,
  // `startTime` alone goes without the kScriptStored flag.
  types.Class<WebLoadingUI, Component>("GameFrameWork.WebLoadingUI")
      .Method("DoShow", &WebLoadingUI::DoShow)
      .Method("CheckShow", &WebLoadingUI::CheckShow)
      .Method("Hide", &WebLoadingUI::Hide)
      .Field("startTime", &WebLoadingUI::startTime)
      .Field("Open", &WebLoadingUI::Open, kScriptStored)
      .Field("lessTime", &WebLoadingUI::lessTime, kScriptStored)
      .Property("uiWidth", &WebLoadingUI::uiWidth)
      .Property("state", &WebLoadingUI::state, &WebLoadingUI::SetState);
}

}  // namespace motte
