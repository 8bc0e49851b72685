/*
 * Tests lists that build items just for the rows near the visible part, in a column or a row, and
 * a simple table layout. GridTest sets up a clipped scroll view, an anchor, the grid's holder and
 * an item template, and talks to the grid through Lua handlers that record each batch of items,
 * data and places. A grid can lay out once its handlers are registered and initGameObjGrid has the
 * template; scrolling then parks items that leave the window and uses them for rows coming in. The
 * last grid test plays the same cycle in a full game with a flung list.
 */
#include "host/scene/Scenes.h"
#include "lib/pools/PoolManager.h"
#include "lib/script/LuaRuntime.h"
#include "support/InteractiveUI.h"
#include "support/ScriptRuntime.h"
#include "support/ScriptedGame.h"
#include "ui/grids/CustomGrid.h"
#include "ui/grids/HorizonGrid.h"
#include "ui/grids/UITableSimple.h"
#include "ui/toolkit/controls/UIScrollDragger.h"
#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/panels/UIAnchor.h"

namespace motte::test {
namespace {

// The SetData handler keeps the latest batch in globals, so window() gives the ids of the first
// and last rows that have items, such as 0-7. told() empties the story as it returns it, so each
// check sees what was noted since the one before. The item size comes from the datum's size field,
// and the width is handed over as a string.
constexpr std::string_view kHandlers = R"(
  story, batches, measured = "", 0, 0
  function note(...) story = story .. table.concat({...}, ":") .. " " end
  function told() local text = story story = "" return text end
  function rows(from, to, size)
    local list = ArrayList()
    for id = from, to do list:Add({id = id, size = size, Dispose = function(self) note("dispose", self.id) end}) end
    return list
  end
  function window() return #data > 0 and data[1].id .. "-" .. data[#data].id or "none" end
  function start()
    grid:RegisterMethod("SetData", function(...) items, data, places = ... batches = batches + 1 end)
    grid:RegisterMethod("CalSize", function(datum)
      measured = measured + 1
      return {height = datum.size, width = "0"}
    end)
    grid:initGameObjGrid(template)
  end
)";

/// A view of 200 x 200 in the middle of the screen.
template <class Grid>
class GridTest : public Test, protected InteractiveUI {
 protected:
  // Picks the axis: a HorizonGrid scrolls sideways from the left edge, a CustomGrid downwards from
  // the top.
  static constexpr bool kIsRow = std::is_same_v<Grid, HorizonGrid>;

  GridTest() {
    view->movement = kIsRow ? UIScrollView::Movement::Horizontal : UIScrollView::Movement::Vertical;
    anchor->container = clip->sceneObject();
    anchor->side = kIsRow ? UIAnchor::Side::Left : UIAnchor::Side::Top;
    // The holder stays inactive while its components are added, so a test can still set the grid's
    // fields before Start switches it on.
    holder->SetActive(false);
    holder->AddComponent<BoxCollider>()->SetSize({200, 200, 0});
    holder->AddComponent<UIScrollDragger>();
    grid = holder->AddComponent<Grid>();
    itemTemplate->SetActive(false);
    itemTemplate->AddComponent<CustomGridItem>();
    lua.Set("grid", grid);
    lua.Set("template", itemTemplate);
    lua.Run(kHandlers);
  }

  // The holder is switched on before the script runs, and two frames follow so that the layout has
  // settled when the test looks.
  void Start(std::string_view script) {
    holder->SetActive(true);
    lua.Run(script);
    RunFrames(2);
  }
  void ScrollBy(float distance) {
    // A positive distance moves towards later rows, which means moving the content left or up.
    view->MoveRelative(kIsRow ? Vector3{-distance, 0, 0} : Vector3{0, distance, 0});
    RunFrames();
  }
  std::string Shown() { return lua.Run("return window()").AsText(); }
  std::string Told() { return lua.Run("return told()").AsText(); }
  /// Without the two markers.
  int ItemCount() const { return holder->transform().childCount() - 2; }

  // Each initialiser from the view down uses a member above it: the view sits on the clip, the
  // anchor under it and the holder under the anchor. Reordering them would use handles that are
  // not set yet.
  ScriptRuntime lua;
  LogCapture log;
  Handle<UIPanel> clip = AddClip({0, 0, 200, 200});
  Handle<UIScrollView> view = clip->sceneObject().AddComponent<UIScrollView>();
  Handle<UIAnchor> anchor = Add<UIAnchor>({}, clip);
  Handle<SceneObject> holder = UITree::AddChild(anchor->sceneObject(), "Grid");
  Handle<SceneObject> itemTemplate = SceneObject::Create("Row");
  Handle<Grid> grid;
};

using CustomGridTest = GridTest<CustomGrid>;
using HorizonGridTest = GridTest<HorizonGrid>;

// SetData comes before start() here, so the rows must wait for the template. InitComplete is
// registered twice, and the first handler is the one that runs, once.
TEST_F(CustomGridTest, OnlyTheWindowHasItemsAndItMovesInSteps) {
  Start(R"(
    grid:RegisterMethod("InitCompleteParam", "ready")
    grid:RegisterMethod("InitComplete", function(word) note(word, window()) end)
    grid:RegisterMethod("InitComplete", error)
    grid:RegisterMethod("RemoveItem", function(gone, again) parked = gone note("gone", #again, gone[1].data.id) end)
    grid:SetData(rows(0, 999, 50))
    start())");
  EXPECT_EQ(Told(), "ready:0-7 ");
  // The top stays within the first row of 50, so no new batch is sent.
  ScrollBy(39);
  lua.Run("expect(batches, 1) kept = items[4]");

  // The view now spans 269.5 to 469.5, that is rows 5 to 9; with two spare rows before and three
  // after, the window is 3 to 12. Rows 0 to 2 are parked and their items serve three of the five
  // new rows, so ten items are enough.
  ScrollBy(230);
  EXPECT_EQ(Shown(), "3-12");
  EXPECT_EQ(Told(), "gone:3:0 ");
  EXPECT_EQ(ItemCount(), 10);
  // Row 3 keeps its item while moving from fourth to first. The sixth entry is row 8, whose place
  // is 8 * 50 = 400, and it takes the first parked item. Each of the 1000 rows is measured once,
  // not again on scrolling.
  lua.Run(R"(
    expect(items[1], kept)
    expect(items[6], parked[1])
    expect(items[6]:GetData(), data[6])
    expect(items[6].posTable, places[6])
    expect(places[6].y .. " " .. places[6].height .. " " .. places[6].index, "400 50 8")
    expect(items[6]:GetTrans().localPosition.y, -400)
    expect(items[6].transform.localScale.x, 1)
    expect(grid.totalItemCount, 10)
    expect(grid.getBttomY, -50000)
    expect(measured, 1000))");
  EXPECT_NEAR(grid->GetCurrentDistance(), 269.5F, 0.01F);
  // The collider covers the whole list and not just the view, 1000 * 50 high and centred half way
  // down.
  EXPECT_THAT(holder->GetComponent<BoxCollider>()->size(), IsNear(Vector3{200, 50000, 0}));
  EXPECT_THAT(holder->GetComponent<BoxCollider>()->center(), IsNear(Vector3{0, -25000, 0}));
}

TEST_F(CustomGridTest, TheWindowIsFoundAmongUnevenSizes) {
  Start("start() grid.moreItem = 1 grid:SetData(rows(0, 0, 1000)) grid:SetData(rows(1, 500, 10))");
  EXPECT_EQ(Shown(), "0-2");
  // Row 0 is 1000 high and the rest 10, so 3004.5 falls in row 201 and the view's end at 3204.5 in
  // row 221. With moreItem at 1 there is one spare row before and two after, giving 200 to 223.
  ScrollBy(3004);
  EXPECT_EQ(Shown(), "200-223");
}

TEST_F(CustomGridTest, DataKeepTheirItemsAndSizesUntilTheyLeave) {
  // An empty list reports its bottom at the view's height, 200. A lone table counts as one row,
  // and false as the second argument puts rows in front, so row 5 moves below two rows of 20 to
  // -40. It keeps its item and its height of 30 although its size field now says 99. ClearData
  // leaves the window standing until the next SetData; items are then hidden by a scale of 0, and
  // RemoveFromStage is what deactivates them.
  Start(R"(
    start()
    expect(window() .. batches .. grid.getBttomY, "none1-200")
    grid:SetData({id = 5, size = 30})
    expect(window(), "5-5")
    local item, record = items[1], grid:GetPosListByLua()[1]
    data[1].size = 99
    grid:SetData(rows(3, 4, 20), false)
    expect(window() .. " " .. measured, "3-5 3")
    expect(items[3], item)
    expect(item.transform.localPosition.y .. " " .. record.luaTable.height, "-40 30")

    grid:RegisterMethod("Refresh", function(one, all) note(one.id or all[1].id .. all[2].id .. all[3].id) end)
    grid:RefreshAllItem()
    item:Refresh(data[1])
    expect(told(), "534 3 ")

    grid:ClearData()
    expect(window(), "3-5")
    grid:SetData(nil)
    expect(window() .. record.height .. item.transform.localScale.y, "none00")
    expect(item.sceneObject.activeSelf, true)
    grid:RemoveFromStage()
    expect(item.sceneObject.activeSelf, false)
    grid:SetData(rows(0, 0, 0))
    expect(items[1], item)
    expect(item.sceneObject.activeSelf, true))");
  // A row of height 0 gives scrolling nothing to move through, and the window must still hold it.
  ScrollBy(100);
  EXPECT_EQ(Shown(), "0-0");
}

TEST_F(CustomGridTest, TheEndsAreReported) {
  Start(R"(
    for _, name in ipairs{"TopHandler", "BottomHandler"} do
      grid:RegisterMethod(name, function(self, distance) expect(self, grid) note(name, math.floor(distance)) end)
    end
    grid.fixedHeight, grid.itemMinHeight = true, 30
    start()
    grid:SetData(rows(0, 19)))");
  EXPECT_NEAR(grid->GetScrollViewInfo().x, 601, 0.01F);
  // The distance goes from -70 to 390, 400 and 610. Twenty rows of 30 end at 600, so the view of
  // 200 misses the end at 390 and reaches it at 400. Being at the end sends nothing; the handlers
  // hear just the two large overshoots.
  ScrollBy(-70);
  ScrollBy(460);
  EXPECT_FALSE(grid->CheckInBottom());
  ScrollBy(10);
  EXPECT_TRUE(grid->CheckInBottom());
  ScrollBy(210);
  EXPECT_EQ(Told(), "TopHandler:-70 BottomHandler:610 ");
  // With a fixed height the sizes are not asked for, and these rows have none.
  lua.Run("expect(measured, 0)");
}

TEST_F(CustomGridTest, AViewOfAnotherSizeStartsOver) {
  Start("start() grid:SetData(rows(0, 99, 50))");
  ScrollBy(1000);
  // Changing the clip's height drops the scrolled distance: the list is back at its top, and 100
  // pixels with the three spare rows need rows 0 to 5.
  clip->baseClipRegion.w = 100;
  RunFrames(3);
  EXPECT_EQ(Shown(), "0-5");
  EXPECT_NEAR(grid->GetPanelPosY(), 0.5F, 0.01F);
}

// A failed SetData still keeps the rows it was given, so they can be put right in dataList.
// SetData(nil) adds nothing and lays the list out again, which places the second row at 10.
TEST_F(CustomGridTest, BadHandlersAreErrorsThatALaterLayoutRecoversFrom) {
  Start(R"(
    fails('no handler "SetData"', grid.initGameObjGrid, grid, template)
    fails('no handler "CalSize"', grid.SetData, grid, rows(0, 1, 1.5))
    start()
    fails("1.5", grid.SetData, grid, nil)
    grid.dataList[0].size, grid.dataList[1].size = 10, 10
    grid:SetData(nil)
    expect(places[2].y, 10))");
}

// The handler destroys the item it is handed and puts a new row in front while the grid is in the
// middle of a layout. Row 0 was taken out of dataList directly, so the following SetData(nil) is
// what finds its item without a row.
TEST_F(CustomGridTest, HandlersMayChangeTheListOrDestroyItems) {
  Start(R"(
    grid:RegisterMethod("RemoveItem", function(gone)
      gone[1].sceneObject:DestroyNow()
      if not added then added = true grid:SetData(rows(100, 100, 50), false) end
    end)
    start()
    grid:SetData(rows(0, 2, 50))
    grid.dataList:RemoveAt(0)
    grid:SetData(nil))");
  EXPECT_EQ(Shown(), "100-2");
  EXPECT_EQ(ItemCount(), 3);
  // Handing in a row that the list already holds must not add an item, however often the layout
  // runs again.
  lua.Run("grid:SetData(data[1]) grid:SetData(nil) grid:SetData(nil)");
  EXPECT_EQ(ItemCount(), 3);
}

TEST_F(CustomGridTest, AWrongTemplateIsLogged) {
  itemTemplate->GetComponent<CustomGridItem>()->DestroyNow();
  Start("start() grid:SetData(rows(0, 9, 50)) grid:UpdateItem()");
  ScrollBy(100);
  // The fault is logged once although initialising, new data, updating and scrolling all meet the
  // same template, and no batch reaches the handler.
  EXPECT_EQ(log.Count("perfab:没有继承CustomGridItem,组件无法初始化"), 1);
  lua.Run("expect(batches, 0)");
}

TEST_F(CustomGridTest, TheScrollViewIsLookedForAgainOnTheFirstFrame) {
  // This second grid has no scroll view above it at all, so it is the one whose look on the first
  // frame fails and is logged.
  Add<CustomGrid>({}, Add<UIAnchor>());
  holder->transform().SetParent(root->transform());
  holder->SetActive(true);
  lua.Run("start() expect(batches, 0)");
  // The holder was under the root when first switched on, found no view there and logged that
  // parent's name. Moving it under the anchor before a frame runs lets its second look succeed,
  // and the waiting layout is then sent.
  holder->transform().SetParent(anchor->transform());
  RunFrames();
  lua.Run("expect(batches, 1)");
  EXPECT_EQ(log.Count("CustomGrid:Start scrollView == null parentName:"), 1);
  EXPECT_EQ(log.Count("parentName:UI Root,"), 1);
}

TEST_F(CustomGridTest, ARecordFromBeforeARestartGetsANewTable) {
  const auto record = PoolManager::instance().GetData<CustomGridPosVO>();
  // Asking for the table ties the record to the running script state. The pool outlives that state
  // and hands the same record out again, so it must notice the restart and make a table anew with
  // its index at 0.
  ASSERT_TRUE(record->luaTable());
  PoolManager::instance().Add(record);
  LuaRuntime::DestoryLua();
  const ScriptRuntime next;
  ASSERT_EQ(PoolManager::instance().GetData<CustomGridPosVO>(), record);
  EXPECT_EQ(record->luaTable()->Get("index"), Value(0.0));
}

// Start and SetData send a batch each, and scrolling by 90 stays within the first column of 100,
// so the count remains 2. At 250 columns 0 and 1 have left the window, and their data are told to
// dispose of themselves.
TEST_F(HorizonGridTest, ItemsAreDisposedOfAsTheyScrollOut) {
  grid->fixedWidth = true;
  grid->itemMinWidth = 100;
  Start("start() grid.moreItem = 0 grid:SetData(rows(0, 9))");
  EXPECT_EQ(Shown(), "0-3");
  ScrollBy(90);
  lua.Run("expect(batches, 2)");
  ScrollBy(160);
  EXPECT_EQ(Shown(), "2-5");
  EXPECT_EQ(Told(), "dispose:0 dispose:1 ");
  EXPECT_EQ(grid->GetPanelPosX(), 250);
  // The fourth item is row 5 at 5 * 100 = 500 and bears the template's plain name. Giving this
  // grid the same table twice is an error, even an empty one.
  lua.Run(R"(
    expect(items[4].name .. items[4].transform.localPosition.x, "Row500")
    grid:ClearData()
    grid:SetData(rows(0, 2))
    local twice = {}
    grid:SetData(twice)
    fails("twice", grid.SetData, grid, twice))");
}

// An item is as wide as the view, so each is a page. A drag of 30 springs back and one of 60 turns
// a page, but never past the first or last. The cases run on from each other, so each starts on
// the page before it in the list.
TEST_F(HorizonGridTest, ADragComesToRestOnAPage) {
  grid->fixedWidth = grid->fixedScroll = true;
  grid->itemMinWidth = 200;
  Start("start() grid:SetData(rows(0, 2))");
  const struct {
    float drag;
    int page;
  } cases[] = {{150, 0}, {-30, 0}, {-60, 1}, {-18, 1}, {18, 1}, {30, 1}, {-60, 2}, {-150, 2}, {60, 1}};
  for (const auto& [drag, page] : cases) {
    // The pointer travels from one side of the middle to the other, so a negative drag pulls the
    // content left, towards later pages.
    Fling({-drag / 2, 0}, {drag / 2, 0});
    RunSeconds(3);
    EXPECT_NEAR(grid->GetPanelPosX(), 200.0F * static_cast<float>(page), 1) << "after a drag of " << drag;
  }
}

TEST_F(HorizonGridTest, ADestroyedGridLetsGoOfEverything) {
  grid->fixedWidth = grid->fixedScroll = true;
  Start("start() grid:SetData(rows(0, 1))");
  const Ref<CustomGridPosVO> record = grid->GetPosListByLua()[1];
  // The handlers on the scroll view were hooked up while fixedScroll was on. Turning it off first
  // checks that destruction removes them whatever the flag says by then.
  grid->fixedScroll = false;
  holder->Destroy();
  RunFrames();
  EXPECT_EQ(Told(), "dispose:0 dispose:1 ");
  // The grid takes the scene object given as its template along with it, and must leave no copies
  // at the top of the scene.
  EXPECT_FALSE(itemTemplate);
  for (const Handle<SceneObject>& object : Scenes::roots()) EXPECT_NE(object->name, "Row(Clone)");
  EXPECT_TRUE(view->onMomentumMove.empty() && view->onDragFinished.empty() && view->onDragStarted.empty() &&
              view->onStoppedMoving.empty());
  // Two rows meant two records, so two are drawn from the pool to be sure of meeting the one
  // remembered.
  const std::vector reused{PoolManager::instance().GetData<CustomGridPosVO>(),
                           PoolManager::instance().GetData<CustomGridPosVO>()};
  EXPECT_THAT(reused, Contains(record));
}

// The finger moves 360 pixels in four steps, so a distance above 700 shows that the list ran on
// after it was lifted. A view of 400 touches at most nine rows of 50, and five spare ones make the
// limit of 14 item objects for 10000 rows. The row template is a loaded resource here, and it must
// survive the destruction of the list.
TEST(GridsInAGame, AListIsFlungAndItsRowsAreRecycled) {
  const ScriptedGame game(R"(
    local layer = GameFrameWork.LayerManager.instance.TIPS.transform
    local list = Host.SceneObject.Instantiate(Host.BuiltinResources.Load("List"), layer)
    local grid, row = list:GetComponentInChildren(GameFrameWork.CustomGrid), Host.BuiltinResources.Load("Row")
    local story, seen, objects, first = "", {}, 0
    grid:RegisterMethod("SetData", function(items, data)
      first = data[1]
      for index, item in ipairs(items) do
        if not seen[item] then seen[item], objects = true, objects + 1 end
        item:GetComponent(UILabel).text = "Row " .. data[index]
        expect(item.transform.localPosition.y, -50 * data[index])
      end
    end)
    for _, name in ipairs{"DragStarted", "StoppedMoving"} do
      grid:RegisterMethod(name, function(self) expect(self, grid) story = story .. name .. " " end)
    end
    grid:initGameObjGrid(row)
    local rows = ArrayList()
    for id = 0, 9999 do rows:Add(id) end
    grid:SetData(rows)
    frames(3)

    local function at(y) return Host.Vector2(320, 568 + y) end
    Host.Input.PointerDown(at(-180))
    for step = 1, 4 do frames() Host.Input.PointerMove(at(-180 + 90 * step)) end
    frames()
    Host.Input.PointerUp(at(180))
    await(function() return story:find("Stopped") end)

    expect(story, "DragStarted StoppedMoving ")
    local distance = grid:GetCurrentDistance()
    assert(distance > 700, distance)
    assert(math.abs(first + 2 - distance / 50) < 3, first)
    assert(objects <= 14, objects)
    list:Destroy()
    frames(2)
    expect(row.name, "Row")
    print("recycled"))",
                          {{"Resources/List.prefab", R"({"layer": 5, "components": [
      {"class": "UIPanel", "depth": 2000000, "clipping": "SoftClip", "baseClipRegion": [0, 0, 400, 400]},
      {"class": "UIScrollView", "movement": "Vertical"}], "children": [
      {"name": "Anchor", "layer": 5, "components": [{"class": "UIAnchor", "container": "..", "side": "Top"}], "children": [
        {"name": "Grid", "layer": 5, "components": [{"class": "BoxCollider", "size": [400, 1, 0]},
          {"class": "UIScrollDragger"}, {"class": "CustomGrid", "fixedHeight": true, "itemMinHeight": 50}]}]}]})"},
                           {"Resources/Row.prefab", R"({"components": [
      {"class": "UILabel", "pivot": "Top", "width": 400, "height": 50}, {"class": "CustomGridItem"}]})"}});
  const Program::Outcome outcome = game.Play({"--size", "640x1136", "--frames", "5000"});
  EXPECT_THAT(outcome, EndsWell());
  // The word is printed on the story's last line, so finding it shows that every check before it
  // was reached.
  EXPECT_THAT(outcome.out, HasSubstr("recycled"));
}

TEST(UITableSimpleTest, ChildrenTakeTheSizesGiven) {
  const Handle<SceneObject> object = SceneObject::Create();
  for (int index = 0; index < 5; ++index) {
    SceneObject::Create("Child", object->transform())->transform().SetLocalPosition({7, 7, 3});
  }
  // An inactive child takes no place and uses up no size, so four children remain for three sizes.
  object->transform().GetChild(1).sceneObject().SetActive(false);
  const auto table = object->AddComponent<UITableSimple>();
  const auto places = [&] {
    std::vector<Vector3> all;
    for (const Handle<Transform>& child : table->GetChildList()) all.push_back(child->localPosition());
    return all;
  };
  Script lua;
  lua.Set("layout", table);
  // No sizes have been given yet, so this Reposition does nothing and the callback stays silent.
  lua.Run("calls, layout.Tag = 0, 10 layout.onReposition = function() calls = calls + 1 end layout:Reposition()");
  RunFrames();

  lua.Run("expect(calls, 0) layout:SetSizeList{100, 50, 80} layout:Reposition()");
  // Each place is the one before plus its size and the gap of 10: 0, 100 + 10 = 110, 110 + 50 + 10
  // = 170. The child without a size stays where it was, and depth is kept throughout.
  EXPECT_EQ(places(), (std::vector<Vector3>{{0, 0, 3}, {110, 0, 3}, {170, 0, 3}, {7, 7, 3}}));
  // Setting repositionNow waits for the next frame, so the count is still 1 on this line.
  // Afterwards the table has switched itself off, and totalSize is 100 + 50 + 80 = 230, without
  // the gaps.
  lua.Run("layout.arrangement, layout.repositionNow = 2, true expect(calls, 1)");
  RunFrames();
  EXPECT_EQ(places(), (std::vector<Vector3>{{0, 0, 3}, {0, -110, 3}, {0, -170, 3}, {7, 7, 3}}));
  lua.Run("expect(calls, 2) expect(layout.totalSize, 230) expect(layout.enabled, false)");
}

}  // namespace
}  // namespace motte::test
