/*
 * Ties the joint's lifetime to PhysicsWorld: the constructor stores both bodies before it calls
 * Connect, and the destructor calls Disconnect.
 */
#include "host/physics/ConeTwistJoint.h"

#include "host/physics/PhysicsWorld.h"

namespace motte::inline host {

ConeTwistJoint::ConeTwistJoint(Rigidbody& parent, Rigidbody& child, Vector3 pivot, Vector3 twistAxis,
                               float swingDegrees, float twistDegrees)
    : _parent(&parent), _child(&child) {
  PhysicsWorld::instance().Connect(*this, pivot, twistAxis, swingDegrees, twistDegrees);
}

ConeTwistJoint::~ConeTwistJoint() { PhysicsWorld::instance().Disconnect(*this); }

}  // namespace motte::inline host
