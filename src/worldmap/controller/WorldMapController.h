#pragma once

#include <vector>

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/core/OrderedMap.h"
#include "host/scene/Component.h"
#include "resources/bundles/AssetFetch.h"

namespace motte::inline host {
class LuaTable;
class SceneObject;
}  // namespace motte::inline host

namespace motte {

/// What the world-map scene gives its scripts: batches of inactive, set-up atlas quads for their pools, the depth rule
/// of terrain tiles, sprite sheets loaded with queued callbacks, and the map-move request. Main thread only.
class WorldMapController : public Component {
 public:
  using Objects = std::vector<Handle<SceneObject>>;

  // The pool steps make their objects from the templates below, configure each object's quad, deactivate it and
  // return the objects in the order they were made; a count of 0 or less gives none. They throw `Error` when the
  // template lacks its quad or the atlas template its `TexturePackMaterial`, before anything is made.

  /// Terrain tiles of the frame `terrianImgName`: `PoolSpecialAddStep` of them when the name holds "1-1" after its
  /// first character, else `PoolAddStep`.
  Objects CreateBackQuad(const std::string& terrianImgName, const Handle<SceneObject>& atlas, int pixelPreMeter) const;
  /// `isSoil` changes nothing. The pivot is (vx, vy) pixels from the sprite's top left.
  Objects CreateDecQuad(const std::vector<std::string>& decImgName, const Handle<SceneObject>& atlas, bool isSoil,
                        int vx, int vy, int pixelPreMeter) const;
  /// Not yet initialised: the scripts call `ReInit` when they place them.
  Objects CreateBuildingQuad(const std::vector<std::string>& imgName, const Handle<SceneObject>& atlas,
                             int pixelPreMeter) const;
  /// With their quads enabled.
  Objects CreateMonsterQuad(const std::vector<std::string>& imgName, int pixelPreMeter, int vx, int vy,
                            const Handle<SceneObject>& atlas) const;
  Objects CreateWonderQuad(const std::vector<std::string>& imgName, int vx, int vy, const Handle<SceneObject>& atlas,
                           int pixelPreMeter, int num) const;

  /// Places tiles[i] at (x, y, -0.000001 x + 0.1 y) with x, y = postions[2i - 1], postions[2i]: a tile higher on the
  /// map lies farther away, and at equal height one further right slightly nearer. Throws `Error` at an entry that is
  /// no transform, or a position that is no number; the tiles before it stay placed.
  void SetTilesPosition(const Ref<LuaTable>& tiles, const Ref<LuaTable>& postions) const;

  /// Loads every sprite of the sheet at `path` into `AllSpites`, in the background or, with `priority`, in the front
  /// queue, and then calls each callback queued for the path with (path, its parm), in the order they came. Every call
  /// starts a load. A completion after the controller is gone is dropped. One whose answer is not an array of engine
  /// objects throws `Error`, and calls nothing.
  void LoadSprite(const std::string& path, const AssetCallback& action, const Value& parm, bool priority = false);

  /// Asks the game server for the cells (xList[i], yList[i]) around (x, y): the data {"k", "x", "y", "coordIds"},
  /// "coordIds" being the cells' keys. Throws `Error`, and sends nothing, when yList is shorter than xList.
  void MapMoveSend(int moduleId, int cmd, int k, int x, int y, const std::vector<int>& xList,
                   const std::vector<int>& yList, bool showLoading, int duration) const;

  /// Forgets every sprite, this controller's `SpriteNames` and the callbacks that still wait.
  void Clear();

  /// Carries a `QuadTile`.
  Handle<SceneObject> TileQuad;
  /// Both carry a `QuadSprite`: decorations, and buildings, monsters and wonders.
  Handle<SceneObject> TileQuadDec;
  Handle<SceneObject> TileBuilding;
  /// How many objects a pool step makes.
  int PoolAddStep = 10;
  int PoolSpecialAddStep = 10;
  /// For the scripts; the pool steps take theirs as an argument.
  int PixelPreMeter = 256;

  /// Every sprite that `LoadSprite` loaded, by its name followed by ".png"; shared by all controllers.
  static inline Ref<Hashtable> AllSpites = New<Hashtable>();
  /// Scripts may replace the table; nil stands for an empty one.
  static void SetAllSpites(Ref<Hashtable> sprites) { AllSpites = sprites ? std::move(sprites) : New<Hashtable>(); }
  /// The scripts' own.
  Ref<ArrayList> SpriteNames = New<ArrayList>();

  /// By sheet path, in step: the callback at index i is called with the parameter at index i.
  OrderedMap<std::string, std::vector<AssetCallback>> spriteActList;
  OrderedMap<std::string, Values> actParamList;

 private:
  void OnSpritesLoaded(const Value& asset, const Value& path);
};

}  // namespace motte
