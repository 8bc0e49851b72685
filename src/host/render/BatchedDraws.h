#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>

#include "host/render/Renderer.h"
#include "host/render/gl/InstanceData.h"

namespace motte::inline host {

class LightmapData;

/// One part of a renderer's mesh with one material.
struct DrawItem {
  /// Transparent, sorting order, queue, distance, place: the lowest is drawn first.
  std::tuple<bool, int, int, float, size_t> order;
  Renderer* renderer;
  Mesh* mesh;
  int part;
  const Material* material;
  /// The renderer's, in the world.
  Bounds bounds;
  /// The renderer's light map, if it has one, and where its second texture coordinates find it.
  const LightmapData* lightmap = nullptr;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

/// Draws a camera's items in as few draw calls as their picture allows. The small meshes of renderers that allow it
/// (`MeshRenderer`, `SpriteRenderer`) that share a material, a render queue, a sorting order and equal property blocks
/// are merged into one mesh in world space, drawn where the first of them would have been. Light-mapped ones merge with
/// those of the same light map, whose scales and offsets are put into the merged mesh's second texture coordinates. An
/// item joins an earlier group only past draws whose items' screen areas it does not touch, so wherever two draws
/// overlap they keep the order given. A group's mesh lasts from frame to frame: only the vertices of members that moved
/// or changed are sent again, and a group whose members all stood still sends nothing.
///
/// Items whose shader names instanced properties are never merged. Under the same rule of order, those that share a
/// mesh part, a material, a light map, a render queue, a sorting order and which way their model matrices face, and
/// whose property blocks differ only in the instanced properties, are drawn as the instances of one call.
class BatchedDraws {
 public:
  /// Meshes that use more vertices are drawn on their own.
  static constexpr size_t kMostVertices = 512;
  /// How many draws back an item looks for a group to join.
  static constexpr int kLookBack = 64;
  /// The screen is cut into this many rows and columns of cells, to tell which areas a draw covers.
  static constexpr int kGridSide = 64;
  /// One bit a cell; one number a row.
  using Grid = std::array<uint64_t, kGridSide>;

  /// What the caller knows of a camera's items since its last draw.
  enum class Known {
    /// Nothing: their draw calls are planned afresh.
    Nothing,
    /// Some of the renderers have moved, and so may have come into sight, left it or taken other places in the order;
    /// nothing else of them has changed (meshes, parts, materials, values, order and queue), nor has the camera. Where
    /// the same items come in the same order and no place decided how they were grouped, the plan still holds.
    Moved,
    /// They are the very items of the last draw, as they stood then (the same renderers, meshes, parts, materials and
    /// values, in the same places, seen the same way), so that the draw calls planned for them still hold; only their
    /// meshes' content may have changed.
    Same,
  };

  /// `items` in the order of drawing. `afterOpaque`, when given, runs once the opaque items are drawn, before the
  /// first transparent one.
  void Draw(const Camera& camera, std::span<const DrawItem> items, const Matrix4& viewProjection,
            Known known = Known::Nothing, const std::function<void()>& afterOpaque = {});
  /// Ends a frame: forgets the groups that were drawn neither in it nor in the one before.
  void EndFrame();
  /// One bit a part that is small enough to be merged, for meshes of up to 64 parts: with the mesh's bounds, what its
  /// content changes of how its items are planned.
  static uint64_t MergeableParts(const Mesh& mesh);

 private:
  static constexpr size_t kNone = ~size_t{0};

  /// A draw call: its items, linked through `Plan::next`.
  struct Planned {
    size_t first, last, count;
    /// Of its items' bounds, in normalised device coordinates.
    Rect area;
    bool canJoin;
    /// Whether its items are drawn as instances rather than merged.
    bool instanced;
  };
  /// Which item a plan was made for.
  struct PlannedItem {
    const Renderer* renderer;
    const Material* material;
    int part;
    bool operator==(const PlannedItem&) const = default;
  };
  /// A camera's draw calls, with their items linked.
  struct Plan {
    std::vector<Planned> planned;
    std::vector<size_t> next;
    std::vector<PlannedItem> items;
    /// Whether no item's screen area decided which draw it joined: each joined the draw just before it, if any.
    bool isAreaFree = false;
    uint64_t lastFrame = 0;
  };
  /// What a group's mesh holds of one item, and where.
  struct Member {
    Handle<Renderer> renderer;
    const Mesh* mesh;
    int part;
    uint64_t meshVersion, poseVersion;
    size_t firstVertex, vertexCount, firstIndex, indexCount;
    /// One bit a stream that the item's mesh has.
    unsigned streams;
    bool mirrors;
    /// The light map's scale and offset that its second texture coordinates were put through, so that the merged mesh
    /// finds the map with none.
    Vector4 uv2Placement;
  };
  struct Group {
    Mesh mesh;
    std::vector<Member> members;
    /// The streams of any member.
    unsigned streams = 0;
    uint64_t lastFrame = 0;
  };
  /// What an instanced draw's instances differ in.
  struct Instances {
    std::unique_ptr<InstanceData> data = std::make_unique<InstanceData>();
    uint64_t lastFrame = 0;
  };
  /// The camera, the first item's renderer, its part and material.
  using GroupKey = std::tuple<const Camera*, const Renderer*, int, const Material*>;
  struct KeyHash {
    size_t operator()(const GroupKey& key) const;
  };

  void MakePlan(Plan& plan, std::span<const DrawItem> items, const Matrix4& viewProjection);
  /// Whether the plan was made for these items, in this order.
  static bool IsPlanFor(const Plan& plan, std::span<const DrawItem> items);
  static bool CanJoin(const DrawItem& item);
  static bool CanInstance(const DrawItem& item);
  static bool AreAlike(const DrawItem& one, const DrawItem& other);
  static bool AreInstancesAlike(const DrawItem& one, const DrawItem& other);
  /// Fills the draw's instances with its items' model matrices and instanced properties.
  static void Gather(InstanceData& instances, std::span<const DrawItem> items, const Plan& plan, const Planned& draw);
  /// One bit a vertex stream that the mesh has; those shorter than its vertices are absent.
  static unsigned StreamsOf(const Mesh& mesh);
  /// Brings the group's mesh up to date with the planned draw's items.
  static void Update(Group& group, std::span<const DrawItem> items, const Plan& plan, const Planned& draw);
  static void Rebuild(Group& group, std::span<const DrawItem> items, const Plan& plan, const Planned& draw);
  /// Writes what the member's item puts in the mesh: with `content`, all of it; else what its pose changes.
  static void Write(Group& group, const Member& member, const DrawItem& item, bool content, bool markChanged);

  std::unordered_map<const Camera*, Plan> _plans;
  /// The cells that each planned draw covers, while a plan is made.
  std::vector<Grid> _grids;
  std::unordered_map<GroupKey, Group, KeyHash> _groups;
  std::unordered_map<GroupKey, Instances, KeyHash> _instances;
  uint64_t _frame = 1;
};

}  // namespace motte::inline host
