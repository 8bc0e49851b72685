/*
 * Runs a script in a scripted game that looks up a long list of class names and prints the ones
 * that do not answer under their full name. The lookup asks a class for a member it lacks and
 * reads the name out of the error that follows, so no class has to be constructed or called. The
 * C++ side then needs just one check, that the game ended well and printed nothing. Since a miss
 * is printed and the loop goes on, one run lists the missing names together.
 */
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// A name passes when the error text holds a space, the full name with ".absent", then a colon and
// a space. The space in front keeps a class that reports itself under a longer, qualified name
// from passing for the short one. Other outcomes print the name: an unknown namespace raises a
// different error, a lookup that yields nil leaves no message, and a chunk that does not compile
// makes pcall fail on a nil function. The find is a plain one, because the dots in the names would
// otherwise match as pattern characters.
TEST(BindCustomTest, ScriptsReachEveryFrameworkClassByItsFullName) {
  // The keys are prefixes and carry their own dot: "GameFrameWork." with TimeUtil asks for
  // GameFrameWork.TimeUtil.absent. The key "platform " is replaced by an empty prefix, since a Lua
  // table cannot hold the key "" a second time. Names are split at white space, so line breaks
  // inside a list do not matter, and a new class needs just its name added under the right prefix.
  // The text must not contain a closing parenthesis directly followed by a double quote, which
  // would end the C++ literal.
  const ScriptedGame game(R"(
    local namespaces = {
      [""] = [[
        ThreadMonoBehavior LevelManager CameraManager vp_Timer vp_Timer.Handle SceneBase LuaScene GameManager
        ClientProfiler
        PredefineUtil XRandom LogUpLoadManager BigDataManager
        CustomDataControler
        UIEventListener UIAtlas UIInput UIAnchor
        CustomMediaPlayerCtrl AndroidBright PlatformManager KeyboardTest SoundBankManager IosBright
        WorldMapBaseQuad QuadTile QuadSprite UIQuadSprite UIQuadTile GeomUtil WorldMapData WorldMapController
        BirdEffectQuadSprite MeshUtils WorldMapBaseSprite LineSegmentSetting WorldMapFogController FogElementSetting
        CameraControler MoveTaskItem CityNpcMoveTaskList CityPathPointList CityClickType OpenAreaEventHandler
        OpenAreaNpcToggle OpenAreaAnimCtrl2 XiaoRenActionControll ZombieDeadFade JingjidiPathCtrl ToggleData
        SkinnedMaterialList ObjectFogController GlobalObjectFogController ResourceMapFogCameraController PostEffectBase
        WaterWaveEffect TvInterfereEffect IgnoreTimeParticleSystem AnimatorPlayControl FollowTarget
        SiegeBattleData SiegeCameraControler SiegeMotionType SiegeSimpleAnimatorControl ShaderMotionControl
        SiegeArmyBehaviorBase SiegeTroopBase SiegeNormalTroop SiegeLocateTroop SiegeBossTroop
        DynamicBakeMesh
        SiegeBulletBase SiegeArmyBehavior SiegeBossBehavior SiegeArmyBehaviorLocate SiegeCompatibleAnimatorBehavior
        SiegeCompatibleBossBehavior SiegeCompatibleArmyBehavior]],
      ["GameFrameWork."] = [[
        CommandBase GameCommandBase GameLuaCommand AppFrame Instruction GameGlobalData EventManager EventData LuaManager
        SceneObjectUtil PoolGameObjectData PoolData LuaEventDelegate CSUpdateManager LuaSamePropertyObjectUtil
        FormulaRule
        LocalData PersistentFileUtil StreamingFileUtil SamePropertyObjectUtil DelegateCompare TimeUtil HastableCompare
        CommomCompare LogManager
        DecompressionAndWriteFileUtil AssetManager CommonAssetManager ResManager ResCompleteVO AsynProgressVO
        AsynErrorVO GameVersion WebUIAtlasManager WebLoadingUI
        ServerTimeManager PingManager
        RenderQueueManage LayerManager WinsManager RichLabel RichLabelManager XUILocalize CustomGridItem CustomGrid
        HorizonGrid CustomGridPosVO Windows LuaWindows HUDWindow XLocalizationManager LocationParmVO BaseUI ExtendButton
        ExtendMovieClip ExtendTextureMovieClip GameAlert LuaItems LuaBuildItems DragTabEventHandler UITableSimple
        TweenSettingManager RenderTexureUtils CameraSprite UIController UIControllerOper ShowScreenshotBG]],
      ["GameFrameWork.Palmoq."] = "SocketConnection SocketEvent ProtocolEvent ResponseType SocketStream",
      ["Vantrel_Core."] = [[
        ExtendFunction ButtonExtension BitOperator SniperGameManager UIManager InputMono BulletPath CameraShake
        EmitterCtrl GlobalVariable FpsCommonMono TimeUtils EventManagerUtil MotionBlur]],
      -- The platform's own kinds that the list names.
      ["platform "] = [[
        UIWidget UIRect UIPanel UILabel UISprite UIBasicSprite UITexture UIFont UIRoot UITable UIGrid UIScrollView
        UIScrollBar UISlider UIToggle UIProgressBar UIButton UICamera UITweener UITweenAlpha UITweenColor
        UITweenPosition UITweenRotation UITweenScale UITweenSize UITweenPlayer EventDelegate EventDelegate.Parameter
        EventDelegateList UIMaths UIText
        Host.Tween Host.Sequence Host.PathTween Host.TweenParameters Host.Tweens Host.Ease
        Host.Input Host.Touch Host.TouchPhase Host.AudioListener Host.Random Host.ParticleSystem Host.ParticleMain
        Host.Gradient Host.AnimationState Host.WebRequest Host.WebForm Host.DynamicResolution
        Host.Text Host.Path Hashtable ArrayList Host.DateTime
        Host.IntList Host.Vector3List Host.DropdownOptionList Host.RaycastHitList Host.RigidbodyList Host.MaterialList
        SkeletonRenderer SkinnedSpriteMesh
        Host.PostProcessing Host.PostProcessProfile Host.PostProcessingModel Host.BloomModel Host.BloomModel.Settings
        Host.ColorGradingModel Host.ColorGradingModel.Settings Host.VignetteModel Host.VignetteModel.Settings
        Host.SpringBone Host.LookAtController Host.MeshFracture Host.RagdollManager Host.PushNotifications
        Host.DebugValue Host.DebugValueList]],
    }
    for namespace, names in pairs(namespaces) do
      for name in names:gmatch("%S+") do
        -- A class names itself when it is asked for a member that it lacks.
        local wanted = (namespace == "platform " and "" or namespace) .. name .. ".absent"
        local _, failure = pcall(loadstring("return " .. wanted, "=lookup"))
        if not tostring(failure):find(" " .. wanted .. ": ", 1, true) then print(wanted) end
      end
    end
  )");
  // Both parts matter: a script that broke off early could leave the output empty, and one that
  // ran to its end could still have printed missing names. On a failure the output is the list of
  // names to look into.
  EXPECT_THAT(game.Play(), AllOf(EndsWell(), Field(&Program::Outcome::out, "")));
}

}  // namespace
}  // namespace motte::test
