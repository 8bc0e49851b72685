/*
 * Keeps the links of the scene tree, derives world poses from local ones, and takes the memory of
 * transforms from aligned blocks. A change of a link or of the local pose marks the subtree stale,
 * and the next read of `localToWorld` computes the matrix, ancestors first. Marking and reading
 * share two flags, and both stop early by relying on what a flag says about the transforms above
 * or below. Only the block allocator takes a lock; the tree itself has none.
 */
#include "host/scene/Transform.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include "host/core/Error.h"
#include "host/scene/Scenes.h"
#include "host/scene/TreeDepth.h"

namespace motte::inline host {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define MOTTE_TRANSFORM_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOTTE_TRANSFORM_BLOCKS 0
#endif
#endif
#ifndef MOTTE_TRANSFORM_BLOCKS
#define MOTTE_TRANSFORM_BLOCKS 1
#endif

/// Blocks of transforms, each aligned to its own size so that a transform finds its block from its address. Transforms
/// are taken from the front of a block, and a freed one is the next taken from its block; a block that empties goes
/// back to the system unless it is the only one with room. The address sanitizer sees each transform on its own.
class TransformBlocks {
 public:
  void* Take() {
    const std::lock_guard lock(_mutex);
    if (!_open) Link(Make());
    Block& block = *_open;
    std::byte* cell = block.free;
    if (cell) {
      // A free cell's first bytes hold the pointer to the next free one, so the list needs no
      // memory of its own.
      block.free = *reinterpret_cast<std::byte**>(cell);
    } else {
      cell = block.cells() + static_cast<size_t>(block.fresh++) * kStride;
    }
    // A full block leaves the list, so whatever `_open` points to has at least one cell to give.
    if (++block.used == kCells) Unlink(block);
    return cell;
  }

  void Give(void* memory) {
    auto* cell = static_cast<std::byte*>(memory);
    // Clears the low 14 bits, as blocks are 16 KiB in size and alignment: 0x12340 leads to
    // 0x10000. This holds only for memory that came from `Take`.
    Block& block = *reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(cell) & ~(kBlockBytes - 1));
    const std::lock_guard lock(_mutex);
    *reinterpret_cast<std::byte**>(cell) = block.free;
    block.free = cell;
    // Compares the count before the decrement: a block that was full is in no list and has to
    // return to it now that it has room.
    if (block.used-- == kCells) Link(&block);
    // A neighbour in the list means another block has room. Keeping the last one spares a system
    // call pair when a single transform is made and freed in turn.
    if (block.used == 0 && (block.previous || block.next)) {
      Unlink(block);
      block.~Block();
      std::free(&block);
    }
  }

 private:
  static constexpr size_t kBlockBytes = 16 * 1024;
  static constexpr size_t kHeaderBytes = 64;
  static constexpr size_t kStride =
      (sizeof(Transform) + alignof(Transform) - 1) / alignof(Transform) * alignof(Transform);
  // The division rounds down and the rest stays unused: a stride of 300 would give 16320 / 300 =
  // 54 cells and leave 120 bytes.
  static constexpr uint32_t kCells = (kBlockBytes - kHeaderBytes) / kStride;

  struct Block {
    Block* previous = nullptr;
    Block* next = nullptr;
    /// Freed cells, each holding the next.
    std::byte* free = nullptr;
    uint32_t used = 0;
    /// Cells never taken, from the back.
    uint32_t fresh = 0;
    bool isOpen = false;

    std::byte* cells() { return reinterpret_cast<std::byte*>(this) + kHeaderBytes; }
  };
  static_assert(sizeof(Block) <= kHeaderBytes && kCells > 0);

  static Block* Make() {
    // The alignment must equal the block size, or the mask in `Give` would miss the header.
    void* memory = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (!memory) throw std::bad_alloc();
    return new (memory) Block;
  }

  /// Into the list of blocks with room, at its front.
  void Link(Block* block) {
    block->isOpen = true;
    block->previous = nullptr;
    block->next = _open;
    if (_open) _open->previous = block;
    _open = block;
  }

  void Unlink(Block& block) {
    if (!block.isOpen) return;
    if (block.previous) block.previous->next = block.next;
    if (block.next) block.next->previous = block.previous;
    if (_open == &block) _open = block.next;
    block.previous = block.next = nullptr;
    block.isOpen = false;
  }

  std::mutex _mutex;
  /// The blocks with room.
  Block* _open = nullptr;
};

[[maybe_unused]] TransformBlocks& blocks() {
  // Never deleted, so transforms freed while static objects are being destroyed still find their
  // blocks.
  static auto* const instance = new TransformBlocks;
  return *instance;
}

}  // namespace

// The class is final, so every transform has its size.
void* Transform::operator new(size_t size) {
  if (!MOTTE_TRANSFORM_BLOCKS) return ::operator new(size);
  return blocks().Take();
}

void Transform::operator delete(void* memory) {
  if (!memory) return;
  if (!MOTTE_TRANSFORM_BLOCKS) return ::operator delete(memory);
  blocks().Give(memory);
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->_parent) top = top->_parent;
  return *top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  const Transform* each = this;
  while (each && each != &ancestor) each = each->_parent;
  return each != nullptr;
}

void Transform::SetParent(Handle<Transform> parent, bool keepWorldPose) {
  Transform* newParent = parent.isSet() ? &*parent : nullptr;
  SceneObject& object = sceneObject();
  if (newParent == _parent || object._dying) return;
  // Every refusal comes before the first change, so a throw leaves the tree as it was.
  if (newParent && newParent->IsChildOf(*this)) throw Error(object.name + " cannot become a child of itself");
  if (newParent && newParent->sceneObject()._dying) throw Error("The parent is being destroyed");
  if (newParent) RequireRoomUnder(*newParent, *this);

  if (!newParent) {
    // A new root needs its own scene name and dormancy, which until now only the old root held.
    // They are read before `Unlink` cuts the way up to it.
    const SceneObject& oldRoot = root().sceneObject();
    object._sceneName = oldRoot._sceneName;
    object._dormant = oldRoot._dormant;
  }
  // Read while the old parent is still linked; afterwards the same calls would answer relative to
  // the new one.
  const Vector3 oldPosition = position();
  const Quaternion oldRotation = rotation();
  const Vector3 oldScale = worldScale();
  Unlink();
  Link(newParent);
  if (keepWorldPose) {
    const Vector3 above = newParent ? newParent->worldScale() : Vector3{1, 1, 1};
    // World scale 6 under a parent of scale 2 becomes local scale 3. Under a parent scale of 0 no
    // local scale can restore it, so 0 is stored instead of an infinity.
    const auto divide = [](float scale, float by) { return by == 0 ? 0 : scale / by; };
    SetLocalScale({divide(oldScale.x, above.x), divide(oldScale.y, above.y), divide(oldScale.z, above.z)});
    SetPosition(oldPosition);
    SetRotation(oldRotation);
  }
  object.OnMoved();
}

// Roots of all scenes, dormant ones too, share one list, so a root's sibling index counts across
// scenes.
std::vector<Transform*>& Transform::siblings() const { return _parent ? _parent->_children : Scenes::rootTransforms(); }

// `_parent` is set first because `siblings` chooses the list by it; `Unlink` clears it last for
// the same reason.
void Transform::Link(Transform* parent) {
  _parent = parent;
  siblings().push_back(this);
  if (_parent) _parent->ChildrenChanged();
  MarkStale();
}

void Transform::Unlink() {
  // From the back, where the objects that were just made are.
  std::vector<Transform*>& all = siblings();
  // The base of a reverse iterator lies one past the element it stands for, hence the step back.
  // The transform must be in the list, or that step would leave its start.
  all.erase(std::prev(std::find(all.rbegin(), all.rend(), this).base()));
  if (_parent) _parent->ChildrenChanged();
  _parent = nullptr;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw Error(fmt::format("{} has no child {}", sceneObject().name, index));
  return *_children[index];
}

Handle<Transform> Transform::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Transform*>(this);
  const size_t slash = path.find('/');
  for (Transform* child : _children) {
    if (child->sceneObject().name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Without a match below this child the loop goes on, so "A/B" is found under a second child
    // named "A" when the first has no "B". A trailing slash leaves an empty rest, which gives the
    // child itself.
    if (const Handle<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

int Transform::siblingIndex() const {
  return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  // `std::erase` accepts a missing element, so without this check the insert could put a destroyed
  // transform back into the list.
  if (isDestroyed()) return;
  std::vector<Transform*>& all = siblings();
  std::erase(all, this);
  // The index counts in the list without this transform: in A, B, C, D, moving A to 2 gives B, C,
  // A, D. The set of children stays the same, so `_onlyChild` needs no update.
  all.insert(index < 0 || index > std::ssize(all) ? all.end() : all.begin() + index, this);
}

void Transform::SetLocalPosition(Vector3 position) {
  // A move reads these too: asked for together, they take one wait for memory instead of one after another.
  __builtin_prefetch(&_stale);
  __builtin_prefetch(&_children);
  // The exchange stores the new value and hands back the old, so setting an equal position neither
  // marks the subtree nor moves the version on.
  if (std::exchange(_localPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (std::exchange(_localRotation, rotation) != rotation) MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkStale();
}

void Transform::SetPosition(Vector3 position) {
  // Under an unturned parent at x = 10 with scale 2, world x = 16 is stored as local x = 3.
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(_parent ? _parent->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::worldScale() const { return _parent ? _parent->worldScale() * _localScale : _localScale; }

void Transform::MarkStale() {
  // A stale transform has only stale ones below it, and an unseen one only unseen ones, so nothing
  // is left to mark. Both must hold: a version may be read while the matrix is stale, and that
  // reader still has to learn of the next move.
  if (_stale && !_poseSeen) return;
  _stale = true;
  // Ten moves between two readings add 1, not 10, since readers only compare for a difference.
  if (std::exchange(_poseSeen, false)) ++_poseVersion;
  if (_onlyChild) return _onlyChild->MarkStale();
  for (Transform* child : _children) child->MarkStale();
}

void Transform::MarkPoseSeen() const {
  // Stops at the first transform already seen, because all above it are seen as well.
  for (const Transform* each = this; each && !each->_poseSeen; each = each->_parent) each->_poseSeen = true;
}

void Transform::Recompute() const {
  _stale = false;
  if (!_parent) {
    _localToWorld = Matrix4::Compose(_localPosition, _localRotation, _localScale);
    return;
  }
  // Brings stale ancestors up to date first, which keeps the rule that a fresh matrix has only
  // fresh ones above it; `MarkStale` relies on that when it stops early.
  const Matrix4& above = _parent->localToWorld();
  if (_localRotation != Quaternion{}) {
    _localToWorld = above * Matrix4::Compose(_localPosition, _localRotation, _localScale);
    return;
  }
  // Most children are not turned: the product with their scale and shift, without the terms that are zero, which
  // change none of the sums.
  const float* a = above.m;
  const Vector3 s = _localScale, p = _localPosition;
  // The first twelve elements are the parent's axes, each times its scale; the last four are the
  // shift taken through the parent. With a[0] = 2, a[12] = 10, a[4] and a[8] zero and p.x = 3,
  // element 12 is 16.
  _localToWorld = {{a[0] * s.x, a[1] * s.x, a[2] * s.x, a[3] * s.x, a[4] * s.y, a[5] * s.y, a[6] * s.y, a[7] * s.y,
                    a[8] * s.z, a[9] * s.z, a[10] * s.z, a[11] * s.z, a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12],
                    a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13], a[2] * p.x + a[6] * p.y + a[10] * p.z + a[14],
                    a[3] * p.x + a[7] * p.y + a[11] * p.z + a[15]}};
}

}  // namespace motte::inline host
