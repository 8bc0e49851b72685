/*
 * Turns single calls from the sniper's scripts into sequences of engine operations on tweens, ray
 * casts, sounds, texts, materials and playback. The state kept between calls is a static list of
 * sound emitters by owner and a static sound switch; Forget resets both. Path walks go through
 * Walk, which can chain a new tween when one completes, and tweens that ignore the time scale go
 * through OnRealTime. Calls that work on a whole hierarchy collect their components with
 * ActiveUnder. A SniperGameManager must exist before a new sound emitter can be made or
 * PlayUnscaleAnimation can run.
 */
#include "sniper/helpers/ExtendFunction.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/anim/Animation.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/canvas/CanvasText.h"
#include "host/canvas/Dropdown.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/media/sound/SoundEmitter.h"
#include "host/media/sound/Sounds.h"
#include "host/particles/ParticleMain.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/scene/Clock.h"
#include "host/scene/LayerMask.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "host/tween/Tweens.h"
#include "sniper/components/GameConstant.h"
#include "sniper/scene/SniperGameManager.h"
#include "sniper/scene/SniperSceneLoading.h"

namespace motte {
namespace {

/// How far ahead of itself a walker on a path looks, as a share of the path.
constexpr float kLookAhead = 0.01F;

/// Every layer but that one, when it has a name.
int AllLayersBut(std::string_view name) {
  // An unknown name gives a negative number, which must not reach the shift, so nothing is left
  // out then. Layer 8, for example, gives a mask with every bit set but bit 8.
  const int layer = LayerMask::NameToLayer(name);
  return layer < 0 ? Physics::kAllLayers : ~(1 << layer);
}

/// The enabled ones on active objects under the transform, its own included.
template <class T>
std::vector<Handle<T>> ActiveUnder(const Handle<Transform>& transform) {
  // Callers rely on this check and pass their transform on untested.
  if (!transform) throw Error("No transform was given");
  std::vector<Handle<T>> found = transform->sceneObject().GetComponentsInChildren<T>();
  std::erase_if(found, [](const Handle<T>& component) { return !component->isActiveAndEnabled(); });
  return found;
}

// The settings of one walk, held by value because the completion callback keeps a copy and starts
// the next leg from it long after the first call has returned.
struct PathWalk {
  Handle<Transform> target;
  float duration;
  int loopNum, loopType, towards, easeNum;
  Callback<void(int)> onWaypointChangeCall;
  Action onUpdate, onComplete, onKill;
  std::string id;
};

/// One tween of a path walk; a walk back and forth starts its next leg when a leg completes.
Ref<PathTween> Walk(const PathWalk& walk, std::vector<Vector3> path) {
  if (!walk.target) throw Error("TweenPathEx needs a target");
  // Only a yoyo that faces its way is chained by hand. Every other walk leaves the looping to the
  // tween itself.
  const bool isWalkBack = walk.towards == 0 && walk.loopType == static_cast<int>(LoopType::Yoyo);
  // The points are copied, not moved, since the completion callback below needs them again to
  // build the reversed leg.
  PathTween::Route route{.points = path, .type = PathType::CatmullRom, .mode = PathMode::Full3D, .resolution = 10};
  const Ref<PathTween> tween = Tweens::Path(*walk.target, std::move(route), walk.duration);
  tween->SetEase(walk.easeNum == 1 ? Ease::InOutQuad : Ease::Linear);
  if (walk.towards == 0) tween->SetLookAhead(kLookAhead);
  if (!isWalkBack) {
    tween->loops = walk.loopNum;
    // The clamp keeps a script's number within the enum: 7 becomes 2, and -1 becomes 0.
    tween->loopType = static_cast<LoopType>(std::clamp(walk.loopType, 0, 2));
  }
  // Each leg of a chained walk passes here with the same id, so a lookup by id can find whichever
  // leg is running.
  if (!walk.id.empty()) tween->id = Value(walk.id);
  tween->onWaypointChange = walk.onWaypointChangeCall;
  tween->onUpdate = walk.onUpdate;
  tween->onKill = walk.onKill;
  if (!isWalkBack) {
    tween->onComplete = walk.onComplete;
    return tween;
  }

  // Runs at the end of each leg and starts the next over the reversed points. With loopNum 3 the
  // legs carry 3, 2 and 1, so onComplete is called three times and the walk ends after the third.
  // A loopNum of 0 or less is never counted down, so that walk goes on. The target owns the
  // callback, which ties the chain to the target's life. The caller holds only the first leg's
  // tween, not the later ones.
  tween->onComplete = {walk.target.get(), [walk, path] {
                         walk.onComplete();
                         if (walk.loopNum == 1) return;
                         PathWalk next = walk;
                         if (next.loopNum > 1) --next.loopNum;
                         Walk(next, {path.rbegin(), path.rend()});
                       }};
  return tween;
}

// Replaces the tween's completion callback, so a null action leaves it with none.
void OnRealTime(const Ref<Tween>& tween, Action completedCall) {
  tween->isTimeScaleIndependent = true;
  tween->onComplete = std::move(completedCall);
}

}  // namespace

Ref<PathTween> ExtendFunction::TweenPathEx(Handle<Transform> target, std::vector<Vector3> path, float duration,
                                           int loopNum, int loopType, int towards, int easeNum,
                                           Callback<void(int)> onWaypointChangeCall, Action onUpdate, Action onComplete,
                                           Action onKill, std::string id) {
  return Walk({target, duration, loopNum, loopType, towards, easeNum, std::move(onWaypointChangeCall),
               std::move(onUpdate), std::move(onComplete), std::move(onKill), std::move(id)},
              std::move(path));
}

void ExtendFunction::TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, float endValue,
                             float duration) {
  OnRealTime(Tweens::To(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

void ExtendFunction::TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, float endValue,
                             float duration, Action completedCall) {
  OnRealTime(Tweens::To(std::move(getter), std::move(setter), endValue, duration), std::move(completedCall));
}

Ref<Tween> ExtendFunction::TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, Vector3 endValue,
                                   float duration, Action completedCall, std::string id) {
  const Ref<Tween> tween = Tweens::To(std::move(getter), std::move(setter), endValue, duration);
  OnRealTime(tween, std::move(completedCall));
  tween->SetEase(Ease::InOutCubic);
  if (!id.empty()) tween->id = Value(std::move(id));
  return tween;
}

void ExtendFunction::TweenRotationTo(Callback<Value()> getter, Callback<void(const Value&)> setter, Vector3 endValue,
                                     float duration, Action completedCall) {
  // The getter's value makes it a rotation; the Euler angles end it.
  OnRealTime(Tweens::To(std::move(getter), std::move(setter), endValue, duration), std::move(completedCall));
}

void ExtendFunction::TweenTo(Callback<Value()> getter, Callback<void(const Value&)> setter, Color endValue,
                             float duration, Action completedCall) {
  OnRealTime(Tweens::To(std::move(getter), std::move(setter), endValue, duration), std::move(completedCall));
}

void ExtendFunction::DOFieldOfView(Handle<Camera> camera, float endValue, float duration, int easeNum,
                                   Action completedCall) {
  if (!camera) throw Error("DOFieldOfView needs a camera");
  // The lambdas capture a bare pointer; naming the camera as the owner of both callbacks ties them
  // to its life.
  Camera* lens = camera.get();
  // Tweens are found here by their target, which is why the new tween gets the camera as its
  // target below: the next call can then end it. Killing first keeps two tweens from writing the
  // field of view at once.
  Tweens::Kill(Value(lens));
  const Ref<Tween> tween =
      Tweens::To({lens, [lens] { return Value(lens->fieldOfView); }},
                 {lens, [lens](const Value& value) { lens->fieldOfView = value.AsFloat(); }}, endValue, duration);
  tween->target = Value(lens);
  // Numbers outside the enum are brought to its nearest end, so -3 becomes 0.
  tween->SetEase(static_cast<Ease>(std::clamp(easeNum, 0, static_cast<int>(Ease::InOutBounce))));
  tween->onComplete = std::move(completedCall);
}

void ExtendFunction::TweenLookAt(Handle<Transform> transform, Vector3 point, float duration) {
  if (!transform) throw Error("TweenLookAt needs a transform");
  Tweens::LookAt(*transform, point, duration);
}

std::vector<Vector3> ExtendFunction::GetNpcEscapePath(Vector3 curPos, const Ref<LuaTable>& table, int wayIndex) {
  const int length = table ? table->length() : 0;
  Log::Info(fmt::format(">>>>>>>>> GetNpcEscapePath >>> curPos:{}, table:{}, wayIndex:{}", Value(curPos).ToString(),
                        length, wayIndex));
  std::vector<Vector3> points{curPos};
  // Script tables count from 1. With four points and a wayIndex of 1 the loop reads 3 and 4,
  // giving three points with curPos. The lower bound of 1 keeps a negative wayIndex from reading
  // before the table, and a null table has length 0, which leaves curPos alone.
  for (int index = std::max(wayIndex + 2, 1); index <= length; ++index) {
    points.push_back(FromValue<Vector3>(table->Get(index)));
  }
  Log::Info(fmt::format("+++++ GetNpcEscapePath >> pathList:{}", points.size()));
  return points;
}

std::vector<RaycastHit> ExtendFunction::RaycastAll(Ray ray, int maxDistance) {
  return Physics::RaycastAll(ray, static_cast<float>(maxDistance), AllLayersBut("NpcItem"));
}

RaycastHit ExtendFunction::GetRayCastFirstOfAll(Ray ray, int maxDistance) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
  // Taking the front relies on RaycastAll giving its hits nearest first. Callers tell a miss by
  // the negative distance.
  return hits.empty() ? RaycastHit{.distance = -1} : hits.front();
}

bool ExtendFunction::CheckNpcRaycast(Ray ray, float distance) {
  return Physics::Raycast(ray, distance, AllLayersBut("Body")).has_value();
}

// Only the sign counts, so `right` need not have unit length. A vector at a right angle to it
// gives 0 and so false; (3, 0, 4) against (1, 0, 0) gives 0.6 and so true.
bool ExtendFunction::VectorIsRight(Vector3 right, Vector3 v2) { return Dot(right, Normalized(v2)) > 0; }

float ExtendFunction::TurnToTargetAngle(Handle<Transform> transform, Vector3 targetPos) {
  if (!transform) throw Error("TurnToTargetAngle needs a transform");
  return Quaternion::LookRotation(targetPos - transform->position()).eulerAngles().x;
}

// The pointer leads into the vector, so it holds only until sound3dGo next changes. Dropping dead
// records first also means that a destroyed emitter is replaced on the owner's next sound.
ExtendFunction::SoundOwner* ExtendFunction::Find(const Handle<SceneObject>& owner) {
  std::erase_if(sound3dGo, [](const SoundOwner& record) { return !record.owner || !record.emitter; });
  const auto found = std::ranges::find(sound3dGo, owner, &SoundOwner::owner);
  return found == sound3dGo.end() ? nullptr : &*found;
}

void ExtendFunction::Play3DSound(const std::string& eventName, Handle<SceneObject> owner) {
  // Comes before the owner check, so a call while sound is off returns quietly even without an
  // owner.
  if (!_soundOn) return;
  if (!owner) throw Error("Play3DSound needs an owner");
  SoundOwner* record = Find(owner);
  if (!record) {
    const Handle<SniperGameManager> manager = SniperGameManager::Instance;
    if (!manager) return Log::Error("Play3DSound: the sniper scene manager is not there");
    const Value made = manager->Instantiate(std::string(GameConstant::SOUND_PLAYER));
    const Handle<SceneObject> emitter = made.As<SceneObject>();
    // No record has been added yet, so the next call for this owner tries again.
    if (!emitter) return;
    emitter->AddComponent<SoundEmitter>();
    emitter->transform().SetPosition(owner->transform().position());
    emitter->transform().SetParent(owner->transform());
    record = &sound3dGo.emplace_back(SoundOwner{owner, emitter, {}});
  }
  const PlayingId id = Sounds::instance().Post(eventName, *record->emitter);
  // The ids gather here so that Stop3DSound can stop each sound started since the last stop.
  record->playing.push_back(id);
}

void ExtendFunction::Stop3DSound(Handle<SceneObject> owner) {
  SoundOwner* record = Find(owner);
  if (!record) return;
  for (const uint32_t id : record->playing) Sounds::instance().Stop(id);
  // Only the ids go; the record stays, and the next Play3DSound reuses its emitter.
  record->playing.clear();
}

void ExtendFunction::SetState(std::string_view group, std::string_view state) {
  Sounds::instance().SetState(group, state);
}

void ExtendFunction::SetSwitch(std::string_view group, std::string_view state, Handle<SceneObject> object) {
  if (!object) throw Error("SetSwitch needs an object");
  Sounds::instance().SetSwitch(group, state, *object);
}

void ExtendFunction::ChangeSoundSwitch(bool isOpen) { _soundOn = !isOpen; }

// The emitter objects themselves stay in the scene. An owner that plays again afterwards gets a
// new emitter, and Stop3DSound no longer reaches its earlier sounds.
void ExtendFunction::ClearDic() { sound3dGo.clear(); }

int ExtendFunction::PopulateText(Handle<CanvasText> text, std::string_view value) {
  if (!text) throw Error("PopulateText needs a text");
  return text->CountVisibleCharacters(value);
}

std::string ExtendFunction::ReplaceSpace(std::string_view value) { return Text::Replace(value, " ", "^"); }

std::tuple<std::string, std::string> ExtendFunction::SetTextWithEllipsis(Handle<CanvasText> txt, std::string_view value,
                                                                         bool isFullCut) {
  // The count is taken on the text with its spaces replaced but applied to the original. That
  // works because ReplaceSpace swaps one character for one.
  return FullCut(value, PopulateText(txt, ReplaceSpace(value)), isFullCut);
}

std::tuple<std::string, std::string> ExtendFunction::FullCut(std::string_view value, int shown, bool isFullCut) {
  // Cut by characters, at the bytes where they begin.
  std::vector<size_t> starts;
  for (size_t at = 0; at < value.size(); ++at) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes begin
    // one. A two-byte letter adds one entry, not two.
    if ((static_cast<unsigned char>(value[at]) & 0xC0) != 0x80) starts.push_back(at);
  }
  // Tested before the check for zero, so an empty value comes back as two empty strings. Together
  // the two checks leave `shown` between 1 and one less than the number of characters, which keeps
  // the index below in range.
  if (shown >= static_cast<int>(starts.size())) return {std::string(value), std::string()};
  if (shown <= 0) return {std::string(), std::string(value)};

  const size_t cut = starts[static_cast<size_t>(shown - 1)];
  if (isFullCut) {
    // For "hello world" with 8 shown, the cut is at byte 7 and the search covers "hello w". It
    // finds the space at 5 and gives "hello " and "world". Without such a stop the plain cut below
    // applies. The three stops are single bytes that never occur inside a longer UTF-8 character,
    // so cutting after one splits none.
    const size_t stop = value.substr(0, cut).find_last_of(" ,.");
    if (stop != std::string_view::npos)
      return {std::string(value.substr(0, stop + 1)), std::string(value.substr(stop + 1))};
  }
  return {std::string(value.substr(0, cut)), std::string(value.substr(cut))};
}

void ExtendFunction::InitDropDown(Handle<Dropdown> dropdown, std::string optionName) {
  if (!dropdown) throw Error("InitDropDown needs a drop-down");
  dropdown->AddOption(std::move(optionName));
}

void ExtendFunction::EnableHumanShader(Handle<Transform> transform, bool light, bool xray) {
  // With light off and x-ray on this gives "Custom/HumanNoLightXray".
  const std::string name = fmt::format("Custom/Human{}Light{}Xray", light ? "" : "No", xray ? "" : "No");
  const Ref<Shader> shader = Shader::Get(name);
  for (const Handle<Renderer>& renderer : ActiveUnder<Renderer>(transform)) {
    // Particle renderers keep the shader they have.
    if (renderer->GetComponent<ParticleSystem>()) continue;
    if (const Ref<Material> own = renderer->material()) own->SetShader(shader);
  }
}

void ExtendFunction::UpdateShadowMaterials(Handle<Transform> transform, Vector4 light, float height) {
  for (const Handle<Renderer>& renderer : ActiveUnder<Renderer>(transform)) {
    const Ref<Material> own = renderer->material();
    if (!own) continue;
    own->SetVector("_LightDir", light);
    own->SetFloat("_GroundHeight", height);
  }
}

void ExtendFunction::UpdateFadeMaterials(Handle<Transform> /*transform*/, float /*delay*/, float /*duration*/,
                                         Action /*onComplete*/) {}

void ExtendFunction::ReFadeMaterials(Handle<Transform> /*transform*/) {}

void ExtendFunction::AddMaterial(Handle<SkinnedMeshRenderer> renderer, Ref<Material> material) {
  if (!renderer) throw Error("AddMaterial needs a renderer");
  Renderer::Materials materials{std::move(material)};
  const Renderer::Materials& old = renderer->sharedMaterials();
  // Each call turns the earlier order round: adding N to A, B gives N, B, A, and adding M to that
  // gives M, A, B, N.
  materials.insert(materials.end(), old.rbegin(), old.rend());
  renderer->SetSharedMaterials(std::move(materials));
}

void ExtendFunction::PlayParticle(Handle<Transform> transform) {
  for (const Handle<ParticleSystem>& particles : ActiveUnder<ParticleSystem>(transform)) {
    // Simulating zero seconds with a restart puts the system back at its beginning, so Play starts
    // from there even when it was already running.
    particles->Simulate(0, true, true);
    particles->Play();
  }
}

void ExtendFunction::PlayUnscaleAnimation(Handle<SceneObject> object, Action complete) {
  if (!object) throw Error("PlayUnscaleAnimation needs an object");
  // Runs before the checks below, so the particle systems are already on real time when a missing
  // Animation or manager throws.
  SimulateParticleTimeline(object);
  const Handle<Animation> anim = object->GetComponent<Animation>();
  if (!anim) throw Error(fmt::format("{} has no Animation", object->ToString()));
  const Handle<SniperGameManager> manager = SniperGameManager::Instance;
  if (!manager) throw Error("There is no SniperGameManager to run the animation on");
  manager->StartRoutine(
      SimulateAnimationTimeline(anim, anim->clip ? anim->clip->name : std::string(), std::move(complete)));
}

void ExtendFunction::SimulateParticleTimeline(Handle<SceneObject> object) {
  if (!object) throw Error("SimulateParticleTimeline needs an object");
  for (const Handle<ParticleSystem>& particles : ActiveUnder<ParticleSystem>(object->transform())) {
    particles->main()->useUnscaledTime = true;
  }
}

// The name and the action are taken by value because a coroutine outlives the call that starts it,
// and references could dangle after the first wait. `complete` is called only when the clip runs
// to its end, not when the state is missing or the animation goes away.
Routine ExtendFunction::SimulateAnimationTimeline(Handle<Animation> anim, std::string clipName, Action complete) {
  if (!anim->GetState(clipName)) {
    Log::Error(fmt::format("can't get clip -> {} from animation -> {}", clipName, anim->sceneObject().name));
    co_return;
  }
  float normalized = 0;
  float timer = 0;
  // With a clip of 2 seconds and frames of 0.5, the poses are taken at 0, 0.5, 1 and 1.5; then the
  // timer reaches 2 and the loop ends.
  while (normalized < 1) {
    const Ref<AnimationClip> clip = anim->clip;
    anim->Sample(clipName, normalized * (clip ? clip->length() : 0));
    co_await Wait::NextFrame();
    // The routine ends with the animation.
    if (!anim) co_return;
    timer += Clock::unscaledDeltaTime();
    const float length = anim->clip ? anim->clip->length() : 0;
    // A missing or zero-length clip counts as finished after one frame, which avoids dividing by
    // zero.
    normalized = length > 0 ? timer / length : 1;
  }
  complete();
}

void ExtendFunction::LoadSniperScene(const std::string& sceneName, const Action& func) {
  SniperSceneLoading::LoadSniperScene(sceneName, func);
}

// Unlike ClearDic, this also turns the sound back on, so a switch left off does not carry over.
void ExtendFunction::Forget() {
  sound3dGo.clear();
  _soundOn = true;
}

}  // namespace motte
