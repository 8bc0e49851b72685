/*
 * Runs a CullingGroup through whole frames and checks which spheres it reports. The fixture's
 * callback turns each event into a Change, and Frame() empties the list, runs frames and returns
 * what arrived, so an expectation covers only what changed since the previous call. The group
 * keeps its state between calls, which makes the order of the steps within a test matter.
 */
#include "host/render/CullingGroup.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

struct Change {
  int index;
  bool isVisible, wasVisible;
  int distance, previousDistance;

  bool operator==(const Change&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Change& change) {
    return out << "{" << change.index << ", " << change.isVisible << ", " << change.wasVisible << ", "
               << change.distance << ", " << change.previousDistance << "}";
  }
};

class CullingGroupTest : public Test {
 protected:
  CullingGroupTest() {
    group->targetCamera = camera;
    // Two distances make three bands: 0 up to 10, 1 up to 50 and 2 beyond.
    group->SetBoundingDistances({10, 50});
    group->onStateChanged = [this](const Ref<CullingGroupEvent>& event) {
      changes.push_back(
          {event->index, event->isVisible, event->wasVisible, event->currentDistance, event->previousDistance});
    };
  }

  std::vector<Change> Frame() {
    changes.clear();
    RunFrames();
    return changes;
  }

  // 64 by 48 units around the origin, seen from the origin.
  Handle<Camera> camera = MakePixelCamera(64, 48);
  Ref<CullingGroup> group = New<CullingGroup>();
  std::vector<Change> changes;
};

TEST_F(CullingGroupTest, ItReportsEachSphereOnceAndThenOnlyWhatChangesInTheFramesThatAreNotDrawn) {
  // In view and near; out of view and in the middle band; in view but beyond the last band; out of the count.
  group->SetBoundingSpheres({{{0, 0, 0}, 1}, {{40, 0, 0}, 2}, {{0, 0, 90}, 1}, {{0, 0, 0}, 1}});
  // The fourth sphere lies in full view at the origin, so only the count keeps it from being
  // reported.
  group->SetBoundingSphereCount(3);
  // A new sphere counts as unseen and in band 0 before. Sphere 1 spans x 38 to 42, past the edge
  // at 32, and is reported for its band alone.
  EXPECT_THAT(Frame(),
              ElementsAre(Change{0, true, false, 0, 0}, Change{1, false, false, 1, 0}, Change{2, true, false, 2, 0}));
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_TRUE(group->IsVisible(2));
  EXPECT_EQ(group->GetDistance(1), 1);
  EXPECT_THROW(group->IsVisible(3), Error);

  // A sphere reaching over the edge of the view is seen; its surface counts for the bands.
  group->SetBoundingSphere(1, {{40, 0, 0}, 9});
  // The centre is 20 away but the surface only 5, so the sphere stays in band 0 and is not
  // reported.
  group->SetBoundingSphere(0, {{0, 0, 20}, 15});
  EXPECT_THAT(Frame(), ElementsAre(Change{1, true, false, 1, 1}));

  // Bands are measured from the reference point once it is set.
  const auto point = SceneObject::Create("Far");
  point->transform().SetPosition({0, 0, 90});
  // From z 90 the surfaces are about 55, 89 and 0 away, which gives the bands 2, 2 and 0.
  group->SetDistanceReferencePoint(&point->transform());
  EXPECT_THAT(Frame(),
              ElementsAre(Change{0, true, true, 2, 0}, Change{1, true, true, 2, 1}, Change{2, true, true, 0, 2}));
}

TEST_F(CullingGroupTest, ACallbackMayDisposeOfTheGroupOrDropItAndNothingIsEvaluatedWithoutACamera) {
  group->SetBoundingSpheres({{{0, 0, 0}, 1}, {{1, 0, 0}, 1}});
  group->onStateChanged = [this](const Ref<CullingGroupEvent>& event) {
    changes.push_back({event->index, event->isVisible, event->wasVisible, event->currentDistance, 0});
    // Drops the fixture's reference while events are still going out; the second event arrives all
    // the same.
    group = nullptr;
  };
  const Handle<CullingGroup> handle = group.get();
  EXPECT_THAT(Frame(), SizeIs(2));
  EXPECT_FALSE(handle);

  group = New<CullingGroup>();
  group->targetCamera = camera;
  group->SetBoundingSpheres({{{0, 0, 0}, 1}, {{1, 0, 0}, 1}});
  group->onStateChanged = [this](const Ref<CullingGroupEvent>&) {
    changes.push_back({});
    // Disposing stops the delivery at once: two spheres came into view, but one event is heard.
    group->Dispose();
  };
  EXPECT_THAT(Frame(), SizeIs(1));
  group->SetBoundingSpheres({{{0, 0, 0}, 1}});
  EXPECT_THAT(Frame(), IsEmpty());

  const auto spare = New<CullingGroup>();
  spare->SetBoundingSpheres({{{0, 0, 0}, 1}});
  spare->onStateChanged = [this](const Ref<CullingGroupEvent>&) { changes.push_back({}); };
  EXPECT_THAT(Frame(), IsEmpty());
  // The sphere still counts as unseen after the frame without a camera, so it is reported now.
  spare->targetCamera = camera;
  EXPECT_THAT(Frame(), SizeIs(1));
}

TEST_F(CullingGroupTest, ScriptsHearOfSpheresThatComeIntoView) {
  Script script;
  // Lua lists start at 1, sphere indices at 0. Sphere 1 goes from a surface 98 away, band 2, to
  // one 18 away, band 1, and into view.
  script.Run(R"(
    local group = Host.CullingGroup()
    group.targetCamera = Host.Camera.all[1]
    group:SetBoundingSpheres({Host.Vector3(0, 0, 0), Host.Vector3(100, 0, 0)}, 2)
    group:SetBoundingDistances({5, 50})
    local heard = {}
    group.onStateChanged = function(event)
      heard[#heard + 1] = string.format("%d %s %d", event.index, tostring(event.hasBecomeVisible),
                                        event.currentDistance)
    end
    frames(1)
    expect(table.concat(heard, ","), "0 true 0,1 false 2")
    group:SetBoundingSphere(1, Host.Vector3(20, 0, 0), 2)
    heard = {}
    frames(1)
    expect(table.concat(heard, ","), "1 true 1")
    local position, radius = group:GetBoundingSphere(1)
    expect(position.x, 20)
    expect(radius, 2)
    fails("no sphere 5", group.GetBoundingSphere, group, 5)
    group:Dispose()
  )");
}

}  // namespace
}  // namespace motte::test
