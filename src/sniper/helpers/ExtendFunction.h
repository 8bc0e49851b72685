#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/Maths.h"
#include "host/scene/Routine.h"

namespace motte::inline host {
class Animation;
class Camera;
class CanvasText;
class Dropdown;
enum class LightmapsMode;
class LuaTable;
class Material;
class PathTween;
class RagdollManager;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
class Tween;
struct RaycastHit;
}  // namespace motte::inline host

namespace motte {

class LightMapInfo;

/// What the sniper's scripts ask of the engine in one call: tweens and paths, ray casts, ragdoll hits, positional
/// sound, text fitting, shader changes, skinned combining with levels of detail, light maps, playback on real time,
/// cut-scenes and haptics. Main thread only; the tweens' and routines'
/// callbacks come in later frames, and end with the objects that they move.
class ExtendFunction {
 public:
  // Tweens and paths.
  /// Moves the target through the world points over `duration`, along a curve through them. `easeNum` 1 is in-out
  /// quad, anything else linear. With `towards` 0 the target faces its way, and a yoyo (`loopType` 1) becomes a walk
  /// of `loopNum` legs, back and forth, calling `onComplete` after each; 0 or less walks for ever. Otherwise the
  /// tween loops `loopNum` times (-1 for ever) by `loopType`. Gives the tween, or the first leg.
  static Ref<PathTween> TweenPathEx(Handle<Transform> target, std::vector<Vector3> path, float duration, int loopNum,
                                    int loopType, int towards, int easeNum, Callback<void(int)> onWaypointChangeCall,
                                    Action onUpdate, Action onComplete, Action onKill, std::string id);
  // These run on real time, untouched by the time scale.
  static void TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, float endValue, float duration);
  static void TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, float endValue, float duration,
                      Action completedCall);
  /// In-out cubic; the id is set when it is not empty.
  static Ref<Tween> TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, Vector3 endValue,
                            float duration, Action completedCall, std::string id);
  /// A rotation, to Euler angles in degrees.
  static void TweenRotationTo(Callback<Value()> getter, Callback<void(const Value&)> setter, Vector3 endValue,
                              float duration, Action completedCall);
  static void TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, Color endValue, float duration,
                      Action completedCall);
  /// Kills the camera's tweens where they stand, then eases its field of view on scaled time.
  static void DOFieldOfView(Handle<Camera> camera, float endValue, float duration, int easeNum, Action completedCall);
  static void TweenLookAt(Handle<Transform> transform, Vector3 point, float duration);
  /// `curPos`, then the table's points from the 1-based index `wayIndex` + 2 to its end.
  static std::vector<Vector3> GetNpcEscapePath(Vector3 curPos, const Ref<LuaTable>& table, int wayIndex);

  // Ray casts, in world units.
  /// Every hit but those of the layer "NpcItem", nearest first.
  static std::vector<RaycastHit> RaycastAll(Ray ray, int maxDistance);
  /// The nearest of those; with none, a hit at distance -1.
  static RaycastHit GetRayCastFirstOfAll(Ray ray, int maxDistance);
  /// Whether anything but the layer "Body" lies on the ray within the distance.
  static bool CheckNpcRaycast(Ray ray, float distance);
  static bool VectorIsRight(Vector3 right, Vector3 v2);
  /// The pitch, in degrees from 0 to 360, of a look from the transform to the point.
  static float TurnToTargetAngle(Handle<Transform> transform, Vector3 targetPos);

  // Ragdolls. The part hit is the body-part collider on the transform, and its own manager takes the hit, within
  // its hit interval; `ragdollMgr` is not used. Nothing for a transform that is no body part.
  /// The part flinches from `forceVelocity`, metres a second in world space.
  static void StartHitReaction(Handle<RagdollManager> ragdollMgr, Handle<Transform> transform, Vector3 forceVelocity);
  /// The figure falls as a ragdoll, the part pushed by `forceVelocity`.
  static void StartRagdoll(Handle<RagdollManager> ragdollMgr, Handle<Transform> transform, Vector3 forceVelocity);
  /// Blends the manager back to its animation.
  static void DisableRagdoll(Handle<RagdollManager> ragdollMgr);

  // Positional sound, through the sound player template of `GameConstant`, which must have been preloaded.
  /// Posts the event on the owner's emitter: a copy of the template, attached to the owner where it stands, made on
  /// its first sound. Nothing while the sound is switched off.
  static void Play3DSound(const std::string& eventName, Handle<SceneObject> owner);
  /// Stops the sounds that the owner's emitter plays; the emitter stays for its next sound.
  static void Stop3DSound(Handle<SceneObject> owner);
  static void SetState(std::string_view group, std::string_view state);
  static void SetSwitch(std::string_view group, std::string_view state, Handle<SceneObject> object);
  /// True switches the sounds off, false on.
  static void ChangeSoundSwitch(bool isOpen);
  /// Forgets every emitter and the sounds on it, stopping nothing.
  static void ClearDic();

  // Texts.
  /// How many characters of the text show when the text component lays it out in its rectangle.
  static int PopulateText(Handle<CanvasText> text, std::string_view value);
  /// What shows and what is left over: the value cut one character before the first that does not show, or with
  /// `isFullCut` just after the last space, comma or full stop before that cut. A value that fits gives the empty
  /// rest, and one of which nothing shows gives the empty text and the value.
  static std::tuple<std::string, std::string> SetTextWithEllipsis(Handle<CanvasText> txt, std::string_view value,
                                                                  bool isFullCut = true);
  static void InitDropDown(Handle<Dropdown> dropdown, std::string optionName);

  // Shaders and materials.
  /// "Custom/Human" + "No" unless light + "Light" + "No" unless xray + "Xray", on the own material of every active
  /// renderer under the transform whose object has no particle system.
  static void EnableHumanShader(Handle<Transform> transform, bool light, bool xray);
  /// "_LightDir" and "_GroundHeight" on the own material of every active renderer under the transform.
  static void UpdateShadowMaterials(Handle<Transform> transform, Vector4 light, float height);
  /// Fading is not done; the calls are kept for the scripts that make them.
  static void UpdateFadeMaterials(Handle<Transform> transform, float delay, float duration, Action onComplete);
  static void ReFadeMaterials(Handle<Transform> transform);
  /// The new material first, then the old ones in reverse order.
  static void AddMaterial(Handle<SkinnedMeshRenderer> renderer, Ref<Material> material);

  // Mesh combining and levels of detail.
  /// Combines the active skinned renderers under the transform, its own included and those on the `excludes` left
  /// out, into one on a new object of that name under it, at the world's origin: one part under the first one's
  /// material, on their bones, with the root bone of the first active one. None when nothing is left to combine.
  static Handle<SceneObject> CombineMeshMat(Handle<Transform> trans, std::string name,
                                            std::vector<Handle<Transform>> excludes);
  /// Gives the transform's object a level-of-detail group of two levels: "high", its parts combined, down to
  /// a fifth of the view's height, and then "low", the same parts with the meshes of the human's "Low.mesh". The parts
  /// themselves are deactivated. Meshes that arrive later are swapped in then, and "low" is combined again. An earlier
  /// group's levels are destroyed first. False when there was nothing to combine.
  static bool LodGroup(Handle<Transform> trans);

  // Playback on real time.
  /// Restarts every active particle system under the transform and plays it.
  static void PlayParticle(Handle<Transform> transform);
  /// Puts the particle systems under the object on real time, and poses its animation's default clip through its
  /// length on real time, then calls `complete`. The clip is sampled, never played. The sniper scene's manager runs
  /// the routine, which ends with the manager or the animation.
  static void PlayUnscaleAnimation(Handle<SceneObject> object, Action complete);
  /// Puts every active particle system under the object on real time.
  static void SimulateParticleTimeline(Handle<SceneObject> object);
  static Routine SimulateAnimationTimeline(Handle<Animation> anim, std::string clipName, Action complete);

  // Light maps.
  /// Makes the info's colour maps, each with the shadow mask of its place, the scene's light maps, read in `mode`; its
  /// direction maps and its other fields stay out. Nothing without colour maps. Throws `Error` when there are fewer
  /// shadow masks than colour maps.
  static void SetLightMapData(const Ref<LightMapInfo>& info, LightmapsMode mode);

  // Cut-scenes and haptics.
  /// Readies every `CutSceneItem` under the table's "obj", inactive ones included, with its "lightDir".
  static void InitCutSceneItem(const Ref<LuaTable>& table);
  /// Plays the object's cut-scene from its start; gives its length in seconds, or 0 when the object has none.
  static float PlayCutScene(Handle<SceneObject> object);
  /// Plays a haptic kind (0 to 8) through the device's vibration; 9 and other numbers play nothing.
  static void Vibration(int kind);

  /// Enters the sniper mode: loads the scene and calls `func` once it is there; see `SniperSceneLoading`.
  static void LoadSniperScene(const std::string& sceneName, const Action& func);

  /// Forgets what the scripts left: the soft restart calls it.
  static void Forget();

  /// The text for measuring: no space, so that the layout counts characters instead of words.
  static std::string ReplaceSpace(std::string_view value);
  /// `SetTextWithEllipsis` once it is known how many characters show.
  static std::tuple<std::string, std::string> FullCut(std::string_view value, int shown, bool isFullCut);

  /// An owner of sounds, its emitter object and what plays on it.
  struct SoundOwner {
    Handle<SceneObject> owner, emitter;
    std::vector<uint32_t> playing;
  };
  static inline std::vector<SoundOwner> sound3dGo;
  static inline bool _soundOn = true;

 private:
  /// The record of a live owner with a live emitter; the dead ones are dropped on the way.
  static SoundOwner* Find(const Handle<SceneObject>& owner);
};

}  // namespace motte
