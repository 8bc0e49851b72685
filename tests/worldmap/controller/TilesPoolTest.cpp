/*
 * Checks the shared pool of map tiles: it needs a template before it can give anything, then hands
 * out inactive clones of it, takes tiles back on a stack and clones more when it runs out.
 */
#include <set>

#include "host/scene/SceneObject.h"
#include "support/Testing.h"
#include "worldmap/controller/TilesPool.h"

namespace motte::test {
namespace {

TEST(TilesPoolTest, ItHandsOutItsCopiesLastInFirstOutAndMakesMoreWhenDry) {
  TilesPool& pool = TilesPool::instance();
  // Must come before InitPool, since the pool is one shared instance that keeps its template; the
  // second InitPool below changes nothing.
  EXPECT_THAT([&] { pool.GetTile(); }, FailsWith("no template"));

  const Handle<SceneObject> parent = SceneObject::Create("Map");
  const Handle<SceneObject> tile = SceneObject::Create("Tile", Handle<Transform>(&parent->transform()));
  pool.InitPool(Handle<Transform>(&tile->transform()));
  const Handle<SceneObject> other = SceneObject::Create("Other");
  pool.InitPool(Handle<Transform>(&other->transform()));

  std::set<Transform*> seen;
  // One more than the first filling of 30, so the last tile comes from a refill; 31 distinct
  // pointers show that none was given twice.
  for (int i = 0; i < TilesPool::INIT_SIZE + 1; ++i) {
    const Handle<Transform> given = pool.GetTile();
    EXPECT_EQ(given->sceneObject().name, "Tile(Clone)");
    EXPECT_FALSE(given->sceneObject().activeSelf());
    EXPECT_FALSE(given->parent()) << "at the root";
    seen.insert(given.get());
  }
  EXPECT_EQ(seen.size(), 31U);

  const Handle<Transform> first = pool.GetTile(), second = pool.GetTile();
  first->sceneObject().SetActive(true);
  pool.RecycleTile(first);
  pool.RecycleTile(second);
  pool.RecycleTile(first);
  EXPECT_FALSE(first->sceneObject().activeSelf());
  EXPECT_EQ(pool.GetTile(), second);
  EXPECT_EQ(pool.GetTile(), first);
  EXPECT_NE(pool.GetTile(), first) << "a tile given back twice is kept once";

  // A tile that is gone is passed over.
  pool.RecycleTile(first);
  pool.RecycleTile(second);
  second->sceneObject().DestroyNow();
  RunFrames();
  EXPECT_EQ(pool.GetTile(), first);
}

}  // namespace
}  // namespace motte::test
