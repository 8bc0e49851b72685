/*
 * Registers the animation types with the `Types` registry under "Host." names, so that they can be
 * reached by name at run time. `DescribeHostAnim` is the entry point and runs four helpers, each
 * of which takes a group of types and chains its members onto a class description. The text names
 * stand apart from the C++ ones: renaming a member in C++ leaves its registered name as it was,
 * and a new member stays unknown to the registry until a line is added here. The helpers keep no
 * state; what they describe goes into `types`.
 */
#include "host/anim/Animation.h"
#include "host/anim/Animator.h"
#include "host/anim/LookAtController.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/anim/SkinningBake.h"
#include "host/anim/SpringBone.h"
#include "host/anim/StateMachineBehaviour.h"
#include "host/anim/TweenAnimation.h"
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

// Describes clips and their playback state ahead of the components that play them. In these chains
// `Field` takes a pointer to a data member, while `Property` takes a getter and, where writing is
// offered, a setter.
void DescribeClips(Types& types) {
  // The names are written out by hand because C++ does not supply an enumerator's name at run
  // time. A new enumerator needs its own pair here.
  types.Enum<WrapMode>("Host.WrapMode", {{"Default", WrapMode::Default},
                                         {"Once", WrapMode::Once},
                                         {"Loop", WrapMode::Loop},
                                         {"PingPong", WrapMode::PingPong},
                                         {"ClampForever", WrapMode::ClampForever}});
  // The one class here described with a constructor, an empty one, so a new event starts from the
  // members' defaults and is filled in through its fields.
  types.Class<AnimationEvent>("Host.AnimationEvent")
      .Constructor<>()
      .Field("time", &AnimationEvent::time, kScriptStored)
      .Field("functionName", &AnimationEvent::functionName, kScriptStored)
      .Field("stringParameter", &AnimationEvent::stringParameter, kScriptStored)
      .Field("intParameter", &AnimationEvent::intParameter, kScriptStored)
      .Field("floatParameter", &AnimationEvent::floatParameter, kScriptStored);
  types.Class<AnimationClip, Asset>("Host.AnimationClip")
      .Property("length", &AnimationClip::length)
      .Field("frameRate", &AnimationClip::frameRate)
      .Field("wrapMode", &AnimationClip::wrapMode)
      .Property("events", &AnimationClip::events)
      .Method("AddEvent", &AnimationClip::AddEvent)
      .Method("SampleAnimation", &AnimationClip::SampleAnimation);
  // `name` and `clip` are data members, yet they go through lambdas as properties with a getter
  // alone, so the description offers no way to set them. `normalizedTime` is computed by methods
  // and has a setter as well, unlike `length`.
  types.Class<AnimationState>("Host.AnimationState")
      .Property("name", [](const AnimationState& state) { return state.name; })
      .Property("clip", [](const AnimationState& state) { return state.clip; })
      .Property("length", &AnimationState::length)
      .Field("time", &AnimationState::time)
      .Property("normalizedTime", &AnimationState::normalizedTime, &AnimationState::SetNormalizedTime)
      .Field("speed", &AnimationState::speed)
      .Field("wrapMode", &AnimationState::wrapMode)
      .Field("weight", &AnimationState::weight)
      .Field("enabled", &AnimationState::enabled);
}

void DescribePlayers(Types& types) {
  // `Play` and `Stop` are overloaded, so the address of either is ambiguous until a cast picks one
  // signature. Both overloads go under one name and differ in whether they take a clip name.
  // Overloading another method listed here, such as `CrossFade`, would stop its line from
  // compiling until it gets a cast too.
  types.Class<Animation, Component>("Host.Animation")
      .Field("clip", &Animation::clip, kScriptStored)
      .Property("clips", &Animation::clips, &Animation::SetClips, kScriptStored)
      .Field("playAutomatically", &Animation::playAutomatically, kScriptStored)
      .Field("wrapMode", &Animation::wrapMode, kScriptStored)
      .Property("clipNames", &Animation::clipNames)
      .Property("clipCount", &Animation::clipCount)
      .Property("isPlaying", &Animation::isPlaying)
      .Method("Play", static_cast<bool (Animation::*)(std::string_view)>(&Animation::Play))
      .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
      .Method("CrossFade", &Animation::CrossFade)
      .Defaults(0.3F)
      .Method("Stop", static_cast<void (Animation::*)(std::string_view)>(&Animation::Stop))
      .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
      .Method("Rewind", &Animation::Rewind)
      .Method("IsPlaying", &Animation::IsPlaying)
      .Method("Sample", &Animation::Sample)
      .Method("AddClip", &Animation::AddClip)
      .Method("RemoveClip", &Animation::RemoveClip)
      .Method("GetClip", &Animation::GetClip)
      .Method("GetState", &Animation::GetState);

  types.Enum<AnimatorUpdateMode>("Host.AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                             {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
  types.Class<AnimatorController, Asset>("Host.AnimatorController")
      .Property("stateNames",
                [](const AnimatorController& controller) {
                  // The list is built anew at each read, in the order of the controller's states,
                  // and returned by value, so a caller that edits it leaves the controller
                  // unchanged.
                  std::vector<std::string> names;
                  for (const auto& state : controller.states) names.push_back(state.name);
                  return names;
                })
      .Property("parameterNames", [](const AnimatorController& controller) {
        std::vector<std::string> names;
        for (const auto& parameter : controller.parameters) names.push_back(parameter.name);
        return names;
      });
  // Described with no members and no constructor: `OnStateEnter` is pure virtual, so the class
  // cannot be made itself and serves as a base for the classes that a controller names.
  types.Class<StateMachineBehaviour>("Host.StateMachineBehaviour");
  // A member pointer does not carry C++ default arguments, so `Defaults` states them again for the
  // method just before it in the chain. Moving a line between the two would give the values to
  // another method. `Update` is the registered name of `Advance`, so a search for one does not
  // find the other.
  types.Class<Animator, Component>("Host.Animator")
      .Property("controller", &Animator::controller, &Animator::SetController, kScriptStored)
      .Field("speed", &Animator::speed, kScriptStored)
      .Field("updateMode", &Animator::updateMode, kScriptStored)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("GetBool", &Animator::GetBool)
      .Method("Play", &Animator::Play)
      .Defaults(-1, -1.0F)
      .Method("CrossFade", &Animator::CrossFade)
      .Defaults(-1)
      .Method("Update", &Animator::Advance)
      .Property("currentStateName", &Animator::currentStateName)
      .Property("currentClipName", &Animator::currentClipName)
      .Property("normalizedTime", &Animator::normalizedTime)
      .Property("isInTransition", &Animator::isInTransition);
}

void DescribeOthers(Types& types) {
  // The second template argument names the base class, here `Renderer` where the other components
  // give `Component`. It has to agree with the C++ declaration.
  types.Class<SkinnedMeshRenderer, Renderer>("Host.SkinnedMeshRenderer")
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, kScriptStored)
      .Field("bones", &SkinnedMeshRenderer::bones, kScriptStored)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone, kScriptStored)
      .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh)
      .Method("Combine", &SkinnedMeshRenderer::Combine)
      .Defaults(true);
  // Only a summary of the bake is described, with getters and no setters. The clips, the bones
  // themselves and the raw pixels stay with C++ code. The lambdas return by value, so `guid` is
  // handed out as a copy, while `mesh` is a further reference to the same mesh.
  types.Class<SkinningBake, Asset>("Host.SkinningBake")
      .Property("guid", [](const SkinningBake& bake) { return bake.guid; })
      .Property("totalBonesNum", &SkinningBake::totalBonesNum)
      .Property("rootBoneIndex", [](const SkinningBake& bake) { return bake.rootBoneIndex; })
      .Property("textureWidth", [](const SkinningBake& bake) { return bake.textureWidth; })
      .Property("textureHeight", [](const SkinningBake& bake) { return bake.textureHeight; })
      .Property("mesh", [](const SkinningBake& bake) { return bake.mesh; });

  using Kind = TweenAnimationType;
  // Described ahead of `TweenAnimation`, whose `animationType` field has this type.
  types.Enum<Kind>("Host.TweenAnimationType", {{"Move", Kind::Move},
                                               {"LocalMove", Kind::LocalMove},
                                               {"Rotate", Kind::Rotate},
                                               {"LocalRotate", Kind::LocalRotate},
                                               {"Scale", Kind::Scale},
                                               {"Color", Kind::Color},
                                               {"Fade", Kind::Fade}});
  // The settings that `Make` reads carry `kScriptStored`; `onComplete` is a plain field without
  // that mark. `tween` has a getter alone, because the component itself makes, replaces and kills
  // its tween. The `false` after `ChangeEndValue` repeats the default of `snapStartValue` in the
  // header, and the two must be kept the same by hand.
  types.Class<TweenAnimation, Component>("Host.TweenAnimation")
      .Field("animationType", &TweenAnimation::animationType, kScriptStored)
      .Field("endValueV3", &TweenAnimation::endValueV3, kScriptStored)
      .Field("endValueFloat", &TweenAnimation::endValueFloat, kScriptStored)
      .Field("endValueColor", &TweenAnimation::endValueColor, kScriptStored)
      .Field("duration", &TweenAnimation::duration, kScriptStored)
      .Field("delay", &TweenAnimation::delay, kScriptStored)
      .Field("easeType", &TweenAnimation::easeType, kScriptStored)
      .Field("loops", &TweenAnimation::loops, kScriptStored)
      .Field("loopType", &TweenAnimation::loopType, kScriptStored)
      .Field("isRelative", &TweenAnimation::isRelative, kScriptStored)
      .Field("autoPlay", &TweenAnimation::autoPlay, kScriptStored)
      .Field("isIndependentUpdate", &TweenAnimation::isIndependentUpdate, kScriptStored)
      .Field("onComplete", &TweenAnimation::onComplete)
      .Property("tween", &TweenAnimation::tween)
      .Property("isPlaying", &TweenAnimation::isPlaying)
      .Method("SetEase", &TweenAnimation::SetEase)
      .Method("ChangeEndValue", &TweenAnimation::ChangeEndValue)
      .Defaults(false)
      .Method("Restart", &TweenAnimation::Restart)
      .Method("Play", &TweenAnimation::Play)
      .Method("Pause", &TweenAnimation::Pause)
      .Method("Complete", &TweenAnimation::Complete);
}

void DescribeLateControllers(Types& types) {
  types.Class<LookAtController, Component>("Host.LookAtController")
      .Field("target", &LookAtController::target, kScriptStored)
      .Field("weight", &LookAtController::weight, kScriptStored)
      .Field("maxAngle", &LookAtController::maxAngle, kScriptStored)
      .Field("up", &LookAtController::up, kScriptStored);
  // The four tuning values can be set, while the simulated tip can only be read: `ResetTip` is the
  // way to move it from outside. The tip's velocity is not described at all.
  types.Class<SpringBone, Component>("Host.SpringBone")
      .Method("ResetTip", &SpringBone::ResetTip)
      .Property("tipPosition", &SpringBone::tipPosition)
      .Field("length", &SpringBone::length, kScriptStored)
      .Field("stiffness", &SpringBone::stiffness, kScriptStored)
      .Field("damping", &SpringBone::damping, kScriptStored)
      .Field("gravity", &SpringBone::gravity, kScriptStored);
}

}  // namespace

// The one function here with external linkage; the helpers above sit in an unnamed namespace, so a
// new helper takes effect only once it is called from this list.
void DescribeHostAnim(Types& types) {
  DescribeClips(types);
  DescribePlayers(types);
  DescribeOthers(types);
  DescribeLateControllers(types);
}

}  // namespace motte::inline host
