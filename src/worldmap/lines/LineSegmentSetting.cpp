#include "worldmap/lines/LineSegmentSetting.h"

#include <array>

#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "net/clock/ServerTimeManager.h"

namespace motte {
namespace {

/// The map's grid: a cell's centre is at (x × width, -y × height).
constexpr float kCellWidth = 1, kCellHeight = 0.5F;
/// How far a target on its start is moved, so that no line or march has length 0.
constexpr float kSeparation = 0.001F;
/// The texture's bands each take a quarter of its height.
constexpr float kBandHeight = 0.25F;
/// The scroll position wraps by this many texture lengths before floats lose their fraction.
constexpr float kScrollWrap = 1000;
/// The marker stands just in front of the band.
constexpr float kMarkerDepth = -0.1F;

constexpr std::array kBandTriangles{1, 2, 3, 2, 1, 0};
constexpr std::array kEndsTriangles{1, 2, 3, 2, 1, 0, 5, 6, 7, 6, 5, 4};

Vector2 CellCentre(Vector2 cell) { return {cell.x * kCellWidth, -cell.y * kCellHeight}; }

/// The values at the band's four corners (start left, start right, end left, end right) at the vertices of the mesh:
/// the corners alone, or for the two ends also the pairs at the fractions `near` and `far` along the line.
template <class T>
std::vector<T> Spread(const std::array<T, 4>& corners, bool ends, float near, float far) {
  const auto [startLeft, startRight, endLeft, endRight] = corners;
  if (!ends) return {startLeft, startRight, endLeft, endRight};
  return {startLeft,
          startRight,
          LerpUnclamped(startLeft, endLeft, near),
          LerpUnclamped(startRight, endRight, near),
          LerpUnclamped(startLeft, endLeft, far),
          LerpUnclamped(startRight, endRight, far),
          endLeft,
          endRight};
}

}  // namespace

void LineSegmentSetting::SetPosition(float orgX, float orgY, float destX, float destY, float serveOrgY,
                                     float serverDestY) {
  StartCell = {orgX, orgY};
  EndCell = {destX, destY};
  ServerStartCell = {orgX, serveOrgY};
  ServerEndCell = {destX, serverDestY};
  FilterPosition();
  RebuildMesh();
}

void LineSegmentSetting::SetArmyTime(double sT, double eT, double oT, double speed) {
  startTime = sT;
  endTime = eT;
  origEndTime = oT;
  armySpeed = static_cast<float>(speed) / 3600 / 1000;
  if (eT == oT) {
    Speed = 1;
    return;
  }
  const auto planned = static_cast<float>(oT - sT), actual = static_cast<float>(eT - sT);
  // A march that takes no time at all has been sped up as far as it goes.
  Speed = actual == 0 ? static_cast<float>(LineMaxSpeed) : std::min(static_cast<float>(LineMaxSpeed), planned / actual);
}

void LineSegmentSetting::SetShowType(int type) {
  ShowType = type;
  RebuildMesh();
}

void LineSegmentSetting::CustomUpdate() {
  if (!_meshHolder || (VisibleCon && !(_meshRenderer && _meshRenderer->isVisible()))) return;
  uvOffset = static_cast<float>(uvOffset - Clock::deltaTime() * Speed);
  if (uvOffset <= -kScrollWrap) uvOffset += kScrollWrap;
  if (_shape != Shape::None && _meshHolder->sharedMesh) _meshHolder->mesh()->SetUvs(TextureCoordinates());
  MoveArmy();
}

void LineSegmentSetting::OnFirstFrame() {
  const Handle<Transform> marker = transform().Find("ArmyObject");
  ArmyObject = marker ? Handle(&marker->sceneObject()) : nullptr;
  _meshHolder = GetComponent<MeshHolder>();
  _meshRenderer = GetComponent<MeshRenderer>();
  // A new one of its own, since the line builds it.
  if (_meshHolder) _meshHolder->SetMesh(New<Mesh>());
  FilterPosition();
  RebuildMesh();
}

void LineSegmentSetting::FilterPosition() {
  for (Vector2* cell : {&StartCell, &EndCell, &ServerStartCell, &ServerEndCell}) {
    *cell = {std::max(cell->x, 0.0F), std::max(cell->y, 0.0F)};
  }
  if (StartCell == EndCell) EndCell.x += kSeparation;
  if (ServerStartCell == ServerEndCell) ServerEndCell.x += kSeparation;
  StartPoint = CellCentre(StartCell);
  EndPoint = CellCentre(EndCell);
  diatance = Distance(ServerStartCell, ServerEndCell);
}

void LineSegmentSetting::RebuildMesh() {
  if (!_meshHolder || !_meshHolder->sharedMesh) return;
  StartAlpha = Clamp01(StartAlpha);
  EndAlpha = Clamp01(EndAlpha);
  const Vector2 along = EndPoint - StartPoint;
  const float length = Length(along);
  if (ShowType == 0 || length < 2 * ShowLength) {
    _shape = Shape::Band;
  } else if (ShowType == 1) {
    _shape = Shape::Ends;
  } else {
    return;
  }

  // The unit normal to the right of the direction.
  const float angle = std::atan2(along.y, along.x);
  const Vector2 right = Vector2{std::sin(angle), -std::cos(angle)} * (LineHeight / 2);
  const auto at = [](Vector2 point) { return Vector3{point.x, point.y, 0}; };
  const bool ends = _shape == Shape::Ends;
  const auto [near, far] = cuts();
  const Vector2 outer{StartAlpha, 0}, inner{EndAlpha, 0};

  Mesh& mesh = *_meshHolder->mesh();
  mesh.Clear();
  mesh.SetVertices(Spread<Vector3>(
      {at(StartPoint - right), at(StartPoint + right), at(EndPoint - right), at(EndPoint + right)}, ends, near, far));
  mesh.SetUvs(TextureCoordinates());
  mesh.SetUv2s(ends ? std::vector{outer, outer, inner, inner, inner, inner, outer, outer}
                    : std::vector(4, Vector2{1, 0}));
  mesh.SetTriangles(ends ? std::vector(kEndsTriangles.begin(), kEndsTriangles.end())
                         : std::vector(kBandTriangles.begin(), kBandTriangles.end()));
}

std::vector<Vector2> LineSegmentSetting::TextureCoordinates() const {
  const float length = Distance(StartPoint, EndPoint);
  const float repeats = LineHeight != 0 ? length / LineHeight : 0;
  const auto top = static_cast<float>(LineType) * kBandHeight, bottom = top - kBandHeight;
  const auto [near, far] = cuts();
  return Spread<Vector2>(
      {Vector2{uvOffset, top}, {uvOffset, bottom}, {repeats + uvOffset, top}, {repeats + uvOffset, bottom}},
      _shape == Shape::Ends, near, far);
}

std::pair<float, float> LineSegmentSetting::cuts() const {
  if (_shape != Shape::Ends) return {0, 0};
  const float length = Distance(StartPoint, EndPoint);
  return {ShowLength / length, (length - ShowLength) / length};
}

void LineSegmentSetting::MoveArmy() {
  if (!ArmyObject) return;
  const double now = ServerTimeManager::instance().curTime();
  // The share of the march still ahead.
  float ahead = 0;
  if (startTime >= endTime) {
    ahead = 1;
  } else if (now <= endTime && diatance > 0) {
    ahead = armySpeed * static_cast<float>(endTime - now) / diatance;
  }
  const Vector2 at = Lerp(EndPoint, StartPoint, ahead);
  ArmyObject->transform().SetPosition(transform().TransformPoint({at.x, at.y, kMarkerDepth}));
}

}  // namespace motte
