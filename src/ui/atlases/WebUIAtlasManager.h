#pragma once

#include <memory>

#include "host/core/OrderedMap.h"
#include "host/scene/SceneObject.h"
#include "resources/bundles/AssetFetch.h"

namespace motte {

class UIAtlas;
class UIAtlasLoadVO;
class UISprite;
class WebLoadingUI;

/// Loads the materials of atlases that are shipped without them, and puts placeholders on the sprites that wait
/// meanwhile. Main thread only.
class WebUIAtlasManager : public Object {
 public:
  static WebUIAtlasManager& instance() { return Singleton<WebUIAtlasManager>(); }

  /// The late step of every frame: clears placeholders away, and has the atlases whose material arrived redrawn.
  void LoopCheck();
  /// Forgets the template and the loads under way, and destroys every placeholder.
  void DestroyAll();

  // Materials (WebUIAtlasManager.cpp).

  /// Whether a load is pending. One that has failed, or been dropped, is not.
  bool checkLoad() const { return !_loadingDic->empty(); }
  /// Gives `callBack` the asset and `param`: at once when it is loaded, otherwise after a download in the back queue if
  /// need be. The asset's bundle becomes a dependency of the one at the atlas's `assetsPath`. There is no call for an
  /// asset that fails to load, or to an atlas that is gone.
  void GetRes(const std::string& path, AssetCallback callBack, Handle<UIAtlas> targetObject, Value param);
  /// Links the bundles that could not be linked when their material arrived; what still cannot is logged and dropped.
  void CheckUnLoad();

  // Placeholders (WebUIAtlasManagerPlaceholders.cpp).

  /// The template of the placeholders: an object with a `WebLoadingUI`. Without one, waiting sprites get none.
  void SetObject(Handle<SceneObject> obj) { _oriUIObject = obj; }
  /// For a sprite that has a placeholder already, its wait starts afresh.
  void AddSprite(UISprite& target);
  void RemoveSprite(Handle<UISprite> target);
  /// Lets the sprite's placeholder go if its atlas is ready, and otherwise updates the sign.
  void CheckSprite(UISprite& target);
  /// From the pool, or else a copy of the template; empty without either.
  Handle<WebLoadingUI> GetUI();
  /// Pools the placeholder. With `dispose`, or when the pool is full, it is destroyed instead.
  void Recovery(WebLoadingUI& ui, bool dispose = false);
  /// Has the next late step look at it. False when that was so already.
  bool AddToCheck(WebLoadingUI& ui);
  void AddCloneTest(WebLoadingUI& ui) { AddToCheck(ui); }
  void RemoveLoopCheck(Handle<WebLoadingUI> ui) { std::erase(_loopCheck, ui); }

 private:
  using Placeholders = std::vector<Handle<WebLoadingUI>>;
  struct Link {
    std::string materialPath, ownerPath;
  };
  class PendingLoad;

  Value FindLoaded(const std::string& path) const;
  void OnLoaded(const Value& asset, const Value& parm);
  void Deliver(Value asset, const UIAtlasLoadVO& request);

  Handle<WebLoadingUI> PlaceholderOn(Handle<UISprite> sprite) const;
  void SweepPlaceholders();
  void DestroyPlaceholders();

  /// In the built-in-resources mode, a private copy of each material by its path.
  TextMap<Value> _res;
  /// The links that are still to be made.
  std::vector<Link> _checkList;
  /// How many loads are pending, by path. The loads share it, so that those from before a restart count in their own.
  std::shared_ptr<TextMap<int>> _loadingDic = std::make_shared<TextMap<int>>();

  Handle<SceneObject> _oriUIObject;
  /// The pool.
  Placeholders _cache;
  std::unordered_map<Handle<UISprite>, Handle<WebLoadingUI>> _uiDict;
  Placeholders _loopCheck;
};

}  // namespace motte
