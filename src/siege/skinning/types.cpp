/*
 * Registers the skinning enums, data classes, players and helpers with a `Types` registry, where
 * they are known by name. `DescribeSiegeSkinning` is the way in and runs the five local functions
 * in turn, enums first and helpers last. Each function chains calls that pair a string with an
 * enumerator, a member pointer or a small lambda; the lambdas adapt signatures, mostly between
 * counted references or handles and raw pointers. No state is kept here, as everything goes into
 * the registry passed in. The strings are independent of the C++ names, so renaming a member
 * leaves its registered name unchanged.
 */
#include "host/core/Describe.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"
#include "siege/skinning/GPUSkinningSampler.h"
#include "siege/skinning/GPUSkinningUtil.h"

namespace motte {
namespace {

// Each entry pairs a name with the enumerator itself, so its number comes from the enum's
// declaration and not from its place in the list. A new enumerator has no registered name until it
// gets an entry here.
void DescribeEnums(Types& types) {
  types.Enum<GPUSkinningWrapMode>("GPUSkinningWrapMode",
                                  {{"Once", GPUSkinningWrapMode::Once}, {"Loop", GPUSkinningWrapMode::Loop}});
  types.Enum<GPUSKinningCullingMode>("GPUSKinningCullingMode",
                                     {{"AlwaysAnimate", GPUSKinningCullingMode::AlwaysAnimate},
                                      {"CullUpdateTransforms", GPUSKinningCullingMode::CullUpdateTransforms},
                                      {"CullCompletely", GPUSKinningCullingMode::CullCompletely}});
  types.Enum<GPUSkinningQuality>("GPUSkinningQuality", {{"Bone1", GPUSkinningQuality::Bone1},
                                                        {"Bone2", GPUSkinningQuality::Bone2},
                                                        {"Bone4", GPUSkinningQuality::Bone4}});
  types.Enum<GPUSkinningShaderType>("GPUSkinningShaderType",
                                    {{"Unlit", GPUSkinningShaderType::Unlit},
                                     {"StandardSpecular", GPUSkinningShaderType::StandardSpecular},
                                     {"StandardMetallic", GPUSkinningShaderType::StandardMetallic},
                                     {"Diffuse", GPUSkinningShaderType::Diffuse},
                                     {"IceDiffuse", GPUSkinningShaderType::IceDiffuse}});
  using State = GPUSkinningPlayerResources::MaterialState;
  // The enum is nested in the resources class, hence the dotted name. `Count` is registered along
  // with the variants, so going through the names yields seven entries, of which the last, 6, is a
  // number of variants and not a variant.
  types.Enum<State>("GPUSkinningPlayerResources.MaterialState",
                    {{"RootOn_BlendOff", State::RootOn_BlendOff},
                     {"RootOn_BlendOn_CrossFadeRootOn", State::RootOn_BlendOn_CrossFadeRootOn},
                     {"RootOn_BlendOn_CrossFadeRootOff", State::RootOn_BlendOn_CrossFadeRootOff},
                     {"RootOff_BlendOff", State::RootOff_BlendOff},
                     {"RootOff_BlendOn_CrossFadeRootOn", State::RootOff_BlendOn_CrossFadeRootOn},
                     {"RootOff_BlendOn_CrossFadeRootOff", State::RootOff_BlendOn_CrossFadeRootOff},
                     {"Count", State::Count}});
}

// The five data classes all get a constructor without arguments, and their fields carry no access
// flags, unlike the shared objects in `DescribeResources`, which are marked read-only.
void DescribeData(Types& types) {
  using Bone = GPUSkinningBone;
  // The lambda around `BindposeInv` has a deduced return type and so hands back a copy of the
  // result; a caller that changes it does not change the bone.
  types.Class<Bone>("GPUSkinningBone")
      .Constructor<>()
      .Method("BindposeInv", [](Bone& self) { return self.BindposeInv(); })
      .Field("transform", &Bone::transform)
      .Field("bindpose", &Bone::bindpose)
      .Field("parentBoneIndex", &Bone::parentBoneIndex)
      .Field("childrenBonesIndices", &Bone::childrenBonesIndices)
      .Field("animationMatrix", &Bone::animationMatrix)
      .Field("name", &Bone::name)
      .Field("guid", &Bone::guid)
      .Field("isExposed", &Bone::isExposed)
      .Field("bindposeInvInit", &Bone::bindposeInvInit)
      .Field("bindposeInv", &Bone::bindposeInv);

  using Frame = GPUSkinningFrame;
  // `RootMotionInv` needs the root bone's index from its caller, because a frame has no such
  // field; the animation holds one in `rootBoneIndex`. The result is a copy here too.
  types.Class<Frame>("GPUSkinningFrame")
      .Constructor<>()
      .Method("RootMotionInv", [](Frame& self, int rootBoneIndex) { return self.RootMotionInv(rootBoneIndex); })
      .Field("matrices", &Frame::matrices)
      .Field("rootMotionDeltaPositionQ", &Frame::rootMotionDeltaPositionQ)
      .Field("rootMotionDeltaPositionL", &Frame::rootMotionDeltaPositionL)
      .Field("rootMotionDeltaRotation", &Frame::rootMotionDeltaRotation)
      .Field("rootMotionInvInit", &Frame::rootMotionInvInit)
      .Field("rootMotionInv", &Frame::rootMotionInv);

  using Event = GPUSkinningAnimEvent;
  types.Class<Event>("GPUSkinningAnimEvent")
      .Constructor<>()
      .Method("CompareTo", &Event::CompareTo)
      .Field("frameIndex", &Event::frameIndex)
      .Field("eventId", &Event::eventId);

  using Clip = GPUSkinningClip;
  // `length` and `fps` work as a pair: `NormalizeTimeToFrameIndex` takes their product less one as
  // the last frame, so 2 and 30 lead to 59. Changing one of them without the number of `frames`
  // makes that function disagree with `FrameIndexToNormalizedTime`, which goes by the frame count.
  types.Class<Clip>("GPUSkinningClip")
      .Constructor<>()
      .Field("name", &Clip::name)
      .Field("length", &Clip::length)
      .Field("fps", &Clip::fps)
      .Field("wrapMode", &Clip::wrapMode)
      .Field("frames", &Clip::frames)
      .Field("pixelSegmentation", &Clip::pixelSegmentation)
      .Field("rootMotionEnabled", &Clip::rootMotionEnabled)
      .Field("individualDifferenceEnabled", &Clip::individualDifferenceEnabled)
      .Field("events", &Clip::events);

  using Anim = GPUSkinningAnimation;
  // The second template argument names the base class, `Asset`; the other data classes are
  // registered without one. `textureWidth` and `textureHeight` have to match the baked bytes
  // exactly, or `CreateTexture2D` throws.
  types.Class<Anim, Asset>("GPUSkinningAnimation")
      .Constructor<>()
      .Field("guid", &Anim::guid)
      .Field("totalBonesNum", &Anim::totalBonesNum)
      .Field("bones", &Anim::bones)
      .Field("rootBoneIndex", &Anim::rootBoneIndex)
      .Field("clips", &Anim::clips)
      .Field("bounds", &Anim::bounds)
      .Field("textureWidth", &Anim::textureWidth)
      .Field("textureHeight", &Anim::textureHeight)
      .Field("lodDistances", &Anim::lodDistances)
      .Field("lodMeshes", &Anim::lodMeshes)
      .Field("sphereRadius", &Anim::sphereRadius);
}

void DescribeResources(Types& types) {
  using Once = GPUSkinningExecuteOncePerFrame;
  types.Class<Once>("GPUSkinningExecuteOncePerFrame")
      .Constructor<>()
      .Method("CanBeExecute", &Once::CanBeExecute)
      .Method("MarkAsExecuted", &Once::MarkAsExecuted)
      .Field("frameCount", &Once::frameCount);

  // A variant has an `executeOncePerFrame` of its own beside the one in the resources: the shared
  // clock advances once a frame for all variants together, while the texture is set once a frame
  // for each variant in use.
  types.Class<GPUSkinningMaterial>("GPUSkinningMaterial")
      .Constructor<>()
      .Field("material", &GPUSkinningMaterial::material)
      .Field("executeOncePerFrame", &GPUSkinningMaterial::executeOncePerFrame);

  using Resources = GPUSkinningPlayerResources;
  // There is no constructor entry, and `GetMaterial` is the one method registered; setting up,
  // updating and destroying the resources stay with C++ callers. `keywords` is copied into a new
  // vector on each read, in the order of `MaterialState`, so the fixed array cannot be changed
  // through it. `time` is the one field without `kReadOnly`; a new value moves the clock of every
  // model that shares these resources.
  types.Class<Resources>("GPUSkinningPlayerResources")
      .StaticProperty("keywords",
                      [] { return std::vector<std::string>(Resources::keywords.begin(), Resources::keywords.end()); })
      .Method("GetMaterial",
              [](Resources& self, Resources::MaterialState state) {
                // Null before `InitMaterial` has made the variants, and the reference returned is
                // then null as well.
                const GPUSkinningMaterial* variant = self.GetMaterial(state);
                // `Ref` is made from a pointer to non-const, so the const that the local variable
                // added is taken off again.
                return Ref<GPUSkinningMaterial>(const_cast<GPUSkinningMaterial*>(variant));
              })
      .Field("anim", &Resources::anim, kScript | kReadOnly)
      .Field("mesh", &Resources::mesh, kScript | kReadOnly)
      .Field("texture", &Resources::texture, kScript | kReadOnly)
      .Field("players", &Resources::players, kScript | kReadOnly)
      .Field("mtrls", &Resources::mtrls, kScript | kReadOnly)
      .Field("originalMaterial", &Resources::originalMaterial, kScript | kReadOnly)
      .Field("executeOncePerFrame", &Resources::executeOncePerFrame, kScript | kReadOnly)
      .Field("time", &Resources::time);

  using Manager = GPUSkinningPlayerMonoManager;
  // Registered without a constructor; the existing manager is reached through
  // `GPUSkinningPlayerMono.playerManager`.
  types.Class<Manager>("GPUSkinningPlayerMonoManager")
      .Method("Register",
              [](Manager& self, Ref<GPUSkinningAnimation> anim, Ref<Mesh> mesh, Ref<Material> originalMtrl,
                 Ref<TextAsset> textureRawData, Handle<GPUSkinningPlayerMono> player) {
                // The player goes in as a raw pointer taken from its handle, while the four assets
                // are passed on as references. `Unregister` unwraps its handle in the same way.
                return self.Register(anim, mesh, originalMtrl, textureRawData, player.get());
              })
      .Method("Unregister", [](Manager& self, Handle<GPUSkinningPlayerMono> player) { self.Unregister(player.get()); })
      .Field("items", &Manager::items, kScript | kReadOnly);
}

void DescribePlayers(Types& types) {
  using Player = GPUSkinningPlayer;
  // Each `Defaults` belongs to the method just before it, so the two have to move together. A
  // property with one accessor can be read but not set, such as `IsPlaying`; `onAnimEvent` is the
  // reverse, with a null getter and a setter. The playback state, from `time` to `res`, is marked
  // read-only, so a script changes it through calls such as `Play` and `CrossFade` or by setting
  // `NormalizedTime`.
  types.Class<Player>("GPUSkinningPlayer")
      .Method("Play", &Player::Play)
      .Defaults(false, -1.0F)
      .Method("CrossFade", &Player::CrossFade)
      .Defaults(false, -1.0F)
      .Method("Stop", &Player::Stop)
      .Method("Resume", &Player::Resume)
      .Method("Update", &Player::Update)
      .Property("IsPlaying", &Player::IsPlaying)
      .Property("PlayingClipName", &Player::PlayingClipName)
      .Property("WrapMode", &Player::WrapMode)
      .Property("IsTimeAtTheEndOfLoop", &Player::IsTimeAtTheEndOfLoop)
      .Property("NormalizedTime", &Player::NormalizedTime, &Player::SetNormalizedTime)
      .Property("timeDiff", &Player::timeDiff)
      .Property("mpb", &Player::mpb)
      .Property("Position", &Player::Position)
      .Property("LocalPosition", &Player::LocalPosition)
      .Property("Joints", &Player::Joints)
      .Property("RootMotionEnabled", &Player::RootMotionEnabled, &Player::SetRootMotionEnabled)
      .Property("CullingMode", &Player::CullingMode, &Player::SetCullingMode)
      .Property("Visible", &Player::Visible, &Player::SetVisible)
      .Property("LODEnabled", &Player::LODEnabled, &Player::SetLODEnabled)
      .Property("onAnimEvent", nullptr, &Player::SetScriptAnimEventHandler)
      .Field("isAlwayUpdateMaterialProperty", &Player::isAlwayUpdateMaterialProperty)
      .Field("time", &Player::time, kScript | kReadOnly)
      .Field("crossFadeTime", &Player::crossFadeTime, kScript | kReadOnly)
      .Field("crossFadeProgress", &Player::crossFadeProgress, kScript | kReadOnly)
      .Field("lastPlayedTime", &Player::lastPlayedTime, kScript | kReadOnly)
      .Field("lastPlayingFrameIndex", &Player::lastPlayingFrameIndex, kScript | kReadOnly)
      .Field("rootMotionFrameIndex", &Player::rootMotionFrameIndex, kScript | kReadOnly)
      .Field("res", &Player::res, kScript | kReadOnly);

  // The index and the GUID that tie a joint to its bone are both `kScriptStored`, like the
  // settings of `GPUSkinningPlayerMono`.
  types.Class<GPUSkinningPlayerJoint, Component>("GPUSkinningPlayerJoint")
      .Method("Init", &GPUSkinningPlayerJoint::Init)
      .Field("boneIndex", &GPUSkinningPlayerJoint::boneIndex, kScriptStored)
      .Field("boneGUID", &GPUSkinningPlayerJoint::boneGUID, kScriptStored);

  using Mono = GPUSkinningPlayerMono;
  // Two `Init` methods share one name, and `Overload` picks each by its parameter types, since
  // `&Mono::Init` alone would be ambiguous. `Player` and `player` are separate entries that differ
  // by case: a property read through the getter, and the field itself, read-only. The fields
  // marked `kScriptStored` are the component's settings; `player` is made at run time and does not
  // carry that flag.
  types.Class<Mono, Component>("GPUSkinningPlayerMono")
      .StaticMethod("StaticUpdate", &Mono::StaticUpdate)
      .StaticProperty("playerManager", [] { return Ref<GPUSkinningPlayerMonoManager>(&Mono::playerManager()); })
      .Method("Init", Overload<>(&Mono::Init))
      .Method("Init", Overload<Ref<GPUSkinningAnimation>, Ref<Mesh>, Ref<Material>, Ref<TextAsset>>(&Mono::Init))
      .Property("Player", &Mono::Player)
      .Method("SetMotionSpeed", &Mono::SetMotionSpeed)
      .Method("CustomUpdate", &Mono::CustomUpdate)
      .Field("isDispathEvent", &Mono::isDispathEvent, kScriptStored)
      .Field("isIgnoreTimeScale", &Mono::isIgnoreTimeScale, kScriptStored)
      .Field("movieSpeedPercent", &Mono::movieSpeedPercent, kScriptStored)
      .Field("anim", &Mono::anim, kScriptStored)
      .Field("mesh", &Mono::mesh, kScriptStored)
      .Field("mtrl", &Mono::mtrl, kScriptStored)
      .Field("textureRawData", &Mono::textureRawData, kScriptStored)
      .Field("defaultPlayingClipIndex", &Mono::defaultPlayingClipIndex, kScriptStored)
      .Field("rootMotionEnabled", &Mono::rootMotionEnabled, kScriptStored)
      .Field("lodEnabled", &Mono::lodEnabled, kScriptStored)
      .Field("cullingMode", &Mono::cullingMode, kScriptStored)
      .Field("player", &Mono::player, kScript | kReadOnly);

  // The class has no members to list, but the entry makes its name and its base known to the
  // registry.
  types.Class<GPUSkinningSampler, Component>("GPUSkinningSampler");
}

void DescribeUtil(Types& types) {
  // The helpers take raw pointers, so the lambdas accept references and unwrap them; the parameter
  // keeps the object alive during the call. A null reference becomes a null pointer, which the
  // helpers answer themselves. `MD5` and `MarkAllScenesDirty` take no objects and are bound
  // directly.
  types.Class<GPUSkinningUtil>("GPUSkinningUtil")
      .StaticMethod("CreateTexture2D",
                    [](Ref<TextAsset> textureRawData, Ref<GPUSkinningAnimation> anim) {
                      return GPUSkinningUtil::CreateTexture2D(textureRawData.get(), anim.get());
                    })
      .StaticMethod("NormalizeTimeToFrameIndex",
                    [](Ref<GPUSkinningClip> clip, float normalizedTime) {
                      return GPUSkinningUtil::NormalizeTimeToFrameIndex(clip.get(), normalizedTime);
                    })
      .StaticMethod("FrameIndexToNormalizedTime",
                    [](Ref<GPUSkinningClip> clip, int frameIndex) {
                      return GPUSkinningUtil::FrameIndexToNormalizedTime(clip.get(), frameIndex);
                    })
      .StaticMethod("BoneHierarchyPath",
                    [](Ref<GPUSkinningAnimation> anim, int boneIndex) {
                      return GPUSkinningUtil::BoneHierarchyPath(anim.get(), boneIndex);
                    })
      .StaticMethod("BoneHierarchyPath",
                    [](std::vector<Ref<GPUSkinningBone>> bones, int boneIndex) {
                      // Shares its name with the entry above and differs by its first parameter.
                      // Both return an empty optional for an index outside the bones, which is
                      // distinct from the empty string of a nameless root.
                      return GPUSkinningUtil::BoneHierarchyPath(bones, boneIndex);
                    })
      .StaticMethod("BonesHierarchyTree",
                    [](Ref<GPUSkinningAnimation> anim) { return GPUSkinningUtil::BonesHierarchyTree(anim.get()); })
      .StaticMethod("MD5", &GPUSkinningUtil::MD5)
      .StaticMethod("MarkAllScenesDirty", &GPUSkinningUtil::MarkAllScenesDirty);
}

}  // namespace

// Enums go in ahead of the classes that use them, such as the clip with its `wrapMode`. The five
// functions are local, so a new one takes effect once it is called from here.
void DescribeSiegeSkinning(Types& types) {
  DescribeEnums(types);
  DescribeData(types);
  DescribeResources(types);
  DescribePlayers(types);
  DescribeUtil(types);
}

}  // namespace motte
