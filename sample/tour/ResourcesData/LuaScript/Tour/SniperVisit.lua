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

function SniperVisit.leave(say, view)
  press(view, "Back")
  Robot.awaitOpen(Ui.HOME)
  say("back home from the sniper range")
end

return SniperVisit
