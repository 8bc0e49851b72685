/*
 * Registers the two line components with their base class, so that their methods and fields can be
 * reached by name. Fields are bound as plain data members, so a write to one runs no code of the
 * class.
 */
#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "worldmap/lines/LineSegmentController.h"
#include "worldmap/lines/LineSegmentSetting.h"

namespace motte {

void DescribeWorldmapLines(Types& types) {
  // The cells are read when the line starts, and `SetPosition` overwrites them; a later write to
  // `StartCell` alone moves nothing. `StartAlpha` and `EndAlpha` show at the next rebuild, while
  // `LineType` shows as soon as a frame update recomputes the texture coordinates.
  types.Class<LineSegmentSetting, ThreadMonoBehavior>("LineSegmentSetting")
      .Method("SetPosition", &LineSegmentSetting::SetPosition)
      .Method("SetArmyTime", &LineSegmentSetting::SetArmyTime)
      .Method("SetShowType", &LineSegmentSetting::SetShowType)
      .Method("CustomUpdate", &LineSegmentSetting::CustomUpdate)
      .Field("StartCell", &LineSegmentSetting::StartCell, kScriptStored)
      .Field("EndCell", &LineSegmentSetting::EndCell, kScriptStored)
      .Field("ServerStartCell", &LineSegmentSetting::ServerStartCell, kScriptStored)
      .Field("ServerEndCell", &LineSegmentSetting::ServerEndCell, kScriptStored)
      .Field("LineType", &LineSegmentSetting::LineType, kScriptStored)
      .Field("ShowLength", &LineSegmentSetting::ShowLength, kScriptStored)
      .Field("LineHeight", &LineSegmentSetting::LineHeight, kScriptStored)
      .Field("Speed", &LineSegmentSetting::Speed, kScriptStored)
      .Field("ArmyPos", &LineSegmentSetting::ArmyPos, kScriptStored)
      .Field("LineMaxSpeed", &LineSegmentSetting::LineMaxSpeed, kScriptStored)
      .Field("VisibleCon", &LineSegmentSetting::VisibleCon, kScriptStored)
      .Field("MaxPos", &LineSegmentSetting::MaxPos, kStored)
      .Field("StartAlpha", &LineSegmentSetting::StartAlpha, kStored)
      .Field("EndAlpha", &LineSegmentSetting::EndAlpha, kStored)
      .Field("ShowType", &LineSegmentSetting::ShowType, kStored);

  // `FollowCamera` has to be filled in, since `CustomUpdate` does nothing without it.
  types.Class<LineSegmentController, ThreadMonoBehavior>("LineSegmentController")
      .Unlisted()
      .Field("FollowCamera", &LineSegmentController::FollowCamera, kStored);
}

}  // namespace motte
