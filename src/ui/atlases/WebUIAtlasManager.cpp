/*
 * Finds or loads the materials of atlases and hands each to its requester's callback. GetRes asks
 * FindLoaded first: a hit goes straight to Deliver, while a miss starts a background load that
 * ends in OnLoaded, which links the material's bundle to the atlas's bundle and then delivers. A
 * link that cannot be made yet waits in `_checkList` for CheckUnLoad. With built-in resources
 * there are no links, and Deliver serves from the copies in `_res`.
 */
#include "ui/atlases/WebUIAtlasManager.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "host/render/Material.h"
#include "lib/logging/LogManager.h"
#include "lib/util/PredefineUtil.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/Dependencies.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/TypeAB.h"
#include "resources/versions/GameVersion.h"
#include "ui/atlases/UIAtlasLoadVO.h"
#include "ui/toolkit/widgets/UIAtlas.h"

namespace motte {
namespace {

/// By the resource path of the bundle itself, or of a file in it.
Ref<ResVO> BundleAt(std::string_view path) {
  const std::string whole = PathData::Prefixed(path);
  const Ref<ResVO> bundle = GameVersion::instance().GetResVOByResourcePath(whole);
  return bundle ? bundle : GameVersion::instance().GetBundleOfAsset(whole);
}

Ref<ABAsset> RecordOf(ResVO& bundle) { return AssetManager::GetAB(AssetManager::abAdapter().LocalPathOf(bundle)); }

// An unknown bundle or one without a record counts as not open, so lookup results can be passed in
// untested.
bool IsOpen(const Ref<ResVO>& bundle) {
  const Ref<ABAsset> record = bundle ? RecordOf(*bundle) : nullptr;
  return record && record->abState == ABAsset::ABState::LoadOk;
}

/// False unless both are registered.
bool LinkBundles(const Ref<ResVO>& material, const Ref<ResVO>& owner) {
  // A bundle that depended on itself alone would lose its users.
  return material && owner &&
         (material == owner || AssetManager::AddCustomLoadDependencies(material->name, owner->name));
}

}  // namespace

/// Counts one load for as long as it exists. The load's callback holds it, so the count falls too when the loader drops
/// the callback unanswered: for an unknown path, a failed download or a released bundle.
class WebUIAtlasManager::PendingLoad {
 public:
  PendingLoad(std::shared_ptr<TextMap<int>> counts, std::string path)
      : _counts(std::move(counts)), _path(std::move(path)) {
    // Two loads of one path bring its count to 2, and the entry goes with the second of them. It
    // must go at zero, because checkLoad() only asks whether the map is empty.
    ++(*_counts)[_path];
  }
  // A copy would lower the count a second time for a single increment, hence the shared pointer in
  // GetRes.
  PendingLoad(const PendingLoad&) = delete;
  PendingLoad& operator=(const PendingLoad&) = delete;
  ~PendingLoad() {
    if (const auto count = _counts->find(_path); --count->second == 0) _counts->erase(count);
  }

 private:
  std::shared_ptr<TextMap<int>> _counts;
  std::string _path;
};

void WebUIAtlasManager::GetRes(const std::string& path, AssetCallback callBack, Handle<UIAtlas> targetObject,
                               Value param) {
  const Ref<UIAtlasLoadVO> request = UIAtlasLoadVO::CreateVO(path, std::move(callBack), targetObject, std::move(param));
  if (const Value loaded = FindLoaded(path); !loaded.isNone()) return Deliver(loaded, *request);

  auto onLoaded = [this, pending = std::make_shared<PendingLoad>(_loadingDic, path)](const Value& asset,
                                                                                     const Value& parm) mutable {
    // Let go before OnLoaded runs the requester's callback, so that a finished load is not still
    // held as pending here.
    pending = nullptr;
    OnLoaded(asset, parm);
  };
  // The request travels as the load's parameter and comes back to OnLoaded as `parm`.
  AssetManager::LoadAssetBackground(request->path, {this, std::move(onLoaded)}, request, false, 0);
}

Value WebUIAtlasManager::FindLoaded(const std::string& path) const {
  if (PredefineUtil::IS_RESOURCES()) {
    const auto copy = _res.find(path);
    return copy == _res.end() ? Value() : copy->second;
  }
  const Ref<ResVO> bundle = BundleAt(path);
  // A material is taken from memory only if every dependency of its bundle is open too; an empty
  // result merely sends GetRes to the loader. A bundle without dependencies passes.
  if (!IsOpen(bundle) || !std::ranges::all_of(DependenciesOf(bundle->wwwPath()), IsOpen)) return {};
  const Ref<ABAsset> record = RecordOf(*bundle);
  return record->isDiscard ? Value() : record->GetAssetByName(TypeAB::GetFileABName(PathData::Prefixed(path)));
}

void WebUIAtlasManager::OnLoaded(const Value& asset, const Value& parm) {
  const Ref<UIAtlasLoadVO> request = parm.As<UIAtlasLoadVO>();
  if (!request) return LogManager::instance().LogWarning("UIAtlas加载回调资源 回调参数为空，无法处理资源");

  if (!PredefineUtil::IS_RESOURCES() && request->targetObject) {
    const std::string& ownerPath = request->targetObject->assetsPath;
    // Bundles that are not registered yet cannot be linked, so the two paths are kept rather than
    // the lookup results, and CheckUnLoad looks them up anew.
    if (!LinkBundles(BundleAt(request->path), BundleAt(ownerPath))) _checkList.push_back({request->path, ownerPath});
  }
  Deliver(asset, *request);
}

void WebUIAtlasManager::Deliver(Value asset, const UIAtlasLoadVO& request) {
  if (!asset.object()) return LogManager::instance().LogWarning("UIAtlas回调到业务 参数为空，无法处理回调");
  if (!request.targetObject) return;

  if (PredefineUtil::IS_RESOURCES()) {
    // The first delivery for a path fills the entry, and later ones get that same copy whatever
    // asset they bring. `asset` then holds its own value, so a callback that clears `_res` does
    // not take it away.
    Value& copy = _res[request.path];
    if (copy.isNone()) copy = asset.As<Material>() ? Value(asset.As<Material>()->Copy()) : asset;
    asset = copy;
  }
  request.callBack(asset, request.param);
}

void WebUIAtlasManager::CheckUnLoad() {
  // The list is emptied before the walk, so a link gets one more try here and is not queued again.
  for (const auto& [materialPath, ownerPath] : std::exchange(_checkList, {})) {
    const Ref<ResVO> material = BundleAt(materialPath), owner = BundleAt(ownerPath);
    if (IsOpen(material) && IsOpen(owner)) {
      LinkBundles(material, owner);
    } else {
      Log::Info(fmt::format("检测AB资源出现游离数据：AB包：{}，依赖包：{}", materialPath, ownerPath));
    }
  }
}

void WebUIAtlasManager::LoopCheck() {
  SweepPlaceholders();
  UIAtlas::RedrawLoadedAtlases();
}

void WebUIAtlasManager::DestroyAll() {
  _oriUIObject = nullptr;
  _res.clear();
  _checkList.clear();
  // Replaced, not cleared: loads still under way lower their counts in the old map, and would not
  // find their entries in a cleared one.
  _loadingDic = std::make_shared<TextMap<int>>();
  DestroyPlaceholders();
  UIAtlasLoadVO::Clear();
}

}  // namespace motte
