/*
 * Checks that scrolling a list costs about the same and keeps as many item objects with 100,000
 * rows as with 100. ScrollingList builds a grid in a scroll view, fills it through a script and
 * moves it near its end. Both lists live in one shared Lists object and stay hidden except while
 * they are built or timed.
 */
#include "Ratio.h"
#include "host/scene/FrameLoop.h"
#include "support/ScriptRuntime.h"
#include "support/UIScene.h"
#include "ui/grids/CustomGrid.h"
#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::bench {
namespace {

constexpr int kRowHeight = 50, kViewHeight = 500, kStride = 40;

/// A list that scrolls to and fro near its end, by one scroll step a frame. Its first row is far higher than the rest,
/// so that the place of a row cannot be told by a division.
class ScrollingList {
 public:
  explicit ScrollingList(int rows) {
    const Handle<UITexture> row = Singleton<test::UIScene>().AddBox(kWhite, {0, 0, 200, kRowHeight});
    row->SetPivot(UIWidget::Pivot::Top);
    row->sceneObject().AddComponent<CustomGridItem>();
    row->sceneObject().SetActive(false);

    test::Script& lua = Singleton<test::ScriptRuntime>();
    lua.Set("grid", _grid);
    lua.Set("template", row->sceneObject());
    lua.Set("count", rows);
    lua.Run(R"(
      grid:RegisterMethod("CalSize", function(datum) return {width = 0, height = datum.id == 1 and 500 or 50} end)
      grid:RegisterMethod("SetData", function(items, data)
        for index, item in ipairs(items) do item.addInfo = data[index].id end
      end)
      grid:initGameObjGrid(template)
      local rows = ArrayList()
      for id = 1, count do rows:Add({id = id}) end
      grid:SetData(rows))");

    // With 100 rows this is 20 * 50 + 25 = 1025. Fewer than 80 rows would make the distance
    // negative.
    _view->MoveRelative({0, static_cast<float>(rows - 2 * kStride) * kRowHeight + kRowHeight / 2.0F, 0});
    for (int frame = 0; frame < 2 * kStride; ++frame) Scroll();
    Show(false);
  }

  /// The frames that one list is measured by must not run the other.
  void Show(bool isShown) const { _view->sceneObject().SetActive(isShown); }
  void Scroll() {
    // 40 frames forward, then 40 back, 2,000 units each way. The constructor's 80 warm-up frames
    // are one whole round, so timing begins at the starting place.
    const bool isForward = _frame++ % (2 * kStride) < kStride;
    _view->MoveRelative({0, isForward ? float{kRowHeight} : -float{kRowHeight}, 0});
    FrameLoop::Step(1.0 / 30);
  }
  double itemCount() const {
    // Inactive objects must be included, since the list is hidden whenever it is not being timed.
    return static_cast<double>(_grid->sceneObject().GetComponentsInChildren<CustomGridItem>(Inactive::Include).size());
  }

 private:
  // Declared before the grid, whose initialiser uses the view to find its parent.
  Handle<UIScrollView> _view =
      Singleton<test::UIScene>().AddClip({0, 0, 200, kViewHeight})->sceneObject().AddComponent<UIScrollView>();
  Handle<CustomGrid> _grid = Singleton<test::UIScene>().Add<CustomGrid>(
      {0, kViewHeight / 2.0F}, UITree::AddChild(_view->sceneObject(), "Content")->transform());
  int _frame = 0;
};

struct Lists {
  // The long list is built first and hides itself at the end of its constructor, so it does not
  // run during the short one's warm-up.
  ScrollingList longList{100'000}, shortList{100};
};

template <ScrollingList Lists::* kList>
void ScrollingFrames(benchmark::State& state) {
  ScrollingList& list = Singleton<Lists>().*kList;
  list.Show(true);
  for ([[maybe_unused]] auto each : state) list.Scroll();
  list.Show(false);
}

const Ratio kScrolling("scrolling frame of a list: 100,000 rows / 100", 2, ScrollingFrames<&Lists::longList>,
                       ScrollingFrames<&Lists::shortList>);

const Ratio kItems("item objects of a list: 100,000 rows / 100", 1,
                   [] { return Singleton<Lists>().longList.itemCount() / Singleton<Lists>().shortList.itemCount(); });

}  // namespace
}  // namespace motte::bench
