#pragma once

#include <utility>
#include <vector>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Maths.h"

namespace motte::inline host {
class MeshHolder;
class MeshRenderer;
class SceneObject;
}  // namespace motte::inline host

namespace motte {

/// A march on the world map: a band from the start cell to the target cell whose texture scrolls along it, and a
/// marker, the child "ArmyObject", that walks from the start to the target on the server clock. The texture holds four
/// bands one above the other; the first of the second texture coordinates is the opacity. Set the cells, then the
/// times; the line then moves by itself each frame, on the main thread.
class LineSegmentSetting : public ThreadMonoBehavior {
 public:
  /// The map's cells (column, row) of the start and the target, and the server's rows of the two, which measure the
  /// march. Negative coordinates count as 0, and a target on the start is moved 0.001 to the right. Rebuilds the mesh.
  void SetPosition(float orgX, float orgY, float destX, float destY, float serveOrgY, float serverDestY);
  /// The march's start, its end and the end it had before any speed-up, in server-clock milliseconds, and its speed in
  /// server cells per hour. A march that ends earlier than planned scrolls faster, by as much, up to `LineMaxSpeed`.
  void SetArmyTime(double sT, double eT, double oT, double speed);
  /// 0 draws the whole band; 1 only its two ends, fading inwards, once the line is long enough for both. Rebuilds the
  /// mesh; other values leave it as it is.
  void SetShowType(int type);
  /// Scrolls the texture by the scaled frame time and places the marker by the server clock. While `VisibleCon` is set
  /// a line out of sight stands still.
  void CustomUpdate() override;

  /// Cells as the map shows them.
  Vector2 StartCell, EndCell;
  /// The same cells with the server's rows.
  Vector2 ServerStartCell, ServerEndCell;
  /// The band of the texture, 1 to 4 from the bottom.
  int LineType = 3;
  /// In show type 1, the world length drawn at each end.
  float ShowLength = 4;
  /// The band's width in world units; the texture repeats once per this length along the line.
  float LineHeight = 0.112676054F;
  /// Texture lengths per second.
  double Speed = 1.0;
  /// The most that `SetArmyTime` sets `Speed` to.
  int LineMaxSpeed = 14;
  /// For the scripts.
  float ArmyPos = 0;
  float MaxPos = 1;
  /// In show type 1, the opacity at the ends and `ShowLength` inwards; kept within 0 to 1.
  float StartAlpha = 1;
  float EndAlpha = 0;
  int ShowType = 0;
  /// Lets a line that no camera sees stand still.
  bool VisibleCon = true;
  /// Found when the line starts.
  Handle<SceneObject> ArmyObject;

  /// The two ends in the line's own frame.
  Vector2 StartPoint, EndPoint;
  /// The march's length in server cells.
  float diatance = 1;
  /// Server-clock milliseconds.
  double startTime = 0, endTime = 0, origEndTime = 0;
  /// Server cells per millisecond.
  float armySpeed = 0;
  /// How far the texture has scrolled, in texture lengths; kept above -1000.
  float uvOffset = 0;

 protected:
  void OnFirstFrame() override;

 private:
  /// The kind of mesh last built: none yet, the whole band in 4 vertices, or its two ends in 8.
  enum class Shape { None, Band, Ends };

  void FilterPosition();
  void RebuildMesh();
  std::vector<Vector2> TextureCoordinates() const;
  /// Where the two ends stop, as fractions of the line: 0 and 0 for a whole band.
  std::pair<float, float> cuts() const;
  void MoveArmy();

  Handle<MeshHolder> _meshHolder;
  Handle<MeshRenderer> _meshRenderer;
  Shape _shape = Shape::None;
};

}  // namespace motte
