-- The sniper's range, played with the canvas's buttons: its home view, the scope, a shot at the right-hand target
-- that is heard from the right, the bullet camera's slow flight, the save, and the way back home.
local Robot = require "LuaScript/Tour/Robot.lua"
local SniperRange = require "LuaScript/Scenes/SniperRange.lua"
local Ui = require "LuaScript/Core/Ui.lua"

local SniperVisit = {}

-- Clicks the middle of a canvas button, once it is the topmost thing there.
local function press(view, path)
  local button = view.transform:Find(path).sceneObject
  Host.Input.Click(Robot.await(function()
    local corners = button:GetComponent(Host.RectTransform):GetWorldCorners()
    local point = Host.Vector2((corners[1].x + corners[3].x) / 2, (corners[1].y + corners[3].y) / 2)
    return Host.EventSystem.Raycast(point) == button and point
  end))
  Robot.frames(2)
end

-- The screen as it is this frame, with no wait: the bullet camera flies on real time, which a wait would not stop.
local function glance(name)
  local screen = Host.Screen.ReadPixels()
  local file = assert(io.open(("%s/%s.png"):format(Host.Settings.Find("screenshots"), name), "wb"))
  assert(file:write(screen:EncodePng()))
  assert(file:close())
end

local function text(view, path) return view.transform:Find(path).sceneObject:GetComponent(Host.CanvasText).text end

function SniperVisit.enter(say, click, home)
  click(home, "Sniper")
  local view = Robot.await(function() return SniperRange.views.HomePanel end)
  Robot.frames(10) -- the views' canvas fades in
  Robot.screenshot("32-sniper-home")
  say("the sniper range's scene came from its bundle, its callback ran %s, and its home view bound through "
      .. "SniperUiBase as %s: %s", SniperRange.entries == 1 and "once" or SniperRange.entries .. " times",
      view.name, text(view, "Banner/Best"))
  return view
end

function SniperVisit.aim(say, view)
  local camera = SniperRange.camera()
  local field = camera.fieldOfView
  press(view, "Aim")
  -- The scope's view loads before its zoom begins, for as many frames as that takes; the zoom itself takes the clock.
  Robot.await(function() return SniperRange.views.ScopePanel end)
  Robot.await(function() return SniperRange.zoomed end, true)
  local scope = assert(SniperRange.views.ScopePanel, "The scope is not open")
  local lens = scope.transform:Find("Lens").sceneObject:GetComponent(Host.CanvasImage)
  Robot.screenshot("33-sniper-scope")
  say("the scope zoomed from %.0f to %.0f degrees behind its lens %s", field, camera.fieldOfView,
      lens.sprite and "image" or "without an image")
  return scope
end

function SniperVisit.fire(say, scope)
  local manager = Vantrel_Core.SniperGameManager.Instance
  local target = SniperRange.targets.Right
  -- Sounds go to memory only as they are listened to: what the tour played before ends first.
  Host.AudioListener.MixPeaks(2)
  press(scope, "Fire")
  local shot = assert(SniperRange.flying, "The shot missed")
  say("a ray from the middle of the view hit the %s target's collider at %.1f m for %d rings; the pool had placed it "
      .. "under %s", shot.lane, shot.distance, shot.rings, target.transform.parent.name)
  local left, right = Host.AudioListener.MixPeaks(0.2)
  say("its ring was heard from the right, %s", right > 1.5 * left and "louder on the near side" or "evenly")

  local clock = Host.Clock
  local scale = clock.timeScale
  for leg = 1, 3 do
    Robot.frames(8)
    glance(("%d-sniper-flight-%d"):format(33 + leg, leg))
  end
  -- Frame by frame, since a wait puts back the time scale that it began with.
  local landed
  for _ = 1, 120 do
    landed = SniperRange.shot
    if landed then break end
    Robot.frames(1)
  end
  assert(landed, "The bullet did not land")
  say("the bullet camera flew along its spline at a time scale of %.2f for %.2f s of real time and %.2f s of the "
      .. "game's, then landed once, and the pool stood %s target in its lane again", scale,
      landed.landedAt - landed.firedAt, landed.landedAtGame - shot.firedAtGame,
      landed.again == target and "the same" or "another")
  local home = Robot.await(function() return SniperRange.views.HomePanel end)
  say("saved %s, which reads back as %s: %s", manager:ReadData(), manager:ReadData(), text(home, "Banner/Best"))
  return home
end

-- With the views set aside: the human at his three levels of detail, knocked down by a round, the crate broken, the
-- lamp's flare until the cut-scene's shutter hides it, and the hut under its two light-map sets.
function SniperVisit.props(say)
  local SniperProps = require "LuaScript/Scenes/SniperProps.lua"
  local views = Vantrel_Core.UIManager.Instance:GetViewCanvas().sceneObject
  views:SetActive(false)
  -- The loads before left the game's clock at a time of their own, and with fixed steps that do not divide its frames
  -- the human and the crate's pieces would take a step more or less before a screenshot. One fixed step a frame falls
  -- alike every time.
  local clock = Host.Clock
  local fixedStep = clock.fixedDeltaTime
  clock.fixedDeltaTime = clock.unscaledDeltaTime
  local camera = SniperRange.camera()
  local hide, field = camera.transform.position, camera.fieldOfView
  local human = SniperProps.human
  local lod = human:GetComponent(Host.LODGroup)
  local chest = human.transform:Find("Hips/Spine/Spine1/Chest")
  local function seen() return lod:GetLODs()[lod:LevelFor(camera) + 1].renderers[1].sceneObject.name end
  local seenAt = {}
  for shot, metres in ipairs({4, 12, 30}) do
    camera.transform.position = human.transform.position + Host.Vector3(0.5, 1.6, -metres)
    camera.transform:LookAt(chest.position)
    seenAt[shot] = seen()
    Robot.screenshot(("%d-sniper-human-%s"):format(36 + shot, seenAt[shot]))
  end
  camera.transform.position = hide
  say("the human's four parts were combined into %d levels; the camera sees \"%s\" at 4 m, \"%s\" at 12 m and "
      .. "\"%s\" at 30 m, and from the hide \"%s\"", lod.lodCount, seenAt[1], seenAt[2], seenAt[3], seen())

  camera.fieldOfView = 20
  camera.transform:LookAt(chest.position)
  local standing = chest.position.y
  SniperRange.fire()
  for frame = 1, 3 do
    Robot.frames(6)
    glance(("%d-sniper-fall-%d"):format(39 + frame, frame))
  end
  Robot.frames(60)
  local helper = Host.DeviceObject.FindClass("com.game.android.androidcustomframe.AndroidCustomManager")
  say("a round in his chest made him a ragdoll (%s), whose chest fell from %.2f m to %.2f m; the device vibrated [%s]",
      tostring(SniperProps.ragdoll.isRagdolled), standing, chest.position.y,
      table.concat(helper:Invoke("lastVibration"), ", "))

  local crate = SniperProps.crate
  camera.transform:LookAt(crate.transform.position)
  Host.Random.InitState(2) -- the cuts come from the seeded source
  SniperRange.fire()
  Robot.frames(8)
  glance("43-sniper-crate-breaking")
  Robot.screenshot("44-sniper-crate-broken")
  local pieces = crate.transform.parent:Find("Crate pieces")
  say("the crate broke into %d pieces that fell onto the meadow", pieces.childCount)

  camera.fieldOfView = field
  camera.transform.rotation = Host.Quaternion.identity
  local flare = Host.SceneObject.Find("Lamp"):GetComponent(Host.LensFlare)
  Robot.screenshot("45-sniper-flare")
  local shown = flare.isVisible
  local length = SniperRange.playShow()
  Robot.frames(40)
  glance("46-sniper-shutter")
  local scene = Host.SceneObject.Find("Show"):GetComponent(Host.CutScene)
  Robot.await(function() return scene.remainingTime == 0 end, true)
  Robot.screenshot("47-sniper-flare-hidden")
  say("the lamp's flare showed %s; the cut-scene of %.1f s slid the shutter in front of it, and then it showed %s",
      tostring(shown), length, tostring(flare.isVisible))

  camera.transform.position = Host.Vector3(-9, 1.8, -5)
  camera.transform:LookAt(Host.Vector3(-9, 1, 2))
  for shot, title in ipairs({"Day", "Night"}) do
    SniperProps.lightRoom(title)
    Robot.screenshot(("%d-sniper-room-%s"):format(47 + shot, title:lower()))
  end
  say("the hut was lit by the sets %s and %s of %s", SniperProps.sets.Infos[1].Title, SniperProps.sets.Infos[2].Title,
      SniperProps.sets.CityName)
  SniperProps.unlightRoom()
  camera.transform.position, camera.transform.rotation = hide, Host.Quaternion.identity
  clock.fixedDeltaTime = fixedStep
  views:SetActive(true)
end

function SniperVisit.leave(say, view)
  press(view, "Back")
  Robot.awaitOpen(Ui.HOME)
  say("back home from the sniper range")
end

return SniperVisit
