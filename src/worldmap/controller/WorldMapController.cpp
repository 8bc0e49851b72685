/*
 * Builds batches of map quads, places terrain tiles, loads sprite sheets and sends the map-move
 * request. The five Create methods differ in template, count and set-up, and share MakeQuads for
 * the checks and the copying. LoadSprite queues a callback by path and starts a load;
 * OnSpritesLoaded later fills the shared sprite table and empties that path's queue. Clear drops
 * both the sprites and the queues.
 */
#include "worldmap/controller/WorldMapController.h"

#include <fmt/format.h>

#include "app/commands/AppFrame.h"
#include "host/core/Error.h"
#include "host/render/Sprite.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "lib/logging/LogManager.h"
#include "resources/loading/AssetManager.h"
#include "worldmap/geometry/GeomUtil.h"
#include "worldmap/quads/Atlases.h"
#include "worldmap/quads/QuadSprite.h"
#include "worldmap/quads/QuadTile.h"

namespace motte {
namespace {

/// `count` copies of `prefab`, each with its `Quad` set up by `setUp` and then switched off; none for a count of 0 or
/// less. Checks the template and the atlas before it makes any. Without an atlas the quads stay unconfigured: a quad
/// with no atlas template draws nothing until a script gives it one and calls `ReInit`.
template <class Quad, class SetUp>
WorldMapController::Objects MakeQuads(const Handle<SceneObject>& prefab, std::string_view role,
                                      const Handle<SceneObject>& atlas, int count, SetUp setUp) {
  // The count is tested first, so an empty batch is no error even when the template is not set.
  if (count <= 0) return {};
  if (!prefab) throw Error(fmt::format("WorldMapController.{} is not set", role));
  if (!prefab->GetComponent<Quad>()) {
    throw Error(fmt::format("The template \"{}\" of WorldMapController.{} has no {}", prefab->name, role,
                            std::is_same_v<Quad, QuadTile> ? "QuadTile" : "QuadSprite"));
  }
  // Called for its check alone: it throws for an unusable atlas here, before the first copy
  // exists, so a failure leaves no half-made batch in the scene.
  if (atlas) AtlasOf(atlas);

  WorldMapController::Objects objects;
  for (int i = 0; i < count; ++i) {
    const Handle<SceneObject> object = SceneObject::Instantiate(*prefab);
    // The template was found to carry this component above, so the copy's is used without another
    // test.
    Quad& quad = *object->GetComponent<Quad>();
    quad.TexturePackPrefab = atlas;
    // The set-up runs before the copy is switched off, and an error thrown from it leaves the
    // copies made so far in the scene.
    setUp(quad);
    object->SetActive(false);
    objects.push_back(object);
  }
  return objects;
}

/// What decorations, monsters and wonders share: the pivot is (vx, vy) pixels from the sprite's top left.
void SetSprites(QuadSprite& quad, const std::vector<std::string>& names, int pixelPreMeter, int vx, int vy) {
  quad.PixelsPreUnit = pixelPreMeter;
  quad.SpriteNames = names;
  quad.SourceOrigin = {static_cast<float>(vx), static_cast<float>(vy)};
}

}  // namespace

WorldMapController::Objects WorldMapController::CreateBackQuad(const std::string& terrianImgName,
                                                               const Handle<SceneObject>& atlas,
                                                               int pixelPreMeter) const {
  const size_t special = terrianImgName.find("1-1");
  // Only the first match counts, and it must not be at the start: "a1-1" is found at 1 and takes
  // the special step, while "1-1a" is found at 0 and takes the ordinary one.
  const int count = special != std::string::npos && special > 0 ? PoolSpecialAddStep : PoolAddStep;
  return MakeQuads<QuadTile>(TileQuad, "TileQuad", atlas, count, [&](QuadTile& tile) {
    tile.PixelsPreUnit = pixelPreMeter;
    tile.TileResName = terrianImgName;
    tile.ReInit();
  });
}

WorldMapController::Objects WorldMapController::CreateDecQuad(const std::vector<std::string>& decImgName,
                                                              const Handle<SceneObject>& atlas, bool /*isSoil*/, int vx,
                                                              int vy, int pixelPreMeter) const {
  return MakeQuads<QuadSprite>(TileQuadDec, "TileQuadDec", atlas, PoolAddStep, [&](QuadSprite& quad) {
    SetSprites(quad, decImgName, pixelPreMeter, vx, vy);
    quad.ReInit();
  });
}

WorldMapController::Objects WorldMapController::CreateBuildingQuad(const std::vector<std::string>& imgName,
                                                                   const Handle<SceneObject>& atlas,
                                                                   int pixelPreMeter) const {
  // SourceOrigin is not touched here, so a building keeps the pivot its template has, unlike the
  // quads that go through SetSprites.
  return MakeQuads<QuadSprite>(TileBuilding, "TileBuilding", atlas, PoolAddStep, [&](QuadSprite& quad) {
    quad.PixelsPreUnit = pixelPreMeter;
    quad.SpriteNames = imgName;
  });
}

WorldMapController::Objects WorldMapController::CreateMonsterQuad(const std::vector<std::string>& imgName,
                                                                  int pixelPreMeter, int vx, int vy,
                                                                  const Handle<SceneObject>& atlas) const {
  return MakeQuads<QuadSprite>(TileBuilding, "TileBuilding", atlas, PoolAddStep, [&](QuadSprite& quad) {
    SetSprites(quad, imgName, pixelPreMeter, vx, vy);
    // Monsters share their template with buildings and wonders, so the quad is switched on here
    // whatever state the template left it in.
    quad.SetEnabled(true);
    quad.ReInit();
  });
}

WorldMapController::Objects WorldMapController::CreateWonderQuad(const std::vector<std::string>& imgName, int vx,
                                                                 int vy, const Handle<SceneObject>& atlas,
                                                                 int pixelPreMeter, int num) const {
  // The count comes from the caller instead of PoolAddStep, so 0 or less gives an empty batch.
  return MakeQuads<QuadSprite>(TileBuilding, "TileBuilding", atlas, num, [&](QuadSprite& quad) {
    SetSprites(quad, imgName, pixelPreMeter, vx, vy);
    quad.ReInit();
  });
}

void WorldMapController::SetTilesPosition(const Ref<LuaTable>& tiles, const Ref<LuaTable>& postions) const {
  const auto number = [&](int index) {
    const Value given = postions->Get(index);
    if (!given.isNumber()) given.ThrowNot(fmt::format("a number at postions[{}]", index));
    return given.AsFloat();
  };
  // The number of tiles decides how many positions are read; further entries in postions are
  // ignored.
  const int count = tiles->length();
  for (int i = 1; i <= count; ++i) {
    const Value entry = tiles->Get(i);
    auto* const tile = entry.As<Transform>();
    if (!tile) entry.ThrowNot(fmt::format("a Host.Transform at tiles[{}]", i));
    // Script tables count from 1 and the coordinates lie in pairs: tile 1 reads entries 1 and 2,
    // tile 3 reads entries 5 and 6.
    const float x = number((2 * i) - 1), y = number(2 * i);
    // The y term dominates and x only breaks ties: (100, 50) gets a depth of about 4.9999 and
    // (200, 50) about 4.9998, while (100, 60) gets about 5.9999.
    tile->SetPosition({x, y, (-0.000001F * x) + (0.1F * y)});
  }
}

void WorldMapController::LoadSprite(const std::string& path, const AssetCallback& action, const Value& parm,
                                    bool priority) {
  // Both lists grow together, which keeps each callback and its parameter at the same index.
  // Without a callback nothing is queued, but the sheet is loaded all the same.
  if (action) {
    spriteActList[path].push_back(action);
    actParamList[path].push_back(parm);
  }
  // The path travels along as the completion's parameter, since OnSpritesLoaded needs it to find
  // the queue that belongs to the finished load.
  const AssetCallback completion{this, &WorldMapController::OnSpritesLoaded};
  if (priority) {
    AssetManager::LoadSpritesAsset(path, completion, path);
  } else {
    AssetManager::LoadAssetBackground(path, completion, path, true, 0);
  }
}

void WorldMapController::OnSpritesLoaded(const Value& asset, const Value& path) {
  // An answer of none adds no sprites, but the callbacks below still run. They receive the path
  // and their own parameter, not the outcome, so a script has to look in AllSpites to learn
  // whether its sprite came.
  if (!asset.isNone()) {
    const auto* const objects = asset.As<Array>();
    if (!objects) asset.ThrowNot("an array of the sprite sheet's objects");
    for (const Value& each : objects->items) {
      if (!each.object()) each.ThrowNot("an engine object of the sprite sheet");
      auto* const sprite = each.As<Sprite>();
      // Engine objects of other kinds in the sheet are passed over; a value that is no engine
      // object ends the whole completion with an error, and the sprites added before it stay.
      if (!sprite) continue;
      // The rest of a sheet whose sprite is known is taken to be known as well.
      const std::string key = sprite->name + ".png";
      if (AllSpites->ContainsKey(key)) break;
      AllSpites->Add(key, sprite);
    }
  }

  // Detached first, so that a callback may queue the next load of the path, or clear the controller.
  const std::string& sheet = path.AsText();
  std::vector<AssetCallback> callbacks;
  Values parms;
  // The whole queue of the path is taken at once. If two loads of one path are under way, the
  // first to finish answers the callbacks of both, and the second finds none unless more were
  // queued meanwhile.
  if (auto* const queued = spriteActList.Find(sheet)) callbacks = std::move(*queued);
  if (auto* const queued = actParamList.Find(sheet)) parms = std::move(*queued);
  spriteActList.Remove(sheet);
  actParamList.Remove(sheet);
  for (size_t i = 0; i < callbacks.size() && i < parms.size(); ++i) {
    if (!callbacks[i]) continue;
    // One failing script must not cost the others their answer.
    try {
      callbacks[i](path, parms[i]);
    } catch (const Error& failure) {
      LogManager::instance().LogFailure(failure);
    }
  }
}

void WorldMapController::MapMoveSend(int moduleId, int cmd, int k, int x, int y, const std::vector<int>& xList,
                                     const std::vector<int>& yList, bool showLoading, int duration) const {
  // Checked before anything is built, because the loop below indexes yList by the length of xList.
  // Surplus entries of yList are ignored.
  if (yList.size() < xList.size()) {
    throw Error(fmt::format("yList has {} cells, and xList {}", yList.size(), xList.size()));
  }
  const auto coordIds = New<ArrayList>();
  coordIds->items.reserve(xList.size());
  for (size_t i = 0; i < xList.size(); ++i) {
    coordIds->items.emplace_back(GeomUtil::ConvertPointToKey(xList[i], yList[i]));
  }
  AppFrame::instance().SimpleInstrSend(
      moduleId, cmd, Hashtable::Of({{"k", k}, {"x", x}, {"y", y}, {"coordIds", coordIds}}), {}, showLoading, duration);
}

void WorldMapController::Clear() {
  // The sprite table is static, so this empties it for every controller. A load still under way is
  // not cancelled: when it completes it adds its sprites again, but finds no callbacks from before
  // the clear.
  AllSpites->Clear();
  SpriteNames->Clear();
  spriteActList.clear();
  actParamList.clear();
}

}  // namespace motte
