/*
 * Keeps a Bullet world in step with the scene. On each fixed step it places the colliders that no
 * body carries as fixed objects, brings moved or changed bodies up to date, simulates, writes the
 * poses back to the transforms and then tells objects about new contacts. A collider is either
 * carried by a body or fixed on its own, never both, so it is unplaced before a body takes it.
 * Changes to colliders only mark the body or drop the fixed object, and the next step builds what
 * is needed. The Bullet world is made when the first body joins, so code that uses it must run
 * after that.
 */
#include "host/physics/PhysicsWorld.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include <numeric>

#include "host/core/Convert.h"
#include "host/physics/ColliderTree.h"
#include "host/physics/Collision.h"
#include "host/scene/Clock.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

/// The inertia of a body without colliders: a ball of half a metre.
constexpr float kBareInertia = 0.1F;
/// Parts of no volume still take a share of the mass.
constexpr float kLeastVolume = 1e-9F;

/// Where the object stands and how it is turned, without its scale; none for a pose that is not finite.
std::optional<btTransform> PoseOf(const Transform& transform) {
  const Quaternion rotation = transform.rotation();
  const Vector3 position = transform.position();
  // One NaN or infinite component makes the whole sum not finite, so a single test covers all
  // four.
  if (!IsFinite(position) || !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) return std::nullopt;
  return btTransform(ToBullet(rotation), ToBullet(position));
}

// Measures the bounding box, not the shape itself: a ball of radius 1 counts as 8. Rebuild uses
// these numbers just as shares of the total, to spread the mass over the parts.
float VolumeOf(const btCollisionShape& shape) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  return std::max(size.x() * size.y() * size.z(), kLeastVolume);
}

}  // namespace

// The world points at the other members, so it is declared last: it is built after them and
// destroyed before them.
struct PhysicsWorld::Dynamics {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// The mass of 1 and the empty shape hold only until Rebuild fills the shape and Refresh sets the
// real mass. The user pointer leads ReportContacts from a Bullet body back to its owner.
DynamicBody::DynamicBody(Rigidbody& owner) : body(1, nullptr, &shape) { body.setUserPointer(&owner); }

PhysicsWorld::PhysicsWorld() {
  FrameLoop::Add(FrameLoop::Stage::FixedStep, [this] { Step(Clock::fixedDeltaTime()); });
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
  _gravity = gravity;
  // Before the first body joins, the value is just remembered, and Join hands it to the new world.
  if (!_dynamics) return;
  _dynamics->world.setGravity(ToBullet(gravity));
  // Bullet passes a new gravity on only to bodies that are awake; Refresh gives it to the sleeping
  // ones too and wakes them.
  for (Rigidbody* rigidbody : _bodies) Refresh(*rigidbody);
}

int PhysicsWorld::objectCount() const { return _dynamics ? _dynamics->world.getNumCollisionObjects() : 0; }

void PhysicsWorld::Join(Collider& collider) {
  const Handle<Rigidbody> carrier = collider.GetComponent<Rigidbody>();
  // Without a body in the world the collider stays on its own, and Step places it as a fixed
  // object. A body that joins later gathers it then.
  if (!carrier || !carrier->_body) return;
  collider._body = carrier.get();
  carrier->_body->carried.push_back(&collider);
  // Marking is enough: Sync rebuilds the compound once, however many colliders changed since the
  // last step.
  carrier->_body->reshaped = true;
}

void PhysicsWorld::Leave(Collider& collider) {
  Unplace(collider);
  if (Rigidbody* carrier = std::exchange(collider._body, nullptr)) {
    std::erase(carrier->_body->carried, &collider);
    // The old parts stay in the compound until Sync rebuilds it, which Step does before it
    // simulates and reads contacts.
    carrier->_body->reshaped = true;
  }
}

void PhysicsWorld::Reshape(Collider& collider) {
  if (collider._body) {
    collider._body->_body->reshaped = true;
  } else {
    // Without its fixed object the collider is placed afresh by the next step, with a new shape.
    Unplace(collider);
  }
}

void PhysicsWorld::Join(Rigidbody& rigidbody) {
  if (!_dynamics) {
    _dynamics = std::make_unique<Dynamics>();
    _dynamics->world.setGravity(ToBullet(_gravity));
  }
  rigidbody._body = std::make_unique<DynamicBody>(rigidbody);
  DynamicBody& body = *rigidbody._body;
  for (const Handle<Collider>& collider : rigidbody.sceneObject().GetComponents<Collider>()) {
    if (!collider->isActiveAndEnabled() || collider->is2D() || collider->_body) continue;
    // Left in place, the fixed object would stay in the world beside the body's own part and
    // collide with it.
    Unplace(*collider);
    collider->_body = &rigidbody;
    body.carried.push_back(collider.get());
  }
  // The body's index in the list lets Leave take it out without a search.
  body.slot = _bodies.size();
  _bodies.push_back(&rigidbody);
  Rebuild(rigidbody);
  // These are the velocities that Leave saved, so a body that leaves and joins again goes on
  // moving as before.
  body.body.setLinearVelocity(ToBullet(rigidbody._velocity));
  body.body.setAngularVelocity(ToBullet(rigidbody._angularVelocity));
}

void PhysicsWorld::Leave(Rigidbody& rigidbody) {
  if (!rigidbody._body) return;
  // A joint never outlives the Bullet body that it holds.
  for (size_t index = _joints.size(); index-- > 0;) {
    // Counting down is needed because Disconnect erases the joint from this list; the entries that
    // shift have been visited already.
    ConeTwistJoint& joint = *_joints[index];
    if (joint._parent == &rigidbody || joint._child == &rigidbody) Disconnect(joint);
  }
  DynamicBody& body = *rigidbody._body;
  rigidbody._velocity = FromBullet(body.body.getLinearVelocity());
  rigidbody._angularVelocity = FromBullet(body.body.getAngularVelocity());
  // Sleeping bodies that rest on this one must be woken while its bounds can still be read, or
  // they would stay hanging in the air.
  WakeAround(body.body);
  Untouch(body.body);
  _dynamics->world.removeRigidBody(&body.body);
  // The colliders belong to no body now, so Step places the ones still in the tree as fixed
  // objects.
  for (Collider* collider : body.carried) collider->_body = nullptr;
  // The last body moves into the gap: when slot 1 of four leaves, the body of slot 3 takes slot 1.
  // If the leaving body is itself the last, it is copied onto itself and popped. Its Bullet body
  // is freed after this, as the lines above still read it.
  _bodies.back()->_body->slot = body.slot;
  _bodies[body.slot] = _bodies.back();
  _bodies.pop_back();
  rigidbody._body.reset();
}

// Brings mass, gravity and kind of motion from the Rigidbody to Bullet. It needs `unitInertia`, so
// Rebuild calls it last.
void PhysicsWorld::Refresh(Rigidbody& rigidbody) {
  DynamicBody& body = *rigidbody._body;
  btRigidBody& native = body.body;
  btDiscreteDynamicsWorld& world = _dynamics->world;
  // The world files a body under fixed or moving as it joins.
  if (native.isInWorld()) world.removeRigidBody(&native);

  int flags = native.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rigidbody._isKinematic) {
    native.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    native.setMassProps(0, {0, 0, 0});
    // A kinematic body must not fall asleep, as Bullet works out the velocity of its move only
    // while it is awake.
    native.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    native.setCollisionFlags(flags);
    // The inertia was worked out for a mass of 1 and grows in step with the mass: 0.1 for a bare
    // body becomes 0.5 at mass 5.
    native.setMassProps(rigidbody._mass, body.unitInertia * rigidbody._mass);
    native.forceActivationState(ACTIVE_TAG);
  }
  native.updateInertiaTensor();

  flags = native.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  // Adding a body gives it the world's gravity unless this flag is set, so the flag must be in
  // place before addRigidBody.
  native.setFlags(rigidbody._useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  native.setGravity(rigidbody._useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
  world.addRigidBody(&native);
  native.activate(true);
}

// Joins two bodies at a point in world space, with the pose they have now as the joint's rest.
// Nothing is made when either body is out of the world, both are the same, or the pivot is not
// finite.
void PhysicsWorld::Connect(ConeTwistJoint& joint, Vector3 pivot, Vector3 twistAxis, float swing, float twist) {
  Rigidbody& parent = *joint._parent;
  Rigidbody& child = *joint._child;
  if (!parent._body || !child._body || &parent == &child || !IsFinite(pivot)) return;
  // The joint's frames come from the Bullet poses, which may lag behind the transforms until they
  // are synced.
  Sync(parent);
  Sync(child);
  // Bullet twists about the frame's x axis.
  const Vector3 axis = Normalized(twistAxis);
  // A zero axis leaves the frame unturned, so the twist is about the world's x axis. An axis of
  // (0, 1, 0) turns the frame a quarter about z.
  const btQuaternion turn =
      axis == Vector3{} ? btQuaternion::getIdentity() : shortestArcQuat(btVector3(1, 0, 0), ToBullet(axis));
  const btTransform frame(turn, ToBullet(pivot));
  btRigidBody& a = parent._body->body;
  btRigidBody& b = child._body->body;
  // One world frame is written in the space of each body, so both halves of the joint coincide at
  // this moment and it starts without a pull.
  joint._constraint = std::make_unique<btConeTwistConstraint>(a, b, a.getWorldTransform().inverse() * frame,
                                                              b.getWorldTransform().inverse() * frame);
  const float swingRadians = std::clamp(swing, 0.0F, 180.0F) * kRadiansPerDegree;
  // The same limit for both swing directions makes the cone round; 45 degrees become about 0.785
  // radians.
  joint._constraint->setLimit(swingRadians, swingRadians, std::clamp(twist, 0.0F, 180.0F) * kRadiansPerDegree);
  // Joined bodies pass through each other, as neighbouring limbs overlap.
  _dynamics->world.addConstraint(joint._constraint.get(), true);
  _joints.push_back(&joint);
  a.activate(true);
  b.activate(true);
}

void PhysicsWorld::Disconnect(ConeTwistJoint& joint) {
  // A joint that was never connected, or is already taken apart, is left alone, so a second call
  // does no harm.
  if (!joint._constraint) return;
  _dynamics->world.removeConstraint(joint._constraint.get());
  joint._constraint.reset();
  std::erase(_joints, &joint);
}

// Builds the compound shape from the carried colliders and moves its origin to the centre of mass,
// as Bullet takes a body's origin for that centre. `principal` leads from the object's pose to the
// body's pose; Sync multiplies by it and WriteBack by its inverse.
void PhysicsWorld::Rebuild(Rigidbody& rigidbody) {
  DynamicBody& body = *rigidbody._body;
  const Transform& transform = rigidbody.transform();
  body.scale = transform.worldScale();
  while (body.shape.getNumChildShapes() > 0) body.shape.removeChildShapeByIndex(body.shape.getNumChildShapes() - 1);
  // The compound only points at its parts, so they are freed after it has let go of them.
  body.parts.clear();
  body.partColliders.clear();

  // The parts around the object's origin first, then the same around their centre of mass.
  btCompoundShape around(false);
  std::vector<btScalar> masses;
  for (const Collider* collider : body.carried) {
    if (!IsFinite(body.scale)) break;
    std::unique_ptr<btCollisionShape> part = collider->MakeShape(body.scale, true);
    // A collider without a shape is skipped in all the lists alike, so a child's index in the
    // compound still finds its collider in `partColliders`.
    if (!part) continue;
    around.addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(collider->middle() * body.scale)),
                         part.get());
    masses.push_back(VolumeOf(*part));
    body.parts.push_back(std::move(part));
    body.partColliders.push_back(const_cast<Collider*>(collider));
  }
  body.principal.setIdentity();
  body.unitInertia.setValue(kBareInertia, kBareInertia, kBareInertia);
  if (!masses.empty()) {
    const float total = std::accumulate(masses.begin(), masses.end(), 0.0F);
    // The shares add up to 1, so the inertia comes out for a unit mass: volumes of 6 and 2 give
    // 0.75 and 0.25.
    for (btScalar& mass : masses) mass /= total;
    around.calculatePrincipalAxisTransform(masses.data(), body.principal, body.unitInertia);
    const btTransform toCentre = body.principal.inverse();
    for (int part = 0; part < around.getNumChildShapes(); ++part) {
      body.shape.addChildShape(toCentre * around.getChildTransform(part), around.getChildShape(part));
    }
  }
  body.body.setCollisionShape(&body.shape);
  if (const std::optional<btTransform> pose = PoseOf(transform)) {
    body.body.setWorldTransform(*pose * body.principal);
    // With both transforms the same, Bullet sees no move from the old place, and a kinematic body
    // takes no velocity from the rebuild.
    body.body.setInterpolationWorldTransform(*pose * body.principal);
  }
  body.syncedVersion = transform.poseVersion();
  body.reshaped = false;
  Refresh(rigidbody);
}

// Takes over what changed in the scene since the last step; when neither the colliders nor the
// pose changed it does nothing. A change of colliders or scale needs new shapes and goes through
// Rebuild, which also takes the pose.
void PhysicsWorld::Sync(Rigidbody& rigidbody) {
  DynamicBody& body = *rigidbody._body;
  const Transform& transform = rigidbody.transform();
  if (body.reshaped) return Rebuild(rigidbody);
  if (transform.poseVersion() == body.syncedVersion) return;
  if (transform.worldScale() != body.scale) return Rebuild(rigidbody);

  // A body is not put where no place is; it goes on from where it was.
  const std::optional<btTransform> placed = PoseOf(transform);
  if (!placed) return;
  const btTransform pose = *placed * body.principal;
  body.body.setWorldTransform(pose);
  // A kinematic body takes the velocity of its move from the world; any other is put there.
  if (!rigidbody._isKinematic) body.body.setInterpolationWorldTransform(pose);
  body.body.activate(true);
  body.syncedVersion = transform.poseVersion();
}

void PhysicsWorld::WriteBack() {
  std::vector<Move>& moves = _moves;
  moves.clear();
  for (Rigidbody* rigidbody : _bodies) {
    const DynamicBody& body = *rigidbody->_body;
    // Kinematic bodies follow their transforms, not the other way round, and sleeping ones have
    // not moved.
    if (rigidbody->_isKinematic || !body.body.isActive()) continue;
    int depth = 0;
    for (const Transform* above = rigidbody->transform().parent().get(); above; above = above->parent().get()) ++depth;
    // The inverse of `principal` turns the pose of the centre of mass back into the pose of the
    // object.
    moves.push_back({depth, rigidbody, body.body.getWorldTransform() * body.principal.inverse()});
  }
  // A body below another moves with it, so it is placed after it.
  std::ranges::stable_sort(moves, {}, &Move::depth);
  for (const auto& [depth, rigidbody, pose] : moves) {
    Transform& transform = rigidbody->transform();
    transform.SetPosition(FromBullet(pose.getOrigin()));
    transform.SetRotation(FromBullet(pose.getRotation()));
    // Setting the transform changes its version; noting the new one keeps the next Sync from
    // taking this for a move made by the scene.
    rigidbody->_body->syncedVersion = transform.poseVersion();
  }
}

// Gives a collider without a body its fixed object, or moves the one it has. An unchanged version
// ends it at once.
void PhysicsWorld::Place(Collider& collider) {
  const Transform& transform = collider.transform();
  const uint64_t version = transform.poseVersion();
  if (collider._static && collider._static->placedVersion == version) return;
  const Vector3 scale = transform.worldScale();
  const Vector3 middle = transform.TransformPoint(collider.middle());
  std::optional<btTransform> pose = PoseOf(transform);
  // The shape is built around the collider's middle, so the object stands there and not at the
  // transform's origin.
  if (pose) pose->setOrigin(ToBullet(middle));
  const bool isPlaceable = pose && IsFinite(middle) && IsFinite(scale);

  // A move alone keeps the shape.
  if (collider._static && collider._static->shape && collider._static->scale == scale && isPlaceable) {
    StaticBody& fixed = *collider._static;
    fixed.placedVersion = version;
    // Bodies are woken around the old place, as they may lose their support, and again around the
    // new one, where the collider may now push into them.
    WakeAround(fixed.object);
    fixed.object.setWorldTransform(*pose);
    _dynamics->world.updateSingleAabb(&fixed.object);
    WakeAround(fixed.object);
    return;
  }

  Unplace(collider);
  collider._static = std::make_unique<StaticBody>();
  StaticBody& fixed = *collider._static;
  fixed.placedVersion = version;
  fixed.scale = scale;
  if (isPlaceable) fixed.shape = collider.MakeShape(scale, false);
  // The record stays even without a shape, so the collider is not tried again until its pose
  // changes or it is unplaced.
  if (!fixed.shape) return;
  fixed.object.setCollisionShape(fixed.shape.get());
  fixed.object.setWorldTransform(*pose);
  fixed.object.setUserPointer(&collider);
  // Fixed objects do not collide with one another, nor with kinematic bodies, which Bullet files
  // in the same group.
  _dynamics->world.addCollisionObject(&fixed.object, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  WakeAround(fixed.object);
}

void PhysicsWorld::Unplace(Collider& collider) {
  if (!collider._static) return;
  // An object without a shape was never added to the world, so there is nothing to remove.
  // Otherwise the neighbours are woken and the pairs forgotten before the object is freed.
  if (collider._static->shape) {
    WakeAround(collider._static->object);
    Untouch(collider._static->object);
    _dynamics->world.removeCollisionObject(&collider._static->object);
  }
  collider._static.reset();
}

// Wakes the sleeping bodies whose bounding boxes overlap the object's, which may include some that
// do not quite touch it. The object must have its shape and its pose when this is called.
void PhysicsWorld::WakeAround(const btCollisionObject& object) {
  btVector3 min;
  btVector3 max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  for (Rigidbody* rigidbody : _bodies) {
    btRigidBody& other = rigidbody->_body->body;
    if (&other == &object || other.isActive()) continue;
    btVector3 otherMin;
    btVector3 otherMax;
    other.getCollisionShape()->getAabb(other.getWorldTransform(), otherMin, otherMax);
    if (TestAabbAgainstAabb2(min, max, otherMin, otherMax)) other.activate(true);
  }
}

void PhysicsWorld::Step(float seconds) {
  // The test for bodies also ensures that the Bullet world exists, and the negated comparison
  // turns away NaN as well as zero.
  if (_bodies.empty() || !(seconds > 0)) return;
  for (Collider* collider : ColliderTree::instance().colliders()) {
    if (!collider->is2D() && !collider->_body) Place(*collider);
  }
  for (Rigidbody* rigidbody : _bodies) {
    Sync(*rigidbody);
    // The velocity is kept from before the step, because the solver has changed it by the time
    // contacts are reported.
    rigidbody->_body->velocityBefore = FromBullet(rigidbody->_body->body.getLinearVelocity());
  }
  // With 0 substeps Bullet advances once by exactly `seconds`, without dividing or saving up time
  // of its own.
  _dynamics->world.stepSimulation(seconds, 0);
  // The transforms are written before the messages go out, so receivers see the poses after the
  // step.
  WriteBack();
  ReportContacts();
}

namespace {

/// Two colliders that touch, as one side sees the other.
struct Meeting {
  // A handle, as an earlier message may destroy the object before its own turn comes.
  Handle<SceneObject> receiver;
  Collision collision;
};

// Bullet also keeps points where a gap remains between the shapes; those have a positive distance.
bool Touches(const btManifoldPoint& contact) { return contact.getDistance() <= 0; }

}  // namespace

// Sends OnCollisionEnter for pairs that touch now and did not after the last step. `_touching`
// holds the earlier pairs, and messages are gathered first and sent at the end.
void PhysicsWorld::ReportContacts() {
  btDispatcher& dispatcher = _dynamics->dispatcher;
  std::vector<Pair>& now = _touchingNow;
  now.clear();
  std::vector<Meeting> meetings;
  for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
    const btManifoldPoint* const first = &manifold.getContactPoint(0);
    const btManifoldPoint* const last = first + manifold.getNumContacts();
    const btManifoldPoint* const touch = std::find_if(first, last, Touches);
    if (touch == last) continue;
    // Ordering the two addresses makes a pair equal however Bullet lists its bodies.
    const Pair pair = std::minmax(manifold.getBody0(), manifold.getBody1());
    now.push_back(pair);
    // The search needs `_touching` sorted, as the end of the last report left it.
    if (std::ranges::binary_search(_touching, pair)) continue;

    std::vector<ContactPoint> contacts;
    for (const btManifoldPoint* contact = touch; contact != last; ++contact) {
      // The normal on the second object points at the first.
      if (Touches(*contact))
        contacts.push_back({FromBullet(contact->m_positionWorldOnB), FromBullet(contact->m_normalWorldOnB)});
    }
    struct Side {
      const btCollisionObject* object;
      Rigidbody* rigidbody;
      Collider* collider;
    };
    const auto sideOf = [](const btCollisionObject* object, int part) -> Side {
      // The user pointer is a Rigidbody for a body and a Collider for a fixed object, so the type
      // must be tested before the cast.
      if (object->getInternalType() != btCollisionObject::CO_RIGID_BODY) {
        return {object, nullptr, static_cast<Collider*>(object->getUserPointer())};
      }
      auto* carrier = static_cast<Rigidbody*>(object->getUserPointer());
      const std::vector<Collider*>& parts = carrier->_body->partColliders;
      if (parts.empty()) return {object, carrier, nullptr};
      // The contact's index names the child of the compound that was hit; one out of range, such
      // as -1, falls back to the first part.
      return {object, carrier, parts[part >= 0 && static_cast<size_t>(part) < parts.size() ? part : 0]};
    };
    const Side sides[2] = {sideOf(manifold.getBody0(), touch->m_index0), sideOf(manifold.getBody1(), touch->m_index1)};
    for (int self = 0; self < 2; ++self) {
      const Side& own = sides[self];
      const Side& other = sides[1 - self];
      if (!own.collider) continue;
      const auto velocityOf = [](const Side& side) {
        return side.rigidbody ? side.rigidbody->_body->velocityBefore : Vector3{};
      };
      Meeting& meeting = meetings.emplace_back();
      meeting.receiver = own.collider->sceneObject();
      // The velocity is the other's as seen from the receiver: falling at (0, -5, 0) onto a fixed
      // floor gives (0, 5, 0).
      meeting.collision = {other.collider, other.rigidbody, velocityOf(other) - velocityOf(own), contacts};
      if (self == 1) {
        // The normals point at the first object, so they are flipped for the second, and each
        // receiver gets normals that point at itself.
        for (ContactPoint& contact : meeting.collision.contacts) contact.normal = -contact.normal;
      }
    }
  }
  std::ranges::sort(now);
  std::swap(_touching, now);

  // After the world is done with its lists, as a receiver may change them.
  for (const Meeting& meeting : meetings) {
    if (meeting.receiver) meeting.receiver->SendMessage("OnCollisionEnter", ToValue(meeting.collision));
  }
}

// Pairs are known by address, so those of an object about to go are dropped; a new object at the
// same address would otherwise pass for one already touching. Erasing keeps the rest sorted.
void PhysicsWorld::Untouch(const btCollisionObject& object) {
  std::erase_if(_touching, [&](const Pair& pair) { return pair.first == &object || pair.second == &object; });
}

}  // namespace motte::inline host
