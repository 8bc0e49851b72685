---@meta
-- What Motte offers to scripts. `make reference` writes this file; do not edit it.

---The bridge to the application's Android helper and to the publisher's SDK, and the receiver of their messages. A
---call whose class the device lacks is skipped or gives an empty answer, unless its comment says otherwise.
---@class AndroidBright : DeviceHelperBridge
---@field instance AndroidBright? # (static) Empty until `PlatformManager::InitPlatformInfo` has run.
---@field androidCall Host.DeviceObject?
---@field SDKCall Host.DeviceObject?
---@field view Host.DeviceObject? # For the scripts; the bridge does not use it.
AndroidBright = {}

function AndroidBright:HideSplash() end

---Like `HideSplash`, but a failure is only logged.
function AndroidBright:HideAndroidSplaneImage() end

---The device id.
---@return string
function AndroidBright:GetOpenUDID() end

----1 without the class.
---@return integer
function AndroidBright:getVersionCode() end

---{-1} without an answer.
---@return number[]
function AndroidBright:getMemoryThreshold() end

---The heap's and the whole process's share of memory; {-1, -1} without an answer.
---@return integer[]
function AndroidBright:getPSSMemory() end

---The application's identifier when the device names no other.
---@return string
function AndroidBright:GetPackageName() end

---The chosen picture comes back as the event "UPLOAD_HEAD_PIC".
function AndroidBright:OpenHeadPic() end

---@return string
function AndroidBright:GetLanguageAndCountry() end

---Stores the notch's height as the UI's top inset. A failure is only logged.
function AndroidBright:DoNotchScreen() end

---Without the class it ends the frame loop itself.
function AndroidBright:QuitGame() end

---Starts copying a packaged file. The result comes back as the event "WRITE_FILE_FROM_STEAMINGASSEET".
---@param filePath string
---@param targetFilePath string
---@param obbVersion integer
function AndroidBright:CopyFileByStreamingAsset(filePath, targetFilePath, obbVersion) end

---From 0 to 1; -1 without the class.
---@param fileName string
---@return number
function AndroidBright:GetCopyFileProgress(fileName) end

---The packaged bundles and sound banks, each with its folder.
---@param empty? string
---@return string[]
function AndroidBright:GetAllFileFromAssets(empty) end

---Calls the SDK's function of that name, with `data` unless it is empty. The SDK answers through `SDKEvent`; a call
---that cannot be made ends in `SDKEventError`.
---@param funName string
---@param data? string
function AndroidBright:CallSDKHandler(funName, data) end

---@param str string
function AndroidBright:CustomCallFunction(str) end

---The advertising id, or `kUnknownAdId`.
---@return string
function AndroidBright:GetYarlAdId() end

---Lines separated by "|".
---@return string
function AndroidBright:GetHealthTips() end

---The empty text leaves the clipboard as it is.
---@param content string
function AndroidBright:SetTextToClipboard(content) end

---Saves the screen as "AndroidScreenshot.png" under the persistent root.
function AndroidBright:CaptureScreen() end

function AndroidBright:AndroidSetTextFocus() end

---@param param string
function AndroidBright:SDKEvent(param) end

---@param param string
function AndroidBright:CustomEvent(param) end

---@param param string
---@param desText string
function AndroidBright:SDKEventError(param, desText) end

---The framework's own line to the device helper class. `PlatformManager` forwards to it; scripts do not see it.
---@class AndroidFrameWorkManager : DeviceHelperBridge

---Starts an animator's "isPlay" transition: when asked, when it first runs, or whenever it is enabled.
---@class AnimatorPlayControl : Host.Component
---@field animator Host.Animator?
---@field isStartPlay boolean # Play when it first runs.
---@field isEnablePlay boolean # Play each time it is enabled.
AnimatorPlayControl = {}

---Fires the trigger "isPlay". Nothing without an animator.
---@overload fun(self: AnimatorPlayControl, playType: integer)
function AnimatorPlayControl:Play() end

---@class ArrayList : Host.List
---@overload fun(): ArrayList
ArrayList = {}

---Keeps its object, the one that hears, on the point of the scene's background at the centre of the screen.
---@class AudioListenControler : Host.Component
AudioListenControler = {}

---Moves two background layers with its object, normally the camera: across by their own rates, in depth one to one.
---@class BackgroundMoveForCamera : Host.Component
BackgroundMoveForCamera = {}

---Sends analytics beacons to the report server, one at a time, from a thread of its own. The caller never learns the
---outcome. Main thread only.
---
---The server is the setting "report.host": a host name, reached over HTTPS, or a whole origin such as
---"http://127.0.0.1:8080". Without it, beacons are dropped and nothing leaves the machine.
---@class BigDataManager : Host.Object
---@field instance BigDataManager # (static) (read-only)
---@field GAME_ID string # (static)
BigDataManager = {}

---Queues the table as it is now. Its "type" is a `BigDataType` code; the other entries are the beacon's content.
---@param map Hashtable
function BigDataManager:Send(map) end

---Reports a step of the start-up.
---@param progress integer
---@param name string
function BigDataManager:SendSetupRegisterData(progress, name) end

---The server takes no speed reports.
---@param report string
function BigDataManager:SendDownSpeedReport(report) end

---Ends the sender for the rest of the process. Beacons still queued are lost.
function BigDataManager:StopThread() end

---Leaves the sender running: it stays the only one, and `StopThread` still ends it.
function BigDataManager:AbortThread() end

---Posts one beacon with its repeats and waits for that. A failure throws `Error`.
---@param url string
---@param parameters Hashtable
function BigDataManager:CreatePostHttpResponse(url, parameters) end

---The rule that every HTTPS request of the host follows: a certificate passes only without any validation error.
---@param sender any
---@param certificate any
---@param chain any
---@param errors integer
---@return boolean
function BigDataManager.BigDataManagerCheckValidationResult(sender, certificate, chain, errors) end

---An atlas quad for the map's effects: laid out as a `QuadSprite`, tinted, and animating even out of sight. Set the
---template and the frame names, then `ReInit`; `Clear` it before it goes back to a pool.
---@class BirdEffectQuadSprite : WorldMapBaseQuad
---@field TexturePackPrefab Host.SceneObject? # Carries a `TexturePackMaterial`.
---@field PixelsPreUnit integer # Atlas pixels per world unit.
---@field SourceOrigin Host.Vector2 # In pixels from the untrimmed sprite's top-left corner, y downwards.
---@field IsCenterSourceOrigin boolean # Puts the pivot at the centre of the untrimmed sprite, in whole pixels.
---@field SpriteNames string[] # One shows a still frame, more an animation.
---@field FPS integer
---@field IsLoop boolean
---@field color Host.Color # Of all four vertices.
---@field IsResve boolean # Mirrors it left to right about the pivot.
---@field mat Host.Material?
BirdEffectQuadSprite = {}

---Takes `color` too.
function BirdEffectQuadSprite:ReInit() end

function BirdEffectQuadSprite:Clear() end

---Takes the atlas material and description of the template, and draws with that material.
function BirdEffectQuadSprite:InitTexturePackMaterial() end

---The perspective camera rig of the city's 3D close-ups. Its body follows `lookAtTarget` at the offset it had from it
---when it was made, swaying slowly around it; its child "CameraNeck" moves `zoom` of the way towards what it looks at
---and turns to it; and the first camera under the rig eases to `cameraRotation`. Force requests complete the easing
---on the next late step, then tell `onForceUpdate`. Everything runs on unscaled time. Rates are per second, and each
---frame's factor is clamped to 0..1.
---@class CameraControler : Host.Component
---@field OUT_POINT Host.Vector3 # (static) Where a glide ends while none is pending.
---@field onCameraEvent function? # (write-only) Hears the rig's animation events.
---@field onForceUpdate function? # (write-only) Told after a late step that carried out a force request.
---@field lookAtTargetMoveSmooth number # The glide rate of the target.
---@field moveSmooth number # The rate at which the body follows.
---@field dirSmooth number # The neck's turning rate.
---@field zoomSmooth number # The rate at which the neck takes its place.
---@field zoom number # The share of the way from the rig to what it looks at where the neck stands: 0 at the rig, 1 on the point.
---@field lookAtTarget Host.Transform? # Followed by the body.
---@field lookAtDir Host.Transform? # Looked at by the neck; without it the neck looks straight ahead along the rig.
---@field lookAtOffset Host.Vector3 # Added to the position of `lookAtDir`.
---@field cameraRotation Host.Vector3 # In degrees: the local rotation that the camera eases to.
---@field rotationSmooth number # The camera's turning rate.
---@field endDistanceCheck number # In units: a glide this near its end snaps to it.
---@field autoRotationScale number # In degrees: how far the body sways either way.
---@field autoRotationSpeed number # In radians a second.
---@field isLock boolean # Nothing moves, and force requests wait.
---@field isOnlyLook boolean # Only the neck turns.
---@field isAutoRotation boolean # Sways the body.
CameraControler = {}

---Cancels a glide.
function CameraControler:ClearMove() end

---The target's position in the world.
---@return Host.Vector3
function CameraControler:GetCurLookAtPosition() end

---Glides the target to the point, its height included.
---@param targetPos Host.Vector3
function CameraControler:PointToPos(targetPos) end

---On the next late step that the rig is unlocked, the body's easing (a glide included) completes at once.
function CameraControler:ForceUpdatePosition() end

---On the next late step that the rig is unlocked, the neck's easing completes at once; the camera's own still eases.
function CameraControler:ForceUpdateLookAtDir() end

---Where the rig's own animations send their events.
---@param evtType string
function CameraControler:OnCameraAnimEvent(evtType) end

---The cameras that the framework works with, and conversions between them. Main thread only.
---@class CameraManager : Host.Object
---@overload fun(): CameraManager
---@field instance CameraManager # (static) (read-only)
---@field ratioWH number # The design's width over its height, for the scripts.
---@field main_camera Host.Camera? # (read-only)
---@field ui_camera Host.Camera?
---@field ui_uicamera UICamera?
---@field ui_root UIRoot?
CameraManager = {}

function CameraManager:init() end

---Takes the camera of the object tagged "MainCamera", if there is one.
function CameraManager:InitMainCamera() end

---Where a point of the world lies in the UI, with a z of 0.
---@param point Host.Vector3
---@param uiScale number
---@return Host.Vector3
function CameraManager:WorldToUI(point, uiScale) end

---@param p Host.Vector3
---@return number
function CameraManager:CameraDistance(p) end

---Forgets the main camera and the UI root.
function CameraManager:Destroy() end

---@return integer
function CameraManager:ToviW() end

---@return integer
function CameraManager:ToviH() end

---Tells the scripts what kind of city object was clicked.
---@class CityClickType : Host.Component
---@field TypeName string # The kind, as the scripts name it; empty for none.
CityClickType = {}

---A townsperson who walks a fixed route of legs, over and over, on unscaled time. After 3 s of walking it stops for
---5 to 8 s on a random one of its idle actions, then walks on from where it stood. It waits until `Play()`.
---
---Its animator has the trigger "playWalk" and one trigger for each idle action.
---@class CityNpcMoveTaskList : Host.Component
---@field m_Animator Host.Animator? # Its object is the one that turns.
---@field m_ActionList string # The idle actions' trigger names, separated by ";".
---@field m_MyItemList MoveTaskItem[] # The legs of the route, walked in their order; after the last comes the first again.
---@field actKeyList string[] # `m_ActionList` split up when the walker is made.
CityNpcMoveTaskList = {}

---Walks on: the animator's walk plays.
function CityNpcMoveTaskList:Play() end

---Stands for 5 to 8 s on a random idle action. Without idle actions the animation is left as it is.
function CityNpcMoveTaskList:Pause() end

---Back to the start of the first leg, standing until the next `Play()`.
function CityNpcMoveTaskList:Stop() end

---The points of a path through the city, kept on the scene for the scripts.
---@class CityPathPointList : Host.Component
---@field pointList Host.Vector2[] # The path's points, in their order.
CityPathPointList = {}

---Sample markers for the scripts. They only keep count.
---@class ClientProfiler : Host.Object
---@overload fun(): ClientProfiler
ClientProfiler = {}

---@param id integer
---@overload fun(id: integer, name: string)
---@overload fun(name: string)
function ClientProfiler.BeginSample(id) end

function ClientProfiler.EndSample() end

---What a day-light controller colours.
---@class ColorSetterInterface : Host.Component
ColorSetterInterface = {}

---`time` is the time of day, the place in the gradient from 0 to 1; `downVal` the darkening, 0 for none and 1 for
---black.
---@param time number
---@param downVal number
function ColorSetterInterface:SetColor(time, downVal) end

---Copies the package's loose files, such as sound banks, into persistent storage when the scripts ask. Main thread
---only.
---@class CustomDataControler : Host.Object
---@overload fun(): CustomDataControler
---@field instance CustomDataControler # (static) (read-only)
CustomDataControler = {}

---Copies the files that are missing, one at a time, and reports after each. One that fails is logged and left for
---the next run. With nothing to copy it completes at once. It takes the place of a run under way.
---@param completeBack function?
---@param processBack function?
function CustomDataControler:StartCustomDataCheck(completeBack, processBack) end

---Starts the next file, or reports the completion.
function CustomDataControler:StartInit() end

---Reports the file, and goes on.
---@param name string
---@param vo GameFrameWork.ResVO?
function CustomDataControler:FileEnd(name, vo) end

---Pads every ".wem" and ".bnk" file of the package's "CustomDatas/Audio" but "Init.bnk", replacing an earlier pad.
function CustomDataControler.AudioFileConfusion() end

---The bytes without their pad. Throws `Error` when the name states none that fits.
---@param fileDatas string
---@param fileName string
---@return string
function CustomDataControler.AudioFileUnConfusion(fileDatas, fileName) end

---The pad's length, which follows from the built-in text "AliasNameExt".
---@return integer
function CustomDataControler.GetAliasLen() end

---@return string
function CustomDataControler.GetAliasNameExt() end

---Lets the scripts set the callbacks of the video player that its object has when this is created. Each replaces the
---one before. Without a player nothing happens.
---@class CustomMediaPlayerCtrl : Host.Component
---@field OnResize function? # (write-only)
---@field OnReady function? # (write-only)
---@field OnEnd function? # (write-only)
---@field OnVideoError function? # (write-only)
---@field OnVideoFirstFrameReady function? # (write-only)
CustomMediaPlayerCtrl = {}

---The calls into the device helper class, which both Android bridges offer. Without `customframe` they do nothing
---and give 0 or the empty text.
---@class DeviceHelperBridge : Host.Component
---@field playerClass Host.DeviceObject?
---@field currentActivity Host.DeviceObject?
---@field customframe Host.DeviceObject?
---@field pkgDelegate function?
local DeviceHelperBridge = {}

---@param milliseconds? integer
---@overload fun(self: DeviceHelperBridge, patternArr: integer[], arg2?: integer)
function DeviceHelperBridge:Vibrate(milliseconds) end

---The free storage, in bytes.
---@return integer
function DeviceHelperBridge:getSDAvailableSize() end

---@return string
function DeviceHelperBridge:getLanguage() end

---The answer comes in a later frame. A new request replaces one that is pending.
---@param delegate function?
---@param pack string
function DeviceHelperBridge:getPkgSize(delegate, pack) end

---The device's answer, in decimal. Any other text is ignored.
---@param value string
function DeviceHelperBridge:getPkgSizeBack(value) end

---Plays a skinned model as a flip-book of plain meshes. At creation every clip of the model's `Animation` is sampled
---every `bakeOneFrameTime` seconds and baked into a mesh; the skinned renderer then gives way to a plain one that
---shows one baked mesh a frame. The meshes, and the poses of the nodes bound to bones, are kept for the whole process
---under the animation's name and the clip's, so only the first model of a kind bakes. The clips' frame events are
---handed to the listeners, one a frame. Time moves on the shared worker thread; the main thread shows what it chose.
---@class DynamicBakeMesh : ThreadMonoBehavior
---@field destoryList Host.SceneObject[] # Destroyed once the model is baked.
---@field bakeOneFrameTime number # In seconds, above 0: the sampling interval and the time a frame shows. Read at creation.
---@field movieSpeedPercent number # A factor on every motion's speed.
---@field curAnimationName string # The first part of every cache key: models that share it share their meshes.
---@field isIgnoreTimeScale boolean # Moves on the frame's unscaled time, which the game's time scale does not slow.
---@field meshRenderer Host.MeshRenderer? # (read-only) The plain renderer that shows the baked meshes, made at creation; none when the model could not be baked.
---@field myMaterial Host.Material? # (read-only) That renderer's own copy of the skin's material.
---@field myShader Host.Shader? # (read-only) The shader of `myMaterial`.
---@field curMotionName string # (read-only) The motion that plays: the name of one of the model's clips.
DynamicBakeMesh = {}

---Plays `motionName` from the time reached, or from its start with `isResetTime`. A new motion, or a reset, forgets
---the events queued and passed.
---@param motionName string
---@param isResetTime boolean
function DynamicBakeMesh:ChangeMotion(motionName, isResetTime) end

---A factor on the motion's speed, taken by `ChangeMotion`, and at once when it plays.
---@param motionName string
---@param speed number
function DynamicBakeMesh:SetMotionSpeed(motionName, speed) end

---The main-thread step: shows the frame that the worker chose, hands over one queued event, and queues the worker's
---step of this frame.
function DynamicBakeMesh:CustomUpdate() end

---Empties every baked mesh, those that models show included, and forgets the caches. For when no model plays.
function DynamicBakeMesh.ClearBakeMeshCache() end

---An event entry: a callback, or, as templates store it, a component and the name of one of its described methods.
---@class EventDelegate : Host.Object
---@overload fun(): EventDelegate
---@overload fun(callback: function?): EventDelegate
---@overload fun(target: Host.Component?, methodName: string): EventDelegate
---@field target Host.Component?
---@field methodName string
---@field parameters EventDelegate.Parameter[]
---@field oneShot boolean # Gives the list's entry for the callback, which is made unless it is there.
---@field luaTableObject any # The script table that was given with the callback.
---@field isValid boolean # (read-only) False when there is nothing to call, or no longer.
EventDelegate = {}

---False when it is not valid. The method gets nil for each argument beyond `parameters`.
---@return boolean
function EventDelegate:Execute() end

---Runs the entries that the list holds now, in order. A failure is logged and the rest still run. Spent and invalid
---entries leave the list. A null list is empty.
---@param list Host.List?
function EventDelegate.Execute(list) end

---Gives the list's entry for the callback, which is made unless it is there.
---@param list Host.List?
---@param callback function?
---@param oneShot? boolean
---@return EventDelegate?
function EventDelegate.Add(list, callback, oneShot) end

---Makes the callback the list's only entry.
---@param list Host.List?
---@param callback function?
---@return EventDelegate?
function EventDelegate.Set(list, callback) end

---@param list Host.List?
---@param callback function?
---@return boolean
function EventDelegate.Remove(list, callback) end

---An argument of the named method: `component`, or else `sceneObject`, or else `value`.
---@class EventDelegate.Parameter : Host.Object
---@overload fun(): EventDelegate.Parameter
---@field component Host.Component?
---@field sceneObject Host.SceneObject?
---@field value any
---@field field string # When set, that member of the object is read at each call and passed in its place.
EventDelegate.Parameter = {}

---@class EventDelegateList : Host.List
---@overload fun(): EventDelegateList
EventDelegateList = {}

---Holds on to assets, so that they are packed and loaded with its template and stay loaded while it exists.
---@class ExtendAssetMono : Host.Component

---Turns its object to face the main camera, or away from it, every `intervalTime` seconds: of unscaled time after the
---frame's updates, or of the fixed steps' time with `isFixUpdate`.
---@class FaceToCamera : Host.Component
FaceToCamera = {}

---Takes the main camera again and turns at once.
function FaceToCamera:InitData() end

---On the fog camera: each image that the camera draws becomes the "_MainTex" of `material`, and goes on unchanged.
---@class FogCameraController : Host.Component

---One square of fog, a unit wide and centred on its object, in a grey that the scripts set; it can remove itself
---after a while. Main thread only.
---@class FogElementSetting : ThreadMonoBehavior
---@field mValue number # The grey, from 0 (black) to 1 (white). A change shows from the next frame on.
---@field delayTime number # Seconds until the element removes itself; 0 or less keeps it. Setting it starts the countdown again.
FogElementSetting = {}

---Counts the delay down by the scaled frame time and destroys the object once it has run out; shows a new grey.
function FogElementSetting:CustomUpdate() end

---Keeps the fog layer, its object, a fixed distance in front of a camera. Main thread only.
---@class FogFollowCamera : ThreadMonoBehavior

---Ground fog: a grid of `colCount` × `rowCount` square cells in the horizontal plane, from its object's origin
---towards +x and +z, that ripples in rings around a centre drifting to and fro along x. The red of its vertex
---colours fades in over the first two rows. It takes the mesh of its object's `MeshHolder`, when it starts with one,
---and moves by a fixed step each frame.
---@class FogGroundMesh : Host.Component

---The height-fog settings that a fogged object and the scene-wide fog share. Every field has zeros here: the
---scene-wide fog gives itself its own defaults, and a fogged object takes its values from its scene.
---@class FogSettings : Host.Component
---@field mainColor Host.Color # The colour of the object itself, as "_Color".
---@field fogSimulationSpace FogSpace # Whose heights the fog is measured by, as "_FogRelativeWorldOrLocal".
---@field fogColor Host.Color # As "_FogColor".
---@field fogMinimalHeight number # The height from which down the fog is whole, as "_FogMin".
---@field fogMaximalHeight number # The height from which up there is no fog, as "_FogMax".
---@field fogFalloff number # The power to which the share of the way down is raised, as "_FogFalloff".
---@field combineWithStandardFog boolean # A distance fog on top of the height fog, as "_STANDARD_FOG".
---@field overrideStandardFogColor boolean # The distance fog takes `fogColor`, as "_OVERRIDE_FOG_COLOR".
---@field useFogAnimation boolean # The fog's top waves along x and z, as "_ANIMATION".
---@field fogWaveSpeedX number # How fast the waves along x run, in radians a second, as "_FogWaveSpeedX".
---@field fogWaveSpeedZ number # How fast the waves along z run, in radians a second, as "_FogWaveSpeedZ".
---@field fogWaveAmplitudeX number # How high the waves along x are, in units of height, as "_FogWaveAmplitudeX".
---@field fogWaveAmplitudeZ number # How high the waves along z are, in units of height, as "_FogWaveAmplitudeZ".
---@field fogWaveFreqX number # How close the waves along x are, in radians a unit, as "_FogWaveFreqX".
---@field fogWaveFreqZ number # How close the waves along z are, in radians a unit, as "_FogWaveFreqZ".

---@enum FogSpace
FogSpace = {
  Local = 0,
  World = 1,
}

---Trails its object after `followTarget`: each frame it closes the share game-frame-time × `followSmooth` of the gap.
---@class FollowTarget : Host.Component
---@field followTarget Host.Transform?
---@field followSmooth number # Shares of the gap a second.
FollowTarget = {}

---@class Frame : Host.Object
---@overload fun(): Frame
---@field x integer
---@field y integer
---@field w integer
---@field h integer
---@field source_x integer
---@field source_y integer
---@field source_w integer
---@field source_h integer
---@field rotated boolean
---@field trimmed boolean

---@enum GPUSKinningCullingMode
GPUSKinningCullingMode = {
  AlwaysAnimate = 0,
  CullUpdateTransforms = 1,
  CullCompletely = 2,
}

---An event that a clip raises when it reaches a frame.
---@class GPUSkinningAnimEvent : Host.Object
---@overload fun(): GPUSkinningAnimEvent
---@field frameIndex integer # The frame of its clip that raises it.
---@field eventId integer # What the handlers are told.
GPUSkinningAnimEvent = {}

----1 when this one's frame comes after the other's, else 1: never 0.
---@param other GPUSkinningAnimEvent
---@return integer
function GPUSkinningAnimEvent:CompareTo(other) end

---What the bake made of a skinned model: its skeleton, its clips, and the size of its bone-matrix texture. The models
---that play it share it.
---@class GPUSkinningAnimation : Host.Asset
---@overload fun(): GPUSkinningAnimation
---@field guid string # Shared resources are keyed by it.
---@field totalBonesNum integer # Each frame of each clip takes three pixels a bone in the bone-matrix texture.
---@field bones GPUSkinningBone[] # Index = bone index.
---@field rootBoneIndex integer # The bone whose movement is the root motion.
---@field clips GPUSkinningClip[] # Looked up by name.
---@field bounds Host.Bounds # Around the model in every frame of every clip, in its own space.
---@field textureWidth integer # Of the bone-matrix texture, in pixels.
---@field textureHeight integer # Of the bone-matrix texture, in pixels.
---@field lodDistances number[] # The upper limits of the distance bands: band 0 is nearer than the first.
---@field lodMeshes Host.Mesh[] # For bands 1, 2, ...
---@field sphereRadius number # Of each model's sphere for visibility.
GPUSkinningAnimation = {}

---One bone of a baked skeleton.
---@class GPUSkinningBone : Host.Object
---@overload fun(): GPUSkinningBone
---@field transform Host.Transform? # The bone of the model that the bake sampled; none at run time.
---@field bindpose Host.Matrix4 # From the bone's space to the model's, in the pose that the mesh was made in.
---@field parentBoneIndex integer # -1 for a root.
---@field childrenBonesIndices integer[] # The bones whose parent this is.
---@field animationMatrix Host.Matrix4 # Kept from the bake; playing does not read it.
---@field name string # Also the name of its attach point.
---@field guid string # An attach point follows the bone of its `boneGUID`.
---@field isExposed boolean # The model gets an attach point that follows this bone.
---@field bindposeInvInit boolean # Set once `bindposeInv` holds the inverse of `bindpose`.
---@field bindposeInv Host.Matrix4 # Worked out by `BindposeInv` on the first call.
GPUSkinningBone = {}

---From the model's space to the bone's, in the pose that the mesh was made in.
---@return Host.Matrix4
function GPUSkinningBone:BindposeInv() end

---One baked clip: `frameCount()` frames of bone matrices, one after another in the bone-matrix texture from pixel
---`pixelSegmentation` on.
---@class GPUSkinningClip : Host.Object
---@overload fun(): GPUSkinningClip
---@field name string # What `Play` looks for.
---@field length number # In seconds.
---@field fps integer # Frames a second.
---@field wrapMode GPUSkinningWrapMode # Whether it plays over again or rests on its last frame.
---@field frames GPUSkinningFrame[] # One a frame, from frame 0.
---@field pixelSegmentation integer # The first pixel of the clip's first frame in the bone-matrix texture.
---@field rootMotionEnabled boolean # The baked frames carry the movement of the root.
---@field individualDifferenceEnabled boolean # Kept from the bake; playing does not read it.
---@field events GPUSkinningAnimEvent[] # Raised as the frames that they name are reached.
GPUSkinningClip = {}

---Lets a piece of work run once a frame, whoever asks first.
---@class GPUSkinningExecuteOncePerFrame : Host.Object
---@overload fun(): GPUSkinningExecuteOncePerFrame
---@field frameCount integer # The frame in which it last ran; -1 before the first.
GPUSkinningExecuteOncePerFrame = {}

---Not yet run in this frame.
---@return boolean
function GPUSkinningExecuteOncePerFrame:CanBeExecute() end

---Notes that it ran in this frame.
function GPUSkinningExecuteOncePerFrame:MarkAsExecuted() end

---One baked frame of a clip.
---@class GPUSkinningFrame : Host.Object
---@overload fun(): GPUSkinningFrame
---@field matrices Host.Matrix4[] # One a bone: its skinning matrix in this frame.
---@field rootMotionDeltaPositionQ Host.Quaternion # Turns the model's forward axis into the direction that the root moves in this frame.
---@field rootMotionDeltaPositionL number # How far the root moves in this frame.
---@field rootMotionDeltaRotation Host.Quaternion # The turn of the root in this frame.
---@field rootMotionInvInit boolean # Set once `rootMotionInv` holds the inverse of the root bone's matrix.
---@field rootMotionInv Host.Matrix4 # Worked out by `RootMotionInv` on the first call.
GPUSkinningFrame = {}

---The inverse of the root bone's matrix in this frame, worked out on the first call. Identity for a bone that the
---frame lacks.
---@param rootBoneIndex integer
---@return Host.Matrix4
function GPUSkinningFrame:RootMotionInv(rootBoneIndex) end

---One variant of a model's material, with the guard that sets its shared values once a frame.
---@class GPUSkinningMaterial : Host.Object
---@overload fun(): GPUSkinningMaterial
---@field material Host.Material? # A copy of the model's material with one variant's keyword on.
---@field executeOncePerFrame GPUSkinningExecuteOncePerFrame? # Lets the texture and its size be set on `material` once a frame.
GPUSkinningMaterial = {}

---Plays the baked clips of one model: keeps the clip's time, picks the frame and the material variant, writes the
---frame into the renderer's property block, moves the attach points, applies root motion and raises the clips'
---events. Its `GPUSkinningPlayerMono` steps it once a frame. Main thread only.
---@class GPUSkinningPlayer : Host.Object
---@field IsPlaying boolean # (read-only)
---@field PlayingClipName string? # (read-only) Empty when no clip is set.
---@field WrapMode GPUSkinningWrapMode # (read-only) `Once` when no clip is set.
---@field IsTimeAtTheEndOfLoop boolean # (read-only) The frame shown is the clip's last.
---@field NormalizedTime number # The frame shown, as a share of the clip from 0 to 1; 0 without a clip.
---@field timeDiff number # (read-only) Seconds by which a sibling player of the same model should start ahead: given to `Play`, or the clip's length less the shared clock.
---@field mpb Host.PropertyBlock? # (read-only)
---@field Position Host.Vector3 # (read-only) Where the player's object stands; zero once it is gone.
---@field LocalPosition Host.Vector3 # (read-only)
---@field Joints GPUSkinningPlayerJoint[] # (read-only)
---@field RootMotionEnabled boolean # The player moves the model as the clips that have root motion move their root.
---@field CullingMode GPUSKinningCullingMode # What the player leaves undone while the model is out of view.
---@field Visible boolean # Some camera sees the model, as its visibility group last told.
---@field LODEnabled boolean # Far models draw the lower meshes of the animation.
---@field onAnimEvent function? # (write-only)
---@field isAlwayUpdateMaterialProperty boolean # Pushes the property block even while the frame stays the same.
---@field time number # (read-only) Seconds into the playing clip.
---@field crossFadeTime number # (read-only) Seconds that the cross-fade under way lasts; 0 or less when none fades.
---@field crossFadeProgress number # (read-only) Seconds since the cross-fade began.
---@field lastPlayedTime number # (read-only) Where the clip before stood when it was replaced, advanced since like `time`.
---@field lastPlayedClip GPUSkinningClip? # (read-only) The clip that played before the playing one, which a cross-fade blends from.
---@field lastPlayingFrameIndex integer # (read-only) The frame last shown; -1 before the first of the clip.
---@field lastPlayingClip GPUSkinningClip? # (read-only) The clip of the frame last shown.
---@field playingClip GPUSkinningClip? # (read-only) Null before the first clip plays.
---@field rootMotionFrameIndex integer # (read-only) The frame whose root motion was applied last.
---@field res GPUSkinningPlayerResources? # (read-only) What the player shares with the models of the same animation and material; null when it never draws.
GPUSkinningPlayer = {}

---Plays the clip from its start, unless it plays already: then only a `timeDifference` of 0 or more, `isResetTime`,
---a `Once` clip on its last frame or a stopped player starts it again. A name that the animation lacks stops the
---player where it stands.
---@param clipName string
---@param isResetTime? boolean
---@param timeDifference? number
function GPUSkinningPlayer:Play(clipName, isResetTime, timeDifference) end

---Like `Play`, but blends from the clip that plays over `fadeLength` seconds when the clip changes.
---@param clipName string
---@param fadeLength number
---@param isResetTime? boolean
---@param timeDifference? number
function GPUSkinningPlayer:CrossFade(clipName, fadeLength, isResetTime, timeDifference) end

---Holds the model on the frame it shows; `Resume` goes on from there.
function GPUSkinningPlayer:Stop() end

---Goes on from where it stopped, if it has a clip.
function GPUSkinningPlayer:Resume() end

---Advances by `timeDelta` seconds and shows the frame reached.
---@param timeDelta number
function GPUSkinningPlayer:Update(timeDelta) end

---An attach point that a GPU-skinning player keeps on one of its model's bones: what is put under its object follows
---the bone.
---@class GPUSkinningPlayerJoint : Host.Component
---@field boneIndex integer # Sets both fields.
---@field boneGUID string # The `guid` of the bone, by which a model's attach points are found again.
GPUSkinningPlayerJoint = {}

---Sets both fields.
---@param boneIndex integer
---@param boneGUID string
function GPUSkinningPlayerJoint:Init(boneIndex, boneGUID) end

---Plays a baked animation on its object's mesh. It builds its `GPUSkinningPlayer` from the four assets when it first
---runs, or when `Init` is called, and `StaticUpdate` steps every enabled one once a frame.
---@class GPUSkinningPlayerMono : Host.Component
---@field _monos GPUSkinningPlayerMono[] # (static) (read-only) The enabled ones, in the order they were enabled.
---@field playerManager GPUSkinningPlayerMonoManager? # (static) (read-only) Finds or makes the resources that the component's players share.
---@field Player GPUSkinningPlayer? # (read-only) Null until it is built.
---@field isDispathEvent boolean # The soldier that owns the model listens to the player's frame events.
---@field isIgnoreTimeScale boolean # Plays on unscaled time.
---@field movieSpeedPercent number # Speed of play, times the speed of the clip.
---@field anim GPUSkinningAnimation? # Takes the assets and builds the player, unless it is built already.
---@field mesh Host.Mesh? # Takes the assets and builds the player, unless it is built already.
---@field mtrl Host.Material? # Takes the assets and builds the player, unless it is built already.
---@field textureRawData Host.TextAsset? # The bone-matrix texture's half floats, as the bake wrote them.
---@field defaultPlayingClipIndex integer # The clip that plays once the player is built; negative for none.
---@field rootMotionEnabled boolean # The player moves the model as the clips that have root motion move their root.
---@field lodEnabled boolean # Far models draw the lower meshes of the animation.
---@field cullingMode GPUSKinningCullingMode # What the player leaves undone while the model is out of view.
---@field player GPUSkinningPlayer? # (read-only) Null until it is built.
GPUSkinningPlayerMono = {}

---Steps every enabled component that has a player, in the order they were enabled. What a handler enables,
---disables or destroys meanwhile counts from the next pass on, except that one it destroyed is not stepped. A model
---whose step fails is logged, and the others go on.
function GPUSkinningPlayerMono.StaticUpdate() end

---Builds the player, unless it is built or an asset is missing.
---@overload fun(self: GPUSkinningPlayerMono, anim: GPUSkinningAnimation?, mesh: Host.Mesh?, mtrl: Host.Material?, textureRawData: Host.TextAsset?)
function GPUSkinningPlayerMono:Init() end

---Plays the clip of that name at `speed` times its rate from now on.
---@param motionName string
---@param speed number
function GPUSkinningPlayerMono:SetMotionSpeed(motionName, speed) end

---Steps this one alone, as `StaticUpdate` does.
function GPUSkinningPlayerMono:CustomUpdate() end

---Keeps one set of resources for each baked animation and material that models play, for as long as one plays it.
---@class GPUSkinningPlayerMonoManager : Host.Object
---@field items GPUSkinningPlayerResources[] # (read-only)
GPUSkinningPlayerMonoManager = {}

---Enters `player` with the resources for its animation and material, made on first use. Null when an asset is
---missing.
---@param anim GPUSkinningAnimation?
---@param mesh Host.Mesh?
---@param originalMtrl Host.Material?
---@param textureRawData Host.TextAsset?
---@param player GPUSkinningPlayerMono?
---@return GPUSkinningPlayerResources?
function GPUSkinningPlayerMonoManager:Register(anim, mesh, originalMtrl, textureRawData, player) end

---Takes `player` out of its resources, and frees them when it was the last.
---@param player GPUSkinningPlayerMono?
function GPUSkinningPlayerMonoManager:Unregister(player) end

---What every model with the same baked animation and the same material shares: the bone-matrix texture, six
---variants of the material, the clock, and the group that tells which models are in view and how far away.
---@class GPUSkinningPlayerResources : Host.Object
---@field keywords string[] # (static) (read-only) The shader keyword of each variant, in the order of `MaterialState`.
---@field cullingGroup Host.CullingGroup? # (read-only) The group that tells which players are in view, and how far from the main camera; null before the first player.
---@field anim GPUSkinningAnimation? # (read-only)
---@field mesh Host.Mesh? # (read-only) Of full detail.
---@field texture Host.Texture? # (read-only)
---@field players GPUSkinningPlayerMono[] # (read-only) In the order they came.
---@field mtrls GPUSkinningMaterial[] # (read-only)
---@field originalMaterial Host.Material? # (read-only)
---@field executeOncePerFrame GPUSkinningExecuteOncePerFrame? # (read-only)
---@field time number # Seconds on the clock that these resources share.
GPUSkinningPlayerResources = {}

---Null before `InitMaterial`.
---@param state GPUSkinningPlayerResources.MaterialState
---@return GPUSkinningMaterial?
function GPUSkinningPlayerResources:GetMaterial(state) end

---@enum GPUSkinningPlayerResources.MaterialState
GPUSkinningPlayerResources.MaterialState = {
  RootOn_BlendOff = 0,
  RootOn_BlendOn_CrossFadeRootOn = 1,
  RootOn_BlendOn_CrossFadeRootOff = 2,
  RootOff_BlendOff = 3,
  RootOff_BlendOn_CrossFadeRootOn = 4,
  RootOff_BlendOn_CrossFadeRootOff = 5,
  Count = 6,
}

---@enum GPUSkinningQuality
GPUSkinningQuality = {
  Bone1 = 0,
  Bone2 = 1,
  Bone4 = 2,
}

---Where the bake's settings of a model sit in a scene. Baking happens when the game is packed or loaded, so a running
---game finds it empty.
---@class GPUSkinningSampler : Host.Component
GPUSkinningSampler = {}

---@enum GPUSkinningShaderType
GPUSkinningShaderType = {
  Unlit = 0,
  StandardSpecular = 1,
  StandardMetallic = 2,
  Diffuse = 3,
  IceDiffuse = 4,
}

---Helpers for baked animations.
---@class GPUSkinningUtil
GPUSkinningUtil = {}

---The bone-matrix texture, named "GPUSkinningTextureMatrix", from the bake's half floats. Null when either is
---missing. Throws `Error` when the bytes do not fill the animation's texture size exactly.
---@param textureRawData Host.TextAsset?
---@param anim GPUSkinningAnimation?
---@return Host.Texture?
function GPUSkinningUtil.CreateTexture2D(textureRawData, anim) end

---The frame at that share of the clip, from 0 to 1 (clamped); 0 without a clip.
---@param clip GPUSkinningClip?
---@param normalizedTime number
---@return integer
function GPUSkinningUtil.NormalizeTimeToFrameIndex(clip, normalizedTime) end

---The share of the clip at that frame (clamped to the clip); 0 without a clip, or with one frame.
---@param clip GPUSkinningClip?
---@param frameIndex integer
---@return number
function GPUSkinningUtil.FrameIndexToNormalizedTime(clip, frameIndex) end

---The bone names from the root down to the bone, joined by "/"; empty for an index outside the bones.
---@param anim GPUSkinningAnimation?
---@param boneIndex integer
---@return string?
---@overload fun(bones: GPUSkinningBone[], boneIndex: integer): string?
function GPUSkinningUtil.BoneHierarchyPath(anim, boneIndex) end

---One line a bone, from the root down, indented by four spaces a level.
---@param anim GPUSkinningAnimation?
---@return string
function GPUSkinningUtil.BonesHierarchyTree(anim) end

---Lower-case hexadecimal digits of the MD5 digest of the text's bytes.
---@param text string
---@return string
function GPUSkinningUtil.MD5(text) end

---There is no editor to tell.
function GPUSkinningUtil.MarkAllScenesDirty() end

---@enum GPUSkinningWrapMode
GPUSkinningWrapMode = {
  Once = 0,
  Loop = 1,
}

---The registry of bundle records, by local path. Frame by frame it opens the bundles on its ready list and answers
---the fetches of those on its back-list. Main thread only.
---@class GameFrameWork.ABAdapter : Host.Object

---One bundle that the game has asked for: its handle, the assets fetched from it, the fetches that wait for it, and
---its links. Its children are the bundles that it needs. Its parents are its users: the bundles that need it, and
---marks for the requests made to it directly. Bundles are named by their local paths. Main thread only.
---@class GameFrameWork.ABAsset : Host.Object

---Passes animation events on to the event bus. "HIT_left_2" sends "HIT" with one argument, the list of "left" and "2".
---@class GameFrameWork.AnimationEventDispath : Host.Component
local AnimationEventDispath = {}

---To the handlers that are tied to its object.
---@param eventMsg string
function AnimationEventDispath:AnimatorEvent(eventMsg) end

---To all handlers.
---@param eventMsg string
function AnimationEventDispath:AnimatorEventGlobal(eventMsg) end

GameFrameWork = {}

---Routes requests and replies to their handlers by module and command. A handler's failure, a script's too, reaches
---the router's caller. Main thread only.
---@class GameFrameWork.AppFrame : Host.Object
---@field instance GameFrameWork.AppFrame # (static) (read-only)
GameFrameWork.AppFrame = {}

---Forgets every registration.
function GameFrameWork.AppFrame:InitGame() end

---@param moduleId integer
---@param cmd integer
---@param handler function?
function GameFrameWork.AppFrame:RegisterSender(moduleId, cmd, handler) end

---@param moduleId integer
---@param cmd integer
---@param handler function?
function GameFrameWork.AppFrame:RegisterReceiver(moduleId, cmd, handler) end

---Builds a request, stamps it with the server clock and sends it. Always 0.
---@param moduleId integer
---@param cmd integer
---@param data any
---@param clientData any
---@param showLoading? boolean
---@param duration? integer
---@return integer
function GameFrameWork.AppFrame:SimpleInstrSend(moduleId, cmd, data, clientData, showLoading, duration) end

---Runs the receive handler of a reply. A reply that nobody registered for is ignored.
---@param instruction GameFrameWork.Instruction
function GameFrameWork.AppFrame:SendSocketInstruction(instruction) end

---The one way to load what the game shows. Paths are resource paths. Loads with a callback take them with or without
---the resource root; the synchronous ones always put the root in front. The build flags choose between bundles, the
---built-in resources and loose files. Main thread only.
---
---From bundles, a load before the manifest is there, or of a path that no version list knows, is logged and never
---answered. One whose bundle cannot be opened or decoded is answered with none.
---@class GameFrameWork.AssetManager : Host.Object
---@overload fun(): GameFrameWork.AssetManager
---@field gameStartMono Host.Component? # (static) The boot component, which runs the framework's routines.
---@field replace_assetbundleName string # (static)
---@field package_version string # (static) Empty until `InitAliasVersion`.
---@field streamingAssets string # (static) The folder of built-in storage that the loose-file mode reads: the package's own, unless another has been set. Setting an empty one goes back to the package's.
---@field abAdapter GameFrameWork.ABAdapter # (static) (read-only)
---@field isSyncLoadAB boolean # (static) Whether bundles are opened at once, or one a frame in the background.
GameFrameWork.AssetManager = {}

---The step of every frame: opens bundles and answers loads.
function GameFrameWork.AssetManager.Update() end

---Unloads every bundle, drops the manifest, and forgets the loads and grouped downloads under way.
function GameFrameWork.AssetManager.DestroyAll() end

---Calls `action` before it returns; with none when the game does not load from bundles. Throws `Error` when the
---manifest cannot be read, since nothing can be loaded then.
---@param action function?
function GameFrameWork.AssetManager.LoadAllManifest(action) end

---@return Host.BundleManifest?
function GameFrameWork.AssetManager.GetManifest() end

---Direct and indirect ones, by their server names. Nothing without a manifest.
---@param assetBundleName string
---@return string[]?
function GameFrameWork.AssetManager.GetAllDependencies(assetBundleName) end

---Answers at once when the bundle is open. A missing bundle is downloaded first, in the front queue.
---@param path string
---@param action function?
---@param parm? any
function GameFrameWork.AssetManager.LoadAsset(path, action, parm) end

---The index is the priority of a download: below 0 the front queue, from 999 on the last one. With `isABPackage`
---the answer is an array of all the bundle's objects.
---@param path string
---@param action function?
---@param parm? any
---@param isABPackage? boolean
---@param backgrounpIndex? integer
function GameFrameWork.AssetManager.LoadAssetBackground(path, action, parm, isABPackage, backgrounpIndex) end

---Calls `oneAction` for each asset and then `allAction`. A path given twice throws `Error` before anything loads.
---@param paths string[]
---@param allAction function?
---@param oneAction? function
---@param parm? any
function GameFrameWork.AssetManager.LoadAssets(paths, allAction, oneAction, parm) end

---@param path string
---@param action function?
---@param parm? any
function GameFrameWork.AssetManager.LoadSpritesAsset(path, action, parm) end

---@param path string
---@param action function?
---@param parm? any
function GameFrameWork.AssetManager.LoadMeshesAsset(path, action, parm) end

---Holds back the answers for a file that is a bundle of its own, until it is asked for again.
---@param path string
function GameFrameWork.AssetManager.StopLoadAsset(path) end

---@param path string
---@return any
function GameFrameWork.AssetManager.LoadAssetSync(path) end

---@param path string
---@return string?
function GameFrameWork.AssetManager.LoadTextFileStringSync(path) end

---Scripts and "_jit" data come unscrambled.
---@param path string
---@return string?
function GameFrameWork.AssetManager.LoadTextFileByteSync(path) end

---Whether a version list has the path's bundle, downloaded or not.
---@param path string
---@return boolean
function GameFrameWork.AssetManager.HasAsset(path) end

---Whether a loose file is listed and installed.
---@param name string
---@return boolean
function GameFrameWork.AssetManager.HasAssetsInNotAB(name) end

---Whether the record's version of its file is on the device.
---@param resVO GameFrameWork.ResVO
---@return boolean
function GameFrameWork.AssetManager.CheckResExists(resVO) end

---Whether a load of the path waits for a download; then that download's progress from 0 to 1 and its size in bytes,
---both 0 until it starts.
---@param path string
---@return boolean
---@return number
---@return integer
function GameFrameWork.AssetManager.CheckPathNeedDown(path) end

---Downloads one resource ahead of its use. The outcome is an event.
---@param resVO GameFrameWork.ResVO
function GameFrameWork.AssetManager.DownLoadAsset(resVO) end

---Releases the asset, and its bundle when nothing else was fetched from that.
---@param path string
function GameFrameWork.AssetManager.DestroyAsset(path) end

---@param path string
function GameFrameWork.AssetManager.ClearAsset(path) end

---Makes the first bundle a dependency of the second alone. Both are bundle paths; false unless both are registered.
---@param asssetsPath string
---@param parentPath string
---@return boolean
function GameFrameWork.AssetManager.AddCustomLoadDependencies(asssetsPath, parentPath) end

---@param path string
---@return boolean
function GameFrameWork.AssetManager.HasAB(path) end

---@param path string
---@return GameFrameWork.ABAsset?
function GameFrameWork.AssetManager.GetAB(path) end

---None unless that bundle is open.
---@param pathName string
---@return any
function GameFrameWork.AssetManager.GetAssetsByPath(pathName) end

---@return integer
function GameFrameWork.AssetManager.GetAssetBundleLoadingCount() end

---@param path string
---@return Host.Bundle?
function GameFrameWork.AssetManager.AssetBundle_LoadFromFile(path) end

---@param path string
---@return Host.BundleRequest?
function GameFrameWork.AssetManager.AssetBundle_LoadFromFileAsync(path) end

---The record's bundle when it is open already.
---@param resVO GameFrameWork.ResVO?
---@return Host.Bundle?
function GameFrameWork.AssetManager.GetAssetBundleFromSystem(resVO) end

---@param path string
---@return string
function GameFrameWork.AssetManager.DoAliasPath(path) end

function GameFrameWork.AssetManager.InitAliasVersion() end

---In lower case.
---@param input string
---@return string
function GameFrameWork.AssetManager.GetMD5WithString(input) end

---Why a download failed, as scripts are told.
---@class GameFrameWork.AsynErrorVO : Host.Object
---@overload fun(): GameFrameWork.AsynErrorVO
---@field msg string
GameFrameWork.AsynErrorVO = {}

---How far a job of several files has got, as scripts are told.
---@class GameFrameWork.AsynProgressVO : Host.Object
---@overload fun(): GameFrameWork.AsynProgressVO
---@field allAsynNum integer
---@field curCompleteAsynNum integer
---@field curAsynCompleteProgress number # Of the file in hand, from 0 to 1.
---@field curAsynTotalProgress number # What that progress is out of.
GameFrameWork.AsynProgressVO = {}

---Base of the extended button and label.
---@class GameFrameWork.BaseUI : Host.Component
GameFrameWork.BaseUI = {}

---A singleton that scripts may name. It has no members.
---@class GameFrameWork.CSUpdateManager : Host.Object
---@overload fun(): GameFrameWork.CSUpdateManager
---@field instance GameFrameWork.CSUpdateManager # (static) (read-only)
GameFrameWork.CSUpdateManager = {}

---On a camera: lets scripts read that camera's latest image.
---@class GameFrameWork.CameraSprite : Host.Component
---@field source Host.RenderTexture? # (read-only) Empty until the camera has drawn. In a headless run, reading it is what has the frame drawn.
---@field cameraName string # For the scripts.
GameFrameWork.CameraSprite = {}

---One module of the game-server protocol. Make it with `New`: the router keeps it alive while its default handlers are
---registered. Main thread only.
---@class GameFrameWork.CommandBase : Host.Object
---@overload fun(moduleId: integer): GameFrameWork.CommandBase
GameFrameWork.CommandBase = {}

---Tells `SocketJsonVO` where the command's replies hold an embedded text (`parms`), and where the marker that says
---whether that is compressed (`marks`).
---@param cmd integer
---@param marks Host.List?
---@param parms Host.List?
function GameFrameWork.CommandBase:SetCustomDecompress(cmd, marks, parms) end

---@param moduleId integer
---@param cmd integer
---@return Host.List?
function GameFrameWork.CommandBase.getCustomDecompress(moduleId, cmd) end

---@param moduleId integer
---@param cmd integer
---@return Host.List?
function GameFrameWork.CommandBase.customDecompressMarks(moduleId, cmd) end

---Orders 32-bit integers, which scripts give as whole numbers. It never answers 0: equal ones give -1.
---@class GameFrameWork.CommomCompare : Host.Comparer
---@overload fun(): GameFrameWork.CommomCompare
GameFrameWork.CommomCompare = {}

---Shared assets, whose bundles outlive their last user by an idle lifetime, so that a short gap between two uses does
---not reload them. A bundle holds at most one. Main thread only.
---@class GameFrameWork.CommonAssetManager : Host.Object
---@overload fun(): GameFrameWork.CommonAssetManager
---@field defaultAliveTime integer # (static) The lifetime that assets get when they are registered, in seconds.
GameFrameWork.CommonAssetManager = {}

---Replaces the registrations. A path without a bundle is skipped; one whose bundle is taken throws `Error`.
---@param commonAssets Host.List?
function GameFrameWork.CommonAssetManager.InitGameCommonAssets(commonAssets) end

---In seconds. With 0 or less the asset is never released.
---@param assetPath string
---@param aliveTime integer
function GameFrameWork.CommonAssetManager.SetAssetAliveTime(assetPath, aliveTime) end

---By the path as it was registered.
---@param assetPath string
---@return boolean
function GameFrameWork.CommonAssetManager.IsCommonAsset(assetPath) end

---Throws `Error` for a path that is not registered.
---@param assetPath string
---@param action function?
---@param parm? any
function GameFrameWork.CommonAssetManager.LoadCommonAsset(assetPath, action, parm) end

---Releases the assets that have been idle for their lifetime.
function GameFrameWork.CommonAssetManager.CheckAssetDestroy() end

---The bundle has opened: its idle clock stops.
---@param ab GameFrameWork.ABAsset
function GameFrameWork.CommonAssetManager.AbAssetLoad(ab) end

---Starts the idle clock of the bundle that holds a resource path.
---@param path string
function GameFrameWork.CommonAssetManager.SetABAssetFree(path) end

---Stops every clock. The registrations stay.
function GameFrameWork.CommonAssetManager.DestroyAll() end

---The vertical scroll list.
---@class GameFrameWork.CustomGrid : GameFrameWork.VirtualGrid
---@field itemMinHeight integer # The window is laid out again each time the list has scrolled by `moreItem` times this.
---@field fixedHeight boolean # Every datum is `itemMinHeight` high.
---@field totalItemCount integer # The size of the last batch that "SetData" got.
---@field dataList ArrayList? # (read-only) In display order. Changes to it show at the next layout.
---@field getBttomY integer # (read-only) The y at which the list ends, or the view where that is longer.
---@field GetIsAwake boolean # (read-only)
GameFrameWork.CustomGrid = {}

---@return number
function GameFrameWork.CustomGrid:GetPanelPosY() end

---@return number
function GameFrameWork.CustomGrid:GetCurrentDistance() end

---Whether the end of the list is in view.
---@return boolean
function GameFrameWork.CustomGrid:CheckInBottom() end

---Gives the data as they are: script tables always compare by identity.
---@param data any
---@return any
function GameFrameWork.CustomGrid:ToCustomLuaTable(data) end

---The component on the root of a grid's item template. An item shows one datum after another.
---@class GameFrameWork.CustomGridItem : GameFrameWork.PoolGameObjectData
---@field itemHeight integer # As `CalSize` last found them.
---@field itemWidth integer
---@field itemName string
---@field data any
---@field addInfo any # Free for the scripts.
---@field posTable table? # The mirror of the datum's `CustomGridPosVO`.
GameFrameWork.CustomGridItem = {}

---@return Host.Transform?
function GameFrameWork.CustomGridItem:GetTrans() end

---Asks the handler "CalSize" for the datum's size. Throws `Error` without a whole "height" and "width".
---@param datum any
function GameFrameWork.CustomGridItem:CalSize(datum) end

---Calls the handler "Refresh", if any, with the datum and this item.
---@param datum any
function GameFrameWork.CustomGridItem:Refresh(datum) end

---@return any
function GameFrameWork.CustomGridItem:GetData() end

---Where one datum of a grid lies, mirrored into a script table.
---@class GameFrameWork.CustomGridPosVO : GameFrameWork.PoolData
---@overload fun(): GameFrameWork.CustomGridPosVO
---@field x integer # The top left corner inside the list; y grows downwards.
---@field y integer
---@field width integer
---@field height integer
---@field index integer # The datum's place in the list, from 0.
---@field luaTable table? # (read-only) The five numbers under their own names, as of the last `InitTable`. Empty without a script runtime, and once the record is removed from memory.
GameFrameWork.CustomGridPosVO = {}

---Has the next `DoTable` write the numbers again.
function GameFrameWork.CustomGridPosVO:InitTable() end

---Measures the memory in use every 601 frames, and can show it over the game. Place it in a scene.
---@class GameFrameWork.Debugger : Host.Component

---The write worker, through which every resource file is installed. Its thread decodes the file, checks it against
---its record, writes it under the persistent root and enters it in the installed list; a file that fails changes
---nothing. The callbacks come on the main thread, in the order the jobs ended. It lives on the object "ResCompress",
---which is made on first use and goes after five idle minutes. Main thread only.
---@class GameFrameWork.DecompressionAndWriteFileUtil : Host.Component
---@field instance GameFrameWork.DecompressionAndWriteFileUtil # (static) (read-only)
---@field isNeedToDestory boolean # (static) Cleared whenever a worker is made.
GameFrameWork.DecompressionAndWriteFileUtil = {}

function GameFrameWork.DecompressionAndWriteFileUtil.CreatUtilObj() end

function GameFrameWork.DecompressionAndWriteFileUtil.DestoryUtilObj() end

---@param resVO GameFrameWork.ResVO
---@param completeBack function?
---@overload fun(self: GameFrameWork.DecompressionAndWriteFileUtil, resVO: GameFrameWork.ResVO, isWriteVersionNow: boolean, completeBack: function?, errorBack?: function)
---@overload fun(self: GameFrameWork.DecompressionAndWriteFileUtil, resourceFilePath: string, fileName: string, resVO: GameFrameWork.ResVO?, isWriteVersionNow: boolean, completeback: function?)
---@overload fun(self: GameFrameWork.DecompressionAndWriteFileUtil, srcData: string, resVO: GameFrameWork.ResVO, isWriteVersionNow: boolean, completeback: function?, errorback: function?, isZip: boolean, isDynamicRes: boolean)
function GameFrameWork.DecompressionAndWriteFileUtil:AddDecompressFile(resVO, completeBack) end

---From a download on the disk, by its absolute path.
---@param persistentFilePath string
---@param resVO GameFrameWork.ResVO
---@param isWriteVersionNow boolean
---@param isDynamicRes boolean
---@param completeBack function?
---@param errorBack? function
function GameFrameWork.DecompressionAndWriteFileUtil:CopyDecompressFile(persistentFilePath, resVO, isWriteVersionNow, isDynamicRes, completeBack, errorBack) end

---Writes bytes that have no record into the folder `filePath`; into the bundle folder when that is empty.
---@param srcData string
---@param filePath string
---@param fileName string
---@param completeback function?
function GameFrameWork.DecompressionAndWriteFileUtil:AddCustomDecompressFile(srcData, filePath, fileName, completeback) end

---Writes the text as "Version.txt", before any file that is queued.
---@param versionString string
function GameFrameWork.DecompressionAndWriteFileUtil:AddVersionSave(versionString) end

---Enters a record in the installed list without a file.
---@param resVO GameFrameWork.ResVO
function GameFrameWork.DecompressionAndWriteFileUtil:AddResVOAndWriteFile(resVO) end

---Whether packaged files are read through the device's side.
---@return boolean
function GameFrameWork.DecompressionAndWriteFileUtil:AndroidAsstCopy() end

---Ends the thread after the file in hand. What is queued stays undone.
function GameFrameWork.DecompressionAndWriteFileUtil:StopDecompressionThread() end

---Whenever it is enabled, it switches its object and all below it off for a while.
---@class GameFrameWork.Delay : Host.Component
---@field delayTime number # In scaled seconds.

---Orders by a function, whose failure ends the sort.
---@class GameFrameWork.DelegateCompare : Host.Comparer
---@overload fun(): GameFrameWork.DelegateCompare
---@field fun function?
GameFrameWork.DelegateCompare = {}

---For the scripts; the framework does not read it.
---@class GameFrameWork.Destination
---@field SERVER integer # (static) (read-only)
GameFrameWork.Destination = {}

---Switches its object off once it has been enabled for a while. Despite its name it destroys nothing.
---@class GameFrameWork.DestroyGO : Host.Component
---@field enTime number # In scaled seconds; 0 means never.

---@class GameFrameWork.DictionaryKComponentVInt : Host.Object

---@class GameFrameWork.DictionaryKIntVString : Host.Object

---@class GameFrameWork.DictionaryKStringVBool : Host.Object

---@class GameFrameWork.DictionaryKStringVDictionaryKIntVString : Host.Object

---@class GameFrameWork.DictionaryKStringVDictionaryKStringVBool : Host.Object

---@class GameFrameWork.DictionaryKStringVFloat : Host.Object

---@class GameFrameWork.DictionaryKStringVString : Host.Object

---@class GameFrameWork.DictionaryKStringVUISrcTemplateData : Host.Object

---@class GameFrameWork.DictionaryKStringVUITemplateItemMeta : Host.Object

---@class GameFrameWork.DictionaryKTransVTrans : Host.Object

---Reports a horizontal swipe over its object. It takes over `onDrag` and `onPress` of the object's listener.
---@class GameFrameWork.DragTabEventHandler : Host.Component
---@field onDragTabEvent function? # (write-only) Called on release, with true for a swipe to the right.
GameFrameWork.DragTabEventHandler = {}

---One registration on the event bus.
---@class GameFrameWork.EventData : Host.Object
---@overload fun(): GameFrameWork.EventData
---@field handler function? # (write-only)
---@field instance any # What the registration is tied to; none means any.
---@field parmSelf any
GameFrameWork.EventData = {}

---The registration stays in its list, but no dispatch calls it again, not even the one under way.
function GameFrameWork.EventData:Clear() end

---Synchronous, string-keyed event bus. Main thread only.
---@class GameFrameWork.EventManager : Host.Object
---@overload fun(): GameFrameWork.EventManager
---@field instance GameFrameWork.EventManager # (static) (read-only)
GameFrameWork.EventManager = {}

---Forgets every registration.
function GameFrameWork.EventManager:Init() end

---Keep the result: it is the token that `DelHandler` takes. The handler gets `parmSelf`, the event's name and the
---sender's arguments.
---@param eventType string
---@param handler function?
---@param instance? any
---@param parmSelf? any
---@return GameFrameWork.EventData?
function GameFrameWork.EventManager:AddHandler(eventType, handler, instance, parmSelf) end

---A dispatch under way still calls the removed handler; `EventData::Clear` stops that too.
---@param eventType string
---@param delData GameFrameWork.EventData?
function GameFrameWork.EventManager:DelHandler(eventType, delData) end

---`parmSelf` is not compared.
---@param eventType string
---@param handler function?
---@param instance? any
---@param parmSelf? any
---@return boolean
function GameFrameWork.EventManager:IsRegister(eventType, handler, instance, parmSelf) end

---Calls the handlers in the order they were added: all of them, or with an `instance` only those tied to it. A
---handler's failure ends the dispatch and reaches the sender.
---@param eventType string
---@param instance? any
---@param args? any[]
function GameFrameWork.EventManager:SendEvent(eventType, instance, args) end

---Gives a button a grey disabled look, and reports its presses to the one hook that all such buttons share.
---@class GameFrameWork.ExtendButton : GameFrameWork.BaseUI
---@field onPublicPressEvent function? # (static) (write-only) Gets the button's object, whether it went down or up, and its `publicEventType`.
---@field isEnablePublicEvent boolean
---@field publicEventType string
---@field grayLv GameFrameWork.GrayLv
GameFrameWork.ExtendButton = {}

---Switches the look, the toolkit's button and the click box, as far as the object has them.
---@param b boolean
function GameFrameWork.ExtendButton:SetButtonEnable(b) end

---Colours the object's sprite.
---@param color Host.Color
function GameFrameWork.ExtendButton:SetColor(color) end

---Goes beside a label. Its methods need an `XUILocalize` on the same object; without one they log an error.
---@class GameFrameWork.ExtendLabel : GameFrameWork.BaseUI
---@field defaultColor Host.Color # Of the text outside colour markup, for `RichLabelManager::ForMatColor`.
local ExtendLabel = {}

---Shows a literal text.
---@param str string
function ExtendLabel:SetText(str) end

---@param file string
---@param changeKey string
function ExtendLabel:ChangeFileAndKey(file, changeKey) end

---@param changeKey string
function ExtendLabel:ChangeKey(changeKey) end

---Only checks for the `XUILocalize`.
---@param numStack any[]
function ExtendLabel:SetTextByParms(numStack) end

---Shows the sprites of a row of atlases one after the other. Indices count from 0.
---@class GameFrameWork.ExtendMovieClip : GameFrameWork.MovieClip
---@field srcSprite UISprite?
---@field atlasList Host.List?
---@field atlasLoopTagList Host.List? # Each is "from,to": atlas `to` follows atlas `from`. They are read when the component is created.
GameFrameWork.ExtendMovieClip = {}

---The callback runs whenever that frame ends. It replaces the frame's earlier one.
---@param atlasIndex integer
---@param frameIndex integer
---@param callBack function?
function GameFrameWork.ExtendMovieClip:AddFrameEvent(atlasIndex, frameIndex, callBack) end

---@param atlasIndex integer
---@param frameIndex integer
function GameFrameWork.ExtendMovieClip:GoToAndPlay(atlasIndex, frameIndex) end

---@param atlasIndex integer
---@param frameIndex integer
function GameFrameWork.ExtendMovieClip:GoToAndStop(atlasIndex, frameIndex) end

---Shows a row of textures one after the other.
---@class GameFrameWork.ExtendTextureMovieClip : GameFrameWork.MovieClip
---@field srcTexture UITexture?
---@field textureList Host.List?
GameFrameWork.ExtendTextureMovieClip = {}

---The picture changes when that frame ends, so -1 leads to the first one. Nothing happens for an index that is
---otherwise outside the list.
---@param index integer
function GameFrameWork.ExtendTextureMovieClip:GoToAndPlay(index) end

---Evaluates formula texts through the scripts' "FormulaByString".
---@class GameFrameWork.FormulaRule : Host.Object
---@field instance GameFrameWork.FormulaRule # (static) (read-only)
GameFrameWork.FormulaRule = {}

---@param formulaFun function?
function GameFrameWork.FormulaRule:init(formulaFun) end

---Throws `Error` when there is no function, or it gives no number.
---@param formula string
---@return number
function GameFrameWork.FormulaRule:formulaByString(formula) end

---Writes the frame rate into the screen's top right corner.
---@class GameFrameWork.FpsView : Host.Component
---@field UpdateInterval number # Real seconds between two measurements.

---The message box that can be shown before any script or bundle is there. There is one: a second call replaces what
---it shows. A click on its main button calls `clickAlertBtn(clickParam)`, and leaves closing it to that callback.
---@class GameFrameWork.GameAlert : GameFrameWork.Windows
---@field TxtContent UILabel?
---@field Btn UISprite? # The main button, and the second one.
---@field Btn1 UISprite? # The main button, and the second one.
---@field Grid UIGrid?
---@field ButtonLabel UILabel?
---@field ButtonLabel1 UILabel?
GameFrameWork.GameAlert = {}

---@param content string
---@param btnContent string
---@param clickAlertBtn? function
---@param clickParam? any
function GameFrameWork.GameAlert.CallAlertWindow(content, btnContent, clickAlertBtn, clickParam) end

---With a second button, which closes the alert.
---@param content string
---@param btnContent string
---@param clickAlertBtn? function
---@param clickParam? any
function GameFrameWork.GameAlert.CallAlertWindowTwo(content, btnContent, clickAlertBtn, clickParam) end

function GameFrameWork.GameAlert.DestoryAlertWindow() end

---A module whose requests open the scripts' waiting panel, and whose replies close it. Both are logged under the
---command's caption while `LogManager::OpenAllLog` is on.
---@class GameFrameWork.GameCommandBase : GameFrameWork.CommandBase
---@overload fun(arg1: integer): GameFrameWork.GameCommandBase
---@field SEND_TF string # (static) (read-only)
---@field RECEIVE_TF string # (static) (read-only)
GameFrameWork.GameCommandBase = {}

---Shows the text of a negative result code as a flying word. True for the result 0.
---@param result integer
---@param flyTxt? boolean
---@param customMouduleId? integer
---@return boolean
function GameFrameWork.GameCommandBase:FlyErrorCode(result, flyTxt, customMouduleId) end

---Closes every waiting panel.
function GameFrameWork.GameCommandBase.ClearWait() end

---Forgets the captions, so that a restarted game can register them again.
function GameFrameWork.GameCommandBase.Destroy() end

---A confirmation window with no behaviour of its own.
---@class GameFrameWork.GameConfirmWindows : GameFrameWork.Windows

---The framework's way to the scripts' shared data and services. Before the scripts have started, every read and call
---gives none. `GameLuaGlobalData` tells the rest.
---@class GameFrameWork.GameGlobalData : Host.Object
---@field instance GameFrameWork.GameGlobalData # (static) (read-only)
---@field isInitGame boolean # True from the first boot on.
---@field IsSceneMove boolean # For the scripts.
GameFrameWork.GameGlobalData = {}

function GameFrameWork.GameGlobalData:initLuaData() end

function GameFrameWork.GameGlobalData:DisposeLuaData() end

---@param dataSrc string
---@return any
function GameFrameWork.GameGlobalData:getLuaData(dataSrc) end

---@param arg1 string
---@param arg2 string
---@param arg3 any
---@param arg4 any
---@param arg5 any
---@param arg6 any
---@param arg7 any
---@param arg8 any
---@return any
---@overload fun(self: GameFrameWork.GameGlobalData, arg1: string, arg2: string, arg3: any, arg4: any, arg5: any, arg6: any, arg7: any): any
---@overload fun(self: GameFrameWork.GameGlobalData, arg1: string, arg2: string, arg3: any, arg4: any, arg5: any, arg6: any): any
---@overload fun(self: GameFrameWork.GameGlobalData, arg1: string, arg2: string, arg3: any, arg4: any, arg5: any): any
---@overload fun(self: GameFrameWork.GameGlobalData, arg1: string, arg2: string, arg3: any, arg4: any): any
---@overload fun(self: GameFrameWork.GameGlobalData, tablePath: string, funName: string, parms: any): any
---@overload fun(self: GameFrameWork.GameGlobalData, arg1: string, arg2: string): any
function GameFrameWork.GameGlobalData:callLuaFun(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---The module object that scripts make.
---@class GameFrameWork.GameLuaCommand : GameFrameWork.GameCommandBase
---@overload fun(arg1: integer): GameFrameWork.GameLuaCommand
GameFrameWork.GameLuaCommand = {}

---@param cmd integer
---@param receiveHandler function?
---@param logTxt? string
---@param sendHandler? function
function GameFrameWork.GameLuaCommand:LuaRegisterHandler(cmd, receiveHandler, logTxt, sendHandler) end

---@param result integer
---@param flyTxt boolean
---@param customMouduleId integer
---@return boolean
function GameFrameWork.GameLuaCommand:FlyErrorCodeByCustomMid(result, flyTxt, customMouduleId) end

---The version model: the packaged, current and server version times, each with its lists of bundles and loose files.
---Any thread may read the times and call `InitCurVersionVO`; the rest is for the main thread.
---@class GameFrameWork.GameVersion : Host.Object
---@overload fun(): GameFrameWork.GameVersion
---@field VERSION_TIME_NAME string # (static) (read-only)
---@field VERSION_NAME string # (static) (read-only)
---@field instance GameFrameWork.GameVersion # (static) (read-only)
---@field oldVersionTime string # The current time that the first set-up of this process found.
---@field serverVersionTime string # As the last full check got it.
---@field curVersionTime string # Of what is installed. A hot update does not change it before the next start.
---@field resVersionTime string # Of the app package.
---@field isNeedServerDown boolean # (read-only)
GameFrameWork.GameVersion = {}

---"a.b.c" as a * 100000000 + b * 10000 + c, wrapping in 32 bits: the number is in server file names. A text that is
---no version time is logged and gives 0.
---@param text string
---@return integer
function GameFrameWork.GameVersion:vesionForNum(text) end

---Whether that time is newer than the current one. False when either is empty.
---@param nowVersionTime string
---@return boolean
function GameFrameWork.GameVersion:GetNeedServerDown(nowVersionTime) end

---What the last set-up found.
---@return boolean
function GameFrameWork.GameVersion:IsNewApp() end

---The set-up of every start. It decides whether this is a new install, wipes the installed resources if so, and
---builds the packaged and the current lists. An unusable installed list starts the repair.
---@param isEditor? boolean
function GameFrameWork.GameVersion:InitGameVersionConfig(isEditor) end

---@return boolean
function GameFrameWork.GameVersion:IsExistVersionTimeInPersistent() end

---@return boolean
function GameFrameWork.GameVersion:IsExistVersionInPersistent() end

---Nothing for the empty text, and for an unusable one, which is logged.
---@param text string
---@return GameFrameWork.Serialization?
function GameFrameWork.GameVersion:ConvertGameVersionString(text) end

---@param list GameFrameWork.Serialization?
---@return GameFrameWork.ResMap?
function GameFrameWork.GameVersion:ConvertResVO(list) end

---@param list GameFrameWork.Serialization?
---@return GameFrameWork.ResMap?
function GameFrameWork.GameVersion:ConvertNotABResVO(list) end

---False when the text is no usable version list.
---@param text string
---@return boolean
function GameFrameWork.GameVersion:InitServerVersionVO(text) end

---@param text string
function GameFrameWork.GameVersion:InitCurVersionVO(text) end

---@return integer
function GameFrameWork.GameVersion:GetResourceVersionTime() end

---@return string
function GameFrameWork.GameVersion:GetResourceVersion() end

---@return GameFrameWork.ResMap?
function GameFrameWork.GameVersion:GetResourceByVersionTxt() end

---Makes the bundle current, and enters it in the installed list.
---@param record GameFrameWork.ResVO
function GameFrameWork.GameVersion:AddDeCompressPackageResVO(record) end

---Whether a key of the table is not the path of a current bundle.
---@param table Hashtable?
---@return boolean
---@overload fun(self: GameFrameWork.GameVersion, table: table?): boolean
function GameFrameWork.GameVersion:GetNeedDecompressPackage(table) end

---The packaged bundles that are not current, and whose path holds the fragment.
---@param fragment string
---@return GameFrameWork.ResVO[]
function GameFrameWork.GameVersion:GetNeedCompressResVOByName(fragment) end

---The current bundles, then the current loose files.
---@return Host.List?
function GameFrameWork.GameVersion:GetAllVerionInfo() end

---An alert's button: "checkDll" restarts the application.
---@param param any
function GameFrameWork.GameVersion:GameStartAlertShow(param) end

---@param path string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetCurResVO(path) end

---@param path string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetCurNotABResVO(path) end

---@param path string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetStreamResVO(path) end

---@param path string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetStreamNotABResVO(path) end

---@param path string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetServerResVO(path) end

---@param path string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetServerNotABResVO(path) end

---@param path string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetResVOByResourcePath(path) end

---@param path string
---@return string
function GameFrameWork.GameVersion:GetGameResVOGuidName(path) end

---@param path string
---@return string
function GameFrameWork.GameVersion:GetGuidName(path) end

---@param path string
---@return string
function GameFrameWork.GameVersion:GetCurResVOWWWPath(path) end

---@param path string
---@return string
function GameFrameWork.GameVersion:GetWWWPath(path) end

---@param guid string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetGameResVOByGuid(guid) end

---@param name string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetGameResVOBywwwPath(name) end

---@param name string
---@return GameFrameWork.ResVO?
function GameFrameWork.GameVersion:GetStreamResVOByWWWPath(name) end

---@return Host.List?
function GameFrameWork.GameVersion:GetCurResVOKeys() end

---@return Host.List?
function GameFrameWork.GameVersion:GetCurNotABResVOKeys() end

---@return Host.List?
function GameFrameWork.GameVersion:GetServerResVOKeys() end

---@return Host.List?
function GameFrameWork.GameVersion:GetServerNotABResVOKeys() end

---@return GameFrameWork.ResVO[]
function GameFrameWork.GameVersion:GetResNotABVOList() end

---@return GameFrameWork.ResVO[]
function GameFrameWork.GameVersion:GetCurNotABVOList() end

---@return GameFrameWork.ResVO[]
function GameFrameWork.GameVersion:GetServerNotABVOList() end

---@enum GameFrameWork.GrayLv
GameFrameWork.GrayLv = {
  Level0 = 0,
  Level1 = 1,
  Level2 = 2,
  Level3 = 3,
}

---Covers the screen but for a rectangular hole around its own position. It gives its mesh to the `MeshHolder` of its
---object, from its first frame on.
---@class GameFrameWork.GuideMask : Host.Component
---@field width number # (read-only) The size of the hole. Change it with `SetPosAndSize`.
---@field height number # (read-only)
local GuideMask = {}

---The hole's centre, as a local position, and its size.
---@param x number
---@param y number
---@param w number
---@param h number
function GuideMask:SetPosAndSize(x, y, w, h) end

---A speech bubble. It starts hidden, and hides again 500 frames after it was last told to talk.
---@class GameFrameWork.HUDTalk : Host.Component
---@field uiBg UISprite?
---@field richLabel GameFrameWork.RichLabel?
local HUDTalk = {}

---@param msg string
function HUDTalk:ShowTalk(msg) end

---Marks where heads-up objects attach to something in the world.
---@class GameFrameWork.HUDTriger : Host.Component
---@field HUD_TOP Host.Transform?
---@field HUD_BOTTOM Host.Transform?
local HUDTriger = {}

---@return Host.Vector3
function HUDTriger:PosTop() end

---@return Host.Vector3
function HUDTriger:PosBottom() end

---The window that pins UI objects to points of the 3D scene.
---@class GameFrameWork.HUDWindow : GameFrameWork.Windows
---@field instance GameFrameWork.HUDWindow? # (static) The one that was created last.
---@field distanceScaleParm number # The camera distance at which an object has the scale 1.
---@field uiScale number
GameFrameWork.HUDWindow = {}

---Takes `ui` under this window and activates it. Unless `ingoreScale`, it shrinks with its distance.
---@param ui Host.SceneObject
---@param bindObj Host.Transform?
---@param ingoreScale? boolean
function GameFrameWork.HUDWindow:AddHudUi(ui, bindObj, ingoreScale) end

---An object that cannot be placed is unpinned and hidden at the end of the frame's pass.
---@param ui Host.SceneObject?
---@param bindObj Host.Transform?
---@param ingoreScale? boolean
function GameFrameWork.HUDWindow:LayoutUI(ui, bindObj, ingoreScale) end

---Fades a widget or panel of a pinned object out over `smoothDistance`, up to `distance` from the camera.
---@param ui Host.SceneObject
---@param alphaObj any
---@param distance number
---@param smoothDistance number
function GameFrameWork.HUDWindow:SetHudUiAlphaDistance(ui, alphaObj, distance, smoothDistance) end

---Called in every frame in which `ui` is pinned.
---@param ui Host.SceneObject
---@param updateFun function?
---@param parm any
function GameFrameWork.HUDWindow:AddHudUpdate(ui, updateFun, parm) end

---@param ui Host.SceneObject?
function GameFrameWork.HUDWindow:RemoveHudUpdate(ui) end

---Unpins the object, and hides or else destroys it. A hidden one keeps its callback.
---@param ui Host.SceneObject?
---@param isHide boolean
function GameFrameWork.HUDWindow:RemoveHudUi(ui, isHide) end

---Unpins the object, and moves it out of sight.
---@param ui Host.SceneObject
function GameFrameWork.HUDWindow:RemoveBind(ui) end

---@param srcObj Host.SceneObject
---@param targetPos Host.Vector3
function GameFrameWork.HUDWindow:MoveToTargetPos(srcObj, targetPos) end

---Orders hash tables by their entry "sort", which counts as 0 where it is missing. A difference beyond the 32-bit
---range is cut to it.
---@class GameFrameWork.HastableCompare : Host.Comparer
---@overload fun(): GameFrameWork.HastableCompare
GameFrameWork.HastableCompare = {}

---The horizontal scroll list, which can come to rest on whole pages. An item gets `Destory` each time it leaves the
---window, and the window is laid out again each time the list has scrolled by the widest datum.
---@class GameFrameWork.HorizonGrid : GameFrameWork.VirtualGrid
---@field itemMinWidth integer
---@field fixedWidth boolean # Every datum is `itemMinWidth` wide.
---@field fixedScroll boolean # With `fixedWidth`, a drag ends with the left edge of a datum on that of the view. Both must be set by the time the grid finds its scroll view.
GameFrameWork.HorizonGrid = {}

---The x of the panel's clip offset.
---@return number
function GameFrameWork.HorizonGrid:GetPanelPosX() end

---The message of the command layer: a request on its way to the game server, or a reply on its way to the scripts.
---@class GameFrameWork.Instruction : Host.Object
---@overload fun(mId?: integer, key?: integer, serverData?: any, type?: string, sysTime?: number, clientData?: any, isShowLoading?: boolean, duration?: integer, sName?: string): GameFrameWork.Instruction
---@field moduleId integer
---@field cmd integer
---@field type string
---@field sysTime number # A server time in milliseconds. Above 0, the router sets the server clock from it.
---@field sended boolean # Free for the scripts.
---@field serverData any # The body. A reply's is a script table for JSON, else a boolean, a number or a text.
---@field socketClientVO GameFrameWork.Palmoq.SocketClientVO?
---@field socketName string
---@field requestServerTime number
---@field requestSeverTime number
---@field serverDoTime number
---@field backType boolean # Whether it arrived while the application was paused.
---@field byteLength integer # The size of the body, inflated.
---@field clientData any
---@field clientSendTime number
GameFrameWork.Instruction = {}

---The values of `Instruction::type`.
---@class GameFrameWork.InstructionType
---@field TYPE_SEND string # (static) (read-only)
---@field TYPE_RESIVE string # (static) (read-only)
GameFrameWork.InstructionType = {}

---A JSON array. Writing under a name, or at an index that it lacks, appends.
---@class GameFrameWork.JSONArray : GameFrameWork.JSONNode

---A JSON object. Its members keep the order in which their names first came: `for (auto& [name, node] : *object)`.
---An index counts members in that order; one out of range reads as none and is not written.
---@class GameFrameWork.JSONClass : GameFrameWork.JSONNode

---A node of a JSON document. Scalars are kept as their text. What a kind of node has no use for does nothing and
---gives an empty result. A tree is for one thread at a time. Include JSON.h for the whole family.
---
---    const int width = JSON::Parse(text)->Get("size")->Get("w")->AsInt();
---    root->Get("a")->Set("b", 1);  // {"a":{"b":1}}
---@class GameFrameWork.JSONNode : Host.Object

---The roots under which windows hang, and the panel depth at which each layer begins. Main thread only.
---@class GameFrameWork.LayerManager : Host.Object
---@field instance GameFrameWork.LayerManager # (static) (read-only)
---@field LAYER_POOL Host.SceneObject?
---@field HUD Host.SceneObject?
---@field SCENE Host.SceneObject?
---@field MENU Host.SceneObject?
---@field UI Host.SceneObject?
---@field TOP_UI Host.SceneObject?
---@field EFFECT Host.SceneObject?
---@field GUIDE Host.SceneObject?
---@field LOADING Host.SceneObject?
---@field TIPS Host.SceneObject?
---@field SCREENSHOOT_BG Host.SceneObject? # The backdrop of full-screen windows, and its child that shows the still.
---@field SCREENSHOOT_TEXTURE Host.SceneObject? # The backdrop of full-screen windows, and its child that shows the still.
GameFrameWork.LayerManager = {}

---Finds the roots and the backdrop by their names, and hides the backdrop. What is not found stays empty.
function GameFrameWork.LayerManager:init() end

---0 for the pool, and for an object that is no layer root.
---@param layer Host.SceneObject?
---@return integer
function GameFrameWork.LayerManager:GetDepth(layer) end

---Keeps small values across runs; `LocalFile` has the rules. Before `InitData` it stores nothing and finds nothing.
---@class GameFrameWork.LocalData : Host.Object
---@overload fun(): GameFrameWork.LocalData
---@field instance GameFrameWork.LocalData # (static) (read-only)
---@field data GameFrameWork.LocalData # (static) (read-only)
---@field [string] any
GameFrameWork.LocalData = {}

---Call it once the storage roots are set. Later calls do nothing.
function GameFrameWork.LocalData:InitData() end

---@param key string
---@param value any
function GameFrameWork.LocalData:SetData(key, value) end

---@param key string
---@return any
function GameFrameWork.LocalData:GetData(key) end

---Whether the key has a value.
---@param key string
---@return boolean
function GameFrameWork.LocalData:Judge(key) end

---@param key string
function GameFrameWork.LocalData:RemoveKey(key) end

function GameFrameWork.LocalData:ClearAll() end

---A script table with the content of `value`, which is a value from `GetData`, not a key.
---@param value any
---@return any
function GameFrameWork.LocalData:GetDataLua(value) end

---One parameter of a localized text: a plain value, or a field of a row of the base data.
---@class GameFrameWork.LocationParmVO : Host.Object
---@overload fun(): GameFrameWork.LocationParmVO
---@overload fun(name: string, tableId: string, tableKyetmp: string, number: string): GameFrameWork.LocationParmVO
---@field tableName string
---@field id string
---@field tableKey string
---@field numberValue string
GameFrameWork.LocationParmVO = {}

---The one logging service. Warnings, errors and information also become error records, which are kept by period in a
---ring in the local store and reported with the event "LOG_WRITE". Any thread may log; the ring is the main thread's.
---@class GameFrameWork.LogManager : Host.Object
---@overload fun(): GameFrameWork.LogManager
---@field instance GameFrameWork.LogManager # (static) (read-only)
---@field NORMAL string # (static) (read-only)
---@field WARNING string # (static) (read-only)
---@field ERROR string # (static) (read-only)
---@field INFO string # (static) (read-only)
---@field RES_INFO string # (static) (read-only)
---@field ERROR_LOG_FILE_KEY string # (static) (read-only) The ring's key in the local store.
---@field ERROR_LOG_FILE_NUM_KEY string # (static) (read-only) The ring's entry for the period names.
---@field ERROR_LOG_LAST_TIME_KEY string # (static) (read-only) The ring's entry for the start of the current period.
---@field FILE_TIME integer # (static) (read-only) The length of a period: two hours, in ticks of 100 ns.
---@field logDataList Host.List? # (read-only) The names of the kept periods, oldest first.
---@field _logDataList Host.List?
---@field isNeedWriteLog boolean
---@field OpenAllLog boolean # Sends everything that scripts log to the engine log.
GameFrameWork.LogManager = {}

---Reaches the engine log only with `engineLog` or `OpenAllLog`. None is ignored.
---@param logMsg any
---@param logType string
---@param engineLog? boolean
function GameFrameWork.LogManager:LuaLog(logMsg, logType, engineLog) end

---@param logMsg any
---@param logType string
function GameFrameWork.LogManager:Log(logMsg, logType) end

---@param logMsg any
function GameFrameWork.LogManager:LogNormal(logMsg) end

---@param logMsg any
function GameFrameWork.LogManager:LogWarning(logMsg) end

---@param logMsg any
function GameFrameWork.LogManager:LogError(logMsg) end

---@param logMsg any
function GameFrameWork.LogManager:LogInfo(logMsg) end

---@param logMsg any
function GameFrameWork.LogManager:LogResInfo(logMsg) end

---A hook for debugging; it writes nothing.
---@param str string
function GameFrameWork.LogManager.DebugLog(str) end

---Saves the pending records in the ring if one has arrived since the last call. They are reported, and stop being
---pending, with `rightWrite`, when the period is over, and when their text has grown long.
---@param rightWrite? boolean
function GameFrameWork.LogManager:WriteLog(rightWrite) end

---A text of the ring: with a period's name, its records.
---@param dataKey string
---@return string?
function GameFrameWork.LogManager:GetLogByDataKey(dataKey) end

---Reads the records back from a period's text.
---@param logContent string
---@return Host.List?
function GameFrameWork.LogManager:CheckString(logContent) end

---Sends a custom event to the analytics service. Throws `Error` for a key that is no text.
---@param dataType string
---@param data table
function GameFrameWork.LogManager:AnalyticsData(dataType, data) end

---One error record. Its texts name the version that is installed when they are made, not `version`.
---@class GameFrameWork.LogVO : Host.Object
---@field version string
---@field time string
---@field logType string
---@field message string
---@field oriMessage string # The stored text that the record was read from.
local LogVO = {}

---@param verson string
---@param time string
---@param logType string
---@param message string
---@overload fun(self: GameFrameWork.LogVO, time: string, logType: string, message: string)
function LogVO:Init(verson, time, logType, message) end

---The form that the ring keeps.
---@return string
function LogVO:toLocalString() end

---The form that is reported.
---@return string
function LogVO:toString() end

---A scripted object of the city. Templates bind its handlers to the object's pointer events, and each calls a function
---of the table with the item: but not while the pointer is over the UI, or the player is moving the view.
---@class GameFrameWork.LuaBuildItems : GameFrameWork.LuaItems
GameFrameWork.LuaBuildItems = {}

---@param btn any
function GameFrameWork.LuaBuildItems:OnPointerClick(btn) end

---@param btn any
function GameFrameWork.LuaBuildItems:OnPointerDown(btn) end

---@param btn any
function GameFrameWork.LuaBuildItems:OnPointerUp(btn) end

---@param btn any
function GameFrameWork.LuaBuildItems:OnPointerExit(btn) end

---Puts a script function that takes one value into a widget's event list. A list holds one such entry at most. The
---entry keeps the function and the value alive, whether or not the adapter is kept.
---@class GameFrameWork.LuaEventDelegate : Host.Object
---@overload fun(callBack: function?, parm: any): GameFrameWork.LuaEventDelegate
---@overload fun(list: Host.List?, callback: function?, luaTable: any): GameFrameWork.LuaEventDelegate
---@field evt EventDelegate?
GameFrameWork.LuaEventDelegate = {}

---A new adapter, after its `AddEvent`. Null, with a warning, for a null list.
---@param list Host.List?
---@param callback function?
---@param luaTable any
---@return GameFrameWork.LuaEventDelegate?
function GameFrameWork.LuaEventDelegate.Add(list, callback, luaTable) end

---Takes out the entry that an adapter put into the list, whatever function that calls.
---@param list Host.List?
---@param callback function?
function GameFrameWork.LuaEventDelegate.Remove(list, callback) end

---Binds its object to a script table, whose functions are all optional and get the table first:
---
---    Awake, OnEnable, StartItem, OnDisable, OnLocalize (item)     StartItem at the first frame
---    OnDestroy ()
---    Update, FixedUpdate, LateUpdate                              in the main script's lists while it is enabled
---
---Those are read once, at creation. Inside a `LuaWindows` the table also gets the window's hooks.
---@class GameFrameWork.LuaItems : Host.Component
---@field luaPath string
---@field paramsLen integer
---@field parmasList Host.List?
---@field luaTable table? # (read-only) Runs the script at each read until that gives a table, so an item that was never active has one too.
GameFrameWork.LuaItems = {}

---@param arg1 integer
---@return string
function GameFrameWork.LuaItems:GetParamsIndex(arg1) end

---@param eventMsg string
function GameFrameWork.LuaItems:TweenEvent(eventMsg) end

---@param obj any
---@param obj1 any
function GameFrameWork.LuaItems:WidgetTweenEvent(obj, obj1) end

---Another name under which templates can ask for a `LuaItems`.
---@class GameFrameWork.LuaItemsParams : GameFrameWork.LuaItems

---The scripts' side of the framework: the Lua runtime and its main table, switches, and what scripts cannot do well
---themselves. Main thread only.
---@class GameFrameWork.LuaManager : Host.Object
---@overload fun(): GameFrameWork.LuaManager
---@field LUA_CODE integer # (static) The key that unscrambles scripts: the setting "luaCode", until a script assigns another.
---@field isInitLua boolean # (static) (read-only) True from `InitLua` until the runtime is ready.
---@field USE_OBB boolean # (static)
---@field OPEN_DYNAMIC_DOWN boolean # (static)
---@field isOutNetwork boolean # (static)
---@field isDebugDevelop boolean # (static)
---@field isShowLog boolean # (static)
---@field isGuid boolean # (static)
---@field isWorldNetwork boolean # (static)
---@field luaSvr LuaSvr? # (static)
---@field _luaGameObj Host.SceneObject? # (static)
---@field initLuaProgress integer # (static) From 0 to 100, while `isInitLua`.
---@field mainTable table? # (static)
---@field gamePublicManger table? # (static)
---@field mainUpdate function? # (static)
---@field mainFixUpdate function? # (static)
---@field mainLateUpdate function? # (static)
---@field addLuaUpdate function? # (static) Called with (function, owner).
---@field removeLuaUpdate function? # (static) Called with (owner), or with (function, owner).
---@field addLuaFixedUpdate function? # (static) Called with (function, owner).
---@field removeLuaFixedUpdate function? # (static) Called with (owner), or with (function, owner).
---@field addLuaLateUpdate function? # (static) Called with (function, owner).
---@field removeLuaLateUpdate function? # (static) Called with (owner), or with (function, owner).
---@field destoryCommonRes function? # (static) A slot for the scripts.
---@field bgTimeout number # (static) After this many seconds in the background, a backlog of `socketResponseCount` replies asks for a reconnect.
---@field maxBgTimeout number # (static) After this many, a reconnect is always asked for.
---@field socketResponseCount integer # (static)
---@field startupTime number # (static) The real time at which the boot component was created, in seconds.
---@field isLuaDisposed boolean # (static)
---@field windowsTopAnchorSize integer # (static) The height of the screen's notch, in pixels: the UI's top inset.
GameFrameWork.LuaManager = {}

---Makes the runtime, and calls `onInit` a few frames later, once the classes are bound.
---@param onInit function?
function GameFrameWork.LuaManager.InitLua(onInit) end

---Drops every cached script value and closes the state.
function GameFrameWork.LuaManager.DestoryLua() end

---Real seconds since the boot component was created.
---@return number
function GameFrameWork.LuaManager.GetStartupCost() end

---What the main table's "GetGamePublicManager" gives; none without a main table.
---@return table?
function GameFrameWork.LuaManager.GetLuaGamePublicManager() end

---@return function?
function GameFrameWork.LuaManager.GetParseJsonByCJson() end

---@return boolean
function GameFrameWork.LuaManager.IsLuaDebug() end

---@return table?
function GameFrameWork.LuaManager.CreatLuaTable() end

---An array object of the scripts' own making.
---@return table?
function GameFrameWork.LuaManager.CreatLuaArray() end

---@param moduleId integer
---@param cmd integer
---@param data? table
---@param clientData? any
---@param showLoading? boolean
---@param duration? integer
function GameFrameWork.LuaManager.SimpleInstrSend(moduleId, cmd, data, clientData, showLoading, duration) end

---A hash table, a list or a scalar.
---@param srcString string
---@return any
function GameFrameWork.LuaManager.GetJsonData(srcString) end

---Through the main table's "ParseJsonByCJson".
---@param srcString string
---@return any
function GameFrameWork.LuaManager.GetLuaJsonData(srcString) end

---@param object any
---@return string
function GameFrameWork.LuaManager.ObjectToJsonString(object) end

---Through the Lua global `cjson`, looked up at each call since the scripts may replace it. A failure is logged and
---gives none.
---@param text string
---@return any
function GameFrameWork.LuaManager.StringToCJson(text) end

---The same, of the first `length` bytes.
---@param bytes string
---@param length integer
---@return any
function GameFrameWork.LuaManager.ByteToCJson(bytes, length) end

---@param bytes Host.List
---@return any
---@overload fun(bytes: any[]): any
function GameFrameWork.LuaManager.GetJsonDataByLuaByteAry(bytes) end

---@param bytes Host.List
---@return any
---@overload fun(bytes: any[]): any
function GameFrameWork.LuaManager.GetLuaJsonDataByLuaByteAry(bytes) end

---@param bytes Host.List
---@return string
---@overload fun(bytes: any[]): string
function GameFrameWork.LuaManager.GetSinplePropertyByLuaByteAry(bytes) end

---A whole number is added as a 64-bit integer.
---@param list ArrayList
---@param number number
function GameFrameWork.LuaManager.AddNumParmToAry(list, number) end

---@param number string
---@param list ArrayList
function GameFrameWork.LuaManager.AddLongToArrayList(number, list) end

---@param a string
---@param b string
---@return integer
function GameFrameWork.LuaManager.CompareLong(a, b) end

---Wraps round on overflow.
---@param a string
---@param b string
---@param operation string
---@return string
function GameFrameWork.LuaManager.LongOperation(a, b, operation) end

---@param a string
---@param d number
---@param operation string
---@return string
function GameFrameWork.LuaManager.LongOperation2(a, d, operation) end

---The index counts from 0.
---@param array any[]
---@param index integer
---@return any
function GameFrameWork.LuaManager.GetArrayItem(array, index) end

---@param list Host.List
---@return Host.Vector3[]
---@overload fun(list: any[]): Host.Vector3[]
function GameFrameWork.LuaManager.GetVectorArray(list) end

---@param a any
---@param b any
---@return boolean
function GameFrameWork.LuaManager.isEqual(a, b) end

---@param a table?
---@param b table?
---@return boolean
function GameFrameWork.LuaManager.CheckLuaTableSame(a, b) end

---Of the trimmed text; empty pieces are kept.
---@param text string
---@param separator string
---@return ArrayList?
function GameFrameWork.LuaManager.StringSplit(text, separator) end

---@param text string
---@param start integer
---@param length integer
---@return string
function GameFrameWork.LuaManager.StringSub(text, start, length) end

---@param text string
---@return string
function GameFrameWork.LuaManager.GetMD5Value(text) end

---@param text string
---@return string
function GameFrameWork.LuaManager.DecodeBase64(text) end

---Where the text's first map coordinates stand, as {startIndex (from 1), len}; none when they are not on the map.
---It looks for "K:1 X:20 Y:30", and `FormatXAndY` for "20:30".
---@param text string
---@param maxX integer
---@param maxY integer
---@return table?
function GameFrameWork.LuaManager.FormatKXY(text, maxX, maxY) end

---@param text string
---@param maxX integer
---@param maxY integer
---@return table?
function GameFrameWork.LuaManager.FormatXAndY(text, maxX, maxY) end

---The text without its emoji.
---@param text string
---@return string
function GameFrameWork.LuaManager.RemoveUnioceString(text) end

---The text with each emoji replaced as the scripts' table "ChatEmojiSetting" says.
---@param text string
---@return string
function GameFrameWork.LuaManager.ToUnicodeString(text) end

---Reads a text whose every unit is written as "\u" and hexadecimal digits.
---@param escaped string
---@return string
function GameFrameWork.LuaManager.FromUnicodeString(escaped) end

---@param tween Host.Tween
---@param isComplete boolean
function GameFrameWork.LuaManager.StopTween(tween, isComplete) end

---@param tween Host.Tween
---@param ease integer
function GameFrameWork.LuaManager.SetTweenEase(tween, ease) end

---@param tween Host.Tween
---@param onComplete function?
---@param parm any
function GameFrameWork.LuaManager.SetTweenOnComplete(tween, onComplete, parm) end

---@param rect UIRect
---@param target Host.SceneObject?
---@param left integer
---@param bottom integer
---@param right integer
---@param top integer
function GameFrameWork.LuaManager.SetIntAnchor(rect, target, left, bottom, right, top) end

---@return boolean
function GameFrameWork.LuaManager.IsOverUI() end

---All zeros when nothing is hit.
---@param origin Host.Vector3
---@param direction Host.Vector3
---@return Host.RaycastHit
function GameFrameWork.LuaManager.GetRaycaseHitInfo(origin, direction) end

---The object's own widget, or else all those below it, in the object's space.
---@param object Host.SceneObject?
---@return Host.Rect
function GameFrameWork.LuaManager.GetWidgetFun(object) end

---@param system Host.ParticleSystem
---@param speed number
function GameFrameWork.LuaManager.SetParticeSystemSpeed(system, speed) end

---@param path string
function GameFrameWork.LuaManager.CreateDirectory(path) end

---The names of the base-data tables, in a package that carries their sources: each file of the folder whose name
---holds a dot, cut before that dot. Sub-folders are not listed.
---@return string[]
function GameFrameWork.LuaManager.GetFileData() end

---@param object Host.SceneObject?
function GameFrameWork.LuaManager.Test1(object) end

---Copies between the framework's data and Lua tables. Towards Lua, a 64-bit integer becomes its decimal text, so that
---no digit is lost, and a list becomes an array object of the scripts' making. A missing argument is logged and gives
---none, as does any copy to Lua while there is no main table. A value that contains itself throws `Error`.
---@class GameFrameWork.LuaSamePropertyObjectUtil : Host.Object
---@overload fun(): GameFrameWork.LuaSamePropertyObjectUtil
GameFrameWork.LuaSamePropertyObjectUtil = {}

---@param origin GameFrameWork.JSONNode?
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.CopyJsonToLuaTable(origin) end

---@param originClas GameFrameWork.JSONClass?
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.CopyJsonClasToLuaTable(originClas) end

---@param originAry GameFrameWork.JSONArray?
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.CopyJsonAryToLuaTable(originAry) end

---@param origin any
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.CopyObjToLuaTable(origin) end

---Keys become texts.
---@param origin Hashtable?
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.CopyHashtableToLuaTable(origin) end

---@param origin ArrayList?
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.CopyArrayListToLuaTable(origin) end

---The public fields that are not none.
---@param origin any
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.CopyClassToLuaTable(origin) end

---Every table becomes a hash table, a sequence too: its keys are then doubles.
---@param origin table?
---@return Hashtable?
function GameFrameWork.LuaSamePropertyObjectUtil.CopyLuaTableToObj(origin) end

---@param value any
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.ParseLuaValue(value) end

---A whole number becomes a 64-bit integer. Throws `Error` for one too large for that, and for NaN.
---@param value number
---@return any
function GameFrameWork.LuaSamePropertyObjectUtil.ParseLuaDoubleValue(value) end

---@param list ArrayList
---@return ArrayList?
function GameFrameWork.LuaSamePropertyObjectUtil.ParseLuaArrayListValue(list) end

---@param table Hashtable
---@return Hashtable?
function GameFrameWork.LuaSamePropertyObjectUtil.ParseLuaHashtableValue(table) end

---Makes its widget clickable. A click opens the scripts' common tool tip with a localized title and content, which are
---looked up once and keep that language.
---@class GameFrameWork.LuaToolTips : Host.Component
---@field titleFile string # The module file and the key of each text.
---@field titleKey string # The module file and the key of each text.
---@field contentFile string # The module file and the key of each text.
---@field contentKey string # The module file and the key of each text.
local LuaToolTips = {}

---@param clicked Host.SceneObject?
function LuaToolTips:ClickHandler(clicked) end

---A window whose behaviour is a script table. Each hook goes to the function of its name, where there is one: first in
---the table of every `LuaItems` of the window, active or not, then in the window's own.
---
---A new window's table sees "Awake" (window) and "InitWins", and at the first frame "StartWindow" (window), "OpenWins"
---and "AddEvent". Only "StartWindow" is required: it gives the window's update id. Until then opens are only recorded,
---and updates dropped. "Update" and "FixedUpdate" are in the main script's lists while the window is open.
---@class GameFrameWork.LuaWindows : GameFrameWork.Windows
---@field luaPath string
---@field paramsLen integer
---@field parmasList Host.List?
---@field luaItemsAutoActive boolean # Switches every item's object on when the window is created.
---@field autoClearLabel boolean
---@field _luaInstance table? # Empty without a script, and once the window is disposed.
---@field windowParam any
GameFrameWork.LuaWindows = {}

---@param arg1 integer
---@return string
function GameFrameWork.LuaWindows:GetParamsIndex(arg1) end

---Bytes in memory that are written at the end and read from the front.
---@class GameFrameWork.MemoryStream : Host.Object
---@overload fun(bytes?: string): GameFrameWork.MemoryStream
GameFrameWork.MemoryStream = {}

---Up to `count` of the bytes that have not been read yet; none at the end.
---@param count integer
---@return string
function GameFrameWork.MemoryStream:Read(count) end

---@param bytes string
function GameFrameWork.MemoryStream:Write(bytes) end

---All that it holds, read or not.
---@return string
function GameFrameWork.MemoryStream:ToArray() end

---What the two animators of widgets share. They advance in the fixed steps, and start over after their last frame.
---@class GameFrameWork.MovieClip : Host.Component
---@field frameTime number # In seconds. With 0 or less, each fixed step shows the next frame.
---@field isHidePlayEnd boolean # After the last frame the widget's object is switched off.
---@field isPlaying boolean
---@field isEndStop boolean # After the last frame it stops and stays on that one.

---@class GameFrameWork.Palmoq.KingInfo : Host.Object
---@field kingTitle integer
---@field kingServer integer
---@field kingExpireTime integer

---A player as the game server describes one.
---@class GameFrameWork.Palmoq.PlayerDto : Host.Object
---@field playerId integer
---@field playerName string
---@field headId integer
---@field frameId integer
---@field headUrl string
---@field sceneServer integer
---@field roleServer integer
---@field food integer
---@field wood integer
---@field stone integer
---@field mine integer
---@field gold integer
---@field crystal integer
---@field crystalVoucher integer
---@field unionCoin integer
---@field power integer
---@field spirit integer
---@field rmb integer
---@field level integer
---@field exp integer
---@field nickName string
---@field lordHeroId string
---@field lastAutoAddPowerTime integer
---@field lastAutoAddSpiritTime integer
---@field usePowerItemCount integer
---@field foodTime integer
---@field stoneTime integer
---@field woodTime integer
---@field mineTime integer
---@field goldTime integer
---@field unionId integer
---@field firstJoinUnion integer
---@field firstRename integer
---@field ability integer
---@field dayRefreshTime integer
---@field registerTime integer
---@field kingInfo GameFrameWork.Palmoq.KingInfo?
---@field lairdStatus integer
---@field lairdDieTime integer
---@field lang integer
---@field newStep string
---@field killSoldier integer
---@field cidSet Host.List?
---@field dragonExp integer
---@field dragonSoul integer
---@field accountBind integer
---@field recommendUnion integer

---A reply that carries a player.
---@class GameFrameWork.Palmoq.PlayerResultDto : Host.Object
---@field result integer
---@field content GameFrameWork.Palmoq.PlayerDto?

GameFrameWork.Palmoq = {}

---Tells the scripts of a reply whose state is a failure.
---@class GameFrameWork.Palmoq.ProtocolEvent : Host.Object
---@field PROTOCOL_STATE_ERROR string # (static) (read-only)
---@field type string # (read-only)
---@field state integer # (read-only)
---@field errorDesc string # (read-only)
---@field response GameFrameWork.Palmoq.Response? # (read-only) It is cleared once the handler has returned.
GameFrameWork.Palmoq.ProtocolEvent = {}

---One received frame.
---@class GameFrameWork.Palmoq.Response : Host.Object
---@field dest integer # (read-only)
---@field cmd integer # (read-only)
---@field sn integer # (read-only)
---@field stateCode integer # (read-only) One of `ResponseType`'s states, or any other that the server sent.
---@field instruction GameFrameWork.Instruction? # (read-only) Only for the states that carry a body. Until it is dispatched, its server data is a `CJsonVO`.
---@field isPool boolean # (read-only)

---What waits for the main thread: `Response` records, `SocketEvent`s and `ProtocolEvent`s.
---@class GameFrameWork.Palmoq.ResponseQueue : Host.Object
---@field Count integer # (read-only)

---The constants of a frame's head, and the states that a reply can have.
---@class GameFrameWork.Palmoq.ResponseType
---@field PACKET_HEAD_ID integer # (static) (read-only)
---@field PACKET_HEAD_ID_LENGTH integer # (static) (read-only) The magic and the length field.
---@field RESPONSE_CODE_ERROR integer # (static) (read-only)
---@field RESPONSE_CODE_SUCCESS integer # (static) (read-only)
---@field RESPONSE_CODE_RESOLVE_ERROR integer # (static) (read-only)
---@field RESPONSE_CODE_NO_RIGHT integer # (static) (read-only)
---@field RESPONSE_CODE_AUTH_CODE_ERROR integer # (static) (read-only)
---@field RESPONSE_CODE_SERVER_CLOSED integer # (static) (read-only)
---@field RESPONSE_CODE_TIME_OUT integer # (static) (read-only)
---@field UNKNOWN_CMD integer # (static) (read-only)
---@field UNKNOWN_SERVER integer # (static) (read-only)
---@field NETWORK_ERROR integer # (static) (read-only)
GameFrameWork.Palmoq.ResponseType = {}

---What the client remembers of a request until its answer comes. Main thread only.
---@class GameFrameWork.Palmoq.SocketClientVO : Host.Object
---@field clientData any
---@field isShowLoading boolean
---@field duration integer # For `SocketRequestManager`. 0: no pacing. Below 0: the answer is awaited. Above 0: the milliseconds before the same command may be sent again.
---@field clientSendTime number # The estimated server time of sending, in milliseconds.

---The one TCP connection to the game server. Its threads queue replies and events, and `DispatchResponse` hands them
---on. It never reconnects by itself. Main thread only, unless a member says otherwise.
---@class GameFrameWork.Palmoq.SocketConnection : Host.Object
---@field instance GameFrameWork.Palmoq.SocketConnection # (static) (read-only)
---@field socketEventHandler function? # (write-only)
---@field protocolEventHandler function? # (write-only)
---@field serverRealIP string # A literal address, used when the server's name cannot be resolved.
---@field backType boolean # Whether the application is paused.
---@field connected boolean # (read-only)
---@field socket GameFrameWork.Palmoq.TcpClient? # (read-only) Empty unless connecting or connected.
---@field responese GameFrameWork.Palmoq.ResponseQueue # (read-only)
---@field GetResponsesCount integer # (read-only)
GameFrameWork.Palmoq.SocketConnection = {}

---Silently drops the link or the attempt under way, and starts a new one, whose outcome comes as an event. Blocks
---while the name is resolved.
---@param serIp string
---@param serPort integer
function GameFrameWork.Palmoq.SocketConnection:Connect(serIp, serPort) end

---Numbers, frames and queues the request. While not connected it is dropped silently.
---@param instruction GameFrameWork.Instruction
function GameFrameWork.Palmoq.SocketConnection:SendMsg(instruction) end

---@param isDispathEvent boolean
---@param isClearBufResponses boolean
---@param errorId? integer
function GameFrameWork.Palmoq.SocketConnection:Disconnect(isDispathEvent, isClearBufResponses, errorId) end

---Ends the link. Any thread may call it; on the main thread the link's threads are gone when it returns.
---
---`isClearBufResponses` discards what waits for dispatch. With `isDispathEvent` the scripts get a "DISCONNECT"; if
---the queue is cleared too, its first protocol event survives, and its first failure stands in for the new event.
---@param isDispathEvent boolean
---@param isClearBufResponses boolean
---@param errorId? integer
function GameFrameWork.Palmoq.SocketConnection:OnDisconnect(isDispathEvent, isClearBufResponses, errorId) end

---Calls the socket event handler at once, with a "SEND_ERROR".
---@param errorId integer
function GameFrameWork.Palmoq.SocketConnection:SocketSendError(errorId) end

---Removes both handlers.
function GameFrameWork.Palmoq.SocketConnection:ClearEvent() end

---Once a frame: hands replies to the command layer and events to the handlers. A handler's failure is logged and
---leaves the rest for the next call.
function GameFrameWork.Palmoq.SocketConnection:DispatchResponse() end

---@param stream GameFrameWork.Palmoq.SocketStream
---@return boolean
function GameFrameWork.Palmoq.SocketConnection:OnResponse(stream) end

---JSON as hash tables and lists, with 64-bit integers as texts. A text that holds none is logged, and gives none.
---@param jsonStr string
---@param dest integer
---@param cmd integer
---@return any
function GameFrameWork.Palmoq.SocketConnection:ParseJsonString(jsonStr, dest, cmd) end

---The text in a Base64-wrapped zlib stream. Throws `Error` for anything else.
---@param targetString string
---@param dest integer
---@param cmd integer
---@return string
function GameFrameWork.Palmoq.SocketConnection:DecompressCustomObjectByString(targetString, dest, cmd) end

---@return boolean
function GameFrameWork.Palmoq.SocketConnection:isMainThread() end

---Tells the scripts what became of the connection.
---@class GameFrameWork.Palmoq.SocketEvent : Host.Object
---@overload fun(type: string, errorCodeId?: integer): GameFrameWork.Palmoq.SocketEvent
---@field CONNECT string # (static) (read-only)
---@field CONNECT_FAIL string # (static) (read-only)
---@field RE_CONECT_FAIL string # (static) (read-only)
---@field DISCONNECT string # (static) (read-only)
---@field SEND_ERROR string # (static) (read-only)
---@field SOCKET_ERROR_CONNECT_CHECK integer # (static) (read-only) `Connect` was called while connected.
---@field SOCKET_ERROR_RESPONSE_ERROR integer # (static) (read-only) The received bytes were no reply.
---@field SOCKET_ERROR_SEND_ERROR integer # (static) (read-only) Sending failed, but not in the socket.
---@field SOCKET_ERROR_RECEIVE_UNCATCH_ERROR integer # (static) (read-only) Receiving failed, but not in the socket.
---@field SOCKET_ERROR_CHECK_SOCKET_RESPONSE integer # (static) (read-only) For the scripts' own use.
---@field SOCKET_ERROR_LONG_TIME_NO_RECEIVE integer # (static) (read-only) For the scripts' own use.
---@field SOCKET_ERROR_SYSTEM_DISCONNECT integer # (static) (read-only) A request found the socket closed.
---@field SOCKET_SEND_LENGTH_NOT_FIT integer # (static) (read-only) A frame was not out after 100 send calls.
---@field SOCKET_CONNECT_GET_DNS_FAIL integer # (static) (read-only) The server has no address.
---@field SOCKET_SEND_THREAD_ERROR integer # (static) (read-only) The send thread is dead. Less its state when it is about to be.
---@field SOCKET_RECEIVE_THREAD_ERROR integer # (static) (read-only) The same for the receive thread.
---@field SOCKET_BACK_TYPE_TIME_OUT integer # (static) (read-only) The application was paused for more than 180 s.
---@field SOCKET_SEND_CHECK_STOP integer # (static) (read-only) A frame was queued after the threads were stopped.
---@field SOCKET_THREAD_ERROR integer # (static) (read-only) For the scripts' own use.
---@field SOCKET_RECEIVE_ZERO_LENGTH integer # (static) (read-only) The server closed the connection.
---@field HTTP_TIME_OUT_ERROR_VERSION_TIME string # (static) (read-only)
---@field HTTP_NET_DNS_ERROR_VERSION_TIME string # (static) (read-only)
---@field HTTP_NET_DNS_ERROR_VERSION_TXT string # (static) (read-only)
---@field HTTP_NEW_DNS_ERROR_CSVERSION_TIME string # (static) (read-only)
---@field type string # (read-only)
---@field errorCodeId integer
---@field param any # Free for the scripts.
GameFrameWork.Palmoq.SocketEvent = {}

---@return boolean
function GameFrameWork.Palmoq.SocketEvent:IsDisconnect() end

---A byte buffer of fixed size with a position. The caller sizes it to hold exactly what is written.
---@class GameFrameWork.Palmoq.SocketStream : Host.Object
---@overload fun(): GameFrameWork.Palmoq.SocketStream
---@field srcBuf string? # (read-only)
---@field Length integer # (read-only)
---@field position integer
GameFrameWork.Palmoq.SocketStream = {}

---A fresh buffer of zeros, or none for a size below 1; the position becomes 0.
---@param size integer
function GameFrameWork.Palmoq.SocketStream:InitStream(size) end

---Copies the first `length` bytes (0: all) to `index`, as far as the buffer reaches, and leaves the position behind
---them. A stream without a buffer first gets one that is just large enough.
---@param dataBytes string?
---@param index integer
---@param length? integer
function GameFrameWork.Palmoq.SocketStream:CopyIn(dataBytes, index, length) end

---@param pos integer
---@param len integer
---@return string
function GameFrameWork.Palmoq.SocketStream:GetData(pos, len) end

---@return integer
function GameFrameWork.Palmoq.SocketStream:ReadShort() end

---@return integer
function GameFrameWork.Palmoq.SocketStream:ReadInt() end

---@return integer
function GameFrameWork.Palmoq.SocketStream:ReadLong() end

---@return number
function GameFrameWork.Palmoq.SocketStream:ReadFloat() end

---@return number
function GameFrameWork.Palmoq.SocketStream:ReadDoubld() end

---@return integer
function GameFrameWork.Palmoq.SocketStream:ReadByte() end

---@return integer
function GameFrameWork.Palmoq.SocketStream:ReadSByte() end

---@return boolean
function GameFrameWork.Palmoq.SocketStream:ReadBoolean() end

---@param arg1 integer
---@return string
function GameFrameWork.Palmoq.SocketStream:ReadString(arg1) end

---@param arg1 integer
function GameFrameWork.Palmoq.SocketStream:WriteShort(arg1) end

---@param arg1 integer
function GameFrameWork.Palmoq.SocketStream:WriteInt(arg1) end

---@param arg1 integer
function GameFrameWork.Palmoq.SocketStream:WriteLong(arg1) end

---@param arg1 number
function GameFrameWork.Palmoq.SocketStream:WriteFloat(arg1) end

---@param arg1 number
function GameFrameWork.Palmoq.SocketStream:WriteDouble(arg1) end

---@param arg1 integer
function GameFrameWork.Palmoq.SocketStream:WriteByte(arg1) end

---@param arg1 boolean
function GameFrameWork.Palmoq.SocketStream:WriteBoolean(arg1) end

---@param text string
function GameFrameWork.Palmoq.SocketStream:WriteString(text) end

---@param bytes string
---@return string
function GameFrameWork.Palmoq.SocketStream:ArrayReverse(bytes) end

---One TCP connection, good for one connect. One thread may send while another receives and a third closes. A call that
---fails throws `SocketError`, and one that a stop request cuts short does so with ECANCELED.
---@class GameFrameWork.Palmoq.TcpClient : Host.Object
---@field Connected boolean # (read-only)

---Files under the persistent root. A `filePath` is relative to the root, even with a leading "/"; one that would
---leave the root is refused and logged. Writes replace a file in one step. Any thread may use the file operations.
---@class GameFrameWork.PersistentFileUtil
---@field PERSISTENT_ASSETS_PATH string # (static)
---@field DYNAMIC_DOWN_PATH string # (static)
GameFrameWork.PersistentFileUtil = {}

function GameFrameWork.PersistentFileUtil.InitPersistentPath() end

---Makes the folders that the bundles go into.
function GameFrameWork.PersistentFileUtil.InitDirectory() end

---The root, "/" and `filePath`. Throws `Error` for a refused path.
---@param filePath string
---@return string
function GameFrameWork.PersistentFileUtil.GetPersistentFilePath(filePath) end

---The same as a "file://" address.
---@param filePath string
---@return string
function GameFrameWork.PersistentFileUtil.GetPersistentWWWFilePath(filePath) end

---False for a folder.
---@param filePath string
---@return boolean
function GameFrameWork.PersistentFileUtil.IsExistFile(filePath) end

---A file, or a folder with all that it holds, but never the root. A failure is logged.
---@param filePath string
function GameFrameWork.PersistentFileUtil.DeleteFile(filePath) end

---As UTF-8 text, without its byte-order mark.
---@param filePath string
---@return string
function GameFrameWork.PersistentFileUtil.ReadFile(filePath) end

---@param filePath string
---@return string
function GameFrameWork.PersistentFileUtil.ReadFileByte(filePath) end

---The same for `len` of the bytes, from `startIndex`.
---@param filePath string
---@param bytes string
---@param startIndex integer
---@param len integer
---@return boolean
function GameFrameWork.PersistentFileUtil.WriteFileStream(filePath, bytes, startIndex, len) end

---The bytes as they are. Makes the missing folders.
---@param filePath string
---@param fileData string
---@return boolean
function GameFrameWork.PersistentFileUtil.WriteFile(filePath, fileData) end

---The text behind a byte-order mark. The folder must exist.
---@param path string
---@param fileData string
---@return boolean
function GameFrameWork.PersistentFileUtil.WriteTextFile(path, fileData) end

---Drops a leading byte-order mark, unless nothing follows it.
---@param bytes string
---@return string
function GameFrameWork.PersistentFileUtil.CleanUTF8Bom(bytes) end

---32 upper-case hexadecimal digits; the empty text when the file cannot be read. `path` is absolute.
---@param path string
---@return string
function GameFrameWork.PersistentFileUtil.GetFileMD5(path) end

---Measures the echo time to the game server in series of 91 probes, for as long as the game runs.
---@class GameFrameWork.PingManager : Host.Component
---@field instance GameFrameWork.PingManager? # (static) (read-only) The latest one created.
---@field TIMEOUT number # (static) After this many ticks of 100 ns an unanswered probe is lost.
---@field ipAllString string # (read-only) Every address of the server's name, joined by "|".
---@field updateTime number # The ticks of 100 ns between two steps of a series.
---@field allPing string # The times of the last finished series, joined by "|".
---@field cacheList Host.List?
GameFrameWork.PingManager = {}

---Starts probing the name's first IPv4 address; once there is one, it stays. Blocks while the name is resolved, and
---throws `Error` when that fails.
---@param serverIp string
function GameFrameWork.PingManager:StartGetIp(serverIp) end

---The address to go over to after a series without any answer.
---@param extraIp string
function GameFrameWork.PingManager:InitExtraIP(extraIp) end

---A spare record, or a new one.
---@return GameFrameWork.PingVO?
function GameFrameWork.PingManager:GetPingVO() end

---Moves the records, reset, to `cacheList`.
---@param list Host.List?
function GameFrameWork.PingManager:DestroyPingList(list) end

---The result of one echo probe.
---@class GameFrameWork.PingVO : Host.Object
---@field ip string
---@field time integer # In milliseconds, or `kLost`.
local PingVO = {}

function PingVO:Init() end

---@return string
function PingVO:ToUploadString() end

---@return boolean
function PingVO:isPingOut() end

---Base of the plain objects that `PoolManager` keeps for reuse.
---@class GameFrameWork.PoolData : Host.Object
---@overload fun(): GameFrameWork.PoolData
---@field isRemove boolean # (read-only) True once released; the pool never takes it again.
GameFrameWork.PoolData = {}

---The object is being handed out.
function GameFrameWork.PoolData:Init() end

---The object is being returned to the pool.
function GameFrameWork.PoolData:Destory() end

---The pool will not keep the object.
function GameFrameWork.PoolData:RemoveFromMemory() end

---Base of components whose objects are reused. Their owners, such as the grids, keep them; `PoolManager` does not.
---@class GameFrameWork.PoolGameObjectData : Host.Component
GameFrameWork.PoolGameObjectData = {}

---@return string
function GameFrameWork.PoolGameObjectData:DataName() end

---The object is being handed out for this datum.
---@param data any
function GameFrameWork.PoolGameObjectData:Init(data) end

---The object is being put aside.
function GameFrameWork.PoolGameObjectData:Destory() end

---Gives the renderers on and below its object a depth among the widgets of a panel, and that panel's clipping. Their
---shaders read the clipping through PanelClip.glsl.
---@class GameFrameWork.RenderQueueManage : Host.Component
---@field panel UIPanel?
---@field depth integer # It is drawn behind the widgets of this depth and of greater ones.
---@field drawCallID integer # The draw call that it was last put in front of.
---@field isSharedMaterial boolean # When false it works on copies, so that its queue and clipping do not leak into shared materials.
GameFrameWork.RenderQueueManage = {}

---Registers anew with `panel` or, when that is not set, with the nearest one.
function GameFrameWork.RenderQueueManage:RefreshPanel() end

---Orders the renderers by `baseOrder` + `depth` instead.
---@param baseOrder? integer
function GameFrameWork.RenderQueueManage:SetUGUISortingOrder(baseOrder) end

---The panel hands it its render queue.
---@param renderQueue integer
function GameFrameWork.RenderQueueManage:FillDrawCall(renderQueue) end

---Replaces the collected materials.
---@param materials Host.Material[]
function GameFrameWork.RenderQueueManage:SetRenderMaterials(materials) end

---Collects the materials again, and sets the sorting order of their renderers to 0.
function GameFrameWork.RenderQueueManage:refreshRenderQueue() end

---Image helpers for the scripts. Main thread only.
---@class GameFrameWork.RenderTexureUtils
---@field CurShader Host.Shader? # (static) Found by `ShaderName` on first use, unless one has been set.
---@field DownSampleNum integer # (static) How often the image's sides are halved, from 0 to 30.
---@field BlurSpreadSize number # (static) In pixels of the source.
---@field BlurIterations integer # (static)
---@field material Host.Material? # (static) (read-only) Made from `CurShader` on first use.
GameFrameWork.RenderTexureUtils = {}

---A temporary texture with the shrunk and blurred image; the caller releases it.
---@param sourceTexture Host.RenderTexture
---@return Host.RenderTexture?
function GameFrameWork.RenderTexureUtils.BlurRenderTexure(sourceTexture) end

---Lays `target` over `source` by its alpha; only an opaque colour changes the alpha of `source`, and an alpha above
---1 changes nothing. Throws `Error` when `target` is the shorter.
---@param source Host.Color[]
---@param target Host.Color[]
---@return Host.Color[]
function GameFrameWork.RenderTexureUtils.DoColor(source, target) end

---Where a download queue stands after a file has been installed.
---@class GameFrameWork.ResCompleteVO : Host.Object
---@overload fun(arg1: boolean, all: integer): GameFrameWork.ResCompleteVO
---@field allRes integer
---@field isEnd boolean
GameFrameWork.ResCompleteVO = {}

---The scripts' way to the hot update: a quick check, a full check, and the run that installs what the full check
---found. `resIP` is the server's base address; without one, or without bundles, there is never anything to update.
---See docs/update-protocol.md. Main thread only.
---@class GameFrameWork.ResManager : Host.Object
---@field instance GameFrameWork.ResManager # (static) (read-only)
---@field resIPAddress string # The server's base address, ending in "/". On-demand downloads use it too.
GameFrameWork.ResManager = {}

---Gives up a running update, and forgets its callbacks and what there was to download.
function GameFrameWork.ResManager:Init() end

---Asks whether the server has a newer version, and stores nothing. The size is always 0.
---@param resIP string
---@param completeAction? function
---@param errorAction? function
function GameFrameWork.ResManager:CheckServerVersion(resIP, completeAction, errorAction) end

---Works out what to download and to delete. A failure raises "GAME_UPDATE_ERROR" in place of the answer.
---@param resIP string
---@param action? function
function GameFrameWork.ResManager:HasServerResfresh(resIP, action) end

---Brings the install to the version of the last full check, giving up a run that is under way. After downloads,
---`completeBack` comes two seconds of game time late. A failure also opens an alert, which restarts the game.
---@param resIP string
---@param completeBack? function
---@param processBack? function
---@param errorBack? function
function GameFrameWork.ResManager:StartVersionResfresh(resIP, completeBack, processBack, errorBack) end

---Records by their resource path, in the order in which the paths were first added. One thread at a time may use it.
---@class GameFrameWork.ResMap : Host.Object
---@field Count integer # (read-only)
---@field Keys Host.List? # (read-only) A read-only list of the paths, which follows later changes.
---@field Values GameFrameWork.ResVO[] # (read-only)
---@field [string] GameFrameWork.ResVO? # (read-only)
local ResMap = {}

---@param path string
---@return boolean
function ResMap:ContainsKey(path) end

---One installable resource: a bundle or a loose file. Lists, queues and threads share it. Any thread may read the
---fields; the functions that look at the disk or at the version time are for the main thread.
---@class GameFrameWork.ResVO : Host.Object
---@field name string # (read-only) The resource path, which is the record's key in every list.
---@field isZip boolean # (read-only) Stored as one LZ4 block. A loose file is so only in the app package.
---@field dynamic boolean # (read-only) Fetched on demand only.
---@field guidName string # (read-only) A bundle's name on the server and in the manifest: "4f1c_9a8b.assetbundles", or "ABAsset_100000005".
---@field isCustomAsset boolean # (read-only) True for a loose file.
---@field size integer # (read-only) In bytes.
---@field md5 string # (read-only) Of the decoded content, in upper case.
---@field abHashStr string # (read-only) Differs when the content does. For a loose file, `md5`.
---@field writeVersionNow boolean
---@field isUpdateCurVersioConfig boolean
---@field realPath string # (read-only) The local path that loaders open: the installed file, or else the packaged one unless that is compressed. It is kept until `ClearRealPathCache`.
---@field isPersistentFile boolean # (read-only) Whether the file is installed. False for as long as `realPath` is the packaged file.
---@field isStreamingFile boolean # (read-only) Whether the app package holds the file.
---@field wwwPath string # (read-only) The file's name on the server.
---@field pathGuid string # (read-only) A bundle's path under a storage root: that of its compressed copy when it `isZip`.
local ResVO = {}

function ResVO:ClearRealPathCache() end

---The name of the open bundle: `guidName` before its first ".".
---@return string
function ResVO:GetBundleName() end

---Shows a marked-up text within a fixed width. It is made of pooled child labels and sprites that hang from its top
---left; a stretch that fills whole lines, one below the other, is one label. A change to its fields shows with the
---next text. What is not well formed is plain text.
---
---    [#C7] ... [#CEND]                               the "color" of the row of "ChatColor" whose "colorType" is "#C7"
---    [#LINK({"key":"k","params":"p"})] ... [#LEND]   a link to the handler that `RichLabelManager` has for "k"
---    [#12]                                           the emoji of the row of "ChatEmojiSetting" whose
---                                                    "changeUnicodeDec" is "[#12]"
---    [#BR]                                           a line break, like the character
---
---The rows come from the scripts' `BaseDataManager:getSingleBaseDataByAttr`.
---@class GameFrameWork.RichLabel : UIWidget
---@field text string
---@field fontHeight integer # (read-only)
---@field lastLineWidth integer # (read-only) 0 when the text's last line is not shown.
---@field fontSize integer # Also the least height of a line.
---@field gap integer # Between lines.
---@field maxLine integer # -1 shows all lines.
---@field curWidth integer # The width at which lines are broken.
---@field labelWidget integer # The depths of the text and of the emoji.
---@field iconWidget integer
---@field textColor Host.Color # Outside colour markup.
---@field mEffectStyle integer # 0 for none, 1 for an outline, 2 for a shadow. It and the next three reach only the labels made from then on.
---@field mEffectColor Host.Color
---@field mFloatSpacingX number # Only together with an effect.
---@field mFloatSpacingY number
---@field uiFont UIFont?
---@field uiAtlas UIAtlas?
---@field iconHeight integer # When above 0, the size of every emoji; text then hangs from the top of its line instead of standing on its bottom.
GameFrameWork.RichLabel = {}

---Lays the text out at once. Links are underlined and clickable only with an `addInfo`, which their handlers get.
---@param value string?
---@param addInfo? any
function GameFrameWork.RichLabel:SetText(value, addInfo) end

---@param arg1 string?
---@param arg2? any
function GameFrameWork.RichLabel:SetTextWithParam(arg1, arg2) end

---Sets `curWidth`; 0 or less stands for 20.
---@param value integer
function GameFrameWork.RichLabel:SetWidth(value) end

---@return integer
function GameFrameWork.RichLabel:GetHeight() end

---@return integer
function GameFrameWork.RichLabel:GetWidth() end

---Including those beyond `maxLine`.
---@return integer
function GameFrameWork.RichLabel:GetLineNum() end

---@param width integer
---@return boolean
function GameFrameWork.RichLabel:GetOverLastLineWidth(width) end

---What all rich labels share: the markup's patterns, the scripts' replacements and link handlers, the base data's
---colours and emoji, measuring, and the caches. Main thread only.
---@class GameFrameWork.RichLabelManager : Host.Object
---@overload fun(): GameFrameWork.RichLabelManager
---@field intance GameFrameWork.RichLabelManager # (static) (read-only)
---@field labelObj Host.SceneObject? # The hidden measuring label; made when it is needed.
---@field colorReg string # (static)
---@field colorEndReg string # (static)
---@field linkReg string # (static) The groups are the id with its closing parenthesis, and the text.
---@field linkStarReg string # (static)
---@field linkEndReg string # (static)
---@field emojReg string # (static)
---@field brReg string # (static)
---@field nReg string # (static)
---@field sharpReg string # (static)
---@field widgetCodeReg string # (static)
GameFrameWork.RichLabelManager = {}

---`TransString` puts what the replacement gives, for the key and the information, in place of the key.
---@param key string
---@param replacement function?
function GameFrameWork.RichLabelManager:RegisterTransKeyValues(key, replacement) end

---Applies the replacements in the order they were registered, each again while its key is left, 31 times at most.
---@param value string
---@param info? any
---@return string
function GameFrameWork.RichLabelManager:TransString(value, info) end

---A click on a link with this key calls the handler with the key, the link's "params", the clicked label's object
---and the rich label's `addInfo`.
---@param key string
---@param handler function?
function GameFrameWork.RichLabelManager:RegisterLinkKeyHandler(key, handler) end

---@param key string
---@param dataObj string?
---@param clicked Host.SceneObject?
---@param addInfo any
function GameFrameWork.RichLabelManager:SendLinkKeyHandler(key, dataObj, clicked, addInfo) end

---The id may be a whole tag. White when the base data lacks it.
---@param id string
---@return string
function GameFrameWork.RichLabelManager:GetColorById(id) end

---@param defaultColor Host.Color
---@return string
function GameFrameWork.RichLabelManager:ColorToColorString(defaultColor) end

---Turns the colour and line-break markup of a plain label into its own codes. The object needs an `ExtendLabel`.
---@param labelObject Host.SceneObject
function GameFrameWork.RichLabelManager:ForMatColor(labelObject) end

---Removes the formatting codes of plain labels.
---@param value string
---@return string
function GameFrameWork.RichLabelManager:FormatWidgetCode(value) end

---Removes the colour markup: the first 21 tags of each kind, wherever they occur.
---@param value string
---@return string
function GameFrameWork.RichLabelManager:FormatColorCode(value) end

---Empty on a miss.
---@param text string
---@param textWidth integer
---@param fontSize? integer
---@param font? UIFont
---@param iconHeight? integer
---@return GameFrameWork.RichLineMap?
function GameFrameWork.RichLabelManager:GetStringMapFromCache(text, textWidth, fontSize, font, iconHeight) end

---Does nothing once the cache holds 201 layouts.
---@param text string
---@param lineMap GameFrameWork.RichLineMap?
---@param textWidth integer
---@param fontSize? integer
---@param font? UIFont
---@param iconHeight? integer
function GameFrameWork.RichLabelManager:AddStringToCache(text, lineMap, textWidth, fontSize, font, iconHeight) end

---The width of a text on one line. Without a font, in the default typeface.
---@param value string
---@param fontSize integer
---@param font? UIFont
---@return integer
function GameFrameWork.RichLabelManager:GetTextWidth(value, fontSize, font) end

function GameFrameWork.RichLabelManager:ClearAllCache() end

---Also forgets the link handlers.
function GameFrameWork.RichLabelManager:ClearAll() end

---Labels and the cache share it, so it does not change once it is made. The pieces of all lines lie in one list, so a
---line costs a pair of indices and no allocation of its own.
---@class GameFrameWork.RichLineMap : Host.Object
---@field Count integer # (read-only)

---Copies between JSON trees, hash tables, lists and described objects, by member name. A missing argument is logged
---and nothing is done. A value that does not fit, is nested beyond `kMaxNesting` or contains itself throws `Error`;
---what was copied before stays.
---@class GameFrameWork.SamePropertyObjectUtil : Host.Object
---@overload fun(): GameFrameWork.SamePropertyObjectUtil
GameFrameWork.SamePropertyObjectUtil = {}

---Numbers and bools are written bare, none as "", and an object as its public fields that are not none.
---@param origin any
---@return GameFrameWork.JSONNode?
function GameFrameWork.SamePropertyObjectUtil.CopyObjToJson(origin) end

---@param origin Hashtable?
---@return GameFrameWork.JSONNode?
function GameFrameWork.SamePropertyObjectUtil.HashtableToJson(origin) end

---@param origin ArrayList?
---@return GameFrameWork.JSONNode?
function GameFrameWork.SamePropertyObjectUtil.ArrayToJson(origin) end

---Merges into the tables and lists that `target` already holds. A whole number becomes a 32-bit integer if it can,
---and else a 64-bit one or, with `isLongToString`, its text.
---@param origin GameFrameWork.JSONNode?
---@param target Hashtable?
---@param isLongToString? boolean
function GameFrameWork.SamePropertyObjectUtil.CopyJsonToHashtable(origin, target, isLongToString) end

---Fills a hash table, a list (index by index), or an object's public members.
---@param origin GameFrameWork.JSONNode?
---@param target any
---@param isLongToString? boolean
function GameFrameWork.SamePropertyObjectUtil.CopyJsonValue(origin, target, isLongToString) end

---Sets the public members that the keys name, converting between numbers, bools and texts.
---@param origin Hashtable?
---@param target any
function GameFrameWork.SamePropertyObjectUtil.CopyHashtableToLO(origin, target) end

---A deep copy of tables, lists and records. What the original shares within itself, the copy shares too. Throws
---`Error` for anything else, such as a function or a scene object.
---@param origin any
---@return any
function GameFrameWork.SamePropertyObjectUtil.CloneObject(origin) end

---See `StringUtil::GetStringForBytes`.
---@param str string
---@return string?
function GameFrameWork.SamePropertyObjectUtil.GetStringForBytes(str) end

---@class GameFrameWork.SceneObjectUtil : Host.Object
---@overload fun(): GameFrameWork.SceneObjectUtil
GameFrameWork.SceneObjectUtil = {}

---Every object from `root` down, inactive ones too, by its name. Of two with one name, the later in the tree stays.
---@param root Host.SceneObject
---@return Hashtable?
function GameFrameWork.SceneObjectUtil.GetNameObjHash(root) end

---On a scene's camera: provides the backdrop's picture. When a window that needs one is about to open, or is shown,
---`OutputRT` gets that window's still: the one it has, or else the camera's next image, shrunk and blurred. The still
---is kept until the window closes or a lower window's still is wanted again.
---@class GameFrameWork.ScreenshotsToRT : Host.Component
---@field TextureWidth integer # The size of a still, in pixels.
---@field TextureHeight integer
---@field BlurMaterial Host.Material? # One or two passes that read "_BlurSize". Without it the still is only shrunk.
---@field BlurSize integer # Each of the `BlurCount` iterations reaches `BlurSize` texels further than the one before.
---@field BlurCount integer
---@field OutputRT Host.RenderTexture? # What the backdrop displays.
---@field ShowCount integer # (read-only) How many stills it holds.

---A version list: the content of "Version.txt". A row that the text gives as null is empty here.
---@class GameFrameWork.Serialization

---The client's estimate of the game server's clock, and a tick that runs once a second. Main thread only.
---@class GameFrameWork.ServerTimeManager : Host.Object
---@field instance GameFrameWork.ServerTimeManager # (static) (read-only)
---@field curTime number # (read-only) In milliseconds; 0 before the first update. All reads within one frame give the same value.
---@field updateTime integer # Once the last update is more milliseconds old than this, "GAME_SERVER_TIME_UPDATE" asks the scripts for another.
GameFrameWork.ServerTimeManager = {}

---Takes the server's time in milliseconds. One of 0 or less only settles the pending request for it.
---@param time number
function GameFrameWork.ServerTimeManager:UpdateTime(time) end

---Starts the tick, or starts it over.
function GameFrameWork.ServerTimeManager:InitTime() end

---Calls `action(parm)` in every tick from the next one on. It replaces what the key held.
---@param key string
---@param action function?
---@param parm? any
function GameFrameWork.ServerTimeManager:AddTimeCountEvent(key, action, parm) end

---@param key string
function GameFrameWork.ServerTimeManager:RemoveTimeCountEvent(key) end

---For full-screen windows: the backdrop is shown while at least one of these is enabled. Scripts hear of it through
---the event "FULL_SCREEN_WIN_CHANGE": true at the window manager's next step, false at once.
---@class GameFrameWork.ShowScreenshotBG : Host.Component
GameFrameWork.ShowScreenshotBG = {}

---Sets the depth of the backdrop's panel, if it has one.
---@param depth integer
function GameFrameWork.ShowScreenshotBG:SetTextureDepth(depth) end

---Gives a skeletal animation a depth among the widgets of a panel. It is not clipped.
---@class GameFrameWork.SkeletonRenderQueueMgr : GameFrameWork.RenderQueueManage

---Cycles the sprite renderer of its object through a row of sprites, while a camera sees it.
---@class GameFrameWork.SpriteAnimator : Host.Component

---The addresses of built-in storage: the read-only files inside the app package. They have the form of the platform
---that `PredefineUtil::RELEASE_TYPE` names; `DiskPathOf` turns one into a path that can be opened.
---@class GameFrameWork.StreamingFileUtil
---@field STREAMING_WWW_ASSETS_PATH string # (static) The root for the web loader: "jar:file://" + package + "!/assets" on Android. Empty before `InitStreamPath`.
---@field STREAMING_FILE_ASSETS_PATH string # (static) The root for direct file access.
GameFrameWork.StreamingFileUtil = {}

function GameFrameWork.StreamingFileUtil.InitStreamPath() end

---@param filename string
---@return string
function GameFrameWork.StreamingFileUtil.GetWWWStreamFilePath(filename) end

---@param filename string
---@return string
function GameFrameWork.StreamingFileUtil.GetStreamFileReadPath(filename) end

---Whether the app package lists the file.
---@param filename string
---@return boolean
function GameFrameWork.StreamingFileUtil.IsExistFile(filename) end

---Unix times as dates, durations as texts, and this frame's copy of the clock.
---@class GameFrameWork.TimeUtil
---@field unscaledTime number # (static) In seconds. The boot component sets both at the start of every frame; any thread may read them.
---@field timeScale number # (static)
---@field ORIGIN_TIME Host.DateTime # (static) (read-only)
GameFrameWork.TimeUtil = {}

---Whole seconds since `ORIGIN_TIME`, with no regard to time zones.
---@param curDate Host.DateTime
---@return integer
function GameFrameWork.TimeUtil.CurTimeSeconds(curDate) end

---@param seconds integer
---@return Host.DateTime
---@overload fun(year: integer, month: integer, day: integer): integer
function GameFrameWork.TimeUtil.CreatUtcServerTime(seconds) end

---In the device's time zone.
---@param seconds integer
---@return Host.DateTime
function GameFrameWork.TimeUtil.CreatServerTime(seconds) end

---"25:01:01"
---@param seconds integer
---@param splitor string
---@return string
function GameFrameWork.TimeUtil.TimeToHHMMSS(seconds, splitor) end

---"1501:01"
---@param seconds integer
---@param splitor string
---@return string
function GameFrameWork.TimeUtil.TimeToMMSS(seconds, splitor) end

---"1d 01:01:01", and without the days when there are none.
---@param seconds integer
---@param splitor string
---@return string
function GameFrameWork.TimeUtil.TimeToDDHHMMSS(seconds, splitor) end

---"1d 1h 1m 1s ", from the largest unit that is reached, and without "0s ".
---@param seconds integer
---@return string
function GameFrameWork.TimeUtil.TimeToDHMS(seconds) end

---"1970-01-01 00:00:00"
---@param seconds integer
---@param isUtcTime boolean
---@return string
function GameFrameWork.TimeUtil.TimeToYMDHMS(seconds, isUtcTime) end

---Offers the settings of a tween to the scripts as calls that can be chained: each applies one setting and gives the
---tween back. A killed tween is left as it is.
---@class GameFrameWork.TweenSettingManager : Host.Object
---@overload fun(): GameFrameWork.TweenSettingManager
---@field instance GameFrameWork.TweenSettingManager # (static) (read-only)
GameFrameWork.TweenSettingManager = {}

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnComplete(tween, callback) end

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnKill(tween, callback) end

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnPause(tween, callback) end

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnPlay(tween, callback) end

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnRewind(tween, callback) end

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnStart(tween, callback) end

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnStepComplete(tween, callback) end

---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnUpdate(tween, callback) end

---The callback is not told which point was reached.
---@param tween Host.Tween
---@param callback function?
---@return Host.Tween
function GameFrameWork.TweenSettingManager:OnWaypointChange(tween, callback) end

---`other` may be another tween.
---@param tween Host.Tween
---@param other Host.TweenParameters
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetAs(tween, other) end

---@param tween Host.Tween
---@param seconds number
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetDelay(tween, seconds) end

---@param tween Host.Tween
---@param id any
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetId(tween, id) end

---@param tween Host.Tween
---@param loops integer
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetLoops(tween, loops) end

---@param tween Host.Tween
---@param loops integer
---@param type Host.LoopType
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetLoop(tween, loops, type) end

---@param tween Host.Tween
---@param target any
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetTarget(tween, target) end

---@param tween Host.Tween
---@param autoKill? boolean
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetAutoKill(tween, autoKill) end

---@param tween Host.Tween
---@param on? boolean
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetRecyclable(tween, on) end

---@param tween Host.Tween
---@param on? boolean
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetRelative(tween, on) end

---@param tween Host.Tween
---@param on? boolean
---@return Host.Tween
function GameFrameWork.TweenSettingManager:SetSpeedBased(tween, on) end

---`overshoot` is also the amplitude of the elastic eases.
---@param tween Host.Tween
---@param ease Host.Ease
---@param overshoot? number
---@param period? number
---@return Host.Tween
---@overload fun(self: GameFrameWork.TweenSettingManager, tween: Host.Tween, ease: function?): Host.Tween
---@overload fun(self: GameFrameWork.TweenSettingManager, tween: Host.Tween, curve: Host.AnimationCurve): Host.Tween
function GameFrameWork.TweenSettingManager:SetEase(tween, ease, overshoot, period) end

---@param tween Host.Tween
---@param isIndependent boolean
---@return Host.Tween
---@overload fun(self: GameFrameWork.TweenSettingManager, tween: Host.Tween, type: Host.UpdateType): Host.Tween
---@overload fun(self: GameFrameWork.TweenSettingManager, tween: Host.Tween, type: Host.UpdateType, isIndependent: boolean): Host.Tween
function GameFrameWork.TweenSettingManager:SetUpdate(tween, isIndependent) end

---Moves the target through points of its parent's space. It gives the new tween's id, which is none.
---@param target Host.Transform
---@param path Host.Vector3[]
---@param duration number
---@param pathType? Host.PathType
---@param pathMode? Host.PathMode
---@param resolution? integer
---@return any
function GameFrameWork.TweenSettingManager:DOLocalPath(target, path, duration, pathType, pathMode, resolution) end

---The named page controllers of a window. Selecting a page has the `UIControllerItem`s bound to that controller show
---their widgets in the state they keep for it. Of several controllers of one name the first counts, and an unknown
---name is ignored.
---@class GameFrameWork.UIController : Host.Component
---@field controllerList Host.List?
GameFrameWork.UIController = {}

---@param keyName string
---@param index integer
function GameFrameWork.UIController:SetControllerIndex(keyName, index) end

---Applies the selected page again.
---@param keyName string
function GameFrameWork.UIController:RefreshController(keyName) end

---The handles are made at the first call, and here the last of one name counts. Empty for an unknown name.
---@param keyName string
---@return GameFrameWork.UIControllerOper?
function GameFrameWork.UIController:GetController(keyName) end

---Binds the items below it that name this component, and applies every selected page.
function GameFrameWork.UIController:PrepareAll() end

---Base of the components that put their object into one state for each page of a controller. This class does nothing;
---the `UIControllerItem_` classes do.
---@class GameFrameWork.UIControllerItem : Host.Component

---Its `ExtendButton` is enabled on the chosen pages only.
---@class GameFrameWork.UIControllerItem_ButtonEnabled : GameFrameWork.UIControllerItem

---The local position.
---@class GameFrameWork.UIControllerItem_Position : GameFrameWork.UIControllerItem

---The widget's size, cut to whole units.
---@class GameFrameWork.UIControllerItem_Size : GameFrameWork.UIControllerItem

---The name of the sprite's picture.
---@class GameFrameWork.UIControllerItem_SpriteName : GameFrameWork.UIControllerItem

---It is active on the chosen pages only.
---@class GameFrameWork.UIControllerItem_Visiblity : GameFrameWork.UIControllerItem

---The widget's colour.
---@class GameFrameWork.UIControllerItem_WidgetColor : GameFrameWork.UIControllerItem

---The key of the `XUILocalize`.
---@class GameFrameWork.UIControllerItem_XUILocalizeKeyName : GameFrameWork.UIControllerItem

---The scripts' handle of one controller. Selecting through it moves the items but not the controller's own page.
---@class GameFrameWork.UIControllerOper : Host.Object
---@field name string
---@field selectedIndex integer
GameFrameWork.UIControllerOper = {}

function GameFrameWork.UIControllerOper:Dispose() end

---One controller of a `UIController`.
---@class GameFrameWork.UIControllerPiece
---@field name string
---@field desc string[] # The names of the pages.
---@field selectedIndex integer
---@field itemList Host.List?

---Names one use of a component template in a window.
---@class GameFrameWork.UISrcTemplateData : Host.Object

---Places the children in a row or a column, at the sizes that it is told.
---@class GameFrameWork.UITableSimple : UILayout
---@field arrangement GameFrameWork.UITableSimple.Arrangement
---@field sizeList number[]? # In layout order. Children beyond its end stay where they are.
---@field Tag number # The gap after each child.
---@field totalSize number # The sum of the sizes that were last used, without the gaps.
GameFrameWork.UITableSimple = {}

---It counts from the next layout on.
---@param sizes number[]?
function GameFrameWork.UITableSimple:SetSizeList(sizes) end

---@enum GameFrameWork.UITableSimple.Arrangement
GameFrameWork.UITableSimple.Arrangement = {
  Horizontal = 0,
  Vertical = 1,
  CellSnap = 2,
}

---On a reusable component template.
---@class GameFrameWork.UITemplate : Host.Component

---@class GameFrameWork.UITemplateControler : Host.Component

---What one object of a window takes from its component template, and what the window may override.
---@class GameFrameWork.UITemplateItemMeta : Host.Object

---Which component templates a window is built from. It is data for authoring tools; the running game does not read it.
---@class GameFrameWork.UITemplateWindowMeta : Host.Asset

---A scroll list of any length along one axis. Only the data in view, and `moreItem` more on each side, have an item;
---items that leave that window are reused. Data are told apart by identity, and each may stand in the list once.
---
---Its object has a box collider, the parent a `UIAnchor`, and the grandparent the scroll view and its clipping panel.
---The anchor keeps the list's start at that panel's edge, so it has the panel as its `container` and the side where
---the list starts. The template's root has a `CustomGridItem`, and its origin is placed at the start of its datum's
---place, so that its content hangs below it, or to the right. The scripts fill the items through handlers:
---
---    SetData(items, data, posTables)     required: the whole window, in order, after each layout of it
---    CalSize(datum, item)                required unless the size is fixed: {width, height}, asked once a datum
---    RemoveItem(items, items)            those that have just left the window
---    Refresh(items, data, posTables)     for `RefreshAllItem`
---    InitComplete([InitCompleteParam])   after the first layout
---    TopHandler(grid, distance)          scrolled beyond the start
---    BottomHandler(grid, distance)       scrolled until the end has left the view
---    DragStarted(grid), StoppedMoving(grid)
---
---A layout that is asked for in the middle of another follows in the next frame; by "SetData", the other is over.
---@class GameFrameWork.VirtualGrid : Host.Component
---@field moreItem integer
local VirtualGrid = {}

---The first registration of a name stays.
---@param key string
---@param arg2 any
function VirtualGrid:RegisterMethod(key, arg2) end

---Starts the grid, as soon as it is created and has a scroll view. The template is destroyed with the grid, unless
---it is a loaded asset. A grid takes only one.
---@param itemTemplate Host.SceneObject?
function VirtualGrid:initGameObjGrid(itemTemplate) end

---@param parent Host.Transform?
---@param position Host.Vector3
function VirtualGrid:SetDestroyInfo(parent, position) end

---Adds a datum, or those of an `ArrayList`, at the end or at the start, and lays the list out. None adds nothing.
---@param data any
---@param arg2? boolean
function VirtualGrid:SetData(data, arg2) end

---The items stay until the next layout.
function VirtualGrid:ClearData() end

---Anchors the list anew, takes the view's size, and lays the list out as seen from its start.
function VirtualGrid:ResetSize() end

---Lays the window out again, where the last scroll step left it.
function VirtualGrid:UpdateItem() end

---Hands the items to "RemoveItem".
---@param items GameFrameWork.CustomGridItem[]
function VirtualGrid:RemoveItem(items) end

---Hands a batch to "SetData".
---@param items GameFrameWork.CustomGridItem[]
---@param data any[]
---@param tables any[]
function VirtualGrid:SetAllItemData(items, data, tables) end

function VirtualGrid:RefreshAllItem() end

---Switches the items that wait for reuse off.
function VirtualGrid:RemoveFromStage() end

---The length of the scroll view's content and the height of the view; zeros without a scroll view.
---@return Host.Vector2
function VirtualGrid:GetScrollViewInfo() end

---@return GameFrameWork.CustomGridPosVO[]
function VirtualGrid:GetPosListByLua() end

---The placeholder on a sprite that waits for its atlas. Its child "sign", a widget, appears when the wait grows long.
---One that `WebUIAtlasManager` has not made itself, such as the copy in a copied window, is destroyed in the late
---step.
---@class GameFrameWork.WebLoadingUI : Host.Component
---@field startTime number # When the wait began, in milliseconds of the server clock.
---@field Open boolean # Whether the sign may be shown at all.
---@field lessTime number # Milliseconds of waiting before it is.
---@field uiWidth integer # (read-only) Of the sign, at creation.
---@field state integer
GameFrameWork.WebLoadingUI = {}

---Starts the wait afresh, with the sign hidden.
function GameFrameWork.WebLoadingUI:DoShow() end

---Shows the sign if it is due, and otherwise hides it.
function GameFrameWork.WebLoadingUI:CheckShow() end

function GameFrameWork.WebLoadingUI:Hide() end

---Loads the materials of atlases that are shipped without them, and puts placeholders on the sprites that wait
---meanwhile. Main thread only.
---@class GameFrameWork.WebUIAtlasManager : Host.Object
---@field instance GameFrameWork.WebUIAtlasManager # (static) (read-only)
GameFrameWork.WebUIAtlasManager = {}

---Whether a load is pending. One that has failed, or been dropped, is not.
---@return boolean
function GameFrameWork.WebUIAtlasManager:checkLoad() end

---The template of the placeholders: an object with a `WebLoadingUI`. Without one, waiting sprites get none.
---@param obj Host.SceneObject?
function GameFrameWork.WebUIAtlasManager:SetObject(obj) end

---Gives `callBack` the asset and `param`: at once when it is loaded, otherwise after a download in the back queue if
---need be. The asset's bundle becomes a dependency of the one at the atlas's `assetsPath`. There is no call for an
---asset that fails to load, or to an atlas that is gone.
---@param path string
---@param callBack function?
---@param targetObject UIAtlas?
---@param param any
function GameFrameWork.WebUIAtlasManager:GetRes(path, callBack, targetObject, param) end

---Links the bundles that could not be linked when their material arrived; what still cannot is logged and dropped.
function GameFrameWork.WebUIAtlasManager:CheckUnLoad() end

---For a sprite that has a placeholder already, its wait starts afresh.
---@param target UISprite
function GameFrameWork.WebUIAtlasManager:AddSprite(target) end

---@param target UISprite?
function GameFrameWork.WebUIAtlasManager:RemoveSprite(target) end

---Lets the sprite's placeholder go if its atlas is ready, and otherwise updates the sign.
---@param target UISprite
function GameFrameWork.WebUIAtlasManager:CheckSprite(target) end

---From the pool, or else a copy of the template; empty without either.
---@return GameFrameWork.WebLoadingUI?
function GameFrameWork.WebUIAtlasManager:GetUI() end

---Pools the placeholder. With `dispose`, or when the pool is full, it is destroyed instead.
---@param ui GameFrameWork.WebLoadingUI
---@param dispose? boolean
function GameFrameWork.WebUIAtlasManager:Recovery(ui, dispose) end

---@param ui GameFrameWork.WebLoadingUI
function GameFrameWork.WebUIAtlasManager:AddCloneTest(ui) end

---Has the next late step look at it. False when that was so already.
---@param ui GameFrameWork.WebLoadingUI
---@return boolean
function GameFrameWork.WebUIAtlasManager:AddToCheck(ui) end

---@param ui GameFrameWork.WebLoadingUI?
function GameFrameWork.WebUIAtlasManager:RemoveLoopCheck(ui) end

---The late step of every frame: clears placeholders away, and has the atlases whose material arrived redrawn.
function GameFrameWork.WebUIAtlasManager:LoopCheck() end

---Forgets the template and the loads under way, and destroys every placeholder.
function GameFrameWork.WebUIAtlasManager:DestroyAll() end

---A component that templates may carry. It has no behaviour: `WinsManager::CheckDispose` disposes the windows.
---@class GameFrameWork.WinDisposeManager : Host.Component

---Base of every window: the component on the root of a window's template. `WinsManager` calls its virtual operations;
---an override calls the base's first.
---@class GameFrameWork.Windows : Host.Component
---@field hash Hashtable? # The window's objects by name. Of two with one name, the later in the tree.
---@field panelList Host.List?
---@field layerType Host.SceneObject? # The root of its layer.
---@field winName string # Its key: the resource path of its template.
---@field winId integer # Its serial number.
---@field activeTime number # When it was last opened or shown, in unscaled seconds; 0 while closed.
---@field removeTime number # When it was last closed, in milliseconds of the server clock.
---@field winDepth integer
---@field keepTime number # How many milliseconds it is kept for reuse once closed; -1 for ever.
---@field openForzen number # How many seconds the manager's queue waits after it opens on the UI or TOP_UI layer.
---@field delayClose number # Seconds from the beginning of its close to the close itself.
---@field WinUpdateId integer
---@field needReshDepth boolean # (read-only) Whether the panel list has changed since the last `SortWin`.
---@field isShow boolean # (read-only)
---@field isAlive boolean # (read-only) True from its open to its close.
GameFrameWork.Windows = {}

---Call it after adding or removing panels.
function GameFrameWork.Windows:RefreshPanelList() end

---Any object of the window by its name, as it was at creation; empty when there is none.
---@param name string
---@return Host.SceneObject?
function GameFrameWork.Windows:getChild(name) end

---Once, when it has been registered.
function GameFrameWork.Windows:InitWins() end

function GameFrameWork.Windows:SetAliveTrue() end

---At every open, also of a window that is open.
---@param obj any
---@param openParam any
function GameFrameWork.Windows:OpenWins(obj, openParam) end

function GameFrameWork.Windows:OpenWinsEffectComplete() end

---@param updateType string
---@param data any
function GameFrameWork.Windows:GUpdateWins(updateType, data) end

---@param winUpdateId integer
---@param cmd integer
---@param data any
function GameFrameWork.Windows:UpdateWins(winUpdateId, cmd, data) end

function GameFrameWork.Windows:RealShowWin() end

function GameFrameWork.Windows:RealHideWin() end

---@param param any
function GameFrameWork.Windows:ShowWin(param) end

---@param param any
function GameFrameWork.Windows:HideWin(param) end

---After an open from the closed state, and when a closed window is shown.
function GameFrameWork.Windows:AddEvent() end

function GameFrameWork.Windows:Recall() end

---At the close of an open window, before `Remove`.
function GameFrameWork.Windows:RemoveEvent() end

---The close begins, in a window with a `delayClose`. `DelayRemoveComplete` follows after that time, unless the
---window is opened again first.
---@param closeParam any
function GameFrameWork.Windows:DelayRemove(closeParam) end

---@param closeParam any
function GameFrameWork.Windows:DelayRemoveComplete(closeParam) end

---@param closeParam any
function GameFrameWork.Windows:Remove(closeParam) end

---Just before its object is destroyed.
function GameFrameWork.Windows:Dispose() end

---Gives the root's panel that depth, and the others, in their present order, steps of 10 above it.
---@param depth integer
function GameFrameWork.Windows:SortWin(depth) end

---Opens, shows, hides, closes and disposes every window, and tells each step on the event bus. A window's key is the
---resource path of its template; a layer is a root of `LayerManager`. Queued operations are carried out one a frame,
---in order, and a closed window is kept for reuse until its keep time is over. Main thread only.
---@class GameFrameWork.WinsManager : Host.Object
---@field instance GameFrameWork.WinsManager # (static) (read-only)
---@field closeCamera boolean # The backdrop sets it when a full-screen window covers the scene.
GameFrameWork.WinsManager = {}

---The pump: carries out one queued operation. The boot component calls it every frame.
function GameFrameWork.WinsManager:Update() end

---Turns a set `closeCamera` into the event "FULL_SCREEN_WIN_CHANGE".
function GameFrameWork.WinsManager:CheckCamera() end

---`back` gets the window once it is open. Throws `Error` for the empty key.
---@param key string
---@param layer Host.SceneObject?
---@param data? any
---@param back? function
---@param openParam? any
function GameFrameWork.WinsManager:OpenWin(key, layer, data, back, openParam) end

---Loads the template when there is no such window yet. Dropped while that key is loading.
---@param key string
---@param layer Host.SceneObject?
---@param data? any
---@param back? function
---@param openParam? any
---@overload fun(self: GameFrameWork.WinsManager, gameObj: Host.SceneObject?, key: string, layer: Host.SceneObject?, data?: any, openParam?: any)
function GameFrameWork.WinsManager:RealyOpenWin(key, layer, data, back, openParam) end

---With `rightNowKill` the window is not kept: the next `CheckDispose` takes it.
---@param key string
---@param rightNowKill? boolean
---@param closeParam? any
function GameFrameWork.WinsManager:CloseWin(key, rightNowKill, closeParam) end

---@param key string
---@param rightNowKill? boolean
---@param closeParam? any
function GameFrameWork.WinsManager:RealyCloseWin(key, rightNowKill, closeParam) end

---@param key string
---@param param? any
function GameFrameWork.WinsManager:ShowWin(key, param) end

---@param key string
---@param param? any
function GameFrameWork.WinsManager:HideWin(key, param) end

---Closes every window of the layer but those named, and gives them.
---@param layer Host.SceneObject?
---@param extraArray? any
---@return ArrayList?
function GameFrameWork.WinsManager:CloseWinType(layer, extraArray) end

---Without those named; with `onlyOpening`, only those on screen.
---@param layer Host.SceneObject?
---@param extraArray? any
---@param onlyOpening? boolean
---@return ArrayList?
function GameFrameWork.WinsManager:GetWindowsByLayer(layer, extraArray, onlyOpening) end

---Whether the layer has a window on screen or on its way, other than those named.
---@param layer Host.SceneObject?
---@param exceptList? any
---@return boolean
function GameFrameWork.WinsManager:HasWinOpenInLayer(layer, exceptList) end

---Disposes the closed windows that are due. Unless forced, it waits for a later call while atlases are loading.
---@param force? boolean
function GameFrameWork.WinsManager:CheckDispose(force) end

---@param key string
---@return boolean
function GameFrameWork.WinsManager:WinIsTopInLayer(key) end

---Open or closed; empty when there is none.
---@param key string
---@return GameFrameWork.Windows?
function GameFrameWork.WinsManager:GetWin(key) end

---@param key string
---@return boolean
function GameFrameWork.WinsManager:HasInstance(key) end

---Whether the window is on screen, loading, or named by any queued operation.
---@param key string
---@return boolean
function GameFrameWork.WinsManager:isWindowShowing(key) end

---Disposes it, open or not. A second call does nothing.
---@param window GameFrameWork.Windows
function GameFrameWork.WinsManager:KillWin(window) end

---Drops the queue and the loads under way, and closes and disposes every window.
function GameFrameWork.WinsManager:KillAllWin() end

---@param updateType string
---@param obj any
function GameFrameWork.WinsManager:updateAllWin(updateType, obj) end

---@param winUpdateId integer
---@param cmd integer
---@param obj any
function GameFrameWork.WinsManager:UpdateOneWins(winUpdateId, cmd, obj) end

---Whether any of these windows is open.
---@param keys any
---@return boolean
function GameFrameWork.WinsManager:CheckHasViewShow(keys) end

---One table of texts, read on its first lookup. Main thread only.
---
---A table file has the header "KEY,language" and then a line "key,text" for each entry. Only the first comma of a line
---counts, and a backslash followed by "n" is a line break. A file whose first line has no comma is read as
---"key = text" lines instead, with "//" comments.
---@class GameFrameWork.XLocalization : Host.Object
local XLocalization = {}

---The text of the key followed by " Mobile", else of the key, else the key itself. Nothing when the table could
---not be read.
---@param key string
---@return string?
function XLocalization:Get(key) end

---The way to the texts in the player's language: one table for each module file. Main thread only.
---
---A replace stack holds one script table for each parameter of a text: `{value}`, or `{tableName, id, field}` for a
---field of the base data. A table of another length is logged and skipped; anything else throws `Error`.
---@class GameFrameWork.XLocalizationManager : Host.Object
---@overload fun(): GameFrameWork.XLocalizationManager
---@field instance GameFrameWork.XLocalizationManager # (static) (read-only)
---@field mLocalDice Hashtable? # `XLocalization` by resource path.
---@field replaceList string[] # The markers "[&0&]" to "[&10&]".
GameFrameWork.XLocalizationManager = {}

---The key itself when the table lacks it; nothing when there is no such table. Folders in `fileName` are ignored.
---@param fileName string
---@param key string
---@param replaceStack? any[]
---@return string?
function GameFrameWork.XLocalizationManager:GetValue(fileName, key, replaceStack) end

---A text of the built-in start-up table, in the device's language or else in English. It needs no scripts and no
---bundles. Empty when that table is missing.
---@param key string
---@return string
function GameFrameWork.XLocalizationManager:GetResourcesLanguage(key) end

---The name may leave out ".txt".
---@param name string
---@return GameFrameWork.XLocalization?
function GameFrameWork.XLocalizationManager:GetModuleLocal(name) end

---@param text string?
---@param replaceStack any[]
---@return string?
function GameFrameWork.XLocalizationManager:ReplaceTextLabel(text, replaceStack) end

---Appends the text of each parameter; a missing row or field gives the empty text.
---@param parmStack Host.List?
---@param textStack Host.List
function GameFrameWork.XLocalizationManager:ParseText(parmStack, textStack) end

---The same, and appends a `LocationParmVO` for each.
---@param replaceStack any[]
---@param textStack Host.List
---@param parmStack Host.List
function GameFrameWork.XLocalizationManager:ReplaceTextByArr(replaceStack, textStack, parmStack) end

---The current language id: "zh-CN" at first.
---@return string
function GameFrameWork.XLocalizationManager:GetCurrentLg() end

---Sends "BEFORE_ON_LOCALIZE", then the message "OnLocalize" to the active UI, then "CHANGE_LANGUAGE".
---@param lgId string
function GameFrameWork.XLocalizationManager:ChangeLg(lgId) end

---Has one table read again. The name includes ".txt".
---@param name string
function GameFrameWork.XLocalizationManager:ClearText(name) end

function GameFrameWork.XLocalizationManager:ClearAllText() end

---For tools: caches a table for each file of the current language's folder under the working directory. Throws
---`Error` when there is no such folder.
function GameFrameWork.XLocalizationManager:LoadAllLgText() end

---Keeps the label or sprite of its object showing one key's text, in the current language. `XLocalizationManager`
---tells what a replace stack is.
---@class GameFrameWork.XUILocalize : Host.Component
---@field value string # (write-only)
---@field fileName string # The module's table.
---@field key string
---@field languageName string # The language id in which it last showed its text.
---@field DEBUGSHOWPATH string
GameFrameWork.XUILocalize = {}

---@param file string
---@param changeKey string
---@overload fun(self: GameFrameWork.XUILocalize, changeKey: string)
function GameFrameWork.XUILocalize:Text(file, changeKey) end

---@param changeKey string
---@param replaceStack? any[]
function GameFrameWork.XUILocalize:ChangeKeyAndReplace(changeKey, replaceStack) end

---Shows this literal text, whatever the key and the language, until `ReplaceTextLabel` is called.
---@param str string
function GameFrameWork.XUILocalize:ReplaceTextString(str) end

---Fills the text's markers, now and after each change of language. An empty stack stands for the last one.
---@param replaceStack? any[]
function GameFrameWork.XUILocalize:ReplaceTextLabel(replaceStack) end

---What concerns the whole game: the soft restart inside this process, the hard one through the device, the repair of
---the installed resources, and quitting. Main thread only.
---@class GameManager : Host.Object
---@overload fun(): GameManager
---@field instance GameManager # (static) (read-only)
---@field gameStart Host.SceneObject?
---@field uiRoot Host.SceneObject?
GameManager = {}

---Cancels every timer, and has the scripts show a prompt whose confirmation restarts.
---@param errorTips string
function GameManager:ShowErrorAndRefresh(errorTips) end

---Finds the overlay that covers a soft restart, the first time, and keeps it across scene loads.
function GameManager:InitRestartObject() end

function GameManager:HideRestartObject() end

function GameManager:QuitGame() end

---Leaves the marker that makes the next start wipe the installed resources.
function GameManager:BtnFixGame() end

---Wipes them now.
---@param restart? boolean
function GameManager:FixGame(restart) end

---Waits until no bundle is loading, for ten seconds at most, tears the framework down and loads the start scene.
---Does nothing while a restart is waiting.
function GameManager:RestartGame() end

---Asks the device to start the application anew.
function GameManager:DllUpdateRestartGame() end

---Deletes the installed bundles.
function GameManager:ClearAllCache() end

---The boot component, on an object of the start scene. It brings the framework up, takes the start from the loading
---window to the scripts' "Start" (GameStartChain.cpp), and drives every frame (GameStart.cpp). A soft restart destroys
---it, and the new one does all of that again.
---@class GameStart : Host.Component

---The loading window, shown from the first frame until the scripts close it. Its creation starts the boot chain, and
---it shows what the chain, the resources and the scripts report on the event bus. Once its bar is full it calls the
---scripts' `LoginData.SetLoginState(1)` every frame.
---@class GameStartProgress : GameFrameWork.Windows

---The world map's diamond grid, and segments on it. A cell (x, y) has x + y even: cells of a row are two columns
---apart, and each row is shifted by one column. The diamond of a cell is 2 × `cellWidth` wide and 2 × `cellHeight`
---high, and its centre lies at (x × `cellWidth`, -y × `cellHeight`): rows run downwards. Stateless.
---@class GeomUtil
GeomUtil = {}

---The cell whose diamond holds the point, as whole numbers. A point on the edge between two cells goes to the one
---whose triangle is tested first. A zero cell size gives a cell at the limits of an integer.
---@param xPos number
---@param yPos number
---@param cellWidth number
---@param cellHeight number
---@return Host.Vector2
function GeomUtil.WorldPosToCellPos(xPos, yPos, cellWidth, cellHeight) end

---(cellX × cellWidth, cellY × cellHeight): the row is not negated, which is left to the caller.
---@param cellX integer
---@param cellY integer
---@param cellWidth number
---@param cellHeight number
---@return Host.Vector2
function GeomUtil.CellPosToWorldPos(cellX, cellY, cellWidth, cellHeight) end

---The server's and the cell cache's key: (x << 16) | y, y unmasked. Keys with 0 <= y < 65536 come back whole.
---@param xPos integer
---@param yPos integer
---@return integer
function GeomUtil.ConvertPointToKey(xPos, yPos) end

---x is the upper half, with its sign; y the lower half, unsigned.
---@param key integer
---@return Host.Vector2
---@overload fun(keyStr: string): Host.Vector2
function GeomUtil.ConvertKeyToPoint(key) end

---World units for `pixelLen` pixels, under an orthographic camera whose half-height is `cameraSize` on a screen
---`cameraPixelHeight` pixels high.
---@param pixelLen number
---@param cameraSize number
---@param cameraPixelHeight number
---@return number
function GeomUtil.ConvertPixelLenToMeter(pixelLen, cameraSize, cameraPixelHeight) end

---Whether P lies in the triangle ABC, edges included. A flat triangle holds nothing.
---@param arg1 Host.Vector3
---@param arg2 Host.Vector3
---@param arg3 Host.Vector3
---@param arg4 Host.Vector3
---@return boolean
function GeomUtil.CheckPointInTriangle(arg1, arg2, arg3, arg4) end

---@param pos Host.Vector3
---@param angle number
---@return Host.Vector3
---@overload fun(pos: Host.Vector3, angle: number, createNew: boolean): Host.Vector3
function GeomUtil.rotationPosition(pos, angle) end

---Whether segment p1-p2 meets segment p3-p4. An end on the other segment meets it; collinear segments never do.
---@param p1 Host.Vector2
---@param p2 Host.Vector2
---@param p3 Host.Vector2
---@param p4 Host.Vector2
---@return boolean
function GeomUtil.IsIntersect(p1, p2, p3, p4) end

---Where the line through p1 and p2 crosses segment p3-p4; p4 when the line passes through p4.
---@param p1 Host.Vector2
---@param p2 Host.Vector2
---@param p3 Host.Vector2
---@param p4 Host.Vector2
---@return Host.Vector2
function GeomUtil.GetIntersectPoint(p1, p2, p3, p4) end

---The part of segment startPt-endPt inside the rectangle, start first; none when it misses. The bounds are
---inclusive, and y grows upwards. An end outside becomes the crossing farthest from the other end; with both
---outside, the part runs from the crossing nearest to the start to the one farthest from it.
---@param tl Host.Vector2
---@param tr Host.Vector2
---@param br Host.Vector2
---@param bl Host.Vector2
---@param startPt Host.Vector2
---@param endPt Host.Vector2
---@return Host.Vector2[]?
function GeomUtil.GetCrossRectangleLinePoint(tl, tr, br, bl, startPt, endPt) end

---The one fog of a scene. It tints its camera's background with the fog colour, and writes its settings into every
---registered fogged object that asks to be overridden.
---@class GlobalObjectFogController : FogSettings
---@field instance GlobalObjectFogController? # (static) The first enabled one; it stays after it is disabled, until it is destroyed.
---@field controllers ObjectFogController[] # The fogged objects it knows of, in the order they came; forgotten when it is disabled.
---@field cam Host.Camera? # The main camera, else any camera, found when enabled.
GlobalObjectFogController = {}

---Whether there is an instance and it is enabled.
---@return boolean
function GlobalObjectFogController.Exists() end

---Lists a fogged object once; nothing without an instance.
---@param controller ObjectFogController?
function GlobalObjectFogController.AddFogController(controller) end

---Takes a fogged object off the list; nothing without an instance.
---@param controller ObjectFogController?
function GlobalObjectFogController.RemoveFogController(controller) end

---A map from any value but none to any value, in insertion order. Scripts hold it by reference.
---@class Hashtable : Host.Object
---@overload fun(): Hashtable
---@field Count integer # (read-only)
---@field Keys any[] # (read-only)
---@field [any] any
Hashtable = {}

---Throws when the key is present.
---@param key any
---@param value any
function Hashtable:Add(key, value) end

---@param key any
---@return boolean
function Hashtable:ContainsKey(key) end

---@param key any
function Hashtable:Remove(key) end

function Hashtable:Clear() end

Host = {}

---@enum Host.AmbientMode
Host.AmbientMode = {
  Skybox = 0,
  Trilight = 1,
  Flat = 2,
}

---Plays clips by name on its object and the objects below it: one alone, or several while one fades into another.
---It moves on in the frame step of animation, after `OnFrame` and before `OnLateFrame`, on the scaled clock. Events
---of the clips call the methods of the components of its object, as `Component::ReceiveMessage` does.
---@class Host.Animation : Host.Component
---@field clip Host.AnimationClip? # The clip that `Play()` plays, and that plays on its own when `playAutomatically`.
---@field clips Host.AnimationClip[] # Each under its own name: the clip's, or the one it was added with.
---@field playAutomatically boolean
---@field wrapMode Host.WrapMode # For clips whose state and clip both say `Default`; `Default` itself plays once.
---@field clipNames string[] # (read-only)
---@field clipCount integer # (read-only)
---@field isPlaying boolean # (read-only)
Host.Animation = {}

---Plays that clip alone from where its time stands, and stops the others. False when there is no such clip.
---@param name string
---@return boolean
---@overload fun(self: Host.Animation): boolean
function Host.Animation:Play(name) end

---Fades that clip in, and the others out, over `seconds`. False when there is no such clip.
---@param name string
---@param seconds? number
---@return boolean
function Host.Animation:CrossFade(name, seconds) end

---@param name string
---@overload fun(self: Host.Animation)
function Host.Animation:Stop(name) end

---@param name string
function Host.Animation:Rewind(name) end

---@param name string
---@return boolean
function Host.Animation:IsPlaying(name) end

---Poses the objects as that clip stands at that time, whether it plays or not, moving no time and firing no event.
---False when there is no such clip.
---@param name string
---@param seconds number
---@return boolean
function Host.Animation:Sample(name, seconds) end

---Under that name, replacing a clip that had it.
---@param clip Host.AnimationClip?
---@param name string
function Host.Animation:AddClip(clip, name) end

---@param name string
function Host.Animation:RemoveClip(name) end

---Null when it has no clip of that name.
---@param name string
---@return Host.AnimationClip?
function Host.Animation:GetClip(name) end

---@param name string
---@return Host.AnimationState?
function Host.Animation:GetState(name) end

---Curves and events that move a tree of objects over time. Clips come from glTF models and `.anim` files.
---@class Host.AnimationClip : Host.Asset
---@field length number # (read-only) In seconds: the last key or event, or what was set.
---@field frameRate number # Keys a second that the clip was made at; it only informs.
---@field wrapMode Host.WrapMode
---@field events Host.AnimationEvent[] # (read-only) In the order of their times; events at one time keep the order they were added in.
Host.AnimationClip = {}

---@param event Host.AnimationEvent
function Host.AnimationClip:AddEvent(event) end

---Poses the tree under `root` as the clip stands at `seconds`, held at the ends, without any player.
---@param root Host.SceneObject
---@param seconds number
function Host.AnimationClip:SampleAnimation(root, seconds) end

---A smooth function of time through a few keys. Before the first and after the last it is level.
---@class Host.AnimationCurve : Host.Object
---@overload fun(): Host.AnimationCurve
---@field keys Host.AnimationCurve.Key[] # In order of time.
Host.AnimationCurve = {}

---@param time number
---@param value number
---@param inTangent? number
---@param outTangent? number
function Host.AnimationCurve:AddKey(time, value, inTangent, outTangent) end

---0 without keys.
---@param time number
---@return number
function Host.AnimationCurve:Evaluate(time) end

---@class Host.AnimationCurve.Key
---@field time number
---@field value number
---@field inTangent number # The slopes with which the curve arrives and leaves.
---@field outTangent number

---@class Host.AnimationEvent
---@overload fun(): Host.AnimationEvent
---@field time number
---@field functionName string
---@field stringParameter string
---@field intParameter integer
---@field floatParameter number
Host.AnimationEvent = {}

---How one clip of an `Animation` plays: its time, speed, wrap mode and weight. Scripts reach it by the clip's name.
---@class Host.AnimationState : Host.Object
---@field name string # (read-only)
---@field clip Host.AnimationClip? # (read-only)
---@field length number # (read-only)
---@field time number # Seconds played, which may pass the length; setting it fires no events.
---@field normalizedTime number # Of the length, as the wrap mode folds it: 0.5 is halfway.
---@field speed number # Multiplies the player's time; negative plays backwards.
---@field wrapMode Host.WrapMode # `Default` takes the clip's, and then the player's.
---@field weight number # Its share of the pose while fading; 1 when it plays alone.
---@field enabled boolean # Whether its time moves on and it poses the objects.
Host.AnimationState = {}

---Walks the states of its `controller` by its parameters, plays their clips on its object and the objects below it,
---and cross-fades between them. It is evaluated once a frame in the frame step of animation, after `OnFrame` and
---before `OnLateFrame`. Clip events reach the components of its object, as with `Animation`. Only layer 0 exists.
---@class Host.Animator : Host.Component
---@field controller Host.AnimatorController?
---@field speed number # Multiplies the clock.
---@field updateMode Host.AnimatorUpdateMode
---@field currentStateName string # (read-only) Of layer 0: the state that plays, or that a fade leads to; empty without a controller.
---@field currentClipName string # (read-only) Of layer 0: the name of the clip of the state that plays; empty when it has none.
---@field normalizedTime number # (read-only) Of layer 0: the time of the state that plays, as a share of its clip.
---@field isInTransition boolean # (read-only)
Host.Animator = {}

---@param name string
---@param value number
function Host.Animator:SetFloat(name, value) end

---@param name string
---@param value integer
function Host.Animator:SetInteger(name, value) end

---@param name string
---@param value boolean
function Host.Animator:SetBool(name, value) end

---Holds until a transition uses it up.
---@param name string
function Host.Animator:SetTrigger(name) end

---@param name string
function Host.Animator:ResetTrigger(name) end

---@param name string
---@return number
function Host.Animator:GetFloat(name) end

---@param name string
---@return integer
function Host.Animator:GetInteger(name) end

---@param name string
---@return boolean
function Host.Animator:GetBool(name) end

---Goes to that state at once, at that share of its clip (from its start when negative). An unknown state is logged.
---@param state string
---@param layer? integer
---@param normalizedTime? number
function Host.Animator:Play(state, layer, normalizedTime) end

---Fades into that state over `seconds`.
---@param state string
---@param seconds number
---@param layer? integer
function Host.Animator:CrossFade(state, seconds, layer) end

---@param arg1 number
function Host.Animator:Update(arg1) end

---The states and transitions that an `Animator` walks: one layer, read from a `.controller` file
---(docs/game-folder.md).
---@class Host.AnimatorController : Host.Asset
---@field stateNames string[] # (read-only)
---@field parameterNames string[] # (read-only)
Host.AnimatorController = {}

---@enum Host.AnimatorUpdateMode
Host.AnimatorUpdateMode = {
  Normal = 0,
  UnscaledTime = 2,
}

---Named content that many objects share: a text, a texture, a mesh, a material. Hold it in a `Ref`. Copies of a
---template share their assets.
---@class Host.Asset : Host.Object
---@field name string
Host.Asset = {}

---Frees the content at once, whoever still holds the asset. Scripts can no longer use it.
function Host.Asset:Unload() end

---How the player hears all sounds together. A change counts from the next frame.
---@class Host.AudioListener
---@field volume number # (static)
---@field pause boolean # (static) Holds every sound where it is.
Host.AudioListener = {}

---@param arg1 number
---@return number
---@return number
function Host.AudioListener.MixPeaks(arg1) end

---What is brighter than a threshold glows into its surroundings.
---@class Host.BloomModel : Host.PostProcessingModel
---@field settings Host.BloomModel.Settings # A copy: change it and give it back, as `model.settings = settings`.
Host.BloomModel = {}

---The glow's strength, threshold and colour.
---@class Host.BloomModel.Settings
---@overload fun(): Host.BloomModel.Settings
---@field intensity number # 0 for none.
---@field threshold number # 0 to 1, of the brightest channel.
---@field tint Host.Color
Host.BloomModel.Settings = {}

---Marks a bone's collider as one part of a ragdoll: what a ray or a bullet hits there tells the manager which part.
---@class Host.BodyPartCollider : Host.Component
---@field index integer # The part's number in its manager, from 0.
---@field manager Host.RagdollManager?
Host.BodyPartCollider = {}

---@class Host.BoneWeight
---@overload fun(): Host.BoneWeight
---@field boneIndex0 integer
---@field weight0 number
---@field boneIndex1 integer
---@field weight1 number
---@field boneIndex2 integer
---@field weight2 number
---@field boneIndex3 integer
---@field weight3 number
Host.BoneWeight = {}

---@class Host.Bounds
---@overload fun(arg1: Host.Vector3, arg2: Host.Vector3): Host.Bounds
---@field center Host.Vector3
---@field size Host.Vector3
---@field min Host.Vector3 # (read-only)
---@field max Host.Vector3 # (read-only)
Host.Bounds = {}

---@param arg1 Host.Vector3
function Host.Bounds:Encapsulate(arg1) end

---A box. It may be flat, as the click box of a widget is; one that has no area is never hit.
---@class Host.BoxCollider : Host.Collider
---@field size Host.Vector3
Host.BoxCollider = {}

---@class Host.BoxCollider2D : Host.BoxCollider
Host.BoxCollider2D = {}

---What can be loaded without any bundle: the package's resources, and behind them the files of builtin/. A path may
---leave out the extension: "UI/Alert/GameAlert". A file that cannot be decoded is logged and counts as missing.
---@class Host.BuiltinResources
Host.BuiltinResources = {}

---The file's main object: an `Asset`, or a template's dormant `SceneObject`. None when there is no such file.
---@param path string
---@return any
function Host.BuiltinResources.Load(path) end

---All its objects, sprites and meshes included.
---@param path string
---@return any[]
function Host.BuiltinResources.LoadAll(path) end

---Frees the assets, built-in ones included, that nobody holds. They are decoded again when they are next asked for.
function Host.BuiltinResources.ReleaseUnusedAssets() end

---An open bundle. It stays open, whoever holds it, until it is unloaded. What its files refer to is looked for in all
---open bundles and then among the built-in resources, so open its dependencies before loading from it. Main thread
---only.
---@class Host.Bundle : Host.Object
---@field name string # (read-only) Its file's name without the extension: "4f1c" for "4f1c.assetbundles".
---@field isSceneBundle boolean # (read-only) True when it holds nothing but scenes, which only `SceneLoader` loads.
Host.Bundle = {}

---The main object of the file with that asset name: an `Asset`, or a template's dormant `SceneObject`. None when
---there is no such file, when it is a scene, and when it cannot be decoded, which is logged.
---@param assetName string
---@return any
function Host.Bundle:Load(assetName) end

---Every object of every file, sprites and meshes included.
---@return any[]
function Host.Bundle:LoadAll() end

---Closes the bundle. `withObjects` also unloads the assets and destroys the templates that came from it. Afterwards
---it is destroyed and loads nothing.
---@param withObjects boolean
function Host.Bundle:Unload(withObjects) end

---Which bundles need which. It lists them by their server names: "4f1c_9a8b.assetbundles".
---@class Host.BundleManifest : Host.Asset
local BundleManifest = {}

---Direct and indirect ones, each once and never the bundle itself. Empty for a bundle that is not listed.
---@param bundle string
---@return string[]
function BundleManifest:GetAllDependencies(bundle) end

---A bundle whose file is being read on another thread. The bundle opens when the request is found done; a request that
---is dropped before that opens nothing. Main thread only.
---@class Host.BundleRequest : Host.Object
---@field isDone boolean # (read-only) False in the frame that made the request. Under a stepped clock it is true from the next frame on, so that such runs repeat exactly.
---@field progress number # (read-only) 0 until it is done, then 1.
---@field bundle Host.Bundle? # (read-only) Waits for the file if it must. Empty when `Bundle::Open` would be, and once the bundle has been unloaded.

---Tells `onClick` when the pointer goes down and up on its object, or on an object below it that takes no clicks.
---@class Host.Button : Host.Component
---@field interactable boolean
---@field onClick Host.ClickEvent? # (read-only)
Host.Button = {}

---Whether it takes clicks now: it is enabled on an active object, `interactable`, and so is every group above it.
---@return boolean
function Host.Button:IsInteractable() end

---Clicks it, as the pointer would.
function Host.Button:Press() end

---Draws the renderers of its layers as seen along its transform's +z; the transform's scale does not count.
---
---Screen points are in pixels from the bottom left of its target; viewport points run from (0, 0) to (1, 1) across
---its `pixelRect`. The z of both is the distance in front of the camera, in world units.
---@class Host.Camera : Host.Component
---@field main Host.Camera? # (static) (read-only)
---@field all Host.Camera[] # (static) (read-only)
---@field orthographic boolean
---@field orthographicSize number # Half the height of the view, in world units.
---@field fieldOfView number # Vertical, in degrees.
---@field nearClip number
---@field farClip number
---@field depth number # Cameras draw by rising depth, those with a target texture first.
---@field layerMask integer # One bit a layer.
---@field clear Host.CameraClear
---@field backgroundColor Host.Color
---@field viewport Host.Rect # Its part of the target, from 0 to 1.
---@field targetTexture Host.RenderTexture? # Empty for the screen.
---@field depthTextureMode Host.DepthTextureMode # With `Depth`, the depth of its view is copied once its opaque renderers (queues up to 2500) are drawn, and the rest of its renderers and its image hooks find it in "_CameraDepthTexture", with "_CameraDepthRange" (near clip, far clip, 1 when orthographic else 0, 0); afterwards the two globals are as they were. Costs nothing while unset.
---@field pixelRect Host.Rect # (read-only)
---@field pixelWidth integer # (read-only)
---@field pixelHeight integer # (read-only)
---@field aspect number # (read-only) Width over height.
Host.Camera = {}

---@param world Host.Vector3
---@return Host.Vector3
function Host.Camera:WorldToScreenPoint(world) end

---@param world Host.Vector3
---@return Host.Vector3
function Host.Camera:WorldToViewportPoint(world) end

---@param point Host.Vector3
---@return Host.Vector3
function Host.Camera:ScreenToWorldPoint(point) end

---@param point Host.Vector3
---@return Host.Vector3
function Host.Camera:ScreenToViewportPoint(point) end

---@param point Host.Vector3
---@return Host.Vector3
function Host.Camera:ViewportToWorldPoint(point) end

---@param point Host.Vector3
---@return Host.Vector3
function Host.Camera:ViewportToScreenPoint(point) end

---@param point Host.Vector3
---@return Host.Ray
function Host.Camera:ScreenPointToRay(point) end

---Hooks run after each drawing of the camera, each on the result of the one before. A hook asks for pixels, so a
---headless run draws every frame while one is set: keep it only while it has work. It may remove itself.
---@param hook function?
function Host.Camera:AddImageHook(hook) end

---A hook that asks for nothing: it runs only in the frames that are drawn anyway.
---@param hook function?
function Host.Camera:AddPassiveImageHook(hook) end

---@param hook function?
function Host.Camera:RemoveImageHook(hook) end

---Draws into its target at once, even when it is disabled.
function Host.Camera:Render() end

---@enum Host.CameraClear
Host.CameraClear = {
  Color = 0,
  Depth = 1,
  Nothing = 2,
  ColorOnly = 3,
}

---A surface of the engine's own UI, drawn over the screen after the cameras. A root canvas, one with no canvas above
---it, covers the screen: its object's rectangle takes the screen's size in its units, which its `CanvasScaler` sets,
---and its transform puts one unit on that many pixels. It draws the graphics below it, those of canvases nested in it
---included. Root canvases are drawn in the order of `sortingOrder`, those with the same order in the order they were
---enabled, and the pointer meets the last one drawn first. Main thread only.
---@class Host.Canvas : Host.Component
---@field roots Host.Canvas[] # (static) (read-only) The enabled root canvases, in the order they are drawn.
---@field sortingOrder integer
---@field scaleFactor number # (read-only) Screen pixels a unit.
---@field isRootCanvas boolean # (read-only)
---@field rectTransform Host.RectTransform? # (read-only) Its object's, which it adds when there is none.
Host.Canvas = {}

---@class Host.CanvasCall : Host.Object
---@overload fun(): Host.CanvasCall
---@field target Host.Component?
---@field method string
Host.CanvasCall = {}

---Settings for everything of a canvas at and below its object; those of groups above multiply in.
---@class Host.CanvasGroup : Host.Component
---@field alpha number # Multiplies the opacity of what is drawn below, from 0 to 1.
---@field interactable boolean # Whether buttons and drop-downs below take the pointer.
---@field blocksRaycasts boolean # Whether what is drawn below can be hit by the pointer at all; when it cannot, the pointer passes on to what lies beneath.
Host.CanvasGroup = {}

---A picture that fills its rectangle: the region of a sprite, or else a whole texture, or else plain `color`.
---@class Host.CanvasImage : Host.Graphic
---@field sprite Host.Sprite?
---@field texture Host.Texture?
---@field uvRect Host.Rect # Of the texture, when there is no sprite: from (0, 0) at its bottom left to (1, 1) at its top right.
Host.CanvasImage = {}

---Sizes the rectangle to the sprite's or the texture's pixels.
function Host.CanvasImage:SetNativeSize() end

---How big a canvas's units are on the screen.
---@class Host.CanvasScaler : Host.Component
---@field uiScaleMode Host.CanvasScaler.ScaleMode
---@field scaleFactor number
---@field referenceResolution Host.Vector2 # In units.
---@field matchWidthOrHeight number # 0 matches the width of the reference to the screen's, 1 its height; between, the scale lies between the two on a logarithmic scale, so that 0.5 treats a screen twice as wide like one twice as tall.
Host.CanvasScaler = {}

---Screen pixels a unit, for a screen of that size.
---@param screenSize Host.Vector2
---@return number
function Host.CanvasScaler:ScaleFor(screenSize) end

---@enum Host.CanvasScaler.ScaleMode
Host.CanvasScaler.ScaleMode = {
  ConstantPixelSize = 0,
  ScaleWithScreenSize = 1,
}

---A text in its rectangle, laid out in lines as the widget toolkit's labels are. Lines are a font's line height times
---`lineSpacing` apart.
---@class Host.CanvasText : Host.Graphic
---@field text string
---@field font Host.Font? # Empty for the default font.
---@field fontSize integer # In units.
---@field lineSpacing number
---@field alignment Host.TextAnchor
---@field horizontalOverflow Host.HorizontalWrapMode
---@field verticalOverflow Host.VerticalWrapMode
---@field preferredWidth number # (read-only) Of `text` with these settings: its width without wrapping, and its height in this rectangle's width.
---@field preferredHeight number # (read-only)
Host.CanvasText = {}

---How many characters of the UTF-8 text are shown, laid out with these settings in this rectangle: those of the
---lines that fit, spaces and line breaks included.
---@param text string
---@return integer
function Host.CanvasText:CountVisibleCharacters(text) end

---A cylinder with a half ball at each end, along one of its object's axes. Its height, ends included, scales with
---that axis, and its radius with the larger of the other two; it is never shorter than a ball of its radius.
---@class Host.CapsuleCollider : Host.Collider
---@field radius number
---@field height number # From end to end.
---@field direction integer
Host.CapsuleCollider = {}

---@class Host.ClickEvent : Host.Object
---@overload fun(): Host.ClickEvent
---@field listenerCount integer # (read-only)
---@field calls Host.CanvasCall[]
Host.ClickEvent = {}

---@param arg1 function?
function Host.ClickEvent:AddListener(arg1) end

---@param arg1 function?
function Host.ClickEvent:RemoveListener(arg1) end

function Host.ClickEvent:RemoveAllListeners() end

function Host.ClickEvent:Invoke() end

---All game time, in seconds. It follows the real clock until it is stepped; from then on only steps move it.
---`realTime`, `Now` and `UtcNow` may be read by any thread, the rest by the main thread.
---@class Host.Clock
---@field time number # (static) (read-only)
---@field deltaTime number # (static) (read-only)
---@field unscaledTime number # (static) (read-only)
---@field unscaledDeltaTime number # (static) (read-only)
---@field frameCount integer # (static) (read-only) 1 in the first frame, 0 before it.
---@field realTime number # (static) (read-only) Since the process started. It also runs during a frame and during a pause.
---@field timeScale number # (static)
---@field fixedDeltaTime number # (static) The scaled time between two fixed steps; 0.02 at first.
Host.Clock = {}

---@return Host.DateTime
function Host.Clock.Now() end

---The calendar time, moving with `realTime`.
---@return Host.DateTime
function Host.Clock.UtcNow() end

---A shape that rays can hit while it is enabled on an active object. It moves, turns and scales with its transform.
---Unless it is 2D, the enabled `Rigidbody` of its object carries it; without one it is a fixed obstacle for the bodies
---of the world.
---@class Host.Collider : Host.Component
---@field center Host.Vector3 # In the object's own space.
---@field bounds Host.Bounds # (read-only) The box around it in world space.
Host.Collider = {}

---Tests this collider alone. A ray that starts inside it misses.
---@param ray Host.Ray
---@param maxDistance? number
---@return Host.RaycastHit?
function Host.Collider:Raycast(ray, maxDistance) end

---What the objects of two colliders that begin to touch are sent, each about the other, as the message
---"OnCollisionEnter" after the fixed step in which they met.
---@class Host.Collision
---@field collider Host.Collider? # The other one's.
---@field rigidbody Host.Rigidbody? # Empty when the other collider is a fixed one.
---@field relativeVelocity Host.Vector3 # The other one's velocity less this one's, in metres a second.
---@field contacts Host.ContactPoint[]
---@field sceneObject Host.SceneObject? # (read-only)
---@field transform Host.Transform? # (read-only)
Host.Collision = {}

---@class Host.Color
---@operator add(Host.Color): Host.Color
---@operator sub(Host.Color): Host.Color
---@operator mul(number): Host.Color
---@operator mul(Host.Color): Host.Color
---@operator div(number): Host.Color
---@operator unm: Host.Color
---@overload fun(arg1: number, arg2: number, arg3: number, arg4?: number): Host.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field white Host.Color # (static) (read-only)
---@field black Host.Color # (static) (read-only)
---@field transparent Host.Color # (static) (read-only)
Host.Color = {}

---@param arg1 Host.Color
---@param arg2 Host.Color
---@param arg3 number
---@return Host.Color
function Host.Color.Lerp(arg1, arg2, arg3) end

---Turns the image's exposure, contrast, saturation and colour.
---@class Host.ColorGradingModel : Host.PostProcessingModel
---@field settings Host.ColorGradingModel.Settings # A copy: change it and give it back, as `model.settings = settings`.
Host.ColorGradingModel = {}

---The image's exposure, contrast, saturation and colour filter.
---@class Host.ColorGradingModel.Settings
---@overload fun(): Host.ColorGradingModel.Settings
---@field postExposure number # In stops: each doubles the light.
---@field contrast number # 1 leaves the contrast, 0 makes the image flat grey.
---@field saturation number # 1 leaves the colours, 0 makes the image grey, more than 1 makes them stronger.
---@field colorFilter Host.Color # Multiplies every colour.
Host.ColorGradingModel.Settings = {}

---An order on values.
---@class Host.Comparer : Host.Object
local Comparer = {}

---Negative when `x` comes first, positive when `y` does.
---@param x any
---@param y any
---@return integer
function Comparer:Compare(x, y) end

---Behaviour on a scene object. Make one with `SceneObject::AddComponent`, and hold it in a `Handle`. Its constructor
---only sets defaults: the object and the stored members arrive later, before `OnCreate`.
---
---The hooks, in the order of a life (FrameLoop.h has the order within a frame):
---
---    OnCreate       once, when its object is first active in a scene, even if the component is disabled
---    OnEnable       whenever it becomes enabled on an active object; the first time right after its own OnCreate
---    OnFirstFrame   once, before the next pass of frame hooks that finds it enabled
---    OnFixedStep, OnFrame, OnLateFrame      while it is enabled, in the order the components were enabled
---    OnDisable      whenever it stops being enabled on an active object, also before it is destroyed
---    OnDestroy      once, if it had OnCreate; handles to it and to its object still work
---
---A failure in a hook is logged and ends that call only.
---@class Host.Component : Host.Object
---@field sceneObject Host.SceneObject # (read-only)
---@field transform Host.Transform # (read-only)
---@field name string # (read-only)
---@field enabled boolean
---@field isActiveAndEnabled boolean # (read-only) True from `OnEnable` to `OnDisable`.
Host.Component = {}

---@param type table|string
---@return Host.Component?
function Host.Component:GetComponent(type) end

---@param type table|string
---@return Host.Component[]
function Host.Component:GetComponents(type) end

---@param type table|string
---@return Host.Component?
function Host.Component:GetComponentInParent(type) end

---@param type table|string
---@param withInactive? boolean
---@return Host.Component?
function Host.Component:GetComponentInChildren(type, withInactive) end

---@param type table|string
---@param withInactive? boolean
---@return Host.Component[]
function Host.Component:GetComponentsInChildren(type, withInactive) end

---Removes the component at the end of the frame.
function Host.Component:Destroy() end

---Calls a described method without arguments after `delay` scaled seconds, even if the object is inactive by then.
---@param method string
---@param delay number
function Host.Component:Invoke(method, delay) end

---@param method string
---@param delay number
---@param interval number
function Host.Component:InvokeRepeating(method, delay, interval) end

---With the empty name, all of them.
---@param method? string
function Host.Component:CancelInvoke(method) end

---@param method? string
---@return boolean
function Host.Component:IsInvoking(method) end

---@param coroutine callback?
---@return integer
function Host.Component:StartCoroutine(coroutine) end

---@param arg1 integer
function Host.Component:StopCoroutine(arg1) end

function Host.Component:StopAllCoroutines() end

---@class Host.ContactPoint
---@field point Host.Vector3
---@field normal Host.Vector3
Host.ContactPoint = {}

---Follows which of a list of bounding spheres a camera sees, and how far each is from a reference point, in bands,
---and calls back when a sphere's visibility or band changes. Every enabled group with a camera is evaluated once a
---frame before drawing, also when nothing is drawn, and after its spheres are set the next evaluation reports each
---of them once. Main thread only; the callback runs under no lock and may change the group.
---@class Host.CullingGroup : Host.Object
---@overload fun(): Host.CullingGroup
---@field targetCamera Host.Camera? # Whose view tells what is visible; without one the group is not evaluated.
---@field onStateChanged function? # Called for each sphere whose visibility or band changed, with what changed, in the order of the spheres.
---@field enabled boolean # A group that is not enabled is not evaluated, and keeps the states that it found last.
---@field boundingSphereCount integer # (read-only)
Host.CullingGroup = {}

---@param positions Host.Vector3[]
---@param radius number
function Host.CullingGroup:SetBoundingSpheres(positions, radius) end

---@param index integer
---@param position Host.Vector3
---@param radius number
function Host.CullingGroup:SetBoundingSphere(index, position, radius) end

---Throws `Error` for an index outside the list. A moved sphere keeps its state until the next evaluation.
---@param index integer
---@return Host.Vector3
---@return number
function Host.CullingGroup:GetBoundingSphere(index) end

---Only the first `count` count, at most all of them.
---@param count integer
function Host.CullingGroup:SetBoundingSphereCount(count) end

---Ascending, in world units: band b holds the spheres whose surfaces are farther than distance b - 1 and no farther
---than distance b from the reference point.
---@param distances number[]
function Host.CullingGroup:SetBoundingDistances(distances) end

---Where distances are measured from; without one, from the camera.
---@param point Host.Transform?
function Host.CullingGroup:SetDistanceReferencePoint(point) end

---As of the last evaluation. Throws `Error` for an index outside the counted spheres.
---@param index integer
---@return boolean
function Host.CullingGroup:IsVisible(index) end

---@param index integer
---@return integer
function Host.CullingGroup:GetDistance(index) end

---Finds the state of every counted sphere and reports what changed. Nothing without a live camera.
function Host.CullingGroup:Evaluate() end

---Stops it for good: it is evaluated no more and forgets its spheres and callback.
function Host.CullingGroup:Dispose() end

---@class Host.CullingGroupEvent : Host.Object
---@field index integer # (read-only)
---@field isVisible boolean # (read-only)
---@field wasVisible boolean # (read-only)
---@field currentDistance integer # (read-only)
---@field previousDistance integer # (read-only)
---@field hasBecomeVisible boolean # (read-only)
---@field hasBecomeInvisible boolean # (read-only)
Host.CullingGroupEvent = {}

---Plays a cut-scene on the objects under its object: it shows and hides them, moves them, poses their animations and
---posts their sounds, on the scaled clock, in the frame step. It holds the last moment when the scene is over, and
---ends with its object.
---@class Host.CutScene : Host.Component
---@field isPlaying boolean # (read-only)
---@field time number # (read-only) Seconds from the start.
---@field duration number # (read-only) Seconds; 0 without a scene. Unless the scene gives its length, a clip posed at its own length counts to its end.
---@field remainingTime number # (read-only) Seconds until the end, 0 once it is over.
---@field asset Host.CutSceneAsset?
---@field playOnAwake boolean # Plays when the object becomes active for the first time.
Host.CutScene = {}

---From the start. Nothing without a scene.
function Host.CutScene:Play() end

---Goes on from where it was stopped.
function Host.CutScene:Resume() end

---Stays where it is.
function Host.CutScene:Pause() end

---Back to the start, and shows the objects as they stand there.
function Host.CutScene:Stop() end

---Shows the objects as the scene has them at `seconds`, without posting sounds.
---@param seconds number
function Host.CutScene:Evaluate(seconds) end

---What a cut-scene does to the objects under its player over time, in seconds from its start. Each track names its
---object by its path under the player's object; the empty path is that object itself. Read from the `.cutscene` form
---(docs/game-folder.md).
---@class Host.CutSceneAsset : Host.Asset
---@field duration number # Seconds; when the form gives none, the end of its last span, pose, clip or cue. A clip of its own length counts from its start only, as its length is known to the object's `Animation`: `CutScene.duration` adds it.
Host.CutSceneAsset = {}

---A calendar date and time, in ticks of 100 ns since 0001-01-01 00:00. It carries no time zone. Game code takes the
---present from `Clock::Now()`, which tests can step.
---@class Host.DateTime
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4?: integer, arg5?: integer, arg6?: integer): Host.DateTime
---@field ticks integer # (read-only)
---@field year integer # (read-only)
---@field month integer # (read-only)
---@field day integer # (read-only)
---@field hour integer # (read-only)
---@field minute integer # (read-only)
---@field second integer # (read-only)
---@field millisecond integer # (read-only)
---@field dayOfWeek integer # (read-only) 0 is Sunday.
---@field unixMilliseconds integer # (read-only)
---@operator lt(Host.DateTime): boolean
---@operator le(Host.DateTime): boolean
Host.DateTime = {}

---@param milliseconds integer
---@return Host.DateTime
function Host.DateTime.FromUnixMilliseconds(milliseconds) end

---@param seconds number
---@return Host.DateTime
function Host.DateTime:AddSeconds(seconds) end

---@param milliseconds number
---@return Host.DateTime
function Host.DateTime:AddMilliseconds(milliseconds) end

---Takes this time as UTC and gives it in the machine's zone.
---@return Host.DateTime
function Host.DateTime:ToLocal() end

---@return Host.DateTime
function Host.DateTime:ToUtc() end

---Runs of y, M, d, H, h, m, s and f stand for the fields, padded to the run's length; the rest is copied.
---@param pattern string
---@return string
---@overload fun(self: Host.DateTime): string
function Host.DateTime:Format(pattern) end

---A value as the debugger shows it: its name, its kind, its text and, for a table or an object, its members. It
---holds the value itself, so what it shows is the value as it stands when asked.
---@class Host.DebugValue : Host.Object
---@overload fun(name: string, value: any): Host.DebugValue
---@field name string # (read-only)
---@field value any # (read-only)
---@field typeName string # (read-only) "nil", "boolean", "number", "string", "table", "function", "thread", "userdata", a maths type's or an object's class, or "destroyed" for an object that is gone.
---@field text string # (read-only) One line: texts quoted, numbers in full, a table or an object by its kind.
---@field isExpandable boolean # (read-only) True for a table, and for an object or a maths value whose class has members to read.
Host.DebugValue = {}

---Its members as they stand: a table's entries, numbers first in order and then by key text; an object's readable
---fields and properties in the order of their class. A member that fails to read shows its error.
---@return Host.DebugValueList?
function Host.DebugValue:Expand() end

---@class Host.DebugValueList : Host.Object
---@field Count integer # (read-only)
---@field [integer] Host.DebugValue? # (read-only)
Host.DebugValueList = {}

---@param arg1 integer
---@return Host.DebugValue?
function Host.DebugValueList:Get(arg1) end

---@param arg1 string
---@return Host.DebugValue?
function Host.DebugValueList:Find(arg1) end

---@enum Host.DepthTextureMode
Host.DepthTextureMode = {
  None = 0,
  Depth = 1,
}

---A class or an object on the device's side, whose methods are called by name. A field reads as a method without
---arguments. Main thread only.
---@class Host.DeviceObject : Host.Object
---@field name string # (read-only)
Host.DeviceObject = {}

---Empty when the device has no such class. Main thread only.
---@param name string
---@return Host.DeviceObject?
function Host.DeviceObject.FindClass(name) end

---Throws `Error` when there is no such method, and whatever the method throws.
---@param method string
---@param arguments? any[]
---@return any
function Host.DeviceObject:Invoke(method, arguments) end

---Drawing that no camera does. Whatever draws throws `Error` when there is no usable graphics device. Main thread
---only.
---@class Host.Drawing
---@field drawCalls integer # (static) (read-only) Those of the latest frame that was drawn; an instanced draw is one.
---@field bufferUploads integer # (static) (read-only) Buffers of vertex values or indices sent to the device since the start, whole or in part.
---@field uploadedBytes integer # (static) (read-only) What those buffers held, in bytes.
Host.Drawing = {}

---Stretches `source` over `destination`. With a material, it goes through that material as "_MainTex": through one
---pass, or with -1 through all of them. Throws `Error` for a pass that does not exist.
---@param source Host.Texture
---@param destination Host.RenderTexture
---@param material? Host.Material
---@param pass? integer
function Host.Drawing.CopyImage(source, destination, material, pass) end

---A choice among options. A click opens its list: a copy of `template` under the root canvas, with a copy of the item
---for each option, one below another, over a blocker that covers the screen. A click on an item chooses it; a click
---anywhere else closes the list.
---
---`template` is an inactive rectangle with the item as a descendant: the object that holds `itemText`, or the nearest
---one above it that has a `Button`.
---@class Host.Dropdown : Host.Component
---@field interactable boolean
---@field options Host.DropdownOption[]
---@field template Host.RectTransform?
---@field captionText Host.CanvasText? # Show the chosen option.
---@field captionImage Host.CanvasImage?
---@field itemText Host.CanvasText? # Within the template: the parts of the item that show an option.
---@field itemImage Host.CanvasImage?
---@field value integer # Which option is chosen, from 0. Setting it clamps it to the options and shows it; once the drop-down has been created, a change is told to `onValueChanged`.
---@field onValueChanged Host.ValueChangedEvent? # (read-only)
---@field isExpanded boolean # (read-only)
Host.Dropdown = {}

---The same, but tells no one.
---@param value integer
function Host.Dropdown:SetValueWithoutNotify(value) end

---@param texts string[]
function Host.Dropdown:AddOptions(texts) end

---@param text string
function Host.Dropdown:AddOption(text) end

function Host.Dropdown:ClearOptions() end

---Shows the chosen option in `captionText` and `captionImage`.
function Host.Dropdown:RefreshShownValue() end

---Opens the list; the groups above must allow it.
function Host.Dropdown:Show() end

function Host.Dropdown:Hide() end

---@return boolean
function Host.Dropdown:IsInteractable() end

---@class Host.DropdownOption : Host.Object
---@overload fun(): Host.DropdownOption
---@field text string
---@field image Host.Sprite?
Host.DropdownOption = {}

---@class Host.DropdownOptionList : Host.List
---@overload fun(): Host.DropdownOptionList
Host.DropdownOptionList = {}

---Scales the render resolution down from its full size and back, to keep the frame rate when the device is busy.
---The full size is the resolution that stood when scaling began; the display keeps its size. Main thread only.
---@class Host.DynamicResolution
---@field widthScaleFactor number # (static) (read-only) The fractions in use.
---@field heightScaleFactor number # (static) (read-only)
---@field minimumScale number # (static) The lowest fraction allowed, within 0.1 and 1; 0.5 at first. A higher one takes effect at once.
Host.DynamicResolution = {}

---Draws at these fractions of the full width and height, each kept between `minimumScale` and 1.
---@param widthScale number
---@param heightScale number
function Host.DynamicResolution.ScaleResolution(widthScale, heightScale) end

---Back to the full size.
function Host.DynamicResolution.ResetResolution() end

---@enum Host.Ease
Host.Ease = {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
}

---Turns the pointer's presses, releases and moves into events of the canvases, once a frame before the frame hooks.
---Only the first pointer counts: the mouse, or the first finger. Main thread only.
---
---A press goes to the object that was hit, or the nearest above it that takes presses; its release goes where the
---press went. A click goes to the nearest object that takes clicks, when the pointer is released over the object that
---it was pressed on. Once the pointer has moved `dragThreshold` pixels, the nearest object that takes drags gets
---`BeginDrag`, then `Drag` at each move, and `EndDrag` at the release; when that is not the object that took the
---press, the press ends there and then, and no click follows.
---@class Host.EventSystem
---@field dragThreshold number # (static) How far the pointer must move from where it went down, in screen pixels, before it drags.
Host.EventSystem = {}

---The top graphic of all canvases that the screen point hits and that takes the pointer; empty when there is none.
---@param screenPoint Host.Vector2
---@return Host.SceneObject?
function Host.EventSystem.Raycast(screenPoint) end

---Whether the pointer is over such a graphic now.
---@return boolean
function Host.EventSystem.IsPointerOverGraphic() end

---@enum Host.FogMode
Host.FogMode = {
  Linear = 1,
  Exponential = 2,
  ExponentialSquared = 3,
}

---A typeface, and the atlas that its glyphs are drawn into as they are asked for. Sizes are the em in pixels, kept
---within 1 to `kMaxSize`. A character that it lacks comes from the default font, or else is drawn as a box. Any thread
---may make one; only the main thread uses it.
---@class Host.Font : Host.Asset
---@field default Host.Font? # (static) (read-only)
Host.Font = {}

---Of one line of UTF-8 text, with kerning.
---@param text string
---@param size integer
---@param style? Host.FontStyle
---@return number
function Host.Font:Width(text, size, style) end

---@param size integer
---@return number
function Host.Font:LineHeight(size) end

---@enum Host.FontStyle
Host.FontStyle = {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  BoldItalic = 3,
}

---@enum Host.ForceMode
Host.ForceMode = {
  Force = 0,
  Impulse = 1,
  VelocityChange = 2,
  Acceleration = 3,
}

---Runs the frames. One frame is, in this order:
---
---    Stage::Events       also while the application is paused, when nothing else runs
---    the clock moves on; work posted to the main thread; Stage::Begin
---    for each fixed step that is due: OnFixedStep, Stage::FixedStep, routines waiting for one
---    OnFrame; routines and delayed calls, in the order they were started; Stage::Pose; Stage::Animate
---    OnLateFrame; Stage::LateAnimate
---    destruction; Stage::Draw; routines waiting for the end of the frame; destruction
---    freed memory goes back to the system when it is due (`FreedMemory`)
---
---Components that have not had `OnFirstFrame` get it before each of the three passes of hooks.
---@class Host.FrameLoop
---@field targetFrameRate integer # (static) Frames a second that `Run` keeps to; 0 or less means no limit.
Host.FrameLoop = {}

---Ends `Run` after this frame. Safe in a signal handler and on any thread. The first failing code is kept.
---@param exitCode? integer
function Host.FrameLoop.Quit(exitCode) end

---Colours along a line from 0 to 1: the colour comes from the colour keys, the opacity from the alpha keys, each
---evaluated on its own. Before its first key and after its last a gradient keeps the value of that key. Without
---colour keys it is white, without alpha keys opaque. It starts white and opaque at 0 and at 1.
---@class Host.Gradient
---@overload fun(): Host.Gradient
---@overload fun(arg1: Host.Color): Host.Gradient
---@overload fun(start: Host.Color, arg2: Host.Color): Host.Gradient
---@field colorKeys Host.GradientColorKey[] # In order of time, each clamped to 0..1. Keys of one time keep the order they were given in, so two of them make a step. A time that is not a number is refused with an `Error`.
---@field alphaKeys Host.GradientAlphaKey[] # Kept like the colour keys.
---@field mode Host.GradientMode # How the keys are joined.
---@field from Host.Color # The colour at 0. Setting it sets the colour key and the alpha key at 0, adding them where there are none.
---@field to Host.Color # The colour at 1, set like `from`.
Host.Gradient = {}

---`time` is clamped to 0..1; NaN counts as 0.
---@param time number
---@return Host.Color
function Host.Gradient:Evaluate(time) end

---Sets both kinds of keys at once, each as its property does.
---@param colours Host.GradientColorKey[]
---@param alphas Host.GradientAlphaKey[]
function Host.Gradient:SetKeys(colours, alphas) end

---@class Host.GradientAlphaKey
---@overload fun(arg1: number, arg2: number): Host.GradientAlphaKey
---@field alpha number
---@field time number
Host.GradientAlphaKey = {}

---@class Host.GradientColorKey
---@overload fun(arg1: Host.Color, arg2: number): Host.GradientColorKey
---@field color Host.Color
---@field time number
Host.GradientColorKey = {}

---@enum Host.GradientMode
Host.GradientMode = {
  Blend = 0,
  Fixed = 1,
}

---Base of what a canvas draws. Graphics are drawn in the order of the tree, a parent before its children, and the
---pointer hits the last one drawn that it is over. Main thread only.
---@class Host.Graphic : Host.Component
---@field color Host.Color # Multiplies what it draws.
---@field raycastTarget boolean # Whether the pointer stops at it. A pointer that stops at nothing goes through to the scene.
---@field rectTransform Host.RectTransform? # (read-only) Its object's, which it adds when there is none.
Host.Graphic = {}

---@enum Host.HorizontalWrapMode
Host.HorizontalWrapMode = {
  Wrap = 0,
  Overflow = 1,
}

---What the player is doing, as of the start of this frame. Positions are screen pixels from the bottom left corner.
---Main thread only.
---@class Host.Input
---@field pointerPosition Host.Vector2 # (static) (read-only) The mouse, or the first finger, which also counts as the left button.
---@field hasMouse boolean # (static) (read-only) False until a mouse was used, and again once a finger is: nothing hovers on a touch screen.
---@field wheel number # (static) (read-only) The notches turned in this frame, positive away from the player. On the desktop a notch is one click of a mouse wheel; a touchpad gives fractions.
---@field touches Host.Touch[] # (static) (read-only) Oldest first. A finger that lifted is listed for one more frame.
---@field touchCount integer # (static) (read-only)
Host.Input = {}

---@param button integer
---@return boolean
function Host.Input.IsButtonHeld(button) end

---@param button integer
---@return boolean
function Host.Input.ButtonWentDown(button) end

---@param button integer
---@return boolean
function Host.Input.ButtonWentUp(button) end

---@param key Host.KeyCode
---@return boolean
function Host.Input.IsKeyHeld(key) end

---@param key Host.KeyCode
---@return boolean
function Host.Input.KeyWentDown(key) end

---@param key Host.KeyCode
---@return boolean
function Host.Input.KeyWentUp(key) end

---Delivers a press and a release of the left button, which takes two frames.
---@param position Host.Vector2
function Host.Input.Click(position) end

---Delivers a press and a release of the key.
---@param key Host.KeyCode
function Host.Input.Press(key) end

---@param text string
function Host.Input.Type(text) end

---@param position Host.Vector2
function Host.Input.PointerMove(position) end

---@param position Host.Vector2
---@param index? integer
function Host.Input.PointerDown(position, index) end

---@param position Host.Vector2
---@param index? integer
function Host.Input.PointerUp(position, index) end

---@param position Host.Vector2
---@param index? integer
function Host.Input.TouchDown(position, index) end

---@param position Host.Vector2
---@param index? integer
function Host.Input.TouchMove(position, index) end

---@param position Host.Vector2
---@param index? integer
function Host.Input.TouchUp(position, index) end

---@param notches number
function Host.Input.TurnWheel(notches) end

---@param key Host.KeyCode
function Host.Input.KeyDown(key) end

---@param key Host.KeyCode
function Host.Input.KeyUp(key) end

---@class Host.IntList : Host.List
---@overload fun(): Host.IntList
Host.IntList = {}

---@enum Host.KeyCode
Host.KeyCode = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Up = 256,
  Down = 257,
  Left = 258,
  Right = 259,
  Home = 260,
  End = 261,
  PageUp = 262,
  PageDown = 263,
  Shift = 264,
  Control = 265,
  Alt = 266,
  F1 = 300,
}

---@class Host.LOD
---@overload fun(): Host.LOD
---@field screenRelativeTransitionHeight number
---@field renderers Host.Renderer[]
Host.LOD = {}

---Shows each camera one level of its renderers, picked afresh in every frame, drawn or not, by the share of the
---camera's view height that the group fills: its `size`, scaled with it, at the distance of its reference point. The
---first level whose height that share reaches shows, and none once it is below the last level's. A renderer of no
---level, and every renderer while the group is disabled, is drawn as if there were no group.
---@class Host.LODGroup : Host.Component
---@field lodCount integer # (read-only)
---@field localReferencePoint Host.Vector3 # In the group's own space: where its distance to a camera is measured from.
---@field size number # In the group's own units: the largest side of its bounds.
Host.LODGroup = {}

---@return Host.LOD[]
function Host.LODGroup:GetLODs() end

---Throws `Error` for more than `kMaxLevels` levels or for heights that rise from one level to the next. Renderers
---that the levels leave out are drawn as before.
---@param lods Host.LOD[]
function Host.LODGroup:SetLODs(lods) end

---Makes the reference point and size those of the bounds of all the levels' renderers.
function Host.LODGroup:RecalculateBounds() end

---The level that the camera sees, or -1 for none.
---@param camera Host.Camera
---@return integer
function Host.LODGroup:LevelFor(camera) end

---The share of the camera's view, by height, that the group fills.
---@param camera Host.Camera
---@return number
function Host.LODGroup:ScreenHeightIn(camera) end

---The names of the layers of scene objects, and masks made of them: bit n of a mask stands for layer n. Layer 0 is
---"Default" and layer 5 "UI"; a game names others in its game.json. Main thread only.
---@class Host.LayerMask
Host.LayerMask = {}

---The layer of that name; -1 when no layer has it.
---@param name string
---@return integer
function Host.LayerMask.NameToLayer(name) end

---Empty for a layer without a name, or one that does not exist.
---@param layer integer
---@return string
function Host.LayerMask.LayerToName(layer) end

---The layers of those names; unknown names add nothing.
---@param names string
---@return integer
---@overload fun(a: string, b: string): integer
---@overload fun(a: string, b: string, c: string): integer
---@overload fun(a: string, b: string, c: string, d: string): integer
---@overload fun(names: string[]): integer
function Host.LayerMask.GetMask(names) end

---A light's flare over the image of its camera: while enabled, and while the camera sees its object's position with
---nothing in between, it adds a row of glowing quads along the line from that point through the image's centre.
---Colliders of `occlusionMask` hide it; the object's own colliders do not.
---@class Host.LensFlare : Host.Component
---@field camera Host.Camera? # (read-only)
---@field isVisible boolean # (read-only) Whether the last image of its camera showed it.
---@field brightness number # Multiplies every element's colour.
---@field color Host.Color
---@field occlusionMask integer # Layers whose colliders hide it.
---@field elements Host.LensFlare.Element[] # A bright glow on the light and two smaller rings across the image, unless a template gives others.
Host.LensFlare = {}

---The camera whose images it is drawn on. It follows the camera when it is set again.
---@param camera Host.Camera?
function Host.LensFlare:SetCamera(camera) end

---One quad of the flare.
---@class Host.LensFlare.Element
---@overload fun(): Host.LensFlare.Element
---@field position number # Where along the line: 0 on the light, 1 at the image's centre, 2 as far beyond it.
---@field size number # Its width, as a fraction of the image's height.
---@field color Host.Color
---@field texture Host.Texture? # White when empty; its glow fades out to the quad's edge.
Host.LensFlare.Element = {}

---Baked samples of the light from all around, at points of the world: what lights a moving object where no light
---map reaches.
---@class Host.LightProbes : Host.Asset
---@overload fun(): Host.LightProbes
---@field positions Host.Vector3[] # In the world.
---@field colors Host.Color[] # One for each position; a missing one counts as black.
Host.LightProbes = {}

---The light at the point: the probes' colours weighted by the inverse square of their distance, that of a probe
---on the point alone. Black without probes.
---@param point Host.Vector3
---@return Host.Color
function Host.LightProbes:Sample(point) end

---One entry of the scene's light maps: the baked light, where it comes from, and the shadow mask of the lights that
---are mixed rather than baked.
---@class Host.LightmapData : Host.Object
---@overload fun(): Host.LightmapData
---@field lightmapColor Host.Texture? # The light that falls on a surface, as a colour. An entry without it lights nothing.
---@field lightmapDir Host.Texture? # Where that light mostly comes from, as a direction packed into 0..1 in rgb, and how much of it comes from there in alpha. Read only while the scene's maps are `CombinedDirectional`.
---@field shadowMask Host.Texture? # How much of the mixed light reaches a surface, in red: 1 in full, 0 in shadow. Without one, the map holds all the light that a surface takes.
Host.LightmapData = {}

---@enum Host.LightmapsMode
Host.LightmapsMode = {
  NonDirectional = 0,
  CombinedDirectional = 1,
}

---@class Host.List : Host.Object
---@field Count integer # (read-only)
---@field [integer] any
local List = {}

---@param item any
function List:Add(item) end

---@param index integer
---@param item any
function List:Insert(index, item) end

---@param item any
---@return boolean
function List:Contains(item) end

----1 when the item is absent.
---@param item any
---@return integer
function List:IndexOf(item) end

---Removes the first equal item.
---@param item any
---@return boolean
function List:Remove(item) end

---@param index integer
function List:RemoveAt(index) end

function List:Clear() end

---@param comparer Host.Comparer
function List:Sort(comparer) end

---The engine log. It goes to standard error, and any thread may call it. It throws nothing, even with no memory left.
---@class Host.Log
Host.Log = {}

---@param message string
function Host.Log.Info(message) end

---@param message string
function Host.Log.Warning(message) end

---@param message string
function Host.Log.Error(message) end

---Turns its object, a head or an eye, so that its forward axis (+z) points at a target, on top of the pose its
---animation gives it. It runs late in the frame, after animation.
---@class Host.LookAtController : Host.Component
---@field target Host.Transform? # Nothing turns without one.
---@field weight number # How far the object turns from its given pose to the target: 0 not at all, 1 all the way.
---@field maxAngle number # Degrees that it may turn from its given pose at most.
---@field up Host.Vector3 # The world direction that it keeps up.
Host.LookAtController = {}

---@enum Host.LoopType
Host.LoopType = {
  Restart = 0,
  Yoyo = 1,
  Incremental = 2,
}

---A shader with values for it. Without a shader it draws magenta.
---@class Host.Material : Host.Asset
---@overload fun(shader: string): Host.Material
---@overload fun(shader: Host.Shader): Host.Material
---@field shader Host.Shader?
---@field passCount integer # (read-only)
---@field renderQueue integer # Lower queues are drawn first.
---@field mainTexture Host.Texture?
---@field color Host.Color
---@field mainTextureOffset Host.Vector2
---@field mainTextureScale Host.Vector2
Host.Material = {}

---@param key any
---@param value number
function Host.Material:SetFloat(key, value) end

---@param key any
---@param value Host.Vector4
function Host.Material:SetVector(key, value) end

---@param key any
---@param value Host.Color
function Host.Material:SetColor(key, value) end

---@param key any
---@param value Host.Texture?
function Host.Material:SetTexture(key, value) end

---@param key any
---@return number
function Host.Material:GetFloat(key) end

---@param key any
---@return Host.Vector4
function Host.Material:GetVector(key) end

---@param key any
---@return Host.Color
function Host.Material:GetColor(key) end

---@param key any
---@return Host.Texture?
function Host.Material:GetTexture(key) end

---@return Host.Material?
function Host.Material:Copy() end

---Takes the values, keywords and render queue of `other`, but not its shader or name.
---@param other Host.Material
function Host.Material:CopyPropertiesFrom(other) end

---@param property any
---@return boolean
function Host.Material:HasProperty(property) end

---Throws `Error` for a keyword that is no identifier.
---@param keyword string
---@param enabled boolean
function Host.Material:SetKeyword(keyword, enabled) end

---@param keyword string
---@return boolean
function Host.Material:IsKeywordEnabled(keyword) end

---@param texture any
---@param offset Host.Vector2
function Host.Material:SetTextureOffset(texture, offset) end

---How a texture is laid over the texture coordinates of the shaders that honour its `scaleOffset` property, as the
---built-in ones do for "_MainTex" ("_MainTex_ST"): each coordinate is scaled, then offset. Changing them changes one
---value, never a mesh. Scale (1, 1) and offset (0, 0) where they are not set.
---@param texture any
---@return Host.Vector2
function Host.Material:GetTextureOffset(texture) end

---@param texture any
---@param scale Host.Vector2
function Host.Material:SetTextureScale(texture, scale) end

---@param texture any
---@return Host.Vector2
function Host.Material:GetTextureScale(texture) end

---@class Host.MaterialList : Host.List
---@overload fun(): Host.MaterialList
Host.MaterialList = {}

---@class Host.Matrix4
---@overload fun(): Host.Matrix4
---@field identity Host.Matrix4 # (static) (read-only)
---@field inverse Host.Matrix4 # (read-only)
---@operator mul(Host.Matrix4): Host.Matrix4
---@field [integer] number
Host.Matrix4 = {}

---@param arg1 Host.Vector3
---@param arg2 Host.Quaternion
---@param arg3 Host.Vector3
---@return Host.Matrix4
function Host.Matrix4.TRS(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
---@return number
function Host.Matrix4:Get(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 number
function Host.Matrix4:Set(arg1, arg2, arg3) end

---@param arg1 Host.Vector3
---@return Host.Vector3
function Host.Matrix4:MultiplyPoint(arg1) end

---@param arg1 Host.Vector3
---@return Host.Vector3
function Host.Matrix4:MultiplyVector(arg1) end

---Editable triangles, in one or more parts that each take a material. A triangle's front is clockwise. Setting an
---array reuses its memory, and only the arrays that were set are uploaded again. An array shorter than `vertices`
---counts as absent; a part that names a vertex beyond them is not drawn.
---@class Host.Mesh : Host.Asset
---@overload fun(): Host.Mesh
---@field vertices Host.Vector3[]
---@field uvs Host.Vector2[]
---@field colors Host.Color[] # White where absent.
---@field normals Host.Vector3[]
---@field uv2 Host.Vector2[]
---@field tangents Host.Vector4[] # Unit vectors along the first texture coordinate; w is 1, or -1 where the bitangent, cross(normal, tangent) × w, is mirrored. Along +x where absent.
---@field triangles integer[] # Three vertex indices a triangle; empty for a part that does not exist.
---@field boneWeights Host.BoneWeight[] # For a `SkinnedMeshRenderer`, and for shaders that skin on the device, which read them as `aBoneIndices` and `aBoneWeights`.
---@field bindposes Host.Matrix4[] # For each bone, from the mesh's space to the bone's, in the pose that the mesh was made in.
---@field partCount integer # (read-only)
---@field bounds Host.Bounds # Of the vertices, unless others were set.
Host.Mesh = {}

---Back to those of the vertices.
function Host.Mesh:RecalculateBounds() end

---A mesh of its own with the same content and name, to edit without touching this one.
---@return Host.Mesh?
function Host.Mesh:Copy() end

---Adds parts as needed. Throws `Error` for a negative index, or a count that is no multiple of three.
---@param indices integer[]
---@param part integer
function Host.Mesh:SetTriangles(indices, part) end

---Makes it one rectangle in the xy plane that faces -z.
---@param area Host.Rect
---@param uvArea? Host.Rect
function Host.Mesh:SetQuad(area, uvArea) end

function Host.Mesh:Clear() end

---The surface of a mesh, hit from the front of its triangles; or, when `convex`, the smallest convex solid around its
---vertices, hit from outside. A body carries the convex solid of either kind. The mesh is read when it is given, so
---give it again after editing it. Without one it takes the mesh that its object's `MeshHolder` holds when created.
---@class Host.MeshCollider : Host.Collider
---@field sharedMesh Host.Mesh?
---@field convex boolean
Host.MeshCollider = {}

---Cuts closed meshes into pieces, and makes physical objects of pieces. The source is never changed.
---@class Host.MeshFracture
Host.MeshFracture = {}

---Cubic units, of a closed mesh; 0 for one that has no triangles.
---@param mesh Host.Mesh
---@return number
function Host.MeshFracture.Volume(mesh) end

---Holds the mesh that the `MeshRenderer` of its object draws. The copies of a template share its mesh, and one that
---edits it through `mesh` edits a copy of its own, as a renderer does with its materials.
---@class Host.MeshHolder : Host.Component
---@field sharedMesh Host.Mesh? # An edit shows in every holder that shares it.
---@field mesh Host.Mesh? # The holder's own mesh, to edit: on the first call a copy of the shared one, or a new empty mesh if there is none, which then becomes the shared one. Another shared mesh is copied again.
Host.MeshHolder = {}

---Draws the mesh of its object's `MeshHolder`.
---@class Host.MeshRenderer : Host.Renderer
Host.MeshRenderer = {}

---Base of everything that a `Ref`, a `Handle`, a `Value` or a script can hold. Make one with `New<T>()`.
---@class Host.Object
Host.Object = {}

---@param value any
---@return boolean
function Host.Object.IsAlive(value) end

---The main settings of a particle system. Times are seconds of its simulation, and lengths are in its object's space.
---A particle keeps the start values that it was born with.
---@class Host.ParticleMain : Host.Object
---@field duration number # Of one round of emitting.
---@field loop boolean
---@field playOnEnable boolean # It plays whenever it is enabled.
---@field simulationSpeed number # Seconds of the simulation for each second of scaled time, or of unscaled time with `useUnscaledTime`. At 0 or less it stands still.
---@field useUnscaledTime boolean # It advances on the clock's unscaled time, so that it plays on while the game's time is slowed or stopped.
---@field maxParticles integer # No particle is born while this many live.
---@field startLifetime number
---@field startSpeed number
---@field startSize number # The side of a particle's square.
---@field startColor Host.Gradient # Each particle takes a colour of it by chance, every point of it as likely as another.
Host.ParticleMain = {}

---Emits squares from its object's origin, moves them in that object's space and draws them facing the camera, the
---oldest first. It is its own renderer, and starts with a material of the shader "Unlit/Transparent". Disabling it
---stops and clears it.
---@class Host.ParticleSystem : Host.Renderer
---@field isPaused boolean # (read-only) It does not advance on its own: it was simulated, and has not been played since.
---@field isAlive boolean # (read-only) Whether it emits or still has particles.
---@field particleCount integer # (read-only)
---@field main Host.ParticleMain? # (read-only)
---@field emissionRate number # Particles a second.
---@field burstCount integer # Further particles at the start of each round.
---@field spreadAngle number # How far a particle's direction may be from +z, in degrees: 180 is every way.
---@field acceleration Host.Vector3
---@field colorOverLifetime Host.Gradient # Multiplies a particle's colour, from its birth at 0 to its end at 1.
Host.ParticleSystem = {}

---Starts a round of emitting, unless one is under way, and lets a paused system advance on its own again.
---@param withChildren? boolean
function Host.ParticleSystem:Play(withChildren) end

---Ends the emitting. The particles live on.
---@param withChildren? boolean
function Host.ParticleSystem:Stop(withChildren) end

---Removes the particles.
---@param withChildren? boolean
function Host.ParticleSystem:Clear(withChildren) end

---Advances by `seconds` of simulation time at once, from the start of a new round with `restart`, and pauses: from
---then on the system moves only when it is simulated again, until `Play`. So whoever simulates it every frame owns
---its advance, and `Simulate(0, withChildren, false)` only takes that over.
---@param seconds number
---@param withChildren? boolean
---@param restart? boolean
function Host.ParticleSystem:Simulate(seconds, withChildren, restart) end

---@class Host.Path
Host.Path = {}

---With exactly one "/" at the joint. An empty side gives the other.
---@param folder string
---@param name string
---@return string
function Host.Path.Join(folder, name) end

---"a/b" of "a/b/c.txt"; empty when there is no "/".
---@param path string
---@return string
function Host.Path.Folder(path) end

---"c.txt" of "a/b/c.txt".
---@param path string
---@return string
function Host.Path.FileName(path) end

---"c" of "a/b/c.txt".
---@param path string
---@return string
function Host.Path.Stem(path) end

---".txt" of "a/b/c.txt"; empty when the name has no ".".
---@param path string
---@return string
function Host.Path.Extension(path) end

---@enum Host.PathMode
Host.PathMode = {
  Ignore = 0,
  Full3D = 1,
  TopDown2D = 2,
  Sidescroller2D = 3,
}

---Moves a transform from where it is through a list of points, at an even speed before easing.
---@class Host.PathTween : Host.Tween
Host.PathTween = {}

---Turns the object to the point that lies this share of the path ahead of it.
---@param share number
---@return Host.PathTween
function Host.PathTween:SetLookAhead(share) end

---@param worldPoint Host.Vector3
---@return Host.PathTween
function Host.PathTween:SetLookAt(worldPoint) end

---@enum Host.PathType
Host.PathType = {
  Linear = 0,
  CatmullRom = 1,
}

---Ray casts against the colliders as they stand now. Bit n of a layer mask admits the objects of layer n. Main thread
---only.
---@class Host.Physics
---@field gravity Host.Vector3 # (static) The acceleration of every body that uses gravity, in metres a second squared; (0, -9.81, 0) at first.
Host.Physics = {}

---The nearest hit.
---@param ray Host.Ray
---@param maxDistance? number
---@param layerMask? integer
---@return Host.RaycastHit?
function Host.Physics.Raycast(ray, maxDistance, layerMask) end

---Every hit, nearest first.
---@param ray Host.Ray
---@param maxDistance? number
---@param layerMask? integer
---@return Host.RaycastHit[]
function Host.Physics.RaycastAll(ray, maxDistance, layerMask) end

---What the pointer did over a canvas. Positions are screen pixels from the bottom left.
---@class Host.PointerEvent : Host.Object
---@field position Host.Vector2 # (read-only)
---@field delta Host.Vector2 # (read-only) The pointer's movement since the previous event.
---@field pressPosition Host.Vector2 # (read-only) Where it went down.
---@field button integer # (read-only) 0 is the left button or a finger.
---@field dragging boolean # (read-only)
---@field pointerPress Host.SceneObject? # (read-only) The object that took the press, and the one that takes the drag; empty when none did.
---@field pointerDrag Host.SceneObject? # (read-only) The object that took the press, and the one that takes the drag; empty when none did.
---@field hitObject Host.SceneObject? # (read-only) What it is over: the top graphic there that takes the pointer.
Host.PointerEvent = {}

---@enum Host.PointerEventKind
Host.PointerEventKind = {
  Down = 0,
  Up = 1,
  Click = 2,
  BeginDrag = 3,
  Drag = 4,
  EndDrag = 5,
}

---Passes the pointer's events over its object to functions. It takes only the kinds that have one, so the others go
---on to the objects above.
---@class Host.PointerListener : Host.Component
---@field onPointerDown function?
---@field onPointerUp function?
---@field onPointerClick function?
---@field onBeginDrag function?
---@field onDrag function?
---@field onEndDrag function?
Host.PointerListener = {}

---Its object's, which is added when there is none.
---@param object Host.SceneObject
---@return Host.PointerListener?
function Host.PointerListener.Get(object) end

---The effects of a camera's `PostProcessing`: bloom, colour grading and a vignette, each with its own switch. A
---profile may be shared by several cameras, and changes show in their next images.
---@class Host.PostProcessProfile : Host.Asset
---@overload fun(): Host.PostProcessProfile
---@field bloom Host.BloomModel? # (read-only)
---@field colorGrading Host.ColorGradingModel? # (read-only)
---@field vignette Host.VignetteModel? # (read-only)
Host.PostProcessProfile = {}

---Puts the camera's images on its object through the effects of its profile while it is enabled. Without a profile,
---or with every effect of it off, the images pass unchanged.
---@class Host.PostProcessing : Host.Component
---@field profile Host.PostProcessProfile?
---@field material Host.Material? # (read-only) The material that the effects draw with; empty on a device that cannot run them.
Host.PostProcessing = {}

---One effect of a `PostProcessProfile`, with its switch. An effect is off until it is enabled.
---@class Host.PostProcessingModel : Host.Object
---@field enabled boolean
Host.PostProcessingModel = {}

---@class Host.PropertyBlock : Host.Object
---@overload fun(): Host.PropertyBlock
Host.PropertyBlock = {}

---@param arg1 any
---@param arg2 number
function Host.PropertyBlock:SetFloat(arg1, arg2) end

---@param arg1 any
---@param arg2 Host.Vector4
function Host.PropertyBlock:SetVector(arg1, arg2) end

---@param arg1 any
---@param arg2 Host.Color
function Host.PropertyBlock:SetColor(arg1, arg2) end

---@param arg1 any
---@param arg2 Host.Texture?
function Host.PropertyBlock:SetTexture(arg1, arg2) end

---@param arg1 any
---@return number
function Host.PropertyBlock:GetFloat(arg1) end

---@param arg1 any
---@return Host.Vector4
function Host.PropertyBlock:GetVector(arg1) end

---@param arg1 any
---@return Host.Color
function Host.PropertyBlock:GetColor(arg1) end

---@param arg1 any
---@return Host.Texture?
function Host.PropertyBlock:GetTexture(arg1) end

function Host.PropertyBlock:Clear() end

---The binding to the push-notification service. The desktop has no service: registering gives a token of this
---installation, and the notifications are the ones that the device side hands in. Main thread only.
---@class Host.PushNotifications
---@field isRegistered boolean # (static) (read-only)
---@field token string # (static) (read-only) Empty while unregistered.
---@field heldCount integer # (static) (read-only) The notifications held for a receiver.
Host.PushNotifications = {}

---Registers this installation and hands its token to `onToken`, at once on the desktop. Registering again hands
---the same token.
---@param onToken function?
function Host.PushNotifications.Register(onToken) end

---Stops the notifications: those held are dropped, and later ones are ignored until the next `Register`.
function Host.PushNotifications.Unregister() end

---Who gets the notifications; none holds them. The held ones go to a new receiver at once, oldest first.
---@param receiver function?
function Host.PushNotifications.SetReceiver(receiver) end

---Called by the device side when a notification comes: `data` is its payload as the sender wrote it. Ignored
---while unregistered.
---@param title string
---@param body string
---@param data string
function Host.PushNotifications.Deliver(title, body, data) end

---@class Host.Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Host.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field identity Host.Quaternion # (static) (read-only)
---@field eulerAngles Host.Vector3 # (read-only)
---@field inverse Host.Quaternion # (read-only)
---@operator mul(Host.Quaternion): Host.Quaternion
---@operator mul(Host.Vector3): Host.Vector3
Host.Quaternion = {}

---@param arg1 Host.Vector3
---@return Host.Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number): Host.Quaternion
function Host.Quaternion.Euler(arg1) end

---@param arg1 number
---@param arg2 Host.Vector3
---@return Host.Quaternion
function Host.Quaternion.AngleAxis(arg1, arg2) end

---@param arg1 Host.Vector3
---@param arg2? Host.Vector3
---@return Host.Quaternion
function Host.Quaternion.LookRotation(arg1, arg2) end

---@param arg1 Host.Quaternion
---@param arg2 Host.Quaternion
---@param arg3 number
---@return Host.Quaternion
function Host.Quaternion.Slerp(arg1, arg2, arg3) end

---@param arg1 Host.Quaternion
---@param arg2 Host.Quaternion
---@param arg3 number
---@return Host.Quaternion
function Host.Quaternion.Lerp(arg1, arg2, arg3) end

---Turns an animated figure into a ragdoll and back, and makes it flinch when hit. Each part is a bone with a capsule
---and a rigid body of its own, kinematic while the figure is animated, so that rays and bodies meet the animated pose.
---Going ragdoll disables the object's `Animation`, turns the bodies dynamic and joins each to its parent part with a
---cone-twist joint; `BlendToAnimation` undoes that and blends the bones from where they fell back to the animated
---pose. A hit reaction bends the chain from the part hit up to the first part, springs it back, and fades out after
---`hitReactionTime`, all over the animated pose. Its parts and joints end with it.
---@class Host.RagdollManager : Host.Component
---@field partCount integer # (read-only)
---@field state Host.RagdollManager.State # (read-only)
---@field isRagdolled boolean # (read-only)
---@field isReacting boolean # (read-only) True while a hit reaction moves the bones.
---@field hitInterval number # Seconds within which a second hit is ignored.
---@field hitReactionTime number # Seconds that a hit reaction lasts before it fades out over `blendTime`.
---@field blendTime number # Seconds of a blend back to the animation.
---@field hitBend number # Degrees that a part bends for each metre a second of a hit across it, at most 60.
---@field swingLimit number # Degrees that a joint lets a part swing from its parent's axis, and turn about its own.
---@field twistLimit number
Host.RagdollManager = {}

---Makes the bone a part of `mass` kilograms: a capsule of `radius` metres along its local +y, `length` metres
---long from the bone's origin, with a kinematic `Rigidbody` and a `BodyPartCollider`. The part's parent is the
---nearest bone above it that is a part. Gives the part's number. Throws `Error` for a bone that is not under this
---object or is a part already, or for a size or mass that is not above 0.
---@param bone Host.Transform?
---@param radius number
---@param length number
---@param mass number
---@return integer
function Host.RagdollManager:AddBodyPart(bone, radius, length, mass) end

---@param part integer
---@return Host.Transform?
function Host.RagdollManager:GetBone(part) end

----1 for the first part, or an index out of range.
---@param part integer
---@return integer
function Host.RagdollManager:GetParentPart(part) end

---Bends the hit parts' chains by `forceVelocity` (metres a second, world space) across them, and springs them back.
---Ignored while ragdolled, and within `hitInterval` of the last hit taken.
---@param parts integer[]
---@param forceVelocity Host.Vector3
function Host.RagdollManager:StartHitReaction(parts, forceVelocity) end

---Goes ragdoll where the bones stand, the hit parts gaining `partVelocity` and every part `overallVelocity`
---(metres a second, world space). When already ragdolled, only pushes. Ignored within `hitInterval` of the last hit.
---@param parts integer[]
---@param partVelocity Host.Vector3
---@param overallVelocity Host.Vector3
function Host.RagdollManager:StartRagdoll(parts, partVelocity, overallVelocity) end

---Stops being a ragdoll and blends back to the animation over `blendTime`. Nothing unless ragdolled.
function Host.RagdollManager:BlendToAnimation() end

---@enum Host.RagdollManager.State
Host.RagdollManager.State = {
  Animated = 0,
  Ragdolled = 1,
  BlendToAnimation = 2,
}

---The one source of the randomness that shows on screen. With the setting "randomSeed" every run draws the same
---numbers, so that screenshots repeat; without it each run starts somewhere else. Any thread may draw, but only draws
---in a fixed order repeat.
---@class Host.Random
---@field value number # (static) (read-only) From 0 up to 1, 1 excluded.
Host.Random = {}

---Starts the numbers again from `seed`: the same seed gives the same numbers.
---@param seed integer
function Host.Random.InitState(seed) end

---From `min` to `max`, `max` excluded; `min` when they are equal. With `max` below `min`, from `min` down to
---`max`, `max` excluded.
---@param min integer
---@param max integer
---@return integer
---@overload fun(min: number, max: number): number
function Host.Random.Range(min, max) end

---@class Host.Ray
---@overload fun(arg1: Host.Vector3, arg2: Host.Vector3): Host.Ray
---@field origin Host.Vector3
---@field direction Host.Vector3
Host.Ray = {}

---@param arg1 number
---@return Host.Vector3
function Host.Ray:PointAt(arg1) end

---@class Host.RaycastHit
---@field collider Host.Collider?
---@field point Host.Vector3
---@field normal Host.Vector3
---@field distance number
---@field transform Host.Transform? # (read-only)
Host.RaycastHit = {}

---@class Host.RaycastHitList : Host.List
---@overload fun(): Host.RaycastHitList
Host.RaycastHitList = {}

---@class Host.Rect
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Host.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field xMax number # (read-only)
---@field yMax number # (read-only)
---@field center Host.Vector2 # (read-only)
---@field size Host.Vector2 # (read-only)
Host.Rect = {}

---@param arg1 Host.Vector2
---@return boolean
function Host.Rect:Contains(arg1) end

---A rectangle of a canvas, placed in its parent's by anchors. Its object's `Transform` carries the pivot: the
---rectangle keeps that transform's local position in line with `anchoredPosition`, and takes a move of the transform
---as a new `anchoredPosition`. Sizes and positions are in units of the parent's rectangle; under a root canvas one
---is a screen pixel divided by the canvas's scale. Until its object is first active, its members are only kept, and
---then they place it in the parent it has by then. Main thread only.
---@class Host.RectTransform : Host.Component
---@field anchorMin Host.Vector2 # Points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1) at its top right. Apart, they stretch the rectangle with the parent's.
---@field anchorMax Host.Vector2
---@field pivot Host.Vector2 # From (0, 0) at the bottom left of the rectangle to (1, 1) at its top right.
---@field sizeDelta Host.Vector2 # What the size adds to the distance between the anchors.
---@field anchoredPosition Host.Vector2 # Of the pivot from the point between the anchors that the pivot names.
---@field rect Host.Rect # (read-only) In its own space, whose origin is the pivot.
Host.RectTransform = {}

---Its corners in the world, which under a root canvas is the screen in pixels from its bottom left: bottom left,
---top left, top right, bottom right.
---@return Host.Vector3[]
function Host.RectTransform:GetWorldCorners() end

---Whether the screen point falls within the rectangle, as it is turned and scaled.
---@param screenPoint Host.Vector2
---@return boolean
function Host.RectTransform:Contains(screenPoint) end

---A texture that cameras and `Drawing::CopyImage` draw into. It starts transparent, and gets a depth buffer when a
---camera first needs one. Main thread only.
---@class Host.RenderTexture : Host.Texture
---@overload fun(width: integer, height: integer): Host.RenderTexture
---@field width integer # (read-only) A bilinear texture from a pool, with any content. Give it back with `ReleaseTemporary`, or just drop it.
---@field height integer # (read-only)
---@field isCreated boolean # (read-only) Whether it holds pixels on the device.
Host.RenderTexture = {}

---A bilinear texture from a pool, with any content. Give it back with `ReleaseTemporary`, or just drop it.
---@param width integer
---@param height integer
---@return Host.RenderTexture?
function Host.RenderTexture.GetTemporary(width, height) end

---Whatever is not a temporary in use is ignored.
---@param texture Host.RenderTexture?
function Host.RenderTexture.ReleaseTemporary(texture) end

---Frees the pixels. The texture can be drawn into again.
function Host.RenderTexture:Release() end

---Base of what cameras draw. Opaque materials come before the others; within each group the order is by
---`sortingOrder`, render queue, distance, and at last the order in which the renderers were enabled.
---@class Host.Renderer : Host.Component
---@field sharedMaterials Host.Material[] # One for each part of the mesh; further ones draw the last part again.
---@field sharedMaterial Host.Material?
---@field materials Host.Material[] # (read-only) Replaces each material that is not yet this renderer's own by a copy, and gives them. The copies go with it.
---@field material Host.Material? # (read-only)
---@field isVisible boolean # (read-only) Whether a camera saw it in the last frame, drawn or not. Its object's components hear of each change through `OnBecameVisible` and `OnBecameInvisible`.
---@field bounds Host.Bounds # (read-only) In the world.
---@field localBounds Host.Bounds # In its object's space: those that were set, else its mesh's. What an animation moves beyond its mesh sets its own, so that cameras cull and sort it by where it can reach.
---@field sortingOrder integer
---@field lightmapIndex integer # Which of `SceneLightmaps` lights it, or -1 for none; an index that names no map counts as -1. A light-mapped renderer's shaders get the map as "_Lightmap", with LIGHTMAP defined, and read it at their second texture coordinates times the xy of `lightmapScaleOffset` plus its zw, which they get as "_LightmapST".
---@field lightmapScaleOffset Host.Vector4
Host.Renderer = {}

---Goes back to the mesh's.
function Host.Renderer:ResetLocalBounds() end

---Copies the block; none clears it.
---@param block Host.PropertyBlock?
function Host.Renderer:SetPropertyBlock(block) end

---Moves its object by the world's laws in each fixed step: gravity, forces and the contacts of the colliders on its
---object, which it carries. Its centre of mass lies in the middle of those colliders. A script that moves the object
---puts the body there; a kinematic body goes only where the scripts move it, and pushes the others on its way.
---Colliders on other objects below it are not carried.
---@class Host.Rigidbody : Host.Component
---@field mass number
---@field useGravity boolean
---@field isKinematic boolean
---@field velocity Host.Vector3
---@field angularVelocity Host.Vector3 # Radians a second about each world axis.
---@field worldCenterOfMass Host.Vector3 # (read-only) Of the centre of mass, in world space.
Host.Rigidbody = {}

---Pushes at the centre of mass, along world axes. A kinematic or disabled body is not pushed.
---@param force Host.Vector3
---@param mode? Host.ForceMode
function Host.Rigidbody:AddForce(force, mode) end

---True while the world has let it rest.
---@return boolean
function Host.Rigidbody:IsSleeping() end

function Host.Rigidbody:WakeUp() end

---@class Host.RigidbodyList : Host.List
---@overload fun(): Host.RigidbodyList
Host.RigidbodyList = {}

---The scene's light from all around, its skybox and its fog. Each frame that is drawn gives them to the shaders as
---globals: "_AmbientSky", "_AmbientEquator" and "_AmbientGround" (colours), "_SceneFogColor" and "_SceneFogParams"
---(x the fog mode, 0 without fog; y the density; z and w the start and end distances); and, for each camera as it
---draws, "_CameraPosition" in the world. builtin/Shaders/Ambient.glsl and SceneFog.glsl read them. Main thread only.
---@class Host.SceneLighting
---@field ambientMode Host.AmbientMode # (static)
---@field ambientSkyColor Host.Color # (static)
---@field ambientEquatorColor Host.Color # (static)
---@field ambientGroundColor Host.Color # (static)
---@field skybox Host.Material? # (static) Its main texture is a panorama, latitude up its height from the bottom; its main colour tints it.
---@field fog boolean # (static)
---@field fogColor Host.Color # (static)
---@field fogMode Host.FogMode # (static)
---@field fogDensity number # (static)
---@field fogStartDistance number # (static) In world units from the camera.
---@field fogEndDistance number # (static)
---@field ambientColors Host.Color[] # (static) (read-only)
Host.SceneLighting = {}

---The baked light maps of the scene, which renderers name by their `lightmapIndex`. Entering a scene in single mode
---sets them to those that its file names, none when it names none; an additive scene that names some puts them in
---their place. Main thread only.
---@class Host.SceneLightmaps
---@field lightmaps Host.Texture[] # (static) The entries' colour maps.
---@field data Host.LightmapData[] # (static)
---@field lightmapsMode Host.LightmapsMode # (static)
Host.SceneLightmaps = {}

---A named node of the scene that carries components. The scene owns it: hold it in a `Handle`.
---
---A tree may also be dormant: in no scene, never active, never found, and with no hook run. Loaded templates are
---dormant, and `Instantiate` makes live copies of them.
---@class Host.SceneObject : Host.Object
---@overload fun(arg1?: string, arg2?: Host.Transform): Host.SceneObject
---@field name string # Under `parent` and at its origin; without one, a root of the active scene.
---@field tag string
---@field layer integer
---@field transform Host.Transform # (read-only)
---@field activeSelf boolean # (read-only)
---@field activeInHierarchy boolean # (read-only) Whether it and all above it are switched on, in a scene.
---@field sceneName string # (read-only) The scene that its root belongs to; empty when it is kept across loads, or dormant.
Host.SceneObject = {}

---@param type table|string
---@return Host.Component?
function Host.SceneObject:GetComponent(type) end

---@param type table|string
---@return Host.Component[]
function Host.SceneObject:GetComponents(type) end

---@param inactive table|string
---@return Host.Component?
function Host.SceneObject:GetComponentInParent(inactive) end

---@param type table|string
---@param withInactive? boolean
---@return Host.Component?
function Host.SceneObject:GetComponentInChildren(type, withInactive) end

---@param type table|string
---@param withInactive? boolean
---@return Host.Component[]
function Host.SceneObject:GetComponentsInChildren(type, withInactive) end

---Copies the object with all below it: every stored member, with references into the subtree led to their copies.
---The copy keeps the local pose, is named with "(Clone)" behind, and gets its hooks once it is whole.
---Components of a class without a description are left out.
---@param original Host.SceneObject
---@param parent? Host.Transform
---@return Host.SceneObject?
function Host.SceneObject.Instantiate(original, parent) end

---An active object by its name, or by a path of names that ends in it. A leading "/" starts at a root.
---@param path string
---@return Host.SceneObject?
function Host.SceneObject.Find(path) end

---@param tag string
---@return Host.SceneObject?
function Host.SceneObject.FindWithTag(tag) end

---@param tag string
---@return Host.SceneObject[]
function Host.SceneObject.FindAllWithTag(tag) end

---The hooks run before this returns: a parent's before its children's, an object's in the order of its components.
---@param active boolean
function Host.SceneObject:SetActive(active) end

---Takes its root out of its scene, so that no scene change destroys it.
function Host.SceneObject:KeepAcrossLoads() end

---Destroys it, with all below it, at the end of the frame, or of the frame in which `delay` scaled seconds are over.
---@param delay? number
function Host.SceneObject:Destroy(delay) end

---Destroys it at once. Its memory lasts to the end of the frame, so the calls under way can finish.
function Host.SceneObject:DestroyNow() end

---@param type table|string
---@return Host.Component?
function Host.SceneObject:AddComponent(type) end

---Calls the described method of that name on each component that has one, if the object is active. Failures are
---logged. False when nobody received it.
---@param method string
---@param argument? any
---@return boolean
function Host.SceneObject:SendMessage(method, argument) end

---The same for this object and all active ones below it.
---@param method string
---@param argument? any
---@return boolean
function Host.SceneObject:BroadcastMessage(method, argument) end

---The scenes that are loaded, by name, and their root objects. Reading a scene file is the work of host/assets.
---@class Host.Scenes
---@field activeName string # (static) (read-only) The scene that new roots join: the last one entered in single mode.
Host.Scenes = {}

---@param name string
---@return boolean
function Host.Scenes.IsLoaded(name) end

---The picture that cameras draw, whether or not a window shows it. Screen points are in its pixels, from the bottom
---left. Main thread only.
---@class Host.Screen
---@field width integer # (static) (read-only) The render resolution.
---@field height integer # (static) (read-only)
---@field displayWidth integer # (static) (read-only) The device's own size: the window's, when there is one.
---@field displayHeight integer # (static) (read-only)
---@field orientation Host.ScreenOrientation # (static)
---@field neverSleeps boolean # (static) Whether the system is kept from dimming and locking the display.
Host.Screen = {}

---Draws at this resolution from now on, stretched over the display. Throws `Error` for an impossible size.
---@param width integer
---@param height integer
function Host.Screen.SetResolution(width, height) end

---The picture of the latest frame, opaque. If that frame was not drawn, the scene is drawn now, as it stands.
---Throws `Error` when there is no usable graphics device.
---@return Host.Texture?
function Host.Screen.ReadPixels() end

---@enum Host.ScreenOrientation
Host.ScreenOrientation = {
  Portrait = 0,
  PortraitUpsideDown = 1,
  LandscapeLeft = 2,
  LandscapeRight = 3,
}

---A tween that plays other tweens and callbacks on a time line. Fill it before it starts. A tween that joins it keeps
---its ease, delay, loops and callbacks, but is driven by the sequence alone; an endless one plays once.
---@class Host.Sequence : Host.Tween
---@overload fun(): Host.Sequence
Host.Sequence = {}

---After all that it holds.
---@param tween Host.Tween
---@return Host.Sequence
function Host.Sequence:Append(tween) end

---Together with the tween that was added last.
---@param tween Host.Tween
---@return Host.Sequence
function Host.Sequence:Join(tween) end

---Throws `Error` once either has started, and for a tween that is in a sequence.
---@param time number
---@param tween Host.Tween
---@return Host.Sequence
function Host.Sequence:Insert(time, tween) end

---@param seconds number
---@return Host.Sequence
function Host.Sequence:AppendInterval(seconds) end

---@param callback function?
---@return Host.Sequence
function Host.Sequence:AppendCallback(callback) end

---@param time number
---@param callback function?
---@return Host.Sequence
function Host.Sequence:InsertCallback(time, callback) end

---What the run was configured with: the settings of game.json, overridden by `--set KEY=VALUE`. Any thread may read
---them. A typed read throws `Error` when the text is not of that type.
---@class Host.Settings
Host.Settings = {}

---@param key string
---@return string?
function Host.Settings.Find(key) end

---GLSL ES 3.00 programs with their drawing state, read from a `.shader` file (docs/shaders.md):
---
---    @shader Unlit/Tinted            the name that `Find` knows it by
---    @queue 3000                     default 2000
---    @default _Color 1 1 1 1         one to four numbers
---    @blend alpha                    off (default), alpha, premultiplied, add, multiply
---    @cull off                       back (default), front, off
---    @depth test                     write (default: test and write), test, off
---    @merge off                      on (default): meshes may be drawn merged, in world space; off for a vertex
---                                    stage that needs its object's own space
---    @instanced _Color _Frame        uniforms that may differ between the instances of one instanced draw
---    @include PanelClip.glsl         a file of builtin/Shaders, wherever code may stand
---    uniform vec4 _Color;            code here is shared by both stages of every pass
---    varying vec2 vUv;               `out` of the vertex stage, `in` of the fragment stage
---    @vertex
---    void main() { vUv = aUv; gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
---    @fragment
---    void main() { fragColor = _Color; }
---
---Each `@pass` line starts a pass; state and code before the first one count for all of them. Declared for every
---shader: `aPosition`, `aUv`, `aColor`, `aNormal`, `aUv2`, `aTangent`, `aBoneIndices`, `aBoneWeights`; `uModel`,
---`uViewProjection`, `uModelViewProjection`; `uViewport` (x, y, width and height in pixels); `fragColor`. A
---material's keywords are `#define`d. An instanced uniform is declared before both stages, as a float, a vector or a
---mat4; in the program that draws instances, INSTANCING is defined and its name, `uModel` and `uModelViewProjection`
---stand for the instance's own.
---
---A shader that is missing, malformed or does not compile is logged once, by name, and draws magenta.
---@class Host.Shader : Host.Asset
---@field isSupported boolean # (read-only) Whether every pass compiles and links on this device, as it is without keywords. False for a shader that is missing or malformed, and wherever nothing can be drawn. The first call compiles it.
---@field renderQueue integer # (read-only)
---@field passCount integer # (read-only)
Host.Shader = {}

---The latest parsed shader of that name, else the one in builtin/Shaders; else empty.
---@param name string
---@return Host.Shader?
function Host.Shader.Find(name) end

---@param name string
---@return integer
function Host.Shader.PropertyToId(name) end

---@param key any
---@param value number
function Host.Shader.SetGlobalFloat(key, value) end

---@param key any
---@param value Host.Vector4
function Host.Shader.SetGlobalVector(key, value) end

---@param key any
---@param value Host.Color
function Host.Shader.SetGlobalColor(key, value) end

---@param key any
---@param value Host.Texture?
function Host.Shader.SetGlobalTexture(key, value) end

---@param key any
---@return Host.Vector4
function Host.Shader.GetGlobalVector(key) end

---Breaks the mesh of its object into convex pieces that fall under physics: `cuts` planes through `fractureCenter`,
---turned by the seeded random source, cut the mesh into up to 2^`cuts` pieces. Each piece is an object with the
---source's material and layer, a convex collider and a body with its share of `mass` by volume, all under a new root
---that takes the source's place. The mesh should be closed and convex, as a crate's is.
---@class Host.Shatter : Host.Component
---@field fractureCenter Host.Vector3 # Where the planes cross, in the object's own space.
---@field cuts integer
---@field mass number # Kilograms, shared among the pieces.
---@field useGravity boolean
Host.Shatter = {}

---Fragments at once; the source object is deactivated. Gives the new root. Throws `Error` for another mode, or an
---object without a mesh and a renderer.
---@param mode? integer
---@return Host.SceneObject?
function Host.Shatter:Fragment(mode) end

---Draws `sharedMesh` bent by its bones, on the CPU. The mesh's `boneWeights` give each vertex up to four bones by
---index into `bones`, and its `bindposes` the bones' world-to-bone matrices in the pose that the mesh was made in (in
---the mesh's own space). The skinned pose is computed once a frame, when it is drawn or baked, and again only when a
---bone or the renderer has moved.
---@class Host.SkinnedMeshRenderer : Host.Renderer
---@field sharedMesh Host.Mesh?
---@field bones Host.Transform[] # One for each bind pose. A bone that is gone keeps its bind pose.
---@field rootBone Host.Transform? # The top of the skeleton, as the model names it, for scripts to find the bones by. The bounds are those of the skinned pose itself.
Host.SkinnedMeshRenderer = {}

---Writes the current skinned pose into `mesh`, in the renderer's own space: vertices, normals, tangents, and the
---other arrays and parts copied from `sharedMesh`. The mesh may then be drawn by a `MeshRenderer`.
---@param mesh Host.Mesh
function Host.SkinnedMeshRenderer:BakeMesh(mesh) end

---Makes this renderer draw the parts as one: several skinned renderers that share a skeleton. Its mesh becomes a
---new one of their meshes' vertices and arrays in their own spaces, each part's bone indices moved past the bones of
---the parts before it; its bones and bind poses are the parts' in turn, and its root bone the first part's. Merged,
---all triangles form one part under the first part's first material; otherwise each part of each mesh stays a part
---with its own material. Dead or meshless parts are left out; with none left the renderer draws nothing.
---@param parts Host.SkinnedMeshRenderer[]
---@param mergeSubMeshes? boolean
function Host.SkinnedMeshRenderer:Combine(parts, mergeSubMeshes) end

---The bone animation of a skinned model, sampled into matrices for a vertex shader to read from a texture.
---
---The bone-matrix texture holds four half floats a pixel, pixel after pixel and row after row. Frame f of a clip
---begins at pixel `pixelSegmentation` + f × `totalBonesNum()` × 3, and bone b's three pixels there are the top three
---rows of its skinning matrix: pixel k holds row k, the entries (k, 0), (k, 1), (k, 2) and the translation (k, 3), so
---that a skinned position's k-th coordinate is dot(pixel k, (x, y, z, 1)). The clips follow each other in their
---order. A shader finds pixel i at (i mod `textureWidth`, i div `textureWidth`).
---@class Host.SkinningBake : Host.Asset
---@field guid string # (read-only) Who shares the texture and the materials of a bake: `GuidOf` the model's file and its settings.
---@field totalBonesNum integer # (read-only) Each frame of each clip takes three pixels a bone.
---@field rootBoneIndex integer # (read-only) The bone that root motion follows: the top of the skeleton.
---@field textureWidth integer # (read-only) Of the bone-matrix texture, in pixels.
---@field textureHeight integer # (read-only) Of the bone-matrix texture, in pixels.
---@field mesh Host.Mesh? # (read-only) The skinned mesh, with its bone weights and bind poses, in the model's space.
Host.SkinningBake = {}

---Put on a scene object, it places the sounds that play on that object in the world, where the object is. Such a sound
---fades with its distance from the `SoundListener`, from its full volume at the event's `minDistance` to silence at
---its `maxDistance`, and leans to the speaker on the listener's side that it is on. While the emitter is disabled its
---sounds stay where it last was; when it is destroyed they end.
---@class Host.SoundEmitter : Host.Component
Host.SoundEmitter = {}

---Put on a scene object, usually the camera, it is where the player hears the placed sounds from (`SoundEmitter`):
---each frame they are heard from its object's position, with its right on the right speaker. Of several that are
---enabled, the one enabled last counts. With none enabled, placed sounds play on in silence; sounds that are not
---placed are heard as ever. The volume and the pause of `AudioListener` apply to all of them.
---@class Host.SoundListener : Host.Component
---@field current Host.SoundListener? # (static) (read-only) The one that counts; empty when none is enabled.
Host.SoundListener = {}

---Put on the game's sound object, it tells where the sound banks are.
---@class Host.SoundSetup : Host.Component
---@field basePath string # Among the loose files. It has a folder of banks for each platform.
Host.SoundSetup = {}

---A ball. It stays round: the largest of its object's three scales counts.
---@class Host.SphereCollider : Host.Collider
---@field radius number
Host.SphereCollider = {}

---Secondary motion for a bone: a tail, a strand of hair, a flap of cloth. The bone's tip, `length` metres along its
---local +y, is a mass on a damped spring that pulls it to where the given pose holds it; when the bone is carried
---along the tip lags behind, and the bone turns towards the tip. It runs late in the frame, after animation, on the
---scaled clock.
---@class Host.SpringBone : Host.Component
---@field tipPosition Host.Vector3 # (read-only) In world space.
---@field length number # Metres from the bone's origin to its tip.
---@field stiffness number # Pull of the spring, per second squared: higher is stiffer.
---@field damping number # Loss of the tip's speed, per second.
---@field gravity Host.Vector3 # Metres a second squared, in world space, that the tip feels besides the spring.
Host.SpringBone = {}

---Puts the tip at rest where the given pose holds it.
function Host.SpringBone:ResetTip() end

---A region of a texture, for a `SpriteRenderer`.
---@class Host.Sprite : Host.Asset
---@overload fun(texture: Host.Texture?, rect: Host.Rect, pivot?: Host.Vector2, pixelsPerUnit?: number): Host.Sprite
---@field texture Host.Texture? # (read-only) `rect` is in pixels from the texture's bottom left; `pivot` runs from (0, 0) to (1, 1) across it.
---@field rect Host.Rect # (read-only) `rect` is in pixels from the texture's bottom left; `pivot` runs from (0, 0) to (1, 1) across it.
---@field pivot Host.Vector2 # (read-only) `rect` is in pixels from the texture's bottom left; `pivot` runs from (0, 0) to (1, 1) across it.
---@field pixelsPerUnit number # (read-only)
Host.Sprite = {}

---Draws a sprite. Its material gets the sprite's texture as "_MainTex" and `color` as "_SpriteColor". The one that it
---starts with has the shader "Sprite".
---@class Host.SpriteRenderer : Host.Renderer
---@field sprite Host.Sprite?
---@field color Host.Color
Host.SpriteRenderer = {}

---Base of what a state of an `AnimatorController` names in its "behaviours": each animator makes its own, and calls it
---when the state is entered. Describe a derived class so that the controller can name it.
---@class Host.StateMachineBehaviour : Host.Object
Host.StateMachineBehaviour = {}

---@class Host.Text
Host.Text = {}

---@param arg1 string
---@return integer
function Host.Text.Length(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return string
function Host.Text.Substring(arg1, arg2, arg3) end

---Cuts Unicode white space off both ends.
---@param text string
---@return string
function Host.Text.Trim(text) end

---@enum Host.TextAnchor
Host.TextAnchor = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

---A file that is handed over as it is: a script, a table, any bytes.
---@class Host.TextAsset : Host.Asset
---@field text string # (read-only) The bytes as valid UTF-8, without a byte-order mark.
---@field bytes string # (read-only)
Host.TextAsset = {}

---An image that shaders read. Texture coordinate (0, 0) is its bottom left corner. Any thread may make one; it goes
---to the graphics device when it is first drawn.
---@class Host.Texture : Host.Asset
---@field width integer # (read-only) An RGBA texture of 16-bit floats from raw bytes: pixel after pixel, row after row from the bottom, 8 bytes a pixel. Throws `Error` unless there are exactly width × height × 8 bytes.
---@field height integer # (read-only) An RGBA texture of 16-bit floats from raw bytes: pixel after pixel, row after row from the bottom, 8 bytes a pixel. Throws `Error` unless there are exactly width × height × 8 bytes.
---@field filter Host.TextureFilter
---@field wrap Host.TextureWrap
Host.Texture = {}

---From a PNG or a JPEG file. A broken one is logged once, by name, and gives the pattern of `Placeholder`.
---@param name string
---@param bytes string
---@return Host.Texture?
function Host.Texture.Decode(name, bytes) end

---An RGBA texture of 16-bit floats from raw bytes: pixel after pixel, row after row from the bottom, 8 bytes a
---pixel. Throws `Error` unless there are exactly width × height × 8 bytes.
---@param name string
---@param width integer
---@param height integer
---@param bytes string
---@return Host.Texture?
function Host.Texture.FromHalfFloats(name, width, height, bytes) end

---@param x integer
---@param y integer
---@return Host.Color
function Host.Texture:GetPixel(x, y) end

---@return string
function Host.Texture:EncodePng() end

---@enum Host.TextureFilter
Host.TextureFilter = {
  Point = 0,
  Bilinear = 1,
}

---@enum Host.TextureWrap
Host.TextureWrap = {
  Clamp = 0,
  Repeat = 1,
}

---@class Host.Touch
---@field fingerId integer
---@field phase Host.TouchPhase
---@field position Host.Vector2
---@field delta Host.Vector2
Host.Touch = {}

---@enum Host.TouchPhase
Host.TouchPhase = {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
}

---An object's place in the tree and in space. Every scene object has exactly one, and it goes only with its object.
---@class Host.Transform : Host.Component
---@field parent Host.Transform? # Empty for a root.
---@field root Host.Transform # (read-only)
---@field childCount integer # (read-only)
---@field siblingIndex integer
---@field localPosition Host.Vector3
---@field localRotation Host.Quaternion
---@field localEulerAngles Host.Vector3
---@field localScale Host.Vector3
---@field position Host.Vector3
---@field rotation Host.Quaternion
---@field eulerAngles Host.Vector3
---@field worldScale Host.Vector3 # (read-only) The product of the scales up to the root; exact when nothing on the way is turned.
---@field right Host.Vector3 # (read-only)
---@field up Host.Vector3 # (read-only)
---@field forward Host.Vector3 # (read-only)
Host.Transform = {}

---Appends this to the parent's children; an empty handle makes it a root. Throws `Error` for a parent below itself.
---@param parent Host.Transform?
---@param keepWorldPose? boolean
function Host.Transform:SetParent(parent, keepWorldPose) end

---True for `ancestor` itself too.
---@param ancestor Host.Transform
---@return boolean
function Host.Transform:IsChildOf(ancestor) end

---Throws `Error` for an index out of range.
---@param index integer
---@return Host.Transform
function Host.Transform:GetChild(index) end

---A descendant, active or not, by the names that lead to it: "Panel/Title". Empty when there is none.
---@param path string
---@return Host.Transform?
function Host.Transform:Find(path) end

---@param worldPoint Host.Vector3
function Host.Transform:LookAt(worldPoint) end

---@param arg1 Host.Vector3
---@return Host.Vector3
function Host.Transform:TransformPoint(arg1) end

---@param world Host.Vector3
---@return Host.Vector3
function Host.Transform:InverseTransformPoint(world) end

---Directions are turned, but neither scaled nor moved.
---@param arg1 Host.Vector3
---@return Host.Vector3
function Host.Transform:TransformDirection(arg1) end

---@param world Host.Vector3
---@return Host.Vector3
function Host.Transform:InverseTransformDirection(world) end

---A change over time. `Tweens` makes them; each plays from the next update on and reads its start value when its delay
---is over. It is killed when its target is destroyed or its script state closed, and a killed tween ignores all calls.
---A callback's failure is logged; a failure to read or write the value also kills the tween.
---@class Host.Tween : Host.TweenParameters
---@field target any # What `Tweens::Kill` and its like find it by, besides its id.
---@field isActive boolean # (read-only) False once it is killed.
---@field isPlaying boolean # (read-only)
---@field isComplete boolean # (read-only)
---@field duration number # (read-only) Of one loop, in seconds.
---@field elapsed number # (read-only) The seconds played, over all loops and without the delay.
---@field completedLoops integer # (read-only)
Host.Tween = {}

---Goes on in the direction that it had.
function Host.Tween:Play() end

function Host.Tween:PlayForward() end

function Host.Tween:PlayBackwards() end

function Host.Tween:Pause() end

---Goes back to before the delay and pauses.
function Host.Tween:Rewind() end

function Host.Tween:Restart() end

---Jumps to the end, unless it loops for ever.
function Host.Tween:Complete() end

---It lets go of its callbacks, id and target.
---@param complete? boolean
function Host.Tween:Kill(complete) end

---A tween that a template sets up on its object. With `isRelative` the end value is an offset from where the object
---stands when the tween starts, so that -(forward) × distance moves it back by that distance. The tween ends with the
---component.
---@class Host.TweenAnimation : Host.Component
---@field animationType Host.TweenAnimationType
---@field endValueV3 Host.Vector3
---@field endValueFloat number
---@field endValueColor Host.Color
---@field duration number # Seconds.
---@field delay number
---@field easeType Host.Ease
---@field loops integer # Negative for ever.
---@field loopType Host.LoopType
---@field isRelative boolean
---@field autoPlay boolean # Plays as soon as the object is first enabled; otherwise it waits for `Play` or `Restart`.
---@field isIndependentUpdate boolean # Runs on real time.
---@field onComplete function? # Once each time the tween reaches its end.
---@field tween Host.Tween? # (read-only) Null until the tween is made.
---@field isPlaying boolean # (read-only)
Host.TweenAnimation = {}

---@param ease Host.Ease
function Host.TweenAnimation:SetEase(ease) end

---Takes effect at the next `Restart`, or at once when `snapStartValue` restarts it from where the object stands.
---@param endValue any
---@param snapStartValue? boolean
function Host.TweenAnimation:ChangeEndValue(endValue, snapStartValue) end

---Plays from where the object stands now towards the end value.
function Host.TweenAnimation:Restart() end

function Host.TweenAnimation:Play() end

function Host.TweenAnimation:Pause() end

---Jumps to the end.
function Host.TweenAnimation:Complete() end

---@enum Host.TweenAnimationType
Host.TweenAnimationType = {
  Move = 0,
  LocalMove = 1,
  Rotate = 2,
  LocalRotate = 3,
  Scale = 4,
  Color = 5,
  Fade = 6,
}

---Settings as an object: a tween's own, or a set that scripts fill once and give to many tweens.
---@class Host.TweenParameters : Host.Object
---@overload fun(): Host.TweenParameters
---@field ease Host.Ease
---@field id any # For `Tweens::Kill` and its like.
---@field delay number # In seconds, before the first loop only.
---@field loops integer # Negative for ever.
---@field loopType Host.LoopType
---@field overshoot number
---@field period number # Of the elastic eases, in seconds; 0 for the usual one.
---@field updateType Host.UpdateType
---@field isTimeScaleIndependent boolean # It runs on real time.
---@field timeScale number
---@field autoKill boolean
---@field isRecyclable boolean # The tween may be reused once it is killed. None ever is, since scripts may still hold it.
---@field isRelative boolean # The end value is added to the start value.
---@field isSpeedBased boolean # The duration is given as units a second.
---@field onStart function? # Once, after the delay.
---@field onPlay function? # After `onStart`, and each time it resumes.
---@field onPause function?
---@field onRewind function?
---@field onUpdate function?
---@field onStepComplete function? # At the end of each loop.
---@field onComplete function?
---@field onKill function?
---@field onWaypointChange function? # With the index of the point of the path that was reached.
Host.TweenParameters = {}

---Starts tweens and keeps them playing. Durations are seconds. Main thread only.
---@class Host.Tweens
Host.Tweens = {}

---Tweens a number, a vector, a colour or a rotation. A rotation takes the shortest way about each axis, and its end
---may be given as Euler angles. The tween dies with the setter's owner.
---@param getter function?
---@param setter function?
---@param arg3 any
---@param duration number
---@return Host.Tween?
function Host.Tweens.To(getter, setter, arg3, duration) end

---@param transform Host.Transform
---@param arg2 Host.Vector3
---@param duration number
---@return Host.Tween?
function Host.Tweens.Move(transform, arg2, duration) end

---@param transform Host.Transform
---@param arg2 Host.Vector3
---@param duration number
---@return Host.Tween?
function Host.Tweens.LocalMove(transform, arg2, duration) end

---@param transform Host.Transform
---@param eulerAngles Host.Vector3
---@param duration number
---@return Host.Tween?
function Host.Tweens.Rotate(transform, eulerAngles, duration) end

---@param transform Host.Transform
---@param eulerAngles Host.Vector3
---@param duration number
---@return Host.Tween?
function Host.Tweens.LocalRotate(transform, eulerAngles, duration) end

---@param transform Host.Transform
---@param arg2 Host.Vector3
---@param duration number
---@return Host.Tween?
function Host.Tweens.Scale(transform, arg2, duration) end

---@param transform Host.Transform
---@param worldPoint Host.Vector3
---@param duration number
---@return Host.Tween?
function Host.Tweens.LookAt(transform, worldPoint, duration) end

---@param transform Host.Transform
---@param points Host.Vector3[]
---@param duration number
---@param type? Host.PathType
---@param mode? Host.PathMode
---@param resolution? integer
---@return Host.PathTween?
function Host.Tweens.Path(transform, points, duration, type, mode, resolution) end

---@param transform Host.Transform
---@param points Host.Vector3[]
---@param duration number
---@param type? Host.PathType
---@param mode? Host.PathMode
---@param resolution? integer
---@return Host.PathTween?
function Host.Tweens.LocalPath(transform, points, duration, type, mode, resolution) end

---The live tweens with that id or target, those inside sequences apart.
---@param idOrTarget any
---@return Host.Tween[]
function Host.Tweens.Find(idOrTarget) end

---@param idOrTarget any
---@return boolean
function Host.Tweens.IsTweening(idOrTarget) end

---Gives how many there were.
---@param idOrTarget any
---@param complete? boolean
---@return integer
function Host.Tweens.Kill(idOrTarget, complete) end

---@param complete? boolean
function Host.Tweens.KillAll(complete) end

---@enum Host.UpdateType
Host.UpdateType = {
  Normal = 0,
  Late = 1,
  Fixed = 2,
}

---@class Host.ValueChangedEvent : Host.Object
---@overload fun(): Host.ValueChangedEvent
---@field listenerCount integer # (read-only)
---@field calls Host.CanvasCall[]
Host.ValueChangedEvent = {}

---@param arg1 function?
function Host.ValueChangedEvent:AddListener(arg1) end

---@param arg1 function?
function Host.ValueChangedEvent:RemoveListener(arg1) end

function Host.ValueChangedEvent:RemoveAllListeners() end

---@param arg1 integer
function Host.ValueChangedEvent:Invoke(arg1) end

---@class Host.Vector2
---@operator add(Host.Vector2): Host.Vector2
---@operator sub(Host.Vector2): Host.Vector2
---@operator mul(number): Host.Vector2
---@operator mul(Host.Vector2): Host.Vector2
---@operator div(number): Host.Vector2
---@operator unm: Host.Vector2
---@field zero Host.Vector2 # (static) (read-only)
---@field x number
---@field y number
---@field magnitude number # (read-only)
---@field normalized Host.Vector2 # (read-only)
---@overload fun(arg1?: number, arg2?: number): Host.Vector2
---@field one Host.Vector2 # (static) (read-only)
Host.Vector2 = {}

---@param arg1 Host.Vector2
---@param arg2 Host.Vector2
---@param arg3 number
---@return Host.Vector2
function Host.Vector2.Lerp(arg1, arg2, arg3) end

---@param arg1 Host.Vector2
---@param arg2 Host.Vector2
---@return number
function Host.Vector2.Dot(arg1, arg2) end

---@param arg1 Host.Vector2
---@param arg2 Host.Vector2
---@return number
function Host.Vector2.Distance(arg1, arg2) end

---@param arg1 Host.Vector2
---@param arg2 Host.Vector2
---@param arg3 Host.Vector2
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@return Host.Vector2
---@return Host.Vector2
function Host.Vector2.SmoothDamp(arg1, arg2, arg3, arg4, arg5, arg6) end

---@class Host.Vector3
---@operator add(Host.Vector3): Host.Vector3
---@operator sub(Host.Vector3): Host.Vector3
---@operator mul(number): Host.Vector3
---@operator mul(Host.Vector3): Host.Vector3
---@operator div(number): Host.Vector3
---@operator unm: Host.Vector3
---@field zero Host.Vector3 # (static) (read-only)
---@field x number
---@field y number
---@field magnitude number # (read-only)
---@field normalized Host.Vector3 # (read-only)
---@overload fun(arg1?: number, arg2?: number, arg3?: number): Host.Vector3
---@field z number
---@field one Host.Vector3 # (static) (read-only)
---@field right Host.Vector3 # (static) (read-only)
---@field up Host.Vector3 # (static) (read-only)
---@field forward Host.Vector3 # (static) (read-only)
Host.Vector3 = {}

---@param arg1 Host.Vector3
---@param arg2 Host.Vector3
---@param arg3 number
---@return Host.Vector3
function Host.Vector3.Lerp(arg1, arg2, arg3) end

---@param arg1 Host.Vector3
---@param arg2 Host.Vector3
---@return number
function Host.Vector3.Dot(arg1, arg2) end

---@param arg1 Host.Vector3
---@param arg2 Host.Vector3
---@return number
function Host.Vector3.Distance(arg1, arg2) end

---@param arg1 Host.Vector3
---@param arg2 Host.Vector3
---@return Host.Vector3
function Host.Vector3.Cross(arg1, arg2) end

---@param arg1 Host.Vector3
---@param arg2 Host.Vector3
---@param arg3 Host.Vector3
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@return Host.Vector3
---@return Host.Vector3
function Host.Vector3.SmoothDamp(arg1, arg2, arg3, arg4, arg5, arg6) end

---@class Host.Vector3List : Host.List
---@overload fun(): Host.Vector3List
Host.Vector3List = {}

---@class Host.Vector4
---@operator add(Host.Vector4): Host.Vector4
---@operator sub(Host.Vector4): Host.Vector4
---@operator mul(number): Host.Vector4
---@operator mul(Host.Vector4): Host.Vector4
---@operator div(number): Host.Vector4
---@operator unm: Host.Vector4
---@field zero Host.Vector4 # (static) (read-only)
---@field x number
---@field y number
---@field magnitude number # (read-only)
---@field normalized Host.Vector4 # (read-only)
---@overload fun(arg1?: number, arg2?: number, arg3?: number, arg4?: number): Host.Vector4
---@field z number
---@field w number
Host.Vector4 = {}

---@param arg1 Host.Vector4
---@param arg2 Host.Vector4
---@param arg3 number
---@return Host.Vector4
function Host.Vector4.Lerp(arg1, arg2, arg3) end

---@param arg1 Host.Vector4
---@param arg2 Host.Vector4
---@return number
function Host.Vector4.Dot(arg1, arg2) end

---@param arg1 Host.Vector4
---@param arg2 Host.Vector4
---@return number
function Host.Vector4.Distance(arg1, arg2) end

---@enum Host.VerticalWrapMode
Host.VerticalWrapMode = {
  Truncate = 0,
  Overflow = 1,
}

---Plays an Ogg file of Theora video into a texture, on unscaled time, with its Vorbis sound if it has any. The
---callbacks come from its frame hook, never from inside a call, and may do anything to it. Disabling it stops it.
---@class Host.VideoPlayer : Host.Component
---@field isPlaying boolean # (read-only)
---@field texture Host.Texture? # (read-only) The same one for the player's whole life. It is transparent until the first frame.
---@field fileName string # (read-only) What was loaded last. One that a template gives is loaded when the player is created.
---@field autoPlay boolean # Loading a file also plays it.
---@field loop boolean # A video that loops has no end.
Host.VideoPlayer = {}

---Stops, and opens the file in its next frame. The path is looked for under the persistent root, then in the
---package's built-in storage.
---@param path string
function Host.VideoPlayer:Load(path) end

---From the start, unless it is playing. A file that is still to be opened plays once it is ready.
function Host.VideoPlayer:Play() end

---The texture keeps the last picture.
function Host.VideoPlayer:Stop() end

---Turns the image towards a colour with the distance from a centre.
---@class Host.VignetteModel : Host.PostProcessingModel
---@field settings Host.VignetteModel.Settings # A copy: change it and give it back, as `model.settings = settings`.
Host.VignetteModel = {}

---The darkening's strength, edge, centre and colour.
---@class Host.VignetteModel.Settings
---@overload fun(): Host.VignetteModel.Settings
---@field intensity number # How far the corners turn to `color`, from 0 to 1.
---@field smoothness number # From 0.01, a sharp edge close to the corners, to 1, a gradual one from the centre.
---@field center Host.Vector2 # As fractions of the image's width and height.
---@field color Host.Color
Host.VignetteModel.Settings = {}

---@class Host.Wait
Host.Wait = {}

---@return Host.Wait
function Host.Wait.NextFrame() end

---@param arg1 number
---@return Host.Wait
function Host.Wait.Seconds(arg1) end

---@param arg1 number
---@return Host.Wait
function Host.Wait.RealSeconds(arg1) end

---@param arg1 function?
---@return Host.Wait
function Host.Wait.Until(arg1) end

---@return Host.Wait
function Host.Wait.FixedStep() end

---@return Host.Wait
function Host.Wait.EndOfFrame() end

---The fields of a form, in the order they were added. A name may occur more than once.
---@class Host.WebForm : Host.Object
---@overload fun(): Host.WebForm
Host.WebForm = {}

---@param name string
---@param value string
---@overload fun(self: Host.WebForm, name: string, value: number)
function Host.WebForm:AddField(name, value) end

---An empty `fileName` stands for the field's name with ".dat", an empty `mimeType` for plain bytes.
---@param name string
---@param bytes string
---@param fileName? string
---@param mimeType? string
function Host.WebForm:AddFile(name, bytes, fileName, mimeType) end

---A request that runs in the background from the moment it is made, and keeps the answer in memory. Poll it from
---one thread; dropping it aborts it. At most 20 run against one server at a time, and the rest wait their turn.
---
---    const auto request = WebRequest::Get(url);
---    while (!request->isDone()) co_await Wait::NextFrame();
---@class Host.WebRequest : Host.Object
---@field url string # (read-only)
---@field isDone boolean # (read-only)
---@field progress number # (read-only) The share of the stated length that has arrived, from 0 to 1. Without a stated length it creeps towards 1, so that it still moves whenever bytes arrive.
---@field isNetworkError boolean # (read-only) No whole answer came: no connection, a time-out, a body cut short.
---@field isHttpError boolean # (read-only) The status is 400 or above.
---@field error any # (read-only)
---@field status integer # (read-only)
---@field data string # (read-only)
---@field text string # (read-only) The body as UTF-8, without a byte-order mark.
Host.WebRequest = {}

---@param url string
---@return Host.WebRequest?
function Host.WebRequest.Get(url) end

---@param url string
---@param form Host.WebForm
---@return Host.WebRequest?
function Host.WebRequest.Post(url, form) end

---Percent-encodes all but letters, digits and "-._~", for one piece of an address or a form.
---@param text string
---@return string
function Host.WebRequest.Escape(text) end

---Ends the request with a network error, unless it is done.
function Host.WebRequest:Abort() end

---@enum Host.WrapMode
Host.WrapMode = {
  Default = 0,
  Once = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
}

---What `LevelManager` tells a scene. `isSameScene` is true when a scene is replaced by itself.
---@class IScene : Host.Object
local IScene = {}

---A change to this scene has been requested.
---@param isSameScene boolean
function IScene:BeforeInit(isSameScene) end

---The scene has loaded.
---@param isSameScene boolean
function IScene:Init(isSameScene) end

---A change away from this scene has been requested.
---@param isSameScene boolean
function IScene:BeforeDispose(isSameScene) end

---The next scene has loaded.
---@param isSameScene boolean
function IScene:Dispose(isSameScene) end

---Plays its object's particle effect, children included, on unscaled time, so that it runs on while the game is
---slowed or stopped. A system that does not loop is stopped and cleared once its duration has passed.
---@class IgnoreTimeParticleSystem : Host.Component
IgnoreTimeParticleSystem = {}

---Finds the particle systems of the object and of its active descendants again.
function IgnoreTimeParticleSystem:InitChildren() end

---The iOS counterpart of `AndroidBright`. This build does not make one, and its device calls have fixed answers.
---@class IosBright : Host.Component
---@field instance IosBright? # (static)
IosBright = {}

---Runs one of the five device calls below by its name, and drops the result.
---@param funName string
---@param data? string
function IosBright:CallSDKHandler(funName, data) end

function IosBright:OpenAlbum() end

---@param content string
function IosBright:SetTextToClipboard(content) end

---A JSON object with "value" and "platform".
---@return string
function IosBright:GetLanguageAndCountry() end

---@return string
function IosBright:GetAdId() end

---Sets the UI's top inset to 0, and gives it.
---@return integer
function IosBright:DoNotchScreen() end

---@param param string
function IosBright:SDKEvent(param) end

---@param param string
function IosBright:CustomEvent(param) end

---@param param string
---@param desText string
function IosBright:yarlEventError(param, desText) end

---A dotted path whose dots, the children "dian1", "dian2", ..., shrink away one after another on game time once
---`PlayHide()` is called. The path object is destroyed once it has no children left.
---@class JingjidiPathCtrl : Host.Component
---@field fromScale number # The uniform scale of a dot as it starts shrinking.
---@field toScale number # The uniform scale of a dot as it goes.
---@field duration number # In seconds: how long a dot shrinks.
---@field interval number # In seconds of game time: the wait before each dot starts.
JingjidiPathCtrl = {}

---Starts the dots shrinking.
function JingjidiPathCtrl:PlayHide() end

---Destroys the path object.
function JingjidiPathCtrl:Hide() end

---Lifts its part of the UI clear of the soft keyboard while one of its text fields has the focus. It watches the
---fields that are active on its first frame, and measures every tenth frame.
---@class KeyboardTest : Host.Component
---@field anchor UIAnchor? # What is lifted: the anchor of its own object, which is added if there is none.
---@field inputAnchor UIAnchor? # For the scripts; it is not used here.
---@field targetObject Host.SceneObject? # Where the fields are looked for, if not under its own object.
---@field CalTextHeight boolean # Whether the device's text box above the keyboard counts as a part of it.
KeyboardTest = {}

---The function then gets the lift of every measuring, and the anchor is left alone.
---@param fun function?
function KeyboardTest:SetLuaF(fun) end

function KeyboardTest:ClearLuaF() end

---In pixels of the device; 0 when the device has no view to ask.
---@return integer
function KeyboardTest:AndroidGetKeyboardHeight() end

---@return number
function KeyboardTest:IOSGetKeyboardHeight() end

---Switches between the game's scenes, and takes the registered scene objects through each change. A scene's name is
---its file's, with the extension: "City.scene". Main thread only.
---@class LevelManager : Host.Object
---@overload fun(): LevelManager
---@field instance LevelManager # (static) (read-only)
---@field curSceneName string?
---@field curScene IScene? # (read-only)
LevelManager = {}

---Takes the active scene as the start scene.
function LevelManager:Init() end

---The first object of a name stays.
---@param name string
---@param scene IScene?
function LevelManager:AddSVO(name, scene) end

---@param name string
---@return IScene?
function LevelManager:GetSceneByName(name) end

---Replaces the current scene, once the common assets have loaded. Ignored while another change loads its bundles.
---@param sceneName string
---@param commonAssetPaths? string[]
---@param isClearSceneAsset? boolean
function LevelManager:LoadLevel(sceneName, commonAssetPaths, isClearSceneAsset) end

---Loads a scene beside the current one.
---@param sceneName string
function LevelManager:LoadAddLevel(sceneName) end

---@param sceneName string
function LevelManager:UnLoadAddLevel(sceneName) end

---Disposes every scene, and forgets the registrations and the loads under way.
function LevelManager:Destroy() end

function LevelManager:ResetLoginScene() end

---The file's name without its extension.
---@param path string
---@return string
function LevelManager.GetSceneName(path) end

---The time of day of the objects below it: each registered setter takes its colour from one of `lightGradientList`
---at `time`, darkened by `downValue` × `rate`. A fade takes the darkening away over `fadeTime` seconds of unscaled
---time. Scenes and clips set `time` and `playFade`; the setters hear of a change in the same frame, after the clips.
---@class LightColorController : Host.Component
---@field rate number # Strength of the darkening, 0 to 1.
---@field downValue number # The darkening at full strength.
---@field fadeTime number # Seconds that a fade takes; at 0 or less it ends at once.
---@field playFade boolean # A fade of the darkening is running; it ends by itself, with `rate` at 0.
---@field time number # The time of day: the place in the gradients, from 0 to 1.
---@field setters ColorSetterInterface[] # (read-only) In the order they registered.
LightColorController = {}

---Lists the setter once, and colours it at once.
---@param setter ColorSetterInterface?
function LightColorController:RegisterSetter(setter) end

---Takes the setter off the list; its colour stays as it is.
---@param setter ColorSetterInterface?
function LightColorController:ClearRegister(setter) end

---Colours its object's sprite by the day-light of the nearest controller at or above it.
---@class LightColorSetter : ColorSetterInterface
LightColorSetter = {}

---Keeps the layer of the marching lines, its object, a fixed distance in front of the map's camera. Main thread only.
---@class LineSegmentController : ThreadMonoBehavior

---A march on the world map: a band from the start cell to the target cell whose texture scrolls along it, and a
---marker, the child "ArmyObject", that walks from the start to the target on the server clock. The texture holds four
---bands one above the other; the first of the second texture coordinates is the opacity. Set the cells, then the
---times; the line then moves by itself each frame, on the main thread.
---@class LineSegmentSetting : ThreadMonoBehavior
---@field StartCell Host.Vector2 # Cells as the map shows them.
---@field EndCell Host.Vector2 # Cells as the map shows them.
---@field ServerStartCell Host.Vector2 # The same cells with the server's rows.
---@field ServerEndCell Host.Vector2 # The same cells with the server's rows.
---@field LineType integer # The band of the texture, 1 to 4 from the bottom.
---@field ShowLength number # In show type 1, the world length drawn at each end.
---@field LineHeight number # The band's width in world units; the texture repeats once per this length along the line.
---@field Speed number # Texture lengths per second.
---@field ArmyPos number # For the scripts.
---@field LineMaxSpeed integer # The most that `SetArmyTime` sets `Speed` to.
---@field VisibleCon boolean # Lets a line that no camera sees stand still.
LineSegmentSetting = {}

---The map's cells (column, row) of the start and the target, and the server's rows of the two, which measure the
---march. Negative coordinates count as 0, and a target on the start is moved 0.001 to the right. Rebuilds the mesh.
---@param orgX number
---@param orgY number
---@param destX number
---@param destY number
---@param serveOrgY number
---@param serverDestY number
function LineSegmentSetting:SetPosition(orgX, orgY, destX, destY, serveOrgY, serverDestY) end

---The march's start, its end and the end it had before any speed-up, in server-clock milliseconds, and its speed in
---server cells per hour. A march that ends earlier than planned scrolls faster, by as much, up to `LineMaxSpeed`.
---@param sT number
---@param eT number
---@param oT number
---@param speed number
function LineSegmentSetting:SetArmyTime(sT, eT, oT, speed) end

---0 draws the whole band; 1 only its two ends, fading inwards, once the line is long enough for both. Rebuilds the
---mesh; other values leave it as it is.
---@param type integer
function LineSegmentSetting:SetShowType(type) end

---Scrolls the texture by the scaled frame time and places the marker by the server clock. While `VisibleCon` is set
---a line out of sight stands still.
function LineSegmentSetting:CustomUpdate() end

---Lets the scripts send what they have collected: to the crash reporter, or as a form to a log server of their
---choice. A failed upload is logged and not repeated. Main thread only.
---@class LogUpLoadManager : Host.Object
---@field instance LogUpLoadManager # (static) (read-only)
LogUpLoadManager = {}

---Makes a crash report named `id`, unless `id`, `date` or `log` is empty. `url` and `keyStr` are not used.
---@param url string
---@param id string
---@param date string
---@param log string
---@param keyStr? string
function LogUpLoadManager:UpLoadLog(url, id, date, log, keyStr) end

---Adds the device id to the form as "uuid" and posts it in the background, unless `url` is empty.
---@param url string
---@param newForm Host.WebForm?
function LogUpLoadManager:UpLoadInfo(url, newForm) end

---Milliseconds since 1970 in UTC, as decimal text.
---@return string
function LogUpLoadManager.GetNowTime() end

---Copies what is left to read of `input`. The two must differ.
---@param input GameFrameWork.MemoryStream
---@param output GameFrameWork.MemoryStream
function LogUpLoadManager.CopyStream(input, output) end

---A scene whose steps go to the functions of the same names in a script table. The table's "Update" and "FixedUpdate"
---run from its `Init` to its `BeforeDispose`. Making one registers it with `LevelManager` under its name, which
---`LoadLevel` takes too: the name of its file in ResourcesData/Scenes, such as "Hill.scene".
---@class LuaScene : SceneBase
---@overload fun(table: table?, name: string): LuaScene
---@field luatable table?
LuaScene = {}

---The Lua runtime: the one state, the binding of the classes, and script files by their resource paths.
---@class LuaSvr : Host.Object
local LuaSvr = {}

---Runs the file, calls the global function "main" that it defines, and gives that one's result. A missing file and
---an error in the script are logged, and give none.
---@param path string
---@return any
function LuaSvr:start(path) end

---On the city's main camera: asks for the depth texture that depth-based effects need, on devices that the scripts
---rate able to take it ("UserDeviceInfo.isGpuSkin" and "UserDeviceInfo.memoryLevel" of their global data).
---@class MainCityCameraDepth : Host.Component
MainCityCameraDepth = {}

---Tints a material, through its "_TintColor", by the day-light of the controller on its own object.
---@class MaterialColorSetter : ColorSetterInterface
MaterialColorSetter = {}

---Gives its object's renderer its baked light map when the object first becomes active, and then removes itself.
---@class MeshLightmapSetting : Host.Component
MeshLightmapSetting = {}

---Breaks meshes into new ones built from copies of their data; the source is never changed. A mesh's triangles are
---those of all its parts, in order. The copies take positions, normals, texture coordinates and tangents, each only
---where the source has it for every vertex; colours and the second texture coordinates are left behind.
---A source whose triangles name vertices it lacks is refused with `Error`.
---@class MeshUtils
MeshUtils = {}

---Pieces of at most `BreakTrianglesCount` consecutive triangles each, with only the vertices they use. Throws
---`Error` for a count below 1.
---@param arg1 Host.Mesh
---@param arg2 integer
---@return Host.List?
function MeshUtils.BreakMesh(arg1, arg2) end

---The distinct vertex indices of each connected part, in the order of their first use.
---@param srcMesh Host.Mesh
---@return Host.List?
function MeshUtils.BreakMeshConnectData(srcMesh) end

---One mesh for each connected part, its vertices numbered in ascending source order.
---@param srcMesh Host.Mesh
---@return Host.List?
function MeshUtils.BreakMeshConnectMesh(srcMesh) end

---Shatters the flat quad of the object's mesh into `rows` × `cols` jittered boxes of `thick` that fly apart under
---physics, and gives their new root, under the source's parent at its position; none, and nothing made, for fewer
---than two rows or columns or a thickness that is not above 0. Each box takes the source's material and layer,
---gravity by `useGravity` and an equal share of `mass` in kilograms. The four around the middle are pushed away from
---it by `forces` newtons along x and y, and all of them by a thirtieth of that, in whole newtons, along -z. The
---source is left as it is. Throws `Error` for an object without a quad or a renderer.
---@param srcGo Host.SceneObject
---@param rows integer
---@param cols integer
---@param thick number
---@param forces integer
---@param useGravity boolean
---@param mass number
---@return Host.SceneObject?
function MeshUtils.ExplosionGameObject(srcGo, rows, cols, thick, forces, useGravity, mass) end

---One straight leg of a walker's route.
---@class MoveTaskItem : Host.Object
---@overload fun(): MoveTaskItem
---@field fromPos Host.Vector3 # Where the leg starts, in the world.
---@field toPos Host.Vector3 # Where the leg ends, in the world.
---@field rotation Host.Quaternion # Which way the walker faces on this leg, in the world.
---@field speed number # In units a second.
MoveTaskItem = {}

---Shows the download of the expansion file, and restarts the application once it has succeeded.
---@class ObbDownWin : Host.Component

---Height fog on one mesh: every frame its settings go into its renderer's property block, unless the scene-wide
---fog speaks for it.
---@class ObjectFogController : FogSettings
---@field renderer Host.Renderer? # Its own mesh renderer when not set.
---@field mpb Host.PropertyBlock? # Made when missing.
---@field overridedFromGlobalController boolean # The scene-wide fog's settings replace this object's while there is one.
ObjectFogController = {}

---Writes its own settings over the renderer's property block. Nothing while the scene-wide fog overrides it, or
---without a block or a renderer.
function ObjectFogController:Update() end

---Freezes the animation on the state that it is entered on, by stopping the animator's clock.
---@class OpenAreaAnimCtrl2 : Host.StateMachineBehaviour
---@overload fun(): OpenAreaAnimCtrl2
OpenAreaAnimCtrl2 = {}

---Plays out the open-area cut-scene's messages, which its animation's events send. A message is a list of items
---separated by "|", each a name and an action joined by "_" ("A_walk|B_dead|StartFire_3"):
---- "StartFire" and "EndFire" raise "StartOpenAreaFireEffect" and "EndOpenAreaFireEffect" for no object in particular,
---  with the action as the argument;
---- any other name is an NPC under "npc_list", which can "walk", "idle", "stand", "blood" and be "dead".
---Items without an action, and actions or NPCs that are unknown, do nothing.
---@class OpenAreaEventHandler : Host.Component
OpenAreaEventHandler = {}

---Handles the items of a message in their order.
---@param message string
function OpenAreaEventHandler:HandlerMessage(message) end

---An NPC of the open area that starts walking on the bus event "ToggleAction" with the argument "Walk", sent for the
---object two levels above it or for no object in particular.
---@class OpenAreaNpcToggle : Host.Component
---@field animator Host.Animator? # Without one, the first animator under the object, found on the first frame.
---@field ToggleIdle Host.SceneObject? # Kept for the scripts; the component does not read it.
---@field ToggleStand Host.SceneObject? # Kept for the scripts; the component does not read it.
---@field ToggleWalk Host.SceneObject? # Kept for the scripts; the component does not read it.
---@field ToggleDead Host.SceneObject? # Kept for the scripts; the component does not read it.
OpenAreaNpcToggle = {}

---What device and build the game runs on, and the way to reach the device. Main thread only. Before
---`InitPlatformInfo` and `Init` have made the bridges, it answers as a device without any classes would.
---@class PlatformManager : Host.Object
---@overload fun(): PlatformManager
---@field instance PlatformManager # (static) (read-only)
---@field loginType integer # (read-only) 0 is Android, 1 iOS, 2 any other platform.
---@field loginTypeName string # (read-only)
---@field getHardWareUniqueCode string # (read-only) The device id; empty while the device gives none.
---@field screenWidth integer # (read-only)
---@field screenHeight integer # (read-only)
---@field curMaxScreenSize integer # The cap on the longer side of the render resolution, in pixels.
---@field _curMaxScreenSize integer
---@field isReversalScreen boolean # True while the screen is turned to landscape.
PlatformManager = {}

---Makes the objects "PingManager" and "AndroidBright" where they are missing.
function PlatformManager:InitPlatformInfo() end

---Remembers the UI root's fitting and the device's screen size, and makes the device helper.
function PlatformManager:Init() end

---Stores the notch's height as the UI's top inset.
function PlatformManager:InitNotchScreen() end

---@return string
function PlatformManager:GetPlatformId() end

---@return string
function PlatformManager:GetPlatformAliasId() end

---@return string
function PlatformManager:GetExtraSymbol() end

---@return string
function PlatformManager:GetPlatformIdForDll() end

---@return boolean
function PlatformManager:GetIsAB() end

---@return boolean
function PlatformManager:GetIsIphoneX() end

---@return boolean
function PlatformManager:IsLowIphone() end

---@return boolean
function PlatformManager:IsSupportIphone() end

---@return boolean
function PlatformManager:RiddleOpen() end

---@param uid any
---@param accout any
---@param role any
---@param game any
---@param sid any
---@param vip_level any
---@param level any
---@param extra any
function PlatformManager:GotoCustom(uid, accout, role, game, sid, vip_level, level, extra) end

---@param width integer
---@param height integer
function PlatformManager:SetScreenResolution(width, height) end

---{"version": text, "versionCode": number}; the code is -1 when the device does not tell it.
---@return Hashtable?
function PlatformManager:GetAndroidVersionCode() end

---@return Hashtable?
function PlatformManager:GetVersionCode() end

---@return Hashtable?
function PlatformManager:GetIosVersionCode() end

---The version and its code: "1.2.0.45".
---@return string
function PlatformManager:GetAppPackageVersion() end

---@return string
function PlatformManager:GetAppPackageName() end

---The advertising id, or "unknow".
---@return string
function PlatformManager:GetAdId() end

function PlatformManager:Vibrate() end

---In bytes.
---@return integer
function PlatformManager:getSDAvailableSize() end

---@return string
function PlatformManager:getLanguage() end

---@param content string
function PlatformManager:SetTextToClipboard(content) end

---@return string
function PlatformManager:GetLanguageAndCountry() end

---@param funStr string
function PlatformManager:CustomCallFunction(funStr) end

---Starts reading a packaged file into memory.
---@param fileName string
function PlatformManager:StartReadAssetFile(fileName) end

----1 when the file is missing, 1 when its bytes are ready; anything else while it is being read.
---@param fileName string
---@return integer
function PlatformManager:CheckAssetHasLoad(fileName) end

---Hands the bytes over once; nothing when the device holds none.
---@param fileName string
---@return string?
function PlatformManager:GetAssetByte(fileName) end

---@param fileName string
function PlatformManager:ClearOneAssetByte(fileName) end

function PlatformManager:ClearAllAssetByte() end

---Turns the screen to landscape or back to portrait, and swaps the UI root's fitting with it.
---@param isReversal boolean
function PlatformManager:RotateScreen(isReversal) end

---The answer comes in a later frame. A new request replaces one that is pending.
---@param pkgDelegate function?
---@overload fun(self: PlatformManager, pkgDelegate: function?, pack: string)
function PlatformManager:GetPkgSize(pkgDelegate) end

---Base of the screen effects of a camera. When created it makes the effect's own material from `shader`, seeded with
---the values of `_material`; while enabled it draws each image of the camera on its object through `RenderImage`.
---@class PostEffectBase : Host.Component
---@field shader Host.Shader? # Of the effect material; read once, when the component is made.
---@field _Material Host.Material? # (read-only)
PostEffectBase = {}

---The build flags. Each comes from the setting named beside it. Any thread may read them.
---@class PredefineUtil
---@field RELEASE_TYPE ReleaseType # (static) (read-only) The target platform. "releaseType": WIN, ANDROID (the default), IPHONE or NULL.
---@field IS_RELEASE boolean # (static) (read-only) "isRelease", true by default.
---@field IS_RESOURCES boolean # (static) (read-only) Whether content is loaded from the built-in resources instead of bundles. "isResources", false by default.
---@field RELEASE_ID integer # (static) (read-only) The release variant. "releaseId", 1 by default.
---@field IS_SCRIPT_RESOURCE boolean # (static) (read-only) Whether scripts are read as loose files instead of from bundles. "isScriptResource", false by default.
PredefineUtil = {}

---Has no effect: the flags are fixed at start.
function PredefineUtil.SetLoadAB() end

---Data for tools: a material, its atlas description and a frame of it. It does nothing at run time.
---@class QuadImageScript : Host.Component

---A rectangle of the map showing one atlas frame, or animating through several. Its local origin is the pivot, and
---it faces the camera that looks along +z. Set the template and the frame names, then `ReInit`; `Clear` it before it
---goes back to a pool.
---@class QuadSprite : WorldMapBaseQuad
---@field TexturePackPrefab Host.SceneObject? # Carries a `TexturePackMaterial`.
---@field PixelsPreUnit integer # Atlas pixels per world unit.
---@field SourceOrigin Host.Vector2 # In pixels from the untrimmed sprite's top-left corner, y downwards.
---@field IsCenterSourceOrigin boolean # Puts the pivot at the centre of the untrimmed sprite, in whole pixels.
---@field SpriteNames string[] # One shows a still frame, more an animation.
---@field FPS integer
---@field IsLoop boolean
---@field IsScale boolean # Mirrors it left to right about the pivot.
---@field mat Host.Material?
---@field frameIndex integer
---@field currFrameName string
QuadSprite = {}

function QuadSprite:ReInit() end

function QuadSprite:Clear() end

---Takes the atlas material and description of the template, and draws with that material.
function QuadSprite:InitTexturePackMaterial() end

---Rebuilds the vertices and texture coordinates for `currFrameName`; the triangles too when `isInit`. Nothing for a
---frame that the atlas lacks.
---@param isInit? boolean
function QuadSprite:UpdateMesh(isInit) end

---A terrain tile: a diamond 2 units wide and 1 high, centred on its object, showing one atlas frame. Set the template
---and `TileResName`, then `ReInit`; `Clear` it before it goes back to a pool.
---@class QuadTile : WorldMapBaseQuad
---@field TexturePackPrefab Host.SceneObject? # Carries a `TexturePackMaterial`.
---@field PixelsPreUnit integer
---@field SourceOrigin Host.Vector2
---@field TileResName string
---@field ShowMask boolean # Greys the tile.
---@field TextureConfig TexturePackConfig?
---@field mat Host.Material?
QuadTile = {}

function QuadTile:ReInit() end

function QuadTile:Clear() end

---Takes the atlas material and description of the template.
function QuadTile:InitTexturePackMaterial() end

---Rebuilds the mesh for `TileResName`, and draws it with `mat`. Nothing for a frame that the atlas lacks.
function QuadTile:UpdateMesh() end

---A flip-book on a quad: steps the first four texture coordinates of its object's mesh through a grid of equal tiles
---of the material's main texture, at `Fps` frames a second of scaled time, while the quad is seen. The mesh's first
---four vertices are taken to be its bottom-left, top-right, bottom-right and top-left corners. The object's mesh
---becomes its own, so that copies of one template flip apart.
---@class QuadUVAnimation : Host.Component

---@enum ReleaseType
ReleaseType = {
  WIN = 0,
  ANDROID = 1,
  IPHONE = 2,
  NULL = 3,
}

---Scrolls the clouds of the resource map: its renderer's own material starts with its main texture offset by 0.2
---across, and moves it back by 0.2 a second of game time.
---@class ResouceMapCloudController : Host.Component
---@field render Host.MeshRenderer? # Its object's renderer, found at start.
ResouceMapCloudController = {}

---Finds, at start, the area of the ground that the main camera sees: the points of `groundPlane` under the four
---corners of the screen. It is a tool for developers: this build has no debug lines to draw its edges with.
---@class ResourceMapCameraController : Host.Component
---@field groundPlane Host.BoxCollider? # The ground that the corners' rays hit.
---@field v1 Host.Vector3 # World points under the screen's corners (0, 0), (width, 0), (0, height) and (width, height); zero for a corner whose ray misses the ground within 1000 units.
---@field v2 Host.Vector3
---@field v3 Host.Vector3
---@field v4 Host.Vector3
---@field width integer # The main camera's size at start, pixels.
---@field height integer
ResourceMapCameraController = {}

---On the resource map's root: the player drags the main camera over the background quad "BgQuad", and it glides on
---for up to two seconds after a release that follows a recent drag. Positions are world units, pointer positions
---screen pixels.
---@class ResourceMapController : Host.Component
---@field mainCamera Host.SceneObject? # The object tagged "MainCamera".
---@field bgQuad Host.SceneObject? # The child "BgQuad", whose events move the camera.
---@field isPressed boolean # The player holds "BgQuad".
---@field lastPosition Host.Vector3 # The pointer at the last press or drag step.
---@field lastMoveTime number # Game time of the last drag step, seconds.
---@field isStartSlow boolean # The glide is running.
---@field slowAllTime number # Seconds of glide left.
---@field offestX number # The camera's move in each step.
---@field offestY number
---@field cameraPos Host.Vector3 # The camera's last local position.
---@field initPos Host.Vector3 # The camera's local position at start.
---@field minX number # The camera's local position stays within these.
---@field maxX number
---@field minY number
---@field maxY number
ResourceMapController = {}

---Ends the glide.
function ResourceMapController:ResetSlowData() end

---On the resource map's fog camera: each image that the camera draws becomes the "_MainTex" of `material`, the
---overlay's, and goes on unchanged.
---@class ResourceMapFogCameraController : FogCameraController
---@field material Host.Material?
ResourceMapFogCameraController = {}

---A scene that only finds its main camera.
---@class SceneBase : IScene
---@overload fun(name: string): SceneBase
SceneBase = {}

---Moves the city's orthographic main camera: one finger or the mouse drags the view, with an eased follow and a
---glide after release; two fingers pinch and the wheel zooms between `minFov` and `maxFov`. The camera's local
---position stays in a rectangle that grows as the view zooms in. Screen positions are pixels, the rest world units.
---@class SceneMove : Host.Component
---@field isMoveY boolean # Without it the view only pans sideways and does not zoom.
---@field speed number # Divides each component of a glide of 10 units a second or more, once a frame.
---@field slowDown number # Taken off each component of a slower glide once a frame; a component within it stops.
---@field minMove number # Pixels a frame that the pointer must move for a drag to move the view.
---@field minFov number # The limits of the orthographic size.
---@field maxFov number
---@field sensitivity number # Size per unit of the wheel's axis, which moves 0.1 a notch.
---@field lastview number # -1, or the current size, stops zooming.
---@field minX number # The bounds of the camera's local position at size `maxField`.
---@field maxX number
---@field minY number
---@field maxY number
---@field maxField number # The orthographic size at which the bounds are exactly `minX`..`maxX` and `minY`..`maxY`.
---@field smoothTime number # Seconds.
---@field mousePressStatus boolean # A drag is in progress.
---@field isMoveEnd boolean # No glide is running.
---@field lastPosition Host.Vector3 # The pointer in the previous frame, pixels.
---@field moveVector Host.Vector3 # World units a second.
---@field oldPosition1 Host.Vector2 # The two fingers at the last step of the pinch.
---@field oldPosition2 Host.Vector2
---@field distance number # The change of size that the pinch has asked for and the zoom has not yet made.
---@field flag boolean # The pinch made a step during this contact.
---@field cameraVelocity Host.Vector3 # The follow's velocity, world units a second.
---@field isMove boolean # (static) The player is dragging or pinching the view.
---@field isTouchTwo boolean # (static) Two or more touches are down in this frame, so none of them is a click on a building.
SceneMove = {}

---1 when the new pair of points lies farther apart than the old pair, -1 when nearer, 0 when just as far.
---@param oP1 Host.Vector2
---@param oP2 Host.Vector2
---@param nP1 Host.Vector2
---@param nP2 Host.Vector2
---@return integer
function SceneMove:IsEnlarge(oP1, oP2, nP1, nP2) end

---@return boolean
function SceneMove:isCanMove() end

---One step of the glide's decay: `slowDown` toward zero below a magnitude of 10, else divided by `speed`.
---@param sp number
---@return number
function SceneMove:SlowDown(sp) end

---Moves the camera's follow target by `v` (world units a second) over this frame, inside the bounds of the
---current size, and eases the camera toward it.
---@param v Host.Vector3
function SceneMove:moveToVector(v) end

---Gives its object's mesh renderer, or else its skinned mesh renderer, the sorting order `order` when it first runs.
---@class SetSortingLayer : Host.Component
SetSortingLayer = {}

---@class SetSortingLayerForChildrens : Host.Component
SetSortingLayerForChildrens = {}

---Moves a few named shader properties of a model to new values over time, after an optional delay, and reports each
---new value to its owner, which applies it: to a material, a property block, or whatever the name means to it. The
---owner supplies the start values and calls `UpdateMotion` every frame.
---
---A float is a float value, a colour a colour; a colour moves channel by channel. A motion that starts from a value
---of another kind tells only its end.
---@class ShaderMotionControl : Host.Component
---@field shaderMotionProtertys string[] # The properties by index, and the type of each, as they stand when the component first runs.
---@field shaderMotionProtertyTypes ShaderPropertyType[]
---@field isUnscaleTime boolean # Motions run on unscaled time.
---@field onProtertyChange function? # (write-only)
---@field onGetProtertyValue function? # (write-only) Gives the start value of each property when the component first runs. Without it no property has a value.
ShaderMotionControl = {}

---Moves property `propertyIndex` from its current value to `targetValue` in `needTime` seconds, starting
---`delayTime` seconds from now; a later request for the property replaces this one. With neither time nor delay it
---takes the value at once. Ignored for a property without a value.
---@param propertyIndex integer
---@param targetValue any
---@param needTime number
---@param delayTime number
function ShaderMotionControl:StartMotion(propertyIndex, targetValue, needTime, delayTime) end

---Advances the motions to the present and reports what changed.
function ShaderMotionControl:UpdateMotion() end

---@enum ShaderPropertyType
ShaderPropertyType = {
  Color = 0,
  Float = 1,
}

---Passes the animation events of its object's clips on to the event bus as battle events, from `trigerObj`.
---@class SiegeAnimatorEventTriger : Host.Component

---The ordinary soldier, drawn by the GPU-skinning players of its object and its children, which play in step. The
---flash and the shader motions go into the players' property blocks; a dead body greys from 1 to 2 seconds after
---death and dissolves in the last second before it is removed.
---@class SiegeArmyBehavior : SiegeSoldierModel
---@field dissolveWhenDead boolean
---@field dissolveFactoName string
---@field greyFactorName string
SiegeArmyBehavior = {}

---The four shader property identifiers from their names.
function SiegeArmyBehavior:UpdateShaderName() end

---One soldier of a squad: the behaviour that every soldier model shares. The main-thread step picks the target,
---applies what the worker computed, starts attacks and calls the scripts; the worker step counts the cool-down,
---decides approach, surround, back-off and readiness to attack, walks and turns. Both steps, and every member below
---that either reads, are under the battle lock (BattleLock.h). Distances are in multiples of
---`SiegeBattleData.gridSizeY`, measured between rims.
---
---A plain one, without a model, is a base soldier (`_isBaseArmy`): it can stand in as a target, and soldiers that
---attack it keep their own x and close in along the other axes, without surrounding it.
---@class SiegeArmyBehaviorBase : ThreadMonoBehavior
---@field isPriorAttack function? # (static) Asked of each target squad while a soldier gathers candidates: true stops the scan at that squad.
---@field onAttack function?
---@field onDead function?
---@field onMoveEnd function?
---@field onImpact function? # Replaces the built-in knock-back; the third argument is the distance.
---@field onImpactEnd function? # Replaces the built-in end of a knock-back.
---@field getAttackMotion function? # Chooses the attack motion, a `SiegeMotionType`; `attack` without it.
---@field isCanImpact boolean
---@field moveSpeedDampTime number # Per second: how fast the walking speed eases towards the top speed.
---@field tempMoveOffsetPos Host.Vector3 # The offset of the last random scatter.
---@field _turnSmoothing number # Per second: how fast walking and the attack turn turn the soldier.
---@field minAttackDistance number # In grid units: closer than this the soldier steps back, when its squad allows.
---@field maxAttackDistance number # In grid units: the attack range.
---@field attackCD number # Seconds between two attacks.
---@field parmSelf any # The soldier's script table, first argument of each of its callbacks.
---@field isIgnoreTimeScale boolean
---@field moviePlaySpeed number # The animation's playback speed.
---@field maxMoveMovieSpeed number # (write-only)
---@field hitPos Host.Transform[] # (read-only) Where projectiles aim: none for the base.
---@field hitPosOffset number # (read-only)
---@field attackTargetArmy SiegeArmyBehaviorBase? # (read-only) The current target; none without one.
---@field isDead boolean # (read-only)
---@field myTroop SiegeTroopBase? # (read-only) The owning squad; none before `InitTroop` and after death.
---@field troopOffsetPos Host.Vector3 # (read-only) The place in the squad's formation, relative to its anchor.
---@field shaderMotionControl ShaderMotionControl? # (read-only)
---@field myPos Host.Vector3 # (read-only) The simulated position, which the object follows.
SiegeArmyBehaviorBase = {}

---Sets the simulated position from the object's; the rotation likewise.
function SiegeArmyBehaviorBase:UpdateCurPosition() end

function SiegeArmyBehaviorBase:UpdateCurRotation() end

---Ties the soldier to `troop` at `offsetPos` in its formation: the first attack may come at once.
---@param troop SiegeTroopBase?
---@param offsetPos Host.Vector3
function SiegeArmyBehaviorBase:InitTroop(troop, offsetPos) end

---Sends the soldier to `targetPosVec3` at its own height. False when its squad may not move, it is dead or has no
---squad, or that is its destination already.
---@param targetPosVec3 Host.Vector3
---@return boolean
function SiegeArmyBehaviorBase:MoveTo(targetPosVec3) end

---Stops walking where it stands. Nothing when its squad may not move or it has no destination.
function SiegeArmyBehaviorBase:StopMove() end

---@param isLight boolean
function SiegeArmyBehaviorBase:Light(isLight) end

---@param layerIndex integer
function SiegeArmyBehaviorBase:ChangeLayer(layerIndex) end

---Knocks the soldier back from `impactCenter` by `distance`; both steps pause until it ends.
---@param distance number
---@param impactCenter Host.Vector3
---@param isDefaultImpact boolean
function SiegeArmyBehaviorBase:Impact(distance, impactCenter, isDefaultImpact) end

---Plays the knock-back on the object's tween, `distance` backwards. Without a tween it ends at once.
---@param distance number
function SiegeArmyBehaviorBase:ImpactTween(distance) end

---Ends the knock-back tween: `onImpactEnd` when set, else `ImpactEnd`.
function SiegeArmyBehaviorBase:ImpactEndCallBack() end

---Takes the object's position and resumes both steps.
function SiegeArmyBehaviorBase:ImpactEnd() end

---Asks the model to play a motion; a negative `movieSpeedPercent` keeps the playback speed. Main thread or worker.
---@param motionType SiegeMotionType
---@param isResetTime boolean
---@param movieSpeedPercent? number
function SiegeArmyBehaviorBase:UpdateAnim(motionType, isResetTime, movieSpeedPercent) end

---Chooses the target among `targetList`: the first live one that no soldier of the own squad targets, else the
---first live one, else none.
---@param targetList SiegeArmyBehaviorBase[]
function SiegeArmyBehaviorBase:SearchAttackTarget(targetList) end

---Starts an attack now: a skill attack with `isSkill`.
---@param isSkill boolean
function SiegeArmyBehaviorBase:Attack(isSkill) end

---Celebrates at its next chance, after its hesitation.
function SiegeArmyBehaviorBase:Celebrate() end

function SiegeArmyBehaviorBase:CancleCelebrate() end

---A hit: flashes, counts the damage with the squad (which may kill the soldier), and knocks it back from
---`impactCenter` by `impactForce` unless that is the zero vector.
---@param damageNum number
---@param impactCenter Host.Vector3
---@param impactForce number
---@param isDefaultImpact boolean
function SiegeArmyBehaviorBase:DamageHandler(damageNum, impactCenter, impactForce, isDefaultImpact) end

---The model's flash.
function SiegeArmyBehaviorBase:GetHitEffect() end

function SiegeArmyBehaviorBase:Dead() end

---The main-thread step: queues the worker step, then applies what the worker decided.
function SiegeArmyBehaviorBase:CustomUpdate() end

---A soldier that attacks from where it stands: it never approaches, surrounds or backs off.
---@class SiegeArmyBehaviorLocate : SiegeArmyBehavior
SiegeArmyBehaviorLocate = {}

---What the whole battle shares. The scripts write it on the main thread; the soldiers' steps on the worker thread
---read `isBattling` and `gridSizeY`, and see a change at their next step at the latest.
---@class SiegeBattleData
---@field gridSizeX number # (static) The width of one cell of the field. Kept for the scripts only.
---@field gridSizeY number # (static) The unit of distance: every attack, surround and back-off distance is a multiple of it. With 0, every range is 0.
---@field defendList ArrayList? # (static) The scripts' lists of the two sides' squads; the battle itself never reads them.
---@field attackList ArrayList? # (static)
---@field isBattling boolean # (static) While false, squads and soldiers take no decision of their own and projectiles park; script orders still work.
SiegeBattleData = {}

---A boss on GPU-skinning players: several hit points for projectiles, and it fights squads, not soldiers.
---@class SiegeBossBehavior : SiegeArmyBehavior
---@field canGetHit boolean
SiegeBossBehavior = {}

---Fights its targets in stages: a target may be held back under a stage key, and the smallest waiting stage begins
---when the current targets are gone. It walks straight along z.
---@class SiegeBossTroop : SiegeTroopBase
---@field getAttackIndex function? # The stage key of a target being added; 0 for none.
---@field curAttackListIndex integer # (read-only) The key of the stage being fought.
SiegeBossTroop = {}

---With `getAttackIndex` answering a key other than 0, the target waits in that stage.
---@param myUnitId integer
---@param target SiegeTroopBase?
function SiegeBossTroop:AddAttackTarget(myUnitId, target) end

---An arrow, stone or shell of the battle. The scripts register a template a type (`AddBulletSrc`), which fills that
---type's pool one copy a frame; for a shot they take one (`GetBullet`), hold it at the shooter's hand while the attack
---winds up (`ReadyShot`), launch it (`Init`) and hear when it arrives (`onDamageHandler`). It flies on a parabola
---whose time depends only on the launch distance and whose end follows the live target, and can draw a ribbon behind
---it.
---
---Main thread only: the frame driver calls `CustomUpdate` of every enabled projectile, and no worker step is queued.
---A readied projectile takes its place at the hand in the late pass, after the frame's players, poses and tweens have
---moved the hand, and again when it is launched.
---@class SiegeBulletBase : ThreadMonoBehavior
---@field POSITION Host.Vector3 # (static) Where idle projectiles are parked.
---@field tail Host.MeshHolder? # Where the tail ribbon is drawn.
---@field bulletType string # The pool it belongs to.
---@field gravity number # The vertical acceleration of the flight curve.
---@field flyTimeDamp number # The flight time, as a factor on the square root of the distance.
---@field onReadyHandler function? # (write-only) Called when it is readied.
---@field onDamageHandler function? # (write-only) Called when it arrives, in place of recycling it: it stays where it landed until the scripts recycle it.
---@field onUsedHandler function? # (write-only) Called when it is taken from its pool.
---@field onRecycleHandler function? # (write-only) Called when it is put back into its pool.
---@field isIgnoreTimeScale boolean # Flies on unscaled time.
---@field isTail boolean # Draws the tail while it flies.
---@field tailTimePercent number # The longest tail, as a share of the flight time.
---@field attackTargetArmy SiegeArmyBehaviorBase? # (read-only) The soldier it flies at; none without one, and once it is recycled.
---@field attackTargetTroop SiegeTroopBase? # (read-only) That soldier's squad.
---@field myTroop SiegeTroopBase? # (read-only) Launches a readied projectile from where it stands. It flies to the live soldier's hit point, or to the squad's anchor with `isFocusTroop`, and to the last end point it knew once that target is gone or dead; without a target, to `targetPos`.
SiegeBulletBase = {}

---Registers `bullet`'s object as the template of its `bulletType`, and fills that pool to `buffNum`, one copy a
---frame. Nothing when the type has a live template already.
---@param bullet SiegeBulletBase?
---@param buffNum integer
function SiegeBulletBase.AddBulletSrc(bullet, buffNum) end

---An idle projectile of the type, or a new copy of its template; none with neither.
---@param bulletType string
---@return SiegeBulletBase?
function SiegeBulletBase.GetBullet(bulletType) end

---Puts a projectile back into its type's pool while a battle runs; outside one it stays parked, out of every pool.
---A projectile already in its pool is not added twice.
---@param bullet SiegeBulletBase?
function SiegeBulletBase.RecycleBullet(bullet) end

---Forgets every template, destroys every pooled projectile and stops the pools' filling.
function SiegeBulletBase.ClearBuff() end

---Holds the projectile at `readyTranform`, turned from there towards `lookAtTranform` when that is given, until
---`Init`; it then moves and turns with that point as a child of it would, without becoming part of the shooter, so
---a shooter that goes takes no projectile with it. Without `readyTranform` it waits at the origin. `army` is
---accepted and not used.
---@param army SiegeArmyBehaviorBase?
---@param readyTranform Host.Transform?
---@param lookAtTranform Host.Transform?
function SiegeBulletBase:ReadyShot(army, readyTranform, lookAtTranform) end

---Launches a readied projectile from where it stands. It flies to the live soldier's hit point, or to the squad's
---anchor with `isFocusTroop`, and to the last end point it knew once that target is gone or dead; without a target,
---to `targetPos`.
---@param targetArmy SiegeArmyBehaviorBase?
---@param targetPos Host.Vector3
---@param myTroop SiegeTroopBase?
---@param isFocusTroop boolean
function SiegeBulletBase:Init(targetArmy, targetPos, myTroop, isFocusTroop) end

---Drops the targets, disables the projectile, parks it and hands it to `RecycleBullet`.
function SiegeBulletBase:Recycle() end

---The flight of one frame.
function SiegeBulletBase:CustomUpdate() end

---The camera rig of the siege: it follows `lookAtTarget` at a fixed offset scaled by `zoom`, while its child
---"CameraNeck", which holds the camera, turns towards a gaze object. All of it runs on unscaled time, so a slowed
---battle does not slow the camera. Rates are per second, and each frame's factor is clamped to 0..1.
---@class SiegeCameraControler : Host.Component
---@field OUT_POINT Host.Vector3 # (static) Where a glide ends while none is pending.
---@field onCameraEvent function? # (write-only)
---@field moveSmooth number
---@field zoomSmooth number
---@field zoom number # On the rig's offset from the target.
---@field lookAtTarget Host.Transform?
---@field lookAtTargetMoveSmooth number
---@field endDistanceCheck number # In units: a glide this near its end snaps to it.
---@field dirSmooth number # The neck's turning rate, which grows by `dirAddSpeed` every frame while there is a gaze object.
---@field dirAddSpeed number
---@field dirZoom number # Where the neck stands on the line to the gaze object: from 0, at the object, through 0.2, at the rig, to 1, four times as far behind it.
---@field dirZoomSmooth number
---@field isLock boolean # Nothing moves.
---@field isOnlyLook boolean # The neck turns, and nothing else moves.
SiegeCameraControler = {}

---Glides the target to the point's x and z, at its own height.
---@param targetPos Host.Vector3
function SiegeCameraControler:PointToPos(targetPos) end

function SiegeCameraControler:ClearMove() end

---Nothing when `lookAtDir` is already the gaze object. `isResetSmooth` starts the turn again at the default rates;
---an empty handle clears the gaze.
---@param lookAtDir Host.Transform?
---@param isResetSmooth boolean
---@overload fun(self: SiegeCameraControler, lookAtDir: Host.Transform?, dSmooth: number, dAddSpeed: number)
function SiegeCameraControler:SetLookAtDir(lookAtDir, isResetSmooth) end

---The target's position in the world.
---@return Host.Vector3
function SiegeCameraControler:GetCurLookAtPosition() end

---Ends a pending glide at once and puts the rig where `zoom` wants it; the eased zoom stays as it was.
function SiegeCameraControler:ForceUpdatePosition() end

---Puts the neck at once where the gaze wants it, facing the gaze object, or back home without one.
function SiegeCameraControler:ForceUpdateLookAtDir() end

---Where the rig's own animations send their events.
---@param evtType string
function SiegeCameraControler:OnCameraAnimEvent(evtType) end

---The ordinary soldier on the engine's state machines instead of GPU skinning. Each animator has a state per motion,
---named as the motion, an integer parameter "curMotion" that picks the next motion, released (-1) once its state
---plays, and a float "runMotionSpeed" for the rate of the run. The flash goes into the skinned renderers' own
---materials; a lit soldier draws them with the shared unlit shader.
---@class SiegeCompatibleAnimatorBehavior : SiegeSoldierModel
---@field _anims Host.Animator[] # The state machines; the first is the one read. Set on the template, or by the scripts.
SiegeCompatibleAnimatorBehavior = {}

---The ordinary soldier on flip-books of baked meshes. The flash goes into each player's own material, and a lit
---soldier draws it with the shared unlit shader.
---@class SiegeCompatibleArmyBehavior : SiegeSoldierModel
SiegeCompatibleArmyBehavior = {}

---The two shader property identifiers from their names.
function SiegeCompatibleArmyBehavior:UpdateShaderName() end

---A boss on the engine's state machines. Its shader motions and its light go into the skinned renderers' materials.
---@class SiegeCompatibleBossBehavior : SiegeCompatibleAnimatorBehavior
---@field canGetHit boolean
SiegeCompatibleBossBehavior = {}

---The two shader property identifiers from their names.
function SiegeCompatibleBossBehavior:UpdateShaderName() end

---Walks to a fixed point first, and fights from there.
---@class SiegeLocateTroop : SiegeTroopBase
SiegeLocateTroop = {}

---@param arg1 Host.Vector3
function SiegeLocateTroop:SetLocate(arg1) end

---@enum SiegeMotionType
SiegeMotionType = {
  stand = 0,
  attack = 1,
  run = 2,
  die = 3,
  win = 4,
  Standup = 5,
  hit = 6,
  attack01 = 7,
  attack02 = 8,
  attack03 = 9,
  readyIn = 10,
  readyOut = 11,
  stand01 = 12,
  stand02 = 13,
}

---Closes in on its first target squad and orders its soldiers to fight once in range. In lane mode (no back-off, or
---unable to move) it measures along z and drops a target that came too close.
---@class SiegeNormalTroop : SiegeTroopBase
SiegeNormalTroop = {}

---A single actor of the siege (a hero, a messenger, a figure of a cut scene) played by state machines instead of the
---baked players. Sent to a point, it turns towards it, runs there at a rate that follows its speed, stands on arrival
---and tells the scripts.
---
---Its animators have a state for each motion, named as the motion and playing a clip of that name, an integer
---parameter "curMotion" that picks the next motion, and a float "runMotionSpeed" for the rate of the run.
---@class SiegeSimpleAnimatorControl : Host.Component
---@field curMotionName string # (read-only) The clip that plays on the first animator; "stand" when there is none to read. A clip whose name is no motion's counts as no motion: leaving it runs no callback, and any motion asked for is asked of the animators.
---@field isIgnoreTimeScale boolean
---@field audios any[] # The actor's sounds, for the scripts.
---@field parmSelf any # The scripts' own object, handed back on arrival.
---@field onMoveEnd function? # (write-only)
---@field maxMoveMovieSpeed number # In thousandths of a unit a frame: the top speed, and the speed at which the run plays at rate 1.
---@field normalMoveMovieSpeed number
---@field moveSpeedDampTime number # The share of the way to the top speed that it gains a second.
---@field _anims Host.Animator[] # The first is the one read.
SiegeSimpleAnimatorControl = {}

---Enable, or disable, this and every animator.
function SiegeSimpleAnimatorControl:StartUp() end

function SiegeSimpleAnimatorControl:Shutdown() end

---Asks every animator for `motion`, unless it plays already and no `isResetTime` is asked. On a change the
---callback of the motion left runs, then that of the motion begun.
---@param motion SiegeMotionType
---@param isResetTime? boolean
function SiegeSimpleAnimatorControl:PlayerMotion(motion, isResetTime) end

---@param motion SiegeMotionType
---@param action function?
function SiegeSimpleAnimatorControl:SetMotionInCallBack(motion, action) end

---@param motion SiegeMotionType
---@param action function?
function SiegeSimpleAnimatorControl:SetMotionOutCallBack(motion, action) end

---Sends it to the point's x and z, at its own height. False for the point it is already going to. The origin at
---height 0 stands for no target, so a point there sends it nowhere.
---@param targetPos Host.Vector3
---@return boolean
function SiegeSimpleAnimatorControl:MoveTo(targetPos) end

---Stands still where it is, if it was going somewhere.
function SiegeSimpleAnimatorControl:StopMove() end

---What every soldier model adds to the soldier behaviour, whatever plays its animation: motions asked for and played,
---with a callback on entering and on leaving each; the hit flash; the attack turn while standing; and the body's
---fly-back, grey-out, sinking and removal after death. A subclass says how its players are driven.
---
---Clips change only on the main thread. `UpdateAnim` and `UpdateRunMotion` may run on the worker: they record the
---motion, playback speed and run factor on the soldier under the battle lock, and the main-thread step hands them to
---the players. The step takes the request before the motion callbacks run, so a motion that they ask for, `die`
---among them, waits for the next step instead of being lost. The worker reads the playing clip from a copy that the
---main step keeps, never from the players.
---@class SiegeSoldierModel : SiegeArmyBehaviorBase
---@field audios any[] # For the scripts; the model does not read them.
---@field deadDirAngle number # Degrees: at death the body turns by a random angle within half of this either way.
---@field deadFlyDistance number # How far the body slides back at death.
---@field deadDownYPos number # The local height the body sinks to.
---@field deadDestoryTime number # Seconds after death until the body sinks; it is removed 3 seconds later.
---@field isAutoRotation boolean # Turns towards its target while standing.
---@field isReverseDir boolean # Faces the other way.
---@field hitShaderColorName string # The shader colour that the flash sets.
---@field receiveLightShaderName string # Shader float: 1 when the model receives the scene's light, 0 when not.
---@field hitEffectTime number # Seconds of the flash.
---@field hitColor Host.Color # The colour at the flash's peak.
---@field lookAtTarget Host.Vector3 # A point to face; zero faces the target soldier.
local SiegeSoldierModel = {}

---Called when `motion` starts, or is left; replaces the one set before.
---@param motion SiegeMotionType
---@param action function?
function SiegeSoldierModel:SetMotionInCallBack(motion, action) end

---@param motion SiegeMotionType
---@param action function?
function SiegeSoldierModel:SetMotionOutCallBack(motion, action) end

---A squad: one unit of the battle with one pool of hit points, its soldiers, the squads it fights, an anchor that
---walks across the field and the orders it gives its soldiers. Main thread only; it never queues a worker step. Its
---steps and orders hold the battle lock (BattleLock.h), since the soldiers' worker steps read its fields. Distances
---are in multiples of `SiegeBattleData.gridSizeY`, between rims; the zero vector means no destination.
---
---The scripts make it from a template, put its soldiers in `armyList`, tie each to it (`InitTroop`), fill in its
---numbers and call `Init`. The kinds decide what it does in the battle.
---@class SiegeTroopBase : ThreadMonoBehavior
---@field onClientSimulateSearchTarget function? # (static) Asked, with the squad, for new targets when a squad has no live target while the battle runs.
---@field onMoveEndHandler function?
---@field onDamageHandler function? # Replaces the soldier-count rule: true when the struck soldier must die.
---@field onInitHandler function? # At the end of `Init`, with its position and side.
---@field onDestroyHandler function?
---@field isBeset boolean # Soldiers of other squads may surround this squad's soldiers.
---@field canBeset boolean # This squad's soldiers surround their targets.
---@field besetAngle number # In radians: the arc over which the soldiers that share one target spread around it.
---@field armySize number # The radius of one soldier of this squad.
---@field troopType string # The scripts' label.
---@field isCanAttack boolean # The squad takes battle decisions.
---@field isDamaging boolean # While set, the per-frame step is skipped.
---@field yOfferSet Host.Vector3 # The scripts' offset.
---@field minAttackDistance number # In grid units: a target closer than this is too close.
---@field maxAttackDistance number # In grid units: the attack range.
---@field isBackMove boolean # Soldiers step back from a target that is too close; a normal squad then measures the full distance, not along z.
---@field isCanMove boolean # When clear, every move and stop order is ignored.
---@field maxArmyNum integer # Soldiers shown at full hit points.
---@field hp number
---@field maxHp number
---@field deadVoSpeed number # The linear share of the soldier-count curve.
---@field normalMoveSpeed number # The speed at which `run` plays at its natural rate.
---@field endDistanceCheck number # The arrival tolerance, times `moveSpeedPercent`.
---@field maxStupidTime number # In seconds: the longest random hesitation of a soldier before a walk.
---@field parmSelf any # The squad's script table, first argument of each of its callbacks.
---@field moveSpeedDampTime number # How fast the anchor's speed eases towards its top speed, per second.
---@field maxMoveSpeed number # The top speed; setting it sets each soldier's run factor to it over `normalMoveSpeed`.
---@field isIgnoreTimeScale boolean # Squad and soldiers run on unscaled time.
---@field isOrderAttack boolean
---@field moveSpeedPercent number # The speed factor; setting it sets each soldier's playback speed to it.
---@field attackTargets SiegeTroopBase[] # (read-only) The target squads, the first being the current one.
---@field isAttack boolean # (read-only) The attacking side.
---@field isDead boolean # (read-only)
---@field armyList Host.List? # (read-only) The soldiers, in the order the scripts added them. The scripts fill it.
---@field myPos Host.Vector3 # (read-only) The anchor.
SiegeTroopBase = {}

---Puts `newTarget` in the place of `oldTarget`; nothing when that is not a target.
---@param myUnitId integer
---@param oldTarget SiegeTroopBase?
---@param newTarget SiegeTroopBase?
function SiegeTroopBase:ReplaceAndAddAttackTarget(myUnitId, oldTarget, newTarget) end

---Appends `target` unless it is one already.
---@param myUnitId integer
---@param target SiegeTroopBase?
function SiegeTroopBase:AddAttackTarget(myUnitId, target) end

---The targets become a copy of `list`, order and repeats kept.
---@param myUnitId integer
---@param list SiegeTroopBase[]
function SiegeTroopBase:SetAttackTargets(myUnitId, list) end

---Places the squad at `curPos` on the side `isAttack`, with `hpNum` hit points.
---@param curPos Host.Vector3
---@param isAttack boolean
---@param hpNum number
function SiegeTroopBase:Init(curPos, isAttack, hpNum) end

---Walks the anchor, and each soldier to its place in the formation around the destination.
---@param targetPosVec3 Host.Vector3
function SiegeTroopBase:MoveTo(targetPosVec3) end

---As `MoveTo`, and calls `callBack(parm)` once every soldier has arrived or died; at once without soldiers.
---@param targetPosVec3 Host.Vector3
---@param callBack function?
---@param parm any
function SiegeTroopBase:MoveToAndAllEndCallBack(targetPosVec3, callBack, parm) end

---Every soldier plays `motionType`.
---@param motionType SiegeMotionType
---@param isReset boolean
function SiegeTroopBase:UpdateArmyMotion(motionType, isReset) end

---Walks to `targetPosVec3`, each soldier to a random point within `radius` of it.
---@param targetPosVec3 Host.Vector3
---@param radius number
function SiegeTroopBase:RandomMoveTo(targetPosVec3, radius) end

---Counts a hit on `army`: true when that soldier must die.
---@param damageNum number
---@param army SiegeArmyBehaviorBase?
---@return boolean
function SiegeTroopBase:DamageHandler(damageNum, army) end

---Damage spread over the squad; each soldier is knocked back with the chance `randomImpact`.
---@param damageNum number
---@param randomImpact number
---@param impactCenter Host.Vector3
---@param impactForce number
---@param isDefaultImpact boolean
function SiegeTroopBase:RangeDamageHandler(damageNum, randomImpact, impactCenter, impactForce, isDefaultImpact) end

---Whether a soldier of this squad targets `army`. False while the squad may not attack.
---@param army SiegeArmyBehaviorBase?
---@return boolean
function SiegeTroopBase:IsArmyAttacking(army) end

---Kills the squad and its soldiers, and tells the scripts. With `isKill` the soldiers' objects go at once.
---@param isKill boolean
function SiegeTroopBase:Dead(isKill) end

---Every live soldier attacks at once, with its skill.
function SiegeTroopBase:AttackNow() end

function SiegeTroopBase:Celebrate() end

function SiegeTroopBase:CancleCelebrate() end

---Stops; with `isUpdateArmy` each soldier goes back to its place around the anchor, else each stops where it is.
---@param isUpdateArmy? boolean
function SiegeTroopBase:StopMove(isUpdateArmy) end

function SiegeTroopBase:CustomUpdate() end

---Spreads the soldiers that share `attacker`'s target over `besetAngle`.
---@param attacker SiegeArmyBehaviorBase?
function SiegeTroopBase:ConfigBesetAngle(attacker) end

---A wall whose `ShaderMotionControl`, on the same object, moves colours and floats of the wall's own material: a
---change shows on this wall only, even where walls share a material.
---@class SiegeWallBehavior : Host.Component

---A 2D skeletal animation, as far as the UI meets it: in every late frame it hands its object's renderer the materials
---of the current pose, and says so.
---@class SkeletonRenderer : Host.Component
---@field materials Host.Material[]
SkeletonRenderer = {}

---Materials that one slot of its object's renderer may take, as skins.
---@class SkinnedMaterialList : Host.Component
---@field materials Host.Material[] # The skins, by `listIndex`.
SkinnedMaterialList = {}

---Puts `materials[listIndex]` into the renderer's material slot `skinIndex`. Throws `Error` for an index out of
---range or an object without a renderer.
---@param skinIndex integer
---@param listIndex integer
function SkinnedMaterialList:ChangeSkinMaterial(skinIndex, listIndex) end

---A 2D skinned sprite, as far as the UI meets it: it decides the materials and the sorting order of its object's
---renderer, and overwrites them in every late frame.
---@class SkinnedSpriteMesh : Host.Component
---@field sharedMaterials Host.Material[]
---@field sortingOrder integer
SkinnedSpriteMesh = {}

---The scripts' way to sound. Everything happens on one sound object, and nothing without it. Main thread only.
---@class SoundBankManager : Host.Object
---@field instance SoundBankManager # (static) (read-only)
---@field soundObject Host.SceneObject? # (read-only)
SoundBankManager = {}

---Its `SoundSetup` tells where the banks are.
---@param obj Host.SceneObject?
function SoundBankManager:setSoundObject(obj) end

---@param name string?
function SoundBankManager:LoadBank(name) end

---@param name string?
function SoundBankManager:loadBankAsync(name) end

---The playing id; 0 when nothing was started.
---@param voiceEvent string?
---@return integer
function SoundBankManager:playVoice(voiceEvent) end

---@param playingID integer
function SoundBankManager:stopVoice(playingID) end

---The game parameter of that name reaches the value in one second.
---@param voiceEvent string?
---@param value number
function SoundBankManager:SetRTPCValue(voiceEvent, value) end

---A rig for trying a GPU-skinned model and its shader motions from the keyboard, in a test scene:
---
---    A  stand          S  run, in a random colour          D  attack, and switch lighting on or off
---    E  attack         F  run at `test` speed, then 0.1 faster next time
---    J  the five shader motions in, or out again
---
---Frame event 1 returns to "stand"; every frame event is logged.
---@class TestPlayControl : Host.Component
---@field test number # The speed that F gives "run" next.
---@field isReceiveLight boolean # What D writes as "_IsReceiveLight" next time is the opposite.
---@field _isMotionIn boolean # Whether the motions stand as J last moved them in; they start in.
TestPlayControl = {}

---Gives its object's mesh a unit quad whose texture repeats twice each way, for checking an atlas's wrapping.
---@class TestScript : Host.Component

---An atlas description, as sprite-sheet packers write it: "meta.size" and the "frames" by name. Only whole numbers
---are taken.
---@class TexturePackConfig : Host.Object
---@overload fun(arg1: string): TexturePackConfig
---@field TextureWidth integer # (read-only)
---@field TextureHeight integer # (read-only)
---@field FramesTable Hashtable? # Frame name to `Frame`.
local TexturePackConfig = {}

---None when there is no such frame.
---@param frameName string
---@return Frame?
function TexturePackConfig:GetFrameInfoByName(frameName) end

---Sits on an atlas's template: the atlas material, and the description of its frames.
---@class TexturePackMaterial : Host.Component

---Base of components that split their frame between the main thread and one shared worker thread. Overrides of the
---hooks call the base's.
---@class ThreadMonoBehavior : Host.Component
ThreadMonoBehavior = {}

---The main-thread step. An override calls this one to queue its worker step.
function ThreadMonoBehavior:CustomUpdate() end

---Calls `CustomUpdate` on the behaviours that are enabled now, in the order they were enabled. Once a frame.
function ThreadMonoBehavior.StaticUpdate() end

---Discards the queued steps, and waits for the one under way.
function ThreadMonoBehavior.DestroyThread() end

---One dot of a dotted path shrinking away on game time, destroyed once it has shrunk.
---@class ToggleData : Host.Object
---@overload fun(): ToggleData
---@overload fun(dot: Host.Transform?, seconds: number, fromScale: number, toScale: number): ToggleData
---@field child Host.Transform? # Empty once the dot is gone.
---@field TotalTime number # In seconds: how long the shrinking lasts.
---@field LeaveTime number # In seconds: how much of it has passed.
---@field FromVal number # The uniform scale at the start.
---@field ToVal number # The uniform scale at the end.
ToggleData = {}

---Moves on by a frame of game time.
function ToggleData:Tick() end

---A short burst of TV interference over the camera's image: it fades in over `smoothTime`, holds, fades out over
---`smoothTime` and ends by itself after `effectLifeTime`. On unscaled time.
---@class TvInterfereEffect : PostEffectBase
---@field effectLifeTime number # Seconds.
---@field smoothTime number # Seconds of the fade in, and of the fade out.
TvInterfereEffect = {}

---Starts the interference, or starts it again.
function TvInterfereEffect:Interfere() end

---An event trigger that calls functions of its object in place of event entries.
---@class UEventTriggerListener : UIEventTrigger

---Moves its object to a side or corner of the screen, a widget or a panel. At the screen's top it keeps below the
---notch (`LuaManager.windowsTopAnchorSize`).
---@class UIAnchor : Host.Component
---@field uiCamera Host.Camera? # Whose screen it anchors to when there is no container. By default, the camera that draws its layer.
---@field container Host.SceneObject? # A widget, a panel, or any object with widgets below it.
---@field side UIAnchor.Side
---@field runOnlyOnce boolean # It anchors once and disables itself; a change of the screen's size has it anchor once more.
---@field relativeOffset Host.Vector2 # In parts of the area's size.
---@field pixelOffset Host.Vector2 # In screen pixels against a camera, in the container's units otherwise.
---@field anchorIphoneX boolean # Lifts it clear of the home bar of a notched iPhone.
UIAnchor = {}

---Puts `pixelOffset.y` back to what the notch adjustment left; 0 when there was none.
function UIAnchor:ResetPixelOffsetY() end

---The world position that this pixel offset would give, without the top inset. Zero with nothing to anchor to.
---@param offset Host.Vector2
---@return Host.Vector3
function UIAnchor:GetOffByPixOff(offset) end

---@enum UIAnchor.Side
UIAnchor.Side = {
  BottomLeft = 0,
  Left = 1,
  TopLeft = 2,
  Top = 3,
  TopRight = 4,
  Right = 5,
  BottomRight = 6,
  Bottom = 7,
  Center = 8,
}

---Named pictures on one texture. The texture is given directly, by a material, or by a material that is loaded on
---demand from `materialPath`. An atlas with a replacement stands for that one.
---@class UIAtlas : Host.Asset
---@overload fun(): UIAtlas
---@field atlasLoadCompleteMap Hashtable? # (static) (read-only) The atlases whose material has arrived and whose sprites are yet to be redrawn, by material path.
---@field spriteList UISpriteData[]
---@field replacement UIAtlas?
---@field texture Host.Texture? # The material's texture, or else the one that was set.
---@field spriteMaterial Host.Material? # Empty while it is loading. Reading it starts the load when one is due.
---@field materialPath string
---@field assetsPath string # The resource path of the bundle that owns the atlas.
---@field lowMaterialPath string
---@field showMaterialPath string # The path of the material that is shown.
---@field materialTextureWidth integer # The size of the full-resolution texture; 0 means that of the texture in use.
---@field materialTextureHeight integer
---@field lowScale number
UIAtlas = {}

---Empty when there is none of that name.
---@param spriteName string
---@return UISpriteData?
function UIAtlas:GetSprite(spriteName) end

---The names, in the atlas's order.
---@return string[]
function UIAtlas:GetListOfSprites() end

---Its own material, without loading.
---@return Host.Material?
function UIAtlas:GetMaterialByEditor() end

---Has the sprites and labels that draw from it, or from a related atlas, redrawn.
function UIAtlas:MarkAsChangedByUI() end

---Enters it in `atlasLoadCompleteMap`.
function UIAtlas:RefreshMaterial() end

---Whether it, or its replacement, has something to draw with.
---@return boolean
function UIAtlas:CheckMaterial() end

---Whether the material shown is the low-resolution one.
---@return boolean
function UIAtlas:CheckIsLowScale() end

---0 for a texture smaller than the full resolution, -1 for any other or none, -2 when that size is not set.
---@param texture Host.Texture?
---@return integer
function UIAtlas:CheckTextureLowScale(texture) end

---Base of the widgets that show a picture.
---@class UIBasicSprite : UIWidget
---@field type UIBasicSprite.Type
---@field flip UIBasicSprite.Flip
---@field fillDirection UIBasicSprite.FillDirection
---@field fillAmount number # From 0 to 1.
---@field invert boolean # Fills from the other end, or the other way round.
UIBasicSprite = {}

---@enum UIBasicSprite.FillDirection
UIBasicSprite.FillDirection = {
  Horizontal = 0,
  Vertical = 1,
  Radial360 = 2,
}

---@enum UIBasicSprite.Flip
UIBasicSprite.Flip = {
  Nothing = 0,
  Horizontally = 1,
  Vertically = 2,
  Both = 3,
}

---@enum UIBasicSprite.Type
UIBasicSprite.Type = {
  Simple = 0,
  Sliced = 1,
  Filled = 2,
}

---Fires `onClick`, and shows its state through the colour and the sprite of a widget. It leaves the widget's alpha
---alone, and a colour or sprite that the widget is given from outside becomes the normal one.
---@class UIButton : UIEventReceiver
---@field current UIButton? # (static) (read-only) The button whose `onClick` is running.
---@field tweenTarget Host.SceneObject? # The object whose widget shows the state; the button's own when empty.
---@field hover Host.Color # Multiplied into the normal colour.
---@field pressed Host.Color
---@field disabledColor Host.Color
---@field duration number # The seconds that a change of colour takes.
---@field hoverSprite string # A state without a sprite of its own shows the normal one.
---@field pressedSprite string # A state without a sprite of its own shows the normal one.
---@field disabledSprite string # A state without a sprite of its own shows the normal one.
---@field onClick Host.List?
---@field defaultColor Host.Color # The colour of the normal state: the widget's own, until one is set.
---@field normalSprite string # The sprite of the normal state: the widget's own, until one is set.
---@field isEnabled boolean # Whether it takes clicks. Setting it switches the object's collider too.
---@field state UIButton.State # (read-only)
UIButton = {}

---@enum UIButton.State
UIButton.State = {
  Normal = 0,
  Hover = 1,
  Pressed = 2,
  Disabled = 3,
}

---Turns the player's input into the events of `UIEventReceiver`. It sits beside a camera and looks through it for
---colliders. Of several, the one whose camera draws last is asked first.
---@class UICamera : Host.Component
---@field isOverUI boolean # (static) (read-only) Whether a UI element lies under the pointer now.
---@field lastWorldPosition Host.Vector3 # (static) (read-only) Where the last ray of the input hit.
---@field hoveredObject Host.SceneObject? # (static) (read-only)
---@field currentTouch UITouch? # (static) (read-only) The pointer whose event is being delivered; nothing at other times.
---@field selectedObject Host.SceneObject? # (static) The object that gets the keys. A press selects what it hits.
---@field cachedCamera Host.Camera? # (read-only)
---@field eventType UICamera.EventType
---@field eventReceiverMask integer # The layers that get events, among those that the camera draws.
---@field allowMultiTouch boolean
---@field dragThreshold number # The pixels that a press must travel to become a drag.
---@field clickThreshold number # A press that travels more pixels than this is no click.
---@field tooltipDelay number # The seconds that the mouse must rest, or a finger hold, before the tool tip shows.
UICamera = {}

---What a press at that screen position would reach.
---@param screenPosition Host.Vector2
---@return Host.SceneObject?
function UICamera.Raycast(screenPosition) end

---That pointer's release will not be a click.
function UICamera.CancelClick() end

---@enum UICamera.EventType
UICamera.EventType = {
  UI = 0,
  World = 1,
}

---@class UIDragDropContainer : Host.Component
---@field reparentTarget Host.Transform?
UIDragDropContainer = {}

---Follows the pointer when it is dragged, and stays where it is dropped. Within a `UIDragDropContainer` it joins that.
---@class UIDragDropItem : UIEventReceiver
---@field restriction UIDragDropItem.Restriction
---@field pressAndHoldDelay number # In seconds.
---@field dragRoot Host.Transform? # The item hangs under this while it is dragged, so that it can leave a clipping panel.
---@field isDragging boolean # (read-only)
UIDragDropItem = {}

---@enum UIDragDropItem.Restriction
UIDragDropItem.Restriction = {
  None = 0,
  Horizontal = 1,
  Vertical = 2,
  PressAndHold = 3,
}

---A draggable item that tells a script where it was dropped and then returns to its parent's origin.
---@class UIDragDropLuaCallItem : UIDragDropItem

---Hands its object's events to delegates: `UIEventListener::Get(button).onClick = {this, &Window::OnClose};`
---@class UIEventListener : UIEventReceiver
---@field parameter any # Free for the listener's user.
---@field delegateObject any
---@field needsActiveCollider boolean # Only the three drag events get through while the object's collider is missing or disabled.
---@field onHover function? # (write-only)
---@field onPress function? # (write-only)
---@field onClick function? # (write-only)
---@field onDoubleClick function? # (write-only)
---@field onSelect function? # (write-only)
---@field onTooltip function? # (write-only)
---@field onScroll function? # (write-only)
---@field onDragStart function? # (write-only)
---@field onDrag function? # (write-only)
---@field onDragEnd function? # (write-only)
---@field onDragOver function? # (write-only)
---@field onDragOut function? # (write-only)
---@field onDrop function? # (write-only)
---@field onKey function? # (write-only)
---@field onChange function? # (write-only)
---@field onSubmit function? # (write-only)
---@field addHover function? # (write-only)
---@field addPress function? # (write-only)
---@field addClick function? # (write-only)
---@field addDoubleClick function? # (write-only)
---@field addSelect function? # (write-only)
---@field addTooltip function? # (write-only)
---@field addScroll function? # (write-only)
---@field addDragStart function? # (write-only)
---@field addDrag function? # (write-only)
---@field addDragEnd function? # (write-only)
---@field addDragOver function? # (write-only)
---@field addDragOut function? # (write-only)
---@field addDrop function? # (write-only)
---@field addKey function? # (write-only)
---@field addChange function? # (write-only)
---@field addSubmit function? # (write-only)
UIEventListener = {}

---The object's listener, added when it has none.
---@param object Host.SceneObject
---@return UIEventListener
function UIEventListener.Get(object) end

---@param object Host.SceneObject
---@param delegateObject any
---@return UIEventListener
function UIEventListener.Add(object, delegateObject) end

---Empties `parameter`, `delegateObject` and every delegate.
function UIEventListener:Clear() end

---Base of the components that react to the pointer and the keys. `UICamera` calls the hooks of all enabled receivers
---on the object whose collider was hit.
---@class UIEventReceiver : Host.Component

---Binds its object's pointer events to event entries, so that a template can wire them. Under a `UICamera` of the
---world type it serves the objects of a scene too.
---@class UIEventTrigger : UIEventReceiver
---@field onPointerClick Host.List?
---@field onPointerDown Host.List?
---@field onPointerUp Host.List?
---@field onPointerEnter Host.List?
---@field onPointerExit Host.List?
---@field onSelected Host.List?
---@field onUpdateSelected Host.List? # Each frame while the object is selected.
UIEventTrigger = {}

---What a label writes with: a typeface or, when `atlas` is set, one picture for each character.
---@class UIFont : Host.Asset
---@overload fun(): UIFont
---@field typeface Host.Font? # Without one, the default typeface.
---@field atlas UIAtlas?
---@field spritePrefix string # A character's sprite is named by this followed by the character: "damage_7".
---@field defaultSize integer # The font size at which the pictures have their own size.
UIFont = {}

---Places the children on cells of one size, rightwards and downwards.
---@class UIGrid : UILayout
---@field arrangement UIGrid.Arrangement
---@field maxPerLine integer # 0 means one line.
---@field cellWidth number
---@field cellHeight number
---@field pivot UIWidget.Pivot # The point of the block of cell positions that lies at the object's origin.
UIGrid = {}

---@enum UIGrid.Arrangement
UIGrid.Arrangement = {
  Horizontal = 0,
  Vertical = 1,
  CellSnap = 2,
}

---A text field: it edits the text that a label shows while its object has the keyboard selection.
---@class UIInput : UIEventReceiver
---@field current UIInput? # (static) (read-only) The field whose event is running.
---@field label UILabel?
---@field inputType UIInput.InputType
---@field validation UIInput.Validation
---@field onReturnKey UIInput.OnReturnKey
---@field characterLimit integer # 0 means no limit.
---@field activeTextColor Host.Color # Of the typed text; the default text keeps the label's own colour.
---@field onSubmit Host.List?
---@field onChange Host.List?
---@field onKeyboardEnter Host.List?
---@field value string
---@field defaultText string # Shown while the field is empty and not selected: the label's own text, until one is set.
---@field cursorPosition integer # In characters.
---@field isSelected boolean
---@field selection UIInput? # (static) (read-only) The field that has the keyboard selection.
UIInput = {}

---Fires `onSubmit`.
function UIInput:Submit() end

---Fires `onKeyboardEnter`, if the object is active: the platform's soft keyboard reported Enter.
function UIInput:KeyBoardEnter() end

---@enum UIInput.InputType
UIInput.InputType = {
  Standard = 0,
  Password = 1,
}

---@enum UIInput.OnReturnKey
UIInput.OnReturnKey = {
  Submit = 0,
  NewLine = 1,
}

---@enum UIInput.Validation
UIInput.Validation = {
  None = 0,
  Integer = 1,
  Float = 2,
  Alphanumeric = 3,
}

---Shows a text, with the formatting codes that UIText.h lists. A line is `fontSize` units high. Sizes and line breaks
---do not depend on the screen, but the glyphs are drawn for its pixels.
---@class UILabel : UIWidget
---@field text string
---@field font UIFont? # Without one, the default typeface.
---@field fontSize integer
---@field fontStyle UILabel.FontStyle
---@field supportEncoding boolean # When false, formatting codes are shown as they are written.
---@field overflowMethod UILabel.Overflow
---@field overflowEllipsis boolean # Ends a text that was cut short with "...".
---@field maxLineCount integer # 0 for any number.
---@field alignment UILabel.Alignment
---@field spacingX number # Added between characters and between lines.
---@field spacingY number
---@field effectStyle UILabel.Effect
---@field effectColor Host.Color
---@field effectDistance Host.Vector2 # To the right and downwards, in UI units.
---@field processedText string # (read-only) What is shown: without codes, cut short where it must be, with a line break wherever a line ends.
---@field printedSize Host.Vector2 # (read-only) The size that the text takes.
---@field finalFontSize integer # (read-only) The font size after shrinking.
---@field lineCount integer # (read-only)
UILabel = {}

---The width of a text on one line, in this label's font, size and spacing.
---@param text string
---@return number
function UILabel:MeasureWidth(text) end

---The id of the link under the point; nothing when there is none.
---@param worldPoint Host.Vector3
---@return string?
function UILabel:GetUrlAtPosition(worldPoint) end

---@enum UILabel.Alignment
UILabel.Alignment = {
  Automatic = 0,
  Left = 1,
  Center = 2,
  Right = 3,
}

---@enum UILabel.Effect
UILabel.Effect = {
  None = 0,
  Shadow = 1,
  Outline = 2,
  Outline8 = 3,
}

---@enum UILabel.FontStyle
UILabel.FontStyle = {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  BoldAndItalic = 3,
}

---@enum UILabel.Overflow
UILabel.Overflow = {
  ShrinkContent = 0,
  ClampContent = 1,
  ResizeFreely = 2,
  ResizeHeight = 3,
}

---Base of the components that place their object's children: once on the first frame, and then on request. It is
---enabled only while a layout is due.
---@class UILayout : Host.Component
---@field sorting UILayout.Sorting
---@field hideInactive boolean
---@field keepWithinPanel boolean # After a layout the object is moved into its panel's clip region.
---@field onReposition function? # (write-only)
---@field onCustomSort function? # (write-only) Negative when the first child comes before the second.
---@field repositionNow boolean # (write-only)
UILayout = {}

---In layout order.
---@return Host.Transform[]
function UILayout:GetChildList() end

---Places the children, tells the scroll view around them, and calls `onReposition`.
function UILayout:Reposition() end

---@enum UILayout.Sorting
UILayout.Sorting = {
  None = 0,
  Alphabetic = 1,
  Horizontal = 2,
  Vertical = 3,
  Custom = 4,
}

---The measures and motions that the toolkit's parts share.
---@class UIMaths
UIMaths = {}

---The box around the enabled widgets on and below `content`, in the space of `relativeTo`. A panel with a region
---below `content` counts as that region. Without any, an empty box at the origin.
---@param relativeTo Host.Transform
---@param content Host.Transform
---@param inactive? boolean
---@return Host.Bounds
function UIMaths.WidgetBounds(relativeTo, content, inactive) end

---How far a box must move to lie inside an area or, along an axis where it is the larger, to cover it.
---@param min Host.Vector2
---@param max Host.Vector2
---@param areaMin Host.Vector2
---@param areaMax Host.Vector2
---@return Host.Vector2
function UIMaths.ConstrainRect(min, max, areaMin, areaMax) end

---@param from number
---@param to number
---@param strength number
---@param seconds number
---@return number
---@overload fun(from: Host.Vector2, to: Host.Vector2, strength: number, seconds: number): Host.Vector2
---@overload fun(from: Host.Vector3, to: Host.Vector3, strength: number, seconds: number): Host.Vector3
function UIMaths.SpringLerp(from, to, strength, seconds) end

---From -180 to 180.
---@param degrees number
---@return number
function UIMaths.WrapAngle(degrees) end

---Draws the widgets below it, up to the next panel, in the order of their depths and in as few draw calls as their
---materials allow. Panels are drawn in the order of their own depths. A panel that clips also clips those below it.
---@class UIPanel : UIRect
---@field list UIPanel[] # (static) (read-only) The enabled panels, in drawing order.
---@field depth integer
---@field alpha number
---@field parentPanel UIPanel? # (read-only)
---@field widgets UIWidget[] # (read-only) Its enabled widgets, in drawing order.
---@field drawCallCount integer # (read-only)
---@field clipping UIPanel.Clipping
---@field baseClipRegion Host.Vector4 # Centre x, centre y, width and height, before `clipOffset`.
---@field clipSoftness Host.Vector2 # The width of the border in which clipped content fades out.
---@field clipOffset Host.Vector2 # Shifts the region. A scroll view moves the panel one way and this the other.
---@field finalClipRegion Host.Vector4 # (read-only) `localRect` as centre x, centre y, width and height.
---@field width number # (read-only)
---@field height number # (read-only)
---@field renderQueue UIPanel.RenderQueue
---@field startingRenderQueue integer
---@field sortingOrder integer # Of the renderers of its draw calls.
UIPanel = {}

---The nearest panel on the object or above it.
---@param object Host.SceneObject
---@return UIPanel?
function UIPanel.Find(object) end

---Once a frame, after `UIRect::StaticUpdate`: brings the draw calls of all panels up to date.
function UIPanel.StaticLateUpdate() end

---The same pass. Only the first call of a frame does anything.
function UIPanel:Custom_LateUpdate() end

---Runs the pass at once.
function UIPanel:SimpleRefresh() end

---Runs the pass at once, with this panel's draw calls rebuilt.
function UIPanel:Refresh() end

---Has the next pass rebuild the draw calls.
function UIPanel:RebuildAllDrawCalls() end

---@return Host.Vector2
function UIPanel:GetViewSize() end

---Whether the point is inside the region of this panel and of every one above it that clips.
---@param worldPoint Host.Vector3
---@return boolean
function UIPanel:IsVisible(worldPoint) end

---How far a box in the panel's space must move to lie inside the region or, where it is the larger, to cover it.
---The soft border does not count as inside.
---@param min Host.Vector2
---@param max Host.Vector2
---@return Host.Vector3
function UIPanel:CalculateConstrainOffset(min, max) end

---Moves the target by that offset for the widgets under it. False when it had no need to.
---@param target Host.Transform
---@return boolean
function UIPanel:ConstrainTargetToBounds(target) end

---Gives a renderer that is no widget a place among the draw calls.
---@param client GameFrameWork.RenderQueueManage
function UIPanel:addRenderQueueManage(client) end

---@param client GameFrameWork.RenderQueueManage
function UIPanel:removeRenderQueueManage(client) end

---@enum UIPanel.Clipping
UIPanel.Clipping = {
  None = 0,
  SoftClip = 1,
  ConstrainButDontClip = 2,
}

---@enum UIPanel.RenderQueue
UIPanel.RenderQueue = {
  Automatic = 0,
  StartAt = 1,
  Explicit = 2,
}

---Eases a panel's object to a local position in real time while the clip region stays where it is on the screen. It is
---enabled for as long as it moves.
---@class UIPanelSpring : Host.Component
---@field target Host.Vector3 # Replaces the motion under way on that object, with its `onFinished`.
---@field strength number # The distance left shrinks to 1/e in 1/`strength` seconds.
---@field onFinished function?
UIPanelSpring = {}

---Replaces the motion under way on that object, with its `onFinished`.
---@param object Host.SceneObject
---@param target Host.Vector3
---@param strength number
---@return UIPanelSpring
function UIPanelSpring.Begin(object, target, strength) end

---Shows a value from 0 to 1 by drawing that share of a widget.
---@class UIProgressBar : UIEventReceiver
---@field current UIProgressBar? # (static) (read-only) The bar whose `onChange` is running.
---@field foregroundWidget UIWidget? # A filled sprite gets the value as its fill amount; any other widget is drawn shorter.
---@field backgroundWidget UIWidget?
---@field thumb Host.Transform? # Kept at the end of the drawn part.
---@field fillDirection UIProgressBar.FillDirection
---@field numberOfSteps integer # From 2 up, the number of evenly spaced values that it can take.
---@field onChange Host.List?
---@field value number
UIProgressBar = {}

---Lays the foreground and the thumb out again, after a field was changed.
function UIProgressBar:ForceUpdate() end

---@enum UIProgressBar.FillDirection
UIProgressBar.FillDirection = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

---@class UIQuadSprite : QuadSprite
UIQuadSprite = {}

---@param arg1 Host.Shader?
---@return Host.Material?
function UIQuadSprite.GenerateMaterial(arg1) end

---@class UIQuadTile : QuadTile
UIQuadTile = {}

---@param arg1 Host.Shader?
---@return Host.Material?
function UIQuadTile.GenerateMaterial(arg1) end

---Base of widgets and panels: a rectangle whose sides can be anchored, and whose alpha fades all rects below it.
---Rects get no frame hooks; `StaticUpdate` runs them all. A subclass that overrides a hook calls the base version.
---@class UIRect : Host.Component
---@field localRect Host.Rect # (read-only) In its own space.
---@field localCorners Host.Vector3[] # (read-only)
---@field worldCorners Host.Vector3[] # (read-only)
---@field finalAlpha number # (read-only) Its alpha times that of every rect above it.
---@field parent UIRect? # (read-only) The nearest rect above it; for a widget, a panel on its own object comes first.
---@field root UIRoot? # (read-only)
---@field anchorCamera Host.Camera? # (read-only) The camera that draws its layer; empty when there is none.
---@field isAnchored boolean # (read-only)
---@field updateAnchors UIRect.AnchorUpdate
---@field leftAnchor UIRect.AnchorPoint?
---@field bottomAnchor UIRect.AnchorPoint?
---@field rightAnchor UIRect.AnchorPoint?
---@field topAnchor UIRect.AnchorPoint?
UIRect = {}

---Once a frame, before `UIPanel::StaticLateUpdate`: runs `CustomUpdate` of every enabled rect.
function UIRect.StaticUpdate() end

---The rect's work of one frame: its anchors, then `OnUpdate`.
function UIRect:CustomUpdate() end

---Ties each side to the same side of the target, at these offsets. No target frees the sides.
---@param target Host.SceneObject?
---@param left? integer
---@param bottom? integer
---@param right? integer
---@param top? integer
function UIRect:SetAnchor(target, left, bottom, right, top) end

---Looks again for the rects on the targets, and has the anchors applied in the next pass.
function UIRect:ResetAnchors() end

---Applies the anchors now.
function UIRect:UpdateAnchors() end

---Ties one side of a rect to a place on a target: a widget, a panel, or else the target's position.
---@class UIRect.AnchorPoint : Host.Object
---@overload fun(): UIRect.AnchorPoint
---@field target Host.Transform? # Without one the side is free.
---@field relative number? # The place across the target: 0 is its left or bottom, 1 its right or top. Unset, it is the tied side's own.
---@field absolute integer # Added to that place; right and up are positive.
UIRect.AnchorPoint = {}

---@enum UIRect.AnchorUpdate
UIRect.AnchorUpdate = {
  OnEnable = 0,
  OnUpdate = 1,
  OnStart = 2,
}

---The top of a UI. It scales itself so that `activeHeight` of its units fill the screen's height, as seen by an
---orthographic camera of size 1; the cameras directly below it are given that size.
---@class UIRoot : Host.Component
---@field activeHeight integer # (read-only) The screen's height in UI units.
---@field activeSize Host.Vector2 # (read-only) The screen's size in UI units.
---@field pixelSizeAdjustment number # (read-only) UI units in one screen pixel.
---@field scalingStyle UIRoot.Scaling
---@field manualWidth integer # The design size.
---@field manualHeight integer
---@field fitWidth boolean # Which sides of the design must be wholly on screen. With neither, the design covers the screen.
---@field fitHeight boolean
---@field minimumHeight integer # The limits of flexible scaling.
---@field maximumHeight integer
UIRoot = {}

---Sends the message to every active object under a root.
---@param method string
---@param argument? any
function UIRoot.Broadcast(method, argument) end

---Applies the scale now. It also happens every frame.
function UIRoot:UpdateScale() end

---@enum UIRoot.Scaling
UIRoot.Scaling = {
  Flexible = 0,
  Constrained = 1,
}

---A slider whose foreground is a handle that travels along the track.
---@class UIScrollBar : UISlider
---@field barSize number # The handle's share of the track.
UIScrollBar = {}

---Sits on the parent of a scroll view's items, and after each drag brings the nearest of them to the view's centre.
---@class UIScrollCenter : Host.Component
---@field springStrength number
---@field nextPageThreshold number # A drag of more pixels than this moves on by one item even when the centred one is still the nearest. 0 is off.
---@field onCenter function? # When another item is chosen.
---@field onFinished function? # When the item has arrived.
---@field centeredObject Host.SceneObject? # (read-only)
UIScrollCenter = {}

function UIScrollCenter:Recenter() end

---@param item Host.Transform
function UIScrollCenter:CenterOn(item) end

---Lets a drag or the wheel on its object's collider move a scroll view.
---@class UIScrollDragger : UIEventReceiver
---@field scrollView UIScrollView? # The nearest one above the object when empty.
UIScrollDragger = {}

---Scrolls the content of the clipping panel on its object: it moves the object one way and the clip region the other.
---Lengths are in the panel's own units. `UIScrollDragger` feeds it the player's drags.
---@class UIScrollView : Host.Component
---@field movement UIScrollView.Movement
---@field dragEffect UIScrollView.DragEffect
---@field restrictWithinPanel boolean
---@field disableDragIfFits boolean
---@field scrollWheelFactor number # The content moves this many times 2,400 units for a scroll delta of 1: 60 for a notch at first.
---@field dampenStrength number # How quickly momentum dies: it shrinks to 1/e in 1/`dampenStrength` seconds.
---@field horizontalScrollBar UIScrollBar?
---@field verticalScrollBar UIScrollBar?
---@field parmSelf any
---@field GetmMomentum Host.Vector3 # The content's speed after a drag, in units a second.
---@field GetmScroll number # The scroll delta that is still to be applied.
---@field panel UIPanel? # (read-only)
---@field bounds Host.Bounds # (read-only) Around the content's widgets, in the view's own space. It is measured once a frame at most.
---@field canMoveHorizontally boolean # (read-only)
---@field canMoveVertically boolean # (read-only)
---@field shouldMoveHorizontally boolean # (read-only) Whether the content is larger than the clip region that way.
---@field shouldMoveVertically boolean # (read-only)
---@field isDragging boolean # (read-only)
---@field onDragStarted function? # (write-only)
---@field onDragFinished function? # (write-only)
---@field onMomentumMove function? # (write-only) Each frame of the glide after a drag or a turn of the wheel, and at least once.
---@field onStoppedMoving function? # (write-only) Once the glide, and any spring that follows it, is over.
UIScrollView = {}

---The content has changed within this frame.
function UIScrollView:InvalidateBounds() end

---Moves the content.
---@param offset Host.Vector3
function UIScrollView:MoveRelative(offset) end

---From (0, 0), which shows the content's top left, to (1, 1).
---@param x number
---@param y number
function UIScrollView:SetDragAmount(x, y) end

---Stops, measures the content and goes to its start.
function UIScrollView:ResetPosition() end

---Brings content that was pulled past its end back, at once or by a spring. False when it was in place.
---@param instant boolean
---@return boolean
function UIScrollView:RestrictWithinBounds(instant) end

function UIScrollView:DisableSpring() end

---Ends the glide and the spring.
function UIScrollView:Halt() end

---@param isPressed boolean
function UIScrollView:Press(isPressed) end

function UIScrollView:Drag() end

---@param delta number
function UIScrollView:Scroll(delta) end

---@param recalculateBounds? boolean
function UIScrollView:UpdateScrollbars(recalculateBounds) end

---@enum UIScrollView.DragEffect
UIScrollView.DragEffect = {
  None = 0,
  Momentum = 1,
  MomentumAndSpring = 2,
}

---@enum UIScrollView.Movement
UIScrollView.Movement = {
  Horizontal = 0,
  Vertical = 1,
  Unrestricted = 2,
}

---A bar whose value the player sets, by its object's collider or the thumb's.
---@class UISlider : UIProgressBar
---@field onDragFinished function? # When the player lets go.
UISlider = {}

---Shows one picture of an atlas. Without an atlas or a name it draws nothing; a name that the atlas lacks is logged
---once and drawn as a placeholder.
---
---The opaque colours (level / 255, 0, 0), for the levels 0 to 3, draw it in greys that darken with the level.
---@class UISprite : UIBasicSprite
---@field atlas UIAtlas?
---@field spriteName string
UISprite = {}

---Empty without an atlas, or when that has no sprite of the name.
---@param name string
---@return UISpriteData?
function UISprite:GetSprite(name) end

---@param amount number
function UISprite:SetFillAmout(amount) end

---While it waits for its atlas's material, has the loader look at it every 10 frames.
function UISprite:CheckWebUIHandler() end

---One picture of an atlas, in pixels of the full-resolution texture, counted from its top left.
---@class UISpriteData : Host.Object
---@overload fun(): UISpriteData
---@field name string
---@field x integer
---@field y integer
---@field width integer
---@field height integer
---@field borderLeft integer # What keeps its size when the sprite is sliced.
---@field borderRight integer
---@field borderTop integer
---@field borderBottom integer
UISpriteData = {}

---Places the children in rows and columns that are as large as their largest child's widgets.
---@class UITable : UILayout
---@field columns integer # 0 means one row.
---@field direction UITable.Direction
---@field padding Host.Vector2 # On each side of each cell.
---@field pivot UIWidget.Pivot # The point of the table that lies at the object's origin.
---@field cellAlignment UIWidget.Pivot # Where a child sits in a cell that is larger than it.
UITable = {}

---@enum UITable.Direction
UITable.Direction = {
  Down = 0,
  Up = 1,
}

---The formatting codes of labels. Anything else in brackets is plain text.
---
---    [RRGGBB] ... [-]                   a colour, multiplied by the label's; they nest
---    [c] ... [/c]                       colours that the label's does not change
---    [b] [i] [u] [s] [sup] [sub]        bold, italic, underlined, struck, raised, lowered; each ends at [/b] ...
---    [url=id] ... [/url]                a link
---@class UIText
UIText = {}

---@param text string
---@return string
function UIText.StripCodes(text) end

---Six upper-case hexadecimal digits.
---@param color Host.Color
---@return string
function UIText.EncodeColor(color) end

---The opaque colour of six hexadecimal digits; nothing for any other text.
---@param digits string
---@return Host.Color?
function UIText.ParseColor(digits) end

---Shows a whole texture, or a part of it. With neither texture nor material it is a rectangle of its colour.
---@class UITexture : UIBasicSprite
---@field mainTexture Host.Texture?
---@field material Host.Material? # Draws it in place of the toolkit's shader. Its texture serves when the widget has none.
---@field uvRect Host.Rect # The part that is shown, from 0 to 1, counted from the bottom left.
---@field border Host.Vector4 # For slicing: left, bottom, right and top, in pixels.
UITexture = {}

---A check box, or, with a group, a radio button. `onChange` also fires on its first frame, with the starting value.
---@class UIToggle : UIEventReceiver
---@field current UIToggle? # (static) (read-only) The toggle whose `onChange` is running.
---@field group integer # Of the enabled toggles with one group other than 0, at most one is on.
---@field optionCanBeNone boolean # A click may turn the group's chosen toggle off.
---@field activeSprite UIWidget? # Shown while the toggle is on.
---@field instantTween boolean # It appears and goes without a fade.
---@field onChange Host.List?
---@field value boolean
UIToggle = {}

---@param value boolean
---@param notify? boolean
function UIToggle:Set(value, notify) end

---The enabled toggle of the group that is on.
---@param group integer
---@return UIToggle?
function UIToggle.GetActiveToggle(group) end

---@class UITouch
---@field id integer
---@field pos Host.Vector2
---@field delta Host.Vector2
---@field totalDelta Host.Vector2
---@field current Host.SceneObject?
---@field pressed Host.SceneObject?
---@field dragStarted boolean

---Helpers for building and changing a tree of UI objects.
---@class UITree
---@field uiLayer integer # (static) (read-only) The layer that the UI is on: the setting "uiLayer", 5 by default.
UITree = {}

---An enabled camera that draws the layer: one under a UI root if there is any. Empty when there is none.
---@param layer integer
---@return Host.Camera?
function UITree.FindCameraForLayer(layer) end

---A new object at the parent's origin and on its layer.
---@param parent Host.SceneObject
---@param name string
---@return Host.SceneObject?
function UITree.AddChild(parent, name) end

---The same with a copy of a template.
---@param parent Host.SceneObject
---@param original Host.SceneObject
---@return Host.SceneObject?
function UITree.AddCopy(parent, original) end

---For the object and all below it.
---@param object Host.SceneObject
---@param layer integer
function UITree.SetLayer(object, layer) end

---The names from its root down to it, joined by "/".
---@param object Host.SceneObject
---@return string
function UITree.PathOf(object) end

---A depth in front of every widget on and below the object.
---@param object Host.SceneObject
---@return integer
function UITree.NextDepth(object) end

---@class UITweenAlpha : UITweener
---@field from number
---@field to number
---@field value number
UITweenAlpha = {}

---@param arg1 Host.SceneObject
---@param arg2 number
---@param arg3 number
---@return UITweenAlpha
function UITweenAlpha.Begin(arg1, arg2, arg3) end

---@class UITweenColor : UITweener
---@field from Host.Color
---@field to Host.Color
---@field value Host.Color
UITweenColor = {}

---@param arg1 Host.SceneObject
---@param arg2 number
---@param arg3 Host.Color
---@return UITweenColor
function UITweenColor.Begin(arg1, arg2, arg3) end

---Plays a group of an object's tweeners together, when it is told to or on a pointer event.
---@class UITweenPlayer : UIEventReceiver
---@field current UITweenPlayer? # (static) (read-only) The player whose `onFinished` is running.
---@field tweenTarget Host.SceneObject? # The player's own object when empty. It is activated for a play.
---@field tweenGroup integer
---@field includeChildren boolean
---@field trigger UITweenPlayer.Trigger
---@field playDirection UITweenPlayer.Direction
---@field resetOnPlay boolean
---@field disableWhenFinished UITweenPlayer.DisableCondition # When the target is deactivated.
---@field onFinished Host.List? # When all of the tweeners have finished.
UITweenPlayer = {}

---False turns `playDirection` round.
---@param forward? boolean
function UITweenPlayer:Play(forward) end

---@enum UITweenPlayer.Direction
UITweenPlayer.Direction = {
  Forward = 0,
  Reverse = 1,
  Toggle = 2,
}

---@enum UITweenPlayer.DisableCondition
UITweenPlayer.DisableCondition = {
  Never = 0,
  AfterForward = 1,
  AfterReverse = 2,
}

---@enum UITweenPlayer.Trigger
UITweenPlayer.Trigger = {
  Manual = 0,
  Click = 1,
  Hover = 2,
  Press = 3,
}

---@class UITweenPosition : UITweener
---@field from Host.Vector3
---@field to Host.Vector3
---@field value Host.Vector3
UITweenPosition = {}

---@param arg1 Host.SceneObject
---@param arg2 number
---@param arg3 Host.Vector3
---@return UITweenPosition
function UITweenPosition.Begin(arg1, arg2, arg3) end

---@class UITweenRotation : UITweener
---@field from Host.Vector3
---@field to Host.Vector3
---@field value Host.Vector3
UITweenRotation = {}

---@param arg1 Host.SceneObject
---@param arg2 number
---@param arg3 Host.Vector3
---@return UITweenRotation
function UITweenRotation.Begin(arg1, arg2, arg3) end

---@class UITweenScale : UITweener
---@field from Host.Vector3
---@field to Host.Vector3
---@field value Host.Vector3
UITweenScale = {}

---@param arg1 Host.SceneObject
---@param arg2 number
---@param arg3 Host.Vector3
---@return UITweenScale
function UITweenScale.Begin(arg1, arg2, arg3) end

---@class UITweenSize : UITweener
---@field from Host.Vector2
---@field to Host.Vector2
---@field value Host.Vector2
UITweenSize = {}

---@param arg1 Host.SceneObject
---@param arg2 number
---@param arg3 Host.Vector2
---@return UITweenSize
function UITweenSize.Begin(arg1, arg2, arg3) end

---Base of the tweens that a template puts on a widget. One plays while it is enabled, and disables itself at its end.
---@class UITweener : Host.Component
---@field current UITweener? # (static) (read-only) The tweener whose `onFinished` is running.
---@field method Host.Ease
---@field animationCurve Host.AnimationCurve? # Takes the place of `method`.
---@field style UITweener.Style
---@field delay number # In seconds.
---@field duration number
---@field ignoreTimeScale boolean
---@field tweenGroup integer # For `UITweenPlayer`.
---@field onFinished Host.List?
---@field isForward boolean # (read-only)
---@field tweenFactor number # How far it is, from 0 to 1, before easing.
UITweener = {}

---Shows that point at once.
---@param factor number
function UITweener:Sample(factor) end

---Goes on from where it is.
---@param forward boolean
function UITweener:Play(forward) end

function UITweener:PlayForward() end

function UITweener:PlayReverse() end

---Plays towards the end that it was not heading for; forward when it is at its start.
function UITweener:Toggle() end

---Goes to the start of the direction that it has, and will wait out its delay again.
function UITweener:ResetToBeginning() end

---@enum UITweener.Style
UITweener.Style = {
  Once = 0,
  Loop = 1,
  PingPong = 2,
}

---A rectangle of the UI with a size, a pivot, a colour and a depth in its panel. This class draws nothing itself: it
---serves as a container, an anchor target or an area to press. An object on layer 0 takes its panel's layer.
---@class UIWidget : UIRect
---@field width integer # In UI units, from 0 to `kMaxSize`.
---@field height integer
---@field localSize Host.Vector2 # (read-only)
---@field pivot UIWidget.Pivot # The point of the rectangle that lies at the object's position.
---@field pivotOffset Host.Vector2 # (read-only)
---@field color Host.Color
---@field alpha number
---@field depth integer # Greater depths are drawn later; at equal depths, the younger widget is.
---@field drawRegion Host.Vector4 # The part of the rectangle that is drawn into: left, bottom, right and top, each from 0 to 1.
---@field drawingDimensions Host.Vector4 # (read-only) The same in its own space.
---@field panel UIPanel? # (read-only) Empty while it is disabled, or under no panel and no root.
---@field isVisible boolean # (read-only) Enabled, in an enabled panel, and not faded out. Clipping does not count: see `UIPanel::IsVisible`.
---@field autoResizeBoxCollider boolean # Keeps the collider fitted.
UIWidget = {}

---@param width integer
---@param height integer
function UIWidget:SetDimensions(width, height) end

---Takes the size of its picture or text.
function UIWidget:MakePixelPerfect() end

---Has its geometry made again in the next pass.
function UIWidget:MarkAsChanged() end

---Fits the object's box collider, if any, to what is drawn.
function UIWidget:ResizeCollider() end

---@enum UIWidget.Pivot
UIWidget.Pivot = {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8,
}

Vantrel_Core = {}

---Actions that run one after another: each is given the call that starts the next one.
---@class Vantrel_Core.ActionQueue : Host.Object
---@overload fun(): Vantrel_Core.ActionQueue
Vantrel_Core.ActionQueue = {}

---@param action function?
function Vantrel_Core.ActionQueue:AddAction(action) end

---An action that goes on after that many real seconds, in whole milliseconds, on the main thread, and only while
---the queue lives.
---@param seconds number
function Vantrel_Core.ActionQueue:AddDelay(seconds) end

---From the first action. The list is cleared once the last one calls on.
function Vantrel_Core.ActionQueue:QueueStart() end

---@return boolean
function Vantrel_Core.ActionQueue:IsFinished() end

---Makes the mesh of its object so large to the cameras that it is never culled.
---@class Vantrel_Core.AlwaysRender : Host.Component
Vantrel_Core.AlwaysRender = {}

---A chain of cubic Bézier curves, authored in the spline object's local space. Control point i is point 3i, with
---its backward tangent point at 3i - 1 and its forward one at 3i + 1; n curves take 3n + 1 points. Points along the
---whole spline are found by length, measured once in world units; points along one curve by its parameter.
---@class Vantrel_Core.BezierSpline : Host.Component

---Bit operations on 32-bit integers, for scripts whose numbers have none.
---@class Vantrel_Core.BitOperator
Vantrel_Core.BitOperator = {}

---@param a integer
---@param b integer
---@return integer
function Vantrel_Core.BitOperator.And(a, b) end

---@param a integer
---@param b integer
---@return integer
function Vantrel_Core.BitOperator.Or(a, b) end

---@param a integer
---@return integer
function Vantrel_Core.BitOperator.Not(a) end

---@param a integer
---@param b integer
---@return integer
function Vantrel_Core.BitOperator.Xor(a, b) end

---The camera that follows a shot. It sits beside a `BezierSpline`, and the object above it is the one that carries
---the spline from the shot's start to its end. A flight runs on real time, so slow motion does not slow it.
---@class Vantrel_Core.BulletPath : Host.Component
---@field time number # The flight's length, in real seconds.
---@field RotateCamera boolean # False turns the camera to the look-at target after every step of the flight.
---@field PathEase Host.Ease # Of the camera's way along the path; Unset takes `Curve`.
---@field Curve Host.AnimationCurve? # The camera's share of the way over the share of the time, when `PathEase` is Unset; linear when missing.
---@field BulletCurve Host.AnimationCurve? # The parent's share of the way from start to end over the share of the flight; linear when missing.
---@field ShakeAble boolean # Held for the scripts; the flight does not read them.
---@field ShakeInfo Host.Vector3[]
Vantrel_Core.BulletPath = {}

---Puts `cameraRoot` at `s` facing `lookat`; from the next frame on flies it along the spline for `time` real
---seconds while the parent moves from `s` to `e`, then calls `func`. A `time` of 0 or less lands at once.
---@param cameraRoot Host.Transform?
---@param lookat Host.Transform?
---@param s Host.Vector3
---@param e Host.Vector3
---@param func function?
function Vantrel_Core.BulletPath:Run(cameraRoot, lookat, s, e, func) end

---Beside a canvas button, passes its clicks, or its presses and releases, to a script function.
---@class Vantrel_Core.ButtonExtension : Host.Component
Vantrel_Core.ButtonExtension = {}

---The button of its object, as it was when the component was created.
---@return Host.Button?
function Vantrel_Core.ButtonExtension:GetButton() end

---Removes every click listener, those of the template too, and the press function; then `f` hears the clicks.
---@param f function?
function Vantrel_Core.ButtonExtension:AddButtonClickListener(f) end

---Removes every click listener; then `f` hears presses (true) and releases (false) while the button is
---interactable.
---@param f function?
function Vantrel_Core.ButtonExtension:AddButtonDownUpListener(f) end

---@class Vantrel_Core.CameraClear : Host.Component
Vantrel_Core.CameraClear = {}

---Shakes the viewport of the camera on its object on scaled time. Once stopped it never shakes again.
---@class Vantrel_Core.CameraShake : Host.Component
Vantrel_Core.CameraShake = {}

---How hard (`sl`) and for how many seconds (`st`).
---@param sl number
---@param st number
function Vantrel_Core.CameraShake:Shake(sl, st) end

---Puts the viewport back, for good.
function Vantrel_Core.CameraShake:Stop() end

---On a part of a cut-scene's character: readies its materials for the scene's light.
---@class Vantrel_Core.CutSceneItem : Host.Component
Vantrel_Core.CutSceneItem = {}

---Without a direction the parts get the human shader without light or x-ray; with a 3-vector their shadows fall
---along it onto a ground 0.01 high. Throws `Error` for anything else.
---@param lightDir? any
function Vantrel_Core.CutSceneItem:InitCutSceneItem(lightDir) end

---@enum Vantrel_Core.DayOrNightType
Vantrel_Core.DayOrNightType = {
  DAY = 0,
  DUSK = 1,
  NIGHT = 2,
}

---@class Vantrel_Core.DefaultJsonConvert : Vantrel_Core.IJsonConvert
---@field INSTANCE Vantrel_Core.DefaultJsonConvert # (static) (read-only)
Vantrel_Core.DefaultJsonConvert = {}

---Helps set a ragdoll up: makes its bodies heavier, and copies components from a model's bones to another's.
---@class Vantrel_Core.DollUtils : Host.Component
---@field Model Host.SceneObject?
---@field TargetList Host.SceneObject[]
Vantrel_Core.DollUtils = {}

---Triples the mass of every active rigid body on its object and below.
function Vantrel_Core.DollUtils:Run() end

---Gives `destination` a component of the type of `component`, adding one when it has none, with every member that
---can be read and written copied over but "name" and "connectedBody"; gives that component. Throws `Error` for a
---transform, which every object has.
---@param component Host.Component?
---@param destination Host.SceneObject?
---@return Host.Component?
function Vantrel_Core.DollUtils:CopyComponent(component, destination) end

---The scripts' switch of the lens flare on its object.
---@class Vantrel_Core.EmitterCtrl : Host.Component
Vantrel_Core.EmitterCtrl = {}

---The camera whose images show the flare. Nothing without a flare.
---@param camera Host.Camera?
function Vantrel_Core.EmitterCtrl:SetCamera(camera) end

---Turns the flare off.
function Vantrel_Core.EmitterCtrl:Close() end

---Turns the scripts' event tables into dictionaries.
---@class Vantrel_Core.EventManagerUtil : Host.Object
---@field INSTANCE Vantrel_Core.EventManagerUtil # (static) (read-only)
Vantrel_Core.EventManagerUtil = {}

---Each entry of the table, under its key as text: a key 1 becomes "1".
---@param table table?
---@return Hashtable?
function Vantrel_Core.EventManagerUtil:LuaTableToDic(table) end

---Converts the table, and goes no further: there is no event log to send it to.
---@param eventName string
---@param table table?
function Vantrel_Core.EventManagerUtil:EventMgrLogEvent(eventName, table) end

---What the sniper's scripts ask of the engine in one call: tweens and paths, ray casts, ragdoll hits, positional
---sound, text fitting, shader changes, skinned combining with levels of detail, light maps, playback on real time,
---cut-scenes and haptics. Main thread only; the tweens' and routines'
---callbacks come in later frames, and end with the objects that they move.
---@class Vantrel_Core.ExtendFunction
Vantrel_Core.ExtendFunction = {}

---Moves the target through the world points over `duration`, along a curve through them. `easeNum` 1 is in-out
---quad, anything else linear. With `towards` 0 the target faces its way, and a yoyo (`loopType` 1) becomes a walk
---of `loopNum` legs, back and forth, calling `onComplete` after each; 0 or less walks for ever. Otherwise the
---tween loops `loopNum` times (-1 for ever) by `loopType`. Gives the tween, or the first leg.
---@param target Host.Transform?
---@param path Host.Vector3[]
---@param duration number
---@param loopNum integer
---@param loopType integer
---@param towards integer
---@param easeNum integer
---@param onWaypointChangeCall function?
---@param onUpdate function?
---@param onComplete function?
---@param onKill function?
---@param id string
---@return Host.PathTween?
function Vantrel_Core.ExtendFunction.TweenPathEx(target, path, duration, loopNum, loopType, towards, easeNum, onWaypointChangeCall, onUpdate, onComplete, onKill, id) end

---@param getter function?
---@param setter function?
---@param endValue number
---@param duration number
---@overload fun(getter: function?, setter: function?, endValue: number, duration: number, completedCall: function?)
---@overload fun(getter: function?, setter: function?, endValue: Host.Vector3, duration: number, completedCall: function?, id: string): Host.Tween?
---@overload fun(getter: function?, setter: function?, endValue: Host.Vector3, duration: number, completedCall: function?)
---@overload fun(getter: function?, setter: function?, endValue: Host.Color, duration: number, completedCall: function?)
function Vantrel_Core.ExtendFunction.TweenTo(getter, setter, endValue, duration) end

---Kills the camera's tweens where they stand, then eases its field of view on scaled time.
---@param camera Host.Camera?
---@param endValue number
---@param duration number
---@param easeNum integer
---@param completedCall function?
function Vantrel_Core.ExtendFunction.DOFieldOfView(camera, endValue, duration, easeNum, completedCall) end

---@param transform Host.Transform?
---@param point Host.Vector3
---@param duration number
function Vantrel_Core.ExtendFunction.TweenLookAt(transform, point, duration) end

---`curPos`, then the table's points from the 1-based index `wayIndex` + 2 to its end.
---@param curPos Host.Vector3
---@param table table?
---@param wayIndex integer
---@return Host.Vector3[]
function Vantrel_Core.ExtendFunction.GetNpcEscapePath(curPos, table, wayIndex) end

---The part flinches from `forceVelocity`, metres a second in world space.
---@param ragdollMgr Host.RagdollManager?
---@param transform Host.Transform?
---@param forceVelocity Host.Vector3
function Vantrel_Core.ExtendFunction.StartHitReaction(ragdollMgr, transform, forceVelocity) end

---The figure falls as a ragdoll, the part pushed by `forceVelocity`.
---@param ragdollMgr Host.RagdollManager?
---@param transform Host.Transform?
---@param forceVelocity Host.Vector3
function Vantrel_Core.ExtendFunction.StartRagdoll(ragdollMgr, transform, forceVelocity) end

---Blends the manager back to its animation.
---@param ragdollMgr Host.RagdollManager?
function Vantrel_Core.ExtendFunction.DisableRagdoll(ragdollMgr) end

---Every hit but those of the layer "NpcItem", nearest first.
---@param ray Host.Ray
---@param maxDistance integer
---@return Host.RaycastHit[]
function Vantrel_Core.ExtendFunction.RaycastAll(ray, maxDistance) end

---The nearest of those; with none, a hit at distance -1.
---@param ray Host.Ray
---@param maxDistance integer
---@return Host.RaycastHit
function Vantrel_Core.ExtendFunction.GetRayCastFirstOfAll(ray, maxDistance) end

---Whether anything but the layer "Body" lies on the ray within the distance.
---@param ray Host.Ray
---@param distance number
---@return boolean
function Vantrel_Core.ExtendFunction.CheckNpcRaycast(ray, distance) end

---@param right Host.Vector3
---@param v2 Host.Vector3
---@return boolean
function Vantrel_Core.ExtendFunction.VectorIsRight(right, v2) end

---The pitch, in degrees from 0 to 360, of a look from the transform to the point.
---@param transform Host.Transform?
---@param targetPos Host.Vector3
---@return number
function Vantrel_Core.ExtendFunction.TurnToTargetAngle(transform, targetPos) end

---Posts the event on the owner's emitter: a copy of the template, attached to the owner where it stands, made on
---its first sound. Nothing while the sound is switched off.
---@param eventName string
---@param owner Host.SceneObject?
function Vantrel_Core.ExtendFunction.Play3DSound(eventName, owner) end

---Stops the sounds that the owner's emitter plays; the emitter stays for its next sound.
---@param owner Host.SceneObject?
function Vantrel_Core.ExtendFunction.Stop3DSound(owner) end

---@param group string
---@param state string
function Vantrel_Core.ExtendFunction.SetState(group, state) end

---@param group string
---@param state string
---@param object Host.SceneObject?
function Vantrel_Core.ExtendFunction.SetSwitch(group, state, object) end

---True switches the sounds off, false on.
---@param isOpen boolean
function Vantrel_Core.ExtendFunction.ChangeSoundSwitch(isOpen) end

---Forgets every emitter and the sounds on it, stopping nothing.
function Vantrel_Core.ExtendFunction.ClearDic() end

---How many characters of the text show when the text component lays it out in its rectangle.
---@param text Host.CanvasText?
---@param value string
---@return integer
function Vantrel_Core.ExtendFunction.PopulateText(text, value) end

---What shows and what is left over: the value cut one character before the first that does not show, or with
---`isFullCut` just after the last space, comma or full stop before that cut. A value that fits gives the empty
---rest, and one of which nothing shows gives the empty text and the value.
---@param txt Host.CanvasText?
---@param value string
---@param isFullCut? boolean
---@return string
---@return string
function Vantrel_Core.ExtendFunction.SetTextWithEllipsis(txt, value, isFullCut) end

---@param dropdown Host.Dropdown?
---@param optionName string
function Vantrel_Core.ExtendFunction.InitDropDown(dropdown, optionName) end

---"Custom/Human" + "No" unless light + "Light" + "No" unless xray + "Xray", on the own material of every active
---renderer under the transform whose object has no particle system.
---@param transform Host.Transform?
---@param light boolean
---@param xray boolean
function Vantrel_Core.ExtendFunction.EnableHumanShader(transform, light, xray) end

---"_LightDir" and "_GroundHeight" on the own material of every active renderer under the transform.
---@param transform Host.Transform?
---@param light Host.Vector4
---@param height number
function Vantrel_Core.ExtendFunction.UpdateShadowMaterials(transform, light, height) end

---Fading is not done; the calls are kept for the scripts that make them.
---@param transform Host.Transform?
---@param delay number
---@param duration number
---@param onComplete function?
function Vantrel_Core.ExtendFunction.UpdateFadeMaterials(transform, delay, duration, onComplete) end

---@param transform Host.Transform?
function Vantrel_Core.ExtendFunction.ReFadeMaterials(transform) end

---The new material first, then the old ones in reverse order.
---@param renderer Host.SkinnedMeshRenderer?
---@param material Host.Material?
function Vantrel_Core.ExtendFunction.AddMaterial(renderer, material) end

---Combines the active skinned renderers under the transform, its own included and those on the `excludes` left
---out, into one on a new object of that name under it, at the world's origin: one part under the first one's
---material, on their bones, with the root bone of the first active one. None when nothing is left to combine.
---@param trans Host.Transform?
---@param name string
---@param excludes Host.Transform[]
---@return Host.SceneObject?
function Vantrel_Core.ExtendFunction.CombineMeshMat(trans, name, excludes) end

---Gives the transform's object a level-of-detail group of two levels: "high", its parts combined, down to
---a fifth of the view's height, and then "low", the same parts with the meshes of the human's "Low.mesh". The parts
---themselves are deactivated. Meshes that arrive later are swapped in then, and "low" is combined again. An earlier
---group's levels are destroyed first. False when there was nothing to combine.
---@param trans Host.Transform?
---@return boolean
function Vantrel_Core.ExtendFunction.LodGroup(trans) end

---Restarts every active particle system under the transform and plays it.
---@param transform Host.Transform?
function Vantrel_Core.ExtendFunction.PlayParticle(transform) end

---Puts the particle systems under the object on real time, and poses its animation's default clip through its
---length on real time, then calls `complete`. The clip is sampled, never played. The sniper scene's manager runs
---the routine, which ends with the manager or the animation.
---@param object Host.SceneObject?
---@param complete function?
function Vantrel_Core.ExtendFunction.PlayUnscaleAnimation(object, complete) end

---Enters the sniper mode: loads the scene and calls `func` once it is there; see `SniperSceneLoading`.
---@param sceneName string
---@param func function?
function Vantrel_Core.ExtendFunction.LoadSniperScene(sceneName, func) end

---Makes the info's colour maps, each with the shadow mask of its place, the scene's light maps, read in `mode`; its
---direction maps and its other fields stay out. Nothing without colour maps. Throws `Error` when there are fewer
---shadow masks than colour maps.
---@param info Vantrel_Core.LightMapInfo?
---@param mode Host.LightmapsMode
function Vantrel_Core.ExtendFunction.SetLightMapData(info, mode) end

---Readies every `CutSceneItem` under the table's "obj", inactive ones included, with its "lightDir".
---@param table table?
function Vantrel_Core.ExtendFunction.InitCutSceneItem(table) end

---Plays the object's cut-scene from its start; gives its length in seconds, or 0 when the object has none.
---@param object Host.SceneObject?
---@return number
function Vantrel_Core.ExtendFunction.PlayCutScene(object) end

---Plays a haptic kind (0 to 8) through the device's vibration; 9 and other numbers play nothing.
---@param kind integer
function Vantrel_Core.ExtendFunction.Vibration(kind) end

---Receives the animation events of an animated object's clips, by the names of its methods, and passes them on.
---@class Vantrel_Core.FpsCommonAnimatorCall : Host.Component
---@field FireStartAction function? # Run by the methods of their names.
---@field FireFinishedAction function? # Run by the methods of their names.
---@field ReloadFinishedAction function? # Run by the methods of their names.
---@field AimInFinishedAction function? # Run by the methods of their names.
Vantrel_Core.FpsCommonAnimatorCall = {}

---Does nothing.
function Vantrel_Core.FpsCommonAnimatorCall:FireStart() end

function Vantrel_Core.FpsCommonAnimatorCall:FireFinished() end

function Vantrel_Core.FpsCommonAnimatorCall:ReloadFinished() end

function Vantrel_Core.FpsCommonAnimatorCall:AimInFinished() end

---Forwards a scene object's life, its collisions and its animation events to a script table. The life-cycle functions
---("awake", "onEnable", "start", "update", "fixedUpdate", "lateUpdate", "onDisable", "onDestroy", each called with the
---table) are bound when the component is created, so `AddCallback` must come first: add the component to an inactive
---object, call it, then activate the object.
---@class Vantrel_Core.FpsCommonMono : Host.Component
---@field BindBaseLua table? # (read-only) The bound table.
---@field BindCustomLua table? # (read-only) Its "bindTable".
---@field ClearWhenRecycle boolean # Whether the object's return to the sniper's pool destroys this component.
Vantrel_Core.FpsCommonMono = {}

---Binds the table. It must hold "bindTable", a table, and "clearWhenRecycle", a boolean; its optional
---"bindAnimatorEventTarget" is a scene object whose animation events come here. Throws `Error` for a missing key.
---@param table table?
function Vantrel_Core.FpsCommonMono:AddCallback(table) end

---Calls the sub-table's "onFireFinished" with the sub-table, when it is a function.
function Vantrel_Core.FpsCommonMono:FireFinished() end

---The same with "onReloadFinished".
function Vantrel_Core.FpsCommonMono:ReloadFinished() end

---Does nothing.
function Vantrel_Core.FpsCommonMono:AimInFinished() end

---Calls the sub-table's "onCollisionEnter" with the sub-table and the collision.
---@param collision any
function Vantrel_Core.FpsCommonMono:OnCollisionEnter(collision) end

---The sniper mode's fixed values. Only the sound player's template is used by the code; the rest is for the scripts.
---@class Vantrel_Core.GameConstant
---@field VERSION_CODE integer # (static) (read-only)
---@field BUILD_DATE string # (static) (read-only)
---@field CUR_VERSION_NAME string # (static) (read-only)
---@field CUR_RES_VERSION_NAME string # (static) (read-only)
---@field DEV_RES_VERSION_NAME string # (static) (read-only)
---@field DESIGN_WIDTH integer # (static) (read-only) The size that the mode's pictures are drawn for; the scene's scaler matches its own reference instead.
---@field DESIGN_HEIGHT integer # (static) (read-only)
---@field SOUND_PLAYER string # (static) (read-only) What a positional sound plays through: copied for each owner, so it must be preloaded under this path.
---@field CURVERSION string # (static) (read-only)
---@field REMOTELOADPATH string # (static) (read-only) "sniperRemoteLoadPath": where the mode's resources are served, "/mesk/assets/res" on the resource server.
---@field RUNTIMELOADPATH string # (static) (read-only) "sniperRuntimeLoadPath": "/mesk/assets/runtime" on the same server.
---@field ZIPPWD string # (static) (read-only) "sniperZipPassword": of the mode's packages, 10 characters.
---@field ENCRYPTKEY string # (static) (read-only) "sniperEncryptKey": 16 letters.
Vantrel_Core.GameConstant = {}

---Flags that the sniper's scripts and scenes share.
---@class Vantrel_Core.GlobalVariable
---@field SceneMode integer # (static) 1 once the sniper scene manager is made.
---@field CityTimeType Vantrel_Core.DayOrNightType # (static)
---@field InGame boolean # (static)
---@field IsAndroid boolean # (static)
---@field IsEditor boolean # (static)
Vantrel_Core.GlobalVariable = {}

---@class Vantrel_Core.IJsonConvert : Host.Object
Vantrel_Core.IJsonConvert = {}

---@param arg1 string
---@return any
---@overload fun(self: Vantrel_Core.IJsonConvert, arg1: string, arg2: table|string): any
function Vantrel_Core.IJsonConvert:ToObject(arg1) end

---@param arg1 any
---@return string
function Vantrel_Core.IJsonConvert:ToString(arg1) end

---Passes the drags over its canvas object to a function.
---@class Vantrel_Core.InputMono : Host.Component
---@field onDragEvent function? # Gets each drag's movement, in screen pixels.
Vantrel_Core.InputMono = {}

---Gives `onDragEvent` the event's movement since the previous one, in screen pixels.
---@param event Host.PointerEvent?
function Vantrel_Core.InputMono:OnDrag(event) end

---A prop that breaks: the shatter component on its object or under it fragments when told.
---@class Vantrel_Core.ItemBreakable : Host.Component
Vantrel_Core.ItemBreakable = {}

---Fragments the prop at once from `kFractureCenter`. Nothing when there is no active shatter component, as once
---the prop has broken.
function Vantrel_Core.ItemBreakable:Break() end

---JSON through whichever converter `JSON_CONVERT` holds. Failures are logged as errors.
---@class Vantrel_Core.JsonUtil
---@field JSON_CONVERT Vantrel_Core.IJsonConvert? # (static) `DefaultJsonConvert` at first.
Vantrel_Core.JsonUtil = {}

---@param value any
---@return string
function Vantrel_Core.JsonUtil.ToString(value) end

---An object of `type`, or a table when there is none.
---@param content string
---@param type? boolean
---@return any
---@overload fun(content: string, throwable: boolean, type: table|string): any
function Vantrel_Core.JsonUtil.ToObject(content, type) end

---The light-map sets of one scene, authored as an `.asset`.
---@class Vantrel_Core.LightMapDataObj : Host.Asset
---@overload fun(): Vantrel_Core.LightMapDataObj
---@field CityName string
---@field Infos Vantrel_Core.LightMapInfo[]
Vantrel_Core.LightMapDataObj = {}

---One light-map set of a scene: its baked maps and the lighting that goes with them. `ExtendFunction.SetLightMapData`
---installs the colour maps, the shadow masks and the mode; the rest is for the scripts that switch the sets.
---@class Vantrel_Core.LightMapInfo : Host.Object
---@overload fun(): Vantrel_Core.LightMapInfo
---@field Title string
---@field Skybox Host.Material?
---@field Mode Host.LightmapsMode
---@field Probes Host.LightProbes?
---@field AmbientColor Host.Color
---@field AmbientMode Host.AmbientMode
---@field SkyColor Host.Color
---@field EquatorColor Host.Color
---@field GroundColor Host.Color
---@field UseFog boolean
---@field FogColor Host.Color
---@field FogMode Host.FogMode
---@field FogDensity number
---@field LinearFogStartDistance number # In world units from the camera.
---@field LinearFogEndDistance number
---@field ReflectionIntensity number
---@field ReflectionBounces integer
---@field LightmapsColor Host.Texture[] # Entry i of the set is colour map i, direction map i and shadow mask i.
---@field LightmapsDir Host.Texture[] # Entry i of the set is colour map i, direction map i and shadow mask i.
---@field ShadowMask Host.Texture[] # Entry i of the set is colour map i, direction map i and shadow mask i.
---@field TerrainRendererInfo Vantrel_Core.RendererInfo?
---@field RendererInfos Vantrel_Core.RendererInfo[]
---@field GoShowList string[] # Names of the objects that show under this set.
Vantrel_Core.LightMapInfo = {}

---Binds an opened view to its script module, which the main table's "SniperUiBase" requires by the view's name
---without ".prefab", and gives the module the view's frames and its end. The binding is made when the component is
---created; a module that breaks its rules leaves the view unbound, with an error line.
---@class Vantrel_Core.LuaBaseBehaviour : Host.Component

---Leaves a fading trail of what moves across the images of the camera on its object: each image is laid over those
---before it, which keep the weight `blurAmount`.
---@class Vantrel_Core.MotionBlur : Vantrel_Core.PostEffectBase
---@field blurAmount number # From 0, no trail, to 1, a trail that never fades.
---@field Material Host.Material? # (read-only)
Vantrel_Core.MotionBlur = {}

---@class Vantrel_Core.ObjectJsonConvert : Vantrel_Core.IJsonConvert
---@field INSTANCE Vantrel_Core.ObjectJsonConvert # (static) (read-only)
Vantrel_Core.ObjectJsonConvert = {}

---Base of the screen effects of a camera. When created it makes the effect's own material from `shader`, seeded with
---the values of `_material`; while enabled it draws each image of the camera on its object through `RenderImage`.
---@class Vantrel_Core.PostEffectBase : Host.Component
Vantrel_Core.PostEffectBase = {}

---@param arg1 Host.Shader?
---@return Host.Material?
function Vantrel_Core.PostEffectBase:CheckShaderAndCreateMaterial(arg1) end

---Where one renderer of a light-map set finds its light.
---@class Vantrel_Core.RendererInfo : Host.Object
---@overload fun(): Vantrel_Core.RendererInfo
---@field renderer Host.Renderer?
---@field LightmapIndex integer # In the set's `LightmapsColor`; -1 for none.
---@field LightmapOffsetScale Host.Vector4 # As a renderer's `lightmapScaleOffset`: x and y scale its second texture coordinates, z and w are added.
Vantrel_Core.RendererInfo = {}

---The sniper mode's kept singleton, on an object of the sniper scene. It builds the node tree under which the mode's
---objects live ("RuntimeObjsNode" with "RuntimeUINode", and "RuntimeBattleNode" during a battle), preloads and caches
---assets, places objects into the battle node through the object pool, whose loader it is, and keeps the mode's one
---save string. A copy that arrives with a later load of the scene removes itself. Main thread only, but for the log
---mirror.
---@class Vantrel_Core.SniperGameManager : Host.Component
---@field Instance Vantrel_Core.SniperGameManager? # (static) The live manager.
---@field runtimeObjsNode Host.Transform? # "RuntimeObjsNode", under the manager's object: the root of the mode's objects.
---@field runtimeUINode Host.Transform? # "RuntimeUINode", under that.
---@field runtimeBattleNode Host.Transform? # "RuntimeBattleNode", under that too, during a battle only.
---@field assetsCacheingList string[] # (read-only) Every path whose preload was started, until `AssetsAndCacheUnload`.
---@field dataFileName string # The save file, under the persistent root.
Vantrel_Core.SniperGameManager = {}

---Opens the home view.
function Vantrel_Core.SniperGameManager:GoHome() end

---Switches the sound listeners off for a battle, whose content brings its own, and on again after it; then
---releases the battle node, and in a battle makes a new one.
---@param goBattle boolean
function Vantrel_Core.SniperGameManager:EnterOrExitBattle(goBattle) end

---Loads the asset into the cache under the path as given, and hands it to the callback. A path that holds ".mp3",
---that is cached, or whose load was asked for already is not loaded again: the callback gets none at once.
---@param path string
---@param callback? function
---@param parm? any
function Vantrel_Core.SniperGameManager:AssetsPreloadAndCache(path, callback, parm) end

---Releases the asset in the resource manager, and forgets it and its load.
---@param path string
function Vantrel_Core.SniperGameManager:AssetsAndCacheUnload(path) end

---Places nothing.
---@param path string
---@return Host.SceneObject?
function Vantrel_Core.SniperGameManager:LoadResIntoUINode(path) end

---Destroys at once the UI-node object registered for "Scenes/Sniper/" + path + ".prefab". False when there is none.
---@param path string
---@return boolean
function Vantrel_Core.SniperGameManager:ReleaseResFromUINode(path) end

function Vantrel_Core.SniperGameManager:ReleaseAllUINodeRes() end

---Places an object, from the pool or copied, under the battle node or the table's "parent", and gives it to the
---table's "loadCall". None, with an error line, when the table or its "path" is missing or nothing can be made.
---@param parms table?
---@return any
function Vantrel_Core.SniperGameManager:LoadResIntoBattleNode(parms) end

---Does nothing.
---@param parms table?
function Vantrel_Core.SniperGameManager:LoadResIntoBattleNodeInRuntime(parms) end

---Gives back and destroys every pooled object, then destroys the battle node with all still under it.
function Vantrel_Core.SniperGameManager:ReleaseBattleNode() end

---Gives the object back to the pool. False when the pool did not hand it out.
---@param obj Host.SceneObject?
---@return boolean
function Vantrel_Core.SniperGameManager:RecycleObj(obj) end

---Gives back every handed-out object, then destroys the marked ones and every idle one.
function Vantrel_Core.SniperGameManager:RecycleAllObj() end

---An empty object under the battle node, named by the table's "name", at its local "position".
---@param parms table?
---@return Host.SceneObject?
function Vantrel_Core.SniperGameManager:NewSceneObject(parms) end

---@return Host.Transform?
function Vantrel_Core.SniperGameManager:GetUINode() end

---None outside a battle.
---@return Host.Transform?
function Vantrel_Core.SniperGameManager:GetBattleNode() end

---Stores the scripts' text in the save file.
---@param data string
function Vantrel_Core.SniperGameManager:SaveData(data) end

---The stored text; "{}" when nothing is stored.
---@return string
function Vantrel_Core.SniperGameManager:ReadData() end

---Runs a script's coroutine as a routine of the live manager: it resumes each frame, or when what it yields is over,
---until it ends. Throws `Error` without a manager.
---@param routine callback?
function Vantrel_Core.SniperGameManager.RunRoutine(routine) end

---Copies of templates and meshes, each newly made; any other asset as it is cached. Only what a preload cached
---under its full path "Assets/ResourcesData/..." can be made.
---@param key string
---@return any
function Vantrel_Core.SniperGameManager:Instantiate(key) end

---Marks an object for the scripts that look for it; it does nothing itself.
---@class Vantrel_Core.TagMono : Host.Component
Vantrel_Core.TagMono = {}

---Clock readings, date tests and durations as texts for the sniper's scripts. They read the device's clock and time
---zone, never the server's. Times in milliseconds are 64-bit; a date is a local calendar date.
---@class Vantrel_Core.TimeUtils
---@field EPOCH_DATE_TIME Host.DateTime # (static) (read-only) 1970-01-01 08:00 UTC: the readings counted from it run 8 hours behind Unix time.
---@field EPOCH_DATE_TIME2 Host.DateTime # (static) (read-only) 1970-01-01 00:00, in no zone.
Vantrel_Core.TimeUtils = {}

---Whole seconds since `EPOCH_DATE_TIME`.
---@return integer
function Vantrel_Core.TimeUtils.NowInSeconds() end

---Milliseconds since `EPOCH_DATE_TIME`.
---@return integer
function Vantrel_Core.TimeUtils.Now() end

---@return integer
function Vantrel_Core.TimeUtils.TimeStamp() end

---Unix time in milliseconds.
---@return integer
function Vantrel_Core.TimeUtils.GetCurrentTimeUnix() end

---Unix time in whole seconds.
---@return integer
function Vantrel_Core.TimeUtils.GetCurrentTimeSeconds() end

---The local date and time of that Unix time in milliseconds.
---@param milliseconds integer
---@return Host.DateTime
function Vantrel_Core.TimeUtils.GetUnixDateTime(milliseconds) end

---The local time now, through `DateTime::Format`.
---@param format? string
---@return string
function Vantrel_Core.TimeUtils.GetCurrentDate(format) end

---Whole seconds to the next local midnight.
---@return integer
function Vantrel_Core.TimeUtils.GetDayRemainingTime() end

---0, or a day before today.
---@param lastTime integer
---@return boolean
function Vantrel_Core.TimeUtils.isNewDay(lastTime) end

---0, or yesterday.
---@param lastTime integer
---@return boolean
function Vantrel_Core.TimeUtils.IsTheNextDay(lastTime) end

---@param date1 integer
---@param date2 integer
---@return boolean
function Vantrel_Core.TimeUtils.IsSameDay(date1, date2) end

---"01:02:05"
---@param seconds integer
---@return string
function Vantrel_Core.TimeUtils.SecondFormatHhMmSs(seconds) end

---"01h 02m 05s"
---@param seconds integer
---@return string
function Vantrel_Core.TimeUtils.SecondFormatHhMmSs2(seconds) end

---"62:05"
---@param seconds integer
---@return string
function Vantrel_Core.TimeUtils.SecondFormatMmSs(seconds) end

---"01:01:01", days, hours and minutes.
---@param seconds integer
---@return string
function Vantrel_Core.TimeUtils.SecondFormatDdHhMm(seconds) end

---"01d 01h 01m 01s"
---@param seconds integer
---@return string
function Vantrel_Core.TimeUtils.SecondFormatDdHhMmSs(seconds) end

---"01:02:03" from milliseconds, or "02:03" without the hours; minutes wrap at 60 either way.
---@param totalMs integer
---@param withHour? boolean
---@return string
---@overload fun(date: Host.DateTime): integer
function Vantrel_Core.TimeUtils.ConvertMs(totalMs, withHour) end

---The sniper mode's view manager, on the root object "UIManager" of the sniper scene, which survives scene loads. It
---opens views by resource path, each a copy of a template under the view canvas bound to its script module, keeps the
---register of open views, and drives the background camera. A copy that arrives with a later load removes itself.
---Main thread only.
---@class Vantrel_Core.UIManager : Host.Component
---@field Instance Vantrel_Core.UIManager? # (static) (read-only)
Vantrel_Core.UIManager = {}

---Loads the template at `path` and opens a copy of it, named after the path's last part, under the view canvas;
---`func` then gets the view. Nothing happens while the path is open or loading. A template that is not one, or a
---view that cannot bind its module, is dropped with an error line. A path without an extension names a ".prefab".
---@param path string
---@param pams? table
---@param func? function
function Vantrel_Core.UIManager:OpenView(path, pams, func) end

---Calls `func`, destroys the view and releases its asset. A view that is still loading never opens; `func` is then
---not called, nor when the path is not open.
---@param path string
---@param func? function
function Vantrel_Core.UIManager:CloseView(path, func) end

---Destroys every open view and stops every load. The assets stay loaded.
function Vantrel_Core.UIManager:CloseAllView() end

---Keeps the transform's world placement.
---@param view Host.Transform?
function Vantrel_Core.UIManager:AddViewToBgCanvas(view) end

---Keeps the transform's world placement.
---@param view Host.Transform?
function Vantrel_Core.UIManager:AddViewToViewCanvas(view) end

---Sets its local scale to 1.
---@param view Host.Transform?
function Vantrel_Core.UIManager:AddViewToLaunchCanvas(view) end

---Does nothing.
---@param sprite Host.Sprite?
function Vantrel_Core.UIManager:SetBgImage(sprite) end

---The background camera's world position and Euler angles, in degrees.
---@param position Host.Vector3
---@param eulerAngles Host.Vector3
function Vantrel_Core.UIManager:SetBgCameraTransformInfo(position, eulerAngles) end

---Eases the background camera's local position and rotation there over `time` seconds, out-cubic; the rotation
---takes the shortest way.
---@param position Host.Vector3
---@param eulerAngles Host.Vector3
---@param time number
function Vantrel_Core.UIManager:BgCameraAnim(position, eulerAngles, time) end

---Switches the background camera's object on or off.
---@param active boolean
function Vantrel_Core.UIManager:SetBgCameraActive(active) end

---True: a flat ambient light of grey 180 of 255; false: the ambient light of the skybox.
---@param set boolean
function Vantrel_Core.UIManager:SetEnvironmentLightingSetting(set) end

---The canvas "ViewCanvas", under which views open.
---@return Host.Transform?
function Vantrel_Core.UIManager:GetViewCanvas() end

---Destroys the manager's object, with every view, and stops every load.
function Vantrel_Core.UIManager:Dispose() end

---@enum VertexDirection
VertexDirection = {
  X = 0,
  Y = 1,
  Z = 2,
}

---Data for the set-up of a vertex shader, carried by the scene for whoever reads it: an axis, whether it runs
---backwards, the shader's name and its parameters by name.
---@class VertexShaderUtil : Host.Component
VertexShaderUtil = {}

---A ripple ring that spreads over the camera's image from a point of the world, and ends by itself after
---`waveLifeTime`.
---@class WaterWaveEffect : PostEffectBase
---@field waveLifeTime number # Seconds.
---@field isIgnoreTimeScale boolean # The ripple runs on unscaled time, else on game time.
---@field distanceFactor number # The wave inside the ring, in radians a screen.
---@field timeFactor number # How the wave's phase moves, in radians for each screen that the ring has run.
---@field totalFactor number # How strongly the wave bends the image.
---@field waveWidth number # Of the ring, as a fraction of the screen.
---@field waveSpeed number # Screens a second.
WaterWaveEffect = {}

---Starts a ripple from `worldPos`, or starts it again. With `isIgnoreOutCamera`, a point off the screen starts
---nothing (one on its edge counts as on it).
---@param worldPos Host.Vector3
---@param isIgnoreOutCamera boolean
function WaterWaveEffect:Wave(worldPos, isIgnoreOutCamera) end

---Base of the map's quads and sprite animators: what `WorldMapUpdateManager` advances once a frame while they are
---registered.
---@class WorldMapBaseQuad : Host.Component
---@field configTable Hashtable? # (static) `TexturePackConfig`s by the name of their atlas material, shared by every quad. A restart empties it.
WorldMapBaseQuad = {}

---Does nothing here.
function WorldMapBaseQuad:UpdateHandler() end

---Reads the atlas description at each path of `urlList` and keeps it under the same place of `nameList`, the name
---of its atlas material. Throws `Error` for a name that is kept already; those before it stay.
---@param urlList Host.List
---@param nameList Host.List
function WorldMapBaseQuad.LoadPackConfig(urlList, nameList) end

---Animates a sprite renderer of the map through sprites of `WorldMapController.AllSpites`, on scaled time and only
---while the renderer is seen. A name that is not loaded leaves the sprite shown before.
---@class WorldMapBaseSprite : WorldMapBaseQuad
---@field spriteRenderer Host.SpriteRenderer?
---@field frameIndex integer # Where the animation stands. One out of range starts the names over.
---@field frameTime number # Seconds a frame is shown.
---@field spriteNames string[] # Keys of `WorldMapController.AllSpites`.
---@field targetLoop integer # After this many rounds through the names `callBack` runs, and the count starts over; below 0, never.
---@field callBack function? # (write-only)
---@field callBackParam any
---@field autoStop boolean # Sets `stopPlay` once `callBack` has run, which therefore sees the animation still playing.
---@field stopPlay boolean # Holds the animation on its frame.
WorldMapBaseSprite = {}

---Starts over with these names: one is a still sprite, several an animation, none shows nothing.
---@param names string[]
function WorldMapBaseSprite:ChangeSprite(names) end

---Shows the next frame once its time has come. Frames that were missed are skipped, and the time left over is kept.
function WorldMapBaseSprite:UpdateHandler() end

---Stops, and forgets the callback and its parameter.
function WorldMapBaseSprite:Clear() end

---A layer that stays 10 units in front of `FollowCamera`, keeping its own x and y. It moves on the main thread, in
---the worker base's pass of each frame, and gives the worker nothing.
---@class WorldMapBattleController : ThreadMonoBehavior

---What the world-map scene gives its scripts: batches of inactive, set-up atlas quads for their pools, the depth rule
---of terrain tiles, sprite sheets loaded with queued callbacks, and the map-move request. Main thread only.
---@class WorldMapController : Host.Component
---@field TileQuad Host.SceneObject? # Carries a `QuadTile`.
---@field TileQuadDec Host.SceneObject? # Both carry a `QuadSprite`: decorations, and buildings, monsters and wonders.
---@field TileBuilding Host.SceneObject?
---@field PoolAddStep integer # How many objects a pool step makes.
---@field PoolSpecialAddStep integer
---@field PixelPreMeter integer # For the scripts; the pool steps take theirs as an argument.
---@field AllSpites Hashtable? # (static) Every sprite that `LoadSprite` loaded, by its name followed by ".png"; shared by all controllers.
---@field SpriteNames ArrayList? # The scripts' own.
WorldMapController = {}

---Terrain tiles of the frame `terrianImgName`: `PoolSpecialAddStep` of them when the name holds "1-1" after its
---first character, else `PoolAddStep`.
---@param terrianImgName string
---@param atlas Host.SceneObject?
---@param pixelPreMeter integer
---@return Host.SceneObject[]
function WorldMapController:CreateBackQuad(terrianImgName, atlas, pixelPreMeter) end

---`isSoil` changes nothing. The pivot is (vx, vy) pixels from the sprite's top left.
---@param decImgName string[]
---@param atlas Host.SceneObject?
---@param isSoil boolean
---@param vx integer
---@param vy integer
---@param pixelPreMeter integer
---@return Host.SceneObject[]
function WorldMapController:CreateDecQuad(decImgName, atlas, isSoil, vx, vy, pixelPreMeter) end

---Not yet initialised: the scripts call `ReInit` when they place them.
---@param imgName string[]
---@param atlas Host.SceneObject?
---@param pixelPreMeter integer
---@return Host.SceneObject[]
function WorldMapController:CreateBuildingQuad(imgName, atlas, pixelPreMeter) end

---With their quads enabled.
---@param imgName string[]
---@param pixelPreMeter integer
---@param vx integer
---@param vy integer
---@param atlas Host.SceneObject?
---@return Host.SceneObject[]
function WorldMapController:CreateMonsterQuad(imgName, pixelPreMeter, vx, vy, atlas) end

---@param imgName string[]
---@param vx integer
---@param vy integer
---@param atlas Host.SceneObject?
---@param pixelPreMeter integer
---@param num integer
---@return Host.SceneObject[]
function WorldMapController:CreateWonderQuad(imgName, vx, vy, atlas, pixelPreMeter, num) end

---Places tiles[i] at (x, y, -0.000001 x + 0.1 y) with x, y = postions[2i - 1], postions[2i]: a tile higher on the
---map lies farther away, and at equal height one further right slightly nearer. Throws `Error` at an entry that is
---no transform, or a position that is no number; the tiles before it stay placed.
---@param tiles table?
---@param postions table?
function WorldMapController:SetTilesPosition(tiles, postions) end

---Loads every sprite of the sheet at `path` into `AllSpites`, in the background or, with `priority`, in the front
---queue, and then calls each callback queued for the path with (path, its parm), in the order they came. Every call
---starts a load. A completion after the controller is gone is dropped. One whose answer is not an array of engine
---objects throws `Error`, and calls nothing.
---@param path string
---@param action function?
---@param parm any
---@param priority? boolean
function WorldMapController:LoadSprite(path, action, parm, priority) end

---Asks the game server for the cells (xList[i], yList[i]) around (x, y): the data {"k", "x", "y", "coordIds"},
---"coordIds" being the cells' keys. Throws `Error`, and sends nothing, when yList is shorter than xList.
---@param moduleId integer
---@param cmd integer
---@param k integer
---@param x integer
---@param y integer
---@param xList integer[]
---@param yList integer[]
---@param showLoading boolean
---@param duration integer
function WorldMapController:MapMoveSend(moduleId, cmd, k, x, y, xList, yList, showLoading, duration) end

---Forgets every sprite, this controller's `SpriteNames` and the callbacks that still wait.
function WorldMapController:Clear() end

---Hands the scripts the world's tile configuration. Main thread only.
---@class WorldMapData : Host.Object
---@field instance WorldMapData # (static) (read-only)
WorldMapData = {}

---Does nothing.
function WorldMapData:InitData() end

---[the tile configuration, decoded from its LZ4 block, as bytes; the JSON at `tileTexFileUrl` as hash tables and
---lists]. The configuration is always "Scenes/WorldMap/config/client_slg1.txt": `tileFileUrl` changes nothing.
---Throws `Error` when that is missing or does not decode.
---@param tileFileUrl string
---@param tileTexFileUrl string
---@return ArrayList?
function WorldMapData:LoadTileConfigData(tileFileUrl, tileTexFileUrl) end

---Moves what is left of `input` to the end of `output`, in blocks of up to 2000 bytes.
---@param input GameFrameWork.MemoryStream
---@param output GameFrameWork.MemoryStream
function WorldMapData.CopyStream(input, output) end

---The fog's overlay: a quad that covers the view of the orthographic world camera, centred on its object and facing
----z. It is sized once, when the component is made, and does not follow later changes of the camera.
---@class WorldMapFogController : Host.Component
---@field worldCamera Host.Camera? # Set before the component is made; without it there is no quad.
WorldMapFogController = {}

---A 48-bit linear congruential generator: one seed gives one sequence, on every device. For one thread at a time.
---@class XRandom : Host.Object
---@overload fun(): XRandom
---@overload fun(seed: integer): XRandom
---@field multiplier integer # (static) (read-only)
---@field addend integer # (static) (read-only)
---@field mask integer # (static) (read-only)
---@field DOUBLE_UNIT number # (static) (read-only)
---@field BadBound string # (static) (read-only)
XRandom = {}

---@param seed integer
function XRandom:setSeed(seed) end

---That many random bits, from 0 to 32. More leave the lowest 32 of them.
---@param bits integer
---@return integer
function XRandom:next(bits) end

---@return integer
---@overload fun(self: XRandom, bound: integer): integer
function XRandom:nextInt() end

---@return integer
function XRandom:nextLong() end

---@return boolean
function XRandom:nextBoolean() end

---From 0 up to, but without, 1.
---@return number
function XRandom:nextFloat() end

---@return number
function XRandom:nextDouble() end

---Normally distributed, with mean 0 and deviation 1.
---@return number
function XRandom:nextGaussian() end

---Overwrites every byte.
---@param bytes string
---@return string
function XRandom:nextBytes(bytes) end

---@return integer
function XRandom.seedUniquifier() end

---With a seed that differs from call to call.
---@return integer
function XRandom.nanoTime() end

---@param seed integer
---@return integer
function XRandom.initialScramble(seed) end

---Hands an animated number to a figure's animator: every frame the integer parameter "actType" takes `actType`, cut
---to a whole number from 1 to 2.
---@class XiaoRenActionControll : Host.Component
---@field animator Host.Animator? # Without one, the first animator under the object, found when the component is made.
---@field actType number # Driven by the object's own animation.
XiaoRenActionControll = {}

---Fades a dead zombie's model out through its material's "_Alpha", by 2 a second of unscaled time, then switches off
---the object above the component.
---@class ZombieDeadFade : Host.Component
---@field zombieModel Host.Renderer? # The model that fades.
---@field material Host.Material? # The model's own copy, taken on the first frame.
---@field startVal number # The alpha now: read from the material on the first frame, then lowered.
---@field started boolean # Whether it fades.
ZombieDeadFade = {}

---Starts the fade.
function ZombieDeadFade:Play() end

---Delayed and repeating calls on the main thread, in seconds of scaled time or, with `isIgnoreTimeScale`, of unscaled
---time. The one scheduler lives on the object "Timers". A callback that fails is logged, and counts as run. An event
---whose callback has lost its owner is dropped.
---
---    vp_Timer::In(0.5F, {this, &Door::Close});
---    vp_Timer::In(0, {this, &Tips::Change}, -1, 2, _handle);  // every 2 s, until _handle->Cancel()
---@class vp_Timer : Host.Component
---@field MaxEventsPerFrame integer # (static) How many events one frame looks at. The next frame goes on where it stopped.
---@field WasAddedCorrectly boolean # (read-only)
vp_Timer = {}

---@param delay number
---@param callback function?
---@param timerHandle? vp_Timer.Handle
---@param isIgnoreTimeScale? boolean
---@overload fun(delay: number, callback: function?, iterations: integer, timerHandle?: vp_Timer.Handle, isIgnoreTimeScale?: boolean)
---@overload fun(delay: number, callback: function?, iterations: integer, interval: number, timerHandle?: vp_Timer.Handle, isIgnoreTimeScale?: boolean, isLua?: boolean)
---@overload fun(delay: number, callback: function?, iterations: any, timerHandle?: vp_Timer.Handle, isIgnoreTimeScale?: boolean)
---@overload fun(delay: number, callback: function?, arguments: any, iterations: integer, timerHandle?: vp_Timer.Handle, isIgnoreTimeScale?: boolean)
---@overload fun(delay: number, callback: function?, arguments: any, iterations: integer, interval: number, timerHandle?: vp_Timer.Handle, isIgnoreTimeScale?: boolean)
function vp_Timer.In(delay, callback, timerHandle, isIgnoreTimeScale) end

---Makes the handle a stopwatch on unscaled time: read its `Duration`.
---@param timerHandle vp_Timer.Handle?
function vp_Timer.Start(timerHandle) end

---@param handle vp_Timer.Handle?
function vp_Timer.Cancel(handle) end

---@overload fun(methodName: string)
function vp_Timer.CancelAll() end

---Drops every event, scheduled or pooled.
function vp_Timer.DestroyAll() end

---@return vp_Timer.Stats
function vp_Timer.EditorGetStats() end

---@param eventIndex integer
---@return string
function vp_Timer.EditorGetMethodInfo(eventIndex) end

---@param eventIndex integer
---@return integer
function vp_Timer.EditorGetMethodId(eventIndex) end

---@class vp_Timer.Handle : Host.Object
---@overload fun(): vp_Timer.Handle
---@field Id integer
---@field Active boolean # (read-only)
---@field Paused boolean
---@field TimeOfInitiation number # (read-only)
---@field TimeOfFirstIteration number # (read-only)
---@field TimeOfNextIteration number # (read-only)
---@field TimeOfLastIteration number # (read-only)
---@field Delay number # (read-only)
---@field Interval number # (read-only)
---@field TimeUntilNextIteration number # (read-only)
---@field DurationLeft number # (read-only)
---@field DurationTotal number # (read-only)
---@field Duration number # (read-only)
---@field IterationsTotal integer # (read-only)
---@field IterationsLeft integer # (read-only)
---@field MethodName string? # (read-only)
---@field MethodInfo string # (read-only)
vp_Timer.Handle = {}

function vp_Timer.Handle:Cancel() end

function vp_Timer.Handle:Execute() end

---@class vp_Timer.Stats
---@field Created integer
---@field Inactive integer
---@field Active integer
