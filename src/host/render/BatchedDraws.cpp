/*
 * Turns a sorted list of draw items into fewer draw calls that keep the order wherever it shows.
 * `Draw` reuses the camera's plan or has `MakePlan` link items into draws by index, so a plan only
 * fits a list in the same order. A draw then goes out as a lone item, as instances filled by
 * `Gather`, or as a merged mesh that `Update` patches and `Rebuild` lays out anew when its layout
 * no longer fits. Plans, groups and instances carry the frame they were last used in, by which
 * `EndFrame` drops the old ones.
 */
#include "host/render/BatchedDraws.h"

#include <algorithm>
#include <limits>

#include "host/render/ShaderSource.h"
#include "host/render/gl/Gpu.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

// The model matrix of merged meshes, whose vertices `Write` has already put in world space.
constexpr Matrix4 kIdentity;
// Reaches from -1e30 to 1e30 both ways, so it overlaps whatever is on the screen, and `Cells`
// clamps it to the whole grid.
constexpr Rect kEverywhere{-1e30F, -1e30F, 2e30F, 2e30F};

/// Whether the matrix only scales and moves: most members are not turned, and their matrices' zeros add nothing.
bool IsUnturned(const Matrix4& model) {
  // Matrices are stored by column, so 12 to 14 hold the move and 0, 5 and 10 the scale. The bottom
  // row (3, 7, 11, 15) is not looked at: a model matrix is taken to be affine.
  const float* m = model.m;
  return m[1] == 0 && m[2] == 0 && m[4] == 0 && m[6] == 0 && m[8] == 0 && m[9] == 0;
}

/// What the device would make of the points with such a matrix.
void PlaceUnturned(const Matrix4& model, const Vector3* points, Vector3* placed, size_t count) {
  // With a scale of 2 and a move of 5 along x, a point at x = 3 lands at 2 * 3 + 5 = 11.
  const float* m = model.m;
  for (size_t i = 0; i < count; ++i) {
    placed[i].x = m[0] * points[i].x + m[12];
    placed[i].y = m[5] * points[i].y + m[13];
    placed[i].z = m[10] * points[i].z + m[14];
  }
}

/// Where the box lies on the screen; everywhere when part of it is behind the eye.
Rect ScreenArea(const Bounds& bounds, const Matrix4& viewProjection) {
  const float* m = viewProjection.m;
  // This is the bottom row, which makes w. When it is 0, 0, 0, 1, w stays 1 for whatever point
  // goes in, and no division is needed.
  if (m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1) {
    // Without perspective the box's centre goes to the area's, and its half sizes add up along each axis.
    const Vector3 centre = viewProjection.TransformPoint(bounds.center), half = bounds.size * 0.5F;
    // Absolute values give the largest reach of any corner without visiting the corners. With m[0]
    // = 0.1, m[4] = m[8] = 0 and a half size of 2 along x, this is 0.2 and the area is 0.4 wide.
    const float width = std::abs(m[0]) * half.x + std::abs(m[4]) * half.y + std::abs(m[8]) * half.z;
    const float height = std::abs(m[1]) * half.x + std::abs(m[5]) * half.y + std::abs(m[9]) * half.z;
    return {centre.x - width, centre.y - height, 2 * width, 2 * height};
  }
  const Vector3 low = bounds.min(), high = bounds.max();
  // The limits start inside out, so that the first corner replaces all four.
  float left = std::numeric_limits<float>::max(), bottom = left, right = -left, top = -left;
  // The three low bits of `corner` choose high or low along x, y and z: corner 5 (binary 101) is
  // high x, low y, high z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 point =
        viewProjection * Vector4{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                 (corner & 4) != 0 ? high.z : low.z, 1};
    // Dividing by a w near or below 0 would flip the corner or throw it far off, giving an area
    // too small or misplaced. Written as a negation, the test catches a NaN as well.
    if (!(point.w > 1e-6F)) return kEverywhere;
    const float x = point.x / point.w, y = point.y / point.w;
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  return {left, bottom, right - left, top - bottom};
}

/// Areas that only touch along an edge do not overlap: no pixel is drawn by both.
bool Overlap(const Rect& one, const Rect& other) {
  return one.x < other.xMax() && other.x < one.xMax() && one.y < other.yMax() && other.y < one.yMax();
}

/// The cells of a coverage grid that an area covers. What lies beyond the screen is drawn by nobody, so it counts as
/// the cells at the edge.
struct Cells {
  static_assert(BatchedDraws::kGridSide == 64, "A row of cells is one 64-bit number");

  explicit Cells(const Rect& area) {
    // In cells from the bottom left of the screen; an edge on a cell's border does not reach into that cell.
    const auto at = [](float place) {
      // Maps -1..1 to 0..64: -0.5 becomes 16 and 0 becomes 32. A NaN would pass through `clamp`
      // and has no defined conversion to int, so it counts as 0.
      const float cell = (place + 1) / 2 * static_cast<float>(BatchedDraws::kGridSide);
      return std::isnan(cell) ? 0.0F : std::clamp(cell, 0.0F, static_cast<float>(BatchedDraws::kGridSide));
    };
    // A place at the far edge comes to 64, one past the last cell, and is brought back to 63.
    const auto first = [](float cell) { return std::min(static_cast<int>(cell), BatchedDraws::kGridSide - 1); };
    // An area from 16 to 32 ends in cell ceil(32) - 1 = 31. One without width at 32 would also end
    // in 31, before its first cell; `from` raises that to 32, so an area covers at least one cell.
    const auto last = [](float cell, int from) { return std::max(static_cast<int>(std::ceil(cell)) - 1, from); };
    firstRow = first(at(area.y));
    lastRow = last(at(area.yMax()), firstRow);
    const int firstColumn = first(at(area.x)), lastColumn = last(at(area.xMax()), firstColumn);
    const int width = lastColumn - firstColumn + 1;
    // Columns 16 to 31 give a width of 16, so 0xFFFF moved up by 16 bits. The full width has a
    // case of its own because shifting a 64-bit number by 64 is undefined.
    columns = (width == BatchedDraws::kGridSide ? ~uint64_t{0} : (uint64_t{1} << width) - 1) << firstColumn;
  }

  int firstRow, lastRow;
  uint64_t columns;
};

// Errs on the side of true: two areas may share a cell without touching. That can cost a join but
// does not change which draw covers which.
bool Covers(const BatchedDraws::Grid& grid, const Cells& cells) {
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    if ((grid[row] & cells.columns) != 0) return true;
  }
  return false;
}

void Mark(BatchedDraws::Grid& grid, const Cells& cells) {
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) grid[row] |= cells.columns;
}

// Also takes in the gap between the two areas. That is why a draw keeps a grid beside its area:
// the grid marks only the cells of its items.
Rect Union(const Rect& one, const Rect& other) {
  const float left = std::min(one.x, other.x), bottom = std::min(one.y, other.y);
  return {left, bottom, std::max(one.xMax(), other.xMax()) - left, std::max(one.yMax(), other.yMax()) - bottom};
}

/// How a merged mesh's second texture coordinates are made from the item's own.
Vector4 Uv2PlacementOf(const DrawItem& item) { return item.lightmap ? item.lightmapScaleOffset : Vector4{1, 1, 0, 0}; }

}  // namespace

size_t BatchedDraws::KeyHash::operator()(const GroupKey& key) const {
  // The seed is shifted as well as added, so the same values in another order tend to give another
  // hash.
  const auto mix = [](size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
  };
  size_t hash = std::hash<const void*>()(std::get<0>(key));
  hash = mix(hash, std::hash<const void*>()(std::get<1>(key)));
  hash = mix(hash, std::hash<int>()(std::get<2>(key)));
  return mix(hash, std::hash<const void*>()(std::get<3>(key)));
}

void BatchedDraws::Draw(const Camera& camera, std::span<const DrawItem> items, const Matrix4& viewProjection,
                        Known known, const std::function<void()>& afterOpaque) {
  Plan& plan = _plans[&camera];
  // A plan just created by the lookup above has `lastFrame` 0, while `_frame` starts at 1. The
  // sizes are compared before `IsPlanFor`, which indexes the plan's items by the new list. For
  // `Known::Same` the size is all that is checked, so the rest is up to the caller. `Known::Moved`
  // also needs `isAreaFree`, since other screen areas could have led to other joins.
  const bool holds = plan.lastFrame != 0 && plan.items.size() == items.size() &&
                     (known == Known::Same || (known == Known::Moved && plan.isAreaFree && IsPlanFor(plan, items)));
  if (!holds) MakePlan(plan, items, viewProjection);
  plan.lastFrame = _frame;
  // Without a callback this starts out true, so an empty function is not called.
  bool isOpaqueDone = !afterOpaque;
  for (const Planned& draw : plan.planned) {
    const DrawItem& lead = items[draw.first];
    // The items of a draw are alike in this, and the opaque ones come first.
    if (!isOpaqueDone && std::get<0>(lead.order)) {
      afterOpaque();
      isOpaqueDone = true;
    }
    ShaderValues* block = &lead.renderer->propertyBlock();
    // An instanced draw of one item falls through to the plain draw below and needs no instance
    // data.
    if (draw.instanced && draw.count > 1) {
      Instances& instances = _instances[{&camera, lead.renderer, lead.part, lead.material}];
      instances.lastFrame = _frame;
      // Filled again on each draw, unlike a merged group: no versions are kept to tell what has
      // changed.
      Gather(*instances.data, items, plan, draw);
      Gpu::Draw(*lead.mesh, lead.part, *lead.material, block,
                {lead.renderer->place().localToWorld(), viewProjection, true, lead.lightmap, lead.lightmapScaleOffset,
                 instances.data.get(), static_cast<int>(draw.count)});
      continue;
    }
    if (draw.count == 1) {
      Gpu::Draw(*lead.mesh, lead.part, *lead.material, block,
                {lead.renderer->place().localToWorld(), viewProjection, true, lead.lightmap, lead.lightmapScaleOffset});
      continue;
    }
    // The key names the draw's first item. When another item comes first, another group is looked
    // up or built, and the old one goes once `EndFrame` finds it unused.
    Group& group = _groups[{&camera, lead.renderer, lead.part, lead.material}];
    group.lastFrame = _frame;
    Update(group, items, plan, draw);
    // Takes the light map without the item's scale and offset, which `Write` has already worked
    // into the second texture coordinates.
    Gpu::Draw(group.mesh, 0, *lead.material, block, {kIdentity, viewProjection, true, lead.lightmap});
  }
  // Reached with the callback still due when there was no transparent item, or no item at all, so
  // a given callback runs once per `Draw` either way.
  if (!isOpaqueDone) afterOpaque();
}

void BatchedDraws::EndFrame() {
  // At the end of frame 5, entries last used in 4 or 5 stay and those from 3 go. The count is
  // raised only after the three sweeps, so that they judge by the frame just drawn.
  std::erase_if(_groups, [this](const auto& entry) { return entry.second.lastFrame + 1 < _frame; });
  std::erase_if(_instances, [this](const auto& entry) { return entry.second.lastFrame + 1 < _frame; });
  std::erase_if(_plans, [this](const auto& entry) { return entry.second.lastFrame + 1 < _frame; });
  ++_frame;
}

// Takes the items in order and puts each into the nearest earlier draw that is alike, or else into
// a new one. The search goes back from the latest draw and stops at the first one in the way, so
// an item is not moved ahead of something it may overlap. With materials A, B, A, the third item
// joins the first only if it is clear of the second. The result is a chain of rising item indices
// for each draw.
void BatchedDraws::MakePlan(Plan& plan, std::span<const DrawItem> items, const Matrix4& viewProjection) {
  std::vector<Planned>& planned = plan.planned;
  planned.clear();
  plan.next.assign(items.size(), kNone);
  plan.items.clear();
  plan.isAreaFree = true;
  for (size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    plan.items.push_back({item.renderer, item.material, item.part});
    const Rect area = ScreenArea(item.bounds, viewProjection);
    const Cells cells(area);
    const bool instanced = CanInstance(item), canJoin = instanced || CanJoin(item);
    const auto alike = instanced ? AreInstancesAlike : AreAlike;
    size_t joined = kNone;
    // `place` is lowered within the test, so the body sees a valid index and the loop ends after
    // draw 0. An item that cannot join skips the search and becomes a draw of its own.
    for (size_t place = planned.size(), looked = 0; canJoin && place-- > 0 && looked < kLookBack; ++looked) {
      const Planned& earlier = planned[place];
      // Tested before the overlap: an item may lie over members of the draw it joins, because it
      // goes after them in the same call and so keeps its turn.
      if (earlier.canJoin && earlier.instanced == instanced && alike(items[earlier.first], item)) {
        joined = place;
        break;
      }
      // From here the outcome depends on where things lie on the screen, even if no draw to join
      // is found further back.
      plan.isAreaFree = false;
      // The cheap rectangle test comes first; the grid then lets an item pass through the gaps of
      // a spread-out draw. Stopping here leaves `joined` at `kNone`, which starts a new draw.
      if (Overlap(earlier.area, area) && Covers(_grids[place], cells)) break;
    }
    if (joined == kNone) {
      planned.push_back({index, index, 1, area, canJoin, instanced});
      // The grids outlast the plan and are shared by the cameras in turn. They only grow in
      // number, so one that is taken up again must be emptied first.
      if (_grids.size() < planned.size()) _grids.emplace_back();
      _grids[planned.size() - 1].fill(0);
      Mark(_grids[planned.size() - 1], cells);
      continue;
    }
    Mark(_grids[joined], cells);
    Planned& group = planned[joined];
    // The old last item points to this one, whose own `next` is still `kNone` and ends the chain.
    plan.next[group.last] = index;
    group.last = index;
    ++group.count;
    group.area = Union(group.area, area);
  }
}

// Needs lists of equal size, which `Draw` checks first. Meshes are not compared: `Known::Moved`
// promises that they are the same.
bool BatchedDraws::IsPlanFor(const Plan& plan, std::span<const DrawItem> items) {
  for (size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    if (plan.items[index] != PlannedItem{item.renderer, item.material, item.part}) return false;
  }
  return true;
}

bool BatchedDraws::CanJoin(const DrawItem& item) {
  // The passes of a merged mesh would follow each other for all of its items at once.
  const Ref<Shader>& shader = item.material->shader();
  // A material without a shader may merge. A mesh part that needs exactly 512 vertices still
  // joins, one with 513 does not.
  return item.renderer->mayMerge() && (!shader || (shader->mayMerge() && !shader->isInstanced())) &&
         item.material->passCount() == 1 && item.mesh->CanDraw(item.part) &&
         item.mesh->_parts[item.part].verticesNeeded <= kMostVertices;
}

bool BatchedDraws::CanInstance(const DrawItem& item) {
  // The instances of one call go through each pass together.
  const Ref<Shader>& shader = item.material->shader();
  // There is no limit on vertices here, since instances share the mesh and nothing is copied.
  return shader && shader->isInstanced() && item.material->passCount() == 1 && item.mesh->CanDraw(item.part);
}

bool BatchedDraws::AreInstancesAlike(const DrawItem& one, const DrawItem& other) {
  const Ref<Shader>& shader = one.material->shader();
  // What one call can have only one of must be equal, including the light map's scale and offset,
  // which merged items may differ in. The shader is read through `one`, so `one` must have passed
  // `CanInstance`. Distance and place, the last two parts of the order, are left out, or hardly
  // any items would match.
  return one.mesh == other.mesh && one.part == other.part && one.material == other.material &&
         one.lightmap == other.lightmap && (!one.lightmap || one.lightmapScaleOffset == other.lightmapScaleOffset) &&
         std::get<0>(one.order) == std::get<0>(other.order) && std::get<1>(one.order) == std::get<1>(other.order) &&
         std::get<2>(one.order) == std::get<2>(other.order) &&
         one.renderer->place().localToWorld().mirrors() == other.renderer->place().localToWorld().mirrors() &&
         one.renderer->propertyBlock().HasSameValues(other.renderer->propertyBlock(), shader->instancedProperties());
}

void BatchedDraws::Gather(InstanceData& instances, std::span<const DrawItem> items, const Plan& plan,
                          const Planned& draw) {
  const Shader& shader = *items[draw.first].material->shader();
  const std::vector<ShaderProperty>& properties = shader.instancedProperties();
  const std::vector<int>& sizes = shader.instancedSizes();
  const int each = shader.instanceTexels();
  std::vector<Vector4>& texels = instances.Begin(static_cast<int>(draw.count), each);
  const auto putMatrix = [](Vector4* at, const Matrix4& matrix) {
    for (int column = 0; column < 4; ++column) {
      const float* m = &matrix.m[column * 4];
      at[column] = {m[0], m[1], m[2], m[3]};
    }
  };
  Vector4* at = texels.data();
  // Walks the draw's chain, moving on by one instance's texels per item, so instances lie in
  // drawing order.
  for (size_t index = draw.first; index != kNone; index = plan.next[index], at += each) {
    const DrawItem& item = items[index];
    putMatrix(at, item.renderer->place().localToWorld());
    Vector4* property = at + ShaderSource::kModelTexels;
    for (size_t which = 0; which < properties.size(); ++which) {
      // As a uniform would find it; zeros where absent or of another kind.
      const ShaderValues::Content* content = item.renderer->propertyBlock().Find(properties[which]);
      if (!content) content = item.material->Find(properties[which]);
      if (!content) content = Shader::globals().Find(properties[which]);
      const auto* vector = content ? std::get_if<Vector4>(content) : nullptr;
      const auto* matrix = content ? std::get_if<Matrix4>(content) : nullptr;
      if (vector && sizes[which] == 1) *property = *vector;
      if (matrix && sizes[which] == 4) putMatrix(property, *matrix);
      // Moves on even when nothing was written, or the properties after it would be read from the
      // wrong texels. With sizes 1 and 4, the second starts one texel after the first.
      property += sizes[which];
    }
  }
}

uint64_t BatchedDraws::MergeableParts(const Mesh& mesh) {
  uint64_t parts = 0;
  // Stops at 64 parts because the result has one bit for each. If parts 0 and 2 are small enough,
  // it gives 1 + 4 = 5.
  for (int part = 0; part < std::min(mesh.partCount(), 64); ++part) {
    if (mesh.CanDraw(part) && mesh._parts[part].verticesNeeded <= kMostVertices) parts |= uint64_t{1} << part;
  }
  return parts;
}

bool BatchedDraws::AreAlike(const DrawItem& one, const DrawItem& other) {
  // Meshes, light map offsets and mirroring may differ here, because `Write` works them into each
  // member's vertices and indices.
  return one.material == other.material && one.lightmap == other.lightmap &&
         std::get<0>(one.order) == std::get<0>(other.order) && std::get<1>(one.order) == std::get<1>(other.order) &&
         std::get<2>(one.order) == std::get<2>(other.order) &&
         one.renderer->propertyBlock().HasSameValues(other.renderer->propertyBlock());
}

unsigned BatchedDraws::StreamsOf(const Mesh& mesh) {
  const size_t count = mesh._vertices.size();
  const auto bit = [count](const auto& values, Mesh::Stream stream) {
    // An array that is too short counts as missing, so `Write` can copy from those that have a bit
    // without checking lengths. A mesh without vertices gets all five bits.
    return values.size() >= count ? 1U << stream : 0U;
  };
  return bit(mesh._uvs, Mesh::kUvs) | bit(mesh._colors, Mesh::kColors) | bit(mesh._normals, Mesh::kNormals) |
         bit(mesh._uv2s, Mesh::kUv2s) | bit(mesh._tangents, Mesh::kTangents);
}

// Compares the members with the draw's chain, item by item, and does the least that brings each up
// to date: nothing, places alone, or its whole content. Anything that would shift another member's
// vertices or indices goes to `Rebuild`, which replaces whatever this loop has done so far.
void BatchedDraws::Update(Group& group, std::span<const DrawItem> items, const Plan& plan, const Planned& draw) {
  if (group.members.size() != draw.count) return Rebuild(group, items, plan, draw);
  // What a member's turn changes besides its places.
  constexpr unsigned kTurnedStreams = 1U << Mesh::kNormals | 1U << Mesh::kTangents;
  // The vertices that only moved are marked once, as one range: a mesh keeps one for each stream anyway.
  size_t movedFrom = SIZE_MAX, movedTo = 0;
  size_t index = draw.first;
  for (Member& member : group.members) {
    const DrawItem& item = items[index];
    // Moved on before the item is used, so that no branch can skip it. After the last member it is
    // `kNone`, which is not read because the counts are equal.
    index = plan.next[index];
    const Mesh& mesh = *item.mesh;
    const bool same = member.renderer.get() == item.renderer && member.mesh == &mesh && member.part == item.part;
    if (!same) return Rebuild(group, items, plan, draw);
    const Transform& place = item.renderer->place();
    const uint64_t pose = place.poseVersion();
    if (member.meshVersion != mesh.version() || member.uv2Placement != Uv2PlacementOf(item)) {
      // Equal counts keep the member within its own stretch of the mesh, and equal streams keep
      // `group.streams` true. Only then can it be overwritten in place.
      const bool fits = member.vertexCount == mesh._parts[item.part].verticesNeeded &&
                        member.indexCount == mesh._parts[item.part].indices.size() && member.streams == StreamsOf(mesh);
      if (!fits) return Rebuild(group, items, plan, draw);
      member.meshVersion = mesh.version();
      member.uv2Placement = Uv2PlacementOf(item);
      member.poseVersion = pose;
      // Set before `Write`, which reads it from the member to choose the order of the indices.
      member.mirrors = place.localToWorld().mirrors();
      Write(group, member, item, true, true);
    } else if (member.poseVersion != pose) {
      member.poseVersion = pose;
      const Matrix4& model = place.localToWorld();
      const bool isUnturned = IsUnturned(model);
      // Where only the diagonal is left, `mirrors` comes to the sign of its product.
      const bool mirrors = isUnturned ? model.m[0] * model.m[5] * model.m[10] < 0 : model.mirrors();
      // Turning the triangles round keeps their fronts where the mirroring puts them.
      const bool turns = std::exchange(member.mirrors, mirrors) != mirrors;
      if (!turns && isUnturned && (group.streams & kTurnedStreams) == 0) {
        // As `Write` would, without the rest of its work.
        PlaceUnturned(model, mesh._vertices.data(), &group.mesh._vertices[member.firstVertex], member.vertexCount);
      } else {
        // A member that turned needs new indices, so its content is written and marked at once.
        // Otherwise the marking is left to the shared range below.
        Write(group, member, item, turns, turns);
      }
      if (!turns) {
        // The members lie in the mesh in their order.
        movedFrom = std::min(movedFrom, member.firstVertex);
        // The range runs from the first moved member to the last, and those between are sent too:
        // if the first and third of three members with 4 vertices moved, it is 0 to 12.
        movedTo = member.firstVertex + member.vertexCount;
      }
    }
  }
  // When nothing moved, the range is still SIZE_MAX to 0, and nothing is marked.
  if (movedFrom >= movedTo) return;
  // What `Write` changes of a member that only moved.
  for (const Mesh::Stream stream : {Mesh::kVertices, Mesh::kNormals, Mesh::kTangents}) {
    // Places have no bit in `streams`, as every mesh has them, so they are let through by name.
    if (stream == Mesh::kVertices || (group.streams >> stream & 1) != 0) {
      group.mesh.MarkChanged(stream, movedFrom, movedTo - movedFrom);
    }
  }
}

// Works in two passes. The first gives each member its stretch of vertices and indices and gathers
// the streams; the second writes. `Write` needs the final sizes and the full set of streams, which
// are known only after the last member.
void BatchedDraws::Rebuild(Group& group, std::span<const DrawItem> items, const Plan& plan, const Planned& draw) {
  group.members.clear();
  group.streams = 0;
  size_t vertices = 0, indices = 0;
  for (size_t index = draw.first; index != kNone; index = plan.next[index]) {
    const DrawItem& item = items[index];
    const Mesh::Part& part = item.mesh->_parts[item.part];
    const unsigned streams = StreamsOf(*item.mesh);
    group.members.push_back({item.renderer, item.mesh, item.part, item.mesh->version(),
                             item.renderer->place().poseVersion(), vertices, part.verticesNeeded, indices,
                             part.indices.size(), streams, item.renderer->place().localToWorld().mirrors(),
                             Uv2PlacementOf(item)});
    // Where a mesh lacks them, a light map is still read at its scale and offset.
    group.streams |= streams | (item.lightmap ? 1U << Mesh::kUv2s : 0U);
    vertices += part.verticesNeeded;
    indices += part.indices.size();
  }

  Mesh& mesh = group.mesh;
  // A stream that no member has is emptied rather than left over from the group's earlier members.
  const auto size = [&](auto& values, int stream) { values.resize((group.streams >> stream & 1) != 0 ? vertices : 0); };
  mesh._vertices.resize(vertices);
  size(mesh._uvs, Mesh::kUvs);
  size(mesh._colors, Mesh::kColors);
  size(mesh._normals, Mesh::kNormals);
  size(mesh._uv2s, Mesh::kUv2s);
  size(mesh._tangents, Mesh::kTangents);
  mesh._parts.resize(1);
  mesh._parts[0].indices.resize(indices);
  mesh._parts[0].verticesNeeded = vertices;
  size_t index = draw.first;
  for (const Member& member : group.members) {
    // Nothing is marked here, because setting every bit of `_stale` below covers the whole mesh.
    Write(group, member, items[index], true, false);
    index = plan.next[index];
  }
  mesh._bounds.reset();
  mesh._stale = ~0U;
  mesh.Touch();
}

void BatchedDraws::Write(Group& group, const Member& member, const DrawItem& item, bool content, bool markChanged) {
  Mesh& to = group.mesh;
  const Mesh& from = *item.mesh;
  const Matrix4& model = item.renderer->place().localToWorld();
  const size_t first = member.firstVertex, count = member.vertexCount;
  // `has` asks about the member's own mesh, `wants` about the group's. Where the group wants what
  // the member lacks, a default is written, or the stretch would keep old values.
  const auto has = [&](int stream) { return (member.streams >> stream & 1) != 0; };
  const auto wants = [&](int stream) { return (group.streams >> stream & 1) != 0; };
  const auto mark = [&](Mesh::Stream stream, size_t at, size_t length) {
    if (markChanged) to.MarkChanged(stream, at, length);
  };

  // What the device would make of them with the member's own model matrix.
  if (IsUnturned(model)) {
    PlaceUnturned(model, from._vertices.data(), &to._vertices[first], count);
  } else {
    for (size_t i = 0; i < count; ++i) to._vertices[first + i] = model.TransformPoint(from._vertices[i]);
  }
  mark(Mesh::kVertices, first, count);
  if (wants(Mesh::kNormals)) {
    for (size_t i = 0; i < count; ++i) {
      to._normals[first + i] = model.TransformVector(has(Mesh::kNormals) ? from._normals[i] : Vector3{0, 0, -1});
    }
    mark(Mesh::kNormals, first, count);
  }
  if (wants(Mesh::kTangents)) {
    for (size_t i = 0; i < count; ++i) {
      const Vector4 tangent = has(Mesh::kTangents) ? from._tangents[i] : Vector4{1, 0, 0, 1};
      const Vector3 turned = model.TransformVector({tangent.x, tangent.y, tangent.z});
      // Only x, y and z go through the model matrix; w is not a direction and is kept as it is.
      to._tangents[first + i] = {turned.x, turned.y, turned.z, tangent.w};
    }
    mark(Mesh::kTangents, first, count);
  }
  // What follows does not depend on the pose, except for the order of the indices, for which
  // `Update` asks for the content when the mirroring changes.
  if (!content) return;

  const auto copy = [&]<class T>(std::vector<T>& into, const std::vector<T>& values, Mesh::Stream stream, T absent) {
    if (!wants(stream)) return;
    if (has(stream)) {
      // Takes the first `count` values, not the whole array: the part uses no vertex beyond them,
      // and its indices stay right once `base` is added.
      std::copy_n(values.begin(), count, into.begin() + static_cast<ptrdiff_t>(first));
    } else {
      std::fill_n(into.begin() + static_cast<ptrdiff_t>(first), count, absent);
    }
    mark(stream, first, count);
  };
  copy(to._uvs, from._uvs, Mesh::kUvs, Vector2{});
  copy(to._colors, from._colors, Mesh::kColors, kWhite);
  copy(to._uv2s, from._uv2s, Mesh::kUv2s, Vector2{});
  // Must follow the copy, since it changes the copied values in place. With a scale of 0.25 and an
  // offset of (0.5, 0), the point (0.5, 0.5) becomes (0.625, 0.125).
  if (member.uv2Placement != Vector4{1, 1, 0, 0} && wants(Mesh::kUv2s)) {
    const Vector4 placed = member.uv2Placement;
    for (size_t i = 0; i < count; ++i) {
      Vector2& uv = to._uv2s[first + i];
      uv = {uv.x * placed.x + placed.z, uv.y * placed.y + placed.w};
    }
  }

  const std::vector<int>& source = from._parts[item.part].indices;
  std::vector<int>& target = to._parts[0].indices;
  const int base = static_cast<int>(first);
  // Goes by whole triangles, so the number of indices must be a multiple of 3. With a `base` of
  // 100, the triangle 0, 1, 2 becomes 100, 101, 102, or 100, 102, 101 when mirrored.
  for (size_t i = 0; i < source.size(); i += 3) {
    const size_t at = member.firstIndex + i;
    target[at] = base + source[i];
    target[at + 1] = base + source[member.mirrors ? i + 2 : i + 1];
    target[at + 2] = base + source[member.mirrors ? i + 1 : i + 2];
  }
  mark(Mesh::kIndices, member.firstIndex, member.indexCount);
}

}  // namespace motte::inline host
